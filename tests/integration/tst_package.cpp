/*
 * Builds the Debian package with cpack and unpacks it with dpkg-deb into a temporary folder. It
 * then checks the file list, the computed Depends, the desktop and AppStream files and the icons,
 * and finally runs the unpacked player against a demo panel and a local backend. initTestCase
 * fills m_deb and m_root, which every later test function reads, so it must succeed first. Every
 * external tool runs through test::run with the system environment.
 */
#include "DemoPanel.h"
#include "TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QImageReader>
#include <QRegularExpression>

using namespace orvane;

// The .deb as ./dev package makes it: what it holds, what it depends on, and the player it installs,
// unpacked into a folder of its own and started on the demo.
class TestPackage : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // The path of the single .deb that cpack produced.
    QString m_deb;
    QString m_root;  // the unpacked package

    // Runs an external program with the system environment, with a 60 s default timeout.
    static test::RunResult tool(const QString& program, const QStringList& args, int timeoutMs = 60000) {
        return test::run(program, args, {}, QProcessEnvironment::systemEnvironment(), timeoutMs);
    }
    // Maps a path under /usr to the unpacked tree, for example "bin/orvane-cli" to m_root +
    // "/usr/bin/orvane-cli".
    QString installed(const QString& path) const { return m_root + "/usr/" + path; }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // cpack installs the build into a staging tree of its own and packs that.
        const auto made =
            tool("cpack", {"--config", ORVANE_BIN_DIR "/../CPackConfig.cmake", "-B", m_dir.filePath("out")},
                 240000);
        // On failure, the last 3000 bytes of each output stream are shown.
        QVERIFY2(made.exitCode == 0, (made.out.right(3000) + made.err.right(3000)).constData());
        const QStringList debs = QDir(m_dir.filePath("out")).entryList({"orvane-player_*.deb"}, QDir::Files);
        // The glob must match exactly one package.
        QCOMPARE(debs.size(), 1);
        m_deb = m_dir.filePath("out/" + debs.first());
        m_root = m_dir.filePath("root");
        // -x only extracts the files; it neither installs the package nor runs its maintainer
        // scripts.
        const auto unpacked = tool("dpkg-deb", {"-x", m_deb, m_root});
        QVERIFY2(unpacked.exitCode == 0, unpacked.err.constData());
    }

    void everythingUnderUsr() {
        // -c lists the contents in tar's long format, and the path is the last space-separated
        // field of each line.
        const auto listed = tool("dpkg-deb", {"-c", m_deb});
        QCOMPARE(listed.exitCode, 0);
        QStringList paths;
        for (const QByteArray& line : listed.out.split('\n'))
            if (!line.isEmpty()) paths << QString::fromUtf8(line).section(' ', -1);
        QVERIFY(!paths.isEmpty());
        for (const QString& path : paths)
            QVERIFY2(path == "./" || path == "./usr/" || path.startsWith("./usr/"), qPrintable(path));
        for (const char* expected :
             {"./usr/bin/orvane-player", "./usr/bin/orvane-cli", "./usr/bin/orvane-cli-catalog",
              "./usr/bin/orvane-cli-play", "./usr/share/orvane-player/.env",
              "./usr/share/applications/orvane-player.desktop",
              "./usr/share/metainfo/io.orvane.Player.metainfo.xml",
              "./usr/share/icons/hicolor/scalable/apps/orvane-player.svg"})
            QVERIFY2(paths.contains(expected), expected);
        // The executable bit must survive packing and unpacking for every program.
        for (const char* binary : {"orvane-player", "orvane-cli", "orvane-cli-catalog", "orvane-cli-play"})
            QVERIFY2(QFileInfo(installed("bin/") + binary).isExecutable(), binary);
    }

    // The installed orvane-cli finds its helpers beside it.
    void cliRunsFromThePackage() {
        // Only the launch of the helper is judged here: the exit code is not checked, just that
        // "cannot start" is absent from stderr.
        const auto r = tool(installed("bin/orvane-cli"), {"play"});
        QVERIFY2(!r.err.contains("cannot start"), r.err.constData());
    }

    // Linked libraries from dpkg-shlibdeps, and the QML modules and plugins Qt loads by name.
    void dependsComputed_data() {
        QTest::addColumn<QString>("package");
        QTest::newRow("libmpv") << "libmpv2";
        QTest::newRow("Qt Quick, linked") << "libqt6quick6";
        QTest::newRow("QtQuick module") << "qml6-module-qtquick";
        QTest::newRow("QtQuick.Shapes module") << "qml6-module-qtquick-shapes";
        QTest::newRow("QtQml.WorkerScript, imported by QtQuick") << "qml6-module-qtqml-workerscript";
        QTest::newRow("SVG picture plugin") << "libqt6svg6";
    }
    void dependsComputed() {
        QFETCH(QString, package);
        // The Depends field is comma-separated, and an entry can carry a version constraint after
        // a space. Taking the first space-separated word keeps just the package name.
        const auto r = tool("dpkg-deb", {"-f", m_deb, "Depends"});
        QCOMPARE(r.exitCode, 0);
        QStringList names;
        for (const QString& entry : QString::fromUtf8(r.out).split(',', Qt::SkipEmptyParts))
            names << entry.trimmed().section(' ', 0, 0);
        QVERIFY2(names.contains(package), r.out.constData());
    }

    void validates_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("desktop entry")
            << "desktop-file-validate" << QStringList{"share/applications/orvane-player.desktop"};
        QTest::newRow("AppStream") << "appstreamcli"
                                   << QStringList{"validate", "--no-net",
                                                  "share/metainfo/io.orvane.Player.metainfo.xml"};
    }
    void validates() {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        // The last argument in each row is a path under /usr, completed here to its place in the
        // unpacked tree.
        arguments.last() = installed(arguments.last());
        const auto r = tool(program, arguments);
        QVERIFY2(r.exitCode == 0, (r.out + r.err).constData());
        // Both pass with warnings; none is wanted.
        const QByteArray said = r.out + r.err;
        // A zero exit code alone is not enough, since both validators still exit 0 when they only
        // warn.
        QVERIFY2(!said.contains("warning") && !said.contains("W: "), said.constData());
    }

    void iconSizes_data() {
        QTest::addColumn<int>("size");
        // One row per icon size, named after the size.
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) QTest::addRow("%d", size) << size;
    }
    void iconSizes() {
        QFETCH(int, size);
        // The hicolor PNG for each size sits in its own NxN folder.
        QImageReader reader(installed(QString("share/icons/hicolor/%1x%1/apps/orvane-player.png").arg(size)));
        QCOMPARE(reader.format(), QByteArray("png"));
        const QImage icon = reader.read();
        QCOMPARE(icon.size(), QSize(size, size));
        // The logo itself, not an empty square.
        QVERIFY(icon.pixelColor(size / 2, size / 2).alpha() > 0);
    }

    // The unpacked player finds the .env installed with it (no ORVANE_ENV_FILE), signs in to the
    // account service, loads the demo playlist from the demo panel and opens its window.
    void startsOnTheDemo() {
        test::DemoPanel panel;
        // ORVANE_MEDIA_DIR, when set, replaces the temporary media folder.
        QVERIFY(panel.start(qEnvironmentVariable("ORVANE_MEDIA_DIR", m_dir.filePath("media"))));
        const QString envFile = installed("share/orvane-player/.env");
        QProcess backend;
        backend.start(
            test::binary("orvane-backend"),
            {"--listen", "127.0.0.1:0", "--db", m_dir.filePath("backend.db"), "--env", envFile,
             "--demo-playlist-url", panel.base() + "/get.php?username=demo&password=demo&type=m3u_plus"});
        QVERIFY(backend.waitForStarted());
        QTRY_VERIFY(backend.canReadLine());
        const QString api = QString::fromUtf8(backend.readLine()).trimmed().section(' ', -1);
        QVERIFY2(api.startsWith("http://127.0.0.1:"), qPrintable(api));

        QString env = QString::fromUtf8(test::readFile(envFile));
        QVERIFY(env.contains(QRegularExpression("^API_URL=", QRegularExpression::MultilineOption)));
        // API_URL in the installed .env is pointed at this backend, so the player signs in here.
        // The file is edited in place inside the unpacked tree.
        env.replace(QRegularExpression("^API_URL=.*$", QRegularExpression::MultilineOption),
                    "API_URL=" + api);
        QVERIFY(test::writeFile(envFile, env.toUtf8()));

        auto environment = QProcessEnvironment::systemEnvironment();
        environment.remove("ORVANE_ENV_FILE");
        // A temporary XDG_DATA_HOME keeps the player's data inside the test folder.
        environment.insert("XDG_DATA_HOME", m_dir.filePath("data"));
        // xcb gives the player an X window that xwininfo and import can see.
        environment.insert("QT_QPA_PLATFORM", "xcb");
        QProcess player;
        player.setProcessEnvironment(environment);
        player.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        player.start(installed("bin/orvane-player"), {});
        QVERIFY(player.waitForStarted());
        // Signed in at the installed .env's address (the service logs requests on stderr), logged in to
        // the demo playlist's panel, then the home screen asks for its posters.
        QByteArray backendLog;
        // The wait stops early if the player exits, and the next line then fails. stderr is
        // accumulated because each readAllStandardError consumes what it returns.
        QTRY_VERIFY_WITH_TIMEOUT(
            player.state() != QProcess::Running ||
                (backendLog += backend.readAllStandardError()).contains("POST /authenticate 200"),
            30000);
        QCOMPARE(player.state(), QProcess::Running);
        QTRY_VERIFY_WITH_TIMEOUT(panel.log().contains("GET /player_api.php?username=demo&password=demo "),
                                 30000);
        QTRY_VERIFY_WITH_TIMEOUT(panel.log().contains("GET /images/"), 30000);
        QCOMPARE(player.state(), QProcess::Running);

        // The window carries the class the desktop entry names, so docks group it with the entry.
        const auto windows = tool("xwininfo", {"-root", "-tree"});
        // The window's title is followed by its class pair, instance then class, which must match
        // StartupWMClass below.
        QVERIFY2(windows.out.contains("\"Orvane 4K Player\": (\"orvane-player\" \"Orvane 4K Player\")"),
                 windows.out.constData());
        QVERIFY(test::readFile(installed("share/applications/orvane-player.desktop"))
                    .contains("\nStartupWMClass=Orvane 4K Player\n"));

        QTest::qWait(3000);
        const QString shots = qEnvironmentVariable("ORVANE_SCREENSHOT_DIR", QDir::currentPath());
        // The screenshot is only saved for inspection; its result is not checked.
        tool("import", {"-window", "root", shots + "/package-demo.png"});

        player.terminate();
        QVERIFY(player.waitForFinished(10000));
        // terminate sends a polite request to quit, and the player must exit with code 0 in
        // response.
        QCOMPARE(player.exitCode(), 0);
        backend.kill();
        backend.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
