// The hidden grey-conversion panel: the filter table, the reset rule, the
// hand-over to the current stack and its project keys.
#include "panel_fixture.h"

#include "postprocessing/panels/tavpanelicons.h"

#include <QGroupBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Drives the grey-conversion controls and checks two ends of the same path: the widgets, and the
// values that arrive in the fixture's stack. A filter button sets the hue and intensity sliders,
// the reset button is enabled while either slider is off neutral, and the fractions from GetValueF
// go on to the stack. User input costs one update, while loading a project costs none. Each test
// builds its own PanelFixture, so slider positions do not carry over.
TEST(GreyPanel, BuiltHiddenAtTheNeutralFilter)
{
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    ASSERT_NE(d.m_pGreyGroupBox, nullptr);
    EXPECT_EQ(d.m_pGreyGroupBox->title(), "Grauwandlung");
    EXPECT_TRUE(d.m_pGreyGroupBox->isHidden());
    EXPECT_EQ(d.m_pGreyHueSlider->GetValueInt(), 180);
    EXPECT_EQ(d.m_pGreyIntensitySlider->GetValueInt(), 0);
    EXPECT_FALSE(d.m_pGreyResetButton->isEnabled());
    for (QPushButton *b : d.m_apGreyFilterButtons) {
        EXPECT_FALSE(b->icon().isNull());
        EXPECT_EQ(b->size(), QSize(18, 18));
    }
    EXPECT_FLOAT_EQ(f.stack.GetGreyScaleColor(), 0.5f);
}

TEST(GreyPanel, FilterButtonsSetHueAndIntensity)
{
    const struct {
        int button;
        int hue;
        int intensity;
        bool resetEnabled;
    } cases[] = {{2, 0, 100, true},   {3, 30, 100, true},  {4, 60, 100, true}, {5, 120, 100, true}, {6, 180, 100, true},
                 {7, 240, 100, true}, {8, 300, 100, true}, {1, 180, 0, false}, {0, 180, 0, false}};
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    // The rows share one dock, so their order matters: buttons 1 and 0 come last and have to bring
    // hue 300 and intensity 100 back to neutral. Button 0 then finds nothing left to change and
    // still counts one update.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        f.ClearUpdates();
        // QAbstractButton::click() does nothing on a disabled button, so the button is enabled
        // first.
        d.m_apGreyFilterButtons[c.button]->setEnabled(true);
        d.m_apGreyFilterButtons[c.button]->click();
        EXPECT_EQ(d.m_pGreyHueSlider->GetValueInt(), c.hue);
        EXPECT_EQ(d.m_pGreyIntensitySlider->GetValueInt(), c.intensity);
        EXPECT_EQ(d.m_pGreyResetButton->isEnabled(), c.resetEnabled);
        EXPECT_FLOAT_EQ(f.stack.GetGreyScaleColor(), d.m_pGreyHueSlider->GetValueF());
        EXPECT_FLOAT_EQ(f.stack.GetGreyScaleSaturation(), d.m_pGreyIntensitySlider->GetValueF());
        // Two sliders are set by one click, yet the recalculation runs once.
        EXPECT_EQ(f.Updates(), 1);
    }
}

TEST(GreyPanel, SliderMoveEnablesResetAndRecalculates)
{
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    PanelFixture::Move(d.m_pGreyIntensitySlider, 1);
    EXPECT_TRUE(d.m_pGreyResetButton->isEnabled());
    EXPECT_EQ(f.Updates(), 1);
    // Intensity returns to 0 first, so that hue 181 alone has to keep the reset button enabled.
    PanelFixture::Move(d.m_pGreyIntensitySlider, 0);
    PanelFixture::Move(d.m_pGreyHueSlider, 181);
    EXPECT_TRUE(d.m_pGreyResetButton->isEnabled());
    PanelFixture::Move(d.m_pGreyHueSlider, 180);
    EXPECT_FALSE(d.m_pGreyResetButton->isEnabled());
}

TEST(GreyPanel, ProjectKeysSetTheSlidersOnlyInPairs)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("p.ini");
    {
        QSettings s(file, QSettings::IniFormat);
        s.setValue("PostProcessingDock/GreyScaleColor", 0.25f);
        s.setValue("PostProcessingDock/GreyScaleSaturation", 0.5f);
    }
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    {
        QSettings s(file, QSettings::IniFormat);
        d.LoadProject(s, dir.path());
    }
    // The hue slider spans 360 units, so 0.25 gives 90; the intensity slider spans 300, so 0.5
    // gives 150.
    EXPECT_EQ(d.m_pGreyHueSlider->GetValueInt(), 90);
    EXPECT_EQ(d.m_pGreyIntensitySlider->GetValueInt(), 150);
    EXPECT_TRUE(d.m_pGreyResetButton->isEnabled());
    EXPECT_EQ(f.Updates(), 0);
    {
        // A second file is used, so the values read below can only come from SaveProject.
        QSettings s(dir.filePath("q.ini"), QSettings::IniFormat);
        d.SaveProject(s, dir.path());
        EXPECT_FLOAT_EQ(s.value("PostProcessingDock/GreyScaleColor").toFloat(), 0.25f);
        EXPECT_FLOAT_EQ(s.value("PostProcessingDock/GreyScaleSaturation").toFloat(), 0.5f);
    }
    // One key alone is not enough: the neutral filter.
    {
        QSettings s(file, QSettings::IniFormat);
        s.remove("PostProcessingDock/GreyScaleSaturation");
    }
    {
        QSettings s(file, QSettings::IniFormat);
        d.LoadProject(s, dir.path());
    }
    // The hue key 0.25 is still in the file and would give 90 if it were applied alone.
    EXPECT_EQ(d.m_pGreyHueSlider->GetValueInt(), 180);
    EXPECT_EQ(d.m_pGreyIntensitySlider->GetValueInt(), 0);
    EXPECT_FALSE(d.m_pGreyResetButton->isEnabled());
}

} // namespace
