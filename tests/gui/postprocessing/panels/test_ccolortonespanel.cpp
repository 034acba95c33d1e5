// The hidden colour-tone panel: the toning presets, the panel's visibility
// rules and the two toning colours chosen by the hue slider.
#include "panel_fixture.h"

#include <QGroupBox>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

#include <cmath>
#include "tavpostprocessingdock_testaccess.h"

namespace {

// Looks at the panel straight after construction, before any click, so the values here are the
// starting state that the later tests move away from.
TEST(ColorTonesPanel, BuiltHiddenWithoutTone)
{
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    ASSERT_NE(TavPostProcessingDockTestAccess::m_pColorTonesGroupBox(d), nullptr);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pColorTonesGroupBox(d)->title(), "Farbtonungen");
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pColorTonesGroupBox(d)->isHidden());
    EXPECT_EQ(TavPostProcessingDockTestAccess::GetColorTonesMode(d), 0);
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pColorTonesResetButton(d)->isEnabled());
    for (TavSlider *s : {TavPostProcessingDockTestAccess::m_pColorTonesIntensitySlider(d),
                         TavPostProcessingDockTestAccess::m_pColorTonesSaturationSlider(d),
                         TavPostProcessingDockTestAccess::m_pColorTonesAngleSlider(d)}) {
        EXPECT_TRUE(s->isHidden());
        EXPECT_EQ(s->GetValueInt(), 0);
    }
    // The hue starts at value 0 but with its centre at 180. A click on the reset button later
    // moves the centre to 0 too, as the last case of the next test expects.
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pColorTonesAngleSlider(d)->GetCenterValueInt(), 180);
    for (QPushButton *b : TavPostProcessingDockTestAccess::m_apColorTonesButtons(d)) {
        EXPECT_TRUE(b->isCheckable());
        EXPECT_FALSE(b->icon().isNull());
    }
}

// All cases run in order on one panel, so each click starts from the state the previous one left.
// Tone 8 stands twice to cover a repeated click, and the reset comes last because it needs a tone
// to take back.
TEST(ColorTonesPanel, ToneButtonsSetThePresetsAndTheirCentres)
{
    const struct {
        int button; // 0 reset, 1..8 tones
        int opacity, saturation, hue;
    } cases[] = {{1, 50, 50, 20},  {2, 75, 75, 234}, {3, 50, 40, 108}, {4, 50, 60, 180}, {5, 40, 60, 144},
                 {6, 60, 40, 270}, {7, 50, 40, 57},  {8, 50, 35, 0},   {8, 50, 35, 0},   {0, 0, 0, 0}};
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        // Clears the count so that the check at the end of the loop sees this click alone.
        f.ClearUpdates();
        QPushButton *b = c.button ? TavPostProcessingDockTestAccess::m_apColorTonesButtons(d)[c.button - 1]
                                  : TavPostProcessingDockTestAccess::m_pColorTonesResetButton(d);
        // QPushButton::click() does nothing on a disabled button, and the reset button is disabled
        // while no tone is chosen. Enabling it first keeps the case independent of its place in
        // the table.
        b->setEnabled(true);
        b->click();
        EXPECT_EQ(TavPostProcessingDockTestAccess::m_pColorTonesIntensitySlider(d)->GetValueInt(), c.opacity);
        EXPECT_EQ(TavPostProcessingDockTestAccess::m_pColorTonesSaturationSlider(d)->GetValueInt(), c.saturation);
        EXPECT_EQ(TavPostProcessingDockTestAccess::m_pColorTonesAngleSlider(d)->GetValueInt(), c.hue);
        EXPECT_EQ(TavPostProcessingDockTestAccess::m_pColorTonesIntensitySlider(d)->GetCenterValueInt(), c.opacity);
        EXPECT_EQ(TavPostProcessingDockTestAccess::m_pColorTonesSaturationSlider(d)->GetCenterValueInt(), c.saturation);
        EXPECT_EQ(TavPostProcessingDockTestAccess::m_pColorTonesAngleSlider(d)->GetCenterValueInt(), c.hue);
        // A second click on the checked tone keeps it checked.
        EXPECT_EQ(TavPostProcessingDockTestAccess::GetColorTonesMode(d), c.button);
        // Button i stands for tone i + 1. For the reset, c.button is 0 and matches no i, so every
        // tone button must be unchecked.
        for (int i = 0; i < CColorTonesPanel::kColorToneButtons; ++i)
            EXPECT_EQ(TavPostProcessingDockTestAccess::m_apColorTonesButtons(d)[i]->isChecked(), i + 1 == c.button);
        // Tone 8 has hue 0 like the reset, but a chosen tone shows the sliders.
        EXPECT_EQ(TavPostProcessingDockTestAccess::m_pColorTonesAngleSlider(d)->isHidden(), c.button == 0);
        EXPECT_EQ(TavPostProcessingDockTestAccess::m_pColorTonesResetButton(d)->isEnabled(), c.button != 0);
        // One click sets three values and three centres but asks for a single recalculation, and
        // so does the repeated click on tone 8.
        EXPECT_EQ(f.Updates(), 1);
    }
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::GetColorTonesIntensity(d), 0.0f);
}

// Each channel runs between 0.1 and 1.0, and the second colour is the one 180 degrees further on.
// Hue 30 lies halfway from red to yellow, so green is 0.1 + 0.9 * 0.5 = 0.55; its complement 210
// gives (0.1, 0.55, 1.0). Hue 360 wraps to the same pair as hue 0.
TEST(ColorTonesPanel, ColoursFollowTheAngleAndItsComplement)
{
    const struct {
        int hue; // slider value 0..360
        float first[3], second[3];
    } cases[] = {
        {0, {1.0f, 0.1f, 0.1f}, {0.1f, 1.0f, 1.0f}},    {30, {1.0f, 0.55f, 0.1f}, {0.1f, 0.55f, 1.0f}},
        {90, {0.55f, 1.0f, 0.1f}, {0.55f, 0.1f, 1.0f}}, {180, {0.1f, 1.0f, 1.0f}, {1.0f, 0.1f, 0.1f}},
        {300, {1.0f, 0.1f, 1.0f}, {0.1f, 1.0f, 0.1f}},  {360, {1.0f, 0.1f, 0.1f}, {0.1f, 1.0f, 1.0f}},
    };
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.hue);
        // The colours depend on the slider position alone; no tone button has been clicked in this
        // test.
        TavPostProcessingDockTestAccess::m_pColorTonesAngleSlider(d)->SetValueInt(c.hue);
        float r1, g1, b1, r2, g2, b2;
        TavPostProcessingDockTestAccess::GetColorTonesColors(d, &r1, &g1, &b1, &r2, &g2, &b2);
        EXPECT_NEAR(r1, c.first[0], 1e-5f);
        EXPECT_NEAR(g1, c.first[1], 1e-5f);
        EXPECT_NEAR(b1, c.first[2], 1e-5f);
        EXPECT_NEAR(r2, c.second[0], 1e-5f);
        EXPECT_NEAR(g2, c.second[1], 1e-5f);
        EXPECT_NEAR(b2, c.second[2], 1e-5f);
    }
    // Null outputs are skipped.
    float g = -1.0f;
    // The slider still stands at 360 from the last case, so the first colour is red with green at
    // 0.1. The start value -1 shows that green was really written.
    TavPostProcessingDockTestAccess::GetColorTonesColors(d, nullptr, &g, nullptr, nullptr, nullptr, nullptr);
    EXPECT_NEAR(g, 0.1f, 1e-5f);
}

TEST(ColorTonesPanel, SaturateRaisesAndNormalises)
{
    float r, g, b;
    // At power 0 the exponent is 0.01, not 0. A zero component therefore stays 0, whereas
    // std::pow(0, 0) gives 1 and would turn pure red into grey.
    TavPostProcessingDockTestAccess::SaturateColorTones(1, 0, 0, 0, &r, &g, &b);
    EXPECT_FLOAT_EQ(r, 1.0f);
    EXPECT_FLOAT_EQ(g, 0.0f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    // Black: the length floor avoids a division by zero.
    TavPostProcessingDockTestAccess::SaturateColorTones(0, 0, 0, 1, &r, &g, &b);
    EXPECT_EQ(r, 0.0f);
    EXPECT_EQ(g, 0.0f);
    EXPECT_EQ(b, 0.0f);
    // (0.5, 0.25, 0) at power 1: components to the power 1.01, unit length.
    TavPostProcessingDockTestAccess::SaturateColorTones(0.5f, 0.25f, 0.0f, 1.0f, &r, &g, &b);
    // In numbers, pr is about 0.4965, pg about 0.2466 and len about 0.5544, which gives r near
    // 0.896 and g near 0.445.
    const double pr = std::pow(0.5, 1.01), pg = std::pow(0.25, 1.01), len = std::sqrt(pr * pr + pg * pg);
    EXPECT_NEAR(r, pr / len, 1e-5);
    EXPECT_NEAR(g, pg / len, 1e-5);
    // Equal components come out as 1 / sqrt(3), about 0.577, whatever the power. The null pointers
    // for red and blue must be skipped.
    TavPostProcessingDockTestAccess::SaturateColorTones(0.5f, 0.5f, 0.5f, 0.0f, nullptr, &g, nullptr);
    EXPECT_NEAR(g, 1.0 / std::sqrt(3.0), 1e-5);
}

TEST(ColorTonesPanel, SaturationGrooveRunsFromGreyToTheToningColour)
{
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    TavPostProcessingDockTestAccess::m_apColorTonesButtons(d)[7]->click(); // hue 0: red
    // The left end in numbers: 0.1 to the power 0.01 is 0.977 and the length is 1.706, so red is
    // 0.586 * 255 = 149.5 and the others 146.1. Cut to whole numbers that is 149 and 146, hex 95
    // and 92.
    const QString sheet =
        TavPostProcessingDockTestAccess::m_pColorTonesSaturationSlider(d)->findChild<QSlider *>()->styleSheet();
    // Red (1, 0.1, 0.1): at power 0.01 nearly grey, at power 1.01 nearly pure.
    EXPECT_TRUE(sheet.contains("stop:0.0 #959292")) << qPrintable(sheet);
    // The right end: 0.1 to the power 1.01 is 0.0977 and the length 1.0095, giving 252.6 and 24.7,
    // cut to hex fc and 18. Rounding up instead would give other digits.
    EXPECT_TRUE(sheet.contains("stop:1.0 #fc1818")) << qPrintable(sheet);
}

} // namespace
