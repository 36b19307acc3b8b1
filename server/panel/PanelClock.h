#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvane::panel {

// The panel's wall clock: this machine's local time moved by a whole number of seconds, as a
// panel in another time zone would show it. Programme and timeshift times are in this clock.
class PanelClock {
public:
    explicit PanelClock(int64_t offsetSeconds = 0) : m_offset(offsetSeconds) {}

    int64_t offsetSeconds() const { return m_offset; }
    // Seconds since 1970 UTC, now.
    static int64_t now();
    // The wall-clock reading at a true instant, "yyyy-MM-dd HH:mm:ss".
    std::string format(int64_t instant) const;
    // The true instant of the wall-clock midnight that starts the day `dayOffset` days from the
    // wall-clock day of `instant`.
    int64_t midnight(int64_t instant, int dayOffset) const;
    // Days since an epoch for the wall-clock day of `instant`, to seed each day's schedule.
    int64_t dayNumber(int64_t instant) const;
    // A timeshift start "yyyy-MM-dd:HH-mm" read on the wall clock, as a true instant.
    std::optional<int64_t> parseTimeshiftStart(const std::string& text) const;
    // A name for the zone, for the login answer.
    std::string zoneName() const;

private:
    int64_t m_offset = 0;
};

}  // namespace orvane::panel
