// The demo panel's M3U export read as a user's M3U playlist: its XMLTV guide is downloaded,
// stored and answered, its catch-up addresses play from the archive, and the channel that plays
// only for its own user agent plays on the real libmpv engine with the options of its entry.
#include "CoreStoreFixture.h"
#include "DemoPanel.h"
#include "TestSources.h"
#include "TestSupport.h"

#include "player/MpvEngine.h"
#include "repositories/content/ContentRepository.h"
#include "repositories/content/M3uParser.h"
#include "repositories/content/XmltvGuide.h"
#include "repositories/player/PlayerRepository.h"
#include "shared/utils/AppConstants.h"

#include <QCoro/QCoroTask>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QtTest>

using namespace orvane;

class TestM3uGuide : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    test::DemoPanel m_panel;
    std::shared_ptr<StorageRepository> m_storage;
    std::unique_ptr<ContentRepository> m_repo;
    const ActiveSource m_source = test::m3uSource();
    std::optional<M3uResult> m_playlist;

    ChannelPtr channelWhere(const std::function<bool(const ChannelModel&)>& test) const {
        for (const ChannelPtr& c : m_playlist->channels)
            if (test(*c)) return c;
        return nullptr;
    }

    ContentRepository::Programs programs(const QString& id, bool onlyReply = false) {
        return QCoro::waitFor(m_repo->getPrograms(id, onlyReply));
    }

private slots:
    void initTestCase() {
        const QString media = qEnvironmentVariable("ORVANE_MEDIA_DIR", m_dir.filePath("media"));
        QVERIFY(m_panel.start(media));
        m_storage = test::registerStores(m_dir.filePath("data"));
        QVERIFY(m_storage);
        m_repo = std::make_unique<ContentRepository>();
        m_repo->setSource(m_source);
        m_playlist =
            QCoro::waitFor(m_repo->parseM3U(m_panel.base() + "/get.php?username=demo&password=demo"));
        QVERIFY(m_playlist);
        QCOMPARE(m_playlist->header.guideUrls,
                 QStringList{m_panel.base() + "/xmltv.php?username=demo&password=demo"});
        // The guide loads on its own after the playlist; the first guide question waits for it.
        QTRY_VERIFY_WITH_TIMEOUT(m_repo->guideLoad().isFinished(), 60000);
    }

    void guideIsStoredAndAnswered() {
        QVERIFY(m_repo->guideStore());
        QVERIFY(m_panel.log().contains("GET /xmltv.php?username=demo&password=demo"));
        const QString file = m_storage->dataFilePath(".xmltv");
        QVERIFY(QFileInfo(file).size() > 1000);
        QVERIFY(xmltv::GuideStore::open(file));
        const ChannelPtr withGuide =
            channelWhere([](const ChannelModel& c) { return !c.text(ChannelModel::TvgId).isEmpty(); });
        QVERIFY(withGuide);
        const auto answer = programs(withGuide->id());
        QVERIFY(answer.programs && answer.programs->size() > 5);
        QVERIFY(answer.currentProgram);
        QVERIFY(answer.currentProgram->plainText);
        // The same programme as the panel's own guide says, as plain text.
        const QString streamId = withGuide->m3uUrl().section('/', -1).section('.', 0, 0);
        QNetworkAccessManager net;
        QNetworkReply* reply = net.get(QNetworkRequest(
            QUrl(m_panel.base() +
                 "/player_api.php?username=demo&password=demo&action=get_simple_data_table&stream_id=" +
                 streamId)));
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 30000);
        const auto panel =
            ContentRepository::programsFrom(reply->readAll(), false, QDateTime::currentSecsSinceEpoch(), 0);
        reply->deleteLater();
        QVERIFY(panel.currentProgram);
        QCOMPARE(answer.currentProgram->title,
                 QString::fromUtf8(QByteArray::fromBase64(panel.currentProgram->title.toLatin1())));
        // A second playlist load opens the stored guide instead of downloading it again.
        const int downloads = int(m_panel.log().count("GET /xmltv.php"));
        m_playlist =
            QCoro::waitFor(m_repo->parseM3U(m_panel.base() + "/get.php?username=demo&password=demo"));
        QTRY_VERIFY_WITH_TIMEOUT(m_repo->guideLoad().isFinished(), 30000);
        QVERIFY(m_repo->guideStore());
        QCOMPARE(int(m_panel.log().count("GET /xmltv.php")), downloads);
    }

    // Both catch-up forms of the export give playable archive programmes, and their addresses
    // are answered by the panel with the recording.
    void catchupProgrammesPlayFromTheArchive_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("shift") << "shift";
        QTest::newRow("default") << "default";
    }
    void catchupProgrammesPlayFromTheArchive() {
        QFETCH(QString, kind);
        const ChannelPtr channel =
            channelWhere([&](const ChannelModel& c) { return c.m3u() && c.m3u()->catchupType == kind; });
        QVERIFY(channel);
        QVERIFY(channel->tvArchived);
        const auto replay = programs(channel->id(), true);
        QVERIFY(replay.programs && !replay.programs->isEmpty());
        const ProgramPtr past = replay.programs->last();
        QVERIFY(past->hasArchive);
        const auto url =
            PlayerRepository::m3uProgramAddress(*channel, *past, QDateTime::currentSecsSinceEpoch());
        QVERIFY(url);
        QVERIFY2(url->contains("utc=" + past->start), qPrintable(*url));
        MpvEngine engine(MpvEngine::Profile::Default, MpvEngine::Output::Headless);
        engine.open(*url, PlayerRepository::streamHeaders(),
                    PlayerRepository::streamOptions(m_source, *channel));
        QTRY_VERIFY_WITH_TIMEOUT(engine.playing() && engine.position() > 0.2, 30000);
    }

    // The box channel plays only with the user agent of its option line; the engine gets it from
    // the channel's options, and the address it opens is the one listed.
    void userAgentChannelPlaysOnLibmpv() {
        const ChannelPtr box =
            channelWhere([](const ChannelModel& c) { return c.m3uUrl().contains("/box/live/"); });
        QVERIFY(box);
        const StreamOptions options = PlayerRepository::streamOptions(m_source, *box);
        QCOMPARE(options.userAgent, QStringLiteral("OrvaneBox/2.0 (demo)"));
        const QString address = PlayerRepository::liveAddress(m_source, *box);
        QCOMPARE(address, box->m3uUrl());

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Failed to open .*/box/live/"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("stream refused or failed"));
        MpvEngine refused(MpvEngine::Profile::Live, MpvEngine::Output::Headless);
        refused.open(address, PlayerRepository::streamHeaders());
        QTRY_VERIFY_WITH_TIMEOUT(!refused.error().isEmpty(), 30000);
        QVERIFY(!refused.playing());

        MpvEngine engine(MpvEngine::Profile::Live, MpvEngine::Output::Headless);
        engine.open(address, PlayerRepository::streamHeaders(), options);
        QTRY_VERIFY_WITH_TIMEOUT(engine.playing() && engine.position() > 0.2, 30000);
        QVERIFY(m_panel.log().contains("/box/live/demo/demo/") &&
                m_panel.log().contains("ua=OrvaneBox/2.0 (demo)"));
    }
};

QTEST_GUILESS_MAIN(TestM3uGuide)
#include "tst_m3uguide.moc"
