/*
 * Turns FreeImage bitmaps of many pixel types into the engine's 16-bit RGB picture with rows top
 * down, and compares the result with values worked out in the test. Most cases call
 * CExposure::own_FreeImage_ConvertToRGB16 directly, with its last argument false and true; others
 * go through Load and then Prepare, as opening a file does. The remaining tests cover what
 * surrounds the conversion: the count of released heap pixels, the colour space tables and the
 * thread that may hand over slider values. A bitmap stays the test's to unload until Prepare or
 * UnloadBitmap has taken it.
 */
#include "loading_fixture.h"

#include "exposure/exposure.h"
#include "exposure/exposure_colourspaces.h"
#include "exposure/sharedpixels.h"

#include "MP_calc.h"
#include "dirty_heap.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

using namespace loadtest;

namespace {

class Convert : public ::testing::Test {
protected:
    // Runs once before the suite's first test, not before each one, so a library setting that a
    // test changes stays changed for the tests after it.
    static void SetUpTestSuite() { InitLibrary(); }
};

// The result is searched at y * 3 + x, so y counts from the top here. Pixel (2,1) gives 15, 102,
// 201: a swapped channel, column or row shows up as a wrong number. The sums fit a byte only for
// small pictures.
unsigned Numbered(unsigned x, unsigned y)
{
    // Distinct bytes per pixel: r = 10 + x + 3y, g = 100 + x, b = 200 + y.
    return ((10 + x + 3 * y) << 16) | ((100 + x) << 8) | (200 + y);
}

} // namespace

TEST_F(Convert, EightBitPixelsAreShiftedAndRowsTurnedTopDown)
{
    // The same picture at 24 and at 32 bits must give the same result, although the second has a
    // fourth byte per pixel to step over.
    FIBITMAP *b = MakeRGB24(3, 2, Numbered);
    FIBITMAP *b32 = FreeImage_ConvertTo32Bits(b);
    for (FIBITMAP *bm : {b, b32}) {
        for (bool mt : {false, true}) {
            // A fresh zeroed buffer for each run (3 x 2 pixels of 3 values), so a run that writes
            // nothing cannot pass on the values of the run before.
            std::vector<unsigned short> v(18, 0);
            ASSERT_TRUE(CExposure::own_FreeImage_ConvertToRGB16(bm, v.data(), mt));
            for (unsigned y = 0; y < 2; ++y)
                for (unsigned x = 0; x < 3; ++x) {
                    const unsigned short *px = &v[(y * 3 + x) * 3];
                    // Pixel (0,0) has red 10 and must become 10 << 8 = 2560; scaling by 257 would
                    // give 2570. The largest possible value is therefore 65280, not 65535.
                    EXPECT_EQ(px[0], (10 + x + 3 * y) << 8) << x << "," << y << " mt " << mt;
                    EXPECT_EQ(px[1], (100 + x) << 8);
                    EXPECT_EQ(px[2], (200 + y) << 8) << "not scaled by 257, and the alpha byte is dropped";
                }
        }
    }
    FreeImage_Unload(b32);
    FreeImage_Unload(b);
}

TEST_F(Convert, GreyAndSixteenBitPerPixelBitmapsAreWidenedFirst)
{
    // Five pixels of three bytes make 15 bytes, which a FreeImage row pads to 16, so a conversion
    // that ignores the pitch would slip from the second row on.
    FIBITMAP *rgb = MakeRGB24(5, 3, Numbered);
    FIBITMAP *grey = FreeImage_ConvertToGreyscale(rgb);
    FIBITMAP *p565 = FreeImage_ConvertTo16Bits565(rgb);
    ASSERT_EQ(FreeImage_GetBPP(p565), 16u);
    for (FIBITMAP *bm : {grey, p565}) {
        // The 565 format drops low bits, so the expected values cannot come from Numbered.
        // FreeImage's own 24-bit version of the same bitmap supplies them.
        FIBITMAP *ref = FreeImage_ConvertTo24Bits(bm);
        const std::vector<unsigned short> expected = ToRGB48(ref);
        for (bool mt : {false, true}) {
            std::vector<unsigned short> v(5 * 3 * 3, 0);
            ASSERT_TRUE(CExposure::own_FreeImage_ConvertToRGB16(bm, v.data(), mt));
            EXPECT_EQ(v, expected) << "bpp " << FreeImage_GetBPP(bm) << " mt " << mt;
        }
        FreeImage_Unload(ref);
    }
    // Grey: R = G = B = grey << 8.
    std::vector<unsigned short> g = ToRGB48(grey);
    // FreeImage stores the bottom row first, so in a picture three rows high the top row is
    // scanline 2.
    const BYTE top = FreeImage_GetScanLine(grey, 2)[0];
    EXPECT_EQ(g[0], top << 8);
    EXPECT_EQ(g[1], g[0]);
    EXPECT_EQ(g[2], g[0]);
    FreeImage_Unload(p565);
    FreeImage_Unload(grey);
    FreeImage_Unload(rgb);
}

TEST_F(Convert, SixteenBitTypesAreCopiedTopDown)
{
    FIBITMAP *rgb16 = FreeImage_AllocateT(FIT_RGB16, 2, 2);
    FIBITMAP *rgba16 = FreeImage_AllocateT(FIT_RGBA16, 2, 2);
    FIBITMAP *grey16 = FreeImage_AllocateT(FIT_UINT16, 2, 2);
    for (int y = 0; y < 2; ++y) {
        FIRGB16 *a = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(rgb16, y));
        FIRGBA16 *b = reinterpret_cast<FIRGBA16 *>(FreeImage_GetScanLine(rgba16, y));
        unsigned short *c = reinterpret_cast<unsigned short *>(FreeImage_GetScanLine(grey16, y));
        for (int x = 0; x < 2; ++x) {
            // The row shows in the thousands, the column in the tens and the channel in the ones:
            // scanline 1, column 1 holds 2010, 2011, 2012.
            const unsigned short base = (unsigned short)(1000 * (y + 1) + 10 * x);
            a[x] = {base, (unsigned short)(base + 1), (unsigned short)(base + 2)};
            // Opaque: the colour is the picture's (a transparent pixel shows
            // the background, see the transparency tests).
            b[x] = {base, (unsigned short)(base + 1), (unsigned short)(base + 2), 65535};
            c[x] = base;
        }
    }
    // Scanline 1 (FreeImage's last) becomes row 0.
    const std::vector<unsigned short> top = {2000, 2001, 2002, 2010, 2011, 2012};
    for (FIBITMAP *bm : {rgb16, rgba16}) {
        for (bool mt : {false, true}) {
            std::vector<unsigned short> v(12, 0);
            ASSERT_TRUE(CExposure::own_FreeImage_ConvertToRGB16(bm, v.data(), mt));
            EXPECT_EQ(std::vector<unsigned short>(v.begin(), v.begin() + 6), top);
            // Value 6 starts the second row of a picture two pixels wide. It must come from
            // scanline 0, which begins with 1000.
            EXPECT_EQ(v[6], 1000);
        }
    }
    // A single grey channel is repeated for R, G and B without a shift, since it has 16 bits
    // already.
    std::vector<unsigned short> v = ToRGB48(grey16);
    EXPECT_EQ((std::vector<unsigned short>(v.begin(), v.begin() + 6)),
              (std::vector<unsigned short>{2000, 2000, 2000, 2010, 2010, 2010}));
    FreeImage_Unload(rgb16);
    FreeImage_Unload(rgba16);
    FreeImage_Unload(grey16);
}

// The smallest value becomes 0 and the largest 65535, and what lies between follows a power curve
// whose exponent depends on the range. Each channel layout must give the same numbers.
TEST_F(Convert, FloatPicturesAreNormalised)
{
    // The gamma is read from the library, so the expected values follow its current setting.
    const float gamma = MP_UI_GetHDRGammaValue();
    auto make = [](FREE_IMAGE_TYPE t, int channels, std::initializer_list<float> values) {
        FIBITMAP *b = FreeImage_AllocateT(t, int(values.size()), 1);
        float *row = reinterpret_cast<float *>(FreeImage_GetScanLine(b, 0));
        int i = 0;
        for (float v : values) {
            // The fourth channel gets 123, far above the first picture's colours. If it counted
            // towards the range, 0.7 would no longer reach 65535.
            for (int c = 0; c < channels; ++c)
                row[i * channels + c] = c < 3 ? v : 123.0f;
            ++i;
        }
        return b;
    };
    struct Case {
        FREE_IMAGE_TYPE type;
        int channels;
    } types[] = {{FIT_FLOAT, 1}, {FIT_RGBF, 3}, {FIT_RGBAF, 4}};
    for (const Case &c : types) {
        // 0.2 .. 0.7: range 0.5, add 0, exponent 1 / gamma.
        FIBITMAP *b = make(c.type, c.channels, {0.2f, 0.45f, 0.7f});
        std::vector<unsigned short> v(9, 0);
        ASSERT_TRUE(CExposure::own_FreeImage_ConvertToRGB16(b, v.data(), true));
        EXPECT_EQ(v[0], 0);
        EXPECT_EQ(v[6], 65535);
        // The middle value lies at (0.45 - 0.2) / 0.5 = 0.5 of the range. Two steps of tolerance
        // absorb float rounding.
        EXPECT_NEAR(v[3], std::pow(0.5f, 1.0f / gamma) * 65535.0f, 2.0f) << c.type;
        FreeImage_Unload(b);

        // 0 .. 1000: add = ln(ln(1000) + 1).
        b = make(c.type, c.channels, {0.0f, 500.0f, 1000.0f});
        ASSERT_TRUE(CExposure::own_FreeImage_ConvertToRGB16(b, v.data(), true));
        // ln(1000) is about 6.908 and ln(7.908) about 2.068. This is added to the gamma, so the
        // exponent shrinks and the middle of a wide range comes out brighter than that of a narrow
        // one.
        const float add = std::log(std::log(1000.0f) + 1.0f);
        EXPECT_NEAR(v[3], std::pow(0.5f, 1.0f / (gamma + add)) * 65535.0f, 2.0f) << c.type;
        FreeImage_Unload(b);

        // Uniform: range 0.001, black.
        b = make(c.type, c.channels, {3.0f, 3.0f, 3.0f});
        ASSERT_TRUE(CExposure::own_FreeImage_ConvertToRGB16(b, v.data(), true));
        // With equal values the range would be 0; the floor of 0.001 keeps the division defined,
        // and (3 - 3) / 0.001 gives 0. The buffer still holds the bright picture from before, so
        // the zeros must really have been written.
        EXPECT_EQ(v, std::vector<unsigned short>(9, 0)) << c.type;
        FreeImage_Unload(b);
    }
    // RGBF single-threaded is not normalised: v^(1/gamma).
    FIBITMAP *b = make(FIT_RGBF, 3, {0.25f});
    std::vector<unsigned short> v(3, 0);
    ASSERT_TRUE(CExposure::own_FreeImage_ConvertToRGB16(b, v.data(), false));
    // One pixel has no range of its own and would turn black if it were normalised, so a value
    // above 0 shows that this path leaves the range alone.
    EXPECT_NEAR(v[0], std::pow(0.25f, 1.0f / gamma) * 65535.0f, 2.0f);
    FreeImage_Unload(b);
}

TEST_F(Convert, UnsupportedPicturesAreAnErrorNotABlackPicture)
{
    FIBITMAP *complex = FreeImage_AllocateT(FIT_COMPLEX, 4, 4);
    // The buffer is filled with a pattern instead of zeros, because a refused conversion has to be
    // told apart from one that wrote a black picture.
    std::vector<unsigned short> v(48, 0xABCD);
    EXPECT_FALSE(CExposure::own_FreeImage_ConvertToRGB16(complex, v.data(), true));
    EXPECT_EQ(v, std::vector<unsigned short>(48, 0xABCD)) << "nothing written";
    EXPECT_FALSE(CExposure::own_FreeImage_ConvertToRGB16(nullptr, v.data(), true));

    SSinkScope scope;
    CExposure e;
    // Load accepts the bitmap although its type cannot be converted. The failure shows only in
    // Prepare, so a caller has to check both results.
    ASSERT_TRUE(e.Load("/x/odd.tif", complex));
    EXPECT_FALSE(e.Prepare(complex, -1.0f)) << "Prepare took and released the bitmap";
    ASSERT_FALSE(scope.sink.OfType(2).empty());
    EXPECT_EQ(scope.sink.OfType(2).back().text, QString::fromUtf8("odd.tif: Datei konnte nicht geladen werden."));
}

TEST_F(Convert, APreparedPictureHoldsItsFileOrZerosNeverEarlierMemory)
{
    if (!kProgramsHeap)
        GTEST_SKIP() << "the heap is the sanitizer's, which lays out no freed blocks";
    // The full-size picture is written by the conversion alone, into a
    // block that held another picture before: every value is the file's
    // (8-bit values shifted up, rows top down), and a file that cannot be
    // converted leaves zeros, not what the block held.
    const unsigned w = 640, h = 520;
    auto pixel = [](unsigned x, unsigned y) { return (((x * 7 + y) & 0xFF) << 16) | ((x & 0xFF) << 8) | (y & 0xFF); };
    std::vector<unsigned short> expected(size_t(w) * h * 3);
    for (unsigned y = 0; y < h; ++y)
        for (unsigned x = 0; x < w; ++x) {
            const unsigned p = pixel(x, y);
            unsigned short *v = &expected[(size_t(y) * w + x) * 3];
            v[0] = (unsigned short)(((p >> 16) & 0xFF) << 8);
            v[1] = (unsigned short)(((p >> 8) & 0xFF) << 8);
            v[2] = (unsigned short)((p & 0xFF) << 8);
        }
    for (bool readable : {true, false}) {
        FIBITMAP *b = readable ? MakeRGB24(w, h, pixel) : FreeImage_AllocateT(FIT_COMPLEX, int(w), int(h));
        SSinkScope scope;
        CExposure e;
        ASSERT_TRUE(e.Load("/x/dirty.tif", b));
        // Load has already fixed the preview size, so the bytes that Prepare will need for the
        // preview can be worked out beforehand.
        const size_t prev = size_t(e.m_uiPreviewWidth) * e.m_uiPreviewHeight * 3;
        // Two blocks of the sizes Prepare is about to ask for: 640 * 520 * 3 values of 2 bytes
        // make 1,996,800 bytes for the full picture, and the preview's size likewise. This has to
        // stand directly before Prepare, or another allocation could take the blocks.
        ASSERT_TRUE(LeaveDirtyBlocks({expected.size() * 2, prev * 2}, 0x5A)) << "the heap hands out fresh pages";
        EXPECT_EQ(e.Prepare(b, -1.0f), readable);
        // The buffer exists even after a refused conversion, so its being there says nothing about
        // success; only the return value does.
        ASSERT_NE(e.m_pusBuffer, nullptr);
        EXPECT_EQ(std::vector<unsigned short>(e.m_pusBuffer, e.m_pusBuffer + expected.size()),
                  readable ? expected : std::vector<unsigned short>(expected.size(), 0))
            << (readable ? "converted" : "refused");
    }
}

TEST_F(Convert, UnloadingCountsOnlyPixelsThatWentBackToTheHeap)
{
    // An open hands the heap back to the system only where a decoded file
    // lay on it: pixels in a decoder's mapping go with the mapping.
    const unsigned w = 600, h = 500;
    FIBITMAP *heap = FreeImage_Allocate(int(w), int(h), 24);
    // The pitch includes the row padding, so the count is in bytes really held: 600 * 3 = 1800 per
    // row, 900,000 for 500 rows.
    const size_t heapBytes = size_t(FreeImage_GetPitch(heap)) * h;
    ASSERT_GE(heapBytes, size_t(w) * 3 * h);

    // FreeImage expects each row to start on a multiple of four bytes, so the row length is
    // rounded up. Here 1800 fits already.
    const size_t pitch = (size_t(w) * 3 + 3) / 4 * 4;
    void *pages = mmap(nullptr, pitch * h, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(pages, MAP_FAILED);
    // The first argument FALSE makes FreeImage use the pages in place instead of copying them. The
    // bitmap does not own them, so something else has to unmap them when it goes.
    FIBITMAP *mapped =
        FreeImage_ConvertFromRawBitsEx(FALSE, static_cast<BYTE *>(pages), FIT_BITMAP, int(w), int(h), int(pitch), 24,
                                       FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK, FALSE);
    ASSERT_NE(mapped, nullptr);
    // Ties the mapping to the bitmap with its start and length, so that unloading the bitmap also
    // gives the pages back. From here on the test must not unmap them itself.
    SharedPixels::Adopt(mapped, pages, pitch * h);
    ASSERT_TRUE(SharedPixels::Mapped(mapped));

    const struct {
        const char *name;
        FIBITMAP *bitmap;
        size_t counted;
    } cases[] = {{"heap pixels", heap, heapBytes}, {"a decoder's mapping", mapped, 0}, {"no bitmap", nullptr, 0}};
    for (const auto &c : cases) {
        // The counter is a running total for the whole process, so only the difference across one
        // unload can be compared. After this loop heap and mapped point to released bitmaps.
        const size_t before = CExposure::HeapPixelsUnloaded();
        CExposure::UnloadBitmap(c.bitmap);
        EXPECT_EQ(CExposure::HeapPixelsUnloaded() - before, c.counted) << c.name;
    }
    // (The mapping is given back apart from the unloading thread, a moment
    // after the unload.)
    // (mincore writes one byte for each page while the mapping is there.)
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    // One byte per page, rounded up: with pages of 4096 bytes, 900,000 bytes need 220. A shorter
    // vector would let mincore write past its end.
    std::vector<unsigned char> resident((pitch * h + page - 1) / page);
    bool gone = false;
    // Waits at most 200 times 10 ms, about two seconds, and stops at the first look that finds the
    // pages gone.
    for (int wait = 0; wait < 200 && !gone; ++wait) {
        // mincore fails for a range that holds unmapped pages, so an error is the sign waited for
        // here.
        gone = mincore(pages, pitch * h, resident.data()) != 0;
        if (!gone)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(gone) << "the mapping went with its bitmap";
}

TEST_F(Convert, EveryColourSpaceListPositionReadsItsOwnMatrix)
{
    // Positions of the RAW window's list and the matrix's first entry of the
    // space that position names (D50 matrices).
    struct Case {
        int position;
        const char *name;
        float m00;
    } cases[] = {
        {0, "sRGB", 0.4360747f},           {1, "Adobe RGB", 0.6097559f},  {2, "ProPhoto RGB", 0.7976749f},
        {3, "Apple RGB", 0.4755678f},      {4, "Best RGB", 0.6326696f},   {5, "Wide Gamut RGB", 0.7161046f},
        {6, "Colormatch RGB", 0.5093439f}, {7, "NTSC RGB", 0.6343706f},   {8, "PAL/SECAM RGB", 0.4552773f},
        {9, "Beta RGB", 0.6712537f},       {10, "Bruce RGB", 0.4941816f}, {11, "CIE RGB", 0.4868870f},
        {12, "Don RGB 4", 0.6457711f},     {13, "ECI RGB", 0.6502043f},   {14, "Ekta Space PS5", 0.5938914f},
        {15, "SMPTE-C RGB", 0.4163290f},
    };
    for (const Case &c : cases)
        EXPECT_FLOAT_EQ(ColorSpacesRGBXYZ[ColorSpaceListToTable[c.position]][0], c.m00) << c.name;
    // Every matrix maps RGB white to the D50 white.
    for (int i = 0; i < 16; ++i) {
        // Red, green and blue at 1 multiply to the sum of each matrix row, so the three sums are
        // the X, Y and Z of white. The loop runs by table index, not by list position.
        const float *m = ColorSpacesRGBXYZ[i];
        EXPECT_NEAR(m[0] + m[1] + m[2], 0.96422f, 2e-4f) << i;
        EXPECT_NEAR(m[3] + m[4] + m[5], 1.0f, 2e-4f) << i;
        EXPECT_NEAR(m[6] + m[7] + m[8], 0.82521f, 2e-4f) << i;
    }
}

namespace {

struct SSliderWindow : Helper::IMainWindowServices {
    int MT_SaveDataBuffer(int, QString *, unsigned char **, int *, int *, int *) override { return -2; }
    int MT_LoadDataBuffer(int, QString *, unsigned char **, int *, int *, int *) override { return -2; }
    // Atomic, because a call from the worker thread would raise it while the test thread may read
    // it.
    std::atomic<int> calls{0};
    void SetLuminanceRGBBySliderValues() override { ++calls; }
};

} // namespace

TEST_F(Convert, OnlyTheGuiThreadHandsTheLuminanceSlidersOver)
{
    // The options window's sliders are widgets: a loader thread converting a
    // RAW preview must not reach them.
    int argc = 1;
    char name[] = "test_engine_loading";
    char *argv[] = {name, nullptr};
    // The thread that creates the application object counts as Qt's main thread, so the test
    // thread plays the GUI here. Qt keeps references to argc and argv, which is why both are
    // declared before app and outlive it.
    QCoreApplication app(argc, argv);
    SSliderWindow window;
    Helper::SetMainWindowServices(&window);
    FIBITMAP *b = MakeRGB24(3, 2, Numbered);
    std::vector<unsigned short> v(18, 0);
    bool workerOk = false;
    // The conversion itself must succeed on the worker; only the slider call is left out. join
    // comes before workerOk is read, which makes the plain bool sufficient.
    std::thread worker([&] { workerOk = CExposure::own_FreeImage_ConvertToRGB16(b, v.data(), false); });
    worker.join();
    EXPECT_TRUE(workerOk);
    EXPECT_EQ(window.calls.load(), 0);
    EXPECT_TRUE(CExposure::own_FreeImage_ConvertToRGB16(b, v.data(), false));
    EXPECT_EQ(window.calls.load(), 1);
    // The services pointer is global while window lives on this stack, so it has to be cleared
    // before the function returns.
    Helper::SetMainWindowServices(nullptr);
    FreeImage_Unload(b);
}
