// The Home page and the search as a new user meets them, keys only, in the real window against
// the demo panel: the newest titles at start, a poster's detail page, a channel found by name
// opening Live TV on it, a movie found by name, and the find page opened with a title.
#include "HomeWindow.h"

#include "models/AdultContent.h"
#include "views/latest/LatestViewModel.h"
#include "views/search/SearchViewModel.h"

#include <QSignalSpy>

using namespace orvane;

class TestHomeSearch : public QObject {
    Q_OBJECT

    void key(int qtKey) { m_app.key(qtKey); }
    void type(const QString& text) {
        for (QChar c : text) {
            QTest::keyClick(m_app.m_window, c.toLatin1());
            QTest::qWait(30);
        }
    }
    // The menu entry with the keys on it, then Enter.
    bool openEntry(int entry) {
        HomeModel* home = m_app.home();
        emit home->focusEntry(entry);
        if (!QTest::qWaitFor([&] { return home->focusedEntry() == entry; }, 3000)) return false;
        key(Qt::Key_Return);
        return QTest::qWaitFor([&] { return home->page() == HomeModel::kPages[entry]; }, 3000);
    }

private slots:
    void initTestCase() {
        m_app.start();
        QVERIFY(!QTest::currentTestFailed());
    }
    void init() { m_app.backHome(); }

    // At start the Home page shows both rows, the newest title in the header, and Enter on a
    // poster opens its detail page; the page closing gives the keys back.
    void homeRowsAndADetailPage() {
        LatestViewModel* latest = m_app.model<LatestViewModel>("latestScreen");
        QVERIFY(latest);
        QTRY_VERIFY(latest->movies()->count() > 0);
        QVERIFY(latest->series()->count() > 0);
        QVERIFY(latest->movies()->count() <= LatestViewModel::kRowLength);
        QTRY_VERIFY(!latest->header().value("title").toString().isEmpty());
        QTRY_VERIFY(!latest->header().value("plot").toString().isEmpty());  // the panel's details
        QTRY_VERIFY(m_app.item("latestMovies")->isVisible());
        m_app.shot("home");

        // The highlighted poster is drawn as such (the kinds reach QML by name).
        QQuickItem* first = nullptr;
        QMetaObject::invokeMethod(m_app.item("latestMovies"), "itemAtIndex", Q_RETURN_ARG(QQuickItem*, first),
                                  Q_ARG(int, 0));
        QVERIFY(first);
        QTRY_VERIFY(first->property("focused").toBool());

        QSignalSpy pushed(m_app.m_root.get(), &AppRoot::pagePushed);
        m_app.item("latestKeys")->forceActiveFocus();
        key(Qt::Key_Right);
        key(Qt::Key_Down);
        QCOMPARE(latest->area(), int(ContentsType::series));
        const QString seriesId = latest->series()->at(0)->id();
        key(Qt::Key_Return);
        QTRY_COMPARE(pushed.count(), 1);
        QVERIFY(pushed.first().at(0).toString().endsWith("SeriesDetailScreen.qml"));
        QCOMPARE(pushed.first().at(1).toMap().value("seriesId").toString(), seriesId);
        m_app.m_root->popPage();
        QTRY_VERIFY(latest->keysEnabled());

        // Left out of the first poster: the menu.
        m_app.item("latestKeys")->forceActiveFocus();
        key(Qt::Key_Up);
        key(Qt::Key_Left);
        QTRY_VERIFY(m_app.focusIn("homeMenu"));
        QCOMPARE(latest->index(), -1);
    }

    // Search → a channel's name → Down → Enter: Live TV opens on that channel.
    void aChannelFoundByName() {
        QVERIFY(openEntry(0));
        QTRY_VERIFY(m_app.item("searchScreen"));
        SearchViewModel* search = m_app.model<SearchViewModel>("searchScreen");
        QVERIFY(search);
        const ContentState& state = m_app.m_root->contentBloc()->state();
        const ChannelPtr wanted = state.channels.value(3);
        QVERIFY(wanted);
        m_app.item("searchField")->forceActiveFocus();
        type(wanted->title());
        QTRY_COMPARE(search->query(), wanted->title());
        QTRY_VERIFY(search->channels()->count() > 0);
        QCOMPARE(search->channels()->channels().first()->title(), wanted->title());
        m_app.shot("search");
        key(Qt::Key_Down);
        QCOMPARE(search->area(), int(ContentsType::channel));
        key(Qt::Key_Return);
        QTRY_COMPARE(m_app.home()->page(), QString("live"));
        QTRY_COMPARE(m_app.m_root->contentBloc()->state().selectedChannelIndex >= 0, true);
        const ContentState& after = m_app.m_root->contentBloc()->state();
        QCOMPARE(after.channelCategories.at(after.selectedChannelCategoryIndex)->id, wanted->categoryId());
    }

    // A movie's name → Down, Down → Enter: its detail page.
    void aMovieFoundByName() {
        QVERIFY(openEntry(0));
        SearchViewModel* search = m_app.model<SearchViewModel>("searchScreen");
        QVERIFY(search);
        const ContentState& state = m_app.m_root->contentBloc()->state();
        ContentPtr wanted;
        for (const ContentPtr& m : state.movies)
            if (!AdultContent::isAdult(m->title())) {
                wanted = m;
                break;
            }
        QVERIFY(wanted);
        m_app.item("searchField")->forceActiveFocus();
        type(wanted->title());
        QTRY_VERIFY(search->movies()->count() > 0);
        QSignalSpy pushed(m_app.m_root.get(), &AppRoot::pagePushed);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        QCOMPARE(search->area(), int(ContentsType::movie));
        const QString id = search->movies()->at(0)->id();
        key(Qt::Key_Return);
        QTRY_COMPARE(pushed.count(), 1);
        QCOMPARE(pushed.first().at(1).toMap().value("contentId").toString(), id);
        m_app.m_root->popPage();
    }

    // The pointer: a poster of the Home page under the pointer takes the header, a click opens its
    // page; the Search entry, a click in the box, the typed name and a click on the found movie.
    void pointerOnly() {
        LatestViewModel* latest = m_app.model<LatestViewModel>("latestScreen");
        QVERIFY(latest);
        QTRY_VERIFY(latest->movies()->count() > 1);
        QQuickItem* second = nullptr;
        QTRY_VERIFY(QMetaObject::invokeMethod(m_app.item("latestMovies"), "itemAtIndex",
                                              Q_RETURN_ARG(QQuickItem*, second), Q_ARG(int, 1)) &&
                    second);
        QTest::mouseMove(m_app.m_window, m_app.centre(second));
        QTRY_COMPARE(latest->index(), 1);
        QTRY_COMPARE(latest->header().value("title").toString(), latest->movies()->at(1)->title());
        QSignalSpy pushed(m_app.m_root.get(), &AppRoot::pagePushed);
        m_app.click(second);
        QTRY_COMPARE(pushed.count(), 1);
        QCOMPARE(pushed.first().at(1).toMap().value("contentId").toString(), latest->movies()->at(1)->id());
        QTRY_VERIFY(m_app.item("detailBack"));
        m_app.click(m_app.item("detailBack"));
        QTRY_COMPARE(m_app.m_root->pageCount(), 0);
        QTRY_VERIFY(latest->keysEnabled());

        // The search screen takes the latest screen's place: read from it before.
        const ContentPtr movie = latest->movies()->at(1);
        m_app.click(m_app.item("menuEntry0"));
        QTRY_VERIFY(m_app.item("searchScreen"));
        SearchViewModel* search = m_app.model<SearchViewModel>("searchScreen");
        QVERIFY(search);
        m_app.click(m_app.item("searchField"));
        QTRY_VERIFY(m_app.item("searchField")->hasActiveFocus());
        type(movie->title());
        QTRY_VERIFY(search->movies()->count() > 0);
        QQuickItem* found = nullptr;
        QTRY_VERIFY(QMetaObject::invokeMethod(m_app.item("searchMovies"), "itemAtIndex",
                                              Q_RETURN_ARG(QQuickItem*, found), Q_ARG(int, 0)) &&
                    found);
        pushed.clear();
        m_app.click(found);
        QTRY_COMPARE(pushed.count(), 1);
        QCOMPARE(pushed.first().at(1).toMap().value("contentId").toString(), search->movies()->at(0)->id());
        QTRY_VERIFY(m_app.item("detailBack"));
        m_app.click(m_app.item("detailBack"));
        QTRY_COMPARE(m_app.m_root->pageCount(), 0);
    }

    // The find page: opened with a title, the box holds it, no channel row; Escape closes it.
    void findPage() {
        const ContentPtr movie = m_app.m_root->contentBloc()->state().movies.value(0);
        QVERIFY(movie);
        m_app.m_root->pushPage("qrc:/qt/qml/Orvane/Search/SearchScreen.qml",
                               {{"findMode", true}, {"initialQuery", movie->title()}});
        QTRY_VERIFY(m_app.item("searchScreen"));
        SearchViewModel* search = m_app.model<SearchViewModel>("searchScreen");
        QVERIFY(search && search->findMode());
        QTRY_VERIFY(search->movies()->count() > 0);
        QCOMPARE(search->channels()->count(), 0);
        QCOMPARE(m_app.item("searchField")->property("text").toString(), movie->title());
        m_app.shot("find");
        const int pages = m_app.m_root->pageCount();
        key(Qt::Key_Escape);
        QTRY_COMPARE(m_app.m_root->pageCount(), pages - 1);
    }

private:
    test::HomeWindow m_app;
};

QTEST_MAIN(TestHomeSearch)
#include "tst_homesearch.moc"
