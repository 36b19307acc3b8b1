#pragma once

#include "shared/utils/ContentsType.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace orvane {

class StorageRepository;

// One kind's favourites, watched marks and resume points, read once per list build so that
// marking 100k records costs a hash lookup each.
struct ViewingLists {
    QSet<QString> favorites;
    QSet<QString> watched;
    QHash<QString, double> progress;  // by the part before the first "-"; the first entry wins

    // Favourites and watched of the kind; with resumeKey, that continue-watching list too.
    static ViewingLists read(const StorageRepository& storage, ContentsType kind,
                             const QString& resumeKey = {});
    // "id-0.45" entries: the id is the part before the first "-", the progress the number after
    // the last "-" (0 when it does not parse).
    static QHash<QString, double> parseProgress(const QStringList& entries);
    static double progressOf(const QString& entry);
};

}  // namespace orvane
