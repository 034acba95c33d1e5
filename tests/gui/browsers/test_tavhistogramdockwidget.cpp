/*
 * Builds the histogram dock under a main window, checks its start state, then clicks its controls
 * and counts the emitted signals with spies.
 */
#include "_qlabel.h"
#include "tavhistogramdockwidget.h"
#include "tavmainwindow.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

TEST(HistogramDock, BoxesLabelAndClose)
{
    // main comes first so that dock is destroyed before its parent; a parent destroyed first would
    // delete a child that lives on the stack.
    TavMainWindow main;
    TavHistogramDockWidget dock("HDR-Histogramm", &main);
    EXPECT_TRUE(dock.m_pLuminanceCheckBox->isChecked());
    EXPECT_TRUE(dock.m_pRedCheckBox->isChecked());
    EXPECT_TRUE(dock.m_pGreenCheckBox->isChecked());
    EXPECT_TRUE(dock.m_pBlueCheckBox->isChecked());
    EXPECT_FALSE(dock.m_pCumulativeCheckBox->isChecked());
    EXPECT_EQ(dock.m_pHistogramLabel->size(), QSize(270, 160));

    // A spy counts only what is emitted after its creation, so all three stand before the first
    // click.
    QSignalSpy update(&dock, &TavHistogramDockWidget::updateHistogram);
    QSignalSpy show(&dock, &TavHistogramDockWidget::showHistogram);
    QSignalSpy closed(&dock, &TavHistogramDockWidget::closeClicked);
    dock.m_pRedCheckBox->click();
    EXPECT_EQ(update.count(), 1);
    EXPECT_FALSE(dock.m_pRedCheckBox->isChecked());
    QTest::mouseClick(dock.m_pHistogramLabel, Qt::LeftButton);
    EXPECT_EQ(show.count(), 1);
    dock.show();
    dock.close();
    EXPECT_EQ(closed.count(), 1);

    QPixmap p(270, 160);
    p.fill(Qt::red);
    dock.SetPixmap(p);
    EXPECT_EQ(dock.m_pHistogramLabel->pixmap().size(), QSize(270, 160));
}
