// The exposure view of the main window: the preview shows the merged picture
// of the series, one exposure in colour or one exposure's weight map, and the
// exposure dock's changes (activation, global weights, exposure values) are
// merged again at once in real-time mode, or only mark the document changed.
#include "tavmainwindow.h"

#include "_qlabel.h"
#include "tavexifdockwidget.h"
#include "tavexposuredockwidget.h"
#include "tavhistogramdockwidget.h"
#include "tavicons.h"
#include "tavimagepreview.h"
#include "tavprogressthread.h"

#include "exposureseries/exposureseries.h"
#include "options/options.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>

namespace {

bool HasExposures(const CExposureSeries* series)
{
    return series && !series->GetExposures().isEmpty();
}

// A picture at the size it is worked on (preview or full size).
QPixmap OwnSizePixmap(IExposure* picture)
{
    return picture->CreatePixmap(int(picture->GetModeWidth()), int(picture->GetModeHeight()));
}

} // namespace

void TavMainWindow::updateHistogramDisplay(IExposure* picture, bool, QSize size, bool)
{
    if (picture == nullptr || m_pHistogramDock == nullptr)
        return;
    if (size.width() < 16 || size.height() < 16)
        size = QSize(256, 128);
    auto checked = [](QCheckBox* box) { return box == nullptr || box->isChecked(); };
    m_pHistogramDock->SetPixmap(picture->CreateHistogram(
        size.width(), size.height(), checked(m_pHistogramDock->m_pLuminanceCheckBox),
        checked(m_pHistogramDock->m_pRedCheckBox), checked(m_pHistogramDock->m_pGreenCheckBox),
        checked(m_pHistogramDock->m_pBlueCheckBox),
        m_pHistogramDock->m_pCumulativeCheckBox && m_pHistogramDock->m_pCumulativeCheckBox->isChecked()));
}

void TavMainWindow::updateExposureDisplay(bool showSelected, bool showPicture, bool dockFlag)
{
    QAction* const seriesActions[] = {rawModuleAct,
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
    const QSize histogramSize = m_pHistogramDock && m_pHistogramDock->m_pHistogramLabel
                                    ? m_pHistogramDock->m_pHistogramLabel->size()
                                    : QSize();
    if (HasExposures(m_pExposureSeries)) {
        // A selection that left the series is no selection.
        if (m_pSelectedExposure && !m_pExposureSeries->Exists(m_pSelectedExposure))
            m_pSelectedExposure = nullptr;
        if (!showSelected || m_pSelectedExposure == nullptr) {
            if (showPicture) {
                if (m_pImagePreview)
                    m_pImagePreview->SetPixmap(OwnSizePixmap(m_pExposureSeries));
                updateHistogramDisplay(m_pExposureSeries, false, histogramSize, true);
            }
            m_pSelectedExposure = nullptr;
            if (m_pExposureSeriesDock)
                m_pExposureSeriesDock->ClearLabelHighlights();
        } else if (m_bSelectedColourView) {
            if (showPicture && m_pImagePreview)
                m_pImagePreview->SetPixmap(OwnSizePixmap(m_pSelectedExposure));
        } else if (showPicture) {
            if (m_pImagePreview)
                m_pImagePreview->SetPixmap(m_pSelectedExposure->CreatePixmapFromWeightmap(
                    int(m_pSelectedExposure->GetModeWidth()), int(m_pSelectedExposure->GetModeHeight())));
            updateHistogramDisplay(m_pSelectedExposure, false, histogramSize, true);
        }
        if (m_pExposureSeriesDock)
            m_pExposureSeriesDock->UpdateDisplay(m_pExposureSeries, dockFlag);
        for (QAction* a : seriesActions)
            if (a)
                a->setEnabled(true);
        return;
    }
    m_pSelectedExposure = nullptr;
    if (m_pImagePreview)
        m_pImagePreview->Clear();
    if (m_pExposureSeriesDock) {
        m_pExposureSeriesDock->UpdateDisplay(nullptr, dockFlag);
        m_pExposureSeriesDock->ClearLabelHighlights();
    }
    for (QAction* a : seriesActions)
        if (a)
            a->setEnabled(false);
    // While an image is loaded the tool-bar action carries a small histogram.
    if (histogramAct)
        histogramAct->setIcon(TavIcons::Icon("histogramm"));
}

void TavMainWindow::showResultImage()
{
    updateExposureDisplay(false, true, false);
}

void TavMainWindow::displayExposureColour(CExposure* pExposure)
{
    if (pExposure && m_pExposureSeries && m_pExposureSeries->Exists(pExposure)) {
        if (pExposure == m_pSelectedExposure && m_bSelectedColourView) {
            showResultImage();
        } else {
            if (m_pImagePreview)
                m_pImagePreview->SetPixmap(OwnSizePixmap(pExposure));
            updateHistogramDisplay(pExposure, false,
                                   m_pHistogramDock && m_pHistogramDock->m_pHistogramLabel
                                       ? m_pHistogramDock->m_pHistogramLabel->size()
                                       : QSize(),
                                   true);
            m_pSelectedExposure = pExposure;
            m_bSelectedColourView = true;
            if (m_pExifDock)
                m_pExifDock->UpdateExif(pExposure);
        }
    }
    updateDockWidgets(1);
}

void TavMainWindow::displayExposureWeightmap(CExposure* pExposure)
{
    if (pExposure && m_pExposureSeries && m_pExposureSeries->Exists(pExposure)) {
        if (pExposure == m_pSelectedExposure && !m_bSelectedColourView) {
            showResultImage();
        } else {
            if (m_pImagePreview)
                m_pImagePreview->SetPixmap(pExposure->CreatePixmapFromWeightmap(int(pExposure->GetModeWidth()),
                                                                                int(pExposure->GetModeHeight())));
            updateHistogramDisplay(pExposure, false,
                                   m_pHistogramDock && m_pHistogramDock->m_pHistogramLabel
                                       ? m_pHistogramDock->m_pHistogramLabel->size()
                                       : QSize(),
                                   true);
            m_pSelectedExposure = pExposure;
            m_bSelectedColourView = false;
            if (m_pExifDock)
                m_pExifDock->UpdateExif(pExposure);
        }
    }
    updateDockWidgets(1);
}

void TavMainWindow::weightSliderUpdated()
{
    showResultImage();
}

void TavMainWindow::activateExposure(CExposure* pExposure, bool bActive)
{
    if (pExposure && m_pExposureSeries) {
        m_pExposureSeries->RememberState();
        pExposure->m_bActive = bActive;
        if (COptions::getInstance()->m_bRealTimeMode) {
            bool ran = false;
            {
                TavProgressThread progress(1, 0);
                ran = m_pExposureSeries->HDR(false, true);
            }
            if (ran)
                updateExposureDisplay(false, true, false);
        } else if (m_pImagePreview) {
            m_pImagePreview->SetRefreshButtonEnabled(true);
        }
    }
    updateDockWidgets(1);
}

void TavMainWindow::globalWeightChanged(CExposure* pExposure, float fGlobalWeight)
{
    if (pExposure && m_pExposureSeries) {
        // A weight set by hand leaves the weight preset that set the old one.
        if (pExposure->m_fGlobalWeight != -1.0f && m_pExposureSeriesDock)
            m_pExposureSeriesDock->ResetPresetToIndex(0);
        m_pExposureSeries->RememberState();
        pExposure->m_fGlobalWeight = fGlobalWeight;
        if (m_pExposureSeries->HasStateChanged(false)) {
            if (COptions::getInstance()->m_bRealTimeMode) {
                bool ran = false;
                {
                    TavProgressThread progress(1, 0);
                    ran = m_pExposureSeries->HDR(false, true);
                }
                if (ran)
                    updateExposureDisplay(true, true, true);
            } else if (m_pImagePreview) {
                m_pImagePreview->SetRefreshButtonEnabled(true);
            }
        }
    }
    updateDockWidgets(1);
}

void TavMainWindow::synExposureValueChanged(CExposure* pExposure, float fExposureValue)
{
    if (pExposure == nullptr || m_pExposureSeries == nullptr || !m_pExposureSeries->Exists(pExposure) ||
        fExposureValue == pExposure->m_fExposureValue) {
        updateDockWidgets(1);
        return;
    }
    const bool realTime = COptions::getInstance()->m_bRealTimeMode;
    bool ran = false;
    m_pExposureSeries->RememberState();
    {
        TavProgressThread progress(1, 0);
        CExposure* master = m_pExposureSeries->GetMaster();
        if (pExposure->m_bSynthetic && master && master != pExposure) {
            pExposure->Synthetic(master, fExposureValue);
        } else {
            pExposure->ReExpose(fExposureValue);
            // Synthetic exposures are made from the master: they follow it.
            if (pExposure == master)
                m_pExposureSeries->UpdateSynthetics();
        }
        if (realTime)
            ran = m_pExposureSeries->HDR(false, true);
    }
    if (!realTime || ran)
        updateExposureDisplay(true, true, true);
    if (m_pSelectedExposure)
        updateHistogram();
    if (!realTime && m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(true);
    updateDockWidgets(1);
}
