#include "mainwindow/tavaboutwindow.h"
#include "mainwindow/tavmainwindow.h"

#include <QPushButton>
#include <QTextBrowser>

#include <gtest/gtest.h>
#include "tavmainwindow_testaccess.h"

TEST(AboutWindow, UntranslatedVersionLineShowsTheKeys)
{
    EXPECT_EQ(TavAboutWindow::VersionText("https://example.org"),
              QString("<H4>VERSION_NAME TORVALE TORVALE VERSION_PRAVISEL - V2.23.02756 - About Legal Text"));
}

TEST(AboutWindow, BrowsersOpenLinksOutsideAndOkCloses)
{
    TavMainWindow main;
    TavAboutWindow win(&main);
    EXPECT_EQ(win.windowTitle(), QString("Über Torvale Quorvels"));
    for (QTextBrowser *b : win.m_pBrowsers) {
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->openExternalLinks());
        EXPECT_TRUE(b->isReadOnly());
        EXPECT_EQ(b->contextMenuPolicy(), Qt::NoContextMenu);
    }
    EXPECT_EQ(win.m_pBrowsers[0]->height(), 80);
    EXPECT_EQ(win.m_pBrowsers[1]->height(), 120);
    EXPECT_TRUE(win.m_pBrowsers[1]->toPlainText().contains("About credits Liste"));
    win.show();
    win.m_pOkButton->click();
    EXPECT_FALSE(win.isVisible());
}

TEST(AboutWindow, AboutCommandRunsTheWindow)
{
    TavMainWindow main;
    TavMainWindowTestAccess::m_pAboutWindow(main) = new TavAboutWindow(&main);
    int runs = 0;
    TavAboutWindow::s_RunHook = [&runs](TavAboutWindow *) {
        ++runs;
        return 0;
    };
    main.about();
    TavAboutWindow::s_RunHook = nullptr;
    EXPECT_EQ(runs, 1);
}
