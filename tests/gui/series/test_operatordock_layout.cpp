// The HDR algorithms dock as the photographer meets it with a series open:
// its scroll area shows the whole preset group, docked and floating.
#include "mainwindow/tavmainwindow.h"
#include "tavoperatordock_testaccess.h"

#include "series/tavoperatordockwidget.h"

#include "gui_combobox.h"

#include <QApplication>
#include <QGroupBox>
#include <QScrollArea>

#include <gtest/gtest.h>

// Measures one operator dock twice in the same main window, docked first and then floating, and
// compares the lower edge of the preset group and the height of the content with the height of the
// scroll area's viewport.
TEST(OperatorDockLayout, TheAlgorithmsDockShowsItsPresetsDockedAndFloating)
{
    TavMainWindow window(-1, QString(), "Linux");
    window.resize(1500, 1000);
    window.show();
    QApplication::processEvents();
    TavOperatorDockWidget *dock = window.Parts().pOperatorDock;
    ASSERT_NE(dock, nullptr);
    for (const bool floating : {false, true}) {
        SCOPED_TRACE(floating ? "floating" : "docked");
        dock->show();
        dock->setFloating(floating);
        // Showing and floating post layout events whose handling can post more, so several rounds
        // run before anything is measured.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        QScrollArea *area = dock->findChild<QScrollArea *>();
        ASSERT_NE(area, nullptr);
        const QRect box = TavOperatorDockTestAccess::m_pHDRPresetGroupBox(dock)->geometry();
        // Only the height is taken from the geometry, since its position is relative to the
        // parent. A box 200 px high starting 12 px down the viewport ends at 212, so the viewport
        // needs at least 212 px.
        const QPoint bottom =
            TavOperatorDockTestAccess::m_pHDRPresetGroupBox(dock)->mapTo(area->viewport(), QPoint(0, box.height()));
        EXPECT_LE(bottom.y(), area->viewport()->height())
            << "the presets are cut off: the viewport is " << area->viewport()->height() << " px high";
        EXPECT_TRUE(TavOperatorDockTestAccess::m_pHDRPresetComboBox(dock)->isVisibleTo(dock));
        EXPECT_LE(dock->ContentWidget()->height(), area->viewport()->height()) << "the content needs scrolling";
    }
}
