#pragma once

#include <QString>

#include <memory>
#include <string>

namespace orvane::panel {

// The demo's video files, made once with ffmpeg into a cache directory and then held in memory:
// a short live clip (MPEG-TS), a movie with two audio and two subtitle tracks (Matroska and
// MP4), and an episode (MP4).
class DemoMedia {
public:
    using Blob = std::shared_ptr<const std::string>;

    // Makes whatever is missing, then loads everything; false and a reason on failure.
    bool prepare(const QString& directory, QString* error);

    Blob live() const { return m_live; }
    Blob movieMkv() const { return m_movieMkv; }
    Blob movieMp4() const { return m_movieMp4; }
    Blob episode() const { return m_episode; }

    static QString defaultDirectory();

private:
    Blob m_live;
    Blob m_movieMkv;
    Blob m_movieMp4;
    Blob m_episode;
};

}  // namespace orvane::panel
