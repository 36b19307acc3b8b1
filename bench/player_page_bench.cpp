// Opens and closes the movie player page many times on the demo movie and reports how resident
// memory moved. Run under a display (bench/player/run.sh uses Xvfb).
// Usage: player_page_bench PANEL_BASE MOVIE_ID [ROUNDS]
#include "BenchSupport.h"
#include "PlayerScreenModel.h"
#include "app/PlayerApp.h"
#include "player/MediaRuntime.h"
#include "player/MpvEngine.h"
#include "repositories/player/PlayerRepository.h"
#include "shared/utils/AppConstants.h"
#include "views/widgets/AppRoot.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QThread>

#include <malloc.h>
#include <unistd.h>
#include <cstdio>
#include <ctime>

using namespace orvane;
using bench::waitFor;

namespace {

// Resident set size in MiB, read from the second field of statm (resident pages) times the page
// size: 51,200 pages of 4,096 bytes give 200.0. An unreadable file gives 0.
double residentMb() {
    // Freed memory that malloc still holds is not growth.
    malloc_trim(0);
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// CPU time of the calling thread.
double threadCpuMs() {
    timespec ts{};
    // A thread CPU clock counts only the calling thread's time, here the UI thread's, not the
    // decoder's or renderer's.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    MediaRuntime::initialiseBeforeApplication();
    QGuiApplication app(argc, argv);
    MediaRuntime::initialise();
    // QGuiApplication has already taken its own options out of argc and argv, so only this
    // program's arguments are counted here.
    if (argc < 3) {
        std::fprintf(stderr, "usage: player_page_bench PANEL_BASE MOVIE_ID [ROUNDS]\n");
        return 2;
    }
    QString base = QString::fromUtf8(argv[1]);
    // A base given with or without a final slash becomes the same string.
    if (base.endsWith(QLatin1Char('/'))) base.chop(1);
    const QString movieId = QString::fromUtf8(argv[2]);
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 50;
    // ORVANE_BENCH_HEADLESS=1: engines without video output, to tell the view's share apart.
    if (qEnvironmentVariableIntValue("ORVANE_BENCH_HEADLESS"))
        PlayerScreenModel::engineFactory() = [](QObject* parent) -> MediaEngine* {
            return new MpvEngine(MpvEngine::Profile::Default, MpvEngine::Output::Headless,
                                 PlayerScreenModel::engineDecoding(), parent);
        };

    QTemporaryDir dir;
    if (!bench::useTemporaryAppData(dir)) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    const ActiveSource source = bench::demoPanel(base);

    // PlayerApp::prepare runs to completion here, before the window opens; a non-empty result is
    // an error message.
    const QString error = QCoro::waitFor(PlayerApp::prepare());
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    bench::BenchWindow bw;
    if (!bw.open(QSize(1300, 800), false)) return 1;
    AppRoot* root = bw.root;
    QQuickWindow* window = bw.window;

    // The catalogue holds only this movie, seeded as LOADED rather than fetched from the panel.
    auto movie = std::make_shared<ContentModel>();
    movie->setId(movieId);
    movie->setCategoryId(QStringLiteral("1"));
    movie->setExtension(QStringLiteral("mp4"));
    ContentState s;
    s.source = source;
    s.status = ContentProcessStatus::LOADED;
    s.movies = {movie};
    root->contentBloc()->seed(s);

    // One round: open, wait until it plays, leave, wait until the page is gone.
    const auto round = [&]() -> bool {
        root->pushPage(QStringLiteral("qrc:/qt/qml/Orvane/Playback/PlayerScreen.qml"),
                       {{QStringLiteral("kind"), QStringLiteral("movie")}, {QStringLiteral("id"), movieId}});
        PlayerScreenModel* page = nullptr;
        if (!waitFor([&] { return (page = window->findChild<PlayerScreenModel*>()) != nullptr; }, 10000)) {
            std::fprintf(stderr, "the page did not open\n");
            return false;
        }
        if (!waitFor(
                [&] {
                    // A position past half a second means playback is advancing, not only that the
                    // playing flag is set.
                    return page->engine() && page->engine()->playing() && page->engine()->position() > 0.5;
                },
                20000)) {
            std::fprintf(stderr, "the movie did not play\n");
            return false;
        }
        root->popPage();
        // The page counts as gone only once its model object is no longer found under the window.
        if (!waitFor([&] { return window->findChild<PlayerScreenModel*>() == nullptr; }, 10000)) {
            std::fprintf(stderr, "the page did not close\n");
            return false;
        }
        return true;
    };

    // ORVANE_BENCH_OVERLAY_SECONDS=N: the movie plays (looping) N s with the bars hidden, then N s
    // with them shown; prints the UI thread's CPU time per second of each.
    if (const int secs = qEnvironmentVariableIntValue("ORVANE_BENCH_OVERLAY_SECONDS"); secs > 0) {
        // Overlay mode opens one page, measures, and exits without running the memory rounds.
        root->pushPage(QStringLiteral("qrc:/qt/qml/Orvane/Playback/PlayerScreen.qml"),
                       {{QStringLiteral("kind"), QStringLiteral("movie")}, {QStringLiteral("id"), movieId}});
        PlayerScreenModel* page = nullptr;
        if (!waitFor(
                [&] {
                    return (page = window->findChild<PlayerScreenModel*>()) && page->engine() &&
                           page->engine()->playing() && page->engine()->position() > 0.5;
                },
                20000)) {
            std::fprintf(stderr, "the movie did not play\n");
            return 1;
        }
        PlayerControlModel* control = page->control();
        // Repeat keeps the movie playing through both measurements, which together last twice
        // secs.
        control->toggleRepeat();
        control->leave();
        const auto measure = [&] {
            const double cpu = threadCpuMs();
            QElapsedTimer wall;
            wall.start();
            waitFor([] { return false; }, secs * 1000);
            // UI thread CPU ms per wall second: 300 ms of CPU over 10 s gives 30.0.
            return (threadCpuMs() - cpu) / (double(wall.elapsed()) / 1000.0);
        };
        const double hidden = measure();
        // A hide delay of a day keeps the bars up for the whole second measurement after the
        // hover.
        control->setHideDelay(24 * 3600 * 1000);
        control->hover();
        const double shown = measure();
        std::printf(
            "{\"seconds\":%d,\"ui_cpu_ms_per_s_overlay_hidden\":%.1f,\"ui_cpu_ms_per_s_overlay_shown\":%.1f}"
            "\n",
            secs, hidden, shown);
        return 0;
    }

    // ORVANE_BENCH_ENGINE_ONLY=1: the same rounds on bare engines, without the page.
    std::function<bool()> step = round;
    if (qEnvironmentVariableIntValue("ORVANE_BENCH_ENGINE_ONLY"))
        step = [&]() -> bool {
            // Each engine-only step makes an engine without a parent, opens the movie's address
            // with the stream headers, and deletes it itself.
            auto* e = PlayerScreenModel::engineFactory()(nullptr);
            e->open(PlayerRepository::movieAddress(source, *movie), PlayerRepository::streamHeaders());
            const bool ok = waitFor([&] { return e->playing() && e->position() > 0.5; }, 20000);
            delete e;
            return ok;
        };
    // The warm-up round is not counted, so first use does not show as growth.
    if (!step())  // warm-up: first-use caches and the QML types
        return 1;
    // The pause before each reading lets deferred work finish before memory is read.
    waitFor([] { return false; }, 500);
    const double before = residentMb();
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < rounds; ++i)
        if (!step()) {
            std::fprintf(stderr, "round %d did not play\n", i + 1);
            return 1;
        }
    waitFor([] { return false; }, 500);
    const double after = residentMb();
    const auto threads =
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    // The thread count goes to stderr, so stdout carries only the JSON line.
    std::fprintf(stderr, "threads at the end: %lld\n", (long long)threads);
    std::printf(
        "{\"rounds\":%d,\"rss_before_mb\":%.1f,\"rss_after_mb\":%.1f,\"growth_mb\":%.1f,\"ms_per_round\":%."
        "0f}\n",
        rounds, before, after, after - before, double(t.elapsed()) / rounds);
    return 0;
}
