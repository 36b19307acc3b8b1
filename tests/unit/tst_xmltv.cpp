// The XMLTV guide of M3U playlists: times, the store, channel matching, bad documents, catch-up
// addresses and the options a channel's stream is opened with.
#include "CoreStoreFixture.h"
#include "FakeHttpServer.h"
#include "TestConfig.h"
#include "TestSources.h"
#include "TestSupport.h"

#include "repositories/content/ContentRepository.h"
#include "repositories/content/M3uParser.h"
#include "repositories/content/XmlTokenCap.h"
#include "repositories/content/XmltvGuide.h"
#include "repositories/player/CatchupAddress.h"
#include "repositories/player/PlayerRepository.h"
#include "repositories/storage/StorageKeys.h"
#include "shared/utils/AppConstants.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QTemporaryDir>
#include <QtTest>

#include <zlib.h>

#include <optional>
#include <random>

using namespace orvane;
using Outcome = xmltv::GuideBuilder::Outcome;

// Registers the optional seconds and the builder's Outcome as metatypes, so QTest columns and
// QFETCH can carry them.
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(Outcome)

namespace {

// Seconds in a day. Test times are written as offsets from kMidnight, so kMidnight + 30600 is
// 08:30.
constexpr int64_t kDay = 86400;
// 2026-12-17 00:00:00 UTC
constexpr int64_t kMidnight = 1797465600;

// Produces gzip data: 16 + MAX_WBITS makes zlib write a gzip header and trailer instead of its own
// wrapper. The buffer is deflateBound plus 32 bytes, so one deflate call with Z_FINISH fits
// everything, and the buffer is then cut to total_out. Joining two results gives a two-member gzip
// stream, which badDocuments uses.
QByteArray gzip(const QByteArray& data) {
    z_stream z{};
    deflateInit2(&z, 6, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(qsizetype(deflateBound(&z, uLong(data.size()))) + 32, Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return out;
}

// Builds one programme element. A null stop leaves the stop attribute out, for rows where the end
// must come from the next programme. The description always reads "About " plus the title, which
// windows() checks.
QByteArray programme(const char* channel, const char* start, const char* stop, const char* title) {
    QByteArray p = QByteArray("<programme channel=\"") + channel + "\" start=\"" + start + "\"";
    if (stop) p += QByteArray(" stop=\"") + stop + "\"";
    return p + "><title lang=\"en\">" + title + "</title><desc>About " + title + "</desc></programme>\n";
}

// Wraps a body in the XML declaration and the tv root, so any run of channels and programmes
// becomes a whole guide.
QByteArray document(const QByteArray& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv generator-info-name=\"test\">\n" + body +
           "</tv>\n";
}

// Two channels, one with a programme across midnight.
QByteArray sampleGuide() {
    // news.uk has two display names, so matching can hit either. Its first programme runs from
    // 23:00 to 00:30 across kMidnight. Sport.One's 09:00 at +0100 is 08:00 UTC.
    return document(
        "<channel id=\"news.uk\"><display-name>BBC News</display-name><display-name>News 24</display-name>"
        "</channel>\n<channel id=\"Sport.One\"><display-name>Sport One HD</display-name></channel>\n" +
        programme("news.uk", "20261216230000 +0000", "20261217003000 +0000", "Late &amp; Live") +
        programme("news.uk", "20261217003000 +0000", "20261217010000 +0000", "Night News") +
        programme("Sport.One", "20261217090000 +0100", "20261217100000 +0100", "Match"));
}

// Holds the reopened store, null when writing failed, and one outcome for each document read.
struct Built {
    std::shared_ptr<const xmltv::GuideStore> store;
    std::vector<Outcome> outcomes;
};

// All documents go through one builder, so the store holds what each of them added, and each
// read's outcome is kept in order. The store is written with kMidnight as its build time and
// opened again from disk, so tests see what a later start would read. maxBytes defaults to 1 GiB,
// far above any guide here.
Built build(const QList<QByteArray>& documents, const QString& path, int64_t maxBytes = 1 << 30) {
    xmltv::GuideBuilder b(maxBytes);
    Built out;
    for (const QByteArray& d : documents) out.outcomes.push_back(b.read(d));
    if (!b.write(path, kMidnight, QStringLiteral("test"))) return out;
    out.store = xmltv::GuideStore::open(path);
    return out;
}

// Collects, in the store's order, the titles of the programmes the store returns for one channel
// and window.
QStringList titles(const xmltv::GuideStore& s, uint32_t channel, int64_t from, int64_t to) {
    QStringList out;
    for (const auto& p : s.programmes(channel, from, to)) out << s.title(p);
    return out;
}

// Every channel made here gets the id "7"; refreshFromServer looks it up by that key in the grid.
// Without info the channel has no M3U attributes, so only its title can match a guide channel.
ChannelPtr m3uChannel(const QString& title, std::shared_ptr<M3uChannelInfo> info) {
    auto c = std::make_shared<ChannelModel>();
    c->setId(QStringLiteral("7"));
    c->setTitle(title);
    if (info) c->setM3u(*info);
    return c;
}

// Parses a playlist with empty options and returns its first channel, or null when it has none.
ChannelPtr firstChannel(const QByteArray& playlist) {
    const M3uResult r = M3uParser::parse(playlist, {});
    return r.channels.isEmpty() ? nullptr : r.channels.first();
}

}  // namespace

// Each test builds its stores under m_dir through path(). Rows of one data-driven test reuse a
// file name, and each build overwrites that file.
class TestXmltv : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Gives a file name inside the test object's temporary folder.
    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

private slots:
    // Times are read as YYYYMMDDhhmmss, with an optional zone offset that is taken away. 08:30 at
    // +0100 is 07:30 UTC, kMidnight + 30600 - 3600; at -0530 it is 14:00 UTC, + 19800. A missing
    // or named zone counts as UTC, and the seconds or the whole clock part may be left off.
    // Impossible calendar values, an odd digit count, separators and empty text give no value.
    void times_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<std::optional<qint64>>("seconds");
        const std::optional<qint64> none;
        QTest::newRow("utc offset") << QByteArray("20261217083000 +0000")
                                    << std::optional<qint64>(kMidnight + 30600);
        QTest::newRow("plus one hour")
            << QByteArray("20261217083000 +0100") << std::optional<qint64>(kMidnight + 30600 - 3600);
        QTest::newRow("minus hours and minutes")
            << QByteArray("20261217083000 -0530") << std::optional<qint64>(kMidnight + 30600 + 19800);
        QTest::newRow("no zone is utc")
            << QByteArray("20261217083000") << std::optional<qint64>(kMidnight + 30600);
        QTest::newRow("unknown zone is utc")
            << QByteArray("20261217083000 CET") << std::optional<qint64>(kMidnight + 30600);
        QTest::newRow("minutes only")
            << QByteArray("202612170830") << std::optional<qint64>(kMidnight + 30600);
        QTest::newRow("date only") << QByteArray("20261217") << std::optional<qint64>(kMidnight);
        QTest::newRow("leap day") << QByteArray("20280229000000") << std::optional<qint64>(1835395200);
        QTest::newRow("no leap day") << QByteArray("20270229000000") << none;
        QTest::newRow("month 13") << QByteArray("20261317083000 +0000") << none;
        QTest::newRow("hour 25") << QByteArray("20261217253000") << none;
        QTest::newRow("day 32") << QByteArray("20261232000000") << none;
        QTest::newRow("odd digit count") << QByteArray("2026121708300") << none;
        QTest::newRow("letters") << QByteArray("2026-12-17 08:30") << none;
        QTest::newRow("empty") << QByteArray() << none;
    }
    void times() {
        QFETCH(QByteArray, text);
        QFETCH(std::optional<qint64>, seconds);
        // parseTime takes a string_view with its length passed in, so no terminating zero is
        // needed.
        const auto got = xmltv::parseTime(std::string_view(text.constData(), size_t(text.size())));
        QCOMPARE(got.has_value(), seconds.has_value());
        // *got is read only after the has_value comparison above has agreed.
        if (seconds) QCOMPARE(qint64(*got), *seconds);
    }

    // find tries the tvg id against guide channel ids first, ignoring case. Next it tries the tvg
    // name against ids and display names, and last the title against display names. A known id
    // wins even when the name points at another channel, and an unknown id falls through to the
    // name.
    void channelMatching_data() {
        QTest::addColumn<QString>("tvgId");
        QTest::addColumn<QString>("tvgName");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("firstTitle");  // empty: no guide channel
        QTest::newRow("by id") << "news.uk"
                               << ""
                               << "Whatever"
                               << "Late & Live";
        QTest::newRow("id without case") << "SPORT.one"
                                         << ""
                                         << ""
                                         << "Match";
        QTest::newRow("id wins over name") << "sport.one"
                                           << "BBC News"
                                           << ""
                                           << "Match";
        QTest::newRow("unknown id, then name") << "nope"
                                               << "news 24"
                                               << ""
                                               << "Late & Live";
        QTest::newRow("missing id, name") << ""
                                          << "Sport One HD"
                                          << ""
                                          << "Match";
        QTest::newRow("name matching an id") << ""
                                             << "NEWS.UK"
                                             << ""
                                             << "Late & Live";
        QTest::newRow("display name last") << ""
                                           << ""
                                           << "sport one hd"
                                           << "Match";
        QTest::newRow("nothing matches") << "x"
                                         << "y"
                                         << "z"
                                         << "";
        QTest::newRow("nothing given") << ""
                                       << ""
                                       << ""
                                       << "";
    }
    void channelMatching() {
        QFETCH(QString, tvgId);
        QFETCH(QString, tvgName);
        QFETCH(QString, title);
        QFETCH(QString, firstTitle);
        // Each row builds the same guide again into the same file.
        const Built b = build({sampleGuide()}, path("match.xmltv"));
        QVERIFY(b.store);
        const auto c = b.store->find(tvgId, tvgName, title);
        QCOMPARE(c.has_value(), !firstTitle.isEmpty());
        // The first title of the whole timeline shows which guide channel was found.
        if (c) QCOMPARE(titles(*b.store, *c, 0, INT64_MAX).value(0), firstTitle);
    }

    // Sorted, empty programmes dropped, overlaps cut at the next start, equal starts keep the
    // first in the document, a missing stop ends at the next start.
    void programmesNormalised_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("expected");  // "title start-stop" in minutes after midnight
        // B is listed first but starts later, so sorting by start puts A first.
        QTest::newRow("out of order") << programme("c", "20261217020000", "20261217030000", "B") +
                                             programme("c", "20261217010000", "20261217020000", "A")
                                      << QStringList{"A 60-120", "B 120-180"};
        QTest::newRow("zero length dropped") << programme("c", "20261217010000", "20261217010000", "Z") +
                                                    programme("c", "20261217010000", "20261217020000", "A")
                                             << QStringList{"A 60-120"};
        QTest::newRow("stop before start dropped")
            << programme("c", "20261217030000", "20261217020000", "X") << QStringList{};
        // A runs to 02:30 but B starts at 02:00, so A is cut to end at 120 minutes.
        QTest::newRow("overlap cut") << programme("c", "20261217010000", "20261217023000", "A") +
                                            programme("c", "20261217020000", "20261217030000", "B")
                                     << QStringList{"A 60-120", "B 120-180"};
        // B starts at the same time as A and is dropped, because the first in the document wins.
        QTest::newRow("same start keeps the first")
            << programme("c", "20261217010000", "20261217020000", "A") +
                   programme("c", "20261217010000", "20261217023000", "B")
            << QStringList{"A 60-120"};
        QTest::newRow("missing stop ends at the next")
            << programme("c", "20261217010000", nullptr, "A") +
                   programme("c", "20261217020000", "20261217030000", "B")
            << QStringList{"A 60-120", "B 120-180"};
        // With no stop and no later programme the end is unknown, so the programme is dropped.
        QTest::newRow("missing stop on the last")
            << programme("c", "20261217010000", nullptr, "A") << QStringList{};
        // "Bad" has month 13 and "Bad2" has day 99. Each is left out without losing "Good".
        QTest::newRow("wrong dates left out")
            << programme("c", "20261317010000", "20261217020000", "Bad") +
                   programme("c", "20261217020000", "20261299030000", "Bad2") +
                   programme("c", "20261217030000", "20261217040000", "Good")
            << QStringList{"Good 180-240"};
        // Times before kMidnight give negative minutes, so 23:30 is -30.
        QTest::newRow("across midnight")
            << programme("c", "20261216233000", "20261217003000", "Late") << QStringList{"Late -30-30"};
    }
    void programmesNormalised() {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, expected);
        const Built b = build({document(body)}, path("order.xmltv"));
        QVERIFY(b.store);
        QStringList got;
        // got stays empty when channel "c" is not found.
        if (const auto c = b.store->find(QStringLiteral("c"), {}, {}))
            for (const auto& p : b.store->programmes(*c, 0, INT64_MAX))
                got << QStringLiteral("%1 %2-%3")
                           .arg(b.store->title(p))
                           .arg((p.start - kMidnight) / 60)
                           .arg((p.stop - kMidnight) / 60);
        QCOMPARE(got, expected);
    }

    // A window asks for what overlaps it: the programme across midnight belongs to both days.
    void windows() {
        const Built b = build({sampleGuide()}, path("window.xmltv"));
        QVERIFY(b.store);
        const uint32_t news = *b.store->find(QStringLiteral("news.uk"), {}, {});
        // The day before sees only Late & Live, which starts at 23:00. The next day sees it too,
        // because it runs until 00:30.
        QCOMPARE(titles(*b.store, news, kMidnight - kDay, kMidnight), QStringList{"Late & Live"});
        QCOMPARE(titles(*b.store, news, kMidnight, kMidnight + kDay),
                 (QStringList{"Late & Live", "Night News"}));
        // A window starting exactly where Late & Live ends, kMidnight + 1800, leaves it out. One
        // starting at Night News's end, kMidnight + 3600, finds nothing. A programme that ends
        // where the window starts does not count.
        QCOMPARE(titles(*b.store, news, kMidnight + 1800, kMidnight + 3600), QStringList{"Night News"});
        QCOMPARE(titles(*b.store, news, kMidnight + 3600, kMidnight + kDay), QStringList{});
        const auto first = b.store->programmes(news, 0, INT64_MAX)[0];
        // The &amp; in the document reads back as a single ampersand.
        QCOMPARE(b.store->description(first), QStringLiteral("About Late & Live"));
    }

    // limit is the byte budget given to the builder; programmes is the count it must hold after
    // this one read.
    void badDocuments_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<int>("programmes");
        const QByteArray good = sampleGuide();
        QTest::newRow("complete") << good << qint64(1 << 20) << Outcome::Complete << 3;
        QTest::newRow("gzip") << gzip(good) << qint64(1 << 20) << Outcome::Complete << 3;
        // Two gzip members, split at byte 200, must read as one continuous guide.
        QTest::newRow("two gzip members")
            << gzip(good.left(200)) + gzip(good.mid(200)) << qint64(1 << 20) << Outcome::Complete << 3;
        QTest::newRow("not xml") << QByteArray("{\"epg\": []}") << qint64(1 << 20) << Outcome::NotXml << 0;
        QTest::newRow("html page") << QByteArray("<html><body>404</body></html>") << qint64(1 << 20)
                                   << Outcome::NotXml << 0;
        QTest::newRow("empty") << QByteArray() << qint64(1 << 20) << Outcome::NotXml << 0;
        // The cut falls right after Night News's closing tag, 12 being the length of
        // "</programme>". Two programmes have been read and are kept.
        const qsizetype cut = good.indexOf("</programme>", good.indexOf("Night News")) + 12;
        QTest::newRow("cut off keeps what parsed")
            << good.left(cut) << qint64(1 << 20) << Outcome::CutOff << 2;
        // Cut inside a comment of random letters after the last programme, which packs poorly.
        QByteArray comment(3000, 'a');
        // Random letters pack poorly, so the last 30 compressed bytes, gzip trailer included, lie
        // inside the comment and come after all three programmes. Seed 7 gives the same letters on
        // every run.
        QRandomGenerator letters(7);
        for (char& c : comment) c = char('a' + letters.bounded(26));
        const QByteArray zipped =
            gzip(good.left(good.indexOf("</tv>")) + "<!-- " + comment + " -->\n</tv>\n");
        QTest::newRow("gzip cut off")
            << zipped.left(zipped.size() - 30) << qint64(1 << 20) << Outcome::CutOff << 3;
        QByteArray damaged = gzip(good);
        // The byte six from the end lies in the gzip trailer's check value, not in the data. All
        // three programmes parse before the damage is reported as BadGzip.
        damaged[damaged.size() - 6] = char(damaged[damaged.size() - 6] ^ 0x55);  // its check sum
        QTest::newRow("gzip damaged") << damaged << qint64(1 << 20) << Outcome::BadGzip << 3;
        // 200 bytes is below the raw document's size. In the next row, 400 is held against the
        // unpacked size. TooBig keeps no programmes.
        QTest::newRow("over the limit") << good << qint64(200) << Outcome::TooBig << 0;
        QTest::newRow("over the limit once unpacked") << gzip(good) << qint64(400) << Outcome::TooBig << 0;
        // Each of the 29 entities stands for ten copies of the one before, so &l29; would grow to
        // 10^29 copies of "ha". The builder refuses the document instead, even with a 1 GiB limit.
        QByteArray laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE tv [\n<!ENTITY l0 \"ha\">\n";
        for (int i = 1; i < 30; ++i)
            laughs += QStringLiteral("<!ENTITY l%1 \"&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;\">\n")
                          .arg(i)
                          .arg(i - 1)
                          .toLatin1();
        laughs += "]>\n<tv>" + programme("c", "20261217010000", "20261217020000", "&l29;") + "</tv>\n";
        QTest::newRow("billion laughs") << laughs << qint64(1 << 30) << Outcome::Refused << 0;
        // An entity that names a file outside the document is refused too.
        QTest::newRow("external entity") << QByteArray(
                                                "<?xml version=\"1.0\"?><!DOCTYPE tv [<!ENTITY x SYSTEM "
                                                "\"file:///etc/passwd\">]><tv>&x;</tv>")
                                         << qint64(1 << 20) << Outcome::Refused << 0;
    }
    void badDocuments() {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, limit);
        QFETCH(Outcome, outcome);
        QFETCH(int, programmes);
        xmltv::GuideBuilder b(limit);
        // read returns this document's outcome. programmeCount shows what was kept, which for
        // CutOff and BadGzip is what parsed before the problem.
        QCOMPARE(b.read(bytes), outcome);
        QCOMPARE(int(b.programmeCount()), programmes);
    }

    // One text, value, name or comment of any size is kept only up to a few KiB, cut at a
    // character, and the rest of the document reads as before: time and memory stay linear.
    void longTokens_data() {
        // big is 8 MiB, far over the cap, for each kind of token. Every row must still end
        // Complete. Where channel is set, that display name's channel must keep its one programme.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("channel");  // a display name whose channel has one programme
        const qsizetype big = 8 << 20;
        const QByteArray longId(big, 'i');
        const QByteArray good = programme("c", "20261217010000", "20261217020000", "Good");
        const QByteArray named = "<channel id=\"c\"><display-name>Cee</display-name></channel>\n" + good;
        // The over-long id appears on both the channel and the programme. Both are cut the same
        // way, so the programme still finds the channel "Big".
        QTest::newRow("channel id") << document("<channel id=\"" + longId +
                                                "\"><display-name>Big</display-name></channel>\n" +
                                                programme(longId.constData(), "20261217010000",
                                                          "20261217020000", "On big"))
                                    << Outcome::Complete << "Big";
        QByteArray accents;
        // Each pair of bytes is one two-byte letter, so a cut at a fixed byte count could land
        // inside one. longTokens checks that the kept title has no replacement character.
        for (qsizetype i = 0; i < big / 2; ++i) accents += "\xc3\xa9";
        QTest::newRow("title of two-byte letters")
            << document("<channel id=\"c\"><display-name>Cee</display-name></channel>\n" +
                        programme("c", "20261217010000", "20261217020000", accents.constData()))
            << Outcome::Complete << "Cee";
        QTest::newRow("comment") << document("<!-- " + QByteArray(big, 'x') + "- -->\n" + named)
                                 << Outcome::Complete << "Cee";
        // 4090 letters put the cap among the dashes. Replacing each "--" with "-x" leaves no pair
        // of dashes, so the comment cannot end early there.
        QTest::newRow("dashes at the cut")
            << document("<!-- " + QByteArray(4090, 'x') + QByteArray(big, '-').replace("--", "-x") + " -->" +
                        named)
            << Outcome::Complete << "Cee";
        // The CDATA body is all closing brackets, the character its end marker starts with.
        QTest::newRow("CDATA") << document(named + "<x><![CDATA[" + QByteArray(big, ']') + "]]></x>\n")
                               << Outcome::Complete << "Cee";
        QTest::newRow("processing instruction")
            << document("<?pi " + QByteArray(big, '?') + "?>\n" + named) << Outcome::Complete << "Cee";
        QByteArray attributes;
        // Half a million attributes make a single start tag several megabytes long.
        for (int i = 0; i < 500000; ++i) attributes += " a" + QByteArray::number(i) + "=\"1\"";
        QTest::newRow("endless attributes")
            << document("<channel id=\"c\"" + attributes + "><display-name>Cee</display-name></channel>\n" +
                        good)
            << Outcome::Complete << "Cee";
        QTest::newRow("self-closing endless tag")
            << document(named + "<x" + attributes + "/>\n") << Outcome::Complete << "Cee";
        const QByteArray longName(big, 'n');
        QTest::newRow("element name")
            << document(named + "<" + longName + ">t</" + longName + ">\n") << Outcome::Complete << "Cee";
        QTest::newRow("attribute name")
            << document(named + "<x " + longName + "=\"1\"/>\n") << Outcome::Complete << "Cee";
        // 4080 letters followed by 2000 "&amp;" references put the cap among the references.
        QByteArray entities(4080, 'a');
        for (int i = 0; i < 2000; ++i) entities += "&amp;";
        QTest::newRow("references at the cut")
            << document("<channel id=\"c\"><display-name>Cee</display-name></channel>\n" +
                        programme("c", "20261217010000", "20261217020000", entities.constData()))
            << Outcome::Complete << "Cee";
        QTest::newRow("text between elements")
            << document(named + QByteArray(big, ' ') + "\n") << Outcome::Complete << "Cee";
        // UTF-16 with its mark: the cut falls between whole letters.
        const QString wide = QStringLiteral(
                                 "<?xml version=\"1.0\" encoding=\"UTF-16\"?><tv>"
                                 "<channel id=\"c\"><display-name>Cee</display-name></channel>"
                                 "<programme channel=\"c\" start=\"20261217010000\" "
                                 "stop=\"20261217020000\"><title>") +
                             QString(1 << 20, QChar(0x20AC)) + QStringLiteral("</title></programme></tv>");
        // The two leading bytes mark the text as UTF-16. The QString's code units follow as raw
        // bytes, two per character.
        QByteArray utf16("\xff\xfe");
        utf16.append(reinterpret_cast<const char*>(wide.utf16()), wide.size() * 2);
        QTest::newRow("UTF-16") << utf16 << Outcome::Complete << "Cee";
        // An 8 MiB DOCTYPE system id makes the document NotXml. The empty channel column ends this
        // row before the store is written.
        QTest::newRow("endless declaration")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE tv SYSTEM \"" + QByteArray(big, 'd') + "\"><tv/>")
            << Outcome::NotXml << QString();
    }
    void longTokens() {
        QFETCH(QByteArray, bytes);
        QFETCH(Outcome, outcome);
        QFETCH(QString, channel);
        // Unlike read, begin, feed and end take the document in 100000-byte parts, as a download
        // delivers it. A false from feed stops the feeding, and end still reports the outcome.
        xmltv::GuideBuilder b(1 << 30);
        b.begin();
        for (qsizetype at = 0; at < bytes.size(); at += 100000)
            if (!b.feed(bytes.constData() + at, size_t(std::min<qsizetype>(100000, bytes.size() - at))))
                break;
        QCOMPARE(b.end(), outcome);
        if (channel.isEmpty()) return;
        // Writing and reopening check that the cut tokens survive the store.
        QVERIFY(b.write(path("long.xmltv"), kMidnight, QStringLiteral("t")));
        const auto s = xmltv::GuideStore::open(path("long.xmltv"));
        QVERIFY(s);
        const auto c = s->find({}, {}, channel);
        QVERIFY(c);
        const auto ps = s->programmes(*c, 0, INT64_MAX);
        QCOMPARE(ps.size(), size_t(1));
        const QString title = s->title(ps[0]);
        // A capped title is non-empty and at most 4096 characters. Having no replacement character
        // means the cut kept whole letters.
        QVERIFY(!title.isEmpty() && title.size() <= 4096);
        QVERIFY(!title.contains(QChar::ReplacementCharacter));
    }

    // Within the limits the cap changes nothing, however the input is split.
    void capPassesGuidesUnchanged() {
        // Adds tokens whose ends the cap must find to a normal guide: a comment with a single
        // dash, CDATA ending in extra brackets, and a processing instruction.
        const QByteArray whole = sampleGuide() + "<!-- a - b --><![CDATA[x]]]]><?pi ok?>";
        // Seed 3 gives the same twenty splits on every run; parts are 1 to 40 bytes long.
        std::mt19937 random(3);
        for (int round = 0; round < 20; ++round) {
            xmltv::XmlTokenCap cap;
            QByteArray out;
            for (qsizetype at = 0; at < whole.size();) {
                const qsizetype n = std::min<qsizetype>(whole.size() - at, 1 + qsizetype(random() % 40));
                // The output buffer has kSlack spare bytes beyond its input part.
                QByteArray part(n + qsizetype(xmltv::XmlTokenCap::kSlack), Qt::Uninitialized);
                size_t written = 0;
                QVERIFY(cap.filter(whole.constData() + at, size_t(n), part.data(), written));
                out += part.left(qsizetype(written));
                at += n;
            }
            // The joined output must equal the input byte for byte.
            QCOMPARE(out, whole);
        }
    }

    // Channels the playlist does not show are skipped as the guide streams past: by id, or kept
    // for a display name.
    void keepsOnlyWantedChannels() {
        // Channel d has no channel element, only a programme.
        const QByteArray doc = document(
            "<channel id=\"a\"><display-name>A one</display-name></channel>\n"
            "<channel id=\"b\"><display-name>B two</display-name></channel>\n"
            "<channel id=\"c\"><display-name>C three</display-name></channel>\n" +
            programme("a", "20261217010000", "20261217020000", "On a") +
            programme("b", "20261217010000", "20261217020000", "On b") +
            programme("c", "20261217010000", "20261217020000", "On c") +
            programme("d", "20261217010000", "20261217020000", "On d"));
        xmltv::GuideBuilder b(1 << 20);
        std::vector<uint64_t> keys;
        // Keys are folded before hashing, so " c THREE ", with spaces and mixed case, matches the
        // display name "C three". "A" matches the id a, and "d" keeps the programme of a channel
        // that is never declared.
        for (const char* k : {"A", " c THREE ", "d"})
            keys.push_back(xmltv::GuideBuilder::keyHash(xmltv::foldKey(QString::fromLatin1(k))));
        b.keepOnly(keys);
        QCOMPARE(b.read(doc), Outcome::Complete);
        // Three of the four programmes are kept; b's is dropped.
        QCOMPARE(int(b.programmeCount()), 3);
        QVERIFY(b.write(path("wanted.xmltv"), kMidnight, QStringLiteral("t")));
        const auto s = xmltv::GuideStore::open(path("wanted.xmltv"));
        QVERIFY(s);
        QCOMPARE(s->channelCount(), 3u);
        // b is gone, whether looked up by id or by name.
        QVERIFY(!s->find(QStringLiteral("b"), {}, QStringLiteral("B two")));
        QCOMPARE(titles(*s, *s->find({}, {}, QStringLiteral("C three")), 0, INT64_MAX), QStringList{"On c"});
        QCOMPARE(titles(*s, *s->find(QStringLiteral("a"), {}, {}), 0, INT64_MAX), QStringList{"On a"});
        QCOMPARE(titles(*s, *s->find(QStringLiteral("d"), {}, {}), 0, INT64_MAX), QStringList{"On d"});
    }

    // Parts of any size give the same as the whole; a dropped document leaves the others.
    void partsAndDocuments() {
        const QByteArray zipped = gzip(sampleGuide());
        xmltv::GuideBuilder b(1 << 20);
        b.begin();
        // 7-byte parts split the gzip header, data and trailer at many points, and each feed must
        // succeed.
        for (qsizetype at = 0; at < zipped.size(); at += 7)
            QVERIFY(b.feed(zipped.constData() + at, size_t(std::min<qsizetype>(7, zipped.size() - at))));
        QCOMPARE(b.end(), Outcome::Complete);
        // A cut-off document after a good one reports CutOff without losing what the first added.
        QCOMPARE(b.read("<tv><broken"), Outcome::CutOff);
        // Even a single internal entity declaration makes the document Refused.
        QCOMPARE(b.read(QByteArray("<?xml version=\"1.0\"?><!DOCTYPE tv [<!ENTITY a \"b\">]><tv/>")),
                 Outcome::Refused);
        QCOMPARE(b.read(document(programme("extra", "20261217010000", "20261217020000", "More"))),
                 Outcome::Complete);
        // Three programmes from the first guide plus "More". The cut and refused documents added
        // none.
        QCOMPARE(int(b.programmeCount()), 4);
        // 42 and a two-line source text come back from the file as builtAt and sources.
        QVERIFY(b.write(path("parts.xmltv"), 42, QStringLiteral("a\nb")));
        const auto s = xmltv::GuideStore::open(path("parts.xmltv"));
        QVERIFY(s);
        QCOMPARE(s->builtAt(), int64_t(42));
        QCOMPARE(s->sources(), QStringLiteral("a\nb"));
        QCOMPARE(titles(*s, *s->find(QStringLiteral("extra"), {}, {}), 0, INT64_MAX), QStringList{"More"});
    }

    void damagedStoreIsNotOpened_data() {
        // cut is the length the file is truncated to, with -1 for no truncation and -2 for no file
        // at all. flip is the index of a byte XORed with 0x7f, with -1 for none.
        QTest::addColumn<int>("cut");
        QTest::addColumn<int>("flip");
        QTest::newRow("missing") << -2 << -1;
        QTest::newRow("empty") << 0 << -1;
        QTest::newRow("short") << 100 << -1;
        QTest::newRow("bad magic") << -1 << 0;
        QTest::newRow("bad counts") << -1 << 13;
    }
    void damagedStoreIsNotOpened() {
        QFETCH(int, cut);
        QFETCH(int, flip);
        const QString file = path("damaged.xmltv");
        // Removed first, so the "missing" row really has no file, whatever earlier rows left.
        QFile::remove(file);
        if (cut != -2) {
            QVERIFY(build({sampleGuide()}, file).store);
            QByteArray bytes = test::readFile(file);
            if (cut >= 0) bytes.truncate(cut);
            if (flip >= 0) bytes[flip] = char(bytes[flip] ^ 0x7f);
            QVERIFY(test::writeFile(file, bytes));
        }
        // open must give no store in every one of these cases.
        QVERIFY(!xmltv::GuideStore::open(file));
    }

    // The times are the same in all rows: start = kMidnight + 30600 = 1797496200, end = 1797499800
    // and now = 1797503400. {utc}, {start} and ${start} give the start; {lutc} and ${timestamp}
    // give now; {end} and {utcend} give the end. {duration} is 3600, {offset} is now - start =
    // 7200, and {duration:60} is 3600 / 60 = 60.
    void catchupAddresses_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("stream");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");  // empty: no address
        const QString ts = QStringLiteral("http://h/live/1.ts");
        // start 2026-12-17 08:30:00 UTC, an hour long, now two hours after the start
        QTest::newRow("default utc") << "default" << ts << "http://h/archive/1.ts?utc={utc}&lutc={lutc}"
                                     << "http://h/archive/1.ts?utc=1797496200&lutc=1797503400";
        QTest::newRow("default start end duration offset")
            << "default" << ts << "http://h/a?s={start}&e={end}&d={duration}&o={offset}"
            << "http://h/a?s=1797496200&e=1797499800&d=3600&o=7200";
        QTest::newRow("default dollar forms")
            << "default" << ts << "http://h/a/${start}-${end}?now=${timestamp}"
            << "http://h/a/1797496200-1797499800?now=1797503400";
        QTest::newRow("default date parts") << "default" << ts << "http://h/{Y}/{m}/{d}/{H}-{M}-{S}.ts"
                                            << "http://h/2026/12/17/08-30-00.ts";
        QTest::newRow("default formats")
            << "default" << ts << "http://h/a?from={utc:Y-m-d H:M:S}&to={utcend:YmdHMS}"
            << "http://h/a?from=2026-12-17 08:30:00&to=20261217093000";
        QTest::newRow("duration in minutes") << "default" << ts << "http://h/a?min={duration:60}"
                                             << "http://h/a?min=60";
        // An unknown placeholder gives no address at all, only a problem text.
        QTest::newRow("unknown placeholder") << "default" << ts << "http://h/a?x={channel_id}"
                                             << "";
        QTest::newRow("default without source") << "default" << ts << ""
                                                << "";
        // append adds the source to the stream address. With no source, append and shift both add
        // a utc/lutc query, placed after "&" when the address already has a query.
        QTest::newRow("append") << "append" << ts << "?utc={utc}&duration={duration}"
                                << "http://h/live/1.ts?utc=1797496200&duration=3600";
        QTest::newRow("append without source") << "append" << ts << ""
                                               << "http://h/live/1.ts?utc=1797496200&lutc=1797503400";
        QTest::newRow("shift") << "shift" << ts << ""
                               << "http://h/live/1.ts?utc=1797496200&lutc=1797503400";
        QTest::newRow("shift after a query") << "shift"
                                             << "http://h/live/1.ts?token=a"
                                             << ""
                                             << "http://h/live/1.ts?token=a&utc=1797496200&lutc=1797503400";
        // flussonic rewrites the last path part, keeping the query. HLS names get -start-duration,
        // and an mpegts path becomes timeshift_abs-start.ts. Any other form gives no address
        // unless a source is given.
        QTest::newRow("flussonic hls") << "flussonic"
                                       << "http://h/ch1/index.m3u8?token=t"
                                       << ""
                                       << "http://h/ch1/index-1797496200-3600.m3u8?token=t";
        QTest::newRow("flussonic video") << "flussonic"
                                         << "http://h/ch1/video.m3u8"
                                         << ""
                                         << "http://h/ch1/video-1797496200-3600.m3u8";
        QTest::newRow("flussonic mpegts") << "flussonic"
                                          << "http://h/ch1/mpegts?token=t"
                                          << ""
                                          << "http://h/ch1/timeshift_abs-1797496200.ts?token=t";
        QTest::newRow("flussonic other form") << "flussonic"
                                              << "http://h/ch1/live.ts"
                                              << ""
                                              << "";
        QTest::newRow("flussonic with source") << "flussonic"
                                               << "http://h/ch1/live.ts"
                                               << "http://h/ch1/archive-{utc}-{duration}.ts"
                                               << "http://h/ch1/archive-1797496200-3600.ts";
        // An empty type means no catch-up, so no address.
        QTest::newRow("no catch-up") << "" << ts << ""
                                     << "";
    }
    void catchupAddresses() {
        QFETCH(QString, type);
        QFETCH(QString, stream);
        QFETCH(QString, source);
        QFETCH(QString, expected);
        M3uChannelInfo info;
        info.catchupType = type;
        info.catchupDays = 3;
        info.catchupSource = source;
        info.streamUrl = stream;
        const int64_t start = kMidnight + 30600;
        // The arguments are start, end and now.
        const auto a = catchup::address(info, start, start + 3600, start + 7200);
        QCOMPARE(a.url.value_or(QString()), expected);
        // problem is empty exactly when an address was made.
        QCOMPARE(a.problem.isEmpty(), !expected.isEmpty());
    }

    // type is the kind as stored, days the catch-up days, and archived whether the channel is
    // marked as having an archive.
    void catchupAttributes_data() {
        QTest::addColumn<QByteArray>("playlist");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("archived");
        const QByteArray url = "\nhttp://h/live/u/p/1.ts\n";
        QTest::newRow("catchup")
            << "#EXTM3U\n#EXTINF:-1 tvg-id=\"a\" catchup=\"shift\" catchup-days=\"5\",A" + url << "shift" << 5
            << true;
        // catchup-type is read too, and its value is lower-cased.
        QTest::newRow("catchup-type")
            << "#EXTINF:-1 tvg-id=\"a\" catchup-type=\"APPEND\" catchup-days=\"2\",A" + url << "append" << 2
            << true;
        // fs is stored as flussonic, and timeshift gives the days.
        QTest::newRow("fs") << "#EXTINF:-1 tvg-id=\"a\" catchup=\"fs\" timeshift=\"4\",A" + url << "flussonic"
                            << 4 << true;
        // A known kind without days gets one day.
        QTest::newRow("days default to one")
            << "#EXTINF:-1 tvg-id=\"a\" catchup=\"default\",A" + url << "default" << 1 << true;
        // An unknown kind keeps its days but leaves the type empty and the archive mark off.
        QTest::newRow("unknown kind")
            << "#EXTINF:-1 tvg-id=\"a\" catchup=\"vod\" catchup-days=\"3\",A" + url << "" << 3 << false;
        // Attributes on #EXTM3U apply to channels without their own; a channel's own attributes
        // win.
        QTest::newRow("from the header")
            << "#EXTM3U catchup=\"shift\" catchup-days=\"7\"\n#EXTINF:-1 tvg-id=\"a\",A" + url << "shift" << 7
            << true;
        QTest::newRow("channel over header")
            << "#EXTM3U catchup=\"shift\" catchup-days=\"7\"\n#EXTINF:-1 tvg-id=\"a\" catchup=\"append\" "
               "catchup-days=\"2\",A" +
                   url
            << "append" << 2 << true;
        QTest::newRow("none") << "#EXTINF:-1 tvg-id=\"a\",A" + url << "" << 0 << false;
    }
    void catchupAttributes() {
        QFETCH(QByteArray, playlist);
        QFETCH(QString, type);
        QFETCH(int, days);
        QFETCH(bool, archived);
        const ChannelPtr c = firstChannel(playlist);
        QVERIFY(c);
        QVERIFY(c->m3u());
        QCOMPARE(c->m3u()->catchupType, type);
        QCOMPARE(c->m3u()->catchupDays, days);
        QCOMPARE(c->tvArchived, archived);
    }

    // Options come from #EXTVLCOPT lines, a #KODIPROP stream_headers property and a "|" suffix on
    // the address, with values percent-decoded. User-Agent and Referer go to their own fields, and
    // other headers go to the list as "Name: value".
    void streamOptions_data() {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("userAgent");
        QTest::addColumn<QString>("referrer");
        QTest::addColumn<QString>("headers");
        QTest::addColumn<QString>("playUrl");
        QTest::newRow("vlc options")
            << QByteArray(
                   "#EXTINF:-1 tvg-id=\"a\",A\n#EXTVLCOPT:http-user-agent=Box/1.0 (X)\n"
                   "#EXTVLCOPT:http-referrer=http://r.example/\nhttp://h/live/1.ts\n")
            << "Box/1.0 (X)"
            << "http://r.example/"
            << ""
            << "http://h/live/1.ts";
        QTest::newRow("kodi headers")
            << QByteArray(
                   "#EXTINF:-1 tvg-id=\"a\",A\n#KODIPROP:inputstream.adaptive.stream_"
                   "headers=User-Agent=Kodi%2F20&Referer=http://k/&Origin=http://o\n"
                   "http://h/live/1.m3u8\n")
            << "Kodi/20"
            << "http://k/"
            << "Origin: http://o"
            << "http://h/live/1.m3u8";
        QTest::newRow("address suffix")
            << QByteArray(
                   "#EXTINF:-1 tvg-id=\"a\",A\nhttp://h/live/1.ts|User-Agent=Pipe%20UA"
                   "&Referer=http://p/\n")
            << "Pipe UA"
            << "http://p/"
            << ""
            << "http://h/live/1.ts";
        QTest::newRow("crlf") << QByteArray(
                                     "#EXTINF:-1 tvg-id=\"a\",A\r\n#EXTVLCOPT:http-user-agent=CR\r\n"
                                     "http://h/live/1.ts\r\n")
                              << "CR"
                              << ""
                              << ""
                              << "http://h/live/1.ts";
        // Header lines of the playlist's own making are left out, the sound ones kept.
        QTest::newRow("line break in a pipe header")
            << QByteArray(
                   "#EXTINF:-1 tvg-id=\"a\",A\nhttp://h/a.ts|X-Custom=v%0D%0AX-Injected-H:%202&X-Ok=1\n")
            << ""
            << ""
            << "X-Ok: 1"
            << "http://h/a.ts";
        // A user agent with an encoded line break and a referrer with an encoded zero byte are
        // both dropped, leaving no options.
        QTest::newRow("line break in a kodi user agent")
            << QByteArray(
                   "#EXTINF:-1 tvg-id=\"a\",A\n#KODIPROP:inputstream.adaptive.stream_headers="
                   "User-Agent=K%0D%0AX-Kodi-Inj:%201&Referer=http://r/%00x\nhttp://h/a.ts\n")
            << ""
            << ""
            << ""
            << "http://h/a.ts";
        // Names with a space, a colon or a parenthesis are left out; only Good-Name is kept.
        QTest::newRow("name that is not a token")
            << QByteArray("#EXTINF:-1 tvg-id=\"a\",A\nhttp://h/a.ts|X Bad=1&X:Colon=2&X(=3&Good-Name=4\n")
            << ""
            << ""
            << "Good-Name: 4"
            << "http://h/a.ts";
        // A raw carriage return inside a VLC option value drops that option.
        QTest::newRow("carriage return inside a vlc option")
            << QByteArray(
                   "#EXTINF:-1 tvg-id=\"a\",A\n#EXTVLCOPT:http-user-agent=A\rX-Inj: 1\nhttp://h/a.ts\n")
            << ""
            << ""
            << ""
            << "http://h/a.ts";
        QTest::newRow("none") << QByteArray("#EXTINF:-1 tvg-id=\"a\",A\nhttp://h/live/1.ts\n") << ""
                              << ""
                              << ""
                              << "http://h/live/1.ts";
    }
    void streamOptions() {
        QFETCH(QByteArray, entry);
        QFETCH(QString, userAgent);
        QFETCH(QString, referrer);
        QFETCH(QString, headers);
        QFETCH(QString, playUrl);
        // Only the options before a channel's address are its own.
        const ChannelPtr c =
            firstChannel("#EXTM3U\n" + entry + "#EXTINF:-1 tvg-id=\"b\",B\nhttp://h/live/2.ts\n");
        QVERIFY(c && c->m3u());
        const StreamOptions o = PlayerRepository::streamOptions(test::m3uSource(), *c);
        // liveAddress is the channel's address without any "|" suffix.
        const QString address = PlayerRepository::liveAddress(test::m3uSource(), *c);
        QCOMPARE(o.userAgent, userAgent);
        QCOMPARE(o.referrer, referrer);
        QStringList h;
        // Headers are joined one per line, in the order they were kept.
        for (const auto& [name, value] : o.headers) h << name + QStringLiteral(": ") + value;
        QCOMPARE(h.join(u'\n'), headers);
        QCOMPARE(address, playUrl);
        QVERIFY(c->m3uUrl().startsWith(playUrl));  // listed as it came, options and all
        // Channel B on its own gets no options.
        QVERIFY(PlayerRepository::streamOptions(
                    test::m3uSource(), *firstChannel("#EXTINF:-1 tvg-id=\"b\",B\nhttp://h/live/2.ts\n"))
                    .isEmpty());
    }

    // guideUrls gathers addresses from url-tvg and x-tvg-url, split at commas with spaces trimmed,
    // and drops a repeated address. tvg-shift gives the hour shift, 0 when absent.
    void header_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QStringList>("urls");
        QTest::addColumn<double>("shift");
        QTest::newRow("url-tvg") << QByteArray("#EXTM3U url-tvg=\"http://g/a.xml.gz\"")
                                 << QStringList{"http://g/a.xml.gz"} << 0.0;
        QTest::newRow("several")
            << QByteArray("#EXTM3U x-tvg-url=\"http://g/a.xml, http://g/b.xml\" tvg-shift=\"-2\"")
            << QStringList{"http://g/a.xml", "http://g/b.xml"} << -2.0;
        // The line starts with a UTF-8 byte order mark, which must not hide the header.
        QTest::newRow("both kinds") << QByteArray(
                                           "\xEF\xBB\xBF#EXTM3U url-tvg=\"http://g/a.xml\" "
                                           "x-tvg-url=\"http://g/a.xml,http://g/c.xml\"")
                                    << QStringList{"http://g/a.xml", "http://g/c.xml"} << 0.0;
        QTest::newRow("none") << QByteArray("#EXTM3U") << QStringList{} << 0.0;
    }
    void header() {
        QFETCH(QByteArray, line);
        QFETCH(QStringList, urls);
        QFETCH(double, shift);
        const QByteArray text = line + "\n#EXTINF:-1 tvg-name=\"N\",N\nhttp://h/live/1.ts\n";
        const M3uResult whole = M3uParser::parse(text, {});
        QCOMPARE(whole.header.guideUrls, urls);
        QCOMPARE(whole.header.shiftHours, shift);
        // Read in parts, the header is the same.
        M3uParser parser({});
        QByteArray pending;
        for (qsizetype at = 0; at < text.size(); at += 5) {
            pending += text.mid(at, 5);
            // feed returns how many bytes it used. Those are removed and the rest waits for more,
            // so 5-byte parts cut lines anywhere.
            pending.remove(0, parser.feed(pending));
        }
        // finish takes whatever is still pending.
        QCOMPARE(parser.finish(pending).header.guideUrls, urls);
    }

    // The programmes of an M3U channel: shifted, marked playable from the archive by catch-up.
    void m3uPrograms_data() {
        // A shift of +1 hour moves Late & Live to 00:00-01:30, so it is running, and Night News to
        // 01:30-02:00, not yet started; neither is archived. A shift of -1 makes both end by
        // 00:00, so both are archived and nothing runs. With no catch-up type, or a default type
        // with no source and so no address, nothing is archived.
        QTest::addColumn<double>("shift");
        QTest::addColumn<QString>("catchup");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QList<bool>>("archive");
        // now 00:45: "Late" 23:00-00:30 ended, "Night News" 00:30-01:00 running
        QTest::newRow("plain") << 0.0 << "" << 0 << "Night News" << QList<bool>{false, false};
        QTest::newRow("catch-up") << 0.0 << "shift" << 1 << "Night News" << QList<bool>{true, false};
        QTest::newRow("shift an hour later")
            << 1.0 << "shift" << 1 << "Late & Live" << QList<bool>{false, false};
        QTest::newRow("shift back") << -1.0 << "shift" << 1 << "" << QList<bool>{true, true};
        QTest::newRow("unbuildable catch-up")
            << 0.0 << "default" << 1 << "Night News" << QList<bool>{false, false};
    }
    void m3uPrograms() {
        QFETCH(double, shift);
        QFETCH(QString, catchup);
        QFETCH(int, days);
        QFETCH(QString, current);
        QFETCH(QList<bool>, archive);
        const Built b = build({sampleGuide()}, path("programs.xmltv"));
        QVERIFY(b.store);
        auto info = std::make_shared<M3uChannelInfo>();
        // Upper case shows that the tvg id matches news.uk without regard to case.
        info->tvgId = QStringLiteral("NEWS.UK");
        info->shiftHours = shift;
        info->catchupType = catchup;
        info->catchupDays = days;
        info->streamUrl = QStringLiteral("http://h/live/1.ts");
        const qint64 now = kMidnight + 2700;
        // false asks for the whole list; the call with true below asks for the archive only.
        const auto out = ContentRepository::m3uProgramsFrom(*b.store, *m3uChannel("x", info), false, now);
        QVERIFY(out.programs);
        QCOMPARE(out.programs->size(), archive.size());
        QList<bool> marks;
        for (const ProgramPtr& p : *out.programs) {
            marks << p->hasArchive;
            // Text from an XMLTV guide is marked plain rather than decoded.
            QVERIFY(p->plainText);
        }
        QCOMPARE(marks, archive);
        QCOMPARE(out.currentProgram ? out.currentProgram->title : QString(), current);
        // The first start is Late & Live's 23:00, kMidnight - 3600, moved by the shift in whole
        // hours.
        QCOMPARE(out.programs->first()->start.toLongLong(), kMidnight - 3600 + qint64(shift * 3600));
        const auto replay = ContentRepository::m3uProgramsFrom(*b.store, *m3uChannel("x", info), true, now);
        // The replay list holds only the programmes marked as archived.
        QCOMPARE(replay.programs->size(), int(archive.count(true)));
    }

    // The programme address of an M3U channel: from the archive when the programme is in it,
    // else the live stream.
    void programAddress() {
        auto info = std::make_shared<M3uChannelInfo>();
        info->catchupType = QStringLiteral("shift");
        info->catchupDays = 1;
        info->streamUrl = QStringLiteral("http://h/live/1.ts");
        const ChannelPtr c = m3uChannel(QStringLiteral("x"), info);
        c->setM3uUrl(QStringLiteral("http://h/live/1.ts|User-Agent=x"));
        // Real time is used and passed on as now.
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        ProgramModel past;
        past.start = QString::number(now - 7200);
        past.stop = QString::number(now - 3600);
        past.hasArchive = true;
        ProgramModel old = past;
        // Three days back is beyond the single day of catch-up, so this falls back to the live
        // address.
        old.start = QString::number(now - 3 * kDay);
        old.stop = QString::number(now - 3 * kDay + 3600);
        const auto archived = PlayerRepository::programAddress(test::m3uSource(), *c, &past, now);
        const auto tooOld = PlayerRepository::programAddress(test::m3uSource(), *c, &old, now);
        const auto none = PlayerRepository::programAddress(test::m3uSource(), *c, nullptr, now);
        QVERIFY(archived);
        // shift appends utc set to the programme's start, now - 7200, followed by lutc.
        QVERIFY2(archived->startsWith(QStringLiteral("http://h/live/1.ts?utc=%1&lutc=").arg(now - 7200)),
                 qPrintable(*archived));
        // The live address drops the "|User-Agent=x" suffix set on the channel.
        QCOMPARE(tooOld.value_or(QString()), QStringLiteral("http://h/live/1.ts"));
        QCOMPARE(none.value_or(QString()), QStringLiteral("http://h/live/1.ts"));
    }

    // Downloaded over HTTP, stored in the playlist's folder, answered; a failing address later
    // keeps the last good guide.
    void refreshFromServer() {
        // A fresh folder and stores, so the guide file and settings start empty.
        QTemporaryDir data;
        auto storage = test::registerStores(data.path());
        QVERIFY(storage);
        QByteArray guide = gzip(sampleGuide());
        int status = 200;
        // The handler reads status and guide by reference, so changing them later changes the
        // answers that follow.
        test::FakeHttpServer server([&](const test::FakeHttpServer::Request&) {
            test::FakeHttpServer::Answer a;
            a.status = status;
            a.body = guide;
            a.contentType = "application/gzip";
            return a;
        });
        ContentRepository repo;
        repo.setSource(test::m3uSource());
        M3uHeader header;
        header.guideUrls = {server.baseUrl() + QStringLiteral("guide.xml.gz")};
        // Downloads, builds and opens the store, with one request.
        QCoro::waitFor(repo.refreshGuide(header));
        QVERIFY(repo.guideStore());
        QCOMPARE(server.requests().size(), 1);
        // The guide is kept as the playlist's data file with the ".xmltv" suffix.
        const QString file = storage->dataFilePath(QStringLiteral(".xmltv"));
        QVERIFY(QFile::exists(file));
        QVERIFY(file.startsWith(data.path()));

        // The grid's question: many channels over a window, by channel id, from the store.
        auto news = std::make_shared<M3uChannelInfo>();
        news->tvgId = QStringLiteral("news.uk");
        const ChannelPtr a = m3uChannel(QStringLiteral("a"), news);
        // b has no M3U info, so its title matches the display name Sport One HD. Its id becomes
        // "8" so the two grid keys differ.
        const ChannelPtr b = m3uChannel(QStringLiteral("Sport One HD"), nullptr);
        b->setId(QStringLiteral("8"));
        const auto grid = QCoro::waitFor(repo.getGuide({a, b}, kMidnight, kMidnight + kDay));
        // Grid keys are channel ids. news.uk has two programmes that overlap the day.
        QCOMPARE(grid.value(QStringLiteral("7")).size(), 2);
        QCOMPARE(grid.value(QStringLiteral("8")).size(), 1);
        QCOMPARE(grid.value(QStringLiteral("8")).first()->title, QStringLiteral("Match"));

        // Fresh: opened from disk, not downloaded again.
        QCoro::waitFor(repo.refreshGuide(header));
        // The guide is fresh, so the request count stays at 1.
        QCOMPARE(server.requests().size(), 1);
        QVERIFY(repo.guideStore());

        // Stale and the address now fails: the last good guide stays.
        storage->saveCoreData(StorageKeys::contentUpdatePeriod, QStringLiteral("1"));
        // An update period of "1" with a clock two days ahead makes the guide stale. The next
        // refresh downloads again and gets the 500.
        repo.setClock([] { return QDateTime::currentDateTime().addDays(2); });
        status = 500;
        // ignoreMessage also fails the test if the warning never appears, so this checks that the
        // failure is logged.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("programme guide: .*the last good guide stays"));
        QCoro::waitFor(repo.refreshGuide(header));
        QCOMPARE(server.requests().size(), 2);
        QVERIFY(repo.guideStore());
        // The old store, with its two channels, stays in place.
        QCOMPARE(repo.guideStore()->channelCount(), 2u);

        // A new guide that yields nothing keeps it too.
        status = 200;
        // An HTML page reads as NotXml.
        guide = "<html>not a guide</html>";
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("programme guide: a guide is not XMLTV.*last good"));
        QCoro::waitFor(repo.refreshGuide(header));
        QVERIFY(repo.guideStore());

        // Over the size limit: given up while downloading.
        guide = QByteArray(3 << 20, ' ');
        // 3 MiB of spaces meet a 1 MiB limit. The limit is put back right after, so later code
        // sees the default.
        test::configure([&](AppConfig& c) { c.XMLTV_MAX_BYTES = 1 << 20; });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("programme guide: .*larger than the limit"));
        QCoro::waitFor(repo.refreshGuide(header));
        test::configure([&](AppConfig& c) { c.XMLTV_MAX_BYTES = AppConstants::XMLTV_MAX_MB_DEFAULT << 20; });
        QVERIFY(repo.guideStore());
    }

    // A guide that trickles a byte at a time ends at the download deadline with what it had;
    // a local file named as a guide is never read.
    void trickleAndLocalGuides() {
        QTemporaryDir data;
        auto storage = test::registerStores(data.path());
        QVERIFY(storage);
        // The guide without its closing tag, so the download never completes a document.
        const QByteArray head = sampleGuide().left(sampleGuide().indexOf("</tv>"));
        test::FakeHttpServer server([&](const test::FakeHttpServer::Request&) {
            test::FakeHttpServer::Answer a;
            a.body = head;
            a.contentType = "application/xml";
            // Announces 100 MiB while sending the head slowly, so only the deadline can end the
            // download.
            a.contentLength = 100 << 20;
            a.trickleMs = 100;
            return a;
        });
        QFile local(data.filePath(QStringLiteral("local.xml")));
        QVERIFY(local.open(QIODevice::WriteOnly));
        // A local guide with a "Secret" programme for news.uk, which must not appear.
        local.write(document(programme("news.uk", "20261217040000", "20261217050000", "Secret")));
        local.close();
        // A 1.5 s deadline, restored to the default after the refresh.
        test::configure([&](AppConfig& c) { c.DOWNLOAD_DEADLINE_MS = 1500; });
        ContentRepository repo;
        repo.setSource(test::m3uSource());
        M3uHeader header;
        // The file address comes first. It is skipped with a warning, and the server's guide is
        // used.
        header.guideUrls = {QUrl::fromLocalFile(local.fileName()).toString(),
                            server.baseUrl() + QStringLiteral("guide.xml")};
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("an address with the scheme file is not read"));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("programme guide: .*download deadline.*broke off"));
        QElapsedTimer waited;
        waited.start();
        QCoro::waitFor(repo.refreshGuide(header));
        test::configure(
            [&](AppConfig& c) { c.DOWNLOAD_DEADLINE_MS = AppConstants::DOWNLOAD_DEADLINE_S_DEFAULT * 1000; });
        // A loose bound that only the deadline can meet, given the announced size and the slow
        // trickle.
        QVERIFY2(waited.elapsed() < 60000, "the deadline ends the download");
        QVERIFY(repo.guideStore());
        const uint32_t news = *repo.guideStore()->find(QStringLiteral("news.uk"), {}, {});
        // Only the two programmes of the partial server guide are there; "Secret" is absent.
        QCOMPARE(titles(*repo.guideStore(), news, 0, INT64_MAX), (QStringList{"Late & Live", "Night News"}));
    }
};

QTEST_GUILESS_MAIN(TestXmltv)
#include "tst_xmltv.moc"
