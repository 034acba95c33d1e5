// The one main window of the program and the hub of the GUI. Its constructor
// builds, in a fixed and logged order, the style, the options window, the
// actions, menus and tool bars, every dock and tool window and the central
// preview; it then offers the crash-recovery project and opens the file it was
// started with. It implements the engine's seams (main-window services,
// post-processing host, progress sink) and installs them while it lives.
#ifndef TAVMAINWINDOW_H
#define TAVMAINWINDOW_H

#include <QMainWindow>
#include <QMutex>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWaitCondition>

#include <QImage>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QByteArray>
#include <QPointer>
#include <QVariant>
#include <QVector>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "helper/helper_services.h"
#include "ikithost.h"
#include "document/idocumentactions.h"
#include "document/idocumenthost.h"
#include "document/tavdocument.h"
#include "postprocessing/postprocessing_seams.h"
#include "raw/irawdevelopmenthost.h"
#include "series/ibatchwindowhost.h"
#include "series/ioperatordockhost.h"
#include "views/iimagepreviewhost.h"
#include "sdockrow.h"
#include "smainwindowparts.h"

namespace GUI {
class CComboBox;
}
class CCompareDockWidget;
class CCropWindow;
class CFrameStacker;
class CGeometryPainter;
class CHistoryStore;
class CLastSaveFormat;
class CRawModule;
class CSelectivePainter;
class CSequencePlayer;
class CSRCompareWindow;
class CStencilPainter;
class CTextureSelector;
class CUserTextureStore;
class FileDownloader;
class QAction;
class QDialog;
class QDockWidget;
class QClipboard;
class QPrinter;
struct SCropResult;
class QMenu;
class QPushButton;
class QSettings;
class QShortcut;
class QToolBar;
class TavAboutWindow;
class TavAlgorithmBrowser;
class TavBatchWindow;
class TavBenchmarkWindow;
class TavDocument;
class IDocumentView;
class TavExifDockwidget;
class TavExposureDockWidget;
class TavFileDialogs;
class TavGradientWindow;
class TavHistogramDockWidget;
class TavHistoryView;
class TavImagePreview;
class TavInfoDockWidget;
class TavOperatorDockWidget;
class TavOptionsWindow;
class TavPanoramaView;
class TavPixmapCreator;
class TavPostProcessingDockWidget;
class TavPresetCombineWindow;
class TavPresetGroupBox;
class TavPresetsDockWidget;
class TavRAWDevelopmentWindow;
class TavRawformatWindow;
class TavShortcutWindow;
class TavStatistic;
class TavStatisticWindow;
class TavStyle;
class TavStyleSelectWindow;
class TavTimelineDockWidget;
class TavTMStyleWindow;
class TavWelcomeWindow;
class CExposure;
class CExposureSeries;
class QDateTime;
struct MP_RAWADJUST_DATA;
class IExposure;
class CPostProcessing;
struct SCropData;
class QPainter;
struct SHistoryEntryContent;
struct SSaveOptions;

class TavMainWindow : public QMainWindow,
                      public IKitHost,
                      public Helper::IMainWindowServices,
                      public Helper::IProgressSink,
                      public IPostProcessingHost,
                      public IDocumentHost,
                      public IDocumentActions,
                      public IRawDevelopmentHost,
                      public IImagePreviewHost,
                      public IBatchWindowHost,
                      public IOperatorDockHost {
    Q_OBJECT
    // The actions' test checks their connections to the private slots.
    friend struct TavMainWindowActionsProbe;
    // The tests set up and read the private state through this.
    friend struct TavMainWindowTestAccess;
    // The style titles and checks the style menus' entries.
    friend class TavStyle;

public:
    // A bare window for the widget kit's tests: the style state, the global
    // pointer and the kit host, nothing else.
    explicit TavMainWindow(QWidget *parent = nullptr);
    // The program's window: the OpenCL status and the third argument take no
    // part in the behaviour; fileToOpen is the start message or a path.
    TavMainWindow(int openClError, const QString &fileToOpen, const QString &operatingSystem);
    ~TavMainWindow() override;

    // ---- what the RAW development window, the image preview, the batch
    // window and the operator dock need of the window (their hosts)
    IDeGhostDock *RawDevelopmentDeGhostDock() override;
    void RawDevelopmentPanoramaChanged(bool panorama) override;
    void RawDevelopmentPanoramaModeTaken() override;
    void ConnectPreviewModeButton(QPushButton *button) override;
    void PictureCommand(ECommand command) override;
    void SaveResultFromPreview() override;
    bool TakesRadarPoint() const override;
    TavPostProcessingDockWidget *BatchPostProcessingDock() override;
    QWidget *BatchReferenceWindow() override;
    TavFileDialogs &BatchFileDialogs() override;
    void BatchLoadTextures() override;
    void OperatorDeGhostChanged() override;
    TavImagePreview *OperatorDockPreview() override;

    // ---- style codes and sheets
    // The style codes, the style state and the window's style sheets.
    TavStyle &Style() const { return *m_pStyle; }

private:
    // ---- widget-kit host
    QString ExpandStyleCodes(const QString &text) override;
    void SetPreviewRadiusText(const QString &text) override;
    bool AlwaysAskSafetyQuestions() const override;
    bool AskYesNo(QWidget *parent, const QString &title, const QString &text, const QString &yesText,
                  const QString &noText) override;

    // ---- engine seams
    int MT_SaveDataBuffer(int count, QString *paths, unsigned char **buffers, int *widths, int *heights,
                          int *bytesPerPixel) override;
    int MT_LoadDataBuffer(int count, QString *paths, unsigned char **buffers, int *widths, int *heights,
                          int *bytesPerPixel) override;
    QPixmap CreatePixmap(const QImage &image) override;
    // Turns loaded pictures upright only when the RAW development window asks.
    FIBITMAP *RotateFreeImageByExifOrientation(FIBITMAP *bitmap) override;
    QString GetPluginMode() const override { return m_sPluginType; }
    void HandleStatisticValue(const QString &key, int amount) override;
    void OnMergeRun() override;
    void CriticalMessage(const QString &title, const QString &text) override;
    void OpenCategory(unsigned int category, bool lock) override;
    void SetTitle(const QString &title) override;
    void AddMessage(int category, const QString &text, int type) override;
    void AddMessage(int category, const QString &text, int type, float progress) override;
    void AddProgress(int category, float progress) override;
    // A long picture load: the progress window's stop button, and whether it
    // was pressed (clicks on the progress window alone are delivered while
    // the load is waited for; other input waits until it ends).
    void OfferCancel() override;
    bool CancelRequested() override;
    void OnResultChanged() override;

public:
    // The options' preview and real-time switches, copied to the engine.
    void SyncEngineOptions();

    // ---- cross-thread pixmaps
    void CreatePixmapThreadSafe(TavPixmapCreator *creator);

    // ---- documents (the project and loading roads fill these in later)
    void InterpretReceivedMessage(const QString &message, bool atStart);
    void SetShowInfoActChecked(bool checked);
    void updateWindowTitle() override;
    void LoadAllTexturesIfNeeded();

private:
    void FreeAllTextures();

    // ---- projects, undo points and their timeline: the document's
    // (gui/project/tavdocument_project.cpp, tavdocument_undo.cpp)
    int GetProjectSaveMode() const override;

protected:
    // The document's project writer (the crash-recovery save and the undo
    // points) and reader (every project and undo point opened) go through these;
    // tests replace them. By default the document's own.
    bool SaveProjectFromFilePath(const QString &path) override;
    bool OpenProjectFromFilePath(const QString &path) override;

private slots:
    // The project menu's commands, done by the document.
    bool newProjectFromAction();
    void exampleProject();
    void saveProjectAs();

public:
    // ---- history store: the entry files and what they hold
    CHistoryStore &History() const { return *m_pHistory; }

private:
    // What a new entry records of the open document.
    SHistoryEntryContent HistoryEntryContent();
    // Records the loaded images (false) or the saved project (true).
    void HistoryCreateEntry(bool isProject) override;
    // After a project was opened: its entry, replacing the entries of the
    // place it was moved from.
    void HistoryFollowOpenedProject();
    void LoadFromHistoryEntry(const QString &entry);
    void LoadFromHistoryEntry(int n);

public:
    // The viewer's run (tests answer it with the entry chosen, or empty).
    static std::function<QString(TavMainWindow *)> s_RunHistoryView;

private:
    // ---- hand-over messages, title and filter plug-in notices
    // Shows the refusal of filter plug-in mode for the code (0..5); other
    // codes show nothing.
    void ShowFilterPluginModeInformation(int code) override;
    static QString FilterPluginModeText(int code);
    bool IsFilterPluginMode() const override { return m_sPluginType == QLatin1String("FILTER"); }
    // The calling host ("none": none) and the plug-in type; the
    // post-processing dock shows the matching export buttons.
    void SetImportApplication(QString application, QString pluginType);

public:
    // Sends the result back to the remembered host.
    void SendToImportApplication();

private:
    // ---- tool bars, shortcuts, window state, docks and full screen
    // Refills the main tool bar: true gives the working row, false the start screen.
    // A row that is up already stays as it is (every open asks for it again).
    void setupToolBar(bool working);
    // The row last built (-1 none, 0 start screen, 1 working, 2 working with
    // the family's programs) and the bar's entries it left.
    int m_iToolBarRow = -1;
    QList<QAction *> m_ToolBarEntries;
    // Reads "shortcuts.ini" (the installation's, or the given file) once.
    void createShortcuts(const QString &path = QString());
    // Writes (true) or reads (false) "window.ini" in the application data folder.
    void persistentWindowState(bool save);
    void restoreDefaultWindowState();

public:
    // The dock pair of the mode (1 exposure, 2 HDR operator, 3 presets,
    // 4 post-processing); other modes show neither pair.
    void updateDockWidgets(int mode);

private:
    void hideAllSubWindows();
    void SetFullscreenTo(bool fullscreen);
    bool IsFullscreen() const;

    // ---- the table of docks: each dock's row, and the walks over it
    static const std::vector<SDockRow> &DockTable();
    static const SDockRow *DockRowNamed(const char *name);
    QDockWidget *DockNamed(const char *name) const;
    // The row's dock and its action (or mirror), from its member or, for a
    // kept row, from the table's store; null where there is none.
    QDockWidget *RowDock(const SDockRow &row) const;
    QAction *RowAction(const SDockRow &row, bool mirror = false) const;
    // Adds the actions of the kept rows that name the menu or tool bar.
    void AddDockActionsTo(QWidget *menu);
    // The toggle actions the rows make (before the menus take them).
    void MakeDockActions();
    // Builds the docks of a step of the construction, named after their
    // rows, in the order of their build rank.
    void BuildDocks(SDockRow::EBuilt step);
    // Builds one row's dock and connects its action both ways; a row whose
    // show rule needs an action that is not there builds nothing.
    void BuildDock(const SDockRow &row);
    // The row's action (or its mirror) was triggered: both take its check
    // mark, the dock follows, and showing it is counted.
    void DockActionTriggered(const SDockRow &row, QAction *from);
    // The dock shown or hidden as the row's rule reads its action.
    void ShowDockAsItsAction(const SDockRow &row);
    // Deletes the docks of a build step that hold the document, in the
    // order they were built (before the document goes).
    void DeleteDocks(SDockRow::EBuilt step);
    // The default arrangement of the docks placed before (false) or after
    // (true) the window takes its default size; windowPos and windowWidth are
    // that size's, for the docks that float beside the window.
    void PlaceDocks(bool afterResize, QPoint windowPos = QPoint(), int windowWidth = 0);
    // The floating docks placed before the resize go beside the resized window.
    void MoveFloatingDocks(QPoint windowPos, int windowWidth);
    // The docks' keys of "window.ini": sizes and their actions' check marks.
    void SaveDockKeys(QVector<QPair<QString, QVariant>> &entries) const;
    void RestoreDockKeys(const QSettings &settings);
    // The docks whose visibility follows the start page: the start page's
    // own shown while no picture is open, the information dock as its action
    // says while one is.
    void ShowStartPageDocks();
    void HideStartPageDocks();
    void ShowDocksAgainWithPicture();
    void HideDocksWithoutPicture();
    // What full screen hides: the docks of their rows and the main tool bar.
    QList<QWidget *> FullscreenHidden() const;

public:
    // ---- the document road: opening, processing, saving
    FIBITMAP *LoadImageToFiBitmap(const QString &path, float *value) override;
    unsigned short *GetActualHDRBuffer(int *w, int *h) override;
    // Any thread: the stencil painter's valid stencils.
    bool GetStencilData(SStencilRawData &data) const override;
    // Selective painting: the painted masks applied to a processing buffer.
    int CalcSelectivePainting(unsigned short *base, unsigned short *buffer, int w, int h) override;
    // `askRawDevelopment`: a new series shows the RAW development settings
    // first (when the options want them on every load).
    bool prepareExposureSeries(bool askRawDevelopment = true);

private:
    // Gives the series the operator dock's kernel and parameter rows.
    void HandOperatorToSeries();
    void postLoad(bool project, bool postProcessingFlag);
    // Drops the document after asking to save a changed one and shows the
    // window without a document; false when the user cancelled.
    bool CloseDocument();
    // Only the question before a changed document is replaced (the ask mode
    // decides whether it comes); false when the user kept the document. The
    // document itself stays until its replacement has loaded.
    bool AskBeforeReplacingDocument();
    // Closes the document without a question, after it was answered.
    void DiscardAnsweredDocument();
    // Loads pictures as the document; with `replace`, the question has been
    // answered and an open document goes once the new pictures decoded: a
    // file that cannot be read leaves it open as it was. False when nothing
    // was loaded and the window's document (if any) is the one before.
    bool loadPictures(const QStringList &paths, bool replace);
    // The picture roads' steps of the one open. The choice keeps the files
    // that are pictures and asks the RAW development settings where the user
    // wants them before every load; read aside decodes them into `held`
    // while an open document stays; the swap lets the old document go and
    // makes the decoded pictures the series. The road's own choice (a file
    // dialog) runs first and fills held's paths.
    struct SPicturesAside;
    void PictureOpenSteps(TavDocument::SOpen &open, const std::shared_ptr<SPicturesAside> &held, bool replace,
                          std::function<bool()> roadChoice = {});
    bool ChoosePictures(SPicturesAside &held, bool replace);
    bool ReadPicturesAside(SPicturesAside &held);
    bool SwapInPictures(SPicturesAside &held, bool replace);
    // One picture chosen or handed over, after the question; as loadPictures.
    bool loadAnsweredImage(const QString &path, bool replace);
    // The document's one open for a road that asked its question already:
    // `swap` reads the new content and makes it the document.
    bool OpenAnswered(TavDocument::EContent kind, const std::function<bool()> &swap);
    // Deletes the document and shows the start page, without a question.
    void DiscardDocument();
    // The window as before the first load: start page and start tool bar,
    // no docks of the document, the document's actions disabled, the title
    // without a file. A refused load ends here, never half-way.
    void ShowNoDocument();
    // The actions that need a document: enabled by postLoad, disabled by
    // ShowNoDocument.
    QList<QAction *> DocumentActions() const;

public:
    // Deletes the document and the default stack without a question.
    void ReleaseDocument();
    // Deletes the docks and windows that hold the document (in the destructor).
    void DeleteDocumentHolders();
    // The panels' settings that a new document does not inherit (the options
    // say which): grain, the sharpening colour and prime controls, and the
    // sharpening category and preset.
    void ResetPanelsForNewDocument();
    // The series merged and the current stack processed again at the scale
    // the preview mode sets now; show false: for a file only (the view, the
    // histogram and the series display keep what they show).
    void MergeAndProcessAtScale(bool show);
    // The same after a change of the picture or its display, and the preset
    // tiles follow.
    void RecalculateCurrentStack();
    // Refreshes the compare dock while a dock that changes the result is open.
    void UpdateCompareWindow();
    // Fits the picture into the view once per document (not in batch mode).
    void FitToScreenOnFirstCalculation() override;
    void UpdateCompareWindowIfVisible() override { UpdateCompareWindow(); }
    // The main pass the document put off (inside a running calculation),
    // run once that calculation has ended.
    void RunSkippedMainPass();
    static std::function<QString(QWidget *, const QString &, const QString &, const QString &)> s_OpenFileName;

    // ---- geometry of the source picture, print and clipboard

private:
    void SetPixmapToClipboard(const QPixmap &pixmap);
    QClipboard *GetClipboardPointer();

public:
    // The series crop window and the print dialog (tests answer them):
    // false when the user cancelled.
    static std::function<bool(TavMainWindow *, SCropResult *)> s_RunSeriesCropWindow;
    static std::function<bool(QPrinter *)> s_PrintDialog;
    // The frame-kind box of the stacking run (0 dark, 1 flat, 2 light, -1
    // cancelled) and its file dialog (tests answer them).
    static std::function<int(TavMainWindow *)> s_ChooseStackKind;
    // The count box of the synthetic exposure series: 3, 5 or 9; anything
    // else cancels.
    static std::function<int(TavMainWindow *)> s_ChooseSeriesCount;
    static std::function<QStringList(QWidget *, const QString &, const QString &, const QString &)> s_OpenFileNames;

    // ---- injectable outside effects (tests replace them)
    static std::function<bool(const QUrl &)> s_OpenUrl;
    static std::function<QString(QWidget *, const QString &, const QString &, const QString &)> s_SaveFileName;
    // The result image's save dialog; the last argument holds the
    // preselected filter and receives the one the user selected.
    static std::function<QString(QWidget *, const QString &, const QString &, const QString &, QString *)>
        s_SaveResultFileName;
    // The dialogs that open images: the last argument holds the filter
    // shown first and receives the one the dialog reports.
    static std::function<QString(QWidget *, const QString &, const QString &, const QString &, QString *)>
        s_OpenImageFileName;

    // ---- remembered folder and image filter ("lastsaveformat.ini",
    // "lastfilefilter.ini" in the application data folder) and the small
    // file dialogs other windows ask for a file with
    TavFileDialogs &FileDialogs() const { return *m_pFileDialogs; }

private:
    friend class TavFileDialogs;
    std::unique_ptr<TavFileDialogs> m_pFileDialogs;

public:
    // ---- selective painting: the user textures (library slots 800..863,
    // one file "textures/sp_NNN.dat" each in the application data folder)
    // and the texture database files that hold a whole set of them
    CUserTextureStore &UserTextures() const { return *m_pUserTextures; }

private:
    std::unique_ptr<CUserTextureStore> m_pUserTextures;

public:
    // The export of the before-and-after wipe: the folder dialog, the result's
    // crop window and the clock, answerable by tests.
    static std::function<QString(QWidget *, const QString &, const QString &)> s_ExistingDirectory;
    static std::function<bool(TavMainWindow *, SCropResult *)> s_RunResultCropWindow;

private:
    // Runs the result crop window (or the hook above); true when accepted.
    bool RunResultCropWindow(SCropResult *result);

public:
    static std::function<QDateTime()> s_Now;
    // Runs a tool window modally, or through this hook (tests).
    static std::function<int(QDialog *)> s_RunToolWindow;
    static int RunToolWindow(QDialog *window);

private:
    bool IsPostProcessingModeActive() const;
    // The wipe as a web page of 14 frames in a folder the user picks, or as a
    // Motion-JPEG movie; the arguments are the web animation panel's.
    void CalcWebAnim(bool masterFile, int unused, int quality, int frameWidth, int e1, int e2, int e3, int e4,
                     QString author, QString title);
    void CalcVideoAnim(bool masterFile, int unused, int quality, int frameWidth, int e1, int e2, int e3, int e4,
                       QString author, QString title);

public:
    // Starts an outside program on files, without a shell.
    bool startExternalProgram(QString application, QStringList files);
    // How outside programs are started (tests replace it); false when the
    // program could not be started.
    static std::function<bool(const QString &, const QStringList &)> s_StartDetached;

private:
    QString LoadedImagePath() const;
    bool OpenLocalFile(const QString &path);
    // The base address of the vendor's web server; empty: no downloads.
    static QString DownloadBaseUrl();

public:
    // ---- the exposure view: the merged picture, one exposure in colour or
    // one exposure's weight map
    // (show the selection, put a picture into the preview, the exposure
    // dock's own flag)
    void updateExposureDisplay(bool showSelected, bool showPicture, bool dockFlag);
    // Back to the merged picture of the series.
    void showResultImage();
    // The histogram of the picture (or, with fromStack and no picture, of the
    // stacks' result) at the size into the histogram dock (toDock) or the
    // preview; its miniature becomes the histogram action's icon.
    void updateHistogramDisplay(IExposure *picture, bool fromStack, QSize size, bool toDock);

private:
    // ---- content and outside links: web pages, manual, news, welcome
    // window, the family combo box and sending the result to outside programs
    // The vendor's home-page address (a bare host name gets "https://") and the caption text,
    // from the translations and "link_torvale.ini".
    void LoadAllLinkIniInformation();
    // Selects the family program remembered in "selectedexternal.ini".
    void LoadSelectedQuorvelsVersionFromIni();
    // The program's PDF manual for a locale in the installation folder.
    static QString ManualPath(const QString &locale);
    // Opens an address in the browser (tests replace s_OpenUrl).
    bool OpenUrlInBrowser(const QString &address);

public:
    // Opens a file with the system's viewer (tests replace it); false when
    // nothing could open it.
    static std::function<bool(const QString &)> s_OpenFileWithViewer;

    // ---- RAW hand-off
    // Runs the RAW adjustment module, or this hook (tests).
    static std::function<void(TavMainWindow *)> s_RunRawModule;

    // ---- SIGTERM and SIGINT close the window through its normal close path
    static bool InstallTerminationHandlers();

    // ---- what the other windows and docks reach of the main window: its
    // docks and tool windows, the document and a few of its states
    // The docks, tool windows, three actions and folders, as they are now.
    SMainWindowParts Parts() const;
    // The open document (one for the window's whole life).
    TavDocument &Document() const { return *m_pDocument; }

private:
    void DeliverWaitingMessages();
    // The view the document shows its photo in (null before it is built).
    IDocumentView *DocumentView() const override;
    QWidget *DialogParent() override { return this; }
    unsigned short *WorkingPicture(int *w, int *h) override { return GetActualHDRBuffer(w, h); }

    // ---- the rest of what the document asks of the window
    // (gui/document/tavmainwindow_documentparts.cpp)
    bool IsSeriesModeShown() const override;
    QString ProjectFileFilter() const override { return m_sProjectFileFilter; }
    QString ProjectOpenFileFilter() const override { return m_sProjectOpenFileFilter; }
    QString HomePath() const override { return m_sHomePath; }
    QString PluginSourcePath() const override { return m_sPluginSourcePath; }
    QSize HistogramLabelSize() const override;
    QString DialogStartFolder(int optionsPath, const QString &fallback) const override;
    void RememberDialogFolder(const QString &chosenFile, int optionsPath) override;
    QString AskSaveFileName(const QString &caption, const QString &start, const QString &filter,
                            QString *selectedFilter) override;
    QString AskOpenFileName(const QString &caption, const QString &folder, const QString &filter) override;
    QStringList HandOverState() const override;
    void RestoreHandOverState(const QStringList &state) override;
    void DrawCropCaption(QPainter &painter, const SCropData &data) override;
    // The commands.
    bool HasSaveProjectAction() const override { return saveProjectAct != nullptr; }
    bool IsSaveProjectEnabled() const override;
    void SetSaveProjectEnabled(bool enabled) override;
    bool IsSaveProjectAsEnabled() const override;
    void SetSaveProjectAsEnabled(bool enabled) override;
    bool HasGetUndoAction() const override { return getUndoAct != nullptr; }
    void SetGetUndoEnabled(bool enabled) override;
    void SetGetUndoIcon(const QString &name) override;
    bool IsPostProcessingMode() const override;
    int SendingExample() const override;
    // The window's own reset on a new, empty document (each dock and tool
    // window connects its own when it is built).
    void ConnectDocumentCleared();
    // The window's parts on the document's roads, connected to the
    // document's signals as soon as it is built.
    void ConnectDocumentFollowUps();
    // Before new content takes the document's place: the tool windows close
    // and a hidden interface is shown again.
    void PrepareForNewContent();
    // A new, empty document has nothing to save.
    void DisableSaveActionsForClearedDocument();

signals:
    void CreatePixmapThreadSafeSignal();

public slots:
    void receiveMessage(QString message);
private slots:
    void CreatePixmapThreadSafeSlot();
public slots:
    void exit();
private slots:
    void pushToFront();
    void saveProject();
    void setUndo();
    void getUndo();
    void historyShow();
public slots:
    void showInfoClickedExternal(bool show);
private slots:
    void dockVisibilityChanged(bool visible);
    void presetCombineClicked();
    // Tool windows of the menus (modal).
    void shortcut();
    void rawformat();
    void statistic();
    void benchmark();
    void panoramaView();
    void sequencePlayer();
    void properties();
    void highlightPresetsDockWidget();
    void highlightPostProcessingDockWidget();
    void styleSheetActClicked();
    void frameColorClicked(bool bAmbient);
    void about();
    void updateCurrentPostProcessing();
    void loadImageFromAction();
    void loadImage(QString FilePath = QString(), bool bForceNewProject = true);
    // The picture dialog of loadImage; false when it was cancelled.
    bool ChooseImageFile(QString &FilePath);
    void loadExposureLatitude(QStringList FilePaths = QStringList(), bool bForceNewProject = true);
    // The RAW adjustment module, then back to the series view.
    void rawModule();
    void editExposureLatitude();
    // No control is connected to it; the argument is not used.
    void editWeightMaps(bool bToolBarPaintVisible = true);
    void postProcessing();
    // The post-processing mode with its first result; for a photo just
    // opened the preset tiles are drawn after that result is on screen.
    void EnterPostProcessing(bool openedPhoto);
    // The RAW development settings window, from its menu command.
    void rawDevelopmentActionClicked();
    void rawDevelopment();
    void updatePostProcessing(CPostProcessing *pPostProcessing, bool bPreview);
public slots:
    // The presets dock's picks: make a tile's stack current, or (bPreview)
    // render it into the tile's thumbnail only.
    void updatePostProcessing(CPostProcessing *pPostProcessing, TavPresetGroupBox *pPresetGroupBox);
    void updatePostProcessing(CPostProcessing *pPostProcessing, TavPresetGroupBox *pPresetGroupBox, bool bPreview);
    void previewModeToggled(bool bEnabled);
private slots:
    // Real-time mode: every change is processed at once; without it a
    // change only enables the refresh, and refreshClicked processes.
    void realTimeModeToggled(bool bEnabled);
    void refreshClicked();
public slots:
    // The HDR operator's settings changed: the series is merged again (only
    // when its state changed, or always for the forced one).
    void operatorUpdated();
    void operatorUpdatedForced();
    void saveResultImage(QString path = QString(), bool sendTo = false);
    void OnImageCrop();
    void RotateLeft();
    void RotateRight();
    void Flip();
    void Mirror();
private slots:
    // The preview's display switches: clipped pixels, heat map, and any
    // change of the picture's geometry or RAW data.
    void showLimitsClicked();
    void showHeatmapClicked();
public slots:
    void geometryClicked();
private slots:
    // The preview's alignment buttons do nothing here.
    void alignScrollClicked() {}
    void alignRotateClicked() {}
    void alignZoomClicked() {}
    void alignDetailClicked() {}
    void alignMikroClicked() {}
    void printResultImage();
    void clipboardResultImage();
    void loadAndStackImages();
    // The stacking's steps: the kind and the frames chosen, then (once the
    // frames were stacked) the master saved and offered.
    bool ChooseFramesToStack(CLastSaveFormat &settings, int &kind, QStringList &files);
    void SaveAndOfferStack(CLastSaveFormat &settings, CFrameStacker &stacker, int kind);
    // The histogram dock follows the shown picture; showHistogram puts the
    // histogram into the preview.
    void updateHistogram();
    void showHistogram();
    void showFullscreenClicked();
    void resetWindowState();
    void resetInterfaceSettings();
public slots:
    // The exposure dock's requests.
    void activateExposure(CExposure *pExposure, bool bActive);
    // A synthetic exposure made from the given one (aligned when it keeps
    // its source file).
    void syntheticExposure(CExposure *pExposure);
    // Deletes the exposure; the master stays.
    void deleteExposure(CExposure *pExposure);
    void displayExposureColour(CExposure *pExposure);
    void displayExposureWeightmap(CExposure *pExposure);
    void globalWeightChanged(CExposure *pExposure, float fGlobalWeight);
    void synExposureValueChanged(CExposure *pExposure, float fExposureValue);
private slots:
    void weightSliderUpdated();

private:
    // ---- the batch window (gui/series/tavmainwindow_batch.cpp)
    void batchProcessing();
    void exposureSeriesBrowse();
    // The image-data browser on a folder dropped onto the window.
    void browseFolder(const QString &folder);
    // Closes the document, runs the window in the given modes and opens the
    // series chosen in it.
    void OpenBatchWindow(int windowMode, int hdrMode);

public:
    // ---- the HDR operator and exposure docks' calls into the document
    // (gui/series/tavmainwindow_seriesdocks.cpp)
    // Clears the hand-painted weight maps and computes the de-ghosting
    // weights again with the shared sharpness value; with true merges again.
    void DeGhostFull(bool merge);
    void ClearAllSelectedExposureDockStates();

private slots:
    // Every exposure of the document as an RGBA TIFF carrying its merge
    // weight, handed to the outside editor; an empty path asks for one.
    void exportExposureSeries(QString FilePath = QString());
    void createExposureSeries(QString FilePath = QString());

private slots:
    // Content and outside links.
    void showWelcomeWindow();
    void OpenHomepage();
    // Kept for the preview's and the timer's signals; they do nothing.
    void brushOpacitySliderUpdated() {}
    void brushSliderUpdated() {}
    void weightDrawQuit() {}
public slots:
    void SetPaintPanoramaActionByMode() {}
    void SetPaintPanoramaButtonState(bool) {}

private slots:
    void loadStopClicked() { m_bLoadStopClicked = true; }
    // The start-up timer's slot; it does nothing.
    void showInitialTonemappingStyleModeWindow() {}
    void getDownloadedStatText();
    void getDownloadedText();
    void getDownloadedVersionText();
    void getDownloadedWelcomeText();
    void kestrowLogo();
    void SelectedQuorvelsComboBoxChanged(int index);
    void sendResultImageToNo1Action();
    void sendResultImageToNo2Action();
    void sendResultImageToNo3Action();
    void sendResultImageToNo4Action();
    void sendResultImageToNo1();
    void sendResultImageToNo2();
    void sendResultImageToNo3();
    void sendResultImageToNo4();
    void sendResultImageTo();
    void sendResultImageToQuorvels();
    void saveResultImageAndSendTo(QString ExternalEditor, bool useOriginalPath, QString format);
    void resetGfxCalcSettings();
    void resetTMSTyleSettings() {}
    void homepage();
    void orderpage();
    void help();
    void htmlhelp() {}
    void updateCheckOnMenu();
    void infoAddonClicked();
    void removeAddonClicked();
    void importAddonClicked();
    void onlineStatistic() {}
    void paintColorSelect() {}
    void paintBrush() {}
    void paintStamp() {}
    void paintSoften() {}
    void paintFlat() {}
    void paintErase() {}
    void paintSizeSelect() {}
    void paintSizePlusMinus() {}
    void paintPanoramaClicked() {}
    void paintDeGhostFull() {}
    void paintEraseFull() {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void connectStyleActions();
    void createActions();
    void createMenus();
    void createToolBar();
    void createDocks();
    void createToolWindows();
    void createFileFilters();
    void HandleRecoveryAndStartFile(const QString &fileToOpen);
    void StartDownloads();
    void LogStep(double since, const char *text);
    void WriteStartTime();
    bool AskToSaveChanges();
    // Whether closing the window asks to save the changed document.
    bool AsksToSaveOnQuit() const;
    // Loads what a message names (after the modes were saved).
    // `groupsOff`: the RAW development window's groups were switched off for
    // this message and are to be put back at its end. `askForSave`: the ask
    // mode the message found, which the question before a changed document
    // is replaced follows.
    void InterpretParsedMessage(const QString &message, bool atStart, bool *groupsOff, int askForSave);
    bool AskBeforeReplacingForMessage(int askForSave);
    // The options' "Bildvorbereitung bei Import anzeigen".
    bool ShowImportPreparation() const;

    // ---- state
    std::unique_ptr<TavStyle> m_pStyle;
    // The installed programs of the product family (read at start).
    QStringList m_QuorvelsSeriesPrograms;
    QPushButton *m_pKestrowLogoButton = nullptr;
    GUI::CComboBox *m_pQuorvelsComboBox = nullptr;
    QAction *sendResultImageToQuorvelsAct = nullptr;
    QShortcut *m_pZoomInShortcut = nullptr, *m_pZoomOutShortcut = nullptr, *m_pZoomFitShortcut = nullptr,
              *m_pZoomActualShortcut = nullptr;
    // The histogram picture last given to the toolbar's histogram action, and
    // the icon it became there.
    QImage m_LastHistogramIcon;
    qint64 m_iLastHistogramIconKey = 0;
    int m_iPresetSlotNesting = 0; // preset slots running: the thumbnail timer waits
    // The news downloaded at start (empty: none) and the version information.
    QString m_sNewsText;
    QString m_sVersionText;
    // When the constructor ended (MP_UI_GetActualTime).
    double m_dInitEndTime = 0.0;
    // The add-on file dialog (tests answer it).
    // The send-to submenu and its four entries (editors 1 to 4).
    QMenu *m_pSendResultImageToMenu = nullptr;
    QAction *m_pSendResultImageToEntries[4] = {};
    TavExposureDockWidget *m_pExposureSeriesDock = nullptr;
    TavOperatorDockWidget *m_pTavOperatorDock = nullptr;
    TavExifDockwidget *m_pExifDock = nullptr;
    TavHistogramDockWidget *m_pHistogramDock = nullptr;
    TavPostProcessingDockWidget *m_pPostProcessingDockWidget = nullptr;
    TavPresetsDockWidget *m_pPresetsDockWidget = nullptr;
    TavInfoDockWidget *m_pInfoDockWidget = nullptr;
    TavInfoDockWidget *m_pInfoDockWidgetStart = nullptr;
    // The docks and actions of the kept rows of the dock table, by row name.
    struct SKeptDock {
        QPointer<QDockWidget> pDock;
        QPointer<QAction> pAction;
    };
    std::map<QByteArray, SKeptDock> m_KeptDocks;
    TavTimelineDockWidget *m_pTimelineDock = nullptr;
    TavWelcomeWindow *m_pWelcomeWindow = nullptr;
    TavOptionsWindow *m_pOptionsWindow = nullptr;
    TavRAWDevelopmentWindow *m_pRawDevelopmentWindow = nullptr;
    TavRawformatWindow *m_pRawformatWindow = nullptr;
    TavAboutWindow *m_pAboutWindow = nullptr;
    TavShortcutWindow *m_pShortcutWindow = nullptr;
    TavTMStyleWindow *m_pTMStyleWindow = nullptr;
    TavGradientWindow *m_pGradientWindow = nullptr;
    TavStyleSelectWindow *m_pStyleSelectWindow = nullptr;
    TavPanoramaView *m_pPanoramaView = nullptr;
    TavHistoryView *m_pHistoryView = nullptr;
    std::unique_ptr<CHistoryStore> m_pHistory;
    TavAlgorithmBrowser *m_pAlgorithmBrowser = nullptr;
    CGeometryPainter *m_pGeometryPainter = nullptr;
    CStencilPainter *m_pStencilPainter = nullptr;
    CSequencePlayer *m_pSequencePlayer = nullptr;
    CRawModule *m_pRawModule = nullptr;
    CSelectivePainter *m_pSelectivePainter = nullptr;
    CSRCompareWindow *m_pSRCompareWindow = nullptr;
    CTextureSelector *m_pTextureSelector = nullptr;
    TavStatisticWindow *m_pStatisticWindow = nullptr;
    TavBenchmarkWindow *m_pBenchmarkWindow = nullptr;
    CCropWindow *m_pCropWindow = nullptr;
    CCropWindow *m_pCropWindowSeries = nullptr;
    TavBatchWindow *m_pBatchWindow = nullptr;
    TavPresetCombineWindow *m_pPresetCombineWindow = nullptr;
    TavImagePreview *m_pImagePreview = nullptr;
    QToolBar *m_pToolBar = nullptr;
    QToolBar *m_pToolBarImage = nullptr;
    TavStatistic *m_pTavStatistic = nullptr;
    FileDownloader *m_pWelcomeDownloader = nullptr;
    FileDownloader *m_pVersionDownloader = nullptr;
    FileDownloader *m_pStatDownloader = nullptr;
    std::unique_ptr<TavDocument> m_pDocument;
    QShortcut *m_pRadarShortcut = nullptr;
    QString m_sAppDataPath;
    QString m_sHomePath;
    QString m_sOpenFileFilter, m_s16BitSaveFilter, m_s32BitSaveFilter;
    QString m_sProjectFileFilter, m_sProjectOpenFileFilter;
    QString m_sStartScreenText, m_sWelcomeText, m_sCaptionText, m_sHomepageUrl;
    QString m_sPluginType;
    QString m_sImportApplication, m_sPluginImportPath, m_sPluginExportPath, m_sPluginExportImage, m_sPluginSourcePath;
    QString m_sLastReceivedMessage;
    // Hand-overs from later starts that wait for an open dialog (or for the
    // hand-over being handled) to end, in the order they arrived.
    QStringList m_slWaitingMessages;
    bool m_bDeliveringMessage = false;
    bool m_bMessageRetryArmed = false;
    unsigned int m_uiStartTime = 0;
    unsigned int m_uiCloseTime = 0;
    bool m_bFirstCalculation = true;
    bool m_bTexturesLoaded = false;
    int m_iWelcomeShown = 0;
    QRect m_NormalGeometry;
    bool m_bWasMaximized = false;
    // Which of FullscreenHidden() were shown before full screen.
    QList<bool> m_FullscreenVisibility;
    bool m_bRecoveryOffered = false;
    QAction *newProjectAct = nullptr, *openProjectAct = nullptr, *saveProjectAct = nullptr, *saveProjectAsAct = nullptr,
            *loadImageAct = nullptr, *exposureSeriesBrowseAct = nullptr, *historyShowAct = nullptr,
            *saveResultImageAct = nullptr, *printResultImageAct = nullptr, *clipboardResultImageAct = nullptr,
            *sendResultImageToAct = nullptr, *setUndoAct = nullptr, *getUndoAct = nullptr, *timelineWindowAct = nullptr,
            *exitAct = nullptr, *rawModuleAct = nullptr, *postProcessingAct = nullptr, *rawDevelopmentAct = nullptr,
            *restoreDefaultWindowStateAct = nullptr, *propertiesAct = nullptr, *resetInterfaceSettingsAct = nullptr,
            *batchProcessingAct = nullptr, *homepageAct = nullptr, *benchmarkAct = nullptr, *updateCheckAct = nullptr,
            *aboutAct = nullptr, *shortcutWindowAct = nullptr, *rawformatWindowAct = nullptr, *showInfoAct = nullptr,
            *showExifAct = nullptr, *histogramAct = nullptr, *showFullscreenAct = nullptr,
            *showHistogramMenuAct = nullptr, *frameColorAct = nullptr, *importAddonAct = nullptr,
            *removeAddonAct = nullptr, *infoAddonAct = nullptr, *styleSheetFreeAct = nullptr, *example1Act = nullptr,
            *example2Act = nullptr, *example3Act = nullptr, *sequencePlayerAct = nullptr, *panoramaViewAct = nullptr,
            *resetGfxCalcSettingsAct = nullptr, *orderpageAct = nullptr, *statisticAct = nullptr;
    QAction *styleSheetActs[7] = {};
    QAction *fontSizeActs[3] = {};
    QMenu *m_pFileMenu = nullptr, *m_pProjectMenu = nullptr, *m_pEditMenu = nullptr, *m_pViewMenu = nullptr,
          *m_pStyleMenu = nullptr, *m_pFontMenu = nullptr, *m_pExtrasMenu = nullptr, *m_pResetMenu = nullptr,
          *m_pInfoMenu = nullptr, *m_pAddonMenu = nullptr;
    // Starts the counters only after the start-up layout, which is not a reset.
    bool m_bCountWindowResets = false;
    QMutex m_PixmapMutex;
    QMutex m_PixmapRequestMutex; // one worker request at a time
    QWaitCondition m_PixmapWaitCondition;
    TavPixmapCreator *m_pPixmapCreator = nullptr;
    bool m_bPixmapCreated = false;
    bool m_bFullWindow = false;
    // The progress window's stop button was pressed during a picture load.
    bool m_bLoadStopClicked = false;
};

#endif
