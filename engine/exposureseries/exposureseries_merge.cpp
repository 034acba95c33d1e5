// The merge run: builds the working image of the series from its exposure.
// With one exposure it is the master's picture, lightly sharpened in the
// preview, or the false-colour luminance map in heat-map mode.
#include "exposureseries/exposureseries.h"
#include "mp_log.h"

#include "alignment/alignmentthreads.h"
#include "exposure/kernelcall.h"
#include "helper/helper_services.h"
#include "kernelthreads.h"
#include "openclmanager.h"

#include "MP_calc.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>

namespace {

// Batch series merge on the batch run's threads.
std::atomic<int> g_iMergeRuns{0};

// A series of one photo is not merged with anything: its run reports the
// fractions only, with no lines about an HDR picture, weight maps or a
// fused series.
void Post(bool last, bool series, const QString &text, float progress)
{
    if (last)
        Helper::PostMessage(3, series ? text : QString(), 0, progress);
}

// The weight operators of the HDR operator dock write one 16-bit weight per
// pixel. The name comes from the dock or from a project file, and only these
// kernels may write into a weight map: any other writes whole RGB pixels.
bool IsWeightOperator(const QString &name)
{
    static const char *const kOperators[] = {"MP_calcPixelHDRaverage",        "MP_calcPixelFastHDRentropy",
                                             "MP_calcPixelFastHDRmaxentropy", "MP_calcPixelFastHDRabsdist",
                                             "MP_calcPixelFastHDRrgbabsdist", "MP_calcPixelFastHDRrgrbgb",
                                             "MP_calcPixelFastHDRdistance"};
    return std::any_of(std::begin(kOperators), std::end(kOperators),
                       [&](const char *op) { return name == QLatin1String(op); });
}

} // namespace

QVector<QPair<unsigned, unsigned>> CExposureSeries::LuminanceMapBands(unsigned height)
{
    QVector<QPair<unsigned, unsigned>> bands;
    unsigned prevEnd = 0;
    for (int k = 1; k <= 32; ++k) {
        const unsigned end = std::min<unsigned>(height, unsigned(float(k) * float(height) * 0.03125f));
        bands.append(qMakePair(prevEnd, end));
        prevEnd = end;
    }
    // The last band always ends at the picture height.
    bands.last().second = height;
    return bands;
}

int CExposureSeries::MergeRunCount() { return g_iMergeRuns.load(); }

CExposureSeries::CPreviewMergeKept::CPreviewMergeKept(CExposureSeries *series) : m_pSeries(series)
{
    if (m_pSeries)
        ++m_pSeries->m_iPreviewMergeKept;
}

CExposureSeries::CPreviewMergeKept::~CPreviewMergeKept()
{
    if (m_pSeries)
        --m_pSeries->m_iPreviewMergeKept;
}

bool CExposureSeries::HDR(bool force, bool)
{
    const int oldPanorama = MP_UI_GetPanoramaMode();
    if (MP_UI_GetPainterPanoramaMode() == 1)
        MP_UI_SetPanoramaMode(1);
    if (!force && !HasStateChanged(true))
        return false;
    ++g_iMergeRuns;

    Helper::IMainWindowServices &mw = Helper::MainWindowOrDefault();
    MP_UI_SetIsCalculatingMode(1);
    MP_UI_SetIntegralHDRMultiplier(0.0f);
    MP_UI_SetIntegralHDRFusionMetric(0);
    // A batch series is not the document: its merge (on the batch run's own
    // thread) leaves the main window's save action and title alone.
    const bool document = m_eRole == eDocumentSeries;
    if (document)
        mw.OnMergeRun();
    const double start = MP_UI_GetActualTime();
    if (Helper::IProgressSink *s = Helper::ProgressSink()) {
        s->OpenCategory(3, false);
        s->SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bildvorbereitung"));
    }
    if (document)
        mw.FitToScreenOnFirstCalculation();
    const Helper::SRawSettings raw = Helper::RawSettings();
    MP_Pre_calcPixelMWtable(raw.bDeGhost ? raw.fDeGhostIntensity : 1.0f);

    const bool out = MP_UI_GetShowExecuteKernelOutput() != 0;
    const bool series = m_Exposures.size() > 1;
    const bool entryPreview = Helper::EngineOptions().bPreview;
    const int passes = entryPreview ? 1 : 2;
    // The preview pass comes first at full size, unless the preview's image
    // is kept as it is.
    const int firstPass = !entryPreview && m_iPreviewMergeKept > 0 ? 1 : 0;
    std::unique_ptr<MP_HDR_DATA> data(new MP_HDR_DATA);
    std::unique_ptr<MP_Params> params(new MP_Params);
    // Working pictures made by this run and not yet written: a pass that
    // copies the photo writes its picture whole, so only what no pass wrote
    // is cleared, once, instead of every new picture before its copy.
    bool unwrittenFull = false, unwrittenPreview = false;
    for (int pass = firstPass; pass < passes; ++pass) {
        const bool preview = pass == 0;
        const bool last = pass == passes - 1;
        Helper::EngineOptions().bPreview = preview;
        Post(last, series, tr("Berechne HDR-Bild"), 0.0f);

        for (CExposure *e : m_Exposures)
            if (e->m_bSynthetic && e->m_bSyntheticPreview != preview && m_pMaster != nullptr && e != m_pMaster)
                e->Synthetic(m_pMaster, e->m_fExposureValue);

        std::memset(data.get(), 0, sizeof(MP_HDR_DATA));
        std::memset(params.get(), 0, sizeof(MP_Params));
        const unsigned w = preview ? m_uiPreviewWidth : m_uiWidth;
        const unsigned h = preview ? m_uiPreviewHeight : m_uiHeight;
        data->width = int(w);
        data->height = int(h);

        // The exposure slot holds one exposure: the master when it is active,
        // otherwise the one the reference rule picks.
        QVector<CExposure *> active;
        for (CExposure *e : m_Exposures)
            if (e->m_bActive)
                active.append(e);
        CExposure *ref = nullptr;
        for (CExposure *e : active)
            if (e == m_pMaster)
                ref = e;
        if (ref == nullptr) {
            for (CExposure *e : active)
                if (e->m_fAvgLuminance < 0.5f)
                    ref = e;
            if (ref == nullptr && !active.isEmpty())
                ref = active[active.size() / 2];
        }
        if (ref != nullptr) {
            data->picture[0] = preview ? ref->m_pusPreviewBuffer : ref->m_pusBuffer;
            data->weightmap[0] = preview ? ref->m_pusAWeightPreview : ref->m_pusAWeight;
            data->manualweightmap[0] =
                reinterpret_cast<int16_t *>(preview ? ref->m_pusMWeightPreview : ref->m_pusMWeight);
            data->synthetic[0] = ref->m_bSynthetic ? 1 : 0;
            data->exposureweight[0] = ref->m_fGlobalWeight;
            data->averageluminance[0] = ref->m_fAvgLuminance;
            data->reference = data->picture[0];
        }

        // A batch list's series is merged at the preview size alone (its run
        // merges at full size a series of its own): the full-size picture
        // beside the preview would be made, cleared and dropped again for
        // every listed series, as large as the photo.
        const bool previewOnly = passes == 1 && m_eRole == eBatchSeries;
        if (previewOnly ? m_pusPreviewBuffer == nullptr : m_pusBuffer == nullptr && m_pusPreviewBuffer == nullptr) {
            if (!(previewOnly ? AllocatePreviewPicture() : AllocatePictures())) {
                // Told, and the series stays as it was: the user can free
                // memory or close other pictures and try again.
                if (document)
                    mw.CriticalMessage(QCoreApplication::translate("IExposure", "Kritischer Fehler"),
                                       QCoreApplication::translate(
                                           "IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."));
                else
                    IExposure::SendOutOfMemMessage();
                Helper::EngineOptions().bPreview = entryPreview;
                MP_UI_SetPanoramaMode(oldPanorama);
                MP_UI_SetIsCalculatingMode(0);
                return false;
            }
            unwrittenFull = !previewOnly;
            unwrittenPreview = true;
        }
        unsigned short *result = preview ? m_pusPreviewBuffer : m_pusBuffer;
        bool &unwritten = preview ? unwrittenPreview : unwrittenFull;
        data->result = result;

        CreateLuminanceRGBFromMaster();
        data->p[0][0] = m_fOperatorParams[0][0];
        data->p[1][0] = m_fOperatorParams[1][0];
        data->p[3][0] = m_fOperatorParams[3][0];
        params->loopstep = MP_UI_GetLoopstep();
        MP_UI_GetLuminanzConvRGB(&params->lumr, &params->lumg, &params->lumb);
        params->previewscalingfactor = preview ? MP_UI_GetPreviewScalingFactor() : 1.0f;
        params->kernel_exponent = MP_UI_GetKernelExponent();
        std::memcpy(params->p, data->p, sizeof(params->p));

        Post(last, series, tr("Erzeuge Gewichtungsmaps"), 0.01f);
        // Every exposure's automatic weight map, by the operator the dock chose
        // and with its rows: what the weight-map view of each exposure, its
        // thumbnail and the exports show. An operator maps one picture to its
        // map, so an exposure that is not in the slot (a synthetic one, an
        // inactive one) has its own map all the same.
        if (w > 0 && h > 0 && IsWeightOperator(m_sOperatorKernel)) {
            const QByteArray name = m_sOperatorKernel.toLatin1();
            for (CExposure *e : m_Exposures) {
                unsigned short *picture = preview ? e->m_pusPreviewBuffer : e->m_pusBuffer;
                unsigned short *map = preview ? e->m_pusAWeightPreview : e->m_pusAWeight;
                const unsigned ew = preview ? e->m_uiPreviewWidth : e->m_uiWidth;
                const unsigned eh = preview ? e->m_uiPreviewHeight : e->m_uiHeight;
                if (picture == nullptr || map == nullptr || ew != w || eh != h)
                    continue;
                std::unique_ptr<MP_Params> weights(new MP_Params(*params));
                std::memcpy(weights->p, m_fOperatorParams, sizeof(weights->p));
                if (OpenCLManager::getInstance()->executeKernel(
                        name.constData(), w, h, reinterpret_cast<float *>(picture), reinterpret_cast<float *>(map), 6,
                        2, weights.get(), -1, 0.0f, 0.0f, true, true) != 0) {
                    IExposure::SendOutOfMemMessage(); // the maps keep their earlier weights
                    break;
                }
            }
        }
        Post(last, series, tr("Fusioniere Belichtungsreihe"), 0.7f);
        MP_ClearBuffer();
        MP_UI_SetIsHDRLuminanceBalanceNeeded(0);

        if (out) {
            qCDebug(lcTrace, "%s", std::string(61, '_').c_str());
            qCDebug(lcTiming, "%11.4f ms Time since last HDR",
                    m_dLastRunTime > 0.0 ? MP_UI_CalcTimeDifference(m_dLastRunTime) : 0.0);
            qCDebug(lcTrace, "Resolution (%u,%u) - Megapixel: %f - Preview scaling: %f", w, h,
                    double(w) * h / 1000000.0, double(params->previewscalingfactor));
        }
        m_dLastRunTime = MP_UI_GetActualTime();
        const double t0 = MP_UI_GetActualTime();
        QString timing;
        if (result != nullptr && data->reference != nullptr && w > 0 && h > 0 && w != 0xFFFFFFFFu) {
            // One exposure is never fused, not even with painted weights: its
            // weights have nothing to weigh it against, and the fusion's
            // integer shares would only take levels off the picture (down to
            // 7943/8192 where a painted weight ends small and odd). The
            // working image is the picture itself.
            // In row bands: a 24-megapixel copy is 144 MB, which one core
            // moves in about 20 ms.
            const unsigned short *reference = data->reference;
            const std::size_t rowValues = std::size_t(w) * 3;
            CKernelThreads::RunBands(int(h), 256, [=](int first, int end) {
                std::memcpy(result + std::size_t(first) * rowValues, reference + std::size_t(first) * rowValues,
                            std::size_t(end - first) * rowValues * sizeof(unsigned short));
            });
            unwritten = false;
            if (out)
                qCDebug(lcTiming, "%11.4f ms copy image to HDR", MP_UI_CalcTimeDifference(t0));
            if (preview) {
                std::memset(params->p, 0, sizeof(params->p));
                params->p[0][0] = 0.4f;
                const float curve[12] = {0.0f, 0.0f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.0f};
                const int curveRow = KernelCurveRow("MP_calcPixelSharpen");
                if (curveRow >= 0)
                    std::memcpy(params->p[curveRow], curve, sizeof(curve));
                params->p[2][0] = 0.0f;
                params->p[2][1] = 100.0f;
                if (RunLibraryKernel("MP_calcPixelSharpen", w, h, result, result, params.get()) != 0)
                    IExposure::SendOutOfMemMessage(); // the copy stays unsharpened
            }
            const double ms = MP_UI_CalcTimeDifference(t0);
            timing = QString::asprintf(" (%5.2f Megapixel/s)", ms > 0.0 ? double(w) * h / ms / 1000.0 : 0.0);
            if (out)
                qCDebug(lcTiming, "%11.4f ms HDR calculation time%s", ms, timing.toLatin1().constData());
        }

        if (unwritten) {
            if (preview)
                ClearPreviewPicture();
            else
                ClearFullPicture();
            unwritten = false;
        }

        if (MP_UI_GetHeatmapMode() != 0 && result != nullptr && data->picture[0] != nullptr) {
            Post(last, true, tr("Erzeuge Luminanz-Karte"), 0.94f);
            const double tl = MP_UI_GetActualTime();
            CAlignmentScheduler scheduler(32);
            for (const auto &band : LuminanceMapBands(h)) {
                CAlignmentThread *job = scheduler.Enqueue(eLuminanceMap);
                job->m_pMergeData = data.get();
                job->m_uiFirstRow = band.first;
                job->m_uiLastRow = band.second;
            }
            scheduler.Process();
            timing = QString::asprintf("%11.4f ms Luminance Map", MP_UI_CalcTimeDifference(tl));
            if (out)
                qCDebug(lcTrace, "%s", timing.toLatin1().constData());
        }
        Post(last, series, tr("HDR-Berechnung abgeschlossen") + (out ? timing : QString()), 1.0f);
    }
    // The picture of the size no pass ran at (the full-size one in preview
    // mode) reads as cleared until a merge of its size.
    if (unwrittenFull)
        ClearFullPicture();
    if (unwrittenPreview)
        ClearPreviewPicture();
    Helper::EngineOptions().bPreview = entryPreview;
    (void)start;
    mw.UpdateCompareWindowIfVisible();
    MP_UI_SetPanoramaMode(oldPanorama);
    MP_UI_SetIsCalculatingMode(0);
    return true;
}
