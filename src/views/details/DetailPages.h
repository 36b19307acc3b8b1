#pragma once

#include "models/ContentModel.h"
#include "shared/utils/ContentsType.h"

#include <QString>

namespace orvane {

// Where the detail pages live and how other screens open them.
namespace DetailPages {

inline const QString kMovie = QStringLiteral("qrc:/qt/qml/Orvane/Details/ContentDetailScreen.qml");
inline const QString kSeries = QStringLiteral("qrc:/qt/qml/Orvane/Details/SeriesDetailScreen.qml");
inline const QString kSeasons = QStringLiteral("qrc:/qt/qml/Orvane/Details/SeriesSeasonScreen.qml");
inline const QString kCast = QStringLiteral("qrc:/qt/qml/Orvane/Details/CastMoviesScreen.qml");
inline const QString kPlayer = QStringLiteral("qrc:/qt/qml/Orvane/Playback/PlayerScreen.qml");
// The search screen in find mode, given {findMode: true, initialQuery}.
inline const QString kFind = QStringLiteral("qrc:/qt/qml/Orvane/Search/SearchScreen.qml");

// The catalogue's movie or series with this id; null when the catalogue has none.
ContentPtr find(ContentsType kind, const QString& id);

// A result opened from a list that was not unlocked already: adult by its category's name or its
// own title.
bool needsPin(const QString& categoryTitle, const QString& title);

// Pushes the movie or series page, after the PIN prompt when locked.
void open(ContentsType kind, const QString& id, bool locked);

}  // namespace DetailPages

}  // namespace orvane
