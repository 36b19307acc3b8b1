/*
 * Routes each HTTP request of the backend to AccountApi or ManagementPage and turns their replies
 * into responses. A POST whose path, after its leading slashes, names an API call gets that call's
 * JSON reply. POSTs to the exact management paths, and GETs of the page paths, get a page built
 * from the cookie, client address and form fields that pageRequest gathers. Anything else, and any
 * refusal before routing, answers a JSON error in the shared {"status": false, "error": ...}
 * shape.
 */
#include "BackendRoutes.h"

#include "AccountApi.h"
#include "ManagementPage.h"
#include "common/AsyncHttpServer.h"

#include <QJsonDocument>
#include <QUrl>

#include <cstdio>
#include <string_view>
#include <utility>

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

// Looks through every Cookie header and every ";"-separated item in it, and returns the value of
// the first item named ManagementPage::COOKIE, e.g. "x=1; <COOKIE>=abc" gives "abc". It returns
// empty when there is none.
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
    // Example: "a=1+2&a=3&b&=x" gives a="1 2" and b="", drops the second a, and adds an empty name
    // holding "x". Plus signs become spaces before percent-decoding, so "%2B" still decodes to a
    // literal "+".
    for (const QByteArray& pair : QByteArray::fromStdString(text).split('&')) {
        if (pair.isEmpty()) continue;
        const qsizetype eq = pair.indexOf('=');
        QByteArray key = eq < 0 ? pair : pair.left(eq);
        QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        const QString k = QUrl::fromPercentEncoding(key.replace('+', ' '));
        if (!form.contains(k)) form.insert(k, QUrl::fromPercentEncoding(value.replace('+', ' ')));
    }
}

// Query fields go in before body fields, so a name in both keeps its query value; the body is read
// only when it is form-encoded. The client is the socket address unless trustProxy is set and
// forwardedClient yields an address.
ManagementPage::Request pageRequest(const Request& req, bool trustProxy) {
    ManagementPage::Request r;
    r.sessionId = sessionCookie(req);
    r.client = QString::fromStdString(req.remoteAddress);
    if (trustProxy) {
        const QString forwarded =
            QString::fromStdString(orvane::server::forwardedClient(req.headerValues("X-Forwarded-For")));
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
    // Starting a session takes precedence over ending one. Ending sends an empty value with
    // Max-Age=0 so that the browser drops the cookie.
    if (!reply.startSession.isEmpty())
        res.setHeader("Set-Cookie", cookie + "=" + reply.startSession.toStdString() +
                                        "; Path=/; HttpOnly; SameSite=Strict");
    else if (reply.endSession)
        res.setHeader("Set-Cookie", cookie + "=; Path=/; Max-Age=0; HttpOnly; SameSite=Strict");
    if (!reply.location.isEmpty()) res.setHeader("Location", reply.location.toStdString());
    // A reply without html, e.g. one carrying only a Location, leaves the body unset.
    if (!reply.html.isEmpty()) res.setContent(reply.html.toStdString(), "text/html; charset=utf-8");
}

}  // namespace

namespace {

using ApiCall = AccountApi::Reply (AccountApi::*)(const QByteArray&) const;
using PageCall = ManagementPage::Reply (ManagementPage::*)(const ManagementPage::Request&);

// API names carry no leading slash because the path is matched after its leading slashes are
// stripped.
constexpr std::pair<const char*, ApiCall> API[] = {
    {"authenticate", &AccountApi::authenticate},
    {"parent-control/update", &AccountApi::updatePin},
    {"playlists", &AccountApi::savePlaylist},
    {"playlists/delete", &AccountApi::deletePlaylist},
};
constexpr std::pair<const char*, PageCall> PAGE_POSTS[] = {
    {"/manage/sign-in", &ManagementPage::signIn},
    {"/manage/sign-out", &ManagementPage::signOut},
    {"/manage/save", &ManagementPage::save},
    {"/manage/delete", &ManagementPage::remove},
};

}  // namespace

void answerBackendRequest(const Request& req, Response& res, AccountApi& api, ManagementPage& page,
                          bool trustProxy) {
    if (req.method == "POST") {
        // The player appends its paths to a base address that ends in "/", so they arrive as
        // "//playlists".
        const std::size_t first = req.path.find_first_not_of('/');
        // first > 0 demands at least one leading slash, and npos rules out a path made only of
        // slashes. So "/playlists" and "//playlists" both reach savePlaylist, while "playlists"
        // does not.
        if (first > 0 && first != std::string::npos) {
            const std::string_view name = std::string_view(req.path).substr(first);
            for (const auto& [path, call] : API) {
                if (name != path) continue;
                const auto reply = (api.*call)(QByteArray::fromStdString(req.body));
                return setJson(res, reply.status, reply.body);
            }
        }
        // Page posts must match the exact path; a POST that matches neither table falls through to
        // the 404.
        for (const auto& [path, call] : PAGE_POSTS)
            if (req.path == path) return setPage(res, (page.*call)(pageRequest(req, trustProxy)));
    } else if (req.method == "GET") {
        // "/manage/playlists/" is where the player's "Open Website" button leads when the
        // website is this service.
        if (req.path == "/" || req.path == "/manage/playlists" || req.path == "/manage/playlists/")
            return setPage(res, page.show(pageRequest(req, trustProxy)));
    }
    // Other methods and paths answer 404 with the shared error body.
    setJson(res, 404, AccountApi::error(404, QStringLiteral("no such route")).body);
}

// Known statuses get their own reason and any other status gets the generic text. The body has the
// same shape as an API error.
void refuseBackendRequest(int status, Response& res) {
    QString reason = QStringLiteral("the request cannot be served");
    if (status == 413) reason = QStringLiteral("the body is too large");
    if (status == 415) reason = QStringLiteral("the body's encoding is not supported");
    if (status == 500) reason = QStringLiteral("internal error");
    if (status == 503) reason = QStringLiteral("this client holds too many connections");
    setJson(res, status, AccountApi::error(status, reason).body);
}

}  // namespace orvane::backend
