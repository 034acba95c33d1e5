// The iterative tone mapping: the masking curve mixes the chain's result back
// with the source, threads and in-place runs agree, an iteration count below 1
// runs one iteration, the aura step of the artwork family runs inside the
// chain, and buffers that cannot be had fail it before anything is written.
#include "tonemap_fixture.h"
#include "MP_kernels.h"

using namespace tmtest;

namespace {

struct Style {
    int iterations = 4;
    float softness = 3.0f, softpow = 1.0f;
    int detail = 0;
    float brightness = 0, brillance = 0, shadows = 0, lights = 0, normshadows = 0, normlights = 0, aura = 0, color = 0;
    void apply() const
    {
        MP_UI_SetToneMappingStyleModeParameters(iterations, softness, softpow, detail, brightness, brillance, shadows,
                                                lights, normshadows, normlights, aura, color);
    }
};

struct TMIter : Library {
    void SetUp() override
    {
        Library::SetUp();
        Style().apply();
    }
    void TearDown() override
    {
        Style().apply();
        Library::TearDown();
    }
};

std::unique_ptr<MP_Params> iterParams(float mask)
{
    auto p = tmParams(0, 0.501f, 0.25f, mask);
    p->p[0][0] = 0.0f;
    return p;
}

const Kernel kFlavours[] = {MP_calcPixelTMitercontrast, MP_calcPixelTMiterbrillance};

TEST_F(TMIter, MaskingCurveAtZeroReturnsTheSourceAndAtOneTheChainsResult)
{
    const int W = 12, H = 10;
    const Pic src = randomPic(W, H, 3);
    for (Kernel k : kFlavours) {
        auto zero = iterParams(0.0f);
        EXPECT_EQ(run(k, W, H, src, *zero), src);
        auto one = iterParams(1.0f);
        int rc = -5;
        const Pic full = run(k, W, H, src, *one, &rc);
        EXPECT_EQ(rc, 0);
        EXPECT_GT(maxDiff(full, src), 0);
        // Half the curve gives, per pixel, a value between source and result.
        auto half = iterParams(0.5f);
        const Pic mixed = run(k, W, H, src, *half);
        for (size_t i = 0; i < src.size(); ++i) {
            EXPECT_GE(mixed[i] + 1, std::min(src[i], full[i])) << i;
            EXPECT_LE(mixed[i], std::max(src[i], full[i]) + 1) << i;
        }
    }
}

TEST_F(TMIter, OneThreadEqualsEightAndInPlaceEqualsSeparateBuffers)
{
    const int W = 17, H = 140;
    const Pic src = randomPic(W, H, 7);
    Style st;
    st.brightness = 0.4f;
    st.lights = 0.3f;
    st.normshadows = 0.2f;
    st.color = 0.5f;
    st.detail = 1;
    st.apply();
    for (Kernel k : kFlavours) {
        auto p = iterParams(0.8f);
        expectThreadAndPlaceInvariant(k, W, H, src, *p, "chain");
        p->p[6][1] = 70.0f; // final layer blend
        expectThreadAndPlaceInvariant(k, W, H, src, *p, "chain with blend");
    }
}

TEST_F(TMIter, LayerOpacityMixesTheResultWithTheSource)
{
    const int W = 9, H = 8;
    const Pic src = randomPic(W, H, 13);
    auto p = iterParams(1.0f);
    const Pic full = run(MP_calcPixelTMitercontrast, W, H, src, *p);
    p->p[6][1] = 0.0f;
    const Pic none = run(MP_calcPixelTMitercontrast, W, H, src, *p);
    for (size_t i = 0; i < src.size(); ++i)
        EXPECT_EQ(none[i], roundTrip(src[i])) << i;
    p->p[6][1] = 50.0f;
    const Pic half = run(MP_calcPixelTMitercontrast, W, H, src, *p);
    for (size_t i = 0; i < src.size(); ++i)
        EXPECT_NEAR((double)half[i], 0.5 * src[i] + 0.5 * full[i], 1.5) << i;
}

TEST_F(TMIter, AnIterationCountBelowOneRunsOneIteration)
{
    const int W = 10, H = 9;
    const Pic src = randomPic(W, H, 17);
    auto p = iterParams(1.0f);
    Style st;
    st.iterations = 1;
    st.apply();
    const Pic one = run(MP_calcPixelTMiterbrillance, W, H, src, *p);
    for (int n : {0, -3}) {
        st.iterations = n;
        st.apply();
        int rc = -5;
        EXPECT_EQ(run(MP_calcPixelTMiterbrillance, W, H, src, *p, &rc), one) << n;
        EXPECT_EQ(rc, 0);
    }
}

// The aura step belongs to the artwork family and is part of every chain that
// asks for an aura: the chain runs it and reports success.
TEST_F(TMIter, TheAuraStepRunsInsideTheChainAndReportsSuccess)
{
    const int W = 8, H = 7;
    const Pic src = randomPic(W, H, 19);
    Style st;
    st.aura = 0.5f;
    st.apply();
    auto p = iterParams(1.0f);
    for (Kernel k : kFlavours) {
        int rc = -5;
        const Pic out = run(k, W, H, src, *p, &rc);
        EXPECT_EQ(rc, 0);
        EXPECT_NE(out, Pic(src.size(), 0x1234));
    }
}

TEST_F(TMIter, MissingBuffersReturnMinusOneAndLeaveTheDestination)
{
    Pic src(3 * 16, 100), dst(3 * 16, 0x4321);
    auto p = iterParams(1.0f);
    for (Kernel k : kFlavours)
        EXPECT_EQ(k(300000, 300000, src.data(), dst.data(), 6, 6, p.get()), -1);
    EXPECT_EQ(dst, Pic(3 * 16, 0x4321));
}

// Thin pictures: every pixel is written, and a damaged strength, light
// compression or layer opacity from a file acts as its default or clamped value.
TEST_F(TMIter, OnePixelPicturesWithDamagedValuesActAsTheirClampedValues)
{
    using namespace mptest;
    const char *names[] = {"TMitercontrast", "TMiterbrillance"};
    for (int i = 0; i < 2; ++i) {
        auto p = iterParams(1.0f);
        p->p[6][1] = 60.0f;
        expectThinPicturesActAs(kFlavours[i], *p,
                                sliderDamages(1, 0, 0.501f) + sliderDamages(2, 0, 0.25f) + opacityDamages(6), names[i],
                                23);
    }
}

} // namespace
