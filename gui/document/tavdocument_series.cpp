// What the document does to its series for the windows and docks that ask:
// the crop of the source picture, the RAW adjustment block applied to every
// exposure, and the merges the HDR operator and exposure docks ask for.
#include "tavdocument.h"

#include "ccropgeometry.h"
#include "services/tavmessagebox.h"
#include "services/tavprogressthread.h"
#include "idocumenthost.h"
#include "idocumentview.h"

#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"
#include "helper/helper_services.h"

#include "MP_calc.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The texts are looked up in the "TavMainWindow" translation context because a free function has
// no tr() of its own; another context name would miss the existing translations. The box is modal,
// so the caller goes on only once it is closed.
void ShowWarning(QWidget *parent, const QString &text)
{
    TavMessageBox box(parent, QMessageBox::Warning, QCoreApplication::translate("TavMainWindow", "Warnung"), text,
                      QString(), QCoreApplication::translate("TavMainWindow", "Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.exec();
}

} // namespace

// Without crop data or a series the geometry is still called, with a null crop and a size of 0 x
// 0, so the return code comes from one place in every case. Mind the order of the outputs: both x
// values come first, then both y values.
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
    // An enlarged rectangle is no reason to stop: after the message the crop goes on with the
    // corners the calculation returned.
    if (rc == CCropGeometry::eEnlarged)
        ShowWarning(
            m_Host.DialogParent(),
            QCoreApplication::translate(
                "TavMainWindow", "Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst"));
    // Resize takes the corners as x1, y1, x2, y2, unlike the calculation above. The synthetic
    // exposures follow it, since they have to match the cropped pictures.
    m_pExposureSeries->Resize(x1, y1, x2, y2, true);
    m_pExposureSeries->UpdateSynthetics();
    if (IDocumentView *view = m_Host.DocumentView())
        view->SetPreviewButtonVisible(MP_UI_GetPreviewScalingFactor() < 1.0f);
}

// Writes the stencils into the exposures' own pixels: source and destination are the same buffer,
// and no copy is kept here, so a second call works on pixels already changed.
void TavDocument::ApplyStencilsToSeries(const SStencilRawData &stencils)
{
    // A count of -3 becomes 0 and ends the call below; one above MAX_STENCILS is cut to it, which
    // keeps the copies inside the fixed arrays.
    const int count = std::clamp(stencils.iCount, 0, int(SStencilRawData::MAX_STENCILS));
    if (m_pExposureSeries == nullptr || count == 0)
        return;
    // The same copy the processing makes, on the pictures it starts from;
    // the synthetic exposures are made from the master again afterwards.
    float dx[SStencilRawData::MAX_STENCILS], dy[SStencilRawData::MAX_STENCILS], r[SStencilRawData::MAX_STENCILS],
        sx[SStencilRawData::MAX_STENCILS], sy[SStencilRawData::MAX_STENCILS];
    for (CExposure *e : m_pExposureSeries->GetExposures()) {
        if (e == nullptr || e->m_pusBuffer == nullptr || e->m_uiWidth == 0 || e->m_uiHeight == 0)
            continue;
        // The arrays are filled again for each exposure, because the call gets them through
        // writable pointers: nothing it changes there can reach the next exposure or the caller's
        // stencils.
        std::copy(stencils.afDestX, stencils.afDestX + count, dx);
        std::copy(stencils.afDestY, stencils.afDestY + count, dy);
        std::copy(stencils.afRadius, stencils.afRadius + count, r);
        std::copy(stencils.afSourceX, stencils.afSourceX + count, sx);
        std::copy(stencils.afSourceY, stencils.afSourceY + count, sy);
        MP_UI_StencilCopyAll(count, dx, dy, r, sx, sy, int(e->m_uiWidth), int(e->m_uiHeight), e->m_pusBuffer,
                             e->m_pusBuffer);
    }
    m_pExposureSeries->UpdateSynthetics();
    // The merge from the exposures is outdated.
    m_pExposureSeries->HasStateChanged(true);
}

void TavDocument::UpdateRAWAdjust(MP_RAWADJUST_DATA data)
{
    if (m_pExposureSeries == nullptr || m_pExposureSeries->GetExposures().isEmpty())
        return;
    {
        // The block ends the progress object's life before the signal below is emitted.
        TavProgressThread progress(1, 0);
        Progress().OpenCategory(22, false);
        Progress().SetTitle(QCoreApplication::translate("ProgressWindowTitle", "RAW-Entwicklung"));
        Progress().AddProgress(22, 0.0f);
        m_pExposureSeries->CalcRAWAdjust(data);
        Progress().AddProgress(22, 1.0f);
    }
    emit geometryFollowDue();
}

void TavDocument::DeGhostErase(bool merge)
{
    if (m_pExposureSeries == nullptr)
        return;
    // The manual weight maps go in either case; the flag only decides whether a new merge is asked
    // for.
    m_pExposureSeries->ClearManualWeightmaps();
    if (merge)
        emit operatorRunDue();
}

// Asks for the same run as DeGhostErase but leaves the manual weight maps in place.
void TavDocument::DeGhostHDROnly()
{
    if (m_pExposureSeries)
        emit operatorRunDue();
}

// Merges directly instead of asking through operatorRunDue. With display false no signal is
// emitted, so showing the new merge is left to the caller.
void TavDocument::UpdateHDRForced(bool display)
{
    if (m_pExposureSeries == nullptr)
        return;
    {
        TavProgressThread progress(1, 0);
        m_pExposureSeries->HDR(true, true);
    }
    if (display) {
        emit seriesDisplayDue(false, true, true);
        emit dockModeDue(1);
    }
}
