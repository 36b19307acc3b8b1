// The movies browser on a big catalogue, in the real window: opening Movies until the poster grid
// is drawn, the UI thread's work for one step of the highlight across the grid, for one letter in
// the category search and for another sort of "all", and the process's memory after the
// highlight has walked over 2,000 cards (their posters fetched and drawn).
// Run under a display (bench/contents/run.sh uses Xvfb).
// Usage: contents_page_bench PANEL_BASE [ROUNDS]
#include "BenchSupport.h"
#include "UiTiming.h"
#include "app/PlayerApp.h"
#include "player/MediaRuntime.h"
#include "repositories/storage/StorageRepository.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/utils/AppConstants.h"
#include "views/contents/ContentsScreenModel.h"
#include "views/home/HomeModel.h"
#include "views/widgets/AppRoot.h"

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace orvane;
using bench::findItem;
using bench::nowMs;
using bench::sendKey;
using bench::StallWatch;
using bench::Stats;
using bench::waitFor;

namespace {

// Resident memory of this process in MB, from /proc.
double residentMb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    nowMs();  // starts the clock
    MediaRuntime::initialiseBeforeApplication();
    QGuiApplication app(argc, argv);
    MediaRuntime::initialise();
    const auto args = bench::panelArgs(argc, argv, "contents_page_bench");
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

    root->contentBloc()->loadContents(source);
    if (!waitFor([&] { return root->contentBloc()->state().status == ContentProcessStatus::LOADED; },
                 600000)) {
        std::fprintf(stderr, "the catalogue did not load\n");
        return 1;
    }
    const qsizetype movies = root->contentBloc()->state().movies.size();
    const qsizetype categories = root->contentBloc()->state().movieCategories.size();
    root->showScreen(QStringLiteral("home"));
    HomeModel* home = nullptr;
    if (!waitFor([&] { return (home = window->findChild<HomeModel*>()) != nullptr; }, 10000)) return 1;

    // 1. Opening Movies from another entry until a frame with the posters' cards is on screen.
    Stats open;
    for (int i = 0; i <= rounds; ++i) {
        home->onClick(1);
        waitFor([&] { return window->findChild<ContentsScreenModel*>() == nullptr; }, 10000);
        waitFor([] { return false; }, 300);
        const double t0 = nowMs();
        home->onClick(3);
        waitFor(
            [&] {
                QQuickItem* grid = findItem(window->contentItem(), QStringLiteral("contentGrid"));
                return grid && grid->property("count").toInt() > 0 && grid->isVisible();
            },
            10000);
        bw.nextFrames(1);
        if (i > 0)  // the first round also loads the page's QML
            open.values << nowMs() - t0;
    }
    auto* screen = window->findChild<ContentsScreenModel*>();
    ContentsViewModel* view = screen ? screen->view() : nullptr;
    if (!view) {
        std::fprintf(stderr, "no movies page\n");
        return 1;
    }
    StallWatch watch;

    // What drawing the window costs with no key at all, to tell the keys' own work apart.
    Stats idleStall;
    for (int i = 0; i < rounds * 3; ++i) {
        watch.start();
        waitFor([] { return false; }, 100);
        idleStall.values << watch.stop();
    }

    // 2. One step of the highlight across the grid of "all" (every movie), Right then Left.
    view->selectItem(0, true);
    waitFor([] { return false; }, 500);
    Stats moveHandled, moveStall;
    for (int i = 0; i < rounds * 5; ++i) {
        watch.start();
        const double t0 = nowMs();
        sendKey(window, i % 2 == 0 ? Qt::Key_Right : Qt::Key_Left);
        moveHandled.values << nowMs() - t0;
        bw.nextFrames(2);
        moveStall.values << watch.stop();
    }

    // 3. A letter in the category search, then removed again.
    view->setFocus(ContentsViewModel::SearchArea, 0);
    waitFor([] { return false; }, 300);
    Stats letterHandled, letterStall;
    const QString letters = QStringLiteral("aeiorst");
    for (int i = 0; i < rounds; ++i) {
        const QString letter = letters.mid(i % letters.size(), 1);
        watch.start();
        const double t0 = nowMs();
        sendKey(window, Qt::Key_A + (letter[0].unicode() - 'a'), letter);
        letterHandled.values << nowMs() - t0;
        waitFor([&] { return view->searchText() == letter; }, 2000);
        bw.nextFrames(2);
        letterStall.values << watch.stop();
        sendKey(window, Qt::Key_Backspace);
        waitFor([&] { return view->searchText().isEmpty(); }, 2000);
        waitFor([] { return false; }, 100);
    }

    // 4. Another sort of "all": from the choice to the next frame.
    view->selectCategory(1);
    waitFor([] { return false; }, 300);
    Stats sortHandled, sortDone, sortStall;
    for (int i = 0; i < rounds; ++i) {
        watch.start();
        const double t0 = nowMs();
        view->setSort((i + 1) % 5);
        sortHandled.values << nowMs() - t0;
        bw.nextFrames(1);
        sortDone.values << nowMs() - t0;
        sortStall.values << watch.stop();
    }
    view->setSort(0);
    // The same sorts on a browser model that no view shows: the rules' own share.
    Stats sortModel;
    {
        ContentsViewModel bare(ContentsType::movie, root->contentBloc(), nullptr);
        for (int i = 0; i < rounds; ++i) {
            const double t0 = nowMs();
            bare.setSort((i + 1) % 5);
            sortModel.values << nowMs() - t0;
        }
    }

    // 5. Memory: the highlight walks down over 2,000 cards, a row per key, each row's posters
    // given time to come.
    view->selectItem(0, true);
    waitFor([] { return false; }, 1500);
    const double before = residentMb();
    const int columns = view->columns();
    for (int passed = 0; passed < 2000; passed += columns) {
        sendKey(window, Qt::Key_Down);
        bw.nextFrames(1);
        waitFor([] { return false; }, 15);
    }
    waitFor([] { return false; }, 1500);
    const double after = residentMb();

    std::printf(
        "{\"movies\":%lld,\"categories\":%lld,\"open_movies_ms\":%s,"
        "\"idle_longest_stall_ms\":%s,\"highlight_step\":{\"handled_ms\":%s,\"longest_stall_ms\":%s},"
        "\"search_letter\":{\"handled_ms\":%s,\"longest_stall_ms\":%s},"
        "\"sort_all\":{\"handled_ms\":%s,\"to_next_frame_ms\":%s,\"longest_stall_ms\":%s,\"model_only_ms\":%"
        "s},"
        "\"memory\":{\"before_mb\":%.1f,\"after_2000_cards_mb\":%.1f,\"growth_mb\":%.1f,\"card_reached\":%d}}"
        "\n",
        (long long)movies, (long long)categories, open.json().constData(), idleStall.json().constData(),
        moveHandled.json().constData(), moveStall.json().constData(), letterHandled.json().constData(),
        letterStall.json().constData(), sortHandled.json().constData(), sortDone.json().constData(),
        sortStall.json().constData(), sortModel.json().constData(), before, after, after - before,
        view->selectedItemIndex());
    return 0;
}
