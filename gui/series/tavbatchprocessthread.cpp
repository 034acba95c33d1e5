#include "tavbatchprocessthread.h"

#include "cbatchrules.h"
#include "services/tavprogressthread.h"
#include "exposure/sharedpixels.h"

#include "exposureseries/exposureseries.h"
#include "helper/helper_services.h"
#include "helper/helper_utils.h"
#include "imageloader/imageloader.h"

#include <FreeImage.h>

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace {

constexpr unsigned kBatchCategory = 11;

QString Tr(const char *text) { return QCoreApplication::translate("TavBatchWindow", text); }

// Loads the series' files at full size with the run's HDR settings; false
// (and the reason in the report) when no picture could be had.
bool LoadSeries(const SBatchRunSettings &s, const SBatchSeriesJob &job, CExposureSeries &series, CImageLoader *decoded)
{
    series.m_sOperatorKernel = s.sKernelName;
    std::memcpy(series.m_fOperatorParams, s.afParams, sizeof(series.m_fOperatorParams));
    TavProgressThread::AddMessage(kBatchCategory, Tr("Bildvorbereitung") + QStringLiteral(": ") + job.sTitle, 0);
    QVector<SExposure> requests;
    for (const QString &f : job.lstFiles) {
        SExposure r;
        r.sFilePath = f;
        requests.append(r);
    }
    series.AddSeries(requests, decoded);
    if (series.GetExposures().isEmpty() || series.m_pusBuffer == nullptr) {
        TavProgressThread::AddMessage(
            kBatchCategory, job.sTitle + QStringLiteral(": ") + Tr("Belichtungsreihe konnte nicht geladen werden."), 2);
        return false;
    }
    return true;
}

// Once the stack's work buffer holds its copy, the series' own full-size
// pictures are read by nothing more: the stack works on the copy (and keeps
// a copy of its own for the steps that blend with the original), the save
// needs the master's path alone. Freed here, they do not stand beside the
// stack's scratch, the next series' read-ahead and the last one's encoder.
void ReleaseFullSizePictures(CExposureSeries &series)
{
    for (CExposure *e : series.GetExposures()) {
        if (e->m_pusBuffer != series.m_pusBuffer)
            delete[] e->m_pusBuffer;
        e->m_pusBuffer = nullptr;
    }
    delete[] series.m_pusBuffer;
    series.m_pusBuffer = nullptr;
}

// Full size while a series is built and processed, the preview size again
// afterwards (also on every early return).
struct SFullSizeScope {
    SFullSizeScope() { Helper::EngineOptions().bPreview = false; }
    ~SFullSizeScope() { Helper::EngineOptions().bPreview = true; }
};

} // namespace

QString SBatchSkippedFile::Name() const { return sPath.mid(sPath.lastIndexOf(QLatin1Char('/')) + 1); }

QString SBatchSkippedFile::ReasonText() const
{
    switch (eReason) {
    case eTooSmall: return Tr(QT_TRANSLATE_NOOP("TavBatchWindow", "Bild kleiner als 500 × 500 Pixel, übersprungen"));
    case eBrightness: return Tr(QT_TRANSLATE_NOOP("TavBatchWindow", "Bild zu dunkel oder zu hell, übersprungen"));
    case eUnreadable:
        // Empty, cut off, no picture, ...: the cause the main window gives
        // for the same file; the plain line where the loader named none.
        return sCause.isEmpty() ? Tr(QT_TRANSLATE_NOOP("TavBatchWindow", "Datei konnte nicht gelesen werden")) : sCause;
    case eOther: break;
    }
    return QString();
}

unsigned short *TavBatchProcessThread::CalculateResult(const SBatchRunSettings &s, const SBatchSeriesJob &job,
                                                       CExposureSeries &series, int *width, int *height,
                                                       CImageLoader *decoded, const std::function<void()> &loaded)
{
    SFullSizeScope full;
    const bool ok = LoadSeries(s, job, series, decoded);
    if (loaded)
        loaded();
    if (!ok)
        return nullptr;
    TavProgressThread::AddMessage(kBatchCategory, Tr("Post Processing") + QStringLiteral(": ") + job.sTitle, 0);
    CPostProcessing stack(s.stack);
    stack.SetAccordingExposureSeries(&series);
    const QSize size(int(series.m_uiWidth), int(series.m_uiHeight));
    CPostProcessing::InitBuffer(series.m_pusBuffer, size, size, false);
    unsigned short *result = CPostProcessing::GetBuffer();
    const QSize got = CPostProcessing::GetBufferSize();
    if (result == nullptr || got.width() < 1 || got.height() < 1)
        return nullptr; // the buffer reported the lack of memory
    ReleaseFullSizePictures(series);
    // A failed step has been told in the progress window; its picture is
    // no result and is not written.
    if (!stack.Process(series.m_uiWidth, series.m_uiHeight, false))
        return nullptr;
    *width = got.width();
    *height = got.height();
    return CPostProcessing::GetBuffer();
}

FIBITMAP *TavBatchProcessThread::Calculate32BitHDR(const SBatchRunSettings &s, const SBatchSeriesJob &job,
                                                   CExposureSeries &series, CImageLoader *decoded,
                                                   const std::function<void()> &loaded)
{
    SFullSizeScope full;
    const bool ok = LoadSeries(s, job, series, decoded);
    if (loaded)
        loaded();
    if (!ok)
        return nullptr;
    const unsigned w = series.m_uiWidth, h = series.m_uiHeight;
    FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGBF, int(w), int(h));
    if (bitmap == nullptr)
        return nullptr;
    CExposure *e = series.GetExposures().first();
    const std::size_t pixels = std::size_t(w) * std::size_t(h);
    // The fusion normalises the weights of the exposures it holds; where all
    // of them are 0 it writes black. A series of one picture whose automatic
    // weight map was never filled would come out black all over, so such a
    // picture is weighed evenly: the fused image is then the picture itself.
    std::unique_ptr<unsigned short[]> even;
    const unsigned short *weights = e->m_pusAWeight;
    if (weights == nullptr || std::all_of(weights, weights + pixels, [](unsigned short v) { return v == 0; })) {
        even.reset(new (std::nothrow) unsigned short[pixels]);
        if (!even) {
            SharedPixels::Unload(bitmap);
            return nullptr;
        }
        std::fill(even.get(), even.get() + pixels, (unsigned short)65535);
        weights = even.get();
    }
    MP_HDR_DATA data;
    std::memset(&data, 0, sizeof(data));
    data.width = int(w);
    data.height = int(h);
    if (e->m_bActive) {
        data.picture[0] = e->m_pusBuffer;
        data.weightmap[0] = const_cast<unsigned short *>(weights);
        data.manualweightmap[0] = reinterpret_cast<int16_t *>(e->m_pusMWeight);
        data.averageluminance[0] = e->m_fAvgLuminance;
    }
    data.reference = e->m_pusBuffer;
    data.sigmoid = 0.5f;
    data.fibitmap = bitmap;
    if (MP_UI_calcHDRfusionIntegralf32toFiBitmap(&data, 0, int(h), 4) != 0) {
        SharedPixels::Unload(bitmap);
        return nullptr;
    }
    return bitmap;
}

// One checked series of the run on its way: calculated, then saved.
struct TavBatchProcessThread::SWork {
    int iIndex = -1;
    QString sPath; // empty: no free name in the target folder
    std::unique_ptr<CExposureSeries> series;
    unsigned short *pusResult = nullptr; // the stack's shared work buffer
    int iWidth = 0, iHeight = 0;
    FIBITMAP *pHDR = nullptr; // the float picture of the HDR mode
    QString sMaster;

    ~SWork()
    {
        if (pHDR)
            SharedPixels::Unload(pHDR);
    }
};

// The files of the next series, read on a thread of their own while the
// series before is calculated. One series at most is read ahead, and only
// the very series the run takes next; what a cancel leaves unused is freed.
class TavBatchProcessThread::CReadAhead {
public:
    ~CReadAhead() { Drop(); }

    void Start(int index, const QStringList &files)
    {
        Drop();
        m_pLoader.reset(new CImageLoader);
        for (const QString &f : files)
            if (!f.isEmpty())
                m_pLoader->Enqueue(f, true);
        CImageLoader *loader = m_pLoader.get();
        m_pThread.reset(QThread::create([loader] { loader->Load(); }));
        m_iIndex = index;
        m_pThread->start(QThread::InheritPriority);
    }

    // The read files of the series at `index` (waits for them); null when
    // they were not read ahead.
    std::unique_ptr<CImageLoader> Take(int index)
    {
        Wait();
        if (m_iIndex != index) {
            Drop();
            return nullptr;
        }
        m_iIndex = -1;
        return std::move(m_pLoader);
    }

    void Drop()
    {
        Wait();
        if (m_pLoader) {
            FreeBitmaps(*m_pLoader);
            m_pLoader.reset();
        }
        m_iIndex = -1;
    }

    static void FreeBitmaps(CImageLoader &loader)
    {
        for (FIBITMAP *&b : loader.m_Bitmaps)
            if (b != nullptr && b != CLoadThread::CheckedMarker()) {
                SharedPixels::Unload(b);
                b = nullptr;
            }
    }

private:
    void Wait()
    {
        if (m_pThread) {
            m_pThread->wait();
            m_pThread.reset();
        }
    }

    int m_iIndex = -1;
    std::unique_ptr<CImageLoader> m_pLoader;
    std::unique_ptr<QThread> m_pThread;
};

namespace {

// Read ahead are the pictures whose reading touches nothing but their own
// bitmap; a RAW development also sets the library's loaded-picture state,
// so a series with a RAW file is read in its turn.
bool MayReadAhead(const QStringList &files)
{
    Helper::IMainWindowServices &mw = Helper::MainWindowOrDefault();
    for (const QString &f : files) {
        if (f.isEmpty())
            continue;
        int format = mw.MP_FreeImage_GetFileType(f, 0);
        if (format == FIF_UNKNOWN)
            format = mw.MP_FreeImage_GetFIFFromFilename(f);
        if (format == FIF_RAW || format == FIF_UNKNOWN)
            return false;
    }
    return true;
}

} // namespace

std::unique_ptr<TavBatchProcessThread::SWork> TavBatchProcessThread::StartNext(CReadAhead &ahead)
{
    const SBatchRunSettings &s = m_Settings;
    for (; m_iPosition >= 0; --m_iPosition) {
        const int i = m_iPosition;
        if (!m_bCancelled && s.pCancel && s.pCancel->load())
            m_bCancelled = true;
        if (m_bCancelled) {
            // Counted, so the report accounts for every series of the run.
            for (int k = i; k >= 0; --k)
                m_iNotProcessed += s.vecSeries[k].bChecked ? 1 : 0;
            m_iPosition = -1;
            ahead.Drop();
            return nullptr;
        }
        if (!s.vecSeries[i].bChecked) {
            m_vecPassed.append(i);
            continue;
        }
        --m_iPosition;
        std::unique_ptr<SWork> work(new SWork);
        work->iIndex = i;
        Calculate(*work, ahead);
        return work;
    }
    ahead.Drop();
    return nullptr;
}

void TavBatchProcessThread::Calculate(SWork &work, CReadAhead &ahead)
{
    const SBatchRunSettings &s = m_Settings;
    const SBatchSeriesJob &job = s.vecSeries[work.iIndex];
    MP_UI_SetLuminanzConvRGB(s.fLumR, s.fLumG, s.fLumB);
    MP_UI_SetNewRandomSeed();
    MP_UI_SetAnimCount(MP_UI_GetAnimCount() + 1.0f);
    std::unique_ptr<CImageLoader> decoded = ahead.Take(work.iIndex);
    // Once this series is built, the files of the next one are read beside
    // its calculation (not past a cancel request).
    const int index = work.iIndex;
    auto readNext = [this, &ahead, index] {
        const SBatchRunSettings &rs = m_Settings;
        if (rs.pCancel && rs.pCancel->load())
            return;
        for (int k = index - 1; k >= 0; --k) {
            if (!rs.vecSeries[k].bChecked)
                continue;
            if (MayReadAhead(rs.vecSeries[k].lstFiles))
                ahead.Start(k, rs.vecSeries[k].lstFiles);
            return;
        }
    };
    work.series.reset(new CExposureSeries(CExposureSeries::eBatchSeries));
    if (s.iHDRMode == 0) {
        work.pusResult = CalculateResult(s, job, *work.series, &work.iWidth, &work.iHeight, decoded.get(), readNext);
        if (work.pusResult != nullptr)
            work.sMaster = work.series->GetMaster() ? work.series->GetMaster()->m_sFilePath : job.lstFiles.value(0);
    } else {
        work.pHDR = Calculate32BitHDR(s, job, *work.series, decoded.get(), readNext);
        if (work.pHDR == nullptr && !work.series->GetExposures().isEmpty())
            TavProgressThread::AddMessage(kBatchCategory, Tr("Zu wenig Arbeitsspeicher"), 2);
        // The fused picture is all the save needs.
        work.series.reset();
    }
    if (decoded)
        CReadAhead::FreeBitmaps(*decoded); // what the series did not take over
}

bool TavBatchProcessThread::Save(SWork &work, const std::function<void()> &alongside)
{
    const SBatchRunSettings &s = m_Settings;
    const SBatchSeriesJob &job = s.vecSeries[work.iIndex];
    // The name is chosen in the series' turn, once the series before it is
    // on the disk, so two series of one title never pick the same free name.
    work.sPath = CBatchRules::UniqueOutputPath(s.sTargetFolder, job.sTitle, s.sExtension, job.lstFiles);
    if (work.sPath.isEmpty()) {
        TavProgressThread::AddMessage(
            kBatchCategory,
            CImageWriter::FileErrorText(s.sTargetFolder + QLatin1Char('/') + job.sTitle + s.sExtension, QString()), 2);
        alongside();
        return false;
    }
    const QString name = work.sPath.mid(s.sTargetFolder.size() + 1);
    if (s.iHDRMode == 0) {
        if (work.pusResult == nullptr) {
            alongside();
            return false;
        }
        TavProgressThread::AddMessage(kBatchCategory, Tr("Speichere") + QLatin1Char(' ') + name, 0);
        // The writer has its own copy of the picture before `alongside`
        // runs: the next series may take the shared work buffer over.
        bool ran = false;
        auto step = [&work, &alongside, &ran] {
            ran = true;
            work.pusResult = nullptr;
            work.series.reset();
            alongside();
        };
        const bool ok = CImageWriter::SaveImageFile(work.sPath, work.pusResult, 100, work.iWidth, work.iHeight,
                                                    work.sMaster, nullptr, s.saveOptions, 0, CaptionPainter(), step);
        if (!ran)
            step(); // the writer gave up before it took the picture
        return ok;
    }
    if (work.pHDR == nullptr) {
        alongside();
        return false;
    }
    TavProgressThread::AddMessage(kBatchCategory, Tr("Speichere") + QLatin1Char(' ') + name, 0);
    const bool ok = CImageWriter::SaveImageFileFromFiBitmap(work.sPath, work.pHDR);
    SharedPixels::Unload(work.pHDR);
    work.pHDR = nullptr;
    alongside();
    return ok;
}

void TavBatchProcessThread::Finish(const SWork &work, bool ok)
{
    const SBatchRunSettings &s = m_Settings;
    const int n = s.vecSeries.size();
    if (ok) {
        ++m_iSucceeded;
    } else {
        ++m_iFailed;
        m_lstFailed << s.vecSeries[work.iIndex].sTitle;
    }
    ++m_iDone;
    TavProgressThread::AddMessage(kBatchCategory,
                                  CBatchRules::ProgressLine(m_iDone, m_iTotal, MP_UI_CalcTimeDifference(m_fStart)), 1);
    emit removeBatchExposure(quint32(work.iIndex));
    TavProgressThread::AddMessage(kBatchCategory, n > 0 ? 1.0f - float(work.iIndex) / float(n) : 1.0f);
}

void TavBatchProcessThread::run()
{
    const SBatchRunSettings &s = m_Settings;
    const int n = s.vecSeries.size();
    m_iTotal = 0;
    for (const SBatchSeriesJob &j : s.vecSeries)
        m_iTotal += j.bChecked ? 1 : 0;
    MP_UI_SetAnimCount(0.0f);
    // The files of the folder that give no picture to process (not a
    // picture, damaged, too small, too dark or too bright) are skipped, as
    // the listing skipped them: named, but no failure of the run, which
    // fails only where a series it took could not be calculated or saved.
    for (const SBatchSkippedFile &f : s.vecSkippedFiles) {
        const QString reason = f.ReasonText();
        if (!reason.isEmpty())
            TavProgressThread::AddMessage(kBatchCategory, f.Name() + QStringLiteral(": ") + reason, 1);
        m_lstSkipped << f.Name();
    }
    // The series shown at the top of the window (the last in the list)
    // first. The series run as a pipeline in list order: while one is
    // written, the next one is calculated, and while that one is
    // calculated, the files of the one after it are read. The results, the
    // counts and the signals come in list order as before.
    m_iDone = 0;
    m_fStart = MP_UI_GetActualTime();
    m_iPosition = n - 1;
    CReadAhead ahead;
    auto tellPassed = [this, n] {
        for (int i : m_vecPassed) {
            emit removeBatchExposure(quint32(i));
            TavProgressThread::AddMessage(kBatchCategory, n > 0 ? 1.0f - float(i) / float(n) : 1.0f);
        }
        m_vecPassed.clear();
    };
    std::unique_ptr<SWork> work = StartNext(ahead);
    while (work) {
        // The unchecked series before this one are told first.
        tellPassed();
        if (!m_bCancelled && s.pCancel && s.pCancel->load())
            m_bCancelled = true;
        if (m_bCancelled) {
            // A cancel request that came while this series was calculated
            // beside the last save: it is not written, and it and the
            // series after it are counted as not processed.
            ++m_iNotProcessed;
            for (int k = m_iPosition; k >= 0; --k)
                m_iNotProcessed += s.vecSeries[k].bChecked ? 1 : 0;
            m_iPosition = -1;
            break;
        }
        std::unique_ptr<SWork> next;
        const bool ok = Save(*work, [this, &next, &ahead] { next = StartNext(ahead); });
        Finish(*work, ok);
        work = std::move(next);
        // The freed pages of the series just written go back to the system
        // before the next save and calculation take theirs. Kept, the next
        // series' blocks do not always land on them, and the resident size
        // grew by a picture or two beyond what the pipeline holds at once
        // (0.9-1.15 GB at 24 MP against 0.88-0.94 GB); taking fresh pages
        // again costs the run less time than its runs differ by.
        Helper::ReturnFreedMemory();
    }
    tellPassed();
    ahead.Drop();
    Helper::ReturnFreedMemory();
    // The report of the run: how many results were written, which series
    // failed (each failure has its own error line above), which files were
    // skipped, and whether a cancel request ended it early.
    // A failed series is an error; a cancel the user asked for is not, it is
    // said as a warning and the run ends without the error's wait.
    TavProgressThread::AddMessage(
        kBatchCategory,
        CBatchRules::RunSummary(m_iSucceeded, m_iFailed, m_lstSkipped.size(), m_bCancelled, m_iNotProcessed),
        m_iFailed > 0 ? 2 : (m_bCancelled ? 1 : 0));
    if (!m_lstFailed.isEmpty())
        TavProgressThread::AddMessage(
            kBatchCategory, Tr("Fehlgeschlagen") + QStringLiteral(": ") + m_lstFailed.join(QStringLiteral(", ")), 2);
    if (!m_lstSkipped.isEmpty())
        TavProgressThread::AddMessage(
            kBatchCategory, Tr("Übersprungen") + QStringLiteral(": ") + m_lstSkipped.join(QStringLiteral(", ")), 1);
}
