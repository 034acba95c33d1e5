// The selective-painting brush stamp: the fill brush's paraboloid disc and
// the ray brush's cone without edges, a hard picture edge that stops the
// fill, the radius and ray count, and the same stamp for any thread count.
#include "MP_calc.h"
#include "mask/mp_mask.h"
#include "mp_test_pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

using Map = std::vector<uint16_t>;
using mptest::Pic48;
using mptest::ThreadCount;

const int S = 1024, C = 512;

Map stamp()
{
    const uint16_t *b = MP_UI_GetSPBrushPointer();
    return Map(b, b + size_t(S) * S);
}

TEST(MaskBrush, RadiusRaysAndSizes)
{
    EXPECT_EQ(510, mp_sp_brush_radius(1.0f));
    EXPECT_EQ(3204, mp_sp_brush_rays(510));
    EXPECT_EQ(1, mp_sp_brush_radius(0.0f));
    EXPECT_EQ(1, mp_sp_brush_radius(NAN));
    EXPECT_EQ(510, mp_sp_brush_radius(7.0f));
}

TEST(MaskBrush, FillWithoutEdgesIsTheParaboloidDisc)
{
    const int W = 300, H = 200;
    Pic48 pic = mptest::randomPic(W, H, 3); // noise everywhere: edge 0 ignores it
    for (float opacity : {1.0f, 0.4f}) {
        MP_UI_CalcSPBrush(2, 150, 100, W, H, pic.data(), 0.2f, opacity, 0.0f, 0.0f);
        const Map got = stamp();
        const int r = int(0.2f * 510);
        const long R2 = long(r) * r;
        const float s = opacity * 65535.0f;
        for (int i = 0; i < S; ++i)
            for (int j = 0; j < S; ++j) {
                const long d2 = long(i - C) * (i - C) + long(j - C) * (j - C);
                int want = 0;
                if (i == C && j == C)
                    want = int(s);
                else if (d2 <= R2)
                    want = int(float(R2 - d2) * (s / float(R2)));
                ASSERT_EQ(want, got[size_t(i) * S + j]) << i << "," << j << " opacity " << opacity;
            }
    }
}

TEST(MaskBrush, RaysWithoutEdgesAreALinearCone)
{
    const int W = 64, H = 64;
    Pic48 pic = mptest::randomPic(W, H, 5);
    MP_UI_CalcSPBrush(1, 10, 60, W, H, pic.data(), 0.25f, 1.0f, 0.0f, 0.0f);
    const Map got = stamp();
    const int r = int(0.25f * 510);
    EXPECT_EQ(65535, got[size_t(C) * S + C]);
    const int w = int(65536.0f / float(r));
    int previous = 65535;
    for (int k = 1; k <= r + 3; ++k) {
        const int up = got[size_t(C - k) * S + C];
        const int least = std::max(0, 65535 - k * w);
        EXPECT_GE(up, (least * 16384) >> 14) << k;
        EXPECT_LE(up, previous) << k;
        previous = up;
    }
    for (int i = 0; i < S; ++i)
        for (int j = 0; j < S; ++j)
            if ((i - C) * (i - C) + (j - C) * (j - C) > (r + 3) * (r + 3)) {
                ASSERT_EQ(0, got[size_t(i) * S + j]) << i << "," << j;
            }
}

TEST(MaskBrush, AHardEdgeStopsTheFillAndDrainsTheRays)
{
    const int W = 400, H = 300;
    Pic48 pic(size_t(W) * H * 3, 8000);
    for (int y = 0; y < H; ++y)
        for (int x = 230; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                pic[(size_t(y) * W + x) * 3 + c] = 60000;
    // Brush at (200, 150), radius 102: the edge lies 30 columns right of it.
    for (int type : {2, 1}) {
        MP_UI_CalcSPBrush(type, 200, 150, W, H, pic.data(), 0.2f, 1.0f, 1.0f, 0.0f);
        const Map got = stamp();
        for (int i = C - 90; i <= C + 90; ++i)
            for (int j = C + 36; j < C + 100; ++j)
                ASSERT_EQ(0, got[size_t(i) * S + j]) << "type " << type << " beyond the edge " << i << "," << j;
        EXPECT_GT(got[size_t(C) * S + C - 60], 0) << type;
    }
    // A brush on a corner: the window repeats the corner pixel, no edge.
    Pic48 flat(size_t(W) * H * 3, 30000);
    MP_UI_CalcSPBrush(2, 0, 0, W, H, flat.data(), 0.3f, 1.0f, 1.0f, 0.0f);
    const Map corner = stamp();
    EXPECT_GT(corner[size_t(C + 140) * S + C + 30], 0);
    EXPECT_GT(corner[size_t(C - 140) * S + C - 30], 0);
}

TEST(MaskBrush, SoftnessBlursAndOtherTypesKeepTheStamp)
{
    const int W = 100, H = 100;
    Pic48 pic(size_t(W) * H * 3, 20000);
    MP_UI_CalcSPBrush(2, 50, 50, W, H, pic.data(), 1.0f, 1.0f, 0.0f, 0.0f);
    Map want = stamp();
    // k = (int)(1 x 510 x 0.1) = 51: size 51 in two passes.
    EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(51, 2, S, S, want.data(), want.data(), 2, 2), MP_OK);
    MP_UI_CalcSPBrush(2, 50, 50, W, H, pic.data(), 1.0f, 1.0f, 0.0f, 1.0f);
    EXPECT_EQ(want, stamp());
    MP_UI_CalcSPBrush(7, 50, 50, W, H, pic.data(), 0.1f, 1.0f, 0.0f, 0.0f);
    EXPECT_EQ(want, stamp());
    MP_UI_ClearSPBrush();
    EXPECT_EQ(Map(size_t(S) * S, 0), stamp());
}

TEST(MaskBrush, SameStampForAnyThreadCount)
{
    const int W = 500, H = 400;
    Pic48 pic = mptest::randomPic(W, H, 9);
    for (int i = 0; i < W * H; ++i)
        if ((i / W) % 50 < 3)
            pic[size_t(i) * 3] = pic[size_t(i) * 3 + 1] = pic[size_t(i) * 3 + 2] = 0;
    for (int type : {1, 2}) {
        Map first;
        for (int threads : {1, 4, 32}) {
            ThreadCount t(threads);
            MP_UI_CalcSPBrush(type, 250, 200, W, H, pic.data(), 0.6f, 0.8f, 0.05f, 0.2f);
            if (first.empty())
                first = stamp();
            else
                EXPECT_EQ(first, stamp()) << "type " << type << " threads " << threads;
        }
    }
}

// An H-tree maze: corridors that branch into four at every level and end in
// rooms, so the fill enters a few hundred rooms at the same step and its
// frontier holds over twice what the open disc ever holds (at most 4 x 510
// positions). The stamp must still be the paraboloid over exactly the region
// a plain breadth-first search reaches through the library's edge map.
void hTree(Pic48 &pic, int W, int cx, int cy, int L, int half, int room, int levels)
{
    auto bar = [&](int x0, int y0, int x1, int y1) {
        for (int y = std::min(y0, y1) - half; y <= std::max(y0, y1) + half; ++y)
            for (int x = std::min(x0, x1) - half; x <= std::max(x0, x1) + half; ++x)
                if (x >= 0 && y >= 0 && x < W && y < W)
                    for (int c = 0; c < 3; ++c)
                        pic[(size_t(y) * W + x) * 3 + c] = 60000;
    };
    bar(cx - L, cy, cx + L, cy);
    bar(cx - L, cy - L, cx - L, cy + L);
    bar(cx + L, cy - L, cx + L, cy + L);
    for (int sx : {-1, 1})
        for (int sy : {-1, 1}) {
            if (levels > 1)
                hTree(pic, W, cx + sx * L, cy + sy * L, L / 2, half, room, levels - 1);
            else // a room at each end of the last level
                bar(cx + sx * L - room + half, cy + sy * L - room + half, cx + sx * L + room - half,
                    cy + sy * L + room - half);
        }
}

TEST(MaskBrush, FillThroughAMazeOfRooms)
{
    const int W = 1024;
    Pic48 pic(size_t(W) * W * 3, 0);
    hTree(pic, W, C, C, 224, 8, 16, 4);
    MP_UI_CalcSPBrush(2, C, C, W, W, pic.data(), 1.0f, 1.0f, 1.0f, 0.0f);
    const Map got = stamp();
    const uint16_t *edges = MP_UI_GetSPLumBaseBrushPointer();
    // The threshold at full edge detection: (int)((1 - 0.99) x 2048).
    const int T = int((1.0f - 0.99f) * 2048.0f);
    const int r = 510;
    const long R2 = long(r) * r;
    const float scale = 65535.0f / float(R2);
    Map want(size_t(S) * S, 0);
    std::vector<char> seen(size_t(S) * S, 0);
    for (int i = 0; i < S; ++i)
        for (int j = 0; j < S; ++j)
            seen[size_t(i) * S + j] = long(i - C) * (i - C) + long(j - C) * (j - C) <= R2 ? 0 : 1;
    std::vector<int> cur{C * S + C}, next;
    seen[size_t(C) * S + C] = 1;
    want[size_t(C) * S + C] = 65535;
    size_t widest = 0, reached = 1;
    while (!cur.empty()) {
        next.clear();
        for (int p : cur)
            for (int q : {p - S, p - 1, p + 1, p + S}) {
                if (q < 0 || q >= S * S || seen[q] || edges[q] >= T)
                    continue;
                seen[q] = 1;
                const long di = q / S - C, dj = q % S - C;
                want[q] = uint16_t(int(float(R2 - di * di - dj * dj) * scale));
                next.push_back(q);
            }
        widest = std::max(widest, next.size());
        reached += next.size();
        cur.swap(next);
    }
    EXPECT_GT(widest, 4096u);
    EXPECT_GT(reached, 100000u);
    EXPECT_EQ(want, got);
}

} // namespace
