// Brightness flattening: strength 0 is an exact copy, the weight table, flat
// areas near and far from the base colour, and the progress spans.
#include "tone_fixture.h"
#include "tone/mp_tone.h"
#include "MP_kernels.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using namespace tonetest;

using Flatten = Library;

std::unique_ptr<MP_Params> flattenParams(float s)
{
    auto p = params(4);
    p->p[0][0] = s;
    p->p[1][0] = 0.2f;
    p->p[2][0] = 0.5f;
    p->p[3][2] = p->p[3][3] = p->p[3][4] = 0.15f;
    return p;
}

TEST_F(Flatten, FlatteningAtStrengthZeroIsAnExactCopy)
{
    const int W = 30, H = 20;
    const Pic pic = randomPic(W, H, 60);
    EXPECT_EQ(run(MP_calcPixelFlattenLuminance, pic, W, H, *flattenParams(0.0f)), pic);
    Pic inplace = pic;
    // The kernel takes a mutable block, so it gets a copy; the helper's own block is freed once
    // this statement ends.
    MP_Params copy = *flattenParams(0.0f);
    ASSERT_EQ(MP_calcPixelFlattenLuminance(W, H, inplace.data(), inplace.data(), 6, 6, &copy), 0);
    EXPECT_EQ(inplace, pic);
}

TEST_F(Flatten, FlatteningWeightTableFallsFromTheBaseLuminance)
{
    MP_table_calcPixelFlattenLuminance(0.3f, 1.0f, 0.0f); /* width 0.1 */
    // Index 19660 maps back to 0.299992, just short of the base, so the weight is 0.99996 x 16383
    // and is stored as 16382, not the peak 16383.
    EXPECT_EQ(MP_itemp_table[(int)(0.3f * 65535)], 16382);
    EXPECT_EQ(MP_itemp_table[(int)(0.41f * 65535)], 0);
    EXPECT_EQ(MP_itemp_table[(int)(0.19f * 65535)], 0);
    // Half the width away, the square root leaves 0.707 of the peak, about 11584; a linear falloff
    // would give 8191.
    const int i = (int)(0.35f * 65535);
    EXPECT_NEAR(MP_itemp_table[i], std::sqrt(1.0f - std::fabs(0.3f - i / 65535.0f) / 0.1f) * 16383, 1.0);
    MP_table_calcPixelFlattenLuminance(0.3f, 0.0f, 0.5f);
    EXPECT_EQ(MP_itemp_table[(int)(0.3f * 65535)], 0);
}

TEST_F(Flatten, FlatteningActsOnFlatAreasNearTheBaseOnly)
{
    const int W = 24, H = 24;
    /* left half flat near the base luminance 0.15, right half flat and bright */
    Pic pic(W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                pic[((size_t)y * W + x) * 3 + c] = x < W / 2 ? (uint16_t)(9000 + 1000 * c) : (uint16_t)60000;
    auto p = flattenParams(1.0f);
    p->p[2][0] = 0.9f; /* a strong brightness exponent */
    const Pic out = run(MP_calcPixelFlattenLuminance, pic, W, H, *p);
    // The left samples lie at 0.137 to 0.168 of full scale, around the base 0.15, the right ones
    // at 0.92. Both probes stay well away from the step at column 12.
    EXPECT_NE(at(out, W, 2, 12, 0), at(pic, W, 2, 12, 0));
    EXPECT_EQ(at(out, W, W - 2, 12, 1), at(pic, W, W - 2, 12, 1));
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelFlattenLuminance, pic, W, H, *p, 5);
}

TEST_F(Flatten, FlatteningMovesTheProgressOnByTheSubKernelsSpans)
{
    const int W = 8, H = 8;
    const Pic pic = randomPic(W, H, 61);
    progressstart = 0.2f;
    progressdelta = 0.4f;
    run(MP_calcPixelFlattenLuminance, pic, W, H, *flattenParams(0.5f));
    // The start advances over the whole span, 0.2 + 0.4 = 0.6, and the delta is left halved.
    EXPECT_FLOAT_EQ(progressdelta, 0.2f);
    EXPECT_FLOAT_EQ(progressstart, 0.6f);
}

} // namespace
