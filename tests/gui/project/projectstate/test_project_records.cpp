// The project records of the window participants, without any window:
// written and read back they are the same record, and what a damaged or
// hostile project file holds is bounded the way the windows rely on.
#include "tools/scropdata.h"
#include "series/sexposuredockproject.h"
#include "series/soperatordockproject.h"
#include "postprocessing/panels/spostprocessingdockproject.h"
#include "presets/spresetsdockproject.h"
#include "project/sprojectheader.h"
#include "pp_project_readable.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

namespace {

// A record through a real INI file: written, synced, read by a fresh QSettings.
template <typename T>
T ThroughFile(const T &record)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("p.torvaleProject");
    {
        // This block ends the writing QSettings, whose destructor puts its values into the file,
        // before the reading one is opened.
        QSettings s(file, QSettings::IniFormat);
        record.Write(s);
    }
    QSettings s(file, QSettings::IniFormat);
    return T::Read(s);
}

// Takes INI text as it stands, so a test can hold values that no record would write. The caller
// owns the result and must destroy it before `dir`, which holds the file.
QSettings *FromText(QTemporaryDir &dir, const QByteArray &text)
{
    const QString file = dir.filePath("p.torvaleProject");
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    f.close();
    return new QSettings(file, QSettings::IniFormat);
}

// The order is source, radius, opacity, target; six of the arguments are numbers, so a swap would
// compile unnoticed.
SStencilData Stencil(double sx, double sy, float r, float o, double dx, double dy, bool best)
{
    SStencilData d;
    d.dSrcX = sx;
    d.dSrcY = sy;
    d.fRadius = r;
    d.fOpacity = o;
    d.dDstX = dx;
    d.dDstY = dy;
    d.bFindBestMatch = best;
    return d;
}


// Every field set, from a seed, to a value off its default; floats are
// multiples of 1/64 so text and float agree exactly.
SPostProcessingDockProject FullPostProcessing(int seed)
{
    SPostProcessingDockProject r;
    // One counter feeds all three makers and moves on with each draw. From seed 0 the first flags
    // are true, true, false; a float stays within 0 to 63/64 (count 70 gives 6/64 = 0.09375) and
    // an index within 0 to 4.
    int n = seed;
    auto b = [&n]() { return (++n % 3) != 0; };
    auto f = [&n]() { return float(++n % 64) / 64.0f; };
    auto i = [&n]() { return ++n % 5; };
    r.bToneMappingOpen = b();
    r.bFilterOpen = b();
    r.oRadarOpen = b();
    for (auto &x : r.aoFilterButtons)
        x = b();
    r.oMaskButton = b();
    r.oPanoramaButton = b();
    r.bPanoramaMode = b();
    r.oRadiusDisplay = b();
    r.oGreyHue = f();
    r.oGreySaturation = f();
    r.oFilmTyp = i();
    // Kept to 0 or 1, since a stored 17 is read back as 1.
    r.iFilmTypPrePost = seed % 2;
    r.oFilmTypIntensity = f();
    r.oFilmTypGraining = f();
    r.iTonemappingMultipleMode = i();
    r.oTonemappingEdgeProtect = f();
    // Seeds 0, 1 and 2 give one, two and three stencils. C++ leaves the order of evaluating
    // arguments open, so which field gets which draw may vary; the tests compare with the record
    // itself and do not depend on it.
    for (int k = 0; k < 1 + seed % 3; ++k)
        r.vecStencils.push_back(Stencil(f(), f(), f() / 8, f(), f(), f(), b()));
    for (auto &x : r.aoSharpenPresetCat)
        x = b();
    r.oSharpenPresetIndex = i();
    for (auto &x : r.aoSharpenGeneral)
        x = f();
    for (auto &x : r.aoSharpenMethod)
        x = b();
    for (auto &x : r.aoSharpenRGB)
        x = b();
    r.oSharpenCat1Lum = b();
    r.oSharpenCat1RGB = b();
    for (auto &x : r.aoSharpenCat1)
        x = f();
    for (auto &x : r.aoSharpenCat2)
        x = f();
    r.oSharpenCat2RGBMode = b();
    for (auto &x : r.aoSharpenPrime)
        x = b();
    for (auto &x : r.aoSharpenCat3)
        x = f();
    // Each list names arrays of one type, indexed by sharpen category. An array missing here would
    // stay at its default, and the round trip would then say little about it.
    for (int c = 0; c < SPostProcessingDockProject::kSharpenCategories; ++c) {
        for (auto *a : {&r.aoGeneralActive, &r.aoCategory1, &r.aoCategory2, &r.aoCategory3, &r.aoCat1Lum, &r.aoCat1RGB})
            (*a)[c] = b();
        r.aoPresetIndex[c] = i();
        for (auto *a : {&r.aoGeneralFog, &r.aoGeneralBrillance, &r.aoGeneralBrightness, &r.aoGeneralColor,
                        &r.aoGeneralDetail, &r.aoCat1Intensity, &r.aoCat1Quality, &r.aoCat1DeNoise, &r.aoCat2Intensity,
                        &r.aoCat2Radius, &r.aoCat2Quality, &r.aoCat2Feinheit, &r.aoCat2DeNoise, &r.aoCat3Intensity,
                        &r.aoCat3Feinheit, &r.aoCat3DeNoise})
            (*a)[c] = f();
    }
    for (auto &x : r.aoGrainAnalog)
        x = b();
    r.oGrainAnalogRandom = f();
    for (auto &x : r.aoGrainAnalogForm)
        x = b();
    r.oGrainAnalogCenterISO = f();
    r.oGrainAnalogISO = f();
    r.oGrainAnalogSize = f();
    for (auto &x : r.aoGrainAnalogMask)
        x = b();
    for (auto &x : r.aoGrainFraktal)
        x = b();
    r.oGrainFraktalRandom = f();
    r.oGrainFraktalISO = f();
    r.oGrainFraktalCenterISO = f();
    r.oGrainFraktalIteration = f();
    r.bHasStructure = true;
    r.iStructureType = i();
    r.fStructureSmooth = f();
    r.oOptimizeOpacity = f();
    for (auto &x : r.aoOptimizerChecked)
        x = b();
    for (auto &x : r.afOptimizerTrend)
        x = f();
    r.oStencilActive = b();
    r.oSelectivePainterActive = b();
    r.fRadarActualX = f();
    r.iRadarMode = i();
    r.bRadarLocked = b();
    return r;
}

} // namespace

// Each record goes through its own file and is compared with ReadablePart() of the original, not
// with the original itself. Reading can give back less than was written: a hue stored without a
// saturation, for one, comes back as no hue.
TEST(ProjectRecords, PostProcessingDockRoundTrip)
{
    // A record as the dock fills it (every control present), one with the
    // optional controls missing, and the fresh record.
    SPostProcessingDockProject sparse = FullPostProcessing(7);
    sparse.oGreyHue.reset();
    sparse.oGreySaturation.reset();
    sparse.oMaskButton.reset();
    // A gap inside an array: the entries after it must keep their places.
    sparse.aoSharpenGeneral[2].reset();
    sparse.oSharpenPresetIndex.reset();
    sparse.vecStencils.clear();
    const SPostProcessingDockProject rows[] = {FullPostProcessing(0), FullPostProcessing(1), FullPostProcessing(2),
                                               sparse, SPostProcessingDockProject()};
    for (const SPostProcessingDockProject &r : rows) {
        const SPostProcessingDockProject back = ThroughFile(r);
        EXPECT_TRUE(back == ReadablePart(r));
        // Counted against the original, so that a stencil lost both in the file and in
        // ReadablePart() would still show.
        EXPECT_EQ(back.vecStencils.size(), r.vecStencils.size());
    }
    // Different records stay different after the trip.
    EXPECT_FALSE(ThroughFile(rows[0]) == ThroughFile(rows[1]));
}

TEST(ProjectRecords, OtherParticipantsRoundTrip)
{
    SOperatorDockProject op;
    op.iPreset = 3;
    op.iOperator = 5;
    // Operator, parameter, value: {4, 3, 0.875f} is what Parameter(4, 3) finds below. The values
    // are binary fractions, so they can be compared exactly after the way through text.
    op.vecParameters = {{0, 0, 0.25f}, {0, 10, 0.5f}, {4, 3, 0.875f}, {12, 1, 1.0f}};
    op.oSigmoid = 0.375f;
    op.oDepthSmooth = 0.625f;
    op.bDepthInverted = true;
    op.oDeGhost = true;
    op.oDeGhostLocal = false;
    op.oDeGhostLocalIndex = 1;
    op.oDeGhostBlend = 0.125f;
    op.oDeGhostValue = 0.75f;
    op.oDeGhostPanorama = true;
    EXPECT_TRUE(ThroughFile(op) == op);
    EXPECT_EQ(ThroughFile(op).Parameter(4, 3), 0.875f);
    EXPECT_EQ(ThroughFile(op).Parameter(4, 4), 0.0f); // a slider without a stored value reads 0

    for (int preset : {0, 1, 4}) {
        SExposureDockProject ex;
        ex.iPreset = preset;
        EXPECT_TRUE(ThroughFile(ex) == ex) << preset;
    }

    SPresetsDockProject presets;
    // -1 checks that a negative number survives the text.
    presets.iSelected = -1;
    presets.iScrollVerPos = 120;
    presets.iScrollHorPos = 7;
    presets.abFilterButtons[0] = presets.abFilterButtons[5] = presets.abFilterButtons[7] = true;
    for (bool documentStack : {false, true}) {
        presets.bDocumentStack = documentStack;
        EXPECT_TRUE(ThroughFile(presets) == presets) << documentStack;
    }

    // The two flags are opposite in each pass, so reading one for the other fails. Neither 2 nor 8
    // is the save mode 3 that a file without one gives, so the value must come from the file.
    for (bool undo : {false, true}) {
        SProjectHeader header;
        header.bPostProcessing = !undo;
        header.iSaveMode = undo ? 8 : 2;
        header.bIsActualProjectUndo = undo;
        EXPECT_TRUE(ThroughFile(header) == header) << undo;
    }

    // The crop tool's record, which reads and writes itself in its group.
    SCropData crop;
    crop.bIsCropUsed = true;
    crop.RRectCropRel.SetLeft(0.125f);
    crop.RRectCropRel.SetRight(0.75f);
    crop.fHelperRatio = 0.25f;
    crop.bCenterEnabled = true;
    crop.bFlipHelperY = true;
    crop.eHelper = SCropData::eHELPER_SPIRAL;
    crop.eTextSize = SCropData::eTXT_LARGE;
    crop.strText = QStringLiteral("Küste");
    QTemporaryDir dir;
    {
        QSettings s(dir.filePath("c.ini"), QSettings::IniFormat);
        // Write() and Read() work in the group the caller has opened; both sides must name the
        // same one, or the reader finds no keys.
        s.beginGroup("CCropWindow");
        crop.Write(s);
        s.endGroup();
    }
    QSettings s(dir.filePath("c.ini"), QSettings::IniFormat);
    SCropData back;
    s.beginGroup("CCropWindow");
    back.Read(s);
    s.endGroup();
    // Compared field by field, so a field added to the record needs its own line above and here.
    EXPECT_EQ(back.bIsCropUsed, true);
    EXPECT_EQ(back.RRectCropRel.Left(), 0.125f);
    EXPECT_EQ(back.RRectCropRel.Right(), 0.75f);
    EXPECT_EQ(back.fHelperRatio, 0.25f);
    EXPECT_TRUE(back.bCenterEnabled);
    EXPECT_TRUE(back.bFlipHelperY);
    EXPECT_EQ(back.eHelper, SCropData::eHELPER_SPIRAL);
    EXPECT_EQ(back.eTextSize, SCropData::eTXT_LARGE);
    EXPECT_EQ(back.strText, QStringLiteral("Küste"));
}

// Values from a project file are outside input.
TEST(ProjectRecords, DamagedValuesAreBounded)
{
    // Each row is a whole project file and the check on what is read from it. The checks return
    // void, which the ASSERT macros inside them need.
    const struct {
        const char *text;
        std::function<void(const QSettings &)> check;
    } rows[] = {
        {"[PostProcessingDock]\nStencilAmount=1000000000000\n",
         [](const QSettings &s) {
             // The number does not fit 32 bits, and no stencil keys follow it; the list is still
             // filled up to the limit, and no further.
             EXPECT_EQ(SPostProcessingDockProject::Read(s).vecStencils.size(),
                       SPostProcessingDockProject::kMaxStencils);
         }},
        {"[PostProcessingDock]\nStencilAmount=-4\n",
         [](const QSettings &s) { EXPECT_TRUE(SPostProcessingDockProject::Read(s).vecStencils.empty()); }},
        {"[PostProcessingDock]\nStencilAmount=viele\n",
         [](const QSettings &s) { EXPECT_TRUE(SPostProcessingDockProject::Read(s).vecStencils.empty()); }},
        {"[PostProcessingDock]\nStencilAmount=1\nStencil0\\radius=nan\nStencil0\\srcx=0.25\n",
         [](const QSettings &s) {
             // Only the broken value falls back to its default: the source position beside it is
             // kept, and the target position, which is not stored, has its default too.
             const SPostProcessingDockProject r = SPostProcessingDockProject::Read(s);
             ASSERT_EQ(r.vecStencils.size(), 1u);
             EXPECT_EQ(r.vecStencils[0].fRadius, SStencilData().fRadius);
             EXPECT_EQ(r.vecStencils[0].dSrcX, 0.25);
             EXPECT_EQ(r.vecStencils[0].dDstX, SStencilData().dDstX);
         }},
        {"[PostProcessingDock]\nm_pSharpenGeneralFogSlider=7\nm_pSharpenGeneralBrillanceSlider=-2\n"
         "m_pSharpenGeneralBrightnessSlider=inf\nm_pSharpenGeneralColorSlider=Nebel\n"
         "m_pSharpenCat2RadiusValues3=nan\nm_pSharpenCat2RadiusValues4=3\nGreyScaleColor=nan\nGreyScaleSaturation=9\n",
         [](const QSettings &s) {
             const SPostProcessingDockProject r = SPostProcessingDockProject::Read(s);
             // Finite numbers are drawn into 0 to 1, so 7 becomes 1 and -2 becomes 0. Infinity,
             // nan and words are not clamped but give no value.
             EXPECT_EQ(r.aoSharpenGeneral[0], 1.0f);
             EXPECT_EQ(r.aoSharpenGeneral[1], 0.0f);
             EXPECT_FALSE(r.aoSharpenGeneral[2].has_value()); // the slider keeps its value
             EXPECT_FALSE(r.aoSharpenGeneral[3].has_value());
             EXPECT_FALSE(r.aoSharpenGeneral[4].has_value()); // not stored
             EXPECT_FALSE(r.aoCat2Radius[3].has_value());
             EXPECT_EQ(r.aoCat2Radius[4], 1.0f);
             // The hue behaves differently: nan beside a stored saturation gives 0.5, not an empty
             // value, while the next row shows a good hue dropped for want of a saturation.
             EXPECT_EQ(r.oGreyHue, 0.5f);
             EXPECT_EQ(r.oGreySaturation, 1.0f);
         }},
        {"[PostProcessingDock]\nGreyScaleColor=0.25\n",
         [](const QSettings &s) { EXPECT_FALSE(SPostProcessingDockProject::Read(s).oGreyHue.has_value()); }},
        {"[PostProcessingDock]\nFilmTypPrePost=17\n",
         [](const QSettings &s) { EXPECT_EQ(SPostProcessingDockProject::Read(s).iFilmTypPrePost, 1); }},
        {"[PostProcessingDock]\nFilmTypPrePost=0\n",
         [](const QSettings &s) { EXPECT_EQ(SPostProcessingDockProject::Read(s).iFilmTypPrePost, 0); }},
        {"[OperatorDock]\nOperator0001\\Parameter0002=nan\nOperator0001\\Parameter0003=inf\n"
         "Operator0001\\Parameter0004=Wert\nOperator0002\\Parameter0001=0.5\nSigmoid=nan\n",
         [](const QSettings &s) {
             const SOperatorDockProject r = SOperatorDockProject::Read(s);
             // Unreadable parameters keep their entries with the value 0, so three broken ones and
             // one good one make four.
             ASSERT_EQ(r.vecParameters.size(), 4u);
             EXPECT_EQ(r.Parameter(1, 2), 0.0f);
             EXPECT_EQ(r.Parameter(1, 3), 0.0f);
             EXPECT_EQ(r.Parameter(1, 4), 0.0f);
             EXPECT_EQ(r.Parameter(2, 1), 0.5f);
             // Unlike the sharpen sliders, a nan here gives 0 rather than no value.
             EXPECT_EQ(r.oSigmoid, 0.0f);
             EXPECT_EQ(r.iPreset, 0);
         }},
        // Floats as the Qt 4 build of the program wrote them, serialised variants.
        {"[PostProcessingDock]\nm_pGrainAnalogRandomValue=@Variant(\\0\\0\\0\\x87?@\\0\\0)\n"
         "m_pGrainFraktalIterationSlider=@Variant(\\0\\0\\0\\x87>\\x80\\0\\0)\n"
         "[OperatorDock]\nSigmoid=@Variant(\\0\\0\\0\\x87>\\x80\\0\\0)\n",
         [](const QSettings &s) {
             // Both docks must read this form as numbers; the expected values are exact in binary,
             // so no tolerance is needed.
             const SPostProcessingDockProject r = SPostProcessingDockProject::Read(s);
             EXPECT_EQ(r.oGrainAnalogRandom, 0.75f);
             EXPECT_EQ(r.oGrainFraktalIteration, 0.25f);
             EXPECT_EQ(SOperatorDockProject::Read(s).oSigmoid, 0.25f);
         }},
        {"Version=100\n", [](const QSettings &s) { EXPECT_TRUE(SProjectHeader::Read(s).IsCompatible()); }},
        {"Version=101\n", [](const QSettings &s) { EXPECT_TRUE(SProjectHeader::Read(s).IsCompatible()); }},
        {"Version=102\n", [](const QSettings &s) { EXPECT_FALSE(SProjectHeader::Read(s).IsCompatible()); }},
        {"PostProcessing=true\n",
         [](const QSettings &s) {
             const SProjectHeader h = SProjectHeader::Read(s);
             // Values for missing keys: save mode 3 and version 0. A file without a version
             // therefore passes, as do 100 and 101, while 102 does not.
             EXPECT_EQ(h.iSaveMode, 3);
             EXPECT_EQ(h.iVersion, 0);
             EXPECT_TRUE(h.IsCompatible());
             EXPECT_TRUE(h.bPostProcessing);
         }},
    };
    for (const auto &row : rows) {
        // Every row writes the same file name, so each gets a folder of its own. Declared before
        // the settings, it is removed after they are gone.
        QTemporaryDir dir;
        std::unique_ptr<QSettings> s(FromText(dir, row.text));
        // Names the row's text in a failure. An ASSERT in a check leaves only that check, and the
        // rows after it still run.
        SCOPED_TRACE(row.text);
        row.check(*s);
    }
}
