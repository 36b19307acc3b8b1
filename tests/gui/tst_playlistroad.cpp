// The playlist page with the keys alone, in the real window against the account service and the
// demo panel: add the panel's M3U list, connect to it and see its channels in Live TV, rename it,
// delete it; the demo playlist refuses both changes.
#include "HomeWindow.h"
#include "TestConfig.h"
#include "UpdateSigning.h"

#include "blocs/content/ContentBloc.h"
#include "blocs/playlist/PlayListBloc.h"
#include "blocs/session/SessionFlow.h"
#include "repositories/update/AppUpdater.h"
#include "shared/config/AppConfig.h"
#include "views/playlist/PlaylistViewModel.h"

#include <QProcess>
#include <QSignalSpy>

using namespace orvane;

class TestPlaylistRoad : public QObject {
    Q_OBJECT

    void key(int qtKey) { m_app.key(qtKey); }
    PlayListBloc* bloc() const { return m_app.m_root->playListBloc(); }
    QStringList names() const {
        QStringList out;
        for (const auto& p : bloc()->state().playlistsOrEmpty()) out << p->name;
        return out;
    }
    PlaylistViewModel* page() const { return m_app.model<PlaylistViewModel>("playlistScreen"); }

    // From the home screen's root: the Playlist entry with the keys, then into its tiles.
    bool openPlaylists() {
        key(Qt::Key_Down);
        for (int i = 0; i < 5; ++i) key(Qt::Key_Down);
        if (m_app.home()->focusedEntry() != 6) {
            qWarning() << "menu entry" << m_app.home()->focusedEntry() << m_app.focusName();
            return false;
        }
        key(Qt::Key_Return);
        if (!QTest::qWaitFor([&] { return page() != nullptr; }, 5000)) {
            qWarning() << "no page" << m_app.home()->page();
            return false;
        }
        key(Qt::Key_Right);  // from the menu into the page
        const bool in = QTest::qWaitFor([&] { return m_app.focusIn("playlistScreen"); }, 2000);
        if (!in) qWarning() << "keys at" << m_app.focusName();
        return in;
    }
    // Right from nothing lands on the first tile; then on to the wanted one.
    void focusTile(int index) {
        for (int i = 0; i <= index; ++i) key(Qt::Key_Right);
        QTRY_COMPARE(page()->focusedIndex(), index);
    }
    // Each check takes the toasts seen so far, so the next one starts afresh.
    bool sawToasts(const QStringList& expected) {
        if (!QTest::qWaitFor([&] { return m_toastSeen.size() >= expected.size(); }, 5000)) return false;
        const bool same = m_toastSeen == expected;
        if (!same) qWarning() << "toasts" << m_toastSeen;
        m_toastSeen.clear();
        return same;
    }
    void typeInto(const QString& text) {
        QTest::keyClick(m_app.m_window, Qt::Key_A, Qt::ControlModifier);
        typeText(text);
    }
    // Characters as a keyboard sends them: the key and its text.
    void typeText(const QString& text) {
        for (const QChar c : text) {
            const int code = c.toUpper().unicode();
            QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(m_app.m_window, &press);
            QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(m_app.m_window, &release);
        }
        QTest::qWait(50);
    }

private slots:
    void initTestCase() {
        m_app.start();
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(m_backendDir.isValid());
        // The demo playlist points nowhere, so only the added list brings channels.
        m_backend.start(test::binary("orvane-backend"),
                        {"--listen", "127.0.0.1:0", "--db", m_backendDir.filePath("backend.db"),
                         "--demo-playlist-url", "http://127.0.0.1:9/demo.m3u"});
        QVERIFY(m_backend.waitForStarted());
        QTRY_VERIFY(m_backend.canReadLine());
        test::configure([&](AppConfig& c) {
            c.API_BASE_URL = QString::fromUtf8(m_backend.readLine()).trimmed().section(' ', -1);
        });
        QVERIFY(AppConfig::get().API_BASE_URL.startsWith("http://127.0.0.1:"));
        test::configure([&](AppConfig& c) { c.WEBSITE_URL = AppConfig::get().API_BASE_URL; });
        AppConstants::DEVICE_ID = "orvane_AA:BB:CC:DD:EE:42";
        // Start-up as the player runs it, so that the splash screen the page returns to works.
        SessionFlow* flow = m_app.m_root->sessionFlow();
        QVERIFY(flow);
        m_app.m_root->setSessionStarter([flow](QObject* context) { flow->load(context); });
        connect(m_app.m_root->shell()->toasts(), &ToastQueue::currentChanged, this, [this] {
            if (m_app.m_root->shell()->toasts()->showing())
                m_toastSeen << m_app.m_root->shell()->toasts()->text();
        });
        m_app.m_root->showScreen("splash");
        QTRY_COMPARE_WITH_TIMEOUT(m_app.m_root->screen(), QString("home"), 15000);
        QCOMPARE(names(), QStringList{"Demo"});
        QCOMPARE(bloc()->selectedPlaylistId(), QString("0"));
    }
    void init() {
        m_app.backHome();
        m_toastSeen.clear();
    }
    // "Update Now" against the demo panel's download: the signed installer runs and the process
    // ends with 0; the tampered copy is refused.
    void updateFromTheDemoPanel_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QList<int>>("exits");
        QTest::newRow("signed") << "/update/orvane-installer.run"
                                << "Please restart the application to update" << QList<int>{0};
        QTest::newRow("tampered") << "/update/tampered.run"
                                  << "Faild to update the version" << QList<int>{};
    }
    void updateFromTheDemoPanel() {
        QFETCH(QString, path);
        QFETCH(QString, toast);
        QFETCH(QList<int>, exits);
        test::configure([&](AppConfig& c) { c.STORE_BUILD = false; });
        test::configure([&](AppConfig& c) { c.INSTALLER_URL = m_app.m_panel.base() + path; });
        test::configure([](AppConfig& c) {
            c.UPDATE_PUBLIC_KEY =
                test::UpdateSigning("orvane demo update signing seed!").publicKey().toBase64();
        });
        m_app.home()->updateApp();
        // A good install stays "updating" until the process ends, after its toast's time.
        QTRY_VERIFY_WITH_TIMEOUT(!m_app.home()->updating() || !m_app.m_exits.isEmpty(), 15000);
        QVERIFY(sawToasts(QStringList{toast}));
        QCOMPARE(m_app.m_exits, exits);
    }

    void cleanupTestCase() {
        m_backend.kill();
        m_backend.waitForFinished(5000);
    }

    void addConnectRenameDelete() {
        QVERIFY(openPlaylists());
        m_app.shot("playlist-page");
        focusTile(1);  // the add tile
        key(Qt::Key_Return);
        QTRY_VERIFY(m_app.item("editPlaylist"));
        QTRY_VERIFY(m_app.focusIn("playlistNameField"));
        typeInto("Panel list");
        key(Qt::Key_Tab);
        QTRY_VERIFY(m_app.focusIn("playlistUrlField"));
        // Words instead of an address: refused in the editor, the box turns red.
        typeText("my favourite channels");
        key(Qt::Key_Tab);
        key(Qt::Key_Return);
        QVERIFY(sawToasts({m_app.m_root->language()->texts().invalid_m3u_address()}));
        m_app.shot("playlist-editor-invalid");
        QVERIFY(m_app.item("editPlaylist"));
        QCOMPARE(m_app.m_root->playListBloc()->playlistCount(), 1);
        for (int i = 0; i < 3; ++i) key(Qt::Key_Tab);  // OK, CANCEL, the name, the address
        QTRY_VERIFY(m_app.focusIn("playlistUrlField"));
        const QString m3u = m_app.m_panel.base() + "/get.php?username=demo&password=demo&type=m3u_plus";
        typeInto(m3u);
        m_app.shot("playlist-editor");
        key(Qt::Key_Tab);
        QTRY_VERIFY(m_app.focusIn("playlistOk"));
        key(Qt::Key_Return);
        // The demo was current: start-up runs again with the new list.
        QVERIFY(sawToasts(QStringList{"Success to add playlist"}));
        QTRY_COMPARE_WITH_TIMEOUT(m_app.m_root->screen(), QString("splash"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(m_app.m_root->screen(), QString("home"), 15000);
        QCOMPARE(names(), (QStringList{"Demo", "Panel list"}));

        // Connect: the added list becomes current and its catalogue loads behind the page.
        m_app.backHome();
        QVERIFY(openPlaylists());
        focusTile(1);
        key(Qt::Key_Return);
        QTRY_VERIFY(m_app.item("playlistActions"));
        m_app.shot("playlist-actions");
        QSignalSpy busy(page(), &PlaylistViewModel::busyChanged);
        key(Qt::Key_Return);  // Connect is highlighted first
        QTRY_VERIFY(!m_app.item("playlistActions"));
        QTRY_VERIFY(busy.count() >= 1);  // the spinner came up (and may be gone already)
        QTRY_COMPARE_WITH_TIMEOUT(bloc()->selectedPlaylistId(), bloc()->state().playlistsOrEmpty().at(1)->id,
                                  5000);
        QTRY_VERIFY_WITH_TIMEOUT(!page()->busy(), 11000);
        QCOMPARE(m_app.m_root->contentBloc()->state().status, ContentProcessStatus::LOADED);
        QVERIFY(page()->tiles().at(1).toMap().value("selected").toBool());
        m_app.shot("playlist-connected");

        // Live TV shows the panel's channels: Left twice reaches the menu, Up four times Live TV.
        key(Qt::Key_Left);
        key(Qt::Key_Left);
        QTRY_COMPARE(m_app.home()->focusedEntry(), 6);
        for (int i = 0; i < 4; ++i) key(Qt::Key_Up);
        QCOMPARE(m_app.home()->focusedEntry(), 2);
        key(Qt::Key_Return);
        QTRY_VERIFY(m_app.item("channelsScreen"));
        QVERIFY(!m_app.m_root->contentBloc()->state().channels.isEmpty());

        // Rename.
        m_app.backHome();
        QVERIFY(openPlaylists());
        focusTile(1);
        key(Qt::Key_Return);
        QTRY_VERIFY(m_app.item("playlistActions"));
        key(Qt::Key_Down);
        key(Qt::Key_Return);  // Edit
        QTRY_VERIFY(m_app.focusIn("playlistNameField"));
        typeInto("Renamed list");
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        QTRY_VERIFY(m_app.focusIn("playlistOk"));
        key(Qt::Key_Return);
        QVERIFY(sawToasts(QStringList{"Success to edit playlist"}));
        QTRY_VERIFY(!m_app.item("editPlaylist"));
        QCOMPARE(names(), (QStringList{"Demo", "Renamed list"}));
        QCOMPARE(m_app.m_root->screen(), QString("home"));

        // Delete: Yes is highlighted first.
        QTRY_VERIFY(m_app.focusIn("playlistScreen"));
        key(Qt::Key_Return);
        QTRY_VERIFY(m_app.item("playlistActions"));
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        QTRY_COMPARE(m_app.dialogs()->topKind(), QString("yesno"));
        key(Qt::Key_Return);
        QVERIFY(sawToasts(QStringList{"Success to delete playlist"}));
        QTRY_COMPARE(names(), QStringList{"Demo"});
        QTRY_COMPARE(bloc()->selectedPlaylistId(), QString("0"));
    }

    void demoRefusesEditAndDelete() {
        QVERIFY(openPlaylists());
        focusTile(0);
        key(Qt::Key_Return);
        QTRY_VERIFY(m_app.item("playlistActions"));
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        QVERIFY(sawToasts(QStringList{m_app.m_root->language()->texts().cant_edit_demo()}));
        QVERIFY(!m_app.item("editPlaylist"));

        QTRY_VERIFY(m_app.focusIn("playlistScreen"));
        key(Qt::Key_Return);
        QTRY_VERIFY(m_app.item("playlistActions"));
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        QTRY_COMPARE(m_app.dialogs()->topKind(), QString("yesno"));
        key(Qt::Key_Return);
        QVERIFY(sawToasts(QStringList{m_app.m_root->language()->texts().cant_delete_demo()}));
        QCOMPARE(names(), QStringList{"Demo"});
        QCOMPARE(m_app.dialogs()->count(), 0);
    }

private:
    test::HomeWindow m_app;
    QTemporaryDir m_backendDir;
    QProcess m_backend;
    QStringList m_toastSeen;
};

QTEST_MAIN(TestPlaylistRoad)
#include "tst_playlistroad.moc"
