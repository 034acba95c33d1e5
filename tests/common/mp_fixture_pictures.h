// Generated pictures and parameter blocks shared by the kernel tests and the
// benchmarks (which include this header by path). No test framework here.
#pragma once
#include "MP_calc.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace mptest {

// W x H RGB48 picture with every pixel (r, g, b).
inline std::vector<uint16_t> flatPic(int W, int H, uint16_t r, uint16_t g, uint16_t b)
{
    std::vector<uint16_t> p((size_t)W * H * 3);
    for (size_t i = 0; i < p.size(); i += 3) {
        p[i] = r;
        p[i + 1] = g;
        p[i + 2] = b;
    }
    return p;
}

// W x H RGB48 picture of smooth ramps with some noise, more like a photograph
// than plain noise: channel c of (x, y) is (x ax + y ay + c ac) % mod plus
// rng() & mask from a Mersenne twister with a fixed seed (row by row).
inline std::vector<uint16_t> rampNoisePic(int W, int H, unsigned seed, int mod = 50000, int ax = 7, int ay = 5,
                                          int ac = 9000, unsigned mask = 0x3FF)
{
    std::vector<uint16_t> p((size_t)W * H * 3);
    std::mt19937 rng(seed);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                p[((size_t)y * W + x) * 3 + c] = (uint16_t)((x * ax + y * ay + c * ac) % mod + (rng() & mask));
    return p;
}

// A parameter block as the run-time fills it for a windowed kernel: Rec. 601
// weights, scale and quality 1, loop step 1 with a large divisor (so the step
// stays 1), square window rows of half-width R, full opacity in `blendRow`
// (none when negative).
inline std::unique_ptr<MP_Params> windowParams(int R, int blendRow)
{
    std::unique_ptr<MP_Params> p(new MP_Params());
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = 1;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = 100000.0f;
    for (int dy = -R; dy <= R && dy <= 500; ++dy)
        if (dy >= -500)
            p->lx[500 + dy] = (short)R;
    p->lx_max = (short)R;
    if (blendRow >= 0)
        p->p[blendRow][1] = 100.0f;
    return p;
}

// A flat masking curve at height y in spline row `row` (six points at
// x = 0, 0.2, .. 1).
inline void flatCurve(MP_Params &p, int row, float y)
{
    for (int k = 0; k < 6; ++k) {
        p.p[row][2 * k] = 0.2f * (float)k;
        p.p[row][2 * k + 1] = y;
    }
}

// Two soft shapes in geometry row `row`: an additive ellipse over the left
// part and a weaker subtractive one inside it, so that opacities of 0, 1 and
// everything between occur.
inline void softSelection(MP_Params &p, int row)
{
    const float add[8] = {1.0f, 0.45f, 0.8f, 0.6f, 0.5f, 1.6f, 0.3f, 0.5f};
    const float sub[8] = {2.0f, 0.15f, 0.3f, 0.2f, 0.2f, 0.6f, 0.35f, 0.4f};
    for (int i = 0; i < 8; ++i) {
        p.p[row][i] = add[i];
        p.p[row][8 + i] = sub[i];
    }
    p.geometry_needed = 1;
}

} // namespace mptest
