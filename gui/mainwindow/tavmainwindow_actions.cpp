// The main window's actions, menus and tool bars.
#include "tavmainwindow.h"

#include "tavicons.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {
QAction* MakeAction(QObject* parent, const char* icon, const QString& text, bool enabled = true,
                    bool checkable = false)
{
    auto* a = new QAction(TavIcons::Icon(QString::fromLatin1(icon)), text, parent);
    a->setEnabled(enabled);
    a->setCheckable(checkable);
    return a;
}
} // namespace

void TavMainWindow::createActions()
{
    newProjectAct = MakeAction(this, "newProject", tr("Startseite"));
    openProjectAct = MakeAction(this, "openProject", tr("Projekt öffnen..."));
    saveProjectAct = MakeAction(this, "saveProject", tr("Projekt speichern"), false);
    connect(saveProjectAct, &QAction::triggered, this, &TavMainWindow::saveProject);
    saveProjectAsAct = MakeAction(this, "saveProjectAs", tr("Projekt speichern unter..."), false);
    loadImageAct = MakeAction(this, "loadImage", tr("torvale quorvels Einzelbild laden..."));
    connect(loadImageAct, &QAction::triggered, this, &TavMainWindow::loadImageFromAction);
    exposureSeriesBrowseAct = MakeAction(this, "batchbrowser", tr("Bilddaten-Browser..."));
    historyShowAct = MakeAction(this, "History", tr("History anzeigen..."));
    saveResultImageAct = MakeAction(this, "saveResultImage", tr("Ergebnisbild speichern..."), false);
    connect(saveResultImageAct, &QAction::triggered, this, [this] { saveResultImage(); });
    printResultImageAct = MakeAction(this, "ErgebnisbildDrucken", tr("Ergebnisbild drucken..."), false);
    clipboardResultImageAct =
        MakeAction(this, "Clipboard", tr("Ergebnisbild in die Zwischenablage..."), false);
    sendResultImageToAct = MakeAction(this, "sendResultImageTo_menu", tr("Ergebnisbild extern öffnen"), false);
    setUndoAct = MakeAction(this, "UndoSpeichern", tr("Undopunkt setzen"), false);
    getUndoAct = MakeAction(this, "UndoLaden", tr("Undopunkt holen"), false);
    timelineWindowAct = MakeAction(this, "Timeline", tr("Timeline"), false, true);
    compareWindowAct = MakeAction(this, "CompareWindow", tr("Compare Window"), true, true);
    exitAct = MakeAction(this, "ProgramQuit", tr("Beenden"));
    connect(exitAct, &QAction::triggered, this, &TavMainWindow::exit);
    rawModuleAct = MakeAction(this, "RAWadjust", tr("Raw Adjust Window"), false);
    postProcessingAct = MakeAction(this, "postProcessing", tr("Tonemapping/Post-Processing"), false, true);
    connect(postProcessingAct, &QAction::triggered, this, &TavMainWindow::postProcessing);
    rawDevelopmentAct = MakeAction(this, "rawdevelopment", tr("RAW-Entwicklung torvale..."));
    restoreDefaultWindowStateAct = MakeAction(this, "ResetWindowPositions", tr("Fenster zurücksetzen"));
    propertiesAct = MakeAction(this, "properties", tr("Einstellungen..."));
    resetInterfaceSettingsAct = MakeAction(this, "GlobalReset_Interface", tr("Interface"));
    batchProcessingAct = MakeAction(this, "batch", tr("Stapelverarbeitung..."));
    homepageAct = MakeAction(this, "Web", tr("Torvale Quorvels Homepage"));
    benchmarkAct = MakeAction(this, "Benchmark", tr("Benchmark"));
    updateCheckAct = MakeAction(this, "UpdateCheck", tr("Updateprüfung"));
    aboutAct = MakeAction(this, "About", tr("Über Torvale Quorvels..."));
    shortcutWindowAct = MakeAction(this, "ShortCutWindow", tr("Shortcut Window..."));
    rawformatWindowAct = MakeAction(this, "RawFormatWindow", tr("Rawformat Window..."));
    showInfoAct = MakeAction(this, "help", tr("Informationsfenster"), false, true);
    connect(showInfoAct, &QAction::triggered, this, &TavMainWindow::showInfoClicked);
    showExifAct = MakeAction(this, "showExifInfo", tr("Exif"), false, true);
    histogramAct = MakeAction(this, "histogramm", tr("Histogramm"), false, true);
    showHistogramMenuAct = MakeAction(this, "histogramm", tr("Histogramm"), false, true);
    showFullscreenAct = MakeAction(this, "HideInterface", tr("Interface ein/ausblenden"), false, true);
    connect(showFullscreenAct, &QAction::triggered, this, &TavMainWindow::showFullscreenClicked);
    frameColorAct = MakeAction(this, "FrameColor", QString(), false, true);
    frameColorAct->setChecked(true);
    importAddonAct = MakeAction(this, "AddonImport", tr("Addon importieren"));
    removeAddonAct = MakeAction(this, "AddonRemove", tr("Addon entfernen"));
    infoAddonAct = MakeAction(this, "AddonInfo", tr("Addon Informationen"));
    styleSheetFreeAct = MakeAction(this, "StyleSheetFree", tr("StyleSheet free"), true, true);
    for (int i = 0; i < 7; ++i) {
        styleSheetActs[i] = MakeAction(this, "StyleSheet", tr("StyleSheet %1").arg(i + 1), true, true);
        styleSheetActs[i]->setChecked(m_iStyleCode == i);
    }
    styleSheetFreeAct->setChecked(m_iStyleCode == 99);
    for (int i = 0; i < 3; ++i) {
        fontSizeActs[i] = MakeAction(this, "FontSize", tr("Fontsize %1").arg(i + 1), true, true);
        fontSizeActs[i]->setChecked(m_iStyleFontSize == i);
    }
}

void TavMainWindow::createMenus()
{
    m_pFileMenu = menuBar()->addMenu(tr("Datei"));
    m_pFileMenu->addAction(newProjectAct);
    m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(loadImageAct);
    m_pFileMenu->addAction(exposureSeriesBrowseAct);
    m_pFileMenu->addAction(historyShowAct);
    m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(saveResultImageAct);
    m_pFileMenu->addAction(sendResultImageToAct);
    m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(printResultImageAct);
    m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(clipboardResultImageAct);
    m_pFileMenu->addSeparator();
    m_pProjectMenu = m_pFileMenu->addMenu(TavIcons::Icon("menuProject"), tr("Projekte..."));
    m_pProjectMenu->addAction(openProjectAct);
    m_pProjectMenu->addAction(saveProjectAct);
    m_pProjectMenu->addAction(saveProjectAsAct);
    m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(exitAct);

    m_pEditMenu = menuBar()->addMenu(tr("Bearbeiten"));
    m_pEditMenu->addAction(rawModuleAct);
    m_pEditMenu->addAction(postProcessingAct);

    m_pViewMenu = menuBar()->addMenu(tr("Ansicht"));
    m_pViewMenu->addAction(showExifAct);
    m_pViewMenu->addAction(showHistogramMenuAct);
    m_pViewMenu->addAction(showFullscreenAct);
    m_pViewMenu->addSeparator();
    m_pStyleMenu = m_pViewMenu->addMenu(TavIcons::Icon("StyleMenu"), tr("Styles..."));
    m_pStyleMenu->addAction(styleSheetFreeAct);
    for (QAction* a : styleSheetActs)
        m_pStyleMenu->addAction(a);
    m_pFontMenu = m_pViewMenu->addMenu(TavIcons::Icon("FontMenu"), tr("Fontsize..."));
    for (QAction* a : fontSizeActs)
        m_pFontMenu->addAction(a);
    m_pViewMenu->addSeparator();
    m_pViewMenu->addAction(frameColorAct);
    m_pViewMenu->addSeparator();
    m_pViewMenu->addAction(restoreDefaultWindowStateAct);

    m_pExtrasMenu = menuBar()->addMenu(tr("Extras"));
    m_pExtrasMenu->addAction(batchProcessingAct);
    m_pExtrasMenu->addAction(rawDevelopmentAct);
    m_pExtrasMenu->addSeparator();
    m_pExtrasMenu->addAction(benchmarkAct);
    m_pExtrasMenu->addSeparator();
    m_pExtrasMenu->addAction(propertiesAct);
    m_pResetMenu = m_pExtrasMenu->addMenu(TavIcons::Icon("GlobalReset"), tr("Zurücksetzen"));
    m_pResetMenu->addAction(resetInterfaceSettingsAct);
    m_pExtrasMenu->addSeparator();
    m_pExtrasMenu->addAction(setUndoAct);
    m_pExtrasMenu->addAction(timelineWindowAct);

    m_pAddonMenu = menuBar()->addMenu(tr("Addons"));
    m_pAddonMenu->addAction(importAddonAct);
    m_pAddonMenu->addAction(removeAddonAct);
    m_pAddonMenu->addAction(infoAddonAct);

    m_pInfoMenu = menuBar()->addMenu(tr("Information"));
    m_pInfoMenu->addAction(homepageAct);
    m_pInfoMenu->addAction(shortcutWindowAct);
    m_pInfoMenu->addAction(rawformatWindowAct);
    m_pInfoMenu->addSeparator();
    m_pInfoMenu->addAction(updateCheckAct);
    m_pInfoMenu->addAction(aboutAct);
}

void TavMainWindow::createToolBar()
{
    auto make = [this](const char* name, const QString& title) {
        auto* bar = new QToolBar(title, this);
        bar->setObjectName(name);
        bar->setOrientation(Qt::Horizontal);
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        bar->setIconSize(QSize(38, 38));
        bar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
        bar->toggleViewAction()->setEnabled(false);
        return bar;
    };
    m_pToolBar = make("toolBar", tr("Werkzeugleiste"));
    m_pToolBarImage = make("toolBarImage", tr("Bildfunktionen"));
    // The start screen's tool bar (no image loaded).
    m_pToolBar->addAction(exposureSeriesBrowseAct);
    m_pToolBar->addSeparator();
    m_pToolBar->addAction(historyShowAct);
    m_pToolBar->addSeparator();
    m_pToolBar->addAction(loadImageAct);
    m_pToolBar->addAction(openProjectAct);
    m_pToolBar->addSeparator();
    m_pToolBar->addAction(batchProcessingAct);
}

void TavMainWindow::updateWindowTitle()
{
    QString title = QString::fromUtf8("Torvale Quorvels 2 Wendrils");
    if (!m_sCaptionText.isEmpty())
        title += " " + m_sCaptionText;
    if (!m_sProjectPath.isEmpty())
        title += " - " + m_sProjectPath;
    setWindowTitle(title);
}
