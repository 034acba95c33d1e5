// The kept tables of the tone-mapping operators: light compression and edge
// protection are rebuilt only when their parameters change.
#include "MP_calc.h"
#include "tonemap/mp_tonemap.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ToneTables, LightCompressionCache)
{
    MP_Pre_calcPixelLItable(0.0f); // q = 1.001
    EXPECT_FLOAT_EQ(1.0f, MP_litemp_table[65535]);
    EXPECT_EQ(0.0f, MP_litemp_table[0]);
    EXPECT_NEAR(std::pow(32768.0 / 65535.0, 1.001), MP_litemp_table[32768], 1e-6);
    MP_Pre_calcPixelLItable(1.0f); // q = 2.0
    EXPECT_NEAR(std::pow(0.5, 2.0), MP_litemp_table[32768], 1e-4);
    // Same value again: the table is not rebuilt.
    MP_litemp_table[100] = -5.0f;
    MP_Pre_calcPixelLItable(1.0f);
    EXPECT_EQ(-5.0f, MP_litemp_table[100]);
    MP_Pre_calcPixelLItable(0.5f);
    EXPECT_NE(-5.0f, MP_litemp_table[100]);
}

TEST(ToneTables, EdgeProtectionCacheTakesRefusedPair)
{
    MP_Pre_calcPixelEPtable(3.0f, 0.5f);
    EXPECT_NEAR(1.0 - std::pow(0.5, 3.0) * 0.5, MP_eptemp_table[32768], 1e-4);
    EXPECT_FLOAT_EQ(0.5f, MP_eptemp_table[65535]);
    const float kept = MP_eptemp_table[32768];
    // Multiplier below 0.001: no rebuild, but the cache now holds the pair.
    MP_Pre_calcPixelEPtable(2.0f, 0.0005f);
    EXPECT_EQ(kept, MP_eptemp_table[32768]);
    // So asking for (3.0, 0.5) again rebuilds.
    MP_eptemp_table[32768] = -7.0f;
    MP_Pre_calcPixelEPtable(3.0f, 0.5f);
    EXPECT_EQ(kept, MP_eptemp_table[32768]);
    // And an unchanged pair does not.
    MP_eptemp_table[32768] = -7.0f;
    MP_Pre_calcPixelEPtable(3.0f, 0.5f);
    EXPECT_EQ(-7.0f, MP_eptemp_table[32768]);
    MP_Pre_calcPixelEPtable(3.0f, 0.25f);
}

} // namespace
