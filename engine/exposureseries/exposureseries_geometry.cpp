// Rotating, flipping, mirroring and cropping the whole series: one job per
// exposure on the worker pool, then the series' own sizes and buffers.
#include "exposureseries/exposureseries.h"
#include "mp_log.h"

#include "alignment/alignmentthreads.h"

#include "MP_calc.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <utility>

namespace {

// The rectangle matters to the crop types; the other callers leave it at zero. The callers change
// the series' own sizes after this returns, so the jobs run while the old ones are still set.
void RunPerExposure(const QVector<CExposure *> &exposures, EAlignmentType type, int x1 = 0, int y1 = 0, int x2 = 0,
                    int y2 = 0)
{
    CAlignmentScheduler scheduler(int(exposures.size()));
    for (CExposure *e : exposures) {
        CAlignmentThread *job = scheduler.Enqueue(type);
        job->m_pExposure = e;
        job->m_iLeft = x1;
        job->m_iTop = y1;
        job->m_iRight = x2;
        job->m_iBottom = y2;
    }
    scheduler.Process();
}

// A layer made for a picture of another size has no place on this one.
bool LayerFitsPicture(const CRetouchLayer &layer, unsigned w, unsigned h)
{
    return layer.PictureWidth() == int(w) && layer.PictureHeight() == int(h);
}

} // namespace

void CExposureSeries::RotateRight()
{
    const double start = MP_UI_GetActualTime();
    MP_ClearBuffer();
    RunPerExposure(m_Exposures, eRotateRight);
    // Has to be tested before the swap below, because the layer still has the size from before the
    // rotation.
    if (LayerFitsPicture(m_RetouchLayer, m_uiWidth, m_uiHeight))
        m_RetouchLayer.RotateRight();
    else
        m_RetouchLayer.Clear();
    // A quarter turn exchanges the sides: 6000 x 4000 becomes 4000 x 6000, and the preview size
    // has to follow.
    std::swap(m_uiWidth, m_uiHeight);
    std::swap(m_uiPreviewWidth, m_uiPreviewHeight);
    qCDebug(lcTiming, "%11.4f ms RotateRight", MP_UI_CalcTimeDifference(start));
}

void CExposureSeries::RotateLeft()
{
    const double start = MP_UI_GetActualTime();
    MP_ClearBuffer();
    RunPerExposure(m_Exposures, eRotateLeft);
    // As in RotateRight, the comparison needs the sizes from before the swap.
    if (LayerFitsPicture(m_RetouchLayer, m_uiWidth, m_uiHeight))
        m_RetouchLayer.RotateLeft();
    else
        m_RetouchLayer.Clear();
    std::swap(m_uiWidth, m_uiHeight);
    std::swap(m_uiPreviewWidth, m_uiPreviewHeight);
    qCDebug(lcTiming, "%11.4f ms RotateLeft", MP_UI_CalcTimeDifference(start));
}

// Width and height stay the same, so unlike the rotations there is nothing to swap afterwards;
// Mirror works alike.
void CExposureSeries::Flip()
{
    const double start = MP_UI_GetActualTime();
    MP_ClearBuffer();
    RunPerExposure(m_Exposures, eFlip);
    if (LayerFitsPicture(m_RetouchLayer, m_uiWidth, m_uiHeight))
        m_RetouchLayer.Flip();
    else
        m_RetouchLayer.Clear();
    qCDebug(lcTiming, "%11.4f ms Flip", MP_UI_CalcTimeDifference(start));
}

void CExposureSeries::Mirror()
{
    const double start = MP_UI_GetActualTime();
    MP_ClearBuffer();
    RunPerExposure(m_Exposures, eMirror);
    if (LayerFitsPicture(m_RetouchLayer, m_uiWidth, m_uiHeight))
        m_RetouchLayer.Mirror();
    else
        m_RetouchLayer.Clear();
    qCDebug(lcTiming, "%11.4f ms Mirror", MP_UI_CalcTimeDifference(start));
}

// x2 and y2 lie just outside the rectangle, so the new width is x2 - x1. flag chooses the job
// type, eCropRescale or eCrop. False means nothing was changed; true means the crop jobs ran, even
// if a series buffer could not be allocated afterwards.
bool CExposureSeries::Resize(int x1, int y1, int x2, int y2, bool flag)
{
    // A rectangle outside the series would make every exposure crop outside
    // its pictures; it is refused whole, before anything changes.
    if (x1 < 0 || y1 < 0 || x2 <= x1 || y2 <= y1 || unsigned(x2) > m_uiWidth || unsigned(y2) > m_uiHeight) {
        qCWarning(lcEngine, "CExposureSeries::Resize: rectangle (%d,%d)-(%d,%d) outside %ux%u refused", x1, y1, x2, y2,
                  m_uiWidth, m_uiHeight);
        return false;
    }
    const double start = MP_UI_GetActualTime();
    MP_ClearBuffer();
    RunPerExposure(m_Exposures, flag ? eCropRescale : eCrop, x1, y1, x2, y2);
    // Compares against the old size, so it has to stay ahead of the new width and height.
    if (LayerFitsPicture(m_RetouchLayer, m_uiWidth, m_uiHeight))
        m_RetouchLayer.Crop(x1, y1, x2, y2);
    else
        m_RetouchLayer.Clear();

    m_uiWidth = unsigned(x2 - x1);
    m_uiHeight = unsigned(y2 - y1);
    const std::size_t pixels = std::size_t(m_uiWidth) * m_uiHeight;
    // Rebuilt just if it existed before. The old content is dropped and the new memory is
    // uninitialised; releasing first avoids holding both at once. After a failure the pointer is
    // null.
    if (m_pusBuffer != nullptr) {
        delete[] m_pusBuffer;
        m_pusBuffer = new (std::nothrow) unsigned short[pixels * 3];
        if (m_pusBuffer == nullptr)
            IExposure::SendOutOfMemMessage();
    }
    // Reset to null after freeing, so that GetRGBABuffer below doesn't meet a dangling pointer. It
    // is asked for four bytes per pixel.
    if (IExposure::sm_pbRGBA != nullptr) {
        std::free(IExposure::sm_pbRGBA);
        IExposure::sm_pbRGBA = nullptr;
    }
    // The shared display buffer keeps its size bookkeeping in GetRGBABuffer.
    if (IExposure::GetRGBABuffer(pixels * 4) == nullptr)
        IExposure::SendOutOfMemMessage();

    float pw = 0.0f, ph = 0.0f;
    MP_UI_calcPreviewResolution(float(m_uiWidth), float(m_uiHeight), MP_UI_GetPreviewSize(), &pw, &ph, nullptr);
    // The library calculates the preview size in floats; the cast cuts off the fraction, so 1066.7
    // becomes 1066.
    m_uiPreviewWidth = unsigned(pw);
    m_uiPreviewHeight = unsigned(ph);
    // Must follow the new preview size, at three 16-bit values per pixel; like the full buffer it
    // is rebuilt without its content.
    if (m_pusPreviewBuffer != nullptr) {
        delete[] m_pusPreviewBuffer;
        m_pusPreviewBuffer = new (std::nothrow) unsigned short[std::size_t(m_uiPreviewWidth) * m_uiPreviewHeight * 3];
        if (m_pusPreviewBuffer == nullptr)
            IExposure::SendOutOfMemMessage();
    }
    if (MP_UI_GetShowExecuteKernelOutput() != 0)
        qCDebug(lcTiming, "CExposureSeries::Resize: %f ms", MP_UI_CalcTimeDifference(start));
    return true;
}
