#include "tavmainwindow.h"
#include "tavstyleselectwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

// A bare main window with the style entries, the two submenus and the style
// select window wired as the full window wires them.
struct StyleWindow
{
    TavMainWindow w;
    StyleWindow()
    {
        QDir().mkpath(w.m_sAppDataPath);
        QFile::remove(IniPath());
        for (int i = 0; i < 7; ++i) {
            w.styleSheetActs[i] = new QAction(QString("StyleSheet %1").arg(i + 1), &w);
            w.styleSheetActs[i]->setCheckable(true);
            QObject::connect(w.styleSheetActs[i], &QAction::triggered, &w, &TavMainWindow::styleSheetActClicked);
        }
        w.styleSheetFreeAct = new QAction("StyleSheet free", &w);
        w.styleSheetFreeAct->setCheckable(true);
        QObject::connect(w.styleSheetFreeAct, &QAction::triggered, &w, &TavMainWindow::styleSheetActClicked);
        for (int i = 0; i < 3; ++i) {
            w.fontSizeActs[i] = new QAction(QString("Fontsize %1").arg(i + 1), &w);
            w.fontSizeActs[i]->setCheckable(true);
            QObject::connect(w.fontSizeActs[i], &QAction::triggered, &w, &TavMainWindow::styleSheetActClicked);
        }
        w.frameColorAct = new QAction(&w);
        w.m_pStyleMenu = new QMenu("Styles...", &w);
        w.m_pFontMenu = new QMenu("Fontsize...", &w);
        w.m_pStyleSelectWindow = new TavStyleSelectWindow(&w);
    }
    ~StyleWindow() { TavStyleSelectWindow::s_RunHook = nullptr; }
    QString IniPath() const { return w.m_sAppDataPath + "stylecode.ini"; }
    QVariant Stored(const char* key) const { return QSettings(IniPath(), QSettings::IniFormat).value(key); }
    int CheckedStyleEntries() const
    {
        int n = w.styleSheetFreeAct->isChecked() ? 1 : 0;
        for (QAction* a : w.styleSheetActs)
            n += a->isChecked() ? 1 : 0;
        return n;
    }
};

} // namespace

TEST(StyleSettings, MissingFileGivesDefaultsAndLogsThem)
{
    StyleWindow s;
    testing::internal::CaptureStdout();
    EXPECT_EQ(s.w.StyleCodeFromFolderSettings(), 2);
    EXPECT_EQ(s.w.StyleColorFromFolderSettings(), 0x5f5f5f);
    EXPECT_FALSE(s.w.StyleBorderFromFolderSettings());
    EXPECT_EQ(s.w.StyleFontSizeFromFolderSettings(), 1);
    std::fflush(stdout);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("StyleCodeFromFolderSettings: 2\n"), std::string::npos);
    EXPECT_NE(log.find("StyleColorFromFolderSettings: 5f5f5f\n"), std::string::npos);
    EXPECT_NE(log.find("StyleBorderFromFolderSettings: 0\n"), std::string::npos);
    EXPECT_NE(log.find("StyleFontSizeFromFolderSettings: 1\n"), std::string::npos);
}

TEST(StyleSettings, MissingKeysReadAsZero)
{
    StyleWindow s;
    {
        QSettings ini(s.IniPath(), QSettings::IniFormat);
        ini.setValue("stylecode", 5);
    }
    EXPECT_EQ(s.w.StyleCodeFromFolderSettings(), 5);
    EXPECT_EQ(s.w.StyleColorFromFolderSettings(), 0);
    EXPECT_FALSE(s.w.StyleBorderFromFolderSettings());
    EXPECT_EQ(s.w.StyleFontSizeFromFolderSettings(), 0);
}

TEST(StyleSettings, PresetEntriesStoreTheirRowAndKeepTheFontStep)
{
    struct Row { int code; int colour; bool border; };
    const Row rows[7] = {{0, 0x635f67, true}, {1, 0x67675f, false}, {2, 0x676767, true}, {3, 0xbfbfbf, false},
                         {4, 0x5f5f67, true}, {5, 0x6f5f5f, false}, {6, 0x6f675f, true}};
    StyleWindow s;
    s.w.StyleCodeToFolderSettings(99, 0x123456, false, 2);
    // Walk backwards so that every entry changes the stored code.
    for (int i = 6; i >= 0; --i) {
        s.w.styleSheetActs[i]->trigger();
        EXPECT_EQ(s.Stored("stylecode").toInt(), rows[i].code) << i;
        EXPECT_EQ(s.Stored("stylecolor").toInt(), rows[i].colour) << i;
        EXPECT_EQ(s.Stored("styleborder").toBool(), rows[i].border) << i;
        EXPECT_EQ(s.Stored("stylefontsize").toInt(), 2) << i;
        EXPECT_EQ(s.w.m_iStyleCode, rows[i].code);
        EXPECT_EQ(s.w.m_pStyleMenu->title(), QString("Styles... (StyleSheet %1)").arg(i + 1));
        EXPECT_TRUE(s.w.styleSheetActs[i]->isChecked());
        EXPECT_EQ(s.CheckedStyleEntries(), 1);
    }
    EXPECT_EQ(s.Stored("stylecolor").toInt(), 0x635f67);
}

TEST(StyleSettings, SameEntryAgainRewritesAndKeepsItsCheckMark)
{
    StyleWindow s;
    s.w.styleSheetActs[3]->trigger();
    s.w.styleSheetActs[3]->trigger(); // the click unchecks a checkable entry; the slot checks it again
    EXPECT_TRUE(s.w.styleSheetActs[3]->isChecked());
    EXPECT_EQ(s.Stored("stylecode").toInt(), 3);
}

TEST(StyleSettings, FreeStyleDiscardConfirmSameAndBorderOnly)
{
    StyleWindow s;
    s.w.StyleCodeToFolderSettings(4, 0x5f5f67, true, 1);

    // Discarded: nothing picked is kept.
    TavStyleSelectWindow::s_RunHook = [](TavStyleSelectWindow* win) {
        win->styleColorSelected(0.2f, 0.7f);
        win->discardClicked();
        return 0;
    };
    s.w.styleSheetFreeAct->trigger();
    EXPECT_EQ(s.w.m_iStyleCode, 4);
    EXPECT_EQ(s.w.m_iStyleColor, 0x5f5f67);
    EXPECT_FALSE(s.w.styleSheetFreeAct->isChecked());
    EXPECT_TRUE(s.w.styleSheetActs[4]->isChecked());

    // Confirmed with the same colour and flag: the code stays.
    TavStyleSelectWindow::s_RunHook = [](TavStyleSelectWindow* win) {
        win->confirmClicked();
        return 1;
    };
    s.w.styleSheetFreeAct->trigger();
    EXPECT_EQ(s.w.m_iStyleCode, 4);

    // Only the round-corner box toggled: the free style.
    TavStyleSelectWindow::s_RunHook = [](TavStyleSelectWindow* win) {
        win->m_pBorderCheckBox->click();
        win->confirmClicked();
        return 1;
    };
    s.w.styleSheetFreeAct->trigger();
    EXPECT_EQ(s.w.m_iStyleCode, 99);
    EXPECT_EQ(s.w.m_iStyleColor, 0x5f5f67);
    EXPECT_FALSE(s.w.m_bStyleBorder);
    EXPECT_EQ(s.Stored("stylecode").toInt(), 99);
    EXPECT_EQ(s.w.m_pStyleMenu->title(), QString("Styles... (StyleSheet free)"));
    EXPECT_TRUE(s.w.styleSheetFreeAct->isChecked());
    EXPECT_EQ(s.CheckedStyleEntries(), 1);
}

// A font-size change keeps the free style's corners as they were stored.
TEST(StyleSettings, FontSizeChangeKeepsTheCornerFlag)
{
    StyleWindow s;
    s.w.StyleCodeToFolderSettings(99, 0x405060, false, 1);
    s.w.fontSizeActs[2]->trigger();
    EXPECT_EQ(s.w.m_iStyleFontSize, 2);
    EXPECT_FALSE(s.w.m_bStyleBorder);
    EXPECT_FALSE(s.Stored("styleborder").toBool());
    EXPECT_EQ(s.Stored("stylecode").toInt(), 99);
    EXPECT_EQ(s.Stored("stylecolor").toInt(), 0x405060);
    EXPECT_TRUE(s.w.fontSizeActs[2]->isChecked());
    EXPECT_FALSE(s.w.fontSizeActs[1]->isChecked());
    // The round style keeps its round corners too.
    s.w.StyleCodeToFolderSettings(99, 0x405060, true, 2);
    s.w.fontSizeActs[0]->trigger();
    EXPECT_TRUE(s.w.m_bStyleBorder);
    EXPECT_EQ(s.w.m_iStyleFontSize, 0);
}

TEST(StyleSettings, UnknownCodeChecksNoEntryAndKeepsTheTitle)
{
    StyleWindow s;
    s.w.m_iStyleCode = 2;
    s.w.setStyleCodeMenuActTextIcon();
    EXPECT_EQ(s.w.m_pStyleMenu->title(), QString("Styles... (StyleSheet 3)"));
    s.w.m_iStyleCode = 7;
    s.w.setStyleCodeMenuActTextIcon();
    EXPECT_EQ(s.w.m_pStyleMenu->title(), QString("Styles... (StyleSheet 3)"));
    EXPECT_EQ(s.CheckedStyleEntries(), 0);
    s.w.m_iStyleFontSize = 3;
    s.w.setStyleFontSizeMenuActTextIcon();
    for (QAction* a : s.w.fontSizeActs)
        EXPECT_FALSE(a->isChecked());
}

TEST(StyleSettings, FrameColourEntryText)
{
    StyleWindow s;
    s.w.frameColorClicked(true);
    EXPECT_EQ(s.w.frameColorAct->text(), QString("Rahmenfarbe: Ambient"));
    s.w.frameColorClicked(false);
    EXPECT_EQ(s.w.frameColorAct->text(), QString("Rahmenfarbe: Graukarte"));
}
