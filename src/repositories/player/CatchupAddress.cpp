/*
 * Turns a channel's catch-up settings and a programme's times into an archive stream address.
 * address() chooses a URL pattern by catch-up type: the catch-up source, the stream address with a
 * query added, or a Flussonic-style rewrite of the stream's file name made by replaceLast. fill()
 * then replaces each {name} or {name:arg} placeholder with a number or a formatted UTC date, using
 * instant() and formatted(). inArchive() is the separate test for whether a programme is old
 * enough and recent enough to request.
 */
#include "CatchupAddress.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

namespace orvane::catchup {

namespace {

// "Y", "m", "d", "H", "M", "S" of a UTC time; other characters stay as they are.
QString formatted(qint64 seconds, QStringView format) {
    // Formatting is always in UTC. 'm' is the month and 'M' the minute; the year is not
    // zero-padded. Example: 0 with "Y-m-d H:M:S" gives "1970-01-01 00:00:00".
    const QDateTime t = QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
    QString out;
    for (const QChar c : format) {
        switch (c.unicode()) {
            case 'Y':
                out += QString::number(t.date().year());
                break;
            case 'm':
                out += QStringLiteral("%1").arg(t.date().month(), 2, 10, QLatin1Char('0'));
                break;
            case 'd':
                out += QStringLiteral("%1").arg(t.date().day(), 2, 10, QLatin1Char('0'));
                break;
            case 'H':
                out += QStringLiteral("%1").arg(t.time().hour(), 2, 10, QLatin1Char('0'));
                break;
            case 'M':
                out += QStringLiteral("%1").arg(t.time().minute(), 2, 10, QLatin1Char('0'));
                break;
            case 'S':
                out += QStringLiteral("%1").arg(t.time().second(), 2, 10, QLatin1Char('0'));
                break;
            default:
                out += c;
        }
    }
    return out;
}

// The instant a placeholder's name stands for.
std::optional<qint64> instant(QStringView name, qint64 start, qint64 stop, qint64 now) {
    // Several aliases share each instant: utc and start, utcend and end, lutc, now and timestamp.
    if (name == u"utc" || name == u"start") return start;
    if (name == u"utcend" || name == u"end") return stop;
    if (name == u"lutc" || name == u"now" || name == u"timestamp") return now;
    return std::nullopt;
}

// The address of a stream that plays the URL in `url` with `tail` in place of its file name.
std::optional<QString> replaceLast(const QString& url, const QString& tail) {
    // The split is at the first '?', so a '/' inside the query is never taken as the last path
    // slash.
    const qsizetype query = url.indexOf(QLatin1Char('?'));
    const QString path = query < 0 ? url : url.left(query);
    const QString rest = query < 0 ? QString() : url.mid(query);
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) return std::nullopt;
    return path.left(slash + 1) + tail + rest;
}

}  // namespace

std::optional<QString> fill(const QString& pattern, qint64 start, qint64 stop, qint64 now, QString* problem) {
    // Group 1 takes an optional '$', which is consumed and ignored, so ${start} equals {start}.
    // Group 2 is the name and group 3 the optional text after ':'. Braces that do not fit this
    // form, such as "{1}", stay in the output as literal text.
    static const QRegularExpression placeholder(
        QStringLiteral(R"((\$?)\{([A-Za-z_][A-Za-z0-9_]*)(?::([^}]*))?\})"));
    QString out;
    qsizetype from = 0;
    for (auto it = placeholder.globalMatch(pattern); it.hasNext();) {
        const auto m = it.next();
        // Copies the literal text between the previous placeholder and this one.
        out += pattern.mid(from, m.capturedStart() - from);
        from = m.capturedEnd();
        const QString name = m.captured(2);
        const QString arg = m.captured(3);
        // The ':' test catches an empty argument. "{utc:}" counts as formatted and yields an empty
        // string, while "{duration:}" fails because the empty unit does not parse.
        const bool hasArg = m.capturedLength(3) > 0 || m.captured(0).contains(QLatin1Char(':'));
        QString value;
        if (const auto t = instant(name, start, stop, now)) {
            value = hasArg ? formatted(*t, arg) : QString::number(*t);
        } else if (name == u"duration" || name == u"offset") {
            qint64 v = name == u"duration" ? stop - start : now - start;
            if (hasArg) {
                bool ok = false;
                const qint64 unit = arg.toLongLong(&ok);
                if (!ok || unit <= 0) {
                    if (problem) *problem = QStringLiteral("unknown unit in ") + m.captured(0);
                    return std::nullopt;
                }
                // The unit divides whole seconds with truncation. Example: a 5400-second programme
                // with {duration:60} gives 90.
                v /= unit;
            }
            value = QString::number(v);
        } else if (!hasArg && name.size() == 1 && QStringLiteral("YmdHMS").contains(name)) {
            value = formatted(start, name);
        } else {
            if (problem) *problem = QStringLiteral("unknown placeholder ") + m.captured(0);
            return std::nullopt;
        }
        out += value;
    }
    // Appends the text after the last placeholder, or the whole pattern when there is none.
    out += pattern.mid(from);
    return out;
}

bool inArchive(const M3uChannelInfo& info, qint64 start, qint64 stop, qint64 now) {
    // The programme must have ended by now and started no earlier than catchupDays before now.
    // Example: with 3 days and now=1000000, start must be at least 740800.
    return !info.catchupType.isEmpty() && info.catchupDays > 0 && start < stop && stop <= now &&
           start >= now - qint64(info.catchupDays) * 86400;
}

Address address(const M3uChannelInfo& info, qint64 start, qint64 stop, qint64 now) {
    Address out;
    const QString& stream = info.streamUrl;
    const QString& type = info.catchupType;
    QString pattern;
    if (type == QLatin1String("default")) {
        pattern = info.catchupSource;
        if (pattern.isEmpty()) {
            out.problem = QStringLiteral("catch-up without a source address");
            return out;
        }
    } else if (type == QLatin1String("append")) {
        // A custom source is appended as given, with no '?' or '&' chosen; only the default begins
        // with '?'.
        pattern = stream + (info.catchupSource.isEmpty() ? QStringLiteral("?utc={utc}&lutc={lutc}")
                                                         : info.catchupSource);
    } else if (type == QLatin1String("shift")) {
        // Here the separator depends on whether the stream address already has a query.
        pattern = stream + (stream.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?')) +
                  QStringLiteral("utc={utc}&lutc={lutc}");
    } else if (type == QLatin1String("flussonic")) {
        if (!info.catchupSource.isEmpty()) {
            pattern = info.catchupSource;
        } else {
            // The suffix test uses the path without its query, so "…/index.m3u8?token=x" still
            // matches.
            const qsizetype query = stream.indexOf(QLatin1Char('?'));
            const QString path = query < 0 ? stream : stream.left(query);
            std::optional<QString> rewritten;
            if (path.endsWith(QLatin1String("/index.m3u8")))
                rewritten = replaceLast(stream, QStringLiteral("index-{start}-{duration}.m3u8"));
            else if (path.endsWith(QLatin1String("/video.m3u8")))
                rewritten = replaceLast(stream, QStringLiteral("video-{start}-{duration}.m3u8"));
            else if (path.endsWith(QLatin1String("/mpegts")))
                rewritten = replaceLast(stream, QStringLiteral("timeshift_abs-{start}.ts"));
            if (!rewritten) {
                out.problem = QStringLiteral("stream address has no archive form");
                return out;
            }
            pattern = *rewritten;
        }
    } else {
        // An empty or unrecognised catch-up type gives no address.
        out.problem = QStringLiteral("no catch-up");
        return out;
    }
    // When fill fails, it writes its reason into out.problem and url stays empty.
    out.url = fill(pattern, start, stop, now, &out.problem);
    return out;
}

}  // namespace orvane::catchup
