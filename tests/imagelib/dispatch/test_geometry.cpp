// Selective geometry: preparation of a geometry row and the per-pixel opacity.
#include "MP_calc.h"
#include "mp_test_guard.h"
#include "core/mp_settings.h"
#include "dispatch/mp_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace {

// Width and height differ, so mixing up the two axes would change the results.
const int kW = 100, kH = 50, kRow = 4;

// The members stand in the order of the eight floats that make up one set in the parameter row.
// Sizes and centre are fractions of the picture. Type 1 adds, type 2 subtracts and type 0 is
// inactive.
struct Set {
    float type, halfw, halfh, sharp, shape, intensity, cx, cy;
};

std::unique_ptr<MP_Params> params(std::initializer_list<Set> sets)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    int i = 0;
    for (const Set &s : sets) {
        // Set n starts at float 8 * n. The increment happens here, so geometry_needed below
        // already holds the number of sets written so far.
        float *v = p->p[kRow] + 8 * i++;
        const float vals[8] = {s.type, s.halfw, s.halfh, s.sharp, s.shape, s.intensity, s.cx, s.cy};
        std::memcpy(v, vals, sizeof vals);
        p->geometry_needed = i; // as the run-time fills it: last set in use
    }
    return p;
}

// Needs the record to be prepared first with the same picture size and row. The tables behind it
// are global, so the tests query a record before they prepare the next one.
float opacity(MP_Params *p, int x, int y) { return MP_calcGeometryMethodOpacity(x, y, kW, kH, kRow, p); }

// Row by row, so pixel (x, y) is at index y * kW + x.
std::vector<float> opacityMap(MP_Params *p)
{
    std::vector<float> m;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            m.push_back(opacity(p, x, y));
    return m;
}

// A hard-edged ellipse in the middle of the picture.
const Set kCentre = {1, 0.2f, 0.3f, 1.0f, 0.5f, 0.8f, 0.5f, 0.5f};

// Keeps the panorama mode a test switches on from reaching the next test.
using PanoramaRestore = mptest::ScopedValue<int>;

} // namespace

TEST(SelectiveGeometry, NoActiveSet)
{
    auto p = params({{0, 0.2f, 0.2f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f}});
    MP_calcPrepareGeometry(kW, kH, kRow, p.get());
    // params() had set this to 1; preparation lowers it to 0 because the only set has type 0.
    EXPECT_EQ(p->geometry_needed, 0);
    EXPECT_EQ(p->geometry_addam, 0);
    EXPECT_EQ(p->geometry_subam, 0);
}

TEST(SelectiveGeometry, RowIsTransformedInPlace)
{
    auto p = params({{1, 0.5f, 0.25f, 1.0f, 0.0f, 0.9f, 0.25f, 0.5f},
                     {2, 0.5f, 0.25f, 0.0f, 0.5f, 0.9f, 0.25f, 0.5f},
                     {1, 0.5f, 0.25f, 0.0f, 1.0f, 0.9f, 0.25f, 0.5f},
                     {3, 0.5f, 0.25f, 0.0f, 1.0f, 0.9f, 0.25f, 0.5f}});
    MP_calcPrepareGeometry(kW, kH, kRow, p.get());
    const float *v = p->p[kRow];
    // The half width becomes a reciprocal in pixels: 0.999 * 0.5 + 0.001 = 0.5005, times 100 is
    // 50.05, and the stored value is about 0.01998. The added 0.001 keeps the divisor above zero
    // for a half width of 0.
    EXPECT_NEAR(v[1], 1.0f / ((0.999f * 0.5f + 0.001f) * kW), 1e-7f);
    EXPECT_NEAR(v[2], 1.0f / ((0.999f * 0.25f + 0.001f) * kH), 1e-7f);
    EXPECT_NEAR(v[3], 0.001f, 1e-7f);        // sharpness 1
    EXPECT_NEAR(v[4], 1.002f, 1e-6f);        // shape 0: diamond
    EXPECT_NEAR(v[8 + 3], 2.0f, 1e-6f);      // sharpness 0
    EXPECT_NEAR(v[8 + 4], 2.000016f, 1e-5f); // shape 0.5: ellipse
    EXPECT_NEAR(v[16 + 4], 18.0f, 1e-4f);    // shape 1
    EXPECT_NEAR(v[5], 0.9f, 0.0f);           // intensity unchanged
    // The centre becomes pixels, 0.25 * 100 and 0.5 * 50, which happen to be equal.
    EXPECT_NEAR(v[6], 25.0f, 1e-5f);
    EXPECT_NEAR(v[7], 25.0f, 1e-5f);
    // a set of an unknown type is active but in neither list
    EXPECT_EQ(p->geometry_needed, 4);
    // The lists hold set indexes: sets 0 and 2 are of type 1, set 1 is of type 2, and set 3 with
    // its type 3 appears in neither.
    ASSERT_EQ(p->geometry_addam, 2);
    EXPECT_EQ(p->geometry_addidx[0], 0);
    EXPECT_EQ(p->geometry_addidx[1], 2);
    ASSERT_EQ(p->geometry_subam, 1);
    EXPECT_EQ(p->geometry_subidx[0], 1);
}

TEST(SelectiveGeometry, AdditiveSubtractiveAndNoneAtAll)
{
    // additive only: full intensity inside, nothing outside
    auto add = params({kCentre});
    MP_calcPrepareGeometry(kW, kH, kRow, add.get());
    // (50, 25) is the centre. The half axes are 20.08 and 15.035 pixels, so (2, 2) and (50, 1),
    // which is 24 rows away, lie outside.
    EXPECT_NEAR(opacity(add.get(), 50, 25), 0.8f, 1e-6f);
    EXPECT_EQ(opacity(add.get(), 2, 2), 0.0f);
    EXPECT_EQ(opacity(add.get(), 50, 1), 0.0f);

    // subtractive only: everything selected except inside the shape
    Set sub = kCentre;
    sub.type = 2;
    auto s = params({sub});
    MP_calcPrepareGeometry(kW, kH, kRow, s.get());
    // Without any additive set the whole picture starts as selected, at opacity 1. As soon as one
    // exists, as in the next case, the outside starts at 0.
    EXPECT_EQ(opacity(s.get(), 2, 2), 1.0f);
    EXPECT_NEAR(opacity(s.get(), 50, 25), 1.0f - 0.8f, 1e-6f);

    // an additive and a subtractive set of equal falloff cancel everywhere
    auto both = params({kCentre, sub});
    MP_calcPrepareGeometry(kW, kH, kRow, both.get());
    for (float o : opacityMap(both.get()))
        ASSERT_EQ(o, 0.0f);

    // the strongest additive set wins where two overlap
    Set weak = kCentre;
    weak.intensity = 0.3f;
    auto two = params({weak, kCentre});
    MP_calcPrepareGeometry(kW, kH, kRow, two.get());
    // The result is the larger of 0.3 and 0.8, not their sum.
    EXPECT_NEAR(opacity(two.get(), 50, 25), 0.8f, 1e-6f);
}

TEST(SelectiveGeometry, SoftEdgeFallsOffTowardsTheBorder)
{
    Set soft = kCentre;
    soft.sharp = 0.0f;
    soft.intensity = 1.0f;
    auto p = params({soft});
    MP_calcPrepareGeometry(kW, kH, kRow, p.get());
    // Above any possible opacity, so the first comparison always passes.
    float last = 2.0f;
    for (int x = 50; x < 70; x += 2) {
        const float o = opacity(p.get(), x, 25);
        EXPECT_LE(o, last) << x;
        last = o;
    }
    EXPECT_NEAR(opacity(p.get(), 50, 25), 1.0f, 1e-6f);
    // The half width is 20.08 pixels, so x = 71, at 21 pixels from the centre, is just beyond the
    // edge.
    EXPECT_EQ(opacity(p.get(), 71, 25), 0.0f);
}

TEST(SelectiveGeometry, LowOpacitiesAreClipped)
{
    Set faint = kCentre;
    // The limit lies between the two intensities tested: 0.002 is cut to exactly 0, while 0.003
    // passes unchanged.
    faint.intensity = 0.002f;
    auto p = params({faint});
    MP_calcPrepareGeometry(kW, kH, kRow, p.get());
    EXPECT_EQ(opacity(p.get(), 50, 25), 0.0f);

    faint.intensity = 0.003f;
    auto q = params({faint});
    MP_calcPrepareGeometry(kW, kH, kRow, q.get());
    EXPECT_NEAR(opacity(q.get(), 50, 25), 0.003f, 1e-7f);

    // a changed intensity rebuilds the cached falloff
    EXPECT_NEAR(opacity(q.get(), 50, 25), 0.003f, 1e-7f);
    auto r = params({kCentre});
    MP_calcPrepareGeometry(kW, kH, kRow, r.get());
    EXPECT_NEAR(opacity(r.get(), 50, 25), 0.8f, 1e-6f);
}

TEST(SelectiveGeometry, PanoramaWrapsAcrossTheSides)
{
    PanoramaRestore restore(MP_panoramamode);
    // The centre is at x = 2 with a half width of 5.095 pixels. Column 98 is 96 pixels away
    // directly but only 4 across the side, so it is inside only when the picture wraps. Column 50
    // is 48 away and stays outside either way.
    const Set edge = {1, 0.05f, 0.3f, 1.0f, 0.5f, 1.0f, 0.02f, 0.5f};
    MP_panoramamode = 0;
    auto flat = params({edge});
    MP_calcPrepareGeometry(kW, kH, kRow, flat.get());
    EXPECT_GT(opacity(flat.get(), 2, 25), 0.5f);
    EXPECT_EQ(opacity(flat.get(), kW - 2, 25), 0.0f);

    MP_panoramamode = 1;
    auto pano = params({edge});
    MP_calcPrepareGeometry(kW, kH, kRow, pano.get());
    EXPECT_GT(opacity(pano.get(), kW - 2, 25), 0.5f);
    EXPECT_GT(opacity(pano.get(), 2, 25), 0.5f);
    EXPECT_EQ(opacity(pano.get(), kW / 2, 25), 0.0f);
}

TEST(SelectiveGeometry, PreparingTheSameRowTwiceTransformsItOnce)
{
    auto p = params({kCentre, {2, 0.05f, 0.05f, 0.5f, 0.0f, 0.5f, 0.55f, 0.5f}});
    MP_calcPrepareGeometry(kW, kH, kRow, p.get());
    // 256 floats are 32 sets of eight, so unused sets are compared as well.
    std::vector<float> once(p->p[kRow], p->p[kRow] + 256);
    const std::vector<float> map = opacityMap(p.get());

    MP_calcPrepareGeometry(kW, kH, kRow, p.get()); // a kernel run twice on one record
    // A second transformation would show at once: the centre, already 0.5 * 100 = 50, would become
    // 5000.
    EXPECT_EQ(std::vector<float>(p->p[kRow], p->p[kRow] + 256), once);
    EXPECT_EQ(p->geometry_needed, 2);
    EXPECT_EQ(opacityMap(p.get()), map);

    // a refilled row is prepared from its new values
    auto fresh = params({kCentre, {2, 0.05f, 0.05f, 0.5f, 0.0f, 0.5f, 0.55f, 0.5f}});
    // Puts the untransformed values back into a record that was already prepared. Preparation must
    // notice this and transform them again, ending with the same row as before.
    std::memcpy(p->p[kRow], fresh->p[kRow], sizeof p->p[kRow]);
    MP_calcPrepareGeometry(kW, kH, kRow, p.get());
    EXPECT_EQ(std::vector<float>(p->p[kRow], p->p[kRow] + 256), once);
    EXPECT_EQ(opacityMap(p.get()), map);
}

TEST(SelectiveGeometry, GarbageSetsGiveOpacitiesInRange)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The second half width nearly cancels the added constant: 0.999 * -0.001001 + 0.001 is about
    // 1e-9, so its reciprocal becomes huge.
    auto p = params({{1, nan, 0.2f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f},
                     {1, -0.001001f, 0.2f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f},
                     {1, 0.2f, 0.2f, 7.0f, -3.0f, inf, 0.5f, 0.5f},
                     {2, 0.2f, 0.2f, nan, nan, nan, inf, -inf},
                     {nan, 0.2f, 0.2f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f}});
    MP_calcPrepareGeometry(kW, kH, kRow, p.get());
    // The fifth set, whose type is NaN, still counts as active.
    EXPECT_EQ(p->geometry_needed, 5);
    // NaN fails both comparisons, so the assertion also rules out opacities that are not numbers.
    for (float o : opacityMap(p.get()))
        ASSERT_TRUE(o >= 0.0f && o <= 1.0f) << o;
}

TEST(SelectiveGeometry, TablesGrowAndAreFreed)
{
    auto p = params({kCentre});
    MP_calcPrepareGeometry(300, 20, kRow, p.get());
    // At least, not exactly, because earlier calls may have left larger tables behind.
    EXPECT_GE(MP_geo_size[0], 300);
    EXPECT_GE(MP_geo_lineaddsize, 20);
    EXPECT_NEAR(MP_calcGeometryMethodOpacity(150, 10, 300, 20, kRow, p.get()), 0.8f, 1e-6f);

    MP_geometryFreeBuffers();
    EXPECT_EQ(MP_geo_size[0], 0);
    EXPECT_EQ(MP_geo_lineaddsize, 0);
    EXPECT_EQ(MP_geo_table[0], nullptr);
    // nothing prepared: the plain C form answers without touching the tables
    EXPECT_EQ(MP_calcGeometryMethodOpacity(50, 25, kW, kH, kRow, p.get()), 0.0f);

    // Preparing after the release has to build the tables anew.
    auto q = params({kCentre});
    MP_calcPrepareGeometry(kW, kH, kRow, q.get());
    EXPECT_NEAR(opacity(q.get(), 50, 25), 0.8f, 1e-6f);

    // a bad row number prepares nothing
    auto bad = params({kCentre});
    // params() leaves geometry_needed at 1. Resetting it to 0 for a row number out of range means
    // that no geometry is applied.
    MP_calcPrepareGeometry(kW, kH, MP_MAX_PARAMETER, bad.get());
    EXPECT_EQ(bad->geometry_needed, 0);
}
