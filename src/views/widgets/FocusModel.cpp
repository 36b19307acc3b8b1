/*
 * Keeps one highlight position (area, index) and turns each move into signals: focusChanged at
 * once when the position differs, scrollRequested for key moves, and focusRequested after
 * kFocusDelayMs through a single-shot timer. m_step counts moves, and each pending timer fires
 * only if no later selectItem or clear has bumped it.
 */
#include "FocusModel.h"

#include <QTimer>

namespace orvane {

FocusModel::FocusModel(QObject* parent) : QObject(parent) {}

void FocusModel::selectItem(int area, int index, bool willScroll) {
    const bool moved = area != m_area || index != m_index;
    m_area = area;
    m_index = index;
    if (moved) emit focusChanged();
    if (willScroll && index >= 0) emit scrollRequested(area, index);
    // A later move supersedes this one; the timer dies with the screen.
    const quint64 step = ++m_step;
    QTimer::singleShot(kFocusDelayMs, this, [this, step, area, index] {
        if (step == m_step && index >= 0) emit focusRequested(area, index);
    });
}

// Bumping m_step cancels any focusRequested still pending. An area of -1 keeps the current area.
// For example, at (2, -1) a call to clear(2) emits no focusChanged, yet focusReleased is always
// emitted.
void FocusModel::clear(int area) {
    ++m_step;
    const bool moved = m_index != -1 || (area != -1 && area != m_area);
    if (area != -1) m_area = area;
    m_index = -1;
    if (moved) emit focusChanged();
    emit focusReleased();
}

void FocusModel::setKeysEnabled(bool enabled) {
    if (enabled == m_keysEnabled) return;
    m_keysEnabled = enabled;
    emit keysEnabledChanged();
}

}  // namespace orvane
