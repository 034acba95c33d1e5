// Construction of the main window, in a fixed, timed and logged order.
#include "tavmainwindow.h"
#include "helper/helper_regularfile.h"
#include "mp_log.h"
#include "postprocessing/inifile.h"

#include "MP_calc.h"
#include "appdata.h"
#include "views/ccomparedockwidget.h"
#include "document/clastsaveformat.h"
#include "document/tavdocument.h"
#include "project/chistorystore.h"
#include "tools/ccropwindow.h"
#include "tools/cgeometrypainter.h"
#include "raw/crawmodule.h"
#include "selectivepainter/cselectivepainter.h"
#include "selectivepainter/cusertexturestore.h"
#include "views/csequenceplayer.h"
#include "views/csrcomparewindow.h"
#include "tools/cstencilpainter.h"
#include "tools/ctextureselector.h"
#include "filedownloader.h"
#include "gui_combobox.h"
#include "exposure/decodechild.h"
#include "exposure/exposure.h"
#include "exposure/pictureformats.h"
#include "options/options.h"
#include "progressentry.h"
#include "statistic/tavstatistic.h"
#include "tavaboutwindow.h"
#include "tavalgorithmbrowser.h"
#include "series/tavbatchwindow.h"
#include "options/tavbenchmarkwindow.h"
#include "tavcursor.h"
#include "tavexifdockwidget.h"
#include "tavfiledialogs.h"
#include "series/tavexposuredockwidget.h"
#include "tavgradientwindow.h"
#include "tavhistogramdockwidget.h"
#include "project/tavhistoryview.h"
#include "views/tavimagepreview.h"
#include "services/tavpixmapcreator.h"
#include "services/tavmessagebox.h"
#include "services/tavmodalfocus.h"
#include "services/tavinfodockwidget.h"
#include "series/tavoperatordockwidget.h"
#include "options/tavoptionswindow.h"
#include "views/tavpanoramaview.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "postprocessing/postprocessing.h"
#include "presets/tavpresetcombinewindow.h"
#include "presets/tavpresetsdockwidget.h"
#include "services/tavprogressthread.h"
#include "raw/tavrawdevelopmentwindow.h"
#include "raw/tavrawformatwindow.h"
#include "tavshortcutwindow.h"
#include "options/tavstatisticwindow.h"
#include "tavstyle.h"
#include "tavstyleselectwindow.h"
#include "views/tavtimelinedockwidget.h"
#include "tavtmstylewindow.h"
#include "content/tavwelcomewindow.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QToolBar>

#include <cstdio>
#include <utility>

std::function<bool(const QUrl &)> TavMainWindow::s_OpenUrl;
std::function<QString(QWidget *, const QString &, const QString &, const QString &)> TavMainWindow::s_SaveFileName;

namespace {
unsigned int NowUtcSeconds() { return static_cast<unsigned int>(QDateTime::currentDateTimeUtc().toSecsSinceEpoch()); }

static_assert(int(TavFileDialogs::eOptionsImages) == int(TavOptionsWindow::ePathImages) &&
                  int(TavFileDialogs::eOptionsResults) == int(TavOptionsWindow::ePathResults) &&
                  int(TavFileDialogs::eOptionsPresets) == int(TavOptionsWindow::ePathPresets),
              "the file dialogs name the options window's folder kinds by their values");

// The file dialogs' folders: the two files of the application data folder
// (read anew at every call, the folder being the window's at that moment) and
// the options window's default folders.
TavFileDialogs::SStores FileDialogStores(const TavMainWindow &window)
{
    TavFileDialogs::SStores stores;
    stores.readDialogPath = [&window](const QString &key) {
        return CLastSaveFormat(window.Parts().sAppDataPath).ReadDialogPath(key);
    };
    stores.writeDialogPath = [&window](const QString &path, const QString &key, bool cutFileName) {
        CLastSaveFormat(window.Parts().sAppDataPath).WriteDialogPath(path, key, cutFileName);
    };
    stores.readFileFilter = [&window] { return CLastSaveFormat(window.Parts().sAppDataPath).ReadFileFilter(); };
    stores.writeFileFilter = [&window](const QString &filter) {
        CLastSaveFormat(window.Parts().sAppDataPath).WriteFileFilter(filter);
    };
    stores.optionsFolder = [](int optionsPath) {
        if (g_pOptionsWindow == nullptr || optionsPath < 0 || optionsPath >= TavOptionsWindow::kPathCount)
            return QString();
        return g_pOptionsWindow->GetPath(TavOptionsWindow::EPaths(optionsPath));
    };
    return stores;
}
} // namespace

QString TavMainWindow::DownloadBaseUrl()
{
    // Downloads go to a configurable address and are off unless one is set.
    return qEnvironmentVariable("QUORVELS_DOWNLOAD_URL");
}

void TavMainWindow::LogStep(double since, const char *text)
{
    qCDebug(lcTiming, "%d%s", static_cast<int>(MP_UI_CalcTimeDifference(since)), text);
}

TavMainWindow::TavMainWindow(QWidget *parent)
    : QMainWindow(parent), m_pStyle(std::make_unique<TavStyle>(*this)),
      m_pDocument(std::make_unique<TavDocument>(*this, *this, *this, *this, *this))
{
    ConnectDocumentFollowUps();
    m_pUserTextures = std::make_unique<CUserTextureStore>(*this);
    m_pFileDialogs = std::make_unique<TavFileDialogs>(*this, FileDialogStores(*this));
    IKitHost::Install(this);
    TavPixmapCreator::InstallMaker(this, [this](TavPixmapCreator *creator) { CreatePixmapThreadSafe(creator); });
    m_sAppDataPath = Platform::AppDataFolder();
    m_pHistory = std::make_unique<CHistoryStore>(m_sAppDataPath + "History/");
    m_sHomePath = QDir::homePath();
    connect(this, &TavMainWindow::CreatePixmapThreadSafeSignal, this, &TavMainWindow::CreatePixmapThreadSafeSlot,
            Qt::AutoConnection);
    ConnectDocumentCleared();
    m_dInitEndTime = MP_UI_GetActualTime();
}

TavMainWindow::TavMainWindow(int, const QString &fileToOpen, const QString &)
    : QMainWindow(nullptr, Qt::WindowFlags()), m_pStyle(std::make_unique<TavStyle>(*this)),
      m_pDocument(std::make_unique<TavDocument>(*this, *this, *this, *this, *this))
{
    ConnectDocumentFollowUps();
    m_pUserTextures = std::make_unique<CUserTextureStore>(*this);
    m_pFileDialogs = std::make_unique<TavFileDialogs>(*this, FileDialogStores(*this));
    m_bFullWindow = true;
    // Step 2: the pixmap mutex and wait condition exist (members) before the
    // window is published.
    m_uiStartTime = NowUtcSeconds();
    m_bFirstCalculation = true;
    const double total = MP_UI_GetActualTime();
    m_bTexturesLoaded = false;
    IKitHost::Install(this);
    TavModalFocus::Install();
    TavPixmapCreator::InstallMaker(this, [this](TavPixmapCreator *creator) { CreatePixmapThreadSafe(creator); });

    m_sAppDataPath = Platform::AppDataFolder();
    m_pHistory = std::make_unique<CHistoryStore>(m_sAppDataPath + "History/");
    m_sHomePath = QDir::homePath();
    qCDebug(lcTiming, " ms - Applicationdatapath: %s", m_sAppDataPath.toLocal8Bit().constData());
    MP_UI_SetToneMappingStyleMode(0);
    // The save question is on after start, also in a window built without
    // the library's own start-up.
    MP_UI_SetAskForSaveProjectMode(1);
    TavCursor::Init();

    double t = MP_UI_GetActualTime();
    LogStep(t, " ms - LoadAllQuorvelsSeriesIniInformation");
    t = MP_UI_GetActualTime();
    LoadAllLinkIniInformation();
    LogStep(t, " ms - LoadAllLinkIniInformation");
    t = MP_UI_GetActualTime();
    LogStep(t, " ms - AddonLoadAllInformation");

    connect(this, &TavMainWindow::CreatePixmapThreadSafeSignal, this, &TavMainWindow::CreatePixmapThreadSafeSlot,
            Qt::AutoConnection);

    t = MP_UI_GetActualTime();
    m_pTavStatistic = new TavStatistic(m_sAppDataPath);
    if (m_pTavStatistic)
        m_pTavStatistic->HandleValue("m_iProgramStarted", 1);
    WriteStartTime();
    LogStep(t, " ms - Create m_pTavStatistic");

    t = MP_UI_GetActualTime();
    m_pStyle->InitStyleState();
    m_pStyle->setStyleSheetFromCSS();
    QIcon::setThemeName(QIcon::themeName().isEmpty() ? QStringLiteral("hicolor") : QIcon::themeName());
    LogStep(t, " ms - setStyleSheetFromCSS");

    t = MP_UI_GetActualTime();
    m_pOptionsWindow = new TavOptionsWindow(this);
    m_pOptionsWindow->setObjectName("options_window");
    LogStep(t, " ms - createOptionsWindow");

    t = MP_UI_GetActualTime();
    createActions();
    createMenus();
    createToolBar();
    LogStep(t, " ms - createToolBars");
    setContextMenuPolicy(Qt::NoContextMenu);

    createDocks();
    createToolWindows();
    ConnectDocumentCleared();

    t = MP_UI_GetActualTime();
    m_pImagePreview = new TavImagePreview(this, m_pDocument.get(), m_pToolBarImage, nullptr, this);
    setCentralWidget(m_pImagePreview);
    connect(m_pImagePreview, &TavImagePreview::showLimitsClicked, this, &TavMainWindow::showLimitsClicked);
    connect(m_pImagePreview, &TavImagePreview::showHeatmapClicked, this, &TavMainWindow::showHeatmapClicked);
    connect(m_pImagePreview, &TavImagePreview::geometryClicked, this, &TavMainWindow::geometryClicked);
    connect(m_pImagePreview, &TavImagePreview::alignScrollClicked, this, &TavMainWindow::alignScrollClicked);
    connect(m_pImagePreview, &TavImagePreview::alignRotateClicked, this, &TavMainWindow::alignRotateClicked);
    connect(m_pImagePreview, &TavImagePreview::alignZoomClicked, this, &TavMainWindow::alignZoomClicked);
    connect(m_pImagePreview, &TavImagePreview::alignDetailClicked, this, &TavMainWindow::alignDetailClicked);
    connect(m_pImagePreview, &TavImagePreview::alignMikroClicked, this, &TavMainWindow::alignMikroClicked);
    // The dock the window holds when the mouse moves, not the one it held here.
    connect(m_pImagePreview, &TavImagePreview::radarPointed, this, [this](float x, float y) {
        if (m_pPostProcessingDockWidget != nullptr)
            m_pPostProcessingDockWidget->UpdateRadarLabel(x, y);
    });
    connect(frameColorAct, &QAction::toggled, m_pImagePreview, &TavImagePreview::updateFrameColor);
    m_pImagePreview->updateFrameColor(frameColorAct->isChecked());
    m_pImagePreview->hide();
    m_pToolBarImage->hide();
    LogStep(t, " ms - createImagePreview");

    t = MP_UI_GetActualTime();
    createShortcuts();
    LogStep(t, " ms - createShortCuts");

    createFileFilters();
    updateWindowTitle();
    setAcceptDrops(true);
    restoreDefaultWindowState();
    persistentWindowState(false);
    hideAllSubWindows();
    m_bCountWindowResets = true;
    MP_UI_SetToneMappingStyleMode(0);

    QTimer::singleShot(1000, this, &TavMainWindow::showInitialTonemappingStyleModeWindow);

    m_pInfoDockWidget->UpdateText(m_sStartScreenText);
    m_pInfoDockWidgetStart->UpdateText(m_sStartScreenText);
    LogStep(total, " ms - MainWindow Init");

    // The engine's seams: this window serves them from here on.
    Helper::SetMainWindowServices(this);
    Helper::SetProgressSink(this);
    // The first photo opened finds its decoding process started.
    DecodeChild::PrepareSpare();
    CPostProcessing::SetHost(this);
    C_SetMessageSink(&TavProgress_AddLibraryMessage);
    SyncEngineOptions();

    HandleRecoveryAndStartFile(fileToOpen);
    StartDownloads();
    qApp->installEventFilter(this);
    m_dInitEndTime = MP_UI_GetActualTime();
}

IDocumentView *TavMainWindow::DocumentView() const { return m_pImagePreview; }

TavMainWindow::~TavMainWindow()
{
    if (m_bFullWindow) {
        qApp->removeEventFilter(this);
        if (Helper::MainWindowServices() == this)
            Helper::SetMainWindowServices(nullptr);
        if (Helper::ProgressSink() == this)
            Helper::SetProgressSink(nullptr);
        if (CPostProcessing::Host() == this)
            CPostProcessing::SetHost(nullptr);
        if (C_SetMessageSink(nullptr) != &TavProgress_AddLibraryMessage)
            qCWarning(lcGui, "TavMainWindow: another progress sink was installed meanwhile");
    }
    ReleaseDocument();
    // The family combo box belongs to the tool bar only while the working
    // row holds it.
    if (m_pQuorvelsComboBox && !m_pQuorvelsComboBox->parent())
        delete m_pQuorvelsComboBox;
    // The send-to menu has no parent.
    delete m_pSendResultImageToMenu;
    m_pSendResultImageToMenu = nullptr;
    delete m_pTavStatistic;
    m_pTavStatistic = nullptr;
    IKitHost::Uninstall(this);
    TavPixmapCreator::UninstallMaker(this);
    if (g_pInfoDockWidget == m_pInfoDockWidget)
        g_pInfoDockWidget = nullptr;
    DeleteDocumentHolders();
}

void TavMainWindow::DeleteDocumentHolders()
{
    // Qt deletes a window's children only after its members, the document
    // among them: every child widget that was handed the document goes here,
    // while it is still there, in the order they were built (the docks of
    // each build step with it). Each member is null before its widget goes,
    // so that nothing reaches a half-deleted one; a widget that is not the
    // window's child (a test's own) is left to its owner.
    auto drop = [this](auto *&member) {
        QWidget *widget = std::exchange(member, nullptr);
        if (widget && widget->parent() == this)
            delete widget;
    };
    DeleteDocks(SDockRow::eBUILT_WITH_DOCKS);
    DeleteDocks(SDockRow::eBUILT_AFTER_START_SCREEN);
    drop(m_pPanoramaView);
    drop(m_pGeometryPainter);
    drop(m_pSequencePlayer);
    DeleteDocks(SDockRow::eBUILT_WITH_TOOL_WINDOWS);
    drop(m_pRawModule);
    drop(m_pSelectivePainter);
    drop(m_pCropWindow);
    drop(m_pCropWindowSeries);
    drop(m_pBatchWindow);
    drop(m_pImagePreview);
}

SMainWindowParts TavMainWindow::Parts() const
{
    SMainWindowParts parts;
    parts.pWindow = const_cast<TavMainWindow *>(this);
    parts.pExposureDock = m_pExposureSeriesDock;
    parts.pOperatorDock = m_pTavOperatorDock;
    parts.pExifDock = m_pExifDock;
    parts.pHistogramDock = m_pHistogramDock;
    parts.pPostProcessingDock = m_pPostProcessingDockWidget;
    parts.pPresetsDock = m_pPresetsDockWidget;
    parts.pInfoDock = m_pInfoDockWidget;
    parts.pTimelineDock = m_pTimelineDock;
    parts.pOptionsWindow = m_pOptionsWindow;
    parts.pAlgorithmBrowser = m_pAlgorithmBrowser;
    parts.pStencilPainter = m_pStencilPainter;
    parts.pSelectivePainter = m_pSelectivePainter;
    parts.pSRCompareWindow = m_pSRCompareWindow;
    parts.pTextureSelector = m_pTextureSelector;
    parts.pCropWindow = m_pCropWindow;
    parts.pSeriesCropWindow = m_pCropWindowSeries;
    parts.pImagePreview = m_pImagePreview;
    parts.pBatchWindow = m_pBatchWindow;
    parts.pRawModule = m_pRawModule;
    parts.pSaveProjectAction = saveProjectAct;
    parts.pPostProcessingAction = postProcessingAct;
    parts.pShowInfoAction = showInfoAct;
    parts.sAppDataPath = m_sAppDataPath;
    parts.sHomePath = m_sHomePath;
    parts.sHomepageUrl = m_sHomepageUrl;
    parts.sPluginSourcePath = m_sPluginSourcePath;
    return parts;
}

void TavMainWindow::WriteStartTime()
{
    const unsigned int now = NowUtcSeconds();
    const QString path = m_sAppDataPath + "starttime.ini";
    const QSettings settings(Helper::SettingsPath(path), QSettings::IniFormat);
    unsigned int last = now;
    unsigned int difference = 0;
    if (settings.contains("StartTime")) {
        last = settings.value("StartTime").toUInt();
        difference = last < now ? now - last : 0;
    }
    qCDebug(lcTrace, "Start at Current Time: %u", now);
    qCDebug(lcTrace, "Start at Last Time   : %u", last);
    qCDebug(lcTrace, "Start at Difference  : %u", difference);
    if (!IniFile::Write(path, {{QStringLiteral("StartTime"), now}}, true))
        qCWarning(lcGui, "Cannot write %s", qPrintable(path));
}

void TavMainWindow::createDocks()
{
    BuildDocks(SDockRow::eBUILT_WITH_DOCKS);

    const double t = MP_UI_GetActualTime();
    m_sStartScreenText = tr("Torvale Quorvels Start");
    m_sStartScreenText.replace("startup.png", QString("torvale") + "startuppravisel.png", Qt::CaseInsensitive);
    m_sStartScreenText.replace("CODE_HOMEPAGEURL", m_sHomepageUrl, Qt::CaseInsensitive);
    if (!DownloadBaseUrl().isEmpty()) {
        const QString address =
            DownloadBaseUrl() + "welcome_" + "torvale" + "_" + COptions::getInstance()->m_sLocale + ".html";
        qCDebug(lcTrace, "Starting Download: %s", address.toLocal8Bit().constData());
        m_pWelcomeDownloader = new FileDownloader(QUrl(address), this);
        connect(m_pWelcomeDownloader, &FileDownloader::downloaded, this, &TavMainWindow::getDownloadedWelcomeText);
    }
    m_sWelcomeText = m_sStartScreenText;
    m_pWelcomeWindow = new TavWelcomeWindow(m_sWelcomeText, m_sAppDataPath, this);
    m_pWelcomeWindow->setObjectName("m_pWelcomeWindow");
    LogStep(t, " ms - createStartScreen");

    BuildDocks(SDockRow::eBUILT_AFTER_START_SCREEN);
}

void TavMainWindow::createToolWindows()
{
    double t = MP_UI_GetActualTime();
    auto step = [&](QWidget *w, const char *name, const char *log) {
        if (name)
            w->setObjectName(name);
        if (log)
            LogStep(t, log);
        t = MP_UI_GetActualTime();
    };
    step(m_pRawDevelopmentWindow = new TavRAWDevelopmentWindow(this, this), nullptr,
         " ms - createRAWDevelopmentWindow");
    step(m_pAboutWindow = new TavAboutWindow(this), "about_window", " ms - createAboutWindow");
    step(m_pShortcutWindow = new TavShortcutWindow(this), "shortcut_window", " ms - createShortcutWindow");
    step(m_pRawformatWindow = new TavRawformatWindow(this), "Rawformat window", " ms - createRawformatWindow");
    step(m_pTMStyleWindow = new TavTMStyleWindow(this), "tmstyle_window", " ms - createTMStyleWindow");
    step(m_pGradientWindow = new TavGradientWindow(this), "gradient_window", " ms - createGradientWindow");
    step(m_pStyleSelectWindow = new TavStyleSelectWindow(this), "styleseelect_window", " ms - createStyleSelectWindow");
    step(m_pPanoramaView = new TavPanoramaView(this, m_pDocument.get()), "panorama_window",
         " ms - createPanoramaWindow");
    step(m_pHistoryView = new TavHistoryView(this), "history_window", " ms - createHistoryWindow");
    step(m_pAlgorithmBrowser = new TavAlgorithmBrowser(this), "Tavalgorithmbrowser",
         " ms - createAlgorithmBrowserWindow");
    step(m_pGeometryPainter = new CGeometryPainter(this, m_pDocument.get()), "geometry_painter_window",
         " ms - createGeometyPainterWindow");
    step(m_pStencilPainter = new CStencilPainter(this, m_pDocument.get()), "stencil_painter_window",
         " ms - createStencilPainterWindow");
    step(m_pSequencePlayer = new CSequencePlayer(this, m_pDocument.get()), "sequence_player_window",
         " ms - createSequencePlayerWindow");
    BuildDocks(SDockRow::eBUILT_WITH_TOOL_WINDOWS);
    t = MP_UI_GetActualTime();
    step(m_pRawModule = new CRawModule(this, m_pDocument.get()), "raw_adjust_window", " ms - createRAWModule");
    step(m_pSelectivePainter = new CSelectivePainter(this, m_pDocument.get()), "selective_painter_window",
         " ms - createSelectivePainter");
    step(m_pSRCompareWindow = new CSRCompareWindow(this), "super_resolution_compare_window", nullptr);
    step(m_pTextureSelector = new CTextureSelector(this), "texture_selector_window", " ms - createTextureSelector");
    step(m_pStatisticWindow = new TavStatisticWindow(this), "statistic_window", " ms - createStatisticWindow");
    step(m_pBenchmarkWindow = new TavBenchmarkWindow(this), "benchmark_window", " ms - createBenchmarkWindow");
    m_pCropWindow = new CCropWindow(this, m_pDocument.get(), CCropWindow::eMODE_RESULT_IMAGE);
    m_pCropWindow->setObjectName("crop_window");
    step(m_pCropWindowSeries = new CCropWindow(this, m_pDocument.get(), CCropWindow::eMODE_EXPOSURE_SERIES),
         "crop_window_es", " ms - createCropWindow");
    step(m_pBatchWindow = new TavBatchWindow(this, m_pDocument.get(), m_pTavOperatorDock, m_pPresetsDockWidget, this),
         "batch_window", " ms - createBatchWindow");
    step(m_pPresetCombineWindow = new TavPresetCombineWindow(this, m_pPresetsDockWidget), "preset_combine_window",
         " ms - createPresetCombineWindow");
}

void TavMainWindow::createFileFilters()
{
    m_sOpenFileFilter = tr("Alle Dateien") + " (*.*)" + PictureFormats::OpenFilters();
    m_s16BitSaveFilter = QString("TIF 8-Bit (*.tif)") + ";;Jpeg 8-Bit (*.jpg)" + ";;TIFF 16-Bit (*.tiff)" +
                         ";;PNG 16-Bit (*.png)" + ";;PPM 16-Bit (*.ppm)" + ";;Jpeg 16-Bit (*.jp2)";
    m_s32BitSaveFilter = QString("Radiance RGBE (*.hdr)") + ";;Open EXR (*.exr)" + ";;TIFF 32-Bit (*.tif32 *.tif)" +
                         ";;Portable Floatmap 32-Bit (*.pfm)";
    m_sProjectFileFilter = tr("Torvale-Quorvels Projektdatei") + "(*" + ".torvaleProject" + ")";
    m_sProjectOpenFileFilter =
        m_sProjectFileFilter + ";;" + tr("Torvale-Quorvels Projektdatei") + "(*" + "UNUSED_STRING" + ")";
}

void TavMainWindow::HandleRecoveryAndStartFile(const QString &startFile)
{
    QString fileToOpen = startFile;
    const QString recoveryFile = m_sAppDataPath + "Recover" + ".torvaleProject";
    const QString recoveryData = m_sAppDataPath + "Recover" + ".torvaledata";
    bool answered = false;
    bool yes = false;
    if (fileToOpen.isEmpty() && QFile::exists(recoveryFile)) {
        m_bRecoveryOffered = true;
        TavMessageBox box(this, QMessageBox::Question, tr("Automatisch gespeichertes Projekt"),
                          tr("Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?"),
                          tr("Ja"), tr("Nein"));
        // Only "Ja" and "Nein" decide: Escape, the close button and
        // "Abbrechen" keep the recovery project for the next start.
        QPushButton *cancel = box.addButton(tr("Abbrechen"), QMessageBox::RejectRole);
        box.setEscapeButton(cancel);
        box.setStyleSheet("QPushButton{min-width:50px; min-height: 20px}");
        box.SetYesIsStandardButton();
        box.exec();
        QAbstractButton *const pressed = box.AnsweredButton();
        yes = box.YesClicked();
        answered = yes || (pressed != nullptr && pressed == box.NoButton());
        if (yes)
            fileToOpen = recoveryFile;
    }
    InterpretReceivedMessage(fileToOpen, true);
    if (answered && QFile::exists(recoveryFile)) {
        QFile::remove(recoveryFile);
        TavDocument::removeDir(recoveryData);
        if (yes) {
            // The recovered work is in no file and no undo point yet.
            m_pDocument->SetProjectPath(QString());
            m_pDocument->MarkChanged();
        }
    }
}

void TavMainWindow::StartDownloads()
{
    const QString base = DownloadBaseUrl();
    if (base.isEmpty())
        return;
    QString address = base + "versions" + ".ini";
    qCDebug(lcTrace, "Starting Download: %s", address.toLocal8Bit().constData());
    m_pVersionDownloader = new FileDownloader(QUrl(address), this);
    connect(m_pVersionDownloader, &FileDownloader::downloaded, this, &TavMainWindow::getDownloadedVersionText);
    address = base + "stat/" +
              QString("%1 %2").arg(QCoreApplication::translate("Program", "VERSION_NAME TORVALE"),
                                   QCoreApplication::translate("Program", "TORVALE VERSION_PRAVISEL")) +
              "_Linux" + " 64-Bit" + ".txt";
    qCDebug(lcTrace, "Starting Download: %s", address.toLocal8Bit().constData());
    m_pStatDownloader = new FileDownloader(QUrl(address), this);
    connect(m_pStatDownloader, &FileDownloader::downloaded, this, &TavMainWindow::getDownloadedStatText);
}
