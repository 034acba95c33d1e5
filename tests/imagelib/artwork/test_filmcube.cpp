// Film frame and cubes laid over the picture, against plain references: the
// film frame's stretch and multiply, the cube rows, their staggering, the
// mean colours and the sprite shading written out as obvious loops.
#include "artwork_fixture.h"
#include "MP_kernels.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace arttest;

namespace {

// The tests run the film frame and cube kernels on random 16-bit pictures and compare the results
// with slow references that rebuild the picture from plain loops. Each fixture loads its texture
// slots before a test and keeps the same data in a vector, so the reference samples what the
// kernel sees. The parameter helpers fill one row per setting, and the row after those holds layer
// mode and opacity. The references ignore that row, so tests that set it check only thread and
// in-place invariance.
constexpr int kTw = 13, kTh = 7;

struct FilmFrame : Library {
    std::vector<unsigned char> tex;
    void SetUp() override
    {
        Library::SetUp();
        tex.resize(kTw * kTh * 3);
        // 53 shares no factor with 256, so a byte value comes back only after 256 bytes.
        // Neighbouring texels and channels therefore differ, and a swapped channel or a wrong row
        // offset shows up.
        for (size_t i = 0; i < tex.size(); ++i)
            tex[i] = (unsigned char)((i * 53 + 17) % 256);
        // Settings 0 and 1 of parameter row 0 select these two slots. Each slot gets its own block
        // because TearDown releases the slots separately; one shared block would be released
        // twice.
        for (int slot : {300, 329}) {
            void *block = std::malloc(tex.size());
            std::memcpy(block, tex.data(), tex.size());
            MP_UI_SetTextureData(slot, kTw, kTh, block, 3);
        }
    }
    void TearDown() override
    {
        MP_UI_FreeTextureData(300);
        // The missing-texture test has already emptied this slot, so the call must also cope with
        // an empty one.
        MP_UI_FreeTextureData(329);
        Library::TearDown();
    }
};

std::unique_ptr<MP_Params> filmParams(float intensity)
{
    auto p = params(2);
    p->p[0][0] = 0.0f;
    p->p[1][0] = intensity;
    return p;
}

Pic filmReference(const Pic &src, int W, int H, const std::vector<unsigned char> &tex, float I)
{
    Pic out(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // The texture is stretched over the whole picture, so one pixel step is kTw / W
            // texels. The two axes multiply and divide in a different order, which can round
            // differently; keep each as it is.
            const MP_float3 t = MP_tex2D8intBilinear(kTw, kTh, tex.data(), (float)x * ((float)kTw / (float)W),
                                                     (float)y / (float)H * (float)kTh);
            const float tc[3] = {t.x, t.y, t.z};
            for (int c = 0; c < 3; ++c) {
                const float s = src[((size_t)y * W + x) * 3 + c] / 65535.0f;
                // Intensity blends between the picture and picture times texture. With s = 0.5,
                // texture 0.5 and I = 0.7 this is 0.15 + 0.175 = 0.325, stored as 21298.
                const float e = s * (1.0f - I) + s * tc[c] * I;
                out[((size_t)y * W + x) * 3 + c] = (uint16_t)std::min(65535, (int)(e * 65535.0f));
            }
        }
    return out;
}

} // namespace

TEST_F(FilmFrame, MatchesThePlainRuleAndKeepsThePictureAtIntensityZero)
{
    // Widths below and above the 13 texels cover both shrinking and enlarging the texture; 1 is
    // the extreme with a single column.
    for (int W : {1, 3, 16, 29}) {
        const int H = 11;
        const Pic src = randomPic(W, H, 3 + W);
        for (float I : {0.0f, 0.7f, 1.0f}) {
            auto p = filmParams(I);
            EXPECT_LE(maxDiff(run(MP_calcPixelStructureFilmframe, src, W, H, *p), filmReference(src, W, H, tex, I)), 1)
                << W << " I " << I;
        }
        mptest::expectRoundTrip(run(MP_calcPixelStructureFilmframe, src, W, H, *filmParams(0.0f)), src);
    }
}

TEST_F(FilmFrame, LastSlotThreadsInPlaceAndAMissingTexture)
{
    const int W = 40, H = 31;
    const Pic src = randomPic(W, H, 12);
    auto p = filmParams(0.5f);
    p->p[0][0] = 1.0f; // slot 329
    p->p[2][0] = 2.0f; // a layer mode: the full task
    p->p[2][1] = 70.0f;
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelStructureFilmframe, src, W, H, *p, 4242);

    MP_UI_FreeTextureData(329);
    Pic in = src, out(src.size(), 4242);
    MP_Params copy = *p;
    EXPECT_EQ(MP_calcPixelStructureFilmframe(W, H, in.data(), out.data(), 6, 6, &copy), MP_ERR_TEXTURE);
    // The fill value must survive everywhere: the kernel has to refuse before it writes its first
    // pixel.
    EXPECT_EQ(out, Pic(src.size(), 4242));
}

namespace {

/* Sprite texture: 64 x 8 rows, 2 * 25 columns; red 0 (outside the cube) on
 * a diagonal pattern, other values varying around 43690. */
constexpr int kSw = 50, kSh = 64 * 8;

// The sprite holds eight blocks of 64 rows, one for each cube size m from 1 to 8, and block m
// starts at row 64 * (m - 1). The largest cube has o = 25 and is 50 pixels wide and high, so it
// just fits the 50 columns and stays within its 64 rows.
struct Cubes : Library {
    std::vector<uint16_t> sprite;
    void SetUp() override
    {
        Library::SetUp();
        sprite.resize((size_t)kSw * kSh * 3);
        for (int y = 0; y < kSh; ++y)
            for (int x = 0; x < kSw; ++x) {
                uint16_t *p = &sprite[((size_t)y * kSw + x) * 3];
                const bool outside = (x + y) % 7 == 0 || x == 0;
                p[0] = outside ? 0 : (uint16_t)(30000 + (x * 311 + y * 97) % 20000);
                p[1] = (uint16_t)(35000 + (x * 13 + y * 7) % 15000);
                // 43690 * 1.5 = 65535, so this value shades with a gain of exactly 1. Red goes
                // from 30000 (gain 0.69) to 49999 (gain 1.14), which covers both darkening and
                // brightening.
                p[2] = 43690;
            }
        void *block = std::malloc(sprite.size() * 2);
        std::memcpy(block, sprite.data(), sprite.size() * 2);
        MP_UI_SetTextureData(3, kSw, kSh, block, 6);
    }
    void TearDown() override
    {
        MP_UI_FreeTextureData(3);
        Library::TearDown();
    }
};

/* Curve row 3 flat at `level`. */
std::unique_ptr<MP_Params> cubeParams(float size, float transparency, float spacing, float level)
{
    auto p = params(4);
    p->p[0][0] = size;
    p->p[1][0] = transparency;
    p->p[2][0] = spacing;
    // The row holds six points as x, y pairs with x = 0, 0.2, up to 1. Level 1 shows the cubes
    // alone, level 0 the picture alone.
    for (int i = 0; i < 6; ++i) {
        p->p[3][2 * i] = 0.2f * (float)i;
        p->p[3][2 * i + 1] = level;
    }
    return p;
}

// Paints the cubes row by row into a black picture; m is the size step, o half the cube's edge and
// d the transparency. Later cubes overwrite earlier ones where they overlap, so the loop order is
// part of the result. Means are taken from src and never from the cubes already painted.
Pic cubeReference(const Pic &src, int W, int H, const std::vector<uint16_t> &spr, int m, int o, float d)
{
    Pic cube(src.size(), 0);
    for (int n = 0;; ++n) {
        // Rows are 2 * o - m apart while a cube is 2 * o high, so neighbouring rows share m lines.
        // With m = 1 and o = 3 the tops are -9, -4, 1, 6.
        const int A = -3 * o + n * (2 * o - m);
        // Odd rows move right by half a cube. For o = 3 even rows start at x = -9, -3, 3 and odd
        // rows at -6, 0, 6.
        const int G = n % 2 == 1 ? o : 0;
        for (int k = 0;; ++k) {
            const int S = G - 3 * o + 2 * o * k;
            auto inCube = [&](int x, int y) {
                // The range checks must come before the sprite lookup, since they keep x - S and y
                // - A inside the cube's block.
                return x >= 0 && y >= 0 && x < W && y < H && x >= S && x < S + 2 * o && y >= A && y < A + 2 * o &&
                       spr[((size_t)(64 * (m - 1) + y - A) * kSw + (x - S)) * 3] != 0;
            };
            long long sum[3] = {0, 0, 0}, count = 0;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x)
                    if (inCube(x, y)) {
                        for (int c = 0; c < 3; ++c)
                            sum[c] += src[((size_t)y * W + x) * 3 + c];
                        ++count;
                    }
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x)
                    if (inCube(x, y))
                        for (int c = 0; c < 3; ++c) {
                            // The division is reached only for a pixel inside the cube, so count
                            // is at least 1. It is an integer division: a sum of 7 over 2 pixels
                            // gives 3.
                            const float mean = (float)(sum[c] / count);
                            const float sv = spr[((size_t)(64 * (m - 1) + y - A) * kSw + (x - S)) * 3 + c];
                            const float v =
                                (src[((size_t)y * W + x) * 3 + c] * d + mean * (1 - d)) * sv * 1.5f / 65535.0f;
                            cube[((size_t)y * W + x) * 3 + c] = (uint16_t)std::min(65535.0f, v);
                        }
            // Tested after the cube is painted, so the last column begins at or beyond W - o and
            // its cube reaches past the right edge.
            if (2 * o * k >= W + 2 * o)
                break;
        }
        if ((n + 1) * (2 * o - m) >= H + 4 * o)
            break;
    }
    return cube;
}

} // namespace

TEST_F(Cubes, WithAFullCurveTheResultIsTheCubePicture)
{
    struct Case {
        int W, H;
        float size, transparency, spacing;
    } cases[] = {{1, 1, 0.0f, 0.0f, 0.0f},
                 {9, 14, 0.0f, 0.0f, 0.125f},
                 {37, 23, 0.43f, 0.3f, 0.5f},
                 {64, 40, 1.0f, 1.0f, 1.0f},
                 {20, 70, 0.6f, 0.0f, 0.0f}};
    for (const Case &c : cases) {
        const Pic src = randomPic(c.W, c.H, 5 + c.W);
        auto p = cubeParams(c.size, c.transparency, c.spacing, 1.0f);
        const int m = (int)(7.0f * c.size + 1.0f);
        // The 0.05 keeps a product a hair below a whole number from being truncated one step down.
        // Size 0.43 and spacing 0.5 give m = 4 and o = 4 + 8 + 1 = 13.
        const int o = (int)(8.0f * c.spacing + 0.05f) + 2 * m + 1;
        EXPECT_LE(maxDiff(run(MP_calcPixelCubify, src, c.W, c.H, *p),
                          cubeReference(src, c.W, c.H, sprite, m, o, c.transparency)),
                  1)
            << c.W << "x" << c.H << " m " << m << " o " << o;
    }
}

TEST_F(Cubes, AZeroCurveKeepsThePictureAndTheResultIsThreadAndPlaceInvariant)
{
    const int W = 45, H = 38;
    const Pic src = randomPic(W, H, 17);
    mptest::expectRoundTrip(run(MP_calcPixelCubify, src, W, H, *cubeParams(0.43f, 0.0f, 0.125f, 0.0f)), src);
    auto p = cubeParams(0.3f, 0.5f, 0.3f, 0.6f);
    p->p[4][0] = 5.0f;
    p->p[4][1] = 80.0f;
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelCubify, src, W, H, *p, 4242);
}

TEST_F(Cubes, ASpriteSmallerThanTheCubesClipsThemAndAnEmptySlotFails)
{
    const int W = 30, H = 30;
    const Pic src = randomPic(W, H, 2);
    MP_UI_FreeTextureData(3);
    Pic in = src, out(src.size(), 4242);
    auto p = cubeParams(1.0f, 0.0f, 1.0f, 1.0f);
    MP_Params copy = *p;
    EXPECT_EQ(MP_calcPixelCubify(W, H, in.data(), out.data(), 6, 6, &copy), MP_ERR_TEXTURE);
    EXPECT_EQ(out, Pic(src.size(), 4242));

    // A 4 x 4 sprite: only the cubes' top-left 4 x 4 corners can be filled.
    std::vector<uint16_t> tiny(4 * 4 * 3, 43690);
    void *block = std::malloc(tiny.size() * 2);
    std::memcpy(block, tiny.data(), tiny.size() * 2);
    MP_UI_SetTextureData(3, 4, 4, block, 6);
    copy = *cubeParams(0.0f, 1.0f, 0.0f, 1.0f); // m = 1, o = 3: 6 x 6 cubes
    ASSERT_EQ(MP_calcPixelCubify(W, H, in.data(), out.data(), 6, 6, &copy), 0);
    int filled = 0;
    for (size_t i = 0; i < out.size(); ++i)
        filled += out[i] != 0;
    EXPECT_GT(filled, 0);
    // The second call reuses out, which was full of 4242, so each zero counted as a gap was
    // written by the kernel. By the reference layout rows 0, 5, 10 and so on lie in no corner.
    EXPECT_LT(filled, (int)out.size());
}
