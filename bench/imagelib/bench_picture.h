// Noise pictures for the image library's benchmarks: RGB48 values from a
// linear congruential generator, the same for every run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mpbench {

inline std::vector<uint16_t> noisePicture(int W, int H, uint32_t seed)
{
    std::vector<uint16_t> v(std::size_t(W) * std::size_t(H) * 3);
    for (auto &x : v) {
        seed = seed * 1664525u + 1013904223u;
        x = uint16_t(seed >> 16);
    }
    return v;
}

// The 24-megapixel (6000 x 4000) noise picture, made once for the whole
// program; cases that work in place leave noise behind.
inline std::vector<uint16_t> &noise24MP()
{
    static std::vector<uint16_t> pic = noisePicture(6000, 4000, 12345);
    return pic;
}

} // namespace mpbench
