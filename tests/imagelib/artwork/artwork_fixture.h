// Shared set-up of the remapping-kernel tests: the library started once per
// test, coded pictures, parameter blocks and a plain bilinear reference.
#pragma once
#include "MP_calc.h"
#include "mp_test_pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

namespace arttest {

using Pic = mptest::Pic48;
using mptest::maxDiff;
using mptest::randomPic;

struct Library : ::testing::Test {
    void SetUp() override { ASSERT_EQ(MP_UI_Init("", 4), 0); }
    void TearDown() override { MP_UI_SetIdealThreadCount(4); }
};

/* A parameter block as the run-time fills it: luminance weights, preview
 * scale 1, full opacity in the layer row, neutral sliders 0.5 in rows 0..3
 * and the position rows at the centre. */
inline std::unique_ptr<MP_Params> params(int layerRow)
{
    auto p = mptest::zeroedParams(0.299f, 0.587f, 0.114f);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->loopstep = 1;
    if (layerRow >= 0)
        p->p[layerRow][1] = 100.0f;
    return p;
}

/* Red codes the column, green the row (scaled into 16 bits), blue random. */
inline Pic codedPic(int W, int H)
{
    Pic p = randomPic(W, H, 7);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            p[((size_t)y * W + x) * 3] = (uint16_t)(x * 65535 / (W > 1 ? W - 1 : 1));
            p[((size_t)y * W + x) * 3 + 1] = (uint16_t)(y * 65535 / (H > 1 ? H - 1 : 1));
        }
    return p;
}

inline const uint16_t *at(const Pic &p, int W, int x, int y) { return &p[((size_t)y * W + x) * 3]; }

/* Bilinear sample in 14-bit fixed point, written out plainly: integer parts
 * clamped into the picture, the next column and row clamped to the last,
 * rows blended first; `wrap` wraps instead of clamping. */
inline void bilinear(const Pic &p, int W, int H, float X, float Y, bool wrap, uint16_t out[3])
{
    auto axis = [wrap](float v, int n, int &i0, int &i1, int &w) {
        if (wrap) {
            while (v < 0.0f)
                v += (float)n;
            while (v >= (float)n)
                v -= (float)n;
        }
        const float fl = std::floor(v);
        int i = (int)fl;
        w = (int)(16384.0f * (v - fl));
        if (wrap) {
            i0 = i;
            i1 = i + 1 == n ? 0 : i + 1;
        } else {
            i0 = std::min(std::max(i, 0), n - 1);
            i1 = std::min(std::max(i + 1, 0), n - 1);
        }
    };
    int x0, x1, y0, y1, wx, wy;
    axis(X, W, x0, x1, wx);
    axis(Y, H, y0, y1, wy);
    for (int c = 0; c < 3; ++c) {
        const int l = (wy * at(p, W, x0, y1)[c] + (16384 - wy) * at(p, W, x0, y0)[c]) >> 14;
        const int r = (wy * at(p, W, x1, y1)[c] + (16384 - wy) * at(p, W, x1, y0)[c]) >> 14;
        out[c] = (uint16_t)((wx * r + (16384 - wx) * l) >> 14);
    }
}

/* The picture remapped by map(x, y, X, Y) (false: black), black outside
 * 0 <= X < W, 0 <= Y < H unless `wrap`. */
inline Pic remapReference(const Pic &src, int W, int H, const std::function<bool(int, int, float &, float &)> &map,
                          bool wrap = false)
{
    Pic out(src.size(), 0);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float X, Y;
            if (!map(x, y, X, Y))
                continue;
            if (!wrap && !(X >= 0.0f && Y >= 0.0f && X < (float)W && Y < (float)H))
                continue;
            bilinear(src, W, H, X, Y, wrap, &out[((size_t)y * W + x) * 3]);
        }
    return out;
}

/* sin and cos through a 65536-entry table of sin(2 pi i / 65535) indexed
 * with 65536 / 2 pi, as the rotation kernels look them up. */
inline void tableSinCos(float a, float &s, float &c)
{
    const float v = a * 10430.378f;
    const unsigned k = (unsigned)(long long)v & 0xFFFFu;
    auto entry = [](unsigned i) { return sinf((float)i * 0.000095875264f); };
    s = entry(k);
    c = entry((k + 16384u) & 0xFFFFu);
}

/* Count of channels that differ by more than `tol`. */
inline int countDiff(const Pic &a, const Pic &b, int tol)
{
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::abs((int)a[i] - (int)b[i]) > tol)
            ++n;
    return n;
}

inline Pic run(MP_KernelFunc k, const Pic &src, int W, int H, const MP_Params &p)
{
    return mptest::runKernel(k, src, W, H, p, 4242);
}

} // namespace arttest
