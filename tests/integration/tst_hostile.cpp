// The catalogue load against a panel and M3U addresses that answer without end, too much, or with
// an entry of any size: each such list fails on its own (with a log line), in bounded memory, and
// the rest of the catalogue loads.

#include "TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <atomic>
#include <csignal>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace orvane;

namespace {

// A panel that serves on loopback from threads of its own, so that the test can wait on the
// player's command line meanwhile. Each request gets a writer that sends until it returns false
// (the client went away).
class HostileServer {
public:
    using Send = std::function<bool(const std::string&)>;
    using Route = std::function<void(const std::string& target, const Send& send)>;

    explicit HostileServer(Route route) : m_route(std::move(route)) {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(m_listener, 16);
        // Port 0 was bound, so the kernel picked a free port; getsockname reads it back, and url()
        // builds every address from it.
        socklen_t len = sizeof addr;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
        // Accepts until accept fails, which happens once the destructor shuts the listener down.
        // Each connection gets its own thread, so a route that streams without end does not hold
        // up the login or other list requests.
        m_accepter = std::thread([this] {
            for (;;) {
                const int fd = ::accept(m_listener, nullptr, nullptr);
                if (fd < 0) return;
                m_clients.emplace_back([this, fd] { serve(fd); });
            }
        });
    }
    // shutdown wakes the blocked accept so the accepter thread can return and be joined. A client
    // thread running endless() ends only after a send fails, that is, once the player has closed
    // that connection.
    ~HostileServer() {
        ::shutdown(m_listener, SHUT_RDWR);
        ::close(m_listener);
        m_accepter.join();
        for (auto& t : m_clients) t.join();
    }

    QString url(const char* path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
    }

private:
    // Reads only up to the blank line that ends the request head; any body is ignored. If the
    // client closes early, the partial head is parsed as it is.
    void serve(int fd) {
        std::string head;
        char buf[4096];
        while (head.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            head.append(buf, size_t(n));
        }
        const size_t sp = head.find(' ');
        // The target is the second space-separated token of the request line: "GET /get.php?a=b
        // HTTP/1.1" gives "/get.php?a=b".
        const std::string target = head.substr(sp + 1, head.find(' ', sp + 1) - sp - 1);
        // The writer reports true only when the whole buffer went out. MSG_NOSIGNAL makes a closed
        // peer return an error instead of raising SIGPIPE in the test process.
        m_route(target, [fd](const std::string& bytes) {
            return ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size());
        });
        ::close(fd);
    }

    int m_listener = -1;
    quint16 m_port = 0;
    Route m_route;
    std::thread m_accepter;
    std::vector<std::thread> m_clients;
};

// Content-Length equals the body size and the server closes the connection afterwards, so the
// client reads exactly this body.
std::string whole(const std::string& body, const char* type = "application/json") {
    return "HTTP/1.1 200 OK\r\nContent-Type: " + std::string(type) +
           "\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// Sends a head and then `piece` again and again, without an end, until the client leaves.
void endless(const HostileServer::Send& send, const std::string& head, const std::string& first,
             const std::string& piece, bool chunked) {
    // `first` is sent once after the head, for example "[" opening a JSON array, so the stream
    // starts like a valid document.
    if (!send(head) || !send(first)) return;
    std::string block;
    while (block.size() < 256 * 1024) block += piece;
    // Wraps the block as one chunk: hex size, CRLF, data, CRLF. A block of 262144 bytes would get
    // the prefix "40000". Repeating it gives well-formed chunks with no closing zero-length chunk.
    if (chunked) {
        std::ostringstream size;
        size << std::hex << block.size();
        block = size.str() + "\r\n" + block + "\r\n";
    }
    while (send(block)) {
    }
}

// Answer to any request without "action=", with user_info and server_info objects.
const std::string kLogin =
    "{\"user_info\":{\"username\":\"u\",\"password\":\"p\",\"auth\":1,\"status\":\"Active\",\"exp_date\":"
    "\"1999999999\","
    "\"max_connections\":\"1\"},\"server_info\":{\"url\":\"127.0.0.1\",\"port\":\"80\",\"server_protocol\":"
    "\"http\","
    "\"timezone\":\"UTC\",\"timestamp_now\":1797484558,\"time_now\":\"2026-12-17 05:15:58\"}}";
// Two live channels; the list test expects exactly two channels to survive.
const std::string kChannels =
    "[{\"num\":1,\"name\":\"One\",\"stream_type\":\"live\",\"stream_id\":1,\"stream_icon\":\"\",\"category_"
    "id\":\"1\"},"
    "{\"num\":2,\"name\":\"Two\",\"stream_type\":\"live\",\"stream_id\":2,\"stream_icon\":\"\",\"category_"
    "id\":\"1\"}]";
// The trailing comma lets repeats after "[" form an array that never closes.
const std::string kMovie =
    "{\"num\":1,\"name\":\"Endless\",\"stream_type\":\"movie\",\"stream_id\":7,\"stream_icon\":\"\","
    "\"rating\":\"5\","
    "\"category_id\":\"2\",\"container_extension\":\"mp4\"},";

}  // namespace

class TestHostile : public QObject {
    Q_OBJECT

    struct Load {
        int exitCode = -1;
        QJsonObject out;
        QByteArray err;
        qint64 peakKiB = -1;
    };

    // The command line's catalogue load, with a 16 MiB answer cap, under GNU time for its peak.
    Load load(const QString& playlistUrl) {
        // Copies the built .env and drops any ANSWER_SIZE_LIMIT_MB line, so the 16 MiB line
        // appended below is the only one. The log checks for "passed 16 MiB" depend on it.
        QByteArray env;
        for (const QByteArray& line : test::readFile(test::binary(".env")).split('\n'))
            if (!line.startsWith("ANSWER_SIZE_LIMIT_MB=")) env += line + '\n';
        env += "ANSWER_SIZE_LIMIT_MB=16\n";
        const QString envPath = m_dir.filePath("hostile.env");
        test::writeFile(envPath, env);
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("ORVANE_ENV_FILE", envPath);
        // Each run gets a new numbered data directory, so no run reads a catalogue stored by an
        // earlier one.
        const QString data = m_dir.filePath(QString::number(++m_runs));
        // GNU time prints the maximum resident set size, in KiB, to stderr after the child exits.
        // The run has a 60000 ms timeout.
        const auto r = test::run("/usr/bin/time",
                                 {"-f", "peak-kib %M", test::binary("orvane-cli"), "catalog", "load",
                                  "--playlist-url", playlistUrl, "--data-dir", data},
                                 {}, e, 60000);
        Load l;
        l.exitCode = r.exitCode;
        // Output that is not a JSON object yields an empty object, so the later "movies" and
        // "channels" lookups give empty arrays.
        l.out = QJsonDocument::fromJson(r.out).object();
        l.err = r.err;
        static const QRegularExpression peak("peak-kib (\\d+)");
        // Without a match the capture is empty and toLongLong gives 0.
        l.peakKiB = peak.match(QString::fromUtf8(r.err)).captured(1).toLongLong();
        // Integer division: 150000 KiB logs as 146 MiB.
        qInfo("peak %lld MiB", l.peakKiB / 1024);
        return l;
    }

    QTemporaryDir m_dir;
    int m_runs = 0;

private slots:
    // A list answer that never ends (or announces 8 GiB) stops at the cap and fails that list;
    // the channels still load.
    void endlessListFailsAlone_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("chunked without end") << "chunked";
        QTest::newRow("no length, never closed") << "open";
        QTest::newRow("announces 8 GiB") << "announced";
    }
    void endlessListFailsAlone() {
        QFETCH(QString, kind);
        // Routes by query: no action means login, live streams get the two channels, VOD gets the
        // hostile answer, and any other action gets "[]".
        HostileServer panel([&](const std::string& target, const HostileServer::Send& send) {
            if (target.find("action=") == std::string::npos) return void(send(whole(kLogin)));
            if (target.find("action=get_live_streams") != std::string::npos)
                return void(send(whole(kChannels)));
            if (target.find("action=get_vod_streams") == std::string::npos) return void(send(whole("[]")));
            std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n";
            // Chunked sends no final chunk, "open" gives no length and never closes, and
            // "announced" declares 8589934592 bytes, far above the cap.
            if (kind == "chunked") head += "Transfer-Encoding: chunked\r\n\r\n";
            if (kind == "open") head += "Connection: close\r\n\r\n";
            if (kind == "announced") head += "Content-Length: 8589934592\r\n\r\n";
            // In chunked mode even the opening "[" must sit inside a chunk, so it is sent as a
            // one-byte chunk.
            endless(send, head, kind == "chunked" ? "1\r\n[\r\n" : "[", kMovie, kind == "chunked");
        });
        const Load l = load(panel.url("/get.php?username=u&password=p"));
        // Exit code 0 shows that one failed list does not fail the whole load.
        QCOMPARE(l.exitCode, 0);
        QVERIFY2(l.err.contains("passed 16 MiB"), l.err.constData());
        QCOMPARE(l.out.value("movies").toArray().size(), 0);
        QCOMPARE(l.out.value("channels").toArray().size(), 2);
        // 200 * 1024 KiB is 200 MiB of peak resident memory.
        QVERIFY2(l.peakKiB < 200 * 1024, qPrintable(QString::number(l.peakKiB)));
    }

    // A login answer without end ends the session start with a handled failure.
    void endlessLoginFails() {
        // Every request, the login included, gets a JSON string opened inside user_info.message
        // that is never closed.
        HostileServer panel([](const std::string&, const HostileServer::Send& send) {
            endless(send, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n",
                    "{\"user_info\":{\"message\":\"", "x", false);
        });
        const Load l = load(panel.url("/get.php?username=u&password=p"));
        // Only a non-negative exit code is required here; the log line and the memory peak are
        // what this test pins down.
        QVERIFY(l.exitCode >= 0);
        QVERIFY2(l.err.contains("login answer passed 16 MiB"), l.err.constData());
        QVERIFY2(l.peakKiB < 200 * 1024, qPrintable(QString::number(l.peakKiB)));
    }

    // An M3U playlist without end fails as a whole at the cap; one with a single huge entry keeps
    // the others.
    void m3uWithoutEndOrWithAHugeEntry_data() {
        QTest::addColumn<bool>("endlessList");
        QTest::newRow("endless playlist") << true;
        QTest::newRow("one entry of 4 MiB") << false;
    }
    void m3uWithoutEndOrWithAHugeEntry() {
        QFETCH(bool, endlessList);
        HostileServer server([&](const std::string&, const HostileServer::Send& send) {
            const std::string entry = "#EXTINF:-1 tvg-name=\"A\" group-title=\"G\",A\nhttp://h/live/a.ts\n";
            if (endlessList) {
                endless(send, "HTTP/1.1 200 OK\r\nContent-Type: audio/x-mpegurl\r\nConnection: close\r\n\r\n",
                        "#EXTM3U\n", entry, false);
                return;
            }
            const std::string huge =
                "#EXTINF:-1 tvg-name=\"H\",H\nhttp://h/live/" + std::string(4 << 20, 'h') + ".ts\n";
            send(whole("#EXTM3U\n" + entry + huge + entry, "audio/x-mpegurl"));
        });
        const Load l = load(server.url("/list.m3u"));
        QCOMPARE(l.exitCode, 0);
        if (endlessList) {
            QVERIFY2(l.err.contains("M3U playlist passed 16 MiB"), l.err.constData());
            // Zero channels: the entries received before the cap are discarded along with the
            // rest.
            QCOMPARE(l.out.value("channels").toArray().size(), 0);
        } else {
            QVERIFY2(l.err.contains("1 M3U entries longer than 1024 KiB were skipped"), l.err.constData());
            QCOMPARE(l.out.value("channels").toArray().size(), 2);
        }
        QVERIFY2(l.peakKiB < 200 * 1024, qPrintable(QString::number(l.peakKiB)));
    }

    // A playlist address that names a local file (as a panel or as an M3U) is never read.
    void localPlaylistAddressesAreRefused_data() {
        QTest::addColumn<QString>("form");
        QTest::newRow("M3U file") << "file://%1";
        QTest::newRow("panel on a file") << "file://%1?username=u&password=p";
        // An address with leading whitespace must be refused as well.
        QTest::newRow("leading space") << " file://%1";
    }
    void localPlaylistAddressesAreRefused() {
        QFETCH(QString, form);
        const QString local = m_dir.filePath("local.m3u");
        // The file holds a valid channel, so zero channels shows it was never read.
        test::writeFile(local, "#EXTM3U\n#EXTINF:-1 group-title=\"G\",Secret\nhttp://h/live/secret.ts\n");
        const Load l = load(form.arg(local));
        QVERIFY2(l.err.contains("the scheme file"), l.err.constData());
        QCOMPARE(l.out.value("channels").toArray().size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestHostile)
#include "tst_hostile.moc"
