#pragma once

#include "DemoCatalogue.h"
#include "PanelClock.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvane::panel {

// Each channel's schedule, made up day by day on the panel's wall clock so that it is the same
// on every request and always surrounds the present.
class ProgrammeGuide {
public:
    struct Programme {
        int64_t id = 0;
        int64_t start = 0;  // true instants, seconds since 1970 UTC
        int64_t stop = 0;
        std::string title;
        std::string description;
    };

    explicit ProgrammeGuide(const PanelClock& clock) : m_clock(clock) {}

    // Programmes overlapping [from, to), in order.
    std::vector<Programme> programmes(const DemoCatalogue::Channel& channel, int64_t from, int64_t to) const;
    // What a panel lists for the channel: its archive days behind now, one day ahead.
    std::vector<Programme> listing(const DemoCatalogue::Channel& channel, int64_t now) const;
    static bool inArchive(const DemoCatalogue::Channel& channel, const Programme& p, int64_t now);

    // The get_simple_data_table answer, titles and descriptions in Base64.
    std::string simpleDataTable(const DemoCatalogue::Channel* channel, int64_t now) const;
    // The same listings of every channel with a guide id as one XMLTV document.
    std::string xmltv(const DemoCatalogue& catalogue, int64_t now) const;
    // gzip of a text, as guide files are served.
    static std::string gzip(const std::string& text);

private:
    const PanelClock& m_clock;
};

}  // namespace orvane::panel
