// The hidden optimizer: its rows' trends, the buttons that only recalculate,
// the operations other windows call, the reset and its project keys.
#include "panel_fixture.h"

#include "tools/cstencilpainter.h"
#include "gui_combobox.h"

#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include "tavpostprocessingdock_testaccess.h"

namespace {

using D = TavPostProcessingDockWidget;
using O = COptimizerPanel;

// Everything here is read straight after construction, so the numbers are the start state the
// other optimizer tests rely on: row sliders at 0.5 are neutral, type 0 is selected and the
// opacity is full.
TEST(OptimizerPanel, BuiltHiddenWithEveryRowOff)
{
    PanelFixture f;
    D &d = *f.dock;
    // This is an ASSERT because the next lines dereference the pointer; with an EXPECT the test
    // would go on and crash.
    ASSERT_NE(TavPostProcessingDockTestAccess::m_pOptimizerGroupBox(d), nullptr);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pOptimizerGroupBox(d)->title(), "Optimierungs-Assistent");
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pOptimizerGroupBox(d)->isHidden());
    ASSERT_EQ(TavPostProcessingDockTestAccess::m_pOptimizeTypComboBox(d)->count(), 8);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pOptimizeTypComboBox(d)->itemText(0),
              QString::fromUtf8("Optimierungstyp: natürlich"));
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pOptimizeTypComboBox(d)->itemText(7), "Optimierungstyp: Low Key");
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pOptimizeTypComboBox(d)->currentIndex(), 0);
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pOptimizeResetButton(d)->isEnabled());
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_pOptimizeOpacitySlider(d)->GetValueF(), 1.0f);
    const char *texts[O::kOptimizerRows] = {"optimale Entrauschung", "optimaler Tonwert", "optimale Klarheit",
                                            "optimale Dynamik", "optimale Schärfe"};
    for (int i = 0; i < O::kOptimizerRows; ++i) {
        const O::SOptimizerRow &r = TavPostProcessingDockTestAccess::m_OptimizerRows(d)[i];
        EXPECT_EQ(r.pButton->text(), QString::fromUtf8(texts[i]));
        EXPECT_FALSE(r.pButton->isChecked());
        EXPECT_FLOAT_EQ(r.pSlider->GetValueF(), 0.5f);
        EXPECT_FLOAT_EQ(r.fProposal, 0.5f);
        // The two trends are compared with one another here; the test below shows that the start
        // value is 0.
        EXPECT_FLOAT_EQ(r.fTrend, r.fStoredTrend);
    }
    // Expert mode changes which panels are shown, so it could bring the optimizer into view by
    // accident. The box has to stay hidden afterwards.
    TavPostProcessingDockTestAccess::m_pExpertModeButton(d)->click();
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pOptimizerGroupBox(d)->isHidden());
}

// The trend is the slider's distance from its neutral middle. Moving the slider writes it,
// switching a row on replaces it with the stored trend, and switching the row off leaves it alone.
TEST(OptimizerPanel, SliderSetsTheTrendAndTheSwitchRestoresTheStoredOne)
{
    PanelFixture f;
    D &d = *f.dock;
    for (int i = 0; i < O::kOptimizerRows; ++i) {
        SCOPED_TRACE(i);
        O::SOptimizerRow &r = TavPostProcessingDockTestAccess::m_OptimizerRows(d)[i];
        // Cleared for each row, so the count of 4 below belongs to one row and cannot be evened
        // out by another.
        f.ClearUpdates();
        PanelFixture::Move(r.pSlider, 80);
        // 80 units read as 0.8, and 0.8 - 0.5 gives 0.3. The comparison has a tolerance because
        // that float subtraction need not hit 0.3f exactly.
        EXPECT_NEAR(r.fTrend, 0.3f, 1e-6f);
        r.pButton->click(); // on: the stored trend comes back
        // Moving the slider did not touch the stored trend, which is still 0, so switching on
        // drops the 0.3 set by hand.
        EXPECT_FLOAT_EQ(r.fTrend, 0.0f);
        PanelFixture::Move(r.pSlider, 20);
        r.pButton->click(); // off: the trend stays
        // 20 units give 0.2 - 0.5 = -0.3. Had switching off also restored the stored trend, this
        // would be 0.
        EXPECT_NEAR(r.fTrend, -0.3f, 1e-6f);
        // Two slider moves and two clicks, with one recalculation for each.
        EXPECT_EQ(f.Updates(), 4);
    }
}

// One row is switched on first so that a wrong change shows either way: switching all on would
// alter the four other rows, switching all off would alter row 2.
TEST(OptimizerPanel, AllButtonsAndOtherWindowsLeaveTheSwitches)
{
    PanelFixture f;
    D &d = *f.dock;
    TavPostProcessingDockTestAccess::m_OptimizerRows(d)[2].pButton->click();
    // Drops the update caused by the click above, leaving the counts below to the two buttons.
    f.ClearUpdates();
    TavPostProcessingDockTestAccess::m_pOptimizeAllActiveButton(d)->click();
    TavPostProcessingDockTestAccess::m_pOptimizeAllInActiveButton(d)->click();
    EXPECT_EQ(f.Updates(), 2);
    // These five calls must neither recalculate nor change a switch, so the update count stays at
    // 2 after them.
    TavPostProcessingDockTestAccess::OptimizerDataToSettings(d);
    TavPostProcessingDockTestAccess::RememberOptimizerForBatchProcessing(d);
    TavPostProcessingDockTestAccess::RecoverOptimizerForBatchProcessing(d);
    TavPostProcessingDockTestAccess::SetAllOptimizerButtonsActive(d);
    TavPostProcessingDockTestAccess::SetAllOptimizerButtonsInActive(d);
    EXPECT_EQ(f.Updates(), 2);
    // Checked once after the two clicks and five calls together; row 2 has to be the one row still
    // on.
    for (int i = 0; i < O::kOptimizerRows; ++i)
        EXPECT_EQ(TavPostProcessingDockTestAccess::m_OptimizerRows(d)[i].pButton->isChecked(), i == 2) << i;
    // Index 3 differs from the start index 0, which matters because a combo box reports no index
    // change when the same index is set again. This and the opacity move add one update each, 2 +
    // 2 = 4.
    TavPostProcessingDockTestAccess::m_pOptimizeTypComboBox(d)->setCurrentIndex(3);
    PanelFixture::Move(TavPostProcessingDockTestAccess::m_pOptimizeOpacitySlider(d), 40);
    EXPECT_EQ(f.Updates(), 4);
}

// A proposal becomes the slider's centre, and the slider's value is the proposal plus the row's
// trend, held within the slider's range.
TEST(OptimizerPanel, ProposalShowsWithTheTrendClampedToTheRange)
{
    PanelFixture f;
    D &d = *f.dock;
    O::SOptimizerRow &r = TavPostProcessingDockTestAccess::m_OptimizerRows(d)[1];
    // The trend is written into the row directly, so no slider movement or recalculation takes
    // part in this test.
    r.fTrend = 0.4f;
    TavPostProcessingDockTestAccess::SetOptimizeRowProposal(d, 1, 0.8f);
    // 0.8 + 0.4 = 1.2 lies above the range and is cut to 1.0, while the centre keeps the bare
    // proposal of 0.8.
    EXPECT_FLOAT_EQ(r.pSlider->GetValueF(), 1.0f);
    EXPECT_FLOAT_EQ(r.pSlider->GetCenterValueF(), 0.8f);
    r.fTrend = -0.1f;
    TavPostProcessingDockTestAccess::SetOptimizeRowProposal(d, 1, 0.3f);
    // 0.3 - 0.1 = 0.2, which needs no clamping. The tolerance of 0.01 is one slider unit.
    EXPECT_NEAR(r.pSlider->GetValueF(), 0.2f, 0.01f);
    // Valid rows are 0 to 4, so 5 is the first index past the end.
    TavPostProcessingDockTestAccess::SetOptimizeRowProposal(d, 5, 0.3f); // no such row: nothing happens
}

// The reset has to clear both trends of each row, bring the sliders back to the middle and delete
// the file in the user folder.
TEST(OptimizerPanel, ResetClearsTrendsAndTheRememberedFile)
{
    // Declared before the fixture, so the dock is destroyed first and the folder still exists
    // while the dock shuts down.
    QTemporaryDir dir;
    PanelFixture f;
    D &d = *f.dock;
    // QTemporaryDir gives its path without a closing slash, so one is added here.
    d.SetInitialUserPath(dir.path() + "/");
    const QString ini = dir.filePath("optimizer.ini");
    {
        // An empty file is enough, since only its removal is checked. The block closes it before
        // the reset, because some platforms refuse to delete an open file.
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The two trends get different non-zero values, so a reset that cleared just one, or copied
    // one into the other, would fail below.
    for (O::SOptimizerRow &r : TavPostProcessingDockTestAccess::m_OptimizerRows(d)) {
        r.fTrend = 0.2f;
        r.fStoredTrend = 0.1f;
    }
    // The button starts disabled, and click() does nothing on a disabled button. Writing the
    // trends directly does not go through the controls, so it is enabled by hand.
    TavPostProcessingDockTestAccess::m_pOptimizeResetButton(d)->setEnabled(true);
    TavPostProcessingDockTestAccess::m_pOptimizeResetButton(d)->click();
    EXPECT_FALSE(QFile::exists(ini));
    for (const O::SOptimizerRow &r : TavPostProcessingDockTestAccess::m_OptimizerRows(d)) {
        EXPECT_EQ(r.fTrend, 0.0f);
        EXPECT_EQ(r.fStoredTrend, 0.0f);
        EXPECT_FLOAT_EQ(r.pSlider->GetValueF(), 0.5f);
    }
}

// Saving and loading are deliberately not symmetric here: the keys are written, but a loaded
// project must not change the optimizer's rows or opacity.
TEST(OptimizerPanel, ProjectHoldsSwitchesAndTrendsButLoadingKeepsThePanel)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("p.ini");
    // The painter lives on the stack and is shared by both docks, so it is declared outside the
    // blocks and outlives them; a dock must not delete it.
    CStencilPainter painter(nullptr);
    {
        PanelFixture f;
        f.dock->SetStencilPainter(&painter);
        // The QSettings object writes its pending values when the block ends, so the next block
        // reads a finished file.
        QSettings s(file, QSettings::IniFormat);
        f.dock->SaveProject(s, dir.path());
    }
    {
        QSettings s(file, QSettings::IniFormat);
        EXPECT_FLOAT_EQ(s.value("PostProcessingDock/m_pOptimizeOpacitySlider").toFloat(), 1.0f);
        for (const char *name : {"DeNoise", "Gamma", "Contrast", "Color", "Sharpen"}) {
            SCOPED_TRACE(name);
            const QString key = QStringLiteral("PostProcessingDock/Optimizer") + name;
            // A key that is absent would read as false and 0, which are the values expected below,
            // so its presence has to be checked first.
            ASSERT_TRUE(s.contains(key + "Checked"));
            EXPECT_FALSE(s.value(key + "Checked").toBool());
            EXPECT_FLOAT_EQ(s.value(key + "Trend").toFloat(), 0.0f);
        }
        // The three values differ from the panel's start state (off, 0 and 1.0). If loading
        // applied them, the last expectations would notice.
        s.setValue("PostProcessingDock/OptimizerGammaChecked", true);
        s.setValue("PostProcessingDock/OptimizerGammaTrend", 0.7f);
        s.setValue("PostProcessingDock/m_pOptimizeOpacitySlider", 0.1f);
    }
    PanelFixture g;
    g.dock->SetStencilPainter(&painter);
    QSettings s(file, QSettings::IniFormat);
    g.dock->LoadProject(s, dir.path());
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_OptimizerRows(g.dock)[1].pButton->isChecked());
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_OptimizerRows(g.dock)[1].fTrend, 0.0f);
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_pOptimizeOpacitySlider(g.dock)->GetValueF(), 1.0f);
}

} // namespace
