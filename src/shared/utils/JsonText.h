#pragma once

#include <QJsonValue>
#include <QLocale>
#include <QString>

namespace orvane {

// A JSON value written as text: strings as they are, numbers in decimal (whole numbers without a
// fraction), true/false, and "" for anything else. Services send ids and flags either way.
inline QString jsonText(const QJsonValue& v) {
    if (v.isString()) return v.toString();
    if (v.isDouble()) {
        const double d = v.toDouble();
        if (d >= -9007199254740992.0 && d <= 9007199254740992.0 && double(qint64(d)) == d)
            return QString::number(qint64(d));
        return QString::number(d, 'g', QLocale::FloatingPointShortest);
    }
    if (v.isBool()) return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

}  // namespace orvane
