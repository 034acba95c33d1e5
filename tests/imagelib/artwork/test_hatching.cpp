// Hatching against a plain stroke painter written from the rules (replaying
// the seeded generator, four bands, then the strokes across band borders),
// more than one chunk of strokes, invisible strokes, the layer pass, 1 to 8
// threads, in-place runs and the missing copy of the source.
#include "alloc_limit.h"
#include "artwork_fixture.h"
#include "MP_kernels.h"

#include <algorithm>
#include <unistd.h>
#include <vector>

using namespace arttest;
using mptest::runKernel;

namespace {

using Hatching = Library;

struct Hatch {
    float density = 0.1f, length = 0.7f, direction = 0.28f, intensity = 0.5f;
};

std::unique_ptr<MP_Params> hatchParams(const Hatch &h)
{
    auto p = params(4);
    p->p[0][0] = h.density;
    p->p[1][0] = h.length;
    p->p[2][0] = h.direction;
    p->p[3][0] = h.intensity;
    return p;
}

struct Stroke {
    float x0, y0, a, L;
};

void drawStroke(Pic &pic, int W, int H, float c, const Stroke &s)
{
    const int cx = std::min(std::max((int)(s.x0 + c * s.L), 0), W - 1);
    const int cy = std::min(std::max((int)(s.y0 + s.L), 0), H - 1);
    const uint16_t col[3] = {at(pic, W, cx, cy)[0], at(pic, W, cx, cy)[1], at(pic, W, cx, cy)[2]};
    auto blend = [&](int x, int y, int q) {
        uint16_t *p = &pic[((size_t)y * W + x) * 3];
        for (int k = 0; k < 3; ++k)
            p[k] = (uint16_t)((p[k] * (16384 - q) + col[k] * q) >> 14);
    };
    for (int i = 0; i < (int)(2.0f * s.L); ++i) {
        const int y = (int)s.y0 + i;
        const float x = s.x0 + c * (float)i;
        if (y < 0 || y >= H || x <= -1.0f || x >= (float)W)
            continue;
        const int ix = (int)x;
        const float t = (float)i / (2.0f * s.L);
        const float prof = t < 0.8f ? t * 1.25f : 1.0f - 5.0f * (t - 0.8f);
        const float w1 = (1.0f - (x - (float)ix)) * s.a * prof;
        blend(ix, y, (int)(w1 * 16383.0f));
        if (ix + 1 < W)
            blend(ix + 1, y, (int)((1.0f - w1) * s.a * prof * 16383.0f));
    }
}

Pic plainHatching(const Pic &src, int W, int H, const Hatch &h)
{
    Pic pic = src;
    MP_UI_SetRandomSeed(305419896);
    const int n = (int)((float)(H + W) * 250.0f * (0.01f + 0.99f * h.density));
    const float c = (h.direction - 0.5f) * 4.0f;
    for (int s = 0; s < n; s += 65536) {
        const int e = std::min(s + 65536, n), u = e - s + 1;
        std::vector<Stroke> st;
        for (int k = 0; k < e - s; ++k) {
            const float r1 = (MP_rand() & 0x7fff) / 32768.0f;
            const float r2 = (MP_rand() & 0x7fff) / 32768.0f;
            const float r3 = (MP_rand() & 0x7fff) / 32768.0f;
            st.push_back({(r1 * 1.2f - 0.1f) * W, ((float)k / (float)u * 1.4f - 0.2f) * H, r2 * 0.4f * h.intensity,
                          std::max(1.0f, std::pow((float)H, 0.6f) * (0.01f + 0.99f * h.length) * (r3 * 0.5f + 0.5f))});
        }
        std::vector<bool> drawn(st.size(), false);
        for (int j = 0; j < 4; ++j) {
            const int lo = j * H / 4, hi = (j + 1) * H / 4;
            for (size_t k = 0; k < st.size(); ++k)
                if ((int)st[k].y0 >= lo && (int)st[k].y0 + (int)(2.0f * st[k].L) < hi) {
                    drawStroke(pic, W, H, c, st[k]);
                    drawn[k] = true;
                }
        }
        for (size_t k = 0; k < st.size(); ++k)
            if (!drawn[k])
                drawStroke(pic, W, H, c, st[k]);
    }
    return pic;
}

TEST_F(Hatching, MatchesPlainHatching)
{
    struct Case {
        int W, H;
        Hatch h;
    };
    const Case cases[] = {
        {60, 40, {}},
        {61, 39, {0.3f, 1.0f, 0.5f, 1.0f}},   // vertical strokes
        {50, 30, {0.2f, 0.2f, 0.0f, 0.8f}},   // steepest to the left
        {50, 30, {0.2f, 0.5f, 1.0f, 0.8f}},   // steepest to the right
        {200, 100, {1.0f, 0.3f, 0.4f, 0.5f}}, // two chunks of strokes
        {1, 30, {0.5f, 0.7f, 0.28f, 1.0f}},
        {30, 1, {0.5f, 0.7f, 0.28f, 1.0f}},
        {5, 3, {0.0f, 0.0f, 0.28f, 1.0f}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.W << "x" << c.H << " direction " << c.h.direction);
        const Pic src = randomPic(c.W, c.H, 31);
        const Pic want = plainHatching(src, c.W, c.H, c.h);
        if (c.H > 1) { // on a single row every stroke is at its invisible start
            EXPECT_NE(want, src);
        }
        EXPECT_EQ(runKernel(MP_calcPixelHatching, src, c.W, c.H, *hatchParams(c.h), 7), want);
    }
}

// Strokes reach the last row and the last column of the picture.
TEST_F(Hatching, LastRowAndColumnAreDrawn)
{
    const int W = 80, H = 60;
    const Pic src = randomPic(W, H, 3);
    Hatch h;
    h.density = 0.6f;
    h.intensity = 1.0f;
    const Pic out = runKernel(MP_calcPixelHatching, src, W, H, *hatchParams(h), 7);
    int lastRow = 0, lastCol = 0;
    for (int x = 0; x < W; ++x)
        lastRow += at(out, W, x, H - 1)[0] != at(src, W, x, H - 1)[0];
    for (int y = 0; y < H; ++y)
        lastCol += at(out, W, W - 1, y)[0] != at(src, W, W - 1, y)[0];
    EXPECT_GT(lastRow, W / 2);
    EXPECT_GT(lastCol, H / 2);
}

// "Intensität" 0: every stroke has weight 0 and the picture stays as it is.
TEST_F(Hatching, InvisibleStrokesKeepThePicture)
{
    const int W = 70, H = 50;
    const Pic src = randomPic(W, H, 5);
    Hatch h;
    h.intensity = 0.0f;
    EXPECT_EQ(runKernel(MP_calcPixelHatching, src, W, H, *hatchParams(h), 7), src);
    const Pic flat((size_t)W * H * 3, 4321);
    h.intensity = 1.0f;
    EXPECT_EQ(runKernel(MP_calcPixelHatching, flat, W, H, *hatchParams(h), 7), flat); // one colour hatched in itself
}

// The bands are the same on every machine: 1, 2, 3 and 8 threads give the
// same picture, in place too.
TEST_F(Hatching, SameForEveryThreadCount)
{
    const int W = 97, H = 83;
    const Pic src = randomPic(W, H, 9);
    Hatch h;
    h.density = 0.5f;
    h.intensity = 1.0f;
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelHatching, src, W, H, *hatchParams(h), 1);
    const Pic eight = [&] {
        mptest::ThreadCount t(8);
        return runKernel(MP_calcPixelHatching, src, W, H, *hatchParams(h), 1);
    }();
    for (int n : {2, 3}) {
        mptest::ThreadCount t(n);
        EXPECT_EQ(runKernel(MP_calcPixelHatching, src, W, H, *hatchParams(h), 1), eight) << n;
    }
    auto half = hatchParams(h);
    half->p[4][1] = 40.0f;
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelHatching, src, W, H, *half, 1);
}

// Layer mode normal at 50 %: halfway between the picture and the hatching.
TEST_F(Hatching, LayerOpacity)
{
    const int W = 40, H = 30;
    const Pic src = randomPic(W, H, 6);
    const Pic hatched = runKernel(MP_calcPixelHatching, src, W, H, *hatchParams(Hatch{}), 7);
    auto half = hatchParams(Hatch{});
    half->p[4][1] = 50.0f;
    const Pic mixed = runKernel(MP_calcPixelHatching, src, W, H, *half, 7);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(mixed[i], (src[i] + hatched[i]) / 2.0, 1.5) << i;
    Pic inplace = src;
    MP_Params p = *half;
    ASSERT_EQ(MP_calcPixelHatching(W, H, inplace.data(), inplace.data(), 6, 6, &p), 0);
    EXPECT_EQ(inplace, mixed);
}

// Damaged values from a file act as their clamped or neutral value: the
// sliders as their fallback or their ends, a non-finite opacity as 100 %, the
// preview scale as 1 or its limit 1000; a block damaged everywhere still
// writes every pixel.
TEST_F(Hatching, DamagedSettingsActAsTheirClampedValues)
{
    using namespace mptest;
    const int W = 16, H = 12;
    const Pic src = randomPic(W, H, 2);
    const auto base = hatchParams(Hatch{});
    expectDamagesActAs(MP_calcPixelHatching, src, W, H, *base,
                       sliderDamages(0, 0, 0.495f) + sliderDamages(1, 0, 0.7f) + sliderDamages(2, 0, 0.28f) +
                           sliderDamages(3, 0, 0.5f) + opacityDamages(4),
                       "Hatching");
    expectPreviewScalesActAs(MP_calcPixelHatching, src, W, H, *base, 1000.0f, "Hatching");
    for (float bad : {NAN, INFINITY, -INFINITY, 1e30f}) {
        auto p = hatchParams(Hatch{bad, bad, bad, bad});
        p->previewscalingfactor = bad;
        expectActsAs(MP_calcPixelHatching, src, W, H, *p, nullptr, "damaged everywhere");
    }
}

// Without the copy of the source the layer pass cannot blend: the kernel
// answers -1 before drawing. The child limits its address space so that
// the pictures fit but the copy does not.
[[maybe_unused]] void missingCopyChild(bool inPlace)
{
    const int W = 2000000, H = 1;
    Pic src((size_t)W * 3, 1000), dst((size_t)W * 3, 7);
    auto p = hatchParams(Hatch{0.0f, 0.5f, 0.5f, 1.0f});
    p->p[4][1] = 50.0f;
    MP_UpdateBuffer(1);
    arttest::limitAddressSpace();
    const int rc = MP_calcPixelHatching(W, H, src.data(), inPlace ? src.data() : dst.data(), 6, 6, p.get());
    bool untouched = true;
    for (uint16_t v : dst)
        untouched = untouched && v == 7;
    for (uint16_t v : src)
        untouched = untouched && v == 1000;
    _exit(rc == -1 && untouched ? 0 : 1);
}

TEST_F(Hatching, MissingCopyAnswersMinusOne)
{
#ifdef MP_NO_RLIMIT
    GTEST_SKIP() << "address-space limits do not mix with sanitizers";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(missingCopyChild(false), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(missingCopyChild(true), ::testing::ExitedWithCode(0), "");
#endif
}

} // namespace
