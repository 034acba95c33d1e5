// Chalk drawing: the ground of a flat picture, the bleached chalk colours,
// the same drawing for any thread count (the dabs of neighbouring bands
// overlap) and the failures that leave the destination untouched.
#include "alloc_limit.h"
#include "MP_kernels.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace arttest;

namespace {

// Checks MP_calcPixelChalkPaint with small synthetic papers that the fixture loads into texture
// slots 510 to 513 before each test and frees afterwards. chalkParams supplies the settings, with
// the ground colour in p[5][2..4] and the layer in slot 6, and blocks supplies pictures with edges
// for the chalk to draw. No reference drawing is computed; the tests check properties that must
// hold whatever the strokes look like, and the error returns.
constexpr int kTw = 32, kTh = 24;

struct Chalk : Library {
    void SetUp() override
    {
        Library::SetUp();
        for (int slot = 510; slot <= 513; ++slot) {
            unsigned char *block = (unsigned char *)std::malloc(kTw * kTh * 3);
            // The bytes stay in 128..255, and since 37 is odd, any 128 consecutive bytes are all
            // different. Adding the slot shifts the pattern, so the four papers differ: byte 0 of
            // slot 510 is 128 + 126 = 254, that of slot 511 is 255.
            for (int i = 0; i < kTw * kTh * 3; ++i)
                block[i] = (unsigned char)(128 + (i * 37 + slot) % 128);
            MP_UI_SetTextureData(slot, kTw, kTh, block, 3);
        }
    }
    void TearDown() override
    {
        // The slots are freed before the base fixture is torn down, the reverse of the order in
        // SetUp.
        for (int slot = 510; slot <= 513; ++slot)
            MP_UI_FreeTextureData(slot);
        Library::TearDown();
    }
};

std::unique_ptr<MP_Params> chalkParams(float bleach, float blend)
{
    auto p = params(6);
    p->p[0][0] = 0.0f;
    p->p[1][0] = 0.75f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = bleach;
    p->p[4][0] = blend;
    p->p[5][2] = 0.05f;
    p->p[5][3] = 0.25f;
    p->p[5][4] = 0.2f;
    return p;
}

/* Blocks of flat colour with sharp edges: plenty of detail after smoothing. */
Pic blocks(int W, int H, int seed)
{
    // The extra column and row cover the remainder when a side is not a multiple of 6: for W = 20
    // the last pixel reads column 19 / 6 = 3, which needs four columns.
    const Pic noise = randomPic(W / 6 + 1, H / 6 + 1, seed);
    Pic p((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                p[((size_t)y * W + x) * 3 + c] = noise[((size_t)(y / 6) * (W / 6 + 1) + x / 6) * 3 + c];
    return p;
}

} // namespace

TEST_F(Chalk, AFlatPictureGivesTheGround)
{
    const int W = 23, H = 17;
    const uint16_t colour[3] = {40000, 20000, 9000};
    Pic src((size_t)W * H * 3);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = colour[i % 3];
    for (float blend : {0.0f, 0.4f, 1.0f}) {
        auto p = chalkParams(1.0f, blend);
        const float tint[3] = {0.05f, 0.25f, 0.2f};
        const Pic out = run(MP_calcPixelChalkPaint, src, W, H, *p);
        for (size_t i = 0; i < out.size(); ++i) {
            // A flat picture has no edges to draw, so only the ground remains: source times blend
            // plus tint times the rest. For channel 0 at blend 0.4 that is 16000 + 1966 = 17966.
            const float gr = (float)colour[i % 3] * blend + tint[i % 3] * 65535.0f * (1.0f - blend);
            ASSERT_NEAR(out[i], (int)gr, 1) << "blend " << blend << " at " << i;
        }
    }
}

TEST_F(Chalk, BleachTurnsTheChalkWhiteOrKeepsTheHuesAtFullBrightness)
{
    const int W = 48, H = 36;
    const Pic src = blocks(W, H, 4);
    for (int type = 0; type < 4; ++type) {
        auto p = chalkParams(1.0f, 0.0f);
        // The steps 0, 1/3, 2/3 and 1 pick each of the four types in turn.
        p->p[0][0] = (float)type / 3.0f;
        // On a black ground any light in the result comes from the chalk, so equal channels show
        // that the chalk itself is white.
        p->p[5][2] = p->p[5][3] = p->p[5][4] = 0.0f; // black ground
        const Pic white = run(MP_calcPixelChalkPaint, src, W, H, *p);
        int brightest = 0;
        for (size_t i = 0; i < white.size(); i += 3) {
            ASSERT_EQ(white[i], white[i + 1]) << "type " << type;
            ASSERT_EQ(white[i], white[i + 2]) << "type " << type;
            brightest = std::max<int>(brightest, white[i]);
        }
        // The strongest chalk is normalised to full (up to the reciprocal's rounding).
        EXPECT_GE(brightest, 65534) << "type " << type;
    }
    auto p = chalkParams(0.0f, 0.0f);
    p->p[5][2] = p->p[5][3] = p->p[5][4] = 0.0f;
    const Pic hues = run(MP_calcPixelChalkPaint, src, W, H, *p);
    int full = 0, grey = 0;
    // A pixel counts as full when its strongest channel is at the top, whatever its hue. Black
    // pixels also have three equal channels, so the test for a value above 0 keeps the bare ground
    // out of the grey count.
    for (size_t i = 0; i < hues.size(); i += 3) {
        full += std::max({hues[i], hues[i + 1], hues[i + 2]}) >= 65534;
        grey += hues[i] == hues[i + 1] && hues[i] == hues[i + 2] && hues[i] > 0;
    }
    EXPECT_GT(full, 0);
    EXPECT_LT(grey, (int)(hues.size() / 3));
}

TEST_F(Chalk, SameDrawingForOneAndEightThreadsAndInPlace)
{
    // Tall and narrow: many bands, each overlapped by the dabs of its
    // neighbours.
    for (auto [W, H] : {std::pair<int, int>{30, 200}, {90, 64}}) {
        const Pic src = blocks(W, H, 9 + W);
        auto p = chalkParams(0.3f, 0.25f);
        p->p[2][0] = 0.0f; // the largest dabs
        mptest::expectThreadAndPlaceInvariant(MP_calcPixelChalkPaint, src, W, H, *p, 4242);
        p->p[6][0] = 4.0f;
        // Slot 6 is the layer, and opacity 50 sends the second run through the blend with the
        // source.
        p->p[6][1] = 50.0f;
        mptest::expectThreadAndPlaceInvariant(MP_calcPixelChalkPaint, src, W, H, *p, 4242);
    }
}

TEST_F(Chalk, AnEmptyPaperSlotFailsWithTheDestinationUntouched)
{
    const int W = 20, H = 20;
    const Pic src = blocks(W, H, 1);
    // TearDown frees slot 510 once more, so this test also relies on freeing an empty slot being
    // accepted.
    MP_UI_FreeTextureData(510);
    // The value 4242 in every output sample makes a partial write visible. The input is compared
    // afterwards as well, because the kernel receives a writable pointer to it.
    Pic in = src, out(src.size(), 4242);
    auto p = chalkParams(0.5f, 0.0f);
    EXPECT_EQ(MP_calcPixelChalkPaint(W, H, in.data(), out.data(), 6, 6, p.get()), MP_ERR_TEXTURE);
    EXPECT_EQ(out, Pic(src.size(), 4242));
    EXPECT_EQ(in, src);
}

TEST_F(Chalk, MissingMemoryAnswersMinusOneWithNothingWritten)
{
#ifdef MP_NO_RLIMIT
    GTEST_SKIP() << "address-space limits do not mix with sanitizers";
#else
    // In this style the test binary is started again for the child process, so the child does not
    // inherit the threads of earlier tests. The memory shortage stays inside that child, whose
    // exit code 0 reports success.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto p = chalkParams(0.5f, 0.0f);
    EXPECT_EXIT(failingAllocChild(MP_calcPixelChalkPaint, p.get(), false), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(failingAllocChild(MP_calcPixelChalkPaint, p.get(), true), ::testing::ExitedWithCode(0), "");
#endif
}
