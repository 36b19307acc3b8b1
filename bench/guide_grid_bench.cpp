// The full guide on a big category, in the real window: opening it on a channel half-way down
// until a frame with its rows is on screen, and the UI thread's work for one arrow key (down and
// across), against the demo panel's channels in "all".
// Run under a display (bench/guidegrid/run.sh uses Xvfb).
// Usage: guide_grid_bench PANEL_BASE [ROUNDS]
#include "BenchSupport.h"
#include "UiTiming.h"
#include "player/MediaRuntime.h"
#include "repositories/storage/StorageKeys.h"
#include "views/channels/LiveScreenModel.h"
#include "views/home/HomeModel.h"

#include <QGuiApplication>

#include <cstdio>

using namespace orvane;
using bench::findItem;
using bench::FrameLog;
using bench::nowMs;
using bench::sendKey;
using bench::StallWatch;
using bench::Stats;
using bench::waitFor;

int main(int argc, char** argv) {
    nowMs();  // starts the clock
    MediaRuntime::initialiseBeforeApplication();
    QGuiApplication app(argc, argv);
    MediaRuntime::initialise();
    FrameLog::install();
    const auto args = bench::panelArgs(argc, argv, "guide_grid_bench");
    if (!args) return 2;
    const QString base = args->base;
    const int rounds = args->rounds;

    QTemporaryDir dir;
    if (!bench::prepareServices(dir)) return 1;
    const ActiveSource source = bench::demoPanel(base);
    // No video under the guide: what is measured is the guide's own work.
    service<StorageRepository>()->saveCoreData(StorageKeys::channelAutoPlay, QStringLiteral("0"));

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
    root->showScreen(QStringLiteral("home"));
    HomeModel* home = nullptr;
    if (!waitFor([&] { return (home = window->findChild<HomeModel*>()) != nullptr; }, 10000)) return 1;
    home->onClick(2);
    LiveScreenModel* live = nullptr;
    if (!waitFor([&] { return (live = window->findChild<LiveScreenModel*>()) != nullptr; }, 10000)) return 1;
    waitFor([&] { return live->view()->shownChannels().size() > 1; }, 10000);
    const qsizetype channels = live->view()->shownChannels().size();
    // Half-way down "all".
    live->view()->selectChannelRow(int(channels / 2));
    waitFor([&] { return live->view()->selectedChannelIndex() == int(channels / 2); }, 10000);

    auto open = [&]() -> double {
        const double t0 = nowMs();
        live->openGuideGrid();
        QQuickItem* rows = nullptr;
        waitFor(
            [&] {
                rows = findItem(window->contentItem(), QStringLiteral("guideRows"));
                return rows && rows->property("count").toInt() > 0;
            },
            10000);
        const int seen = frames;
        waitFor([&] { return frames > seen; }, 5000);
        return nowMs() - t0;
    };
    auto close = [&] {
        sendKey(window, Qt::Key_Escape);
        waitFor([&] { return !findItem(window->contentItem(), QStringLiteral("guideGridScreen")); }, 5000);
        waitFor([] { return false; }, 300);
    };

    Stats opening;
    for (int i = 0; i <= rounds; ++i) {
        const double ms = open();
        if (i > 0) opening.values << ms;  // the first round also loads the page's QML
        close();
    }

    open();
    GuideGridModel* grid = live->guideGrid();
    if (!grid) {
        std::fprintf(stderr, "no guide\n");
        return 1;
    }
    // Let the first answers land, so the arrows cross programmes.
    waitFor([&] { return !grid->loading(); }, 20000);
    waitFor([] { return false; }, 500);
    // ORVANE_SCREENSHOT_DIR: a picture of the guide as opened, to look at.
    const QString shots = qEnvironmentVariable("ORVANE_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        window->grabWindow().save(shots + QStringLiteral("/guide-%1-channels.png").arg(channels));

    StallWatch watch;
    auto press = [&](int key, Stats& handled, Stats& stall, Stats& blocked) {
        watch.start();
        FrameLog::arm();
        const double t0 = nowMs();
        sendKey(window, key);
        handled.values << nowMs() - t0;
        const int seen = frames;
        waitFor([&] { return frames > seen + 1; }, 2000);
        stall.values << watch.stop();
        blocked.values << FrameLog::blockedMs();
    };
    Stats downHandled, downStall, downBlocked, acrossHandled, acrossStall, acrossBlocked;
    for (int i = 0; i < rounds * 5; ++i) press(Qt::Key_Down, downHandled, downStall, downBlocked);
    for (int i = 0; i < rounds * 5; ++i)
        press(i % 10 < 5 ? Qt::Key_Right : Qt::Key_Left, acrossHandled, acrossStall, acrossBlocked);
    Stats idle;
    for (int i = 0; i < rounds * 5; ++i) {
        watch.start();
        const int seen = frames;
        waitFor([&] { return frames > seen + 1; }, 2000);
        idle.values << watch.stop();
    }

    // handled_ms: the key's own work on the UI thread; longest_stall_ms: the longest stretch away
    // from the event loop until the second frame after it, drawing included; blocked_for_render_ms:
    // the part of a frame spent waiting for the render thread.
    std::printf(
        "{\"channels\":%lld,\"open_ms\":%s,\"idle_longest_stall_ms\":%s,"
        "\"down\":{\"handled_ms\":%s,\"longest_stall_ms\":%s,\"blocked_for_render_ms\":%s},"
        "\"across\":{\"handled_ms\":%s,\"longest_stall_ms\":%s,\"blocked_for_render_ms\":%s}}\n",
        (long long)channels, opening.json().constData(), idle.json().constData(),
        downHandled.json().constData(), downStall.json().constData(), downBlocked.json().constData(),
        acrossHandled.json().constData(), acrossStall.json().constData(), acrossBlocked.json().constData());
    return 0;
}
