#include "tavbatchprocessthread.h"

#include "cbatchrules.h"
#include "tavprogressthread.h"

#include "exposureseries/exposureseries.h"
#include "helper/helper_services.h"

#include <FreeImage.h>

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace {

constexpr unsigned kBatchCategory = 11;

QString Tr(const char* text) { return QCoreApplication::translate("TavBatchWindow", text); }

// Loads the series' files at full size with the run's HDR settings; false
// (and the reason in the report) when no picture could be had.
bool LoadSeries(const SBatchRunSettings& s, const SBatchSeriesJob& job, CExposureSeries& series)
{
    series.m_sOperatorKernel = s.sKernelName;
    std::memcpy(series.m_fOperatorParams, s.afParams, sizeof(series.m_fOperatorParams));
    TavProgressThread::AddMessage(kBatchCategory, Tr("Bildvorbereitung") + QStringLiteral(": ") + job.sTitle, 0);
    QVector<SExposure> requests;
    for (const QString& f : job.lstFiles) {
        SExposure r;
        r.sFilePath = f;
        requests.append(r);
    }
    series.AddSeries(requests);
    if (series.GetExposures().isEmpty() || series.m_pusBuffer == nullptr) {
        TavProgressThread::AddMessage(kBatchCategory,
                                      job.sTitle + QStringLiteral(": ") +
                                          Tr("Belichtungsreihe konnte nicht geladen werden."),
                                      2);
        return false;
    }
    return true;
}

// Full size while a series is built and processed, the preview size again
// afterwards (also on every early return).
struct SFullSizeScope
{
    SFullSizeScope() { Helper::EngineOptions().bPreview = false; }
    ~SFullSizeScope() { Helper::EngineOptions().bPreview = true; }
};

} // namespace

unsigned short* TavBatchProcessThread::CalculateResult(const SBatchRunSettings& s, const SBatchSeriesJob& job,
                                                       CExposureSeries& series, int* width, int* height)
{
    SFullSizeScope full;
    if (!LoadSeries(s, job, series))
        return nullptr;
    TavProgressThread::AddMessage(kBatchCategory, Tr("Post Processing") + QStringLiteral(": ") + job.sTitle, 0);
    CPostProcessing stack(s.stack);
    stack.SetAccordingExposureSeries(&series);
    const QSize size(int(series.m_uiWidth), int(series.m_uiHeight));
    CPostProcessing::InitBuffer(series.m_pusBuffer, size, size, false);
    unsigned short* result = CPostProcessing::GetBuffer();
    const QSize got = CPostProcessing::GetBufferSize();
    if (result == nullptr || got.width() < 1 || got.height() < 1)
        return nullptr; // the buffer reported the lack of memory
    // A failed step has been told in the progress window; its picture is
    // no result and is not written.
    if (!stack.Process(series.m_uiWidth, series.m_uiHeight, false))
        return nullptr;
    *width = got.width();
    *height = got.height();
    return CPostProcessing::GetBuffer();
}

FIBITMAP* TavBatchProcessThread::Calculate32BitHDR(const SBatchRunSettings& s, const SBatchSeriesJob& job,
                                                   CExposureSeries& series)
{
    SFullSizeScope full;
    if (!LoadSeries(s, job, series))
        return nullptr;
    const unsigned w = series.m_uiWidth, h = series.m_uiHeight;
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGBF, int(w), int(h));
    if (bitmap == nullptr)
        return nullptr;
    CExposure* e = series.GetExposures().first();
    const std::size_t pixels = std::size_t(w) * std::size_t(h);
    // The fusion normalises the weights of the exposures it holds; where all
    // of them are 0 it writes black. A series of one picture whose automatic
    // weight map was never filled would come out black all over, so such a
    // picture is weighed evenly: the fused image is then the picture itself.
    std::unique_ptr<unsigned short[]> even;
    const unsigned short* weights = e->m_pusAWeight;
    if (weights == nullptr || std::all_of(weights, weights + pixels, [](unsigned short v) { return v == 0; })) {
        even.reset(new (std::nothrow) unsigned short[pixels]);
        if (!even) {
            FreeImage_Unload(bitmap);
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
        data.weightmap[0] = const_cast<unsigned short*>(weights);
        data.manualweightmap[0] = reinterpret_cast<int16_t*>(e->m_pusMWeight);
        data.averageluminance[0] = e->m_fAvgLuminance;
    }
    data.reference = e->m_pusBuffer;
    data.sigmoid = 0.5f;
    data.fibitmap = bitmap;
    if (MP_UI_calcHDRfusionIntegralf32toFiBitmap(&data, 0, int(h), 4) != 0) {
        FreeImage_Unload(bitmap);
        return nullptr;
    }
    return bitmap;
}

bool TavBatchProcessThread::ProcessSeries(const SBatchSeriesJob& job)
{
    const SBatchRunSettings& s = m_Settings;
    const QString path = CBatchRules::UniqueOutputPath(s.sTargetFolder, job.sTitle, s.sExtension, job.lstFiles);
    if (path.isEmpty()) {
        TavProgressThread::AddMessage(kBatchCategory,
                                      CImageWriter::FileErrorText(s.sTargetFolder + QLatin1Char('/') + job.sTitle +
                                                                      s.sExtension,
                                                                  QString()),
                                      2);
        return false;
    }
    const QString name = path.mid(s.sTargetFolder.size() + 1);
    CExposureSeries series(CExposureSeries::eBatchSeries);
    if (s.iHDRMode == 0) {
        int w = 0, h = 0;
        unsigned short* result = CalculateResult(s, job, series, &w, &h);
        if (result == nullptr)
            return false;
        TavProgressThread::AddMessage(kBatchCategory, Tr("Speichere") + QLatin1Char(' ') + name, 0);
        const QString master = series.GetMaster() ? series.GetMaster()->m_sFilePath : job.lstFiles.value(0);
        return CImageWriter::SaveImageFile(path, result, 100, w, h, master, nullptr, s.saveOptions, 0);
    }
    FIBITMAP* bitmap = Calculate32BitHDR(s, job, series);
    if (bitmap == nullptr) {
        if (!series.GetExposures().isEmpty())
            TavProgressThread::AddMessage(kBatchCategory, Tr("Zu wenig Arbeitsspeicher"), 2);
        return false;
    }
    TavProgressThread::AddMessage(kBatchCategory, Tr("Speichere") + QLatin1Char(' ') + name, 0);
    const bool ok = CImageWriter::SaveImageFileFromFiBitmap(path, bitmap);
    FreeImage_Unload(bitmap);
    return ok;
}

void TavBatchProcessThread::run()
{
    const SBatchRunSettings& s = m_Settings;
    const int n = s.vecSeries.size();
    int total = 0;
    for (const SBatchSeriesJob& j : s.vecSeries)
        total += j.bChecked ? 1 : 0;
    MP_UI_SetAnimCount(0.0f);
    for (const QString& f : s.lstUnreadableFiles) {
        const QString name = f.mid(f.lastIndexOf(QLatin1Char('/')) + 1);
        TavProgressThread::AddMessage(kBatchCategory, name + QStringLiteral(": ") + Tr("Datei konnte nicht gelesen werden"),
                                      2);
        ++m_iFailed;
        m_lstFailed << name;
    }
    for (const SBatchSkippedFile& f : s.vecSkippedFiles) {
        const QString name = f.sPath.mid(f.sPath.lastIndexOf(QLatin1Char('/')) + 1);
        if (f.eReason == SBatchSkippedFile::eTooSmall)
            TavProgressThread::AddMessage(kBatchCategory,
                                          name + QStringLiteral(": ") + Tr("Bild kleiner als 500 × 500 Pixel, übersprungen"), 1);
        else if (f.eReason == SBatchSkippedFile::eBrightness)
            TavProgressThread::AddMessage(kBatchCategory,
                                          name + QStringLiteral(": ") + Tr("Bild zu dunkel oder zu hell, übersprungen"), 1);
        m_lstSkipped << name;
    }
    int done = 0;
    double elapsed = 0.0;
    // The series shown at the top of the window (the last in the list) first.
    for (int i = n - 1; i >= 0; --i) {
        const SBatchSeriesJob& job = s.vecSeries[i];
        if (!m_bCancelled && s.pCancel && s.pCancel->load())
            m_bCancelled = true;
        if (m_bCancelled) {
            // Counted, so the report accounts for every series of the run.
            m_iNotProcessed += job.bChecked ? 1 : 0;
            continue;
        }
        if (job.bChecked) {
            MP_UI_SetLuminanzConvRGB(s.fLumR, s.fLumG, s.fLumB);
            MP_UI_SetNewRandomSeed();
            MP_UI_SetAnimCount(MP_UI_GetAnimCount() + 1.0f);
            const double start = MP_UI_GetActualTime();
            if (ProcessSeries(job)) {
                ++m_iSucceeded;
            } else {
                ++m_iFailed;
                m_lstFailed << job.sTitle;
            }
            ++done;
            elapsed += MP_UI_CalcTimeDifference(start);
            TavProgressThread::AddMessage(kBatchCategory, CBatchRules::ProgressLine(done, total, elapsed), 1);
        }
        emit removeBatchExposure(quint32(i));
        TavProgressThread::AddMessage(kBatchCategory, n > 0 ? 1.0f - float(i) / float(n) : 1.0f);
    }
    // The report of the run: how many results were written, which series
    // failed (each failure has its own error line above), which files were
    // skipped, and whether a cancel request ended it early.
    const bool problems = m_iFailed > 0 || m_bCancelled;
    TavProgressThread::AddMessage(kBatchCategory,
                                  CBatchRules::RunSummary(m_iSucceeded, m_iFailed, m_lstSkipped.size(), m_bCancelled,
                                                          m_iNotProcessed),
                                  problems ? 2 : 0);
    if (!m_lstFailed.isEmpty())
        TavProgressThread::AddMessage(kBatchCategory, Tr("Fehlgeschlagen") + QStringLiteral(": ") +
                                                          m_lstFailed.join(QStringLiteral(", ")),
                                      2);
    if (!m_lstSkipped.isEmpty())
        TavProgressThread::AddMessage(kBatchCategory, Tr("Übersprungen") + QStringLiteral(": ") +
                                                          m_lstSkipped.join(QStringLiteral(", ")),
                                      1);
}
