// The luminance map of a fusion job against its colour ramp.
#include "MP_calc.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

TEST(LuminanceMap, PaintsTheRampColourOfTheChannelMean)
{
    const int w = 4, h = 3;
    std::vector<uint16_t> pic(std::size_t(w) * h * 3, 0), result(pic.size(), 7);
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
    EXPECT_EQ(result[6], uint16_t(int((1.0f - f) * 65535.0f)));
    EXPECT_EQ(result[7], 0);
    EXPECT_EQ(result[8], 65535);
    EXPECT_EQ(result[std::size_t(2) * w * 3], 7) << "rows outside the range are left";
    // Without a picture every pixel is magenta; a range beyond the picture is cut.
    job->picture[0] = nullptr;
    MP_UI_calcHDRLuminanceMap(job.get(), -5, 99);
    for (std::size_t i = 0; i < result.size(); i += 3)
        EXPECT_EQ((std::vector<uint16_t>{result[i], result[i + 1], result[i + 2]}),
                  (std::vector<uint16_t>{65535, 0, 65535}));
    MP_UI_calcHDRLuminanceMap(nullptr, 0, 1);
}
