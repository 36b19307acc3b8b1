// The Live TV page on a big catalogue, in the real window: opening it until the channel list is
// drawn, the UI thread's work for one step of the highlight and for one letter in the category
// search, and channel up in full screen until the next channel's first frame.
// Run under a display (bench/live/run.sh uses Xvfb).
// Usage: live_page_bench PANEL_BASE [ROUNDS]
#include "BenchSupport.h"
#include "UiTiming.h"
#include "app/PlayerApp.h"
#include "player/MediaRuntime.h"
#include "player/MpvEngine.h"
#include "repositories/storage/StorageKeys.h"
#include "repositories/storage/StorageRepository.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/utils/AppConstants.h"
#include "views/channels/LiveScreenModel.h"
#include "views/home/HomeModel.h"
#include "views/widgets/AppRoot.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMap>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <mpv/client.h>

#include <algorithm>
#include <cstdio>
#include <mutex>

#include <unistd.h>

using namespace orvane;
using bench::findItem;
using bench::FrameLog;
using bench::nowMs;
using bench::sendKey;
using bench::StallWatch;
using bench::Stats;
using bench::waitFor;

namespace {
// CPU time (ms) of each of this process's threads by name, summed over threads of one name.
QMap<QString, double> threadCpu() {
    QMap<QString, double> out;
    const double tick = 1000.0 / double(sysconf(_SC_CLK_TCK));
    for (const QString& tid :
         QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(QStringLiteral("/proc/self/task/%1/stat").arg(tid));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QByteArray stat = f.readAll();
        const qsizetype open = stat.indexOf('('), close = stat.lastIndexOf(')');
        if (open < 0 || close < 0) continue;
        const QString name = QString::fromUtf8(stat.mid(open + 1, close - open - 1));
        const QList<QByteArray> rest = stat.mid(close + 2).split(' ');
        if (rest.size() < 13) continue;
        out[name] += (rest[11].toDouble() + rest[12].toDouble()) * tick;
    }
    return out;
}

// Waits the way the application's event loop does: asleep until an event comes. waitFor polls
// without sleeping, and here that would take a core from the decoder and the render thread while
// bare mpv's side of the comparison waits asleep.
bool waitIdle(const std::function<bool()>& done, int ms) {
    QElapsedTimer t;
    t.start();
    QTimer wake;  // for a condition no event of this thread announces
    wake.start(2);
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    nowMs();  // starts the clock
    MediaRuntime::initialiseBeforeApplication();
    QGuiApplication app(argc, argv);
    MediaRuntime::initialise();
    FrameLog::install();
    const auto args = bench::panelArgs(argc, argv, "live_page_bench");
    if (!args) return 2;
    const QString base = args->base;
    const int rounds = args->rounds;

    QTemporaryDir dir;
    if (!bench::prepareServices(dir)) return 1;
    const ActiveSource source = bench::demoPanel(base);

    bench::BenchWindow bw;
    if (!bw.open()) return 1;
    AppRoot* root = bw.root;
    QQuickWindow* window = bw.window;
    int& frames = bw.frames;

    root->contentBloc()->loadContents(source);
    if (!waitFor([&] { return root->contentBloc()->state().status == ContentProcessStatus::LOADED; },
                 300000)) {
        std::fprintf(stderr, "the catalogue did not load\n");
        return 1;
    }
    const qsizetype channels = root->contentBloc()->state().channels.size();
    const qsizetype categories = root->contentBloc()->state().channelCategories.size();
    // ORVANE_BENCH_NO_PREVIEW=1: the preview shows no video, to tell the list's share apart.
    if (qEnvironmentVariableIntValue("ORVANE_BENCH_NO_PREVIEW"))
        service<StorageRepository>()->saveCoreData(StorageKeys::channelAutoPlay, QStringLiteral("0"));
    root->showScreen(QStringLiteral("home"));
    HomeModel* home = nullptr;
    if (!waitFor([&] { return (home = window->findChild<HomeModel*>()) != nullptr; }, 10000)) return 1;

    // 1. Opening Live TV from another entry until a frame with the channel rows is on screen.
    Stats open;
    for (int i = 0; i <= rounds; ++i) {
        home->onClick(1);
        waitFor([&] { return window->findChild<LiveScreenModel*>() == nullptr; }, 10000);
        waitFor([] { return false; }, 300);
        const double t0 = nowMs();
        home->onClick(2);
        QQuickItem* list = nullptr;
        waitFor(
            [&] {
                list = findItem(window->contentItem(), QStringLiteral("channelList"));
                return list && list->property("count").toInt() > 0;
            },
            10000);
        const int seen = frames;
        waitFor([&] { return frames > seen; }, 5000);
        if (i > 0)  // the first round also loads the page's QML
            open.values << nowMs() - t0;
    }

    auto* live = window->findChild<LiveScreenModel*>();
    QQuickItem* list = findItem(window->contentItem(), QStringLiteral("channelList"));
    if (!live || !list) {
        std::fprintf(stderr, "no live page\n");
        return 1;
    }
    StallWatch watch;

    // 2. One step of the highlight down the channel list ("all": every channel). First the same
    // watch with no key at all: what drawing the window (and the preview's video) costs anyway.
    list->forceActiveFocus();
    waitFor([] { return false; }, 500);
    Stats idleStall;
    for (int i = 0; i < rounds * 5; ++i) {
        watch.start();
        const int seen = frames;
        waitFor([&] { return frames > seen + 1; }, 2000);
        idleStall.values << watch.stop();
    }
    Stats moveHandled, moveStall, moveBlocked;
    for (int i = 0; i < rounds * 5; ++i) {
        watch.start();
        FrameLog::arm();
        const double t0 = nowMs();
        sendKey(window, Qt::Key_Down);
        moveHandled.values << nowMs() - t0;
        const int seen = frames;
        waitFor([&] { return frames > seen + 1; }, 2000);
        moveStall.values << watch.stop();
        moveBlocked.values << FrameLog::blockedMs();
    }

    // 3. A letter typed in the category search, then removed again.
    QQuickItem* field = findItem(window->contentItem(), QStringLiteral("searchField"));
    if (!field) {
        std::fprintf(stderr, "no search field\n");
        return 1;
    }
    field->forceActiveFocus();
    waitFor([] { return false; }, 300);
    Stats letterHandled, letterStall, letterBlocked;
    const QString letters = QStringLiteral("kemrsn");
    for (int i = 0; i < rounds; ++i) {
        const QString letter = letters.mid(i % letters.size(), 1);
        watch.start();
        FrameLog::arm();
        const double t0 = nowMs();
        sendKey(window, Qt::Key_A + (letter[0].unicode() - 'a'), letter);
        letterHandled.values << nowMs() - t0;
        waitFor([&] { return live->view()->searchText() == letter; }, 2000);
        const int seen = frames;
        waitFor([&] { return frames > seen + 1; }, 2000);
        letterStall.values << watch.stop();
        letterBlocked.values << FrameLog::blockedMs();
        sendKey(window, Qt::Key_Backspace);
        waitFor([&] { return live->view()->searchText().isEmpty(); }, 2000);
        waitFor([] { return false; }, 100);
    }

    // 4. Channel up in full screen: from the key to the next channel's first decoded frame.
    list->forceActiveFocus();
    live->view()->selectChannelRow(0);
    waitFor([&] { return live->engine() && live->engine()->playing() && !live->engine()->buffering(); },
            20000);
    live->view()->selectChannelRow(0);
    if (!waitFor([&] { return live->fullPlayer() != nullptr; }, 5000)) {
        std::fprintf(stderr, "no full screen\n");
        return 1;
    }
    // ORVANE_BENCH_MPV_LOG=FILE: the engine's verbose log with its times, each channel up marked
    // in it ("zap N"), to see where the time between the key and the first frame goes.
    std::shared_ptr<mpv_handle> traced;
    if (const QByteArray log = qgetenv("ORVANE_BENCH_MPV_LOG"); !log.isEmpty())
        if (auto* mpv = qobject_cast<MpvEngine*>(live->engine())) {
            traced = mpv->handle();
            mpv_set_property_string(traced.get(), "msg-level", "all=v");
            mpv_set_property_string(traced.get(), "log-file", log.constData());
        }
    Stats zap;
    for (int i = 0; i < rounds; ++i) {
        waitFor([&] { return !live->engine()->buffering(); }, 20000);
        waitFor([] { return false; }, 1000);
        const QString before = live->engine()->url();
        if (traced) {
            const QByteArray mark = "zap " + QByteArray::number(i);
            const char* cmd[] = {"print-text", mark.constData(), nullptr};
            mpv_command(traced.get(), cmd);
        }
        if (traced) {
            const QMap<QString, double> idle0 = threadCpu();
            const int f0 = frames;
            waitFor([] { return false; }, 500);
            const QMap<QString, double> idle1 = threadCpu();
            QStringList parts;
            for (auto it = idle1.cbegin(); it != idle1.cend(); ++it)
                if (const double d = it.value() - idle0.value(it.key()); d > 0)
                    parts << QStringLiteral("%1 %2").arg(it.key()).arg(d);
            std::fprintf(stderr, "idle 500 ms: %d frames; thread CPU ms: %s\n", frames - f0,
                         qPrintable(parts.join(QStringLiteral(", "))));
        }
        const QMap<QString, double> cpuBefore = traced ? threadCpu() : QMap<QString, double>();
        const int framesBefore = frames;
        const double t0 = nowMs();
        live->fullPlayer()->control()->skip(i % 2 == 0);
        if (traced) {
            const char* cmd[] = {"print-text", "key handled", nullptr};
            mpv_command(traced.get(), cmd);
        }
        const bool ok = waitIdle(
            [&] {
                return live->engine()->url() != before && !live->engine()->buffering() &&
                       live->engine()->error().isEmpty();
            },
            20000);
        if (ok) zap.values << nowMs() - t0;
        if (traced) {
            const QMap<QString, double> after = threadCpu();
            QStringList parts;
            for (auto it = after.cbegin(); it != after.cend(); ++it)
                if (const double d = it.value() - cpuBefore.value(it.key()); d > 0)
                    parts << QStringLiteral("%1 %2").arg(it.key()).arg(d);
            std::fprintf(stderr, "zap %d: %.0f ms, %d frames; thread CPU ms: %s\n", i, nowMs() - t0,
                         frames - framesBefore, qPrintable(parts.join(QStringLiteral(", "))));
        }
    }

    // blocked_for_render_ms: the longest time in one frame the UI thread waited for the render
    // thread; when it is most of the longest stall, the stall is the drawing's, not the key's work.
    std::printf(
        "{\"channels\":%lld,\"categories\":%lld,\"open_live_ms\":%s,\"idle_longest_stall_ms\":%s,"
        "\"highlight_down\":{\"handled_ms\":%s,\"longest_stall_ms\":%s,\"blocked_for_render_ms\":%s},"
        "\"search_letter\":{\"handled_ms\":%s,\"longest_stall_ms\":%s,\"blocked_for_render_ms\":%s},"
        "\"channel_up_first_frame_ms\":%s}\n",
        (long long)channels, (long long)categories, open.json().constData(), idleStall.json().constData(),
        moveHandled.json().constData(), moveStall.json().constData(), moveBlocked.json().constData(),
        letterHandled.json().constData(), letterStall.json().constData(), letterBlocked.json().constData(),
        zap.json().constData());
    return 0;
}
