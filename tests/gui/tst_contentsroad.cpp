// The movies and series browser in the real window against the demo panel, keys only: from the
// menu into a category, over the posters (the header follows the highlight, details come), Enter
// asks for the detail page of the card under the highlight, the sort list, and back to the menu.
#include "HomeWindow.h"

#include "views/contents/ContentsScreenModel.h"
#include "views/widgets/DetailPages.h"

#include <QSignalSpy>

using namespace orvane;
using test::findItem;

class TestContentsRoad : public QObject {
    Q_OBJECT

    void key(int qtKey) { m_app.key(qtKey); }
    void shot(const QString& name) { m_app.shot(name); }
    bool at(ContentsViewModel* view, int area, int index = -1) const {
        return view->focusArea() == area && (index < 0 || view->focusIndex() == index);
    }

    // From the home screen to the browser of menu entry `entry` (3 movies, 4 series), keys only.
    ContentsViewModel* open(int entry) {
        HomeModel* home = m_app.home();
        if (!home) return nullptr;
        key(Qt::Key_Down);  // the selected entry, Home
        if (!QTest::qWaitFor([&] { return home->focusedEntry() == 1; }, 3000)) return nullptr;
        for (int i = 1; i < entry; ++i) key(Qt::Key_Down);
        if (!QTest::qWaitFor([&] { return home->focusedEntry() == entry; }, 3000)) return nullptr;
        key(Qt::Key_Return);
        if (!QTest::qWaitFor([&] { return m_app.item("contentGrid") != nullptr; }, 5000)) return nullptr;
        auto* screen = m_app.model<ContentsScreenModel>("contentsScreen");
        return screen ? screen->view() : nullptr;
    }

private slots:
    void initTestCase() { m_app.start(); }
    void init() { m_app.backHome(); }

    void browse_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("argument");
        QTest::newRow("movies") << 3 << DetailPage::movieUrl << "contentId";
        QTest::newRow("series") << 4 << DetailPage::seriesUrl << "seriesId";
    }
    void browse() {
        QFETCH(int, entry);
        QFETCH(QString, page);
        QFETCH(QString, argument);
        const QString name = entry == 3 ? "movies" : "series";
        ContentsViewModel* view = open(entry);
        QVERIFY2(view, qPrintable(m_app.focusName()));
        // Opens on "all", the keys on its entry, the first card in the header.
        QCOMPARE(view->selectedCategoryIndex(), 1);
        QTRY_VERIFY(m_app.focusIn("contentCategoryList"));
        QVERIFY(at(view, ContentsViewModel::CategoryArea, 1));
        QVERIFY(!view->shownItems().isEmpty());
        QCOMPARE(view->headerFields().title, view->shownItems().first()->title());
        QCOMPARE(view->columns(), 6);  // 1600 x 900 counts as full screen

        // Down to the first ordinary category (position 3), Enter chooses it.
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        QVERIFY(at(view, ContentsViewModel::CategoryArea, 3));
        key(Qt::Key_Return);
        QTRY_COMPARE(view->selectedCategoryIndex(), 3);
        const QString categoryId = view->shownCategories().at(3)->id;
        QVERIFY(!view->shownItems().isEmpty());
        for (const ContentPtr& c : view->shownItems()) QCOMPARE(c->categoryId(), categoryId);

        // Right into the grid and across (the small demo catalogue may list one series here): the
        // header follows, details come after a rest.
        key(Qt::Key_Right);
        QTRY_VERIFY(m_app.focusIn("contentGrid"));
        QVERIFY(at(view, ContentsViewModel::GridArea, 0));
        const int card = view->shownItems().size() > 1 ? 1 : 0;
        key(Qt::Key_Right);
        QVERIFY(at(view, ContentsViewModel::GridArea, card));
        const ContentPtr second = view->shownItems().at(card);
        QCOMPARE(view->headerFields().title, second->title());
        QTRY_VERIFY_WITH_TIMEOUT(!view->headerFields().description.isEmpty(), 5000);
        QVERIFY(!view->headerFields().year.isEmpty());
        if (entry == 3)
            QVERIFY2(view->headerFields().duration.contains("hr "),
                     qPrintable(view->headerFields().duration));
        QCOMPARE(m_app.item("contentTitle")->property("text").toString(), second->title());
        QTRY_VERIFY(m_app.item(qPrintable("contentCard" + QString::number(card))));
        QTRY_VERIFY(findItem(m_app.item(qPrintable("contentCard" + QString::number(card))), "poster"));
        shot(name + "-browser");

        // Enter asks for the detail page of that card; its page is opened over the window.
        QSignalSpy pushed(m_app.m_root.get(), &AppRoot::pagePushed);
        key(Qt::Key_Return);
        QTRY_COMPARE(pushed.size(), 1);
        QCOMPARE(pushed[0][0].toString(), page);
        QCOMPARE(pushed[0][1].toMap(), (QVariantMap{{argument, second->id()}}));
        // Back from it (a page that could not load is gone already).
        if (m_app.m_root->pageCount() > 0) key(Qt::Key_Escape);
        if (m_app.m_root->pageCount() > 0) m_app.m_root->popPage();
        QTRY_VERIFY(view->navigationAllowed());
        QTRY_VERIFY(m_app.focusIn("contentsScreen"));

        // Escape: from the grid to the categories, from there to the menu.
        QVERIFY(at(view, ContentsViewModel::GridArea, card));
        key(Qt::Key_Escape);
        QVERIFY(at(view, ContentsViewModel::CategoryArea, 3));
        QTRY_VERIFY(m_app.focusIn("contentCategoryList"));
        key(Qt::Key_Escape);
        QTRY_COMPARE(m_app.home()->focusedEntry(), entry);
        QCOMPARE(m_app.dialogs()->count(), 0);
        // Right goes back into the page.
        key(Qt::Key_Right);
        QTRY_VERIFY(m_app.focusIn("contentsScreen"));
    }

    // The sort button with the keys: Up from the first row, Enter opens the list, Down to A-Z,
    // Enter chooses it; Left from the first column goes to the categories, Left again to the menu.
    void sortWithKeys() {
        ContentsViewModel* view = open(3);
        QVERIFY2(view, qPrintable(m_app.focusName()));
        key(Qt::Key_Right);
        QVERIFY(at(view, ContentsViewModel::GridArea, 0));
        key(Qt::Key_Up);
        QVERIFY(at(view, ContentsViewModel::SortArea));
        QTRY_VERIFY(m_app.focusIn("orderByBtn"));
        key(Qt::Key_Return);
        QVERIFY(at(view, ContentsViewModel::SortMenuArea, 0));
        QTRY_VERIFY(m_app.item("orderByList"));
        for (int i = 0; i < 3; ++i) key(Qt::Key_Down);
        shot("movies-sort-list");
        key(Qt::Key_Return);
        QCOMPARE(view->sortIndex(), int(ContentsViewModel::AtoZ));
        QTRY_VERIFY(!m_app.item("orderByList"));
        QCOMPARE(m_app.item("orderByLabel")->property("text").toString(), qtTrId("sort_a_z"));
        const QList<ContentPtr>& items = view->shownItems();
        for (int i = 1; i < std::min<qsizetype>(items.size(), 200); ++i)
            QVERIFY(items[i - 1]->title().toLower() <= items[i]->title().toLower());
        QCOMPARE(view->headerFields().title, items.first()->title());
        shot("movies-sorted");

        key(Qt::Key_Down);
        QVERIFY(at(view, ContentsViewModel::GridArea, 0));
        key(Qt::Key_Left);
        QVERIFY(at(view, ContentsViewModel::CategoryArea, 1));
        key(Qt::Key_Left);
        QTRY_COMPARE(m_app.home()->focusedEntry(), 3);
    }

    // Posters that fail (nothing answers) or are no picture (a JSON answer) show the error
    // placeholder; the grid goes on working.
    void badPosters() {
        ContentsViewModel* view = open(3);
        QVERIFY2(view, qPrintable(m_app.focusName()));
        const QList<ContentPtr> items = view->shownItems();
        QVERIFY(items.size() >= 3);
        const QString first = items[0]->icon(), second = items[1]->icon();
        items[0]->setIcon(m_app.m_panel.base() + "/player_api.php?username=demo&password=demo");
        items[1]->setIcon("http://127.0.0.1:9/none.jpg");
        view->itemRows()->setContents(items);  // the cards read their fields again
        for (const char* name : {"contentCard0", "contentCard1"}) {
            QTRY_VERIFY(findItem(m_app.item(name), "posterPlaceholder"));
            QTRY_COMPARE(findItem(m_app.item(name), "posterPlaceholder")->property("source").toString(),
                         QString("qrc:/assets/images/err_image.png"));
            QVERIFY(!findItem(m_app.item(name), "poster"));
        }
        QTRY_VERIFY(findItem(m_app.item("contentCard2"), "poster"));
        shot("movies-bad-posters");
        key(Qt::Key_Right);
        key(Qt::Key_Right);
        QVERIFY(at(view, ContentsViewModel::GridArea, 1));
        QCOMPARE(view->headerFields().title, items[1]->title());
        items[0]->setIcon(first);
        items[1]->setIcon(second);
    }

    // The pointer alone: the menu entry, a category, a card under the pointer (the header
    // follows), the sort list, a card's detail page, Watch Now, the player's back arrow and the
    // exit question, and the detail page's back arrow.
    void pointerOnly() {
        m_app.click(m_app.item("menuEntry3"));
        QTRY_VERIFY(m_app.item("contentGrid"));
        auto* screen = m_app.model<ContentsScreenModel>("contentsScreen");
        QVERIFY(screen && screen->view());
        ContentsViewModel* view = screen->view();

        QQuickItem* list = m_app.item("contentCategoryList");
        QQuickItem* row = nullptr;
        QTRY_VERIFY(
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, 3)) &&
            row);
        m_app.click(row);
        QTRY_COMPARE(view->selectedCategoryIndex(), 3);
        QTRY_VERIFY(view->shownItems().size() >= 2 && m_app.item("contentCard1"));
        QTest::mouseMove(m_app.m_window, m_app.centre(m_app.item("contentCard1")));
        QTRY_COMPARE(view->selectedItemIndex(), 1);
        QCOMPARE(view->headerFields().title, view->shownItems().at(1)->title());

        // The sort list: A-Z.
        m_app.click(m_app.item("orderByBtn"));
        QTRY_VERIFY(m_app.item("orderByList")->isVisible());
        m_app.click(m_app.item("orderEntry3"));
        QTRY_COMPARE(view->sortIndex(), 3);
        QTRY_VERIFY(!m_app.item("orderByList") || !m_app.item("orderByList")->isVisible());
        const QList<ContentPtr> sorted = view->shownItems();
        for (qsizetype i = 1; i < sorted.size(); ++i)
            QVERIFY(sorted[i - 1]->title().toLower() <= sorted[i]->title().toLower());

        // A card opens its detail page; Watch Now plays the movie.
        const ContentPtr movie = sorted.first();
        QTRY_VERIFY(m_app.item("contentCard0"));
        m_app.click(m_app.item("contentCard0"));
        QTRY_VERIFY(m_app.item("contentDetailScreen"));
        QTRY_VERIFY(m_app.item("detailPlayButton"));
        const int asked = m_app.m_panel.log().count("GET /movie/demo/demo/" + movie->id() + ".");
        m_app.click(m_app.item("detailPlayButton"));
        QTRY_VERIFY(m_app.item("playerScreen"));
        QTRY_VERIFY_WITH_TIMEOUT(
            m_app.m_panel.log().count("GET /movie/demo/demo/" + movie->id() + ".") > asked, 20000);
        shot("movie-player-pointer");

        // The bars come with the pointer; the back arrow asks whether to leave, Yes leaves.
        QTest::mouseMove(m_app.m_window, QPoint(800, 450));
        QTest::mouseMove(m_app.m_window, QPoint(810, 460));
        QTRY_VERIFY(m_app.item("playerBack") && m_app.item("playerBack")->isVisible());
        QTRY_VERIFY(m_app.item("playerTopBar")->opacity() > 0.99);
        m_app.click(m_app.item("playerBack"));
        QTRY_COMPARE(m_app.dialogs()->count(), 1);
        QTRY_VERIFY(m_app.item("yesButton"));
        m_app.click(m_app.item("yesButton"));
        QTRY_VERIFY(!m_app.item("playerScreen"));
        QTRY_VERIFY(m_app.item("detailBack"));
        m_app.click(m_app.item("detailBack"));
        QTRY_VERIFY(!m_app.item("contentDetailScreen"));
        QTRY_VERIFY(view->navigationAllowed());
    }

    // Arabic: the browser keeps its columns left to right.
    void arabicKeepsTheLayout() {
        m_app.m_root->localizationBloc()->selectLanguage("ar");
        QTRY_COMPARE(m_app.m_root->language()->code(), QString("ar"));
        ContentsViewModel* view = open(4);
        QVERIFY2(view, qPrintable(m_app.focusName()));
        const auto sceneX = [](QQuickItem* it) { return it->mapToScene(QPointF(0, 0)).x(); };
        QQuickItem* categories = m_app.item("contentCategoryList");
        QQuickItem* grid = m_app.item("contentGrid");
        QVERIFY(categories && grid);
        QVERIFY(sceneX(categories) >= 90);
        QVERIFY(sceneX(grid) > sceneX(categories) + categories->width() - 1);
        QVERIFY(sceneX(m_app.item("orderByBtn")) > sceneX(m_app.item("contentTitle")));
        QTRY_VERIFY(m_app.item("contentCard0") && m_app.item("contentCard1"));
        QVERIFY(sceneX(m_app.item("contentCard0")) < sceneX(m_app.item("contentCard1")));
        shot("series-browser-ar");
        m_app.m_root->localizationBloc()->selectLanguage("en");
        QTRY_COMPARE(m_app.m_root->language()->code(), QString("en"));
    }

private:
    test::HomeWindow m_app;
};

QTEST_MAIN(TestContentsRoad)
#include "tst_contentsroad.moc"
