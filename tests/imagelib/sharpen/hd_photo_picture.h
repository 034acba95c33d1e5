// The HD sharpen and denoise tests' picture: smooth ramps with hard edges and
// noise, so the similarity weights span the whole table and the masking
// curve sees every luminance. Pinned hashes depend on every value.
#ifndef HD_PHOTO_PICTURE_H
#define HD_PHOTO_PICTURE_H

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace mptest {

inline std::vector<uint16_t> hdPhotoPic(int W, int H, unsigned seed)
{
    std::mt19937 rng(seed);
    std::vector<uint16_t> p((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) {
                int v = ((x / 5 + y / 4) % 2 ? 42000 : 12000) + x * 131 + y * 57 + c * 1700 + (int)(rng() % 6000);
                p[((size_t)y * W + x) * 3 + c] = (uint16_t)(v > 65535 ? 65535 : v);
            }
    return p;
}

} // namespace mptest

#endif
