// The fixed sharpening and grain stages of the post-processing dock.
#include "process_fixture.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <array>
#include <cmath>

using namespace process_test;

namespace {

// Drives the sharpening part of the stack on a 32x32 buffer and checks which kernels were handed
// to the recorder exec, in what order and with which block values. The settings come from the
// fixture's dock.state, so a test changes them first and then calls RunStages.
class SharpenStageTest : public ProcessTest {
protected:
    // Returns the kernel names in call order; the blocks themselves stay in exec.calls until the
    // next run. The preview flag decides both which buffer is made and which one is passed on, so
    // the two must go together.
    std::vector<std::string> RunStages(bool preview = false)
    {
        MakeBuffer(32, 32, preview);
        // Cleared after the buffer is made and before the stages run, so that exec.calls[0] is the
        // first kernel of this run.
        exec.calls.clear();
        // Repeated on each run because tests change dock.state between runs on the same stack
        // object.
        stack.SetProcessData();
        unsigned short *buffer = preview ? CPostProcessing::GetPreviewBuffer() : CPostProcessing::GetBuffer();
        stack.ProcessSharpenStages(32, 32, preview, buffer, QSize(32, 32));
        return exec.Names();
    }
    // Needs at least one recorded call. The reference points into exec.calls, so it must not be
    // kept across another RunStages, which empties that vector.
    const SCall &Last() const { return exec.calls.back(); }
    CPostProcessing stack;
};

} // namespace

// Even with neutral settings the gradation and structure kernels run, so later tests have to
// expect these two among their names.
TEST_F(SharpenStageTest, NeutralPanelsHandOverTwoKernels)
{
    ASSERT_EQ(RunStages(), (std::vector<std::string>{"MP_calcPixelGradationLagrange", "MP_calcPixelLocalContrast"}));
    const SCall &grad = exec.calls[0];
    // Six curve points stored as alternating x and y. Each y equals its x, so the curve leaves
    // tones unchanged.
    const float identity[12] = {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1};
    for (int k = 0; k < 12; ++k)
        EXPECT_FLOAT_EQ(grad.p[0][k], identity[k]) << k;
    EXPECT_EQ(grad.category, -1);
    // The start and span values scale with sigma: 4 * 0.05 = 0.2 here, while the sequence test
    // with sigma 1 expects 0.05.
    EXPECT_FLOAT_EQ(grad.start, 0.2f); // sigma 4
    EXPECT_FLOAT_EQ(grad.span, 0.08f);
    const SCall &structure = exec.calls[1];
    EXPECT_FLOAT_EQ(structure.p[1][0], 0.0f);
    EXPECT_FLOAT_EQ(structure.p[2][3], 0.8f);
    EXPECT_EQ(structure.category, 34);
    // With no sharpening to follow, the structure kernel runs up to the end of the range: 0.4 +
    // 0.6 = 1.0. With sigma 1 the same kernel covers 0.1 to 0.25 and leaves the rest to the
    // sharpening.
    EXPECT_FLOAT_EQ(structure.start, 0.4f);
    EXPECT_FLOAT_EQ(structure.span, 0.6f);
    // Both kernels work in place, with source and destination the same buffer, and both transfer
    // the picture in and out themselves.
    for (const SCall &c : exec.calls)
        EXPECT_TRUE(c.upload && c.download && c.srcIsDst);
}

TEST_F(SharpenStageTest, ColourStepThreshold)
{
    // The values lie on both sides of the neutral 0.5. 0.5005 is 0.0005 away and is skipped; 0.502
    // and 0.497 are 0.002 and 0.003 away and must run the colour kernel.
    for (float colour : {0.5005f, 0.502f, 0.497f}) {
        dock.state.fColor = colour;
        const std::vector<std::string> names = RunStages();
        const bool ran = std::find(names.begin(), names.end(), "MP_calcPixelColorIntensity") != names.end();
        EXPECT_EQ(ran, std::fabs(colour - 0.5f) > 0.001f) << colour;
    }
}

// Turns on several settings at once to pin the order of the stages. The order matters because the
// kernels work one after another on the same picture. The two WeighedBW and two LocalContrast
// entries belong to different steps, so they are told apart by index and not by name.
TEST_F(SharpenStageTest, PhotographicSettingsSequence)
{
    dock.state.fBrillance = 0.4f;
    dock.state.fFog = 0.25f;
    // The slider value is mapped from 0..1 to -1..1: 2 * 0.25 - 1 = -0.5. The gradation checks
    // below use its amount, 0.5.
    dock.state.fBrightness = 0.25f; // V = -0.5
    dock.state.fDetail = 0.5f;
    dock.state.iSharpenCategory = 2;
    dock.state.fCat3Intensity = 0.3f; // sharpening on: sigma 1
    const std::vector<std::string> expected = {"MP_calcPixelWeighedBW",     "MP_calcPixelHistogramEqualize",
                                               "MP_calcPixelWeighedBW",     "MP_calcPixelLightShadow",
                                               "MP_calcPixelLocalContrast", "MP_calcPixelGradationLagrange",
                                               "MP_calcPixelLocalContrast", "MP_calcPixelGradientSharpen"};
    // A fatal assertion, since the checks after it index up to exec.calls[6] and would read past
    // the end of a shorter list.
    ASSERT_EQ(RunStages(), expected);
    // The brilliance of 0.4 arrives as a percentage, 100 * 0.4. The second WeighedBW call goes
    // through a square root instead, so 0.25 becomes 50 there and not 25.
    EXPECT_FLOAT_EQ(exec.calls[0].p[1][1], 40.0f);
    EXPECT_FLOAT_EQ(exec.calls[1].start, 0.005f);
    EXPECT_FLOAT_EQ(exec.calls[2].p[1][1], 50.0f); // 100 * sqrt(0.25)
    EXPECT_FLOAT_EQ(exec.calls[3].start, 0.02f);
    EXPECT_FLOAT_EQ(exec.calls[3].p[2][0], 0.375f);
    EXPECT_EQ(exec.calls[4].category, 34);
    EXPECT_FLOAT_EQ(exec.calls[4].start, 0.03f);
    EXPECT_FLOAT_EQ(exec.calls[4].span, 0.02f);
    // Index 3 is the y of the second curve point, at x = 0.2. Darkening by half pulls it from 0.2
    // to 0.2 - 0.075 = 0.125.
    EXPECT_NEAR(exec.calls[5].p[0][3], 0.2f - 0.15f * 0.5f, 1e-6f);
    // The y of the third point, at x = 0.4, drops to 0.4 - 0.12 = 0.28.
    EXPECT_NEAR(exec.calls[5].p[0][5], 0.4f - 0.24f * 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(exec.calls[5].start, 0.05f);
    EXPECT_FLOAT_EQ(exec.calls[6].p[1][0], 0.25f);
    EXPECT_FLOAT_EQ(exec.calls[6].start, 0.1f);
    EXPECT_FLOAT_EQ(exec.calls[6].span, 0.15f);
    const SCall &portrait = Last();
    EXPECT_FLOAT_EQ(portrait.p[1][0], 0.3f);
    EXPECT_FLOAT_EQ(portrait.p[6][1], 100.0f);
    EXPECT_FLOAT_EQ(portrait.p[7][0], 0.0f); // cleared
}

// Goes through the values of iSharpenCategory that the sequence test leaves out: 0, 1 and one that
// has no method. The sharpening kernel comes last, which is why Last() is enough to find its
// block.
TEST_F(SharpenStageTest, Methods)
{
    // "Allgemein" with colour type.
    dock.state.iSharpenCategory = 0;
    dock.state.iSharpenCat1Typ = 1;
    dock.state.fCat1Intensity = 0.5f;
    dock.state.fCat1Quality = 0.3f;
    std::vector<std::string> names = RunStages();
    // Counting as well as looking at the last name catches a kernel that is started twice.
    EXPECT_EQ(std::count(names.begin(), names.end(), "MP_calcPixelHDSharpen"), 1);
    EXPECT_EQ(Last().name, "MP_calcPixelHDSharpen");
    EXPECT_FLOAT_EQ(Last().p[3][0], 6.0f);
    EXPECT_FLOAT_EQ(Last().p[3][1], 100.0f);
    EXPECT_FLOAT_EQ(Last().p[1][0], 0.3f);
    EXPECT_EQ(Last().category, 34);
    // Start and span add up to 1.0, so this final kernel finishes the range.
    EXPECT_FLOAT_EQ(Last().start, 0.5f);
    EXPECT_FLOAT_EQ(Last().span, 0.5f);

    // "DeBlur" with the RGB switch and its noise pass.
    dock.state = NeutralDock();
    dock.state.iSharpenCategory = 1;
    dock.state.bDeBlurRGB = true;
    dock.state.fCat2Intensity = 0.6f;
    dock.state.fCat2Radius = 0.4f;
    dock.state.fCat2DeNoise = 1.0f;
    dock.state.fCat2Feinheit = 1.0f;
    names = RunStages();
    // Keeps names.size() - 2 from wrapping round, as the size is unsigned.
    ASSERT_GE(names.size(), 2u);
    // The noise pass has to come directly before the sharpening, so that the sharpening works on
    // the smoothed picture.
    EXPECT_EQ(names[names.size() - 2], "MP_calcPixelDeNoiseLumHD");
    // The full slider value of 1.0 reaches the kernel as a quarter.
    EXPECT_FLOAT_EQ(exec.calls[names.size() - 2].p[0][0], 0.25f);
    EXPECT_FLOAT_EQ(exec.calls[names.size() - 2].start, 0.25f);
    EXPECT_EQ(Last().name, "MP_calcPixelKernelRGBSharpen");
    EXPECT_FLOAT_EQ(Last().p[0][0], 0.4f);
    EXPECT_FLOAT_EQ(Last().p[1][0], 0.0f);
    EXPECT_FLOAT_EQ(Last().p[6][0], 0.75f);
    EXPECT_FLOAT_EQ(Last().p[7][1], 100.0f);
    // Just the RGB switch changes; the other settings stay, so the different kernel name can come
    // from nothing else.
    dock.state.bDeBlurRGB = false;
    RunStages();
    EXPECT_EQ(Last().name, "MP_calcPixelKernelSharpen");

    // An unknown method sharpens nothing.
    dock.state.iSharpenCategory = 5;
    names = RunStages();
    // The structure kernel is the last one before the sharpening, so finding it at the end shows
    // that no sharpening was added.
    EXPECT_EQ(names.back(), "MP_calcPixelLocalContrast");
}

// The dock shows values for the main picture while a user is working on it. Preview runs and batch
// runs must leave its fields untouched, and each condition is tried on its own.
TEST_F(SharpenStageTest, MeasurementsOnlyOnTheInteractiveMainBuffer)
{
    struct Case {
        bool preview;
        int batch;
        int writes;
    } cases[] = {{false, 0, 1}, {true, 0, 0}, {false, 1, 0}};
    for (const Case &c : cases) {
        // The counters are reset for each case, but dock.blur and dock.q are not. The values
        // checked after the loop are therefore those written by the first case.
        dock.blurWrites = dock.percentileWrites = 0;
        MP_UI_SetIsBatchMode(c.batch);
        RunStages(c.preview);
        EXPECT_EQ(dock.blurWrites, c.writes) << c.preview << c.batch;
        EXPECT_EQ(dock.percentileWrites, c.writes) << c.preview << c.batch;
    }
    // Batch mode is a setting of the library and not of the fixture, so it would otherwise stay on
    // for the tests that follow.
    MP_UI_SetIsBatchMode(0);
    // A mid-grey picture has all three percentiles at its luminance.
    EXPECT_NEAR(dock.q[0], 0.5f, 0.01f);
    EXPECT_NEAR(dock.q[2], 0.5f, 0.01f);
}

namespace {

// A small picture with structure the blur estimate can measure.
std::vector<unsigned short> NoisyPicture(int w, int h, unsigned seed)
{
    std::vector<unsigned short> p(std::size_t(w) * h * 3);
    unsigned state = seed;
    for (std::size_t i = 0; i < p.size(); ++i) {
        // Unsigned arithmetic wraps round by definition, so the sequence is the same on each
        // platform.
        state = state * 1664525u + 1013904223u;
        // i / 3 is the pixel number, so the step of 0 to 6 times 4000 is shared by a pixel's three
        // channels while the noise differs per channel. The largest sum is 16384 + 24000 + 16383 =
        // 56767, which still fits into 16 bits.
        p[i] = (unsigned short)(16384 + (i / 3 % 7) * 4000 + ((state >> 16) & 0x3fff));
    }
    return p;
}

// Gives the tests a fully defined block for a 64x48 picture; the pictures passed with it must have
// that size. The strength lands in p[2][0], the value the reuse test changes later.
std::unique_ptr<MP_Params> MeasureBlock(float strength)
{
    std::unique_ptr<MP_Params> b(new MP_Params);
    // Has to come before PrepareBlock, whose entries it would otherwise wipe. Starting from zeros
    // also gives unused entries a defined value when whole blocks are compared byte by byte.
    std::memset(b.get(), 0, sizeof(MP_Params));
    CPostProcessing::PrepareBlock(b.get(), 64, 48, QSize(64, 48));
    b->p[0][0] = 1.0f;
    b->p[1][0] = 0.5f;
    b->p[2][0] = strength;
    b->p[3][0] = 0.5f;
    b->p[4][0] = 1.5f;
    b->p[5][0] = 0.75f;
    b->p[6][0] = 0.5f;
    return b;
}

// The measurement as it was made before any reuse: both library calls.
SAutoSharpenMeasurement Fresh(bool rgb, int w, int h, const unsigned short *picture, const MP_Params &block)
{
    SAutoSharpenMeasurement m;
    const int z = MP_UI_GetDeBlurSize();
    // The estimate writes a square reaching z to each side of a centre, so a size of 5 would need
    // 11 * 11 = 121 entries. The size is read anew on each call because one test changes it.
    std::vector<uint32_t> square(std::size_t(2 * z + 1) * (2 * z + 1));
    // The library takes a non-const block, so it gets a copy and the caller's block stays out of
    // reach.
    MP_Params copy = block;
    m.fBlur = MP_calcPixelKernelSharpenPSFtobuffer(rgb ? 1 : 0, w, h, picture, square.data(), &copy);
    m.bBlurValid = true;
    // Asks for the 5, 50 and 95 percent points, stored in that order.
    MP_UI_CalcHistogramPercentil(picture, w, h, &m.afPercentiles[0], &m.afPercentiles[1], &m.afPercentiles[2], 0.05f,
                                 0.5f, 0.95f, 1);
    return m;
}

// Compares bytes and not values, so even a difference in the last bit fails. bReused is left out
// on purpose of the comparison: a reused result must equal a fresh one in everything else.
void ExpectSame(const SAutoSharpenMeasurement &a, const SAutoSharpenMeasurement &b, const char *what)
{
    EXPECT_EQ(a.bBlurValid, b.bBlurValid) << what;
    EXPECT_EQ(std::memcmp(&a.fBlur, &b.fBlur, sizeof(float)), 0) << what << ": " << a.fBlur << " vs " << b.fBlur;
    EXPECT_EQ(std::memcmp(a.afPercentiles, b.afPercentiles, sizeof(a.afPercentiles)), 0) << what;
}

} // namespace

// The blur estimate works on the block it is given only by reading it, so
// the sharpen stages after it see the same block whether it ran or not.
TEST_F(ProcessTest, BlurEstimateLeavesItsBlockAsItWas)
{
    const int w = 64, h = 48;
    const std::vector<unsigned short> picture = NoisyPicture(w, h, 7u);
    for (int rgb = 0; rgb < 2; ++rgb) {
        std::unique_ptr<MP_Params> block = MeasureBlock(0.6f);
        const MP_Params before = *block;
        std::vector<uint32_t> square(std::size_t(2 * MP_UI_GetDeBlurSize() + 1) * (2 * MP_UI_GetDeBlurSize() + 1));
        MP_calcPixelKernelSharpenPSFtobuffer(rgb, w, h, picture.data(), square.data(), block.get());
        EXPECT_EQ(std::memcmp(&before, block.get(), sizeof(MP_Params)), 0) << "rgb " << rgb;
    }
}

// The measurements are handed out again only for the same picture, block and
// settings, and then equal a fresh measurement bit for bit; any change
// measures again.
TEST_F(ProcessTest, AutoSharpenMeasurementReusedOnlyWhileNothingChanged)
{
    const int w = 64, h = 48;
    std::vector<unsigned short> picture = NoisyPicture(w, h, 11u);
    std::unique_ptr<MP_Params> block = MeasureBlock(0.6f);
    const int deblurSize = MP_UI_GetDeBlurSize();
    for (bool rgb : {true, false}) {
        // The round for true ends with a measurement for false, which is what the next round
        // starts with. Without forgetting it, that first call could be answered from the store.
        CPostProcessing::ForgetAutoSharpenMeasurement();
        const SAutoSharpenMeasurement first = CPostProcessing::MeasureForAutoSharpen(rgb, w, h, picture.data(), *block);
        EXPECT_FALSE(first.bReused);
        ExpectSame(first, Fresh(rgb, w, h, picture.data(), *block), "first");
        const SAutoSharpenMeasurement again = CPostProcessing::MeasureForAutoSharpen(rgb, w, h, picture.data(), *block);
        EXPECT_TRUE(again.bReused);
        ExpectSame(again, first, "again");

        struct Change {
            const char *what;
            std::function<void()> apply, undo;
        };
        // Row 17, column 30, second channel: (17 * 64 + 30) * 3 + 1 = 3355. The value is saved
        // here so that undo can put it back.
        const unsigned short old = picture[std::size_t(17 * w + 30) * 3 + 1];
        // The lambdas hold references to picture, block and deblurSize, so they see the live
        // objects and may be used just within this round.
        const std::vector<Change> changes = {
            {"one pixel value", [&] { picture[std::size_t(17 * w + 30) * 3 + 1] ^= 1; },
             [&] { picture[std::size_t(17 * w + 30) * 3 + 1] = old; }},
            {"a block value", [&] { block->p[2][0] = 0.7f; }, [&] { block->p[2][0] = 0.6f; }},
            {"the luminance weights", [&] { block->lumg += 0.01f; }, [&] { block->lumg -= 0.01f; }},
            {"the deblur size", [&] { MP_UI_SetDeBlurSize(deblurSize + 2); }, [&] { MP_UI_SetDeBlurSize(deblurSize); }},
        };
        for (const Change &c : changes) {
            c.apply();
            const SAutoSharpenMeasurement changed =
                CPostProcessing::MeasureForAutoSharpen(rgb, w, h, picture.data(), *block);
            EXPECT_FALSE(changed.bReused) << c.what;
            // Compared before undo, because Fresh has to see the same picture, block and deblur
            // size as the call it is checking.
            ExpectSame(changed, Fresh(rgb, w, h, picture.data(), *block), c.what);
            c.undo();
        }
        // The channel choice is part of what was measured.
        const SAutoSharpenMeasurement other =
            CPostProcessing::MeasureForAutoSharpen(!rgb, w, h, picture.data(), *block);
        EXPECT_FALSE(other.bReused);
    }
    // The adaptive luminance mode reads more than the key holds: measured every time.
    MP_UI_SetAdaptiveLumPerPixelMode(1);
    // The result is dropped; this call merely gives the identical one after it something it could
    // wrongly reuse.
    CPostProcessing::MeasureForAutoSharpen(false, w, h, picture.data(), *block);
    EXPECT_FALSE(CPostProcessing::MeasureForAutoSharpen(false, w, h, picture.data(), *block).bReused);
    MP_UI_SetAdaptiveLumPerPixelMode(0);
}

// A measurement left for later works on its own copy of the picture and tells
// the dock, on the GUI thread and once, the values a measurement at once would
// have; the same picture again is answered at once.
TEST_F(SharpenStageTest, DeferredMeasurementTellsTheDockTheValuesOfTheCopy)
{
    const int w = 64, h = 48;
    for (bool rgb : {false, true}) {
        std::vector<unsigned short> picture = NoisyPicture(w, h, rgb ? 23u : 19u);
        std::unique_ptr<MP_Params> block = MeasureBlock(0.6f);
        // Taken before the picture is overwritten, as it is the value the worker's copy must lead
        // to.
        const SAutoSharpenMeasurement fresh = Fresh(rgb, w, h, picture.data(), *block);
        CPostProcessing::ForgetAutoSharpenMeasurement();
        dock.blurWrites = dock.percentileWrites = 0;
        SAutoSharpenMeasurement m;
        EXPECT_FALSE(CPostProcessing::MeasureForAutoSharpenLater(rgb, w, h, picture.data(), *block, m));
        // Kept for the second request. It lies at another address than picture, so a match there
        // has to come from the contents.
        const std::vector<unsigned short> original = picture;
        std::fill(picture.begin(), picture.end(), 0); // the caller's buffer goes on being worked on
        CPostProcessing::StartDeferredAutoSharpenMeasurement();
        // Once this returns the dock must have its values, without the event loop having run; the
        // checks follow directly.
        CPostProcessing::FinishAutoSharpenMeasurement();
        EXPECT_EQ(dock.blurWrites, 1);
        EXPECT_EQ(dock.percentileWrites, 1);
        SAutoSharpenMeasurement told;
        told.bBlurValid = true;
        told.fBlur = dock.blur;
        std::copy(dock.q, dock.q + 3, told.afPercentiles);
        ExpectSame(told, fresh, rgb ? "rgb" : "luminance");
        // The worker's own report finds the values told already.
        QCoreApplication::processEvents();
        EXPECT_EQ(dock.blurWrites, 1);
        EXPECT_TRUE(CPostProcessing::MeasureForAutoSharpenLater(rgb, w, h, original.data(), *block, m));
        EXPECT_TRUE(m.bReused);
        ExpectSame(m, fresh, "again");
    }
}

// The dock keeps the values of the latest picture asked about: an older
// picture's measurement finishing later does not replace them.
TEST_F(SharpenStageTest, DeferredMeasurementNeverReplacesANewerOne)
{
    const int w = 64, h = 48;
    const std::vector<unsigned short> older = NoisyPicture(w, h, 29u);
    std::unique_ptr<MP_Params> block = MeasureBlock(0.6f);
    CPostProcessing::ForgetAutoSharpenMeasurement();
    SAutoSharpenMeasurement m;
    ASSERT_FALSE(CPostProcessing::MeasureForAutoSharpenLater(false, w, h, older.data(), *block, m));
    SAutoSharpenMeasurement newer;
    newer.bBlurValid = true;
    // Made-up values that are told directly, so any overwriting by the older measurement shows.
    newer.fBlur = 0.125f;
    newer.afPercentiles[0] = 0.1f;
    newer.afPercentiles[1] = 0.2f;
    newer.afPercentiles[2] = 0.3f;
    CPostProcessing::TellDockAutoSharpenMeasurement(newer);
    EXPECT_EQ(dock.blur, 0.125f);
    CPostProcessing::StartDeferredAutoSharpenMeasurement();
    CPostProcessing::FinishAutoSharpenMeasurement();
    QCoreApplication::processEvents();
    EXPECT_EQ(dock.blur, 0.125f);
    EXPECT_EQ(dock.q[2], 0.3f);
    // The older picture's values were kept for reuse all the same.
    EXPECT_TRUE(CPostProcessing::MeasureForAutoSharpenLater(false, w, h, older.data(), *block, m));
    ExpectSame(m, Fresh(false, w, h, older.data(), *block), "older");
}

// At the program's end the worker is stopped before the library goes: a
// measurement still waiting is dropped and never told; a later request is
// served by a new worker.
TEST_F(SharpenStageTest, StoppedWorkerDropsAWaitingMeasurementAndServesLaterOnes)
{
    const int w = 64, h = 48;
    const std::vector<unsigned short> picture = NoisyPicture(w, h, 31u);
    std::unique_ptr<MP_Params> block = MeasureBlock(0.6f);
    CPostProcessing::ForgetAutoSharpenMeasurement();
    dock.blurWrites = dock.percentileWrites = 0;
    SAutoSharpenMeasurement m;
    ASSERT_FALSE(CPostProcessing::MeasureForAutoSharpenLater(false, w, h, picture.data(), *block, m));
    CPostProcessing::StopDeferredAutoSharpenMeasurement();
    // With the request dropped this must return instead of waiting for a result that will not
    // come.
    CPostProcessing::FinishAutoSharpenMeasurement();
    QCoreApplication::processEvents(); // the queued start finds nothing to do
    EXPECT_EQ(dock.blurWrites, 0);
    EXPECT_EQ(dock.percentileWrites, 0);

    // Still not answered at once: the dropped request left no values behind for reuse.
    ASSERT_FALSE(CPostProcessing::MeasureForAutoSharpenLater(false, w, h, picture.data(), *block, m));
    CPostProcessing::StartDeferredAutoSharpenMeasurement();
    CPostProcessing::FinishAutoSharpenMeasurement();
    EXPECT_EQ(dock.blurWrites, 1);
    SAutoSharpenMeasurement told;
    told.bBlurValid = true;
    told.fBlur = dock.blur;
    std::copy(dock.q, dock.q + 3, told.afPercentiles);
    ExpectSame(told, Fresh(false, w, h, picture.data(), *block), "after the stop");
    // Leaves no worker running beyond the end of the test.
    CPostProcessing::StopDeferredAutoSharpenMeasurement();
}

// A second interactive pass over the same picture still tells the dock, with
// the values of the first.
TEST_F(SharpenStageTest, RepeatedPassTellsTheDockTheSameMeasurements)
{
    CPostProcessing::ForgetAutoSharpenMeasurement();
    RunStages();
    QCoreApplication::processEvents();
    const float blur = dock.blur;
    const float q[3] = {dock.q[0], dock.q[1], dock.q[2]};
    // Impossible values as markers: if the second pass failed to write a field, it would still
    // hold -1 and differ from the first pass.
    dock.blur = -1.0f;
    dock.q[0] = dock.q[1] = dock.q[2] = -1.0f;
    dock.blurWrites = dock.percentileWrites = 0;
    RunStages();
    QCoreApplication::processEvents();
    EXPECT_EQ(dock.blurWrites, 1);
    EXPECT_EQ(dock.percentileWrites, 1);
    EXPECT_EQ(dock.blur, blur);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(dock.q[k], q[k]) << k;
}

// ------------------------------------------------------------------- grain

TEST_F(ProcessTest, GrainStagesOnTheMainBufferOnly)
{
    dock.state.bAnalogGrain = true;
    dock.state.bFractalGrain = true;
    dock.state.fAnalogISO = 0.3f;
    dock.state.fFractalQuality = 0.7f;
    MakeBuffer(16, 16, false);
    CPostProcessing stack;
    stack.Process(16, 16, false);
    std::vector<std::string> names = exec.Names();
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[names.size() - 2], "MP_calcPixelAnalogGrain");
    EXPECT_EQ(names.back(), "MP_calcPixelFractalGrain");
    EXPECT_EQ(exec.calls.back().category, 5);
    EXPECT_FLOAT_EQ(exec.calls.back().start, 0.25f);
    EXPECT_FLOAT_EQ(exec.calls.back().p[1][0], 0.5f); // random value after reset
    EXPECT_FLOAT_EQ(exec.calls.back().p[2][0], 0.7f);

    // The grain switches stay on for the preview run, so the missing kernels are due to the
    // preview flag alone.
    exec.calls.clear();
    MakeBuffer(16, 16, true);
    stack.Process(16, 16, true);
    names = exec.Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "MP_calcPixelAnalogGrain"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "MP_calcPixelFractalGrain"), 0);
}

// Checks how the shape and area switches become numbers. A shape at index i gives 3 * i / 17, so
// index 5 gives 15/17. In the third case 1 and 4 are both set and the lower one counts: 3/17.
TEST_F(ProcessTest, AnalogGrainShapeAndArea)
{
    struct Case {
        std::array<bool, 6> shape;
        std::array<bool, 4> area;
        float g;
        float y1; // area curve at x = 0.2
    } cases[] = {
        {{true, false, false, false, false, false}, {true, false, false, false}, 0.0f, 1.0f},
        {{false, false, false, false, false, true}, {false, true, false, false}, 15.0f / 17.0f, 0.05f},
        {{false, true, false, false, true, false}, {false, false, true, false}, 3.0f / 17.0f, 0.85f},
        {{false, false, false, true, false, false}, {false, true, true, true}, 9.0f / 17.0f, 0.7f},
    };
    MakeBuffer(16, 16, false);
    CPostProcessing stack;
    dock.state.bAnalogGrain = true;
    for (const Case &c : cases) {
        dock.state.abGrainShape = c.shape;
        dock.state.abGrainArea = c.area;
        exec.calls.clear();
        stack.SetProcessData();
        // Calls the grain stages directly instead of Process, so the analog kernel is the single
        // call recorded and its block is at index 0.
        stack.ProcessGrainStages(16, 16, CPostProcessing::GetBuffer(), QSize(16, 16));
        ASSERT_EQ(exec.calls.size(), 1u);
        EXPECT_NEAR(exec.calls[0].p[0][0], c.g + 0.000001f, 1e-6f);
        EXPECT_FLOAT_EQ(exec.calls[0].p[4][2], 0.2f);
        EXPECT_FLOAT_EQ(exec.calls[0].p[4][3], c.y1);
        EXPECT_FLOAT_EQ(exec.calls[0].p[5][3], 1.0f);
    }
}
