#include "BackendService.h"

#include "AccountApi.h"
#include "DeviceRegistry.h"
#include "ManagementPage.h"

#include "common/AsyncHttpServer.h"

#include <QJsonDocument>
#include <QUrl>

#include <cstdio>

namespace orvane::backend {

namespace {

using orvane::server::AsyncHttpServer;
using Request = orvane::server::HttpRequest;
using Response = orvane::server::HttpResponse;

void setJson(Response& res, int status, const QJsonObject& body) {
    res.status = status;
    res.setHeader("Cache-Control", "no-store");
    res.setContent(QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString(), "application/json");
}

QString sessionCookie(const Request& req) {
    const QString prefix = QLatin1String(ManagementPage::COOKIE) + u'=';
    for (const std::string& header : req.headerValues("Cookie")) {
        const auto cookies = QString::fromStdString(header).split(u';');
        for (const QString& cookie : cookies) {
            const QString item = cookie.trimmed();
            if (item.startsWith(prefix)) return item.mid(prefix.size());
        }
    }
    return {};
}

// "a=1&b=2" as sent by a form: "+" is a space, the rest percent-encoded. The first value of a
// name wins.
void addFields(QHash<QString, QString>& form, const std::string& text) {
    for (const QByteArray& pair : QByteArray::fromStdString(text).split('&')) {
        if (pair.isEmpty()) continue;
        const qsizetype eq = pair.indexOf('=');
        QByteArray key = eq < 0 ? pair : pair.left(eq);
        QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        const QString k = QUrl::fromPercentEncoding(key.replace('+', ' '));
        if (!form.contains(k)) form.insert(k, QUrl::fromPercentEncoding(value.replace('+', ' ')));
    }
}

// The address a proxy in front saw: the last entry of X-Forwarded-For, which that proxy appended.
QString forwardedClient(const Request& req) {
    const std::vector<std::string> values = req.headerValues("X-Forwarded-For");
    if (values.empty()) return {};
    const QString last = QString::fromStdString(values.back()).split(u',').last().trimmed();
    return last;
}

ManagementPage::Request pageRequest(const Request& req, bool trustProxy) {
    ManagementPage::Request r;
    r.sessionId = sessionCookie(req);
    r.client = QString::fromStdString(req.remoteAddress);
    if (trustProxy) {
        const QString forwarded = forwardedClient(req);
        if (!forwarded.isEmpty()) r.client = forwarded;
    }
    addFields(r.form, req.query);
    if (QString::fromStdString(req.header("Content-Type")).startsWith(u"application/x-www-form-urlencoded"))
        addFields(r.form, req.body);
    return r;
}

void setPage(Response& res, const ManagementPage::Reply& reply) {
    res.status = reply.status;
    res.setHeader("Cache-Control", "no-store");
    res.setHeader("X-Content-Type-Options", "nosniff");
    res.setHeader("X-Frame-Options", "DENY");
    res.setHeader("Referrer-Policy", "no-referrer");
    res.setHeader("Content-Security-Policy",
                  "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'; "
                  "frame-ancestors 'none'; base-uri 'none'");
    const std::string cookie = ManagementPage::COOKIE;
    if (!reply.startSession.isEmpty())
        res.setHeader("Set-Cookie", cookie + "=" + reply.startSession.toStdString() +
                                        "; Path=/; HttpOnly; SameSite=Strict");
    else if (reply.endSession)
        res.setHeader("Set-Cookie", cookie + "=; Path=/; Max-Age=0; HttpOnly; SameSite=Strict");
    if (!reply.location.isEmpty()) res.setHeader("Location", reply.location.toStdString());
    if (!reply.html.isEmpty()) res.setContent(reply.html.toStdString(), "text/html; charset=utf-8");
}

// Paths reach the log verbatim otherwise, terminal escapes included.
std::string printable(const std::string& s) {
    std::string out = s.substr(0, 200);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return out;
}

}  // namespace

struct BackendService::Impl {
    Options options;
    std::unique_ptr<DeviceRegistry> registry;
    std::unique_ptr<AccountApi> api;
    std::unique_ptr<ManagementPage> page;
    std::unique_ptr<AsyncHttpServer> server;
    int port = -1;

    using ApiCall = AccountApi::Reply (AccountApi::*)(const QByteArray&) const;
    using PageCall = ManagementPage::Reply (ManagementPage::*)(const ManagementPage::Request&);

    static constexpr std::pair<const char*, ApiCall> API[] = {
        {"authenticate", &AccountApi::authenticate},
        {"parent-control/update", &AccountApi::updatePin},
        {"playlists", &AccountApi::savePlaylist},
        {"playlists/delete", &AccountApi::deletePlaylist},
    };
    static constexpr std::pair<const char*, PageCall> PAGE_POSTS[] = {
        {"/manage/sign-in", &ManagementPage::signIn},
        {"/manage/sign-out", &ManagementPage::signOut},
        {"/manage/save", &ManagementPage::save},
        {"/manage/delete", &ManagementPage::remove},
    };

    void handle(const Request& req, Response& res) {
        if (req.method == "POST") {
            // The player appends its paths to a base address that ends in "/", so they arrive as
            // "//playlists".
            const std::size_t first = req.path.find_first_not_of('/');
            if (first > 0 && first != std::string::npos) {
                const std::string_view name = std::string_view(req.path).substr(first);
                for (const auto& [path, call] : API) {
                    if (name != path) continue;
                    const auto reply = (api.get()->*call)(QByteArray::fromStdString(req.body));
                    return setJson(res, reply.status, reply.body);
                }
            }
            for (const auto& [path, call] : PAGE_POSTS)
                if (req.path == path)
                    return setPage(res, (page.get()->*call)(pageRequest(req, options.trustProxy)));
        } else if (req.method == "GET") {
            // "/manage/playlists/" is where the player's "Open Website" button leads when the
            // website is this service.
            if (req.path == "/" || req.path == "/manage/playlists" || req.path == "/manage/playlists/")
                return setPage(res, page->show(pageRequest(req, options.trustProxy)));
        }
        setJson(res, 404, AccountApi::error(404, QStringLiteral("no such route")).body);
    }

    static void refused(int status, Response& res) {
        QString reason = QStringLiteral("the request cannot be served");
        if (status == 413) reason = QStringLiteral("the body is too large");
        if (status == 415) reason = QStringLiteral("the body's encoding is not supported");
        if (status == 500) reason = QStringLiteral("internal error");
        setJson(res, status, AccountApi::error(status, reason).body);
    }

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
    d->server = std::make_unique<AsyncHttpServer>(
        [impl = d.get()](const Request& req, Response& res) {
            try {
                impl->handle(req, res);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "orvane-backend: %s %s failed: %s\n", printable(req.method).c_str(),
                             printable(req.path).c_str(), e.what());
                res = {};
                Impl::refused(500, res);
            }
        },
        &Impl::refused, &Impl::log, AsyncHttpServer::Limits{});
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
