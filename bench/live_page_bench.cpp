// The Live TV page on a big catalogue, in the real window: opening it until the channel list is
// drawn, the UI thread's work for one step of the highlight and for one letter in the category
// search, and channel up in full screen until the next channel's first frame.
// Run under a display (bench/live/run.sh uses Xvfb).
// Usage: live_page_bench PANEL_BASE [ROUNDS]
#include "BenchSupport.h"
#include "UiTiming.h"
#include "app/PlayerApp.h"
#include "player/MediaRuntime.h"
#include "repositories/storage/StorageKeys.h"
#include "repositories/storage/StorageRepository.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/utils/AppConstants.h"
#include "views/channels/LiveScreenModel.h"
#include "views/home/HomeModel.h"
#include "views/widgets/AppRoot.h"

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <mutex>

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
    const auto args = bench::panelArgs(argc, argv, "live_page_bench");
    if (!args) return 2;
    const QString base = args->base;
    const int rounds = args->rounds;

    QTemporaryDir dir;
    if (!bench::prepareServices(dir)) return 1;
    bench::usePanel(base);

    bench::BenchWindow bw;
    if (!bw.open()) return 1;
    AppRoot* root = bw.root;
    QQuickWindow* window = bw.window;
    int& frames = bw.frames;

    root->contentBloc()->loadContents();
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
    Stats zap;
    for (int i = 0; i < rounds; ++i) {
        waitFor([&] { return !live->engine()->buffering(); }, 20000);
        waitFor([] { return false; }, 1000);
        const QString before = live->engine()->url();
        const double t0 = nowMs();
        live->fullPlayer()->control()->skip(i % 2 == 0);
        const bool ok = waitFor(
            [&] {
                return live->engine()->url() != before && !live->engine()->buffering() &&
                       live->engine()->error().isEmpty();
            },
            20000);
        if (ok) zap.values << nowMs() - t0;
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
