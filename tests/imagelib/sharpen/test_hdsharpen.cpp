// HD chrominance, HD / UHD luminance and mask-guided sharpen: parameter
// tables, neutral cases, every column computed, the interior form against
// the clipped form, full against reduced, threads, in place, the mask blend
// arithmetic and the run by name.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "mp_test_guard.h"
#include "core/mp_core.h"
#include "sharpen/mp_hdsharpen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace {

using Pic = std::vector<uint16_t>;
using KernelFn = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

Pic randomPic(int W, int H, unsigned seed)
{
    std::mt19937 rng(seed);
    Pic p((size_t)W * H * 3);
    for (auto &v : p)
        v = (uint16_t)(rng() & 0xFFFF);
    return p;
}

// Smooth picture with edges and some noise, closer to a photograph.
Pic photoPic(int W, int H, unsigned seed)
{
    std::mt19937 rng(seed);
    Pic p((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) {
                int v = ((x / 7 + y / 5) % 2 ? 40000 : 15000) + x * 37 + y * 11 + c * 900 + (int)(rng() % 3000);
                p[((size_t)y * W + x) * 3 + c] = (uint16_t)(v > 65535 ? 65535 : v);
            }
    return p;
}

// The float round trip every HD kernel applies: (int)(65535 * (v / 65535)).
uint16_t roundTrip(uint16_t v) { return (uint16_t)(int)((float)v * (1.0f / 65535.0f) * 65535.0f); }

std::unique_ptr<MP_Params> hdParams(float strength, float quality, float curve = 1.0f)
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
        p->p[2][2 * k + 1] = curve;
    }
    p->p[3][1] = 100.0f;
    return p;
}

std::unique_ptr<MP_Params> maskParams(float strength)
{
    std::unique_ptr<MP_Params> p(new MP_Params());
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->p[0][0] = strength;
    p->p[1][0] = 0.223f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.1f;
    p->p[4][0] = 0.5f;
    for (int k = 0; k < 6; ++k) {
        p->p[7][2 * k] = 0.2f * (float)k;
        p->p[7][2 * k + 1] = 1.0f;
    }
    p->p[8][1] = 100.0f;
    return p;
}

using ThreadScope = mptest::SettingGuard<MP_UI_GetIdealThreadCount, MP_UI_SetIdealThreadCount>;

Pic run(KernelFn fn, const Pic &src, int W, int H, const MP_Params &params)
{
    Pic dst(src.size(), 0xABCD);
    MP_Params copy = params;
    EXPECT_EQ(fn(W, H, const_cast<uint16_t *>(src.data()), dst.data(), 6, 6, &copy), 0);
    return dst;
}

struct NamedKernel {
    const char *name;
    KernelFn fn;
};
const NamedKernel kHDKernels[] = {
    {"HD", MP_calcPixelHDSharpen}, {"HDLum", MP_calcPixelHDLumSharpen}, {"UHDLum", MP_calcPixelUHDLumSharpen}};

} // namespace

TEST(HDSharpenParameters, QualityIndexAndRadii)
{
    struct Case {
        float q;
        int qi, K, L, Kuhd, Luhd;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {0.0f, 0, 1, 1, 2, 11},
        {0.1f, 1, 1, 2, 2, 12},
        {0.223f, 2, 2, 3, 2, 13},
        {0.5f, 4, 2, 5, 2, 15},
        {1.0f, 9, 2, 10, 2, 20},
        // outside 0..1 (damaged presets): the index stays inside the tables
        {-3.0f, 0, 1, 1, 2, 11},
        {1.7f, 9, 2, 10, 2, 20},
        {nan, 0, 1, 1, 2, 11},
        {inf, 9, 2, 10, 2, 20},
        {-inf, 0, 1, 1, 2, 11},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.q);
        const int qi = MP_HDQualityIndex(c.q);
        EXPECT_EQ(qi, c.qi);
        int K, L;
        MP_HDRadii(qi, false, &K, &L);
        EXPECT_EQ(K, c.K);
        EXPECT_EQ(L, c.L);
        MP_HDRadii(qi, true, &K, &L);
        EXPECT_EQ(K, c.Kuhd);
        EXPECT_EQ(L, c.Luhd);
    }
}

TEST(HDSharpenParameters, RangeWidth)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FLOAT_EQ(MP_HDRangeWidth(0.27f, 0.0f, 1.0f), 0.000001f);
    EXPECT_FLOAT_EQ(MP_HDRangeWidth(0.09f, 0.7f, 0.0f), 0.000001f);
    EXPECT_FLOAT_EQ(MP_HDRangeWidth(0.27f, 0.5f, 1.0f), 0.27f * 0.25f + 0.000001f);
    EXPECT_FLOAT_EQ(MP_HDRangeWidth(0.09f, 1.0f, 1.0f), 0.09f + 0.000001f);
    const float f = 0.36f;
    EXPECT_FLOAT_EQ(MP_HDRangeWidth(0.09f, 0.5f, f), 0.09f * 0.25f * f * (1.0f - std::sqrt(1.0f - f)) + 0.000001f);
    // non-finite and out-of-range inputs give a finite width
    EXPECT_TRUE(std::isfinite(MP_HDRangeWidth(0.09f, nan, 1.0f)));
    EXPECT_TRUE(std::isfinite(MP_HDRangeWidth(0.09f, 0.5f, 3.0f)));
    EXPECT_TRUE(std::isfinite(MP_HDRangeWidth(0.09f, 0.5f, nan)));
    // a huge finite strength with a zero scale term stays at the floor width
    // (inf x 0 would be NaN and turn the whole picture black)
    for (float pvs : {0.0f, -2.0f, nan})
        EXPECT_FLOAT_EQ(MP_HDRangeWidth(0.09f, 1e30f, pvs), 0.000001f) << pvs;
    EXPECT_FALSE(std::isnan(MP_HDRangeWidth(0.27f, 1e30f, 1.0f)));
}

// Strength 0 (h = 1e-6: only patches whose quantised distance is 0 count,
// and in noise that is the pixel's own) gives the picture back through the
// float round trip; so does a flat picture at full strength.
TEST(HDSharpenKernels, NeutralCasesLeaveThePicture)
{
    const int W = 37, H = 23;
    const Pic noisy = randomPic(W, H, 1);
    Pic flat((size_t)W * H * 3);
    for (size_t i = 0; i < flat.size(); ++i)
        flat[i] = (uint16_t)(20000 + 5000 * (i % 3));
    for (const NamedKernel &k : kHDKernels) {
        for (float q : {0.0f, 0.223f, 1.0f}) {
            SCOPED_TRACE(std::string(k.name) + " q=" + std::to_string(q));
            const Pic a = run(k.fn, noisy, W, H, *hdParams(0.0f, q));
            for (size_t i = 0; i < a.size(); ++i)
                ASSERT_EQ(a[i], roundTrip(noisy[i])) << i;
            // the weighted mean of equal values may differ from them in the
            // last float bit, so the stored value may lie one unit lower
            const Pic b = run(k.fn, flat, W, H, *hdParams(1.0f, q));
            for (size_t i = 0; i < b.size(); ++i)
                ASSERT_NEAR(b[i], flat[i], 1) << i;
        }
    }
}

TEST(HDSharpenKernels, SharpensAnEdgeAndCurveZeroLeavesIt)
{
    const int W = 40, H = 20;
    Pic p((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                p[((size_t)y * W + x) * 3 + c] = (uint16_t)(x < W / 2 ? 20000 + 300 * (x % 3) : 45000 - 300 * (x % 2));
    for (const NamedKernel &k : kHDKernels) {
        SCOPED_TRACE(k.name);
        const Pic none = run(k.fn, p, W, H, *hdParams(1.0f, 0.5f, 0.0f));
        for (size_t i = 0; i < p.size(); ++i)
            ASSERT_EQ(none[i], roundTrip(p[i]));
        const Pic s = run(k.fn, p, W, H, *hdParams(1.0f, 0.5f, 1.0f));
        EXPECT_NE(s, none);
    }
}

// Column blocks shared out over the tasks: every pixel is written, for
// pictures narrower than one block per thread, exactly one block, several
// blocks and a remainder, at several thread counts.
TEST(HDSharpenKernels, EveryColumnIsComputed)
{
    for (int threads : {1, 3, 8}) {
        ThreadScope ts(threads);
        for (int W : {1, 2, 7, 64 * 3 + 5, 1100}) {
            const int H = W > 100 ? 3 : 5;
            SCOPED_TRACE("threads " + std::to_string(threads) + " W " + std::to_string(W));
            const Pic src = randomPic(W, H, (unsigned)W);
            for (KernelFn fn : {MP_calcPixelHDLumSharpen, MP_calcPixelUHDLumSharpen, MP_calcPixelHDSharpen}) {
                const Pic out = run(fn, src, W, H, *hdParams(0.0f, 0.3f));
                for (size_t i = 0; i < out.size(); ++i)
                    ASSERT_EQ(out[i], roundTrip(src[i])) << i;
            }
        }
    }
}

namespace {

// Runs one pixel task directly over the whole picture.
Pic runTask(MP_TaskFunc pre1, MP_TaskFunc pre2, MP_TaskFunc task, bool columns, const Pic &src, int W, int H, int K,
            int L, bool generalOnly, MP_Params &params, int layerType = 0, float layerOpacity = 1.0f,
            int columnGroup = 1)
{
    const int channels = columns ? 4 : 3;
    std::vector<float> fbuf((size_t)W * H * channels);
    Pic dst(src.size(), 0);
    MP_HDSharpenVars v{};
    v.W = W;
    v.H = H;
    v.src = src.data();
    v.dst = dst.data();
    v.fbuf = fbuf.data();
    v.a = 1.0f;
    v.h = MP_HDRangeWidth(0.27f, 1.0f, 1.0f);
    v.K = K;
    v.L = L;
    v.layerType = layerType;
    v.layerOpacity = layerOpacity;
    v.geoRow = 4;
    v.curveRow = 2;
    v.generalOnly = generalOnly ? 1 : 0;
    TaskFuncParams tp{};
    tp.params = &params;
    tp.vars = &v;
    tp.y_start = 0;
    tp.y_end = 65536;
    pre2(tp);
    tp.y_end = H;
    pre1(tp);
    tp.x_start = 0;
    tp.x_end = W;
    tp.aux1 = columnGroup;
    tp.aux2 = columnGroup;
    task(tp);
    return dst;
}

} // namespace

// The unrolled interior form and the clipped form visit the same offsets in
// the same order with the same weights: bit-identical results. The full
// task without blend and geometry equals the reduced one.
TEST(HDSharpenTasks, InteriorFormAndFullTaskAgreeWithGeneralForm)
{
    const int W = 41, H = 33;
    const Pic src = photoPic(W, H, 5);
    auto params = hdParams(1.0f, 0.5f, 0.8f);
    struct Case {
        const char *name;
        MP_TaskFunc pre1, pre2, full, reduced;
        bool columns;
        int K, L;
    };
    const Case cases[] = {
        {"chroma k1", MP_TaskPre1_calcPixelHDSharpen, MP_TaskPre2_calcPixelHDSharpen, MP_Task_calcPixelHDSharpen,
         MP_Task_calcPixelHDSharpenReduced, false, 1, 2},
        {"chroma k2", MP_TaskPre1_calcPixelHDSharpen, MP_TaskPre2_calcPixelHDSharpen, MP_Task_calcPixelHDSharpen,
         MP_Task_calcPixelHDSharpenReduced, false, 2, 6},
        {"lum k1", MP_TaskPre1_calcPixelHDLumSharpen, MP_TaskPre2_calcPixelHDLumSharpen,
         MP_Task_calcPixelHDLumSharpenk1, MP_Task_calcPixelHDLumSharpenk1Reduced, true, 1, 2},
        {"lum k2", MP_TaskPre1_calcPixelHDLumSharpen, MP_TaskPre2_calcPixelHDLumSharpen,
         MP_Task_calcPixelHDLumSharpenk2, MP_Task_calcPixelHDLumSharpenk2Reduced, true, 2, 5},
        {"uhd k2", MP_TaskPre1_calcPixelHDLumSharpen, MP_TaskPre2_calcPixelHDLumSharpen,
         MP_Task_calcPixelHDLumSharpenk2, MP_Task_calcPixelHDLumSharpenk2Reduced, true, 2, 12},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Pic fast = runTask(c.pre1, c.pre2, c.reduced, c.columns, src, W, H, c.K, c.L, false, *params);
        const Pic general = runTask(c.pre1, c.pre2, c.reduced, c.columns, src, W, H, c.K, c.L, true, *params);
        const Pic full = runTask(c.pre1, c.pre2, c.full, c.columns, src, W, H, c.K, c.L, false, *params);
        EXPECT_EQ(fast, general);
        EXPECT_EQ(fast, full);
        EXPECT_NE(fast, src);
    }
}

// The luminance strips blend their pixels in lanes, the edge pixels one by
// one: the task takes the whole width as one column run, so its strips are
// 64 columns wide and a lane group is cut short; with a selective geometry (opacities 0, fractions and 1) under every
// layer mode and opacity, the strips give the general form's bits.
TEST(HDSharpenTasks, StripsBlendWithGeometryLikeTheGeneralForm)
{
    const int W = 150, H = 40;
    const Pic src = photoPic(W, H, 9);
    auto params = hdParams(1.0f, 0.5f, 0.8f);
    // a soft additive rectangle over part of the picture
    const float rect[8] = {1.0f, 0.35f, 0.6f, 0.4f, 0.5f, 1.0f, 0.3f, 0.3f};
    std::memcpy(params->p[4], rect, sizeof rect);
    params->geometry_needed = 1;
    MP_calcPrepareGeometry(W, H, 4, params.get());
    struct Patch {
        MP_TaskFunc task;
        int K, L;
    };
    int differs = 0;
    for (const Patch &k : {Patch{MP_Task_calcPixelHDLumSharpenk1, 1, 2}, Patch{MP_Task_calcPixelHDLumSharpenk2, 2, 5}})
        for (float opacity : {1.0f, 0.6f})
            for (int mode = 0; mode <= 44; ++mode) {
                SCOPED_TRACE(testing::Message() << "K " << k.K << " opacity " << opacity << " mode " << mode);
                const Pic general = runTask(MP_TaskPre1_calcPixelHDLumSharpen, MP_TaskPre2_calcPixelHDLumSharpen,
                                            k.task, true, src, W, H, k.K, k.L, true, *params, mode, opacity, W);
                const Pic fast = runTask(MP_TaskPre1_calcPixelHDLumSharpen, MP_TaskPre2_calcPixelHDLumSharpen, k.task,
                                         true, src, W, H, k.K, k.L, false, *params, mode, opacity, W);
                ASSERT_EQ(fast, general);
                differs += general != src;
            }
    EXPECT_EQ(differs, 2 * 2 * 45);
}

TEST(HDSharpenKernels, ThreadCountsAndInPlaceGiveOnePicture)
{
    const int W = 300, H = 70;
    const Pic src = photoPic(W, H, 9);
    for (const NamedKernel &k : kHDKernels) {
        SCOPED_TRACE(k.name);
        auto params = hdParams(0.8f, 0.6f);
        Pic one, eight;
        {
            ThreadScope ts(1);
            one = run(k.fn, src, W, H, *params);
        }
        {
            ThreadScope ts(8);
            eight = run(k.fn, src, W, H, *params);
        }
        EXPECT_EQ(one, eight);
        Pic inPlace = src;
        MP_Params copy = *params;
        ASSERT_EQ(k.fn(W, H, inPlace.data(), inPlace.data(), 6, 6, &copy), 0);
        EXPECT_EQ(inPlace, eight);
    }
}

// Blend mode 0 and opacity 100 run the reduced task; opacity 0 through the
// full task gives the source back (through the float round trip).
TEST(HDSharpenKernels, LayerOpacityZeroKeepsTheSource)
{
    const int W = 30, H = 20;
    const Pic src = photoPic(W, H, 3);
    for (const NamedKernel &k : kHDKernels) {
        SCOPED_TRACE(k.name);
        auto params = hdParams(1.0f, 0.5f);
        params->p[3][1] = 0.0f;
        const Pic out = run(k.fn, src, W, H, *params);
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_EQ(out[i], roundTrip(src[i]));
    }
}

// Parameters come from preset files: a non-finite or absurd value must give a
// picture some valid value gives (the neutral one, or the value clamped to its
// range), written in full, never a black or half-written destination.
TEST(HDSharpenKernels, NonFiniteParametersAreHarmless)
{
    const int W = 16, H = 12;
    const Pic src = photoPic(W, H, 4);
    Pic neutral(src.size());
    for (size_t i = 0; i < src.size(); ++i)
        neutral[i] = roundTrip(src[i]);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The output of the parameters, which must not depend on what the
    // destination held before (every value written).
    auto output = [&](KernelFn fn, const MP_Params &p, const char *what) {
        Pic a(src.size(), 0), b(src.size(), 0xFFFF);
        MP_Params pa = p, pb = p;
        EXPECT_EQ(fn(W, H, const_cast<uint16_t *>(src.data()), a.data(), 6, 6, &pa), 0) << what;
        EXPECT_EQ(fn(W, H, const_cast<uint16_t *>(src.data()), b.data(), 6, 6, &pb), 0) << what;
        EXPECT_EQ(a, b) << what << ": part of the destination is not written";
        return a;
    };
    auto oneOf = [](const Pic &got, std::initializer_list<const Pic *> valid) {
        for (const Pic *v : valid)
            if (got == *v)
                return true;
        return false;
    };
    for (const NamedKernel &k : kHDKernels) {
        SCOPED_TRACE(k.name);
        auto base = hdParams(0.5f, 0.5f);
        const Pic normal = output(k.fn, *base, "valid parameters");
        ASSERT_NE(normal, neutral) << "the fixture must show an effect";
        auto q0 = hdParams(0.5f, 0.0f), q1 = hdParams(0.5f, 1.0f);
        const Pic lowQ = output(k.fn, *q0, "quality 0"), highQ = output(k.fn, *q1, "quality 1");
        auto op0 = hdParams(0.5f, 0.5f);
        op0->p[3][1] = 0.0f;
        const Pic transparent = output(k.fn, *op0, "opacity 0");
        for (float bad : {nan, inf, -inf, 1e30f, -1e30f}) {
            SCOPED_TRACE(testing::Message() << "value " << bad);
            auto p = hdParams(bad, 0.5f);
            const Pic strength = output(k.fn, *p, "strength");
            if (!std::isfinite(bad)) {
                EXPECT_EQ(strength, neutral) << "a strength without a value sharpens nothing";
            }

            p = hdParams(0.5f, bad);
            EXPECT_TRUE(oneOf(output(k.fn, *p, "quality"), {&lowQ, &highQ})) << "quality outside its table";

            p = hdParams(0.5f, 0.5f);
            p->previewscalingfactor = bad;
            EXPECT_TRUE(oneOf(output(k.fn, *p, "preview scale"), {&neutral, &normal})) << "preview scale outside 0..1";

            p = hdParams(0.5f, 0.5f);
            p->p[3][0] = bad;
            EXPECT_EQ(output(k.fn, *p, "layer mode"), normal) << "no layer mode leaves the result as it is";

            p = hdParams(0.5f, 0.5f);
            p->p[3][1] = bad;
            const Pic opacity = output(k.fn, *p, "opacity");
            if (!std::isfinite(bad) || bad > 0.0f) { // a finite negative opacity extrapolates away from the effect
                EXPECT_TRUE(oneOf(opacity, {&transparent, &normal})) << "opacity outside 0..100";
            }
        }
    }
    for (float bad : {nan, inf, -inf, 1e30f}) {
        SCOPED_TRACE(testing::Message() << "mask kernel, value " << bad);
        auto m = maskParams(bad);
        for (int r = 1; r <= 6; ++r)
            m->p[r][0] = bad;
        const Pic out = output(MP_calcPixelMaskHDLumSharpen, *m, "mask");
        EXPECT_NE(out, Pic(src.size(), 0)) << "a black picture";
    }
}

// The mask blend in fixed point: m = ((int)(256 g) mask) >> 10, then
// source + ((sharpened - source) m >> 14) with shifts rounding to -infinity,
// clamped.
TEST(HDSharpenMaskBlend, FixedPointArithmetic)
{
    struct Case {
        uint16_t src, sharp, mask;
        float g;
        uint16_t expect;
    };
    const Case cases[] = {
        {1000, 2000, 0, 1.0f, 1000},         // zero mask: the source
        {1000, 2000, 65535, 1.0f, 1999},     // m = 16383: within one of sharpened
        {100, 99, 65535, 1.0f, 99},          // negative step rounds down
        {30000, 40000, 32768, 1.0f, 35000},  // m = 8192: half way
        {30000, 40000, 65535, 1.75f, 47499}, // m = 28671: beyond the sharpened value
        {60000, 65000, 65535, 1.75f, 65535}, // ... and clamped at the top
        {5000, 1000, 65535, 1.75f, 0},       // ... and at the bottom
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.src << " " << c.sharp << " " << c.mask << " " << c.g);
        uint16_t s[3] = {c.src, c.src, c.src}, sh[3] = {c.sharp, c.sharp, c.sharp}, d[3] = {1, 2, 3};
        uint16_t m = c.mask;
        MP_HDSharpenVars v{};
        v.W = 1;
        v.H = 1;
        v.src = s;
        v.sharp = sh;
        v.mask = &m;
        v.dst = d;
        v.gain = c.g;
        MP_Params p{};
        TaskFuncParams tp{};
        tp.y_start = 0;
        tp.y_end = 1;
        tp.params = &p;
        tp.vars = &v;
        MP_TaskBlend_calcPixelMaskHDLumSharpen(tp);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(d[i], c.expect);
    }
}

TEST(HDSharpenMask, BiasAndNeutralCases)
{
    struct Case {
        float v, bias;
    };
    for (const Case &c :
         {Case{0.0f, -1.0f}, Case{1.0f, 1.0f}, Case{0.5f, 0.0f}, Case{0.75f, 0.25f}, Case{0.25f, -0.25f}})
        EXPECT_FLOAT_EQ(MP_MaskHDLumBias(c.v), c.bias) << c.v;

    const int W = 50, H = 40;
    // a flat picture: nothing to sharpen, the mask has no detail
    Pic flat((size_t)W * H * 3, 30000);
    const Pic a = run(MP_calcPixelMaskHDLumSharpen, flat, W, H, *maskParams(1.0f));
    for (size_t i = 0; i < a.size(); ++i)
        ASSERT_NEAR(a[i], flat[i], 1);
    // strength 0 on noise: the sharpened picture is the source, the blend
    // moves nowhere
    const Pic noise = randomPic(W, H, 8);
    const Pic b = run(MP_calcPixelMaskHDLumSharpen, noise, W, H, *maskParams(0.0f));
    for (size_t i = 0; i < b.size(); ++i)
        ASSERT_NEAR(b[i], noise[i], 1);
    const Pic src = photoPic(W, H, 8);
    // full strength changes the detailed picture, in place as with two buffers
    auto params = maskParams(1.0f);
    const Pic c = run(MP_calcPixelMaskHDLumSharpen, src, W, H, *params);
    EXPECT_NE(c, src);
    Pic inPlace = src;
    MP_Params copy = *params;
    ASSERT_EQ(MP_calcPixelMaskHDLumSharpen(W, H, inPlace.data(), inPlace.data(), 6, 6, &copy), 0);
    EXPECT_EQ(inPlace, c);
}

// The mask sharpen keeps its working memory between calls (the library's
// scratch slots, shared with other kernels): what is left in it, after a
// larger picture or as garbage, must not reach the result, the shown mask
// included, with and without the adaptive colour map.
TEST(HDSharpenMask, KeptScratchMemoryDoesNotChangeTheResult)
{
    using AdaptiveScope = mptest::SettingGuard<MP_UI_GetAdaptiveLumPerPixelMode, MP_UI_SetAdaptiveLumPerPixelMode>;
    const int W = 64, H = 48;
    const Pic src = photoPic(W, H, 21);
    const Pic big = photoPic(3 * W, 2 * H, 22);
    // adaptive luminance off, with a power bit, and without one (the map is preset)
    for (int adaptive : {0, 0x100, 0x20}) {
        AdaptiveScope as(adaptive);
        for (float show : {0.0f, 1.0f}) {
            auto p = maskParams(1.0f);
            p->p[6][0] = show;
            MP_ClearBuffer();
            const Pic fresh = run(MP_calcPixelMaskHDLumSharpen, src, W, H, *p);
            EXPECT_EQ(run(MP_calcPixelMaskHDLumSharpen, src, W, H, *p), fresh);
            run(MP_calcPixelMaskHDLumSharpen, big, 3 * W, 2 * H, *p);
            EXPECT_EQ(run(MP_calcPixelMaskHDLumSharpen, src, W, H, *p), fresh);
            for (int s = 0; s < MP_SCRATCH_SLOTS; ++s) {
                const size_t bytes = (size_t)W * H * 20;
                void *m = MP_ScratchSlot(s, bytes);
                ASSERT_NE(m, nullptr);
                std::memset(m, 0xC3, bytes);
            }
            EXPECT_EQ(run(MP_calcPixelMaskHDLumSharpen, src, W, H, *p), fresh) << adaptive << " " << show;
        }
    }
    MP_ClearBuffer();
}

TEST(HDSharpenKernels, RunsByNameThroughTheDispatcher)
{
    const int W = 64, H = 48;
    const Pic src = photoPic(W, H, 11);
    auto params = hdParams(0.7f, 0.223f);
    const Pic direct = run(MP_calcPixelHDLumSharpen, src, W, H, *params);
    for (const char *name : {"MP_calcPixelHDLumSharpen", "MP_calcPixelUHDLumSharpen", "MP_calcPixelHDSharpen",
                             "MP_calcPixelMaskHDLumSharpen"}) {
        Pic dst(src.size(), 0);
        MP_Params copy = *params;
        EXPECT_EQ(
            MP_UI_executeKernel(name, W, H, const_cast<uint16_t *>(src.data()), dst.data(), 6, 6, &copy, 0, 0.0f, 1.0f),
            0);
        EXPECT_NE(dst, Pic(src.size(), 0)) << name;
        if (std::strcmp(name, "MP_calcPixelHDLumSharpen") == 0) {
            EXPECT_EQ(dst, direct);
        }
    }
}
