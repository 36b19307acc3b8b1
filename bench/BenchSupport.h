#pragma once

// Helpers for the benchmarks that drive the real window outside QCoreApplication::exec().

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QThread>

#include <functional>

namespace orvane::bench {

// Runs the event loop until the condition holds or the time is up.
inline bool waitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // Outside exec(), objects given to deleteLater() go only when asked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::usleep(200);
    }
    return true;
}

// Start-up keeps its data and cache in dir and reads a .env whose account service is unreachable.
inline bool useTemporaryAppData(const QTemporaryDir& dir) {
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CACHE_HOME", dir.filePath(QStringLiteral("cache")).toUtf8());
    QFile env(dir.filePath(QStringLiteral(".env")));
    if (!env.open(QIODevice::WriteOnly) || env.write("API_URL=http://127.0.0.1:9/\n") < 0) return false;
    env.close();
    qputenv("ORVANE_ENV_FILE", env.fileName().toUtf8());
    return true;
}

inline QQuickItem* findItem(QQuickItem* from, const QString& name) {
    if (!from) return nullptr;
    if (from->objectName() == name) return from;
    for (QQuickItem* child : from->childItems())
        if (QQuickItem* hit = findItem(child, name)) return hit;
    return nullptr;
}

}  // namespace orvane::bench
