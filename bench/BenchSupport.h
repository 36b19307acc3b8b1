#pragma once

// Helpers for the benchmarks that drive the real window outside QCoreApplication::exec().

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QThread>

#include <functional>

namespace orvane::bench {

// Runs the event loop until the condition holds or the time is up.
inline bool waitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // Outside exec(), objects given to deleteLater() go only when asked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::usleep(200);
    }
    return true;
}

inline QQuickItem* findItem(QQuickItem* from, const QString& name) {
    if (!from)
        return nullptr;
    if (from->objectName() == name)
        return from;
    for (QQuickItem* child : from->childItems())
        if (QQuickItem* hit = findItem(child, name))
            return hit;
    return nullptr;
}

}  // namespace orvane::bench
