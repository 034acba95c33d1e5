// The welcome window's "Fenster immer anzeigen": the choice is kept in
// welcome.ini of the application data folder for the next start, the main
// window shows the window at start only while it is ticked, the window
// layout's reset ticks it again, and a choice that cannot be stored is said.
#include "content/tavwelcomewindow.h"
#include "mainwindow/tavmainwindow.h"
#include "tavmainwindow_testaccess.h"
#include "appdata.h"
#include "services/tavmessagebox.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QCheckBox *ShowAgainBox(TavWelcomeWindow &w) { return w.findChild<QCheckBox *>(); }

bool StoredChoice(const QString &folder)
{
    return QSettings(folder + "welcome.ini", QSettings::IniFormat).value("m_pShowAgainCheckBox", true).toBool();
}

} // namespace

TEST(TavWelcomeWindow, TheChoiceIsKeptForTheNextStartAndResetTicksItAgain)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    {
        TavWelcomeWindow first("<p>Start</p>", folder, nullptr);
        ASSERT_NE(ShowAgainBox(first), nullptr);
        EXPECT_EQ(ShowAgainBox(first)->text(), QString("Fenster immer anzeigen"));
        EXPECT_TRUE(first.ShowsAtStart()); // ticked before any choice
        EXPECT_FALSE(QFile::exists(folder + "welcome.ini"));
        ShowAgainBox(first)->click();
        EXPECT_FALSE(first.ShowsAtStart());
        EXPECT_FALSE(StoredChoice(folder));
    }
    {
        TavWelcomeWindow next("<p>Start</p>", folder, nullptr);
        EXPECT_FALSE(next.ShowsAtStart());
        next.Reset();
        EXPECT_TRUE(next.ShowsAtStart());
        EXPECT_TRUE(StoredChoice(folder));
    }
    TavWelcomeWindow last("<p>Start</p>", folder, nullptr);
    EXPECT_TRUE(last.ShowsAtStart());
    // Reset on a ticked box stores it as well.
    QFile::remove(folder + "welcome.ini");
    last.Reset();
    EXPECT_TRUE(QFile::exists(folder + "welcome.ini"));
    EXPECT_TRUE(StoredChoice(folder));
}

TEST(TavWelcomeWindow, AChoiceThatCannotBeStoredIsSaid)
{
    QTemporaryDir dir;
    QFile blocker(dir.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QStringList titles;
    const auto previous = TavMessageBox::SetAnswerHook([&titles](const TavMessageBox &box) {
        titles << box.windowTitle();
        return 0;
    });
    TavWelcomeWindow w("<p>Start</p>", dir.path() + "/file/", nullptr);
    ShowAgainBox(w)->click();
    TavMessageBox::SetAnswerHook(previous);
    EXPECT_EQ(titles, QStringList{"Fehler"});
}

// The main window: not shown at start while unticked; the window layout's
// reset ticks the choice again for the next start.
TEST(TavWelcomeWindow, TheMainWindowShowsItOnlyWhileTicked)
{
    const QString folder = Platform::AppDataFolder();
    ASSERT_TRUE(QDir().mkpath(folder));
    QSettings(folder + "welcome.ini", QSettings::IniFormat).setValue("m_pShowAgainCheckBox", false);
    {
        TavMainWindow window(-1, QString(), "Linux");
        TavWelcomeWindow *welcome = TavMainWindowTestAccess::m_pWelcomeWindow(window);
        ASSERT_NE(welcome, nullptr);
        EXPECT_FALSE(welcome->ShowsAtStart());
        TavMainWindowTestAccess::m_iWelcomeShown(window) = 0;
        ASSERT_TRUE(QMetaObject::invokeMethod(&window, "showWelcomeWindow"));
        EXPECT_FALSE(welcome->isVisible());

        ASSERT_TRUE(QMetaObject::invokeMethod(&window, "resetWindowState"));
        EXPECT_TRUE(welcome->ShowsAtStart());
        EXPECT_TRUE(StoredChoice(folder));
    }
    TavMainWindow window(-1, QString(), "Linux");
    TavWelcomeWindow *welcome = TavMainWindowTestAccess::m_pWelcomeWindow(window);
    TavMainWindowTestAccess::m_iWelcomeShown(window) = 0;
    ASSERT_TRUE(QMetaObject::invokeMethod(&window, "showWelcomeWindow"));
    EXPECT_TRUE(welcome->isVisible());
    welcome->hide();
    QFile::remove(folder + "welcome.ini");
}
