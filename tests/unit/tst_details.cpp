// The detail pages' rules against a scripted panel and TMDB on loopback: the facts taken from the
// detail answer, the cast row and its keys, favourites, trailers, the person's movies, the series'
// seasons and episodes with the restored episode, the season list's keys, and the roads into the
// player page (resume question, next episode).
#include "CoreStoreFixture.h"
#include "FakeEngine.h"
#include "FakeHttpServer.h"
#include "TestConfig.h"
#include "TestSources.h"
#include "TestSupport.h"

#include "blocs/content/ContentBloc.h"
#include "blocs/episods/EpisodsBloc.h"
#include "repositories/content/ContentRepository.h"
#include "repositories/player/PlayerRepository.h"
#include "repositories/storage/StorageKeys.h"
#include "repositories/util/UtilRepository.h"
#include "views/details/CastMoviesViewModel.h"
#include "views/details/ContentDetailViewModel.h"
#include "views/details/DetailPages.h"
#include "views/details/SeriesDetailViewModel.h"
#include "views/details/SeriesSeasonViewModel.h"
#include "views/player/PlayerScreenModel.h"
#include "views/shell/Shell.h"
#include "views/widgets/AppKey.h"

#include <QDesktopServices>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace orvane;
using test::FakeEngine;

namespace {

ContentPtr record(const QString& id, const QString& tmdb = {}, const QString& trailer = {}) {
    auto c = std::make_shared<ContentModel>();
    c->setId(id);
    c->setTitle("Title " + id);
    c->setIcon("http://img/" + id + ".png");
    c->setCategoryId("5");
    c->setExtension("mkv");
    c->setTmdb(tmdb);
    c->setTrailer(trailer);
    return c;
}

// Builds a credits-shaped TMDB body with `people` entries, whose ids count from 100. For example,
// castAnswer(3) yields Person 100, 101 and 102 with profile paths /p100.png to /p102.png.
// castAnswer(0) yields an empty cast array, which is the "no cast" row of movieKeys.
QByteArray castAnswer(int people) {
    QByteArray out = R"({"id":1,"cast":[)";
    // A comma goes before every entry except the first, so that the array stays valid JSON for any
    // count, zero included.
    for (int i = 0; i < people; ++i)
        out +=
            (i ? "," : "") +
            QStringLiteral(R"({"id":%1,"name":"Person %1","profile_path":"/p%1.png"})").arg(100 + i).toUtf8();
    return out + "]}";
}

// Builds a person-credits body with `movies` films, whose ids count from 500. Each film has
// vote_average 7.26, which castMovies expects to be shown as "7.3". Only the film at index 1
// carries a "key" ("yt1"). The trailers test relies on this: the first film opens nothing, and the
// second opens the watch page for yt1.
QByteArray personAnswer(int movies) {
    QByteArray out = R"({"id":1,"cast":[)";
    for (int i = 0; i < movies; ++i)
        out +=
            (i ? "," : "") +
            QStringLiteral(
                R"({"id":%1,"title":"Film %1","poster_path":"/f%1.png","vote_average":7.26,"release_date":"2001-02-03"%2})")
                .arg(500 + i)
                .arg(i == 1 ? QString(R"(,"key":"yt1")") : QString())
                .toUtf8();
    return out + "]}";
}

// Three seasons: 1 with 3 episodes (101..103), 2 with 2 (201, 202), 3 with 1 (301).
QByteArray seriesAnswer(const QString& duration = "00:45:00") {
    // The panel's series answer has three named seasons. Only episode 101 has duration_secs; its
    // 2700 seconds show as "45 Min", while the others show "0 Min". The duration argument fills
    // info.duration. Passing "45", which has no colon, makes seriesPage expect nothing to load and
    // the failure toast to appear.
    return QStringLiteral(
               R"({"seasons":[{"season_number":1,"name":"First"},{"season_number":2,"name":"Second"},)"
               R"({"season_number":3,"name":"Third"}],)"
               R"("info":{"plot":"A plot","releaseDate":"2011-04-17","duration":"%1","genre":"Drama",)"
               R"("cover":"http://img/cover.png","video":{"width":1920}},)"
               R"("episodes":{"1":[{"id":"101","season":1,"info":{"duration_secs":2700}},)"
               R"({"id":"102","season":1},{"id":"103","season":1}],)"
               R"("2":[{"id":"201","season":2},{"id":"202","season":2}],"3":[{"id":"301","season":3}]}})")
        .arg(duration)
        .toUtf8();
}

}  // namespace

// All detail-page tests share one fake HTTP server built in initTestCase. Its handler reads the
// m_*Answer members and m_tmdbStatus at request time. A test therefore sets those members before
// it triggers a load, and init resets them before every test and every data row.
class TestDetails : public QObject {
    Q_OBJECT

public slots:
    // Registered in initTestCase as the handler for https URLs, so trailer openings land here
    // instead of in a browser. The handler is invoked by its name, so it must stay a slot that
    // takes a const QUrl&.
    void openedUrl(const QUrl& url) { m_opened << url.toString(); }

private slots:
    // Runs once before all tests. It sets up the storage and the server, which stay up for the
    // whole run.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // The stores live inside the temporary directory, which is removed together with m_dir
        // when the test object is destroyed.
        m_storage = test::registerStores(m_dir.path());
        QVERIFY(m_storage);
        // The lambda captures this, so each request answers with whatever the running test last
        // placed in the members. The server never needs to be restarted.
        m_server = std::make_unique<test::FakeHttpServer>([this](const test::FakeHttpServer::Request& r) {
            test::FakeHttpServer::Answer a;
            // The request path includes the query string, as castRow shows by matching
            // "?api_key=". That is why the panel's action names, which appear after
            // player_api.php, are found with contains().
            if (r.path.contains("get_vod_info"))
                a.body = m_vodAnswer;
            else if (r.path.contains("get_series_info"))
                a.body = m_seriesAnswer;
            else if (r.path.startsWith("/tmdb/3/movie/")) {
                // The movie-credits route and the person-credits route share one status. A test
                // that sets 503 or 500 therefore fails both routes; the body is still sent with
                // that status.
                a.status = m_tmdbStatus;
                a.body = m_castAnswer;
            } else if (r.path.startsWith("/tmdb/3/person/")) {
                a.status = m_tmdbStatus;
                a.body = m_personAnswer;
            } else {
                // Any other path gets a 404 with an empty body.
                a.status = 404;
            }
            return a;
        });
        // From here on, QDesktopServices sends https URLs to openedUrl.
        QDesktopServices::setUrlHandler("https", this, "openedUrl");
    }
    // Removes the handler so that it does not refer to this object after the run ends.
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler("https"); }

    // Runs before each test function and before each of its data rows. It registers new
    // repositories and a new shell, clears the stored lists and resets every server answer.
    void init() {
        const QString base = m_server->baseUrl();
        // Streams from one host, lists and details from the test server.
        m_panel = test::panelSource("http://panel.example:8080", "user", "pass");
        m_panel.apiUrl = base + "player_api.php?username=user&password=pass";
        // Places TMDB under the server's "tmdb" path, so its requests arrive as "/tmdb/3/…" and
        // match the two TMDB routes.
        test::configure([&](AppConfig& c) { c.TMDB_API_BASE = base + "tmdb"; });
        test::configure([&](AppConfig& c) { c.TMDB_IMAGE_BASE = "http://tmdb-images"; });
        test::configure([&](AppConfig& c) { c.TRAILER_SITE = "https://www.youtube.com"; });
        m_util = std::make_shared<UtilRepository>();
        ServiceRegistry::instance().registerInstance(m_util);
        m_shell = std::make_shared<Shell>();
        ServiceRegistry::instance().registerInstance(m_shell);
        ServiceRegistry::instance().registerInstance(std::make_shared<PlayerRepository>());
        auto repo = std::make_shared<ContentRepository>();
        repo->setSource(m_panel);
        ServiceRegistry::instance().registerInstance(repo);
        // Empties the favourite, resume and watched lists. This keeps what one test stores, such
        // as favourites' ",7" or seriesPage's resume entry, from changing the next test.
        for (const QString& key : {StorageKeys::favoriteMovies, StorageKeys::continueWatchMovies,
                                   StorageKeys::continueWatchEpisods, StorageKeys::watchedEpisods,
                                   StorageKeys::watchedSeries, StorageKeys::watchedMovies})
            m_storage->saveStringData(key, QString());
        // With empty detail answers, a test that sets nothing sees the "no answer" case. The
        // defaults are three cast members, four films and status 200.
        m_vodAnswer.clear();
        m_seriesAnswer.clear();
        m_castAnswer = castAnswer(3);
        m_personAnswer = personAnswer(4);
        m_tmdbStatus = 200;
        m_opened.clear();
        m_toasts.clear();
        // Records the text each time a toast becomes visible. Changes that hide a toast are
        // ignored, so m_toasts lists each message once, in the order shown.
        connect(m_shell->toasts(), &ToastQueue::currentChanged, this, [this] {
            if (m_shell->toasts()->showing()) m_toasts << m_shell->toasts()->text();
        });
    }

    // What the header shows for each shape of the panel's answer; the record's own trailer stays
    // only when there is no "info" map to replace it.
    void movieFacts_data() {
        // Each row gives the panel's raw body and the facts the header should end with. It also
        // says whether the "Failed to load the details" toast appears.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>(
            "facts");  // plot, year, duration, languages, rating, trailer, codec, genre
        QTest::addColumn<QString>("cover");
        QTest::addColumn<bool>("toast");
        const QString poster = "http://img/7.png";
        // "description" wins over "plot" (D is shown, not P). "01:45:00" becomes "1hr 45min". The
        // country "US, GB" counts as 2 languages. cover_big replaces the record's poster, and the
        // answer's trailer yt9 replaces the record's "rec".
        QTest::newRow("everything")
            << QByteArray(
                   R"({"info":{"description":"D","plot":"P","releasedate":"2019-05-24","duration":"01:45:00","country":"US, GB",)"
                   R"("rating":"7.3","youtube_trailer":"yt9","cover_big":"http://img/big.png","genre":"Drama",)"
                   R"("video":{"codec_name":"hevc"}}})")
            << QStringList{"D", "2019", "1hr 45min", "2", "7.3", "yt9", "hevc", "Drama"}
            << "http://img/big.png" << false;
        // "0:50" shows as "0hr 50min". A missing country still counts as 1 language. A numeric
        // rating 6 shows as "6". The empty "video" map gives an empty codec, and because the info
        // map has no trailer, the record's trailer is dropped.
        QTest::newRow("plot, no country, numbers as text")
            << QByteArray(
                   R"({"info":{"plot":"P","releasedate":"2001","duration":"0:50","rating":6,"video":{}}})")
            << QStringList{"P", "2001", "0hr 50min", "1", "6", "", "", ""} << poster << false;
        // An info that is an array, not a map, is treated as absent. Nothing is filled in, the
        // record's trailer stays and there is no toast.
        QTest::newRow("info of the wrong type: title only")
            << QByteArray(R"({"info":[],"movie_data":[]})") << QStringList{"", "", "", "", "", "rec", "", ""}
            << poster << false;
        // An empty body and a non-JSON body both keep only the title and the record's trailer, and
        // both raise the toast.
        QTest::newRow("no answer") << QByteArray() << QStringList{"", "", "", "", "", "rec", "", ""} << poster
                                   << true;
        QTest::newRow("not JSON") << QByteArray("<html>") << QStringList{"", "", "", "", "", "rec", "", ""}
                                  << poster << true;
        // A duration without a colon stops the parse after plot and year. Everything read later
        // stays empty, including languages and the answer's trailer "x". The record's "rec"
        // survives and the toast is raised.
        QTest::newRow("duration without a colon")
            << QByteArray(
                   R"({"info":{"plot":"P","releasedate":"1999-01-02","duration":"105","country":"US","youtube_trailer":"x"}})")
            << QStringList{"P", "1999", "", "", "", "rec", "", ""} << poster << true;
        // "ab:cd" fails in the same way. Only the plot is set, since this answer has no
        // releasedate.
        QTest::newRow("duration not numbers")
            << QByteArray(R"({"info":{"plot":"P","duration":"ab:cd"}})")
            << QStringList{"P", "", "", "", "", "rec", "", ""} << poster << true;
        // An info map holding only an empty duration is accepted without a toast. The duration
        // stays empty, the language count is 1, and the record's trailer is dropped.
        QTest::newRow("answer without a trailer drops the record's")
            << QByteArray(R"({"info":{"duration":""}})") << QStringList{"", "", "", "1", "", "", "", ""}
            << poster << false;
    }
    // The record is built with trailer "rec" and no TMDB id, so no cast request is made and only
    // the panel answer matters.
    void movieFacts() {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, facts);
        m_vodAnswer = answer;
        ContentBloc content;
        content.seed(sourceState(m_panel));
        // A panel-sourced page starts in the loading state, before loadDetails is called.
        ContentDetailViewModel page(&content, nullptr, ContentsType::movie, record("7", "", "rec"));
        QVERIFY(page.loading());
        page.loadDetails();
        // QTRY polls until the asynchronous detail request has been answered and handled.
        QTRY_VERIFY(!page.loading());
        QCOMPARE((QStringList{page.plot(), page.year(), page.duration(), page.languageCount(), page.rating(),
                              page.trailerId(), page.codec(), page.genre()}),
                 facts);
        QTEST(page.cover(), "cover");
        QTEST(m_toasts.contains("Failed to load the details"), "toast");
        // The title comes from the record and stays the same whatever the answer contained.
        QCOMPARE(page.title(), QString("Title 7"));
    }

    // M3U movies have no panel to ask: no spinner, no detail request.
    void m3uMovieOpensWithoutSpinner() {
        // The request count is taken before the page exists. That lets the later comparison show
        // that neither construction nor loadDetails reached the server.
        const int asked = int(m_server->requests().size());
        ContentBloc content;
        content.seed(sourceState(test::m3uSource()));
        ContentDetailViewModel page(&content, nullptr, ContentsType::movie, record("7"));
        QVERIFY(!page.loading());
        page.loadDetails();
        // There is no loading flag to wait for here, so a fixed 50 ms wait gives any stray request
        // time to arrive.
        QTest::qWait(50);
        QCOMPARE(int(m_server->requests().size()), asked);
        QVERIFY(m_toasts.isEmpty());
    }

    // Each row gives the TMDB id, the status and body that TMDB returns, and the names the cast
    // row should show.
    void castRow_data() {
        QTest::addColumn<QString>("tmdb");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("three people")
            << "55" << 200 << castAnswer(3) << QStringList{"Person 100", "Person 101", "Person 102"};
        // An error status, unreadable bytes, or a "cast" that is not a list all leave the row
        // empty, without failing the page.
        QTest::newRow("TMDB down") << "55" << 503 << castAnswer(3) << QStringList{};
        QTest::newRow("garbage") << "55" << 200 << QByteArray("\x01{cast") << QStringList{};
        QTest::newRow("cast not a list") << "55" << 200 << QByteArray(R"({"cast":"many"})") << QStringList{};
        QTest::newRow("no TMDB id: not asked") << "" << 200 << castAnswer(3) << QStringList{};
    }
    // The page is built without a content bloc, which shows that the cast row does not depend on
    // one.
    void castRow() {
        QFETCH(QString, tmdb);
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, names);
        m_tmdbStatus = status;
        m_castAnswer = answer;
        // Gives the panel a valid answer, so that the only thing that varies between rows is TMDB.
        m_vodAnswer = R"({"info":{"duration":"01:00:00"}})";
        // Forgets earlier requests so that the scan below sees only this row's traffic.
        m_server->clearRequests();
        ContentDetailViewModel page(nullptr, nullptr, ContentsType::movie, record("7", tmdb));
        page.loadDetails();
        QTRY_VERIFY(!page.loading());
        QStringList shown;
        for (const QVariant& row : page.castRows()) shown << row.toMap().value("name").toString();
        QCOMPARE(shown, names);
        bool askedTmdb = false;
        // Looks for a credits request for this id that carries an api_key parameter. With an empty
        // id no such request may exist; otherwise it must exist.
        for (const auto& r : m_server->requests())
            askedTmdb =
                askedTmdb || r.path.startsWith("/tmdb/3/movie/" + tmdb.toUtf8() + "/credits?api_key=");
        QCOMPARE(askedTmdb, !tmdb.isEmpty());
        // The icon is built from the image base, a fixed size segment and the profile path of the
        // first person.
        if (!names.isEmpty())
            QCOMPARE(page.castList().first()->icon,
                     QString("http://tmdb-images/t/p/w220_and_h330_face/p100.png"));
    }

    // The keys of the movie page; castRow/index: where the highlight ends; button: the one
    // highlighted outside the cast row (0 Watch Now, 2 Favorite).
    void movieKeys_data() {
        // Each row gives the cast size, the keys pressed, and where the highlight ends up. It also
        // gives how many plays and which cast opening should follow. The "button" column matters
        // only when the highlight is outside the cast row.
        QTest::addColumn<int>("people");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("castRow");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("plays");
        QTest::addColumn<int>("opened");  // cast member opened, -1 for none
        QTest::addColumn<int>("button");
        using K = AppKey;
        QTest::newRow("Enter at once plays") << 3 << QList<int>{K::Enter} << false << -1 << 1 << -1 << 0;
        QTest::newRow("Down then Enter opens the first")
            << 3 << QList<int>{K::Down, K::Enter} << true << 0 << 0 << 0 << 0;
        // Down enters the cast row at index 0, and Left at index 0 stays there. No Enter follows,
        // so nothing opens.
        QTest::newRow("Left on the first keeps it")
            << 3 << QList<int>{K::Down, K::Left, K::Left} << true << 0 << 0 << -1 << 0;
        // With three people, index 2 is the last. The extra Rights do nothing, so Enter opens
        // Person 102, which is opened 2.
        QTest::newRow("Right stops at the last")
            << 3 << QList<int>{K::Down, K::Right, K::Right, K::Right, K::Right, K::Enter} << true << 2 << 0
            << 2 << 0;
        QTest::newRow("Up leaves, Enter plays")
            << 3 << QList<int>{K::Down, K::Right, K::Up, K::Enter} << false << -1 << 1 << -1 << 0;
        // Tab enters the cast row and Right moves to 1. The next Tab leaves the row, and the
        // following Tab re-enters it at 0, not at 1.
        QTest::newRow("Tab enters, leaves, enters at the first")
            << 3 << QList<int>{K::Tab, K::Right, K::Tab, K::Tab} << true << 0 << 0 << -1 << 0;
        // After the first Enter, keys stay off until pageClosed, so the second Enter adds no
        // second play.
        QTest::newRow("Enter twice: one player")
            << 3 << QList<int>{K::Enter, K::Enter} << false << -1 << 1 << -1 << 0;
        // Without a trailer Right goes from Watch Now straight to Favorite, and stops there.
        QTest::newRow("Right to Favorite: Enter does not play")
            << 3 << QList<int>{K::Right, K::Right, K::Enter} << false << -1 << 0 << -1 << 2;
        QTest::newRow("Left back to Watch Now plays")
            << 3 << QList<int>{K::Right, K::Left, K::Left, K::Enter} << false << -1 << 1 << -1 << 0;
        // Going into the cast row and back with Up returns the highlight to Favorite (button 2),
        // not to Watch Now.
        QTest::newRow("the cast row and back keeps the button")
            << 3 << QList<int>{K::Right, K::Down, K::Up} << false << -1 << 0 << -1 << 2;
        // With an empty cast, Down, Left and Tab leave the highlight on Watch Now, so Enter still
        // plays.
        QTest::newRow("no cast: Down, Left and Tab do nothing")
            << 0 << QList<int>{K::Down, K::Left, K::Tab, K::Enter} << false << -1 << 1 << -1 << 0;
    }
    void movieKeys() {
        QFETCH(int, people);
        QFETCH(QList<int>, keys);
        m_castAnswer = castAnswer(people);
        m_vodAnswer = R"({"info":{"duration":"01:00:00"}})";
        // TMDB id "55" makes the page ask for credits, so the cast row holds `people` entries when
        // the keys are pressed.
        ContentDetailViewModel page(nullptr, nullptr, ContentsType::movie, record("7", "55"));
        page.loadDetails();
        QTRY_VERIFY(!page.loading());
        // The spies are created after loading, so they count only the emissions caused by the keys
        // below.
        QSignalSpy plays(&page, &ContentDetailViewModel::playRequested);
        QSignalSpy castOpened(&page, &ContentDetailViewModel::castRequested);
        QSignalSpy focus(&page, &ContentDetailViewModel::focusCast);
        for (int key : keys) page.handleKeyboard(key);
        QTEST(page.castRowActive(), "castRow");
        QTEST(page.castIndex(), "index");
        QTEST(int(plays.size()), "plays");
        QTEST(page.focusedButton(), "button");
        QFETCH(int, opened);
        if (opened >= 0) {
            QCOMPARE(castOpened.size(), 1);
            QCOMPARE(castOpened.first().first().toMap().value("name").toString(),
                     QString("Person %1").arg(100 + opened));
        } else {
            QCOMPARE(castOpened.size(), 0);
        }
        // The play signal carries the movie's id, here "7".
        if (!plays.isEmpty()) QCOMPARE(plays.first().first().toString(), QString("7"));
        // Keys come back once the page on top closes.
        if (!plays.isEmpty() || !castOpened.isEmpty()) {
            QVERIFY(!page.keysEnabled());
            page.pageClosed();
            QVERIFY(page.keysEnabled());
        }
        // The card under the highlight gets the input focus after its 50 ms.
        if (page.castRowActive())
            QTRY_VERIFY(!focus.isEmpty() && focus.last().first().toInt() == page.castIndex());
    }

    // "stored" is the saved favourite list after onLike. Liking from an empty list gives ",7".
    // Unliking from "7" leaves an empty string.
    void favourites_data() {
        QTest::addColumn<bool>("liked");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("stored");
        QTest::newRow("liking") << false << "Added to favorite"
                                << ",7";
        QTest::newRow("unliking") << true << "Removed from favorite"
                                  << "";
    }
    // The liked flag is set both in storage and on the record, so that the page, the bloc and
    // storage agree before the toggle.
    void favourites() {
        QFETCH(bool, liked);
        QFETCH(QString, toast);
        m_storage->saveStringData(StorageKeys::favoriteMovies, liked ? "7" : "");
        ContentBloc content;
        content.seed(sourceState(m_panel));
        ContentPtr movie = record("7");
        movie->liked = liked;
        ContentState s = sourceState(m_panel);
        s.status = ContentProcessStatus::LOADED;
        s.movies = {movie};
        content.seed(s);
        ContentDetailViewModel page(&content, nullptr, ContentsType::movie, movie);
        // The page takes its liked state from the record it was given.
        QCOMPARE(page.liked(), liked);
        page.onLike();
        // The page's flag flips at once, before the bloc's work has finished.
        QCOMPARE(page.liked(), !liked);
        // The toast, the storage and the bloc's copy of the movie are checked only after the bloc
        // reports no running work.
        QTRY_COMPARE(content.running(), 0);
        QTRY_COMPARE(m_toasts.value(0), toast);
        QTEST(m_storage->getStringData(StorageKeys::favoriteMovies), "stored");
        QCOMPARE(content.state().movies.first()->liked, !liked);
    }

    // The trailer opens its watch page through the system's handler; none without an id.
    void trailers() {
        // The answer's trailer id is joined to TRAILER_SITE as "/watch?v=<id>".
        m_vodAnswer = R"({"info":{"duration":"1:30","youtube_trailer":"abc_123"}})";
        ContentDetailViewModel page(nullptr, nullptr, ContentsType::movie, record("7"));
        page.loadDetails();
        QTRY_VERIFY(!page.loading());
        page.openYoutubeTrailer();
        QCOMPARE(m_opened, QStringList{"https://www.youtube.com/watch?v=abc_123"});
        m_vodAnswer = R"({"info":{"duration":"1:30"}})";
        // The answer has an info map without a trailer, so the record's "old" is dropped.
        // openYoutubeTrailer then opens nothing, and m_opened stays at one entry.
        ContentDetailViewModel bare(nullptr, nullptr, ContentsType::movie, record("8", "", "old"));
        bare.loadDetails();
        QTRY_VERIFY(!bare.loading());
        bare.openYoutubeTrailer();
        QCOMPARE(m_opened.size(), 1);

        m_personAnswer = personAnswer(3);
        // loadMovies fetches the person's films from the person route, with three films here.
        CastMoviesViewModel person(std::make_shared<CastModel>(CastModel{"9", "Someone", ""}));
        person.loadMovies();
        QTRY_VERIFY(!person.loading());
        person.openYoutubeTrailer();  // the first film has no key
        person.selectMovie(1);
        person.openYoutubeTrailer();
        // The film at index 0 had no key and opened nothing, so the second entry of m_opened is
        // the one from the film at index 1.
        QCOMPARE(m_opened.value(1), QString("https://www.youtube.com/watch?v=yt1"));
    }

    // Escape closes; the series form also clears the open series.
    void seriesShownAsMovie() {
        // The series form asks for get_series_info, not get_vod_info. The movie answer is emptied
        // so that only the series answer can fill the page.
        m_vodAnswer.clear();
        m_seriesAnswer = seriesAnswer();
        ContentBloc content;
        content.seed(sourceState(m_panel));
        EpisodsBloc episods(&content);
        ContentDetailViewModel page(&content, &episods, ContentsType::series, record("12", "99"));
        page.loadDetails();
        QTRY_VERIFY(!page.loading());
        // Loading the series through this page fills the episode bloc with the answer's three
        // seasons.
        QTRY_COMPARE(episods.state().seasons.size(), 3);
        QVERIFY(page.castList().isEmpty());  // series have no cast row
        QSignalSpy seasons(&page, &ContentDetailViewModel::seasonsRequested);
        QSignalSpy closed(&page, &ContentDetailViewModel::closeRequested);
        // There is no cast row, so Down does not move into one. Enter then asks for the season
        // list.
        page.handleKeyboard(AppKey::Down);
        page.handleKeyboard(AppKey::Enter);
        QCOMPARE(seasons.size(), 1);
        // Requesting the seasons turned keys off, so the page is reported closed before Escape can
        // act.
        page.pageClosed();
        page.handleKeyboard(AppKey::Escape);
        QCOMPARE(closed.size(), 1);
        // Escape both asks to close the page and empties the seasons held by the episode bloc.
        QTRY_COMPARE(episods.state().seasons.size(), 0);
    }

    // Each row gives the film count, TMDB's status, the keys, an optional clicked card, the index
    // selected at the end, and the titles whose search was requested.
    void castMovies_data() {
        QTest::addColumn<int>("movies");
        QTest::addColumn<int>("status");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("clicked");  // a card clicked after the keys, -1 for none
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("found");
        using K = AppKey;
        QTest::newRow("Enter finds the first")
            << 4 << 200 << QList<int>{K::Enter} << -1 << 0 << QStringList{"Film 500"};
        QTest::newRow("a click on the third")
            << 4 << 200 << QList<int>{} << 2 << 2 << QStringList{"Film 502"};
        // With two films, index 1 is the last. Three Rights end there, and Enter asks to find
        // "Film 501".
        QTest::newRow("Right stops at the end")
            << 2 << 200 << QList<int>{K::Right, K::Right, K::Right, K::Enter} << -1 << 1
            << QStringList{"Film 501"};
        // Left at 0, Up and Down do not move the selection, and without Enter nothing is searched.
        QTest::newRow("Left at the first stays")
            << 2 << 200 << QList<int>{K::Left, K::Up, K::Down} << -1 << 0 << QStringList{};
        // With status 500 there are no films. The selection stays at -1, and neither the keys nor
        // Enter ask for a search.
        QTest::newRow("TMDB down: nothing to find")
            << 4 << 500 << QList<int>{K::Down, K::Right, K::Enter} << -1 << -1 << QStringList{};
    }
    void castMovies() {
        QFETCH(int, movies);
        QFETCH(int, status);
        QFETCH(QList<int>, keys);
        QFETCH(int, clicked);
        m_personAnswer = personAnswer(movies);
        m_tmdbStatus = status;
        CastMoviesViewModel page(std::make_shared<CastModel>(CastModel{"9", "Someone", ""}));
        // The person page starts in the loading state before loadMovies is called.
        QVERIFY(page.loading());
        page.loadMovies();
        QTRY_VERIFY(!page.loading());
        QSignalSpy found(&page, &CastMoviesViewModel::findRequested);
        for (int key : keys) page.handleKeyboard(key);
        // A click both selects the card and asks to find its film, as the third-card row shows
        // (selected 2, "Film 502").
        if (clicked >= 0) page.findMovie(clicked);
        QTEST(page.selectedIndex(), "selected");
        QStringList titles;
        for (const auto& args : found) titles << args.first().toString();
        QTEST(titles, "found");
        // A vote_average of 7.26 is shown rounded to one decimal, as "7.3".
        if (page.selectedIndex() >= 0)
            QCOMPARE(page.selectedMap().value("rating").toString(), QString("7.3"));
    }

    // The series page: details, seasons from the episode groups, the last watched episode chosen.
    void seriesPage_data() {
        // Each row gives the panel's series answer and the stored resume list. It also gives the
        // season titles expected, the season and episode indices chosen, the codec, and whether
        // the failure toast appears.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("resume");
        QTest::addColumn<QStringList>("seasons");
        QTest::addColumn<int>("season");
        QTest::addColumn<int>("episode");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<bool>("toast");
        const QStringList three{"First", "Second", "Third"};
        QTest::newRow("no resume entry") << seriesAnswer() << "" << three << 0 << -1 << "h264" << false;
        // Only the entry whose part before the colon is this series' id, 12, counts. It names
        // episode 202, the second episode of the second season, so the season index is 1 and the
        // episode index is 1.
        QTest::newRow("resumes 202") << seriesAnswer() << "99:1-0.10,12:202-0.40" << three << 1 << 1 << "h264"
                                     << false;
        // An entry naming an episode that is not in the answer falls back to the first season with
        // no episode chosen.
        QTest::newRow("resume entry of a gone episode")
            << seriesAnswer() << "12:999-0.40" << three << 0 << -1 << "h264" << false;
        // A season list without any episode groups gives no seasons at all.
        QTest::newRow("empty episode groups")
            << QByteArray(R"({"seasons":[{"season_number":1}],"info":{},"episodes":{}})") << ""
            << QStringList{} << 0 << -1 << "" << false;
        // The colon-less duration makes the whole answer rejected. No seasons appear, the resume
        // entry is ignored, and the toast appears.
        QTest::newRow("bad duration: nothing loaded")
            << seriesAnswer("45") << "12:202-0.40" << QStringList{} << 0 << -1 << "" << true;
        QTest::newRow("no answer") << QByteArray() << "" << QStringList{} << 0 << -1 << "" << true;
    }
    void seriesPage() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, resume);
        QFETCH(int, season);
        QFETCH(int, episode);
        m_seriesAnswer = answer;
        // The resume list is stored before the page is built, so that loading can read it.
        m_storage->saveStringData(StorageKeys::continueWatchEpisods, resume);
        ContentBloc content;
        content.seed(sourceState(m_panel));
        EpisodsBloc episods(&content);
        // Fills the episode bloc with a different series first, so that the next step can show
        // that opening a series page clears it.
        episods.loadEpisods(record("77"), seriesAnswer());  // an earlier series, cleared on opening
        QTRY_COMPARE(episods.state().seasons.size(), 3);
        SeriesDetailViewModel page(&content, &episods, ContentsType::series, record("12", "", "old"));
        // Constructing the page alone empties the seasons left from series 77.
        QTRY_COMPARE(episods.state().seasons.size(), 0);
        page.load();
        // The timeout is longer than the default because loading and the resume selection are
        // asynchronous.
        QTRY_VERIFY_WITH_TIMEOUT(!page.loading(), 5000);
        QTEST(page.seasonTitles(), "seasons");
        QTRY_COMPARE(page.selectedSeasonIndex(), season);
        QTRY_COMPARE(page.selectedEpisodIndex(), episode);
        QTEST(page.codec(), "codec");
        QTEST(m_toasts.contains("Failed to load the details"), "toast");
        if (!page.seasonTitles().isEmpty()) {
            QCOMPARE(page.year(), QString("2011"));
            QCOMPARE(page.cover(), QString("http://img/cover.png"));
            // The record's trailer "old" is gone, since the answer's info map has no trailer.
            QVERIFY(page.trailerId().isEmpty());
            const QVariantMap first = page.episodeRows().first().toMap();
            // Episode labels read "S<season number> E<episode number>". The first card of the
            // chosen season is therefore "S2 E1" when the resume entry chose season index 1.
            QCOMPARE(first.value("label").toString(), QString("S%1 E1").arg(page.selectedSeasonIndex() + 1));
        }
    }

    // Cards of a season: their label, length and the pointer's season tabs.
    void seriesCardsFollowTheTabs() {
        m_seriesAnswer = seriesAnswer();
        ContentBloc content;
        content.seed(sourceState(m_panel));
        EpisodsBloc episods(&content);
        SeriesDetailViewModel page(&content, &episods, ContentsType::series, record("12"));
        page.load();
        QTRY_VERIFY(!page.loading());
        QCOMPARE(page.episodeRows().size(), 3);
        // Episode 101's 2700 seconds show as "45 Min". Episode 102 has no duration and shows "0
        // Min".
        QCOMPARE(page.episodeRows().first().toMap().value("minutes").toString(), QString("45 Min"));
        QCOMPARE(page.episodeRows().at(1).toMap().value("minutes").toString(), QString("0 Min"));
        QSignalSpy scroll(&page, &SeriesDetailViewModel::scrollEpisodesToStart);
        // Index 2 is the third season, which holds only episode 301. Switching to it also asks
        // once for the episode strip to scroll back to its start.
        page.selectSeason(2);
        QTRY_COMPARE(page.episodeRows().size(), 1);
        QCOMPARE(page.episodeRows().first().toMap().value("label").toString(), QString("S3 E1"));
        QTRY_COMPARE(scroll.size(), 1);
        // A card opens the player once; Play waits for the page to close.
        QSignalSpy plays(&page, &SeriesDetailViewModel::playRequested);
        QSignalSpy seasons(&page, &SeriesDetailViewModel::seasonsRequested);
        // The click plays 301 and turns keys off, so the goToNext that follows adds no second
        // play.
        page.onClickEpisod(0);
        page.goToNext();
        QCOMPARE(plays.size(), 1);
        // The second argument of the play signal is the episode id.
        QCOMPARE(plays.first().at(1).toString(), QString("301"));
        QCOMPARE(seasons.size(), 0);
        page.pageClosed();
        // After pageClosed, the first Enter asks for the season list and turns keys off again, so
        // the second Enter does nothing.
        page.handleKeyboard(AppKey::Enter);
        page.handleKeyboard(AppKey::Enter);
        QCOMPARE(seasons.size(), 1);
    }

    // The season list's keys, each pressed once the previous selection has arrived.
    void seasonKeys_data() {
        // Each row gives the keys and the final season index, episode index and list side. It also
        // gives the episode ids played, which are the first argument of playRequested.
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("season");
        QTest::addColumn<int>("episode");
        QTest::addColumn<bool>("seasonsActive");
        QTest::addColumn<QStringList>("played");
        using K = AppKey;
        // With no episode selected yet, Enter on the season list plays nothing.
        QTest::newRow("Enter before any episode") << QList<int>{K::Enter} << 0 << -1 << true << QStringList{};
        QTest::newRow("Down to the last season and past it")
            << QList<int>{K::Down, K::Down, K::Down} << 2 << -1 << true << QStringList{};
        QTest::newRow("Up at the first stays") << QList<int>{K::Up} << 0 << -1 << true << QStringList{};
        // Right moves into the episodes and selects the first. Down moves to the second, and Enter
        // plays it (102).
        QTest::newRow("Right into the episodes, Down, Enter")
            << QList<int>{K::Right, K::Down, K::Enter} << 0 << 1 << false << QStringList{"102"};
        // Tab also moves into the episodes. Season 1 has three episodes, so the third Down stays
        // at index 2.
        QTest::newRow("Down past the last episode")
            << QList<int>{K::Tab, K::Down, K::Down, K::Down} << 0 << 2 << false << QStringList{};
        QTest::newRow("Left back to the seasons keeps the episode")
            << QList<int>{K::Right, K::Down, K::Left} << 0 << 1 << true << QStringList{};
        // Choosing season 2 clears the episode. Right then selects its first episode, and Enter
        // plays 201.
        QTest::newRow("another season clears the episode")
            << QList<int>{K::Right, K::Left, K::Down, K::Right, K::Enter} << 1 << 0 << false
            << QStringList{"201"};
    }
    // The episode bloc is filled before the page is built, so the page starts with all three
    // seasons. Its titles are numbered "Season N" rather than taken from the answer's names.
    void seasonKeys() {
        QFETCH(QList<int>, keys);
        ContentBloc content;
        content.seed(sourceState(m_panel));
        EpisodsBloc episods(&content);
        episods.loadEpisods(record("12"), seriesAnswer(), m_panel);
        QTRY_COMPARE(episods.state().seasons.size(), 3);
        SeriesSeasonViewModel page(&episods, record("12"));
        QCOMPARE(page.seasonTitles(), (QStringList{"Season 1", "Season 2", "Season 3"}));
        QSignalSpy played(&page, &SeriesSeasonViewModel::playRequested);
        for (int key : keys) {
            page.handleKeyboard(key);
            // A selection goes through the episode state; the next key reads its outcome.
            QTest::qWait(30);
        }
        QTEST(page.selectedSeasonIndex(), "season");
        QTEST(page.selectedEpisodIndex(), "episode");
        QTEST(page.seasonsActive(), "seasonsActive");
        QStringList ids;
        for (const auto& args : played) ids << args.first().toString();
        QTEST(ids, "played");
        // Leaving selects the first season again.
        QSignalSpy closed(&page, &SeriesSeasonViewModel::closeRequested);
        page.handleKeyboard(AppKey::Escape);
        QCOMPARE(closed.size(), 1);
        // Escape asks to close the page and puts the bloc's season selection back on the first
        // season.
        QTRY_COMPARE(episods.state().selectedSeasonIndex, 0);
    }

    // An M3U episode without its own address is not handed to the player.
    void episodeWithoutAddress_data() {
        // Each row gives the episode's M3U address and whether opening it should reach the player.
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("plays");
        QTest::newRow("with an address") << "http://m3u.example/e1.mp4" << true;
        QTest::newRow("without one") << "" << false;
    }
    void episodeWithoutAddress() {
        QFETCH(QString, address);
        auto series = record("s1");
        auto season = std::make_shared<SeasonModel>(SeasonModel{"Season 1", "", "1"});
        auto episode = std::make_shared<EpisodModel>();
        episode->setId("e1");
        episode->setSeriesId("s1");
        episode->setSeason("1");
        episode->setTitle("One");
        episode->setM3uUrl(address);
        // The seasons and episodes are attached to the record directly, because an M3U series has
        // no panel to ask for them.
        series->setParts(QList<SeasonPtr>{season}, QList<EpisodPtr>{episode});
        ContentBloc content;
        content.seed(sourceState(test::m3uSource()));
        EpisodsBloc episods(&content);
        SeriesDetailViewModel detail(&content, &episods, ContentsType::series, series);
        // M3U: no spinner, the seasons at once.
        QVERIFY(!detail.loading());
        // The M3U page never loads, so its seasons appear from the record without a request.
        QTRY_COMPARE(detail.seasonTitles(), QStringList{"Season 1"});
        SeriesSeasonViewModel page(&episods, series);
        QSignalSpy played(&page, &SeriesSeasonViewModel::playRequested);
        page.openEpisode(0);
        QTEST(played.size() == 1, "plays");
        QFETCH(bool, plays);
        // The "Unavailable to play the program" toast appears exactly when the play is refused.
        QCOMPARE(m_toasts.contains("Unavailable to play the program"), !plays);
    }

    // From the season list into the player page and on: next follows in the season and the list's
    // selection goes along; after the season's last episode the next season's first plays.
    void nextEpisode_data() {
        // Each row gives the index opened in season 1, the episode id expected after one skip
        // forward, and the list's selected index after it.
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("playing");
        QTest::addColumn<int>("selectedAfter");
        QTest::newRow("first to second") << 0 << "102" << 1;
        // Index 2 is episode 103, the last of season 1, so the next episode is 201. 201 sits at
        // index 0 of season 2.
        QTest::newRow("last of the season goes on") << 2 << "201" << 0;
    }
    void nextEpisode() {
        QFETCH(int, from);
        QFETCH(int, selectedAfter);
        ContentBloc content;
        content.seed(sourceState(m_panel));
        EpisodsBloc episods(&content);
        episods.loadEpisods(record("12"), seriesAnswer(), m_panel);
        QTRY_COMPARE(episods.state().seasons.size(), 3);
        SeriesSeasonViewModel page(&episods, record("12"));
        QSignalSpy played(&page, &SeriesSeasonViewModel::playRequested);
        // Opening the episode both asks for the player once and selects that episode in the list.
        page.openEpisode(from);
        QCOMPARE(played.size(), 1);
        QTRY_COMPARE(page.selectedEpisodIndex(), from);
        FakeEngine* e = nullptr;
        // The factory is set before the player is built, so the player's engine is a FakeEngine.
        // The factory also records the engine in e, so its opened addresses can be read.
        PlayerScreenModel::engineFactory() = [&](QObject* parent) { return e = new FakeEngine(parent); };
        PlayerScreenModel player;
        player.setBlocs(&content, &episods);
        QVERIFY(player.startEpisode(played.first().first().toString()));
        player.control()->stopWatch();
        // true skips forward, to the next episode.
        player.onSkip(true);
        QTEST(player.episode()->id(), "playing");
        // The stream address uses the panel host and credentials, not the fake server:
        // "/series/user/pass/<id>.mp4".
        QCOMPARE(e->opens.last(),
                 "http://panel.example:8080/series/user/pass/" + player.episode()->id() + ".mp4");
        // The season list's selection moves along with the player, into the next season when
        // needed.
        QTRY_COMPARE(page.selectedEpisodIndex(), selectedAfter);
    }

    // Leaving a movie part-way marks it; played again from its page, the player asks to resume.
    void resumeRoad_data() {
        // Each row gives where the first viewing was left, whether a resume question should
        // appear, the answer given, and the seeks the engine should receive.
        QTest::addColumn<double>("leftAt");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QList<double>>("seeks");
        // 1350 seconds is 22 minutes 30 seconds, so the question's message ends in "22:30".
        // Answering yes seeks once to 1350.
        QTest::newRow("left at 22:30, resumed") << 1350.0 << true << true << QList<double>{1350};
        QTest::newRow("left at 22:30, from the start") << 1350.0 << true << false << QList<double>{};
        // Eight seconds in is too early to mark, so the second start asks nothing.
        QTest::newRow("left at 0:08: no question") << 8.0 << false << false << QList<double>{};
    }
    void resumeRoad() {
        QFETCH(double, leftAt);
        QFETCH(bool, asked);
        QFETCH(bool, yes);
        ContentBloc content;
        ContentState s = sourceState(m_panel);
        s.status = ContentProcessStatus::LOADED;
        s.movies = {record("7")};
        content.seed(s);
        // An answer of "01:30:00" (5400 seconds) matches the duration that the engine reports
        // below.
        m_vodAnswer = R"({"info":{"duration":"01:30:00"}})";
        ContentDetailViewModel detail(&content, nullptr, ContentsType::movie, content.state().movies.first());
        detail.loadDetails();
        QTRY_VERIFY(!detail.loading());
        FakeEngine* e = nullptr;
        PlayerScreenModel::engineFactory() = [&](QObject* parent) { return e = new FakeEngine(parent); };
        QSignalSpy plays(&detail, &ContentDetailViewModel::playRequested);
        {
            detail.goToNext();
            PlayerScreenModel player;
            player.setBlocs(&content, nullptr);
            QVERIFY(player.startMovie(plays.last().first().toString()));
            player.control()->stopWatch();
            // The engine reports the full length and the position where viewing stopped. The back
            // request then lets the player store that position.
            e->setDuration(5400);
            e->setPosition(leftAt);
            emit player.control()->backRequested();
            // The stored position has to be written before the second start reads it.
            QTRY_COMPARE(content.running(), 0);
            // The first goToNext turned keys off, so the page must be reported closed for the
            // second goToNext to play.
            detail.pageClosed();
        }
        detail.goToNext();
        QCOMPARE(plays.size(), 2);
        PlayerScreenModel player;
        player.setBlocs(&content, nullptr);
        QVERIFY(player.startMovie("7"));
        player.control()->stopWatch();
        e->setDuration(5400);
        e->setPosition(2.5);
        // Exactly one dialog is expected when a position was stored, and none otherwise.
        QCOMPARE(m_shell->dialogs()->count(), asked ? 1 : 0);
        if (asked) {
            QVERIFY(m_shell->dialogs()->top()->message.endsWith("\n22:30"));
            if (yes)
                m_shell->dialogs()->yes(m_shell->dialogs()->top()->id);
            else
                m_shell->dialogs()->no(m_shell->dialogs()->top()->id);
        }
        QTEST(e->seeks, "seeks");
    }

    // Results opened from lists that were not unlocked ask for the PIN first.
    void pinBeforeAdultPages_data() {
        // Each row gives a category name and a title, and whether DetailPages::needsPin locks the
        // page.
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("locked");
        QTest::newRow("ordinary") << "Action"
                                  << "Heat" << false;
        // A lock from the title alone or from the category alone is enough; "Heat" in "Action"
        // stays open.
        QTest::newRow("adult title") << "Action"
                                     << "XXX Files" << true;
        QTest::newRow("adult category") << "Adult Movies"
                                        << "Heat" << true;
    }
    void pinBeforeAdultPages() {
        QFETCH(QString, category);
        QFETCH(QString, title);
        QTEST(DetailPages::needsPin(category, title), "locked");
    }

private:
    // An empty catalogue of this source.
    static ContentState sourceState(const ActiveSource& source) {
        ContentState s;
        s.source = source;
        return s;
    }

    // The store files live in this directory, so it must outlive m_storage.
    QTemporaryDir m_dir;
    std::shared_ptr<StorageRepository> m_storage;
    std::shared_ptr<UtilRepository> m_util;
    std::shared_ptr<Shell> m_shell;
    ActiveSource m_panel;
    std::unique_ptr<test::FakeHttpServer> m_server;
    // Bodies that the server handler returns for the panel's movie and series actions and for the
    // two TMDB routes. They are read at request time.
    QByteArray m_vodAnswer, m_seriesAnswer, m_castAnswer, m_personAnswer;
    // Status shared by both TMDB routes.
    int m_tmdbStatus = 200;
    // URLs received by openedUrl, in the order they were opened.
    QStringList m_opened;
    // Toast texts in the order they became visible, cleared in init.
    QStringList m_toasts;
};

// Creates the application object and runs every private slot of TestDetails. The moc include below
// is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestDetails)
#include "tst_details.moc"
