#pragma once

#include "DemoCatalogue.h"
#include "PanelClock.h"
#include "TextStream.h"

#include <memory>
#include <string>

namespace orvane::panel {

// The texts the panel answers: player_api.php actions and the M3U export, for one catalogue.
class PanelAnswers {
public:
    // Where the answers point: the panel's own address as the client reached it, and the account.
    struct Links {
        std::string base;  // "http://host:port", no trailing slash
        std::string username;
        std::string password;
        std::string image(std::string_view kind, int64_t id) const;
    };

    struct Account {
        std::string username;
        std::string password;
        int64_t createdAt = 0;
        int64_t expiresAt = 0;
    };

    PanelAnswers(const DemoCatalogue& catalogue, const PanelClock& clock)
        : m_catalogue(catalogue), m_clock(clock) {}

    std::string login(const Account& account, const std::string& host, int port) const;
    static std::string loginRefused();

    std::string categories(DemoCatalogue::Section section) const;
    std::unique_ptr<TextStream> liveStreams(const Links& links) const;
    std::unique_ptr<TextStream> vodStreams(const Links& links) const;
    std::unique_ptr<TextStream> seriesList(const Links& links) const;
    // Unknown ids answer the empty shapes panels use for them.
    std::string vodInfo(const Links& links, int64_t streamId) const;
    std::string seriesInfo(const Links& links, int64_t seriesId) const;
    // The M3U export: its header names the XMLTV guide, archive channels carry catch-up
    // attributes, and one more channel plays only for the user agent its option line names.
    std::unique_ptr<TextStream> m3u(const Links& links) const;
    static constexpr const char* kBoxUserAgent = "OrvaneBox/2.0 (demo)";

private:
    const DemoCatalogue& m_catalogue;
    const PanelClock& m_clock;

    void appendChannel(std::string& out, const Links& links, int index) const;
    void appendMovie(std::string& out, const Links& links, int index) const;
    void appendSeries(std::string& out, const Links& links, int index) const;
};

}  // namespace orvane::panel
