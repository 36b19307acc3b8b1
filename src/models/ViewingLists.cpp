/*
 * Loads one content kind's favourite and watched ids from storage into sets. When a resume key is
 * given, it also turns that comma-separated list into a map from id to progress.
 */
#include "ViewingLists.h"

#include "repositories/storage/StorageRepository.h"

namespace orvane {

ViewingLists ViewingLists::read(const StorageRepository& storage, ContentsType kind,
                                const QString& resumeKey) {
    ViewingLists lists;
    const QStringList fav = storage.getFavoriteContents(kind);
    const QStringList seen = storage.getWatchedContents(kind);
    lists.favorites = QSet<QString>(fav.begin(), fav.end());
    lists.watched = QSet<QString>(seen.begin(), seen.end());
    if (!resumeKey.isEmpty())
        lists.progress = parseProgress(storage.getStringData(resumeKey).split(QLatin1Char(',')));
    return lists;
}

double ViewingLists::progressOf(const QString& entry) {
    bool ok = false;
    // Progress is the number after the last '-': "12-0.45" gives 0.45, and "12-abc" gives 0.
    const double p = entry.mid(entry.lastIndexOf(QLatin1Char('-')) + 1).toDouble(&ok);
    return ok ? p : 0.0;
}

QHash<QString, double> ViewingLists::parseProgress(const QStringList& entries) {
    QHash<QString, double> out;
    for (const QString& e : entries) {
        const qsizetype dash = e.indexOf(QLatin1Char('-'));
        // An entry without '-' is dropped, such as the single empty entry that splitting an empty
        // stored string yields.
        if (dash < 0) continue;
        const QString id = e.left(dash);
        if (!out.contains(id)) out.insert(id, progressOf(e));
    }
    return out;
}

}  // namespace orvane
