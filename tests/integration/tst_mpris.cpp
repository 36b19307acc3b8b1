// The desktop's media controls driven from outside over a private session bus: a film and a live
// channel play on real libmpv (no output) from the demo panel on loopback, and every call goes
// through the bus daemon from a connection of the test's own.
#include "CoreStoreFixture.h"
#include "DemoPanel.h"
#include "TestSources.h"
#include "TestSupport.h"

#include "ChannelPlayerModel.h"
#include "PlayerScreenModel.h"
#include "blocs/content/ContentBloc.h"
#include "blocs/episods/EpisodsBloc.h"
#include "platform/mpris/MprisService.h"
#include "player/MpvEngine.h"
#include "player/NowPlaying.h"
#include "repositories/player/PlayerRepository.h"
#include "repositories/util/UtilRepository.h"
#include "views/shell/Shell.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace orvane;

namespace {

// The standard D-Bus properties interface. Get, Set and the PropertiesChanged signal all go
// through it, not through the player interface.
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// What the bus tells a listener: each PropertiesChanged of the player and each Seeked.
class BusListener : public QObject {
    Q_OBJECT
public:
    // Holds one map per PropertiesChanged of the player interface, in arrival order. Each map
    // holds only the properties that changed in that signal. init() clears it before every test
    // function.
    QList<QVariantMap> changes;
    // Holds each Seeked position as it arrived. The assertions compare these against engine
    // seconds times 1e6, so they are microseconds.
    QList<qlonglong> seeks;

    // The last value announced for a property, invalid when never announced.
    QVariant last(const QString& name) const {
        // Walks from newest to oldest, so a property announced several times yields its latest
        // value. For example, PlaybackStatus announced as Playing and then Paused gives Paused.
        for (auto it = changes.crbegin(); it != changes.crend(); ++it)
            if (it->contains(name)) return it->value(name);
        return {};
    }

public slots:
    void propertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList&) {
        // Signals for the root interface on the same path are dropped, so last() only ever sees
        // player properties.
        if (interface == MprisService::kPlayerInterface) changes.append(changed);
    }
    void seeked(qlonglong position) { seeks.append(position); }
};

// A dictionary that came over the wire stays a QDBusArgument, whether it is Metadata inside a Get
// reply or a value inside a PropertiesChanged map. qdbus_cast demarshals it into a QVariantMap,
// and anything that is already a map converts directly.
QVariantMap asMap(const QVariant& v) {
    return v.canConvert<QDBusArgument>() ? qdbus_cast<QVariantMap>(v.value<QDBusArgument>()) : v.toMap();
}

// A live channel of the demo panel, its name the title the guide would not give.
ChannelPtr demoChannel(const QString& id, const QString& title) {
    auto c = std::make_shared<ChannelModel>();
    c->setId(id);
    c->setTitle(title);
    // The icon address is only compared as text: liveChannelUpAndDown expects it back unchanged as
    // mpris:artUrl.
    c->setIcon("http://127.0.0.1:9/logo-" + id + ".png");
    return c;
}

// The demo panel's first film, as the movies page hands it to the player.
std::shared_ptr<ContentModel> demoFilm() {
    auto movie = std::make_shared<ContentModel>();
    // Only the id and extension are set; title, category and icon stay empty, unlike the film
    // built in filmPlaysPausesAndSeeks.
    movie->setId("10000");
    movie->setExtension("mp4");
    return movie;
}

}  // namespace

// The test runs its own dbus-daemon, so the service registers on a bus nothing else uses. m_player
// carries the service, and m_caller makes the calls and receives the signals, so every request
// crosses the daemon instead of being dispatched locally. m_nowPlaying, m_service and m_listener
// live for the whole run and are shared by all test functions.
class TestMpris : public QObject {
    Q_OBJECT

    // A method of the player interface (or another), answered through the bus while the loop runs.
    QDBusMessage call(const QString& method, const QVariantList& args = {},
                      const QString& interface = MprisService::kPlayerInterface) {
        // The call is addressed to the name the service actually obtained, which is not the
        // well-known name when that name was already taken.
        auto m = QDBusMessage::createMethodCall(m_service->serviceName(), MprisService::kObjectPath,
                                                interface, method);
        m.setArguments(args);
        // BlockWithGui keeps processing events while it waits for the reply. The service that
        // answers sits on m_player in this same process, so its reply can only be produced while
        // events are being processed. The call gives up after 10000 ms.
        return m_caller.call(m, QDBus::BlockWithGui, 10000);
    }
    QVariant get(const QString& name, const QString& interface = MprisService::kPlayerInterface) {
        // Properties.Get takes the interface first and then the property name, and replies with a
        // single variant.
        const QDBusMessage r = call("Get", {interface, name}, kProperties);
        // An error reply, such as an unknown property, becomes an invalid QVariant. The
        // comparisons then fail instead of reading from an empty argument list.
        if (r.type() != QDBusMessage::ReplyMessage || r.arguments().isEmpty()) return {};
        // The single reply argument is a QDBusVariant, and unwrapping it once gives the property.
        // A dictionary such as Metadata can still be a QDBusArgument at this point, which is why
        // metadata() passes it through asMap.
        return r.arguments().first().value<QDBusVariant>().variant();
    }
    QVariantMap metadata() { return asMap(get("Metadata")); }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // --nofork keeps the daemon as this child process, so cleanupTestCase can kill it.
        // --print-address writes the bus address as a line on stdout.
        m_bus.start("dbus-daemon", {"--session", "--print-address", "--nofork"});
        QVERIFY(m_bus.waitForStarted());
        // The address line can arrive after the process has started, so readiness is polled for up
        // to 10 s.
        QTRY_VERIFY_WITH_TIMEOUT(m_bus.canReadLine(), 10000);
        m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
        // Two named connections to the same private bus: the service registers on "player" and the
        // test talks over "caller".
        m_player = QDBusConnection::connectToBus(m_address, "player");
        m_caller = QDBusConnection::connectToBus(m_address, "caller");
        QVERIFY2(m_player.isConnected() && m_caller.isConnected(), qPrintable(m_address));

        m_storage = test::registerCoreStore(m_dir.filePath("data"));
        QVERIFY(m_storage);
        // The storage is initialised before the repositories below are registered. waitFor blocks
        // until the coroutine finishes, and the result's ok must be true.
        QVERIFY(QCoro::waitFor(m_storage->initDataStroage("1")).ok);
        ServiceRegistry::instance().registerInstance(std::make_shared<UtilRepository>());
        ServiceRegistry::instance().registerInstance(std::make_shared<Shell>());
        ServiceRegistry::instance().registerInstance(std::make_shared<PlayerRepository>());
        // m_nowPlaying becomes the registered NowPlaying, and it is the same object the service
        // below reads.
        ServiceRegistry::instance().registerInstance(m_nowPlaying);
        QVERIFY(m_panel.start(m_dir.filePath("media")));
        m_source = test::panelSource(m_panel.base(), "demo", "demo");
        // Every PlayerScreenModel created after this gets an mpv engine with headless output, so
        // films really decode while no window is shown.
        PlayerScreenModel::engineFactory() = [](QObject* parent) -> MediaEngine* {
            return new MpvEngine(MpvEngine::Profile::Default, MpvEngine::Output::Headless,
                                 PlayerScreenModel::engineDecoding(), parent);
        };

        // The Raise and Quit callbacks only count their calls, so that identityAndWindow can check
        // each ran exactly once.
        m_service = std::make_unique<MprisService>(
            m_nowPlaying, [this] { ++m_raised; }, [this] { ++m_quits; });
        // Registration comes before the subscriptions below, because they name the service by the
        // name it was given.
        QVERIFY(m_service->registerOn(m_player));
        const QString path = MprisService::kObjectPath;
        // The subscriptions are made on m_caller, so signals arrive the way an outside client gets
        // them: after passing through the daemon.
        QVERIFY(m_caller.connect(m_service->serviceName(), path, kProperties, "PropertiesChanged",
                                 &m_listener, SLOT(propertiesChanged(QString, QVariantMap, QStringList))));
        QVERIFY(m_caller.connect(m_service->serviceName(), path, MprisService::kPlayerInterface, "Seeked",
                                 &m_listener, SLOT(seeked(qlonglong))));
    }
    void cleanupTestCase() {
        // The service is destroyed before the daemon is killed, so it is torn down while the bus
        // still answers.
        m_service.reset();
        m_panel.stop();
        m_bus.kill();
        m_bus.waitForFinished();
    }
    void init() {
        // Clearing before each test function means every assertion sees only the signals its own
        // calls caused. Exact counts such as seeks.size() == 3 rely on this.
        m_listener.changes.clear();
        m_listener.seeks.clear();
    }

    // Who the player is, its name on the bus, and the window operations.
    void identityAndWindow() {
        // As the first player on this private bus, the service holds the well-known name itself.
        QVERIFY(m_caller.interface()->isServiceRegistered(MprisService::kServiceName));
        QCOMPARE(m_service->serviceName(), MprisService::kServiceName);
        const QString root = MprisService::kRootInterface;
        QCOMPARE(get("DesktopEntry", root).toString(), QStringLiteral("orvane-player"));
        QCOMPARE(get("Identity", root).toString(), QCoreApplication::applicationName());
        QCOMPARE(get("CanQuit", root).toBool(), true);
        QCOMPARE(get("CanRaise", root).toBool(), true);
        QCOMPARE(get("HasTrackList", root).toBool(), false);
        QVERIFY(get("SupportedUriSchemes", root).toStringList().isEmpty());
        // Raise and Quit reply normally and only bump the counters; Quit does not end the test
        // process.
        QCOMPARE(call("Raise", {}, root).type(), QDBusMessage::ReplyMessage);
        QCOMPARE(call("Quit", {}, root).type(), QDBusMessage::ReplyMessage);
        QCOMPARE(m_raised, 1);
        QCOMPARE(m_quits, 1);
        // Nothing plays: stopped, and nothing to control.
        QCOMPARE(get("PlaybackStatus").toString(), QStringLiteral("Stopped"));
        // With no page registered in NowPlaying, nothing can be played.
        QCOMPARE(get("CanPlay").toBool(), false);
        const QDBusMessage open = call("OpenUri", {QStringLiteral("http://127.0.0.1:9/x.ts")});
        QCOMPARE(open.type(), QDBusMessage::ErrorMessage);
        // OpenUri is refused with the NotSupported error, which matches the empty
        // SupportedUriSchemes above.
        QCOMPARE(open.errorName(), QStringLiteral("org.mpris.MediaPlayer2.Player.Error.NotSupported"));

        // A second player on the same desktop takes the instance name.
        QDBusConnection second = QDBusConnection::connectToBus(m_address, "second");
        // This second service shares m_nowPlaying, has no callbacks and registers on a third
        // connection while the first service still holds the well-known name.
        MprisService another(m_nowPlaying, {}, {});
        QVERIFY(another.registerOn(second));
        // The fallback name is the well-known name plus ".instance" plus the process id, for
        // example ".instance12345" appended for pid 12345.
        QCOMPARE(another.serviceName(), MprisService::kServiceName + ".instance" +
                                            QString::number(QCoreApplication::applicationPid()));
        QDBusConnection::disconnectFromBus("second");
    }

    // No bus at all: one warning, and a film still plays and pauses.
    void withoutBus() {
        // The lone service gets a NowPlaying of its own so that it cannot see m_nowPlaying.
        auto nowPlaying = std::make_shared<NowPlaying>();
        // The expected warning is declared before registration is tried; otherwise QtTest would
        // report it as unexpected output.
        QTest::ignoreMessage(QtWarningMsg, "media controls (MPRIS) unavailable: no session bus");
        MprisService lone(nowPlaying, {}, {});
        // No connection named "none" was ever opened, so this connection is not connected and
        // registration fails.
        QVERIFY(!lone.registerOn(QDBusConnection(QStringLiteral("none"))));
        // The page is started while this NowPlaying is the registered instance. m_nowPlaying is
        // put back right after start, so the later test functions find the shared one again.
        ServiceRegistry::instance().registerInstance(nowPlaying);
        auto movie = demoFilm();
        ContentBloc content;
        content.seed(catalogueOf(m_source));
        PlayerScreenModel page;
        page.setBlocs(&content, nullptr);
        page.start(ContentsType::movie, movie, nullptr);
        ServiceRegistry::instance().registerInstance(m_nowPlaying);
        QTRY_VERIFY_WITH_TIMEOUT(page.engine()->playing() && page.engine()->position() > 1.0, 20000);
        // The status is read straight from the service object, without any bus in between.
        QCOMPARE(lone.playbackStatus(), QStringLiteral("Playing"));
        // playPause is likewise called directly, and it reaches the page's engine.
        lone.playPause();
        QTRY_VERIFY_WITH_TIMEOUT(page.engine()->paused(), 5000);
    }

    void filmPlaysPausesAndSeeks() {
        auto movie = std::make_shared<ContentModel>();
        movie->setId("10000");
        movie->setCategoryId("1");
        movie->setExtension("mp4");
        movie->setTitle("Demo Film");
        movie->setIcon("http://127.0.0.1:9/poster.jpg");
        ContentBloc content;
        content.seed(catalogueOf(m_source));
        PlayerScreenModel page;
        page.setBlocs(&content, nullptr);
        page.start(ContentsType::movie, movie, nullptr);
        MediaEngine* e = page.engine();
        // The duration must be known before the metadata is read, because mpris:length is derived
        // from it.
        QTRY_VERIFY_WITH_TIMEOUT(e->playing() && e->position() > 1.0 && e->duration() > 0, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(get("PlaybackStatus").toString(), QStringLiteral("Playing"), 5000);

        const QVariantMap meta = metadata();
        QCOMPARE(meta.value("xesam:title").toString(), QStringLiteral("Demo Film"));
        QCOMPARE(meta.value("mpris:artUrl").toString(), QStringLiteral("http://127.0.0.1:9/poster.jpg"));
        // mpris:length is the duration in microseconds, rounded. For example, a 60.5 s film gives
        // 60500000.
        QCOMPARE(meta.value("mpris:length").toLongLong(), qint64(std::llround(e->duration() * 1e6)));
        const QString track = meta.value("mpris:trackid").value<QDBusObjectPath>().path();
        // If the check fails, QVERIFY2 prints the actual track path.
        QVERIFY2(track.startsWith("/org/orvane/track/"), qPrintable(track));
        QCOMPARE(get("CanSeek").toBool(), true);
        QCOMPARE(get("CanGoNext").toBool(), false);  // the only film of its category
        // Told by signal, not only when asked.
        QTRY_VERIFY_WITH_TIMEOUT(asMap(m_listener.last("Metadata")).value("xesam:title") == "Demo Film",
                                 5000);

        QCOMPARE(call("PlayPause").type(), QDBusMessage::ReplyMessage);
        // The engine is polled because the change reaches mpv after the bus reply has already come
        // back.
        QTRY_VERIFY_WITH_TIMEOUT(e->paused(), 5000);
        QVERIFY(page.control()->paused());  // the overlay knows what the desktop did
        QTRY_COMPARE_WITH_TIMEOUT(m_listener.last("PlaybackStatus").toString(), QStringLiteral("Paused"),
                                  5000);
        QCOMPARE(get("PlaybackStatus").toString(), QStringLiteral("Paused"));

        // Paused, the position only moves by the calls.
        const double from = e->position();
        // Position is in microseconds. While paused it must match the engine within 1e3 µs, which
        // is 1 ms.
        QVERIFY(qAbs(get("Position").toLongLong() - from * 1e6) < 1e3);
        // Seek is relative: this moves 20 s forward from the paused position.
        call("Seek", {qlonglong(20'000'000)});
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(e->position() - (from + 20)) < 0.5, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_listener.seeks.size(), 1, 5000);
        // Seeked carries the new absolute position, checked within 5e5 µs, which is half a second.
        QVERIFY(qAbs(m_listener.seeks.first() - (from + 20) * 1e6) < 5e5);

        // SetPosition is absolute, and it is sent with the current track id; the next block shows
        // a different track id is ignored.
        call("SetPosition", {QVariant::fromValue(QDBusObjectPath(track)), qlonglong(5'000'000)});
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(e->position() - 5) < 0.5, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_listener.seeks.size(), 2, 5000);

        // Ignored: another track, a position past the end or before the start, a seek past the
        // end with no film after it. A seek far back stops at the start.
        const qlonglong length = meta.value("mpris:length").toLongLong();
        // A different track id: ignored, even though 30 s is inside the film.
        call("SetPosition",
             {QVariant::fromValue(QDBusObjectPath("/org/orvane/track/other")), qlonglong(30'000'000)});
        // One microsecond past the length: ignored.
        call("SetPosition", {QVariant::fromValue(QDBusObjectPath(track)), length + 1});
        call("SetPosition", {QVariant::fromValue(QDBusObjectPath(track)), qlonglong(-1)});
        // Seeking forward by the whole length from about 5 s would pass the end. The film is the
        // only one in its category, so nothing follows it and the call is ignored.
        call("Seek", {length});
        // Seeking back 1000 s stops at 0. This is the third and only accepted Seeked of this
        // group.
        call("Seek", {qlonglong(-1'000'000'000)});
        QTRY_VERIFY_WITH_TIMEOUT(e->position() < 0.5, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_listener.seeks.size(), 3, 5000);
        // The count is checked again after 300 ms, which shows that none of the four ignored calls
        // produced a late Seeked.
        QTest::qWait(300);
        QCOMPARE(m_listener.seeks.size(), 3);
        QVERIFY(e->paused());
        // The seek past the end did not move the page on to another film.
        QCOMPARE(movie->id(), page.movie()->id());

        // The overlay's speeds, and nothing outside them.
        const auto setRate = [&](double rate) {
            call("Set",
                 {MprisService::kPlayerInterface, QStringLiteral("Rate"),
                  QVariant::fromValue(QDBusVariant(rate))},
                 kProperties);
        };
        setRate(2.0);
        QTRY_COMPARE_WITH_TIMEOUT(e->speed(), 2.0, 5000);
        QCOMPARE(page.control()->rate(), 2.0);
        // 16.0 is above the MaximumRate of 2.0, so it is dropped. After a 300 ms wait the speed is
        // still 2.0.
        setRate(16.0);
        QTest::qWait(300);
        QCOMPARE(e->speed(), 2.0);
        setRate(1.0);
        QTRY_COMPARE_WITH_TIMEOUT(e->speed(), 1.0, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(m_listener.last("Rate").toDouble(), 1.0, 5000);
        QCOMPARE(get("MaximumRate").toDouble(), 2.0);

        // Volume 1.0 is the stream's own level.
        call("Set",
             {MprisService::kPlayerInterface, QStringLiteral("Volume"),
              QVariant::fromValue(QDBusVariant(0.5))},
             kProperties);
        // Volume is scaled by 100 for the engine: 0.5 on the bus becomes 50.0 in mpv, so 1.0 is
        // the stream's own level.
        QTRY_COMPARE_WITH_TIMEOUT(e->volume(), 50.0, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(m_listener.last("Volume").toDouble(), 0.5, 5000);

        QCOMPARE(call("Play").type(), QDBusMessage::ReplyMessage);
        QTRY_VERIFY_WITH_TIMEOUT(e->playing(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(m_listener.last("PlaybackStatus").toString(), QStringLiteral("Playing"),
                                  5000);
    }

    // A series: next and previous are the neighbouring episodes, as far as there are any.
    void episodesNextAndPrevious() {
        // The demo panel's info for series "1", which the episode list is loaded from.
        const QByteArray info = m_panel.seriesInfo("1");
        QVERIFY(!info.isEmpty());
        auto series = std::make_shared<ContentModel>();
        series->setId("1");
        ContentBloc content;
        content.seed(catalogueOf(m_source));
        EpisodsBloc episods(&content);
        // Loading runs asynchronously, so the test polls until more than two episodes are present.
        episods.loadEpisods(series, info, m_source);
        QTRY_VERIFY_WITH_TIMEOUT(episods.state().episods.size() > 2, 10000);
        PlayerScreenModel page;
        page.setBlocs(&content, &episods);
        const QList<EpisodPtr> season = page.seasonEpisodes(0);
        QVERIFY(season.size() >= 2);
        QVERIFY(page.startEpisode(season[0]->id()));
        QTRY_VERIFY_WITH_TIMEOUT(page.engine()->playing(), 20000);
        QCOMPARE(metadata().value("xesam:title").toString(), season[0]->title());
        // The first episode has nothing before it, but there is one after it.
        QCOMPARE(get("CanGoPrevious").toBool(), false);
        QCOMPARE(get("CanGoNext").toBool(), true);

        // The test waits for Playing, so the Previous call below is checked against a settled
        // overlay rather than one that is still loading.
        QTRY_COMPARE_WITH_TIMEOUT(page.control()->status(), int(PlayerStatus::Playing), 10000);
        call("Previous");  // nothing before the first episode, and the overlay does not wait for one
        // The reply is checked at once, without a TRY, so Next and Previous must change the
        // episode before the call returns.
        QCOMPARE(page.episode()->id(), season[0]->id());
        QCOMPARE(page.control()->status(), int(PlayerStatus::Playing));
        call("Next");
        QCOMPARE(page.episode()->id(), season[1]->id());
        // The engine's address follows asynchronously, which is why it is polled.
        QTRY_COMPARE_WITH_TIMEOUT(page.engine()->url(),
                                  PlayerRepository::episodeAddress(m_source, *season[1]), 10000);
        QCOMPARE(metadata().value("xesam:title").toString(), season[1]->title());
        QTRY_COMPARE_WITH_TIMEOUT(asMap(m_listener.last("Metadata")).value("xesam:title").toString(),
                                  season[1]->title(), 5000);
        QCOMPARE(get("CanGoPrevious").toBool(), true);
        // The new CanGoPrevious is also announced by signal, not only returned when asked.
        QTRY_COMPARE_WITH_TIMEOUT(m_listener.last("CanGoPrevious").toBool(), true, 5000);
        call("Previous");
        QCOMPARE(page.episode()->id(), season[0]->id());
    }

    // Calls with the wrong argument types get an error and change nothing.
    void wrongArgumentTypes_data() {
        // Each row is a call that must be rejected: a wrong type, a missing argument, a string in
        // place of an object path, a non-numeric volume, or a write to a read-only property.
        QTest::addColumn<QString>("interface");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantList>("args");
        const QString player = MprisService::kPlayerInterface;
        QTest::newRow("Seek with a text") << player << "Seek" << QVariantList{QStringLiteral("20000000")};
        QTest::newRow("Seek without offset") << player << "Seek" << QVariantList{};
        QTest::newRow("SetPosition with a text track")
            << player << "SetPosition" << QVariantList{QStringLiteral("/org/orvane/track/x"), qlonglong(1)};
        QTest::newRow("Volume as a text")
            << kProperties << "Set"
            << QVariantList{player, QStringLiteral("Volume"),
                            QVariant::fromValue(QDBusVariant(QStringLiteral("loud")))};
        QTest::newRow("Position is read-only")
            << kProperties << "Set"
            << QVariantList{player, QStringLiteral("Position"),
                            QVariant::fromValue(QDBusVariant(qlonglong(1)))};
    }
    void wrongArgumentTypes() {
        QFETCH(QString, interface);
        QFETCH(QString, method);
        QFETCH(QVariantList, args);
        auto movie = demoFilm();
        ContentBloc content;
        content.seed(catalogueOf(m_source));
        PlayerScreenModel page;
        page.setBlocs(&content, nullptr);
        page.start(ContentsType::movie, movie, nullptr);
        MediaEngine* e = page.engine();
        QTRY_VERIFY_WITH_TIMEOUT(e->playing() && e->position() > 1.0, 20000);
        // Pausing first means any later change of position could only come from the rejected call.
        call("Pause");
        QTRY_VERIFY_WITH_TIMEOUT(e->paused(), 5000);
        // The position and volume are read 200 ms after the pause, once the engine has stopped
        // moving.
        QTest::qWait(200);
        const double position = e->position(), volume = e->volume();

        const QDBusMessage r = call(method, args, interface);
        QCOMPARE(r.type(), QDBusMessage::ErrorMessage);
        QTest::qWait(300);
        // Exact equality holds because a paused engine's position only changes through a seek.
        QCOMPARE(e->position(), position);
        QCOMPARE(e->volume(), volume);
        QVERIFY(e->paused());
        QVERIFY(m_listener.seeks.isEmpty());
    }

    // Live: no seeking; next and previous are channel up and down, and the metadata follows.
    void liveChannelUpAndDown() {
        const QList<ChannelPtr> channels{demoChannel("1001", "Demo One"), demoChannel("1002", "Demo Two")};
        // A live-profile engine owned by the test itself; ChannelPlayerModel is given it through
        // Args.
        MpvEngine engine(MpvEngine::Profile::Live, MpvEngine::Output::Headless);
        ChannelPlayerModel::Args a;
        a.source = m_source;
        a.engine = &engine;
        a.channel = channels[0];
        ChannelPlayerModel player(a, nullptr);
        // The index of the current channel in channels.
        int at = 0;
        // The live screen's part: the channel list is walked and the player rebuilt.
        connect(&player, &ChannelPlayerModel::skipRequested, &player, [&](bool next) {
            // Adding channels.size() before the modulo keeps the index non-negative. Stepping back
            // from 0 gives (0 - 1 + 2) % 2 = 1, so Previous on the first channel wraps to the
            // last.
            at = (at + (next ? 1 : -1) + channels.size()) % channels.size();
            player.rebuild(channels[at], true, true);
        });
        player.build();
        QTRY_COMPARE_WITH_TIMEOUT(player.control()->status(), int(PlayerStatus::Playing), 20000);

        QVariantMap meta = metadata();
        QCOMPARE(meta.value("xesam:title").toString(), QStringLiteral("Demo One"));
        // The artist is the channel name, as a one-element list.
        QCOMPARE(meta.value("xesam:artist").toStringList(), QStringList{"Demo One"});
        QCOMPARE(meta.value("mpris:artUrl").toString(), QStringLiteral("http://127.0.0.1:9/logo-1001.png"));
        // A live stream has no length, so the key is left out of the metadata entirely.
        QVERIFY(!meta.contains("mpris:length"));
        QCOMPARE(get("CanSeek").toBool(), false);
        QCOMPARE(get("CanGoNext").toBool(), true);
        QCOMPARE(get("CanGoPrevious").toBool(), true);

        // Watching the engine itself shows that no seek reached mpv, not just that no Seeked
        // signal was sent.
        QSignalSpy engineSeeks(&engine, &MediaEngine::seeked);
        call("Seek", {qlonglong(10'000'000)});
        // The track id is passed back exactly as the metadata gave it.
        call("SetPosition", {meta.value("mpris:trackid"), qlonglong(1'000'000)});
        QTest::qWait(300);
        QCOMPARE(engineSeeks.size(), 0);
        QVERIFY(m_listener.seeks.isEmpty());
        QCOMPARE(get("Position").toLongLong(), 0);

        call("Next");
        // The check runs without waiting: the skipRequested handler rebuilds the player before the
        // Next reply returns.
        QCOMPARE(player.channel()->id(), QStringLiteral("1002"));
        // The request in the panel's log shows that the second channel's stream was really
        // fetched.
        QTRY_VERIFY_WITH_TIMEOUT(m_panel.log().contains("GET /live/demo/demo/1002.ts"), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(player.control()->status(), int(PlayerStatus::Playing), 20000);
        QCOMPARE(metadata().value("xesam:title").toString(), QStringLiteral("Demo Two"));
        QTRY_COMPARE_WITH_TIMEOUT(asMap(m_listener.last("Metadata")).value("xesam:title").toString(),
                                  QStringLiteral("Demo Two"), 5000);
        // Each channel gets its own track id, so clients can tell the switch apart from a metadata
        // refresh.
        QVERIFY(asMap(m_listener.last("Metadata")).value("mpris:trackid") != meta.value("mpris:trackid"));

        call("Previous");
        // With two channels, Previous from 1002 returns to 1001.
        QCOMPARE(player.channel()->id(), QStringLiteral("1001"));
        QTRY_COMPARE_WITH_TIMEOUT(asMap(m_listener.last("Metadata")).value("xesam:title").toString(),
                                  QStringLiteral("Demo One"), 5000);

        call("PlayPause");
        QTRY_VERIFY_WITH_TIMEOUT(engine.paused(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(m_listener.last("PlaybackStatus").toString(), QStringLiteral("Paused"),
                                  5000);
    }

    // When the page closes, the controls have nothing left to drive.
    void pageClosed() {
        {
            // The page lives only inside this block and is destroyed at its closing brace.
            auto movie = demoFilm();
            ContentBloc content;
            content.seed(catalogueOf(m_source));
            PlayerScreenModel page;
            page.setBlocs(&content, nullptr);
            page.start(ContentsType::movie, movie, nullptr);
            QTRY_COMPARE_WITH_TIMEOUT(get("CanPlay").toBool(), true, 5000);
        }
        // There is no TRY here, so closing the page must clear CanPlay immediately.
        QCOMPARE(get("CanPlay").toBool(), false);
        QCOMPARE(get("PlaybackStatus").toString(), QStringLiteral("Stopped"));
        QTRY_COMPARE_WITH_TIMEOUT(m_listener.last("PlaybackStatus").toString(), QStringLiteral("Stopped"),
                                  5000);
        // PlayPause with nothing to drive still gets a normal reply rather than an error.
        QCOMPARE(call("PlayPause").type(), QDBusMessage::ReplyMessage);
    }

private:
    // An empty catalogue loaded from source.
    static ContentState catalogueOf(const ActiveSource& source) {
        ContentState s;
        s.source = source;
        return s;
    }

    ActiveSource m_source;
    QTemporaryDir m_dir;
    QProcess m_bus;
    QString m_address;
    // QDBusConnection has no default constructor. An unnamed, unconnected connection fills the
    // field until initTestCase connects.
    QDBusConnection m_player{QString()};
    QDBusConnection m_caller{QString()};
    std::shared_ptr<StorageRepository> m_storage;
    // Created together with the test object. It is registered in ServiceRegistry, read by
    // m_service and also by the second service in identityAndWindow.
    std::shared_ptr<NowPlaying> m_nowPlaying = std::make_shared<NowPlaying>();
    std::unique_ptr<MprisService> m_service;
    test::DemoPanel m_panel;
    BusListener m_listener;
    // Counts the Raise callback; it is checked in identityAndWindow.
    int m_raised = 0;
    int m_quits = 0;
};

// Runs with a QCoreApplication and no GUI, which works because the engines use headless output.
QTEST_GUILESS_MAIN(TestMpris)
#include "tst_mpris.moc"
