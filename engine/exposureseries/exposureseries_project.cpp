// The series as a project participant: a handful of settings keys and the
// buffer files of its first exposure (picture and manual weight map).
//
// A save replaces what is on disk only as a whole: its buffer files go into
// a new generation folder of the data folder ("ExposureSeries.<n>"; within
// a save of the window's whole project the one that already holds the other
// participants' files, see CProjectGeneration), each
// under a temporary name renamed into place when complete, and the keys name
// that generation and each file's checksum. The series never commits a save
// of the whole project: it reports a failure to it, and the window commits
// once every participant succeeded. Saved on its own it commits through the
// same one commit, which removes the previous generation only afterwards, so
// a save killed at any moment leaves a project file that names complete
// files: the old project or the new one. A failed save leaves the series'
// keys as they were on disk. Each buffer
// file carries a header with its size, its transform mode and a payload
// checksum, so a load decodes it the way it was written and refuses files
// that do not belong to the project file with the usual message. Files of
// older saves lie in the data folder itself and have no header: they are
// taken when the project file's checksums match them, or, without
// checksums, with a warning that the project may be damaged. The picture's
// stored form comes from a lossy transform, so it is applied to a copy; the
// picture in memory never carries the loss of a save. Loading checks the
// sizes, the save mode and the buffer files before anything is allocated.
#include "exposureseries/exposureseries.h"
#include "mp_log.h"
#include "helper/helper_utils.h"

#include "alignment/alignmentthreads.h"
#include "exposure/picturelimits.h"
#include "exposure/seriesbufferfile.h"
#include "helper/helper_services.h"
#include "postprocessing/inifile.h"
#include "project/cprojectgeneration.h"
#include "project/cprojectlock.h"

#include "MP_calc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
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

QString Tr(const char *text) { return QCoreApplication::translate("CExposureSeries", text); }

int CurrentSaveMode()
{
    Helper::IMainWindowServices *mw = Helper::MainWindowServices();
    return mw != nullptr ? mw->GetProjectSaveMode() : 8;
}

bool ValidSaveMode(int mode) { return mode >= 0 && (mode & ~kKnownModeBits) == 0; }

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

QString SavingPath(const QString &path) { return path + QStringLiteral(".saving"); }

int ThreadCount(unsigned w, unsigned h, int factor)
{
    const int n = MP_UI_getPossibleThreadsFromMemorySize(int(std::min<unsigned>(w, 0x7FFFFFFF)),
                                                         int(std::min<unsigned>(h, 0x7FFFFFFF)), factor);
    if (MP_UI_GetShowExecuteKernelOutput() != 0)
        qCDebug(lcTrace, "Using up to %d threads at 32BIT", n);
    return n;
}

const QString kGroup = QStringLiteral("Exposure0000/");
const QString kRetouchLayerGroup = QStringLiteral("ExposureSeries/RetouchLayer/");
const QString &kGeneration = CProjectGeneration::kGenerationKey;
const QString kPictureChecksum = QStringLiteral("Exposure0000/PictureChecksum");
const QString kMapChecksum = QStringLiteral("Exposure0000/MapChecksum");
const QString kSaveMode = QStringLiteral("SaveMode");

// A checksum key of the project file; false when absent or not a number.
bool StoredChecksum(const QSettings &settings, const QString &key, quint32 *value)
{
    if (!settings.contains(key))
        return false;
    bool ok = false;
    const qulonglong v = settings.value(key).toULongLong(&ok);
    if (!ok || v > 0xFFFFFFFFull)
        return false;
    *value = quint32(v);
    return true;
}

void CopyStoredKeys(const QSettings &disk, QSettings &settings)
{
    settings.remove(QStringLiteral("ExposureSeries"));
    settings.remove(QStringLiteral("Exposure0000"));
    for (const QString &key : disk.allKeys()) {
        if (key.startsWith(QLatin1String("ExposureSeries/")) || key.startsWith(kGroup))
            settings.setValue(key, disk.value(key));
    }
    if (disk.contains(kSaveMode))
        settings.setValue(kSaveMode, disk.value(kSaveMode));
    else
        settings.remove(kSaveMode);
}

// The project file as it is on disk, handed to `use`; false when there is
// none yet. Every QSettings of one file in a process shares its pending
// changes, so the stored file is read under another name: the open file's
// descriptor path (nothing is written, which matters on a full disk), else
// a copy.
bool ReadStoredFile(const QSettings &settings, const std::function<void(const QSettings &)> &use)
{
    // A regular file only: a FIFO in its place would hold the save up.
    QFile stored;
    if (!Helper::OpenRegularFile(stored, IniFile::Target(settings)))
        return false;
    const QString byDescriptor = QStringLiteral("/proc/self/fd/%1").arg(stored.handle());
    if (QFileInfo::exists(byDescriptor)) {
        QSettings disk(byDescriptor, QSettings::IniFormat);
        use(disk);
        return true;
    }
    const QByteArray bytes = stored.readAll();
    QTemporaryFile copy(QDir::tempPath() + QStringLiteral("/project_keys_XXXXXX.ini"));
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush()) {
        qCWarning(lcEngine, "Project save: the stored keys could not be read back");
        return true;
    }
    copy.close();
    QSettings disk(copy.fileName(), QSettings::IniFormat);
    use(disk);
    return true;
}

// After a failed save the series' keys go back to what the project file on
// disk holds, so that file keeps describing the buffer files still there.
void RestoreStoredKeys(QSettings &settings)
{
    if (!ReadStoredFile(settings, [&](const QSettings &disk) { CopyStoredKeys(disk, settings); })) {
        // No project file yet: nothing of the series was stored.
        settings.remove(QStringLiteral("ExposureSeries"));
        settings.remove(QStringLiteral("Exposure0000"));
    }
}

QString GenerationFolder(const QString &dataFolder, quint32 generation)
{
    return CProjectGeneration::FolderOf(dataFolder, generation);
}

bool NamedGeneration(const QSettings &settings, quint32 *generation)
{
    return CProjectGeneration::Named(settings, generation);
}

// One exposure's buffer files, saved or read alike: the picture (a synthetic
// exposure has none on disk) and the manual weight map; a part that fails or
// is missing is flagged, and either sets bit 1 of the result.
class CExposureFilesJob : public CAlignmentThread {
public:
    using CAlignmentThread::CAlignmentThread;
    int m_iMode = 8;
    bool m_bPictureFailed = false;
    bool m_bMapFailed = false;
    // Stopped between the two files (a test seam for an interrupted save).
    bool m_bStopped = false;
    quint32 m_uiPictureChecksum = 0;
    quint32 m_uiMapChecksum = 0;

protected:
    virtual int PictureIO(CExposure *e) = 0;
    virtual int MapIO(CExposure *e) = 0;
    virtual bool AfterPicture() { return true; }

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
        if (!AfterPicture()) {
            m_bStopped = true;
            return;
        }
        if (e->m_pusMWeight == nullptr || FullBytes(e, 2) == 0)
            m_bMapFailed = true;
        else
            m_bMapFailed = MapIO(e) != 0;
        if (m_bPictureFailed || m_bMapFailed)
            m_iResult |= 1;
    }
};

// Writes one exposure's buffer files under the paths it is given (the
// temporary names of a save). The picture is transformed on a copy.
class CSaveExposureJob : public CExposureFilesJob {
public:
    CSaveExposureJob() : CExposureFilesJob(eSaveExposureData) {}

protected:
    int PictureIO(CExposure *e) override
    {
        if (FullBytes(e, 6) == 0)
            return 1;
        return WriteSeriesFile(e->m_pusBuffer, int(e->m_uiWidth), int(e->m_uiHeight), 6, m_iMode, m_sPath1,
                               &m_uiPictureChecksum);
    }
    int MapIO(CExposure *e) override
    {
        return WriteSeriesFile(e->m_pusMWeight, int(e->m_uiWidth), int(e->m_uiHeight), 2, -1, m_sPath2,
                               &m_uiMapChecksum);
    }
    bool AfterPicture() override { return SeriesSaveStepContinues(1); }
};

// Reads one exposure's buffer files into its (already sized) buffers. A file
// of this program's format is decoded as its header says and must carry the
// checksum the project file lists; m_iMode decodes files of older saves.
class CLoadExposureJob : public CExposureFilesJob {
public:
    CLoadExposureJob() : CExposureFilesJob(eLoadExposureData) {}
    bool m_bHasPictureChecksum = false;
    bool m_bHasMapChecksum = false;

protected:
    int PictureIO(CExposure *e) override
    {
        if (FullBytes(e, 6) == 0)
            return 1;
        return ReadSeriesFile(e->m_pusBuffer, int(e->m_uiWidth), int(e->m_uiHeight), 6, m_iMode, m_sPath1,
                              m_bHasPictureChecksum ? &m_uiPictureChecksum : nullptr);
    }
    int MapIO(CExposure *e) override
    {
        return ReadSeriesFile(e->m_pusMWeight, int(e->m_uiWidth), int(e->m_uiHeight), 2, -1, m_sPath2,
                              m_bHasMapChecksum ? &m_uiMapChecksum : nullptr);
    }
};

// The CRC-32 of a whole file, read in pieces; false when it cannot be read.
bool WholeFileChecksum(const QString &path, quint32 *crc)
{
    QFile f;
    if (!Helper::OpenRegularFile(f, path))
        return false;
    quint32 c = 0;
    QByteArray piece;
    for (;;) {
        piece = f.read(1 << 20);
        if (piece.isEmpty())
            break;
        c = SeriesFileChecksum(piece.constData(), piece.size(), c);
    }
    if (!f.atEnd())
        return false;
    *crc = c;
    return true;
}

enum EBelongs {
    eNotOfProject, // missing, damaged, or of another save
    eOfProject,    // the very file the project lists
    eUnchecked,    // a file of an older save that nothing ties to the project
};

// Whether a buffer file may be read for the project file: it must be there
// and whole, of the project's size, and the very file the project lists (its
// checksum). A file without header, from an older save, can only be checked
// by its length; it is the project's when the project lists its checksum,
// and unchecked when the project lists none.
EBelongs FileBelongsToProject(const QString &path, unsigned w, unsigned h, int bytesPerPixel, bool hasChecksum,
                              quint32 checksum, bool hasStoredMode, int storedMode, ESeriesFileKind *kind)
{
    SSeriesFileHeader header;
    *kind = InspectSeriesFile(path, quint64(w) * h * unsigned(bytesPerPixel), &header);
    switch (*kind) {
    case eSeriesFileMissing:
    case eSeriesFileDamaged: return eNotOfProject;
    case eSeriesFileLegacy: {
        if (!hasChecksum)
            return eUnchecked;
        quint32 crc = 0;
        return WholeFileChecksum(path, &crc) && crc == checksum ? eOfProject : eNotOfProject;
    }
    case eSeriesFileHeadered: break;
    }
    if (header.width != w || header.height != h || header.bytesPerPixel != unsigned(bytesPerPixel))
        return eNotOfProject;
    if (!hasChecksum || header.checksum != checksum)
        return eNotOfProject;
    return header.mode == -1 || !hasStoredMode || header.mode == storedMode ? eOfProject : eNotOfProject;
}

} // namespace

QString CExposureSeries::ProjectBufferFolder(const QSettings &settings, const QString &dataFolder)
{
    if (!settings.contains(kGeneration))
        return dataFolder;
    quint32 generation = 0;
    return NamedGeneration(settings, &generation) ? GenerationFolder(dataFolder, generation) : QString();
}

void CExposureSeries::SaveProject(QSettings &settings, QString const &dataFolder) const
{
    Helper::PostMessage(9, Tr(QT_TRANSLATE_NOOP("CExposureSeries", "Speichere Projektdatei.")), 0);
    const double start = MP_UI_GetActualTime();
    qCDebug(lcTrace, "%s", std::string(61, '_').c_str());
    qCDebug(lcTrace, "Save Project");
    MP_ClearBuffer();

    const int count = m_Exposures.size();
    const CExposure *e = count > 0 ? m_Exposures[0] : nullptr;
    const bool hasPicture = e != nullptr && !e->m_bSynthetic;

    auto writeFailed = [&](const QString &path) {
        Helper::PostMessage(9,
                            Tr(QT_TRANSLATE_NOOP("CExposureSeries", "Dateifehler:")) + QStringLiteral(" ") +
                                Tr(QT_TRANSLATE_NOOP("CExposureSeries", "Eine Datei konnte nicht geschrieben werden")) +
                                QStringLiteral(": ") + QDir::toNativeSeparators(path),
                            2);
    };
    auto finish = [&] { qCDebug(lcTiming, "%11.4f ms Save Project time", MP_UI_CalcTimeDifference(start)); };

    // A project file that cannot be written is found before any work: the
    // save could not be committed.
    if (!settings.isWritable()) {
        writeFailed(IniFile::Target(settings));
        CProjectGeneration::ReportFailure(dataFolder);
        RestoreStoredKeys(settings);
        finish();
        return;
    }

    // The series writes into the generation of the save in progress, which
    // holds the other participants' files; whoever runs that save commits
    // it. Saved on its own (no save in progress), the series is the whole
    // project: it starts a generation beside the one the stored project file
    // names and commits it itself, through the same one commit. Either way
    // the generation the stored project file names stays untouched until the
    // new one is committed.
    // Saved on its own, the series is the project's writer too: it holds the
    // project's lock for the whole save (declared first, so it is released
    // last, after an uncommitted generation went), and only so may it clear
    // what killed saves left.
    std::unique_ptr<CProjectLock> lock;
    std::unique_ptr<CProjectGeneration> own;
    quint32 generation = CProjectGeneration::SavingGeneration(dataFolder);
    const bool wholeProject = generation != 0;
    if (!wholeProject && !CProjectLock::Holds(dataFolder)) {
        lock = std::make_unique<CProjectLock>(dataFolder);
        if (lock->Acquire() != CProjectLock::eLocked) {
            writeFailed(dataFolder);
            CProjectGeneration::ReportFailure(dataFolder);
            RestoreStoredKeys(settings);
            finish();
            return;
        }
    }
    if (!wholeProject) {
        quint32 committed = 0;
        ReadStoredFile(settings, [&](const QSettings &disk) {
            if (!NamedGeneration(disk, &committed))
                committed = 0;
        });
        own = std::make_unique<CProjectGeneration>(settings, dataFolder, committed);
        generation = own->Generation();
    }
    const QString folder = GenerationFolder(dataFolder, generation);
    const QString picturePath = BufferPath(folder, "CMap%04i.dat");
    const QString mapPath = BufferPath(folder, "MWMap%04i.dat");
    // A failure (or a stop) is reported to the save, which is then not
    // committed: its generation goes with what the series wrote into it, and
    // the series' keys are what the stored project file holds.
    auto stop = [&] {
        CProjectGeneration::ReportFailure(dataFolder);
        QFile::remove(SavingPath(picturePath));
        QFile::remove(SavingPath(mapPath));
        RestoreStoredKeys(settings);
    };
    auto giveUp = [&] {
        stop();
        finish();
    };
    if (generation == 0 || !QFileInfo(folder).isDir()) {
        writeFailed(folder);
        giveUp();
        return;
    }

    // Steps 1 and 2: both files under their temporary names.
    quint32 pictureChecksum = 0, mapChecksum = 0;
    if (e != nullptr) {
        CAlignmentScheduler scheduler(ThreadCount(m_uiWidth, m_uiHeight, 14));
        CSaveExposureJob *job = new CSaveExposureJob;
        job->m_pExposure = const_cast<CExposure *>(e);
        job->m_sPath1 = SavingPath(picturePath);
        job->m_sPath2 = SavingPath(mapPath);
        job->m_iMode = CurrentSaveMode();
        scheduler.Enqueue(job);
        Helper::PostMessage(9,
                            Tr(QT_TRANSLATE_NOOP("CExposureSeries", "Belichtungsreihenbild wird komprimiert")) +
                                QStringLiteral(" ... %1/%2").arg(1).arg(count),
                            0, 0.75f / float(count));
        Helper::PostMessage(9, Tr(QT_TRANSLATE_NOOP("CExposureSeries", "Bitte Geduld")), 1);
        scheduler.Process();
        if (job->m_bStopped) {
            stop();
            return;
        }
        if (job->m_iResult != 0) {
            writeFailed(job->m_bPictureFailed ? picturePath : mapPath);
            giveUp();
            return;
        }
        pictureChecksum = job->m_uiPictureChecksum;
        mapChecksum = job->m_uiMapChecksum;
    }
    if (!SeriesSaveStepContinues(2)) {
        stop();
        return;
    }

    // Steps 3 and 4: the files take their names in the new generation.
    auto commit = [&](const QString &path) {
        if (std::rename(QFile::encodeName(SavingPath(path)).constData(), QFile::encodeName(path).constData()) == 0) {
            SeriesFileRenamed(SavingPath(path), path);
            return true;
        }
        writeFailed(path);
        giveUp();
        return false;
    };
    if (hasPicture && !commit(picturePath))
        return;
    if (!SeriesSaveStepContinues(3)) {
        stop();
        return;
    }
    if (e != nullptr && !commit(mapPath))
        return;
    if (!SeriesSaveStepContinues(4)) {
        stop();
        return;
    }

    // Step 5: the keys, which name the generation and its files' checksums.
    settings.setValue(QStringLiteral("ExposureSeries/Size"), unsigned(count));
    settings.setValue(QStringLiteral("ExposureSeries/Width"), unsigned(m_uiWidth));
    settings.setValue(QStringLiteral("ExposureSeries/Height"), unsigned(m_uiHeight));
    settings.setValue(QStringLiteral("ExposureSeries/WidthPrev"), unsigned(m_uiPreviewWidth));
    settings.setValue(QStringLiteral("ExposureSeries/HeightPrev"), unsigned(m_uiPreviewHeight));
    settings.setValue(QStringLiteral("ExposureSeries/ScalingFactor"), MP_UI_GetPreviewScalingFactor());
    settings.setValue(kGeneration, generation);
    // The retouch layer: written only when there is one, so a project
    // without it reads as before.
    if (m_RetouchLayer.PictureWidth() == int(m_uiWidth) && m_RetouchLayer.PictureHeight() == int(m_uiHeight))
        m_RetouchLayer.Write(settings, kRetouchLayerGroup);
    else
        m_RetouchLayer.RemoveFrom(settings, kRetouchLayerGroup);
    if (wholeProject)
        settings.setValue(CProjectGeneration::kHoldsAllKey, true);
    else
        settings.remove(CProjectGeneration::kHoldsAllKey);
    if (e != nullptr) {
        const QString &g = kGroup;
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
        if (hasPicture)
            settings.setValue(kPictureChecksum, pictureChecksum);
        else
            settings.remove(kPictureChecksum);
        settings.setValue(kMapChecksum, mapChecksum);
    } else {
        settings.remove(QStringLiteral("Exposure0000"));
    }
    if (!wholeProject) {
        // The project file is replaced only by a complete one (written
        // beside it, read back and renamed): a project file that cannot be
        // written is a failed save, the stored file still names the previous
        // generation, which stays.
        if (!own->Commit(settings)) {
            writeFailed(IniFile::Target(settings));
            giveUp();
            return;
        }
        if (!SeriesSaveStepContinues(5))
            return;
    }
    Helper::PostMessage(9, Tr(QT_TRANSLATE_NOOP("CExposureSeries", "Projekt gespeichert")), 0);
    finish();
}

void CExposureSeries::LoadProject(QSettings &settings, QString const &dataFolder)
{
    Helper::PostMessage(10, Tr(QT_TRANSLATE_NOOP("CExposureSeries", "Lade Projektdatei.")), 0);
    auto fail = [&](const QString &why) {
        for (CExposure *e : m_Exposures)
            delete e;
        m_Exposures.clear();
        m_pMaster = nullptr;
        if (!why.isEmpty())
            Helper::PostMessage(10, why, 2);
        Helper::PostMessage(10, QStringLiteral("Projekt could not be loaded"), 2);
    };
    auto readError = [&](const QString &path) {
        return Tr(QT_TRANSLATE_NOOP("CExposureSeries", "Dateifehler:")) + QStringLiteral(" ") +
               Tr(QT_TRANSLATE_NOOP("CExposureSeries", "Eine Datei konnte nicht gelesen werden")) +
               QStringLiteral(": ") + QDir::toNativeSeparators(path);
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
        fail(Tr(QT_TRANSLATE_NOOP("CExposureSeries", "Dateifehler:")) + QStringLiteral(" ") +
             Tr(QT_TRANSLATE_NOOP("CExposureSeries", "Ungültige Bildgröße in der Projektdatei")));
        return;
    }
    m_uiWidth = sizesValid ? uint32_t(w) : 0;
    m_uiHeight = sizesValid ? uint32_t(h) : 0;
    m_uiPreviewWidth = sizesValid ? uint32_t(pw) : 0;
    m_uiPreviewHeight = sizesValid ? uint32_t(ph) : 0;
    m_RetouchLayer = CRetouchLayer::Read(settings, kRetouchLayerGroup, int(m_uiWidth), int(m_uiHeight));
    const float scaling = settings.value(QStringLiteral("ExposureSeries/ScalingFactor")).toFloat();
    if (std::isfinite(scaling))
        MP_UI_SetPreviewScalingFactor(scaling);

    // Files are decoded with the mode they were written with: a file of this
    // program's format names it in its header; files of older saves were
    // written with the project's "SaveMode", or 3 when it has none.
    const bool hasStoredMode = settings.contains(kSaveMode);
    int mode = 3;
    bool modeValid = true;
    if (hasStoredMode) {
        bool ok = false;
        mode = settings.value(kSaveMode).toInt(&ok);
        modeValid = ok && ValidSaveMode(mode);
    }

    double start = MP_UI_GetActualTime();
    qCDebug(lcTrace, "%s", std::string(61, '_').c_str());
    qCDebug(lcTrace, "Load Project");
    MP_ClearBuffer();

    // Buffer files lie in the generation the project file names, or, for a
    // project of an older save, in the data folder itself.
    const QString folder = ProjectBufferFolder(settings, dataFolder);
    const QString picturePath = BufferPath(folder, "CMap%04i.dat");
    const QString mapPath = BufferPath(folder, "MWMap%04i.dat");
    quint32 pictureChecksum = 0, mapChecksum = 0;
    bool hasPictureChecksum = StoredChecksum(settings, kPictureChecksum, &pictureChecksum);
    bool hasMapChecksum = StoredChecksum(settings, kMapChecksum, &mapChecksum);
    if (count > 0) {
        if (!modeValid) {
            fail(Tr(QT_TRANSLATE_NOOP("CExposureSeries", "Dateifehler:")) + QStringLiteral(" ") +
                 Tr(QT_TRANSLATE_NOOP("CExposureSeries", "Unbekannter Speichermodus")));
            return;
        }
        if (folder.isEmpty()) {
            fail(readError(dataFolder));
            return;
        }
        // A link in the place of the generation could lead anywhere: the
        // project is refused, and the next save removes the link itself.
        if (folder != dataFolder && QFileInfo(folder).isSymLink()) {
            fail(readError(folder));
            return;
        }
        // The buffer files are checked before the buffers are allocated: a
        // missing, damaged or foreign picture (from an interrupted save) and
        // a weight map of another save refuse the project. A file without
        // header is never taken silently: its checksum must match the one
        // the project lists, or, where the project lists none, the user is
        // warned that the project may be damaged. The warning is posted as
        // an error, so the progress window stays open until it is read: a
        // project of an early version may load scrambled.
        auto warnUnchecked = [&](const QString &path) {
            Helper::PostMessage(
                10,
                Tr(QT_TRANSLATE_NOOP("CExposureSeries", "Das Projekt kann beschädigt sein (Datei ohne Prüfsumme)")) +
                    QStringLiteral(": ") + QDir::toNativeSeparators(path),
                2);
        };
        ESeriesFileKind kind;
        const bool synthetic = settings.value(kGroup + QStringLiteral("Synthetic")).toBool();
        if (!synthetic) {
            const EBelongs belongs = FileBelongsToProject(picturePath, m_uiWidth, m_uiHeight, 6, hasPictureChecksum,
                                                          pictureChecksum, hasStoredMode, mode, &kind);
            if (belongs == eNotOfProject) {
                fail(readError(picturePath));
                return;
            }
            if (belongs == eUnchecked)
                warnUnchecked(picturePath);
            // A file without header matched by its whole checksum is read
            // as a plain buffer file.
            if (belongs == eOfProject && kind == eSeriesFileLegacy)
                hasPictureChecksum = false;
        }
        // A synthetic exposure keeps no picture of its own, only its map:
        // that file must back the size the project names. Otherwise a
        // missing or damaged map alone costs the map only (it is reported
        // and left empty), but a whole map of another save does not mix in.
        const EBelongs belongs = FileBelongsToProject(mapPath, m_uiWidth, m_uiHeight, 2, hasMapChecksum, mapChecksum,
                                                      hasStoredMode, mode, &kind);
        if (belongs == eNotOfProject && (synthetic || kind == eSeriesFileHeadered)) {
            fail(readError(mapPath));
            return;
        }
        if (belongs == eUnchecked)
            warnUnchecked(mapPath);
        if (belongs == eOfProject && kind == eSeriesFileLegacy)
            hasMapChecksum = false;

        const QString &g = kGroup;
        CExposure *e = new CExposure;
        m_Exposures.append(e);
        e->m_sFileName = settings.value(g + QStringLiteral("FileName")).toString();
        e->m_sFilePath = settings.value(g + QStringLiteral("FilePath")).toString();
        e->m_bActive = settings.value(g + QStringLiteral("Active")).toBool();
        e->m_bMaster = settings.value(g + QStringLiteral("Master")).toBool();
        e->m_bDark =
            settings.contains(g + QStringLiteral("Dark")) && settings.value(g + QStringLiteral("Dark")).toBool();
        e->m_bFlat =
            settings.contains(g + QStringLiteral("Flat")) && settings.value(g + QStringLiteral("Flat")).toBool();
        e->m_bSynthetic = synthetic;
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
            job->m_sPath1 = picturePath;
            job->m_sPath2 = mapPath;
            job->m_iMode = mode;
            job->m_bHasPictureChecksum = hasPictureChecksum;
            job->m_uiPictureChecksum = pictureChecksum;
            job->m_bHasMapChecksum = hasMapChecksum;
            job->m_uiMapChecksum = mapChecksum;
            scheduler.Enqueue(job);
            Helper::PostMessage(10,
                                Tr(QT_TRANSLATE_NOOP("CExposureSeries", "Belichtungsreihenbild wird dekomprimiert")) +
                                    QStringLiteral(" ... %1/%2").arg(1).arg(count),
                                0, 0.8f / float(count));
        }
        Helper::PostMessage(10, Tr(QT_TRANSLATE_NOOP("CExposureSeries", "Bitte Geduld")), 1);
        scheduler.Process();
        if (job != nullptr) {
            pictureFailed = job->m_bPictureFailed;
            if (job->m_bPictureFailed)
                Helper::PostMessage(10, readError(job->m_sPath1), 2);
            if (job->m_bMapFailed)
                Helper::PostMessage(10, readError(job->m_sPath2), 2);
        }
    }
    // Without its picture the document would be a black image: no document.
    if (pictureFailed) {
        fail(QString());
        return;
    }

    Helper::PostMessage(10, Tr(QT_TRANSLATE_NOOP("CExposureSeries", "Erzeuge Previewbilder")), 0, 0.8f);
    qCDebug(lcTiming, "%11.4f ms time for Load", MP_UI_CalcTimeDifference(start));

    start = MP_UI_GetActualTime();
    {
        CAlignmentScheduler scheduler(ThreadCount(m_uiWidth, m_uiHeight, 1));
        for (CExposure *e : m_Exposures) {
            CAlignmentThread *j = scheduler.Enqueue(ePreviewAfterLoad);
            j->m_pExposure = e;
        }
        scheduler.Process();
    }
    Helper::PostMessage(10, Tr(QT_TRANSLATE_NOOP("CExposureSeries", "Erzeuge synthetische Bilder")), 0, 0.92f);
    UpdateSynthetics();
    Helper::PostMessage(10, Tr(QT_TRANSLATE_NOOP("CExposureSeries", "Projekt geladen")), 0, 1.0f);
    qCDebug(lcTiming, "%11.4f ms Zoom Previews", MP_UI_CalcTimeDifference(start));
}

QSize CExposureSeries::StoredPictureSize(const QSettings &settings)
{
    const qulonglong w = settings.value(QStringLiteral("ExposureSeries/Width")).toULongLong();
    const qulonglong h = settings.value(QStringLiteral("ExposureSeries/Height")).toULongLong();
    return ValidSize(w, h) ? QSize(int(w), int(h)) : QSize();
}
