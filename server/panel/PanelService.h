#pragma once

#include <QString>

#include <cstdint>
#include <memory>

namespace orvane::panel {

// The demo panel: player_api.php, the M3U export, live, movie, episode and timeshift streams,
// pictures, and a TMDB stand-in, over HTTP.
class PanelService {
public:
    struct Options {
        QString host = QStringLiteral("127.0.0.1");
        int port = 8766;  // 0 picks a free one
        int size = 60;
        QString username = QStringLiteral("demo");
        QString password = QStringLiteral("demo");
        QString mediaDir;
        int64_t timeOffsetSeconds = 0;
        bool htmlLists = false;   // categories, movies and series as text/html too
        int liveCategories = 0;   // 0: about the square root of the channel count
        int movieCategories = 0;  // 0: about the square root of the movie count
        int64_t throttle = 0;     // bytes per second for each list answer; 0: full speed
        int longSeasons = 0;      // one more series with this many seasons...
        int longEpisodes = 0;     // ...of this many episodes each
    };

    explicit PanelService(Options options);
    ~PanelService();

    // Makes or loads the media and binds the socket; false and a reason when binding fails.
    // Missing media only disables the streams (with a warning on stderr).
    bool start(QString* error);
    // The address served, e.g. "http://127.0.0.1:8766/"; valid after start().
    QString address() const;
    // Serves until stop(); true when it ended through stop().
    bool run();
    // Safe from any thread; also ends the endless live answers.
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace orvane::panel
