// Bubble tea against a plain reference that walks the cells and keeps a
// depth picture, the layer blend of spheres and black gaps, tiny pictures,
// and thread invariance.
#include "artwork_fixture.h"
#include "MP_kernels.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using arttest::Pic;

// Compares MP_calcPixelBubble with spheres computed by referenceSpheres, which returns unclamped
// floats and marks uncovered pixels with -1. reducedReference clamps these to 16 bits with black
// gaps, while the opacity test blends the raw floats with the source itself. The remaining tests
// look at tiny pictures, extreme settings and invariance, where no reference picture is needed.
struct BubbleTea : arttest::Library {};

std::unique_ptr<MP_Params> bubbleParams(float raster, float structure, float lightX, float lightY)
{
    auto p = arttest::params(3);
    p->p[0][0] = raster;
    p->p[1][0] = structure;
    p->p[2][0] = lightX;
    p->p[2][1] = lightY;
    return p;
}

// The spheres as 0..1 colours (negative: no sphere there).
std::vector<float> referenceSpheres(const Pic &src, int W, int H, const MP_Params &p)
{
    // S is the unrounded raster size and c the cell side in whole pixels. For 64 x 48 and raster
    // 0.25, S = 3 + 0.05 * 0.25 * 48 = 3.6 and c = 3. The radius below is scaled from S, not from
    // c.
    const float S = 3.0f + 0.05f * p.p[0][0] * std::min((float)W, (float)H);
    const int c = (int)(S + 0.05f);
    const float s = p.p[1][0];
    const float lx = p.p[2][0] - 0.5f, ly = p.p[2][1] - 0.5f, lz = 1.0f;
    const float N2 = lx * lx + ly * ly + lz * lz;
    // Depth starts at 0, and a pixel within a sphere's radius has h above 0, so the first sphere
    // to reach a pixel is drawn.
    std::vector<float> depth((size_t)W * H, 0.0f), out((size_t)W * H * 3, -1.0f);
    for (int y0 = 0; y0 < H; y0 += c)
        for (int x0 = 0; x0 < W; x0 += c) {
            const int x1 = std::min(W, x0 + c), y1 = std::min(H, y0 + c);
            // Integer sums per row, accumulated as floats.
            float sum[3] = {0, 0, 0};
            for (int y = y0; y < y1; ++y) {
                long long row[3] = {0, 0, 0};
                for (int x = x0; x < x1; ++x)
                    for (int k = 0; k < 3; ++k)
                        row[k] += src[((size_t)y * W + x) * 3 + k];
                for (int k = 0; k < 3; ++k)
                    sum[k] += (float)row[k];
            }
            // The mean divides by the clipped cell area, so partial cells at the right and bottom
            // edge keep their true colour. With W = 64 and c = 3 the last cell is one pixel wide.
            float m[3];
            for (int k = 0; k < 3; ++k)
                m[k] = sum[k] * ((1.0f / 65535.0f) / (float)((x1 - x0) * (y1 - y0)));
            const int cx = (x0 + x1) >> 1, cy = (y0 + y1) >> 1;
            // Brighter cells get larger spheres. With S = 3.6, a mean of 0.5 in each channel gives
            // a radius of about 2.4, a black cell about 0.6, which covers only the centre pixel.
            const float rho = (m[0] + m[1] + m[2] + 0.5f) * 0.3333f * S;
            const float D = rho / S * 0.5f, kk = 1.0f / (rho + 0.001f);
            // The scan covers the cell grown by D on each side, so bright spheres reach into
            // neighbouring cells. For D = 0.33 and c = 3 the rows run from y0 - 0 to y0 + 2, as
            // both products are cut to whole numbers.
            for (int y = std::max(0, y0 - (int)(D * c)); y < std::min(H, y0 + (int)((1 + D) * c)); ++y)
                for (int x = std::max(0, x0 - (int)(c * D)); x < std::min(W, x0 + (int)(c * (1 + D))); ++x) {
                    const float dx = (float)(x - cx), dy = (float)(y - cy);
                    if (!(dx * dx < rho * rho - dy * dy))
                        continue;
                    // The height falls in a straight line from 1 at the centre to just above 0 at
                    // the rim. As only a strictly greater height replaces the stored one, a tie
                    // leaves the pixel with the earlier cell.
                    const float h = 1.0f - std::sqrt(dx * dx + dy * dy) * kk;
                    const size_t i = (size_t)y * W + x;
                    if (!(h > depth[i]))
                        continue;
                    depth[i] = h;
                    const float z = std::sqrt(h), Px = dx * (1.0f / c), Py = dy * (1.0f / c);
                    const float shade = (lx * Px + ly * Py + lz * z) / (std::sqrt(Px * Px + Py * Py + z * z) * N2);
                    float s16 = shade;
                    // Four squarings raise the shade to the 16th power, leaving a narrow
                    // highlight. At the centre of a sphere under the light 0.65, 0.35 the shade is
                    // 1 / 1.045, its power about 0.49 and f about 1.49, so colours can exceed 1
                    // here.
                    for (int r = 0; r < 4; ++r)
                        s16 *= s16;
                    const float f = s16 + z;
                    // Structure 1 shows the source pixel on the sphere, structure 0 the flat mean
                    // of the cell.
                    for (int k = 0; k < 3; ++k)
                        out[i * 3 + k] = (s * (src[i * 3 + k] * (1.0f / 65535.0f)) + (1 - s) * m[k]) * f;
                }
        }
    return out;
}

Pic reducedReference(const Pic &src, int W, int H, const MP_Params &p)
{
    const std::vector<float> sp = referenceSpheres(src, W, H, p);
    Pic out(src.size());
    for (size_t i = 0; i < sp.size(); ++i)
        out[i] = sp[i] < 0.0f ? 0 : (sp[i] > 1.0f ? 65535 : (uint16_t)(int)(sp[i] * 65535.0f));
    return out;
}

TEST_F(BubbleTea, SpheresFollowTheFormulas)
{
    struct Case {
        const char *what;
        int W, H;
        float raster, structure, lx, ly;
    } cases[] = {
        {"defaults", 64, 48, 0.25f, 0.5f, 0.65f, 0.35f},
        {"flat colour, partial cells", 53, 37, 0.5f, 0.0f, 0.2f, 0.8f},
        {"pixel colour, coarse raster", 70, 45, 1.0f, 1.0f, 0.5f, 0.5f},
        {"finest raster", 31, 29, 0.0f, 0.7f, 1.0f, 0.0f},
    };
    for (const Case &c : cases) {
        const Pic src = arttest::randomPic(c.W, c.H, 61);
        auto p = bubbleParams(c.raster, c.structure, c.lx, c.ly);
        const Pic ref = reducedReference(src, c.W, c.H, *p);
        // The comparison is exact. Rearranging float operations in the reference, such as dividing
        // by 65535 instead of multiplying by the reciprocal, can be enough to break it.
        EXPECT_EQ(arttest::run(MP_calcPixelBubble, src, c.W, c.H, *p), ref) << c.what;
    }
}

// With a layer opacity the spheres and the black gaps between them are both
// laid over the source.
TEST_F(BubbleTea, OpacityBlendsSpheresAndGaps)
{
    const int W = 50, H = 40;
    // A dark picture: small spheres with gaps between them.
    Pic src = arttest::randomPic(W, H, 62);
    // Values stay below 0.125, so with S = 3.6 the radius is at most about 1.05 and a sphere
    // covers no more than 5 of the 9 pixels in a full cell.
    for (uint16_t &v : src)
        v = (uint16_t)(v / 8);
    auto p = bubbleParams(0.3f, 0.4f, 0.6f, 0.3f);
    p->p[3][1] = 70.0f;
    const std::vector<float> sp = referenceSpheres(src, W, H, *p);
    Pic ref(src.size());
    int gaps = 0;
    for (size_t i = 0; i < sp.size(); ++i) {
        const float s = src[i] / 65535.0f;
        const float e = sp[i] < 0.0f ? 0.0f : sp[i];
        gaps += sp[i] < 0.0f;
        // The sphere is blended before clamping. A source of 0.1 under a sphere of 1.4 gives 1.01
        // and so full white; clamping the sphere first would give 0.73.
        const float v = s * 0.3f + e * 0.7f;
        ref[i] = v > 1.0f ? 65535 : (uint16_t)(int)(v * 65535.0f);
    }
    EXPECT_GT(gaps, 0);
    EXPECT_LE(arttest::maxDiff(arttest::run(MP_calcPixelBubble, src, W, H, *p), ref), 2);
}

TEST_F(BubbleTea, TinyPicturesAndFileValues)
{
    for (auto [W, H] : {std::pair<int, int>{1, 1}, {2, 3}, {5, 1}}) {
        const Pic src = arttest::randomPic(W, H, 63);
        auto p = bubbleParams(1.0f, 0.5f, 0.65f, 0.35f);
        EXPECT_EQ(arttest::run(MP_calcPixelBubble, src, W, H, *p).size(), src.size());
        // Only the size is compared, so this is about getting through NaN, infinite and huge
        // settings, not about the colours.
        auto q = bubbleParams(NAN, INFINITY, -1e30f, NAN);
        EXPECT_EQ(arttest::run(MP_calcPixelBubble, src, W, H, *q).size(), src.size());
    }
}

TEST_F(BubbleTea, SameOnOneAndEightThreadsAndInPlace)
{
    const int W = 66, H = 50;
    const Pic src = arttest::randomPic(W, H, 64);
    auto p = bubbleParams(0.25f, 0.5f, 0.65f, 0.35f);
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelBubble, src, W, H, *p, 7);
    p->p[3][1] = 40.0f;
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelBubble, src, W, H, *p, 7);
    // Opacity goes back to 100 so that the last run tests the geometry without the partial blend.
    p->p[3][1] = 100.0f;
    p->p[4][0] = 1.0f; // a selective geometry
    for (int k = 1; k < 8; ++k)
        p->p[4][k] = 0.5f;
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelBubble, src, W, H, *p, 7);
}

} // namespace
