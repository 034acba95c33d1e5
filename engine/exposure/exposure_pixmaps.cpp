// Pixmaps of pictures, weight maps and histograms, drawn into the shared
// display buffer and made into QPixmaps on the GUI thread by the main window.
#include "exposure/exposure.h"
#include "mp_log.h"
#include "helper/helper_services.h"

#include "MP_calc.h"

#include <QImage>

#include <algorithm>
#include <cstdio>

namespace {

// The display buffer for w x h ARGB pixels, grown on demand; null when the
// memory is not there (the caller then draws nothing).
// Size of the last drawing, which the border colour is measured on (the
// drawing may be smaller than the picture when the size was reduced).
unsigned s_uiDrawnW = 0, s_uiDrawnH = 0;

uint32_t *DisplayBuffer(unsigned w, unsigned h)
{
    s_uiDrawnW = s_uiDrawnH = 0;
    if (w == 0 || h == 0)
        return nullptr;
    s_uiDrawnW = w;
    s_uiDrawnH = h;
    return reinterpret_cast<uint32_t *>(IExposure::GetRGBABuffer(std::size_t(w) * h * 4));
}

// opaque: every pixel's alpha is 255 (a rendered picture), so the pixmap is
// made without looking for transparent pixels and converting afterwards. The
// pixmap never shares the display buffer, which the next drawing reuses: in
// the pixmap's own format it would otherwise be taken over as it is.
QPixmap MakePixmap(unsigned w, unsigned h, bool opaque = false)
{
    if (w == 0 || h == 0 || IExposure::sm_pbRGBA == nullptr)
        return QPixmap();
    if (opaque) {
        const QImage image = QImage(IExposure::sm_pbRGBA, int(w), int(h), int(w) * 4, QImage::Format_RGB32).copy();
        return Helper::MainWindowOrDefault().CreatePixmap(image);
    }
    QImage image(IExposure::sm_pbRGBA, int(w), int(h), int(w) * 4, QImage::Format_ARGB32);
    return Helper::MainWindowOrDefault().CreatePixmap(image);
}

void UpdateBackground()
{
    const unsigned w = s_uiDrawnW, h = s_uiDrawnH;
    if (IExposure::sm_pbRGBA == nullptr || w == 0 || h == 0)
        return;
    MP_UI_GetBorderColorFromBuffer(int(w), int(h), reinterpret_cast<const unsigned int *>(IExposure::sm_pbRGBA),
                                   &IExposure::sm_pbBackgroundColor[0], &IExposure::sm_pbBackgroundColor[1],
                                   &IExposure::sm_pbBackgroundColor[2]);
}

} // namespace

QPixmap IExposure::CreatePixmap(unsigned short *picture, unsigned int srcW, unsigned int srcH, unsigned int tw,
                                unsigned int th)
{
    unsigned w = tw, h = th;
    MP_UI_CalcImageSize(int(tw), int(th), &w, &h);
    uint32_t *dst = DisplayBuffer(w, h);
    if (picture == nullptr || dst == nullptr)
        return QPixmap();
    const int gamma = Helper::EngineOptions().bGammaView && MP_UI_GetDisplayGammaHDRMode() != 0 ? 1 : 0;
    MP_UI_previewColor(picture, dst, gamma, float(w), float(h), float(w), float(srcW), float(srcH), 0.0f, 0.0f,
                       float(srcW), float(srcH));
    return MakePixmap(w, h, true);
}

QPixmap IExposure::CreatePixmap(int w, int h)
{
    const bool requested = GetScaledSize(w, h);
    QPixmap pixmap;
    if (w < 500 || h < 500)
        pixmap = CreatePixmap(m_pusPreviewBuffer, m_uiPreviewWidth, m_uiPreviewHeight, unsigned(w), unsigned(h));
    else
        pixmap = CreatePixmap(GetModeBuffer(), GetModeWidth(), GetModeHeight(), unsigned(w), unsigned(h));
    if (!requested)
        UpdateBackground();
    return pixmap;
}

QPixmap IExposure::CreateHistogram(unsigned short *picture, unsigned int srcW, unsigned int srcH, unsigned int tw,
                                   unsigned int th, bool s1, bool s2, bool s3, bool s4, bool s5)
{
    unsigned w = std::min(srcW, tw), h = std::min(srcH, th);
    MP_UI_CalcImageSize(int(w), int(h), &w, &h);
    uint32_t *dst = DisplayBuffer(w, h);
    sm_pbBackgroundColor[0] = sm_pbBackgroundColor[1] = sm_pbBackgroundColor[2] = 46;
    if (dst == nullptr)
        return QPixmap();
    MP_UI_SetTime();
    // Without a picture the library draws the empty grid (MP_ERR_BUFFER);
    // a histogram it had no memory for is no histogram.
    if (MP_UI_calcHistogram(picture, dst, int(w), int(srcW), int(srcH), int(w), int(h), s1, s2, s3, s4, s5, 1) ==
        MP_ERR_MEMORY)
        return QPixmap();
    if (MP_UI_GetShowExecuteKernelOutput())
        qCDebug(lcTiming, "%11.4f ms MP_UI_calcHistogram", MP_UI_GetTimeDifference());
    return MakePixmap(w, h);
}

QPixmap IExposure::CreateHistogram(int w, int h, bool s1, bool s2, bool s3, bool s4, bool s5)
{
    if (w < 0 && h < 0)
        GetScaledSize(w, h);
    if (w >= 500 && h >= 500)
        return CreateHistogram(GetModeBuffer(), GetModeWidth(), GetModeHeight(), unsigned(w), unsigned(h), s1, s2, s3,
                               s4, s5);
    return CreateHistogram(m_pusPreviewBuffer, m_uiPreviewWidth, m_uiPreviewHeight, unsigned(w), unsigned(h), s1, s2,
                           s3, s4, s5);
}

QPixmap CExposure::CreatePixmapFromWeightmap(int w, int h)
{
    const bool requested = GetScaledSize(w, h);
    int rw = w, rh = h;
    MP_UI_CalcImageSizeSigned(w, h, &rw, &rh);
    if (rw <= 0 || rh <= 0)
        return QPixmap();
    uint32_t *dst = DisplayBuffer(unsigned(rw), unsigned(rh));
    const bool preview = Helper::EngineOptions().bPreview;
    unsigned short *aw = preview ? m_pusAWeightPreview : m_pusAWeight;
    unsigned short *mw = preview ? m_pusMWeightPreview : m_pusMWeight;
    if (dst == nullptr || aw == nullptr || mw == nullptr)
        return QPixmap();
    MP_UI_previewWeightmap(aw, reinterpret_cast<const int16_t *>(mw), dst, 0, 0, 0, 0, float(rw), float(rh), float(rw),
                           float(GetModeWidth()), float(GetModeHeight()), 0.0f, 0.0f, float(GetModeWidth()),
                           float(GetModeHeight()));
    if (!requested)
        UpdateBackground();
    return MakePixmap(unsigned(rw), unsigned(rh));
}
