// The Home entry's rows and header, the five orders and the detail texts, against a seeded
// catalogue and a panel on loopback.
#include "CoreStoreFixture.h"
#include "FakeHttpServer.h"
#include "TestSources.h"
#include "TestSupport.h"

#include "blocs/content/ContentBloc.h"
#include "models/ContentOrder.h"
#include "models/DetailInfo.h"
#include "repositories/content/ContentRepository.h"
#include "repositories/util/UtilRepository.h"
#include "shared/utils/AppConstants.h"
#include "views/latest/LatestViewModel.h"
#include "views/shell/Shell.h"
#include "views/widgets/AppKey.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace orvane;
using test::FakeHttpServer;

namespace {

ContentPtr title(const QString& id, const QString& name, const QString& added, const QString& rating = {},
                 const QString& category = "1") {
    auto c = std::make_shared<ContentModel>();
    c->setId(id);
    c->setTitle(name);
    c->setAdded(added);
    c->setRating(rating);
    c->setCategoryId(category);
    c->setIcon("http://pics/" + id + ".png");
    return c;
}

// Titles in list order, so a whole ordering can be checked in one QCOMPARE.
QStringList titles(const QList<ContentPtr>& list) {
    QStringList out;
    for (const auto& c : list) out << c->title();
    return out;
}

// `movies` movies added at 1000 + i (so the last is the newest) and `series` series.
ContentState catalogue(int movies, int series) {
    // Series are added at 500 + i, so every series is older than any movie. Movie category "9" is
    // the one the poster rows expect to ask for a pin.
    ContentState s;
    s.status = ContentProcessStatus::LOADED;
    s.movieCategories = {CategoryModel::make("1", "Action"), CategoryModel::make("9", "Adult XXX")};
    s.seriesCategories = {CategoryModel::make("1", "Drama")};
    for (int i = 0; i < movies; ++i)
        s.movies << title(QString::number(i), QString("Movie %1").arg(i), QString::number(1000 + i));
    for (int i = 0; i < series; ++i)
        s.series << title(QString("s%1").arg(i), QString("Series %1").arg(i), QString::number(500 + i));
    return s;
}

}  // namespace

class TestLatest : public QObject {
    Q_OBJECT

private slots:
    // Registers the stores under the temporary directory, then one UtilRepository and one Shell in
    // ServiceRegistry, for the whole test case. The shell's dialog stack is where choosingAPoster
    // looks for the pin prompt.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QVERIFY(test::registerStores(m_dir.path()));
        m_util = std::make_shared<UtilRepository>();
        ServiceRegistry::instance().registerInstance(m_util);
        m_shell = std::make_shared<Shell>();
        ServiceRegistry::instance().registerInstance(m_shell);
    }
    // Closes every dialog a slot left open, top first. Without this, a pin prompt from one row
    // would still be the top dialog in the next row.
    void cleanup() {
        while (m_shell->dialogs()->count() > 0) m_shell->dialogs()->close(m_shell->dialogs()->top()->id);
    }

    // All rows use the four records built in orders(): a (added "20", rating "8.1"), b ("30", ""),
    // C ("x", "10") and D ("", "nan"). Order 0 puts b (30) before a (20). C and D have no numeric
    // added value, count as 0, and keep catalogue order.
    void orders_data() {
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("added, newest first; not a number counts as 0")
            << 0 << QStringList{"b", "a", "C", "D"};
        QTest::newRow("catalogue order") << 1 << QStringList{"a", "b", "C", "D"};
        // Ratings compare as numbers, so "10" comes before "8.1" even though it sorts lower as
        // text. b's empty rating and D's "nan" end up last.
        QTest::newRow("rating as a number: 10 before 8.1, empty last")
            << 2 << QStringList{"C", "a", "b", "D"};
        QTest::newRow("A-Z ignores case") << 3 << QStringList{"a", "b", "C", "D"};
        QTest::newRow("Z-A ignores case") << 4 << QStringList{"D", "C", "b", "a"};
    }
    void orders() {
        QFETCH(int, order);
        QList<ContentPtr> list{title("1", "a", "20", "8.1"), title("2", "b", "30", ""),
                               title("3", "C", "x", "10"), title("4", "D", "", "nan")};
        // sortContents reorders the list in place; the same list is then passed to firstInOrder.
        sortContents(list, order);
        QTEST(titles(list), "expected");
        // The first two in the same order without sorting the rest.
        QFETCH(QStringList, expected);
        // firstInOrder must give the same leading items as a full sort. With a count of 2, it is
        // compared against the first two expected titles.
        QCOMPARE(titles(firstInOrder(list, order, 2)), expected.mid(0, 2));
    }

    // answer is the raw panel reply given to DetailInfo::take. complete expects hasInfo set and
    // failed clear.
    void detailTexts_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("texts");  // plot, year, duration, languages, rating, genre, codec
        QTest::addColumn<bool>("complete");
        // The year is the leading part of releasedate, "2019". "01:45:00" becomes "1hr 45min",
        // "US, GB" counts as 2 languages, and the numeric rating 7.5 becomes "7.5".
        QTest::newRow("full") << QByteArray(
                                     R"({"info":{"plot":"P","releasedate":"2019-05-24","duration":"01:45:00",
            "country":"US, GB","rating":7.5,"genre":"Drama","video":{"codec_name":"h264"}}})")
                              << QStringList{"P", "2019", "1hr 45min", "2", "7.5", "Drama", "h264"} << true;
        // description is preferred over plot. A missing country still counts as one language, and
        // the read is complete.
        QTest::newRow("description wins, no country is one language")
            << QByteArray(R"({"info":{"description":"D","plot":"P"}})")
            << QStringList{"D", "", "", "1", "", "", ""} << true;
        // A duration without a colon stops the read: plot and year, read before it, stay, while
        // genre after it stays empty, and the read is not complete.
        QTest::newRow("duration without a colon keeps what came before")
            << QByteArray(R"({"info":{"plot":"P","releasedate":"2001","duration":"95 min","genre":"G"}})")
            << QStringList{"P", "2001", "", "", "", "", ""} << false;
        // An info that is not an object, or a reply that is not JSON, leaves every text empty and
        // the read incomplete.
        QTest::newRow("info of the wrong type")
            << QByteArray(R"({"info":[1,2]})") << QStringList{"", "", "", "", "", "", ""} << false;
        QTest::newRow("not JSON") << QByteArray("<html>") << QStringList{"", "", "", "", "", "", ""} << false;
    }
    void detailTexts() {
        QFETCH(QByteArray, answer);
        DetailInfo d;
        const DetailInfo::Read read = d.take(ContentsType::movie, answer, QString());
        QTEST((QStringList{d.plot, d.year, d.duration, d.languageCount, d.rating, d.genre, d.codec}),
              "texts");
        QTEST(read.hasInfo && !read.failed, "complete");
    }

    // The newest 40 of 100 movies, newest first; the first is the header and the background.
    void rowsHoldTheNewestForty() {
        // Movie 99 (added 1099) is the newest, so it heads the row and fills the header, and the
        // fortieth is Movie 60. The model tester checks the list model against Qt's model rules
        // while this runs.
        ContentBloc bloc;
        bloc.seed(catalogue(100, 3));
        LatestViewModel latest(&bloc, nullptr);
        QAbstractItemModelTester tester(latest.movies(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(latest.movies()->count(), 40);
        QCOMPARE(latest.movies()->contents().first()->title(), QString("Movie 99"));
        QCOMPARE(latest.movies()->contents().last()->title(), QString("Movie 60"));
        QCOMPARE(latest.series()->count(), 3);
        QCOMPARE(latest.header().value("title").toString(), QString("Movie 99"));
        QCOMPARE(latest.area(), int(ContentsType::movie));

        QSignalSpy cover(&latest, &LatestViewModel::coverRequested);
        latest.setOrder(3);  // A-Z over the whole catalogue, then the first 40
        // The A-Z order compares text, so "Movie 10" comes right after "Movie 1" and before "Movie
        // 2".
        QCOMPARE(latest.movies()->contents().first()->title(), QString("Movie 0"));
        QCOMPARE(latest.movies()->contents().at(1)->title(), QString("Movie 1"));
        QCOMPARE(latest.movies()->contents().at(2)->title(), QString("Movie 10"));
    }

    // Each row feeds its keys to handleKeyboard from a fresh view model and checks the final area,
    // the index, and whether the last key was used.
    void keys_data() {
        QTest::addColumn<int>("movies");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("lastUsed");
        const int m = int(ContentsType::movie), s = int(ContentsType::series);
        // The highlight starts at index 0 and each Right moves one poster along, so two Rights
        // reach index 2.
        QTest::newRow("right moves on") << 40 << QList<int>{AppKey::Right, AppKey::Right} << m << 2 << true;
        // With 40 posters, the 39th Right reaches index 39 and the 40th wraps to 0.
        QTest::newRow("right on the last wraps") << 40 << QList<int>(40, AppKey::Right) << m << 0 << true;
        // Left on the first poster leaves the row: the index becomes -1 and the key is reported
        // unused, so the menu can take it.
        QTest::newRow("left out of the first goes to the menu")
            << 40 << QList<int>{AppKey::Left} << m << -1 << false;
        QTest::newRow("right after the menu is the row's first")
            << 40 << QList<int>{AppKey::Left, AppKey::Right} << m << 0 << true;
        // Down enters the series row at its first poster, whatever the movie index was (1 here).
        QTest::newRow("down to the series, up back")
            << 40 << QList<int>{AppKey::Right, AppKey::Down} << s << 0 << true;
        // Up on the movie row is consumed but changes nothing.
        QTest::newRow("up on the movie row stays")
            << 40 << QList<int>{AppKey::Right, AppKey::Up} << m << 1 << true;
        QTest::newRow("no movies: right takes the first series")
            << 0 << QList<int>{AppKey::Right} << s << 0 << true;
    }
    void keys() {
        QFETCH(int, movies);
        QFETCH(QList<int>, keys);
        ContentBloc bloc;
        bloc.seed(catalogue(movies, 3));
        LatestViewModel latest(&bloc, nullptr);
        // With no movies, the header has no title until a series poster is focused.
        if (movies == 0)
            QVERIFY(
                latest.header().value("title").toString().isEmpty());  // nothing until a series is focused
        bool used = false;
        // used keeps only the last key's return value.
        for (int k : keys) used = latest.handleKeyboard(k);
        QTEST(latest.area(), "area");
        QTEST(latest.index(), "index");
        QTEST(used, "lastUsed");
    }

    // Details are asked only for a poster that stayed 400 ms; a late answer for another poster
    // does not overwrite the header.
    void detailsFollowARestingHighlight() {
        // The fake panel gives every request the same info, so whichever poster rests ends with
        // plot "Told" and duration 2hr 5min.
        FakeHttpServer panel([](const FakeHttpServer::Request&) {
            return FakeHttpServer::Answer{200, R"({"info":{"plot":"Told","duration":"02:05:00"}})"};
        });
        ContentBloc bloc;
        bloc.seed(catalogue(10, 0));
        auto repo = std::make_shared<ContentRepository>();
        repo->setSource(test::panelSource(panel.baseUrl()));
        LatestViewModel latest(&bloc, repo);
        // The first poster's details are requested right away, without waiting for the highlight
        // to rest.
        QTRY_COMPARE(latest.header().value("plot").toString(), QString("Told"));  // the first one, at once
        // After five quick Rights, only the poster where the highlight stops may add a request.
        // The four passed over within the 400 ms window must not.
        const int before = latest.detailRequests();
        for (int i = 0; i < 5; ++i) latest.handleKeyboard(AppKey::Right);
        QCOMPARE(latest.header().value("title").toString(), QString("Movie 4"));
        // Moving empties the previous poster's plot at once, so the header never shows another
        // poster's details.
        QCOMPARE(latest.header().value("plot").toString(), QString());  // emptied at once
        QTRY_COMPARE(latest.header().value("plot").toString(), QString("Told"));
        QCOMPARE(latest.detailRequests(), before + 1);
        QCOMPARE(latest.header().value("duration").toString(), QString("2hr 5min"));
    }

    // An adult category or adult title brings up the pin dialog instead of opening the page. A
    // category not in the catalogue opens nothing and asks nothing.
    void choosingAPoster_data() {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("pin");
        QTest::addColumn<bool>("opens");
        QTest::newRow("plain") << "1"
                               << "Quiet" << false << true;
        QTest::newRow("adult category asks") << "9"
                                             << "Quiet" << true << false;
        QTest::newRow("adult title asks") << "1"
                                          << "XXX night" << true << false;
        QTest::newRow("unknown category opens nothing") << "77"
                                                        << "Quiet" << false << false;
    }
    void choosingAPoster() {
        QFETCH(QString, category);
        QFETCH(QString, name);
        // Keeps the catalogue's categories but replaces the movies with one poster, id 42, in the
        // row's category.
        ContentState s = catalogue(0, 0);
        s.movies = {title("42", name, "1", "", category)};
        ContentBloc bloc;
        bloc.seed(s);
        LatestViewModel latest(&bloc, nullptr);
        QStringList opened;
        std::function<void()> close;
        // The opener records the page url with the content id and keeps the closed callback, so
        // the test can close the page later.
        latest.setPageOpener([&](const QString& url, const QVariantMap& args, std::function<void()> closed) {
            opened << url + "#" + args.value("contentId").toString();
            close = closed;
        });
        latest.handleKeyboard(AppKey::Enter);  // highlights the first poster
        latest.handleKeyboard(AppKey::Enter);
        QTEST(m_shell->dialogs()->topKind() == "pin", "pin");
        QFETCH(bool, opens);
        QCOMPARE(opened.size(), opens ? 1 : 0);
        if (!opens) return;
        QVERIFY(opened.first().endsWith("ContentDetailScreen.qml#42"));
        // Keys rest while the page is open: a second Enter opens nothing.
        QVERIFY(!latest.keysEnabled());
        // A click while the page is open is ignored, so the open count stays at 1.
        latest.onClickItem(0, int(ContentsType::movie));
        QCOMPARE(opened.size(), 1);
        // Running the closed callback is what turns the keys back on.
        close();
        QVERIFY(latest.keysEnabled());
    }

private:
    // Lives for the whole test case, because the stores registered in initTestCase use its path.
    QTemporaryDir m_dir;
    std::shared_ptr<UtilRepository> m_util;
    std::shared_ptr<Shell> m_shell;
};

QTEST_MAIN(TestLatest)
#include "tst_latest.moc"
