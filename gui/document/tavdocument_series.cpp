// What the document does to its series for the windows and docks that ask:
// the crop of the source picture, the RAW adjustment block applied to every
// exposure, and the merges the HDR operator and exposure docks ask for.
#include "tavdocument.h"

#include "ccropgeometry.h"
#include "mainwindow/tavmainwindow.h"
#include "services/tavmessagebox.h"
#include "services/tavprogressthread.h"
#include "idocumentview.h"

#include "exposureseries/exposureseries.h"

#include "MP_calc.h"

#include <QCoreApplication>

namespace {

void ShowWarning(TavMainWindow *w, const QString &text)
{
    TavMessageBox box(w, QMessageBox::Warning, TavMainWindow::tr("Warnung"), text, QString(), TavMainWindow::tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.exec();
}

} // namespace

int TavDocument::CalcCropRectCoordsFromCropData(SCropData *crop, int *x1, int *x2, int *y1, int *y2)
{
    if (crop == nullptr || m_pExposureSeries == nullptr)
        return CCropGeometry::Calculate(nullptr, 0, 0, x1, x2, y1, y2);
    return CCropGeometry::Calculate(crop, int(m_pExposureSeries->m_uiWidth), int(m_pExposureSeries->m_uiHeight), x1, x2,
                                    y1, y2);
}

void TavDocument::CropExposureSeriesFromCropData(SCropData *crop)
{
    if (crop == nullptr || m_pExposureSeries == nullptr)
        return;
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    const int rc = CalcCropRectCoordsFromCropData(crop, &x1, &x2, &y1, &y2);
    if (rc == CCropGeometry::eNoData)
        return;
    if (rc == CCropGeometry::eEnlarged)
        ShowWarning(&m_Window,
                    TavMainWindow::tr("Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst"));
    m_pExposureSeries->Resize(x1, y1, x2, y2, true);
    m_pExposureSeries->UpdateSynthetics();
    if (IDocumentView *view = m_Host.DocumentView())
        view->SetPreviewButtonVisible(MP_UI_GetPreviewScalingFactor() < 1.0f);
}

void TavDocument::UpdateRAWAdjust(MP_RAWADJUST_DATA data)
{
    if (m_pExposureSeries == nullptr || m_pExposureSeries->GetExposures().isEmpty())
        return;
    {
        TavProgressThread progress(1, 0);
        Progress().OpenCategory(22, false);
        Progress().SetTitle(QCoreApplication::translate("ProgressWindowTitle", "RAW-Entwicklung"));
        Progress().AddProgress(22, 0.0f);
        m_pExposureSeries->CalcRAWAdjust(data);
        Progress().AddProgress(22, 1.0f);
    }
    m_Window.geometryClicked();
}

void TavDocument::DeGhostErase(bool merge)
{
    if (m_pExposureSeries == nullptr)
        return;
    m_pExposureSeries->ClearManualWeightmaps();
    if (merge)
        m_Window.operatorUpdatedForced();
}

void TavDocument::DeGhostHDROnly()
{
    if (m_pExposureSeries)
        m_Window.operatorUpdatedForced();
}

void TavDocument::UpdateHDRForced(bool display)
{
    if (m_pExposureSeries == nullptr)
        return;
    {
        TavProgressThread progress(1, 0);
        m_pExposureSeries->HDR(true, true);
    }
    if (display) {
        m_Window.updateExposureDisplay(false, true, true);
        m_Window.updateDockWidgets(1);
    }
}
