// Floyd-Steinberg dither and artefact removal: against plain loops written
// from the formulas (levels, integer errors, the four spreads scaled by the
// neighbour's value or flatness, the multi-scale mean and variance), the
// level tables, intensity 0 and 1, the spreads at the last column and row,
// one level, thread counts, the scratch copy and allocation failure.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "denoise/mp_denoise.h"
#include "denoise_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

using namespace dntest;

namespace {

// Checks the dither and artefact kernels against slow reference loops that share one
// error-spreading scan, scanReference. The dither reference feeds the source straight into that
// scan, while the artefact reference first smooths it over growing windows and hands the scan a
// flatness map as spread weight. The parameter builders fill the rows of MP_Params that the
// kernels and references read. The tests then compare pictures with a tolerance of one or two
// 16-bit steps, or exactly where only the thread count differs.
constexpr float k16 = 1.5259022e-05f;

// The scan: run holds the running values, weight(j) the spread weight of
// value j; layer opacity op against the picture before the scan.
template <class Wt>
Pic scanReference(Pic pic, Pic run, int W, int H, float L, float scale, float op, Wt weight)
{
    // The scan has to run row by row, left to right, because a pixel is quantised only after its
    // left neighbour and the row above have added their errors. pic and run are the function's own
    // copies, so writing results into pic leaves the caller's source alone.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = ((size_t)y * W + x) * 3;
            for (int ch = 0; ch < 3; ++ch) {
                const float v = (float)run[i + ch] / 65535.0f;
                // The cast rounds down, so Q does not exceed v apart from float rounding and the
                // error is not negative. With L = 32 and a value of 30000, L * v is 14.65, Q
                // becomes 14/32 and E is (int)(512 * 0.0203) = 10.
                const float Q = (float)(int)(L * v) * (1.0f / L);
                const int E = (int)(scale * (v - Q));
                auto add = [&](size_t j, int f) {
                    // Errors only add, so an upper clamp is enough to keep the sum in 16 bits.
                    // Continuing the example, the right neighbour of the same grey gets (30000 * 7
                    // * 10) >> 11 = 1025, reaches 31025 and falls on level 15. The weight is read
                    // from pic at a position the scan has not reached yet, so it is still the
                    // source value.
                    run[j] = (uint16_t)std::min(65535, (int)run[j] + ((weight(pic, j) * f * E) >> 11));
                };
                const size_t row = (size_t)W * 3;
                if (x < W - 1)
                    add(i + 3 + ch, 7);
                // At x = 0 this index would land on the last pixel of the current row, which is
                // why the first column skips the share.
                if (y < H - 1 && x >= 1)
                    add(i + row - 3 + ch, 3);
                // The last row drops its downward shares, since they would be written past the end
                // of the buffer.
                if (y < H - 1)
                    add(i + row + ch, 5);
                if (y < H - 1 && x < W - 1)
                    add(i + row + 3 + ch, 1);
                // pic still holds the source here and is overwritten two lines further down, so
                // the opacity mix must read it first.
                const float o = pic[i + ch] * k16;
                const float r = std::min(1.0f, std::max(0.0f, Q * op + o * (1.0f - op)));
                pic[i + ch] = (uint16_t)(int)(r * 65535.0f);
            }
        }
    return pic;
}

Pic ditherReference(const Pic &src, int W, int H, float intensity, float op)
{
    // Maps intensity to the number of levels: 0 gives 65535, 1 gives 32, and 0.5 already gives
    // about 77 because the tiny exponent keeps the power close to 1 for all but the smallest
    // intensities.
    const float L = (1.0f - std::pow(intensity, 0.001f)) * 65503.0f + 32.0f;
    // With scale 512 the share is value / 65535 * 4 times the plain f / 16 share, so dark
    // neighbours receive little and bright ones up to four times as much.
    return scanReference(src, src, W, H, L, 512.0f, op, [](const Pic &p, size_t j) { return (int)p[j]; });
}

Pic artifactReference(const Pic &src, int W, int H, const MP_Params &p)
{
    // A higher correction lowers s and with it the exponent e, so the larger windows lose less
    // weight and the smoothing gets stronger.
    const float s = 1.0f - p.p[0][0];
    // A spread of 0.3 gives (int)3.4 = 3 window sizes beyond the pixel itself.
    const int n = std::min(9, std::max(1, (int)(1.0f + 8.0f * p.p[1][0])));
    const float e = 1.0f + 8.0f * s;
    Pic sm(src.size());
    std::vector<int> flat(src.size() / 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = ((size_t)y * W + x) * 3;
            const float c0 = ((float)src[i] + src[i + 1] + src[i + 2]) / (3.0f * 65535.0f);
            float M[3] = {0, 0, 0}, Ws = 0, V = 0;
            long long S = 0;
            for (int k = 0; k <= n; ++k) {
                // Half sizes run 0, 1, 3, 7 and so on. Step k = 0 is the pixel alone and passes
                // the width check for any non-empty picture, so Ws and S cannot stay zero.
                const int D = (1 << k) - 1;
                if (D >= W)
                    break;
                // The stride grows with the window to bound the work: from half size 7 upwards
                // there are 8 samples each way. At half size 15 and stride 4 they run from -15 to
                // 13, so the far edge is not sampled.
                const int F = D <= 3     ? 1
                              : D <= 7   ? 2
                              : D <= 15  ? 4
                              : D <= 31  ? 8
                              : D <= 63  ? 16
                              : D <= 127 ? 32
                              : D <= 255 ? 64
                              : D < 512  ? 128
                                         : 256;
                float sum[3] = {0, 0, 0};
                int cnt = 0;
                for (int dy = -D; dy <= D; dy += F)
                    for (int dx = -D; dx <= D; dx += F) {
                        // Positions outside the picture repeat the edge pixel, so cnt is the same
                        // at the border as inside.
                        const int yy = std::min(H - 1, std::max(0, y + dy)), xx = std::min(W - 1, std::max(0, x + dx));
                        const size_t j = ((size_t)yy * W + xx) * 3;
                        for (int ch = 0; ch < 3; ++ch)
                            sum[ch] += src[j + ch];
                        const float d = ((float)src[j] + src[j + 1] + src[j + 2]) / (3.0f * 65535.0f) - c0;
                        // The deviation is taken from the centre pixel's brightness, not from the
                        // window mean, so a lone spot sees a high value even in a flat area.
                        V += d * d;
                        ++cnt;
                    }
                S += cnt;
                // Dividing by 2n + 1 keeps the base above one half, so even the largest window
                // retains some weight.
                const float w = std::pow(1.0f - (float)k / (float)(2 * n + 1), e);
                for (int ch = 0; ch < 3; ++ch)
                    M[ch] += w * (sum[ch] / (float)cnt);
                Ws += w;
            }
            const float v = V / (float)S;
            // One flatness per pixel, shared by its three channels. An even area gives 65535,
            // which at scale 128 is the plain f / 16 share of the error.
            flat[i / 3] = (int)((1.0f - v) * 65535.0f);
            // Detail keeps the source: a variance of 0.01 keeps 15 percent of it, and from a
            // deviation of two thirds upwards nothing is smoothed.
            const float b = std::min(1.0f, 1.5f * std::sqrt(v));
            for (int ch = 0; ch < 3; ++ch)
                sm[i + ch] = (uint16_t)(int)(src[i + ch] * b + M[ch] / Ws * (1.0f - b));
        }
    const float L = (1.0f - std::pow(p.p[2][0], 0.001f)) * 65521.0f + 14.0f;
    // The scan quantises the smoothed picture, but the opacity mixes with src, the picture before
    // smoothing. The index j counts channel values, hence j / 3 for the pixel.
    return scanReference(src, sm, W, H, L, 128.0f, p.p[3][1] * 0.01f,
                         [&](const Pic &, size_t j) { return flat[j / 3]; });
}

std::unique_ptr<MP_Params> ditherParams(float intensity, float opacity = 100.0f)
{
    auto p = baseParams(-1, 1);
    p->p[0][0] = intensity;
    p->p[1][1] = opacity;
    return p;
}

std::unique_ptr<MP_Params> artifactParams(float correction, float spread, float dither, float opacity = 100.0f)
{
    auto p = baseParams(-1, 3);
    p->p[0][0] = correction;
    p->p[1][0] = spread;
    p->p[2][0] = dither;
    p->p[3][1] = opacity;
    return p;
}

} // namespace

TEST(DitherFS, MatchesThePlainLoop)
{
    // The one-column case leaves only the downward share and the one-row case only the share to
    // the right.
    struct Case {
        int W, H;
        float intensity, opacity;
    } cases[] = {{17, 13, 1.0f, 100.0f},
                 {17, 13, 0.5f, 100.0f},
                 {9, 20, 0.9f, 60.0f},
                 {1, 7, 1.0f, 100.0f},
                 {12, 1, 1.0f, 100.0f}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.W) + "x" + std::to_string(c.H) + " intensity " + std::to_string(c.intensity));
        const Pic src = texturePic(c.W, c.H, 5u + (unsigned)c.H);
        auto p = ditherParams(c.intensity, c.opacity);
        EXPECT_LE(maxDiff(runInPlace(MP_calcPixelDitherFS, src, c.W, c.H, p.get()),
                          ditherReference(src, c.W, c.H, c.intensity, c.opacity * 0.01f)),
                  1);
    }
}

TEST(DitherFS, LevelsAtIntensityZeroAndOne)
{
    EXPECT_FLOAT_EQ(MP_DitherLevels(0.0f), 65535.0f);
    EXPECT_FLOAT_EQ(MP_DitherLevels(1.0f), 32.0f);
    EXPECT_FLOAT_EQ(MP_DitherLevels(std::numeric_limits<float>::quiet_NaN()), 65535.0f);
    EXPECT_FLOAT_EQ(MP_DitherLevels(9.0f), 32.0f);

    const int W = 32, H = 24;
    const Pic src = texturePic(W, H, 2);
    auto p0 = ditherParams(0.0f);
    // intensity 0: unchanged up to the round trip through 0..1
    EXPECT_LE(maxDiff(runInPlace(MP_calcPixelDitherFS, src, W, H, p0.get()), src), 2);

    // intensity 1: a flat mid grey (14.6 of 32 levels) becomes a mix of the
    // nearest levels; the spread grows with the neighbour's value, so a
    // mid grey receives nearly twice the plain share and now and then
    // reaches the next level up
    auto p1 = ditherParams(1.0f);
    const Pic grey = uniformPic(W, H, 30000, 30000, 30000);
    const Pic out = runInPlace(MP_calcPixelDitherFS, grey, W, H, p1.get());
    std::set<int> levels;
    for (uint16_t v : out)
        levels.insert((int)std::lround((float)v / 65535.0f * 32.0f));
    EXPECT_TRUE(levels.count(14) && levels.count(15));
    // Errors are never negative, so no pixel can drop below level 14, where the undisturbed grey
    // falls.
    EXPECT_EQ(*levels.begin(), 14);
    EXPECT_LE(*levels.rbegin(), 16);
    // every output of a textured picture is one of the 33 levels
    for (uint16_t v : runInPlace(MP_calcPixelDitherFS, src, W, H, p1.get())) {
        // Storing truncates to 16 bits, which moves k by less than 32 / 65535, about 0.0005, and
        // so stays under the limit.
        const float k = (float)v / 65535.0f * 32.0f;
        EXPECT_LT(std::fabs(k - std::round(k)), 0.001f) << v;
    }
}

TEST(DitherFS, ThreadCountsScratchCopyAndMemory)
{
    const int W = 7, H = 1025;
    const Pic src = texturePic(W, H, 8);
    auto p = ditherParams(1.0f);
    Pic one;
    {
        ThreadScope ts(1);
        one = runInPlace(MP_calcPixelDitherFS, src, W, H, p.get());
    }
    ThreadScope ts(8);
    EXPECT_EQ(runInPlace(MP_calcPixelDitherFS, src, W, H, p.get()), one);
    // a caller naming 8 bytes per pixel still gets the 6-byte copy: nothing
    // is read past the picture
    Pic d = src;
    EXPECT_EQ(MP_calcPixelDitherFS(W, H, d.data(), d.data(), 8, 8, p.get()), 0);
    EXPECT_EQ(d, one);
    expectRefusesImpossibleSize(MP_calcPixelDitherFS, p.get());
}

TEST(RemoveArtifacts, MatchesThePlainLoop)
{
    struct Case {
        int W, H;
        float correction, spread, dither, opacity;
    } cases[] = {{19, 15, 0.3f, 0.3f, 0.0f, 100.0f}, {19, 15, 0.6f, 0.0f, 1.0f, 100.0f},
                 {40, 9, 0.1f, 1.0f, 0.5f, 100.0f},  {11, 12, 0.3f, 0.5f, 0.8f, 70.0f},
                 {1, 6, 0.3f, 0.3f, 0.0f, 100.0f},   {8, 1, 0.3f, 0.3f, 1.0f, 100.0f}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.W) + "x" + std::to_string(c.H) + " spread " + std::to_string(c.spread) +
                     " dither " + std::to_string(c.dither));
        const Pic src = noisyPic(c.W, c.H, 3u + (unsigned)c.W, 3000);
        auto p = artifactParams(c.correction, c.spread, c.dither, c.opacity);
        const Pic got = runInPlace(MP_calcPixelRemoveArtifacts, src, c.W, c.H, p.get());
        EXPECT_LE(maxDiff(got, artifactReference(src, c.W, c.H, *p)), 1);
        // The two tiny cases are exempt: in the one-column picture just the pixel's own window
        // fits, so smoothing returns the source.
        if (c.W * c.H > 8) {
            EXPECT_NE(got, src);
        }
    }
}

TEST(RemoveArtifacts, OneLevelTableThreadsAndMemory)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float v;
        int n;
    } table[] = {{0.0f, 1}, {0.3f, 3}, {1.0f, 9}, {7.5f, 9}, {nan, 1}, {-1.0f, 1}};
    for (const auto &c : table)
        EXPECT_EQ(MP_RemoveArtifactsLevels(c.v), c.n) << c.v;

    // one level ("Streuung" 0): the pixel and its 3 x 3 neighbourhood, so a
    // flat area with one spot only changes inside the spot's 3 x 3 reach
    const int W = 12, H = 10;
    Pic spot = uniformPic(W, H, 20000, 20000, 20000);
    const size_t centre = ((size_t)4 * W + 5) * 3;
    spot[centre] = spot[centre + 1] = spot[centre + 2] = 23000;
    auto p = artifactParams(0.3f, 0.0f, 0.0f);
    const Pic out = runInPlace(MP_calcPixelRemoveArtifacts, spot, W, H, p.get());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (std::abs(x - 5) > 1 || std::abs(y - 4) > 1) {
                for (int ch = 0; ch < 3; ++ch)
                    EXPECT_LE(std::abs((int)out[((size_t)y * W + x) * 3 + ch] - 20000), 1) << x << "," << y;
            }
    // By the reference formulas the centre falls to about 22840: the 3 x 3 mean is 20333 but has a
    // weight of only 0.07 against the pixel's own 1.
    EXPECT_LT(out[centre], 23000);

    for (int H2 : {1, 63, 385}) {
        const Pic src = noisyPic(6, H2, (unsigned)H2, 3000);
        auto q = artifactParams(0.3f, 0.3f, 0.5f);
        Pic one;
        {
            ThreadScope ts(1);
            one = runInPlace(MP_calcPixelRemoveArtifacts, src, 6, H2, q.get());
        }
        ThreadScope ts(8);
        EXPECT_EQ(runInPlace(MP_calcPixelRemoveArtifacts, src, 6, H2, q.get()), one) << H2;
    }
    expectRefusesImpossibleSize(MP_calcPixelRemoveArtifacts, p.get());
}
