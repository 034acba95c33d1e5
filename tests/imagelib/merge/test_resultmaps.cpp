// Result maps of a fusion job: the brightness and motion ramps (entries
// against the stop interpolation written out), the depth map and the
// dynamic-range ratio.
#include "MP_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Ramp entry i between six stops, written out.
std::vector<int> RampEntry(const float (&stops)[6][3], int i)
{
    // Entry i sits at t = 5i/256, so a stop comes every 51.2 entries. For i = 255, t is 4.98,
    // which gives k = 4 and f = 0.98. i must stay below 256, since 256 would give k = 5 and read a
    // seventh stop.
    const double t = i / 256.0 * 5.0;
    const int k = (int)std::floor(t);
    const double f = t - k;
    std::vector<int> rgb(3);
    // The product is cut, not rounded, so half intensity gives 32767 and not 32768. The blend
    // stays in float because the tests compare exact values.
    for (int c = 0; c < 3; ++c)
        rgb[c] = (int)(float)(((1.0f - (float)f) * stops[k][c] + (float)f * stops[k + 1][c]) * 65535.0f);
    return rgb;
}

// The last stop, pure red, is never reached exactly: entry 255 still keeps 1279 of green from
// yellow.
const float kLuminance[6][3] = {{1, 0, 1}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
const float kMotion[6][3] = {{0.7f, 0.5f, 0.7f}, {0.4f, 0.4f, 0.8f}, {0.3f, 0.9f, 0.9f},
                             {0.2f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.1f}, {1.0f, 0.0f, 0.0f}};

// One job with buffers in slot 0. `data` holds raw pointers into the vectors, so they must not be
// resized while it is in use, and a copied Job would still point at the buffers of the first.
// Result and depth start at 7, a marker that shows which pixels a call left alone.
struct Job {
    std::vector<uint16_t> pic, weight, result, depth;
    std::vector<int16_t> manual;
    MP_HDR_DATA data;
    explicit Job(int w, int h)
        : pic((size_t)w * h * 3), weight((size_t)w * h), result((size_t)w * h * 3, 7), depth((size_t)w * h, 7),
          manual((size_t)w * h)
    {
        // Clears the whole structure first, so that everything not set below, the other slots
        // included, is zero.
        std::memset(&data, 0, sizeof data);
        data.width = w;
        data.height = h;
        data.picture[0] = pic.data();
        data.weightmap[0] = weight.data();
        data.manualweightmap[0] = manual.data();
        data.result = result.data();
        data.depthmap = depth.data();
    }
    // Takes a pixel index, not a value index, and widens to int so that the triple compares
    // directly with RampEntry.
    std::vector<int> At(size_t i) const { return {result[3 * i], result[3 * i + 1], result[3 * i + 2]}; }
};

TEST(ResultMaps, LuminanceMapColours)
{
    // The index is the top byte of the plain mean of the three channels. The last row has mean
    // 31200 / 3 = 10400, so index 40, although its red alone would give 117.
    const struct {
        uint16_t r, g, b;
        std::vector<int> expected;
    } rows[] = {
        {65535, 65535, 65535, {65535, 1279, 0}}, // index 255, between yellow and red
        {0, 0, 0, {65535, 0, 65535}},            // magenta
        {256, 256, 256, RampEntry(kLuminance, 1)},
        {30000, 1000, 200, RampEntry(kLuminance, (31200 / 3) >> 8)},
    };
    Job j(4, 1);
    for (int i = 0; i < 4; ++i) {
        j.pic[3 * i] = rows[i].r;
        j.pic[3 * i + 1] = rows[i].g;
        j.pic[3 * i + 2] = rows[i].b;
    }
    MP_UI_calcHDRLuminanceMap(&j.data, 0, 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(j.At(i), rows[i].expected) << i;
    EXPECT_EQ(RampEntry(kLuminance, 255), (std::vector<int>{65535, 1279, 0}));

    // Without a picture every pixel is magenta; rows outside the range stay.
    Job none(3, 3);
    // The buffer still exists, but the job no longer points at it. With range 1 to 2 only the
    // middle row may change, as the end row is exclusive; i / 3 is the row of pixel i.
    none.data.picture[0] = nullptr;
    MP_UI_calcHDRLuminanceMap(&none.data, 1, 2);
    for (size_t i = 0; i < 9; ++i)
        EXPECT_EQ(none.At(i), (i / 3 == 1 ? std::vector<int>{65535, 0, 65535} : std::vector<int>{7, 7, 7})) << i;
}

TEST(ResultMaps, MotionMapOfOneSlotIsTheFirstColour)
{
    // The values wrap past 65535 and differ from pixel to pixel, so a map that followed the
    // picture would not come out in one colour.
    Job j(5, 2);
    for (size_t i = 0; i < j.pic.size(); ++i)
        j.pic[i] = (uint16_t)(i * 3001);
    MP_UI_calcMotionMap(&j.data, 0, 2);
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(j.At(i), RampEntry(kMotion, 0)) << i;
    // Fixes the helper itself to known numbers: 0.7 x 65535 = 45874.5 and 0.5 x 65535 = 32767.5,
    // both cut.
    EXPECT_EQ(RampEntry(kMotion, 0), (std::vector<int>{45874, 32767, 45874}));
}

// The motion map writes only the rows of its range, cut to the picture, and
// without a picture shows its first colour as well.
TEST(ResultMaps, MotionMapRowRangeAndNoPicture)
{
    for (bool picture : {true, false}) {
        Job j(3, 4);
        for (size_t i = 0; i < j.pic.size(); ++i)
            j.pic[i] = (uint16_t)(i * 5003);
        if (!picture)
            j.data.picture[0] = nullptr;
        // The end 99 is cut to the height 4, so rows 2 and 3 are written and the first six pixels
        // keep the marker.
        MP_UI_calcMotionMap(&j.data, 2, 99);
        for (size_t i = 0; i < 12; ++i)
            EXPECT_EQ(j.At(i), (i < 6 ? std::vector<int>{7, 7, 7} : RampEntry(kMotion, 0))) << picture << i;
        // Relies on the call above having left rows 0 and 1 alone. The range is cut to row 0, so
        // pixel 3, the first of row 1, must still hold 7.
        MP_UI_calcMotionMap(&j.data, -3, 1);
        EXPECT_EQ(j.At(0), RampEntry(kMotion, 0));
        EXPECT_EQ(j.At(3), (std::vector<int>{7, 7, 7}));
    }
    // There is nothing to compare here; the test passes if the call returns.
    MP_UI_calcMotionMap(nullptr, 0, 1);
}

TEST(ResultMaps, DepthMapNeedsEveryBuffer)
{
    // All weights are zero, so the depth is 0, or 65535 when inverted. Rows 0 and 1 are the first
    // eight pixels, and the third row keeps its marker.
    for (int invert : {0, 1}) {
        Job j(4, 3);
        MP_UI_calcDepthMapFusion(&j.data, 0, 2, invert);
        for (size_t i = 0; i < 12; ++i)
            EXPECT_EQ(j.depth[i], i < 8 ? (invert ? 65535 : 0) : 7) << i;
    }
    Job j(4, 3);
    // One missing buffer is enough for the call to write nothing. The same job is used again
    // below, so its depth buffer must still be untouched there.
    j.data.manualweightmap[0] = nullptr;
    MP_UI_calcDepthMapFusion(&j.data, 0, 3, 0);
    EXPECT_EQ(j.depth, std::vector<uint16_t>(12, 7));
    j.data.manualweightmap[0] = j.manual.data();
    MP_UI_calcDepthMapFusion(&j.data, 2, 2, 0); // an empty range
    EXPECT_EQ(j.depth, std::vector<uint16_t>(12, 7));
}

TEST(ResultMaps, DynamicRangeRatio)
{
    float low = -1, high = -1;
    // These three are globals shared with the library, so each case sets them before its call.
    EVmin = EVmax = EVmin2 = 0.0f;
    // No range: 1, and no not-a-number in the ends.
    EXPECT_EQ(MP_UI_calcHDRDynamik(nullptr, &low, &high), 1.0);
    EXPECT_TRUE(std::isfinite(low) && std::isfinite(high));
    EVmax = 4.0f;
    EVmin2 = 2.0f;
    // The low end is 0.5^1.39, about 0.382, and the ratio about 2.62. An error of 1e-6 in the low
    // end grows to about 7e-6 in its reciprocal, hence the wider tolerance on the ratio.
    const double ratio = MP_UI_calcHDRDynamik(nullptr, &low, &high);
    EXPECT_NEAR(low, std::pow(0.5, 1.39), 1e-6);
    EXPECT_EQ(high, 1.0f);
    EXPECT_NEAR(ratio, 1.0 / std::pow(0.5, 1.39), 1e-5);
    // Puts the globals back to zero for later tests. The checks above are EXPECTs, so this line is
    // reached even when one fails.
    EVmin = EVmax = EVmin2 = 0.0f;
}

TEST(ResultMaps, LuminanceMapRowRangeAndNullJob)
{
    const int w = 4, h = 3;
    std::vector<uint16_t> pic(std::size_t(w) * h * 3, 0), result(pic.size(), 7);
    // Fills pixels 1 and 2 of row 0; the rest of the picture stays black.
    for (int c = 0; c < 3; ++c) {
        pic[3 + c] = 65535; // white
        pic[6 + c] = 256;   // mean 256: index 1
    }
    std::unique_ptr<MP_HDR_DATA> job(new MP_HDR_DATA());
    std::memset(job.get(), 0, sizeof(MP_HDR_DATA));
    job->width = w;
    job->height = h;
    job->picture[0] = pic.data();
    job->result = result.data();
    MP_UI_calcHDRLuminanceMap(job.get(), 0, 2);
    EXPECT_EQ((std::vector<uint16_t>{result[0], result[1], result[2]}), (std::vector<uint16_t>{65535, 0, 65535}));
    EXPECT_EQ((std::vector<uint16_t>{result[3], result[4], result[5]}), (std::vector<uint16_t>{65535, 1279, 0}));
    // Index 1: t = 5/256 between magenta and blue.
    const float f = 1.0f * 0.00390625f * 5.0f;
    // f is 5/256, so red is 65535 x 251/256 = 64255.02, cut to 64255, while blue is full in both
    // stops.
    EXPECT_EQ(result[6], uint16_t(int((1.0f - f) * 65535.0f)));
    EXPECT_EQ(result[7], 0);
    EXPECT_EQ(result[8], 65535);
    EXPECT_EQ(result[std::size_t(2) * w * 3], 7) << "rows outside the range are left";
    // Without a picture every pixel is magenta; a range beyond the picture is cut.
    job->picture[0] = nullptr;
    // This also overwrites row 2, which still held the marker 7, so the loop shows that the cut
    // range covers the whole picture.
    MP_UI_calcHDRLuminanceMap(job.get(), -5, 99);
    for (std::size_t i = 0; i < result.size(); i += 3)
        EXPECT_EQ((std::vector<uint16_t>{result[i], result[i + 1], result[i + 2]}),
                  (std::vector<uint16_t>{65535, 0, 65535}));
    MP_UI_calcHDRLuminanceMap(nullptr, 0, 1);
}

} // namespace
