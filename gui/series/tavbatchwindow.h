// The batch window: lists the image files of a source folder, loads them in
// the background, shows them as series with small previews of the chosen
// sharpening and post-processing preset, and writes every checked series
// into a target folder in a chosen format ("Stapelverarbeitung"). The same
// window serves as the image-data browser ("Bilddaten-Browser"), from which
// one series is opened in the main window.
#ifndef TAVBATCHWINDOW_H
#define TAVBATCHWINDOW_H

#include "services/tavinfodialog.h"
#include "tavbatchprocessthread.h"

#include "exposureseries/exposureseries.h"

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <QVector>

#include <atomic>
#include <functional>

class CExposureBatch;
class IBatchWindowHost;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QThread;
class QVBoxLayout;
class TavBatchExposureWidget;
class TavBatchListThread;
class TavBatchPreviewsThread;
class TavBatchProcessThread;
class TavDocument;
class TavExposureLabel;
class TavOperatorDockWidget;
class TavPostProcessingDockWidget;
class TavPresetsDockWidget;
class TavProgressThread;
struct SBatchRunSettings;

namespace GUI {
class CComboBox;
class QLineEditExt;
} // namespace GUI

class TavBatchWindow : public TavInfoDialog {
    Q_OBJECT
public:
    // document: the open document whose save options a batch takes; null
    // keeps the defaults.
    // host: the window that holds this one (null: a window of its own).
    TavBatchWindow(QWidget *parent, TavDocument *document, TavOperatorDockWidget *operatorDock = nullptr,
                   TavPresetsDockWidget *presetsDock = nullptr, IBatchWindowHost *host = nullptr);
    ~TavBatchWindow() override;

    // ---- modes (0 batch processing, else the browser; HDR 0: 8/16 bit)
    void setWindowMode(int mode);
    void setHDRMode(int mode);
    int GetHDRMode() const { return m_iHDRMode; }
    int GetWindowMode() const { return m_iWindowMode; }
    void DoShowBatchWindowActions();
    void DoLeaveBatchWindowActions();
    void setWindowSize(bool small);
    void FillFormatComboBox();
    void SetResortOptionsVisible();
    void clearPreviewLabel();

    // ---- listing, loading and series
    // Starts the listing of m_strSourcePath off the window's thread; its
    // end goes on in FinishListing.
    void startImageLoading();
    // Stops the listing and every load, and frees what they hold.
    void stopImageLoading();
    // Waits for a running listing and starts loading what it found (tests
    // call it; the listing's own end then does nothing).
    void FinishListing();
    bool startLoadThreads();
    static bool caseInsensitiveGreaterThan(const QString &a, const QString &b);
    TavBatchExposureWidget *addBatchExposureSeries(CExposureBatch *exposure);
    bool appendToBatchExposureSeries(int index, CExposureBatch *exposure);
    void refreshBatchExposures();
    void clearBatchExposures();
    unsigned getNumVisibleBatchExposures() const;
    void removeBatchExposure(quint32 index);
    void SetContextMenuEnabledAndConnect(TavBatchExposureWidget *widget);

    // ---- previews and the run
    void startPreviewCalculation(int indexA, int indexB, bool withHDR);
    void stopPreviewCalculation();
    void startBatchProcess();
    // The run's settings as the window shows them now (GUI thread).
    void TakeRunSettings(SBatchRunSettings &settings);
    // Listing or loading.
    bool IsLoading() const { return m_bLoading || m_pListThread != nullptr; }
    bool ArePreviewsDone() const { return m_bPreviewsDone; }
    bool IsProcessing() const { return m_pProcessThread != nullptr; }

    // The folder dialogs (tests answer them): parent, caption, start folder.
    static std::function<QString(QWidget *, const QString &, const QString &)> s_ExistingDirectory;
    // Runs a series' context menu (tests look at it instead of running it).
    static std::function<void(QMenu *)> s_RunMenu;

    // ---- what the main window hands over and takes back
    // A folder dropped on the main window, listed when the window shows
    // next (empty: none).
    void SetDroppedFolder(const QString &folder) { m_strDragDropFolder = folder; }
    // The pictures the browser chose to open, handed over once.
    QVector<SExposure> TakeOpenExposures();

signals:
    // A run is about to start, before it takes its settings: the open
    // document makes way for it then (and only then), so that a window
    // closed without a run leaves the document as it was.
    void runStarting();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void done(int r) override;
    void reject() override;

private slots:
    void pathChanged(const QString &text);
    // Return or Enter in the source field, or leaving it: the typed folder
    // is chosen.
    void sourceEditingFinished();
    void selectSource();
    void selectTarget();
    void matchModeSelected(int index);
    void recursiveClicked();
    void extensionSelected(int index);
    void filterTextChanged();
    void operatorSelected(int index);
    void panoramaModeClicked();
    void sharpenSelected(int index);
    void presetSelected(int index);
    void optimizerModeClicked();
    void resortOnlyClicked();
    void resortMaskLineEditTextChanged();
    void resortMaskDefaultButtonClicked();
    void defaultClicked();
    void cancelClicked();
    void startClicked();
    void stopClicked();
    void reloadClicked();
    void allActiveClicked();
    void allInactiveClicked();
    void onepicSeriesClicked();
    void loadSelectedClicked() {}
    void prepare();
    void rawDevelopmentClosed();
    void loadThreadFinished();
    void calculatePreview(quint32 index);
    void previewsThreadFinished();
    void progressCancelRequested();
    void batchProcessFinished();
    void disableBatchExposure(quint32 index);
    void contextMenuOpenSeriesAsProject();
    void contextMenuRemoveSeries();
    void contextMenuCutExposure(TavExposureLabel *label);
    void contextMenuPasteExposure();
    void contextCreateNewSeries(TavExposureLabel *label);
    void contextMenuRemoveExposure(TavExposureLabel *label);

private:
    // What a load thread's finished() does (tests give the threads' order).
    void HandleFinishedLoad(QThread *thread);

private:
    // The tests set up and read the controls and the run's outcome through this.
    friend struct TavBatchWindowTestAccess;
    // The series widgets share the hover preview, the cut and the context
    // menu's state with the window.
    friend class TavBatchExposureWidget;

    // ---- shared with the series widgets
    static unsigned s_uiNumExposuresPerSeries;
    static unsigned s_uiCurrentPPPresetIdx;
    static unsigned s_uiNumExposureSeries;
    static TavBatchExposureWidget *s_pCurrentlyCutBatchExposure;
    static TavExposureLabel *s_pCurrentlyCutExposureLabel;
    static QLabel *s_pPreviewLabel;
    static TavExposureLabel *s_pCurrentExposureLabel;
    static bool s_bContextMenuOpen;

    // ---- members (the controls are children of the window)
    TavDocument *m_pDocument = nullptr;
    TavOperatorDockWidget *m_pOperatorDock = nullptr;
    TavPresetsDockWidget *m_pPresetsDock = nullptr;
    IBatchWindowHost *m_pHost = nullptr;
    QGroupBox *m_pSourceGroupBox = nullptr, *m_pFilterGroupBox = nullptr, *m_pProcessingGroupBox = nullptr,
              *m_pOutputGroupBox = nullptr, *m_pImagesGroupBox = nullptr;
    QCheckBox *m_pRecursiveCheckBox = nullptr;
    GUI::QLineEditExt *m_pSourceLineEdit = nullptr, *m_pTargetLineEdit = nullptr;
    QPushButton *m_pSourceButton = nullptr, *m_pTargetButton = nullptr;
    QLabel *m_pMatchModeLabel = nullptr;
    GUI::CComboBox *m_pMatchModeComboBox = nullptr;
    QLabel *m_pFormatLabel = nullptr;
    GUI::CComboBox *m_pFormatComboBox = nullptr;
    GUI::CComboBox *m_pExtensionComboBox = nullptr;
    GUI::QLineEditExt *m_pFilterLineEdit = nullptr;
    GUI::CComboBox *m_pOperatorComboBox = nullptr;
    QCheckBox *m_pPanoramaCheckBox = nullptr;
    GUI::CComboBox *m_pSharpenComboBox = nullptr;
    QLabel *m_pPresetLabel = nullptr;
    GUI::CComboBox *m_pPresetComboBox = nullptr;
    QCheckBox *m_pOptimizerCheckBox = nullptr;
    QLabel *m_pResortLabel = nullptr, *m_pResortMaskLabel = nullptr, *m_pDeleteOriginalsLabel = nullptr,
           *m_pSubfolderLabel = nullptr;
    QCheckBox *m_pResortCheckBox = nullptr, *m_pDeleteOriginalsCheckBox = nullptr, *m_pSubfolderCheckBox = nullptr;
    GUI::QLineEditExt *m_pResortMaskLineEdit = nullptr;
    QPushButton *m_pResortMaskDefaultButton = nullptr;
    QScrollArea *m_pScrollArea = nullptr;
    QWidget *m_pScrollWidget = nullptr;
    QVBoxLayout *m_pSeriesLayout = nullptr;
    QLabel *m_pStatusLabel = nullptr;
    QProgressBar *m_pProgressBar = nullptr;
    QPushButton *m_pDefaultButton = nullptr, *m_pCancelButton = nullptr, *m_pStartButton = nullptr,
                *m_pCloseBrowserButton = nullptr;

    QVarLengthArray<TavBatchExposureWidget *, 256> m_BatchExposureWidgets;
    QVector<SExposure> m_vecOpenExposures;
    QString m_strDragDropFolder;
    QString m_strSourcePath;
    QString m_strFilterText;
    QString m_strImagesTitle;
    QString m_strSavedInfoText;
    int m_iWindowMode = 0;
    bool m_bSavedPreviewMode = false;
    int m_iHDRMode = 0;
    int m_iSavedPanoramaMode = 0, m_iSavedShowKernelOutput = 0, m_iSavedStructureType = 0,
        m_iSavedTonemappingMultipleMode = 0;

    QRecursiveMutex m_mutex;                     // orders loading, preset changes, the start of a run and the previews
    TavBatchListThread *m_pListThread = nullptr; // the listing still walking or not yet taken over
    QVector<QThread *> m_vecLoadThreads;
    bool m_bLoading = false;
    int m_iFinishedLoads = 0;                     // handled, always the first ones of m_vecLoadThreads
    int m_iRunningLoads = 0;                      // started and not yet seen finished
    QVector<bool> m_vecLoadFinished;              // per load thread: its finished() was seen
    QStringList m_lstUnreadableFiles;             // listed files that could not be read
    QVector<SBatchSkippedFile> m_vecSkippedFiles; // listed files read but put in no series
    unsigned m_uiListingGeneration = 0;           // finished loads of an older listing are dropped

    TavBatchPreviewsThread *m_pPreviewsThread = nullptr;
    unsigned m_uiPreviewGeneration = 0; // previews queued by an older thread are dropped
    bool m_bPreviewsDone = false;
    int m_iPreviewIndexA = -1, m_iPreviewIndexB = -1;
    bool m_bPreviewWithHDR = true;

    TavProgressThread *m_pProgressThread = nullptr;
    TavBatchProcessThread *m_pProcessThread = nullptr;
    std::atomic<bool> m_bCancelRequested{false};
    bool m_bStartRequested = false;
    // The last run's outcome (its report): results written, series failed.
    int m_iLastRunSucceeded = 0, m_iLastRunFailed = 0, m_iLastRunSkipped = 0, m_iLastRunNotProcessed = 0;
    bool m_bLastRunCancelled = false;
    QStringList m_lstLastRunFailed, m_lstLastRunSkipped;
    QVector<SBatchSkippedFile> m_vecLastRunSkippedFiles; // shown after the run until the next listing


    // The holding window's post-processing dock, or null.
    TavPostProcessingDockWidget *PostProcessingDock() const;
    void BuildLayout();
    // True while the user types a path into the source field that has not
    // been chosen yet (Return, Enter, leaving the field).
    bool SourceBeingTyped() const;
    void SetOptionsEnabled(bool enabled);
    void Reload();
    void UpdateImagesTitle(int count);
    // "Übersprungen: a.jpg, b.png" (empty when no file was skipped), or one
    // line per file with its reason.
    static QString SkippedFilesText(const QVector<SBatchSkippedFile> &files, bool withReasons);
    // The status line, with the skipped files after it, cut to the label;
    // the tool tip names each with its reason.
    void SetStatusWithSkippedFiles(const QString &status, const QVector<SBatchSkippedFile> &files);
    int IndexOfSender() const;
    // The series widget at the index (null when there is none), no longer
    // marked as cut nor shown in the hover preview.
    TavBatchExposureWidget *ReleaseSeriesAt(quint32 index);
    void HandleLoadedFile(QThread *thread);
    QString ChooseFolder(const QString &caption, int optionsPath, const QString &current);
    void ChooseFolderInto(QLineEdit *field, const QString &caption, int optionsPath);
};

#endif
