// Abstract painting: colours of the strongest pixel of each 3 x 3
// neighbourhood grow into blotches, pass by pass.
#include "artwork_fixture.h"
#include "MP_kernels.h"

#include <vector>

namespace {

using namespace arttest;

using Pointilize = Library;

// The row passed to params, here 2, is also the row whose second value the tests use as the layer
// blend.
std::unique_ptr<MP_Params> pointParams(float brush, float smooth)
{
    auto p = params(2);
    p->p[0][0] = brush;
    p->p[1][0] = smooth;
    return p;
}

/* Written from the formulas: the key plane (half luminance plus half the
 * channel spread, blurred by the library's plane blur), then n passes that
 * pull each interior pixel toward the first strongest of its neighbourhood. */
Pic reference(const Pic &src, int W, int H, const MP_Params &p)
{
    // Pass count: 1 at brush 0 and 50 at brush 1 when the preview scale is 1. A brush of 0.3 gives
    // 15.7, cut to 15.
    const int n = (int)(1.0f + 49.0f * p.p[0][0] * p.previewscalingfactor * p.previewscalingfactor);
    // Share of the pixel's own colour in 256ths. Smooth 0 gives 0, so the chosen colour replaces
    // it outright; smooth 1 gives 250, which still lets 6/256 of the chosen colour in.
    const int g = (int)(0.98f * std::pow(p.p[1][0], 0.9f) * 256.0f);
    const int wr = (int)(16384.0f * p.lumr), wg = (int)(16384.0f * p.lumg), wb = (int)(16384.0f * p.lumb);
    std::vector<uint16_t> key((size_t)W * H);
    for (size_t i = 0; i < key.size(); ++i) {
        const int R = src[i * 3], G = src[i * 3 + 1], B = src[i * 3 + 2];
        const int spread = std::max({R, G, B}) - std::min({R, G, B});
        // The weights are scaled by 16384 but shifted by 15, which halves the luminance. White
        // gives 32767 from luminance and nothing from spread.
        key[i] = (uint16_t)std::min(65535, ((wg * G + wr * R + wb * B) >> 15) + (spread >> 1));
    }
    // The key is blurred in place once, before the passes, and stays fixed after that. A pixel
    // therefore picks the same neighbour in each pass, and colours travel one pixel further per
    // pass.
    EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(2, 2, W, H, key.data(), key.data(), 2, 2), 0);
    Pic cur = src;
    // Entry 0 is the centre and the others run row by row. Together with the strict comparison
    // below, this order decides ties: the centre wins over equals, then the earliest neighbour.
    const int dx[9] = {0, -1, 0, 1, -1, 1, -1, 0, 1}, dy[9] = {0, -1, -1, -1, 0, 0, 1, 1, 1};
    for (int pass = 0; pass < n; ++pass) {
        // Reading from cur and writing to next keeps a pass independent of scan order. The copy
        // also carries the border pixels over, since the loops skip them.
        Pic next = cur;
        for (int y = 1; y < H - 1; ++y)
            for (int x = 1; x < W - 1; ++x) {
                int bx = x, by = y;
                for (int k = 1; k < 9; ++k)
                    if (key[(size_t)(y + dy[k]) * W + x + dx[k]] > key[(size_t)by * W + bx]) {
                        bx = x + dx[k];
                        by = y + dy[k];
                    }
                for (int c = 0; c < 3; ++c) {
                    const int own = at(cur, W, x, y)[c], chosen = at(cur, W, bx, by)[c];
                    // The two weights add up to 256, so the result stays within 16 bits.
                    next[((size_t)y * W + x) * 3 + c] = (uint16_t)((g * own + (256 - g) * chosen) >> 8);
                }
            }
        cur = next;
    }
    return cur;
}

Pic run(const Pic &src, int W, int H, MP_Params p)
{
    // The filler 7 makes pixels that the kernel leaves unwritten show up in the comparison.
    Pic out(src.size(), 7);
    EXPECT_EQ(MP_calcPixelPointilize(W, H, const_cast<uint16_t *>(src.data()), out.data(), 6, 6, &p), 0);
    return out;
}

TEST_F(Pointilize, MatchesThePlainPasses)
{
    struct Case {
        int W, H;
        // The last two sizes are the edge cases: 3 x 3 has a single interior pixel, and 1 x 9 has
        // none, so there the source must come back unchanged.
        float brush, smooth;
    } cases[] = {{37, 23, 0.0f, 0.0f}, {37, 23, 0.1f, 0.0f}, {40, 31, 0.12f, 0.5f},
                 {16, 50, 0.3f, 1.0f}, {3, 3, 0.2f, 0.0f},   {1, 9, 0.1f, 0.0f}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.W << "x" << c.H << " brush " << c.brush << " smooth " << c.smooth);
        const Pic src = randomPic(c.W, c.H, 3);
        auto p = pointParams(c.brush, c.smooth);
        EXPECT_EQ(run(src, c.W, c.H, *p), reference(src, c.W, c.H, *p));
    }
}

TEST_F(Pointilize, BordersKeepTheirPixels)
{
    const int W = 30, H = 20;
    const Pic src = randomPic(W, H, 9);
    for (float smooth : {0.0f, 1.0f}) {
        const Pic out = run(src, W, H, *pointParams(1.0f, smooth));
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                if (x != 0 && y != 0 && x != W - 1 && y != H - 1)
                    continue;
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(at(out, W, x, y)[c], at(src, W, x, y)[c]) << x << "," << y;
            }
        // Guards against a kernel that passes the border check by changing nothing at all.
        EXPECT_NE(out, src);
    }
}

TEST_F(Pointilize, FlatKeyLeavesThePictureAsItIs)
{
    // Equal luminance and spread everywhere: channels permuted per pixel.
    const int W = 25, H = 18;
    Pic src((size_t)W * H * 3);
    const uint16_t vals[3] = {10000, 30000, 50000};
    for (int i = 0; i < W * H; ++i)
        for (int c = 0; c < 3; ++c)
            src[(size_t)i * 3 + c] = vals[(c + i) % 3];
    auto p = pointParams(0.5f, 0.0f);
    // Equal weights make luminance independent of channel order: 5461 * 90000 >> 15 is 14999 for
    // every pixel, plus half of the spread 40000 gives a key of 34999. No neighbour is strictly
    // stronger, so 25 passes change nothing.
    p->lumr = p->lumg = p->lumb = 1.0f / 3.0f;
    EXPECT_EQ(run(src, W, H, *p), src);
}

TEST_F(Pointilize, SameResultOnAnyThreadCountAndInPlace)
{
    const int W = 53, H = 71;
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelPointilize, randomPic(W, H, 4), W, H, *pointParams(0.2f, 0.3f),
                                          0);
    auto p = pointParams(0.2f, 0.3f);
    p->p[2][1] = 60.0f; /* the layer blend */
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelPointilize, randomPic(W, H, 4), W, H, *p, 0);
}

TEST_F(Pointilize, PassesFromAFileStayBounded)
{
    const int W = 12, H = 10;
    const Pic src = randomPic(W, H, 2);
    auto wild = pointParams(INFINITY, NAN);
    // The square of 1e20 exceeds the float range, so the pass count has to be bounded after the
    // scale is applied, not just by limiting the brush.
    wild->previewscalingfactor = 1e20f;
    EXPECT_EQ(run(src, W, H, *wild), run(src, W, H, *pointParams(1.0f, 0.0f)));
}

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
TEST_F(Pointilize, PicturesThatCannotBeHadLeaveTheDestinationAlone)
{
    // Terabytes of ping-pong pictures: nothing is read or written.
    Pic pixel = {1, 2, 3};
    MP_Params p = *pointParams(0.5f, 0.0f);
    // 2^40 pixels of 6 bytes are 6 TiB for one picture, while the buffer handed over holds a
    // single pixel. The kernel has to fail before it touches any pixel.
    EXPECT_EQ(MP_calcPixelPointilize(1 << 20, 1 << 20, pixel.data(), pixel.data(), 6, 6, &p), -1);
    EXPECT_EQ(pixel, (Pic{1, 2, 3}));
}
#endif

} // namespace
