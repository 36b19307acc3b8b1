// The screen stays awake while a stream plays: the inhibitor on a private session bus, with
// stand-ins for the desktop's screen saver service and its portal that record every call.
#include "FakeEngine.h"
#include "TestSupport.h"

#include "PlayerControlModel.h"
#include "platform/ScreenSaverInhibitor.h"
#include "player/MpvEngine.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/utils/AppConstants.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>

using namespace orvane;
using orvane::test::FakeEngine;

namespace {

const QString kStandIn = QStringLiteral("standin");
const QString kApp = QStringLiteral("app");

// Every call a stand-in received, in order: "inhibit 1", "uninhibit 1", "portal 8", "close /…",
// and "gone :1.5" when a caller left the bus.
struct CallLog {
    // Parallel to the Inhibit entries only: callers holds the sender's unique bus name for each
    // Inhibit, in the order they arrived. killedHolderLeavesTheBus reads the first one.
    QStringList calls;
    QStringList callers;
    // Matches by prefix, so count("inhibit") counts only inhibits, because "uninhibit 1" does not
    // start with "inhibit". count("uninhibit") counts the releases.
    int count(const QString& prefix) const {
        return int(std::count_if(calls.cbegin(), calls.cend(),
                                 [&](const QString& c) { return c.startsWith(prefix); }));
    }
};

class ScreenSaverStandIn : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    // The watcher starts with no services and is given each caller as it inhibits. When a caller's
    // name leaves the bus, for example when its process is killed, "gone <name>" is logged after
    // the caller's other entries.
    ScreenSaverStandIn(CallLog& log, QDBusConnection bus) : m_log(log), m_watcher(QString(), bus) {
        m_watcher.setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
        connect(&m_watcher, &QDBusServiceWatcher::serviceUnregistered, this,
                [this](const QString& name) { m_log.calls << "gone " + name; });
    }

public slots:
    // The trailing QDBusMessage is filled in by Qt D-Bus with the incoming call and is not part of
    // the method's D-Bus arguments. The cookie is pre-incremented, so the first inhibit in a test
    // returns 1, the second 2, matching "inhibit 1" and "uninhibit 1" in the checks.
    uint Inhibit(const QString& application, const QString& reason, const QDBusMessage& message) {
        m_log.calls << QStringLiteral("inhibit %1").arg(++m_cookie);
        m_log.callers << message.service();
        m_watcher.addWatchedService(message.service());
        Q_UNUSED(application);
        Q_UNUSED(reason);
        return m_cookie;
    }
    // Logs whatever cookie arrives without checking it against those handed out. The tests check
    // the pairing themselves by looking for "uninhibit i" for each i.
    void UnInhibit(uint cookie) { m_log.calls << QStringLiteral("uninhibit %1").arg(cookie); }

private:
    CallLog& m_log;
    QDBusServiceWatcher m_watcher;
    uint m_cookie = 0;
};

// One object per portal inhibit, exported at the path that Inhibit returned. A Close call on that
// path logs "close <path>", which is how a portal inhibit is released.
class PortalRequest : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")
public:
    PortalRequest(CallLog& log, QString path) : m_log(log), m_path(std::move(path)) {}
public slots:
    void Close() { m_log.calls << "close " + m_path; }

private:
    CallLog& m_log;
    QString m_path;
};

class PortalStandIn : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Inhibit")
public:
    PortalStandIn(CallLog& log, QDBusConnection bus) : m_log(log), m_bus(std::move(bus)) {}

public slots:
    QDBusObjectPath Inhibit(const QString& window, uint flags, const QVariantMap& options) {
        Q_UNUSED(window);
        Q_UNUSED(options);
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/app/t%1").arg(++m_count);
        auto* request = new PortalRequest(m_log, path);
        request->setParent(this);
        m_bus.registerObject(path, request, QDBusConnection::ExportAllSlots);
        m_log.calls << QStringLiteral("portal %1").arg(flags);
        return QDBusObjectPath(path);
    }

private:
    CallLog& m_log;
    QDBusConnection m_bus;
    int m_count = 0;
};

// Serves one file to every request, whole: enough for the engine to play it.
class FileServer : public QObject {
public:
    // Listens on loopback on any free port, which url reads back. The reply waits until a read
    // contains the blank line that ends the request headers. It sends the whole body with its
    // Content-Length, then closes, because the reply says Connection: close.
    explicit FileServer(QByteArray body) : m_body(std::move(body)) {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    if (!s->readAll().contains("\r\n\r\n")) return;
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: video/mp2t\r\nContent-Length: " +
                             QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n" + m_body);
                    s->disconnectFromHost();
                });
            }
        });
    }
    // The name only shapes the address, since every request gets the same body whatever its path.
    QString url(const QString& name) const {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_server.serverPort()).arg(name);
    }

private:
    QByteArray m_body;
    QTcpServer m_server;
};

// Warnings of the inhibitor's category, counted while a test runs.
QStringList g_desktopLines;
// Saved by qInstallMessageHandler at the end of initTestCase and restored in cleanupTestCase.
// countDesktopLines records messages of any type in the orvane.desktop category, then forwards
// every message to it so test output still appears.
QtMessageHandler g_previousHandler = nullptr;
void countDesktopLines(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (context.category && qstrcmp(context.category, "orvane.desktop") == 0) g_desktopLines << message;
    g_previousHandler(type, context, message);
}

// A minimal channel for the overlay's start arguments, since these tests only need an id and a
// title.
ChannelPtr channel() {
    auto c = std::make_shared<ChannelModel>();
    c->setId("1");
    c->setTitle("One");
    return c;
}

// The smallest real process that holds an inhibit: the inhibitor on the session bus of its
// environment, held until the process is killed.
int holdScreen(int argc, char** argv) {
    // Runs in a child process started with --hold-screen. The inhibitor is default-constructed, so
    // it uses the session bus given in this process's environment.
    QCoreApplication app(argc, argv);
    ScreenSaverInhibitor inhibitor;
    // "held" is printed and flushed as soon as the inhibit is held, so the parent's canReadLine
    // sees it without waiting for the buffer to fill.
    QObject::connect(&inhibitor, &ScreenSaverInhibitor::heldChanged, [](bool held) {
        if (held) {
            std::fputs("held\n", stdout);
            std::fflush(stdout);
        }
    });
    inhibitor.hold(&app, true);
    // The event loop runs until the parent kills the process, so no release is ever sent and only
    // the bus notices the exit.
    return app.exec();
}

}  // namespace

class TstScreenSaver : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // The test's private dbus-daemon. m_address is the address it prints, used for both
    // connections and passed to the --hold-screen child.
    QProcess m_daemon;
    QString m_address;
    CallLog m_log;
    // Made by offer for the tests that want them, and unexported and destroyed in cleanup.
    // m_inhibitor is remade in each init.
    std::unique_ptr<ScreenSaverStandIn> m_screenSaver;
    std::unique_ptr<PortalStandIn> m_portal;
    std::shared_ptr<ScreenSaverInhibitor> m_inhibitor;
    std::unique_ptr<FileServer> m_media;

    // A handle to the named connection opened in initTestCase. It does not open a new one.
    QDBusConnection standIn() const { return QDBusConnection(kStandIn); }

    // Which desktop services the stand-in connection offers for this test.
    bool offer(bool screenSaver, bool portal) {
        // Each service is exported as an object first and only then claims its well-known name. A
        // caller that finds the name therefore also finds the object. Any failure returns false,
        // so the caller's QVERIFY fails the test.
        QDBusConnection bus = standIn();
        if (screenSaver) {
            m_screenSaver = std::make_unique<ScreenSaverStandIn>(m_log, bus);
            if (!bus.registerObject("/org/freedesktop/ScreenSaver", m_screenSaver.get(),
                                    QDBusConnection::ExportAllSlots) ||
                !bus.registerService("org.freedesktop.ScreenSaver"))
                return false;
        }
        if (portal) {
            m_portal = std::make_unique<PortalStandIn>(m_log, bus);
            if (!bus.registerObject("/org/freedesktop/portal/desktop", m_portal.get(),
                                    QDBusConnection::ExportAllSlots) ||
                !bus.registerService("org.freedesktop.portal.Desktop"))
                return false;
        }
        return true;
    }

    // A control overlay as the pages make it, over the given engine.
    static std::unique_ptr<PlayerControlModel> overlay(MediaEngine* engine) {
        // The arguments describe a channel page over the given engine. stopWatch stops the
        // overlay's own timer, so status only changes on engine events and the test's tick calls.
        // Step 'n' relies on this by ticking exactly 25 times.
        auto c = std::make_unique<PlayerControlModel>();
        c->start({engine, ContentsType::channel, channel(), nullptr, nullptr, false, false});
        c->stopWatch();  // the test ticks it itself
        return c;
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // A session bus of the test's own, with nothing that could be started on demand.
        QVERIFY(test::writeFile(
            m_dir.filePath("bus.conf"),
            "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
            " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            "<busconfig><type>session</type><listen>unix:dir=" +
                m_dir.path().toUtf8() +
                "</listen><auth>EXTERNAL</auth>"
                "<policy context=\"default\"><allow send_destination=\"*\"/>"
                "<allow receive_sender=\"*\"/>"
                "<allow own=\"*\"/></policy></busconfig>\n"));
        m_daemon.start("dbus-daemon",
                       {"--config-file=" + m_dir.filePath("bus.conf"), "--print-address", "--nofork"});
        QVERIFY(m_daemon.waitForStarted());
        // With --print-address, the daemon's first output line is the address to connect to.
        QTRY_VERIFY_WITH_TIMEOUT(m_daemon.canReadLine(), 20000);
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        QVERIFY(QDBusConnection::connectToBus(m_address, kStandIn).isConnected());
        QVERIFY(QDBusConnection::connectToBus(m_address, kApp).isConnected());

        // A 30 s clip at 25 fps with -g 25, so a keyframe comes every second and playback can
        // start soon after any point. It gets up to 120 s to encode, and stderr is shown if ffmpeg
        // fails.
        const test::RunResult made = test::run(
            "ffmpeg",
            {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=25", "-t", "30", "-c:v",
             "libx264", "-preset", "ultrafast", "-g", "25", "-pix_fmt", "yuv420p", m_dir.filePath("clip.ts")},
            {}, QProcessEnvironment::systemEnvironment(), 120000);
        QVERIFY2(made.exitCode == 0, made.err.constData());
        m_media = std::make_unique<FileServer>(test::readFile(m_dir.filePath("clip.ts")));
        // Installed last, so lines logged during setup are not counted.
        g_previousHandler = qInstallMessageHandler(countDesktopLines);
    }

    void cleanupTestCase() {
        // The handler is restored and both connections are closed before the daemon is terminated.
        qInstallMessageHandler(g_previousHandler);
        QDBusConnection::disconnectFromBus(kApp);
        QDBusConnection::disconnectFromBus(kStandIn);
        m_daemon.terminate();
        m_daemon.waitForFinished();
    }

    // Each test starts with an empty log, no counted lines, and a new inhibitor on the kApp
    // connection registered for that test.
    void init() {
        m_log = {};
        g_desktopLines.clear();
        m_inhibitor = std::make_shared<ScreenSaverInhibitor>(kApp);
        ServiceRegistry::instance().registerInstance(m_inhibitor);
    }

    void cleanup() {
        ServiceRegistry::instance().reset();
        m_inhibitor.reset();
        QDBusConnection bus = standIn();
        bus.unregisterService("org.freedesktop.ScreenSaver");
        bus.unregisterService("org.freedesktop.portal.Desktop");
        bus.unregisterObject("/org/freedesktop/ScreenSaver");
        bus.unregisterObject("/org/freedesktop/portal/desktop", QDBusConnection::UnregisterTree);
        m_screenSaver.reset();
        m_portal.reset();
    }

    // What the overlay's stream does, and what the desktop is told. Steps: p plays, z pauses,
    // r resumes, x fails, n stalls into no signal, q recovers from it, c closes the page.
    void heldOnlyWhilePlaying_data() {
        // The counts are totals of "inhibit" and "uninhibit" calls. For "pzr", play gives inhibit
        // 1, pause gives uninhibit 1 and resume gives inhibit 2, for 2 and 1, so the inhibit ends
        // held.
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("settle");  // each step's call answered before the next step
        QTest::addColumn<int>("inhibits");
        QTest::addColumn<int>("releases");
        QTest::newRow("play") << "p" << true << 1 << 0;
        QTest::newRow("play, pause") << "pz" << true << 1 << 1;
        QTest::newRow("play, pause, resume") << "pzr" << true << 2 << 1;
        QTest::newRow("play, fail") << "px" << true << 1 << 1;
        QTest::newRow("play, no signal") << "pn" << true << 1 << 1;
        QTest::newRow("no signal, then the stream is back") << "pnq" << true << 2 << 1;
        QTest::newRow("play, close the page") << "pc" << true << 1 << 1;
        QTest::newRow("paused before the desktop answered") << "pz" << false << 1 << 1;
        QTest::newRow("never played") << "z" << true << 0 << 0;
    }
    void heldOnlyWhilePlaying() {
        QFETCH(QString, script);
        QFETCH(bool, settle);
        QFETCH(int, inhibits);
        QFETCH(int, releases);
        QVERIFY(offer(true, false));
        FakeEngine engine;
        std::unique_ptr<PlayerControlModel> c = overlay(&engine);
        // Steps run in order on one fake engine. After 'c', the overlay is gone, so any step after
        // it that uses c would have nothing to act on.
        for (QChar step : script) {
            switch (step.toLatin1()) {
                case 'p':
                    // Opening alone is not enough. setPlaying(true) is what the overlay sees as
                    // playback.
                    engine.open("http://stream.example/1.ts", {});
                    engine.setPlaying(true);
                    break;
                case 'z':
                    engine.pause();
                    break;
                case 'r':
                    engine.play();
                    break;
                case 'x':
                    engine.refuse("http://stream.example/1.ts", "failed");
                    break;
                case 'n':  // playing, but no picture ever comes
                    // With the engine playing but no duration ever set, 25 ticks take the overlay
                    // into Error.
                    for (int i = 0; i < 25; ++i) c->tick();
                    QCOMPARE(c->status(), int(PlayerStatus::Error));
                    break;
                case 'q':
                    // A known duration makes the next single tick count as a stream that is back,
                    // so one tick is enough to return to Playing.
                    engine.setDuration(60);
                    c->tick();
                    QCOMPARE(c->status(), int(PlayerStatus::Playing));
                    break;
                case 'c':
                    c.reset();
                    break;
            }
            // With settle on, each step waits until the desktop's answer has brought held level
            // with wanted. Without it, "pz" pauses while the inhibit is still in flight and must
            // still end with one inhibit and one release.
            if (settle) QTRY_COMPARE_WITH_TIMEOUT(m_inhibitor->held(), m_inhibitor->wanted(), 10000);
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_log.count("inhibit"), inhibits, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_log.count("uninhibit"), releases, 10000);
        // Held exactly when inhibits outnumber releases, e.g. "pzr" gives 2 > 1, so the inhibit is
        // held.
        QCOMPARE(m_inhibitor->held(), inhibits > releases);
        // Each release names the inhibit it ends.
        for (int i = 1; i <= releases; ++i)
            QVERIFY(m_log.calls.contains(QStringLiteral("uninhibit %1").arg(i)));
    }

    // Two overlays on one engine (the live preview and its full screen) hold one inhibit.
    void overlaysShareOneInhibit() {
        // The second overlay joins an engine that is already playing. Dropping it leaves the
        // inhibit held, and the single release comes only once the preview goes too.
        QVERIFY(offer(true, false));
        FakeEngine engine;
        auto preview = overlay(&engine);
        engine.setPlaying(true);
        auto full = overlay(&engine);
        QTRY_VERIFY_WITH_TIMEOUT(m_inhibitor->held(), 10000);
        full.reset();
        QVERIFY(m_inhibitor->held());
        preview.reset();
        QTRY_COMPARE_WITH_TIMEOUT(m_log.calls, QStringList({"inhibit 1", "uninhibit 1"}), 10000);
    }

    // Without the screen saver service, the portal's idle inhibit, closed through its request.
    void portalWhereTheServiceIsAbsent() {
        // Only the portal is offered. Inhibit's result is the request path, and pausing must Close
        // that same path, .../t1, rather than call UnInhibit.
        QVERIFY(offer(false, true));
        FakeEngine engine;
        auto c = overlay(&engine);
        engine.setPlaying(true);
        QTRY_VERIFY_WITH_TIMEOUT(m_inhibitor->held(), 10000);
        QCOMPARE(m_log.calls, QStringList{"portal 8"});
        engine.pause();
        QTRY_COMPARE_WITH_TIMEOUT(
            m_log.calls, QStringList({"portal 8", "close /org/freedesktop/portal/desktop/request/app/t1"}),
            10000);
        QVERIFY(!m_inhibitor->held());
        // Falling back to the portal logs nothing in the desktop category.
        QVERIFY(g_desktopLines.isEmpty());
    }

    // The real engine on a real stream: playing holds; pausing, a failed stream and closing the
    // page while it plays release.
    void realEngine() {
        // A real libmpv engine with no output, playing the clip from FileServer. Each pause and
        // play maps to one call, so cookies go 1, 1, 2.
        QVERIFY(offer(true, false));
        MpvEngine engine(MpvEngine::Profile::Default, MpvEngine::Output::Headless);
        auto c = overlay(&engine);
        engine.open(m_media->url("clip.ts"), {});
        QTRY_VERIFY_WITH_TIMEOUT(engine.playing() && engine.position() > 0.2, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(m_log.calls, QStringList{"inhibit 1"}, 10000);
        engine.pause();
        QTRY_COMPARE_WITH_TIMEOUT(m_log.calls, QStringList({"inhibit 1", "uninhibit 1"}), 10000);
        engine.play();
        QTRY_COMPARE_WITH_TIMEOUT(m_log.calls, QStringList({"inhibit 1", "uninhibit 1", "inhibit 2"}), 10000);
        // A failed stream must leave every inhibit released, whatever came before it.
        const auto balanced = [this] { return m_log.count("inhibit") == m_log.count("uninhibit"); };
        // Port 1 on loopback has no FileServer behind it, so the open is expected to fail with an
        // engine error.
        engine.open("http://127.0.0.1:1/refused.ts", {});
        QTRY_VERIFY_WITH_TIMEOUT(!engine.error().isEmpty(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_inhibitor->held() && balanced(), 10000);
        engine.open(m_media->url("clip.ts"), {});
        QTRY_VERIFY_WITH_TIMEOUT(engine.playing() && engine.position() > 0.2, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(m_inhibitor->held(), 10000);
        // The engine keeps playing after its overlay is destroyed, which shows that closing the
        // page is itself what releases the inhibit.
        c.reset();
        QVERIFY(engine.playing());
        QTRY_VERIFY_WITH_TIMEOUT(!m_inhibitor->held() && balanced(), 10000);
        QVERIFY(g_desktopLines.isEmpty());
    }

    // No bus at all, or a bus without either service: the stream plays as always, and one line
    // says why the screen may blank, however often playback starts.
    void withoutTheDesktopPlaybackGoesOn_data() {
        // With no bus, only the construction of the inhibitor sees DBUS_SESSION_BUS_ADDRESS unset.
        // With a bus, init's inhibitor runs on kApp and offer is never called.
        QTest::addColumn<bool>("bus");
        QTest::newRow("no session bus") << false;
        QTest::newRow("a bus without either service") << true;
    }
    void withoutTheDesktopPlaybackGoesOn() {
        QFETCH(bool, bus);
        if (!bus) {
            // As a desktop session without DBUS_SESSION_BUS_ADDRESS: ctest runs every test so.
            const QByteArray saved = qgetenv("DBUS_SESSION_BUS_ADDRESS");
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
            m_inhibitor = std::make_shared<ScreenSaverInhibitor>();
            // Restored only if it was set, so a run that had no address keeps having none.
            if (!saved.isNull()) qputenv("DBUS_SESSION_BUS_ADDRESS", saved);
            ServiceRegistry::instance().registerInstance(m_inhibitor);
        }
        MpvEngine engine(MpvEngine::Profile::Default, MpvEngine::Output::Headless);
        auto c = overlay(&engine);
        engine.open(m_media->url("clip.ts"), {});
        QTRY_VERIFY_WITH_TIMEOUT(engine.playing() && engine.position() > 0.2, 20000);
        // A single line once playback starts. After two pauses and resumes, the count must still
        // be one.
        QTRY_COMPARE_WITH_TIMEOUT(g_desktopLines.size(), 1, 10000);
        for (int i = 0; i < 2; ++i) {
            engine.pause();
            QTRY_VERIFY_WITH_TIMEOUT(engine.paused(), 10000);
            engine.play();
            QTRY_VERIFY_WITH_TIMEOUT(!engine.paused(), 10000);
        }
        const double at = engine.position();
        // Playback keeps moving after the pause and resume cycles, with no engine error.
        QTRY_VERIFY_WITH_TIMEOUT(engine.position() > at + 0.2, 20000);
        QVERIFY(engine.error().isEmpty());
        QVERIFY(!m_inhibitor->held());
        QCOMPARE(g_desktopLines.size(), 1);
        QVERIFY2(g_desktopLines.constFirst().contains("screen may blank"),
                 qPrintable(g_desktopLines.constFirst()));
        QCOMPARE(m_log.calls, QStringList());
    }

    // A player that is killed holds nothing: the desktop sees its name leave the bus.
    void killedHolderLeavesTheBus() {
        // The holder is this same test binary started in its --hold-screen mode, on the private
        // bus through its environment.
        QVERIFY(offer(true, false));
        QProcess holder;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DBUS_SESSION_BUS_ADDRESS", m_address);
        holder.setProcessEnvironment(env);
        holder.start(QCoreApplication::applicationFilePath(), {"--hold-screen"});
        QVERIFY(holder.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(holder.canReadLine(), 20000);
        QCOMPARE(holder.readLine(), QByteArray("held\n"));
        QCOMPARE(m_log.calls, QStringList{"inhibit 1"});
        // The first Inhibit's sender is the child's unique connection name, which starts with ':'.
        // It is registered on the bus until the child exits.
        const QString name = m_log.callers.value(0);
        QVERIFY(name.startsWith(':'));
        QVERIFY(standIn().interface()->isServiceRegistered(name));
        // The kill gives the child no chance to release, so the only trace is the watcher's "gone"
        // entry after the inhibit.
        holder.kill();
        QVERIFY(holder.waitForFinished());
        QTRY_COMPARE_WITH_TIMEOUT(m_log.calls, QStringList({"inhibit 1", "gone " + name}), 10000);
    }
};

// A hand-written main rather than QTEST_MAIN, so argv[1] can be checked for --hold-screen before
// any application object or test runs.
int main(int argc, char** argv) {
    if (argc > 1 && qstrcmp(argv[1], "--hold-screen") == 0) return holdScreen(argc, argv);
    QCoreApplication app(argc, argv);
    TstScreenSaver test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screensaver.moc"
