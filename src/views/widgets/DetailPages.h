#pragma once

#include "shared/utils/ContentsType.h"

#include <QString>
#include <QVariantMap>

namespace orvane {

// The pages that show one movie or one series, with the arguments they take.
struct DetailPage {
    static inline const QString movieUrl =
        QStringLiteral("qrc:/qt/qml/Orvane/Details/ContentDetailScreen.qml");
    static inline const QString seriesUrl =
        QStringLiteral("qrc:/qt/qml/Orvane/Details/SeriesDetailScreen.qml");

    QString url;
    QVariantMap args;

    static DetailPage of(ContentsType kind, const QString& id) {
        if (kind == ContentsType::series) return {seriesUrl, {{QStringLiteral("seriesId"), id}}};
        return {movieUrl, {{QStringLiteral("contentId"), id}}};
    }
};

}  // namespace orvane
