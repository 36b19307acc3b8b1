/*
 * Keeps one visible flag for the player's bars, changed only through setVisible so visibleChanged
 * fires on real changes, and a single-shot 7 s timer that hides them.
 */
#include "OverlayVisibility.h"

namespace orvane {

OverlayVisibility::OverlayVisibility(QObject* parent) : QObject(parent) {
    m_hide.setSingleShot(true);
    m_hide.setInterval(7000);
    connect(&m_hide, &QTimer::timeout, this, [this] { setVisible(false); });
}

void OverlayVisibility::show() {
    if (m_visible) return;
    setVisible(true);
    m_hide.start();
}

void OverlayVisibility::pointerAt(QPointF at) {
    // The first report after leave always counts, since leave clears the stored place.
    if (m_pointer && *m_pointer == at) return;
    m_pointer = at;
    show();
}

void OverlayVisibility::leave() {
    m_pointer.reset();
    m_hide.stop();
    setVisible(false);
}

// Unlike show, this restarts the timer even when the bars already show.
void OverlayVisibility::showByKey() {
    setVisible(true);
    m_hide.start();
}

void OverlayVisibility::hide() {
    m_hide.stop();
    setVisible(false);
}

void OverlayVisibility::setVisible(bool on) {
    if (on == m_visible) return;
    m_visible = on;
    emit visibleChanged();
}

}  // namespace orvane
