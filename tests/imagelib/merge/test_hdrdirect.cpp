// The direct weight operators (called by name only from code, no dispatcher
// row) against a plain reference of their formulas, their flat-picture
// rules and the tall-picture progress step.
#include "MP_calc.h"
#include "merge/mp_merge.h"
#include "../../common/mp_fixture_pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

using Pic = std::vector<uint16_t>;
using Fn = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

struct HdrDirect : ::testing::Test {
    // GoogleTest skips the test body after a fatal failure in SetUp, so no operator runs when the
    // initialisation fails.
    void SetUp() override { ASSERT_EQ(MP_UI_Init("", 4), 0); }
};

// p0 carries the radius in fiftieths: R = 3 gives 0.0601, and 50 x 0.0601 = 3.005, so the small
// addend keeps a truncation from landing on 2. R = 1 is sent as 0 while the reference still uses a
// radius of 1, which pins 0 down as the smallest window.
std::unique_ptr<MP_Params> params(int R, float p1, float p2, float d)
{
    auto p = mptest::windowParams(R, -1);
    p->p[0][0] = R <= 1 ? 0.0f : (float)R / 50.0f + 0.0001f;
    p->p[1][0] = p1;
    p->p[2][0] = p2;
    p->p[3][0] = d;
    return p;
}

// Stored weights span 1..65535, so 0 is never a result: 0 gives 1, 0.25 gives 16384, and 1 or more
// gives 65535.
int store(double v)
{
    v = std::min(1.0, std::max(0.0, v));
    return (int)((float)v * 65534.0f + 1.0f);
}

struct Op {
    const char *name;
    Fn fn;
};
// The name selects the branch in reference(), where entropy is the unchecked last case, so a new
// row needs its own branch there.
const Op kOps[] = {{"distance", MP_calcPixelHDRdistance},
                   {"rgrbgb", MP_calcPixelHDRrgrbgb},
                   {"gradient", MP_calcPixelHDRgradient},
                   {"entropy", MP_calcPixelHDRentropy}};

// Unclamped weight of pixel (x, y): a window mean weighted by nearness in position and luminance,
// times the closeness of the centre's luminance to p3, times (2 x p2)^3, which is 0.512 for p2 =
// 0.4 and 1.728 for 0.6. R must be at least 1, because q divides by its square.
double reference(const std::string &op, const Pic &pic, int W, int H, int R, const MP_Params &p, int x, int y)
{
    auto ch = [&](size_t i, int c) { return pic[3 * i + c] / 65535.0; };
    auto E = [&](size_t i) { return ch(i, 0) * p.lumr + ch(i, 1) * p.lumg + ch(i, 2) * p.lumb; };
    const size_t ci = (size_t)y * W + x;
    const double Ec = E(ci), q = 1.0 / (R * R);
    // p1 acts in opposite directions: 0.3 gives an exponent of 0.598 for distance but 1.394 for
    // rgrbgb. Gradient and entropy do not use b.
    const double b = op == "distance" ? p.p[1][0] * 1.99 + 0.001 : (1 - p.p[1][0]) * 1.99 + 0.001;
    double sa = 0, sau = 0, g[3] = {0, 0, 0};
    for (int dy = -R; dy <= R; ++dy)
        for (int dx = -R; dx <= R; ++dx) {
            // Neighbours outside the picture are left out, not repeated; the division by sa keeps
            // border pixels on the same scale as inner ones.
            if (x + dx < 0 || x + dx >= W || y + dy < 0 || y + dy >= H)
                continue;
            const size_t n = (size_t)(y + dy) * W + x + dx;
            const double En = E(n);
            double s;
            if (op == "distance") {
                const int i = std::min(65535, (int)((float)(dx * dx + dy * dy) * (float)q));
                s = std::exp(-i / 65535.0);
            } else {
                s = std::exp(-(dx * dx + dy * dy) * q);
            }
            // Equal luminance weighs 1000 x s, a difference of 0.1 only about 9.9 x s. The 0.001
            // prevents a division by zero, which the centre pixel would otherwise cause every
            // time.
            const double a = s / (std::fabs(Ec - En) + 0.001);
            sa += a;
            if (op == "distance") {
                const int k = (int)((float)En * 65535.0f);
                const double xk = k / 65535.0;
                sau += a * (k == 0 ? 0.0 : xk * std::pow(1 - xk, b));
            } else if (op == "rgrbgb") {
                // Each pair's difference takes the luminance weight of the channel that is not in
                // the pair.
                sau += a * std::pow(std::fabs(ch(n, 0) - ch(n, 1)) * p.lumb + std::fabs(ch(n, 0) - ch(n, 2)) * p.lumg +
                                        std::fabs(ch(n, 1) - ch(n, 2)) * p.lumr,
                                    b);
            } else if (op == "gradient") {
                for (int c = 0; c < 3; ++c)
                    g[c] += a * std::fabs(ch(n, c) - ch(ci, c));
            } else {
                // Black and white both add 0: the 0.001 keeps the logarithm finite at En = 0, and
                // at En = 1 its argument is exactly 1.
                sau += a * (-En * std::log2(0.999 * En + 0.001));
            }
        }
    const double mean = op == "gradient" ? p.lumr * g[0] / sa + p.lumg * g[1] / sa + p.lumb * g[2] / sa : sau / sa;
    return (1 - std::fabs(p.p[3][0] - Ec)) * mean * std::pow(2.0 * p.p[2][0], 3.0);
}

TEST_F(HdrDirect, MatchTheirFormulas)
{
    const int W = 12, H = 10;
    Pic src((size_t)W * H * 3);
    std::mt19937 rng(5);
    for (auto &v : src)
        v = (uint16_t)(rng() % 65536);
    for (const Op &op : kOps)
        for (int R : {1, 3})
            for (float p2 : {0.4f, 0.6f}) {
                auto p = params(R, 0.3f, p2, 0.4f);
                std::vector<uint16_t> dst((size_t)W * H, 0);
                ASSERT_EQ(op.fn(W, H, src.data(), dst.data(), 6, 2, p.get()), 0);
                int bad = 0;
                for (int y = 0; y < H; ++y)
                    for (int x = 0; x < W; ++x) {
                        const int want = store(reference(op.name, src, W, H, R, *p, x, y));
                        // The tolerance grows with the weight, 3 at the bottom and 63 at 60000.
                        // Only the first three mismatches of each setting are reported.
                        if (std::abs(dst[(size_t)y * W + x] - want) > 3 + want / 1000 && bad++ < 3)
                            ADD_FAILURE() << op.name << " R " << R << " (" << x << "," << y
                                          << "): " << dst[(size_t)y * W + x] << " want " << want;
                    }
            }
}

TEST_F(HdrDirect, FlatPictureRules)
{
    const int W = 6, H = 5;
    auto ones = [](const std::vector<uint16_t> &m) {
        for (uint16_t v : m)
            if (v != 1)
                return false;
        return true;
    };
    std::vector<uint16_t> dst((size_t)W * H);
    Pic grey = mptest::flatPic(W, H, 30000, 30000, 30000), colour = mptest::flatPic(W, H, 50000, 20000, 9000),
        black = mptest::flatPic(W, H, 0, 0, 0);
    auto p = params(2, 0.5f, 0.5f, 0.5f);
    ASSERT_EQ(MP_calcPixelHDRrgrbgb(W, H, grey.data(), dst.data(), 6, 2, p.get()), 0);
    EXPECT_TRUE(ones(dst)) << "a grey picture has no colour";
    ASSERT_EQ(MP_calcPixelHDRgradient(W, H, colour.data(), dst.data(), 6, 2, p.get()), 0);
    EXPECT_TRUE(ones(dst)) << "a flat picture has no gradient";
    ASSERT_EQ(MP_calcPixelHDRentropy(W, H, black.data(), dst.data(), 6, 2, p.get()), 0);
    EXPECT_TRUE(ones(dst)) << "black has no entropy";
    // Mid-grey with b2 = p1 x 1.99 + 0.001 = 1: u = 0.25 for every sample.
    Pic mid = mptest::flatPic(W, H, 32768, 32768, 32768);
    auto pm = params(2, 0.999f / 1.99f, 0.5f, 0.5f);
    // These weights are exact in binary and add up to 1, so the luminance is that of the grey
    // itself, about 0.5. With p3 and p2 at 0.5 both outer factors are then 1 and the 0.25 is
    // stored unscaled.
    pm->lumr = 0.25f, pm->lumg = 0.5f, pm->lumb = 0.25f;
    ASSERT_EQ(MP_calcPixelHDRdistance(W, H, mid.data(), dst.data(), 6, 2, pm.get()), 0);
    for (uint16_t v : dst)
        EXPECT_NEAR(v, store(0.25), 8);
}

TEST_F(HdrDirect, TallPicturesAreNoDivisionByZero)
{
    // 100000 / (height + 1) is 0 for a picture of 100000 rows or more.
    const int W = 1, H = 100000;
    Pic src = mptest::flatPic(W, H, 100, 200, 300);
    std::vector<uint16_t> dst((size_t)W * H, 0);
    auto p = params(1, 0.5f, 0.5f, 0.5f);
    EXPECT_EQ(MP_calcPixelHDRgradient(W, H, src.data(), dst.data(), 6, 2, p.get()), 0);
    // The map started at 0, so a 1 in the last row shows that the operator reached the end of the
    // picture.
    EXPECT_EQ(dst[H - 1], 1);
}

} // namespace
