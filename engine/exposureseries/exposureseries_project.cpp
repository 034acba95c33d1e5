// The series as a project participant: a handful of settings keys and the
// buffer files of its first exposure (picture and manual weight map).
//
// Saving never destroys what is on disk before the new data is there: each
// file is written under a temporary name and renamed over the old one only
// when complete, and every failed write is reported. The picture's stored
// form comes from a lossy transform, so it is applied to a copy; the picture
// in memory never carries the loss of a save. Loading checks the sizes and
// the save mode before anything is allocated, and a missing, short or
// damaged buffer file is reported instead of giving a black picture.
#include "exposureseries/exposureseries.h"

#include "alignment/alignmentthreads.h"
#include "exposure/picturelimits.h"
#include "exposure/seriesbufferfile.h"
#include "helper/helper_services.h"

#include "MP_calc.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string>

namespace {

// Largest picture the loader produces (the loader's own bounds), so that
// every buffer size fits the buffer files' 32-bit sizes.
constexpr uint64_t kMaxSide = PictureLimits::kMaxSide;
constexpr uint64_t kMaxPixels = PictureLimits::kMaxPixels;
// The transform's mode bits: 1, 2, 4 and 8.
constexpr int kKnownModeBits = 1 | 2 | 4 | 8;

void Log61()
{
    std::printf("%s\n", std::string(61, '_').c_str());
}

QString Tr(const char *text)
{
    return QCoreApplication::translate("CExposureSeries", text);
}

int CurrentSaveMode()
{
    Helper::IMainWindowServices *mw = Helper::MainWindowServices();
    return mw != nullptr ? mw->GetProjectSaveMode() : 8;
}

bool ValidSaveMode(int mode)
{
    return mode >= 0 && (mode & ~kKnownModeBits) == 0;
}

bool ValidSize(uint64_t w, uint64_t h)
{
    return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide && w * h <= kMaxPixels;
}

// Bytes of an exposure's full-size buffer of bpp bytes per pixel; 0 when
// the size is not a valid picture size.
unsigned int FullBytes(const CExposure *e, unsigned int bpp)
{
    if (!ValidSize(e->m_uiWidth, e->m_uiHeight))
        return 0;
    return unsigned(uint64_t(e->m_uiWidth) * e->m_uiHeight * bpp);
}

QString BufferPath(const QString &folder, const char *format)
{
    return folder + QDir::separator() + QString::asprintf(format, 0);
}

int ThreadCount(unsigned w, unsigned h, int factor)
{
    const int n = MP_UI_getPossibleThreadsFromMemorySize(int(std::min<unsigned>(w, 0x7FFFFFFF)),
                                                         int(std::min<unsigned>(h, 0x7FFFFFFF)), factor);
    if (MP_UI_GetShowExecuteKernelOutput() != 0)
        std::printf("Using up to %d threads at 32BIT\n", n);
    return n;
}

// One exposure's buffer files, saved or read alike: the picture (a synthetic
// exposure has none on disk) and the manual weight map; a part that fails or
// is missing is flagged, and either sets bit 1 of the result.
class CExposureFilesJob : public CAlignmentThread
{
public:
    using CAlignmentThread::CAlignmentThread;
    int m_iMode = 8;
    bool m_bPictureFailed = false;
    bool m_bMapFailed = false;

protected:
    virtual int PictureIO(CExposure *e) = 0;
    virtual int MapIO(CExposure *e, unsigned int bytes) = 0;

    void run() override
    {
        CExposure *e = m_pExposure;
        if (e == nullptr) {
            m_bPictureFailed = m_bMapFailed = true;
            m_iResult |= 1;
            return;
        }
        if (!e->m_bSynthetic)
            m_bPictureFailed = PictureIO(e) != 0;
        const unsigned int mapBytes = FullBytes(e, 2);
        if (e->m_pusMWeight == nullptr || mapBytes == 0)
            m_bMapFailed = true;
        else
            m_bMapFailed = MapIO(e, mapBytes) != 0;
        if (m_bPictureFailed || m_bMapFailed)
            m_iResult |= 1;
    }
};

// Saves one exposure's buffer files. The picture is transformed on a copy.
class CSaveExposureJob : public CExposureFilesJob
{
public:
    CSaveExposureJob() : CExposureFilesJob(eSaveExposureData) {}

protected:
    int PictureIO(CExposure *e) override
    {
        return SaveSeriesPicture(e->m_pusBuffer, int(e->m_uiWidth), int(e->m_uiHeight), FullBytes(e, 6), m_iMode,
                                 m_sPath1);
    }
    int MapIO(CExposure *e, unsigned int bytes) override
    {
        return SaveSeriesDataBuffer(reinterpret_cast<const char *>(e->m_pusMWeight), bytes, m_sPath2);
    }
};

// Reads one exposure's buffer files into its (already sized) buffers.
class CLoadExposureJob : public CExposureFilesJob
{
public:
    CLoadExposureJob() : CExposureFilesJob(eLoadExposureData) {}

protected:
    int PictureIO(CExposure *e) override
    {
        return LoadSeriesPicture(e->m_pusBuffer, int(e->m_uiWidth), int(e->m_uiHeight), FullBytes(e, 6), m_iMode,
                                 m_sPath1);
    }
    int MapIO(CExposure *e, unsigned int bytes) override
    {
        return LoadSeriesDataBuffer(reinterpret_cast<char *>(e->m_pusMWeight), bytes, m_sPath2);
    }
};

} // namespace

void CExposureSeries::SaveProject(QSettings &settings, QString const &dataFolder) const
{
    Helper::PostMessage(9, Tr("Speichere Projektdatei."), 0);
    settings.setValue(QStringLiteral("ExposureSeries/Size"), unsigned(m_Exposures.size()));
    settings.setValue(QStringLiteral("ExposureSeries/Width"), unsigned(m_uiWidth));
    settings.setValue(QStringLiteral("ExposureSeries/Height"), unsigned(m_uiHeight));
    settings.setValue(QStringLiteral("ExposureSeries/WidthPrev"), unsigned(m_uiPreviewWidth));
    settings.setValue(QStringLiteral("ExposureSeries/HeightPrev"), unsigned(m_uiPreviewHeight));
    settings.setValue(QStringLiteral("ExposureSeries/ScalingFactor"), MP_UI_GetPreviewScalingFactor());

    const double start = MP_UI_GetActualTime();
    Log61();
    std::printf("Save Project\n");
    MP_ClearBuffer();

    CAlignmentScheduler scheduler(ThreadCount(m_uiWidth, m_uiHeight, 14));
    const QString picturePath = BufferPath(dataFolder, "CMap%04i.dat");
    const QString mapPath = BufferPath(dataFolder, "MWMap%04i.dat");

    CSaveExposureJob *job = nullptr;
    const int count = m_Exposures.size();
    if (count > 0) {
        const CExposure *e = m_Exposures[0];
        const QString g = QStringLiteral("Exposure%1/").arg(0, 4, 10, QLatin1Char('0'));
        settings.setValue(g + QStringLiteral("FileName"), e->m_sFileName);
        settings.setValue(g + QStringLiteral("FilePath"), e->m_sFilePath);
        settings.setValue(g + QStringLiteral("Active"), e->m_bActive);
        settings.setValue(g + QStringLiteral("Master"), e->m_bMaster);
        settings.setValue(g + QStringLiteral("Dark"), e->m_bDark);
        settings.setValue(g + QStringLiteral("Flat"), e->m_bFlat);
        settings.setValue(g + QStringLiteral("Synthetic"), e->m_bSynthetic);
        settings.setValue(g + QStringLiteral("GlobalWeight"), e->m_fGlobalWeight);
        settings.setValue(g + QStringLiteral("ExposureValue"), e->m_fExposureValue);
        settings.setValue(g + QStringLiteral("AvgLuminance"), e->m_fAvgLuminance);

        job = new CSaveExposureJob;
        job->m_pExposure = const_cast<CExposure *>(e);
        job->m_sPath1 = picturePath;
        job->m_sPath2 = mapPath;
        job->m_iMode = CurrentSaveMode();
        scheduler.Enqueue(job);
        Helper::PostMessage(9,
                            Tr("Belichtungsreihenbild wird komprimiert") +
                                QStringLiteral(" ... %1/%2").arg(1).arg(count),
                            0, 0.75f / float(count));
    }

    Helper::PostMessage(9, Tr("Bitte Geduld"), 1);
    scheduler.Process();

    bool failed = false;
    auto writeFailed = [&] {
        failed = true;
        Helper::PostMessage(9, Tr("Dateifehler:") + QStringLiteral(" ") +
                                   Tr("Eine Datei konnte nicht geschrieben werden"),
                            2);
    };
    for (const CAlignmentThread *j : scheduler.GetJobs()) {
        if (j->m_iResult != 0)
            writeFailed();
    }
    // The keys are part of the save too: a settings file that cannot be
    // written is a failed save.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        writeFailed();
    if (!failed) {
        // Files the saved project no longer has: removed only now that the
        // new project is complete.
        if (count == 0 || m_Exposures[0]->m_bSynthetic)
            QFile::remove(picturePath);
        if (count == 0)
            QFile::remove(mapPath);
        Helper::PostMessage(9, Tr("Projekt gespeichert"), 0);
    }
    std::printf("%11.4f ms Save Project time\n", MP_UI_CalcTimeDifference(start));
}

void CExposureSeries::LoadProject(QSettings &settings, QString const &dataFolder)
{
    Helper::PostMessage(10, Tr("Lade Projektdatei."), 0);
    auto fail = [&](const QString &why) {
        for (CExposure *e : m_Exposures)
            delete e;
        m_Exposures.clear();
        m_pMaster = nullptr;
        if (!why.isEmpty())
            Helper::PostMessage(10, why, 2);
        Helper::PostMessage(10, QStringLiteral("Projekt could not be loaded"), 2);
    };

    const int count = settings.value(QStringLiteral("ExposureSeries/Size")).toInt();
    const qulonglong w = settings.value(QStringLiteral("ExposureSeries/Width")).toULongLong();
    const qulonglong h = settings.value(QStringLiteral("ExposureSeries/Height")).toULongLong();
    const qulonglong pw = settings.value(QStringLiteral("ExposureSeries/WidthPrev")).toULongLong();
    const qulonglong ph = settings.value(QStringLiteral("ExposureSeries/HeightPrev")).toULongLong();
    // Sizes from the file are checked before anything depends on them; a
    // project without exposure may carry no sizes at all.
    const bool sizesValid = ValidSize(w, h) && ValidSize(pw, ph);
    if (count > 0 && !sizesValid) {
        m_uiWidth = m_uiHeight = m_uiPreviewWidth = m_uiPreviewHeight = 0;
        fail(Tr("Dateifehler:") + QStringLiteral(" ") + Tr("Ungültige Bildgröße in der Projektdatei"));
        return;
    }
    m_uiWidth = sizesValid ? uint32_t(w) : 0;
    m_uiHeight = sizesValid ? uint32_t(h) : 0;
    m_uiPreviewWidth = sizesValid ? uint32_t(pw) : 0;
    m_uiPreviewHeight = sizesValid ? uint32_t(ph) : 0;
    const float scaling = settings.value(QStringLiteral("ExposureSeries/ScalingFactor")).toFloat();
    if (std::isfinite(scaling))
        MP_UI_SetPreviewScalingFactor(scaling);

    const int mode = CurrentSaveMode();
    bool modeValid = ValidSaveMode(mode);
    if (settings.contains(QStringLiteral("SaveMode"))) {
        bool ok = false;
        const int stored = settings.value(QStringLiteral("SaveMode")).toInt(&ok);
        modeValid = modeValid && ok && ValidSaveMode(stored);
    }

    double start = MP_UI_GetActualTime();
    Log61();
    std::printf("Load Project\n");
    MP_ClearBuffer();

    if (count > 0) {
        if (!modeValid) {
            fail(Tr("Dateifehler:") + QStringLiteral(" ") + Tr("Unbekannter Speichermodus"));
            return;
        }
        const QString g = QStringLiteral("Exposure%1/").arg(0, 4, 10, QLatin1Char('0'));
        CExposure *e = new CExposure;
        m_Exposures.append(e);
        e->m_sFileName = settings.value(g + QStringLiteral("FileName")).toString();
        e->m_sFilePath = settings.value(g + QStringLiteral("FilePath")).toString();
        e->m_bActive = settings.value(g + QStringLiteral("Active")).toBool();
        e->m_bMaster = settings.value(g + QStringLiteral("Master")).toBool();
        e->m_bDark = settings.contains(g + QStringLiteral("Dark")) && settings.value(g + QStringLiteral("Dark")).toBool();
        e->m_bFlat = settings.contains(g + QStringLiteral("Flat")) && settings.value(g + QStringLiteral("Flat")).toBool();
        e->m_bSynthetic = settings.value(g + QStringLiteral("Synthetic")).toBool();
        e->m_fGlobalWeight = settings.value(g + QStringLiteral("GlobalWeight")).toFloat();
        e->m_fExposureValue = settings.value(g + QStringLiteral("ExposureValue")).toFloat();
        e->m_fAvgLuminance = settings.value(g + QStringLiteral("AvgLuminance")).toFloat();
        e->m_uiWidth = m_uiWidth;
        e->m_uiHeight = m_uiHeight;
        e->m_uiPreviewWidth = m_uiPreviewWidth;
        e->m_uiPreviewHeight = m_uiPreviewHeight;
        if (!e->CreateBuffer()) {
            fail(QString());
            return;
        }
        e->ClearBuffer();
        if (e->m_bMaster)
            m_pMaster = e;
    }

    bool pictureFailed = false;
    {
        CAlignmentScheduler scheduler(ThreadCount(m_uiWidth, m_uiHeight, 14));
        CLoadExposureJob *job = nullptr;
        if (count > 0) {
            job = new CLoadExposureJob;
            job->m_pExposure = m_Exposures[0];
            job->m_sPath1 = BufferPath(dataFolder, "CMap%04i.dat");
            job->m_sPath2 = BufferPath(dataFolder, "MWMap%04i.dat");
            job->m_iMode = mode;
            scheduler.Enqueue(job);
            Helper::PostMessage(10,
                                Tr("Belichtungsreihenbild wird dekomprimiert") +
                                    QStringLiteral(" ... %1/%2").arg(1).arg(count),
                                0, 0.8f / float(count));
        }
        Helper::PostMessage(10, Tr("Bitte Geduld"), 1);
        scheduler.Process();
        if (job != nullptr) {
            pictureFailed = job->m_bPictureFailed;
            if (job->m_bPictureFailed)
                Helper::PostMessage(10, Tr("Dateifehler:") + QStringLiteral(" ") +
                                            Tr("Eine Datei konnte nicht gelesen werden") + QStringLiteral(": ") +
                                            QDir::toNativeSeparators(job->m_sPath1),
                                    2);
            if (job->m_bMapFailed)
                Helper::PostMessage(10, Tr("Dateifehler:") + QStringLiteral(" ") +
                                            Tr("Eine Datei konnte nicht gelesen werden") + QStringLiteral(": ") +
                                            QDir::toNativeSeparators(job->m_sPath2),
                                    2);
        }
    }
    // Without its picture the document would be a black image: no document.
    if (pictureFailed) {
        fail(QString());
        return;
    }

    Helper::PostMessage(10, Tr("Erzeuge Previewbilder"), 0, 0.8f);
    std::printf("%11.4f ms time for Load\n", MP_UI_CalcTimeDifference(start));

    start = MP_UI_GetActualTime();
    {
        CAlignmentScheduler scheduler(ThreadCount(m_uiWidth, m_uiHeight, 1));
        for (CExposure *e : m_Exposures) {
            CAlignmentThread *j = scheduler.Enqueue(ePreviewAfterLoad);
            j->m_pExposure = e;
        }
        scheduler.Process();
    }
    Helper::PostMessage(10, Tr("Erzeuge synthetische Bilder"), 0, 0.92f);
    UpdateSynthetics();
    Helper::PostMessage(10, Tr("Projekt geladen"), 0, 1.0f);
    std::printf("%11.4f ms Zoom Previews\n", MP_UI_CalcTimeDifference(start));
}
