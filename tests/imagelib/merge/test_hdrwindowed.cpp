// The windowed weight operators against a plain reference written from
// their formulas (square window, step 1), for the full window and the
// radius-1 neighbours; flat and black pictures; the window rows beyond the
// dispatcher's reach; cancel.
#include "MP_calc.h"
#include "merge/mp_merge.h"
#include "../../common/mp_fixture_pictures.h"
#include "hdrwindowed_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using Pic = std::vector<uint16_t>;
using namespace hdrref;

struct HdrWindowed : ::testing::Test {
    void SetUp() override
    {
        ASSERT_EQ(MP_UI_Init("", 4), 0);
        MP_UI_SetIsCalculatingCancelRequest(0);
    }
    void TearDown() override
    {
        MP_UI_SetIdealThreadCount(4);
        MP_UI_SetIsCalculatingCancelRequest(0);
    }
};

std::unique_ptr<MP_Params> params(int R, const Setting &s)
{
    auto p = mptest::windowParams(R, -1);
    p->kernel_exponent = 2.0f;
    p->p[0][0] = R <= 1 ? 0.0f : (float)R / 50.0f + 0.0001f;
    p->p[1][0] = s.p1;
    p->p[2][0] = s.p2;
    p->p[3][0] = s.d;
    p->p[5][0] = s.g;
    return p;
}

int run(const std::string &op, int W, int H, Pic &src, std::vector<uint16_t> &dst, MP_Params *p)
{
    return MP_UI_executeKernel(("MP_calcPixel" + op).c_str(), (uint32_t)W, (uint32_t)H, src.data(), dst.data(), 6, 2, p,
                               0, 0.0f, 1.0f);
}

Pic texture(int W, int H, unsigned seed)
{
    // No black pixel (the log member's black floor is tested on its own).
    std::mt19937 rng(seed);
    Pic p((size_t)W * H * 3);
    for (auto &v : p)
        v = (uint16_t)(1000 + rng() % 64000);
    return p;
}

TEST_F(HdrWindowed, MembersMatchTheirFormulas)
{
    const int W = 13, H = 11;
    // A strong texture and a gentle one (the members that multiply by 150
    // or take roots saturate on the strong one).
    Pic strong = texture(W, H, 3), gentle((size_t)W * H * 3);
    std::mt19937 rng(11);
    for (size_t i = 0; i < gentle.size(); ++i)
        gentle[i] = (uint16_t)(20000 + (i / 3 % W) * 300 + rng() % 200);
    const Setting settings[] = {{0.5f, 0.5f, 1.0f, 0.5f}, {0.8f, 0.3f, 1.7f, 0.2f}, {0.3f, 0.9f, 0.6f, 0.9f}};
    for (const Member &mb : kMembers)
        for (int R : {1, 3}) {
            int lo = 65535, hi = 0;
            for (Pic *src : {&strong, &gentle})
                for (const Setting &s : settings) {
                    auto p = params(R, s);
                    std::vector<uint16_t> dst((size_t)W * H, 4242);
                    ASSERT_EQ(run(mb.name, W, H, *src, dst, p.get()), 0) << mb.name;
                    const Ref ref{*src, W, H, R, s.d, s.g, std::pow(2.0 * s.p2, 3.0), (1 - s.p1) * 1.99 + 0.001, *p};
                    int bad = 0;
                    for (int y = 0; y < H; ++y)
                        for (int x = 0; x < W; ++x) {
                            const int want = store((ref.*mb.ref)(x, y));
                            const int got = dst[(size_t)y * W + x];
                            lo = std::min(lo, want);
                            hi = std::max(hi, want);
                            // Float sums against double: a few levels, more
                            // where a root steepens the curve near 0.
                            const int tol = 4 + want / 400;
                            if (std::abs(got - want) > tol && bad++ < 3)
                                ADD_FAILURE() << mb.name << " R " << R << " p2 " << s.p2 << " at (" << x << "," << y
                                              << "): " << got << " want " << want;
                        }
                }
            // The pictures spread the weights: maps of one value would prove little.
            EXPECT_GT(hi - lo, 50) << mb.name << " R " << R;
        }
}

TEST_F(HdrWindowed, FlatAndBlackPictures)
{
    const int W = 9, H = 7;
    for (int R : {1, 4})
        for (const Member &mb : kMembers) {
            for (uint16_t level : {0, 20000, 65535}) {
                Pic flat = mptest::flatPic(W, H, level, level, level);
                auto p = params(R, {0.7f, 0.5f, 1.0f, 0.5f});
                std::vector<uint16_t> dst((size_t)W * H, 0);
                ASSERT_EQ(run(mb.name, W, H, flat, dst, p.get()), 0);
                for (uint16_t v : dst) {
                    ASSERT_GE(v, 1) << mb.name;
                    // Equal neighbours give v = 0; black has no colour and
                    // no entropy. (Grey keeps a trace of colour in lumrgb:
                    // the truncated weights sum to 16382, not 16384.)
                    if (mb.flatIsOne || level == 0) {
                        ASSERT_EQ(v, 1) << mb.name << " level " << level << " R " << R;
                    }
                }
            }
        }
}

TEST_F(HdrWindowed, BlackNextToLightInTheLogMember)
{
    // log2(0) of a black pixel never reaches the index conversion: black
    // takes the level of the darkest non-black value, and its neighbours'
    // weights follow from that level.
    const int W = 6, H = 5;
    Pic src = texture(W, H, 8);
    for (int i = 0; i < 3 * W; ++i)
        src[(size_t)i] = 0;
    const Setting s{0.5f, 0.5f, 1.0f, 0.5f};
    for (int R : {1, 3}) {
        auto p = params(R, s);
        std::vector<uint16_t> dst((size_t)W * H, 0);
        ASSERT_EQ(run("HDRloglinear", W, H, src, dst, p.get()), 0);
        const Ref ref{src, W, H, R, s.d, s.g, 1.0, 0, *p};
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const int want = store(ref.loglinear(x, y));
                EXPECT_NEAR(dst[(size_t)y * W + x], want, 4 + want / 400) << "R " << R << " (" << x << "," << y << ")";
            }
    }
}

TEST_F(HdrWindowed, RowsBeyondTheDispatchersReachAreTheOperatorsOwn)
{
    // With a quality multiplier of 2 the operator's radius is twice the one
    // the dispatcher filled lx for. Stale half-widths in the rows beyond
    // must not change the result: garbage there gives the same map as zeros.
    const int W = 40, H = 40;
    Pic src = texture(W, H, 4);
    auto run2 = [&](short junk) {
        auto p = params(6, {0.5f, 0.5f, 1.0f, 0.5f});
        p->unit_kernel_multiplier = 2.0f;
        for (int dy = 7; dy <= 500; ++dy)
            p->lx[500 + dy] = p->lx[500 - dy] = junk;
        std::vector<uint16_t> dst((size_t)W * H, 0);
        EXPECT_EQ(run("HDRlinear", W, H, src, dst, p.get()), 0);
        return dst;
    };
    EXPECT_EQ(run2(0), run2(30000));
    EXPECT_EQ(run2(0), run2(-5));
}

TEST_F(HdrWindowed, CancelIsToldFromSuccess)
{
    Pic src = texture(8, 8, 1);
    std::vector<uint16_t> dst(64, 0);
    MP_UI_SetIsCalculatingCancelRequest(1);
    for (const Member &mb : kMembers) {
        auto p = params(3, {0.5f, 0.5f, 1.0f, 0.5f});
        EXPECT_EQ(run(mb.name, 8, 8, src, dst, p.get()), MP_HDR_CANCELLED) << mb.name;
    }
}

// ---- the detail operators ----

// v of (x, y): the detail plane from the four neighbours (squared mapped
// luminance steps, or the largest mapped channel step), summed over the
// square window (or centre and four neighbours at radius 1), square root,
// day/night factor of the mean channel value.
double detailRef(bool rgb, const Pic &pic, int W, int H, int R, const Setting &s, const MP_Params &p, int x, int y)
{
    auto at = [&](int xx, int yy) {
        return &pic[((size_t)std::min(H - 1, std::max(0, yy)) * W + std::min(W - 1, std::max(0, xx))) * 3];
    };
    auto T = [&](const uint16_t *c) {
        const int L = (int)(((int64_t)(int)(p.lumr * 16383.0f) * c[0] + (int64_t)(int)(p.lumg * 16383.0f) * c[1] +
                             (int64_t)(int)(p.lumb * 16383.0f) * c[2]) >>
                            14);
        return std::pow(L / 65535.0, std::sqrt((double)s.g)) * 65535.0;
    };
    auto mapc = [&](int v) {
        return (double)(int)((float)std::pow(v / 65535.0, std::pow((double)s.g, 1.5)) * 65535.0f);
    };
    auto D = [&](int xx, int yy) {
        const uint16_t *c = at(xx, yy);
        const uint16_t *nb[4] = {at(xx, yy - 1), at(xx, yy + 1), at(xx - 1, yy), at(xx + 1, yy)};
        double sum = 0;
        for (const uint16_t *n : nb) {
            if (rgb) {
                double m = 0;
                for (int ch = 0; ch < 3; ++ch)
                    m = std::max(m, std::fabs(mapc(n[ch]) - mapc(c[ch])));
                sum += m;
            } else {
                sum += (T(n) - T(c)) * (T(n) - T(c));
            }
        }
        return sum;
    };
    double sum = 0;
    if (R > 1) {
        for (int dy = -R; dy <= R; ++dy)
            for (int dx = -R; dx <= R; ++dx)
                if (x + dx >= 0 && x + dx < W && y + dy >= 0 && y + dy < H)
                    sum += D(x + dx, y + dy);
    } else {
        // The neighbours' own detail values, at positions clamped to the picture.
        auto Dc = [&](int xx, int yy) { return D(std::min(W - 1, std::max(0, xx)), std::min(H - 1, std::max(0, yy))); };
        sum = Dc(x, y - 1) + Dc(x - 1, y) + Dc(x, y) + Dc(x + 1, y) + Dc(x, y + 1);
    }
    const uint16_t *c = at(x, y);
    const int m = ((c[0] + c[1] + c[2]) * 5461) >> 14;
    return std::sqrt(sum) / 65535.0 * (1 - std::fabs(s.d - m / 65535.0)) * 0.2 * std::pow(2.0 * s.p2, 3.0);
}

TEST_F(HdrWindowed, DetailOperatorsMatchTheirFormulas)
{
    const int W = 14, H = 9;
    Pic src((size_t)W * H * 3);
    std::mt19937 rng(21);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = (uint16_t)(10000 + (i / 3 % W) * 900 + rng() % 20000);
    const Setting settings[] = {{0.5f, 0.5f, 1.0f, 0.5f}, {0.8f, 0.4f, 2.0f, 0.5f}, {0.6f, 0.7f, 0.5f, 0.5f}};
    for (bool rgb : {false, true})
        for (int R : {0, 1, 2, 5})
            for (const Setting &s : settings) {
                auto p = params(R, s);
                std::vector<uint16_t> dst((size_t)W * H, 4242);
                ASSERT_EQ(run(rgb ? "HDRrgbdetail" : "HDRdetail", W, H, src, dst, p.get()), 0);
                int bad = 0, lo = 65535, hi = 0;
                for (int y = 0; y < H; ++y)
                    for (int x = 0; x < W; ++x) {
                        const int want = store(detailRef(rgb, src, W, H, R, s, *p, x, y));
                        const int got = dst[(size_t)y * W + x];
                        lo = std::min(lo, want);
                        hi = std::max(hi, want);
                        if (std::abs(got - want) > 3 + want / 2000 && bad++ < 3)
                            ADD_FAILURE() << (rgb ? "rgb" : "lum") << " R " << R << " (" << x << "," << y
                                          << "): " << got << " want " << want;
                    }
                // Not one value (the rgb member's unsquared steps stay small
                // at radius 1: a few hundred levels at most).
                EXPECT_GT(hi - lo, 5) << (rgb ? "rgb" : "lum") << " R " << R;
            }
}

TEST_F(HdrWindowed, DetailOfFlatAndFarPictures)
{
    // A flat picture has no detail: 1 everywhere. With d = 1 a black pixel's
    // day/night factor is 0: 1 as well, whatever the detail.
    for (const char *op : {"HDRdetail", "HDRrgbdetail"})
        for (int R : {0, 4}) {
            Pic flat = mptest::flatPic(7, 6, 30000, 20000, 10000);
            auto p = params(R, {1.0f, 0.5f, 1.0f, 0.5f});
            std::vector<uint16_t> dst(42, 0);
            ASSERT_EQ(run(op, 7, 6, flat, dst, p.get()), 0);
            for (uint16_t v : dst)
                ASSERT_EQ(v, 1) << op;
            Pic checker((size_t)7 * 6 * 3, 0);
            for (size_t i = 0; i < 42; i += 2)
                checker[3 * i + 1] = 60000;
            auto far = params(R, {1.0f, 1.0f, 1.0f, 0.5f});
            ASSERT_EQ(run(op, 7, 6, checker, dst, far.get()), 0);
            for (size_t i = 1; i < 42; i += 2)
                ASSERT_EQ(dst[i], 1) << op << " black pixel " << i;
        }
}

} // namespace
