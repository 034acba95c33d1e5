// The main window's actions, menus and tool bars.
#include "tavmainwindow.h"
#include "document/tavdocument.h"

#include "tools/cstencilpainter.h"
#include "selectivepainter/cselectivepainter.h"

#include "raw/crawmodule.h"

#include "tools/ccropwindow.h"

#include "views/csrcomparewindow.h"

#include "cshortcuthelper.h"
#include "gui_combobox.h"
#include "services/tavicons.h"
#include "services/tavmessagebox.h"
#include "options/tavoptionswindow.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "views/tavimagepreview.h"
#include "tavshortcutwindow.h"
#include "tavstyle.h"
#include "tavalgorithmbrowser.h"
#include "project/tavhistoryview.h"

#include "exposureseries/exposureseries.h"

#include "MP_calc.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QPushButton>
#include <QShortcut>
#include <QToolBar>

namespace {
QAction *MakeAction(QObject *parent, const char *icon, const QString &text, bool enabled = true, bool checkable = false)
{
    auto *a = new QAction(TavIcons::Icon(QString::fromLatin1(icon)), text, parent);
    a->setEnabled(enabled);
    a->setCheckable(checkable);
    return a;
}
} // namespace

void TavMainWindow::createActions()
{
    m_pKestrowLogoButton = new QPushButton(TavIcons::Icon("Kestrow"), QString(), this);
    m_pKestrowLogoButton->setFixedSize(68, 38);
    m_pKestrowLogoButton->hide();
    connect(m_pKestrowLogoButton, &QPushButton::clicked, this, &TavMainWindow::kestrowLogo);
    // The logo leads to the maker's page (or its news): it says so.
    m_pKestrowLogoButton->setToolTip(TavIcons::ToolTip(tr("Torvale Quorvels Homepage")));

    newProjectAct = MakeAction(this, "newProject", tr("Startseite"));
    // Back to the start page: the document goes (after the save question).
    connect(newProjectAct, &QAction::triggered, this, &TavMainWindow::newProjectFromAction);
    openProjectAct = MakeAction(this, "openProject", tr("Projekt öffnen..."));
    // The menu passes no path: the open dialog asks for one.
    connect(openProjectAct, &QAction::triggered, openProjectAct, [this] { m_pDocument->openProjectFromAction(); });
    example1Act = MakeAction(this, "Example1", tr("Beispiel laden"));
    example2Act = MakeAction(this, "Example2", tr("Beispiel laden"));
    example3Act = MakeAction(this, "Example3", tr("Beispiel laden"));
    for (QAction *example : {example1Act, example2Act, example3Act})
        connect(example, &QAction::triggered, this, &TavMainWindow::exampleProject);
    saveProjectAct = MakeAction(this, "saveProject", tr("Projekt speichern"), false);
    connect(saveProjectAct, &QAction::triggered, this, &TavMainWindow::saveProject);
    saveProjectAsAct = MakeAction(this, "saveProjectAs", tr("Projekt speichern unter..."), false);
    connect(saveProjectAsAct, &QAction::triggered, this, &TavMainWindow::saveProjectAs);
    loadImageAct = MakeAction(this, "loadImage", tr("torvale quorvels Einzelbild laden..."));
    connect(loadImageAct, &QAction::triggered, this, &TavMainWindow::loadImageFromAction);
    exposureSeriesBrowseAct = MakeAction(this, "batchbrowser", tr("Bilddaten-Browser..."));
    connect(exposureSeriesBrowseAct, &QAction::triggered, this, &TavMainWindow::exposureSeriesBrowse);
    historyShowAct = MakeAction(this, "History", tr("History anzeigen..."));
    connect(historyShowAct, &QAction::triggered, this, &TavMainWindow::historyShow);
    saveResultImageAct = MakeAction(this, "saveResultImage", tr("Ergebnisbild speichern..."), false);
    connect(saveResultImageAct, &QAction::triggered, this, [this] { saveResultImage(); });
    printResultImageAct = MakeAction(this, "ErgebnisbildDrucken", tr("Ergebnisbild drucken..."), false);
    connect(printResultImageAct, &QAction::triggered, this, &TavMainWindow::printResultImage);
    clipboardResultImageAct = MakeAction(this, "Clipboard", tr("Ergebnisbild in die Zwischenablage..."), false);
    connect(clipboardResultImageAct, &QAction::triggered, this, &TavMainWindow::clipboardResultImage);

    sendResultImageToQuorvelsAct = MakeAction(
        this, "sendResultImageToQuorvels",
        tr("Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'quorvels'-Produktfamilie."), false);
    sendResultImageToQuorvelsAct->setToolTip(TavIcons::ToolTip(sendResultImageToQuorvelsAct->text()));
    connect(sendResultImageToQuorvelsAct, &QAction::triggered, this, &TavMainWindow::sendResultImageToQuorvels);
    m_pQuorvelsComboBox = new GUI::CComboBox(nullptr);
    for (const QString &program : m_QuorvelsSeriesPrograms)
        m_pQuorvelsComboBox->addItem(program);
    m_pQuorvelsComboBox->setToolTip(
        TavIcons::ToolTip(tr("Wählen Sie eine Anwendung der 'quorvels'-Produktfamilie für die Übertragung.")));
    m_pQuorvelsComboBox->adjustSize();
    m_pQuorvelsComboBox->setFixedWidth(m_pQuorvelsComboBox->width());
    m_pQuorvelsComboBox->setMaxVisibleItems(30);
    m_pQuorvelsComboBox->hide();
    // Restoring the remembered entry must not store it again: connect after.
    LoadSelectedQuorvelsVersionFromIni();
    connect(m_pQuorvelsComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TavMainWindow::SelectedQuorvelsComboBoxChanged);

    sendResultImageToAct = MakeAction(this, "sendResultImageTo_menu", tr("Ergebnisbild extern öffnen"), false);
    connect(sendResultImageToAct, &QAction::triggered, this, &TavMainWindow::sendResultImageTo);
    // The editors' captions are taken once, as the options window holds them now.
    m_pSendResultImageToMenu = new QMenu();
    void (TavMainWindow::*const sendSlots[4])() = {
        &TavMainWindow::sendResultImageToNo1, &TavMainWindow::sendResultImageToNo2,
        &TavMainWindow::sendResultImageToNo3, &TavMainWindow::sendResultImageToNo4};
    for (int i = 0; i < 4; ++i) {
        const QString caption = m_pOptionsWindow
                                    ? m_pOptionsWindow->GetExternalCaption(static_cast<TavOptionsWindow::EExternals>(i))
                                    : QString();
        m_pSendResultImageToEntries[i] = new QAction(TavIcons::Icon("sendResultImageTo_menu"), caption, this);
        m_pSendResultImageToMenu->addAction(m_pSendResultImageToEntries[i]);
        connect(m_pSendResultImageToEntries[i], &QAction::triggered, this, sendSlots[i]);
    }
    m_pStyle->SetStylesheetSendResultImageToMenu();
    sendResultImageToAct->setMenu(m_pSendResultImageToMenu);

    setUndoAct = MakeAction(this, "UndoSpeichern", tr("Undopunkt setzen"), false);
    getUndoAct = MakeAction(this, "UndoLaden", tr("Undopunkt holen"), false);
    connect(setUndoAct, &QAction::triggered, this, &TavMainWindow::setUndo);
    connect(getUndoAct, &QAction::triggered, this, &TavMainWindow::getUndo);
    sequencePlayerAct = MakeAction(this, "SequencePlayer", tr("Bildsequenz Player"), false);
    connect(sequencePlayerAct, &QAction::triggered, this, &TavMainWindow::sequencePlayer);
    panoramaViewAct = MakeAction(this, "panorama", tr("Panorama Viewer"));
    connect(panoramaViewAct, &QAction::triggered, this, &TavMainWindow::panoramaView);
    exitAct = MakeAction(this, "ProgramQuit", tr("Beenden"));
    connect(exitAct, &QAction::triggered, this, &TavMainWindow::exit);
    rawModuleAct = MakeAction(this, "RAWadjust", tr("Raw Adjust Window"), false);
    connect(rawModuleAct, &QAction::triggered, this, &TavMainWindow::rawModule);
    postProcessingAct = MakeAction(this, "postProcessing", tr("Tonemapping/Post-Processing"), false, true);
    connect(postProcessingAct, &QAction::triggered, this, &TavMainWindow::postProcessing);
    rawDevelopmentAct = MakeAction(this, "rawdevelopment", tr("RAW-Entwicklung torvale..."));
    connect(rawDevelopmentAct, &QAction::triggered, this, &TavMainWindow::rawDevelopmentActionClicked);
    restoreDefaultWindowStateAct = MakeAction(this, "ResetWindowPositions", tr("Fenster zurücksetzen"));
    connect(restoreDefaultWindowStateAct, &QAction::triggered, this, &TavMainWindow::resetWindowState);
    propertiesAct = MakeAction(this, "properties", tr("Einstellungen..."));
    connect(propertiesAct, &QAction::triggered, this, &TavMainWindow::properties);
    resetInterfaceSettingsAct = MakeAction(this, "GlobalReset_Interface", tr("Interface"));
    connect(resetInterfaceSettingsAct, &QAction::triggered, this, &TavMainWindow::resetInterfaceSettings);
    resetGfxCalcSettingsAct = MakeAction(this, "GlobalReset_Calc", tr("Berechnungseinstellungen"));
    connect(resetGfxCalcSettingsAct, &QAction::triggered, this, &TavMainWindow::resetGfxCalcSettings);
    batchProcessingAct = MakeAction(this, "batch", tr("Stapelverarbeitung..."));
    connect(batchProcessingAct, &QAction::triggered, this, &TavMainWindow::batchProcessing);
    homepageAct = MakeAction(this, "Web", tr("Torvale Quorvels Homepage"));
    connect(homepageAct, &QAction::triggered, this, &TavMainWindow::homepage);
    orderpageAct = MakeAction(this, "Web", tr("Bestellen"));
    connect(orderpageAct, &QAction::triggered, this, &TavMainWindow::orderpage);
    statisticAct = MakeAction(this, "Statistic", tr("Statistik"));
    connect(statisticAct, &QAction::triggered, this, &TavMainWindow::statistic);
    benchmarkAct = MakeAction(this, "Benchmark", tr("Benchmark"));
    connect(benchmarkAct, &QAction::triggered, this, &TavMainWindow::benchmark);
    updateCheckAct = MakeAction(this, "UpdateCheck", tr("Updateprüfung"));
    connect(updateCheckAct, &QAction::triggered, this, &TavMainWindow::updateCheckOnMenu);
    aboutAct = MakeAction(this, "About", tr("Über Torvale Quorvels..."));
    connect(aboutAct, &QAction::triggered, this, &TavMainWindow::about);
    shortcutWindowAct = MakeAction(this, "ShortCutWindow", tr("Shortcut Window..."));
    connect(shortcutWindowAct, &QAction::triggered, this, &TavMainWindow::shortcut);
    rawformatWindowAct = MakeAction(this, "RawFormatWindow", tr("Rawformat Window..."));
    connect(rawformatWindowAct, &QAction::triggered, this, &TavMainWindow::rawformat);
    // The docks' toggle actions come from their rows; each is connected to
    // its dock when the dock is built.
    MakeDockActions();
    showFullscreenAct = MakeAction(this, "HideInterface", tr("Interface ein/ausblenden"), false, true);
    connect(showFullscreenAct, &QAction::triggered, this, &TavMainWindow::showFullscreenClicked);
    for (int i = 0; i < 7; ++i) {
        styleSheetActs[i] = MakeAction(this, QString("StyleSheet%1").arg(i + 1).toLatin1().constData(),
                                       tr("StyleSheet %1").arg(i + 1), true, true);
        styleSheetActs[i]->setChecked(m_pStyle->Code() == i);
        connect(styleSheetActs[i], &QAction::triggered, this, &TavMainWindow::styleSheetActClicked);
    }
    styleSheetFreeAct = MakeAction(this, "StyleSheetFree", tr("StyleSheet free"), true, true);
    styleSheetFreeAct->setChecked(m_pStyle->Code() == 99);
    connect(styleSheetFreeAct, &QAction::triggered, this, &TavMainWindow::styleSheetActClicked);
    for (int i = 0; i < 3; ++i) {
        fontSizeActs[i] = MakeAction(this, QString("FontSize%1").arg(i + 1).toLatin1().constData(),
                                     tr("Fontsize %1").arg(i + 1), true, true);
        fontSizeActs[i]->setChecked(m_pStyle->FontSize() == i);
        connect(fontSizeActs[i], &QAction::triggered, this, &TavMainWindow::styleSheetActClicked);
    }
    // Checked before it is connected, so creating it runs no style change;
    // the default layout toggles it at start, which gives it its text.
    frameColorAct = new QAction(TavIcons::Icon("FrameColor"), QString(), this);
    frameColorAct->setCheckable(true);
    frameColorAct->setChecked(true);
    frameColorAct->setEnabled(false);
    connect(frameColorAct, &QAction::toggled, this, &TavMainWindow::frameColorClicked);
    importAddonAct = MakeAction(this, "AddonImport", tr("Addon importieren"));
    connect(importAddonAct, &QAction::triggered, this, &TavMainWindow::importAddonClicked);
    removeAddonAct = MakeAction(this, "AddonRemove", tr("Addon entfernen"));
    connect(removeAddonAct, &QAction::triggered, this, &TavMainWindow::removeAddonClicked);
    infoAddonAct = MakeAction(this, "AddonInfo", tr("Addon Informationen"));
    connect(infoAddonAct, &QAction::triggered, this, &TavMainWindow::infoAddonClicked);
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
    AddDockActionsTo(m_pViewMenu);
    m_pViewMenu->addAction(showFullscreenAct);
    m_pViewMenu->addSeparator();
    m_pStyleMenu = m_pViewMenu->addMenu(TavIcons::Icon("StyleMenu"), tr("Styles..."));
    m_pStyleMenu->addAction(styleSheetFreeAct);
    for (QAction *a : styleSheetActs)
        m_pStyleMenu->addAction(a);

    m_pFontMenu = m_pViewMenu->addMenu(TavIcons::Icon("FontMenu"), tr("Fontsize..."));
    for (QAction *a : fontSizeActs)
        m_pFontMenu->addAction(a);
    m_pViewMenu->addSeparator();
    m_pViewMenu->addAction(frameColorAct);
    m_pViewMenu->addSeparator();
    m_pViewMenu->addAction(restoreDefaultWindowStateAct);
    connectStyleActions();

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
    AddDockActionsTo(m_pExtrasMenu);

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
    auto make = [this](const char *name, const QString &title) {
        auto *bar = new QToolBar(title, this);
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
    setupToolBar(false);
}

void TavMainWindow::setupToolBar(bool working)
{
    const int row = !working ? 0 : (m_QuorvelsSeriesPrograms.isEmpty() ? 1 : 2);
    // Rebuilt, the bar would make, lay out, polish and paint every button
    // again for the same row.
    if (row == m_iToolBarRow && m_pToolBar->actions() == m_ToolBarEntries) {
        setFocus(Qt::OtherFocusReason);
        return;
    }
    // Clearing removes (and hides) the embedded widgets; each is shown again
    // when its row takes it back.
    m_pToolBar->clear();
    if (!working) {
        m_pKestrowLogoButton->show();
        m_pToolBar->addWidget(m_pKestrowLogoButton);
        m_pToolBar->addSeparator();
        m_pToolBar->addAction(exposureSeriesBrowseAct);
        m_pToolBar->addSeparator();
        m_pToolBar->addAction(historyShowAct);
        m_pToolBar->addSeparator();
        m_pToolBar->addAction(loadImageAct);
        m_pToolBar->addAction(openProjectAct);
        m_pToolBar->addSeparator();
        m_pToolBar->addAction(batchProcessingAct);
    } else {
        m_pToolBar->addAction(homepageAct);
        m_pToolBar->addSeparator();
        m_pToolBar->addAction(newProjectAct);
        m_pToolBar->addSeparator();
        m_pToolBar->addAction(historyShowAct);
        m_pToolBar->addSeparator();
        m_pToolBar->addAction(saveProjectAct);
        m_pToolBar->addSeparator();
        m_pToolBar->addAction(rawModuleAct);
        m_pToolBar->addAction(postProcessingAct);
        m_pToolBar->addSeparator();
        m_pToolBar->addAction(saveResultImageAct);
        m_pToolBar->addAction(printResultImageAct);
        if (!m_QuorvelsSeriesPrograms.isEmpty()) {
            m_pToolBar->addAction(sendResultImageToQuorvelsAct);
            m_pQuorvelsComboBox->show();
            m_pQuorvelsComboBox->adjustSize();
            m_pQuorvelsComboBox->setFixedWidth(m_pQuorvelsComboBox->width());
            m_pToolBar->addWidget(m_pQuorvelsComboBox);
        }
        m_pToolBar->addSeparator();
        m_pToolBar->addAction(sendResultImageToAct);
        m_pToolBar->addSeparator();
        m_pToolBar->addAction(setUndoAct);
        m_pToolBar->addAction(timelineWindowAct);
        m_pToolBar->addSeparator();
        AddDockActionsTo(m_pToolBar);
        m_pToolBar->addSeparator();
        m_pToolBar->addAction(histogramAct);
    }
    m_iToolBarRow = row;
    m_ToolBarEntries = m_pToolBar->actions();
    setFocus(Qt::OtherFocusReason);
}

void TavMainWindow::createShortcuts(const QString &path)
{
    CShortcutHelper helper(path.isEmpty() ? CShortcutHelper::DefaultFilePath() : path);
    helper.SetCategory("Menu");
    const std::pair<QAction *, const char *> menu[] = {
        {newProjectAct, "newProjectAct"},
        {openProjectAct, "openProjectAct"},
        {saveProjectAct, "saveProjectAct"},
        {saveProjectAsAct, "saveProjectAsAct"},
        {loadImageAct, "loadImageAct"},
        {saveResultImageAct, "saveResultImageAct"},
        {sendResultImageToAct, "sendResultImageToAct"},
        {setUndoAct, "setUndoAct"},
        {timelineWindowAct, "timelineWindowAct"},
        {printResultImageAct, "printResultImageAct"},
        {clipboardResultImageAct, "clipboardResultImageAct"},
        {exitAct, "exitAct"},
        {rawModuleAct, "rawModuleAct"},
        {postProcessingAct, "postProcessingAct"},
        {rawDevelopmentAct, "rawDevelopmentAct"},
        {restoreDefaultWindowStateAct, "restoreDefaultWindowStateAct"},
        {propertiesAct, "propertiesAct"},
        {batchProcessingAct, "batchProcessingAct"},
        {homepageAct, "homepageAct"},
        {aboutAct, "aboutAct"},
        {showExifAct, "showExifAct"},
        {showHistogramMenuAct, "showHistogramMenuAct"},
        {showFullscreenAct, "showFullscreenAct"},
        {frameColorAct, "frameColorAct"},
    };
    for (const auto &entry : menu) {
        const QKeySequence sequence = helper.GetShortcut(QString::fromLatin1(entry.second), CShortcutHelper::eNONE);
        if (entry.first && !sequence.isEmpty())
            entry.first->setShortcut(sequence);
    }
    helper.SetCategory("Other");
    // The preview's zoom slots are reached by name: the preview belongs to
    // another part of the window.
    auto previewShortcut = [this, &helper](const char *key, const char *slot) {
        QShortcut *shortcut = helper.CreateShortcut(this, QString::fromLatin1(key), CShortcutHelper::eNONE);
        if (shortcut)
            connect(shortcut, &QShortcut::activated, this, [this, slot] {
                if (m_pImagePreview)
                    QMetaObject::invokeMethod(m_pImagePreview, slot);
            });
        return shortcut;
    };
    m_pZoomInShortcut = previewShortcut("zoomIn", "zoomInClicked");
    m_pZoomOutShortcut = previewShortcut("zoomOut", "zoomOutClicked");
    m_pZoomFitShortcut = previewShortcut("zoomFitToScreen", "fitToScreenClicked");
    m_pZoomActualShortcut = previewShortcut("zoomActualSize", "actualSizeClicked");
    m_pRadarShortcut = helper.CreateShortcut(this, "magnifierLock", CShortcutHelper::eNONE);
    if (m_pRadarShortcut)
        connect(m_pRadarShortcut, &QShortcut::activated, this, [this] {
            if (m_pPostProcessingDockWidget)
                QMetaObject::invokeMethod(m_pPostProcessingDockWidget, "OnRadarLock");
        });
    // The magnifier's tool tip names the lock key.
    if (m_pRadarShortcut && m_pPostProcessingDockWidget)
        QMetaObject::invokeMethod(m_pPostProcessingDockWidget, "UpdateRadarTooltip",
                                  Q_ARG(QString, m_pRadarShortcut->key().toString(QKeySequence::PortableText)));
    // The windows with shortcuts of their own, in their order; each selects
    // its category.
    if (m_pHistoryView)
        m_pHistoryView->CreateShortcuts(&helper);
    if (m_pAlgorithmBrowser)
        m_pAlgorithmBrowser->CreateShortcuts(&helper);
    if (m_pSRCompareWindow)
        m_pSRCompareWindow->CreateShortcuts(&helper);
    if (m_pCropWindow)
        m_pCropWindow->CreateShortcuts(&helper);
    if (m_pCropWindowSeries)
        m_pCropWindowSeries->CreateShortcuts(&helper);
    if (m_pStencilPainter)
        m_pStencilPainter->CreateShortcuts(&helper);
    if (m_pSelectivePainter)
        m_pSelectivePainter->CreateShortcuts(&helper);
    // RAW adjustment window
    if (m_pRawModule)
        m_pRawModule->CreateShortcuts(&helper);
    if (m_pShortcutWindow)
        m_pShortcutWindow->CreateText(&helper);
}

QString TavMainWindow::FilterPluginModeText(int code)
{
    switch (code) {
    case 0: return tr("Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.");
    case 1: return tr("Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.");
    case 2: return tr("Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.");
    case 3: return tr("Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.");
    case 4:
        return tr("Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte "
                  "schließen Sie den Stand-Alone-Modus.");
    case 5:
        return tr("Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt "
                  "werden.");
    default: return QString();
    }
}

void TavMainWindow::ShowFilterPluginModeInformation(int code)
{
    const QString text = FilterPluginModeText(code);
    if (text.isEmpty())
        return;
    TavMessageBox box(this, QMessageBox::Information, tr("Info"), text, QString(), tr("Ok"));
    box.setStyleSheet("QPushButton {min-width:50px; min-height: 20px}");
    box.exec();
}

void TavMainWindow::updateWindowTitle()
{
    if (MP_UI_GetIsBatchMode() != 0)
        return;
    // While an undo point is written or read back the document's path names
    // the point's internal project; the title keeps the user's project until
    // the document has its own path again (and updates the title then).
    if (m_pDocument->ProjectPathIsUndoPoint())
        return;
    QString document;
    if (!IsFilterPluginMode()) {
        const QString &project = m_pDocument->ProjectPath();
        if (!project.isEmpty()) {
            document = " - " + QString(saveProjectAct && saveProjectAct->isEnabled() ? "*" : "") + project;
        } else if (m_pDocument->ExposureSeries()) {
            document = " - ";
            const QVector<CExposure *> &exposures = m_pDocument->ExposureSeries()->GetExposures();
            if (m_pDocument->ExposureSeries()->GetMaster())
                document += m_pDocument->ExposureSeries()->GetMaster()->m_sFilePath;
            if (exposures.size() > 1)
                document += QString(" (+%1)").arg(exposures.size() - 1);
        }
    }
    const QString width = "(" + tr("64-Bit") + ")";
    QString title = QString("%1 %2 %3 %4- %5%6%7%8")
                        .arg(QCoreApplication::translate("Program", "VERSION_NAME TORVALE"),
                             QCoreApplication::translate("Program", "TORVALE VERSION_PRAVISEL"), width, QString(),
                             "V2.23.02756", QString(), m_sCaptionText, document);
    for (int i = 0; i < 5; ++i)
        title.replace("  ", " ");
    setWindowTitle(title);
}
