/*
 * Drives start-up and the user's playlist changes. load authenticates, records the device identity
 * and syncs the PIN when needed. loadData then parses the playlist list, stores it, publishes it
 * to PlayListBloc and selects the most recent playlist. When authentication gives nothing,
 * loadLocalContents uses the stored list or retries load. select opens the playlist's data store,
 * has the repository classify its URL, and hands the resulting source to UserBloc and ContentBloc.
 */
#include "SessionFlow.h"

#include "blocs/content/ContentBloc.h"
#include "blocs/playlist/PlayListBloc.h"
#include "blocs/user/UserBloc.h"
#include "repositories/playlist/PlaylistRepository.h"
#include "repositories/storage/StorageKeys.h"
#include "repositories/storage/StorageRepository.h"
#include "repositories/util/UtilRepository.h"
#include "shared/config/AppConfig.h"
#include "shared/utils/AppConstants.h"
#include "shared/utils/JsonText.h"
#include "shared/utils/LogCategories.h"

#include <QCoro/QCoroTimer>
#include <QJsonArray>
#include <QJsonDocument>

#include <chrono>

namespace orvane {

namespace {
// The stored list, when it is a JSON array; a damaged value counts as none.
std::optional<QJsonArray> storedList(const QString& stored) {
    // An empty stored value is treated as no list without being parsed. Text that does not parse
    // also yields a non-array document, so it counts as none too.
    if (stored.isEmpty()) return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(stored.toUtf8());
    if (!doc.isArray()) return std::nullopt;
    return doc.array();
}

// A missing parent_synced key counts as not synced, so the PIN is sent.
bool pinSynced(const QJsonObject& auth) {
    const QJsonValue synced = auth.value(QLatin1String("parent_synced"));
    return !synced.isUndefined() && jsonText(synced) == QLatin1String("1");
}

// Choices made outside the coroutines (GCC 12 and coroutines: docs/architecture.md).
QString currentPin(const std::shared_ptr<UtilRepository>& util) {
    // Without a util repository, the configured default PIN is sent instead.
    return util ? util->getLockCode() : AppConfig::get().DEFAULT_PIN;
}

// A non-object element gives null, and loadData rejects the whole list when that happens.
PlayListPtr playlistFrom(const QJsonValue& element) {
    return element.isObject() ? PlayListModel::fromJson(element.toObject()) : nullptr;
}

// Serialises the list in compact form; this is the text that storedList later parses back.
QString listText(const QJsonArray& urls) {
    return QString::fromUtf8(QJsonDocument(urls).toJson(QJsonDocument::Compact));
}

// Without storage this returns empty text, which storedList reads as no list.
QString storedPlaylists(const std::shared_ptr<StorageRepository>& storage) {
    return storage ? storage->getCoreData(StorageKeys::playlists) : QString();
}

// An empty stored user agent falls back to the default one.
QString userAgentOf(const QString& stored) {
    return stored.isEmpty() ? AppConstants::USER_AGENT_DEFAULT : stored;
}
}  // namespace

// The installed lambda captures this. The destructor therefore clears it, so that the bloc never
// calls into a flow that has been destroyed.
SessionFlow::SessionFlow(Parts parts, PlayListBloc* playlists, UserBloc* user, ContentBloc* content,
                         QObject* parent)
    : QObject(parent), m_parts(std::move(parts)), m_playlists(playlists), m_user(user), m_content(content) {
    // The playlist state's select event (a tile chosen on the playlist screen) selects here,
    // without navigation.
    if (m_playlists)
        m_playlists->setSelector(
            [this](QObject* context, QString id) -> QCoro::Task<> { co_await select(context, id, false); });
}

SessionFlow::~SessionFlow() {
    if (m_playlists) m_playlists->setSelector({});
}

QCoro::Task<> SessionFlow::load(QObject* context) {
    QPointer<SessionFlow> self(this);
    QPointer<QObject> ctx(context);
    // nullopt sends the flow down the offline path, which may call load again.
    const std::optional<QJsonObject> auth = co_await m_parts.playlists->authenticate();
    if (!self) co_return;
    if (!auth) {
        // ctx.data() is null if the screen went away during authentication.
        co_await loadLocalContents(ctx.data());
        co_return;
    }

    // The globals are set even when the values are empty. Only non-empty values are stored, so an
    // offline start restores the last good identity.
    AppConstants::DEVICE_KEY = jsonText(auth->value(QLatin1String("device_key")));
    AppConstants::MAC_ADDRESS = jsonText(auth->value(QLatin1String("mac_address")));
    if (m_parts.storage && !AppConstants::DEVICE_KEY.isEmpty())
        m_parts.storage->saveCoreData(StorageKeys::deviceKey, AppConstants::DEVICE_KEY);
    if (m_parts.storage && !AppConstants::MAC_ADDRESS.isEmpty())
        m_parts.storage->saveCoreData(StorageKeys::macAddress, AppConstants::MAC_ADDRESS);
    emit identityChanged();

    // The PIN is sent before the list loads. Its outcome is not checked, and loading goes on
    // either way.
    if (!pinSynced(*auth)) {
        // The task is built in a statement of its own (GCC 12 and coroutines: docs/architecture.md).
        auto sent = m_parts.playlists->updatePin(currentPin(m_parts.util));
        co_await sent;
        if (!self) co_return;
    }
    co_await loadData(ctx.data(), false, *auth);
}

QCoro::Task<> SessionFlow::loadLocalContents(QObject* context) {
    // The storage is non-null inside this branch, because storedPlaylists returns empty text when
    // there is none.
    if (storedList(storedPlaylists(m_parts.storage))) {
        AppConstants::DEVICE_KEY = m_parts.storage->getCoreData(StorageKeys::deviceKey);
        AppConstants::MAC_ADDRESS = m_parts.storage->getCoreData(StorageKeys::macAddress);
        emit identityChanged();
        co_await loadData(context, true, {});
        co_return;
    }
    // Counts retries. The first failure sets m_retry to 1 and the second to 2, each calling load
    // again. The third failure finds 2, resets the counter and reports no connection, which makes
    // three attempts in all.
    if (m_retry == 2) {
        m_retry = 0;
        reportNoConnection(context);
        co_return;
    }
    ++m_retry;
    // Recurses through load; if authentication fails again, control comes back here.
    co_await load(context);
}

void SessionFlow::reportNoConnection(QObject* context) {
    qCInfo(lcSession) << "no playlist list from the account service or the store; the no-connection view"
                         " is asked for";
    emit noConnection(context);
}

QCoro::Task<> SessionFlow::loadData(QObject* context, bool fromStore, QJsonObject auth) {
    QPointer<SessionFlow> self(this);
    QPointer<QObject> ctx(context);
    QJsonValue urls;
    if (fromStore) {
        const auto list = storedList(storedPlaylists(m_parts.storage));
        if (list) urls = *list;
    } else {
        urls = auth.value(QLatin1String("urls"));
    }
    // A missing or non-array urls value leaves everything as it was: nothing is stored or
    // published.
    if (!urls.isArray()) {
        qCWarning(lcSession) << "the playlist list is not an array; the splash stays";
        co_return;
    }

    QList<PlayListPtr> playlists;
    // One unreadable element aborts the whole list before anything is saved, so the stored list is
    // never replaced by a partial one.
    for (const QJsonValue& element : urls.toArray()) {
        PlayListPtr model = playlistFrom(element);
        if (!model) {
            qCWarning(lcSession) << "the playlist list holds an unreadable element; the splash stays";
            co_return;
        }
        playlists.append(std::move(model));
    }
    // The list is written back even when it came from the store, in compact form.
    if (m_parts.storage) m_parts.storage->saveCoreData(StorageKeys::playlists, listText(urls.toArray()));
    if (m_playlists) m_playlists->updatePlayLists(playlists);

    // select reads the list from the bloc's state, not from this local list, so the queued update
    // must be applied before that read.
    co_await QCoro::sleepFor(std::chrono::milliseconds(50));
    if (!self) co_return;
    // An empty id means the most recent playlist; navigate true ends in readyForHome.
    auto selection = select(ctx.data(), QString(), true);
    co_await selection;
}

QCoro::Task<> SessionFlow::select(QObject* context, QString playlistId, bool navigate) {
    QPointer<SessionFlow> self(this);
    QPointer<QObject> ctx(context);
    // Without the bloc or the storage, no selection is possible and nothing changes.
    if (!m_playlists || !m_parts.storage) co_return;
    const QList<PlayListPtr> list = m_playlists->state().playlistsOrEmpty();
    if (list.isEmpty()) co_return;
    StorageRepository& storage = *m_parts.storage;
    QString target = playlistId;
    // Picks the target in order: the explicit id, then the stored recent id, then the first
    // playlist's id.
    if (target.isEmpty()) target = storage.getCoreData(StorageKeys::recentPlaylistId);
    if (target.isEmpty()) target = list.first()->id;
    // If the target id is not in the list, the first playlist is used. For example, with list [a,
    // b] and a stored recent id c, a is chosen.
    PlayListPtr chosen = list.first();
    for (const PlayListPtr& p : list)
        if (p->id == target) {
            chosen = p;
            break;
        }
    // The recent id is saved before the store opens, so it changes even when the open fails.
    storage.saveCoreData(StorageKeys::recentPlaylistId, chosen->id);
    auto opening = storage.initDataStroage(chosen->id);
    const auto opened = co_await opening;
    // A store that fails to open ends the selection: no source, expiry or catalogue load follows.
    if (!self || !opened.ok) co_return;
    // alreadySelected is true so the bloc does not call the selector, which would run select
    // again.
    if (navigate && m_playlists) m_playlists->selectPlayList(ctx.data(), chosen->id, true);
    ActiveSource previous = m_source;
    // The previous source goes to the classification with the user agent read from the newly
    // opened playlist store.
    previous.userAgent = userAgentOf(storage.getStringData(StorageKeys::userAgent));
    auto classify = m_parts.playlists->checkIsXtreme(chosen->url, previous);
    const PlaylistRepository::PanelLogin panel = co_await classify;
    if (!self) co_return;
    m_source = panel.source;
    emit sourceChanged(m_source);
    // The expiry is pushed only when the panel login reported one.
    if (panel.expireAt && m_user) m_user->updateExpired(*panel.expireAt);
    if (m_content) m_content->loadContents(m_source);
    // Only a navigating selection waits kNavigateDelayMs (2000 ms) and then asks for the home
    // screen; selections made through the selector end here.
    if (!navigate) co_return;
    co_await QCoro::sleepFor(std::chrono::milliseconds(kNavigateDelayMs));
    if (self) emit readyForHome();
}

// An empty id adds a playlist; any other id replaces the playlist with that id. Returns false when
// the repository gives null, or when the id is not in the current list.
QCoro::Task<bool> SessionFlow::editPlaylist(QObject* context, QString playlistId, QString name, QString url) {
    QPointer<SessionFlow> self(this);
    QPointer<QObject> ctx(context);
    auto change = m_parts.playlists->editPlaylist(playlistId, name, url);
    const PlayListPtr model = co_await change;
    if (!self || !model || !m_playlists) co_return false;
    QList<PlayListPtr> list = m_playlists->state().playlistsOrEmpty();
    if (!playlistId.isEmpty()) {
        auto it =
            std::find_if(list.begin(), list.end(), [&](const PlayListPtr& p) { return p->id == playlistId; });
        if (it == list.end()) co_return false;
        *it = model;
        m_playlists->updatePlayLists(list);
    } else {
        list.append(model);
        m_playlists->updatePlayLists(list);
        // A size of 1 means the list was empty before. The new playlist is selected through the
        // selector, which runs select without navigation.
        if (list.size() == 1) m_playlists->selectPlayList(ctx.data(), model->id, false);
    }
    co_return true;
}

QCoro::Task<bool> SessionFlow::deletePlaylist(QObject* context, QString playlistId) {
    QPointer<SessionFlow> self(this);
    QPointer<QObject> ctx(context);
    auto removal = m_parts.playlists->deletePlaylist(playlistId);
    const bool deleted = co_await removal;
    if (!self || !deleted || !m_playlists) co_return false;
    // The deleted playlist's store lets go of its file; its data is not needed again.
    if (m_parts.storage) m_parts.storage->closeDataStorage(playlistId);

    QList<PlayListPtr> list = m_playlists->state().playlistsOrEmpty();
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const PlayListPtr& p) { return p->id == playlistId; });
    if (it == list.end()) co_return false;
    const int position = int(it - list.begin());
    // When the selected playlist is deleted, removing the last one clears the catalogue. Otherwise
    // a neighbour is selected: the previous one, or the second when the first is deleted. For
    // example, deleting index 0 of [a, b, c] selects b, and deleting index 2 also selects b.
    if (m_playlists->selectedPlaylistId() == playlistId) {
        if (list.size() == 1) {
            if (m_content) m_content->clear();
        } else {
            const int next = position == 0 ? 1 : position - 1;
            m_playlists->selectPlayList(ctx.data(), list.at(next)->id, false);
        }
    }
    // The playlist is removed only after the neighbour's id has been read at its old position.
    list.removeAt(position);
    m_playlists->updatePlayLists(list);
    co_return true;
}

// Searches the current list linearly for the selected id; it returns null before any selection.
PlayListPtr SessionFlow::getCurrentPlaylst() const {
    if (!m_playlists) return nullptr;
    const QString selected = m_playlists->selectedPlaylistId();
    for (const PlayListPtr& p : m_playlists->state().playlistsOrEmpty())
        if (p->id == selected) return p;
    return nullptr;
}

}  // namespace orvane
