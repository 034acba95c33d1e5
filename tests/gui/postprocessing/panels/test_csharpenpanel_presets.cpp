// The sharpen presets (table, combo box per category), the automatic buttons'
// threshold tables, the colour-space weights, colour protection and Prime.
#include "panel_fixture.h"

#include "MP_calc.h"
#include "gui_combobox.h"
#include "options/tavoptionswindow.h"
#include "tavoptionswindow_testaccess.h"

#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>
#include "tavpostprocessingdock_testaccess.h"

namespace {

// Slider position a fraction f gives: minimum + int((maximum - minimum + 1) * f),
// at most the maximum.
int Position(const TavSlider *s, float f)
{
    // The + 1 gives each integer position an equal share of the fraction range. On a slider from
    // -100 to 100, f = 0.5 gives -100 + int(100.5) = 0, the centre. The cast truncates, which
    // equals rounding down as long as f is not negative.
    const int v = s->minimum() + static_cast<int>(static_cast<float>(s->maximum() - s->minimum() + 1) * f);
    // At f = 1 the formula lands one past the end, for example -100 + 201 = 101, so the result is
    // capped.
    return std::min(v, s->maximum());
}

// Applies the presets one after another on the same dock, so each one has to overwrite what the
// one before left in the sliders. Expected positions come from the same table the dock uses, and
// the fixed numbers further down keep the check from being circular.
TEST(SharpenPresets, TableIsAppliedInSliderUnits)
{
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    // The position in this list is the column in the preset table, so the order must match the
    // table. The two null entries hold the places of columns that belong to no slider; the first
    // of them, row[5], is the category and is checked separately.
    const std::vector<TavSlider *> columns = {TavPostProcessingDockTestAccess::m_pSharpenGeneralFogSlider(d),
                                              TavPostProcessingDockTestAccess::m_pSharpenGeneralBrillanceSlider(d),
                                              TavPostProcessingDockTestAccess::m_pSharpenGeneralBrightnessSlider(d),
                                              TavPostProcessingDockTestAccess::m_pSharpenGeneralColorSlider(d),
                                              TavPostProcessingDockTestAccess::m_pSharpenGeneralDetailSlider(d),
                                              nullptr,
                                              nullptr,
                                              TavPostProcessingDockTestAccess::m_pSharpenCat1IntensitySlider(d),
                                              TavPostProcessingDockTestAccess::m_pSharpenCat1QualitySlider(d),
                                              TavPostProcessingDockTestAccess::m_pSharpenCat1DeNoiseSlider(d),
                                              TavPostProcessingDockTestAccess::m_pSharpenCat2IntensitySlider(d),
                                              TavPostProcessingDockTestAccess::m_pSharpenCat2RadiusSlider(d),
                                              TavPostProcessingDockTestAccess::m_pSharpenCat2QualitySlider(d),
                                              TavPostProcessingDockTestAccess::m_pSharpenCat2FeinheitSlider(d),
                                              TavPostProcessingDockTestAccess::m_pSharpenCat2DeNoiseSlider(d),
                                              TavPostProcessingDockTestAccess::m_pSharpenCat3IntensitySlider(d),
                                              TavPostProcessingDockTestAccess::m_pSharpenCat3FeinheitSlider(d),
                                              TavPostProcessingDockTestAccess::m_pSharpenCat3DeNoiseSlider(d)};
    // Starts at 1 because number 0 is the user entry, which stands for the current slider
    // positions and has no values to apply.
    for (int n = 1; n < CSharpenPanel::kSharpenPresets; ++n) {
        TavPostProcessingDockTestAccess::SetSharpenPresetByIndex(d, n);
        const float *row = TavPostProcessingDockTestAccess::SharpenPresetTable()[n];
        for (size_t c = 0; c < columns.size(); ++c)
            if (columns[c]) {
                EXPECT_EQ(columns[c]->GetValueInt(), Position(columns[c], row[c]))
                    << "preset " << n << " col " << c + 1;
            }
        // The category is stored as a float in the same row as the slider fractions, hence the
        // cast.
        EXPECT_EQ(TavPostProcessingDockTestAccess::GetSharpenCategory(d), static_cast<int>(row[5])) << "preset " << n;
        // Preset 8 is the only one expected to switch category 1 to its other type. The presets
        // after it must switch it back to 0.
        EXPECT_EQ(TavPostProcessingDockTestAccess::GetSharpenCat1Typ(d), n == 8 ? 1 : 0) << "preset " << n;
    }
    // Spot checks in slider units.
    TavPostProcessingDockTestAccess::SetSharpenPresetByIndex(d, 6);
    // Literal numbers catch a changed table entry or slider range, which the loop above would
    // follow without failing.
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenCat1QualitySlider(d)->GetValueInt(), 3);
    TavPostProcessingDockTestAccess::SetSharpenPresetByIndex(d, 7);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenCat1QualitySlider(d)->GetValueInt(), 4);
    TavPostProcessingDockTestAccess::SetSharpenPresetByIndex(d, 17);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenCat2RadiusSlider(d)->GetValueInt(), 200);
    TavPostProcessingDockTestAccess::SetSharpenPresetByIndex(d, 24);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenGeneralColorSlider(d)->GetValueInt(), -100);
    // The bottom of the slider, -100, corresponds to a colour value of 0, so the value is on a
    // different scale from the position.
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::GetSharpenGeneralColorValue(d), 0.0f);
    // The neutral presets put every slider at its centre.
    for (int n : {1, 2, 3}) {
        // Preset 24 was applied just before and left the colour slider at -100, so preset 1 really
        // has to move something to pass.
        TavPostProcessingDockTestAccess::SetSharpenPresetByIndex(d, n);
        for (TavSlider *s : columns)
            if (s) {
                EXPECT_EQ(s->GetValueInt(), s->GetCenterValueInt()) << "preset " << n;
            }
        // With all general sliders at their centre there is nothing to reset, so the button is
        // disabled.
        EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pSharpenGeneralResetButton(d)->isEnabled());
    }
    // The count runs from the start of the test, so it covers all presets applied above. The
    // recalculation belongs to choosing an entry in the combo box, which the user entry test
    // counts as one update.
    EXPECT_EQ(f.Updates(), 0) << "applying a preset alone recalculates nothing";
}

TEST(SharpenPresets, ComboLayoutPerCategory)
{
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    // Preset numbers by index; -1 a separator.
    const std::vector<std::vector<int>> layouts = {
        {0, 1, -1, 4, 5, 6, 7, 8, -1, 9, 10, 11, 12, -1, 13, 14, 15, 16, 17, 18, -1, 19, 20, 21, 22, 23, 24},
        {0, 2, -1, 4, 5, 6, 7, 8},
        {0, 1, -1, 9, 10, 11, 12},
        {0, 1, -1, 13, 14, 15, 16, 17, 18},
        {0, 3, -1, 19, 20, 21, 22, 23, 24},
        {0, 3, -1},
        {0, 2, -1}};
    // Each category needs its own row in the layouts, because the index into the vector is not
    // checked. A new category therefore needs a new row here.
    for (int c = 0; c < CSharpenPanel::kSharpenCategories; ++c) {
        TavPostProcessingDockTestAccess::SharpenCategoryButton(d, c)->click();
        GUI::CComboBox *box = TavPostProcessingDockTestAccess::m_pSharpenPresetComboBox(d);
        // Stops the test on a wrong count, since the loop below uses the box's count to index the
        // expected row and could otherwise read past its end.
        ASSERT_EQ(box->count(), static_cast<int>(layouts[c].size())) << "category " << c + 1;
        for (int i = 0; i < box->count(); ++i) {
            // Qt marks the separators of a combo box with this text in the accessible description
            // role, which is how they can be told from ordinary entries.
            const bool separator = box->itemData(i, Qt::AccessibleDescriptionRole).toString() == "separator";
            EXPECT_EQ(separator, layouts[c][i] < 0) << "category " << c + 1 << " index " << i;
            // A separator carries no number, so its data reads as 0, and max(0, -1) gives the
            // same. The user entry is also 0; only the separator check above distinguishes the
            // two.
            EXPECT_EQ(box->itemData(i).toInt(), std::max(0, layouts[c][i])) << "category " << c + 1 << " index " << i;
        }
        // Index 1 is the neutral preset in each layout, whether its number is 1, 2 or 3. As the
        // sliders are then neutral, the reset button for the preset is hidden.
        EXPECT_EQ(box->currentIndex(), 1);
        EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pSharpenPresetResetButton(d)->isHidden());
    }
    TavPostProcessingDockTestAccess::SetSharpenDefaultCategory(d);
    // The default category shows the full list again: 23 presets and the user entry make up 24
    // less the two other neutral ones, plus the separators, 27 rows in all.
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenPresetComboBox(d)->count(), 27);
    // Index 18 in the full list is preset 17, because separators count as rows too.
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenPresetComboBox(d)->itemText(18),
              "ShPr: intensive Verwacklung korrigieren");
}

// Follows one session through the combo box: a real preset, then the user entry, then the reset
// button, with the update count checked after each step.
TEST(SharpenPresets, UserEntryChangesNothingAndResetReturnsToNeutral)
{
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    TavPostProcessingDockTestAccess::m_pSharpenPresetComboBox(d)->setCurrentIndex(16); // preset 15
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenCat2IntensitySlider(d)->GetValueInt(), 55);
    // A preset moves several sliders but must cause a single recalculation.
    EXPECT_EQ(f.Updates(), 1);
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pSharpenPresetResetButton(d)->isHidden());
    // Index 0 only says that the positions are the user's own, so the 55 from preset 15 stays and
    // nothing is recalculated.
    TavPostProcessingDockTestAccess::m_pSharpenPresetComboBox(d)->setCurrentIndex(0);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenCat2IntensitySlider(d)->GetValueInt(), 55);
    EXPECT_EQ(f.Updates(), 1);
    TavPostProcessingDockTestAccess::m_pSharpenPresetResetButton(d)->click();
    // Reset selects the neutral preset and not the user entry, which brings the slider back to 0
    // and counts as the second update.
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenPresetComboBox(d)->currentIndex(), 1);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenCat2IntensitySlider(d)->GetValueInt(), 0);
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pSharpenPresetResetButton(d)->isHidden());
    EXPECT_EQ(f.Updates(), 2);
}

// One press of an automatic button with its measured input and the expected outcome. Index and
// preset are both kept because the same preset sits at different rows: preset 21 is at index 5 in
// category index 4 but at 23 in the full list.
struct SAutoCase {
    int category; // category index clicked first
    int method;   // which automatic button
    // Blur estimate and brightness percentiles. The cases with category index 2 depend on the
    // percentiles and not on blur: 0.5 blur with percentiles from 0 to 1 still needs no
    // correction.
    float blur, p05, p50, p95;
    int index;  // expected combo index; -1 the "no correction" message
    int preset; // expected preset number at that index
};

// The cases sit on and just below the limits, which shows that a lower limit belongs to the
// stronger step: 0.0119 still gives preset 4, while 0.012 gives preset 5. For haze, a narrower
// span from p05 to p95 selects a higher preset: 0.8 gives 9, 0.6 gives 10, 0.1 gives 11 and 0
// gives 12.
TEST(SharpenPresets, AutomaticButtonsFollowTheirThresholdTables)
{
    const SAutoCase cases[] = {
        {0, 0, 0.0009f, 0, 0, 0, -1, 0},       {0, 0, 0.001f, 0, 0, 0, 3, 4},
        {0, 0, 0.0119f, 0, 0, 0, 3, 4},        {0, 0, 0.012f, 0, 0, 0, 4, 5},
        {0, 0, 0.024f, 0, 0, 0, 5, 6},         {0, 0, 0.043f, 0, 0, 0, 6, 7},
        {1, 0, 0.02f, 0, 0, 0, 4, 5},          {3, 1, 0.0005f, 0, 0, 0, -1, 0},
        {3, 1, 0.005f, 0, 0, 0, 3, 13},        {3, 1, 0.01f, 0, 0, 0, 4, 14},
        {3, 1, 0.02f, 0, 0, 0, 5, 15},         {3, 1, 0.035f, 0, 0, 0, 6, 16},
        {3, 1, 0.055f, 0, 0, 0, 7, 17},        {3, 1, 0.08f, 0, 0, 0, 8, 18},
        {0, 1, 0.1f, 0, 0, 0, 19, 18},         {0, 1, 0.005f, 0, 0, 0, 14, 13},
        {2, 1, 0.5f, 0.0f, 0.5f, 1.0f, -1, 0}, {2, 1, 0.0f, 0.2f, 0.3f, 0.8f, 4, 10},
        {2, 1, 0.0f, 0.1f, 0.5f, 0.9f, 3, 9},  {2, 1, 0.0f, 0.4f, 0.5f, 0.5f, 5, 11},
        {2, 1, 0.0f, 0.5f, 0.0f, 0.5f, 6, 12}, {4, 2, 0.0f, 0, 0, 0, -1, 0},
        {4, 2, 0.03f, 0, 0, 0, 5, 21},         {0, 2, 0.03f, 0, 0, 0, 23, 21},
        {0, 2, 0.05f, 0, 0, 0, 24, 22},
    };
    for (const SAutoCase &c : cases) {
        // A new fixture per case keeps the selection and messages of one case out of the next.
        PanelFixture f;
        TavPostProcessingDockWidget &d = *f.dock;
        if (c.category != 0)
            TavPostProcessingDockTestAccess::SharpenCategoryButton(d, c.category)->click();
        // Drops updates caused by the category click, so that the counts below belong to the
        // automatic button alone.
        f.ClearUpdates();
        TavPostProcessingDockTestAccess::m_fSharpenBlurEstimate(d) = c.blur;
        d.SetPercentileValues(c.p05, c.p50, c.p95);
        const int before = TavPostProcessingDockTestAccess::m_pSharpenPresetComboBox(d)->currentIndex();
        if (c.method == 0)
            TavPostProcessingDockTestAccess::SharpenCat1AutoButtonClicked(d);
        else if (c.method == 1)
            TavPostProcessingDockTestAccess::SharpenCat2AutoButtonClicked(d);
        else
            TavPostProcessingDockTestAccess::SharpenCat3AutoButtonClicked(d);
        const char *what = c.category == 2 ? "haze" : "blur";
        if (c.index < 0) {
            // Must hold before messages[0] is read.
            ASSERT_EQ(f.messages.size(), 1) << what << " " << c.blur;
            EXPECT_EQ(f.messages[0], "Korrektur nicht notwendig");
            EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenPresetComboBox(d)->currentIndex(), before);
            EXPECT_EQ(f.Updates(), 0);
        } else {
            EXPECT_TRUE(f.messages.isEmpty());
            EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenPresetComboBox(d)->currentIndex(), c.index)
                << what << " " << c.blur;
            EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenPresetComboBox(d)->currentData().toInt(), c.preset)
                << what << " " << c.blur;
            // One press gives one recalculation, however many sliders the preset moves.
            EXPECT_EQ(f.Updates(), 1);
        }
    }
}

// A blur of 0.03 maps to preset 21 in the table test, but the layout of category index 5 holds
// only the user entry, neutral preset 3 and a separator. The box ends up with no selection, and
// neither sliders nor picture calculation are touched.
TEST(SharpenPresets, PortraitAutomaticInLandscapeSelectsNothing)
{
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    TavPostProcessingDockTestAccess::m_apSharpenPresetCatButtons(d)[5]->click();
    ASSERT_EQ(TavPostProcessingDockTestAccess::m_pSharpenPresetComboBox(d)->count(), 3);
    f.ClearUpdates();
    const int intensity = TavPostProcessingDockTestAccess::m_pSharpenCat3IntensitySlider(d)->GetValueInt();
    TavPostProcessingDockTestAccess::m_fSharpenBlurEstimate(d) = 0.03f;
    TavPostProcessingDockTestAccess::SharpenCat3AutoButtonClicked(d);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenPresetComboBox(d)->currentIndex(), -1);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenCat3IntensitySlider(d)->GetValueInt(), intensity);
    EXPECT_EQ(f.Updates(), 0);
}

TEST(SharpenColourSpace, WeightsReachTheLibrary)
{
    // Runs once without and once with an options window, because the colour-space buttons must
    // behave the same in both situations.
    for (bool withOptions : {false, true}) {
        PanelFixture f;
        std::unique_ptr<TavOptionsWindow> options;
        if (withOptions)
            options = std::make_unique<TavOptionsWindow>();
        TavPostProcessingDockWidget &d = *f.dock;
        // The build hands the eye weights on.
        TavPostProcessingDockTestAccess::ResetSharpenRGBButtons(d);
        float r = 0, g = 0, b = 0;
        MP_UI_GetLuminanzConvRGB(&r, &g, &b);
        EXPECT_NEAR(r, 0.3f, 1e-6f);
        EXPECT_NEAR(g, 0.5f, 1e-6f);
        EXPECT_NEAR(b, 0.2f, 1e-6f);
        for (int i = 0; i < 10; ++i) {
            f.ClearUpdates();
            QPushButton *button = TavPostProcessingDockTestAccess::SharpenRGBButton(d, i);
            // Only the first pass can find its button already checked, since each later pass
            // follows a click on the button before it. Clicking a checked button must not
            // recalculate.
            const bool wasChecked = button->isChecked();
            button->click();
            for (int j = 0; j < 10; ++j)
                EXPECT_EQ(TavPostProcessingDockTestAccess::SharpenRGBButton(d, j)->isChecked(), j == i);
            const float *w = TavPostProcessingDockTestAccess::SharpenRGBWeights()[i];
            // The library holds normalised weights, so the table row is divided by its sum: a row
            // of 1, 1, 2 would read back as 0.25, 0.25, 0.5.
            const float sum = w[0] + w[1] + w[2];
            MP_UI_GetLuminanzConvRGB(&r, &g, &b);
            EXPECT_NEAR(r, w[0] / sum, 1e-5f) << "button " << i;
            EXPECT_NEAR(g, w[1] / sum, 1e-5f) << "button " << i;
            EXPECT_NEAR(b, w[2] / sum, 1e-5f) << "button " << i;
            EXPECT_EQ(f.Updates(), wasChecked ? 0 : 1) << "button " << i;
            button->click(); // the current one again: nothing
            EXPECT_TRUE(button->isChecked());
            EXPECT_EQ(f.Updates(), wasChecked ? 0 : 1) << "button " << i;
        }
        // The loop ends with button 9 checked, so the flag is compared while button 0 is off.
        EXPECT_TRUE(d.Snapshot().bAutoColorSpace ==
                    TavPostProcessingDockTestAccess::m_apSharpenRGBButtons(d)[0]->isChecked());
    }
}

TEST(SharpenColourSpace, ColourProtectionRecalculatesButKeepsThePreset)
{
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    TavPostProcessingDockTestAccess::m_pSharpenPresetComboBox(d)->setCurrentIndex(15);
    f.ClearUpdates();
    // The button starts out checked, so this click switches the protection off. Unlike moving a
    // slider, it does not turn the selection into the user entry.
    TavPostProcessingDockTestAccess::m_pSharpenCat2RGBModeButton(d)->click();
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pSharpenCat2RGBModeButton(d)->isChecked());
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenCat2RGBModeButton(d)->text(), " HD Farbschutz: nicht aktiv");
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenPresetComboBox(d)->currentIndex(), 15);
    EXPECT_EQ(f.Updates(), 1);
    // Resetting restores state and caption without a recalculation, so the count stays at 1.
    TavPostProcessingDockTestAccess::ResetSharpenRGBModeButton(d);
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pSharpenCat2RGBModeButton(d)->isChecked());
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenCat2RGBModeButton(d)->text(), " HD Farbschutz: aktiv");
    EXPECT_EQ(f.Updates(), 1);
}

TEST(SharpenColourSpace, PrimePlusAsksWhenTheOptionsSaySo)
{
    PanelFixture f;
    TavOptionsWindow options;
    TavPostProcessingDockWidget &d = *f.dock;
    // The question depends on this option being on by default; without it the first part of the
    // test would prove nothing.
    ASSERT_TRUE(TavOptionsWindowTestAccess::m_pAutoSafeBoxCheckBox(options)->isChecked());

    f.answerYes = false;
    TavPostProcessingDockTestAccess::m_apSharpenPrimeButtons(d)[2]->click();
    ASSERT_EQ(f.messages.size(), 1);
    EXPECT_EQ(f.messages[0], "Prime Plus aktivieren");
    // Declining falls back to button 0 and leaves the size at 50, so no recalculation is due.
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_apSharpenPrimeButtons(d)[0]->isChecked());
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_apSharpenPrimeButtons(d)[2]->isChecked());
    EXPECT_EQ(MP_UI_GetDeBlurSize(), 50);
    EXPECT_EQ(f.Updates(), 0);

    TavPostProcessingDockTestAccess::m_apSharpenPrimeButtons(d)[1]->click();
    EXPECT_EQ(MP_UI_GetDeBlurSize(), 125);
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_apSharpenPrimeButtons(d)[0]->isChecked());
    EXPECT_EQ(f.Updates(), 1);
    TavPostProcessingDockTestAccess::m_apSharpenPrimeButtons(d)[1]->click(); // the current one: stays, nothing
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_apSharpenPrimeButtons(d)[1]->isChecked());
    EXPECT_EQ(f.Updates(), 1);

    f.answerYes = true;
    TavPostProcessingDockTestAccess::m_apSharpenPrimeButtons(d)[2]->click();
    EXPECT_EQ(MP_UI_GetDeBlurSize(), 250);
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_apSharpenPrimeButtons(d)[1]->isChecked());
    EXPECT_EQ(f.Updates(), 2);

    // Without confirmations no question is asked.
    TavPostProcessingDockTestAccess::ResetSharpenPrimeButton(d);
    EXPECT_EQ(MP_UI_GetDeBlurSize(), 50);
    TavOptionsWindowTestAccess::m_pAutoSafeBoxCheckBox(options)->setChecked(false);
    f.messages.clear();
    // Kept at no on purpose: if the question were still asked, it would be declined and the size
    // would stay at 50 instead of reaching 250.
    f.answerYes = false;
    TavPostProcessingDockTestAccess::m_apSharpenPrimeButtons(d)[2]->click();
    EXPECT_TRUE(f.messages.isEmpty());
    EXPECT_EQ(MP_UI_GetDeBlurSize(), 250);
}

TEST(SharpenColourSpace, CameraShakeSliderSetsTheKernelDivisionStep)
{
    PanelFixture f;
    // Sets a value other than the expected 53, so the check passes only if moving the slider
    // writes to the library.
    MP_UI_SetDeBlurKernelDivStep(7);
    PanelFixture::Move(TavPostProcessingDockTestAccess::m_pSharpenCat2QualitySlider(f.dock), 150);
    EXPECT_EQ(MP_UI_GetDeBlurKernelDivStep(), 53);
    // Moving a slider by hand leaves the preset, so the box shows the user entry.
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenPresetComboBox(f.dock)->currentIndex(), 0);
}

} // namespace
