// The batch window's previews and its runs: processing every checked series
// into the target folder on a thread of its own, or copying the files under
// a renaming mask.
#include "tavbatchwindow.h"

#include "cbatchrules.h"
#include "gui_combobox.h"
#include "gui_lineeditext.h"
#include "tavbatchexposurewidget.h"
#include "tavbatchpreviewsthread.h"
#include "tavbatchprocessthread.h"
#include "document/tavdocument.h"
#include "tavoperatordockwidget.h"
#include "options/tavoptionswindow.h"
#include "presets/tavpresetgroupbox.h"
#include "presets/tavpresetsdockwidget.h"
#include "services/tavprogressthread.h"
#include "services/tavprogresswindow.h"

#include "postprocessing/postprocessing.h"

#include "MP_calc.h"

#include "threadpriority.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMutexLocker>
#include <QProgressBar>
#include <QPushButton>

namespace {

constexpr unsigned kBatchCategory = 11;
// Up to 249 series get previews. From 250 on calculatePreview draws none, though it still moves
// the progress bar.
constexpr int kMaxPreviewSeries = 249;

// Applies the same test to the target that pathChanged applies to the source: not empty, absolute
// and an existing folder.
bool IsUsableFolder(const QString &path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.isAbsolute() && info.isDir();
}

} // namespace

// Recalculates all previews when both indexes are -1, otherwise only those at the two positions.
// While images are still loading the request is ignored.
void TavBatchWindow::startPreviewCalculation(int indexA, int indexB, bool withHDR)
{
    if (IsLoading())
        return;
    setWindowSize(false);
    m_bPreviewWithHDR = withHDR;
    if (!m_BatchExposureWidgets.isEmpty()) {
        // Must come before the indexes are stored, since stopping sets both back to -1.
        stopPreviewCalculation();
        m_iPreviewIndexA = indexA;
        m_iPreviewIndexB = indexB;
        m_pStatusLabel->setText(tr("Previews der gefundenen Bilder werden erzeugt..."));
        m_pPreviewsThread = new TavBatchPreviewsThread(unsigned(m_BatchExposureWidgets.size()));
        // The handlers below keep this number and compare it with the member. If it is 6 and the
        // previews are stopped, the member becomes 7 and signals carrying 6 have no effect.
        const unsigned generation = ++m_uiPreviewGeneration;
        // Queued to the GUI thread; a preview asked for by an older thread
        // (stopped while its signals were still queued) is dropped.
        connect(m_pPreviewsThread, &TavBatchPreviewsThread::calculatePreview, this, [this, generation](quint32 i) {
            if (generation == m_uiPreviewGeneration)
                calculatePreview(i);
        });
        connect(m_pPreviewsThread, &QThread::finished, this, [this, generation] {
            if (generation == m_uiPreviewGeneration)
                previewsThreadFinished();
        });
        // Lowered, not idle: an idle thread waits for a free processor, and
        // on a busy machine the previews never came.
        connect(
            m_pPreviewsThread, &QThread::started, m_pPreviewsThread, [] { Platform::LowerCurrentThreadPriority(); },
            Qt::DirectConnection);
        // The thread lowers its own priority in the handler above. The direct connection is needed
        // because the thread object lives in the GUI thread: a queued call would run there and
        // slow the GUI instead.
        m_pPreviewsThread->start(QThread::InheritPriority);
    } else {
        m_pStatusLabel->setText(tr("Der Quellordner enthält keine Bilddateien."));
        m_pProgressBar->setValue(0);
        // No thread runs for an empty list, so previewsThreadFinished will not come. The flag and
        // the start button are therefore set here, which also ends a "starte..." state.
        m_bPreviewsDone = true;
        m_pStartButton->setText(tr("Starten"));
        m_pStartButton->setEnabled(true);
    }
}

void TavBatchWindow::stopPreviewCalculation()
{
    // From here until the next previews are complete, startClicked only notes a request instead of
    // starting at once.
    m_bPreviewsDone = false;
    // Raised even when no thread exists, because signals of one that has already ended may still
    // be queued.
    ++m_uiPreviewGeneration;
    if (m_pPreviewsThread) {
        if (m_pPreviewsThread->isRunning()) {
            m_pPreviewsThread->m_bCancel = true;
            // Blocks the caller until the thread has returned. Deleting a QThread that is still
            // running would abort the program.
            m_pPreviewsThread->wait();
        }
        delete m_pPreviewsThread;
        m_pPreviewsThread = nullptr;
    }
    m_iPreviewIndexA = -1;
    m_iPreviewIndexB = -1;
}

void TavBatchWindow::calculatePreview(quint32 index)
{
    const int n = m_BatchExposureWidgets.size();
    // A queued index can be beyond the end of a list that has become shorter since.
    if (int(index) >= n)
        return;
    if (n <= kMaxPreviewSeries) {
        TavBatchExposureWidget *w = m_BatchExposureWidgets[int(index)];
        const bool all = m_iPreviewIndexA == -1 && m_iPreviewIndexB == -1;
        if (w && (all || int(index) == m_iPreviewIndexA || int(index) == m_iPreviewIndexB))
            w->CalculatePreview(m_bPreviewWithHDR);
    }
    const int max = m_pProgressBar->maximum();
    // The previews fill the last fifth of the bar. With a maximum of 100 and 10 series, index 4
    // gives 80 + 20 * 5 / 10 = 90, and index 9 gives 100.
    m_pProgressBar->setValue(int(float(max) * 0.8f + float(max) * 0.2f * float(index + 1) / float(n)));
}

void TavBatchWindow::previewsThreadFinished()
{
    m_pProgressBar->setValue(m_pProgressBar->maximum());
    m_iPreviewIndexA = -1;
    m_iPreviewIndexB = -1;
    // Written before a waiting start is served, since startBatchProcess sets a status of its own.
    SetStatusWithSkippedFiles(m_iWindowMode == 0 ? tr("Bilder anpassen oder Berechnung starten")
                                                 : tr("Bildersuche abgeschlossen"),
                              m_vecSkippedFiles);
    // The same mutex guards the check in startClicked, so a request either finds the previews done
    // or is found here.
    QMutexLocker lock(&m_mutex);
    m_bPreviewsDone = true;
    if (m_bStartRequested)
        startBatchProcess();
}

// Shows the status alone when no file was skipped, and then also clears the tool tip, which might
// still name files from an earlier listing.
void TavBatchWindow::SetStatusWithSkippedFiles(const QString &status, const QVector<SBatchSkippedFile> &files)
{
    const QString skipped = SkippedFilesText(files, false);
    if (skipped.isEmpty()) {
        m_pStatusLabel->setText(status);
        m_pStatusLabel->setToolTip(QString());
        return;
    }
    // A long list is cut at the label's end; its tool tip names every file
    // with its reason.
    const QString line = status + QStringLiteral(" \u2013 ") + skipped;
    // The text is shortened only for a visible label, because a hidden one may not have its final
    // width yet.
    m_pStatusLabel->setText(m_pStatusLabel->isVisible() ? m_pStatusLabel->fontMetrics().elidedText(
                                                              line, Qt::ElideRight, m_pStatusLabel->width())
                                                        : line);
    m_pStatusLabel->setToolTip(SkippedFilesText(files, true));
}

void TavBatchWindow::startClicked()
{
    // A run is already under way, so a further click does nothing.
    if (m_pProcessThread)
        return;
    if (m_strSourcePath.isEmpty() || getNumVisibleBatchExposures() == 0) {
        selectSource();
        // Checked again, as the dialog may have been cancelled. A newly chosen folder is still
        // being listed at this point, so the start then waits below.
        if (m_strSourcePath.isEmpty())
            return;
    }
    if (!IsUsableFolder(m_pTargetLineEdit->text())) {
        selectTarget();
        if (!IsUsableFolder(m_pTargetLineEdit->text()))
            return;
    }
    QMutexLocker lock(&m_mutex);
    m_bStartRequested = true;
    // The request stays noted in m_bStartRequested, and previewsThreadFinished begins the run once
    // the previews are done.
    if (IsLoading() || !m_bPreviewsDone) {
        m_pStartButton->setEnabled(false);
        m_pStartButton->setText(tr("starte..."));
        return;
    }
    startBatchProcess();
}

// Gathers in the GUI thread what the processing thread will need, so that the run does not depend
// on controls that can change later.
void TavBatchWindow::TakeRunSettings(SBatchRunSettings &s)
{
    s.vecSeries.clear();
    for (TavBatchExposureWidget *w : m_BatchExposureWidgets) {
        // A null entry gets a job too, so a job's position matches the widget's position, the form
        // in which disableBatchExposure expects it.
        SBatchSeriesJob job;
        if (w) {
            // A hidden exposure counts as unchecked, even if its box is ticked.
            job.bChecked = w->isChecked() && !w->isHidden();
            job.sTitle = w->title();
            for (const SExposure &e : w->m_vecFilePaths)
                job.lstFiles << e.sFilePath;
        }
        s.vecSeries.append(job);
    }
    s.sTargetFolder = QDir::cleanPath(m_pTargetLineEdit->text());
    s.sExtension = m_pFormatComboBox->currentData().toString();
    s.iHDRMode = m_iHDRMode;
    TavPresetGroupBox *tile = m_pPresetsDock ? m_pPresetsDock->GetPresetGroupBox(s_uiCurrentPPPresetIdx) : nullptr;
    // The run gets a copy of the preset's stack, or a default one when the dock or the tile is
    // missing. The copy is then detached from any exposure series.
    s.stack = tile && tile->m_pPostProcessing ? *tile->m_pPostProcessing : CPostProcessing();
    s.stack.SetAccordingExposureSeries(nullptr);
    if (m_pOperatorDock) {
        s.sKernelName = m_pOperatorDock->GetKernelName();
        // Hands over the address of the first value of a two-dimensional array, so the dock must
        // write no more values than the whole array holds.
        m_pOperatorDock->GetParameterValues(&s.afParams[0][0]);
    }
    // The slider values are applied first, so that the call below reads the current luminance
    // weights.
    if (g_pOptionsWindow)
        g_pOptionsWindow->SetLuminanceRGBBySliderValues();
    MP_UI_GetLuminanzConvRGB(&s.fLumR, &s.fLumG, &s.fLumB);
    if (m_pDocument)
        s.saveOptions = m_pDocument->SaveOptionsSnapshot();
    s.vecSkippedFiles = m_vecSkippedFiles;
    // Passed as a pointer, not a copy, so that a cancel during the run is seen by the thread. The
    // window's flag must therefore outlive it.
    s.pCancel = &m_bCancelRequested;
    // The post-processing dock's panel values (the sharpening the batch
    // chose among them) for the stack's run on the thread.
    CPostProcessing::PublishDockState();
}

// Called by startClicked, or by previewsThreadFinished for a waiting request. Processing returns
// at once and ends through the thread's finished signal; renaming does all its work here and calls
// batchProcessFinished itself.
void TavBatchWindow::startBatchProcess()
{
    emit runStarting();
    m_pProgressThread = new TavProgressThread(1, 0);
    // Cleared before the thread gets its address, or a cancel from the previous run would stop
    // this one.
    m_bCancelRequested = false;
    TavProgressThread::OpenCategory(kBatchCategory, true);
    TavProgressThread::AddMessage(kBatchCategory, tr("Progress Stapelverarbeitung starten"), 1);
    TavProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Stapelverarbeitung"));
    for (TavBatchExposureWidget *w : m_BatchExposureWidgets)
        if (w) {
            // The paths are stored before the series is deleted, because both kinds of run read
            // m_vecFilePaths afterwards.
            w->RememberFilePaths();
            w->DeleteExposureSeries();
        }
    if (!m_pResortCheckBox->isChecked()) {
        if (TavProgressWindow *window = m_pProgressThread->Window()) {
            // The progress window leaves this window within reach (its
            // options are off while the run lasts): its own cancel stops the
            // run as the progress window's stop does. This window still keeps
            // the main window blocked.
            if (window->windowModality() != Qt::NonModal) {
                // Qt applies a changed modality only when the window is shown again, so a visible
                // window is hidden and then shown.
                const bool shown = window->isVisible();
                if (shown)
                    window->hide();
                window->setWindowModality(Qt::NonModal);
                if (shown)
                    window->show();
            }
            QPushButton *stop = window->EnableCancelButton(true);
            // Unique, so that a button kept over several runs does not request the cancel more
            // than once per click.
            connect(stop, &QPushButton::clicked, this, &TavBatchWindow::progressCancelRequested, Qt::UniqueConnection);
        }
        SBatchRunSettings settings;
        TakeRunSettings(settings);
        m_pProcessThread = new TavBatchProcessThread(settings);
        connect(m_pProcessThread, &TavBatchProcessThread::removeBatchExposure, this,
                &TavBatchWindow::disableBatchExposure);
        connect(m_pProcessThread, &QThread::finished, this, &TavBatchWindow::batchProcessFinished);
        SetOptionsEnabled(false);
        m_pStatusLabel->setText(tr("Progress Stapelverarbeitung starten"));
        m_pProcessThread->start(QThread::InheritPriority);
        return;
    }

    // Renaming: copies of the source files under the mask, on this thread.
    const QString mask = m_pResortMaskLineEdit->text();
    const int n = m_BatchExposureWidgets.size();
    // Runs backwards because each pass removes entry i, which leaves the lower positions valid.
    for (int i = n - 1; i >= 0; --i) {
        TavBatchExposureWidget *w = m_BatchExposureWidgets[i];
        if (!w)
            continue;
        if (w->isChecked()) {
            QString folder = m_pTargetLineEdit->text() + QLatin1Char('/');
            if (m_pSubfolderCheckBox->isChecked())
                folder += w->title() + QLatin1Char('/');
            folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
            if (m_pSubfolderCheckBox->isChecked())
                QDir().mkdir(folder);
            int j = 0;
            for (const SExposure &e : w->m_vecFilePaths) {
                ++j;
                // Without a slash lastIndexOf gives -1, so the name starts at 0 and is the whole
                // path.
                const QString name = e.sFilePath.mid(e.sFilePath.lastIndexOf(QLatin1Char('/')) + 1);
                const int dot = name.lastIndexOf(QLatin1Char('.'));
                // Takes the text from the last dot on: "a.b.tif" gives ".tif", and a name without
                // a dot gives an empty extension.
                const QString extension = dot >= 0 ? name.mid(dot) : QString();
                // Series are numbered from the end of the list: with n = 3, i = 2 gets number 1
                // and i = 0 gets 3. An unchecked series uses up its number as well. The file
                // number j begins at 1 in each series.
                const QString target = folder + CBatchRules::RenamedFile(mask, n - i, j, extension);
                // QFile::copy does not overwrite. If the target name exists it fails, the original
                // stays and a message is added.
                if (QFile::copy(e.sFilePath, target)) {
                    // An original is removed only after its copy succeeded, and not when both
                    // paths are the same file path.
                    if (m_pDeleteOriginalsCheckBox->isChecked() &&
                        QFileInfo(e.sFilePath).absoluteFilePath() != QFileInfo(target).absoluteFilePath())
                        QFile::remove(e.sFilePath);
                } else {
                    TavProgressThread::AddMessage(
                        kBatchCategory, name + QStringLiteral(": ") + tr("Datei konnte nicht kopiert werden"), 2);
                }
            }
        }
        // Unchecked series leave the list too; they are just not copied.
        removeBatchExposure(quint32(i));
        // The index falls while the progress rises: with n = 4, i = 3 reports 0.25 and i = 0
        // reports 1.
        TavProgressThread::AddMessage(kBatchCategory, 1.0f - float(i) / float(n));
    }
    TavProgressThread::AddMessage(kBatchCategory, 1.0f);
    batchProcessFinished();
}

void TavBatchWindow::SetOptionsEnabled(bool enabled)
{
    // The run works with the settings it started with: while it lasts they
    // cannot be changed, and nothing is listed anew. The cancel button stays:
    // it stops the run.
    for (QWidget *w : std::initializer_list<QWidget *>{m_pSourceGroupBox, m_pOutputGroupBox, m_pFilterGroupBox,
                                                       m_pProcessingGroupBox, m_pDefaultButton, m_pStartButton})
        w->setEnabled(enabled);
}

// Ends both kinds of run. Only a processing run has a thread to take results from; after renaming,
// the m_iLastRun values keep what an earlier run left.
void TavBatchWindow::batchProcessFinished()
{
    if (m_pProcessThread) {
        // The finished signal is sent shortly before the thread really ends, so it is awaited
        // before it is read and deleted.
        m_pProcessThread->wait();
        m_iLastRunSucceeded = m_pProcessThread->Succeeded();
        m_iLastRunFailed = m_pProcessThread->Failed();
        m_lstLastRunFailed = m_pProcessThread->FailedSeries();
        m_iLastRunSkipped = m_pProcessThread->Skipped();
        m_lstLastRunSkipped = m_pProcessThread->SkippedFiles();
        m_iLastRunNotProcessed = m_pProcessThread->NotProcessed();
        m_bLastRunCancelled = m_pProcessThread->WasCancelled();
        m_vecLastRunSkippedFiles = m_pProcessThread->SkippedFileRecords();
    }
    if (m_pProgressThread) {
        delete m_pProgressThread;
        m_pProgressThread = nullptr;
    }
    // Noted before the pointer is cleared, since the summary below depends on it.
    const bool ran = m_pProcessThread != nullptr;
    if (m_pProcessThread) {
        delete m_pProcessThread;
        m_pProcessThread = nullptr;
    }
    SetOptionsEnabled(true);
    // Overwrites the status text, so the summary has to be set after it. Renaming sets none and
    // leaves the request to choose folders.
    defaultClicked();
    // The window keeps the run's outcome in sight after its reset, and the
    // files it skipped by name, each with its reason in the tool tip, until
    // the next listing.
    if (ran)
        SetStatusWithSkippedFiles(CBatchRules::RunSummary(m_iLastRunSucceeded, m_iLastRunFailed, m_iLastRunSkipped,
                                                          m_bLastRunCancelled, m_iLastRunNotProcessed),
                                  m_vecLastRunSkippedFiles);
}
