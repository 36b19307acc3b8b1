#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// An HTTP/1.1 server on a few threads that each serve many connections, so clients that send
// slowly or not at all cost a socket and a timer, never a thread. Every request head must arrive
// whole within a deadline, and a body is capped on its decoded bytes as they arrive, chunked or
// compressed.
namespace orvane::server {

struct HttpRequest {
    std::string method;
    std::string path;   // percent-decoded, without the query
    std::string query;  // as sent, without "?"
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;  // decoded (Content-Encoding removed)
    std::string remoteAddress;

    // The first value of a header (case-insensitive name), or empty.
    std::string header(std::string_view name) const;
    // Every value of a header, in order.
    std::vector<std::string> headerValues(std::string_view name) const;
};

// The address a proxy in front saw: the last entry of the X-Forwarded-For values, which that
// proxy appended; empty without one.
std::string forwardedClient(const std::vector<std::string>& forwardedFor);

struct HttpResponse {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    void setHeader(std::string name, std::string value) {
        headers.emplace_back(std::move(name), std::move(value));
    }
    void setContent(std::string content, std::string type) {
        body = std::move(content);
        setHeader("Content-Type", std::move(type));
    }
};

class AsyncHttpServer {
public:
    struct Limits {
        std::chrono::seconds head{10};  // from the first byte awaited to the end of the head
        std::chrono::seconds body{30};
        std::size_t headBytes = 16 * 1024;
        std::size_t bodyBytes = 256 * 1024;  // decoded
        // Past either cap the oldest connection that waits for a request (of that client, for
        // the second) is closed to make room; when none waits, the new connection is.
        int connections = 1000;
        int connectionsPerClient = 64;
        // Behind a trusted proxy every connection comes from the proxy: count each one by the
        // address its latest request names in X-Forwarded-For instead.
        bool clientsFromForwardedFor = false;
        int threads = 4;
    };

    // Runs on one of the server's threads; it may block briefly (a database call).
    using Handler = std::function<void(const HttpRequest&, HttpResponse&)>;
    // Fills the answer of a request the server refuses itself (400, 413, 415, 431).
    using ErrorHandler = std::function<void(int status, HttpResponse&)>;
    // After each answer: method, path, status.
    using Logger = std::function<void(const HttpRequest&, const HttpResponse&)>;

    AsyncHttpServer(Handler handler, ErrorHandler errors, Logger logger, Limits limits);
    AsyncHttpServer() = delete;
    ~AsyncHttpServer();
    AsyncHttpServer(const AsyncHttpServer&) = delete;
    AsyncHttpServer& operator=(const AsyncHttpServer&) = delete;

    // Binds host:port (0 picks a free port) without sharing a port in use; the bound port, or -1
    // with a reason.
    int bind(const QString& host, int port, QString* error);
    // Serves until stop(); true when it ended through stop().
    bool run();
    // Safe from any thread, also before run().
    void stop();

    // Reads requests one after another from bytes and answers each as a connection would, with
    // no socket (a fuzz target drives the service so): the answers as they would be written.
    static std::vector<std::string> serveBytes(std::string_view bytes, const Handler& handler,
                                               const ErrorHandler& errors, const Limits& limits);

    struct Impl;  // public only so the connections in the source file can name it

private:
    std::shared_ptr<Impl> d;
};

}  // namespace orvane::server
