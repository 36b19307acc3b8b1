/*
 * Builds a playlist record from one account-service JSON object and writes it back under the same
 * keys. fromJson rejects an object whose "url" is not a string and fills the other fields with
 * fallbacks.
 */
#include "PlayListModel.h"

#include "shared/utils/JsonText.h"

#include <QJsonValue>

namespace orvane {

std::shared_ptr<const PlayListModel> PlayListModel::fromJson(const QJsonObject& json) {
    const QJsonValue url = json.value(QLatin1String("url"));
    if (!url.isString()) return nullptr;
    auto m = std::make_shared<PlayListModel>();
    m->id = jsonText(json.value(QLatin1String("id")));
    m->url = url.toString();
    const QString name = jsonText(json.value(QLatin1String("name")));
    m->name = name.isEmpty() ? QStringLiteral("Unknown") : name;
    const QJsonValue prot = json.value(QLatin1String("is_protected"));
    // Only a value whose text is exactly "1" marks the playlist protected, and an absent key reads
    // as "0".
    m->isProtected = (prot.isUndefined() ? QStringLiteral("0") : jsonText(prot)) == QLatin1String("1");
    m->isDemo = m->id == QLatin1String("0");
    return m;
}

QJsonObject PlayListModel::toJson() const {
    return {{QStringLiteral("id"), id},
            {QStringLiteral("url"), url},
            {QStringLiteral("name"), name},
            {QStringLiteral("is_protected"), isProtected ? QStringLiteral("1") : QStringLiteral("0")}};
}

}  // namespace orvane
