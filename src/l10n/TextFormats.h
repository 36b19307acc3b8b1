#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace orvane {

// How times, durations and ratings are written on screen.
class TextFormats {
public:
    // The clock pattern: "HH:mm" or "hh:mm a", with withDate "MMM dd . " in front.
    static QString timePattern(bool h24, bool withDate = false);
    // Only the letters the patterns above use (HH hh mm MMM dd a); anything else is copied.
    static QString formatTime(const QDateTime& time, const QString& pattern);
    // "01 : 02 : 05", or "01 : 15" under an hour.
    static QString getTimeStrFromSeconds(qint64 seconds);
    // Unix seconds as local time in the pattern; nothing when the text is not whole seconds.
    static std::optional<QString> programTime(const QString& unixSeconds, const QString& pattern);
    // The rating badge's text: one decimal, 0.0 for anything that is not a number.
    static QString ratingText(const QString& rating);
};

}  // namespace orvane
