/*
 * Runs alignment, preview, map, load and save steps as thread jobs, and works through a list of
 * such jobs in batches. A caller queues a job, fills in its fields and calls Process, which blocks
 * until the whole list has finished; the outcome is then read from the job's own fields. The job's
 * type decides which step runs and which fields it uses. No locks are taken here, so jobs that may
 * run in the same batch must not write to the same buffers or exposure. The scheduler owns the
 * queued jobs, so results must be read before it destroys them.
 */
#include "alignment/alignmentthreads.h"

#include "exposure/exposure.h"
#include "exposure/seriesbufferfile.h"
#include "helper/helper_services.h"

#include <cstdint>
#include <limits>

// ------------------------------------------------------------------ CAlignmentThread

CAlignmentThread::CAlignmentThread(EAlignmentType type) : m_eType(type) {}

// Qt does not allow a running QThread to be destroyed. The wait returns at once for a job that was
// never started or has ended, and blocks otherwise.
CAlignmentThread::~CAlignmentThread()
{
    // A job is only destroyed after it was waited for; make sure of it.
    wait();
}

// Right and bottom are set to the width and height, one past the last pixel: 6000 x 4000 gives 0,
// 0, 6000, 4000. The shift, rotation and zoom steps receive pointers to these four fields, so
// leftovers of an earlier step must be cleared before a new alignment.
void CAlignmentThread::ResetRectangle()
{
    m_iLeft = 0;
    m_iTop = 0;
    m_iRight = m_iWidth;
    m_iBottom = m_iHeight;
}

// Returns 0 when there is no usable size, which the buffer cases of run treat as a failure. The
// product is formed in 64 bits because it can exceed the 32-bit result: 30000 x 25000 at 6 bytes
// is 4,500,000,000 and gives 0.
unsigned int CAlignmentThread::BufferBytes() const
{
    if (m_iWidth <= 0 || m_iHeight <= 0 || m_iBytesPerPixel <= 0)
        return 0;
    const uint64_t n = uint64_t(m_iWidth) * uint64_t(m_iHeight) * uint64_t(m_iBytesPerPixel);
    if (n > std::numeric_limits<unsigned int>::max())
        return 0;
    return unsigned(n);
}

int CAlignmentThread::RunShift()
{
    return MP_UI_buildAlignmentScroll(m_pBuffer, m_pSource, m_pTarget, m_iWidth, m_iHeight, &m_fCongruenceBefore,
                                      m_fAccuracy, m_fSearchRadius, &m_fCongruenceAfter, &m_iLeft, &m_iTop, &m_iRight,
                                      &m_iBottom, m_pReferenceBitmap);
}

int CAlignmentThread::RunRotation()
{
    return MP_UI_buildAlignmentRotate(m_iPass, m_pBuffer, m_pSource, m_pTarget, m_iWidth, m_iHeight, m_fAccuracy, 0.1f,
                                      m_fFactor, m_iInterpolation, &m_fCongruenceBefore, &m_fCongruenceAfter, &m_iLeft,
                                      &m_iTop, &m_iRight, &m_iBottom, m_pReferenceBitmap);
}

int CAlignmentThread::RunZoom()
{
    return MP_UI_buildAlignmentZoom(m_iPass, m_pBuffer, m_pSource, m_pTarget, m_iWidth, m_iHeight, m_fAccuracy,
                                    m_fFactor, m_iInterpolation, &m_fCongruenceBefore, &m_fCongruenceAfter, &m_iLeft,
                                    &m_iTop, &m_iRight, &m_iBottom, m_pReferenceBitmap);
}

// The picture and the weight map are handled independently, each needing both its full and its
// preview buffer. A part that lacks one is left out, and m_iResult does not show it.
void CAlignmentThread::RunPreview()
{
    CExposure *e = m_pExposure;
    if (e == nullptr)
        return;
    const float w = float(e->m_uiWidth), h = float(e->m_uiHeight);
    const float pw = float(e->m_uiPreviewWidth), ph = float(e->m_uiPreviewHeight);
    if (e->m_pusBuffer != nullptr && e->m_pusPreviewBuffer != nullptr)
        MP_UI_zoomPreviewPicture(e->m_pusBuffer, e->m_pusPreviewBuffer, pw, ph, pw, w, h, 0.0f, 0.0f, w, h);
    if (e->m_pusMWeight != nullptr && e->m_pusMWeightPreview != nullptr)
        MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(reinterpret_cast<int16_t *>(e->m_pusMWeight),
                                                         reinterpret_cast<int16_t *>(e->m_pusMWeightPreview), 0, 0, 0,
                                                         0, pw, ph, pw, w, h, 0.0f, 0.0f, w, h);
}

namespace {

// The fallback lets a job run when no main window services are registered.
int ProjectSaveMode()
{
    Helper::IMainWindowServices *mw = Helper::MainWindowServices();
    return mw != nullptr ? mw->GetProjectSaveMode() : 8;
}

// The bytes per pixel matter for the limit: 30000 x 25000 fits as a weight map at 2 bytes
// (1,500,000,000) but gives 0 as a picture at 6. The value 0xFFFFFFFF is what -1 becomes in an
// unsigned field, and is refused even if the other side is 0.
unsigned int ExposureBytes(const CExposure *e, unsigned int bytesPerPixel)
{
    const uint64_t n = uint64_t(e->m_uiWidth) * uint64_t(e->m_uiHeight) * bytesPerPixel;
    if (e->m_uiWidth == 0xFFFFFFFFu || e->m_uiHeight == 0xFFFFFFFFu || n > std::numeric_limits<unsigned int>::max())
        return 0;
    return unsigned(n);
}

// Saving and loading walk an exposure alike: its picture (a synthetic one has
// none on disk) and its weight map; each part that fails or is missing sets
// bit 1 of the result.
template <class PictureIO, class MapIO>
int ExposureDataIO(const CExposure *e, PictureIO picture, MapIO map)
{
    // This check must stay ahead of the callbacks, which use the exposure without testing it.
    if (e == nullptr)
        return 1;
    int result = 0;
    const unsigned int pictureBytes = ExposureBytes(e, 6);
    const unsigned int mapBytes = ExposureBytes(e, 2);
    // The results are combined with OR, so a failed picture neither stops the map from being
    // handled nor gets hidden by a map that succeeds.
    if (!e->m_bSynthetic)
        result |= picture(pictureBytes);
    if (e->m_pusMWeight == nullptr || mapBytes == 0)
        result |= 1;
    else
        result |= map(mapBytes);
    return result;
}

} // namespace

void CAlignmentThread::RunSaveExposureData()
{
    CExposure *e = m_pExposure;
    m_iResult |= ExposureDataIO(
        e,
        [&](unsigned int bytes) {
            return SaveSeriesPicture(e->m_pusBuffer, int(e->m_uiWidth), int(e->m_uiHeight), bytes, ProjectSaveMode(),
                                     m_sPath1);
        },
        [&](unsigned int) { return SaveSeriesMap(e->m_pusMWeight, int(e->m_uiWidth), int(e->m_uiHeight), m_sPath2); });
}

// A file of this program's format is decoded with the mode stored in it; the
// project's save mode only decodes files of older saves.
void CAlignmentThread::RunLoadExposureData()
{
    CExposure *e = m_pExposure;
    // The weight map buffer must be allocated before the job starts: with a null one the map file
    // is not read and the result gets 1.
    m_iResult |= ExposureDataIO(
        e,
        [&](unsigned int bytes) {
            return LoadSeriesPicture(e->m_pusBuffer, int(e->m_uiWidth), int(e->m_uiHeight), bytes, ProjectSaveMode(),
                                     m_sPath1);
        },
        [&](unsigned int) { return LoadSeriesMap(e->m_pusMWeight, int(e->m_uiWidth), int(e->m_uiHeight), m_sPath2); });
}

// The cases differ in how they report: some assign m_iResult, the save and load cases OR into it,
// and others, such as crop, preview and mirror, leave it as it was.
void CAlignmentThread::run()
{
    switch (int(m_eType)) {
    case eShift:
        ResetRectangle();
        m_iResult = RunShift();
        break;
    case eDetail:
        m_iResult = MP_UI_buildAlignmentDetail(m_pBuffer, m_pSource, m_pTarget, m_iWidth, m_iHeight, m_iInterpolation,
                                               m_fAccuracy, m_fSearchRadius, m_fFactor, m_iCellSize,
                                               &m_fCongruenceBefore, &m_fCongruenceAfter, m_pReferenceBitmap);
        break;
    case eMicroDetail:
        m_iResult =
            MP_UI_buildAlignmentMicroDetail(m_pBuffer, m_pSource, m_pTarget, m_iWidth, m_iHeight, m_iInterpolation,
                                            &m_fCongruenceBefore, &m_fCongruenceAfter, m_pReferenceBitmap);
        break;
    case eCrop:
    case eCropRescale:
        // The rectangle is not reset here, as it is the input: the caller must have set it.
        if (m_pExposure != nullptr)
            m_pExposure->Resize(m_iLeft, m_iTop, m_iRight, m_iBottom, m_eType == eCropRescale);
        break;
    case ePreview:
    case ePreviewAfterLoad: RunPreview(); break;
    case eBlurMap:
        // The map is blurred in place, with source and destination the same buffer of signed
        // 16-bit values. If something is missing, m_iResult keeps its earlier value.
        if (m_pMap != nullptr && m_pParams != nullptr && m_iWidth > 0 && m_iHeight > 0) {
            short *map = reinterpret_cast<short *>(m_pMap);
            if (MP_UI_GetPainterPanoramaMode() == 1)
                m_iResult = MP_BlurSignedShortBufferNoClip(m_iWidth, m_iHeight, map, map, 2, 2, m_pParams);
            else
                m_iResult = MP_BlurSignedShortBuffer(m_iWidth, m_iHeight, map, map, 2, 2, m_pParams);
        }
        break;
    case eDeGhost:
        m_iResult = MP_CalcDeGhost(m_iPreviewWidth, m_iPreviewHeight, m_iWidth, m_iHeight, m_pTarget,
                                   m_pReferenceBitmap, m_fStrength, reinterpret_cast<int16_t *>(m_pMapPreview),
                                   reinterpret_cast<int16_t *>(m_pMap));
        break;
    case eOptimizeExpose:
        m_iResult = MP_UI_OptimizeSingleExpose(m_iWidth, m_iHeight, m_iPreviewWidth, m_iPreviewHeight, m_pSource,
                                               m_pTarget, m_fCurrentLuminance, m_fTargetLuminance, m_pSourcePreview);
        break;
    case eSaveExposureData: RunSaveExposureData(); break;
    case eLoadExposureData: RunLoadExposureData(); break;
    case eRotateLeft:
        if (m_pExposure != nullptr)
            m_pExposure->RotateLeft();
        break;
    case eRotateRight:
        if (m_pExposure != nullptr)
            m_pExposure->RotateRight();
        break;
    case eMirror:
        if (m_pExposure != nullptr)
            m_pExposure->Mirror();
        break;
    case eFlip:
        if (m_pExposure != nullptr)
            m_pExposure->Flip();
        break;
    case eLuminanceMap:
        if (m_pMergeData != nullptr)
            MP_UI_calcHDRLuminanceMap(m_pMergeData, int(m_uiFirstRow), int(m_uiLastRow));
        break;
    case eRotation:
        ResetRectangle();
        m_iResult = RunRotation();
        break;
    case eZoom:
        ResetRectangle();
        m_iResult = RunZoom();
        break;
    case eLoadImage:
        if (Helper::IMainWindowServices *mw = Helper::MainWindowServices()) {
            m_pBitmap = mw->LoadImageToFiBitmap(m_sPath, &m_fLoadValue);
        } else {
            // Both fields are set so that a caller does not take leftover values for a loaded
            // picture.
            m_pBitmap = nullptr;
            m_fLoadValue = -1.0f;
        }
        break;
    case eStackAlign:
        // Reset once for the whole chain, not per step: all the passes below work on the same
        // rectangle fields, and a reset in between would drop what the earlier ones left there.
        ResetRectangle();
        // At most three shift passes, fewer as soon as one reports no improvement.
        for (int i = 0; i < 3; ++i) {
            m_iResult = RunShift();
            if (m_iResult == MP_ALIGN_NO_IMPROVEMENT)
                break;
        }
        // Rotation and zoom run whatever the shifts returned. Each overwrites m_iResult, so the
        // caller sees the code of the zoom.
        m_iResult = RunRotation();
        m_iResult = RunZoom();
        break;
    case eSaveBuffer: {
        const unsigned int bytes = BufferBytes();
        if (m_pBuffer == nullptr || bytes == 0)
            m_iResult |= 1;
        else
            m_iResult |= SaveSeriesDataBuffer(reinterpret_cast<const char *>(m_pBuffer), bytes, m_sPath);
        break;
    }
    case eLoadBuffer: {
        // A refused file is reported in the result; its buffer is zeroed.
        // The file's own form is read, so a change of the compression
        // option since it was written never loads garbage.
        const unsigned int bytes = BufferBytes();
        // The size comes from the job's width, height and bytes per pixel, not from the file, so
        // these must be set before loading.
        if (m_pBuffer == nullptr || bytes == 0)
            m_iResult |= 1;
        else
            m_iResult |= LoadSeriesDataBufferEitherForm(reinterpret_cast<char *>(m_pBuffer), bytes, m_sPath);
        break;
    }
    default:
        // 0, unused numbers and anything above 32: nothing to do.
        break;
    }
}

// ------------------------------------------------------------------ CAlignmentScheduler

CAlignmentScheduler::CAlignmentScheduler(int count)
{
    (void)count;
    // With multithreading off the jobs run one at a time. The count given by the caller has no
    // influence.
    m_iLimit = MP_UI_GetUseMultithreadingMode() == 0 ? 1 : kMaxLimit;
}

CAlignmentScheduler::~CAlignmentScheduler() { DestroyThreads(); }

CAlignmentThread *CAlignmentScheduler::Enqueue(EAlignmentType type) { return Enqueue(new CAlignmentThread(type)); }

// Takes ownership, so the job must come from new, be queued once and not be deleted by the caller.
// Nothing starts yet, which leaves time to fill in the fields through the returned pointer. A null
// job is passed back without being queued.
CAlignmentThread *CAlignmentScheduler::Enqueue(CAlignmentThread *job)
{
    if (job != nullptr)
        m_Jobs.append(job);
    return job;
}

// True for an empty list, so Process then returns at once. A job that was never started counts as
// unfinished.
bool CAlignmentScheduler::AllFinished() const
{
    for (const CAlignmentThread *job : m_Jobs) {
        if (!job->isFinished())
            return false;
    }
    return true;
}

// Each round starts waiting jobs in queue order up to the limit, then waits for them all: five
// jobs at a limit of 2 run as 2, 2 and 1. The slowest job of a round holds back the next. Finished
// jobs are not started again, so a later call runs just those queued since.
void CAlignmentScheduler::Process()
{
    while (!AllFinished()) {
        int started = 0;
        for (CAlignmentThread *job : m_Jobs) {
            if (!job->isRunning() && !job->isFinished()) {
                job->start(QThread::InheritPriority);
                ++started;
                // A limit of 0 or less would mean no cap, with all jobs in one round.
                if (m_iLimit > 0 && started >= m_iLimit)
                    break;
            }
        }
        for (CAlignmentThread *job : m_Jobs) {
            if (job->isRunning())
                job->wait();
        }
    }
}

// Pointers handed out by Enqueue are invalid afterwards. Deleting a job that still runs blocks
// until it ends. Clearing the list keeps the destructor from deleting the jobs a second time after
// an explicit call.
void CAlignmentScheduler::DestroyThreads()
{
    for (CAlignmentThread *job : m_Jobs)
        delete job;
    m_Jobs.clear();
}
