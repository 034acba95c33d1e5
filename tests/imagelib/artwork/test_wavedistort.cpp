// Wave distort against a plain reference of its waves, the flat curves, the
// zoom that never shows black, the animation count, wave indices past the
// int range, threads and in-place runs.
#include "artwork_fixture.h"
#include "MP_kernels.h"

#include <algorithm>
#include <cmath>

using namespace arttest;

namespace {

// Runs the kernel on pictures described by a Wave, which waveParams() turns into a parameter block
// and waveReference() reads directly. The reference works per pixel in two stages: one pair of
// waves picks the source position, then a second pair, shifted by the luminance of the sampled
// colour, sets a brightness factor. Both stages look their sines up through wave(), whose index
// truncation is part of the expected result. The remaining tests need no reference and check
// bounds, a change or equality between runs.
struct WaveDistort : Library {};

struct Wave {
    // The defaults give visible waves in both directions, no zoom and the full brightness effect,
    // so a test changes only the members it is about.
    float fh = 0.3f, fv = 0.3f, ah = 0.3f, av = 0.3f, zoom = 0.0f, curve = 1.0f, anim = 0.0f;
};

std::unique_ptr<MP_Params> waveParams(const Wave &w)
{
    auto p = params(6);
    p->p[0][0] = w.fh;
    p->p[1][0] = w.fv;
    p->p[2][0] = w.ah;
    p->p[3][0] = w.av;
    p->p[4][0] = w.zoom;
    // Six points at 0, 0.2 up to 1.0, all of the same height, make the curve constant.
    for (int k = 0; k < 6; ++k) {
        p->p[5][2 * k] = 0.2f * k;
        p->p[5][2 * k + 1] = w.curve;
    }
    p->anim_count = w.anim;
    return p;
}

/* Table entry of sin or cos(2 pi i / 65535) at the argument's index; an index
 * outside the int range reads entry 0. */
float wave(bool cosine, float f, float side, float a)
{
    // Turns the angle f * a / side into a table index. With fh = 0.3, f is 0.9 turns, so a = side
    // gives about 0.9 * 65535 = 58981.
    const float v = f / side / 6.2831855f * 65535.0f * a;
    // The range test comes first because converting an outside float to int is undefined; NaN
    // fails it too and reads entry 0. Negative indices wrap: -1 becomes 65535.
    const unsigned i = (v > -2147483648.0f && v < 2147483648.0f) ? (unsigned)(int)v & 0xFFFFu : 0u;
    const float t = (float)i * (1.0f / 65535.0f) * 3.14159274f * 2.0f;
    return cosine ? cosf(t) : sinf(t);
}

Pic waveReference(const Pic &src, int W, int H, const Wave &w, const float lum[3])
{
    Pic out(src.size(), 0);
    const float fh = w.fh * 3 * 2 * 3.14159274f, fv = 3 * w.fv * 2 * 3.14159274f;
    const float ah = w.ah * 0.1f, av = 0.1f * w.av, c = 1 / (w.zoom + 1), t = w.anim, Wf = W, Hf = H;
    // Scales about the middle of the picture. Zoom 1 gives c = 0.5, so X = 0 maps to a quarter of
    // the width.
    auto zx = [&](float X) { return ((X * (1 / Wf) - 0.5f) * c + 0.5f) * Wf; };
    auto zy = [&](float Y) { return ((Y * (1 / Hf) - 0.5f) * c + 0.5f) * Hf; };
    for (int iy = 0; iy < H; ++iy)
        for (int ix = 0; ix < W; ++ix) {
            const float x = ix, y = iy;
            const float X = zx(Wf * ah * wave(false, fh, Wf, y + x + t * 5) + x);
            const float Y = zy(wave(true, fv, Hf, y - x + t * -6.7f) * (Hf * av) + y);
            // Skipped pixels keep the 0 that out was filled with. Written as a negated test, it
            // also skips NaN positions, which must not reach bilinear().
            if (!(X >= 0 && Y >= 0 && X < Wf && Y < Hf))
                continue;
            uint16_t s16[3];
            bilinear(src, W, H, X, Y, false, s16);
            float s[3];
            for (int k = 0; k < 3; ++k)
                s[k] = s16[k] * (1.0f / 65535.0f);
            const float l = lum[0] * s[0] + lum[1] * s[1] + lum[2] * s[2];
            // A white sample in a 52 x 44 picture shifts these by 5.2 and -4.4. From here on the
            // positions only feed the brightness; the sampled colour stays as it is.
            const float U = Wf * l * 0.1f + x, V = Hf * l * -0.1f + y;
            const float N = zx(Wf * ah * wave(false, 3 * fh, Wf, U + V + 2.1f * t) * 1.5f + U);
            const float M = zy(Hf * av * wave(true, 3 * fv, Hf, V - U + t * -2.5f) * 1.5f + V);
            const float w3 = wave(false, 1.7f * fh, Wf, N + M + t * -1.3f);
            const float w4 = wave(true, 2.1f * fv, Hf, M - N + t * 1.9f);
            // Waves that cancel give 1.501, and a sum of 2 or -2 gives 1.001, so the factor never
            // darkens.
            const float b = std::pow(1 - 0.5f * std::fabs(w3 + w4), 4.0f) * 0.5f + 0.001f + 1;
            for (int k = 0; k < 3; ++k) {
                const float e = s[k] * (1 - w.curve) + s[k] * b * w.curve;
                // Clamps before the conversion, since a value above 65535 would not fit the 16-bit
                // sample.
                out[((size_t)iy * W + ix) * 3 + k] = e > 1 ? 65535 : (uint16_t)(int)(65535 * e);
            }
        }
    return out;
}

TEST_F(WaveDistort, AgainstItsWaves)
{
    const int W = 52, H = 44;
    const Pic src = randomPic(W, H, 131);
    // The Rec. 601 weights matter only through the brightness, so the case with curve 0 does not
    // depend on them.
    const float lum[3] = {0.299f, 0.587f, 0.114f};
    Wave cases[5];
    cases[1].curve = 0.0f; // displacement only
    cases[2].curve = 0.5f;
    cases[2].fh = 0.9f;
    cases[2].av = 1.0f;
    cases[3].anim = 3.0f;
    cases[3].zoom = 0.4f;
    // Index 0 makes the sine 0, so this case has no horizontal displacement.
    cases[4].fh = 1e30f; // the horizontal waves' indices leave the int range
    for (const Wave &w : cases) {
        const Pic out = run(MP_calcPixelWaveDistort, src, W, H, *waveParams(w));
        const Pic ref = waveReference(src, W, H, w, lum);
        // Allows half a percent of the samples, 6864 / 200 = 34, to differ, as rounding can tip a
        // truncated index or a position at the border.
        EXPECT_LE(countDiff(out, ref, 2), (int)src.size() / 200) << w.curve << " " << w.fh << " " << w.anim;
    }
}

TEST_F(WaveDistort, FlatCurvesAndTheZoom)
{
    const int W = 60, H = 48;
    const Pic src(W * H * 3, 30000);
    Wave w;
    w.curve = 0.0f;
    w.ah = w.av = 1.0f;
    // Curve 0: only the displacement; inside, the flat picture stays flat.
    const Pic flat = run(MP_calcPixelWaveDistort, src, W, H, *waveParams(w));
    int black = 0;
    for (size_t i = 0; i < flat.size(); ++i) {
        ASSERT_TRUE(flat[i] == 0 || std::abs(flat[i] - 30000) <= 1) << i;
        black += flat[i] == 0;
    }
    EXPECT_GT(black, 0); // amplitude 0.1 pushes the edges out of the picture
    // Zoom 100 %: every displaced position stays inside, so no pixel is black;
    // curve 1 brightens by 1.001..1.501.
    w.zoom = 1.0f;
    // With c = 0.5 the displaced columns -6 to 65 land between 12 and 47.5 of 60, well inside.
    w.curve = 1.0f;
    const Pic bright = run(MP_calcPixelWaveDistort, src, W, H, *waveParams(w));
    // 30000 * 1.001 is 30030 and 30000 * 1.501 is 45030; the lower bound leaves one unit for
    // truncation.
    for (size_t i = 0; i < bright.size(); ++i)
        ASSERT_TRUE(bright[i] >= 30029 && bright[i] <= 45030) << i << " " << bright[i];
}

TEST_F(WaveDistort, AnimationCountMovesTheWaves)
{
    const int W = 40, H = 30;
    const Pic src = randomPic(W, H, 133);
    Wave w;
    const Pic a = run(MP_calcPixelWaveDistort, src, W, H, *waveParams(w));
    w.anim = 1.0f;
    EXPECT_NE(run(MP_calcPixelWaveDistort, src, W, H, *waveParams(w)), a);
}

TEST_F(WaveDistort, ThreadsAndInPlaceGiveTheSamePicture)
{
    const int W = 63, H = 141;
    const Pic src = randomPic(W, H, 135);
    for (float opacity : {100.0f, 55.0f}) {
        Wave w;
        w.curve = 0.7f;
        auto p = waveParams(w);
        // The blend row follows the curve in row 5.
        p->p[6][1] = opacity;
        mptest::expectThreadAndPlaceInvariant(MP_calcPixelWaveDistort, src, W, H, *p, 4242);
    }
}

} // namespace
