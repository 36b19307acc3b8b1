/*
 * Integration tests that drive SessionFlow against either an in-process FakeHttpServer or a
 * spawned orvane-backend process, then check what it publishes to PlayListBloc, saves through
 * StorageRepository and signals. Before each test, init builds a fresh temporary data directory, a
 * reset ServiceRegistry, and new repositories and blocs. The helpers in the anonymous namespace
 * wrap and unwrap the {"data": envelope} bodies with DataEncodeRepository, read the backend's
 * SQLite devices table, and recompute its PBKDF2 record with OpenSSL. Loads finish asynchronously,
 * so results are observed through per-path request counts, QSignalSpy and QTRY_ polling.
 */
#include "FakeHttpServer.h"
#include "TestConfig.h"
#include "TestSupport.h"
#include "blocs/content/ContentBloc.h"
#include "blocs/playlist/PlayListBloc.h"
#include "blocs/session/SessionFlow.h"
#include "repositories/data_encode/DataEncodeRepository.h"
#include "repositories/playlist/PlaylistRepository.h"
#include "repositories/storage/StorageKeys.h"
#include "repositories/storage/StorageRepository.h"
#include "repositories/util/UtilRepository.h"
#include "shared/config/AppConfig.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/utils/AppConstants.h"

#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <openssl/evp.h>
#include <sqlite3.h>

using namespace orvane;
using test::FakeHttpServer;

namespace {
// Unwraps a request body the flow sent: the string under "data" goes through customDecode, and a
// decoded value that is not an object becomes an empty QJsonObject.
QJsonObject opened(const QByteArray& body) {
    const QString envelope = QJsonDocument::fromJson(body).object().value("data").toString();
    return DataEncodeRepository().customDecode(envelope).value.toObject();
}

// Mirror of opened: the auth object is serialised compactly, customEncode'd and placed under
// "data" in a 200 answer, the shape the flow reads from /authenticate.
FakeHttpServer::Answer authAnswer(const QJsonObject& auth) {
    const QString envelope = DataEncodeRepository().customEncode(
        QString::fromUtf8(QJsonDocument(auth).toJson(QJsonDocument::Compact)));
    return {200, QJsonDocument(QJsonObject{{"data", envelope}}).toJson()};
}

// The account service's record of one device's PIN, "pbkdf2-sha256$<iterations>$<salt>$<hash>".
QString storedPinTrace(const QString& dbPath, const QString& mac) {
    sqlite3* db = nullptr;
    QString trace;
    if (sqlite3_open_v2(dbPath.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT pin_hash FROM devices WHERE mac_address = ?1", -1, &st, nullptr);
        const QByteArray key = mac.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the MAC bytes, because key is a local QByteArray that
        // dies before the statement is finalised.
        sqlite3_bind_text(st, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
        // Only the first matching row is read, and no row or a NULL pin_hash leaves trace empty.
        if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0))
            trace = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    // Called even when the open failed, because SQLite may hand back a handle on failure; closing
    // a null handle does nothing.
    sqlite3_close(db);
    return trace;
}

// Whether the trace was made from this text.
bool traceMatches(const QString& trace, const QString& text) {
    // The record must split into exactly four parts: scheme, iteration count, hex salt and hex
    // hash. For example, "pbkdf2-sha256$1000$ab12$…" gives an iteration count of 1000 and a
    // two-byte salt; any other number of parts is a mismatch.
    const QStringList parts = trace.split('$');
    if (parts.size() != 4) return false;
    const QByteArray salt = QByteArray::fromHex(parts[2].toLatin1());
    const QByteArray utf8 = text.toUtf8();
    // 32 bytes is the SHA-256 output size, so out.toHex() gives 64 lowercase hex characters, which
    // are compared as text with the stored hash.
    QByteArray out(32, '\0');
    PKCS5_PBKDF2_HMAC(utf8.constData(), int(utf8.size()),
                      reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()),
                      parts[1].toInt(), EVP_sha256(), int(out.size()),
                      reinterpret_cast<unsigned char*>(out.data()));
    return out.toHex() == parts[3].toLatin1();
}

// Playlist ids in the bloc's current order, so comparisons check both the content and the order of
// what was published.
QStringList ids(const PlayListBloc& bloc) {
    QStringList out;
    for (const auto& p : bloc.state().playlistsOrEmpty()) out << p->id;
    return out;
}
}  // namespace

// QtTest runs init before and cleanup after every private slot, and each slot ending in _data
// supplies the rows for the test function of the same name.
class TestSession : public QObject {
    Q_OBJECT

private slots:
    // QStandardPaths test mode plus LOCAL_DATA_PATH in a new temporary dir means storage starts
    // empty. The device key and MAC are cleared so tests can read afterwards what the flow set.
    void init() {
        QStandardPaths::setTestModeEnabled(true);
        m_dir = std::make_unique<QTemporaryDir>();
        AppConstants::LOCAL_DATA_PATH = m_dir->path();
        AppConstants::DEVICE_ID = "orvane_AA:BB:CC:DD:EE:01";
        AppConstants::DEVICE_KEY.clear();
        AppConstants::MAC_ADDRESS.clear();
        AppConstants::APP_TYPE = "Linux";
        test::configure([&](AppConfig& c) { c.CLIENT_VERSION = "1.0.0"; });
        auto& r = ServiceRegistry::instance();
        r.reset();
        m_storage = std::make_shared<StorageRepository>();
        // Storage must be initialised before it is registered and before any repository or flow is
        // built on it.
        QVERIFY(QCoro::waitFor(m_storage->initCoreStorage()).ok);
        r.registerInstance(m_storage);
        r.registerInstance(std::make_shared<DataEncodeRepository>());
        m_util = std::make_shared<UtilRepository>();
        r.registerInstance(m_util);
        m_repo = std::make_shared<PlaylistRepository>();
        m_bloc = std::make_unique<PlayListBloc>();
        m_content = std::make_unique<ContentBloc>();
        m_flow = std::make_unique<SessionFlow>(SessionFlow::Parts{m_repo, m_storage, m_util}, m_bloc.get(),
                                               nullptr, m_content.get());
    }
    // The flow goes first because it was handed raw pointers to m_bloc and m_content, so it must
    // not outlive them. m_storage, m_util and m_dir are replaced by the next init.
    void cleanup() {
        m_flow.reset();
        m_repo.reset();
        m_bloc.reset();
        m_content.reset();
        m_backend.reset();
    }

    // Each row is unusable differently: not JSON, a JSON array, an object without "data", a "data"
    // value the test expects the decoder to reject, and an HTTP 500.
    void garbageAnswersMeanThreeAttemptsThenTheNoConnectionView_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("not json") << 200 << QByteArray("<html>maintenance</html>");
        QTest::newRow("json array") << 200 << QByteArray("[1,2]");
        QTest::newRow("no data") << 200 << QByteArray(R"({"status":true})");
        QTest::newRow("marker outside the alphabet") << 200 << QByteArray(R"({"data":"abc$%"})");
        QTest::newRow("server error") << 500 << QByteArray(R"({"data":"x"})");
    }
    // The flow should try /authenticate three times, then emit noConnection once carrying the load
    // context, and leave the bloc at INIT because nothing was published. A second load starts a
    // fresh count, so the total reaches 6.
    void garbageAnswersMeanThreeAttemptsThenTheNoConnectionView() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        FakeHttpServer service([&](const auto&) { return FakeHttpServer::Answer{status, body}; });
        test::configure([&](AppConfig& c) { c.API_BASE_URL = service.baseUrl(); });
        QSignalSpy shown(m_flow.get(), &SessionFlow::noConnection);
        QObject context;
        // The returned task is not awaited here, so QTRY_COMPARE spins the event loop until the
        // signal arrives.
        m_flow->load(&context);
        QTRY_COMPARE(shown.count(), 1);
        QCOMPARE(service.count("/authenticate"), 3);
        // The view's retry goes back with the context the flow was started with.
        QCOMPARE(shown.first().first().value<QObject*>(), &context);
        QCOMPARE(m_bloc->state().status, PlayListProcessStatus::INIT);

        // Reload allows three more.
        m_flow->load(&context);
        QTRY_COMPARE(shown.count(), 2);
        QCOMPARE(service.count("/authenticate"), 6);
    }

    // A readable stored list, even an empty one, ends the load after one failed attempt.
    // Unparseable text counts as no list, so the full three attempts happen.
    void storedListServesAnOfflineStart_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<QStringList>("published");
        QTest::newRow("stored list") << R"([{"id":"3","url":"http://127.0.0.1:9/get.php","name":"A"}])" << 1
                                     << QStringList{"3"};
        QTest::newRow("empty array") << "[]" << 1 << QStringList{};
        QTest::newRow("damaged text counts as none") << "[{oops" << 3 << QStringList{};
    }
    // Stored identity plus an unusable service: with a readable list the flow publishes it and
    // adopts the stored key "K1" into AppConstants without reaching the service.
    void storedListServesAnOfflineStart() {
        QFETCH(QString, stored);
        QFETCH(int, attempts);
        QFETCH(QStringList, published);
        m_storage->saveCoreData(StorageKeys::playlists, stored);
        m_storage->saveCoreData(StorageKeys::deviceKey, "K1");
        m_storage->saveCoreData(StorageKeys::macAddress, "AA:BB:CC:DD:EE:01");
        FakeHttpServer service([](const auto&) { return FakeHttpServer::Answer{200, "garbage"}; });
        test::configure([&](AppConfig& c) { c.API_BASE_URL = service.baseUrl(); });
        QSignalSpy shown(m_flow.get(), &SessionFlow::noConnection);
        QCoro::waitFor(m_flow->load(nullptr));
        QCOMPARE(service.count("/authenticate"), attempts);
        // On the three-attempt path the flow shows the no-connection view and must leave the
        // stored text exactly as it was.
        if (attempts == 3) {
            QCOMPARE(shown.count(), 1);
            QCOMPARE(m_storage->getCoreData(StorageKeys::playlists), stored);  // nothing lost
            return;
        }
        // Published, and then selected when there is anything to select.
        const auto expected =
            published.isEmpty() ? PlayListProcessStatus::UPDATED : PlayListProcessStatus::SELECTED;
        QTRY_COMPARE(m_bloc->state().status, expected);
        QCOMPARE(ids(*m_bloc), published);
        QCOMPARE(AppConstants::DEVICE_KEY, QStringLiteral("K1"));
    }

    // parent_synced as "1" or 1 counts as synced; "0" or a missing key makes the flow post the PIN
    // once to /parent-control/update.
    void pinIsSentUnlessTheServiceHasIt_data() {
        QTest::addColumn<QJsonValue>("synced");
        QTest::addColumn<int>("pinRequests");
        QTest::newRow("synced") << QJsonValue("1") << 0;
        QTest::newRow("synced as number") << QJsonValue(1) << 0;
        QTest::newRow("not synced") << QJsonValue("0") << 1;
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << 1;
    }
    void pinIsSentUnlessTheServiceHasIt() {
        QFETCH(QJsonValue, synced);
        QFETCH(int, pinRequests);
        // device_key is sent as a number, and the checks below expect the flow to keep it as the
        // string "4711".
        QJsonObject auth{{"device_key", 4711}, {"mac_address", "AA:BB:CC:DD:EE:01"}, {"urls", QJsonArray{}}};
        // The Undefined row leaves the key out entirely instead of sending null.
        if (!synced.isUndefined()) auth["parent_synced"] = synced;
        QJsonObject pinSent;
        // Every path other than /authenticate is taken as the PIN update, and its decoded body is
        // kept for inspection.
        FakeHttpServer service([&](const FakeHttpServer::Request& r) {
            if (r.path == "/authenticate") return authAnswer(auth);
            pinSent = opened(r.body);
            return FakeHttpServer::Answer{200, R"({"status":true})"};
        });
        test::configure([&](AppConfig& c) { c.API_BASE_URL = service.baseUrl(); });
        QCoro::waitFor(m_flow->load(nullptr));
        QCOMPARE(service.count("/parent-control/update"), pinRequests);
        // Only the PIN's digest travels, never the PIN.
        if (pinRequests)
            QCOMPARE(pinSent.value("parent_control").toString(), PlaylistRepository::pinDigest("5826"));
        QCOMPARE(AppConstants::DEVICE_KEY, QStringLiteral("4711"));
        QCOMPARE(m_storage->getCoreData(StorageKeys::deviceKey), QStringLiteral("4711"));
        // An empty urls array is still saved as "[]" and published, giving UPDATED with nothing
        // selected.
        QCOMPARE(m_storage->getCoreData(StorageKeys::playlists), QStringLiteral("[]"));
        QTRY_COMPARE(m_bloc->state().status, PlayListProcessStatus::UPDATED);
    }

    // The second element's url is a number, so the whole answer is dropped. The bloc stays INIT
    // and the previously stored list is left byte-for-byte.
    void aListWithABrokenElementStopsSilently() {
        const QJsonObject auth{{"parent_synced", "1"},
                               {"urls", QJsonArray{QJsonObject{{"id", "1"}, {"url", "http://a"}},
                                                   QJsonObject{{"id", "2"}, {"url", 5}}}}};
        FakeHttpServer service([&](const auto&) { return authAnswer(auth); });
        test::configure([&](AppConfig& c) { c.API_BASE_URL = service.baseUrl(); });
        m_storage->saveCoreData(StorageKeys::playlists, R"([{"id":"9","url":"u"}])");
        QCoro::waitFor(m_flow->load(nullptr));
        QCOMPARE(m_bloc->state().status, PlayListProcessStatus::INIT);
        QCOMPARE(m_storage->getCoreData(StorageKeys::playlists), QStringLiteral(R"([{"id":"9","url":"u"}])"));
    }

    // In "only one clears" the selected id still reads "1" afterwards, but the content state drops
    // back to INIT. In "not selected" the selection stays put.
    void deletingTheSelectedPlaylistSelectsANeighbour_data() {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<QString>("selectedAfter");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("second selects first") << QStringList{"1", "2", "3"} << "2"
                                              << "2"
                                              << "1" << false;
        QTest::newRow("first selects new first") << QStringList{"1", "2", "3"} << "1"
                                                 << "1"
                                                 << "2" << false;
        QTest::newRow("only one clears") << QStringList{"1"} << "1"
                                         << "1"
                                         << "1" << true;
        QTest::newRow("not selected") << QStringList{"1", "2"} << "1"
                                      << "2"
                                      << "1" << false;
    }
    // The content bloc is seeded as LOADED so that a clear to INIT can be detected. The selector
    // is swapped after the initial selection, so later selections only record ids instead of
    // loading anything.
    void deletingTheSelectedPlaylistSelectsANeighbour() {
        QFETCH(QStringList, list);
        QFETCH(QString, selected);
        QFETCH(QString, deleted);
        QFETCH(QString, selectedAfter);
        QFETCH(bool, cleared);
        FakeHttpServer service([](const auto&) { return FakeHttpServer::Answer{200, R"({"status":true})"}; });
        test::configure([&](AppConfig& c) { c.API_BASE_URL = service.baseUrl(); });
        QList<PlayListPtr> models;
        for (const QString& id : list)
            models << PlayListModel::fromJson(QJsonObject{{"id", id}, {"url", "http://p/" + id}});
        m_bloc->updatePlayLists(models);
        m_bloc->selectPlayList(nullptr, selected, true);
        // Waits for the initial selection to settle before the content state is seeded over it.
        QTRY_VERIFY(m_bloc->idle());
        ContentState loaded;
        loaded.status = ContentProcessStatus::LOADED;
        m_content->seed(loaded);
        QStringList selections;
        m_bloc->setSelector([&](QObject*, QString id) -> QCoro::Task<> {
            selections << id;
            co_return;
        });
        QVERIFY(QCoro::waitFor(m_flow->deletePlaylist(nullptr, deleted)));
        QTRY_VERIFY(m_bloc->idle());
        QCOMPARE(m_bloc->selectedPlaylistId(), selectedAfter);
        // The content status is read only once the content bloc has no running work left.
        QTRY_VERIFY(m_content->running() == 0);
        const bool wasCleared = m_content->state().status == ContentProcessStatus::INIT;
        QCOMPARE(wasCleared, cleared);
        // Expected order is the original list with just the deleted id removed.
        QStringList remaining = list;
        remaining.removeAll(deleted);
        QCOMPARE(ids(*m_bloc), remaining);
    }

    // The delete answer carries the string "true" rather than the boolean, and the other paths get
    // a bare array. Delete, add (empty id) and the PIN update must all report false, and the
    // published list stays as it was.
    void refusedChangesReportFalseAndChangeNothing() {
        FakeHttpServer service([](const FakeHttpServer::Request& r) {
            if (r.path == "/playlists/delete")
                return FakeHttpServer::Answer{200, R"({"status":"true"})"};  // not the boolean
            return FakeHttpServer::Answer{200, "[]"};
        });
        test::configure([&](AppConfig& c) { c.API_BASE_URL = service.baseUrl(); });
        m_bloc->updatePlayLists({PlayListModel::fromJson(QJsonObject{{"id", "1"}, {"url", "u"}})});
        QTRY_VERIFY(m_bloc->idle());
        QVERIFY(!QCoro::waitFor(m_flow->deletePlaylist(nullptr, "1")));
        QVERIFY(!QCoro::waitFor(m_flow->editPlaylist(nullptr, "", "New", "http://n")));
        QVERIFY(!QCoro::waitFor(m_repo->updatePin("1234")));
        QCOMPARE(ids(*m_bloc), QStringList{"1"});
    }

    // Against the real backend, a first load publishes and selects the demo playlist "0" and
    // stores the device key it was given. The session then adds, renames and deletes its own
    // playlist, while edits and deletes of the demo are refused.
    void realServiceSession() {
        startBackend();
        QSignalSpy identity(m_flow.get(), &SessionFlow::identityChanged);
        QCoro::waitFor(m_flow->load(nullptr));
        QTRY_COMPARE(m_bloc->state().status, PlayListProcessStatus::SELECTED);  // published, then selected
        QCOMPARE(ids(*m_bloc), QStringList{"0"});
        QVERIFY(m_bloc->state().playlistsOrEmpty().first()->isDemo);
        QCOMPARE(AppConstants::MAC_ADDRESS, QStringLiteral("AA:BB:CC:DD:EE:01"));
        QVERIFY(!AppConstants::DEVICE_KEY.isEmpty());
        QCOMPARE(m_storage->getCoreData(StorageKeys::deviceKey), AppConstants::DEVICE_KEY);
        QVERIFY(identity.count() >= 1);

        // Add: the first own playlist after the demo; edit it; delete it.
        QVERIFY(QCoro::waitFor(
            m_flow->editPlaylist(nullptr, "", "News & Sport", "http://panel.example/get.php")));
        QTRY_COMPARE(ids(*m_bloc).size(), 2);
        const QString added = ids(*m_bloc).last();
        QVERIFY(
            QCoro::waitFor(m_flow->editPlaylist(nullptr, added, "Renamed", "http://panel.example/get.php")));
        QTRY_COMPARE(m_bloc->state().playlistsOrEmpty().last()->name, QStringLiteral("Renamed"));
        QVERIFY(!QCoro::waitFor(m_flow->editPlaylist(nullptr, "0", "Mine", "http://x")));  // the demo
        QVERIFY(!QCoro::waitFor(m_flow->deletePlaylist(nullptr, "0")));
        QVERIFY(QCoro::waitFor(m_flow->deletePlaylist(nullptr, added)));
        QTRY_COMPARE(ids(*m_bloc), QStringList{"0"});

        // A fresh session sees the same list and now reports the PIN as synchronised.
        QVERIFY(QCoro::waitFor(m_repo->updatePin("2468")));
        QCoro::waitFor(m_flow->load(nullptr));
        // Counts entries by counting "\"id\"" substrings in the stored JSON, which holds only
        // while no name or URL contains that text.
        QCOMPARE(m_storage->getCoreData(StorageKeys::playlists).count("\"id\""), 1);
    }

    // The account service is handed a digest of the PIN and keeps only a salted hash of that.
    void serviceNeverHoldsTheClearPin() {
        startBackend();
        QCoro::waitFor(m_flow->load(nullptr));
        QVERIFY(!AppConstants::MAC_ADDRESS.isEmpty());
        QVERIFY(QCoro::waitFor(m_repo->updatePin("2468")));
        // The backend was started with this file as its --db, so the test reads the same database.
        const QString dbPath = m_dir->filePath("backend.db");
        const QString trace = storedPinTrace(dbPath, AppConstants::MAC_ADDRESS);
        QVERIFY2(trace.startsWith("pbkdf2-sha256$"), qPrintable(trace));
        QVERIFY(traceMatches(trace, PlaylistRepository::pinDigest("2468")));
        QVERIFY(!traceMatches(trace, "2468"));
        const QString digest = PlaylistRepository::pinDigest("2468");
        QCOMPARE(digest.size(), 64);
        QVERIFY(digest != PlaylistRepository::pinDigest("2469"));
    }

private:
    // Port 0 lets the OS choose a free port. The last space-separated word of the backend's first
    // output line becomes API_BASE_URL, and the whole line is printed if it is not a local http
    // address.
    void startBackend() {
        m_backend = std::make_unique<QProcess>();
        m_backend->start(test::binary("orvane-backend"),
                         {"--listen", "127.0.0.1:0", "--db", m_dir->filePath("backend.db"),
                          "--demo-playlist-url", "http://127.0.0.1:9/demo.m3u"});
        QVERIFY(m_backend->waitForStarted());
        QTRY_VERIFY(m_backend->canReadLine());
        const QString line = QString::fromUtf8(m_backend->readLine()).trimmed();
        test::configure([&](AppConfig& c) { c.API_BASE_URL = line.section(' ', -1); });
        QVERIFY2(AppConfig::get().API_BASE_URL.startsWith("http://127.0.0.1:"), qPrintable(line));
    }

    // The temporary directory serves as LOCAL_DATA_PATH and holds backend.db. Replacing it in init
    // removes the previous test's files.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::shared_ptr<StorageRepository> m_storage;
    std::shared_ptr<UtilRepository> m_util;
    std::shared_ptr<PlaylistRepository> m_repo;
    std::unique_ptr<PlayListBloc> m_bloc;
    std::unique_ptr<ContentBloc> m_content;
    std::unique_ptr<SessionFlow> m_flow;
    // Reset in cleanup; destroying a QProcess stops a backend that is still running.
    std::unique_ptr<QProcess> m_backend;
};

// Runs under a QCoreApplication without GUI. The .moc include is needed because the Q_OBJECT class
// is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
