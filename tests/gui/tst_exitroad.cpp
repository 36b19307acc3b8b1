// Every way the player ends, in the real window against the demo panel, with keys: a film watched
// half-way, then Update Now (the signed demo installer), the exit question, a close of the window
// or SIGTERM. The update's toast is on screen for its second before the end, and each time the
// store file on disk holds the film's progress when the end comes.
#include "HomeWindow.h"
#include "TestConfig.h"

#include "app/PlayerApp.h"
#include "models/AdultContent.h"
#include "platform/mpris/MprisService.h"
#include "repositories/storage/StorageKeys.h"
#include "shared/config/AppConfig.h"
#include "store/LogStore.h"
#include "views/details/DetailPages.h"
#include "views/player/PlayerScreenModel.h"
#include "views/settings/SettingsViewModel.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <csignal>

using namespace orvane;

class TestExitRoad : public QObject {
    Q_OBJECT

    void key(int qtKey) { m_app.key(qtKey); }
    QQuickItem* item(const char* name) { return m_app.item(name); }

    // The film's resume entry as the data store's file on disk holds it: the file is copied and
    // read by a store of its own (the player's store keeps its lock).
    QString progressOnDisk(const QString& id) {
        QTemporaryDir copy;
        const QString name = service<StorageRepository>()->setBoxName("1").toLower();
        const QString file = name + store::LogStore::kLogExtension;
        if (!QFile::copy(AppConstants::LOCAL_DATA_PATH + "/" + file, copy.filePath(file))) return "no file";
        auto opened = store::LogStore::open(copy.path(), name);
        if (!opened.store) return opened.error;
        const QString list = opened.store->get(StorageKeys::continueWatchMovies).value_or(QString());
        for (const QString& entry : list.split(','))
            if (entry.section('-', 0, 0) == id) return entry;
        return "none in " + list;
    }

    // Watches a film to the given second and leaves it: its progress is recorded.
    QString watchTo(int second) {
        const ContentState& s = m_app.m_root->contentBloc()->state();
        ContentPtr movie;
        for (const ContentPtr& c : s.movies)
            if (!AdultContent::isAdult(c->title()) && !m_watched.contains(c->id())) {
                movie = c;
                break;
            }
        if (!movie) return {};
        m_watched << movie->id();
        m_app.m_root->pushPage(DetailPages::kMovie, {{"contentId", movie->id()}});
        if (!QTest::qWaitFor([&] { return item("contentDetailScreen"); }, 10000)) return {};
        QTest::qWait(500);
        key(Qt::Key_Return);  // Watch Now
        PlayerScreenModel* player = nullptr;
        if (!QTest::qWaitFor([&] { return (player = m_app.m_window->findChild<PlayerScreenModel*>()); },
                             10000))
            return {};
        if (!QTest::qWaitFor([&] { return player->engine() && player->engine()->position() > 1; }, 20000))
            return {};
        // A resume question from an earlier round is answered no.
        if (m_app.dialogs()->count() > 0) m_app.dialogs()->dismiss(m_app.dialogs()->top()->id);
        player->engine()->seek(second);
        if (!QTest::qWaitFor([&] { return player->engine()->position() >= second; }, 10000)) return {};
        key(Qt::Key_Escape);
        if (!QTest::qWaitFor([&] { return m_app.dialogs()->count() == 1; }, 5000)) return {};
        key(Qt::Key_Return);  // Stop Playback? Yes
        if (!QTest::qWaitFor([&] { return !item("playerScreen"); }, 10000)) return {};
        key(Qt::Key_Escape);
        if (!QTest::qWaitFor([&] { return !item("contentDetailScreen"); }, 10000)) return {};
        if (!QTest::qWaitFor([&] { return movie->progress > 0; }, 5000)) return {};
        return movie->id() + "-" + QString::number(movie->progress, 'f', 2);
    }

    // From the menu to the settings page, then Down to Update Now.
    bool toUpdateNow() {
        HomeModel* home = m_app.home();
        if (home->focusedEntry() < 0) key(Qt::Key_Down);
        while (home->focusedEntry() >= 0 && home->focusedEntry() < 9) key(Qt::Key_Down);
        key(Qt::Key_Return);
        if (!QTest::qWaitFor([&] { return m_app.focusIn("settingsTile0"); }, 5000)) return false;
        auto* vm = m_app.model<SettingsViewModel>("settingsScreen");
        for (int i = 0; i < 20 && vm->focused() != SettingsViewModel::UpdateNow; ++i) {
            key(Qt::Key_Down);
            QTest::qWait(100);
        }
        // Enter goes where the keys are: wait until they are on the tile.
        return QTest::qWaitFor(
            [&] {
                return vm->focused() == SettingsViewModel::UpdateNow && vm->inputFocus() == vm->focused();
            },
            5000);
    }

private slots:
    void initTestCase() {
        m_app.start();
        QVERIFY(!QTest::currentTestFailed());
        // The demo panel's signed installer, trusted through its key as the demo does.
        QNetworkAccessManager network;
        std::unique_ptr<QNetworkReply> reply(
            network.get(QNetworkRequest(QUrl(m_app.m_panel.base() + "/update/public-key"))));
        QTRY_VERIFY(reply->isFinished());
        test::configure(
            [&](AppConfig& c) { c.UPDATE_PUBLIC_KEY = QString::fromLatin1(reply->readAll()).trimmed(); });
        QVERIFY(!AppConfig::get().UPDATE_PUBLIC_KEY.isEmpty());
        test::configure(
            [&](AppConfig& c) { c.INSTALLER_URL = m_app.m_panel.base() + "/update/orvane-installer.run"; });
        test::configure([&](AppConfig& c) { c.STORE_BUILD = false; });
        PlayerApp::endOnSignals(this);
    }
    void init() { m_app.backHome(); }

    void endings_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("update") << "update";
        QTest::newRow("exit question") << "exit";
        QTest::newRow("window close") << "close";
        QTest::newRow("SIGTERM") << "sigterm";
        QTest::newRow("quit from the desktop's media controls") << "desktop quit";
    }
    void endings() {
        QFETCH(QString, way);
        const QString entry = watchTo(45);
        QVERIFY2(!entry.isEmpty(), qPrintable(m_app.focusName()));
        const QString id = entry.section('-', 0, 0);
        QCOMPARE(m_app.m_root->pageCount(), 0);

        // The moment of the end: what the disk holds then.
        QString atEnd;
        connect(
            this, &TestExitRoad::ended, this, [&] { atEnd = progressOnDisk(id); }, Qt::DirectConnection);
        m_app.m_root->setExitHandler([this](int code) {
            m_app.m_exits << code;
            emit ended();
        });

        if (way == "update") {
            QVERIFY(toUpdateNow());
            key(Qt::Key_Return);
            QTRY_VERIFY(m_app.home()->updating());
            // The outcome shows, and stays for its second before the window goes.
            QTRY_VERIFY_WITH_TIMEOUT(m_app.item("toast"), 60000);
            QElapsedTimer shown;
            shown.start();
            QCOMPARE(m_app.item("toastText")->property("text").toString(),
                     QString("Please restart the application to update"));
            QVERIFY2(m_app.m_exits.isEmpty(), "the process ended with the toast just shown");
            m_app.shot("exit-update-toast");
            QTRY_COMPARE_WITH_TIMEOUT(m_app.m_exits, QList<int>{0}, 10000);
            QVERIFY(shown.elapsed() >= 900);
        } else if (way == "exit") {
            key(Qt::Key_Escape);
            QTRY_COMPARE(m_app.dialogs()->topKind(), QString("yesno"));
            key(Qt::Key_Return);
        } else if (way == "close") {
            m_app.m_window->close();
            QTRY_COMPARE(m_app.dialogs()->topKind(), QString("yesno"));
            QVERIFY(m_app.m_window->isVisible());
            key(Qt::Key_Return);
        } else if (way == "desktop quit") {
            // A session bus of the test's own; the call comes from another connection to it.
            QProcess bus;
            bus.start("dbus-daemon", {"--session", "--print-address", "--nofork"});
            QVERIFY(bus.waitForStarted());
            QTRY_VERIFY_WITH_TIMEOUT(bus.canReadLine(), 10000);
            const QString address = QString::fromUtf8(bus.readLine()).trimmed();
            auto mpris = PlayerApp::startMediaControls(m_app.m_root.get(), m_app.m_window,
                                                       QDBusConnection::connectToBus(address, "player"));
            QVERIFY(!mpris->serviceName().isEmpty());
            auto quit = QDBusMessage::createMethodCall(mpris->serviceName(), MprisService::kObjectPath,
                                                       MprisService::kRootInterface, "Quit");
            const QDBusMessage reply =
                QDBusConnection::connectToBus(address, "caller").call(quit, QDBus::BlockWithGui);
            QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
            QTRY_COMPARE(m_app.dialogs()->topKind(), QString("yesno"));
            QVERIFY(m_app.m_exits.isEmpty());
            key(Qt::Key_Return);
            QTRY_COMPARE(m_app.m_exits, QList<int>{0});
            mpris.reset();
            QDBusConnection::disconnectFromBus("player");
            QDBusConnection::disconnectFromBus("caller");
            bus.kill();
            bus.waitForFinished();
        } else {
            ::raise(SIGTERM);
        }
        QTRY_COMPARE(m_app.m_exits, QList<int>{0});
        QCOMPARE(atEnd, entry);
        m_app.m_root->setExitHandler([this](int code) { m_app.m_exits << code; });
    }

signals:
    void ended();

private:
    test::HomeWindow m_app;
    QStringList m_watched;
};

QTEST_MAIN(TestExitRoad)
#include "tst_exitroad.moc"
