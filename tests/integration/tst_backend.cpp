/*
 * Runs the backend service binary as a child process on a free loopback port with a fresh
 * database, and checks its HTTP answers, its stored database cells and the state of its process.
 * init starts a service before every test function and cleanup stops it, so each function begins
 * with an empty store; some functions restart it with other options. Requests are layered: send
 * and wait do one exchange, call wraps a JSON request in the DataEncodeRepository envelope, and
 * authenticate registers or reads a device, with listed, mac and addPlaylist built on it.
 * Management-page helpers read the CSRF token from the page and post forms, and m_net keeps the
 * session cookie between them.
 */
#include "TestSupport.h"
#include "repositories/data_encode/DataEncodeRepository.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTimer>

#include <sqlite3.h>
#include <zlib.h>

#include <csignal>

using namespace orvane;

namespace {

// Passed as --demo-playlist-url by default. The first authentication of a device then lists it as
// playlist id 0 named Demo, as firstAuthenticationRegisters checks.
constexpr const char* DEMO_URL = "http://demo.invalid/list.m3u";
// The text after the seven-character prefix is a colon MAC, which signInRefusedGenerically reads
// back with mid(7).
const QString DEVICE_A = QStringLiteral("orvane_AA:BB:CC:DD:EE:01");
const QString DEVICE_B = QStringLiteral("orvane_AA:BB:CC:DD:EE:02");

// One HTTP exchange reduced to status, body and Set-Cookie header. Status is 0 when no status line
// was read (timeout or failed connection). json() gives an empty object for a body that is not a
// JSON object, so comparisons against error bodies fail cleanly.
struct Answer {
    int status = 0;
    QByteArray body;
    QByteArray setCookie;
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
    bool isJsonObject() const { return QJsonDocument::fromJson(body).isObject(); }
};

// Device ids travel Base64-encoded from their UTF-8 bytes in app_device_id.
QString base64(const QString& text) {
    return QString::fromLatin1(text.toUtf8().toBase64());
}

// Compact form with no whitespace; the envelope encodes exactly these bytes.
QByteArray compact(const QJsonObject& o) {
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// An empty id adds a playlist and an existing id edits it, as addEditDelete shows. The MAC is
// passed as given, so a request can pair one device's id with another device's MAC.
QJsonObject playlistRequest(const QString& deviceId, const QString& mac, const QString& id,
                            const QString& name, const QString& url) {
    return {{"app_device_id", base64(deviceId)},
            {"playlist_id", id},
            {"playlist_name", name},
            {"playlist_url", url},
            {"playlist_type", "general"},
            {"app_type", "Windows"},
            {"version", "1.0.0"},
            {"mac_address", mac}};
}

QJsonObject deleteRequest(const QString& deviceId, const QString& mac, const QString& id) {
    return {{"app_device_id", base64(deviceId)},
            {"app_type", "Windows"},
            {"version", "1.0.0"},
            {"mac_address", mac},
            {"playlist_id", id}};
}

// Names the device by MAC alone, with no device id in the body.
QJsonObject pinRequest(const QString& mac, const QString& pin) {
    return {{"mac_address", mac}, {"parent_control", pin}, {"app_type", "Windows"}, {"version", "1.0.0"}};
}

// Keys and values are percent-encoded, so an '&', '=' or space inside a value cannot split a
// field; for example the pair csrf and "a b" becomes csrf=a%20b.
QByteArray formBody(const QList<std::pair<QString, QString>>& fields) {
    QByteArrayList parts;
    for (const auto& [k, v] : fields) parts << QUrl::toPercentEncoding(k) + '=' + QUrl::toPercentEncoding(v);
    return parts.join('&');
}

QString csrfOf(const QByteArray& html) {
    static const QRegularExpression re(QStringLiteral("name=\"csrf\" value=\"([^\"]+)\""));
    // An empty string comes back when the page has no such input, and a form then carries an empty
    // token.
    return re.match(QString::fromUtf8(html)).captured(1);
}

// Every cell of every table, as text.
QStringList databaseCells(const QString& path) {
    // Serves as a snapshot: two calls compare equal only when no table gained, lost or changed a
    // cell. Each cell is prefixed with its table name and read as raw bytes, so blobs and numbers
    // compare too. A file that cannot be opened yields one marker entry, so it cannot pass for an
    // empty database.
    QStringList cells;
    sqlite3* db = nullptr;
    // Read-only without the create flag, so a missing file fails instead of being created; the
    // handle is still closed, because SQLite can allocate one even when the open fails.
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return {QStringLiteral("<cannot open>")};
    }
    QStringList tables;
    sqlite3_stmt* st = nullptr;
    // Sorted table names keep both snapshots in the same order.
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &st,
                       nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    for (const QString& table : tables) {
        // The name is quoted because it comes from sqlite_master as text; rowid order keeps row
        // order stable between snapshots.
        const QByteArray sql = "SELECT * FROM \"" + table.toUtf8() + "\" ORDER BY rowid";
        sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                cells << table + u':' +
                             QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_blob(st, c)),
                                               sqlite3_column_bytes(st, c));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return cells;
}

// The resident memory of a process, in KiB.
qint64 residentKiB(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    // Works only where /proc exists, and gives -1 once the process is gone.
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// `bytes` bytes of one repeated character, gzip-compressed as they stream through.
QByteArray gzipOfFiller(qint64 bytes) {
    // windowBits 15 + 16 selects the gzip wrapper. The input repeats one 1 MiB block, so memory
    // holds about one block plus the compressed output, whatever `bytes` is.
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    const QByteArray block(1 << 20, '[');
    QByteArray out;
    char chunk[65536];
    // Each pass hands zlib at most one block. For 200,000,000 bytes that is 190 full blocks of
    // 1,048,576 bytes, then one of 770,560.
    for (qint64 left = bytes; left > 0 || z.avail_in;) {
        if (z.avail_in == 0) {
            const qint64 n = std::min<qint64>(left, block.size());
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(block.constData()));
            z.avail_in = uInt(n);
            left -= n;
        }
        // Z_FINISH is asked for once the last block has been handed over, so the trailer is
        // written in that same pass.
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        // Output is drained in 64 KiB pieces; a pass that leaves room in chunk means deflate has
        // nothing more to emit for now.
        do {
            z.next_out = reinterpret_cast<Bytef*>(chunk);
            z.avail_out = sizeof chunk;
            deflate(&z, flush);
            out.append(chunk, qsizetype(sizeof chunk - z.avail_out));
        } while (z.avail_out == 0);
        // With Z_FINISH the inner loop stops only with room to spare, so the stream is complete
        // here.
        if (flush == Z_FINISH) break;
    }
    deflateEnd(&z);
    return out;
}

}  // namespace

// The service's address is known only after it starts: startBackend parses it into m_base, and
// every request helper prefixes it.
class TestBackend : public QObject {
    Q_OBJECT

    // ---- the service process

    // `tracer`: a command the service runs under (strace and its options).
    bool startBackend(const QStringList& extra = {"--demo-playlist-url", DEMO_URL},
                      const QStringList& tracer = {}) {
        m_proc = std::make_unique<QProcess>();
        // Port 0 lets the service pick a free port, so runs side by side do not collide. `extra`
        // replaces the default demo option entirely, so callers that still want the demo pass it
        // again.
        const QStringList arguments =
            QStringList{test::binary("orvane-backend"), "--listen", "127.0.0.1:0", "--db", dbPath()} + extra;
        // With a tracer, the service's command line is appended to the tracer's own arguments,
        // which makes the service the tracer's child.
        if (tracer.isEmpty())
            m_proc->start(arguments.first(), arguments.mid(1));
        else
            m_proc->start(tracer.first(), tracer.mid(1) + arguments);
        // Returns false when the process does not start within 10 s, and below when no listening
        // line is printed; the read loop gives up after a 10 s wait that brings nothing.
        if (!m_proc->waitForStarted(10000)) return false;
        QByteArray out;
        while (!out.contains('\n') && m_proc->waitForReadyRead(10000)) out += m_proc->readAllStandardOutput();
        // The captured base ends in '/', so call("/playlists") yields a doubled slash that
        // QNetworkAccessManager folds; rawPost sends such paths as written.
        static const QRegularExpression re(QStringLiteral("listening on (http://\\S+/)\n"));
        const auto m = re.match(QString::fromUtf8(out));
        m_base = m.captured(1);
        return m.hasMatch();
    }

    // Returns the exit code after a normal exit, and -1 when the service was not running, had to
    // be killed after 15 s, or crashed. Callers compare with 0 to check a clean shutdown on the
    // signal.
    int stopBackend(int signal = SIGTERM) {
        if (!m_proc || m_proc->state() == QProcess::NotRunning) return -1;
        // Under a tracer the service is the tracer's child; the tracer ends with it.
        const qint64 pid = m_proc->processId();
        // /proc lists the main thread's direct children. A non-empty list means a tracer is in
        // front, and the signal goes to its first child, the service, so the service's own
        // shutdown runs.
        const QByteArray children =
            test::readFile(QStringLiteral("/proc/%1/task/%1/children").arg(pid)).trimmed();
        ::kill(pid_t(children.isEmpty() ? pid : children.split(' ').first().toLongLong()), signal);
        if (!m_proc->waitForFinished(15000)) {
            m_proc->kill();
            m_proc->waitForFinished();
            return -1;
        }
        return m_proc->exitStatus() == QProcess::NormalExit ? m_proc->exitCode() : -1;
    }

    // Lies in the per-test temporary directory, so each test function starts with a new database.
    QString dbPath() const { return m_dir->filePath("backend.db"); }

    // ---- HTTP

    Answer send(const QString& url, const QByteArray& body, const QByteArray& contentType, bool get = false) {
        QNetworkRequest req{QUrl(url)};
        // Manual redirects keep the 303 answers of the management forms visible instead of
        // following them.
        req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        // GETs carry no body and so no content type.
        if (!get) req.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        QNetworkReply* reply = get ? m_net->get(req) : m_net->post(req, body);
        return wait(reply);
    }

    // Blocks on a local event loop until the reply finishes or 15 s pass; status is 0 if no status
    // line arrived by then. The reply is deleted later, so callers must not touch it afterwards.
    static Answer wait(QNetworkReply* reply) {
        // Replies sent in a batch may already be finished, as in concurrentAdds, and then no loop
        // runs.
        if (!reply->isFinished()) {
            QEventLoop loop;
            QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
            QTimer::singleShot(15000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        Answer a;
        a.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        a.body = reply->readAll();
        a.setCookie = reply->rawHeader("Set-Cookie");
        reply->deleteLater();
        return a;
    }

    // QNetworkAccessManager folds repeated slashes in a path, so this one talks over a plain socket.
    Answer rawPost(const QString& path, const QByteArray& content) {
        // Host and port come from m_base, and `path` is written as given, so a '//' prefix reaches
        // the service unfolded.
        const QUrl url(m_base);
        QTcpSocket socket;
        socket.connectToHost(url.host(), quint16(url.port()));
        if (!socket.waitForConnected(10000)) return {};
        socket.write("POST " + path.toUtf8() + " HTTP/1.1\r\nHost: " + url.authority().toUtf8() +
                     "\r\nContent-Type: application/json\r\nContent-Length: " +
                     QByteArray::number(content.size()) + "\r\nConnection: close\r\n\r\n" + content);
        QByteArray raw;
        // Connection: close makes the service end the connection after answering, so reading until
        // the socket leaves the connected state collects the whole answer; the final readAll takes
        // bytes still buffered.
        while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(10000))
            raw += socket.readAll();
        raw += socket.readAll();
        Answer a;
        a.status = raw.mid(9, 3).toInt();  // "HTTP/1.1 200 OK"
        // Everything after the first blank line is the body; an answer with no blank line makes
        // indexOf give -1, and the body then starts at offset 3.
        a.body = raw.mid(raw.indexOf("\r\n\r\n") + 4);
        return a;
    }

    // As the player does it: base address + path, the request object in an envelope under "data".
    QByteArray body(const QJsonObject& request) const {
        // The request is serialised compact, and its encoding becomes the string value of the
        // single key data.
        return compact({{"data", m_envelope.customEncode(QString::fromUtf8(compact(request)))}});
    }

    // The path is appended to m_base as given; callers pass both 'authenticate' and '/playlists',
    // and the doubled slash of the second is folded by QNetworkAccessManager.
    Answer call(const QString& path, const QJsonObject& request) {
        return send(m_base + path, body(request), "application/json");
    }

    // Registers an unknown device on its first call, so tests use it to create devices. The
    // answer's data field is itself an envelope. Any status other than 200, or data that does not
    // decode, gives an empty object, and later value() lookups on it return empty strings.
    QJsonObject authenticate(const QString& deviceId) {
        const Answer a =
            call("authenticate",
                 {{"app_device_id", base64(deviceId)}, {"app_type", "Windows"}, {"version", "1.0.0"}});
        if (a.status != 200) return {};
        const auto decoded = m_envelope.customDecode(a.json().value("data").toString());
        return decoded.hasValue() ? decoded.value.toObject() : QJsonObject{};
    }

    // "id name" of each listed playlist, in order.
    QStringList listed(const QString& deviceId) {
        QStringList out;
        // Keeps the service's order; tests expect the demo first, then playlists in the order they
        // were added.
        for (const auto& v : authenticate(deviceId).value("urls").toArray()) {
            const QJsonObject p = v.toObject();
            out << p.value("id").toString() + u' ' + p.value("name").toString();
        }
        return out;
    }

    // Authenticates again on each call; after the first call this changes nothing, as
    // firstAuthenticationRegisters checks.
    QString mac(const QString& deviceId) { return authenticate(deviceId).value("mac_address").toString(); }

    QString addPlaylist(const QString& deviceId, const QString& name,
                        const QString& url = "http://panel.invalid") {
        // Two requests, one for the MAC and one for the add. The result is the new id, or empty
        // when the add fails, since an error body has no id.
        return call("/playlists", playlistRequest(deviceId, mac(deviceId), "", name, url))
            .json()
            .value("id")
            .toString();
    }

    // ---- management page

    Answer page() { return send(m_base, {}, {}, true); }

    // Fields are percent-encoded by formBody, and 303 answers come back as they are because send
    // turns redirects off.
    Answer postForm(const QString& path, const QList<std::pair<QString, QString>>& fields) {
        return send(m_base + path, formBody(fields), "application/x-www-form-urlencoded");
    }

    Answer signIn(const QString& macAddress, const QString& key) {
        // A fresh page gives a current token; m_net's cookie jar carries the session that the
        // token belongs to.
        const QString csrf = csrfOf(page().body);
        return postForm("manage/sign-in", {{"csrf", csrf}, {"mac", macAddress}, {"key", key}});
    }

    // A successful sign-in answers with a 303 redirect.
    bool signInAs(const QString& deviceId) {
        const QJsonObject auth = authenticate(deviceId);
        return signIn(auth.value("mac_address").toString(), auth.value("device_key").toString()).status ==
               303;
    }

private slots:
    // A fresh envelope, directory and network manager for each function, so a function that swaps
    // the alphabet or the cookie jar leaves nothing behind for the next one.
    void init() {
        m_envelope = DataEncodeRepository();
        m_dir = std::make_unique<QTemporaryDir>();
        m_net = std::make_unique<QNetworkAccessManager>();
        QVERIFY(startBackend());
    }

    // The network manager is dropped first, then the service is stopped with SIGTERM and its
    // process object freed. alphabetFromEnvFile calls this mid-test and must then build m_net
    // again.
    void cleanup() {
        m_net.reset();
        stopBackend();
        m_proc.reset();
    }

    void firstAuthenticationRegisters_data() {
        QTest::addColumn<QString>("deviceId");
        QTest::addColumn<QString>("expectedMac");  // empty: derived from the id
        // Ids carrying an adapter address keep its separator and come back in upper case.
        QTest::newRow("adapter address, dashes") << "orvane_AA-BB-CC-DD-EE-0F"
                                                 << "AA-BB-CC-DD-EE-0F";
        QTest::newRow("adapter address, colons") << "orvane_aa:bb:cc:dd:ee:0f"
                                                 << "AA:BB:CC:DD:EE:0F";
        QTest::newRow("machine id") << "orvane_4C4C4544-0042-3510-8052-B4C04F564433"
                                    << "";
        QTest::newRow("no prefix") << "some device"
                                   << "";
    }

    void firstAuthenticationRegisters() {
        QFETCH(QString, deviceId);
        QFETCH(QString, expectedMac);
        const QJsonObject first = authenticate(deviceId);
        const QString macAddress = first.value("mac_address").toString();
        // Ids with no address in them get a made-up MAC, colon-separated and upper-case.
        if (expectedMac.isEmpty())
            QVERIFY2(QRegularExpression("^([0-9A-F]{2}:){5}[0-9A-F]{2}$").match(macAddress).hasMatch(),
                     qPrintable(macAddress));
        else
            QCOMPARE(macAddress, expectedMac);
        // The device key is 6 to 8 upper-case letters or digits.
        QVERIFY(QRegularExpression("^[0-9A-Z]{6,8}$").match(first.value("device_key").toString()).hasMatch());
        // "0": no PIN has been set yet.
        QCOMPARE(first.value("parent_synced").toString(), QStringLiteral("0"));
        const QJsonArray demo{
            QJsonObject{{"id", "0"}, {"url", DEMO_URL}, {"name", "Demo"}, {"is_protected", "0"}}};
        QCOMPARE(first.value("urls").toArray(), demo);

        // The same device again: nothing new is made up.
        QCOMPARE(authenticate(deviceId), first);
        // The made-up MAC depends on the id: one extra character yields a different one.
        if (expectedMac.isEmpty()) QVERIFY(mac(deviceId + "x") != macAddress);
    }

    void slashesInPaths_data() {
        QTest::addColumn<QString>("prefix");
        QTest::newRow("single") << "/";
        QTest::newRow("doubled") << "//";
    }

    // The same four routes, each with one or two leading slashes, go over the raw socket. listed
    // goes through QNetworkAccessManager and confirms that each change landed; 2 is the demo plus
    // the added playlist.
    void slashesInPaths() {
        QFETCH(QString, prefix);
        const QString macAddress = mac(DEVICE_A);
        const Answer added = rawPost(
            prefix + "playlists", body(playlistRequest(DEVICE_A, macAddress, "", "P", "http://p.invalid")));
        const QString id = added.json().value("id").toString();
        QVERIFY2(added.status == 200 && !id.isEmpty(), added.body.constData());
        QCOMPARE(listed(DEVICE_A).size(), 2);
        const Answer removed =
            rawPost(prefix + "playlists/delete", body(deleteRequest(DEVICE_A, macAddress, id)));
        QCOMPARE(removed.json(), QJsonObject({{"status", true}}));
        QCOMPARE(rawPost(prefix + "parent-control/update", body(pinRequest(macAddress, "1357"))).status, 200);
        // An authenticate body holding only app_device_id is accepted, and the answer is an
        // envelope string under data.
        const Answer auth = rawPost(prefix + "authenticate", body({{"app_device_id", base64(DEVICE_A)}}));
        QCOMPARE(auth.status, 200);
        QVERIFY(auth.json().value("data").isString());
        // Back to the demo alone, so the delete sent with the row's prefix did remove the
        // playlist.
        QCOMPARE(listed(DEVICE_A).size(), 1);
    }

    void addEditDelete() {
        const QString macAddress = mac(DEVICE_A);
        const Answer first =
            call("/playlists", playlistRequest(DEVICE_A, macAddress, "", "News", "http://a.invalid"));
        QCOMPARE(first.status, 200);
        const QString id = first.json().value("id").toString();
        QCOMPARE(
            first.json(),
            QJsonObject({{"id", id}, {"url", "http://a.invalid"}, {"name", "News"}, {"is_protected", "0"}}));
        // Ids are positive decimal strings without leading zeros; 0 belongs to the demo.
        QVERIFY(QRegularExpression("^[1-9][0-9]*$").match(id).hasMatch());
        const QString second = addPlaylist(DEVICE_A, "Films");
        QVERIFY(!second.isEmpty() && second != id);
        // The demo comes first, then playlists in the order they were added.
        QCOMPARE(listed(DEVICE_A), QStringList({"0 Demo", id + " News", second + " Films"}));

        const Answer edited =
            call("/playlists", playlistRequest(DEVICE_A, macAddress, id, "Sport", "http://b.invalid"));
        QCOMPARE(edited.status, 200);
        QCOMPARE(edited.json().value("id").toString(), id);
        QCOMPARE(edited.json().value("url").toString(), QStringLiteral("http://b.invalid"));
        QCOMPARE(listed(DEVICE_A), QStringList({"0 Demo", id + " Sport", second + " Films"}));

        // The first delete answers status true; the same delete again answers status false, and an
        // edit of the deleted id answers 404.
        QCOMPARE(call("/playlists/delete", deleteRequest(DEVICE_A, macAddress, id)).json(),
                 QJsonObject({{"status", true}}));
        QCOMPARE(listed(DEVICE_A), QStringList({"0 Demo", second + " Films"}));
        QCOMPARE(call("/playlists/delete", deleteRequest(DEVICE_A, macAddress, id)).json().value("status"),
                 QJsonValue(false));
        QCOMPARE(call("/playlists", playlistRequest(DEVICE_A, macAddress, id, "x", "http://x")).status, 404);
        // A deleted id is never handed out again.
        QVERIFY(addPlaylist(DEVICE_A, "Again") != id);
    }

    // Each row pairs the device named in the request with the device whose MAC it carries. With
    // B's own id and MAC, A's playlist is simply not found for B: an edit gives 404 and a delete
    // gives 200 with status false. A MAC that belongs to another device, or a device the service
    // does not know, gives 403.
    void foreignRequestsAreRefused_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("sender");  // device id in the request
        QTest::addColumn<QString>("macOf");   // whose MAC the request carries
        QTest::addColumn<int>("status");
        QTest::newRow("edit another's playlist") << "/playlists" << DEVICE_B << DEVICE_B << 404;
        QTest::newRow("delete another's playlist") << "/playlists/delete" << DEVICE_B << DEVICE_B << 200;
        QTest::newRow("edit with another's MAC") << "/playlists" << DEVICE_B << DEVICE_A << 403;
        QTest::newRow("delete with another's MAC") << "/playlists/delete" << DEVICE_B << DEVICE_A << 403;
        QTest::newRow("edit from an unknown device") << "/playlists"
                                                     << "orvane_nobody" << DEVICE_A << 403;
        QTest::newRow("delete from an unknown device") << "/playlists/delete"
                                                       << "orvane_nobody" << DEVICE_A << 403;
        QTest::newRow("PIN for an unknown MAC") << "/parent-control/update"
                                                << ""
                                                << "" << 403;
    }

    void foreignRequestsAreRefused() {
        QFETCH(QString, path);
        QFETCH(QString, sender);
        QFETCH(QString, macOf);
        QFETCH(int, status);
        // The target is A's playlist; B is registered so that its MAC exists for the rows that use
        // it.
        const QString target = addPlaylist(DEVICE_A, "Mine");
        authenticate(DEVICE_B);
        const QStringList before = listed(DEVICE_A);
        // An empty macOf selects a fixed MAC that no device here was given; calling mac() would
        // register a device instead.
        const QString macAddress = macOf.isEmpty() ? QStringLiteral("02:00:00:00:00:99") : mac(macOf);

        // The kind of request follows the path, and the PIN row uses the MAC alone.
        const QJsonObject request = path == "/playlists"
                                        ? playlistRequest(sender, macAddress, target, "Theirs", "http://t")
                                    : path == "/playlists/delete" ? deleteRequest(sender, macAddress, target)
                                                                  : pinRequest(macAddress, "1234");
        const Answer a = call(path, request);
        QCOMPARE(a.status, status);
        // Every refusal carries status false, and those with a status other than 200 also carry an
        // error string.
        QCOMPARE(a.json().value("status"), QJsonValue(false));
        QVERIFY(a.status == 200 || a.json().value("error").isString());
        // Neither A's list nor its PIN state changed, so parent_synced stays "0".
        QCOMPARE(listed(DEVICE_A), before);
        QCOMPARE(authenticate(DEVICE_A).value("parent_synced").toString(), QStringLiteral("0"));
    }

    void unchangeablePlaylists_data() {
        QTest::addColumn<bool>("demo");
        QTest::addColumn<bool>("edit");
        QTest::newRow("edit the demo") << true << true;
        QTest::newRow("delete the demo") << true << false;
        QTest::newRow("edit a locked playlist") << false << true;
        QTest::newRow("delete a locked playlist") << false << false;
    }

    // The protected playlist is made through the signed-in management form with protected set to
    // 1. The JSON edit or delete then targets it, or the demo with id 0.
    void unchangeablePlaylists() {
        QFETCH(bool, demo);
        QFETCH(bool, edit);
        const QString macAddress = mac(DEVICE_A);
        QVERIFY(signInAs(DEVICE_A));
        QCOMPARE(postForm("manage/save", {{"csrf", csrfOf(page().body)},
                                          {"playlist_id", ""},
                                          {"name", "Locked"},
                                          {"url", "http://l.invalid"},
                                          {"protected", "1"}})
                     .status,
                 303);
        const QStringList before = listed(DEVICE_A);
        // The demo plus the locked playlist.
        QCOMPARE(before.size(), 2);
        // before[1] reads "<id> Locked", and section takes the id before the space.
        const QString id = demo ? QStringLiteral("0") : before[1].section(u' ', 0, 0);

        const Answer a =
            edit ? call("/playlists", playlistRequest(DEVICE_A, macAddress, id, "Changed", "http://c"))
                 : call("/playlists/delete", deleteRequest(DEVICE_A, macAddress, id));
        // Edits are refused with 403 and an error; deletes answer status false.
        if (edit) {
            QCOMPARE(a.status, 403);
            QVERIFY(a.json().value("error").isString());
        } else {
            QCOMPARE(a.json().value("status"), QJsonValue(false));
        }
        QCOMPARE(listed(DEVICE_A), before);
        // urls[1] is the locked playlist, still marked protected after the attempt.
        QCOMPARE(
            authenticate(DEVICE_A).value("urls").toArray()[1].toObject().value("is_protected").toString(),
            QStringLiteral("1"));
    }

    // Takes database snapshots around two PIN updates that use the same PIN for two devices. The
    // PIN text must appear in no cell, and in neither the database file nor its WAL. Each update
    // must add exactly one new cell, and the two new cells must differ, so the stored value does
    // not follow from the PIN alone.
    void pinIsStoredSalted() {
        const QString pin = QStringLiteral("739184");
        const QString macA = mac(DEVICE_A);
        const QString macB = mac(DEVICE_B);
        const QStringList start = databaseCells(dbPath());

        QCOMPARE(call("/parent-control/update", pinRequest(macA, pin)).json(),
                 QJsonObject({{"status", true}}));
        // parent_synced turns to "1" only for the device whose MAC was used.
        QCOMPARE(authenticate(DEVICE_A).value("parent_synced").toString(), QStringLiteral("1"));
        QCOMPARE(authenticate(DEVICE_B).value("parent_synced").toString(), QStringLiteral("0"));
        const QStringList afterA = databaseCells(dbPath());
        QCOMPARE(call("/parent-control/update", pinRequest(macB, pin)).status, 200);
        const QStringList afterB = databaseCells(dbPath());

        // No cell holds the PIN as text.
        for (const QString& cell : afterB) QVERIFY2(!cell.contains(pin), qPrintable(cell));
        // Raw bytes are searched as well, since a committed SQLite change can still sit in the
        // WAL.
        for (const QString& file : {dbPath(), dbPath() + "-wal"})
            QVERIFY(!test::readFile(file).contains(pin.toUtf8()));
        // The same PIN leaves a different trace for each device.
        const auto added = [](const QStringList& before, const QStringList& after) {
            // Cells present after but not before; as a set, a cell changed in place counts once,
            // under its new text.
            QSet<QString> s(after.begin(), after.end());
            for (const QString& c : before) s.remove(c);
            return s;
        };
        const auto traceA = added(start, afterA);
        const auto traceB = added(afterA, afterB);
        // Exactly one new cell per update, so the two traces can be compared directly.
        QCOMPARE(traceA.size(), 1);
        QCOMPARE(traceB.size(), 1);
        QVERIFY(*traceA.begin() != *traceB.begin());
    }

    void restartKeepsData_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    // Stops the service with the row's signal and requires exit code 0, then starts a new one on
    // the same database file. Authentication must return the identical object, including the PIN
    // flag and both playlists.
    void restartKeepsData() {
        QFETCH(int, signal);
        const QString id = addPlaylist(DEVICE_A, "Kept");
        QCOMPARE(call("/parent-control/update", pinRequest(mac(DEVICE_A), "2468")).status, 200);
        const QJsonObject before = authenticate(DEVICE_A);
        // Replaced before the restart; the new service listens on a port of its own, which
        // startBackend reads into m_base.
        m_net = std::make_unique<QNetworkAccessManager>();
        QCOMPARE(stopBackend(signal), 0);

        QVERIFY(startBackend());
        QCOMPARE(authenticate(DEVICE_A), before);
        QCOMPARE(before.value("parent_synced").toString(), QStringLiteral("1"));
        QCOMPARE(before.value("urls").toArray().size(), 2);
        // The id counter survives the restart, so the new add does not reuse the kept id.
        QVERIFY(addPlaylist(DEVICE_A, "New") != id);
    }

    // Each row is a body that must be refused with 400 and an error while every database cell
    // stays as it was. The rows cover broken JSON, broken envelopes, valid envelopes around the
    // wrong shape, missing or mistyped fields, and playlist addresses with other schemes or none.
    void malformedBodiesChangeNothing_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        // Uses the default alphabet, the same one the init service accepts, since authenticate
        // works there with a default envelope.
        const DataEncodeRepository envelope;
        const auto wrap = [&envelope](const QByteArray& payload) {
            return compact({{"data", envelope.customEncode(QString::fromUtf8(payload))}});
        };
        const auto request = playlistRequest(DEVICE_A, "AA:BB:CC:DD:EE:01", "", "Name", "http://n.invalid");
        auto noUrl = request;
        noUrl.remove("playlist_url");
        auto numberName = request;
        // A number where a string is expected.
        numberName["playlist_name"] = 5;
        QString outside = envelope.customEncode(QString::fromUtf8(compact(request)));
        // The head is at least two characters long; later positions may fall in the filler, which is not
        // read.
        outside[1] = u'*';

        QTest::newRow("not JSON") << "/playlists" << QByteArray("{\"data\": ");
        QTest::newRow("JSON array") << "/playlists" << QByteArray("[1, 2]");
        QTest::newRow("no data") << "/playlists" << compact({{"payload", "x"}});
        QTest::newRow("data is a number") << "/playlists" << QByteArray("{\"data\": 7}");
        QTest::newRow("character outside the alphabet") << "/playlists" << compact({{"data", outside}});
        // The last two characters of the encoding are replaced.
        QTest::newRow("marker outside the alphabet")
            << "/playlists" << compact({{"data", outside.chopped(2) + "!!"}});
        QTest::newRow("envelope of an array")
            << "/playlists" << wrap("[\"a long enough array to fill the head of an envelope\", 1, 2, 3]");
        QTest::newRow("missing playlist_url") << "/playlists" << wrap(compact(noUrl));
        QTest::newRow("name is a number") << "/playlists" << wrap(compact(numberName));
        // The scheme-relative address is refused along with the other schemes.
        for (const char* address :
             {"javascript:alert(1)", "file:///etc/passwd", "ftp://h/list.m3u", "//h/x"}) {
            auto other = request;
            other["playlist_url"] = address;
            QTest::newRow(qPrintable(QStringLiteral("address %1").arg(address)))
                << "/playlists" << wrap(compact(other));
        }
        QTest::newRow("delete without playlist_id") << "/playlists/delete"
                                                    << wrap(compact({{"app_device_id", base64(DEVICE_A)},
                                                                     {"mac_address", "AA:BB:CC:DD:EE:01"},
                                                                     {"app_type", "Windows"}}));
        QTest::newRow("PIN without parent_control")
            << "/parent-control/update"
            << wrap(compact({{"mac_address", "AA:BB:CC:DD:EE:01"}, {"version", "1"}}));
        // authenticate, which registers unknown devices, must refuse an id that is not Base64 and
        // write nothing.
        QTest::newRow("device id not Base64")
            << "authenticate"
            << wrap(compact(
                   {{"app_device_id", "%%% not base64 %%%"}, {"app_type", "Windows"}, {"version", "1"}}));
    }

    void malformedBodiesChangeNothing() {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        // An existing playlist gives the snapshot rows that a wrongly accepted update or delete
        // could touch.
        addPlaylist(DEVICE_A, "Existing");
        const QStringList before = databaseCells(dbPath());
        const Answer a = send(m_base + path, body, "application/json");
        QCOMPARE(a.status, 400);
        QVERIFY2(a.json().value("error").isString(), a.body.constData());
        // Snapshot equality: no table changed in any cell.
        QCOMPARE(databaseCells(dbPath()), before);
    }

    // A reversed default alphabet is one the default envelope does not read. The service takes it
    // from --env, so a default-envelope request gets 400 and a request in the reversed envelope
    // works.
    void alphabetFromEnvFile() {
        QString alphabet = m_envelope.alphabet();
        std::reverse(alphabet.begin(), alphabet.end());
        const QString env = m_dir->filePath("backend.env");
        QVERIFY(
            test::writeFile(env, "API_URL=http://127.0.0.1/\nENVELOPE_ALPHABET=" + alphabet.toUtf8() + "\n"));
        // Stops the init service; the new one starts without the demo option, so it lists no demo
        // playlist.
        cleanup();
        m_net = std::make_unique<QNetworkAccessManager>();
        QVERIFY(startBackend({"--env", env}));

        // A default-envelope request to the reconfigured service gets 400.
        QCOMPARE(call("authenticate", {{"app_device_id", base64(DEVICE_A)}}).status, 400);
        m_envelope = DataEncodeRepository(alphabet);
        QCOMPARE(authenticate(DEVICE_A).value("urls").toArray().size(), 0);  // no demo configured
        QVERIFY(!authenticate(DEVICE_A).value("device_key").toString().isEmpty());
    }

    // Each row gives arguments that must make the service exit with a positive code, print nothing
    // on stdout and name the given word on stderr. The bad alphabet row points --env at a file
    // whose alphabet is "abc".
    void startFailures_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("no database") << QStringList{"--listen", "127.0.0.1:0"} << "--db";
        QTest::newRow("bad listen address")
            << QStringList{"--db", "x.db", "--listen", "127.0.0.1"} << "--listen";
        QTest::newRow("unknown option") << QStringList{"--db", "x.db", "--verbose", "1"} << "--verbose";
        QTest::newRow("bad alphabet") << QStringList{"--db", "x.db", "--env", "@ENV"} << "ENVELOPE_ALPHABET";
        QTest::newRow("unusable database") << QStringList{"--db", "/proc/no-such-dir/x.db"} << "database";
        QTest::newRow("no connections per client")
            << QStringList{"--db", "x.db", "--connections-per-client", "0"} << "--connections-per-client";
    }

    void startFailures() {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const QString env = m_dir->filePath("bad.env");
        QVERIFY(test::writeFile(env, "ENVELOPE_ALPHABET=abc\n"));
        // Rows write "@ENV" and "x.db", and these are rewritten here to files in the temporary
        // directory.
        args.replaceInStrings("@ENV", env);
        // The pattern is anchored, so only an argument equal to x.db is rewritten.
        args.replaceInStrings(QRegularExpression("^x\\.db$"), m_dir->filePath("x.db"));
        const auto r = test::run(test::binary("orvane-backend"), args);
        QVERIFY(r.exitCode > 0);
        QVERIFY2(r.err.contains(message.toUtf8()), r.err.constData());
        // Nothing on stdout, so no listening line was printed.
        QVERIFY(r.out.isEmpty());
    }

    // A second account service or demo panel on a port in use fails at once instead of sharing it.
    void portInUseFails_data() {
        QTest::addColumn<QString>("binary");
        QTest::newRow("account service") << "orvane-backend";
        QTest::newRow("demo panel") << "orvane-panel";
    }
    void portInUseFails() {
        QFETCH(QString, binary);
        // The port of the service that init started, read from m_base.
        const QString listen = "127.0.0.1:" + QString::number(QUrl(m_base).port());
        QStringList args{"--listen", listen};
        // The backend gets a database of its own, so the port is the only thing the two processes
        // share.
        if (binary == "orvane-backend") args << "--db" << m_dir->filePath("second.db");
        const auto r = test::run(test::binary(qPrintable(binary)), args);
        QVERIFY(r.exitCode > 0);
        QVERIFY2(r.err.contains("address already in use"), r.err.constData());
        QVERIFY(!r.out.contains("listening on"));
        // The first one still answers everything.
        for (int i = 0; i < 20; ++i) QCOMPARE(page().status, 200);
    }

    // Sends 36 posts, 12 per device, before awaiting any answer, so they reach the service
    // together. Every answer must be 200 with a distinct id, and each device then lists 13
    // playlists: its 12 plus the demo.
    void concurrentAdds() {
        const QStringList devices{DEVICE_A, DEVICE_B, "orvane_third"};
        QList<QNetworkReply*> replies;
        for (const QString& d : devices) {
            // MACs are fetched before the burst, so every device is registered and the burst holds
            // only adds.
            const QString macAddress = mac(d);
            for (int i = 0; i < 12; ++i) {
                QNetworkRequest req{QUrl(m_base + "/playlists")};
                req.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
                replies << m_net->post(
                    req, body(playlistRequest(d, macAddress, "", QString::number(i), "http://c")));
            }
        }
        QSet<QString> ids;
        for (QNetworkReply* r : replies) {
            const Answer a = wait(r);
            QCOMPARE(a.status, 200);
            ids.insert(a.json().value("id").toString());
        }
        // ids is a set, so an id handed out twice would leave it smaller than the 36 replies.
        QCOMPARE(ids.size(), replies.size());
        for (const QString& d : devices) QCOMPARE(listed(d).size(), 13);
    }

    void signInRefusedGenerically_data() {
        QTest::addColumn<QString>("macAddress");
        QTest::addColumn<QString>("key");  // "@" stands for the right key
        // mid(7) drops the prefix, leaving A's MAC, paired here with a wrong key.
        QTest::newRow("wrong key") << DEVICE_A.mid(7) << "WRONG123";
        QTest::newRow("unknown MAC") << "02:00:00:00:00:77"
                                     << "@";
        // B's MAC with A's key.
        QTest::newRow("another device's key") << DEVICE_B.mid(7) << "@";
        QTest::newRow("empty") << ""
                               << "";
    }

    // Every failure must answer 401 with the same message, so the answer does not show whether the
    // MAC exists. B is registered first so its MAC is known, and "@" is replaced by A's key.
    void signInRefusedGenerically() {
        QFETCH(QString, macAddress);
        QFETCH(QString, key);
        authenticate(DEVICE_B);
        if (key == "@") key = authenticate(DEVICE_A).value("device_key").toString();
        const Answer a = signIn(macAddress, key);
        QCOMPARE(a.status, 401);
        QVERIFY(a.body.contains(
            "Sign-in failed. Check the MAC address and the device key that the player shows."));
        // Still signed out: the page shows the sign-in form.
        QVERIFY(page().body.contains("action=\"/manage/sign-in\""));
    }

    void pageShowsEscapedValues() {
        // The name and the address hold HTML special characters, which the page must show
        // entity-escaped.
        addPlaylist(DEVICE_A, "<script>x</script>", "http://e.invalid/?a=1&b=\"2\"");
        const QJsonObject auth = authenticate(DEVICE_A);
        // Lower case and dashes: the MAC is compared by its digits.
        const Answer signedIn = signIn(auth["mac_address"].toString().toLower().replace(u':', u'-'),
                                       auth["device_key"].toString());
        QCOMPARE(signedIn.status, 303);
        // The session cookie must be flagged HttpOnly and SameSite=Strict.
        QVERIFY(signedIn.setCookie.contains("HttpOnly"));
        QVERIFY(signedIn.setCookie.contains("SameSite=Strict"));

        const QByteArray html = page().body;
        QVERIFY(html.contains("&lt;script&gt;x&lt;/script&gt;"));
        QVERIFY(!html.contains("<script>"));
        QVERIFY(html.contains("http://e.invalid/?a=1&amp;b=&quot;2&quot;"));
        // The demo's address appears on the page too.
        QVERIFY(html.contains(DEMO_URL));
    }

    // form fetches a fresh token for each post. An empty playlist_id adds, an id renames, and
    // manage/delete ignores the name.
    void pageManagesPlaylists() {
        QVERIFY(signInAs(DEVICE_A));
        const auto form = [this](const QString& id, const QString& name) {
            return QList<std::pair<QString, QString>>{{"csrf", csrfOf(page().body)},
                                                      {"playlist_id", id},
                                                      {"name", name},
                                                      {"url", "http://w.invalid"}};
        };
        QCOMPARE(postForm("manage/save", form("", "Added here")).status, 303);
        // value(1) is the new playlist, with the demo at index 0.
        const QString id = listed(DEVICE_A).value(1).section(u' ', 0, 0);
        QCOMPARE(listed(DEVICE_A), QStringList({"0 Demo", id + " Added here"}));
        QVERIFY(page().body.contains("Added here"));

        QCOMPARE(postForm("manage/save", form(id, "Renamed")).status, 303);
        QCOMPARE(listed(DEVICE_A), QStringList({"0 Demo", id + " Renamed"}));

        QCOMPARE(postForm("manage/delete", form(id, "")).status, 303);
        QCOMPARE(listed(DEVICE_A), QStringList({"0 Demo"}));

        // Another device's playlist is out of reach of this session.
        const QString theirs = addPlaylist(DEVICE_B, "Theirs");
        // This still answers the usual 303, yet B keeps 2 playlists: the demo and its own.
        QCOMPARE(postForm("manage/delete", form(theirs, "")).status, 303);
        QCOMPARE(listed(DEVICE_B).size(), 2);

        // Signing out needs a current token as well.
        QCOMPARE(postForm("manage/sign-out", {{"csrf", csrfOf(page().body)}}).status, 303);
        QVERIFY(page().body.contains("action=\"/manage/sign-in\""));
        // The player's "Open Website" path leads to the same page.
        QVERIFY(send(m_base + "manage/playlists/", {}, {}, true).body.contains("action=\"/manage/sign-in\""));
    }

    // Clients that send their request head a line every 2 s hold a socket each, never the service:
    // others are answered meanwhile, and each slow one is dropped once its head is 10 s late. They
    // come from four addresses, each within its share of connections.
    void slowClientsAreDroppedAndOthersServed() {
        const QUrl url(m_base);
        constexpr int kSlow = 200;
        // Milliseconds at which each socket was disconnected, or -1 until then.
        std::vector<qint64> droppedAfter(kSlow, -1);
        std::vector<std::unique_ptr<QTcpSocket>> slow;
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < kSlow; ++i) {
            auto socket = std::make_unique<QTcpSocket>();
            connect(socket.get(), &QTcpSocket::disconnected, this,
                    [&droppedAfter, &clock, i] { droppedAfter[size_t(i)] = clock.elapsed(); });
            // Spread over four loopback addresses, 50 each, which stays below the default share of
            // 64 in connectionsPerClient, so all 200 stay open.
            socket->bind(QHostAddress(QStringLiteral("127.0.1.%1").arg(i % 4 + 1)), 0);
            socket->connectToHost(url.host(), quint16(url.port()));
            slow.push_back(std::move(socket));
        }
        // All 200 must connect before any line is sent.
        QTRY_VERIFY_WITH_TIMEOUT(
            std::all_of(slow.begin(), slow.end(),
                        [](const auto& s) { return s->state() == QAbstractSocket::ConnectedState; }),
            10000);
        // Drop delays are measured from here, the moment every head can start.
        const qint64 connectedAt = clock.elapsed();
        int line = 0;
        // The first call sends the request line and each later call one more header line, so every
        // head stays unfinished but active.
        const auto sendLine = [&] {
            for (auto& s : slow)
                if (s->state() == QAbstractSocket::ConnectedState)
                    s->write(line == 0 ? QByteArray("GET / HTTP/1.1\r\n")
                                       : "X-Line-" + QByteArray::number(line) + ": 1\r\n");
            ++line;
        };
        sendLine();
        QTimer lines;
        connect(&lines, &QTimer::timeout, this, sendLine);
        lines.start(2000);

        // After 3 s each slow head has sent two lines, and a normal request must still get 200
        // while all of them are open.
        QTest::qWait(3000);
        QElapsedTimer answered;
        answered.start();
        QCOMPARE(page().status, 200);
        qInfo("an ordinary request with %d slow clients open: %lld ms", kSlow, answered.elapsed());
        // Answered while every slow client was still held, not after they were dropped.
        QVERIFY(std::all_of(droppedAfter.begin(), droppedAfter.end(), [](qint64 t) { return t < 0; }));

        // All sockets must be dropped within 20 s. Lines keep arriving every 2 s, so the drops
        // come from the late head and not from idleness.
        QTRY_VERIFY_WITH_TIMEOUT(
            std::all_of(droppedAfter.begin(), droppedAfter.end(), [](qint64 t) { return t >= 0; }), 20000);
        const auto [first, last] = std::minmax_element(droppedAfter.begin(), droppedAfter.end());
        qInfo("slow clients dropped between %lld and %lld ms after connecting", *first - connectedAt,
              *last - connectedAt);
        // No drop earlier than 9 s after connecting, which leaves about a second of timing slack
        // under the 10 s limit.
        QVERIFY(*first - connectedAt >= 9000);
        QCOMPARE(page().status, 200);
    }

    // One client's idle connections cannot lock others out: past its share the service closes its
    // oldest idle one, so other addresses (loopback has many) and the same address are served while
    // it holds its share. Behind a trusted proxy the share is per forwarded address and the proxy's
    // own connections are not capped.
    void connectionsPerClient_data() {
        // share is how many hog connections must stay open, and opened is how many the hog client
        // tries.
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("share");
        QTest::addColumn<int>("opened");
        QTest::addColumn<bool>("proxy");
        QTest::newRow("1000 half-open, default share") << QStringList{} << 64 << 1000 << false;
        QTest::newRow("share set to 8") << QStringList{"--connections-per-client", "8"} << 8 << 100 << false;
        QTest::newRow("behind a proxy, per forwarded address")
            << QStringList{"--trust-proxy", "--connections-per-client", "8"} << 8 << 100 << true;
    }
    void connectionsPerClient() {
        QFETCH(QStringList, options);
        QFETCH(int, share);
        QFETCH(int, opened);
        QFETCH(bool, proxy);
        // Restarted with the row's options only, so no demo option is passed.
        stopBackend();
        QVERIFY(startBackend(options));
        const QUrl url(m_base);
        // A request from `from`, answered or not; the socket stays open when `keep` takes it.
        const auto request = [&url](const QString& from, const QByteArray& forwarded,
                                    std::unique_ptr<QTcpSocket>* keep = nullptr) {
            auto socket = std::make_unique<QTcpSocket>();
            socket->bind(QHostAddress(from), 0);
            socket->connectToHost(url.host(), quint16(url.port()));
            if (!socket->waitForConnected(5000)) return QByteArray("not connected");
            QByteArray head = "GET / HTTP/1.1\r\nHost: " + url.authority().toUtf8() + "\r\n";
            if (!forwarded.isEmpty()) head += "X-Forwarded-For: " + forwarded + "\r\n";
            // Without `keep` the request asks for Connection: close; with `keep` the socket is
            // handed to the caller, still open after the answer.
            socket->write(head + (keep ? "" : "Connection: close\r\n") + "\r\n");
            QByteArray answer;
            while (!answer.contains("</html>") && socket->waitForReadyRead(5000)) answer += socket->readAll();
            if (keep) *keep = std::move(socket);
            // Only the start of the status line, such as "HTTP/1.1 200", is returned for the
            // callers to compare.
            return answer.left(12);
        };
        // Counts sockets still connected, skipping empty slots.
        const auto held = [](const std::vector<std::unique_ptr<QTcpSocket>>& sockets) {
            return int(std::count_if(sockets.begin(), sockets.end(), [](const auto& s) {
                return s && s->state() == QAbstractSocket::ConnectedState;
            }));
        };

        std::vector<std::unique_ptr<QTcpSocket>> hog(static_cast<size_t>(opened));
        // Every connection comes from the proxy's address with one forwarded client; each is
        // answered and then kept open.
        if (proxy) {
            // Requests the proxy forwards for one client, each connection kept open afterwards.
            for (auto& s : hog)
                QCOMPARE(request("127.0.0.1", "198.51.100.7", &s), QByteArray("HTTP/1.1 200"));
        } else {
            // Connections that never send a byte.
            for (auto& s : hog) {
                // No bind: these come from the default local address used for loopback.
                s = std::make_unique<QTcpSocket>();
                s->connectToHost(url.host(), quint16(url.port()));
            }
        }
        // No socket is still resolving or connecting, so the count of held ones no longer rises.
        const auto settled = [&hog] {
            return std::none_of(hog.begin(), hog.end(), [](const auto& s) {
                return s->state() == QAbstractSocket::ConnectingState ||
                       s->state() == QAbstractSocket::HostLookupState;
            });
        };
        // The wait ends once at most `share` are held, for example 64 of 1000 half-open ones; the
        // next line then requires exactly `share`.
        QTRY_VERIFY_WITH_TIMEOUT(settled() && held(hog) <= share, 8000);
        QCOMPARE(held(hog), share);

        // Twenty other clients, each from a different loopback address or, behind the proxy, a
        // different forwarded address on a proxy connection, all kept open.
        std::vector<std::unique_ptr<QTcpSocket>> others(20);
        for (int i = 0; i < 20; ++i) {
            // Starting the last octet at 2 keeps these off the hog's own address.
            const QString from = proxy ? "127.0.0.1" : QStringLiteral("127.0.0.%1").arg(i + 2);
            const QByteArray forwarded = proxy ? "10.1.0." + QByteArray::number(i) : QByteArray();
            QCOMPARE(request(from, forwarded, &others[size_t(i)]), QByteArray("HTTP/1.1 200"));
        }
        // The same client still gets in: its oldest idle connection makes room.
        QCOMPARE(request("127.0.0.1", proxy ? "198.51.100.7" : ""), QByteArray("HTTP/1.1 200"));
        // One hog connection was closed to make room for the new one from the same client.
        QTRY_COMPARE(held(hog), share - 1);
        // Every other client keeps its connection: the proxy itself is never capped.
        QCOMPARE(held(others), 20);
    }

    // A body is capped on what it decodes to, as it arrives: a chunked stream or a small gzip body
    // that expands to 200 MB is refused without the service growing.
    void oversizedBodiesAreRefused_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("chunked, 200 MB") << "chunked";
        QTest::newRow("gzip expanding to 200 MB") << "gzip";
        QTest::newRow("declared length of 200 MB") << "length";
    }
    void oversizedBodiesAreRefused() {
        QFETCH(QString, kind);
        // Decimal: 200,000,000 bytes.
        constexpr qint64 k200MB = 200LL * 1000 * 1000;
        QCOMPARE(page().status, 200);
        authenticate(DEVICE_A);
        // The baseline is taken after a page and an authentication, so their allocations do not
        // count as growth.
        const qint64 before = residentKiB(m_proc->processId());

        const QUrl url(m_base);
        QTcpSocket socket;
        socket.connectToHost(url.host(), quint16(url.port()));
        QVERIFY(socket.waitForConnected(10000));
        // The raw socket sends the doubled slash as written, and the route still answers.
        QByteArray head = "POST //authenticate HTTP/1.1\r\nHost: " + url.authority().toUtf8() +
                          "\r\nContent-Type: application/json\r\n";
        QByteArray gzip;
        if (kind == "chunked") head += "Transfer-Encoding: chunked\r\n\r\n";
        if (kind == "length") head += "Content-Length: " + QByteArray::number(k200MB) + "\r\n\r\n";
        if (kind == "gzip") {
            // The header declares only the compressed size, not the 200 MB it expands to.
            gzip = gzipOfFiller(k200MB);
            qInfo("gzip body: %lld bytes", qint64(gzip.size()));
            head +=
                "Content-Encoding: gzip\r\nContent-Length: " + QByteArray::number(gzip.size()) + "\r\n\r\n";
        }
        socket.write(head);
        if (kind == "gzip") socket.write(gzip);
        // One chunk: its size in hex, 100000 for 1 MiB, then the data and a CRLF.
        const QByteArray chunk = QByteArray::number(1 << 20, 16) + "\r\n" + QByteArray(1 << 20, '[') + "\r\n";
        QByteArray answer;
        // Sends 1 MiB at a time until 200 MB are out, the connection drops, or an answer head
        // arrives. The gzip body has already been written whole, so that case makes one pass that
        // only waits and reads.
        for (qint64 sent = 0; sent < k200MB && socket.state() == QAbstractSocket::ConnectedState;) {
            if (kind != "gzip") {
                socket.write(kind == "chunked" ? chunk : QByteArray(1 << 20, '['));
                sent += 1 << 20;
            } else {
                sent = k200MB;
            }
            socket.waitForBytesWritten(2000);
            // A short read wait between writes lets an early 413 be noticed so that sending stops.
            socket.waitForReadyRead(10);
            answer += socket.readAll();
            if (answer.contains("\r\n\r\n")) break;
        }
        // Once sending ends, reading goes on, waiting up to 5 s each time, for the answer head.
        while (!answer.contains("\r\n\r\n") && socket.state() == QAbstractSocket::ConnectedState &&
               socket.waitForReadyRead(5000))
            answer += socket.readAll();
        answer += socket.readAll();
        // The refusal can be lost to the reset of a connection closed with unread data; either way
        // the body went no further.
        if (!answer.isEmpty()) QVERIFY2(answer.startsWith("HTTP/1.1 413"), answer.left(200).constData());
        const qint64 grown = residentKiB(m_proc->processId()) - before;
        qInfo("service grew by %lld KiB", grown);
        // Growth must stay under 8 MiB (8192 KiB), far below the 200 MB the body declares or
        // expands to.
        QVERIFY2(grown < 8 * 1024, qPrintable(QString::number(grown)));
        // The service still answers afterwards.
        QCOMPARE(page().status, 200);
    }

    // A small compressed body within the cap is read like a plain one.
    void compressedBodyWithinTheCap() {
        const QByteArray plain =
            body({{"app_device_id", base64(DEVICE_A)}, {"app_type", "Windows"}, {"version", "1.0.0"}});
        QByteArray gz;
        {
            z_stream z{};
            // windowBits 15 + 16 gives the gzip wrapper that the Content-Encoding header names;
            // deflateBound sizes the buffer so that one Z_FINISH call completes the stream.
            deflateInit2(&z, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
            gz.resize(qsizetype(deflateBound(&z, uLong(plain.size()))));
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.constData()));
            z.avail_in = uInt(plain.size());
            z.next_out = reinterpret_cast<Bytef*>(gz.data());
            z.avail_out = uInt(gz.size());
            QCOMPARE(deflate(&z, Z_FINISH), Z_STREAM_END);
            // Trimmed to the bytes actually written.
            gz.resize(qsizetype(z.total_out));
            deflateEnd(&z);
        }
        QNetworkRequest req{QUrl(m_base + "authenticate")};
        req.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        req.setRawHeader("Content-Encoding", "gzip");
        const Answer a = wait(m_net->post(req, gz));
        QCOMPARE(a.status, 200);
        // The same bytes labelled br get 415: an encoding the service does not decode is refused.
        req.setRawHeader("Content-Encoding", "br");
        QCOMPARE(wait(m_net->post(req, gz)).status, 415);
    }

    // Wrong device keys are counted per device too: guesses spread over many addresses stop after
    // ten. The address comes from X-Forwarded-For only when the service is told it sits behind a
    // proxy; otherwise the header is ignored and the guesses all count against the one address.
    void signInLimitedPerDeviceAndAddress_data() {
        QTest::addColumn<bool>("trustProxy");
        QTest::newRow("behind a trusted proxy") << true;
        QTest::newRow("direct, the header ignored") << false;
    }
    void signInLimitedPerDeviceAndAddress() {
        QFETCH(bool, trustProxy);
        // Restarted with --trust-proxy, passing the demo option again because extra arguments
        // replace the defaults.
        if (trustProxy) {
            stopBackend();
            QVERIFY(startBackend({"--demo-playlist-url", DEMO_URL, "--trust-proxy"}));
        }
        const QJsonObject a = authenticate(DEVICE_A);
        const QJsonObject b = authenticate(DEVICE_B);
        // Fetches the page and posts the sign-in form with X-Forwarded-For naming `address`. On
        // the post another entry comes first, so the result depends on the last entry being taken
        // as the client when the proxy is trusted.
        const auto signInFrom = [this](const QString& address, const QString& macAddress,
                                       const QString& key) {
            QNetworkRequest get{QUrl(m_base)};
            get.setRawHeader("X-Forwarded-For", address.toUtf8());
            const QString csrf = csrfOf(wait(m_net->get(get)).body);
            QNetworkRequest post{QUrl(m_base + "manage/sign-in")};
            post.setRawHeader("X-Forwarded-For", "203.0.113.7, " + address.toUtf8());
            post.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
            post.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                              QNetworkRequest::ManualRedirectPolicy);
            return wait(m_net->post(post, formBody({{"csrf", csrf}, {"mac", macAddress}, {"key", key}})))
                .status;
        };
        // Ten wrong keys for A, each from a different forwarded address, so no single address
        // reaches a limit by itself.
        for (int i = 0; i < 10; ++i)
            QCOMPARE(signInFrom("10.0.0." + QString::number(i), a["mac_address"].toString(), "WRONG123"),
                     401);
        // The device is locked, whatever the address.
        QCOMPARE(signInFrom("10.0.1.1", a["mac_address"].toString(), a["device_key"].toString()), 401);
        // Another device from a new address: only a trusted proxy's header makes the address new.
        QCOMPARE(signInFrom("10.0.1.2", b["mac_address"].toString(), b["device_key"].toString()),
                 trustProxy ? 303 : 401);
    }

    // A guesser that signs in to a device of its own between guesses keeps its address's count:
    // nine wrong guesses, one own success, twice over, and the address is locked.
    void ownSignInKeepsTheAddressCount() {
        // Round 0 makes nine wrong guesses against made-up MACs and then an own sign-in that must
        // succeed. Round 1 makes nine more, and its own sign-in is not checked. The final sign-in
        // for B with its right key must get 401, so the own success did not reset the address's
        // count.
        const QJsonObject own = authenticate(DEVICE_A);
        const QJsonObject target = authenticate(DEVICE_B);
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < 9; ++i)
                QCOMPARE(signIn(QStringLiteral("02:00:00:00:%1:%2").arg(round).arg(i, 2, 10, QChar('0')),
                                "WRONG123")
                             .status,
                         401);
            const int status = signIn(own["mac_address"].toString(), own["device_key"].toString()).status;
            if (round == 0) QCOMPARE(status, 303);
        }
        QCOMPARE(signIn(target["mac_address"].toString(), target["device_key"].toString()).status, 401);
    }

    // An acknowledged change is on disk before the answer leaves: the thread that wrote the
    // playlist into the WAL syncs that file before it sends anything on a socket.
    void acknowledgedChangesAreSynced() {
        // strace with -ff writes one file per traced thread, named trace.<id>. -y prints the path
        // behind each descriptor, which the patterns below match, and -s 8192 keeps enough of the
        // written data to find the playlist name.
        if (QStandardPaths::findExecutable("strace").isEmpty())
            QFAIL("strace is missing (scripts/bootstrap.sh)");
        stopBackend();
        const QString prefix = m_dir->filePath("trace");
        QVERIFY(
            startBackend({}, {"strace", "-f", "-ff", "-qq", "-y", "-s", "8192", "-e",
                              "trace=pwrite64,write,writev,sendto,sendmsg,fsync,fdatasync", "-o", prefix}));
        // A name that appears nowhere else, so a WAL write holding it marks the playlist's own
        // write.
        const QString name = QStringLiteral("durable-7c1f0e");
        QVERIFY(!addPlaylist(DEVICE_A, name).isEmpty());
        // The trace files are read only after the service and its tracer have exited.
        QCOMPARE(stopBackend(), 0);

        // These match strace lines by system call and by the path printed in angle brackets: WAL
        // writes, WAL fsync or fdatasync calls, and writes or sends on TCP or other sockets.
        static const QRegularExpression walWrite(QStringLiteral("^pwrite64\\(\\d+<[^>]*-wal>"));
        static const QRegularExpression walSync(QStringLiteral("^f(data)?sync\\(\\d+<[^>]*-wal>"));
        static const QRegularExpression socketSend(
            QStringLiteral("^(write|writev|sendto|sendmsg)\\(\\d+<(TCP|socket)"));
        int checked = 0;
        const QDir dir(m_dir->path());
        // In each thread's file, finds the last WAL write holding the name, then the first later
        // WAL sync or socket send; that next line must be the sync.
        for (const QString& file : dir.entryList({"trace.*"}, QDir::Files)) {
            const QStringList lines = QString::fromUtf8(test::readFile(dir.filePath(file))).split(u'\n');
            qsizetype last = -1;
            for (qsizetype i = 0; i < lines.size(); ++i)
                if (walWrite.match(lines[i]).hasMatch() && lines[i].contains(name)) last = i;
            if (last < 0) continue;
            ++checked;
            QString next;
            for (qsizetype i = last + 1; i < lines.size() && next.isEmpty(); ++i)
                if (walSync.match(lines[i]).hasMatch() || socketSend.match(lines[i]).hasMatch())
                    next = lines[i];
            QVERIFY2(walSync.match(next).hasMatch(), qPrintable(file + ": " + next.left(160)));
        }
        // With no trace files at all strace could not trace here, and the function is skipped
        // rather than failed.
        if (checked == 0 && QDir(m_dir->path()).entryList({"trace.*"}).isEmpty())
            QSKIP("strace could not trace here");
        // Exactly one thread wrote the name into the WAL.
        QCOMPARE(checked, 1);
    }

    // Anonymous visits have a cap of their own and never push a signed-in session out.
    void anonymousVisitsKeepSignedInSessions() {
        QVERIFY(signInAs(DEVICE_A));
        QNetworkAccessManager anonymous;
        // No cookie jar and manual cookie saving, so every visit is a new visitor as far as
        // cookies go.
        anonymous.setCookieJar(nullptr);
        // 5100 visits in all, each finished reply starting the next.
        constexpr int kVisits = 5100;
        int done = 0, ok = 0;
        QEventLoop loop;
        int started = 0;
        std::function<void()> next = [&] {
            if (started >= kVisits) return;
            ++started;
            QNetworkRequest req{QUrl(m_base)};
            req.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
            QNetworkReply* reply = anonymous.get(req);
            connect(reply, &QNetworkReply::finished, this, [&, reply] {
                ok += reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
                reply->deleteLater();
                if (++done == kVisits) loop.quit();
                next();
            });
        };
        // Starts 32 requests, so 32 stay in flight until all 5100 have started.
        for (int i = 0; i < 32; ++i) next();
        // A 120 s limit on the whole run; if it is reached, ok falls short and the comparison
        // fails.
        QTimer::singleShot(120000, &loop, &QEventLoop::quit);
        loop.exec();
        QCOMPARE(ok, kVisits);
        // m_net still holds the session cookie, and the page shows the sign-out form, so the
        // session survived the anonymous visits.
        QVERIFY(page().body.contains("action=\"/manage/sign-out\""));
    }

    void postsWithoutTheTokenAreRefused_data() {
        QTest::addColumn<QString>("token");  // "@other": a token of another session
        QTest::newRow("no token") << "";
        QTest::newRow("wrong token") << "not-the-token";
        QTest::newRow("another session's token") << "@other";
    }

    void postsWithoutTheTokenAreRefused() {
        QFETCH(QString, token);
        QVERIFY(signInAs(DEVICE_A));
        if (token == "@other") {
            // A second visitor with a cookie jar of its own.
            auto mine = std::exchange(m_net, std::make_unique<QNetworkAccessManager>());
            token = csrfOf(page().body);
            m_net = std::move(mine);
        }
        const QStringList before = listed(DEVICE_A);
        QList<std::pair<QString, QString>> fields{
            {"playlist_id", ""}, {"name", "Forged"}, {"url", "http://f"}};
        // With no token the field is left out entirely rather than sent empty.
        if (!token.isEmpty()) fields.append({"csrf", token});
        // A missing token, a wrong one and another session's each give 403.
        QCOMPARE(postForm("manage/save", fields).status, 403);
        // Signing out without a valid token is refused too, and the session stays, as the last
        // check confirms.
        QCOMPARE(postForm("manage/sign-out", fields).status, 403);
        QCOMPARE(listed(DEVICE_A), before);
        QVERIFY(page().body.contains("action=\"/manage/sign-out\""));
    }

private:
    // Recreated by init for each function, so its database and env files start out absent.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_proc;
    // Holds the cookie jar and, with it, the management-page session.
    std::unique_ptr<QNetworkAccessManager> m_net;
    // Used by body and authenticate; alphabetFromEnvFile replaces it with one on a reversed
    // alphabet.
    DataEncodeRepository m_envelope;
    // The base URL from the service's listening line, ending in a slash.
    QString m_base;
};

// Creates a QCoreApplication, which the network manager and the local event loops in wait need.
QTEST_GUILESS_MAIN(TestBackend)
#include "tst_backend.moc"
