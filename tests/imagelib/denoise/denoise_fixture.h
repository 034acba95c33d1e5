#pragma once
// Shared pictures, parameter blocks and helpers of the denoise tests.
#include "MP_calc.h"
#include "core/mp_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

namespace dntest {

using Pic = std::vector<uint16_t>;
using KernelFn = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

// Texture with edges, a ramp, stripes, noise and a few pixels at both ends
// of the range.
inline Pic texturePic(int W, int H, unsigned seed)
{
    std::mt19937 rng(seed);
    Pic p((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) {
                double v = 30000.0 + 16000.0 * std::sin(0.9 * x + 0.5 * c) * std::cos(0.7 * y) +
                           9000.0 * (((x / 3 + y / 2 + c) % 3) - 1) + 400.0 * (x - y) +
                           (double)((int)(rng() % 5001) - 2500);
                if ((x * 7 + y * 5 + c) % 23 == 0)
                    v = (x + y) % 2 ? 65535.0 : 0.0;
                p[((size_t)y * W + x) * 3 + c] = (uint16_t)std::min(65535.0, std::max(0.0, v));
            }
    return p;
}

// A flat grey-ish picture with mild noise: what the denoise kernels exist for.
inline Pic noisyPic(int W, int H, unsigned seed, int amplitude = 1500)
{
    std::mt19937 rng(seed);
    Pic p((size_t)W * H * 3);
    for (size_t i = 0; i < p.size(); ++i) {
        const int base = 20000 + 8000 * (int)(i % 3) + (int)((i / 3) % (size_t)W) * 40;
        p[i] = (uint16_t)std::min(65535, std::max(0, base + (int)(rng() % (2 * amplitude + 1)) - amplitude));
    }
    return p;
}

inline Pic uniformPic(int W, int H, uint16_t r, uint16_t g, uint16_t b)
{
    Pic p((size_t)W * H * 3);
    for (size_t i = 0; i < p.size(); i += 3) {
        p[i] = r;
        p[i + 1] = g;
        p[i + 2] = b;
    }
    return p;
}

// Six curve knots at x = 0, 0.2, ..., 1 with the given heights.
inline void setCurve(MP_Params *p, int row, const float y[6])
{
    for (int k = 0; k < 6; ++k) {
        p->p[row][2 * k] = 0.2f * (float)k;
        p->p[row][2 * k + 1] = y[k];
    }
}
inline void flatCurve(MP_Params *p, int row, float v)
{
    const float y[6] = {v, v, v, v, v, v};
    setCurve(p, row, y);
}

// The library's lookup tables are built on first use. A parameter block with the usual luminance weights, full size, no blend
// (layer row at opacity 100) and a flat masking curve of 1.
inline std::unique_ptr<MP_Params> baseParams(int splineRow, int layerRow)
{
    static const bool tables = (MP_BuildLookupTables(), true); // the library's exp table
    (void)tables;
    std::unique_ptr<MP_Params> p(new MP_Params());
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = 1.0f;
    if (splineRow >= 0)
        flatCurve(p.get(), splineRow, 1.0f);
    if (layerRow >= 0) {
        p->p[layerRow][0] = 0.0f;
        p->p[layerRow][1] = 100.0f;
    }
    return p;
}

struct ThreadScope {
    explicit ThreadScope(int n) { MP_UI_SetIdealThreadCount(n); }
    ~ThreadScope() { MP_UI_SetIdealThreadCount(4); }
};

struct PanoramaScope {
    explicit PanoramaScope(int m) { MP_UI_SetPanoramaMode(m); }
    ~PanoramaScope() { MP_UI_SetPanoramaMode(0); }
};

inline int maxDiff(const Pic &a, const Pic &b)
{
    if (a.size() != b.size())
        return 1 << 30;
    int m = 0;
    for (size_t i = 0; i < a.size(); ++i)
        m = std::max(m, std::abs((int)a[i] - (int)b[i]));
    return m;
}

// Runs a kernel from src into a fresh destination.
inline Pic run(KernelFn fn, const Pic &src, int W, int H, MP_Params *p, int *result = nullptr)
{
    Pic s = src, d(src.size(), 0x1234);
    const int r = fn(W, H, s.data(), d.data(), 6, 6, p);
    if (result)
        *result = r;
    EXPECT_EQ(s, src) << "the source must stay untouched";
    return d;
}

// The same kernel in place.
inline Pic runInPlace(KernelFn fn, const Pic &src, int W, int H, MP_Params *p)
{
    Pic s = src;
    EXPECT_EQ(fn(W, H, s.data(), s.data(), 6, 6, p), 0);
    return s;
}

// A picture too large for any memory: the kernel must refuse before it
// touches a buffer (the tiny buffers below would be overrun otherwise).
inline void expectRefusesImpossibleSize(KernelFn fn, MP_Params *p)
{
    Pic s(3 * 16, 7), d(3 * 16, 0xABCD);
    const Pic before = d;
    const int huge = 1 << 21;
    EXPECT_EQ(fn(huge, huge, s.data(), d.data(), 6, 6, p), -1);
    EXPECT_EQ(d, before);
}

} // namespace dntest
