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
#include "tavpostprocessingdock_testaccess.h"

namespace {

// A dock fixture with its own stencil painter and a temporary project file.
struct ProjectFixture : PanelFixture {
    // One painter per fixture keeps the stencils of two docks in one test apart, so what the
    // second painter holds after a load has come through the file.
    CStencilPainter painter{nullptr};
    // The directory and the project file vanish with the fixture, so a fixture whose file another
    // one loads has to stay alive until then.
    QTemporaryDir dir;
    // The dock works on this painter through its address: stencils put into the painter later are
    // the ones Save writes, and Load fills the same object.
    ProjectFixture() { dock->SetStencilPainter(&painter); }
    QString File() const { return dir.filePath("project.ini"); }
    // The QSettings object is local, so its destructor has written the file by the time this
    // returns and a following Load finds it complete.
    void Save()
    {
        QSettings s(File(), QSettings::IniFormat);
        dock->SaveProject(s, dir.path());
    }
    // Takes a path instead of using File(), so that one fixture can load the project another one
    // saved.
    void Load(const QString &file)
    {
        QSettings s(file, QSettings::IniFormat);
        dock->LoadProject(s, dir.path());
    }
    // Replaces the whole project file with the given bytes, which allows missing keys and damaged
    // values that SaveProject would not produce. A failed ASSERT_TRUE leaves just this method; the
    // calling test goes on, though it is already marked as failed.
    void WriteRaw(const QByteArray &text)
    {
        QFile f(File());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
};

// Arguments run source point, radius, opacity, destination point, best match. Radius and opacity
// are both float, so swapping them compiles without a complaint.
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

// Compares with a freshly built SStencilData instead of literals, so a changed default needs no
// edit here. Of the four coordinates, dSrcX and dDstY are compared.
void ExpectDefaultStencil(const SStencilData &d)
{
    const SStencilData fresh;
    EXPECT_EQ(d.bFindBestMatch, fresh.bFindBestMatch);
    EXPECT_FLOAT_EQ(d.fRadius, fresh.fRadius);
    EXPECT_FLOAT_EQ(d.fOpacity, fresh.fOpacity);
    EXPECT_DOUBLE_EQ(d.dSrcX, fresh.dSrcX);
    EXPECT_DOUBLE_EQ(d.dDstY, fresh.dDstY);
}

// State is set on dock a, saved, and loaded into a second dock b that was built separately, so a
// restored setting has to travel through the file. The values are chosen to differ from the built
// state where possible, because an unchanged default would prove nothing.
TEST(DockProject, SaveThenLoadRestoresPanelsRememberedValuesAndStencils)
{
    ProjectFixture a;
    TavPostProcessingDockWidget &d = *a.dock;
    // Sections and catalogue filter buttons.
    TavPostProcessingDockTestAccess::m_pTonemappingCollapsible(d)->Collapse(true);
    // The argument of Collapse is the open state, in spite of the method's name: true opens a
    // section and false closes it, as the IsOpened checks after the load confirm.
    TavPostProcessingDockTestAccess::m_pFilterCollapsible(d)->Collapse(false);
    TavPostProcessingDockTestAccess::m_pFilterGeometryButton(d)->setChecked(false);
    TavPostProcessingDockTestAccess::m_pFilterMaskButton(d)->setChecked(false);
    TavPostProcessingDockTestAccess::m_pFilterPanoramaButton(d)->setChecked(true);
    TavPostProcessingDockTestAccess::m_pPanoramaModeCheckBox(d)->setChecked(true);
    // Sharpen: a hidden category (Artwork) checked, sliders moved, prime 2.
    TavPostProcessingDockTestAccess::m_apSharpenPresetCatButtons(d)[0]->setChecked(false);
    // setChecked emits no clicked signal, so the old category button is released by hand above
    // before this one is checked. Both states are saved and compared.
    TavPostProcessingDockTestAccess::m_apSharpenPresetCatButtons(d)[6]->setChecked(true);
    TavPostProcessingDockTestAccess::m_pSharpenGeneralFogSlider(d)->SetValueF(0.3f);
    TavPostProcessingDockTestAccess::m_pSharpenCat1IntensitySlider(d)->SetValueF(0.7f);
    TavPostProcessingDockTestAccess::m_pSharpenCat2RadiusSlider(d)->SetValueF(0.4f);
    TavPostProcessingDockTestAccess::m_pSharpenCat3DeNoiseSlider(d)->SetValueF(0.9f);
    TavPostProcessingDockTestAccess::m_apSharpenRGBButtons(d)[3]->setChecked(true);
    TavPostProcessingDockTestAccess::m_pSharpenCat2RGBModeButton(d)->setChecked(true);
    // Remembered values: one entry of each kind in different categories.
    TavPostProcessingDockTestAccess::m_pSharpenGeneralActiveValues(d)[5] = true;
    // The remembered values are arrays indexed by category. The indices 5, 2, 6 and 0 differ on
    // purpose, so that a mixed-up category or array shows in the comparison.
    TavPostProcessingDockTestAccess::m_pSharpenPresetComboBoxValues(d)[2] = 4;
    TavPostProcessingDockTestAccess::m_pSharpenCat2FeinheitValues(d)[6] = 0.625f;
    TavPostProcessingDockTestAccess::m_pSharpenCat1RGBValues(d)[0] = true;
    // Grain: analog on with shape 3, moved ISO, random value drawn.
    TavPostProcessingDockTestAccess::m_pGrainAnalogButton(d)->setChecked(true);
    TavPostProcessingDockTestAccess::m_apGrainAnalogFormButtons(d)[0]->setChecked(false);
    // Buttons count from 0, so shape 3 is index 2.
    TavPostProcessingDockTestAccess::m_apGrainAnalogFormButtons(d)[2]->setChecked(true);
    TavPostProcessingDockTestAccess::m_pGrainAnalogISOSlider(d)->SetValueF(0.25f);
    // The accessor returns a reference, so the drawn number can be planted directly. 0.8125 is
    // 13/16 and exact in binary; the 0.1f below is not, which covers both kinds.
    TavPostProcessingDockTestAccess::m_pGrainAnalogRandomValue(d) = 0.8125f;
    TavPostProcessingDockTestAccess::m_pGrainFraktalIterationSlider(d)->SetValueF(0.75f);
    TavPostProcessingDockTestAccess::m_pGrainFraktalRandomValue(d) = 0.1f;
    // Stencils.
    a.painter.SetStencilData(0, Stencil(0.1, 0.2, 0.03f, 0.5f, 0.3, 0.4, false));
    // 0.123456789 has more digits than a float can hold, so the loss of precision on the way
    // through the file becomes visible.
    a.painter.SetStencilData(1, Stencil(0.123456789, 0.9, 0.01f, 1.0f, 0.5, 0.6, true));
    // The expected values are read back from the sliders instead of repeating 0.3f or 0.7f,
    // because a slider that works in whole units may hold a slightly different number than it was
    // given.
    const float fog = TavPostProcessingDockTestAccess::m_pSharpenGeneralFogSlider(d)->GetValueF();
    const float intensity = TavPostProcessingDockTestAccess::m_pSharpenCat1IntensitySlider(d)->GetValueF();
    const float radius = TavPostProcessingDockTestAccess::m_pSharpenCat2RadiusSlider(d)->GetValueF();
    const float denoise = TavPostProcessingDockTestAccess::m_pSharpenCat3DeNoiseSlider(d)->GetValueF();
    const float iso = TavPostProcessingDockTestAccess::m_pGrainAnalogISOSlider(d)->GetValueF();
    const float iteration = TavPostProcessingDockTestAccess::m_pGrainFraktalIterationSlider(d)->GetValueF();
    a.Save();

    ProjectFixture b;
    b.painter.SetStencilData(0, Stencil(0.9, 0.9, 0.04f, 0.2f, 0.9, 0.9, true)); // replaced by the load
    b.Load(a.File());
    TavPostProcessingDockWidget &e = *b.dock;
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pTonemappingCollapsible(e)->IsOpened());
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pFilterCollapsible(e)->IsOpened());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pFilterEnhanceButton(e)->isChecked());
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pFilterGeometryButton(e)->isChecked());
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pFilterMaskButton(e)->isChecked());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pFilterPanoramaButton(e)->isChecked());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pPanoramaModeCheckBox(e)->isChecked());
    // The restored check box also has to reach the library, which keeps the panorama mode as a
    // number.
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pRadiusDisplayButton(e)->isChecked());

    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_apSharpenPresetCatButtons(e)[0]->isChecked());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_apSharpenPresetCatButtons(e)[6]->isChecked());
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_pSharpenGeneralFogSlider(e)->GetValueF(), fog);
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_pSharpenCat1IntensitySlider(e)->GetValueF(), intensity);
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_pSharpenCat2RadiusSlider(e)->GetValueF(), radius);
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_pSharpenCat3DeNoiseSlider(e)->GetValueF(), denoise);
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_apSharpenRGBButtons(e)[3]->isChecked());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pSharpenCat2RGBModeButton(e)->isChecked());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pSharpenGeneralActiveValues(e)[5]);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenPresetComboBoxValues(e)[2], 4);
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_pSharpenCat2FeinheitValues(e)[6], 0.625f);
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pSharpenCat1RGBValues(e)[0]);

    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pGrainAnalogButton(e)->isChecked());
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_apGrainAnalogFormButtons(e)[0]->isChecked());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_apGrainAnalogFormButtons(e)[2]->isChecked());
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_pGrainAnalogISOSlider(e)->GetValueF(), iso);
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_pGrainAnalogRandomValue(e), 0.8125f);
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_pGrainFraktalIterationSlider(e)->GetValueF(), iteration);
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_pGrainFraktalRandomValue(e), 0.1f);
    // The grain panel's enabling follows the restored switch.
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pGrainAnalogISOSlider(e)->isEnabled());

    // Two stencils, not three: loading replaces what the painter held instead of appending to it.
    // ASSERT stops the test here on a wrong count, since entries 0 and 1 are read next.
    ASSERT_EQ(b.painter.GetNumStencils(), 2u);
    const SStencilData s0 = b.painter.GetStencilData(0), s1 = b.painter.GetStencilData(1);
    EXPECT_FALSE(s0.bFindBestMatch);
    EXPECT_FLOAT_EQ(s0.fRadius, 0.03f);
    EXPECT_FLOAT_EQ(s0.fOpacity, 0.5f);
    // The double 0.2 was narrowed to float when saved and comes back as about 0.200000003.
    // Comparing with plain 0.2 would fail under EXPECT_DOUBLE_EQ.
    EXPECT_DOUBLE_EQ(s0.dSrcY, double(0.2f));
    EXPECT_DOUBLE_EQ(s0.dDstX, double(0.3f));
    // Points come back at single precision.
    EXPECT_DOUBLE_EQ(s1.dSrcX, double(float(0.123456789)));
    EXPECT_TRUE(s1.bFindBestMatch);
    // Loading starts no recalculation.
    EXPECT_EQ(b.Updates(), 0);
}

// The dock is first moved away from what an empty project should give, so the checks see the load
// undo each setting. Missing keys fall into three groups: sections, modes and stencils are reset,
// the grain slider keeps its value, and the six listed filter buttons end unchecked while the mask
// button stays checked.
TEST(DockProject, ProjectWithoutDockKeysClosesSectionsAndClicksTheSixFilters)
{
    ProjectFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    // One stencil is planted so that the count of 0 further down shows the painter being emptied,
    // not merely left empty.
    f.painter.SetStencilData(0, SStencilData());
    TavPostProcessingDockTestAccess::m_pTonemappingCollapsible(d)->Collapse(true);
    TavPostProcessingDockTestAccess::m_pPanoramaModeCheckBox(d)->setChecked(true);
    TavPostProcessingDockTestAccess::m_pRadiusDisplayButton(d)->setChecked(true);
    TavPostProcessingDockTestAccess::m_pFilterPanoramaButton(d)->setChecked(true);
    // The library modes are set to the opposite of what the load must leave behind: 0 here against
    // 1 afterwards, and 1 against 0 for the light effect.
    MP_UI_SetFilmTypeAfterPPMode(0);
    MP_UI_SetTonemappingMultipleMode(1);
    // Taken before the load, because a slider without a key keeps its position.
    const float iso = TavPostProcessingDockTestAccess::m_pGrainAnalogISOSlider(d)->GetValueF();
    // An unrelated group gives a valid, non-empty INI file that still holds no dock key.
    f.WriteRaw("[Other]\nkey=1\n");
    f.Load(f.File());

    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pTonemappingCollapsible(d)->IsOpened());
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pFilterCollapsible(d)->IsOpened());
    for (QPushButton *b : {TavPostProcessingDockTestAccess::m_pFilterEnhanceButton(d),
                           TavPostProcessingDockTestAccess::m_pFilterGeometryButton(d),
                           TavPostProcessingDockTestAccess::m_pFilterExposureButton(d),
                           TavPostProcessingDockTestAccess::m_pFilterColorizeButton(d),
                           TavPostProcessingDockTestAccess::m_pFilterSmoothButton(d),
                           TavPostProcessingDockTestAccess::m_pFilterArtisticButton(d)})
        EXPECT_FALSE(b->isChecked());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pFilterMaskButton(d)->isChecked());
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pFilterPanoramaButton(d)->isChecked());
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pPanoramaModeCheckBox(d)->isChecked());
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pRadiusDisplayButton(d)->isChecked());
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    EXPECT_EQ(MP_UI_GetRadiusDisplayMode(), 0);
    EXPECT_EQ(MP_UI_GetFilmTypeAfterPPMode(), 1);
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
    EXPECT_EQ(f.painter.GetNumStencils(), 0u);
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_pGrainAnalogISOSlider(d)->GetValueF(), iso);
    EXPECT_FALSE(d.IsExpertMode());
}

// LoadProject honours the mode keys when a file contains them. FilmTypPrePost=0 is given as well
// because a project without it ends at 1, so the 0 read back can be traced to the key.
TEST(DockProject, ModeKeysThatTheDockNeverWritesStillSetTheMode)
{
    ProjectFixture f;
    f.WriteRaw("[PostProcessingDock]\nSplittedModeExpertChecked=true\nSplittedModeFinishChecked=false\n"
               "FilmTypPrePost=0\n");
    f.Load(f.File());
    EXPECT_TRUE(f.dock->IsExpertMode());
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pFinishModeButton(f.dock)->isChecked());
    EXPECT_EQ(MP_UI_GetFilmTypeAfterPPMode(), 0);
}

// The amount decides how many stencils exist, and single keys only fill in fields. With an amount
// of 3 and one radius for stencil 1, entries 0 and 2 are plain defaults.
TEST(DockProject, PartialStencilsKeepTheDefaultsOfMissingFields)
{
    ProjectFixture f;
    // The doubled backslash is a single one in the file, and QSettings reads it there as a group
    // separator, so the key is Stencil1/radius below PostProcessingDock.
    f.WriteRaw("[PostProcessingDock]\nStencilAmount=3\nStencil1\\radius=0.04\n");
    f.Load(f.File());
    ASSERT_EQ(f.painter.GetNumStencils(), 3u);
    ExpectDefaultStencil(f.painter.GetStencilData(0));
    ExpectDefaultStencil(f.painter.GetStencilData(2));
    const SStencilData s1 = f.painter.GetStencilData(1);
    EXPECT_FLOAT_EQ(s1.fRadius, 0.04f);
    // Opacity and best match have no key, so stencil 1 keeps their defaults beside the radius it
    // was given.
    EXPECT_FLOAT_EQ(s1.fOpacity, 1.0f);
    EXPECT_TRUE(s1.bFindBestMatch);
}

// A damaged stencil count must neither hang the load nor overrun the
// painter: it is bounded by the painter's 200 slots; negative or unreadable
// counts load nothing.
TEST(DockProject, StencilAmountIsClampedToThePainter)
{
    // 201 is the first count past the limit. 4294967295 is the largest unsigned 32-bit number and
    // 9223372036854775807 the largest signed 64-bit one, so a count squeezed into a 32-bit int
    // before clamping would come out wrong, for instance as -1.
    const struct {
        const char *value;
        unsigned expected;
    } cases[] = {{"0", 0},  {"200", 200}, {"201", 200}, {"4294967295", 200}, {"9223372036854775807", 200},
                 {"-5", 0}, {"zwei", 0},  {"", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        // A new fixture per row keeps stencils loaded by one row out of the next.
        ProjectFixture f;
        // With one stencil already present, the rows that expect 0 also show that a bad count
        // empties the painter.
        f.painter.SetStencilData(0, SStencilData());
        // With 200 slots the last index is 199, so a value there shows that the load fills the
        // painter right to its end.
        f.WriteRaw(QByteArray("[PostProcessingDock]\nStencilAmount=") + c.value + "\nStencil199\\opacity=0.5\n");
        QElapsedTimer t;
        t.start();
        f.Load(f.File());
        EXPECT_EQ(f.painter.GetNumStencils(), c.expected);
        // Slot 199 exists only in the rows that end with 200 stencils.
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
    // Remembered before the load, because nan in the file must leave this slider where it was.
    const float fog = TavPostProcessingDockTestAccess::m_pSharpenGeneralFogSlider(d)->GetValueF();
    // The escapes stand in the file as text; QSettings turns them into bytes while parsing, before
    // the dock sees a value.
    f.Load(f.File());
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_pGrainAnalogRandomValue(d), 0.75f);
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_pGrainFraktalIterationSlider(d)->GetValueF(), 0.25f);
    ASSERT_EQ(f.painter.GetNumStencils(), 1u);
    EXPECT_FLOAT_EQ(f.painter.GetStencilData(0).fRadius, 0.04f);
    // NaN compares false with any bound, so limiting it by comparisons cannot bring it into range.
    // It is dropped and the earlier value stays.
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_pSharpenGeneralFogSlider(d)->GetValueF(), fog);
    // Finite but too large: 7.5 is limited to the top of the range, 1.0.
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_pSharpenCat1IntensitySlider(d)->GetValueF(), 1.0f);
    // Minus infinity still has an order, so unlike nan it is limited, here to the lower end 0.
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_pSharpenCat2RadiusValues(d)[3], 0.0f);
    // The same upper limit holds for a remembered number that has no slider of its own to bound
    // it.
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_pGrainFraktalRandomValue(d), 1.0f);
}

// Saves one known float and reads the file's keys directly, without going through LoadProject, so
// an error in writing cannot be hidden by a matching one in reading.
TEST(DockProject, FloatsAreWrittenAsSinglePrecisionVariants)
{
    ProjectFixture f;
    TavPostProcessingDockTestAccess::m_pGrainAnalogRandomValue(f.dock) = 0.1f;
    f.Save();
    QSettings s(f.File(), QSettings::IniFormat);
    const QVariant v = s.value("PostProcessingDock/m_pGrainAnalogRandomValue");
    // The variant must report Float itself: toFloat() would convert a double or a numeric text
    // just as willingly and so could not tell them apart.
    EXPECT_EQ(v.metaType().id(), QMetaType::Float);
    // Compared exactly, not within a tolerance, because a float stored as a float loses no digits.
    EXPECT_EQ(v.toFloat(), 0.1f);
    // toInt() also gives 0 for an absent key, so this checks the count and not that the key was
    // written.
    EXPECT_EQ(s.value("PostProcessingDock/StencilAmount").toInt(), 0);
    // The remembered values carry the category index 0 to 6 in their key names. Key 6 must exist
    // and key 7 must not, which pins the loop over categories at both sides of its end.
    EXPECT_TRUE(s.contains("PostProcessingDock/m_pSharpenCat3DeNoiseValues6"));
    EXPECT_FALSE(s.contains("PostProcessingDock/m_pSharpenCat3DeNoiseValues7"));
}

// The film type, its order and the light effect: what a project stores and
// what loading sets (the choice and the light effect start over).
TEST(DockProject, FilmTypeAndLightEffectKeysRoundTrip)
{
    ProjectFixture a;
    TavPostProcessingDockWidget &d = *a.dock;
    // Index 2 is chosen next, and QComboBox would not accept it with fewer than three entries.
    ASSERT_GT(TavPostProcessingDockTestAccess::m_pFilmTypComboBox(d)->count(), 2);
    TavPostProcessingDockTestAccess::m_pFilmTypComboBox(d)->setCurrentIndex(2);
    TavPostProcessingDockTestAccess::m_pFilmTypIntensitySlider(d)->SetValueF(0.4f);
    TavPostProcessingDockTestAccess::m_pFilmTypGrainingSlider(d)->SetValueF(0.6f);
    // Clicked, not just checked, so that the handler passes mode 2 to the library.
    TavPostProcessingDockTestAccess::m_pTonemappingMultipleNightButton(d)->click();
    TavPostProcessingDockTestAccess::m_pTonemappingEdgeProtectSlider(d)->SetValueF(0.7f);
    MP_UI_SetFilmTypeAfterPPMode(0);
    a.Save();
    {
        // The file is read directly first: the keys are all written, even though the load below
        // ignores some of them.
        QSettings s(a.File(), QSettings::IniFormat);
        EXPECT_EQ(s.value("PostProcessingDock/FilmTyp").toInt(), 2);
        EXPECT_EQ(s.value("PostProcessingDock/FilmTypPrePost").toInt(), 0);
        EXPECT_FLOAT_EQ(s.value("PostProcessingDock/FilmTypIntensitySlider").toFloat(),
                        TavPostProcessingDockTestAccess::m_pFilmTypIntensitySlider(d)->GetValueF());
        EXPECT_FLOAT_EQ(s.value("PostProcessingDock/FilmTypGrainingSlider").toFloat(),
                        TavPostProcessingDockTestAccess::m_pFilmTypGrainingSlider(d)->GetValueF());
        EXPECT_EQ(s.value("PostProcessingDock/TonemappingMultipleMode").toInt(), 2);
        EXPECT_FLOAT_EQ(s.value("PostProcessingDock/TonemappingEdgeProtectExponent").toFloat(),
                        TavPostProcessingDockTestAccess::m_pTonemappingEdgeProtectSlider(d)->GetValueF());
    }
    // The film type order lives in the library and is shared by both docks. Putting it back to 1
    // makes sure that the 0 found after the load comes from the file.
    MP_UI_SetFilmTypeAfterPPMode(1);

    ProjectFixture b;
    TavPostProcessingDockWidget &e = *b.dock;
    // Dock b gets settings that differ both from the file and from the reset state, so three
    // outcomes can be told apart: taken from the file, kept, or started over.
    TavPostProcessingDockTestAccess::m_pFilmTypComboBox(e)->setCurrentIndex(3);
    TavPostProcessingDockTestAccess::m_pFilmTypIntensitySlider(e)->SetValueF(0.3f);
    // Read back from the slider, as the expected value is whatever it really holds.
    const float intensity = TavPostProcessingDockTestAccess::m_pFilmTypIntensitySlider(e)->GetValueF();
    TavPostProcessingDockTestAccess::m_pTonemappingEdgeProtectSlider(e)->SetValueF(0.5f);
    MP_UI_SetTMEdgeProtectExponentBySliderValue(0.5f);
    // Setting up the combo box and sliders may have counted updates; after this the counter covers
    // the load alone.
    b.ClearUpdates();
    b.Load(a.File());
    // Neither the 2 from the file nor the 3 set before: loading returns the choice to entry 0, and
    // so the reset button is off.
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pFilmTypComboBox(e)->currentIndex(), 0);
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pFilmTypResetButton(e)->isEnabled());
    // The file holds the 0.4 of dock a, but dock b keeps its own 0.3, so the stored intensity is
    // not applied.
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_pFilmTypIntensitySlider(e)->GetValueF(), intensity);
    // The graining slider takes its centre from row 0, column 6 of the film type table and then
    // sits on that centre, instead of taking the stored 0.6.
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_pFilmTypGrainingSlider(e)->GetCenterValueF(),
                    TavPostProcessingDockTestAccess::m_fFilmTypValues(e)[0][6]);
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_pFilmTypGrainingSlider(e)->GetValueF(),
                    TavPostProcessingDockTestAccess::m_pFilmTypGrainingSlider(e)->GetCenterValueF());
    // The order is the film type setting that does come from the file, and the two buttons have to
    // agree with it.
    EXPECT_EQ(MP_UI_GetFilmTypeAfterPPMode(), 0);
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pFilmTypPreButton(e)->isChecked());
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pFilmTypPostButton(e)->isChecked());
    // The file says 2 for night, yet the light effect starts over at daylight, in the library as
    // well as on the buttons.
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pTonemappingMultipleDayButton(e)->isChecked());
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pTonemappingMultipleNightButton(e)->isChecked());
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_pTonemappingEdgeProtectSlider(e)->GetValueF(), 0.0f);
    // The exponent is checked next to the slider because the library had been moved by the 0.5 set
    // above; slider 0 corresponds to exponent 1.0.
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExponent(), 1.0f);
    EXPECT_EQ(b.Updates(), 0);
    // Restores the shared library value, which would otherwise stay at 0 after this test.
    MP_UI_SetFilmTypeAfterPPMode(1);
}

// Two keys are present but not the order key. The order then falls back to 1, and the stored film
// type and light mode are ignored as in the round trip.
TEST(DockProject, WithoutFilmTypeKeysTheFilmTypeFollowsTheStack)
{
    ProjectFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    // Library and buttons both start on the opposite side, so the load has to switch all three.
    MP_UI_SetFilmTypeAfterPPMode(0);
    TavPostProcessingDockTestAccess::m_pFilmTypPreButton(d)->setChecked(true);
    TavPostProcessingDockTestAccess::m_pFilmTypPostButton(d)->setChecked(false);
    f.WriteRaw("[PostProcessingDock]\nTonemappingMultipleMode=2\nFilmTyp=7\n");
    f.Load(f.File());
    EXPECT_EQ(MP_UI_GetFilmTypeAfterPPMode(), 1);
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pFilmTypPreButton(d)->isChecked());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pFilmTypPostButton(d)->isChecked());
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pFilmTypComboBox(d)->currentIndex(), 0);
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pTonemappingMultipleDayButton(d)->isChecked());
}

// --- collapsibles.ini ---------------------------------------------------------

struct CollapsibleFixture : PanelFixture {
    // Holds collapsibles.ini, a file separate from any project, and takes it away with the
    // fixture.
    QTemporaryDir dir;
    TavCollapsible *radar = nullptr;
    CollapsibleFixture()
    {
        // The dock is the Qt parent and deletes the section, so the fixture keeps a plain pointer
        // and must not delete it.
        radar = new TavCollapsible(dock.get());
        radar->SetHeader("Lupe");
        // Puts the section in the place the dock reads and writes as Radar; this has to happen
        // before the first settings call of a test.
        TavPostProcessingDockTestAccess::m_pRadarCollapsible(dock) = radar;
        // The path is passed with its closing slash, and the dock's file then lands where File()
        // looks for it.
        dock->SetInitialUserPath(dir.path() + "/");
    }
    QString File() const { return dir.filePath("collapsibles.ini"); }
};

TEST(Collapsibles, CloseWritesTheMagnifierStateAndTheNextStartRestoresIt)
{
    // Both states are tried because one of them equals the built state and could pass without
    // anything being restored.
    for (bool open : {false, true}) {
        SCOPED_TRACE(open);
        CollapsibleFixture f;
        // Building the dock and setting the path must not create the file yet; that is left to
        // CollapsiblesToSettings.
        EXPECT_FALSE(QFile::exists(f.File()));
        f.radar->Collapse(open);
        f.dock->CollapsiblesToSettings();
        ASSERT_TRUE(QFile::exists(f.File()));
        {
            QSettings ini(f.File(), QSettings::IniFormat);
            // The magnifier's group has to be the sole one, so no other section's state slips into
            // this file.
            EXPECT_EQ(ini.childGroups(), QStringList{"PostProcessingDock"});
            EXPECT_EQ(ini.value("PostProcessingDock/Radar").toBool(), open);
        }
        // Flipped first, since otherwise the section would already be in the expected state and
        // the read could do nothing unnoticed.
        f.radar->Collapse(!open);
        f.dock->CollapsiblesFromSettings();
        EXPECT_EQ(f.radar->IsOpened(), open);
    }
}

// Covers two ways of finding no value: no file at all, then a file with the right group but
// another key. In both the section stays as built, so an absent key is not read as false.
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

// Keeps the two stores apart. Saving and loading a project must not create collapsibles.ini, and a
// Radar key inside a project must not move the section.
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
        // Planted after SaveProject, so the project surely holds a Radar value that contradicts
        // the closed section when it is loaded.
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
