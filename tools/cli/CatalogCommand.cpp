// orvane-cli catalog load / epg: the real selection and catalogue load against a playlist address.
#include "CliCommands.h"

#include "blocs/content/ContentBloc.h"
#include "blocs/playlist/PlayListBloc.h"
#include "blocs/session/SessionFlow.h"
#include "blocs/user/UserBloc.h"
#include "models/RecordJson.h"
#include "repositories/content/CataloguePhases.h"
#include "repositories/content/ContentRepository.h"
#include "repositories/playlist/PlaylistRepository.h"
#include "repositories/storage/StorageRepository.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/config/ServiceSetup.h"
#include "shared/utils/AppConstants.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>

#include <sys/resource.h>
#include <cstdio>

namespace orvane::cli {

namespace {

// The highest resident memory of this process so far (VmHWM), in KiB; -1 where unknown.
qint64 peakResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// CPU time of the whole process so far (every thread, user and system), in milliseconds.
double processCpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000 + double(t.tv_usec) / 1000; };
    return ms(u.ru_utime) + ms(u.ru_stime);
}

constexpr int kDeadlineMs = 600000;

struct Options {
    QString url, dir, id = QStringLiteral("1"), channel;
    bool archiveOnly = false;
    bool measure = false;
    bool summary = false;      // counts and timings instead of every record
    int waitMs = kDeadlineMs;  // each of the waits for the catalogue and the guide
};

std::optional<Options> parse(QStringList args) {
    Options o;
    while (!args.isEmpty()) {
        const QString a = args.takeFirst();
        auto value = [&]() { return args.isEmpty() ? QString() : args.takeFirst(); };
        if (a == QLatin1String("--playlist-url"))
            o.url = value();
        else if (a == QLatin1String("--data-dir"))
            o.dir = value();
        else if (a == QLatin1String("--playlist-id"))
            o.id = value();
        else if (a == QLatin1String("--channel"))
            o.channel = value();
        else if (a == QLatin1String("--archive-only"))
            o.archiveOnly = true;
        else if (a == QLatin1String("--measure-stalls"))
            o.measure = true;
        else if (a == QLatin1String("--summary"))
            o.summary = true;
        else if (a == QLatin1String("--wait-seconds")) {
            bool ok = false;
            o.waitMs = value().toInt(&ok) * 1000;
            if (!ok || o.waitMs <= 0) return std::nullopt;
        } else
            return std::nullopt;
    }
    if (o.url.isEmpty() || o.dir.isEmpty() || o.id.isEmpty()) return std::nullopt;
    return o;
}

template <typename List>
QJsonArray array(const List& list) {
    QJsonArray out;
    for (const auto& r : list) out.append(toJson(*r));
    return out;
}

// Per phase of the load that ran: its wall and CPU time, summed over the lists.
QJsonObject phasesJson(const CataloguePhases& p) {
    QJsonObject out;
    const auto round = [](double ms) { return qRound(ms * 10) / 10.0; };
    for (int i = 0; i < CataloguePhases::Count; ++i) {
        const auto phase = CataloguePhases::Phase(i);
        if (!p.ran(phase)) continue;
        QJsonObject times{{QStringLiteral("wall_ms"), round(p.wallMs(phase))}};
        // A download's time is spent waiting on another thread: its CPU time is not the list's.
        if (phase != CataloguePhases::Download) times.insert(QStringLiteral("cpu_ms"), round(p.cpuMs(phase)));
        out.insert(QString::fromLatin1(CataloguePhases::name(phase)), times);
    }
    return out;
}

void print(const QJsonObject& o) {
    const QByteArray text = QJsonDocument(o).toJson(QJsonDocument::Compact);
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    std::fputc('\n', stdout);
}

bool loadEnded(const ContentBloc& content) {
    const ContentProcessStatus status = content.state().status;
    return status == ContentProcessStatus::LOADED || status == ContentProcessStatus::FAILED;
}

// Runs the event loop until done() holds or ms have passed; whether it holds. Sleeps between
// events: a wake-up timer keeps the time limit checked without spinning.
template <typename Done>
bool eventsUntil(Done done, int ms) {
    QElapsedTimer wait;
    wait.start();
    QTimer wake;
    wake.start(50);
    while (!done() && wait.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

// The playlist's selection as the player does it: data store, classification, panel login.
struct Session {
    PlayListBloc playlists;
    UserBloc user;
    ContentBloc content;
    std::unique_ptr<SessionFlow> flow;
    bool ok = false;

    explicit Session(const Options& o) {
        QCoro::waitFor(setupServices());
        AppConstants::LOCAL_DATA_PATH = o.dir;
        if (!QDir().mkpath(o.dir)) return;
        auto storage = service<StorageRepository>();
        const auto opened = QCoro::waitFor(storage->initCoreStorage());
        if (!opened.ok) {
            std::fprintf(stderr, "orvane-cli: %s\n", qPrintable(opened.error));
            return;
        }
        flow = std::make_unique<SessionFlow>(
            SessionFlow::Parts{service<PlaylistRepository>(), storage, nullptr}, &playlists, &user, &content);
        playlists.updatePlayLists({PlayListModel::fromJson(
            QJsonObject{{QStringLiteral("id"), o.id}, {QStringLiteral("url"), o.url}})});
        ok = true;
    }
};

}  // namespace

int catalogCommand(const QStringList& args) {
    if (args.value(0) != QLatin1String("load")) return usage();
    const auto o = parse(args.mid(1));
    if (!o) return usage();
    if (!loadEnvironment()) return 2;
    Session s(*o);
    if (!s.ok) return 2;

    // The longest gap between ticks of a 5 ms timer on this thread, while the load runs.
    qint64 longest = 0;
    QElapsedTimer gap, total;
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, [&] { longest = qMax(longest, gap.restart()); });
    total.start();
    const double cpuBefore = processCpuMs();
    if (o->measure) {
        gap.start();
        tick.start();
    }
    QCoro::waitFor(s.flow->select(nullptr, o->id, false));
    eventsUntil([&] { return loadEnded(s.content); }, o->waitMs);
    tick.stop();
    const qint64 elapsed = total.elapsed();
    const double cpu = processCpuMs() - cpuBefore;
    QElapsedTimer flushing;
    flushing.start();
    service<StorageRepository>()->flush();
    const qint64 flushMs = flushing.elapsed();
    // The load's peak, taken before the answer below is built: its JSON of every record would
    // otherwise count as the load's.
    const qint64 peak = peakResidentKiB();

    const ContentState& st = s.content.state();
    const ActiveSource& source = s.flow->source();
    const bool loaded = st.status == ContentProcessStatus::LOADED;
    if (o->summary) {
        QJsonObject out{
            {QStringLiteral("status"), loaded ? QStringLiteral("LOADED") : QStringLiteral("FAILED")},
            {QStringLiteral("is_m3u"), source.isM3u()},
            {QStringLiteral("movie_categories"), st.movieCategories.size()},
            {QStringLiteral("series_categories"), st.seriesCategories.size()},
            {QStringLiteral("channel_categories"), st.channelCategories.size()},
            {QStringLiteral("movies"), st.movies.size()},
            {QStringLiteral("series"), st.series.size()},
            {QStringLiteral("channels"), st.channels.size()},
            {QStringLiteral("load_ms"), elapsed},
            {QStringLiteral("load_cpu_ms"), qRound(cpu)},
            {QStringLiteral("flush_ms"), flushMs},
            {QStringLiteral("peak_rss_kib"), peak},
        };
        if (o->measure) out.insert(QStringLiteral("longest_stall_ms"), longest);
        if (!source.isM3u())
            if (auto repo = service<ContentRepository>())
                out.insert(QStringLiteral("phases"), phasesJson(*repo->phases()));
        print(out);
        return loaded ? 0 : 1;
    }
    QJsonObject out{
        {QStringLiteral("status"), loaded ? QStringLiteral("LOADED") : QStringLiteral("FAILED")},
        {QStringLiteral("is_m3u"), source.isM3u()},
        {QStringLiteral("panel_api_url"), source.isM3u() ? QString() : source.apiUrl},
        {QStringLiteral("time_offset"), source.isM3u() ? QString() : QString::number(source.timeOffset)},
        {QStringLiteral("movie_categories"), array(st.movieCategories)},
        {QStringLiteral("series_categories"), array(st.seriesCategories)},
        {QStringLiteral("channel_categories"), array(st.channelCategories)},
        {QStringLiteral("movies"), array(st.movies)},
        {QStringLiteral("series"), array(st.series)},
        {QStringLiteral("channels"), array(st.channels)},
    };
    if (o->measure) {
        out.insert(QStringLiteral("load_ms"), elapsed);
        out.insert(QStringLiteral("longest_stall_ms"), longest);
        out.insert(QStringLiteral("peak_rss_kib"), peak);
    }
    print(out);
    return loaded ? 0 : 1;
}

int epgCommand(const QStringList& args) {
    const auto o = parse(args);
    if (!o || o->channel.isEmpty()) return usage();
    if (!loadEnvironment()) return 2;
    Session s(*o);
    if (!s.ok) return 2;
    QCoro::waitFor(s.flow->select(nullptr, o->id, false));
    // The question is asked of a loaded catalogue and, for an M3U playlist, of its guide as read
    // or downloaded: each is waited for, up to its deadline.
    if (!eventsUntil([&] { return loadEnded(s.content); }, o->waitMs)) {
        std::fprintf(stderr, "orvane-cli: gave up waiting for the catalogue after %d s\n", o->waitMs / 1000);
        return 1;
    }
    auto repo = service<ContentRepository>();
    if (s.flow->source().isM3u() && s.content.state().status == ContentProcessStatus::LOADED) {
        const QFuture<void> guide = repo->guideLoad();
        if (!eventsUntil([&] { return !guide.isRunning(); }, o->waitMs)) {
            std::fprintf(stderr, "orvane-cli: gave up waiting for the programme guide after %d s\n",
                         o->waitMs / 1000);
            return 1;
        }
    }
    const auto programs = QCoro::waitFor(repo->getPrograms(o->channel, o->archiveOnly));
    QJsonObject out;
    if (programs.programs) out.insert(QStringLiteral("programs"), array(*programs.programs));
    if (programs.currentProgram)
        out.insert(QStringLiteral("current_program"), toJson(*programs.currentProgram));
    print(out);
    return 0;
}

}  // namespace orvane::cli
