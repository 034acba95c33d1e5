// Weight-map brushes and the brush cursor, against the paraboloid and the
// cursor ramp written out plainly.
#include "MP_calc.h"
#include "mp_test_guard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using BrushType = mptest::SettingGuard<MP_UI_GetBrushTypeMode, MP_UI_SetBrushTypeMode>;
using Map = std::vector<int16_t>;

// The round stamp straight from its definition.
Map ReferenceStamp(int w, int h, Map map, float x, float y, float radius, float value)
{
    // Centre and radius are cut toward zero, so (20.7, 15.2) with radius 7.5 is stamped at (20,
    // 15) with r = 7.
    const int cx = int(x), cy = int(y), r = int(radius);
    const float v = std::clamp(value, -1.0f, 1.0f);
    // Divides by the square of the uncut radius, while the loop uses the cut one. With radius 7.5
    // and value -0.3 the centre gets 49 / 56.25 of -9830.1, which is -8563 after truncation. A
    // zero radius skips the division.
    const float scale = radius > 0 ? v * 32767.0f / (radius * radius) : v * 32767.0f;
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            const int dx = px - cx, dy = py - cy;
            // The row test stands first so that the square root is not taken of a negative number.
            // With r = 10 and dy = 5 the half-width is int(8.66) = 8.
            if (std::abs(dy) > r || std::abs(dx) > int(std::sqrt(double(r * r - dy * dy))))
                continue;
            int16_t &m = map[std::size_t(py) * w + px];
            // The step is truncated before it is added, and the sum is clamped to a range
            // symmetric about 0, so -32768 does not come out.
            m = int16_t(std::clamp(m + int(float(r * r - dy * dy - dx * dx) * scale), -32767, 32767));
        }
    return map;
}

} // namespace

TEST(WeightBrush, RoundStampIsTheParaboloid)
{
    // BrushPaint takes no shape argument and follows the current brush mode, so the mode must be
    // set before painting.
    BrushType round(0);
    const int w = 41, h = 31;
    Map map(std::size_t(w) * h, 0);
    MP_UI_BrushPaint(w, h, map.data(), 20.0f, 15.0f, 10.0f, 1.0f);
    EXPECT_EQ(map[15 * w + 20], 32767);
    // One pixel from the centre: (100 - 1) * 327.67 = 32439.33, cut to 32439.
    EXPECT_EQ(map[15 * w + 21], 32439);
    EXPECT_EQ(map[15 * w + 30], 0) << "the rim";
    EXPECT_EQ(map[5 * w + 20], 0);
    EXPECT_EQ(map, ReferenceStamp(w, h, Map(map.size(), 0), 20.0f, 15.0f, 10.0f, 1.0f));
    // Again: saturates at the limit.
    MP_UI_BrushPaint(w, h, map.data(), 20.0f, 15.0f, 10.0f, 1.0f);
    EXPECT_EQ(map[15 * w + 20], 32767);
    // Painting adds to the map: 32439 twice would be 64878, which the clamp holds at 32767 instead
    // of letting 16 bits wrap.
    EXPECT_EQ(map[15 * w + 21], 32767);

    // The field fill is the value the whole map holds before the stamp, so the cases also cover
    // adding to a map that is not empty.
    struct Case {
        float x, y, radius, value;
        int16_t fill;
    };
    const Case cases[] = {
        {20.0f, 15.0f, 10.0f, -1.0f, -32767}, // stays at the negative limit
        {20.0f, 15.0f, 10.0f, 2.5f, 0},       // acts as 1
        {20.7f, 15.2f, 7.5f, -0.3f, 100},     // fractional centre and radius
        {-5.0f, 10.0f, 10.0f, 0.5f, 1},       // cut at the left edge
        {40.0f, 30.0f, 12.0f, 1.0f, 0},       // cut at the far corner
        {5.0f, 5.0f, 0.5f, 1.0f, 5},          // r = 0: delta 0 at the centre only
    };
    for (const Case &c : cases) {
        Map m(std::size_t(w) * h, c.fill);
        // Must be worked out before the paint call, while m still holds only the fill.
        const Map want = ReferenceStamp(w, h, m, c.x, c.y, c.radius, c.value);
        MP_UI_BrushPaint(w, h, m.data(), c.x, c.y, c.radius, c.value);
        EXPECT_EQ(m, want) << c.x << "," << c.y << " r " << c.radius << " v " << c.value;
    }
    // Centred at x = -5 with radius 10: columns 0..5 only, column 5 gets 0.
    Map edge(std::size_t(w) * h, 1);
    // Column 4 is nine pixels from the centre and gains int(19 * 327.67) = 6225; column 5 lies on
    // the rim and gains 0. A missing cut at the left edge would write into the last columns of the
    // row above, which the loop below would catch.
    MP_UI_BrushPaint(w, h, edge.data(), -5.0f, 10.0f, 10.0f, 1.0f);
    EXPECT_EQ(edge[10 * w + 5], 1);
    EXPECT_GT(edge[10 * w + 4], 1);
    for (int y = 0; y < h; ++y)
        for (int x = 6; x < w; ++x)
            ASSERT_EQ(edge[std::size_t(y) * w + x], 1);
    // Null maps, wholly outside and non-finite brushes change nothing.
    MP_UI_BrushPaint(w, h, nullptr, 5, 5, 5, 1);
    Map untouched(std::size_t(w) * h, 3);
    // Converting NaN or infinity to int is undefined in C++, so such a centre has to be turned
    // away before any cast.
    for (float bad : {-100.0f, 200.0f, std::nanf(""), INFINITY})
        MP_UI_BrushPaint(w, h, untouched.data(), bad, 5.0f, 10.0f, 1.0f);
    MP_UI_BrushPaint(w, h, untouched.data(), 5.0f, 5.0f, std::nanf(""), 1.0f);
    EXPECT_EQ(untouched, Map(untouched.size(), 3));
}

TEST(WeightBrush, OtherShapesFlatAndSmooth)
{
    const int w = 41, h = 41;
    {
        BrushType flatSquare(2);
        Map m(std::size_t(w) * h, 0);
        MP_UI_BrushPaint(w, h, m.data(), 20.0f, 20.0f, 5.0f, 1.0f);
        // A flat brush gives the same step all over: 32767 / 4, cut to 8191. The corner at (-5,
        // -5) gets it too, although a round brush of radius 5 would miss it.
        EXPECT_EQ(m[20 * w + 20], 8191);
        EXPECT_EQ(m[15 * w + 15], 8191) << "the square's corner";
        EXPECT_EQ(m[14 * w + 15], 0);
    }
    {
        BrushType pyramid(1);
        Map m(std::size_t(w) * h, 0);
        MP_UI_BrushPaint(w, h, m.data(), 20.0f, 20.0f, 10.0f, 1.0f);
        EXPECT_EQ(m[20 * w + 20], 32767);
        // The pyramid falls off linearly, so half-way out it leaves 16383, where the round brush
        // would give 24575.
        EXPECT_EQ(m[20 * w + 25], int((1.0f - 5.0f / 10.0f) * 32767.0f));
    }
    BrushType round(0);
    Map m(std::size_t(w) * h, 1000);
    MP_UI_BrushFlat(w, h, m.data(), 20.0f, 20.0f, 5.0f);
    EXPECT_EQ(m[20 * w + 20], 0);
    EXPECT_EQ(m[20 * w + 25], 0);
    EXPECT_EQ(m[20 * w + 26], 1000);
    // Smoothing blends toward the blurred map under the brush only.
    Map s(std::size_t(w) * h, 0);
    // The width is odd, so stepping by two through the flat index makes a checkerboard: each value
    // of 2000 has zeros beside, above and below it, and blurring has to change it.
    for (int i = 0; i < w * h; i += 2)
        s[i] = 2000;
    const Map before = s;
    MP_UI_BrushSmooth(w, h, s.data(), 20.0f, 20.0f, 8.0f);
    EXPECT_NE(s[20 * w + 20], before[20 * w + 20]);
    EXPECT_EQ(s[2 * w + 2], before[2 * w + 2]);
}

TEST(WeightBrushCursor, RoundCursorIsBuiltOnceWithTransparentCorners)
{
    BrushType round(0);
    const float opacity = 4.0f;
    ASSERT_EQ(MP_UI_BrushGenerateToBuffer(129, 129, 10, 20, 30, opacity), 0);
    // The image is handed over through a global pointer, so comparing addresses later tells
    // whether it was kept.
    void *first = MP_Brush_buffer;
    ASSERT_NE(first, nullptr);
    const uint32_t *img = static_cast<const uint32_t *>(first);
    EXPECT_EQ(img[0], 0u);
    EXPECT_EQ(img[128], 0u);
    EXPECT_EQ(img[128 * 129 + 128], 0u);
    // At the centre d2 is 0.5 and the ramp gives 255 >> 3 = 31, so alpha is 31 * 4 = 124. The
    // colour arguments land in bits 16, 8 and 0.
    EXPECT_EQ(img[64 * 129 + 64], uint32_t(int(31 * opacity)) << 24 | 10u << 16 | 20u << 8 | 30u);
    // Against the ramp written out for every pixel.
    const float R2 = 64.5f * 64.5f;
    // Steps of 7 and 5 compare a grid of 19 rows by 26 columns.
    for (int y = 0; y < 129; y += 7)
        for (int x = 0; x < 129; x += 5) {
            const float d2 = (64.5f - x) * (64.5f - x) + (64.5f - y) * (64.5f - y);
            uint32_t want = 0;
            if (d2 < R2) {
                // The shift brings 0..255 down to 0..31. Near the rim it would reach 0, so it is
                // held at 1 there, and with opacity 4 the faintest pixel inside the circle still
                // has alpha 4.
                const int a = (255 - int((1.0f - (R2 - d2) / R2) * 255.0f)) >> 3;
                want = uint32_t(std::min(255, int(float(a > 0 ? a : 1) * opacity))) << 24 | 0x0A141Eu;
            }
            ASSERT_EQ(img[y * 129 + x], want) << x << "," << y;
        }
    EXPECT_EQ(MP_UI_BrushGenerateToBuffer(129, 129, 10, 20, 30, opacity), 0);
    EXPECT_EQ(MP_Brush_buffer, first) << "same parameters: no rebuild";
    // Marks a corner that a rebuild would set to 0, because an equal address alone does not prove
    // that the image was left untouched.
    static_cast<uint32_t *>(MP_Brush_buffer)[0] = 0xDEADBEEF;
    EXPECT_EQ(MP_UI_BrushGenerateToBuffer(129, 129, 10, 20, 30, opacity), MP_OK);
    EXPECT_EQ(static_cast<uint32_t *>(MP_Brush_buffer)[0], 0xDEADBEEFu) << "the cached image is kept as it is";
    EXPECT_EQ(MP_UI_BrushGenerateToBuffer(129, 129, 10, 20, 30, 1.0f), MP_OK);
    EXPECT_EQ(static_cast<uint32_t *>(MP_Brush_buffer)[0], 0u) << "another opacity rebuilds";
    // A refused size also drops the cached image, so the global must be null afterwards rather
    // than still show the previous cursor.
    EXPECT_EQ(MP_UI_BrushGenerateToBuffer(0, 129, 10, 20, 30, 1.0f), MP_ERR_ARGUMENT);
    EXPECT_EQ(MP_Brush_buffer, nullptr);
}
