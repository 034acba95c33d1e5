// Shared set-up of the colour-kernel tests: the library started once per
// test, parameter blocks as the run-time fills them and small pictures.
#pragma once
#include "MP_calc.h"
#include "mp_fixture_pictures.h"
#include "mp_test_pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace colourtest {

using Pic = mptest::Pic48;

struct Library : ::testing::Test {
    void SetUp() override
    {
        ASSERT_EQ(MP_UI_Init("", 4), 0);
        MP_UI_SetPanoramaMode(0);
    }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetIdealThreadCount(4);
    }
};

/* Parameter block with Rec. 601 weights, scale and quality 1, the window
 * outline of half size R and full opacity in the blend row. */
inline std::unique_ptr<MP_Params> params(int blendRow, int R = 0) { return mptest::windowParams(R, blendRow); }

using mptest::flatCurve;

/* A soft additive rectangle over the middle of the picture in geometry row
 * `row`: opacities 0, fractions and 1 all occur. */
inline void softRectangle(MP_Params &p, int row)
{
    const float v[8] = {1.0f, 0.35f, 0.6f, 0.4f, 0.5f, 1.0f, 0.3f, 0.3f};
    for (int k = 0; k < 8; ++k)
        p.p[row][k] = v[k];
    p.geometry_needed = 1;
}

/* Pixel i of a picture as 0..1 channels. */
inline float ch(const Pic &p, size_t i) { return (float)p[i] * (1.0f / 65535.0f); }

} // namespace colourtest
