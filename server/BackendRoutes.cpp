#include "BackendRoutes.h"

#include "AccountApi.h"
#include "ManagementPage.h"

#include <QJsonDocument>

#include <httplib.h>

#include <cstdio>

namespace orvane::backend {

namespace {

using httplib::Request;
using httplib::Response;

void setJson(Response& res, int status, const QJsonObject& body) {
    res.status = status;
    res.set_header("Cache-Control", "no-store");
    res.set_content(QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString(), "application/json");
}

QString sessionCookie(const Request& req) {
    const QString prefix = QLatin1String(ManagementPage::COOKIE) + u'=';
    for (size_t i = 0; i < req.get_header_value_count("Cookie"); ++i) {
        const auto cookies = QString::fromStdString(req.get_header_value("Cookie", i)).split(u';');
        for (const QString& cookie : cookies) {
            const QString item = cookie.trimmed();
            if (item.startsWith(prefix)) return item.mid(prefix.size());
        }
    }
    return {};
}

ManagementPage::Request pageRequest(const Request& req) {
    ManagementPage::Request r;
    r.sessionId = sessionCookie(req);
    r.client = QString::fromStdString(req.remote_addr);
    for (const auto& [key, value] : req.params) {
        const QString k = QString::fromStdString(key);
        if (!r.form.contains(k)) r.form.insert(k, QString::fromStdString(value));
    }
    return r;
}

void setPage(Response& res, const ManagementPage::Reply& reply) {
    res.status = reply.status;
    res.set_header("Cache-Control", "no-store");
    res.set_header("X-Content-Type-Options", "nosniff");
    res.set_header("X-Frame-Options", "DENY");
    res.set_header("Referrer-Policy", "no-referrer");
    res.set_header("Content-Security-Policy",
                   "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'; "
                   "frame-ancestors 'none'; base-uri 'none'");
    const std::string cookie = ManagementPage::COOKIE;
    if (!reply.startSession.isEmpty())
        res.set_header("Set-Cookie", cookie + "=" + reply.startSession.toStdString() +
                                         "; Path=/; HttpOnly; SameSite=Strict");
    else if (reply.endSession)
        res.set_header("Set-Cookie", cookie + "=; Path=/; Max-Age=0; HttpOnly; SameSite=Strict");
    if (!reply.location.isEmpty()) res.set_header("Location", reply.location.toStdString());
    if (!reply.html.isEmpty()) res.set_content(reply.html.toStdString(), "text/html; charset=utf-8");
}

// Paths reach the log verbatim otherwise, terminal escapes included.
std::string printable(const std::string& s) {
    std::string out = s.substr(0, 200);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return out;
}

}  // namespace

void addBackendRoutes(httplib::Server& server, AccountApi& api, ManagementPage& page) {
    using ApiCall = AccountApi::Reply (AccountApi::*)(const QByteArray&) const;
    using PageCall = ManagementPage::Reply (ManagementPage::*)(const ManagementPage::Request&);

    // The player appends its paths to a base address that ends in "/", so they arrive as "//playlists".
    const auto apiRoute = [&](const char* path, ApiCall call) {
        server.Post(std::string("/+") + path, [&api, call](const Request& req, Response& res) {
            const auto reply = (api.*call)(QByteArray::fromStdString(req.body));
            setJson(res, reply.status, reply.body);
        });
    };
    const auto pagePost = [&](const char* path, PageCall call) {
        server.Post(path, [&page, call](const Request& req, Response& res) {
            setPage(res, (page.*call)(pageRequest(req)));
        });
    };

    apiRoute("authenticate", &AccountApi::authenticate);
    apiRoute("parent-control/update", &AccountApi::updatePin);
    apiRoute("playlists", &AccountApi::savePlaylist);
    apiRoute("playlists/delete", &AccountApi::deletePlaylist);

    const auto show = [&page](const Request& req, Response& res) {
        setPage(res, page.show(pageRequest(req)));
    };
    server.Get("/", show);
    // Where the player's "Open Website" button leads when the website is this service.
    server.Get("/manage/playlists/?", show);
    pagePost("/manage/sign-in", &ManagementPage::signIn);
    pagePost("/manage/sign-out", &ManagementPage::signOut);
    pagePost("/manage/save", &ManagementPage::save);
    pagePost("/manage/delete", &ManagementPage::remove);
    // Registered last: routes match in order.
    const auto missing = [](const Request&, Response& res) {
        setJson(res, 404, AccountApi::error(404, QStringLiteral("no such route")).body);
    };
    server.Get(".*", missing);
    server.Post(".*", missing);

    // Whatever ends in an error without a body of its own still answers a JSON object.
    server.set_error_handler(httplib::Server::HandlerWithResponse([](const Request&, Response& res) {
        if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        const QString reason = res.status == 413 ? QStringLiteral("the body is too large")
                                                 : QStringLiteral("the request cannot be served");
        setJson(res, res.status, AccountApi::error(res.status, reason).body);
        return httplib::Server::HandlerResponse::Handled;
    }));
    server.set_exception_handler([](const Request& req, Response& res, std::exception_ptr ep) {
        try {
            std::rethrow_exception(ep);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "orvane-backend: %s %s failed: %s\n", req.method.c_str(),
                         printable(req.path).c_str(), e.what());
        } catch (...) {
            std::fprintf(stderr, "orvane-backend: %s %s failed\n", req.method.c_str(),
                         printable(req.path).c_str());
        }
        setJson(res, 500, AccountApi::error(500, QStringLiteral("internal error")).body);
    });
    server.set_logger([](const Request& req, const Response& res) {
        std::fprintf(stderr, "%s %s %d\n", req.method.c_str(), printable(req.path).c_str(), res.status);
    });
}

}  // namespace orvane::backend
