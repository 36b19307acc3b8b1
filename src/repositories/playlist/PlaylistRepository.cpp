#include "PlaylistRepository.h"

#include "repositories/data_encode/DataEncodeRepository.h"
#include "shared/extensions/AnswerLimit.h"
#include "shared/extensions/MyHttpOverrides.h"
#include "shared/utils/AppConstants.h"
#include "shared/utils/JsonText.h"
#include "shared/utils/LogCategories.h"

#include <QCoro/QCoroNetworkReply>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

#include <openssl/evp.h>

namespace orvane {

namespace {
QString deviceIdBase64() {
    return QString::fromLatin1(AppConstants::DEVICE_ID.toUtf8().toBase64());
}

QJsonObject authRequest() {
    return {{QStringLiteral("app_device_id"), deviceIdBase64()},
            {QStringLiteral("app_type"), AppConstants::APP_TYPE},
            {QStringLiteral("version"), AppConstants::CLIENT_VERSION}};
}

QJsonObject pinRequest(const QString& pin) {
    return {{QStringLiteral("mac_address"), AppConstants::MAC_ADDRESS},
            {QStringLiteral("parent_control"), PlaylistRepository::pinDigest(pin)},
            {QStringLiteral("app_type"), AppConstants::APP_TYPE},
            {QStringLiteral("version"), AppConstants::CLIENT_VERSION}};
}

QJsonObject editRequest(const QString& id, const QString& name, const QString& url) {
    return {{QStringLiteral("app_device_id"), deviceIdBase64()},
            {QStringLiteral("playlist_id"), id},
            {QStringLiteral("playlist_name"), name},
            {QStringLiteral("playlist_url"), url},
            {QStringLiteral("playlist_type"), QStringLiteral("general")},
            {QStringLiteral("app_type"), AppConstants::APP_TYPE},
            {QStringLiteral("version"), AppConstants::CLIENT_VERSION},
            {QStringLiteral("mac_address"), AppConstants::MAC_ADDRESS}};
}

QJsonObject deleteRequest(const QString& id) {
    return {{QStringLiteral("app_device_id"), deviceIdBase64()},
            {QStringLiteral("app_type"), AppConstants::APP_TYPE},
            {QStringLiteral("version"), AppConstants::CLIENT_VERSION},
            {QStringLiteral("mac_address"), AppConstants::MAC_ADDRESS},
            {QStringLiteral("playlist_id"), id}};
}

QNetworkRequest backendRequest(const QString& path) {
    QNetworkRequest req(QUrl(AppConstants::API_BASE_URL + path));
    req.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    req.setTransferTimeout(PlaylistRepository::kTimeoutMs);
    return req;
}

QByteArray envelopeBody(const DataEncodeRepository& envelope, const QJsonObject& request) {
    const QString payload = QString::fromUtf8(QJsonDocument(request).toJson(QJsonDocument::Compact));
    return QJsonDocument(QJsonObject{{QStringLiteral("data"), envelope.customEncode(payload)}})
        .toJson(QJsonDocument::Compact);
}

// The authentication object inside an answer, when there is one.
std::optional<QJsonObject> openAuthentication(const DataEncodeRepository& envelope,
                                              const std::optional<QJsonObject>& answer) {
    if (!answer || !answer->value(QLatin1String("data")).isString()) return std::nullopt;
    const auto decoded = envelope.customDecode(answer->value(QLatin1String("data")).toString());
    if (!decoded.hasValue() || !decoded.value.isObject()) return std::nullopt;
    return decoded.value.toObject();
}

// Query values the way an address parser reads them: "+" is a space, then percent-decoding.
QString decodeQueryPart(const QString& part) {
    QString s = part;
    s.replace(QLatin1Char('+'), QLatin1Char(' '));
    return QUrl::fromPercentEncoding(s.toUtf8());
}

// The value for a parameter name (compared lower-cased): each name gives its first value,
// names whose first value is empty are ignored, and the name that occurs later wins.
QString queryValue(const QString& query, const QString& wanted) {
    QStringList seen;
    QString value;
    for (const QString& pair : query.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        const QString name = decodeQueryPart(eq < 0 ? pair : pair.left(eq));
        if (seen.contains(name)) continue;
        seen.append(name);
        const QString v = eq < 0 ? QString() : decodeQueryPart(pair.mid(eq + 1));
        if (name.toLower() == wanted && !v.isEmpty()) value = v;
    }
    return value;
}

QNetworkRequest loginRequest() {
    QNetworkRequest req{QUrl(AppConstants::PANEL_API_URL)};
    req.setTransferTimeout(PlaylistRepository::kTimeoutMs);
    return req;
}

// The panel clock's offset from ours, from a login answer; nothing when it cannot be read.
std::optional<qint64> timeOffset(const QJsonObject& serverInfo) {
    bool ok = false;
    const qint64 timestamp = jsonText(serverInfo.value(QLatin1String("timestamp_now"))).toLongLong(&ok);
    if (!ok) return std::nullopt;
    const QJsonValue now = serverInfo.value(QLatin1String("time_now"));
    if (!now.isString()) return std::nullopt;
    const QDateTime local = QDateTime::fromString(now.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!local.isValid()) return std::nullopt;
    return timestamp - local.toMSecsSinceEpoch() / 1000;
}

QString expiryText(const QJsonValue& expiry) {
    return expiry.isNull() || expiry.isUndefined() ? QStringLiteral("null") : jsonText(expiry);
}

}  // namespace

std::optional<PanelAddress> PanelAddress::split(const QString& address) {
    PanelAddress out;
    if (address.contains(QLatin1String("username=")) && address.contains(QLatin1String("password="))) {
        const QUrl url(address, QUrl::StrictMode);
        if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) return std::nullopt;
        out.host = url.scheme() + QStringLiteral("://") + url.host(QUrl::FullyEncoded);
        if (url.port() != -1) out.host += QLatin1Char(':') + QString::number(url.port());
        const QString query = url.query(QUrl::FullyEncoded);
        out.username = queryValue(query, QStringLiteral("username"));
        out.password = queryValue(query, QStringLiteral("password"));
        return out;
    }
    const qsizetype at = address.indexOf(QLatin1String("/playlist/"));
    if (at >= 0) {
        const QStringList segments = address.mid(at + 10).split(QLatin1Char('/'));
        if (segments.size() < 2) return std::nullopt;
        out.host = address.left(at);
        // Segments are written encoded; apiUrl() encodes them again, so keep them decoded here.
        out.username = QUrl::fromPercentEncoding(segments.at(0).toUtf8());
        out.password = QUrl::fromPercentEncoding(segments.at(1).toUtf8());
        return out;
    }
    out.host = address;
    return out;
}

QString PanelAddress::apiUrl() const {
    return host + QStringLiteral("/player_api.php?username=") +
           QString::fromLatin1(QUrl::toPercentEncoding(username)) + QStringLiteral("&password=") +
           QString::fromLatin1(QUrl::toPercentEncoding(password));
}

PlaylistRepository::PlaylistRepository(std::shared_ptr<DataEncodeRepository> envelope, QObject* parent)
    : QObject(parent),
      m_network(MyHttpOverrides::createClient()),
      m_envelope(envelope ? std::move(envelope) : std::make_shared<DataEncodeRepository>()) {}

PlaylistRepository::~PlaylistRepository() = default;

QCoro::Task<std::optional<QJsonObject>> PlaylistRepository::post(QString path, QJsonObject request) {
    const QNetworkRequest req = backendRequest(path);
    const QByteArray body = envelopeBody(*m_envelope, request);
    QPointer<PlaylistRepository> self(this);
    std::unique_ptr<QNetworkReply> reply(co_await m_network->post(req, body));
    if (!self || !reply) co_return std::nullopt;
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
    if (!self) co_return std::nullopt;
    std::optional<QJsonObject> auth = openAuthentication(*m_envelope, answer);
    if (answer && !auth) qCWarning(lcSession) << "authentication answer without a readable envelope";
    co_return auth;
}

QString PlaylistRepository::pinDigest(const QString& pin) {
    // Bound to the machine, so the same PIN leaves a different trace on each one.
    const QByteArray input = (AppConstants::MAC_ADDRESS + QLatin1Char(':') + pin).toUtf8();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(input.constData(), size_t(input.size()), digest, &length, EVP_sha256(), nullptr) != 1)
        return {};
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex());
}

QCoro::Task<bool> PlaylistRepository::updatePin(QString pin) {
    auto request = post(QString::fromLatin1("/parent-control/update"), pinRequest(pin));
    const auto answer = co_await request;
    // An explicit refusal is a failure, not a change.
    co_return answer.has_value() && answer->value(QLatin1String("status")) != QJsonValue(false);
}

QCoro::Task<PlayListPtr> PlaylistRepository::editPlaylist(QString playlistId, QString name, QString url) {
    auto request = post(QString::fromLatin1("/playlists"), editRequest(playlistId, name, url));
    const auto answer = co_await request;
    if (!answer) co_return PlayListPtr();
    PlayListPtr model = PlayListModel::fromJson(*answer);
    if (!model) qCWarning(lcSession) << "the account service refused or garbled a playlist change";
    co_return model;
}

QCoro::Task<bool> PlaylistRepository::deletePlaylist(QString playlistId) {
    auto request = post(QString::fromLatin1("/playlists/delete"), deleteRequest(playlistId));
    const auto answer = co_await request;
    co_return answer && answer->value(QLatin1String("status")) == QJsonValue(true);
}

QCoro::Task<std::optional<QString>> PlaylistRepository::login() {
    QPointer<PlaylistRepository> self(this);
    QNetworkReply* pending = m_network->get(loginRequest());
    const auto tooLarge = limitAnswer(pending, AppConstants::ANSWER_SIZE_LIMIT);
    ReplyPtr reply(co_await pending);
    if (!self || !reply) co_return std::nullopt;
    if (*tooLarge) {
        qCWarning(lcNetwork) << "the panel's login answer passed" << (AppConstants::ANSWER_SIZE_LIMIT >> 20)
                             << "MiB (ANSWER_SIZE_LIMIT_MB); it was stopped there";
        co_return std::nullopt;
    }
    if (reply->error() != QNetworkReply::NoError) {
        qCWarning(lcNetwork).noquote() << "panel login failed:" << reply->errorString();
        co_return std::nullopt;
    }
    const QJsonDocument answer = QJsonDocument::fromJson(reply->readAll());
    if (!answer.isObject()) {
        qCWarning(lcSession) << "panel login answer is not a JSON object";
        co_return std::nullopt;
    }
    const QJsonValue user = answer.object().value(QLatin1String("user_info"));
    const QJsonValue server = answer.object().value(QLatin1String("server_info"));
    if (user.isNull() || user.isUndefined() || server.isNull() || server.isUndefined() ||
        !server.isObject()) {
        qCWarning(lcSession) << "panel login answer lacks user_info or server_info";
        co_return std::nullopt;
    }
    const std::optional<qint64> offset = timeOffset(server.toObject());
    if (!offset) {
        qCWarning(lcSession) << "panel login answer has no readable server time";
        co_return std::nullopt;
    }
    AppConstants::PANEL_TIME_OFFSET = QString::number(*offset);
    co_return expiryText(user.toObject().value(QLatin1String("exp_date")));
}

QCoro::Task<PlaylistRepository::PanelLogin> PlaylistRepository::checkIsXtreme(QString address) {
    const std::optional<PanelAddress> panel = PanelAddress::split(address);
    if (!panel) co_return PanelLogin{true, std::nullopt};  // the previous panel values stay
    AppConstants::PANEL_HOST = panel->host;
    AppConstants::PANEL_USERNAME = panel->username;
    AppConstants::PANEL_PASSWORD = panel->password;
    AppConstants::PANEL_API_URL = panel->apiUrl();
    const std::optional<QString> expiry = co_await login();
    co_return PanelLogin{expiry.has_value(), expiry};
}

}  // namespace orvane
