/*
 * Clicks buttons in the two picker windows and checks that a click stores its index and hides the
 * window, and that the next show() sets the index back to -1.
 */
#include "mainwindow/tavgradientwindow.h"
#include "bare_main_window.h"
#include "mainwindow/tavtmstylewindow.h"

#include <QPushButton>

#include <gtest/gtest.h>

TEST(TMStyleWindow, ClickRecordsTheIndexAndShowResets)
{
    CBareMainWindow main;
    TavTMStyleWindow win(main.get());
    EXPECT_EQ(win.m_iSelectedStyle, -1);
    win.show();
    win.m_pStyleButtons[3]->click();
    EXPECT_EQ(win.m_iSelectedStyle, 3);
    EXPECT_FALSE(win.isVisible());
    win.show();
    EXPECT_EQ(win.m_iSelectedStyle, -1);
    // Closing without a click leaves -1, so a dismissed window differs from a pick of index 0.
    win.close();
    EXPECT_EQ(win.m_iSelectedStyle, -1);
    win.show();
    win.CloseControlled();
    EXPECT_FALSE(win.isVisible());
    EXPECT_EQ(win.m_iSelectedStyle, -1);
}

TEST(GradientWindow, LastButtonAndCloseButton)
{
    CBareMainWindow main;
    TavGradientWindow win(main.get());
    win.show();
    // The highest index tried here; index 0 follows below, after a close without a pick.
    win.m_pGradientButtons[55]->click();
    EXPECT_EQ(win.m_iSelectedGradient, 55);
    EXPECT_FALSE(win.isVisible());
    win.show();
    EXPECT_EQ(win.m_iSelectedGradient, -1);
    win.m_pCloseButton->click();
    EXPECT_FALSE(win.isVisible());
    EXPECT_EQ(win.m_iSelectedGradient, -1);
    win.show();
    win.m_pGradientButtons[0]->click();
    EXPECT_EQ(win.m_iSelectedGradient, 0);
}
