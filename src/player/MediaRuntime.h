#pragma once

#include "player/DecoderVerdict.h"

#include <memory>

namespace orvane {

// Video playback in this process: its preparation, and what its engines learn as they run.
class MediaRuntime {
public:
    // Before the application object: video is drawn through OpenGL.
    static void initialiseBeforeApplication();
    // After it: the media engine parses numbers with the "C" numeric locale.
    static void initialise();

    // Shared by every engine the application makes while this runtime lives.
    std::shared_ptr<DecoderVerdict> decoderVerdict() const { return m_verdict; }

private:
    std::shared_ptr<DecoderVerdict> m_verdict = std::make_shared<DecoderVerdict>();
};

}  // namespace orvane
