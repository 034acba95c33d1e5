/*
 * Tests the About window's texts, browsers and Ok button, the command that runs it, and the
 * homepage link in its first browser. Members of the main window that are not public are reached
 * through TavMainWindowTestAccess. Two pieces of global state are changed on the way, the static
 * run hook and the application's translators; the test that sets one takes it back before it ends,
 * so the next test starts clear.
 */
#include "mainwindow/tavaboutwindow.h"
#include "mainwindow/tavmainwindow.h"

#include <QPushButton>
#include <QCoreApplication>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTranslator>
#include <QUrl>

#include <gtest/gtest.h>
#include "tavmainwindow_testaccess.h"

TEST(AboutWindow, UntranslatedVersionLineShowsTheKeys)
{
    EXPECT_EQ(TavAboutWindow::VersionText("https://example.org"),
              QString("<H4>VERSION_NAME TORVALE TORVALE VERSION_PRAVISEL - V2.23.02756 - About Legal Text"));
}

TEST(AboutWindow, BrowsersOpenLinksOutsideAndOkCloses)
{
    // The main window is declared first, so the About window that was given its address is
    // destroyed before it.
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
    // The hook stands in for running the window, so the test does not block. It holds a reference
    // to the local counter and must be reset before this function returns.
    TavAboutWindow::s_RunHook = [&runs](TavAboutWindow *) {
        ++runs;
        return 0;
    };
    TavMainWindowTestAccess::about(main);
    TavAboutWindow::s_RunHook = nullptr;
    EXPECT_EQ(runs, 1);
}

// The shipped homepage address is a bare host name; the About window's link
// must carry a scheme, or the browser takes it for a relative address and
// the click does nothing.
TEST(AboutWindow, HomepageLinkIsAWebAddress)
{
    // Answers just two keys. For others it returns a null QString, on which Qt goes on to the next
    // translator and in the end to the source text.
    class Translator : public QTranslator {
    public:
        QString translate(const char *context, const char *source, const char *, int) const override
        {
            if (QLatin1String(context) == QLatin1String("TavAboutWindow") &&
                QLatin1String(source) == QLatin1String("About Legal Text"))
                return QStringLiteral("Homepage: <a href=\"CODE_HOMEPAGEURL\">CODE_HOMEPAGEURL</a>");
            return QLatin1String(context) == QLatin1String("TavMainWindow") &&
                           QLatin1String(source) == QLatin1String("HomepageURL TORVALE PRAVISEL")
                       ? QStringLiteral("www.torvale.example")
                       : QString();
        }
        // A QTranslator without a loaded file counts as empty, and installTranslator() reports
        // failure for an empty one.
        bool isEmpty() const override { return false; }
    } translator;
    QCoreApplication::installTranslator(&translator);
    TavMainWindow main;
    TavMainWindowTestAccess::LoadAllLinkIniInformation(main);
    EXPECT_EQ(main.Parts().sHomepageUrl, QString("https://www.torvale.example"));
    TavAboutWindow win(&main);
    // Removed before the first ASSERT, which could leave the function while the application still
    // points to this local object.
    QCoreApplication::removeTranslator(&translator);
    QTextDocument *doc = win.m_pBrowsers[0]->document();
    QStringList links;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor())
                links << it.fragment().charFormat().anchorHref();
    // With no links the loop below would check nothing and pass.
    ASSERT_FALSE(links.isEmpty());
    for (const QString &link : links) {
        EXPECT_EQ(QUrl(link).scheme(), QString("https")) << link.toStdString();
        EXPECT_EQ(QUrl(link).host(), QString("www.torvale.example")) << link.toStdString();
    }
}
