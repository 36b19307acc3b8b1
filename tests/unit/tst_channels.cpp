// The live TV page's lists, category order, sorting, preview and full screen, and the parental
// checks, against a seeded catalogue.
#include "CoreStoreFixture.h"
#include "FakeHttpServer.h"
#include "TestSources.h"
#include "TestSupport.h"

#include "blocs/content/ContentBloc.h"
#include "repositories/content/ContentRepository.h"
#include "repositories/content/M3uParser.h"
#include "repositories/player/PlayerRepository.h"
#include "repositories/storage/StorageKeys.h"
#include "repositories/util/UtilRepository.h"
#include "views/channels/ChannelsViewModel.h"
#include "views/shell/Shell.h"

#include <QAbstractItemModelTester>
#include <QCoro/QCoroTask>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace orvane;
using test::ids;

namespace {

// A channel with only the fields these tests read; each call makes a new object.
ChannelPtr channel(const QString& id, const QString& title, const QString& category, bool liked = false) {
    auto c = std::make_shared<ChannelModel>();
    c->setId(id);
    c->setTitle(title);
    c->setCategoryId(category);
    c->liked = liked;
    return c;
}

// Rows: 0 recent, 1 all, 2 favorites, 3 News, 4 Sports, 5 Films, 6 the adult one.
ContentState catalogue(int category, int previewed = -1, const QString& search = {}) {
    // LOADED marks the load as finished. category indexes channelCategories and previewed indexes
    // the list shown for that category; -1 means none, and for the category the page then picks
    // its own, All or the first search match.
    ContentState s;
    s.status = ContentProcessStatus::LOADED;
    s.channelCategories = {CategoryModel::make("recent", "Recently Viewed"),
                           CategoryModel::make("all", "All"),
                           CategoryModel::make("favorites", "Favorites"),
                           CategoryModel::make("10", "News"),
                           CategoryModel::make("20", "Sports"),
                           CategoryModel::make("30", "Films"),
                           CategoryModel::make("40", "Adult XXX")};
    // Channels 1 and 3 are favourites, 7 points at category 99, which no row has, so it shows only
    // under All, and 8 is in the adult category. The titles mix case on purpose: "alpha news"
    // sorts before "Beta Sports".
    s.channels = {channel("1", "Zeta News", "10", true),  channel("2", "alpha news", "10"),
                  channel("3", "Mid Sports", "20", true), channel("4", "Beta Sports", "20"),
                  channel("5", "Gamma Films", "30"),      channel("6", "Delta News", "10"),
                  channel("7", "Orphan", "99"),           channel("8", "Hot", "40")};
    s.selectedChannelCategoryIndex = category;
    s.selectedChannelIndex = previewed;
    // The second search text filters the category rows by their titles.
    s.secondSearchTitle = search;
    return s;
}

// The same rows with channels whose adult one sorts first from Z to A, and an adult-named one in
// News that sorts before Alpha News: a=Alpha News (News), b=Beta Sports, g=Gamma Films, x=XXX
// Nights (the adult category), h=Hot XXX Talk (News).
ContentState adultFirst(int category, int previewed) {
    // Keeps the status, categories and indexes of catalogue and replaces only the channels.
    ContentState s = catalogue(category, previewed);
    s.channels = {channel("a", "Alpha News", "10"), channel("b", "Beta Sports", "20"),
                  channel("g", "Gamma Films", "30"), channel("x", "XXX Nights", "40"),
                  channel("h", "Hot XXX Talk", "10")};
    return s;
}

}  // namespace

// Each test seeds a ContentBloc with a fixed state and opens a ChannelsViewModel on it; the QTRY
// waits cover the work the bloc runs later.
class TestChannels : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // The stores live in the temporary directory for the whole run; init resets the keys the
        // tests read.
        m_storage = test::registerStores(m_dir.path());
        QVERIFY(m_storage);
    }

    void init() {
        m_util = std::make_shared<UtilRepository>();
        ServiceRegistry::instance().registerInstance(m_util);
        // A new Shell for each test, so the dialog stack a test counts starts empty.
        m_shell = std::make_shared<Shell>();
        ServiceRegistry::instance().registerInstance(m_shell);
        ServiceRegistry::instance().registerInstance(std::make_shared<PlayerRepository>());
        // No guide service unless a test brings one: requests end at once.
        ServiceRegistry::instance().registerLazy<ContentRepository>(
            [] { return std::shared_ptr<ContentRepository>(); });
        // Clears the category order, the watched, locked and favourite lists, the sort and the
        // autoplay choice, so nothing a previous test stored reaches the next one.
        for (const QString& key : {StorageKeys::categoryOrderChannel, StorageKeys::watchedChannels,
                                   StorageKeys::lockedChannels, StorageKeys::favoriteChannels})
            m_storage->saveStringData(key, QString());
        m_storage->saveCoreData(StorageKeys::sortChannelType, QString());
        m_storage->saveCoreData(StorageKeys::channelAutoPlay, QString());
        // Takes away any search hand-over left by an earlier test, which would otherwise decide
        // the first preview.
        parental::takeLiveHandOver();
    }

    void specialLists_data() {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("watched");
        QTest::addColumn<QStringList>("expected");
        // Under All every channel shows in catalogue order, orphan 7 and adult 8 included. Recent
        // follows the stored watched order 5,1,99,3 and drops 99, which no channel has. Favourites
        // are the liked 1 and 3, and News (row 3) holds 1, 2 and 6.
        QTest::newRow("all") << 1 << "" << QStringList{"1", "2", "3", "4", "5", "6", "7", "8"};
        QTest::newRow("recent in stored order") << 0 << "5,1,99,3" << QStringList{"5", "1", "3"};
        QTest::newRow("recent empty") << 0 << "" << QStringList{};
        QTest::newRow("favorites") << 2 << "" << QStringList{"1", "3"};
        QTest::newRow("a category") << 3 << "" << QStringList{"1", "2", "6"};
    }
    void specialLists() {
        QFETCH(int, category);
        QFETCH(QString, watched);
        m_storage->saveStringData(StorageKeys::watchedChannels, watched);
        ContentBloc content;
        content.seed(catalogue(category));
        ChannelsViewModel page(&content);
        QTEST(ids(page.shownChannels()), "expected");
        QCOMPARE(page.selectedCategoryIndex(), category);
        // A seeded, loaded catalogue needs neither a reload nor a first pass.
        QVERIFY(!page.reloadNeeded());
        QVERIFY(!page.firstPass());
    }

    // A catalogue without channels (an unreachable panel) says so once the load has ended.
    void emptyCatalogueSaysSo_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("withChannels");
        QTest::addColumn<bool>("message");
        QTest::newRow("loading") << int(ContentProcessStatus::LOADING) << false << false;
        // The message shows only once the load has ended, as LOADED or SEARCHED, with no channel;
        // while LOADING, or with channels, it stays empty.
        QTest::newRow("loaded, none") << int(ContentProcessStatus::LOADED) << false << true;
        QTest::newRow("searched, none") << int(ContentProcessStatus::SEARCHED) << false << true;
        QTest::newRow("loaded") << int(ContentProcessStatus::LOADED) << true << false;
    }
    void emptyCatalogueSaysSo() {
        QFETCH(int, status);
        QFETCH(bool, withChannels);
        ContentBloc content;
        ContentState s = catalogue(1);
        s.status = ContentProcessStatus(status);
        // The categories stay; only the channels go.
        if (!withChannels) s.channels.clear();
        content.seed(s);
        ChannelsViewModel page(&content);
        QTEST(!page.emptyText().isEmpty(), "message");
        if (!page.emptyText().isEmpty()) QCOMPARE(page.emptyText(), qtTrId("no_channels"));
    }

    // Both row models stay consistent for a view through selection, search, sorting and moves.
    void rowModelsStayConsistent() {
        ContentBloc content;
        content.seed(catalogue(1));
        ChannelsViewModel page(&content);
        // In QtTest mode the testers fail the test at once if any change below leaves either model
        // inconsistent, such as rows removed without the matching signals.
        QAbstractItemModelTester channels(page.channelRows(),
                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester categories(page.categoryRows(),
                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
        page.selectCategory(3);
        page.selectCategory(2);
        // Seeding a search and refreshing shrinks both lists; seeding the plain catalogue again
        // grows them back.
        content.seed(catalogue(1, -1, "news"));
        page.refresh();
        content.seed(catalogue(1));
        page.refresh();
        page.moveCategory(5, 3);
        page.selectCategory(1);
        // Back on All after the move, all eight channels are rows again.
        QCOMPARE(page.channelRows()->rowCount(), 8);
    }

    void categoryRows() {
        ContentBloc content;
        ContentState s = catalogue(1);
        // Channel 5 marked watched on the record itself gives the recent row a count of 1, though
        // no watched list is stored. The other counts: All 8, favourites 2 (1 and 3), News 3 (1, 2
        // and 6).
        s.channels[4]->watched = true;
        content.seed(s);
        ChannelsViewModel page(&content);
        const QVariantList rows = page.categoriesList();
        QCOMPARE(rows.size(), 7);
        const auto row = [&rows](int i) { return rows[i].toMap(); };
        QCOMPARE(row(0)["count"].toInt(), 1);
        QCOMPARE(row(1)["count"].toInt(), 8);
        QCOMPARE(row(2)["count"].toInt(), 2);
        QCOMPARE(row(3)["count"].toInt(), 3);
        // The fixed rows take translated titles, while the catalogue's own rows keep theirs.
        QCOMPARE(row(1)["title"].toString(), qtTrId("all"));
        QCOMPARE(row(0)["title"].toString(), qtTrId("recently_viewed"));
        QCOMPARE(row(3)["title"].toString(), QString("News"));
        // For continue-watching the translated title is used, not the fallback "x".
        QCOMPARE(CategoryList::label("continue-watching", "x"), qtTrId("resume_to_watch"));
        const QVariantMap first = page.channelsList().first().toMap();
        // Rows are numbered from 1, and channel 1 is liked.
        QCOMPARE(first["number"].toInt(), 1);
        QCOMPARE(first["liked"].toBool(), true);
    }

    void openingCategory_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("categories");
        // With no search the page opens on All, row 1. A search keeps only categories whose titles
        // contain it, ignoring case, and opens the first match: "SPORT" leaves Sports alone, and
        // "s" keeps Favorites, News, Sports and Films but not Recently Viewed, All or Adult XXX.
        QTest::newRow("no search opens all")
            << "" << 1 << QStringList{"recent", "all", "favorites", "10", "20", "30", "40"};
        QTest::newRow("search opens the first match") << "SPORT" << 0 << QStringList{"20"};
        QTest::newRow("two matches") << "s" << 0 << QStringList{"favorites", "10", "20", "30"};
    }
    void openingCategory() {
        QFETCH(QString, search);
        ContentBloc content;
        content.seed(catalogue(-1, -1, search));
        ChannelsViewModel page(&content);
        QTEST(page.selectedCategoryIndex(), "selected");
        QTEST(ids(page.shownCategories()), "categories");
        QCOMPARE(page.searchText(), search);
    }

    void searchChangeRunsThePass() {
        ContentBloc content;
        content.seed(catalogue(-1));
        ChannelsViewModel page(&content);
        QCOMPARE(page.shownCategories().size(), 7);
        // The search changes the bloc's state and the page follows later on its own, hence the
        // retried comparison.
        content.searchTitle("film");
        QTRY_COMPARE(ids(page.shownCategories()), QStringList{"30"});
    }

    void lockedCategory_data() {
        QTest::addColumn<QString>("search");
        QTest::newRow("no search") << "";
        QTest::newRow("searched by its title") << "sports";
    }
    void lockedCategory() {
        QFETCH(QString, search);
        // Sports, id 20, is stored as locked.
        m_storage->saveStringData(StorageKeys::lockedChannels, "20");
        ContentBloc content;
        content.seed(catalogue(-1, -1, search));
        ChannelsViewModel page(&content);
        // A locked category is hidden. Without a search the page still opens on All, which keeps
        // listing Sports channels 3 and 4; with "sports" the only match is the locked row, so
        // neither categories nor channels show.
        QVERIFY(!ids(page.shownCategories()).contains("20"));
        if (search.isEmpty()) {
            QCOMPARE(page.shownCategories()[page.selectedCategoryIndex()]->id, QString("all"));
            QVERIFY(ids(page.shownChannels()).contains("3"));
            QVERIFY(ids(page.shownChannels()).contains("4"));
        } else {
            QVERIFY(page.shownCategories().isEmpty());
            QVERIFY(page.shownChannels().isEmpty());
        }
    }

    void storedOrder_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("shown");
        const QStringList catalogueOrder{"recent", "all", "favorites", "10", "20", "30", "40"};
        // A stored order is used only if it holds exactly the catalogue's ids: with one id missing
        // or one unknown id added, the catalogue order shows instead.
        QTest::newRow("one id missing") << "recent,all,favorites,30,10,20" << catalogueOrder;
        QTest::newRow("an unknown id") << "recent,all,favorites,30,10,20,40,50" << catalogueOrder;
        QTest::newRow("valid") << "recent,all,favorites,30,10,40,20"
                               << QStringList{"recent", "all", "favorites", "30", "10", "40", "20"};
    }
    void storedOrder() {
        QFETCH(QString, stored);
        QFETCH(QStringList, shown);
        m_storage->saveStringData(StorageKeys::categoryOrderChannel, stored);
        ContentBloc content;
        content.seed(catalogue(1));
        ChannelsViewModel page(&content);
        QCOMPARE(ids(page.shownCategories()), shown);
        QCOMPARE(page.categoryOrder(), shown);
        // A discarded order is not written back.
        QCOMPARE(m_storage->getStringData(StorageKeys::categoryOrderChannel), stored);
    }

    void sortTypes_data() {
        QTest::addColumn<QString>("sort");
        QTest::addColumn<int>("category");
        QTest::addColumn<QStringList>("expected");
        // a-z sorts by title ignoring case: alpha news, Beta Sports, Delta News, Gamma Films, Hot,
        // Mid Sports, Orphan, Zeta News. z-a is its reverse, default and an empty choice keep
        // catalogue order, and Recently Viewed keeps the watched order 5,1,2 under any sort.
        QTest::newRow("a-z") << "a-z" << 1 << QStringList{"2", "4", "6", "5", "8", "3", "7", "1"};
        QTest::newRow("z-a") << "z-a" << 1 << QStringList{"1", "7", "3", "8", "5", "6", "4", "2"};
        QTest::newRow("default") << "default" << 1 << QStringList{"1", "2", "3", "4", "5", "6", "7", "8"};
        QTest::newRow("empty is default") << "" << 3 << QStringList{"1", "2", "6"};
        QTest::newRow("a-z in a category") << "a-z" << 3 << QStringList{"2", "6", "1"};
        QTest::newRow("recent keeps its order") << "a-z" << 0 << QStringList{"5", "1", "2"};
        QTest::newRow("recent keeps its order z-a") << "z-a" << 0 << QStringList{"5", "1", "2"};
    }
    void sortTypes() {
        QFETCH(QString, sort);
        QFETCH(int, category);
        m_storage->saveCoreData(StorageKeys::sortChannelType, sort);
        m_storage->saveStringData(StorageKeys::watchedChannels, "5,1,2");
        ContentBloc content;
        content.seed(catalogue(category));
        ChannelsViewModel page(&content);
        // An empty stored sort reads back as "default".
        QCOMPARE(page.sortType(), sort.isEmpty() ? QString("default") : sort);
        QTEST(ids(page.shownChannels()), "expected");
    }

    void moveCategory_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("stored");  // empty: nothing stored
        // Moving Films up from 5 to 3 puts it before News, and moving News down from 3 to 5 puts
        // it after Films. The first three rows are fixed: none of them moves, none takes a moved
        // row, and such a move stores nothing.
        QTest::newRow("up") << 5 << 3 << "recent,all,favorites,30,10,20,40";
        QTest::newRow("down") << 3 << 5 << "recent,all,favorites,20,30,10,40";
        QTest::newRow("onto a fixed row") << 4 << 1 << "";
        QTest::newRow("a fixed row") << 2 << 4 << "";
    }
    void moveCategory() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, stored);
        ContentBloc content;
        content.seed(catalogue(1));
        ChannelsViewModel page(&content);
        const QString moved = page.shownCategories()[from]->id;
        QSignalSpy focused(&page, &ChannelsViewModel::focusCategoryRow);
        page.moveCategory(from, to);
        QCOMPARE(m_storage->getStringData(StorageKeys::categoryOrderChannel), stored);
        if (stored.isEmpty()) {
            // A refused move keeps All selected and asks for no focus.
            QCOMPARE(page.selectedCategoryIndex(), 1);
            QCOMPARE(focused.size(), 0);
            return;
        }
        QCOMPARE(ids(page.shownCategories()), stored.split(','));
        QCOMPARE(page.shownCategories()[to]->id, moved);
        // A valid move selects the moved row in the bloc, which happens later, and asks once to
        // focus it at its new index.
        QTRY_COMPARE(content.state().selectedChannelCategoryIndex, to);
        QCOMPARE(page.selectedCategoryIndex(), to);
        QCOMPARE(focused.size(), 1);
        QCOMPARE(focused[0][0].toInt(), to);
    }

    void choosingChannels_data() {
        QTest::addColumn<int>("previewed");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("another channel is previewed") << 3 << 5 << false;
        QTest::newRow("the previewed one goes full screen") << 3 << 3 << true;
    }
    void choosingChannels() {
        QFETCH(int, previewed);
        QFETCH(int, chosen);
        QFETCH(bool, fullScreen);
        ContentBloc content;
        content.seed(catalogue(1, previewed));
        // Autoplay is stored off; choosing a channel turns it on for the page.
        m_storage->saveCoreData(StorageKeys::channelAutoPlay, "0");
        ChannelsViewModel page(&content);
        // Under All the rows are in catalogue order with ids "1" to "8", so row n is channel n+1.
        QCOMPARE(page.preview()->id(), QString::number(previewed + 1));
        QSignalSpy full(&page, &ChannelsViewModel::fullScreenChanged);
        QVERIFY(!page.liveAutoPlay());
        // Choosing another row previews it; choosing the previewed row goes full screen and
        // signals that once.
        page.selectChannelRow(chosen);
        QVERIFY(page.liveAutoPlay());
        QCOMPARE(page.fullScreen(), fullScreen);
        QCOMPARE(full.size(), fullScreen ? 1 : 0);
        QCOMPARE(page.preview()->id(), QString::number(chosen + 1));
        // A plain channel asks for no PIN.
        QCOMPARE(m_shell->dialogs()->count(), 0);
        if (!fullScreen) {
            QTRY_COMPARE(content.state().selectedChannelIndex, chosen);
            QCOMPARE(page.selectedChannelIndex(), chosen);
            // Chosen again: full screen, and it becomes recently viewed.
            page.selectChannelRow(chosen);
            QVERIFY(page.fullScreen());
            QCOMPARE(full.size(), 1);
        }
        // Once the bloc's work is done, the watched list holds only the chosen channel, once, even
        // in the first row where it was chosen twice; the channel previewed at opening is not
        // there.
        QTRY_COMPARE(content.running(), 0);
        QCOMPARE(watchedIds(), QStringList{QString::number(chosen + 1)});
        page.leaveFullScreen();
        QVERIFY(!page.fullScreen());
        // Leaving full screen signals false.
        QCOMPARE(full.last()[0].toBool(), false);
    }

    void skipping_data() {
        QTest::addColumn<int>("at");
        QTest::addColumn<bool>("next");
        QTest::addColumn<int>("expected");
        // Skipping clamps at both ends: up on the last row, 7, or down on the first stays put;
        // anywhere else it moves one row.
        QTest::newRow("up on the last") << 7 << true << 7;
        QTest::newRow("down on the first") << 0 << false << 0;
        QTest::newRow("up") << 2 << true << 3;
        QTest::newRow("down") << 2 << false << 1;
    }
    void skipping() {
        QFETCH(int, at);
        QFETCH(bool, next);
        QFETCH(int, expected);
        ContentBloc content;
        content.seed(catalogue(1, at));
        ChannelsViewModel page(&content);
        page.skip(next);
        QCOMPARE(page.selectedChannelIndex(), expected);
        QCOMPARE(page.preview()->id(), QString::number(expected + 1));
        QTRY_COMPARE(content.state().selectedChannelIndex, expected);
        QTRY_COMPARE(content.running(), 0);
        // A skip that moved records the new channel as watched; a clamped one records nothing.
        QCOMPARE(watchedIds(), expected == at ? QStringList{} : QStringList{QString::number(expected + 1)});
    }

    void autoPlay_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("expected");
        // Only "0" turns autoplay off; unset counts as on.
        QTest::newRow("unset") << "" << true;
        QTest::newRow("on") << "1" << true;
        QTest::newRow("off") << "0" << false;
    }
    void autoPlay() {
        QFETCH(QString, stored);
        m_storage->saveCoreData(StorageKeys::channelAutoPlay, stored);
        ContentBloc content;
        content.seed(catalogue(1));
        ChannelsViewModel page(&content);
        QTEST(page.liveAutoPlay(), "expected");
    }

    void categoryPin_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("asked");
        // Row 6 is Adult XXX, row 4 Sports.
        QTest::newRow("adult category") << 6 << true;
        QTest::newRow("plain category") << 4 << false;
    }
    void categoryPin() {
        QFETCH(int, row);
        QFETCH(bool, asked);
        ContentBloc content;
        content.seed(catalogue(1));
        ChannelsViewModel page(&content);
        QSignalSpy scrolled(&page, &ChannelsViewModel::scrollChannelsToTop);
        page.selectCategory(row);
        QCOMPARE(m_shell->dialogs()->count(), asked ? 1 : 0);
        // The adult category asks for the PIN first: All stays selected and nothing scrolls until
        // the prompt is answered yes.
        if (asked) {
            QCOMPARE(m_shell->dialogs()->top()->kind, DialogStack::Kind::Pin);
            QCOMPARE(page.selectedCategoryIndex(), 1);
            QCOMPARE(scrolled.size(), 0);
            m_shell->dialogs()->yes(m_shell->dialogs()->top()->id);
        }
        // Either way the category ends up selected in the bloc and the channel list scrolls to the
        // top once; the adult category shows only channel 8, Sports shows 3 and 4.
        QTRY_COMPARE(content.state().selectedChannelCategoryIndex, row);
        QCOMPARE(page.selectedCategoryIndex(), row);
        QCOMPARE(scrolled.size(), 1);
        QCOMPARE(ids(page.shownChannels()), asked ? QStringList{"8"} : (QStringList{"3", "4"}));
        if (asked) {
            // Inside an unlocked adult category its channels open without asking again.
            page.selectChannelRow(0);
            QCOMPARE(m_shell->dialogs()->count(), 0);
            QCOMPARE(page.preview()->id(), QString("8"));
        }
    }

    void channelPin_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("recorded");
        // With row 2 previewed under All: row 0 is channel 1, plain and recorded. Row 6 is channel
        // 7, whose category 99 matches no row: no PIN, yet not recorded. Row 7 is channel 8 of the
        // adult category: the PIN is asked on both choices and it is not recorded.
        QTest::newRow("plain channel") << 0 << false << true;
        QTest::newRow("category matches nothing") << 6 << false << false;
        QTest::newRow("adult category under all") << 7 << true << false;
    }
    void channelPin() {
        QFETCH(int, row);
        QFETCH(bool, asked);
        QFETCH(bool, recorded);
        ContentBloc content;
        content.seed(catalogue(1, 2));
        ChannelsViewModel page(&content);
        const QString id = page.shownChannels()[row]->id();
        // The first choice previews the row; the second chooses the previewed row again and goes
        // full screen.
        for (int round = 0; round < 2; ++round) {
            page.selectChannelRow(row);
            QCOMPARE(m_shell->dialogs()->count(), asked ? 1 : 0);
            if (asked) {
                QCOMPARE(page.fullScreen(), false);
                m_shell->dialogs()->yes(m_shell->dialogs()->top()->id);
            }
            // Asked or not, the chosen channel ends up previewed and selected in the bloc.
            QCOMPARE(page.preview()->id(), id);
            QTRY_COMPARE(content.state().selectedChannelIndex, row);
        }
        QVERIFY(page.fullScreen());
        QTRY_COMPARE(content.running(), 0);
        QCOMPARE(watchedIds().contains(id), recorded);
    }

    // A channel the page previews by itself (the first of a list, the one a search found, channel
    // up) obeys the rule of a chosen one: an adult channel stays locked until its PIN.
    void automaticPreviewObeysThePin_data() {
        QTest::addColumn<QString>("sort");
        QTest::addColumn<int>("category");  // the catalogue's selection when the page opens
        QTest::addColumn<int>("previewed");
        QTest::addColumn<QString>("handOver");  // a search result's channel, "" for none
        QTest::addColumn<bool>("pinGiven");     // in the search
        QTest::addColumn<QString>("action");    // after opening: "up", "category N" or ""
        QTest::addColumn<QString>("answer");    // to the PIN prompt: "yes", "no" or "" (left open)
        QTest::addColumn<QString>("preview");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<int>("prompts");
        // At start-up with no category the page opens on All and previews its first row: Alpha
        // News in catalogue order or A-Z, but XXX Nights after sorting Z-A, previewed locked with
        // no prompt. A remembered adult category previews XXX Nights locked, and the remembered
        // row 4 under All is Hot XXX Talk, locked by its name although it sits in News.
        QTest::newRow("start-up, catalogue order") << "" << -1 << -1 << "" << false << ""
                                                   << ""
                                                   << "a" << false << 0;
        QTest::newRow("start-up after sorting Z-A") << "z-a" << -1 << -1 << "" << false << ""
                                                    << ""
                                                    << "x" << true << 0;
        QTest::newRow("start-up after sorting A-Z") << "a-z" << -1 << -1 << "" << false << ""
                                                    << ""
                                                    << "a" << false << 0;
        QTest::newRow("start-up in a remembered adult category") << "" << 6 << -1 << "" << false << ""
                                                                 << ""
                                                                 << "x" << true << 0;
        QTest::newRow("start-up on a remembered adult-named channel") << "" << 1 << 4 << "" << false << ""
                                                                      << ""
                                                                      << "h" << true << 0;
        // Sorted Z-A, Sports shows only Beta Sports; opening All keeps it previewed, and so does
        // opening the adult category with its PIN, unlocked and with the prompt gone.
        QTest::newRow("category change leaves the preview") << "z-a" << 4 << -1 << "" << false << "category 1"
                                                            << ""
                                                            << "b" << false << 0;
        QTest::newRow("adult category opened with its PIN") << "z-a" << 4 << -1 << "" << false << "category 6"
                                                            << "yes"
                                                            << "b" << false << 0;
        // News sorted Z-A puts Hot XXX Talk above Alpha News, yet the preview is the channel the
        // search handed over. A PIN given in the search unlocks the adult channel handed over;
        // without one it is previewed locked and no prompt opens.
        QTest::newRow("search result: the channel found, not the sorted row")
            << "z-a" << 3 << 0 << "a" << false << ""
            << ""
            << "a" << false << 0;
        QTest::newRow("search result, PIN given in the search") << "z-a" << 3 << 1 << "h" << true << ""
                                                                << ""
                                                                << "h" << false << 0;
        QTest::newRow("search result in the adult category, PIN given in the search")
            << "" << 6 << 0 << "x" << true << ""
            << ""
            << "x" << false << 0;
        QTest::newRow("search result without a PIN") << "" << 3 << 1 << "h" << false << ""
                                                     << ""
                                                     << "h" << true << 0;
        // Channel up from Gamma Films, row 2 under All, lands on XXX Nights: with the prompt left
        // open it is locked and one prompt stays, yes unlocks it, and refusing closes the prompt
        // and leaves it locked. From Alpha News it lands on Beta Sports without asking.
        QTest::newRow("channel up into an adult channel") << "" << 1 << 2 << "" << false << "up"
                                                          << ""
                                                          << "x" << true << 1;
        QTest::newRow("channel up, PIN given") << "" << 1 << 2 << "" << false << "up"
                                               << "yes"
                                               << "x" << false << 0;
        QTest::newRow("channel up, PIN refused") << "" << 1 << 2 << "" << false << "up"
                                                 << "no"
                                                 << "x" << true << 0;
        QTest::newRow("channel up onto a plain channel") << "" << 1 << 0 << "" << false << "up"
                                                         << ""
                                                         << "b" << false << 0;
    }
    void automaticPreviewObeysThePin() {
        QFETCH(QString, sort);
        QFETCH(int, category);
        QFETCH(int, previewed);
        QFETCH(QString, handOver);
        QFETCH(bool, pinGiven);
        QFETCH(QString, action);
        QFETCH(QString, answer);
        QFETCH(QString, preview);
        QFETCH(bool, locked);
        m_storage->saveCoreData(StorageKeys::sortChannelType, sort);
        const ContentState state = adultFirst(category, previewed);
        // Hands the matching channel over as a search result would, with whether its PIN was
        // given; the page reads this when it opens.
        for (const ChannelPtr& c : state.channels)
            if (c->id() == handOver) parental::liveHandOver() = {c, pinGiven};
        ContentBloc content;
        content.seed(state);
        ChannelsViewModel page(&content);
        if (action == "up")
            page.skip(true);
        else if (action.startsWith("category "))
            page.selectCategory(action.section(' ', 1).toInt());
        DialogStack* dialogs = m_shell->dialogs();
        // Closing the prompt is the refusal.
        if (!answer.isEmpty()) {
            QCOMPARE(dialogs->count(), 1);
            QCOMPARE(dialogs->top()->kind, DialogStack::Kind::Pin);
            if (answer == "yes")
                dialogs->yes(dialogs->top()->id);
            else
                dialogs->close(dialogs->top()->id);
        }
        QCOMPARE(page.preview()->id(), preview);
        QCOMPARE(page.previewLocked(), locked);
        // Counts the prompts still open after the answer.
        QTEST(int(dialogs->count()), "prompts");
        // The row marked as streaming is the one previewed (a category change marks none).
        if (action.isEmpty() || action == "up")
            QCOMPARE(page.shownChannels().value(page.selectedChannelIndex()), page.preview());
        QTRY_COMPARE(content.running(), 0);
        // Once the bloc's work ends, it holds the page's selected row.
        QCOMPARE(content.state().selectedChannelIndex, page.selectedChannelIndex());
        // Nothing adult is recorded as recently viewed.
        QVERIFY(!watchedIds().contains("x") && !watchedIds().contains("h"));
        while (dialogs->count() > 0) dialogs->close(dialogs->top()->id);
    }

    void fullScreenGuide() {
        ContentBloc content;
        content.seed(catalogue(1, 0));
        ChannelsViewModel page(&content);
        // No guide service here: the request ends at once.
        QVERIFY(page.guideRequested());
        QVERIFY(page.shownPrograms().isEmpty());
        // Times are relative to now: the second programme, from a minute ago to ten minutes ahead,
        // is the only one on air.
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        auto program = [](qint64 start, qint64 stop, const QString& title) {
            auto p = std::make_shared<ProgramModel>();
            p->start = QString::number(start);
            p->stop = QString::number(stop);
            p->title = title;
            return p;
        };
        QList<ProgramPtr> programs;
        programs << program(now - 7200, now - 3600, "UGFzdA==") << program(now - 60, now + 600, "VGl0bGU=")
                 << program(now + 600, now + 1200, "News!");
        // Five more ten-minute programmes follow the next one.
        for (int i = 0; i < 5; ++i)
            programs << program(now + 1200 + i * 600, now + 1800 + i * 600, "TGF0ZXI=");
        // Fills the preview's guide directly, as no guide service is registered.
        page.preview()->setGuide(programs, nullptr);
        page.selectChannelRow(0);
        QVERIFY(page.fullScreen());
        page.leaveFullScreen();
        // After full screen and back, the on-air programme is the one whose start and stop enclose
        // now; the past one is left out and four rows show from the one on air.
        QCOMPARE(page.currentProgramRecord(), programs[1]);
        QCOMPARE(page.shownPrograms().size(), 4);
        const QVariantList rows = page.programsList();
        QCOMPARE(rows[0].toMap()["title"].toString(), QString("Title"));
        QCOMPARE(rows[1].toMap()["title"].toString(), QString("News!"));
        QCOMPARE(rows[2].toMap()["title"].toString(), QString("Later"));
        // The start time is shown as text.
        QVERIFY(!rows[0].toMap()["start"].toString().isEmpty());
        QCOMPARE(page.currentProgramMap()["title"].toString(), QString("Title"));
    }

    void favoriteToggle() {
        ContentBloc content;
        // Favourites open with channel 1 previewed. Toggling removes it, so after the bloc has run
        // the list shrinks to channel 3 and the favourites count to 1.
        content.seed(catalogue(2, 0));
        ChannelsViewModel page(&content);
        QCOMPARE(ids(page.shownChannels()), (QStringList{"1", "3"}));
        QCOMPARE(page.categoriesList().at(2).toMap()["count"].toInt(), 2);
        page.toggleFavorite();
        QTRY_COMPARE(ids(page.shownChannels()), QStringList{"3"});
        // The rows the view shows follow, counts included.
        QCOMPARE(page.channelRows()->count(), 1);
        QCOMPARE(page.categoriesList().at(2).toMap()["count"].toInt(), 1);
    }

    void guideFromThePanel() {
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        QJsonArray listings;
        for (int i = 0; i < 12; ++i) {
            // Twelve ten-minute listings starting fifteen minutes ago: listing 0 ended five
            // minutes ago, and listing 1, from five minutes ago to five minutes ahead, is on air.
            const qint64 start = now - 900 + i * 600;
            const auto text = [](qint64 t) {
                // The panel's times are UTC text.
                return QDateTime::fromSecsSinceEpoch(t, Qt::UTC).toString("yyyy-MM-dd HH:mm:ss");
            };
            listings.append(
                QJsonObject{{"id", QString::number(i)},
                            {"title", QString::fromLatin1(("Show " + QByteArray::number(i)).toBase64())},
                            {"start", text(start)},
                            {"end", text(start + 600)},
                            {"description", ""}});
        }
        const QByteArray body = QJsonDocument(QJsonObject{{"epg_listings", listings}}).toJson();
        // Every request gets the same answer.
        test::FakeHttpServer server([&body](const test::FakeHttpServer::Request&) {
            return test::FakeHttpServer::Answer{200, body};
        });
        auto repo = std::make_shared<ContentRepository>();
        repo->setSource(test::panelSource(server.baseUrl()));
        // A real repository pointed at the fake panel takes the place of the empty one registered
        // in init.
        ServiceRegistry::instance().registerInstance(repo);

        ContentBloc content;
        content.seed(catalogue(1, 0));
        ChannelsViewModel page(&content);
        // The guide is asked for after the page opens, not while it is constructed.
        QVERIFY(!page.guideRequested());
        QTRY_VERIFY(page.guideRequested());
        QCOMPARE(server.requests().size(), 1);
        // One request, for the previewed channel's id.
        QVERIFY(server.requests()[0].path.endsWith("stream_id=1"));
        // Ten rows from the one on air.
        QCOMPARE(page.shownPrograms().size(), 10);
        QCOMPARE(page.programsList()[0].toMap()["title"].toString(), QString("Show 1"));
        QCOMPARE(page.currentProgramMap()["title"].toString(), QString("Show 1"));
        // The preview keeps all twelve listings, and its current programme is the page's.
        QCOMPARE(page.preview()->programs()->size(), 12);
        QCOMPARE(page.preview()->currentProgram(), page.currentProgramRecord());

        // Choosing row 2 clears the shown guide at once and asks for channel 3's guide.
        page.selectChannelRow(2);
        QVERIFY(!page.guideRequested());
        QVERIFY(page.shownPrograms().isEmpty());
        QTRY_VERIFY(page.guideRequested());
        QCOMPARE(server.requests().size(), 2);
        QVERIFY(server.requests()[1].path.endsWith("stream_id=3"));
        QCOMPARE(page.preview()->id(), QString("3"));
        QCOMPARE(page.shownPrograms().size(), 10);
    }

    // An M3U guide that comes after the preview's question waited its while: the preview fills
    // in when it arrives.
    void m3uGuideThatComesLateFillsThePreviewIn() {
        // The hour rounded down: the loop makes seven one-hour programmes, from an hour before it
        // to six hours after, and the one starting at it is on air.
        const qint64 hour = QDateTime::currentSecsSinceEpoch() / 3600 * 3600;
        QByteArray guide =
            "<?xml version=\"1.0\"?>\n<tv>\n<channel id=\"one\"><display-name>One</display-name></channel>\n";
        for (qint64 start = hour - 3600; start < hour + 6 * 3600; start += 3600)
            guide +=
                "<programme channel=\"one\" start=\"" +
                QDateTime::fromSecsSinceEpoch(start, Qt::UTC).toString("yyyyMMddHHmmss").toUtf8() +
                " +0000\" stop=\"" +
                QDateTime::fromSecsSinceEpoch(start + 3600, Qt::UTC).toString("yyyyMMddHHmmss").toUtf8() +
                " +0000\"><title>At " + QByteArray::number(start) + "</title></programme>\n";
        guide += "</tv>\n";
        // The playlist answers at once, the guide a second and a half later.
        QTcpServer server;
        // Listens on a free local port, which the base URL carries.
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const QByteArray base = "http://127.0.0.1:" + QByteArray::number(server.serverPort()) + "/";
        // x-tvg-url points the guide at the same server, and the channel's tvg-id matches the
        // guide's channel "one".
        const QByteArray playlist = "#EXTM3U x-tvg-url=\"" + base +
                                    "guide.xml\"\n#EXTINF:-1 tvg-id=\"one\" tvg-name=\"One\" "
                                    "group-title=\"News\",One\nudp://@239.0.0.1:1234\n";
        connect(&server, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket* s = server.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [s, playlist, guide] {
                    // The request line picks the answer; the guide is held back 1500 ms, while the
                    // playlist goes out at once.
                    const bool isGuide = s->readAll().startsWith("GET /guide.xml");
                    const QByteArray body = isGuide ? guide : playlist;
                    QTimer::singleShot(isGuide ? 1500 : 0, s, [s, body] {
                        // A whole HTTP answer written by hand, then the connection is closed.
                        s->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                                 QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                        s->disconnectFromHost();
                    });
                });
            }
        });
        // With no saved playlist and no cached XMLTV file, both must come from the server.
        m_storage->saveTextBytes(StorageKeys::savedM3uData, QByteArray());
        QFile::remove(m_storage->dataFilePath(".xmltv"));
        // guideWaitMs is a static shared by every repository: lowered to 200 ms so the preview's
        // question gives up well before the guide arrives, and set back at the end.
        const int wait = ContentRepository::guideWaitMs;
        ContentRepository::guideWaitMs = 200;
        auto repo = std::make_shared<ContentRepository>();
        repo->setSource(test::m3uSource(QString::fromLatin1(base + "list.m3u")));
        ServiceRegistry::instance().registerInstance(repo);
        // waitFor runs the coroutine to its end in a local event loop.
        const auto parsed = QCoro::waitFor(repo->parseM3U(QString::fromLatin1(base + "list.m3u")));
        QVERIFY(parsed && parsed->channels.size() == 1);
        ContentState state;
        state.status = ContentProcessStatus::LOADED;
        state.channelCategories = parsed->channelCategories;
        state.channels = parsed->channels;
        ContentBloc content;
        content.seed(state);
        ChannelsViewModel page(&content);
        // The only channel is previewed when the page opens.
        QCOMPARE(page.preview(), parsed->channels.first());
        // The question gave up before the guide came: nothing yet.
        QTRY_VERIFY(page.guideRequested());
        QVERIFY(page.shownPrograms().isEmpty());
        // The repository's guide load is still under way after the page stopped waiting.
        QVERIFY(repo->guideLoad().isRunning());
        // Then the guide arrives and fills the preview in.
        QTRY_VERIFY_WITH_TIMEOUT(!page.shownPrograms().isEmpty(), 15000);
        // The on-air programme is the one starting at the rounded hour, titled with its start
        // seconds.
        QCOMPARE(page.currentProgramMap()["title"].toString(), "At " + QString::number(hour));
        QVERIFY(page.preview()->programs() && page.preview()->programs()->size() >= 5);
        ContentRepository::guideWaitMs = wait;
        // Cleared again so later tests don't find this playlist.
        m_storage->saveTextBytes(StorageKeys::savedM3uData, QByteArray());
    }

private:
    // The stored text keeps a trailing empty entry after the first write.
    QStringList watchedIds() const {
        QStringList out = m_storage->getWatchedContents(ContentsType::channel);
        out.removeAll(QString());
        return out;
    }

    // Declared before the store so the store is destroyed first, while its directory still exists.
    QTemporaryDir m_dir;
    std::shared_ptr<StorageRepository> m_storage;
    std::shared_ptr<UtilRepository> m_util;
    std::shared_ptr<Shell> m_shell;
};

QTEST_GUILESS_MAIN(TestChannels)
#include "tst_channels.moc"
