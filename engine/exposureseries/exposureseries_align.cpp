// Aligning the series' exposures to the master (rotation, shift, scale,
// detail and micro-detail searches on the worker pool, optional crop), what
// the RAW development window switches on after loading, the exposure-latitude
// optimisation and the congruence score of a candidate picture.
#include "exposureseries/exposureseries.h"
#include "mp_log.h"

#include "alignment/alignmentthreads.h"
#include "exposure/kernelcall.h"
#include "helper/helper_services.h"

#include "MP_calc.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

// Does nothing when no progress sink is registered. The title is an untranslated source string
// looked up in the context "ProgressWindowTitle", so callers mark it with QT_TRANSLATE_NOOP under
// that same context.
void OpenCategory(unsigned category, const char *title)
{
    if (Helper::IProgressSink *s = Helper::ProgressSink()) {
        s->OpenCategory(category, false);
        s->SetTitle(QCoreApplication::translate("ProgressWindowTitle", title));
    }
}

// p is the running total of the category between 0 and 1, not the gain since the last call;
// without a sink the call has no effect.
void Progress(int category, float p)
{
    if (Helper::IProgressSink *s = Helper::ProgressSink())
        s->AddProgress(category, p);
}

// Null stands for both a zero size and a failed allocation, so callers need a single test. The
// bytes are not initialised.
std::unique_ptr<unsigned char[]> AllocBytes(std::size_t bytes)
{
    return std::unique_ptr<unsigned char[]>(bytes > 0 ? new (std::nothrow) unsigned char[bytes] : nullptr);
}

// 8 x width x height bytes in 64 bits, 0 when that does not fit.
std::size_t AlignWorkBufferBytes(unsigned w, unsigned h)
{
    uint64_t n = 0;
    // Two 32-bit factors cannot overflow 64 bits, but the multiplication by 8 can. The PTRDIFF_MAX
    // limit keeps the size within what an array may have and makes the narrowing to size_t
    // lossless. 6000 x 4000 gives 192,000,000.
    if (__builtin_mul_overflow(uint64_t(w), uint64_t(h), &n) || __builtin_mul_overflow(n, uint64_t(8), &n) ||
        n > uint64_t(PTRDIFF_MAX))
        return 0;
    return std::size_t(n);
}

// The order is both the order in which a pass runs the searches and the index into enabled, avg,
// finished, kStart, kTime and kType in Align. A new or moved entry has to be matched in each of
// these tables.
enum ESearch { eSearchRotate, eSearchShift, eSearchZoom, eSearchDetail, eSearchMicro, eSearchCount };

} // namespace

// One instance shared by all series, created on the first call. It is handed out by reference, so
// a change made through it is seen by the next run.
SRawAlignSettings &CExposureSeries::AlignSettings()
{
    static SRawAlignSettings settings;
    return settings;
}

// Lifts the lower half of the slider so that it starts at 0.2 instead of 0, and joins the upper
// half without a jump: 0 gives 0.2, 0.25 gives 0.35, 0.5 gives 0.5, and 0.8 stays 0.8.
float CExposureSeries::AlignSliderValue(float f) { return f < 0.5f ? f * 0.6f + 0.2f : f; }

// Works in place, with the picture as both source and target. Align undoes a call (a, b) with a
// second call (b, a), so whoever re-exposes temporarily has to keep both values. Returns -2 for a
// null picture, otherwise the kernel's result.
int CExposureSeries::ReExposeFull(unsigned short *picture, unsigned w, unsigned h, float a, float b, MP_Params *params)
{
    if (picture == nullptr)
        return -2;
    // Just these two entries are overwritten, which lets Align reuse one zeroed parameter block
    // for all its calls.
    params->p[0][0] = a;
    params->p[1][0] = b;
    const int r = RunLibraryKernel("MP_calcPixelReExposePicture", w, h, picture, picture, params);
    if (r != 0)
        qCCritical(lcEngine, "Align: re-exposure failed (%d), picture unchanged", r);
    return r;
}

// Grows a side shorter than 500 pixels by one pixel at each end per round. Columns 100 to 400 in a
// picture 1000 wide become 0 to 500 after 100 rounds. Returns the number of rounds, which Align
// logs.
int CExposureSeries::WidenCropRectangle(int &left, int &top, int &right, int &bottom, int w, int h)
{
    int steps = 0;
    // The limit ends the loop for a picture under 500 pixels wide or high, where the size test
    // can't be met; the rectangle then stops at the picture's borders.
    for (int i = 0; i < 1000; ++i) {
        if (right - left > 499 && bottom - top > 499)
            break;
        if (right - left <= 499) {
            --left;
            ++right;
        }
        if (bottom - top <= 499) {
            --top;
            ++bottom;
        }
        // Clamping in each round, not once at the end, lets the free end go on growing when the
        // other has reached the border. Columns 10 to 310 of 1000 reach 0 to 320 after 10 rounds
        // and 0 to 500 after 190; clamped at the end they would stop at 0 to 410.
        left = std::max(left, 0);
        top = std::max(top, 0);
        right = std::min(right, w);
        bottom = std::min(bottom, h);
        ++steps;
    }
    return steps;
}

// Brings the master and very dark or bright exposures to a comparable brightness, runs the enabled
// searches in one or more passes, then undoes the re-exposure and rebuilds synthetic exposures and
// previews. With pExposure null, each exposure that is neither synthetic nor master is aligned,
// otherwise just that one. Once the master is re-exposed, a return has to restore it first; each
// return also has to put back the kernel output switch.
void CExposureSeries::Align(int iDetailFromPass, bool bDisplacement, bool bRotate, bool bZoom, bool bDetail,
                            bool bMicroDetails, float fSearchRadius, float fAccuracy, bool bAutoCrop,
                            int iInterpolation, bool bMultiPass, CExposure *pExposure, bool)
{
    OpenCategory(6, QT_TRANSLATE_NOOP("ProgressWindowTitle", "Bildausrichtung"));
    const int quality = AlignSettings().iAlignQuality;
    MP_UI_SetAlignQualityValues(quality);
    std::unique_ptr<MP_Params> params(new MP_Params);
    std::memset(params.get(), 0, sizeof(MP_Params));
    const int oldOutput = MP_UI_GetShowExecuteKernelOutput();
    MP_UI_SetShowExecuteKernelOutput(1);
    MP_UI_CalcZoomTable(iInterpolation);

    unsigned w = m_uiWidth, h = m_uiHeight;
    Helper::PostMessage(6, tr("Berechne Bildausrichtung"), 0, 0.0f);
    CExposure *master = nullptr;
    // There is no break, so if several exposures carry the flag the last one counts. The two later
    // lookups work the same way and therefore find the same master.
    for (CExposure *e : m_Exposures)
        if (e->m_bMaster)
            master = e;
    const bool enabled[eSearchCount] = {bRotate, bDisplacement, bZoom, bDetail, bMicroDetails};
    int searches = 0;
    for (bool b : enabled)
        searches += b ? 1 : 0;
    // Share of the progress bar for the searches, split evenly among the enabled ones: rotation,
    // shift and zoom together get 0.85 / 3, about 0.283 each, which is later divided by the number
    // of passes.
    float baseStep = bDisplacement ? 0.85f : 0.95f;
    if (searches > 0)
        baseStep /= float(searches);
    MP_ClearBuffer();
    CreateLuminanceRGBFromMaster();
    qCDebug(lcTrace, "%s", std::string(61, '_').c_str());
    qCDebug(lcTrace, "Alignment -> Radius: %f Quality: %f", double(fSearchRadius), double(fAccuracy));
    // No picture has been re-exposed yet at this point, so restoring the output switch is enough.
    if (master == nullptr || master->m_pusBuffer == nullptr) {
        MP_UI_SetShowExecuteKernelOutput(oldOutput);
        return;
    }

    // The single rule for what takes part. Counting, re-exposure and job creation all go through
    // it, so they can't disagree. Synthetic exposures are left out because they are recalculated
    // from the master at the end.
    auto toAlign = [&](const CExposure *e) {
        return (pExposure == nullptr || e == pExposure) && !e->m_bSynthetic && !e->m_bMaster;
    };
    int n = 0;
    for (CExposure *e : m_Exposures)
        n += toAlign(e) ? 1 : 0;
    qCDebug(lcTrace, "%d Pictures found for alignment", n);
    // Nothing to align: the master alone would only go through a lossy
    // re-exposure and back. The user's only picture is left untouched.
    if (n == 0) {
        Progress(6, 1.0f);
        MP_UI_SetShowExecuteKernelOutput(oldOutput);
        return;
    }

    unsigned short *reference = master->m_pusBuffer;
    Helper::PostMessage(6, tr("Masterbild wird temporär umbelichtet"), 0);
    const float m = MP_UI_GetAverageLuminance(reference, float(w), float(h));
    // Kept until the end, because restoring the master needs this very value. An average of 0.3
    // gives 0.7: the master is re-exposed with (0.5, 0.7) here and with (0.7, 0.5) afterwards.
    const float back = 1.0f - m;
    ReExposeFull(reference, w, h, 0.5f, back, params.get());

    // One byte per pixel, for the master's threshold bitmap and for the smoothing step that
    // follows it.
    const std::size_t bitmapBytes = std::size_t(w) * h;
    auto refBitmap = AllocBytes(bitmapBytes), scratch = AllocBytes(bitmapBytes);
    if (!refBitmap || !scratch) {
        // The master has already been changed in place, so it has to be brought back before giving
        // up.
        ReExposeFull(reference, w, h, back, 0.5f, params.get());
        MP_UI_SetShowExecuteKernelOutput(oldOutput);
        return;
    }

    const int count = m_Exposures.size();
    // Indexed by position in m_Exposures; -1 marks an exposure that was not touched. Real entries
    // are squares and so not negative, which is what the restoring loop tests.
    std::vector<float> reExposure(std::size_t(count), -1.0f);
    const double tUm = MP_UI_GetActualTime();
    if (searches > 0) {
        for (int i = 0; i < count; ++i) {
            CExposure *e = m_Exposures[i];
            if (!toAlign(e))
                continue;
            const float a = MP_UI_GetAverageLuminance(e->m_pusBuffer, float(w), float(h));
            // Exposures that are nearly black or nearly white are shifted for the search, the rest
            // stay as they are. An average of 0.01 gives 0.99 squared, about 0.98; an average of
            // 0.99 gives 0.0001.
            if (a <= 0.02f || a >= 0.98f) {
                const float v = MP_pow(1.0f - a, 2.0f);
                reExposure[std::size_t(i)] = v;
                qCDebug(lcTrace, "Umbelichtung von %f auf %f", double(a), double(v));
                Helper::PostMessage(6, e->m_sFileName + QStringLiteral(" ") + tr("wird temporär umbelichtet"), 0);
                ReExposeFull(e->m_pusBuffer, w, h, 0.5f, v, params.get());
            }
        }
    }
    qCDebug(lcTiming, "%11.4f ms Umbelichtung", MP_UI_CalcTimeDifference(tUm));

    MP_UI_SetAlignMultiPassMode(bMultiPass ? 1 : 0);
    // The mode is read back after being set, and the pass limits follow what the library reports,
    // not bMultiPass itself.
    const bool multi = MP_UI_GetAlignMultiPassMode() != 0;
    const int maxPasses = multi ? MP_align_mulitpass_maxpasses : 1;
    const int minPasses = multi ? 2 : 1;
    // excluded lasts for the whole run and takes an exposure out of all further searches; improved
    // is cleared at the start of each pass.
    std::vector<bool> excluded(std::size_t(count), false), improved(std::size_t(count), false);
    n = 0;
    for (CExposure *e : m_Exposures)
        n += toAlign(e) ? 1 : 0;

    // One work buffer of 8 bytes a pixel per job running at once, as many as
    // the memory the system has available holds (Linux over-commits, so a
    // successful allocation alone would not tell). Jobs share the buffers by
    // index, so the scheduler runs at most that many at once; without any
    // buffer the searches allocate their own and report -1 when they cannot.
    const int possible = MP_UI_getPossibleThreadsFromMemorySize(int(w), int(h), 8);
    std::vector<std::unique_ptr<unsigned char[]>> work;
    const std::size_t workBytes = AlignWorkBufferBytes(w, h);
    // The smallest of the three limits decides: five exposures with memory for three give three
    // buffers of 192 MB each at 6000 x 4000.
    for (int i = 0; i < std::min({32, n, possible}) && workBytes > 0; ++i) {
        auto buffer = AllocBytes(workBytes);
        // A failed allocation is not an error; the run goes on with the buffers obtained so far,
        // and k then limits the number of parallel jobs.
        if (!buffer)
            break;
        work.push_back(std::move(buffer));
    }
    const int k = int(work.size());
    qCDebug(lcTrace, "Using up to %d threads at 32BIT", possible);

    const float phaseStep = baseStep / float(maxPasses);
    const float cropStep = 0.1f / float(maxPasses);
    float progress = 0.0f;
    // The starting values don't influence the stop test, since the first pass overwrites all five
    // before the test reads them.
    float avg[eSearchCount] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    float total = 0.0f;
    int pass = 0;
    // Used for the detail and micro-detail searches: set once a run of that search improved no
    // exposure, which keeps it out of later passes.
    bool finished[eSearchCount] = {false, false, false, false, false};
    const double tFull = MP_UI_GetActualTime();
    static const char *const kStart[eSearchCount] = {
        QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Rotate-Bildausrichtung"),
        QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Verschiebungs-Bildausrichtung"),
        QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Zoom-Bildausrichtung"),
        QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Detail-Bildausrichtung"),
        QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Mikrodetail-Bildausrichtung")};
    // Each text is used directly as a format string and has to contain exactly one conversion for
    // a double.
    static const char *const kTime[eSearchCount] = {"%11.4f ms AlignRotate Gesamt", "%11.4f ms AlignScroll Gesamt",
                                                    "%11.4f ms AlignZoom Gesamt", "%11.4f ms AlignDetail Gesamt",
                                                    "%11.4f ms AlignMikro Gesamt"};
    static const EAlignmentType kType[eSearchCount] = {eRotation, eShift, eZoom, eDetail, eMicroDetail};

    int left = 0, top = 0, right = int(w), bottom = int(h);
    // Runs one kind of search over the exposures still taking part and evaluates the results.
    // Everything is captured by reference, so after a crop the next call sees the new reference, w
    // and h.
    auto runSearch = [&](int s) {
        const double ts = MP_UI_GetActualTime();
        Helper::PostMessage(6, tr(kStart[s]), 0);
        CAlignmentScheduler scheduler(n);
        // Ties the number of parallel jobs to the number of work buffers. With none, jobs run one
        // at a time.
        scheduler.LimitTo(std::max(k, 1));
        // Keeps the series index next to each job, because skipped exposures make job number and
        // series index differ. The jobs are read after Process, while the scheduler is still in
        // scope.
        std::vector<std::pair<int, CAlignmentThread *>> jobs;
        int j = 0;
        for (int i = 0; i < count; ++i) {
            CExposure *e = m_Exposures[i];
            if (!toAlign(e) || excluded[std::size_t(i)])
                continue;
            CAlignmentThread *job = scheduler.Enqueue(kType[s]);
            job->m_pExposure = e;
            job->m_pSource = reference;
            job->m_pTarget = e->m_pusBuffer;
            job->m_iWidth = int(w);
            job->m_iHeight = int(h);
            job->m_pReferenceBitmap = refBitmap.get();
            job->m_iIndex = i;
            // j counts jobs, not exposures, so skipped exposures leave no gaps in the
            // distribution: five jobs on three buffers use 0, 1, 2, 0, 1.
            job->m_pBuffer = k > 0 ? work[std::size_t(j % k)].get() : nullptr;
            job->m_iInterpolation = iInterpolation;
            job->m_iPass = pass;
            // Micro-detail jobs keep the values they were created with for accuracy and search
            // radius.
            if (s != eSearchMicro) {
                job->m_fAccuracy = fAccuracy;
                job->m_fSearchRadius = fSearchRadius;
            }
            if (s == eSearchRotate || s == eSearchZoom || s == eSearchDetail)
                job->m_fFactor = 0.9f;
            if (s == eSearchDetail)
                job->m_iCellSize = 64;
            jobs.push_back({i, job});
            ++j;
        }
        scheduler.Process();
        // Assumed finished until a job reports success; a single improved exposure in the loop
        // below takes this back.
        if (s == eSearchDetail || s == eSearchMicro)
            finished[s] = true;
        float sum = 0.0f;
        for (const auto &p : jobs) {
            CAlignmentThread *job = p.second;
            const int i = p.first;
            qCDebug(lcTrace, "%d to Master - from %f to %f - Error:%d", i, double(job->m_fCongruenceBefore),
                    double(job->m_fCongruenceAfter), job->m_iResult);
            const QString name = m_Exposures[i]->m_sFileName + QStringLiteral(" ");
            switch (job->m_iResult) {
            case 0:
                Helper::PostMessage(6, name + tr("wurde erfolgreich ausgerichtet"), 0, progress);
                sum += job->m_fCongruenceAfter - job->m_fCongruenceBefore;
                improved[std::size_t(i)] = true;
                if (s == eSearchDetail || s == eSearchMicro)
                    finished[s] = false;
                break;
            case MP_ALIGN_NO_IMPROVEMENT:
                Helper::PostMessage(6, name + tr("erreichte keine Verbesserung"), 1, progress);
                break;
            // Excludes the exposure just for the fine searches. Needing no rotation, for example,
            // says nothing about shift or zoom, so after a coarse search it stays in.
            case MP_ALIGN_ALREADY_EQUAL:
                Helper::PostMessage(6, name + tr("benötigt keine Ausrichtung"), 1, progress);
                if (s == eSearchDetail || s == eSearchMicro)
                    excluded[std::size_t(i)] = true;
                break;
            // Takes effect at once: the exposure is skipped by the remaining searches of this pass
            // as well as by later passes.
            case MP_ALIGN_NO_STRUCTURE:
                Helper::PostMessage(6, name + tr("enthält zu wenig Information"), 1, progress);
                excluded[std::size_t(i)] = true;
                break;
            case MP_ERR_BUFFER: Helper::PostMessage(6, name + tr("enthält einen Leerzeiger"), 2, progress); break;
            case MP_ERR_MEMORY:
                Helper::PostMessage(6, name + tr("nicht genug freier Speicher verfügbar"), 2, progress);
                break;
            default: break;
            }
            // Narrows the rectangle to the part that each aligned exposure covers: left edges 5
            // and 12 give 12, right edges 3990 and 4000 give 3990. Detail searches don't
            // contribute to it.
            if (s == eSearchRotate || s == eSearchShift || s == eSearchZoom) {
                left = std::max(left, job->m_iLeft);
                top = std::max(top, job->m_iTop);
                right = std::min(right, job->m_iRight);
                bottom = std::min(bottom, job->m_iBottom);
            }
        }
        // The sum holds the gains of successful jobs, but it is divided by the number of exposures
        // to align, including failed and excluded ones. One gain of 0.02 among four exposures
        // counts as 0.005.
        avg[s] = n > 0 ? sum / float(n) : 0.0f;
        progress += phaseStep;
        Progress(6, progress);
        qCDebug(lcTiming, kTime[s], MP_UI_CalcTimeDifference(ts));
    };

    for (;;) {
        // The stop test looks at the gains of the pass just done, and not before the minimum
        // number of passes is reached.
        if (pass >= minPasses) {
            float sum = 0.0f;
            for (float a : avg)
                sum += a;
            // The negated comparison also ends the loop if the sum is not a number, where a plain
            // "less or equal" would let it go on.
            if (pass >= maxPasses || !(sum > MP_align_multipass_minimumimprove))
                break;
        }
        ++pass;
        // Has to be redone in each pass, since a crop at the end of the previous one may have
        // changed the reference's content and size.
        MP_convertToMTB(reference, refBitmap.get(), int(w), int(h), nullptr, nullptr, nullptr);
        MP_smoothMTB(2, int(w), int(h), refBitmap.get(), scratch.get());
        std::fill(improved.begin(), improved.end(), false);
        // The bounds refer to the current picture size, so values from a pass before a crop would
        // be meaningless here.
        left = 0;
        top = 0;
        right = int(w);
        bottom = int(h);
        for (int s = 0; s < eSearchCount; ++s) {
            bool run = enabled[s];
            // Passes count from 1. With iDetailFromPass at 2, the first pass does just rotation,
            // shift and zoom, and the fine searches start from pictures already roughly in place.
            if (s == eSearchDetail || s == eSearchMicro)
                run = run && pass >= iDetailFromPass && !finished[s];
            // A skipped search has to count as no gain; its old average would otherwise remain in
            // the stop test and could cause further passes.
            if (run)
                runSearch(s);
            else
                avg[s] = 0.0f;
        }
        // One pass without success in any search removes an exposure for good. Master and
        // synthetic exposures get marked too, without effect, as toAlign already leaves them out.
        if (MP_align_skip_on_no_change == 1)
            for (int i = 0; i < count; ++i)
                if (!improved[std::size_t(i)])
                    excluded[std::size_t(i)] = true;
        if (bAutoCrop && (left > 0 || top > 0 || right < int(w) || bottom < int(h))) {
            MP_UI_SetTime();
            Helper::PostMessage(6, tr("Unnötige Bereiche werden entfernt"), 0);
            qCDebug(lcTrace, "Cropping Images\nOld size: %u/%u - %u/%u", w, h, m_uiPreviewWidth, m_uiPreviewHeight);
            qCDebug(lcTrace, "Planned Size: %d,%d - %d,%d", left, top, right, bottom);
            // For a very small common area this may take border strips back in that not every
            // exposure covers, in exchange for a usable minimum size.
            const int steps = WidenCropRectangle(left, top, right, bottom, int(w), int(h));
            qCDebug(lcTrace, "Count: %d Cropped Size: %d,%d - %d,%d", steps, left, top, right, bottom);
            // If Resize refuses, sizes and reference stay valid and the run continues uncropped.
            // After a crop, the master's buffer pointer has to be fetched again, because the crop
            // job works on the exposures' own pictures.
            if (Resize(left, top, right, bottom, false)) {
                w = m_uiWidth;
                h = m_uiHeight;
                for (CExposure *e : m_Exposures)
                    if (e->m_bMaster)
                        master = e;
                reference = master->m_pusBuffer;
                // The bitmaps follow the smaller picture (they only shrink).
            }
            qCDebug(lcTrace, "New size: %u/%u - %u/%u", w, h, m_uiPreviewWidth, m_uiPreviewHeight);
            qCDebug(lcTiming, "%11.4f ms Alignment Rescale", MP_UI_GetTimeDifference());
            progress += cropStep;
            Progress(6, progress);
        }
        qCDebug(lcTrace, "Alignment Pass %d - avg.Improvement S:%6.4f R:%6.4f Z:%6.4f D:%6.4f M:%6.4f", pass,
                double(avg[eSearchShift]), double(avg[eSearchRotate]), double(avg[eSearchZoom]),
                double(avg[eSearchDetail]), double(avg[eSearchMicro]));
        for (float a : avg)
            total += a;
    }
    // Frees the large work buffers before the restoring and preview steps, which don't use them.
    work.clear();
    qCDebug(lcTrace, "Overall Improvement: %7.5f", double(total));

    const double tBack = MP_UI_GetActualTime();
    if (searches > 0)
        for (int i = 0; i < count; ++i)
            if (reExposure[std::size_t(i)] >= 0.0f)
                ReExposeFull(m_Exposures[i]->m_pusBuffer, w, h, reExposure[std::size_t(i)], 0.5f, params.get());
    for (CExposure *e : m_Exposures)
        if (e->m_bMaster)
            master = e;
    Helper::PostMessage(6, tr("Masterbild wird wieder hergestellt"), 0);
    ReExposeFull(master->m_pusBuffer, w, h, back, 0.5f, params.get());
    qCDebug(lcTiming, "%11.4f ms Zurückbelichtung", MP_UI_CalcTimeDifference(tBack));
    qCDebug(lcTiming, "%11.4f ms Alignment Full", MP_UI_CalcTimeDifference(tFull));

    Helper::PostMessage(6, tr("Erstelle Preview Belichtungsreihe"), 0);
    qCDebug(lcTrace, "Using up to %d threads at 32BIT", MP_UI_getPossibleThreadsFromMemorySize(int(w), int(h), 0));
    const double tPrev = MP_UI_GetActualTime();
    {
        CAlignmentScheduler scheduler(count);
        for (CExposure *e : m_Exposures) {
            // Synthetic exposures are calculated from the master, so this has to come after its
            // restoration. It also happens before Process, so that the preview job finds the
            // finished picture.
            if (e->m_bSynthetic && e != master && e->m_pusBuffer != nullptr) {
                params->p[0][0] = 0.5f;
                params->p[1][0] = e->m_fExposureValue;
                RunLibraryKernel("MP_calcPixelReExposePicture", w, h, master->m_pusBuffer, e->m_pusBuffer,
                                 params.get());
            }
            CAlignmentThread *job = scheduler.Enqueue(ePreview);
            job->m_pExposure = e;
        }
        scheduler.Process();
    }
    qCDebug(lcTiming, "%11.4f ms build Preview exposure", MP_UI_CalcTimeDifference(tPrev));
    // Fills the bar, since an early stop or a run without crop leaves the running total below 1.
    Progress(6, 1.0f);
    MP_UI_SetShowExecuteKernelOutput(oldOutput);
}

// The order matters: exposures are aligned first, then their brightness is optimised, then the
// synthetic ones are updated from the result, and the de-ghosting weights come last, from the
// final pictures.
void CExposureSeries::AlignAndOptimizeFromDialog(CExposure *pExposure, bool flag)
{
    // A copy, so changes to the shared settings during the run don't affect the later steps here.
    // Align itself reads the quality from the shared instance.
    const SRawAlignSettings s = AlignSettings();
    Helper::MainWindowOrDefault().SetLuminanceRGBBySliderValues();
    bool aligned = false;
    // With alignment on but no search chosen, Align is skipped, which spares the master a lossy
    // re-exposure for nothing.
    if (s.bAlignment && (s.bDisplacement || s.bRotate || s.bZoom || s.bDetail || s.bMicroDetails)) {
        Align(2, s.bDisplacement, s.bRotate, s.bZoom, s.bDetail, s.bMicroDetails,
              AlignSliderValue(s.fSearchRadiusSlider), AlignSliderValue(s.fAccuracySlider), s.bAutoCrop,
              s.iInterpolation, s.bMultiPass, pExposure, flag);
        aligned = true;
    }
    if (s.bOptimize && s.bOptimizeExposure)
        OptimizeLatitudeExpose();
    // Either step may have changed the pictures. bOptimize alone is enough, even when the latitude
    // optimisation is switched off.
    if (aligned || s.bOptimize)
        UpdateSynthetics();
    if (s.bDeGhost && pExposure == nullptr)
        CalcDeGhostWeights(s.fDeGhostSharpness);
}

// Measures the average luminance of the real exposures on their previews and gives each a target
// on a curve between the darkest and the brightest. The jobs then change full picture and preview
// together, both in place.
void CExposureSeries::OptimizeLatitudeExpose()
{
    MP_UI_SetShowExecuteKernelOutput(0);
    const double start = MP_UI_GetActualTime();
    OpenCategory(7, QT_TRANSLATE_NOOP("ProgressWindowTitle", "Belichtungsoptimierung"));
    Helper::PostMessage(7, tr("Berechne Belichtungsreihen Optimierung"), 0, 0.0f);
    Helper::PostMessage(7, tr("Belichtungen werden ermittelt"), 0);
    const float x = MP_UI_GetLatitudeOptimizeExponent();
    qCDebug(lcTrace, "%s", std::string(61, '_').c_str());
    qCDebug(lcTrace, "OptimizeLatitude -> Exponent: %f", double(x));
    const unsigned pw = m_uiPreviewWidth, ph = m_uiPreviewHeight;
    const int n = m_Exposures.size();
    // Reversed starting values, so that the first measured exposure sets both limits.
    float lo = 1.0f, hi = 0.0f;
    int c = 0;
    for (int i = 0; i < n; ++i) {
        const CExposure *e = m_Exposures[i];
        if (!e->m_bSynthetic && e->m_pusPreviewBuffer != nullptr) {
            const float l = MP_UI_GetAverageLuminanceFull(e->m_pusPreviewBuffer, float(pw), float(ph));
            lo = std::min(lo, l);
            hi = std::max(hi, l);
            ++c;
        }
        Progress(7, float(i + 1) * 0.1f / float(n));
    }
    qCDebug(lcTrace, "Bilder:%d Min: %f Max:%f", c, double(lo), double(hi));
    // Pushes the limits apart when they are closer than 0.1; for values between 0 and 1 the first
    // power lowers and the second raises. 0.45 and 0.5 become about 0.26 and 0.66.
    if (hi - lo < 0.1f) {
        lo = float(std::pow(double(lo), 1.6666666269302368));
        hi = float(std::pow(double(hi), 0.6000000238418579));
        qCDebug(lcTrace, "Belichtungsdistanz vergrößern Min: %f Max:%f", double(lo), double(hi));
    }
    void *reserve = MP_UpdateBuffer(std::size_t(pw) * ph * 6);
    // At least three exposures are required, which also keeps the division by c - 1 below away
    // from zero.
    if (c > 2 && reserve != nullptr) {
        CAlignmentScheduler scheduler(c);
        int k = 0;
        const float d = hi - lo;
        for (int i = 0; i < n; ++i) {
            CExposure *e = m_Exposures[i];
            if (!e->m_bSynthetic && e->m_pusPreviewBuffer != nullptr) {
                const float l = MP_UI_GetAverageLuminanceFull(e->m_pusPreviewBuffer, float(pw), float(ph));
                if (lo <= l && l <= hi) {
                    const float q = float(k) / float(c - 1);
                    // k follows series order: the first exposure gets lo, the last hi. With limits
                    // 0.2 and 0.8, four exposures and exponent 1 the targets are 0.2, 0.4, 0.6 and
                    // 0.8; exponent 2 moves the second to about 0.27, closer to the dark end.
                    const float t = float(double(lo) + double(d) * std::pow(double(q), double(x)));
                    CAlignmentThread *job = scheduler.Enqueue(eOptimizeExpose);
                    job->m_pExposure = e;
                    job->m_iWidth = int(m_uiWidth);
                    job->m_iHeight = int(m_uiHeight);
                    job->m_iPreviewWidth = int(pw);
                    job->m_iPreviewHeight = int(ph);
                    job->m_pSource = e->m_pusBuffer;
                    job->m_pTarget = e->m_pusBuffer;
                    job->m_pSourcePreview = e->m_pusPreviewBuffer;
                    job->m_pTargetPreview = e->m_pusPreviewBuffer;
                    job->m_fCurrentLuminance = l;
                    job->m_fTargetLuminance = t;
                    qCDebug(lcTrace, "%s: %6.4f dlum: %6.4f", e->m_sFileName.toLocal8Bit().constData(), double(l),
                            double(t));
                }
                // Also advances for an exposure that the range test skipped, so the targets of the
                // others keep their places on the curve.
                ++k;
            }
            Progress(7, float(i + 1) * 0.7f / float(n) + 0.1f);
        }
        scheduler.Process();
    }
    Helper::PostMessage(7, tr("Belichtungsreihen Optimierung abgeschlossen"), 0, 1.0f);
    qCDebug(lcTiming, "%6.2f ms OptimizeLatitude Full", MP_UI_CalcTimeDifference(start));
    MP_UI_SetShowExecuteKernelOutput(1);
}

// Rates how well a picture suits the series: the mean bitmap congruence with its exposures,
// lowered by the distance in time. Returns 0 for a different size or file type, for an empty
// series and when memory runs out.
float CExposureSeries::CalcCongruence(CExposure *e)
{
    if (e == nullptr || m_Exposures.isEmpty())
        return 0.0f;
    if (e->m_uiWidth != m_uiWidth || e->m_uiHeight != m_uiHeight)
        return 0.0f;
    // A name without a dot is compared as a whole. The comparison is case-sensitive.
    auto extension = [](const QString &name) {
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        return dot < 0 ? name : name.mid(dot + 1);
    };
    if (extension(e->m_sFileName) != extension(m_Exposures[0]->m_sFileName))
        return 0.0f;
    const int n = m_Exposures.size();
    float f = 1.0f;
    const int64_t t = e->m_iDateTime;
    // A negative time means none is known; the factor then stays 1, as it does for a series of
    // fewer than three exposures.
    if (t >= 0 && n > 2) {
        int64_t lo = INT_MAX, hi = 0;
        for (const CExposure *x : m_Exposures) {
            if (x->m_iDateTime >= 0) {
                lo = std::min(lo, x->m_iDateTime);
                hi = std::max(hi, x->m_iDateTime);
            }
        }
        // Inside the series' time span the factor stays 1; outside it falls linearly to 0 at a
        // distance of 1200. A picture 300 after the last one gets 0.75, which the square root
        // below softens to about 0.87.
        if (t < lo)
            f = hi < t ? 1.0f - float(t - hi) / 1200.0f : 1.0f - float(lo - t) / 1200.0f;
        else if (t > hi)
            f = 1.0f - float(t - hi) / 1200.0f;
        // Needed for the square root at the end, which would turn a negative factor into NaN.
        if (f < 0.0f)
            f = 0.0f;
    }
    const unsigned pw = m_uiPreviewWidth, ph = m_uiPreviewHeight;
    const std::size_t bytes = std::size_t(pw) * ph;
    auto a = AllocBytes(bytes), b = AllocBytes(bytes), c = AllocBytes(bytes);
    if (!a || !b || !c)
        return 0.0f;
    // The candidate's bitmap is made once and used for each comparison below.
    MP_convertToMTB(e->m_pusPreviewBuffer, a.get(), int(pw), int(ph), nullptr, nullptr, nullptr);
    MP_smoothMTB(2, int(pw), int(ph), a.get(), b.get());
    // Limits the work for long series: under 40 exposures each one is compared, with 100 it is
    // every fifth, so 20 comparisons.
    const int s = std::max(1, n / 20);
    float sum = 0.0f;
    for (int i = 0; i < n; i += s) {
        sum += MP_UI_CalcImageCongruenceConstantSrc(a.get(), b.get(), c.get(), m_Exposures[i]->m_pusPreviewBuffer,
                                                    int(pw), int(ph));
    }
    return std::sqrt(f) * sum / (float(n) / float(s));
}
