#pragma once

#include "shared/utils/AppConstants.h"

#include <QString>

namespace orvane {

// Where the selected playlist's catalogue and streams come from: a panel account or an M3U
// playlist, and the user agent its streams are fetched with. The session makes one per selection
// and hands it on; nothing keeps a process-wide copy, so two sources can play side by side.
struct ActiveSource {
    enum class Kind { Panel, M3u };

    Kind kind = Kind::Panel;
    QString host;           // PANEL_HOST: scheme, "://", host and port; no trailing slash
    QString username;       // PANEL_USERNAME
    QString password;       // PANEL_PASSWORD
    QString apiUrl;         // PANEL_API_URL: host + "/player_api.php?username=…&password=…"
    qint64 timeOffset = 0;  // PANEL_TIME_OFFSET: the panel clock minus ours, in seconds
    QString playlistUrl;    // the M3U playlist's address (kind M3u)
    QString userAgent = AppConstants::USER_AGENT_DEFAULT;

    bool isM3u() const { return kind == Kind::M3u; }
    bool operator==(const ActiveSource&) const = default;
};

}  // namespace orvane
