/*
 * Keeps named LogStore handles in a table keyed by lowercased name, plus two raw pointers that
 * select the core store and the current playlist's data store. Opening is split in two steps:
 * openStore returns a future that reads the log on a pool thread, and adopt, run after the await,
 * either reuses a handle already in the table or registers the new one. When it registers a store,
 * it routes that store's write errors to the writeFailed signal. Getters return defaults while the
 * relevant store is not selected, and setters then do nothing. Id lists are kept as comma-joined
 * strings.
 */
#include "StorageRepository.h"

#include "shared/utils/LogCategories.h"

#include "StorageKeys.h"
#include "shared/utils/AppConstants.h"

#include <QCoreApplication>
#include <QCoro/QCoroFuture>
#include <QPointer>
#include <QtConcurrent>

#include <simdjson.h>

namespace orvane {

StorageRepository::StorageRepository(QObject* parent) : QObject(parent) {}

StorageRepository::~StorageRepository() {
    // Closes every store still in the table, including data stores of playlists that are no longer
    // selected.
    for (auto& s : m_open) s->close();
}

QFuture<std::shared_ptr<store::LogStore::OpenResult>> StorageRepository::openStore(const QString& name) {
    const QString key = name.toLower();
    // A store already in the table is not read again. The ready future carries a
    // default-constructed OpenResult, which adopt does not look at while the same key is still in
    // the table.
    if (auto it = m_open.find(key); it != m_open.end()) {
        auto done = std::make_shared<store::LogStore::OpenResult>();
        return QtFuture::makeReadyFuture(done);
    }
    const QString dir = AppConstants::LOCAL_DATA_PATH;
    // Reading a large log is disk work: keep it off the interface thread.
    return QtConcurrent::run([dir, name] {
        // The result is wrapped in a shared_ptr so every copy of the future refers to one object;
        // adopt later moves the store out of it.
        return std::make_shared<store::LogStore::OpenResult>(store::LogStore::open(dir, name));
    });
}

StorageRepository::OpenResult StorageRepository::adopt(
    const QString& name, const std::shared_ptr<store::LogStore::OpenResult>& opened,
    store::LogStore** target) {
    const QString key = name.toLower();
    if (auto it = m_open.find(key); it != m_open.end()) {
        // Already open (possibly by a request that finished first): reuse that handle.
        *target = it->get();
        return OpenResult{true, {}};
    }
    // Target is left untouched on failure. A failed playlist switch therefore keeps the previously
    // selected store, and a failed core open leaves m_core null.
    if (!opened->store) {
        qCWarning(lcStore).noquote() << "cannot open store" << key << ":" << opened->error;
        return OpenResult{false, opened->error};
    }

    // m_open owns the store from here on. The raw pointers m_core and m_data only borrow it and
    // are valid only while this entry stays in the table.
    std::shared_ptr<store::LogStore> s(std::move(opened->store));
    QPointer<StorageRepository> self(this);
    const QString storeName = s->name();
    // The signal is not emitted directly: it is posted to the application object's thread through
    // a queued call. It is dropped when no QCoreApplication exists.
    s->setErrorHandler([self, storeName](const QString& message) {
        qCWarning(lcStore).noquote() << "write to" << storeName << "failed:" << message;
        QCoreApplication* app = QCoreApplication::instance();
        if (!app) return;
        QMetaObject::invokeMethod(
            app,
            [self, storeName, message] {
                // self is checked again on delivery, because the repository may be destroyed
                // between posting and running.
                if (self) emit self->writeFailed(storeName, message);
            },
            Qt::QueuedConnection);
    });
    m_open.insert(key, s);
    *target = s.get();
    return OpenResult{true, {}};
}

QCoro::Task<StorageRepository::OpenResult> StorageRepository::initCoreStorage() {
    const QString name = AppConstants::CORE_STORE_NAME;
    const auto opened = co_await openStore(name);
    co_return adopt(name, opened, &m_core);
}

QString StorageRepository::setBoxName(const QString& playlistId) const {
    return StorageKeys::dataStorePrefix + playlistId;
}

QCoro::Task<StorageRepository::OpenResult> StorageRepository::initDataStroage(const QString& playlistId) {
    const QString name = setBoxName(playlistId);
    const auto opened = co_await openStore(name);
    co_return adopt(name, opened, &m_data);
}

void StorageRepository::closeDataStorage(const QString& playlistId) {
    // The name is lowercased the same way adopt does, so that it matches the key in the table.
    const QString key = setBoxName(playlistId).toLower();
    auto it = m_open.find(key);
    if (it == m_open.end()) return;
    // The selection is cleared before the close so that getters and setters see no data store
    // instead of a closed one. A reader returned by dataReader keeps its own reference to the
    // closed store.
    if (m_data == it->get()) m_data = nullptr;
    (*it)->close();
    m_open.erase(it);
}

QString StorageRepository::getCoreData(const QString& key, const QString& defaultVal) const {
    if (!m_core) return defaultVal;
    // value_or only applies when the key is absent: a stored empty string comes back empty, not as
    // defaultVal.
    return m_core->get(key).value_or(defaultVal);
}

void StorageRepository::saveCoreData(const QString& key, const QString& value) {
    if (m_core) m_core->put(key, value);
}

QCoro::Task<> StorageRepository::clearCoreData() {
    if (!m_core) co_return;
    m_core->clear();
    // core is a raw pointer used on a pool thread across the await, so the core store must not be
    // closed while this flush runs.
    store::LogStore* core = m_core;
    const QString name = core->name();
    // The task is made in its own statement (GCC 12 and coroutines: docs/architecture.md).
    auto job = QtConcurrent::run([core] { return core->flush() ? QString() : core->lastError(); });
    // An empty string means the flush succeeded; anything else is the store's last error.
    const QString problem = co_await job;
    if (!problem.isEmpty())
        qCWarning(lcStore).noquote() << "store" << name << "was cleared, not on disk:" << problem;
}

QString StorageRepository::getStringData(const QString& key) const {
    if (!m_data) return {};
    return m_data->get(key).value_or(QString());
}

void StorageRepository::saveStringData(const QString& key, const QString& value) {
    if (m_data) m_data->put(key, value);
}

void StorageRepository::saveUtf8Data(const QString& key, const QByteArray& utf8) {
    if (m_data) m_data->putUtf8(key, utf8);
}

void StorageRepository::saveTextBytes(const QString& key, const QByteArray& bytes) {
    if (!m_data) return;
    // Invalid UTF-8 takes the QString route so it is stored the same way saveStringData would
    // store it.
    if (!simdjson::validate_utf8(bytes.constData(), size_t(bytes.size()))) {
        m_data->put(key, QString::fromUtf8(bytes));  // bad sequences are stored as U+FFFD
        return;
    }
    // QString::fromUtf8 drops one leading byte order mark, so the stored text never had it.
    static constexpr char kBom[] = "\xEF\xBB\xBF";
    // For example, the bytes EF BB BF followed by "abc" are stored as "abc", matching what the
    // QString route would keep.
    m_data->putUtf8(key, bytes.startsWith(kBom) ? bytes.sliced(3) : bytes);
}

std::function<QByteArray()> StorageRepository::dataReader(const QString& key) const {
    std::shared_ptr<store::LogStore> current;
    // A linear scan finds the shared_ptr that owns m_data, so the returned reader keeps that store
    // alive even if it is closed or another playlist is selected.
    for (const auto& s : m_open)
        if (s.get() == m_data) current = s;
    // With no data store selected, this reader always returns empty, even if a store is selected
    // later.
    if (!current) return [] { return QByteArray(); };
    return [current, key] { return current->getUtf8(key).value_or(QByteArray()); };
}

QString StorageRepository::dataFilePath(const QString& ending) const {
    if (!m_data) return {};
    // For example, the ending ".tmp" gives LOCAL_DATA_PATH, a slash, the store's name and then
    // ".tmp".
    return AppConstants::LOCAL_DATA_PATH + u'/' + m_data->name() + ending;
}

QStringList StorageRepository::getListData(const QString& key) const {
    // Unlike readIdList, a missing or empty value yields a list with one empty item, not an empty
    // list.
    return getStringData(key).split(u',');
}

void StorageRepository::saveListData(const QString& key, const QStringList& values) {
    // Items must not contain commas: ["a,b"] is saved as "a,b" and read back as two items.
    saveStringData(key, values.join(u','));
}

QStringList StorageRepository::readIdList(const QString& key) const {
    const QString value = getStringData(key);
    // Without this check, splitting "" would give [""], one empty id.
    if (value.isEmpty()) return {};
    return value.split(u',');
}

QStringList StorageRepository::getWatchedContents(ContentsType type) const {
    switch (type) {
        case ContentsType::movie:
            return readIdList(StorageKeys::watchedMovies);
        case ContentsType::episod:
            return readIdList(StorageKeys::watchedEpisods);
        case ContentsType::series:
            return readIdList(StorageKeys::watchedSeries);
        case ContentsType::channel:
            return readIdList(StorageKeys::watchedChannels);
        default:
            return {};
    }
}

QStringList StorageRepository::getFavoriteContents(ContentsType type) const {
    switch (type) {
        case ContentsType::movie:
            return readIdList(StorageKeys::favoriteMovies);
        case ContentsType::episod:
            return readIdList(StorageKeys::favoriteEpisods);
        case ContentsType::series:
            return readIdList(StorageKeys::favoriteSeries);
        case ContentsType::channel:
            return readIdList(StorageKeys::favoriteChannels);
        default:
            return {};
    }
}

QStringList StorageRepository::getLockedCategories(ContentsType type) const {
    switch (type) {
        case ContentsType::movie:
            return readIdList(StorageKeys::lockedMovies);
        // There is no episod case here, so that type falls to default and returns an empty list.
        case ContentsType::series:
            return readIdList(StorageKeys::lockedSeries);
        case ContentsType::channel:
            return readIdList(StorageKeys::lockedChannels);
        default:
            return {};
    }
}

bool StorageRepository::flush() {
    bool ok = true;
    for (auto& s : m_open) {
        // The loop keeps going after a failure, so every store is flushed and each one left behind
        // is logged.
        if (s->flush()) continue;
        // Each failed write was reported as it failed; this says the flush left something behind.
        qCWarning(lcStore).noquote() << "store" << s->name() << "is not all on disk:" << s->lastError();
        ok = false;
    }
    return ok;
}

}  // namespace orvane
