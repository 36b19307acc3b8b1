// The Live TV preview's guide while a catalogue load is still downloading: a fresh load of the
// panel's six lists starts (bench/guide/run.sh throttles them), then the live page model previews
// one channel after another; each round times the channel's selection until the guide's answer is
// on the page for the preview pane (its programmes, or none for a channel without a guide). Only
// rounds answered while the load was still running count.
// Usage: guide_bench PANEL_BASE [ROUNDS]
#include "blocs/content/ContentBloc.h"
#include "models/CategoryModel.h"
#include "models/ChannelModel.h"
#include "repositories/playlist/PanelAddress.h"
#include "repositories/storage/StorageRepository.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/config/ServiceSetup.h"
#include "shared/utils/AppConstants.h"
#include "views/channels/ChannelsViewModel.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace orvane;

namespace {

constexpr int kFirstChannel = 1001;  // the demo panel's first stream id
constexpr int kRoundTimeoutMs = 120000;

// Stream ids the panel knows, in an ordinary category, so no PIN is asked.
ContentState previewCatalogue(int count) {
    ContentState s;
    s.status = ContentProcessStatus::LOADED;
    s.channelCategories = {CategoryModel::make(QStringLiteral("recent"), QStringLiteral("Recently Viewed")),
                           CategoryModel::make(QStringLiteral("all"), QStringLiteral("ALL")),
                           CategoryModel::make(QStringLiteral("favorites"), QStringLiteral("Favorites")),
                           CategoryModel::make(QStringLiteral("1"), QStringLiteral("News"))};
    for (int i = 0; i < count; ++i) {
        auto c = std::make_shared<ChannelModel>();
        c->setId(QString::number(kFirstChannel + i));
        c->setTitle(QStringLiteral("Channel %1").arg(i + 1));
        c->setCategoryId(QStringLiteral("1"));
        s.channels.append(c);
    }
    s.selectedChannelCategoryIndex = 1;
    s.selectedChannelIndex = -1;
    return s;
}

// Runs the event loop until the page has the guide's answer for `channel` or the time is up; the
// time taken, or -1.
double untilGuideShown(ChannelsViewModel& page, const ChannelPtr& channel, const QElapsedTimer& since) {
    auto shown = [&] { return page.preview() == channel && page.guideRequested(); };
    double at = -1;
    QEventLoop loop;
    auto check = [&] {
        if (at < 0 && shown()) {
            at = double(since.nsecsElapsed()) / 1e6;
            loop.quit();
        }
    };
    QObject::connect(&page, &ChannelsViewModel::changed, &loop, check);
    QTimer::singleShot(kRoundTimeoutMs, &loop, &QEventLoop::quit);
    check();
    if (at < 0) loop.exec();
    return at;
}

double median(QList<double> v) {
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? -1 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: guide_bench PANEL_BASE [ROUNDS]\n");
        return 2;
    }
    QString base = QString::fromUtf8(argv[1]);
    if (base.endsWith(QLatin1Char('/'))) base.chop(1);
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;

    QTemporaryDir dir;
    if (!dir.isValid()) return 1;
    QCoro::waitFor(setupServices());
    AppConstants::LOCAL_DATA_PATH = dir.path();
    auto storage = service<StorageRepository>();
    if (!QCoro::waitFor(storage->initCoreStorage()).ok ||
        !QCoro::waitFor(storage->initDataStroage(QStringLiteral("1"))).ok) {
        std::fprintf(stderr, "no data store\n");
        return 1;
    }

    // A fresh store: the load fetches all six lists.
    ContentBloc loader;
    QElapsedTimer clock;
    clock.start();
    loader.loadContents(PanelAddress{base, QStringLiteral("demo"), QStringLiteral("demo")}.source());
    // Let the lists get under way before the first preview.
    QEventLoop settle;
    QTimer::singleShot(1000, &settle, &QEventLoop::quit);
    settle.exec();
    auto loading = [&] { return loader.state().status == ContentProcessStatus::LOADING; };

    // The longest gap between ticks of a 1 ms timer: how long the UI thread was away at most.
    double longestStall = 0;
    double lastTick = double(clock.nsecsElapsed()) / 1e6;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const double now = double(clock.nsecsElapsed()) / 1e6;
        longestStall = std::max(longestStall, now - lastTick);
        lastTick = now;
    });
    tick.start(1);

    ContentBloc shown;
    shown.seed(previewCatalogue(rounds + 1));
    QList<double> during;
    QList<double> after;
    double first = -1;
    int withProgrammes = 0;
    int timedOut = 0;
    double slowestAt = 0;  // seconds into the load when the slowest round during it began
    auto record = [&](ChannelsViewModel& page, double ms, bool wasLoading) {
        if (ms < 0) {
            ++timedOut;
            return;
        }
        withProgrammes += page.shownPrograms().isEmpty() ? 0 : 1;
        const bool isDuring = wasLoading && loading();
        if (isDuring && (during.isEmpty() || ms > *std::max_element(during.begin(), during.end())))
            slowestAt = (double(clock.elapsed()) - ms) / 1000;
        (isDuring ? during : after) << ms;
    };
    {
        // Opening the page previews the first channel and asks for its guide.
        QElapsedTimer t;
        t.start();
        ChannelsViewModel page(&shown);
        const ChannelPtr channel = page.preview();
        const bool wasLoading = loading();
        first = untilGuideShown(page, channel, t);
        record(page, first, wasLoading);
        for (int i = 1; i <= rounds && loading(); ++i) {
            QEventLoop pause;
            QTimer::singleShot(200, &pause, &QEventLoop::quit);
            pause.exec();
            if (!loading()) break;
            QElapsedTimer r;
            r.start();
            page.selectChannelRow(i);
            record(page, untilGuideShown(page, page.shownChannels().value(i), r), true);
        }
    }
    tick.stop();
    const bool stillLoading = loading();
    std::printf(
        "{\"rounds_during_load\":%lld,\"guide_ms\":{\"first\":%.1f,\"median\":%.1f,\"max\":%.1f},"
        "\"slowest_at_s\":%.1f,\"longest_ui_stall_ms\":%.1f,\"with_programmes\":%d,\"rounds_after_load\":%"
        "lld,\"timed_out\":%d,\"load_still_running\":%s,"
        "\"elapsed_s\":%.1f}\n",
        (long long)during.size(), first, median(during),
        during.isEmpty() ? -1.0 : *std::max_element(during.begin(), during.end()), slowestAt, longestStall,
        withProgrammes, (long long)after.size(), timedOut, stillLoading ? "true" : "false",
        double(clock.elapsed()) / 1000);
    std::fflush(stdout);
    // The lists may still be on their way at the throttled rate; nothing here needs an orderly end.
    std::_Exit(0);
}
