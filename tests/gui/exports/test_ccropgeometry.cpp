/*
 * Runs a table of relative crop rectangles through the pixel calculation, checking return code and
 * all four edges, then tries null arguments.
 */
#include "ccropgeometry.h"
#include "scropdata.h"

#include <gtest/gtest.h>

TEST(CCropGeometry, RectanglesAndMinimumSize)
{
    const struct
    {
        // Ratio is width over height, 0 leaves it free: 1.0 on 3000 x 2000 cuts the width to 2000,
        // centred at 500 to 2500.
        float l, t, r, b, ratio;
        int w, h;
        // Code -9 still delivers a rectangle: 0.1 to 0.2 of 3000 is 300 to 600, widened to the 500
        // minimum as 200 to 700.
        int x1, x2, y1, y2, rc;
        const char* what;
    } cases[] = {
        {0, 0, 1, 1, 1.0f, 3000, 2000, 500, 2500, 0, 2000, 0, "full rectangle, square ratio"},
        {0.1f, 0.1f, 0.2f, 0.2f, 0, 3000, 2000, 200, 700, 50, 550, -9, "too small: grows 100 and 150 steps"},
        {0.9f, 0.9f, 1, 1, 0, 3000, 2000, 2500, 3000, 1500, 2000, -9, "corner: grows left and up"},
        {0.25f, 0.25f, 0.75f, 0.75f, 0, 3000, 2000, 750, 2250, 500, 1500, 0, "free ratio as given"},
        {0, 0, 1, 1, 1.5f, 3000, 2000, 0, 3000, 0, 2000, 0, "ratio already met"},
        {0, 0, 1, 1, 0.5f, 3000, 2000, 1000, 2000, 0, 2000, 0, "narrow ratio shortens the width"},
        {0, 0, 1, 1, 0, 500, 500, 0, 500, 0, 500, 0, "smallest picture"},
        {-0.5f, -0.5f, 2, 2, 0, 3000, 2000, 0, 3000, 0, 2000, 0, "fractions outside are clamped"},
    };
    for (const auto& c : cases) {
        SCropData crop;
        crop.RRectCropRel.Set(c.l, c.t, c.r, c.b);
        crop.fAspectRatio = c.ratio;
        // No expected edge is negative, so an output left unwritten fails.
        int x1 = -1, x2 = -1, y1 = -1, y2 = -1;
        EXPECT_EQ(CCropGeometry::Calculate(&crop, c.w, c.h, &x1, &x2, &y1, &y2), c.rc) << c.what;
        EXPECT_EQ(x1, c.x1) << c.what;
        EXPECT_EQ(x2, c.x2) << c.what;
        EXPECT_EQ(y1, c.y1) << c.what;
        EXPECT_EQ(y2, c.y2) << c.what;
    }
    int x1 = -1, x2 = -1, y1 = -1, y2 = -1;
    // Without crop data the edges are still written, as a 500-pixel square at the origin.
    EXPECT_EQ(CCropGeometry::Calculate(nullptr, 3000, 2000, &x1, &x2, &y1, &y2), -2);
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(x2, 500);
    EXPECT_EQ(y1, 0);
    EXPECT_EQ(y2, 500);
    SCropData crop;
    EXPECT_EQ(CCropGeometry::Calculate(&crop, 3000, 2000, nullptr, nullptr, nullptr, nullptr), 0);
}
