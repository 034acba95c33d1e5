// Every tool tip a new user meets in the main window, its docks and the
// painters reads in the user's language: none shows the key it was looked up
// by, and no tool-bar button is left without one.
#include "mainwindow/tavaboutwindow.h"
#include "mainwindow/tavmainwindow.h"
#include "raw/crawmodule.h"
#include "raw/crawmoduleprofile.h"
#include "raw/crawmoduleprofilecontrols.h"
#include "views/tavtimelinedockwidget.h"
#include "tavmainwindow_testaccess.h"

#include "services/tavmessagebox.h"
#include "services/tavprogressthread.h"
#include "ts_translator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QAction>
#include <QTranslator>
#include <QWidget>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

QString PlainTip(const QString &tip) { return QTextDocumentFragment::fromHtml(tip).toPlainText().simplified(); }

QString Describe(const QWidget *w)
{
    QString name = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        name += " " + w->objectName();
    for (const QObject *p = w->parent(); p; p = p->parent())
        if (!p->objectName().isEmpty()) {
            name += " in " + p->objectName();
            break;
        }
    return name;
}

// Tool tips of the window and everything it holds that read as a key.
QStringList KeyTips(const QWidget &top, const CTsTranslator &translator)
{
    static const QRegularExpression keyPrefix("^tooltip\\b", QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    QList<QWidget *> widgets = top.findChildren<QWidget *>();
    widgets.prepend(const_cast<QWidget *>(&top));
    for (const QWidget *w : widgets) {
        const QString tip = PlainTip(w->toolTip());
        if (tip.isEmpty())
            continue;
        if (keyPrefix.match(tip).hasMatch() || translator.IsUntranslatedSource(tip))
            found << Describe(w) + ": \"" + tip + "\"";
    }
    return found;
}

// Entries of the window's tool bars without a tool tip: an action's button
// shows the action's tip, an embedded widget (the logo) its own.
QStringList SilentToolBarButtons(const TavMainWindow &window)
{
    QStringList found;
    for (const QToolBar *bar : window.findChildren<QToolBar *>()) {
        for (QAction *action : bar->actions()) {
            if (action->isSeparator())
                continue;
            const QWidget *w = bar->widgetForAction(action);
            if (w && !qobject_cast<const QAbstractButton *>(w))
                continue; // a slider or a spacer, no button
            const QString tip = PlainTip(w ? w->toolTip() : action->toolTip());
            if (tip.isEmpty())
                found << bar->objectName() + ": " + (w ? Describe(w) : action->text());
        }
    }
    return found;
}

// Every entry of a menu and its submenus, as "menu > entry".
void MenuTexts(const QMenu &menu, QStringList &texts, QHash<QString, const QMenu *> &menus)
{
    menus.insert(menu.title(), &menu);
    for (const QAction *action : menu.actions()) {
        if (action->isSeparator())
            continue;
        texts << menu.title() + " > " + action->text();
        if (action->menu())
            MenuTexts(*action->menu(), texts, menus);
    }
}

} // namespace

// A German user reads German in the menus and in the windows' titles: the
// font-size and style entries of "Ansicht", the timeline entry of "Extras"
// under the name of its dock, the RAW adjustment window and its profile
// list.
TEST(TextsInGerman, MenusAndWindowTitles)
{
    CTsTranslator german("de_DE");
    ASSERT_TRUE(german.m_bLoaded);
    QCoreApplication::installTranslator(&german);
    {
        TavMainWindow window(-1, QString(), "Linux");
        QStringList texts;
        QHash<QString, const QMenu *> menus;
        for (QAction *action : window.menuBar()->actions())
            if (action->menu())
                MenuTexts(*action->menu(), texts, menus);
        ASSERT_TRUE(menus.contains("Ansicht"));
        ASSERT_TRUE(menus.contains("Extras"));
        for (const char *entry :
             {"Ansicht > Schriftgröße...", "Schriftgröße... > Schriftgröße 1", "Schriftgröße... > Schriftgröße 3",
              "Extras > Zeitleiste", "Bearbeiten > RAW-Anpassung", "Information > Tastenkürzel...",
              "Information > Unterstützte Kameras..."})
            EXPECT_TRUE(texts.contains(QString::fromUtf8(entry))) << entry << "\n" << texts.join("\n").toStdString();
        // The style submenu's title names the current style after it.
        EXPECT_TRUE(texts.filter(QRegularExpression("^Ansicht > Farbschemata\\.\\.\\.")).size() == 1)
            << texts.join("\n").toStdString();
        // No English word of the window's own names is left in any entry.
        static const QRegularExpression english("\\b(Window|Fontsize|Timeline|Styles|Profile|Adjust)\\b");
        QStringList left;
        for (const QString &text : texts)
            if (english.match(text).hasMatch())
                left << text;
        EXPECT_TRUE(left.isEmpty()) << left.join(" || ").toStdString();

        // The menu entry and the dock it shows have one name.
        EXPECT_EQ(window.Parts().pTimelineDock->windowTitle(), "Zeitleiste");

        CRawModule *raw = window.Parts().pRawModule;
        ASSERT_NE(raw, nullptr);
        EXPECT_EQ(raw->windowTitle(), "RAW-Anpassung");
        QDir(CRawModuleProfile::GetDirName()).removeRecursively();
        raw->GetProfileControls()->Init(); // the first opening: the camera's one profile
        EXPECT_EQ(raw->GetProfileControls()->m_pLabel->text(), "Kameraprofile (1):");
        QDir(CRawModuleProfile::GetDirName()).removeRecursively();
    }
    QCoreApplication::removeTranslator(&german);
}

TEST(ToolTipsTranslated, MainWindowDocksAndPaintersInEnglish)
{
    CTsTranslator english("en_GB");
    ASSERT_TRUE(english.m_bLoaded);
    QCoreApplication::installTranslator(&english);
    {
        TavMainWindow window(-1, QString(), "Linux");
        window.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(KeyTips(window, english).join("\n").toStdString(), "");
        // The start page's tool bar, then the working one.
        TavMainWindowTestAccess::setupToolBar(window, false);
        EXPECT_EQ(SilentToolBarButtons(window).join("\n").toStdString(), "");
        TavMainWindowTestAccess::setupToolBar(window, true);
        EXPECT_EQ(SilentToolBarButtons(window).join("\n").toStdString(), "");
        // Windows the main window builds but keeps apart (the painters,
        // the tool windows) are its top-level children too.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top != &window) {
                EXPECT_EQ(KeyTips(*top, english).join("\n").toStdString(), "") << Describe(top).toStdString();
            }
    }
    QCoreApplication::removeTranslator(&english);
}

// The about window's version line reads as one line: the hyphen after the
// version leads on to the legal notice and is not left dangling at its end.
TEST(TextsReadWhole, AboutVersionLineHasNoDanglingHyphen)
{
    for (const char *locale : {"en_GB", "de_DE", "fr_FR"}) {
        CTsTranslator translator(QString::fromLatin1(locale));
        ASSERT_TRUE(translator.m_bLoaded) << locale;
        QCoreApplication::installTranslator(&translator);
        const QString text = TavAboutWindow::VersionText("www.torvale.example");
        QCoreApplication::removeTranslator(&translator);
        const QString firstLine = QTextDocumentFragment::fromHtml(text)
                                      .toPlainText()
                                      .split(QRegularExpression("[\\n\\x{2028}\\x{2029}]"), Qt::SkipEmptyParts)
                                      .value(0);
        EXPECT_TRUE(firstLine.contains("V2.23.02756")) << locale << ": " << firstLine.toStdString();
        EXPECT_FALSE(firstLine.trimmed().endsWith('-')) << locale << ": " << firstLine.toStdString();
    }
}
