// Film, fractal and analogue grain against plain references written from
// their formulas, their determinism, the generator states they leave and
// their refusals.
#include "texture_fixture.h"
#include "MP_kernels.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

using namespace texturetest;

namespace {

int clamp16(int v) { return v < 0 ? 0 : (v > 65535 ? 65535 : v); }

/* Film grain with a constant curve of value 1: every channel gets the grain. */
Pic refFilmGrain(const Pic &src, int W, int H, float s, float t)
{
    const float M = (float)std::max(W, H);
    const float a = 1.0f + s * 32766.0f * M / 4000.0f;
    const int A = a >= 32767.0f ? 32767 : (int)a;
    std::vector<short> map((size_t)W * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            map[(size_t)y * W + x] = (short)(((MP_randXY(x, y) * A) >> 14) - A);
    const float size = std::max(t * 0.05f * M * 0.48f - 1.0f, 1.0f);
    const int passes = size >= 3.0f ? 3 : (size >= 2.0f ? 2 : 1);
    EXPECT_EQ(MP_MT_BlurSignedShortBufferKernelSize((int)size, passes, W, H, map.data(), map.data(), 2, 2), MP_OK);
    Pic out(src.size());
    for (size_t i = 0; i < (size_t)W * H; ++i)
        for (int c = 0; c < 3; ++c)
            out[i * 3 + c] = (uint16_t)clamp16(src[i * 3 + c] + map[i]);
    return out;
}

/* Generator states as the grain kernels seed them: fixed seed, `warmUp`
 * draws, then for each of `count` streams two draws and z steps of the
 * stream. */
void streamStates(int count, int warmUp, int Z, int states[], int *seedAfter = nullptr)
{
    MP_UI_SetRandomSeed(305419896);
    for (int i = 0; i < warmUp; ++i)
        MP_rand();
    for (int i = 0; i < count; ++i) {
        const int hi = MP_rand() & 0x7FFF;
        const int lo = MP_rand() & 0x7FFF;
        MP_UI_SetArrayRandomSeed(i, (hi << 16) | lo);
        for (int k = 0; k < Z; ++k) {
            const int h2 = MP_ArrayRand(i) & 0x7FFF;
            const int l2 = MP_ArrayRand(i) & 0x7FFF;
            MP_UI_SetArrayRandomSeed(i, (h2 << 16) | l2);
        }
        states[i] = MP_UI_GetArrayRandomSeed(i);
    }
    if (seedAfter)
        *seedAfter = MP_UI_GetRandomSeed();
}

/* The eight fractal generator states, after 17351 warm-up draws. */
void fractalStates(int Z, int states[8], int *seedAfter) { streamStates(8, 17351, Z, states, seedAfter); }

/* Fractal grain with "Iterationen" 0 (one full-size noise) and curve 1. */
Pic refFractalSingleLevel(const Pic &src, int W, int H, float s, const int states[8])
{
    const int a = std::min(32767, (int)(std::pow(s, 0.75f) * 32766.0f + 1.0f));
    std::vector<int> n((size_t)W * H, 0);
    for (int l = 0; l < 8; ++l) {
        uint32_t st = (uint32_t)states[l];
        const int y0 = std::max(0, (int)((float)l * 0.125f * (float)H));
        const int y1 = std::min(H, (int)((float)(l + 1) * 0.125f * (float)H));
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < W; ++x) {
                st = st * 214013u + 2531011u;
                const int v = ((a * (int)((st >> 16) & 0x7FFF)) >> 14) - a;
                n[(size_t)y * W + x] = clamp16(32639 + v) - 32639;
            }
    }
    Pic out(src.size());
    for (size_t i = 0; i < n.size(); ++i)
        for (int c = 0; c < 3; ++c)
            out[i * 3 + c] = (uint16_t)clamp16(src[i * 3 + c] + n[i]);
    return out;
}

std::unique_ptr<MP_Params> filmParams(float s, float t, float curve)
{
    auto p = params(3);
    p->p[0][0] = s;
    p->p[1][0] = t;
    setConstCurve(*p, 2, curve);
    return p;
}

std::unique_ptr<MP_Params> fractalParams(float iso, float zufall, float iterations)
{
    auto p = params(4);
    p->p[0][0] = iso;
    p->p[1][0] = zufall;
    p->p[2][0] = iterations;
    setConstCurve(*p, 3, 1.0f);
    return p;
}

std::unique_ptr<MP_Params> analogParams(float typ, float iso, float size, float zufall)
{
    auto p = params(6);
    p->p[0][0] = typ;
    p->p[1][0] = iso;
    p->p[2][0] = size;
    p->p[3][0] = zufall;
    setConstCurve(*p, 4, 1.0f);
    p->p[5][2] = p->p[5][3] = p->p[5][4] = 1.0f;
    return p;
}

/* Analogue grain from its formulas with curve 1: seven layers of grains cut
 * from the texture's green channel (`tex`, tw x th), scattered on a jittered
 * grid that wraps at the picture's edges, summed, and added to each channel
 * by that channel's colour factor. The float expressions follow the formulas
 * term by term in single precision, as the kernel computes them, so the
 * result must match exactly. */
Pic refAnalogGrain(const Pic &src, int W, int H, float iso, float size, float zufall, const float colour[3],
                   const std::vector<int> &tex, int tw, int th)
{
    const float sq = std::sqrt(iso);
    // The streams are seeded as the fractal ones, without the warm-up draws.
    int states[7];
    streamStates(7, 0, (int)(253.0f * sq) + (int)(1000.0f * zufall), states);
    const float r0 = std::pow(size, 1.5f) * 10.0f + 1.0f, q = sq / 7.0f;
    std::vector<long long> grain((size_t)W * H, 0);
    for (int k = 0; k < 7; ++k) {
        std::vector<uint16_t> layer((size_t)W * H, 32639);
        float r = r0;
        for (int i = 0; i < k + 1; ++i)
            r = 0.9f * r + 0.1f;
        uint32_t st = (uint32_t)states[k];
        auto draw = [&st]() {
            st = st * 214013u + 2531011u;
            return (int)((st >> 16) & 0x7FFF) - 16383;
        };
        for (float gy = -r; gy < (float)H + r; gy += 2.0f * r)
            for (float gx = -r; gx < (float)W + r; gx += 2.0f * r) {
                const int d1 = draw(), d2 = draw(), d3 = draw();
                const float cx = gx + (float)d1 * r / 16384.0f, cy = gy + (float)d2 * r / 16384.0f;
                const int amp = (int)((float)d3 * q / 65535.0f * 32639.0f);
                for (int y = (int)(cy - r); y <= (int)(cy + r); ++y)
                    for (int x = (int)(cx - r); x <= (int)(cx + r); ++x) {
                        // Wrapped onto the picture; a grain wider than the
                        // picture wraps more than once.
                        const int px = ((x % W) + W) % W, py = ((y % H) + H) % H;
                        const int tx =
                            std::clamp((int)((cx - (float)x) * (float)tw / (2.0f * r) + (float)tw / 2.0f), 0, tw - 1);
                        const int ty =
                            std::clamp((int)((cy - (float)y) * (float)th / (2.0f * r) + (float)th / 2.0f), 0, th - 1);
                        uint16_t &cell = layer[(size_t)py * W + px];
                        cell = (uint16_t)(cell + ((tex[(size_t)ty * tw + tx] * amp) >> 14));
                    }
            }
        for (size_t i = 0; i < grain.size(); ++i)
            grain[i] += layer[i];
    }
    // Colour factors: each divided in turn by the running maximum.
    float f[3] = {colour[0], colour[1], colour[2]};
    if (f[0] <= 0 && f[1] <= 0 && f[2] <= 0)
        f[0] = f[1] = f[2] = 1.0f;
    for (int c = 0; c < 3; ++c)
        f[c] /= std::max(f[0], std::max(f[1], f[2]));
    Pic out(src.size());
    for (size_t i = 0; i < grain.size(); ++i) {
        const long long n = grain[i] - 7 * 32639;
        for (int c = 0; c < 3; ++c)
            out[i * 3 + c] = (uint16_t)clamp16((int)(src[i * 3 + c] + (((long long)(int)(16384.0f * f[c]) * n) >> 14)));
    }
    return out;
}

void putGrainTexture(int slot)
{
    putTexture(slot, 24, 24, 6, [](int x, int y, int) {
        const int dx = x - 12, dy = y - 12;
        return std::max(0, 65535 - (dx * dx + dy * dy) * 450);
    });
}

} // namespace

TEST_F(Library, FilmGrainMatchesItsFormula)
{
    struct Case {
        int W, H;
        float s, t;
    } cases[] = {
        {40, 30, 0.5f, 0.0f},  // one pass of half-width 1
        {40, 30, 0.0f, 0.0f},  // strength 0: amplitude 1
        {8000, 2, 1.0f, 0.0f}, // long side 8000: amplitude capped at 32767
        {300, 20, 0.8f, 1.0f}, // three passes
    };
    for (const Case &c : cases) {
        MP_UI_SetRandomSeed(4711);
        const Pic src = randomPic(c.W, c.H, 3);
        const Pic want = refFilmGrain(src, c.W, c.H, c.s, c.t);
        EXPECT_EQ(run(MP_calcPixelAddGrain, src, c.W, c.H, *filmParams(c.s, c.t, 1.0f)), want)
            << c.W << "x" << c.H << " s " << c.s << " t " << c.t;
    }
}

TEST_F(Library, FilmGrainCurveZeroIsAnExactCopy)
{
    MP_UI_SetRandomSeed(99);
    const Pic src = randomPic(37, 23, 5);
    EXPECT_EQ(run(MP_calcPixelAddGrain, src, 37, 23, *filmParams(1.0f, 0.3f, 0.0f)), src);
}

TEST_F(Library, FilmGrainSameSeedSameBytesAndThreadInvariant)
{
    const Pic src = randomPic(33, 70, 8);
    auto p = filmParams(0.6f, 0.2f, 0.7f);
    MP_UI_SetRandomSeed(1234);
    const Pic a = run(MP_calcPixelAddGrain, src, 33, 70, *p);
    MP_UI_SetRandomSeed(1234);
    EXPECT_EQ(run(MP_calcPixelAddGrain, src, 33, 70, *p), a);
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelAddGrain, src, 33, 70, *p, 3);
    p->p[3][1] = 50.0f; // the full task with a blend
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelAddGrain, src, 33, 70, *p, 3);
}

TEST_F(Library, FractalSingleLevelMatchesItsFormulaAndLeavesTheStates)
{
    const int W = 48, H = 40;
    const Pic src = randomPic(W, H, 11);
    for (float zufall : {0.0f, 0.5f}) {
        int states[8], seed;
        fractalStates((int)(1000.0f * zufall), states, &seed);
        const Pic want = refFractalSingleLevel(src, W, H, 0.3f, states);
        MP_UI_SetRandomSeed(1);
        for (int i = 0; i < 8; ++i)
            MP_UI_SetArrayRandomSeed(i, 0);
        EXPECT_EQ(run(MP_calcPixelFractalGrain, src, W, H, *fractalParams(0.3f, zufall, 0.0f)), want) << zufall;
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(MP_UI_GetArrayRandomSeed(i), states[i]) << i;
        EXPECT_EQ(MP_UI_GetRandomSeed(), seed);
    }
}

TEST_F(Library, FractalGrainPinnedZufallAndEdgeCases)
{
    const int W = 64, H = 48;
    const Pic src = randomPic(W, H, 12);
    auto p = fractalParams(0.4f, 0.5f, 0.2f);
    const Pic a = run(MP_calcPixelFractalGrain, src, W, H, *p);
    EXPECT_EQ(run(MP_calcPixelFractalGrain, src, W, H, *p), a) << "same settings, same bytes";
    EXPECT_EQ(fnv(a), 0xb756179e1925e998ull) << std::hex << fnv(a);
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelFractalGrain, src, W, H, *p, 5);

    p->p[1][0] = 0.51f;
    EXPECT_NE(run(MP_calcPixelFractalGrain, src, W, H, *p), a) << "Zufall changes the arrangement";

    // ISO 0 with several levels: the level amplitude is 0, no grain at all.
    EXPECT_EQ(run(MP_calcPixelFractalGrain, src, W, H, *fractalParams(0.0f, 0.5f, 0.5f)), src);
    // A side of 15 pixels or less: every level skipped, no grain.
    const Pic thin = randomPic(15, 40, 2);
    EXPECT_EQ(run(MP_calcPixelFractalGrain, thin, 15, 40, *fractalParams(1.0f, 0.5f, 0.0f)), thin);
}

TEST_F(Library, AnalogGrainRefusesEmptyAndEightBitSlots)
{
    const Pic src = randomPic(20, 20, 4);
    int rc = 0;
    const Pic out = run(MP_calcPixelAnalogGrain, src, 20, 20, *analogParams(0.0f, 0.5f, 0.2f, 0.5f), &rc, 7);
    EXPECT_EQ(rc, MP_ERR_TEXTURE);
    EXPECT_EQ(out, Pic(src.size(), 7)) << "destination untouched";
    putTexture(900, 24, 24, 3, [](int, int, int) { return 100; });
    const Pic out8 = run(MP_calcPixelAnalogGrain, src, 20, 20, *analogParams(0.0f, 0.5f, 0.2f, 0.5f), &rc, 7);
    EXPECT_EQ(rc, MP_ERR_TEXTURE);
    EXPECT_EQ(out8, Pic(src.size(), 7));
}

TEST_F(Library, AnalogGrainDeterministicColourAndZufall)
{
    putGrainTexture(917);
    const int W = 50, H = 36;
    const Pic src = randomPic(W, H, 6);
    auto p = analogParams(1.0f, 0.6f, 0.4f, 0.3f);
    const Pic a = run(MP_calcPixelAnalogGrain, src, W, H, *p);
    EXPECT_NE(a, src);
    EXPECT_EQ(run(MP_calcPixelAnalogGrain, src, W, H, *p), a);
    EXPECT_EQ(fnv(a), 0x59fef423d95c868cull) << std::hex << fnv(a);
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelAnalogGrain, src, W, H, *p, 5);

    auto black = analogParams(1.0f, 0.6f, 0.4f, 0.3f);
    black->p[5][2] = black->p[5][3] = black->p[5][4] = 0.0f;
    EXPECT_EQ(run(MP_calcPixelAnalogGrain, src, W, H, *black), a) << "black colour counts as white";

    auto z = analogParams(1.0f, 0.6f, 0.4f, 0.31f);
    EXPECT_NE(run(MP_calcPixelAnalogGrain, src, W, H, *z), a);

    // Curve 0: an exact copy.
    setConstCurve(*p, 4, 0.0f);
    EXPECT_EQ(run(MP_calcPixelAnalogGrain, src, W, H, *p), src);
}

TEST_F(Library, AnalogGrainMatchesItsFormula)
{
    putGrainTexture(917);
    std::vector<int> tex(24 * 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            tex[y * 24 + x] = std::max(0, 65535 - ((x - 12) * (x - 12) + (y - 12) * (y - 12)) * 450);
    const struct {
        int W, H;
        float iso, size, zufall, colour[3];
    } cases[] = {
        {50, 36, 0.6f, 0.4f, 0.3f, {1.0f, 1.0f, 1.0f}},   // grains of a few pixels, wrapping at the edges
        {31, 23, 1.0f, 0.0f, 0.5f, {1.0f, 0.5f, 0.5f}},   // "Größe" 0: radius 1 in every layer
        {40, 17, 0.2f, 1.0f, 0.0f, {0.5f, 0.25f, 0.25f}}, // large grains, running-maximum colour
        {7, 5, 0.9f, 0.7f, 0.9f, {0.0f, 0.0f, 0.0f}},     // grains wider than the picture; black counts as white
    };
    for (const auto &c : cases) {
        const Pic src = randomPic(c.W, c.H, 8);
        auto p = analogParams(1.0f, c.iso, c.size, c.zufall);
        p->p[5][2] = c.colour[0], p->p[5][3] = c.colour[1], p->p[5][4] = c.colour[2];
        const Pic got = run(MP_calcPixelAnalogGrain, src, c.W, c.H, *p);
        const Pic want = refAnalogGrain(src, c.W, c.H, c.iso, c.size, c.zufall, c.colour, tex, 24, 24);
        EXPECT_EQ(mptest::firstDiff(got, want), -1) << c.W << "x" << c.H << " iso " << c.iso << " size " << c.size;
        EXPECT_NE(got, src);
    }
}

TEST_F(Library, AnalogGrainSlotFromAnOutOfRangeSliderStaysInRange)
{
    putGrainTexture(917);
    const Pic src = randomPic(20, 20, 4);
    int rc = -5;
    run(MP_calcPixelAnalogGrain, src, 20, 20, *analogParams(40.0f, 0.5f, 0.2f, 0.5f), &rc);
    EXPECT_EQ(rc, 0) << "slider past its end reads the last slot of the range";
    run(MP_calcPixelAnalogGrain, src, 20, 20, *analogParams(std::numeric_limits<float>::quiet_NaN(), 0.5f, 0.2f, 0.5f),
        &rc);
    EXPECT_EQ(rc, MP_ERR_TEXTURE) << "NaN reads the first slot, which is empty here";
}
