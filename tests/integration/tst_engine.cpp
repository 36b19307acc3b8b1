// The real libmpv engine, headless, on media made here with ffmpeg and served over loopback HTTP.
#include "TestSupport.h"

#include "player/MpvEngine.h"
#include "shared/utils/AppConstants.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

#include <mpv/client.h>

#include <memory>
#include <optional>
#include <type_traits>

using namespace orvane;

namespace {

// Serves files from a directory with byte ranges, and records each request's headers.
class MediaServer : public QObject {
public:
    // One parsed HTTP request as received, kept so that tests can check exactly what the engine
    // sent.
    struct Request {
        QByteArray path;
        QMap<QByteArray, QByteArray> headers;  // names in lower case
    };

    // Listens on a free loopback port; url() reads back whichever port was chosen.
    explicit MediaServer(QString dir) : m_dir(std::move(dir)) {
        m_server.listen(QHostAddress::LocalHost);
        // One signal can stand for several queued connections, so the loop takes every pending
        // one.
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection()) serve(s);
        });
    }
    QString url(const QString& name) const {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_server.serverPort()).arg(name);
    }
    const QList<Request>& requests() const { return m_requests; }
    // The first request for exactly this path (query included), if any came.
    std::optional<Request> requestFor(const QByteArray& path) const {
        for (const Request& r : m_requests)
            if (r.path == path) return r;
        return std::nullopt;
    }

private:
    void serve(QTcpSocket* socket) {
        // Each socket gets its own buffer, kept alive by the lambda's copy of the pointer, because
        // a request's headers can arrive across several readyRead calls.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            *buffer += socket->readAll();
            // Nothing is parsed until the blank line that ends the headers arrives. Any request
            // body is ignored.
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0) return;
            const QList<QByteArray> lines = buffer->left(end).split('\n');
            buffer->clear();
            Request r;
            // The path is the second word of the request line, query included: "GET
            // /clip.ts?hls=web HTTP/1.1" gives "/clip.ts?hls=web".
            r.path = lines.value(0).split(' ').value(1);
            for (const QByteArray& line : lines.mid(1)) {
                const qsizetype colon = line.indexOf(':');
                // Lines are split on '\n' only, so trimming removes the trailing '\r'. A colon at
                // position 0 or no colon at all means the line is not stored.
                if (colon > 0)
                    r.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
            }
            // The request is recorded before it is answered, so tests also see requests that got a
            // 404.
            m_requests.append(r);
            answer(socket, r);
        });
    }

    void answer(QTcpSocket* socket, const Request& r) {
        // A query only marks which open asked: the file is the path before it.
        const QByteArray body = test::readFile(m_dir + QString::fromUtf8(r.path.split('?').first()));
        // A file that cannot be read, or an empty one, is answered with a 404.
        if (body.isEmpty()) {
            socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        qsizetype from = 0, to = body.size() - 1;
        const QByteArray range = r.headers.value("range");
        const bool partial = range.startsWith("bytes=");
        // "bytes=100-" serves from byte 100 to the end, and "bytes=100-199" serves bytes 100 to
        // 199. An end past the file is clamped to its last byte.
        if (partial) {
            const QList<QByteArray> ends = range.mid(6).split('-');
            from = ends.value(0).toLongLong();
            if (!ends.value(1).isEmpty()) to = qMin(to, qsizetype(ends.value(1).toLongLong()));
        }
        // A start beyond the last byte leaves nothing to send, so the answer is a 416.
        if (from > to) {
            socket->write(
                "HTTP/1.1 416 Range Not Satisfiable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        QByteArray head = partial ? "HTTP/1.1 206 Partial Content\r\n" : "HTTP/1.1 200 OK\r\n";
        head += "Content-Type: application/octet-stream\r\nAccept-Ranges: bytes\r\n";
        if (partial)
            head += "Content-Range: bytes " + QByteArray::number(from) + "-" + QByteArray::number(to) + "/" +
                    QByteArray::number(body.size()) + "\r\n";
        // The length counts both ends of the range: bytes 100 to 199 give 100.
        head += "Content-Length: " + QByteArray::number(to - from + 1) + "\r\nConnection: close\r\n\r\n";
        socket->write(head + body.mid(from, to - from + 1));
        // Every answer closes its connection, as its Connection: close header says, so each open
        // or range read arrives as a new request.
        socket->disconnectFromHost();
    }

    QString m_dir;
    QTcpServer m_server;
    QList<Request> m_requests;
};

// Sends a file's bytes to whoever connects, with no protocol around them: what a raw "tcp://"
// or "unix:" address reads.
class RawServer : public QObject {
public:
    // The same bytes are offered over TCP and over a local socket, so a test can compare an
    // address type the whitelist lists with one it does not.
    explicit RawServer(QByteArray bytes, const QString& socketPath) : m_bytes(std::move(bytes)) {
        m_tcp.listen(QHostAddress::LocalHost);
        connect(&m_tcp, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = m_tcp.nextPendingConnection()) send(s);
        });
        // Removes a socket file left behind by an earlier run, which would otherwise make listen
        // fail.
        QLocalServer::removeServer(socketPath);
        m_local.listen(socketPath);
        connect(&m_local, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* s = m_local.nextPendingConnection()) send(s);
        });
    }
    QString tcpAddress() const { return QStringLiteral("tcp://127.0.0.1:%1").arg(m_tcp.serverPort()); }
    QString socketAddress() const { return QStringLiteral("unix:") + m_local.fullServerName(); }
    int connections() const { return m_connections; }

private:
    // Handles both socket types through one template.
    template <typename Socket>
    void send(Socket* s) {
        // Counted on connect, before anything is sent, so a zero count means no connection was
        // ever made.
        ++m_connections;
        connect(s, &Socket::disconnected, s, &QObject::deleteLater);
        s->write(m_bytes);
        // The two socket classes name their close call differently, so the branch is picked when
        // the template is compiled.
        if constexpr (std::is_same_v<Socket, QLocalSocket>)
            s->disconnectFromServer();
        else
            s->disconnectFromHost();
    }

    QByteArray m_bytes;
    QTcpServer m_tcp;
    QLocalServer m_local;
    int m_connections = 0;
};

const QString kAgent = QStringLiteral("OrvaneTest/2.5 (engine)");

// mpv returns a string that the caller must release with mpv_free. A null result, as for an
// unknown property, becomes an empty QString.
QString propertyText(mpv_handle* h, const char* name) {
    char* s = mpv_get_property_string(h, name);
    const QString out = s ? QString::fromUtf8(s) : QString();
    mpv_free(s);
    return out;
}

QMap<QString, QString> headers() {
    return {};  // as the players send: the user agent is an option of its own
}

}  // namespace

class TstEngine : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<MediaServer> m_server;

    // ffmpeg runs quietly (-v error) and overwrites existing outputs (-y). On failure its error
    // output is logged, to explain the failed QVERIFY.
    bool ffmpeg(const QStringList& args) {
        const test::RunResult r = test::run(QStringLiteral("ffmpeg"), QStringList{"-v", "error", "-y"} + args,
                                            {}, QProcessEnvironment::systemEnvironment(), 120000);
        if (r.exitCode != 0) qWarning() << r.err;
        return r.exitCode == 0;
    }

private slots:
    void initTestCase() {
        // Test mode points Qt's standard writable locations at test directories for everything
        // this process opens.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        const QString d = m_dir.path() + QLatin1Char('/');
        // Three generated inputs: a 160x120 video pattern at 25 fps and two tones, which become
        // the two audio tracks.
        const QStringList sources{"-f", "lavfi", "-i", "testsrc=size=160x120:rate=25",
                                  "-f", "lavfi", "-i", "sine=frequency=440",
                                  "-f", "lavfi", "-i", "sine=frequency=880"};
        // A keyframe every 25 frames, one per second at this rate, lets seeks land close to the
        // requested time.
        const QStringList video{"-c:v", "libx264", "-preset", "ultrafast", "-g", "25", "-pix_fmt", "yuv420p"};
        // The languages set here are the ones opensAndPlays expects: "eng" for the first audio
        // track and "spa" for the second.
        const QStringList audio{"-c:a",        "aac", "-metadata:s:a:0", "language=eng", "-metadata:s:a:1",
                                "language=spa"};
        // clip.ts holds six seconds of video plus both audio tracks and has no subtitles.
        QVERIFY(ffmpeg(sources + QStringList{"-t", "6", "-map", "0", "-map", "1", "-map", "2"} + video +
                       audio + QStringList{d + "clip.ts"}));
        QVERIFY(test::writeFile(d + "subs.srt", "1\n00:00:00,000 --> 00:00:05,000\nHello\n\n"));
        // subs.mkv adds the SRT file as input 3, a French subtitle track flagged as default, which
        // listsSubtitles expects to be selected on its own.
        QVERIFY(ffmpeg(sources +
                       QStringList{"-i",
                                   d + "subs.srt",
                                   "-t",
                                   "6",
                                   "-map",
                                   "0",
                                   "-map",
                                   "1",
                                   "-map",
                                   "2",
                                   "-map",
                                   "3",
                                   "-c:s",
                                   "srt",
                                   "-metadata:s:s:0",
                                   "language=fre",
                                   "-metadata:s:s:0",
                                   "title=French",
                                   "-disposition:s:0",
                                   "default"} +
                       video + audio + QStringList{d + "subs.mkv"}));
        // The server starts only after the media files exist, and it serves from the same
        // directory.
        m_server = std::make_unique<MediaServer>(m_dir.path());
    }

    // The configuration as the engine itself reports it.
    void configurationReadBack_data() {
        QTest::addColumn<int>("profile");
        QTest::addColumn<qint64>("buffer");
        // 67108864 bytes is 64 × 1024 × 1024, and 33554432 on the next row is 32 × 1024 × 1024.
        QTest::newRow("live screen: 64 MiB") << int(MpvEngine::Profile::Live) << qint64(67108864);
        QTest::newRow("other players: 32 MiB") << int(MpvEngine::Profile::Default) << qint64(33554432);
    }
    void configurationReadBack() {
        QFETCH(int, profile);
        QFETCH(qint64, buffer);
        MpvEngine engine(MpvEngine::Profile(profile), MpvEngine::Output::Headless);
        QVERIFY(engine.isValid());
        mpv_handle* h = engine.handle().get();
        // The forward buffer and the back buffer are expected to be the same size.
        for (const char* name : {"demuxer-max-bytes", "demuxer-max-back-bytes"}) {
            int64_t bytes = 0;
            QCOMPARE(mpv_get_property(h, name, MPV_FORMAT_INT64, &bytes), 0);
            QCOMPARE(qint64(bytes), buffer);
        }
        QCOMPARE(propertyText(h, "msg-level"), QStringLiteral("all=error"));
        // The same protocol list has to appear in both the demuxer options and the stream options.
        const QString whitelist =
            QStringLiteral("protocol_whitelist=udp,rtp,tcp,tls,http,https,crypto,httpproxy,rtmp");
        QCOMPARE(propertyText(h, "demuxer-lavf-o"), whitelist);
        QCOMPARE(propertyText(h, "stream-lavf-o"), whitelist);
        QCOMPARE(propertyText(h, "osc"), QStringLiteral("no"));
    }

    // The whitelist at work: both servers send the same clip, and only the listed protocol plays.
    void protocolsOutsideTheWhitelistAreRefused_data() {
        QTest::addColumn<int>("profile");
        QTest::addColumn<bool>("listed");
        QTest::newRow("live screen, tcp") << int(MpvEngine::Profile::Live) << true;
        QTest::newRow("live screen, unix socket") << int(MpvEngine::Profile::Live) << false;
        QTest::newRow("other players, tcp") << int(MpvEngine::Profile::Default) << true;
        QTest::newRow("other players, unix socket") << int(MpvEngine::Profile::Default) << false;
    }
    void protocolsOutsideTheWhitelistAreRefused() {
        QFETCH(int, profile);
        QFETCH(bool, listed);
        // Both listeners of this server send the complete clip to anyone who connects.
        RawServer server(test::readFile(m_dir.filePath("clip.ts")), m_dir.filePath("clip.sock"));
        MpvEngine engine(MpvEngine::Profile(profile), MpvEngine::Output::Headless);
        // "lavf://" hands the address to FFmpeg as it is, where the whitelist applies.
        engine.open("lavf://" + (listed ? server.tcpAddress() : server.socketAddress()), headers());
        if (listed) {
            // A listed protocol has to actually play: position past 0.2 seconds and at least one
            // connection made.
            QTRY_VERIFY_WITH_TIMEOUT(engine.playing() && engine.position() > 0.2, 20000);
            QVERIFY(server.connections() >= 1);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!engine.error().isEmpty(), 20000);
            QVERIFY(!engine.playing());
            QCOMPARE(server.connections(), 0);  // refused before connecting
        }
    }

    // A remote HLS playlist plays its web segments; one that names a local file plays nothing
    // and never reads it.
    void hlsSegmentsStayOnTheWeb_data() {
        QTest::addColumn<QString>("segment");  // web, file, data
        QTest::newRow("web segment") << "web";
        QTest::newRow("local file segment") << "file";
        QTest::newRow("data segment") << "data";
    }
    void hlsSegmentsStayOnTheWeb() {
        QFETCH(QString, segment);
        // A fresh copy of the clip under another name; only the "file" row points the playlist at
        // it.
        QFile::remove(m_dir.filePath("secret.ts"));
        QVERIFY(QFile::copy(m_dir.filePath("clip.ts"), m_dir.filePath("secret.ts")));
        // The query names the row, so each row's request can be told apart on the shared server.
        QString address = m_server->url("clip.ts?hls=" + segment);
        if (segment == "file") address = QUrl::fromLocalFile(m_dir.filePath("secret.ts")).toString();
        // The "data" row embeds the whole clip in the playlist as a base64 data: URL, with no
        // request made for it.
        if (segment == "data")
            address = "data:video/mp2t;base64," + test::readFile(m_dir.filePath("clip.ts")).toBase64();
        const QString name = "list-" + segment + ".m3u8";
        // A one-segment playlist with an end marker, so the segment address is the only media it
        // names.
        QVERIFY(test::writeFile(m_dir.filePath(name),
                                "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:6\n"
                                "#EXT-X-MEDIA-SEQUENCE:0\n#EXTINF:6.0,\n" +
                                    address.toUtf8() + "\n#EXT-X-ENDLIST\n"));
        MpvEngine engine(MpvEngine::Profile::Live, MpvEngine::Output::Headless);
        // A refused segment may simply end the stream instead of raising an error, so either one
        // counts as the outcome at 429.
        QSignalSpy ended(&engine, &MediaEngine::completed);
        engine.open(m_server->url(name), headers());
        if (segment == "web") {
            QTRY_VERIFY_WITH_TIMEOUT(engine.playing() && engine.position() > 0.2, 20000);
            QVERIFY(m_server->requestFor("/clip.ts?hls=web"));
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(!engine.error().isEmpty() || !ended.isEmpty(), 20000);
        QVERIFY(engine.position() < 0.1);
        // Success here means secret.ts was never fetched through the server.
        QVERIFY(!m_server->requestFor("/secret.ts"));
    }

    // The second gate: a header line made of a value with a line break never reaches the request.
    void injectedHeadersNeverReachTheRequest() {
        MpvEngine engine(MpvEngine::Profile::Default, MpvEngine::Output::Headless);
        StreamOptions options;
        // Both the option agent and the header value carry CR LF followed by a second header line.
        // "X Bad" has a space in its name, and only "X-Fine" is well formed.
        options.userAgent = QStringLiteral("K\r\nX-Agent-Inj: 1");
        options.headers = {{QStringLiteral("X-Custom"), QStringLiteral("v\r\nX-Injected-H: 2")},
                           {QStringLiteral("X Bad"), QStringLiteral("1")},
                           {QStringLiteral("X-Fine"), QStringLiteral("3")}};
        engine.setUserAgent(kAgent);
        // The query marks this open so that its request can be found among all the ones recorded.
        engine.open(m_server->url("clip.ts?injected=1"), headers(), options);
        QTRY_VERIFY_WITH_TIMEOUT(m_server->requestFor("/clip.ts?injected=1"), 20000);
        const MediaServer::Request r = *m_server->requestFor("/clip.ts?injected=1");
        QVERIFY(!r.headers.contains("x-injected-h"));
        QVERIFY(!r.headers.contains("x-agent-inj"));
        QVERIFY(!r.headers.contains("x bad"));
        QCOMPARE(r.headers.value("x-fine"), QByteArray("3"));
        // The broken agent in the options is not sent; the agent set on the engine is sent in its
        // place.
        QCOMPARE(r.headers.value("user-agent"), kAgent.toUtf8());
    }

    // Hardware decoding asked for or not, this machine (no GPU) plays as before, in software,
    // and the engine says so.
    void decodesInSoftwareWithoutAGpu_data() {
        QTest::addColumn<int>("decoding");
        QTest::addColumn<QString>("hwdec");
        QTest::newRow("hardware asked for") << int(MpvEngine::Decoding::Hardware) << "auto-copy-safe";
        QTest::newRow("turned off") << int(MpvEngine::Decoding::Software) << "no";
    }
    void decodesInSoftwareWithoutAGpu() {
        QFETCH(int, decoding);
        QFETCH(QString, hwdec);
        // Once this process found no device, hardware decoding is not tried again.
        if (m_verdict->noHardware(false)) hwdec = QStringLiteral("no");
        MpvEngine engine(MpvEngine::Profile::Default, MpvEngine::Output::Headless,
                         MpvEngine::Decoding(decoding), nullptr, m_verdict);
        QCOMPARE(propertyText(engine.handle().get(), "hwdec"), hwdec);
        // No decoder is reported before a stream has opened.
        QVERIFY(engine.decoder().isEmpty());
        engine.open(m_server->url("clip.ts?decoding=" + hwdec), headers());
        QTRY_VERIFY_WITH_TIMEOUT(engine.playing() && engine.position() > 0.5, 20000);
        QCOMPARE(engine.videoSize(), QSize(160, 120));
        // A decoder of "no" means the video is being decoded in software.
        QTRY_COMPARE_WITH_TIMEOUT(engine.decoder(), QStringLiteral("no"), 5000);
        QVERIFY(engine.error().isEmpty());
    }

    // No hardware device opens here: the first stream finds out, and neither the next stream of
    // the engine nor a new engine sharing its verdict probes the devices again.
    void hardwareProbedOnce() {
        MpvEngine first(MpvEngine::Profile::Live, MpvEngine::Output::Headless, MpvEngine::Decoding::Hardware,
                        nullptr, m_verdict);
        first.open(m_server->url("clip.ts?probe=1"), headers());
        QTRY_VERIFY_WITH_TIMEOUT(first.playing() && first.position() > 0.2, 20000);
        // The engine records the failed probe on its own once the first stream plays.
        QTRY_VERIFY_WITH_TIMEOUT(first.hardwareRuledOut(), 5000);
        QVERIFY(m_verdict->noHardware(false));
        // The verdict is kept per kind of output, so the other output's verdict stays open.
        QVERIFY(!m_verdict->noHardware(true));  // the view's output keeps its own verdict
        // The first engine also switches its own hwdec to "no" after the probe.
        QTRY_COMPARE_WITH_TIMEOUT(propertyText(first.handle().get(), "hwdec"), QStringLiteral("no"), 5000);
        MpvEngine second(MpvEngine::Profile::Default, MpvEngine::Output::Headless,
                         MpvEngine::Decoding::Hardware, nullptr, m_verdict);
        // The second engine asks for hardware, but the shared verdict makes it start with "no".
        QCOMPARE(propertyText(second.handle().get(), "hwdec"), QStringLiteral("no"));
        second.open(m_server->url("clip.ts?probe=2"), headers());
        QTRY_VERIFY_WITH_TIMEOUT(second.playing() && second.position() > 0.2, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(second.decoder(), QStringLiteral("no"), 5000);
        QVERIFY(second.error().isEmpty());
    }

    void opensAndPlays() {
        MpvEngine engine(MpvEngine::Profile::Live, MpvEngine::Output::Headless);
        QVERIFY(engine.isValid());
        QSignalSpy buffering(&engine, &MediaEngine::bufferingChanged);
        engine.open(m_server->url("clip.ts"), headers());
        // Buffering is reported as soon as open returns, before any data has arrived.
        QVERIFY(engine.buffering());
        QTRY_VERIFY_WITH_TIMEOUT(engine.playing() && engine.position() > 0.2, 20000);
        QVERIFY(!engine.buffering());
        // The spy must have seen buffering go false, not merely read it as false at the end.
        QVERIFY(buffering.contains(QVariantList{false}));
        // The duration has to be within half a second of the clip's six seconds.
        QVERIFY2(qAbs(engine.duration() - 6) < 0.5, qPrintable(QString::number(engine.duration())));
        QCOMPARE(engine.videoSize(), QSize(160, 120));
        QVERIFY(engine.error().isEmpty());
        QCOMPARE(engine.url(), m_server->url("clip.ts"));

        // Tracks are filled in after the stream opens, so the list is polled until both appear.
        QTRY_COMPARE_WITH_TIMEOUT(engine.audioTracks().size(), 2, 10000);
        QCOMPARE(engine.audioTracks().at(0).lang, QStringLiteral("eng"));
        QCOMPARE(engine.audioTracks().at(1).lang, QStringLiteral("spa"));
        QCOMPARE(engine.audioTracks().at(1).codec, QStringLiteral("aac"));
        QVERIFY(engine.subtitleTracks().isEmpty());
    }

    // The agent a player set (its source's), else the application's name.
    void sendsUserAgent_data() {
        QTest::addColumn<QString>("agent");
        QTest::addColumn<QString>("sent");
        QTest::newRow("the source's") << kAgent << kAgent;
        // With no agent set, the application's default user agent is expected.
        QTest::newRow("none set") << QString() << AppConstants::USER_AGENT_DEFAULT;
    }
    void sendsUserAgent() {
        QFETCH(QString, agent);
        MpvEngine engine(MpvEngine::Profile::Default, MpvEngine::Output::Headless);
        engine.setUserAgent(agent);
        // Each row uses its own query, so its request cannot be confused with the other row's.
        const QString path = agent.isEmpty() ? "/clip.ts?agent=none" : "/clip.ts?agent=set";
        engine.open(m_server->url(path.mid(1)), headers());
        QTRY_VERIFY_WITH_TIMEOUT(m_server->requestFor(path.toUtf8()), 20000);
        const MediaServer::Request r = *m_server->requestFor(path.toUtf8());
        QTEST(QString::fromUtf8(r.headers.value("user-agent")), "sent");
        // Only a real User-Agent header may appear, never a header named "http-user-agent".
        QVERIFY(!r.headers.contains("http-user-agent"));
    }

    // A stream's own options go with its open only: user agent, referrer and extra headers, the
    // extra headers beside the usual ones; the next open without options is as before.
    void streamOptionsGoWithTheirStreamOnly() {
        MpvEngine engine(MpvEngine::Profile::Default, MpvEngine::Output::Headless);
        StreamOptions options;
        options.userAgent = QStringLiteral("Box/1.0 (a, b)");
        options.referrer = QStringLiteral("http://ref.example/page?x=1,2");
        options.headers = {{QStringLiteral("X-Token"), QStringLiteral("t=1")},
                           {QStringLiteral("X-Skipped"), QStringLiteral("a,b")}};
        engine.setUserAgent(kAgent);
        // Each open marks its address, so a late request of an engine from an earlier test is
        // never taken for ours.
        engine.open(m_server->url("clip.ts?with=options"), headers(), options);
        QTRY_VERIFY_WITH_TIMEOUT(m_server->requestFor("/clip.ts?with=options"), 20000);
        const MediaServer::Request with = *m_server->requestFor("/clip.ts?with=options");
        QCOMPARE(with.headers.value("user-agent"), QByteArray("Box/1.0 (a, b)"));
        QCOMPARE(with.headers.value("referer"), QByteArray("http://ref.example/page?x=1,2"));
        QCOMPARE(with.headers.value("x-token"), QByteArray("t=1"));
        QVERIFY(!with.headers.contains("x-skipped"));
        QVERIFY(!with.headers.contains("http-user-agent"));
        QTRY_VERIFY_WITH_TIMEOUT(engine.playing(), 20000);

        // The second open has no options, so the engine's own agent is expected and none of the
        // first open's extra headers.
        engine.open(m_server->url("subs.mkv?without=options"), headers());
        QTRY_VERIFY_WITH_TIMEOUT(m_server->requestFor("/subs.mkv?without=options"), 20000);
        const MediaServer::Request without = *m_server->requestFor("/subs.mkv?without=options");
        QCOMPARE(without.headers.value("user-agent"), kAgent.toUtf8());
        QVERIFY(!without.headers.contains("referer"));
        QVERIFY(!without.headers.contains("x-token"));
    }

    void selectsAudioAndSeeks() {
        MpvEngine engine(MpvEngine::Profile::Default, MpvEngine::Output::Headless);
        engine.open(m_server->url("clip.ts"), headers());
        QTRY_VERIFY_WITH_TIMEOUT(engine.playing() && engine.audioTracks().size() == 2, 20000);
        // The first audio track, id "1", is expected to be selected before any choice is made.
        QTRY_COMPARE_WITH_TIMEOUT(engine.audioId(), QStringLiteral("1"), 10000);
        engine.selectAudio(QStringLiteral("2"));
        QTRY_COMPARE_WITH_TIMEOUT(engine.audioId(), QStringLiteral("2"), 10000);
        // A request the engine refuses is a warning that names it, and changes nothing.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^engine request failed: aid - "));
        // The engine ignores the failing request, and the audio id stays "2".
        engine.selectAudio(QStringLiteral("not-a-track"));

        engine.pause();
        QTRY_VERIFY_WITH_TIMEOUT(engine.paused() && !engine.playing(), 10000);
        // Seeks to 4 seconds from the start.
        engine.seek(4);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(engine.position() - 4) < 0.2, 10000);
        // With the second argument true, the seek is relative: from 4 seconds, going back 2 lands
        // at 2.
        engine.seek(-2, true);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(engine.position() - 2) < 0.3, 10000);
        engine.play();
        // Playback resumes from about 2 seconds, so a position past 2.3 shows that it is moving
        // again.
        QTRY_VERIFY_WITH_TIMEOUT(engine.playing() && engine.position() > 2.3, 10000);

        engine.setVolume(150);
        QTRY_COMPARE_WITH_TIMEOUT(engine.volume(), 150.0, 10000);
        engine.setVolume(250);  // the overlay's range ends at 200
        QTRY_COMPARE_WITH_TIMEOUT(engine.volume(), 200.0, 10000);
    }

    void listsSubtitles() {
        MpvEngine engine(MpvEngine::Profile::Default, MpvEngine::Output::Headless);
        engine.open(m_server->url("subs.mkv"), headers());
        QTRY_VERIFY_WITH_TIMEOUT(engine.playing() && engine.subtitleTracks().size() == 1, 20000);
        const MediaTrack sub = engine.subtitleTracks().constFirst();
        QCOMPARE(sub.lang, QStringLiteral("fre"));
        QCOMPARE(sub.title, QStringLiteral("French"));
        QCOMPARE(sub.codec, QStringLiteral("subrip"));
        QCOMPARE(engine.audioTracks().size(), 2);
        // "auto" after the first open lets mpv pick the track flagged as default.
        QTRY_COMPARE_WITH_TIMEOUT(engine.subtitleId(), sub.id, 10000);
        // kNoTrack turns subtitles off, and reading the id back gives the same value.
        engine.selectSubtitle(MediaEngine::kNoTrack);
        QTRY_COMPARE_WITH_TIMEOUT(engine.subtitleId(), MediaEngine::kNoTrack, 10000);
        engine.selectSubtitle(sub.id);
        QTRY_COMPARE_WITH_TIMEOUT(engine.subtitleId(), sub.id, 10000);
    }

    void missingStreamEndsInError() {
        MpvEngine engine(MpvEngine::Profile::Live, MpvEngine::Output::Headless);
        engine.open(m_server->url("missing.ts"), headers());
        // A 404 has to end in an error, with buffering cleared instead of waiting forever.
        QTRY_VERIFY_WITH_TIMEOUT(!engine.error().isEmpty(), 20000);
        QVERIFY(!engine.buffering());
        QVERIFY(!engine.playing());
        QVERIFY(engine.duration() < 1);
    }

    void completesAtEnd() {
        MpvEngine engine(MpvEngine::Profile::Default, MpvEngine::Output::Headless);
        QSignalSpy completed(&engine, &MediaEngine::completed);
        engine.open(m_server->url("clip.ts"), headers());
        // At four times speed, the six-second clip ends after about one and a half seconds.
        engine.setSpeed(4);
        QTRY_COMPARE_WITH_TIMEOUT(engine.speed(), 4.0, 10000);
        // Exactly one completion is expected for a single play-through.
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, 30000);
        QVERIFY(engine.isCompleted());
        QVERIFY(!engine.playing());
        QVERIFY(engine.error().isEmpty());
        // At the end, the position rests near the clip's six seconds instead of going back to
        // zero.
        QVERIFY(engine.position() > 5);
    }

    void repeatsWhenLooping() {
        MpvEngine engine(MpvEngine::Profile::Default, MpvEngine::Output::Headless);
        QSignalSpy completed(&engine, &MediaEngine::completed);
        engine.open(m_server->url("clip.ts"), headers());
        engine.setLoop(true);
        engine.setSpeed(4);
        // Waiting for a position past 4 seconds first is what makes the later low position
        // evidence of a restart, not of the first pass.
        QTRY_VERIFY_WITH_TIMEOUT(engine.position() > 4, 30000);
        // The one-entry playlist starts again instead of going idle.
        QTRY_VERIFY_WITH_TIMEOUT(engine.playing() && engine.position() > 0 && engine.position() < 3, 30000);
        QVERIFY(engine.error().isEmpty());
        // With looping off, the current pass ends and playback stops.
        engine.setLoop(false);
        QTRY_VERIFY_WITH_TIMEOUT(!engine.playing(), 30000);
        QVERIFY(completed.size() >= 1);
    }

    void cliPlays() {
        QProcess p;
        // The CLI plays for 3 seconds, prints one JSON object and exits, using the given agent for
        // its requests.
        p.start(test::binary("orvane-cli"),
                {"play", m_server->url("clip.ts"), "--seconds", "3", "--user-agent", "CliAgent/1"});
        QTRY_VERIFY_WITH_TIMEOUT(p.state() == QProcess::NotRunning, 30000);
        QCOMPARE(p.exitCode(), 0);
        const QByteArray out = p.readAllStandardOutput();
        // The check is on the exact leading bytes, so "playing" has to be the first key.
        QVERIFY(out.startsWith("{\"playing\":true,\"position\":"));
        const QJsonObject o = QJsonDocument::fromJson(out).object();
        QVERIFY(o.value("position").toDouble() > 0.5);
        QVERIFY(qAbs(o.value("duration").toDouble() - 6) < 0.5);
        const QJsonArray audio = o.value("audio_tracks").toArray();
        QCOMPARE(audio.size(), 2);
        QCOMPARE(audio.at(1).toObject().value("lang").toString(), QStringLiteral("spa"));
        QCOMPARE(audio.at(1).toObject().value("id").toString(), QStringLiteral("2"));
        // The CLI's request is the last one the shared server received, so that request's agent is
        // the one checked.
        QCOMPARE(m_server->requests().constLast().headers.value("user-agent"), QByteArray("CliAgent/1"));

        // The same QProcess is reused for a missing stream, which has to exit with 1 and report
        // that it is not playing.
        p.start(test::binary("orvane-cli"), {"play", m_server->url("missing.ts"), "--seconds", "2"});
        QTRY_VERIFY_WITH_TIMEOUT(p.state() == QProcess::NotRunning, 30000);
        QCOMPARE(p.exitCode(), 1);
        QVERIFY(p.readAllStandardOutput().startsWith("{\"playing\":false,"));
    }

private:
    // The engines of this test share what they find out about the decoders, as the application's do.
    std::shared_ptr<DecoderVerdict> m_verdict = std::make_shared<DecoderVerdict>();
};

// The engines run with headless output, so no GUI application object is needed.
QTEST_GUILESS_MAIN(TstEngine)
#include "tst_engine.moc"
