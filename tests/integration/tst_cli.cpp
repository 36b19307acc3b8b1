#include "TestSupport.h"
#include "store/LogStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace orvane;
using test::run;

class TestCli : public QObject {
    Q_OBJECT

    QString cli() const { return test::binary("orvane-cli"); }
    QStringList at(const QString& action) const {
        return {"store", action, "--dir", m_dir->path(), "--name", "cfg"};
    }

private slots:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void storeCommands() {
        QCOMPARE(run(cli(), at("put") << "greeting" << QString::fromUtf8("hällo wörld")).exitCode, 0);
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
        QCOMPARE(st.value("dead").toInt(), 1);
        QCOMPARE(st.value("bytes").toInteger(), QFileInfo(m_dir->filePath("cfg.olog")).size());
    }

    void lockedStoreIsAClearError() {
        auto held = store::LogStore::open(m_dir->path(), "cfg");
        QVERIFY(held.store);
        held.store->put("mine", "1");
        QVERIFY(held.store->flush());
        const auto r = run(cli(), at("put") << "theirs"
                                            << "2");
        QCOMPARE(r.exitCode, 2);
        QVERIFY(r.err.contains("already open"));
        QCOMPARE(run(cli(), at("dump")).exitCode, 2);
        held.store.reset();
        QCOMPARE(QString::fromUtf8(run(cli(), at("get") << "mine").out).trimmed(), QStringLiteral("1"));
    }

    void unusableDirectory() {
        const auto r = run(cli(), {"store", "dump", "--dir", "/proc/no-such-place", "--name", "x"});
        QCOMPARE(r.exitCode, 2);
        QVERIFY(!r.err.isEmpty());
    }

    void envelopeRoundTrip() {
        const QByteArray json =
            R"({"mac_address":"00:11:22:33:44:55","playlists":[{"id":"0","name":"Demo"}]})";
        const auto enc = run(cli(), {"envelope", "encode"}, json);
        QCOMPARE(enc.exitCode, 0);
        QVERIFY(!enc.out.contains("mac_address"));
        const auto dec = run(cli(), {"envelope", "decode"}, enc.out);
        QCOMPARE(dec.exitCode, 0);
        QCOMPARE(dec.out.trimmed(), json);
        QCOMPARE(run(cli(), {"envelope", "decode"}, "garbage!!").exitCode, 1);
    }

    void envelopeAlphabetFollowsEnvFile() {
        const QString alphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
        QVERIFY(test::writeFile(m_dir->filePath("custom.env"),
                                "API_URL=x\nENVELOPE_ALPHABET=" + alphabet.toLatin1()));
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("ORVANE_ENV_FILE", m_dir->filePath("custom.env"));
        QCOMPARE(QString::fromUtf8(run(cli(), {"envelope", "alphabet"}, {}, env).out).trimmed(), alphabet);
        QVERIFY(test::writeFile(m_dir->filePath("custom.env"), "ENVELOPE_ALPHABET=aa\n"));
        const auto bad = run(cli(), {"envelope", "alphabet"}, {}, env);
        QCOMPARE(bad.exitCode, 2);
        QVERIFY(bad.err.contains("ENVELOPE_ALPHABET"));
    }

    void i18n() {
        const auto codes = run(cli(), {"i18n", "codes"});
        QCOMPARE(codes.exitCode, 0);
        QCOMPARE(codes.out.split('\n').first(), QByteArray("ar"));
        const auto he = run(cli(), {"i18n", "dump", "iw"});
        QCOMPARE(he.exitCode, 0);
        const QJsonObject texts = QJsonDocument::fromJson(he.out).object();
        QVERIFY(texts.contains("live_tv"));
        QVERIFY(texts.contains("delete"));
        QCOMPARE(run(cli(), {"i18n", "dump", "pt-BR"}).exitCode, 0);
        QCOMPARE(run(cli(), {"i18n", "dump", "klingon"}).exitCode, 1);
    }

    void m3uSummary() {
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
        QCOMPARE(all.value("series").toArray().at(0).toObject().value("episods").toArray().size(), 2);

        QVERIFY(test::writeFile(m_dir->filePath("empty.m3u"), {}));
        const auto empty = run(cli(), {"m3u", "parse", m_dir->filePath("empty.m3u"), "--summary"});
        QCOMPARE(empty.exitCode, 0);
        QCOMPARE(QJsonDocument::fromJson(empty.out).object().value("channels").toInt(-1), 0);

        const auto missing = run(cli(), {"m3u", "parse", m_dir->filePath("absent.m3u")});
        QCOMPARE(missing.exitCode, 1);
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
        QVERIFY2(r.err.startsWith("usage:\n  orvane-cli store dump"), r.err.constData());
        QVERIFY(r.out.isEmpty());
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
