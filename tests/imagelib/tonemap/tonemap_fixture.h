// Shared set-up of the tone-mapping tests: the library started once per
// test, small generated pictures and the operators' parameter blocks.
#pragma once
#include "MP_calc.h"
#include "core/mp_core.h"
#include "dispatch/mp_frame.h"
#include "mp_fixture_pictures.h"
#include "mp_test_pictures.h"
#include "tonemap/mp_tonemap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tmtest {

using Pic = mptest::Pic48;
using mptest::maxDiff;
using mptest::randomPic;

using Kernel = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

/* A parameter block of the tone-mapping rows: radius R (p[0][0] = R / 500,
 * window rows of half-width R, step 1), strength, light compression, the
 * masking curve flat at `mask`, layer type 0 at full opacity, no geometry,
 * no edge protection. */
inline std::unique_ptr<MP_Params> tmParams(int R, float strength, float licomp, float mask = 1.0f)
{
    auto p = mptest::windowParams(R, 6);
    p->p[0][0] = (float)R / 500.0f + 0.0001f;
    p->p[1][0] = strength;
    p->p[2][0] = licomp;
    mptest::flatCurve(*p, 5, mask);
    p->tmedgeprotectexp = 1.0f;
    p->tmedgeprotectmul = 0.0f;
    return p;
}

inline Pic run(Kernel k, int W, int H, const Pic &src, const MP_Params &p, int *rc = nullptr)
{
    Pic in = src, out(src.size(), 0x1234);
    std::unique_ptr<MP_Params> q(new MP_Params(p));
    const int r = k(W, H, in.data(), out.data(), 6, 6, q.get());
    if (rc)
        *rc = r;
    return out;
}

inline Pic runInPlace(Kernel k, int W, int H, const Pic &src, const MP_Params &p)
{
    Pic io = src;
    std::unique_ptr<MP_Params> q(new MP_Params(p));
    k(W, H, io.data(), io.data(), 6, 6, q.get());
    return io;
}

struct Library : ::testing::Test {
    void SetUp() override
    {
        ASSERT_EQ(MP_UI_Init("", 4), 0);
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetAdaptiveLumPerPixelMode(0);
        MP_UI_SetIsCalculatingCancelRequest(0);
    }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetIdealThreadCount(4);
        MP_UI_SetIsCalculatingCancelRequest(0);
    }
};

/* 1 thread against 8 threads, and in place against out of place. */
inline void expectThreadAndPlaceInvariant(Kernel k, int W, int H, const Pic &src, const MP_Params &p, const char *what)
{
    MP_UI_SetIdealThreadCount(1);
    const Pic one = run(k, W, H, src, p);
    MP_UI_SetIdealThreadCount(8);
    const Pic eight = run(k, W, H, src, p);
    const Pic inplace = runInPlace(k, W, H, src, p);
    MP_UI_SetIdealThreadCount(4);
    EXPECT_EQ(one, eight) << what;
    EXPECT_EQ(eight, inplace) << what;
}

/* The pictures one pixel wide, high, or both. */
inline const std::pair<int, int> kThinSizes[] = {{1, 9}, {9, 1}, {1, 1}};

/* Damages of the radius slider p[0][0]: a value that is no number or far
 * below counts as radius 0, infinity and huge values as the largest radius. */
inline std::vector<mptest::Damage> radiusDamages()
{
    const float inf = std::numeric_limits<float>::infinity();
    return {{0, 0, std::numeric_limits<float>::quiet_NaN(), 0.0f},
            {0, 0, inf, 1.0f},
            {0, 0, -inf, 0.0f},
            {0, 0, 1e30f, 1.0f},
            {0, 0, -1e30f, 0.0f}};
}

/* On every thin picture the kernel writes every pixel, and each damaged
 * value of the table gives the picture of the value it acts as. */
inline void expectThinPicturesActAs(Kernel k, const MP_Params &base, const std::vector<mptest::Damage> &table,
                                    const std::string &name, unsigned seed)
{
    for (auto [W, H] : kThinSizes) {
        const Pic src = randomPic(W, H, seed);
        const std::string what = name + " " + std::to_string(W) + "x" + std::to_string(H);
        mptest::expectActsAs(k, src, W, H, base, nullptr, what);
        mptest::expectDamagesActAs(k, src, W, H, base, table, what);
    }
}

/* A source value converted to float and back, as the kernels store an
 * untouched pixel. */
inline uint16_t roundTrip(uint16_t v) { return (uint16_t)(int)((float)v * (1.0f / 65535.0f) * 65535.0f); }

} // namespace tmtest
