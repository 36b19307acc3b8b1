/*
 * Builds the panel's JSON and M3U answers from DemoCatalogue. Small answers (login, categories,
 * one movie's or one series' details) are written at once into a string with JsonText. The long
 * lists and the playlist instead return a TextStream made of parts, each pairing an element count
 * with a function that writes element i. Links supplies the base address and the credentials that
 * every image and stream URL is built from. The writer lambdas copy Links and the account text, so
 * they keep working after the method that made them has returned.
 */
#include "PanelAnswers.h"

#include "JsonText.h"

#include <QUrl>

#include <cstdio>

namespace orvane::panel {

namespace {

using Section = DemoCatalogue::Section;

// Zero-padded date text: 2015, 3, 7 gives 2015-03-07.
std::string date(int year, int month, int day) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
    return buf;
}

// Seconds as HH:MM:SS: 5400 gives 01:30:00; hours are not wrapped at 24.
std::string clockText(int seconds) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return buf;
}

// S01E02 in the series details titles, S01 E02 with a space in the playlist names.
std::string seasonEpisode(int season, int episode, bool spaced) {
    char buf[40];
    std::snprintf(buf, sizeof buf, spaced ? "S%02d E%02d" : "S%02dE%02d", season, episode);
    return buf;
}

// A credential as one path segment, so any character in the account keeps the address whole.
std::string pathSegment(const std::string& text) {
    // A slash in a password, for example, becomes %2F instead of splitting the path.
    return QUrl::toPercentEncoding(QString::fromStdString(text)).toStdString();
}

// A JSON array of count elements, each written only when the answer reaches it.
std::unique_ptr<TextStream> jsonArray(int count, std::function<void(std::string& out, int index)> element) {
    // The stream opens with '[', puts ',' between elements and closes with ']'.
    return std::make_unique<TextStream>("[", std::vector<TextStream::Part>{{count, std::move(element)}}, ",",
                                        "]");
}

}  // namespace

// Kind movie and id 12 give <base>/images/movie/12.png.
std::string PanelAnswers::Links::image(std::string_view kind, int64_t id) const {
    std::string url = base;
    url += "/images/";
    url += kind;
    url += '/';
    url += std::to_string(id);
    url += ".png";
    return url;
}

std::string PanelAnswers::login(const Account& account, const std::string& host, int port) const {
    // Times are whole seconds from PanelClock; expiry and creation dates are quoted numbers, while
    // auth and timestamp_now are bare numbers.
    const int64_t now = PanelClock::now();
    std::string out;
    JsonText j(out);
    j.raw("{").key("user_info").raw("{").key("username").str(account.username);
    j.next("password").str(account.password);
    j.next("message").str("Welcome to the Orvane demo panel");
    j.next("auth").num(1);
    j.next("status").str("Active");
    j.next("exp_date").numText(account.expiresAt);
    j.next("is_trial").str("0");
    j.next("active_cons").str("0");
    j.next("created_at").numText(account.createdAt);
    j.next("max_connections").str("2");
    j.next("allowed_output_formats").raw("[\"m3u8\",\"ts\"]");
    j.raw("}").next("server_info").raw("{").key("url").str(host);
    j.next("port").numText(port);
    j.next("https_port").str("443");
    j.next("server_protocol").str("http");
    j.next("rtmp_port").str("8880");
    j.next("timezone").str(m_clock.zoneName());
    j.next("timestamp_now").num(now);
    j.next("time_now").str(m_clock.format(now));
    j.next("process").raw("true");
    j.raw("}}");
    return out;
}

std::string PanelAnswers::loginRefused() {
    // Only auth 0, with no other fields.
    return "{\"user_info\":{\"auth\":0}}";
}

std::string PanelAnswers::categories(Section section) const {
    // Written whole rather than streamed; ids are quoted and parent_id is always 0.
    std::string out = "[";
    bool first = true;
    for (const auto& c : m_catalogue.categories(section)) {
        if (!first) out += ',';
        first = false;
        JsonText j(out);
        j.raw("{")
            .key("category_id")
            .numText(c.id)
            .next("category_name")
            .str(c.name)
            .next("parent_id")
            .num(0)
            .raw("}");
    }
    out += ']';
    return out;
}

void PanelAnswers::appendChannel(std::string& out, const Links& links, int index) const {
    const auto c = m_catalogue.channel(index);
    JsonText j(out);
    // num is the 1-based position in the list, unrelated to stream_id.
    j.raw("{").key("num").num(index + 1);
    j.next("name").str(c.name);
    j.next("stream_type").str("live");
    j.next("stream_id").num(c.streamId);
    j.next("stream_icon").str(links.image("live", c.streamId));
    j.next("epg_channel_id").str(c.epgId);
    j.next("added").numText(c.added);
    // Adult marking follows the genre text, not Category::adult.
    j.next("is_adult").num(c.genre == "Adult" ? 1 : 0);
    j.next("category_id").numText(c.categoryId);
    j.next("category_ids").raw("[").num(c.categoryId).raw("]");
    j.next("custom_sid").str("");
    j.next("tv_archive").num(c.archive ? 1 : 0);
    j.next("direct_source").str("");
    j.next("tv_archive_duration").num(c.archiveDays);
    j.raw("}");
}

void PanelAnswers::appendMovie(std::string& out, const Links& links, int index) const {
    const auto m = m_catalogue.movie(index);
    JsonText j(out);
    j.raw("{").key("num").num(index + 1);
    j.next("name").str(m.title);
    j.next("stream_type").str("movie");
    j.next("stream_id").num(m.streamId);
    j.next("stream_icon").str(links.image("movie", m.streamId));
    // Panels quote the ten-point rating but not the five-point one.
    j.next("rating").raw("\"").tenths(m.ratingTenths).raw("\"");
    // Tenths are halved with integer division, so a rating of 7.7 gives 3.8.
    j.next("rating_5based").tenths(m.ratingTenths / 2);
    // An empty string when the catalogue has no id (0).
    j.next("tmdb").str(m.tmdbId ? std::to_string(m.tmdbId) : std::string());
    j.next("trailer").str("");
    j.next("added").numText(m.added);
    j.next("is_adult").num(m.genre == "Adult" ? 1 : 0);
    j.next("category_id").numText(m.categoryId);
    j.next("category_ids").raw("[").num(m.categoryId).raw("]");
    j.next("container_extension").str(m.extension);
    j.next("custom_sid").str("");
    j.next("direct_source").str("");
    j.raw("}");
}

void PanelAnswers::appendSeries(std::string& out, const Links& links, int index) const {
    const auto s = m_catalogue.series(index);
    JsonText j(out);
    j.raw("{").key("num").num(index + 1);
    j.next("name").str(s.title);
    j.next("series_id").num(s.seriesId);
    j.next("cover").str(links.image("series", s.seriesId));
    j.next("plot").str(s.plot);
    j.next("cast").str(s.actors);
    j.next("director").str(s.director);
    j.next("genre").str(s.genre);
    // Month and day come from the series index: index 13 gives month 2, day 14.
    j.next("releaseDate").str(date(s.year, 1 + s.index % 12, 1 + s.index % 28));
    j.next("last_modified").numText(s.lastModified);
    j.next("rating").raw("\"").tenths(s.ratingTenths).raw("\"");
    j.next("rating_5based").tenths(s.ratingTenths / 2);
    j.next("backdrop_path").raw("[").str(links.image("backdrop", s.seriesId)).raw("]");
    j.next("youtube_trailer").str("");
    j.next("tmdb").str(s.tmdbId ? std::to_string(s.tmdbId) : std::string());
    j.next("episode_run_time").numText(s.episodeMinutes);
    j.next("category_id").numText(s.categoryId);
    j.next("category_ids").raw("[").num(s.categoryId).raw("]");
    j.raw("}");
}

std::unique_ptr<TextStream> PanelAnswers::liveStreams(const Links& links) const {
    // links is captured by copy, so the writer stays valid after this call.
    return jsonArray(m_catalogue.channelCount(),
                     [this, links](std::string& out, int i) { appendChannel(out, links, i); });
}

std::unique_ptr<TextStream> PanelAnswers::vodStreams(const Links& links) const {
    return jsonArray(m_catalogue.movieCount(),
                     [this, links](std::string& out, int i) { appendMovie(out, links, i); });
}

std::unique_ptr<TextStream> PanelAnswers::seriesList(const Links& links) const {
    return jsonArray(m_catalogue.seriesCount(),
                     [this, links](std::string& out, int i) { appendSeries(out, links, i); });
}

std::string PanelAnswers::vodInfo(const Links& links, int64_t streamId) const {
    const auto index = m_catalogue.movieIndex(streamId);
    // An unknown id gets empty info and movie_data arrays rather than an error.
    if (!index) return "{\"info\":[],\"movie_data\":[]}";
    const auto m = m_catalogue.movie(*index);
    const int seconds = m.minutes * 60;
    std::string out;
    JsonText j(out);
    j.raw("{").key("info").raw("{").key("kinopoisk_url").str("");
    j.next("tmdb_id").num(m.tmdbId);
    j.next("name").str(m.baseTitle);
    j.next("o_name").str(m.baseTitle);
    j.next("cover_big").str(links.image("movie", m.streamId));
    j.next("movie_image").str(links.image("movie", m.streamId));
    j.next("releasedate").str(date(m.year, m.month, m.day));
    j.next("episode_run_time").num(m.minutes);
    j.next("youtube_trailer").str("");
    j.next("director").str(m.director);
    j.next("actors").str(m.actors);
    j.next("cast").str(m.actors);
    j.next("description").str(m.plot);
    j.next("plot").str(m.plot);
    j.next("age").str("");
    j.next("mpaa_rating").str("");
    j.next("rating_count_kinopoisk").num(0);
    j.next("country").str(m.country);
    j.next("genre").str(m.genre);
    j.next("backdrop_path").raw("[").str(links.image("backdrop", m.streamId)).raw("]");
    j.next("duration_secs").num(seconds);
    j.next("duration").str(clockText(seconds));
    // Fixed codec details, not those of the demo files.
    j.next("video").raw("{").key("index").num(0).next("codec_name").str("h264");
    j.next("profile").str("High").next("width").num(1920).next("height").num(1080).raw("}");
    j.next("audio").raw("{").key("index").num(1).next("codec_name").str("aac");
    j.next("channels").num(2).next("sample_rate").str("48000").raw("}");
    j.next("bitrate").num(4200);
    j.next("rating").raw("\"").tenths(m.ratingTenths).raw("\"");
    j.raw("}").next("movie_data").raw("{").key("stream_id").num(m.streamId);
    j.next("name").str(m.title);
    j.next("added").numText(m.added);
    j.next("category_id").numText(m.categoryId);
    j.next("category_ids").raw("[").num(m.categoryId).raw("]");
    j.next("container_extension").str(m.extension);
    j.next("custom_sid").str("");
    j.next("direct_source").str("");
    j.raw("}}");
    return out;
}

std::string PanelAnswers::seriesInfo(const Links& links, int64_t seriesId) const {
    const auto index = m_catalogue.seriesIndex(seriesId);
    if (!index) return "{\"seasons\":[],\"info\":[],\"episodes\":[]}";
    const auto s = m_catalogue.series(*index);
    // The variant depends only on the series id, so a series has the same layout on every request.
    const uint64_t shape = DemoCatalogue::hash(55, uint64_t(s.seriesId));
    // Panels differ: some omit the season list, some add a season 0 of extras with no episodes,
    // some send the episodes as an array of arrays instead of an object keyed by season.
    const bool noSeasonList = shape % 6 == 4;
    const bool extras = shape % 5 == 1;
    const bool episodeArrays = (shape >> 8) % 7 == 3;
    const int seasons = int(s.episodesPerSeason.size());

    std::string out;
    JsonText j(out);
    j.raw("{").key("seasons").raw("[");
    if (!noSeasonList) {
        // Counting starts at 0 when extras adds the empty season, else at 1; the comma test
        // compares against that same starting number.
        for (int n = extras ? 0 : 1; n <= seasons; ++n) {
            if (n != (extras ? 0 : 1)) out += ',';
            // Series 40012, season 3 gets id 400123.
            const int64_t seasonId = s.seriesId * 10 + n;
            // Seasons 0 and 1 both air in the series year, later ones a year apart; the day is
            // 1+n.
            j.raw("{").key("air_date").str(date(s.year + std::max(0, n - 1), 3, 1 + n));
            j.next("episode_count").num(n == 0 ? 0 : s.episodesPerSeason[n - 1]);
            j.next("id").num(seasonId);
            j.next("name").str(n == 0 ? std::string("Extras") : "Season " + std::to_string(n));
            j.next("overview").str("");
            j.next("season_number").num(n);
            j.next("vote_average").num(0);
            j.next("cover").str(links.image("season", seasonId));
            j.next("cover_big").str(links.image("season", seasonId));
            j.raw("}");
        }
    }
    j.raw("]").next("info").raw("{").key("name").str(s.title);
    j.next("cover").str(links.image("series", s.seriesId));
    j.next("plot").str(s.plot);
    j.next("cast").str(s.actors);
    j.next("director").str(s.director);
    j.next("genre").str(s.genre);
    j.next("releaseDate").str(date(s.year, 1 + s.index % 12, 1 + s.index % 28));
    j.next("last_modified").numText(s.lastModified);
    j.next("rating").raw("\"").tenths(s.ratingTenths).raw("\"");
    j.next("rating_5based").tenths(s.ratingTenths / 2);
    j.next("backdrop_path").raw("[").str(links.image("backdrop", s.seriesId)).raw("]");
    j.next("youtube_trailer").str("");
    j.next("tmdb").str(s.tmdbId ? std::to_string(s.tmdbId) : std::string());
    j.next("episode_run_time").numText(s.episodeMinutes);
    j.next("duration").str(clockText(s.episodeMinutes * 60));
    j.next("category_id").numText(s.categoryId);
    j.next("category_ids").raw("[").num(s.categoryId).raw("]");
    // Episodes are an object keyed "1", "2"… or an array of arrays in season order; the closing
    // bracket at the end must match this choice.
    j.raw("}").next("episodes").raw(episodeArrays ? "[" : "{");
    for (int n = 1; n <= seasons; ++n) {
        if (n > 1) out += ',';
        if (episodeArrays)
            j.raw("[");
        else
            j.key(std::to_string(n)).raw("[");
        for (int e = 1; e <= s.episodesPerSeason[n - 1]; ++e) {
            if (e > 1) out += ',';
            const auto ep = m_catalogue.episode(s, n, e);
            j.raw("{").key("id").numText(ep.id);
            j.next("episode_num").num(e);
            j.next("title").str(s.title + " - " + seasonEpisode(n, e, false) + " - " + ep.title);
            j.next("container_extension").str("mp4");
            // Derived as seriesTmdb*100 + season*10 + episode: 1234, season 2, episode 5 gives
            // 123425; 0 when the series has no tmdb id.
            j.next("info").raw("{").key("tmdb_id").num(s.tmdbId ? s.tmdbId * 100 + n * 10 + e : 0);
            // Day 7 for episode 1, 14, 21, then 28 for episode 4 and every later one.
            j.next("releasedate").str(date(s.year + n - 1, 3, std::min(28, e * 7)));
            j.next("plot").str(ep.title + ": " + s.plot);
            j.next("overview").str(ep.title + ": " + s.plot);
            j.next("duration_secs").num(ep.durationSecs);
            j.next("duration").str(clockText(ep.durationSecs));
            j.next("movie_image").str(links.image("episode", ep.id));
            j.next("bitrate").num(2400);
            j.next("rating").raw("\"").tenths(s.ratingTenths).raw("\"");
            j.next("season").num(n);
            // info closes here; custom_sid, added, season and direct_source belong to the episode
            // object itself.
            j.raw("}").next("custom_sid").str("");
            j.next("added").numText(ep.added);
            j.next("season").num(n);
            j.next("direct_source").str("");
            j.raw("}");
        }
        j.raw("]");
    }
    j.raw(episodeArrays ? "]}" : "}}");
    return out;
}

std::unique_ptr<TextStream> PanelAnswers::m3u(const Links& links) const {
    // The account as user/pass/ with each part percent-encoded, shared by every stream URL.
    const std::string account = pathSegment(links.username) + '/' + pathSegment(links.password) + '/';
    // Writes one playlist entry: the #EXTINF line with its attributes and display name, then any
    // option lines, then the URL.
    auto entry = [](std::string& out, const std::string& tvgId, const std::string& name,
                    const std::string& logo, const std::string& group, const std::string& url,
                    const std::string& extra = {}, const std::string& options = {}) {
        out += "#EXTINF:-1 tvg-id=\"";
        out += tvgId;
        out += "\" tvg-name=\"";
        out += name;
        out += "\" tvg-logo=\"";
        out += logo;
        out += '"';
        out += extra;
        out += " group-title=\"";
        out += group;
        out += "\",";
        out += name;
        out += '\n';
        out += options;
        out += url;
        out += '\n';
    };
    // Archive channels take turns between the two catch-up forms the panel answers.
    auto catchup = [links, account](const DemoCatalogue::Channel& c) -> std::string {
        // Even channel indexes get shift; odd ones get default with a catch-up source whose {utc}
        // and {lutc} are left for the player to fill in.
        if (!c.archive) return {};
        const std::string days = " catchup-days=\"" + std::to_string(c.archiveDays) + '"';
        if (c.index % 2 == 0) return " catchup=\"shift\"" + days;
        return " catchup=\"default\"" + days + " catchup-source=\"" + links.base + "/live/" + account +
               std::to_string(c.streamId) + ".ts?utc={utc}&lutc={lutc}\"";
    };
    const int channels = m_catalogue.channelCount();
    auto live = [this, links, account, entry, catchup, channels](std::string& out, int i) {
        // The live part has channels+1 entries: the extra last one repeats channel 0 as a Box
        // entry under /box/, with an EXTVLCOPT line setting the user agent to kBoxUserAgent.
        const auto c = m_catalogue.channel(i < channels ? i : 0);
        const std::string group = m_catalogue.categoryName(Section::Live, c.categoryId);
        const std::string url = links.base + "/live/" + account + std::to_string(c.streamId) + ".ts";
        if (i < channels)
            entry(out, c.epgId, c.name, links.image("live", c.streamId), group, url, catchup(c));
        else
            entry(out, c.epgId, c.name + " Box", links.image("live", c.streamId), group,
                  links.base + "/box/live/" + account + std::to_string(c.streamId) + ".ts", {},
                  std::string("#EXTVLCOPT:http-user-agent=") + kBoxUserAgent + '\n');
    };
    auto movies = [this, links, account, entry](std::string& out, int i) {
        const auto m = m_catalogue.movie(i);
        entry(out, "", m.title, links.image("movie", m.streamId),
              m_catalogue.categoryName(Section::Movie, m.categoryId),
              links.base + "/movie/" + account + std::to_string(m.streamId) + '.' + m.extension);
    };
    auto series = [this, links, account, entry](std::string& out, int i) {
        const auto s = m_catalogue.series(i);
        const std::string& group = m_catalogue.categoryName(Section::Series, s.categoryId);
        // One series element writes one entry per episode, so it can be many lines; a series
        // without seasons writes nothing.
        for (int n = 1; n <= int(s.episodesPerSeason.size()); ++n)
            for (int e = 1; e <= s.episodesPerSeason[n - 1]; ++e) {
                const auto ep = m_catalogue.episode(s, n, e);
                entry(out, "", s.title + ' ' + seasonEpisode(n, e, true), links.image("episode", ep.id),
                      group, links.base + "/series/" + account + std::to_string(ep.id) + ".mp4");
            }
    };
    // The header points players at the XMLTV guide, passing the encoded credentials as query
    // values.
    const std::string header = "#EXTM3U url-tvg=\"" + links.base +
                               "/xmltv.php?username=" + pathSegment(links.username) +
                               "&password=" + pathSegment(links.password) + "\"\n";
    // Channels, movies and series follow in that order with no separator or closing text, since
    // every entry already ends with its own newline.
    return std::make_unique<TextStream>(
        header,
        std::vector<TextStream::Part>{
            {channels + 1, live}, {m_catalogue.movieCount(), movies}, {m_catalogue.seriesCount(), series}},
        "", "");
}

}  // namespace orvane::panel
