// The movies and series browser's lists, sorts, resume order, category order, parental checks,
// opening a detail page, the header from the panel's details and the keyboard highlight, against
// a seeded catalogue.
#include "CoreStoreFixture.h"
#include "FakeHttpServer.h"
#include "TestSources.h"
#include "TestSupport.h"

#include "blocs/content/ContentBloc.h"
#include "repositories/content/ContentRepository.h"
#include "repositories/player/PlayerRepository.h"
#include "repositories/storage/StorageKeys.h"
#include "repositories/util/UtilRepository.h"
#include "views/contents/ContentsScreenModel.h"
#include "views/contents/ContentsViewModel.h"
#include "views/shell/Shell.h"
#include "views/widgets/AppKey.h"
#include "views/widgets/DetailPages.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace orvane;
using test::ids;

namespace {

// Builds one catalogue card and sets its like, progress and watched flags directly on the fields.
// The poster URL ends in "/<id>.jpg", so searchWhileOpen can tell which card's image was sent.
ContentPtr item(const QString& id, const QString& title, const QString& category, const QString& added,
                const QString& rating, bool liked = false, double progress = 0, bool watched = false) {
    auto c = std::make_shared<ContentModel>();
    c->setId(id);
    c->setTitle(title);
    c->setCategoryId(category);
    c->setAdded(added);
    c->setRating(rating);
    c->setIcon("http://127.0.0.1:1/poster/" + id + ".jpg");
    c->liked = liked;
    c->progress = progress;
    c->watched = watched;
    return c;
}

// Rows: 0 special, 1 all, 2 favorites, 3 Action, 4 Tactics, 5 News, 6 Adult Movies, 7 Drama.
QList<CategoryPtr> categories(const QString& first) {
    // The first id is a parameter because movies start with "continue-watching" and series with
    // "recent". The stored orders in moveCategory and storedOrder begin with the matching id.
    return {CategoryModel::make(first, "Special"),         CategoryModel::make("all", "ALL"),
            CategoryModel::make("favorites", "Favorites"), CategoryModel::make("10", "Action"),
            CategoryModel::make("20", "Tactics"),          CategoryModel::make("30", "News"),
            CategoryModel::make("40", "Adult Movies"),     CategoryModel::make("50", "Drama")};
}

// Added: 4 > 6 > 1 > 5 > 2 > 7 > 3 (not a number: 0); rating: 5 > 2 > 1 > 7 > 6 > 4 > 3.
QList<ContentPtr> items() {
    // By category: 10 holds 1 and 6, 20 holds 2, 30 holds 3, 40 holds 5, and 50 holds 4 and 7.
    // Only 6 is liked. 6 (0.3) and 7 (0.5) have progress, and 3 and 6 are watched. These flags
    // decide what the favourites, resume and recent rows list.
    return {item("1", "alpha", "10", "300", "7.5"),
            item("2", "Bravo", "20", "100", "8.1"),
            item("3", "charlie", "30", "x", "abc", false, 0, true),
            item("4", "XXX Night", "50", "500", "5"),
            item("5", "XXX Hot", "40", "200", "9"),
            item("6", "delta", "10", "400", "6", true, 0.3, true),
            item("7", "Echo", "50", "50", "7", false, 0.5)};
}

// Movies and series get the same cards, so series rows expect the same ids as movie rows.
// secondSearchTitle carries a search that already exists when the page opens.
ContentState catalogue(const QString& search = {}) {
    ContentState s;
    s.status = ContentProcessStatus::LOADED;
    s.movieCategories = categories("continue-watching");
    s.seriesCategories = categories("recent");
    s.movies = items();
    s.series = items();
    s.secondSearchTitle = search;
    return s;
}

}  // namespace

// One storage is shared by every test function, so init empties its keys before each one. The
// registry instances and the shell are replaced on every run, so dialog counts start from zero.
class TestContents : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The stores live in this temporary directory for the whole run, so a directory that
        // cannot be made stops everything here.
        QVERIFY(m_dir.isValid());
        m_storage = test::registerStores(m_dir.path());
        QVERIFY(m_storage);
    }

    // Qt Test calls this before every test function and before every data row. Each run therefore
    // gets a fresh UtilRepository and Shell and an empty dialog stack.
    void init() {
        m_util = std::make_shared<UtilRepository>();
        ServiceRegistry::instance().registerInstance(m_util);
        m_shell = std::make_shared<Shell>();
        ServiceRegistry::instance().registerInstance(m_shell);
        // No panel unless a test brings one: no details come.
        ServiceRegistry::instance().registerLazy<ContentRepository>(
            [] { return std::shared_ptr<ContentRepository>(); });
        // Writes an empty string to the order, lock and resume keys. A category order, a lock list
        // or a resume list saved by one test must not shape the next test's lists.
        for (const QString& key :
             {StorageKeys::categoryOrderMovie, StorageKeys::categoryOrderSeries, StorageKeys::lockedMovies,
              StorageKeys::lockedSeries, StorageKeys::continueWatchMovies, StorageKeys::continueWatchEpisods})
            m_storage->saveStringData(key, QString());
    }

    // With no search, row 1 ("all") is selected and sorted by added, newest first: 4 (500), 6
    // (400), 1 (300), 5 (200), 2 (100), 7 (50), 3 ("x", counted as 0). "ACT" matches Action and
    // Tactics regardless of case, and they become the only rows with index 0 selected. Their cards
    // are 6 and 1, in added order. "zzz" leaves no rows and index -1.
    void openingCategory_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("categories");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("no search opens all")
            << "" << 1 << QStringList{"continue-watching", "all", "favorites", "10", "20", "30", "40", "50"}
            << QStringList{"4", "6", "1", "5", "2", "7", "3"};
        QTest::newRow("act keeps Action and Tactics")
            << "ACT" << 0 << QStringList{"10", "20"} << QStringList{"6", "1"};
        QTest::newRow("ti, the same two") << "ti" << 0 << QStringList{"10", "20"} << QStringList{"6", "1"};
        QTest::newRow("one match") << "news" << 0 << QStringList{"30"} << QStringList{"3"};
        QTest::newRow("no match") << "zzz" << -1 << QStringList{} << QStringList{};
    }
    // The search comes in the seeded state, so the page must apply it while it is being built, not
    // after a later change.
    void openingCategory() {
        QFETCH(QString, search);
        ContentBloc content;
        content.seed(catalogue(search));
        ContentsViewModel page(ContentsType::movie, &content, nullptr);
        QTEST(page.selectedCategoryIndex(), "selected");
        QTEST(ids(page.shownCategories()), "categories");
        QTEST(ids(page.shownItems()), "items");
        // A loaded catalogue needs no reload.
        QVERIFY(!page.reloadNeeded());
        // The first card is in the header at once.
        QCOMPARE(page.selectedItemIndex(), page.shownItems().isEmpty() ? -1 : 0);
        // An empty list leaves the header title empty rather than keeping a stale one.
        QCOMPARE(page.headerFields().title,
                 page.shownItems().isEmpty() ? QString() : page.shownItems().first()->title());
    }

    // A search typed while the page is open rebuilds the lists; the header follows the new first card.
    void searchWhileOpen() {
        ContentBloc content;
        content.seed(catalogue());
        ContentsViewModel page(ContentsType::movie, &content, nullptr);
        // The spy is attached before the search, so the image sent by the rebuild is caught.
        QSignalSpy background(&page, &ContentsViewModel::backgroundImage);
        // The page learns of the bloc's change later, so the next check polls with QTRY_COMPARE.
        content.searchTitle("news");
        QTRY_COMPARE(ids(page.shownCategories()), QStringList{"30"});
        QCOMPARE(page.searchText(), QString("news"));
        QCOMPARE(ids(page.shownItems()), QStringList{"3"});
        QCOMPARE(page.headerFields().title, QString("charlie"));
        QVERIFY(!background.isEmpty());
        // Only card 3 remains, so the background must be its poster.
        QVERIFY(background.last()[0].toString().endsWith("/3.jpg"));
    }

    // Sort indexes 0 to 4 are added, number, rating, A–Z and Z–A. By rating: 9 (5), 8.1 (2), 7.5
    // (1), 7 (7), 6 (6), 5 (4), then "abc" (3) last. Lowercased A–Z gives alpha, bravo, charlie,
    // delta, echo, "xxx hot", "xxx night", which is 1, 2, 3, 6, 7, 5, 4. Number sort follows the
    // ids.
    void sorts_data() {
        QTest::addColumn<int>("sort");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("added, newest first") << 0 << QStringList{"4", "6", "1", "5", "2", "7", "3"};
        QTest::newRow("number") << 1 << QStringList{"1", "2", "3", "4", "5", "6", "7"};
        QTest::newRow("rating") << 2 << QStringList{"5", "2", "1", "7", "6", "4", "3"};
        QTest::newRow("a-z ignoring case") << 3 << QStringList{"1", "2", "3", "6", "7", "5", "4"};
        QTest::newRow("z-a ignoring case") << 4 << QStringList{"4", "5", "7", "6", "3", "2", "1"};
    }
    void sorts() {
        QFETCH(int, sort);
        ContentBloc content;
        content.seed(catalogue());
        ContentsViewModel page(ContentsType::movie, &content, nullptr);
        // Moving the highlight off the first card first lets the test see the sort put it back at
        // 0.
        page.selectItem(3);
        // The spy is made after selectItem, so it counts only what setSort emits: exactly one
        // scroll to the top.
        QSignalSpy scrolled(&page, &ContentsViewModel::scrollGridToTop);
        page.setSort(sort);
        QCOMPARE(page.sortIndex(), sort);
        QCOMPARE(page.sortLabel(), page.sortLabels().at(sort));
        QTEST(ids(page.shownItems()), "expected");
        QCOMPARE(scrolled.size(), 1);
        // The header and the highlight start again at the top.
        QCOMPARE(page.selectedItemIndex(), 0);
        QCOMPARE(page.headerFields().title, page.shownItems().first()->title());
    }

    // Resume entries read "id-progress", separated by commas. With nothing stored, row 0 lists 6
    // and 7 in added order (400 before 50). The stored "7-0.50,6-0.30," puts 7 first, and a
    // trailing comma is allowed. An entry naming an unknown 55 gives the same 6, 7 as an empty
    // list. Favourites list only 6 whatever is stored. Drama lists 4 then 7.
    void specialCategories_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("resume");
        QTest::addColumn<QStringList>("expected");
        const int movie = int(ContentsType::movie), series = int(ContentsType::series);
        QTest::newRow("resume: sorted") << movie << 0 << "" << QStringList{"6", "7"};
        QTest::newRow("resume: the newest entry first")
            << movie << 0 << "7-0.50,6-0.30," << QStringList{"7", "6"};
        QTest::newRow("resume: an entry not listed")
            << movie << 0 << "55-0.30,7-0.5" << QStringList{"6", "7"};
        QTest::newRow("favorites") << movie << 2 << "7-0.50" << QStringList{"6"};
        QTest::newRow("a category") << movie << 7 << "" << QStringList{"4", "7"};
        // Series row 0 lists the watched cards 6 and 3: added 400, then "x" as 0. In
        // "3:340-0.25,6:1-0.9," the id before the colon is the series, so 3 goes first.
        QTest::newRow("recent: watched") << series << 0 << "" << QStringList{"6", "3"};
        QTest::newRow("recent: the series last resumed first")
            << series << 0 << "3:340-0.25,6:1-0.9," << QStringList{"3", "6"};
    }
    void specialCategories() {
        QFETCH(int, kind);
        QFETCH(int, row);
        QFETCH(QString, resume);
        const bool movies = kind == int(ContentsType::movie);
        // The resume list is written before the bloc and page exist, under the kind's own key.
        m_storage->saveStringData(
            movies ? StorageKeys::continueWatchMovies : StorageKeys::continueWatchEpisods, resume);
        ContentBloc content;
        content.seed(catalogue());
        ContentsViewModel page(ContentsType(kind), &content, nullptr);
        page.selectCategory(row);
        // None of these rows is the adult row, so selecting them must not raise a PIN dialog.
        QCOMPARE(m_shell->dialogs()->count(), 0);
        QCOMPARE(page.selectedCategoryIndex(), row);
        QTEST(ids(page.shownItems()), "expected");
    }

    // A big catalogue's titles are ranked on a worker; asked before or after it is done, the
    // title orders are the same.
    void bigCatalogueTitleOrders_data() {
        QTest::addColumn<int>("waitMs");
        QTest::newRow("at once") << 0;
        QTest::newRow("after the worker") << 1500;
    }
    // 6000 cards, all in category 10. A title is "ALPHA" when i is a multiple of 3 and "alpha"
    // otherwise, followed by (i*7919)%6000. 7919 is prime and does not divide 6000, so every
    // number from 0 to 5999 appears once. i=1 gives "alpha title 1919" and i=0 gives "ALPHA title
    // 0".
    void bigCatalogueTitleOrders() {
        QFETCH(int, waitMs);
        ContentState s = catalogue();
        QList<ContentPtr> many;
        for (int i = 0; i < 6000; ++i) {
            const QString title =
                QString("%1 title %2").arg(i % 3 ? "alpha" : "ALPHA").arg((i * 7919) % 6000);
            many.append(item(QString::number(i), title, "10", QString::number(i), "1"));
        }
        s.movies = many;
        ContentBloc content;
        content.seed(s);
        ContentsViewModel page(ContentsType::movie, &content, nullptr);
        // qWait keeps the event loop running. In the 1500 ms row the worker can finish before the
        // sort is asked for; in the 0 ms row it cannot.
        QTest::qWait(waitMs);
        QList<ContentPtr> expected = many;
        // The expected order compares lowercased strings, so "alpha title 10" sorts before "alpha
        // title 2". The lowercased titles are all different, so this order is fully decided.
        std::stable_sort(expected.begin(), expected.end(), [](const ContentPtr& a, const ContentPtr& b) {
            return a->title().toLower() < b->title().toLower();
        });
        // Cards are compared by lowercased title, not by id, so "ALPHA" and "alpha" cards with
        // equal text positions would count as equal.
        const auto titles = [](const QList<ContentPtr>& list) {
            QStringList out;
            for (const ContentPtr& c : list) out << c->title().toLower();
            return out;
        };
        page.setSort(ContentsViewModel::AtoZ);
        QCOMPARE(titles(page.shownItems()), titles(expected));
        page.setSort(ContentsViewModel::ZtoA);
        // The titles are unique after lowering, so Z–A must be exactly the reverse of A–Z.
        std::reverse(expected.begin(), expected.end());
        QCOMPARE(titles(page.shownItems()), titles(expected));
    }

    void categoryRows() {
        ContentBloc content;
        content.seed(catalogue());
        ContentsViewModel page(ContentsType::movie, &content, nullptr);
        // The eight category rows: resume, all, favourites, then the five catalogue categories.
        const QVariantList rows = page.categoryRows()->rows();
        QCOMPARE(rows.size(), 8);
        const auto row = [&rows](int i) { return rows[i].toMap(); };
        // Row 0's title is the translated "resume_to_watch", not the seeded name "Special". Its
        // count of 2 is cards 6 and 7, the ones with progress.
        QCOMPARE(row(0)["title"].toString(), qtTrId("resume_to_watch"));
        QCOMPARE(row(0)["count"].toInt(), 2);
        QCOMPARE(row(1)["count"].toInt(), 7);
        // Favourites count 1 (card 6). Action counts 2 (cards 1 and 6).
        QCOMPARE(row(2)["count"].toInt(), 1);
        QCOMPARE(row(3)["title"].toString(), QString("Action"));
        QCOMPARE(row(3)["count"].toInt(), 2);
        // A card's progress bar: whole tenths done against whole tenths left.
        const QVariantMap card = ContentRowsModel::rowOf(*items()[6]);
        QCOMPARE(card["done"].toInt(), 5);
        QCOMPARE(card["rest"].toInt(), 5);
        QCOMPARE(card["title"].toString(), QString("Echo"));
    }

    // A new mark shows in the counts at once; the favourites listed change at the next rebuild.
    void marksShowBeforeMembership() {
        // A PlayerRepository is registered before liked() is called on the bloc.
        ServiceRegistry::instance().registerInstance(std::make_shared<PlayerRepository>());
        ContentBloc content;
        content.seed(catalogue());
        ContentsViewModel page(ContentsType::movie, &content, nullptr);
        page.selectCategory(2);
        QCOMPARE(ids(page.shownItems()), QStringList{"6"});
        // Liking card 1 lifts the favourites count from 1 to 2 once the page hears of it. The
        // shown list stays on 6 until the row is selected again.
        content.liked(ContentsType::movie, "1", true);
        QTRY_COMPARE(page.categoryRows()->rows().at(2).toMap()["count"].toInt(), 2);
        QCOMPARE(ids(page.shownItems()), QStringList{"6"});
        // Selecting the same row again rebuilds the list: 6 (added 400) then 1 (300).
        page.selectCategory(2);
        QCOMPARE(ids(page.shownItems()), (QStringList{"6", "1"}));
    }

    void hiddenCategories() {
        // Locks are stored as comma-separated ids. "10,50" removes Action and Drama, so eight rows
        // become six.
        m_storage->saveStringData(StorageKeys::lockedMovies, "10,50");
        ContentBloc content;
        content.seed(catalogue());
        ContentsViewModel page(ContentsType::movie, &content, nullptr);
        QCOMPARE(ids(page.shownCategories()),
                 (QStringList{"continue-watching", "all", "favorites", "20", "30", "40"}));
        // Their items are still under "all".
        QCOMPARE(page.shownItems().size(), 7);
    }

    // A stored order is used only when it names exactly the catalogue's ids. With an extra "60" in
    // the catalogue, the catalogue order is shown with 60 last. With "50" missing from the stored
    // order, the catalogue order is shown.
    void storedOrder_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("newCategory");
        QTest::addColumn<QStringList>("shown");
        const QStringList catalogueOrder{
            "continue-watching", "all", "favorites", "10", "20", "30", "40", "50"};
        const QString moved = "continue-watching,all,favorites,30,10,20,40,50";
        QTest::newRow("stored order") << moved << false << moved.split(',');
        QTest::newRow("a category added later") << moved << true << (catalogueOrder + QStringList{"60"});
        QTest::newRow("one missing") << "continue-watching,all,favorites,30,10,20,40" << false
                                     << catalogueOrder;
    }
    void storedOrder() {
        QFETCH(QString, stored);
        QFETCH(bool, newCategory);
        m_storage->saveStringData(StorageKeys::categoryOrderMovie, stored);
        ContentState s = catalogue();
        if (newCategory) s.movieCategories.append(CategoryModel::make("60", "Westerns"));
        ContentBloc content;
        content.seed(s);
        ContentsViewModel page(ContentsType::movie, &content, nullptr);
        QTEST(ids(page.shownCategories()), "shown");
        // An order that no longer fits is not written back.
        QCOMPARE(m_storage->getStringData(StorageKeys::categoryOrderMovie), stored);
    }

    // Movies: row 5 (id 30) moves to 3, and 10 and 20 shift down. Series: row 3 (id 10) moves to
    // 7, the last row. Rows 0 to 2 are fixed: moving onto row 1 or moving row 2 stores nothing.
    void moveCategory_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("stored");  // empty: nothing stored
        const int movie = int(ContentsType::movie), series = int(ContentsType::series);
        QTest::newRow("movies: position 5 onto 3")
            << movie << 5 << 3 << "continue-watching,all,favorites,30,10,20,40,50";
        QTest::newRow("series: down to the end") << series << 3 << 7 << "recent,all,favorites,20,30,40,50,10";
        QTest::newRow("onto a fixed row") << movie << 4 << 1 << "";
        QTest::newRow("a fixed row") << movie << 2 << 4 << "";
    }
    void moveCategory() {
        QFETCH(int, kind);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, stored);
        const QString key = kind == int(ContentsType::movie) ? StorageKeys::categoryOrderMovie
                                                             : StorageKeys::categoryOrderSeries;
        ContentBloc content;
        content.seed(catalogue());
        {
            ContentsViewModel page(ContentsType(kind), &content, nullptr);
            // The moved id is taken before the move so the test can check it lands at the target
            // row.
            const QString moved = page.shownCategories()[from]->id;
            page.moveCategory(from, to);
            QCOMPARE(m_storage->getStringData(key), stored);
            if (stored.isEmpty()) {
                // A refused move leaves the selection on "all", and there is nothing stored to
                // check further.
                QCOMPARE(page.selectedCategoryIndex(), 1);
                return;
            }
            QCOMPARE(page.shownCategories()[to]->id, moved);
            // The selection follows the moved row to its new place.
            QCOMPARE(page.selectedCategoryIndex(), to);
        }
        // The next visit shows the stored order.
        ContentsViewModel again(ContentsType(kind), &content, nullptr);
        QCOMPARE(ids(again.shownCategories()), stored.split(','));
    }

    void categoryPin_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("asked");
        // Row 6, "Adult Movies", asks for a PIN. Row 7, Drama, does not.
        QTest::newRow("Adult Movies") << 6 << true;
        QTest::newRow("Drama") << 7 << false;
    }
    void categoryPin() {
        QFETCH(int, row);
        QFETCH(bool, asked);
        ContentBloc content;
        content.seed(catalogue());
        ContentsViewModel page(ContentsType::movie, &content, nullptr);
        page.selectCategory(row);
        QCOMPARE(m_shell->dialogs()->count(), asked ? 1 : 0);
        // While the PIN dialog is open the selection stays on row 1. Answering yes with the
        // dialog's id completes the selection.
        if (asked) {
            QCOMPARE(m_shell->dialogs()->top()->kind, DialogStack::Kind::Pin);
            QCOMPARE(page.selectedCategoryIndex(), 1);
            m_shell->dialogs()->yes(m_shell->dialogs()->top()->id);
        }
        QCOMPARE(page.selectedCategoryIndex(), row);
        // Either way the highlight starts on the first card of the new row.
        QCOMPARE(page.selectedItemIndex(), 0);
    }

    void openingItems_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("asked");
        const int movie = int(ContentsType::movie), series = int(ContentsType::series);
        // Card 4, "XXX Night", asks for a PIN when opened from Drama. Card 5 in Adult Movies does
        // not: that category's PIN is answered when it is selected, and no second one is expected.
        QTest::newRow("a movie") << movie << 1 << "1" << false;
        QTest::newRow("XXX Night in Drama asks") << movie << 7 << "4" << true;
        QTest::newRow("in an adult category it does not ask") << movie << 6 << "5" << false;
        QTest::newRow("a series") << series << 1 << "2" << false;
    }
    void openingItems() {
        QFETCH(int, kind);
        QFETCH(int, category);
        QFETCH(QString, id);
        QFETCH(bool, asked);
        ContentBloc content;
        content.seed(catalogue());
        ContentsViewModel page(ContentsType(kind), &content, nullptr);
        QList<std::pair<QString, QVariantMap>> opened;
        std::function<void()> close;
        // The stub records each url and its arguments and keeps the close callback, so the test
        // can end the detail page later.
        page.setOpener([&](const QString& url, const QVariantMap& args, std::function<void()> closed) {
            opened.append({url, args});
            close = std::move(closed);
        });
        page.selectCategory(category);
        // Only the Adult Movies row raises a dialog on selection. It is answered so that only the
        // card's own PIN is left to check.
        if (m_shell->dialogs()->count() > 0) m_shell->dialogs()->yes(m_shell->dialogs()->top()->id);
        // The position is looked up by id because the order depends on the category and its sort.
        const int at = int(ids(page.shownItems()).indexOf(id));
        QVERIFY(at >= 0);
        page.openItem(at);
        QCOMPARE(m_shell->dialogs()->count(), asked ? 1 : 0);
        // Until the PIN is answered nothing is opened and navigation is still allowed.
        if (asked) {
            QVERIFY(opened.isEmpty());
            QVERIFY(page.navigationAllowed());
            m_shell->dialogs()->yes(m_shell->dialogs()->top()->id);
        }
        QCOMPARE(opened.size(), 1);
        const bool series = kind == int(ContentsType::series);
        QCOMPARE(opened[0].first, series ? DetailPage::seriesUrl : DetailPage::movieUrl);
        // Series pass "seriesId" and movies pass "contentId", each holding the card's id.
        QCOMPARE(opened[0].second, (QVariantMap{{QString(series ? "seriesId" : "contentId"), id}}));
        // While a detail page is up, navigation is blocked.
        QVERIFY(!page.navigationAllowed());
        // A second click while the page is up opens nothing more.
        page.openItem(at);
        page.openItem(0);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(m_shell->dialogs()->count(), 0);
        // Closed: the next click opens again.
        close();
        QVERIFY(page.navigationAllowed());
        page.openItem(at);
        // Reopening card 4 asks for its PIN again.
        if (asked) m_shell->dialogs()->yes(m_shell->dialogs()->top()->id);
        QCOMPARE(opened.size(), 2);
    }

    void headerFromDetails_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("json");
        // description, year, duration, languages, codec, rating, genre
        QTest::addColumn<QStringList>("expected");
        const int movie = int(ContentsType::movie), series = int(ContentsType::series);
        const QStringList none{"", "", "", "", "", "", ""};
        // Reads a captured panel answer from the source tree's fixtures directory, with the path
        // built from the ORVANE_SOURCE_DIR build macro.
        auto fixture = [](const char* name) {
            return test::readFile(QStringLiteral(ORVANE_SOURCE_DIR "/tests/fixtures/panel/") + name);
        };
        // "01:45:00" becomes "1hr 45min" and "2:05" becomes "2hr 5min". Languages is a count of
        // comma-separated countries: "France, Italy" gives 2 and "US, UK, DE" gives 3. A missing
        // country still gives "1" once reading gets that far. The year is taken from the start of
        // the date, or from a bare "1999". A numeric rating 6 reads as "6".
        QTest::newRow("full movie")
            << movie
            << QByteArray(
                   R"({"info":{"plot":"A plot","releasedate":"2019-05-01","duration":"01:45:00",)"
                   R"("country":"France, Italy","rating":"7.25","genre":"Drama","video":{"codec_name":"h264"}}})")
            << QStringList{"A plot", "2019", "1hr 45min", "2", "h264", "7.25", "Drama"};
        QTest::newRow("description wins, numbers read")
            << movie
            << QByteArray(
                   R"({"info":{"description":"D","plot":"P","duration":"2:05","rating":6,"video":[]}})")
            << QStringList{"D", "", "2hr 5min", "1", "", "6", ""};
        // A missing duration lets the later fields be read. A null duration, a colonless "105" or
        // "aa:bb" stops reading at that point. A bad rating stops reading too, keeping only the
        // fields before it. A bad codec blanks just the codec.
        QTest::newRow("series without duration: the rest is read")
            << series
            << QByteArray(R"({"info":{"plot":"S","releaseDate":"2001-01-01","rating":"8","genre":"Crime",)"
                          R"("country":"US, UK, DE","video":{"codec_name":"hevc"}}})")
            << QStringList{"S", "2001", "", "3", "hevc", "8", "Crime"};
        QTest::newRow("duration without a colon stops there")
            << movie << QByteArray(R"({"info":{"plot":"P","duration":"105","rating":"5","genre":"G"}})")
            << QStringList{"P", "", "", "", "", "", ""};
        QTest::newRow("null duration stops there")
            << series
            << QByteArray(R"({"info":{"plot":"P","releaseDate":"1999","duration":null,"genre":"G"}})")
            << QStringList{"P", "1999", "", "", "", "", ""};
        QTest::newRow("duration not a number")
            << movie << QByteArray(R"({"info":{"plot":"P","duration":"aa:bb","rating":"5"}})")
            << QStringList{"P", "", "", "", "", "", ""};
        QTest::newRow("bad rating keeps the fields before it")
            << movie
            << QByteArray(R"({"info":{"plot":"P","releasedate":"2010-02-03","duration":"1:30",)"
                          R"("country":"FR","rating":{"x":1},"genre":"G"}})")
            << QStringList{"P", "2010", "1hr 30min", "1", "", "", ""};
        QTest::newRow("bad codec keeps the rest")
            << series
            << QByteArray(R"({"info":{"plot":"P","rating":"7","genre":"G","video":{"codec_name":[1]}}})")
            << QStringList{"P", "", "", "1", "", "7", "G"};
        // A non-object info, a missing info, a plot of the wrong type and a body that is not JSON
        // all leave every field empty.
        QTest::newRow("info not an object") << movie << QByteArray(R"({"info":[]})") << none;
        QTest::newRow("no info") << movie << QByteArray(R"({"movie_data":{}})") << none;
        QTest::newRow("plot of the wrong type")
            << movie << QByteArray(R"({"info":{"plot":{"a":1}}})") << none;
        QTest::newRow("not json") << movie << QByteArray("<html>") << none;
        // Answers as panels send them: the demo panel's, and a panel's series without a duration.
        QTest::newRow("captured demo series")
            << series << fixture("demo_series_info.json")
            << QStringList{
                   R"(A lonely lighthouse keeper fights to rebuild the protocol in "House of Broken Signal".)",
                   "2002",
                   "1hr 0min",
                   "1",
                   "",
                   "6.1",
                   "Comedy Series"};
        QTest::newRow("captured demo movie")
            << movie << fixture("demo_vod_info.json")
            << QStringList{
                   R"(An ambitious journalist sets out on a journey to find the orchard in "The Broken Mirror".)",
                   "1985",
                   "1hr 34min",
                   "1",
                   "h264",
                   "4.1",
                   "Thriller, Adventure"};
        QTest::newRow("captured series without duration")
            << series << fixture("series_info_no_duration.json")
            << QStringList{"A teacher turns to crime.", "2008", "", "1", "", "9", "Drama, Crime"};
    }
    void headerFromDetails() {
        QFETCH(int, kind);
        QFETCH(QByteArray, json);
        QFETCH(QStringList, expected);
        // An empty payload fails here rather than passing as one of the all-empty rows.
        QVERIFY(!json.isEmpty());
        ContentsViewModel::Header base;
        base.title = "T";
        base.image = "I";
        const ContentsViewModel::Header h =
            ContentsViewModel::headerFromDetails(ContentsType(kind), json, base);
        // The title and image come from the base header and are never replaced by the details.
        QCOMPARE(h.title, QString("T"));
        QCOMPARE(h.image, QString("I"));
        QCOMPARE((QStringList{h.description, h.year, h.duration, h.languages, h.codec, h.rating, h.genre}),
                 expected);
    }

    // The header asks the panel for the card under the highlight once it has rested 400 ms; a
    // card passed over on the way is never asked for, and a bad duration keeps only what came before it.
    void detailsFollowTheHighlight() {
        // The server picks its answer from the end of the path. Card 6 gets a full duration, card
        // 1 a duration with no colon, and anything else (card 4, the first) only a plot.
        test::FakeHttpServer server([](const test::FakeHttpServer::Request& r) {
            if (r.path.endsWith("vod_id=6"))
                return test::FakeHttpServer::Answer{200, R"({"info":{"plot":"Six","duration":"1:30"}})"};
            if (r.path.endsWith("vod_id=1"))
                return test::FakeHttpServer::Answer{200, R"({"info":{"plot":"One","duration":"90"}})"};
            return test::FakeHttpServer::Answer{200, R"({"info":{"plot":"Four"}})"};
        });
        auto repo = std::make_shared<ContentRepository>();
        // Registering this repository replaces the no-panel factory set in init, so details are
        // fetched.
        repo->setSource(test::panelSource(server.baseUrl()));
        ServiceRegistry::instance().registerInstance(repo);
        ContentBloc content;
        content.seed(catalogue());
        ContentsViewModel page(ContentsType::movie, &content, nullptr);
        // The first card's details come at once.
        QTRY_COMPARE(page.headerFields().description, QString("Four"));
        // Card 6 at index 1 is passed over at once. Card 1 at index 2 is the one that rests.
        page.selectItem(1);
        page.selectItem(2);
        // The title switches at once; the description stays empty until the details arrive.
        QCOMPARE(page.headerFields().title, QString("alpha"));
        QCOMPARE(page.headerFields().description, QString());
        QVERIFY(page.detailsPending());
        QTRY_VERIFY(!page.detailsPending());
        // Only two requests go out, for card 4 and card 1. Card 6 was never asked for.
        QTRY_COMPARE(server.requests().size(), 2);
        // The short wait gives a stray third request time to show before the path is checked.
        QTest::qWait(100);
        QVERIFY(server.requests()[1].path.endsWith("vod_id=1"));
        // "90" has no minutes part: what came before it stays, nothing after it is shown.
        QCOMPARE(page.headerFields().title, QString("alpha"));
        QTRY_COMPARE(page.headerFields().description, QString("One"));
        QCOMPARE(page.headerFields().duration, QString());
        // Going back to card 6 asks the panel for it now, which makes the third request.
        page.selectItem(1);
        QTRY_COMPARE(page.headerFields().duration, QString("1hr 30min"));
        QCOMPARE(page.headerFields().description, QString("Six"));
        QCOMPARE(server.requests().size(), 3);
        // Restores the no-panel factory for whatever runs next.
        ServiceRegistry::instance().registerLazy<ContentRepository>(
            [] { return std::shared_ptr<ContentRepository>(); });
    }

    // Arrows, Enter and Escape between the search box, the categories, the sort button and the grid.
    void keys() {
        ContentBloc content;
        content.seed(catalogue());
        ContentsViewModel page(ContentsType::movie, &content, nullptr);
        // A 1600-pixel width gives six columns and 1280 gives five. The grid moves below use five.
        page.setWindowSize(1600, 900);
        QCOMPARE(page.columns(), 6);
        page.setWindowSize(1280, 720);
        QCOMPARE(page.columns(), 5);
        QList<QVariantMap> opened;
        page.setOpener(
            [&](const QString&, const QVariantMap& args, std::function<void()>) { opened << args; });
        const auto at = [&page](int area, int index) {
            return page.focusArea() == area && page.focusIndex() == index;
        };
        page.setFocus(ContentsViewModel::CategoryArea, 1);
        // Left from the categories is the home screen's.
        QVERIFY(!page.handleKey(AppKey::Left));
        // Up goes from category 1 to 0 and then to the search box.
        QVERIFY(page.handleKey(AppKey::Up));
        QVERIFY(page.handleKey(AppKey::Up));
        QVERIFY(at(ContentsViewModel::SearchArea, 0));
        // Down from search returns to the selected category, row 1, not row 0.
        QVERIFY(page.handleKey(AppKey::Down));
        QVERIFY(at(ContentsViewModel::CategoryArea, 1));
        QVERIFY(page.handleKey(AppKey::Right));
        QVERIFY(at(ContentsViewModel::GridArea, 0));
        // Along the first row and down: the header follows.
        for (int i = 0; i < 6; ++i) QVERIFY(page.handleKey(AppKey::Right));
        QVERIFY(at(ContentsViewModel::GridArea, 4));
        // Card 4 plus five columns would be 9, but there are only cards 0 to 6. The highlight
        // lands on 6, which in added order is card 3, "charlie".
        QVERIFY(page.handleKey(AppKey::Down));
        QVERIFY(at(ContentsViewModel::GridArea, 6));  // the shorter last row
        QCOMPARE(page.headerFields().title, QString("charlie"));
        QCOMPARE(page.selectedItemIndex(), 6);
        // Left to 5, then Up by five columns to 0.
        QVERIFY(page.handleKey(AppKey::Left));
        QVERIFY(page.handleKey(AppKey::Up));
        QVERIFY(at(ContentsViewModel::GridArea, 0));
        // Left from the first column goes to the categories.
        QVERIFY(page.handleKey(AppKey::Left));
        QVERIFY(at(ContentsViewModel::CategoryArea, 1));
        // Down two categories, Enter selects it.
        QVERIFY(page.handleKey(AppKey::Down));
        QVERIFY(page.handleKey(AppKey::Down));
        QVERIFY(page.handleKey(AppKey::Enter));
        QCOMPARE(page.selectedCategoryIndex(), 3);
        QCOMPARE(ids(page.shownItems()), (QStringList{"6", "1"}));
        // To the grid, Up to the sort button, Enter opens its list, Down twice and Enter: rating.
        QVERIFY(page.handleKey(AppKey::Right));
        QVERIFY(page.handleKey(AppKey::Up));
        QVERIFY(at(ContentsViewModel::SortArea, 0));
        // Enter opens the list at entry 0. Two Downs reach entry 2, rating, and Enter applies it
        // and returns to the button. By rating, 1 (7.5) comes before 6 (6).
        QVERIFY(page.handleKey(AppKey::Enter));
        QVERIFY(at(ContentsViewModel::SortMenuArea, 0));
        QVERIFY(page.handleKey(AppKey::Down));
        QVERIFY(page.handleKey(AppKey::Down));
        QVERIFY(page.handleKey(AppKey::Enter));
        QVERIFY(at(ContentsViewModel::SortArea, 0));
        QCOMPARE(page.sortIndex(), int(ContentsViewModel::ByRating));
        QCOMPARE(ids(page.shownItems()), (QStringList{"1", "6"}));
        // Down to the grid, Right, Enter opens the card under the highlight.
        QVERIFY(page.handleKey(AppKey::Down));
        QVERIFY(page.handleKey(AppKey::Right));
        QVERIFY(page.handleKey(AppKey::Enter));
        QCOMPARE(opened, (QList<QVariantMap>{QVariantMap{{"contentId", QString("6")}}}));
        // Escape: grid to categories, categories to the menu.
        QVERIFY(page.handleKey(AppKey::Escape));
        QVERIFY(at(ContentsViewModel::CategoryArea, 3));
        QSignalSpy leave(&page, &ContentsViewModel::leaveRequested);
        // Escape from the categories is still handled and emits leaveRequested once.
        QVERIFY(page.handleKey(AppKey::Escape));
        QCOMPARE(leave.size(), 1);
    }

    // The frame's Tab walks five places from 2 (movies) or 3 (series); Enter on place 0 reads
    // the live auto-play setting again.
    void frameTabAndEnter_data() {
        QTest::addColumn<bool>("series");
        QTest::addColumn<int>("tabsToZero");
        // The tab steps go round five places. From 2 (movies) reaching 0 takes 3 Tabs: 3, 4, 0.
        // From 3 (series) it takes 2.
        QTest::newRow("movies") << false << 3;
        QTest::newRow("series") << true << 2;
    }
    void frameTabAndEnter() {
        QFETCH(bool, series);
        QFETCH(int, tabsToZero);
        ContentsScreenModel frame;
        frame.start(series);
        QVERIFY(frame.view());
        QCOMPARE(frame.view()->kind(), series ? ContentsType::series : ContentsType::movie);
        QCOMPARE(frame.tabPosition(), series ? 3 : 2);
        // This first Tab counts toward tabsToZero, so the loop below starts at 1. The Enter in
        // between must not stop the walk.
        QVERIFY(frame.handleKeyboard(AppKey::Tab));
        frame.handleKeyboard(AppKey::Enter);
        for (int i = 1; i < tabsToZero; ++i) frame.handleKeyboard(AppKey::Tab);
        QCOMPARE(frame.tabPosition(), 0);
        frame.handleKeyboard(AppKey::Enter);
        // A held key moves one step only.
        QVERIFY(frame.handleQtKey(Qt::Key_Tab, true));
        QCOMPARE(frame.tabPosition(), 0);
    }

    void rowModelsStayConsistent() {
        ContentBloc content;
        content.seed(catalogue());
        ContentsViewModel page(ContentsType::movie, &content, nullptr);
        // The testers watch every signal from both models from here on, and any broken rule fails
        // the test through QtTest.
        QAbstractItemModelTester cards(page.itemRows(),
                                       QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester rows(page.categoryRows(),
                                      QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Selecting, sorting, searching, clearing, moving a category and selecting again each
        // rebuild the models the testers are watching.
        page.selectCategory(3);
        page.setSort(4);
        // The search reaches the page later, so the page's own text is polled.
        content.searchTitle("a");
        QTRY_COMPARE(page.searchText(), QString("a"));
        content.searchTitle("");
        QTRY_COMPARE(page.searchText(), QString());
        page.moveCategory(5, 3);
        page.selectCategory(1);
        QCOMPARE(page.itemRows()->rowCount(), 7);
        // Card 4 comes first both in added order and in Z–A, so this holds whether or not the Z–A
        // sort is still in effect after the rebuilds.
        QCOMPARE(page.itemRows()
                     ->data(page.itemRows()->index(0), ContentRowsModel::RowRole)
                     .toMap()["id"]
                     .toString(),
                 QString("4"));
    }

    // While the catalogue loads nothing is listed; the lists come with it.
    void loading() {
        ContentBloc content;
        ContentState s = catalogue();
        s.status = ContentProcessStatus::LOADING;
        content.seed(s);
        ContentsViewModel page(ContentsType::series, &content, nullptr);
        // While loading, the page shows no cards.
        QVERIFY(page.loading());
        QVERIFY(page.shownItems().isEmpty());
        s.status = ContentProcessStatus::LOADED;
        // Seeding the same bloc again updates this page without polling. The new state is seen
        // before the checks that follow.
        content.seed(s);
        QVERIFY(!page.loading());
        QCOMPARE(page.shownItems().size(), 7);
        QCOMPARE(page.selectedCategoryIndex(), 1);
    }

private:
    // The stores are kept under this directory for the whole run.
    QTemporaryDir m_dir;
    // Shared by every test function, which is why init empties its keys.
    std::shared_ptr<StorageRepository> m_storage;
    std::shared_ptr<UtilRepository> m_util;
    // Replaced in init. Its dialog stack is what the PIN checks count.
    std::shared_ptr<Shell> m_shell;
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestContents)
#include "tst_contents.moc"
