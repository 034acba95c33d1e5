// Polygonize: flat-coloured polygons laid over the picture's contours.
#include "artwork_fixture.h"
#include "MP_kernels.h"

#include <map>
#include <tuple>

namespace {

using namespace arttest;

using Polygonize = Library;

/* The pure mean-colour mosaic: no relief, border, structure or merging. */
std::unique_ptr<MP_Params> polyParams(float fineness, float corners)
{
    // Starts from values that switch the optional stages off, so a test can turn on the one it
    // examines and compare with the plain mosaic. Row 8 is the layer blend.
    auto p = params(8);
    p->p[0][0] = 0.04f; /* gradient radius 2 */
    p->p[1][0] = fineness;
    p->p[2][0] = 0.0f;
    p->p[3][0] = corners;
    p->p[4][0] = 0.0f;
    p->p[5][0] = 0.0f;
    p->p[6][0] = 0.0f;
    p->p[7][2] = p->p[7][3] = p->p[7][4] = 0.1f;
    MP_setKernelSuperquadricTable(2, p.get());
    return p;
}

/* A smooth picture with a few hard edges, so the vertices have contours to
 * find, plus noise. */
Pic edgePic(int W, int H)
{
    Pic p = randomPic(W, H, 11);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) {
                uint16_t &v = p[((size_t)y * W + x) * 3 + c];
                // Checkerboard of 13 x 9 pixel fields. With up to 4095 of noise and up to 6000 of
                // channel offset the largest value is 50095, so nothing wraps in 16 bits.
                const int base = ((x / 13 + y / 9) & 1) ? 40000 : 12000;
                v = (uint16_t)(base + (v & 0x0FFF) + c * 3000);
            }
    return p;
}

// The parameters come in by value, so whatever the kernel does to them stays out of the caller's
// set and one set can serve several runs.
Pic run(const Pic &src, int W, int H, MP_Params p)
{
    Pic out(src.size(), 0);
    EXPECT_EQ(MP_calcPixelPolygonize(W, H, const_cast<uint16_t *>(src.data()), out.data(), 6, 6, &p), 0);
    return out;
}

using Colour = std::tuple<int, int, int>;

/* Every output colour is one region: the mean of the input pixels painted
 * with it (within the float sums' rounding). Returns the number of regions. */
size_t expectRegionMeans(const Pic &src, const Pic &out)
{
    // Regions are told apart by output colour alone. Two polygons with exactly the same colour
    // count as one, so the returned number can be lower than the number of polygons, and the tests
    // need some slack in their lower bounds.
    std::map<Colour, std::tuple<double, double, double, double>> regions;
    for (size_t i = 0; i < out.size(); i += 3) {
        auto &r = regions[Colour(out[i], out[i + 1], out[i + 2])];
        std::get<0>(r) += src[i];
        std::get<1>(r) += src[i + 1];
        std::get<2>(r) += src[i + 2];
        std::get<3>(r) += 1.0;
    }
    for (const auto &kv : regions) {
        // An entry is created by its first pixel, so n is at least 1.
        const double n = std::get<3>(kv.second);
        EXPECT_NEAR(std::get<0>(kv.first), std::get<0>(kv.second) / n, 2.0);
        EXPECT_NEAR(std::get<1>(kv.first), std::get<1>(kv.second) / n, 2.0);
        EXPECT_NEAR(std::get<2>(kv.first), std::get<2>(kv.second) / n, 2.0);
    }
    return regions.size();
}

TEST_F(Polygonize, PureMosaicPaintsEveryPolygonInItsMeanColour)
{
    const int W = 96, H = 64;
    const Pic src = edgePic(W, H);
    /* fineness 0: n = 5, grid 5 x 3 cells */
    const size_t quads = expectRegionMeans(src, run(src, W, H, *polyParams(0.0f, 1.0f)));
    EXPECT_GE(quads, 8u);
    // The 5 x 3 grid has 15 cells, so whole cells give at most 15 regions. Cutting each cell into
    // two triangles gives at most 30, the bound used further down.
    EXPECT_LE(quads, 15u);
    const size_t tris = expectRegionMeans(src, run(src, W, H, *polyParams(0.0f, 0.5f)));
    EXPECT_GT(tris, quads);
    EXPECT_LE(tris, 30u);
}

TEST_F(Polygonize, SameInputGivesSamePolygonsOnAnyThreadCountAndInPlace)
{
    const int W = 80, H = 60;
    const Pic src = edgePic(W, H);
    auto p = polyParams(0.5f, 1.0f);
    p->p[2][0] = 0.5f;  /* relief */
    p->p[4][0] = 0.25f; /* border */
    p->p[5][0] = 0.3f;  /* structure */
    p->p[6][0] = 0.2f;  /* merging */
    // The first two runs use the same call, so a mismatch between them points to state left over
    // from a run, while the check after them varies threads and buffers.
    const Pic first = run(src, W, H, *p);
    EXPECT_EQ(run(src, W, H, *p), first);
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelPolygonize, src, W, H, *p, 0);
}

TEST_F(Polygonize, WidePanoramaStillGetsOneRowOfCells)
{
    // Wider than n : 1 at the coarsest grid (n = 5): the cell rows would be 0.
    for (auto [W, H] : {std::pair{120, 20}, std::pair{600, 60}, std::pair{300, 1}, std::pair{1, 300}}) {
        SCOPED_TRACE(testing::Message() << W << " x " << H);
        const Pic src = edgePic(W, H);
        const Pic out = run(src, W, H, *polyParams(0.0f, 1.0f));
        const size_t regions = expectRegionMeans(src, out);
        EXPECT_GE(regions, 1u);
        // One row of five cells cannot give more than five regions.
        EXPECT_LE(regions, 5u);
    }
}

TEST_F(Polygonize, FinenessBeyondTheSliderIsHeldToTheFinestGrid)
{
    const int W = 90, H = 70;
    const Pic src = edgePic(W, H);
    const Pic finest = run(src, W, H, *polyParams(1.0f, 0.0f));
    // Values above 1 have to give exactly the picture of 1, however large they are. Without a
    // bound the grid would grow with the value.
    for (float f : {1.5f, 40.0f, 1e30f}) {
        SCOPED_TRACE(f);
        EXPECT_EQ(run(src, W, H, *polyParams(f, 0.0f)), finest);
    }
    /* a fineness that is no finite number is the default grid */
    const Pic byDefault = run(src, W, H, *polyParams(0.505f, 0.0f));
    EXPECT_EQ(run(src, W, H, *polyParams(NAN, 0.0f)), byDefault);
    EXPECT_EQ(run(src, W, H, *polyParams(INFINITY, 0.0f)), byDefault);
}

TEST_F(Polygonize, FullBorderPaintsPolygonEdgesInTheBorderColour)
{
    const int W = 64, H = 48;
    const Pic src = edgePic(W, H);
    // The border run below differs from this one in the border settings alone, so this picture
    // shows where the polygons lie and what colour they have inside.
    const Pic plain = run(src, W, H, *polyParams(0.2f, 1.0f));
    auto p = polyParams(0.2f, 1.0f);
    p->p[4][0] = 1.0f;
    p->p[7][2] = 0.2f;
    p->p[7][3] = 0.4f;
    p->p[7][4] = 0.6f;
    const Pic bordered = run(src, W, H, *p);
    const int border[3] = {(int)(0.2f * 65535.0f), (int)(0.4f * 65535.0f), (int)(0.6f * 65535.0f)};
    // Coordinates are clamped to the picture, so an outside neighbour is the pixel itself and the
    // picture's frame does not count as a polygon edge.
    auto colour = [&](int x, int y) {
        x = std::min(std::max(x, 0), W - 1);
        y = std::min(std::max(y, 0), H - 1);
        const uint16_t *c = at(plain, W, x, y);
        return Colour(c[0], c[1], c[2]);
    };
    int edges = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const Colour c = colour(x, y);
            // A change of colour marks the pixels on both sides, so a straight border is two
            // pixels wide. Neighbouring polygons of the same mean colour would show no edge here.
            const bool edge =
                colour(x - 1, y) != c || colour(x + 1, y) != c || colour(x, y - 1) != c || colour(x, y + 1) != c;
            const uint16_t *b = at(bordered, W, x, y);
            for (int ch = 0; ch < 3; ++ch)
                ASSERT_EQ(b[ch], edge ? border[ch] : at(plain, W, x, y)[ch]) << x << "," << y;
            edges += edge;
        }
    // Without a single edge the loop would have compared two plain mosaics.
    EXPECT_GT(edges, 0);
}

TEST_F(Polygonize, PreviewScaleWeakensTheBorder)
{
    const int W = 40, H = 30;
    // Green and blue are 0 in the whole source and so in each polygon's mean. Whatever appears in
    // green can come from the white border alone.
    Pic src(W * H * 3, 0);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            src[((size_t)y * W + x) * 3] = x < W / 2 ? 10000 : 50000;
    auto p = polyParams(0.0f, 1.0f);
    p->p[4][0] = 1.0f;
    p->p[7][2] = p->p[7][3] = p->p[7][4] = 1.0f;
    p->previewscalingfactor = 0.5f;
    const Pic out = run(src, W, H, *p);
    // k = 8192: each border channel halfway to white.
    int halfway = 0;
    for (size_t i = 0; i < out.size(); i += 3)
        if (out[i + 1] == (uint16_t)((65535 * 8192) >> 14))
            ++halfway;
    EXPECT_GT(halfway, 0);
}

TEST_F(Polygonize, MergingJoinsPolygonsOfSimilarColour)
{
    const int W = 96, H = 64;
    Pic src = randomPic(W, H, 5);
    for (auto &v : src)
        v = (uint16_t)(30000 + (v & 0x3FF)); /* all means within a few hundred */
    auto p = polyParams(0.3f, 1.0f);
    const size_t apart = expectRegionMeans(src, run(src, W, H, *p));
    p->p[6][0] = 1.0f;
    const size_t merged = expectRegionMeans(src, run(src, W, H, *p));
    // Makes sure there were separate polygons to merge. Otherwise the single region expected next
    // would say nothing about merging.
    EXPECT_GT(apart, 10u);
    EXPECT_EQ(merged, 1u);
}

TEST_F(Polygonize, FullStructureGivesBackTheInputLuminance)
{
    const int W = 48, H = 40;
    const Pic src = edgePic(W, H);
    auto p = polyParams(0.2f, 1.0f);
    // At full structure the polygon supplies the tint and the source pixel the brightness, so
    // luminance is compared and not the channels.
    p->p[5][0] = 1.0f;
    const Pic out = run(src, W, H, *p);
    auto lum = [&](const uint16_t *c) { return p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2]; };
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const uint16_t *o = at(out, W, x, y);
            // A channel that has hit the ceiling cannot carry the brightness it would need, so the
            // luminance of such a pixel may fall short.
            if (std::max({o[0], o[1], o[2]}) == 65535)
                continue;
            ASSERT_NEAR(lum(o), lum(at(src, W, x, y)), 2.0f) << x << "," << y;
        }
}

TEST_F(Polygonize, LayerOpacityBlendsOverThePicture)
{
    const int W = 40, H = 30;
    const Pic src = edgePic(W, H);
    const Pic mosaic = run(src, W, H, *polyParams(0.2f, 1.0f));
    auto p = polyParams(0.2f, 1.0f);
    p->p[8][1] = 50.0f;
    const Pic half = run(src, W, H, *p);
    // At 50 % the result is the average of source and mosaic. The tolerance covers the rounding in
    // the blend.
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(half[i], (src[i] + mosaic[i]) / 2.0, 2.0) << i;
}

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
TEST_F(Polygonize, WorkingBuffersThatCannotBeHadLeaveThePictureAlone)
{
    // Terabytes of working buffers: the allocation fails before the picture
    // (a single pixel here) is read or written.
    Pic pixel = {1, 2, 3};
    MP_Params p = *polyParams(0.5f, 1.0f);
    // Each side fits an int but the product, 2^40 pixels, does not. A size computed in 32 bits
    // would wrap and the allocation could succeed.
    EXPECT_EQ(MP_calcPixelPolygonize(1 << 20, 1 << 20, pixel.data(), pixel.data(), 6, 6, &p), -1);
    EXPECT_EQ(pixel, (Pic{1, 2, 3}));
}
#endif

} // namespace
