// The point-spread function estimate of the camera-shake reduction and its
// luminance plane against plain loops written from their formulas: for every
// offset (dx, dy) of the window, 1 minus the root-mean-square difference
// between the plane (luminance, detail or their mix) and the plane shifted by
// the offset, over the grid of sample points (r + 1 + a step, r + 1 + b step).
//
// The reference sums the squared differences per offset in the order of the
// formula (sample rows outer, columns inner) in single precision, as the task
// promises for its four-offsets-at-once form too, so the values must match
// bit for bit.
#include "MP_calc.h"
#include "sharpen/mp_deconv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using Plane = std::vector<uint16_t>;

// A blurred-looking texture: a smooth pattern smeared along a diagonal plus
// noise, so that the estimate has a clear ridge and is far from flat.
Plane texturePlane(int W, int H, unsigned seed)
{
    std::mt19937 rng(seed);
    Plane p((size_t)W * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            double v = 0.0;
            for (int k = 0; k < 4; ++k)
                v += 30000.0 + 20000.0 * std::sin(0.7 * (x - k) + 0.3 * (y - k)) * std::cos(0.45 * (y - k));
            v = v / 4.0 + (double)((int)(rng() % 8001) - 4000);
            p[(size_t)y * W + x] = (uint16_t)std::min(65535.0, std::max(0.0, v));
        }
    return p;
}

std::vector<float> referencePSF(const Plane &P, const Plane &D, int W, int H, int r, int step, float type)
{
    const float k = 1.0f / 65535.0f;
    const int hx = W / 2 - r - 1, hy = H / 2 - r - 1;
    int Nx = 0, Ny = 0;
    for (int v = -hx; hx >= 0 && v <= hx; v += step)
        ++Nx;
    for (int v = -hy; hy >= 0 && v <= hy; v += step)
        ++Ny;
    const float N = std::max(0.001f, (float)Nx * (float)Ny);
    std::vector<float> out((size_t)(2 * r + 1) * (2 * r + 1));
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            float S = 0.0f;
            for (int b = 0; b < Ny; ++b)
                for (int a = 0; a < Nx; ++a) {
                    const int px = r + 1 + a * step, py = r + 1 + b * step;
                    const int qx = px + dx, qy = py + dy;
                    EXPECT_TRUE(qx >= 0 && qx < W && qy >= 0 && qy < H);
                    const int dP = (int)P[(size_t)qy * W + qx] - (int)P[(size_t)py * W + px];
                    const int dD = (int)D[(size_t)qy * W + qx] - (int)D[(size_t)py * W + px];
                    float d;
                    if (type < 0.001f)
                        d = (float)dP * k;
                    else if (type > 0.999f)
                        d = (float)dD * k;
                    else
                        d = (float)dP * (1.0f - type) * k + (float)dD * type * k;
                    S += d * d;
                }
            out[(size_t)(dy + r) * (2 * r + 1) + (dx + r)] = 1.0f - std::sqrt(S * (1.0f / N));
        }
    return out;
}

} // namespace

TEST(DeconvolutionReference, PSFEstimateMatchesThePlainLoop)
{
    struct Case {
        int W, H, r, step;
        float type;
    };
    // window widths 2r + 1 of 3, 5, 9 and 11: the four-offset lanes with and
    // without a remainder; odd and even sizes; sampling steps 1 to 3
    const Case cases[] = {
        {24, 17, 4, 1, 0.0f},  {24, 17, 4, 3, 1.0f},  {23, 18, 5, 2, 0.4f}, {24, 17, 2, 1, 0.75f},
        {31, 26, 5, 1, 0.0f},  {31, 26, 1, 2, 0.5f},  {9, 9, 1, 1, 0.0f},   {40, 33, 7, 3, 0.2f},
    };
    const int Z = 8;
    const size_t gridSize = (size_t)(2 * Z + 1) * (2 * Z + 1);
    unsigned seed = 5;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.W) + "x" + std::to_string(c.H) + " r=" + std::to_string(c.r) +
                     " step=" + std::to_string(c.step) + " type=" + std::to_string(c.type));
        Plane P = texturePlane(c.W, c.H, seed++);
        Plane D = texturePlane(c.W, c.H, seed++);
        const std::vector<float> want = referencePSF(P, D, c.W, c.H, c.r, c.step, c.type);

        const float sentinel = -7.0f;
        std::vector<float> grid(gridSize, sentinel);
        MP_DeconvVars v;
        std::memset(&v, 0, sizeof v);
        v.W = c.W;
        v.H = c.H;
        v.Z = Z;
        v.r = c.r;
        v.step = c.step;
        v.type = c.type;
        v.P = P.data();
        v.D = D.data();
        v.grid = grid.data();
        // the kernel rows in two inclusive ranges, as the driver splits them
        TaskFuncParams tp;
        std::memset(&tp, 0, sizeof tp);
        tp.vars = &v;
        tp.y_start = -c.r;
        tp.y_end = 0;
        MP_Task_calcPixelCreatePSF(tp);
        tp.y_start = 1;
        tp.y_end = c.r;
        MP_Task_calcPixelCreatePSF(tp);

        float lo = 1.0f;
        for (int dy = -Z; dy <= Z; ++dy)
            for (int dx = -Z; dx <= Z; ++dx) {
                const float got = grid[(size_t)(dy + Z) * (2 * Z + 1) + (dx + Z)];
                if (std::abs(dx) > c.r || std::abs(dy) > c.r) {
                    ASSERT_EQ(got, sentinel) << "outside the window at " << dx << "," << dy;
                    continue;
                }
                const float ref = want[(size_t)(dy + c.r) * (2 * c.r + 1) + (dx + c.r)];
                ASSERT_EQ(got, ref) << "offset " << dx << "," << dy;
                lo = std::min(lo, got);
            }
        EXPECT_EQ(grid[(size_t)Z * (2 * Z + 1) + Z], 1.0f);
        // textured input: the estimate is far from the flat picture's all-ones
        EXPECT_LT(lo, 0.95f);
    }
}

// The luminance plane: (wr R + wg G + wb B) >> 14 with the 14-bit weights
// truncated from the luminance weights.
TEST(DeconvolutionReference, LuminancePlaneMatchesThePlainLoop)
{
    const int W = 13, H = 7;
    std::mt19937 rng(17);
    std::vector<uint16_t> src((size_t)W * H * 3);
    for (auto &s : src)
        s = (uint16_t)(rng() & 0xFFFF);
    src[0] = src[1] = src[2] = 65535;
    MP_Params params;
    std::memset(&params, 0, sizeof params);
    params.lumr = 0.2126f;
    params.lumg = 0.7152f;
    params.lumb = 0.0722f;
    Plane P((size_t)W * H, 1);
    MP_DeconvVars v;
    std::memset(&v, 0, sizeof v);
    v.W = W;
    v.H = H;
    v.src = src.data();
    v.P = P.data();
    TaskFuncParams tp;
    std::memset(&tp, 0, sizeof tp);
    tp.params = &params;
    tp.vars = &v;
    tp.y_start = 0;
    tp.y_end = H;
    const int saved = MP_UI_GetAdaptiveLumPerPixelMode();
    MP_UI_SetAdaptiveLumPerPixelMode(0);
    MP_TaskPre2_calcPixelKernelSharpen(tp);
    MP_UI_SetAdaptiveLumPerPixelMode(saved);
    const uint32_t wr = (uint32_t)(params.lumr * 16384.0f), wg = (uint32_t)(params.lumg * 16384.0f),
                   wb = (uint32_t)(params.lumb * 16384.0f);
    for (size_t i = 0; i < P.size(); ++i)
        ASSERT_EQ(P[i], (uint16_t)((wr * src[3 * i] + wg * src[3 * i + 1] + wb * src[3 * i + 2]) >> 14)) << i;
}
