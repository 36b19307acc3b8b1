// The catch-up page: which categories and channels it lists, the archive split into days, what
// the catalogue is told, and when it asks the panel again, against a scripted guide on loopback.
#include "CoreStoreFixture.h"
#include "FakeHttpServer.h"
#include "TestSources.h"
#include "TestSupport.h"

#include "blocs/content/ContentBloc.h"
#include "repositories/content/ContentRepository.h"
#include "repositories/player/PlayerRepository.h"
#include "repositories/storage/StorageKeys.h"
#include "repositories/util/UtilRepository.h"
#include "views/channels/ReplyViewModel.h"
#include "views/shell/Shell.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace orvane;
using test::ids;

namespace {

// 2026-12-16 12:00:00 UTC; the tests run with TZ=UTC.
constexpr qint64 kNoon = 1797422400;
constexpr qint64 kDay = 86400;

// Builds a catalogue channel titled "Channel <id>"; the archived flag goes into tvArchived, and
// these tests use that flag to mark which channels have a catch-up archive.
ChannelPtr channel(const QString& id, const QString& category, bool archived) {
    auto c = std::make_shared<ChannelModel>();
    c->setId(id);
    c->setTitle("Channel " + id);
    c->setCategoryId(category);
    c->tvArchived = archived;
    return c;
}

// One guide entry: start in epoch seconds and length in minutes, so {kNoon, 45} ends 2700 seconds
// after kNoon.
struct Show {
    qint64 start;
    qint64 minutes;
};

// Builds the JSON body the test server returns for one stream: an epg_listings array with one
// listing per Show, in the order given, each marked has_archive.
QByteArray guide(const QList<Show>& shows) {
    QJsonArray listings;
    int n = 0;
    for (const Show& s : shows) {
        // Formats in UTC so the text agrees with the TZ=UTC the tests run under, and the page
        // splits programmes into the days the tests expect.
        const auto text = [](qint64 t) {
            return QDateTime::fromSecsSinceEpoch(t, Qt::UTC).toString("yyyy-MM-dd HH:mm:ss");
        };
        // The title is sent base64-encoded while the description is plain text; playingAProgramme
        // checks that the plain description reaches the detail map as it was sent.
        listings.append(
            QJsonObject{{"id", QString::number(n)},
                        {"title", QString::fromLatin1(("Show " + QByteArray::number(n)).toBase64())},
                        {"start", text(s.start)},
                        {"end", text(s.start + s.minutes * 60)},
                        {"description", "not base64 at all"},
                        {"has_archive", 1}});
        // n counts across the whole list, so "Show n" is the listing's position in the guide;
        // assertions such as "Show 1" depend on that.
        ++n;
    }
    // An empty list still yields an object with an empty epg_listings array; the server sends this
    // for any stream without a scripted guide.
    return QJsonDocument(QJsonObject{{"epg_listings", listings}}).toJson();
}

// Decodes each programme's base64 title back to "Show n", so comparisons read as plain names and
// two lists can be compared by content.
QStringList titles(const QList<ProgramPtr>& list) {
    QStringList out;
    for (const ProgramPtr& p : list) out << QString::fromUtf8(QByteArray::fromBase64(p->title.toLatin1()));
    return out;
}

}  // namespace

// Drives ReplyViewModel over a seeded ContentBloc, while a loopback FakeHttpServer answers guide
// requests from m_guides with status m_status.
class TestReply : public QObject {
    Q_OBJECT

    // Guides by stream id; any other id gets an empty archive.
    QHash<QByteArray, QByteArray> m_guides;
    // The HTTP status for every guide answer; init resets it to 200, and singleChannelAsksOnce
    // sets 500 to make the guide fail.
    int m_status = 200;

    // Three special categories plus four numbered ones. Only 10 and 30 should show: 20's one
    // channel has no archive, 40 is locked by init, and channel 7's category 99 is not listed at
    // all.
    ContentState catalogue() {
        ContentState s;
        s.status = ContentProcessStatus::LOADED;
        s.channelCategories = {CategoryModel::make("recent", "Recently Viewed"),
                               CategoryModel::make("all", "All"),
                               CategoryModel::make("favorites", "Favorites"),
                               CategoryModel::make("10", "News"),
                               CategoryModel::make("20", "Live only"),
                               CategoryModel::make("30", "Films"),
                               CategoryModel::make("40", "Locked")};
        s.channels = {channel("1", "10", true),  channel("2", "10", false), channel("3", "10", true),
                      channel("4", "20", false), channel("5", "30", true),  channel("6", "40", true),
                      channel("7", "99", true)};
        return s;
    }

private slots:
    void initTestCase() {
        // The temporary directory holds the stores for the whole run, so a failure here stops
        // every test.
        QVERIFY(m_dir.isValid());
        m_storage = test::registerStores(m_dir.path());
        QVERIFY(m_storage);
        m_server = std::make_unique<test::FakeHttpServer>([this](const test::FakeHttpServer::Request& r) {
            // Everything after "stream_id=" (10 characters) is the key, so a path ending in
            // stream_id=5 looks up m_guides["5"].
            const QByteArray id = r.path.mid(r.path.indexOf("stream_id=") + 10);
            // Reads m_guides and m_status at request time, so each test can script them after the
            // server has started.
            return test::FakeHttpServer::Answer{m_status, m_guides.value(id, guide({}))};
        });
        // Streams from one host, guides from the test server.
        m_panel = test::panelSource("http://panel.test");
        // Only the API address points at the test server, so guide requests land on loopback while
        // the source otherwise stays as built.
        m_panel.apiUrl = m_server->baseUrl() + "player_api.php?username=u&password=p";
    }

    // A fresh util repository, shell and content repository are registered for each test, so no
    // state carries over from the one before.
    void init() {
        m_util = std::make_shared<UtilRepository>();
        ServiceRegistry::instance().registerInstance(m_util);
        m_shell = std::make_shared<Shell>();
        ServiceRegistry::instance().registerInstance(m_shell);
        auto repo = std::make_shared<ContentRepository>();
        repo->setSource(m_panel);
        ServiceRegistry::instance().registerInstance(repo);
        // Stores "40" under the locked-channels key; browseLists relies on this to keep category
        // 40 out of the list.
        m_storage->saveStringData(StorageKeys::lockedChannels, "40");
        m_guides.clear();
        m_status = 200;
        // Clearing the request log lets every test count its own guide requests from zero.
        m_server->clearRequests();
    }

    // Start and stop are seconds passed as text. For example, 6400 - 1000 = 5400 s = 90 min, shown
    // as "1h 30min"; whole hours keep a trailing space ("2h "); under a minute, a stop before the
    // start, or non-numeric text gives an empty string.
    void lengthText_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("stop");
        QTest::addColumn<QString>("expected");
        QTest::newRow("90 min") << "1000"
                                << "6400"
                                << "1h 30min";
        QTest::newRow("45 min") << "1000"
                                << "3700"
                                << "45min";
        QTest::newRow("2 h") << "0"
                             << "7200"
                             << "2h ";
        QTest::newRow("under a minute") << "0"
                                        << "59"
                                        << "";
        QTest::newRow("backwards") << "7200"
                                   << "0"
                                   << "";
        QTest::newRow("not a number") << "x"
                                      << "7200"
                                      << "";
    }
    void lengthText() {
        QFETCH(QString, start);
        QFETCH(QString, stop);
        QTEST(ReplyViewModel::lengthText(start, stop), "expected");
    }

    // Only categories with an archive channel, never the special or locked ones; the first
    // category's first archive channel is chosen and its archive asked for.
    void browseLists() {
        ContentBloc content;
        content.seed(catalogue());
        ReplyViewModel page(&content);
        QAbstractItemModelTester channels(page.channelRows(),
                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester categories(page.categoryRows(),
                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(ids(page.shownCategories()), (QStringList{"10", "30"}));
        QCOMPARE(ids(page.shownChannels()), (QStringList{"1", "3"}));
        QCOMPARE(page.selectedCategoryIndex(), 0);
        QCOMPARE(page.selectedChannelIndex(), 0);
        // The count is the number of archive channels in News: channels 1 and 3, since channel 2
        // has none.
        QCOMPARE(page.categoriesList().at(0).toMap()["count"].toInt(), 2);
        // The first pass sends a guide request asynchronously, so the test waits for it before
        // counting requests.
        QTRY_VERIFY(!page.loading());
        // Exactly one request: only the chosen first channel's archive is fetched, not one per
        // listed channel.
        QCOMPARE(m_server->requests().size(), 1);
        QVERIFY(m_server->requests()[0].path.endsWith("stream_id=1"));

        // Another category: the pass runs again and picks its first channel.
        content.seed(catalogue());
        page.selectCategory(1);
        QVERIFY(page.categoryActive());
        QCOMPARE(ids(page.shownChannels()), (QStringList{"5"}));
        QCOMPARE(page.chosenChannel()->id(), QString("5"));
        QTRY_COMPARE(m_server->requests().size(), 2);
        QVERIFY(m_server->requests()[1].path.endsWith("stream_id=5"));

        // A channel row: the column goes inactive and its archive is loaded.
        page.selectCategory(0);
        // Going back to News picks channel 1 again, and it is fetched again, making the third
        // request.
        QTRY_COMPARE(m_server->requests().size(), 3);
        // Row 1 of News is channel 3, the second archive channel, since channel 2 is filtered out.
        page.selectChannelRow(1);
        QVERIFY(!page.categoryActive());
        // Loading turns true as soon as the row is chosen, before the server has answered.
        QVERIFY(page.loading());
        QTRY_COMPARE(m_server->requests().size(), 4);
        QVERIFY(m_server->requests()[3].path.endsWith("stream_id=3"));
        QTRY_VERIFY(!page.loading());
    }

    // A catalogue that arrives after the page opened still gets its pass.
    void catalogueArrivesLater() {
        ContentBloc content;
        ReplyViewModel page(&content);
        // Built on an empty bloc, the page lists nothing until a catalogue is seeded.
        QVERIFY(page.shownCategories().isEmpty());
        content.seed(catalogue());
        QCOMPARE(ids(page.shownCategories()), (QStringList{"10", "30"}));
        QTRY_COMPARE(m_server->requests().size(), 1);
    }

    // The guide spans four days. With now at kNoon, today is the last day (index 3). Three days
    // later, today is not among them and the first day is chosen.
    void days_data() {
        QTest::addColumn<qint64>("now");
        QTest::addColumn<QStringList>("days");
        QTest::addColumn<int>("chosen");
        const QStringList four{"2026-12-13", "2026-12-14", "2026-12-15", "2026-12-16"};
        QTest::newRow("today among them") << kNoon << four << 3;
        QTest::newRow("today not among them") << kNoon + 3 * kDay << four << 0;
    }
    void days() {
        QFETCH(qint64, now);
        // Six shows on four days: two on the second day, and two on today (one an hour before
        // kNoon, one at kNoon).
        m_guides["9"] = guide({{kNoon - 3 * kDay, 60},
                               {kNoon - 2 * kDay, 60},
                               {kNoon - 2 * kDay + 3600, 30},
                               {kNoon - kDay, 60},
                               {kNoon - 3600, 60},
                               {kNoon, 45}});
        ContentBloc content;
        content.seed(catalogue());
        // Passing a channel opens the page on that one channel, skipping the category and channel
        // columns.
        ReplyViewModel page(&content, channel("9", "10", true));
        // Set before the reply is handled, because the choice of day depends on this clock.
        page.setNow(now);
        QTRY_VERIFY(!page.loading());
        QTEST(page.days(), "days");
        QTEST(page.selectedDayIndex(), "chosen");
        QVERIFY(page.emptyText().isEmpty());
        // The catalogue holds what is shown: the catch-up player plays from it.
        QCOMPARE(titles(*content.state().programs), titles(page.shownPrograms()));
    }

    // Started yesterday, still on air: under today at load, not after today's tab is chosen again.
    void onAirUnderTodayAtLoadOnly() {
        // Twelve hours before noon is the start of the day that holds kNoon.
        const qint64 midnight = kNoon - 12 * 3600;
        // Show 0 ends an hour before midnight, Show 1 runs from 30 minutes before to 30 minutes
        // after, and Show 2 starts 30 minutes after midnight.
        m_guides["9"] = guide({{midnight - 2 * 3600, 60}, {midnight - 1800, 60}, {midnight + 1800, 30}});
        ContentBloc content;
        content.seed(catalogue());
        ReplyViewModel page(&content, channel("9", "10", true));
        // Ten minutes past midnight, so Show 1 is on air when the page loads.
        page.setNow(midnight + 600);
        QTRY_VERIFY(!page.loading());
        QCOMPARE(page.days(), (QStringList{"2026-12-15", "2026-12-16"}));
        QCOMPARE(page.selectedDayIndex(), 1);
        QCOMPARE(titles(page.shownPrograms()), (QStringList{"Show 1", "Show 2"}));
        page.selectDay(1);
        // Choosing today's tab again lists by start day only, so Show 1 drops out.
        QCOMPARE(titles(page.shownPrograms()), (QStringList{"Show 2"}));
        page.selectDay(0);
        // Yesterday holds both shows that started before midnight, and choosing a day puts the
        // highlight back on its first programme.
        QCOMPARE(titles(page.shownPrograms()), (QStringList{"Show 0", "Show 1"}));
        QCOMPARE(page.selectedProgramIndex(), 0);
    }

    // Day 2, third programme: that programme plays, once however quickly it is clicked again.
    void playingAProgramme() {
        // Days: one show, then three shows (30, 30 and 90 minutes), then one show today. With now
        // at kNoon, today is index 2.
        m_guides["9"] = guide({{kNoon - 2 * kDay, 60},
                               {kNoon - kDay, 30},
                               {kNoon - kDay + 1800, 30},
                               {kNoon - kDay + 3600, 90},
                               {kNoon - 7200, 60}});
        ContentBloc content;
        content.seed(catalogue());
        const ChannelPtr nine = channel("9", "10", true);
        ReplyViewModel page(&content, nine);
        page.setNow(kNoon);
        QTRY_VERIFY(!page.loading());
        QCOMPARE(page.selectedDayIndex(), 2);
        page.selectDay(1);
        QCOMPARE(page.shownPrograms().size(), 3);
        QSignalSpy plays(&page, &ReplyViewModel::playRequested);
        // Two clicks in a row on the same row: the second must not start a second play.
        page.clickProgram(2);
        page.clickProgram(2);
        QTRY_COMPARE(plays.size(), 1);
        // Counted once both clicks have been handled: a timer started after them has fired.
        bool settled = false;
        // A 200 ms timer started after both clicks; once it has fired, any second play would
        // already have been counted.
        QTimer::singleShot(200, this, [&] { settled = true; });
        QTRY_VERIFY(settled);
        QCOMPARE(plays.size(), 1);
        QCOMPARE(plays[0][0].toString(), QString("9"));
        // After a play request, playAllowed stays false until playerClosed is called.
        QVERIFY(!page.playAllowed());
        QCOMPARE(content.state().selectedProgramIndex, 2);
        const ProgramPtr chosen = content.state().programs->at(2);
        QCOMPARE(chosen->start.toLongLong(), kNoon - kDay + 3600);
        // The address comes from the source, the channel, the selected programme and now;
        // duration=90 follows from the 90-minute programme.
        const auto url = PlayerRepository::programAddress(m_panel, *nine, chosen.get(), kNoon);
        QVERIFY(url && url->contains("duration=90") && url->contains("stream=9"));
        // The detail panel follows the pointed programme, not the clicked one; the pointer is
        // still on the first 30-minute show.
        QCOMPARE(page.detailMap()["length"].toString(), QString("30min"));  // the pointer did not move
        page.pointProgram(2);
        QCOMPARE(page.detailMap()["length"].toString(), QString("1h 30min"));
        QCOMPARE(page.detailMap()["description"].toString(), QString("not base64 at all"));

        // The player page closed: programmes play again.
        page.playerClosed();
        page.clickProgram(0);
        QTRY_COMPARE(plays.size(), 2);
    }

    // One channel with nothing for the chosen day, or a guide that fails: asked once, no
    // spinner left, and later catalogue states do not ask again.
    void singleChannelAsksOnce_data() {
        // 200 with no scripted guide gives an empty archive; 500 makes the guide request fail.
        QTest::addColumn<int>("status");
        QTest::newRow("empty archive") << 200;
        QTest::newRow("guide fails") << 500;
    }
    void singleChannelAsksOnce() {
        QFETCH(int, status);
        m_status = status;
        ContentBloc content;
        content.seed(catalogue());
        // Channel 8 has no entry in m_guides, so its archive is always empty.
        ReplyViewModel page(&content, channel("8", "10", true));
        QTRY_VERIFY(!page.loading());
        QVERIFY(page.days().isEmpty());
        QVERIFY(page.shownPrograms().isEmpty());
        QVERIFY(page.detailMap().isEmpty());
        // The page says there is nothing rather than staying blank.
        QCOMPARE(page.emptyText(), qtTrId("no_archive"));
        // Re-seeding, an empty programme update and a refresh are each a chance to fetch again;
        // none of them may do so.
        content.seed(catalogue());
        content.updatePrograms({});
        page.refresh();
        // Waits until the bloc has finished its queued work, so a late extra request would already
        // have been counted.
        QTRY_VERIFY(content.running() == 0);
        QCOMPARE(content.state().status, ContentProcessStatus::UPDATED_PROGRAMS);
        QCOMPARE(page.guideRequests(), 1);
        QCOMPARE(m_server->requests().size(), 1);
    }

    // Back from the browse form resets the live selection its rows moved (the search text stays);
    // the page form leaves the live page's selection alone and asks to be closed.
    void back() {
        ContentBloc content;
        // A search title and live selections, so the test can tell which fields goBack resets and
        // which it keeps.
        ContentState s = catalogue();
        s.secondSearchTitle = "new";
        s.selectedChannelCategoryIndex = 4;
        s.selectedChannelIndex = 2;
        content.seed(s);
        ReplyViewModel browse(&content);
        QSignalSpy closes(&browse, &ReplyViewModel::closeRequested);
        browse.goBack();
        // The reset is an event sent to the bloc and handled asynchronously, hence the wait.
        QTRY_COMPARE(content.state().selectedChannelIndex, -1);
        QCOMPARE(content.state().selectedChannelCategoryIndex, -1);
        QCOMPARE(content.state().secondSearchTitle, QString("new"));
        QCOMPARE(closes.size(), 0);
        // The previous goBack reset the bloc's selection, so it is set and seeded again for the
        // single-channel form.
        s.selectedChannelCategoryIndex = 4;
        s.selectedChannelIndex = 2;
        content.seed(s);
        ReplyViewModel single(&content, channel("1", "10", true));
        QSignalSpy singleCloses(&single, &ReplyViewModel::closeRequested);
        single.goBack();
        QCOMPARE(singleCloses.size(), 1);
        QCOMPARE(content.running(), 0);  // no event was sent to reset it
        QCOMPARE(content.state().selectedChannelIndex, 2);
    }

private:
    // The source used for guides; its apiUrl is redirected to the test server in initTestCase.
    ActiveSource m_panel;
    QTemporaryDir m_dir;
    // Kept so init can write the locked-channels key before each test.
    std::shared_ptr<StorageRepository> m_storage;
    std::shared_ptr<UtilRepository> m_util;
    std::shared_ptr<Shell> m_shell;
    std::unique_ptr<test::FakeHttpServer> m_server;
};

QTEST_GUILESS_MAIN(TestReply)
#include "tst_reply.moc"
