#include "BackendService.h"

#include "AccountApi.h"
#include "BackendRoutes.h"
#include "DeviceRegistry.h"
#include "ManagementPage.h"
#include "common/ServerRunner.h"

#include <QJsonDocument>

#include <httplib.h>

#include <cstdio>

namespace orvane::backend {

struct BackendService::Impl {
    Options options;
    httplib::Server server;
    std::unique_ptr<DeviceRegistry> registry;
    std::unique_ptr<AccountApi> api;
    std::unique_ptr<ManagementPage> page;
    int port = -1;

    void routes() { addBackendRoutes(server, *api, *page); }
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
    d->routes();
    // Requests are small; this keeps a stray upload from filling memory.
    d->server.set_payload_max_length(256 * 1024);
    // Idle keep-alive connections hold a worker; a short wait lets a stop finish quickly.
    d->server.set_keep_alive_timeout(2);

    d->port = orvane::server::bindListen(d->server, d->options.host, d->options.port, error);
    return d->port > 0;
}

QString BackendService::address() const {
    const QString host = d->options.host.contains(u':') ? u'[' + d->options.host + u']' : d->options.host;
    return QStringLiteral("http://%1:%2/").arg(host).arg(d->port);
}

bool BackendService::run() {
    return d->server.listen_after_bind();
}

void BackendService::stop() {
    d->server.stop();
}

}  // namespace orvane::backend
