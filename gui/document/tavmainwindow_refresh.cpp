// The main window's side of computing and showing: the loaded series and the
// current filter stack become the picture in the preview, the histogram and
// the compare dock, and they are kept current when the user changes
// something (at once in real-time mode, else on a refresh). Switching between
// preview and full size belongs here too.
#include "mainwindow/tavmainwindow.h"
#include "document/tavdocument.h"
#include "mp_log.h"

#include "mainwindow/_qlabel.h"
#include "views/ccomparedockwidget.h"
#include "tools/cgeometrypainter.h"
#include "presets/cpresetslotguard.h"
#include "cstackprogress.h"
#include "mainwindow/tavexifdockwidget.h"
#include "series/tavexposuredockwidget.h"
#include "mainwindow/tavhistogramdockwidget.h"
#include "views/_qpreviewlabel.h"
#include "views/tavimagepreview.h"
#include "series/tavoperatordockwidget.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "presets/tavpresetgroupbox.h"
#include "presets/tavpresetsdockwidget.h"
#include "services/tavprogressthread.h"
#include "views/tavtimelinedockwidget.h"

#include "exposureseries/exposureseries.h"
#include "options/options.h"
#include "postprocessing/postprocessing.h"

#include "MP_calc.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QIcon>

#include <cstdio>

namespace {

// How long a live preview after a change may take before its progress window
// shows.
constexpr unsigned kLivePreviewProgressDelayMs = 1000;

bool RealTime() { return COptions::getInstance()->m_bRealTimeMode; }

bool SeriesMode(const TavMainWindow *w) { return w->Parts().pExposureDock && w->Parts().pExposureDock->isVisible(); }

bool HasExposures(const CExposureSeries *series) { return series && !series->GetExposures().isEmpty(); }

// The magnifier shows the new result at its position.
// An edit of the picture (a control moved, another preset chosen): the
// document has unsaved changes.
// A change processed at once (real-time mode, another preset) has no
// refresh that would count it: it is counted here.
void MarkDocumentChanged(TavMainWindow *w) { w->Document().MarkChanged(); }

void ResetRadar(TavMainWindow *w)
{
    if (w->Parts().pPostProcessingDock)
        w->Parts().pPostProcessingDock->UpdateRadarLabel(-1.0f, -1.0f);
}

// The compare dock and the radar follow a new result of the document
// themselves; after a pass that showed none (put off, failed, without a
// picture) or none asked for, they are brought up to date here.
void FollowWithoutResult(TavMainWindow *w, bool result)
{
    if (result)
        return;
    w->UpdateCompareWindow();
    ResetRadar(w);
}

} // namespace

// ---------------------------------------------------------------- small helpers

void TavMainWindow::UpdateCompareWindow()
{
    if (auto *compare = qobject_cast<CCompareDockWidget *>(DockNamed("compare_window")))
        compare->RefreshWhileEditing();
}

void TavMainWindow::FitToScreenOnFirstCalculation()
{
    if (MP_UI_GetIsBatchMode() != 0 || !m_bFirstCalculation || m_pImagePreview == nullptr)
        return;
    // The series is merged before its picture reaches the preview: the fit
    // waits for a picture to fit.
    if (m_pImagePreview->PixmapSize().isEmpty())
        return;
    m_pImagePreview->FitToScreen();
    m_bFirstCalculation = false;
}

void TavMainWindow::RunSkippedMainPass()
{
    CPostProcessing *stack = m_pDocument->TakeSkippedMainStack();
    if (stack == nullptr)
        return;
    // Only for the stack still shown: one chosen since has been processed
    // itself, and a closed document shows none.
    if (stack != m_pDocument->CurrentPostProcessing() || m_pDocument->ExposureSeries() == nullptr)
        return;
    CPresetSlotGuard guard(m_iPresetSlotNesting, m_pPresetsDockWidget);
    CStackProgress progress;
    FollowWithoutResult(this, m_pDocument->ProcessStackIntoPreview(stack, false));
}

void TavMainWindow::RecalculateCurrentStack()
{
    m_pDocument->ForceCurrentPostProcessing();
    if (m_pPresetsDockWidget)
        m_pPresetsDockWidget->CreateAllPreviews(true);
    if (m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(false);
}

// ---------------------------------------------------------------- the stack

void TavMainWindow::postProcessing() { EnterPostProcessing(false); }

void TavMainWindow::EnterPostProcessing(bool openedPhoto)
{
    // Unchecking the mode in the menu cannot leave it: its docks come back.
    if (postProcessingAct && sender() == postProcessingAct && !postProcessingAct->isChecked()) {
        updateDockWidgets(3);
        postProcessingAct->setChecked(true);
        return;
    }
    if (m_pDocument->ExposureSeries() == nullptr)
        return;
    if (postProcessingAct && !postProcessingAct->isChecked())
        postProcessingAct->setChecked(true);
    MP_UI_SetDisplayGammaHDRMode(0);
    const bool heatmap = MP_UI_GetHeatmapMode() != 0;
    if (m_pImagePreview)
        m_pImagePreview->EnableShowLimits();
    if (!RealTime() && SeriesMode(this))
        refreshClicked();
    // The series' working image, built once per document and size, and
    // again for the heat map; a photo just opened was merged as it was
    // added, heat map and all.
    const bool current = m_pDocument->ExposureSeries()->GetModeBuffer() != nullptr &&
                         !m_pDocument->ExposureSeries()->HasStateChanged(true);
    if (!current || (heatmap && !openedPhoto)) {
        bool ran = false;
        {
            TavProgressThread progress(1, 0);
            ran = m_pDocument->ExposureSeries()->HDR(true, false);
        }
        if (ran && heatmap)
            updateExposureDisplay(false, true, false);
    }
    CStackProgress progress;
    if (m_pPresetsDockWidget) {
        // The highlighted preset becomes current (one main pass) and the
        // other tiles follow on the tiles' timer; after a photo was opened
        // they wait for that result to be painted.
        m_pPresetsDockWidget->show();
        if (openedPhoto && m_pImagePreview)
            m_pPresetsDockWidget->CreateAllPreviewsAfterShown(m_pImagePreview->PictureLabel());
        else
            m_pPresetsDockWidget->CreateAllPreviews(true);
    }
    // Without a preset to pick, the default stack is processed.
    if (m_pDocument->CurrentPostProcessing() == nullptr) {
        updatePostProcessing(m_pDocument->DefaultPostProcessing(), nullptr, false);
    }
    if (m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(false);
    if (m_pExifDock && m_pDocument->ExposureSeries()->GetMaster())
        m_pExifDock->UpdateExif(m_pDocument->ExposureSeries()->GetMaster());
    updateDockWidgets(3);
    UpdateCompareWindow();
    ResetRadar(this);
}

void TavMainWindow::updatePostProcessing(CPostProcessing *pPostProcessing, bool bPreview)
{
    updatePostProcessing(pPostProcessing, nullptr, bPreview);
}

void TavMainWindow::updatePostProcessing(CPostProcessing *pPostProcessing, TavPresetGroupBox *pPresetGroupBox,
                                         bool bPreview)
{
    CPresetSlotGuard guard(m_iPresetSlotNesting, m_pPresetsDockWidget);
    if (pPostProcessing && m_pDocument->ExposureSeries()) {
        const bool force = pPostProcessing->m_bForceRecalc;
        bool result = false;
        // The tile's own thumbnail.
        if (pPresetGroupBox && (bPreview || force))
            pPresetGroupBox->UpdatePostProcessingInternal();
        // The main pass: a stack that is current already is not processed
        // again unless forced. The document's own copy of a preset's stack
        // (what a crop or turn moved) stands for that stack, also when a
        // preview run or a browser gives the preset back.
        if (!bPreview || force) {
            CPostProcessing *const shown = m_pDocument->StackFor(pPostProcessing);
            if (m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->CurrentPostProcessing() != shown)
                m_pPostProcessingDockWidget->SetCurrentPostProcessing(shown);
            if (shown != m_pDocument->CurrentPostProcessing() || force) {
                if (shown != m_pDocument->CurrentPostProcessing())
                    MarkDocumentChanged(this);
                result = m_pDocument->ProcessStackIntoPreview(shown, bPreview);
                if (m_pPresetsDockWidget)
                    m_pPresetsDockWidget->resetCalculatedStates();
                if (pPresetGroupBox)
                    pPresetGroupBox->m_bCalculated = true;
                m_pDocument->SetCurrentPostProcessing(shown);
            }
        }
        FollowWithoutResult(this, result);
        if (!bPreview && m_pImagePreview && m_pImagePreview->IsHistogram()) {
            const QPixmap pixmap = CPostProcessing::CreatePixmap(true, false);
            if (!pixmap.isNull())
                m_pImagePreview->SetPixmap(pixmap,
                                           m_pDocument->ExposureSeries()
                                               ? TavImagePreview::PhotoSize(m_pDocument->ExposureSeries()->m_uiWidth,
                                                                            m_pDocument->ExposureSeries()->m_uiHeight,
                                                                            m_pDocument->ExposureSeries()->m_fLoadScale)
                                               : QSize());
        }
        pPostProcessing->m_bForceRecalc = false;
    }
    if (m_pExposureSeriesDock)
        m_pExposureSeriesDock->resetLabelHighlights();
}

void TavMainWindow::updateCurrentPostProcessing()
{
    CPresetSlotGuard guard(m_iPresetSlotNesting, m_pPresetsDockWidget);
    CPostProcessing *stack = m_pDocument->CurrentPostProcessing();
    if (stack == nullptr || m_pDocument->ExposureSeries() == nullptr || m_pImagePreview == nullptr ||
        m_pDocument->GetActualHDRBuffer(nullptr, nullptr) == nullptr)
        return;
    updateDockWidgets(4);
    TavPresetGroupBox *tile = m_pPresetsDockWidget ? m_pPresetsDockWidget->GetSelectedPresetGroupBox() : nullptr;
    if (!RealTime()) {
        // Nothing is processed: the document counts as changed until the
        // refresh.
        m_pImagePreview->SetRefreshButtonEnabled(true);
        if (tile && !stack->m_bRecalcAfterPreview)
            tile->SetChanged();
        return;
    }
    // Only a change that the dock marked (or a forced run) is processed: a
    // control moved by less than its step changes nothing.
    const bool requested = stack->m_bRecalcNeeded || stack->m_bForceRecalc;
    if (MP_UI_GetAnimMode() == 0 && tile) {
        // The tile follows once the new preview is shown.
        if (requested && m_pPresetsDockWidget)
            m_pPresetsDockWidget->RenderSelectedSoon(tile);
        if (stack->m_bRecalcNeeded && !stack->m_bRecalcAfterPreview)
            tile->SetChanged();
    }
    bool result = false;
    if (requested) {
        if (stack->m_bRecalcNeeded)
            MarkDocumentChanged(this);
        // A live preview that is ready within a second never covers the
        // photo with the progress window.
        CStackProgress progress(2, kLivePreviewProgressDelayMs);
        result = m_pDocument->ProcessStackIntoPreview(stack, false);
    }
    FollowWithoutResult(this, result);
    if (m_pGeometryPainter)
        m_pGeometryPainter->Refresh();
    stack->m_bRecalcAfterPreview = false;
}

// ---------------------------------------------------------------- modes

void TavMainWindow::previewModeToggled(bool bEnabled)
{
    CPresetSlotGuard guard(m_iPresetSlotNesting, m_pPresetsDockWidget);
    // The user's own choice on the button: the program no longer picks the
    // scale of this photo's live preview.
    if (m_pImagePreview && m_pImagePreview->IsPreviewModeButton(sender())) {
        m_pDocument->UserChosePreviewMode();
    }
    COptions::getInstance()->m_bPreviewMode = bEnabled;
    SyncEngineOptions();
    MergeAndProcessAtScale(true);
}

void TavMainWindow::MergeAndProcessAtScale(bool show)
{
    CPresetSlotGuard guard(m_iPresetSlotNesting, m_pPresetsDockWidget);
    if (!HasExposures(m_pDocument->ExposureSeries()))
        return;
    CPostProcessing *stack = m_pDocument->CurrentPostProcessing();
    const bool ppMode = stack && !SeriesMode(this);
    {
        TavProgressThread progress(ppMode ? 3 : 1, 0);
        m_pDocument->ExposureSeries()->HasStateChanged(true);
        m_pDocument->ExposureSeries()->HDR(false, true);
        if (ppMode) {
            TavProgressThread::OpenCategory(5, false);
            TavProgressThread::AddMessage(5, tr("Berechne Post Processing"), 0, 0.0f);
            TavProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Tonemapping"));
            TavProgressThread::OpenCategory(34, false);
            const bool result = m_pDocument->ProcessStackIntoPreview(stack, false, show);
            if (show)
                FollowWithoutResult(this, result);
        }
    }
    if (!show)
        return;
    if (!ppMode)
        updateExposureDisplay(true, true, true);
    if (m_pImagePreview) {
        m_pImagePreview->SetRefreshButtonEnabled(false);
        m_pImagePreview->actualSizeClicked();
    }
}

void TavMainWindow::realTimeModeToggled(bool bEnabled)
{
    COptions::getInstance()->m_bRealTimeMode = bEnabled;
    SyncEngineOptions();
    if (bEnabled)
        refreshClicked();
    else if (m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(false);
}

void TavMainWindow::refreshClicked()
{
    if (SeriesMode(this)) {
        if (HasExposures(m_pDocument->ExposureSeries()) && m_pImagePreview &&
            m_pImagePreview->GetRefreshButtonEnabled()) {
            {
                TavProgressThread progress(1, 0);
                m_pDocument->ExposureSeries()->HDR(false, true);
            }
            updateExposureDisplay(true, true, true);
        }
    } else {
        m_pDocument->ForceCurrentPostProcessing();
    }
    if (m_pImagePreview) {
        m_pImagePreview->SetNextRefreshButtonEnabledIgnore(false);
        m_pImagePreview->SetRefreshButtonEnabled(false);
    }
}

// ---------------------------------------------------------------- HDR operator

namespace {

// A merge of the series after an operator change: at once in real-time
// mode, else the change waits for the refresh.
void MergeAfterOperatorChange(TavMainWindow *w, bool forced)
{
    CExposureSeries *series = w->Document().ExposureSeries();
    series->RememberState();
    w->prepareExposureSeries();
    if (!forced && !series->HasStateChanged(false))
        return;
    if (!RealTime()) {
        if (w->Parts().pImagePreview)
            w->Parts().pImagePreview->SetRefreshButtonEnabled(true);
        return;
    }
    bool ran = false;
    {
        TavProgressThread progress(1, 0);
        ran = series->HDR(forced, true);
    }
    if (ran)
        w->updateExposureDisplay(!w->Document().SelectedColourView(), true, true);
}

} // namespace

// Without a document the series docks have nothing to show: the reset of
// the operator dock when a document is closed leaves them hidden.
void TavMainWindow::operatorUpdated()
{
    if (!m_pDocument->ExposureSeries())
        return;
    MergeAfterOperatorChange(this, false);
    updateDockWidgets(2);
}

void TavMainWindow::operatorUpdatedForced()
{
    if (!m_pDocument->ExposureSeries())
        return;
    MergeAfterOperatorChange(this, true);
    updateDockWidgets(2);
}

// ---------------------------------------------------------------- histogram

void TavMainWindow::updateHistogramDisplay(IExposure *picture, bool fromStack, QSize size, bool toDock)
{
    if (m_pHistogramDock == nullptr)
        return;
    // A hidden dock's label has no useful size yet.
    if (toDock && (size.width() < 16 || size.height() < 16))
        size = QSize(256, 128);
    auto checked = [](QCheckBox *box) { return box == nullptr || box->isChecked(); };
    const bool s1 = checked(m_pHistogramDock->m_pLuminanceCheckBox);
    const bool s2 = checked(m_pHistogramDock->m_pRedCheckBox);
    const bool s3 = checked(m_pHistogramDock->m_pGreenCheckBox);
    const bool s4 = checked(m_pHistogramDock->m_pBlueCheckBox);
    const bool s5 = m_pHistogramDock->m_pCumulativeCheckBox && m_pHistogramDock->m_pCumulativeCheckBox->isChecked();
    QPixmap large, small;
    if (picture) {
        large = picture->CreateHistogram(size.width(), size.height(), s1, s2, s3, s4, s5);
        small = picture->CreateHistogram(32, 28, s1, s2, s3, s4, s5);
    } else if (fromStack) {
        large = CPostProcessing::CreateHistogram(size.width(), size.height(), s1, s2, s3, s4, s5);
        small = CPostProcessing::CreateHistogram(32, 28, s1, s2, s3, s4, s5);
    }
    if (!large.isNull()) {
        if (toDock)
            m_pHistogramDock->SetPixmap(large);
        else if (m_pImagePreview)
            m_pImagePreview->SetPixmap(large);
    }
    // The toolbar relays itself out for a new icon: the histogram icon it
    // shows already is kept.
    if (!small.isNull() && histogramAct) {
        const QImage icon = small.toImage();
        if (icon != m_LastHistogramIcon || histogramAct->icon().cacheKey() != m_iLastHistogramIconKey) {
            histogramAct->setIcon(QIcon(small));
            m_LastHistogramIcon = icon;
            m_iLastHistogramIconKey = histogramAct->icon().cacheKey();
        }
    }
}

void TavMainWindow::updateHistogram()
{
    if (m_pDocument->ExposureSeries() == nullptr)
        return;
    if (SeriesMode(this)) {
        IExposure *picture = m_pDocument->SelectedExposure() ? static_cast<IExposure *>(m_pDocument->SelectedExposure())
                                                             : m_pDocument->ExposureSeries();
        updateHistogramDisplay(picture, false, HistogramLabelSize(), true);
    } else if (m_pDocument->CurrentPostProcessing()) {
        updateHistogramDisplay(nullptr, true, HistogramLabelSize(), true);
    }
    if (m_pImagePreview && m_pImagePreview->IsHistogram())
        showHistogram();
}

void TavMainWindow::showHistogram()
{
    if (m_pDocument->ExposureSeries() == nullptr)
        return;
    if (SeriesMode(this)) {
        IExposure *picture = m_pDocument->SelectedExposure() ? static_cast<IExposure *>(m_pDocument->SelectedExposure())
                                                             : m_pDocument->ExposureSeries();
        updateHistogramDisplay(picture, false, QSize(-1, -1), false);
    } else if (m_pDocument->CurrentPostProcessing()) {
        int w = 0, h = 0;
        m_pDocument->GetActualHDRBuffer(&w, &h);
        updateHistogramDisplay(nullptr, true, QSize(w, h), false);
    }
    if (m_pImagePreview)
        m_pImagePreview->SetIsHistogram(true);
}
