// The update: the store build's page, and the download, signature check and run of the installer
// over real loopback HTTP, real files and a real script as the installer.
#include "FakeHttpServer.h"
#include "UpdateSigning.h"

#include "repositories/update/AppUpdater.h"
#include "shared/config/ServiceRegistry.h"
#include "views/home/HomeModel.h"
#include "views/shell/Shell.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace orvane;
using test::FakeHttpServer;

namespace {
// Builds the installer used by every test, a shell script. Running it appends a line to marker, so
// the marker file exists only if the installer was started, and its exit code lets a test choose
// whether the install succeeds.
QByteArray script(const QString& marker, int exitCode) {
    return "#!/bin/sh\necho ran >> '" + marker.toUtf8() + "'\nexit " + QByteArray::number(exitCode) + "\n";
}
}  // namespace

// Drives AppUpdater over loopback HTTP from FakeHttpServer, with installers signed by a test key
// pair whose public half goes into each Settings.
class TestUpdater : public QObject {
    Q_OBJECT

private slots:
    // The signature column picks how the .sig request is answered: good is the real signature,
    // missing gets a 404, short drops the last byte, and other is a well-formed signature over
    // different bytes. started is true only in rows whose installer is downloaded whole and
    // verified.
    void decisions_data() {
        QTest::addColumn<int>("installerStatus");
        QTest::addColumn<bool>("cutHalfway");
        QTest::addColumn<QString>("signature");  // good, missing, short, other
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<bool>("started");
        const int installed = int(AppUpdater::Outcome::Installed);
        const int failed = int(AppUpdater::Outcome::Failed);
        QTest::newRow("signed, exits 0") << 200 << false << "good" << 0 << installed << true;
        QTest::newRow("status 404") << 404 << false << "good" << 0 << failed << false;
        QTest::newRow("status 500") << 500 << false << "good" << 0 << failed << false;
        QTest::newRow("stops halfway") << 200 << true << "good" << 0 << failed << false;
        QTest::newRow("no signature") << 200 << false << "missing" << 0 << failed << false;
        QTest::newRow("signature of the wrong length") << 200 << false << "short" << 0 << failed << false;
        QTest::newRow("signature of other bytes") << 200 << false << "other" << 0 << failed << false;
        QTest::newRow("installer fails") << 200 << false << "good" << 3 << failed << true;
    }
    void decisions() {
        QFETCH(int, installerStatus);
        QFETCH(bool, cutHalfway);
        QFETCH(QString, signature);
        QFETCH(int, exitCode);
        QFETCH(int, outcome);
        QFETCH(bool, started);

        QTemporaryDir dir;
        const QString marker = dir.filePath("marker");
        const QByteArray installer = script(marker, exitCode);
        QByteArray sig = m_signing.sign(installer);
        if (signature == "short") sig.chop(1);
        // Appending "#" before signing gives a signature of the right length that belongs to
        // different bytes, so only verification can reject it.
        if (signature == "other") sig = m_signing.sign(installer + "#");
        FakeHttpServer server([&](const FakeHttpServer::Request& r) {
            if (r.path == "/setup.run") {
                FakeHttpServer::Answer a{installerStatus, installer, "application/octet-stream"};
                // Declaring twice the body's size makes the server send fewer bytes than promised,
                // so the download ends short.
                if (cutHalfway) a.contentLength = installer.size() * 2;
                return a;
            }
            if (r.path == "/setup.run.sig" && signature != "missing")
                return FakeHttpServer::Answer{200, sig, "application/octet-stream"};
            // Every other path, including the .sig in the "missing" row, gets a 404.
            return FakeHttpServer::Answer{404, "missing", "text/plain"};
        });

        AppUpdater updater(settings(server.baseUrl() + "setup.run", dir.path()));
        QList<bool> progress;
        updater.setProgress([&](bool on) { progress << on; });
        bool opened = false;
        // The lambda returns true and records the call. The store page must never be opened
        // outside a store build.
        updater.setOpenUrl([&](const QUrl&) { return opened = true; });
        const AppUpdater::Outcome result = QCoro::waitFor(updater.update());

        QCOMPARE(int(result), outcome);
        QCOMPARE(QFile::exists(marker), started);
        QCOMPARE(progress, (QList<bool>{true, false}));  // closed before anything runs
        QVERIFY(!opened);
        // A failed update leaves nothing behind; a verified one is saved under its name, in a
        // folder of its own that only this user can enter.
        const bool installed = outcome == int(AppUpdater::Outcome::Installed);
        // installerPath is checked for both outcomes, so a failed download or rejected signature
        // must not leave the file behind.
        QCOMPARE(QFile::exists(updater.installerPath()), installed);
        QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        left.removeAll("marker");
        // After a good install the one entry besides the marker is the installer's own folder.
        QCOMPARE(left.size(), installed ? 1 : 0);
        if (installed) {
            const QFileInfo info(updater.installerPath());
            QCOMPARE(info.fileName(), QString("Orvane 4K Player v2.5.0.run"));
            QVERIFY(info.absolutePath() != QDir(dir.path()).absolutePath());
            // 0x0077 covers the group and other permission bits of QFileDevice::Permissions, so
            // none may be set on that folder.
            QCOMPARE(QFileInfo(info.absolutePath()).permissions() & 0x0077, QFileDevice::Permissions());
        }
    }

    // Nothing is downloaded past its limit or its idle time, no version leaves the folder, and
    // only web addresses are fetched.
    void refusals_data() {
        // The rows with asked false are rejected before any request: versions that would add path
        // parts, or are empty, and a file address.
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("address");  // "server" or another address
        QTest::addColumn<QString>("answer");   // endless, stall, long signature
        QTest::addColumn<bool>("asked");       // whether the server was asked at all
        QTest::newRow("endless answer") << "2.5.0"
                                        << "server"
                                        << "endless" << true;
        QTest::newRow("declared too large") << "2.5.0"
                                            << "server"
                                            << "declared" << true;
        QTest::newRow("stalls after a byte") << "2.5.0"
                                             << "server"
                                             << "stall" << true;
        QTest::newRow("signature past 64 bytes") << "2.5.0"
                                                 << "server"
                                                 << "long signature" << true;
        QTest::newRow("version with a path") << "9/../../escape"
                                             << "server"
                                             << "good" << false;
        QTest::newRow("version of dots") << ".."
                                         << "server"
                                         << "good" << false;
        QTest::newRow("empty version") << ""
                                       << "server"
                                       << "good" << false;
        QTest::newRow("file address") << "2.5.0"
                                      << "file"
                                      << "good" << false;
    }
    void refusals() {
        QFETCH(QString, version);
        QFETCH(QString, address);
        QFETCH(QString, answer);
        QFETCH(bool, asked);
        QTemporaryDir outer;
        // The installer folder sits three levels deep, so a version that climbs with ".." still
        // points inside outer, where the last check would find anything written.
        QDir(outer.path()).mkpath("a/b/c");
        const QString dir = outer.filePath("a/b/c");
        const QString marker = outer.filePath("marker");
        const QByteArray installer = script(marker, 0);
        // A real installer file reachable through a file URL. The "file" row must refuse it
        // without running it, and the file must stay in place.
        QFile local(outer.filePath("local.run"));
        QVERIFY(local.open(QIODevice::WriteOnly));
        local.write(installer);
        local.close();
        FakeHttpServer server([&](const FakeHttpServer::Request& r) {
            FakeHttpServer::Answer a{200, installer, "application/octet-stream"};
            // The .sig answer is always the real signature. The "long signature" row appends one
            // byte, taking it past the accepted length.
            if (r.path.endsWith(".sig"))
                a.body = m_signing.sign(installer) + (answer == "long signature" ? "x" : "");
            else if (answer == "endless")
                a.trickleMs = 1, a.body = QByteArray(2 << 20, '#'),
                a.contentLength = FakeHttpServer::kNoLength;
            else if (answer == "declared")
                a.contentLength = 3 << 20;
            else if (answer == "stall")
                a.trickleMs = 1 << 30, a.body = "#", a.contentLength = 1 << 20;
            return a;
        });
        AppUpdater::Settings s = settings(address == "file" ? QUrl::fromLocalFile(local.fileName()).toString()
                                                            : server.baseUrl() + "setup.run",
                                          dir);
        s.installerVersion = version;
        // 1 << 20 is 1 MiB.
        s.maxInstallerBytes = 1 << 20;
        s.idleTimeoutMs = 500;
        AppUpdater updater(s);
        QCOMPARE(QCoro::waitFor(updater.update()), AppUpdater::Outcome::Failed);
        QVERIFY(!QFile::exists(marker));
        // The version and file-address rows must fail without contacting the server at all.
        QCOMPARE(!server.requests().isEmpty(), asked);
        // Nothing left in the folder or written beside it.
        QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        // Only the test's own local.run may sit in outer, so no download, marker or escaped file
        // was written next to the installer folder.
        QCOMPARE(QDir(outer.path()).entryList(QDir::Files), QStringList{"local.run"});
    }

    // A store build opens the store page and does nothing else: no request, no progress dialog, no
    // installer.
    void storeBuildOnlyOpensTheStorePage() {
        QTemporaryDir dir;
        FakeHttpServer server([](const FakeHttpServer::Request&) {
            return FakeHttpServer::Answer{200, "x"};
        });
        AppUpdater::Settings s = settings(server.baseUrl() + "setup.run", dir.path());
        s.storeBuild = true;
        AppUpdater updater(s);
        QList<QUrl> opened;
        updater.setOpenUrl([&](const QUrl& url) {
            opened << url;
            return true;
        });
        bool progress = false;
        updater.setProgress([&](bool) { progress = true; });
        QCOMPARE(QCoro::waitFor(updater.update()), AppUpdater::Outcome::OpenedStore);
        QCOMPARE(opened, QList<QUrl>{QUrl("https://store.example/orvane")});
        QVERIFY(server.requests().isEmpty());
        QVERIFY(!progress);
    }

    // The home screen's action: the toast, and the process ends with 0 only after a good install.
    void homeReportsTheOutcome_data() {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QList<int>>("exits");
        // Exit 0 is requested only after a good install. After a failure, exit is never called.
        QTest::newRow("installed") << 0 << "Please restart the application to update" << QList<int>{0};
        QTest::newRow("failed") << 1 << "Faild to update the version" << QList<int>{};
    }
    void homeReportsTheOutcome() {
        QFETCH(int, exitCode);
        QFETCH(QString, toast);
        QFETCH(QList<int>, exits);
        // Registered in the ServiceRegistry so the code that shows toasts and dialogs reaches this
        // Shell, whose queues are watched below.
        auto shell = std::make_shared<Shell>();
        ServiceRegistry::instance().registerInstance(shell);
        QTemporaryDir dir;
        const QByteArray installer = script(dir.filePath("marker"), exitCode);
        const QByteArray sig = m_signing.sign(installer);
        FakeHttpServer server([&](const FakeHttpServer::Request& r) {
            return r.path.endsWith(".sig") ? FakeHttpServer::Answer{200, sig}
                                           : FakeHttpServer::Answer{200, installer};
        });
        HomeModel home;
        AppUpdater updater(settings(server.baseUrl() + "setup.run", dir.path()));
        home.setUpdater(&updater);
        QList<int> seen;
        // Replaces ending the process with recording the exit code.
        home.setExit([&](int code) { seen << code; });
        QStringList toasts;
        QList<int> seenAtToast;
        // Only a toast that starts showing is recorded. seenAtToast keeps the exit codes already
        // requested at that moment.
        connect(shell->toasts(), &ToastQueue::currentChanged, this, [&] {
            if (!shell->toasts()->showing()) return;
            toasts << shell->toasts()->text();
            seenAtToast = seen;
        });
        QSignalSpy dialogs(shell->dialogs(), &DialogStack::countChanged);

        home.updateApp();
        // The check below that /setup.run was fetched once confirms that the second press started
        // no second download.
        home.updateApp();  // a second press while one runs starts nothing more
        // The update is still running right after the calls, so updating is true and a progress
        // dialog is on top.
        QVERIFY(home.updating());
        QCOMPARE(shell->dialogs()->topKind(), QString("progress"));
        QTRY_COMPARE(toasts, QStringList{toast});
        // The process ends only once the toast has had its time on screen.
        QVERIFY(seenAtToast.isEmpty());
        QTRY_VERIFY(!shell->toasts()->showing());
        QTRY_COMPARE(seen, exits);
        // After a good install updating stays true until the process ends. After a failure it
        // returns to false.
        QCOMPARE(home.updating(), !exits.isEmpty());
        // The progress dialog is closed in both outcomes.
        QCOMPARE(shell->dialogs()->count(), 0);
        QCOMPARE(server.count("/setup.run"), 1);
    }

private:
    // The baseline Settings for every test: a version of 2.5.0, which gives the installer's file
    // name, and the signing key's public half. Tests override single fields after this call.
    AppUpdater::Settings settings(const QString& url, const QString& dir) const {
        AppUpdater::Settings s;
        s.storePage = QUrl("https://store.example/orvane");
        s.installerUrl = QUrl(url);
        s.installerVersion = "2.5.0";
        s.publicKey = m_signing.publicKey();
        s.directory = dir;
        return s;
    }

    // Holds the key pair: publicKey goes into Settings, and sign produces the .sig bodies the
    // server returns.
    test::UpdateSigning m_signing;
};

// This provides the event loop that FakeHttpServer, QTRY_* and QCoro::waitFor depend on, without a
// GUI.
QTEST_GUILESS_MAIN(TestUpdater)
#include "tst_updater.moc"
