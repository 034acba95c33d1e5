#include "../kit/kit_test_util.h"
#include "../kit/shortcut_test_util.h"

#include "cshortcuthelper.h"
#include "tavmainwindow.h"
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

using namespace shortcuttest;

namespace {

// Translations of a few keys, as a translation file would give them.
class TestTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        const QString c = QLatin1String(context), s = QString::fromUtf8(source);
        if (c == "TavShortcutWindow" && s == "KEY_Ctrl") return "Strg";
        if (c == "TavShortcutWindow" && s == "KEY_Left") return "Pfeil links";
        if (c == "TavShortcutWindow" && s == "[CropWindow]moveLeft") return "Nach links";
        if (c == "TavShortcutWindow" && s == "[Menu]newprojectact") return "Neues Projekt";
        if (c == "Program" && s == "VERSION_NAME TORVALE") return "Quorvels";
        return QString();
    }
    bool isEmpty() const override { return false; }
};

std::vector<QUrl> g_OpenedUrls;
bool RecordUrl(const QUrl& url)
{
    g_OpenedUrls.push_back(url);
    return true;
}

struct WindowFixture
{
    WindowFixture() : window(&mainWindow)
    {
        mainWindow.m_sAppDataPath = appData.path() + "/";
        g_OpenedUrls.clear();
        TavShortcutWindow::SetUrlOpener(&RecordUrl);
    }
    ~WindowFixture() { TavShortcutWindow::SetUrlOpener(nullptr); }

    QString HtmlFile() const { return appData.filePath("shortcuts.html"); }
    QByteArray ReadHtml() const
    {
        QFile f(HtmlFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The HTML text itself, as written behind the font tag.
    QString Text()
    {
        window.browserClicked();
        QString html = QString::fromUtf8(ReadHtml());
        EXPECT_TRUE(html.startsWith("<font face=Arial,Verdana>"));
        EXPECT_TRUE(html.endsWith("\n"));
        return html.mid(25).chopped(1);
    }
    QTextBrowser* View() { return window.findChild<QTextBrowser*>(); }

    QTemporaryDir appData;
    TavMainWindow mainWindow;
    TavShortcutWindow window;
};

const QString kHead =
    "<center><p><font size=6><b>Shortcut Title</b></font></p></center>"
    "<center><p><font size=5>VERSION_NAME TORVALE TORVALE VERSION_PRAVISEL - V2.23.02756</font></p></center>";

QString Heading(const QString& category)
{
    return "<br><center><p><font size=6><u>Category [" + category + "]</u></font></p></center>";
}

QString Entry(const QString& description, const QString& keys)
{
    return "<center><p><font size=5>" + description + "</font><br><font size=4><b>" + keys +
           "</b></font></p></center>";
}

} // namespace

TEST(ShortcutWindow, WithoutShortcutsOnlyTitleVersionAndHeadings)
{
    WindowFixture f;
    CShortcutHelper missing(f.appData.filePath("none.ini"));
    missing.SetCategory("Menu");
    missing.GetShortcut("newProjectAct", CShortcutHelper::eNONE);
    f.window.CreateText(&missing);
    QString expected = kHead;
    for (const char* c : {"Menu", "Other", "RawModule", "HistoryViewer", "SelectivePainter", "StencilPainter",
                          "CropWindow"})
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
        QFile old(f.HtmlFile());
        old.open(QIODevice::WriteOnly);
        old.write(QByteArray(100000, 'x'));
    }
    QPushButton* browser = nullptr;
    for (QPushButton* b : f.window.findChildren<QPushButton*>())
        if (b->text() == "im Browser öffnen")
            browser = b;
    ASSERT_NE(browser, nullptr);
    browser->click();
    const QByteArray first = f.ReadHtml();
    browser->click();
    EXPECT_EQ(f.ReadHtml(), first);
    EXPECT_TRUE(first.startsWith("<font face=Arial,Verdana><center>"));
    EXPECT_FALSE(first.contains("xxxx"));
    ASSERT_EQ(g_OpenedUrls.size(), 2u);
    EXPECT_EQ(g_OpenedUrls[0], QUrl::fromLocalFile(f.HtmlFile()));

    // A folder that cannot hold the file: nothing written, nothing opened.
    f.mainWindow.m_sAppDataPath = f.appData.filePath("missing/folder/");
    f.window.browserClicked();
    EXPECT_FALSE(QFile::exists(f.appData.filePath("missing/folder/shortcuts.html")));
    EXPECT_EQ(g_OpenedUrls.size(), 2u);
}

TEST(ShortcutWindow, LayoutAndClosing)
{
    WindowFixture f;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    ASSERT_GT(screen.width(), 0.35 * screen.height());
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
    f.window.CloseControlled();
    EXPECT_FALSE(f.window.isVisible());
    EXPECT_EQ(f.window.result(), QDialog::Rejected);
}
