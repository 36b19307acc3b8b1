/*
 * Builds a compact programme guide from XMLTV documents and reads it back from a memory-mapped
 * file. GuideBuilder::Impl takes the bytes of a document through feed, detects gzip from the first
 * two bytes, inflates if needed, passes everything through XmlTokenCap into expat, and its
 * callbacks collect the channels, display names and programmes of the wanted channels, with texts
 * held in a TextPool. A builder is driven as begin, any number of feed calls, then end, possibly
 * for several documents in turn, and write then sorts and clips the programmes, builds a sorted
 * key table and saves the file through QSaveFile. GuideStore::open maps that file, checks its
 * header and section sizes, and answers channel lookups by binary search over the keys and time
 * ranges by partition_point over the mapped programmes.
 */
#include "XmltvGuide.h"

#include "XmlTokenCap.h"

#include "shared/utils/HugePages.h"

#include <QFile>
#include <QSaveFile>

#include <expat.h>
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>

namespace orvane::xmltv {

// The header, channel, key and programme arrays are written and read as raw struct bytes, so the
// file's little-endian layout only holds when the machine is little-endian too.
static_assert(std::endian::native == std::endian::little, "the store is written in the machine's order");

namespace {

// Counts days from the Unix epoch with the year taken to begin in March, so a leap day is the last
// day of its year and needs no special case; era splits the year into 400-year cycles of 146097
// days each.
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as months 10 and 11 of the year before.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    // Day of the March-based year: month 3 day 1 gives 0, month 1 day 1 gives (153*10+2)/5 = 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + int64_t(doe) - 719468;
}

// Gregorian rule: 1900 is not a leap year, 2000 is.
bool leap(int64_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// Bytes kept of each text: enough for any screen that shows them.
constexpr size_t kTitleBytes = 300, kDescBytes = 1500, kNameBytes = 300;
// Size of each piece handed to the parser, and of the buffer that inflate writes into.
constexpr size_t kChunk = 256 * 1024;
// What one guide may keep, whatever it holds: about 100 MB at most.
constexpr size_t kMaxChannels = 200000, kMaxNames = 400000, kMaxProgrammes = 1000000;
// Once the text pool has grown past this, new titles and descriptions are stored as {0, 0}, which
// read back as empty text.
constexpr uint64_t kMaxTexts = 48 << 20;
// How many display names an unwanted channel may hold while it waits to be judged by them.
constexpr size_t kPendingNames = 16;

// Cuts UTF-8 text at a character boundary.
void capUtf8(std::string& s, size_t max) {
    // A string within the limit is left alone.
    if (s.size() <= max) return;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) so no character is split: for "é" (0xC3
    // 0xA9) with max 1, s[1] is a continuation byte, cut becomes 0 and the string ends up empty.
    size_t cut = max;
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
    s.resize(cut);
}

// Strips only ASCII space, tab, CR and LF from both ends; the view still points into the caller's
// text.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\n' || s.front() == '\r' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\n' || s.back() == '\r' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// The store file, little-endian, every part 8-byte aligned so the mapping is read in place:
//   header      FileHeader (48 bytes): magic, version, counts, build time, text size, sources
//   channels    {first programme, count} per guide channel, in order of first appearance
//   keys        {text offset, size, channel, kind} sorted by kind (0 id, 1 display name) and
//               the lower-cased text, for a binary search
//   programmes  GuideStore::Programme (32 bytes) per programme, by channel then start, never
//               overlapping, so that stops are in order too
//   texts       UTF-8 titles, descriptions, keys and the sources, referred to by offset
constexpr char kMagic[8] = {'O', 'R', 'V', 'X', 'M', 'L', 'T', 'V'};
constexpr uint32_t kVersion = 1;

struct FileHeader {
    char magic[8];
    uint32_t version;
    uint32_t channelCount;
    uint32_t keyCount;
    uint32_t programmeCount;
    int64_t builtAt;
    uint64_t stringsSize;
    uint32_t sourcesOffset, sourcesSize;
};
static_assert(sizeof(FileHeader) == 48);

struct FileChannel {
    uint32_t first, count;
};
struct FileKey {
    uint32_t offset, size, channel, kind;  // kind 0: an id, 1: a display name
};
static_assert(sizeof(GuideStore::Programme) == 32);

// Texts side by side in blocks that are never moved: a growing single buffer would copy all of
// it again and again. Offsets count over the blocks as they will lie in the file.
class TextPool {
public:
    // Smallest capacity of a block; a longer text gets a block of its own size.
    static constexpr size_t kBlock = 8 << 20;

    // Total offset space used so far: bytes in the finished blocks plus what the last block holds;
    // unused capacity is never counted.
    uint64_t size() const { return m_base + (m_blocks.empty() ? 0 : m_blocks.back().size()); }

    uint64_t append(std::string_view s) {
        // A new block is started whenever the text would not fit in the reserved capacity, so
        // appending never reallocates a block and views into earlier texts stay valid.
        if (m_blocks.empty() || m_blocks.back().size() + s.size() > m_blocks.back().capacity()) {
            // The finished block's size, not its capacity, moves the base: a block of kBlock - 10
            // bytes followed by a 20-byte text puts that text at offset kBlock - 10 in the new
            // block.
            if (!m_blocks.empty()) m_base += m_blocks.back().size();
            m_blocks.emplace_back();
            m_blocks.back().reserve(std::max(kBlock, s.size()));
            adviseHugePages(m_blocks.back().data(), m_blocks.back().capacity());
        }
        const uint64_t at = size();
        m_blocks.back().append(s);
        return at;
    }

    // Only texts appended since the last check are read back, so this looks in the last block.
    bool equals(uint64_t offset, std::string_view s) const {
        // A text in an earlier block is reported as unequal, so the caller just appends it again.
        if (m_blocks.empty() || offset < m_base) return false;
        const std::string& last = m_blocks.back();
        // Bounds check first, so an offset near the end of the block never reads past it.
        return offset - m_base + s.size() <= last.size() &&
               std::string_view(last).substr(offset - m_base, s.size()) == s;
    }

    const std::vector<std::string>& blocks() const { return m_blocks; }

private:
    std::vector<std::string> m_blocks;
    // Offset of the first byte of the last block, as it will lie in the file.
    uint64_t m_base = 0;  // where the last block starts
};

}  // namespace

// Reads an XMLTV time, digits YYYYMMDD with optional hh, mm and ss, then an optional zone, and
// returns seconds since the Unix epoch in UTC.
std::optional<int64_t> parseTime(std::string_view text) {
    text = trimmed(text);
    size_t digits = 0;
    while (digits < text.size() && unsigned(text[digits] - '0') < 10) ++digits;
    // Only 8, 10, 12 or 14 leading digits are accepted; a run of 16 digits fails rather than being
    // cut.
    if (digits != 8 && digits != 10 && digits != 12 && digits != 14) return std::nullopt;
    auto number = [&](size_t at, size_t n) {
        int64_t v = 0;
        for (size_t i = at; i < at + n; ++i) v = v * 10 + (text[i] - '0');
        return v;
    };
    const int64_t year = number(0, 4), month = number(4, 2), day = number(6, 2);
    const int64_t hour = digits >= 10 ? number(8, 2) : 0;
    const int64_t minute = digits >= 12 ? number(10, 2) : 0;
    const int64_t second = digits >= 14 ? number(12, 2) : 0;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Years before 1900 fail; each month's length is checked, with 29 days for February of a leap
    // year.
    if (year < 1900 || month < 1 || month > 12 || day < 1) return std::nullopt;
    if (day > kDays[month - 1] + (month == 2 && leap(year) ? 1 : 0)) return std::nullopt;
    // Second 60 is let through for a leap second.
    if (hour > 23 || minute > 59 || second > 60) return std::nullopt;
    int64_t t =
        daysFromCivil(year, unsigned(month), unsigned(day)) * 86400 + hour * 3600 + minute * 60 + second;
    // "+hhmm" or "-hhmm"; any other zone text counts as UTC.
    const std::string_view zone = trimmed(text.substr(digits));
    // Only a five-character sign-and-digits zone shifts the time; "-0500" adds 5 * 3600 = 18000
    // seconds to reach UTC.
    if (zone.size() == 5 && (zone[0] == '+' || zone[0] == '-')) {
        bool ok = true;
        for (size_t i = 1; i < 5; ++i) ok = ok && unsigned(zone[i] - '0') < 10;
        const int64_t hh = ok ? (zone[1] - '0') * 10 + (zone[2] - '0') : 0;
        const int64_t mm = ok ? (zone[3] - '0') * 10 + (zone[4] - '0') : 0;
        // A zone with non-digits, hours past 14 or minutes past 59 is ignored and the time stays
        // as UTC.
        if (ok && hh <= 14 && mm <= 59) t -= (zone[0] == '-' ? -1 : 1) * (hh * 3600 + mm * 60);
    }
    return t;
}

// The one normal form for keys: trimmed, lower-cased and UTF-8, used for wanted hashes, for the
// key table written to the file and for lookups, so all three compare alike.
QByteArray foldKey(const QString& text) {
    return text.trimmed().toLower().toUtf8();
}

// ---------------------------------------------------------------------------------------------

struct GuideBuilder::Impl {
    // One programme as read, before sorting; offsets and sizes point into the pool, and {0, 0}
    // means no text.
    struct Record {
        uint32_t channel;
        uint32_t order;       // document order, so equal starts keep the first
        int64_t start, stop;  // stop INT64_MIN: none given
        uint32_t titleOffset, titleSize, descOffset, descSize;
    };
    enum class Capture { None, Title, Desc, Name };

    // Limit on the bytes handed to the parser, counted after inflating, so a small gzip file
    // cannot expand past it.
    int64_t maxBytes;
    std::vector<Record> records;
    TextPool pool;
    // Titles already in the pool, by hash; a collision just stores the text again.
    std::unordered_map<uint64_t, std::pair<uint32_t, uint32_t>> seen;
    // A channel's number is its position here; channelIndex maps the trimmed id back to it.
    std::vector<std::string> channelIds;
    std::unordered_map<std::string, uint32_t> channelIndex;
    // Display names of kept channels, as (channel number, name) pairs.
    std::vector<std::pair<uint32_t, std::string>> names;
    size_t badTimes = 0;
    size_t leftOut = 0;            // programmes past kMaxProgrammes
    std::vector<uint64_t> wanted;  // sorted key hashes of the channels to keep; empty: all

    // The document being read.
    XML_Parser parser = nullptr;
    z_stream zs{};
    // zOpen marks inflate state that inflateEnd must free; zEnded marks that the last gzip member
    // has ended; decided marks that plain or gzip has been chosen.
    bool gzip = false, zOpen = false, zEnded = false, decided = false;
    std::string head;  // the first bytes, until plain or gzip is known
    // Bytes handed to the parser for the current document, compared with maxBytes.
    int64_t bytes = 0;
    XmlTokenCap cap;
    std::vector<char> unpacked;  // inflated bytes on their way through the cap
    // Set while reading and turned into one Outcome by end; failed stops every later feed.
    bool failed = false, tooBig = false, refused = false, badGzip = false, xmlError = false;
    bool rootIsTv = false, sawRoot = false;
    // Sizes of records and names when the document began, so that rollback can drop just this
    // document's additions.
    size_t recordsAtBegin = 0, namesAtBegin = 0;
    int depth = 0;
    enum class In { Nothing, Channel, Programme } in = In::Nothing;
    Capture capture = Capture::None;
    std::string text;
    // Number of the kept channel of the open channel or programme element; empty when the element
    // is skipped.
    std::optional<uint32_t> current;
    // A <channel> whose id is not wanted waits for its display names.
    bool channelPending = false;
    std::string pendingId;
    std::vector<std::string> pendingNames;
    std::optional<int64_t> start, stop;
    // hasStop records that a stop attribute was present, so an unparseable stop makes timesOk
    // false instead of counting as no stop.
    bool hasStop = false, timesOk = true, haveTitle = false, haveDesc = false;
    std::string title, desc;
    std::string lastChannel;
    std::optional<uint32_t> lastChannelIndex;
    bool lastValid = false;
    // Offset and size of the last stored description, the only text storeDesc compares against.
    std::pair<uint32_t, uint32_t> lastDesc{0, 0};

    // Room for as many programmes as the size limit allows is only address space until used;
    // the list then never moves while it grows.
    explicit Impl(int64_t max) : maxBytes(max) {
        // Assumes about 200 bytes of document per programme: a 100 MB limit reserves 500000
        // records, and the count is kept within 1024 and kMaxProgrammes.
        records.reserve(size_t(std::clamp<int64_t>(max / 200, 1024, int64_t(kMaxProgrammes))));
        adviseHugePages(records.data(), records.capacity() * sizeof(Record));
    }
    ~Impl() { close(); }

    // Frees the parser and the inflate state and clears the pointer and flag, so a later call does
    // nothing more.
    void close() {
        if (parser) XML_ParserFree(parser);
        parser = nullptr;
        if (zOpen) inflateEnd(&zs);
        zOpen = false;
    }

    // Compares by hash of the folded text, so a text whose hash matches a wanted one is kept too.
    bool isWanted(std::string_view key) const {
        if (wanted.empty()) return true;
        const QByteArray folded = foldKey(QString::fromUtf8(key.data(), qsizetype(key.size())));
        return std::binary_search(wanted.begin(), wanted.end(), GuideBuilder::keyHash(folded));
    }

    // Past kMaxChannels no channel is added and its programmes and names are skipped.
    std::optional<uint32_t> addChannel(const std::string& key) {
        if (channelIds.size() >= kMaxChannels) return std::nullopt;
        const auto index = uint32_t(channelIds.size());
        channelIndex.emplace(key, index);
        channelIds.push_back(key);
        // The cached lookup may hold "not kept" for an id that has just been added through its
        // display names; clearing it makes the next lookup see the new channel.
        lastValid = false;
        return index;
    }

    // The kept channel of an id: nothing when the playlist has no use for it.
    std::optional<uint32_t> channelOf(const char* id) {
        // Consecutive programmes usually share a channel, so the last raw id and its answer,
        // including "not kept", are reused without trimming or hashing.
        if (lastValid && lastChannel == id) return lastChannelIndex;
        std::string key(trimmed(id));
        std::optional<uint32_t> out;
        // An id already known is returned; an unknown one is added only when wanted, and a failed
        // add caches "not kept".
        if (auto it = channelIndex.find(key); it != channelIndex.end())
            out = it->second;
        else if (isWanted(key))
            out = addChannel(key);
        lastChannel = id;
        lastChannelIndex = out;
        lastValid = true;
        return out;
    }

    void addName(uint32_t channel, std::string name) {
        // Names past kMaxNames are dropped without notice.
        if (names.size() < kMaxNames) names.emplace_back(channel, std::move(name));
    }

    // Titles repeat across a guide and are kept once; descriptions mostly do not, and only a
    // repeat of the one before is shared.
    std::pair<uint32_t, uint32_t> storeTitle(std::string_view s) {
        // An empty title, or a pool already past kMaxTexts, stores nothing and yields {0, 0}.
        if (s.empty() || pool.size() > kMaxTexts) return {0, 0};
        const uint64_t h = std::hash<std::string_view>()(s);
        auto it = seen.find(h);
        // The stored text is compared, so a hash collision stores the new text rather than
        // pointing at the wrong title.
        if (it != seen.end() && textAt(it->second) == s) return it->second;
        const std::pair<uint32_t, uint32_t> at{uint32_t(pool.append(s)), uint32_t(s.size())};
        // Only the first text of a hash is remembered; a colliding title is appended every time it
        // appears.
        if (it == seen.end()) seen.emplace(h, at);
        return at;
    }

    std::pair<uint32_t, uint32_t> storeDesc(std::string_view s) {
        if (s.empty() || pool.size() > kMaxTexts) return {0, 0};
        // Only a description equal to the one just before is shared; any other repeat is appended
        // again.
        if (lastDesc.second == s.size() && pool.equals(lastDesc.first, s)) return lastDesc;
        lastDesc = {uint32_t(pool.append(s)), uint32_t(s.size())};
        return lastDesc;
    }

    // Walks the blocks in order to find the one holding the offset, so each lookup costs time in
    // proportion to the number of blocks.
    std::string_view textAt(std::pair<uint32_t, uint32_t> at) const {
        uint64_t base = 0;
        for (const std::string& block : pool.blocks()) {
            if (at.first < base + block.size())
                return std::string_view(block).substr(at.first - base, at.second);
            base += block.size();
        }
        return {};
    }

    // The attribute array holds name and value pairs and ends with a null name.
    static const char* attribute(const char** atts, const char* name) {
        for (; *atts; atts += 2)
            if (std::strcmp(atts[0], name) == 0) return atts[1];
        return nullptr;
    }

    // Depth 1 is the root, depth 2 a channel or programme, depth 3 their children; nothing deeper
    // starts a capture.
    void startElement(const char* name, const char** atts) {
        ++depth;
        if (depth == 1) {
            sawRoot = true;
            // A root other than tv makes every later element be ignored, and end then reports
            // NotXml.
            rootIsTv = std::strcmp(name, "tv") == 0;
            return;
        }
        if (!rootIsTv) return;
        if (depth == 2) {
            if (std::strcmp(name, "programme") == 0) {
                const char* channel = attribute(atts, "channel");
                const char* s = attribute(atts, "start");
                const char* e = attribute(atts, "stop");
                in = In::Programme;
                // A programme without a channel attribute is looked up under the empty id.
                current = channelOf(channel ? channel : "");
                start = s ? parseTime(s) : std::nullopt;
                hasStop = e != nullptr;
                stop = e ? parseTime(e) : std::nullopt;
                // A programme needs a readable start; a stop counts only when present, and then it
                // must be readable too.
                timesOk = start && (!hasStop || stop);
                haveTitle = haveDesc = false;
                title.clear();
                desc.clear();
            } else if (std::strcmp(name, "channel") == 0) {
                const char* id = attribute(atts, "id");
                in = In::Channel;
                current = channelOf(id ? id : "");
                // A channel whose id is not wanted is not dropped yet: its display names may still
                // match a playlist channel.
                channelPending = !current;
                if (channelPending) {
                    pendingId.assign(trimmed(id ? id : ""));
                    pendingNames.clear();
                }
            }
            return;
        }
        if (depth != 3) return;
        if (in == In::Programme) {
            // Children of a programme of an unkept channel are not captured.
            if (!current) return;
            // Only the first title and the first description of a programme are captured.
            if (!haveTitle && std::strcmp(name, "title") == 0)
                capture = Capture::Title;
            else if (!haveDesc && std::strcmp(name, "desc") == 0)
                capture = Capture::Desc;
        } else if (in == In::Channel && std::strcmp(name, "display-name") == 0) {
            capture = Capture::Name;
        }
        // Cleared for every depth-3 child, whether captured or not, so no text leaks from one
        // child to the next.
        text.clear();
    }

    void endElement() {
        // Characters of elements nested inside a captured child are appended as well, since
        // capture stays set until its depth-3 end.
        if (depth == 3 && capture != Capture::None) {
            switch (capture) {
                case Capture::Title:
                    title.assign(trimmed(text));
                    capUtf8(title, kTitleBytes);
                    haveTitle = true;
                    break;
                case Capture::Desc:
                    desc.assign(trimmed(text));
                    capUtf8(desc, kDescBytes);
                    haveDesc = true;
                    break;
                case Capture::Name: {
                    std::string n(trimmed(text));
                    capUtf8(n, kNameBytes);
                    // A name that is empty after trimming is neither stored nor used to decide on
                    // a pending channel.
                    if (n.empty()) break;
                    if (current)
                        addName(*current, std::move(n));
                    else if (channelPending && pendingNames.size() < kPendingNames)
                        pendingNames.push_back(std::move(n));
                    break;
                }
                case Capture::None:
                    break;
            }
            capture = Capture::None;
        } else if (depth == 2) {
            // The pending channel is kept when any waiting display name is wanted, and its names
            // are then stored under the new number.
            if (in == In::Channel && channelPending) {
                // Kept after all when one of its display names is a playlist channel's.
                channelPending = false;
                const bool named = std::any_of(pendingNames.begin(), pendingNames.end(),
                                               [this](const std::string& n) { return isWanted(n); });
                // An id already kept by an earlier channel element is not added twice, and this
                // element's names are not stored.
                if (named && !channelIndex.contains(pendingId))
                    if (const auto c = addChannel(pendingId))
                        for (std::string& n : pendingNames) addName(*c, std::move(n));
            } else if (in == In::Programme && !current) {
                // a channel the playlist does not show
            } else if (in == In::Programme && records.size() >= kMaxProgrammes) {
                // Counts programmes of kept channels that came after the limit was reached.
                ++leftOut;
            } else if (in == In::Programme) {
                if (!timesOk) {
                    // Counts programmes of kept channels dropped for a missing or unreadable start
                    // or stop.
                    ++badTimes;
                } else {
                    const auto t = storeTitle(title);
                    const auto dsc = storeDesc(desc);
                    // The position in records is the document order, which ordered uses to keep
                    // the first of two equal starts.
                    records.push_back({*current, uint32_t(records.size()), *start,
                                       hasStop ? *stop : INT64_MIN, t.first, t.second, dsc.first,
                                       dsc.second});
                }
            }
            in = In::Nothing;
        }
        --depth;
    }

    void characters(const char* s, int len) {
        // Appends only while capturing and only while the text is under the limit, so a text grows
        // by at most one callback past kDescBytes + 8 before trimming and capUtf8 shorten it.
        if (capture != Capture::None && text.size() < kDescBytes + 8) text.append(s, size_t(len));
    }

    // Expat calls plain functions with the user data set in begin; each one forwards to this Impl.
    static void XMLCALL onStart(void* self, const XML_Char* name, const XML_Char** atts) {
        static_cast<Impl*>(self)->startElement(name, atts);
    }
    static void XMLCALL onEnd(void* self, const XML_Char*) { static_cast<Impl*>(self)->endElement(); }
    static void XMLCALL onText(void* self, const XML_Char* s, int len) {
        static_cast<Impl*>(self)->characters(s, len);
    }
    // Any entity declaration ends the document: a guide has no use for them, and refusing them
    // keeps expansion attacks out whatever the library's own limits.
    static void XMLCALL onEntity(void* self, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                                 const XML_Char*, const XML_Char*, const XML_Char*) {
        // Marked as refused so that end reports Refused rather than a broken document.
        auto* d = static_cast<Impl*>(self);
        d->refused = true;
        XML_StopParser(d->parser, XML_FALSE);
    }

    // Resets everything that belongs to one document but keeps records, names, channels and the
    // pool, so several documents add up in one store; records and names sizes are noted for
    // rollback.
    void begin() {
        close();
        // The document names its own encoding; the handlers always get UTF-8.
        parser = XML_ParserCreate(nullptr);
        XML_SetUserData(parser, this);
        XML_SetElementHandler(parser, onStart, onEnd);
        XML_SetCharacterDataHandler(parser, onText);
        XML_SetEntityDeclHandler(parser, onEntity);
        // Parameter entities and external DTD subsets are never parsed.
        XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
        gzip = zEnded = decided = false;
        head.clear();
        bytes = 0;
        cap.reset();
        failed = tooBig = refused = badGzip = xmlError = false;
        rootIsTv = sawRoot = false;
        recordsAtBegin = records.size();
        namesAtBegin = names.size();
        depth = 0;
        in = In::Nothing;
        capture = Capture::None;
        channelPending = false;
        lastChannel.clear();
        lastValid = false;
    }

    // Passes size bytes of the document through the cap into the parser; false once it failed.
    bool parse(const char* data, size_t size) {
        // Counts bytes before the cap, and for gzip after inflating, so maxBytes bounds what the
        // parser is given.
        bytes += int64_t(size);
        if (bytes > maxBytes) {
            tooBig = failed = true;
            return false;
        }
        // The cap may write up to kSlack bytes more than it reads, so the buffer is asked for with
        // that room.
        void* buffer = XML_GetBuffer(parser, int(size + XmlTokenCap::kSlack));
        if (!buffer) {
            xmlError = failed = true;
            return false;
        }
        size_t written = 0;
        if (!cap.filter(data, size, static_cast<char*>(buffer), written)) {
            xmlError = failed = true;
            return false;
        }
        // Not final: more input may follow; the final call is made by end.
        if (XML_ParseBuffer(parser, int(written), XML_FALSE) != XML_STATUS_OK) {
            // A stop caused by onEntity is not counted as an XML error.
            if (!refused) xmlError = true;
            failed = true;
            return false;
        }
        return true;
    }

    // Keeps each parser buffer to at most kChunk plus kSlack bytes, whatever the size given.
    bool plain(const char* data, size_t size) {
        while (size > 0) {
            const size_t n = std::min(size, kChunk);
            if (!parse(data, n)) return false;
            data += n;
            size -= n;
        }
        return true;
    }

    // Inflates into a kChunk buffer and parses each output as it comes, so the whole text is never
    // held at once.
    bool inflated(const char* data, size_t size) {
        unpacked.resize(kChunk);
        // zlib's input pointer is not const, though inflate only reads through it.
        zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        zs.avail_in = uInt(size);
        // Stops once the last member has ended; anything after it in the input is ignored.
        while (zs.avail_in > 0 && !zEnded) {
            zs.next_out = reinterpret_cast<Bytef*>(unpacked.data());
            zs.avail_out = uInt(kChunk);
            const int rc = inflate(&zs, Z_NO_FLUSH);
            const size_t produced = kChunk - zs.avail_out;
            // What came out before a damaged spot is read all the same.
            if (produced > 0 && !parse(unpacked.data(), produced)) return false;
            // Z_BUF_ERROR only means no progress was possible with this input, and more may come
            // in the next feed.
            if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) {
                badGzip = failed = true;
                return false;
            }
            if (rc == Z_STREAM_END) {
                // Several gzip members one after the other make one text.
                if (zs.avail_in > 0 && reinterpret_cast<const unsigned char*>(zs.next_in)[0] == 0x1f)
                    inflateReset(&zs);
                else
                    zEnded = true;
            } else if (rc == Z_BUF_ERROR && produced == 0) {
                // All input is used up and nothing came out, so the loop waits for the next feed.
                break;
            }
        }
        return true;
    }

    bool feed(const char* data, size_t size) {
        // Once failed, every feed returns false and nothing more is parsed.
        if (failed) return false;
        if (!decided) {
            head.append(data, size);
            // Fewer than two bytes cannot show the gzip magic, so they are held back until more
            // arrive.
            if (head.size() < 2) return true;
            decided = true;
            // A gzip file begins with the bytes 0x1f 0x8b; anything else is read as plain XML.
            gzip = static_cast<unsigned char>(head[0]) == 0x1f && static_cast<unsigned char>(head[1]) == 0x8b;
            if (gzip) {
                zs = z_stream{};
                // Adding 16 to the window bits makes zlib expect and check a gzip header and
                // trailer.
                if (inflateInit2(&zs, 16 + MAX_WBITS) != Z_OK) {
                    badGzip = failed = true;
                    return false;
                }
                zOpen = true;
            }
            std::string first;
            // The held bytes are moved out first, which leaves head empty for the next document.
            first.swap(head);
            return gzip ? inflated(first.data(), first.size()) : plain(first.data(), first.size());
        }
        return gzip ? inflated(data, size) : plain(data, size);
    }

    // Only records and names are cut back; channels added during the document and texts in the
    // pool stay.
    void rollback() {
        records.resize(recordsAtBegin);
        names.resize(namesAtBegin);
    }

    Outcome end() {
        // A document of a single byte never reached the gzip decision and is parsed as plain here.
        if (!failed && !decided && !head.empty()) plain(head.data(), head.size());
        if (!failed) {
            // The final call with isFinal true lets expat report an unclosed or empty document.
            void* buffer = XML_GetBuffer(parser, 0);
            if (XML_ParseBuffer(parser, 0, XML_TRUE) != XML_STATUS_OK && !refused) xmlError = true;
            (void)buffer;
        }
        // The first matching cause wins: refused, then too big, then a root other than tv, then
        // broken gzip, then an XML error; otherwise Complete.
        Outcome out = Outcome::Complete;
        if (refused)
            out = Outcome::Refused;
        else if (tooBig)
            out = Outcome::TooBig;
        else if (!rootIsTv)
            out = Outcome::NotXml;
        else if (badGzip)
            out = Outcome::BadGzip;
        else if (xmlError)
            out = Outcome::CutOff;
        // Refused, too big and not-XMLTV documents leave no programmes or names behind; broken
        // gzip and cut-off documents keep what was read before the break.
        if (out == Outcome::Refused || out == Outcome::TooBig || out == Outcome::NotXml) rollback();
        // A programme still open when the text broke off is not kept: its end element never came.
        close();
        return out;
    }

    // Sorted by channel and start; a programme without a stop ends where the next begins; empty
    // ones go; one that runs into the next is cut where the next begins, and of two with the same
    // start the first in the document stays.
    std::vector<GuideStore::Programme> ordered(std::vector<FileChannel>& channels) {
        // Orders by channel, then start, then document order, so among equal starts the first in
        // the document comes first.
        const auto before = [](const Record& a, const Record& b) {
            if (a.channel != b.channel) return a.channel < b.channel;
            if (a.start != b.start) return a.start < b.start;
            return a.order < b.order;
        };
        // Guides usually list each channel's programmes in order already.
        if (!std::is_sorted(records.begin(), records.end(), before))
            std::sort(records.begin(), records.end(), before);
        const std::vector<Record>& sorted = records;
        // Every known channel gets an entry, including those with no programmes, which get a count
        // of 0.
        channels.assign(channelIds.size(), FileChannel{0, 0});
        std::vector<GuideStore::Programme> out;
        out.reserve(sorted.size());
        adviseHugePages(out.data(), out.capacity() * sizeof(GuideStore::Programme));
        size_t i = 0;
        for (uint32_t c = 0; c < channelIds.size(); ++c) {
            const size_t first = out.size();
            // records is sorted by channel, so i only moves forward and each record is visited
            // once over all channels.
            for (; i < sorted.size() && sorted[i].channel == c; ++i) {
                Record r = sorted[i];
                const bool sameStartAsNext =
                    i + 1 < sorted.size() && sorted[i + 1].channel == c && sorted[i + 1].start == r.start;
                // Without a stop, the programme ends at the next later start in its channel:
                // starts 100 (no stop), 100, 200 give a stop of 200; the last programme of a
                // channel without a stop is dropped.
                if (r.stop == INT64_MIN) {
                    size_t next = i + 1;
                    while (next < sorted.size() && sorted[next].channel == c && sorted[next].start == r.start)
                        ++next;
                    if (next >= sorted.size() || sorted[next].channel != c) continue;
                    r.stop = sorted[next].start;
                }
                (void)sameStartAsNext;
                // Programmes of zero or negative length are dropped.
                if (r.stop <= r.start) continue;
                if (out.size() > first) {
                    GuideStore::Programme& last = out.back();
                    // Of two with the same start, the one already kept stays.
                    if (r.start == last.start) continue;
                    // An overlap shortens the earlier programme: 100 to 300 followed by 200 to 400
                    // leaves 100 to 200; since starts rise, the shortened one never becomes empty.
                    if (r.start < last.stop) last.stop = r.start;
                }
                out.push_back({r.start, r.stop, r.titleOffset, r.titleSize, r.descOffset, r.descSize});
            }
            // Each channel's programmes are one contiguous run in the output, given by its first
            // index and count.
            channels[c] = {uint32_t(first), uint32_t(out.size() - first)};
        }
        return out;
    }
};

GuideBuilder::GuideBuilder(int64_t maxBytes) : d(std::make_unique<Impl>(maxBytes)) {}
GuideBuilder::~GuideBuilder() = default;

void GuideBuilder::begin() {
    d->begin();
}

bool GuideBuilder::feed(const char* data, size_t size) {
    return d->feed(data, size);
}

GuideBuilder::Outcome GuideBuilder::end() {
    return d->end();
}

// Reads one whole document at once; the outcome of end covers any failure of feed.
GuideBuilder::Outcome GuideBuilder::read(QByteArrayView document) {
    begin();
    feed(document.data(), size_t(document.size()));
    return end();
}

// Counts records across every document read so far, before ordered drops empty, duplicate or
// unended programmes.
size_t GuideBuilder::programmeCount() const {
    return d->records.size();
}

size_t GuideBuilder::badTimes() const {
    return d->badTimes;
}

size_t GuideBuilder::leftOut() const {
    return d->leftOut;
}

// Sorted and without duplicates so that isWanted can binary-search; an empty list keeps every
// channel.
void GuideBuilder::keepOnly(std::vector<uint64_t> keyHashes) {
    std::sort(keyHashes.begin(), keyHashes.end());
    keyHashes.erase(std::unique(keyHashes.begin(), keyHashes.end()), keyHashes.end());
    d->wanted = std::move(keyHashes);
}

// The same hash that isWanted computes for ids and display names, so callers must pass text folded
// by foldKey.
uint64_t GuideBuilder::keyHash(const QByteArray& folded) {
    return std::hash<std::string_view>()(std::string_view(folded.constData(), size_t(folded.size())));
}

bool GuideBuilder::write(const QString& path, int64_t builtAt, const QString& sources) {
    std::vector<FileChannel> channels;
    // Sorts the records in place and yields each channel's range of programmes.
    const std::vector<GuideStore::Programme> programmes = d->ordered(channels);

    const uint64_t poolSize = d->pool.size();
    // Offsets into the text area are 32-bit; the pool is held to half that range, and the whole
    // text area is checked again once keys and sources are added.
    if (poolSize > UINT32_MAX / 2) return false;
    std::string strings;
    std::vector<FileKey> keys;
    // Key texts are written after the pool blocks, so their offsets start at the pool's size;
    // empty keys are left out.
    auto addKey = [&](const QByteArray& folded, uint32_t channel, uint32_t kind) {
        if (folded.isEmpty()) return;
        keys.push_back({uint32_t(poolSize + strings.size()), uint32_t(folded.size()), channel, kind});
        strings.append(folded.constData(), size_t(folded.size()));
    };
    for (uint32_t c = 0; c < d->channelIds.size(); ++c)
        addKey(foldKey(QString::fromStdString(d->channelIds[c])), c, 0);
    for (const auto& [channel, name] : d->names) addKey(foldKey(QString::fromStdString(name)), channel, 1);
    const QByteArray sourceBytes = sources.toUtf8();
    // The sources text follows the keys in the text area.
    const uint32_t sourcesOffset = uint32_t(poolSize + strings.size());
    strings.append(sourceBytes.constData(), size_t(sourceBytes.size()));
    if (poolSize + strings.size() > UINT32_MAX) return false;

    const auto keyText = [&](const FileKey& k) {
        const size_t at = k.offset - poolSize;
        return std::string_view(strings).substr(at, k.size);
    };
    // Ordered by kind and then by bytes, the same order findKey searches with; the stable sort
    // keeps equal keys in insertion order, so a name shared by two channels finds the one with the
    // lower number.
    std::stable_sort(keys.begin(), keys.end(), [&](const FileKey& a, const FileKey& b) {
        if (a.kind != b.kind) return a.kind < b.kind;
        return keyText(a) < keyText(b);
    });

    FileHeader h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.version = kVersion;
    h.channelCount = uint32_t(channels.size());
    h.keyCount = uint32_t(keys.size());
    h.programmeCount = uint32_t(programmes.size());
    h.builtAt = builtAt;
    h.stringsSize = poolSize + strings.size();
    h.sourcesOffset = sourcesOffset;
    h.sourcesSize = uint32_t(sourceBytes.size());

    // QSaveFile writes to a temporary file and replaces the target only on commit; cancelWriting
    // leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    auto put = [&](const void* data, size_t size) {
        return size == 0 || file.write(static_cast<const char*>(data), qint64(size)) == qint64(size);
    };
    // Written in the order open expects; the 48, 8, 16 and 32-byte records keep every section
    // 8-byte aligned.
    const bool ok = put(&h, sizeof h) && put(channels.data(), channels.size() * sizeof(FileChannel)) &&
                    put(keys.data(), keys.size() * sizeof(FileKey)) &&
                    put(programmes.data(), programmes.size() * sizeof(GuideStore::Programme)) &&
                    std::all_of(d->pool.blocks().begin(), d->pool.blocks().end(),
                                [&](const std::string& b) { return put(b.data(), b.size()); }) &&
                    put(strings.data(), strings.size());
    if (!ok) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// ---------------------------------------------------------------------------------------------

struct GuideStore::Impl {
    // The file stays open for as long as the store lives, since the mapping is read in place.
    QFile file;
    const uchar* base = nullptr;
    FileHeader header{};
    const FileChannel* channels = nullptr;
    const FileKey* keys = nullptr;
    const Programme* programmes = nullptr;
    const char* strings = nullptr;
};

std::shared_ptr<const GuideStore> GuideStore::open(const QString& path) {
    std::shared_ptr<GuideStore> s(new GuideStore);
    s->d = std::make_unique<Impl>();
    Impl& d = *s->d;
    d.file.setFileName(path);
    // Any failure to open, map or validate returns null rather than a partial store.
    if (!d.file.open(QIODevice::ReadOnly)) return nullptr;
    const uint64_t size = uint64_t(d.file.size());
    if (size < sizeof(FileHeader)) return nullptr;
    d.base = d.file.map(0, qint64(size));
    if (!d.base) return nullptr;
    // The header is copied out of the mapping; the other sections are read in place through
    // pointers.
    std::memcpy(&d.header, d.base, sizeof(FileHeader));
    const FileHeader& h = d.header;
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.version != kVersion) return nullptr;
    const uint64_t need = sizeof(FileHeader) + uint64_t(h.channelCount) * sizeof(FileChannel) +
                          uint64_t(h.keyCount) * sizeof(FileKey) +
                          uint64_t(h.programmeCount) * sizeof(Programme) + h.stringsSize;
    // The file must be exactly as long as the header says, so every section lies inside the
    // mapping.
    if (need != size) return nullptr;
    const uchar* at = d.base + sizeof(FileHeader);
    d.channels = reinterpret_cast<const FileChannel*>(at);
    at += size_t(h.channelCount) * sizeof(FileChannel);
    d.keys = reinterpret_cast<const FileKey*>(at);
    at += size_t(h.keyCount) * sizeof(FileKey);
    d.programmes = reinterpret_cast<const Programme*>(at);
    at += size_t(h.programmeCount) * sizeof(Programme);
    d.strings = reinterpret_cast<const char*>(at);
    // Each channel's run is checked against the programme count, so programmes never reads past
    // the array.
    for (uint32_t c = 0; c < h.channelCount; ++c)
        if (uint64_t(d.channels[c].first) + d.channels[c].count > h.programmeCount) return nullptr;
    return s;
}

GuideStore::~GuideStore() = default;

int64_t GuideStore::builtAt() const {
    return d->header.builtAt;
}

QString GuideStore::sources() const {
    const std::string_view s = text(d->header.sourcesOffset, d->header.sourcesSize);
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

uint32_t GuideStore::channelCount() const {
    return d->header.channelCount;
}

// An offset and size reaching past the text area give an empty view; {0, 0} also gives empty text.
std::string_view GuideStore::text(uint32_t offset, uint32_t size) const {
    if (uint64_t(offset) + size > d->header.stringsSize) return {};
    return std::string_view(d->strings + offset, size);
}

// Binary search for a key of the given kind, with the ordering write sorted the keys by; an empty
// key never matches.
std::optional<uint32_t> GuideStore::findKey(uint32_t kind, const QByteArray& lowered) const {
    if (lowered.isEmpty()) return std::nullopt;
    const std::string_view want(lowered.constData(), size_t(lowered.size()));
    const FileKey* first = d->keys;
    const FileKey* last = d->keys + d->header.keyCount;
    const FileKey* it = std::lower_bound(first, last, want, [&](const FileKey& k, std::string_view w) {
        if (k.kind != kind) return k.kind < kind;
        return text(k.offset, k.size) < w;
    });
    if (it == last || it->kind != kind || text(it->offset, it->size) != want) return std::nullopt;
    // A key naming a channel past the channel count is treated as not found.
    if (it->channel >= d->header.channelCount) return std::nullopt;
    return it->channel;
}

std::optional<uint32_t> GuideStore::find(const QString& tvgId, const QString& tvgName,
                                         const QString& name) const {
    // Looks by tvg-id as an id, then tvg-name as a display name and as an id, then the channel
    // name the same two ways; an empty field is skipped because findKey returns nothing for it.
    if (auto c = findKey(0, foldKey(tvgId))) return c;
    const QByteArray byName = foldKey(tvgName);
    if (auto c = findKey(1, byName)) return c;
    if (auto c = findKey(0, byName)) return c;
    const QByteArray byTitle = foldKey(name);
    if (auto c = findKey(1, byTitle)) return c;
    return findKey(0, byTitle);
}

std::span<const GuideStore::Programme> GuideStore::programmes(uint32_t channel, int64_t from,
                                                              int64_t to) const {
    // An unknown channel number gives an empty range.
    if (channel >= d->header.channelCount) return {};
    const FileChannel& c = d->channels[channel];
    const Programme* begin = d->programmes + c.first;
    const Programme* end = begin + c.count;
    // Programmes never overlap in the store, so their stops are in order as well as their starts.
    const Programme* lo =
        std::partition_point(begin, end, [from](const Programme& p) { return p.stop <= from; });
    // hi is the first programme starting at or after to: with to 250 it is past the third, so the
    // span holds the second and third.
    const Programme* hi = std::partition_point(lo, end, [to](const Programme& p) { return p.start < to; });
    return {lo, size_t(hi - lo)};
}

QString GuideStore::title(const Programme& p) const {
    const std::string_view s = text(p.titleOffset, p.titleSize);
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

QString GuideStore::description(const Programme& p) const {
    const std::string_view s = text(p.descOffset, p.descSize);
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Only meaningful for a programme taken from this store's own array, for example one returned by
// programmes.
uint32_t GuideStore::indexOf(const Programme& p) const {
    return uint32_t(&p - d->programmes);
}

}  // namespace orvane::xmltv
