/*
 * Builds a PNG file in memory for a given size and seed. It fills raw RGB scanlines with a
 * diagonal blend between two colours taken from the seed, deflates them with zlib, and wraps the
 * result in IHDR, IDAT and IEND chunks.
 */
#include "PosterImage.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace orvane::panel {

namespace {

// Writes v big-endian, the byte order PNG uses for lengths, sizes and CRCs.
void put32(std::string& out, uint32_t v) {
    out.push_back(char(v >> 24));
    out.push_back(char(v >> 16));
    out.push_back(char(v >> 8));
    out.push_back(char(v));
}

// The CRC covers the four type bytes and the data but not the length, so start marks the position
// just after the length.
void chunk(std::string& out, const char* type, const std::string& data) {
    put32(out, uint32_t(data.size()));
    const size_t start = out.size();
    out.append(type, 4);
    out += data;
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(out.data() + start), uInt(out.size() - start));
    put32(out, uint32_t(crc));
}

// A saturated colour from a hue in 0..359, dimmed by `level` (0..255).
void hue(int h, int level, uint8_t rgb[3]) {
    // For h=90 and level 255: h%120 is 90, so x=255*30/60=127 and sector 1 gives {127,255,0},
    // which maps to about (129,220,40). h must stay below 360 so that sector stays within 0..5.
    const int x = level * (60 - std::abs(h % 120 - 60)) / 60;
    const int sector = h / 60;
    const int table[6][3] = {{level, x, 0}, {x, level, 0}, {0, level, x},
                             {0, x, level}, {x, 0, level}, {level, 0, x}};
    for (int i = 0; i < 3; ++i) rgb[i] = uint8_t(40 + table[sector][i] * 180 / 255);
}

}  // namespace

std::string PosterImage::png(int width, int height, uint64_t seed) {
    uint8_t top[3];
    uint8_t bottom[3];
    // The top colour comes from the seed's low bits at full level; the bottom colour comes from
    // bits 16 and up, dimmer.
    hue(int(seed % 360), 255, top);
    hue(int((seed >> 16) % 360), 110, bottom);

    std::string raw;
    raw.reserve(size_t(height) * (size_t(width) * 3 + 1));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < width; ++x) {
            // A diagonal blend gives some depth at poster size.
            const int t = (y * 255 / std::max(1, height - 1) * 3 + x * 255 / std::max(1, width - 1)) / 4;
            for (int c = 0; c < 3; ++c) raw.push_back(char((top[c] * (255 - t) + bottom[c] * t) / 255));
        }
    }
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::vector<Bytef> packed(packedSize);
    compress2(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(raw.data()), uLong(raw.size()), 6);

    std::string header;
    put32(header, uint32_t(width));
    put32(header, uint32_t(height));
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB, no interlace

    std::string out("\x89PNG\r\n\x1a\n", 8);
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", std::string(reinterpret_cast<const char*>(packed.data()), packedSize));
    chunk(out, "IEND", {});
    return out;
}

}  // namespace orvane::panel
