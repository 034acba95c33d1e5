/*
 * Builds the master in batches: Stack loads a batch in parallel, converts each picture to 16-bit
 * RGB, passes it through AddFrame, aligns the queued lights, and only then adds the batch to the
 * 32-bit sum. The first usable frame becomes the reference for brightness and, for lights, for
 * orientation and alignment; m_iProcessed being 0 marks that moment. All working buffers have the
 * size set by the first readable picture. The queue of lights holds bare pointers into the batch's
 * buffers, so it must be emptied before these are released. The sum is finally divided by
 * m_iProcessed, which therefore has to count exactly the frames that were added.
 */
#include "cframestacker.h"
#include "mp_log.h"

#include "alignment/alignmentthreads.h"
#include "exposure/exposure.h"
#include "exposure/kernelcall.h"
#include "helper/helper_services.h"
#include "services/tavprogressthread.h"
#include "exposure/sharedpixels.h"

#include "MP_calc.h"

#include <FreeImage.h>

#include <QDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace {

// The frame's name in the log lines: the part after the last backslash.
QString LogName(const QString &path)
{
    const int i = path.lastIndexOf(QLatin1Char('\\'));
    return i < 0 ? path : path.mid(i + 1);
}

// The structure is zeroed before the luminance weights are filled in, so a kernel never reads an
// indeterminate parameter; callers set only the fields they need.
std::unique_ptr<MP_Params> Params()
{
    std::unique_ptr<MP_Params> p(new MP_Params);
    std::memset(p.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanzConvRGB(&p->lumr, &p->lumg, &p->lumb);
    return p;
}

// 65535 x (v / 65535)^k with k from the two exposure values, in place or
// into dst.
void ReExpose(unsigned short *src, unsigned short *dst, int w, int h, float p0, float p1)
{
    std::unique_ptr<MP_Params> params = Params();
    params->p[0][0] = p0;
    params->p[1][0] = p1;
    RunLibraryKernel("MP_calcPixelReExposePicture", unsigned(w), unsigned(h), src, dst, params.get());
}

} // namespace

// The path is cut at its last dot before the count is appended, and the folder is removed last,
// with either kind of slash. "C:\cal\d1.cr2" with 12 processed frames and eDark gives
// "d1_plus_11_Masterdark".
QString CFrameStacker::ProposedName(const QString &firstPath, int processed, EKind kind)
{
    const int dot = firstPath.lastIndexOf(QLatin1Char('.'));
    QString name = (dot < 0 ? firstPath : firstPath.left(dot)) + QString::asprintf("_plus_%d", processed - 1);
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.isEmpty())
        name = QCoreApplication::translate("TavMainWindow", "MyImage");
    // Indexed by EKind, so the order here must follow that enumeration.
    static const char *const kinds[] = {QT_TRANSLATE_NOOP("TavMainWindow", "Masterdark"),
                                        QT_TRANSLATE_NOOP("TavMainWindow", "Masterflat"),
                                        QT_TRANSLATE_NOOP("TavMainWindow", "Masterlight")};
    return name + QStringLiteral("_") + QCoreApplication::translate("TavMainWindow", kinds[kind]);
}

// Brings a frame to the average luminance of the first one by a search over the exposure value.
// The first frame is only measured and stays as it is. If the scratch picture can't be allocated,
// the frame goes on uncorrected and still counts.
void CFrameStacker::CorrectLuminance(unsigned short *rgb, const QString &path)
{
    const int w = m_iWidth, h = m_iHeight;
    const double start = MP_UI_GetActualTime();
    if (m_iProcessed == 0) {
        m_fReferenceLuminance = MP_UI_GetAverageLuminanceFull(rgb, float(w), float(h));
        qCDebug(lcTrace, "%s - %f", LogName(path).toLocal8Bit().constData(), m_fReferenceLuminance);
    } else {
        const float l = MP_MT_GetAverageLuminanceFull(rgb, float(w), float(h));
        qCDebug(lcTrace, "%s - %f ", LogName(path).toLocal8Bit().constData(), l);
        if (m_Scratch.empty()) {
            try {
                m_Scratch.resize(std::size_t(w) * std::size_t(h) * 3);
            } catch (const std::bad_alloc &) {
                m_Scratch.clear();
            }
        }
        if (!m_Scratch.empty()) {
            // Halving search: e starts in the middle and moves by 0.25, 0.125 and so on, down when
            // the trial is too bright and up otherwise. Too bright at 0.5 leads to 0.25; too dark
            // there leads to 0.375. Ten steps add up to just under 0.5, so e stays between 0 and
            // 1.
            float e = 0.5f, s = 0.25f, l2 = l;
            for (int i = 0; i < 10; ++i) {
                // Each trial starts from the untouched frame and writes to the scratch picture, so
                // rounding and clipping don't pile up over the steps. Only the value found is
                // applied in place, after the loop.
                ReExpose(rgb, m_Scratch.data(), w, h, 0.5f, e);
                l2 = MP_MT_GetAverageLuminanceFull(m_Scratch.data(), float(w), float(h));
                qCDebug(lcTrace, " %f ", l2);
                if (std::fabs(l2 - m_fReferenceLuminance) < 0.001f)
                    break;
                e += l2 > m_fReferenceLuminance ? -s : s;
                s /= 2.0f;
            }
            ReExpose(rgb, rgb, w, h, 0.5f, e);
            qCDebug(lcTrace, "-> %f (changed)", l2);
        }
    }
    qCDebug(lcTiming, " -> %f ms \r", MP_UI_CalcTimeDifference(start));
}

// Prepares one converted frame in place. The preview match applies to every kind, the common
// brightness to flats and lights, and the turning to lights alone. The caller must pass a buffer
// of m_iWidth x m_iHeight RGB pixels that outlives AlignPending, because a light's pointer may be
// queued.
void CFrameStacker::AddFrame(unsigned short *rgb, float previewLuminance, const QString &path)
{
    const int w = m_iWidth, h = m_iHeight;
    // A RAW frame is matched to the brightness of its embedded preview.
    if (previewLuminance >= 0.0f) {
        const float d = previewLuminance - MP_UI_GetAverageLuminance(rgb, float(w), float(h));
        const float sign = d > 0.0f ? 1.0f : (d < 0.0f ? -1.0f : 0.0f);
        // The small exponent makes even slight differences count: d = 0.01 gives 0.01^0.175 =
        // 0.447 and so p1 = 0.72, while d = -0.01 gives 0.28. With d = 0 the value stays at 0.5.
        // The lower bound keeps p1 above zero when d nears -1.
        const float p1 = std::clamp(0.5f + sign * 0.5f * std::pow(std::fabs(d), 0.175f), 0.01f, 1.0f);
        ReExpose(rgb, rgb, w, h, 0.5f, p1);
    }
    double t = MP_UI_GetActualTime();
    if (m_eKind != eDark)
        CorrectLuminance(rgb, path);
    m_Times[eTimeLuminance] += MP_UI_CalcTimeDifference(t);
    t = MP_UI_GetActualTime();
    if (m_eKind == eLight)
        TurnLight(rgb, path);
    m_Times[eTimeTurn] += MP_UI_CalcTimeDifference(t);
    // Counted last, because CorrectLuminance and TurnLight both recognise the reference frame by a
    // count of 0.
    ++m_iProcessed;
}

// One byte a pixel. An empty vector stands for failed allocation, so users of a map test for that
// and leave out their step instead of ending the run.
std::vector<unsigned char> CFrameStacker::NewMap() const
{
    std::vector<unsigned char> map;
    try {
        map.resize(std::size_t(m_iWidth) * std::size_t(m_iHeight));
    } catch (const std::bad_alloc &) {
        map.clear();
    }
    return map;
}

void CFrameStacker::TurnLight(unsigned short *rgb, const QString &path)
{
    const int w = m_iWidth, h = m_iHeight;
    if (m_iProcessed == 0) {
        // The reference light: the bitmaps every later light is compared
        // with, and the luminance weights of this scene.
        m_AlignMap = NewMap();
        m_TurnMap = NewMap();
        m_ScratchMap = NewMap();
        m_CurrentMap = NewMap();
        // The weights are taken from this scene before the bitmaps are made; Params reads them
        // back for every later kernel call.
        MP_UI_SetLuminanceRGBFromBuffer(rgb, w, h, 1);
        if (m_OnLuminanceWeights) {
            float r = 0.0f, g = 0.0f, b = 0.0f;
            MP_UI_GetLuminanzConvRGB(&r, &g, &b);
            m_OnLuminanceWeights(r, g, b);
        }
        if (!m_TurnMap.empty() && !m_ScratchMap.empty()) {
            MP_convertToMTB2(rgb, m_TurnMap.data(), w, h, nullptr, nullptr, nullptr);
            MP_smoothMTB(2, w, h, m_TurnMap.data(), m_ScratchMap.data());
        }
        // The alignment bitmap is taken at a normalised brightness and the
        // frame is brought back afterwards.
        const float l = MP_UI_GetAverageLuminance(rgb, float(w), float(h));
        // With an average of 0.3 the frame goes from 0.5 to 0.7 for the bitmap, and the second
        // call swaps the two values to undo it. Both calls must use the same l.
        ReExpose(rgb, rgb, w, h, 0.5f, 1.0f - l);
        if (!m_ScratchMap.empty() && !m_AlignMap.empty()) {
            MP_convertToMTB(rgb, m_AlignMap.data(), w, h, nullptr, nullptr, nullptr);
            MP_smoothMTB(2, w, h, m_AlignMap.data(), m_ScratchMap.data());
        }
        ReExpose(rgb, rgb, w, h, 1.0f - l, 0.5f);
        // The reference is not queued, since the others are aligned to it; its pixels still reach
        // the sum through the batch's buffers.
        return;
    }
    // Without a reference bitmap nothing can be aligned. The light is then neither turned nor
    // queued, but it is still summed as it is.
    if (m_AlignMap.empty())
        return;
    if (!m_CurrentMap.empty() && !m_ScratchMap.empty() && !m_TurnMap.empty()) {
        const double t = MP_UI_GetActualTime();
        MP_convertToMTB2(rgb, m_CurrentMap.data(), w, h, nullptr, nullptr, nullptr);
        MP_smoothMTB(2, w, h, m_CurrentMap.data(), m_ScratchMap.data());
        const float c0 = MP_MT_calcMTBcongruenceFull(m_TurnMap.data(), m_CurrentMap.data(), w, h);
        // Mirroring and flipping together make a half turn. It is tried on the small bitmap first,
        // and the picture itself is turned only if the match improves: 0.62 upright against 0.81
        // turned leads to a turn, while a tie leaves the frame alone.
        MP_MT_MirrorImageBuffer_uchar(m_CurrentMap.data(), w, h);
        MP_MT_FlipImageBuffer_uchar(m_CurrentMap.data(), w, h);
        const float c1 = MP_MT_calcMTBcongruenceFull(m_TurnMap.data(), m_CurrentMap.data(), w, h);
        const bool turn = c1 > c0;
        if (turn) {
            MP_MT_MirrorImageBuffer_ushort3(rgb, w, h);
            MP_MT_FlipImageBuffer_ushort3(rgb, w, h);
            ++m_iTurned;
        }
        qCDebug(lcTrace, "%s: 180 Congruence: %f - %f%s", LogName(path).toLocal8Bit().constData(), double(c0),
                double(c1), turn ? " - flipped" : " - not flipped");
        qCDebug(lcTiming, " -> %f ms \r", MP_UI_CalcTimeDifference(t));
    }
    // Queued after any turn, so that alignment starts from the right orientation.
    m_Pending.push_back(rgb);
}

// Runs one job for each queued light and waits for them, so the buffers hold the aligned pictures
// when Stack sums them. It does nothing for darks and flats, which never enter the queue.
void CFrameStacker::AlignPending()
{
    if (m_Pending.empty())
        return;
    const double t = MP_UI_GetActualTime();
    CAlignmentScheduler aligner(CAlignmentScheduler::kMaxLimit);
    // Each job takes a work area of 8 bytes a pixel for its searches: no more
    // run at once than the available memory holds, so a large batch waits
    // instead of over-committing the machine.
    aligner.LimitTo(MP_UI_getPossibleThreadsFromMemorySize(m_iWidth, m_iHeight, 8));
    for (unsigned short *rgb : m_Pending) {
        CAlignmentThread *job = aligner.Enqueue(eStackAlign);
        // Source and target are the same buffer, so the result replaces the frame. The reference
        // bitmap is shared by all jobs and must stay unchanged while they run.
        job->m_pSource = rgb;
        job->m_pTarget = rgb;
        job->m_iWidth = m_iWidth;
        job->m_iHeight = m_iHeight;
        job->m_fAccuracy = m_Align.fAccuracy;
        job->m_fSearchRadius = m_Align.fSearchRadius;
        job->m_pReferenceBitmap = m_AlignMap.data();
        job->m_iInterpolation = m_Align.iInterpolation;
        job->m_fFactor = 0.9f;
        job->m_iCellSize = 64;
        job->m_iPass = 1;
        job->m_pBuffer = nullptr;
    }
    aligner.Process();
    aligner.DestroyThreads();
    m_Pending.clear();
    m_Times[eTimeAlign] += MP_UI_CalcTimeDifference(t);
}

// The timers hold milliseconds and are printed as seconds. Lines with a constant 0.0 have no timer
// in m_Times.
void CFrameStacker::PrintSummary(double start) const
{
    const double s = 1000.0;
    qCDebug(lcTrace, "-------------------------------------");
    qCDebug(lcTiming, "%10.3f sec - Load Images", m_Times[eTimeLoad] / s);
    qCDebug(lcTiming, "%10.3f sec - Convert to 16-Bit", m_Times[eTimeConvert] / s);
    qCDebug(lcTiming, "%10.3f sec - Luminance Correction", m_Times[eTimeLuminance] / s);
    qCDebug(lcTiming, "%10.3f sec - Darkframe Calibration", 0.0);
    qCDebug(lcTiming, "%10.3f sec - Flatframe Calibration", 0.0);
    qCDebug(lcTiming, "%10.3f sec - 180\xc2\xb0 Rotation", m_Times[eTimeTurn] / s);
    qCDebug(lcTiming, "%10.3f sec - Alignment", m_Times[eTimeAlign] / s);
    qCDebug(lcTiming, "%10.3f sec - Sigma-Clipping", 0.0);
    qCDebug(lcTiming, "%10.3f sec - Temp-File handling", 0.0);
    qCDebug(lcTiming, "%10.3f sec - Memory handling", m_Times[eTimeMemory] / s);
    qCDebug(lcTrace, "-------------------------------------");
    qCDebug(lcTiming, "%10.3f sec - Full Stacking Time", MP_UI_CalcTimeDifference(start) / s);
}

bool CFrameStacker::Stack(QStringList paths)
{
    // The list is a copy, so the caller's order is kept. Sorting decides which frame comes first
    // and thereby serves as reference, whatever order the files were chosen in.
    paths.sort();
    const int n = std::min<int>(int(paths.size()), kMaxFrames);
    // At least 1, as the batch size is also the loop's step. Ten paths with a batch of 4 run as
    // 0..3, 4..7 and 8..9.
    const int batch = std::max(1, MP_UI_GetIdealThreadCount());
    const QString title = QCoreApplication::translate("ProgressWindowTitle", "Bildsequenz Stapeln");
    // Everything a previous run left behind is reset, so the object can be used again. The
    // reference luminance needs no reset, as the first flat or light sets it.
    m_iWidth = m_iHeight = m_iProcessed = m_iTurned = 0;
    m_sFirstPath.clear();
    m_Sum.clear();
    m_Master.clear();
    m_bNoAccumulator = false;
    for (double &t : m_Times)
        t = 0.0;
    const double start = MP_UI_GetActualTime();
    {
        TavProgressThread progress(1, 0);
        TavProgressThread::OpenCategory(1, false);
        TavProgressThread::SetTitle(title);
        TavProgressThread::AddMessage(1, 0.0f);
        for (int j = 0; j < n; j += batch) {
            const int end = std::min(j + batch, n);
            TavProgressThread::SetTitle(title + QString::asprintf(" - %d/%d", j, n));
            TavProgressThread::AddMessage(1, float(j) / float(n));
            double t = MP_UI_GetActualTime();
            MP_ClearBuffer();
            qCDebug(lcTrace);
            // Both vectors are indexed by k - j, the place within the batch. A null bitmap marks a
            // file that couldn't be loaded, and a negative luminance means there is no preview to
            // match.
            std::vector<FIBITMAP *> bitmaps(std::size_t(end - j), nullptr);
            std::vector<float> luminance(std::size_t(end - j), -1.0f);
            {
                CAlignmentScheduler loader(CAlignmentScheduler::kMaxLimit);
                for (int k = j; k < end; ++k)
                    loader.Enqueue(eLoadImage)->m_sPath = paths[k];
                loader.Process();
                for (int k = 0; k < loader.GetJobs().size(); ++k) {
                    // Jobs are matched to paths by the order in which they were queued. The
                    // results are copied out before DestroyThreads ends the jobs.
                    bitmaps[std::size_t(k)] = loader.GetJobs()[k]->m_pBitmap;
                    luminance[std::size_t(k)] = loader.GetJobs()[k]->m_fLoadValue;
                }
                loader.DestroyThreads();
            }
            m_Times[eTimeLoad] += MP_UI_CalcTimeDifference(t);
            TavProgressThread::AddMessage(1, float(j) / float(n));
            Helper::IMainWindowServices &mw = Helper::MainWindowOrDefault();
            // Every frame of the batch is converted (and, for lights, turned)
            // first; the lights are then aligned together and all are summed.
            std::vector<std::vector<unsigned short>> frames(std::size_t(end - j));
            for (int k = j; k < end; ++k) {
                FIBITMAP *&bitmap = bitmaps[std::size_t(k - j)];
                if (bitmap == nullptr)
                    continue;
                t = MP_UI_GetActualTime();
                // Must come before the size is read, as a quarter turn swaps width and height. The
                // returned bitmap replaces the old pointer and is the one unloaded below.
                bitmap = mw.RotateFreeImageByExifOrientation(bitmap);
                const int w = int(FreeImage_GetWidth(bitmap)), h = int(FreeImage_GetHeight(bitmap));
                // The first picture that loads fixes the size for the whole run, even if its
                // conversion fails later. The path is stored before the allocation, so a failure
                // is reported once and not for every frame.
                if (m_sFirstPath.isEmpty() && !m_bNoAccumulator) {
                    m_sFirstPath = paths[k];
                    m_iWidth = w;
                    m_iHeight = h;
                    try {
                        // 32 bits are enough for the frame limit: 30000 x 65535 = 1,966,050,000,
                        // below the maximum of 4,294,967,295.
                        m_Sum.assign(std::size_t(w) * std::size_t(h) * 3, 0u);
                    } catch (const std::bad_alloc &) {
                        m_Sum.clear();
                        m_bNoAccumulator = true;
                        TavProgressThread::AddMessage(
                            1,
                            QCoreApplication::translate("TavMainWindow",
                                                        "Nicht genug Speicher für das Stacking-Ergebnisbild"),
                            2);
                    }
                }
                std::vector<unsigned short> &rgb = frames[std::size_t(k - j)];
                // A frame of another size, or one without an accumulator, keeps an empty buffer.
                // That emptiness is the mark for "left out" in all later steps, which is why
                // failed allocation and conversion also clear it.
                if (!m_Sum.empty() && w == m_iWidth && h == m_iHeight) {
                    try {
                        rgb.resize(std::size_t(w) * std::size_t(h) * 3);
                    } catch (const std::bad_alloc &) {
                        rgb.clear();
                        TavProgressThread::AddMessage(
                            1,
                            QCoreApplication::translate("TavMainWindow",
                                                        "Nicht genug Speicher für die Bildverrechnung"),
                            2);
                    }
                    if (!rgb.empty() && !CExposure::own_FreeImage_ConvertToRGB16(bitmap, rgb.data(), false))
                        rgb.clear();
                }
                m_Times[eTimeConvert] += MP_UI_CalcTimeDifference(t);
                if (!rgb.empty())
                    AddFrame(rgb.data(), luminance[std::size_t(k - j)], paths[k]);
                SharedPixels::Unload(bitmap);
                bitmap = nullptr;
            }
            // Has to run before the summing, which reads the aligned pixels, and before
            // frames.clear(), which frees the buffers the queue points to.
            AlignPending();
            if (!m_Sum.empty()) {
                for (int k = j; k < end; ++k) {
                    std::vector<unsigned short> &rgb = frames[std::size_t(k - j)];
                    // The same test as before AddFrame, so exactly the frames counted in
                    // m_iProcessed enter the sum and the later division gives a true average.
                    if (!rgb.empty()) {
                        t = MP_UI_GetActualTime();
                        MP_UI_calcAddToStack(m_iWidth, m_iHeight, m_Sum.data(), rgb.data());
                        qCDebug(lcTiming, "Add to Stack: %f ms", MP_UI_CalcTimeDifference(t));
                    }
                    TavProgressThread::SetTitle(title + QString::asprintf(" - %d/%d", k + 1, n));
                    TavProgressThread::AddMessage(1, float(k + 1) / float(n));
                }
            }
            QDir().mkpath(QDir::tempPath() + QStringLiteral("/MELVARDQuorvelsStacking/"));
            t = MP_UI_GetActualTime();
            frames.clear();
            m_Times[eTimeMemory] += MP_UI_CalcTimeDifference(t);
            TavProgressThread::AddMessage(1, float(end) / float(n));
        }
    }
    m_AlignMap.clear();
    m_TurnMap.clear();
    m_ScratchMap.clear();
    m_CurrentMap.clear();
    // Emptied for the next run as well: CorrectLuminance allocates the scratch picture only when
    // it is empty, and the next sequence may have another size.
    m_Scratch.clear();
    m_Scratch.shrink_to_fit();
    MP_ClearBuffer();
    PrintSummary(start);
    // Checked before the division, so m_iProcessed can't be 0 there. On failure the master stays
    // empty.
    if (m_Sum.empty() || m_iProcessed == 0)
        return false;
    try {
        m_Master.resize(m_Sum.size());
    } catch (const std::bad_alloc &) {
        m_Master.clear();
        return false;
    }
    // Whole-number division drops the remainder: a sum of 200 over 3 frames gives 66. An average
    // of 16-bit values can't exceed 65535, so the narrowing loses nothing.
    for (std::size_t i = 0; i < m_Sum.size(); ++i)
        m_Master[i] = (unsigned short)(m_Sum[i] / uint32_t(m_iProcessed));
    m_Sum.clear();
    m_Sum.shrink_to_fit();
    return true;
}
