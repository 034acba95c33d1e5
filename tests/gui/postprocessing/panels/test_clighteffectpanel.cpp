// The hidden light-effect panel (the library's multiple tone-mapping mode and
// edge protection) and the hidden web-animation panel.
#include "panel_fixture.h"

#include "MP_calc.h"

#include <QGroupBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>
#include "tavpostprocessingdock_testaccess.h"

namespace {

TEST(LightEffectPanel, BuiltHiddenAtDaylightWithoutEdgeProtection)
{
    MP_UI_SetTonemappingMultipleMode(2);
    MP_UI_SetTMEdgeProtectExponentBySliderValue(0.5f);
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pTonemappingMultipleGroupBox(d)->title(), "Lichtwirkung");
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pTonemappingMultipleGroupBox(d)->isHidden());
    d.modeButtonClicked();
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pTonemappingMultipleGroupBox(d)->isHidden());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pTonemappingEdgeProtectSlider(d)->isHidden());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pTonemappingMultipleDayButton(d)->isChecked());
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pTonemappingMultipleDuskButton(d)->isChecked());
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pTonemappingMultipleNightButton(d)->isChecked());
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExponent(), 1.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExponentSlider(), 0.0f);

    ASSERT_NE(TavPostProcessingDockTestAccess::m_pWebAnimGroupBox(d), nullptr);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pWebAnimGroupBox(d)->title(), "Web-Animationen");
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pWebAnimGroupBox(d)->isHidden());
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pWebAnimJpgQualitySlider(d)->GetValueInt(), 80);
}

TEST(LightEffectPanel, ButtonsMapToTheModeAndRecalculateOnlyOnAChange)
{
    const struct {
        int button; // 0 daylight, 1 dusk, 2 night
        int mode;
        int updates;
    } cases[] = {{1, 1, 1}, {1, 1, 0}, {2, 2, 1}, {0, 0, 1}, {0, 0, 0}};
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    QPushButton *const buttons[3] = {TavPostProcessingDockTestAccess::m_pTonemappingMultipleDayButton(d),
                                     TavPostProcessingDockTestAccess::m_pTonemappingMultipleDuskButton(d),
                                     TavPostProcessingDockTestAccess::m_pTonemappingMultipleNightButton(d)};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        f.ClearUpdates();
        buttons[c.button]->click();
        EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), c.mode);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(buttons[i]->isChecked(), i == c.button);
        EXPECT_EQ(f.Updates(), c.updates);
    }
}

TEST(LightEffectPanel, ButtonsFollowTheLibraryMode)
{
    const struct {
        int mode;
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
        TavPostProcessingDockTestAccess::setTonemappingMultipleButtonStateByMode(d);
        EXPECT_EQ(TavPostProcessingDockTestAccess::m_pTonemappingMultipleDayButton(d)->isChecked(), c.day);
        EXPECT_EQ(TavPostProcessingDockTestAccess::m_pTonemappingMultipleDuskButton(d)->isChecked(), c.dusk);
        EXPECT_EQ(TavPostProcessingDockTestAccess::m_pTonemappingMultipleNightButton(d)->isChecked(), c.night);
        EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), c.mode);
    }
    // With no button checked the mode stays as it was.
    MP_UI_SetTonemappingMultipleMode(1);
    for (QPushButton *b : {TavPostProcessingDockTestAccess::m_pTonemappingMultipleDayButton(d),
                           TavPostProcessingDockTestAccess::m_pTonemappingMultipleDuskButton(d),
                           TavPostProcessingDockTestAccess::m_pTonemappingMultipleNightButton(d)})
        b->setChecked(false);
    TavPostProcessingDockTestAccess::setTonemappingMultipleModeByButtonState(d);
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 1);
    MP_UI_SetTonemappingMultipleMode(0);
}

TEST(LightEffectPanel, DetailProtectionSliderSetsExponentAndMultiplier)
{
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    for (int value : {50, 100, 0}) {
        SCOPED_TRACE(value);
        f.ClearUpdates();
        PanelFixture::Move(TavPostProcessingDockTestAccess::m_pTonemappingEdgeProtectSlider(d), value);
        const float s = TavPostProcessingDockTestAccess::m_pTonemappingEdgeProtectSlider(d)->GetValueF();
        EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExponentSlider(), s);
        EXPECT_NEAR(MP_UI_GetTMEdgeProtectExponent(), 1.0 - 0.7 * std::pow(double(s), 0.4), 1e-5);
        EXPECT_EQ(f.Updates(), 1);
    }
}

} // namespace
