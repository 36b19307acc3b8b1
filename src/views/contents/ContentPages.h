#pragma once

#include <QString>

// The full-window pages the browser opens, in one place.
namespace orvane::ContentPages {

inline const QString movieDetail = QStringLiteral("qrc:/qt/qml/Orvane/Details/ContentDetailScreen.qml");
inline const QString seriesDetail = QStringLiteral("qrc:/qt/qml/Orvane/Details/SeriesDetailScreen.qml");

}  // namespace orvane::ContentPages
