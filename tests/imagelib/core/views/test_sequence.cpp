// Sequence blend and timeline, texture view, panorama and SR compare.
#include "core/mp_core.h"
#include "views_fixture.h"

#include <cmath>
#include <cstring>

namespace {

using Sequence = ViewsTest;

// Two single-colour frames with their per-pixel weights. Every pixel of a frame is alike, so a
// test can check any one output pixel and work out its value by hand.
struct Frames {
    int w, h;
    Pic a, b;
    std::vector<unsigned short> awA, awB;
    std::vector<short> mwA, mwB;
    // Both frames share one weight, and all M-weights are 0, so the tests built on this type
    // depend on table entry 32768 alone.
    Frames(int w_, int h_, unsigned short va, unsigned short vb, unsigned short weight)
        : w(w_), h(h_), a(solid(w_, h_, va, va, va)), b(solid(w_, h_, vb, vb, vb)), awA((size_t)w_ * h_, weight),
          awB((size_t)w_ * h_, weight), mwA((size_t)w_ * h_, 0), mwB((size_t)w_ * h_, 0)
    {
    }
    // The bitmap gets the size of the frames, so no scaling takes part and bmp must hold w * h
    // words. The library's return code is passed on for the caller to check.
    int blend(Bmp &bmp, float blendv, float strength, int soft, int mode = 1)
    {
        return MP_UI_previewSequenceBlend(w, h, a.data(), awA.data(), mwA.data(), b.data(), blendv, strength,
                                          awB.data(), mwB.data(), w, h, bmp.data(), mode, soft);
    }
};

TEST_F(Sequence, BlendSwitchesHardAtHalf)
{
    // The table is global and keeps what another test wrote to it, so the one entry used here is
    // set again. M-weight m is found at index m + 32768.
    MP_mwtemp_table[32768] = 0; // M-weight 0 adds nothing
    // Weight 43776: (43776 * 256) >> 16 = 171, W = (3 * 171) >> 1 = 256, so
    // the output is the blended picture's high byte.
    Frames f(4, 4, 10000, 50000, 43776);
    Bmp bmp(16);
    // Without the soft flag there is no mixing: 0.49 still shows A alone, high byte 39, and 0.5
    // already shows B alone, high byte 195.
    ASSERT_EQ(f.blend(bmp, 0.49f, 1.0f, 0), 0);
    EXPECT_EQ(bmp[5], grey(10000 >> 8));
    ASSERT_EQ(f.blend(bmp, 0.5f, 1.0f, 0), 0);
    EXPECT_EQ(bmp[5], grey(50000 >> 8));
    ASSERT_EQ(f.blend(bmp, 0.25f, 1.0f, 1), 0); // soft: a quarter of B
    // The quarter is a weight of 64 out of 256: (3200000 + 1920000) >> 8 = 20000, whose high byte
    // is 78.
    EXPECT_EQ(bmp[5], grey(((50000 * 64 + 10000 * 192) >> 8) >> 8));
    // The library is called directly because Frames::blend has no way to pass a null array.
    EXPECT_EQ(MP_UI_previewSequenceBlend(4, 4, f.a.data(), f.awA.data(), nullptr, f.b.data(), 0.5f, 1.0f, f.awB.data(),
                                         f.mwB.data(), 4, 4, bmp.data(), 1, 0),
              -2);
}

TEST_F(Sequence, BlendWeightExample)
{
    MP_mwtemp_table[32768] = 0;
    // By the formula in the previous test, (21846 * 256) >> 16 = 85 and W = (3 * 85) >> 1 = 127.
    // Both frames are full white, so the blend position cannot change the colour and the darkening
    // comes from the weight.
    Frames f(2, 2, 65535, 65535, 21846);
    Bmp bmp(4);
    ASSERT_EQ(f.blend(bmp, 0.3f, 1.0f, 1), 0);
    EXPECT_EQ(bmp[0], grey(127));
}

TEST_F(Sequence, TimelinePositions)
{
    // Four frames of 200 x 100 in an 800 x 100 strip: thumbnails 200 wide at
    // x = 0, 200, 400, 600, showing frames 0..3.
    const int PW = 200, PH = 100, SW = 800, SH = 100;
    std::vector<Pic> pics;
    std::vector<const unsigned short *> frames;
    for (int i = 0; i < 4; ++i)
        pics.push_back(solid(PW, PH, (unsigned short)(i * 0x2000 + 0x1000), 0, 0));
    // The pointers are collected after the last push_back, so growth of pics cannot disturb a
    // pointer already handed out.
    for (auto &p : pics)
        frames.push_back(p.data());
    Bmp bmp((size_t)SW * SH);
    ASSERT_EQ(MP_UI_previewSequenceTimeline(PW, PH, SW, SH, 4, frames.data(), bmp.data(), 0), 0);
    for (int i = 0; i < 4; ++i) {
        // The frames' red bytes are 0x10, 0x30, 0x50 and 0x70, so each pixel tells which frame it
        // came from. Besides the middle, the first column of each thumbnail is checked: a strip
        // shifted right by one pixel would fail there.
        const uint32_t red = (uint32_t)(i * 0x2000 + 0x1000) >> 8;
        EXPECT_EQ(bmp[(size_t)50 * SW + i * 200 + 100], 0xFF000000u | red << 16) << i;
        EXPECT_EQ(bmp[(size_t)50 * SW + i * 200], 0xFF000000u | red << 16) << i;
    }
    // Perforation: row 0 closed, row 4 open at columns 2..5, closed at 6.
    EXPECT_EQ(bmp[10], grey(0x2E));
    // The open hole shows the red of frame 0 and not the strip's grey.
    EXPECT_EQ(bmp[(size_t)4 * SW + 2], 0xFF000000u | (0x1000u >> 8) << 16);
    EXPECT_EQ(bmp[(size_t)4 * SW + 6], grey(0x2E));
    // Row SH - 5 is the mirror image of row 4, so the lower perforation is checked as well.
    EXPECT_EQ(bmp[(size_t)(SH - 5) * SW + 6], grey(0x2E));
}

TEST_F(Sequence, TextureKeyShowsChecker)
{
    // Kind 1 texture 2 x 1: magenta key and an almost-key pixel.
    const int slot = 1000;
    const unsigned short t[6] = {65535, 0, 65535, 65535, 1, 65535};
    MP_UI_AllocTextureData(slot, 2, 1, 6, 1);
    // This has to be an ASSERT, since the next line writes through the pointer.
    ASSERT_NE(MP_UI_GetTexturePointer(slot), nullptr);
    std::memcpy(MP_UI_GetTexturePointer(slot), t, sizeof t);
    Bmp bmp(32 * 16);
    // Success is 1 here, unlike the other painters in this file, which return 0. An empty slot
    // gives 0, as the last check shows.
    ASSERT_EQ(MP_UI_previewTextureView(32, 16, bmp.data(), slot), 1);
    // Left half samples the key: checker grey 0x2F / 0x4F by position.
    for (int x : {0, 3, 8, 12})
        for (int y : {0, 9}) {
            // A cell is dark when bit 3 of x and the lower half of the 16-row period agree: (0, 0)
            // and (8, 9) are dark, (8, 0) and (0, 9) are light.
            const bool dark = ((x & 8) != 0) == ((y & 15) > 7);
            EXPECT_EQ(bmp[(size_t)y * 32 + x], grey(dark ? 0x2F : 0x4F)) << x << "," << y;
        }
    // Columns 16 to 31 sample the second pixel. Its green of 1 has high byte 0, so it is painted
    // in full magenta although it is not treated as the key.
    EXPECT_EQ(bmp[(size_t)3 * 32 + 20], 0xFFFF00FFu); // green 1 is no key
    // Slots belong to the library and outlive the test, so the slot is given back here; the call
    // after it proves that it is empty.
    MP_UI_FreeTextureData(slot);
    EXPECT_EQ(MP_UI_previewTextureView(32, 16, bmp.data(), slot), 0);
}

TEST_F(Sequence, PanoramaCentreLooksAtAQuarterOfTheWidth)
{
    // Column c has red c * 256, row r green r * 256: the shown bytes are the
    // panorama coordinates read.
    const int PW = 200, PH = 100, VW = 64, VH = 32;
    Pic pano((size_t)PW * PH * 3);
    for (int r = 0; r < PH; ++r)
        for (int c = 0; c < PW; ++c) {
            unsigned short *p = &pano[((size_t)r * PW + c) * 3];
            // The largest value is 199 * 256 = 50944, so nothing wraps in 16 bits and the high
            // byte is the column or row itself.
            p[0] = (unsigned short)(c * 256), p[1] = (unsigned short)(r * 256), p[2] = 0;
        }
    Bmp bmp((size_t)VW * VH);
    MP_MT_CalcPanoramaView(VW, VH, VW, PW, PH, pano.data(), 0.0f, 0.0f, 1.0f, bmp.data());
    const uint32_t centre = bmp[(size_t)(VH / 2) * VW + VW / 2];
    // A quarter of 200 columns and half of 100 rows are both 50. One step of slack allows for
    // interpolation between neighbouring coordinates.
    EXPECT_NEAR((int)(centre >> 16 & 255), 50, 1);
    EXPECT_NEAR((int)(centre >> 8 & 255), 50, 1);
}

TEST_F(Sequence, PanoramaInterpolationStaysInsideTheRow)
{
    // Column 0 red, the last column green, the rest blue. In this view the
    // interpolated block at (48, 16) extrapolates its last pixel (63, 31) to
    // u of about -1.003: unclamped that reads column -1, i.e. the previous
    // row's last pixel (green); kept inside the row it is column 0 (red).
    const int PW = 16, PH = 64, VW = 96, VH = 64;
    Pic pano((size_t)PW * PH * 3);
    for (int r = 0; r < PH; ++r)
        for (int c = 0; c < PW; ++c) {
            unsigned short *p = &pano[((size_t)r * PW + c) * 3];
            // Exactly one channel is full in each pixel, so the colour of an output pixel names
            // the kind of column it was read from.
            p[0] = c == 0 ? 65535 : 0;
            p[1] = c == PW - 1 ? 65535 : 0;
            p[2] = (c != 0 && c != PW - 1) ? 65535 : 0;
        }
    Bmp bmp((size_t)VW * VH);
    MP_MT_CalcPanoramaView(VW, VH, VW, PW, PH, pano.data(), 560 * 0.00174533f, -1.2f, 0.5f, bmp.data());
    // The mask drops the top byte, so only the three colour channels are compared.
    EXPECT_EQ(bmp[(size_t)31 * VW + 63] & 0xFFFFFFu, 0xFF0000u);
}

TEST_F(Sequence, SRCompareSplit)
{
    Pic a = solid(8, 8, 65535, 0, 0), b = solid(8, 8, 0, 0, 65535);
    Bmp bmp(16 * 8);
    MP_SRCOMPARE_DATA d;
    // Fields that are not assigned below must start at zero, since the struct has no initial
    // values of its own here.
    std::memset(&d, 0, sizeof d);
    d.pictureA = a.data(), d.widthA = 8, d.heightA = 8;
    d.pictureB = b.data(), d.widthB = 8, d.heightB = 8;
    d.bitmap = bmp.data(), d.bitmapWidth = 16, d.bitmapHeight = 8;
    d.y0 = 0, d.x0 = 0, d.y1 = 1, d.x1 = 1;
    // Both pictures are plain, so either interpolation setting must give the same exact colours.
    for (unsigned interp : {0u, 1u}) {
        d.interpolation = interp;
        d.mode = 0, d.split = 0;
        ASSERT_EQ(MP_UI_CalcSRCompareViewBitmap(&d), 0);
        EXPECT_EQ(bmp, Bmp(16 * 8, 0xFFFF0000u)); // A only
        // Columns left of the split belong to B: a split of 0 leaves none for it, and 16, the
        // bitmap's width, leaves none for A.
        d.split = 16;
        ASSERT_EQ(MP_UI_CalcSRCompareViewBitmap(&d), 0);
        EXPECT_EQ(bmp, Bmp(16 * 8, 0xFF0000FFu)); // B only
    }
    // The same struct has just worked, so the null picture is the only possible cause of the -2.
    d.pictureB = nullptr;
    EXPECT_EQ(MP_UI_CalcSRCompareViewBitmap(&d), -2);
}

TEST_F(Sequence, GoldenOutputs)
{
    // Entry i stands for M-weight i - 32768 and holds a quarter of it, from -8192 to 8191, so
    // unlike in the tests above the M-weights do count.
    for (int i = 0; i < 65536; ++i)
        MP_mwtemp_table[i] = (short)((i - 32768) / 4);
    const int W = 24, H = 18;
    Pic a = pattern(W, H), b = solid(W, H, 30000, 20000, 10000);
    std::vector<unsigned short> awA((size_t)W * H), awB((size_t)W * H);
    std::vector<short> mwA((size_t)W * H), mwB((size_t)W * H);
    // The 432 pixels get weights that vary along the frame. The arithmetic is in size_t, so for i
    // = 0 the term 0 - 1000 wraps around, and the cast to short brings it back to -1000.
    for (size_t i = 0; i < awA.size(); ++i)
        awA[i] = (unsigned short)(i * 977 % 65536), awB[i] = (unsigned short)(65535 - i * 331 % 65536),
        mwA[i] = (short)(i * 13 % 2000 - 1000), mwB[i] = (short)(500 - i % 1000);
    // The 24 x 18 frames are shown at 30 x 20, so scaling is part of the blend hashes. The three
    // blends cover modes 0 to 2, the last one without the soft flag.
    Bmp blend0(30 * 20), blend1(30 * 20), blend2(30 * 20), timeline(120 * 20), pano(64 * 32), sr(32 * 16);
    EXPECT_EQ(MP_UI_previewSequenceBlend(W, H, a.data(), awA.data(), mwA.data(), b.data(), 0.3f, 0.7f, awB.data(),
                                         mwB.data(), 30, 20, blend0.data(), 0, 1),
              MP_OK);
    EXPECT_EQ(MP_UI_previewSequenceBlend(W, H, a.data(), awA.data(), mwA.data(), b.data(), 0.3f, 0.7f, awB.data(),
                                         mwB.data(), 30, 20, blend1.data(), 1, 1),
              MP_OK);
    EXPECT_EQ(MP_UI_previewSequenceBlend(W, H, a.data(), awA.data(), mwA.data(), b.data(), 0.6f, 0.4f, awB.data(),
                                         mwB.data(), 30, 20, blend2.data(), 2, 0),
              MP_OK);
    const unsigned short *frames[3] = {a.data(), b.data(), a.data()};
    EXPECT_EQ(MP_UI_previewSequenceTimeline(W, H, 120, 20, 3, frames, timeline.data(), 1), MP_OK);
    Pic big = pattern(128, 64);
    MP_MT_CalcPanoramaView(64, 32, 64, 128, 64, big.data(), 0.7f, -0.3f, 1.5f, pano.data());
    MP_SRCOMPARE_DATA d;
    std::memset(&d, 0, sizeof d);
    d.pictureA = a.data(), d.widthA = W, d.heightA = H;
    d.pictureB = b.data(), d.widthB = W, d.heightB = H;
    d.bitmap = sr.data(), d.bitmapWidth = 32, d.bitmapHeight = 16;
    d.y0 = 0.1f, d.x0 = 0.2f, d.y1 = 0.9f, d.x1 = 0.7f, d.mode = 3, d.split = 11, d.interpolation = 1;
    EXPECT_EQ(MP_UI_CalcSRCompareViewBitmap(&d), MP_OK);
    // The order has to match want, because the failure message names an output by its index only.
    const uint64_t got[6] = {fnv(blend0), fnv(blend1), fnv(blend2), fnv(timeline), fnv(pano), fnv(sr)};
    const uint64_t want[6] = {0x1f974eb627968d08ull, 0x0ab85b588ddf55c8ull, 0xb195bd1d03a06f26ull,
                              0x27ef104167af3383ull, 0x0cb6f9cd406b9e09ull, 0x7d425f6500f4c59cull};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(got[i], want[i]) << "output " << i << std::hex << " got 0x" << got[i];
}

} // namespace
