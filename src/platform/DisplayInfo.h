#pragma once

#include <QCoro/QCoroTask>
#include <QSize>

namespace orvane {

// Facts about the display the window is shown on.
class DisplayInfo {
public:
    // The large layout: a window wider than 1400 and taller than 800 logical pixels.
    static bool isFullScreen(double windowWidth, double windowHeight) {
        return windowWidth > 1400 && windowHeight > 800;
    }
    // The primary display's size; empty without one.
    static QCoro::Task<QSize> getDisplaySize();
};

}  // namespace orvane
