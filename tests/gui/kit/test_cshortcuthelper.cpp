#include "kit_test_util.h"
#include "shortcut_test_util.h"

#include "cshortcuthelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTranslator>
#include <QUrl>

#include <map>
#include <memory>
#include <vector>

using namespace shortcuttest;

TEST(ShortcutTable, ValueFormsAndModifiers)
{
    IniFixture ini(kIni);
    CShortcutHelper t(ini.Path());
    const QKeySequence none;
    struct {
        const char *category;
        const char *name;
        M modifier;
        QKeySequence expected;
    } rows[] = {
        {"Menu", "newProjectAct", CShortcutHelper::eNONE, QKeySequence(QKeySequence::New)},
        {"Menu", "newProjectAct", CShortcutHelper::eSHIFT, QKeySequence(QKeySequence::New)},
        {"Menu", "openProjectAct", CShortcutHelper::eNONE, QKeySequence("Ctrl+O")},
        {"Menu", "saveProjectAct", CShortcutHelper::eNONE, none}, // unknown standard key
        {"Menu", "exitAct", CShortcutHelper::eNONE, none},        // empty value
        {"Menu", "missingAct", CShortcutHelper::eNONE, none},     // no key
        {"Other", "zoomIn", CShortcutHelper::eNONE, QKeySequence(Qt::Key_Plus)},
        {"Other", "zoomIn", CShortcutHelper::eCTRL, QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        // The prefixes are case-sensitive: a lower-case one is plain text.
        {"Other", "zoomOut", CShortcutHelper::eNONE, QKeySequence("qt::Key_Minus")},
        {"Other", "zoomFitToScreen", CShortcutHelper::eSHIFT, QKeySequence("Shift+F")},
        {"Other", "zoomFitToScreen", CShortcutHelper::eCTRL, QKeySequence("Ctrl+F")},
        {"Other", "zoomFitToScreen", M(3), QKeySequence("F")},     // other modifiers act as none
        {"CropWindow", "moveRight", CShortcutHelper::eNONE, none}, // unknown key name
        {"CropWindow", "moveRight", CShortcutHelper::eSHIFT, QKeySequence(int(Qt::SHIFT))},
        {"CropWindow", "moveUp", CShortcutHelper::eNONE, QKeySequence(Qt::Key_PageUp)},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(testing::Message() << r.category << "/" << r.name << " modifier " << r.modifier);
        t.SetCategory(r.category);
        EXPECT_EQ(t.GetShortcut(r.name, r.modifier), r.expected);
    }
    EXPECT_NE(t.GetShortcut("zoomOut", CShortcutHelper::eNONE), QKeySequence(Qt::Key_Minus));
    EXPECT_FALSE(QKeySequence(QKeySequence::New).isEmpty());
}

TEST(ShortcutTable, RecordKeepsOrderAndDropsRepeats)
{
    IniFixture ini(kIni);
    CShortcutHelper t(ini.Path());
    LookUpLikeTheStartUp(t);

    // Three modifiers, three sequences in lookup order; the second crop window added nothing.
    EXPECT_EQ(Recorded(t, "CropWindow", "moveLeft"), QStringList({"Left", "Shift+Left", "Ctrl+Left"}));
    EXPECT_EQ(Recorded(t, "CropWindow", "moveUp"), QStringList({"PgUp", "Shift+PgUp", "Ctrl+PgUp"}));
    // A standard key asked with Shift is the same sequence: recorded once.
    EXPECT_EQ(t.GetNumberOfShortcuts("Menu", "newProjectAct"), 1);
    // The modifier flag alone counts as a shortcut.
    EXPECT_EQ(t.GetNumberOfShortcuts("CropWindow", "moveRight"), 2);
    EXPECT_EQ(t.GetNumberOfShortcuts("SelectivePainter", "toggleMaskOpacity"), 2);
    // Empty results are never recorded.
    EXPECT_EQ(t.GetNumberOfShortcuts("Menu", "saveProjectAct"), 0);
    EXPECT_EQ(t.GetNumberOfShortcuts("Menu", "exitAct"), 0);
    EXPECT_EQ(t.GetNumberOfShortcuts("Nowhere", "zoomIn"), 0);

    // The same name in two categories gives two entries.
    t.SetCategory("StencilPainter");
    t.GetShortcut("moveLeft", CShortcutHelper::eNONE);
    EXPECT_EQ(Recorded(t, "StencilPainter", "moveLeft"), QStringList({"Left"}));
    EXPECT_EQ(t.GetNumberOfShortcuts("CropWindow", "moveLeft"), 3);

    // Indexes outside 0..count-1 give an empty sequence.
    for (int index : {-1, 3, 1000})
        EXPECT_TRUE(t.GetShortcut("CropWindow", "moveLeft", index).isEmpty()) << index;
    EXPECT_TRUE(t.GetShortcut("CropWindow", "nothing", 0).isEmpty());

    t.DestroyShortcutList();
    EXPECT_EQ(t.GetNumberOfShortcuts("CropWindow", "moveLeft"), 0);
}

TEST(ShortcutTable, NoCategoryOrNoFileGivesNothing)
{
    IniFixture ini(kIni);
    CShortcutHelper early(ini.Path());
    EXPECT_TRUE(early.GetShortcut("zoomIn", CShortcutHelper::eNONE).isEmpty());
    EXPECT_EQ(early.GetNumberOfShortcuts("", "zoomIn"), 0);

    CShortcutHelper missing(QDir::temp().filePath("no_such_folder_xyz/shortcuts.ini"));
    QWidget w;
    missing.SetCategory("Other");
    EXPECT_TRUE(missing.GetShortcut("zoomIn", CShortcutHelper::eNONE).isEmpty());
    EXPECT_EQ(missing.CreateShortcut(&w, "zoomIn", CShortcutHelper::eNONE), nullptr);
    EXPECT_TRUE(w.findChildren<QShortcut *>().isEmpty());
    EXPECT_EQ(missing.GetNumberOfShortcuts("Other", "zoomIn"), 0);
}

TEST(ShortcutTable, CreateShortcutBelongsToTheParent)
{
    IniFixture ini(kIni);
    QWidget w;
    QShortcut *made = nullptr;
    {
        CShortcutHelper t(ini.Path());
        t.SetCategory("Other");
        made = t.CreateShortcut(&w, "zoomIn", CShortcutHelper::eSHIFT);
        EXPECT_EQ(t.CreateShortcut(&w, "zoomOutMissing", CShortcutHelper::eNONE), nullptr);
        t.SetCategory("CropWindow");
        EXPECT_NE(t.CreateShortcut(&w, "moveRight", CShortcutHelper::eCTRL), nullptr); // Ctrl alone
    }
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parent(), &w);
    EXPECT_EQ(made->key(), QKeySequence(Qt::SHIFT | Qt::Key_Plus));
    EXPECT_EQ(made->context(), Qt::WindowShortcut);
    EXPECT_EQ(w.findChildren<QShortcut *>().size(), 2);
}

TEST(ShortcutTable, NameTables)
{
    CShortcutHelper t{QString()};
    const char *names[] = {"HelpContents",
                           "WhatsThis",
                           "Open",
                           "Close",
                           "Save",
                           "New",
                           "Delete",
                           "Cut",
                           "Copy",
                           "Paste",
                           "Undo",
                           "Redo",
                           "Back",
                           "Forward",
                           "Refresh",
                           "ZoomIn",
                           "ZoomOut",
                           "Print",
                           "AddTab",
                           "NextChild",
                           "PreviousChild",
                           "Find",
                           "FindNext",
                           "FindPrevious",
                           "Replace",
                           "SelectAll",
                           "Bold",
                           "Italic",
                           "Underline",
                           "MoveToNextChar",
                           "MoveToPreviousChar",
                           "MoveToNextWord",
                           "MoveToPreviousWord",
                           "MoveToNextLine",
                           "MoveToPreviousLine",
                           "MoveToNextPage",
                           "MoveToPreviousPage",
                           "MoveToStartOfLine",
                           "MoveToEndOfLine",
                           "MoveToStartOfBlock",
                           "MoveToEndOfBlock",
                           "MoveToStartOfDocument",
                           "MoveToEndOfDocument",
                           "SelectNextChar",
                           "SelectPreviousChar",
                           "SelectNextWord",
                           "SelectPreviousWord",
                           "SelectNextLine",
                           "SelectPreviousLine",
                           "SelectNextPage",
                           "SelectPreviousPage",
                           "SelectStartOfLine",
                           "SelectEndOfLine",
                           "SelectStartOfBlock",
                           "SelectEndOfBlock",
                           "SelectStartOfDocument",
                           "SelectEndOfDocument",
                           "DeleteStartOfWord",
                           "DeleteEndOfWord",
                           "DeleteEndOfLine",
                           "InsertParagraphSeparator",
                           "InsertLineSeparator",
                           "SaveAs",
                           "Preferences",
                           "Quit"};
    ASSERT_EQ(sizeof(names) / sizeof(names[0]), 65u);
    for (int i = 0; i < 65; ++i)
        EXPECT_EQ(int(t.TranslateStandardKey(names[i])), i + 1) << names[i];
    for (const char *bad : {"", "undo", "Quit ", "FullScreen"})
        EXPECT_EQ(t.TranslateStandardKey(bad), QKeySequence::UnknownKey) << bad;

    struct {
        const char *name;
        int key;
    } keys[] = {
        {"Key_Left", Qt::Key_Left},
        {"Key_Right", Qt::Key_Right},
        {"Key_Up", Qt::Key_Up},
        {"Key_Down", Qt::Key_Down},
        {"Key_Plus", 0x2B},
        {"Key_Minus", 0x2D},
        {"Key_Space", 0x20},
        {"Key_Enter", Qt::Key_Enter},
        {"Key_Return", 0},
        {"key_left", 0},
        {"", 0},
    };
    for (const auto &k : keys)
        EXPECT_EQ(t.TranslateKey(k.name), k.key) << k.name;
}

TEST(ShortcutTable, DefaultFileLiesInTheInstallationsSettings)
{
    QDir app(QCoreApplication::applicationDirPath());
    app.cdUp();
    EXPECT_EQ(CShortcutHelper::DefaultFilePath(), app.path() + "/settings/shortcuts.ini");
}

TEST(ShortcutTable, InstalledFileGivesNoKeyTwoCommandsInOneWindow)
{
    // Two shortcuts with one key in one window are ambiguous: Qt then runs
    // neither command. Each row is one window with the lookups it makes.
    struct Lookup {
        const char *category;
        std::vector<const char *> names;
        std::vector<M> modifiers;
    };
    const std::vector<M> none{CShortcutHelper::eNONE};
    const std::vector<M> all{CShortcutHelper::eNONE, CShortcutHelper::eSHIFT, CShortcutHelper::eCTRL};
    const std::vector<std::vector<Lookup>> windows = {
        {{"Menu",
          {"newProjectAct",
           "openProjectAct",
           "saveProjectAct",
           "saveProjectAsAct",
           "loadImageAct",
           "saveResultImageAct",
           "sendResultImageToAct",
           "setUndoAct",
           "timelineWindowAct",
           "printResultImageAct",
           "clipboardResultImageAct",
           "exitAct",
           "rawModuleAct",
           "postProcessingAct",
           "rawDevelopmentAct",
           "restoreDefaultWindowStateAct",
           "propertiesAct",
           "batchProcessingAct",
           "homepageAct",
           "aboutAct",
           "showExifAct",
           "showHistogramMenuAct",
           "showFullscreenAct",
           "frameColorAct"},
          none},
         {"Other", {"zoomIn", "zoomOut", "zoomFitToScreen", "zoomActualSize", "magnifierLock"}, none}},
        {{"StencilPainter",
          {"zoomIn", "zoomOut", "enableStencils", "newStencil", "deleteSelected", "sizePlus", "sizeMinus",
           "selectPrevious", "selectNext"},
          none},
         {"StencilPainter", {"moveLeft", "moveRight", "moveUp", "moveDown"}, all}},
        {{"HistoryViewer", {"previousPage", "nextPage", "toStart", "toEnd", "toPrev", "toNext"}, none}},
        {{"RawModule", {"zoomIn", "zoomOut"}, none}},
        {{"SelectivePainter", {"toggleMaskOpacity"}, {CShortcutHelper::eNONE, CShortcutHelper::eSHIFT}},
         {"SelectivePainter",
          {"zoomIn",
           "zoomOut",
           "zoom1To1",
           "paintModeAdd",
           "paintModeAddClip",
           "paintModeSubtract",
           "paintModeSubtractClip",
           "paintModeSmooth",
           "paintModePick",
           "paintModeFill",
           "brushModeFill",
           "brushModeRaycast",
           "brushSizePlusA",
           "brushSizeMinusA",
           "brushSizePlusB",
           "brushSizeMinusB",
           "brushOpacityPlus",
           "brushOpacityMinus",
           "brushEdgeDetectPlus",
           "brushEdgeDetectMinus",
           "brushSoftnessPlus",
           "brushSoftnessMinus",
           "undo"},
          none}},
        {{"TavAlgorithmBrowser",
          {"zoomIn", "zoomOut", "moveLeft", "moveRight", "moveUp", "moveDown", "toStart", "toCenter", "select"},
          none}},
        {{"CropWindow", {"moveLeft", "moveRight", "moveUp", "moveDown"}, all}},
        {{"SRCompareWindow", {"toggleZoom"}, none}},
    };
    ASSERT_TRUE(QFile::exists(CShortcutHelper::DefaultFilePath()));
    CShortcutHelper table(CShortcutHelper::DefaultFilePath());
    int resolved = 0;
    for (const auto &window : windows) {
        std::map<QString, QString> owner; // key text -> the command that has it
        for (const Lookup &l : window) {
            table.SetCategory(l.category);
            for (const char *name : l.names) {
                for (M m : l.modifiers) {
                    const QKeySequence seq = table.GetShortcut(name, m);
                    if (seq.isEmpty())
                        continue;
                    ++resolved;
                    const QString key = seq.toString(QKeySequence::PortableText);
                    const QString command = QString("%1/%2/%3").arg(l.category, name).arg(int(m));
                    const auto [it, fresh] = owner.emplace(key, command);
                    EXPECT_TRUE(fresh) << key.toStdString() << " is given to " << it->second.toStdString() << " and "
                                       << command.toStdString();
                }
            }
        }
    }
    EXPECT_GT(resolved, 60);
}
