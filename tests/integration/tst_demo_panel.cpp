/*
 * Starts the demo panel as a separate process once for the whole test case, reads the address it
 * announces, and then runs the CLI's catalogue and guide commands against it, checking the JSON
 * each prints on standard output. The panel process and its base address are shared by every test.
 * Each CLI run gets a data directory under one temporary directory, so caches stay apart. The only
 * exceptions are the runs that reuse a directory on purpose, to check that a second load reads its
 * stored answers instead of downloading again.
 */
#include "TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace orvane;

// The whole road from a playlist address to a loaded catalogue and a guide, through the real
// demo panel and the real selection, as the CLI runs it.
class TestDemoPanel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // Merged channels let the announcement line be read whether the panel writes it to
        // standard output or to standard error.
        m_panel.setProcessChannelMode(QProcess::MergedChannels);
        // Port 0 lets the system pick a free port, so the real address is only known from the
        // panel's first line. The hour offset given here is what panelPlaylistLoadsWholeCatalogue
        // expects back as a time_offset of "-3600".
        m_panel.start(test::binary("orvane-panel"), {"--listen", "127.0.0.1:0", "--media-dir",
                                                     m_dir.filePath("media"), "--time-offset-hours", "1"});
        QVERIFY(m_panel.waitForStarted());
        // The panel may take a while to prepare its media, so this waits up to 60 seconds for one
        // complete line.
        QTRY_VERIFY_WITH_TIMEOUT(m_panel.canReadLine(), 60000);
        const QString line = QString::fromUtf8(m_panel.readLine()).trimmed();
        m_base = line.section(' ', -1);
        QVERIFY2(m_base.startsWith("http://127.0.0.1:"), qPrintable(line));
    }
    void cleanupTestCase() {
        // The panel gets up to five seconds to exit after the terminate request.
        m_panel.terminate();
        m_panel.waitForFinished(5000);
    }

    void panelPlaylistLoadsWholeCatalogue() {
        const QJsonObject out = load(m_base + "get.php?username=demo&password=demo&type=m3u_plus", "cat");
        QCOMPARE(out.value("status").toString(), QStringLiteral("LOADED"));
        QCOMPARE(out.value("is_m3u").toBool(), false);
        // The offset is reported as a string of seconds with the opposite sign to the panel's hour
        // option.
        QCOMPARE(out.value("time_offset").toString(), QStringLiteral("-3600"));
        QCOMPARE(out.value("panel_api_url").toString(),
                 m_base + "player_api.php?username=demo&password=demo");
        QVERIFY(out.value("movies").toArray().size() > 10);
        QVERIFY(out.value("channels").toArray().size() > 5);
        QVERIFY(out.value("series").toArray().size() > 2);
        const QJsonArray categories = out.value("movie_categories").toArray();
        // The first two movie categories are fixed entries that precede the panel's own.
        QCOMPARE(categories.at(0).toObject().value("id").toString(), QStringLiteral("continue-watching"));
        QCOMPARE(categories.at(1).toObject().value("id").toString(), QStringLiteral("all"));
        // Every remaining category is used by a movie.
        QSet<QString> used;
        for (const QJsonValue m : out.value("movies").toArray())
            used.insert(m.toObject().value("categoryId").toString());
        // The loop starts at index 3, so the first three entries are exempt from having to match a
        // movie's categoryId.
        for (int i = 3; i < categories.size(); ++i)
            QVERIFY(used.contains(categories.at(i).toObject().value("id").toString()));

        // A second run comes from the cache with the same result.
        const QJsonObject again = load(m_base + "get.php?username=demo&password=demo&type=m3u_plus", "cat");
        QCOMPARE(again.value("movies").toArray().size(), out.value("movies").toArray().size());
    }

    // The summary counts what the full answer lists, and says where the time went: a first load
    // downloads, parses, builds, stores and indexes; a second one reads the stored answers and
    // neither downloads nor stores.
    void summaryCountsAndTimesEachPhase() {
        // Unlike the first test, this address has no type parameter.
        const QString url = m_base + "get.php?username=demo&password=demo";
        // The full answer, loaded into its own directory, is the reference that each summary count
        // is compared with.
        const QJsonObject full = load(url, "full");
        const QStringList counted{
            "movies", "series", "channels", "movie_categories", "series_categories", "channel_categories"};
        const QStringList fresh{"download", "parse", "build", "store", "index"};
        const QStringList cached{"read", "parse", "build", "index"};
        // Both passes use the same "summary" directory, and the order matters. The first pass
        // finds it empty and must download and store; the second finds the stored answers, so it
        // reads instead.
        for (const QStringList& phases : {fresh, cached}) {
            const auto r = test::run(test::binary("orvane-cli"),
                                     {"catalog", "load", "--playlist-url", url, "--data-dir",
                                      m_dir.filePath("summary"), "--summary", "--measure-stalls"},
                                     {}, QProcessEnvironment::systemEnvironment(), 120000);
            QCOMPARE(r.exitCode, 0);
            const QJsonObject out = QJsonDocument::fromJson(r.out).object();
            QCOMPARE(out.value("status").toString(), QStringLiteral("LOADED"));
            for (const QString& list : counted)
                QCOMPARE(out.value(list).toInt(-1), full.value(list).toArray().size());
            for (const char* figure : {"load_ms", "load_cpu_ms", "longest_stall_ms", "peak_rss_kib"})
                QVERIFY2(out.value(figure).toDouble(-1) >= 0, figure);
            // QJsonObject::keys() returns keys in sorted order, so the expected phases are sorted
            // before comparing. For example, the fresh list becomes build, download, index, parse,
            // store.
            QCOMPARE(out.value("phases").toObject().keys(), [&] {
                QStringList sorted = phases;
                sorted.sort();
                return sorted;
            }());
            QVERIFY(out.value("phases").toObject().value("parse").toObject().contains("cpu_ms"));
        }
    }

    void wrongPasswordFallsBackToM3u() {
        // A wrong password still loads, but as a plain M3U list, which this panel serves without
        // movies.
        const QJsonObject out = load(m_base + "get.php?username=demo&password=wrong", "m3u");
        QCOMPARE(out.value("status").toString(), QStringLiteral("LOADED"));
        QCOMPARE(out.value("is_m3u").toBool(), true);
        QVERIFY(out.value("movies").toArray().isEmpty());
    }

    void guideOfAnArchiveChannel() {
        const QJsonObject catalogue = load(m_base + "get.php?username=demo&password=demo", "epg");
        QString channel;
        // The first channel marked tvArchived is used, and the test fails if none is.
        for (const QJsonValue c : catalogue.value("channels").toArray())
            if (c.toObject().value("tvArchived").toBool()) {
                channel = c.toObject().value("id").toString();
                break;
            }
        QVERIFY(!channel.isEmpty());
        // The CLI reads its clock somewhere between these two readings of ours.
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        const auto r = test::run(test::binary("orvane-cli"),
                                 {"epg", "--playlist-url", m_base + "get.php?username=demo&password=demo",
                                  "--channel", channel, "--data-dir", m_dir.filePath("epg")});
        QCOMPARE(r.exitCode, 0);
        const QJsonObject guide = QJsonDocument::fromJson(r.out).object();
        QVERIFY2(!guide.value("programs").toArray().isEmpty(), r.out.constData());
        const QJsonObject now = guide.value("current_program").toObject();
        const qint64 after = QDateTime::currentSecsSinceEpoch();
        // start and stop are epoch seconds held as strings. The current programme must overlap the
        // window [before, after]: with before=1000 and after=1002, a programme running from 1001
        // to 1003 passes.
        QVERIFY(now.value("start").toString().toLongLong() <= after);
        QVERIFY(now.value("stop").toString().toLongLong() > before);
    }

private:
    // Runs "catalog load" with a two-minute limit and returns its standard output parsed as a JSON
    // object. The exit code is not checked here: output that does not parse gives an empty object,
    // and the callers' status checks then fail.
    QJsonObject load(const QString& url, const QString& dir) {
        const auto r =
            test::run(test::binary("orvane-cli"),
                      {"catalog", "load", "--playlist-url", url, "--data-dir", m_dir.filePath(dir)}, {},
                      QProcessEnvironment::systemEnvironment(), 120000);
        return QJsonDocument::fromJson(r.out).object();
    }

    // Every data directory and the panel's media directory live under this directory, which is
    // removed when the test object is destroyed.
    QTemporaryDir m_dir;
    QProcess m_panel;
    QString m_base;
};

// The test runs without a GUI application object.
QTEST_GUILESS_MAIN(TestDemoPanel)
#include "tst_demo_panel.moc"
