// The playlist page's rules: the tile keys, the action dialog, the editor's checks, the demo and
// protected refusals, and add, edit and delete against a loopback account service.
#include "CoreStoreFixture.h"
#include "FakeHttpServer.h"
#include "TestConfig.h"

#include "blocs/playlist/PlayListBloc.h"
#include "blocs/session/SessionFlow.h"
#include "repositories/data_encode/DataEncodeRepository.h"
#include "repositories/playlist/PlaylistRepository.h"
#include "repositories/util/UtilRepository.h"
#include "views/playlist/EditPlaylistModel.h"
#include "views/playlist/PlaylistViewModel.h"
#include "views/shell/Shell.h"
#include "views/widgets/AppKey.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace orvane;
using test::FakeHttpServer;

namespace {
// Builds a playlist the way the account service's JSON gives it: the address is made from the id,
// and the protected flag is sent as the text "1" or "0".
PlayListPtr playlist(const QString& id, const QString& name, bool isProtected = false) {
    return PlayListModel::fromJson(QJsonObject{{"id", id},
                                               {"url", "http://panel.example/" + id + ".m3u"},
                                               {"name", name},
                                               {"is_protected", isProtected ? "1" : "0"}});
}

// Collects names in the bloc's order. It gives an empty list when the bloc holds none, so
// comparisons also work after the last playlist is deleted.
QStringList names(const PlayListBloc& bloc) {
    QStringList out;
    for (const auto& p : bloc.state().playlistsOrEmpty()) out << p->name;
    return out;
}

// The account service: answers changes as a real one does, or fails when told to.
FakeHttpServer::Answer serviceAnswer(const FakeHttpServer::Request& r, int status) {
    if (status != 200) return {status, "down", "text/plain"};
    // The request body is a JSON object whose "data" string holds the encoded request, and it is
    // decoded with the same repository the app uses.
    const QString envelope = QJsonDocument::fromJson(r.body).object().value("data").toString();
    const QJsonObject req = DataEncodeRepository().customDecode(envelope).value.toObject();
    // A delete only needs the status flag back; it is still decoded first like any other request.
    if (r.path == "/playlists/delete") return {200, R"({"status":true})"};
    QString id = req.value("playlist_id").toString();
    // An add carries no playlist id, so the answer assigns one. An edit echoes its own id, so the
    // bloc replaces that entry rather than adding one.
    if (id.isEmpty()) id = "77";
    // Echoes the submitted address and name, so the stored entry shows exactly what the editor
    // sent.
    return {200, QJsonDocument(QJsonObject{{"id", id},
                                           {"url", req.value("playlist_url")},
                                           {"name", req.value("playlist_name")}})
                     .toJson()};
}
}  // namespace

// Each test gets a new bloc, session flow, page, shell and loopback server from init, so no
// playlist list, toast or dialog carries over from one test to the next; the stores and the
// encoder are registered once for the whole run.
class TestPlaylist : public QObject {
    Q_OBJECT

private slots:
    // Runs once before any test, and the temporary directory stays alive as a member for that
    // whole time. The encoder is registered here because both the page's requests and
    // serviceAnswer decode with it. The device id and app type are process-wide values set before
    // any request is built.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QVERIFY(test::registerStores(m_dir.path()));
        ServiceRegistry::instance().registerInstance(std::make_shared<DataEncodeRepository>());
        AppConstants::DEVICE_ID = "orvane_AA:BB:CC:DD:EE:01";
        AppConstants::APP_TYPE = "Linux";
    }
    // The order matters. The shell and util repository are registered before the flow and page are
    // built. The server is built before configure reads its baseUrl. The server's handler reads
    // m_status through this, so a test that changes m_status changes the answer to its next
    // request.
    void init() {
        m_util = std::make_shared<UtilRepository>();
        ServiceRegistry::instance().registerInstance(m_util);
        m_shell = std::make_shared<Shell>();
        ServiceRegistry::instance().registerInstance(m_shell);
        m_bloc = std::make_unique<PlayListBloc>();
        m_server = std::make_unique<FakeHttpServer>(
            [this](const FakeHttpServer::Request& r) { return serviceAnswer(r, m_status); });
        // Safe to set after the server exists, because the handler reads m_status only when a
        // request arrives, not when the server is built.
        m_status = 200;
        // Points every repository call at the loopback server, so the add, edit and delete
        // requests reach serviceAnswer.
        test::configure([&](AppConfig& c) { c.API_BASE_URL = m_server->baseUrl(); });
        m_flow = std::make_unique<SessionFlow>(
            SessionFlow::Parts{std::make_shared<PlaylistRepository>(), service<StorageRepository>(), m_util},
            m_bloc.get());
        // Selection is recorded, not run: the catalogue is not part of these rules.
        m_selected.clear();
        // Stands in for the catalogue load. The chosen id is recorded and then made current in the
        // bloc, so tiles and later Connect checks see the new selection.
        m_bloc->setSelector([this](QObject*, QString id) -> QCoro::Task<> {
            m_selected << id;
            m_bloc->selectPlayList(nullptr, id, true);
            co_return;
        });
        m_page = std::make_unique<PlaylistViewModel>();
        m_page->setParts({m_bloc.get(), m_flow.get(), m_shell.get(), nullptr});
        m_restarts = 0;
        // The page's restart is only counted, so tests can check when the page asks to start over
        // without it actually happening.
        m_page->setRestart([this] { ++m_restarts; });
        m_toasts.clear();
        // A toast is recorded only when one starts showing. m_toasts therefore lists each shown
        // toast once, in the order shown.
        connect(m_shell->toasts(), &ToastQueue::currentChanged, this, [this] {
            if (m_shell->toasts()->showing()) m_toasts << m_shell->toasts()->text();
        });
    }
    // The page is reset first because setParts gave it raw pointers to the flow, bloc and shell,
    // and it must not outlive them.
    void cleanup() {
        m_page.reset();
        m_flow.reset();
        m_bloc.reset();
        m_server.reset();
    }

    // With n playlists there are n + 1 tiles, and the add tile sits at index n. The rows show a
    // grid three tiles wide: with 5 playlists, Up from 4 goes to 4 - 3 = 1, while Up from 2 is in
    // the first row and is not handled. A from of -1 means nothing is focused. With 3 playlists,
    // Down from 1 would reach index 4, which does not exist, so the key is left unhandled.
    void keys_data() {
        QTest::addColumn<int>("playlists");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("handled");
        QTest::newRow("right from nothing") << 3 << -1 << int(AppKey::Right) << 0 << true;
        QTest::newRow("right onto the add tile") << 3 << 2 << int(AppKey::Right) << 3 << true;
        QTest::newRow("right stops at the add tile") << 3 << 3 << int(AppKey::Right) << 3 << false;
        QTest::newRow("tab like right") << 3 << 1 << int(AppKey::Tab) << 2 << true;
        QTest::newRow("tab on an empty list") << 0 << -1 << int(AppKey::Tab) << 0 << true;
        QTest::newRow("left") << 5 << 4 << int(AppKey::Left) << 3 << true;
        QTest::newRow("left of the first goes to the menu") << 3 << 0 << int(AppKey::Left) << 0 << false;
        QTest::newRow("down to the add tile below") << 3 << 0 << int(AppKey::Down) << 3 << true;
        QTest::newRow("down with nothing below") << 3 << 1 << int(AppKey::Down) << 1 << false;
        QTest::newRow("up a row") << 5 << 4 << int(AppKey::Up) << 1 << true;
        QTest::newRow("up in the first row") << 5 << 2 << int(AppKey::Up) << 2 << false;
        QTest::newRow("up from nothing") << 5 << -1 << int(AppKey::Up) << -1 << false;
        QTest::newRow("enter on nothing") << 2 << -1 << int(AppKey::Enter) << -1 << false;
        QTest::newRow("escape is the home screen's") << 2 << 1 << int(AppKey::Escape) << 1 << false;
    }
    // For a handled key, focusedIndex changes at once, while focusRequested is emitted exactly
    // once with the new index only after the delay. For an unhandled key the index in the table
    // stays where it was.
    void keys() {
        QFETCH(int, playlists);
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        QFETCH(bool, handled);
        seed(playlists);
        if (from >= 0) m_page->focusTile(from);
        QSignalSpy focus(m_page.get(), &PlaylistViewModel::focusRequested);
        QCOMPARE(m_page->handleKeyboard(key), handled);
        QCOMPARE(m_page->focusedIndex(), to);  // the highlight moves at once...
        if (handled) {
            QCOMPARE(focus.count(), 0);  // ...the keys follow 50 ms later
            QTRY_COMPARE(focus.count(), 1);
            QCOMPARE(focus.first().first().toInt(), to);
        }
        // None of these keys opens a dialog, not even Enter when nothing is focused.
        QCOMPARE(m_shell->dialogs()->count(), 0);
    }

    // Two playlists give three tiles. Only the current playlist's tile has selected set, and the
    // extra last tile carries the add flag.
    void tilesMarkTheCurrentPlaylistAndEndWithTheAddTile() {
        seed(2);
        m_bloc->selectPlayList(nullptr, "2", true);
        // Selection goes through the bloc asynchronously, so tiles are read only once it is idle.
        QTRY_VERIFY(m_bloc->idle());
        const QVariantList tiles = m_page->tiles();
        QCOMPARE(tiles.size(), 3);
        QCOMPARE(tiles[0].toMap()["selected"].toBool(), false);
        QCOMPARE(tiles[1].toMap()["selected"].toBool(), true);
        QCOMPARE(tiles[2].toMap()["add"].toBool(), true);
    }

    // Enter on a playlist tile opens an alert dialog of actions, indexed Connect 0, Edit 1 and
    // Delete 2. The action index is clamped at both ends, so three Downs from 0 stop at 2 and
    // three Ups from 2 stop at 0.
    void actionDialogKeysAndConnect() {
        seed(3);
        m_bloc->selectPlayList(nullptr, "1", true);
        QTRY_VERIFY(m_bloc->idle());
        m_page->focusTile(2);
        QVERIFY(m_page->handleKeyboard(AppKey::Enter));
        QCOMPARE(m_shell->dialogs()->topKind(), QString("alert"));
        QCOMPARE(m_page->actionIndex(), 0);
        for (int key : {AppKey::Down, AppKey::Down, AppKey::Down}) m_page->handleActionKey(key);
        QCOMPARE(m_page->actionIndex(), 2);  // stops at Delete
        m_page->handleActionKey(AppKey::Up);
        m_page->handleActionKey(AppKey::Up);
        m_page->handleActionKey(AppKey::Up);
        QCOMPARE(m_page->actionIndex(), 0);
        m_page->handleActionKey(AppKey::Enter);  // Connect, to the third playlist
        // Choosing an action closes the dialog, and the page stays busy while the selector runs;
        // the selection itself is only seen after the event loop turns.
        QCOMPARE(m_shell->dialogs()->count(), 0);
        QVERIFY(m_page->busy());
        QTRY_COMPARE(m_selected, QStringList{"3"});

        // Connecting to the current one does nothing.
        m_page->click(2);
        m_page->chooseAction(PlaylistViewModel::Connect);
        QTest::qWait(20);
        QCOMPARE(m_selected, QStringList{"3"});
        QCOMPARE(m_shell->dialogs()->count(), 0);
    }

    // Id "0" is the demo. Editing it or a protected playlist is refused with a toast, and so is
    // deleting the demo, but a protected playlist can still be deleted.
    void refusals_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("isProtected");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QStringList>("namesAfter");
        QTest::newRow("edit the demo") << "0" << false << int(PlaylistViewModel::Edit)
                                       << qtTrId("cant_edit_demo") << QStringList{"Demo", "Mine"};
        QTest::newRow("edit a protected one") << "5" << true << int(PlaylistViewModel::Edit)
                                              << "Disabled to edit playlist" << QStringList{"Demo", "Mine"};
        QTest::newRow("delete the demo") << "0" << false << int(PlaylistViewModel::Delete)
                                         << qtTrId("cant_delete_demo") << QStringList{"Demo", "Mine"};
        QTest::newRow("a protected one can be deleted")
            << "5" << true << int(PlaylistViewModel::Delete) << "Success to delete playlist"
            << QStringList{"Demo"};
    }
    void refusals() {
        QFETCH(QString, id);
        QFETCH(bool, isProtected);
        QFETCH(int, action);
        QFETCH(QString, toast);
        QFETCH(QStringList, namesAfter);
        // Demo is tile 0 and is current, and Mine is tile 1, with the protected flag set by the
        // row.
        m_bloc->updatePlayLists({playlist("0", "Demo"), playlist("5", "Mine", isProtected)});
        m_bloc->selectPlayList(nullptr, "0", true);
        QTRY_VERIFY(m_bloc->idle());
        m_page->click(id == "0" ? 0 : 1);
        m_page->chooseAction(action);
        // Delete always asks yes or no first, even for the demo; the demo refusal only comes after
        // confirming.
        if (action == PlaylistViewModel::Delete) {
            QCOMPARE(m_shell->dialogs()->topKind(), QString("yesno"));
            m_shell->dialogs()->yes(m_shell->dialogs()->top()->id);
        }
        QTRY_COMPARE(m_toasts, QStringList{toast});
        // A refused edit never opens the editor.
        QCOMPARE(m_page->editor(), nullptr);
        QTRY_COMPARE(names(*m_bloc), namesAfter);
        QTRY_COMPARE(m_shell->dialogs()->count(), 0);
        // No row sends an add or edit request. The one successful delete goes through the delete
        // path that serviceAnswer answers on its own.
        QCOMPARE(m_server->count("/playlists"), 0);
    }

    // The name is checked first: when both fields are empty, only the name is marked and the
    // address still counts as valid. A name of spaces counts as empty. An address must be http or
    // https with a host, and spaces around it are accepted. An empty address gets a different
    // message from a malformed one.
    void validation_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("nameValid");
        QTest::addColumn<bool>("urlValid");
        QTest::addColumn<QString>("message");
        QTest::newRow("both empty: only the name") << ""
                                                   << "" << false << true << qtTrId("name_is_required");
        QTest::newRow("blank name") << "   "
                                    << "http://a.example/l.m3u" << false << true
                                    << qtTrId("name_is_required");
        QTest::newRow("no address") << "Mine"
                                    << "" << true << false << "Please enter m3u";
        QTest::newRow("no address at all")
            << "Mine"
            << "just some words" << true << false << qtTrId("invalid_m3u_address");
        QTest::newRow("other scheme")
            << "Mine"
            << "ftp://a.example/l.m3u" << true << false << qtTrId("invalid_m3u_address");
        QTest::newRow("no host") << "Mine"
                                 << "http://" << true << false << qtTrId("invalid_m3u_address");
        QTest::newRow("local file") << "Mine"
                                    << "file:///etc/passwd" << true << false << qtTrId("invalid_m3u_address");
        QTest::newRow("panel address")
            << "Mine"
            << "http://a.example:8080/get.php?username=u&password=p" << true << true << "";
        QTest::newRow("https") << "Mine"
                               << " https://a.example/l.m3u " << true << true << "";
    }
    void validation() {
        QFETCH(QString, name);
        QFETCH(QString, url);
        QFETCH(bool, nameValid);
        QFETCH(bool, urlValid);
        QFETCH(QString, message);
        // One playlist, so the add tile is index 1.
        seed(1);
        m_page->click(1);  // the add tile
        EditPlaylistModel* editor = m_page->editor();
        QVERIFY(editor);
        QVERIFY(editor->adding());
        editor->setName(name);
        editor->setUrl(url);
        editor->submit();
        QCOMPARE(editor->nameValid(), nameValid);
        QCOMPARE(editor->urlValid(), urlValid);
        // A refused submit shows exactly one toast, sends nothing, and leaves the editor's alert
        // dialog open.
        if (!message.isEmpty()) {
            QCOMPARE(m_toasts, QStringList{message});
            QCOMPARE(m_server->count("/playlists"), 0);
            QCOMPARE(m_shell->dialogs()->topKind(), QString("alert"));  // the editor stays
            // Editing the marked field takes the mark away until the next OK.
            editor->setName(name + "x");
            editor->setUrl(url + "x");
            QVERIFY(editor->nameValid() && editor->urlValid());
        } else {
            // Valid input sends exactly one add request, which arrives after the event loop turns.
            QTRY_COMPARE(m_server->count("/playlists"), 1);
        }
    }

    void longNamesAreCapped() {
        // The editor is built on its own, with empty texts and no parent, because the cap does not
        // depend on the page. A 10000-character name is cut to exactly kMaxNameLength.
        EditPlaylistModel editor(QString(), QString(), QString(), nullptr);
        editor.setName(QString(10000, 'n'));
        QCOMPARE(editor.name().size(), EditPlaylistModel::kMaxNameLength);
    }

    // On success, an add appends the entry the server returns, which gets id "77" because an add
    // carries no playlist id. An edit keeps its own id, so "New" replaces P2 in place. A failure
    // leaves the list as it was and keeps the editor open.
    void changes_data() {
        QTest::addColumn<bool>("adding");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QStringList>("namesAfter");
        QTest::addColumn<bool>("editorOpen");
        QTest::newRow("add") << true << 200 << "Success to add playlist" << QStringList{"P1", "P2", "New"}
                             << false;
        QTest::newRow("add, service down")
            << true << 503 << "Failed to add  playlist" << QStringList{"P1", "P2"} << true;
        QTest::newRow("edit") << false << 200 << "Success to edit playlist" << QStringList{"P1", "New"}
                              << false;
        QTest::newRow("edit, service down")
            << false << 503 << "Failed to edit  playlist" << QStringList{"P1", "P2"} << true;
    }
    void changes() {
        QFETCH(bool, adding);
        QFETCH(int, status);
        QFETCH(QString, toast);
        QFETCH(QStringList, namesAfter);
        QFETCH(bool, editorOpen);
        seed(2);
        // P1 is made current, so the playlist being edited, P2, is not the current one.
        m_bloc->selectPlayList(nullptr, "1", true);
        QTRY_VERIFY(m_bloc->idle());
        m_status = status;
        if (adding) {
            // With two playlists, tile 2 is the add tile.
            m_page->click(2);
        } else {
            m_page->click(1);
            m_page->chooseAction(PlaylistViewModel::Edit);
        }
        QPointer<EditPlaylistModel> editor = m_page->editor();
        QVERIFY(editor);
        // The add editor starts empty, while the edit editor is filled from P2.
        QCOMPARE(editor->name(), adding ? QString() : QString("P2"));
        editor->setName("New");
        editor->setUrl("http://new.example/list.m3u");
        editor->submit();
        // Submitting puts a progress dialog on top of the editor until the answer comes back.
        QCOMPARE(m_shell->dialogs()->topKind(), QString("progress"));
        QTRY_COMPARE(m_toasts, QStringList{toast});
        QCOMPARE(names(*m_bloc), namesAfter);
        // One dialog stays open after a failure, which is the editor; after a success both the
        // progress dialog and the editor are gone.
        QTRY_COMPARE(m_shell->dialogs()->count(), editorOpen ? 1 : 0);
        // No restart happens, because a non-demo playlist was current while the change was made.
        QCOMPARE(m_restarts, 0);
    }

    // Adding a playlist while the demo is current makes the page restart exactly once after the
    // add succeeds. With only the demo listed, tile 1 is the add tile.
    void addingWhileTheDemoIsCurrentStartsOver() {
        m_bloc->updatePlayLists({playlist("0", "Demo")});
        m_bloc->selectPlayList(nullptr, "0", true);
        QTRY_VERIFY(m_bloc->idle());
        m_page->click(1);
        m_page->editor()->setName("Mine");
        m_page->editor()->setUrl("http://mine.example/l.m3u");
        m_page->editor()->submit();
        QTRY_COMPARE(m_restarts, 1);
        QCOMPARE(m_toasts, QStringList{"Success to add playlist"});
    }

    // Deleting the last playlist leaves an empty list, and after the empty-list delay the page
    // restarts once. A failed delete leaves the list and never restarts.
    void deleting_data() {
        QTest::addColumn<int>("playlists");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("restarts");
        QTest::newRow("one of two") << 2 << 200 << "Success to delete playlist" << 1 << 0;
        QTest::newRow("the last one") << 1 << 200 << "Success to delete playlist" << 0 << 1;
        QTest::newRow("service down") << 1 << 500 << "Failed to delete  playlist" << 1 << 0;
    }
    void deleting() {
        QFETCH(int, playlists);
        QFETCH(int, status);
        QFETCH(QString, toast);
        QFETCH(int, left);
        QFETCH(int, restarts);
        seed(playlists);
        m_status = status;
        m_page->click(0);
        m_page->chooseAction(PlaylistViewModel::Delete);
        // Confirms the yes or no dialog that Delete opens first.
        m_shell->dialogs()->yes(m_shell->dialogs()->top()->id);
        QTRY_COMPARE(m_toasts, QStringList{toast});
        QCOMPARE(m_bloc->state().playlistsOrEmpty().size(), left);
        // Waits past the empty-list delay, with a margin, so a pending restart would have fired
        // before it is counted.
        QTest::qWait(PlaylistViewModel::kEmptyCheckDelayMs + 30);
        QCOMPARE(m_restarts, restarts);
        QCOMPARE(m_shell->dialogs()->count(), 0);
    }

    // Opening a URL and copying are replaced by recorders. The website is opened at the configured
    // site plus a fixed path, and each copy shows its own toast in the order made.
    void websiteAndCopies() {
        test::configure([&](AppConfig& c) { c.WEBSITE_URL = "http://127.0.0.1:8765"; });
        AppConstants::MAC_ADDRESS = "AA:BB:CC:DD:EE:01";
        AppConstants::DEVICE_KEY = "123456";
        QList<QUrl> opened;
        m_page->setOpenUrl([&](const QUrl& url) {
            opened << url;
            return false;  // a browser that does not open is not reported
        });
        QStringList copied;
        m_page->setCopy([&](const QString& text) { copied << text; });
        m_page->openWebsite();
        m_page->copyMac();
        m_page->copyDeviceKey();
        QCOMPARE(opened, QList<QUrl>{QUrl("http://127.0.0.1:8765/manage/playlists/")});
        QCOMPARE(copied, (QStringList{"AA:BB:CC:DD:EE:01", "123456"}));
        QTRY_COMPARE(m_toasts, (QStringList{"Copied MAC address", "Copied Device Key"}));
    }

private:
    // Makes playlists with ids "1" to count, named "P1" onward. It waits for the bloc and checks
    // the page's count so the tiles match the list before the test goes on. A count of 0 leaves
    // only the add tile.
    void seed(int count) {
        QList<PlayListPtr> list;
        for (int i = 1; i <= count; ++i) list << playlist(QString::number(i), "P" + QString::number(i));
        m_bloc->updatePlayLists(list);
        QTRY_VERIFY(m_bloc->idle());
        QCOMPARE(m_page->playlistCount(), count);
    }

    // Must live for the whole run, because the stores were registered at its path in initTestCase.
    QTemporaryDir m_dir;
    std::shared_ptr<UtilRepository> m_util;
    std::shared_ptr<Shell> m_shell;
    std::unique_ptr<PlayListBloc> m_bloc;
    std::unique_ptr<FakeHttpServer> m_server;
    std::unique_ptr<SessionFlow> m_flow;
    std::unique_ptr<PlaylistViewModel> m_page;
    QStringList m_selected;
    QStringList m_toasts;
    // Read by the server's handler at each request; init resets it to 200.
    int m_status = 200;
    int m_restarts = 0;
};

QTEST_MAIN(TestPlaylist)
#include "tst_playlist.moc"
