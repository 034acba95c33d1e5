// Streak effects: a flat picture gets no streaks, the source is only read,
// deposits add up to the same bytes on every thread count, the fixed-point and the
// floating-point walks (sides up to 32766 / from 32767) draw the same
// streaks.
#include "artwork_fixture.h"
#include "MP_kernels.h"

#include <algorithm>
#include <cmath>

using namespace arttest;

namespace {

using Streaks = Library;

struct Kernel {
    const char *name;
    MP_KernelFunc fn;
};
const Kernel kKernels[] = {{"Kirlian", MP_calcPixelKirlian}, {"Fire", MP_calcPixelFire}, {"Smoke", MP_calcPixelSmoke}};

std::unique_ptr<MP_Params> streakParams(float psf = 0.2f)
{
    auto p = params(8);
    p->previewscalingfactor = psf;
    p->kernel_exponent = 2.0f;
    p->cpu_loopstep_mulitplier = 11.0f;
    p->p[0][0] = 0.2f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.6f;
    p->p[3][0] = 0.5f;
    p->p[4][0] = 0.5f;
    p->p[5][0] = 0.6f;
    p->p[6][0] = 0.0f;
    p->p[7][2] = 0.7f;
    p->p[7][3] = 0.22f;
    p->p[7][4] = 0.05f;
    MP_setKernelSuperquadricTable((int)(25 * psf), p.get());
    return p;
}

/* A picture with structure: bright discs on a dark ramp. */
Pic structured(int W, int H)
{
    Pic p((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const bool disc = ((x / 9) + (y / 7)) % 3 == 0;
            for (int c = 0; c < 3; ++c)
                p[((size_t)y * W + x) * 3 + c] = (uint16_t)(disc ? 52000 - 9000 * c : 4000 + 40 * x + 30 * y);
        }
    return p;
}

TEST_F(Streaks, FlatPictureGetsNoStreaks)
{
    const int W = 40, H = 30;
    const Pic flat((size_t)W * H * 3, 30000);
    for (const Kernel &k : kKernels) {
        auto p = streakParams();
        p->p[3][0] = 1.0f; // Kirlian: the whole reduced picture under the glow
        const Pic out = run(k.fn, flat, W, H, *p);
        // No streak: the picture stays flat (Kirlian shows its reduced copy,
        // fire and smoke the source itself).
        for (size_t i = 3; i < out.size(); ++i)
            ASSERT_EQ(out[i], out[i % 3]) << k.name << " " << i;
        if (k.fn != MP_calcPixelKirlian)
            EXPECT_LE(maxDiff(out, flat), 1) << k.name;
        else
            EXPECT_LE(maxDiff(out, flat), 64) << k.name;
    }
}

TEST_F(Streaks, SourceIsOnlyReadAndInPlaceEqualsSeparate)
{
    const int W = 48, H = 36;
    const Pic src = structured(W, H);
    for (const Kernel &k : kKernels) {
        auto p = streakParams();
        const Pic out = run(k.fn, src, W, H, *p); // checks the source bytes after the call
        EXPECT_GT(maxDiff(out, src), 1000) << k.name;
        Pic inplace = src;
        MP_Params q = *p;
        ASSERT_EQ(k.fn(W, H, inplace.data(), inplace.data(), 6, 6, &q), 0);
        EXPECT_LE(maxDiff(inplace, out), 1) << k.name;
    }
}

TEST_F(Streaks, DepositsAddUpTheSameOnOneAndEightThreads)
{
    // The deposits are fixed-point integers, so their sum does not depend on
    // the order the walks run in: the same bytes on every thread count.
    const int W = 64, H = 70;
    const Pic src = structured(W, H);
    for (const Kernel &k : kKernels) {
        auto p = streakParams();
        p->p[6][0] = 0.5f; // Kirlian's unrest: flowing walks that cross each other
        Pic one;
        {
            mptest::ThreadCount t(1);
            one = run(k.fn, src, W, H, *p);
        }
        for (int threads : {2, 3, 8, 15}) {
            mptest::ThreadCount t(threads);
            const Pic more = run(k.fn, src, W, H, *p);
            EXPECT_EQ(mptest::firstDiff(one, more), -1) << k.name << " " << threads << " threads";
        }
    }
}

TEST_F(Streaks, FixedAndFloatWalksMeetAtTheSizeLimit)
{
    // 32766 columns take the fixed-point walks, 32767 the floating-point
    // ones; the columns both pictures share get the same streaks (the
    // structure lies far from the right edge, which the walks never reach).
    // Velocities and pulls are rounded to the fixed-point step, and the glow
    // is scaled by its largest value, so the two agree in the whole rather
    // than channel by channel.
    const int H = 3, kept = 32000;
    for (const Kernel &k : {kKernels[0], kKernels[1]}) {
        Pic outs[2];
        for (int wide = 0; wide < 2; ++wide) {
            const int W = 32766 + wide;
            Pic src((size_t)W * H * 3);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x)
                    for (int c = 0; c < 3; ++c)
                        src[((size_t)y * W + x) * 3 + c] =
                            (uint16_t)(x >= 16000 || (x / 5) % 2 ? 50000 : 3000 + 7000 * y);
            auto p = streakParams(0.04f);
            p->p[0][0] = 0.0f;
            p->p[4][0] = 0.8f; // Kirlian: streaks along the gradient; fire: some wind
            p->p[5][0] = 0.5f; // Kirlian: no cohesion, so straight walks
            const Pic out = run(k.fn, src, W, H, *p);
            outs[wide].resize((size_t)kept * H * 3);
            for (int y = 0; y < H; ++y)
                std::copy(out.begin() + (size_t)y * W * 3, out.begin() + ((size_t)y * W + kept) * 3,
                          outs[wide].begin() + (size_t)y * kept * 3);
        }
        double s0 = 0, s1 = 0;
        for (size_t i = 0; i < outs[0].size(); ++i) {
            s0 += outs[0][i];
            s1 += outs[1][i];
        }
        EXPECT_NEAR(s0, s1, 0.05 * s0) << k.name;
        EXPECT_LE(countDiff(outs[0], outs[1], 2), (int)(outs[0].size() / 4)) << k.name;
    }
}

} // namespace
