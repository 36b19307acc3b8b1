/*
 * Writes clock times, durations and ratings as screen text. timePattern builds a pattern that
 * formatTime reads token by token. programTime parses Unix seconds and passes the local time on to
 * formatTime. getTimeStrFromSeconds and ratingText work on their own.
 */
#include "TextFormats.h"

#include <QLocale>

#include <cmath>

namespace orvane {

QString TextFormats::timePattern(bool h24, bool withDate) {
    if (withDate) return h24 ? QStringLiteral("MMM dd . HH:mm") : QStringLiteral("MMM dd . hh:mm a");
    return h24 ? QStringLiteral("HH:mm") : QStringLiteral("hh:mm a");
}

QString TextFormats::formatTime(const QDateTime& time, const QString& pattern) {
    // Month names and the AM/PM marker stay English in every language.
    const QLocale c = QLocale::c();
    const QTime t = time.time();
    const QDate d = time.date();
    QString out;
    // Matching is case-sensitive, and the three-letter "MMM" is read as one token. Example: "hh:mm
    // a" at 13:05 gives "01:05 PM", and "MMM dd . HH:mm" on 3 March at 09:07 gives "Mar 03 .
    // 09:07".
    for (qsizetype i = 0; i < pattern.size();) {
        auto starts = [&](QLatin1String token) { return QStringView(pattern).mid(i).startsWith(token); };
        if (starts(QLatin1String("HH"))) {
            out += QStringLiteral("%1").arg(t.hour(), 2, 10, QLatin1Char('0'));
            i += 2;
        } else if (starts(QLatin1String("hh"))) {
            // Midnight and noon show as 12: hour 0 gives 12, hour 12 gives 12 and hour 13 gives 1.
            const int h = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
            out += QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0'));
            i += 2;
        } else if (starts(QLatin1String("mm"))) {
            out += QStringLiteral("%1").arg(t.minute(), 2, 10, QLatin1Char('0'));
            i += 2;
        } else if (starts(QLatin1String("MMM"))) {
            out += c.monthName(d.month(), QLocale::ShortFormat);
            i += 3;
        } else if (starts(QLatin1String("dd"))) {
            out += QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char('0'));
            i += 2;
        } else if (pattern.at(i) == QLatin1Char('a')) {
            out += t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
            i += 1;
        } else {
            out += pattern.at(i);
            i += 1;
        }
    }
    return out;
}

QString TextFormats::getTimeStrFromSeconds(qint64 s) {
    auto two = [](qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    const qint64 h = s / 3600;
    QString out;
    // Hours appear only from 3600 seconds on. 3725 gives "01 : 02 : 05" and 75 gives "01 : 15".
    // Hours are not capped, so 360000 gives "100 : 00 : 00".
    if (h >= 1) out = two(h) + QStringLiteral(" : ");
    return out + two((s % 3600) / 60) + QStringLiteral(" : ") + two(s % 60);
}

std::optional<QString> TextFormats::programTime(const QString& unixSeconds, const QString& pattern) {
    bool ok = false;
    const qint64 secs = unixSeconds.trimmed().toLongLong(&ok);
    // Text with spaces around it is refused even though it would parse: " 12" passes toLongLong
    // but fails the comparison.
    if (!ok || unixSeconds.trimmed() != unixSeconds) return std::nullopt;
    return formatTime(QDateTime::fromSecsSinceEpoch(secs).toLocalTime(), pattern);
}

QString TextFormats::ratingText(const QString& rating) {
    bool ok = false;
    double v = rating.trimmed().toDouble(&ok);
    // Empty text, non-numbers, infinities and NaN all become 0, so the badge reads "0.0", and "8"
    // reads "8.0".
    if (!ok || !std::isfinite(v)) v = 0;
    return QString::number(v, 'f', 1);
}

}  // namespace orvane
