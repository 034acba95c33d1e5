// HD chrominance, HD / UHD / iterated luminance and mask-guided denoise:
// against a plain per-pixel loop written from the filter's formulas, the
// quality tables, thread counts and picture heights, in place, neutral
// pictures, allocation failure and the run by name.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "denoise/mp_denoise.h"
#include "sharpen/mp_hdsharpen.h"
#include "denoise_fixture.h"
#include "mp_test_pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

using namespace dntest;

namespace {

struct HDKernel {
    const char *name;
    KernelFn fn;
    MP_HDDenoiseKind kind;
    int splineRow, layerRow, geoRow;
};
const HDKernel kHD[] = {
    {"MP_calcPixelDeNoiseHD", MP_calcPixelDeNoiseHD, MP_HDDenoiseKind::Chroma, 2, 3, 4},
    {"MP_calcPixelDeNoiseLumHD", MP_calcPixelDeNoiseLumHD, MP_HDDenoiseKind::Lum, 2, 3, 4},
    {"MP_calcPixelDeNoiseLumUHD", MP_calcPixelDeNoiseLumUHD, MP_HDDenoiseKind::UHDLum, 2, 3, 4},
    {"MP_calcPixelDeNoiseLumIterHD", MP_calcPixelDeNoiseLumIterHD, MP_HDDenoiseKind::IterLum, 3, 4, 5},
};

std::unique_ptr<MP_Params> hdParams(const HDKernel &k, float strength, float quality, float opacity = 100.0f)
{
    auto p = baseParams(k.splineRow, k.layerRow);
    p->p[0][0] = strength;
    p->p[1][0] = quality;
    const float curve[6] = {0.35f, 0.5f, 0.8f, 1.0f, 0.9f, 0.7f};
    setCurve(p.get(), k.splineRow, curve);
    p->p[k.layerRow][1] = opacity;
    return p;
}

float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
uint16_t store16(float v) { return (uint16_t)(int)(65535.0f * clamp01(v)); }

// The plain loop: patch spread 1, h = F s^2 f (1 - sqrt(1 - f)) + 1e-6 with
// F = 0.27 (chrominance) or 0.09, quality index (int)(9 q + 0.1) limited to
// 0..9, K and L from the kernel's tables; for every pixel the diamond patch
// clipped to the picture with weights exp(-(dx^2 + dy^2)) normalised to
// 65535, every search position whose patch lies inside the picture, the
// distance truncated into the table exp(-(i/65535)^2 / h^2), the weighted
// mean, the curve mix at the pixel's luminance, the layer opacity.
Pic reference(const HDKernel &k, const Pic &src, int W, int H, const MP_Params &p)
{
    const bool lum = k.kind != MP_HDDenoiseKind::Chroma;
    const float s = p.p[0][0], f = p.previewscalingfactor;
    const float h = (lum ? 0.09f : 0.27f) * s * s * f * (1.0f - std::pow(1.0f - f, 0.5f)) + 0.000001f;
    const int q = std::min(9, std::max(0, (int)(9.0f * p.p[1][0] + 0.1f)));
    int K = q < 2 ? 1 : 2, L = q + 1;
    if (k.kind == MP_HDDenoiseKind::UHDLum) {
        K = 2;
        L = q + 11;
    } else if (k.kind == MP_HDDenoiseKind::IterLum) {
        K = 1;
    }
    const float c = 1.0f / 65535.0f, invH2 = 1.0f / (h * h);
    auto similarity = [&](float d) {
        const int i = d < 65535.0f ? (int)d : 65535;
        const float v = (float)i * c * (float)i * c;
        return std::exp(-v * invH2);
    };
    std::vector<float> S(65536);
    const float *kn = p.p[k.splineRow];
    MP_cubicSplineTable(0, 65536, S.data(), kn[0], kn[2], kn[4], kn[6], kn[8], kn[10], kn[1], kn[3], kn[5], kn[7],
                        kn[9], kn[11]);
    std::vector<float> F(src.size()), Y((size_t)W * H);
    for (size_t i = 0; i < src.size(); ++i)
        F[i] = (float)src[i] * (1.0f / 65535.0f);
    for (size_t i = 0; i < Y.size(); ++i)
        Y[i] = F[3 * i] * p.lumr + F[3 * i + 1] * p.lumg + F[3 * i + 2] * p.lumb;
    auto at = [&](int x, int y, int ch) { return F[((size_t)y * W + x) * 3 + ch]; };
    auto lumAt = [&](int x, int y) { return Y[(size_t)y * W + x]; };
    const float op = p.p[k.layerRow][1] * 0.01f;

    Pic out(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            struct Off {
                int kx, ky;
                float w;
            };
            std::vector<Off> patch;
            float wsum = 0.0f;
            for (int ky = -K; ky <= K; ++ky)
                for (int kx = -K; kx <= K; ++kx) {
                    if (std::abs(kx) + std::abs(ky) > K || x + kx < 0 || x + kx >= W || y + ky < 0 || y + ky >= H)
                        continue;
                    const float w = std::exp(-(float)(kx * kx + ky * ky));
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
                    for (int ch = 0; ch < 3; ++ch) {
                        float d = 0.0f;
                        for (const Off &o : patch) {
                            const float t = lum ? lumAt(qx + o.kx, qy + o.ky) - lumAt(x + o.kx, y + o.ky)
                                                : at(qx + o.kx, qy + o.ky, ch) - at(x + o.kx, y + o.ky, ch);
                            d += o.w * (t * t);
                        }
                        const float Wq = similarity(d);
                        ws[ch] += Wq;
                        sum[ch] += Wq * at(qx, qy, ch);
                    }
                }
            const float c0[3] = {at(x, y, 0), at(x, y, 1), at(x, y, 2)};
            const float v = S[(int)(65535.0f * (p.lumr * c0[0] + p.lumg * c0[1] + p.lumb * c0[2])) & 0xFFFF];
            for (int ch = 0; ch < 3; ++ch) {
                float r =
                    lum ? c0[ch] * (1.0f - v) + sum[ch] * (v / ws[ch]) : (sum[ch] / ws[ch]) * v + c0[ch] * (1.0f - v);
                if (op < 1.0f)
                    r = clamp01(r * op + c0[ch] * (1.0f - op));
                out[((size_t)y * W + x) * 3 + ch] = store16(r);
            }
        }
    return out;
}

} // namespace

// Interior strips, clipped borders and both task forms against the plain
// loop, bit for bit: the kernel promises the formulas' order of operations.
TEST(HDDenoise, MatchesThePlainLoop)
{
    struct Case {
        int W, H;
        float strength, quality, opacity;
    };
    const Case cases[] = {
        {23, 19, 0.6f, 0.0f, 100.0f},   // K 1, L 1
        {57, 49, 0.8f, 0.223f, 100.0f}, // K 2, L 3 (UHD: L 13)
        {44, 37, 1.0f, 1.0f, 100.0f},   // K 2, L 10 (UHD: L 20, all border)
        {31, 28, 0.7f, 0.4f, 65.0f},    // full task with the layer opacity
        {5, 3, 0.9f, 0.3f, 100.0f},     // smaller than every window
    };
    for (const HDKernel &k : kHD)
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(k.name) + " " + std::to_string(c.W) + "x" + std::to_string(c.H) + " q " +
                         std::to_string(c.quality) + " opacity " + std::to_string(c.opacity));
            const Pic src = texturePic(c.W, c.H, 11u + (unsigned)c.W);
            auto p = hdParams(k, c.strength, c.quality, c.opacity);
            const Pic got = run(k.fn, src, c.W, c.H, p.get());
            EXPECT_EQ(maxDiff(got, reference(k, src, c.W, c.H, *p)), 0);
        }
}

// Patch and search radii by quality slider, including values a damaged
// preset may hold: they stay within the ten-entry tables.
TEST(HDDenoise, QualityIndexAndRadii)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float slider;
        int qi;
        int K[4], L[4]; // chroma, lum, UHD, iterated
    };
    const Case cases[] = {
        {0.0f, 0, {1, 1, 2, 1}, {1, 1, 11, 1}},
        {0.223f, 2, {2, 2, 2, 1}, {3, 3, 13, 3}},
        {1.0f, 9, {2, 2, 2, 1}, {10, 10, 20, 10}},
        {7.5f, 9, {2, 2, 2, 1}, {10, 10, 20, 10}},
        {-3.0f, 0, {1, 1, 2, 1}, {1, 1, 11, 1}},
        {nan, 0, {1, 1, 2, 1}, {1, 1, 11, 1}},
        {std::numeric_limits<float>::infinity(), 9, {2, 2, 2, 1}, {10, 10, 20, 10}},
    };
    const MP_HDDenoiseKind kinds[4] = {MP_HDDenoiseKind::Chroma, MP_HDDenoiseKind::Lum, MP_HDDenoiseKind::UHDLum,
                                       MP_HDDenoiseKind::IterLum};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.slider);
        const int qi = MP_HDQualityIndex(c.slider);
        EXPECT_EQ(qi, c.qi);
        for (int i = 0; i < 4; ++i) {
            int K = -1, L = -1;
            MP_HDDenoiseRadii(kinds[i], qi, &K, &L);
            EXPECT_EQ(K, c.K[i]) << i;
            EXPECT_EQ(L, c.L[i]) << i;
        }
    }
    // A damaged quality runs like the highest one.
    const HDKernel &k = kHD[1];
    const Pic src = texturePic(30, 24, 2);
    auto damaged = hdParams(k, 0.8f, 7.5f), top = hdParams(k, 0.8f, 1.0f);
    EXPECT_EQ(run(k.fn, src, 30, 24, damaged.get()), run(k.fn, src, 30, 24, top.get()));
}

// One picture for every thread count and height (every row computed once,
// the last band ends at the last row), and in place.
TEST(HDDenoise, ThreadCountsHeightsAndInPlaceGiveOnePicture)
{
    const int W = 9;
    for (const HDKernel &k : kHD)
        for (int H : {1, 63, 385, 1025}) {
            SCOPED_TRACE(std::string(k.name) + " H " + std::to_string(H));
            const Pic src = texturePic(W, H, 3u + (unsigned)H);
            auto p = hdParams(k, 0.9f, 0.0f);
            Pic one;
            {
                ThreadScope ts(1);
                one = run(k.fn, src, W, H, p.get());
            }
            for (int n : {3, 8}) {
                ThreadScope ts(n);
                EXPECT_EQ(run(k.fn, src, W, H, p.get()), one) << n << " threads";
            }
            EXPECT_EQ(runInPlace(k.fn, src, W, H, p.get()), one);
            if (H == 63) {
                EXPECT_NE(one, src);
            }
        }
}

TEST(HDDenoise, UniformPictureStaysAndStrengthZeroKeepsDetail)
{
    for (const HDKernel &k : kHD) {
        SCOPED_TRACE(k.name);
        const Pic flat = uniformPic(40, 30, 1000, 33333, 65535);
        auto p = hdParams(k, 1.0f, 0.5f);
        EXPECT_LE(maxDiff(run(k.fn, flat, 40, 30, p.get()), flat), 1);
        // strength 0: only patches equal to within 1/65535 count; the
        // texture's distinct patches keep the pixel (within the float plane).
        const Pic tex = texturePic(30, 20, 9);
        auto zero = hdParams(k, 0.0f, 0.5f);
        EXPECT_LE(maxDiff(run(k.fn, tex, 30, 20, zero.get()), tex), 1);
    }
}

// A grey picture stays grey in the chrominance kernel: the three channels
// see the same distances. Noise is reduced by every kernel.
TEST(HDDenoise, GreyStaysGreyAndNoiseFalls)
{
    const int W = 48, H = 40;
    Pic grey = noisyPic(W, H, 4);
    for (size_t i = 0; i < grey.size(); i += 3)
        grey[i + 1] = grey[i + 2] = grey[i];
    auto p = hdParams(kHD[0], 1.0f, 0.223f);
    const Pic out = run(MP_calcPixelDeNoiseHD, grey, W, H, p.get());
    for (size_t i = 0; i < out.size(); i += 3) {
        ASSERT_EQ(out[i], out[i + 1]);
        ASSERT_EQ(out[i], out[i + 2]);
    }
    auto roughness = [&](const Pic &pic) {
        double s = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 1; x < W; ++x)
                s += std::abs((int)pic[((size_t)y * W + x) * 3 + 1] - (int)pic[((size_t)y * W + x - 1) * 3 + 1]);
        return s;
    };
    const Pic noisy = noisyPic(W, H, 5);
    for (const HDKernel &k : kHD) {
        SCOPED_TRACE(k.name);
        auto q = hdParams(k, 1.0f, 0.223f);
        flatCurve(q.get(), k.splineRow, 1.0f);
        EXPECT_LT(roughness(run(k.fn, noisy, W, H, q.get())), 0.7 * roughness(noisy));
    }
}

TEST(HDDenoise, RefusesWhenMemoryIsMissing)
{
    for (const HDKernel &k : kHD) {
        SCOPED_TRACE(k.name);
        auto p = hdParams(k, 0.5f, 0.5f);
        expectRefusesImpossibleSize(k.fn, p.get());
    }
    auto p = baseParams(7, 8);
    expectRefusesImpossibleSize(MP_calcPixelMaskDeNoiseLumHD, p.get());
}

// The mask-guided kernel: a zero mask amount keeps the source; with the
// default inverted mask flat noisy areas take the denoised picture; in place
// equals separate buffers.
TEST(HDDenoise, MaskGuidedBlendsTheDenoisedPicture)
{
    const int W = 64, H = 48;
    const Pic src = noisyPic(W, H, 8);
    auto p = baseParams(7, 8);
    p->p[0][0] = 1.0f;
    p->p[1][0] = 0.223f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.1f;
    p->p[4][0] = 0.5f;
    p->p[5][0] = 1.0f;
    p->p[6][0] = 0.0f;
    const Pic out = run(MP_calcPixelMaskDeNoiseLumHD, src, W, H, p.get());
    EXPECT_NE(out, src);
    EXPECT_EQ(runInPlace(MP_calcPixelMaskDeNoiseLumHD, src, W, H, p.get()), out);
    auto plain = hdParams(kHD[1], 1.0f, 0.223f);
    flatCurve(plain.get(), 2, 1.0f);
    const Pic den = run(MP_calcPixelDeNoiseLumHD, src, W, H, plain.get());
    // every channel moved toward the denoised value, never beyond 1.75 times its step
    long toward = 0, total = 0;
    for (size_t i = 0; i < src.size(); ++i) {
        const int step = (int)den[i] - (int)src[i], moved = (int)out[i] - (int)src[i];
        ++total;
        if ((long)step * moved >= 0 && std::abs(moved) <= (std::abs(step) * 7) / 4 + 1)
            ++toward;
    }
    EXPECT_EQ(toward, total);
}

TEST(HDDenoise, RunsByName)
{
    for (const HDKernel &k : kHD) {
        SCOPED_TRACE(k.name);
        const Pic src = texturePic(20, 16, 1);
        auto p = hdParams(k, 0.7f, 0.3f);
        const Pic direct = run(k.fn, src, 20, 16, p.get());
        Pic s = src, d(src.size());
        EXPECT_EQ(MP_UI_executeKernel(k.name, 20, 16, s.data(), d.data(), 6, 6, p.get(), 0, 0.0f, 1.0f), 0);
        EXPECT_EQ(d, direct);
    }
}

// The luminance denoise's bytes, pinned as hashes of the current code: the
// interior strips and the clipped border share the work differently with
// every width, height and thread count, so the widths leave every remainder
// of a strip and of its lane groups, the heights every remainder of a strip's
// rows, and each case runs on 1, 3 and 8 threads (one hash for all). Set
// MP_PRINT_HD_HASHES=1 prints the table after a deliberate change (the pins are checked all the same).
TEST(HDDenoise, LumBytesArePinned)
{
    struct Case {
        int k; /* index into kHD */
        int W, H;
        float quality;
        int panorama;
        uint64_t hash;
    };
    const Case cases[] = {
        {1, 150, 47, 0.223f, 0, 10820506174292690524ull}, {1, 203, 29, 0.223f, 1, 1157148691776743085ull},
        {1, 77, 70, 0.0f, 0, 136964044746386789ull},      {1, 301, 37, 1.0f, 0, 15034802971083534392ull},
        {1, 139, 53, 0.5f, 1, 12140568508880592295ull},   {1, 9, 7, 0.223f, 0, 12381553749793074802ull},
        {3, 170, 41, 0.334f, 0, 437085201078542068ull},   {2, 97, 61, 0.5f, 0, 6033705766493102608ull},
    };
    const bool print = std::getenv("MP_PRINT_HD_HASHES") != nullptr;
    for (const Case &c : cases) {
        const HDKernel &k = kHD[c.k];
        const Pic src = texturePic(c.W, c.H, 100u + (unsigned)c.W);
        auto p = hdParams(k, 0.8f, c.quality);
        MP_UI_SetPanoramaMode(c.panorama);
        uint64_t first = 0;
        for (int threads : {1, 3, 8}) {
            ThreadScope ts(threads);
            const Pic out = run(k.fn, src, c.W, c.H, p.get());
            const uint64_t h = mptest::fnvValues(out);
            if (threads == 1)
                first = h;
            else
                EXPECT_EQ(h, first) << k.name << " " << c.W << "x" << c.H << " threads " << threads;
        }
        MP_UI_SetPanoramaMode(0);
        if (print)
            std::printf("{%d, %d, %d, %gf, %d, %lluull},\n", c.k, c.W, c.H, (double)c.quality, c.panorama,
                        (unsigned long long)first);
        EXPECT_EQ(first, c.hash) << k.name << " " << c.W << "x" << c.H << " q " << c.quality << " panorama "
                                 << c.panorama;
    }
}
