#pragma once
// The fork/join pool for work repeated per exposure or per band: a caller
// enqueues jobs, fills their fields, runs Process() (batches of at most the
// limit, in enqueue order, each batch joined before the next) and reads the
// outputs before the scheduler is destroyed.
#include "MP_calc.h"

#include <algorithm>

#include <QString>
#include <QThread>
#include <QVector>

struct FIBITMAP;
class CExposure;

enum EAlignmentType : int {
    eShift = 1,
    eDetail = 2,
    eMicroDetail = 3,
    eCrop = 4,
    ePreview = 5,
    eBlurMap = 9,
    eDeGhost = 10,
    eOptimizeExpose = 11,
    eSaveExposureData = 15,
    eLoadExposureData = 16,
    ePreviewAfterLoad = 17,
    eRotateLeft = 18,
    eRotateRight = 19,
    eMirror = 20,
    eFlip = 21,
    eLuminanceMap = 22,
    eRotation = 23,
    eZoom = 24,
    eCropRescale = 26,
    eLoadImage = 27,
    eStackAlign = 29,
    eSaveBuffer = 30,
    eLoadBuffer = 31,
};

class CAlignmentThread : public QThread {
public:
    explicit CAlignmentThread(EAlignmentType type);
    ~CAlignmentThread() override;

    EAlignmentType m_eType;
    int m_iResult = 0;
    CExposure *m_pExposure = nullptr;
    unsigned short *m_pSource = nullptr;
    unsigned short *m_pTarget = nullptr;
    unsigned short *m_pSourcePreview = nullptr;
    unsigned short *m_pTargetPreview = nullptr;
    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iPreviewWidth = 0;
    int m_iPreviewHeight = 0;
    float m_fAccuracy = 0.0f;
    float m_fSearchRadius = 0.0f;
    int m_iCellSize = 0;
    float m_fFactor = 0.0f;
    float m_fCongruenceBefore = 0.0f;
    float m_fCongruenceAfter = 1.0f;
    int m_iLeft = 0;
    int m_iTop = 0;
    int m_iRight = 0;
    int m_iBottom = 0;
    unsigned char *m_pReferenceBitmap = nullptr;
    int m_iIndex = -1;
    MP_Params *m_pParams = nullptr;
    MP_HDR_DATA *m_pMergeData = nullptr;
    unsigned int m_uiFirstRow = 0;
    unsigned int m_uiLastRow = 0;
    unsigned short *m_pMap = nullptr;
    unsigned short *m_pMapPreview = nullptr;
    float m_fStrength = 0.5f;
    float m_fCurrentLuminance = 0.5f;
    float m_fTargetLuminance = 0.5f;
    QString m_sPath1;
    QString m_sPath2;
    unsigned char *m_pBuffer = nullptr;
    int m_iInterpolation = 0;
    int m_iPass = 0;
    float m_fLoadValue = -1.0f;
    FIBITMAP *m_pBitmap = nullptr;
    QString m_sPath;
    int m_iBytesPerPixel = 0;

protected:
    void run() override;

private:
    void ResetRectangle();
    int RunShift();
    int RunRotation();
    int RunZoom();
    void RunPreview();
    void RunSaveExposureData();
    void RunLoadExposureData();
    // width x height x bytes per pixel in bytes, 0 when a factor is not
    // positive or the product does not fit the file functions' size.
    unsigned int BufferBytes() const;
};

class CAlignmentScheduler {
public:
    // The memory probe's count is honoured by the Windows build only; here
    // the limit is 32, or 1 with the library's multithreading off.
    explicit CAlignmentScheduler(int count);
    ~CAlignmentScheduler();

    CAlignmentThread *Enqueue(EAlignmentType type);
    // Takes ownership of a job made by the caller (for jobs of derived types).
    CAlignmentThread *Enqueue(CAlignmentThread *job);
    void Process();
    bool AllFinished() const;
    void DestroyThreads();

    int GetLimit() const { return m_iLimit; }
    // Lowers the limit (never below 1), e.g. to the number of work buffers
    // that jobs share by index, so no two jobs on one buffer run at once.
    void LimitTo(int n) { m_iLimit = std::max(1, std::min(m_iLimit, n)); }
    const QVector<CAlignmentThread *> &GetJobs() const { return m_Jobs; }

    static constexpr int kMaxLimit = 32;

private:
    int m_iLimit;
    QVector<CAlignmentThread *> m_Jobs;

    CAlignmentScheduler(const CAlignmentScheduler &) = delete;
    CAlignmentScheduler &operator=(const CAlignmentScheduler &) = delete;
};
