/*
 * Checks the window that lists the keyboard shortcuts, from an ini file up to the HTML it shows
 * and writes. A CShortcutHelper looks names up by category, CreateText turns that table into text,
 * and browserClicked writes the text to shortcuts.html and opens it. WindowFixture sends the file
 * to a temporary folder and the opening to a recorder, so no real browser starts. Expected texts
 * are put together with kHead, Heading and Entry; without a translator they contain the raw keys,
 * and the translator tests check what replaces them.
 */
#include "../kit/kit_test_util.h"
#include "../kit/shortcut_test_util.h"

#include "cshortcuthelper.h"
#include "qt_tool.h"
#include "mainwindow/tavmainwindow.h"
#include "mainwindow/tavshortcutwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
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
#include "tavmainwindow_testaccess.h"

using namespace shortcuttest;

namespace {

// Translations of a few keys, as a translation file would give them.
class TestTranslator : public QTranslator {
public:
    // Answers by context and source text together, so a key asked for in the wrong context stays
    // untranslated.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const QString c = QLatin1String(context), s = QString::fromUtf8(source);
        if (c == "TavShortcutWindow" && s == "KEY_Ctrl")
            return "Strg";
        if (c == "TavShortcutWindow" && s == "KEY_Left")
            return "Pfeil links";
        if (c == "TavShortcutWindow" && s == "[CropWindow]moveLeft")
            return "Nach links";
        if (c == "TavShortcutWindow" && s == "[Menu]newprojectact")
            return "Neues Projekt";
        if (c == "Program" && s == "VERSION_NAME TORVALE")
            return "Quorvels";
        // A null string means no translation, and Qt then falls back to the source text. That is
        // why N stays N beside Strg.
        return QString();
    }
    // A QTranslator without a loaded file counts as empty, and installTranslator() reports failure
    // for an empty one. The texts here come from code, so the class has to say that it has some.
    bool isEmpty() const override { return false; }
};

// Global because RecordUrl is a plain function without a context of its own. WindowFixture clears
// it, so each test counts from zero.
std::vector<QUrl> g_OpenedUrls;
// Stands in for the browser and reports success without opening anything.
bool RecordUrl(const QUrl &url)
{
    g_OpenedUrls.push_back(url);
    return true;
}

// The member order matters: window takes the address of mainWindow, so it is built after it and
// destroyed before it, and the temporary folder outlives both.
struct WindowFixture {
    WindowFixture() : window(&mainWindow)
    {
        // The path ends in a slash, like the missing/folder/ used further down, and the file is
        // expected directly behind it.
        TavMainWindowTestAccess::m_sAppDataPath(mainWindow) = appData.path() + "/";
        g_OpenedUrls.clear();
        TavShortcutWindow::SetUrlOpener(&RecordUrl);
    }
    // The opener is shared by all windows of the class, so the recorder is taken out again and
    // does not leak into later tests.
    ~WindowFixture() { TavShortcutWindow::SetUrlOpener(nullptr); }

    QString HtmlFile() const { return appData.filePath("shortcuts.html"); }
    // A file that cannot be opened reads as empty, so a missing file shows up as a failed
    // comparison in the caller.
    QByteArray ReadHtml() const
    {
        QFile f(HtmlFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The HTML text itself, as written behind the font tag.
    QString Text()
    {
        // Reading the text goes through the real button handler, so each call rewrites the file
        // and adds one entry to g_OpenedUrls.
        window.browserClicked();
        QString html = QString::fromUtf8(ReadHtml());
        EXPECT_TRUE(html.startsWith("<font face=Arial,Verdana>"));
        EXPECT_TRUE(html.endsWith("\n"));
        // The font tag is 25 characters long; chopped(1) drops the line break at the end.
        return html.mid(25).chopped(1);
    }
    QTextBrowser *View() { return window.findChild<QTextBrowser *>(); }

    QTemporaryDir appData;
    TavMainWindow mainWindow;
    TavShortcutWindow window;
};

// Title and version are translation keys here, shown as they are while no translator is installed.
const QString kHead =
    "<center><p><font size=6><b>Shortcut Title</b></font></p></center>"
    "<center><p><font size=5>VERSION_NAME TORVALE TORVALE VERSION_PRAVISEL - V2.23.02756</font></p></center>";

QString Heading(const QString &category)
{
    return "<br><center><p><font size=6><u>Category [" + category + "]</u></font></p></center>";
}

// Must match the window's markup character by character, since the tests compare or search whole
// entries. In keys, a space joins the keys of one shortcut and a comma with a space separates
// alternatives, as in M, KEY_Shift M.
QString Entry(const QString &description, const QString &keys)
{
    return "<center><p><font size=5>" + description + "</font><br><font size=4><b>" + keys + "</b></font></p></center>";
}

} // namespace

TEST(ShortcutWindow, WithoutShortcutsOnlyTitleVersionAndHeadings)
{
    WindowFixture f;
    CShortcutHelper missing(f.appData.filePath("none.ini"));
    missing.SetCategory("Menu");
    // The ini file does not exist, and a lookup that finds nothing must not leave an entry behind.
    missing.GetShortcut("newProjectAct", CShortcutHelper::eNONE);
    f.window.CreateText(&missing);
    QString expected = kHead;
    // All seven headings appear in this fixed order, even with nothing below them.
    for (const char *c :
         {"Menu", "Other", "RawModule", "HistoryViewer", "SelectivePainter", "StencilPainter", "CropWindow"})
        expected += Heading(c);
    expected += "<br>";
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

    const QString expected =
        kHead + Heading("Menu") + Entry("[Menu]newprojectact", "KEY_Ctrl N") +
        Entry("[Menu]openProjectAct", "KEY_Ctrl O") + Heading("Other") + Entry("[Other]zoomIn", "+") +
        // What the parser makes of the lower-case prefix has no text of its own.
        Entry("[Other]zoomOut", "") + Entry("[Other]zoomFitToScreen", "F") + Heading("RawModule") +
        Heading("HistoryViewer") + Heading("SelectivePainter") + Entry("[SelectivePainter]undo", "KEY_Ctrl Z") +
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
    // Installed before the window is built and its text created, since both may ask for
    // translations.
    QCoreApplication::installTranslator(&translator);
    WindowFixture f;
    IniFixture ini("[CropWindow]\nmoveLeft=Ctrl+Left\n[Menu]\nnewProjectAct=Ctrl+N\n");
    CShortcutHelper t(ini.Path());
    t.SetCategory("CropWindow");
    t.GetShortcut("moveLeft", CShortcutHelper::eNONE);
    t.SetCategory("Menu");
    t.GetShortcut("newProjectAct", CShortcutHelper::eNONE);
    f.window.CreateText(&t);
    // Fetched while the translator is still installed; the checks below then work on this copy.
    const QString text = f.Text();
    QCoreApplication::removeTranslator(&translator);

    EXPECT_TRUE(text.contains(Entry("Nach links", "Strg Pfeil links"))) << text.toStdString();
    EXPECT_TRUE(text.contains(Entry("Neues Projekt", "Strg N"))) << text.toStdString();
    // The version line is made of separate parts: only the name has a translation, so
    // VERSION_PRAVISEL remains as a key.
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
    // A null table clears the text meant for the file but leaves the browser as it was, so view
    // and file differ from here on: the file holds just the font tag and the line break.
    f.window.CreateText(nullptr);
    EXPECT_EQ(f.View()->toPlainText(), shown);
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
        // The old content is far longer than the new text. Without truncation its tail of x would
        // survive, which the search for xxxx below would find. The block closes the file before
        // the click.
        QFile old(f.HtmlFile());
        old.open(QIODevice::WriteOnly);
        old.write(QByteArray(100000, 'x'));
    }
    QPushButton *browser = nullptr;
    for (QPushButton *b : f.window.findChildren<QPushButton *>())
        if (b->text() == "im Browser öffnen")
            browser = b;
    ASSERT_NE(browser, nullptr);
    browser->click();
    const QByteArray first = f.ReadHtml();
    browser->click();
    // Equal bytes after the second click show that the file is replaced and not appended to.
    EXPECT_EQ(f.ReadHtml(), first);
    EXPECT_TRUE(first.startsWith("<font face=Arial,Verdana><center>"));
    EXPECT_FALSE(first.contains("xxxx"));
    ASSERT_EQ(g_OpenedUrls.size(), 2u);
    EXPECT_EQ(g_OpenedUrls[0], QUrl::fromLocalFile(f.HtmlFile()));

    // A folder that cannot hold the file: nothing written, nothing opened.
    TavMainWindowTestAccess::m_sAppDataPath(f.mainWindow) = f.appData.filePath("missing/folder/");
    f.window.browserClicked();
    EXPECT_FALSE(QFile::exists(f.appData.filePath("missing/folder/shortcuts.html")));
    // Still the two addresses from the clicks above: when writing fails, the opener is not called.
    EXPECT_EQ(g_OpenedUrls.size(), 2u);
}

TEST(ShortcutWindow, LayoutAndClosing)
{
    WindowFixture f;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The size rule is checked only on a screen wider than 0.35 times its height.
    ASSERT_GT(screen.width(), 0.35 * screen.height());
    // Both sides follow from the screen height. For a height of 800 the view is 560 wide and 280
    // high.
    EXPECT_EQ(f.View()->size(), QSize(int(0.7 * screen.height()), int(0.7 * screen.height() * 0.5)));
    EXPECT_TRUE(f.View()->isReadOnly());
    EXPECT_EQ(f.View()->contextMenuPolicy(), Qt::NoContextMenu);

    int buttons = 0;
    for (QPushButton *b : f.window.findChildren<QPushButton *>()) {
        EXPECT_EQ(b->size(), QSize(156, 34));
        EXPECT_TRUE(b->toolTip().startsWith("<H3><p>"));
        ++buttons;
    }
    // The count also makes sure that the loop above did not pass by finding no button.
    EXPECT_EQ(buttons, 2);
    EXPECT_EQ(f.window.windowTitle(), "Shortcut Window Title");

    f.window.show();
    f.window.CloseControlled();
    EXPECT_FALSE(f.window.isVisible());
    EXPECT_EQ(f.window.result(), QDialog::Rejected);
}

namespace {

// Translations of the key names that hold other key names ("Umschalt" holds
// "alt", "Espace" holds "space").
class KeyNameTranslator : public QTranslator {
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QLatin1String(context) != "TavShortcutWindow")
            return QString();
        static const std::map<QString, QString> names = {
            {"KEY_Shift", "Umschalt"}, {"KEY_Alt", "Alt"},          {"KEY_Ctrl", "Strg"},
            {"KEY_Space", "Espace"},   {"KEY_Left", "Pfeil links"}, {"KEY_Del", "Entf"},
            {"KEY_End", "Ende"},       {"KEY_Home", "Pos1"},        {"KEY_PgU", "Bild auf"}};
        const auto it = names.find(QString::fromUtf8(source));
        // Names without an entry, such as [CropWindow]moveLeft, fall back to their source text, so
        // the expected descriptions keep their keys.
        return it == names.end() ? QString() : it->second;
    }
    bool isEmpty() const override { return false; }
};

} // namespace

TEST(ShortcutWindow, TranslatedKeyNamesAreNotSearchedAgain)
{
    KeyNameTranslator translator;
    QCoreApplication::installTranslator(&translator);
    WindowFixture f;
    // The keys are chosen so that a translated name contains another key name: after Shift has
    // become Umschalt, another search for alt would damage the word. PgUp has to arrive as KEY_PgU
    // to find Bild auf.
    IniFixture ini("[CropWindow]\nmoveLeft=Ctrl+Shift+Left\nmoveRight=Alt+Space\nmoveUp=Shift+Del\n"
                   "moveDown=PgUp\n");
    CShortcutHelper t(ini.Path());
    t.SetCategory("CropWindow");
    for (const char *n : {"moveLeft", "moveRight", "moveUp", "moveDown"})
        t.GetShortcut(n, CShortcutHelper::eNONE);
    f.window.CreateText(&t);
    const QString text = f.Text();
    QCoreApplication::removeTranslator(&translator);

    EXPECT_TRUE(text.contains(Entry("[CropWindow]moveLeft", "Strg Umschalt Pfeil links"))) << text.toStdString();
    EXPECT_TRUE(text.contains(Entry("[CropWindow]moveRight", "Alt Espace"))) << text.toStdString();
    EXPECT_TRUE(text.contains(Entry("[CropWindow]moveUp", "Umschalt Entf"))) << text.toStdString();
    EXPECT_TRUE(text.contains(Entry("[CropWindow]moveDown", "Bild auf"))) << text.toStdString();
}

// The window builds most of its keys at run time, where lupdate cannot see
// them: with the program's own catalogues every locale shows human texts, no
// key, and buttons in its language.
TEST(ShortcutWindow, EveryLocaleShowsHumanTexts)
{
    const QString lrelease = FindQtTool("lrelease");
    // The catalogues have to be compiled first, so without the tool the test is skipped instead of
    // failing.
    if (lrelease.isEmpty())
        GTEST_SKIP() << "lrelease is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    IniFixture ini("[Menu]\nnewProjectAct=Ctrl+N\nexitAct=Ctrl+Q\n[Other]\nzoomIn=Qt::Key_Plus\n"
                   "[HistoryViewer]\ntoEnd=End\n[SelectivePainter]\nundo=Ctrl+Z\n"
                   "[StencilPainter]\nmoveUp=Shift+Up\n[CropWindow]\nmoveLeft=Ctrl+Shift+Left\n"
                   "[RawModule]\nzoomOut=Alt+PgDown\n");
    // One table serves all locales. It is filled before any translator is installed, so the
    // translating has to happen in the window and not in the lookup.
    CShortcutHelper t(ini.Path());
    for (const char *c :
         {"Menu", "Other", "HistoryViewer", "SelectivePainter", "StencilPainter", "CropWindow", "RawModule"}) {
        t.SetCategory(c);
        // Tries all eight names in each of the seven categories, 56 lookups in all, of which the
        // ini file answers eight. The count of entries below relies on the others leaving nothing
        // behind.
        for (const char *n : {"newProjectAct", "exitAct", "zoomIn", "zoomOut", "toEnd", "undo", "moveUp", "moveLeft"})
            t.GetShortcut(n, CShortcutHelper::eNONE);
    }
    // Matches what an untranslated text would show: a category in brackets, a KEY_ name, or one of
    // the source texts for titles and tooltips.
    static const QRegularExpression key("\\[\\w+\\]|KEY_|Shortcut (Window )?Title|Shortcut Window verlassen|"
                                        "Tooltip im Browser");
    for (const char *locale : {"de_DE", "en_GB", "en_US", "es_ES", "fr_FR", "it_IT", "jp_JP", "ru_RU"}) {
        SCOPED_TRACE(locale);
        QString error;
        const QString qm = CompileCatalogue(lrelease, QStringLiteral(MP_SOURCE_DIR), locale, dir.path(), &error);
        ASSERT_FALSE(qm.isEmpty()) << error.toStdString();
        QTranslator translator;
        ASSERT_TRUE(translator.load(qm));
        QCoreApplication::installTranslator(&translator);
        {
            // The inner block destroys the window before its translator is removed, so each locale
            // starts with a new window.
            WindowFixture f;
            f.window.CreateText(&t);
            const QString shown = f.View()->toPlainText();
            EXPECT_FALSE(shown.contains(key)) << shown.toStdString();
            EXPECT_FALSE(f.window.windowTitle().contains(key)) << f.window.windowTitle().toStdString();
            // Every entry of the fixture is listed with its keys.
            EXPECT_EQ(f.Text().count("<font size=4><b>"), 8);
            for (QPushButton *b : f.window.findChildren<QPushButton *>()) {
                EXPECT_FALSE(b->toolTip().contains(key)) << b->toolTip().toStdString();
                // The source texts of the buttons are German, so they are right for de_DE and a
                // sign of a missing translation elsewhere.
                if (QLatin1String(locale) != "de_DE") {
                    EXPECT_TRUE(b->text() != "Schließen" && b->text() != "im Browser öffnen")
                        << b->text().toStdString();
                }
            }
        }
        QCoreApplication::removeTranslator(&translator);
    }
}
