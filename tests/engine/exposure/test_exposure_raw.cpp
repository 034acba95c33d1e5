// The RAW development steps on the loading road (CExposure::Prepare with the
// RAW development window's switches) and the brightness match of a freshly
// converted RAW picture (ReExposeRAWPrv). The kernels are recorded through the
// dispatcher's test hook: which ran, in which order, with which parameters and
// under which library modes.
#include "loading_fixture.h"

#include "exposure/exposure.h"
#include "exposure/exposure_colourspaces.h"
#include "helper/helper_services.h"

#include "MP_calc.h"
#include "dispatch/mp_dispatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace loadtest;

namespace {

// One recorded kernel call. The parameters are copied by value because the checks run after the
// call has returned, and the three modes are noted because each step puts them back when it is
// done.
struct SCall {
    std::string name; // without the "MP_calcPixel" prefix
    int w, h;
    MP_Params p;
    int forceMode, output, panorama;
};

std::vector<SCall> g_calls;
std::string g_failing; // a kernel that reports a failure

// Stands in as the dispatcher's hook. The prefix cut off is 12 characters long, and substr throws
// if a row name is shorter. The function writes no pixels, so the picture keeps the values the
// test gave it.
int Record(int row, int w, int h, uint16_t *, uint16_t *, int, int, MP_Params *params)
{
    SCall c{std::string(MP_DispatchRowName(row)).substr(12),
            w,
            h,
            *params,
            MP_UI_GetCalcForceMode(),
            MP_UI_GetShowExecuteKernelOutput(),
            MP_UI_GetPanoramaMode()};
    g_calls.push_back(c);
    // A nonzero result makes the engine treat the step as failed; g_failing picks the one kernel
    // that reports this.
    return c.name == g_failing ? -1 : 0;
}

std::vector<std::string> Names()
{
    std::vector<std::string> n;
    for (const SCall &c : g_calls)
        n.push_back(c.name);
    return n;
}

// Returns the first call of that name, or null if the kernel never ran. The pointer leads into
// g_calls and dies when the list is cleared or grows.
const SCall *Find(const char *name)
{
    for (const SCall &c : g_calls)
        if (c.name == name)
            return &c;
    return nullptr;
}

class Raw : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitLibrary(); }
    void SetUp() override
    {
        // The RAW settings are global, so they are saved and set to their defaults before each
        // test, and the recorder starts empty.
        saved = Helper::RawSettings();
        Helper::RawSettings() = Helper::SRawSettings();
        g_calls.clear();
        g_failing.clear();
        previousHook = MP_DispatchSetTestHook(&Record);
        // The modes as they are before the test. TearDown compares with these, so a test that
        // changes a mode has to set it back itself.
        forceMode = MP_UI_GetCalcForceMode();
        output = MP_UI_GetShowExecuteKernelOutput();
        panorama = MP_UI_GetPanoramaMode();
    }
    void TearDown() override
    {
        MP_DispatchSetTestHook(previousHook);
        Helper::RawSettings() = saved;
        // The library modes are restored after every step.
        EXPECT_EQ(MP_UI_GetCalcForceMode(), forceMode);
        EXPECT_EQ(MP_UI_GetShowExecuteKernelOutput(), output);
        EXPECT_EQ(MP_UI_GetPanoramaMode(), panorama);
    }
    // An exposure of a uniform grey 40 x 30 picture, loaded from "pic.nef".
    static FIBITMAP *Grey(unsigned level)
    {
        static unsigned s_level;
        // The lambda captures nothing and reads the level from the static instead. Multiplying by
        // 0x010101 copies a level of up to 255 into all three bytes: 90 becomes 0x5A5A5A.
        s_level = level;
        return MakeRGB24(40, 30, [](unsigned, unsigned) { return s_level * 0x010101u; });
    }

    Helper::SRawSettings saved;
    MP_DispatchHook previousHook = nullptr;
    int forceMode = 0, output = 0, panorama = 0;
};

// The picture of an exposure set to one 16-bit grey value.
void Fill(CExposure &e, unsigned short v)
{
    // Covers the full-size picture, not the preview, and needs the buffer that CreateBuffer makes.
    for (size_t i = 0; i < size_t(e.m_uiWidth) * e.m_uiHeight * 3; ++i)
        e.m_pusBuffer[i] = v;
}

void ExpectRow(const float *row, const float *want, int n, const char *what)
{
    // Compares exactly, since these tables should reach the kernel unchanged, without any
    // arithmetic on the way.
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(row[i], want[i]) << what << " [" << i << "]";
}

// Six pairs: a position from 0 to 1 in steps of 0.2, each followed by the value 1.
const float kAllOne[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

} // namespace

TEST_F(Raw, BrightnessMatchReExposesTowardsThePreviewLuminance)
{
    struct Case {
        float target;
        float level;  // picture luminance
        float approx; // expected exposure, where a round figure is known
    };
    const Case cases[] = {
        {0.6f, 0.35f, 0.892f}, // brighter: 0.5 + 0.5 * 0.25^0.175
        {0.1f, 0.35f, 0.108f}, // darker: 0.5 - 0.5 * 0.25^0.175
        {0.35f, 0.35f, 0.5f},  // equal within the 16-bit step
        {0.0f, 1.0f, 0.01f},   // clamped at the bottom
        {1.0f, 0.0f, 1.0f},    // and at the top
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "target " << c.target << " on " << c.level);
        g_calls.clear();
        // Both modes start at the opposite of what the step needs (1 and 0), so the checks below
        // show that it switched them and put them back.
        MP_UI_SetCalcForceMode(0);
        MP_UI_SetShowExecuteKernelOutput(1);
        CExposure e;
        FIBITMAP *b = Grey(0);
        ASSERT_TRUE(e.Load(QStringLiteral("/tmp/pic.nef"), b));
        // Load leaves the bitmap with the caller, and CreateBuffer does without it. Prepare, used
        // further down, takes the bitmap over.
        FreeImage_Unload(b);
        ASSERT_TRUE(e.CreateBuffer());
        Fill(e, (unsigned short)std::lround(c.level * 65535.0f));
        // A value that is neither the start nor the result, so the 0.5 found afterwards must have
        // been set by the step.
        e.m_fExposureValue = 0.3f;
        // The expected exposure is built on the measured luminance, not on c.level, because
        // filling with whole 16-bit values shifts it slightly.
        const float lum = MP_UI_GetAverageLuminanceFull(e.m_pusBuffer, float(e.m_uiWidth), float(e.m_uiHeight));
        const float d = c.target - lum;
        const float sign = d > 0.0f ? 1.0f : (d < 0.0f ? -1.0f : 0.0f);
        // For target 0.6 on 0.35 the distance is 0.25, 0.25^0.175 is about 0.785, and 0.5 + 0.5 *
        // 0.785 = 0.892. For target 0 on 1 the sum is 0, which the lower limit lifts to 0.01.
        const float want = std::min(std::max(0.5f + sign * 0.5f * std::pow(std::fabs(d), 0.175f), 0.01f), 1.0f);
        // The curve is very steep near 0: a rounding difference of only 0.000004 already moves the
        // exposure by about 0.056. Hence the wide tolerance where target and level are equal.
        EXPECT_NEAR(want, c.approx, c.level == c.target ? 0.2f : 0.001f);

        e.ReExposeRAWPrv(c.target);

        // Preview, then full picture, from exposure 0.5 to the match, on the
        // CPU and without kernel output; afterwards the picture counts as 0.5.
        ASSERT_EQ(Names(), (std::vector<std::string>{"ReExposePicture", "ReExposePicture"}));
        // The preview has to be done first and the full picture second; the widths tell the two
        // calls apart.
        EXPECT_EQ(g_calls[0].w, int(e.m_uiPreviewWidth));
        EXPECT_EQ(g_calls[1].w, int(e.m_uiWidth));
        EXPECT_EQ(g_calls[1].h, int(e.m_uiHeight));
        for (const SCall &k : g_calls) {
            EXPECT_EQ(k.p.p[0][0], 0.5f);
            EXPECT_FLOAT_EQ(k.p.p[1][0], want);
            EXPECT_EQ(k.forceMode, 1);
            EXPECT_EQ(k.output, 0);
        }
        EXPECT_EQ(e.m_fExposureValue, 0.5f);
        EXPECT_EQ(MP_UI_GetCalcForceMode(), 0);
        EXPECT_EQ(MP_UI_GetShowExecuteKernelOutput(), 1);
        // Puts back the modes found in SetUp, both for the next case and for the comparison in
        // TearDown.
        MP_UI_SetCalcForceMode(forceMode);
        MP_UI_SetShowExecuteKernelOutput(output);
    }
}

TEST_F(Raw, BrightnessMatchWithoutATargetDoesNothing)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN fails every comparison, so a plain check for less than 0 would let it through as a
    // target.
    for (float target : {-1.0f, -0.001f, nan}) {
        g_calls.clear();
        CExposure e;
        FIBITMAP *b = Grey(0);
        ASSERT_TRUE(e.Load(QStringLiteral("/tmp/pic.jpg"), b));
        FreeImage_Unload(b);
        ASSERT_TRUE(e.CreateBuffer());
        Fill(e, 12345);
        e.m_fExposureValue = 0.3f;
        // Even with this switch on, no black and white point step may run when there is no target.
        Helper::RawSettings().bRAWOptimize = true;
        e.ReExposeRAWPrv(target);
        EXPECT_TRUE(g_calls.empty()) << target;
        EXPECT_EQ(e.m_fExposureValue, 0.3f);
        EXPECT_EQ(e.m_pusBuffer[0], 12345);
    }
}

TEST_F(Raw, BrightnessMatchThenWeightedBlackAndWhitePoint)
{
    Helper::RawSettings().bRAWOptimize = true;
    CExposure e;
    FIBITMAP *b = Grey(0);
    ASSERT_TRUE(e.Load(QStringLiteral("/tmp/pic.nef"), b));
    FreeImage_Unload(b);
    ASSERT_TRUE(e.CreateBuffer());
    Fill(e, 20000);
    e.ReExposeRAWPrv(0.5f);
    // The black and white point step works on the re-exposed picture and therefore comes last. It
    // runs once, for the full size, with no call for the preview.
    ASSERT_EQ(Names(), (std::vector<std::string>{"ReExposePicture", "ReExposePicture", "WeighedBW"}));
    const SCall &bw = g_calls[2];
    EXPECT_EQ(bw.w, int(e.m_uiWidth));
    EXPECT_EQ(bw.h, int(e.m_uiHeight));
    EXPECT_EQ(bw.p.p[0][0], 0.0f);   // spread 0 %
    EXPECT_EQ(bw.p.p[1][0], 0.0f);   // layer type 0 ...
    EXPECT_EQ(bw.p.p[1][1], 100.0f); // ... at 100 %
    EXPECT_EQ(bw.p.previewscalingfactor,
              MP_UI_GetPreviewScalingFactorFromResolution(int(e.m_uiWidth), int(e.m_uiHeight), int(e.m_uiPreviewWidth),
                                                          int(e.m_uiPreviewHeight)));
    EXPECT_EQ(bw.forceMode, 1);
}

TEST_F(Raw, DevelopmentStepsOnTheLoadingRoad)
{
    // The expected matrices are read from the engine's tables. Position 3 of the list goes through
    // ColorSpaceListToTable, since list order and table order are separate things.
    const float *sRGB = ColorSpacesRGBXYZ[0];
    const float *k3 = ColorSpacesRGBXYZ[ColorSpaceListToTable[3]];
    struct Case {
        const char *what;
        std::function<void(Helper::SRawSettings &)> set;
        float value;
        std::vector<std::string> kernels;
        std::vector<QString> messages;
    };
    // Each case switches on a few settings and names the exact kernels and messages, in order. A
    // negative value means no brightness match. White balance, dark areas and normal noise
    // reduction share one CombinedPrePass, while high-quality noise reduction and hot pixels have
    // kernels of their own.
    const std::vector<Case> cases = {
        {"nothing switched on", [](Helper::SRawSettings &) {}, -1.0f, {}, {}},
        {"sRGB alone runs no kernel",
         [](Helper::SRawSettings &r) {
             r.bColorspace = true;
             r.iColorspace = 0;
         },
         -1.0f,
         {},
         {}},
        {"another colour space alone",
         [](Helper::SRawSettings &r) {
             r.bColorspace = true;
             r.iColorspace = 3;
         },
         -1.0f,
         {"ColorSpaceConversion"},
         {}},
        {"white balance alone",
         [](Helper::SRawSettings &r) {
             r.bWhiteBalance = true;
             r.fWhiteBalanceTemperature = 5000.0f;
         },
         -1.0f,
         {"CombinedPrePass"},
         {"pic.nef: Weißabgleich wird berechnet"}},
        {"automatic white balance",
         [](Helper::SRawSettings &r) {
             r.bWhiteBalance = true;
             r.fWhiteBalanceTemperature = -1.0f; // "automatisch"
         },
         -1.0f,
         {"CombinedPrePass"},
         {"pic.nef: Weißabgleich wird berechnet"}},
        {"dark areas",
         [](Helper::SRawSettings &r) {
             r.bOptimize = true;
             r.bOptimizeDarkGrey = true;
         },
         -1.0f,
         {"CombinedPrePass"},
         {"pic.nef: dunkle Bereiche werden optimiert"}},
        {"normal noise reduction",
         [](Helper::SRawSettings &r) {
             r.bDenoise = true;
             r.iDenoiseQuality = 0;
             r.fDenoise = 0.25f;
         },
         -1.0f,
         {"CombinedPrePass"},
         {"pic.nef: Entrauschen wird berechnet"}},
        {"high-quality noise reduction, hot pixels, brightness match",
         [](Helper::SRawSettings &r) {
             r.bDenoise = true;
             r.iDenoiseQuality = 2;
             r.fDenoise = 0.5f;
             r.bDenoiseHotPixel = true;
         },
         0.6f,
         {"ReExposePicture", "ReExposePicture", "DeNoiseLumHD", "DeNoiseMedian"},
         {"pic.nef: Hotpixel werden entfernt"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case from the defaults, or the switches of the case before would still be
        // on.
        Helper::RawSettings() = Helper::SRawSettings();
        c.set(Helper::RawSettings());
        g_calls.clear();
        SSinkScope scope;
        CExposure e;
        FIBITMAP *b = Grey(90);
        ASSERT_TRUE(e.Load(QStringLiteral("/tmp/pic.nef"), b));
        ASSERT_TRUE(e.Prepare(b, c.value)); // releases the bitmap
        EXPECT_EQ(Names(), c.kernels);
        std::vector<QString> texts;
        for (const SMessage &m : scope.sink.messages) {
            EXPECT_EQ(m.category, 2) << m.text.toStdString();
            EXPECT_EQ(m.type, 0) << m.text.toStdString();
            texts.push_back(m.text);
        }
        EXPECT_EQ(texts, c.messages);

        if (const SCall *k = Find("ColorSpaceConversion")) {
            ExpectRow(k->p.p[3], k3, 9, "RGB to XYZ");
            ExpectRow(k->p.p[4], ColorSpacesXYZRGB_sRGB, 9, "XYZ to RGB");
            EXPECT_EQ(k->p.p[0][0], -1.0f);
        }
        if (const SCall *k = Find("CombinedPrePass")) {
            // One pass: noise reduction, dark areas, white balance factors
            // (those of the mirrored colour temperature when the white
            // balance is on, else neutral), matrices.
            const Helper::SRawSettings &r = Helper::RawSettings();
            // The strength goes in as its square root, 0.25 as 0.5. -1 marks noise reduction as
            // off, because 0 is a valid strength.
            EXPECT_EQ(k->p.p[0][0], r.bDenoise ? std::sqrt(r.fDenoise) : -1.0f);
            EXPECT_EQ(k->p.p[1][0], r.bOptimizeDarkGrey ? 1.0f : 0.0f);
            float wb[3] = {1.0f, 1.0f, 1.0f};
            if (r.bWhiteBalance && r.fWhiteBalanceTemperature < 0.0f) {
                // "automatisch": the picture's own white, its channel means
                // squared; here grey 90, widened to 90 << 8.
                const double m = (90 << 8) / 65535.0;
                // 90 << 8 is 23040, divided by 65535 about 0.3516, squared about 0.1236. The
                // tolerance allows for the mean being summed in floating point.
                for (int i = 0; i < 3; ++i)
                    EXPECT_NEAR(k->p.p[2][i], m * m, 1e-6);
                // The tolerance above is the check for this case. Taking over the recorded factors
                // lets the exact comparison below serve the other cases unchanged.
                std::copy(k->p.p[2], k->p.p[2] + 3, wb);
            } else if (r.bWhiteBalance) {
                const float q = 0.353851854801178f;
                const float u = (r.fWhiteBalanceTemperature - 1000.0f) / 15500.0f;
                // Mirrors the temperature about q, near 6485 on the scale from 1000 to 16500, with
                // each side stretched to fill the other. For 5000, u is 0.258 and v about 0.529,
                // which gives about 9196; 1000 maps to 16500 and 16500 to 1000.
                const float v = u < q ? q + (q - u) / q * (1.0f - q) : q - (u - q) / (1.0f - q) * q;
                MP_UI_GetRGBFromTemperatur(&wb[0], &wb[1], &wb[2], 1000.0f + 15500.0f * v);
                // Makes sure the chosen temperature is not neutral, since factors of 1 would also
                // pass if the white balance were ignored.
                EXPECT_NE(wb[0], wb[2]);
            }
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(k->p.p[2][i], wb[i]);
            ExpectRow(k->p.p[3], sRGB, 9, "RGB to XYZ");
            ExpectRow(k->p.p[4], ColorSpacesXYZRGB_sRGB, 9, "XYZ to RGB");
            // The mode is on only while the kernel runs; TearDown checks that it is back to its
            // earlier value.
            EXPECT_EQ(k->panorama, 1);
            EXPECT_EQ(k->p.loopstep, 1);
            EXPECT_EQ(k->p.previewscalingfactor, 1.0f);
        }
        if (const SCall *k = Find("DeNoiseLumHD")) {
            // Only the range is checked here; the exact strength for a setting of 0 has a test of
            // its own below.
            EXPECT_GE(k->p.p[0][0], 0.0f);
            EXPECT_LE(k->p.p[0][0], 1.0f);
            EXPECT_EQ(k->p.p[1][0], 0.445f); // quality above 1
            ExpectRow(k->p.p[2], kAllOne, 12, "curve");
            EXPECT_EQ(k->p.p[3][0], 0.0f);
            EXPECT_EQ(k->p.p[3][1], 100.0f);
            EXPECT_EQ(k->w, int(e.m_uiWidth));
        }
        if (const SCall *k = Find("DeNoiseMedian")) {
            EXPECT_EQ(k->p.p[0][0], 1.0f);
            ExpectRow(k->p.p[1], kAllOne, 12, "curve");
            EXPECT_EQ(k->p.p[2][0], 0.0f);
            EXPECT_EQ(k->p.p[2][1], 100.0f);
            EXPECT_EQ(k->panorama, 1);
        }
        if (c.value >= 0.0f) {
            // After a brightness match the picture counts as exposed at 0.5, whatever exposure the
            // match arrived at.
            EXPECT_EQ(e.m_fExposureValue, 0.5f);
        }
    }
}

// A strength of 0 does not skip the kernel: it still runs, with 0 as its strength. The second
// parameter depends on the quality alone, 0.112 for 1 and 0.445 for 2.
TEST_F(Raw, HighQualityNoiseReductionQualityAndDarkStrength)
{
    for (int q : {1, 2}) {
        Helper::SRawSettings &r = Helper::RawSettings();
        r = Helper::SRawSettings();
        r.bDenoise = true;
        r.iDenoiseQuality = q;
        r.fDenoise = 0.0f; // 0^0.1 = 0: no strength at all
        g_calls.clear();
        CExposure e;
        FIBITMAP *b = Grey(90);
        ASSERT_TRUE(e.Load(QStringLiteral("/tmp/pic.nef"), b));
        ASSERT_TRUE(e.Prepare(b, -1.0f));
        const SCall *k = Find("DeNoiseLumHD");
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->p.p[1][0], q > 1 ? 0.445f : 0.112f);
        EXPECT_EQ(k->p.p[0][0], 0.0f);
    }
}

TEST_F(Raw, NormalNoiseReductionFollowsTheBrightnessWhenAsked)
{
    Helper::SRawSettings &r = Helper::RawSettings();
    r.bDenoise = true;
    r.iDenoiseQuality = 0;
    r.fDenoise = 0.25f;
    r.bDenoiseDark = true;
    CExposure e;
    FIBITMAP *b = Grey(64);
    ASSERT_TRUE(e.Load(QStringLiteral("/tmp/pic.nef"), b));
    ASSERT_TRUE(e.Prepare(b, -1.0f));
    const SCall *k = Find("CombinedPrePass");
    ASSERT_NE(k, nullptr);
    // B = 0.5; the grey picture's luminance A: B + (1 - A)(1 - B).
    const float a = MP_UI_GetAverageLuminance(e.m_pusBuffer, float(e.m_uiWidth), float(e.m_uiHeight));
    ASSERT_GT(a, 0.2f);
    // A darker picture gets more noise reduction: a luminance of 0.3 would give 0.5 + 0.7 * 0.5 =
    // 0.85, a white one stays at 0.5 and a black one reaches 1.
    EXPECT_FLOAT_EQ(k->p.p[0][0], 0.5f + (1.0f - a) * 0.5f);
}

TEST_F(Raw, AFailedDevelopmentStepFailsTheLoad)
{
    Helper::RawSettings().bWhiteBalance = true;
    g_failing = "CombinedPrePass";
    SSinkScope scope;
    CExposure e;
    FIBITMAP *b = Grey(90);
    ASSERT_TRUE(e.Load(QStringLiteral("/tmp/pic.nef"), b));
    // Prepare releases the bitmap on failure too, so the test must not unload it here.
    EXPECT_FALSE(e.Prepare(b, -1.0f));
    const auto errors = scope.sink.OfType(2);
    // Progress messages have type 0 and are not counted; the failed step must produce one error,
    // not one for each level it passes through.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, "Es steht nicht genügend Arbeitsspeicher zur Verfügung.");
}
