#include "M3uParser.h"

#include "models/RecordPool.h"
#include "shared/utils/HttpHeaders.h"

#include <QStringDecoder>
#include <QUrl>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <latch>
#include <new>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace orvane {

namespace {

using View = std::string_view;
constexpr size_t npos = View::npos;
constexpr View kMarker = "#EXTINF:";

// Short needles in short lines: memchr on the first byte beats a general substring search here.
size_t find(View hay, View needle, size_t from = 0) {
    const size_t n = needle.size();
    while (from + n <= hay.size()) {
        const void* hit = std::memchr(hay.data() + from, needle[0], hay.size() - from - n + 1);
        if (!hit) return npos;
        const size_t at = size_t(static_cast<const char*>(hit) - hay.data());
        if (std::memcmp(hay.data() + at + 1, needle.data() + 1, n - 1) == 0) return at;
        from = at + 1;
    }
    return npos;
}

// Most searches end within a few dozen bytes, where a call to memchr costs more than the search.
size_t findChar(View hay, char c, size_t from = 0) {
    const size_t n = hay.size();
    if (from >= n) return npos;
#ifdef __SSE2__
    const char* p = hay.data();
    const __m128i needle = _mm_set1_epi8(c);
    size_t i = from;
    for (; i + 16 <= n; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        if (const int hits = _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, needle)))
            return i + size_t(__builtin_ctz(unsigned(hits)));
    }
    for (; i < n; ++i)
        if (p[i] == c) return i;
    return npos;
#else
    const void* hit = std::memchr(hay.data() + from, c, n - from);
    return hit ? size_t(static_cast<const char*>(hit) - hay.data()) : npos;
#endif
}

bool hasHttp(View line) {
    for (size_t at = find(line, "http"); at != npos; at = find(line, "http", at + 1)) {
        const View rest = line.substr(at + 4);
        if (rest.starts_with(':') || rest.starts_with("s:")) return true;
    }
    return false;
}

// A stream's line: one naming http or https anywhere, or one that starts with a multicast or
// streaming scheme (an operator's udp://@239.… list). Directive lines, the #EXTINF line included,
// never are.
bool isAddressLine(View line) {
    if (line.starts_with('#')) return false;
    for (const char* scheme : {"udp://", "rtp://", "rtsp://", "rtmp://"})
        if (line.starts_with(scheme)) return true;
    return hasHttp(line);
}

// CRLF files: the carriage return ends the line, it is not part of the address.
View chopCr(View line) {
    return line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
}

QString text(View v) {
    return QString::fromUtf8(v.data(), qsizetype(v.size()));
}

// Widens ASCII into out; false at the first byte that is not ASCII.
bool widenAscii(View in, char16_t* out) {
    size_t i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const auto widen16 = [&](size_t at) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in.data() + at));
        if (_mm_movemask_epi8(bytes)) return false;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), _mm_unpacklo_epi8(bytes, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at + 8), _mm_unpackhi_epi8(bytes, zero));
        return true;
    };
    if (in.size() >= 16) {
        for (; i + 16 <= in.size(); i += 16)
            if (!widen16(i)) return false;
        // The tail as one more block that overlaps the last one: most texts are short, and a
        // byte-by-byte tail would cost as much as the rest.
        return i == in.size() || widen16(in.size() - 16);
    }
    if (in.size() >= 8) {
        const auto widen8 = [&](size_t at) {
            const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in.data() + at));
            if (_mm_movemask_epi8(bytes)) return false;
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), _mm_unpacklo_epi8(bytes, zero));
            return true;
        };
        return widen8(0) && widen8(in.size() - 8);
    }
#endif
    for (; i < in.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(in[i]);
        if (c >= 0x80) return false;
        out[i] = c;
    }
    return true;
}

// The texts of many records side by side in shared blocks: one allocation per block instead of
// one per field, and no header per string, which roughly halves the memory of a large playlist.
// Each string holds a reference to its block and ends in '\0' like any QString; changing one
// detaches it as usual. Only ASCII is packed; other text is decoded by QString::fromUtf8, so both
// paths give the same strings.
class TextArena {
public:
    QString text(View utf8) {
        if (utf8.empty()) return QString::fromUtf8("", 0);
        char16_t* out = room(utf8.size());
        if (widenAscii(utf8, out)) return take(utf8.size());
        // Decoded in place as QString::fromUtf8 decodes (a leading byte order mark dropped, bad
        // sequences replaced); UTF-16 never takes more units than UTF-8 takes bytes.
        QChar* end = m_decoder.appendToBuffer(reinterpret_cast<QChar*>(out),
                                              QByteArrayView(utf8.data(), qsizetype(utf8.size())));
        return take(size_t(end - reinterpret_cast<QChar*>(out)));
    }

    QString number(qint64 n) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
        const size_t size = size_t(end - digits);
        char16_t* out = room(size);
        for (size_t i = 0; i < size; ++i) out[i] = char16_t(digits[i]);
        return take(size);
    }

private:
    // Blocks grow with the playlist from 64 KB to 2 MB; what one kept string can pin, and what the
    // last block of each part may leave unused. malloc maps a block that large on its own.
    static constexpr qsizetype kLargest = 1 << 20;  // characters

    char16_t* room(size_t size) {
        if (m_used + qsizetype(size) + 1 > m_block.size()) {
            m_block = QString(std::max(m_next, qsizetype(size) + 1), Qt::Uninitialized);
            m_next = std::min(m_next * 2, kLargest);
            prefaultMemory(m_block.data_ptr().data(), size_t(m_block.size()) * sizeof(char16_t));
            m_used = 0;
        }
        return m_block.data_ptr().data() + m_used;
    }

    QString take(size_t size) {
        QString::DataPointer piece(m_block.data_ptr());  // one more reference to the block
        piece.setBegin(piece.data() + m_used);
        piece.size = qsizetype(size);
        piece.data()[size] = u'\0';
        m_used += qsizetype(size) + 1;
        return QString(std::move(piece));
    }

    QString m_block;
    qsizetype m_used = 0;
    qsizetype m_next = 32 << 10;
    QStringDecoder m_decoder{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
};

// The #EXTINF line's attributes, read in one walk over its `="` pairs: every match of
// `name="([^"]*)"` ends in one, so the first pair whose name fits is the first match. name, logo
// and group match anywhere (`xtvg-name="…"` counts); the guide keys only where the name stands on
// its own, at the start or after a space, tab, comma or colon.
struct Attributes {
    View name, logo, group;
    View id, shift, catchupType, catchup, catchupDays, timeshift, catchupSource;
};

Attributes attributes(View line) {
    Attributes a;
    enum : unsigned {
        Name = 1,
        Logo = 2,
        Group = 4,
        Id = 8,
        Shift = 16,
        CatchupType = 32,
        Catchup = 64,
        CatchupDays = 128,
        Timeshift = 256,
        CatchupSource = 512,
        All = 1023
    };
    unsigned seen = 0;
    for (size_t eq = findChar(line, '='); eq != npos && seen != All; eq = findChar(line, '=', eq + 1)) {
        if (eq + 1 >= line.size() || line[eq + 1] != '"' || eq == 0) continue;
        const View before = line.substr(0, eq);
        const auto anywhere = [&](unsigned bit, View name) {
            return !(seen & bit) && before.ends_with(name);
        };
        const auto alone = [&](unsigned bit, View name) {
            if ((seen & bit) || !before.ends_with(name)) return false;
            if (eq == name.size()) return true;
            const char c = line[eq - name.size() - 1];
            return c == ' ' || c == '\t' || c == ',' || c == ':';
        };
        View* slot = nullptr;
        unsigned bit = 0;
        // Dispatched on the name's last letter: most pairs then cost one comparison.
        switch (line[eq - 1]) {
            case 'e':
                if (anywhere(Name, "tvg-name"))
                    slot = &a.name, bit = Name;
                else if (anywhere(Group, "group-title"))
                    slot = &a.group, bit = Group;
                else if (alone(CatchupType, "catchup-type"))
                    slot = &a.catchupType, bit = CatchupType;
                else if (alone(CatchupSource, "catchup-source"))
                    slot = &a.catchupSource, bit = CatchupSource;
                break;
            case 'o':
                if (anywhere(Logo, "tvg-logo")) slot = &a.logo, bit = Logo;
                break;
            case 'd':
                if (alone(Id, "tvg-id")) slot = &a.id, bit = Id;
                break;
            case 't':
                if (alone(Shift, "tvg-shift"))
                    slot = &a.shift, bit = Shift;
                else if (alone(Timeshift, "timeshift"))
                    slot = &a.timeshift, bit = Timeshift;
                break;
            case 'p':
                if (alone(Catchup, "catchup")) slot = &a.catchup, bit = Catchup;
                break;
            case 's':
                if (alone(CatchupDays, "catchup-days")) slot = &a.catchupDays, bit = CatchupDays;
                break;
            default:
                break;
        }
        if (!slot) continue;
        seen |= bit;
        // Without a closing quote nothing later can match either: any later `="` would close it.
        const size_t close = findChar(line, '"', eq + 2);
        if (close == npos) break;
        *slot = line.substr(eq + 2, close - eq - 2);
    }
    return a;
}

// Where `.` would stop: \r, U+2028 and U+2029 (no \n is left inside a line).
size_t lineBreak(View s, size_t from) {
    for (size_t i = from; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == '\r') return i;
        if (c == 0xE2 && i + 2 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0x80 &&
            (static_cast<unsigned char>(s[i + 2]) == 0xA8 || static_cast<unsigned char>(s[i + 2]) == 0xA9))
            return i;
    }
    return s.size();
}

// `group-title="[^"]*",(.+)`: the first group attribute directly followed by a comma and text.
View nameAfterGroup(View line) {
    constexpr View open = "group-title=\"";
    for (size_t at = find(line, open); at != npos; at = find(line, open, at + 1)) {
        const size_t close = findChar(line, '"', at + open.size());
        if (close == npos) return {};
        const size_t from = close + 2;
        if (from <= line.size() && line[close + 1] == ',') {
            const size_t end = lineBreak(line, from);
            if (end > from) return line.substr(from, end - from);
        }
    }
    return {};
}

// The value of `name="…"` where name stands on its own (not the end of a longer name).
View attribute(View line, View name) {
    for (size_t at = find(line, name); at != npos; at = find(line, name, at + 1)) {
        const size_t eq = at + name.size();
        if (eq + 1 >= line.size() || line[eq] != '=' || line[eq + 1] != '"') continue;
        if (at > 0 && line[at - 1] != ' ' && line[at - 1] != '\t' && line[at - 1] != ',' &&
            line[at - 1] != ':')
            continue;
        const size_t close = findChar(line, '"', eq + 2);
        if (close == npos) return {};
        return line.substr(eq + 2, close - eq - 2);
    }
    return {};
}

View trim(View v) {
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t' || v.back() == '\r')) v.remove_suffix(1);
    return v;
}

// A plain playlist's name: the text after the last comma of the #EXTINF line.
View nameAfterLastComma(View line) {
    line = line.substr(0, lineBreak(line, 0));
    const size_t comma = line.rfind(',');
    return comma == npos ? View() : trim(line.substr(comma + 1));
}

double hours(View text) {
    const std::string s(trim(text));
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    return end && end != s.c_str() && std::abs(v) <= 48 ? v : 0;
}

int days(View text) {
    const std::string s(trim(text));
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    return end && end != s.c_str() && v > 0 ? int(std::min(v, 365L)) : 0;
}

// The catch-up kinds this player builds addresses for; anything else is no catch-up.
View catchupKind(View text) {
    std::string t(trim(text));
    for (char& c : t) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (View kind : {View("default"), View("append"), View("shift")})
        if (t == kind) return kind;
    if (t == "fs" || t.starts_with("flussonic")) return "flussonic";
    return {};
}

bool isAscii(View v) {
    size_t i = 0;
    for (; i + 8 <= v.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, v.data() + i, sizeof word);
        if (word & 0x8080808080808080u) return false;
    }
    for (; i < v.size(); ++i)
        if (static_cast<unsigned char>(v[i]) >= 0x80) return false;
    return true;
}

// The bytes a record keeps: what QString::fromUtf8 and back gives. Valid UTF-8 comes out as it
// went in; bad sequences and a leading byte order mark go through QString once.
View cleanUtf8(View v, std::string& scratch) {
    if (isAscii(v)) return v;
    const QByteArrayView bytes(v.data(), qsizetype(v.size()));
    if (!v.starts_with("\xEF\xBB\xBF") && bytes.isValidUtf8()) return v;
    const QByteArray out = QString::fromUtf8(bytes).toUtf8();
    scratch.assign(out.constData(), size_t(out.size()));
    return scratch;
}

View utf8(const QByteArray& bytes) {
    return View(bytes.constData(), size_t(bytes.size()));
}

QString decodedText(View v) {
    return QUrl::fromPercentEncoding(QByteArray(v.data(), qsizetype(v.size())));
}

// A header a playlist may add: the name a token, nothing in the value that ends a line. Anything
// else would let the playlist write header lines of its own into the request.
bool safeHeader(const QString& name, const QString& value) {
    return http::isHeaderName(name) && http::isHeaderValue(value);
}

// "Name=value&Name=value" as request headers: User-Agent and Referer to their own fields.
void readHeaderList(View list, M3uChannelInfo& info, qint64& dropped) {
    for (size_t from = 0; from <= list.size();) {
        const size_t amp = std::min(findChar(list, '&', from), list.size());
        const View pair = list.substr(from, amp - from);
        from = amp + 1;
        const size_t eq = findChar(pair, '=');
        if (eq == npos || eq == 0) continue;
        const QString name = text(trim(pair.substr(0, eq)));
        const QString value = decodedText(trim(pair.substr(eq + 1)));
        if (!safeHeader(name, value)) {
            ++dropped;
            continue;
        }
        if (name.compare(QLatin1String("User-Agent"), Qt::CaseInsensitive) == 0)
            info.userAgent = value;
        else if (name.compare(QLatin1String("Referer"), Qt::CaseInsensitive) == 0 ||
                 name.compare(QLatin1String("Referrer"), Qt::CaseInsensitive) == 0)
            info.referrer = value;
        else if (!name.isEmpty())
            info.headers.append({name, value});
    }
}

// #EXTVLCOPT and #KODIPROP lines between the #EXTINF line and the address.
void readOptionLine(View line, M3uChannelInfo& info, qint64& dropped) {
    line = trim(line);
    constexpr View vlc = "#EXTVLCOPT:", kodi = "#KODIPROP:";
    if (line.starts_with(vlc)) {
        const View option = line.substr(vlc.size());
        const size_t eq = findChar(option, '=');
        if (eq == npos) return;
        const View name = trim(option.substr(0, eq));
        const QString value = text(trim(option.substr(eq + 1)));
        const bool agent = name == "http-user-agent";
        if (!agent && name != "http-referrer" && name != "http-referer") return;
        if (!http::isHeaderValue(value))
            ++dropped;
        else if (agent)
            info.userAgent = value;
        else
            info.referrer = value;
    } else if (line.starts_with(kodi)) {
        const View option = line.substr(kodi.size());
        const size_t eq = findChar(option, '=');
        if (eq == npos) return;
        const View name = trim(option.substr(0, eq));
        if (name.starts_with("inputstream.adaptive.") && name.ends_with("_headers"))
            readHeaderList(option.substr(eq + 1), info, dropped);
    }
}

// `S[0-9]{2}`
size_t seasonMarker(View name) {
    for (size_t at = findChar(name, 'S'); at != npos; at = findChar(name, 'S', at + 1))
        if (at + 2 < name.size() && unsigned(name[at + 1] - '0') < 10 && unsigned(name[at + 2] - '0') < 10)
            return at;
    return npos;
}

enum class Kind { Movie, Episode, Channel };

// A movie when the address holds "/movie", "vod" or "=movie" ("/movies" and "==movie==" are
// covered by those); otherwise an episode when it holds "/series/"; otherwise a live channel.
// One walk over the address instead of four searches.
Kind kindOf(View a) {
    bool series = false;
    for (size_t i = 0; i < a.size(); ++i) {
        switch (a[i]) {
            case '/':
                if (a.substr(i + 1, 5) == "movie") return Kind::Movie;
                if (!series && a.substr(i + 1, 7) == "series/") series = true;
                break;
            case '=':
                if (a.substr(i + 1, 5) == "movie") return Kind::Movie;
                break;
            case 'v':
                if (a.substr(i + 1, 2) == "od") return Kind::Movie;
                break;
            default:
                break;
        }
    }
    return series ? Kind::Episode : Kind::Channel;
}

bool marked(const QSet<QString>& set, const QString& key) {
    return !set.isEmpty() && set.contains(key);
}

// Season numbers and names for S00..S99, shared by every season and episode record.
struct SeasonTexts {
    std::array<QString, 100> number, name;
    SeasonTexts() {
        for (int i = 0; i < 100; ++i) {
            number[size_t(i)] = QString::number(i);
            name[size_t(i)] = QStringLiteral("Season ") + number[size_t(i)];
        }
    }
};

size_t findMarker(View text, size_t from) {
    for (size_t at = findChar(text, '#', from); at != npos; at = findChar(text, '#', at + 1))
        if (text.substr(at, kMarker.size()) == kMarker) return at;
    return npos;
}

}  // namespace

class M3uParser::Builder {
public:
    Builder(const M3uLists& lists, bool plainNames) : m_lists(lists), m_plainNames(plainNames) {}

    bool sawTvg() const { return m_sawTvg; }

    // Texts of records that are slices of text point into it; owner keeps it alive.
    void setSource(const std::shared_ptr<const void>& owner, View text) {
        m_records.setSource(owner, text.data(), text.size());
    }

    // One part of a playlist read on several threads: it starts at an entry, whose number is
    // first; the header was read by the first part (see adoptHeader), and whether the names are
    // plain was decided for the whole text.
    void startPart(qint64 first) {
        m_entries = first;
        m_headerRead = m_started = true;
    }
    // The whole text has a tvg- attribute, maybe not in this builder's part.
    void hasTvg() { m_sawTvg = true; }
    void adoptHeader(const Builder& first) {
        m_out.header = first.m_out.header;
        m_headerType = first.m_headerType;
        m_headerSource = first.m_headerSource;
    }
    void readHeader(View text) {
        m_finishing = true;
        readHeaderLine(text);
        m_finishing = false;
    }

    // The #EXTM3U line's guide addresses and defaults.
    void header(View line) {
        M3uHeader& h = m_out.header;
        for (View name : {View("url-tvg"), View("x-tvg-url"), View("tvg-url")})
            for (const QString& url : text(attribute(line, name)).split(QLatin1Char(','), Qt::SkipEmptyParts))
                if (!url.trimmed().isEmpty() && !h.guideUrls.contains(url.trimmed()))
                    h.guideUrls.append(url.trimmed());
        h.shiftHours = hours(attribute(line, "tvg-shift"));
        const View type = attribute(line, "catchup-type");
        m_headerType = catchupKind(type.empty() ? attribute(line, "catchup") : type);
        h.catchupType = QString::fromLatin1(m_headerType.data(), qsizetype(m_headerType.size()));
        const View d = attribute(line, "catchup-days");
        h.catchupDays = days(d.empty() ? attribute(line, "timeshift") : d);
        h.catchupSource = text(attribute(line, "catchup-source"));
        m_headerSource = h.catchupSource.toUtf8();
    }

    // Room in the lists for a text of this size, so that they are not copied again and again as
    // they grow. Sized for short entries: what is reserved and never filled is never touched. Left
    // in small pages, as a huge page where the filling stops would be mostly empty.
    void expect(size_t bytes) {
        constexpr size_t kShortEntry = 128;
        m_out.movies.reserve(qsizetype(bytes / kShortEntry));
        m_out.channels.reserve(qsizetype(bytes / kShortEntry));
    }

    qsizetype feed(View text) {
        // A playlist without a single tvg- attribute is not read at all; whether it has one is
        // only known at the end, so the entries are read anyway and dropped then.
        if (!m_sawTvg && !text.empty()) m_sawTvg = memmem(text.data(), text.size(), "tvg-", 4) != nullptr;
        if (!m_headerRead && !readHeaderLine(text)) return 0;
        size_t at = findMarker(text, 0);
        // Keeps what may be the start of a marker.
        const auto allButTail = [&] {
            return qsizetype(text.size() > kMarker.size() ? text.size() - kMarker.size() + 1 : 0);
        };
        if (!m_started) {
            if (at == npos) return allButTail();  // still the header
            m_started = true;
        }
        if (m_skipping) {
            if (at == npos) return allButTail();
            m_skipping = false;
        }
        if (at == npos) return 0;
        for (size_t next = findMarker(text, at + kMarker.size()); next != npos;
             at = next, next = findMarker(text, at + kMarker.size()))
            entry(text.substr(at + kMarker.size(), next - at - kMarker.size()));
        if (text.size() - at - kMarker.size() > size_t(kMaxEntryBytes)) {
            // Already too long to be read: counted and skipped up to the next marker.
            ++m_entries;
            ++m_out.oversizedEntries;
            m_skipping = true;
            return allButTail();
        }
        return qsizetype(at);
    }

    // The #EXTM3U line is read whole: until its end has come, nothing is taken.
    bool readHeaderLine(View text) {
        const size_t nl = findChar(text, '\n');
        if (nl == npos && text.size() < (64 << 10) && !m_finishing) return false;
        m_headerRead = true;
        View first = text.substr(0, std::min(nl, text.size()));
        if (first.starts_with("\xEF\xBB\xBF")) first.remove_prefix(3);
        if (first.starts_with("#EXTM3U"))
            header(first.substr(0, findMarker(first, 0) == npos ? first.size() : findMarker(first, 0)));
        return true;
    }

    // special: whether to add the lists' own first categories; a part of a text read on several
    // threads leaves them to the merge.
    M3uResult finish(View rest, bool special = true) {
        m_finishing = true;
        const size_t at = size_t(feed(rest));
        if (m_started && !m_skipping && at < rest.size()) entry(rest.substr(at + kMarker.size()));
        if (!m_sawTvg && !m_plainNames) return {};
        if (special) addSpecialCategories(m_out);
        return std::move(m_out);
    }

    void entry(View piece) {
        const qint64 n = m_entries++;
        if (piece.size() > size_t(kMaxEntryBytes)) {
            ++m_out.oversizedEntries;
            return;
        }
        const size_t nl = findChar(piece, '\n');
        if (nl == npos) return;  // fewer than two lines
        const View line1 = piece.substr(0, nl);
        const View rest = piece.substr(nl + 1);
        View address = rest.substr(0, std::min(findChar(rest, '\n'), rest.size()));
        // Option lines (#EXTVLCOPT, #KODIPROP) may hold addresses of their own; they are never the
        // stream's.
        if (!isAddressLine(address)) {
            // The last line of the piece with an address.
            address = View();
            for (size_t from = 0; from <= rest.size();) {
                const size_t end = std::min(findChar(rest, '\n', from), rest.size());
                const View line = rest.substr(from, end - from);
                if (isAddressLine(line)) address = line;
                from = end + 1;
            }
            if (address.data() == nullptr) return;
        }
        address = chopCr(address);

        const Attributes attrs = attributes(line1);
        View name = attrs.name.empty() ? nameAfterGroup(line1) : attrs.name;
        if (name.empty() && m_plainNames) name = nameAfterLastComma(line1);
        const View group = attrs.group.empty() ? View("Uncategorized") : attrs.group;

        switch (kindOf(address)) {
            case Kind::Movie:
                movie(n, name, attrs.logo, group, address);
                break;
            case Kind::Episode:
                episode(n, name, attrs.logo, group, address);
                break;
            case Kind::Channel:
                channel(n, name, attrs, group, address, rest);
                break;
        }
    }

    // Guide keys, catch-up and stream options; only channels that have any keep them.
    void extras(ChannelModel& c, ChannelModel::Utf8Texts& t, const Attributes& attrs, View rest,
                View address) {
        using C = ChannelModel;
        const View id = attrs.id;
        const View shift = attrs.shift;
        const View type = attrs.catchupType.empty() ? attrs.catchup : attrs.catchupType;
        const View d = attrs.catchupDays.empty() ? attrs.timeshift : attrs.catchupDays;
        const View source = attrs.catchupSource;
        const size_t bar = findChar(address, '|');
        const bool options = bar != npos || findChar(rest, '#') != npos;
        const M3uHeader& h = m_out.header;
        const View tvgName = attrs.name;
        if (id.empty() && tvgName.empty() && shift.empty() && type.empty() && d.empty() && !options &&
            h.catchupType.isEmpty() && h.shiftHours == 0)
            return;
        t[C::TvgId] = cleanUtf8(trim(id), m_clean[C::TvgId]);
        t[C::TvgName] = cleanUtf8(trim(tvgName), m_clean[C::TvgName]);
        const double shiftHours = shift.empty() ? h.shiftHours : hours(shift);
        t[C::CatchupType] = type.empty() ? m_headerType : catchupKind(type);
        int catchupDays = d.empty() ? h.catchupDays : days(d);
        t[C::CatchupSource] =
            source.empty() ? utf8(m_headerSource) : cleanUtf8(source, m_clean[C::CatchupSource]);
        if (!t[C::CatchupType].empty() && catchupDays <= 0) catchupDays = 1;
        if (options) {
            // Rare, and read as text: header values are percent-decoded.
            M3uChannelInfo o;
            if (bar != npos) readHeaderList(address.substr(bar + 1), o, m_out.droppedHeaders);
            if (findChar(rest, '#') != npos)
                for (size_t from = 0; from < rest.size();) {
                    const size_t end = std::min(findChar(rest, '\n', from), rest.size());
                    const View line = rest.substr(from, end - from);
                    if (line.data() + line.size() > address.data() && line.data() <= address.data()) break;
                    if (line.starts_with('#')) readOptionLine(line, o, m_out.droppedHeaders);
                    from = end + 1;
                }
            m_userAgent = o.userAgent.toUtf8();
            m_referrer = o.referrer.toUtf8();
            QString headers;
            for (const auto& [name, value] : o.headers) headers += name + QChar() + value + QChar();
            m_headers = headers.toUtf8();
            t[C::UserAgent] = utf8(m_userAgent);
            t[C::Referrer] = utf8(m_referrer);
            t[C::Headers] = utf8(m_headers);
        }
        t[C::StreamUrl] = cleanUtf8(bar == npos ? address : address.substr(0, bar), m_clean[C::StreamUrl]);
        c.tvArchived = !t[C::CatchupType].empty();
        c.setM3uNumbers(shiftHours, catchupDays);
    }

    static void addSpecialCategories(M3uResult& m_out) {
        const auto special = [](const QString& first, const QString& firstTitle) {
            return QList<CategoryPtr>{
                CategoryModel::make(first, firstTitle),
                CategoryModel::make(QStringLiteral("all"), QStringLiteral("ALL")),
                CategoryModel::make(QStringLiteral("favorites"), QStringLiteral("Favorites"))};
        };
        if (!m_out.movieCategories.isEmpty())
            m_out.movieCategories =
                special(QStringLiteral("continue-watching"), QStringLiteral("Resume to Watch")) +
                m_out.movieCategories;
        for (QList<CategoryPtr>* list : {&m_out.seriesCategories, &m_out.channelCategories})
            if (!list->isEmpty())
                *list = special(QStringLiteral("recent"), QStringLiteral("Recently Viewed")) + *list;
    }

private:
    // Categories in the order of their first entry; the index only answers "already there?".
    // Keyed by bytes for speed; ids holds the texts, since two invalid UTF-8 byte runs can decode
    // to the same text and so to the same category.
    struct Hash {
        using is_transparent = void;
        size_t operator()(View v) const noexcept { return std::hash<View>()(v); }
    };
    struct Category {
        QString text;
        std::string utf8;  // as records keep it
    };
    struct Index {
        std::unordered_map<std::string, Category, Hash, std::equal_to<>> bytes;
        QSet<QString> ids;
        // Playlists list a group's entries together: the last one found usually comes again.
        const std::pair<const std::string, Category>* last = nullptr;
    };

    // The category id for a record: the bytes of the text itself when they are what it keeps, so
    // that the record can point there.
    View categoryId(Index& index, QList<CategoryPtr>& list, View id) {
        const std::string& kept = category(index, list, id).utf8;
        return kept == id ? id : View(kept);
    }

    static const Category& category(Index& index, QList<CategoryPtr>& list, View id) {
        if (index.last && index.last->first == id) return index.last->second;
        auto it = index.bytes.find(id);
        if (it == index.bytes.end()) {
            QString text = orvane::text(id);
            if (!index.ids.contains(text)) {
                index.ids.insert(text);
                list.append(CategoryModel::make(text, text.isEmpty() ? QStringLiteral("Unknown") : text));
            }
            const QByteArray bytes = text.toUtf8();
            it = index.bytes.emplace(std::string(id), Category{std::move(text), std::string(utf8(bytes))})
                     .first;
        }
        index.last = &*it;
        return it->second;
    }

    template <typename Lists, typename Record>
    static void mark(const Lists& lists, Record& r, View id) {
        if (lists.favorites.isEmpty() && lists.watched.isEmpty()) return;
        const QString key = QString::fromLatin1(id.data(), qsizetype(id.size()));
        r.liked = marked(lists.favorites, key);
        r.watched = marked(lists.watched, key);
    }

    // Live and series categories: the group up to its first comma. The quotes the rule also
    // removes cannot occur: the group was read up to the first quote.
    static View shortGroup(View group) {
        return group.substr(0, std::min(findChar(group, ','), group.size()));
    }

    QString titleOr(View title) { return title.empty() ? QStringLiteral("Unknown") : m_texts.text(title); }

    void movie(qint64 n, View name, View logoBytes, View group, View address) {
        using C = ContentModel;
        auto c = m_records.make<ContentModel>();
        char digits[24];
        C::Utf8Texts t;
        t[C::CategoryId] = categoryId(m_movieIndex, m_out.movieCategories, group);
        t[C::Id] = number(n, digits);
        t[C::Title] = name.empty() ? View("Unknown") : cleanUtf8(name, m_clean[0]);
        t[C::Icon] = cleanUtf8(logoBytes, m_clean[1]);
        t[C::Rating] = "0.0";
        t[C::Added] = "0";
        t[C::M3uUrl] = cleanUtf8(address, m_clean[2]);
        c->setTexts(t, &m_records);
        mark(m_lists.movie, *c, t[C::Id]);
        m_out.movies.append(std::move(c));
    }

    void channel(qint64 n, View name, const Attributes& attrs, View group, View address, View rest) {
        using C = ChannelModel;
        auto c = m_records.make<ChannelModel>();
        char digits[24];
        C::Utf8Texts t;
        t[C::CategoryId] = categoryId(m_channelIndex, m_out.channelCategories, shortGroup(group));
        t[C::Id] = number(n, digits);
        if (name.empty()) {
            t[C::Title] = "Unknown";
        } else if (findChar(name, '=') == npos) {
            t[C::Title] = cleanUtf8(name, m_clean[C::Title]);
        } else {
            m_scratch.clear();
            for (char ch : name)
                if (ch != '=') m_scratch.push_back(ch);
            t[C::Title] = cleanUtf8(m_scratch, m_clean[C::Title]);
        }
        t[C::Icon] = cleanUtf8(attrs.logo, m_clean[C::Icon]);
        t[C::Extension] = "ts";
        t[C::M3uUrl] = cleanUtf8(address, m_clean[C::M3uUrl]);
        extras(*c, t, attrs, rest, address);
        c->setTexts(t, &m_records);
        mark(m_lists.channel, *c, t[C::Id]);
        m_out.channels.append(std::move(c));
    }

    static View number(qint64 n, char (&digits)[24]) {
        const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
        return View(digits, size_t(end - digits));
    }

    void episode(qint64 n, View name, View logoBytes, View group, View address) {
        const View categoryId = shortGroup(group);
        const size_t marker = seasonMarker(name);
        if (marker == npos) return;
        const View title = name.substr(0, marker);
        m_seriesId.clear();
        for (char ch : title)
            if (ch != ' ' && ch != '-') m_seriesId.push_back(ch);
        const int season = (name[marker + 1] - '0') * 10 + (name[marker + 2] - '0');
        static const SeasonTexts seasons;

        const QString& seriesCategory = category(m_seriesIndex, m_out.seriesCategories, categoryId).text;

        // A series record per run of entries with the same id; a repeated id after another series
        // starts a new record. Bytes first; when they differ the texts decide, as invalid UTF-8
        // runs can decode alike.
        QString id;
        const bool same = !m_out.series.isEmpty() &&
                          (m_seriesId == m_lastSeriesId || (id = text(m_seriesId)) == m_lastSeriesText);
        m_lastSeriesId = m_seriesId;
        if (!same) {
            auto s = m_records.make<ContentModel>();
            ContentModel::Texts texts;
            texts[ContentModel::Id] = id.isNull() ? m_texts.text(m_seriesId) : id;
            texts[ContentModel::CategoryId] = seriesCategory;
            texts[ContentModel::Title] = titleOr(title);
            texts[ContentModel::Rating] = QStringLiteral("0.0");
            texts[ContentModel::Added] = QStringLiteral("0");
            s->setTexts(texts);
            s->liked = marked(m_lists.series.favorites, texts[ContentModel::Id]);
            s->watched = marked(m_lists.series.watched, texts[ContentModel::Id]);
            s->setParts({}, {});
            m_lastSeriesText = texts[ContentModel::Id];
            m_lastSeason = -1;
            m_out.series.append(std::move(s));
        }
        ContentModel& current = *m_out.series.constLast();

        if (season != m_lastSeason) {
            auto s = m_records.make<SeasonModel>();
            s->title = seasons.name[size_t(season)];
            s->seasonNumber = seasons.number[size_t(season)];
            current.addSeason(std::move(s));
            m_lastSeason = season;
        }

        using E = EpisodModel;
        auto e = m_records.make<EpisodModel>();
        char digits[24], seasonDigits[24];
        E::Utf8Texts t;
        t[E::Id] = number(n, digits);
        // The series record's id: the same bytes, or bytes that read as the same text.
        t[E::SeriesId] = cleanUtf8(m_seriesId, m_clean[0]);
        t[E::Title] = cleanUtf8(name, m_clean[1]);
        t[E::Icon] = cleanUtf8(logoBytes, m_clean[2]);
        t[E::Season] = number(season, seasonDigits);
        t[E::Extension] = "mp4";
        t[E::Duration] = "0";
        t[E::M3uUrl] = cleanUtf8(address, m_clean[3]);
        e->setTexts(t, &m_records);
        const ViewingLists& marks = m_lists.episod;
        if (!marks.favorites.isEmpty() || !marks.watched.isEmpty()) {
            const QString key = m_lastSeriesText + QLatin1Char('-') +
                                QString::fromLatin1(t[E::Id].data(), qsizetype(t[E::Id].size()));
            e->liked = marked(marks.favorites, key);
            e->watched = marked(marks.watched, key);
        }
        current.addEpisod(std::move(e));
    }

    const M3uLists m_lists;  // implicitly shared sets: a cheap copy
    M3uResult m_out;
    const bool m_plainNames;
    qint64 m_entries = 0;
    bool m_started = false, m_sawTvg = false, m_headerRead = false, m_finishing = false;
    Index m_movieIndex, m_seriesIndex, m_channelIndex;
    RecordPool m_records;
    TextArena m_texts;
    std::string m_seriesId, m_lastSeriesId, m_scratch;
    std::array<std::string, ChannelModel::FieldCount> m_clean;  // texts made valid UTF-8
    View m_headerType;                                          // one of catchupKind's own texts
    QByteArray m_headerSource, m_userAgent, m_referrer, m_headers;
    QString m_lastSeriesText;  // the id of the last series record, shared by its episodes
    int m_lastSeason = -1;
    bool m_skipping = false;  // inside an entry too long to read
};

namespace {

// Category lists of the parts one after the other, each id once, in the order of first use.
void appendCategories(QList<CategoryPtr>& to, QSet<QString>& ids, const QList<CategoryPtr>& from) {
    for (const CategoryPtr& c : from)
        if (!ids.contains(c->id)) {
            ids.insert(c->id);
            to.append(c);
        }
}

// A run of episodes of one series that a split cut in two is one series record, as read whole.
void appendSeries(QList<ContentPtr>& to, QList<ContentPtr>& from) {
    qsizetype i = 0;
    if (!to.isEmpty() && !from.isEmpty() && to.constLast()->id() == from.constFirst()->id()) {
        ContentModel& last = *to.constLast();
        const ContentModel& first = *from.constFirst();
        const QList<SeasonPtr>& seasons = *first.seasons();
        for (qsizetype s = 0; s < seasons.size(); ++s)
            if (s > 0 || seasons.at(s)->seasonNumber != last.seasons()->constLast()->seasonNumber)
                last.addSeason(seasons.at(s));
        for (const EpisodPtr& e : *first.episods()) last.addEpisod(e);
        i = 1;
    }
    to.reserve(to.size() + from.size() - i);
    for (; i < from.size(); ++i) to.append(std::move(from[i]));
}

// Entries start at every marker, so the text splits there: each part is whole entries.
std::vector<size_t> splitPoints(View all, int parts) {
    std::vector<size_t> at{0};
    for (int i = 1; i < parts; ++i) {
        const size_t from = std::max(all.size() / size_t(parts) * size_t(i), at.back() + 1);
        if (from >= all.size()) break;
        const size_t marker = findMarker(all, from);
        if (marker == npos) break;
        at.push_back(marker);
    }
    at.push_back(all.size());
    return at;
}

size_t countMarkers(View text) {
    size_t n = 0;
    for (size_t at = findMarker(text, 0); at != npos; at = findMarker(text, at + kMarker.size())) ++n;
    return n;
}

}  // namespace

M3uResult M3uParser::parse(const QByteArray& text, const M3uLists& lists) {
    // Text from fromRawData has no owner to keep: its records copy their texts.
    if (!const_cast<QByteArray&>(text).data_ptr().d_ptr()) return parse(QByteArrayView(text), lists, nullptr);
    const auto owner = std::make_shared<const QByteArray>(text);
    return parse(QByteArrayView(*owner), lists, owner);
}

M3uResult M3uParser::parse(QByteArrayView text, const M3uLists& lists, std::shared_ptr<const void> owner,
                           int parts) {
    const View all(text.data(), size_t(text.size()));
    if (all.empty()) return {};
    const bool plain = !memmem(all.data(), all.size(), "tvg-", 4);
    if (parts <= 0) {
        // Below a few megabytes a thread costs more than it saves.
        constexpr size_t kPartBytes = 4 << 20;
        parts = int(std::clamp<size_t>(all.size() / kPartBytes, 1,
                                       std::max(1u, std::thread::hardware_concurrency())));
    }
    const std::vector<size_t> at = splitPoints(all, parts);
    const size_t partCount = at.size() - 1;

    std::vector<std::unique_ptr<Builder>> builders;
    for (size_t i = 0; i < partCount; ++i) {
        builders.push_back(std::make_unique<Builder>(lists, plain));
        if (owner) builders.back()->setSource(owner, all);
        if (!plain) builders.back()->hasTvg();
        builders.back()->expect(at[i + 1] - at[i]);
    }
    if (partCount == 1) return builders[0]->finish(all);

    builders[0]->readHeader(all.substr(0, at[1]));
    for (size_t i = 1; i < partCount; ++i) builders[i]->adoptHeader(*builders[0]);
    std::vector<M3uResult> results(partCount);
    std::vector<size_t> markers(partCount);
    std::vector<std::exception_ptr> errors(partCount);
    std::latch counted{std::ptrdiff_t(partCount)};
    // Entry numbers go on from the parts before: each part counts its own entries first.
    const auto count = [&](size_t i) {
        markers[i] = countMarkers(all.substr(at[i], at[i + 1] - at[i]));
        counted.count_down();
    };
    const auto build = [&](size_t i) {
        try {
            counted.wait();
            qint64 first = 0;
            for (size_t j = 0; j < i; ++j) first += qint64(markers[j]);
            if (i > 0) builders[i]->startPart(first);
            results[i] = builders[i]->finish(all.substr(at[i], at[i + 1] - at[i]), false);
        } catch (...) {
            errors[i] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    std::vector<size_t> here;  // no thread to spare: read on this one
    for (size_t i = 1; i < partCount; ++i) {
        try {
            threads.emplace_back([&count, &build, i] {
                count(i);
                build(i);
            });
        } catch (const std::system_error&) {
            here.push_back(i);
        }
    }
    for (size_t i : here) count(i);
    count(0);
    build(0);
    for (size_t i : here) build(i);
    for (std::thread& t : threads) t.join();
    for (const std::exception_ptr& e : errors)
        if (e) std::rethrow_exception(e);

    M3uResult out = std::move(results[0]);
    QSet<QString> movieIds, seriesIds, channelIds;
    for (const auto& [list, ids] :
         {std::pair{&out.movieCategories, &movieIds}, std::pair{&out.seriesCategories, &seriesIds},
          std::pair{&out.channelCategories, &channelIds}})
        for (const CategoryPtr& c : *list) ids->insert(c->id);
    qsizetype movies = 0, channels = 0;
    for (const M3uResult& r : results) movies += r.movies.size(), channels += r.channels.size();
    out.movies.reserve(movies);
    out.channels.reserve(channels);
    for (size_t i = 1; i < partCount; ++i) {
        M3uResult& r = results[i];
        appendCategories(out.movieCategories, movieIds, r.movieCategories);
        appendCategories(out.seriesCategories, seriesIds, r.seriesCategories);
        appendCategories(out.channelCategories, channelIds, r.channelCategories);
        out.movies.append(std::move(r.movies));
        appendSeries(out.series, r.series);
        out.channels.append(std::move(r.channels));
        out.oversizedEntries += r.oversizedEntries;
        out.droppedHeaders += r.droppedHeaders;
        r = {};
    }
    Builder::addSpecialCategories(out);
    return out;
}

M3uParser::M3uParser(const M3uLists& lists, qsizetype expectedBytes)
    : m_builder(std::make_unique<Builder>(lists, false)), m_plain(std::make_unique<Builder>(lists, true)) {
    m_builder->expect(size_t(std::max<qsizetype>(expectedBytes, 0)));
}

M3uParser::~M3uParser() = default;

qsizetype M3uParser::feed(QByteArrayView text) {
    const View part(text.data(), size_t(text.size()));
    const qsizetype done = m_builder->feed(part);
    if (m_plain && m_builder->sawTvg()) m_plain.reset();
    if (m_plain) m_plain->feed(part);
    return done;
}

M3uResult M3uParser::finish(QByteArrayView rest) {
    const View part(rest.data(), size_t(rest.size()));
    M3uResult out = m_builder->finish(part);
    if (m_plain && !m_builder->sawTvg()) return m_plain->finish(part);
    return out;
}

}  // namespace orvane
