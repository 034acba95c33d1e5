// The export buttons of a plug-in run: which of the four a host and a
// plug-in type show, and the cancel that ends without the save question.
#include "panel_fixture.h"

#include "MP_calc.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using D = TavPostProcessingDockWidget;

// All four buttons exist from the start and are only shown later. They must sit inside the title
// bar widget, and their text begins with two blanks.
TEST(ExportButtons, BuiltHiddenInTheTitleColumn)
{
    PanelFixture f;
    D &d = *f.dock;
    for (QPushButton *b : {d.m_pExportLRButton, d.m_pExportPSButton, d.m_pExportPSEButton, d.m_pExportCancelButton}) {
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->isHidden());
        EXPECT_TRUE(b->text().startsWith("  "));
        EXPECT_FALSE(b->icon().isNull());
        EXPECT_TRUE(d.titleBarWidget()->isAncestorOf(b));
    }
    EXPECT_EQ(d.m_pExportLRButton->text(), "  Export -> Lightroom");
    EXPECT_EQ(d.m_pExportLRButton->height(), 46);
    EXPECT_EQ(d.m_pExportCancelButton->text(), "  Abbrechen");
    EXPECT_EQ(d.m_pExportCancelButton->height(), 36);
}

TEST(ExportButtons, VisibilityFollowsHostAndPluginType)
{
    // Names are compared exactly: lower case or a trailing blank shows nothing. Cancel depends on
    // the type alone, so an empty application with "FILTER" still shows it.
    const struct {
        const char *application;
        const char *type;
        bool lr, ps, pse, cancel;
    } cases[] = {
        {"Lightroom", "FILTER", true, false, false, true},
        {"Photoshop", "FILTER", false, true, false, true},
        {"Photoshop Elements", "", false, false, true, false},
        {"Photoshop", "AUTOMATE", false, true, false, false},
        {"lightroom", "filter", false, false, false, false},
        {"Photoshop Elements ", "FILTER ", false, false, false, false},
        {"none", "", false, false, false, false},
        {"", "FILTER", false, false, false, true},
    };
    // One dock serves all rows, so each call must also hide what the row before had shown.
    PanelFixture f;
    D &d = *f.dock;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.application << "|" << c.type);
        d.SetExportAreaByImportApplication(c.application, c.type);
        EXPECT_EQ(!d.m_pExportLRButton->isHidden(), c.lr);
        EXPECT_EQ(!d.m_pExportPSButton->isHidden(), c.ps);
        EXPECT_EQ(!d.m_pExportPSEButton->isHidden(), c.pse);
        EXPECT_EQ(!d.m_pExportCancelButton->isHidden(), c.cancel);
    }
}

TEST(ExportButtons, CancelTurnsTheSaveQuestionOff)
{
    PanelFixture f;
    // The mode is held outside the dock and outlives the test, so it is saved here and put back at
    // the end.
    const int before = MP_UI_GetAskForSaveProjectMode();
    // Set to 1 first, so that the 0 read later can only come from the click.
    MP_UI_SetAskForSaveProjectMode(1);
    f.dock->SetExportAreaByImportApplication("Photoshop", "FILTER");
    f.dock->m_pExportCancelButton->click();
    EXPECT_EQ(MP_UI_GetAskForSaveProjectMode(), 0);
    // Cancelling must not start a recalculation.
    EXPECT_EQ(f.Updates(), 0);
    MP_UI_SetAskForSaveProjectMode(before);
}

} // namespace
