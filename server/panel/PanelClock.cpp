/*
 * Converts between true instants (seconds since 1970 UTC) and the panel's wall clock, which is
 * this machine's local time moved by m_offset seconds. Each reading adds m_offset before Qt treats
 * the instant as local time, and each conversion back subtracts it, so format, midnight, dayNumber
 * and parseTimeshiftStart all agree on the same shifted day.
 */
#include "PanelClock.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

namespace orvane::panel {

int64_t PanelClock::now() {
    return QDateTime::currentSecsSinceEpoch();
}

std::string PanelClock::format(int64_t instant) const {
    return QDateTime::fromSecsSinceEpoch(instant + m_offset)
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
        .toStdString();
}

int64_t PanelClock::midnight(int64_t instant, int dayOffset) const {
    const QDate day = QDateTime::fromSecsSinceEpoch(instant + m_offset).date().addDays(dayOffset);
    // The midnight is built on the shifted date as local time and then moved back by the offset:
    // with an offset of 3600, the wall-clock midnight is one hour earlier as a true instant.
    return QDateTime(day, QTime(0, 0)).toSecsSinceEpoch() - m_offset;
}

int64_t PanelClock::dayNumber(int64_t instant) const {
    return QDateTime::fromSecsSinceEpoch(instant + m_offset).date().toJulianDay();
}

std::optional<int64_t> PanelClock::parseTimeshiftStart(const std::string& text) const {
    // Strict digits only: QDateTime alone would accept one-digit fields and trailing junk differently.
    static const QRegularExpression shape(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}:\\d{2}-\\d{2}$"));
    const QString s = QString::fromStdString(text);
    if (!shape.match(s).hasMatch()) return std::nullopt;
    const QDateTime wall = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd:HH-mm"));
    if (!wall.isValid()) return std::nullopt;
    return wall.toSecsSinceEpoch() - m_offset;
}

std::string PanelClock::zoneName() const {
    if (m_offset == 0) return QTimeZone::systemTimeZoneId().toStdString();
    // The machine's current UTC offset plus the panel's shift: local UTC+1 with an offset of 3600
    // gives 7200, named "Etc/GMT-2"; a sum that is not a whole number of hours falls through to
    // "UTC".
    const int64_t utcOffset = QDateTime::currentDateTime().offsetFromUtc() + m_offset;
    if (utcOffset % 3600 == 0)
        // The Etc zones count the other way round: Etc/GMT-2 is two hours ahead of UTC.
        return utcOffset == 0 ? "UTC"
                              : "Etc/GMT" + std::string(utcOffset > 0 ? "-" : "+") +
                                    std::to_string(std::abs(utcOffset) / 3600);
    return "UTC";
}

}  // namespace orvane::panel
