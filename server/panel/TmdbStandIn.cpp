/*
 * Builds TMDB-shaped JSON credit answers from hashes of the requested id, so the same id always
 * gets the same cast or filmography without any store. The people in a movie's cast are invented
 * from the hash, while a person's films are catalogue movies picked by index.
 */
#include "TmdbStandIn.h"

#include "JsonText.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace orvane::panel {

namespace {

// Ten character names; each credit picks one from bits 40 and up of its hash.
constexpr std::array<std::string_view, 10> kRoles = {"Detective", "The Captain", "Herself",  "Dr. Vale",
                                                     "The Mayor", "Young Anna",  "Narrator", "The Pilot",
                                                     "Marco",     "Sergeant"};

// Hex text for profile and poster file names, the way TMDB names its images.
std::string imageName(uint64_t seed) {
    // A slash, 16 hex digits, ".png" and the terminator make 22 bytes, which fits.
    char buf[24];
    std::snprintf(buf, sizeof buf, "/%016llx.png", static_cast<unsigned long long>(seed));
    return buf;
}

}  // namespace

std::string TmdbStandIn::movieCredits(int64_t movieId) const {
    const uint64_t seed = DemoCatalogue::hash(77, uint64_t(movieId));
    // Six to ten cast members; for example seed % 5 == 2 gives eight.
    const int count = 6 + int(seed % 5);
    std::string out;
    JsonText j(out);
    j.raw("{").key("id").num(movieId).next("cast").raw("[");
    for (int i = 0; i < count; ++i) {
        if (i) out += ',';
        const uint64_t h = DemoCatalogue::hash(seed, uint64_t(i));
        // Ids run from 1000 to 4,000,999, and gender, popularity, photo and role come from other
        // bit ranges of the same hash, so they vary separately per credit.
        const int64_t personId = 1000 + int64_t(h % 4'000'000);
        const std::string name = DemoCatalogue::personName(h);
        j.raw("{").key("adult").raw("false");
        j.next("gender").num(int((h >> 20) % 3));
        j.next("id").num(personId);
        j.next("known_for_department").str("Acting");
        j.next("name").str(name);
        j.next("original_name").str(name);
        j.next("popularity").tenths(10 + int((h >> 24) % 400));
        // Some people have no photo; the key is then left out.
        if ((h >> 32) % 5 != 3)
            j.next("profile_path").str(imageName(DemoCatalogue::hash(uint64_t(personId), 1)));
        j.next("cast_id").num(i + 1);
        j.next("character").str(std::string(kRoles[(h >> 40) % kRoles.size()]));
        // Drops the leading slash of the image name, leaving 16 hex digits taken from the credit's
        // hash.
        j.next("credit_id").str(imageName(h).substr(1, 16));
        j.next("order").num(i);
        j.raw("}");
    }
    j.raw("]").next("crew").raw("[]}");
    return out;
}

std::string TmdbStandIn::personMovieCredits(int64_t personId) const {
    // Five to twelve films; the list depends only on the person id, not on any movie whose cast
    // named that person.
    const uint64_t seed = DemoCatalogue::hash(88, uint64_t(personId));
    const int count = 5 + int(seed % 8);
    std::string out;
    JsonText j(out);
    j.raw("{").key("id").num(personId).next("cast").raw("[");
    for (int i = 0; i < count; ++i) {
        if (i) out += ',';
        const uint64_t h = DemoCatalogue::hash(seed, uint64_t(i));
        // Picks a catalogue movie by hash modulo the movie count, so one movie can appear twice in
        // the list.
        const auto movie = m_catalogue.movie(int(h % uint64_t(m_catalogue.movieCount())));
        char released[40];
        std::snprintf(released, sizeof released, "%04d-%02d-%02d", movie.year, movie.month, movie.day);
        j.raw("{").key("adult").raw("false");
        j.next("backdrop_path").str(imageName(DemoCatalogue::hash(h, 2)));
        j.next("genre_ids").raw("[18]");
        // Movies without a TMDB id get 900000 plus their catalogue index.
        j.next("id").num(movie.tmdbId ? movie.tmdbId : 900000 + movie.index);
        j.next("original_language").str("en");
        j.next("original_title").str(movie.baseTitle);
        j.next("overview").str(movie.plot);
        j.next("popularity").tenths(10 + int((h >> 24) % 900));
        j.next("poster_path").str(imageName(DemoCatalogue::hash(h, 3)));
        j.next("release_date").str(released);
        j.next("title").str(movie.baseTitle);
        j.next("video").raw("false");
        // TMDB writes whole averages without a fraction; the player's rule takes either.
        if (movie.ratingTenths % 10 == 0)
            j.next("vote_average").num(movie.ratingTenths / 10);
        else
            j.next("vote_average").tenths(movie.ratingTenths);
        // A vote count from 0 to 19,999, taken from bits 44 and up.
        j.next("vote_count").num(int64_t((h >> 44) % 20000));
        j.next("character").str(std::string(kRoles[(h >> 40) % kRoles.size()]));
        j.next("credit_id").str(imageName(h).substr(1, 16));
        j.next("order").num(int((h >> 12) % 20));
        j.raw("}");
    }
    j.raw("]").next("crew").raw("[]}");
    return out;
}

std::string TmdbStandIn::notFound() {
    // TMDB's fixed not-found body, with status code 34.
    return "{\"success\":false,\"status_code\":34,\"status_message\":\"The resource you requested could not "
           "be "
           "found.\"}";
}

}  // namespace orvane::panel
