// The hidden light-effect panel (the library's multiple tone-mapping mode and
// edge protection) and the hidden web-animation panel.
#include "panel_fixture.h"

#include "MP_calc.h"

#include <QGroupBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks how the light-effect buttons and the edge-protection slider agree with the tone-mapping
// state kept inside the library. That state is global and outlives a dock, so tests set it before
// building one or put it back at the end. Control runs both ways: a click or slider move writes to
// the library and recalculates, while setTonemappingMultipleButtonStateByMode reads the library
// and updates the buttons.
TEST(LightEffectPanel, BuiltHiddenAtDaylightWithoutEdgeProtection)
{
    // Both library values are moved off neutral before the dock exists; otherwise the checks for
    // mode 0 and exponent 1.0 would pass even if nothing had reset them.
    MP_UI_SetTonemappingMultipleMode(2);
    MP_UI_SetTMEdgeProtectExponentBySliderValue(0.5f);
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    EXPECT_EQ(d.m_pTonemappingMultipleGroupBox->title(), "Lichtwirkung");
    EXPECT_TRUE(d.m_pTonemappingMultipleGroupBox->isHidden());
    // Switching the dock's mode must not reveal the hidden panel.
    d.modeButtonClicked();
    EXPECT_TRUE(d.m_pTonemappingMultipleGroupBox->isHidden());
    EXPECT_TRUE(d.m_pTonemappingEdgeProtectSlider->isHidden());
    EXPECT_TRUE(d.m_pTonemappingMultipleDayButton->isChecked());
    EXPECT_FALSE(d.m_pTonemappingMultipleDuskButton->isChecked());
    EXPECT_FALSE(d.m_pTonemappingMultipleNightButton->isChecked());
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExponent(), 1.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExponentSlider(), 0.0f);

    ASSERT_NE(d.m_pWebAnimGroupBox, nullptr);
    EXPECT_EQ(d.m_pWebAnimGroupBox->title(), "Web-Animationen");
    EXPECT_TRUE(d.m_pWebAnimGroupBox->isHidden());
    EXPECT_EQ(d.m_pWebAnimJpgQualitySlider->GetValueInt(), 80);
}

TEST(LightEffectPanel, ButtonsMapToTheModeAndRecalculateOnlyOnAChange)
{
    // Rows build on each other: a repeated button expects 0 updates because the row before it
    // already chose that mode. The first row is a real change, since a new dock starts in mode 0.
    const struct {
        int button; // 0 daylight, 1 dusk, 2 night
        int mode;
        int updates;
    } cases[] = {{1, 1, 1}, {1, 1, 0}, {2, 2, 1}, {0, 0, 1}, {0, 0, 0}};
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    QPushButton *const buttons[3] = {d.m_pTonemappingMultipleDayButton, d.m_pTonemappingMultipleDuskButton,
                                     d.m_pTonemappingMultipleNightButton};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        f.ClearUpdates();
        buttons[c.button]->click();
        EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), c.mode);
        // Clicking a checked button must leave it checked, so this also covers the repeated rows.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(buttons[i]->isChecked(), i == c.button);
        EXPECT_EQ(f.Updates(), c.updates);
    }
}

TEST(LightEffectPanel, ButtonsFollowTheLibraryMode)
{
    const struct {
        int mode;
        // Modes outside 0 to 2, here 5 and -1, show as daylight, but the library keeps the odd
        // number: updating the buttons does not write the mode back.
        bool day, dusk, night;
    } cases[] = {{0, true, false, false},
                 {1, false, true, false},
                 {2, false, false, true},
                 {5, true, false, false},
                 {-1, true, false, false}};
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        MP_UI_SetTonemappingMultipleMode(c.mode);
        d.setTonemappingMultipleButtonStateByMode();
        EXPECT_EQ(d.m_pTonemappingMultipleDayButton->isChecked(), c.day);
        EXPECT_EQ(d.m_pTonemappingMultipleDuskButton->isChecked(), c.dusk);
        EXPECT_EQ(d.m_pTonemappingMultipleNightButton->isChecked(), c.night);
        EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), c.mode);
    }
    // With no button checked the mode stays as it was.
    MP_UI_SetTonemappingMultipleMode(1);
    for (QPushButton *b :
         {d.m_pTonemappingMultipleDayButton, d.m_pTonemappingMultipleDuskButton, d.m_pTonemappingMultipleNightButton})
        b->setChecked(false);
    d.setTonemappingMultipleModeByButtonState();
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 1);
    // The mode would otherwise stay at 1 for whatever test runs next in this process.
    MP_UI_SetTonemappingMultipleMode(0);
}

TEST(LightEffectPanel, DetailProtectionSliderSetsExponentAndMultiplier)
{
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    // Zero comes last because the library's slider value starts there, so each step is a real
    // change.
    for (int value : {50, 100, 0}) {
        SCOPED_TRACE(value);
        f.ClearUpdates();
        PanelFixture::Move(d.m_pTonemappingEdgeProtectSlider, value);
        const float s = d.m_pTonemappingEdgeProtectSlider->GetValueF();
        EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExponentSlider(), s);
        // Full protection, s = 1, gives 1 - 0.7 = 0.3 and s = 0 gives 1.0. The power 0.4 makes the
        // curve steep at the start: s = 0.5 already gives about 0.47. The tolerance covers the
        // library's single precision against the double arithmetic here.
        EXPECT_NEAR(MP_UI_GetTMEdgeProtectExponent(), 1.0 - 0.7 * std::pow(double(s), 0.4), 1e-5);
        EXPECT_EQ(f.Updates(), 1);
    }
}

} // namespace
