/*
 * Keeps per-kind history lists (favourites, watched marks and resume points) as comma-joined texts
 * in the StorageRepository that the service registry provides. Each static step maps the kind to a
 * storage key, reads and splits the text, edits the list and writes the joined text back. The
 * coroutine methods at the end only forward to these steps. A step returns false when the key is
 * empty or no storage with a data store is available, and true otherwise, even when the list did
 * not change.
 */
#include "PlayerRepository.h"

#include "repositories/storage/StorageKeys.h"
#include "repositories/storage/StorageRepository.h"
#include "shared/config/ServiceRegistry.h"

namespace orvane {

namespace {
// Kinds other than the four listed get an empty key, which makes toggleFavorite return false
// without touching storage.
QString favoriteKey(ContentsType kind) {
    switch (kind) {
        case ContentsType::movie:
            return StorageKeys::favoriteMovies;
        case ContentsType::series:
            return StorageKeys::favoriteSeries;
        case ContentsType::episod:
            return StorageKeys::favoriteEpisods;
        case ContentsType::channel:
            return StorageKeys::favoriteChannels;
        default:
            return {};
    }
}

// Same mapping for the watched lists; an empty key likewise makes markWatched return false.
QString watchedKey(ContentsType kind) {
    switch (kind) {
        case ContentsType::movie:
            return StorageKeys::watchedMovies;
        case ContentsType::series:
            return StorageKeys::watchedSeries;
        case ContentsType::episod:
            return StorageKeys::watchedEpisods;
        case ContentsType::channel:
            return StorageKeys::watchedChannels;
        default:
            return {};
    }
}

// An entry matches when its part before the first "-" is the id.
qsizetype findEntry(const QStringList& list, const QString& id) {
    for (qsizetype i = 0; i < list.size(); ++i)
        if (list[i].section(QLatin1Char('-'), 0, 0) == id) return i;
    return -1;
}

// Splitting keeps the empty entry of an empty text: that is how the stored texts look.
QStringList entries(StorageRepository& storage, const QString& key) {
    return storage.getStringData(key).split(QLatin1Char(','));
}
}  // namespace

PlayerRepository::PlayerRepository(QObject* parent) : QObject(parent) {}

bool PlayerRepository::toggleFavorite(ContentsType kind, const QString& id) {
    const QString key = favoriteKey(kind);
    auto storage = service<StorageRepository>();
    if (key.isEmpty() || !storage || !storage->hasDataStore()) return false;
    QStringList list = entries(*storage, key);
    // Favourites hold bare ids, so an exact match is looked for. The first occurrence is removed
    // when present and the id is appended when absent, so a second call undoes the first.
    const qsizetype at = list.indexOf(id);
    if (at >= 0)
        list.removeAt(at);
    else
        list.append(id);
    storage->saveStringData(key, list.join(QLatin1Char(',')));
    return true;
}

bool PlayerRepository::markWatched(ContentsType kind, const QString& id) {
    const QString key = watchedKey(kind);
    auto storage = service<StorageRepository>();
    if (key.isEmpty() || !storage || !storage->hasDataStore()) return false;
    QStringList list = entries(*storage, key);
    // Watched lists are newest first and hold each id once; an id already listed leaves the stored
    // text unwritten.
    if (!list.contains(id)) {
        list.prepend(id);
        storage->saveStringData(key, list.join(QLatin1Char(',')));
    }
    return true;
}

bool PlayerRepository::saveProgress(ContentsType kind, const QString& id, double progress) {
    // Only episodes have their own list; every other kind, series and channels included, goes to
    // the movie list.
    const QString key =
        kind == ContentsType::episod ? StorageKeys::continueWatchEpisods : StorageKeys::continueWatchMovies;
    auto storage = service<StorageRepository>();
    if (!storage || !storage->hasDataStore()) return false;
    QStringList list = entries(*storage, key);
    // One entry per id: the old resume point is dropped and the new one goes to the front. For
    // example, id 42 at 0.5 becomes "42-0.50", which findEntry later matches by its part before
    // the dash.
    const qsizetype at = findEntry(list, id);
    if (at >= 0) list.removeAt(at);
    list.prepend(id + QLatin1Char('-') + QString::number(progress, 'f', 2));
    storage->saveStringData(key, list.join(QLatin1Char(',')));
    return true;
}

bool PlayerRepository::removeProgress(const QString& id) {
    auto storage = service<StorageRepository>();
    if (!storage || !storage->hasDataStore()) return false;
    // Looks only in the movie list, and writes the list back even when the id was not found.
    QStringList list = entries(*storage, StorageKeys::continueWatchMovies);
    const qsizetype at = findEntry(list, id);
    if (at >= 0) list.removeAt(at);
    storage->saveStringData(StorageKeys::continueWatchMovies, list.join(QLatin1Char(',')));
    return true;
}

QCoro::Task<bool> PlayerRepository::liked(ContentsType kind, QString id) {
    co_return toggleFavorite(kind, id);
}
QCoro::Task<bool> PlayerRepository::watched(ContentsType kind, QString id) {
    co_return markWatched(kind, id);
}
QCoro::Task<bool> PlayerRepository::saveToContinueWatching(ContentsType kind, QString id, double progress) {
    co_return saveProgress(kind, id, progress);
}
QCoro::Task<bool> PlayerRepository::removeFromContinueWatching(QString id) {
    co_return removeProgress(id);
}

}  // namespace orvane
