/*
 * Makes a repeatable programme schedule for each demo channel and writes it either as XMLTV text,
 * which can be gzipped, or as an epg_listings JSON table. programmes() cuts each calendar day into
 * slots, starting at midnight. The length, title and blurb of each slot come from
 * DemoCatalogue::hash of the stream id, the day number and the slot's position in the day, so the
 * same channel and day always give the same shows. listing() picks the time window around now, and
 * both output formats build on it. m_clock supplies midnights, day numbers and time text.
 */
#include "ProgrammeGuide.h"

#include "JsonText.h"

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>

#include <zlib.h>

#include <array>
#include <map>
#include <string_view>

namespace orvane::panel {

namespace {

using Shows = std::array<std::string_view, 8>;

// The std::less<> comparator allows lookup without building a key. Genres missing from the table,
// "Movies" among them, get the fallback list.
const Shows& showsFor(const std::string& genre) {
    static const std::map<std::string, Shows, std::less<>> table = {
        {"News",
         {"Morning Briefing", "World Tonight", "Business Hour", "Headlines", "The Debate", "Weather Watch",
          "Le Journal", "Noticias 24"}},
        {"Sports",
         {"Match Day Live", "Football Tonight", "Tennis Highlights", "Motorsport Weekly", "Golf Classics",
          "Fútbol Total", "Boxing Night", "Sports Desk"}},
        {"Kids",
         {"Cartoon Club", "Little Explorers", "Robot Friends", "Story Time", "Dino Park", "Space Cadets",
          "Science Kids", "Puppet Palace"}},
        {"Music",
         {"Top 40 Countdown", "Rock Legends", "Jazz Café", "Chill Mix", "Live Session", "Classic Hits",
          "Música Latina", "Night Grooves"}},
        {"Documentary",
         {"Planet Deep", "Nature's Secrets", "Ancient Worlds", "The Engineers", "Wild Savanna",
          "Inside the Museum", "Frontiers of Space",
          "Forgotten Empires: The Rise and Fall of the Silk Road Cities"}},
        {"Entertainment",
         {"Late Night Talk", "The Quiz Hour", "Talent Stage", "Comedy Hour", "Game Night",
          "Celebrity Kitchen", "Home Makeover", "Reality Check"}},
        {"Lifestyle",
         {"Cocina Fácil", "Travel Diaries", "Garden Time", "Fit in Fifteen", "Style Studio", "Wine & Dine",
          "DIY Weekend", "Wellness Today"}},
        {"Comedy",
         {"Stand-Up Showcase", "Sitcom Classics", "Improv Night", "Laugh Track", "Sketch Box",
          "Funny Business", "The Roast", "Open Mic"}},
        {"Science",
         {"Science Now", "Future Tech", "The Lab", "Cosmos Explained", "Brain Games", "Mind the Atom",
          "Quantum Café", "Deep Ocean"}},
    };
    static const Shows fallback = {"Late Night", "After Dark", "Night Shift", "Midnight Encore",
                                   "Encore",     "Replay",     "Highlights",  "Rerun"};
    const auto it = table.find(genre);
    return it == table.end() ? fallback : it->second;
}

constexpr std::array<std::string_view, 6> kBlurbs = {
    "Today's edition looks back at the week's biggest stories.",
    "A fresh episode with new guests and a few surprises.",
    "Highlights, interviews and behind-the-scenes moments.",
    "An hour packed with favourites — old and new.",
    "Live from the studio, with viewers' questions.",
    "Encore presentation of last night's episode."};

// Slot lengths in minutes. Repeated entries make 30- and 60-minute slots more likely, since each
// entry is picked by h % 9.
constexpr int kMinutes[] = {15, 30, 30, 45, 60, 60, 60, 90, 120};

std::string base64(const std::string& text) {
    return QByteArray::fromStdString(text).toBase64().toStdString();
}

// Only & < > and double quotes are replaced. That is enough because every attribute written here
// is double-quoted.
void appendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
}

// XMLTV times are written in UTC with their offset.
std::string xmltvTime(int64_t instant) {
    return QDateTime::fromSecsSinceEpoch(instant, QTimeZone::utc())
               .toString(QStringLiteral("yyyyMMddHHmmss"))
               .toStdString() +
           " +0000";
}

}  // namespace

// All channel elements come before any programme element. Channels without an epgId are left out
// of both parts, because listing() returns nothing for them.
std::string ProgrammeGuide::xmltv(const DemoCatalogue& catalogue, int64_t now) const {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv generator-info-name=\"orvane-panel\">\n";
    for (int i = 0; i < catalogue.channelCount(); ++i) {
        const auto c = catalogue.channel(i);
        if (c.epgId.empty()) continue;
        out += "<channel id=\"";
        appendEscaped(out, c.epgId);
        out += "\"><display-name>";
        appendEscaped(out, c.name);
        out += "</display-name></channel>\n";
    }
    for (int i = 0; i < catalogue.channelCount(); ++i) {
        const auto c = catalogue.channel(i);
        for (const Programme& p : listing(c, now)) {
            out += "<programme start=\"" + xmltvTime(p.start) + "\" stop=\"" + xmltvTime(p.stop) +
                   "\" channel=\"";
            appendEscaped(out, c.epgId);
            out += "\"><title lang=\"en\">";
            appendEscaped(out, p.title);
            out += "</title><desc lang=\"en\">";
            appendEscaped(out, p.description);
            out += "</desc></programme>\n";
        }
    }
    out += "</tv>\n";
    return out;
}

// A windowBits value of 16+MAX_WBITS makes zlib write a gzip header and trailer. The output buffer
// is sized by deflateBound, so a single Z_FINISH call is expected to finish the stream. Otherwise,
// or when setup fails, the result is an empty string.
std::string ProgrammeGuide::gzip(const std::string& text) {
    z_stream z{};
    if (deflateInit2(&z, 6, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    std::string out(deflateBound(&z, uLong(text.size())) + 64, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = uInt(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    const int rc = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return rc == Z_STREAM_END ? out : std::string();
}

std::vector<ProgrammeGuide::Programme> ProgrammeGuide::programmes(const DemoCatalogue::Channel& channel,
                                                                  int64_t from, int64_t to) const {
    std::vector<Programme> out;
    // An empty or reversed window yields no programmes.
    if (to <= from) return out;
    const uint64_t seed = uint64_t(channel.streamId);
    const Shows& shows = showsFor(channel.genre);
    // Each pass covers one calendar day and stops once a day begins at or after to. Every day
    // restarts at midnight, so a day's slots do not depend on the window asked for.
    for (int day = 0;; ++day) {
        const int64_t dayStart = m_clock.midnight(from, day);
        if (dayStart >= to) break;
        const int64_t dayEnd = m_clock.midnight(from, day + 1);
        const uint64_t dayNo = uint64_t(m_clock.dayNumber(dayStart));
        int64_t start = dayStart;
        // A slot is kept when it overlaps [from, to). The first and last slots kept may therefore
        // start before from or end after to.
        for (uint64_t k = 0; start < dayEnd; ++k) {
            const uint64_t h = DemoCatalogue::hash(seed, dayNo, k);
            // A slot is clipped at the end of its day. For example, a 60-minute slot drawn at
            // 23:30 ends at midnight.
            const int64_t stop = std::min<int64_t>(dayEnd, start + kMinutes[h % std::size(kMinutes)] * 60);
            if (stop > from && start < to) {
                Programme p;
                // The id depends only on the channel and the start time, so a programme keeps its
                // id across calls. Ids fall in 100,000,000..999,999,999.
                p.id = 100'000'000 + int64_t(DemoCatalogue::hash(seed, uint64_t(start)) % 900'000'000);
                p.start = start;
                p.stop = stop;
                // Each pick uses different bits of h: the low bits choose the length, bits 8 and
                // up the title, and bits 16 and up the blurb.
                if (channel.genre == "Movies")
                    p.title = "Movie: " + DemoCatalogue::movieBaseTitle(h >> 8);
                else
                    p.title = std::string(shows[(h >> 8) % shows.size()]);
                p.description = p.title + " — " + std::string(kBlurbs[(h >> 16) % kBlurbs.size()]);
                out.push_back(std::move(p));
            }
            start = stop;
        }
    }
    return out;
}

std::vector<ProgrammeGuide::Programme> ProgrammeGuide::listing(const DemoCatalogue::Channel& channel,
                                                               int64_t now) const {
    if (channel.epgId.empty()) return {};  // channels without a guide id have no guide, as on real panels
    // Archive channels reach back archiveDays days, for example 3 days gives now minus 259200
    // seconds. Other channels reach back two hours, and every channel looks 24 hours ahead.
    const int64_t from = channel.archive ? now - int64_t(channel.archiveDays) * 86400 : now - 2 * 3600;
    return programmes(channel, from, now + 86400);
}

bool ProgrammeGuide::inArchive(const DemoCatalogue::Channel& channel, const Programme& p, int64_t now) {
    // A programme counts as archived only once it has ended and if it started inside the archive
    // window.
    return channel.archive && p.stop <= now && p.start >= now - int64_t(channel.archiveDays) * 86400;
}

// A null channel gives {"epg_listings":[]}. Titles and descriptions are base64 text, epg_id is the
// channel index plus one, and now_playing is 1 only for the slot that contains now.
std::string ProgrammeGuide::simpleDataTable(const DemoCatalogue::Channel* channel, int64_t now) const {
    std::string out = "{\"epg_listings\":[";
    if (channel) {
        bool first = true;
        for (const Programme& p : listing(*channel, now)) {
            // Commas between objects are written by hand, since each object is built on its own.
            if (!first) out += ',';
            first = false;
            JsonText j(out);
            j.raw("{").key("id").numText(p.id);
            j.next("epg_id").numText(channel->index + 1);
            j.next("title").str(base64(p.title));
            j.next("lang").str("en");
            j.next("start").str(m_clock.format(p.start));
            j.next("end").str(m_clock.format(p.stop));
            j.next("description").str(base64(p.description));
            j.next("channel_id").str(channel->epgId);
            j.next("start_timestamp").numText(p.start);
            j.next("stop_timestamp").numText(p.stop);
            j.next("now_playing").num(p.start <= now && now < p.stop ? 1 : 0);
            j.next("has_archive").num(inArchive(*channel, p, now) ? 1 : 0);
            j.raw("}");
        }
    }
    out += "]}";
    return out;
}

}  // namespace orvane::panel
