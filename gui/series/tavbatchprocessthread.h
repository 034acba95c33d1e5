// The batch run: loads every checked series at full size, merges and
// processes it with the run's preset (or fuses it into a 32-bit float
// picture) and saves it into the target folder. The thread reads only the
// settings snapshot the window took on the GUI thread when the run started;
// it touches no widget and no action, reports through the progress window's
// static functions and tells the window of every finished series by a
// queued signal.
#ifndef TAVBATCHPROCESSTHREAD_H
#define TAVBATCHPROCESSTHREAD_H

#include "document/cimagewriter.h"

#include "postprocessing/postprocessing.h"

#include "MP_calc.h"

#include <QString>
#include <QStringList>
#include <QThread>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>

struct FIBITMAP;
class CExposureSeries;
class CImageLoader;

// One series of the window as it stood when the run started.
struct SBatchSeriesJob {
    bool bChecked = false;
    QString sTitle;
    QStringList lstFiles;
};

// A listed file that was read but made no series: too small for the image
// model, outside the brightness range the automatic grouping takes, or
// refused for another reason.
struct SBatchSkippedFile {
    enum EReason { eTooSmall, eBrightness, eUnreadable, eOther };
    QString sPath;
    EReason eReason = eOther;
    QString sCause; // unreadable: the loader's own words, where it gave them

    // The file's name (after the last "/").
    QString Name() const;
    // Why it was skipped, as the window and the run's report say it; empty
    // for eOther.
    QString ReasonText() const;
};

// Everything the run reads, taken on the GUI thread.
struct SBatchRunSettings {
    QVector<SBatchSeriesJob> vecSeries; // in the window's list order
    QString sTargetFolder;
    QString sExtension; // item data of the format entry
    int iHDRMode = 0;
    CPostProcessing stack; // copy of the chosen preset's stack
    QString sKernelName;   // the HDR operator's settings
    float afParams[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS] = {};
    float fLumR = 0.299f, fLumG = 0.587f, fLumB = 0.114f;
    SSaveOptions saveOptions;
    QVector<SBatchSkippedFile> vecSkippedFiles; // files of the folder that made no series (or were unreadable)
    const std::atomic<bool> *pCancel = nullptr; // the window's cancel request
};

class TavBatchProcessThread : public QThread {
    Q_OBJECT
public:
    explicit TavBatchProcessThread(const SBatchRunSettings &settings) : m_Settings(settings) {}

    // Read after the thread has finished.
    int Succeeded() const { return m_iSucceeded; }
    int Failed() const { return m_iFailed; }
    const QStringList &FailedSeries() const { return m_lstFailed; }
    int Skipped() const { return m_lstSkipped.size(); }
    const QStringList &SkippedFiles() const { return m_lstSkipped; }
    // Checked series a cancel request left unprocessed; true when it came.
    int NotProcessed() const { return m_iNotProcessed; }
    bool WasCancelled() const { return m_bCancelled; }
    // The listed files the run skipped, with their reasons.
    const QVector<SBatchSkippedFile> &SkippedFileRecords() const { return m_Settings.vecSkippedFiles; }

    // The full-size picture of a series processed with the run's stack, in
    // the stack's shared work buffer (size in *width, *height); null when
    // the series could not be loaded. The series stays loaded for the save;
    // its full-size pictures are freed once the work buffer holds the copy.
    // `decoded` holds the job's files when they were read ahead (taken
    // over); `loaded` is called once the series is built, before its
    // calculation starts.
    static unsigned short *CalculateResult(const SBatchRunSettings &s, const SBatchSeriesJob &job,
                                           CExposureSeries &series, int *width, int *height,
                                           CImageLoader *decoded = nullptr,
                                           const std::function<void()> &loaded = std::function<void()>());
    // The series fused into a new 32-bit float RGB bitmap; null when it
    // could not be loaded or no memory was left.
    static FIBITMAP *Calculate32BitHDR(const SBatchRunSettings &s, const SBatchSeriesJob &job, CExposureSeries &series,
                                       CImageLoader *decoded = nullptr,
                                       const std::function<void()> &loaded = std::function<void()>());

signals:
    void removeBatchExposure(quint32 index);

protected:
    void run() override;

private:
    struct SWork;
    class CReadAhead;
    // The next checked series from m_iPosition on, calculated up to its
    // save; null when none is left or a cancel request came first.
    std::unique_ptr<SWork> StartNext(CReadAhead &ahead);
    void Calculate(SWork &work, CReadAhead &ahead);
    // Writes the calculated series; `alongside` (the next series' work) runs
    // beside the encoder once the picture has been handed to it.
    bool Save(SWork &work, const std::function<void()> &alongside);
    void Finish(const SWork &work, bool ok);

    int m_iPosition = -1;     // the next index of the list to look at
    QVector<int> m_vecPassed; // unchecked series looked at, told after the series before
    int m_iDone = 0;
    int m_iTotal = 0;
    double m_fStart = 0.0;

    SBatchRunSettings m_Settings;
    int m_iSucceeded = 0;
    int m_iFailed = 0;
    QStringList m_lstFailed;
    QStringList m_lstSkipped;
    int m_iNotProcessed = 0;
    bool m_bCancelled = false;
};

#endif
