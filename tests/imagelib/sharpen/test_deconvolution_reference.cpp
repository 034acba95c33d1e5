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
        {24, 17, 4, 1, 0.0f}, {24, 17, 4, 3, 1.0f}, {23, 18, 5, 2, 0.4f}, {24, 17, 2, 1, 0.75f},
        {31, 26, 5, 1, 0.0f}, {31, 26, 1, 2, 0.5f}, {9, 9, 1, 1, 0.0f},   {40, 33, 7, 3, 0.2f},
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

// ---- the correction pass ----
//
// The four correction tasks against a plain loop over the weight grid: the
// blur sum B and weight sum L over the kernel entries inside the picture,
// b = B / ((X + 1) L), f = (1 - t) + t (1 - (b - 1) s) with t from the noise
// table, a = 1 - |X / 65535 (f - 1)|, A = (1 - g) + g a^16,
// F = max(0, (1 - A) + A f), and every channel (or the pass's channel) times
// F, stored truncated and limited to 65535. Pixels with L = 0 keep the
// source. The reference forms B as an exact integer per kernel row and, when
// the kernel's total passes 65535, adds the rows in float in row order, as the
// formula asks; every other step is a single float expression in the
// formula's order, so the bits must match.
namespace {

struct Kernel {
    int Z, r;
    std::vector<int> wgrid, first, last, tapStart, tapDx;
    std::vector<int64_t> rowsum;
    std::vector<uint16_t> tapW;
    std::vector<ptrdiff_t> tapOff;
    int j0, j1, fMin, lMax;
    int64_t total;
    int at(int dx, int dy) const { return wgrid[(size_t)(dy + Z) * (2 * Z + 1) + (dx + Z)]; }
};

// Weights lo..255 in the (2r+1)^2 window; `holes` in 100 of them 0, and the
// rows listed in emptyRows all 0 (row trimming and empty inner rows).
Kernel makeKernel(int W, int Z, int r, unsigned seed, int lo, int holes, std::vector<int> emptyRows)
{
    std::mt19937 rng(seed);
    Kernel k;
    k.Z = Z;
    k.r = r;
    const size_t S = (size_t)(2 * Z + 1);
    k.wgrid.assign(S * S, 0);
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            int w = lo + (int)(rng() % (unsigned)(256 - lo));
            if ((int)(rng() % 100) < holes)
                w = 0;
            for (int e : emptyRows)
                if (e == dy)
                    w = 0;
            k.wgrid[(size_t)(dy + Z) * S + (dx + Z)] = w;
        }
    k.wgrid[(size_t)Z * S + Z] = 255;
    // the kernel tables as the driver derives them from the grid
    k.first.assign(S, r);
    k.last.assign(S, -r);
    k.rowsum.assign(S, 0);
    k.tapStart.assign(S + 1, 0);
    k.total = 0;
    k.fMin = k.lMax = 0;
    int n = 0;
    for (int dy = -Z; dy <= Z; ++dy) {
        k.tapStart[dy + Z] = n;
        if (dy < -r || dy > r)
            continue;
        for (int dx = -r; dx <= r; ++dx) {
            const int w = k.at(dx, dy);
            if (w <= 0)
                continue;
            k.first[dy + Z] = std::min(k.first[dy + Z], dx);
            k.last[dy + Z] = std::max(k.last[dy + Z], dx);
            k.rowsum[dy + Z] += w;
            k.tapDx.push_back(dx);
            k.tapW.push_back((uint16_t)w);
            k.tapOff.push_back((ptrdiff_t)dy * W + dx);
            ++n;
        }
        k.total += k.rowsum[dy + Z];
        if (k.first[dy + Z] <= k.last[dy + Z]) {
            k.fMin = std::min(k.fMin, k.first[dy + Z]);
            k.lMax = std::max(k.lMax, k.last[dy + Z]);
        }
    }
    k.tapStart[S] = n;
    k.j0 = r;
    k.j1 = -r;
    for (int dy = -r; dy <= r; ++dy)
        if (k.first[dy + Z] <= k.last[dy + Z]) {
            k.j0 = dy;
            break;
        }
    for (int dy = r; dy >= -r; --dy)
        if (k.first[dy + Z] <= k.last[dy + Z]) {
            k.j1 = dy;
            break;
        }
    return k;
}

uint16_t store16(float v)
{
    if (!(v > 0.0f))
        return 0;
    if (v > 65535.0f)
        return 65535;
    return (uint16_t)(int)v;
}

// dst receives the corrected values of the pixels (or the channel) the
// formula touches; the rest of dst is left as it is.
void referenceCorrection(const std::vector<uint16_t> &src, std::vector<uint16_t> &dst, const Plane &P, const Plane &D,
                         int W, int H, const Kernel &k, float s, float g, float n, int channel)
{
    const float inv = 1.0f / 65535.0f;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t pix = (size_t)y * W + x;
            if (channel >= 0 && src[pix * 3 + channel] == 0) {
                dst[pix * 3 + channel] = 0;
                continue;
            }
            uint64_t B = 0;
            float Bf = 0.0f;
            int64_t L = 0;
            for (int dy = -k.r; dy <= k.r; ++dy) {
                if (y + dy < 0 || y + dy >= H)
                    continue;
                uint64_t row = 0;
                for (int dx = -k.r; dx <= k.r; ++dx) {
                    if (x + dx < 0 || x + dx >= W)
                        continue;
                    const int w = k.at(dx, dy);
                    row += (uint64_t)w * P[(size_t)(y + dy) * W + (x + dx)];
                    L += w;
                }
                B += row;
                Bf += (float)row;
            }
            if (L == 0) {
                for (int c = 0; c < 3; ++c)
                    if (channel < 0 || c == channel)
                        dst[pix * 3 + c] = src[pix * 3 + c];
                continue;
            }
            const float X = (float)P[pix];
            const float Bv = k.total <= 65535 ? (float)B : Bf;
            const float b = Bv / ((X + 1.0f) * (float)L);
            const float t = (1.0f - n) + std::sqrt((float)D[pix] * inv) * n;
            const float f = (1.0f - t) + t * (1.0f - (b - 1.0f) * s);
            float a = 1.0f - std::fabs(X * inv * (f - 1.0f));
            const float a2 = a * a, a4 = a2 * a2, a8 = a4 * a4, a16 = a8 * a8;
            const float A = (1.0f - g) + g * a16;
            const float F = std::max(0.0f, (1.0f - A) + A * f);
            for (int c = 0; c < 3; ++c)
                if (channel < 0 || c == channel)
                    dst[pix * 3 + c] = store16((float)src[pix * 3 + c] * F);
        }
}

} // namespace

TEST(DeconvolutionReference, CorrectionMatchesThePlainLoop)
{
    struct Case {
        int W, H, r;
        int lo, holes;
        std::vector<int> emptyRows;
        float s, g, n;
    };
    // small and wide pictures (the wide ones have column groups whose kernel
    // lies inside), kernels with holes, trimmed and empty inner rows, and a
    // radius of 8 whose total passes 65535 (rows added in float)
    const Case cases[] = {
        {24, 17, 2, 0, 10, {}, 2.5f, 0.75f, 0.5f}, {24, 17, 3, 0, 60, {-3, 0, 3}, 5.0f, 0.0f, 0.0f},
        {53, 19, 2, 0, 0, {}, 15.0f, 1.0f, 1.0f},  {53, 19, 4, 0, 30, {-4, -3, 4}, 1.25f, 0.3f, 0.2f},
        {61, 23, 8, 230, 2, {}, 3.0f, 0.5f, 0.5f}, {24, 17, 8, 240, 0, {1}, 0.5f, 0.9f, 0.0f},
        {5, 3, 1, 0, 0, {}, 7.5f, 0.5f, 0.5f},
    };
    const int Z = 10;
    unsigned seed = 40;
    for (const Case &c : cases) {
        const Kernel k = makeKernel(c.W, Z, c.r, seed++, c.lo, c.holes, c.emptyRows);
        ASSERT_EQ(c.r == 8, k.total > 65535) << "the case table's kernels";
        std::mt19937 rng(seed++);
        std::vector<uint16_t> src((size_t)c.W * c.H * 3);
        for (auto &v : src)
            v = (uint16_t)(rng() % 7 == 0 ? 0 : (rng() % 3 == 0 ? 65535 - rng() % 200 : rng() & 0xFFFF));
        const Plane P = texturePlane(c.W, c.H, seed++);
        Plane D((size_t)c.W * c.H);
        for (auto &v : D)
            v = (uint16_t)(rng() & 0xFFFF);
        D[0] = 0;
        D[1 % D.size()] = 65535;

        MP_DeconvVars v;
        std::memset(&v, 0, sizeof v);
        v.W = c.W;
        v.H = c.H;
        v.Z = Z;
        v.r = c.r;
        v.s = c.s;
        v.g = c.g;
        v.n = c.n;
        v.P = const_cast<uint16_t *>(P.data());
        v.D = const_cast<uint16_t *>(D.data());
        v.wgrid = const_cast<int *>(k.wgrid.data());
        v.first = const_cast<int *>(k.first.data());
        v.last = const_cast<int *>(k.last.data());
        v.rowsum = const_cast<int64_t *>(k.rowsum.data());
        v.fMin = k.fMin;
        v.lMax = k.lMax;
        v.j0 = k.j0;
        v.j1 = k.j1;
        v.total = k.total;
        v.src = src.data();
        MP_Params params;
        std::memset(&params, 0, sizeof params);
        TaskFuncParams tp;
        std::memset(&tp, 0, sizeof tp);
        tp.params = &params;
        tp.vars = &v;
        // the noise table of this n
        tp.y_start = 0;
        tp.y_end = 65536;
        MP_TaskPre4_calcPixelKernelSharpen(tp);

        for (int channel = -1; channel < 3; ++channel) {
            std::vector<uint16_t> want(src.size(), 0x5A5A);
            referenceCorrection(src, want, P, D, c.W, c.H, k, c.s, c.g, c.n, channel);
            const MP_TaskFunc tasks[2] = {
                channel < 0 ? MP_Task_calcPixelKernelSharpen_reduced : MP_Task_calcPixelKernelRGBSharpen_reduced,
                channel < 0 ? MP_Task_calcPixelKernelSharpen : MP_Task_calcPixelKernelRGBSharpen};
            // with and without the tap list; one task per column, and the
            // driver's interleaved groups of 16 columns in two tasks
            for (int taps = 0; taps < 2; ++taps)
                for (int groups = 0; groups < 2; ++groups)
                    for (MP_TaskFunc task : tasks) {
                        SCOPED_TRACE(std::to_string(c.W) + "x" + std::to_string(c.H) + " r=" + std::to_string(c.r) +
                                     " channel " + std::to_string(channel) + " taps " + std::to_string(taps) +
                                     " groups " + std::to_string(groups));
                        v.channel = channel < 0 ? 0 : channel;
                        v.tapStart = taps ? const_cast<int *>(k.tapStart.data()) : nullptr;
                        v.tapDx = taps ? const_cast<int *>(k.tapDx.data()) : nullptr;
                        v.tapW = taps ? const_cast<uint16_t *>(k.tapW.data()) : nullptr;
                        v.tapOff = taps ? const_cast<ptrdiff_t *>(k.tapOff.data()) : nullptr;
                        std::vector<uint16_t> got(src.size(), 0x5A5A);
                        v.dst = got.data();
                        // two row bands
                        for (int band = 0; band < 2; ++band) {
                            tp.y_start = band == 0 ? 0 : c.H / 2;
                            tp.y_end = band == 0 ? c.H / 2 : c.H;
                            const int nTasks = groups ? 2 : 3;
                            for (int t = 0; t < nTasks; ++t) {
                                tp.x_start = groups ? t * 16 : t;
                                tp.x_end = c.W;
                                tp.aux1 = groups ? 32 : 3;
                                tp.aux2 = groups ? 16 : 1;
                                task(tp);
                            }
                        }
                        for (size_t i = 0; i < got.size(); ++i)
                            ASSERT_EQ(got[i], want[i])
                                << "pixel " << i / 3 % c.W << "," << i / 3 / c.W << " value " << i % 3;
                    }
        }
    }
}
