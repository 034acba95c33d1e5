// The sharpen panel: its state after the build, categories and the values
// they remember, method visibility, the slider reset buttons and the getters
// the processing reads.
#include "panel_fixture.h"

#include "MP_calc.h"
#include "gui_combobox.h"
#include "tavslider.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <iterator>
#include <vector>

#include <gtest/gtest.h>
#include "tavpostprocessingdock_testaccess.h"

namespace {

// Checks the panel as built: which controls are visible, the start values on the sliders, and the
// fractions the getters return for them. Building must not trigger a calculation or a message.
TEST(SharpenPanel, BuiltStateShowsDeBlurAtNeutralWithoutRecalculating)
{
    // A value other than the 50 expected below, set before the dock exists, so the 50 has to come
    // from building the panel.
    MP_UI_SetDeBlurSize(125);
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    ASSERT_NE(TavPostProcessingDockTestAccess::m_pSharpenGroupBox(d), nullptr);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenGroupBox(d)->title(), "Bildschärfe");
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenGroupBox(d)->minimumWidth(), 285);

    EXPECT_EQ(TavPostProcessingDockTestAccess::SharpenCurrentCategory(d), 0);
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_apSharpenPresetCatButtons(d)[5]->isHidden());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_apSharpenPresetCatButtons(d)[6]->isHidden());
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_apSharpenPresetCatButtons(d)[3]->isHidden());
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenPresetComboBox(d)->count(), 27);
    // Entry 0 stands for the user's own settings, as a later test shows, so the built panel
    // selects entry 1.
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenPresetComboBox(d)->currentIndex(), 1);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenPresetComboBox(d)->currentText(), "ShPr: Originalbild-Deblur");
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pSharpenPresetResetButton(d)->isHidden());

    // Method 1 (camera shake) with its Korrektur and Entrauschen sliders only.
    EXPECT_EQ(TavPostProcessingDockTestAccess::GetSharpenCategory(d), 1);
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_apSharpenMethodButtons(d)[1]->isHidden());
    // With an intensity of 0 the sliders that depend on it stay hidden, which leaves these two of
    // the method's five.
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pSharpenCat2IntensitySlider(d)->isHidden());
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pSharpenCat2DeNoiseSlider(d)->isHidden());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pSharpenCat2RadiusSlider(d)->isHidden());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pSharpenCat2QualitySlider(d)->isHidden());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pSharpenCat2FeinheitSlider(d)->isHidden());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pSharpenCat1IntensitySlider(d)->isHidden());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pSharpenCat3IntensitySlider(d)->isHidden());
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_apSharpenAutoButtons(d)[1]->isHidden());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_apSharpenAutoButtons(d)[0]->isHidden());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_apSharpenAutoButtons(d)[2]->isHidden());

    // Start values in slider units and as the fractions the run reads.
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenCat1QualitySlider(d)->GetValueInt(), 2);
    // The getters return fractions of a slider's range, not its number: a quality of 2 reads as
    // 1/9, and a radius of 100 reads as 0.5.
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::GetSharpenCat1QualityValue(d), 1.0f / 9.0f);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenCat2RadiusSlider(d)->GetValueInt(), 100);
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::GetSharpenCat2RadiusValue(d), 0.5f);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenGeneralColorSlider(d)->GetValueInt(), 100);
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::GetSharpenGeneralColorValue(d), 0.5f);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenGeneralBrightnessSlider(d)->GetValueInt(), 0);
    // Brightness has its neutral point at 0 in slider units, which is the middle of its range and
    // so reads as 0.5.
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::GetSharpenGeneralBrightnessValue(d), 0.5f);
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::GetSharpenGeneralDetailValue(d), 0.5f);
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::GetSharpenCat2GradientValue(d), 0.0f);
    EXPECT_EQ(TavPostProcessingDockTestAccess::GetSharpenIterations(d), 1);

    // Nothing has been changed yet, so no group has anything to reset.
    for (QPushButton *b : {TavPostProcessingDockTestAccess::m_pSharpenGeneralResetButton(d),
                           TavPostProcessingDockTestAccess::m_pSharpenCat1ResetButton(d),
                           TavPostProcessingDockTestAccess::m_pSharpenCat2ResetButton(d),
                           TavPostProcessingDockTestAccess::m_pSharpenCat3ResetButton(d)})
        EXPECT_FALSE(b->isEnabled());
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pSharpenGeneralResetButton(d)->isFlat());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pSharpenCat1ResetButton(d)->isFlat());

    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_apSharpenRGBButtons(d)[9]->isChecked());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_apSharpenPrimeButtons(d)[0]->isChecked());
    EXPECT_EQ(MP_UI_GetDeBlurSize(), 50);
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pSharpenCat2RGBModeButton(d)->isChecked());
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenCat2RGBModeButton(d)->text(), " HD Farbschutz: aktiv");
    // Setting the start values moves many controls. None of that may count as a user's change, or
    // opening the dock would start a calculation.
    EXPECT_EQ(f.Updates(), 0);
    EXPECT_TRUE(f.messages.isEmpty());
}

// Follows one category through a first visit, a manual change, a visit elsewhere and the way back.
// The update count is checked along the way, since a change of category has to recalculate exactly
// once.
TEST(SharpenPanel, CategoryRemembersAndRestoresWhatTheUserLeft)
{
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;

    // First visit of DeBlur: its neutral entry is applied and recalculated.
    TavPostProcessingDockTestAccess::m_apSharpenPresetCatButtons(d)[3]->click();
    EXPECT_EQ(TavPostProcessingDockTestAccess::SharpenCurrentCategory(d), 3);
    // The preset list is rebuilt for the category: 9 entries here against 27 in category 0.
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenPresetComboBox(d)->count(), 9);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenPresetComboBox(d)->currentIndex(), 1);
    EXPECT_EQ(f.Updates(), 1);
    EXPECT_FALSE(TavPostProcessingDockTestAccess::IsRestoreSharpenCategoryValuesFilled(d))
        << "an untouched category is not remembered";

    // A manual change selects the user entry and shows the dependent sliders.
    PanelFixture::Move(TavPostProcessingDockTestAccess::m_pSharpenCat2IntensitySlider(d), 40);
    // The slider no longer matches a preset, so the list jumps to entry 0, the user's own
    // settings.
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenPresetComboBox(d)->currentIndex(), 0);
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pSharpenPresetResetButton(d)->isHidden());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pSharpenCat2ResetButton(d)->isEnabled());
    // An intensity of 40 is above 0, so the radius slider, hidden until now, has something to act
    // on.
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pSharpenCat2RadiusSlider(d)->isHidden());
    EXPECT_EQ(f.Updates(), 2);
    // The manual change is what makes the category worth remembering; the first visit alone was
    // not enough.
    EXPECT_TRUE(TavPostProcessingDockTestAccess::IsRestoreSharpenCategoryValuesFilled(d));

    // Another category applies its own neutral entry (method 0)...
    TavPostProcessingDockTestAccess::m_apSharpenPresetCatButtons(d)[1]->click();
    EXPECT_EQ(TavPostProcessingDockTestAccess::GetSharpenCategory(d), 0);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenPresetComboBox(d)->count(), 8);
    // The slider really went back to 0 on leaving. The 40 seen after the return must therefore
    // come from the remembered values.
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenCat2IntensitySlider(d)->GetValueInt(), 0);
    EXPECT_EQ(f.Updates(), 3);

    // ...and going back brings DeBlur's entry, method and slider back.
    TavPostProcessingDockTestAccess::m_apSharpenPresetCatButtons(d)[3]->click();
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenPresetComboBox(d)->currentIndex(), 0);
    EXPECT_EQ(TavPostProcessingDockTestAccess::GetSharpenCategory(d), 1);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenCat2IntensitySlider(d)->GetValueInt(), 40);
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pSharpenCat2RadiusSlider(d)->isHidden());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pSharpenCat2ResetButton(d)->isEnabled());
    // Entry, method and slider are restored together, yet this counts as a single update.
    EXPECT_EQ(f.Updates(), 4);

    // Clicking the current category keeps it and recalculates nothing.
    TavPostProcessingDockTestAccess::m_apSharpenPresetCatButtons(d)[3]->click();
    // A click on a checked button would normally uncheck it, which would leave no current
    // category, so the panel has to check it again.
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_apSharpenPresetCatButtons(d)[3]->isChecked());
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenCat2IntensitySlider(d)->GetValueInt(), 40);
    EXPECT_EQ(f.Updates(), 4);

    // A new project forgets every category.
    TavPostProcessingDockTestAccess::ClearSharpenCategoryRestoreValues(d);
    // The store is emptied before the default category is selected, so no old values are left to
    // be restored by the switch.
    TavPostProcessingDockTestAccess::SetSharpenDefaultCategory(d);
    EXPECT_EQ(TavPostProcessingDockTestAccess::SharpenCurrentCategory(d), 0);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenPresetComboBox(d)->count(), 27);
    EXPECT_FALSE(TavPostProcessingDockTestAccess::IsRestoreSharpenCategoryValuesFilled(d));
}

// The current category is worked out from the buttons and not stored. This test checks several
// buttons at once, then none, to fix the answer for both.
TEST(SharpenPanel, CurrentCategoryIsTheHighestCheckedButton)
{
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    // setChecked() sends no clicked signal, so the usual switch of category does not run. Button 0
    // stays checked as well, and with 0 and 2 checked the answer is 2.
    TavPostProcessingDockTestAccess::m_apSharpenPresetCatButtons(d)[2]->setChecked(true);
    EXPECT_EQ(TavPostProcessingDockTestAccess::SharpenCurrentCategory(d), 2);
    TavPostProcessingDockTestAccess::m_apSharpenPresetCatButtons(d)[6]->setChecked(true);
    // With 0, 2 and 6 checked the highest wins. Button 6 counts although it is hidden.
    EXPECT_EQ(TavPostProcessingDockTestAccess::SharpenCurrentCategory(d), 6);
    for (int i = 0; i < CSharpenPanel::kSharpenCategories; ++i)
        TavPostProcessingDockTestAccess::SharpenCategoryButton(d, i)->setChecked(false);
    // With no button checked the answer is -1, which callers must not use as an index. The next
    // lines run the category functions in exactly this state.
    EXPECT_EQ(TavPostProcessingDockTestAccess::SharpenCurrentCategory(d), -1);
    EXPECT_FALSE(TavPostProcessingDockTestAccess::IsRestoreSharpenCategoryValuesFilled(d));
    TavPostProcessingDockTestAccess::RestoreSharpenCategoryValues(d); // nothing to restore, nothing happens
    TavPostProcessingDockTestAccess::SetSharpenPresetComboBoxByCategory(d);
    // Without a category the list still has two entries.
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenPresetComboBox(d)->count(), 2);
}

// In the other categories the automatic button of the current method is shown. Category 6 is the
// exception and shows none of the three.
TEST(SharpenPanel, ArtworkHidesEveryAutomaticButton)
{
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    // The button is hidden in the panel, but click() needs it only to be enabled, so the test can
    // still use it.
    TavPostProcessingDockTestAccess::m_apSharpenPresetCatButtons(d)[6]->click();
    EXPECT_EQ(TavPostProcessingDockTestAccess::SharpenCurrentCategory(d), 6);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenPresetComboBox(d)->count(), 3);
    EXPECT_EQ(TavPostProcessingDockTestAccess::GetSharpenCategory(d), 0); // its neutral entry is preset 2, method 0
    for (QPushButton *b : {TavPostProcessingDockTestAccess::m_apSharpenAutoButtons(d)[0],
                           TavPostProcessingDockTestAccess::m_apSharpenAutoButtons(d)[1],
                           TavPostProcessingDockTestAccess::m_apSharpenAutoButtons(d)[2]})
        EXPECT_TRUE(b->isHidden());
    // Refreshes the visibility once more. Method 0 is current, so a refresh that looked at the
    // method alone would bring its automatic button back.
    TavPostProcessingDockTestAccess::SharpenSetVisibleCategoryElements(d);
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_apSharpenAutoButtons(d)[0]->isHidden());
    // Just the automatic buttons are held back; the method's own sliders stay usable.
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pSharpenCat1IntensitySlider(d)->isHidden());
}

// A reset button is enabled as soon as something in its group differs from neutral, and pressing
// it makes the group neutral and disables the button. Tested on method 0, on its colour type and
// on the photographic sliders.
TEST(SharpenPanel, ResetButtonsFollowTheirGroup)
{
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    TavPostProcessingDockTestAccess::SetSharpenPresetByIndex(d, 2); // method 0 at neutral
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pSharpenCat1QualitySlider(d)->isHidden())
        << "intensity 0 hides the quality slider";
    // One unit above 0 is already enough to show the dependent slider and enable the reset.
    PanelFixture::Move(TavPostProcessingDockTestAccess::m_pSharpenCat1IntensitySlider(d), 1);
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pSharpenCat1QualitySlider(d)->isHidden());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pSharpenCat1ResetButton(d)->isEnabled());

    TavPostProcessingDockTestAccess::m_pSharpenCat1ResetButton(d)->click();
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenCat1IntensitySlider(d)->GetValueInt(), 0);
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pSharpenCat1ResetButton(d)->isEnabled());
    // The reset goes through the same visibility rule, so an intensity of 0 hides the quality
    // slider again.
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pSharpenCat1QualitySlider(d)->isHidden());

    // The colour type alone enables the reset; the reset brings luminance back.
    const int before = f.Updates();
    // The intensity is 0 at this point, so the type is the one thing that differs from neutral.
    TavPostProcessingDockTestAccess::m_pSharpenCat1TypRGBButton(d)->click();
    // Type 1 is RGB and type 0 is luminance; choosing one unchecks the other.
    EXPECT_EQ(TavPostProcessingDockTestAccess::GetSharpenCat1Typ(d), 1);
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pSharpenCat1TypLumButton(d)->isChecked());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pSharpenCat1ResetButton(d)->isEnabled());
    EXPECT_EQ(f.Updates(), before + 1);
    // The two buttons act as a choice. A second click must not uncheck the chosen one, as neither
    // would be selected then, and it causes no update.
    TavPostProcessingDockTestAccess::m_pSharpenCat1TypRGBButton(d)->click(); // already chosen: stays, nothing else
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pSharpenCat1TypRGBButton(d)->isChecked());
    EXPECT_EQ(f.Updates(), before + 1);
    TavPostProcessingDockTestAccess::m_pSharpenCat1ResetButton(d)->click();
    EXPECT_EQ(TavPostProcessingDockTestAccess::GetSharpenCat1Typ(d), 0);
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pSharpenCat1ResetButton(d)->isEnabled());

    // Photographic group.
    PanelFixture::Move(TavPostProcessingDockTestAccess::m_pSharpenGeneralColorSlider(d), 120);
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pSharpenGeneralResetButton(d)->isEnabled());
    // A photographic slider also counts as a manual change and selects the user entry.
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenPresetComboBox(d)->currentIndex(), 0);
    TavPostProcessingDockTestAccess::m_pSharpenGeneralResetButton(d)->click();
    // Neutral is 100 for this slider and not 0, so the reset has to use each slider's own neutral
    // value.
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenGeneralColorSlider(d)->GetValueInt(), 100);
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pSharpenGeneralResetButton(d)->isEnabled());
}

// The method buttons are hidden but still work by click(). They decide which method's sliders and
// automatic button are shown.
TEST(SharpenPanel, HiddenMethodButtonsSwitchTheVisibleControls)
{
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    TavPostProcessingDockTestAccess::m_apSharpenMethodButtons(d)[2]->click();
    EXPECT_EQ(TavPostProcessingDockTestAccess::GetSharpenCategory(d), 2);
    // A method chosen by hand belongs to no preset, so the user entry is selected.
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenPresetComboBox(d)->currentIndex(), 0);
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pSharpenCat3IntensitySlider(d)->isHidden());
    // The new method starts with an intensity of 0, so its dependent slider stays hidden under the
    // same rule as in the other methods.
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pSharpenCat3FeinheitSlider(d)->isHidden());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pSharpenCat2IntensitySlider(d)->isHidden());
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_apSharpenAutoButtons(d)[2]->isHidden());
    EXPECT_EQ(f.Updates(), 1);
    TavPostProcessingDockTestAccess::m_apSharpenMethodButtons(d)[2]->click(); // the current method: nothing happens
    // The button stays checked after being clicked again, and the unchanged count below shows that
    // no calculation ran.
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_apSharpenMethodButtons(d)[2]->isChecked());
    EXPECT_EQ(f.Updates(), 1);
}

// The processing reads the dock through a snapshot, and measured values travel back through
// setters. Both directions are checked here.
TEST(SharpenPanel, SnapshotCarriesThePanelToTheProcessing)
{
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    EXPECT_EQ(CPostProcessing::Dock(), &d);
    TavPostProcessingDockTestAccess::SetSharpenPresetByIndex(d, 24);
    // The button starts checked, so this click switches it off, which the snapshot has to report
    // as false.
    TavPostProcessingDockTestAccess::m_pSharpenCat2RGBModeButton(d)->click();
    // Taken after the changes, as the snapshot is a plain record of the panel at this moment.
    const SPostProcessingDockState s = d.Snapshot();
    EXPECT_TRUE(s.bValid);
    EXPECT_EQ(s.iSharpenCategory, 2);
    // Compared with the getter and not with a number, because the two have to agree whatever the
    // preset sets.
    EXPECT_FLOAT_EQ(s.fCat3Intensity, TavPostProcessingDockTestAccess::GetSharpenCat3IntensityValue(d));
    EXPECT_FLOAT_EQ(s.fColor, 0.0f);
    EXPECT_FLOAT_EQ(s.fBrillance, 0.2f);
    EXPECT_FALSE(s.bDeBlurRGB);
    EXPECT_FALSE(s.bAutoColorSpace);
    d.SetMeasuredBlurValue(0.02f);
    // Three different values, so a mix-up of the arguments would show; the third has to arrive as
    // the 95 percentile.
    d.SetPercentileValues(0.1f, 0.4f, 0.9f);
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_fSharpenBlurEstimate(d), 0.02f);
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_fHistogramPercentil95(d), 0.9f);
}

// The processing finds the dock through one global pointer. It must be set while the dock exists
// and cleared when it goes, or the processing would call into a destroyed object.
TEST(SharpenPanel, DockSeamIsRemovedWithTheDock)
{
    {
        // The inner block ends the dock's life before the second check.
        PanelFixture f;
        EXPECT_EQ(CPostProcessing::Dock(), f.dock.get());
    }
    EXPECT_EQ(CPostProcessing::Dock(), nullptr);
}

} // namespace

namespace {

// Each slider of the panel paired with its place in the dock's record, written
// out here apart from the panel's own table, so a row that names the wrong
// control or field fails.
struct SSliderPlace {
    // The member's name, printed with a failed check to tell which row went wrong.
    const char *name;
    // Takes the dock as an argument, so one row can fetch the same slider from several docks in a
    // test.
    TavSlider *(*slider)(TavPostProcessingDockWidget &);
    // Returns a reference into the record passed in. The field is optional, so a caller has to
    // check that it holds a value before reading it.
    SPostProcessingDockProject::OptFloat &(*field)(SPostProcessingDockProject &);
};
// The member name serves both as text and as the accessor called on the test class, so the printed
// name always matches the control. The expr part is pasted after the record, which allows an index
// in it. The lambdas capture nothing, which lets them convert to the plain function pointers of
// the struct.
#define MP_PLACE(member, expr)                                                                                         \
    {                                                                                                                  \
#member,                                                                                                       \
            [](TavPostProcessingDockWidget &                                                                           \
               d) { return TavPostProcessingDockTestAccess::member(d); },                                              \
                                                                       [](SPostProcessingDockProject &                 \
                                                                          r) -> SPostProcessingDockProject::OptFloat   \
                                                                                 & { return r.expr; }                  \
    }
// Sixteen rows: five general sliders, then three, five and three for the methods. The position in
// this table also decides the test value below, while the index in brackets is the place in the
// record.
const SSliderPlace kSliderPlaces[] = {
    MP_PLACE(m_pSharpenGeneralFogSlider, aoSharpenGeneral[0]),
    MP_PLACE(m_pSharpenGeneralBrillanceSlider, aoSharpenGeneral[1]),
    MP_PLACE(m_pSharpenGeneralBrightnessSlider, aoSharpenGeneral[2]),
    MP_PLACE(m_pSharpenGeneralColorSlider, aoSharpenGeneral[3]),
    MP_PLACE(m_pSharpenGeneralDetailSlider, aoSharpenGeneral[4]),
    MP_PLACE(m_pSharpenCat1IntensitySlider, aoSharpenCat1[0]),
    MP_PLACE(m_pSharpenCat1QualitySlider, aoSharpenCat1[1]),
    MP_PLACE(m_pSharpenCat1DeNoiseSlider, aoSharpenCat1[2]),
    MP_PLACE(m_pSharpenCat2IntensitySlider, aoSharpenCat2[0]),
    MP_PLACE(m_pSharpenCat2RadiusSlider, aoSharpenCat2[1]),
    MP_PLACE(m_pSharpenCat2QualitySlider, aoSharpenCat2[2]),
    MP_PLACE(m_pSharpenCat2FeinheitSlider, aoSharpenCat2[3]),
    MP_PLACE(m_pSharpenCat2DeNoiseSlider, aoSharpenCat2[4]),
    MP_PLACE(m_pSharpenCat3IntensitySlider, aoSharpenCat3[0]),
    MP_PLACE(m_pSharpenCat3FeinheitSlider, aoSharpenCat3[1]),
    MP_PLACE(m_pSharpenCat3DeNoiseSlider, aoSharpenCat3[2]),
};
#undef MP_PLACE

// Sends different values from dock a through the record into a fresh dock b. This covers both
// directions, and a swapped pair of fields cannot cancel out, since the record itself is checked
// in between.
TEST(SharpenPanel, EverySliderGoesToItsOwnRecordFieldAndComesBackFromIt)
{
    PanelFixture a;
    // Distinct values, each on the slider's own grid, so none can stand in for another.
    std::vector<float> shown;
    for (std::size_t i = 0; i < std::size(kSliderPlaces); ++i) {
        TavSlider *slider = kSliderPlaces[i].slider(*a.dock);
        // Runs from 0.05 for the first row to 0.05 + 0.055 * 15 = 0.875 for the last, so the
        // values stay inside the range and apart from one another.
        slider->SetValueF(0.05f + 0.055f * float(i));
        // Read back from the slider, as it may have rounded the value to its own grid; the checks
        // have to compare with what it really holds.
        shown.push_back(slider->GetValueF());
    }
    // Taken once after all sliders are set, so a slider that disturbed an earlier one would show
    // as a wrong value.
    SPostProcessingDockProject record = a.dock->ToProjectState();
    for (std::size_t i = 0; i < std::size(kSliderPlaces); ++i) {
        // An ASSERT, because the next line dereferences the optional and must not do so when it is
        // empty.
        ASSERT_TRUE(kSliderPlaces[i].field(record).has_value()) << kSliderPlaces[i].name;
        EXPECT_FLOAT_EQ(*kSliderPlaces[i].field(record), shown[i]) << kSliderPlaces[i].name;
    }

    PanelFixture b;
    // Dock b was just built and holds start values, so what it shows afterwards has to come from
    // the record.
    b.dock->ApplyProjectState(record);
    for (std::size_t i = 0; i < std::size(kSliderPlaces); ++i)
        EXPECT_FLOAT_EQ(kSliderPlaces[i].slider(*b.dock)->GetValueF(), shown[i]) << kSliderPlaces[i].name;

    // An absent field leaves its slider as it is.
    PanelFixture c;
    // The start value, 0.5, is what has to survive below.
    const float before = TavPostProcessingDockTestAccess::m_pSharpenCat2RadiusSlider(*c.dock)->GetValueF();
    // This is the radius field, the tenth row of the table. Its saved value was about 0.05 + 0.055
    // * 9 = 0.545, so applying it by mistake would move the slider off 0.5.
    record.aoSharpenCat2[1].reset();
    // The other fields are still filled and get applied, so the absent one is skipped by itself
    // and does not stop the rest of the load.
    c.dock->ApplyProjectState(record);
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_pSharpenCat2RadiusSlider(*c.dock)->GetValueF(), before);
}

} // namespace
