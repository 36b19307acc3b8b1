#pragma once

#include "shared/utils/ContentsType.h"

#include <QString>
#include <QVariantMap>

namespace orvane {

// The pages that show one movie or one series, with the arguments they take.
struct DetailPage {
    QString url;
    QVariantMap args;

    static DetailPage of(ContentsType kind, const QString& id) {
        if (kind == ContentsType::series)
            return {QStringLiteral("qrc:/qt/qml/Orvane/Details/SeriesDetailScreen.qml"),
                    {{QStringLiteral("seriesId"), id}}};
        return {QStringLiteral("qrc:/qt/qml/Orvane/Details/ContentDetailScreen.qml"),
                {{QStringLiteral("contentId"), id}}};
    }
};

}  // namespace orvane
