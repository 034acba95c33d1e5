// Structure detection: the structure buffer, the scene types and the blend
// and show of the masks.
#include "MP_calc.h"
#include "stats_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace statsfix;

namespace {

using Mask = std::vector<short>;

// Runs a detection and returns the number of the mask (1..4) holding pixel 0
// (0 when none holds it).
int detect(int type, const Pic &p, int W, int H, std::vector<Mask> &m)
{
    m.assign(4, Mask((size_t)W * H, -5));
    MP_calcStructureDetection(type, p.data(), nullptr, W, H, m[0].data(), m[1].data(), m[2].data(), m[3].data(), 0.0f);
    for (int k = 0; k < 4; ++k)
        if (m[k][0] == 32767)
            return k + 1;
    return 0;
}

} // namespace

TEST(Structure, BufferDirectionAndDetail)
{
    const int W = 5, H = 4;
    Pic p = constant(W, H, 0, 0, 0);
    const unsigned short L = 40000;
    p[0] = p[1] = p[2] = L; // one dot at the corner
    std::vector<unsigned short> s((size_t)W * H * 5);
    MP_calcStructureBuffer(p.data(), W, H, s.data());
    EXPECT_EQ(s[0], L);
    EXPECT_NEAR(s[1], (int)(65535 * std::sqrt(L / 65535.0)), 2);
    // Its eight neighbours, also across the edges (wrap-around), see detail.
    for (auto xy : {std::pair<int, int>{1, 0}, {4, 0}, {0, 3}, {4, 3}, {1, 1}})
        EXPECT_GT(s[((size_t)xy.second * W + xy.first) * 5 + 1], 0) << xy.first << "," << xy.second;
    EXPECT_EQ(s[((size_t)2 * W + 2) * 5 + 1], 0);
    // A black pixel has the grey direction.
    for (int c = 2; c < 5; ++c)
        EXPECT_EQ(s[((size_t)2 * W + 2) * 5 + c], 37836);
}

TEST(Structure, SceneTypesSortGreysAndSky)
{
    const int W = 6, H = 5;
    std::vector<Mask> m;
    const Pic greyPic = constant(W, H, 32768, 32768, 32768);
    const Pic sky = constant(W, H, 0, 0, 65535);
    struct Case {
        const char *name;
        int type;
        const Pic *pic;
        int mask;
    } cases[] = {{"grey Schneeberg", 7, &greyPic, 1}, {"grey Landscape", 1, &greyPic, 3}, {"sky Beach", 3, &sky, 2},
                 {"sky Landscape", 1, &sky, 2},       {"sky Altstadt", 2, &sky, 1},       {"sky Blumen", 4, &sky, 1}};
    for (const Case &c : cases) {
        EXPECT_EQ(detect(c.type, *c.pic, W, H, m), c.mask) << c.name;
        // Strength 0 blurs nothing: every pixel is in exactly that mask.
        for (size_t i = 0; i < (size_t)W * H; ++i)
            ASSERT_EQ(m[c.mask - 1][i], 32767) << c.name;
    }
    // A type outside 1..10 leaves the masks cleared.
    EXPECT_EQ(detect(11, greyPic, W, H, m), 0);
    for (const Mask &k : m)
        for (short v : k)
            ASSERT_EQ(v, 0);
}

TEST(Structure, BlendAndShowOfFullMasks)
{
    const int W = 3, H = 2;
    Mask full((size_t)W * H, 32767), none((size_t)W * H, 0);
    const Pic un = constant(W, H, 1000, 2000, 3000);
    Pic pr = constant(W, H, 50000, 40000, 30000);
    MP_blendStructureDetection(un.data(), pr.data(), W, H, full.data(), none.data(), none.data(), none.data(), 1.0f,
                               1.0f, 1.0f, 1.0f);
    // alpha = 16383 of 16384.
    EXPECT_EQ(pr[0], (1000 * 1 + 50000 * 16383) >> 14);
    EXPECT_EQ(pr[2], (3000 * 1 + 30000 * 16383) >> 14);
    Pic out(W * H * 3, 9);
    MP_showStructureDetection(un.data(), out.data(), W, H, full.data(), none.data(), none.data(), none.data(), 1.0f,
                              0.0f, 0.0f, 0.0f, 0xFF8000, 0, 0, 0);
    EXPECT_EQ(out[0], 65535);
    EXPECT_NEAR(out[1], 32768, 300);
    EXPECT_EQ(out[2], 0);
}
