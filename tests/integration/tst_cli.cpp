/*
 * Integration tests that run the orvane-cli binary as a child process and check its exit code,
 * standard output and standard error. Before each test, init gives the test a fresh temporary
 * directory, and at() builds store arguments that point into it. Most tests go through test::run
 * with arguments, optional stdin and an optional environment. The two epg tests need HTTP servers
 * inside this process, so they go through served(), which keeps this process's event loop running
 * while the CLI works, letting the servers answer. The exit codes the tests expect are 0 for
 * success, 1 for a missing key, bad input or a timeout, and 2 for usage errors or a store that
 * cannot be opened.
 */
#include "FakeHttpServer.h"
#include "TestSupport.h"
#include "store/LogStore.h"

#include <QDateTime>
#include <QTcpServer>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace orvane;
using test::run;

class TestCli : public QObject {
    Q_OBJECT

    QString cli() const { return test::binary("orvane-cli"); }
    // Prefix for a store subcommand that names the store "cfg" in the current temporary directory,
    // so m_dir must already be set by init.
    QStringList at(const QString& action) const {
        return {"store", action, "--dir", m_dir->path(), "--name", "cfg"};
    }

private slots:
    // Qt Test calls this before every test function, and replacing the pointer deletes the
    // previous directory, so each test starts with an empty store.
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void storeCommands() {
        QCOMPARE(run(cli(), at("put") << "greeting" << QString::fromUtf8("hällo wörld")).exitCode, 0);
        // "n" is written twice, so three records reach the log but only two keys stay live, which
        // is what the dump and stat checks below rely on.
        QCOMPARE(run(cli(), at("put") << "n"
                                      << "1")
                     .exitCode,
                 0);
        QCOMPARE(run(cli(), at("put") << "n"
                                      << "2")
                     .exitCode,
                 0);

        const auto got = run(cli(), at("get") << "greeting");
        QCOMPARE(got.exitCode, 0);
        QCOMPARE(QString::fromUtf8(got.out).trimmed(), QString::fromUtf8("hällo wörld"));
        // A key that is not in the store gives exit code 1, which tells it apart from the code 2
        // used when the store itself is unusable.
        QCOMPARE(run(cli(), at("get") << "absent").exitCode, 1);

        const auto dump = run(cli(), at("dump"));
        QCOMPARE(dump.exitCode, 0);
        const QJsonObject all = QJsonDocument::fromJson(dump.out).object();
        QCOMPARE(all.size(), 2);
        QCOMPARE(all.value("n").toString(), QStringLiteral("2"));

        const auto stat = run(cli(), at("stat"));
        QCOMPARE(stat.exitCode, 0);
        const QJsonObject st = QJsonDocument::fromJson(stat.out).object();
        QCOMPARE(st.value("live").toInt(), 2);
        // Of the three puts, the first value of "n" is overwritten: live is 2 (greeting, n) and
        // dead is 1.
        QCOMPARE(st.value("dead").toInt(), 1);
        // The reported byte count must equal the size of the log file on disk, cfg.olog.
        QCOMPARE(st.value("bytes").toInteger(), QFileInfo(m_dir->filePath("cfg.olog")).size());
    }

    void lockedStoreIsAClearError() {
        // The store stays open in this process so the CLI finds it locked; flushing puts "mine" on
        // disk so it can be read once the lock is released.
        auto held = store::LogStore::open(m_dir->path(), "cfg");
        QVERIFY(held.store);
        held.store->put("mine", "1");
        QVERIFY(held.store->flush());
        const auto r = run(cli(), at("put") << "theirs"
                                            << "2");
        QCOMPARE(r.exitCode, 2);
        QVERIFY(r.err.contains("already open"));
        // Reads are refused as well as writes while another process holds the store.
        QCOMPARE(run(cli(), at("dump")).exitCode, 2);
        // Releasing the store drops the lock, after which the CLI can open it and sees the flushed
        // value.
        held.store.reset();
        QCOMPARE(QString::fromUtf8(run(cli(), at("get") << "mine").out).trimmed(), QStringLiteral("1"));
    }

    void unusableDirectory() {
        // The store cannot be created under /proc, so the CLI must exit with 2 and explain why on
        // standard error.
        const auto r = run(cli(), {"store", "dump", "--dir", "/proc/no-such-place", "--name", "x"});
        QCOMPARE(r.exitCode, 2);
        QVERIFY(!r.err.isEmpty());
    }

    void envelopeRoundTrip() {
        const QByteArray json =
            R"({"mac_address":"00:11:22:33:44:55","playlists":[{"id":"0","name":"Demo"}]})";
        // The JSON goes in on stdin; the check below only proves that the field name no longer
        // appears in plain text in the encoded output.
        const auto enc = run(cli(), {"envelope", "encode"}, json);
        QCOMPARE(enc.exitCode, 0);
        QVERIFY(!enc.out.contains("mac_address"));
        const auto dec = run(cli(), {"envelope", "decode"}, enc.out);
        QCOMPARE(dec.exitCode, 0);
        QCOMPARE(dec.out.trimmed(), json);
        // Input that does not decode gives exit code 1, not the code 2 used for usage errors.
        QCOMPARE(run(cli(), {"envelope", "decode"}, "garbage!!").exitCode, 1);
    }

    void envelopeAlphabetFollowsEnvFile() {
        const QString alphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
        // ORVANE_ENV_FILE points the CLI at this file, and its ENVELOPE_ALPHABET value must come
        // back exactly as written.
        QVERIFY(test::writeFile(m_dir->filePath("custom.env"),
                                "API_URL=x\nENVELOPE_ALPHABET=" + alphabet.toLatin1()));
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("ORVANE_ENV_FILE", m_dir->filePath("custom.env"));
        QCOMPARE(QString::fromUtf8(run(cli(), {"envelope", "alphabet"}, {}, env).out).trimmed(), alphabet);
        // A two-character alphabet with a repeated character is rejected with exit code 2, and the
        // error names the variable.
        QVERIFY(test::writeFile(m_dir->filePath("custom.env"), "ENVELOPE_ALPHABET=aa\n"));
        const auto bad = run(cli(), {"envelope", "alphabet"}, {}, env);
        QCOMPARE(bad.exitCode, 2);
        QVERIFY(bad.err.contains("ENVELOPE_ALPHABET"));
    }

    void i18n() {
        const auto codes = run(cli(), {"i18n", "codes"});
        QCOMPARE(codes.exitCode, 0);
        // The first line of the code list must be "ar".
        QCOMPARE(codes.out.split('\n').first(), QByteArray("ar"));
        // The code "iw" must be accepted and give a JSON object with the checked keys; "pt-BR" is
        // also accepted, and an unknown code gives 1.
        const auto he = run(cli(), {"i18n", "dump", "iw"});
        QCOMPARE(he.exitCode, 0);
        const QJsonObject texts = QJsonDocument::fromJson(he.out).object();
        QVERIFY(texts.contains("live_tv"));
        QVERIFY(texts.contains("delete"));
        QCOMPARE(run(cli(), {"i18n", "dump", "pt-BR"}).exitCode, 0);
        QCOMPARE(run(cli(), {"i18n", "dump", "klingon"}).exitCode, 1);
    }

    void m3uSummary() {
        // ORVANE_SOURCE_DIR is a compile-time string macro, and it is joined to the path by
        // literal concatenation.
        const QString fixture = QStringLiteral(ORVANE_SOURCE_DIR "/tests/fixtures/m3u/mixed.m3u");
        const auto r = run(cli(), {"m3u", "parse", fixture, "--summary"});
        QCOMPARE(r.exitCode, 0);
        const QJsonObject counts = QJsonDocument::fromJson(r.out).object();
        QCOMPARE(counts.size(), 6);
        QCOMPARE(counts.value("movie_categories").toInt(), 5);
        QCOMPARE(counts.value("series_categories").toInt(), 5);
        QCOMPARE(counts.value("channel_categories").toInt(), 5);
        QCOMPARE(counts.value("movies").toInt(), 2);
        QCOMPARE(counts.value("series").toInt(), 2);
        QCOMPARE(counts.value("channels").toInt(), 3);

        const auto full = run(cli(), {"m3u", "parse", fixture});
        QCOMPARE(full.exitCode, 0);
        const QJsonObject all = QJsonDocument::fromJson(full.out).object();
        QCOMPARE(all.value("channels").toArray().size(), 3);
        // The episode list is read under the key "episods", spelled as the output writes it.
        QCOMPARE(all.value("series").toArray().at(0).toObject().value("episods").toArray().size(), 2);

        QVERIFY(test::writeFile(m_dir->filePath("empty.m3u"), {}));
        const auto empty = run(cli(), {"m3u", "parse", m_dir->filePath("empty.m3u"), "--summary"});
        QCOMPARE(empty.exitCode, 0);
        // The default of -1 makes a missing "channels" key fail the check instead of passing as 0.
        QCOMPARE(QJsonDocument::fromJson(empty.out).object().value("channels").toInt(-1), 0);

        const auto missing = run(cli(), {"m3u", "parse", m_dir->filePath("absent.m3u")});
        QCOMPARE(missing.exitCode, 1);
        // The CLI must exit with 1 for a missing file and name the file on standard error.
        QVERIFY(missing.err.contains("absent.m3u"));
    }

    // play, catalog and epg run in the helper binaries beside orvane-cli, with the same
    // arguments: their own checks answer, as the one binary did.
    void helpersTakeTheirCommands_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("play without an address") << QStringList{"play"} << 2;
        QTest::newRow("play with a bad option")
            << QStringList{"play", "http://127.0.0.1:9/x", "--seconds", "x"} << 2;
        QTest::newRow("catalog without options") << QStringList{"catalog", "load"} << 2;
        QTest::newRow("epg without a channel")
            << QStringList{"epg", "--playlist-url", "u", "--data-dir", "d"} << 2;
        QTest::newRow("unknown group") << QStringList{"nonsense"} << 2;
    }
    void helpersTakeTheirCommands() {
        QFETCH(QStringList, args);
        const auto r = run(cli(), args);
        QTEST(r.exitCode, "exitCode");
        // Every row must fail with the same usage text, which begins with the store dump line, and
        // must print nothing on standard output.
        QVERIFY2(r.err.startsWith("usage:\n  orvane-cli store dump"), r.err.constData());
        QVERIFY(r.out.isEmpty());
    }

    // An M3U playlist (one http and one multicast channel) with an XMLTV guide: the first run
    // downloads and stores both; every later run, each a new process, reads them from the data
    // store and answers the same programmes.
    void m3uGuideAnswersTheSameEveryRun() {
        // Rounds down to the start of the hour, for example 7265 becomes 7200, so the programmes
        // line up with whole hours.
        const qint64 hour = QDateTime::currentSecsSinceEpoch() / 3600 * 3600;
        QByteArray guide =
            "<?xml version=\"1.0\"?>\n<tv>\n<channel id=\"one\"><display-name>One</display-name></channel>\n"
            "<channel id=\"two\"><display-name>Two</display-name></channel>\n";
        // Each channel gets six one-hour programmes, starting two hours before the current hour
        // and going on to three hours after it, each titled with its channel and start time.
        for (const char* channel : {"one", "two"})
            for (qint64 start = hour - 2 * 3600; start < hour + 4 * 3600; start += 3600)
                guide += QByteArray("<programme channel=\"") + channel + "\" start=\"" + xmltvTime(start) +
                         "\" stop=\"" + xmltvTime(start + 3600) + "\"><title>" + channel + " at " +
                         QByteArray::number(start) + "</title><desc>d</desc></programme>\n";
        guide += "</tv>\n";
        // The handler captures guide and server by reference; the playlist's x-tvg-url points back
        // at this server's /guide.xml.
        test::FakeHttpServer server([&](const test::FakeHttpServer::Request& r) {
            test::FakeHttpServer::Answer a;
            a.contentType = "text/plain";
            if (r.path == kPlaylistPath)
                a.body = "#EXTM3U x-tvg-url=\"" + server.baseUrl().toUtf8() +
                         "guide.xml\"\n"
                         "#EXTINF:-1 tvg-id=\"one\" tvg-name=\"One\" group-title=\"News\",One\n"
                         "http://127.0.0.1:9/one.ts\n"
                         "#EXTINF:-1 tvg-id=\"two\" tvg-name=\"Two\" group-title=\"Multicast\",Two\n"
                         "udp://@239.0.0.1:1234\n";
            else if (r.path == "/guide.xml")
                a.body = guide;
            else
                a.status = 404;
            return a;
        });
        // Credentials the panel login refuses: the playlist is read as M3U.
        const QStringList args{"epg",
                               "--playlist-url",
                               server.baseUrl() + QString::fromLatin1(kPlaylistPath.mid(1)),
                               "--channel",
                               "1",
                               "--data-dir",
                               m_dir->filePath("data")};
        QJsonArray first;
        // There are 21 runs, each a new process sharing one data directory; only run 0 should
        // reach the server.
        for (int i = 0; i <= 20; ++i) {
            const auto r = served(args);
            QVERIFY2(r.exitCode == 0, r.err.constData());
            const QJsonArray programs = QJsonDocument::fromJson(r.out).object().value("programs").toArray();
            QVERIFY2(programs.size() >= 5, qPrintable(QString("run %1: %2").arg(i).arg(r.out)));
            // Channel "1" selects the second playlist entry, so every title must start with "two
            // at ".
            QVERIFY(programs.at(0).toObject().value("title").toString().startsWith("two at "));
            if (i == 0)
                first = programs;
            else
                QCOMPARE(programs, first);
        }
        // Each resource fetched exactly once across all runs shows that later runs answered from
        // the stored data.
        QCOMPARE(server.count(kPlaylistPath), 1);
        QCOMPARE(server.count("/guide.xml"), 1);
    }

    // A playlist or a guide that never answers: the CLI gives up at its deadline and says which.
    void epgSaysWhatItGaveUpOn_data() {
        QTest::addColumn<bool>("playlistAnswers");
        QTest::addColumn<QString>("message");
        QTest::newRow("catalogue") << false << "gave up waiting for the catalogue after 2 s";
        QTest::newRow("guide") << true << "gave up waiting for the programme guide after 2 s";
    }
    void epgSaysWhatItGaveUpOn() {
        QFETCH(bool, playlistAnswers);
        // Refuses the panel login at once; the playlist answers or not; the guide never does.
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const QByteArray base = "http://127.0.0.1:" + QByteArray::number(server.serverPort()) + "/";
        connect(&server, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket* s = server.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [s, base, playlistAnswers] {
                    const QByteArray head = s->readAll();
                    QByteArray body;
                    // The panel API gets an empty 404, which refuses the login; the playlist is
                    // answered only in the "guide" row; guide.xml and every other request get no
                    // reply and their sockets stay open.
                    if (head.startsWith("GET /player_api.php"))
                        body = "";
                    else if (head.startsWith("GET /get.php") && playlistAnswers)
                        body = "#EXTM3U x-tvg-url=\"" + base +
                               "guide.xml\"\n#EXTINF:-1 tvg-id=\"one\" "
                               "tvg-name=\"One\",One\nhttp://127.0.0.1:9/1.ts\n";
                    else
                        return;  // silence
                    // An empty body becomes a 404, and any other body a 200 with a matching
                    // Content-Length and Connection: close.
                    s->write("HTTP/1.1 " + QByteArray(body.isEmpty() ? "404" : "200") +
                             " X\r\nContent-Type: text/plain\r\nContent-Length: " +
                             QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                    s->disconnectFromHost();
                });
            }
        });
        // With --wait-seconds set to 2, each expected message ends in "after 2 s", and the CLI
        // must exit with 1 and print nothing on standard output.
        const auto r =
            served({"epg", "--playlist-url", QString::fromLatin1(base + kPlaylistPath.mid(1)), "--channel",
                    "0", "--data-dir", m_dir->filePath("data"), "--wait-seconds", "2"});
        QCOMPARE(r.exitCode, 1);
        QFETCH(QString, message);
        QVERIFY2(r.err.contains(message.toUtf8()), r.err.constData());
        QVERIFY(r.out.isEmpty());
    }

private:
    // The request path shared by the fake server and the arguments; mid(1) drops its leading slash
    // because the base URL already ends with one.
    static inline const QByteArray kPlaylistPath = "/get.php?username=u&password=p";
    // Formats a time in XMLTV style in UTC, for example 0 becomes "19700101000000 +0000".
    static QByteArray xmltvTime(qint64 secs) {
        return QDateTime::fromSecsSinceEpoch(secs, Qt::UTC).toString("yyyyMMddHHmmss").toUtf8() + " +0000";
    }
    // The CLI run while this process's event loop serves its requests.
    test::RunResult served(const QStringList& args) {
        // qWaitFor below keeps this process's event loop running while it waits; a blocking wait
        // would stop the in-process servers from answering the CLI.
        QProcess p;
        p.start(cli(), args);
        test::RunResult r;
        if (!p.waitForStarted()) return r;
        // Closing stdin means the CLI reads end-of-file at once and does not wait for input.
        p.closeWriteChannel();
        // After 60 s the process is killed, and the RunResult comes back with its default fields,
        // which the callers' exit-code checks then fail on.
        if (!QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 60000)) {
            p.kill();
            p.waitForFinished();
            return r;
        }
        // A crash is reported as exit code -1, so it can never look like success.
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = p.readAllStandardOutput();
        r.err = p.readAllStandardError();
        return r;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

// Runs the tests with a QCoreApplication and no GUI; the generated moc file is included because
// TestCli is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
