// Neon glow: against a plain reference of the colour mask, the glow and the
// darkening; strength 0, a grey picture under a red neon colour, the
// panorama glow wrapping across all four edges, threads and in place.
#include "artwork_fixture.h"
#include "MP_kernels.h"

#include <algorithm>
#include <cmath>

using namespace arttest;

namespace {

using Neon = Library;

// The neon colour sits in columns 2 to 4 of row 3. Row 4 follows the sliders and is left as
// params(4) sets it.
std::unique_ptr<MP_Params> neonParams(float strength, float soft, float dark, float r, float g, float b)
{
    auto p = params(4);
    p->p[0][0] = strength;
    p->p[1][0] = soft;
    p->p[2][0] = dark;
    p->p[3][2] = r;
    p->p[3][3] = g;
    p->p[3][4] = b;
    return p;
}

// Compares colour directions, not brightness: pixel and neon colour are both scaled to length 1.
// The added 0.001 keeps black from dividing by zero and makes it count as grey.
std::vector<short> neonMask(const Pic &src, float r, float g, float b)
{
    const float ln = std::sqrt((r + .001f) * (r + .001f) + (g + .001f) * (g + .001f) + (b + .001f) * (b + .001f));
    const float n[3] = {(r + .001f) / ln, (g + .001f) / ln, (b + .001f) / ln};
    std::vector<short> m(src.size() / 3);
    for (size_t i = 0; i < m.size(); ++i) {
        float c[3], l = 0;
        for (int k = 0; k < 3; ++k) {
            c[k] = src[3 * i + k] / 65535.0f + 0.001f;
            l += c[k] * c[k];
        }
        l = std::sqrt(l);
        float d = 0;
        for (int k = 0; k < 3; ++k)
            d = std::max(d, std::fabs(n[k] - c[k] / l));
        // The largest channel difference decides. A difference of 0.6 or more gives 0, a perfect
        // match 32767, and 0.3 only about 2047 because of the fourth power.
        const float t = 0.6f - d;
        m[i] = t < 0 ? 0 : (short)std::min(32767, (int)(std::pow(t / 0.6f, 4.0f) * 32767.0f));
    }
    return m;
}

Pic neonReference(const Pic &src, int W, int H, float S, float soft, float dark, float r, float g, float b)
{
    std::vector<short> m = neonMask(src, r, g, b);
    // The blur size follows the longer side but never drops below 2: 50 pixels at softness 0.5
    // give 0.8, which is raised to 2.
    const float bs = std::max(std::max(W, H) * (0.1f * soft + 0.025f) * 0.48f - 1.0f, 2.0f);
    // The mask is blurred in place before the loop reads it. EXPECT is used because a gtest ASSERT
    // returns without a value and would not compile in a function returning Pic.
    EXPECT_EQ(MP_MT_BlurSignedShortBufferKernelSize((int)bs, 2, W, H, m.data(), m.data(), 2, 2), 0);
    // Darkening is an exponent on the source: 0 gives 1 and changes nothing, 0.5 gives 3.5.
    const float e = 1 + 10 * dark * dark, col[3] = {r, g, b};
    Pic out(src.size());
    for (size_t i = 0; i < out.size(); ++i) {
        // The factor 5 lets the glow saturate early: at strength 1 and a full colour channel, a
        // fifth of the mask range already adds 1. A neon channel of 0 gets no glow.
        const float o = std::pow(src[i] / 65535.0f, e) + col[i % 3] * 5 * S * m[i / 3] / 32767.0f;
        // Both terms are at least 0, so an upper limit is enough.
        out[i] = o > 1 ? 65535 : (uint16_t)(int)(o * 65535.0f);
    }
    return out;
}

TEST_F(Neon, MatchesReference)
{
    const int W = 50, H = 37;
    const Pic src = randomPic(W, H, 41);
    struct Case {
        float S, soft, dark, r, g, b;
    } cases[] = {{0.5f, 0.5f, 0.1f, 1.0f, 0.2f, 0.2f},
                 {0.9f, 0.0f, 0.6f, 0.1f, 0.8f, 0.3f},
                 {0.2f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f}};
    for (const Case &c : cases) {
        const Pic out = run(MP_calcPixelNeonLight, src, W, H, *neonParams(c.S, c.soft, c.dark, c.r, c.g, c.b));
        EXPECT_EQ(countDiff(out, neonReference(src, W, H, c.S, c.soft, c.dark, c.r, c.g, c.b), 1), 0) << c.S;
    }
}

// With strength 0 the glow term vanishes, which leaves the exponent alone: 1 for the first run, 1
// + 10 * 0.25 = 3.5 for the second.
TEST_F(Neon, StrengthZeroLeavesTheDarkenedPicture)
{
    const int W = 20, H = 15;
    const Pic src = randomPic(W, H, 3);
    mptest::expectRoundTrip(run(MP_calcPixelNeonLight, src, W, H, *neonParams(0, 0.5f, 0, 1, 0, 0)), src);
    const Pic dark = run(MP_calcPixelNeonLight, src, W, H, *neonParams(0, 0.5f, 0.5f, 1, 0, 0));
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(dark[i], std::pow(src[i] / 65535.0f, 3.5f) * 65535.0f, 1.0f) << i;
}

// Grey lies just inside the limit: its difference from red is about 0.576, which leaves 0.024 of
// the 0.6. The fourth power shrinks that to about 0.08 of a mask step, and the cast drops it to 0.
TEST_F(Neon, GreyPictureUnderRedNeonGetsNoGlow)
{
    const int W = 16, H = 12;
    const Pic grey((size_t)W * H * 3, 30000);
    EXPECT_EQ(neonMask(grey, 1, 0, 0)[0], 0);
    mptest::expectRoundTrip(run(MP_calcPixelNeonLight, grey, W, H, *neonParams(1, 0.5f, 0, 1, 0, 0)), grey);
}

TEST_F(Neon, PanoramaGlowWrapsAcrossAllFourEdges)
{
    const int W = 40, H = 30;
    Pic src((size_t)W * H * 3, 20000);
    src[0] = 65535; // one red pixel in the top left corner
    src[1] = src[2] = 0;
    // Softness 0 gives the smallest blur size, 2, so without wrapping the glow stays near its
    // corner. Darkening 0 keeps the background at 20000.
    auto p = neonParams(1.0f, 0.0f, 0.0f, 1, 0, 0);
    auto red = [&](const Pic &o, int x, int y) { return (int)o[((size_t)y * W + x) * 3]; };
    const Pic flat = run(MP_calcPixelNeonLight, src, W, H, *p);
    Pic pano;
    {
        mptest::PanoramaMode on(1);
        pano = run(MP_calcPixelNeonLight, src, W, H, *p);
    }
    // These corners test the wrap across the left edge, across the top edge, and across both at
    // once. Without panorama mode they must stay at the background value.
    for (auto xy : {std::pair<int, int>{W - 1, 0}, {0, H - 1}, {W - 1, H - 1}}) {
        EXPECT_NEAR(red(flat, xy.first, xy.second), 20000, 1) << xy.first << "," << xy.second;
        EXPECT_GT(red(pano, xy.first, xy.second), 20100) << xy.first << "," << xy.second;
    }
    // The glow must also spread normally into the picture, not just across the edges.
    EXPECT_GT(red(pano, 1, 1), 20100);
}

TEST_F(Neon, SameForThreadsAndInPlace)
{
    const int W = 33, H = 140;
    auto p = neonParams(0.7f, 0.3f, 0.2f, 0.9f, 0.5f, 0.1f);
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelNeonLight, randomPic(W, H, 5), W, H, *p, 3);
    // The second comparison repeats the check with a changed value in the row after the sliders,
    // on another random picture.
    p->p[4][1] = 60.0f;
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelNeonLight, randomPic(W, H, 6), W, H, *p, 3);
}

} // namespace
