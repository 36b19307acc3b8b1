/*
 * Shows toasts one at a time. show starts one only when none is current, and each timeout of the
 * single-shot timer calls next, which moves the front of the queue to current or clears it.
 */
#include "ToastQueue.h"

namespace orvane {

ToastQueue::ToastQueue(QObject* parent) : QObject(parent) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(kShowMs);
    connect(&m_timer, &QTimer::timeout, this, &ToastQueue::next);
}

void ToastQueue::show(Toast toast) {
    m_waiting.push_back(std::move(toast));
    if (!m_current) next();
}

double ToastQueue::bottomMargin(double screenHeight) const {
    if (m_current && m_current->bottomPadding) return *m_current->bottomPadding;
    // Without a padding, the toast sits 30 below the middle: 510 on a 1080-high screen.
    return screenHeight / 2 - 30;
}

void ToastQueue::next() {
    if (m_waiting.empty()) {
        m_current.reset();
    } else {
        m_current = std::move(m_waiting.front());
        m_waiting.pop_front();
        m_timer.start();
    }
    emit currentChanged();
}

}  // namespace orvane
