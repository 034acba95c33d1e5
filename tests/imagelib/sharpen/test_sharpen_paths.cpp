// Sharpen on both vector paths: the baseline and the AVX2 build of the row
// loops must give the same bytes, for the plain and the full task (layer
// blend, selection) and for sub-sharpen (test_sharpen.cpp checks the plain
// task against the neighbourhood formula; the full tasks are checked against
// their formula here).
#include "mp_test_guard.h"
#include "MP_calc.h"
#include "MP_kernels.h"
#include "core/mp_core.h"
#include "core/mp_simd.h"
#include "mp_fixture_pictures.h"
#include "mp_test_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// The vector paths a test walks: the AVX2 leg is left out only on a
// processor without AVX2, and then the test says so in its output and in
// its recorded properties, so a missing leg is never silent.
std::vector<int> VectorLevels()
{
    if (MP_CpuHasAvx2())
        return {MP_VECTOR_BASELINE, MP_VECTOR_AVX2};
    // Call this from inside a test body: RecordProperty files the note with the test that is
    // running at that moment.
    std::fprintf(stderr, "[  SKIPPED ] the AVX2 leg of this test: the processor has no AVX2\n");
    ::testing::Test::RecordProperty("avx2_leg", "skipped: the processor has no AVX2");
    return {MP_VECTOR_BASELINE};
}

using Pic = mptest::Pic48;

// Sets the vector path for its lifetime and restores the one before.
using VectorLevel = mptest::SettingGuard<MP_GetVectorLevel, MP_SetVectorLevel>;

// Builds the plain task: strength in row 0, the masking curve in row 1, and a blend row that
// changes nothing. fullParams and subParams start from this block and overwrite the rows that
// their tasks read differently.
std::unique_ptr<MP_Params> params(float strength, const float curve[6])
{
    auto p = mptest::zeroedParams(0.299f, 0.587f, 0.114f);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->p[0][0] = strength;
    // The curve is stored as x, y pairs with x in steps of 0.2, so curve[3] goes to index 7 beside
    // its x of 0.6 at index 6.
    for (int k = 0; k < 6; ++k) {
        p->p[1][2 * k] = 0.2f * (float)k;
        p->p[1][2 * k + 1] = curve[k];
    }
    // Opacity in percent; the reference multiplies it by 0.01, so 100 means the full effect.
    p->p[2][1] = 100.0f;
    return p;
}

// A picture with black pixels (centre luminance 0), flat patches (no
// contrast) and saturated ones beside the noise.
Pic mixedPic(int W, int H, unsigned seed)
{
    Pic p = mptest::randomPic(W, H, seed);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            uint16_t *px = &p[((size_t)y * W + x) * 3];
            // Patches are 3 columns wide and 2 rows high, and the kind goes up by one from patch
            // to patch, so black, grey and white lie side by side. Kinds 3 and 4 keep the noise.
            // With seed 9, the pixel at x 4, y 3 gives (1 + 1 + 9) % 5 = 1, a grey one.
            const int kind = (x / 3 + y / 2 + (int)seed) % 5;
            if (kind == 0)
                px[0] = px[1] = px[2] = 0;
            else if (kind == 1)
                px[0] = px[1] = px[2] = 30000;
            else if (kind == 2)
                px[0] = px[1] = px[2] = 65535;
        }
    return p;
}

Pic run(int level, MP_KernelFunc k, const Pic &src, int W, int H, const MP_Params &p)
{
    // The guard puts the former path back on return, so two calls with different levels can stand
    // in one comparison, in whatever order they are evaluated.
    VectorLevel scope(level);
    return mptest::runKernel(k, src, W, H, p, 0x5A5A);
}

Pic runInPlace(int level, MP_KernelFunc k, const Pic &src, int W, int H, const MP_Params &p)
{
    VectorLevel scope(level);
    // The kernel takes its parameters by a writable pointer and prepares tables in them. A copy
    // keeps the caller's block unchanged for the next run.
    MP_Params copy = p;
    // One buffer is source and destination at once; src itself must stay whole because the caller
    // goes on to use it for the other runs.
    Pic buf = src;
    EXPECT_EQ(k(W, H, buf.data(), buf.data(), 6, 6, &copy), 0);
    return buf;
}

// Kernel k on the baseline and the AVX2 path, separate buffers and in place:
// all four pictures must be the same.
void expectSameOnBothPaths(MP_KernelFunc k, const Pic &src, int W, int H, const MP_Params &p, const std::string &at)
{
    // The baseline picture from separate buffers is the yardstick for the other three. The AVX2
    // path is requested below without a check, so a test must skip itself on a processor without
    // AVX2 before it calls this.
    const Pic base = run(MP_VECTOR_BASELINE, k, src, W, H, p);
    EXPECT_EQ(base, run(MP_VECTOR_AVX2, k, src, W, H, p)) << at;
    EXPECT_EQ(base, runInPlace(MP_VECTOR_BASELINE, k, src, W, H, p)) << "in place " << at;
    EXPECT_EQ(base, runInPlace(MP_VECTOR_AVX2, k, src, W, H, p)) << "in place, AVX2 " << at;
}

using mptest::softSelection;

// Turns the plain block into the full task: blend mode and opacity in row 2, the selection in row
// 3. referenceFullSharpen reads the same rows, so a row moved here has to move there too.
std::unique_ptr<MP_Params> fullParams(float strength, const float curve[6], int mode, float opacityPercent)
{
    auto p = params(strength, curve);
    p->p[2][0] = (float)mode;
    p->p[2][1] = opacityPercent;
    softSelection(*p, 3);
    return p;
}

std::unique_ptr<MP_Params> subParams(float strength, bool selection)
{
    // Only fills the curve slots that params asks for; sub-sharpen takes its neighbourhood weight
    // from the first slot of that row, which is set below.
    const float flat[6] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    auto p = params(strength, flat);
    p->p[1][0] = 0.6f; // neighbourhood weight
    // For sub-sharpen row 2 is the selection, not the blend. The 100 that params left there as an
    // opacity would otherwise be read as part of a shape.
    p->p[2][1] = 0.0f;
    if (selection)
        softSelection(*p, 2);
    return p;
}

// ---- plain references of the full tasks, written from their formulas ----

std::vector<unsigned> lumPlane(const Pic &src, const MP_Params &p)
{
    // The weights become 14-bit fixed point and lose their fraction: 0.299, 0.587 and 0.114 give
    // 4898, 9617 and 1867. Their sum is 16382, not 16384, so a white pixel gets luminance 65527.
    // Rounding instead would shift the plane and break the byte comparison.
    const unsigned wr = (unsigned)(p.lumr * 16384), wg = (unsigned)(p.lumg * 16384), wb = (unsigned)(p.lumb * 16384);
    std::vector<unsigned> L(src.size() / 3);
    // With all weights at 1 a white pixel sums to 3 * 16384 * 65535 = 3221176320, which still fits
    // 32 unsigned bits. The shift leaves 196605, and the clip to 65535 keeps the value usable as
    // an index into the curve table.
    for (size_t i = 0; i < L.size(); ++i)
        L[i] = std::min(65535u, (wr * src[3 * i] + wg * src[3 * i + 1] + wb * src[3 * i + 2]) >> 14);
    return L;
}

// Finds the smallest and largest luminance in the 3 x 3 window. Rows past the top or bottom are
// dropped even in panorama mode; only columns wrap. The centre is always part of the window, so m
// <= L[centre] <= M holds on return.
void extremes(const std::vector<unsigned> &L, int W, int H, int x, int y, bool pano, unsigned &m, unsigned &M)
{
    // The limits start the wrong way round so that the first value read replaces both.
    m = 65535;
    M = 0;
    for (int yy = std::max(0, y - 1); yy <= std::min(H - 1, y + 1); ++yy)
        for (int dx = -1; dx <= 1; ++dx) {
            // Adding W keeps the left operand of % from going negative: x 0 with dx -1 and W 9
            // gives column 8. At width 1 all three steps land on column 0.
            const int xx = pano ? (x + dx + W) % W : x + dx;
            if (xx < 0 || xx >= W)
                continue;
            m = std::min(m, L[(size_t)yy * W + xx]);
            M = std::max(M, L[(size_t)yy * W + xx]);
        }
}

uint16_t store01(float v) { return !(v > 0.0f) ? 0 : v > 1.0f ? 65535 : (uint16_t)(int)(v * 65535.0f); }
// The same limits for values already on the 0..65535 scale, as sub-sharpen has them.
uint16_t store16(float v) { return !(v > 0.0f) ? 0 : v > 65535.0f ? 65535 : (uint16_t)(int)v; }

// The full sharpen: the sharpened pixel mixed by the curve (the kernel's
// curve table, which it leaves in MP_temp2_table), then the blend mode with
// its opacity, then the selection.
Pic referenceFullSharpen(const Pic &src, int W, int H, const MP_Params &p, bool pano)
{
    // The reference is built on the baseline path whichever level is being tested, so both levels
    // are held to one picture.
    VectorLevel scope(MP_VECTOR_BASELINE);
    MP_Params prepared = p; // the run prepares the selection tables the reference reads
    Pic out(src.size());
    // This run is wanted for what it leaves behind, the curve table and the prepared selection.
    // The loop below overwrites every pixel of out, and it must read the table before another
    // sharpen run fills it from a different curve.
    EXPECT_EQ(MP_calcPixelSharpen(W, H, const_cast<uint16_t *>(src.data()), out.data(), 6, 6, &prepared), 0);
    const auto L = lumPlane(src, p);
    const float k = 1.0f / 65535.0f;
    // A strength that is not finite counts as 0, which makes the gain below exactly 1.
    const float s = std::isfinite(p.p[0][0]) ? p.p[0][0] : 0.0f;
    const int mode = (int)p.p[2][0];
    const float opacity = p.p[2][1] * 0.01f;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = (size_t)y * W + x;
            const unsigned c = L[i];
            unsigned m, M;
            extremes(L, W, H, x, y, pano, m, M);
            const MP_float3 s0{src[3 * i] * k, src[3 * i + 1] * k, src[3 * i + 2] * k};
            MP_float3 sh = s0;
            if (M != m) {
                // Weak contrast fades the effect: a spread of 1000 gives q of about 0.31, and from
                // 3277 on q is 1. This keeps fine noise in nearly flat areas from being sharpened
                // in full.
                const float q = std::min(1.0f, (float)(M - m) * 0.00030518044f);
                // Since M >= m, hi - lo is at least 32768, so only a centre of 0 could make the
                // divisor zero, and that case is taken out below. With m 10000 and M 50000, lo is
                // 5000 and hi is 57768. A centre of 40000 then gets r of about 1.087 and one of
                // 20000 about 0.931: the brighter one rises, the darker one falls.
                const int lo = (int)(m >> 1), hi = (int)(M >> 1) + 32768;
                const float r = c == 0 ? 0.0f : (float)((int)c - lo) / (((float)c * k) * (float)(hi - lo));
                // Strength moves the gain away from 1: r 1.087 with q 1 and strength 0.8 gives
                // about 1.07. Strengths above 1 or below 0 go past either end, so g can be
                // negative: r 0, q 1 and strength 3 give -2.
                const float g = (r * q + (1.0f - q)) * s + (1.0f - s);
                sh = MP_float3{s0.x * g, s0.y * g, s0.z * g};
            }
            // The curve is looked up by the centre's luminance: T 0 keeps the source pixel and T 1
            // takes the sharpened one.
            const float T = MP_temp2_table[c];
            const MP_float3 res{s0.x * (1.0f - T) + sh.x * T, s0.y * (1.0f - T) + sh.y * T,
                                s0.z * (1.0f - T) + sh.z * T};
            // The opacity has to come from prepared, whose tables the run above filled, and not
            // from p. The 3 is the selection's row.
            const float o =
                prepared.geometry_needed > 0 ? MP_calcGeometryMethodOpacity(x, y, W, H, 3, &prepared) : 1.0f;
            // A pixel outside the selection still goes through the 0..1 scale and store01, so it
            // may come out one lower than the source. Sub-sharpen copies such pixels instead.
            MP_float3 v = s0;
            if (o > 0.0f)
                v = MP_calcGeometryMethodBlend(s0, MP_calcLayerMethodOpacity(mode, s0, res, opacity), o);
            // Limits apply only here, after curve, blend and selection; until then values below 0
            // or above 1 are carried along, and clipping them earlier would change the blended
            // result.
            out[3 * i] = store01(v.x);
            out[3 * i + 1] = store01(v.y);
            out[3 * i + 2] = store01(v.z);
        }
    return out;
}

// Sub-sharpen with its selection: the gain of the neighbourhood, the channel
// limited to 0..65535, faded by the selection's opacity.
Pic referenceSubSharpen(const Pic &src, int W, int H, const MP_Params &p, bool pano)
{
    VectorLevel scope(MP_VECTOR_BASELINE);
    MP_Params prepared = p;
    Pic out(src.size());
    // As in the full reference, the run is needed for the selection tables in prepared; its
    // picture is overwritten.
    EXPECT_EQ(MP_calcPixelSubSharpen(W, H, const_cast<uint16_t *>(src.data()), out.data(), 6, 6, &prepared), 0);
    const auto L = lumPlane(src, p);
    const float s = std::isfinite(p.p[0][0]) ? p.p[0][0] : 0.0f;
    // The neighbourhood weight in 14 bits: 0.6 becomes 9830, which leaves 6554 for the centre.
    const int k14 = (int)(p.p[1][0] * 16384);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = (size_t)y * W + x;
            const float o =
                prepared.geometry_needed > 0 ? MP_calcGeometryMethodOpacity(x, y, W, H, 2, &prepared) : 1.0f;
            // Outside the selection the source is copied as it is, without a trip through float,
            // so these pixels match exactly.
            if (!(o > 0.0f)) {
                for (int ch = 0; ch < 3; ++ch)
                    out[3 * i + ch] = src[3 * i + ch];
                continue;
            }
            unsigned m, M;
            extremes(L, W, H, x, y, pano, m, M);
            const int c = (int)L[i];
            const float F = 4.656684e-10f;
            // Each limit mixes the centre with an extreme, and F maps the 14-bit product of a full
            // 65535 to 0.5. With k14 9830, centre 40000, m 10000 and M 50000, lo is about 0.168
            // and hi about 0.851. For weights from 0 to 1 the sums stay within 16384 * 65535 =
            // 1073725440 and fit an int.
            const float lo = (float)((16384 - k14) * c + k14 * (int)m) * F;
            const float hi = (float)((16384 - k14) * c + k14 * (int)M) * F + 0.5f;
            const float cf = (float)c * (1.0f / 65535.0f);
            // The added 0.001 keeps the divisor above zero for a black centre, so no separate case
            // is needed. It also means that a flat area is not quite neutral: luminance 30000 at
            // strength 1 gets a gain of about 0.998. The example above gives about 1.06.
            const float g = (cf - lo) / ((hi - lo) * (cf + 0.001f)) * s + (1.0f - s);
            for (int ch = 0; ch < 3; ++ch) {
                const float a = (float)src[3 * i + ch];
                // The limit comes before the fade, and the order shows in the result: 60000 with
                // gain 1.5 and opacity 0.5 gives 62767, while fading the unlimited 90000 would
                // give 75000 and end at 65535.
                float v = std::min(65535.0f, std::max(0.0f, a * g));
                if (o < 1.0f)
                    v = a * (1.0f - o) + v * o;
                out[3 * i + ch] = store16(v);
            }
        }
    return out;
}

} // namespace

TEST(SharpenPaths, BaselineAndAvx2GiveTheSameBytes)
{
    if (!MP_CpuHasAvx2())
        GTEST_SKIP() << "the processor has no AVX2";
    // Widths 1 and 2 are narrower than any vector, and 37 and 300 leave 5 and 4 columns over after
    // groups of eight. Single rows and columns have no neighbours on two sides.
    const struct {
        int W, H;
    } sizes[] = {{1, 1}, {2, 3}, {1, 9}, {9, 1}, {37, 11}, {300, 5}};
    const float rising[6] = {0.0f, 0.3f, 0.5f, 0.9f, 1.0f, 1.0f};
    const float flat[6] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    // Besides the usual 0 to 1 these reach gains far above 1 and below 0, where the limits act,
    // and NaN, which must act like 0.
    const float strengths[] = {0.0f, 0.5f, 1.0f, 3.0f, -2.0f, NAN};
    for (const auto &sz : sizes)
        for (int pano : {0, 1})
            for (int threads : {1, 4})
                for (float s : strengths)
                    for (const float *curve : {rising, flat}) {
                        mptest::PanoramaMode ps(pano);
                        mptest::ThreadCount ts(threads);
                        const Pic src = mixedPic(sz.W, sz.H, 3u + (unsigned)sz.W);
                        auto p = params(s, curve);
                        const std::string at = std::to_string(sz.W) + "x" + std::to_string(sz.H) + " panorama " +
                                               std::to_string(pano) + " strength " + std::to_string(s);
                        EXPECT_EQ(run(MP_VECTOR_BASELINE, MP_calcPixelSharpen, src, sz.W, sz.H, *p),
                                  run(MP_VECTOR_AVX2, MP_calcPixelSharpen, src, sz.W, sz.H, *p))
                            << at;
                        // A block of its own, because sub-sharpen reads its weight from the slot
                        // where params puts the x of the first curve point.
                        auto q = params(s, curve);
                        q->p[1][0] = 0.6f;
                        EXPECT_EQ(run(MP_VECTOR_BASELINE, MP_calcPixelSubSharpen, src, sz.W, sz.H, *q),
                                  run(MP_VECTOR_AVX2, MP_calcPixelSubSharpen, src, sz.W, sz.H, *q))
                            << "sub-sharpen " << at;
                    }
}

TEST(SharpenPaths, FullTaskAndSubSharpenGiveTheSameBytesOnBothPaths)
{
    if (!MP_CpuHasAvx2())
        GTEST_SKIP() << "the processor has no AVX2";
    const struct {
        int W, H;
    } sizes[] = {{1, 1}, {2, 3}, {1, 9}, {9, 1}, {37, 11}, {300, 5}};
    const float rising[6] = {0.0f, 0.3f, 0.5f, 0.9f, 1.0f, 1.0f};
    const float strengths[] = {0.0f, 0.5f, 1.0f, 3.0f, -2.0f, NAN};
    // blend mode and layer opacity (percent), cycled through the cases
    const struct {
        int mode;
        float opacity;
    } blends[] = {{0, 60.0f},  {1, 100.0f}, {12, 35.0f}, {19, 100.0f},
                  {30, 80.0f}, {35, 50.0f}, {41, 70.0f}, {99, 25.0f}};
    // Counts on through all 144 cases, so each of the eight blends comes up 18 times with changing
    // sizes and strengths, without eight times as many runs.
    int n = 0;
    for (const auto &sz : sizes)
        for (int pano : {0, 1})
            for (int threads : {1, 4})
                for (float s : strengths) {
                    mptest::PanoramaMode ps(pano);
                    mptest::ThreadCount ts(threads);
                    const Pic src = mixedPic(sz.W, sz.H, 5u + (unsigned)sz.H);
                    const auto &b = blends[n++ % (sizeof blends / sizeof blends[0])];
                    const std::string at = std::to_string(sz.W) + "x" + std::to_string(sz.H) + " panorama " +
                                           std::to_string(pano) + " threads " + std::to_string(threads) + " strength " +
                                           std::to_string(s) + " mode " + std::to_string(b.mode);
                    // The block made by fullParams lives until the end of this statement, so the
                    // reference passed on stays valid for all four runs.
                    expectSameOnBothPaths(MP_calcPixelSharpen, src, sz.W, sz.H,
                                          *fullParams(s, rising, b.mode, b.opacity), "full " + at);
                    expectSameOnBothPaths(MP_calcPixelSubSharpen, src, sz.W, sz.H, *subParams(s, false),
                                          "sub-sharpen " + at);
                    expectSameOnBothPaths(MP_calcPixelSubSharpen, src, sz.W, sz.H, *subParams(s, true),
                                          "sub-sharpen with selection " + at);
                }
}

TEST(SharpenPaths, EveryBlendModeGivesTheSameBytesOnBothPaths)
{
    if (!MP_CpuHasAvx2())
        GTEST_SKIP() << "the processor has no AVX2";
    const int W = 37, H = 11;
    const float rising[6] = {0.0f, 0.3f, 0.5f, 0.9f, 1.0f, 1.0f};
    const Pic src = mixedPic(W, H, 77);
    // The range goes past the modes used elsewhere in these tests at its low end, and its last
    // value doubles as the case without a selection. An opacity of minus infinity checks that both
    // paths also agree on non-finite input; the comparison is on stored integers, so a NaN on the
    // way cannot upset it.
    for (int mode = -1; mode <= 44; ++mode)
        for (float opacity : {100.0f, 45.0f, -INFINITY})
            for (float s : {0.5f, 3.0f}) {
                auto p = fullParams(s, rising, mode, opacity);
                if (mode == 44) { // the blend without a selection
                    // Both the flag and the shape are cleared, so nothing of the selection from
                    // fullParams remains. The block is made anew for each case, so this does not
                    // carry over.
                    p->geometry_needed = 0;
                    std::fill(p->p[3], p->p[3] + 16, 0.0f);
                }
                expectSameOnBothPaths(MP_calcPixelSharpen, src, W, H, *p,
                                      "mode " + std::to_string(mode) + " opacity " + std::to_string(opacity) +
                                          " strength " + std::to_string(s));
            }
}

TEST(SharpenPaths, FullTasksMatchTheirFormula)
{
    const float rising[6] = {0.0f, 0.3f, 0.5f, 0.9f, 1.0f, 1.0f};
    // Unlike the path comparisons, this test is still useful on the baseline alone, so it does not
    // skip itself.
    for (int level : VectorLevels()) {
        for (int pano : {0, 1}) {
            mptest::PanoramaMode ps(pano);
            const int W = 41, H = 9;
            const Pic src = mixedPic(W, H, 21);
            for (int mode : {0, 1, 3, 9, 13, 26, 33, 38, 50})
                for (float opacity : {100.0f, 55.0f}) {
                    auto p = fullParams(0.8f, rising, mode, opacity);
                    const std::string at = "level " + std::to_string(level) + " panorama " + std::to_string(pano) +
                                           " mode " + std::to_string(mode) + " opacity " + std::to_string(opacity);
                    EXPECT_EQ(run(level, MP_calcPixelSharpen, src, W, H, *p), referenceFullSharpen(src, W, H, *p, pano))
                        << at;
                }
            for (bool selection : {false, true})
                for (float s : {0.7f, 3.0f, -2.0f}) {
                    // Strengths 3 and -2 drive channels to the limits, where the order of limit
                    // and fade matters.
                    auto q = subParams(s, selection);
                    EXPECT_EQ(run(level, MP_calcPixelSubSharpen, src, W, H, *q),
                              referenceSubSharpen(src, W, H, *q, pano))
                        << "sub-sharpen level " << level << " panorama " << pano << " selection " << selection
                        << " strength " << s;
                }
        }
    }
}

TEST(SharpenPaths, SelectionLeavesPixelsOutsideItAndChangesPixelsInside)
{
    // The selection fixture must really hold opacities of 0, of 1 and between,
    // or the comparisons above would not reach the selection's selects.
    const int W = 60, H = 20;
    const float rising[6] = {0.0f, 0.3f, 0.5f, 0.9f, 1.0f, 1.0f};
    auto p = fullParams(1.0f, rising, 0, 100.0f);
    const Pic src = mixedPic(W, H, 4);
    Pic out(src.size());
    MP_Params prepared = *p;
    // Called directly instead of through run, which works on a copy: the opacities below need the
    // tables that this call leaves in prepared.
    ASSERT_EQ(MP_calcPixelSharpen(W, H, const_cast<uint16_t *>(src.data()), out.data(), 6, 6, &prepared), 0);
    ASSERT_GT(prepared.geometry_needed, 0);
    int zero = 0, one = 0, part = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float o = MP_calcGeometryMethodOpacity(x, y, W, H, 3, &prepared);
            // The three counters split the opacity range without overlap, so a pixel adds to at
            // most one of them.
            zero += o <= 0.0f;
            one += o >= 1.0f;
            part += o > 0.0f && o < 1.0f;
        }
    EXPECT_GT(zero, 0);
    EXPECT_GT(one, 0);
    EXPECT_GT(part, 0);
}

// The plain sharpen (no blend, no selection) with a masking curve that is not
// flat: against its formula, and its exact output bits pinned as hashes, the
// same on every vector path, thread count and in place. Its row loops are
// tuned for speed; a changed operation order or a band that reads a row
// another band has written shows up here. After a deliberate change of the
// results, MP_PRINT_SHARPEN_HASHES=1 prints the new table.
TEST(SharpenPaths, PlainSharpenMatchesItsFormulaAndItsPinnedBits)
{
    // the masking curves: rising, flat at 1, flat at one half, flat at 0
    const float curves[4][6] = {{0.0f, 0.3f, 0.5f, 0.9f, 1.0f, 1.0f},
                                {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},
                                {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
                                {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}};
    const struct {
        int W, H, pano;
        float strength;
        int curve;
        // The hash covers the output bytes, so it also depends on mixedPic, the seed formula and
        // params. Changing any of these calls for a new table even if the kernel is untouched.
        uint64_t hash;
    } cases[] = {
        {1, 1, 0, 0.8f, 0, 0xe38f077dad85f95dull},      {2, 3, 1, 0.8f, 0, 0x49dc436a4b6236efull},
        {9, 1, 1, 3.0f, 0, 0x877859bd89a868a5ull},      {1, 9, 0, -2.0f, 0, 0xa7806361af68ee5full},
        {37, 11, 0, 0.8f, 0, 0x05a1386a8d343330ull},    {37, 11, 1, NAN, 0, 0x00a8d715abe351bcull},
        {16, 40, 1, 1.0f, 0, 0xf4153e1e45d6732dull},    {301, 67, 0, 0.6f, 0, 0x98630b2117686dc4ull},
        {301, 67, 1, 3.0f, 0, 0x1887bd77acb814b1ull},   {130, 1100, 0, 0.8f, 0, 0x468bb73ca121d855ull},
        {37, 11, 0, 0.8f, 1, 0x6ba8df138d8782f6ull},    {301, 67, 1, 3.0f, 1, 0xedbcbc5fcab46e3full},
        {130, 1100, 0, 0.8f, 1, 0xdd635c51a6a2d812ull}, {37, 11, 1, 0.8f, 2, 0xeceeac5154b1c130ull},
        {301, 67, 0, -2.0f, 2, 0xcd35e40b1ca748d2ull},  {37, 11, 0, 0.8f, 3, 0x21958e15d31a2d48ull},
        {9, 1, 1, NAN, 1, 0x6dee359ea2923be0ull},
    };
    // The printed hashes are those of the reference picture, not of the kernel's output, so the
    // formula must follow a deliberate change before the table is printed. The checks run in this
    // mode as well.
    const bool print = std::getenv("MP_PRINT_SHARPEN_HASHES") != nullptr;
    for (const auto &c : cases) {
        mptest::PanoramaMode ps(c.pano);
        // The seed depends on the size alone (37x11 gives 9 + 270 = 279), so cases of one size
        // differ only in mode, strength and curve.
        const Pic src = mixedPic(c.W, c.H, 9u + (unsigned)(c.W * 7 + c.H));
        const auto p = params(c.strength, curves[c.curve]);
        const std::string at = std::to_string(c.W) + "x" + std::to_string(c.H) + " panorama " + std::to_string(c.pano) +
                               " strength " + std::to_string(c.strength) + " curve " + std::to_string(c.curve);
        const Pic expected = referenceFullSharpen(src, c.W, c.H, *p, c.pano != 0);
        if (print)
            std::printf("0x%016llxull  %s\n", (unsigned long long)mptest::fnvBytes(expected), at.c_str());
        for (int level : VectorLevels()) {
            for (int threads : {1, 3, 8}) {
                mptest::ThreadCount ts(threads);
                const std::string where =
                    at + " level " + std::to_string(level) + " threads " + std::to_string(threads);
                const Pic out = run(level, MP_calcPixelSharpen, src, c.W, c.H, *p);
                EXPECT_EQ(out, expected) << where;
                // Not a repeat of the check above: the reference takes its curve table from the
                // kernel, so a change in that table would move both pictures together and only the
                // pinned hash would notice.
                EXPECT_EQ(mptest::fnvBytes(out), c.hash) << where;
                EXPECT_EQ(runInPlace(level, MP_calcPixelSharpen, src, c.W, c.H, *p), expected) << "in place " << where;
            }
        }
    }
}

// Luminance weights at their ends (each 0 or 1, so the sum of the three
// products passes 65535 and is clipped) give the formula's bytes as well.
TEST(SharpenPaths, PlainSharpenAtTheEndsOfTheLuminanceWeights)
{
    const float rising[6] = {0.0f, 0.3f, 0.5f, 0.9f, 1.0f, 1.0f};
    // All zero makes the whole plane 0, so no window has any contrast and the gain stays out of
    // play. A single 1 becomes exactly 16384, so the luminance equals that channel.
    const float weights[][3] = {{1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}};
    for (const auto &w : weights)
        for (int W : {37, 130}) {
            const int H = 9;
            const Pic src = mixedPic(W, H, 31u + (unsigned)W);
            auto p = params(0.8f, rising);
            p->lumr = w[0];
            p->lumg = w[1];
            p->lumb = w[2];
            // One reference serves both levels, since the formula does not depend on the vector
            // path.
            const Pic expected = referenceFullSharpen(src, W, H, *p, false);
            for (int level : VectorLevels()) {
                EXPECT_EQ(run(level, MP_calcPixelSharpen, src, W, H, *p), expected)
                    << "weights " << w[0] << " " << w[1] << " " << w[2] << " width " << W << " level " << level;
            }
        }
}
