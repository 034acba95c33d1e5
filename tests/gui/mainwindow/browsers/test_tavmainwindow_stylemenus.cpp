/*
 * Drives the style, font-size and frame-colour entries of a bare main window and checks what ends
 * up in stylecode.ini, in the window's members, in the menu title and in the check marks. Most
 * tests seed the settings file, trigger an entry and read the result back through
 * TavMainWindowTestAccess and Stored(). Each test builds its own StyleWindow, which deletes the
 * settings file first, so no test sees values stored by an earlier one. The free style also opens
 * the select window, which a static hook answers without a user.
 */
#include "mainwindow/tavmainwindow.h"
#include "mainwindow/tavstyle.h"
#include "mainwindow/tavstyleselectwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>

#include <gtest/gtest.h>
#include "tavmainwindow_testaccess.h"

namespace {

// A bare main window with the style entries, the two submenus and the style
// select window wired as the full window wires them.
struct StyleWindow {
    TavMainWindow w;
    StyleWindow()
    {
        QDir().mkpath(w.Parts().sAppDataPath);
        // The path is shared by every StyleWindow, so a file left behind would hide the defaults
        // that apply when none exists. A failed removal is ignored, because the file may simply
        // not be there.
        QFile::remove(IniPath());
        for (int i = 0; i < 7; ++i) {
            // The array index is the style code while the text counts from one: code 2 is
            // "StyleSheet 3". The window is the parent and owns the action.
            TavMainWindowTestAccess::styleSheetActs(w)[i] = new QAction(QString("StyleSheet %1").arg(i + 1), &w);
            TavMainWindowTestAccess::styleSheetActs(w)[i]->setCheckable(true);
            // The seven presets, the free entry and the three font sizes all connect to this one
            // slot, so a trigger on any of them takes the same way in.
            QObject::connect(TavMainWindowTestAccess::styleSheetActs(w)[i], &QAction::triggered, &w,
                             TavMainWindowTestAccess::styleSheetActClicked());
        }
        TavMainWindowTestAccess::styleSheetFreeAct(w) = new QAction("StyleSheet free", &w);
        TavMainWindowTestAccess::styleSheetFreeAct(w)->setCheckable(true);
        QObject::connect(TavMainWindowTestAccess::styleSheetFreeAct(w), &QAction::triggered, &w,
                         TavMainWindowTestAccess::styleSheetActClicked());
        for (int i = 0; i < 3; ++i) {
            TavMainWindowTestAccess::fontSizeActs(w)[i] = new QAction(QString("Fontsize %1").arg(i + 1), &w);
            TavMainWindowTestAccess::fontSizeActs(w)[i]->setCheckable(true);
            QObject::connect(TavMainWindowTestAccess::fontSizeActs(w)[i], &QAction::triggered, &w,
                             TavMainWindowTestAccess::styleSheetActClicked());
        }
        // Left without text or connection; the frame colour test calls the slot itself and then
        // reads the text it set.
        TavMainWindowTestAccess::frameColorAct(w) = new QAction(&w);
        TavMainWindowTestAccess::m_pStyleMenu(w) = new QMenu("Styles...", &w);
        TavMainWindowTestAccess::m_pFontMenu(w) = new QMenu("Fontsize...", &w);
        TavMainWindowTestAccess::m_pStyleSelectWindow(w) = new TavStyleSelectWindow(&w);
    }
    // The hook is static and outlives the window, so it is cleared here to keep one test's answer
    // from reaching the next.
    ~StyleWindow() { TavStyleSelectWindow::s_RunHook = nullptr; }
    QString IniPath() const { return w.Parts().sAppDataPath + "stylecode.ini"; }
    // A missing key comes back as an invalid QVariant, which toInt() turns into 0 and toBool()
    // into false.
    QVariant Stored(const char *key) const { return QSettings(IniPath(), QSettings::IniFormat).value(key); }
    // Counts over the free entry and the seven presets, leaving out the font sizes. A result of 1
    // shows that the marks exclude each other, although no QActionGroup is set up here.
    int CheckedStyleEntries() const
    {
        int n = TavMainWindowTestAccess::styleSheetFreeAct(w)->isChecked() ? 1 : 0;
        for (QAction *a : TavMainWindowTestAccess::styleSheetActs(w))
            n += a->isChecked() ? 1 : 0;
        return n;
    }
};

} // namespace

TEST(StyleSettings, MissingFileGivesDefaultsAndLogsThem)
{
    StyleWindow s;
    // The capture has to start before the first getter runs, since the getters themselves print
    // the lines checked below.
    testing::internal::CaptureStdout();
    EXPECT_EQ(s.w.Style().StyleCodeFromFolderSettings(), 2);
    EXPECT_EQ(s.w.Style().StyleColorFromFolderSettings(), 0x5f5f5f);
    EXPECT_FALSE(s.w.Style().StyleBorderFromFolderSettings());
    EXPECT_EQ(s.w.Style().StyleFontSizeFromFolderSettings(), 1);
    std::fflush(stdout);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("StyleCodeFromFolderSettings: 2\n"), std::string::npos);
    // The colour is logged in hexadecimal without a prefix, unlike the decimal code and font step.
    EXPECT_NE(log.find("StyleColorFromFolderSettings: 5f5f5f\n"), std::string::npos);
    EXPECT_NE(log.find("StyleBorderFromFolderSettings: 0\n"), std::string::npos);
    EXPECT_NE(log.find("StyleFontSizeFromFolderSettings: 1\n"), std::string::npos);
}

TEST(StyleSettings, MissingKeysReadAsZero)
{
    StyleWindow s;
    {
        // The inner scope matters: the destructor of QSettings writes pending changes, so the file
        // exists before the getters look for it.
        QSettings ini(s.IniPath(), QSettings::IniFormat);
        ini.setValue("stylecode", 5);
    }
    EXPECT_EQ(s.w.Style().StyleCodeFromFolderSettings(), 5);
    // The defaults belong to a missing file, not to a missing key. Once the file exists, an absent
    // colour reads as 0 instead of 0x5f5f5f and an absent font step as 0 instead of 1.
    EXPECT_EQ(s.w.Style().StyleColorFromFolderSettings(), 0);
    EXPECT_FALSE(s.w.Style().StyleBorderFromFolderSettings());
    EXPECT_EQ(s.w.Style().StyleFontSizeFromFolderSettings(), 0);
}

TEST(StyleSettings, PresetEntriesStoreTheirRowAndKeepTheFontStep)
{
    struct Row {
        int code;
        int colour;
        bool border;
    };
    // The row index equals the code, and the even codes are the ones with a border flag of true.
    const Row rows[7] = {{0, 0x635f67, true}, {1, 0x67675f, false}, {2, 0x676767, true}, {3, 0xbfbfbf, false},
                         {4, 0x5f5f67, true}, {5, 0x6f5f5f, false}, {6, 0x6f675f, true}};
    StyleWindow s;
    // Font step 2 differs from the default of 1, so finding 2 after each trigger shows that the
    // stored step was carried over. Code 99 is the free style, so the first preset triggered is a
    // change as well.
    s.w.Style().StyleCodeToFolderSettings(99, 0x123456, false, 2);
    // Walk backwards so that every entry changes the stored code.
    for (int i = 6; i >= 0; --i) {
        TavMainWindowTestAccess::styleSheetActs(s.w)[i]->trigger();
        EXPECT_EQ(s.Stored("stylecode").toInt(), rows[i].code) << i;
        EXPECT_EQ(s.Stored("stylecolor").toInt(), rows[i].colour) << i;
        EXPECT_EQ(s.Stored("styleborder").toBool(), rows[i].border) << i;
        EXPECT_EQ(s.Stored("stylefontsize").toInt(), 2) << i;
        EXPECT_EQ(TavMainWindowTestAccess::m_iStyleCode(s.w), rows[i].code);
        EXPECT_EQ(TavMainWindowTestAccess::m_pStyleMenu(s.w)->title(), QString("Styles... (StyleSheet %1)").arg(i + 1));
        EXPECT_TRUE(TavMainWindowTestAccess::styleSheetActs(s.w)[i]->isChecked());
        // Together with the check above, a count of 1 proves that the entry from the previous pass
        // lost its mark.
        EXPECT_EQ(s.CheckedStyleEntries(), 1);
    }
    EXPECT_EQ(s.Stored("stylecolor").toInt(), 0x635f67);
}

TEST(StyleSettings, SameEntryAgainRewritesAndKeepsItsCheckMark)
{
    StyleWindow s;
    TavMainWindowTestAccess::styleSheetActs(s.w)[3]->trigger();
    TavMainWindowTestAccess::styleSheetActs(s.w)[3]
        ->trigger(); // the click unchecks a checkable entry; the slot checks it again
    EXPECT_TRUE(TavMainWindowTestAccess::styleSheetActs(s.w)[3]->isChecked());
    EXPECT_EQ(s.Stored("stylecode").toInt(), 3);
}

TEST(StyleSettings, FreeStyleDiscardConfirmSameAndBorderOnly)
{
    StyleWindow s;
    // Seeds the file with exactly the values of preset 4, so the select window starts from a
    // colour and flag that belong to a preset.
    s.w.Style().StyleCodeToFolderSettings(4, 0x5f5f67, true, 1);

    // Discarded: nothing picked is kept.
    TavStyleSelectWindow::s_RunHook = [](TavStyleSelectWindow *win) {
        // Picks a colour before discarding, so that there is a change to be dropped.
        win->styleColorSelected(0.2f, 0.7f);
        win->discardClicked();
        return 0;
    };
    TavMainWindowTestAccess::styleSheetFreeAct(s.w)->trigger();
    EXPECT_EQ(TavMainWindowTestAccess::m_iStyleCode(s.w), 4);
    EXPECT_EQ(TavMainWindowTestAccess::m_iStyleColor(s.w), 0x5f5f67);
    // Triggering a checkable action checks it first, so an unchecked free entry shows that the
    // marks were set again from the unchanged code 4.
    EXPECT_FALSE(TavMainWindowTestAccess::styleSheetFreeAct(s.w)->isChecked());
    EXPECT_TRUE(TavMainWindowTestAccess::styleSheetActs(s.w)[4]->isChecked());

    // Confirmed with the same colour and flag: the code stays.
    TavStyleSelectWindow::s_RunHook = [](TavStyleSelectWindow *win) {
        win->confirmClicked();
        return 1;
    };
    TavMainWindowTestAccess::styleSheetFreeAct(s.w)->trigger();
    EXPECT_EQ(TavMainWindowTestAccess::m_iStyleCode(s.w), 4);

    // Only the round-corner box toggled: the free style.
    TavStyleSelectWindow::s_RunHook = [](TavStyleSelectWindow *win) {
        // The flag was seeded as true, so one click makes it false. The colour stays 0x5f5f67, yet
        // the differing flag alone is enough to move the code from 4 to 99.
        win->m_pBorderCheckBox->click();
        win->confirmClicked();
        return 1;
    };
    TavMainWindowTestAccess::styleSheetFreeAct(s.w)->trigger();
    EXPECT_EQ(TavMainWindowTestAccess::m_iStyleCode(s.w), 99);
    EXPECT_EQ(TavMainWindowTestAccess::m_iStyleColor(s.w), 0x5f5f67);
    EXPECT_FALSE(TavMainWindowTestAccess::m_bStyleBorder(s.w));
    EXPECT_EQ(s.Stored("stylecode").toInt(), 99);
    EXPECT_EQ(TavMainWindowTestAccess::m_pStyleMenu(s.w)->title(), QString("Styles... (StyleSheet free)"));
    EXPECT_TRUE(TavMainWindowTestAccess::styleSheetFreeAct(s.w)->isChecked());
    EXPECT_EQ(s.CheckedStyleEntries(), 1);
}

// A font-size change keeps the free style's corners as they were stored.
TEST(StyleSettings, FontSizeChangeKeepsTheCornerFlag)
{
    StyleWindow s;
    s.w.Style().StyleCodeToFolderSettings(99, 0x405060, false, 1);
    // Index 2 stands for font step 2; the seeded step was 1, so the mark has to move from entry 1
    // to entry 2.
    TavMainWindowTestAccess::fontSizeActs(s.w)[2]->trigger();
    EXPECT_EQ(TavMainWindowTestAccess::m_iStyleFontSize(s.w), 2);
    EXPECT_FALSE(TavMainWindowTestAccess::m_bStyleBorder(s.w));
    EXPECT_FALSE(s.Stored("styleborder").toBool());
    EXPECT_EQ(s.Stored("stylecode").toInt(), 99);
    EXPECT_EQ(s.Stored("stylecolor").toInt(), 0x405060);
    EXPECT_TRUE(TavMainWindowTestAccess::fontSizeActs(s.w)[2]->isChecked());
    EXPECT_FALSE(TavMainWindowTestAccess::fontSizeActs(s.w)[1]->isChecked());
    // The round style keeps its round corners too.
    s.w.Style().StyleCodeToFolderSettings(99, 0x405060, true, 2);
    TavMainWindowTestAccess::fontSizeActs(s.w)[0]->trigger();
    EXPECT_TRUE(TavMainWindowTestAccess::m_bStyleBorder(s.w));
    EXPECT_EQ(TavMainWindowTestAccess::m_iStyleFontSize(s.w), 0);
}

TEST(StyleSettings, UnknownCodeChecksNoEntryAndKeepsTheTitle)
{
    StyleWindow s;
    // Sets the member directly and refreshes the menu by hand, which leaves the settings file out
    // of this test.
    TavMainWindowTestAccess::m_iStyleCode(s.w) = 2;
    s.w.Style().setStyleCodeMenuActTextIcon();
    EXPECT_EQ(TavMainWindowTestAccess::m_pStyleMenu(s.w)->title(), QString("Styles... (StyleSheet 3)"));
    // 7 is one past the last preset and is not the free code 99, so no entry matches. The title
    // keeps its last text while all the marks are cleared.
    TavMainWindowTestAccess::m_iStyleCode(s.w) = 7;
    s.w.Style().setStyleCodeMenuActTextIcon();
    EXPECT_EQ(TavMainWindowTestAccess::m_pStyleMenu(s.w)->title(), QString("Styles... (StyleSheet 3)"));
    EXPECT_EQ(s.CheckedStyleEntries(), 0);
    // The font steps run from 0 to 2, so 3 is the first value without an entry.
    TavMainWindowTestAccess::m_iStyleFontSize(s.w) = 3;
    s.w.Style().setStyleFontSizeMenuActTextIcon();
    for (QAction *a : TavMainWindowTestAccess::fontSizeActs(s.w))
        EXPECT_FALSE(a->isChecked());
}

TEST(StyleSettings, FrameColourEntryText)
{
    StyleWindow s;
    // true selects the "Ambient" text and false the "Graukarte" text.
    TavMainWindowTestAccess::frameColorClicked(s.w, true);
    EXPECT_EQ(TavMainWindowTestAccess::frameColorAct(s.w)->text(), QString("Rahmenfarbe: Ambient"));
    TavMainWindowTestAccess::frameColorClicked(s.w, false);
    EXPECT_EQ(TavMainWindowTestAccess::frameColorAct(s.w)->text(), QString("Rahmenfarbe: Graukarte"));
}
