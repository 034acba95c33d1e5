// Global merge weights of the exposures and the automatic de-ghosting that
// paints disagreeing areas into the exposures' manual weight maps.
#include "exposureseries/exposureseries.h"
#include "mp_log.h"

#include "alignment/alignmentthreads.h"
#include "helper/helper_services.h"

#include "MP_calc.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

// The callers pass the series' common preview size, so the exposure's preview must have exactly pw
// by ph pixels.
float Luminance(const CExposure *e, unsigned pw, unsigned ph)
{
    return MP_UI_GetAverageLuminance(e->m_pusPreviewBuffer, float(pw), float(ph));
}

// Returns null both when memory runs out and when the size is 0, so one null test covers an empty
// preview too. The bytes are uninitialised until a conversion or memset writes them.
std::unique_ptr<unsigned char[]> AllocBitmap(std::size_t bytes)
{
    return std::unique_ptr<unsigned char[]>(bytes > 0 ? new (std::nothrow) unsigned char[bytes] : nullptr);
}

} // namespace

// Picks one weighting rule by number and stores the outcome in m_fGlobalWeight. A number outside 1
// to 7, or a failed bitmap allocation in 3 and 4, leaves the earlier weights in place.
void CExposureSeries::CalcGlobalHDRWeights(int method)
{
    const int n = m_Exposures.size();
    const unsigned pw = m_uiPreviewWidth, ph = m_uiPreviewHeight;
    const double start = MP_UI_GetActualTime();
    switch (method) {
    case 1:
        for (CExposure *e : m_Exposures)
            e->m_fGlobalWeight = 0.5f;
        break;
    case 2: {
        qCDebug(lcTrace, "Global Luminance HDR Weights");
        for (int i = 0; i < n; ++i) {
            const float l = Luminance(m_Exposures[i], pw, ph);
            // The weight falls with the root of the distance from luminance 0.4, steeply near the
            // peak: 0.4 gives 1, while 0.15 and 0.65 both lie 0.25 away and give 1 - 0.5 = 0.5.
            m_Exposures[i]->m_fGlobalWeight = std::clamp(1.0f - std::sqrt(std::fabs(0.4f - l)), 0.0f, 1.0f);
            qCDebug(lcTrace, "GlobalWeight of Pic %d is %f", i, double(m_Exposures[i]->m_fGlobalWeight));
        }
        qCDebug(lcTiming, "%11.4f ms CalcGlobalHDRWeightsLuminance()", MP_UI_CalcTimeDifference(start));
        break;
    }
    case 3:
    case 4: {
        const std::size_t bytes = std::size_t(pw) * ph;
        auto ref = AllocBitmap(bytes), cur = AllocBitmap(bytes), scratch = AllocBitmap(bytes);
        if (!ref || !cur || !scratch)
            return;
        // Without a master the reference stays neutral (all zero).
        std::memset(ref.get(), 0, bytes);
        for (CExposure *e : m_Exposures) {
            if (!e->m_bMaster)
                continue;
            MP_convertToMTB(e->m_pusPreviewBuffer, ref.get(), int(pw), int(ph), nullptr, nullptr, nullptr);
            MP_smoothMTB(2, int(pw), int(ph), ref.get(), scratch.get());
        }
        qCDebug(lcTrace, "Global HDR Weights");
        for (int i = 0; i < n; ++i) {
            CExposure *e = m_Exposures[i];
            float c = 1.0f;
            float lf = 1.0f;
            // The master is the reference itself and a synthetic picture is not compared, so both
            // keep c = lf = 1 and end with weight 1.
            if (!e->m_bSynthetic && !e->m_bMaster) {
                MP_convertToMTB(e->m_pusPreviewBuffer, cur.get(), int(pw), int(ph), nullptr, nullptr, nullptr);
                MP_smoothMTB(2, int(pw), int(ph), cur.get(), scratch.get());
                c = MP_calcMTBcongruence(ref.get(), cur.get(), int(pw), int(ph));
                if (method == 4)
                    lf = 0.5f + 0.5f * MP_pow(2.0f * std::fabs(0.5f - Luminance(e, pw, ph)), 0.25f);
            }
            // Squaring widens the gap between good and poor agreement: a congruence of 0.9 still
            // gives 0.81, one of 0.5 only 0.25.
            const float c2 = MP_pow(c, 2.0f);
            e->m_fGlobalWeight = c2 * lf;
            if (method == 4)
                qCDebug(lcTrace, "GlobalWeight of Pic %d is %f * %f = %f", i, double(c2), double(lf),
                        double(e->m_fGlobalWeight));
            else
                qCDebug(lcTrace, "GlobalWeight of Pic %d is %f", i, double(e->m_fGlobalWeight));
        }
        qCDebug(lcTiming,
                method == 3 ? "%11.4f ms CalcGlobalHDRWeightsCongruence()" : "%11.4f ms CalcGlobalHDRWeights()",
                MP_UI_CalcTimeDifference(start));
        break;
    }
    case 5: {
        // The middle exposure is the centre when no master is set; if several are marked, the last
        // one wins.
        int m = n / 2;
        for (int i = 0; i < n; ++i)
            if (m_Exposures[i]->m_bMaster)
                m = i;
        // The distance is at most n - 1, so the weight stays above 0 without a clamp. With n = 5
        // and m = 2 the centre gets 1, its neighbours about 0.70 and the outer two about 0.50.
        for (int i = 0; i < n; ++i)
            m_Exposures[i]->m_fGlobalWeight = 1.0f - std::pow(float(std::abs(m - i)) / float(n), 0.75f);
        break;
    }
    case 6:
    case 7: {
        float mn = 1.0f, mx = 0.0f;
        std::vector<float> lum(std::size_t(n), 0.0f);
        for (int i = 0; i < n; ++i) {
            lum[std::size_t(i)] = Luminance(m_Exposures[i], pw, ph);
            mn = std::min(mn, lum[std::size_t(i)]);
            mx = std::max(mx, lum[std::size_t(i)]);
        }
        // Equal luminances would make the span 0, and method 6 divides by it. With the span forced
        // to 0.001 the exposures share one weight, about 0.18 in method 6 and 1 in method 7.
        if (mn >= mx)
            mx = mn + 0.001f;
        for (int i = 0; i < n; ++i) {
            const float l = lum[std::size_t(i)];
            // Method 6 favours bright exposures: the darkest gets 0.001 to the power 0.25, about
            // 0.18, the brightest 1. Method 7 favours dark ones: with mn = 0.2 and mx = 0.8 the
            // darkest gets 1 and the brightest 1 - 0.6 / 0.7, about 0.14.
            const float w = method == 6 ? std::pow(0.999f * (l - mn) / (mx - mn) + 0.001f, 0.25f)
                                        : 1.0f - (l - mn) / (mx + 0.1f - mn);
            m_Exposures[i]->m_fGlobalWeight = std::clamp(w, 0.0f, 1.0f);
        }
        break;
    }
    default: break;
    }
}

// Works in three stages: a bitmap is made from the reference exposure, one job for each other
// non-synthetic exposure works against it on both map sizes, and the painted maps are then
// softened.
void CExposureSeries::CalcDeGhostWeights(float strength)
{
    if (Helper::IProgressSink *s = Helper::ProgressSink()) {
        s->OpenCategory(8, false);
        s->SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Geisterbildkorrektur"));
    }
    Helper::PostMessage(8, tr("Ermittle Geisterbilder"), 0, 0.0f);
    MP_ClearBuffer();
    CreateLuminanceRGBFromMaster();
    const bool local = AlignSettings().bDeGhostLocal;
    MP_UI_SetDeGhostLocalMode(local ? 1 : 0);
    MP_UI_SetDeGhostLocalMethod(0);

    const unsigned pw = m_uiPreviewWidth, ph = m_uiPreviewHeight;
    auto progress = [](float p) {
        if (Helper::IProgressSink *s = Helper::ProgressSink())
            s->AddProgress(8, p);
    };
    auto ref = AllocBitmap(std::size_t(pw) * ph);
    if (!ref) {
        progress(1.0f);
        return;
    }
    qCDebug(lcTrace, "%s\nAutomatic De-Ghosting\nFind best exposure:", std::string(61, '_').c_str());
    // The first exposure is the reference when none is the master. The job loop skips this index,
    // as the reference has nothing to be compared with.
    int best = 0;
    for (int i = 0; i < m_Exposures.size(); ++i)
        if (m_Exposures[i]->m_bMaster)
            best = i;
    qCDebug(lcTrace, "Best Exposure is %d: 0", best);

    double t = MP_UI_GetActualTime();
    bool haveReference = false;
    if (!m_Exposures.isEmpty()) {
        uint16_t *picture = m_Exposures[best]->m_pusPreviewBuffer;
        if (local)
            MP_convertToDeGhostMTBlocal(picture, ref.get(), int(pw), int(ph), nullptr, nullptr);
        else
            MP_convertToDeGhostMTB(picture, ref.get(), int(pw), int(ph), nullptr, nullptr);
        haveReference = true;
    }
    qCDebug(lcTiming, "%11.4f ms Reference MTB", MP_UI_CalcTimeDifference(t));
    progress(0.2f);

    const int n = m_Exposures.size();
    std::vector<int> painted(std::size_t(n), 0);
    t = MP_UI_GetActualTime();
    {
        // The job pointers come from this scheduler, so their results are copied into painted
        // before the block ends. The bitmap in ref is shared by the jobs and must stay allocated
        // until Process returns.
        CAlignmentScheduler scheduler(n);
        std::vector<std::pair<int, CAlignmentThread *>> jobs;
        for (int i = 0; i < n; ++i) {
            CExposure *e = m_Exposures[i];
            if (e->m_bSynthetic || i == best)
                continue;
            if (!haveReference) {
                qCWarning(lcEngine, "CalcDeGhostWeights: de-ghost bitmap not available, exposure %d skipped", i);
                continue;
            }
            CAlignmentThread *job = scheduler.Enqueue(eDeGhost);
            job->m_iWidth = int(m_uiWidth);
            job->m_iHeight = int(m_uiHeight);
            job->m_iPreviewWidth = int(pw);
            job->m_iPreviewHeight = int(ph);
            job->m_pTarget = e->m_pusPreviewBuffer;
            job->m_pReferenceBitmap = ref.get();
            job->m_fStrength = strength;
            job->m_pMapPreview = e->m_pusMWeightPreview;
            job->m_pMap = e->m_pusMWeight;
            job->m_iIndex = i;
            jobs.push_back({i, job});
        }
        scheduler.Process();
        for (const auto &j : jobs)
            painted[std::size_t(j.first)] = j.second->m_iResult;
    }
    qCDebug(lcTiming, "%11.4f ms CalcDeGhostWeights()", MP_UI_CalcTimeDifference(t));
    Helper::PostMessage(8, tr("Glätte Geisterbildbereiche"), 0, 0.7f);

    auto blur = [&](bool full) {
        std::unique_ptr<MP_Params> params(new MP_Params);
        std::memset(params.get(), 0, sizeof(MP_Params));
        const unsigned w = full ? m_uiWidth : pw, h = full ? m_uiHeight : ph;
        // The extent follows the longer side, so both map sizes soften by nearly the same share of
        // the picture, and it shrinks as strength grows. At strength 0.5 the factor is 0.26 * 0.48
        // = 0.1248, which gives 498.2 for a side of 4000 and 123.8 for one of 1000.
        params->p[0][0] = float(std::max(w, h)) * (0.5f - 0.48f * strength) * 0.48f - 1.0f;
        params->p[1][0] = 2.0f;
        CAlignmentScheduler scheduler(n);
        std::vector<CAlignmentThread *> blurs;
        for (int i = 0; i < n; ++i) {
            // Exposures that got no job still hold 0 from the initial fill, so their maps are not
            // blurred.
            if (painted[std::size_t(i)] != 1)
                continue;
            CAlignmentThread *job = scheduler.Enqueue(eBlurMap);
            job->m_iWidth = int(w);
            job->m_iHeight = int(h);
            job->m_pMap = full ? m_Exposures[i]->m_pusMWeight : m_Exposures[i]->m_pusMWeightPreview;
            // The blur jobs share this one block, which is declared before the scheduler and
            // therefore destroyed after it.
            job->m_pParams = params.get();
            blurs.push_back(job);
        }
        scheduler.Process();
        // A map the blur had no memory for keeps its hard edges: the merge
        // still runs, and the log says why the edges show.
        for (const CAlignmentThread *job : blurs)
            if (job->m_iResult != MP_OK)
                qCWarning(lcEngine, "A ghost map could not be softened (%d)", job->m_iResult);
    };
    t = MP_UI_GetActualTime();
    blur(true);
    qCDebug(lcTiming, "%11.4f ms CalcDeGhostBlur()-Fullsize", MP_UI_CalcTimeDifference(t));
    t = MP_UI_GetActualTime();
    blur(false);
    qCDebug(lcTiming, "%11.4f ms CalcDeGhostBlur()-Preview", MP_UI_CalcTimeDifference(t));
    progress(1.0f);
}
