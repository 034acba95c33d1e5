// The main window's document road: opening a picture as a new document,
// switching the window into working mode, and saving the result.
#include "mainwindow/tavmainwindow.h"
#include "mainwindow/tavfiledialogs.h"
#include "document/tavdocument.h"
#include "mp_log.h"
#include "views/tavtimelinedockwidget.h"
#include "mainwindow/tavexifdockwidget.h"

#include "views/ccomparedockwidget.h"
#include "cimagefileaccess.h"
#include "cimagewriter.h"
#include "csafefilewriter.h"
#include "options/coptionssnapshot.h"
#include "cdropdecision.h"
#include "clastsaveformat.h"
#include "tools/scropresult.h"
#include "options/tavoptionswindow.h"
#include "series/tavexposuredockwidget.h"
#include "series/tavoperatordockwidget.h"
#include "views/tavimagepreview.h"
#include "services/tavinfodockwidget.h"
#include "services/tavmessagebox.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "presets/tavpresetgroupbox.h"
#include "presets/tavpresetsdockwidget.h"
#include "services/tavprogressthread.h"
#include "statistic/tavstatistic.h"
#include "raw/tavrawdevelopmentwindow.h"

#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"
#include "imageloader/imageloader.h"
#include "helper/helper_services.h"
#include "options/options.h"
#include "postprocessing/postprocessing.h"

#include "MP_calc.h"

#include <FreeImage.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QPainter>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QStandardPaths>
#include <QToolBar>
#include <QUrl>

#include <cstdio>
#include <optional>

std::function<QString(QWidget *, const QString &, const QString &, const QString &)> TavMainWindow::s_OpenFileName;

namespace {

bool PreviewFlag() { return COptions::getInstance()->m_bPreviewMode; }

} // namespace

FIBITMAP *TavMainWindow::LoadImageToFiBitmap(const QString &path, float *value)
{
    return CImageFileAccess::LoadImageToFiBitmap(path, value);
}

unsigned short *TavMainWindow::GetActualHDRBuffer(int *w, int *h) { return m_pDocument->SeriesWorkingBuffer(w, h); }

bool TavMainWindow::CloseDocument() { return m_pDocument->newProject(); }

void TavMainWindow::DiscardDocument()
{
    if (m_pDocument->ExposureSeries() == nullptr)
        return;
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->SetCurrentPostProcessing(nullptr);
    m_pDocument->SetCurrentPostProcessing(nullptr);
    ResetPanelsForNewDocument();
    // The crop windows, the stencil painter, the EXIF dock and the preset
    // tiles let go of the picture on documentClosed (each connected its own
    // reset when it was built), then the series goes.
    m_pDocument->CloseContent();
    ShowNoDocument();
}

QList<QAction *> TavMainWindow::DocumentActions() const
{
    return {showInfoAct,
            showExifAct,
            histogramAct,
            showHistogramMenuAct,
            showFullscreenAct,
            saveProjectAsAct,
            frameColorAct,
            timelineWindowAct,
            saveResultImageAct,
            sendResultImageToAct,
            sendResultImageToQuorvelsAct,
            printResultImageAct,
            clipboardResultImageAct,
            postProcessingAct,
            rawModuleAct,
            setUndoAct};
}

void TavMainWindow::ShowNoDocument()
{
    m_bFirstCalculation = true;
    // What the closed picture's crops and turns moved goes with it.
    m_pDocument->ForgetOwnStack();
    m_pDocument->SetCurrentPostProcessing(nullptr);
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->SetCurrentPostProcessing(nullptr);
    if (m_pImagePreview)
        m_pImagePreview->SetPixmap(QPixmap());
    if (m_pExifDock)
        m_pExifDock->ResetExif();
    if (postProcessingAct)
        postProcessingAct->setChecked(false);
    for (QAction *a : DocumentActions())
        if (a)
            a->setEnabled(false);
    // Docks, preview and image tool bar go; the start page comes back.
    if (m_pExposureSeriesDock)
        hideAllSubWindows();
    ShowStartPageDocks();
    if (m_pToolBar)
        setupToolBar(false);
    updateWindowTitle();
}

void TavMainWindow::ResetPanelsForNewDocument()
{
    TavPostProcessingDockWidget *dock = m_pPostProcessingDockWidget;
    if (dock == nullptr)
        return;
    const SOptionsSnapshot options = COptionsSnapshot::Current();
    dock->ResetPanelsForNewDocument(m_pOptionsWindow && options.bResetGrainEngine,
                                    m_pOptionsWindow && options.bAutoResetSharpenSettings, MP_UI_GetIsBatchMode() != 0);
}

void TavMainWindow::ReleaseDocument()
{
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->SetCurrentPostProcessing(nullptr);
    m_pDocument->SetCurrentPostProcessing(nullptr);
    // The EXIF dock shows data the series owns: it lets go first.
    if (m_pExifDock)
        m_pExifDock->ResetExif();
    m_pDocument->DeleteExposureSeries();
    m_pDocument->ForgetOwnStack();
    m_pDocument->DeleteDefaultPostProcessing();
}

bool TavMainWindow::prepareExposureSeries(bool askRawDevelopment)
{
    bool result = true;
    if (m_pDocument->ExposureSeries() == nullptr) {
        // The RAW development settings come first when the user wants to see
        // them on every load; cancelling them stops the load.
        if (askRawDevelopment && m_pRawDevelopmentWindow && m_pRawDevelopmentWindow->AsksOnEveryLoad()) {
            rawDevelopment();
            result = m_pRawDevelopmentWindow->WasConfirmed();
        }
        if (m_pTavOperatorDock)
            m_pTavOperatorDock->SetDeGhostValuesFromRAWDevelopment();
        m_pDocument->NewExposureSeries();
    }
    // The loading road reads the settings as they are now.
    if (m_pRawDevelopmentWindow)
        m_pRawDevelopmentWindow->PublishSettings();
    HandOperatorToSeries();
    return result;
}

void TavMainWindow::HandOperatorToSeries()
{
    // The merge reads the operator dock's kernel and parameter table.
    if (m_pTavOperatorDock && m_pDocument->ExposureSeries()) {
        m_pDocument->ExposureSeries()->m_sOperatorKernel = m_pTavOperatorDock->GetKernelName();
        m_pTavOperatorDock->GetParameterValues(&m_pDocument->ExposureSeries()->m_fOperatorParams[0][0]);
    }
}

bool TavMainWindow::AskBeforeReplacingDocument() { return m_pDocument->AskBeforeReplacing(); }

void TavMainWindow::DiscardAnsweredDocument() { m_pDocument->DiscardAnswered(); }

void TavMainWindow::loadImageFromAction() { loadImage(QString(), true); }

bool TavMainWindow::OpenAnswered(TavDocument::EContent kind, const std::function<bool()> &swap)
{
    TavDocument::SOpen open;
    open.kind = kind;
    open.ask = false;
    open.swap = swap;
    return m_pDocument->Open(open) == TavDocument::EOpened::eOpened;
}

// What the picture roads' steps hand on: the files to load, the pictures
// decoded aside and the progress window that stays from the decode to the
// first result.
struct TavMainWindow::SPicturesAside {
    explicit SPicturesAside(TavStatistic *statistic) : counters(statistic) {}
    SPicturesAside() = delete;
    // The open's counters reach the usage file in one write.
    TavStatistic::CHold counters;
    QStringList paths;
    QVector<SExposure> requests;
    // An open document stays until the new pictures have decoded.
    bool keepUntilDecoded = false;
    CImageLoader decoded;
    std::optional<TavProgressThread> progress;
};

void TavMainWindow::loadImage(QString FilePath, bool bForceNewProject)
{
    if (m_sPluginType == QLatin1String("FILTER"))
        return;
    TavDocument::SOpen open;
    open.kind = TavDocument::EContent::ePicture;
    open.ask = bForceNewProject;
    const auto held = std::make_shared<SPicturesAside>(m_pTavStatistic);
    PictureOpenSteps(open, held, bForceNewProject, [this, &FilePath, &held] {
        if (FilePath.isEmpty() && !ChooseImageFile(FilePath))
            return false;
        HandleStatisticValue("m_iSingleImagesLoaded", 1);
        held->paths = QStringList{FilePath};
        return true;
    });
    m_pDocument->Open(open);
}

bool TavMainWindow::ChooseImageFile(QString &FilePath)
{
    {
        // A dialog started in a folder that does not exist (a fresh home
        // without "Pictures", a removed disk) offers the folder's name as the
        // file name: it starts in the nearest folder that exists.
        QFileInfo start(FileDialogs().DialogStartFolder(
            TavOptionsWindow::ePathImages, QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)));
        while (!start.isDir() && start.absolutePath() != start.absoluteFilePath())
            start = QFileInfo(start.absolutePath());
        const QString folder = start.isDir() ? start.absoluteFilePath() : QDir::homePath();
        const QString title = tr("torvale quorvels Einzelbild laden");
        // The filter chosen last time is shown first; the one the dialog
        // reports is kept, also when the user cancels.
        QString filter = FileDialogs().fileFilterFromSettings();
        if (s_OpenImageFileName)
            FilePath = s_OpenImageFileName(this, title, folder, m_sOpenFileFilter, &filter);
        else if (s_OpenFileName)
            FilePath = s_OpenFileName(this, title, folder, m_sOpenFileFilter);
        else
            FilePath = QFileDialog::getOpenFileName(this, title, folder, m_sOpenFileFilter, &filter);
        FileDialogs().fileFilterToSettings(filter);
        if (FilePath.isEmpty())
            return false;
        FileDialogs().RememberDialogFolder(FilePath, TavOptionsWindow::ePathImages);
    }
    return true;
}

bool TavMainWindow::loadAnsweredImage(const QString &path, bool replace)
{
    if (m_sPluginType == QLatin1String("FILTER"))
        return false;
    // The open's counters reach the usage file in one write.
    const TavStatistic::CHold counters(m_pTavStatistic);
    HandleStatisticValue("m_iSingleImagesLoaded", 1);
    return loadPictures(QStringList{path}, replace);
}

void TavMainWindow::loadExposureLatitude(QStringList FilePaths, bool bForceNewProject)
{
    TavDocument::SOpen open;
    open.kind = TavDocument::EContent::eSeries;
    open.ask = bForceNewProject;
    const auto held = std::make_shared<SPicturesAside>(m_pTavStatistic);
    held->paths = FilePaths;
    PictureOpenSteps(open, held, bForceNewProject);
    m_pDocument->Open(open);
}

void TavMainWindow::PictureOpenSteps(TavDocument::SOpen &open, const std::shared_ptr<SPicturesAside> &held,
                                     bool replace, std::function<bool()> roadChoice)
{
    open.choose = [this, held, replace, roadChoice] {
        if (roadChoice && !roadChoice())
            return false;
        return ChoosePictures(*held, replace);
    };
    open.readAside = [this, held] { return ReadPicturesAside(*held); };
    open.swap = [this, held, replace] { return SwapInPictures(*held, replace); };
}

bool TavMainWindow::loadPictures(const QStringList &FilePaths, bool replace)
{
    TavDocument::SOpen open;
    open.kind = FilePaths.size() == 1 ? TavDocument::EContent::ePicture : TavDocument::EContent::eSeries;
    open.ask = false;
    const auto held = std::make_shared<SPicturesAside>(m_pTavStatistic);
    held->paths = FilePaths;
    PictureOpenSteps(open, held, replace);
    return m_pDocument->Open(open) == TavDocument::EOpened::eOpened;
}

bool TavMainWindow::ChoosePictures(SPicturesAside &held, bool replace)
{
    if (held.paths.isEmpty())
        return false;
    // Files that are no pictures are left out of the choice (with a line
    // each) before the RAW development settings are asked for.
    {
        TavProgressThread progress(1, 1000);
        TavProgressThread::OpenCategory(1, false);
        Helper::IMainWindowServices &mw = Helper::MainWindowOrDefault();
        for (const QString &path : held.paths) {
            int format = mw.MP_FreeImage_GetFileType(path, 0);
            if (format == FIF_UNKNOWN)
                format = mw.MP_FreeImage_GetFIFFromFilename(path);
            if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(FREE_IMAGE_FORMAT(format))) {
                TavProgressThread::AddMessage(1, QFileInfo(path).fileName() + ": " + tr("Datei ist kein Bild"), 2,
                                              1.0f);
                continue;
            }
            SExposure request;
            request.sFilePath = path;
            held.requests.append(request);
        }
    }
    if (held.requests.isEmpty())
        return false;
    // An open document stays until the new pictures have decoded: a file
    // that is damaged, states more than it holds or makes its decoder abort
    // is refused while the photographer's work is still in the window.
    held.keepUntilDecoded = replace && m_pDocument->ExposureSeries() != nullptr;
    if (held.keepUntilDecoded) {
        if (m_pRawDevelopmentWindow && m_pRawDevelopmentWindow->AsksOnEveryLoad()) {
            rawDevelopment();
            // Cancelling the settings stops the load. The open document
            // stays: "Nein" to its save question was an answer for new
            // content, not leave to drop it for a load that does not come.
            if (!m_pRawDevelopmentWindow->WasConfirmed())
                return false;
        }
        // The decoders read the settings as they are now.
        if (m_pRawDevelopmentWindow)
            m_pRawDevelopmentWindow->PublishSettings();
    } else if (!prepareExposureSeries()) {
        CloseDocument();
        return false;
    }
    return true;
}

bool TavMainWindow::ReadPicturesAside(SPicturesAside &held)
{
    if (!held.keepUntilDecoded)
        m_pDocument->PrepareLivePreviewScale(held.paths);
    unsigned int categories = 3;
    if (m_pRawDevelopmentWindow) {
        categories += m_pRawDevelopmentWindow->IsAlignmentCorrectionOn() ? 1 : 0;
        categories += m_pRawDevelopmentWindow->IsOptimizeOn() ? 1 : 0;
        categories += m_pRawDevelopmentWindow->IsDeGhostOn() ? 1 : 0;
    }
    // One progress window for the whole open, from the decode to the first
    // result: shown once (at once where the options ask for that), with one
    // turn of the event loop to show it, and the steps report into it. The
    // two categories more are the first result's.
    held.progress.emplace(categories + 2, 0);
    // Without an open document to keep, the series decodes its pictures
    // itself when they are added.
    if (!held.keepUntilDecoded)
        return true;
    TavProgressThread::OpenCategory(1, false);
    if (Helper::IProgressSink *sink = Helper::ProgressSink())
        sink->SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Ladevorgang"));
    // The pictures become the new series' exposures.
    held.decoded.MakeExposurePages();
    for (const SExposure &request : held.requests)
        held.decoded.Enqueue(request.sFilePath, true);
    held.decoded.Load();
    if (held.decoded.WasCancelled()) {
        held.progress.reset();
        return false;
    }
    bool any = false;
    for (int i = 0; i < held.requests.size(); ++i) {
        if (i < held.decoded.m_Bitmaps.size() && held.decoded.m_Bitmaps[i] != nullptr)
            any = true;
        else if (i >= held.decoded.m_Reported.size() || !held.decoded.m_Reported[i])
            // The line the series gives a file the reader left unexplained.
            Helper::PostMessage(1,
                                CExposure::ExtractFileName(held.requests[i].sFilePath) + QStringLiteral(": ") +
                                    QCoreApplication::translate("IExposure", "Datei konnte nicht geladen werden."),
                                2);
    }
    if (!any)
        held.progress.reset();
    return any;
}

bool TavMainWindow::SwapInPictures(SPicturesAside &held, bool replace)
{
    if (held.keepUntilDecoded) {
        // The old document goes now, as it went before a load, and the new
        // series takes the decoded pictures over.
        DiscardAnsweredDocument();
        prepareExposureSeries(false);
        m_pDocument->PrepareLivePreviewScale(held.paths);
    }
    m_pDocument->ExposureSeries()->RememberState();
    m_pDocument->ExposureSeries()->AddSeries(held.requests, held.keepUntilDecoded ? &held.decoded : nullptr);
    // Adding merged the series: that is the merge of this open, and what
    // changes the series from here on is measured against it.
    m_pDocument->ExposureSeries()->RememberState();
    if (m_pDocument->ExposureSeries()->GetExposures().isEmpty()) {
        held.progress.reset();
        m_pDocument->DeleteExposureSeries();
        ShowNoDocument();
        return true;
    }
    if (m_pRawDevelopmentWindow)
        HandleStatisticValue(QString("m_iRawDevMotiv%1").arg(m_pRawDevelopmentWindow->getImageTypeIndex()), 1);
    postLoad(false, false);
    held.progress.reset();
    HistoryCreateEntry(false);
    m_pDocument->AnnounceOpened();
    return true;
}

void TavMainWindow::postLoad(bool project, bool postProcessingFlag)
{
    // A project saved while the exposure series was being edited opens there
    // again, with the exposure and operator docks; everything else opens in
    // the post-processing mode with its first result.
    const bool seriesMode = project && !postProcessingFlag;
    MP_UI_SetDisplayGammaHDRMode(0);
    // A project's operator and its rows are the dock's again (the dock read
    // them from the project): the merge below and every later one use them,
    // and the exposures' weight maps are those of that operator.
    HandOperatorToSeries();
    m_pDocument->ChooseLivePreviewScale();
    // The series' picture and the actions that need an image.
    updateExposureDisplay(false, true, false);
    m_pDocument->SetCurrentPostProcessing(nullptr);
    m_pDocument->ResetRecalcCounter();
    HideStartPageDocks();
    if (m_pImagePreview) {
        m_pImagePreview->show();
        m_pImagePreview->SetPreviewButtonVisible(MP_UI_GetPreviewScalingFactor() < 1.0f);
    }
    // The new picture is fitted at once, not shown at the previous one's
    // zoom while the first result is calculated.
    FitToScreenOnFirstCalculation();
    if (m_pToolBarImage)
        m_pToolBarImage->show();
    if (m_pToolBar)
        setupToolBar(true);
    // Emptying the window for the load hid the view docks (EXIF, histogram,
    // compare, timeline) with the others; each comes back as its command's
    // check mark says (an undo point keeps the timeline's entries).
    ShowDocksAgainWithPicture();
    // The effects read their textures from the library; load them with the
    // first picture rather than at start-up, where they would delay the window.
    LoadAllTexturesIfNeeded();
    for (QAction *a : DocumentActions())
        if (a)
            a->setEnabled(true);
    if (postProcessingAct)
        postProcessingAct->setChecked(!seriesMode);
    if (seriesMode) {
        // The series' working picture is what this mode shows.
        {
            TavProgressThread progress(1, 0);
            m_pDocument->ExposureSeries()->HDR(true, false);
        }
        updateExposureDisplay(false, true, true);
        updateDockWidgets(1);
    } else {
        EnterPostProcessing(true);
    }
    // Merging and processing the picture just opened marked it changed; the
    // user has not changed anything yet.
    if (saveProjectAct)
        saveProjectAct->setEnabled(false);
    updateWindowTitle();
}

std::function<QString(QWidget *, const QString &, const QString &, const QString &, QString *)>
    TavMainWindow::s_SaveResultFileName;

void TavMainWindow::saveResultImage(QString path, bool sendTo)
{
    if (m_pDocument->ExposureSeries() == nullptr)
        return;
    const bool ppMode = postProcessingAct && postProcessingAct->isChecked();
    if (ppMode && m_pPresetsDockWidget)
        m_pPresetsDockWidget->StopAllPreviews();
    // Every way out of the command after this point starts the presets'
    // previews again, a cancelled dialog as well as a written file. Saving
    // changes neither the picture nor a preset's stack: the thumbnails drawn
    // before stay, unless the crop window or a return from the preview mode
    // ran on the way.
    struct SRestartPreviews {
        TavMainWindow *w;
        bool keepDrawn = true;
        ~SRestartPreviews()
        {
            if (!w->postProcessingAct || !w->postProcessingAct->isChecked() || !w->m_pPresetsDockWidget)
                return;
            if (keepDrawn)
                w->m_pPresetsDockWidget->ResumeAllPreviews();
            else
                w->m_pPresetsDockWidget->CreateAllPreviews(true);
        }
    } restart{this};
    CLastSaveFormat settings(m_sAppDataPath);
    const unsigned int code = settings.ReadCode();
    SCropResult crop;
    if (path.isEmpty()) {
        // Crop and caption first, when the options ask for the crop window on
        // saving; cancelling it ends the command.
        const bool askCrop = m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->isVisible() &&
                             g_pOptionsWindow && COptionsSnapshot::Current().bAutoSaveImageCropWindow;
        if (askCrop)
            restart.keepDrawn = false;
        if (askCrop && !RunResultCropWindow(&crop))
            return;
        QString selected = CLastSaveFormat::FilterForCode(code);
        QString name = m_pDocument->ExposureSeries()->GetMergedFilename(30, true);
        if (name.isEmpty())
            name = tr("MyImage");
        const QString title = tr("Ergebnisbild speichern");
        const QString start = FileDialogs().ResultSaveStartFolder() + "/" + name;
        if (s_SaveResultFileName)
            path = s_SaveResultFileName(this, title, start, m_s16BitSaveFilter, &selected);
        else if (s_SaveFileName)
            path = s_SaveFileName(this, title, start, m_s16BitSaveFilter);
        else
            path = QFileDialog::getSaveFileName(this, title, start, m_s16BitSaveFilter, &selected);
        if (path.isEmpty())
            return;
        // A name without an ending takes the selected type's extension; one
        // whose type cannot be told is refused aloud, never skipped.
        const QString chosen = path;
        path = CLastSaveFormat::CompletePath(chosen, selected);
        if (path.isEmpty()) {
            TavMessageBox box(this, QMessageBox::Warning, tr("Warnung"), CImageWriter::UnknownTypeText(chosen),
                              QString(), tr("OK"));
            box.exec();
            return;
        }
        if (!sendTo)
            FileDialogs().RememberDialogFolder(path, TavOptionsWindow::ePathResults);
    }
    // A target that cannot be created is told now, before the full-size
    // processing; the writer checks again when the file is written.
    QString reason;
    if (!CSafeFileWriter::CanCreate(CImageWriter::FilePathForWriting(path), &reason)) {
        TavMessageBox box(this, QMessageBox::Critical, tr("Fehler"), CImageWriter::FileErrorText(path, reason),
                          QString(), tr("OK"));
        box.exec();
        return;
    }
    if (!sendTo)
        settings.RememberPath(path);

    // The save's counters reach the usage file in one write.
    const TavStatistic::CHold counters(m_pTavStatistic);
    // One progress window for the save, from the full-size pass it may need
    // to the written file. Opened at once where the program switches to full
    // size by itself; otherwise after the question below.
    std::optional<TavProgressThread> progress;
    const auto openProgress = [&progress]() {
        if (progress)
            return;
        progress.emplace(1 + 3, 0);
        TavProgressThread::OpenCategory(4, false);
        TavProgressThread::AddMessage(4, tr("Speichern wird vorbereitet."), 0, 0.0f);
        // The full-size pass and the return to the preview scale re-run the
        // merge and the stack inside this window: it stays the save's.
        TavProgressThread::HoldTitle(QCoreApplication::translate("ProgressWindowTitle", "Bild speichern"));
    };
    if (m_pDocument->SwitchesForSave())
        openProgress();
    // A preview scale the program chose is left for the save without a
    // question: the file gets every pixel.
    const bool liveScale = m_pDocument->EnterFullSizeForSave();
    bool toggled = false;
    if (!liveScale && PreviewFlag() && MP_UI_GetPreviewScalingFactor() < 1.0f) {
        TavMessageBox box(this, QMessageBox::Question, tr("Warnung"),
                          sendTo ? tr("Preview-Modus! Neu berechnen für SendTo?") : tr("Preview-Modus! Neu berechnen?"),
                          tr("Ja"), tr("Nein"));
        box.SetYesIsStandardButton();
        box.exec();
        if (box.YesClicked()) {
            restart.keepDrawn = false;
            previewModeToggled(false);
            toggled = true;
        }
    }
    if (ppMode && m_pPresetsDockWidget)
        m_pPresetsDockWidget->StopAllPreviews();
    const bool preview = PreviewFlag();
    const int width =
        int(preview ? m_pDocument->ExposureSeries()->m_uiPreviewWidth : m_pDocument->ExposureSeries()->m_uiWidth);
    const int height =
        int(preview ? m_pDocument->ExposureSeries()->m_uiPreviewHeight : m_pDocument->ExposureSeries()->m_uiHeight);
    const bool fromSeries =
        m_pDocument->ExposureSeries() && m_pExposureSeriesDock && m_pExposureSeriesDock->isVisible();
    unsigned short *buffer = fromSeries ? m_pDocument->ExposureSeries()->GetModeBuffer() : CPostProcessing::GetBuffer();
    // A run with a failed step left no result in the work buffer: nothing is
    // written, and the user is told so.
    if (!fromSeries && m_pDocument->IsResultUnfinished()) {
        // The failed step's line is answered in the progress window first.
        progress.reset();
        m_pDocument->RefuseUnfinishedResult();
        if (toggled)
            previewModeToggled(true);
        if (liveScale)
            m_pDocument->LeaveFullSizeAfterSave();
        return;
    }
    HandleStatisticValue("m_iImagesSaved", 1);
    bool leftForSave = false;
    {
        openProgress();
        const QString master = m_pDocument->ExposureSeries()->GetMaster()
                                   ? m_pDocument->ExposureSeries()->GetMaster()->m_sFilePath
                                   : QString();
        const bool useCrop = crop.CropData.bIsCropUsed || !crop.CropData.strText.isEmpty();
        // 100: the JPEG quality comes from the options. The return to the
        // preview scale the program left for the save needs nothing of the
        // file: it is made while the file is encoded and written.
        std::function<void()> back;
        if (liveScale && !toggled)
            back = [this, &leftForSave]() {
                m_pDocument->LeaveFullSizeAfterSave();
                leftForSave = true;
            };
        m_pDocument->SaveImageFile(path, buffer, 100, fromSeries, width, height, master,
                                   useCrop ? &crop.CropData : nullptr, back);
        progress.reset();
    }
    if (toggled)
        previewModeToggled(true);
    if (liveScale && !leftForSave)
        m_pDocument->LeaveFullSizeAfterSave();
}

void TavMainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData() && event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TavMainWindow::dropEvent(QDropEvent *event)
{
    QString path;
    const QList<QUrl> urls =
        event->mimeData() && event->mimeData()->hasUrls() ? event->mimeData()->urls() : QList<QUrl>();
    const CDropDecision::EAction action = CDropDecision::Decide(m_sPluginType, urls, &path);
    if (action == CDropDecision::eFilterModeNotice || action == CDropDecision::eNothing)
        return;
    event->acceptProposedAction();
    pushToFront();
    switch (action) {
    case CDropDecision::eOnlyOneFile: {
        TavMessageBox box(this, QMessageBox::Warning, tr("Warnung"), tr("Bitte nur eine Datei einladen."), QString(),
                          tr("Ok"));
        box.exec();
        return;
    }
    case CDropDecision::eHandOverFile:
        qCDebug(lcTrace, "%s", path.toLocal8Bit().constData());
        InterpretReceivedMessage(path, false);
        return;
    case CDropDecision::eLoadImage:
        qCDebug(lcTrace, "%s", path.toLocal8Bit().constData());
        HandleStatisticValue("m_iDragDropLoadImage", 1);
        loadImage(path, true);
        return;
    case CDropDecision::eImportAddon:
        qCDebug(lcTrace, "%s", path.toLocal8Bit().constData());
        importAddonClicked(); // says that add-ons are not supported
        return;
    case CDropDecision::eOpenProject:
        qCDebug(lcTrace, "%s", path.toLocal8Bit().constData());
        m_pDocument->openProject(path);
        return;
    case CDropDecision::eBrowseFolder:
        qCDebug(lcTrace, "%s", path.toLocal8Bit().constData());
        browseFolder(path);
        return;
    default: return;
    }
}
