#pragma once

#include <QString>

namespace orvane {

// The site whose watch page ("/watch?v=" and the video id) opens a trailer (.env YOUTUBE_URL).
struct TrailerSite {
    static inline QString BASE = QStringLiteral("https://www.youtube.com");
};

}  // namespace orvane
