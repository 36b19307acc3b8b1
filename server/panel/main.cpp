#include "PanelCommandLine.h"
#include "PanelService.h"

#include <csignal>
#include <cstdio>

#include <pthread.h>
#include <unistd.h>
#include <atomic>
#include <chrono>
#include <thread>

using namespace orvane::panel;

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const auto command = PanelCommandLine::parse(arguments);
    if (command.outcome == PanelCommandLine::Result::Outcome::Help) {
        std::fputs(qPrintable(PanelCommandLine::usage()), stdout);
        return 0;
    }
    if (command.outcome == PanelCommandLine::Result::Outcome::Error) {
        std::fprintf(stderr, "orvane-panel: %s\n%s", qPrintable(command.error), qPrintable(PanelCommandLine::usage()));
        return 2;
    }

    // Blocked before any thread starts, so only the waiter below ever receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // A viewer that goes away mid-stream must not end the panel.
    std::signal(SIGPIPE, SIG_IGN);

    PanelService service(command.options);
    QString error;
    if (!service.start(&error)) {
        std::fprintf(stderr, "orvane-panel: %s\n", qPrintable(error));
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

    std::printf("orvane-panel listening on %s\n", qPrintable(service.address()));
    std::fflush(stdout);
    const bool stopped = service.run();
    finished = true;
    if (!stopped)
        kill(getpid(), SIGTERM);  // wakes the waiter
    waiter.join();
    return stopped ? 0 : 1;
}
