// The batch window's listing of the source folder, the background loading
// in waves, the grouping of the loaded pictures into series and the list of
// series widgets.
#include "tavbatchwindow.h"
#include "mp_log.h"

#include "cbatchrules.h"
#include "gui_combobox.h"
#include "gui_lineeditext.h"
#include "tavbatchexposurewidget.h"
#include "tavbatchlistthread.h"
#include "tavbatchloadthread.h"

#include "exposure/exposure.h"

#include "threadpriority.h"

#include "MP_calc.h"

#include <FreeImage.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMutexLocker>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

bool TavBatchWindow::caseInsensitiveGreaterThan(const QString &a, const QString &b)
{
    return CBatchRules::caseInsensitiveGreaterThan(a, b);
}

void TavBatchWindow::startImageLoading()
{
    stopImageLoading();
    s_uiNumExposureSeries = 0;
    m_pStatusLabel->setText(tr("Der Quellordner wird nach Dateien durchsucht."));
    m_pStatusLabel->setToolTip(QString());
    m_vecLastRunSkippedFiles.clear();
    if (MP_UI_GetShowExecuteKernelOutput() != 0)
        qCDebug(lcTrace, "LoadPath: %s", m_strSourcePath.toLocal8Bit().constData());
    // The walk runs on a thread of its own (a whole disk takes minutes), so
    // the window keeps taking input and the next choice can stop it. Its
    // end is taken only by the listing it belongs to.
    m_pListThread = new TavBatchListThread(m_strSourcePath, m_pRecursiveCheckBox->isChecked(),
                                           m_pExtensionComboBox->currentData().toInt(), m_pFilterLineEdit->text());
    const unsigned listing = m_uiListingGeneration;
    connect(m_pListThread, &QThread::finished, this, [this, listing] {
        if (listing == m_uiListingGeneration)
            FinishListing();
    });
    m_pListThread->start(QThread::InheritPriority);
}

void TavBatchWindow::FinishListing()
{
    if (!m_pListThread)
        return;
    m_pListThread->wait();
    const QStringList files = m_pListThread->Files();
    const int entries = m_pListThread->Entries();
    delete m_pListThread;
    m_pListThread = nullptr;
    if (MP_UI_GetShowExecuteKernelOutput() != 0) {
        qCDebug(lcTrace, "Batchfiles before Extension Filter: %d", entries);
        qCDebug(lcTrace, "Batchfiles after Extension Filter: %d", int(files.size()));
    }
    if (files.isEmpty()) {
        m_pStatusLabel->setText(tr("Der Quellordner enthält keine Bilddateien."));
        return;
    }
    if (files.size() >= 250) {
        setWindowSize(true);
        repaint();
    }
    {
        QMutexLocker lock(&m_mutex);
        // Each listing has its own number: a finished() still queued from a
        // listing that was stopped (whose thread object is gone, and whose
        // address a new thread may have taken) is dropped.
        const unsigned listing = m_uiListingGeneration;
        for (const QString &f : files) {
            auto *t = new TavBatchLoadThread(f);
            // In the background, behind the window, yet never starved.
            connect(
                t, &QThread::started, t, [] { Platform::LowerCurrentThreadPriority(); }, Qt::DirectConnection);
            connect(t, &QThread::finished, this, [this, t, listing] {
                if (listing == m_uiListingGeneration)
                    HandleFinishedLoad(t);
            });
            m_vecLoadThreads.append(t);
        }
        m_vecLoadFinished = QVector<bool>(m_vecLoadThreads.size(), false);
    }
    m_pStatusLabel->setText(tr("Order wird nach Bildmaterial durchsucht..."));
    m_bLoading = startLoadThreads();
    if (m_bLoading) {
        m_pProgressBar->setValue(0);
        m_pProgressBar->setEnabled(true);
    }
}

void TavBatchWindow::stopImageLoading()
{
    if (m_pListThread) {
        // The walk ends after the entry it is at; what it found is dropped.
        m_pListThread->Stop();
        m_pListThread->blockSignals(true);
        m_pListThread->wait();
        delete m_pListThread;
        m_pListThread = nullptr;
    }
    {
        QMutexLocker lock(&m_mutex);
        // Every thread is waited for and its bitmap freed, also those that
        // finished but were not handled yet; threads not started yet are
        // simply deleted (none is ever terminated).
        for (QThread *q : m_vecLoadThreads) {
            auto *t = static_cast<TavBatchLoadThread *>(q);
            t->blockSignals(true);
            t->wait();
            t->ReleaseBitmap();
            delete t;
        }
        m_vecLoadThreads.clear();
        m_vecLoadFinished.clear();
        ++m_uiListingGeneration;
        m_lstUnreadableFiles.clear();
        m_vecSkippedFiles.clear();
        m_iFinishedLoads = 0;
        m_iRunningLoads = 0;
    }
    m_bLoading = false;
    m_pProgressBar->setValue(0);
    m_pProgressBar->setEnabled(false);
}

bool TavBatchWindow::startLoadThreads()
{
    QMutexLocker lock(&m_mutex);
    // The files are decoded ahead, several at once, and handled in list
    // order as each one's turn comes (below), so the series are the same as
    // when one wave was loaded after the other; no more pictures wait to be
    // handled than loads run at once.
    const int ahead =
        CBatchRules::LoadsAtOnce(m_pMatchModeComboBox->currentData().toInt(), QThread::idealThreadCount());
    const int end = std::min(int(m_vecLoadThreads.size()), m_iFinishedLoads + ahead);
    int started = 0;
    for (int i = m_iFinishedLoads; i < end && m_iRunningLoads + started < ahead; ++i) {
        QThread *t = m_vecLoadThreads[i];
        if (!t->isRunning() && !t->isFinished() && !m_vecLoadFinished[i]) {
            t->start(QThread::InheritPriority);
            ++started;
        }
    }
    m_iRunningLoads += started;
    return started > 0;
}

void TavBatchWindow::loadThreadFinished() { HandleFinishedLoad(qobject_cast<QThread *>(sender())); }

void TavBatchWindow::HandleFinishedLoad(QThread *thread)
{
    QMutexLocker lock(&m_mutex);
    if (!m_bLoading)
        return;
    const int index = thread ? int(m_vecLoadThreads.indexOf(thread)) : -1;
    if (index >= 0 && !m_vecLoadFinished[index]) {
        m_vecLoadFinished[index] = true;
        --m_iRunningLoads;
    }
    // A file is handled when it and every file before it have been loaded.
    while (m_iFinishedLoads < m_vecLoadThreads.size() && m_vecLoadFinished[m_iFinishedLoads]) {
        HandleLoadedFile(m_vecLoadThreads[m_iFinishedLoads]);
        // A handling that processed events may have ended the loading, and
        // with it the list of threads: nothing of it is touched again.
        if (!m_bLoading)
            return;
        ++m_iFinishedLoads;
        m_pProgressBar->setValue(
            int(float(m_pProgressBar->maximum()) * 0.8f * float(m_iFinishedLoads) / float(m_vecLoadThreads.size())));
    }
    startLoadThreads();
    if (m_iRunningLoads != 0 || m_iFinishedLoads < m_vecLoadThreads.size())
        return;
    if (m_pMatchModeComboBox->currentData().toInt() == 0)
        refreshBatchExposures();
    m_pProgressBar->setValue(int(float(m_pProgressBar->maximum()) * 0.8f));
    m_bLoading = false;
    for (TavBatchExposureWidget *w : m_BatchExposureWidgets)
        if (w)
            SetContextMenuEnabledAndConnect(w);
    startPreviewCalculation(-1, -1, true);
}

void TavBatchWindow::HandleLoadedFile(QThread *q)
{
    auto *thread = static_cast<TavBatchLoadThread *>(q);
    // A file that could not be read at all (not a picture, or damaged) and
    // a picture that makes no series (too small for the image model, too
    // dark or too bright for the grouping) are skipped. The list says so at
    // once, and the run's report names them, so every listed file is
    // accounted for.
    const auto skip = [this, thread](SBatchSkippedFile::EReason reason) {
        SBatchSkippedFile f;
        f.sPath = thread->m_strFilePath;
        f.eReason = reason;
        if (reason == SBatchSkippedFile::eUnreadable)
            f.sCause = thread->m_strFailure;
        m_vecSkippedFiles << f;
        // As each new series does: while loading, every series is listed.
        UpdateImagesTitle(int(m_BatchExposureWidgets.size()));
    };
    if (thread->m_pFiBitmap == nullptr) {
        m_lstUnreadableFiles << thread->m_strFilePath;
        skip(SBatchSkippedFile::eUnreadable);
        return;
    }
    auto *exposure = new CExposureBatch();
    // The bitmap may be a reduction of the picture: the exposure takes the
    // picture's own size and makes its preview alone.
    const bool ok = exposure->LoadReduced(thread->m_strFilePath, thread->m_pFiBitmap, thread->m_uiPictureWidth,
                                          thread->m_uiPictureHeight);
    // The thread keeps the bitmap; it is freed below once handled.
    if (!ok) {
        delete exposure;
        const bool small = thread->m_uiPictureWidth < 500 || thread->m_uiPictureHeight < 500;
        skip(small ? SBatchSkippedFile::eTooSmall : SBatchSkippedFile::eOther);
    } else {
        const int mode = m_pMatchModeComboBox->currentData().toInt();
        if (mode != 0) {
            addBatchExposureSeries(exposure);
        } else {
            exposure->SetDateTime(thread->m_pFiBitmap);
            const float x = MP_UI_GetAverageLuminanceFull(exposure->m_pusPreviewBuffer, exposure->m_uiPreviewWidth,
                                                          exposure->m_uiPreviewHeight);
            if (!(x >= 0.01f && x < 0.95f)) {
                delete exposure;
                skip(SBatchSkippedFile::eBrightness);
            } else {
                float t = x < 0.8f ? 0.5f : 0.5f - std::fabs(x - 0.8f);
                if (x <= 0.2f)
                    t -= std::fabs(x - 0.2f);
                int best = -1;
                for (int i = m_BatchExposureWidgets.size() - 1; i >= 0; --i) {
                    TavBatchExposureWidget *w = m_BatchExposureWidgets[i];
                    if (!w || w->NumExposures() == 0)
                        continue;
                    const float m = w->CalculateMatch(exposure);
                    if (m >= 0.99f) {
                        best = i;
                        break;
                    }
                    if (m > t) {
                        t = m;
                        best = i;
                    }
                }
                if (best < 0) {
                    addBatchExposureSeries(exposure);
                } else if (!appendToBatchExposureSeries(best, exposure)) {
                    delete exposure;
                    skip(SBatchSkippedFile::eOther);
                }
            }
        }
    }
    for (int i = m_BatchExposureWidgets.size() - 1; i >= 0; --i)
        if (m_BatchExposureWidgets[i] && m_BatchExposureWidgets[i]->m_pBatchSeries)
            m_BatchExposureWidgets[i]->m_pBatchSeries->RemoveFullSizeBuffer();
    thread->ReleaseBitmap();
}

void TavBatchWindow::UpdateImagesTitle(int count)
{
    const QSignalBlocker block(m_pImagesGroupBox);
    QString title = m_strImagesTitle + QStringLiteral(": %1").arg(count);
    if (!m_vecSkippedFiles.isEmpty())
        title += QStringLiteral(", ") + tr("Übersprungen") + QStringLiteral(": %1").arg(m_vecSkippedFiles.size());
    m_pImagesGroupBox->setTitle(title);
}

QString TavBatchWindow::SkippedFilesText(const QVector<SBatchSkippedFile> &files, bool withReasons)
{
    QStringList names;
    for (const SBatchSkippedFile &f : files) {
        QString name = f.Name();
        if (withReasons && !f.ReasonText().isEmpty())
            name += QStringLiteral(": ") + f.ReasonText();
        names << name;
    }
    if (names.isEmpty())
        return QString();
    return withReasons ? names.join(QLatin1Char('\n'))
                       : tr("Übersprungen") + QStringLiteral(": ") + names.join(QStringLiteral(", "));
}

TavBatchExposureWidget *TavBatchWindow::addBatchExposureSeries(CExposureBatch *exposure)
{
    auto *w = new TavBatchExposureWidget(m_iWindowMode, m_pPresetsDock);
    m_pSeriesLayout->addWidget(w);
    m_BatchExposureWidgets.append(w);
    s_uiNumExposureSeries = unsigned(m_BatchExposureWidgets.size());
    if (!appendToBatchExposureSeries(m_BatchExposureWidgets.size() - 1, exposure))
        delete exposure;
    UpdateImagesTitle(m_BatchExposureWidgets.size());
    if (m_BatchExposureWidgets.size() <= 10)
        m_pScrollWidget->adjustSize();
    clearPreviewLabel();
    return w;
}

bool TavBatchWindow::appendToBatchExposureSeries(int index, CExposureBatch *exposure)
{
    if (index < 0 || index >= m_BatchExposureWidgets.size() || !m_BatchExposureWidgets[index])
        return false;
    return m_BatchExposureWidgets[index]->AddExposureBatch(exposure);
}

void TavBatchWindow::refreshBatchExposures()
{
    for (TavBatchExposureWidget *w : m_BatchExposureWidgets)
        if (w)
            w->RefreshExposureSeries(true);
}

void TavBatchWindow::clearBatchExposures()
{
    m_bCancelRequested = false;
    for (int i = m_BatchExposureWidgets.size() - 1; i >= 0; --i) {
        TavBatchExposureWidget *w = m_BatchExposureWidgets[i];
        if (!w)
            continue;
        m_pSeriesLayout->removeWidget(w);
        delete w;
    }
    m_BatchExposureWidgets.resize(0);
    s_uiNumExposureSeries = 0;
    m_pImagesGroupBox->setTitle(m_strImagesTitle);
    s_pCurrentlyCutBatchExposure = nullptr;
    s_pCurrentlyCutExposureLabel = nullptr;
    clearPreviewLabel();
}

unsigned TavBatchWindow::getNumVisibleBatchExposures() const
{
    unsigned n = 0;
    for (TavBatchExposureWidget *w : m_BatchExposureWidgets)
        if (w && w->isVisibleTo(const_cast<TavBatchWindow *>(this)))
            ++n;
    return n;
}

TavBatchExposureWidget *TavBatchWindow::ReleaseSeriesAt(quint32 index)
{
    if (index >= quint32(m_BatchExposureWidgets.size()) || !m_BatchExposureWidgets[int(index)])
        return nullptr;
    TavBatchExposureWidget *w = m_BatchExposureWidgets[int(index)];
    if (w == s_pCurrentlyCutBatchExposure) {
        s_pCurrentlyCutBatchExposure = nullptr;
        s_pCurrentlyCutExposureLabel = nullptr;
    }
    clearPreviewLabel();
    return w;
}

void TavBatchWindow::disableBatchExposure(quint32 index)
{
    TavBatchExposureWidget *w = ReleaseSeriesAt(index);
    if (!w)
        return;
    w->setChecked(false);
    w->hide();
    w->DeleteExposureSeries();
    UpdateImagesTitle(int(getNumVisibleBatchExposures()));
}

void TavBatchWindow::removeBatchExposure(quint32 index)
{
    TavBatchExposureWidget *w = ReleaseSeriesAt(index);
    if (!w)
        return;
    m_pSeriesLayout->removeWidget(w);
    delete w;
    m_BatchExposureWidgets[int(index)] = nullptr;
    UpdateImagesTitle(int(getNumVisibleBatchExposures()));
}

void TavBatchWindow::SetContextMenuEnabledAndConnect(TavBatchExposureWidget *w)
{
    if (!w || w->m_bContextMenuEnabled)
        return;
    w->m_bContextMenuEnabled = true;
    connect(w, &TavBatchExposureWidget::openSeriesAsProject, this, &TavBatchWindow::contextMenuOpenSeriesAsProject);
    connect(w, &TavBatchExposureWidget::removeSeries, this, &TavBatchWindow::contextMenuRemoveSeries);
}

int TavBatchWindow::IndexOfSender() const
{
    QObject *s = sender();
    for (int i = 0; i < m_BatchExposureWidgets.size(); ++i)
        if (m_BatchExposureWidgets[i] && m_BatchExposureWidgets[i] == s)
            return i;
    return -1;
}

void TavBatchWindow::contextMenuOpenSeriesAsProject()
{
    const int i = IndexOfSender();
    if (i < 0)
        return;
    TavBatchExposureWidget *w = m_BatchExposureWidgets[i];
    w->RememberFilePaths();
    m_vecOpenExposures = w->m_vecFilePaths;
    QTimer::singleShot(5, this, &TavBatchWindow::close);
}

void TavBatchWindow::contextMenuRemoveSeries()
{
    const int i = IndexOfSender();
    if (i >= 0)
        disableBatchExposure(quint32(i));
}

void TavBatchWindow::contextMenuCutExposure(TavExposureLabel *label)
{
    const int i = IndexOfSender();
    if (i < 0)
        return;
    if (s_pCurrentlyCutExposureLabel)
        s_pCurrentlyCutExposureLabel->setEnabled(true);
    if (label)
        label->setEnabled(false);
    s_pCurrentlyCutBatchExposure = m_BatchExposureWidgets[i];
    s_pCurrentlyCutExposureLabel = label;
}

void TavBatchWindow::contextMenuPasteExposure()
{
    const int target = IndexOfSender();
    if (target < 0)
        return;
    if (!s_pCurrentlyCutBatchExposure || !s_pCurrentlyCutExposureLabel) {
        s_pCurrentlyCutBatchExposure = nullptr;
        s_pCurrentlyCutExposureLabel = nullptr;
        return;
    }
    s_pCurrentlyCutExposureLabel->setEnabled(true);
    TavBatchExposureWidget *source = s_pCurrentlyCutBatchExposure;
    int sourceIndex = -1;
    for (int i = 0; i < m_BatchExposureWidgets.size(); ++i)
        if (m_BatchExposureWidgets[i] == source)
            sourceIndex = i;
    CExposure *e = sourceIndex >= 0 ? source->RemoveExposureBatch(s_pCurrentlyCutExposureLabel, false) : nullptr;
    if (e) {
        TavBatchExposureWidget *t = m_BatchExposureWidgets[target];
        if (!t->AddExposureBatch(static_cast<CExposureBatch *>(e)))
            delete e;
        t->RefreshExposureSeries(true);
        if (source->NumExposures() > 0)
            source->RefreshExposureSeries(true);
        else
            disableBatchExposure(quint32(sourceIndex));
        startPreviewCalculation(sourceIndex, target, true);
    }
    s_pCurrentlyCutBatchExposure = nullptr;
    s_pCurrentlyCutExposureLabel = nullptr;
}

void TavBatchWindow::contextCreateNewSeries(TavExposureLabel *label)
{
    const int i = IndexOfSender();
    if (i < 0)
        return;
    CExposure *e = m_BatchExposureWidgets[i]->RemoveExposureBatch(label, false);
    if (!e)
        return;
    addBatchExposureSeries(static_cast<CExposureBatch *>(e));
    if (m_BatchExposureWidgets[i]->NumExposures() == 0)
        disableBatchExposure(quint32(i));
    SetContextMenuEnabledAndConnect(m_BatchExposureWidgets.last());
    startPreviewCalculation(i, m_BatchExposureWidgets.size() - 1, true);
}

void TavBatchWindow::contextMenuRemoveExposure(TavExposureLabel *label)
{
    const int i = IndexOfSender();
    if (i < 0)
        return;
    m_BatchExposureWidgets[i]->RemoveExposureBatch(label, true);
    if (m_BatchExposureWidgets[i]->NumExposures() == 0)
        disableBatchExposure(quint32(i));
    else
        startPreviewCalculation(i, -1, true);
}
