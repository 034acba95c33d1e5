// Sharpen and sub-sharpen: the pixel formula against a plain reference with
// its borders and panorama wrap, the neutral cases, the full task against the
// reduced one, in place, thread counts and progress.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "mp_test_pictures.h"
#include "progressentry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

// The kernels' answer to a scratch buffer that cannot be had is tested: the
// address-sanitizer run must hand back null instead of stopping.
extern "C" __attribute__((weak)) const char *__asan_default_options() { return "allocator_may_return_null=1"; }

namespace {

using Pic = mptest::Pic48;
using mptest::expectRoundTrip;
using mptest::randomPic;
using ThreadScope = mptest::ThreadCount;
using PanoramaScope = mptest::PanoramaMode;

void setCurve(MP_Params &p, int row, float y)
{
    for (int k = 0; k < 6; ++k) {
        p.p[row][2 * k] = 0.2f * (float)k;
        p.p[row][2 * k + 1] = y;
    }
}

std::unique_ptr<MP_Params> sharpenParams(float strength, float curve = 1.0f)
{
    std::unique_ptr<MP_Params> p(new MP_Params());
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->p[0][0] = strength;
    setCurve(*p, 1, curve);
    p->p[2][1] = 100.0f;
    return p;
}


// Plain reference of the neighbourhood: min and max of the plane over the
// rows y-1..y+1 and columns x-1..x+1 that exist (wrapping columns in panorama).
void extremes(const std::vector<unsigned> &L, int W, int H, int x, int y, bool pano, unsigned &m, unsigned &M)
{
    m = 65535;
    M = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        const int yy = y + dy;
        if (yy < 0 || yy >= H)
            continue;
        for (int dx = -1; dx <= 1; ++dx) {
            int xx = x + dx;
            if (pano)
                xx = (xx + W) % W;
            if (xx < 0 || xx >= W)
                continue;
            const unsigned v = L[(size_t)yy * W + xx];
            m = std::min(m, v);
            M = std::max(M, v);
        }
    }
}

std::vector<unsigned> plane(const Pic &src, int W, int H, const MP_Params &p)
{
    const unsigned wr = (unsigned)(p.lumr * 16384), wg = (unsigned)(p.lumg * 16384), wb = (unsigned)(p.lumb * 16384);
    std::vector<unsigned> L((size_t)W * H);
    for (size_t i = 0; i < L.size(); ++i)
        L[i] = (wr * src[3 * i] + wg * src[3 * i + 1] + wb * src[3 * i + 2]) >> 14;
    return L;
}

// The sharpen value with a curve of 1 (every luminance fully sharpened).
Pic referenceSharpen(const Pic &src, int W, int H, const MP_Params &p, bool pano)
{
    const auto L = plane(src, W, H, p);
    const float k = 1.0f / 65535.0f, s = p.p[0][0];
    Pic out(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            unsigned m, M;
            extremes(L, W, H, x, y, pano, m, M);
            const size_t i = (size_t)y * W + x;
            const unsigned c = L[i];
            float g = 1.0f;
            if (M != m) {
                const float q = std::min(1.0f, (float)(M - m) * 0.00030518044f);
                const int lo = (int)(m >> 1), hi = (int)(M >> 1) + 32768;
                const float r = c == 0 ? 0.0f : (float)((int)c - lo) / (((float)c * k) * (float)(hi - lo));
                g = (r * q + (1.0f - q)) * s + (1.0f - s);
            }
            for (int ch = 0; ch < 3; ++ch) {
                const float v = (float)src[3 * i + ch] * k * g;
                out[3 * i + ch] = v < 0 ? 0 : v > 1 ? 65535 : (uint16_t)(int)(v * 65535.0f);
            }
        }
    return out;
}

Pic referenceSubSharpen(const Pic &src, int W, int H, const MP_Params &p, bool pano)
{
    const auto L = plane(src, W, H, p);
    const float s = p.p[0][0];
    const int k14 = (int)(p.p[1][0] * 16384);
    Pic out(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            unsigned m, M;
            extremes(L, W, H, x, y, pano, m, M);
            const size_t i = (size_t)y * W + x;
            const int c = (int)L[i];
            const float F = 4.656684e-10f;
            const float lo = (float)((16384 - k14) * c + k14 * (int)m) * F;
            const float hi = (float)((16384 - k14) * c + k14 * (int)M) * F + 0.5f;
            const float cf = (float)c * (1.0f / 65535.0f);
            const float g = (cf - lo) / ((hi - lo) * (cf + 0.001f)) * s + (1.0f - s);
            for (int ch = 0; ch < 3; ++ch) {
                const float v = (float)src[3 * i + ch] * g;
                out[3 * i + ch] = v > 65535.0f ? 65535 : (uint16_t)(int)v;
            }
        }
    return out;
}

Pic run(MP_KernelFunc k, const Pic &src, int W, int H, const MP_Params &p)
{
    return mptest::runKernel(k, src, W, H, p, 12345);
}

} // namespace

TEST(Sharpen, MatchesThePlainNeighbourhoodFormulaIncludingBordersAndPanorama)
{
    const struct {
        int W, H;
    } sizes[] = {{13, 7}, {1, 9}, {9, 1}, {1, 1}, {2, 2}, {70, 3}};
    for (const auto &sz : sizes)
        for (int pano : {0, 1}) {
            PanoramaScope scope(pano);
            const Pic src = randomPic(sz.W, sz.H, 17u + (unsigned)sz.W);
            auto p = sharpenParams(0.8f);
            EXPECT_EQ(run(MP_calcPixelSharpen, src, sz.W, sz.H, *p), referenceSharpen(src, sz.W, sz.H, *p, pano != 0))
                << sz.W << "x" << sz.H << " panorama " << pano;

            auto q = sharpenParams(0.7f);
            q->p[1][0] = 0.6f; // sub-sharpen: neighbourhood weight
            EXPECT_EQ(run(MP_calcPixelSubSharpen, src, sz.W, sz.H, *q),
                      referenceSubSharpen(src, sz.W, sz.H, *q, pano != 0))
                << sz.W << "x" << sz.H << " panorama " << pano;
        }
}

TEST(Sharpen, PanoramaLetsTheOuterColumnsSeeEachOther)
{
    // A bright right column changes the left column only in panorama mode.
    const int W = 6, H = 3;
    Pic src((size_t)W * H * 3, 20000);
    for (int y = 0; y < H; ++y)
        for (int c = 0; c < 3; ++c)
            src[((size_t)y * W + W - 1) * 3 + c] = 60000;
    auto p = sharpenParams(1.0f);
    const Pic plain = run(MP_calcPixelSharpen, src, W, H, *p);
    PanoramaScope scope(1);
    const Pic pano = run(MP_calcPixelSharpen, src, W, H, *p);
    EXPECT_GE(plain[0] + 1, 20000);
    EXPECT_LT(pano[0], 20000 - 100);
}

TEST(Sharpen, NeutralCasesKeepThePicture)
{
    const int W = 16, H = 11;
    const Pic src = randomPic(W, H, 5);
    Pic flat((size_t)W * H * 3);
    for (size_t i = 0; i < flat.size(); ++i)
        flat[i] = (uint16_t)(1000 * (i % 3) + 7777);
    struct Case {
        const char *what;
        const Pic *pic;
        float strength, curve;
    } cases[] = {{"flat area", &flat, 1.0f, 1.0f},
                 {"strength 0", &src, 0.0f, 1.0f},
                 {"curve 0", &src, 1.0f, 0.0f},
                 {"non-finite strength", &src, std::nanf(""), 1.0f}};
    for (const Case &c : cases) {
        auto p = sharpenParams(c.strength, c.curve);
        expectRoundTrip(run(MP_calcPixelSharpen, *c.pic, W, H, *p), *c.pic);
    }
    auto q = sharpenParams(0.0f);
    expectRoundTrip(run(MP_calcPixelSubSharpen, src, W, H, *q), src);
}

TEST(Sharpen, BlackCentreGetsGainOneMinusStrengthTimesContrast)
{
    // Luminance from green and blue only: a pure red centre has luminance 0.
    const int W = 3, H = 3;
    Pic src((size_t)W * H * 3, 0);
    for (int i = 0; i < 9; ++i)
        src[3 * i + 1] = src[3 * i + 2] = 1000; // neighbours: luminance 1000
    src[3 * 4] = 40000;
    src[3 * 4 + 1] = src[3 * 4 + 2] = 0;
    auto p = sharpenParams(0.5f);
    p->lumr = 0.0f;
    p->lumg = 0.5f;
    p->lumb = 0.5f;
    const Pic out = run(MP_calcPixelSharpen, src, W, H, *p);
    const unsigned M = (8192u * 1000 + 8192u * 1000) >> 14; // 1000
    const float q = (float)M * 0.00030518044f;
    const float gain = 1.0f - 0.5f * q;
    EXPECT_EQ(out[12], (uint16_t)(int)(40000.0f / 65535.0f * gain * 65535.0f));
}

TEST(Sharpen, FullTaskEqualsReducedTaskWithoutBlendAndOpacity)
{
    const int W = 21, H = 17;
    const Pic src = randomPic(W, H, 99);
    auto p = sharpenParams(0.9f);
    const Pic reduced = run(MP_calcPixelSharpen, src, W, H, *p);
    // A subtractive shape far outside the picture: geometry is in use (so the
    // full task runs) but every pixel keeps opacity 1.
    p->p[3][0] = 2.0f;
    p->p[3][1] = p->p[3][2] = 0.01f;
    p->p[3][5] = 1.0f;
    p->p[3][6] = p->p[3][7] = 5.0f;
    p->geometry_needed = 1;
    EXPECT_EQ(run(MP_calcPixelSharpen, src, W, H, *p), reduced);

    // Blend mode "lighten" with the full task never darkens.
    auto b = sharpenParams(0.9f);
    b->p[2][0] = 1.0f;
    const Pic lighter = run(MP_calcPixelSharpen, src, W, H, *b);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_GE(lighter[i] + 1, src[i]) << i;
}

TEST(Sharpen, GeometryRestrictsTheEffect)
{
    const int W = 40, H = 10;
    const Pic src = randomPic(W, H, 3);
    for (MP_KernelFunc k : {MP_calcPixelSharpen, MP_calcPixelSubSharpen}) {
        auto p = sharpenParams(1.0f);
        const int row = k == MP_calcPixelSharpen ? 3 : 2;
        if (k == MP_calcPixelSubSharpen)
            p->p[1][0] = 1.0f;
        // an additive hard rectangle over the left quarter
        p->p[row][0] = 1.0f;
        p->p[row][1] = 0.12f;
        p->p[row][2] = 1.0f;
        p->p[row][3] = 1.0f;
        p->p[row][4] = 1.0f;
        p->p[row][5] = 1.0f;
        p->p[row][6] = 0.1f;
        p->p[row][7] = 0.5f;
        p->geometry_needed = 1;
        const Pic out = run(k, src, W, H, *p);
        int changedLeft = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                for (int c = 0; c < 3; ++c) {
                    const size_t i = ((size_t)y * W + x) * 3 + c;
                    if (x >= 20)
                        ASSERT_TRUE(out[i] == src[i] || out[i] + 1 == src[i]) << x << "," << y;
                    else if (x < 3)
                        changedLeft += out[i] != src[i] && out[i] + 1 != src[i];
                }
        EXPECT_GT(changedLeft, 10);
    }
}

TEST(Sharpen, InPlaceAndThreadCountsGiveTheSamePicture)
{
    const int W = 97, H = 301;
    const Pic src = randomPic(W, H, 11);
    for (MP_KernelFunc k : {MP_calcPixelSharpen, MP_calcPixelSubSharpen}) {
        auto p = sharpenParams(0.6f);
        p->p[1][0] = 0.5f;
        mptest::expectThreadAndPlaceInvariant(k, src, W, H, *p, 12345);
    }
}

// In place, the bands make the luminance rows they read as they go; the rows
// just outside a band are made before any band writes. Heights of several
// blocks on one thread (each band runs after the one above has written its
// rows) and uneven splits on more threads, with and without panorama mode.
TEST(Sharpen, InPlaceBandsReadTheRowsOutsideThemUnwritten)
{
    const int W = 41;
    for (int H : {1, 2, 7, 301, 1025}) {
        const Pic src = randomPic(W, H, 20 + H);
        for (int panorama : {0, 1}) {
            PanoramaScope pano(panorama);
            auto p = sharpenParams(0.8f);
            const Pic twoBuffers = run(MP_calcPixelSharpen, src, W, H, *p);
            for (int threads : {1, 3, 8, 15}) {
                ThreadScope t(threads);
                Pic buf = src;
                MP_Params copy = *p;
                ASSERT_EQ(MP_calcPixelSharpen(W, H, buf.data(), buf.data(), 6, 6, &copy), 0);
                EXPECT_EQ(buf, twoBuffers) << "height " << H << ", " << threads << " threads, panorama " << panorama;
            }
        }
    }
}

namespace {
std::vector<std::pair<int, float>> g_progress;
void recordProgress(int cat, float v) { g_progress.push_back({cat, v}); }
} // namespace

TEST(Sharpen, ReportsProgressThroughTheDispatcher)
{
    ThreadScope t(2);
    const int W = 8, H = 1280; // 10 blocks of 64 rows per thread: reports after blocks 0 and 8
    Pic src = randomPic(W, H, 1), dst(src.size());
    auto p = sharpenParams(0.5f);
    g_progress.clear();
    MP_ProgressSink old = C_SetMessageSink(recordProgress);
    EXPECT_EQ(MP_UI_executeKernel("MP_calcPixelSharpen", W, H, src.data(), dst.data(), 6, 6, p.get(), 7, 0.5f, 0.25f),
              0);
    C_SetMessageSink(old);
    ASSERT_EQ(g_progress.size(), 2u);
    EXPECT_EQ(g_progress[0].first, 7);
    EXPECT_FLOAT_EQ(g_progress[0].second, 0.5f + 0.1f * 0.25f);
    EXPECT_FLOAT_EQ(g_progress[1].second, 0.5f + 0.9f * 0.25f);
    EXPECT_EQ(dst, run(MP_calcPixelSharpen, src, W, H, *p));
}

TEST(Sharpen, ScratchBufferFailureLeavesTheDestinationUntouched)
{
    uint16_t src[3] = {1, 2, 3}, dst[3] = {9, 9, 9};
    auto p = sharpenParams(0.5f);
    // A luminance plane of 2 x 2^21 x 2^21 bytes cannot be had. It is taken
    // when the result overwrites the source, and for a layer blend.
    EXPECT_EQ(MP_calcPixelSharpen(1 << 21, 1 << 21, src, src, 6, 6, p.get()), -1);
    EXPECT_EQ(src[0], 1);
    auto blend = sharpenParams(0.5f);
    blend->p[2][1] = 50.0f;
    EXPECT_EQ(MP_calcPixelSharpen(1 << 21, 1 << 21, src, dst, 6, 6, blend.get()), -1);
    EXPECT_EQ(dst[0], 9);
    EXPECT_EQ(MP_calcPixelSharpen(0, 5, src, dst, 6, 6, p.get()), 0);
    EXPECT_EQ(dst[0], 9);
}
