#pragma once

#include "platform/WindowControl.h"

#include <memory>

namespace orvane {

// What the player does to the application window: the small always-on-top picture in a corner
// and back, the 4:3 window size, and the view's own full screen.
class PictureWindow {
public:
    void setWindow(std::shared_ptr<WindowControl> window) { m_window = std::move(window); }
    bool hasWindow() const { return m_window != nullptr; }

    // Corner: 0 bottom right, 1 top right, 2 top left, 3 bottom left.
    void enterPicture(int corner);
    void leavePicture();
    // 0: 16:9, 1: 4:3.
    void applyAspect(int aspect);
    // Leaving a player that was in 4:3 gives the window its usual size back.
    void restoreAfterAspect(int aspect);
    void setFullScreen(bool on);

private:
    std::shared_ptr<WindowControl> m_window;
    bool m_wasMaximized = false;
};

}  // namespace orvane
