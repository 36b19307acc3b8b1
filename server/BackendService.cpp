/*
 * Builds the account service from its Options. start() opens the device registry, builds the
 * account API and management page on it, and binds an HTTP server. That server's handler sends
 * each request to answerBackendRequest, its own refusals to refuseBackendRequest, and each answer
 * to Impl::log. address() and run() depend on a successful start(), and stop() ends run().
 */
#include "BackendService.h"

#include "AccountApi.h"
#include "BackendRoutes.h"
#include "DeviceRegistry.h"
#include "ManagementPage.h"

#include "common/AsyncHttpServer.h"
#include "common/LogText.h"

#include <QJsonDocument>
#include <QUrl>

#include <cstdio>

namespace orvane::backend {

namespace {

using orvane::server::AsyncHttpServer;
using Request = orvane::server::HttpRequest;
using Response = orvane::server::HttpResponse;

// Paths reach the log verbatim otherwise, terminal escapes included.
std::string printable(const std::string& s) {
    return orvane::server::printable(s, 200);
}

}  // namespace

// Members are destroyed in reverse order, so the server goes first and the registry that the API
// and page point into goes last.
struct BackendService::Impl {
    Options options;
    std::unique_ptr<DeviceRegistry> registry;
    std::unique_ptr<AccountApi> api;
    std::unique_ptr<ManagementPage> page;
    std::unique_ptr<AsyncHttpServer> server;
    int port = -1;

    static void log(const Request& req, const Response& res) {
        std::fprintf(stderr, "%s %s %d\n", printable(req.method).c_str(), printable(req.path).c_str(),
                     res.status);
    }
};

BackendService::BackendService(Options options) : d(std::make_unique<Impl>()) {
    d->options = std::move(options);
}

BackendService::~BackendService() = default;

bool BackendService::start(QString* error) {
    d->registry = DeviceRegistry::open(d->options.databasePath, error);
    if (!d->registry) return false;
    d->api = std::make_unique<AccountApi>(*d->registry, DataEncodeRepository(d->options.alphabet),
                                          d->options.demoPlaylistUrl);
    d->page = std::make_unique<ManagementPage>(*d->registry, d->options.demoPlaylistUrl);
    AsyncHttpServer::Limits limits;
    limits.connectionsPerClient = d->options.connectionsPerClient;
    limits.clientsFromForwardedFor = d->options.trustProxy;
    // The raw Impl pointer stays valid because this server is owned by that same Impl.
    d->server = std::make_unique<AsyncHttpServer>(
        [impl = d.get()](const Request& req, Response& res) {
            try {
                answerBackendRequest(req, res, *impl->api, *impl->page, impl->options.trustProxy);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "orvane-backend: %s %s failed: %s\n", printable(req.method).c_str(),
                             printable(req.path).c_str(), e.what());
                // Drops whatever the failed handler had written before the 500 is built.
                res = {};
                refuseBackendRequest(500, res);
            }
        },
        &refuseBackendRequest, &Impl::log, limits);
    // With port 0 this records the port the system picked; zero or less means bind failed.
    d->port = d->server->bind(d->options.host, d->options.port, error);
    return d->port > 0;
}

QString BackendService::address() const {
    const QString host = d->options.host.contains(u':') ? u'[' + d->options.host + u']' : d->options.host;
    return QStringLiteral("http://%1:%2/").arg(host).arg(d->port);
}

bool BackendService::run() {
    return d->server && d->server->run();
}

void BackendService::stop() {
    if (d->server) d->server->stop();
}

}  // namespace orvane::backend
