#include "document/ccropgeometry.h"
#include "document/cimagewriter.h"
#include "tools/scropdata.h"

#include <gtest/gtest.h>

TEST(CCropGeometry, RectanglesAndMinimumSize)
{
    const struct {
        float l, t, r, b, ratio;
        int w, h;
        int x1, x2, y1, y2, rc;
        const char *what;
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
    for (const auto &c : cases) {
        SCropData crop;
        crop.RRectCropRel.Set(c.l, c.t, c.r, c.b);
        crop.fAspectRatio = c.ratio;
        int x1 = -1, x2 = -1, y1 = -1, y2 = -1;
        EXPECT_EQ(CCropGeometry::Calculate(&crop, c.w, c.h, &x1, &x2, &y1, &y2), c.rc) << c.what;
        EXPECT_EQ(x1, c.x1) << c.what;
        EXPECT_EQ(x2, c.x2) << c.what;
        EXPECT_EQ(y1, c.y1) << c.what;
        EXPECT_EQ(y2, c.y2) << c.what;
    }
    int x1 = -1, x2 = -1, y1 = -1, y2 = -1;
    EXPECT_EQ(CCropGeometry::Calculate(nullptr, 3000, 2000, &x1, &x2, &y1, &y2), -2);
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(x2, 500);
    EXPECT_EQ(y1, 0);
    EXPECT_EQ(y2, 500);
    SCropData crop;
    EXPECT_EQ(CCropGeometry::Calculate(&crop, 3000, 2000, nullptr, nullptr, nullptr, nullptr), 0);
}

namespace {

// A frame as fractions of a picture, the ratio it keeps, and the pixels the
// series' crop takes for it.
struct SFrame {
    float l, t, r, b, ratio;
    int w, h;
    int x1, x2, y1, y2;
    const char *what;
};

// The crop of the series' rectangle; with `saved` the saved file's as well.
void ExpectFrame(const SFrame &c, bool saved)
{
    SCropData crop;
    crop.RRectCropRel.Set(c.l, c.t, c.r, c.b);
    crop.fAspectRatio = c.ratio;
    int x1 = -1, x2 = -1, y1 = -1, y2 = -1;
    CCropGeometry::Calculate(&crop, c.w, c.h, &x1, &x2, &y1, &y2);
    EXPECT_EQ(x1, c.x1) << c.what;
    EXPECT_EQ(x2, c.x2) << c.what;
    EXPECT_EQ(y1, c.y1) << c.what;
    EXPECT_EQ(y2, c.y2) << c.what;
    if (!saved)
        return;
    int wx1 = -1, wx2 = -1, wy1 = -1, wy2 = -1;
    ASSERT_TRUE(CImageWriter::CropRectangle(crop, c.w, c.h, &wx1, &wy1, &wx2, &wy2)) << c.what;
    EXPECT_EQ(wx1, c.x1) << c.what << " (saved file)";
    EXPECT_EQ(wx2, c.x2) << c.what << " (saved file)";
    EXPECT_EQ(wy1, c.y1) << c.what << " (saved file)";
    EXPECT_EQ(wy2, c.y2) << c.what << " (saved file)";
}

} // namespace

// Frames drawn on a view smaller than the picture, at the sizes of real
// photographs: a frame from edge to edge keeps that extent whole and the
// other side takes the ratio's whole-pixel extent about the frame's centre;
// a frame that meets the ratio keeps every pixel. A frame from edge to edge
// a few rows short of its ratio (the view's rounding) keeps its whole width
// and gains those rows; a band far too low for its ratio loses width, it
// never gains rows the user did not take in.
TEST(CCropGeometry, FramesOnTheEdgesKeepEveryPixel)
{
    // The picture's own ratio as the crop window sets it for W x H.
    auto own = [](int w, int h) {
        const float r = float(w) / float(h);
        return r >= 1.0f ? r / 1.0f : 1.0f / (1.0f / r);
    };
    const SFrame cases[] = {
        {0, 0.0789f, 1, 0.9214f, 16.0f / 9.0f, 6000, 4000, 0, 6000, 313, 3688, "16:9 full width, rows short"},
        // 3000 * 9 / 16 = 1687.5 rows; the frame as a view gives it, 1684.
        {0, 170.0f / 2024, 1, 1854.0f / 2024, 16.0f / 9.0f, 3000, 2024, 0, 3000, 168, 1855,
         "16:9 full width, three rows short"},
        {168.0f / 2024, 0, 1848.0f / 2024, 1, 9.0f / 16.0f, 2024, 3000, 164, 1852, 0, 3000,
         "9:16 full height, eight columns short"},
        {0, 0.0770f, 1, 0.9230f, 16.0f / 9.0f, 6000, 4000, 0, 6000, 312, 3687, "16:9 full width, rows long"},
        {0.0758f, 0, 0.9241f, 1, 9.0f / 16.0f, 4000, 6000, 312, 3687, 0, 6000, "9:16 full height"},
        {0, 0, 1, 1, own(2662, 4577), 2662, 4577, 0, 2662, 0, 4577, "turned crop at its own ratio"},
        {0, 0, 1, 1, own(503, 655), 503, 655, 0, 503, 0, 655, "small portrait at its own ratio"},
        {0, 0, 1, 1, own(4577, 2662), 4577, 2662, 0, 4577, 0, 2662, "landscape at its own ratio"},
        {0, 0.0769f, 1, 0.9231f, 16.0f / 9.0f, 960, 640, 0, 960, 50, 590, "sides at the nearest boundary"},
        {0.1f, 0.1f, 0.6f, 0.9f, 1.0f, 3000, 2000, 300, 1800, 250, 1750, "inner frame: the long side narrowed"},
        {0, 0, 1, 0.5f, 4.0f, 3000, 2000, 0, 3000, 125, 875, "full width, height from the ratio"},
        {0, 0, 1, 1, 5.0f, 3000, 2000, 0, 3000, 700, 1300, "whole picture, wide ratio"},
        {0, 0.25f, 1, 0.75f, 16.0f / 9.0f, 6000, 4000, 1222, 4778, 1000, 3000,
         "full-width band: narrowed, never taller"},
        {0.4f, 0, 0.6f, 1, 9.0f / 16.0f, 4000, 6000, 1600, 2400, 2289, 3711, "full-height column: never wider"},
    };
    for (const SFrame &c : cases)
        ExpectFrame(c, false);
}

// A frame kept at its ratio and drawn on a view smaller than the picture
// meets the ratio only to the view's pixel. The few pixels the fit takes
// come from the side the user moved: an edge left on the picture's border
// keeps every pixel (3000 wide, left edge moved: columns 2998-2999 stay),
// for the series' crop and the saved file alike.
TEST(CCropGeometry, RatioFitKeepsAnEdgeLeftOnTheBorder)
{
    const float wide = 16.0f / 9.0f, tall = 9.0f / 16.0f;
    const SFrame cases[] = {
        {0.1f, 0.125f, 1, 0.875f, wide, 3000, 2024, 301, 3000, 253, 1771, "left moved, right edge kept"},
        {0, 0.125f, 0.9f, 0.875f, wide, 3000, 2024, 0, 2699, 253, 1771, "right moved, left edge kept"},
        {0.1f, 0.125f, 1, 0.8745f, wide, 3000, 2024, 303, 3000, 253, 1770, "three columns, all from the left"},
        {0.125f, 0.1f, 0.875f, 1, tall, 2024, 3000, 253, 1771, 301, 3000, "top moved, bottom edge kept"},
        {0.125f, 0, 0.875f, 0.9f, tall, 2024, 3000, 253, 1771, 0, 2699, "bottom moved, top edge kept"},
        {0.1f, 0.125f, 0.9f, 0.875f, wide, 3000, 2024, 300, 2700, 337, 1687, "inner frame: about its centre"},
    };
    for (const SFrame &c : cases)
        ExpectFrame(c, true);
}
