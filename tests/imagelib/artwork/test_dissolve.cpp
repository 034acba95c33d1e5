// Dissolve against a plain reference: the fixed seed, the sixteen band
// states and the per-pixel random offsets written out as obvious loops.
#include "alloc_limit.h"
#include "MP_kernels.h"

#include <algorithm>
#include <cstdint>

using namespace arttest;
using mptest::ThreadCount;

namespace {

// Rebuilds the random walk of MP_calcPixelDissolve in dissolveReference and demands identical
// pixels. The match depends on drawing random numbers in exactly the same order: band states
// first, then two draws for each pixel. Further tests check the reach of a single round,
// repeatability, zero opacity and the answer when memory runs out.
struct Dissolve : Library {};

std::unique_ptr<MP_Params> dissolveParams(float radius, float chance, float smooth)
{
    auto p = params(3);
    p->p[0][0] = radius;
    p->p[1][0] = chance;
    p->p[2][0] = smooth;
    return p;
}

/* The library generator: state x 214013 + 2531011, value (state >> 16) & 0x7fff. */
struct Gen {
    uint32_t s;
    int next()
    {
        s = s * 214013u + 2531011u;
        return (int)((s >> 16) & 0x7fffu);
    }
};

// Runs n rounds, each of which moves pixels by up to 3 in x and y. Radius 0.1 at preview scale 1
// gives (int)5.9 = 5 rounds; radius 0 still gives one.
Pic dissolveReference(const Pic &src, int W, int H, const MP_Params &p)
{
    const int n = (int)(1.0f + 49.0f * p.p[0][0] * p.previewscalingfactor);
    const int K = (int)(100.0f * p.p[1][0]);
    // The weight of the pixel's own colour in 256ths: smooth 0.25 gives 16, and smooth 1 gives 64,
    // a quarter.
    const int g = (int)(256.0f * 0.25f * p.p[2][0]);
    // Zero appears twice, so it is drawn for 2 of the 8 indexes and each other offset for one.
    const int offs[8] = {-3, -2, -1, 0, 0, 1, 2, 3};
    // The global generator is created once, outside the rounds, so every round continues the
    // sequence and gets new band states.
    Gen global{305419896u};
    Pic cur = src, next(src.size());
    for (int i = 0; i < n; ++i) {
        uint32_t state[16];
        for (int b = 0; b < 16; ++b) {
            const int a = global.next(), c = global.next();
            // The first draw forms the upper half. Both draws are at most 32767, so the sum is at
            // most 2147450879 and fits in an int.
            Gen band{(uint32_t)(a * 65536 + c)};
            // The chance setting changes the grain only through the number of these reseedings.
            for (int k = 0; k < K; ++k) {
                const int a2 = band.next(), c2 = band.next();
                band.s = (uint32_t)(a2 * 65536 + c2);
            }
            state[b] = band.s;
        }
        for (int b = 0; b < 16; ++b) {
            // For H below 16 some bands are empty: with H = 3, bands 0 to 4 cover nothing and band
            // 5 holds row 0. All sixteen states are still drawn beforehand, so empty bands do not
            // shift the random sequence.
            const int y0 = std::min(H, (int)((float)b * H * 0.0625f)),
                      y1 = std::min(H, (int)((float)(b + 1) * H * 0.0625f));
            uint32_t s = state[b];
            for (int y = y0; y < y1; ++y)
                for (int x = 0; x < W; ++x) {
                    s = s * 214013u + 2531011u;
                    // The x offset takes the first draw and the y offset the second; swapping them
                    // would give another picture.
                    const int dx = offs[(s >> 16) & 7];
                    s = s * 214013u + 2531011u;
                    const int dy = offs[(s >> 16) & 7];
                    const int cx = std::clamp(x + dx, 0, W - 1), cy = std::clamp(y + dy, 0, H - 1);
                    for (int c = 0; c < 3; ++c) {
                        const int ch = cur[((size_t)cy * W + cx) * 3 + c], own = cur[((size_t)y * W + x) * 3 + c];
                        // With g = 0 this is ch * 256 >> 8, which returns ch unchanged, so
                        // unsmoothed pixels are exact copies.
                        next[((size_t)y * W + x) * 3 + c] = (uint16_t)((ch * (256 - g) + g * own) >> 8);
                    }
                }
        }
        // A round reads only the finished result of the one before. The bands together cover all
        // rows, so nothing stale is left in the buffer that is swapped in.
        std::swap(cur, next);
    }
    return cur;
}

} // namespace

TEST_F(Dissolve, MatchesThePlainRuleOverSizesAndSettings)
{
    struct Case {
        int W, H;
        float radius, chance, smooth;
    } cases[] = {
        {1, 1, 0.0f, 0.0f, 0.0f},   {7, 3, 0.02f, 0.3f, 0.0f},  {23, 17, 0.05f, 0.5f, 0.25f},
        {40, 33, 0.1f, 1.0f, 1.0f}, {5, 40, 0.0f, 0.07f, 0.6f},
    };
    for (const Case &c : cases) {
        const Pic src = randomPic(c.W, c.H, 11 + c.W);
        auto p = dissolveParams(c.radius, c.chance, c.smooth);
        EXPECT_EQ(run(MP_calcPixelDissolve, src, c.W, c.H, *p), dissolveReference(src, c.W, c.H, *p))
            << c.W << "x" << c.H << " radius " << c.radius;
    }
}

TEST_F(Dissolve, SameGrainForOneAndEightThreadsAndInPlace)
{
    const int W = 61, H = 45;
    const Pic src = randomPic(W, H, 5);
    auto p = dissolveParams(0.08f, 0.4f, 0.0f);
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelDissolve, src, W, H, *p, 4242);
    // Every run starts from the same seed.
    EXPECT_EQ(run(MP_calcPixelDissolve, src, W, H, *p), run(MP_calcPixelDissolve, src, W, H, *p));
}

TEST_F(Dissolve, SmoothingAtZeroCopiesAPixelAtMostThreeAway)
{
    // With no smoothing every output pixel is some source pixel at most 3 away.
    const int W = 12, H = 9;
    const Pic src = arttest::codedPic(W, H);
    // Radius 0 limits the run to one round; a second could carry a colour up to 6 pixels away.
    auto p = dissolveParams(0.0f, 0.5f, 0.0f);
    const Pic out = run(MP_calcPixelDissolve, src, W, H, *p);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const uint16_t *o = at(out, W, x, y);
            bool found = false;
            for (int dy = -3; dy <= 3 && !found; ++dy)
                for (int dx = -3; dx <= 3 && !found; ++dx) {
                    const int cx = x + dx, cy = y + dy;
                    // Clamping at the border only shortens an offset, so the copied pixel still
                    // lies inside both the picture and this search window.
                    if (cx < 0 || cy < 0 || cx >= W || cy >= H)
                        continue;
                    const uint16_t *s = at(src, W, cx, cy);
                    found = s[0] == o[0] && s[1] == o[1] && s[2] == o[2];
                }
            EXPECT_TRUE(found) << x << "," << y;
        }
}

TEST_F(Dissolve, LayerOpacityZeroGivesTheSource)
{
    const int W = 20, H = 18;
    const Pic src = randomPic(W, H, 9);
    auto p = dissolveParams(0.05f, 0.5f, 0.0f);
    p->p[3][1] = 0.0f;
    mptest::expectRoundTrip(run(MP_calcPixelDissolve, src, W, H, *p), src);
}

TEST_F(Dissolve, MissingMemoryAnswersMinusOneWithNothingWritten)
{
#ifdef MP_NO_RLIMIT
    GTEST_SKIP() << "address-space limits do not mix with sanitizers";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto p = dissolveParams(0.05f, 0.5f, 0.0f);
    EXPECT_EXIT(failingAllocChild(MP_calcPixelDissolve, p.get(), false), ::testing::ExitedWithCode(0), "");
#endif
}
