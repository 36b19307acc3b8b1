// The Home page in the real window over a seeded catalogue of 300,000 channels, 150,000 movies
// and 50,000 series: from asking for the home screen until a frame with the movie row is on
// screen, ROUNDS times. Prints one JSON line.
//   home_page_bench [ROUNDS]
#include "BenchSupport.h"
#include "app/PlayerApp.h"
#include "blocs/content/ContentBloc.h"
#include "player/MediaRuntime.h"
#include "repositories/storage/StorageRepository.h"
#include "shared/config/ServiceRegistry.h"
#include "views/widgets/AppRoot.h"

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace orvane;

namespace {
// The added stamp steps by 7919 per index, wrapped into 100,000,000 above 1600000000, so i=1 gives
// 1600007919 and i=2 gives 1600015838; the largest product, about 1.19e9 at i=149,999, stays
// within int.
ContentPtr title(int i, const QString& category) {
    auto c = std::make_shared<ContentModel>();
    c->setId(QString::number(i));
    c->setTitle(QStringLiteral("Title %1").arg(i));
    c->setCategoryId(category);
    c->setAdded(QString::number(1600000000 + (i * 7919) % 100000000));
    return c;
}
}  // namespace

int main(int argc, char** argv) {
    MediaRuntime::initialiseBeforeApplication();
    QGuiApplication app(argc, argv);
    MediaRuntime::initialise();
    // A non-numeric argument makes atoi return 0; the loop then runs no rounds, the median falls
    // back to QList::value's 0 and the max to -1.
    const int rounds = argc > 1 ? atoi(argv[1]) : 10;
    QTemporaryDir dir;
    if (!bench::prepareServices(dir)) return 1;
    bench::BenchWindow bw;
    if (!bw.open(QSize(1600, 900))) return 1;
    AppRoot* root = bw.root;
    QQuickWindow* window = bw.window;
    int& frames = bw.frames;

    // One category per kind with 500,000 titles in all, the count reported as "titles".
    ContentState state;
    state.status = ContentProcessStatus::LOADED;
    state.channelCategories = {CategoryModel::make("1", "News")};
    state.movieCategories = {CategoryModel::make("2", "Films")};
    state.seriesCategories = {CategoryModel::make("3", "Shows")};
    for (int i = 0; i < 300000; ++i) {
        auto c = std::make_shared<ChannelModel>();
        c->setId(QString::number(i));
        c->setTitle(QStringLiteral("Channel %1").arg(i));
        c->setCategoryId("1");
        state.channels << c;
    }
    for (int i = 0; i < 150000; ++i) state.movies << title(i, "2");
    for (int i = 0; i < 50000; ++i) state.series << title(i, "3");
    // The catalogue goes to the bloc directly, so no panel or network load is involved.
    root->contentBloc()->seed(state);

    QList<double> times;
    for (int i = 0; i < rounds; ++i) {
        // Switching away until latestMovies has left the tree makes every round build the home
        // page afresh; the 200 ms pause lets that teardown settle before the clock starts.
        root->showScreen(QStringLiteral("none"));
        bench::waitFor(
            [&] { return !bench::findItem(window->contentItem(), QStringLiteral("latestMovies")); }, 5000);
        bench::waitFor([] { return false; }, 200);
        QElapsedTimer t;
        t.start();
        root->showScreen(QStringLiteral("home"));
        QQuickItem* row = nullptr;
        bench::waitFor(
            [&] {
                row = bench::findItem(window->contentItem(), QStringLiteral("latestMovies"));
                return row && row->property("count").toInt() > 0;
            },
            10000);
        // The row existing with items is not yet on screen; waiting for one more swapped frame
        // adds the drawing to the time.
        const int seen = frames;
        bench::waitFor([&] { return frames > seen; }, 5000);
        // A round whose waits time out is still recorded, with the timeouts in its time.
        times << double(t.nsecsElapsed()) / 1e6;
    }
    // After sorting, index size/2 is the median (with 10 rounds, index 5, the upper middle) and
    // the last entry is the maximum.
    std::sort(times.begin(), times.end());
    QJsonArray all;
    for (double v : times) all.append(v);
    const QJsonObject out{{"titles", 500000},
                          {"home_drawn_median_ms", times.value(times.size() / 2)},
                          {"home_drawn_max_ms", times.isEmpty() ? -1 : times.last()},
                          {"rounds", all}};
    std::printf("%s\n", QJsonDocument(out).toJson(QJsonDocument::Compact).constData());
    return 0;
}
