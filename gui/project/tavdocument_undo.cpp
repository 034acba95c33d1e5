// Undo points: whole-document snapshots written as ordinary projects into
// the numbered folders "temp<n>" of the document's own undo store, each with a large
// preview ("undo.png"), the 160 x 120 timeline thumbnail ("undo.dat", raw
// 16-bit RGB) and its time stamp ("datetime.ini"); restoring one, the
// get-undo level and icon, deleting a point, the automatic clean-up (which
// the timeline carries out), the copies of the timeline that a project
// carries in its data folder, the timeline's preview size, and the count of
// recalculations since the last point. The timeline follows the points
// through the document's signals.
#include "document/tavdocument.h"
#include "document/idocumentactions.h"
#include "document/idocumenthost.h"
#include "helper/helper_services.h"
#include "ikithost.h"
#include "mp_log.h"
#include "helper/helper_utils.h"
#include "postprocessing/inifile.h"

#include "MP_calc.h"
#include "options/coptionssnapshot.h"
#include "options/options.h"
#include "document/csafefilewriter.h"
#include "services/tavmessagebox.h"
#include "services/tavprogressthread.h"
#include "views/tavtimelinedockwidget.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>
#include <QSettings>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <utility>
#include <vector>

namespace {

constexpr int kThumbWidth = 160;
constexpr int kThumbHeight = 120;
constexpr qint64 kThumbBytes = qint64(kThumbWidth) * kThumbHeight * 3 * 2; // 115200
// Copies of points in a project's data folder are looked for up to this number.
constexpr int kMaxTimelineCopies = 50000;

// The moment of an undo point as the chosen language writes it.
QString DateTimeText() { return COptions::getInstance()->DateTimeText(QDateTime::currentDateTime()); }

// What a stored point is: whole (its project file, its data folder, its
// thumbnail and its preview there, and nothing in it but files and folders),
// or why it cannot be restored whole. A link or anything but a file or a
// folder is never copied nor opened, so a point holding one would lack it.
enum class EPointState { eWhole, eMissing, eLink, eFileMissing, eNotAFile };

EPointState PointState(const QString &folder)
{
    const QFileInfo point(folder);
    if (point.isSymLink())
        return EPointState::eLink;
    if (!point.exists())
        return EPointState::eMissing;
    if (!point.isDir())
        return EPointState::eNotAFile;
    // Links to folders are not descended into.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo entry = it.fileInfo();
        if (entry.isSymLink() || (!entry.isDir() && !entry.isFile()))
            return EPointState::eNotAFile;
    }
    for (const char *name : {"undo.torvaleProject", "undo.dat", "undo.png"}) {
        const QString path = folder + "/" + QLatin1String(name);
        if (!QFileInfo::exists(path))
            return EPointState::eFileMissing;
        if (!Helper::IsRegularFile(path))
            return EPointState::eNotAFile;
    }
    const QFileInfo data(folder + "/undo.torvaledata");
    if (!data.exists())
        return EPointState::eFileMissing;
    if (!data.isDir())
        return EPointState::eNotAFile;
    return EPointState::eWhole;
}

bool PointIsWhole(const QString &folder) { return PointState(folder) == EPointState::eWhole; }

// The line of the restore's message that names why stored point `number`
// (counted from 1) was left out.
QString LeftOutText(EPointState state, int number)
{
    switch (state) {
    case EPointState::eMissing:
        return QCoreApplication::translate("TavMainWindow", "Undo-Punkt %1 fehlt im Projekt.").arg(number);
    case EPointState::eLink:
        return QCoreApplication::translate("TavMainWindow",
                                           "Undo-Punkt %1 ist ein Verweis (Link) und kein Ordner des Projekts.")
            .arg(number);
    case EPointState::eFileMissing:
        return QCoreApplication::translate("TavMainWindow",
                                           "Undo-Punkt %1 ist unvollständig: Eine seiner Dateien fehlt.")
            .arg(number);
    case EPointState::eNotAFile:
        return QCoreApplication::translate(
                   "TavMainWindow", "Undo-Punkt %1 enthält einen Verweis (Link), eine FIFO oder ein Gerät an Stelle "
                                    "einer Datei.")
            .arg(number);
    case EPointState::eWhole: break;
    }
    return QString();
}

// The number of the last copy "temp<n>" the data folder holds (a folder, a
// link or anything else by that name), at most `level`; -1 without any.
// Listed once, so that a hostile stored level costs nothing.
int LastStoredCopy(const QString &dataFolder, int level, int maxCopies)
{
    static const QRegularExpression name(QStringLiteral("^temp(0|[1-9][0-9]{0,8})$"));
    int last = -1;
    const QStringList entries =
        QDir(dataFolder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        const QRegularExpressionMatch m = name.match(entry);
        if (!m.hasMatch())
            continue;
        const int n = m.captured(1).toInt();
        if (n <= level && n < maxCopies && n > last)
            last = n;
    }
    return last;
}

// The level of the last point a stored timeline file names (-1 for none).
// False where the file cannot be used: no regular file (a FIFO, a device, a
// folder, a dangling link), unreadable, or no whole number of points.
bool ReadStoredLevel(const QString &file, int *level)
{
    QFile stored;
    if (!Helper::OpenRegularFile(stored, file))
        return false;
    // The program writes a few bytes; more is not its file.
    constexpr qint64 kMostBytes = 4096;
    const QByteArray bytes = stored.read(kMostBytes + 1);
    if (bytes.isEmpty() || bytes.size() > kMostBytes)
        return false;
    bool general = true;
    bool found = false;
    for (const QByteArray &raw : bytes.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('['))
            general = line == "[General]";
        const int equals = line.indexOf('=');
        if (!general || equals < 0 || line.left(equals).trimmed() != "undolevel")
            continue;
        bool ok = false;
        const int value = line.mid(equals + 1).trimmed().toInt(&ok);
        if (!ok || value < -1)
            return false;
        *level = value;
        found = true;
    }
    return found;
}

} // namespace

namespace {
QString PointProject(const QString &folder) { return folder + "/undo.torvaleProject"; }
} // namespace

bool TavDocument::OpenProjectFromFilePath(const QString &path) { return m_Host.OpenProjectFromFilePath(path); }

bool TavDocument::DefaultOpenProjectFromFilePath(const QString &path)
{
    // The project (an undo point's or one the user chose) becomes the
    // document. Whoever opens it has asked about unsaved work already (and
    // checked that the project can be read), so the current document goes
    // without a second question; but only once the project's picture has
    // been read: files cut short, removed or overwritten keep it.
    m_eAsideRefusal = eAsideRead;
    bool incompatible = false;
    if (!ReadProjectAside(path, &incompatible)) {
        m_eAsideRefusal = incompatible ? eAsideIncompatible : eAsideUnreadable;
        return false;
    }
    if (m_bOpenAsNewDocument) {
        DiscardAnswered();
        m_bExampleProject = m_bOpenExample;
    } else if (m_pExposureSeries) {
        emit contentReplacing();
        emit discardDue();
    }
    m_sProjectPath = path;
    openProjectFile();
    DropProjectAside();
    return m_pExposureSeries != nullptr;
}

void TavDocument::SetUndo()
{
    SaveUndo();
    AutoDeleteTimeline(true);
}

void TavDocument::SaveUndo(bool byUser)
{
    const bool changed = m_Actions.IsSaveProjectEnabled();
    const QString oldPath = m_sProjectPath;
    const int timelineMode = MP_UI_GetSaveTimeLineMode();
    MP_UI_SetSaveTimeLineMode(0);

    setUndoLevel(m_iUndoLevel + 1);
    if (m_iUndoLevel > m_iUndoLevelHighest)
        m_iUndoLevelHighest = m_iUndoLevel;
    m_iRecalcCounter = kCounterAtUndoPoint;
    m_bIsActualProjectUndo = true;
    const QString folder = UndoFolder(m_iUndoLevel) + "/";
    // A folder of this number left from an earlier run (or a deleted point)
    // must not lend its project to this point if the writer fails.
    removeDir(folder);
    QDir().mkpath(folder);
    m_sProjectPath = PointProject(UndoFolder(m_iUndoLevel));

    const int compression = MP_UI_GetBufferCompressionMode();
    const int multithreading = MP_UI_GetUseMultithreadingMode();
    MP_UI_SetBufferCompressionMode(1);
    MP_UI_SetUseMultithreadingMode(1);
    if (!SaveProjectFromFilePath(m_sProjectPath))
        qCDebug(lcTrace, "%s", qPrintable("SaveUndo: the project of the point was not written: " + m_sProjectPath));
    MP_UI_SetBufferCompressionMode(compression);
    MP_UI_SetUseMultithreadingMode(multithreading);

    m_Actions.SetGetUndoEnabled(true);
    // A project saved with its timeline stores the new point: until the next
    // save a point the user set is unsaved work like a moved slider.
    m_Actions.SetSaveProjectEnabled(changed || (byUser && timelineMode != 0));

    int w = 0, h = 0, tw = 0, th = 0;
    unsigned short *result = GetActualResultBuffer(&w, &h);
    GetTimeLineImageSize(&tw, &th);
    if (result && w > 0 && h > 0 && tw > 0 && th > 0) {
        // Fit without ever enlarging: a picture that fits keeps its size.
        float fw = float(w), fh = float(h);
        while (fw > float(tw) || fh > float(th)) {
            fw *= 0.9999f;
            fh *= 0.9999f;
        }
        const int W = std::max(1, int(std::floor(fw + 0.5f)));
        const int H = std::max(1, int(std::floor(fh + 0.5f)));
        std::vector<unsigned short> scaled, canvas, thumbnail;
        bool allocated = true;
        try {
            scaled.resize(std::size_t(W) * H * 3);
            canvas.resize(std::size_t(tw) * th * 3);
            thumbnail.resize(std::size_t(kThumbWidth) * kThumbHeight * 3);
        } catch (const std::bad_alloc &) {
            allocated = false;
        }
        if (allocated) {
            MP_MT_zoomPreviewPicture(result, scaled.data(), float(W), float(H), float(W), float(w), float(h), 0.0f,
                                     0.0f, float(w), float(h));
            const int c = MP_UI_GetBackgroundColor();
            const unsigned short fill[3] = {static_cast<unsigned short>((c & 0xff0000) >> 8),
                                            static_cast<unsigned short>(c & 0xff00),
                                            static_cast<unsigned short>((c & 0xff) << 8)};
            for (std::size_t i = 0; i < canvas.size(); i += 3) {
                canvas[i] = fill[0];
                canvas[i + 1] = fill[1];
                canvas[i + 2] = fill[2];
            }
            const int x0 = (tw - W) / 2, y0 = (th - H) / 2;
            for (int y = 0; y < H && y0 + y < th; ++y)
                std::copy_n(&scaled[std::size_t(y) * W * 3], std::size_t(std::min(W, tw - x0)) * 3,
                            &canvas[(std::size_t(y0 + y) * tw + x0) * 3]);
            SaveWorkPicture(folder + "undo.pn8", canvas.data(), tw, th);

            MP_MT_zoomPreviewPicture(canvas.data(), thumbnail.data(), float(kThumbWidth), float(kThumbHeight),
                                     float(kThumbWidth), float(tw), float(th), 0.0f, 0.0f, float(tw), float(th));
            // Whole or not at all: a thumbnail cut short would show as part
            // of a picture beside a complete point.
            QString error;
            if (!CSafeFileWriter::Write(folder + "undo.dat", reinterpret_cast<const char *>(thumbnail.data()),
                                        kThumbBytes, &error))
                qCDebug(lcTrace, "%s", qPrintable("SaveUndo: the thumbnail of the point was not written: " + error));
            emit undoPointAdded(thumbnail.data(), kThumbWidth, kThumbHeight, m_iUndoLevel, DateTimeText(), true);
            if (!IniFile::Write(folder + "datetime.ini", {{QStringLiteral("datetime"), DateTimeText()}}, true))
                qCDebug(lcTrace, "%s", qPrintable("Cannot write " + folder + "datetime.ini"));
        }
    }
    Services().HandleStatisticValue("m_iUndoSaved", 1);
    ++m_iUndoCounter;

    m_bIsActualProjectUndo = false;
    MP_UI_SetSaveTimeLineMode(timelineMode);
    m_sProjectPath = oldPath;
    m_Actions.updateWindowTitle();
    emit undoPointsChanged();
}

void TavDocument::TellUndoPointUnreadable()
{
    TavMessageBox box(
        m_Host.DialogParent(), QMessageBox::Warning, QCoreApplication::translate("TavMainWindow", "Undo-Punkt laden"),
        QCoreApplication::translate("TavMainWindow",
                                    "Der Undo-Punkt kann nicht gelesen werden. Das aktuelle Bild bleibt unverändert."),
        QCoreApplication::translate("TavMainWindow", "OK"), QString());
    box.exec();
}

bool TavDocument::RestoreTimeline(int level)
{
    // An undo point is new content like any other; the timeline asked what
    // it had to ask before.
    SOpen open;
    open.kind = EContent::eUndoPoint;
    open.ask = false;
    open.swap = [this, level] { return RestoreTimelineAnswered(level); };
    return Open(open) == EOpened::eOpened;
}

bool TavDocument::RestoreTimelineAnswered(int level)
{
    const QString path = PointProject(UndoFolder(level));
    const QString dataFolder = UndoFolder(level) + "/undo.torvaledata";
    // Checked before anything is dropped: a point that cannot be read keeps
    // the current document, and the point stays in the timeline.
    bool readable = level >= 0 && level <= m_iUndoLevel && Helper::IsRegularFile(path) && QFileInfo(dataFolder).isDir();
    if (readable) {
        QSettings project(path, QSettings::IniFormat);
        readable = project.status() == QSettings::NoError && !project.allKeys().isEmpty();
    }
    if (!readable) {
        qCDebug(lcTrace, "%s", qPrintable("RestoreTimeline: undo point cannot be read: " + path));
        TellUndoPointUnreadable();
        return false;
    }

    const bool changed = m_Actions.IsSaveProjectEnabled();
    const QString oldPath = m_sProjectPath;
    const int askMode = MP_UI_GetAskForSaveProjectMode();
    const int compression = MP_UI_GetBufferCompressionMode();
    MP_UI_SetAskForSaveProjectMode(0);
    MP_UI_SetBufferCompressionMode(1);
    const int undoLevel = m_iUndoLevel;
    const QStringList handOver = m_Host.HandOverState();

    // The reader reads the point's picture before the document goes: files
    // cut short or removed keep it. The points stay through the open.
    m_eAsideRefusal = eAsideRead;
    const bool restoring = std::exchange(m_bRestoringPoint, true);
    const bool opened = OpenProjectFromFilePath(path);
    m_bRestoringPoint = restoring;
    const bool refused = m_eAsideRefusal != eAsideRead;
    m_eAsideRefusal = eAsideRead;
    DropProjectAside();

    m_Host.RestoreHandOverState(handOver);
    m_iUndoLevel = undoLevel;
    MP_UI_SetBufferCompressionMode(compression);
    MP_UI_SetAskForSaveProjectMode(askMode);
    m_Actions.SetGetUndoEnabled(m_iUndoLevel >= 0);
    m_Actions.SetSaveProjectEnabled(changed);
    m_sProjectPath = oldPath;
    m_Actions.updateWindowTitle();
    if (refused)
        TellUndoPointUnreadable();
    if (!opened)
        return false;
    Services().HandleStatisticValue("m_iUndoLoaded", 1);
    ++m_iRestoredUndoPoints;
    m_iLastRestoredUndoPoint = level;
    // The document is that point now, as right after saving a point: the
    // next change makes it differ from every point, so loading another one
    // asks about it first.
    m_iRecalcCounter = kCounterAtUndoPoint;
    emit undoPointsChanged();
    return true;
}

void TavDocument::getUndo()
{
    if (m_iUndoLevel < 0)
        return;
    // The newest point goes only once the document came back from it.
    if (RestoreTimeline(m_iUndoLevel))
        DeleteUndoPoint(m_iUndoLevel);
}

bool TavDocument::DeleteUndoPoint(int level)
{
    if (level < 0 || level > m_iUndoLevel)
        return false;
    if (!m_UndoStore.RemovePoint(level, m_iUndoLevel)) {
        emit undoPointNotRemoved(level);
        return false;
    }
    setUndoLevel(m_iUndoLevel - 1);
    emit undoPointRemoved(level);
    emit undoPointsChanged();
    return true;
}

void TavDocument::setUndoLevel(int level)
{
    m_iUndoLevel = level < 0 ? -1 : level;
    // A document without a project and without points (a new one) has no
    // stored points to keep either.
    if (m_iUndoLevel < 0 && m_sProjectPath.isEmpty()) {
        m_KeptUndoPoints.clear();
        m_sKeptUndoProject.clear();
        m_iKeptUndoAfter = 0;
    }
    if (!m_Actions.HasGetUndoAction())
        return;
    m_Actions.SetGetUndoEnabled(m_iUndoLevel >= 0);
    QString name = "UndoLaden";
    if (m_iUndoLevel >= 10)
        name += "10p";
    else if (m_iUndoLevel >= 0)
        name += QString::asprintf("%02d", m_iUndoLevel + 1);
    m_Actions.SetGetUndoIcon(name);
}

void TavDocument::AutoDeleteTimeline(bool ask, bool alwaysAsk)
{
    emit undoPointsCleanUpDue(ask && (alwaysAsk || Kit().AlwaysAskSafetyQuestions()), alwaysAsk);
}

void TavDocument::ClearUndoPoints()
{
    if (!m_bRestoringPoint)
        emit undoPointsCleared();
}

void TavDocument::clearUndo()
{
    ++m_iUndoClears;
    const QString root = UndoRoot();
    const QFileInfoList entries =
        QDir(root).entryInfoList(QDir::AllDirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    {
        TavProgressThread progress(1, 0);
        TavProgressThread::OpenCategory(17, true);
        TavProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo-Daten bereinigen"));
        for (int i = 0; i < entries.size(); ++i) {
            if (entries[i].fileName().contains("temp")) {
                qCDebug(lcTrace, "%s", qPrintable("removeDir: " + entries[i].filePath()));
                removeDir(entries[i].filePath());
            }
            TavProgressThread::AddMessage(17u, float(i + 1) / float(entries.size()));
        }
    }
    // The store itself (and its lock) goes with the document.
    ClearUndoPoints();
    m_iUndoLevelHighest = -1;
    m_iUndoCounter = 0;
    emit undoPointsChanged();
}

bool TavDocument::CopyTimelineToProject(const QString &generationFolder)
{
    m_bKeptUndoPending = false;
    m_PendingKeptUndoPoints.clear();
    if (!MP_UI_GetSaveTimeLineMode())
        return true;
    // The generation is new, and goes whole when the save is not committed:
    // each point is copied straight into its place. A copy that fails ends
    // the save.
    const int level = std::min(m_iUndoLevel, kMaxTimelineCopies - 1);
    // The stored points the open of this project could not restore stay in
    // it, in their place after the points restored before them.
    const bool keep = !m_KeptUndoPoints.isEmpty() && m_sKeptUndoProject == m_sProjectPath;
    const int keptAfter = keep ? std::clamp(m_iKeptUndoAfter, 0, level + 1) : 0;
    int stored = 0;
    auto copyPoint = [&](const QString &source, QStringList *placed) {
        if (stored >= kMaxTimelineCopies)
            return true;
        const QString target = generationFolder + "/" + QString::asprintf("temp%d", stored);
        qCDebug(lcTrace, "%s", qPrintable("copyDir: " + source + " -> " + target));
        if (!removeDir(target) || !QDir().mkpath(target) || !copyDir(source, target, true)) {
            qCDebug(lcTrace, "%s", qPrintable("copyDir failed: " + source + " -> " + target));
            TavProgressThread::AddMessage(
                9,
                QCoreApplication::translate("TavMainWindow", "Dateifehler:") + " " + target + " " +
                    QCoreApplication::translate("TavMainWindow", "konnte nicht erstellt werden"),
                2);
            return false;
        }
        if (placed)
            placed->append(target);
        ++stored;
        return true;
    };
    auto copyKept = [&]() {
        for (const QString &source : m_KeptUndoPoints) {
            // What is no longer there (the stored project replaced by
            // another window meanwhile) cannot be kept.
            if (!QFileInfo(source).isDir() || QFileInfo(source).isSymLink()) {
                qCDebug(lcTrace, "%s", qPrintable("CopyTimelineToProject: a stored undo point is gone: " + source));
                continue;
            }
            if (!copyPoint(source, &m_PendingKeptUndoPoints))
                return false;
        }
        return true;
    };
    for (int i = 0; i <= level; ++i) {
        if (keep && i == keptAfter && !copyKept())
            return false;
        if (!copyPoint(UndoFolder(i), nullptr))
            return false;
        TavProgressThread::AddMessage(9, 0.75f + 0.25f * float(i + 1) / float(level + 1));
    }
    if (keep && keptAfter == level + 1 && !copyKept())
        return false;
    m_bKeptUndoPending = keep;
    // Copies from an earlier save with more points, up to the first gap.
    for (int i = stored; i < kMaxTimelineCopies; ++i) {
        const QString old = generationFolder + "/" + QString::asprintf("temp%d", i);
        if (!QFileInfo::exists(old) && !QFileInfo(old).isSymLink())
            break;
        qCDebug(lcTrace, "%s", qPrintable("removeDir: " + old));
        removeDir(old);
    }
    // Written whole under a temporary name, then renamed into place. The
    // explicit flush matters: a write that fails only when the buffer goes
    // out at commit() is not seen by QSaveFile, which then commits a short
    // file; and QSaveFile ignores a failed fsync, so it is asked for here.
    QSaveFile timeline(generationFolder + "/timeline.ini");
    if (!timeline.open(QIODevice::WriteOnly) ||
        timeline.write(QStringLiteral("[General]\nundolevel=%1\n").arg(stored - 1).toLatin1()) < 0 ||
        !timeline.flush() || ::fsync(timeline.handle()) != 0 || !timeline.commit()) {
        TavProgressThread::AddMessage(9,
                                      QCoreApplication::translate("TavMainWindow", "Dateifehler:") + " " +
                                          timeline.fileName() + " " +
                                          QCoreApplication::translate("TavMainWindow", "konnte nicht erstellt werden"),
                                      2);
        return false;
    }
    return true;
}

void TavDocument::CommitKeptUndoPoints(bool committed)
{
    // The kept points lie in the generation just committed now; the one
    // they were copied from goes.
    if (committed && m_bKeptUndoPending)
        m_KeptUndoPoints = m_PendingKeptUndoPoints;
    m_bKeptUndoPending = false;
    m_PendingKeptUndoPoints.clear();
}

void TavDocument::RestoreTimelineFromProject(const QString &dataFolder)
{
    const QString file = dataFolder + "/timeline.ini";
    // A project saved without its points has no timeline file.
    if (!QFileInfo::exists(file) && !QFileInfo(file).isSymLink())
        return;
    m_KeptUndoPoints.clear();
    m_iKeptUndoAfter = 0;
    m_sKeptUndoProject = m_sProjectPath;
    // The stored level is outside input: the copies actually present are
    // looked at, up to the last one there. A copy missing before it, a link
    // in its place or a point not whole is left out and named to the user;
    // every intact point, before and after it, is restored. A timeline file
    // that cannot be used (it is never waited on) names no level: then
    // every copy there is looked at, so that the next save keeps them.
    int stored = 0;
    const bool usable = ReadStoredLevel(file, &stored);
    const int level = LastStoredCopy(dataFolder, usable ? stored : kMaxTimelineCopies - 1, kMaxTimelineCopies);
    bool copyFailed = false;
    QStringList leftOut;
    if (!usable) {
        qCWarning(lcGui, "The project's timeline file cannot be used: %s", qUtf8Printable(file));
        leftOut << QCoreApplication::translate("TavMainWindow",
                                               "Die Datei „%1“ des Projekts kann nicht gelesen werden.")
                       .arg(QDir::toNativeSeparators(file));
    }
    int restored = 0;
    {
        TavProgressThread progress(1, 0);
        TavProgressThread::OpenCategory(16, false);
        TavProgressThread::SetTitle(QCoreApplication::translate("TavMainWindow", "Undo recovery"));
        TavProgressThread::AddMessage(16, 0.0f);
        // The first copy that fails (a full disk) ends the restore there,
        // its partial copy goes, and the whole points from there on stay in
        // the store (m_KeptUndoPoints).
        for (int i = 0; i <= level; ++i) {
            const QString source = dataFolder + "/" + QString::asprintf("temp%d", i);
            const EPointState state = PointState(source);
            if (state != EPointState::eWhole) {
                qCDebug(lcTrace, "%s", qPrintable("RestoreTimelineFromProject: undo point not whole: " + source));
                leftOut << LeftOutText(state, i + 1);
                continue;
            }
            const QString target = UndoFolder(restored);
            qCDebug(lcTrace, "%s", qPrintable("copyDir: " + source + " -> " + target));
            if (!removeDir(target) || !QDir().mkpath(target) || !copyDir(source, target, true)) {
                qCDebug(lcTrace, "%s", qPrintable("copyDir failed: " + source + " -> " + target));
                removeDir(target);
                copyFailed = true;
                for (int j = i; j <= level; ++j) {
                    const QString rest = dataFolder + "/" + QString::asprintf("temp%d", j);
                    if (PointIsWhole(rest))
                        m_KeptUndoPoints.append(rest);
                }
                break;
            }
            ++restored;
            TavProgressThread::AddMessage(16, 0.8f * float(i + 1) / float(level + 1));
        }
        m_iKeptUndoAfter = restored;
        setUndoLevel(restored - 1);
        ClearUndoPoints();
        {
            // Grey where a thumbnail is short, not the previous one.
            std::vector<unsigned short> thumbnail(std::size_t(kThumbWidth) * kThumbHeight * 3);
            for (int i = 0; i <= m_iUndoLevel; ++i) {
                const QString folder = UndoFolder(i);
                std::fill(thumbnail.begin(), thumbnail.end(), static_cast<unsigned short>(0x8000));
                // Regular files only: a FIFO in their place would hold up the
                // load for ever.
                QFile data;
                if (Helper::OpenRegularFile(data, folder + "/undo.dat"))
                    data.read(reinterpret_cast<char *>(thumbnail.data()), kThumbBytes);
                const QString stampFile = folder + "/datetime.ini";
                const QString stamp = Helper::IsRegularFile(stampFile)
                                          ? QSettings(stampFile, QSettings::IniFormat).value("datetime").toString()
                                          : QString();
                emit undoPointAdded(thumbnail.data(), kThumbWidth, kThumbHeight, i, stamp, i == m_iUndoLevel);
                TavProgressThread::AddMessage(16, 0.8f + 0.2f * float(i + 1) / float(m_iUndoLevel + 1));
            }
        }
        TavProgressThread::AddMessage(16, 1.0f);
    }
    if (copyFailed || !leftOut.isEmpty()) {
        // Each cause named as it is: a point that is broken in the project
        // is not a lack of space.
        QStringList parts;
        if (!leftOut.isEmpty()) {
            constexpr int kListed = 10;
            QStringList lines = leftOut.mid(0, kListed);
            if (leftOut.size() > kListed)
                lines << QStringLiteral("…");
            parts << QCoreApplication::translate(
                         "TavMainWindow", "Nicht alle Undo-Punkte des Projekts konnten wiederhergestellt werden. Alle "
                                          "unversehrten Undo-Punkte werden angezeigt.") +
                         "\n" + lines.join("\n");
        }
        if (copyFailed)
            parts << QCoreApplication::translate(
                "TavMainWindow", "Nicht alle Undo-Punkte des Projekts konnten wiederhergestellt werden (zu "
                                 "wenig Speicherplatz?). Es werden nur die vollständig wiederhergestellten "
                                 "Undo-Punkte angezeigt.");
        TavMessageBox box(m_Host.DialogParent(), QMessageBox::Warning,
                          QCoreApplication::translate("TavMainWindow", "Undo recovery"), parts.join("\n\n"),
                          QCoreApplication::translate("TavMainWindow", "OK"), QString());
        box.exec();
    }
    // The restored points are the stored project's: the next save stores
    // what is left of them. The clean-up therefore never runs here unasked,
    // whatever the safety questions say; "Nein" keeps every point.
    AutoDeleteTimeline(true, true);
    // The opened project is kept in its file; a change made to it from here
    // on is in no point, and loading a point asks about it first.
    if (m_iUndoLevel >= 0)
        m_iRecalcCounter = kCounterAtUndoPoint;
}

void TavDocument::GetTimeLineImageSize(int *width, int *height) const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int w = screen ? screen->geometry().width() / 3 : 0;
    if (width)
        *width = w;
    if (height)
        *height = w * 3 / 4;
}

void TavDocument::CountRecalculation()
{
    ++m_iRecalcCounter;
    if (m_iRecalcCounter > 2)
        emit undoPointsLeft();
}

void TavDocument::MarkChanged()
{
    if (m_iOwnRuns > 0)
        return;
    m_Actions.SetSaveProjectEnabled(true);
    CountRecalculation();
    m_Actions.updateWindowTitle();
}
