// The sharpen panel: its state after the build, categories and the values
// they remember, method visibility, the slider reset buttons and the getters
// the processing reads.
#include "panel_fixture.h"

#include "MP_calc.h"
#include "gui_combobox.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Exercises the sharpen panel through its real buttons and sliders and counts the recalculations
// they cause. Two numbers must be kept apart: SharpenCurrentCategory is the checked preset
// category, 0 to 6 or -1, while GetSharpenCategory is the method, 0 to 2, that decides which
// sliders show. A category selects a preset entry, the entry sets method and sliders, and Snapshot
// hands the result to the processing. Leaving a changed category stores its values, so a later
// visit can restore them.
TEST(SharpenPanel, BuiltStateShowsDeBlurAtNeutralWithoutRecalculating)
{
    // Any size other than 50 will do: the check further down then proves that building the dock
    // wrote 50 to the library.
    MP_UI_SetDeBlurSize(125);
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    ASSERT_NE(d.m_pSharpenGroupBox, nullptr);
    EXPECT_EQ(d.m_pSharpenGroupBox->title(), "Bildschärfe");
    EXPECT_EQ(d.m_pSharpenGroupBox->minimumWidth(), 285);

    EXPECT_EQ(d.SharpenCurrentCategory(), 0);
    EXPECT_TRUE(d.m_apSharpenPresetCatButtons[5]->isHidden());
    EXPECT_TRUE(d.m_apSharpenPresetCatButtons[6]->isHidden());
    EXPECT_FALSE(d.m_apSharpenPresetCatButtons[3]->isHidden());
    EXPECT_EQ(d.m_pSharpenPresetComboBox->count(), 27);
    // Index 1 is the neutral entry and index 0 the user entry, which is selected as soon as a
    // slider is moved by hand.
    EXPECT_EQ(d.m_pSharpenPresetComboBox->currentIndex(), 1);
    EXPECT_EQ(d.m_pSharpenPresetComboBox->currentText(), "ShPr: Originalbild-Deblur");
    EXPECT_TRUE(d.m_pSharpenPresetResetButton->isHidden());

    // Method 1 (camera shake) with its Korrektur and Entrauschen sliders only.
    EXPECT_EQ(d.GetSharpenCategory(), 1);
    EXPECT_TRUE(d.m_apSharpenMethodButtons[1]->isHidden());
    // Methods and button arrays count from 0 but the slider groups from 1, so method 1 shows the
    // Cat2 sliders and automatic button 1.
    EXPECT_FALSE(d.m_pSharpenCat2IntensitySlider->isHidden());
    EXPECT_FALSE(d.m_pSharpenCat2DeNoiseSlider->isHidden());
    // Radius, quality and Feinheit depend on the intensity and stay hidden while it is 0.
    EXPECT_TRUE(d.m_pSharpenCat2RadiusSlider->isHidden());
    EXPECT_TRUE(d.m_pSharpenCat2QualitySlider->isHidden());
    EXPECT_TRUE(d.m_pSharpenCat2FeinheitSlider->isHidden());
    EXPECT_TRUE(d.m_pSharpenCat1IntensitySlider->isHidden());
    EXPECT_TRUE(d.m_pSharpenCat3IntensitySlider->isHidden());
    EXPECT_FALSE(d.m_apSharpenAutoButtons[1]->isHidden());
    EXPECT_TRUE(d.m_apSharpenAutoButtons[0]->isHidden());
    EXPECT_TRUE(d.m_apSharpenAutoButtons[2]->isHidden());

    // Start values in slider units and as the fractions the run reads.
    EXPECT_EQ(d.m_pSharpenCat1QualitySlider->GetValueInt(), 2);
    // This slider starts at 1, not 0: over 1 to 10, unit 2 is (2 - 1) / 9.
    EXPECT_FLOAT_EQ(d.GetSharpenCat1QualityValue(), 1.0f / 9.0f);
    EXPECT_EQ(d.m_pSharpenCat2RadiusSlider->GetValueInt(), 100);
    EXPECT_FLOAT_EQ(d.GetSharpenCat2RadiusValue(), 0.5f);
    EXPECT_EQ(d.m_pSharpenGeneralColorSlider->GetValueInt(), 100);
    // The neutral point of the colour slider is its middle, 100 of 200, which is 0.5 as a
    // fraction.
    EXPECT_FLOAT_EQ(d.GetSharpenGeneralColorValue(), 0.5f);
    EXPECT_EQ(d.m_pSharpenGeneralBrightnessSlider->GetValueInt(), 0);
    // Brightness runs to both sides of zero, so unit 0 is the middle and also reads as 0.5.
    EXPECT_FLOAT_EQ(d.GetSharpenGeneralBrightnessValue(), 0.5f);
    EXPECT_FLOAT_EQ(d.GetSharpenGeneralDetailValue(), 0.5f);
    EXPECT_FLOAT_EQ(d.GetSharpenCat2GradientValue(), 0.0f);
    EXPECT_EQ(d.GetSharpenIterations(), 1);

    for (QPushButton *b : {d.m_pSharpenGeneralResetButton, d.m_pSharpenCat1ResetButton, d.m_pSharpenCat2ResetButton,
                           d.m_pSharpenCat3ResetButton})
        EXPECT_FALSE(b->isEnabled());
    EXPECT_FALSE(d.m_pSharpenGeneralResetButton->isFlat());
    EXPECT_TRUE(d.m_pSharpenCat1ResetButton->isFlat());

    EXPECT_TRUE(d.m_apSharpenRGBButtons[9]->isChecked());
    EXPECT_TRUE(d.m_apSharpenPrimeButtons[0]->isChecked());
    EXPECT_EQ(MP_UI_GetDeBlurSize(), 50);
    EXPECT_TRUE(d.m_pSharpenCat2RGBModeButton->isChecked());
    EXPECT_EQ(d.m_pSharpenCat2RGBModeButton->text(), " HD Farbschutz: aktiv");
    EXPECT_EQ(f.Updates(), 0);
    EXPECT_TRUE(f.messages.isEmpty());
}

// One long sequence on one dock, where each step depends on the state left by the one before. The
// update count runs on from 1 to 4, so an inserted step shifts the numbers after it.
TEST(SharpenPanel, CategoryRemembersAndRestoresWhatTheUserLeft)
{
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;

    // First visit of DeBlur: its neutral entry is applied and recalculated.
    d.m_apSharpenPresetCatButtons[3]->click();
    EXPECT_EQ(d.SharpenCurrentCategory(), 3);
    EXPECT_EQ(d.m_pSharpenPresetComboBox->count(), 9);
    EXPECT_EQ(d.m_pSharpenPresetComboBox->currentIndex(), 1);
    EXPECT_EQ(f.Updates(), 1);
    EXPECT_FALSE(d.IsRestoreSharpenCategoryValuesFilled()) << "an untouched category is not remembered";

    // A manual change selects the user entry and shows the dependent sliders.
    PanelFixture::Move(d.m_pSharpenCat2IntensitySlider, 40);
    EXPECT_EQ(d.m_pSharpenPresetComboBox->currentIndex(), 0);
    EXPECT_FALSE(d.m_pSharpenPresetResetButton->isHidden());
    // The moved slider belongs to the Cat2 group, so it is that group's reset button which becomes
    // available.
    EXPECT_TRUE(d.m_pSharpenCat2ResetButton->isEnabled());
    EXPECT_FALSE(d.m_pSharpenCat2RadiusSlider->isHidden());
    EXPECT_EQ(f.Updates(), 2);
    EXPECT_TRUE(d.IsRestoreSharpenCategoryValuesFilled());

    // Another category applies its own neutral entry (method 0)...
    d.m_apSharpenPresetCatButtons[1]->click();
    EXPECT_EQ(d.GetSharpenCategory(), 0);
    EXPECT_EQ(d.m_pSharpenPresetComboBox->count(), 8);
    // The other category has set this slider to 0, so the 40 seen after going back can only come
    // from the remembered values.
    EXPECT_EQ(d.m_pSharpenCat2IntensitySlider->GetValueInt(), 0);
    EXPECT_EQ(f.Updates(), 3);

    // ...and going back brings DeBlur's entry, method and slider back.
    d.m_apSharpenPresetCatButtons[3]->click();
    EXPECT_EQ(d.m_pSharpenPresetComboBox->currentIndex(), 0);
    EXPECT_EQ(d.GetSharpenCategory(), 1);
    EXPECT_EQ(d.m_pSharpenCat2IntensitySlider->GetValueInt(), 40);
    EXPECT_FALSE(d.m_pSharpenCat2RadiusSlider->isHidden());
    EXPECT_TRUE(d.m_pSharpenCat2ResetButton->isEnabled());
    EXPECT_EQ(f.Updates(), 4);

    // Clicking the current category keeps it and recalculates nothing.
    d.m_apSharpenPresetCatButtons[3]->click();
    EXPECT_TRUE(d.m_apSharpenPresetCatButtons[3]->isChecked());
    // Applying the category afresh would have put its neutral entry back and lost the 40.
    EXPECT_EQ(d.m_pSharpenCat2IntensitySlider->GetValueInt(), 40);
    EXPECT_EQ(f.Updates(), 4);

    // A new project forgets every category.
    d.ClearSharpenCategoryRestoreValues();
    // The remembered values are cleared before this call, so choosing the default category has
    // nothing old to bring back.
    d.SetSharpenDefaultCategory();
    EXPECT_EQ(d.SharpenCurrentCategory(), 0);
    EXPECT_EQ(d.m_pSharpenPresetComboBox->count(), 27);
    EXPECT_FALSE(d.IsRestoreSharpenCategoryValuesFilled());
}

// setChecked emits no clicked signal, so several category buttons can be checked at once here. The
// highest index then wins: 2 alone gives 2, and 2 with 6 gives 6.
TEST(SharpenPanel, CurrentCategoryIsTheHighestCheckedButton)
{
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    d.m_apSharpenPresetCatButtons[2]->setChecked(true);
    EXPECT_EQ(d.SharpenCurrentCategory(), 2);
    d.m_apSharpenPresetCatButtons[6]->setChecked(true);
    EXPECT_EQ(d.SharpenCurrentCategory(), 6);
    for (int i = 0; i < TavPostProcessingDockWidget::kSharpenCategories; ++i)
        d.SharpenCategoryButton(i)->setChecked(false);
    // With no button checked the result is -1, which must not be used as an index into the
    // per-category arrays.
    EXPECT_EQ(d.SharpenCurrentCategory(), -1);
    EXPECT_FALSE(d.IsRestoreSharpenCategoryValuesFilled());
    d.RestoreSharpenCategoryValues(); // nothing to restore, nothing happens
    d.SetSharpenPresetComboBoxByCategory();
    // Without a category the combo box is still filled, with two entries.
    EXPECT_EQ(d.m_pSharpenPresetComboBox->count(), 2);
}

TEST(SharpenPanel, ArtworkHidesEveryAutomaticButton)
{
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    d.m_apSharpenPresetCatButtons[6]->click();
    EXPECT_EQ(d.SharpenCurrentCategory(), 6);
    EXPECT_EQ(d.m_pSharpenPresetComboBox->count(), 3);
    EXPECT_EQ(d.GetSharpenCategory(), 0); // its neutral entry is preset 2, method 0
    for (QPushButton *b : {d.m_apSharpenAutoButtons[0], d.m_apSharpenAutoButtons[1], d.m_apSharpenAutoButtons[2]})
        EXPECT_TRUE(b->isHidden());
    // Asks for the visibility to be worked out again: method 0 must keep its intensity slider
    // shown, while its automatic button stays hidden for this category.
    d.SharpenSetVisibleCategoryElements();
    EXPECT_TRUE(d.m_apSharpenAutoButtons[0]->isHidden());
    EXPECT_FALSE(d.m_pSharpenCat1IntensitySlider->isHidden());
}

TEST(SharpenPanel, ResetButtonsFollowTheirGroup)
{
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    // Entry 2 switches to method 0, whose Cat1 sliders and colour type the next steps use.
    d.SetSharpenPresetByIndex(2); // method 0 at neutral
    EXPECT_TRUE(d.m_pSharpenCat1QualitySlider->isHidden()) << "intensity 0 hides the quality slider";
    PanelFixture::Move(d.m_pSharpenCat1IntensitySlider, 1);
    EXPECT_FALSE(d.m_pSharpenCat1QualitySlider->isHidden());
    EXPECT_TRUE(d.m_pSharpenCat1ResetButton->isEnabled());

    d.m_pSharpenCat1ResetButton->click();
    EXPECT_EQ(d.m_pSharpenCat1IntensitySlider->GetValueInt(), 0);
    EXPECT_FALSE(d.m_pSharpenCat1ResetButton->isEnabled());
    EXPECT_TRUE(d.m_pSharpenCat1QualitySlider->isHidden());

    // The colour type alone enables the reset; the reset brings luminance back.
    const int before = f.Updates();
    // Counted relative to the moves above, so that just the update of this click is checked.
    d.m_pSharpenCat1TypRGBButton->click();
    EXPECT_EQ(d.GetSharpenCat1Typ(), 1);
    EXPECT_FALSE(d.m_pSharpenCat1TypLumButton->isChecked());
    EXPECT_TRUE(d.m_pSharpenCat1ResetButton->isEnabled());
    EXPECT_EQ(f.Updates(), before + 1);
    // A click on a checkable button first toggles it off, so the handler has to check it again and
    // skip the recalculation.
    d.m_pSharpenCat1TypRGBButton->click(); // already chosen: stays, nothing else
    EXPECT_TRUE(d.m_pSharpenCat1TypRGBButton->isChecked());
    EXPECT_EQ(f.Updates(), before + 1);
    d.m_pSharpenCat1ResetButton->click();
    EXPECT_EQ(d.GetSharpenCat1Typ(), 0);
    EXPECT_FALSE(d.m_pSharpenCat1ResetButton->isEnabled());

    // Photographic group.
    PanelFixture::Move(d.m_pSharpenGeneralColorSlider, 120);
    // Neutral for colour is 100, not 0, so 120 counts as a change and the reset has to return to
    // 100.
    EXPECT_TRUE(d.m_pSharpenGeneralResetButton->isEnabled());
    EXPECT_EQ(d.m_pSharpenPresetComboBox->currentIndex(), 0);
    d.m_pSharpenGeneralResetButton->click();
    EXPECT_EQ(d.m_pSharpenGeneralColorSlider->GetValueInt(), 100);
    EXPECT_FALSE(d.m_pSharpenGeneralResetButton->isEnabled());
}

// The method buttons are hidden from the user, but click() works on hidden buttons. Choosing a
// method by hand counts as a manual change and so selects the user entry.
TEST(SharpenPanel, HiddenMethodButtonsSwitchTheVisibleControls)
{
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    d.m_apSharpenMethodButtons[2]->click();
    EXPECT_EQ(d.GetSharpenCategory(), 2);
    EXPECT_EQ(d.m_pSharpenPresetComboBox->currentIndex(), 0);
    EXPECT_FALSE(d.m_pSharpenCat3IntensitySlider->isHidden());
    // The intensity of this method is still 0, so its dependent slider remains hidden.
    EXPECT_TRUE(d.m_pSharpenCat3FeinheitSlider->isHidden());
    EXPECT_TRUE(d.m_pSharpenCat2IntensitySlider->isHidden());
    EXPECT_FALSE(d.m_apSharpenAutoButtons[2]->isHidden());
    EXPECT_EQ(f.Updates(), 1);
    d.m_apSharpenMethodButtons[2]->click(); // the current method: nothing happens
    EXPECT_TRUE(d.m_apSharpenMethodButtons[2]->isChecked());
    EXPECT_EQ(f.Updates(), 1);
}

TEST(SharpenPanel, SnapshotCarriesThePanelToTheProcessing)
{
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    // The processing finds the panel through this pointer, which the dock sets while it is being
    // built.
    EXPECT_EQ(CPostProcessing::Dock(), &d);
    d.SetSharpenPresetByIndex(24);
    // The button starts checked, so one click switches the mode off; bDeBlurRGB must then be
    // false.
    d.m_pSharpenCat2RGBModeButton->click();
    // Snapshot returns by value and is taken after the preset and the click, so the struct holds
    // the settings of this moment.
    const SPostProcessingDockState s = d.Snapshot();
    EXPECT_TRUE(s.bValid);
    EXPECT_EQ(s.iSharpenCategory, 2);
    EXPECT_FLOAT_EQ(s.fCat3Intensity, d.GetSharpenCat3IntensityValue());
    EXPECT_FLOAT_EQ(s.fColor, 0.0f);
    EXPECT_FLOAT_EQ(s.fBrillance, 0.2f);
    EXPECT_FALSE(s.bDeBlurRGB);
    EXPECT_FALSE(s.bAutoColorSpace);
    // The way back: measured values are handed to the dock, which keeps them in its own fields.
    d.SetMeasuredBlurValue(0.02f);
    d.SetPercentileValues(0.1f, 0.4f, 0.9f);
    EXPECT_FLOAT_EQ(d.m_fSharpenBlurEstimate, 0.02f);
    EXPECT_FLOAT_EQ(d.m_fHistogramPercentil95, 0.9f);
}

TEST(SharpenPanel, DockSeamIsRemovedWithTheDock)
{
    {
        // The inner scope destroys the dock before the last check. A pointer left in
        // CPostProcessing would then refer to a deleted object, so it must be null again.
        PanelFixture f;
        EXPECT_EQ(CPostProcessing::Dock(), f.dock.get());
    }
    EXPECT_EQ(CPostProcessing::Dock(), nullptr);
}

} // namespace
