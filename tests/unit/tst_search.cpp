// The search over the loaded catalogue: matching, grouping by kind, the orders, the keys, the
// PIN, opening a result, and a slow query overtaken by a newer one.
#include "CoreStoreFixture.h"
#include "TestSupport.h"

#include "blocs/content/ContentBloc.h"
#include "repositories/util/UtilRepository.h"
#include "views/search/SearchViewModel.h"
#include "views/shell/Shell.h"
#include "views/widgets/AppKey.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace orvane;

namespace {

// Builds a movie or series entry. added and rating are strings: added defaults to "0" and rating
// to empty, so the orders must cope with text that is not a number.
ContentPtr title(const QString& id, const QString& name, const QString& category, const QString& added = "0",
                 const QString& rating = {}) {
    auto c = std::make_shared<ContentModel>();
    c->setId(id);
    c->setTitle(name);
    c->setCategoryId(category);
    c->setAdded(added);
    c->setRating(rating);
    return c;
}

ChannelPtr channel(const QString& id, const QString& name, const QString& category) {
    auto c = std::make_shared<ChannelModel>();
    c->setId(id);
    c->setTitle(name);
    c->setCategoryId(category);
    return c;
}

// Movies added 10, 30, 20 and "x" with ratings 8.1, 10, empty and 7. Newest first for "man" gives
// Mandalorian (30), Superman (10), MANIAC ("x" last). By rating, 10 comes before 8.1 only when
// compared as numbers. Category "XXX Night" holds the channel that asks for the PIN.
ContentState catalogue() {
    ContentState s;
    s.status = ContentProcessStatus::LOADED;
    s.channelCategories = {CategoryModel::make("all", "All"), CategoryModel::make("10", "News"),
                           CategoryModel::make("20", "XXX Night")};
    s.channels = {channel("1", "Manchester TV", "10"), channel("2", "Other", "10"),
                  channel("3", "Human Life", "10"), channel("4", "Late", "20")};
    s.movieCategories = {CategoryModel::make("5", "Action")};
    s.movies = {title("m1", "Superman", "5", "10", "8.1"),
                title("m2", "The Mandalorian Movie", "5", "30", "10"), title("m3", "Quiet", "5", "20", ""),
                title("m4", "MANIAC", "5", "x", "7")};
    s.seriesCategories = {CategoryModel::make("6", "Drama")};
    s.series = {title("s1", "Batman Returns", "6", "1"), title("s2", "Calm", "6", "2")};
    return s;
}

// Channel rows expose channels() and the other rows contents(), so the branch is chosen at compile
// time by the row model type.
template <typename Rows>
QStringList names(Rows* rows) {
    QStringList out;
    if constexpr (std::is_same_v<Rows, ChannelRowsModel>) {
        for (const auto& c : rows->channels()) out << c->title();
    } else {
        for (const auto& c : rows->contents()) out << c->title();
    }
    return out;
}

}  // namespace

class TestSearch : public QObject {
    Q_OBJECT

private slots:
    // Stores, util and shell are registered once and shared by every test; only the bloc is
    // rebuilt each time.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QVERIFY(test::registerStores(m_dir.path()));
        m_util = std::make_shared<UtilRepository>();
        ServiceRegistry::instance().registerInstance(m_util);
        m_shell = std::make_shared<Shell>();
        ServiceRegistry::instance().registerInstance(m_shell);
    }
    void init() {
        // A fresh bloc per test, so selections made by one test do not reach the next.
        m_bloc = std::make_unique<ContentBloc>();
        m_bloc->seed(catalogue());
    }
    // Closes the top dialog until none is left, so the PIN dialog opened by openingAResult does
    // not stay open into the next test.
    void cleanup() {
        while (m_shell->dialogs()->count() > 0) m_shell->dialogs()->close(m_shell->dialogs()->top()->id);
    }

    // "MAN" also matches inside words: "Human", "Superman" and "Batman". With "m", "Calm" matches
    // but "Quiet" does not. Find mode with an empty query lists every movie and series but no
    // channels.
    void matchingAndGrouping_data() {
        QTest::addColumn<bool>("findMode");
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("channels");
        QTest::addColumn<QStringList>("movies");
        QTest::addColumn<QStringList>("series");
        QTest::newRow("any mix of capitals, any position, newest first")
            << false << "MAN" << 0 << QStringList{"Manchester TV", "Human Life"}
            << QStringList{"The Mandalorian Movie", "Superman", "MANIAC"} << QStringList{"Batman Returns"};
        QTest::newRow("rating compares numbers")
            << false << "man" << 2 << QStringList{"Manchester TV", "Human Life"}
            << QStringList{"The Mandalorian Movie", "Superman", "MANIAC"} << QStringList{"Batman Returns"};
        QTest::newRow("A-Z ignores case") << false << "m" << 3 << QStringList{"Manchester TV", "Human Life"}
                                          << QStringList{"MANIAC", "Superman", "The Mandalorian Movie"}
                                          << QStringList{"Batman Returns", "Calm"};
        QTest::newRow("home, empty query: nothing")
            << false << "" << 0 << QStringList{} << QStringList{} << QStringList{};
        QTest::newRow("find, empty query: the whole catalogue, no channels")
            << true << "" << 4 << QStringList{}
            << QStringList{"The Mandalorian Movie", "Superman", "Quiet", "MANIAC"}
            << QStringList{"Calm", "Batman Returns"};
        QTest::newRow("find, a title not in the catalogue")
            << true << "Nowhere" << 0 << QStringList{} << QStringList{} << QStringList{};
    }
    void matchingAndGrouping() {
        QFETCH(bool, findMode);
        QFETCH(QString, query);
        QFETCH(int, order);
        SearchViewModel search(m_bloc.get());
        search.setFindMode(findMode);
        // Find mode and order are set before the query, so the search runs once with both in
        // place.
        search.setOrder(order);
        search.setQuery(query);
        QTRY_VERIFY(!search.searching());
        QTEST(names(search.channels()), "channels");
        QTEST(names(search.movies()), "movies");
        QTEST(names(search.series()), "series");
    }

    // Typing fast: the results of an earlier, slower query never replace the newest one's.
    void anOlderQueryNeverReplacesANewerOne() {
        ContentState big = catalogue();
        // 300,000 extra films, each with " a" in its title, so the query "a" is slow while "am"
        // and "ama" match none of them.
        for (int i = 0; i < 300000; ++i)
            big.movies << title(QString::number(i), QString("Film %1 a").arg(i), "5", QString::number(i));
        m_bloc->seed(big);
        SearchViewModel search(m_bloc.get());
        // shownResults counts result sets that reached the page, so the checks below measure how
        // many were shown after this point.
        const int before = search.shownResults();  // the empty query's, when it was ready at once
        search.setQuery("a");                      // matches 300,000
        search.setQuery("am");
        search.setQuery("ama");
        QTRY_VERIFY_WITH_TIMEOUT(!search.searching(), 20000);
        QCOMPARE(names(search.movies()), QStringList{});
        QCOMPARE(names(search.series()), QStringList{});
        // Only one more set was shown, the one for "ama"; the results for "a" and "am" were
        // dropped.
        QCOMPARE(search.shownResults(), before + 1);
        search.setQuery("Man");
        QTRY_COMPARE(search.shownResults(), before + 2);
        QCOMPARE(names(search.channels()), (QStringList{"Manchester TV", "Human Life"}));
    }

    // area holds the ContentsType of the highlighted row, none with index -1 for the search box;
    // boxFocused is true if focusSearchBox was emitted.
    void keys_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("boxFocused");
        const int none = int(ContentsType::none), ch = int(ContentsType::channel),
                  mv = int(ContentsType::movie), se = int(ContentsType::series);
        QTest::newRow("down from the box: first channel")
            << "man" << QList<int>{AppKey::Down} << ch << 0 << false;
        QTest::newRow("down again: first movie")
            << "man" << QList<int>{AppKey::Down, AppKey::Down} << mv << 0 << false;
        QTest::newRow("down to the series, up to the movies")
            << "man" << QList<int>{AppKey::Down, AppKey::Down, AppKey::Down, AppKey::Right, AppKey::Up} << mv
            << 0 << false;
        QTest::newRow("right stops at the end")
            << "man" << QList<int>{AppKey::Down, AppKey::Right, AppKey::Right} << ch << 1 << false;
        QTest::newRow("up from the first channel: the box")
            << "man" << QList<int>{AppKey::Down, AppKey::Up} << none << -1 << true;
        // Rows without results are passed over both ways.
        QTest::newRow("no channel found: down lands on the movies")
            << "superman" << QList<int>{AppKey::Down} << mv << 0 << false;
        QTest::newRow("no channel found: up from the movies is the box")
            << "superman" << QList<int>{AppKey::Down, AppKey::Up} << none << -1 << true;
        // "late" finds only a channel, so Down has no lower row and stays on it.
        QTest::newRow("no movie found: down from the channels stays")
            << "late" << QList<int>{AppKey::Down, AppKey::Down} << ch << 0 << false;
        QTest::newRow("only series: down and down again")
            << "batman" << QList<int>{AppKey::Down, AppKey::Down} << se << 0 << false;
        // With nothing found there is no row to move to, and no request to focus the box is sent.
        QTest::newRow("nothing found: down keeps the box")
            << "nowhere" << QList<int>{AppKey::Down} << none << -1 << false;
    }
    void keys() {
        QFETCH(QString, query);
        QFETCH(QList<int>, keys);
        SearchViewModel search(m_bloc.get());
        search.setQuery(query);
        QTRY_VERIFY(!search.searching());
        // Spy created after the search, so only focus requests caused by the keys are counted.
        QSignalSpy box(&search, &SearchViewModel::focusSearchBox);
        for (int k : keys) search.handleKeyboard(k);
        QTEST(search.area(), "area");
        QTEST(search.index(), "index");
        QTEST(box.count() > 0, "boxFocused");
    }

    // The find page opens on the first title found for its query, so Enter opens it; typing
    // afterwards leaves the highlight to the user.
    void findModeOpensOnTheFirstTitle_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("area");
        QTest::newRow("a movie") << "superman" << int(ContentsType::movie);
        QTest::newRow("only a series") << "batman" << int(ContentsType::series);
        QTest::newRow("nothing: the box keeps the keys") << "nowhere" << int(ContentsType::none);
    }
    void findModeOpensOnTheFirstTitle() {
        QFETCH(QString, query);
        SearchViewModel search(m_bloc.get());
        // The query is set before find mode, the reverse of matchingAndGrouping; the highlight
        // must still land on the first title.
        search.setQuery(query);
        search.setFindMode(true);
        // Waits for results to appear, not just for searching to stop, because switching mode
        // starts a new search.
        QTRY_VERIFY(search.shownResults() > 0 && !search.searching());
        QTEST(search.area(), "area");
        QCOMPARE(search.index(), search.area() == int(ContentsType::none) ? -1 : 0);
    }

    void openingAResult_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("area");
        QTest::addColumn<bool>("pin");
        QTest::addColumn<QString>("opened");
        QTest::newRow("movie") << "superman" << int(ContentsType::movie) << false
                               << "ContentDetailScreen.qml#m1";
        QTest::newRow("series") << "batman" << int(ContentsType::series) << false
                                << "SeriesDetailScreen.qml#s1";
        QTest::newRow("channel in an adult category asks for the PIN")
            << "late" << int(ContentsType::channel) << true << "";
    }
    void openingAResult() {
        QFETCH(QString, query);
        QFETCH(int, area);
        SearchViewModel search(m_bloc.get());
        QStringList opened;
        // Records the page file name and the contentId, or seriesId if there is none, so an opened
        // page reads like "ContentDetailScreen.qml#m1".
        search.setPageOpener([&](const QString& url, const QVariantMap& args) {
            opened << url.section('/', -1) + "#" + args.value("contentId", args.value("seriesId")).toString();
        });
        search.setQuery(query);
        QTRY_VERIFY(!search.searching());
        // Index 0 is the first result in the chosen area.
        search.onClickItem(0, area);
        // The channel in "XXX Night" opens no page; a PIN dialog is on top instead.
        QTEST(m_shell->dialogs()->topKind() == "pin", "pin");
        QTEST(opened.join(""), "opened");
    }

    // A channel opens Live TV with its category and itself selected.
    void choosingAChannelSelectsIt() {
        SearchViewModel search(m_bloc.get());
        QSignalSpy live(&search, &SearchViewModel::openLive);
        // "human" matches only Human Life, the third channel of News.
        search.setQuery("human");
        QTRY_VERIFY(!search.searching());
        search.onClickItem(0, int(ContentsType::channel));
        QTRY_COMPARE(live.count(), 1);
        // Index 1 because "All" comes first in the channel categories.
        QCOMPARE(m_bloc->state().selectedChannelCategoryIndex, 1);
        QCOMPARE(m_bloc->state().selectedChannelIndex, 2);  // third of News
        search.goBack();
        // goBack resets the category selection the click had set.
        QTRY_COMPARE(m_bloc->state().selectedChannelCategoryIndex, -1);
    }

private:
    QTemporaryDir m_dir;
    std::shared_ptr<UtilRepository> m_util;
    std::shared_ptr<Shell> m_shell;
    std::unique_ptr<ContentBloc> m_bloc;
};

QTEST_MAIN(TestSearch)
#include "tst_search.moc"
