#include "PlaylistRepository.h"

#include "blocs/content/ContentBloc.h"
#include "blocs/playlist/PlayListBloc.h"
#include "blocs/user/UserBloc.h"
#include "repositories/data_encode/DataEncodeRepository.h"
#include "repositories/storage/StorageKeys.h"
#include "repositories/storage/StorageRepository.h"
#include "repositories/util/UtilRepository.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/extensions/MyHttpOverrides.h"
#include "shared/utils/AppConstants.h"
#include "shared/utils/JsonText.h"
#include "shared/utils/LogCategories.h"

#include <QCoro/QCoroNetworkReply>
#include <QCoro/QCoroTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QDateTime>
#include <QUrl>

#include <chrono>

namespace orvane {

namespace {
QString text(const QJsonObject& o, const char* key) { return jsonText(o.value(QLatin1String(key))); }

// The stored list, when it is a JSON array; a damaged value counts as none.
std::optional<QJsonArray> storedList(const QString& stored) {
    if (stored.isEmpty())
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(stored.toUtf8());
    if (!doc.isArray())
        return std::nullopt;
    return doc.array();
}
QString deviceIdBase64() { return QString::fromLatin1(AppConstants::DEVICE_ID.toUtf8().toBase64()); }

QJsonObject authRequest() {
    return {{QStringLiteral("app_device_id"), deviceIdBase64()},
            {QStringLiteral("app_type"), AppConstants::APP_TYPE},
            {QStringLiteral("version"), AppConstants::CLIENT_VERSION}};
}

QJsonObject pinRequest(const QString& pin) {
    return {{QStringLiteral("mac_address"), AppConstants::MAC_ADDRESS},
            {QStringLiteral("parent_control"), pin},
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

QByteArray envelopeBody(const QJsonObject& request) {
    auto encoder = service<DataEncodeRepository>();
    const DataEncodeRepository fallback;
    const DataEncodeRepository& envelope = encoder ? *encoder : fallback;
    const QString payload = QString::fromUtf8(QJsonDocument(request).toJson(QJsonDocument::Compact));
    return QJsonDocument(QJsonObject{{QStringLiteral("data"), envelope.customEncode(payload)}})
        .toJson(QJsonDocument::Compact);
}

// The authentication object inside an answer, when there is one.
std::optional<QJsonObject> openAuthentication(const std::optional<QJsonObject>& answer) {
    if (!answer || !answer->value(QLatin1String("data")).isString())
        return std::nullopt;
    auto encoder = service<DataEncodeRepository>();
    const auto decoded = (encoder ? *encoder : DataEncodeRepository())
                             .customDecode(answer->value(QLatin1String("data")).toString());
    if (!decoded.hasValue() || !decoded.value.isObject())
        return std::nullopt;
    return decoded.value.toObject();
}

bool pinSynced(const QJsonObject& auth) {
    const QJsonValue synced = auth.value(QLatin1String("parent_synced"));
    return !synced.isUndefined() && jsonText(synced) == QLatin1String("1");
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
        if (seen.contains(name))
            continue;
        seen.append(name);
        const QString v = eq < 0 ? QString() : decodeQueryPart(pair.mid(eq + 1));
        if (name.toLower() == wanted && !v.isEmpty())
            value = v;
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
    if (!ok)
        return std::nullopt;
    const QJsonValue now = serverInfo.value(QLatin1String("time_now"));
    if (!now.isString())
        return std::nullopt;
    const QDateTime local = QDateTime::fromString(now.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!local.isValid())
        return std::nullopt;
    return timestamp - local.toMSecsSinceEpoch() / 1000;
}

// Choices made outside the coroutines (GCC 12 and coroutines: docs/architecture.md).
QString currentPin() {
    auto util = service<UtilRepository>();
    return util ? util->getLockCode() : AppConstants::DEFAULT_PIN;
}

QString storedPlaylists() {
    auto storage = service<StorageRepository>();
    return storage ? storage->getCoreData(StorageKeys::playlists) : QString();
}

PlayListPtr playlistFrom(const QJsonValue& element) {
    return element.isObject() ? PlayListModel::fromJson(element.toObject()) : nullptr;
}

QString expiryText(const QJsonValue& expiry) {
    return expiry.isNull() || expiry.isUndefined() ? QStringLiteral("null") : jsonText(expiry);
}

QString m3uAddress(bool panel, const PlayListPtr& chosen) { return panel ? QString() : chosen->url; }

QString listText(const QJsonArray& urls) {
    return QString::fromUtf8(QJsonDocument(urls).toJson(QJsonDocument::Compact));
}
}  // namespace

std::optional<PanelAddress> PanelAddress::split(const QString& address) {
    PanelAddress out;
    if (address.contains(QLatin1String("username=")) && address.contains(QLatin1String("password="))) {
        const QUrl url(address, QUrl::StrictMode);
        if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
            return std::nullopt;
        out.host = url.scheme() + QStringLiteral("://") + url.host(QUrl::FullyEncoded);
        if (url.port() != -1)
            out.host += QLatin1Char(':') + QString::number(url.port());
        const QString query = url.query(QUrl::FullyEncoded);
        out.username = queryValue(query, QStringLiteral("username"));
        out.password = queryValue(query, QStringLiteral("password"));
        return out;
    }
    const qsizetype at = address.indexOf(QLatin1String("/playlist/"));
    if (at >= 0) {
        const QStringList segments = address.mid(at + 10).split(QLatin1Char('/'));
        if (segments.size() < 2)
            return std::nullopt;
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
    return host + QStringLiteral("/player_api.php?username=") + QString::fromLatin1(QUrl::toPercentEncoding(username)) +
           QStringLiteral("&password=") + QString::fromLatin1(QUrl::toPercentEncoding(password));
}

PlaylistRepository::PlaylistRepository(QObject* parent)
    : QObject(parent), m_network(MyHttpOverrides::createClient()) {}

PlaylistRepository::~PlaylistRepository() = default;

void PlaylistRepository::attach(PlayListBloc* playlists, UserBloc* user, ContentBloc* content) {
    m_playlists = playlists;
    m_user = user;
    m_content = content;
}


QCoro::Task<std::optional<QJsonObject>> PlaylistRepository::post(QString path, QJsonObject request) {
    const QNetworkRequest req = backendRequest(path);
    const QByteArray body = envelopeBody(request);
    QPointer<PlaylistRepository> self(this);
    std::unique_ptr<QNetworkReply> reply(co_await m_network->post(req, body));
    if (!self || !reply)
        co_return std::nullopt;
    if (reply->error() != QNetworkReply::NoError) {
        qCWarning(lcNetwork).noquote() << "account service" << path << "failed:" << reply->errorString();
        co_return std::nullopt;
    }
    const QJsonDocument answer = QJsonDocument::fromJson(reply->readAll());
    if (!answer.isObject()) {
        qCWarning(lcSession).noquote() << "account service" << path << "answered something that is not a JSON object";
        co_return std::nullopt;
    }
    co_return answer.object();
}

QCoro::Task<> PlaylistRepository::load(QObject* context) {
    QPointer<PlaylistRepository> self(this);
    const auto answer = co_await post(QString::fromLatin1("authenticate"), authRequest());
    if (!self)
        co_return;
    const std::optional<QJsonObject> auth = openAuthentication(answer);
    if (answer && !auth)
        qCWarning(lcSession) << "authentication answer without a readable envelope";
    if (!auth) {
        co_await loadLocalContents(context);
        co_return;
    }

    auto storage = service<StorageRepository>();
    AppConstants::DEVICE_KEY = text(*auth, "device_key");
    AppConstants::MAC_ADDRESS = text(*auth, "mac_address");
    if (storage && !AppConstants::DEVICE_KEY.isEmpty())
        storage->saveCoreData(StorageKeys::deviceKey, AppConstants::DEVICE_KEY);
    if (storage && !AppConstants::MAC_ADDRESS.isEmpty())
        storage->saveCoreData(StorageKeys::macAddress, AppConstants::MAC_ADDRESS);
    emit identityChanged();

    if (!pinSynced(*auth)) {
        auto util = service<UtilRepository>();
        co_await updatePin(currentPin());
        if (!self)
            co_return;
    }
    co_await loadData(context, false, *auth);
}

QCoro::Task<> PlaylistRepository::loadLocalContents(QObject* context) {
    auto storage = service<StorageRepository>();
    const QString stored = storedPlaylists();
    if (storedList(stored)) {
        AppConstants::DEVICE_KEY = storage->getCoreData(StorageKeys::deviceKey);
        AppConstants::MAC_ADDRESS = storage->getCoreData(StorageKeys::macAddress);
        emit identityChanged();
        co_await loadData(context, true, {});
        co_return;
    }
    if (m_retry == 2) {
        m_retry = 0;
        QPointer<QObject> ctx(context);
        showNoConnectAlert(context, [this, ctx] { load(ctx.data()); });
        co_return;
    }
    ++m_retry;
    co_await load(context);
}

void PlaylistRepository::showNoConnectAlert(QObject*, std::function<void()> retry) {
    if (auto util = service<UtilRepository>())
        util->showNoConnect(std::move(retry));
    emit noConnection();
}

QCoro::Task<> PlaylistRepository::loadData(QObject* context, bool fromStore, QJsonObject auth) {
    QJsonValue urls;
    auto storage = service<StorageRepository>();
    if (fromStore) {
        const auto list = storedList(storedPlaylists());
        if (list)
            urls = *list;
    } else {
        urls = auth.value(QLatin1String("urls"));
    }
    if (!urls.isArray())
        co_return;  // the splash stays

    QList<PlayListPtr> playlists;
    for (const QJsonValue& element : urls.toArray()) {
        PlayListPtr model = playlistFrom(element);
        if (!model)
            co_return;
        playlists.append(std::move(model));
    }
    if (storage)
        storage->saveCoreData(StorageKeys::playlists, listText(urls.toArray()));
    if (m_playlists)
        m_playlists->updatePlayLists(playlists);

    QPointer<PlaylistRepository> self(this);
    co_await QCoro::sleepFor(std::chrono::milliseconds(50));
    if (!self)
        co_return;
    co_await runSelection(context, QString());
}

QCoro::Task<> PlaylistRepository::runSelection(QObject* context, QString playlistId) {
    if (m_selector)
        co_await m_selector(context, playlistId);
}

QCoro::Task<bool> PlaylistRepository::updatePin(QString pin) {
    const auto answer = co_await post(QString::fromLatin1("/parent-control/update"), pinRequest(pin));
    co_return answer.has_value();
}

QCoro::Task<bool> PlaylistRepository::editPlaylist(QObject* context, QString playlistId, QString name, QString url) {
    QPointer<PlaylistRepository> self(this);
    const auto answer = co_await post(QString::fromLatin1("/playlists"), editRequest(playlistId, name, url));
    if (!self || !answer || !m_playlists)
        co_return false;
    PlayListPtr model = PlayListModel::fromJson(*answer);
    if (!model)
        co_return false;
    QList<PlayListPtr> list = m_playlists->state().playlistsOrEmpty();
    if (!playlistId.isEmpty()) {
        auto it = std::find_if(list.begin(), list.end(), [&](const PlayListPtr& p) { return p->id == playlistId; });
        if (it == list.end())
            co_return false;
        *it = model;
        m_playlists->updatePlayLists(list);
    } else {
        list.append(model);
        m_playlists->updatePlayLists(list);
        if (list.size() == 1)
            m_playlists->selectPlayList(context, model->id, false);
    }
    co_return true;
}

QCoro::Task<bool> PlaylistRepository::deletePlaylist(QObject* context, QString playlistId) {
    QPointer<PlaylistRepository> self(this);
    const auto answer = co_await post(QString::fromLatin1("/playlists/delete"), deleteRequest(playlistId));
    if (!self || !answer || answer->value(QLatin1String("status")) != QJsonValue(true) || !m_playlists)
        co_return false;
    // The deleted playlist's store lets go of its file; its data is not needed again.
    if (auto storage = service<StorageRepository>())
        storage->closeDataStorage(playlistId);

    QList<PlayListPtr> list = m_playlists->state().playlistsOrEmpty();
    const auto it = std::find_if(list.begin(), list.end(), [&](const PlayListPtr& p) { return p->id == playlistId; });
    if (it == list.end())
        co_return false;
    const int position = int(it - list.begin());
    if (m_playlists->selectedPlaylistId() == playlistId) {
        if (list.size() == 1) {
            if (m_clearCatalogue)
                m_clearCatalogue();
        } else {
            const int next = position == 0 ? 1 : position - 1;
            m_playlists->selectPlayList(context, list.at(next)->id, false);
        }
    }
    list.removeAt(position);
    m_playlists->updatePlayLists(list);
    co_return true;
}

}  // namespace orvane

namespace orvane {

PlayListPtr PlaylistRepository::getCurrentPlaylst(QObject*) const {
    if (!m_playlists)
        return nullptr;
    const QString selected = m_playlists->selectedPlaylistId();
    for (const PlayListPtr& p : m_playlists->state().playlistsOrEmpty())
        if (p->id == selected)
            return p;
    return nullptr;
}

QCoro::Task<bool> PlaylistRepository::login(QObject*) {
    QPointer<PlaylistRepository> self(this);
    std::unique_ptr<QNetworkReply> reply(co_await m_network->get(loginRequest()));
    if (!self || !reply)
        co_return false;
    if (reply->error() != QNetworkReply::NoError) {
        qCWarning(lcNetwork).noquote() << "panel login failed:" << reply->errorString();
        co_return false;
    }
    const QJsonDocument answer = QJsonDocument::fromJson(reply->readAll());
    if (!answer.isObject()) {
        qCWarning(lcSession) << "panel login answer is not a JSON object";
        co_return false;
    }
    const QJsonValue user = answer.object().value(QLatin1String("user_info"));
    const QJsonValue server = answer.object().value(QLatin1String("server_info"));
    if (user.isNull() || user.isUndefined() || server.isNull() || server.isUndefined() || !server.isObject()) {
        qCWarning(lcSession) << "panel login answer lacks user_info or server_info";
        co_return false;
    }
    const std::optional<qint64> offset = timeOffset(server.toObject());
    if (!offset) {
        qCWarning(lcSession) << "panel login answer has no readable server time";
        co_return false;
    }
    AppConstants::PANEL_TIME_OFFSET = QString::number(*offset);
    const QJsonValue expiry = user.toObject().value(QLatin1String("exp_date"));
    const QString expireAt = expiryText(expiry);
    if (m_user)
        m_user->updateExpired(expireAt);
    co_return true;
}

QCoro::Task<bool> PlaylistRepository::checkIsXtreme(QObject* context, QString address) {
    const std::optional<PanelAddress> panel = PanelAddress::split(address);
    if (!panel)
        co_return true;  // the previous panel values stay
    AppConstants::PANEL_HOST = panel->host;
    AppConstants::PANEL_USERNAME = panel->username;
    AppConstants::PANEL_PASSWORD = panel->password;
    AppConstants::PANEL_API_URL = panel->apiUrl();
    const bool loggedIn = co_await login(context);
    co_return loggedIn;
}

QCoro::Task<> PlaylistRepository::select(QObject* context, QString playlistId, bool navigate) {
    QPointer<PlaylistRepository> self(this);
    QPointer<QObject> ctx(context);
    if (!m_playlists)
        co_return;
    const QList<PlayListPtr> list = m_playlists->state().playlistsOrEmpty();
    if (list.isEmpty())
        co_return;
    auto storage = service<StorageRepository>();
    if (!storage)
        co_return;
    QString target = playlistId;
    if (target.isEmpty())
        target = storage->getCoreData(StorageKeys::recentPlaylistId);
    if (target.isEmpty())
        target = list.first()->id;
    PlayListPtr chosen = list.first();
    for (const PlayListPtr& p : list)
        if (p->id == target) {
            chosen = p;
            break;
        }
    storage->saveCoreData(StorageKeys::recentPlaylistId, chosen->id);
    const auto opened = co_await storage->initDataStroage(chosen->id);
    if (!self || !opened.ok)
        co_return;
    if (navigate && m_playlists)
        m_playlists->selectPlayList(ctx.data(), chosen->id, true);
    const QString agent = storage->getStringData(StorageKeys::userAgent);
    AppConstants::USER_AGENT = agent.isEmpty() ? AppConstants::USER_AGENT_DEFAULT : agent;
    const bool panel = co_await checkIsXtreme(ctx.data(), chosen->url);
    if (!self)
        co_return;
    AppConstants::IS_M3U = !panel;
    if (m_content)
        m_content->loadContents(m3uAddress(panel, chosen));
    if (!navigate)
        co_return;
    co_await QCoro::sleepFor(std::chrono::milliseconds(kNavigateDelayMs));
    if (self && m_navigate)
        m_navigate();
}

}  // namespace orvane
