#pragma once

namespace orvane {

// Process-wide preparation for video playback.
class MediaRuntime {
public:
    // Before the application object: video is drawn through OpenGL.
    static void initialiseBeforeApplication();
    // After it: the media engine parses numbers with the "C" numeric locale.
    static void initialise();
};

}  // namespace orvane
