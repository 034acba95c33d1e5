// Magnet, twirl and airbag: each against a plain reference of its mapping,
// the neutral settings, the degenerate sizes, threads and in-place runs.
#include "artwork_fixture.h"
#include "MP_kernels.h"

#include <algorithm>
#include <cmath>

using namespace arttest;

namespace {

// Feeds a random picture and a parameter block to a kernel and compares the result with one built
// from a small map, which turns each output pixel into the source position to read.
// remapReference() turns such a map into the expected picture, so the maps here hold the geometry
// and nothing else. Map and kernel must get the same settings, which is why both are filled from
// one case or from repeated constants. The last test uses no map and checks the kernels only
// against themselves.
struct Warps : Library {};

// Builds the map for one set of settings: first the pull along the line to the centre, then the
// zoom about the same centre. Capturing by value is required, because the returned function
// outlives R, A, cx and cy.
std::function<bool(int, int, float &, float &)> magnetMap(int W, int H, float strength, float size, float zoom,
                                                          float px, float py)
{
    // Strength 0.5 gives A = 0; above it the sample moves toward the centre, below it away. For 48
    // x 40, size 0.5 and strength 1, R is 20 and A is 1 pixel; strength 0.25 gives -0.5.
    const float R = std::min(W, H) * size, A = R * (strength * 2 - 1) * 0.05f, cx = W * px, cy = H * py;
    return [=](int x, int y, float &X, float &Y) {
        const float dx = cx - x, dy = cy - y, d2 = dx * dx + dy * dy;
        float Xs = x, Ys = y;
        // The d2 > 0 half keeps the centre pixel from dividing by r = 0. With R = 0 no pixel
        // passes both halves, so 1 / R is never evaluated.
        if (R * R >= d2 && d2 > 0) {
            // q is 1 at the centre and at the rim and 0 halfway, so the shift fades out at both
            // ends. With R = 20, r = 10 gets the full A and r = 20 gets none.
            const float r = std::sqrt(d2), q = std::fabs((r * (1 / R) - 0.5f) * 2);
            const float w = (1 - std::pow(q, 8.0f)) * A;
            Xs = x + dx / r * w;
            Ys = y + dy / r * w;
        }
        X = (Xs - cx) * (1 / (1 + zoom)) + cx;
        Y = (Ys - cy) * (1 / (1 + zoom)) + cy;
        return true;
    };
}

TEST_F(Warps, MagnetAgainstItsMapping)
{
    const int W = 48, H = 40;
    const Pic src = randomPic(W, H, 31);
    struct Case {
        float strength, size, zoom, px, py;
    } cases[] = {{1.0f, 0.5f, 0.0f, 0.5f, 0.5f}, {0.0f, 0.8f, 0.3f, 0.4f, 0.6f}, {0.25f, 0.5f, 0.0f, 0.5f, 0.5f}};
    for (const Case &c : cases) {
        auto p = params(4);
        p->p[0][0] = c.strength;
        p->p[1][0] = c.size;
        p->p[2][0] = c.zoom;
        p->p[3][0] = c.px;
        p->p[3][1] = c.py;
        const Pic out = run(MP_calcPixelMagnet, src, W, H, *p);
        EXPECT_EQ(countDiff(out, remapReference(src, W, H, magnetMap(W, H, c.strength, c.size, c.zoom, c.px, c.py)), 4),
                  0)
            << c.strength;
    }
}

TEST_F(Warps, NeutralMagnetAndZeroSizeKeepThePicture)
{
    const int W = 30, H = 20;
    const Pic src = randomPic(W, H, 33);
    for (float size : {0.5f, 0.0f}) {
        auto p = params(4);
        p->p[0][0] = size == 0.0f ? 1.0f : 0.5f; // strength 0, or a full strength on a zero radius
        p->p[1][0] = size;
        // The distance to the centre is exactly 0 at that pixel, the case the reference map has to
        // guard against.
        p->p[3][0] = p->p[3][1] = 0.5f; // the centre (15, 10) is a pixel
        EXPECT_EQ(run(MP_calcPixelMagnet, src, W, H, *p), src) << size;
    }
}

TEST_F(Warps, TwirlAgainstItsMapping)
{
    const int W = 44, H = 36;
    const Pic src = randomPic(W, H, 35);
    for (float twist : {0.5f, 0.55f, 0.9f}) {
        auto p = params(4);
        p->p[0][0] = 0.7f;
        p->p[1][0] = twist;
        p->p[2][0] = 0.2f;
        p->p[3][0] = 0.45f;
        p->p[3][1] = 0.55f;
        const float cx = W * 0.45f, cy = H * 0.55f, Rt = std::min(W, H) * (0.7f + 0.001f) * 0.5f;
        // Twist 0.5 gives tw = 0, leaving only the zoom; 0.9 gives -0.004. The zoom of 0.2 makes m
        // about 0.833.
        const float tw = (1 - twist - 0.5f) * 0.01f, m = (1 / 1.2f) * 0.9995f;
        auto map = [=](int x, int y, float &X, float &Y) {
            const float dx = x - cx, dy = y - cy;
            float a = atan2f(dy, dx) - 1.5707964f;
            const float d = std::sqrt(dx * dx + dy * dy);
            // The added angle is 0 at d = 0 and falls to 0 again at Rt, so there is no seam at the
            // rim.
            if (Rt > d)
                a += tw * d * (1 - d / Rt) * (1 - d / Rt);
            // The twirl's table is filled as sin(i / 65535 x 2 pi).
            const unsigned k = (unsigned)(long long)(a * 10430.378f) & 0xFFFFu;
            // A turn of 2 pi times 10430.378 is 65536, so the mask drops whole turns and also
            // wraps negative angles. Adding 16384, a quarter turn, makes the sine a cosine. Right
            // of the centre a is -pi / 2, k is about 49152, the sine is -1 and X becomes cx + d *
            // m.
            auto e = [](unsigned i) { return sinf((float)i * (1.0f / 65535.0f) * 2.0f * 3.14159274f); };
            X = -e(k) * d * m + cx;
            Y = e((k + 16384) & 0xFFFF) * d * m + cy;
            return true;
        };
        EXPECT_EQ(countDiff(run(MP_calcPixelTwirl, src, W, H, *p), remapReference(src, W, H, map), 4), 0) << twist;
    }
}

TEST_F(Warps, AirbagAgainstItsMappingAndInTheCorner)
{
    const int W = 40, H = 24;
    const Pic src = randomPic(W, H, 37);
    struct Case {
        float strength, zoom, px, py;
    } cases[] = {{0.25f, 0.0f, 0.5f, 0.5f}, {0.0f, 1.0f, 0.5f, 0.5f}, {1.0f, 0.3f, 0.0f, 0.0f}};
    for (const Case &c : cases) {
        auto p = params(3);
        p->p[0][0] = c.strength;
        p->p[1][0] = c.zoom;
        p->p[2][0] = c.px;
        p->p[2][1] = c.py;
        const float P = 1 + c.strength * 0.5f, iz = 1 / (1 + c.zoom);
        auto map = [=](int x, int y, float &X, float &Y) {
            const float u = (y - H * c.py) * (1.0f / H), v = (1.0f / W) * (x - W * c.px);
            const float r = std::sqrt(v * v + u * u);
            const int k = (int)(32767 * r) & 0xFFFF;
            // Raises the distance to the power P and divides by it again, giving a factor for both
            // offsets. Strength 0.25 at r = 0.5 has P = 1.125 and g about 0.917 without zoom. The
            // 0.0001 avoids 0 / 0 at the centre.
            const float g = std::pow((float)k * 2 * (1 / 65535.0f), P) * iz / (r + 0.0001f);
            X = v * g * W + W * c.px;
            Y = g * u * H + H * c.py;
            return true;
        };
        EXPECT_EQ(countDiff(run(MP_calcPixelAirbag, src, W, H, *p), remapReference(src, W, H, map), 4), 0)
            << c.strength;
    }
}

TEST_F(Warps, ThreadsAndInPlaceGiveTheSamePicture)
{
    const int W = 61, H = 140;
    const Pic src = randomPic(W, H, 39);
    struct Case {
        MP_KernelFunc k;
        int layerRow;
    } cases[] = {{MP_calcPixelMagnet, 4}, {MP_calcPixelTwirl, 4}, {MP_calcPixelAirbag, 3}};
    for (const Case &c : cases)
        for (float opacity : {100.0f, 70.0f}) {
            auto p = params(c.layerRow);
            p->p[c.layerRow][1] = opacity;
            // Stops before layerRow, so column 1 of that row keeps the opacity just set.
            for (int r = 0; r < c.layerRow; ++r) {
                p->p[r][0] = 0.2f + 0.15f * r;
                p->p[r][1] = 0.45f;
            }
            mptest::expectThreadAndPlaceInvariant(c.k, src, W, H, *p, 4242);
        }
}

} // namespace
