/*
 * Implements the window interface over a QWindow that may disappear: each call first checks the
 * guarded pointer and does nothing once the window is gone.
 */
#include "WindowControl.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace orvane {

void QtWindowControl::setMinimumSize(QSize size) {
    if (m_window) m_window->setMinimumSize(size);
}

void QtWindowControl::setMaximumSize(QSize size) {
    if (m_window) m_window->setMaximumSize(size);
}

void QtWindowControl::resize(QSize size) {
    if (m_window) m_window->resize(size);
}

void QtWindowControl::moveTo(QPoint topLeft) {
    if (m_window) m_window->setPosition(topLeft);
}

void QtWindowControl::center() {
    if (!m_window) return;
    const QRect area = screenArea();
    // Example: an available area of 0,0 1920x1080 has center 959,539, so an 800x600 window is
    // placed at 559,239.
    m_window->setPosition(area.center() - QPoint(m_window->width() / 2, m_window->height() / 2));
}

void QtWindowControl::setAlwaysOnTop(bool on) {
    // Returning when the hint already matches avoids a flag change, which on some systems hides
    // and re-maps the window.
    if (!m_window || bool(m_window->flags() & Qt::WindowStaysOnTopHint) == on) return;
    const bool visible = m_window->isVisible();
    m_window->setFlag(Qt::WindowStaysOnTopHint, on);
    // Some window systems hide a window whose flags change.
    if (visible && !m_window->isVisible()) {
        m_window->show();
        m_window->requestActivate();
    }
}

void QtWindowControl::showMaximized() {
    if (m_window) m_window->showMaximized();
}

void QtWindowControl::showNormal() {
    if (m_window) m_window->showNormal();
}

bool QtWindowControl::isMaximized() const {
    return m_window && m_window->windowStates() & Qt::WindowMaximized;
}

void QtWindowControl::show() {
    if (m_window) m_window->show();
}

void QtWindowControl::setFullScreen(bool on) {
    if (m_window) on ? m_window->showFullScreen() : m_window->showNormal();
}

bool QtWindowControl::isFullScreen() const {
    return m_window && m_window->windowStates() & Qt::WindowFullScreen;
}

QRect QtWindowControl::screenArea() const {
    QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen a 1920x1080 area at the origin is assumed, so center still has
    // something to work from.
    return screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
}

}  // namespace orvane
