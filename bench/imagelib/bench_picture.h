// Noise pictures for the image library's benchmarks: RGB48 values from a
// linear congruential generator, the same for every run; and the parameter
// blocks the sharpening benchmarks share.
#pragma once

#include "MP_calc.h"
#include "../../tests/common/mp_fixture_pictures.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace mpbench {

// The memory-copy floor: the picture's values copied in `threads` bands by
// plain threads at once, the median of seven warm runs in ms.
inline double copyFloorMs(const uint16_t *src, uint16_t *dst, std::size_t n, int threads)
{
    auto once = [&] {
        std::vector<std::thread> ts;
        const std::size_t band = (n + (std::size_t)threads - 1) / (std::size_t)threads;
        for (int t = 0; t < threads; ++t) {
            const std::size_t a = std::min(n, band * (std::size_t)t), b = std::min(n, a + band);
            ts.emplace_back([=] { std::memcpy(dst + a, src + a, (b - a) * sizeof(uint16_t)); });
        }
        for (auto &t : ts)
            t.join();
    };
    once();
    std::vector<double> ms;
    for (int i = 0; i < 7; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        once();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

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

// A parameter block at full size and quality with the usual luminance
// weights and nothing else set.
inline MP_Params plainParams()
{
    MP_Params p{};
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    return p;
}

// MP_calcPixelSharpen at half strength, its masking curve flat at 1, the
// layer at 100 %.
inline MP_Params sharpenParams()
{
    MP_Params p = plainParams();
    p.p[0][0] = 0.5f;
    mptest::flatCurve(p, 1, 1.0f);
    p.p[2][1] = 100.0f;
    return p;
}

} // namespace mpbench
