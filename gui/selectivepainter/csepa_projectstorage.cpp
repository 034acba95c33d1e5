#include "csepa_projectstorage.h"
#include "mp_log.h"

#include "cselectivepainter.h"
#include "csepa_imagecontainer.h"
#include "csepa_maskcontainer.h"
#include "csepa_paintparamset.h"
#include "helper/helper_services.h"
#include "helper/helper_utils.h"
#include "postprocessing/inifile.h"
#include "removetree.h"
#include "sselectivepainterproject.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPair>
#include <QSettings>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <utility>

#include <fcntl.h>
#include <stdio.h>

namespace {

// The progress window's categories of project saving and loading.
constexpr int kSaveCategory = 9;
constexpr int kLoadCategory = 10;

const char *const kSaveFailed =
    QT_TRANSLATE_NOOP("CSePa_ProjectStorage", "Die Daten der selektiven Bearbeitung konnten nicht gespeichert werden; "
                                              "die zuletzt gespeicherten bleiben erhalten.");
const char *const kNewerKept =
    QT_TRANSLATE_NOOP("CSePa_ProjectStorage", "Die Daten der selektiven Bearbeitung stammen aus einer neueren "
                                              "Programmversion und werden unverändert beibehalten.");
const char *const kPartRefused = QT_TRANSLATE_NOOP(
    "CSePa_ProjectStorage", "Ein Teil der Daten der selektiven Bearbeitung konnte nicht geladen werden.");
const char *const kUnreadable =
    QT_TRANSLATE_NOOP("CSePa_ProjectStorage",
                      "Nicht alle Dateien der selektiven Bearbeitung konnten gelesen werden; was fehlt, bleibt leer.");

QString Text(const char *source) { return QCoreApplication::translate("CSePa_ProjectStorage", source); }

using Platform::RemoveTree;

} // namespace

CSePa_ProjectStorage::CSePa_ProjectStorage(CSePa_MaskContainer &masks, CSePa_ImageContainer &images,
                                           CSePa_PaintParamSet &paint)
    : m_Masks(masks), m_Images(images), m_Paint(paint)
{
}

void CSePa_ProjectStorage::Report(int category, const QString &text, int type)
{
    qCDebug(lcTrace, "%s", qPrintable(text));
    Helper::PostMessage(category, text, type);
}

void CSePa_ProjectStorage::Clear()
{
    m_sKeptFolder.clear();
    m_sKeptBefore.clear();
}

CSePa_ProjectStorage::StepHook CSePa_ProjectStorage::s_StepHook;
bool CSePa_ProjectStorage::s_bExchange = true;

void CSePa_ProjectStorage::SetStepHookForTesting(StepHook hook, bool exchange)
{
    s_StepHook = std::move(hook);
    s_bExchange = exchange;
}

void CSePa_ProjectStorage::Step(int step)
{
    if (s_StepHook)
        s_StepHook(step);
}

bool CSePa_ProjectStorage::Save(const QString &dataFolder) const
{
    qCDebug(lcTrace, "%s", qPrintable(QStringLiteral("CSelectivePainter::SaveProject() -> ") + dataFolder));
    const QString target = dataFolder + QLatin1Char('/') + SSelectivePainterProject::FolderName();
    if (!m_sKeptFolder.isEmpty())
        return SaveKept(target);
    const QString fresh = target + QStringLiteral(".saving");
    bool ok = QFileInfo(dataFolder).isDir();
    Step(eStepClearFresh);
    ok = ok && RemoveTree(fresh);
    Step(eStepMakeFresh);
    ok = ok && QDir().mkdir(fresh);
    Step(eStepWriteFresh);
    ok = ok && WriteFolder(fresh);
    ok = ok && SwapIn(fresh, target);
    if (!ok) {
        RemoveTree(fresh);
        Report(kSaveCategory, Text(kSaveFailed), 2);
    }
    return ok;
}

bool CSePa_ProjectStorage::WriteFolder(const QString &folder) const
{
    try {
        // The keys are gathered on a scratch file and written in one checked
        // step: on a nearly full disk QSettings cuts a file and still reports
        // success.
        QTemporaryDir scratch;
        if (!scratch.isValid())
            return false;
        SSelectivePainterProject project;
        m_Masks.ExportTo(project);
        m_Images.ExportTo(project);
        m_Paint.ExportTo(project);
        qCDebug(lcTrace, "%s",
                qPrintable(QStringLiteral("CSelectivePainter::SaveProject() -> Saving data version  V%1.%2")
                               .arg(project.iVersionMajor)
                               .arg(project.iVersionMinor)));
        IniFile::Entries entries;
        {
            QSettings settings(scratch.filePath(QStringLiteral("SelectivePainter.ini")), QSettings::IniFormat);
            project.Write(settings);
            entries = IniFile::AllEntries(settings);
        }
        m_Masks.tSaveBuffers(project, folder);
        m_Images.tSaveBuffers(project, folder);
        return IniFile::Write(SSelectivePainterProject::SettingsFilePath(folder), entries, true);
    } catch (const std::exception &e) {
        qCDebug(lcTrace, "%s",
                qPrintable(QStringLiteral("CSelectivePainter::SaveProject() -> ") + QString::fromLocal8Bit(e.what())));
        return false;
    }
}

// Data this program cannot read stays as it was found: in its own folder
// it is left alone, into another project's folder it is copied whole.
bool CSePa_ProjectStorage::SaveKept(const QString &target) const
{
    // The copy of the last save, or, when that save was not committed and
    // its generation went, the one before it.
    QString kept = QFileInfo(m_sKeptFolder).canonicalFilePath();
    if (kept.isEmpty() && !m_sKeptBefore.isEmpty())
        kept = QFileInfo(m_sKeptBefore).canonicalFilePath();
    bool ok = !kept.isEmpty();
    if (ok && QFileInfo(target).canonicalFilePath() != kept) {
        const QString fresh = target + QStringLiteral(".saving");
        ok = RemoveTree(fresh) && Helper::CopyPath(kept, fresh, true, false) && SwapIn(fresh, target);
        if (ok) {
            m_sKeptBefore = kept;
            m_sKeptFolder = QFileInfo(target).absoluteFilePath();
        } else {
            RemoveTree(fresh);
        }
    }
    if (!ok) {
        Report(kSaveCategory, Text(kSaveFailed), 2);
        return false;
    }
    Report(kSaveCategory, Text(kNewerKept), 1);
    return true;
}

namespace {

bool Present(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString OldName(const QString &target) { return target + QStringLiteral(".old"); }

} // namespace

// The new folder takes the place of the old one in one step where the file
// system can exchange two names (the old data then lies under the new
// folder's name until it is removed). Elsewhere the old folder is first
// renamed aside: a kill before the new one is in its place leaves the old
// one as "<name>.old", which the loader reads and the next save puts back,
// so that the old folder goes only once the new one is in place.
bool CSePa_ProjectStorage::SwapIn(const QString &fresh, const QString &target)
{
    const QString old = OldName(target);
    Step(eStepRecover);
    if (!Present(target) && QFileInfo(old).isDir() && !QDir().rename(old, target))
        return false;
    const QByteArray freshName = QFile::encodeName(fresh), targetName = QFile::encodeName(target);
    if (Present(target) && s_bExchange) {
        Step(eStepExchange);
        if (::renameat2(AT_FDCWD, freshName.constData(), AT_FDCWD, targetName.constData(), RENAME_EXCHANGE) == 0) {
            Step(eStepRemoveOld);
            RemoveTree(fresh);
            // An old folder a killed save of the two renames left behind.
            RemoveTree(old);
            return true;
        }
        // Not every file system exchanges names: the two steps below then.
        if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
            return false;
    }
    Step(eStepClearOld);
    if (!RemoveTree(old))
        return false;
    const bool hadOld = Present(target);
    Step(eStepMoveOldAside);
    if (hadOld && !QDir().rename(target, old))
        return false;
    Step(eStepMoveFreshIn);
    if (!QDir().rename(fresh, target)) {
        if (hadOld)
            QDir().rename(old, target);
        return false;
    }
    Step(eStepRemoveOld);
    RemoveTree(old);
    return true;
}

QString CSePa_ProjectStorage::CommittedFolder(const QString &target)
{
    // A save killed between moving the old folder aside and moving the new
    // one in: the old one is the data last committed.
    if (!Present(target) && QFileInfo(OldName(target)).isDir())
        return OldName(target);
    return target;
}

void CSePa_ProjectStorage::Load(const QString &dataFolder, const QSize &picture)
{
    qCDebug(lcTrace, "%s", qPrintable(QStringLiteral("CSelectivePainter::tLoadProject() -> ") + dataFolder));
    m_Masks.DestroyMasks();
    m_Images.DestroyImages();
    m_Paint.Clear();
    m_sKeptFolder.clear();
    m_sKeptBefore.clear();

    const QString folder = CommittedFolder(dataFolder + QLatin1Char('/') + SSelectivePainterProject::FolderName());
    if (!QFileInfo(folder).isDir())
        return;
    const std::optional<SSelectivePainterProject> found = SSelectivePainterProject::ReadFolder(folder, picture);
    if (!found) {
        // Something else than a file in the settings file's place (a FIFO
        // would hold up the open for ever) is not read, and said so.
        if (QFileInfo::exists(SSelectivePainterProject::SettingsFilePath(folder)))
            Report(kLoadCategory, Text(kUnreadable), 2);
        return;
    }
    const SSelectivePainterProject &project = *found;
    qCDebug(lcTrace, "%s",
            qPrintable(QStringLiteral("CSelectivePainter::tLoadProject() -> Found data version  V%1.%2")
                           .arg(project.iVersionMajor)
                           .arg(project.iVersionMinor)));
    if (project.IsNewer()) {
        m_sKeptFolder = QFileInfo(folder).absoluteFilePath();
        Report(kLoadCategory, Text(kNewerKept), 1);
        return;
    }
    if (!project.IsReadable())
        return;
    int unreadable = 0;
    bool refused = project.bMasksRefused || project.bImagesRefused;
    try {
        unreadable += m_Masks.tApply(project, folder);
    } catch (const std::exception &e) {
        qCDebug(lcTrace, "%s",
                qPrintable(QStringLiteral("CSePa_MaskContainer::tApply() -> ") + QString::fromLocal8Bit(e.what())));
        m_Masks.DestroyMasks();
        refused = true;
    }
    try {
        unreadable += m_Images.tApply(project, folder);
    } catch (const std::exception &e) {
        qCDebug(lcTrace, "%s",
                qPrintable(QStringLiteral("CSePa_ImageContainer::tApply() -> ") + QString::fromLocal8Bit(e.what())));
        m_Images.DestroyImages();
        refused = true;
    }
    m_Paint.Apply(project);
    if (refused)
        Report(kLoadCategory, Text(kPartRefused), 2);
    if (unreadable > 0)
        Report(kLoadCategory, Text(kUnreadable), 2);
}
