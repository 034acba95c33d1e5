// Photo mosaics: every cell becomes the nearest library tile, toned toward
// the cell's mean colour.
#include "artwork/mp_mosaic.h"
#include "artwork_fixture.h"
#include "MP_kernels.h"

#include <climits>
#include <vector>

namespace {

using namespace arttest;

// Checks the two mosaic kernels by building the tile library and the matching again in simple
// loops and asking for identical pictures. addTiles appends the variants of one scaled image to a
// flat library; fotoReference cuts the images from the picture itself, the theme test from a sheet
// placed in a texture slot; matchReference then fills each cell from that library. Tile order
// matters all the way through, since equal scores are settled by position. Two tests call
// MP_MosaicMatch directly with handmade tiles.
constexpr int kThemeSlot = 540;

struct PhotoMosaic : Library {
    void TearDown() override
    {
        for (int s = kThemeSlot; s <= kThemeSlot + 2; ++s)
            MP_UI_FreeTextureData(s);
        Library::TearDown();
    }
};

int tileSide(int side, float F)
{
    // Truncated, and never below 5: 400 * 0.019 is 7.6 and gives 7, while 83 * 0.03 is 2.49 and
    // gives 5.
    const int t = (int)((float)side * F);
    return t <= 4 ? 5 : t;
}

// Black and white stay fixed; exponents below 1 brighten, those above 1 darken.
uint16_t curve(uint16_t v, float g) { return (uint16_t)(int)(65535.0f * std::pow((float)v / 65535.0f, g)); }

/* The five curves of a scaled tile, each with its three turned copies when
 * asked, appended to the library. */
void addTiles(std::vector<uint16_t> &lib, const Pic &scaled, int tw, int th, bool turns)
{
    // Curves outside, turns inside: this order sets the tile index and so decides ties. Each image
    // yields 20 tiles with turns and 5 without.
    for (float g : {0.25f, 0.5f, 1.0f, 2.0f, 4.0f}) {
        const int variants = turns ? 4 : 1;
        for (int v = 0; v < variants; ++v)
            for (int y = 0; y < th; ++y)
                for (int x = 0; x < tw; ++x) {
                    int sx = x, sy = y;
                    // Variant 1 is mirrored top to bottom, 2 left to right, 3 both ways, which is
                    // a half turn. None swaps the axes, so the tile size holds.
                    if (v == 1 || v == 3)
                        sy = th - 1 - y;
                    if (v == 2 || v == 3)
                        sx = tw - 1 - x;
                    for (int c = 0; c < 3; ++c)
                        lib.push_back(curve(scaled[((size_t)sy * tw + sx) * 3 + c], g));
                }
    }
}

/* Matching and toning written out plainly: the full score of every tile, the
 * first smallest wins. */
Pic matchReference(const Pic &src, int W, int H, const std::vector<uint16_t> &lib, int tw, int th, float f)
{
    const size_t stride = (size_t)tw * th * 3;
    const int N = (int)(lib.size() / stride);
    Pic out(src.size(), 0);
    for (int y0 = 0; y0 < H; y0 += th)
        for (int x0 = 0; x0 < W; x0 += tw) {
            // Cells at the right and bottom edge may be cut and then use the upper left part of
            // the tile. With width 83 and tiles of 5 the last cell starts at 80 and has 3 columns.
            const int rows = std::min(th, H - y0), cols = std::min(tw, W - x0);
            long long best = LLONG_MAX;
            int bt = 0;
            for (int t = 0; t < N; ++t) {
                long long score = 0;
                for (int r = 0; r < rows; ++r) {
                    long long row = 0;
                    for (int x = 0; x < cols; ++x)
                        for (int c = 0; c < 3; ++c)
                            row += std::abs((int)at(src, W, x0 + x, y0 + r)[c] -
                                            (int)lib[t * stride + ((size_t)r * tw + x) * 3 + c]);
                    // The shift is applied per row and not to the total, which changes the score:
                    // two rows of 255 add 0, while their sum of 510 would give 1.
                    score += row >> 8;
                }
                if (score < best) {
                    best = score;
                    bt = t;
                }
            }
            float sum[3] = {0, 0, 0};
            for (int r = 0; r < rows; ++r) {
                long long rs[3] = {0, 0, 0};
                for (int x = 0; x < cols; ++x)
                    for (int c = 0; c < 3; ++c)
                        rs[c] += at(src, W, x0 + x, y0 + r)[c];
                // Rows are summed as integers and joined as floats, because float sums round and
                // another grouping could give another mean.
                for (int c = 0; c < 3; ++c)
                    sum[c] += (float)rs[c];
            }
            int mean[3];
            for (int c = 0; c < 3; ++c)
                mean[c] = (int)(sum[c] / (float)(rows * cols));
            // The floor of 0.001 prevents a division by zero in a black cell.
            const float m = std::max(0.001f, (float)(mean[0] + mean[1] + mean[2]) / 3.0f / 65535.0f);
            for (int r = 0; r < rows; ++r)
                for (int x = 0; x < cols; ++x) {
                    const uint16_t *t = &lib[bt * stride + ((size_t)r * tw + x) * 3];
                    const float b = (float)(t[0] + t[1] + t[2]) / 3.0f / 65535.0f;
                    // A tile pixel brighter than the cell can overshoot: a mean of (60000, 0, 0)
                    // and a white pixel give 196605 in the first channel before the limit. f = 0
                    // keeps the pure tile, f = 1 the toned one.
                    for (int c = 0; c < 3; ++c)
                        out[((size_t)(y0 + r) * W + x0 + x) * 3 + c] =
                            (uint16_t)(int)(std::min(65535.0f, (float)mean[c] * b / m) * f + (float)t[c] * (1.0f - f));
                }
        }
    return out;
}

Pic fotoReference(const Pic &src, int W, int H, float fine, float cuts, float f)
{
    const float F = (1.0f - fine) * 0.022f + 0.008f;
    // The picture is cut into k x k regions: cuts 0 gives 1, 0.12 gives 2 and 1 gives 10, the
    // limit.
    const int k = std::min(10, std::max(1, (int)((0.001f + cuts) * 9.0f + 1.0f)));
    const int tw = tileSide(W, F), th = tileSide(H, F);
    std::vector<uint16_t> lib;
    Pic scaled((size_t)tw * th * 3);
    for (int t = 0; t < k; ++t)
        for (int i = 0; i < k; ++i) {
            // Scales one region to tile size. For 400 x 230 and k = 2, the region t = 0, i = 1
            // spans 200 to 400 across and 0 to 115 down.
            MP_MT_zoomPreviewPicture(const_cast<uint16_t *>(src.data()), scaled.data(), (float)tw, (float)th, (float)tw,
                                     (float)W, (float)H, (float)i / k * W, (float)t / k * H, (float)(i + 1) / k * W,
                                     (float)(t + 1) / k * H);
            addTiles(lib, scaled, tw, th, true);
        }
    return matchReference(src, W, H, lib, tw, th, f);
}

std::unique_ptr<MP_Params> fotoParams(float fine, float cuts, float toning)
{
    auto p = params(3);
    p->p[0][0] = fine;
    p->p[1][0] = cuts;
    p->p[2][0] = toning;
    return p;
}

// Takes the parameters by value, so the kernel works on a copy. The fill of 7 lets callers see
// whether a failed kernel wrote anything.
Pic run(MP_KernelFunc k, const Pic &src, int W, int H, MP_Params p, int expect = 0)
{
    Pic out(src.size(), 7);
    EXPECT_EQ(k(W, H, const_cast<uint16_t *>(src.data()), out.data(), 6, 6, &p), expect);
    return out;
}

TEST_F(PhotoMosaic, FotoMosaikMatchesThePlainTileSearch)
{
    struct Case {
        int W, H;
        float fine, cuts, toning;
    } cases[] = {
        {83, 61, 0.0f, 0.0f, 0.5f},    /* tiles 2 x 1 -> 5 x 5, cut cells at the right and bottom */
        {400, 230, 0.5f, 0.12f, 0.0f}, /* 2 x 2 regions, 80 tiles, pure tile colours */
        {300, 170, 1.0f, 0.0f, 1.0f},  /* fully toned */
        {7, 3, 0.3f, 0.3f, 0.7f},      /* a picture smaller than one tile */
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.W << "x" << c.H << " fine " << c.fine << " cuts " << c.cuts);
        const Pic src = randomPic(c.W, c.H, 21);
        EXPECT_EQ(run(MP_calcPixelFotoMosaik, src, c.W, c.H, *fotoParams(c.fine, c.cuts, c.toning)),
                  fotoReference(src, c.W, c.H, c.fine, c.cuts, c.toning));
    }
}

TEST_F(PhotoMosaic, TiesGoToTheLowerSlot)
{
    // Cell 1000 everywhere; tile A is 2000, tile B is 0: the same distance.
    const int W = 6, H = 5, tw = 6, th = 5;
    const Pic src((size_t)W * H * 3, 1000);
    std::vector<uint16_t> a((size_t)tw * th * 3, 2000), b((size_t)tw * th * 3, 0);
    for (int order = 0; order < 2; ++order) {
        std::vector<uint16_t> lib = order == 0 ? a : b;
        const auto &second = order == 0 ? b : a;
        lib.insert(lib.end(), second.begin(), second.end());
        Pic out(src.size(), 7);
        // Both tiles score (6 * 3 * 1000 >> 8) * 5 = 350, so only the order decides; toning 0
        // shows the winner unmixed.
        MP_MosaicMatch(W, H, src.data(), out.data(), lib.data(), 2, tw, th, 0.0f);
        EXPECT_EQ(out, Pic(src.size(), order == 0 ? 2000 : 0));
    }
}

TEST_F(PhotoMosaic, ToningPaintsTheTileBrightnessInTheCellColour)
{
    // A grey cell and a tile with a brightness ramp: fully toned, the ramp in
    // the cell's grey; a black cell counts as brightness 0.001.
    const int tw = 5, th = 5;
    std::vector<uint16_t> tile((size_t)tw * th * 3);
    for (int i = 0; i < tw * th; ++i)
        for (int c = 0; c < 3; ++c)
            tile[(size_t)i * 3 + c] = (uint16_t)(1000 * i + 500 * c);
    for (uint16_t grey : {(uint16_t)20000, (uint16_t)0}) {
        const Pic src((size_t)tw * th * 3, grey);
        Pic out(src.size(), 7);
        MP_MosaicMatch(tw, th, src.data(), out.data(), tile.data(), 1, tw, th, 1.0f);
        EXPECT_EQ(out, matchReference(src, tw, th, tile, tw, th, 1.0f));
        const float m = std::max(0.001f, (float)grey / 65535.0f);
        // Its channels are 7000, 7500 and 8000, so the mean is 7500; the grey cell gives about
        // 7500 and the black one 0. This is worked out without matchReference, as a second check
        // on the formula.
        const float b = (float)(3000 * 7 + 1500) / 3.0f / 65535.0f; /* pixel 7 */
        EXPECT_EQ(out[7 * 3], (uint16_t)(int)std::min(65535.0f, (float)grey * b / m));
    }
}

TEST_F(PhotoMosaic, SameResultOnAnyThreadCountAndInPlace)
{
    const int W = 150, H = 110;
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelFotoMosaik, randomPic(W, H, 8), W, H,
                                          *fotoParams(0.4f, 0.2f, 0.5f), 0);
    auto p = fotoParams(0.4f, 0.2f, 0.5f);
    p->p[3][1] = 40.0f;
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelFotoMosaik, randomPic(W, H, 8), W, H, *p, 0);
}

TEST_F(PhotoMosaic, ThemeMosaikBuildsItsTilesFromTheSheet)
{
    const int SW = 66, SH = 48, W = 90, H = 70; /* photos of 11 x 8 pixels */
    const Pic sheet = randomPic(SW, SH, 31);
    void *block = std::malloc(sheet.size() * 2);
    std::memcpy(block, sheet.data(), sheet.size() * 2);
    MP_UI_SetTextureData(kThemeSlot + 1, SW, SH, block, 6);

    auto p = params(3);
    p->p[0][0] = 0.5f; /* slot 541 */
    p->p[1][0] = 0.6f;
    p->p[2][0] = 0.4f;
    const Pic src = randomPic(W, H, 12);

    const float F = (1.0f - 0.6f) * 0.026f + 0.004f;
    const int tw = tileSide(W, F), th = tileSide(H, F), pw = SW / 6, ph = SH / 6;
    std::vector<uint16_t> lib;
    Pic photo((size_t)pw * ph * 3), scaled((size_t)tw * th * 3);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) {
            // Each photo is copied out first so that scaling cannot pick up pixels of its
            // neighbours.
            for (int y = 0; y < ph; ++y)
                for (int x = 0; x < pw; ++x)
                    for (int ch = 0; ch < 3; ++ch)
                        photo[((size_t)y * pw + x) * 3 + ch] = at(sheet, SW, c * pw + x, r * ph + y)[ch];
            MP_MT_zoomPreviewPicture(photo.data(), scaled.data(), (float)tw, (float)th, (float)tw, (float)pw, (float)ph,
                                     0.0f, 0.0f, (float)pw, (float)ph);
            addTiles(lib, scaled, tw, th, false);
        }
    ASSERT_EQ(lib.size(), (size_t)180 * tw * th * 3);
    EXPECT_EQ(run(MP_calcPixelThemeMosaik, src, W, H, *p), matchReference(src, W, H, lib, tw, th, 0.4f));
}

TEST_F(PhotoMosaic, ThemeMosaikWithoutItsSheetLeavesTheDestinationAlone)
{
    const int W = 20, H = 10;
    const Pic src = randomPic(W, H, 1);
    auto p = params(3);
    p->p[0][0] = 1.0f; /* slot 542, empty */
    EXPECT_EQ(run(MP_calcPixelThemeMosaik, src, W, H, *p, MP_ERR_TEXTURE), Pic(src.size(), 7));
    // a sheet too small to cut into 6 x 6 photos
    MP_UI_SetTextureData(kThemeSlot + 2, 5, 5, std::calloc(5 * 5, 6), 6);
    // 5 / 6 is 0 in integers, so a photo would have no pixels.
    EXPECT_EQ(run(MP_calcPixelThemeMosaik, src, W, H, *p, MP_ERR_TEXTURE), Pic(src.size(), 7));
}

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
TEST_F(PhotoMosaic, BuffersThatCannotBeHadLeaveTheDestinationAlone)
{
    // Terabytes of result picture: nothing is read or written.
    Pic pixel = {1, 2, 3};
    MP_Params p = *fotoParams(0.5f, 0.5f, 0.5f);
    // 2^40 pixels of 6 bytes are about 6.6 terabytes. The buffer holds one pixel, so the kernel
    // must give up before touching it.
    EXPECT_EQ(MP_calcPixelFotoMosaik(1 << 20, 1 << 20, pixel.data(), pixel.data(), 6, 6, &p), -1);
    EXPECT_EQ(pixel, (Pic{1, 2, 3}));
    // Slot 540 gets a sheet large enough to cut, so that the failure comes from the buffers and
    // not from the texture check.
    MP_UI_SetTextureData(kThemeSlot, 60, 60, std::calloc(60 * 60, 6), 6);
    p = *params(3);
    EXPECT_EQ(MP_calcPixelThemeMosaik(1 << 20, 1 << 20, pixel.data(), pixel.data(), 6, 6, &p), -1);
    EXPECT_EQ(pixel, (Pic{1, 2, 3}));
}
#endif

} // namespace
