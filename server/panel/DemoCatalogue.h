#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvane::panel {

// One more series, listed last, with this many seasons of this many episodes each (0: none), for
// measuring long season lists.
struct DemoLongSeries {
    int seasons = 0;
    int episodes = 0;
};

// The panel's whole catalogue, derived from its size alone: every record is computed from its
// index on demand, so half a million items cost no memory and every run lists the same items.
class DemoCatalogue {
public:
    static constexpr int MinSize = 3;
    static constexpr int MaxSize = 1'000'000;

    enum class Section { Live, Movie, Series };

    struct Category {
        int id = 0;
        std::string name;
        std::string genre;   // what its items are about; "" for the empty category
        std::string prefix;  // country or quality mark its items carry in their names
        bool adult = false;
    };

    struct Channel {
        int index = 0;
        int64_t streamId = 0;
        std::string name;
        std::string epgId;
        std::string genre;  // of its category; picks the programme names
        int categoryId = 0;
        bool archive = false;
        int archiveDays = 0;
        int64_t added = 0;
    };

    struct Movie {
        int index = 0;
        int64_t streamId = 0;
        std::string title;      // as listed, with the year
        std::string baseTitle;  // without it, as TMDB would name it
        std::string genre;
        std::string plot;
        std::string director;
        std::string actors;
        std::string country;
        std::string extension;
        int categoryId = 0;
        int year = 2000;
        int month = 1;
        int day = 1;
        int ratingTenths = 0;  // 0..100
        int minutes = 90;
        int64_t added = 0;
        int64_t tmdbId = 0;  // 0: none
    };

    struct Series {
        int index = 0;
        int64_t seriesId = 0;
        std::string title;
        std::string genre;
        std::string plot;
        std::string director;
        std::string actors;
        int categoryId = 0;
        int year = 2000;
        int ratingTenths = 0;
        int episodeMinutes = 45;
        int64_t lastModified = 0;
        int64_t tmdbId = 0;
        std::vector<int> episodesPerSeason;  // season n+1 has episodesPerSeason[n] episodes
    };

    struct Episode {
        int64_t id = 0;
        int seriesIndex = 0;
        int season = 1;
        int number = 1;
        std::string title;  // the episode's own name
        int durationSecs = 0;
        int64_t added = 0;
    };

    using LongSeries = DemoLongSeries;
    static constexpr int MaxLongSeasons = 100;
    static constexpr int MaxLongEpisodes = 200;

    // liveCategories, movieCategories: how many ordinary live and movie categories; 0 picks about
    // the square root of the item count (at most 300 live, 400 movie).
    explicit DemoCatalogue(int size, int liveCategories = 0, int movieCategories = 0,
                           LongSeries longSeries = {});
    static constexpr int MaxLiveCategories = 5000;
    static constexpr int MaxMovieCategories = 5000;

    int size() const { return m_size; }
    int channelCount() const { return m_channels; }
    int movieCount() const { return m_movies; }
    int seriesCount() const { return m_series; }

    const std::vector<Category>& categories(Section section) const;
    const std::string& categoryName(Section section, int categoryId) const;

    Channel channel(int index) const;
    Movie movie(int index) const;
    Series series(int index) const;
    Episode episode(const Series& series, int season, int number) const;

    std::optional<int> channelIndex(int64_t streamId) const;
    std::optional<int> movieIndex(int64_t streamId) const;
    std::optional<int> seriesIndex(int64_t seriesId) const;
    // The series and the episode that an episode's stream id names.
    std::optional<Episode> episodeById(int64_t id) const;

    // A movie title as TMDB would have it, for the cast stand-in; the same words as the catalogue.
    static std::string movieBaseTitle(uint64_t seed);
    static std::string personName(uint64_t seed);
    static uint64_t hash(uint64_t a, uint64_t b = 0, uint64_t c = 0);

private:
    int m_size = 0;
    int m_channels = 0;
    int m_movies = 0;
    int m_series = 0;
    int m_longIndex = -1;  // the long series' index, -1 without one
    LongSeries m_long;
    int64_t m_movieBase = 0;
    int64_t m_episodeBase = 0;
    std::vector<Category> m_categories[3];
    int m_firstCategoryId[3] = {};

    int pickCategory(Section section, int index, int salt) const;
};

}  // namespace orvane::panel
