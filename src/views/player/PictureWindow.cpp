/*
 * Moves the application window between a small always-on-top picture window in a screen corner and
 * a centred 1300 by 800 window, bringing back the maximized state saved on entry; each method does
 * nothing without m_window.
 */
#include "PictureWindow.h"

namespace orvane {

void PictureWindow::enterPicture(int corner) {
    if (!m_window) return;
    m_wasMaximized = m_window->isMaximized();
    const QSize small(350, 220);
    const QRect area = m_window->screenArea();
    m_window->setMinimumSize({200, 150});
    if (m_wasMaximized) m_window->showNormal();
    m_window->resize(small);
    // Corner 0 and any unknown value mean bottom-right, 1 top-right, 2 top-left, 3 bottom-left;
    // the +1 is needed because QRect's right and bottom are the last pixel. On a 1920 by 1080 area
    // at the origin, bottom-right puts the window at 1570, 860.
    QPoint at(area.right() + 1 - small.width(), area.bottom() + 1 - small.height());
    if (corner == 1)
        at = {area.right() + 1 - small.width(), area.top()};
    else if (corner == 2)
        at = area.topLeft();
    else if (corner == 3)
        at = {area.left(), area.bottom() + 1 - small.height()};
    m_window->moveTo(at);
    m_window->setMaximumSize({1200, 800});
    m_window->show();
    m_window->setAlwaysOnTop(true);
}

void PictureWindow::leavePicture() {
    if (!m_window) return;
    m_window->setMinimumSize({1300, 800});
    m_window->resize({1300, 800});
    m_window->center();
    m_window->setMaximumSize(m_window->screenArea().size());
    // m_wasMaximized from the last enterPicture decides whether the window is maximized again.
    m_wasMaximized ? m_window->showMaximized() : m_window->showNormal();
    m_window->show();
    m_window->setAlwaysOnTop(false);
}

void PictureWindow::applyAspect(int aspect) {
    if (!m_window) return;
    // Aspect 1 uses 1080 by 800 and any other 1300 by 800; restoreAfterAspect undoes only aspect
    // 1.
    m_window->resize(aspect == 1 ? QSize(1080, 800) : QSize(1300, 800));
    m_window->center();
}

void PictureWindow::restoreAfterAspect(int aspect) {
    if (aspect != 1 || !m_window) return;
    m_window->resize({1300, 800});
    m_window->center();
}

void PictureWindow::setFullScreen(bool on) {
    if (m_window) m_window->setFullScreen(on);
}

}  // namespace orvane
