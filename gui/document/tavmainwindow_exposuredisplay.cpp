// The exposure view of the main window: the preview shows the merged picture
// of the series, one exposure in colour or one exposure's weight map, and the
// exposure dock's changes (activation, global weights, exposure values) are
// merged again at once in real-time mode, or only mark the document changed.
#include "mainwindow/tavmainwindow.h"

#include "mainwindow/_qlabel.h"
#include "mainwindow/tavexifdockwidget.h"
#include "series/tavexposuredockwidget.h"
#include "mainwindow/tavhistogramdockwidget.h"
#include "services/tavicons.h"
#include "views/tavimagepreview.h"
#include "presets/tavpresetsdockwidget.h"
#include "services/tavprogressthread.h"
#include "raw/tavrawdevelopmentwindow.h"

#include "postprocessing/dock/tavpostprocessingdockwidget.h"

#include "MP_calc.h"
#include "presets/cpresetslotguard.h"
#include "exposureseries/exposureseries.h"
#include "options/options.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>

#include <functional>

namespace {

bool HasExposures(const CExposureSeries *series) { return series && !series->GetExposures().isEmpty(); }

// A picture at the size it is worked on (preview or full size).
QPixmap OwnSizePixmap(IExposure *picture)
{
    return picture->CreatePixmap(int(picture->GetModeWidth()), int(picture->GetModeHeight()));
}

// The pictures of the document are shown at the scale of the photo, also
// when they are made at preview size or the load resized the photo.
QSize PhotoSize(const IExposure *picture)
{
    return TavImagePreview::PhotoSize(picture->m_uiWidth, picture->m_uiHeight, picture->m_fLoadScale);
}

bool SeriesMode(const TavMainWindow *w) { return w->Parts().pExposureDock && w->Parts().pExposureDock->isVisible(); }

// The EXIF dock keeps a pointer into the exposure it shows: it lets go of it
// before the exposure goes.
bool ExifShows(const TavMainWindow *w, const CExposure *exposure)
{
    return w->Parts().pExifDock && exposure && w->Parts().pExifDock->m_pExif == &exposure->m_ExifData;
}

// An exposure that the series no longer holds leaves the selection and the
// EXIF dock.
void ForgetIfRemoved(TavMainWindow *w, CExposure *exposure, bool exifShown)
{
    if (w->Document().ExposureSeries()->Exists(exposure))
        return;
    if (w->Document().SelectedExposure() == exposure)
        w->Document().SetSelectedExposure(nullptr);
    if (exifShown)
        w->Parts().pExifDock->ResetExif();
}

// A change of the series: rebuilt and shown at once in real-time mode,
// otherwise only marked for the refresh button.
void RebuildOrMarkChanged(TavMainWindow *w, bool showSelected, bool dockFlag)
{
    if (COptions::getInstance()->m_bRealTimeMode) {
        bool ran = false;
        {
            TavProgressThread progress(1, 0);
            ran = w->Document().ExposureSeries()->HDR(false, true);
        }
        if (ran)
            w->updateExposureDisplay(showSelected, true, dockFlag);
    } else if (w->Parts().pImagePreview) {
        w->Parts().pImagePreview->SetRefreshButtonEnabled(true);
    }
}

// The series' own picture in the HDR display gamma, without the clipping
// limits, as the exposure views show it.
void ShowSeriesWithHDRGamma(TavMainWindow *w)
{
    MP_UI_SetDisplayGammaHDRMode(1);
    if (w->Parts().pImagePreview)
        w->Parts().pImagePreview->DisableShowLimits();
    w->updateExposureDisplay(false, true, false);
}

} // namespace

void TavMainWindow::updateExposureDisplay(bool showSelected, bool showPicture, bool dockFlag)
{
    QAction *const seriesActions[] = {rawModuleAct,
                                      saveResultImageAct,
                                      printResultImageAct,
                                      clipboardResultImageAct,
                                      sendResultImageToQuorvelsAct,
                                      sendResultImageToAct,
                                      postProcessingAct,
                                      showExifAct,
                                      histogramAct,
                                      showHistogramMenuAct,
                                      showFullscreenAct};
    const QSize histogramSize =
        m_pHistogramDock && m_pHistogramDock->m_pHistogramLabel ? m_pHistogramDock->m_pHistogramLabel->size() : QSize();
    if (HasExposures(m_pDocument->ExposureSeries())) {
        // A selection that left the series is no selection.
        if (m_pDocument->SelectedExposure() && !m_pDocument->ExposureSeries()->Exists(m_pDocument->SelectedExposure()))
            m_pDocument->SetSelectedExposure(nullptr);
        if (!showSelected || m_pDocument->SelectedExposure() == nullptr) {
            if (showPicture) {
                if (m_pImagePreview)
                    m_pImagePreview->SetPixmap(OwnSizePixmap(m_pDocument->ExposureSeries()),
                                               PhotoSize(m_pDocument->ExposureSeries()));
                updateHistogramDisplay(m_pDocument->ExposureSeries(), false, histogramSize, true);
            }
            m_pDocument->SetSelectedExposure(nullptr);
            if (m_pExposureSeriesDock)
                m_pExposureSeriesDock->resetLabelHighlights();
        } else if (m_pDocument->SelectedColourView()) {
            if (showPicture && m_pImagePreview)
                m_pImagePreview->SetPixmap(OwnSizePixmap(m_pDocument->SelectedExposure()),
                                           PhotoSize(m_pDocument->SelectedExposure()));
        } else if (showPicture) {
            if (m_pImagePreview)
                m_pImagePreview->SetPixmap(m_pDocument->SelectedExposure()->CreatePixmapFromWeightmap(
                                               int(m_pDocument->SelectedExposure()->GetModeWidth()),
                                               int(m_pDocument->SelectedExposure()->GetModeHeight())),
                                           PhotoSize(m_pDocument->SelectedExposure()));
            updateHistogramDisplay(m_pDocument->SelectedExposure(), false, histogramSize, true);
        }
        if (m_pExposureSeriesDock)
            m_pExposureSeriesDock->UpdateDisplay(m_pDocument->ExposureSeries(), dockFlag);
        for (QAction *a : seriesActions)
            if (a)
                a->setEnabled(true);
        return;
    }
    m_pDocument->SetSelectedExposure(nullptr);
    if (m_pImagePreview)
        m_pImagePreview->Clear();
    if (m_pExposureSeriesDock) {
        m_pExposureSeriesDock->UpdateDisplay(nullptr, dockFlag);
        m_pExposureSeriesDock->resetLabelHighlights();
    }
    for (QAction *a : seriesActions)
        if (a)
            a->setEnabled(false);
    // While an image is loaded the tool-bar action carries a small histogram.
    if (histogramAct)
        histogramAct->setIcon(TavIcons::Icon("histogramm"));
}

void TavMainWindow::showResultImage() { updateExposureDisplay(false, true, false); }

namespace {

// One exposure of the series in the preview, as its colours or as its weight
// map; choosing the one already shown goes back to the result picture.
void DisplayExposure(TavMainWindow *w, CExposure *pExposure, bool colour,
                     const std::function<QPixmap(CExposure *)> &pixmap)
{
    if (pExposure && w->Document().ExposureSeries() && w->Document().ExposureSeries()->Exists(pExposure)) {
        if (pExposure == w->Document().SelectedExposure() && w->Document().SelectedColourView() == colour) {
            w->showResultImage();
        } else {
            if (w->Parts().pImagePreview)
                w->Parts().pImagePreview->SetPixmap(pixmap(pExposure), PhotoSize(pExposure));
            w->updateHistogramDisplay(pExposure, false,
                                      w->Parts().pHistogramDock && w->Parts().pHistogramDock->m_pHistogramLabel
                                          ? w->Parts().pHistogramDock->m_pHistogramLabel->size()
                                          : QSize(),
                                      true);
            w->Document().SetSelectedExposure(pExposure);
            w->Document().SetSelectedColourView(colour);
            if (w->Parts().pExifDock)
                w->Parts().pExifDock->UpdateExif(pExposure);
        }
    }
    w->updateDockWidgets(1);
}

} // namespace

void TavMainWindow::displayExposureColour(CExposure *pExposure)
{
    DisplayExposure(this, pExposure, true, [](CExposure *e) { return OwnSizePixmap(e); });
}

void TavMainWindow::displayExposureWeightmap(CExposure *pExposure)
{
    DisplayExposure(this, pExposure, false, [](CExposure *e) {
        return e->CreatePixmapFromWeightmap(int(e->GetModeWidth()), int(e->GetModeHeight()));
    });
}

void TavMainWindow::weightSliderUpdated() { showResultImage(); }

void TavMainWindow::activateExposure(CExposure *pExposure, bool bActive)
{
    if (pExposure && m_pDocument->ExposureSeries()) {
        m_pDocument->ExposureSeries()->RememberState();
        pExposure->m_bActive = bActive;
        RebuildOrMarkChanged(this, false, false);
    }
    updateDockWidgets(1);
}

void TavMainWindow::globalWeightChanged(CExposure *pExposure, float fGlobalWeight)
{
    if (pExposure && m_pDocument->ExposureSeries()) {
        // A weight set by hand leaves the weight preset that set the old one.
        if (pExposure->m_fGlobalWeight != -1.0f && m_pExposureSeriesDock)
            m_pExposureSeriesDock->ResetPresetToIndex(0);
        m_pDocument->ExposureSeries()->RememberState();
        pExposure->m_fGlobalWeight = fGlobalWeight;
        if (m_pDocument->ExposureSeries()->HasStateChanged(false)) {
            RebuildOrMarkChanged(this, true, true);
        }
    }
    updateDockWidgets(1);
}

void TavMainWindow::synExposureValueChanged(CExposure *pExposure, float fExposureValue)
{
    if (pExposure == nullptr || m_pDocument->ExposureSeries() == nullptr ||
        !m_pDocument->ExposureSeries()->Exists(pExposure) || fExposureValue == pExposure->m_fExposureValue) {
        updateDockWidgets(1);
        return;
    }
    const bool realTime = COptions::getInstance()->m_bRealTimeMode;
    bool ran = false;
    m_pDocument->ExposureSeries()->RememberState();
    {
        TavProgressThread progress(1, 0);
        CExposure *master = m_pDocument->ExposureSeries()->GetMaster();
        if (pExposure->m_bSynthetic && master && master != pExposure) {
            pExposure->Synthetic(master, fExposureValue);
        } else {
            pExposure->ReExpose(fExposureValue);
            // Synthetic exposures are made from the master: they follow it.
            if (pExposure == master)
                m_pDocument->ExposureSeries()->UpdateSynthetics();
        }
        if (realTime)
            ran = m_pDocument->ExposureSeries()->HDR(false, true);
    }
    if (!realTime || ran)
        updateExposureDisplay(true, true, true);
    if (m_pDocument->SelectedExposure())
        updateHistogram();
    if (!realTime && m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(true);
    updateDockWidgets(1);
}

void TavMainWindow::syntheticExposure(CExposure *pExposure)
{
    if (pExposure == nullptr || m_pDocument->ExposureSeries() == nullptr) {
        updateDockWidgets(1);
        return;
    }
    CPresetSlotGuard pause(m_iPresetSlotNesting, m_pPresetsDockWidget);
    const int before = m_pDocument->ExposureSeries()->GetExposures().size();
    const bool exifShown = ExifShows(this, pExposure);
    // A synthetic exposure that keeps its file is loaded again and aligned
    // with the others the way the RAW development window asks.
    const bool align = pExposure->m_bSynthetic && !pExposure->m_sFilePath.isEmpty();
    unsigned int categories = 1;
    if (align) {
        categories = 2;
        if (m_pRawDevelopmentWindow) {
            categories += m_pRawDevelopmentWindow->IsAlignmentCorrectionOn() ? 1 : 0;
            categories += m_pRawDevelopmentWindow->IsOptimizeOn() ? 1 : 0;
            categories += m_pRawDevelopmentWindow->IsDeGhostOn() ? 1 : 0;
        }
    }
    {
        TavProgressThread progress(categories, 0);
        m_pDocument->ExposureSeries()->AddSynthetic(pExposure, -1.0f, true, true);
        if (align && m_pDocument->ExposureSeries()->Exists(pExposure)) {
            m_pDocument->ExposureSeries()->AlignAndOptimizeFromDialog(pExposure, true);
            m_pDocument->ExposureSeries()->HDR(false, true);
        }
    }
    const bool changed = m_pDocument->ExposureSeries()->GetExposures().size() != before;
    // An exposure that could not be made again has been removed.
    if (changed)
        ForgetIfRemoved(this, pExposure, exifShown);
    updateExposureDisplay(!changed, true, false);
    if (changed && !COptions::getInstance()->m_bRealTimeMode && m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(true);
    updateDockWidgets(1);
}

void TavMainWindow::deleteExposure(CExposure *pExposure)
{
    if (pExposure && m_pDocument->ExposureSeries()) {
        CPresetSlotGuard pause(m_iPresetSlotNesting, m_pPresetsDockWidget);
        const bool exifShown = ExifShows(this, pExposure);
        {
            TavProgressThread progress(1, 0);
            m_pDocument->ExposureSeries()->Remove(pExposure, true, false);
        }
        ForgetIfRemoved(this, pExposure, exifShown);
        updateExposureDisplay(false, true, false);
        if (m_pImagePreview)
            m_pImagePreview->SetRefreshButtonEnabled(false);
    }
    updateDockWidgets(1);
}

void TavMainWindow::showLimitsClicked()
{
    if (m_pDocument->ExposureSeries() == nullptr)
        return;
    CPresetSlotGuard pause(m_iPresetSlotNesting, m_pPresetsDockWidget);
    const bool seriesMode = SeriesMode(this);
    updateExposureDisplay(true, seriesMode, false);
    if (!seriesMode)
        RecalculateCurrentStack();
}

void TavMainWindow::showHeatmapClicked()
{
    if (m_pDocument->ExposureSeries() == nullptr)
        return;
    CPresetSlotGuard pause(m_iPresetSlotNesting, m_pPresetsDockWidget);
    {
        TavProgressThread progress(1, 0);
        m_pDocument->ExposureSeries()->HasStateChanged(true);
        m_pDocument->ExposureSeries()->HDR(false, true);
    }
    updateExposureDisplay(true, (showFullscreenAct && showFullscreenAct->isChecked()) || SeriesMode(this), true);
}

void TavMainWindow::editExposureLatitude()
{
    ShowSeriesWithHDRGamma(this);
    if (!SeriesMode(this))
        showResultImage();
    m_pDocument->SetCurrentPostProcessing(nullptr);
    updateDockWidgets(1);
    UpdateCompareWindow();
}

void TavMainWindow::editWeightMaps(bool)
{
    ShowSeriesWithHDRGamma(this);
    UpdateCompareWindow();
}
