#pragma once

#include <QString>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

// What the loopback services (account service, demo panel) share: the listen address and running
// until SIGINT or SIGTERM.
namespace orvane::server {

// "HOST:PORT", an IPv6 host in brackets; false when the text is not one.
inline bool parseListen(const QString& text, QString& host, int& port) {
    const qsizetype colon = text.lastIndexOf(u':');
    if (colon <= 0) return false;
    QString h = text.left(colon);
    if (h.startsWith(u'[') && h.endsWith(u']')) h = h.mid(1, h.size() - 2);
    bool ok = false;
    const int p = text.mid(colon + 1).toInt(&ok);
    if (!ok || p < 0 || p > 65535 || h.isEmpty()) return false;
    host = h;
    port = p;
    return true;
}

// Binds an HTTP server to host:port (port 0 picks a free one); the bound port, or -1 with a reason.
template <typename HttpServer>
int bindListen(HttpServer& server, const QString& host, int port, QString* error) {
    // Without port sharing: a second service on a port in use must fail, not take part of the
    // traffic. Rebinding over connections still in TIME_WAIT stays allowed.
    server.set_socket_options([](int sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
    const std::string h = host.toStdString();
    errno = 0;
    const int bound = port == 0 ? server.bind_to_any_port(h) : (server.bind_to_port(h, port) ? port : -1);
    if (bound <= 0) {
        if (error)
            *error =
                errno == EADDRINUSE
                    ? QStringLiteral("cannot listen on %1:%2: address already in use").arg(host).arg(port)
                    : QStringLiteral("cannot listen on %1:%2").arg(host).arg(port);
        return -1;
    }
    return bound;
}

// Starts the service, prints "<name> listening on <address>" and serves until a stop signal.
// Returns the process exit code.
template <typename Service, typename Options>
int serveUntilStopped(const char* name, Options options) {
    // Blocked before any thread starts, so only the waiter below ever receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // A client that goes away mid-answer must not end the service.
    std::signal(SIGPIPE, SIG_IGN);

    Service service(std::move(options));
    QString error;
    if (!service.start(&error)) {
        std::fprintf(stderr, "%s: %s\n", name, qPrintable(error));
        return 1;
    }

    std::atomic<bool> finished = false;
    std::thread waiter([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        // A stop that lands before the accept loop has begun is lost, so keep asking until it ends.
        while (!finished) {
            service.stop();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });

    std::printf("%s listening on %s\n", name, qPrintable(service.address()));
    std::fflush(stdout);
    const bool stopped = service.run();
    finished = true;
    if (!stopped) kill(getpid(), SIGTERM);  // wakes the waiter
    waiter.join();
    return stopped ? 0 : 1;
}

}  // namespace orvane::server
