/*
 * Runs the orvane-player binary as a child process under environments set up by the test, and
 * checks how each start ends. It covers the exit code and standard-error text for bad env files
 * and a held core store, a clean exit on SIGTERM with the store still readable, handing over to a
 * player that is already running, and media controls on a private D-Bus session bus. init() gives
 * each test a fresh temporary folder, and env() points the player's data home and env file into
 * it. Most tests treat "language-code" showing up in the core store's log file as the sign that
 * the player is up.
 */
#include "TestSupport.h"
#include "app/SingleInstance.h"
#include "shared/utils/AppConstants.h"
#include "store/LogStore.h"

using namespace orvane;

// Start-up failures end the process before any window, with a message and a non-zero exit.
class TestStartup : public QObject {
    Q_OBJECT

    QProcessEnvironment env(const QString& envFile) const {
        auto e = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the player start with no display.
        e.insert("QT_QPA_PLATFORM", "offscreen");
        // Every path the tests check lies under this folder; dataDir() builds the player's data
        // folder below it.
        e.insert("XDG_DATA_HOME", m_dir->filePath("data"));
        e.insert("ORVANE_ENV_FILE", envFile);
        return e;
    }

    // The folder below XDG_DATA_HOME where the tests expect the player's stores.
    QString dataDir() const { return m_dir->filePath("data/Orvane/Orvane 4K Player/localData"); }
    QString coreLog() const {
        // The core store's log file: the store name followed by the log extension, directly in
        // dataDir().
        return dataDir() + "/" + AppConstants::CORE_STORE_NAME + store::LogStore::kLogExtension;
    }
    QString envFile() const {
        const QString path = m_dir->filePath("test.env");
        // An empty path when the file could not be written.
        return test::writeFile(path, "API_URL=http://127.0.0.1:9/\n") ? path : QString();
    }
    // Everything the process wrote to its standard error so far.
    static QByteArray errors(QProcess& p, QByteArray& seen) {
        // readAllStandardError consumes what it returns, so seen keeps the earlier text and later
        // checks still find messages printed long ago.
        seen += p.readAllStandardError();
        return seen;
    }

private slots:
    void init() {
        // QtTest runs init() before every test function, so no two tests share a data folder or
        // runtime folder.
        m_dir = std::make_unique<QTemporaryDir>();
        // The players' sockets live in the runtime folder; each test has its own.
        qputenv("XDG_RUNTIME_DIR", m_dir->path().toUtf8());
    }

    void failures_data() {
        QTest::addColumn<QByteArray>("content");  // null: no file
        QTest::addColumn<QString>("message");
        // QByteArray() is null, so failures() writes no file at all; QByteArray("") is non-null
        // but empty, so the file exists with no bytes.
        QTest::newRow("missing") << QByteArray() << "not found";
        QTest::newRow("empty") << QByteArray("") << "empty";
        QTest::newRow("line without =") << QByteArray("API_URL=x\nnonsense\n") << "line 2";
        QTest::newRow("bad alphabet") << QByteArray("ENVELOPE_ALPHABET=abc\n") << "ENVELOPE_ALPHABET";
    }

    void failures() {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        const QString path = m_dir->filePath("test.env");
        // Only non-null content is written, which is how the "missing" row gets no file.
        if (!content.isNull()) QVERIFY(test::writeFile(path, content));
        const auto r = test::run(test::binary("orvane-player"), {}, {}, env(path));
        // Every row must end with exit code 1 and name its cause in the error text.
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(message.toUtf8()), r.err.constData());
        // The data directory was made before the file was read; a second start finds it there.
        QVERIFY(QFileInfo::exists(m_dir->filePath("data/Orvane/Orvane 4K Player/localData")));
    }

    void lockedCoreStore() {
        const QString path = m_dir->filePath("test.env");
        QVERIFY(test::writeFile(path, "API_URL=http://127.0.0.1:9/\n"));
        const QString dataDir = m_dir->filePath("data/Orvane/Orvane 4K Player/localData");
        // The test holds the core store itself, so the player finds it already open and must give
        // up.
        auto held = store::LogStore::open(dataDir, AppConstants::CORE_STORE_NAME);
        QVERIFY(held.store);
        // The value written here must still read back after the failed start, which shows the
        // player left the held store untouched.
        held.store->put("language-code", "de");
        const auto r = test::run(test::binary("orvane-player"), {}, {}, env(path));
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("core store"), r.err.constData());
        QVERIFY(held.store->flush());
        QCOMPARE(*held.store->get("language-code"), QStringLiteral("de"));
    }

    // A service manager's stop or a logout: SIGTERM ends the player cleanly, its stores on disk.
    void terminatedCleanly() {
        const QString path = m_dir->filePath("test.env");
        QVERIFY(test::writeFile(path, "API_URL=http://127.0.0.1:9/\n"));
        const QString dataDir = m_dir->filePath("data/Orvane/Orvane 4K Player/localData");
        const QString core = dataDir + "/" + AppConstants::CORE_STORE_NAME + store::LogStore::kLogExtension;
        QProcess player;
        player.setProcessEnvironment(env(path));
        player.start(test::binary("orvane-player"), {});
        QVERIFY(player.waitForStarted());
        // Running: the root has chosen the language and told the store.
        QTRY_VERIFY_WITH_TIMEOUT(test::readFile(core).contains("language-code"), 20000);
        QTest::qWait(500);
        // On Unix, terminate() sends SIGTERM.
        player.terminate();
        QVERIFY(player.waitForFinished(10000));
        // A normal exit with code 0 means the player handled the signal instead of being killed by
        // it.
        QCOMPARE(player.exitStatus(), QProcess::NormalExit);
        QCOMPARE(player.exitCode(), 0);
        // The test reopens the store after the player exited; the language the player wrote must
        // have survived.
        auto opened = store::LogStore::open(dataDir, AppConstants::CORE_STORE_NAME);
        QVERIFY2(opened.store, qPrintable(opened.error));
        QVERIFY(!opened.store->get("language-code").value_or(QString()).isEmpty());
    }

    // A second start on the same data folder raises the running player's window and ends with 0;
    // the first one goes on.
    void secondStartRaisesTheFirst() {
        const QString path = envFile();
        QProcess first;
        QByteArray firstErr;
        first.setProcessEnvironment(env(path));
        first.start(test::binary("orvane-player"), {});
        QVERIFY(first.waitForStarted());
        // Waits until the first player is up before starting the second on the same data folder.
        QTRY_VERIFY_WITH_TIMEOUT(test::readFile(coreLog()).contains("language-code"), 20000);

        const auto r = test::run(test::binary("orvane-player"), {}, {}, env(path));
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.err.contains("already running"), r.err.constData());
        // Polled through errors() because the first player reports the raise a little later, on
        // its own time.
        QTRY_VERIFY_WITH_TIMEOUT(errors(first, firstErr).contains("raising the window"), 10000);
        QCOMPARE(first.state(), QProcess::Running);
        first.terminate();
        QVERIFY(first.waitForFinished(10000));
        QCOMPARE(first.exitCode(), 0);
    }

    // The first player holds the stores but does not listen yet: the second start keeps asking
    // for a while and hands over as soon as it answers.
    void secondStartWhileTheFirstIsStarting() {
        // The test holds the core store the way a starting player would, but does not listen yet.
        auto held = store::LogStore::open(dataDir(), AppConstants::CORE_STORE_NAME);
        QVERIFY(held.store);
        QProcess second;
        QByteArray secondErr;
        second.setProcessEnvironment(env(envFile()));
        second.start(test::binary("orvane-player"), {});
        QVERIFY(second.waitForStarted());
        // The second start must have noticed that the store is held before anyone listens.
        QTRY_VERIFY_WITH_TIMEOUT(errors(second, secondErr).contains("already open in another process"),
                                 20000);

        // An in-process SingleInstance on the same data folder starts listening only now; raised
        // counts the requests to raise that it receives.
        SingleInstance first;
        int raised = 0;
        first.setDataFolder(dataDir());
        first.setRaise([&raised] { ++raised; });
        QVERIFY(first.listen());
        QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 20000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        // Exactly one raise: the second start hands over once and then exits with 0.
        QCOMPARE(raised, 1);
        // The second start must not have ended up reporting the store as unopenable.
        QVERIFY(!errors(second, secondErr).contains("cannot open the core store"));
    }

    // On a session bus of the test's own, the real player offers the desktop's media controls;
    // a second player on another data folder takes the instance name.
    void mediaControlsOnTheBus() {
        QProcess bus;
        // A private session bus; with --print-address its address comes out as the first line of
        // standard output.
        bus.start("dbus-daemon", {"--session", "--print-address", "--nofork"});
        QVERIFY(bus.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(bus.canReadLine(), 10000);
        const QString address = QString::fromUtf8(bus.readLine()).trimmed();
        auto e = env(envFile());
        e.insert("DBUS_SESSION_BUS_ADDRESS", address);
        const auto gdbus = [&](const QStringList& args) {
            // Runs gdbus against the private bus and returns its trimmed standard output, for
            // example "(<'Stopped'>,)" for a property.
            return test::run("gdbus", QStringList{"call", "--address", address} + args).out.trimmed();
        };
        const QStringList root{"--dest", "org.mpris.MediaPlayer2.orvane", "--object-path",
                               "/org/mpris/MediaPlayer2"};
        QProcess first;
        first.setProcessEnvironment(e);
        first.start(test::binary("orvane-player"), {});
        QVERIFY(first.waitForStarted());
        // Polled because the name answers only once the player has registered it on the bus.
        QTRY_COMPARE_WITH_TIMEOUT(gdbus(root + QStringList{"--method", "org.freedesktop.DBus.Properties.Get",
                                                           "org.mpris.MediaPlayer2", "DesktopEntry"}),
                                  QByteArray("(<'orvane-player'>,)"), 20000);
        QCOMPARE(gdbus(root + QStringList{"--method", "org.freedesktop.DBus.Properties.Get",
                                          "org.mpris.MediaPlayer2", "Identity"}),
                 QByteArray("(<'Orvane 4K Player'>,)"));
        QCOMPARE(gdbus(root + QStringList{"--method", "org.mpris.MediaPlayer2.Raise"}), QByteArray("()"));
        QCOMPARE(gdbus(root + QStringList{"--method", "org.freedesktop.DBus.Properties.Get",
                                          "org.mpris.MediaPlayer2.Player", "PlaybackStatus"}),
                 QByteArray("(<'Stopped'>,)"));

        // A different data folder, so the second player is not treated as the same instance; it
        // must take the name with ".instance" and its process id appended.
        e.insert("XDG_DATA_HOME", m_dir->filePath("other"));
        QProcess second;
        second.setProcessEnvironment(e);
        second.start(test::binary("orvane-player"), {});
        QVERIFY(second.waitForStarted());
        const QByteArray name =
            "org.mpris.MediaPlayer2.orvane.instance" + QByteArray::number(second.processId());
        QTRY_VERIFY_WITH_TIMEOUT(
            gdbus({"--dest", "org.freedesktop.DBus", "--object-path", "/org/freedesktop/DBus", "--method",
                   "org.freedesktop.DBus.ListNames"})
                .contains("'" + name + "'"),
            20000);
        // Both players must end with code 0 on SIGTERM.
        for (QProcess* p : {&first, &second}) {
            p->terminate();
            QVERIFY(p->waitForFinished(10000));
            QCOMPARE(p->exitCode(), 0);
        }
        bus.kill();
        bus.waitForFinished();
    }

    // Without a session bus the player starts as usual and says once that there are no media
    // controls.
    void withoutSessionBus() {
        auto e = env(envFile());
        // A bus address where nothing listens, so the player cannot connect.
        e.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + m_dir->filePath("no-bus"));
        QProcess player;
        QByteArray err;
        player.setProcessEnvironment(e);
        player.start(test::binary("orvane-player"), {});
        QVERIFY(player.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(test::readFile(coreLog()).contains("language-code"), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(errors(player, err).contains("(MPRIS) unavailable"), 10000);
        player.terminate();
        QVERIFY(player.waitForFinished(10000));
        QCOMPARE(player.exitCode(), 0);
        // After exit, the message must have appeared exactly once in all the accumulated error
        // output.
        QCOMPARE(errors(player, err).count("(MPRIS) unavailable"), 1);
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

// The test process itself needs no GUI; only the player it starts needs a platform.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
