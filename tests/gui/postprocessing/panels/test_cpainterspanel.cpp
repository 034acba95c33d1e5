// The painter panels: the on/off buttons and the two library switches, what
// a painter window sees while it is open, the state after it closes, the
// dock modes and the project keys.
#include "panel_fixture.h"

#include "MP_calc.h"
#include "tools/cstencilpainter.h"
#include "options/options.h"

#include <QGroupBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>
#include "tavpostprocessingdock_testaccess.h"

namespace {

using D = TavPostProcessingDockWidget;

// Records what the painter window got and answers it.
struct PainterFixture : PanelFixture {
    // One entry per opened window. The two library modes are stored at the moment of the call,
    // because the dock changes them again once the window has closed.
    struct SCall {
        bool stencil;
        int selectiveMode, stencilMode;
        // Points at the picture the dock handed over; it is kept for comparing addresses and is
        // not owned.
        unsigned short *picture;
        int w, h;
    };
    std::vector<SCall> calls;
    // The window's answer to the dock: true stands for accepted, false for cancelled.
    bool accept = false;
    // 8 x 4 pixels with three values each, 96 in total. The size has to agree with the one
    // reported by the picture hook below.
    std::vector<unsigned short> picture = std::vector<unsigned short>(8 * 4 * 3, 1000);
    PainterFixture()
    {
        // The hook is a static member shared by all docks and it captures this fixture, so the
        // destructor has to take it out again.
        D::s_RunPainterWindow = [this](bool stencil, unsigned short *p, int w, int h) {
            calls.push_back({stencil, MP_UI_GetPPSelectiveCalcMode(), MP_UI_GetPPStencilCopyMode(), p, w, h});
            return accept;
        };
        // Returns the same picture whether or not the processed one is asked for, so a test can
        // recognise it by its address.
        D::s_RadarPicture = [this](bool, int *w, int *h) {
            *w = 8;
            *h = 4;
            return picture.data();
        };
    }
    // Removes the hooks before the members they use are destroyed. The two library modes are
    // global, so they are put back to 0 and 1 or they would leak into the next test.
    ~PainterFixture()
    {
        D::s_RunPainterWindow = nullptr;
        D::s_RadarPicture = nullptr;
        MP_UI_SetPPSelectiveCalcMode(0);
        MP_UI_SetPPStencilCopyMode(1);
    }
};

// Building the dock has to switch the selective layer on in the library as well as on its button.
// Both panels then follow the dock mode: hidden in expert mode, shown in finish mode.
TEST(PainterPanels, BuiltSwitchedOnAndShownInFinishModeOnly)
{
    // Set to 0 before the dock exists, so the 1 expected below can come only from building it.
    MP_UI_SetPPSelectiveCalcMode(0);
    PainterFixture f;
    D &d = *f.dock;
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSelectivePainterGroupBox(d)->title(), "lokale Anpassungen");
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pStencilGroupBox(d)->title(), "Kratzer/Sensorverunreinigungen");
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pSelectivePainterActiveButton(d)->isChecked());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pStencilActiveButton(d)->isChecked());
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSelectivePainterActiveButton(d)->size(), QSize(22, 22));
    EXPECT_EQ(MP_UI_GetPPSelectiveCalcMode(), 1);
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pSelectivePainterGroupBox(d)->isHidden());
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pStencilGroupBox(d)->isHidden());
    TavPostProcessingDockTestAccess::m_pExpertModeButton(d)->click();
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pSelectivePainterGroupBox(d)->isHidden());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pStencilGroupBox(d)->isHidden());
    TavPostProcessingDockTestAccess::m_pFinishModeButton(d)->click();
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pStencilGroupBox(d)->isHidden());
}

// Runs the same steps for both panels: the click has to reach the library mode that belongs to
// that button and recalculate once.
TEST(PainterPanels, OnOffButtonsSetTheLibrarySwitchesAndRecalculate)
{
    PainterFixture f;
    D &d = *f.dock;
    // Pairs a button with the getter of its library mode, so a button wired to the other panel's
    // mode fails.
    const struct {
        QPushButton *button;
        int (*mode)();
    } cases[] = {{TavPostProcessingDockTestAccess::m_pSelectivePainterActiveButton(d), &MP_UI_GetPPSelectiveCalcMode},
                 {TavPostProcessingDockTestAccess::m_pStencilActiveButton(d), &MP_UI_GetPPStencilCopyMode}};
    for (const auto &c : cases) {
        f.ClearUpdates();
        // The buttons start switched on, so the first click gives mode 0 and the second gives mode
        // 1, with two updates in total.
        c.button->click();
        EXPECT_EQ(c.mode(), 0);
        c.button->click();
        EXPECT_EQ(c.mode(), 1);
        EXPECT_EQ(f.Updates(), 2);
    }
}

// Runs once cancelled and once accepted. The stencil copies are off only while the window is open,
// the selective layer ends switched on either way, and just the accepted run asks for a new
// calculation.
TEST(PainterPanels, SelectiveWindowSeesNoStencilsAndLeavesItsLayerOn)
{
    for (bool accept : {false, true}) {
        SCOPED_TRACE(accept);
        PainterFixture f;
        D &d = *f.dock;
        f.accept = accept;
        // Starting from off makes the switched-on state at the end a result of the window, not of
        // the build.
        TavPostProcessingDockTestAccess::m_pSelectivePainterActiveButton(d)->click(); // off
        // With the copies on beforehand, the 0 recorded in the call shows the dock turned them
        // off, and the 1 afterwards shows it turned them back on.
        MP_UI_SetPPStencilCopyMode(1);
        // Full-size mode: the window is opened after one recalculation.
        COptions::getInstance()->m_bPreviewMode = false;
        // The click that switched the layer off has already recalculated; both the counter and the
        // flag are cleared so they tell about the window alone.
        f.ClearUpdates();
        f.stack.m_bRecalcNeeded = false;
        TavPostProcessingDockTestAccess::m_pSelectivePainterOpenButton(d)->click();
        // An ASSERT, since the lines below read the first entry and an empty list has none.
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_FALSE(f.calls[0].stencil);
        EXPECT_EQ(f.calls[0].selectiveMode, 0); // as it was before opening
        EXPECT_EQ(f.calls[0].stencilMode, 0);
        EXPECT_EQ(MP_UI_GetPPStencilCopyMode(), 1);
        EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pSelectivePainterActiveButton(d)->isChecked());
        EXPECT_EQ(MP_UI_GetPPSelectiveCalcMode(), 1);
        // The render before opening is a view for the window, no edit: only
        // the accepted window asks for the change.
        EXPECT_EQ(f.stack.m_bRecalcNeeded, accept);
        // One update renders the view before opening; accepting adds a second one.
        EXPECT_EQ(f.Updates(), accept ? 2 : 1);
    }
}

// The stencil window gets the picture from the picture hook, with its size, and its own layer ends
// switched on even when the window was cancelled.
TEST(PainterPanels, StencilPainterGetsThePostProcessedPictureWithItsStencilsOn)
{
    for (bool accept : {false, true}) {
        SCOPED_TRACE(accept);
        PainterFixture f;
        D &d = *f.dock;
        f.accept = accept;
        // As with the selective panel, starting from off shows that the window run is what
        // switches the layer on.
        TavPostProcessingDockTestAccess::m_pStencilActiveButton(d)->click(); // off
        // The selective layer is on and has to stay on during the call, unlike the stencil copies
        // in the test above.
        MP_UI_SetPPSelectiveCalcMode(1);
        f.ClearUpdates();
        TavPostProcessingDockTestAccess::m_pStencilOpenButton(d)->click();
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_TRUE(f.calls[0].stencil);
        // Equal addresses mean the dock passed the hook's buffer on and did not make a copy.
        EXPECT_EQ(f.calls[0].picture, f.picture.data());
        EXPECT_EQ(f.calls[0].w, 8);
        EXPECT_EQ(f.calls[0].h, 4);
        EXPECT_EQ(f.calls[0].stencilMode, 0); // restored to the switched-off state
        EXPECT_EQ(f.calls[0].selectiveMode, 1);
        EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pStencilActiveButton(d)->isChecked());
        EXPECT_EQ(MP_UI_GetPPStencilCopyMode(), 1);
    }
}

// Saves both switches off, loads them into a fresh dock, then loads a project without the keys.
// After loading, the buttons and the library modes have to agree in both cases.
TEST(PainterPanels, ProjectCarriesBothSwitches)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("p.ini");
    CStencilPainter painter(nullptr);
    {
        PainterFixture f;
        f.dock->SetStencilPainter(&painter);
        // Both buttons are switched off because on is the built state; a saved on could not be
        // told from a default.
        TavPostProcessingDockTestAccess::m_pStencilActiveButton(f.dock)->click();
        TavPostProcessingDockTestAccess::m_pSelectivePainterActiveButton(f.dock)->click();
        QSettings s(file, QSettings::IniFormat);
        f.dock->SaveProject(s, dir.path());
        // The default is true, so a key that was never written fails here and does not pass as
        // false.
        EXPECT_FALSE(s.value("PostProcessingDock/StencilActive", true).toBool());
        EXPECT_FALSE(s.value("PostProcessingDock/SelectivePainterActive", true).toBool());
    }
    {
        // The new dock starts with both buttons on, so the off states below have to come from the
        // file.
        PainterFixture g;
        g.dock->SetStencilPainter(&painter);
        QSettings s(file, QSettings::IniFormat);
        g.dock->LoadProject(s, dir.path());
        EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pStencilActiveButton(g.dock)->isChecked());
        EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pSelectivePainterActiveButton(g.dock)->isChecked());
        EXPECT_EQ(MP_UI_GetPPStencilCopyMode(), 0);
        EXPECT_EQ(MP_UI_GetPPSelectiveCalcMode(), 0);
    }
    {
        // Without the keys the buttons stay and the switches follow them.
        PainterFixture h;
        h.dock->SetStencilPainter(&painter);
        // Set after the dock was built: the buttons are now on while the library is off. The 1s
        // below show that loading passes the button states on even when it finds no keys.
        MP_UI_SetPPStencilCopyMode(0);
        MP_UI_SetPPSelectiveCalcMode(0);
        // No such file exists, so QSettings starts without any keys.
        QSettings s(dir.filePath("empty.ini"), QSettings::IniFormat);
        h.dock->LoadProject(s, dir.path());
        EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pStencilActiveButton(h.dock)->isChecked());
        EXPECT_EQ(MP_UI_GetPPStencilCopyMode(), 1);
        EXPECT_EQ(MP_UI_GetPPSelectiveCalcMode(), 1);
    }
}

} // namespace
