// The season list of a long series (the demo panel's --long-series, 30 seasons of 40 episodes) in
// the real window: from Enter on the series page until a frame with the season list and the first
// season's episodes is on screen; the next season chosen with Down until its episodes are drawn;
// and, once, opening the series page until its details and 1,200 episodes are in.
// Run under a display (bench/details/run.sh uses Xvfb).
// Usage: season_page_bench PANEL_BASE [ROUNDS]
#include "BenchSupport.h"
#include "UiTiming.h"
#include "app/PlayerApp.h"
#include "player/MediaRuntime.h"
#include "repositories/storage/StorageRepository.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/utils/AppConstants.h"
#include "views/details/DetailPages.h"
#include "views/details/DetailScreenModels.h"
#include "views/widgets/AppRoot.h"

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace orvane;
using bench::findItem;
using bench::nowMs;
using bench::sendKey;
using bench::Stats;
using bench::waitFor;

namespace {

// The named item is there and visible (a page closed a moment ago may still be in the tree).
QQuickItem* shown(QQuickWindow* window, const char* name) {
    QQuickItem* it = findItem(window->contentItem(), QString::fromLatin1(name));
    return it && it->isVisible() ? it : nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    nowMs();  // starts the clock
    MediaRuntime::initialiseBeforeApplication();
    QGuiApplication app(argc, argv);
    MediaRuntime::initialise();
    const auto args = bench::panelArgs(argc, argv, "season_page_bench");
    if (!args) return 2;
    const QString base = args->base;
    const int rounds = args->rounds;

    QTemporaryDir dir;
    if (!bench::prepareServices(dir)) return 1;
    const ActiveSource source = bench::demoPanel(base);

    bench::BenchWindow bw;
    if (!bw.open(QSize(1600, 900))) return 1;
    AppRoot* root = bw.root;
    QQuickWindow* window = bw.window;
    int& frames = bw.frames;

    root->contentBloc()->loadContents(source);
    if (!waitFor([&] { return root->contentBloc()->state().status == ContentProcessStatus::LOADED; },
                 120000)) {
        std::fprintf(stderr, "the catalogue did not load\n");
        return 1;
    }
    QString seriesId;
    for (const ContentPtr& s : root->contentBloc()->state().series)
        if (s->title().endsWith(QLatin1String("The Long Saga"))) seriesId = s->id();
    if (seriesId.isEmpty()) {
        std::fprintf(stderr, "no long series: start the panel with --long-series 30x40\n");
        return 1;
    }
    root->showScreen(QStringLiteral("home"));
    waitFor([] { return false; }, 500);

    // Once: the series page until its details, seasons and episodes are in.
    const double opened = nowMs();
    root->pushPage(DetailPages::kSeries, {{QStringLiteral("seriesId"), seriesId}});
    SeriesDetailScreenModel* page = nullptr;
    if (!waitFor(
            [&] {
                return (page = window->findChild<SeriesDetailScreenModel*>()) && page->view() &&
                       !page->view()->loading();
            },
            60000)) {
        std::fprintf(stderr, "the series page did not load\n");
        return 1;
    }
    const double pageLoaded = nowMs() - opened;
    const int seasons = int(page->view()->seasonTitles().size());
    const int episodes = int(root->episodsBloc()->state().episods.size());
    waitFor([] { return false; }, 300);

    Stats open, next;
    for (int i = 0; i <= rounds; ++i) {
        const double t0 = nowMs();
        sendKey(window, Qt::Key_Return);
        QQuickItem* list = nullptr;
        waitFor(
            [&] {
                list = shown(window, "seasonEpisodes");
                return list && list->property("count").toInt() > 0 && shown(window, "season0");
            },
            10000);
        int seen = frames;
        waitFor([&] { return frames > seen; }, 5000);
        if (i > 0)  // the first round also compiles the page's QML
            open.values << nowMs() - t0;

        // The next season: Down, until its episodes are drawn.
        auto* seasonPage = window->findChild<SeriesSeasonScreenModel*>();
        const int target =
            seasonPage && seasonPage->view() ? seasonPage->view()->selectedSeasonIndex() + 1 : 1;
        const double t1 = nowMs();
        sendKey(window, Qt::Key_Down);
        waitFor(
            [&] {
                return seasonPage && seasonPage->view() &&
                       seasonPage->view()->selectedSeasonIndex() == target;
            },
            5000);
        seen = frames;
        waitFor([&] { return frames > seen; }, 5000);
        next.values << nowMs() - t1;

        sendKey(window, Qt::Key_Escape);
        waitFor([&] { return !shown(window, "seriesSeasonScreen"); }, 10000);
        waitFor([&] { return page->view()->navigationAllowed(); }, 5000);
        waitFor([] { return false; }, 200);
    }

    std::printf(
        "{\"seasons\":%d,\"episodes\":%d,\"series_page_loaded_ms\":%.1f,\"season_screen_drawn_ms\":%s,"
        "\"next_season_drawn_ms\":%s}\n",
        seasons, episodes, pageLoaded, open.json().constData(), next.json().constData());
    return 0;
}
