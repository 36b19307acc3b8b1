#include "M3uParser.h"

#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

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
        if (!hit)
            return npos;
        const size_t at = size_t(static_cast<const char*>(hit) - hay.data());
        if (std::memcmp(hay.data() + at + 1, needle.data() + 1, n - 1) == 0)
            return at;
        from = at + 1;
    }
    return npos;
}

bool has(View hay, View needle) { return find(hay, needle) != npos; }

size_t findChar(View hay, char c, size_t from = 0) {
    if (from >= hay.size())
        return npos;
    const void* hit = std::memchr(hay.data() + from, c, hay.size() - from);
    return hit ? size_t(static_cast<const char*>(hit) - hay.data()) : npos;
}

bool hasHttp(View line) {
    for (size_t at = find(line, "http"); at != npos; at = find(line, "http", at + 1)) {
        const View rest = line.substr(at + 4);
        if (rest.starts_with(':') || rest.starts_with("s:"))
            return true;
    }
    return false;
}

// CRLF files: the carriage return ends the line, it is not part of the address.
View chopCr(View line) { return line.ends_with('\r') ? line.substr(0, line.size() - 1) : line; }

QString text(View v) { return QString::fromUtf8(v.data(), qsizetype(v.size())); }

// The first `name="…"` of each attribute. Every match of `name="([^"]*)"` ends in `="`, so one
// walk over the `="` pairs finds the same first matches as the three patterns would.
struct Attributes {
    View name, logo, group;
};

Attributes attributes(View line) {
    Attributes a;
    bool name = false, logo = false, group = false;
    for (size_t eq = findChar(line, '='); eq != npos && !(name && logo && group); eq = findChar(line, '=', eq + 1)) {
        if (eq + 1 >= line.size() || line[eq + 1] != '"')
            continue;
        const View before = line.substr(0, eq);
        View* slot = nullptr;
        if (!name && before.ends_with("tvg-name"))
            slot = &a.name, name = true;
        else if (!logo && before.ends_with("tvg-logo"))
            slot = &a.logo, logo = true;
        else if (!group && before.ends_with("group-title"))
            slot = &a.group, group = true;
        if (!slot)
            continue;
        // Without a closing quote nothing later can match either: any later `="` would close it.
        const size_t close = findChar(line, '"', eq + 2);
        if (close != npos)
            *slot = line.substr(eq + 2, close - eq - 2);
    }
    return a;
}

// Where `.` would stop: \r, U+2028 and U+2029 (no \n is left inside a line).
size_t lineBreak(View s, size_t from) {
    for (size_t i = from; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == '\r')
            return i;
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
        if (close == npos)
            return {};
        const size_t from = close + 2;
        if (from <= line.size() && line[close + 1] == ',') {
            const size_t end = lineBreak(line, from);
            if (end > from)
                return line.substr(from, end - from);
        }
    }
    return {};
}

// `S[0-9]{2}`
size_t seasonMarker(View name) {
    for (size_t at = findChar(name, 'S'); at != npos; at = findChar(name, 'S', at + 1))
        if (at + 2 < name.size() && unsigned(name[at + 1] - '0') < 10 && unsigned(name[at + 2] - '0') < 10)
            return at;
    return npos;
}

bool marked(const QSet<QString>& set, const QString& key) { return !set.isEmpty() && set.contains(key); }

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

class Builder {
public:
    Builder(const M3uLists& lists, M3uResult& out) : m_lists(lists), m_out(out) {}

    void entry(View piece, qint64 n) {
        const size_t nl = findChar(piece, '\n');
        if (nl == npos)
            return;  // fewer than two lines
        const View line1 = piece.substr(0, nl);
        const View rest = piece.substr(nl + 1);
        View address = rest.substr(0, std::min(findChar(rest, '\n'), rest.size()));
        if (!hasHttp(address)) {
            // The last line of the piece with an address, the #EXTINF line included.
            address = hasHttp(line1) ? line1 : View();
            for (size_t from = 0; from <= rest.size();) {
                const size_t end = std::min(findChar(rest, '\n', from), rest.size());
                const View line = rest.substr(from, end - from);
                if (hasHttp(line))
                    address = line;
                from = end + 1;
            }
            if (address.data() == nullptr)
                return;
        }
        address = chopCr(address);

        const Attributes attrs = attributes(line1);
        const View name = attrs.name.empty() ? nameAfterGroup(line1) : attrs.name;
        const View group = attrs.group.empty() ? View("Uncategorized") : attrs.group;

        if (has(address, "/movie") || has(address, "vod") || has(address, "=movie"))
            movie(n, name, attrs.logo, group, address);
        else if (has(address, "/series/"))
            episode(n, name, attrs.logo, group, address);
        else
            channel(n, name, attrs.logo, group, address);
    }

    void finish() {
        const auto special = [](const QString& first, const QString& firstTitle) {
            return QList<CategoryPtr>{CategoryModel::make(first, firstTitle),
                                      CategoryModel::make(QStringLiteral("all"), QStringLiteral("ALL")),
                                      CategoryModel::make(QStringLiteral("favorites"), QStringLiteral("Favorites"))};
        };
        if (!m_out.movieCategories.isEmpty())
            m_out.movieCategories = special(QStringLiteral("continue-watching"), QStringLiteral("Resume to Watch")) +
                                    m_out.movieCategories;
        for (QList<CategoryPtr>* list : {&m_out.seriesCategories, &m_out.channelCategories})
            if (!list->isEmpty())
                *list = special(QStringLiteral("recent"), QStringLiteral("Recently Viewed")) + *list;
    }

private:
    // Categories in the order of their first entry; the index only answers "already there?".
    // Keyed by bytes for speed; ids holds the texts, since two invalid UTF-8 byte runs can decode
    // to the same text and so to the same category.
    struct Index {
        std::unordered_map<View, QString> bytes;
        QSet<QString> ids;
    };

    static const QString& category(Index& index, QList<CategoryPtr>& list, View id) {
        auto it = index.bytes.find(id);
        if (it == index.bytes.end()) {
            QString text = orvane::text(id);
            if (!index.ids.contains(text)) {
                index.ids.insert(text);
                list.append(CategoryModel::make(text, text.isEmpty() ? QStringLiteral("Unknown") : text));
            }
            it = index.bytes.emplace(id, std::move(text)).first;
        }
        return it->second;
    }

    // Live and series categories: the group up to its first comma. The quotes the rule also
    // removes cannot occur: the group was read up to the first quote.
    static View shortGroup(View group) { return group.substr(0, std::min(findChar(group, ','), group.size())); }

    static QString titleOr(View title) { return title.empty() ? QStringLiteral("Unknown") : text(title); }

    void movie(qint64 n, View name, View logo, View group, View address) {
        auto c = std::make_shared<ContentModel>();
        c->categoryId = category(m_movieIndex, m_out.movieCategories, group);
        c->id = QString::number(n);
        c->title = titleOr(name);
        c->icon = text(logo);
        c->rating = QStringLiteral("0.0");
        c->added = QStringLiteral("0");
        c->m3uUrl = text(address);
        c->liked = marked(m_lists.movie.favorites, c->id);
        c->watched = marked(m_lists.movie.watched, c->id);
        m_out.movies.append(std::move(c));
    }

    void channel(qint64 n, View name, View logo, View group, View address) {
        auto c = std::make_shared<ChannelModel>();
        c->categoryId = category(m_channelIndex, m_out.channelCategories, shortGroup(group));
        c->id = QString::number(n);
        if (name.empty()) {
            c->title = QStringLiteral("Unknown");
        } else if (findChar(name, '=') == npos) {
            c->title = text(name);
        } else {
            std::string bare;
            for (char ch : name)
                if (ch != '=')
                    bare.push_back(ch);
            c->title = text(bare);
        }
        c->icon = text(logo);
        c->extension = QStringLiteral("ts");
        c->m3uUrl = text(address);
        c->liked = marked(m_lists.channel.favorites, c->id);
        c->watched = marked(m_lists.channel.watched, c->id);
        m_out.channels.append(std::move(c));
    }

    void episode(qint64 n, View name, View logo, View group, View address) {
        const View categoryId = shortGroup(group);
        const size_t marker = seasonMarker(name);
        if (marker == npos)
            return;
        const View title = name.substr(0, marker);
        m_seriesId.clear();
        for (char ch : title)
            if (ch != ' ' && ch != '-')
                m_seriesId.push_back(ch);
        const int season = (name[marker + 1] - '0') * 10 + (name[marker + 2] - '0');
        static const SeasonTexts seasons;

        const QString& seriesCategory = category(m_seriesIndex, m_out.seriesCategories, categoryId);

        // A series record per run of entries with the same id; a repeated id after another series
        // starts a new record.
        // Bytes first; the texts decide when the bytes differ (invalid UTF-8 decodes alike).
        QString id;
        const bool same = !m_out.series.isEmpty() &&
                          (m_seriesId == m_lastSeriesId || (id = text(m_seriesId)) == m_out.series.constLast()->id);
        m_lastSeriesId = m_seriesId;
        if (!same) {
            auto s = std::make_shared<ContentModel>();
            s->id = id.isNull() ? text(m_seriesId) : id;
            s->categoryId = seriesCategory;
            s->title = titleOr(title);
            s->rating = QStringLiteral("0.0");
            s->added = QStringLiteral("0");
            s->liked = marked(m_lists.series.favorites, s->id);
            s->watched = marked(m_lists.series.watched, s->id);
            s->seasons.emplace();
            s->episods.emplace();
            m_lastSeason = -1;
            m_out.series.append(std::move(s));
        }
        ContentModel& current = *m_out.series.constLast();

        if (season != m_lastSeason) {
            auto s = std::make_shared<SeasonModel>();
            s->title = seasons.name[size_t(season)];
            s->seasonNumber = seasons.number[size_t(season)];
            current.seasons->append(std::move(s));
            m_lastSeason = season;
        }

        auto e = std::make_shared<EpisodModel>();
        e->id = QString::number(n);
        e->seriesId = current.id;
        e->title = text(name);
        e->icon = text(logo);
        e->season = seasons.number[size_t(season)];
        e->extension = QStringLiteral("mp4");
        e->duration = QStringLiteral("0");
        e->m3uUrl = text(address);
        const ViewingLists& marks = m_lists.episod;
        if (!marks.favorites.isEmpty() || !marks.watched.isEmpty()) {
            const QString key = e->seriesId + QLatin1Char('-') + e->id;
            e->liked = marked(marks.favorites, key);
            e->watched = marked(marks.watched, key);
        }
        current.episods->append(std::move(e));
    }

    const M3uLists& m_lists;
    M3uResult& m_out;
    Index m_movieIndex, m_seriesIndex, m_channelIndex;
    std::string m_seriesId, m_lastSeriesId;
    int m_lastSeason = -1;
};

size_t findMarker(View text, size_t from) {
    for (size_t at = findChar(text, '#', from); at != npos; at = findChar(text, '#', at + 1))
        if (text.substr(at, kMarker.size()) == kMarker)
            return at;
    return npos;
}

}  // namespace

M3uResult M3uParser::parse(QByteArrayView bytes, const M3uLists& lists) {
    M3uResult result;
    const View text(bytes.data(), size_t(bytes.size()));
    // A playlist without a single tvg- attribute is not read at all.
    if (text.empty() || !memmem(text.data(), text.size(), "tvg-", 4))
        return result;

    Builder builder(lists, result);
    qint64 n = 0;
    for (size_t at = findMarker(text, 0); at != npos; ++n) {
        const size_t start = at + kMarker.size();
        const size_t next = findMarker(text, start);
        builder.entry(text.substr(start, (next == npos ? text.size() : next) - start), n);
        at = next;
    }
    builder.finish();
    return result;
}

}  // namespace orvane
