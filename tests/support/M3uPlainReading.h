/*
 * Builds the expected catalogue for an M3U playlist as JSON, for comparison with the parser's own
 * result. plainReading cuts the text at each "#EXTINF:" marker and finds the address, name, logo
 * and group of each entry. It sorts each entry into movies, series with their seasons and
 * episodes, or channels, gathering categories as it goes. It then puts three fixed categories in
 * front of each non-empty category list and turns the whole result into one JSON object through
 * the json overloads.
 */
#pragma once

// A plain reading of the M3U rules, shared by the unit test and the differential fuzz target.

#include "models/RecordJson.h"
#include "repositories/content/M3uParser.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

namespace orvane::test {

// Each element is dereferenced and passed to toJson, so an empty list gives an empty array.
template <typename Ptr>
inline QJsonArray json(const QList<Ptr>& list) {
    QJsonArray out;
    for (const Ptr& p : list) out.append(toJson(*p));
    return out;
}

inline QJsonObject json(const M3uResult& r) {
    return {{"movie_categories", json(r.movieCategories)},
            {"series_categories", json(r.seriesCategories)},
            {"channel_categories", json(r.channelCategories)},
            {"movies", json(r.movies)},
            {"series", json(r.series)},
            {"channels", json(r.channels)}};
}

// The rules read literally: the whole text decoded first, split with QString, attributes found by
// the regular expressions, records built by fromJson from normalised maps, categories found by a
// linear search, series lists copied onto the record after every episode. Slow and plain; the
// parser must give the same catalogue. ("." is written out as the characters it stops at.)
inline QJsonObject plainReading(const QByteArray& bytes, const M3uLists& lists) {
    QList<CategoryPtr> movieCats, seriesCats, channelCats;
    QList<ContentPtr> movies, series;
    QList<ChannelPtr> channels;
    const QString text = QString::fromUtf8(bytes);
    // Static, so the patterns are compiled once and shared by every call; afterGroupRe takes the
    // text after the comma that follows group-title, up to a line or paragraph break.
    static const QRegularExpression nameRe("tvg-name=\"([^\"]*)\""), logoRe("tvg-logo=\"([^\"]*)\""),
        groupRe("group-title=\"([^\"]*)\""),
        afterGroupRe("group-title=\"[^\"]*\",([^\\r\\n\\x{2028}\\x{2029}]+)"), seasonRe("S[0-9]{2}");
    // Gives an empty but non-null string on no match, so the name, logo and group are always set
    // as text.
    const auto first = [](const QRegularExpression& re, const QString& line) {
        const auto m = re.match(line);
        return m.hasMatch() ? m.captured(1) : QString("");
    };
    // Keeps the first entry for each id in insertion order; the id also serves as the title.
    const auto addCategory = [](QList<CategoryPtr>& list, const QString& id) {
        for (const CategoryPtr& c : list)
            if (c->id == id) return;
        ValueMap m;
        m.setText("id", id);
        m.setText("title", id);
        list.append(CategoryModel::fromJson(m));
    };
    const auto mark = [](ValueMap& m, const ViewingLists& l, const QString& key) {
        m.setBool("liked", l.favorites.contains(key));
        m.setBool("watched", l.watched.contains(key));
    };
    // A playlist without any tvg- attribute names entries after the last comma of #EXTINF.
    const bool plain = !text.contains("tvg-");
    // Cuts at each stop in turn, so the line ends before whichever of the three comes first:
    // "a,b\r" followed by U+2028 gives "a,b". "\n" is already gone after the split.
    const auto cutAtBreak = [](QString line) {
        for (const QChar stop : {QChar('\r'), QChar(0x2028), QChar(0x2029)})
            if (line.contains(stop)) line.truncate(line.indexOf(stop));
        return line;
    };
    // Narrower than QString::trimmed: only spaces and tabs at the front, and spaces, tabs and "\r"
    // at the back. " x\r" gives "x".
    const auto trimmed = [](QString v) {
        while (!v.isEmpty() && (v.front() == ' ' || v.front() == '\t')) v.remove(0, 1);
        while (!v.isEmpty() && (v.back() == ' ' || v.back() == '\t' || v.back() == '\r')) v.chop(1);
        return v;
    };
    // An attribute standing on its own: at the start or after a space, tab, comma or colon.
    const auto attribute = [](const QString& line, const QString& name) {
        // The name is escaped and must be followed directly by ="; "catchup" therefore never
        // matches inside catchup-type=, nor inside xcatchup=. Returns a null string on no match.
        const QRegularExpression re("(?:^|[ \\t,:])" + QRegularExpression::escape(name) + "=\"([^\"]*)\"");
        const auto m = re.match(line);
        return m.hasMatch() ? m.captured(1) : QString();
    };
    // "FS" and "flussonic-ts" both become "flussonic"; any other value gives an empty kind, which
    // means no archive.
    const auto catchupKind = [&](const QString& value) {
        const QString t = trimmed(value).toLower();
        if (t == "default" || t == "append" || t == "shift") return t;
        if (t == "fs" || t.startsWith("flussonic")) return QStringLiteral("flussonic");
        return QString();
    };
    QString headerCatchup;
    if (text.startsWith("#EXTM3U")) {
        // Only the first line is read, or the whole text if it has no newline. An #EXTINF on that
        // same line is cut off.
        QString head = text.left(text.indexOf('\n') < 0 ? text.size() : text.indexOf('\n'));
        if (head.indexOf("#EXTINF:") >= 0) head.truncate(head.indexOf("#EXTINF:"));
        const QString type = attribute(head, "catchup-type");
        headerCatchup = catchupKind(type.isEmpty() ? attribute(head, "catchup") : type);
    }
    // These hold the parts of the series being built and persist across pieces; they are cleared
    // only when a different series id starts.
    QList<SeasonPtr> seasons;
    QList<EpisodPtr> episods;
    {
        // The text before the first marker is dropped. The piece index n becomes the entry's id
        // even when pieces are skipped, so ids can have gaps.
        QStringList pieces = text.split("#EXTINF:");
        pieces.removeFirst();
        for (qsizetype n = 0; n < pieces.size(); ++n) {
            const QStringList lines = pieces.at(n).split('\n');
            // A piece with no newline has no line that could hold the address.
            if (lines.size() < 2) continue;
            const auto hasAddress = [](const QString& l) {
                if (l.isEmpty() || l.startsWith('#')) return false;
                for (const char* scheme : {"udp://", "rtp://", "rtsp://", "rtmp://"})
                    if (l.startsWith(QLatin1String(scheme))) return true;
                return l.contains("http:") || l.contains("https:");
            };
            QString address;
            if (hasAddress(lines.at(1)))
                address = lines.at(1);
            else
                // Line 0 is the #EXTINF line: never the address.
                for (qsizetype i = lines.size() - 1; i >= 1 && address.isNull(); --i)
                    if (hasAddress(lines.at(i))) address = lines.at(i);
            if (address.isNull()) continue;
            // Only a trailing "\r" from CRLF endings is removed.
            if (address.endsWith('\r')) address.chop(1);
            const QString& line = lines.at(0);
            QString name = first(nameRe, line);
            const QString logo = first(logoRe, line);
            QString group = first(groupRe, line);
            // The name is tried in order: tvg-name, then the text after group-title, then, for
            // playlists without tvg- attributes, the text after the last comma.
            if (name.isEmpty()) name = first(afterGroupRe, line);
            if (name.isEmpty() && plain) {
                const QString cut = cutAtBreak(line);
                if (cut.contains(',')) name = trimmed(cut.mid(cut.lastIndexOf(',') + 1));
            }
            if (group.isEmpty()) group = "Uncategorized";
            const QString id = QString::number(n);
            // "Kids, Family" gives "Kids". Movies keep the full group as their category, while
            // series and channels use this shortened form.
            const QString shortGroup = group.section(',', 0, 0).remove('"');
            ValueMap m;
            // The movie substrings are tested first, so an address containing both "vod" and
            // "/series/" counts as a movie.
            if (address.contains("/movies") || address.contains("/movie") || address.contains("vod") ||
                address.contains("=movie") || address.contains("==movie==")) {
                addCategory(movieCats, group);
                m.setText("id", id);
                m.setText("category_id", group);
                m.setText("title", name);
                m.setText("icon", logo);
                m.setText("m3u_url", address);
                mark(m, lists.movie, id);
                movies.append(ContentModel::fromJson(m));
            } else if (address.contains("/series/")) {
                // For "Show Name S02E05": title is "Show Name " (trailing space kept), seriesId is
                // "ShowName", and "S02" gives number "2".
                const auto marker = seasonRe.match(name);
                const QString title = name.left(marker.hasMatch() ? marker.capturedStart() : name.size());
                const QString seriesId = QString(title).remove(' ').remove('-');
                // An episode without an SNN marker is dropped before its category is recorded.
                if (!marker.hasMatch()) continue;
                const QString number = QString::number(marker.captured().mid(1).toInt());
                m.setText("id", seriesId);
                m.setText("category_id", shortGroup);
                m.setText("title", title);
                mark(m, lists.series, seriesId);
                const ContentPtr record = ContentModel::fromJson(m);
                ValueMap sm;
                sm.setText("name", "Season " + number);
                sm.setText("season_number", number);
                const SeasonPtr season = SeasonModel::fromJson(sm);
                ValueMap em;
                em.setText("id", id);
                em.setText("series_id", seriesId);
                em.setText("title", name);
                em.setText("movie_image", logo);
                em.setText("season", number);
                em.setText("m3u_url", address);
                // The episode key joins the series id and the entry id, e.g. "ShowName-7".
                mark(em, lists.episod, seriesId + "-" + id);
                const EpisodPtr episod = EpisodModel::fromJson(em);
                addCategory(seriesCats, shortGroup);
                // Only the last series is compared, so a series that reappears after another one
                // becomes a second record.
                if (series.isEmpty()) {
                    series.append(record);
                } else if (series.last()->id() != record->id()) {
                    seasons.clear();
                    episods.clear();
                    series.append(record);
                }
                // A season is added only when its number differs from the previous episode's, so a
                // season that returns after another is listed twice.
                if (seasons.isEmpty() || seasons.last()->seasonNumber != season->seasonNumber)
                    seasons.append(season);
                episods.append(episod);
                // The parts are set again after every episode, so the record ends up with the full
                // run.
                series.last()->setParts(seasons, episods);
            } else {
                addCategory(channelCats, shortGroup);
                m.setText("stream_id", id);
                m.setText("name", name);
                m.setText("stream_icon", logo);
                m.setText("category_id", shortGroup);
                m.setText("m3u_url", address);
                mark(m, lists.channel, id);
                const QString type = attribute(line, "catchup-type");
                const QString own = type.isEmpty() ? attribute(line, "catchup") : type;
                // The channel's own value overrides the header's; an own value of an unknown kind
                // turns the archive off even when the header has one.
                if (!(own.isEmpty() ? headerCatchup : catchupKind(own)).isEmpty())
                    m.setNumber("tv_archive", 1);
                channels.append(ChannelModel::fromJson(m));
            }
        }
    }
    // Each non-empty list gets the same three leading categories, differing only in the first
    // one's id and title.
    const auto special = [](const char* id, const char* title) {
        return QList<CategoryPtr>{CategoryModel::make(id, title), CategoryModel::make("all", "ALL"),
                                  CategoryModel::make("favorites", "Favorites")};
    };
    if (!movieCats.isEmpty()) movieCats = special("continue-watching", "Resume to Watch") + movieCats;
    if (!seriesCats.isEmpty()) seriesCats = special("recent", "Recently Viewed") + seriesCats;
    if (!channelCats.isEmpty()) channelCats = special("recent", "Recently Viewed") + channelCats;
    M3uResult r{movieCats, seriesCats, channelCats, movies, series, channels};
    return json(r);
}

}  // namespace orvane::test
