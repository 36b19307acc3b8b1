// The players on real libmpv (no video or audio output) against the demo panel on loopback:
// the movie page plays and seeks, episodes follow each other unless repeat is on, and a live
// stream whose server goes away is re-opened and then shown as no signal. Two live players on
// two sources play side by side, each with its own addresses and user agent.
#include "CoreStoreFixture.h"
#include "DemoPanel.h"
#include "TestSources.h"
#include "TestSupport.h"

#include "ChannelPlayerModel.h"
#include "PlayerScreenModel.h"
#include "blocs/content/ContentBloc.h"
#include "blocs/episods/EpisodsBloc.h"
#include "player/MpvEngine.h"
#include "repositories/content/ContentRepository.h"
#include "repositories/content/M3uParser.h"
#include "repositories/player/PlayerRepository.h"
#include "repositories/playlist/PlaylistRepository.h"
#include "repositories/storage/StorageKeys.h"
#include "repositories/util/UtilRepository.h"
#include "views/shell/Shell.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

#include <mpv/client.h>

using namespace orvane;

namespace {

const QString kAgent = QStringLiteral("OrvanePlayers/1.0");

// A live player on a headless live engine whose host rebuilds it when asked, as the live screen
// does; refreshes counts the rebuilds.
struct LivePlayer {
    MpvEngine engine{MpvEngine::Profile::Live, MpvEngine::Output::Headless};
    std::unique_ptr<ChannelPlayerModel> player;
    int refreshes = 0;

    LivePlayer(ChannelPtr channel, const ActiveSource& source, bool preview = false) {
        ChannelPlayerModel::Args a;
        a.engine = &engine;
        a.source = source;
        a.channel = std::move(channel);
        a.preview = preview;
        player = std::make_unique<ChannelPlayerModel>(a, nullptr);
        QObject::connect(player.get(), &ChannelPlayerModel::refreshRequested, player.get(), [this] {
            ++refreshes;
            player->build();
        });
        player->build();
    }
};

}  // namespace

class TestPlayers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_storage = test::registerCoreStore(m_dir.filePath("data"));
        QVERIFY(m_storage);
        QVERIFY(QCoro::waitFor(m_storage->initDataStroage("1")).ok);
        ServiceRegistry::instance().registerInstance(std::make_shared<UtilRepository>());
        ServiceRegistry::instance().registerInstance(std::make_shared<Shell>());
        ServiceRegistry::instance().registerInstance(std::make_shared<PlayerRepository>());
        QVERIFY(m_panel.start(m_dir.filePath("media")));
        m_source = test::panelSource(m_panel.base(), "demo", "demo");
        m_source.userAgent = kAgent;
        m_pageFactory = PlayerScreenModel::engineFactory();
        PlayerScreenModel::engineFactory() = [](QObject* parent) -> MediaEngine* {
            return new MpvEngine(MpvEngine::Profile::Default, MpvEngine::Output::Headless,
                                 PlayerScreenModel::engineDecoding(), parent);
        };
    }
    void cleanupTestCase() { m_panel.stop(); }

    // An account whose name and password hold characters that mean something in an address:
    // the player's movie and live addresses reach the panel whole, through real libmpv.
    void accountWithAnyCharactersPlays() {
        test::DemoPanel panel;
        const QString user = QString::fromUtf8("a b&c é");
        const QString password = "p#w/%x+?";
        QVERIFY(panel.start(m_dir.filePath("media"), {"--username", user, "--password", password}));
        // The playlist's address in the path shape, its segments encoded as a panel writes them.
        const auto account =
            PanelAddress::split(panel.base() + "/playlist/a%20b%26c%20%C3%A9/p%23w%2F%25x%2B%3F/m3u_plus");
        QVERIFY(account);
        QCOMPARE(account->username, user);
        QCOMPARE(account->password, password);
        ActiveSource source = account->source();
        source.userAgent = kAgent;
        const QString encoded = "a%20b%26c%20%C3%A9/p%23w%2F%25x%2B%3F/";

        auto movie = std::make_shared<ContentModel>();
        movie->setId("10000");
        movie->setExtension("mp4");
        ContentBloc content;
        content.seed(catalogueOf(source));
        PlayerScreenModel page;
        page.setBlocs(&content, nullptr);
        page.start(ContentsType::movie, movie, nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(page.engine()->playing() && page.engine()->position() > 1.0, 20000);
        QVERIFY(panel.log().contains("GET /movie/" + encoded + "10000.mp4 "));

        auto channel = std::make_shared<ChannelModel>();
        channel->setId("1001");
        LivePlayer live(channel, source);
        QTRY_COMPARE_WITH_TIMEOUT(live.player->control()->status(), int(PlayerStatus::Playing), 20000);
        QVERIFY(panel.log().contains("GET /live/" + encoded + "1001.ts "));
        QCOMPARE(live.refreshes, 0);
    }

    void moviePagePlaysAndSeeks() {
        auto movie = std::make_shared<ContentModel>();
        movie->setId("10000");
        movie->setCategoryId("1");
        movie->setExtension("mp4");
        movie->setTitle("Demo");
        ContentBloc content;
        content.seed(catalogueOf(m_source));
        PlayerScreenModel page;
        page.setBlocs(&content, nullptr);
        page.start(ContentsType::movie, movie, nullptr);
        MediaEngine* e = page.engine();
        QTRY_VERIFY_WITH_TIMEOUT(e->playing() && e->position() > 1.0, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(page.control()->status(), int(PlayerStatus::Playing), 5000);
        QVERIFY(m_panel.log().contains("GET /movie/demo/demo/10000.mp4 ua=" + kAgent + "\n"));

        page.control()->playOrPause();
        QTRY_VERIFY_WITH_TIMEOUT(e->paused(), 5000);
        e->seek(5);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(e->position() - 5) < 0.2, 10000);
        page.control()->seekForward();
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(e->position() - 15) < 0.2, 10000);
        page.control()->seekBack();
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(e->position() - 5) < 0.2, 10000);
        page.control()->seekBack();  // under 10 s: to the start
        QTRY_VERIFY_WITH_TIMEOUT(e->position() < 0.2, 10000);
        e->seek(e->duration() - 5);
        QTRY_VERIFY_WITH_TIMEOUT(e->position() > e->duration() - 6, 10000);
        page.control()->seekForward();  // 5 s before the end: to the end
        QTRY_VERIFY_WITH_TIMEOUT(e->position() > e->duration() - 0.5 || e->isCompleted(), 10000);
    }

    void episodesFollowEachOtherUnlessRepeat() {
        const QByteArray info = m_panel.seriesInfo("1");
        QVERIFY(!info.isEmpty());
        auto series = std::make_shared<ContentModel>();
        series->setId("1");
        ContentBloc content;
        content.seed(catalogueOf(m_source));
        EpisodsBloc episods(&content);
        episods.loadEpisods(series, info, m_source);
        QTRY_VERIFY_WITH_TIMEOUT(episods.state().episods.size() > 2, 10000);
        PlayerScreenModel page;
        page.setBlocs(&content, &episods);
        const QList<EpisodPtr> season = episods.state().episods;
        QVERIFY(season.size() >= 3);
        QVERIFY(page.startEpisode(season[0]->id()));
        MediaEngine* e = page.engine();
        e->setSpeed(4);
        // The first episode ends and the second starts by itself.
        QTRY_COMPARE_WITH_TIMEOUT(page.episode()->id(), season[1]->id(), 30000);
        QCOMPARE(e->url(), PlayerRepository::episodeAddress(m_source, *season[1]));
        QTRY_VERIFY_WITH_TIMEOUT(e->playing() && e->position() > 1, 20000);
        e->setSpeed(4);
        // With repeat on the same episode starts again.
        page.control()->toggleRepeat();
        QTRY_VERIFY_WITH_TIMEOUT(e->position() > 8, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(e->playing() && e->position() > 0.2 && e->position() < 4, 20000);
        QCOMPARE(page.episode()->id(), season[1]->id());
        QVERIFY(m_panel.log().contains("GET /series/demo/demo/" + season[1]->id() + "."));
    }

    // The pages' own factory reads the stored decoding choice for each engine it makes: an
    // engine made before the change keeps its own, the next one follows.
    void decodingChoiceReachesTheNextEngine() {
        const auto hwdec = [](MediaEngine* e) {
            char* s = mpv_get_property_string(qobject_cast<MpvEngine*>(e)->handle().get(), "hwdec");
            const QString out = QString::fromUtf8(s);
            mpv_free(s);
            return out;
        };
        std::unique_ptr<MediaEngine> before(m_pageFactory(nullptr));
        m_storage->saveCoreData(StorageKeys::hardwareDecoding, "0");
        std::unique_ptr<MediaEngine> after(m_pageFactory(nullptr));
        m_storage->saveCoreData(StorageKeys::hardwareDecoding, QString());
        QCOMPARE(hwdec(before.get()), QStringLiteral("auto-copy-safe"));
        QCOMPARE(hwdec(after.get()), QStringLiteral("no"));
    }

    void lostLiveStreamIsReopenedThenNoSignal() {
        test::DemoPanel panel;
        QVERIFY(panel.start(m_dir.filePath("media")));
        ActiveSource source = m_source;
        source.host = panel.base();
        auto channel = std::make_shared<ChannelModel>();
        channel->setId("1001");
        LivePlayer live(channel, source);
        ChannelPlayerModel& player = *live.player;
        QTRY_COMPARE_WITH_TIMEOUT(player.control()->status(), int(PlayerStatus::Playing), 20000);
        QVERIFY(panel.log().contains("GET /live/demo/demo/1001.ts ua=" + kAgent));
        panel.stop();
        QTRY_COMPARE_WITH_TIMEOUT(player.control()->status(), int(PlayerStatus::Error), 90000);
        QVERIFY(player.control()->showNoSignal());
        QCOMPARE(live.refreshes, 3);
        QCOMPARE(player.control()->restarts(), 3);
    }

    // Addresses the engine refuses: loading, three re-opens, then no signal; nothing hangs.
    void refusedAddressesEndInNoSignal_data() {
        QTest::addColumn<QString>("address");
        // A socket that does serve the stream: only the protocol whitelist stands in the way.
        QTest::newRow("protocol outside the whitelist") << "lavf://unix:@SOCKET@";
        QTest::newRow("not an address") << "::not an address::";
    }
    void refusedAddressesEndInNoSignal() {
        QFETCH(QString, address);
        QLocalServer socket;
        int connections = 0;
        const QString path = m_dir.filePath("live.sock");
        QLocalServer::removeServer(path);
        QVERIFY(socket.listen(path));
        const QByteArray clip = test::readFile(m_dir.filePath("media/live.ts"));
        QVERIFY(!clip.isEmpty());
        connect(&socket, &QLocalServer::newConnection, this, [&] {
            while (QLocalSocket* s = socket.nextPendingConnection()) {
                ++connections;
                connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
                s->write(clip);
                s->disconnectFromServer();
            }
        });
        auto channel = std::make_shared<ChannelModel>();
        channel->setId("1");
        channel->setM3uUrl(QString(address).replace("@SOCKET@", path));
        LivePlayer live(channel, test::m3uSource());
        ChannelPlayerModel& player = *live.player;
        QTRY_COMPARE_WITH_TIMEOUT(player.control()->status(), int(PlayerStatus::Error), 30000);
        QVERIFY(player.control()->showNoSignal());
        QCOMPARE(live.refreshes, 3);
        QCOMPARE(connections, 0);
    }

    // An M3U channel on udp:// (a unicast stream that ffmpeg sends on loopback) plays in the
    // preview on the live engine; the engine's own and local sources, which would play too, are
    // refused before they reach it.
    void networkStreamsPlayInThePreview_data() {
        QTest::addColumn<QString>("address");  // @PORT@: the UDP port, @MEDIA@: the media folder
        QTest::addColumn<bool>("plays");
        QTest::newRow("udp unicast") << "udp://@127.0.0.1:@PORT@" << true;
        QTest::newRow("local file") << "file://@MEDIA@/live.ts" << false;
        QTest::newRow("plain path") << "@MEDIA@/live.ts" << false;
        QTest::newRow("edl") << "edl://@MEDIA@/live.ts,0,5" << false;
        QTest::newRow("lavfi source") << "av://lavfi:testsrc=size=320x240" << false;
        QTest::newRow("standard input") << "fd://0" << false;
    }
    void networkStreamsPlayInThePreview() {
        QFETCH(QString, address);
        QFETCH(bool, plays);
        // A free port: taken, read and given back.
        quint16 port = 0;
        {
            QUdpSocket probe;
            QVERIFY(probe.bind(QHostAddress::LocalHost, 0));
            port = probe.localPort();
        }
        address.replace("@PORT@", QString::number(port)).replace("@MEDIA@", m_dir.filePath("media"));
        QProcess sender;
        if (plays) {
            sender.start("ffmpeg", {"-hide_banner", "-loglevel", "error", "-re", "-stream_loop", "-1", "-i",
                                    m_dir.filePath("media/live.ts"), "-c", "copy", "-f", "mpegts",
                                    QString("udp://127.0.0.1:%1?pkt_size=1316").arg(port)});
            QVERIFY(sender.waitForStarted());
        }
        auto channel = std::make_shared<ChannelModel>();
        channel->setId("1");
        channel->setM3uUrl(address);
        LivePlayer live(channel, test::m3uSource(), true);
        ChannelPlayerModel& player = *live.player;
        if (plays) {
            QTRY_COMPARE_WITH_TIMEOUT(player.control()->status(), int(PlayerStatus::Playing), 20000);
            QTRY_VERIFY_WITH_TIMEOUT(live.engine.position() > 1.0, 10000);
            QCOMPARE(live.engine.url(), address);
            QVERIFY(live.engine.videoSize().isValid());
        } else {
            QVERIFY(!live.engine.error().isEmpty());
            QTest::qWait(2000);
            QVERIFY(!live.engine.playing());
            QVERIFY(live.engine.position() <= 0.0);
        }
        player.control()->stopWatch();
        live.engine.stop();
        sender.kill();
        sender.waitForFinished(5000);
    }

    // Two live players in one process, one on a panel account and one on an M3U playlist from
    // another server: each plays its own address with its own user agent.
    void twoSourcesPlaySideBySide() {
        test::DemoPanel listServer;
        QVERIFY(listServer.start(m_dir.filePath("media"), {"--username", "list", "--password", "m3u"}));
        ActiveSource m3u =
            test::m3uSource(listServer.base() + "/get.php?username=list&password=m3u&type=m3u_plus");
        m3u.userAgent = "OrvaneListBox/2.0";
        ContentRepository repo;
        repo.setSource(m3u);
        const std::optional<M3uResult> parsed = QCoro::waitFor(repo.parseM3U(m3u.playlistUrl));
        QVERIFY(parsed && !parsed->channels.isEmpty());
        // A channel without options of its own: it plays with the source's agent.
        ChannelPtr listed;
        for (const ChannelPtr& c : parsed->channels)
            if (!listed && PlayerRepository::streamOptions(m3u, *c).isEmpty()) listed = c;
        QVERIFY(listed);
        const QString listedPath = QUrl(PlayerRepository::liveAddress(m3u, *listed)).path();
        QVERIFY(listedPath.startsWith("/live/list/m3u/"));

        auto panelChannel = std::make_shared<ChannelModel>();
        panelChannel->setId("1001");
        LivePlayer onPanel(panelChannel, m_source);
        LivePlayer onList(listed, m3u);
        QTRY_COMPARE_WITH_TIMEOUT(onPanel.player->control()->status(), int(PlayerStatus::Playing), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(onList.player->control()->status(), int(PlayerStatus::Playing), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(onPanel.engine.position() > 1.0 && onList.engine.position() > 1.0, 20000);
        QCOMPARE(onPanel.engine.url(), m_panel.base() + "/live/demo/demo/1001.ts");

        // Each server saw only its own player: its address and its agent.
        QVERIFY(m_panel.log().contains("GET /live/demo/demo/1001.ts ua=" + kAgent));
        QVERIFY(listServer.log().contains("GET " + listedPath + " ua=OrvaneListBox/2.0"));
        QVERIFY(!m_panel.log().contains("OrvaneListBox"));
        QVERIFY(!listServer.log().contains("/live/demo/demo/"));
        QVERIFY(!listServer.log().contains("ua=" + kAgent));
        QCOMPARE(onPanel.refreshes + onList.refreshes, 0);
        onPanel.player->control()->stopWatch();
        onList.player->control()->stopWatch();
    }

private:
    // An empty catalogue loaded from source.
    static ContentState catalogueOf(const ActiveSource& source) {
        ContentState s;
        s.source = source;
        return s;
    }

    QTemporaryDir m_dir;
    std::shared_ptr<StorageRepository> m_storage;
    PlayerScreenModel::EngineFactory m_pageFactory;  // the pages' own, drawing into a view
    test::DemoPanel m_panel;
    ActiveSource m_source;  // the demo account, with the test's user agent
};

QTEST_MAIN(TestPlayers)
#include "tst_players.moc"
