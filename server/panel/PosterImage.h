#pragma once

#include <cstdint>
#include <string>

namespace orvane::panel {

// Small PNG pictures made in memory: a two-colour gradient chosen by a seed, so posters, logos
// and photos load and differ from each other without any image files.
class PosterImage {
public:
    static std::string png(int width, int height, uint64_t seed);
};

}  // namespace orvane::panel
