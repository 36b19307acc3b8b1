/*
 * Generates a fake streaming-panel catalogue of live channels, movies, series and episodes from a
 * size, storing no items. The constructor fixes only the counts, the id bases and the category
 * lists. channel(), movie(), series() and episode() build each record on demand from hash() of its
 * index, so one index always yields the same record. The *Index functions and episodeById() turn
 * ids back into indexes. Each kind of id lives in its own numeric range. Category ids run on from
 * 1 through all three sections.
 */
#include "DemoCatalogue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace orvane::panel {

namespace {

// Returns words[seed % N]. N comes from the array type, so the index is always in range. Callers
// shift one hash by different amounts to draw separate, largely independent picks from it.
template <size_t N>
std::string_view pick(const std::array<std::string_view, N>& words, uint64_t seed) {
    return words[seed % N];
}

constexpr std::array<std::string_view, 10> kLiveGenres = {
    "News",          "Sports", "Kids",      "Music",  "Documentary",
    "Entertainment", "Movies", "Lifestyle", "Comedy", "Science"};
constexpr std::array<std::string_view, 15> kCountries = {"UK", "US", "FR", "DE", "ES", "IT", "PT", "NL",
                                                         "PL", "TR", "AR", "IN", "BR", "CA", "SE"};
constexpr std::array<std::string_view, 32> kBrands = {
    "Horizon", "Nova",    "Atlas",  "Meridian", "Aurora",  "Vertex",  "Pulse",  "Summit",
    "Harbor",  "Beacon",  "Lumen",  "Orbit",    "Crystal", "Falcon",  "Coral",  "Zenith",
    "Prime",   "Vista",   "Echo",   "Radiant",  "Polar",   "Sierra",  "Cobalt", "Amber",
    "Velvet",  "Granite", "Silver", "Crimson",  "Jade",    "Capital", "Metro",  "Fjord"};
// " HD" appears twice, so it is drawn for two hash values in six and each other suffix for one.
constexpr std::array<std::string_view, 6> kQualities = {"", " HD", " FHD", " HD", " 4K", " SD"};

constexpr std::array<std::string_view, 16> kMovieGenres = {
    "Action",  "Comedy", "Drama", "Thriller",  "Science Fiction", "Animation", "Documentary", "Horror",
    "Romance", "Family", "Crime", "Adventure", "Fantasy",         "War",       "Western",     "Music"};
// Each prefix is pasted straight before a genre or title, so every non-empty one carries its own
// separator.
constexpr std::array<std::string_view, 6> kMoviePrefixes = {"", "4K | ", "EN | ", "FR | ", "DE | ", "ES | "};
constexpr std::array<std::string_view, 10> kSeriesGenres = {
    "Drama Series",     "Crime Series", "Comedy Series", "Kids Series", "Documentary Series",
    "Sci-Fi & Fantasy", "Reality",      "Anime",         "Mystery",     "Soap"};
constexpr std::array<std::string_view, 4> kSeriesPrefixes = {"", "EN | ", "FR | ", "4K | "};

constexpr std::array<std::string_view, 32> kAdjectives = {
    "Silent",    "Last",    "Hidden",  "Broken",  "Golden",   "Dark",   "Eternal",  "Lost",
    "Forgotten", "Crimson", "Frozen",  "Burning", "Distant",  "Secret", "Wild",     "Fallen",
    "Midnight",  "Final",   "Endless", "Hollow",  "Savage",   "Gentle", "Restless", "Electric",
    "Velvet",    "Iron",    "Paper",   "Glass",   "Northern", "Quiet",  "Scarlet",  "Bright"};
constexpr std::array<std::string_view, 36> kNouns = {
    "Harbor",  "Horizon", "Kingdom", "Garden",   "River",    "Empire",    "Promise",  "Shadow",  "Storm",
    "Journey", "Island",  "Signal",  "Protocol", "Mirror",   "Orchard",   "Frontier", "Legacy",  "Witness",
    "Voyage",  "Heist",   "Letter",  "Summer",   "Winter",   "Citadel",   "Station",  "Café",    "Mountain",
    "Ocean",   "Theory",  "Circuit", "Carnival", "Serenade", "Labyrinth", "Compass",  "Lantern", "Fiesta"};
constexpr std::array<std::string_view, 16> kPlaces = {
    "Paris",    "Tokyo",   "Avalon",    "Marrakesh", "Sevilla", "Kraków",   "Oslo",     "Lisbon",
    "Brooklyn", "Nairobi", "São Paulo", "Reykjavík", "Havana",  "Istanbul", "Montréal", "Kyoto"};
constexpr std::array<std::string_view, 24> kFirstNames = {
    "Emma",   "Liam",  "Olivia", "Noah", "Ava",   "Lucas", "Mia",   "Mateo",
    "Chloé",  "Hugo",  "Sofia",  "Leon", "Amara", "Kenji", "Priya", "Diego",
    "Ingrid", "Tomás", "Zara",   "Elif", "Marco", "Nadia", "Oskar", "Yara"};
constexpr std::array<std::string_view, 22> kLastNames = {
    "Carter", "Moreau",   "Rossi",  "Schneider", "García",  "Nakamura", "Okafor",  "Lindqvist",
    "Novak",  "Kowalski", "Haddad", "Silva",     "Bennett", "Dubois",   "Fischer", "Ortega",
    "Patel",  "Reyes",    "Sato",   "Walsh",     "Jansen",  "Costa"};
constexpr std::array<std::string_view, 8> kPlotOpenings = {
    "A reluctant hero",        "A lonely lighthouse keeper", "A retired detective",
    "A young musician",        "An ambitious journalist",    "A small-town doctor",
    "A street-smart teenager", "A brilliant engineer"};
constexpr std::array<std::string_view, 8> kPlotTurns = {"must uncover the truth behind",
                                                        "is drawn into the mystery of",
                                                        "races against time to save",
                                                        "discovers a secret hidden in",
                                                        "fights to rebuild",
                                                        "is haunted by the memory of",
                                                        "sets out on a journey to find",
                                                        "stumbles upon a conspiracy around"};
constexpr std::array<std::string_view, 8> kCountryLists = {"US", "GB", "FR", "US, GB",
                                                           "DE", "ES", "IT", "CA, US"};
constexpr std::array<std::string_view, 16> kEpisodeNames = {
    "The Return",         "Crossroads",        "Old Friends", "Into the Storm", "Aftermath", "Homecoming",
    "The Long Night",     "Secrets",           "Reckoning",   "New Beginnings", "Déjà Vu",   "Fault Lines",
    "Point of No Return", "Smoke and Mirrors", "Crossfire",   "Finale"};

// Ids of kinds live in separate ranges so one number names one thing, as panels do.
constexpr int64_t kLiveBase = 1001;
constexpr int kEpisodeSlotsPerSeries = 64;  // 4 seasons of 16 episodes
// Together with kEpisodeSlotsPerSeries these fix the ordinary episode layout: slot = (season-1)*16
// + (number-1), for seasons 1 to 4 of at most 16 episodes.
constexpr int kMaxSeasons = 4;
constexpr int kMaxEpisodes = 16;

// Added dates spread over two years before a fixed day, so every run lists the same dates.
constexpr int64_t kAddedEnd = 1'735'689'600;  // 2025-01-01
// Added times are kAddedEnd minus a hash value modulo this span, so they fall between kAddedEnd -
// span + 1 and kAddedEnd.
constexpr int64_t kAddedSpan = 2 * 365 * 86400;

// Only ASCII A-Z is lowered. The bytes of multi-byte UTF-8 letters, such as the é in "Café", pass
// through unchanged.
std::string lowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

// Rounds to the nearest integer before clamping. For example, sqrt(500) = 22.36 gives 22, while
// 1.8 rounds to 2 and is then raised to a low of 3.
int clampCount(double value, int low, int high) {
    return std::clamp(int(std::lround(value)), low, high);
}

// Each part comes from a different 8-bit shift of the seed: an opening, a turn and a lower-cased
// noun, then the subject in quotes, e.g. "A young musician fights to rebuild the garden in \"Lost
// Harbor\".".
std::string plotFor(uint64_t seed, std::string_view subject) {
    std::string plot(pick(kPlotOpenings, seed));
    plot += ' ';
    plot += pick(kPlotTurns, seed >> 8);
    plot += " the ";
    plot += lowerAscii(pick(kNouns, seed >> 16));
    plot += " in \"";
    plot += subject;
    plot += "\".";
    return plot;
}

// Joins count names with ", ". Person i is seeded by hash(seed, i), so the names in one list draw
// from unrelated seeds. A count of 0 gives an empty string.
std::string people(uint64_t seed, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        if (i) out += ", ";
        out += DemoCatalogue::personName(DemoCatalogue::hash(seed, uint64_t(i)));
    }
    return out;
}

}  // namespace

// The inputs are combined first and then passed through the mixing steps below. Equal arguments
// always give equal results, and every generated record depends on that.
uint64_t DemoCatalogue::hash(uint64_t a, uint64_t b, uint64_t c) {
    // splitmix64 over the three inputs: cheap, and neighbouring indexes look unrelated.
    uint64_t x = a * 0x9E3779B97F4A7C15ull ^ (b + 0x632BE59BD9B4E019ull) * 0xBF58476D1CE4E5B9ull ^
                 (c + 0x85157AF5ull) * 0x94D049BB133111EBull;
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBull;
    x ^= x >> 31;
    return x;
}

// The first name comes from seed % 24 and the last name from seed >> 12, so the two choices rest
// mostly on different bits.
std::string DemoCatalogue::personName(uint64_t seed) {
    std::string name(pick(kFirstNames, seed));
    name += ' ';
    name += pick(kLastNames, seed >> 12);
    return name;
}

// seed % 5 chooses one of five title shapes, and shifted bits choose the words. When (seed >> 28)
// % 11 is 0, for about one seed in eleven, " 2" is appended.
std::string DemoCatalogue::movieBaseTitle(uint64_t seed) {
    const std::string_view adj = pick(kAdjectives, seed >> 4);
    const std::string_view noun = pick(kNouns, seed >> 12);
    const std::string_view place = pick(kPlaces, seed >> 20);
    std::string t;
    switch (seed % 5) {
        case 0:
            t = "The " + std::string(adj) + ' ' + std::string(noun);
            break;
        case 1:
            t = std::string(adj) + ' ' + std::string(noun);
            break;
        case 2:
            t = "The " + std::string(noun) + " of " + std::string(place);
            break;
        case 3:
            t = std::string(noun) + " in " + std::string(place);
            break;
        default:
            t = "The " + std::string(noun);
            break;
    }
    if ((seed >> 28) % 11 == 0) t += " 2";
    return t;
}

// Only counts, id bases and categories are set here. For example, a clamped size of 1700 gives
// 1700*5/17 = 500 channels, 200 series and 1700-500-200 = 1000 movies.
DemoCatalogue::DemoCatalogue(int size, int liveCategories, int movieCategories, LongSeries longSeries)
    : m_size(std::clamp(size, MinSize, MaxSize)) {
    // Proportions of a large real panel: per 17 items, 5 channels, 10 movies, 2 series.
    m_channels = std::max(1, int(int64_t(m_size) * 5 / 17));
    m_series = std::max(1, int(int64_t(m_size) * 2 / 17));
    m_movies = std::max(1, m_size - m_channels - m_series);
    // Movie ids start at the next multiple of 10000 above the last channel id, and episode ids at
    // the next multiple of 100000 above the last movie id. With 500 channels and 1000 movies:
    // (1501/10000+1)*10000 = 10000, then (11000/100000+1)*100000 = 100000.
    m_movieBase = (int64_t(kLiveBase + m_channels) / 10000 + 1) * 10000;
    m_episodeBase = ((m_movieBase + m_movies) / 100000 + 1) * 100000;
    // A long series is added only when both counts are positive. Its counts are capped, and it
    // takes the index just after the ordinary series, which is why m_series grows by one.
    if (longSeries.seasons > 0 && longSeries.episodes > 0) {
        m_long.seasons = std::min(longSeries.seasons, MaxLongSeasons);
        m_long.episodes = std::min(longSeries.episodes, MaxLongEpisodes);
        m_longIndex = m_series++;
    }

    // nextId is shared by all sections, so the ids of each section form one consecutive run
    // starting at m_firstCategoryId. Item builders and categoryName find a category by subtracting
    // that start.
    int nextId = 1;
    auto add = [&](Section s, std::string name, std::string genre, std::string prefix, bool adult) {
        m_categories[int(s)].push_back(
            {nextId++, std::move(name), std::move(genre), std::move(prefix), adult});
    };

    // A positive requested count is clamped. Otherwise the count is about the square root of the
    // channel count, e.g. 500 channels give 22 categories.
    const int liveRegular = liveCategories > 0 ? std::clamp(liveCategories, 1, MaxLiveCategories)
                                               : clampCount(std::sqrt(double(m_channels)), 3, 300);
    m_firstCategoryId[int(Section::Live)] = nextId;
    for (int j = 0; j < liveRegular; ++j) {
        // Genres cycle fastest, then countries: j = 0 is "UK | News" and j = 10 is "US | News".
        // From j = 150 the 150 pairs repeat with a number, so j = 150 is "UK | News 2".
        const auto genre = kLiveGenres[j % kLiveGenres.size()];
        const auto country = kCountries[(j / kLiveGenres.size()) % kCountries.size()];
        std::string name = std::string(country) + " | " + std::string(genre);
        if (j >= int(kLiveGenres.size() * kCountries.size()))
            name += ' ' + std::to_string(j / (kLiveGenres.size() * kCountries.size()) + 1);
        add(Section::Live, name, std::string(genre), std::string(country), false);
    }
    // The adult category sits just before the final empty one, and pickCategory relies on that
    // order.
    add(Section::Live, "Adult 18+", "Adult", "", true);
    add(Section::Live, "PPV Events", "", "", false);  // empty, as panels often have

    // The default is 0.9 × sqrt(movie count), rounded and clamped to 3..400, so 1000 movies give
    // 28.
    const int movieRegular = movieCategories > 0 ? std::clamp(movieCategories, 1, MaxMovieCategories)
                                                 : clampCount(std::sqrt(double(m_movies)) * 0.9, 3, 400);
    m_firstCategoryId[int(Section::Movie)] = nextId;
    for (int j = 0; j < movieRegular; ++j) {
        const auto genre = kMovieGenres[j % kMovieGenres.size()];
        // At j = 16 the genres wrap back to "Action" with prefix "4K | ". Past 96 combinations a
        // number is appended.
        const auto prefix = kMoviePrefixes[(j / kMovieGenres.size()) % kMoviePrefixes.size()];
        std::string name = std::string(prefix) + std::string(genre);
        if (j >= int(kMovieGenres.size() * kMoviePrefixes.size()))
            name += ' ' + std::to_string(j / (kMovieGenres.size() * kMoviePrefixes.size()) + 1);
        add(Section::Movie, name, std::string(genre), std::string(prefix), false);
    }
    add(Section::Movie, "Adult Movies", "Adult", "", true);
    add(Section::Movie, "Coming Soon", "", "", false);

    // Series categories have no count option and no adult entry. 200 series give 14 regular
    // categories plus "Coming Soon".
    const int seriesRegular = clampCount(std::sqrt(double(m_series)), 2, 200);
    m_firstCategoryId[int(Section::Series)] = nextId;
    for (int j = 0; j < seriesRegular; ++j) {
        const auto genre = kSeriesGenres[j % kSeriesGenres.size()];
        const auto prefix = kSeriesPrefixes[(j / kSeriesGenres.size()) % kSeriesPrefixes.size()];
        std::string name = std::string(prefix) + std::string(genre);
        if (j >= int(kSeriesGenres.size() * kSeriesPrefixes.size()))
            name += ' ' + std::to_string(j / (kSeriesGenres.size() * kSeriesPrefixes.size()) + 1);
        add(Section::Series, name, std::string(genre), std::string(prefix), false);
    }
    add(Section::Series, "Coming Soon", "", "", false);
}

const std::vector<DemoCatalogue::Category>& DemoCatalogue::categories(Section section) const {
    return m_categories[int(section)];
}

// Expects an id from this section. With 24 live categories, for instance, movie ids start at 25,
// and movie id 27 is position 2.
const std::string& DemoCatalogue::categoryName(Section section, int categoryId) const {
    return m_categories[int(section)][categoryId - m_firstCategoryId[int(section)]].name;
}

// Items with index % 25 == 12, one in 25, go to the adult category when the section has one. All
// others are spread over the regular categories by hash, so the empty last category never receives
// an item.
int DemoCatalogue::pickCategory(Section section, int index, int salt) const {
    const auto& cats = m_categories[int(section)];
    // The last category is the empty one; the adult one, where present, comes just before it.
    const bool hasAdult = cats.size() >= 2 && cats[cats.size() - 2].adult;
    // Counts the categories before the adult and empty ones, e.g. 24 live categories leave 22.
    const int regular = int(cats.size()) - 1 - (hasAdult ? 1 : 0);
    if (hasAdult && index % 25 == 12) return cats[cats.size() - 2].id;
    return cats[hash(uint64_t(section) + 1, uint64_t(index), uint64_t(salt)) % uint64_t(regular)].id;
}

DemoCatalogue::Channel DemoCatalogue::channel(int index) const {
    // The first hash argument is 11 here, 22 for movies and 33 for series, so the three kinds get
    // different hashes for the same index.
    const uint64_t h = hash(11, uint64_t(index));
    Channel c;
    c.index = index;
    c.streamId = kLiveBase + index;
    c.categoryId = pickCategory(Section::Live, index, 0);
    const Category& cat =
        m_categories[int(Section::Live)][c.categoryId - m_firstCategoryId[int(Section::Live)]];
    const std::string_view brand = pick(kBrands, h);
    c.genre = cat.genre;
    // An adult channel is named like "XXX Pulse Nights 4" (index 3 gives 3 % 9 + 1) and has no EPG
    // id. Others read like "UK: Nova News HD", with an EPG id such as "nova.news.uk".
    if (cat.adult) {
        c.name = "XXX " + std::string(brand) + " Nights " + std::to_string(index % 9 + 1);
        c.epgId = "";
    } else {
        c.name = cat.prefix + ": " + std::string(brand) + ' ' + cat.genre;
        // About one hash value in three adds a number from 1 to 4 after the genre.
        if ((h >> 20) % 3 == 0) c.name += ' ' + std::to_string((h >> 24) % 4 + 1);
        c.name += pick(kQualities, h >> 32);
        c.epgId = lowerAscii(brand) + '.' + lowerAscii(cat.genre) + '.' + lowerAscii(cat.prefix);
    }
    // Two non-adult channels in every five (index % 5 equal to 0 or 2) get an archive of 1, 3, 5
    // or 7 days.
    c.archive = !cat.adult && (index % 5 == 0 || index % 5 == 2);
    static constexpr int kArchiveDays[] = {1, 3, 5, 7};
    c.archiveDays = c.archive ? kArchiveDays[(h >> 40) % 4] : 0;
    c.added = kAddedEnd - int64_t((h >> 8) % kAddedSpan);
    return c;
}

DemoCatalogue::Movie DemoCatalogue::movie(int index) const {
    // Fields come from separate bit ranges of this one hash: year 1970-2024, month 1-12, day 1-28,
    // rating 4.0-9.2 in tenths, 80-160 minutes, and mkv for 7 of every 10 values of (h >> 26) %
    // 10.
    const uint64_t h = hash(22, uint64_t(index));
    Movie m;
    m.index = index;
    m.streamId = m_movieBase + index;
    m.categoryId = pickCategory(Section::Movie, index, 0);
    const Category& cat =
        m_categories[int(Section::Movie)][m.categoryId - m_firstCategoryId[int(Section::Movie)]];
    m.baseTitle = movieBaseTitle(h);
    m.year = 1970 + int((h >> 33) % 55);
    m.month = 1 + int((h >> 40) % 12);
    m.day = 1 + int((h >> 44) % 28);
    // Three title forms. The adult category gives "XXX " plus the base title. index % 40 == 27
    // gives an adult-looking name, e.g. 27 gives "XXX Night" and 67 gives "XXX Night 2". Otherwise
    // the title is prefix, base title and year, like "EN | Lost Harbor (1994)".
    if (cat.adult)
        m.title = "XXX " + m.baseTitle;
    else if (index % 40 == 27)  // adult by name in an ordinary category
        m.title = index < 40 ? std::string("XXX Night") : "XXX Night " + std::to_string(index / 40 + 1);
    else
        m.title = cat.prefix + m.baseTitle + " (" + std::to_string(m.year) + ')';
    m.genre = cat.genre;
    const std::string_view second = pick(kMovieGenres, h >> 50);
    // A second genre is appended only when it differs from the category's genre and the category
    // is not adult.
    if (second != m.genre && !cat.adult) m.genre += ", " + std::string(second);
    m.ratingTenths = 40 + int((h >> 12) % 53);
    m.minutes = 80 + int((h >> 18) % 81);
    m.extension = (h >> 26) % 10 < 7 ? "mkv" : "mp4";
    m.added = kAddedEnd - int64_t((h >> 5) % kAddedSpan);
    // One movie in ten (index % 10 == 7) has tmdbId 0. The rest get 100000 + index.
    m.tmdbId = index % 10 == 7 ? 0 : 100000 + index;
    // Plot, director and actors are seeded by further hashes of h rather than by its bits
    // directly.
    m.plot = plotFor(hash(h), m.baseTitle);
    m.director = personName(hash(h, 1));
    m.actors = people(hash(h, 2), 4);
    m.country = pick(kCountryLists, h >> 56);
    return m;
}

DemoCatalogue::Series DemoCatalogue::series(int index) const {
    const uint64_t h = hash(33, uint64_t(index));
    Series s;
    s.index = index;
    s.seriesId = 1 + index;
    s.categoryId = pickCategory(Section::Series, index, 0);
    const Category& cat =
        m_categories[int(Section::Series)][s.categoryId - m_firstCategoryId[int(Section::Series)]];
    const std::string_view adj = pick(kAdjectives, h >> 4);
    const std::string_view noun = pick(kNouns, h >> 12);
    const std::string_view place = pick(kPlaces, h >> 20);
    // h % 4 chooses the shape before the category prefix is added, e.g. "FR | House of Quiet
    // Garden".
    switch (h % 4) {
        case 0:
            s.title = "The " + std::string(noun);
            break;
        case 1:
            s.title = std::string(place) + ' ' + std::string(noun);
            break;
        case 2:
            s.title = std::string(adj) + ' ' + std::string(noun);
            break;
        default:
            s.title = "House of " + std::string(adj) + ' ' + std::string(noun);
            break;
    }
    s.title = cat.prefix + s.title;
    s.genre = cat.genre;
    // Gives a year of 1995-2024, a rating of 5.5-9.4, one of five episode lengths, and tmdbId 0
    // when (h >> 48) % 8 is 5, about one series in eight.
    s.year = 1995 + int((h >> 30) % 30);
    s.ratingTenths = 55 + int((h >> 36) % 40);
    static constexpr int kMinutes[] = {25, 30, 45, 50, 60};
    s.episodeMinutes = kMinutes[(h >> 42) % 5];
    s.lastModified = kAddedEnd - int64_t((h >> 7) % kAddedSpan);
    s.tmdbId = (h >> 48) % 8 == 5 ? 0 : 200000 + index;
    s.plot = plotFor(hash(h), s.title);
    s.director = personName(hash(h, 1));
    s.actors = people(hash(h, 2), 3);
    // The long series keeps the plot built from its ordinary title. It then gets a fixed title and
    // seasons × episodes from the constructor's capped values.
    if (index == m_longIndex) {
        s.title = cat.prefix + "The Long Saga";
        s.episodesPerSeason.assign(size_t(m_long.seasons), m_long.episodes);
        return s;
    }
    // Ordinary series have 2 or 3 seasons of 3 to 5 episodes each, so they always fit the 4 × 16
    // slot grid.
    const int seasons = 2 + int((h >> 52) % 2);
    for (int n = 0; n < seasons; ++n) s.episodesPerSeason.push_back(3 + int(hash(h, 3, uint64_t(n)) % 3));
    return s;
}

DemoCatalogue::Episode DemoCatalogue::episode(const Series& s, int season, int number) const {
    Episode e;
    e.seriesIndex = s.index;
    e.season = season;
    e.number = number;
    // The long series comes last, so its episodes may run past its 64 slots.
    const int perSeason = s.index == m_longIndex ? m_long.episodes : kMaxEpisodes;
    // For an ordinary series, index 3, season 2, episode 5 gives m_episodeBase + 3*64 + 1*16 + 4 =
    // m_episodeBase + 212. The long series steps each season by its own episode count instead of
    // 16.
    e.id = m_episodeBase + int64_t(s.index) * kEpisodeSlotsPerSeries + int64_t(season - 1) * perSeason +
           (number - 1);
    // Season 1 episode 1 is always "Pilot". Other titles, and a duration between 120 seconds below
    // and 119 above the series' episode length, are hashed from the episode id, so they stay fixed
    // for each episode.
    e.title = season == 1 && number == 1 ? std::string("Pilot")
                                         : std::string(pick(kEpisodeNames, hash(uint64_t(e.id), 44)));
    e.durationSecs = s.episodeMinutes * 60 + int(hash(uint64_t(e.id), 45) % 240) - 120;
    // A week between episodes, the last one added when the series was last changed.
    const int seasons = std::max(kMaxSeasons, int(s.episodesPerSeason.size()));
    // Counts back from a full 4 × 16 grid, or the long series' own size. Season 2 episode 5 of an
    // ordinary series is (4-2)*16 + (16-5) = 43 weeks before lastModified.
    e.added = s.lastModified - int64_t((seasons - season) * perSeason + (perSeason - number)) * 7 * 86400;
    return e;
}

// Inverse of channel(): stream ids from kLiveBase up to kLiveBase + channel count - 1 map to their
// index, and any other id to no value.
std::optional<int> DemoCatalogue::channelIndex(int64_t streamId) const {
    const int64_t i = streamId - kLiveBase;
    if (i < 0 || i >= m_channels) return std::nullopt;
    return int(i);
}

// Does the same for movies, relative to m_movieBase.
std::optional<int> DemoCatalogue::movieIndex(int64_t streamId) const {
    const int64_t i = streamId - m_movieBase;
    if (i < 0 || i >= m_movies) return std::nullopt;
    return int(i);
}

// Series ids are indexes counted from 1.
std::optional<int> DemoCatalogue::seriesIndex(int64_t seriesId) const {
    const int64_t i = seriesId - 1;
    if (i < 0 || i >= m_series) return std::nullopt;
    return int(i);
}

// Reverses episode()'s id layout. Slots from the long series' first slot onward are decoded with
// its own episodes per season, and the rest as 64-slot blocks of 16 per season.
std::optional<DemoCatalogue::Episode> DemoCatalogue::episodeById(int64_t id) const {
    const int64_t slot = id - m_episodeBase;
    // This check comes first because the long series' ids can run past its 64 slots, where the
    // block formula would name a series index that does not exist.
    if (m_longIndex >= 0 && slot >= int64_t(m_longIndex) * kEpisodeSlotsPerSeries) {
        const int64_t local = slot - int64_t(m_longIndex) * kEpisodeSlotsPerSeries;
        if (local >= int64_t(m_long.seasons) * m_long.episodes) return std::nullopt;
        return episode(series(m_longIndex), int(local / m_long.episodes) + 1,
                       int(local % m_long.episodes) + 1);
    }
    // For example, slot 212 gives series 3, season 20/16 + 1 = 2 and episode 212 % 16 + 1 = 5,
    // matching episode().
    if (slot < 0 || slot >= int64_t(m_series) * kEpisodeSlotsPerSeries) return std::nullopt;
    const int seriesIdx = int(slot / kEpisodeSlotsPerSeries);
    const int season = int(slot % kEpisodeSlotsPerSeries) / kMaxEpisodes + 1;
    const int number = int(slot % kMaxEpisodes) + 1;
    // The series is rebuilt to learn its season sizes.
    const Series s = series(seriesIdx);
    // Grid slots the series does not use, such as season 3 of a two-season series or episode 6 of
    // a five-episode season, name no episode.
    if (season > int(s.episodesPerSeason.size()) || season > kMaxSeasons ||
        number > s.episodesPerSeason[season - 1])
        return std::nullopt;
    return episode(s, season, number);
}

}  // namespace orvane::panel
