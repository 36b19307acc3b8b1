#pragma once

#include "DemoCatalogue.h"

#include <cstdint>
#include <optional>
#include <string>

namespace orvane::panel {

// Answers the two TMDB requests the player makes: a movie's cast and a person's movies. Any
// positive id is known, as on TMDB itself; the movies a person played in are catalogue movies,
// so the player's "find movie" search finds them.
class TmdbStandIn {
public:
    explicit TmdbStandIn(const DemoCatalogue& catalogue) : m_catalogue(catalogue) {}

    std::string movieCredits(int64_t movieId) const;
    std::string personMovieCredits(int64_t personId) const;
    static std::string notFound();

private:
    const DemoCatalogue& m_catalogue;
};

}  // namespace orvane::panel
