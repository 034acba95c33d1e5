// Preview scalers, display rendering and plain conversions.
#include "views_fixture.h"

#include <cmath>
#include <cstring>


namespace {

using Display = ViewsTest;

// Whole-picture window of src (w x h) into dst (dw x dh).
void zoom(void (*fn)(unsigned short *, unsigned short *, float, float, float, float, float, float, float, float, float),
          Pic &src, int w, int h, Pic &dst, int dw, int dh)
{
    // The destination width is passed a second time as the row pitch, so the rows of dst are
    // packed without padding and dst must hold dw * dh * 3 values.
    fn(src.data(), dst.data(), (float)dw, (float)dh, (float)dw, (float)w, (float)h, 0.0f, 0.0f, (float)w, (float)h);
}

// The choice turns on the ratio of window to destination: 1000 / 500 is exactly 2 and must take
// the box average, while 1000 / 501 is about 1.996 and must take the bilinear path. Each result is
// compared with the scaler that does only that one method.
TEST_F(Display, ScalerPicksBoxAverageAtHalfAndBilinearJustAbove)
{
    // Column stripes 0 / 65535: a 2 x 2 box always averages one of each.
    const int W = 1000, H = 1000;
    Pic src((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                src[((size_t)y * W + x) * 3 + c] = (x & 1) ? 65535 : 0;

    Pic half((size_t)500 * 500 * 3), box(half.size()), mt(half.size());
    zoom(MP_UI_zoomPreviewPicture, src, W, H, half, 500, 500);
    zoom(MP_UI_zoomPreviewPictureInterpolateLowQuantize, src, W, H, box, 500, 500);
    zoom(MP_MT_zoomPreviewPicture, src, W, H, mt, 500, 500);
    EXPECT_EQ(half, box);
    EXPECT_EQ(half, mt);
    // Two of the four pixels are white, so the mean is 2 * 65535 / 4 = 32767.5, which truncates to
    // 32767.
    EXPECT_EQ(half[(1 * 500 + 1) * 3], 32767); // columns 1 and 2, rows 1 and 2

    Pic wide((size_t)501 * 500 * 3), bil(wide.size()), boxw(wide.size()), mtw(wide.size());
    zoom(MP_UI_zoomPreviewPicture, src, W, H, wide, 501, 500);
    zoom(MP_UI_zoomPreviewPictureInterpolate, src, W, H, bil, 501, 500);
    zoom(MP_UI_zoomPreviewPictureInterpolateLowQuantize, src, W, H, boxw, 501, 500);
    zoom(MP_MT_zoomPreviewPicture, src, W, H, mtw, 501, 500);
    EXPECT_EQ(wide, bil);
    EXPECT_EQ(wide, mtw);
    // The two methods must differ on this picture, otherwise the equalities above would hold
    // whichever one had been picked.
    EXPECT_NE(wide, boxw);
}

TEST_F(Display, BilinearEnlargementOfTwoPixels)
{
    Pic src = {0, 0, 0, 65535, 65535, 65535};
    // Filled with 1, a value that is not expected anywhere, so a black pixel that was never
    // written shows up too.
    Pic dst(4 * 3, 1);
    MP_UI_zoomPreviewPicture(src.data(), dst.data(), 4, 1, 4, 2, 1, 0, 0, 2, 1);
    // The sample points are 0, 0.5, 1 and 1.5. At 0.5 the 14-bit weight is 8192, giving 65535 *
    // 8192 >> 14 = 32767. At 1.5 the right neighbour would be column 2, which is clamped to column
    // 1, so the result stays white.
    const unsigned short want[4] = {0, 32767, 65535, 65535};
    for (int j = 0; j < 4; ++j)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(dst[3 * j + c], want[j]) << "column " << j;
}

TEST_F(Display, RowCopyStartsAtWindowColumn)
{
    Pic src = pattern(40, 4);
    Pic dst((size_t)8 * 2 * 3);
    // The window from (10, 1) to (18, 3) is as large as the 8 x 2 destination, so the scale is 1
    // and each row must come out byte for byte: 8 pixels of three 2-byte channels.
    MP_UI_zoomPreviewPicture(src.data(), dst.data(), 8, 2, 8, 40, 4, 10, 1, 18, 3);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(0, std::memcmp(&dst[(size_t)i * 8 * 3], &src[((size_t)(1 + i) * 40 + 10) * 3], 8 * 6));
}

TEST_F(Display, BoxSumsHoldAMillionPixelsOfWhite)
{
    // 2000 x 2000 to 2 x 2: the inner boxes are 1000 x 1000 pixels of 65535,
    // a sum far beyond 32 bits.
    const int W = 2000;
    Pic src = solid(W, W, 65535, 65535, 65535);
    Pic dst(2 * 2 * 3);
    MP_UI_zoomPreviewPicture(src.data(), dst.data(), 2, 2, 2, W, W, 0, 0, W, W);
    // One inner box sums to 1000000 * 65535, about 6.6e10, against a 32-bit limit of about 4.3e9.
    // The boxes at the left and top edges are clamped to fewer pixels, so the divisor has to be
    // the clamped count for white to stay 65535.
    for (unsigned short v : dst)
        EXPECT_EQ(v, 65535);
    Pic mt(dst.size());
    MP_MT_zoomPreviewPictureInterpolateLowQuantize(src.data(), mt.data(), 2, 2, 2, W, W, 0, 0, W, W);
    EXPECT_EQ(dst, mt);
}

TEST_F(Display, NearestPathsStayInsideTheSource)
{
    // A window reaching 4 columns and 2 rows past a 4 x 2 picture repeats the
    // edge pixels instead of reading past the buffer.
    Pic src = pattern(4, 2);
    Bmp bmp(8 * 4);
    MP_UI_previewColorSimple(src.data(), bmp.data(), 8, 4, 8, 4, 2, 0, 0, 8, 4);
    const unsigned short *edge = &src[(1 * 4 + 3) * 3];
    const uint32_t want = 0xFF000000u | (uint32_t)(edge[0] >> 8) << 16 | (uint32_t)(edge[1] >> 8) << 8 | edge[2] >> 8;
    // Destination pixel (7, 3) samples source column 7, row 3 at scale 1; clamping brings it to
    // column 3, row 1, the last pixel of the picture.
    EXPECT_EQ(bmp[3 * 8 + 7], want);

    Pic copy(4 * 2 * 3);
    // Here the last destination pixel (3, 1) falls on source column 5, row 2, and must again be
    // clamped to the last pixel. A plain copy of four pixels from column 2 would run past the row.
    MP_UI_zoomPreviewPictureSimple(src.data(), copy.data(), 4, 2, 4, 4, 2, 2, 1, 6, 3); // row copy, shifted
    EXPECT_EQ(0, std::memcmp(&copy[(1 * 4 + 3) * 3], edge, 6));
}

TEST_F(Display, RefusedArguments)
{
    Pic src = pattern(4, 4), dst(16 * 3, 7);
    const Pic before = dst;
    MP_UI_zoomPreviewPicture(src.data(), dst.data(), 0, 4, 0, 4, 4, 0, 0, 4, 4);
    MP_UI_zoomPreviewPicture(nullptr, dst.data(), 4, 4, 4, 4, 4, 0, 0, 4, 4);
    // A NaN compares false with everything, so a range test that looks for values too small or too
    // large does not catch it.
    MP_UI_zoomPreviewPicture(src.data(), dst.data(), 4, 4, 4, 4, 4, 0, 0, NAN, 4);
    EXPECT_EQ(dst, before);
}

TEST_F(Display, LimitPixelWarningColours)
{
    MP_UI_SetLimitPixelMode(1);
    const struct {
        unsigned short r, g, b;
        uint32_t want;
    } cases[] = {
        {65535, 65535, 65535, 0xFFFF0000u}, // white: red
        {57344, 57344, 57344, 0xFFFFFF00u}, // quarter sum 57344: yellow
        {0, 0, 0, 0xFF0000FFu},             // black: blue
        {16384, 16384, 16384, grey(64)},    // mid tones: grey
    };
    for (const auto &c : cases) {
        Pic src = solid(1, 1, c.r, c.g, c.b);
        Bmp bmp(1);
        MP_UI_previewColor(src.data(), bmp.data(), 0, 1, 1, 1, 1, 1, 0, 0, 1, 1);
        EXPECT_EQ(bmp[0], c.want) << c.r;
    }
}

TEST_F(Display, GammaOneIsThePlainConversion)
{
    Pic src = pattern(32, 16);
    Bmp plain(32 * 16), gamma(32 * 16);
    MP_UI_previewColorSimple(src.data(), plain.data(), 32, 16, 32, 32, 16, 0, 0, 32, 16);
    MP_UI_SetHDRGammaValue(1.0f);
    MP_UI_previewColor(src.data(), gamma.data(), 1, 32, 16, 32, 32, 16, 0, 0, 32, 16);
    EXPECT_EQ(gamma, plain);
    MP_UI_SetHDRGammaValue(0.5f);
    MP_UI_previewColor(src.data(), gamma.data(), 1, 32, 16, 32, 32, 16, 0, 0, 32, 16);
    // A second exponent must change the picture; if the gamma flag were ignored, the equality
    // above would still pass.
    EXPECT_NE(gamma, plain);
}

TEST_F(Display, ConversionsKeepHighBytes)
{
    // 5 rows over 4 threads (one band per row or less) and a 3-row picture.
    for (int h : {1, 3, 5, 37}) {
        Pic src = pattern(7, h);
        Bmp argb((size_t)7 * h);
        std::vector<uint8_t> rgb((size_t)7 * h * 3);
        MP_UI_ConvertRGB48toARGB8888(7, h, src.data(), argb.data());
        MP_UI_ConvertRGB48toRGB888(7, h, src.data(), rgb.data());
        for (size_t i = 0; i < (size_t)7 * h; ++i) {
            const uint32_t want = 0xFF000000u | (uint32_t)(src[3 * i] >> 8) << 16 |
                                  (uint32_t)(src[3 * i + 1] >> 8) << 8 | (uint32_t)(src[3 * i + 2] >> 8);
            ASSERT_EQ(argb[i], want);
            ASSERT_EQ(rgb[3 * i + 1], src[3 * i + 1] >> 8);
        }
    }
}

TEST_F(Display, GreyMaskPaletteTintAndWindow)
{
    std::vector<unsigned short> grey16 = {0xFFFF, 0x8000, 0, 0x4000};
    Bmp dst(4, 0x12345678u);
    MP_MT_ConvertGrey16toARGB8888(2, 2, 0, 0, 2, 2, 1.0f, 2, 2, grey16.data(), dst.data(), 0, 255, 255, 255);
    // Full grey under a tint of 255 gives 0xFE, not 0xFF, in line with 255 * 255 >> 8 = 254. With
    // the alpha flag at 0, the black pixel below stays opaque.
    EXPECT_EQ(dst[0], 0xFFFEFEFEu);
    EXPECT_EQ(dst[2], 0xFF000000u);

    // Alpha flag: the grey is also the alpha (0 is fully transparent); a
    // window past the source is clamped to it; x1 == x0 writes nothing.
    grey16 = {0, 0x8000, 0, 0xFFFF};
    Bmp one(4, 0x12345678u);
    MP_MT_ConvertGrey16toARGB8888(2, 2, 1, 1, 9, 9, 1.0f, 2, 2, grey16.data(), one.data(), 1, 255, 0, 255);
    // Only source pixel (1, 1) is left of the window after clamping. Its alpha is the untinted
    // high byte 0xFF, while red and blue are 0xFE; the next word must keep its fill value.
    EXPECT_EQ(one[0], 0xFFFE00FEu);
    EXPECT_EQ(one[1], 0x12345678u);
    Bmp zero(4, 0x12345678u);
    MP_MT_ConvertGrey16toARGB8888(2, 2, 0, 0, 1, 1, 1.0f, 2, 2, grey16.data(), zero.data(), 1, 255, 255, 255);
    EXPECT_EQ(zero[0], 0u);
    Bmp none(4, 0x12345678u);
    MP_MT_ConvertGrey16toARGB8888(2, 2, 1, 0, 1, 2, 1.0f, 2, 2, grey16.data(), none.data(), 0, 255, 255, 255);
    EXPECT_EQ(none, Bmp(4, 0x12345678u));
}

// Golden checksums of each display path on a fixed picture, so a change in
// any of them shows.
TEST_F(Display, GoldenOutputs)
{
    Pic src = pattern(37, 23);
    Pic up((size_t)50 * 31 * 3), down((size_t)12 * 7 * 3);
    MP_UI_zoomPreviewPicture(src.data(), up.data(), 50, 31, 50, 37, 23, 0, 0, 37, 23);
    // Both axes shrink by more than 2 here (37 / 12 and 23 / 7), so this checksum covers the box
    // average and the one before it the bilinear path.
    MP_UI_zoomPreviewPicture(src.data(), down.data(), 12, 7, 12, 37, 23, 0, 0, 37, 23);
    Bmp col((size_t)20 * 15);
    MP_UI_SetLimitPixelMode(1);
    MP_UI_previewColor(src.data(), col.data(), 0, 20, 15, 20, 37, 23, 2.5f, 1.5f, 35.0f, 22.0f);
    // The warning colours must be off again before the next call, which is meant to record the
    // gamma rendering. No gamma value is set in this test, so that checksum depends on the one in
    // effect when the test starts.
    MP_UI_SetLimitPixelMode(0);
    Bmp gam((size_t)20 * 15);
    MP_UI_previewColor(src.data(), gam.data(), 1, 20, 15, 20, 37, 23, 0, 0, 37, 23);
    std::vector<unsigned short> g16((size_t)37 * 23);
    for (size_t i = 0; i < g16.size(); ++i)
        g16[i] = src[3 * i];
    Bmp tint((size_t)30 * 20);
    // The window from (3, 2) to (33, 22) covers 30 x 20 source pixels, the same size as the
    // destination.
    MP_MT_ConvertGrey16toARGB8888(37, 23, 3, 2, 33, 22, 0.25f, 30, 20, g16.data(), tint.data(), 1, 255, 128, 64);
    const uint64_t got[5] = {fnv(up), fnv(down), fnv(col), fnv(gam), fnv(tint)};
    // The order must match that of got. On a mismatch the message prints the computed checksum in
    // hex.
    const uint64_t want[5] = {0xc118e80192cdf8d4ull, 0xd5934488265c8e34ull, 0xebfe7d3c5fe54b6dull,
                              0x93f3a1550d1b1d0bull, 0x62f4a692f41aea53ull};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(got[i], want[i]) << "output " << i << std::hex << " got 0x" << got[i];
}

} // namespace
