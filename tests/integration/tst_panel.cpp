/*
 * Runs the panel binary as a child process and checks, over real HTTP, what a player sees: login,
 * lists, details, guide, M3U export, streams, byte ranges, timeshift, images and request logging.
 * Panel starts one process on a port the system picks and reads the base address from its output.
 * TestPanel shares one panel, started in initTestCase and stopped in cleanupTestCase, and tests
 * that need other flags start a local Panel that its destructor stops. Requests go through get(),
 * which blocks in a local event loop for at most 60 s. Most tests take ids from list answers
 * before asking the other routes about them.
 */
#include "TestSupport.h"
#include "models/ProgramModel.h"
#include "repositories/player/PlayerRepository.h"
#include "repositories/playlist/PlaylistRepository.h"
#include "shared/utils/AppConstants.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTimer>

#include <sys/prctl.h>

#include <csignal>
#include <memory>

using namespace orvane;

namespace {

// One finished reply, kept after the reply is deleted; the helpers parse the body on every call,
// so a body that is not JSON gives an empty object or array.
struct Answer {
    // Stays 0 when the reply carries no HTTP status, as after a failed connection or a timeout.
    int status = 0;
    QByteArray body;
    QByteArray contentType;
    QByteArray contentRange;
    QJsonDocument doc() const { return QJsonDocument::fromJson(body); }
    QJsonObject object() const { return doc().object(); }
    QJsonArray array() const { return doc().array(); }
};

// One running panel process, with everything it printed so far.
struct Panel {
    std::unique_ptr<QProcess> process;
    QString base;  // "http://127.0.0.1:PORT/"
    QByteArray output;

    bool start(const QStringList& arguments) {
        process = std::make_unique<QProcess>();
        // A crashed test must not leave its panel running.
        process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        process->start(test::binary("orvane-panel"), QStringList{"--listen", "127.0.0.1:0"} + arguments);
        if (!process->waitForStarted(10000)) return false;
        // The whole accumulated output is matched each round, so a line split across two reads
        // still matches once complete; the trailing newline keeps a half-read address from being
        // taken.
        static const QRegularExpression re(QStringLiteral("listening on (http://\\S+/)\n"));
        // Making the media the first time takes a few seconds.
        QElapsedTimer t;
        t.start();
        while (!re.match(QString::fromUtf8(output)).hasMatch() && t.elapsed() < 120000 &&
               process->state() == QProcess::Running) {
            // The one-second wait lets the loop recheck the clock and the process state even when
            // nothing is printed.
            process->waitForReadyRead(1000);
            output += process->readAllStandardOutput();
        }
        // Matched again after the loop; without a match captured(1) is empty, which is what start
        // reports.
        base = re.match(QString::fromUtf8(output)).captured(1);
        return !base.isEmpty();
    }

    // Only collects what has already arrived and never waits, so callers poll it.
    QByteArray log() {
        output += process->readAllStandardOutput();
        return output;
    }

    // Returns the exit code only when the process ends normally within 15 s of SIGTERM; no
    // process, a process already gone, a forced kill after the timeout or a crash all give -1.
    // Tests compare the result with 0 to check that the panel handles SIGTERM with a clean exit.
    int stop() {
        if (!process || process->state() == QProcess::NotRunning) return -1;
        ::kill(pid_t(process->processId()), SIGTERM);
        if (!process->waitForFinished(15000)) {
            process->kill();
            process->waitForFinished();
            return -1;
        }
        return process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
    }

    // Ends the panel even when a failed check returns early from a test; after an explicit stop it
    // finds the process not running and does nothing.
    ~Panel() { stop(); }
};

// The panel's wall-clock text, with no zone; localSeconds reads it.
const QRegularExpression kPanelTime(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}$"));

// Reads the text as local time on the test machine. A panel running two hours ahead prints a
// time_now whose seconds here come out 7200 above its timestamp_now.
qint64 localSeconds(const QString& text) {
    return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss")).toSecsSinceEpoch();
}

}  // namespace

// QtTest runs the slots in declaration order on one shared panel. m_dir holds the media the first
// panel writes; later panels reuse it through --media-dir, and some tests read those files
// directly.
class TestPanel : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    Panel m_panel;
    // Held by pointer so it is made in initTestCase and destroyed in cleanupTestCase before the
    // shared panel stops.
    std::unique_ptr<QNetworkAccessManager> m_net;

    QString mediaDir() const { return m_dir.filePath(QStringLiteral("media")); }

    // Applies the headers raw and waits for finished or 60 s; after a timeout the status may be 0
    // and the body partial. Checking isFinished before exec keeps a reply that finished early from
    // leaving the loop waiting for the timer.
    Answer get(const QString& url, const QList<std::pair<QByteArray, QByteArray>>& headers = {}) {
        QNetworkRequest req{QUrl(url)};
        for (const auto& [name, value] : headers) req.setRawHeader(name, value);
        QNetworkReply* reply = m_net->get(req);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // With the loop as context, the pending quit is dropped once the loop is destroyed.
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        if (!reply->isFinished()) loop.exec();
        Answer a;
        a.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        a.body = reply->readAll();
        a.contentType = reply->rawHeader("Content-Type");
        a.contentRange = reply->rawHeader("Content-Range");
        reply->deleteLater();
        return a;
    }

    // query is empty or starts with '&': api(base, "&action=get_series") gives base +
    // "player_api.php?username=demo&password=demo&action=get_series".
    QString api(const QString& base, const QString& query) const {
        return base + QStringLiteral("player_api.php?username=demo&password=demo") + query;
    }
    // Always asks the shared panel; more is extra query text that already starts with '&'.
    Answer action(const QString& name, const QString& more = {}) {
        return get(api(m_panel.base, QStringLiteral("&action=") + name + more));
    }
    // An answer that is not a JSON array becomes an empty array.
    QJsonArray list(const QString& name) { return action(name).array(); }

    // The status of an answer that may never end (a live stream): taken from its head.
    int statusOf(const QString& url) {
        // Leaves the loop at the first headers (metaDataChanged) rather than at the end, then
        // aborts, so a stream that never ends cannot hold the test; 0 when neither comes within 60
        // s.
        QNetworkReply* reply = m_net->get(QNetworkRequest{QUrl(url)});
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, &QEventLoop::quit);
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        reply->abort();
        reply->deleteLater();
        return status;
    }

    // The first channel whose archive flag is as asked.
    QJsonObject channelWithArchive(bool archive) {
        // Asks the shared panel for the live list on every call; only tv_archive equal to 1 counts
        // as archive, and any other value counts as none.
        for (const auto& v : list(QStringLiteral("get_live_streams")))
            if ((v.toObject().value("tv_archive").toInt() == 1) == archive) return v.toObject();
        return {};
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_net = std::make_unique<QNetworkAccessManager>();
        // On failure the message is everything the panel printed.
        QVERIFY2(m_panel.start({"--media-dir", mediaDir()}), m_panel.output.constData());
    }

    void cleanupTestCase() {
        m_net.reset();
        // The network manager goes first.
        QCOMPARE(m_panel.stop(), 0);  // SIGTERM ends it cleanly
    }

    void commandLineRejects_data() {
        QTest::addColumn<QStringList>("arguments");
        // Each row is a command line the panel must refuse before serving anything.
        QTest::newRow("size too small") << QStringList{"--size", "0"};
        QTest::newRow("size absurd") << QStringList{"--size", "2000000"};
        QTest::newRow("size not a number") << QStringList{"--size", "many"};
        QTest::newRow("listen without port") << QStringList{"--listen", "127.0.0.1"};
        QTest::newRow("offset too large") << QStringList{"--time-offset-hours", "30"};
        QTest::newRow("empty password") << QStringList{"--password", ""};
        QTest::newRow("unknown option") << QStringList{"--verbose", "1"};
        QTest::newRow("throttle zero") << QStringList{"--throttle", "0"};
        QTest::newRow("throttle not a number") << QStringList{"--throttle", "fast"};
    }

    void commandLineRejects() {
        QFETCH(QStringList, arguments);
        // No --listen is passed; refusal is exit code 2 with "usage:" on standard error.
        const auto r = test::run(test::binary("orvane-panel"), arguments);
        QCOMPARE(r.exitCode, 2);
        QVERIFY(r.err.contains("usage:"));
    }

    // With no action the API answers with the login document.
    void login() {
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        const Answer a = get(api(m_panel.base, {}));
        QCOMPARE(a.status, 200);
        QVERIFY(a.contentType.startsWith("application/json"));
        const QJsonObject user = a.object().value("user_info").toObject();
        const QJsonObject server = a.object().value("server_info").toObject();
        QCOMPARE(user.value("auth").toInt(), 1);
        QCOMPARE(user.value("username").toString(), QStringLiteral("demo"));
        QVERIFY(user.value("exp_date").isString());
        // exp_date is seconds since the epoch written as text, and must lie after the moment the
        // test began.
        QVERIFY(user.value("exp_date").toString().toLongLong() > before);
        QVERIFY(server.value("timestamp_now").isDouble());
        // Five seconds covers the time the request takes.
        QVERIFY(qAbs(qint64(server.value("timestamp_now").toDouble()) - before) <= 5);
        const QString timeNow = server.value("time_now").toString();
        QVERIFY2(kPanelTime.match(timeNow).hasMatch(), qPrintable(timeNow));
        // Same clock here and there: the player's offset comes out as zero.
        QVERIFY(qAbs(qint64(server.value("timestamp_now").toDouble()) - localSeconds(timeNow)) <= 1);
    }

    void refusedCredentials_data() {
        QTest::addColumn<QString>("query");
        QTest::newRow("wrong password") << QStringLiteral("player_api.php?username=demo&password=nope");
        QTest::newRow("wrong user") << QStringLiteral("player_api.php?username=other&password=demo");
        QTest::newRow("none") << QStringLiteral("player_api.php");
        // A list action with a wrong password still gets the refused login answer, not a list.
        QTest::newRow("list action") << QStringLiteral(
            "player_api.php?username=demo&password=x&action=get_vod_streams");
    }

    // Refusal is HTTP 200 with auth 0 and no server_info; the default of -1 keeps a missing auth
    // field from reading as 0.
    void refusedCredentials() {
        QFETCH(QString, query);
        const Answer a = get(m_panel.base + query);
        QCOMPARE(a.status, 200);
        QCOMPARE(a.object().value("user_info").toObject().value("auth").toInt(-1), 0);
        QVERIFY(!a.object().contains("server_info"));
    }

    void refusedStreams() {
        // A wrong password on the stream routes gives 401; right credentials with an unknown id
        // give 404, as does a file name made of encoded path separators.
        QCOMPARE(get(m_panel.base + "get.php?username=demo&password=x&type=m3u_plus&output=ts").status, 401);
        QCOMPARE(get(m_panel.base + "live/demo/x/1001.ts").status, 401);
        QCOMPARE(get(m_panel.base + "live/demo/demo/99999999.ts").status, 404);
        QCOMPARE(get(m_panel.base + "movie/demo/demo/1.mkv").status, 404);
        QCOMPARE(get(m_panel.base + "series/demo/demo/1.mp4").status, 404);
        QCOMPARE(get(m_panel.base + "movie/demo/demo/..%2f..%2fetc%2fpasswd").status, 404);
    }

    // For each list: its content type, and per field whether it is a number ('n') or text ('s').
    void lists_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QStringList>("fields");
        const QByteArray json = "application/json";
        const QStringList category = {"category_id:s", "category_name:s"};
        QTest::newRow("live categories") << "get_live_categories" << json << category;
        QTest::newRow("vod categories") << "get_vod_categories" << json << category;
        QTest::newRow("series categories") << "get_series_categories" << json << category;
        // Unlike the others, the live list must come with a text/html content type.
        QTest::newRow("live streams")
            << "get_live_streams" << QByteArray("text/html")
            << QStringList{"stream_id:n",   "name:s",           "stream_icon:s",
                           "category_id:s", "tv_archive:n",     "stream_type:s",
                           "added:s",       "epg_channel_id:s", "tv_archive_duration:n"};
        QTest::newRow("vod streams") << "get_vod_streams" << json
                                     << QStringList{
                                            "stream_id:n",   "name:s",         "stream_icon:s",
                                            "category_id:s", "rating:s",       "tmdb:s",
                                            "added:s",       "trailer:s",      "container_extension:s",
                                            "stream_type:s", "rating_5based:n"};
        QTest::newRow("series") << "get_series" << json
                                << QStringList{"series_id:n",       "name:s",   "cover:s",
                                               "category_id:s",     "rating:s", "last_modified:s",
                                               "youtube_trailer:s", "tmdb:s",   "releaseDate:s"};
    }

    // Each field spec is "key:type"; "stream_id:n" splits into key stream_id and type "n", which
    // must be a JSON number, while any other type must be a string. The failure message prints the
    // whole item.
    void lists() {
        QFETCH(QString, name);
        QFETCH(QByteArray, contentType);
        QFETCH(QStringList, fields);
        const Answer a = action(name);
        QCOMPARE(a.status, 200);
        QVERIFY2(a.contentType.startsWith(contentType), a.contentType.constData());
        const QJsonArray items = a.array();
        QVERIFY(!items.isEmpty());
        for (const auto& v : items) {
            const QJsonObject o = v.toObject();
            for (const QString& field : fields) {
                const auto [key, type] = std::pair(field.section(u':', 0, 0), field.section(u':', 1));
                QVERIFY2(type == u'n' ? o.value(key).isDouble() : o.value(key).isString(),
                         qPrintable(name + u' ' + key + u' ' + QString::fromUtf8(QJsonDocument(o).toJson())));
            }
        }
    }

    // Checks the default catalogue: 60 items over the three kinds and every item in a category its
    // list names. The catalogue must also have exactly one VOD category and at least one live
    // category named with "Adult", and a movie named with "XXX". Channels must come with and
    // without archive, and movie containers must be exactly mkv and mp4.
    void catalogueVariety() {
        // A missing key gives an empty string; filter below matches substrings and is
        // case-sensitive.
        auto names = [](const QJsonArray& a, const char* key) {
            QStringList out;
            for (const auto& v : a) out << v.toObject().value(key).toString();
            return out;
        };
        const QJsonArray channels = list("get_live_streams");
        const QJsonArray movies = list("get_vod_streams");
        const QJsonArray series = list("get_series");
        // About 60 items by default, each in a listed category.
        QCOMPARE(channels.size() + movies.size() + series.size(), 60);
        for (const auto& [items, categories] : {std::pair(channels, QString("get_live_categories")),
                                                std::pair(movies, QString("get_vod_categories")),
                                                std::pair(series, QString("get_series_categories"))}) {
            const QStringList listed = names(list(categories), "category_id");
            const QSet<QString> ids(listed.begin(), listed.end());
            for (const auto& v : items) QVERIFY(ids.contains(v.toObject().value("category_id").toString()));
        }
        QVERIFY(names(list("get_vod_categories"), "category_name").filter("Adult").size() == 1);
        QVERIFY(!names(list("get_live_categories"), "category_name").filter("Adult").isEmpty());
        QVERIFY(!names(movies, "name").filter("XXX").isEmpty());
        QVERIFY(!channelWithArchive(true).isEmpty());
        QVERIFY(!channelWithArchive(false).isEmpty());
        QVERIFY(channelWithArchive(true).value("tv_archive_duration").toInt() > 0);
        QSet<QString> extensions;
        for (const auto& v : movies) extensions << v.toObject().value("container_extension").toString();
        QCOMPARE(extensions, (QSet<QString>{"mkv", "mp4"}));
    }

    // Each row pairs an info action and its id parameter with the list that supplies a valid id
    // and that id's field name there.
    void details_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("idKey");
        QTest::newRow("vod") << "get_vod_info"
                             << "vod_id"
                             << "get_vod_streams"
                             << "stream_id";
        QTest::newRow("series") << "get_series_info"
                                << "series_id"
                                << "get_series"
                                << "series_id";
    }

    void details() {
        QFETCH(QString, name);
        QFETCH(QString, parameter);
        QFETCH(QString, list);
        QFETCH(QString, idKey);
        // this-> is needed because the fetched QString named list hides the member function.
        const QString id = QString::number(this->list(list).first().toObject().value(idKey).toInteger());
        const QJsonObject known = action(name, u'&' + parameter + u'=' + id).object();
        const QJsonObject info = known.value("info").toObject();
        QVERIFY(!info.isEmpty());
        static const QRegularExpression clock(QStringLiteral("^\\d{2}:\\d{2}:\\d{2}$"));
        QVERIFY(clock.match(info.value("duration").toString()).hasMatch());
        QVERIFY(info.value("genre").isString());
        if (name == "get_vod_info") {
            QCOMPARE(known.value("movie_data").toObject().value("stream_id").toInteger(), id.toLongLong());
            QVERIFY(info.value("releasedate").toString().contains(u'-'));
            QVERIFY(!info.value("cover_big").toString().isEmpty());
            QVERIFY(info.value("video").toObject().contains("codec_name"));
        } else {
            QVERIFY(!info.value("cover").toString().isEmpty());
            const QJsonValue episodes = known.value("episodes");
            // Episodes may be an object keyed by season, in which case begin() gives the first key
            // in sorted order, or an array of season arrays.
            const QJsonArray first = episodes.isObject() ? episodes.toObject().begin()->toArray()
                                                         : episodes.toArray().first().toArray();
            QVERIFY(!first.isEmpty());
            const QJsonObject e = first.first().toObject();
            QVERIFY(e.value("id").isString());
            QVERIFY(e.value("container_extension").isString());
            QVERIFY(e.value("info").toObject().value("movie_image").isString());
            QVERIFY(e.value("info").toObject().value("duration_secs").isDouble());
        }
        // Unknown ids, numeric or not, must give info as an empty JSON array rather than an object
        // or nothing.
        const QJsonObject unknown = action(name, u'&' + parameter + QStringLiteral("=987654321")).object();
        QVERIFY(unknown.value("info").isArray());
        QVERIFY(unknown.value("info").toArray().isEmpty());
        QVERIFY(action(name, u'&' + parameter + QStringLiteral("=abc"))
                    .object()
                    .value("info")
                    .toArray()
                    .isEmpty());
    }

    void guide_data() {
        QTest::addColumn<bool>("archive");
        QTest::newRow("archive") << true;
        QTest::newRow("no archive") << false;
    }

    // Each listing's title and description must be base64 that decodes without errors to non-empty
    // valid UTF-8. start and end use the panel's format, exactly one programme covers now, and
    // only programmes already over may carry the archive flag.
    void guide() {
        QFETCH(bool, archive);
        const QJsonObject channel = channelWithArchive(archive);
        const Answer a = action("get_simple_data_table",
                                "&stream_id=" + QString::number(channel.value("stream_id").toInteger()));
        QVERIFY(a.contentType.startsWith("application/json"));
        const QJsonArray listings = a.object().value("epg_listings").toArray();
        QVERIFY(!listings.isEmpty());
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        int current = 0;
        int archived = 0;
        for (const auto& v : listings) {
            const QJsonObject p = v.toObject();
            for (const char* key : {"title", "description"}) {
                const QByteArray raw = p.value(key).toString().toLatin1();
                const auto decoded =
                    QByteArray::fromBase64Encoding(raw, QByteArray::AbortOnBase64DecodingErrors);
                QVERIFY2(decoded && !decoded.decoded.isEmpty(), raw.constData());
                // Invalid UTF-8 would be replaced while converting, so the round trip equals the
                // bytes only when they are valid.
                QVERIFY(QString::fromUtf8(*decoded).toUtf8() == *decoded);
            }
            QVERIFY(kPanelTime.match(p.value("start").toString()).hasMatch());
            QVERIFY(kPanelTime.match(p.value("end").toString()).hasMatch());
            const qint64 start = localSeconds(p.value("start").toString());
            const qint64 end = localSeconds(p.value("end").toString());
            QVERIFY(start < end);
            // The interval is half open, so a programme ending exactly now does not count together
            // with the one starting now.
            current += start <= now && now < end;
            if (p.value("has_archive").toInt() == 1) {
                ++archived;
                QVERIFY(end <= now);
            }
        }
        QCOMPARE(current, 1);
        // Channels with archive must have at least one archived programme and channels without
        // must have none.
        QCOMPARE(archived > 0, archive);
        // Unknown channels have no guide.
        QVERIFY(action("get_simple_data_table", "&stream_id=77777777")
                    .object()
                    .value("epg_listings")
                    .toArray()
                    .isEmpty());
    }

    // A second panel runs two hours ahead. Its time_now reads 7200 s later here than its
    // timestamp_now, so offset comes out near -7200, within one second.
    void timeOffset() {
        Panel shifted;
        QVERIFY(shifted.start({"--media-dir", mediaDir(), "--time-offset-hours", "2"}));
        const QJsonObject server = get(api(shifted.base, {})).object().value("server_info").toObject();
        const qint64 offset = qint64(server.value("timestamp_now").toDouble()) -
                              localSeconds(server.value("time_now").toString());
        QVERIFY2(qAbs(offset + 7200) <= 1, qPrintable(QString::number(offset)));
        // Guide times are on the panel's clock too: corrected by the offset, one holds now.
        const QString channel = QString::number(channelWithArchive(true).value("stream_id").toInteger());
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        int current = 0;
        for (const auto& v : get(api(shifted.base, "&action=get_simple_data_table&stream_id=" + channel))
                                 .object()
                                 .value("epg_listings")
                                 .toArray()) {
            const QJsonObject p = v.toObject();
            // Adding the offset moves panel times onto this clock: a programme printed 14:00–14:30
            // covers 12:00–12:30 here.
            current += localSeconds(p.value("start").toString()) + offset <= now &&
                       now < localSeconds(p.value("end").toString()) + offset;
        }
        QCOMPARE(current, 1);
        QCOMPARE(shifted.stop(), 0);
    }

    // Builds the set of addresses the export must contain from the lists and each series'
    // episodes, then parses the playlist. It has a header line, then for each item an #EXTINF
    // line, an optional #EXTVLCOPT line and its address.
    void m3uExport() {
        const Answer a = get(m_panel.base + "get.php?username=demo&password=demo&type=m3u_plus&output=ts");
        QCOMPARE(a.status, 200);
        const QStringList lines = QString::fromUtf8(a.body).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.first(),
                 "#EXTM3U url-tvg=\"" + m_panel.base + "xmltv.php?username=demo&password=demo\"");

        QSet<QString> expected;
        // %1 is the kind, %2 the id and %3 the extension: live, 1001 and ts give base +
        // "live/demo/demo/1001.ts".
        const QString account = m_panel.base + "%1/demo/demo/%2.%3";
        const QJsonArray channels = list("get_live_streams");
        for (const auto& v : channels)
            expected << account.arg("live").arg(v.toObject().value("stream_id").toInteger()).arg("ts");
        // The channel that plays only for its own user agent.
        const QString box =
            account.arg("box/live").arg(channels.first().toObject().value("stream_id").toInteger()).arg("ts");
        expected << box;
        for (const auto& v : list("get_vod_streams"))
            expected << account.arg("movie")
                            .arg(v.toObject().value("stream_id").toInteger())
                            .arg(v.toObject().value("container_extension").toString());
        for (const auto& s : list("get_series")) {
            const QJsonValue episodes =
                action("get_series_info",
                       "&series_id=" + QString::number(s.toObject().value("series_id").toInteger()))
                    .object()
                    .value("episodes");
            QList<QJsonValue> seasons;
            // An episodes array gives an empty object here, so only one of the two loops adds
            // seasons.
            const QJsonObject keyed = episodes.toObject();
            for (const auto& season : keyed) seasons << season;
            if (!episodes.isObject())
                for (const auto& season : episodes.toArray()) seasons << season;
            for (const auto& season : seasons)
                for (const auto& e : season.toArray())
                    expected << account.arg("series").arg(e.toObject().value("id").toString()).arg("mp4");
        }

        // Captures: 1 the tvg-name, 2 the whole optional catch-up part, 3 its mode, 4 the optional
        // catchup-source, 5 the display title after the comma, which must equal the tvg-name.
        static const QRegularExpression entry(QStringLiteral(
            "^#EXTINF:-1 tvg-id=\"[^\"]*\" tvg-name=\"([^\"]+)\" tvg-logo=\"http[^\"]+\"( "
            "catchup=\"(shift|default)\" "
            "catchup-days=\"[0-9]+\"( catchup-source=\"[^\"]+\")?)? group-title=\"[^\"]+\",(.+)$"));
        static const QRegularExpression season(QStringLiteral("S[0-9]{2}"));
        QSet<QString> listed;
        int catchups = 0, options = 0;
        // i steps by two and moves one more when an option line is consumed, so it always lands on
        // an #EXTINF line.
        for (qsizetype i = 1; i < lines.size(); i += 2) {
            const auto m = entry.match(lines[i]);
            QVERIFY2(m.hasMatch(), qPrintable(lines[i]));
            QCOMPARE(m.captured(1), m.captured(5));
            catchups += m.hasCaptured(2);
            if (lines.value(i + 1).startsWith("#EXTVLCOPT:")) {
                // The only option line allowed is this fixed user-agent setting.
                QCOMPARE(lines[i + 1], QStringLiteral("#EXTVLCOPT:http-user-agent=OrvaneBox/2.0 (demo)"));
                ++options;
                ++i;
            }
            const QString url = lines.value(i + 1);
            listed << url;
            // The player classes by address; names of episodes carry the season marker.
            if (url.contains("/series/"))
                QVERIFY(season.match(m.captured(1)).hasMatch());
            else if (url.contains("/live/"))
                QVERIFY(!url.contains("movie") && !url.contains("vod"));
        }
        QVERIFY(catchups > 0);
        QCOMPARE(options, 1);
        // One header, two lines per expected address, and one more for each option line.
        QCOMPARE(lines.size(), 1 + 2 * expected.size() + options);  // one #EXTINF and one address per item
        QCOMPARE(listed, expected);
    }

    // The guide the M3U export names, gzip-compressed, from the same programmes as the panel guide;
    // the catch-up addresses play from the archive; the box channel only for its user agent.
    void m3uGuideCatchupAndUserAgent() {
        // The guide must start with the gzip magic bytes, and a wrong password must give 401.
        const Answer guide = get(m_panel.base + "xmltv.php?username=demo&password=demo");
        QCOMPARE(guide.status, 200);
        QVERIFY(guide.body.startsWith("\x1f\x8b"));
        QCOMPARE(get(m_panel.base + "xmltv.php?username=demo&password=no").status, 401);

        const QStringList lines =
            QString::fromUtf8(get(m_panel.base + "get.php?username=demo&password=demo").body).split(u'\n');
        qsizetype shift = -1, source = -1;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (shift < 0 && lines[i].contains("catchup=\"shift\"")) shift = i;
            if (source < 0 && lines[i].contains("catchup-source=")) source = i;
        }
        // Both must be found; index 0 is the header, so neither can match there.
        QVERIFY(shift > 0 && source > 0);
        const qint64 start = QDateTime::currentSecsSinceEpoch() - 1800;
        const QString now = QString::number(QDateTime::currentSecsSinceEpoch());
        // The address is the line after the first shift entry, asked for from thirty minutes ago
        // until now.
        const QString archived = lines[shift + 1] + "?utc=" + QString::number(start) + "&lutc=" + now;
        // Range 0-187 is one 188-byte transport packet.
        QCOMPARE(get(archived, {{"Range", "bytes=0-187"}}).status, 206);
        const QString tooOld =
            lines[shift + 1] + "?utc=" + QString::number(start - 40 * 86400) + "&lutc=" + now;
        QCOMPARE(get(tooOld).status, 404);
        // Takes the quoted catchup-source template and fills its {utc} and {lutc} placeholders.
        QString filled = lines[source].section("catchup-source=\"", 1).section('"', 0, 0);
        filled.replace("{utc}", QString::number(start)).replace("{lutc}", now);
        QCOMPARE(get(filled, {{"Range", "bytes=0-187"}}).status, 206);

        const QString box = lines.filter("/box/live/").first();
        // Without its own user agent the box channel refuses with 403.
        QCOMPARE(get(box).status, 403);
    }

    void ranges_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("movie") << "movie";
        QTest::newRow("episode") << "series";
    }

    // Takes the first exported address of the kind and the file it must be served from: episodes
    // from episode.mp4, movies from movie.mp4 or movie.mkv by extension. The file must exceed
    // 100000 bytes so the range lies inside it.
    void ranges() {
        QFETCH(QString, kind);
        const QStringList lines =
            QString::fromUtf8(get(m_panel.base + "get.php?username=demo&password=demo&type=m3u_plus").body)
                .split(u'\n');
        const QString url = lines.filter(m_panel.base + kind + u'/').first();
        const QString file = kind == "series"       ? "episode.mp4"
                             : url.endsWith(".mp4") ? "movie.mp4"
                                                    : "movie.mkv";
        const QByteArray whole = test::readFile(QDir(mediaDir()).filePath(file));
        QVERIFY(whole.size() > 100000);
        // Range bounds are inclusive: 1000-4999 is 4000 bytes from offset 1000, and Content-Range
        // carries the full size after the slash.
        const Answer a = get(url, {{"Range", "bytes=1000-4999"}});
        QCOMPARE(a.status, 206);
        QCOMPARE(a.body, whole.mid(1000, 4000));
        QCOMPARE(a.contentRange, "bytes 1000-4999/" + QByteArray::number(whole.size()));
        QCOMPARE(get(url).body.size(), whole.size());
    }

    void mediaTracks_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("expected");
        QTest::newRow("movie mkv") << "movie.mkv"
                                   << "video audio:eng audio:spa subtitle:eng subtitle:fra";
        QTest::newRow("movie mp4") << "movie.mp4"
                                   << "video audio:eng audio:spa subtitle:eng subtitle:fra";
        QTest::newRow("episode") << "episode.mp4"
                                 << "video audio:eng subtitle:eng";
        QTest::newRow("live") << "live.ts"
                              << "video audio:eng";
    }

    // Lists the streams of a media file with ffprobe in file order, video alone and other types as
    // type:language, and compares them with the row; the test is skipped when ffprobe is missing.
    void mediaTracks() {
        QFETCH(QString, file);
        QFETCH(QString, expected);
        if (QStandardPaths::findExecutable("ffprobe").isEmpty()) QSKIP("ffprobe is not installed");
        const auto r =
            test::run("ffprobe", {"-v", "error", "-show_entries", "stream=codec_type:stream_tags=language",
                                  "-of", "json", QDir(mediaDir()).filePath(file)});
        QCOMPARE(r.exitCode, 0);
        QStringList streams;
        for (const auto& v : QJsonDocument::fromJson(r.out).object().value("streams").toArray()) {
            const QJsonObject s = v.toObject();
            const QString type = s.value("codec_type").toString();
            streams << (type == "video"
                            ? type
                            : type + u':' + s.value("tags").toObject().value("language").toString());
        }
        QCOMPARE(streams.join(u' '), expected);
    }

    // Reads a channel without archive until more than the clip plus 64 KiB has arrived, or 30 s
    // pass. The reply must still be open, so the panel keeps sending past one copy of the clip.
    void liveKeepsSending() {
        const qint64 clip = QFileInfo(QDir(mediaDir()).filePath("live.ts")).size();
        QVERIFY(clip > 0);
        const QString channel = QString::number(channelWithArchive(false).value("stream_id").toInteger());
        QNetworkReply* reply =
            m_net->get(QNetworkRequest(QUrl(m_panel.base + "live/demo/demo/" + channel + ".ts")));
        QByteArray received;
        QEventLoop loop;
        connect(reply, &QNetworkReply::readyRead, &loop, [&] {
            received += reply->readAll();
            if (received.size() > clip + 64 * 1024) loop.quit();
        });
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        loop.exec();
        QVERIFY(!reply->isFinished());  // still streaming
        QCOMPARE(reply->header(QNetworkRequest::ContentTypeHeader).toString(), QStringLiteral("video/mp2t"));
        reply->abort();
        reply->deleteLater();
        QVERIFY2(received.size() > clip, qPrintable(QString::number(received.size())));
        // Every 188th byte must be the transport-stream sync byte 0x47, so packets stay aligned
        // where the clip starts again.
        for (qsizetype at = 0; at < received.size(); at += 188) QVERIFY(received.at(at) == 0x47);
    }

    void timeshift() {
        const QJsonObject channel = channelWithArchive(true);
        // The start is three hours ago on this clock, to minute precision.
        const QString start = QDateTime::currentDateTime().addSecs(-3 * 3600).toString("yyyy-MM-dd:HH-mm");
        const QString url = m_panel.base + "streaming/timeshift.php?username=demo&password=demo&stream=" +
                            QString::number(channel.value("stream_id").toInteger()) + "&start=" + start +
                            "&duration=";
        // Bytes 0-1879 are ten 188-byte packets.
        const Answer a = get(url + "90", {{"Range", "bytes=0-1879"}});
        QCOMPARE(a.status, 206);
        QVERIFY(a.contentType.startsWith("video/mp2t"));
        QCOMPARE(a.body.size(), 1880);
        QCOMPARE(a.body.at(0), char(0x47));
        // A duration of 0 gives 400; a start outside the archive and a channel without archive
        // both give 404.
        QCOMPARE(get(url + "0").status, 400);
        // QString(url) copies the address, so url itself stays unchanged for the next checks.
        QCOMPARE(get(QString(url).replace(start, "2001-01-01:10-00") + "90").status, 404);
        const QString other = QString::number(channelWithArchive(false).value("stream_id").toInteger());
        QCOMPARE(get(QString(url).replace("stream=" + QString::number(channel.value("stream_id").toInteger()),
                                          "stream=" + other) +
                     "90")
                     .status,
                 404);
    }

    // An account with characters that mean something in an address, as the player writes it into
    // each kind of request: logins from the query and the path shapes, movie, episode, live and
    // catch-up streams, and the addresses of the panel's own M3U export.
    void accountWithAnyCharacters() {
        // The name and password hold a space, '&', a non-ASCII letter, '#', '/', '%', '+' and '?';
        // the encoded forms are their percent-encoded UTF-8.
        const QString user = QString::fromUtf8("a b&c é");
        const QString password = "p#w/%x+?";
        Panel special;
        QVERIFY2(special.start({"--media-dir", mediaDir(), "--username", user, "--password", password}),
                 special.output.constData());
        const QString encodedUser = "a%20b%26c%20%C3%A9", encodedPassword = "p%23w%2F%25x%2B%3F";
        for (const QString& address :
             {special.base + "get.php?username=" + encodedUser + "&password=" + encodedPassword,
              special.base + "playlist/" + encodedUser + "/" + encodedPassword + "/m3u_plus"}) {
            // Both the query shape and the path shape must split back to the raw name and
            // password, and the API address built from them must log in.
            const auto account = PanelAddress::split(address);
            QVERIFY(account);
            QCOMPARE(account->username, user);
            QCOMPARE(account->password, password);
            const Answer login = get(account->apiUrl());
            QVERIFY2(login.object().value("user_info").toObject().value("auth").toInt() == 1,
                     qPrintable(address));
        }

        // The player's own addresses are the panel's, and the panel serves them.
        ActiveSource source = PanelAddress{special.base.chopped(1), user, password}.source();
        const Answer m3u =
            get(special.base + "get.php?username=" + encodedUser + "&password=" + encodedPassword);
        QCOMPARE(m3u.status, 200);
        const QStringList lines = QString::fromUtf8(m3u.body).split('\n');
        QString episode;
        for (const QString kind : {"movie", "series"}) {
            const QStringList urls = lines.filter(special.base + kind + "/");
            QVERIFY(!urls.isEmpty());
            const QString exported = urls.first();
            const QString file = exported.section('/', -1);
            // The export writes the encoded credentials into the path, and getPlayUrl must build
            // the same address byte for byte.
            QCOMPARE(exported, special.base + kind + "/" + encodedUser + "/" + encodedPassword + "/" + file);
            QCOMPARE(
                PlayerRepository::getPlayUrl(source, kind, file.section('.', 0, 0), file.section('.', 1)),
                exported);
            QCOMPARE(get(exported, {{"Range", "bytes=0-99"}}).status, 206);
            episode = file.section('.', 0, 0);
        }
        // Live never ends, so only the head of the answer is read.
        QCOMPARE(statusOf(PlayerRepository::getPlayUrl(source, "live", "1001", "ts")), 200);
        ActiveSource cut = source;
        cut.password = "p#w";  // where a raw "#" used to cut the address short
        // With "p#w" the request still reaches the panel and gets 401 for a wrong password.
        QCOMPARE(get(PlayerRepository::getPlayUrl(cut, "series", episode, "mp4")).status, 401);

        ProgramModel programme;
        // Rounds now down to a whole minute, matching the minute precision of timeshift starts,
        // then goes back three hours: now 100000 gives 99960, start 89160 and stop 90960.
        const qint64 start = QDateTime::currentSecsSinceEpoch() / 60 * 60 - 3 * 3600;
        programme.start = QString::number(start);
        programme.stop = QString::number(start + 1800);
        const QString channel = QString::number(channelWithArchive(true).value("stream_id").toInteger());
        const auto timeshift = PlayerRepository::getProgramPlayUrl(source, channel, programme);
        QVERIFY(timeshift);
        QCOMPARE(get(*timeshift, {{"Range", "bytes=0-187"}}).status, 206);
    }

    // The panel prints each request as "GET /path ua=... http-user-agent=..."; QTRY_VERIFY polls
    // because that line may arrive after the reply.
    void requestLog() {
        const QString path = "player_api.php?username=demo&password=demo&action=get_live_categories";
        QVERIFY(get(m_panel.base + path,
                    {{"User-Agent", "Orvane 4K Player"}, {"http-user-agent", "Orvane 4K Player"}})
                    .status == 200);
        QTRY_VERIFY(m_panel.log().contains("GET /" + path.toUtf8() +
                                           " ua=Orvane 4K Player http-user-agent=Orvane 4K Player\n"));
    }

    // The movie's poster address and an image path under tmdb-images must both give the PNG
    // signature. The movie's tmdb id must give a cast with numeric ids and names, and the first
    // cast member's films must each have a number rating, a poster path starting with '/' and a
    // title found in the catalogue.
    void picturesAndTmdb() {
        const QByteArray png("\x89PNG\r\n\x1a\n");
        const QString poster = list("get_vod_streams").first().toObject().value("stream_icon").toString();
        QVERIFY(get(poster).body.startsWith(png));
        QVERIFY(get(m_panel.base + "tmdb-images/t/p/w220_and_h330_face/abc.png").body.startsWith(png));

        const QString tmdb = list("get_vod_streams").first().toObject().value("tmdb").toString();
        const Answer credits =
            get(m_panel.base + "tmdb/3/movie/" + tmdb + "/credits?api_key=&language=en-US");
        QCOMPARE(credits.status, 200);
        const QJsonArray cast = credits.object().value("cast").toArray();
        QVERIFY(!cast.isEmpty());
        for (const auto& v : cast) {
            QVERIFY(v.toObject().value("id").isDouble());
            QVERIFY(!v.toObject().value("name").toString().isEmpty());
        }
        const QString person = QString::number(cast.first().toObject().value("id").toInteger());
        const Answer movies =
            get(m_panel.base + "tmdb/3/person/" + person + "/movie_credits?api_key=&language=en-US");
        const QJsonArray played = movies.object().value("cast").toArray();
        QVERIFY(!played.isEmpty());
        QStringList catalogue;
        for (const auto& v : list("get_vod_streams")) catalogue << v.toObject().value("name").toString();
        for (const auto& v : played) {
            const QJsonObject m = v.toObject();
            QVERIFY(m.value("vote_average").isDouble());
            QVERIFY(m.value("poster_path").toString().startsWith(u'/'));
            // "Find movie" searches the catalogue for this title.
            QVERIFY2(!catalogue.filter(m.value("title").toString()).isEmpty(),
                     qPrintable(m.value("title").toString()));
        }
        // A movie id that is not a number must give 404.
        QCOMPARE(get(m_panel.base + "tmdb/3/movie/abc/credits").status, 404);
    }

    // A throttled panel paces its lists and nothing else: each list is sent at about half its
    // size per second, arrives byte for byte as the unthrottled panel sends it, and a guide asked
    // for after the list has started comes back while the list is still on its way.
    void throttledLists_data() {
        QTest::addColumn<QString>("name");
        // Rows cover the one-text categories list and two lists the panel writes while sending.
        QTest::newRow("categories (one text)") << "get_vod_categories";
        QTest::newRow("movies (written while sent)") << "get_vod_streams";
        QTest::newRow("channels (written while sent)") << "get_live_streams";
    }
    void throttledLists() {
        QFETCH(QString, name);
        const QByteArray full = action(name).body;
        QVERIFY(full.size() > 300);
        // Half the full size per second means about two seconds per list; a 1000-byte list at 500
        // per second, for example.
        const qint64 rate = full.size() / 2;
        const QString channel = QString::number(channelWithArchive(false).value("stream_id").toInteger());
        Panel slow;
        QVERIFY(slow.start({"--media-dir", mediaDir(), "--throttle", QString::number(rate)}));
        QElapsedTimer t;
        t.start();
        QNetworkReply* listReply = m_net->get(QNetworkRequest(QUrl(api(slow.base, "&action=" + name))));
        // Sent after the list request, the guide must complete while the list is still unfinished.
        const Answer guide = get(api(slow.base, "&action=get_simple_data_table&stream_id=" + channel));
        QVERIFY(!guide.object().value("epg_listings").toArray().isEmpty());
        QVERIFY(!listReply->isFinished());
        QSignalSpy done(listReply, &QNetworkReply::finished);
        QVERIFY(done.wait(30000));
        // Two seconds at the rate; the last piece may go out early.
        QVERIFY2(t.elapsed() >= 1000, qPrintable(QString::number(t.elapsed())));
        QByteArray body = listReply->readAll();
        listReply->deleteLater();
        // Addresses in the answer name the panel that sent it.
        body.replace(QUrl(slow.base).authority().toUtf8(), QUrl(m_panel.base).authority().toUtf8());
        QCOMPARE(body, full);
        QCOMPARE(slow.stop(), 0);
    }

    // A panel started with --size 100000 must return exactly that many items across the three
    // lists, within 20 seconds in all.
    void largeCatalogue() {
        Panel big;
        QVERIFY(big.start({"--media-dir", mediaDir(), "--size", "100000"}));
        QElapsedTimer t;
        t.start();
        qsizetype total = 0;
        for (const char* name : {"get_live_streams", "get_vod_streams", "get_series"}) {
            const Answer a = get(api(big.base, QStringLiteral("&action=") + QLatin1String(name)));
            QCOMPARE(a.status, 200);
            total += a.array().size();
        }
        QCOMPARE(total, 100000);
        // Generous for a loaded machine; the panel itself answers in well under a second.
        QVERIFY2(t.elapsed() < 20000, qPrintable(QString::number(t.elapsed())));
        QCOMPARE(big.stop(), 0);
    }
};

// Runs the tests with a QCoreApplication, without a GUI; the moc include is needed because
// Q_OBJECT is used in this source file.
QTEST_GUILESS_MAIN(TestPanel)
#include "tst_panel.moc"
