// Clone stencils in the image library: the soft copy and the forbidden discs
// against plain references written from their formulas, the best-match
// search against a brute-force reference, its error codes and tie rules, and
// the variation preview.
#include "MP_calc.h"
#include "core/mp_simd.h"
#include "mask/mp_mask.h"
#include "mp_test_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

using mptest::Pic48;
using mptest::ThreadCount;

// Runs the stencil functions of the image library next to slow references that are written out
// pixel by pixel. A Stencil holds a target centre, a radius and a source centre as fractions of
// the picture, and the helpers split a set of them into the separate arrays the library takes.
// Copy and search are compared on noise, on drawn pictures and on a table of pinned results, while
// smaller tests cover error codes, ties and cancelling. The cancel request is state held by the
// library, so the test that raises it also lowers it.
struct Stencil {
    float tx, ty, r, sx, sy;
};

// The copy as its formulas read, over the full offset square with the
// bounds tested pixel by pixel. The radius is taken as it is; one that is
// not a finite number copies nothing. Offsets past W + H cannot reach a
// pixel, so a huge radius walks only that far.
void referenceCopy(Pic48 &dst, const Pic48 &src, int W, int H, const Stencil &s)
{
    // Both comparisons are false for a value that is not a number, so such a position is refused
    // like one out of range. 1.0 is accepted although it gives column W, one past the last: the
    // centre is then outside, but the part of the disc inside the picture is still copied.
    auto in = [](float v) { return v >= 0.0f && v <= 1.0f; };
    if (!in(s.tx) || !in(s.ty) || !in(s.sx) || !in(s.sy) || !std::isfinite(s.r))
        return;
    const float R = (float)std::min(W, H) * s.r;
    // A radius of zero or less gets a tiny positive square, so only the offset 0, 0 passes the
    // distance test, and it gets the full weight of 4096.
    const float R2 = R > 0 ? R * R : 0.000001f, q = R > 0 ? 1.0f / R2 : 999999.9f;
    const int tx = (int)(s.tx * W), ty = (int)(s.ty * H), sx = (int)(s.sx * W), sy = (int)(s.sy * H);
    const float reach = (float)(W + H);
    // The limit comes before the cast because converting a float beyond the range of int is
    // undefined. A radius of -1 pixel or less leaves the loops empty, but -0.01 of 37 pixels is
    // -0.37, which the cast turns into 0, so the centre is still copied.
    const int r = R > reach ? W + H : (R < -reach ? -(W + H) : (int)R);
    // Row order matters when both pictures are the same one: a pixel written early can be read
    // later as a source.
    for (int k = -r; k <= r; ++k)
        for (int l = -r; l <= r; ++l) {
            const int a = ty + k, b = tx + l, c = sy + k, d = sx + l;
            if (a < 0 || a >= H || b < 0 || b >= W || c < 0 || c >= H || d < 0 || d >= W)
                continue;
            const float dd = (float)(l * l + k * k);
            if (!(dd < R2))
                continue;
            // The weight falls from 4096 at the centre towards 0 at the rim. With R2 = 36 and dd =
            // 25 it is (1 - 0.482) * 4096 = 2120 after the cast, so a black target under a source
            // of 60000 becomes 60000 * 2120 >> 12 = 31054.
            const int G = (int)((1.0f - (dd * q) * (dd * q)) * 4096.0f);
            for (int ch = 0; ch < 3; ++ch) {
                uint16_t &t = dst[((size_t)a * W + b) * 3 + ch];
                // The two weights add up to 4096, so the sum is at most 65535 * 4096, which fits
                // in an int, and a target equal to its source keeps its value.
                t = (uint16_t)((t * (4096 - G) + src[((size_t)c * W + d) * 3 + ch] * G) >> 12);
            }
        }
}

// Hands over the whole set in one call and keeps its order, since a later stencil can read or
// cover what an earlier one wrote. Passing one picture as both arguments makes the copy in place.
void copyAll(Pic48 &dst, Pic48 &src, int W, int H, const std::vector<Stencil> &set)
{
    std::vector<float> tx, ty, r, sx, sy;
    for (const Stencil &s : set) {
        tx.push_back(s.tx);
        ty.push_back(s.ty);
        r.push_back(s.r);
        sx.push_back(s.sx);
        sy.push_back(s.sy);
    }
    MP_UI_StencilCopyAll((int)set.size(), tx.data(), ty.data(), r.data(), sx.data(), sy.data(), W, H, dst.data(),
                         src.data());
}

class Stencils : public ::testing::Test {
protected:
    // Runs before each test, so the direct reads of MP_stencil_rgb in the tests and in
    // referenceSearch come after the table setup.
    void SetUp() override { MP_StencilSetupTables(); }
    mptest::SettingScope<MP_UI_GetShowExecuteKernelOutput, MP_UI_SetShowExecuteKernelOutput> quiet_{0};
};

TEST_F(Stencils, CopyFollowsItsFormulas)
{
    // The shorter side is 37, so a radius of 0.1 gives R = 3.7 and offsets up to 3, while 3.0
    // gives R = 111, which the reference cuts to offsets up to W + H = 98.
    const int W = 61, H = 37;
    const Pic48 a = mptest::randomPic(W, H, 3), b = mptest::randomPic(W, H, 4);
    const float inf = std::numeric_limits<float>::infinity(), nan = std::nanf("");
    const struct {
        const char *what;
        std::vector<Stencil> set;
    } cases[] = {
        {"one inside", {{0.5f, 0.5f, 0.1f, 0.2f, 0.3f}}},
        {"clipped at the border", {{0.02f, 0.97f, 0.2f, 0.9f, 0.1f}}},
        {"radius zero: the centre", {{0.3f, 0.3f, 0.0f, 0.7f, 0.7f}}},
        {"source outside is skipped", {{0.5f, 0.5f, 0.1f, 1.2f, 0.5f}, {0.4f, 0.4f, 0.05f, 0.1f, 0.1f}}},
        {"target not a number", {{nan, 0.5f, 0.1f, 0.5f, 0.5f}}},
        {"radius 3.0, whole picture", {{0.5f, 0.5f, 3.0f, 0.45f, 0.55f}}},
        {"radius 3.0 from the corners",
         {{0.0f, 0.0f, 3.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 3.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 3.0f, 1.0f, 0.0f}}},
        {"radius 3.0 on the edges", {{1.0f, 0.5f, 3.0f, 0.0f, 0.5f}, {0.5f, 0.0f, 3.0f, 0.3f, 1.0f}}},
        {"radius 1.5 beside the border", {{0.98f, 0.03f, 1.5f, 0.1f, 0.9f}}},
        {"negative radii", {{0.5f, 0.5f, -0.01f, 0.2f, 0.2f}, {0.3f, 0.6f, -0.5f, 0.6f, 0.3f}}},
        {"hostile radii",
         {{0.5f, 0.5f, 1e30f, 0.5f, 0.4f},
          {0.5f, 0.5f, -1e30f, 0.1f, 0.4f},
          {0.5f, 0.5f, inf, 0.6f, 0.4f},
          {0.5f, 0.5f, -inf, 0.6f, 0.4f},
          {0.2f, 0.2f, nan, 0.3f, 0.3f}}},
        {"later stencils over earlier", {{0.5f, 0.5f, 0.2f, 0.3f, 0.3f}, {0.55f, 0.5f, 0.15f, 0.8f, 0.7f}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (bool inPlace : {false, true}) {
            SCOPED_TRACE(inPlace ? "in place" : "two pictures");
            Pic48 dst = a, src = b, expected = a;
            // In place, the reference has to read the picture it is writing, so that a stencil
            // sees its own earlier writes and those of the stencils before it.
            const Pic48 &from = inPlace ? expected : b;
            for (const Stencil &s : c.set)
                referenceCopy(expected, from, W, H, s);
            if (inPlace)
                copyAll(dst, dst, W, H, c.set);
            else
                copyAll(dst, src, W, H, c.set);
            EXPECT_EQ(dst, expected);
            EXPECT_EQ(src, b);
        }
    }
}

TEST_F(Stencils, RadiusZeroCopiesOnlyTheCentreAndTheRimIsNotCopied)
{
    const int W = 40, H = 30;
    Pic48 dst(W * H * 3, 0), src(W * H * 3, 60000);
    EXPECT_EQ(MP_UI_StencilCopy(W, H, dst.data(), src.data(), 0.5f, 0.5f, 0.0f, 0.25f, 0.25f), 0);
    int changed = 0;
    for (size_t i = 0; i < dst.size(); ++i)
        changed += dst[i] != 0;
    // Three changed values are the three channels of one pixel, the centre at column 0.5 * 40 = 20
    // and row 0.5 * 30 = 15.
    EXPECT_EQ(changed, 3);
    EXPECT_EQ(dst[((size_t)15 * W + 20) * 3], 60000);

    // Radius 0.2 of 30 pixels = 6: the pixel 6 to the right is not touched,
    // the one 5 to the right gets about half (1 - (25 / 36)^2).
    std::fill(dst.begin(), dst.end(), 0);
    EXPECT_EQ(MP_UI_StencilCopy(W, H, dst.data(), src.data(), 0.5f, 0.5f, 0.2f, 0.5f, 0.5f), MP_OK);
    EXPECT_EQ(dst[((size_t)15 * W + 26) * 3], 0);
    EXPECT_GT(dst[((size_t)15 * W + 25) * 3], 0);
    // The 12-bit weight drops fractions: the integer formula gives 31054 where the exact one gives
    // about 31065, and the bound of 30 allows for that.
    EXPECT_NEAR(dst[((size_t)15 * W + 25) * 3], 60000 * (1 - (25.0 / 36) * (25.0 / 36)), 30);
    EXPECT_EQ(MP_UI_StencilCopy(W, H, nullptr, src.data(), 0.5f, 0.5f, 0.1f, 0.5f, 0.5f), -2);
}

TEST_F(Stencils, ForbiddenDiscFollowsItsFormula)
{
    const int W = 50, H = 20;
    // The second centre lies on the row just below the map, so only the upper part of its disc is
    // marked. The zero radius marks the centre alone, and the centre at 3.0, -2.0 is too far out
    // to mark anything.
    const struct {
        float x, y, r;
    } cases[] = {{0.5f, 0.5f, 0.3f}, {0.0f, 1.0f, 0.5f}, {0.9f, 0.1f, 0.0f}, {3.0f, -2.0f, 0.4f}, {0.5f, 0.5f, 1e9f}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.x);
        std::vector<unsigned char> map(W * H, 0), expected(W * H, 0);
        ASSERT_EQ(MP_StencilSetForbidden(W, H, map.data(), c.x, c.y, c.r), 0);
        // The radius is cut to 1.0, the length of the shorter side, so 1e9 becomes R = 20. The rim
        // itself stays unmarked, so that disc covers columns 6 to 44 of its centre row and does
        // not fill the map.
        const float R = (float)std::min(W, H) * std::min(c.r, 1.0f), R2 = R > 0 ? R * R : 0.000001f;
        const int cx = (int)(c.x * W), cy = (int)(c.y * H);
        for (int k = -(int)R; k <= (int)R; ++k)
            for (int l = -(int)R; l <= (int)R; ++l)
                if (cy + k >= 0 && cy + k < H && cx + l >= 0 && cx + l < W && (float)(l * l) < R2 - (float)(k * k))
                    expected[(size_t)(cy + k) * W + cx + l] = 1;
        EXPECT_EQ(map, expected);
    }
    EXPECT_EQ(MP_StencilSetForbidden(W, H, nullptr, 0.5f, 0.5f, 0.1f), -2);
}

TEST_F(Stencils, DirectionColourIgnoresBrightness)
{
    // (From index 8 on the 0.001 of the norm moves no entry by more than 1.)
    for (int i = 8; i < 32; ++i) {
        // The index packs five bits per channel, red highest, in the same layout that
        // referenceSearch builds from the top bits of a pixel.
        const int grey = MP_stencil_rgb[(i << 10) | (i << 5) | i];
        EXPECT_EQ((grey >> 16) & 255, grey & 255);
        EXPECT_EQ((grey >> 8) & 255, grey & 255);
        EXPECT_NEAR(grey & 255, 147, 1) << i; // 255 / sqrt(3)
        const int red = MP_stencil_rgb[i << 10];
        EXPECT_EQ(red & 0xFFFF, 0);
        EXPECT_NEAR(red >> 16, 254, 1) << i;
    }
}

// The search as its formulas read: every candidate in row order, the full
// sum of every usable direction, the smallest strictly.
bool referenceSearch(const Pic48 &p, int W, int H, const std::vector<Stencil> &set, int index, float &bx, float &by)
{
    std::vector<unsigned char> forbidden(W * H, 0);
    const float r = set[index].r;
    // Each disc is widened by the searched radius and one pixel, so a match cannot overlap any
    // target, its own included. For radii 0.08 and 0.05 on a shorter side of 48, the second disc
    // grows from 2.4 to about 7.2 pixels. The map comes from the library call that has its own
    // test above.
    for (const Stencil &s : set)
        EXPECT_EQ(MP_StencilSetForbidden(W, H, forbidden.data(), s.tx, s.ty, s.r + r + 1.0f / std::min(W, H)), MP_OK);
    // g is a quarter of the circumference in pixels, about one direction for every four pixels of
    // rim, and at least 1. A radius of 0.08 on 48 pixels gives R = 3.84, g = 6.03 and D = 6. The
    // angles below divide by g and not by D, so the fraction matters.
    const float m = (float)std::min(W, H), R = m * r, g = std::max(1.0f, m * r * 1.5707964f);
    const int D = (int)g, tx = (int)(set[index].tx * W), ty = (int)(set[index].ty * H);
    auto colour = [](const uint16_t *q) {
        return MP_stencil_rgb[((q[0] >> 11) << 10) | ((q[1] >> 11) << 5) | (q[2] >> 11)];
    };
    double best = std::numeric_limits<double>::max();
    bool found = false;
    for (int y = 0; y < H; ++y)
        for (int c = 0; c < W; ++c) {
            // A candidate needs the whole disc inside the picture. This also keeps the reads
            // through q in range, as no sample lies further than (int)R from the centre.
            if (y - (int)R < 0 || y + (int)R >= H || c - (int)R < 0 || c + (int)R >= W || forbidden[y * W + c])
                continue;
            double sum = 0;
            for (int d = 0; d < D; ++d) {
                const float a = (float)d / g * 6.2831855f;
                // Only the outermost sample of a direction is tested. With the target centre
                // inside the picture, the four inner samples lie between the two and are inside as
                // well.
                const int ox = tx + (int)(sinf(a) * R), oy = ty + (int)(R * cosf(a));
                if (ox < 0 || ox >= W || oy < 0 || oy >= H)
                    continue;
                // The five radii cover just the outer quarter of the disc, so what lies nearer the
                // target centre has no influence on the match.
                for (float f : {1.0f, 0.9375f, 0.875f, 0.8125f, 0.75f}) {
                    const int dx = (int)(sinf(a) * (R * f)), dy = (int)((R * f) * cosf(a));
                    const uint16_t *t = &p[((size_t)(ty + dy) * W + tx + dx) * 3];
                    const uint16_t *q = &p[((size_t)(y + dy) * W + c + dx) * 3];
                    const int ct = colour(t), cq = colour(q);
                    // The factor 256 lifts the difference of the 8-bit direction colours to the
                    // 16-bit scale of the channels, so a change of hue counts beside a change of
                    // brightness.
                    for (int ch = 0; ch < 3; ++ch)
                        sum += std::abs(t[ch] - q[ch]) +
                               256.0 * std::abs(((ct >> (8 * ch)) & 255) - ((cq >> (8 * ch)) & 255));
                }
            }
            // The strict comparison keeps the first of several equal candidates, which is the
            // earliest in row order.
            if (sum < best) {
                best = sum;
                bx = (float)c / W;
                by = (float)y / H;
                found = true;
            }
        }
    return found;
}

// The source fields of a Stencil are left out, because finding the source is the job of the
// search. Results come back through bx and by as fractions of the picture.
int search(const std::vector<Stencil> &set, int index, int W, int H, Pic48 &pic, float &bx, float &by,
           float scale = 1.0f)
{
    std::vector<float> tx, ty, r;
    for (const Stencil &s : set) {
        tx.push_back(s.tx);
        ty.push_back(s.ty);
        r.push_back(s.r);
    }
    return MP_MT_StencilFindBestMatch((int)set.size(), index, tx.data(), ty.data(), r.data(), W, scale, H, pic.data(),
                                      &bx, &by);
}

TEST_F(Stencils, SearchMatchesTheReferenceOnAnyThreadCount)
{
    const int W = 72, H = 48;
    Pic48 pic = mptest::randomPic(W, H, 11);
    const std::vector<Stencil> set = {{0.3f, 0.4f, 0.08f, 0, 0}, {0.7f, 0.6f, 0.05f, 0, 0}};
    for (int index : {0, 1}) {
        float ex = -1, ey = -1;
        ASSERT_TRUE(referenceSearch(pic, W, H, set, index, ex, ey));
        for (int threads : {1, 3, 8}) {
            SCOPED_TRACE(threads);
            ThreadCount t(threads);
            float bx = 0, by = 0;
            EXPECT_EQ(search(set, index, W, H, pic, bx, by), 0);
            EXPECT_FLOAT_EQ(bx, ex);
            EXPECT_FLOAT_EQ(by, ey);
        }
    }
}

// Pictures for the pins of the search: noise, a smooth picture with blobs,
// a blocky picture of four levels, and a periodic pattern where many
// candidates tie.
Pic48 pinPicture(int kind, int W, int H)
{
    // Kind 0 returns this noise as it is, kind 1 keeps its low ten bits in green, and kinds 2 and
    // 3 overwrite every value.
    Pic48 pic = mptest::randomPic(W, H, 31 + kind);
    if (kind == 1)
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                uint16_t *p = &pic[((size_t)y * W + x) * 3];
                const float a = std::hypot(x - 0.3f * W, y - 0.4f * H), b = std::hypot(x - 0.7f * W, y - 0.6f * H);
                p[0] = (uint16_t)(9000 + 40000 * std::max(0.0f, 1.0f - a / 15.0f) + 30 * x);
                p[1] = (uint16_t)(20000 + 150 * y + (p[1] & 1023));
                p[2] = (uint16_t)(12000 + 35000 * std::max(0.0f, 1.0f - b / 11.0f));
            }
    if (kind == 2)
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                uint16_t *p = &pic[((size_t)y * W + x) * 3];
                // Each block of 5 x 5 pixels shares one hash, and two of its bits per channel
                // choose among 8000, 24000, 40000 and 56000. The unsigned products may wrap, which
                // is well defined.
                const uint32_t h = (uint32_t)((x / 5) * 73856093u ^ (y / 5) * 19349663u);
                for (int c = 0; c < 3; ++c)
                    p[c] = (uint16_t)(8000 + 16000 * ((h >> (2 * c)) & 3));
            }
    if (kind == 3) // a pattern of period 6 x 4: many exact twins
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                uint16_t *p = &pic[((size_t)y * W + x) * 3];
                // Red repeats every 6 columns, green every 4 rows and blue every 3 steps of x + y,
                // so a shift of 6 columns or of 12 rows gives the same pixels again.
                p[0] = (uint16_t)(5000 + 9000 * (x % 6));
                p[1] = (uint16_t)(7000 + 13000 * (y % 4));
                p[2] = (uint16_t)(30000 + 4000 * ((x + y) % 3));
            }
    return pic;
}

// The search's results pinned for a table of pictures, stencil sets, scales
// and thread counts (the exact positions, ties included), and on one thread
// also checked against the reference wherever the working picture is the
// full picture; on either vector path.
TEST_F(Stencils, SearchResultsArePinned)
{
    // A negative bx in a row means that no match is expected, and the call must then return -3.
    struct Case {
        int kind, W, H;
        std::vector<Stencil> set;
        int index;
        float scale;
        int threads;
        float bx, by;
    };
    const std::vector<Case> cases = {
#include "stencil_search_pins.inc"
    };
    for (int level : {MP_VECTOR_BASELINE, MP_VECTOR_AVX2})
        for (const Case &k : cases) {
            if (level == MP_VECTOR_AVX2 && !MP_CpuHasAvx2())
                continue;
            SCOPED_TRACE(::testing::Message()
                         << "picture " << k.kind << " " << k.W << "x" << k.H << " index " << k.index << " scale "
                         << k.scale << " threads " << k.threads << " vector path " << level);
            Pic48 pic = pinPicture(k.kind, k.W, k.H);
            ThreadCount t(k.threads);
            mptest::SettingGuard<MP_GetVectorLevel, MP_SetVectorLevel> path(level);
            // 7 is outside the range of a position, so a result that was not written shows up as a
            // mismatch.
            float bx = 7, by = 7;
            const int rc = search(k.set, k.index, k.W, k.H, pic, bx, by, k.scale);
            EXPECT_EQ(rc, k.bx < 0 ? -3 : 0);
            EXPECT_EQ(bx, k.bx);
            EXPECT_EQ(by, k.by);
            if (k.threads == 1 && k.scale >= 1.0f && k.bx >= 0) {
                float ex = -1, ey = -1;
                ASSERT_TRUE(referenceSearch(pic, k.W, k.H, k.set, k.index, ex, ey));
                EXPECT_EQ(bx, ex);
                EXPECT_EQ(by, ey);
            }
            // HasFailure looks at the whole test so far, so after the first failure every later
            // row is printed too. The %a format writes the floats exactly, without rounding.
            if (::testing::Test::HasFailure() && std::getenv("MP_PRINT_STENCIL_PINS"))
                std::printf("PIN %a %a\n", (double)bx, (double)by);
        }
}

TEST_F(Stencils, SearchFindsAPlantedDuplicatePatch)
{
    // The radius of 0.08 on 120 pixels gives R = 9.6, so samples reach 9 pixels from the centre.
    // The planted copy extends 12 pixels, which makes the error at its centre exactly 0.
    const int W = 160, H = 120;
    Pic48 pic = mptest::randomPic(W, H, 21);
    // The disc around (40, 30) copied to (120, 90) with its surroundings.
    for (int y = -12; y <= 12; ++y)
        for (int x = -12; x <= 12; ++x)
            for (int c = 0; c < 3; ++c)
                pic[((size_t)(90 + y) * W + 120 + x) * 3 + c] = pic[((size_t)(30 + y) * W + 40 + x) * 3 + c];
    ThreadCount t(4);
    float bx = 0, by = 0;
    ASSERT_EQ(search({{40.0f / W, 30.0f / H, 0.08f, 0, 0}}, 0, W, H, pic, bx, by), 0);
    EXPECT_FLOAT_EQ(bx, 120.0f / W);
    EXPECT_FLOAT_EQ(by, 90.0f / H);
}

TEST_F(Stencils, SearchErrors)
{
    const int W = 40, H = 40;
    Pic48 pic = mptest::randomPic(W, H, 5);
    float tx = 0.5f, ty = 0.5f, r = 0.1f, bx = 7, by = 7;
    EXPECT_EQ(MP_MT_StencilFindBestMatch(1, 0, nullptr, &ty, &r, W, 1.0f, H, pic.data(), &bx, &by), -2);
    EXPECT_EQ(MP_MT_StencilFindBestMatch(1, 0, &tx, &ty, &r, W, 1.0f, H, pic.data(), nullptr, &by), -2);
    // With a count of 1 the only valid index is 0.
    EXPECT_EQ(MP_MT_StencilFindBestMatch(1, 1, &tx, &ty, &r, W, 1.0f, H, pic.data(), &bx, &by), -2);

    const float nan = std::nanf("");
    for (Stencil s :
         {Stencil{-0.1f, 0.5f, 0.1f, 0, 0}, Stencil{0.5f, 1.5f, 0.1f, 0, 0}, Stencil{nan, 0.5f, 0.1f, 0, 0}}) {
        bx = by = 7;
        EXPECT_EQ(search({s}, 0, W, H, pic, bx, by), -3);
        EXPECT_EQ(bx, -1.0f);
        EXPECT_EQ(by, -1.0f);
    }
    // Every candidate centre forbidden or too near the border.
    bx = by = 7;
    // R is 12, so candidate centres run from 12 to 27 on both axes. The forbidden disc has the
    // radius (0.3 + 0.3 + 1 / 40) * 40 = 25 around (20, 20), and even the corner (12, 12) is only
    // about 11.3 away.
    EXPECT_EQ(search({{0.5f, 0.5f, 0.3f, 0, 0}}, 0, W, H, pic, bx, by), -3);
    EXPECT_EQ(bx, -1.0f);
    EXPECT_EQ(by, -1.0f);
    // A hostile radius is limited to the picture and ends.
    bx = by = 7;
    EXPECT_EQ(search({{0.5f, 0.5f, 1e30f, 0, 0}}, 0, W, H, pic, bx, by), -3);

    // A requested cancel finds nothing.
    MP_UI_SetIsCalculatingCancelRequest(1);
    bx = by = 7;
    EXPECT_EQ(search({{0.2f, 0.2f, 0.05f, 0, 0}}, 0, W, H, pic, bx, by), MP_CANCELLED);
    // The request would stop later searches as well, so it is cleared here. The check before it is
    // an EXPECT, which lets the test reach this line even when it fails.
    MP_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(bx, -1.0f);
}

// In a flat picture every candidate has error 0: the earliest candidate in
// row order wins, the first column >= R of row R, on every thread count
// (the task of the column classes 0, t, 2t, ... does not decide a tie).
TEST_F(Stencils, EqualErrorsGoToTheLowerTaskAndTheEarlierCandidate)
{
    // The target near (85, 48) forbids about 13 pixels around itself, so the expected winner at
    // (6, 6) is well clear of it.
    const int W = 100, H = 60;
    Pic48 pic(W * H * 3, 30000);
    const float r = 0.1f; // R = 6
    for (int threads : {1, 2, 3, 4, 7, 8, 15}) {
        SCOPED_TRACE(threads);
        ThreadCount t(threads);
        float bx = 0, by = 0;
        ASSERT_EQ(search({{0.85f, 0.8f, r, 0, 0}}, 0, W, H, pic, bx, by), 0);
        EXPECT_FLOAT_EQ(bx, 6.0f / W);
        EXPECT_FLOAT_EQ(by, 6.0f / H);
    }
}

TEST_F(Stencils, SearchOnASmallerCopyFindsTheTwinBlob)
{
    const int W = 200, H = 150;
    Pic48 pic(W * H * 3);
    // A smooth background with one coloured blob and its twin.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            uint16_t *p = &pic[((size_t)y * W + x) * 3];
            const float a = std::hypot(x - 50.0f, y - 75.0f), b = std::hypot(x - 150.0f, y - 75.0f);
            // The stencil has R = 12 and compares samples from 9 to 12 pixels out, which still lie
            // on the slope of the blob with its radius of 14.
            const float blob = std::max(0.0f, 1.0f - std::min(a, b) / 14.0f);
            p[0] = (uint16_t)(10000 + 50000 * blob);
            // Green changes by 20 per row, so a candidate above or below the twin's row differs in
            // green too.
            p[1] = (uint16_t)(20000 + y * 20);
            p[2] = (uint16_t)(15000 + 30000 * blob * blob);
        }
    float bx = 0, by = 0;
    ASSERT_EQ(search({{0.25f, 0.5f, 0.08f, 0, 0}}, 0, W, H, pic, bx, by, 0.5f), 0);
    // The search runs at scale 0.5, so its position is coarser; 0.03 allows 6 columns here and 4.5
    // rows for by.
    EXPECT_NEAR(bx, 0.75f, 0.03f);
    EXPECT_NEAR(by, 0.5f, 0.03f);
}

TEST_F(Stencils, VariationShowsEdgesAndNotFlatAreas)
{
    const int W = 64, H = 48;
    Pic48 pic(W * H * 3, 20000);
    for (int y = 0; y < H; ++y)
        for (int x = 32; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                pic[((size_t)y * W + x) * 3 + c] = 50000;
    Pic48 out(W * H * 3, 0);
    Pic48 one, eight;
    for (int threads : {1, 8}) {
        ThreadCount t(threads);
        std::fill(out.begin(), out.end(), 0);
        Pic48 src = pic;
        // Source and target are the same buffer, so the result must not depend on pixels already
        // overwritten, whatever the thread count.
        MP_UI_StencilCalcVariationToBuffer(W, H, src.data(), src.data(), 0.5f);
        (threads == 1 ? one : eight) = src;
    }
    EXPECT_EQ(one, eight);
    const auto at = [&](int x, int y) { return one[((size_t)y * W + x) * 3 + 1]; };
    // The step lies between columns 31 and 32, and both of its sides must show more than flat
    // areas far from it.
    EXPECT_GT(at(32, 24), at(5, 24));
    EXPECT_GT(at(31, 24), at(60, 24));
    EXPECT_EQ(at(5, 24), at(8, 30)); // flat is flat
    // A null picture does nothing.
    MP_UI_StencilCalcVariationToBuffer(W, H, nullptr, out.data(), 0.5f);
    EXPECT_EQ(out, Pic48(W * H * 3, 0));
}

} // namespace
