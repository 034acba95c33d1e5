// Drawing primitives and the position picker's box.
#include "views_fixture.h"

#include <string>

namespace {

using Drawing = ViewsTest;

// The set pixels of an RGB48 buffer (first channel non-zero) as text rows.
std::vector<std::string> marks(const Pic &buf, int w, int h)
{
    // Every row starts as dots, and only pixels found set are overwritten. The buffer is read
    // without padding, w pixels of three values to a row, so a colour whose red is 0 would look
    // unset here.
    std::vector<std::string> rows(h, std::string(w, '.'));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (buf[((size_t)y * w + x) * 3])
                rows[y][x] = '#';
    return rows;
}

TEST_F(Drawing, LineLengths)
{
    const struct {
        float x0, y0, x1, y1;
        const char *row0;
    } cases[] = {
        {0, 0, 10, 0, "##########..."},     // pixels 0..9
        {3, 0, 3.5f, 0, "............."},   // length 0.5: nothing
        {4, 0, 4, 0, "....#........"},      // length 0: the start pixel
        {11.5f, 0, 40, 0, "............#"}, // clipped at the right edge
    };
    for (const auto &c : cases) {
        // Each case gets a fresh buffer, so pixels left by an earlier line cannot make a later one
        // pass.
        Pic buf(13 * 2 * 3, 0);
        EXPECT_EQ(MP_lineToBuffer(buf.data(), 13, 2, 65535, 1, 2, c.x0, c.y0, c.x1, c.y1), 0);
        EXPECT_EQ(marks(buf, 13, 2)[0], c.row0) << c.x0 << " -> " << c.x1;
    }
    EXPECT_EQ(MP_lineToBuffer(nullptr, 13, 2, 1, 1, 1, 0, 0, 1, 1), -2);
    EXPECT_EQ(MP_lineToBuffer3x3(nullptr, 13, 2, 1, 1, 1, 0, 0, 1, 1), -2);
    EXPECT_EQ(MP_lineToBufferOpacity(nullptr, 13, 2, 1, 1, 1, 0, 0, 1, 1, 0.5f), -2);

    Pic thick(7 * 5 * 3, 0);
    // The end point is left out, so the centres are columns 1 to 5 of row 2. One more pixel on
    // every side gives columns 0 to 6 and rows 1 to 3.
    MP_lineToBuffer3x3(thick.data(), 7, 5, 65535, 0, 0, 1, 2, 6, 2);
    EXPECT_EQ(marks(thick, 7, 5), (std::vector<std::string>{".......", "#######", "#######", "#######", "......."}));

    Pic half(4 * 1 * 3, 1000);
    MP_lineToBufferOpacity(half.data(), 4, 1, 3000, 3000, 3000, 0, 0, 2, 0, 0.5f);
    // Pixel 0 lands half way between 1000 and 3000. Index 9 is the red of pixel 3, past the line's
    // end at column 2, and keeps its background.
    EXPECT_EQ(half[0], 2000);
    EXPECT_EQ(half[9], 1000);
}

// The line spans 100 columns but only 10 rows, and no more than 10 pixels may be set, so gaps
// between them are expected. The lower bound keeps a blank bitmap from passing.
TEST_F(Drawing, ArgbLineDrawsAtMostHeightSamples)
{
    const int W = 100, H = 10;
    Bmp bmp(W * H, 0);
    EXPECT_EQ(MP_lineToArgbPitchBuffer(bmp.data(), W, W, H, 1, 2, 3, 0, 0, 99, 9), 0);
    int set = 0;
    for (uint32_t v : bmp)
        set += v == 0xFF010203u;
    EXPECT_GT(set, 0);
    EXPECT_LE(set, H);
    EXPECT_EQ(MP_lineToArgbPitchBuffer(nullptr, W, W, H, 1, 2, 3, 0, 0, 99, 9), -2);
}

TEST_F(Drawing, PointClampedAndClipped)
{
    const int W = 12, H = 12;
    Pic buf(W * H * 3, 0);
    MP_paintPoint(0, 0, W, H, W, 4, buf.data());
    // Centre (1, 1): columns and rows -3..5 clipped to 0..5; ring at 5.
    EXPECT_EQ(buf[((size_t)1 * W + 1) * 3], 0xFFFF);
    EXPECT_EQ(buf[((size_t)5 * W + 2) * 3], 0x3FFF);
    EXPECT_EQ(buf[((size_t)2 * W + 5) * 3], 0x3FFF);
    EXPECT_EQ(buf[((size_t)0 * W + 0) * 3], 0xFFFF); // inside: the ring at -3 is clipped away
    // Row 6 and column 6 are one step past the ring, so they still hold the zero fill.
    EXPECT_EQ(buf[((size_t)6 * W + 0) * 3], 0);
    EXPECT_EQ(buf[((size_t)0 * W + 6) * 3], 0);

    Pic blend(W * H * 3, 1000);
    MP_paintPointOpacity(6, 6, W, H, W, 1, 0.5f, blend.data());
    // Opacity 0.5 becomes a weight of 128 out of 256. The inside gives (65535 + 1000) / 2,
    // truncated to 33267, and the ring at (5, 5) gives (16383 + 1000) / 2, truncated to 8691.
    EXPECT_EQ(blend[((size_t)6 * W + 6) * 3], (128 * 0xFFFF + 1000 * 128) >> 8);
    EXPECT_EQ(blend[((size_t)5 * W + 5) * 3], (128 * 0x3FFF + 1000 * 128) >> 8);

    MP_paintPixel(-1, 3, W, H, W, buf.data(), 1, 2, 3); // outside: ignored
    MP_paintPixel(11, 11, W, H, W, buf.data(), 7, 8, 9);
    EXPECT_EQ(buf[((size_t)11 * W + 11) * 3 + 2], 9);
}

TEST_F(Drawing, GridLines)
{
    // With 101 pixels and 4 divisions the step is 100 / 4 = 25, so the lines fall on whole pixels:
    // 0, 25, 50, 75 and 100.
    const int N = 101;
    Pic buf((size_t)N * N * 3, 20000);
    MP_UI_paintGrid(buf.data(), N, N, N, 4);
    auto at = [&](int x, int y) { return buf[((size_t)y * N + x) * 3]; };
    // The cast truncates 34575.625 to 34575; rounding would give 34576 and fail the comparison.
    const unsigned short inner = (unsigned short)(int)(20000 * 0.5f + 24575.625f);
    for (int pos : {0, 100}) {
        EXPECT_EQ(at(2, pos), 0xBFFF) << pos; // outer rows, dotted
        EXPECT_EQ(at(pos, 2), 0xBFFF) << pos;
    }
    EXPECT_EQ(at(3, 0), 20000); // between the dots
    for (int pos : {25, 50, 75}) {
        EXPECT_EQ(at(2, pos), inner) << pos;
        EXPECT_EQ(at(pos, 2), inner) << pos;
    }
    EXPECT_EQ(at(2, 24), 20000);

    Pic none((size_t)9 * 3, 5);
    // A negative count must leave the buffer as it was, which the comparison with an untouched
    // copy proves.
    MP_UI_paintGrid(none.data(), 3, 3, 3, -1);
    EXPECT_EQ(none, Pic((size_t)9 * 3, 5));
    MP_UI_paintGrid(none.data(), 3, 3, 3, 0); // no divisions: no division by zero
}

TEST_F(Drawing, CurveModeShowsPictureThroughCurve)
{
    // A flat curve at 0.5 and a black picture: (int)(T[0] * 0.9 * 32767).
    const float rec[12] = {0, 0.5f, 0.2f, 0.5f, 0.4f, 0.5f, 0.6f, 0.5f, 0.8f, 0.5f, 1, 0.5f};
    Pic black = solid(10, 10, 0, 0, 0);
    const int W = 40, H = 40;
    Bmp bmp(W * H);
    ASSERT_EQ(MP_UI_positionBox(10, 10, black.data(), W, H, bmp.data(), rec, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0), 0);
    // The product is about 14745.15, which truncates to 14745, and its high byte is 57. The curve
    // is flat, so its shape cannot affect the expected grey.
    const uint32_t v = (uint32_t)(int)(0.5f * 0.9f * 32767.0f) >> 8;
    EXPECT_EQ(bmp[3 * W + 3], grey(v));
    EXPECT_EQ(MP_UI_positionBox(10, 10, black.data(), W, H, nullptr, rec, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0), -2);
}

TEST_F(Drawing, ColourModeCornerDiamonds)
{
    // The position, then red, green and blue as the picker stores them.
    const float rec[12] = {0.5f, 0.5f, 1.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, 0, 0, 0};
    const int W = 100, H = 80;
    Bmp bmp(W * H);
    // This mode needs no picture: a null pointer with size 0 x 0 still returns 0. Entries 2 to 4
    // of the record supply the red that is looked for in the corners.
    ASSERT_EQ(MP_UI_positionBox(0, 0, nullptr, W, H, bmp.data(), rec, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0), 0);
    const uint32_t red = 0xFFFF0000u;
    const int cx[4] = {0, W - 1, 0, W - 1}, cy[4] = {0, 0, H - 1, H - 1};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(bmp[(size_t)cy[c] * W + cx[c]], red) << c;
        // The offsets point inwards from each corner. 15 + 15 = 30 is still inside the diamond,
        // while 16 + 15 = 31 in the next check is already outside, which fixes the edge to the
        // pixel.
        const int x = cx[c] + (cx[c] ? -15 : 15), y = cy[c] + (cy[c] ? -15 : 15); // |dx| + |dy| = 30
        EXPECT_EQ(bmp[(size_t)y * W + x], red) << c;
        const int x2 = cx[c] + (cx[c] ? -16 : 16);
        EXPECT_NE(bmp[(size_t)y * W + x2], red) << c;
    }
}

TEST_F(Drawing, GoldenOutputs)
{
    const float rec[12] = {0, 0.1f, 0.25f, 0.3f, 0.45f, 0.6f, 0.55f, 0.55f, 0.8f, 0.95f, 1, 0.9f};
    Pic pic = pattern(50, 40);
    std::vector<uint64_t> got;
    // Exactly one of the five mode flags is on in each pass, so got[0] to got[4] are the hashes of
    // modes 0 to 4. The spline picture drawn below is pushed last and becomes got[5]; the order
    // must match want.
    for (int mode = 0; mode < 5; ++mode) {
        Bmp bmp(64 * 48);
        int flags[5] = {0, 0, 0, 0, 0};
        flags[mode] = 1;
        EXPECT_EQ(MP_UI_positionBox(50, 40, pic.data(), 64, 48, bmp.data(), rec, 0x2E00, 0x2E00, 0x2E00, mode == 1,
                                    mode != 1, flags[0], flags[1], flags[2], flags[3], flags[4], mode == 0 ? 2 : 1, 5,
                                    1),
                  MP_OK);
        got.push_back(fnv(bmp));
    }
    Pic diag((size_t)64 * 48 * 3, 3000);
    MP_UI_paintGradationsSpline(diag.data(), 64, 48, 64, rec, 2);
    got.push_back(fnv(diag));
    // Output 0 (marker type 2) shows the library's Mandelbrot picture behind the marker.
    const uint64_t want[6] = {0x0060f2a35f199c8bull, 0xdf0c32e6072a43bcull, 0x047cf19ebaf8c220ull,
                              0xaeb39e1772983090ull, 0x790683ed08ce69f4ull, 0xd643513f2c35a676ull};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(got[i], want[i]) << "output " << i << std::hex << " got 0x" << got[i];
}

} // namespace
