// Border: against a plain reference of the frame and its rounded corners, the
// sharp frame, equal widths on a picture that is not square, the full task,
// threads and in-place runs.
#include "artwork_fixture.h"
#include "MP_kernels.h"

#include <algorithm>
#include <cmath>

using namespace arttest;

namespace {

// Runs MP_calcPixelBorder on small pictures and holds the result against borderReference, which
// works out each pixel from the same settings. borderParams fills the three effect slots, and slot
// 3 behind them carries the layer opacity that the later tests change. The sharp-frame test needs
// no reference: it counts framed pixels inwards from each side.
struct Border : Library {};

std::unique_ptr<MP_Params> borderParams(float round, float width, float r, float g, float b)
{
    auto p = params(3);
    p->p[0][0] = round;
    p->p[1][0] = width;
    p->p[2][2] = r;
    p->p[2][3] = g;
    p->p[2][4] = b;
    return p;
}

// Measures each pixel's distance to the nearest edge as a fraction of the side, less the frame
// width. A negative by or bx means frame; inside, the two distances together decide how much frame
// colour is mixed in.
Pic borderReference(const Pic &src, int W, int H, float round, float width, const float col[3])
{
    Pic out(src.size());
    // With round 0, q is exactly 0.1 and the sharp branch below is taken. The 0.001 in w keeps a
    // thin frame even at width 0.
    const float q = 0.25f * round + 0.1f, w = width * 0.32f + 0.001f, M = std::min(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // The scale W / M here and H / M below make both frame widths w * max(W, H) pixels.
            // The flipped coordinate gives the last row distance 0 and the first row 1 / H: at 64
            // x 40 and width 0, by is -0.0016 in the last row (frame) but 0.0234 in the first
            // (picture).
            const float by = 0.5f - std::fabs((float)(H - 1 - y) / H - 0.5f) - w * W / M;
            const float bx = 0.5f - std::fabs((float)(W - 1 - x) / W - 0.5f) - w * H / M;
            const uint16_t *s = at(src, W, x, y);
            uint16_t *d = &out[((size_t)y * W + x) * 3];
            const bool inside = by >= 0 && by <= 1 && bx >= 0 && bx <= 1;
            for (int c = 0; c < 3; ++c) {
                if (!inside) {
                    d[c] = (uint16_t)(int)(col[c] * 65535);
                } else if (q <= 0.1f) {
                    d[c] = s[c];
                } else {
                    // The power sum falls below 1 only close to an edge or corner. For q = 0.35
                    // and by = bx = 0.1, S is about 0.89 and K about 0.41, so the frame colour has
                    // the larger share there.
                    const float S = std::pow(by, q) + std::pow((int)(bx * 65535) * (1.0f / 65535), q);
                    const float K = S < 0 ? 0 : S > 1 ? 1 : std::pow(S, 8.0f);
                    d[c] = (uint16_t)(int)(s[c] * K + col[c] * 65535 * (1 - K));
                }
            }
        }
    return out;
}

TEST_F(Border, AgainstItsFormula)
{
    const int W = 64, H = 40;
    const Pic src = randomPic(W, H, 121);
    const float col[3] = {1.0f, 0.25f, 0.5f};
    for (float round : {0.0f, 0.4f, 1.0f})
        for (float width : {0.0f, 0.05f, 0.3f}) {
            const Pic out = run(MP_calcPixelBorder, src, W, H, *borderParams(round, width, col[0], col[1], col[2]));
            EXPECT_LE(countDiff(out, borderReference(src, W, H, round, width, col), 2), 0) << round << " " << width;
        }
}

TEST_F(Border, SharpFrameHasTheSameWidthOnEverySide)
{
    const int W = 90, H = 50;
    const Pic src(W * H * 3, 1000);
    const Pic out = run(MP_calcPixelBorder, src, W, H, *borderParams(0.0f, 0.2f, 0.0f, 1.0f, 0.0f));
    auto framed = [&](int x, int y) { return at(out, W, x, y)[1] == 65535; };
    // By the reference formula the left side gets 5 framed pixels and the right side 6, since 5.85
    // is met from distances starting at 1 / W and at 0. The tolerance of 1.5 covers that
    // difference.
    int left = 0, right = 0, top = 0, bottom = 0;
    while (framed(left, H / 2))
        ++left;
    while (framed(W - 1 - right, H / 2))
        ++right;
    while (framed(W / 2, top))
        ++top;
    while (framed(W / 2, H - 1 - bottom))
        ++bottom;
    // About w x max(W, H) = 0.065 x 90 pixels on every side.
    for (int n : {left, right, top, bottom})
        EXPECT_NEAR(n, 0.065 * 90, 1.5);
    // The inner rectangle is the picture, the corners sharp.
    EXPECT_EQ(at(out, W, left, top)[1], 1000);
    EXPECT_EQ(at(out, W, W - 1 - right, H - 1 - bottom)[1], 1000);
}

TEST_F(Border, FullTaskAtFullOpacityMatchesTheReducedTask)
{
    const int W = 33, H = 27;
    const Pic src = randomPic(W, H, 123);
    auto p = borderParams(0.6f, 0.1f, 0.3f, 0.6f, 0.9f);
    const Pic reduced = run(MP_calcPixelBorder, src, W, H, *p);
    p->p[3][1] = 99.999f; // forces the full task, practically at full opacity
    const Pic full = run(MP_calcPixelBorder, src, W, H, *p);
    EXPECT_LE(maxDiff(full, reduced), 2);
    p->p[3][1] = 0.0f;
    mptest::expectRoundTrip(run(MP_calcPixelBorder, src, W, H, *p), src, "opacity 0");
}

TEST_F(Border, ThreadsAndInPlaceGiveTheSamePicture)
{
    const int W = 71, H = 133;
    const Pic src = randomPic(W, H, 125);
    // Opacity 100 takes the reduced task and 70 the full one, so both paths are run.
    for (float opacity : {100.0f, 70.0f}) {
        auto p = borderParams(0.5f, 0.08f, 0.2f, 0.4f, 0.6f);
        p->p[3][1] = opacity;
        mptest::expectThreadAndPlaceInvariant(MP_calcPixelBorder, src, W, H, *p, 4242);
    }
}

} // namespace
