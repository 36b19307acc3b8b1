#include "PlayListModel.h"

#include <QJsonValue>

namespace orvane {

namespace {
// Ids and flags arrive as strings or numbers depending on the service's mood.
QString valueText(const QJsonValue& v) {
    if (v.isString())
        return v.toString();
    if (v.isDouble()) {
        const double d = v.toDouble();
        const qint64 whole = static_cast<qint64>(d);
        return double(whole) == d ? QString::number(whole) : QString::number(d, 'g', 17);
    }
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}
}  // namespace

std::shared_ptr<const PlayListModel> PlayListModel::fromJson(const QJsonObject& json) {
    const QJsonValue url = json.value(QLatin1String("url"));
    if (!url.isString())
        return nullptr;
    auto m = std::make_shared<PlayListModel>();
    m->id = valueText(json.value(QLatin1String("id")));
    m->url = url.toString();
    const QString name = valueText(json.value(QLatin1String("name")));
    m->name = name.isEmpty() ? QStringLiteral("Unknown") : name;
    const QJsonValue prot = json.value(QLatin1String("is_protected"));
    m->isProtected = (prot.isUndefined() ? QStringLiteral("0") : valueText(prot)) == QLatin1String("1");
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
