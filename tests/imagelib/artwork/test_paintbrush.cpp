// Brush strokes against a plain stroke painter written from the rules
// (replaying the seeded generator), the fixed seed and "Zufall", strokes
// with no covered texel, a stroke far larger than 512 x 512 pixels, the
// missing brush, the relief and layer passes, threads and in-place runs.
#include "artwork_fixture.h"
#include "MP_kernels.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace arttest;
using mptest::runKernel;

namespace {

// Paints a picture of brush strokes in plain loops and requires MP_calcPixelPaintbrush to give
// exactly the same one. The fixture puts a small synthetic brush into slot 440 and frees it
// afterwards; brushParams turns a Brush into the parameter block, and plainStrokes paints from
// that same Brush and texture. Both sides depend on the global random generator, so the order and
// number of draws is part of what is compared. Later tests swap the brush in the slot, or use
// kernel results as the base for checking relief and opacity.
constexpr int kSlot = 440;
constexpr int kTw = 16, kTh = 12;

// Brush coverage (high byte of green) of texel (x, y): a soft blob with a
// rim of texels at or below 3 that never paint.
int brushCover(int x, int y)
{
    // Odd distances from the centre in half texels keep the blob symmetric. Texel (7, 5) has r2 =
    // 2 and is clipped to 255, corner (0, 0) has r2 = 346 and gets 0.
    const int dx = 2 * x - kTw + 1, dy = 2 * y - kTh + 1;
    const int r2 = dx * dx + dy * dy;
    if (r2 > 150)
        return (x + y) % 4;
    return std::min(255, 40 + (150 - r2) * 2);
}

Pic brushTexture(bool empty = false)
{
    Pic t((size_t)kTw * kTh * 3);
    for (int y = 0; y < kTh; ++y)
        for (int x = 0; x < kTw; ++x) {
            uint16_t *p = &t[((size_t)y * kTw + x) * 3];
            p[0] = 1111;
            p[1] = (uint16_t)(((empty ? (x + y) % 4 : brushCover(x, y)) << 8) | (x * 7 % 256));
            p[2] = 2222;
        }
    return t;
}

struct Paintbrush : Library {
    void SetUp() override
    {
        Library::SetUp();
        setTexture(brushTexture());
    }
    void TearDown() override
    {
        MP_UI_FreeTextureData(kSlot);
        Library::TearDown();
    }
    static void setTexture(const Pic &t, int itemsize = 6)
    {
        // The copy is handed to the slot and not freed here; TearDown releases the slot through
        // MP_UI_FreeTextureData.
        void *block = std::malloc(t.size() * 2);
        std::memcpy(block, t.data(), t.size() * 2);
        MP_UI_SetTextureData(kSlot, kTw, kTh, block, itemsize);
    }
};

struct Brush {
    // The cases below fill these by position, so the order of the members matters.
    float layers = 0.0f, size = 0.2f, opacity = 0.6f, zufall = 0.5f, relief = 0.0f;
    float psf = 1.0f;
};

std::unique_ptr<MP_Params> brushParams(const Brush &b)
{
    auto p = params(7);
    p->previewscalingfactor = b.psf;
    p->p[0][0] = 0.0f;
    p->p[1][0] = b.layers;
    p->p[2][0] = b.size;
    p->p[3][0] = b.opacity;
    p->p[4][0] = b.zufall;
    p->p[5][0] = b.relief;
    p->p[6][0] = 0.6f;
    p->p[6][1] = 0.4f;
    return p;
}

// The strokes painted one after another over the whole picture.
Pic plainStrokes(const Pic &src, int W, int H, const Pic &tex, const Brush &b)
{
    // Strokes blend into the canvas but take their colour from src, so earlier strokes never tint
    // the mean of later ones.
    Pic canvas = src;
    MP_UI_SetRandomSeed(305419896);
    for (int i = 0; i < (int)(b.zufall * 1000.0f); ++i) {
        const int a = MP_rand(), c = MP_rand();
        MP_UI_SetRandomSeed(a * 65536 + c);
    }
    // A setting of 0 gives 5 layers, 0.1 gives 14 and 1 gives 100.
    const int N = (int)(b.layers * 95.0f + 5.0f);
    const float B = (float)kTw * (b.size * b.psf) * 3.0f;
    std::vector<int> jit(65536);
    const int o = (int)(16384.0f * b.opacity);
    for (int i = 1; i <= N; ++i) {
        // Half the side of a stroke, shrinking from layer to layer. With B = 9.6 and five layers
        // it runs from 9 down to 3. It must be at least 1, or the modulo below would divide by
        // zero and the grid would not advance.
        const int d = std::max(1, (int)((1.0f - 0.8f * (float)(i - 1) / (float)N) * B));
        // The whole table is redrawn for each layer, used or not, because every draw shifts the
        // generator for the next layer.
        for (int &j : jit)
            j = MP_rand() % (2 * d) - d;
        for (int t = -d;; t += 2 * d) {
            // The limit is tested after painting, so even a one-pixel picture gets strokes. For d
            // = 9 and a width of 40 the columns are -9, 9, 27 and 45; 27 is below 31 and goes on,
            // 45 ends the row.
            for (int v = -d;; v += 2 * d) {
                const int hash = (int)((float)v * 0.1415926f * 17.0f + (float)t * 0.71281826f * 31.0f);
                // Masking brings negative hashes into the table too, and the inverted hash always
                // picks a different entry, so rows and columns shift by separate draws. A is the
                // top row of the stroke, m its middle column.
                const int A = t - d + jit[(~hash) & 65535], m = v + jit[hash & 65535];
                auto cover = [&](int x, int y) {
                    const int ty = (int)((float)kTh / (float)(2 * d) * (float)(y - A));
                    const int tx = (int)((float)kTw / (float)(2 * d) * (float)(x - (m - d)));
                    return tex[((size_t)ty * kTw + tx) * 3 + 1] >> 8;
                };
                long long sum[3] = {0, 0, 0}, n = 0;
                for (int y = std::max(A, 0); y < std::min(A + 2 * d, H); ++y)
                    for (int x = std::max(m - d, 0); x < std::min(m + d, W); ++x)
                        if (cover(x, y) > 3) {
                            // Dividing by 8 before summing loses the low bits: white gives 8191
                            // per pixel and a mean of 65528.
                            for (int c = 0; c < 3; ++c)
                                sum[c] += at(src, W, x, y)[c] / 8;
                            ++n;
                        }
                // A stroke outside the picture, or touching it only with uncovered texels, has n =
                // 0 and must not reach the division.
                if (n > 0)
                    for (int y = std::max(A, 0); y < std::min(A + 2 * d, H); ++y)
                        for (int x = std::max(m - d, 0); x < std::min(m + d, W); ++x) {
                            const int a = cover(x, y);
                            if (a <= 3)
                                continue;
                            uint16_t *u = &canvas[((size_t)y * W + x) * 3];
                            for (int c = 0; c < 3; ++c) {
                                const int mean = (int)(sum[c] / n * 8);
                                // First the mean is laid over the old value by opacity in 14 bits,
                                // then the result is laid over it by coverage in 8 bits. Coverage
                                // 255 weighs 255 of 256, so a trace of the old value remains.
                                u[c] =
                                    (uint16_t)((a * ((o * mean + (16384 - o) * u[c]) >> 14) + u[c] * (256 - a)) >> 8);
                            }
                        }
                if (v >= W - d)
                    break;
            }
            if (t >= H - d)
                break;
        }
    }
    return canvas;
}

TEST_F(Paintbrush, MatchesPlainStrokes)
{
    struct Case {
        int W, H;
        Brush b;
    };
    const Case cases[] = {
        {40, 30, {0.0f, 0.2f, 0.6f, 0.5f}}, {41, 29, {0.1f, 0.5f, 1.0f, 0.0f}}, {64, 48, {0.05f, 0.05f, 0.3f, 0.2f}},
        {1, 25, {0.0f, 0.3f, 0.6f, 0.5f}},  {25, 1, {0.0f, 0.3f, 0.6f, 0.5f}},  {30, 20, {0.0f, 1.0f, 0.8f, 0.7f}},
    };
    const Pic tex = brushTexture();
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.W << "x" << c.H << " size " << c.b.size);
        const Pic src = randomPic(c.W, c.H, 17);
        const Pic want = plainStrokes(src, c.W, c.H, tex, c.b);
        EXPECT_GT(countDiff(want, src, 0), (int)src.size() / 2);
        EXPECT_EQ(runKernel(MP_calcPixelPaintbrush, src, c.W, c.H, *brushParams(c.b), 7), want);
    }
}

// The seed is fixed: the same settings give the same strokes on every run;
// "Zufall" moves them.
TEST_F(Paintbrush, FixedSeedAndZufall)
{
    const int W = 50, H = 40;
    const Pic src = randomPic(W, H, 4);
    Brush b;
    const Pic first = runKernel(MP_calcPixelPaintbrush, src, W, H, *brushParams(b), 7);
    MP_UI_SetRandomSeed(99);
    EXPECT_EQ(runKernel(MP_calcPixelPaintbrush, src, W, H, *brushParams(b), 7), first);
    b.zufall = 0.6f;
    EXPECT_NE(runKernel(MP_calcPixelPaintbrush, src, W, H, *brushParams(b), 7), first);
    // Zero skips the reseeding loop, leaving the fixed start seed itself.
    b.zufall = 0.0f;
    EXPECT_NE(runKernel(MP_calcPixelPaintbrush, src, W, H, *brushParams(b), 7), first);
}

// A brush whose texels never reach the coverage threshold paints nothing.
TEST_F(Paintbrush, NoCoveredTexelKeepsThePicture)
{
    setTexture(brushTexture(true));
    const int W = 37, H = 23;
    const Pic src = randomPic(W, H, 8);
    EXPECT_EQ(runKernel(MP_calcPixelPaintbrush, src, W, H, *brushParams(Brush{}), 7), src);
}

// Strokes of 768 x 768 pixels sum far more than 2^31 of their colour; the
// mean of a white picture stays white (65528 after its /8 * 8).
TEST_F(Paintbrush, HugeStrokeMeanDoesNotOverflow)
{
    const Pic full = [] {
        Pic t = brushTexture();
        for (size_t i = 1; i < t.size(); i += 3)
            t[i] = 0xFF00;
        return t;
    }();
    setTexture(full);
    const int W = 800, H = 800;
    const Pic src((size_t)W * H * 3, 65535);
    Brush b;
    b.size = 1.0f;
    // 16 * 1 * 8 * 3 = 384 is the half side, so the first layer paints 768 x 768 pixels: 589824
    // times 8191 is about 4.8e9.
    b.psf = 8.0f;
    b.opacity = 1.0f;
    const Pic out = runKernel(MP_calcPixelPaintbrush, src, W, H, *brushParams(b), 7);
    // A value is either still 65535 or painted; 65528 blended onto 65535 or onto itself gives
    // 65528 again.
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_GE(out[i], 65528) << i;
    EXPECT_GT(std::count(out.begin(), out.end(), (uint16_t)65528), (long)out.size() / 2);
}

TEST_F(Paintbrush, MissingOrWrongBrushAnswersMinusOne)
{
    const int W = 20, H = 10;
    const Pic src = randomPic(W, H, 1);
    auto p = brushParams(Brush{});
    p->p[0][0] = 1.0f; // slot 471, empty
    Pic in = src, out(src.size(), 7);
    EXPECT_EQ(MP_calcPixelPaintbrush(W, H, in.data(), out.data(), 6, 6, p.get()), MP_ERR_TEXTURE);
    EXPECT_EQ(out, Pic(src.size(), 7));
    setTexture(brushTexture(), 3); // an RGB24 texture in the brush slot
    auto q = brushParams(Brush{});
    EXPECT_EQ(MP_calcPixelPaintbrush(W, H, in.data(), out.data(), 6, 6, q.get()), MP_ERR_TEXTURE);
    EXPECT_EQ(out, Pic(src.size(), 7));
}

// "Relief" at 0.01 or below skips the wax pass; above it the wax relief
// runs on the painted picture with the light of "Position".
TEST_F(Paintbrush, ReliefPass)
{
    const int W = 45, H = 33;
    const Pic src = randomPic(W, H, 21);
    Brush b;
    const Pic plain = runKernel(MP_calcPixelPaintbrush, src, W, H, *brushParams(b), 7);
    b.relief = 0.01f;
    EXPECT_EQ(runKernel(MP_calcPixelPaintbrush, src, W, H, *brushParams(b), 7), plain);
    b.relief = 0.5f;
    auto p = brushParams(b);
    // The wax block starts as a copy so that the preview scale carries over. Its light repeats the
    // 0.6 and 0.4 that brushParams writes, and its block 4 takes what the brush kernel has in
    // block 8.
    MP_Params wax = *p;
    wax.p[0][0] = 0.1f;
    wax.p[1][0] = 0.5f;
    wax.p[2][0] = 0.6f;
    wax.p[2][1] = 0.4f;
    wax.p[3][0] = 0.0f;
    wax.p[3][1] = 50.0f;
    std::memcpy(wax.p[4], p->p[8], sizeof(wax.p[4]));
    Pic want = plain;
    ASSERT_EQ(MP_calcPixelWaxPaint(W, H, want.data(), want.data(), 6, 6, &wax), 0);
    EXPECT_NE(want, plain);
    EXPECT_EQ(runKernel(MP_calcPixelPaintbrush, src, W, H, *p, 7), want);
}

// Layer mode normal at 50 %: halfway between the picture and the strokes.
TEST_F(Paintbrush, LayerOpacity)
{
    const int W = 30, H = 26;
    const Pic src = randomPic(W, H, 6);
    const Pic strokes = runKernel(MP_calcPixelPaintbrush, src, W, H, *brushParams(Brush{}), 7);
    auto half = brushParams(Brush{});
    half->p[7][1] = 50.0f;
    const Pic mixed = runKernel(MP_calcPixelPaintbrush, src, W, H, *half, 7);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(mixed[i], (src[i] + strokes[i]) / 2.0, 1.5) << i;
}

TEST_F(Paintbrush, ThreadAndPlaceInvariant)
{
    const int W = 83, H = 67;
    const Pic src = randomPic(W, H, 12);
    Brush b;
    b.layers = 0.1f;
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelPaintbrush, src, W, H, *brushParams(b), 5);
    b.relief = 0.4f;
    auto p = brushParams(b);
    p->p[7][1] = 70.0f;
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelPaintbrush, src, W, H, *p, 5);
}

TEST_F(Paintbrush, NonFiniteSettings)
{
    const int W = 16, H = 12;
    const Pic src = randomPic(W, H, 2);
    for (float bad : {NAN, INFINITY, -INFINITY, 1e30f}) {
        // All six members are bad at once, and the brush choice below too. That choice may then
        // name an empty slot, so the texture error is accepted, but only with the destination
        // untouched.
        Brush b{bad, bad, bad, bad, bad, bad};
        auto p = brushParams(b);
        p->p[0][0] = bad;
        Pic in = src, out(src.size(), 7);
        const int rc = MP_calcPixelPaintbrush(W, H, in.data(), out.data(), 6, 6, p.get());
        EXPECT_TRUE(rc == 0 || (rc == MP_ERR_TEXTURE && out == Pic(src.size(), 7))) << bad;
    }
}

} // namespace
