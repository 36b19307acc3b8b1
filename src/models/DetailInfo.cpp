/*
 * Reads a panel's detail answer into a DetailInfo. take parses the JSON, requires a non-empty
 * object and an "info" object, and then fills the fields in order, turning each value into display
 * text through asText. The duration is reformatted by durationText. If that fails, take returns
 * with failed set: plot and year are already taken and the fields after the duration keep their
 * earlier values.
 */
#include "DetailInfo.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

namespace orvane {

namespace {

// Any JSON value as the text a page shows: numbers without a needless ".0", null as empty.
QString asText(const QJsonValue& v) {
    switch (v.type()) {
        case QJsonValue::String:
            return v.toString();
        case QJsonValue::Double: {
            const double d = v.toDouble();
            // A whole value prints without a fraction, so 120.0 gives "120"; 7.5 falls through and
            // gives "7.5".
            if (d == double(qint64(d))) return QString::number(qint64(d));
            return QString::number(d);
        }
        case QJsonValue::Bool:
            return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        default:
            return {};
    }
}

std::optional<int> wholeNumber(const QString& text) {
    bool ok = false;
    // Surrounding spaces are allowed; "1.5", letters or empty text fail toInt and give nothing.
    const int v = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

}  // namespace

std::optional<QString> DetailInfo::durationText(const QString& duration) {
    // A missing duration is not an error: it gives an empty text, unlike a malformed one, which
    // gives nothing.
    if (duration.isEmpty()) return QString();
    const QStringList parts = duration.split(QLatin1Char(':'));
    // Only the first two pieces are read: "01:45:00" gives 1 and 45, so "1hr 45min"; "90" has no
    // colon and fails.
    if (parts.size() < 2) return std::nullopt;
    const auto h = wholeNumber(parts[0]);
    const auto m = wholeNumber(parts[1]);
    if (!h || !m) return std::nullopt;
    return QStringLiteral("%1hr %2min").arg(*h).arg(*m);
}

DetailInfo::Read DetailInfo::take(ContentsType kind, const QByteArray& answer, const QString& codecDefault) {
    Read r;
    const QJsonDocument doc = QJsonDocument::fromJson(answer);
    if (!doc.isObject() || doc.object().isEmpty()) return r;
    r.empty = false;
    const QJsonValue infoValue = doc.object().value(QStringLiteral("info"));
    if (!infoValue.isObject()) return r;
    r.hasInfo = true;
    const QJsonObject info = infoValue.toObject();
    const bool movie = kind == ContentsType::movie;

    const QString description = asText(info.value(QStringLiteral("description")));
    // A non-empty "description" wins over "plot".
    plot = !description.isEmpty() ? description : asText(info.value(QStringLiteral("plot")));
    const QJsonValue released =
        info.value(movie ? QStringLiteral("releasedate") : QStringLiteral("releaseDate"));
    // Keeps the text before the first dash, "2019-05-01" giving "2019"; the key is "releasedate"
    // for movies and "releaseDate" for series, and a missing one empties the year.
    year = released.isUndefined() ? QString() : asText(released).section(QLatin1Char('-'), 0, 0);

    const auto length = durationText(asText(info.value(QStringLiteral("duration"))));
    if (!length) {
        r.failed = true;
        return r;
    }
    duration = *length;

    const QJsonValue country = info.value(QStringLiteral("country"));
    // Counts comma-separated countries, "US,UK" giving "2"; a missing key counts as 1, and an
    // empty or null value also gives 1 because splitting empty text yields one piece.
    languageCount =
        QString::number(country.isUndefined() ? 1 : asText(country).split(QLatin1Char(',')).size());
    rating = asText(info.value(QStringLiteral("rating")));
    trailer = asText(info.value(QStringLiteral("youtube_trailer")));
    const QString picture = asText(info.value(movie ? QStringLiteral("cover_big") : QStringLiteral("cover")));
    // Only a non-empty picture replaces the cover, so the record's own cover survives an answer
    // without one.
    if (!picture.isEmpty()) cover = picture;
    genre = asText(info.value(QStringLiteral("genre")));
    const QJsonValue video = info.value(QStringLiteral("video"));
    if (video.isObject()) {
        const QJsonValue name = video.toObject().value(QStringLiteral("codec_name"));
        // A "video" object without "codec_name" takes codecDefault; when no video object is there,
        // the codec is cleared.
        codec = name.isUndefined() ? codecDefault : asText(name);
    } else {
        codec.clear();
    }
    return r;
}

}  // namespace orvane
