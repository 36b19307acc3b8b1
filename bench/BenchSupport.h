#pragma once

// Helpers for the benchmarks that drive the real window outside QCoreApplication::exec().

#include "app/PlayerApp.h"
#include "repositories/playlist/PanelAddress.h"
#include "repositories/storage/StorageRepository.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/utils/AppConstants.h"
#include "views/widgets/AppRoot.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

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

// Start-up's services over a temporary data folder, with the data store of playlist "1" open;
// false with the reason on stderr.
inline bool prepareServices(const QTemporaryDir& dir) {
    if (!useTemporaryAppData(dir)) {
        std::fprintf(stderr, "no temporary folder\n");
        return false;
    }
    const QString error = QCoro::waitFor(PlayerApp::prepare());
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    if (!QCoro::waitFor(service<StorageRepository>()->initDataStroage(QStringLiteral("1"))).ok) {
        std::fprintf(stderr, "no data store\n");
        return false;
    }
    return true;
}

// The demo panel at base, as user demo: the source the catalogue is loaded from.
inline ActiveSource demoPanel(const QString& base) {
    return PanelAddress{base, QStringLiteral("demo"), QStringLiteral("demo")}.source();
}

// "PANEL_BASE [ROUNDS]", the arguments of the benchmarks against a panel: the base without a
// trailing slash and the rounds (10 when absent). Nothing, after printing the usage, when the
// base is missing.
struct PanelArgs {
    QString base;
    int rounds = 10;
};
inline std::optional<PanelArgs> panelArgs(int argc, char** argv, const char* program) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PANEL_BASE [ROUNDS]\n", program);
        return std::nullopt;
    }
    PanelArgs a;
    a.base = QString::fromUtf8(argv[1]);
    if (a.base.endsWith(QLatin1Char('/'))) a.base.chop(1);
    if (argc > 2) a.rounds = std::atoi(argv[2]);
    return a;
}

// The real window over the prepared services, counting the frames it shows.
class BenchWindow {
public:
    // ORVANE_BENCH_WINDOW=WxH gives another size (drawing cost grows with it on software GL).
    bool open(QSize size = QSize(1600, 900), bool show = true) {
        const QStringList asked = qEnvironmentVariable("ORVANE_BENCH_WINDOW").split(u'x');
        if (asked.size() == 2) size = QSize(asked[0].toInt(), asked[1].toInt());
        m_root = PlayerApp::mountRoot(m_engine, false);
        window = qobject_cast<QQuickWindow*>(m_engine.rootObjects().value(0));
        if (!m_root || !window) {
            std::fprintf(stderr, "the interface did not load\n");
            return false;
        }
        root = m_root.get();
        PlayerApp::windowReady(window);
        if (show) window->showNormal();
        window->resize(size);
        window->requestActivate();
        if (!waitFor([this] { return window->isExposed(); }, 10000)) {
            std::fprintf(stderr, "no window\n");
            return false;
        }
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window, [this] { ++frames; }, Qt::DirectConnection);
        return true;
    }
    // Waits until count more frames were shown (or ms passed).
    void nextFrames(int count, int ms = 3000) {
        const int seen = frames;
        waitFor([&] { return frames >= seen + count; }, ms);
    }

    AppRoot* root = nullptr;
    QQuickWindow* window = nullptr;
    int frames = 0;

private:
    QQmlApplicationEngine m_engine;
    std::unique_ptr<AppRoot> m_root;
};

}  // namespace orvane::bench
