/*
 * Talks to two services: the account service, which gets JSON requests wrapped in an encoded
 * envelope and POSTed, and a playlist's panel, which is logged in to with a plain GET. The helpers
 * in the anonymous namespace build each body and network request. post() wraps, sends and parses
 * the request, and each account call awaits it and reduces the answer to one result. checkIsXtreme
 * decides whether an address is a panel account or an M3U playlist, using PanelAddress to take it
 * apart and login() to try it. post, authenticate, login and checkIsXtreme hold a QPointer to
 * themselves and stop when the repository is gone after an await.
 */
#include "PlaylistRepository.h"

#include "repositories/data_encode/DataEncodeRepository.h"
#include "shared/config/AppConfig.h"
#include "shared/extensions/AnswerLimit.h"
#include "shared/extensions/MyHttpOverrides.h"
#include "shared/utils/AppConstants.h"
#include "shared/utils/LogCategories.h"

#include <QCoro/QCoroNetworkReply>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

#include <openssl/evp.h>

namespace orvane {

namespace {
// The device id travels as the Base64 of its UTF-8 bytes; Base64 is ASCII, so reading it back as
// Latin-1 loses nothing.
QString deviceIdBase64() {
    return QString::fromLatin1(AppConstants::DEVICE_ID.toUtf8().toBase64());
}

QJsonObject authRequest() {
    return {{QStringLiteral("app_device_id"), deviceIdBase64()},
            {QStringLiteral("app_type"), AppConstants::APP_TYPE},
            {QStringLiteral("version"), AppConfig::get().CLIENT_VERSION}};
}

// Carries the digest, never the PIN itself; when hashing fails, this field is an empty string.
QJsonObject pinRequest(const QString& pin) {
    return {{QStringLiteral("mac_address"), AppConstants::MAC_ADDRESS},
            {QStringLiteral("parent_control"), PlaylistRepository::pinDigest(pin)},
            {QStringLiteral("app_type"), AppConstants::APP_TYPE},
            {QStringLiteral("version"), AppConfig::get().CLIENT_VERSION}};
}

// The playlist type is always "general"; the id, name and address go as given.
QJsonObject editRequest(const QString& id, const QString& name, const QString& url) {
    return {{QStringLiteral("app_device_id"), deviceIdBase64()},
            {QStringLiteral("playlist_id"), id},
            {QStringLiteral("playlist_name"), name},
            {QStringLiteral("playlist_url"), url},
            {QStringLiteral("playlist_type"), QStringLiteral("general")},
            {QStringLiteral("app_type"), AppConstants::APP_TYPE},
            {QStringLiteral("version"), AppConfig::get().CLIENT_VERSION},
            {QStringLiteral("mac_address"), AppConstants::MAC_ADDRESS}};
}

QJsonObject deleteRequest(const QString& id) {
    return {{QStringLiteral("app_device_id"), deviceIdBase64()},
            {QStringLiteral("app_type"), AppConstants::APP_TYPE},
            {QStringLiteral("version"), AppConfig::get().CLIENT_VERSION},
            {QStringLiteral("mac_address"), AppConstants::MAC_ADDRESS},
            {QStringLiteral("playlist_id"), id}};
}

// The path is appended to API_BASE_URL exactly as passed, with no slash added. The 60000 ms
// transfer timeout aborts a transfer that stalls for 60 s.
QNetworkRequest backendRequest(const QString& path) {
    QNetworkRequest req(QUrl(AppConfig::get().API_BASE_URL + path));
    req.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    req.setTransferTimeout(PlaylistRepository::kTimeoutMs);
    return req;
}

// The request is serialized compactly, encoded as one string and sent as {"data": "<encoded>"},
// which is itself compact JSON.
QByteArray envelopeBody(const DataEncodeRepository& envelope, const QJsonObject& request) {
    const QString payload = QString::fromUtf8(QJsonDocument(request).toJson(QJsonDocument::Compact));
    return QJsonDocument(QJsonObject{{QStringLiteral("data"), envelope.customEncode(payload)}})
        .toJson(QJsonDocument::Compact);
}

// The authentication object inside an answer, when there is one.
std::optional<QJsonObject> openAuthentication(const DataEncodeRepository& envelope,
                                              const std::optional<QJsonObject>& answer) {
    // Gives nothing when the call failed or its "data" is not a string. The decoded value must
    // also be present and an object, so an encoded array gives nothing too.
    if (!answer || !answer->value(QLatin1String("data")).isString()) return std::nullopt;
    const auto decoded = envelope.customDecode(answer->value(QLatin1String("data")).toString());
    if (!decoded.hasValue() || !decoded.value.isObject()) return std::nullopt;
    return decoded.value.toObject();
}

// A bare GET with the backend's timeout; the account is already in apiUrl's query.
QNetworkRequest loginRequest(const QString& apiUrl) {
    QNetworkRequest req{QUrl(apiUrl)};
    req.setTransferTimeout(PlaylistRepository::kTimeoutMs);
    return req;
}

}  // namespace

// A default envelope is made when none is passed, so m_envelope is never null and the helpers may
// dereference it.
PlaylistRepository::PlaylistRepository(std::shared_ptr<DataEncodeRepository> envelope, QObject* parent)
    : QObject(parent),
      m_network(MyHttpOverrides::createClient()),
      m_envelope(envelope ? std::move(envelope) : std::make_shared<DataEncodeRepository>()) {}

PlaylistRepository::~PlaylistRepository() = default;

QCoro::Task<std::optional<QJsonObject>> PlaylistRepository::post(QString path, QJsonObject request) {
    const QNetworkRequest req = backendRequest(path);
    const QByteArray body = envelopeBody(*m_envelope, request);
    // The reply arrives after the event loop has run, and this object may be gone by then; self is
    // checked before any member is used again.
    QPointer<PlaylistRepository> self(this);
    // The unique_ptr deletes the reply on every return path.
    std::unique_ptr<QNetworkReply> reply(co_await m_network->post(req, body));
    if (!self || !reply) co_return std::nullopt;
    // Transport failures are logged under the network category; an answer that is not a JSON
    // object is logged under the session one.
    if (reply->error() != QNetworkReply::NoError) {
        qCWarning(lcNetwork).noquote() << "account service" << path << "failed:" << reply->errorString();
        co_return std::nullopt;
    }
    const QJsonDocument answer = QJsonDocument::fromJson(reply->readAll());
    if (!answer.isObject()) {
        qCWarning(lcSession).noquote()
            << "account service" << path << "answered something that is not a JSON object";
        co_return std::nullopt;
    }
    co_return answer.object();
}

QCoro::Task<std::optional<QJsonObject>> PlaylistRepository::authenticate() {
    QPointer<PlaylistRepository> self(this);
    // Tasks are built in statements of their own (GCC 12 and coroutines: docs/architecture.md).
    auto request = post(QString::fromLatin1("authenticate"), authRequest());
    const auto answer = co_await request;
    // A failed post has already logged; only an answer whose envelope cannot be opened is logged
    // here.
    if (!self) co_return std::nullopt;
    std::optional<QJsonObject> auth = openAuthentication(*m_envelope, answer);
    if (answer && !auth) qCWarning(lcSession) << "authentication answer without a readable envelope";
    co_return auth;
}

QString PlaylistRepository::pinDigest(const QString& pin) {
    // Bound to the machine, so the same PIN leaves a different trace on each one.
    const QByteArray input = (AppConstants::MAC_ADDRESS + QLatin1Char(':') + pin).toUtf8();
    // SHA-256 fills 32 of the EVP_MAX_MD_SIZE bytes, which gives 64 hex characters.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(input.constData(), size_t(input.size()), digest, &length, EVP_sha256(), nullptr) != 1)
        return {};
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex());
}

QCoro::Task<bool> PlaylistRepository::updatePin(QString pin) {
    auto request = post(QString::fromLatin1("/parent-control/update"), pinRequest(pin));
    // Success is any answer whose status is not false: {} and {"status":true} count,
    // {"status":false} does not.
    const auto answer = co_await request;
    // An explicit refusal is a failure, not a change.
    co_return answer.has_value() && answer->value(QLatin1String("status")) != QJsonValue(false);
}

QCoro::Task<PlayListPtr> PlaylistRepository::editPlaylist(QString playlistId, QString name, QString url) {
    auto request = post(QString::fromLatin1("/playlists"), editRequest(playlistId, name, url));
    const auto answer = co_await request;
    if (!answer) co_return PlayListPtr();
    // A null from fromJson marks an answer that is not a playlist; it is logged and passed on as
    // the null result.
    PlayListPtr model = PlayListModel::fromJson(*answer);
    if (!model) qCWarning(lcSession) << "the account service refused or garbled a playlist change";
    co_return model;
}

QCoro::Task<bool> PlaylistRepository::deletePlaylist(QString playlistId) {
    auto request = post(QString::fromLatin1("/playlists/delete"), deleteRequest(playlistId));
    const auto answer = co_await request;
    // Stricter than updatePin: only an explicit true counts, so {} is a failure.
    co_return answer && answer->value(QLatin1String("status")) == QJsonValue(true);
}

QCoro::Task<std::optional<PanelLoginAnswer>> PlaylistRepository::login(QString apiUrl) {
    QPointer<PlaylistRepository> self(this);
    QNetworkReply* pending = m_network->get(loginRequest(apiUrl));
    // The limit watches the download as it arrives, so it is attached before the await; the flag
    // it returns is read afterwards.
    const auto tooLarge = limitAnswer(pending, AppConfig::get().ANSWER_SIZE_LIMIT);
    ReplyPtr reply(co_await pending);
    if (!self || !reply) co_return std::nullopt;
    // Checked before the error so that an answer cut off at the limit gets its own log line. The
    // shift by 20 turns bytes into MiB, e.g. 52428800 into 50.
    if (*tooLarge) {
        qCWarning(lcNetwork) << "the panel's login answer passed"
                             << (AppConfig::get().ANSWER_SIZE_LIMIT >> 20)
                             << "MiB (ANSWER_SIZE_LIMIT_MB); it was stopped there";
        co_return std::nullopt;
    }
    if (reply->error() != QNetworkReply::NoError) {
        qCWarning(lcNetwork).noquote() << "panel login failed:" << reply->errorString();
        co_return std::nullopt;
    }
    QString problem;
    // A readable answer gives the expiry and the clock offset; otherwise read() fills problem with
    // the reason, which is logged.
    const std::optional<PanelLoginAnswer> answer = PanelLoginAnswer::read(reply->readAll(), &problem);
    if (!answer) {
        qCWarning(lcSession).noquote() << problem;
        co_return std::nullopt;
    }
    co_return answer;
}

QCoro::Task<PlaylistRepository::PanelLogin> PlaylistRepository::checkIsXtreme(QString address,
                                                                              ActiveSource previous) {
    QPointer<PlaylistRepository> self(this);
    PanelLogin out;
    out.source = std::move(previous);
    out.source.playlistUrl = address;
    // Neither a panel nor a playlist is read from anything but the web.
    QString scheme;
    // A scheme other than http or https becomes an M3U source without any request, with isPanel
    // false.
    if (!MyHttpOverrides::isWebAddress(address, &scheme)) {
        qCWarning(lcSession).noquote()
            << "a playlist address with the scheme" << scheme << "is not opened; only http and https are";
        out.source.kind = ActiveSource::Kind::M3u;
        co_return out;
    }
    const std::optional<PanelAddress> panel = PanelAddress::split(address);
    // split() fails only for a query-style address that QUrl cannot read strictly or that lacks a
    // scheme or host, or for a /playlist/ address with fewer than two segments after it. An
    // address of neither shape yields the whole address as host with an empty account, and a login
    // is still tried.
    if (!panel) {
        // The previous panel values stay.
        out.isPanel = true;
        out.source.kind = ActiveSource::Kind::Panel;
        co_return out;
    }
    const ActiveSource account = panel->source();
    out.source.host = account.host;
    out.source.username = account.username;
    out.source.password = account.password;
    out.source.apiUrl = account.apiUrl;
    auto request = login(out.source.apiUrl);
    const std::optional<PanelLoginAnswer> answer = co_await request;
    // When the repository is gone, the source keeps the previous kind plus the account fields just
    // set, with isPanel false.
    if (!self) co_return out;
    out.isPanel = answer.has_value();
    // A failed login falls back to M3U but keeps the account fields taken from the address.
    out.source.kind = out.isPanel ? ActiveSource::Kind::Panel : ActiveSource::Kind::M3u;
    if (answer) {
        out.expireAt = answer->expiry;
        out.source.timeOffset = answer->offset;
    }
    co_return out;
}

}  // namespace orvane
