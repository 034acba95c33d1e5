// The main pass: the current filter stack run over the document's working
// picture into the preview and the histogram dock. A pass asked for inside a
// running calculation waits for it to end.
#include "tavdocument.h"

#include "idocumenthost.h"
#include "idocumentview.h"

#include "exposureseries/exposureseries.h"
#include "helper/helper_services.h"
#include "options/options.h"
#include "postprocessing/postprocessing.h"

#include <QTimer>

namespace {

// How soon a main-preview pass that had to wait looks again whether the
// calculation in its way has ended.
constexpr int kSkippedPassRetryMs = 20;

} // namespace

bool TavDocument::ProcessStackIntoPreview(CPostProcessing *stack, bool preview, bool show)
{
    if (stack == nullptr || m_pExposureSeries == nullptr)
        return false;
    if (!preview && CPostProcessing::IsCalculatingOnThisThread()) {
        // Reached from event processing inside a running calculation (a
        // preset thumbnail's, say): its buffers are in use, so the pass waits
        // for it to end rather than being lost; the last request wins.
        m_pSkippedMainStack = stack;
        if (!m_bSkippedMainPassArmed) {
            m_bSkippedMainPassArmed = true;
            QTimer::singleShot(kSkippedPassRetryMs, this, [this] { emit skippedMainPassDue(); });
        }
        return false;
    }
    CExposureSeries *series = m_pExposureSeries;
    int w = 0, h = 0;
    unsigned short *buffer = GetActualHDRBuffer(&w, &h);
    if (preview && series->m_pusPreviewBuffer) {
        buffer = series->m_pusPreviewBuffer;
        w = int(series->m_uiPreviewWidth);
        h = int(series->m_uiPreviewHeight);
    }
    if (buffer == nullptr || w < 1 || h < 1)
        return false;
    stack->SetAccordingExposureSeries(series);
    CPostProcessing::InitBuffer(buffer, QSize(w, h), QSize(w, h), preview);
    stack->m_bResultOnly = !show;
    // The result is shown first; a fresh measurement for the dock's
    // automatic sharpen buttons is made on a worker after that.
    stack->m_bDeferMeasurements = show;
    stack->SetRunRetouchLayer(&series->RetouchLayer());
    const bool ok = stack->Process(series->m_uiWidth, series->m_uiHeight, preview);
    stack->SetRunRetouchLayer(nullptr);
    stack->m_bDeferMeasurements = false;
    stack->m_bResultOnly = false;
    ++m_iMainPassCount;
    // A failed run has been told in the progress window; the view keeps the
    // last good picture.
    if (!ok)
        return false;
    if (!show)
        return true;
    const QPixmap pixmap = CPostProcessing::CreatePixmap(true, preview);
    // The result is the whole photo, at preview scale or as the load sized
    // it: the view's zoom is the photo's own scale.
    IDocumentView *view = m_Host.DocumentView();
    if (view && !pixmap.isNull())
        view->ShowPhoto(pixmap, series->m_uiWidth, series->m_uiHeight, series->m_fLoadScale);
    emit histogramDue(nullptr, true, m_Host.HistogramLabelSize(), true);
    CPostProcessing::StartDeferredAutoSharpenMeasurement();
    Services().FitToScreenOnFirstCalculation();
    // The first result of a document makes its stack the current one before
    // anyone follows it: the compare dock reads the current stack's picture.
    if (m_pCurrentPostProcessing == nullptr)
        m_pCurrentPostProcessing = stack;
    emit resultChanged();
    return true;
}

CPostProcessing *TavDocument::TakeSkippedMainStack()
{
    m_bSkippedMainPassArmed = false;
    CPostProcessing *stack = m_pSkippedMainStack;
    if (stack == nullptr)
        return nullptr;
    if (CPostProcessing::IsCalculatingOnThisThread()) {
        m_bSkippedMainPassArmed = true;
        QTimer::singleShot(kSkippedPassRetryMs, this, [this] { emit skippedMainPassDue(); });
        return nullptr;
    }
    m_pSkippedMainStack = nullptr;
    return stack;
}

void TavDocument::ForceCurrentPostProcessing()
{
    CPostProcessing *stack = m_pCurrentPostProcessing;
    if (stack == nullptr)
        return;
    // Real-time mode for the call: the callers disable the refresh after
    // it, so a change left waiting would never be shown.
    COptions *options = COptions::getInstance();
    const bool realTime = options->m_bRealTimeMode;
    options->m_bRealTimeMode = true;
    stack->m_bForceRecalc = true;
    emit currentStackDue();
    stack->m_bForceRecalc = false;
    options->m_bRealTimeMode = realTime;
}

CPostProcessing *TavDocument::TakeOwnStack()
{
    if (m_pCurrentPostProcessing == nullptr || m_pCurrentPostProcessing == &m_OwnStack)
        return m_pCurrentPostProcessing;
    return AdoptOwnStack(m_pCurrentPostProcessing);
}

CPostProcessing *TavDocument::AdoptOwnStack(CPostProcessing *origin)
{
    if (origin == nullptr || origin == &m_OwnStack)
        return origin;
    // A main pass left waiting for the stack being replaced runs for the
    // copy that takes its place.
    if (m_pSkippedMainStack == m_pCurrentPostProcessing && m_pCurrentPostProcessing == origin)
        m_pSkippedMainStack = &m_OwnStack;
    m_OwnStack = *origin;
    m_pOwnStackOrigin = origin;
    if (m_pCurrentPostProcessing == origin)
        m_pCurrentPostProcessing = &m_OwnStack;
    return &m_OwnStack;
}

CPostProcessing *TavDocument::StackFor(CPostProcessing *stack)
{
    return stack != nullptr && stack == m_pOwnStackOrigin ? &m_OwnStack : stack;
}

void TavDocument::ForgetOwnStack()
{
    if (m_pOwnStackOrigin == nullptr)
        return;
    // Nothing is current then: whichever stack comes next is processed,
    // the one the copy stood for too.
    if (m_pCurrentPostProcessing == &m_OwnStack)
        m_pCurrentPostProcessing = nullptr;
    if (m_pSkippedMainStack == &m_OwnStack)
        m_pSkippedMainStack = nullptr;
    m_pOwnStackOrigin = nullptr;
}
