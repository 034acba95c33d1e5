#pragma once
// Reads, or only checks, a list of image files in parallel: one CLoadThread
// per file, at most QThread::idealThreadCount() at once. The caller fills the
// queue, calls Load() (which blocks until every file is done or the user
// stops the load) and takes the bitmaps and values from the result lists in
// queue order. After a few seconds the
// progress window offers to stop the load; a stopped load ends the running
// decoding processes and leaves its threads behind, each freeing its own
// result when it ends.
#include <QCoreApplication>
#include <QString>
#include <QThread>
#include <QVector>

#include "exposure/decodechild.h"
#include "exposure/picturefile.h"
#include "exposure/picturepages.h"

#include <atomic>
#include <cstdint>
#include <memory>

struct FIBITMAP;

// The brightness of the 8-bit preview FreeImage gives of a RAW file (its
// embedded preview where it has one, else its development in 8 bits), from
// a load with PictureFile::kRawPreviewAndDevelopment: one decoding for the
// picture and its brightness. The load's preview is unloaded and cleared;
// `fallback` where the brightness cannot be taken.
float TakeRawPreviewLuminance(PictureFile::SLoadResult &loaded, float fallback);

// The average luminance of the 8-bit preview FreeImage gives of a RAW
// development without an embedded preview (its BT.709 output curve over the
// 48-bit development), as MP_UI_GetAverageLuminance gives it of that preview
// widened to 16 bits; fallback when it cannot be taken.
float PreviewLuminanceOfDevelopment(FIBITMAP *developed, float fallback);

class CLoadThread : public QThread {
    Q_OBJECT

public:
    CLoadThread(const QString &path, bool load);
    ~CLoadThread() override;

    // The marker result of a readable picture that was only checked.
    static FIBITMAP *CheckedMarker() { return reinterpret_cast<FIBITMAP *>(quintptr(1)); }

    QString m_sPath;
    bool m_bLoad;
    FIBITMAP *m_pResult = nullptr;
    float m_fValue = -1.0f;
    // A null result whose cause the picture reader already told the user.
    bool m_bReported = false;
    // The hold of the loader's picture pages (0: none), see
    // CImageLoader::MakeExposurePages.
    std::uint64_t m_uPagesHold = 0;

    // The loader no longer waits for this thread: true when the thread still
    // runs and frees its result itself; false when it had finished, and the
    // result is the caller's to free. A running decoding process is ended at
    // once, so its memory comes back.
    bool Abandon();

protected:
    void run() override;

private:
    enum EState { eRunning, eDone, eAbandoned };
    std::atomic<int> m_iState{eRunning};
    DecodeChild::CStop m_Stop;
};

class CImageLoader {
    Q_DECLARE_TR_FUNCTIONS(CImageLoader)

public:
    CImageLoader();
    ~CImageLoader();

    void Enqueue(const QString &path, bool load);
    void Load();
    bool HasNext() const;
    bool AllFinished() const;
    void UpdateProgressBar();
    void DestroyThreads();

    // Only for tests: the number of threads started at once.
    void SetLimit(int limit) { m_iLimit = limit; }
    int GetLimit() const { return m_iLimit; }
    // Only for tests: how long a load runs before the stop is offered.
    void SetCancelOfferDelay(int ms) { m_iCancelOfferMs = ms; }

    // The user stopped the last Load: every result is null and reported.
    bool WasCancelled() const { return m_bCancelled; }

    // The loaded pictures become exposures: the pictures of the exposure
    // and series made of the first full-size RAW development are made
    // ready while it decodes (PicturePages), for them to take; freed with
    // the loader where none took them. Called before Load.
    void MakeExposurePages();

    int m_iLimit;
    QVector<CLoadThread *> m_Queue;
    QVector<FIBITMAP *> m_Bitmaps;
    QVector<float> m_Values;
    QVector<bool> m_Reported; // per file: see CLoadThread::m_bReported

private:
    // Waits for a running thread; false when the user stopped the load.
    bool WaitFor(CLoadThread *thread);
    // Leaves every thread of the queue behind after a stop.
    void AbandonThreads();

    std::unique_ptr<PicturePages::CHold> m_pPages;
    int m_iCancelOfferMs = 3000;
    bool m_bCancelOffered = false;
    bool m_bCancelled = false;
    qint64 m_iStarted = 0;

    CImageLoader(const CImageLoader &) = delete;
    CImageLoader &operator=(const CImageLoader &) = delete;
};
