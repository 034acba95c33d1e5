// Tilt-shift: the sharp line, the blur far from it, a line whose ends
// coincide, the grey colour step, the radius limit, damaged lines, threads
// and in-place runs.
#include "sharpen2_fixture.h"
#include "MP_kernels.h"

#include <cmath>

using namespace sharpen2test;

namespace {

int tilt(int W, int H, uint16_t *s, uint16_t *d, MP_Params *p) { return MP_calcPixelTiltShift(W, H, s, d, 6, 6, p); }

std::unique_ptr<MP_Params> tiltParams(int R, float x1, float y1, float x2, float y2)
{
    auto p = params(R, 4);
    p->p[0][0] = (float)R / 500.0f + 0.0005f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.5f; // colour exponent 1.25
    p->p[3][0] = x1;
    p->p[3][1] = y1;
    p->p[3][2] = x2;
    p->p[3][3] = y2;
    return p;
}

/* Grey picture with vertical stripes: the colour step keeps grey pixels. */
Pic stripes(int W, int H)
{
    Pic p((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const uint16_t v = (uint16_t)(x % 4 < 2 ? 12000 : 52000);
            for (int c = 0; c < 3; ++c)
                p[((size_t)y * W + x) * 3 + c] = v;
        }
    return p;
}

/* The mean of the square window of radius R cut at the edges. */
int windowMean(const Pic &p, int W, int H, int x, int y, int R)
{
    long s = 0, n = 0;
    for (int yy = std::max(0, y - R); yy <= std::min(H - 1, y + R); ++yy)
        for (int xx = std::max(0, x - R); xx <= std::min(W - 1, x + R); ++xx) {
            s += p[((size_t)yy * W + xx) * 3];
            ++n;
        }
    return (int)((float)s / (float)n);
}

struct TiltShift : Library {};

TEST_F(TiltShift, TheLineStaysSharpAndFarPixelsTakeTheWindowMean)
{
    const int W = 32, H = 32, R = 2;
    const Pic src = stripes(W, H);
    // A horizontal line through row 0: the first row is on it, rows beyond
    // half the height are "far" (2d > 1).
    auto p = tiltParams(R, 0.0f, 0.0f, 1.0f, 0.0f);
    const Pic out = run(tilt, W, H, src, *p);
    for (int x = 0; x < W; ++x)
        EXPECT_NEAR(out[(size_t)x * 3], src[(size_t)x * 3], 1) << x;
    for (int y : {17, 25, 31})
        for (int x : {0, 1, 5, 30, 31})
            EXPECT_NEAR(out[((size_t)y * W + x) * 3], windowMean(src, W, H, x, y, R), 2) << x << "," << y;
}

TEST_F(TiltShift, LineWithCoincidingEndsMeasuresFromThePoint)
{
    const int W = 32, H = 32, R = 2;
    const Pic src = stripes(W, H);
    auto p = tiltParams(R, 0.5f, 0.5f, 0.5f, 0.5f);
    const Pic out = run(tilt, W, H, src, *p);
    const size_t centre = ((size_t)16 * W + 16) * 3;
    EXPECT_NEAR(out[centre], src[centre], 1);
    EXPECT_NEAR(out[0], windowMean(src, W, H, 0, 0, R), 2); // corner: 2d > 1
}

TEST_F(TiltShift, ColourZeroTurnsGreyKeepingTheChannelSumAndBlackStaysBlack)
{
    const int W = 16, H = 8;
    Pic src = randomPic(W, H, 11);
    src[0] = src[1] = src[2] = 0;
    auto p = tiltParams(1, 0.0f, 0.0f, 1.0f, 1.0f);
    p->p[2][0] = 0.0f;
    p->p[1][0] = 1.0f;
    // Keep the blur out: on the diagonal line K = 0 only for its pixels, so
    // compare the channel sum of the result with that of the blurred colour
    // through the grey property alone.
    const Pic out = run(tilt, W, H, src, *p);
    for (size_t i = 0; i < out.size(); i += 3) {
        EXPECT_NEAR(out[i], out[i + 1], 1);
        EXPECT_NEAR(out[i], out[i + 2], 1);
    }
    EXPECT_EQ(out[0], 0);
    // A pixel on the line: grey of the same channel sum.
    const size_t i = ((size_t)4 * W + 8) * 3; // (8, 4) is on the diagonal of a 16 x 8 picture
    EXPECT_NEAR((int)out[i] * 3, (int)src[i] + src[i + 1] + src[i + 2], 4);
}

TEST_F(TiltShift, OutsideRadiusAndDamagedLinesStayWithinTheTables)
{
    const int W = 20, H = 12;
    const Pic src = randomPic(W, H, 12);
    for (float slider : {5.0f, 1e30f, NAN, -3.0f}) {
        auto p = tiltParams(500, 0.1f, 0.4f, 0.9f, 0.6f);
        p->p[0][0] = slider;
        int rc = -5;
        run(tilt, W, H, src, *p, &rc);
        EXPECT_EQ(rc, 0) << slider;
    }
    auto p = tiltParams(2, NAN, INFINITY, -INFINITY, 1e38f);
    p->p[1][0] = NAN;
    p->p[2][0] = INFINITY;
    int rc = -5;
    run(tilt, W, H, src, *p, &rc);
    EXPECT_EQ(rc, 0);
}

TEST_F(TiltShift, ThreadCountInPlaceAndFullTaskAgree)
{
    const int W = 41, H = 37;
    const Pic src = randomPic(W, H, 13);
    auto p = tiltParams(3, 0.1f, 0.4f, 0.9f, 0.6f);
    p->loopstep = 2;
    expectThreadAndPlaceInvariant(tilt, W, H, src, *p);
    const Pic fast = run(tilt, W, H, src, *p);
    p->p[4][1] = 99.99999f;
    EXPECT_LE(maxDiff(run(tilt, W, H, src, *p), fast), 1);
    p->p[4][1] = 0.0f;
    EXPECT_LE(maxDiff(run(tilt, W, H, src, *p), src), 1);
}

} // namespace
