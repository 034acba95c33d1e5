// The hidden grey-conversion panel: the filter table, the reset rule, the
// hand-over to the current stack and its project keys.
#include "panel_fixture.h"

#include "postprocessing/panels/tavpanelicons.h"

#include <QGroupBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include "tavpostprocessingdock_testaccess.h"

namespace {

TEST(GreyPanel, BuiltHiddenAtTheNeutralFilter)
{
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    ASSERT_NE(TavPostProcessingDockTestAccess::m_pGreyGroupBox(d), nullptr);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pGreyGroupBox(d)->title(), "Grauwandlung");
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pGreyGroupBox(d)->isHidden());
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pGreyHueSlider(d)->GetValueInt(), 180);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pGreyIntensitySlider(d)->GetValueInt(), 0);
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pGreyResetButton(d)->isEnabled());
    for (QPushButton *b : TavPostProcessingDockTestAccess::m_apGreyFilterButtons(d)) {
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
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        f.ClearUpdates();
        TavPostProcessingDockTestAccess::m_apGreyFilterButtons(d)[c.button]->setEnabled(true);
        TavPostProcessingDockTestAccess::m_apGreyFilterButtons(d)[c.button]->click();
        EXPECT_EQ(TavPostProcessingDockTestAccess::m_pGreyHueSlider(d)->GetValueInt(), c.hue);
        EXPECT_EQ(TavPostProcessingDockTestAccess::m_pGreyIntensitySlider(d)->GetValueInt(), c.intensity);
        EXPECT_EQ(TavPostProcessingDockTestAccess::m_pGreyResetButton(d)->isEnabled(), c.resetEnabled);
        EXPECT_FLOAT_EQ(f.stack.GetGreyScaleColor(), TavPostProcessingDockTestAccess::m_pGreyHueSlider(d)->GetValueF());
        EXPECT_FLOAT_EQ(f.stack.GetGreyScaleSaturation(),
                        TavPostProcessingDockTestAccess::m_pGreyIntensitySlider(d)->GetValueF());
        EXPECT_EQ(f.Updates(), 1);
    }
}

TEST(GreyPanel, SliderMoveEnablesResetAndRecalculates)
{
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    PanelFixture::Move(TavPostProcessingDockTestAccess::m_pGreyIntensitySlider(d), 1);
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pGreyResetButton(d)->isEnabled());
    EXPECT_EQ(f.Updates(), 1);
    PanelFixture::Move(TavPostProcessingDockTestAccess::m_pGreyIntensitySlider(d), 0);
    PanelFixture::Move(TavPostProcessingDockTestAccess::m_pGreyHueSlider(d), 181);
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pGreyResetButton(d)->isEnabled());
    PanelFixture::Move(TavPostProcessingDockTestAccess::m_pGreyHueSlider(d), 180);
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pGreyResetButton(d)->isEnabled());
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
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pGreyHueSlider(d)->GetValueInt(), 90);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pGreyIntensitySlider(d)->GetValueInt(), 150);
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pGreyResetButton(d)->isEnabled());
    EXPECT_EQ(f.Updates(), 0);
    {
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
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pGreyHueSlider(d)->GetValueInt(), 180);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pGreyIntensitySlider(d)->GetValueInt(), 0);
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pGreyResetButton(d)->isEnabled());
}

} // namespace
