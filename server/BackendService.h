#pragma once

#include <QString>

#include <memory>

namespace orvane::backend {

// The account service: the player's four requests and the management page, over HTTP.
class BackendService {
public:
    struct Options {
        QString host = QStringLiteral("127.0.0.1");
        int port = 8765;  // 0 picks a free one
        QString databasePath;
        QString alphabet;  // of the envelope; must already be valid
        QString demoPlaylistUrl;
        // Take the client's address from X-Forwarded-For (the sign-in limit counts per address):
        // only behind a proxy that sets it, or anyone could pick an address per guess.
        bool trustProxy = false;
        // Connections one client address may hold; past it its oldest idle one is closed.
        int connectionsPerClient = 64;
    };

    explicit BackendService(Options options);
    ~BackendService();

    // Opens the database and binds the socket; false and a reason when either fails.
    bool start(QString* error);
    // The address served, e.g. "http://127.0.0.1:8765/"; valid after start().
    QString address() const;
    // Serves until stop(); true when it ended through stop().
    bool run();
    // Safe from any thread.
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace orvane::backend
