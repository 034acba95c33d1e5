// Channel, grey and colour-blend conversions: worked examples and guards.
#include "MP_calc.h"
#include "stats_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace statsfix;

TEST(Conversions, GreyFilterWheel)
{
    const Pic p = constant(2, 2, 60000, 30000, 12000);
    Pic out(12, 0);
    // Filter position, strength and the channel weights expected there. Strength 0 ignores the
    // position and gives the plain mean, here 102000 / 3 = 34000.
    struct Case {
        float f, strength, wr, wg, wb;
    } cases[] = {{0.0f, 1.0f, 1, 0.1f, 0.1f},
                 {2.5f, 1.0f, 0.1f, 1, 0.55f},
                 {5.5f, 1.0f, 1, 0.1f, 0.55f},
                 {3.0f, 0.0f, 0.5f, 0.5f, 0.5f}};
    for (const Case &c : cases) {
        MP_UI_calcGreyConversion(p.data(), out.data(), 2, 2, c.f, c.strength);
        // Dividing by the weight sum keeps the brightness range: the first case gives 64200 / 1.2
        // = 53500.
        const double want = (60000 * c.wr + 30000 * c.wg + 12000 * c.wb) / (c.wr + c.wg + c.wb);
        EXPECT_NEAR(out[0], want, 2) << c.f;
        EXPECT_EQ(out[0], out[1]);
        EXPECT_EQ(out[0], out[2]);
    }
}

TEST(Conversions, ChannelMapsAndDifference)
{
    // Each pixel is scaled to length 65535 as an RGB vector: (30000, 40000, 0) has length 50000
    // and becomes 0.6 and 0.8 of 65535. Black has no direction and gets the grey one, 65535 / sqrt
    // 3 = 37836.
    Pic p = {0, 0, 0, 30000, 40000, 0};
    MP_UI_ChannelConvertColorMap(p.data(), 2, 1);
    EXPECT_EQ(p, (Pic{37836, 37836, 37836, 39321, 52428, 0}));
    Pic r = {1, 2, 3, 4, 5, 6};
    MP_UI_ChannelConvertGreenLuminance(r.data(), 2, 1);
    EXPECT_EQ(r, (Pic{2, 2, 2, 5, 5, 5}));

    // The expected values follow 32767 + (b - a) / 2 in whole numbers, so +65535 gives 32767 +
    // 32767 = 65534. The result replaces a.
    Pic a = {100, 65535, 65535, 0, 0, 1};
    const Pic b = {100, 0, 1, 65535, 1, 0};
    MP_UI_ChannelConvertDifference(a.data(), b.data(), 2, 1, 0.0f);
    EXPECT_EQ(a[0], 32767); // equal
    EXPECT_EQ(a[1], 0);     // -65535
    EXPECT_EQ(a[2], 0);     // -65534
    EXPECT_EQ(a[3], 65534); // +65535
    // Without a second picture the first stays as it was.
    Pic keep = {5, 6, 7};
    MP_UI_ChannelConvertDifference(keep.data(), nullptr, 1, 1, 0.5f);
    EXPECT_EQ(keep, (Pic{5, 6, 7}));
}

TEST(Conversions, ColourBlendsAndIntensity)
{
    const Pic src = constant(2, 2, 50000, 20000, 10000);
    const Pic dst0 = constant(2, 2, 30000, 30000, 30000);
    // At strength 0 the destination survives every one of these types, give or take 1 for
    // rounding.
    for (int type = 0; type <= 4; ++type) {
        Pic d = dst0;
        MP_UI_HslBlend(2, 2, src.data(), d.data(), type, 0.0f);
        for (size_t i = 0; i < d.size(); ++i)
            ASSERT_NEAR(d[i], dst0[i], 1) << type;
    }
    Pic black = constant(2, 2, 0, 0, 0);
    MP_UI_HslBlend(2, 2, src.data(), black.data(), 4, 1.0f);
    EXPECT_EQ(black, constant(2, 2, 0, 0, 0));
    // Type 5 leaves the destination untouched even at full strength.
    Pic d5 = dst0;
    MP_UI_HslBlend(2, 2, src.data(), d5.data(), 5, 1.0f);
    EXPECT_EQ(d5, dst0);
    // Type 0 keeps the source's hue and saturation at the destination's value.
    Pic d0 = dst0;
    MP_UI_HslBlend(2, 2, src.data(), d0.data(), 0, 1.0f);
    EXPECT_NEAR(d0[0], 30000, 2);
    // The source's blue is 1/5 of its largest channel, so at value 30000 it becomes 6000.
    EXPECT_NEAR(d0[2], 30000 * 10000 / 50000, 2);

    const Pic a = {0, 100, 65535};
    // The factor is the share of bb, which also receives the result: at 0.5, 65535 and 0 give
    // 32767, cut rather than rounded.
    for (auto c : {std::pair<float, Pic>{1.0f, {1000, 0, 0}}, {0.0f, {0, 100, 65535}}, {0.5f, {500, 50, 32767}}}) {
        Pic bb = {1000, 0, 0};
        MP_blendBufferIntensity(a.data(), bb.data(), 1, 1, c.first);
        EXPECT_EQ(bb, c.second) << c.first;
    }
    // The black pixel in the middle must not keep a picture compared with itself from reading 1.
    const Pic pic = {1000, 2000, 3000, 0, 0, 0, 65535, 1, 1};
    EXPECT_NEAR(MP_calcRGBcongruenceFull(pic.data(), pic.data(), 3, 1), 1.0f, 1e-6);
    EXPECT_EQ(MP_calcRGBcongruenceFull(pic.data(), nullptr, 3, 1), 0.0f);
}
