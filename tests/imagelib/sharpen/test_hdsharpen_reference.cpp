// HD chrominance, HD luminance and UHD luminance sharpen against a plain
// per-pixel loop written from the filter's formulas: for every pixel the
// diamond patch clipped to the picture and its normalised weights, every
// search position whose patch lies inside the picture, the quantised patch
// distance and its range weight, the weighted mean N, the push away from N,
// the curve mix, the layer mode and opacity and the 16-bit store.
//
// The reference does the float operations of the formulas in the order they
// are written (patch rows top to bottom, search rows top to bottom, left to
// right within a row), which is also the order the kernel promises for its
// fast and general forms. So the result must match bit for bit: a mistake
// shared by the interior strips and the clipped form cannot hide behind a
// tolerance.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "sharpen/mp_hdsharpen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using Pic = std::vector<uint16_t>;
using KernelFn = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

enum class Kind { Chroma, Lum, UHDLum };

// Texture with edges, a ramp, stripes and noise, touching both ends of the
// range so that 2c - N leaves 0..1 in places.
Pic texturePic(int W, int H, unsigned seed)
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

// Curve y values of the six knots at x = 0, 0.2, ..., 1.
struct Curve {
    float y[6];
};
const Curve kRisingCurve = {{0.35f, 0.5f, 0.8f, 1.0f, 0.9f, 0.7f}};

std::unique_ptr<MP_Params> hdParams(float strength, float quality, float opacityPercent, const Curve &curve,
                                    int layerMode = 0)
{
    std::unique_ptr<MP_Params> p(new MP_Params());
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->p[0][0] = strength;
    p->p[1][0] = quality;
    for (int k = 0; k < 6; ++k) {
        p->p[2][2 * k] = 0.2f * (float)k;
        p->p[2][2 * k + 1] = curve.y[k];
    }
    p->p[3][0] = (float)layerMode;
    p->p[3][1] = opacityPercent;
    return p;
}

uint16_t store16(float v)
{
    if (!(v > 0.0f))
        return 0;
    if (v > 1.0f)
        return 65535;
    return (uint16_t)(int)(65535.0f * v);
}

// The plain loop. Patch spread a = 1, range width h = c s^2 f (1 - sqrt(1 - f))
// + 1e-6, quality index q = (int)(9 q + 0.1) choosing K and L from the
// tables, similarity T[i] = exp(-(i c i c) / h^2) with c = 1/65535, masking
// curve S the spline of row 2.
Pic reference(Kind kind, const Pic &src, int W, int H, const MP_Params &p)
{
    const bool lum = kind != Kind::Chroma;
    const float s = p.p[0][0], f = p.previewscalingfactor;
    const float h = (lum ? 0.09f : 0.27f) * s * s * f * (1.0f - std::pow(1.0f - f, 0.5f)) + 0.000001f;
    const int q = std::min(9, std::max(0, (int)(9.0f * p.p[1][0] + 0.1f)));
    static const int kPatch[10] = {1, 1, 2, 2, 2, 2, 2, 2, 2, 2};
    const int K = kind == Kind::UHDLum ? 2 : kPatch[q];
    const int L = kind == Kind::UHDLum ? q + 11 : q + 1;
    const float a = 1.0f;

    const float c = 1.0f / 65535.0f;
    const float invH2 = 1.0f / (h * h);
    auto similarity = [&](float d) {
        const int i = d < 65535.0f ? (int)d : 65535;
        const float v = (float)i * c * (float)i * c;
        return std::exp(-v * invH2);
    };
    std::vector<float> S(65536);
    const float *k = p.p[2];
    MP_cubicSplineTable(0, 65536, S.data(), k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7], k[9], k[11]);

    // float picture and luminance
    std::vector<float> F(src.size()), Y((size_t)W * H);
    for (size_t i = 0; i < src.size(); ++i)
        F[i] = (float)src[i] * (1.0f / 65535.0f);
    for (size_t i = 0; i < Y.size(); ++i)
        Y[i] = F[3 * i] * p.lumr + F[3 * i + 1] * p.lumg + F[3 * i + 2] * p.lumb;
    auto at = [&](int x, int y, int ch) { return F[((size_t)y * W + x) * 3 + ch]; };
    auto lumAt = [&](int x, int y) { return Y[(size_t)y * W + x]; };

    const int mode = (int)p.p[3][0];
    const float op = p.p[3][1] * 0.01f;
    const bool layer = mode > 0 || op < 1.0f;
    Pic out(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // the pixel's patch: diamond offsets inside the picture
            struct Off {
                int kx, ky;
                float w;
            };
            std::vector<Off> patch;
            float wsum = 0.0f;
            for (int ky = -K; ky <= K; ++ky)
                for (int kx = -K; kx <= K; ++kx) {
                    if (std::abs(kx) + std::abs(ky) > K)
                        continue;
                    if (x + kx < 0 || x + kx >= W || y + ky < 0 || y + ky >= H)
                        continue;
                    const float w = std::exp(-(float)(kx * kx + ky * ky) / (a * a));
                    patch.push_back({kx, ky, w});
                    wsum += w;
                }
            for (Off &o : patch)
                o.w = o.w * 65535.0f / wsum;

            float ws[3] = {0, 0, 0}, sum[3] = {0, 0, 0};
            for (int dy = -L; dy <= L; ++dy)
                for (int dx = -L; dx <= L; ++dx) {
                    if (std::abs(dx) + std::abs(dy) > L)
                        continue;
                    const int qx = x + dx, qy = y + dy;
                    bool inside = true;
                    for (const Off &o : patch)
                        inside = inside && qx + o.kx >= 0 && qx + o.kx < W && qy + o.ky >= 0 && qy + o.ky < H;
                    if (!inside)
                        continue;
                    if (lum) {
                        float d = 0.0f;
                        for (const Off &o : patch) {
                            const float t = lumAt(qx + o.kx, qy + o.ky) - lumAt(x + o.kx, y + o.ky);
                            d += o.w * (t * t);
                        }
                        const float Wq = similarity(d);
                        for (int ch = 0; ch < 3; ++ch) {
                            ws[ch] += Wq;
                            sum[ch] += Wq * at(qx, qy, ch);
                        }
                    } else {
                        for (int ch = 0; ch < 3; ++ch) {
                            float d = 0.0f;
                            for (const Off &o : patch) {
                                const float t = at(qx + o.kx, qy + o.ky, ch) - at(x + o.kx, y + o.ky, ch);
                                d += o.w * (t * t);
                            }
                            const float Wq = similarity(d);
                            ws[ch] += Wq;
                            sum[ch] += Wq * at(qx, qy, ch);
                        }
                    }
                }

            const float c0[3] = {at(x, y, 0), at(x, y, 1), at(x, y, 2)};
            const float Y0 = p.lumr * c0[0] + p.lumg * c0[1] + p.lumb * c0[2];
            const float v = S[(int)(65535.0f * Y0) & 0xFFFF];
            float r[3];
            for (int ch = 0; ch < 3; ++ch) {
                const float N = sum[ch] / ws[ch];
                float e = 2.0f * c0[ch] - N;
                if (lum)
                    e = e + (e - c0[ch]) * 0.2f; // c + 1.2 (c - N)
                r[ch] = c0[ch] * (1.0f - v) + e * v;
            }
            if (layer) {
                // the layer mode of the filtered colour over the source, then
                // the opacity mix, each channel limited to 0..1 (the library's
                // blend, tested on its own)
                const MP_float3 l =
                    MP_calcLayerMethodOpacity(mode, MP_float3{c0[0], c0[1], c0[2]}, MP_float3{r[0], r[1], r[2]}, op);
                r[0] = l.x;
                r[1] = l.y;
                r[2] = l.z;
            }
            for (int ch = 0; ch < 3; ++ch)
                out[((size_t)y * W + x) * 3 + ch] = store16(r[ch]);
        }
    return out;
}

KernelFn kernelOf(Kind k)
{
    return k == Kind::Chroma ? MP_calcPixelHDSharpen
                             : (k == Kind::Lum ? MP_calcPixelHDLumSharpen : MP_calcPixelUHDLumSharpen);
}

const char *nameOf(Kind k) { return k == Kind::Chroma ? "HD" : (k == Kind::Lum ? "HDLum" : "UHDLum"); }

Pic runKernel(Kind k, const Pic &src, int W, int H, const MP_Params &params)
{
    Pic dst(src.size(), 0xABCD);
    MP_Params copy = params;
    EXPECT_EQ(kernelOf(k)(W, H, const_cast<uint16_t *>(src.data()), dst.data(), 6, 6, &copy), 0);
    return dst;
}

void expectSame(const Pic &want, const Pic &got, int W)
{
    int bad = 0;
    for (size_t i = 0; i < want.size() && bad < 8; ++i)
        if (want[i] != got[i]) {
            const size_t px = i / 3;
            ADD_FAILURE() << "pixel (" << px % W << ", " << px / W << ") channel " << i % 3 << ": reference " << want[i]
                          << ", kernel " << got[i];
            ++bad;
        }
}

struct Case {
    Kind kind;
    int W, H;
    float strength, quality, opacity;
};

// Sizes: 24 x 17 has an interior for the HD radii (K + L up to 5 at the
// default quality, more at 0.5), 9 x 4 is all edge, 41 x 31 gives the UHD
// search window (K + L = 13 at quality 0) an interior.
const Case kCases[] = {
    // HD chrominance: default quality (K 2, L 3), the K 1 tables, a larger window
    {Kind::Chroma, 24, 17, 0.5f, 0.223f, 100.0f},
    {Kind::Chroma, 24, 17, 1.0f, 0.0f, 100.0f},
    {Kind::Chroma, 24, 17, 0.8f, 0.1f, 100.0f},
    {Kind::Chroma, 24, 17, 1.0f, 0.5f, 100.0f},
    {Kind::Chroma, 24, 17, 0.7f, 0.223f, 60.0f},
    {Kind::Chroma, 9, 4, 1.0f, 0.223f, 100.0f},
    {Kind::Chroma, 9, 4, 0.6f, 0.0f, 100.0f},
    // HD luminance: the k2 tasks at the default, the k1 tasks below 1.9/9
    {Kind::Lum, 24, 17, 0.5f, 0.223f, 100.0f},
    {Kind::Lum, 24, 17, 1.0f, 0.1f, 100.0f},
    {Kind::Lum, 24, 17, 1.0f, 0.0f, 100.0f},
    {Kind::Lum, 24, 17, 0.9f, 0.5f, 100.0f},
    {Kind::Lum, 24, 17, 0.8f, 0.223f, 45.0f},
    {Kind::Lum, 9, 4, 1.0f, 0.223f, 100.0f},
    {Kind::Lum, 9, 4, 0.7f, 0.1f, 100.0f},
    // UHD luminance: the default quality and the smallest window
    {Kind::UHDLum, 24, 17, 0.5f, 0.5f, 100.0f},
    {Kind::UHDLum, 24, 17, 1.0f, 0.0f, 100.0f},
    {Kind::UHDLum, 41, 31, 1.0f, 0.0f, 100.0f},
    {Kind::UHDLum, 41, 31, 0.6f, 0.1f, 70.0f},
    {Kind::UHDLum, 9, 4, 1.0f, 0.5f, 100.0f},
    // The luminance interior in strips of every width: 150 x 23 leaves more
    // than one strip and a cut lane group in a row, 83 x 29 an odd width with
    // the highest window (K 2, L 10), 133 x 21 the K 1 strips; one row and one
    // column have no interior at all; 101 x 60 the largest UHD window (L 20)
    // with an interior
    {Kind::Lum, 150, 23, 0.8f, 0.223f, 100.0f},
    {Kind::Lum, 83, 29, 0.6f, 1.0f, 100.0f},
    {Kind::Lum, 133, 21, 0.9f, 0.0f, 100.0f},
    {Kind::Lum, 70, 1, 1.0f, 0.223f, 100.0f},
    {Kind::Lum, 1, 9, 1.0f, 0.223f, 100.0f},
    {Kind::UHDLum, 101, 60, 1.0f, 1.0f, 100.0f},
};

} // namespace

TEST(HDSharpenReference, KernelsMatchThePlainLoop)
{
    unsigned seed = 11;
    for (const Case &c : kCases) {
        SCOPED_TRACE(std::string(nameOf(c.kind)) + " " + std::to_string(c.W) + "x" + std::to_string(c.H) +
                     " s=" + std::to_string(c.strength) + " q=" + std::to_string(c.quality) +
                     " opacity=" + std::to_string(c.opacity));
        const Pic src = texturePic(c.W, c.H, seed++);
        const auto params = hdParams(c.strength, c.quality, c.opacity, kRisingCurve);
        const Pic want = reference(c.kind, src, c.W, c.H, *params);
        expectSame(want, runKernel(c.kind, src, c.W, c.H, *params), c.W);
        // the fixture must make the filter do something, or the comparison
        // would only test the float round trip
        int changed = 0;
        for (size_t i = 0; i < src.size(); ++i)
            changed += want[i] + 1 < src[i] || want[i] > src[i] + 1;
        EXPECT_GT(changed, (int)src.size() / 4);
    }
}

// The thread count changes how the rows and columns are shared out (and so
// which pixels the interior strips take); the result must not move.
TEST(HDSharpenReference, ThreadCountDoesNotChangeTheResult)
{
    const auto params = hdParams(0.9f, 0.223f, 100.0f, kRisingCurve);
    const int saved = MP_UI_GetIdealThreadCount();
    // 24 x 17: a small interior; 211 x 37: luminance interiors several
    // column runs wide on every thread count
    for (const auto &size : {std::pair<int, int>{24, 17}, std::pair<int, int>{211, 37}}) {
        const int W = size.first, H = size.second;
        const Pic src = texturePic(W, H, 99);
        for (Kind k : {Kind::Chroma, Kind::Lum, Kind::UHDLum}) {
            SCOPED_TRACE(std::string(nameOf(k)) + " " + std::to_string(W) + "x" + std::to_string(H));
            const Pic want = reference(k, src, W, H, *params);
            for (int threads : {1, 3, 8}) {
                SCOPED_TRACE(threads);
                MP_UI_SetIdealThreadCount(threads);
                expectSame(want, runKernel(k, src, W, H, *params), W);
            }
        }
    }
    MP_UI_SetIdealThreadCount(saved);
}

// Every layer mode (and a number past the last, which leaves the effect) on
// the luminance strips, whose pixels blend eight or four at a time, and on
// the edge pixels, which blend one by one: on one thread the tasks' column
// runs of 200 x 23 are wide enough for a strip row of lane groups and one cut
// short; the K 1 and K 2 patches; full and partial opacity.
TEST(HDSharpenReference, EveryLayerModeMatchesThePlainLoop)
{
    const int W = 200, H = 23;
    const Pic src = texturePic(W, H, 5);
    const int saved = MP_UI_GetIdealThreadCount();
    MP_UI_SetIdealThreadCount(1);
    for (float quality : {0.0f, 0.223f})
        for (float opacity : {100.0f, 60.0f})
            for (int mode = 0; mode <= 44; ++mode) {
                SCOPED_TRACE("quality " + std::to_string(quality) + " opacity " + std::to_string(opacity) + " mode " +
                             std::to_string(mode));
                const auto params = hdParams(0.8f, quality, opacity, kRisingCurve, mode);
                expectSame(reference(Kind::Lum, src, W, H, *params), runKernel(Kind::Lum, src, W, H, *params), W);
            }
    MP_UI_SetIdealThreadCount(saved);
}
