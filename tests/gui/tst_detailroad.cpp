// The detail pages in the real window (under Xvfb) against the demo panel and its TMDB stand-in,
// with keys only: a movie's page with its cast, Watch Now playing the panel's movie address, the
// resume question on the next play; a cast member's movies; a series' page, its season list, an
// episode playing and the next one after it.
#include "HomeWindow.h"
#include "TestConfig.h"

#include "models/AdultContent.h"
#include "views/details/DetailPages.h"
#include "views/details/DetailScreenModels.h"
#include "views/player/PlayerScreenModel.h"
#include "views/search/SearchViewModel.h"

#include <QSignalSpy>

using namespace orvane;
using test::findItem;

class TestDetailRoad : public QObject {
    Q_OBJECT

    void key(int qtKey) { m_app.key(qtKey); }
    bool focusIn(const char* name) { return m_app.focusIn(name); }
    void shot(const QString& name) { m_app.shot(name); }
    QQuickItem* item(const char* name) { return m_app.item(name); }

    // An ordinary catalogue item: not adult, and for movies one TMDB knows.
    ContentPtr pick(ContentsType kind) {
        const ContentState& s = m_root->contentBloc()->state();
        for (const ContentPtr& c : kind == ContentsType::series ? s.series : s.movies)
            if (!AdultContent::isAdult(c->title()) && (kind == ContentsType::series || !c->tmdb().isEmpty()))
                return c;
        return nullptr;
    }

    // Escape on a player page asks "Stop Playback?"; Enter answers yes.
    void leavePlayer() {
        key(Qt::Key_Escape);
        QTRY_COMPARE(m_app.dialogs()->count(), 1);
        key(Qt::Key_Return);
        QTRY_VERIFY(!item("playerScreen"));
    }

private slots:
    void initTestCase() {
        m_app.start();
        m_root = m_app.m_root.get();
        m_window = m_app.m_window;
        test::configure([&](AppConfig& c) { c.TMDB_API_BASE = m_app.m_panel.base() + "/tmdb"; });
        test::configure([&](AppConfig& c) { c.TMDB_IMAGE_BASE = m_app.m_panel.base() + "/tmdb-images"; });
    }
    void init() { m_app.backHome(); }
    void cleanup() { m_root->localizationBloc()->selectLanguage("en"); }

    void movieWithCastPlaysAndAsksToResume() {
        const ContentPtr movie = pick(ContentsType::movie);
        QVERIFY(movie);
        m_root->pushPage(DetailPages::kMovie, {{"contentId", movie->id()}});
        QTRY_VERIFY(item("contentDetailScreen"));
        auto* page = m_app.model<ContentDetailScreenModel>("contentDetailScreen");
        QVERIFY(page && page->view());
        ContentDetailViewModel* view = page->view();
        QTRY_VERIFY_WITH_TIMEOUT(!view->loading(), 10000);
        // The panel's facts and the cast row, drawn.
        QVERIFY(!view->plot().isEmpty());
        QVERIFY(view->duration().endsWith("min"));
        QTRY_VERIFY(item("castCard0"));
        QVERIFY(item("castRow"));
        QVERIFY(m_app.m_panel.log().contains("GET /tmdb/3/movie/" + movie->tmdb() + "/credits?api_key="));
        shot("movie-detail");

        // Down walks into the cast row, Right along it, Up out of it.
        key(Qt::Key_Down);
        QTRY_VERIFY(focusIn("castCard0"));
        key(Qt::Key_Right);
        QTRY_VERIFY(focusIn("castCard1"));
        QCOMPARE(view->castIndex(), 1);
        shot("movie-detail-cast");
        key(Qt::Key_Up);
        QVERIFY(!view->castRowActive());

        // Enter is Watch Now: the player page plays the panel's movie address with our user agent.
        const int asked = m_app.m_panel.log().count("GET /movie/demo/demo/" + movie->id() + ".");
        key(Qt::Key_Return);
        QTRY_VERIFY(item("playerScreen"));
        auto* player = m_window->findChild<PlayerScreenModel*>();
        QVERIFY(player);
        QPointer<PlayerScreenModel> first(player);
        QTRY_VERIFY_WITH_TIMEOUT(m_app.m_panel.log().count("GET /movie/demo/demo/" + movie->id() + "." +
                                                           movie->extension() + " ua=OrvaneRoad/1.0") > asked,
                                 20000);
        QTRY_VERIFY_WITH_TIMEOUT(player->engine()->playing() && player->engine()->position() > 2, 20000);
        QVERIFY(!view->keysEnabled());

        // Left at half-way: the player marks the movie to continue, and the page has its keys back.
        player->engine()->seek(45);
        QTRY_VERIFY_WITH_TIMEOUT(player->engine()->position() >= 45, 10000);
        leavePlayer();
        QTRY_VERIFY(view->keysEnabled());
        QTRY_VERIFY(focusIn("contentDetailScreen"));
        QTRY_VERIFY(movie->progress >= 0.5 && movie->progress < 0.56);

        // Played again: the resume question; Enter answers yes and playback goes on from there.
        QTRY_VERIFY(!first);
        key(Qt::Key_Return);
        QTRY_VERIFY(item("playerScreen"));
        QTRY_VERIFY((player = m_window->findChild<PlayerScreenModel*>()) != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(player && player->engine() && player->engine()->position() > 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(m_app.dialogs()->count(), 1, 10000);
        QCOMPARE(m_app.dialogs()->top()->title, qtTrId("resume"));
        const QString at = m_app.dialogs()->top()->message.section('\n', -1);
        QVERIFY2(at >= "00:45" && at <= "00:50", qPrintable(at));
        shot("movie-resume");
        key(Qt::Key_Return);
        QTRY_COMPARE(m_app.dialogs()->count(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(player->engine()->position() >= 45, 10000);
        leavePlayer();
        QTRY_VERIFY(view->keysEnabled());

        // Escape closes the page.
        key(Qt::Key_Escape);
        QTRY_VERIFY(!item("contentDetailScreen"));
        QCOMPARE(m_root->pageCount(), 0);
    }

    void castMemberShowsTheirMovies() {
        const ContentPtr movie = pick(ContentsType::movie);
        m_root->pushPage(DetailPages::kMovie, {{"contentId", movie->id()}});
        QTRY_VERIFY(item("contentDetailScreen"));
        ContentDetailViewModel* view = m_app.model<ContentDetailScreenModel>("contentDetailScreen")->view();
        QTRY_VERIFY_WITH_TIMEOUT(!view->loading() && item("castCard1"), 10000);
        const QString person = view->castList().at(1)->id;
        key(Qt::Key_Down);
        key(Qt::Key_Right);
        QTRY_COMPARE(view->castIndex(), 1);
        key(Qt::Key_Return);
        QTRY_VERIFY(item("castMoviesScreen"));
        auto* cast = m_app.model<CastMoviesScreenModel>("castMoviesScreen");
        QVERIFY(cast && cast->view());
        QTRY_VERIFY_WITH_TIMEOUT(!cast->view()->loading(), 10000);
        QVERIFY(m_app.m_panel.log().contains("GET /tmdb/3/person/" + person + "/movie_credits?api_key="));
        QVERIFY(cast->view()->movies().size() >= 5);
        QCOMPARE(cast->view()->name(), view->castList().at(1)->name);
        QTRY_VERIFY(item("castMovie0"));
        QCOMPARE(cast->view()->selectedIndex(), 0);
        shot("cast-movies");

        // Right picks the next film; Enter finds its title in the catalogue: the find page opens
        // on the first title found, and Enter there opens that film's page.
        key(Qt::Key_Right);
        QTRY_COMPARE(cast->view()->selectedIndex(), 1);
        QTRY_VERIFY(focusIn("castMovie1"));
        const QString title = cast->view()->movies().at(1)->title;
        QCOMPARE(item("castMovieTitle")->property("text").toString(), title);
        key(Qt::Key_Return);
        QTRY_VERIFY(item("searchScreen"));
        auto* find = m_app.model<SearchViewModel>("searchScreen");
        QVERIFY(find && find->findMode());
        QCOMPARE(find->query(), title);
        QCOMPARE(item("searchBox")->property("text").toString(), title);
        QTRY_VERIFY(!find->searching() && find->movies()->count() > 0);
        QTRY_COMPARE(find->area(), int(ContentsType::movie));
        QCOMPARE(find->index(), 0);
        QVERIFY(!cast->view()->keysEnabled());
        shot("find-movie");
        const ContentPtr found = find->movies()->at(0);
        QSignalSpy pushed(m_root, &AppRoot::pagePushed);
        // The find page takes the keys once it is in place; a key before that goes to no page.
        QTRY_VERIFY(focusIn("searchScreen"));
        key(Qt::Key_Return);
        if (AdultContent::isAdult(found->title())) {
            QTRY_VERIFY(focusIn("pinBox"));
            for (const char digit : QByteArray("5826")) QTest::keyClick(m_window, digit);
            key(Qt::Key_Return);
        }
        QTRY_COMPARE(pushed.size(), 1);
        QVERIFY(pushed.first().at(0).toString().endsWith("ContentDetailScreen.qml"));
        QCOMPARE(pushed.first().at(1).toMap().value("contentId").toString(), found->id());
        QCOMPARE(m_root->pageCount(), 4);  // movie, cast, find, the found film
        QTest::qWait(300);
        key(Qt::Key_Escape);
        QTRY_VERIFY(focusIn("searchScreen"));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!item("searchScreen"));
        QTRY_VERIFY(cast->view()->keysEnabled());
        QTRY_VERIFY(focusIn("castMoviesScreen"));
        // The Find Movie button does the same with the pointer.
        m_app.click(item("findMovieButton"));
        QTRY_VERIFY(item("searchScreen"));
        QCOMPARE(m_app.model<SearchViewModel>("searchScreen")->query(), title);
        key(Qt::Key_Escape);
        QTRY_VERIFY(!item("searchScreen"));
        QTRY_VERIFY(cast->view()->keysEnabled());

        // Back on the movie page, its keys work again.
        key(Qt::Key_Escape);
        QTRY_VERIFY(!item("castMoviesScreen"));
        QTRY_VERIFY(view->keysEnabled());
        key(Qt::Key_Escape);
        QTRY_VERIFY(!item("contentDetailScreen"));
    }

    void seriesSeasonEpisodeAndTheNextOne() {
        const ContentPtr series = pick(ContentsType::series);
        QVERIFY(series);
        m_root->pushPage(DetailPages::kSeries, {{"seriesId", series->id()}});
        QTRY_VERIFY(item("seriesDetailScreen"));
        SeriesDetailViewModel* view = m_app.model<SeriesDetailScreenModel>("seriesDetailScreen")->view();
        QTRY_VERIFY_WITH_TIMEOUT(!view->loading(), 10000);
        QVERIFY(view->seasonTitles().size() >= 2);
        QTRY_VERIFY(item("seriesEpisode0"));
        shot("series-detail");

        // Enter is Play: the season list.
        key(Qt::Key_Return);
        QTRY_VERIFY(item("seriesSeasonScreen"));
        SeriesSeasonViewModel* seasons = m_app.model<SeriesSeasonScreenModel>("seriesSeasonScreen")->view();
        QTRY_VERIFY(item("seasonEpisode0"));
        key(Qt::Key_Down);
        QTRY_COMPARE(seasons->selectedSeasonIndex(), 1);
        QTRY_VERIFY(focusIn("season1"));
        key(Qt::Key_Up);
        QTRY_COMPARE(seasons->selectedSeasonIndex(), 0);
        key(Qt::Key_Right);
        QTRY_COMPARE(seasons->selectedEpisodIndex(), 0);
        QTRY_VERIFY(focusIn("seasonEpisode0"));
        shot("season-screen");

        // Enter plays the first episode; the overlay's next plays the next one of the season, and
        // the season list's selection goes along.
        const QList<EpisodPtr> shown = seasons->shownEpisodes();
        QVERIFY(shown.size() >= 2);
        key(Qt::Key_Return);
        QTRY_VERIFY(item("playerScreen"));
        QTRY_VERIFY_WITH_TIMEOUT(m_app.m_panel.log().contains("GET /series/demo/demo/" + shown[0]->id() +
                                                              ".mp4 ua=OrvaneRoad/1.0"),
                                 20000);
        auto* player = m_window->findChild<PlayerScreenModel*>();
        QTRY_VERIFY_WITH_TIMEOUT(player->engine()->playing(), 20000);
        player->control()->skip(true);
        QTRY_VERIFY_WITH_TIMEOUT(
            m_app.m_panel.log().contains("GET /series/demo/demo/" + shown[1]->id() + ".mp4"), 20000);
        QTRY_COMPARE(seasons->selectedEpisodIndex(), 1);
        QCOMPARE(player->episode()->id(), shown[1]->id());
        leavePlayer();
        QTRY_VERIFY(focusIn("seriesSeasonScreen"));

        // Escape leaves the season list (the first season chosen again), then the series page.
        key(Qt::Key_Escape);
        QTRY_VERIFY(!item("seriesSeasonScreen"));
        QTRY_VERIFY(view->navigationAllowed());
        key(Qt::Key_Escape);
        QTRY_VERIFY(!item("seriesDetailScreen"));
        QTRY_COMPARE(m_root->episodsBloc()->state().seasons.size(), 0);
    }

    // An adult title opened from a list that was not unlocked asks for the PIN first.
    void adultTitleAsksForThePin() {
        const ContentPtr movie = pick(ContentsType::movie);
        DetailPages::open(ContentsType::movie, movie->id(), true);
        QTRY_COMPARE(m_app.dialogs()->count(), 1);
        QVERIFY(!item("contentDetailScreen"));
        QTRY_VERIFY(m_app.focusIn("pinBox"));
        for (const char digit : QByteArray("5826")) QTest::keyClick(m_window, digit);
        key(Qt::Key_Return);
        QTRY_VERIFY(item("contentDetailScreen"));
        QTRY_COMPARE(m_app.dialogs()->count(), 0);
        key(Qt::Key_Escape);
        QTRY_VERIFY(!item("contentDetailScreen"));
    }

    // The pages in Arabic: the texts change, the layout stays left to right.
    void arabicStaysLeftToRight() {
        m_root->localizationBloc()->selectLanguage("ar");
        QTRY_COMPARE(m_root->language()->code().left(2), QString("ar"));
        const ContentPtr movie = pick(ContentsType::movie);
        m_root->pushPage(DetailPages::kMovie, {{"contentId", movie->id()}});
        QTRY_VERIFY(item("contentDetailScreen"));
        ContentDetailViewModel* view = m_app.model<ContentDetailScreenModel>("contentDetailScreen")->view();
        QTRY_VERIFY_WITH_TIMEOUT(!view->loading() && item("castCard1"), 10000);
        QVERIFY(item("detailPoster")->mapToScene(QPointF(0, 0)).x() <
                item("detailTitle")->mapToScene(QPointF(0, 0)).x());
        QVERIFY(item("castCard0")->mapToScene(QPointF(0, 0)).x() <
                item("castCard1")->mapToScene(QPointF(0, 0)).x());
        shot("movie-detail-ar");
        key(Qt::Key_Escape);
        QTRY_VERIFY(!item("contentDetailScreen"));
        const ContentPtr series = pick(ContentsType::series);
        m_root->pushPage(DetailPages::kSeries, {{"seriesId", series->id()}});
        QTRY_VERIFY(item("seriesDetailScreen"));
        SeriesDetailViewModel* seriesView =
            m_app.model<SeriesDetailScreenModel>("seriesDetailScreen")->view();
        QTRY_VERIFY_WITH_TIMEOUT(!seriesView->loading() && item("seriesEpisode1"), 10000);
        QVERIFY(item("seriesEpisode0")->mapToScene(QPointF(0, 0)).x() <
                item("seriesEpisode1")->mapToScene(QPointF(0, 0)).x());
        shot("series-detail-ar");
        key(Qt::Key_Return);
        QTRY_VERIFY(item("seasonEpisode0"));
        QVERIFY(item("season0")->mapToScene(QPointF(0, 0)).x() <
                item("seasonEpisode0")->mapToScene(QPointF(0, 0)).x());
        shot("season-screen-ar");
    }

private:
    test::HomeWindow m_app;
    AppRoot* m_root = nullptr;
    QQuickWindow* m_window = nullptr;
};

QTEST_MAIN(TestDetailRoad)
#include "tst_detailroad.moc"
