/*
 * Unit tests for M3uParser, which turns playlist text into movie, series and channel records with
 * their categories. Each test builds a small playlist from helper pieces and reads it in one of
 * three ways: whole, fed in parts, or on several threads. It then checks the records, categories,
 * addresses and marks in the M3uResult. Many tests compare the parser's JSON against plainReading,
 * a second reading of the same text and M3uLists, on fixed rows, the mixed.m3u fixture or seeded
 * random playlists. The streaming tests use a fixed call order: append bytes to a pending buffer,
 * call feed, drop the count it returns from the front, and finally pass the rest to finish.
 */
#include "M3uPlainReading.h"
#include "TestSupport.h"
#include "models/RecordJson.h"
#include "repositories/content/M3uParser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>

using namespace orvane;
using test::ids;
using test::json;
using test::plainReading;

namespace {

// Lets tests leave the lists out; a default-constructed M3uLists gives the parser no favourite,
// watched or progress entries to match against.
M3uResult parse(const QByteArray& text, const M3uLists& lists = {}) {
    return M3uParser::parse(text, lists);
}

// One entry: the #EXTINF line with its attributes, then the given lines.
QByteArray entry(const QByteArray& extinf, const QByteArray& lines) {
    return "#EXTINF:-1 " + extinf + "\n" + lines + "\n";
}

// Only prefixes the header line; the entries must supply their own line ends, as entry() does.
QByteArray playlist(const QByteArray& entries) {
    return "#EXTM3U\n" + entries;
}

// Serves both kinds of list the tests compare: records, whose title is an accessor, and
// categories, whose title is a plain field (read as ->title elsewhere in this file).
template <typename Ptr>
QStringList titles(const QList<Ptr>& list) {
    QStringList out;
    for (const Ptr& p : list) {
        // The requires expression picks the branch at compile time, and if constexpr keeps the
        // other branch from being instantiated, so a type with only one of the two forms still
        // compiles.
        if constexpr (requires { p->title(); })
            out << p->title();
        else
            out << p->title;
    }
    return out;
}

// True only when all six record and category lists are empty. The header, oversizedEntries and
// droppedHeaders are not looked at, so a text holding only a header still counts as empty.
bool isEmpty(const M3uResult& r) {
    return r.movieCategories.isEmpty() && r.seriesCategories.isEmpty() && r.channelCategories.isEmpty() &&
           r.movies.isEmpty() && r.series.isEmpty() && r.channels.isEmpty();
}

// Playlists made of the awkward parts: duplicate and unclosed attributes, commas and quotes in
// groups, CR and U+2028, several address lines, markers mid-line, non-ASCII and invalid UTF-8.
QByteArray randomPlaylist(quint32 seed) {
    // Seeded so a row's playlist is the same on every run and in every test that uses that seed,
    // which lets a failing seed be replayed.
    QRandomGenerator g(seed);
    // Draws uniformly; bounded(n) excludes n, so the index always falls inside the list, which
    // must not be empty.
    const auto pick = [&g](const QList<QByteArray>& from) { return from.at(g.bounded(int(from.size()))); };
    // Names with a season marker (with and without spaces, S00, S10, lower-case s), names with
    // none, an empty name and one with '=', which the parser removes from titles.
    const QList<QByteArray> names{"Show S01 E01",
                                  "Show S01 E02",
                                  "Show S02 E01",
                                  "Show S10E01",
                                  "My-Show Name S01E01",
                                  " Sp ace S00E01",
                                  "No marker",
                                  "",
                                  "Film (2001)",
                                  "A=B",
                                  "\xC3\x9Cn\xC3\xAF S03",
                                  "Bad \xFF\xFE S01",
                                  "x\xE2\x80",
                                  "S01",
                                  "Other S01E01",
                                  "Show s01 S04"};
    // Groups with commas (which cut channel and series groups, per the groups test), a leading
    // comma, an empty group, a quote, a line separator and invalid bytes.
    const QList<QByteArray> groups{"News",          "News,Sports", "",     ",x",   "VOD | Action",
                                   "G\xE2\x80\xA8", "\xFF",        "\xFE", "Kids", "A\"B"};
    // One address per classification rule (movie path, vod host, type=movie query, series path,
    // series1, capital Series) plus lines that must not count: a scheme without "://", a bare
    // "http:", and streaming schemes behind a leading space.
    const QList<QByteArray> addresses{"http://h/live/1",
                                      "https://h/x/2.ts",
                                      "http://h/movie/u/p/3.mkv",
                                      "http://vodhost/4",
                                      "http://h/get?type=movie",
                                      "http://h/series/u/5.mkv",
                                      "http://h/series1/6",
                                      "rtmp://h/7",
                                      "http//h/8",
                                      "http://h/Series/9",
                                      "  http://h/live/10",
                                      "http:",
                                      "https://h/series/movie/11",
                                      "http://h/series/a/12.mkv",
                                      "https://h/series/b/13",
                                      "http://h/series/c/14.mp4",
                                      "udp://@239.0.0.1:1234",
                                      " rtp://@239.0.0.2:5000",
                                      "rtsp://h/vod/15"};
    // Body lines that are never the address: blank, option directives, a second header and junk;
    // each is either skipped or starts with '#'.
    const QList<QByteArray> others{"", "#EXTVLCOPT:http-user-agent=x", "#EXTGRP:G", "#EXTM3U",
                                   "junk\xE2\x80\xA9"};
    // The header may be missing, carry an attribute or end in CRLF, independently of the line ends
    // chosen for the body below.
    QByteArray out = pick({"#EXTM3U\n", "#EXTM3U x-tvg-url=\"http://g\"\n", "", "#EXTM3U\r\n"});
    // One playlist in three uses CRLF between body lines; the #EXTINF lines themselves never end
    // in CR unless noise adds one.
    const bool crlf = g.bounded(3) == 0;
    const QByteArray eol = crlf ? "\r\n" : "\n";
    // 0 to 24 entries, so some playlists have a header and nothing else.
    const int entries = g.bounded(25);
    for (int e = 0; e < entries; ++e) {
        QByteArray line = "#EXTINF:-1";
        // Up to four attributes drawn with repetition, so duplicate tvg-name, tvg-logo and
        // group-title attributes occur, where the first is expected to win.
        const int attrs = g.bounded(5);
        for (int a = 0; a < attrs; ++a) {
            switch (g.bounded(7)) {
                case 0:
                    line += " tvg-id=\"id" + QByteArray::number(e) + "\"";
                    break;
                case 1:
                    line += " tvg-name=\"" + pick(names) + "\"";
                    break;
                case 2:
                    line += " tvg-logo=\"" + pick({"http://l/1.png", "", "L"}) + "\"";
                    break;
                case 3:
                    line += " group-title=\"" + pick(groups) + "\"";
                    break;
                case 4:
                    // Puts a name right after the group's closing quote and comma, the only place
                    // the name fallback reads from when tvg-name is empty or missing.
                    line += " group-title=\"" + pick(groups) + "\"," + pick(names);
                    break;
                case 5:
                    // An unclosed value, whose text runs into whatever attribute or name follows
                    // on the line.
                    line += " tvg-name=\"unclosed";
                    break;
                default:
                    line += " x=\"1\"";
                    break;
            }
        }
        // Half the entries end in ",name", which plain-name reading may take.
        if (g.bounded(2)) line += "," + pick(names);
        // About one line in twelve carries a second marker mid-line;
        // skippedEntriesUseUpTheirNumber shows such a marker starts its own piece and uses up an
        // entry number.
        if (g.bounded(12) == 0) line += " #EXTINF:-1 tvg-name=\"" + pick(names) + "\"";
        out += line;
        const int body = g.bounded(4);
        // Zero to three body lines, each an address or a non-address, so an entry may have no
        // address, one, or several candidates where the choice rule matters.
        for (int b = 0; b < body; ++b) out += eol + (g.bounded(2) ? pick(addresses) : pick(others));
        // One entry in six gets no final line end, so the next #EXTINF or noise continues the same
        // line.
        if (g.bounded(6)) out += eol;
        if (g.bounded(15) == 0) {
            // About one entry in fifteen is followed by 1 to 11 random bytes, which may hold '#',
            // CR, LF, NUL or broken UTF-8 and are not ended by a newline.
            QByteArray noise(g.bounded(1, 12), Qt::Uninitialized);
            for (char& c : noise) c = char(g.bounded(256));
            out += noise;
        }
    }
    return out;
}

// XOR with a non-zero constant makes this generator's sequence differ from randomPlaylist's for
// the same seed.
M3uLists randomLists(quint32 seed) {
    QRandomGenerator g(seed ^ 0x5eed);
    M3uLists lists;
    // Eight draws from 0 to 24, the same range as entry numbers in randomPlaylist, so some ids
    // match records and duplicates are possible.
    for (int i = 0; i < 8; ++i) {
        const QString n = QString::number(g.bounded(25));
        lists.movie.favorites << n;
        lists.channel.watched << n;
        // Episode keys have the form seriesId-entryNumber, as marksFromLists shows with "MyShow-4"
        // marking entry 4 of series MyShow.
        lists.episod.favorites << "Show-" + n;
        lists.episod.watched << "Other-" + n;
    }
    // "MyShowName" is the series id that "My-Show Name S01E01" yields once spaces and dashes are
    // removed (see seasonNumbers), so that random name gets marked.
    lists.series.favorites << "Show"
                           << "MyShowName";
    lists.series.watched << "Other";
    lists.channel.favorites << "1"
                            << "3";
    lists.movie.watched << "2";
    return lists;
}

// The three special category ids expected ahead of the playlist's groups: movies start with
// continue-watching, channels and series with recent.
const QStringList kMovieSpecial{"continue-watching", "all", "favorites"};
const QStringList kOtherSpecial{"recent", "all", "favorites"};

}  // namespace

// Each private slot is a test; a slot ending in _data fills the table that QFETCH reads in the
// slot of the same name, one run per row.
class TestM3u : public QObject {
    Q_OBJECT

private slots:
    // Expected rules: "/movie/", "/movies/", "vod" in the host, "=movie" or "==movie==" make a
    // movie; otherwise "/series/" makes a series; anything else is a channel. Matching is
    // case-sensitive and ignores file extensions.
    void classification_data() {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QString>("kind");
        QTest::newRow("movie path") << QByteArray("http://h:8080/movie/u/p/1.mkv") << "movie";
        QTest::newRow("movies path") << QByteArray("http://h/movies/1.mp4") << "movie";
        QTest::newRow("vod in host") << QByteArray("http://vodhost.example/live/u/p/1.ts") << "movie";
        QTest::newRow("=movie query") << QByteArray("http://h/get.php?type=movie&id=1") << "movie";
        QTest::newRow("==movie==") << QByteArray("http://h/x==movie==y") << "movie";
        // The address holds both /series/ and /movie/ yet is a movie, so the movie rule is tested
        // before the series rule.
        QTest::newRow("movie wins over series") << QByteArray("http://h/series/movie/1") << "movie";
        QTest::newRow("series path") << QByteArray("http://h/series/u/p/1.mkv") << "series";
        QTest::newRow("https series") << QByteArray("https://h/series/u/p/1.mkv") << "series";
        // "series1" has no slash after "series", so the series rule does not match.
        QTest::newRow("series without slash after") << QByteArray("http://h/series1/x") << "channel";
        QTest::newRow("extension plays no part") << QByteArray("http://h/u/p/1.mp4") << "channel";
        QTest::newRow("live") << QByteArray("https://h/live/u/p/1.m3u8") << "channel";
        QTest::newRow("Movie is case-sensitive") << QByteArray("http://h/Movie/1") << "channel";
    }

    void classification() {
        QFETCH(QByteArray, address);
        QFETCH(QString, kind);
        // The name carries a season marker so that an entry classified as a series is kept; series
        // entries without a marker are skipped (see skippedEntriesUseUpTheirNumber).
        const M3uResult r = parse(playlist(entry("tvg-name=\"Name S01 E01\" group-title=\"G\",x", address)));
        QCOMPARE(r.movies.size(), kind == "movie" ? 1 : 0);
        QCOMPARE(r.series.size(), kind == "series" ? 1 : 0);
        QCOMPARE(r.channels.size(), kind == "channel" ? 1 : 0);
        // For a series the address sits on the first episode, because the series record's own
        // m3uUrl is empty (see seriesSeasonsAndEpisodes).
        const QString url = kind == "movie"    ? r.movies.value(0)->m3uUrl()
                            : kind == "series" ? r.series.value(0)->episods()->value(0)->m3uUrl()
                                               : r.channels.value(0)->m3uUrl();
        QCOMPARE(url, QString::fromUtf8(address));
    }

    void address_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("address");  // empty: the entry is skipped
        // Every row starts with this line; rows that expect an address get exactly one channel
        // with it, and the others expect an empty result.
        const QByteArray head = "#EXTINF:-1 tvg-name=\"C\" group-title=\"G\",C";
        QTest::newRow("second line") << head + "\nhttp://h/1\n"
                                     << "http://h/1";
        QTest::newRow("https") << head + "\nhttps://h/1\n"
                               << "https://h/1";
        // Lines starting with '#' are passed over while looking for the address.
        QTest::newRow("directive then fourth line") << head + "\n#EXTVLCOPT:x=y\n#EXTGRP:G\nhttp://h/4\n"
                                                    << "http://h/4";
        QTest::newRow("option lines with addresses are not the address")
            << head +
                   "\n#EXTVLCOPT:http-referrer=http://r/\n#KODIPROP:x.stream_headers=Referer=https://k/"
                   "\nhttp://h/5\n"
            << "http://h/5";
        // With no address directly after #EXTINF, the last address line among the later ones wins;
        // "second line before a later udp" shows a direct next line beats any later one.
        QTest::newRow("last of two later lines") << head + "\n#EXTGRP:G\nhttp://h/a\nhttp://h/b\n"
                                                 << "http://h/b";
        // An empty line directly after #EXTINF is not an address, so the later lines are searched.
        QTest::newRow("empty second line") << head + "\n\nhttp://h/3\n"
                                           << "http://h/3";
        QTest::newRow("without trailing newline") << head + "\nhttp://h/1"
                                                  << "http://h/1";
        // Spaces before http are kept in the address, while "udp not at the start" below shows a
        // space before udp makes the line no address at all.
        QTest::newRow("leading spaces kept") << head + "\n  http://h/1\n"
                                             << "  http://h/1";
        // The CR before LF is not part of the address.
        QTest::newRow("CRLF") << head + "\r\nhttp://h/1\r\n"
                              << "http://h/1";
        QTest::newRow("CRLF later line") << head + "\r\n#EXTGRP:G\r\nhttp://h/2\r\n"
                                         << "http://h/2";
        // Multicast and streaming schemes count when the line starts with them.
        QTest::newRow("udp multicast") << head + "\nudp://@239.0.0.1:1234\n"
                                       << "udp://@239.0.0.1:1234";
        QTest::newRow("rtp after an option line")
            << head + "\n#EXTVLCOPT:network-caching=1000\nrtp://@239.1.1.1:5000\n"
            << "rtp://@239.1.1.1:5000";
        QTest::newRow("rtsp") << head + "\nrtsp://cam.example/s\n"
                              << "rtsp://cam.example/s";
        QTest::newRow("rtmp, CRLF") << head + "\r\nrtmp://h/live/1\r\n"
                                    << "rtmp://h/live/1";
        // The line directly after #EXTINF wins even though a later line is also an address.
        QTest::newRow("second line before a later udp") << head + "\nhttp://h/a\nudp://@239.0.0.2:1234\n"
                                                        << "http://h/a";
        QTest::newRow("last of two later lines, udp")
            << head + "\n#EXTGRP:G\nhttp://h/a\nudp://@239.0.0.2:1234\n"
            << "udp://@239.0.0.2:1234";
        QTest::newRow("udp not at the start") << head + "\n udp://@239.0.0.1:1234\n"
                                              << "";
        QTest::newRow("other scheme") << head + "\nmms://h/1\n"
                                      << "";
        QTest::newRow("udp in an option line") << head + "\n#EXTVLCOPT:x=udp://@239.0.0.1:1\n"
                                               << "";
        // No newline after #EXTINF, so there is no line to take the address from and the entry is
        // skipped.
        QTest::newRow("only one line") << head << "";
        QTest::newRow("http without colon") << head + "\nhttp//h/1\n"
                                            << "";
        // A line starting with "#" is never the address, the #EXTINF line (with a logo) included.
        QTest::newRow("logo on the #EXTINF line")
            << QByteArray("#EXTINF:-1 tvg-name=\"C\" tvg-logo=\"http://l/c.png\",C") + "\n#EXTGRP:G\n"
            << "";
        // A logo or a scheme-like text on the #EXTINF line itself never becomes the address, even
        // when the marker is followed by "#http:".
        QTest::newRow("#EXTINF:#http:") << QByteArray("#EXTINF:#http: tvg-name=\"C\",C\n#EXTGRP:G\n") << "";
    }

    // An empty expected address means the result must be wholly empty: the only entry is skipped
    // and no category list is created for an unused kind.
    void address() {
        QFETCH(QByteArray, text);
        QFETCH(QString, address);
        // The header is prepended directly; each row supplies its own line ends, including CRLF.
        const M3uResult r = parse("#EXTM3U\n" + text);
        if (address.isEmpty()) {
            QVERIFY(isEmpty(r));
            return;
        }
        QCOMPARE(r.channels.size(), 1);
        QCOMPARE(r.channels.at(0)->m3uUrl(), address);
    }

    void names_data() {
        QTest::addColumn<QByteArray>("extinf");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("icon");
        // Title rules: tvg-name if non-empty; else the text after a comma directly following a
        // group-title's closing quote; else "Unknown". '=' signs are removed from the title
        // afterwards. The icon is tvg-logo or empty.
        QTest::newRow("tvg-name")
            << QByteArray("tvg-name=\"One\" tvg-logo=\"http://l/1.png\" group-title=\"G\",Other") << "One"
            << "http://l/1.png";
        QTest::newRow("empty tvg-name falls back")
            << QByteArray("tvg-name=\"\" group-title=\"G\",Channel One") << "Channel One"
            << "";
        QTest::newRow("no tvg-name falls back")
            << QByteArray("tvg-id=\"x\" group-title=\"G\",Channel One") << "Channel One"
            << "";
        // An attribute between the group's closing quote and the comma stops the fallback, so the
        // title is "Unknown" while the logo is still read.
        QTest::newRow("fallback needs the comma right after the group")
            << QByteArray("tvg-name=\"\" group-title=\"G\" tvg-logo=\"L\",Channel One") << "Unknown"
            << "L";
        QTest::newRow("fallback needs a character")
            << QByteArray("tvg-name=\"\" group-title=\"G\",") << "Unknown"
            << "";
        // Fallback text keeps its spaces, unlike the plain-playlist names in plainPlaylists_data,
        // which are trimmed.
        QTest::newRow("fallback keeps spaces")
            << QByteArray("tvg-id=\"\" group-title=\"G\", Two  ") << " Two  "
            << "";
        QTest::newRow("fallback stops at CR")
            << QByteArray("tvg-id=\"\" group-title=\"G\",Three\r") << "Three"
            << "";
        QTest::newRow("fallback stops at U+2028")
            << QByteArray("tvg-id=\"\" group-title=\"G\",Five\xE2\x80\xA8rest") << "Five"
            << "";
        // The fallback uses the comma after the last group-title, not the first.
        QTest::newRow("fallback from a later group attribute")
            << QByteArray("tvg-id=\"\" group-title=\"A\" x=\"1\" group-title=\"B\",Four") << "Four"
            << "";
        QTest::newRow("nothing") << QByteArray("tvg-logo=\"L\"") << "Unknown"
                                 << "L";
        QTest::newRow("equals removed") << QByteArray("tvg-name=\"A=B\" group-title=\"G\",x") << "AB"
                                        << "";
        // "==" is non-empty so tvg-name is chosen, then removing '=' leaves an empty title;
        // "Unknown" is not applied again afterwards.
        QTest::newRow("equals removed after the default") << QByteArray("tvg-name=\"==\"") << ""
                                                          << "";
        // An unclosed value is not read as a name, so the title falls back to "Unknown".
        QTest::newRow("unclosed name") << QByteArray("tvg-name=\"Open") << "Unknown"
                                       << "";
        // For both name and logo the first occurrence counts and later duplicates are ignored.
        QTest::newRow("first attribute wins")
            << QByteArray("tvg-name=\"A\" tvg-name=\"B\" tvg-logo=\"1\" tvg-logo=\"2\"") << "A"
            << "1";
        // tvg-name is found even at the end of a longer attribute name, unlike the guide keys in
        // guideAttributes_data, which must stand alone.
        QTest::newRow("attribute name inside a longer one") << QByteArray("xtvg-name=\"Inner\"") << "Inner"
                                                            << "";
        QTest::newRow("UTF-8") << QByteArray("tvg-name=\"Ünïcødé ✓\"") << QString::fromUtf8("Ünïcødé ✓")
                               << "";
    }

    void names() {
        QFETCH(QByteArray, extinf);
        QFETCH(QString, title);
        QFETCH(QString, icon);
        // The address is a live path, so every row yields exactly one channel.
        const M3uResult r = parse(playlist(entry(extinf, "http://h/live/1")));
        QCOMPARE(r.channels.size(), 1);
        QCOMPARE(r.channels.at(0)->title(), title);
        QCOMPARE(r.channels.at(0)->icon(), icon);
    }

    // Texts of every length around the 8- and 16-byte steps of the ASCII path, with one odd
    // character at the start, in the middle or at the end: each decodes as QString::fromUtf8.
    void textsDecodeAsFromUtf8_data() {
        QTest::addColumn<QByteArray>("odd");
        // An empty odd part makes every name plain ASCII.
        QTest::newRow("ASCII only") << QByteArray();
        QTest::newRow("two-byte character") << QByteArray("\xC3\xA9");
        QTest::newRow("four-byte character") << QByteArray("\xF0\x9F\x93\xBA");
        QTest::newRow("invalid byte") << QByteArray("\xFF");
        QTest::newRow("cut sequence") << QByteArray("\xE2\x80");
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF");
    }

    void textsDecodeAsFromUtf8() {
        QFETCH(QByteArray, odd);
        QByteArray text = "#EXTM3U\n";
        QList<QByteArray> names;
        // Sizes 1 to 40 with the odd part at the start, middle or end give 120 names, crossing
        // every length near the 8- and 16-byte steps with the odd bytes at every alignment.
        for (int size = 1; size <= 40; ++size)
            for (qsizetype at : {qsizetype(0), qsizetype(size / 2), qsizetype(size)}) {
                QByteArray name(size, 'a');
                // Inserting at size appends, so the "end" case puts the odd bytes after the last
                // 'a'.
                name.insert(at, odd);
                names << name;
                text +=
                    entry("tvg-name=\"" + name + "\" tvg-logo=\"http://l/" + name + "\"", "http://h/live/1");
            }
        const M3uResult r = parse(text);
        // One channel per entry, in entry order, so channel i pairs with name i.
        QCOMPARE(r.channels.size(), names.size());
        for (qsizetype i = 0; i < names.size(); ++i) {
            QCOMPARE(r.channels.at(i)->title(), QString::fromUtf8(names.at(i)));
            QCOMPARE(r.channels.at(i)->icon(), QString::fromUtf8("http://l/" + names.at(i)));
        }
    }

    void groups_data() {
        QTest::addColumn<QByteArray>("group");  // the whole group attribute, or none
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("categoryId");
        QTest::addColumn<QString>("categoryTitle");
        // Channel and series groups are cut at the first comma; movie groups keep it. A missing or
        // empty group becomes "Uncategorized", and a closing quote ends the group.
        const QString live = "http://h/live/1", movie = "http://h/movie/1", series = "http://h/series/1";
        QTest::newRow("live comma") << QByteArray("group-title=\"News,Sports\"") << live << "News"
                                    << "News";
        QTest::newRow("movie comma") << QByteArray("group-title=\"News,Sports\"") << movie << "News,Sports"
                                     << "News,Sports";
        QTest::newRow("series comma") << QByteArray("group-title=\"News,Sports\"") << series << "News"
                                      << "News";
        QTest::newRow("live missing") << QByteArray() << live << "Uncategorized"
                                      << "Uncategorized";
        QTest::newRow("movie empty") << QByteArray("group-title=\"\"") << movie << "Uncategorized"
                                     << "Uncategorized";
        // Cutting at the comma leaves an empty id; the category title then falls back to "Unknown"
        // while the id stays empty.
        QTest::newRow("live leading comma") << QByteArray("group-title=\",Sports\"") << live << ""
                                            << "Unknown";
        QTest::newRow("quote ends the group") << QByteArray("group-title=\"A\"B,C\"") << live << "A"
                                              << "A";
        QTest::newRow("spaces kept") << QByteArray("group-title=\" A | B \"") << movie << " A | B "
                                     << " A | B ";
    }

    void groups() {
        QFETCH(QByteArray, group);
        QFETCH(QString, address);
        QFETCH(QString, categoryId);
        QFETCH(QString, categoryTitle);
        // The name carries a marker so a series address yields a series; the row's group is
        // appended after it, or nothing when the row has none.
        const M3uResult r = parse(playlist(entry("tvg-name=\"Name S01E01\" " + group, address.toUtf8())));
        // The kind is read from whichever record list is non-empty, since only that kind gets
        // categories.
        const QList<CategoryPtr>& cats = !r.movies.isEmpty()   ? r.movieCategories
                                         : !r.series.isEmpty() ? r.seriesCategories
                                                               : r.channelCategories;
        // Three special categories come first, so the single group is at index 3.
        QCOMPARE(cats.size(), 4);
        QCOMPARE(cats.at(3)->id, categoryId);
        QCOMPARE(cats.at(3)->title, categoryTitle);
        const QString recordCategory = !r.movies.isEmpty()   ? r.movies.at(0)->categoryId()
                                       : !r.series.isEmpty() ? r.series.at(0)->categoryId()
                                                             : r.channels.at(0)->categoryId();
        QCOMPARE(recordCategory, categoryId);
    }

    // Groups are listed in the order they are first used, after the three special ones. "B,x" is
    // cut to B and joins it. A kind with no records gets no categories at all, not even the
    // special ones.
    void categoriesInFirstEntryOrderAndSpecialOnlyWhenUsed() {
        QByteArray text = "#EXTM3U\n";
        text += entry("tvg-name=\"a\" group-title=\"B\"", "http://h/live/0");
        text += entry("tvg-name=\"b\" group-title=\"A\"", "http://h/live/1");
        text += entry("tvg-name=\"c\" group-title=\"B,x\"", "http://h/live/2");
        text += entry("tvg-name=\"d\" group-title=\"C\"", "http://h/live/3");
        text += entry("tvg-name=\"e\" group-title=\"A\"", "http://h/live/4");
        const M3uResult r = parse(text);
        QCOMPARE(ids(r.channelCategories), (kOtherSpecial + QStringList{"B", "A", "C"}));
        QCOMPARE(titles(r.channelCategories),
                 (QStringList{"Recently Viewed", "ALL", "Favorites", "B", "A", "C"}));
        // Record ids are entry numbers counted from 0 across the whole playlist.
        QCOMPARE(ids(r.channels), (QStringList{"0", "1", "2", "3", "4"}));
        QVERIFY(r.movieCategories.isEmpty());
        QVERIFY(r.seriesCategories.isEmpty());

        // Without group-title the movie goes to "Uncategorized"; the first movie special category
        // is titled "Resume to Watch".
        const M3uResult movies = parse(playlist(entry("tvg-name=\"m\"", "http://h/movie/1")));
        QCOMPARE(ids(movies.movieCategories), (kMovieSpecial + QStringList{"Uncategorized"}));
        QCOMPARE(movies.movieCategories.at(0)->title, QStringLiteral("Resume to Watch"));
        QVERIFY(movies.channelCategories.isEmpty());
        QVERIFY(movies.seriesCategories.isEmpty());
    }

    void groupsThatDecodeAlikeAreOneCategory() {
        // Invalid UTF-8 decodes to the same replacement character, hence the same category id.
        const M3uResult r = parse(playlist(entry("tvg-name=\"a\" group-title=\"\xFF\"", "http://h/live/0") +
                                           entry("tvg-name=\"b\" group-title=\"\xFE\"", "http://h/live/1")));
        QCOMPARE(r.channelCategories.size(), 4);
        QCOMPARE(r.channels.at(0)->categoryId(), r.channels.at(1)->categoryId());
        QCOMPARE(r.channelCategories.at(3)->id, r.channels.at(1)->categoryId());
    }

    void movieAndChannelRecords() {
        // A movie and a channel side by side, to check the default values each record gets.
        const M3uResult r = parse(playlist(
            entry("tvg-name=\"Film\" tvg-logo=\"http://l/f.png\" group-title=\"F\"",
                  "http://h/movie/u/p/7.mkv") +
            entry("tvg-name=\"Chan\" tvg-logo=\"http://l/c.png\" group-title=\"C\"", "http://h/u/p/8.ts")));
        QCOMPARE(r.movies.size(), 1);
        const ContentModel& m = *r.movies.at(0);
        // The movie is entry 0 and the channel entry 1, since ids count entries in order
        // regardless of kind.
        QCOMPARE(m.id(), QStringLiteral("0"));
        QCOMPARE(m.categoryId(), QStringLiteral("F"));
        QCOMPARE(m.title(), QStringLiteral("Film"));
        QCOMPARE(m.icon(), QStringLiteral("http://l/f.png"));
        QCOMPARE(m.rating(), QStringLiteral("0.0"));
        // The movie's extension stays empty though its address ends in .mkv, while the channel
        // below reads "ts" from the end of its address.
        QCOMPARE(m.extension(), QString());
        QCOMPARE(m.added(), QStringLiteral("0"));
        QCOMPARE(m.m3uUrl(), QStringLiteral("http://h/movie/u/p/7.mkv"));
        QCOMPARE(m.trailer(), QString());
        QCOMPARE(m.tmdb(), QString());
        QCOMPARE(m.progress, 0.0);
        QVERIFY(!m.seasons() && !m.episods());

        QCOMPARE(r.channels.size(), 1);
        const ChannelModel& c = *r.channels.at(0);
        QCOMPARE(c.id(), QStringLiteral("1"));
        QCOMPARE(c.title(), QStringLiteral("Chan"));
        QCOMPARE(c.icon(), QStringLiteral("http://l/c.png"));
        QCOMPARE(c.extension(), QStringLiteral("ts"));
        // Not archived, since the entry carries no catchup attribute.
        QVERIFY(!c.tvArchived);
        QCOMPARE(c.categoryId(), QStringLiteral("C"));
        QCOMPARE(c.m3uUrl(), QStringLiteral("http://h/u/p/8.ts"));
        QVERIFY(!c.programs() && !c.currentProgram());
    }

    // The guide keys are read in the same walk as the name and logo, but only where their name
    // stands on its own; the first that does counts.
    void guideAttributes_data() {
        QTest::addColumn<QByteArray>("extinf");
        // Keys: tvg-id, catchup-type or catchup (type), catchup-days or timeshift (days),
        // tvg-shift (hours) and catchup-source. A key counts only after a space, comma, tab or
        // colon. Days default to 1 when a type is set and 0 when not.
        QTest::addColumn<QString>("tvgId");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("days");
        QTest::addColumn<double>("shift");
        QTest::addColumn<QString>("source");
        QTest::newRow("all of them")
            << QByteArray(
                   "tvg-id=\"a.uk\" tvg-shift=\"-2.5\" catchup=\"shift\" catchup-days=\"3\" "
                   "catchup-source=\"?s={start}\" tvg-name=\"N\"")
            << "a.uk"
            << "shift" << 3 << -2.5 << "?s={start}";
        // Each key is preceded by a letter or dash, so none stands alone and all values stay at
        // their defaults.
        QTest::newRow("inside a longer name")
            << QByteArray("xtvg-id=\"a\" my-catchup=\"shift\" xcatchup-days=\"3\" tvg-name=\"N\"") << ""
            << "" << 0 << 0.0 << "";
        QTest::newRow("after a comma, tab or colon")
            << QByteArray("x=\"1\",tvg-id=\"a\"\tcatchup=\"append\":timeshift=\"4\"") << "a"
            << "append" << 4 << 0.0 << "";
        // "xtvg-id" does not stand alone, so the first standing tvg-id gives "a";
        // catchup="default" with no days gives 1 day.
        QTest::newRow("first standing alone wins")
            << QByteArray("xtvg-id=\"x\" tvg-id=\"a\" tvg-id=\"b\" catchup=\"default\" catchup=\"shift\"")
            << "a"
            << "default" << 1 << 0.0 << "";
        // "fs" in catchup-type is read as the type "flussonic".
        QTest::newRow("catchup-type over catchup, catchup-days over timeshift")
            << QByteArray("catchup=\"shift\" timeshift=\"2\" catchup-type=\"fs\" catchup-days=\"5\"") << ""
            << "flussonic" << 5 << 0.0 << "";
        // tvg-id is found where it stands in the line, even though, counting quotes, it sits
        // inside tvg-name's value.
        QTest::newRow("inside another value")
            << QByteArray("tvg-name=\"x tvg-id=\"a\" catchup=\"shift\"") << "a"
            << "shift" << 1 << 0.0 << "";
        // catchup-days's value runs to the next quote, "3 catchup=", and reads as 3; catchup after
        // it still counts as standing alone.
        QTest::newRow("a quote inside a value ends it")
            << QByteArray("tvg-name=\"N\" tvg-id=\"a\" catchup-days=\"3 catchup=\"shift\"") << "a"
            << "shift" << 3 << 0.0 << "";
        // An unclosed catchup value is not read, so there is no type and days stay 0.
        QTest::newRow("unclosed last") << QByteArray("tvg-id=\"a\" catchup=\"shift") << "a"
                                       << "" << 0 << 0.0 << "";
        // An unclosed tvg-id runs to the next quote, so its value is "a tvg-name=".
        QTest::newRow("unclosed first") << QByteArray("tvg-id=\"a tvg-name=\"N\"") << "a tvg-name="
                                        << "" << 0 << 0.0 << "";
    }

    void guideAttributes() {
        QFETCH(QByteArray, extinf);
        QFETCH(QString, tvgId);
        QFETCH(QString, type);
        QFETCH(int, days);
        QFETCH(double, shift);
        QFETCH(QString, source);
        const M3uResult r = parse(playlist(entry(extinf, "http://h/live/1.ts")));
        QCOMPARE(r.channels.size(), 1);
        // Channels from a playlist carry their guide data as an optional M3uChannelInfo, which is
        // set here.
        const std::optional<M3uChannelInfo> info = r.channels.at(0)->m3u();
        QVERIFY(info);
        QCOMPARE(info->tvgId, tvgId);
        QCOMPARE(info->catchupType, type);
        QCOMPARE(info->catchupDays, days);
        QCOMPARE(info->shiftHours, shift);
        QCOMPARE(info->catchupSource, source);
        // tvArchived is true exactly when a catchup type was found.
        QCOMPARE(r.channels.at(0)->tvArchived, !type.isEmpty());
    }

    // Records start out in small blocks; a long text early on needs a larger one, not a failure.
    void longTextsEarlyOn_data() {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("length");
        for (int length : {70000, 200000, 300000}) {
            // Lengths above 64 KiB; the first entry carries the long address so it is read before
            // the records' storage has grown.
            QTest::addRow("channel, %d bytes", length) << QByteArray("live") << length;
            QTest::addRow("movie, %d bytes", length) << QByteArray("movie") << length;
        }
    }

    void longTextsEarlyOn() {
        QFETCH(QByteArray, path);
        QFETCH(int, length);
        // Each row builds one address between about 70 KB and 300 KB that must be read in full.
        const QByteArray address = "http://h/" + path + "/" + QByteArray(length, 'x');
        const M3uResult r = parse(
            playlist(entry("tvg-name=\"A\"", address) + entry("tvg-name=\"B\"", "http://h/" + path + "/2")));
        QCOMPARE(r.channels.size() + r.movies.size(), 2);
        const QString first = path == "live" ? r.channels.at(0)->m3uUrl() : r.movies.at(0)->m3uUrl();
        // The address is all ASCII, so Latin-1 decoding gives the same text as UTF-8.
        QCOMPARE(first, QString::fromLatin1(address));
    }

    // Three consecutive episodes of one show become one series with two seasons.
    void seriesSeasonsAndEpisodes() {
        QByteArray text = "#EXTM3U\n";
        text += entry("tvg-name=\"Show S01 E01\" tvg-logo=\"http://l/1.png\" group-title=\"TV\"",
                      "http://h/series/1");
        text += entry("tvg-name=\"Show S01 E02\" group-title=\"TV\"", "http://h/series/2");
        text += entry("tvg-name=\"Show S02 E01\" group-title=\"TV\"", "http://h/series/3");
        const M3uResult r = parse(text);
        QCOMPARE(r.series.size(), 1);
        const ContentModel& s = *r.series.at(0);
        // The id removes spaces; the title keeps the text before the marker, trailing space
        // included.
        QCOMPARE(s.id(), QStringLiteral("Show"));
        QCOMPARE(s.title(), QStringLiteral("Show "));
        QCOMPARE(s.categoryId(), QStringLiteral("TV"));
        // The series has no icon even though its first episode has a logo.
        QCOMPARE(s.icon(), QString());
        QCOMPARE(s.m3uUrl(), QString());
        QCOMPARE(s.rating(), QStringLiteral("0.0"));
        QCOMPARE(s.added(), QStringLiteral("0"));
        QVERIFY(s.seasons() && s.episods());
        QCOMPARE(titles(*s.seasons()), (QStringList{"Season 1", "Season 2"}));
        QCOMPARE(s.seasons()->at(0)->seasonNumber, QStringLiteral("1"));
        QCOMPARE(s.seasons()->at(1)->seasonNumber, QStringLiteral("2"));
        QCOMPARE(s.seasons()->at(0)->cover, QString());
        QCOMPARE(ids(*s.episods()), (QStringList{"0", "1", "2"}));
        const EpisodModel& e = *s.episods()->at(0);
        QCOMPARE(e.seriesId(), QStringLiteral("Show"));
        QCOMPARE(e.title(), QStringLiteral("Show S01 E01"));
        QCOMPARE(e.icon(), QStringLiteral("http://l/1.png"));
        QCOMPARE(e.season(), QStringLiteral("1"));
        // Episodes report "mp4" though the address has no extension.
        QCOMPARE(e.extension(), QStringLiteral("mp4"));
        QCOMPARE(e.duration(), QStringLiteral("0"));
        QCOMPARE(e.overview(), QString());
        QCOMPARE(e.m3uUrl(), QStringLiteral("http://h/series/1"));
        QCOMPARE(e.progress, 0.0);
        QCOMPARE(s.episods()->at(2)->season(), QStringLiteral("2"));
        // Series categories use the same special ids as channels.
        QCOMPARE(ids(r.seriesCategories), (kOtherSpecial + QStringList{"TV"}));
    }

    void seasonNumbers_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("seriesId");
        QTest::addColumn<QString>("seriesTitle");
        QTest::addColumn<QString>("season");
        // A marker is upper-case 'S' followed by two digits. The series id is the text before it
        // with spaces and dashes removed; the title keeps that text as written.
        QTest::newRow("S10") << QByteArray("Show S10 E01") << "Show"
                             << "Show "
                             << "10";
        QTest::newRow("S00") << QByteArray("Show S00E01") << "Show"
                             << "Show "
                             << "0";
        QTest::newRow("S99") << QByteArray("Show S99E01") << "Show"
                             << "Show "
                             << "99";
        // "S123" reads only the two digits after 'S', giving season 12.
        QTest::newRow("three digits take two") << QByteArray("Show S123") << "Show"
                                               << "Show "
                                               << "12";
        QTest::newRow("spaces and dashes") << QByteArray(" My-Show - Name S02E03") << "MyShowName"
                                           << " My-Show - Name "
                                           << "2";
        // "S1" has one digit so it is no marker; the first marker is S05, and S06 after it is
        // ignored.
        QTest::newRow("first marker") << QByteArray("S1 Show S05 S06") << "S1Show"
                                      << "S1 Show "
                                      << "5";
        QTest::newRow("lower s is no marker") << QByteArray("Show s01 S03") << "Shows01"
                                              << "Show s01 "
                                              << "3";
        // With the marker first the id is empty and the title falls back to "Unknown".
        QTest::newRow("marker first") << QByteArray("S01E01") << ""
                                      << "Unknown"
                                      << "1";
    }

    void seasonNumbers() {
        QFETCH(QByteArray, name);
        QFETCH(QString, seriesId);
        QFETCH(QString, seriesTitle);
        QFETCH(QString, season);
        // Only tvg-name is set, and the series address makes the entry a series.
        const M3uResult r = parse(playlist(entry("tvg-name=\"" + name + "\"", "http://h/series/1")));
        QCOMPARE(r.series.size(), 1);
        QCOMPARE(r.series.at(0)->id(), seriesId);
        QCOMPARE(r.series.at(0)->title(), seriesTitle);
        QCOMPARE(r.series.at(0)->seasons()->at(0)->seasonNumber, season);
        QCOMPARE(r.series.at(0)->seasons()->at(0)->title, "Season " + season);
        QCOMPARE(r.series.at(0)->episods()->at(0)->season(), season);
        QCOMPARE(r.series.at(0)->episods()->at(0)->seriesId(), seriesId);
    }

    void seriesGrouping() {
        QByteArray text = "#EXTM3U\n";
        // Entries 0 to 6: A, B, A, A, A, A without marker, and "A-S03E01", whose id is A once the
        // dash is removed.
        text += entry("tvg-name=\"A S01E01\" group-title=\"G1\"", "http://h/series/0");
        text += entry("tvg-name=\"B S01E01\" group-title=\"G2\"", "http://h/series/1");
        text += entry("tvg-name=\"A S01E02\" group-title=\"G1\"", "http://h/series/2");
        text += entry("tvg-name=\"A S02E01\" group-title=\"G3\"", "http://h/series/3");
        text += entry("tvg-name=\"A S01E03\" group-title=\"G1\"", "http://h/series/4");
        text += entry("tvg-name=\"A without marker\" group-title=\"G4\"", "http://h/series/5");
        text += entry("tvg-name=\"A-S03E01\" group-title=\"G1\"", "http://h/series/6");
        const M3uResult r = parse(text);
        // A repeated id after another series starts a new record; the same id continues it.
        QCOMPARE(ids(r.series), (QStringList{"A", "B", "A"}));
        // Entry 5 has no marker, so it is skipped without ending the run of A's that entry 6
        // joins.
        const ContentModel& again = *r.series.at(2);
        QCOMPARE(again.categoryId(), QStringLiteral("G1"));  // the record's own first entry
        // The title comes from the record's first entry, "A S01E02", with the marker cut off.
        QCOMPARE(again.title(), QStringLiteral("A "));
        QCOMPARE(ids(*again.episods()), (QStringList{"2", "3", "4", "6"}));
        // A season already seen is appended again when another came between.
        QStringList numbers;
        for (const SeasonPtr& s : *again.seasons()) numbers << s->seasonNumber;
        QCOMPARE(numbers, (QStringList{"1", "2", "1", "3"}));
        QCOMPARE(ids(*r.series.at(0)->episods()), QStringList{"0"});
        // The dropped record's group still becomes a category; the entry without a marker adds none.
        QCOMPARE(ids(r.seriesCategories), (kOtherSpecial + QStringList{"G1", "G2", "G3"}));
    }

    // Movies and channels match by entry number, series by series id, and episodes by
    // "seriesId-entryNumber" with the id's spaces removed; progress is never taken from the lists.
    void marksFromLists() {
        M3uLists lists;
        lists.movie.favorites = {"0"};
        lists.movie.watched = {"0", "5"};
        lists.channel.favorites = {"2"};
        lists.channel.watched = {"1"};
        lists.series.favorites = {"MyShow"};
        // "MyShow-4" marks the second episode (entry 4) watched; among the favourites only
        // "MyShow-3" matches, since "My Show-4" keeps the space and a bare "4" has no series part.
        lists.episod.watched = {"MyShow-4"};
        lists.episod.favorites = {"MyShow-3", "My Show-4", "4"};
        lists.movie.progress = {{"0", 0.5}};  // never read
        QByteArray text = "#EXTM3U\n";
        text += entry("tvg-name=\"Film\"", "http://h/movie/0");
        text += entry("tvg-name=\"Other\"", "http://h/movie/1");
        // The channel is entry 2, so favourites "2" marks it and watched "1" does not.
        text += entry("tvg-name=\"Chan\"", "http://h/live/2");
        text += entry("tvg-name=\"My Show S01E01\"", "http://h/series/3");
        text += entry("tvg-name=\"My Show S01E02\"", "http://h/series/4");
        const M3uResult r = parse(text, lists);
        QVERIFY(r.movies.at(0)->liked);
        QVERIFY(r.movies.at(0)->watched);
        QCOMPARE(r.movies.at(0)->progress, 0.0);
        QVERIFY(!r.movies.at(1)->liked);
        QVERIFY(!r.movies.at(1)->watched);
        QVERIFY(r.channels.at(0)->liked);
        QVERIFY(!r.channels.at(0)->watched);
        QVERIFY(r.series.at(0)->liked);
        QVERIFY(!r.series.at(0)->watched);
        const QList<EpisodPtr>& eps = *r.series.at(0)->episods();
        QVERIFY(eps.at(0)->liked);
        QVERIFY(!eps.at(0)->watched);
        QVERIFY(!eps.at(1)->liked);
        QVERIFY(eps.at(1)->watched);
    }

    void skippedEntriesUseUpTheirNumber_data() {
        QTest::addColumn<QByteArray>("broken");
        QTest::newRow("no address") << entry("tvg-name=\"x\"", "#EXTGRP:G");
        // Without a newline this marker shares a line with entry b's marker, which must still be
        // split off as its own entry.
        QTest::newRow("no newline") << QByteArray("#EXTINF:-1 tvg-name=\"x\"");
        // A marker with nothing after it still counts as a piece.
        QTest::newRow("empty piece") << QByteArray("#EXTINF:");
        QTest::newRow("series without marker") << entry("tvg-name=\"Show E01\"", "http://h/series/1");
        QTest::newRow("marker mid-line")
            << QByteArray("#EXTINF:-1 tvg-name=\"x\" #EXTINF:-1 tvg-name=\"y\"\n");
    }

    void skippedEntriesUseUpTheirNumber() {
        QFETCH(QByteArray, broken);
        // Entry a is number 0 and the broken text sits between it and entry b.
        const QByteArray text = playlist(entry("tvg-name=\"a\"", "http://h/live/a")) + broken +
                                entry("tvg-name=\"b\"", "http://h/live/b");
        const M3uResult r = parse(text);
        QCOMPARE(r.channels.size(), 2);
        QCOMPARE(r.channels.at(0)->id(), QStringLiteral("0"));
        // Each "#EXTINF:" in the broken text is one piece that uses up a number, so b's id is 1
        // plus that count; "marker mid-line" has two.
        const int pieces = int(broken.count("#EXTINF:"));
        QCOMPARE(r.channels.at(1)->id(), QString::number(1 + pieces));
        QCOMPARE(r.channels.at(1)->m3uUrl(), QStringLiteral("http://h/live/b"));
    }

    // An entry longer than the bound is skipped and counted, whole or read in parts, and read in
    // parts it is never held whole.
    void oversizedEntryIsSkipped_data() {
        QTest::addColumn<QByteArray>("huge");
        QTest::addColumn<int>("part");  // 0: the whole text at once
        // 1000 bytes over the bound, made three ways: by a long address, a long #EXTINF line, or
        // many short lines.
        const qsizetype big = M3uParser::kMaxEntryBytes + 1000;
        const QByteArray longAddress = entry("tvg-name=\"x\"", "http://h/live/" + QByteArray(big, 'x'));
        const QByteArray longName = entry("tvg-name=\"" + QByteArray(big, 'n') + "\"", "http://h/live/x");
        QByteArray manyLines = "#EXTINF:-1 tvg-name=\"x\"\n";
        while (manyLines.size() < big) manyLines += "#EXTGRP:group\n";
        manyLines += "http://h/live/x\n";
        for (int part : {0, 4096, 65536}) {
            QTest::addRow("long address, part %d", part) << longAddress << part;
            QTest::addRow("long #EXTINF line, part %d", part) << longName << part;
            QTest::addRow("many lines, part %d", part) << manyLines << part;
        }
    }
    void oversizedEntryIsSkipped() {
        QFETCH(QByteArray, huge);
        QFETCH(int, part);
        const QByteArray text = playlist(entry("tvg-name=\"a\"", "http://h/live/a")) + huge +
                                entry("tvg-name=\"b\"", "http://h/live/b");
        M3uResult r;
        if (part == 0) {
            r = parse(text);
        } else {
            // Empty lists, since only counts and ids are checked.
            M3uParser parser({});
            QByteArray pending;
            qsizetype held = 0;
            // Chunks of part bytes; held records the largest buffer ever kept, to check that the
            // oversized entry is dropped rather than buffered.
            for (qsizetype at = 0; at < text.size(); at += part) {
                pending += text.mid(at, part);
                held = std::max(held, pending.size());
                // feed returns how many leading bytes it has finished with; removing them leaves
                // only the unread tail in pending.
                pending.remove(0, parser.feed(pending));
            }
            // finish reads what feed left, such as a last entry without a newline.
            r = parser.finish(pending);
            // The buffer may hold at most the bound plus two parts: one part still arriving and
            // one left over before the entry proves too big.
            QVERIFY2(held <= M3uParser::kMaxEntryBytes + 2 * part, qPrintable(QString::number(held)));
        }
        QCOMPARE(r.oversizedEntries, 1);
        QCOMPARE(r.channels.size(), 2);
        // The oversized entry uses up number 1, so b is number 2.
        QCOMPARE(r.channels.at(1)->id(), QStringLiteral("2"));
        QCOMPARE(r.channels.at(1)->m3uUrl(), QStringLiteral("http://h/live/b"));
    }

    void crlfGivesTheSameCatalogue() {
        const QByteArray lf =
            test::readFile(QStringLiteral(ORVANE_SOURCE_DIR "/tests/fixtures/m3u/mixed.m3u"));
        QVERIFY(!lf.isEmpty());
        QByteArray crlf = lf;
        // Every LF becomes CRLF, including the header's and the last line's.
        crlf.replace("\n", "\r\n");
        const M3uResult a = parse(lf), b = parse(crlf);
        // The whole catalogue, as JSON, must be the same for both texts.
        QCOMPARE(QJsonDocument(json(b)).toJson(), QJsonDocument(json(a)).toJson());
        for (const ChannelPtr& c : b.channels)
            QVERIFY2(!c->m3uUrl().contains('\r') && !c->title().contains('\r'), qPrintable(c->m3uUrl()));
        for (const ContentPtr& m : b.movies) QVERIFY(!m->m3uUrl().contains('\r'));
    }

    void fixture() {
        const M3uResult r =
            parse(test::readFile(QStringLiteral(ORVANE_SOURCE_DIR "/tests/fixtures/m3u/mixed.m3u")));
        // Expected ids, titles and categories of the shared fixture, which other tests also read.
        QCOMPARE(ids(r.channels), (QStringList{"0", "1", "9"}));
        QCOMPARE(titles(r.channels), (QStringList{"One HD", "Two", "Three"}));
        QCOMPARE(r.channels.at(1)->m3uUrl(), QStringLiteral("http://live.example:8080/u/p/102.ts"));
        QCOMPARE(ids(r.channelCategories), (kOtherSpecial + QStringList{"News", "Kids"}));
        QCOMPARE(ids(r.movies), (QStringList{"2", "3"}));
        QCOMPARE(ids(r.movieCategories), (kMovieSpecial + QStringList{"Movies | Action", "Movies | Horror"}));
        QCOMPARE(ids(r.series), (QStringList{"Show", "Other"}));
        QCOMPARE(ids(r.seriesCategories), (kOtherSpecial + QStringList{"Series | Drama", "Series | Comedy"}));
        QCOMPARE(ids(*r.series.at(0)->episods()), (QStringList{"4", "5"}));
    }

    void nothingToRead_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("zero bytes") << QByteArray();
        QTest::newRow("header only") << QByteArray("#EXTM3U\n");
        // Text with no "#EXTINF:" marker yields no records.
        QTest::newRow("no marker") << QByteArray("tvg-name=\"x\"\nhttp://h/1\n");
        // The marker is matched case-sensitively.
        QTest::newRow("lower-case marker") << QByteArray("#extinf:-1 tvg-name=\"x\"\nhttp://h/1\n");
        // The explicit length keeps the NUL bytes; the const char* constructor alone would stop at
        // the first NUL.
        QTest::newRow("NUL bytes") << QByteArray("\0\0\0#EXT\0INF:tvg-\0\n", 18);
        QByteArray noise(64 * 1024, Qt::Uninitialized);
        // A fixed seed makes the 64 KiB of random bytes the same on every run.
        QRandomGenerator gen(20240611);
        for (char& c : noise) c = char(gen.bounded(256));
        QTest::newRow("random bytes") << noise;
    }

    void nothingToRead() {
        QFETCH(QByteArray, text);
        QVERIFY(isEmpty(parse(text)));
    }

    // A playlist without any tvg- attribute is read too; names come from after the last comma.
    void plainPlaylists_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("channels");
        QTest::addColumn<QStringList>("movies");
        QTest::addColumn<QStringList>("series");
        QTest::newRow("channels")
            << QByteArray("#EXTM3U\n#EXTINF:-1,Plain One\nhttp://h/live/1\n#EXTINF:0,Two\nhttp://h/live/2\n")
            << QStringList{"Plain One", "Two"} << QStringList{} << QStringList{};
        // No header, CRLF line ends, and spaces around the name, which are trimmed here.
        QTest::newRow("no header, CRLF, spaces") << QByteArray("#EXTINF:-1 , Spaced \r\nhttp://h/live/1\r\n")
                                                 << QStringList{"Spaced"} << QStringList{} << QStringList{};
        // The name is what follows the last comma on the line, even when the group holds a comma.
        QTest::newRow("last comma")
            << QByteArray("#EXTINF:-1 group-title=\"A,B\" radio=\"1\",News, Weather\nhttp://h/live/1\n")
            << QStringList{"Weather"} << QStringList{} << QStringList{};
        // A comma directly after group-title's closing quote takes the whole rest, "First,
        // Second", rather than only the text after the last comma.
        QTest::newRow("group rule first")
            << QByteArray("#EXTINF:-1 group-title=\"News\",First, Second\nhttp://h/live/1\n")
            << QStringList{"First, Second"} << QStringList{} << QStringList{};
        QTest::newRow("no comma") << QByteArray("#EXTINF:-1\nhttp://h/live/1\n") << QStringList{"Unknown"}
                                  << QStringList{} << QStringList{};
        // Classification by address applies in plain mode too; the series is checked by id since
        // its title keeps a trailing space.
        QTest::newRow("kinds by address")
            << QByteArray(
                   "#EXTINF:-1,Film\nhttp://h/movie/1.mp4\n#EXTINF:-1,Show S01 E02\n"
                   "http://h/series/2.mp4\n#EXTINF:-1,Live\nhttp://h/3.ts\n")
            << QStringList{"Live"} << QStringList{"Film"} << QStringList{"Show"};
    }

    void plainPlaylists() {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, channels);
        QFETCH(QStringList, movies);
        QFETCH(QStringList, series);
        const M3uResult r = parse(text);
        QCOMPARE(titles(r.channels), channels);
        QCOMPARE(titles(r.movies), movies);
        QStringList seriesIds;
        // Series ids are compared because series titles keep the space before the marker.
        for (const ContentPtr& c : r.series) seriesIds << c->id();
        QCOMPARE(seriesIds, series);
        // The plain reading agrees, and reading in parts gives the same.
        QCOMPARE(QJsonDocument(json(r)).toJson(), QJsonDocument(plainReading(text, {})).toJson());
        M3uParser parser({});
        QByteArray pending;
        // Three-byte parts cut markers, attributes and CRLF pairs apart.
        for (qsizetype at = 0; at < text.size(); at += 3) {
            pending += text.mid(at, 3);
            pending.remove(0, parser.feed(pending));
        }
        QCOMPARE(QJsonDocument(json(parser.finish(pending))).toJson(), QJsonDocument(json(r)).toJson());
    }

    void tvgOnlyInHeaderIsEnough() {
        // tvg- text in the header alone switches off plain naming: ",Plain" has no group-title
        // before it, so the title is "Unknown" and the group "Uncategorized".
        const M3uResult r =
            parse("#EXTM3U x-tvg-url=\"http://g/x.xml\"\n#EXTINF:-1,Plain\nhttp://h/live/1\n");
        QCOMPARE(r.channels.size(), 1);
        QCOMPARE(r.channels.at(0)->title(), QStringLiteral("Unknown"));
        QCOMPARE(r.channels.at(0)->categoryId(), QStringLiteral("Uncategorized"));
    }

    void matchesPlainReading_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<quint32>("seed");
        const QByteArray fixture =
            test::readFile(QStringLiteral(ORVANE_SOURCE_DIR "/tests/fixtures/m3u/mixed.m3u"));
        QTest::newRow("fixture") << fixture << 1u;
        QTest::newRow("fixture CRLF") << QByteArray(fixture).replace("\n", "\r\n") << 2u;
        // Four hundred seeds, each paired with lists built from the same seed.
        for (quint32 seed = 0; seed < 400; ++seed)
            QTest::addRow("random %u", seed) << randomPlaylist(seed) << seed;
    }

    void matchesPlainReading() {
        QFETCH(QByteArray, text);
        QFETCH(quint32, seed);
        const M3uLists lists = randomLists(seed);
        // Both readings receive the same lists, so their marks must agree too.
        const QByteArray expected = QJsonDocument(plainReading(text, lists)).toJson();
        const QByteArray actual = QJsonDocument(json(parse(text, lists))).toJson();
        // On a mismatch the text is logged percent-encoded, except for the listed characters, so
        // raw bytes, CR and NUL show up in the log.
        if (actual != expected)
            qWarning().noquote() << "text:" << text.toPercentEncoding(" =\"/:,#-|()")
                                 << "\nexpected:" << expected << "\nactual:" << actual;
        QVERIFY(actual == expected);
    }

    void partsGiveTheWhole_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("part");
        const QByteArray fixture =
            test::readFile(QStringLiteral(ORVANE_SOURCE_DIR "/tests/fixtures/m3u/mixed.m3u"));
        // Part sizes from 1 byte up to more than the whole fixture, around the 8-byte step.
        for (int part : {1, 2, 7, 8, 9, 64, 100000}) {
            QTest::addRow("fixture in %d-byte parts", part) << fixture << part;
            QTest::addRow("fixture CRLF in %d-byte parts", part)
                << QByteArray(fixture).replace("\n", "\r\n") << part;
        }
        for (quint32 seed = 0; seed < 60; ++seed)
            QTest::addRow("random %u", seed) << randomPlaylist(seed) << int(1 + seed % 23);
        // The only tvg- text arrives in the last part, so the streamed reading must not fix its
        // naming mode before it sees the whole text.
        QTest::newRow("no tvg- until the end")
            << QByteArray("#EXTINF:-1,A\nhttp://h/1\n#EXTINF:-1 tvg-x,B\nhttp://h/2\n") << 5;
        QTest::newRow("tvg- split across parts")
            << QByteArray("#EXTINF:-1 tvg-name=\"A\"\nhttp://h/1\n") << 13;
        // The text ends in an incomplete marker, which finish must handle.
        QTest::newRow("header only") << QByteArray("#EXTM3U tvg-url=\"x\"\n#EXTIN") << 3;
        QTest::newRow("nothing") << QByteArray() << 1;
    }

    void partsGiveTheWhole() {
        QFETCH(QByteArray, text);
        QFETCH(int, part);
        // Lists are seeded by the part size, so every row runs with marks.
        const M3uLists lists = randomLists(quint32(part));
        M3uParser parser(lists);
        QByteArray pending;
        for (qsizetype at = 0; at < text.size(); at += part) {
            pending += text.mid(at, part);
            const qsizetype done = parser.feed(pending);
            // feed may never claim more bytes than it was given, nor a negative count.
            QVERIFY(done >= 0 && done <= pending.size());
            pending.remove(0, done);
        }
        const M3uResult streamed = parser.finish(pending);
        // The streamed catalogue must equal a single whole-text parse with the same lists.
        QCOMPARE(QJsonDocument(json(streamed)).toJson(), QJsonDocument(json(parse(text, lists))).toJson());
    }

    // Read on several threads the text is split at entries wherever the size says; whatever the
    // split cuts, the catalogue must be the one a single thread reads.
    void threadsGiveTheOneThreadCatalogue_data() {
        QTest::addColumn<QByteArray>("text");
        const QByteArray fixture =
            test::readFile(QStringLiteral(ORVANE_SOURCE_DIR "/tests/fixtures/m3u/mixed.m3u"));
        QTest::newRow("fixture") << fixture;
        QTest::newRow("fixture CRLF") << QByteArray(fixture).replace("\n", "\r\n");
        QByteArray options = "#EXTM3U\n";
        for (int i = 0; i < 12; ++i)
            options += entry("tvg-name=\"c" + QByteArray::number(i) + "\" group-title=\"G" +
                                 QByteArray::number(i % 3) + "\"",
                             "#EXTVLCOPT:http-user-agent=ua" + QByteArray::number(i) +
                                 "\n#EXTGRP:x\n#KODIPROP:inputstream.adaptive.stream_headers=A=b&Bad Name=1\n"
                                 "http://h/live/" +
                                 QByteArray::number(i) + "|Referer=r");
        QTest::newRow("option lines") << options;
        QTest::newRow("tiny") << QByteArray("#EXTM3U\n#EXTINF:-1,A\nhttp://h/1\n");
        QTest::newRow("header only") << QByteArray("#EXTM3U url-tvg=\"http://g/x.xml\"\n");
        // The marker sits on the header line itself, after a header attribute.
        QTest::newRow("marker in the header line")
            << QByteArray("#EXTM3U tvg-shift=\"2\" #EXTINF:-1 tvg-name=\"a\"\nhttp://h/live/a\n" +
                          entry("tvg-name=\"b\"", "http://h/live/b"));
        // The header carries catchup and shift values, and the entries have only tvg-id and a name
        // after a comma.
        QByteArray defaults =
            "#EXTM3U catchup=\"append\" catchup-days=\"3\" tvg-shift=\"-1\" "
            "catchup-source=\"?utc={utc}\"\n";
        for (int i = 0; i < 10; ++i)
            defaults += entry("tvg-id=\"i" + QByteArray::number(i) + "\",C" + QByteArray::number(i),
                              "http://h/live/" + QByteArray::number(i));
        QTest::newRow("header defaults for every channel") << defaults;
        QByteArray plainThenTvg = "#EXTM3U\n";
        for (int i = 0; i < 10; ++i)
            plainThenTvg +=
                entry(",Plain " + QByteArray::number(i), "http://h/live/" + QByteArray::number(i));
        QTest::newRow("plain names, tvg- only at the end")
            << plainThenTvg + entry("tvg-name=\"T\"", "http://h/live/t");
        QTest::newRow("plain names, no tvg- at all") << plainThenTvg;
        QByteArray series = "#EXTM3U\n";
        for (int s = 1; s <= 3; ++s)
            for (int e = 1; e <= 6; ++e)
                series += entry("tvg-name=\"Show S0" + QByteArray::number(s) + " E0" + QByteArray::number(e) +
                                    "\" group-title=\"Drama\"",
                                "http://h/series/u/p/" + QByteArray::number(s * 10 + e) + ".mkv");
        // An Other episode sits between two runs of Show, so where the text is split decides
        // nothing about how the runs join.
        series += entry("tvg-name=\"Other S01 E01\"", "http://h/series/u/p/99.mkv") +
                  entry("tvg-name=\"Show S03 E07\"", "http://h/series/u/p/37.mkv");
        QTest::newRow("one series run across the split") << series;
        // Exactly kMaxEntryBytes of address plus the entry's other bytes, so each copy of huge is
        // over the bound.
        const QByteArray huge =
            entry("tvg-name=\"x\"", "http://h/live/" + QByteArray(M3uParser::kMaxEntryBytes, 'x'));
        QTest::newRow("oversized entry across the split")
            << playlist(entry("tvg-name=\"a\"", "http://h/live/a") + huge +
                        entry("tvg-name=\"b\"", "http://h/live/b") + huge);
        for (quint32 seed = 100; seed < 130; ++seed) QTest::addRow("random %u", seed) << randomPlaylist(seed);
    }
    void threadsGiveTheOneThreadCatalogue() {
        QFETCH(QByteArray, text);
        // A single fixed set of lists for every row.
        const M3uLists lists = randomLists(7);
        // The shared owner is handed to the parser so records can point into this buffer instead
        // of copying it.
        const auto owner = std::make_shared<const QByteArray>(text);
        // One part gives the one-thread reading that every split must match.
        const M3uResult one = M3uParser::parse(*owner, lists, owner, 1);
        const QByteArray expected = QJsonDocument(json(one)).toJson();
        for (int parts : {2, 3, 4, 7, 16}) {
            const M3uResult r = M3uParser::parse(*owner, lists, owner, parts);
            QCOMPARE(QJsonDocument(json(r)).toJson(), expected);
            // Header values and the skip counters must also be the same whatever the split.
            QCOMPARE(r.header.guideUrls, one.header.guideUrls);
            QCOMPARE(r.header.catchupType, one.header.catchupType);
            QCOMPARE(r.header.shiftHours, one.header.shiftHours);
            QCOMPARE(r.oversizedEntries, one.oversizedEntries);
            QCOMPARE(r.droppedHeaders, one.droppedHeaders);
        }
        // Copied texts give the same catalogue as texts that point into the playlist.
        QCOMPARE(QJsonDocument(json(M3uParser::parse(QByteArrayView(text), lists, nullptr, 3))).toJson(),
                 expected);
    }

    // Records point into the playlist's text instead of copying it, and keep it alive: a record
    // kept after the text and the catalogue were dropped still reads, and so does a copy of it.
    void recordsPointIntoThePlaylist() {
        // A channel with every text field plus a movie, so both record kinds are checked.
        QByteArray text = playlist(entry("tvg-id=\"one.id\" tvg-name=\"One\" tvg-logo=\"http://l/1.png\" "
                                         "group-title=\"News\"",
                                         "http://h/live/1") +
                                   entry("tvg-name=\"Alien\" group-title=\"Films\"", "http://h/movie/2.mkv"));
        ChannelPtr channel;
        ContentPtr movie;
        {
            const M3uResult r = parse(text);
            channel = r.channels.at(0);
            movie = r.movies.at(0);
            // True when the view's bytes lie inside text's buffer, that is, the record points into
            // the playlist rather than at a copy.
            const auto inText = [&text](QUtf8StringView v) {
                return v.data() >= text.constData() && v.data() + v.size() <= text.constData() + text.size();
            };
            QVERIFY(inText(channel->utf8(ChannelModel::Icon)));
            QVERIFY(inText(channel->utf8(ChannelModel::M3uUrl)));
            QVERIFY(inText(channel->utf8(ChannelModel::TvgId)));
            QVERIFY(inText(movie->utf8(ContentModel::Title)));
        }
        // Filling and then dropping text must not change what the records read, so they must keep
        // their own reference to the original bytes.
        text.fill('#');
        text = QByteArray();
        // The copy must read the same after the original shared pointer is released.
        const ChannelModel copy = *channel;
        channel.reset();
        QCOMPARE(copy.title(), QStringLiteral("One"));
        QCOMPARE(copy.icon(), QStringLiteral("http://l/1.png"));
        QCOMPARE(copy.categoryId(), QStringLiteral("News"));
        QCOMPARE(copy.m3u()->tvgId, QStringLiteral("one.id"));
        QCOMPARE(copy.m3u()->streamUrl, QStringLiteral("http://h/live/1"));
        QCOMPARE(copy.id(), QStringLiteral("0"));
        QCOMPARE(movie->title(), QStringLiteral("Alien"));
        QCOMPARE(movie->m3uUrl(), QStringLiteral("http://h/movie/2.mkv"));
    }

    void recordsOutliveTheParseInAnyOrder() {
        QList<ContentPtr> kept;
        QString title;
        {
            M3uResult r =
                parse(test::readFile(QStringLiteral(ORVANE_SOURCE_DIR "/tests/fixtures/m3u/mixed.m3u")));
            // A movie and a series kept past the end of the scope, while the channel's title is
            // taken as a QString.
            kept << r.movies.at(1) << r.series.at(0);
            title = r.channels.at(0)->title();
        }
        QCOMPARE(kept.at(0)->title(), QStringLiteral("Alien"));
        QCOMPARE(kept.at(1)->episods()->at(1)->title(), QStringLiteral("Show S01 E02"));
        QCOMPARE(title, QStringLiteral("One HD"));
        // Texts are ordinary strings: '\0'-terminated, and changing a copy leaves the record alone.
        QCOMPARE(title.utf16()[title.size()], ushort(0));
        // Changing and appending to a copy must leave the record's title untouched.
        QString changed = kept.at(0)->title();
        changed += QStringLiteral(" 2");
        changed[0] = u'a';
        QCOMPARE(kept.at(0)->title(), QStringLiteral("Alien"));
        QCOMPARE(changed, QStringLiteral("alien 2"));
        // Releasing the first kept record must not affect the second.
        kept.removeFirst();
        title += QStringLiteral("!");
        QCOMPARE(title, QStringLiteral("One HD!"));
        QCOMPARE(kept.at(0)->episods()->at(0)->m3uUrl(),
                 QStringLiteral("http://live.example:8080/series/u/p/301.mkv"));
    }

    void noHeader() {
        // No #EXTM3U line at all; the entry is still read as number 0.
        const M3uResult r = parse(entry("tvg-name=\"a\"", "http://h/live/a"));
        QCOMPARE(ids(r.channels), QStringList{"0"});
    }

    void recordJson() {
        const M3uResult r =
            parse(test::readFile(QStringLiteral(ORVANE_SOURCE_DIR "/tests/fixtures/m3u/mixed.m3u")));
        // Series JSON nests seasons and episodes, and each episode carries its seriesId.
        const QJsonObject series = toJson(*r.series.at(0));
        QCOMPARE(series.value("id").toString(), QStringLiteral("Show"));
        QCOMPARE(series.value("seasons").toArray().size(), 1);
        QCOMPARE(series.value("episods").toArray().size(), 2);
        QCOMPARE(series.value("episods").toArray().at(1).toObject().value("seriesId").toString(),
                 QStringLiteral("Show"));
        QCOMPARE(series.value("seasons").toArray().at(0).toObject().value("seasonNumber").toString(),
                 QStringLiteral("1"));
        // A movie's JSON has no seasons key.
        QVERIFY(!toJson(*r.movies.at(0)).contains("seasons"));

        ChannelModel c = *r.channels.at(0);
        QJsonObject plain = toJson(c);
        // A channel without guide data has no programs or currentProgram keys.
        QVERIFY(!plain.contains("programs") && !plain.contains("currentProgram"));
        QCOMPARE(plain.value("m3uUrl").toString(), QStringLiteral("http://live.example:8080/u/p/101.ts"));
        QCOMPARE(plain.value("tvArchived").toBool(), false);
        // Per the checks below, this program's stop is "20" and hasArchive is true.
        auto p = std::make_shared<ProgramModel>(ProgramModel{"1", "T", "10", "20", "D", true});
        // After setGuide the channel's JSON includes the program list and the current program.
        c.setGuide(QList<ProgramPtr>{p}, p);
        const QJsonObject guided = toJson(c);
        QCOMPARE(guided.value("programs").toArray().size(), 1);
        QCOMPARE(guided.value("currentProgram").toObject().value("hasArchive").toBool(), true);
        QCOMPARE(guided.value("currentProgram").toObject().value("stop").toString(), QStringLiteral("20"));

        const QJsonObject cast = toJson(CastMovieModel{"7", "T", "I", "O", "2001-01-01", "K", "7.5"});
        QCOMPARE(cast.value("releaseDate").toString(), QStringLiteral("2001-01-01"));
        QCOMPARE(cast.value("rating").toString(), QStringLiteral("7.5"));
        QCOMPARE(toJson(CastModel{"1", "N", "I"}).value("name").toString(), QStringLiteral("N"));
    }
};

// Creates a QCoreApplication without a GUI and runs every test slot; the .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestM3u)
#include "tst_m3u.moc"
