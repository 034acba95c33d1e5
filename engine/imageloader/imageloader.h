#pragma once
// Reads, or only checks, a list of image files in parallel: one CLoadThread
// per file, at most QThread::idealThreadCount() at once. The caller fills the
// queue, calls Load() (which blocks until every file is done) and takes the
// bitmaps and values from the result lists in queue order.
#include <QCoreApplication>
#include <QString>
#include <QThread>
#include <QVector>

struct FIBITMAP;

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

protected:
    void run() override;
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

    int m_iLimit;
    QVector<CLoadThread *> m_Queue;
    QVector<FIBITMAP *> m_Bitmaps;
    QVector<float> m_Values;
    QVector<bool> m_Reported; // per file: see CLoadThread::m_bReported

private:
    CImageLoader(const CImageLoader &) = delete;
    CImageLoader &operator=(const CImageLoader &) = delete;
};
