// What the HDR operator dock and the exposure dock ask of the document: the
// de-ghosting runs, the forced merge and the exposure dock's selection.
#include "mainwindow/tavmainwindow.h"

#include "tavexposuredockwidget.h"
#include "tavoperatordockwidget.h"
#include "services/tavprogressthread.h"
#include "tavslider.h"

#include "exposureseries/exposureseries.h"

void TavMainWindow::DeGhostFull(bool merge)
{
    if (m_pDocument->ExposureSeries() == nullptr)
        return;
    {
        TavProgressThread progress(1, 0);
        m_pDocument->ExposureSeries()->ClearManualWeightmaps();
        // The operator dock and the RAW development window hold the same
        // sharpness value.
        const float sharpness = m_pTavOperatorDock ? m_pTavOperatorDock->GetDeGhostValues().fSharpness : 0.5f;
        m_pDocument->ExposureSeries()->CalcDeGhostWeights(sharpness);
    }
    if (merge)
        operatorUpdatedForced();
}

void TavMainWindow::ClearAllSelectedExposureDockStates()
{
    if (m_pExposureSeriesDock && m_pDocument->ExposureSeries())
        m_pExposureSeriesDock->ClearAllSelectedStates(m_pDocument->ExposureSeries());
}
