// Every operator of the built-in catalogue at its catalogue defaults, and
// every installed preset, run through the real kernel executor on a small
// photo-like picture: each must change the picture, except the operators
// that are neutral at their defaults by design.
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "open_window_document.h"

#include "postprocessing/postprocessing.h"

#include "MP_calc.h"
#include "pp_catalogue_facts.h"

#include <QDir>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kW = 240;
constexpr int kH = 160;

// Operators that leave a picture as it is at their catalogue defaults, and why.
const std::set<std::string> kNeutralAtDefaults = {
    // masks only shape what later operators do; "Maske anzeigen" is 0
    "MP_calcPixelMaskRemove",
    "MP_calcPixelMaskDetail",
    "MP_calcPixelMaskLuminance",
    "MP_calcPixelMaskSaturation",
    "MP_calcPixelMaskColor",
    "MP_calcPixelMaskHighlights",
    "MP_calcPixelMaskShadows",
    "MP_calcPixelMaskChannelR",
    "MP_calcPixelMaskChannelG",
    "MP_calcPixelMaskChannelB",
    "MP_calcPixelMaskMinMax",
    "MP_calcPixelMaskGradation",
    // strength 0, or every slider at its centre
    "MP_calcPixelReduceFog",
    "MP_calcPixelBWcorrection",
    "MP_calcPixelBasicTools",
    "MP_calcPixelLightShadow",
    "MP_calcPixelmanualbwpoint",
    "MP_calcPixelColorBalance",
    "MP_calcPixelColorPalette",
    "MP_calcPixelHSL",
    "MP_calcPixelColorLightShadow",
    // the default temperature is the neutral daylight one
    "MP_calcPixelColorTemperature",
    // the straight tone curve
    "MP_calcPixelGradationLagrange",
    "MP_calcPixelLogGradationLagrange",
    // blends the unprocessed picture into itself
    "MP_calcPixelOriginalBlend",
};

// Gradients in three colours, a sky, a dark block with hard edges, a fine
// checker texture and noise.
std::vector<unsigned short> PhotoLikePicture()
{
    std::vector<unsigned short> p(std::size_t(kW) * kH * 3);
    uint32_t state = 12345u;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            state = state * 1664525u + 1013904223u;
            const int noise = int((state >> 20) & 0x7ff) - 1024;
            const float fx = float(x) / kW, fy = float(y) / kH;
            float r = 0.15f + 0.7f * fx, g = 0.25f + 0.5f * fy, b = 0.6f - 0.4f * fx * fy;
            if (y < kH / 3) { // sky
                r = 0.45f + 0.1f * fx;
                g = 0.6f + 0.1f * fy;
                b = 0.85f;
            }
            if (x > kW / 2 && x < kW / 2 + 50 && y > kH / 2 && y < kH / 2 + 40) { // a dark house
                r = 0.12f;
                g = 0.08f;
                b = 0.06f;
            }
            const float texture = ((x / 3 + y / 3) & 1) ? 0.04f : -0.04f;
            const float v[3] = {r + texture, g + texture, b + texture};
            for (int c = 0; c < 3; ++c)
                p[(std::size_t(y) * kW + x) * 3 + c] =
                    static_cast<unsigned short>(std::clamp(int(v[c] * 65535.0f) + noise, 0, 65535));
        }
    }
    return p;
}

class OperatorsEndToEnd : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        MP_UI_Init("", 4);
        s_pDock = new TavPostProcessingDockWidget("Expertenmodus", nullptr, OpenWindowDocument());
    }
    static void TearDownTestSuite()
    {
        delete s_pDock;
        s_pDock = nullptr;
    }
    void SetUp() override
    {
        MP_UI_SetShowExecuteKernelOutput(0);
        MP_UI_SetPPStencilCopyMode(0);
        MP_UI_SetPPSelectiveCalcMode(0);
        MP_UI_SetPanoramaMode(0);
        m_Input = PhotoLikePicture();
    }
    void TearDown() override { CPostProcessing::DeleteBuffer(); }

    // The stack's result on the preview buffer, the way the dock's preview runs it.
    // On the main buffer it is the run of a saved file.
    std::vector<unsigned short> Run(CPostProcessing &stack, bool preview = true)
    {
        CPostProcessing::InitBuffer(m_Input.data(), QSize(kW, kH), QSize(kW, kH), preview);
        stack.Process(kW, kH, preview);
        const unsigned short *out = preview ? CPostProcessing::GetPreviewBuffer() : CPostProcessing::GetBuffer();
        return std::vector<unsigned short>(out, out + m_Input.size());
    }
    static int MaxDiff(const std::vector<unsigned short> &a, const std::vector<unsigned short> &b)
    {
        int d = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            d = std::max(d, std::abs(int(a[i]) - int(b[i])));
        return d;
    }

    static double MeanDiff(const std::vector<unsigned short> &a, const std::vector<unsigned short> &b)
    {
        double d = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            d += std::abs(int(a[i]) - int(b[i]));
        return d / double(a.size());
    }

    static TavPostProcessingDockWidget *s_pDock;
    std::vector<unsigned short> m_Input;
};

TavPostProcessingDockWidget *OperatorsEndToEnd::s_pDock = nullptr;

TEST_F(OperatorsEndToEnd, EmptyStackLeavesThePictureAlone)
{
    CPostProcessing empty;
    EXPECT_EQ(MaxDiff(Run(empty), m_Input), 0);
}

TEST_F(OperatorsEndToEnd, EveryCatalogueOperatorChangesThePictureAtItsDefaults)
{
    // Every operator the compiled-in catalogue shows.
    ASSERT_GT(s_pDock->CatalogueSize(), 0);
    ASSERT_EQ(s_pDock->CatalogueSize(), ReadCatalogueFacts().shown);
    std::vector<std::string> unchanged, neutralButChanged;
    for (int i = 0; i < s_pDock->CatalogueSize(); ++i) {
        CPostProcessing stack;
        stack.m_veOperators.append(s_pDock->CreateDefaultOperator(i));
        const std::string kernel = stack.m_veOperators[0].strKernel.toStdString();
        const std::vector<unsigned short> out = Run(stack);
        const bool changed = MaxDiff(out, m_Input) > 0;
        if (std::getenv("PP_DIFFS"))
            std::printf("%-40s max %6d mean %8.2f\n", kernel.c_str(), MaxDiff(out, m_Input), MeanDiff(out, m_Input));
        const bool neutral = kNeutralAtDefaults.count(kernel) != 0;
        if (!changed && !neutral)
            unchanged.push_back(kernel);
        if (changed && neutral)
            neutralButChanged.push_back(kernel);
    }
    EXPECT_TRUE(unchanged.empty()) << "unchanged: " << ::testing::PrintToString(unchanged);
    // The list names only operators that really are neutral.
    EXPECT_TRUE(neutralButChanged.empty()) << "listed as neutral: " << ::testing::PrintToString(neutralButChanged);
}

// The filters users found doing nothing, with their first slider at its
// strongest (sharpening at 100 %, the temperature at 14500 K), on the preview
// and on the main buffer; the mean change is well beyond rounding.
TEST_F(OperatorsEndToEnd, NamedFiltersAtStrongSettings)
{
    const char *const kernels[] = {
        "MP_calcPixelHDLumSharpen", "MP_calcPixelEnhance",          "MP_calcPixelLocalContrast",
        "MP_calcPixelDeNoiseLumHD", "MP_calcPixelSoftDetail",       "MP_calcPixelSepia",
        "MP_calcPixelBleachBypass", "MP_calcPixelColorTemperature", "MP_calcPixelAddGrain"};
    for (const char *kernel : kernels) {
        const int index = s_pDock->FindOperatorIdxByKernel(QString::fromLatin1(kernel));
        ASSERT_GE(index, 0) << kernel;
        SOperator op = s_pDock->CreateDefaultOperator(index);
        if (op.vaParameters[0].eType == eSLIDER)
            op.vaParameters[0].pfValues[0] = 1.0f;
        for (bool preview : {true, false}) {
            CPostProcessing stack;
            stack.m_veOperators.append(op);
            const std::vector<unsigned short> out = Run(stack, preview);
            EXPECT_GT(MeanDiff(out, m_Input), 50.0) << kernel << (preview ? " preview" : " main");
        }
    }
}

// A mask operator limits the operators after it: "Maske - Luminanz" at its
// defaults selects by brightness, so a later sepia changes the sky almost as
// much as without the mask and the dark house hardly at all; "Maske anzeigen"
// shows the mask as grey; after "Maske entfernen" the filter works everywhere.
TEST_F(OperatorsEndToEnd, MaskLimitsTheFollowingOperators)
{
    auto op = [](const char *kernel) {
        const int index = s_pDock->FindOperatorIdxByKernel(QString::fromLatin1(kernel));
        EXPECT_GE(index, 0) << kernel;
        return s_pDock->CreateDefaultOperator(std::max(0, index));
    };
    SOperator sepia = op("MP_calcPixelSepia");
    sepia.vaParameters[0].pfValues[0] = 1.0f;
    const SOperator mask = op("MP_calcPixelMaskLuminance");

    CPostProcessing alone;
    alone.m_veOperators.append(sepia);
    const std::vector<unsigned short> full = Run(alone);

    CPostProcessing masked;
    masked.m_veOperators.append(mask);
    masked.m_veOperators.append(sepia);
    const std::vector<unsigned short> limited = Run(masked);

    // Mean change inside a rectangle of the picture, against the input.
    auto regionDiff = [&](const std::vector<unsigned short> &out, int x0, int y0, int x1, int y1) {
        double d = 0;
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                for (int c = 0; c < 3; ++c, ++n) {
                    const std::size_t i = (std::size_t(y) * kW + x) * 3 + c;
                    d += std::abs(int(out[i]) - int(m_Input[i]));
                }
        return d / n;
    };
    const double skyFull = regionDiff(full, 0, 0, kW, kH / 3 - 2);
    const double skyMasked = regionDiff(limited, 0, 0, kW, kH / 3 - 2);
    const double houseFull = regionDiff(full, kW / 2 + 5, kH / 2 + 5, kW / 2 + 45, kH / 2 + 35);
    const double houseMasked = regionDiff(limited, kW / 2 + 5, kH / 2 + 5, kW / 2 + 45, kH / 2 + 35);
    EXPECT_GT(skyFull, 500.0);
    EXPECT_GT(houseFull, 500.0);
    EXPECT_GT(skyMasked, 0.5 * skyFull);
    EXPECT_LT(houseMasked, 0.2 * houseFull);
    EXPECT_LT(MeanDiff(limited, m_Input), MeanDiff(full, m_Input));
    EXPECT_EQ(MP_FXMaskBufferGetMask(), nullptr) << "the run frees the mask set";

    SOperator show = mask;
    show.vaParameters[4].pfValues[0] = 1.0f;
    CPostProcessing shown;
    shown.m_veOperators.append(show);
    const std::vector<unsigned short> grey = Run(shown);
    int coloured = 0;
    for (std::size_t i = 0; i < grey.size(); i += 3)
        coloured += std::abs(int(grey[i]) - int(grey[i + 1])) > 1 || std::abs(int(grey[i]) - int(grey[i + 2])) > 1;
    EXPECT_EQ(coloured, 0);
    EXPECT_GT(MeanDiff(grey, m_Input), 1000.0);

    CPostProcessing removed;
    removed.m_veOperators.append(mask);
    removed.m_veOperators.append(op("MP_calcPixelMaskRemove"));
    removed.m_veOperators.append(sepia);
    EXPECT_EQ(Run(removed), full);
}

TEST_F(OperatorsEndToEnd, EveryInstalledPresetChangesThePicture)
{
    const QDir dir(QStringLiteral(MP_TEST_SETTINGS_DIR));
    const QStringList files = dir.entryList({QStringLiteral("torvalepp_v1_*.ini")}, QDir::Files, QDir::Name);
    ASSERT_GE(files.size(), 30);
    std::vector<std::string> unchanged;
    for (const QString &file : files) {
        CPostProcessing stack;
        stack.SetSettingsPath(dir.filePath(file));
        ASSERT_TRUE(stack.FromSettings()) << file.toStdString();
        ASSERT_FALSE(stack.m_veOperators.isEmpty()) << file.toStdString();
        const std::vector<unsigned short> out = Run(stack);
        if (std::getenv("PP_DIFFS"))
            std::printf("%-50s max %6d mean %8.2f\n", file.toLatin1().constData(), MaxDiff(out, m_Input),
                        MeanDiff(out, m_Input));
        // An empty masking curve left changes of one step from rounding.
        if (MeanDiff(out, m_Input) < 20.0)
            unchanged.push_back(file.toStdString() + " (" + stack.GetStoredDisplayName().toStdString() + ")");
    }
    EXPECT_TRUE(unchanged.empty()) << "unchanged: " << ::testing::PrintToString(unchanged);
}

} // namespace
