// Bringing images into the series: parallel loading, scaling to the working
// resolution, the one exposure of the document, synthetic copies and reloads.
#include "exposureseries/exposureseries.h"
#include "mp_log.h"
#include "exposure/kernelcall.h"
#include "exposure/picturelimits.h"

#include "helper/helper_services.h"
#include "helper/helper_utils.h"
#include "imageloader/imageloader.h"

#include "MP_calc.h"

#include <FreeImage.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

QString TrIExposure(const char *text) { return QCoreApplication::translate("IExposure", text); }

QString TrTitle(const char *text) { return QCoreApplication::translate("ProgressWindowTitle", text); }

void OpenCategory(unsigned c, const QString &title)
{
    if (Helper::IProgressSink *s = Helper::ProgressSink()) {
        s->OpenCategory(c, false);
        s->SetTitle(title);
    }
}

// Heap pixels freed by a load from which on their pages are handed back: a
// picture of a few megapixels.
constexpr std::size_t kLargeHeapPixels = std::size_t(8) << 20;

void PostOutOfMemory()
{
    Helper::PostMessage(
        2, TrIExposure(QT_TRANSLATE_NOOP("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung.")), 2);
}

} // namespace

void CExposureSeries::AddSeries(QVector<SExposure> &requests, CImageLoader *decoded)
{
    const std::size_t heapPixelsBefore = CExposure::HeapPixelsUnloaded();
    OpenCategory(1, TrTitle(QT_TRANSLATE_NOOP("ProgressWindowTitle", "Ladevorgang")));
    if (!CreateDummyBuffer()) {
        PostOutOfMemory();
        ClearDummyBuffer();
        return;
    }
    CImageLoader own;
    CImageLoader &loader = decoded != nullptr ? *decoded : own;
    const int startCount = m_Exposures.size();
    if (decoded == nullptr) {
        // A document's picture is converted as soon as it is read; a batch
        // reads its next series ahead while it calculates the one before,
        // and keeps no picture in waiting for it.
        if (m_eRole != eBatchSeries)
            loader.MakeExposurePages();
        for (const SExposure &r : requests)
            if (!r.sFilePath.isEmpty())
                loader.Enqueue(r.sFilePath, true);
        loader.Load();
        if (loader.WasCancelled()) {
            // The user stopped the load: the series stays as it was.
            ClearDummyBuffer();
            return;
        }
    }

    OpenCategory(2, TrTitle(QT_TRANSLATE_NOOP("ProgressWindowTitle", "Bildvorbereitung")));
    int k = 0, r = 0, leftOver = 0;
    int fixedW = -1, fixedH = -1;
    for (SExposure &req : requests) {
        ++k;
        if (req.sFilePath.isEmpty())
            continue;
        Helper::PostMessage(
            2, CExposure::ExtractFileName(req.sFilePath) + QStringLiteral(": ") + tr("Bild wird vorbereitet"), 0,
            float(k) / float(requests.size()));
        FIBITMAP *bitmap = r < loader.m_Bitmaps.size() ? loader.m_Bitmaps[r] : nullptr;
        const float value = r < loader.m_Values.size() ? loader.m_Values[r] : -1.0f;
        if (r < loader.m_Bitmaps.size())
            loader.m_Bitmaps[r] = nullptr; // the request owns it now
        if (bitmap == nullptr && r < loader.m_Reported.size() && loader.m_Reported[r]) {
            // The reader said why this file failed; a second, vaguer line
            // would only repeat it.
            ++r;
            continue;
        }
        const unsigned w = bitmap ? FreeImage_GetWidth(bitmap) : 0, h = bitmap ? FreeImage_GetHeight(bitmap) : 0;
        float quotient = 1.0f, fixedAspect = 1.0f, aspect = 1.0f;
        if (fixedW > 0 || fixedH > 0) {
            const float wh = float(w) * float(h);
            quotient = wh > 0.0f ? float(fixedW) * float(fixedH) / wh : 0.0f;
            fixedAspect = float(fixedW) / float(std::max(1, fixedH));
            aspect = float(w) / float(std::max(1u, h));
        }
        if (fixedW > 0 && fixedH > 0 && quotient >= 0.5f && quotient <= 2.0f && std::fabs(fixedAspect - aspect) < 0.25f)
            req.pBitmap = RescaleFreeImage(bitmap, -1.0f, fixedW, fixedH);
        else
            req.pBitmap = RescaleFreeImage(bitmap, -1.0f, -1, -1);
        if (fixedW < 0 && fixedH < 0) {
            fixedW = req.pBitmap ? int(FreeImage_GetWidth(req.pBitmap)) : 0;
            fixedH = req.pBitmap ? int(FreeImage_GetHeight(req.pBitmap)) : 0;
        }
        req.fValue = value;
        req.uiFileWidth = w;
        ++r;
        const bool full = Add(req);
        req.pBitmap = nullptr; // Add took it over
        if (full) {
            // Said only when a file is really left out, not for the one
            // picture a document takes.
            bool surplus = false;
            for (int i = k; i < requests.size() && !surplus; ++i)
                surplus = !requests[i].sFilePath.isEmpty();
            if (surplus)
                Helper::PostMessage(2, tr("Die maximale Anzahl ladbarer Bilddateien ist erreicht."), 1);
            for (int i = r; i < loader.m_Bitmaps.size(); ++i) {
                if (loader.m_Bitmaps[i] != nullptr) {
                    CExposure::UnloadBitmap(loader.m_Bitmaps[i]);
                    loader.m_Bitmaps[i] = nullptr;
                    ++leftOver;
                }
            }
            break;
        }
    }
    if (leftOver > 0 || loader.HasNext())
        Helper::PostMessage(2, tr("Es konnten nicht alle Bilder geladen werden."), 2);
    UpdateMaster();
    if (m_Exposures.size() > startCount) {
        Sort();
        ClearDummyBuffer();
        // The decoded files are converted and gone: where they lay on the
        // heap (decoded in this process, resized or widened here), their
        // pages go back before the working picture of the series is made
        // beside the exposure's. A file decoded into a mapping gave its
        // pages back with it; handing back the heap then would only return
        // the free blocks the new pictures take next and fault them in
        // afresh. A batch run keeps them: its next series takes the same
        // blocks again, and the run hands the heap back once at its end.
        if (m_eRole != eBatchSeries && CExposure::HeapPixelsUnloaded() - heapPixelsBefore >= kLargeHeapPixels)
            Helper::ReturnFreedMemory();
        AlignAndOptimizeFromDialog(nullptr, true);
        // The usage statistic counts the documents only (a batch series is
        // loaded on the batch run's thread).
        if (m_eRole == eDocumentSeries)
            Helper::MainWindowOrDefault().HandleStatisticValue(
                QStringLiteral("m_iLargestImageLoaded"),
                int(std::min<qint64>(qint64(m_uiWidth) * m_uiHeight, 0x7FFFFFFF)));
        HDR(false);
    }
    ClearDummyBuffer();
}

bool CExposureSeries::Add(SExposure const &request)
{
    FIBITMAP *bitmap = request.pBitmap;
    if (m_Exposures.size() == 1) {
        Helper::PostMessage(0, tr("Die maximale Anzahl ladbarer Bilddateien ist erreicht."), 1);
        if (bitmap != nullptr)
            CExposure::UnloadBitmap(bitmap);
        return true;
    }
    std::unique_ptr<CExposure> e(new CExposure);
    // A batch works on its pictures as they are, like its own exposures: the
    // RAW development window's steps (a light source, noise reduction) are
    // the document's.
    e->m_bRawDevelopment = m_eRole != eBatchSeries;
    if (!e->Load(request.sFilePath, bitmap)) {
        if (bitmap != nullptr) {
            PostOutOfMemory();
            CExposure::UnloadBitmap(bitmap);
        }
        return m_Exposures.size() == 1;
    }
    if (!m_Exposures.isEmpty()) {
        if (e->m_uiWidth != m_uiWidth || e->m_uiHeight != m_uiHeight) {
            if (MP_UI_GetShowExecuteKernelOutput())
                qCDebug(lcTrace, "Size Match (Series - New Image): %u,%u - %u,%u", m_uiWidth, m_uiHeight, e->m_uiWidth,
                        e->m_uiHeight);
            Helper::PostMessage(1,
                                e->m_sFileName + QStringLiteral(": ") +
                                    tr("Die geladene Bilddatei hat nicht die passene Auflösung."),
                                2);
            CExposure::UnloadBitmap(bitmap);
            return false;
        }
    } else {
        if (e->m_uiWidth < 500 || e->m_uiHeight < 500) {
            Helper::PostMessage(
                1, e->m_sFileName + QStringLiteral(": ") + tr("Die geladene Bilddatei hat eine zu geringe Auflösung."),
                2);
            CExposure::UnloadBitmap(bitmap);
            return false;
        }
        m_uiWidth = e->m_uiWidth;
        m_uiHeight = e->m_uiHeight;
        m_uiPreviewWidth = e->m_uiPreviewWidth;
        m_uiPreviewHeight = e->m_uiPreviewHeight;
        if (request.uiFileWidth > 0 && e->m_uiWidth > 0)
            m_fLoadScale = float(e->m_uiWidth) / float(request.uiFileWidth);
    }
    if (request.uiFileWidth > 0 && e->m_uiWidth > 0)
        e->m_fLoadScale = float(e->m_uiWidth) / float(request.uiFileWidth);
    // Prepare takes the bitmap over in every case.
    if (e->Prepare(bitmap, request.fValue)) {
        m_Exposures.append(e.release());
        return m_Exposures.size() == 1;
    }
    return m_Exposures.size() == 1;
}

FIBITMAP *CExposureSeries::RescaleFreeImage(FIBITMAP *bitmap, float factor, int width, int height)
{
    const Helper::SRawSettings raw = Helper::RawSettings();
    const float s = Helper::MainWindowOrDefault().GetPluginMode() == QLatin1String("FILTER")
                        ? 1.0f
                        : std::min(std::max(raw.fScalingValue, 25.0f), 400.0f) * 0.01f;
    FREE_IMAGE_FILTER filter;
    switch (raw.iScalingMethod) {
    case 0: filter = FILTER_BOX; break;
    case 2: filter = FILTER_BSPLINE; break;
    case 3: filter = FILTER_BICUBIC; break;
    case 4: filter = FILTER_CATMULLROM; break;
    case 5: filter = FILTER_LANCZOS3; break;
    default: filter = FILTER_BILINEAR; break;
    }
    float f = std::sqrt(s);
    if (factor > 0.0f && std::isfinite(factor))
        f = std::sqrt(s) * factor;
    if (bitmap == nullptr)
        return nullptr;
    const unsigned W = FreeImage_GetWidth(bitmap), H = FreeImage_GetHeight(bitmap);
    const unsigned p = unsigned(f * 100.0f);
    float nw = float((unsigned long long)W * p / 100u);
    float nh = float((unsigned long long)H * p / 100u);
    float rw = nw / 500.25f, rh = nh / 500.25f;
    if (nw < 1.0f) {
        nw = 1.0f;
        rw = 1.0f / 500.25f;
    }
    if (nh < 1.0f) {
        nh = 1.0f;
        rh = 1.0f / 500.25f;
    }
    if (nw < 500.25f || nh < 500.25f) {
        const float m = std::min(rw, rh);
        // The short side is brought to 500 only as far as the picture stays
        // within the picture limits (16383 a side, 536870911 pixels): a thin
        // strip would otherwise grow to gigabytes.
        constexpr double kEnlargeMaxSide = double(PictureLimits::kMaxSide);
        constexpr double kEnlargeMaxPixels = double(PictureLimits::kMaxPixels);
        const double wantW = double(nw / m), wantH = double(nh / m);
        if (std::max(wantW, wantH) <= kEnlargeMaxSide && wantW * wantH <= kEnlargeMaxPixels) {
            nw /= m;
            nh /= m;
        } else {
            double scale = kEnlargeMaxSide / double(std::max(nw, nh));
            scale = std::min(scale, std::sqrt(kEnlargeMaxPixels / (double(nw) * double(nh))));
            scale = std::max(scale, 1.0);
            nw = float(std::floor(double(nw) * scale));
            nh = float(std::floor(double(nh) * scale));
        }
    }
    while (double(nw) * double(nh) / 1000000.0 > 715.827881) {
        nw *= 0.995f;
        nh *= 0.995f;
    }
    if (width > 0 && height > 0) {
        nw = float(width);
        nh = float(height);
    }
    if (std::fabs(float(W) - nw) < 1.0f && std::fabs(float(H) - nh) < 1.0f)
        return bitmap;
    // A transparent picture is laid over the background before it is resized.
    if (FIBITMAP *flat = CExposure::FlattenTransparency(bitmap)) {
        CExposure::UnloadBitmap(bitmap);
        bitmap = flat;
    }
    const double t0 = MP_UI_GetActualTime();
    qCDebug(lcTrace, "ReScaling Image: %u x %u -> %d x %d", W, H, int(nw), int(nh));
    FIBITMAP *out = FreeImage_Rescale(bitmap, int(nw), int(nh), filter);
    if (out == nullptr)
        return bitmap;
    qCDebug(lcTrace, "Clone Metadata");
    FreeImage_CloneMetadata(out, bitmap);
    qCDebug(lcTrace, "Unload Source Image");
    CExposure::UnloadBitmap(bitmap);
    qCDebug(lcTiming, "ReScaling finsihed - %11.4f ms", MP_UI_CalcTimeDifference(t0));
    return out;
}

void CExposureSeries::UpdateSynthetics()
{
    for (CExposure *e : m_Exposures)
        if (e->m_bSynthetic && e != m_pMaster)
            e->Synthetic(m_pMaster, e->m_fExposureValue);
}

bool CExposureSeries::AddSynthetic(CExposure *exposure, float value, bool append, bool merge)
{
    bool done = false;
    if (exposure != nullptr) {
        if (exposure == m_pMaster || !Exists(exposure))
            return m_Exposures.size() == 1;
        if (exposure->m_bSynthetic) {
            done = exposure->Synthetic(nullptr, -1.0f);
            if (done) {
                UpdateMaster();
                Sort();
            }
        } else {
            done = exposure->Synthetic(m_pMaster, -1.0f);
        }
        if (!done) {
            Remove(exposure, true, false);
            return m_Exposures.size() == 1;
        }
    } else {
        if (m_Exposures.size() == 1)
            return true;
        if (!CreateDummyBuffer()) {
            PostOutOfMemory();
            ClearDummyBuffer();
            return false;
        }
        std::unique_ptr<CExposure> e(new CExposure);
        done = m_pMaster != nullptr && e->Synthetic(m_pMaster, value);
        ClearDummyBuffer();
        if (!done)
            return m_Exposures.size() == 1;
        if (append)
            m_Exposures.append(e.release());
        else
            m_Exposures.prepend(e.release());
    }
    if (done && Helper::EngineOptions().bRealTime && merge)
        HDR(false);
    return m_Exposures.size() == 1;
}

// ------------------------------------------------------------------ CExposure

bool CExposure::Synthetic(CExposure const *source, float value)
{
    if (source == nullptr) {
        if (m_sFilePath.isEmpty())
            return false;
        m_bSynthetic = false;
        return Reload();
    }
    if (m_pusBuffer == nullptr) {
        m_uiWidth = source->m_uiWidth;
        m_uiHeight = source->m_uiHeight;
        m_uiPreviewWidth = source->m_uiPreviewWidth;
        m_uiPreviewHeight = source->m_uiPreviewHeight;
        if (!CreateBuffer())
            return false;
    }
    m_bSynthetic = true;
    m_fExposureValue = value >= 0.0f ? value : 0.5f;
    m_bSyntheticPreview = Helper::EngineOptions().bPreview;
    std::unique_ptr<MP_Params> params(new MP_Params);
    std::memset(params.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanzConvRGB(&params->lumr, &params->lumg, &params->lumb);
    params->p[0][0] = 0.5f;
    params->p[1][0] = m_fExposureValue;
    unsigned short *src = source->GetModeBuffer();
    unsigned short *dst = GetModeBuffer();
    if (src == nullptr || dst == nullptr)
        return false;
    if (RunLibraryKernel("MP_calcPixelReExposePicture", GetModeWidth(), GetModeHeight(), src, dst, params.get()) != 0) {
        SendOutOfMemMessage();
        return false;
    }
    m_fAvgLuminance = MP_UI_GetAverageLuminance(dst, float(GetModeWidth()), float(GetModeHeight()));
    return true;
}

bool CExposure::Reload()
{
    if (Helper::IProgressSink *s = Helper::ProgressSink()) {
        s->OpenCategory(1, false);
        s->SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Ladevorgang"));
    }
    FIBITMAP *bitmap = nullptr;
    float value = -1.0f;
    // Kept until the conversion, which takes the pages made for it.
    CImageLoader loader;
    loader.MakeExposurePages();
    loader.Enqueue(m_sFilePath, true);
    loader.Load();
    if (!loader.m_Bitmaps.isEmpty()) {
        bitmap = loader.m_Bitmaps[0];
        value = loader.m_Values[0];
        loader.m_Bitmaps[0] = nullptr;
    }
    if (g_pExposureSeries != nullptr)
        bitmap = g_pExposureSeries->RescaleFreeImage(bitmap, -1.0f, -1, -1);
    m_bExifLoaded = false;
    if (bitmap == nullptr) {
        Helper::PostMessage(
            1,
            m_sFileName + QStringLiteral(": ") +
                TrIExposure(QT_TRANSLATE_NOOP("IExposure", "Die Bilddatei konnte nicht neu geladen werden")),
            2);
        return false;
    }
    if (FreeImage_GetWidth(bitmap) != m_uiWidth || FreeImage_GetHeight(bitmap) != m_uiHeight) {
        Helper::PostMessage(1,
                            m_sFileName + QStringLiteral(": ") +
                                TrIExposure(QT_TRANSLATE_NOOP(
                                    "IExposure", "Die neu geladene Bilddatei hat nicht die passene Auflösung")),
                            2);
        CExposure::UnloadBitmap(bitmap);
        return false;
    }
    if (!ConvertToExposure(bitmap, value))
        return false;
    MP_UI_SetTime();
    m_fAvgLuminance = MP_MT_GetAverageLuminance(m_pusBuffer, float(m_uiWidth), float(m_uiHeight));
    if (MP_UI_GetShowExecuteKernelOutput())
        qCDebug(lcTiming, "%11.4f ms MP_UI_GetAverageLuminance", MP_UI_GetTimeDifference());
    m_fExposureValue = 0.5f;
    return true;
}
