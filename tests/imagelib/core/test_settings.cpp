// Settings, computed colours, progress and the library's start-up / shutdown.
#include "MP_calc.h"
#include "core/mp_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

namespace {

// Every test starts from the working defaults and leaves the library released,
// so tests of other files see a clean state.
class LibrarySettings : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes the framework skip the test body, so no test runs on a
    // library that did not start.
    void SetUp() override { ASSERT_EQ(MP_UI_Init("/tmp/textures", 4), 0); }
    void TearDown() override
    {
        // The limits are global and decide which calculation modes are usable, so they go back to
        // zero before the next test.
        for (int m = 0; m < 4; ++m)
            MP_UI_SetMaxMemAllocSize(m, 0.0);
        MP_UI_Release();
    }
};

// Packs red into bits 16 to 23, green into 8 to 15 and blue into 0 to 7. Nothing is masked, so
// each argument must be 0 to 255.
int rgb(int r, int g, int b) { return (r << 16) | (g << 8) | b; }

TEST_F(LibrarySettings, ClampedSettersStoreTheirLimits)
{
    // One row sets a value and reads it back. The getter returns double so that int and float
    // settings share one table.
    struct Case {
        const char *what;
        std::function<void()> set;
        std::function<double()> get;
        // Limits that a float cannot hold exactly are written as float literals: 0.1f widened to
        // double is 0.10000000149, and the double 0.1 would not compare equal.
        double expected;
    };
    const Case cases[] = {
        {"threads 0", [] { MP_UI_SetIdealThreadCount(0); }, [] { return MP_UI_GetIdealThreadCount(); }, 1},
        {"threads -7", [] { MP_UI_SetIdealThreadCount(-7); }, [] { return MP_UI_GetIdealThreadCount(); }, 1},
        {"threads 12", [] { MP_UI_SetIdealThreadCount(12); }, [] { return MP_UI_GetIdealThreadCount(); }, 12},
        {"preview size 0.05", [] { MP_UI_SetPreviewSize(0.05f); }, [] { return MP_UI_GetPreviewSize(); }, 0.1f},
        {"preview size 3", [] { MP_UI_SetPreviewSize(3.0f); }, [] { return MP_UI_GetPreviewSize(); }, 3.0},
        {"scaling 1.5", [] { MP_UI_SetPreviewScalingFactor(1.5f); }, [] { return MP_UI_GetPreviewScalingFactor(); },
         1.0},
        {"scaling -0.2", [] { MP_UI_SetPreviewScalingFactor(-0.2f); }, [] { return MP_UI_GetPreviewScalingFactor(); },
         0.0},
        {"scaling NaN", [] { MP_UI_SetPreviewScalingFactor(NAN); }, [] { return MP_UI_GetPreviewScalingFactor(); },
         0.0},
        {"gamma 0.001", [] { MP_UI_SetHDRGammaValue(0.001f); }, [] { return MP_UI_GetHDRGammaValue(); }, 0.01f},
        {"gamma 12", [] { MP_UI_SetHDRGammaValue(12.0f); }, [] { return MP_UI_GetHDRGammaValue(); }, 9.99f},
        {"compression -3", [] { MP_UI_SetCompressionLevel(-3); }, [] { return MP_UI_GetCompressionLevel(); }, 0},
        {"compression 9", [] { MP_UI_SetCompressionLevel(9); }, [] { return MP_UI_GetCompressionLevel(); }, 5},
        {"compression 5", [] { MP_UI_SetCompressionLevel(5); }, [] { return MP_UI_GetCompressionLevel(); }, 5},
        {"tm3d -2", [] { MP_UI_SetTM3dIterations(-2); }, [] { return MP_UI_GetTM3dIterations(); }, 0},
        {"deblur 0", [] { MP_UI_SetDeBlurSize(0); }, [] { return MP_UI_GetDeBlurSize(); }, 1},
        {"deblur 20000", [] { MP_UI_SetDeBlurSize(20000); }, [] { return MP_UI_GetDeBlurSize(); }, 16383},
        {"divstep -4", [] { MP_UI_SetDeBlurKernelDivStep(-4); }, [] { return MP_UI_GetDeBlurKernelDivStep(); }, 1},
        {"integral 40", [] { MP_UI_SetIntegralHDRMultiplier(40.0f); }, [] { return MP_UI_GetIntegralHDRMultiplier(); },
         31.0},
        {"integral -1", [] { MP_UI_SetIntegralHDRMultiplier(-1.0f); }, [] { return MP_UI_GetIntegralHDRMultiplier(); },
         0.0},
    };
    // The rows run in order on the same library state, but each sets its own value before reading
    // it, so no row depends on another.
    for (const Case &c : cases) {
        c.set();
        EXPECT_DOUBLE_EQ(c.get(), c.expected) << c.what;
    }
}

// Modes 2 and 3 are usable only with a memory limit above zero. A request falls step by step to
// the next lower usable mode, and mode 1 needs no limit.
TEST_F(LibrarySettings, CalcModeFallsBackToUsableDevices)
{
    struct Case {
        double mem2, mem3;
        int requested, expected;
    };
    // Mode 3 without memory falls to 2 if that has some, else to 1. The fallback never goes up:
    // mode 2 requested with memory only for mode 3 gives 1.
    const Case cases[] = {
        {1e9, 2e9, 3, 3}, {1e9, 0, 3, 2}, {0, 0, 3, 1}, {0, 2e9, 2, 1}, {1e9, 0, 2, 2}, {0, 0, 1, 1}, {1e9, 2e9, 1, 1},
    };
    for (const Case &c : cases) {
        MP_UI_SetMaxMemAllocSize(2, c.mem2);
        MP_UI_SetMaxMemAllocSize(3, c.mem3);
        MP_UI_SetCalcMode(0); // ignored: the previous choice stays
        MP_UI_SetCalcMode(c.requested);
        EXPECT_EQ(MP_UI_GetCalcMode(), c.expected) << c.requested << " with " << c.mem2 << ", " << c.mem3;
    }
    MP_UI_SetCalcMode(1);
    // Numbers outside the known modes are ignored rather than clamped, so 7 does not select mode 3
    // and the choice stays 1.
    MP_UI_SetCalcMode(7);
    MP_UI_SetCalcMode(-1);
    EXPECT_EQ(MP_UI_GetCalcMode(), 1);
}

TEST_F(LibrarySettings, MaxMemAllocSizeChecksTheModeIndex)
{
    MP_UI_SetMaxMemAllocSize(1, 1073741824.0);
    EXPECT_DOUBLE_EQ(MP_UI_GetMaxMemAllocSize(1), 1073741824.0);
    // The megapixel figure counts 12 bytes a pixel: 1073741824 / 12 / 1000000 = 89.478485.
    EXPECT_NEAR(MP_UI_GetMegapixelMaxMemAllocSize(1), 89.478485, 1e-6);

    // A mode outside the table writes nothing (neighbouring memory included)
    // and reads as unusable.
    const double before[4] = {MP_maxmemallocsize[0], MP_maxmemallocsize[1], MP_maxmemallocsize[2],
                              MP_maxmemallocsize[3]};
    MP_UI_SetMaxMemAllocSize(4, 5e9);
    MP_UI_SetMaxMemAllocSize(-1, 5e9);
    for (int m = 0; m < 4; ++m)
        EXPECT_EQ(MP_maxmemallocsize[m], before[m]);
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(4), 0.0);
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(-1), 0.0);
    EXPECT_EQ(MP_UI_GetMegapixelMaxMemAllocSize(99), 0.0);
}

TEST_F(LibrarySettings, LuminanceWeights)
{
    // Start-up selects the equal weights, not the values held at load.
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.3333f);
    // Green carries the extra 0.0001 so that the three weights sum to 1.
    EXPECT_FLOAT_EQ(g, 0.3334f);
    EXPECT_FLOAT_EQ(b, 0.3333f);

    // Custom weights are divided by their sum: 2 / (2 + 1 + 1) = 0.5.
    MP_UI_SetLuminanzConvRGB(2, 1, 1);
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.5f);
    EXPECT_FLOAT_EQ(g, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.25f);

    // A sum of zero cannot be divided by; the weights become plain zeros instead of NaN.
    MP_UI_SetLuminanzConvRGB(0, 0, 0);
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_EQ(r, 0.0f);
    EXPECT_EQ(g, 0.0f);
    EXPECT_EQ(b, 0.0f);

    MP_UI_SetLuminanzConv(3);
    EXPECT_FLOAT_EQ(MP_LuminanzConv[0], 0.299f);
    EXPECT_FLOAT_EQ(MP_LuminanzConv[1], 0.587f);
    EXPECT_FLOAT_EQ(MP_LuminanzConv[2], 0.114f);
    MP_UI_SetLuminanzConv(9); // unknown preset: unchanged
    EXPECT_FLOAT_EQ(MP_LuminanzConv[0], 0.299f);

    // -1 is no valid weight, so it shows which outputs were left unwritten: all three for the
    // unknown preset 4, and later only green.
    float pr = -1, pg = -1, pb = -1;
    MP_UI_GetLuminanzConvFromType(4, &pr, &pg, &pb);
    EXPECT_EQ(pr, -1.0f);
    EXPECT_EQ(pg, -1.0f);
    EXPECT_EQ(pb, -1.0f);
    MP_UI_GetLuminanzConvFromType(2, &pr, nullptr, &pb); // null skipped
    EXPECT_FLOAT_EQ(pr, 0.2125f);
    EXPECT_EQ(pg, -1.0f);
    EXPECT_FLOAT_EQ(pb, 0.0721f);
    EXPECT_FLOAT_EQ(MP_LuminanzConv[0], 0.299f); // reading a preset does not select it
}

// Values are limited to 0..1 and a lower one is ignored, so 0.4 after 0.6 changes nothing. To
// start again from zero, the reset has to be called.
TEST_F(LibrarySettings, GlobalProgressOnlyRises)
{
    MP_UI_SetGlobalCalculationProgress(0.6f);
    MP_UI_SetGlobalCalculationProgress(0.4f);
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.6f);
    MP_UI_SetGlobalCalculationProgress(1.7f);
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 1.0f);
    // NaN is neither taken over nor treated as zero: the progress reached so far stays.
    MP_UI_SetGlobalCalculationProgress(NAN);
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 1.0f);
    MP_UI_ResetGlobalCalculationProgress();
    EXPECT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.0f);
    // Done after the reset, so that a negative value meets a progress of 0; after a higher value
    // it would be ignored in any case.
    MP_UI_SetGlobalCalculationProgress(-3.0f);
    EXPECT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.0f);
}

TEST_F(LibrarySettings, ComputedColoursFromTheDefaults)
{
    // Modes 0, 1 and 2 scale each channel by 0.5, 1 and 1.5, rounding down, and mode 3 of the line
    // colour by 3. From 0x8F = 143 this gives 71 (0x47), 143, 214 (0xD6), and 429 limited to 255.
    EXPECT_EQ(MP_UI_GetLineColor(0), 0x474747);
    EXPECT_EQ(MP_UI_GetLineColor(1), 0x8F8F8F);
    EXPECT_EQ(MP_UI_GetLineColor(2), 0xD6D6D6);
    EXPECT_EQ(MP_UI_GetLineColor(3), 0xFFFFFF);
    EXPECT_EQ(MP_UI_GetFillColor(0), 0x4F4F4F);
    EXPECT_EQ(MP_UI_GetFillColor(2), 0xEEEEEE);
    // 0x9F is the unscaled fill colour, so an unknown mode returns the base: half of 159 is 79
    // (0x4F) and 1.5 times is 238 (0xEE).
    EXPECT_EQ(MP_UI_GetFillColor(3), 0x9F9F9F); // mode 3 is the line colour's only
    EXPECT_EQ(MP_UI_GetBorderColor(0), 0x1F1F1F);
    EXPECT_EQ(MP_UI_GetBorderColor(2), 0x5E5E5E);
    EXPECT_EQ(MP_UI_GetSliderIsChangedColor(), rgb(192, 106, 41));

    // The argument is a percentage of the base grey 53: 200 gives 106 (0x6A), 2000 would give 1060
    // and is limited to 255, and negative values give black.
    EXPECT_EQ(MP_UI_GetCheckerBoardColor(100), rgb(53, 53, 53));
    EXPECT_EQ(MP_UI_GetCheckerBoardColor(200), 0x6A6A6A);
    EXPECT_EQ(MP_UI_GetCheckerBoardColor(2000), 0xFFFFFF);
    EXPECT_EQ(MP_UI_GetCheckerBoardColor(0), 0x000000);
    EXPECT_EQ(MP_UI_GetCheckerBoardColor(-50), 0x000000);

    // Channels are scaled one by one: no carry into the neighbour channel.
    MP_UI_SetLineColor(rgb(0x10, 0xF0, 0x01));
    EXPECT_EQ(MP_UI_GetLineColor(0), rgb(0x08, 0x78, 0x00));
    // Times 1.5, 0x10 becomes 0x18, 0xF0 would be 360 and stops at 0xFF, and 1 stays 1 after
    // rounding down.
    EXPECT_EQ(MP_UI_GetLineColor(2), rgb(0x18, 0xFF, 0x01));
    EXPECT_EQ(MP_UI_GetLineColor(3), rgb(0x30, 0xFF, 0x03));
}

// The slider runs against the exponent: 0 gives 1.0 and 1 gives 0.3.
TEST_F(LibrarySettings, EdgeProtectionFromSlider)
{
    MP_UI_SetTMEdgeProtectExponentBySliderValue(0.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExponent(), 1.0f);
    MP_UI_SetTMEdgeProtectExponentBySliderValue(1.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExponent(), 0.3f);
    MP_UI_SetTMEdgeProtectExponentBySliderValue(0.5f);
    // The middle value fixes the shape of the curve: a straight line between the end points would
    // give 0.65.
    EXPECT_NEAR(MP_UI_GetTMEdgeProtectExponent(), 0.4695f, 1e-4);
    // The slider position is kept beside the exponent, so it can be read back without inverting
    // the curve.
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExponentSlider(), 0.5f);
}

TEST_F(LibrarySettings, TestBitsPointOfInterestAndStyleParameters)
{
    // Clears all bits first; the calls after it each set one bit by its number.
    MP_UI_SetTestModeAbsolut(0);
    MP_UI_SetTestMode(3);
    MP_UI_SetTestMode(31);
    MP_UI_SetTestMode(32);
    MP_UI_SetTestMode(-1);
    // The getter returns the masked bit, 1 << 3 = 8, not 1. Callers must compare with zero.
    EXPECT_EQ(MP_UI_GetTestMode(3), 8);
    EXPECT_NE(MP_UI_GetTestMode(31), 0);
    EXPECT_EQ(MP_UI_GetTestMode(4), 0);
    EXPECT_EQ(MP_UI_GetTestMode(32), 0);
    // Bits 31 and 3 and no others: numbers 32 and -1 are out of range and may not wrap round to a
    // valid bit.
    EXPECT_EQ(MP_testmode, 0x80000008u);

    // The position is limited to 0..1, so -0.5 is stored as 0 and 1.5 as 1.
    MP_UI_SetPOIData(1, -0.5f, 1.5f, 0.25f);
    int active = 0;
    float x = -1, y = -1, size = -1;
    // Each output pointer may be null and is then skipped. The two calls together cover all four.
    MP_UI_GetPOIData(&active, &x, &y, nullptr);
    EXPECT_EQ(active, 1);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 1.0f);
    MP_UI_GetPOIData(nullptr, nullptr, nullptr, &size);
    EXPECT_EQ(size, 0.25f);

    // Both start values differ from the expected 4 and 0, so an output that is not written would
    // be noticed.
    int it = 0, detail = -1;
    float v[10];
    MP_UI_GetToneMappingStyleModeParameters(&it, &v[0], &v[1], &detail, &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8],
                                            &v[9]);
    EXPECT_EQ(it, 4);
    EXPECT_EQ(v[0], 3.0f);
    EXPECT_EQ(v[1], 1.0f);
    EXPECT_EQ(detail, 0);
    for (int k = 2; k < 10; ++k)
        EXPECT_EQ(v[k], 0.0f);
}

TEST_F(LibrarySettings, InitGivesTheWorkingDefaults)
{
    // These three settings are moved away from their defaults first, so the checks below prove
    // that start-up assigns them and does not merely find them unchanged.
    MP_UI_SetKernelSampleRate(0.1f);
    MP_UI_SetHDRGammaValue(5.0f);
    MP_UI_SetIsCalculatingCancelRequest(1);
    MP_UI_Release();
    ASSERT_EQ(MP_UI_Init("/opt/textures", 6), 0);

    EXPECT_STREQ(MP_texturePath, "/opt/textures");
    EXPECT_EQ(MP_UI_GetIdealThreadCount(), 6);
    EXPECT_EQ(MP_idealThreadMultiplier, 1);
    EXPECT_FLOAT_EQ(MP_UI_GetKernelSampleRate(), 0.65f);
    EXPECT_FLOAT_EQ(MP_UI_GetKernelExponent(), 4.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetHDRGammaValue(), 2.2f);
    EXPECT_EQ(MP_UI_GetIsCalculatingCancelRequest(), 0);
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 1);
    EXPECT_EQ(MP_UI_GetDeGhostLocalMode(), 1);
    EXPECT_EQ(MP_UI_GetLoadedIsHDRMode(), 0);
    EXPECT_EQ(MP_UI_GetPPStencilCopyMode(), 1);
    EXPECT_EQ(MP_UI_GetDeBlurSize(), 50);
    EXPECT_EQ(MP_UI_GetDeBlurKernelDivStep(), 53);
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0x2E2E2E);
    EXPECT_EQ(MP_UI_GetShowExecuteKernelOutput(), 1);
    EXPECT_GE(MP_UI_GetTimeDifference(), 0.0);

    // Start-up empties the texture slots and draws the colour field: white in
    // the middle, black in the corner outside the disc.
    EXPECT_EQ(MP_UI_GetTexturePointer(0), nullptr);
    EXPECT_EQ(MP_UI_GetTextureSizeX(1023), -1);
    // The picture is 80 pixels wide with three values each, so row 40, column 40 starts at element
    // (40 * 80 + 40) * 3 = 9720.
    const unsigned short *centre = &MP_pic_colorcicle[(40 * 80 + 40) * 3];
    EXPECT_EQ(centre[0], 65535);
    EXPECT_EQ(centre[1], 65535);
    EXPECT_EQ(MP_pic_colorcicle[0], 0);
}

TEST_F(LibrarySettings, TexturePathIsCopiedBounded)
{
    // SetUp has already started the library, so it is released before each new start.
    MP_UI_Release();
    // Bytes behind the path buffer must stay untouched for any path length.
    const std::string longPath(5000, 'p');
    ASSERT_EQ(MP_UI_Init(longPath.c_str(), 4), 0);
    // The path is cut so that the last byte of the buffer stays free for the terminator. The test
    // needs a buffer of at most 5001 bytes, or the 5000 characters would fit uncut.
    EXPECT_EQ(std::strlen(MP_texturePath), size_t(MP_TEXTUREPATH_SIZE - 1));
    EXPECT_EQ(std::string(MP_texturePath), longPath.substr(0, MP_TEXTUREPATH_SIZE - 1));

    MP_UI_Release();
    // A null path is accepted and leaves an empty string.
    ASSERT_EQ(MP_UI_Init(nullptr, 4), 0);
    EXPECT_STREQ(MP_texturePath, "");
}

TEST_F(LibrarySettings, ReleaseFreesAndInitStartsAgainClean)
{
    ASSERT_NE(MP_UpdateBuffer(1 << 20), nullptr);
    MP_UI_AllocTextureData(2, 64, 32, 6, 0);
    MP_UI_AllocTextureData(900, 16, 16, 3, 1);
    // The block passes to the library: the test does not free it, and expects release to do so and
    // to clear the pointer.
    MP_Brush_buffer = malloc(4096);
    // Makes sure that memory is really in use, so the zero after release means something.
    ASSERT_GT(MP_UI_GetTextureMemory(), 0.0);

    MP_UI_Release(); // the sanitizer run reports anything left behind
    EXPECT_EQ(MP_buffer, nullptr);
    EXPECT_EQ(MP_buffer_size, 0u);
    EXPECT_EQ(MP_Brush_buffer, nullptr);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
    EXPECT_EQ(MP_UI_GetTexturePointer(2), nullptr);

    // Usable again after release: the buffer grows on demand.
    void *p = MP_UpdateBuffer(1000);
    ASSERT_NE(p, nullptr);
    // p belongs to the library and is dangling from here on; the test must not free it.
    MP_UI_Release();

    ASSERT_EQ(MP_UI_Init("/tmp/textures", 4), 0);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
    // Start-up does not allocate the work buffer; it gets a size only when MP_UpdateBuffer asks
    // for one.
    EXPECT_EQ(MP_buffer_size, 0u);
    MP_UI_Release();
    ASSERT_EQ(MP_UI_Init("/tmp/textures", 4), 0); // for TearDown
}

} // namespace
