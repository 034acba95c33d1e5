// The post-processing dock's project keys and the magnifier section's state
// in "collapsibles.ini": round trips through a temporary INI file, projects
// without keys or with damaged values, and Qt 4-style serialised floats.
#include "panel_fixture.h"

#include "MP_calc.h"
#include "tools/cstencilpainter.h"
#include "gui_combobox.h"
#include "tavcollapsible.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A dock fixture with its own stencil painter and a temporary project file.
struct ProjectFixture : PanelFixture {
    CStencilPainter painter{nullptr};
    QTemporaryDir dir;
    ProjectFixture() { dock->SetStencilPainter(&painter); }
    QString File() const { return dir.filePath("project.ini"); }
    void Save()
    {
        QSettings s(File(), QSettings::IniFormat);
        dock->SaveProject(s, dir.path());
    }
    void Load(const QString &file)
    {
        QSettings s(file, QSettings::IniFormat);
        dock->LoadProject(s, dir.path());
    }
    void WriteRaw(const QByteArray &text)
    {
        QFile f(File());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
};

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

void ExpectDefaultStencil(const SStencilData &d)
{
    const SStencilData fresh;
    EXPECT_EQ(d.bFindBestMatch, fresh.bFindBestMatch);
    EXPECT_FLOAT_EQ(d.fRadius, fresh.fRadius);
    EXPECT_FLOAT_EQ(d.fOpacity, fresh.fOpacity);
    EXPECT_DOUBLE_EQ(d.dSrcX, fresh.dSrcX);
    EXPECT_DOUBLE_EQ(d.dDstY, fresh.dDstY);
}

TEST(DockProject, SaveThenLoadRestoresPanelsRememberedValuesAndStencils)
{
    ProjectFixture a;
    TavPostProcessingDockWidget &d = *a.dock;
    // Sections and catalogue filter buttons.
    d.m_pTonemappingCollapsible->Collapse(true);
    d.m_pFilterCollapsible->Collapse(false);
    d.m_pFilterGeometryButton->setChecked(false);
    d.m_pFilterMaskButton->setChecked(false);
    d.m_pFilterPanoramaButton->setChecked(true);
    d.m_pPanoramaModeCheckBox->setChecked(true);
    // Sharpen: a hidden category (Artwork) checked, sliders moved, prime 2.
    d.m_apSharpenPresetCatButtons[0]->setChecked(false);
    d.m_apSharpenPresetCatButtons[6]->setChecked(true);
    d.m_pSharpenGeneralFogSlider->SetValueF(0.3f);
    d.m_pSharpenCat1IntensitySlider->SetValueF(0.7f);
    d.m_pSharpenCat2RadiusSlider->SetValueF(0.4f);
    d.m_pSharpenCat3DeNoiseSlider->SetValueF(0.9f);
    d.m_apSharpenRGBButtons[3]->setChecked(true);
    d.m_pSharpenCat2RGBModeButton->setChecked(true);
    // Remembered values: one entry of each kind in different categories.
    d.m_pSharpenGeneralActiveValues[5] = true;
    d.m_pSharpenPresetComboBoxValues[2] = 4;
    d.m_pSharpenCat2FeinheitValues[6] = 0.625f;
    d.m_pSharpenCat1RGBValues[0] = true;
    // Grain: analog on with shape 3, moved ISO, random value drawn.
    d.m_pGrainAnalogButton->setChecked(true);
    d.m_apGrainAnalogFormButtons[0]->setChecked(false);
    d.m_apGrainAnalogFormButtons[2]->setChecked(true);
    d.m_pGrainAnalogISOSlider->SetValueF(0.25f);
    d.m_pGrainAnalogRandomValue = 0.8125f;
    d.m_pGrainFraktalIterationSlider->SetValueF(0.75f);
    d.m_pGrainFraktalRandomValue = 0.1f;
    // Stencils.
    a.painter.SetStencilData(0, Stencil(0.1, 0.2, 0.03f, 0.5f, 0.3, 0.4, false));
    a.painter.SetStencilData(1, Stencil(0.123456789, 0.9, 0.01f, 1.0f, 0.5, 0.6, true));
    const float fog = d.m_pSharpenGeneralFogSlider->GetValueF();
    const float intensity = d.m_pSharpenCat1IntensitySlider->GetValueF();
    const float radius = d.m_pSharpenCat2RadiusSlider->GetValueF();
    const float denoise = d.m_pSharpenCat3DeNoiseSlider->GetValueF();
    const float iso = d.m_pGrainAnalogISOSlider->GetValueF();
    const float iteration = d.m_pGrainFraktalIterationSlider->GetValueF();
    a.Save();

    ProjectFixture b;
    b.painter.SetStencilData(0, Stencil(0.9, 0.9, 0.04f, 0.2f, 0.9, 0.9, true)); // replaced by the load
    b.Load(a.File());
    TavPostProcessingDockWidget &e = *b.dock;
    EXPECT_TRUE(e.m_pTonemappingCollapsible->IsOpened());
    EXPECT_FALSE(e.m_pFilterCollapsible->IsOpened());
    EXPECT_TRUE(e.m_pFilterEnhanceButton->isChecked());
    EXPECT_FALSE(e.m_pFilterGeometryButton->isChecked());
    EXPECT_FALSE(e.m_pFilterMaskButton->isChecked());
    EXPECT_TRUE(e.m_pFilterPanoramaButton->isChecked());
    EXPECT_TRUE(e.m_pPanoramaModeCheckBox->isChecked());
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
    EXPECT_FALSE(e.m_pRadiusDisplayButton->isChecked());

    EXPECT_FALSE(e.m_apSharpenPresetCatButtons[0]->isChecked());
    EXPECT_TRUE(e.m_apSharpenPresetCatButtons[6]->isChecked());
    EXPECT_FLOAT_EQ(e.m_pSharpenGeneralFogSlider->GetValueF(), fog);
    EXPECT_FLOAT_EQ(e.m_pSharpenCat1IntensitySlider->GetValueF(), intensity);
    EXPECT_FLOAT_EQ(e.m_pSharpenCat2RadiusSlider->GetValueF(), radius);
    EXPECT_FLOAT_EQ(e.m_pSharpenCat3DeNoiseSlider->GetValueF(), denoise);
    EXPECT_TRUE(e.m_apSharpenRGBButtons[3]->isChecked());
    EXPECT_TRUE(e.m_pSharpenCat2RGBModeButton->isChecked());
    EXPECT_TRUE(e.m_pSharpenGeneralActiveValues[5]);
    EXPECT_EQ(e.m_pSharpenPresetComboBoxValues[2], 4);
    EXPECT_FLOAT_EQ(e.m_pSharpenCat2FeinheitValues[6], 0.625f);
    EXPECT_TRUE(e.m_pSharpenCat1RGBValues[0]);

    EXPECT_TRUE(e.m_pGrainAnalogButton->isChecked());
    EXPECT_FALSE(e.m_apGrainAnalogFormButtons[0]->isChecked());
    EXPECT_TRUE(e.m_apGrainAnalogFormButtons[2]->isChecked());
    EXPECT_FLOAT_EQ(e.m_pGrainAnalogISOSlider->GetValueF(), iso);
    EXPECT_FLOAT_EQ(e.m_pGrainAnalogRandomValue, 0.8125f);
    EXPECT_FLOAT_EQ(e.m_pGrainFraktalIterationSlider->GetValueF(), iteration);
    EXPECT_FLOAT_EQ(e.m_pGrainFraktalRandomValue, 0.1f);
    // The grain panel's enabling follows the restored switch.
    EXPECT_TRUE(e.m_pGrainAnalogISOSlider->isEnabled());

    ASSERT_EQ(b.painter.GetNumStencils(), 2u);
    const SStencilData s0 = b.painter.GetStencilData(0), s1 = b.painter.GetStencilData(1);
    EXPECT_FALSE(s0.bFindBestMatch);
    EXPECT_FLOAT_EQ(s0.fRadius, 0.03f);
    EXPECT_FLOAT_EQ(s0.fOpacity, 0.5f);
    EXPECT_DOUBLE_EQ(s0.dSrcY, double(0.2f));
    EXPECT_DOUBLE_EQ(s0.dDstX, double(0.3f));
    // Points come back at single precision.
    EXPECT_DOUBLE_EQ(s1.dSrcX, double(float(0.123456789)));
    EXPECT_TRUE(s1.bFindBestMatch);
    // Loading starts no recalculation.
    EXPECT_EQ(b.Updates(), 0);
}

TEST(DockProject, ProjectWithoutDockKeysClosesSectionsAndClicksTheSixFilters)
{
    ProjectFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    f.painter.SetStencilData(0, SStencilData());
    d.m_pTonemappingCollapsible->Collapse(true);
    d.m_pPanoramaModeCheckBox->setChecked(true);
    d.m_pRadiusDisplayButton->setChecked(true);
    d.m_pFilterPanoramaButton->setChecked(true);
    MP_UI_SetFilmTypeAfterPPMode(0);
    MP_UI_SetTonemappingMultipleMode(1);
    const float iso = d.m_pGrainAnalogISOSlider->GetValueF();
    f.WriteRaw("[Other]\nkey=1\n");
    f.Load(f.File());

    EXPECT_FALSE(d.m_pTonemappingCollapsible->IsOpened());
    EXPECT_FALSE(d.m_pFilterCollapsible->IsOpened());
    for (QPushButton *b : {d.m_pFilterEnhanceButton, d.m_pFilterGeometryButton, d.m_pFilterExposureButton,
                           d.m_pFilterColorizeButton, d.m_pFilterSmoothButton, d.m_pFilterArtisticButton})
        EXPECT_FALSE(b->isChecked());
    EXPECT_TRUE(d.m_pFilterMaskButton->isChecked());
    EXPECT_FALSE(d.m_pFilterPanoramaButton->isChecked());
    EXPECT_FALSE(d.m_pPanoramaModeCheckBox->isChecked());
    EXPECT_FALSE(d.m_pRadiusDisplayButton->isChecked());
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    EXPECT_EQ(MP_UI_GetRadiusDisplayMode(), 0);
    EXPECT_EQ(MP_UI_GetFilmTypeAfterPPMode(), 1);
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
    EXPECT_EQ(f.painter.GetNumStencils(), 0u);
    EXPECT_FLOAT_EQ(d.m_pGrainAnalogISOSlider->GetValueF(), iso);
    EXPECT_FALSE(d.IsExpertMode());
}

TEST(DockProject, ModeKeysThatTheDockNeverWritesStillSetTheMode)
{
    ProjectFixture f;
    f.WriteRaw("[PostProcessingDock]\nSplittedModeExpertChecked=true\nSplittedModeFinishChecked=false\n"
               "FilmTypPrePost=0\n");
    f.Load(f.File());
    EXPECT_TRUE(f.dock->IsExpertMode());
    EXPECT_FALSE(f.dock->m_pFinishModeButton->isChecked());
    EXPECT_EQ(MP_UI_GetFilmTypeAfterPPMode(), 0);
}

TEST(DockProject, PartialStencilsKeepTheDefaultsOfMissingFields)
{
    ProjectFixture f;
    f.WriteRaw("[PostProcessingDock]\nStencilAmount=3\nStencil1\\radius=0.04\n");
    f.Load(f.File());
    ASSERT_EQ(f.painter.GetNumStencils(), 3u);
    ExpectDefaultStencil(f.painter.GetStencilData(0));
    ExpectDefaultStencil(f.painter.GetStencilData(2));
    const SStencilData s1 = f.painter.GetStencilData(1);
    EXPECT_FLOAT_EQ(s1.fRadius, 0.04f);
    EXPECT_FLOAT_EQ(s1.fOpacity, 1.0f);
    EXPECT_TRUE(s1.bFindBestMatch);
}

// A damaged stencil count must neither hang the load nor overrun the
// painter: it is bounded by the painter's 200 slots; negative or unreadable
// counts load nothing.
TEST(DockProject, StencilAmountIsClampedToThePainter)
{
    const struct {
        const char *value;
        unsigned expected;
    } cases[] = {{"0", 0},  {"200", 200}, {"201", 200}, {"4294967295", 200}, {"9223372036854775807", 200},
                 {"-5", 0}, {"zwei", 0},  {"", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        ProjectFixture f;
        f.painter.SetStencilData(0, SStencilData());
        f.WriteRaw(QByteArray("[PostProcessingDock]\nStencilAmount=") + c.value + "\nStencil199\\opacity=0.5\n");
        QElapsedTimer t;
        t.start();
        f.Load(f.File());
        EXPECT_EQ(f.painter.GetNumStencils(), c.expected);
        if (c.expected == 200) {
            EXPECT_FLOAT_EQ(f.painter.GetStencilData(199).fOpacity, 0.5f);
        }
    }
}

// Qt 4 stored floats as serialised variants (type 135, four bytes, big
// endian); such projects still load. Damaged numbers keep sliders in range.
TEST(DockProject, Qt4VariantFloatsAndDamagedNumbersAreRead)
{
    ProjectFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    // 0x3F400000 = 0.75f, 0x3E800000 = 0.25f, 0x3D23D70A = 0.04f
    f.WriteRaw("[PostProcessingDock]\n"
               "m_pGrainAnalogRandomValue=@Variant(\\0\\0\\0\\x87?@\\0\\0)\n"
               "m_pGrainFraktalIterationSlider=@Variant(\\0\\0\\0\\x87>\\x80\\0\\0)\n"
               "StencilAmount=1\n"
               "Stencil0\\radius=@Variant(\\0\\0\\0\\x87=#\\xd7\\n)\n"
               "m_pSharpenGeneralFogSlider=nan\n"
               "m_pSharpenCat1IntensitySlider=7.5\n"
               "m_pSharpenCat2RadiusValues3=-inf\n"
               "m_pGrainFraktalRandomValue=1e30\n");
    const float fog = d.m_pSharpenGeneralFogSlider->GetValueF();
    f.Load(f.File());
    EXPECT_FLOAT_EQ(d.m_pGrainAnalogRandomValue, 0.75f);
    EXPECT_FLOAT_EQ(d.m_pGrainFraktalIterationSlider->GetValueF(), 0.25f);
    ASSERT_EQ(f.painter.GetNumStencils(), 1u);
    EXPECT_FLOAT_EQ(f.painter.GetStencilData(0).fRadius, 0.04f);
    EXPECT_FLOAT_EQ(d.m_pSharpenGeneralFogSlider->GetValueF(), fog);
    EXPECT_FLOAT_EQ(d.m_pSharpenCat1IntensitySlider->GetValueF(), 1.0f);
    EXPECT_FLOAT_EQ(d.m_pSharpenCat2RadiusValues[3], 0.0f);
    EXPECT_FLOAT_EQ(d.m_pGrainFraktalRandomValue, 1.0f);
}

TEST(DockProject, FloatsAreWrittenAsSinglePrecisionVariants)
{
    ProjectFixture f;
    f.dock->m_pGrainAnalogRandomValue = 0.1f;
    f.Save();
    QSettings s(f.File(), QSettings::IniFormat);
    const QVariant v = s.value("PostProcessingDock/m_pGrainAnalogRandomValue");
    EXPECT_EQ(v.metaType().id(), QMetaType::Float);
    EXPECT_EQ(v.toFloat(), 0.1f);
    EXPECT_EQ(s.value("PostProcessingDock/StencilAmount").toInt(), 0);
    EXPECT_TRUE(s.contains("PostProcessingDock/m_pSharpenCat3DeNoiseValues6"));
    EXPECT_FALSE(s.contains("PostProcessingDock/m_pSharpenCat3DeNoiseValues7"));
}

// The film type, its order and the light effect: what a project stores and
// what loading sets (the choice and the light effect start over).
TEST(DockProject, FilmTypeAndLightEffectKeysRoundTrip)
{
    ProjectFixture a;
    TavPostProcessingDockWidget &d = *a.dock;
    ASSERT_GT(d.m_pFilmTypComboBox->count(), 2);
    d.m_pFilmTypComboBox->setCurrentIndex(2);
    d.m_pFilmTypIntensitySlider->SetValueF(0.4f);
    d.m_pFilmTypGrainingSlider->SetValueF(0.6f);
    d.m_pTonemappingMultipleNightButton->click();
    d.m_pTonemappingEdgeProtectSlider->SetValueF(0.7f);
    MP_UI_SetFilmTypeAfterPPMode(0);
    a.Save();
    {
        QSettings s(a.File(), QSettings::IniFormat);
        EXPECT_EQ(s.value("PostProcessingDock/FilmTyp").toInt(), 2);
        EXPECT_EQ(s.value("PostProcessingDock/FilmTypPrePost").toInt(), 0);
        EXPECT_FLOAT_EQ(s.value("PostProcessingDock/FilmTypIntensitySlider").toFloat(),
                        d.m_pFilmTypIntensitySlider->GetValueF());
        EXPECT_FLOAT_EQ(s.value("PostProcessingDock/FilmTypGrainingSlider").toFloat(),
                        d.m_pFilmTypGrainingSlider->GetValueF());
        EXPECT_EQ(s.value("PostProcessingDock/TonemappingMultipleMode").toInt(), 2);
        EXPECT_FLOAT_EQ(s.value("PostProcessingDock/TonemappingEdgeProtectExponent").toFloat(),
                        d.m_pTonemappingEdgeProtectSlider->GetValueF());
    }
    MP_UI_SetFilmTypeAfterPPMode(1);

    ProjectFixture b;
    TavPostProcessingDockWidget &e = *b.dock;
    e.m_pFilmTypComboBox->setCurrentIndex(3);
    e.m_pFilmTypIntensitySlider->SetValueF(0.3f);
    const float intensity = e.m_pFilmTypIntensitySlider->GetValueF();
    e.m_pTonemappingEdgeProtectSlider->SetValueF(0.5f);
    MP_UI_SetTMEdgeProtectExponentBySliderValue(0.5f);
    b.ClearUpdates();
    b.Load(a.File());
    EXPECT_EQ(e.m_pFilmTypComboBox->currentIndex(), 0);
    EXPECT_FALSE(e.m_pFilmTypResetButton->isEnabled());
    EXPECT_FLOAT_EQ(e.m_pFilmTypIntensitySlider->GetValueF(), intensity);
    EXPECT_FLOAT_EQ(e.m_pFilmTypGrainingSlider->GetCenterValueF(), e.m_fFilmTypValues[0][6]);
    EXPECT_FLOAT_EQ(e.m_pFilmTypGrainingSlider->GetValueF(), e.m_pFilmTypGrainingSlider->GetCenterValueF());
    EXPECT_EQ(MP_UI_GetFilmTypeAfterPPMode(), 0);
    EXPECT_TRUE(e.m_pFilmTypPreButton->isChecked());
    EXPECT_FALSE(e.m_pFilmTypPostButton->isChecked());
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
    EXPECT_TRUE(e.m_pTonemappingMultipleDayButton->isChecked());
    EXPECT_FALSE(e.m_pTonemappingMultipleNightButton->isChecked());
    EXPECT_FLOAT_EQ(e.m_pTonemappingEdgeProtectSlider->GetValueF(), 0.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExponent(), 1.0f);
    EXPECT_EQ(b.Updates(), 0);
    MP_UI_SetFilmTypeAfterPPMode(1);
}

TEST(DockProject, WithoutFilmTypeKeysTheFilmTypeFollowsTheStack)
{
    ProjectFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    MP_UI_SetFilmTypeAfterPPMode(0);
    d.m_pFilmTypPreButton->setChecked(true);
    d.m_pFilmTypPostButton->setChecked(false);
    f.WriteRaw("[PostProcessingDock]\nTonemappingMultipleMode=2\nFilmTyp=7\n");
    f.Load(f.File());
    EXPECT_EQ(MP_UI_GetFilmTypeAfterPPMode(), 1);
    EXPECT_FALSE(d.m_pFilmTypPreButton->isChecked());
    EXPECT_TRUE(d.m_pFilmTypPostButton->isChecked());
    EXPECT_EQ(d.m_pFilmTypComboBox->currentIndex(), 0);
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
    EXPECT_TRUE(d.m_pTonemappingMultipleDayButton->isChecked());
}

// --- collapsibles.ini ---------------------------------------------------------

struct CollapsibleFixture : PanelFixture {
    QTemporaryDir dir;
    TavCollapsible *radar = nullptr;
    CollapsibleFixture()
    {
        radar = new TavCollapsible(dock.get());
        radar->SetHeader("Lupe");
        dock->m_pRadarCollapsible = radar;
        dock->SetInitialUserPath(dir.path() + "/");
    }
    QString File() const { return dir.filePath("collapsibles.ini"); }
};

TEST(Collapsibles, CloseWritesTheMagnifierStateAndTheNextStartRestoresIt)
{
    for (bool open : {false, true}) {
        SCOPED_TRACE(open);
        CollapsibleFixture f;
        EXPECT_FALSE(QFile::exists(f.File()));
        f.radar->Collapse(open);
        f.dock->CollapsiblesToSettings();
        ASSERT_TRUE(QFile::exists(f.File()));
        {
            QSettings ini(f.File(), QSettings::IniFormat);
            EXPECT_EQ(ini.childGroups(), QStringList{"PostProcessingDock"});
            EXPECT_EQ(ini.value("PostProcessingDock/Radar").toBool(), open);
        }
        f.radar->Collapse(!open);
        f.dock->CollapsiblesFromSettings();
        EXPECT_EQ(f.radar->IsOpened(), open);
    }
}

TEST(Collapsibles, MissingFileOrKeyKeepsTheBuiltState)
{
    CollapsibleFixture f;
    const bool built = f.radar->IsOpened();
    f.dock->CollapsiblesFromSettings();
    EXPECT_EQ(f.radar->IsOpened(), built);
    {
        QSettings ini(f.File(), QSettings::IniFormat);
        ini.setValue("PostProcessingDock/Other", true);
    }
    f.dock->CollapsiblesFromSettings();
    EXPECT_EQ(f.radar->IsOpened(), built);
}

TEST(Collapsibles, ProjectsNeitherReadNorWriteTheFile)
{
    CollapsibleFixture f;
    CStencilPainter painter(nullptr);
    f.dock->SetStencilPainter(&painter);
    f.radar->Collapse(false);
    const QString project = f.dir.filePath("p.ini");
    {
        QSettings s(project, QSettings::IniFormat);
        f.dock->SaveProject(s, f.dir.path());
        s.setValue("PostProcessingDock/Radar", true);
    }
    {
        QSettings s(project, QSettings::IniFormat);
        f.dock->LoadProject(s, f.dir.path());
    }
    EXPECT_FALSE(QFile::exists(f.File()));
    EXPECT_FALSE(f.radar->IsOpened());
}

} // namespace
