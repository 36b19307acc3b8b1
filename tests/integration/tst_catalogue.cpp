/*
 * Exercises the catalogue layer end to end against a scripted local HTTP panel: ContentBloc loads,
 * filters and caches categories and titles through ContentRepository, StorageRepository keeps
 * per-playlist caches plus a refresh date shared by all playlists, and SessionFlow ties playlist
 * choice, panel login and catalogue load together. Before every test function and every data row,
 * init() builds a new temporary data directory, a reset ServiceRegistry and a new Panel, and
 * injects a fixed clock so refresh decisions do not depend on the wall clock. Tests tell cache
 * reads from fetches by counting the requests the Panel records. Several tests call the static
 * parsers (programsFrom, EpisodsBloc::build, PanelAddress::split, PanelLoginAnswer::read) directly
 * from data tables.
 */
#include "DemoPanel.h"
#include "FakeHttpServer.h"
#include "M3uPlainReading.h"
#include "TestConfig.h"
#include "TestSources.h"
#include "TestSupport.h"
#include "blocs/content/ContentBloc.h"
#include "blocs/episods/EpisodsBloc.h"
#include "blocs/playlist/PlayListBloc.h"
#include "blocs/session/SessionFlow.h"
#include "blocs/user/UserBloc.h"
#include "repositories/content/ContentRepository.h"
#include "repositories/data_encode/DataEncodeRepository.h"
#include "repositories/player/PlayerRepository.h"
#include "repositories/playlist/PlaylistRepository.h"
#include "repositories/storage/StorageKeys.h"
#include "repositories/storage/StorageRepository.h"
#include "shared/config/AppConfig.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/utils/AppConstants.h"
#include "store/LogStore.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QThreadPool>
#include <QUrlQuery>

using namespace orvane;
using test::FakeHttpServer;

namespace {
// A scripted panel: each action answers the text set for it.
struct Panel {
    // Keyed by the value of the action query item. Category "2" (Empty) and "8" (Unused) have no
    // titles in the stream lists, which is what lets the load test see unused categories dropped.
    // A request without an action looks up the key "", so tests put login answers and M3U text
    // there.
    QHash<QString, QByteArray> answers{
        {"get_vod_categories",
         R"([{"category_id":"1","category_name":"Action"},{"category_id":"2","category_name":"Empty"}])"},
        {"get_series_categories",
         R"([{"category_id":"7","category_name":"Drama"},{"category_id":"8","category_name":"Unused"}])"},
        {"get_live_categories", R"([{"category_id":"3","category_name":"News"}])"},
        {"get_vod_streams",
         R"([{"stream_id":10,"name":"Heat","category_id":"1"},{"stream_id":11,"name":"Ronin","category_id":"1"}])"},
        {"get_series", R"([{"series_id":20,"name":"Show","category_id":"7","cover":"c.png"}])"},
        {"get_live_streams", R"([{"stream_id":30,"name":"News 24","category_id":"3","stream_type":"live"}])"},
    };
    QHash<QString, QByteArray> types;  // content type per action; JSON by default
    QByteArray authenticate;           // the account service's answer, for a whole start-up
    // Requests to /authenticate are answered before any action lookup. Every other request is
    // matched on its action query item, and an unknown action gets 404 with "{}", so tests can
    // make one list fail by removing or clearing its answer.
    FakeHttpServer server{[this](const FakeHttpServer::Request& r) {
        if (r.path == "/authenticate") return FakeHttpServer::Answer{200, authenticate};
        // The recorded path includes the query string, so it is wrapped in a QUrl only to split
        // that query. A path with no action yields an empty action, matching the "" key.
        const QUrlQuery q(QUrl(QString::fromUtf8(r.path)).query());
        const QString action = q.queryItemValue("action");
        if (!answers.contains(action)) return FakeHttpServer::Answer{404, "{}"};
        return FakeHttpServer::Answer{200, answers.value(action), types.value(action, "application/json")};
    }};
    int count(const QString& action) const {
        int n = 0;
        for (const auto& r : server.requests()) n += r.path.contains("action=" + action.toUtf8());
        return n;
    }
    // Panel logins: player_api requests without an action.
    int logins() const {
        int n = 0;
        for (const auto& r : server.requests())
            n += r.path.contains("player_api.php") && !r.path.contains("action=");
        return n;
    }
};

// A login answer whose clocks agree with this machine's.
QByteArray loginAnswer() {
    // timestamp_now and time_now come from the same instant, so the gap the login reader turns
    // into an offset is zero here, unlike the 3600 s gap in the login tables. The expiry is a
    // fixed epoch value.
    const QDateTime now = QDateTime::currentDateTime();
    return QString(
               R"({"user_info":{"auth":1,"exp_date":"1900000000"},"server_info":{"timestamp_now":%1,"time_now":"%2"}})")
        .arg(now.toSecsSinceEpoch())
        .arg(now.toString("yyyy-MM-dd HH:mm:ss"))
        .toUtf8();
}

// Only id and url are set; every other playlist field keeps the value fromJson gives a missing
// key.
PlayListPtr playlist(const QString& id, const QString& url) {
    return PlayListModel::fromJson(QJsonObject{{"id", id}, {"url", url}});
}

// Keeps the list order, because the comparisons check the special categories come first and in a
// fixed sequence.
QStringList ids(const QList<CategoryPtr>& list) {
    QStringList out;
    for (const auto& c : list) out << c->id;
    return out;
}
}  // namespace

// QtTest calls init() before and cleanup() after each test function and each data row, so every
// case starts on a new temporary directory, registry, storage and panel server with its own port.
class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // Test mode keeps QStandardPaths away from the user's real locations while the tests run.
        QStandardPaths::setTestModeEnabled(true);
        // Assigning a new directory destroys the previous test's one along with its files.
        m_dir = std::make_unique<QTemporaryDir>();
        // Set before the storage repository is made and opened so its files land in the temporary
        // directory; the M3U test reads its log file back from there.
        AppConstants::LOCAL_DATA_PATH = m_dir->path();
        auto& r = ServiceRegistry::instance();
        // Services registered by the previous test are dropped before the new ones are registered.
        r.reset();
        m_storage = std::make_shared<StorageRepository>();
        QVERIFY(QCoro::waitFor(m_storage->initCoreStorage()).ok);
        // Opens playlist "1"'s data store; per-playlist keys such as the cached lists go there,
        // while core keys such as the refresh date and the recent playlist id are shared by all
        // playlists.
        QVERIFY(QCoro::waitFor(m_storage->initDataStroage("1")).ok);
        r.registerInstance(m_storage);
        m_repo = std::make_shared<ContentRepository>();
        r.registerInstance(m_repo);
        r.registerInstance(std::make_shared<PlayerRepository>());
        m_panel = std::make_unique<Panel>();
        // m_source targets this test's panel server; a few tests replace it with another panel or
        // an unreachable address.
        m_source = test::panelSource(m_panel->server.baseUrl());
        m_repo->setSource(m_source);
        // Refresh dates are read against this clock, never the wall clock.
        m_now = QDateTime(QDate(2026, 5, 1), QTime(12, 30));
        // The lambda reads m_now each time it is called, so a test moves the repository's clock
        // just by assigning m_now.
        m_repo->setClock([this] { return m_now; });
    }
    // Whatever a test changed goes back, passed or not.
    void cleanup() {
        ServiceRegistry::instance().reset();
        // These globals are static and outlive the test object. Clearing them here keeps them from
        // leaking into later tests even when a test fails.
        test::configure([](AppConfig& c) { c.API_BASE_URL.clear(); });
        AppConstants::DEVICE_KEY.clear();
        AppConstants::MAC_ADDRESS.clear();
    }

    // First load: exactly two state changes, LOADING then LOADED. Each kind's list starts with its
    // three special categories, followed only by categories that own titles, so "2" and "8"
    // disappear. The update date is stored at hour precision: the 12:30 clock is written as hour
    // 12.
    void loadDropsUnusedCategoriesAndCaches() {
        ContentBloc bloc;
        QList<ContentProcessStatus> seen;
        connect(&bloc, &ContentBloc::stateChanged, this, [&] { seen << bloc.state().status; });
        bloc.loadContents(m_source);
        QTRY_COMPARE(bloc.state().status, ContentProcessStatus::LOADED);
        QCOMPARE(seen,
                 (QList<ContentProcessStatus>{ContentProcessStatus::LOADING, ContentProcessStatus::LOADED}));
        const ContentState& s = bloc.state();
        QCOMPARE(ids(s.movieCategories), (QStringList{"continue-watching", "all", "favorites", "1"}));
        QCOMPARE(ids(s.seriesCategories), (QStringList{"recent", "all", "favorites", "7"}));
        QCOMPARE(ids(s.channelCategories), (QStringList{"recent", "all", "favorites", "3"}));
        QCOMPARE(s.movies.size(), 2);
        QCOMPARE(s.channels.first()->title(), QStringLiteral("News 24"));
        QVERIFY(!m_storage->getStringData(StorageKeys::savedMovies).isEmpty());
        QCOMPARE(m_storage->getCoreData(StorageKeys::savedContentUpdateDate),
                 m_now.toString("yyyy-MM-dd HH"));

        // Within the period every kind comes from the cache.
        const int before = m_panel->server.requests().size();
        bloc.loadContents(m_source);
        QTRY_COMPARE(bloc.state().status, ContentProcessStatus::LOADED);
        QCOMPARE(m_panel->server.requests().size(), before);
        QCOMPARE(bloc.state().movies.size(), 2);
    }

    // The period is counted in days against hours since the stamp: period 1 refetches from 24
    // hours, period 7 still reads the cache at 72 hours, period 0 refetches at once, a stamp in
    // the future never refetches, and text that is not a number behaves as period 1, so 30 hours
    // refetches.
    void refreshDecision_data() {
        QTest::addColumn<QString>("period");
        QTest::addColumn<int>("hoursAgo");
        QTest::addColumn<bool>("fetches");
        QTest::newRow("23 hours, period 1") << "1" << 23 << false;
        QTest::newRow("24 hours, period 1") << "1" << 24 << true;
        QTest::newRow("future date") << "1" << -48 << false;
        QTest::newRow("period 0") << "0" << 0 << true;
        QTest::newRow("3 days, period 7") << "7" << 72 << false;
        QTest::newRow("damaged period counts as 1") << "x" << 30 << true;
    }
    // The first load fills the caches. The period and stamp are then overwritten and a second load
    // runs. A refresh asks for all six lists (three category lists and three title lists) and
    // restamps the date to the current hour; a cache read asks for none and leaves the old stamp.
    void refreshDecision() {
        QFETCH(QString, period);
        QFETCH(int, hoursAgo);
        QFETCH(bool, fetches);
        ContentBloc bloc;
        bloc.loadContents(m_source);
        QTRY_COMPARE(bloc.state().status, ContentProcessStatus::LOADED);
        m_storage->saveCoreData(StorageKeys::contentUpdatePeriod, period);
        // Hours are taken off the fixed clock, then the minutes are dropped: 23 hours before 12:30
        // is 13:30 the previous day, stored as hour 13.
        const QString stamp = m_now.addSecs(-3600 * hoursAgo).toString("yyyy-MM-dd HH");
        m_storage->saveCoreData(StorageKeys::savedContentUpdateDate, stamp);
        const int before = m_panel->server.requests().size();
        bloc.loadContents(m_source);
        QTRY_COMPARE(bloc.state().status, ContentProcessStatus::LOADED);
        QCOMPARE(m_panel->server.requests().size() - before, fetches ? 6 : 0);
        const QString now = m_now.toString("yyyy-MM-dd HH");
        QCOMPARE(m_storage->getCoreData(StorageKeys::savedContentUpdateDate), fetches ? now : stamp);
    }

    // A kind fetched only because its cache is empty (a panel without series) does not restamp
    // the date, so the other kinds still refresh when it runs out. The date is one for every
    // playlist: a second playlist's fresh cache is refreshed on the first one's date.
    void refreshDateIsOneForAllKindsAndPlaylists() {
        // An empty series answer leaves the series cache empty, so every later load fetches that
        // list again because it has nothing cached.
        m_panel->answers["get_series"] = "[]";
        ContentBloc bloc;
        const QDateTime start = m_now;
        const auto stamp = [](const QDateTime& t) { return t.toString("yyyy-MM-dd HH"); };
        // Moves the injected clock to the given hour after start, runs a load and returns how many
        // requests it made. A load still running after 10 s returns -1, so the comparison fails
        // instead of the test hanging.
        const auto requestsOfLoad = [&](qint64 hoursAfterStart) {
            m_now = start.addSecs(3600 * hoursAfterStart);
            const qsizetype before = m_panel->server.requests().size();
            bloc.loadContents(m_source);
            if (!QTest::qWaitFor([&] { return bloc.running() == 0; }, 10000)) return qsizetype(-1);
            return m_panel->server.requests().size() - before;
        };
        // Reads the shared core key, which stays the same when the data store switches playlists.
        const auto date = [&] { return m_storage->getCoreData(StorageKeys::savedContentUpdateDate); };

        QCOMPARE(requestsOfLoad(0), 6);
        QCOMPARE(date(), stamp(start));
        // At 23 hours only the empty series list is asked for, and that fetch leaves the date
        // alone.
        QCOMPARE(requestsOfLoad(23), 1);  // the empty series list only
        QCOMPARE(m_panel->server.requests().last().path.contains("action=get_series"), true);
        QCOMPARE(date(), stamp(start));
        // At 24 hours the period has run out for every kind: six requests, and the date moves to
        // this load's hour.
        QCOMPARE(requestsOfLoad(24), 6);
        QCOMPARE(date(), stamp(start.addSecs(24 * 3600)));

        // Switches to playlist "2"'s data store, whose caches are all empty, while the shared date
        // stays on hour 24.
        QVERIFY(QCoro::waitFor(m_storage->initDataStroage("2")).ok);
        // Hour 25: six requests because nothing is cached, and the date still reads hour 24
        // because empty-cache fetches do not restamp.
        QCOMPARE(requestsOfLoad(25), 6);  // nothing cached yet: fetched, but not a refresh
        QCOMPARE(date(), stamp(start.addSecs(24 * 3600)));
        // Hour 47 is 23 hours after the shared date, so only the series list, still empty, is
        // fetched.
        QCOMPARE(requestsOfLoad(47), 1);
        // Hour 48 is 24 hours after the shared date, so everything refreshes although playlist
        // "2"'s lists were fetched 23 hours earlier.
        QCOMPARE(requestsOfLoad(48), 6);  // its own cache is 23 hours old; the shared date decides
        QCOMPARE(date(), stamp(start.addSecs(48 * 3600)));
        QCOMPARE(bloc.state().status, ContentProcessStatus::LOADED);
        QCOMPARE(bloc.state().movies.size(), 2);
    }

    // An M3U playlist is downloaded once and then read from its cache whatever the refresh date,
    // until the cache is cleared; an empty download is not kept.
    void m3uPlaylistIsDownloadedOnce() {
        // The handler captures body by reference, so assigning it changes what the next download
        // returns. It starts empty for the first load.
        QByteArray body;
        FakeHttpServer lists([&](const FakeHttpServer::Request&) {
            return FakeHttpServer::Answer{200, body, "audio/x-mpegurl"};
        });
        const QString address = lists.baseUrl() + "lists/mine.m3u";
        const QByteArray first =
            "#EXTM3U\n"
            "#EXTINF:-1 tvg-name=\"News\" group-title=\"Live\",News\nhttp://tv.example/live/1.ts\n"
            "#EXTINF:-1 tvg-name=\"Heat\" group-title=\"Films\",Heat\nhttp://tv.example/movie/2.mkv\n";
        const QByteArray second =
            "#EXTM3U\n"
            "#EXTINF:-1 tvg-name=\"Sport\" group-title=\"Live\",Sport\nhttp://tv.example/live/3.ts\n";
        ContentBloc bloc;
        // Waits until no load is running, then checks the load ended as LOADED and not in another
        // state.
        const auto load = [&] {
            bloc.loadContents(test::m3uSource(address));
            return QTest::qWaitFor([&] { return bloc.running() == 0; }, 10000) &&
                   bloc.state().status == ContentProcessStatus::LOADED;
        };
        const auto cached = [&] { return m_storage->getStringData(StorageKeys::savedM3uData).toUtf8(); };
        const auto channelTitles = [&] {
            QStringList out;
            for (const auto& c : bloc.state().channels) out << c->title();
            return out;
        };

        // An empty download still ends LOADED, but nothing is cached, so the next load downloads
        // again (two requests below).
        QVERIFY(load());  // an empty download: nothing to list, nothing kept
        QCOMPARE(lists.requests().size(), 1);
        QCOMPARE(cached(), QByteArray());
        QVERIFY(bloc.state().channels.isEmpty());

        body = first;
        // The first text gives one live channel and one film; its bytes are cached exactly as they
        // arrived.
        QVERIFY(load());
        QCOMPARE(lists.requests().size(), 2);
        QCOMPARE(lists.requests().last().path, QByteArray("/lists/mine.m3u"));
        QCOMPARE(cached(), first);
        QCOMPARE(channelTitles(), QStringList{"News"});
        QCOMPARE(bloc.state().movies.size(), 1);

        body = second;
        // Even with the shared date long past, the cached text is used: no third request, and the
        // old channel list remains.
        m_storage->saveCoreData(StorageKeys::savedContentUpdateDate, "2020-01-01 00");
        QVERIFY(load());
        QCOMPARE(lists.requests().size(), 2);  // stale date, but M3U text has no refresh period
        QCOMPARE(channelTitles(), QStringList{"News"});

        // Clearing the local contents drops the cached text, which is the only thing that makes
        // the next load download again.
        m_repo->clearLocalContentsData();
        QVERIFY(load());
        QCOMPARE(lists.requests().size(), 3);
        QCOMPARE(cached(), second);
        QCOMPARE(channelTitles(), QStringList{"Sport"});
    }

    // After a good load, the stamp is aged and every action is made to 404. That load still
    // reaches LOADED, but with empty lists, while the cached movies stay on disk. The failed
    // refresh restamps the date, so the following load counts as within the period and rebuilds
    // two movies from the old cache without asking the panel.
    void failedRefreshKeepsTheCacheAndRestamps() {
        ContentBloc bloc;
        bloc.loadContents(m_source);
        QTRY_COMPARE(bloc.state().status, ContentProcessStatus::LOADED);
        const QString cached = m_storage->getStringData(StorageKeys::savedMovies);
        m_storage->saveCoreData(StorageKeys::savedContentUpdateDate, "2020-01-01 00");
        m_panel->answers.clear();  // every action now fails
        bloc.loadContents(m_source);
        QTRY_COMPARE(bloc.state().status, ContentProcessStatus::LOADED);
        QVERIFY(bloc.state().movies.isEmpty());
        QVERIFY(bloc.state().movieCategories.isEmpty());  // not even the special ones
        QCOMPARE(m_storage->getStringData(StorageKeys::savedMovies), cached);
        bloc.loadContents(m_source);  // within the new period: from the old cache
        QTRY_COMPARE(bloc.state().status, ContentProcessStatus::LOADED);
        QCOMPARE(bloc.state().movies.size(), 2);
    }

    // Each row replaces only the movie title answer. When reason is not empty, that exact warning
    // is expected in the log. An empty array fails nothing, yet like the bad rows it must not
    // overwrite the cached movie list.
    void badAnswersNeverReplaceAGoodCache_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("reason");  // what the log says; empty: nothing failed
        const QString shape = "not one JSON array";
        // Not a raw string: moc miscounts the quotes of a raw string with an odd number of them.
        QTest::newRow("truncated") << QByteArray("[{\"stream_id\":10,\"name\":\"He") << shape;
        QTest::newRow("not json") << QByteArray("<html>busy</html>") << shape;
        QTest::newRow("object") << QByteArray(R"({"error":"x"})") << shape;
        QTest::newRow("wrong-typed element")
            << QByteArray(R"([{"stream_id":12,"name":"A"},{"stream_id":13,"stream_icon":5}])")
            << "element 2: text expected";
        QTest::newRow("element not an object")
            << QByteArray(R"([{"stream_id":12},3])") << "element 2 is not an object";
        QTest::newRow("empty array") << QByteArray("[]") << QString();
        QTest::newRow("zero bytes") << QByteArray() << shape;
    }
    // After a good load, the local contents are cleared and only the movie list is written back,
    // leaving one known-good movie cache. The aged stamp then forces a refresh that gets the row's
    // movie answer.
    void badAnswersNeverReplaceAGoodCache() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, reason);
        ContentBloc bloc;
        bloc.loadContents(m_source);
        QTRY_COMPARE(bloc.state().status, ContentProcessStatus::LOADED);
        const QString cached = m_storage->getStringData(StorageKeys::savedMovies);
        m_repo->clearLocalContentsData();
        m_storage->saveStringData(StorageKeys::savedMovies, cached);
        m_storage->saveCoreData(StorageKeys::savedContentUpdateDate, "2020-01-01 00");
        m_panel->answers["get_vod_streams"] = answer;
        if (!reason.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable("movie title list failed: " + reason));
        bloc.loadContents(m_source);
        QTRY_COMPARE(bloc.state().status, ContentProcessStatus::LOADED);
        QVERIFY(bloc.state().movies.isEmpty());
        QCOMPARE(m_storage->getStringData(StorageKeys::savedMovies), cached);
        // A bad movie answer affects only movies: series are still fetched and listed.
        QCOMPARE(bloc.state().series.size(), 1);  // the other kinds load
    }

    // An empty category answer yields just the three special movie categories, and the storage key
    // stays empty so nothing is cached from it.
    void emptyCategoryAnswerGivesTheSpecialOnesAndIsNotStored() {
        m_panel->answers["get_vod_categories"] = "[]";
        const auto list = QCoro::waitFor(m_repo->getCategories(ContentsType::movie));
        QCOMPARE(ids(list), (QStringList{"continue-watching", "all", "favorites"}));
        QCOMPARE(m_storage->getStringData(StorageKeys::savedMovieCategories), QString());
    }

    // The answers are labelled as HTML text, yet each list is still parsed.
    void listsLabelledAsTextAreReadToo() {
        for (const char* action : {"get_live_streams", "get_vod_categories", "get_series"})
            m_panel->types[action] = "text/html; charset=UTF-8";
        QCOMPARE(QCoro::waitFor(m_repo->getChannels()).size(), 1);
        // Five categories: three specials plus both panel categories. The repository call does not
        // drop the unused "2"; only the bloc's load filters by titles.
        QCOMPARE(QCoro::waitFor(m_repo->getCategories(ContentsType::movie)).size(), 5);
        QCOMPARE(QCoro::waitFor(m_repo->getContents(ContentsType::series)).size(), 1);
    }

    // Rows cover plain ASCII, multi-byte UTF-8, a leading byte order mark and invalid UTF-8 in a
    // channel name. Each row ends with the same two entries, so a channel list is always present.
    void m3uTextIsCachedAsItsDecodedTextAndReadBack_data() {
        QTest::addColumn<QByteArray>("text");
        const QByteArray entries =
            "#EXTINF:-1 tvg-name=\"News\" group-title=\"Live\",News\nhttp://tv.example/live/1\n"
            "#EXTINF:-1 tvg-name=\"Heat\" group-title=\"Action\",Heat\nhttp://tv.example/movie/2.mp4\n";
        QTest::newRow("ascii") << "#EXTM3U\n" + entries;
        QTest::newRow("utf-8")
            << "#EXTM3U\n#EXTINF:-1 tvg-name=\"Se\xC3\xB1or \xF0\x9F\x93\xBA\" group-title=\"\xC3\x9C\","
               "x\nhttp://tv.example/live/3\n" +
                   entries;
        QTest::newRow("byte order mark") << "\xEF\xBB\xBF#EXTM3U\n" + entries;
        QTest::newRow("bad utf-8")
            << "#EXTM3U\n#EXTINF:-1 tvg-name=\"Bad\xFF\xC0\xAF\xED\xA0\x80\" group-title=\"Live\",x\n"
               "http://tv.example/live/4\n" +
                   entries;
    }
    void m3uTextIsCachedAsItsDecodedTextAndReadBack() {
        QFETCH(QByteArray, text);
        // list.m3u has no action query item, so the panel serves it from the "" key.
        m_panel->answers[""] = text;
        m_panel->types[""] = "audio/x-mpegurl";
        const QString address = m_panel->server.baseUrl() + "list.m3u";
        const auto downloaded = QCoro::waitFor(m_repo->parseM3U(address));
        QVERIFY(downloaded);
        QCOMPARE(m_panel->server.requests().size(), 1);
        QVERIFY(!downloaded->channels.isEmpty());

        // The log file is the one that storing the decoded text writes, byte for byte.
        QVERIFY(m_storage->flush());
        QTemporaryDir reference;
        {
            auto opened = store::LogStore::open(reference.path(), "qen-1");
            QVERIFY(opened.store);
            QVERIFY(opened.store->put(StorageKeys::savedM3uData, QString::fromUtf8(text)));
            QVERIFY(opened.store->flush());
        }
        QCOMPARE(test::readFile(m_dir->filePath("qen-1.olog")),
                 test::readFile(reference.filePath("qen-1.olog")));

        // Reopened, the store gives the same catalogue without a request.
        m_storage->closeDataStorage("1");
        QVERIFY(QCoro::waitFor(m_storage->initDataStroage("1")).ok);
        const auto cached = QCoro::waitFor(m_repo->parseM3U(address));
        QVERIFY(cached);
        QCOMPARE(m_panel->server.requests().size(), 1);
        QCOMPARE(test::json(*cached), test::json(*downloaded));
    }

    // A guide question names an M3U channel by its entry number. Entries that are not channels
    // use up numbers too, and the numbers pass from one digit to two and three.
    void m3uGuideFindsTheChannelByItsNumber_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("title");  // of the programme on air; empty: no guide at all
        // Entry numbers start at 0: "Chan n" is entry n - 1, every eleventh entry a film.
        QTest::newRow("first") << "0"
                               << "Show 1";
        QTest::newRow("last of one digit") << "9"
                                           << "Show 10";
        QTest::newRow("a movie's number") << "10"
                                          << "";
        QTest::newRow("first of two digits, after a movie") << "11"
                                                            << "Show 12";
        QTest::newRow("first of three digits") << "100"
                                               << "Show 101";
        QTest::newRow("last") << "119"
                              << "Show 120";
        QTest::newRow("past the end") << "120"
                                      << "";
        QTest::newRow("not a number") << "x"
                                      << "";
    }
    // The guide address sits in the M3U header and points back at the panel with action=guide.
    // Films fall on every n divisible by 11, ten of them, leaving 110 channels. Each channel has
    // one programme from ten minutes before to ten after the real current time, since getPrograms
    // here uses the wall clock rather than m_now.
    void m3uGuideFindsTheChannelByItsNumber() {
        QFETCH(QString, id);
        QFETCH(QString, title);
        m_repo->setSource(test::m3uSource());
        const QString base = m_panel->server.baseUrl();
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        const auto at = [](qint64 t) {
            // The programme times are written in the XMLTV layout: digits, then a UTC zone suffix.
            return QDateTime::fromSecsSinceEpoch(t, Qt::UTC).toString("yyyyMMddHHmmss").toUtf8() + " +0000";
        };
        QByteArray m3u = "#EXTM3U x-tvg-url=\"" + base.toUtf8() + "guide.xml?action=guide\"\n";
        QByteArray xml = "<?xml version=\"1.0\"?><tv>";
        for (int n = 1; n <= 120; ++n) {
            const QByteArray number = QByteArray::number(n);
            if (n % 11 == 0) {
                m3u += "#EXTINF:-1 group-title=\"VOD | Films\",Film " + number +
                       "\nhttp://tv.example/movie/u/p/" + number + ".mkv\n";
                continue;
            }
            m3u += "#EXTINF:-1 tvg-id=\"c" + number + "\" group-title=\"Live\",Chan " + number +
                   "\nhttp://tv.example/live/" + number + "\n";
            xml += "<channel id=\"c" + number + "\"><display-name>Chan " + number +
                   "</display-name></channel><programme channel=\"c" + number + "\" start=\"" +
                   at(now - 600) + "\" stop=\"" + at(now + 600) + "\"><title>Show " + number +
                   "</title></programme>";
        }
        xml += "</tv>";
        m_panel->answers[""] = m3u;
        m_panel->types[""] = "audio/x-mpegurl";
        m_panel->answers["guide"] = xml;
        m_panel->types["guide"] = "application/xml";
        const auto parsed = QCoro::waitFor(m_repo->parseM3U(base + "list.m3u"));
        QVERIFY(parsed);
        // 120 entries minus the 10 films gives 110 channels. The guide numbers still count the
        // films: id "10" is entry 11, Film 11, so it has no guide.
        QCOMPARE(parsed->channels.size(), 120 - 10);
        // The guide is loaded in the background after parsing; the wait ends only once that load
        // has finished and a guide store exists.
        QTRY_VERIFY_WITH_TIMEOUT(m_repo->guideLoad().isFinished() && m_repo->guideStore(), 30000);
        const auto answer = QCoro::waitFor(m_repo->getPrograms(id));
        if (title.isEmpty()) {
            QVERIFY(!answer.programs);
        } else {
            QVERIFY(answer.currentProgram);
            QCOMPARE(answer.currentProgram->title, title);
        }
    }

    // A movie's details are asked for with get_vod_info and vod_id appended to the player_api
    // address. A series info answer that is a JSON array rather than an object gives empty
    // details.
    void detailsAskForTheRecord() {
        m_panel->answers["get_vod_info"] = R"({"info":{"name":"Heat"}})";
        const auto details = QCoro::waitFor(m_repo->getDetails(ContentsType::movie, "42"));
        QVERIFY(!details.isEmpty());
        QVERIFY(m_panel->server.requests().last().path.endsWith("&action=get_vod_info&vod_id=42"));
        m_panel->answers["get_series_info"] = "[1]";
        QVERIFY(QCoro::waitFor(m_repo->getDetails(ContentsType::series, "5")).isEmpty());
    }

    // Programme 1 runs from 11:00 to 11:59, programme 2 from 11:59 to 12:30 and programme 3 from
    // 12:30 to 14:00, with the clock at 12:00. Only programme 1 has has_archive 1, so archive-only
    // keeps one programme while current stays 2. An offset of -3600 moves every programme an hour
    // earlier: programme 3 then runs 11:30 to 13:00 and becomes current.
    void guide_data() {
        QTest::addColumn<bool>("onlyArchive");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<int>("programs");
        QTest::addColumn<QString>("current");
        QTest::newRow("all") << false << qint64(0) << 3 << "2";
        QTest::newRow("archive only keeps current outside the list") << true << qint64(0) << 1 << "2";
        QTest::newRow("offset moves the clock") << false << qint64(-3600) << 3 << "3";
    }
    void guide() {
        QFETCH(bool, onlyArchive);
        QFETCH(qint64, offset);
        // now sits exactly on the start of programme 2 (not current) and inside 3 with the offset.
        const QDateTime base(QDate(2026, 5, 1), QTime(12, 0));
        const qint64 now = base.toSecsSinceEpoch();
        auto at = [&](int minutes) { return base.addSecs(minutes * 60).toString("yyyy-MM-dd HH:mm:ss"); };
        const QByteArray json =
            QString(R"({"epg_listings":[)"
                    R"({"id":"1","title":"QQ==","description":"","start":"%1","end":"%2","has_archive":1},)"
                    R"({"id":"2","title":"Qg==","description":"","start":"%2","end":"%3","has_archive":0},)"
                    R"({"id":"3","title":"Qw==","description":"","start":"%3","end":"%4"}]})")
                .arg(at(-60), at(-1), at(30), at(120))
                .toUtf8();
        // programsFrom takes the JSON, the archive filter, the current epoch seconds and the
        // offset; it returns a list that may be absent and a current programme that may be absent.
        const auto result = ContentRepository::programsFrom(json, onlyArchive, now, offset);
        QVERIFY(result.programs);
        QTEST(int(result.programs->size()), "programs");
        QVERIFY(result.currentProgram);
        QTEST(result.currentProgram->id, "current");
        // Starts come back as epoch seconds in text with the offset added: programme 1's 11:00
        // plus -3600 gives the epoch value for 10:00.
        QCOMPARE(result.programs->first()->start,
                 QString::number(base.addSecs(-3600).toSecsSinceEpoch() + offset));
    }

    void guideFailuresGiveNothing() {
        // An impossible date, epg_listings that is not an array, and text that is not JSON each
        // give neither a list nor a current programme.
        for (
            const QByteArray json :
            {QByteArray(
                 R"({"epg_listings":[{"id":"1","description":"","start":"2026-13-45 99:00:00","end":"x"}]})"),
             QByteArray(R"({"epg_listings":{}})"), QByteArray("nope")}) {
            const auto r = ContentRepository::programsFrom(json, false, 0, 0);
            QVERIFY(!r.programs);
            QVERIFY(!r.currentProgram);
        }
        // An empty listing gives an empty list that is present, not absent, so a channel with no
        // programmes can be told apart from a failed answer; a missing epg_listings key gives no
        // list.
        const auto empty = ContentRepository::programsFrom(R"({"epg_listings":[]})", false, 0, 0);
        QVERIFY(empty.programs && empty.programs->isEmpty());
        QVERIFY(!ContentRepository::programsFrom(R"({"x":1})", false, 0, 0).programs);
    }

    // The guide never waits behind the catalogue lists: with the demo panel sending its lists at
    // one byte a second and a thread pool as small as on a two-core machine, a channel's guide
    // comes back while the load is still under way; leaving mid-load hangs nothing.
    void guideComesWhileTheListsDownload() {
        // A plain file is created where the demo panel's media directory would have to go, so a
        // media path beneath it cannot be made.
        QFile notADirectory(m_dir->filePath("file"));
        QVERIFY(notADirectory.open(QIODevice::WriteOnly));
        test::DemoPanel panel;
        // No media needed: a media path that cannot be made leaves the streams off.
        QVERIFY(panel.start(notADirectory.fileName() + "/media", {"--throttle", "1"}));
        // The demo panel's own account replaces the test panel's source for this test.
        m_source = test::panelSource(panel.base(), "demo", "demo");
        QThreadPool* pool = QThreadPool::globalInstance();
        const int threads = pool->maxThreadCount();
        pool->setMaxThreadCount(2);
        // The guard puts the pool size back when the function returns, including when a QTRY check
        // fails and returns early.
        const auto restore = qScopeGuard([pool, threads] { pool->setMaxThreadCount(threads); });
        ContentBloc bloc;
        bloc.loadContents(m_source);
        // Waiting until all six list requests reach the throttled panel ensures they are in flight
        // and holding pool threads before the guide is asked for.
        QTRY_COMPARE(panel.log().count("action=get_"), 6);
        auto guide = std::make_shared<std::optional<ContentRepository::Programs>>();
        // The shared pointer is passed as a parameter, which the coroutine frame keeps, rather
        // than captured by the lambda. The result is reached through that pointer, so the test can
        // poll it from here.
        [](std::shared_ptr<std::optional<ContentRepository::Programs>> out) -> QCoro::Task<> {
            *out = co_await service<ContentRepository>()->getPrograms("1001");
        }(guide);
        QTRY_VERIFY_WITH_TIMEOUT(guide->has_value(), 30000);
        QVERIFY((*guide)->programs && !(*guide)->programs->isEmpty());
        QVERIFY((*guide)->currentProgram);
        // The guide has answered while the catalogue is still LOADING, which shows it did not
        // queue behind the list downloads.
        QCOMPARE(bloc.state().status, ContentProcessStatus::LOADING);
    }

    // No answer at all (nothing listens) is a failed request for every list: the load ends with
    // six empty lists and stores nothing.
    void unreachablePanelLoadsNothing() {
        // Port 9 on the local host has nothing listening, so every request fails to connect.
        m_source = test::panelSource("http://127.0.0.1:9");
        ContentBloc bloc;
        bloc.loadContents(m_source);
        QTRY_COMPARE(bloc.state().status, ContentProcessStatus::LOADED);
        const ContentState& s = bloc.state();
        QVERIFY(s.movieCategories.isEmpty() && s.seriesCategories.isEmpty() && s.channelCategories.isEmpty());
        QVERIFY(s.movies.isEmpty() && s.series.isEmpty() && s.channels.isEmpty());
        // Failed requests write no cache: the movie key stays empty.
        QCOMPARE(m_storage->getStringData(StorageKeys::savedMovies), QString());
    }

    // seen is connected only after the load, so it records the like's LIKE and LIKED first. The
    // like is written to the stored favourites, progress and watched are set on the same model
    // object, and clearing movie contents resets watched and progress on that object while the
    // like survives.
    void likeAndClearMirrorTheRecords() {
        ContentBloc bloc;
        bloc.loadContents(m_source);
        QTRY_COMPARE(bloc.state().status, ContentProcessStatus::LOADED);
        const ContentPtr heat = bloc.state().movies.first();
        QList<ContentProcessStatus> seen;
        connect(&bloc, &ContentBloc::stateChanged, this, [&] { seen << bloc.state().status; });
        bloc.liked(ContentsType::movie, heat->id(), true);
        QTRY_COMPARE(bloc.state().status, ContentProcessStatus::LIKED);
        QVERIFY(heat->liked);
        // The stored favourites for movies read back as this exact list, whose last entry is
        // Heat's id 10.
        QCOMPARE(m_storage->getFavoriteContents(ContentsType::movie), (QStringList{"", "10"}));
        bloc.addToContinueMovies(heat->id(), 0.5);
        QTRY_COMPARE(heat->progress, 0.5);
        bloc.watched(ContentsType::movie, heat->id());
        QTRY_VERIFY(heat->watched);
        bloc.clearLocalContent(ContentsType::movie);
        QTRY_COMPARE(bloc.state().status, ContentProcessStatus::CLEARED);
        QVERIFY(!heat->watched);
        QCOMPARE(heat->progress, 0.0);
        QVERIFY(heat->liked);  // favourites stay
        QCOMPARE(seen.mid(0, 2),
                 (QList<ContentProcessStatus>{ContentProcessStatus::LIKE, ContentProcessStatus::LIKED}));
    }

    void liveSelectionRules() {
        ContentBloc bloc;
        QSignalSpy spy(&bloc, &ContentBloc::stateChanged);
        // true picks a category index and false a channel index. Repeating the same category emits
        // no state change, hence two signals for three calls.
        bloc.selectChannel(true, 2);
        bloc.selectChannel(false, 4);
        bloc.selectChannel(true, 2);  // same category: nothing
        QCOMPARE(spy.count(), 2);
        QCOMPARE(bloc.state().selectedChannelIndex, 4);
        // Clearing the search with true goes through SEARCHED and also resets the channel category
        // selection to -1. Clearing with false empties the second search title set by searchTitle.
        bloc.clearSearch(true);
        QTRY_COMPARE(bloc.state().status, ContentProcessStatus::SEARCHED);
        QCOMPARE(bloc.state().selectedChannelCategoryIndex, -1);
        bloc.searchTitle("news");
        QTRY_COMPARE(bloc.state().secondSearchTitle, QStringLiteral("news"));
        bloc.clearSearch(false);
        QTRY_COMPARE(bloc.state().secondSearchTitle, QString());
    }

    // A row with episodes -1 expects build to fail. Object-shaped episode groups take their season
    // titles and covers from the seasons list, and season 0 disappears because it has no episodes.
    // Array-shaped groups are named from the prefix and the first episode's season and use the
    // series cover.
    void episodesFromASeriesAnswer_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("seasons");
        QTest::addColumn<int>("episodes");
        QTest::newRow("object groups use listed covers")
            << QByteArray(
                   R"({"seasons":[{"season_number":0,"name":"S0","cover":"c0"},{"season_number":1,"name":"S1","cover":"c1"},{"season_number":2,"name":"S2","cover":"c2"}],)"
                   R"("episodes":{"1":[{"id":"100","season":1,"title":"Pilot"}],"2":[{"id":"200","season":2},{"id":"201","season":2,"info":{"duration_secs":1500}}]}})")
            << QStringList{"S1|c1", "S2|c2"} << 3;
        QTest::newRow("array groups keyed by first season")
            << QByteArray(R"({"episodes":[[{"id":"1","season":3}],[{"id":"2","season":4}]]})")
            << QStringList{"Season 3|cover.png", "Season 4|cover.png"} << 2;
        QTest::newRow("no episodes fails") << QByteArray(R"({"seasons":[]})") << QStringList{} << -1;
        QTest::newRow("key not a number fails")
            << QByteArray(R"({"episodes":{"x":[{"id":"1"}]}})") << QStringList{} << -1;
    }
    // Watched entries read as series id, dash, episode id, and progress entries as series id,
    // colon, episode id, dash, fraction. So episode 100 gets 0.25 and episode 200 is watched.
    void episodesFromASeriesAnswer() {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, seasons);
        QFETCH(int, episodes);
        ContentModel series;
        series.setId("20");
        series.setTitle("Show");
        series.setIcon("cover.png");
        ViewingLists lists;
        lists.watched = {"20-200"};
        lists.progress = ViewingLists::parseProgress({"20:100-0.25"});
        const auto built = EpisodsBloc::build(series, answer, lists, "Season");
        QCOMPARE(built.has_value(), episodes >= 0);
        if (!built) return;
        QStringList got;
        for (const auto& s : built->seasons) got << s->title + "|" + s->cover;
        QCOMPARE(got, seasons);
        QCOMPARE(int(built->episods.size()), episodes);
        if (episodes == 3) {
            QCOMPARE(built->episods[0]->title(), QStringLiteral("Pilot"));
            QCOMPARE(built->episods[0]->progress, 0.25);
            // Episode 200 has no title, so its title is built from the series title followed by a
            // dash.
            QCOMPARE(built->episods[1]->title(), QStringLiteral("Show-"));
            QVERIFY(built->episods[1]->watched);
            QCOMPARE(built->episods[2]->duration(), QStringLiteral("1500"));
        }
    }

    // host keeps scheme and port and drops the path. The API address re-encodes the account, so a
    // space becomes %20. In the query shape an empty username item gives way to a later UserName,
    // + reads as a space and %2B as +. The path shape takes the two segments after playlist. An
    // address with neither shape keeps the whole address as host with an empty account.
    void panelAddressShapes_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("api");
        QTest::newRow("query with port")
            << "http://tv.example:8080/get.php?username=ann&password=pw1&type=m3u"
            << "http://tv.example:8080"
            << "ann"
            << "pw1"
            << "http://tv.example:8080/player_api.php?username=ann&password=pw1";
        QTest::newRow("query without port")
            << "https://tv.example/x/get.php?username=&UserName=ann&password=pw"
            << "https://tv.example"
            << "ann"
            << "pw"
            << "https://tv.example/player_api.php?username=ann&password=pw";
        QTest::newRow("special characters encoded")
            << "http://tv.example/get.php?username=a%20b&password=p%26w%23%2F%25"
            << "http://tv.example"
            << "a b"
            << "p&w#/%"
            << "http://tv.example/player_api.php?username=a%20b&password=p%26w%23%2F%25";
        QTest::newRow("query shape, IPv6 host keeps its brackets")
            << "http://[::1]:8080/get.php?username=u&password=p"
            << "http://[::1]:8080"
            << "u"
            << "p"
            << "http://[::1]:8080/player_api.php?username=u&password=p";
        QTest::newRow("query shape: + is a space, letters outside ASCII")
            << "http://tv.example/get.php?username=a+b%C3%A9&password=%2B1"
            << "http://tv.example" << QString::fromUtf8("a bé") << "+1"
            << "http://tv.example/player_api.php?username=a%20b%C3%A9&password=%2B1";
        QTest::newRow("path shape") << "http://tv.example:25461/playlist/ann/secret/m3u_plus"
                                    << "http://tv.example:25461"
                                    << "ann"
                                    << "secret"
                                    << "http://tv.example:25461/player_api.php?username=ann&password=secret";
        // Path segments are read decoded, so the account is encoded once, not twice.
        QTest::newRow("path shape, encoded account")
            << "http://tv.example/playlist/a%20b%26c/p%23w%2F%25x%2B/m3u_plus"
            << "http://tv.example"
            << "a b&c"
            << "p#w/%x+"
            << "http://tv.example/player_api.php?username=a%20b%26c&password=p%23w%2F%25x%2B";
        QTest::newRow("path shape, letters outside ASCII")
            << "http://tv.example/playlist/j%C3%B6rg/%D0%BF%D1%8C/m3u"
            << "http://tv.example" << QString::fromUtf8("jörg") << QString::fromUtf8("пь")
            << "http://tv.example/player_api.php?username=j%C3%B6rg&password=%D0%BF%D1%8C";
        QTest::newRow("none") << "http://lists.example/my.m3u"
                              << "http://lists.example/my.m3u"
                              << ""
                              << ""
                              << "http://lists.example/my.m3u/player_api.php?username=&password=";
    }
    void panelAddressShapes() {
        QFETCH(QString, address);
        // The split succeeds for every row, including the address with no account.
        const auto panel = PanelAddress::split(address);
        QVERIFY(panel);
        QTEST(panel->host, "host");
        QTEST(panel->username, "user");
        QTEST(panel->password, "password");
        QTEST(panel->apiUrl(), "api");
    }

    // The offset is timestamp_now minus time_now read as local time: timestamp base + 3600 against
    // local 10:00, which is base, gives 3600. A null expiry reads as the text "null". A missing
    // server_info, a non-object answer, a timestamp that cannot fit after subtraction, and clocks
    // centuries apart all fail the read.
    void loginAnswers_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<QString>("expiry");
        QTest::addColumn<qint64>("offset");
        // time_now is the panel's local time; 2026-03-01 10:00 here is `base` seconds.
        QTest::newRow("panel an hour ahead")
            << QByteArray(
                   R"({"user_info":{"exp_date":"1900000000"},"server_info":{"timestamp_now":%1,"time_now":"2026-03-01 10:00:00"}})")
            << true << "1900000000" << qint64(3600);
        QTest::newRow("timestamp as text, no expiry")
            << QByteArray(
                   R"({"user_info":{"exp_date":null},"server_info":{"timestamp_now":"%1","time_now":"2026-03-01 10:00:00"}})")
            << true << "null" << qint64(3600);
        QTest::newRow("no server info") << QByteArray(R"({"user_info":{}})") << false << "" << qint64(0);
        QTest::newRow("not an object") << QByteArray("[1]") << false << "" << qint64(0);
        // Once undefined behaviour (the subtraction overflowed); now no readable time.
        QTest::newRow("timestamp at the end of time")
            << QByteArray(
                   R"({"user_info":{},"server_info":{"timestamp_now":"9223372036854775807","time_now":"0001-01-01 00:00:00"}})")
            << false << "" << qint64(0);
        QTest::newRow("clocks two centuries apart")
            << QByteArray(
                   R"({"user_info":{},"server_info":{"timestamp_now":1,"time_now":"2226-03-01 10:00:00"}})")
            << false << "" << qint64(0);
    }
    void loginAnswers() {
        QFETCH(QByteArray, answer);
        const qint64 base = QDateTime(QDate(2026, 3, 1), QTime(10, 0)).toSecsSinceEpoch();
        // Only rows whose text contains %1 get the timestamp; the others pass through unchanged.
        answer.replace("%1", QByteArray::number(base + 3600));
        QString problem;
        const auto login = PanelLoginAnswer::read(answer, &problem);
        QTEST(login.has_value(), "reads");
        // The problem text is set exactly when the read fails and left empty when it succeeds.
        QCOMPARE(problem.isEmpty(), login.has_value());
        if (!login) return;
        QTEST(login->expiry, "expiry");
        QTEST(login->offset, "offset");
    }

    void selectionLogsInAndLoads_data() {
        QTest::addColumn<QByteArray>("login");
        QTest::addColumn<bool>("panel");
        QTest::addColumn<QString>("offset");
        QTest::newRow("panel")
            << QByteArray(
                   R"({"user_info":{"auth":1,"exp_date":"1900000000"},"server_info":{"timestamp_now":%1,"time_now":"%2"}})")
            << true << "3600";
        QTest::newRow("numeric text timestamp")
            << QByteArray(
                   R"({"user_info":{"exp_date":null},"server_info":{"timestamp_now":"%1","time_now":"%2"}})")
            << true << "3600";
        // Without a readable login the playlist is taken as M3U. Its get.php address has no
        // action, so the download returns this same login JSON, which lists nothing.
        QTest::newRow("no server info") << QByteArray(R"({"user_info":{"auth":0}})") << false << "";
    }
    void selectionLogsInAndLoads() {
        QFETCH(QByteArray, login);
        QFETCH(bool, panel);
        const QDateTime local(QDate(2026, 3, 1), QTime(10, 0));
        // Filling %1 and %2 from the same local time plus 3600 s makes a readable login yield a
        // time offset of 3600.
        login.replace("%1", QByteArray::number(local.toSecsSinceEpoch() + 3600));
        login.replace("%2", local.toString("yyyy-MM-dd HH:mm:ss").toUtf8());
        m_panel->answers[""] = login;
        PlayListBloc playlists;
        UserBloc user;
        ContentBloc content;
        SessionFlow repo(flowParts(), &playlists, &user, &content);
        const QString address = m_panel->server.baseUrl() + "get.php?username=u&password=p";
        // updatePlayLists runs asynchronously, so the selection below waits until the playlist
        // bloc is idle.
        playlists.updatePlayLists({PlayListModel::fromJson(QJsonObject{{"id", "4"}, {"url", address}})});
        QTRY_VERIFY(playlists.idle());
        QSignalSpy made(&repo, &SessionFlow::sourceChanged);
        // The id is unknown, so the first and only playlist, id "4", is chosen and stored as the
        // most recent one.
        QCoro::waitFor(repo.select(nullptr, "missing-id", false));
        QCOMPARE(m_storage->getCoreData(StorageKeys::recentPlaylistId), QStringLiteral("4"));
        // One selection changes the source exactly once.
        QCOMPARE(made.size(), 1);
        QCOMPARE(repo.source().isM3u(), !panel);
        QCOMPARE(repo.source().userAgent, AppConstants::USER_AGENT_DEFAULT);
        QCOMPARE(repo.source().playlistUrl, address);
        // The load asked for carries the same source.
        QTRY_COMPARE(content.state().source, repo.source());
        if (panel) {
            QTEST(QString::number(repo.source().timeOffset), "offset");
            QTRY_COMPARE(user.state().status, UserProcessStatus::EXPIRE_UPDATED);
            QTRY_COMPARE(content.state().status, ContentProcessStatus::LOADED);
            QCOMPARE(content.state().movies.size(), 2);
        } else {
            QTRY_VERIFY(content.state().status ==
                        ContentProcessStatus::LOADED);  // read as M3U: nothing in it
            QVERIFY(content.state().movies.isEmpty());
        }
    }

    // Which playlist a selection takes: the given id, else the stored most recent one, else the
    // first; the chosen playlist's own stored user agent applies.
    void selectionChoosesThePlaylist_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("recent");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("given id") << "2"
                                  << "1"
                                  << "2";
        QTest::newRow("empty id: the most recent") << ""
                                                   << "2"
                                                   << "2";
        QTest::newRow("empty id, none recent: the first") << ""
                                                          << ""
                                                          << "1";
        QTest::newRow("unknown id: the first") << "9"
                                               << "2"
                                               << "1";
    }
    void selectionChoosesThePlaylist() {
        QFETCH(QString, id);
        QFETCH(QString, recent);
        QFETCH(QString, chosen);
        m_panel->answers[""] = loginAnswer();
        // Playlist "2"'s own store gets a custom user agent. Store "1" is then reopened so the
        // recent id is saved to core while playlist "1" is open.
        QVERIFY(QCoro::waitFor(m_storage->initDataStroage("2")).ok);
        m_storage->saveStringData(StorageKeys::userAgent, "Custom/2");
        QVERIFY(QCoro::waitFor(m_storage->initDataStroage("1")).ok);
        m_storage->saveCoreData(StorageKeys::recentPlaylistId, recent);
        PlayListBloc playlists;
        ContentBloc content;
        SessionFlow repo(flowParts(), &playlists, nullptr, &content);
        const QString base = m_panel->server.baseUrl();
        playlists.updatePlayLists({playlist("1", base + "get.php?username=one&password=p"),
                                   playlist("2", base + "get.php?username=two&password=p")});
        QTRY_VERIFY(playlists.idle());
        QCoro::waitFor(repo.select(nullptr, id, false));
        QCOMPARE(m_storage->getCoreData(StorageKeys::recentPlaylistId), chosen);
        QCOMPARE(repo.source().username, chosen == "1" ? QString("one") : QString("two"));
        // Only choosing playlist "2" brings its stored user agent; otherwise the default applies.
        QCOMPARE(repo.source().userAgent,
                 chosen == "2" ? QString("Custom/2") : AppConstants::USER_AGENT_DEFAULT);
        QCOMPARE(repo.source().isM3u(), false);
        QTRY_VERIFY(content.running() == 0);
    }

    // A path-shape address that stops after the user name counts as a panel without a login, and
    // the previous playlist's panel values stay.
    void pathShapeWithoutPasswordKeepsThePanel() {
        m_panel->answers[""] = loginAnswer();
        PlayListBloc playlists;
        ContentBloc content;
        SessionFlow repo(flowParts(), &playlists, nullptr, &content);
        const QString base = m_panel->server.baseUrl();
        // Playlist "2" has a path-shape address with a user name and no password segment.
        playlists.updatePlayLists(
            {playlist("1", base + "get.php?username=one&password=p"), playlist("2", base + "playlist/ann")});
        QTRY_VERIFY(playlists.idle());
        QCoro::waitFor(repo.select(nullptr, "1", false));
        QTRY_COMPARE(content.state().status, ContentProcessStatus::LOADED);
        // Selecting the first playlist logs in once, as checked before the second selection.
        QCOMPARE(m_panel->logins(), 1);
        const ActiveSource before = repo.source();
        QCOMPARE(before.username, QString("one"));
        QCoro::waitFor(repo.select(nullptr, "2", false));
        QCOMPARE(m_storage->getCoreData(StorageKeys::recentPlaylistId), QString("2"));
        QCOMPARE(repo.source().isM3u(), false);
        // After choosing "2", host, account and API address still equal playlist "1"'s, and no
        // second login is made.
        QCOMPARE((QStringList{repo.source().host, repo.source().username, repo.source().password,
                              repo.source().apiUrl}),
                 (QStringList{before.host, before.username, before.password, before.apiUrl}));
        QCOMPARE(m_panel->logins(), 1);
        QTRY_VERIFY(content.running() == 0);
        QCOMPARE(content.state().status, ContentProcessStatus::LOADED);
    }

    // Start-up end to end: the account service's list, the selection of the most recent
    // playlist, its catalogue asked for, and the home screen 2 s later, once.
    void startUpShowsHomeTwoSecondsAfterTheLoadIsAsked() {
        m_panel->answers[""] = loginAnswer();
        const QString base = m_panel->server.baseUrl();
        const QJsonObject auth{
            {"parent_synced", "1"},
            {"device_key", "K1"},
            {"mac_address", "AA:BB:CC:DD:EE:01"},
            {"urls",
             QJsonArray{QJsonObject{{"id", "1"}, {"url", base + "get.php?username=one&password=p"}},
                        QJsonObject{{"id", "2"}, {"url", base + "get.php?username=two&password=p"}}}}};
        const QString envelope = DataEncodeRepository().customEncode(
            QString::fromUtf8(QJsonDocument(auth).toJson(QJsonDocument::Compact)));
        m_panel->authenticate = QJsonDocument(QJsonObject{{"data", envelope}}).toJson(QJsonDocument::Compact);
        test::configure([&](AppConfig& c) { c.API_BASE_URL = base; });
        m_storage->saveCoreData(StorageKeys::recentPlaylistId, "2");

        PlayListBloc playlists;
        UserBloc user;
        ContentBloc content;
        SessionFlow repo(flowParts(), &playlists, &user, &content);
        QElapsedTimer clock;
        qint64 loadAsked = -1;
        QList<qint64> homes;
        // Records the elapsed time of the first LOADING state only; later loading states do not
        // move it.
        connect(&content, &ContentBloc::stateChanged, this, [&] {
            if (content.state().status == ContentProcessStatus::LOADING && loadAsked < 0)
                loadAsked = clock.elapsed();
        });
        connect(&repo, &SessionFlow::readyForHome, this, [&] { homes << clock.elapsed(); });
        clock.start();
        // The returned task is kept so the test can poll isReady while the event loop turns.
        const QCoro::Task<> started = repo.load(nullptr);  // ready once the home screen was asked for
        QTRY_VERIFY_WITH_TIMEOUT(started.isReady(), 20000);
        QCOMPARE(homes.size(), 1);
        QVERIFY(loadAsked >= 0);
        // The pause is a timer, which may fire up to 5 % early.
        QVERIFY2(homes.first() - loadAsked >= 1900, qPrintable(QString::number(homes.first() - loadAsked)));
        QCOMPARE(repo.source().username, QString("two"));
        QCOMPARE(m_panel->logins(), 1);
        QTRY_VERIFY(content.running() == 0 && playlists.idle());
        QCOMPARE(playlists.selectedPlaylistId(), QString("2"));
        QCOMPARE(content.state().status, ContentProcessStatus::LOADED);
        QCOMPARE(content.state().movies.size(), 2);
        // Checked again after the load has finished, so a second home signal raised late would
        // also fail the test.
        QCOMPARE(homes.size(), 1);
    }

private:
    // Set in init() to the test panel's account; some tests overwrite it before loading.
    ActiveSource m_source;  // the test panel's account
    // Each SessionFlow gets a new PlaylistRepository and the test's storage; the third part is
    // left null.
    SessionFlow::Parts flowParts() const {
        return {std::make_shared<PlaylistRepository>(), m_storage, nullptr};
    }

    // Owns the temporary directory that init() sets as LOCAL_DATA_PATH, so storage files live only
    // as long as the current case.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::shared_ptr<StorageRepository> m_storage;
    std::shared_ptr<ContentRepository> m_repo;
    std::unique_ptr<Panel> m_panel;
    // The time the repository's injected clock returns; tests assign it to move that clock.
    QDateTime m_now;
};

// Runs the tests under a QCoreApplication with no GUI; QTRY waits, qWaitFor and QCoro::waitFor
// turn its event loop so replies and coroutines progress.
QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
