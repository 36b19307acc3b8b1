#pragma once

#include <QJsonObject>
#include <QString>

#include <memory>

namespace orvane {

// One playlist as the account service describes it.
struct PlayListModel {
    QString id;
    QString url;
    QString name = QStringLiteral("Unknown");
    bool isProtected = false;
    bool isDemo = false;

    // Null when "url" is not a JSON string.
    static std::shared_ptr<const PlayListModel> fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};

using PlayListPtr = std::shared_ptr<const PlayListModel>;

}  // namespace orvane
