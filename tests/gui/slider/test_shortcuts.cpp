/*
 * Checks how lines of a shortcut ini file become key sequences, and how the looked-up sequences
 * become the HTML text that the shortcut window shows and writes to disk. The first group drives
 * CShortcutHelper directly: a category is set, names are looked up with a modifier, and each
 * non-empty result joins a record that can be read back by category, name and index. The second
 * group hands such a filled record to TavShortcutWindow::CreateText and compares the file written
 * by browserClicked with HTML assembled here. So the lookups have to come before CreateText,
 * because a name that was not looked up has no entry. A fixture redirects the output folder and
 * the URL opener, which record into a global list instead of starting a browser.
 */
#include "../kit/kit_test_util.h"

#include "ShortcutHelper.h"
#include "tavmainwindow_stub.h"
#include "tavshortcutwindow.h"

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

namespace {

// A "shortcuts.ini" written for the test in a temporary folder.
class IniFixture
{
public:
    // The file is closed when f goes out of scope at the end of the constructor, so the text is on
    // disk before a helper reads the path. The temporary folder is deleted with the fixture, so
    // the fixture has to outlive the helper that reads from it.
    explicit IniFixture(const QByteArray& text)
    {
        m_sPath = m_Dir.filePath("shortcuts.ini");
        QFile f(m_sPath);
        f.open(QIODevice::WriteOnly);
        f.write(text);
    }
    QString Path() const { return m_sPath; }

private:
    QTemporaryDir m_Dir;
    QString m_sPath;
};

// Covers the value forms: a standard key name, a plain sequence, a Qt key name, an unknown name
// behind each prefix, an empty value and a prefix in the wrong case. LookUpLikeTheStartUp leaves
// out the StencilPainter section on purpose of the expectations below: its heading stays without
// entries, and one test looks up its moveLeft separately.
const QByteArray kIni =
    "[Menu]\n"
    "newProjectAct=QKeySequence::New\n"
    "openProjectAct=Ctrl+O\n"
    "saveProjectAct=QKeySequence::NoSuchKey\n"
    "exitAct=\n"
    "[Other]\n"
    "zoomIn=Qt::Key_Plus\n"
    "zoomOut=qt::Key_Minus\n"
    "zoomFitToScreen=F\n"
    "[StencilPainter]\n"
    "zoomIn=Qt::Key_Plus\n"
    "moveLeft=Qt::Key_Left\n"
    "[CropWindow]\n"
    "moveLeft=Qt::Key_Left\n"
    "moveRight=Qt::Key_Bogus\n"
    "moveUp=PgUp\n"
    "moveDown=Ctrl+Shift+Left\n"
    "[SelectivePainter]\n"
    "toggleMaskOpacity=M\n"
    "undo=QKeySequence::Undo\n";

using M = CShortcutHelper::EModifier;

// The name lists the main window and the tool windows look up, run against
// the table the way the start-up does.
void LookUpLikeTheStartUp(CShortcutHelper& t)
{
    // The category is state kept in the helper, so it has to be set before the names that belong
    // to it. zoomIn, for example, exists under both Other and StencilPainter.
    t.SetCategory("Menu");
    for (const char* n : {"newProjectAct", "openProjectAct", "saveProjectAct", "exitAct"})
        t.GetShortcut(n, CShortcutHelper::eNONE);
    t.SetCategory("Other");
    for (const char* n : {"zoomIn", "zoomOut", "zoomFitToScreen"})
        t.GetShortcut(n, CShortcutHelper::eNONE);
    // The second pass repeats the same twelve lookups, four names with three modifiers, so the
    // record must recognise sequences it already holds.
    for (int crop = 0; crop < 2; ++crop) {  // the two crop windows
        t.SetCategory("CropWindow");
        for (const char* n : {"moveLeft", "moveRight", "moveUp", "moveDown"})
            for (M m : {CShortcutHelper::eNONE, CShortcutHelper::eSHIFT, CShortcutHelper::eCTRL})
                t.GetShortcut(n, m);
    }
    t.SetCategory("SelectivePainter");
    t.GetShortcut("toggleMaskOpacity", CShortcutHelper::eNONE);
    t.GetShortcut("toggleMaskOpacity", CShortcutHelper::eSHIFT);
    t.GetShortcut("undo", CShortcutHelper::eNONE);
}

// Reads the record back through its count and index, in stored order. The portable text form keeps
// the expected strings independent of the system language.
QStringList Recorded(const CShortcutHelper& t, const QString& category, const QString& name)
{
    QStringList out;
    for (int i = 0; i < t.GetNumberOfShortcuts(category, name); ++i)
        out << t.GetShortcut(category, name, i).toString(QKeySequence::PortableText);
    return out;
}

} // namespace

TEST(ShortcutTable, ValueFormsAndModifiers)
{
    IniFixture ini(kIni);
    CShortcutHelper t(ini.Path());
    const QKeySequence none;
    // Each row is one lookup. The modifier is joined to a plain sequence or a Qt key name, but a
    // standard key ignores it: newProjectAct gives the same sequence with and without Shift. An
    // unknown Qt key name counts as key 0, so moveRight is empty without a modifier, while with
    // Shift the flag itself is left as a non-empty sequence.
    struct { const char* category; const char* name; M modifier; QKeySequence expected; } rows[] = {
        {"Menu", "newProjectAct", CShortcutHelper::eNONE, QKeySequence(QKeySequence::New)},
        {"Menu", "newProjectAct", CShortcutHelper::eSHIFT, QKeySequence(QKeySequence::New)},
        {"Menu", "openProjectAct", CShortcutHelper::eNONE, QKeySequence("Ctrl+O")},
        {"Menu", "saveProjectAct", CShortcutHelper::eNONE, none},  // unknown standard key
        {"Menu", "exitAct", CShortcutHelper::eNONE, none},         // empty value
        {"Menu", "missingAct", CShortcutHelper::eNONE, none},      // no key
        {"Other", "zoomIn", CShortcutHelper::eNONE, QKeySequence(Qt::Key_Plus)},
        {"Other", "zoomIn", CShortcutHelper::eCTRL, QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        // The prefixes are case-sensitive: a lower-case one is plain text.
        {"Other", "zoomOut", CShortcutHelper::eNONE, QKeySequence("qt::Key_Minus")},
        {"Other", "zoomFitToScreen", CShortcutHelper::eSHIFT, QKeySequence("Shift+F")},
        {"Other", "zoomFitToScreen", CShortcutHelper::eCTRL, QKeySequence("Ctrl+F")},
        {"Other", "zoomFitToScreen", M(3), QKeySequence("F")},  // other modifiers act as none
        {"CropWindow", "moveRight", CShortcutHelper::eNONE, none},  // unknown key name
        {"CropWindow", "moveRight", CShortcutHelper::eSHIFT, QKeySequence(int(Qt::SHIFT))},
        {"CropWindow", "moveUp", CShortcutHelper::eNONE, QKeySequence(Qt::Key_PageUp)},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.category << "/" << r.name << " modifier " << r.modifier);
        t.SetCategory(r.category);
        EXPECT_EQ(t.GetShortcut(r.name, r.modifier), r.expected);
    }
    EXPECT_NE(t.GetShortcut("zoomOut", CShortcutHelper::eNONE), QKeySequence(Qt::Key_Minus));
    // Guards the two newProjectAct rows: if the platform had no binding for New, they would
    // compare one empty sequence with another and prove nothing.
    EXPECT_FALSE(QKeySequence(QKeySequence::New).isEmpty());
}

TEST(ShortcutTable, RecordKeepsOrderAndDropsRepeats)
{
    IniFixture ini(kIni);
    CShortcutHelper t(ini.Path());
    // The counts below depend on this run, since the record is filled by lookups and not by
    // reading the file.
    LookUpLikeTheStartUp(t);

    // Three modifiers, three sequences in lookup order; the second crop window added nothing.
    EXPECT_EQ(Recorded(t, "CropWindow", "moveLeft"), QStringList({"Left", "Shift+Left", "Ctrl+Left"}));
    // The value here is plain text, and the modifier goes in front of it: PgUp becomes Shift+PgUp
    // and Ctrl+PgUp.
    EXPECT_EQ(Recorded(t, "CropWindow", "moveUp"), QStringList({"PgUp", "Shift+PgUp", "Ctrl+PgUp"}));
    // A standard key asked with Shift is the same sequence: recorded once.
    EXPECT_EQ(t.GetNumberOfShortcuts("Menu", "newProjectAct"), 1);
    // The modifier flag alone counts as a shortcut.
    EXPECT_EQ(t.GetNumberOfShortcuts("CropWindow", "moveRight"), 2);
    // M and Shift+M are different sequences, so both stay, unlike the standard key above.
    EXPECT_EQ(t.GetNumberOfShortcuts("SelectivePainter", "toggleMaskOpacity"), 2);
    // Empty results are never recorded.
    EXPECT_EQ(t.GetNumberOfShortcuts("Menu", "saveProjectAct"), 0);
    EXPECT_EQ(t.GetNumberOfShortcuts("Menu", "exitAct"), 0);
    // A category that was not looked up counts as zero and is not an error.
    EXPECT_EQ(t.GetNumberOfShortcuts("Nowhere", "zoomIn"), 0);

    // The same name in two categories gives two entries.
    t.SetCategory("StencilPainter");
    t.GetShortcut("moveLeft", CShortcutHelper::eNONE);
    EXPECT_EQ(Recorded(t, "StencilPainter", "moveLeft"), QStringList({"Left"}));
    // The StencilPainter lookup leaves the three CropWindow entries as they were, so repeats are
    // judged within one category and name.
    EXPECT_EQ(t.GetNumberOfShortcuts("CropWindow", "moveLeft"), 3);

    // Indexes outside 0..count-1 give an empty sequence.
    for (int index : {-1, 3, 1000})
        EXPECT_TRUE(t.GetShortcut("CropWindow", "moveLeft", index).isEmpty()) << index;
    // Index 0 would be valid for a recorded name, so this covers the case where the name itself is
    // unknown.
    EXPECT_TRUE(t.GetShortcut("CropWindow", "nothing", 0).isEmpty());

    t.DestroyShortcutList();
    // The name had three entries just before, so zero here shows that the record was emptied.
    EXPECT_EQ(t.GetNumberOfShortcuts("CropWindow", "moveLeft"), 0);
}

TEST(ShortcutTable, NoCategoryOrNoFileGivesNothing)
{
    IniFixture ini(kIni);
    // No SetCategory call precedes the lookup. The zoomIn key is in the file, yet the result is
    // empty because the helper has no section to look in.
    CShortcutHelper early(ini.Path());
    EXPECT_TRUE(early.GetShortcut("zoomIn", CShortcutHelper::eNONE).isEmpty());
    EXPECT_EQ(early.GetNumberOfShortcuts("", "zoomIn"), 0);

    // The folder does not exist, so no settings can be read. Construction still succeeds and the
    // lookups come back empty.
    CShortcutHelper missing(QDir::temp().filePath("no_such_folder_xyz/shortcuts.ini"));
    QWidget w;
    missing.SetCategory("Other");
    EXPECT_TRUE(missing.GetShortcut("zoomIn", CShortcutHelper::eNONE).isEmpty());
    // With no sequence to bind, CreateShortcut returns null and must not leave a half-made
    // QShortcut under the widget. The child search on the next line checks that.
    EXPECT_EQ(missing.CreateShortcut(&w, "zoomIn", CShortcutHelper::eNONE), nullptr);
    EXPECT_TRUE(w.findChildren<QShortcut*>().isEmpty());
    EXPECT_EQ(missing.GetNumberOfShortcuts("Other", "zoomIn"), 0);
}

TEST(ShortcutTable, CreateShortcutBelongsToTheParent)
{
    // The inner block ends the helper's life before the shortcut is examined. The shortcut must
    // survive that, because it is a child of the widget, which deletes it along with its other
    // children.
    IniFixture ini(kIni);
    QWidget w;
    QShortcut* made = nullptr;
    {
        CShortcutHelper t(ini.Path());
        t.SetCategory("Other");
        // The Shift flag is combined with Key_Plus, which the key comparison after the block
        // checks.
        made = t.CreateShortcut(&w, "zoomIn", CShortcutHelper::eSHIFT);
        EXPECT_EQ(t.CreateShortcut(&w, "zoomOutMissing", CShortcutHelper::eNONE), nullptr);
        t.SetCategory("CropWindow");
        // Key_Bogus is unknown, so the sequence consists of the Ctrl flag alone. It is not empty,
        // and a shortcut is therefore created.
        EXPECT_NE(t.CreateShortcut(&w, "moveRight", CShortcutHelper::eCTRL), nullptr);  // Ctrl alone
    }
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parent(), &w);
    EXPECT_EQ(made->key(), QKeySequence(Qt::SHIFT | Qt::Key_Plus));
    EXPECT_EQ(made->context(), Qt::WindowShortcut);
    // The two children are the ones for zoomIn and moveRight; the missing name added none.
    EXPECT_EQ(w.findChildren<QShortcut*>().size(), 2);
}

TEST(ShortcutTable, NameTables)
{
    CShortcutHelper t{QString()};
    const char* names[] = {
        "HelpContents", "WhatsThis", "Open", "Close", "Save", "New", "Delete", "Cut", "Copy", "Paste", "Undo",
        "Redo", "Back", "Forward", "Refresh", "ZoomIn", "ZoomOut", "Print", "AddTab", "NextChild",
        "PreviousChild", "Find", "FindNext", "FindPrevious", "Replace", "SelectAll", "Bold", "Italic",
        "Underline", "MoveToNextChar", "MoveToPreviousChar", "MoveToNextWord", "MoveToPreviousWord",
        "MoveToNextLine", "MoveToPreviousLine", "MoveToNextPage", "MoveToPreviousPage", "MoveToStartOfLine",
        "MoveToEndOfLine", "MoveToStartOfBlock", "MoveToEndOfBlock", "MoveToStartOfDocument",
        "MoveToEndOfDocument", "SelectNextChar", "SelectPreviousChar", "SelectNextWord", "SelectPreviousWord",
        "SelectNextLine", "SelectPreviousLine", "SelectNextPage", "SelectPreviousPage", "SelectStartOfLine",
        "SelectEndOfLine", "SelectStartOfBlock", "SelectEndOfBlock", "SelectStartOfDocument",
        "SelectEndOfDocument", "DeleteStartOfWord", "DeleteEndOfWord", "DeleteEndOfLine",
        "InsertParagraphSeparator", "InsertLineSeparator", "SaveAs", "Preferences", "Quit"};
    ASSERT_EQ(sizeof(names) / sizeof(names[0]), 65u);
    // The position in the list is the expected value: the first name, HelpContents, must give 1
    // and the last, Quit at index 64, must give 65. Moving or dropping a name shifts the
    // expectation for those after it.
    for (int i = 0; i < 65; ++i)
        EXPECT_EQ(int(t.TranslateStandardKey(names[i])), i + 1) << names[i];
    // Names have to match exactly. A lower-case undo and a Quit with a trailing blank are both
    // unknown, and so is FullScreen, a standard key of Qt that this table does not hold.
    for (const char* bad : {"", "undo", "Quit ", "FullScreen"})
        EXPECT_EQ(t.TranslateStandardKey(bad), QKeySequence::UnknownKey) << bad;

    // The key table is short and case-sensitive. Key_Enter is known, whereas Key_Return, although
    // a real Qt key, gives 0 like a misspelt name.
    struct { const char* name; int key; } keys[] = {
        {"Key_Left", Qt::Key_Left}, {"Key_Right", Qt::Key_Right}, {"Key_Up", Qt::Key_Up},
        {"Key_Down", Qt::Key_Down}, {"Key_Plus", 0x2B},           {"Key_Minus", 0x2D},
        {"Key_Space", 0x20},        {"Key_Enter", Qt::Key_Enter}, {"Key_Return", 0},
        {"key_left", 0},            {"", 0},
    };
    for (const auto& k : keys)
        EXPECT_EQ(t.TranslateKey(k.name), k.key) << k.name;
}

TEST(ShortcutTable, DefaultFileLiesInTheInstallationsSettings)
{
    QDir app(QCoreApplication::applicationDirPath());
    // The settings folder is a sibling of the folder with the executable: for a program in
    // /opt/app/bin the path is /opt/app/settings/shortcuts.ini.
    app.cdUp();
    EXPECT_EQ(CShortcutHelper::DefaultFilePath(), app.path() + "/settings/shortcuts.ini");
}

TEST(ShortcutTable, InstalledFileGivesNoKeyTwoCommandsInOneWindow)
{
    // Two shortcuts with one key in one window are ambiguous: Qt then runs
    // neither command. Each row is one window with the lookups it makes.
    struct Lookup { const char* category; std::vector<const char*> names; std::vector<M> modifiers; };
    const std::vector<M> none{CShortcutHelper::eNONE};
    const std::vector<M> all{CShortcutHelper::eNONE, CShortcutHelper::eSHIFT, CShortcutHelper::eCTRL};
    // Lookups in one inner list share a window and must not clash, even across categories: a Menu
    // key may not reappear under Other. The same key in two different windows is allowed, so
    // zoomIn may have one key everywhere. A name added to a window's code needs an entry here too,
    // or its key is not checked.
    const std::vector<std::vector<Lookup>> windows = {
        {{"Menu", {"newProjectAct", "openProjectAct", "saveProjectAct", "saveProjectAsAct", "loadImageAct",
                   "saveResultImageAct", "sendResultImageToAct", "setUndoAct", "timelineWindowAct",
                   "printResultImageAct", "clipboardResultImageAct", "exitAct", "rawModuleAct",
                   "postProcessingAct", "rawDevelopmentAct", "restoreDefaultWindowStateAct", "propertiesAct",
                   "batchProcessingAct", "homepageAct", "aboutAct", "showExifAct", "showHistogramMenuAct",
                   "showFullscreenAct", "frameColorAct"}, none},
         {"Other", {"zoomIn", "zoomOut", "zoomFitToScreen", "zoomActualSize", "magnifierLock"}, none}},
        {{"StencilPainter", {"zoomIn", "zoomOut", "enableStencils", "newStencil", "deleteSelected", "sizePlus",
                             "sizeMinus", "selectPrevious", "selectNext"}, none},
         {"StencilPainter", {"moveLeft", "moveRight", "moveUp", "moveDown"}, all}},
        {{"HistoryViewer", {"previousPage", "nextPage", "toStart", "toEnd", "toPrev", "toNext"}, none}},
        {{"RawModule", {"zoomIn", "zoomOut"}, none}},
        {{"SelectivePainter", {"toggleMaskOpacity"}, {CShortcutHelper::eNONE, CShortcutHelper::eSHIFT}},
         {"SelectivePainter", {"zoomIn", "zoomOut", "zoom1To1", "paintModeAdd", "paintModeAddClip",
                               "paintModeSubtract", "paintModeSubtractClip", "paintModeSmooth", "paintModePick",
                               "paintModeFill", "brushModeFill", "brushModeRaycast", "brushSizePlusA",
                               "brushSizeMinusA", "brushSizePlusB", "brushSizeMinusB", "brushOpacityPlus",
                               "brushOpacityMinus", "brushEdgeDetectPlus", "brushEdgeDetectMinus",
                               "brushSoftnessPlus", "brushSoftnessMinus", "undo"}, none}},
        {{"TavAlgorithmBrowser", {"zoomIn", "zoomOut", "moveLeft", "moveRight", "moveUp", "moveDown", "toStart",
                                  "toCenter", "select"}, none}},
        {{"CropWindow", {"moveLeft", "moveRight", "moveUp", "moveDown"}, all}},
        {{"SRCompareWindow", {"toggleZoom"}, none}},
    };
    // Without the installed file the lookups below would give empty sequences, so the test stops
    // here.
    ASSERT_TRUE(QFile::exists(CShortcutHelper::DefaultFilePath()));
    CShortcutHelper table(CShortcutHelper::DefaultFilePath());
    int resolved = 0;
    for (const auto& window : windows) {
        // Created anew for each window, which limits the comparison to keys within that window.
        std::map<QString, QString> owner; // key text -> the command that has it
        for (const Lookup& l : window) {
            table.SetCategory(l.category);
            for (const char* name : l.names) {
                for (M m : l.modifiers) {
                    const QKeySequence seq = table.GetShortcut(name, m);
                    // A command without a key cannot clash with another one, and two of them would
                    // otherwise collide on the empty text.
                    if (seq.isEmpty())
                        continue;
                    ++resolved;
                    const QString key = seq.toString(QKeySequence::PortableText);
                    const QString command = QString("%1/%2/%3").arg(l.category, name).arg(int(m));
                    // The modifier is part of the command text, so one name whose modifiers give
                    // the same sequence is reported as well. emplace keeps the first owner when
                    // the key is taken, and the message can name both commands.
                    const auto [it, fresh] = owner.emplace(key, command);
                    EXPECT_TRUE(fresh) << key.toStdString() << " is given to " << it->second.toStdString()
                                       << " and " << command.toStdString();
                }
            }
        }
    }
    // Skipped empty results make no comparison, so a nearly empty file could pass the loop. This
    // lower limit makes sure that enough keys were really compared.
    EXPECT_GT(resolved, 60);
}

// ------------------------------------------------------------------ window

namespace {

// Translations of a few keys, as a translation file would give them.
class TestTranslator : public QTranslator
{
public:
    // Matches context and source text exactly. A null string means no translation, and Qt then
    // falls back to the source text, which is why untranslated identifiers show up unchanged.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        const QString c = QLatin1String(context), s = QString::fromUtf8(source);
        if (c == "TavShortcutWindow" && s == "KEY_Ctrl") return "Strg";
        if (c == "TavShortcutWindow" && s == "KEY_Left") return "Pfeil links";
        if (c == "TavShortcutWindow" && s == "[CropWindow]moveLeft") return "Nach links";
        // The last part is in lower case because that is the identifier the window uses for this
        // command; the record holds it as newProjectAct.
        if (c == "TavShortcutWindow" && s == "[Menu]newprojectact") return "Neues Projekt";
        if (c == "Program" && s == "VERSION_NAME TORVALE") return "Quorvels";
        return QString();
    }
    // A QTranslator without loaded data calls itself empty, and installTranslator would report
    // that as a failure. This one has its texts in code.
    bool isEmpty() const override { return false; }
};

// Global because RecordUrl is a plain function without an object to write to. It outlives a test,
// so the fixture clears it at the start.
std::vector<QUrl> g_OpenedUrls;
bool RecordUrl(const QUrl& url)
{
    g_OpenedUrls.push_back(url);
    return true;
}

struct WindowFixture
{
    // Members are built in the order of their declaration, so mainWindow exists when window
    // receives its address, and window is destroyed first. Keep that order when adding members.
    WindowFixture() : window(&mainWindow)
    {
        // The path ends in a slash, and the window's file then lands at the place that HtmlFile()
        // names.
        mainWindow.m_sAppDataPath = appData.path() + "/";
        g_OpenedUrls.clear();
        TavShortcutWindow::SetUrlOpener(&RecordUrl);
    }
    // Takes the recording function out again, so it does not stay installed for later tests.
    ~WindowFixture() { TavShortcutWindow::SetUrlOpener(nullptr); }

    QString HtmlFile() const { return appData.filePath("shortcuts.html"); }
    // A file that cannot be opened reads as empty, so a missing file shows up as a failed
    // comparison.
    QByteArray ReadHtml() const
    {
        QFile f(HtmlFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The HTML text itself, as written behind the font tag.
    QString Text()
    {
        // The text is obtained through the file, so each call writes it again and adds one URL to
        // g_OpenedUrls.
        window.browserClicked();
        QString html = QString::fromUtf8(ReadHtml());
        EXPECT_TRUE(html.startsWith("<font face=Arial,Verdana>"));
        EXPECT_TRUE(html.endsWith("\n"));
        // The opening font tag is 25 characters long, and the final character is the line break.
        return html.mid(25).chopped(1);
    }
    QTextBrowser* View() { return window.findChild<QTextBrowser*>(); }

    QTemporaryDir appData;
    TavMainWindow mainWindow;
    TavShortcutWindow window;
};

// No translator is installed in most of these tests, so the version line shows its identifiers as
// they stand.
const QString kHead =
    "<center><p><font size=6><b>Shortcut Title</b></font></p></center>"
    "<center><p><font size=5>VERSION_NAME TORVALE TORVALE VERSION_PRAVISEL - V2.23.02756</font></p></center>";

QString Heading(const QString& category)
{
    return "<br><center><p><font size=6><u>Category [" + category + "]</u></font></p></center>";
}

// Several sequences of one command arrive in keys as one text, joined by a comma and a blank.
QString Entry(const QString& description, const QString& keys)
{
    return "<center><p><font size=5>" + description + "</font><br><font size=4><b>" + keys +
           "</b></font></p></center>";
}

} // namespace

TEST(ShortcutWindow, WithoutShortcutsOnlyTitleVersionAndHeadings)
{
    WindowFixture f;
    // The file does not exist, so the lookup records nothing and the table stays empty although it
    // was used.
    CShortcutHelper missing(f.appData.filePath("none.ini"));
    missing.SetCategory("Menu");
    missing.GetShortcut("newProjectAct", CShortcutHelper::eNONE);
    f.window.CreateText(&missing);
    QString expected = kHead;
    // The window has its own fixed category order, and a category without entries keeps its
    // heading.
    for (const char* c : {"Menu", "Other", "RawModule", "HistoryViewer", "SelectivePainter", "StencilPainter",
                          "CropWindow"})
        expected += Heading(c);
    expected += "<br>";
    // Converted to std::string so that a failure prints readable text.
    EXPECT_EQ(f.Text().toStdString(), expected.toStdString());
    EXPECT_TRUE(f.View()->toPlainText().contains("Category [CropWindow]"));
}

TEST(ShortcutWindow, FixtureToRecordToHtml)
{
    WindowFixture f;
    IniFixture ini(kIni);
    CShortcutHelper t(ini.Path());
    LookUpLikeTheStartUp(t);
    f.window.CreateText(&t);

    // Order and selection come from the window's list, not from the lookups: undo stands before
    // toggleMaskOpacity although it was looked up later. Commands without a recorded sequence,
    // such as saveProjectAct and exitAct, have no entry. A sequence made of a flag alone shows the
    // modifier and a blank with nothing behind it, as in moveRight.
    const QString expected =
        kHead + Heading("Menu") + Entry("[Menu]newprojectact", "KEY_Ctrl N") +
        Entry("[Menu]openProjectAct", "KEY_Ctrl O") + Heading("Other") + Entry("[Other]zoomIn", "+") +
        // What the parser makes of the lower-case prefix has no text of its own.
        Entry("[Other]zoomOut", "") + Entry("[Other]zoomFitToScreen", "F") + Heading("RawModule") + Heading("HistoryViewer") +
        Heading("SelectivePainter") + Entry("[SelectivePainter]undo", "KEY_Ctrl Z") +
        Entry("[SelectivePainter]toggleMaskOpacity", "M, KEY_Shift M") + Heading("StencilPainter") +
        Heading("CropWindow") + Entry("[CropWindow]moveLeft", "KEY_Left, KEY_Shift KEY_Left, KEY_Ctrl KEY_Left") +
        Entry("[CropWindow]moveRight", "KEY_Shift , KEY_Ctrl ") +
        Entry("[CropWindow]moveUp", "KEY_PgU, KEY_Shift KEY_PgU, KEY_Ctrl KEY_PgU") +
        Entry("[CropWindow]moveDown", "KEY_Ctrl KEY_Shift KEY_Left") + "<br>";
    EXPECT_EQ(f.Text().toStdString(), expected.toStdString());
    EXPECT_TRUE(f.View()->toPlainText().contains("KEY_Ctrl KEY_Shift KEY_Left"));
}

TEST(ShortcutWindow, DisplayTextUsesTranslations)
{
    TestTranslator translator;
    // Installed before the window and its text are made, so both see the translations.
    QCoreApplication::installTranslator(&translator);
    WindowFixture f;
    IniFixture ini("[CropWindow]\nmoveLeft=Ctrl+Left\n[Menu]\nnewProjectAct=Ctrl+N\n");
    CShortcutHelper t(ini.Path());
    t.SetCategory("CropWindow");
    t.GetShortcut("moveLeft", CShortcutHelper::eNONE);
    t.SetCategory("Menu");
    t.GetShortcut("newProjectAct", CShortcutHelper::eNONE);
    f.window.CreateText(&t);
    const QString text = f.Text();
    QCoreApplication::removeTranslator(&translator);

    // The sequence is split into its parts and each one is translated: Ctrl+Left becomes Strg and
    // Pfeil links. The letter N has no translation and stays as it is.
    EXPECT_TRUE(text.contains(Entry("Nach links", "Strg Pfeil links"))) << text.toStdString();
    EXPECT_TRUE(text.contains(Entry("Neues Projekt", "Strg N"))) << text.toStdString();
    EXPECT_TRUE(text.contains("<font size=5>Quorvels TORVALE VERSION_PRAVISEL - V2.23.02756</font>"));
}

TEST(ShortcutWindow, NullTableEmptiesTheTextButKeepsTheView)
{
    WindowFixture f;
    IniFixture ini(kIni);
    CShortcutHelper t(ini.Path());
    LookUpLikeTheStartUp(t);
    f.window.CreateText(&t);
    const QString shown = f.View()->toPlainText();
    // A null table empties the text meant for the file, but the view is not refreshed, so it still
    // shows what it had.
    f.window.CreateText(nullptr);
    EXPECT_EQ(f.View()->toPlainText(), shown);
    // The file is still written; it then holds just the font tag and the line break, which Text()
    // removes.
    EXPECT_EQ(f.Text(), "");
}

TEST(ShortcutWindow, BrowserButtonWritesAndOpensTheFile)
{
    WindowFixture f;
    IniFixture ini(kIni);
    CShortcutHelper t(ini.Path());
    LookUpLikeTheStartUp(t);
    f.window.CreateText(&t);

    // An old file of that name is replaced, and a second click overwrites.
    {
        QFile old(f.HtmlFile());
        old.open(QIODevice::WriteOnly);
        // Far longer than the new text, so leftovers would remain behind it if the file were
        // overwritten without being truncated.
        old.write(QByteArray(100000, 'x'));
    }
    QPushButton* browser = nullptr;
    // The button is found by its visible label, so the test depends on the exact wording.
    for (QPushButton* b : f.window.findChildren<QPushButton*>())
        if (b->text() == "im Browser öffnen")
            browser = b;
    ASSERT_NE(browser, nullptr);
    browser->click();
    const QByteArray first = f.ReadHtml();
    browser->click();
    // The second click must replace the content, not append to it.
    EXPECT_EQ(f.ReadHtml(), first);
    EXPECT_TRUE(first.startsWith("<font face=Arial,Verdana><center>"));
    EXPECT_FALSE(first.contains("xxxx"));
    ASSERT_EQ(g_OpenedUrls.size(), 2u);
    EXPECT_EQ(g_OpenedUrls[0], QUrl::fromLocalFile(f.HtmlFile()));

    // A folder that cannot hold the file: nothing written, nothing opened.
    f.mainWindow.m_sAppDataPath = f.appData.filePath("missing/folder/");
    // The folder is not created on demand. The write fails, and the count of opened URLs stays at
    // two.
    f.window.browserClicked();
    EXPECT_FALSE(QFile::exists(f.appData.filePath("missing/folder/shortcuts.html")));
    EXPECT_EQ(g_OpenedUrls.size(), 2u);
}

TEST(ShortcutWindow, LayoutAndClosing)
{
    WindowFixture f;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    ASSERT_GT(screen.width(), 0.35 * screen.height());
    // The view's size follows the screen height alone: on a screen 1000 pixels high it is 700 wide
    // and 350 high. Both values are cut to whole pixels.
    EXPECT_EQ(f.View()->size(), QSize(int(0.7 * screen.height()), int(0.7 * screen.height() * 0.5)));
    EXPECT_TRUE(f.View()->isReadOnly());
    EXPECT_EQ(f.View()->contextMenuPolicy(), Qt::NoContextMenu);

    int buttons = 0;
    for (QPushButton* b : f.window.findChildren<QPushButton*>()) {
        EXPECT_EQ(b->size(), QSize(156, 34));
        EXPECT_TRUE(b->toolTip().startsWith("<H3><p>"));
        ++buttons;
    }
    EXPECT_EQ(buttons, 2);
    EXPECT_EQ(f.window.windowTitle(), "Shortcut Window Title");

    f.window.show();
    // Closing this way hides the window and leaves the dialog result at Rejected.
    f.window.CloseControlled();
    EXPECT_FALSE(f.window.isVisible());
    EXPECT_EQ(f.window.result(), QDialog::Rejected);
}
