// Camera-shake reduction: the level schedule, the PSF estimate on a picture
// made of a shifted copy, neutral cases, one buffer against two, threads,
// the layer pass, the wide-kernel sum, scratch memory kept between calls and
// the memory failure.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "mp_test_guard.h"
#include "core/mp_core.h"
#include "sharpen/mp_deconv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <vector>

// An impossible allocation is tested: the address-sanitizer run must hand
// back null instead of stopping.
extern "C" __attribute__((weak)) const char *__asan_default_options() { return "allocator_may_return_null=1"; }

namespace {

using Pic = std::vector<uint16_t>;
using KernelFn = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

using ThreadScope = mptest::SettingGuard<MP_UI_GetIdealThreadCount, MP_UI_SetIdealThreadCount>;
using DeBlurSizeScope = mptest::SettingGuard<MP_UI_GetDeBlurSize, MP_UI_SetDeBlurSize>;

// Smooth shapes plus noise, blurred horizontally like a small shake.
Pic shakenPic(int W, int H, unsigned seed)
{
    std::mt19937 rng(seed);
    std::vector<int> base((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                base[((size_t)y * W + x) * 3 + c] =
                    ((x / 9 + y / 13) % 2 ? 42000 : 14000) + c * 3000 + (int)(rng() % 4000);
    Pic p(base.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) {
                int s = 0;
                for (int k = -2; k <= 2; ++k) {
                    const int xx = x + k < 0 ? 0 : (x + k >= W ? W - 1 : x + k);
                    s += base[((size_t)y * W + xx) * 3 + c];
                }
                p[((size_t)y * W + x) * 3 + c] = (uint16_t)(s / 5);
            }
    return p;
}

std::unique_ptr<MP_Params> deblurParams()
{
    std::unique_ptr<MP_Params> p(new MP_Params());
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->p[0][0] = 0.5f;   // shake
    p->p[1][0] = 0.0f;   // type
    p->p[2][0] = 0.5f;   // strength
    p->p[3][0] = 0.499f; // fineness
    p->p[4][0] = 0.4975f;
    p->p[5][0] = 0.75f;
    p->p[6][0] = 0.5f;
    p->p[7][1] = 100.0f;
    return p;
}

Pic runTwo(KernelFn fn, const Pic &src, int W, int H, const MP_Params &params)
{
    Pic in = src, dst(src.size(), 0x1234);
    MP_Params copy = params;
    EXPECT_EQ(fn(W, H, in.data(), dst.data(), 6, 6, &copy), 0);
    EXPECT_EQ(in, src) << "the source of a two-buffer call is not written";
    return dst;
}

Pic runInPlace(KernelFn fn, const Pic &src, int W, int H, const MP_Params &params)
{
    Pic buf = src;
    MP_Params copy = params;
    EXPECT_EQ(fn(W, H, buf.data(), buf.data(), 6, 6, &copy), 0);
    return buf;
}

const KernelFn kKernels[] = {MP_calcPixelKernelSharpen, MP_calcPixelKernelRGBSharpen};

} // namespace

TEST(DeconvSchedule, WorkedLevelSequences)
{
    auto p = deblurParams();
    const MP_DeconvSettings st = MP_DeconvReadSettings(p.get(), 50);
    EXPECT_FLOAT_EQ(st.c0, 25.5f);
    EXPECT_NEAR(st.q, 0.4994f, 1e-6);
    EXPECT_NEAR(st.mstar, 0.551f, 0.001f);
    EXPECT_FLOAT_EQ(st.e, 3.0f);
    int radii[64];
    MP_DeconvSchedule s = MP_DeconvMakeSchedule(st.c0, st.q, radii);
    EXPECT_EQ(s.iterations, 5);
    EXPECT_EQ(s.levels, 5);
    EXPECT_EQ(std::vector<int>(radii, radii + 5), (std::vector<int>{25, 12, 6, 3, 1}));
    EXPECT_FLOAT_EQ(1.0f / (float)s.levels * st.strength * 15.0f, 1.5f);

    // shake and fineness at their maximum: 17 steps, 15 distinct radii
    p->p[0][0] = 1.0f;
    p->p[3][0] = 1.0f;
    p->p[1][0] = 1.0f;
    const MP_DeconvSettings mx = MP_DeconvReadSettings(p.get(), 50);
    EXPECT_FLOAT_EQ(mx.e, 1.5f);
    s = MP_DeconvMakeSchedule(mx.c0, mx.q, radii);
    EXPECT_EQ(s.iterations, 17);
    EXPECT_EQ(s.levels, 15);
    EXPECT_EQ(std::vector<int>(radii, radii + 17),
              (std::vector<int>{50, 40, 32, 25, 20, 16, 13, 10, 8, 6, 5, 4, 3, 2, 2, 1, 1}));

    // shake 0: one level of radius 1
    p->p[0][0] = 0.0f;
    s = MP_DeconvMakeSchedule(MP_DeconvReadSettings(p.get(), 50).c0, 0.5f, radii);
    EXPECT_EQ(s.levels, 1);
    EXPECT_EQ(radii[0], 1);

    // sliders from damaged files never make the schedule endless
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 7.0f, -3.0f};
    for (float b : bad) {
        for (int row = 0; row < 8; ++row)
            p->p[row][0] = b;
        p->previewscalingfactor = b;
        const MP_DeconvSettings z = MP_DeconvReadSettings(p.get(), 50);
        EXPECT_TRUE(std::isfinite(z.c0) && z.c0 >= 1.0f && z.c0 <= 50.0f);
        EXPECT_TRUE(z.q >= 0.2f && z.q <= 0.8f);
        s = MP_DeconvMakeSchedule(z.c0, z.q, radii);
        EXPECT_GE(s.levels, 1);
        EXPECT_LE(s.iterations, 64);
    }
}

// The threshold against the plain walk written from its rule: C falls by
// factors of 0.99 (at most 500 steps) until the values at or above C hold the
// share mstar of total; the values below C become 0. Grids with ties, zeros,
// a single peak, flat windows and shares no step reaches; totals from the
// grid and off it (zero, negative, not a number).
TEST(DeconvThreshold, MatchesTheStepByStepWalk)
{
    auto walk = [](std::vector<float> g, int Z, int r, float total, float mstar, int &kept) {
        const size_t S = (size_t)(2 * Z + 1);
        float C = 1.0f;
        for (int it = 0; it < 500; ++it) {
            C *= 0.99f;
            float mass = 0.0f;
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    const float v = g[(size_t)(dy + Z) * S + (size_t)(dx + Z)];
                    if (v >= C)
                        mass += v;
                }
            if (!(mass / total < mstar))
                break;
        }
        kept = 0;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                float &v = g[(size_t)(dy + Z) * S + (size_t)(dx + Z)];
                if (!(v >= C))
                    v = 0.0f;
                else
                    ++kept;
            }
        return g;
    };
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    int cases = 0;
    for (int shape = 0; shape < 6; ++shape)
        for (int r : {1, 3, 12, 25}) {
            const int Z = r + 2;
            const size_t S = (size_t)(2 * Z + 1);
            std::vector<float> g(S * S, 0.0f);
            float sum = 0.0f;
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    float v = u(rng);
                    if (shape == 1)
                        v = v * v * v * v; // mostly small values, a few large
                    else if (shape == 2)
                        v = (dx == 0 && dy == 0) ? 1.0f : 0.001f * v; // one peak
                    else if (shape == 3)
                        v = (float)((dx + dy + 64) % 4) * 0.25f; // ties on four levels
                    else if (shape == 4)
                        v = 0.5f; // flat
                    else if (shape == 5)
                        v = (dx * dx + dy * dy) % 3 ? 0.0f : v; // many zeros
                    g[(size_t)(dy + Z) * S + (size_t)(dx + Z)] = v;
                    sum += v;
                }
            for (float mstar : {0.0f, 0.05f, 0.3f, 0.551f, 0.8375f, 1.0f, 2.0f})
                for (float total : {sum, sum * 0.5f, 0.001f, 0.0f, -1.0f, nan}) {
                    int keptWalk = 0;
                    const std::vector<float> want = walk(g, Z, r, total, mstar, keptWalk);
                    std::vector<float> got = g;
                    const int kept = MP_DeconvThreshold(got.data(), Z, r, total, mstar);
                    EXPECT_EQ(kept, keptWalk)
                        << "shape " << shape << " r " << r << " mstar " << mstar << " total " << total;
                    EXPECT_EQ(0, std::memcmp(got.data(), want.data(), got.size() * sizeof(float)))
                        << "shape " << shape << " r " << r << " mstar " << mstar << " total " << total;
                    ++cases;
                }
        }
    EXPECT_EQ(cases, 6 * 4 * 7 * 6);
}

// Picture = noise + the same noise shifted by (3, 2): besides the centre the
// PSF estimate is largest at +-(3, 2). The preview draws it at its place in a
// square of stride 2 MP_DB_size + 1 for every grid size.
TEST(DeconvPSF, PeaksAtTheShiftOfACopy)
{
    const int W = 160, H = 140, sx = 3, sy = 2;
    std::mt19937 rng(3);
    std::vector<int> noise((size_t)W * H);
    for (auto &v : noise)
        v = (int)(rng() % 30000);
    Pic pic((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int xx = x - sx < 0 ? 0 : x - sx, yy = y - sy < 0 ? 0 : y - sy;
            const int v = noise[(size_t)y * W + x] + noise[(size_t)yy * W + xx];
            for (int c = 0; c < 3; ++c)
                pic[((size_t)y * W + x) * 3 + c] = (uint16_t)v;
        }
    for (int Z : {50, 125}) {
        DeBlurSizeScope ds(Z);
        SCOPED_TRACE(Z);
        const int S = 2 * Z + 1;
        auto p = deblurParams();
        p->p[0][0] = 6.0f / (float)(Z - 1); // start radius 7
        p->p[4][0] = 1.0f;
        for (int rgb : {0, 1}) {
            std::vector<uint32_t> argb((size_t)S * S, 0x12345678u);
            const float cov = MP_calcPixelKernelSharpenPSFtobuffer(rgb, W, H, pic.data(), argb.data(), p.get());
            EXPECT_GT(cov, 0.0f);
            EXPECT_LE(cov, 1.0f);
            int best = -1, bx = 0, by = 0;
            for (int dy = -7; dy <= 7; ++dy)
                for (int dx = -7; dx <= 7; ++dx) {
                    if (!dx && !dy)
                        continue;
                    const int g = (int)(argb[(size_t)(dy + Z) * S + dx + Z] & 0xFF);
                    if (g > best) {
                        best = g;
                        bx = dx;
                        by = dy;
                    }
                }
            EXPECT_TRUE((bx == sx && by == sy) || (bx == -sx && by == -sy)) << bx << "," << by;
            EXPECT_EQ(argb[(size_t)Z * S + Z] & 0xFF, 255u); // the centre
            // outside the level's square the preview stays opaque black
            EXPECT_EQ(argb[0], 0xFF000000u);
            EXPECT_EQ(argb[(size_t)(Z + 8) * S + Z], 0xFF000000u);
        }
    }
}

TEST(DeconvKernels, NeutralCasesLeaveThePicture)
{
    const int W = 90, H = 70;
    Pic flat((size_t)W * H * 3);
    for (size_t i = 0; i < flat.size(); ++i)
        flat[i] = (uint16_t)(25000 + 7000 * (i % 3));
    const Pic shaken = shakenPic(W, H, 2);
    for (KernelFn fn : kKernels) {
        auto p = deblurParams();
        p->p[2][0] = 1.0f;
        EXPECT_EQ(runTwo(fn, flat, W, H, *p), flat);
        EXPECT_EQ(runInPlace(fn, flat, W, H, *p), flat);
        p->p[2][0] = 0.0f; // strength 0: factor exactly 1
        EXPECT_EQ(runTwo(fn, shaken, W, H, *p), shaken);
        // a picture too small for any kernel beyond its centre
        const Pic tiny = shakenPic(3, 3, 4);
        p->p[2][0] = 1.0f;
        EXPECT_EQ(runTwo(fn, tiny, 3, 3, *p), tiny);
    }
}

// The pipeline runs these kernels in place; two buffers give the same
// picture, and the picture is actually sharpened.
TEST(DeconvKernels, TwoBuffersEqualInPlace)
{
    const int W = 120, H = 90;
    const Pic src = shakenPic(W, H, 6);
    for (KernelFn fn : kKernels) {
        auto p = deblurParams();
        p->p[2][0] = 1.0f;
        p->p[0][0] = 0.2f;
        const Pic inPlace = runInPlace(fn, src, W, H, *p);
        EXPECT_NE(inPlace, src);
        EXPECT_EQ(runTwo(fn, src, W, H, *p), inPlace);
        // gradient type and a mix of both measures
        for (float type : {0.5f, 1.0f}) {
            p->p[1][0] = type;
            EXPECT_EQ(runTwo(fn, src, W, H, *p), runInPlace(fn, src, W, H, *p)) << type;
        }
    }
}

TEST(DeconvKernels, OneThreadEqualsEight)
{
    const int W = 200, H = 150;
    const Pic src = shakenPic(W, H, 7);
    for (KernelFn fn : kKernels) {
        auto p = deblurParams();
        Pic one, eight;
        {
            ThreadScope ts(1);
            one = runInPlace(fn, src, W, H, *p);
        }
        {
            ThreadScope ts(8);
            eight = runInPlace(fn, src, W, H, *p);
        }
        EXPECT_EQ(one, eight);
    }
}

// The passes split the rows into bands by the thread setting; heights that
// do not divide into them, down to a single row, give the one-thread bytes
// on every thread count, for the luminance and the colour kernel and for the
// plain and the gradient measure (width 70: lane groups and single pixels).
TEST(DeconvKernels, BandedResultEqualsOneThreadForUnevenHeights)
{
    const int W = 70;
    for (int H : {1, 2, 7, 1025}) {
        const Pic src = shakenPic(W, H, 11 + H);
        for (KernelFn fn : kKernels) {
            for (float type : {0.0f, 0.5f}) {
                auto p = deblurParams();
                p->p[1][0] = type;
                p->p[2][0] = 1.0f;
                Pic one;
                {
                    ThreadScope ts(1);
                    one = runInPlace(fn, src, W, H, *p);
                }
                if (H == 1025) {
                    EXPECT_NE(one, src) << "the tall picture is sharpened";
                }
                for (int threads : {3, 8, 15}) {
                    ThreadScope ts(threads);
                    EXPECT_EQ(runInPlace(fn, src, W, H, *p), one)
                        << "height " << H << ", " << threads << " threads, type " << type
                        << (fn == MP_calcPixelKernelSharpen ? ", luminance" : ", colour");
                }
            }
        }
    }
}

// Layer opacity 0: the layer pass restores the input.
TEST(DeconvKernels, LayerPassBlendsWithTheInput)
{
    const int W = 80, H = 60;
    const Pic src = shakenPic(W, H, 8);
    for (KernelFn fn : kKernels) {
        auto p = deblurParams();
        p->p[2][0] = 1.0f;
        p->p[7][1] = 0.0f;
        const Pic out = runInPlace(fn, src, W, H, *p);
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_NEAR(out[i], src[i], 1) << i;
        p->p[7][1] = 100.0f;
        EXPECT_NE(runInPlace(fn, src, W, H, *p), src);
    }
}

// A kernel whose total weight exceeds 65535 sums each row wide enough: the
// result equals a double-precision evaluation of the same factor (a 32-bit
// sum would wrap and give nonsense).
TEST(DeconvTasks, WideKernelSumDoesNotWrap)
{
    const int W = 50, H = 50, Z = 50, r = 20, S = 2 * Z + 1;
    std::mt19937 rng(12);
    Pic pic((size_t)W * H * 3);
    std::vector<uint16_t> P((size_t)W * H), D((size_t)W * H, 65535);
    for (int i = 0; i < W * H; ++i) {
        P[i] = (uint16_t)(60000 + rng() % 5000);
        for (int c = 0; c < 3; ++c)
            pic[(size_t)i * 3 + c] = P[i];
    }
    std::vector<int> wgrid((size_t)S * S, 0), first(S, r), last(S, -r);
    std::vector<int64_t> rowsum(S, 0);
    int64_t total = 0;
    for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx)
            wgrid[(size_t)(dy + Z) * S + dx + Z] = 255;
        first[dy + Z] = -r;
        last[dy + Z] = r;
        rowsum[dy + Z] = 255 * (2 * r + 1);
        total += rowsum[dy + Z];
    }
    ASSERT_GT(total, 65535);
    for (int i = 0; i < 65536; ++i)
        MP_temp_table[i] = 1.0f;
    Pic dst(pic.size(), 0);
    MP_DeconvVars v{};
    v.W = W;
    v.H = H;
    v.Z = Z;
    v.r = r;
    v.s = 1.5f;
    v.g = 0.0f;
    v.src = pic.data();
    v.dst = dst.data();
    v.P = P.data();
    v.D = D.data();
    v.wgrid = wgrid.data();
    v.first = first.data();
    v.last = last.data();
    v.rowsum = rowsum.data();
    v.j0 = -r;
    v.j1 = r;
    v.total = total;
    MP_Params params{};
    TaskFuncParams tp{};
    tp.params = &params;
    tp.vars = &v;
    tp.y_start = 0;
    tp.y_end = H;
    tp.x_start = 0;
    tp.aux1 = 1;
    MP_Task_calcPixelKernelSharpen_reduced(tp);
    for (int y : {0, 10, 25, 49})
        for (int x : {0, 17, 25, 49}) {
            double B = 0, L = 0;
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    const int xx = x + dx, yy = y + dy;
                    if (xx < 0 || yy < 0 || xx >= W || yy >= H)
                        continue;
                    B += 255.0 * P[(size_t)yy * W + xx];
                    L += 255.0;
                }
            const double X = P[(size_t)y * W + x];
            const double b = B / ((X + 1) * L);
            const double F = std::max(0.0, 1.0 - (b - 1.0) * 1.5);
            const double expect = std::min(65535.0, X * F);
            EXPECT_NEAR(dst[((size_t)y * W + x) * 3], expect, 2.0) << x << "," << y;
        }
}

// The working planes and tables are kept between calls: whatever an earlier
// call (of any size, or another kernel) left in them must not reach the
// result, and the repeated call at one size reuses the same memory.
TEST(DeconvKernels, KeptScratchMemoryDoesNotChangeTheResult)
{
    using AdaptiveScope = mptest::SettingGuard<MP_UI_GetAdaptiveLumPerPixelMode, MP_UI_SetAdaptiveLumPerPixelMode>;
    const int W = 140, H = 100;
    const Pic src = shakenPic(W, H, 11);
    const Pic other = shakenPic(2 * W, H + 7, 12);
    // adaptive luminance off, with a power bit, and without one (the map is preset)
    for (int adaptive : {0, 0x100, 0x20}) {
        AdaptiveScope as(adaptive);
        for (KernelFn fn : kKernels) {
            for (float type : {0.0f, 0.5f}) {
                auto p = deblurParams();
                p->p[1][0] = type;
                MP_ClearBuffer();
                const Pic fresh = runTwo(fn, src, W, H, *p);
                // the same size again, then after a larger picture, then
                // over slots filled with garbage
                EXPECT_EQ(runTwo(fn, src, W, H, *p), fresh) << adaptive << " " << type;
                runInPlace(fn, other, 2 * W, H + 7, *p);
                EXPECT_EQ(runTwo(fn, src, W, H, *p), fresh) << adaptive << " " << type;
                for (int s = 0; s < MP_SCRATCH_SLOTS; ++s) {
                    void *m = MP_ScratchSlot(s, (size_t)4 * W * H * 6);
                    ASSERT_NE(m, nullptr);
                    std::memset(m, 0xA5, (size_t)4 * W * H * 6);
                }
                EXPECT_EQ(runTwo(fn, src, W, H, *p), fresh) << adaptive << " " << type;
            }
        }
    }
    // the PSF preview takes the same memory
    auto p = deblurParams();
    std::vector<uint32_t> a(101 * 101), b(101 * 101);
    Pic in = src;
    MP_ClearBuffer();
    const float fa = MP_calcPixelKernelSharpenPSFtobuffer(0, W, H, in.data(), a.data(), p.get());
    for (int s = 0; s < MP_SCRATCH_SLOTS; ++s)
        std::memset(MP_ScratchSlot(s, (size_t)W * H * 6), 0x5A, (size_t)W * H * 6);
    const float fb = MP_calcPixelKernelSharpenPSFtobuffer(0, W, H, in.data(), b.data(), p.get());
    EXPECT_EQ(fa, fb);
    EXPECT_EQ(a, b);
    MP_ClearBuffer();
}

TEST(DeconvKernels, MissingMemoryReturnsMinusOneAndWritesNothing)
{
    // The planes of a 2^20 x 2^20 picture cannot be had; the kernel must
    // give up before it touches either buffer.
    uint16_t src[3] = {1, 2, 3}, dst[3] = {4, 5, 6};
    for (KernelFn fn : kKernels) {
        auto p = deblurParams();
        EXPECT_EQ(fn(1 << 20, 1 << 20, src, dst, 6, 6, p.get()), -1);
        EXPECT_EQ(dst[0], 4);
        EXPECT_EQ(dst[2], 6);
    }
    auto p = deblurParams();
    std::vector<uint32_t> argb(101 * 101, 7u);
    EXPECT_EQ(MP_calcPixelKernelSharpenPSFtobuffer(0, 1 << 20, 1 << 20, src, argb.data(), p.get()), 0.0f);
    EXPECT_EQ(argb[0], 7u);
}

TEST(DeconvKernels, RunsByNameThroughTheDispatcher)
{
    const int W = 64, H = 64;
    const Pic src = shakenPic(W, H, 9);
    auto p = deblurParams();
    p->p[2][0] = 1.0f;
    const Pic direct = runInPlace(MP_calcPixelKernelRGBSharpen, src, W, H, *p);
    Pic buf = src;
    MP_Params copy = *p;
    EXPECT_EQ(
        MP_UI_executeKernel("MP_calcPixelKernelRGBSharpen", W, H, buf.data(), buf.data(), 6, 6, &copy, 0, 0.0f, 1.0f),
        0);
    EXPECT_EQ(buf, direct);
}
