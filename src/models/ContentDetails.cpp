/*
 * Turns a panel's detail answer into header texts. read parses the JSON, takes the "info" object
 * and fills the fields in a fixed order. complete is set only when read reaches the end. text
 * treats missing and null keys as empty and converts any other value through jsonText.
 */
#include "ContentDetails.h"

#include "shared/utils/JsonText.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <optional>

namespace orvane {

namespace {
QString text(const QJsonObject& o, const char* key) {
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isUndefined() || v.isNull() ? QString() : jsonText(v);
}

// "01:45:00" → "1hr 45min"; nothing when it is not hours and minutes.
std::optional<QString> durationText(const QString& raw) {
    // Only the first two parts count and seconds are ignored. "01:45:00" gives h 1 and m 45, so
    // "1hr 45min". "90" has one part and gives nothing.
    const QStringList parts = raw.split(QLatin1Char(':'));
    if (parts.size() < 2) return std::nullopt;
    bool okH = false, okM = false;
    const int h = parts.at(0).trimmed().toInt(&okH);
    const int m = parts.at(1).trimmed().toInt(&okM);
    if (!okH || !okM) return std::nullopt;
    return QString::number(h) + QStringLiteral("hr ") + QString::number(m) + QStringLiteral("min");
}
}  // namespace

ContentDetails ContentDetails::read(ContentsType kind, const QByteArray& answer) {
    ContentDetails out;
    const QJsonDocument doc = QJsonDocument::fromJson(answer);
    if (!doc.isObject()) return out;
    const QJsonValue infoValue = doc.object().value(QLatin1String("info"));
    if (!infoValue.isObject()) return out;
    const QJsonObject info = infoValue.toObject();

    // Read in this order; a duration that cannot be read stops here, keeping what came before.
    out.plot = text(info, "description");
    // plot is the fallback when description is missing or empty.
    if (out.plot.isEmpty()) out.plot = text(info, "plot");
    // Series and movies spell the release key differently. Only the part before the first '-' is
    // kept, so "2019-05-01" gives "2019".
    const char* releaseKey = kind == ContentsType::series ? "releaseDate" : "releasedate";
    if (info.contains(QLatin1String(releaseKey)))
        out.year = text(info, releaseKey).section(QLatin1Char('-'), 0, 0);
    const QString duration = text(info, "duration");
    if (!duration.isEmpty()) {
        const auto shown = durationText(duration);
        // An unreadable duration returns early with complete false, so languages, rating and the
        // fields after them stay empty.
        if (!shown) return out;
        out.duration = *shown;
    }
    const QJsonValue country = info.value(QLatin1String("country"));
    // Counts the comma-separated countries, so "US, GB" gives "2". A missing or null country
    // counts as "1", and so does an empty one, since splitting it yields one part.
    out.languages = country.isUndefined() || country.isNull()
                        ? QStringLiteral("1")
                        : QString::number(jsonText(country).split(QLatin1Char(',')).size());
    out.rating = text(info, "rating");
    out.trailer = text(info, "youtube_trailer");
    out.cover = text(info, kind == ContentsType::series ? "cover" : "cover_big");
    out.genre = text(info, "genre");
    const QJsonValue video = info.value(QLatin1String("video"));
    // codec is read only when "video" is an object.
    if (!info.isEmpty() && video.isObject()) out.codec = text(video.toObject(), "codec_name");
    out.complete = true;
    return out;
}

}  // namespace orvane
