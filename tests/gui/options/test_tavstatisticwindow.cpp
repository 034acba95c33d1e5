/*
 * Checks that the statistics window rebuilds its text from the registered usage counters at each
 * show, and that the page comes out empty once no counters are registered.
 */
#include "options/tavstatisticwindow.h"

#include "statistic/tavstatistic.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTextBrowser>

TEST(StatisticWindow, ShowsThePageBuiltAtEachShow)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TavStatistic statistic(dir.path() + "/");
    SetUsageCounters(&statistic);
    TavStatisticWindow w(nullptr);
    EXPECT_EQ(w.windowModality(), Qt::ApplicationModal);

    statistic.HandleValue("m_iBenchmarkOpened", 1);
    w.show();
    const QString first = w.TextView()->toPlainText();
    EXPECT_FALSE(first.isEmpty());
    w.hide();

    statistic.HandleValue("m_iBenchmarkOpened", 6);
    w.show();
    const QString second = w.TextView()->toPlainText();
    EXPECT_NE(first, second); // the counter went from 1 to 7
    EXPECT_TRUE(second.contains("7"));
    w.CloseControlled();
    EXPECT_FALSE(w.isVisible());

    // The window is hidden by now, so UpdateText is called directly to rebuild the page without
    // counters.
    SetUsageCounters(nullptr);
    w.UpdateText();
    EXPECT_TRUE(w.TextView()->toPlainText().isEmpty());
}
