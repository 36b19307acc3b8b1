#pragma once

namespace orvane {

// Playback choices of this build until the user makes their own (.env HARDWARE_DECODING).
struct PlaybackDefaults {
    static inline bool HARDWARE_DECODING = true;
};

}  // namespace orvane
