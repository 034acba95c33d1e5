// The project container of the document: saving the document as a project
// file with its data folder, opening it again, the save question and the
// commands that start a new document or save under a name.
//
// A save replaces the stored project only as a whole. Every participant's
// files (the undo copies, painted masks, preset files and the document's
// buffers) go into a new generation folder beside the one the stored project
// file names. Once every participant and every undo copy reported success,
// the container commits: one checked write of the project file (a temporary
// beside it, read back, renamed) that names the new generation commits them
// all. Only then do the old generation and what a project of the earlier
// layout kept in the data folder itself go. The keys are gathered in memory:
// when anything failed they are dropped, the new generation goes, and the
// stored project file stays as it was, byte for byte.
#include "document/tavdocument.h"
#include "document/idocumentactions.h"
#include "document/idocumenthost.h"
#include "helper/helper_services.h"
#include "ikithost.h"
#include "mp_log.h"
#include "helper/helper_utils.h"

#include "MP_calc.h"
#include "cprojectpaths.h"
#include "project/cprojectlock.h"
#include "sprojectheader.h"
#include "exposureseries/exposureseries.h"
#include "postprocessing/inifile.h"
#include "removetree.h"
#include "project/cprojectgeneration.h"
#include "project/iproject.h"
#include "services/tavmessagebox.h"
#include "options/tavoptionswindow.h"
#include "services/tavprogressthread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>
#include <vector>

std::function<int()> TavDocument::s_SaveQuestion;
std::function<void()> TavDocument::s_BetweenOpenReads;

namespace {

// An open waits this long at most for another window's save to end.
constexpr int kOpenLockWaits = 30;
constexpr unsigned long kOpenLockWaitMs = 100;

// The keys of the project file as it is on disk. Every QSettings of one file
// shares its pending changes, so the stored file is read from a copy.
QVector<QPair<QString, QVariant>> StoredKeys(const QString &path)
{
    QVector<QPair<QString, QVariant>> keys;
    // A FIFO in the project file's place would hold up the open for ever.
    QFile stored;
    if (!Helper::OpenRegularFile(stored, path))
        return keys;
    // Through the open file's descriptor nothing is written, which matters
    // on a full disk.
    const QString byDescriptor = QStringLiteral("/proc/self/fd/%1").arg(stored.handle());
    if (QFileInfo::exists(byDescriptor)) {
        QSettings disk(byDescriptor, QSettings::IniFormat);
        for (const QString &key : disk.allKeys())
            keys.append({key, disk.value(key)});
        return keys;
    }
    const QByteArray bytes = stored.readAll();
    QTemporaryFile copy(QDir::tempPath() + QStringLiteral("/project_stored_XXXXXX.ini"));
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush())
        return keys;
    copy.close();
    QSettings disk(copy.fileName(), QSettings::IniFormat);
    for (const QString &key : disk.allKeys())
        keys.append({key, disk.value(key)});
    return keys;
}

// Why a project cannot be opened: files missing (or not regular files), or a
// version this program does not read.
void TellProjectUnreadable(QWidget *parent, bool incompatible)
{
    if (!incompatible) {
        TavMessageBox box(parent, QMessageBox::Warning, QCoreApplication::translate("TavMainWindow", "Warnung"),
                          QCoreApplication::translate("TavMainWindow", "Projektdateien unvollständig."), QString(),
                          QCoreApplication::translate("TavMainWindow", "Abbrechen"));
        box.exec();
        return;
    }
    TavMessageBox box(parent, QMessageBox::Warning, QCoreApplication::translate("TavMainWindow", "Warnung"),
                      QCoreApplication::translate("TavMainWindow", "Projektdateien sind nicht kompatibel."), QString(),
                      QCoreApplication::translate("TavMainWindow", "Ok"));
    box.setStyleSheet("QPushButton{min-width:50px; min-height: 20px}");
    box.exec();
}

// Another window holds the project's lock: the text (with the holder's
// program, process and computer for %1 to %3) says so.
void TellLockHeld(QWidget *parent, const CProjectLock &lock, const QString &title, const QString &text)
{
    TavMessageBox box(parent, QMessageBox::Warning, title,
                      text.arg(lock.HolderApplication())
                          .arg(lock.HolderProcess() > 0 ? QString::number(lock.HolderProcess()) : QStringLiteral("?"))
                          .arg(lock.HolderHost()),
                      QString(), QCoreApplication::translate("TavMainWindow", "Ok"));
    box.exec();
}

} // namespace

// ---------------------------------------------------------------- folders

bool TavDocument::copyDir(const QString &source, const QString &target, bool overwrite)
{
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isDir() || sourceInfo.isSymLink())
        return false;
    QDir dir(source);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::DirsFirst);
    for (const QFileInfo &entry : entries) {
        // A link could lead out of the folder being copied: it stays behind.
        if (entry.isSymLink()) {
            qCDebug(lcTrace, "%s", qPrintable("copyDir: symbolic link not copied: " + entry.filePath()));
            continue;
        }
        const QString to = target + "/" + entry.fileName();
        // A FIFO, socket or device would make the copy wait or read without
        // end: such a folder is refused at once.
        if (!entry.isDir() && !entry.isFile()) {
            qCDebug(lcTrace, "%s", qPrintable("copyDir: not a regular file: " + entry.filePath()));
            return false;
        }
        if (entry.isDir()) {
            if (!QDir().mkpath(to) || !copyDir(entry.filePath(), to, overwrite))
                return false;
            continue;
        }
        if (QFileInfo::exists(to) && overwrite)
            QFile::remove(to);
        if (!QDir().mkpath(target) || !QFile::copy(entry.filePath(), to))
            return false;
    }
    return true;
}

bool TavDocument::removeDir(const QString &path)
{
    // A path that is itself a symbolic link loses the link only, and nothing
    // inside is followed.
    return Platform::RemoveTree(path);
}

// ---------------------------------------------------------------- saving

bool TavDocument::HasUnsavedChanges() const
{
    // "Projekt speichern" is enabled exactly while the document has changes.
    return m_Actions.IsSaveProjectEnabled();
}

bool TavDocument::saveProjectFile()
{
    m_iProjectSaveMode = 8;
    m_bLastProjectSaveFailed = true;
    bool written = false;
    // One writer at a time: the save runs under the project's lock, which a
    // second window (another process of the same user) finds held.
    CProjectLock lock(CProjectPaths(m_sProjectPath).m_sDataFolder);
    CProjectLock::EResult locked = m_sProjectPath.isEmpty() ? CProjectLock::eFailed : lock.Acquire();
    // A lock named by another computer cannot be checked from here: its
    // user knows whether that computer is still saving (a project carried
    // on a stick from a computer where a save was killed is not).
    if (locked == CProjectLock::eHeldElsewhere) {
        TavMessageBox box(
            m_Host.DialogParent(), QMessageBox::Question,
            QCoreApplication::translate("TavMainWindow", "Projekt speichern"),
            QCoreApplication::translate(
                "TavMainWindow",
                "Laut seiner Sperrdatei wird das Projekt gerade auf dem Rechner %1 gespeichert "
                "(Programm %2, Prozess %3). Speichert jener Rechner es noch? Wenn nicht (etwa weil "
                "eine Speicherung dort abgebrochen wurde), übernimmt dieses Programmfenster die Sperre "
                "und speichert das Projekt.")
                .arg(lock.HolderHost())
                .arg(lock.HolderApplication())
                .arg(lock.HolderProcess() > 0 ? QString::number(lock.HolderProcess()) : QStringLiteral("?")),
            QCoreApplication::translate("TavMainWindow", "Ja"), QCoreApplication::translate("TavMainWindow", "Nein"));
        // Only a plain "Nein" takes the lock; a box closed without an answer
        // leaves it to its holder.
        box.setEscapeButton(box.YesButton());
        box.exec();
        const bool stillSaving = box.AnsweredButton() == nullptr || box.AnsweredButton() != box.NoButton();
        locked = stillSaving ? CProjectLock::eHeld : lock.TakeOver();
        if (locked == CProjectLock::eHeldElsewhere)
            locked = CProjectLock::eHeld;
    }
    if (locked == CProjectLock::eNotALock) {
        lock.Release(true);
        TavMessageBox box(m_Host.DialogParent(), QMessageBox::Warning,
                          QCoreApplication::translate("TavMainWindow", "Projekt speichern"),
                          QCoreApplication::translate(
                              "TavMainWindow",
                              "Das Projekt konnte nicht gespeichert werden: An Stelle der Sperrdatei „%1“ liegt ein "
                              "Ordner mit Inhalt. Ein zuvor gespeichertes Projekt ist unverändert.")
                              .arg(QDir::toNativeSeparators(lock.FilePath())),
                          QString(), QCoreApplication::translate("TavMainWindow", "Ok"));
        box.exec();
        return false;
    }
    m_bSaveDeclined = false;
    if (locked != CProjectLock::eHeld) {
        TavProgressThread progress(1, 0);
        written = writeProjectFiles();
    }
    // A data folder the lock made for a first save that failed goes again.
    lock.Release(!written);
    if (locked == CProjectLock::eHeld) {
        TellLockHeld(m_Host.DialogParent(), lock, QCoreApplication::translate("TavMainWindow", "Projekt speichern"),
                     QCoreApplication::translate(
                         "TavMainWindow",
                         "Das Projekt konnte nicht gespeichert werden: Ein anderes Programmfenster speichert es "
                         "gerade (Programm %1, Prozess %2, Rechner %3). Bitte speichern Sie es danach noch einmal."));
        return false;
    }
    if (written) {
        m_bLastProjectSaveFailed = false;
        m_Actions.SetSaveProjectEnabled(false);
        m_Actions.updateWindowTitle();
        return true;
    }
    // The user kept the other window's save: nothing more to say.
    if (m_bSaveDeclined)
        return false;
    // Not only the progress window's log: the user learns that the save
    // did not happen, and the document stays unsaved.
    TavMessageBox box(
        m_Host.DialogParent(), QMessageBox::Warning, QCoreApplication::translate("TavMainWindow", "Projekt speichern"),
        QCoreApplication::translate("TavMainWindow",
                                    "Das Projekt konnte nicht gespeichert werden. Ein zuvor gespeichertes Projekt ist "
                                    "unverändert."),
        QString(), QCoreApplication::translate("TavMainWindow", "Ok"));
    box.exec();
    return false;
}

bool TavDocument::writeProjectFiles()
{
    const CProjectPaths paths(m_sProjectPath);
    TavProgressThread::OpenCategory(9, false);
    TavProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Projekt speichern"));
    TavProgressThread::AddMessage(9, 0.001f);

    auto refuse = [&](const QString &what) {
        TavProgressThread::AddMessage(9,
                                      QCoreApplication::translate("TavMainWindow", "Dateifehler:") + " " + what + " " +
                                          QCoreApplication::translate("TavMainWindow", "konnte nicht erstellt werden"),
                                      2);
        return false;
    };

    const QFileInfo file(m_sProjectPath);
    const QFileInfo folder(paths.m_sProjectFolder);
    // Without the project's lock (saveProjectFile) nothing is written.
    if (!CProjectLock::Holds(paths.m_sDataFolder) || m_sProjectPath.isEmpty() || !folder.isDir() ||
        !folder.isWritable() || file.isSymLink() || (file.exists() && (!file.isFile() || !file.isWritable())))
        return refuse(m_sProjectPath);
    // The data folder must be a folder of its own, never a link elsewhere.
    const QFileInfo data(paths.m_sDataFolder);
    if (data.isSymLink() || (data.exists() && !data.isDir()))
        return refuse(paths.m_sDataFolder);
    // The keys are gathered on a scratch file: a QSettings on the project
    // file itself would write its pending keys unchecked when it goes, and a
    // failed save must leave the stored file as it is. Made before anything
    // beside the project, so that a failure here leaves nothing behind.
    QTemporaryDir scratch(QDir::tempPath() + QStringLiteral("/project_keys_XXXXXX"));
    if (!scratch.isValid())
        return refuse(m_sProjectPath);
    bool createdData = false;
    if (!data.exists()) {
        if (!QDir(paths.m_sProjectFolder).mkdir(paths.m_sBaseName + ".torvaledata"))
            return refuse(paths.m_sProjectFolder);
        createdData = true;
    }

    // The generation the stored project names stays until the new one is
    // committed by the write of the project file.
    quint32 committed = 0;
    const QString generationKey = CProjectGeneration::kGenerationKey;
    for (const auto &key : StoredKeys(m_sProjectPath))
        if (key.first == generationKey) {
            bool ok = false;
            const qulonglong g = key.second.toULongLong(&ok);
            committed = ok && g <= 0xFFFFFFFFull ? quint32(g) : 0;
        }

    // Another window saved the project since this one opened or saved it:
    // its save is replaced only when the user says so.
    if (committed != 0 && m_uKnownGeneration != 0 && committed != m_uKnownGeneration &&
        m_sKnownProjectPath == m_sProjectPath) {
        TavMessageBox box(
            m_Host.DialogParent(), QMessageBox::Question,
            QCoreApplication::translate("TavMainWindow", "Projekt speichern"),
            QCoreApplication::translate(
                "TavMainWindow",
                "Das Projekt „%1“ wurde gespeichert, nachdem es in diesem Programmfenster geöffnet wurde, "
                "vermutlich von einem anderen Programmfenster. Soll es durch den Stand dieses Fensters ersetzt "
                "werden? Was dort gespeichert wurde, geht dann verloren.")
                .arg(QDir::toNativeSeparators(m_sProjectPath)),
            QCoreApplication::translate("TavMainWindow", "Ja"), QCoreApplication::translate("TavMainWindow", "Nein"));
        box.setEscapeButton(box.NoButton());
        box.exec();
        if (box.AnsweredButton() == nullptr || box.AnsweredButton() != box.YesButton()) {
            if (createdData)
                removeDir(paths.m_sDataFolder);
            m_bSaveDeclined = true;
            return false;
        }
    }

    bool saved = false;
    quint32 savedGeneration = 0;
    {
        QSettings settings(scratch.filePath(QStringLiteral("pending.ini")), QSettings::IniFormat);
        IniFile::SetTarget(settings, m_sProjectPath);
        SProjectHeader header;
        header.bPostProcessing = !m_Host.IsSeriesModeShown();
        header.iSaveMode = m_iProjectSaveMode;
        header.bIsActualProjectUndo = m_bIsActualProjectUndo;
        header.Write(settings);
        m_iProjectSaveErrors = 0;
        // Every participant and the undo copies write into the new
        // generation. The one commit, the write of the project file that
        // names it, is taken here and only when all of them reported
        // success; otherwise the generation goes with `generation`, and the
        // stored project file and its generation stay as they were.
        CProjectGeneration generation(settings, paths.m_sDataFolder, committed);
        if (generation.IsValid() && CopyTimelineToProject(generation.Folder())) {
            m_bSavingProject = true;
            IProject::Save(settings, paths.m_sDataFolder);
            m_bSavingProject = false;
            saved = m_iProjectSaveErrors == 0 && !generation.HasFailed() && generation.Commit(settings);
            savedGeneration = generation.Generation();
        }
        CommitKeptUndoPoints(saved);
        // A failed save writes nothing back: the gathered keys simply go.
    }
    if (!saved) {
        // What this save made: the data folder of a project that had none.
        if (createdData)
            removeDir(paths.m_sDataFolder);
        return refuse(m_sProjectPath);
    }
    if (!ProjectPathIsUndoPoint()) {
        m_sKnownProjectPath = m_sProjectPath;
        m_uKnownGeneration = savedGeneration;
    }
    TavProgressThread::AddMessage(9, 1.0f);
    return true;
}

void TavDocument::NoteProgressMessage(int type)
{
    if (m_bSavingProject && type == 2)
        ++m_iProjectSaveErrors;
}

void TavDocument::saveProject()
{
    m_bLastProjectSaveFailed = false;
    if (m_sProjectPath.isEmpty()) {
        saveProjectAs();
        return;
    }
    if (m_bExampleProject) {
        TavMessageBox box(
            m_Host.DialogParent(), QMessageBox::Information,
            QCoreApplication::translate("TavMainWindow", "Projekt überschreiben nicht nöglich"),
            QCoreApplication::translate("TavMainWindow", "Beispielprojekte können nicht überschrieben werden."),
            QString(), QCoreApplication::translate("TavMainWindow", "Ok"));
        box.setStyleSheet("QPushButton {min-width:60px; min-height: 25px}");
        box.exec();
        return;
    }
    saveProjectFile();
    // The history viewer lists the saved projects; an entry whose project
    // file is missing (a first save that failed) is not listed.
    m_Host.HistoryCreateEntry(true);
}

void TavDocument::saveProjectAs()
{
    const QString folder = m_Host.DialogStartFolder(TavOptionsWindow::ePathProjects, m_Host.HomePath());
    QString name = m_pExposureSeries ? m_pExposureSeries->GetMergedFilename(30, false) : QString();
    if (name.isEmpty())
        name = QCoreApplication::translate("TavMainWindow", "MyProject");
    const QString title = QCoreApplication::translate("TavMainWindow", "Projekt speichern");
    const QString start = folder + "/" + name;
    QString path = m_Host.AskSaveFileName(title, start, m_Host.ProjectFileFilter(), nullptr);
    if (path.isEmpty())
        return;
    m_Host.RememberDialogFolder(path, TavOptionsWindow::ePathProjects);
    if (!path.endsWith(".torvaleProject"))
        path += ".torvaleProject";
    // The project moves to the new place only once it has been saved there:
    // after a failure the title, Ctrl+S and the stored points the open could
    // not restore stay with the project the document had (or with none).
    const QString previousPath = m_sProjectPath;
    const QString previousKept = m_sKeptUndoProject;
    if (!m_sKeptUndoProject.isEmpty() && m_sKeptUndoProject == m_sProjectPath)
        m_sKeptUndoProject = path;
    m_sProjectPath = path;
    Services().HandleStatisticValue("m_iProjectsSaved", 1);
    const bool saved = saveProjectFile();
    m_Host.HistoryCreateEntry(true);
    if (!saved) {
        m_sProjectPath = previousPath;
        m_sKeptUndoProject = previousKept;
    }
}

void TavDocument::saveProjectUndo()
{
    if (m_sProjectPath.isEmpty())
        saveProjectAs();
    else
        saveProjectFile();
}

bool TavDocument::SaveProjectFromFilePath(const QString &path) { return m_Host.SaveProjectFromFilePath(path); }

bool TavDocument::DefaultSaveProjectFromFilePath(const QString &path)
{
    if (!m_Actions.IsSaveProjectAsEnabled() || m_pExposureSeries == nullptr)
        return false;
    if (m_bExampleProject) // refused by the plain save: no recovery project
        return false;
    // The saved project is the document's from now on; a save that failed
    // leaves the document where it was.
    const QString previousPath = m_sProjectPath;
    m_sProjectPath = path;
    if (saveProjectFile())
        return true;
    m_sProjectPath = previousPath;
    return false;
}

// ---------------------------------------------------------------- the question

int TavDocument::askToSaveProject()
{
    if (m_bExampleProject || !Kit().AlwaysAskSafetyQuestions())
        return 0;
    int answer = 0;
    if (s_SaveQuestion) {
        answer = s_SaveQuestion();
    } else {
        // The program's message box (answered by its hook in a headless
        // run) with the third button "Abbrechen".
        TavMessageBox box(
            nullptr, QMessageBox::Question, QCoreApplication::translate("TavMainWindow", "Projekt speichern"),
            QCoreApplication::translate("TavMainWindow", "Warnung"), QCoreApplication::translate("TavMainWindow", "Ja"),
            QCoreApplication::translate("TavMainWindow", "Nein"));
        box.setInformativeText(QCoreApplication::translate("TavMainWindow", "Projekt nicht gespeichert. Speichern?"));
        QPushButton *cancel =
            box.addButton(QCoreApplication::translate("TavMainWindow", "Abbrechen"), QMessageBox::ActionRole);
        box.setStyleSheet("QPushButton{min-width:85px; min-height: 20px}");
        // Closing the box keeps the document, as "Abbrechen" does.
        box.setEscapeButton(cancel);
        box.exec();
        // Nothing pressed at all is no permission to discard either.
        QAbstractButton *const pressed = box.AnsweredButton();
        answer = box.YesClicked() ? 1 : pressed != nullptr && pressed == box.NoButton() ? 0 : -1;
    }
    if (answer != 1)
        return answer;
    saveProject();
    if (!HasUnsavedChanges())
        return 1;
    // "Ja" but nothing was saved: the document stays. A failed save has
    // said so already; a cancelled dialog is told here.
    if (!m_bLastProjectSaveFailed) {
        TavMessageBox box(m_Host.DialogParent(), QMessageBox::Information,
                          QCoreApplication::translate("TavMainWindow", "Projekt speichern"),
                          QCoreApplication::translate(
                              "TavMainWindow", "Das Projekt wurde nicht gespeichert. Das Dokument bleibt geöffnet."),
                          QString(), QCoreApplication::translate("TavMainWindow", "Ok"));
        box.exec();
    }
    return -1;
}

bool TavDocument::newProjectFromAction()
{
    if (m_Host.IsFilterPluginMode()) {
        m_Host.ShowFilterPluginModeInformation(1);
        return false;
    }
    SOpen open;
    open.kind = EContent::eEmptyProject;
    open.swap = [this] {
        const bool had = m_pExposureSeries != nullptr;
        DiscardAnswered();
        return had;
    };
    return Open(open) != EOpened::eCancelled;
}

bool TavDocument::newProject()
{
    if (m_pExposureSeries == nullptr) {
        emit contentReplacing();
        return true;
    }
    // Loading steps that have asked already (or must not ask) switch the
    // ask mode off around their own newProject.
    if (MP_UI_GetAskForSaveProjectMode() != 0 && HasUnsavedChanges() && askToSaveProject() == -1)
        return false;
    emit contentReplacing();
    m_bExampleProject = false;
    emit discardDue();
    m_sProjectPath.clear();
    // What the docks hold beyond the picture starts afresh on
    // documentCleared, each dock by the reset it connected when it was built
    // (in the order the window builds them):
    // every tile starts from its preset file again (what the last document
    // changed on the stack it stood on stays with that document), the
    // painted masks go, the save commands are off, the series docks take
    // their defaults (default preset, de-ghosting from the RAW development
    // window, equal weights). Then the undo points go.
    emit documentCleared();
    ClearUndoPoints();
    setUndoLevel(-1);
    m_iRecalcCounter = 0;
    m_Actions.updateWindowTitle();
    emit undoPointsChanged();
    // Inside an open the empty document is only passed on the way: the
    // open announces what comes after it.
    if (m_iOpening == 0)
        emit documentOpened(EContent::eEmptyProject);
    return true;
}

// ---------------------------------------------------------------- opening

void TavDocument::openProjectFromAction(QString path)
{
    if (m_Host.IsFilterPluginMode()) {
        m_Host.ShowFilterPluginModeInformation(1);
        return;
    }
    openProject(path);
}

void TavDocument::exampleProject()
{
    if (m_Host.IsFilterPluginMode()) {
        m_Host.ShowFilterPluginModeInformation(1);
        return;
    }
    const int example = m_Actions.SendingExample();
    const QString number = example > 0 ? QString::number(example) : QString();
    const QString path =
        QCoreApplication::applicationDirPath() + "/../examples/" + "torvale/" + number + ".torvaleProject";
    SOpen open;
    open.kind = EContent::eExampleProject;
    open.swap = [this, &path] { return OpenAnsweredProject(path, true); };
    Open(open);
}

void TavDocument::openProject(QString path)
{
    // The photo stays until a project has been chosen and found readable:
    // "Nein" to the question is no permission to drop it for a dialog that
    // is cancelled or a project that is refused.
    SOpen open;
    open.kind = EContent::eProject;
    open.choose = [this, &path] {
        if (!path.isEmpty())
            return true;
        const QString folder = m_Host.DialogStartFolder(TavOptionsWindow::ePathProjects, m_Host.HomePath());
        const QString title = QCoreApplication::translate("TavMainWindow", "Projekt laden");
        path = m_Host.AskOpenFileName(title, folder, m_Host.ProjectOpenFileFilter());
        Services().HandleStatisticValue("m_iProjectsLoaded", 1);
        if (path.isEmpty())
            return false;
        m_Host.RememberDialogFolder(path, TavOptionsWindow::ePathProjects);
        return true;
    };
    open.swap = [this, &path] { return OpenAnsweredProject(path); };
    Open(open);
}

bool TavDocument::AskBeforeReplacing()
{
    // The same question newProject asks, without its discarding.
    return m_pExposureSeries == nullptr || MP_UI_GetAskForSaveProjectMode() == 0 || !HasUnsavedChanges() ||
           askToSaveProject() != -1;
}

void TavDocument::DiscardAnswered()
{
    // The question was answered before the new content was read: no second
    // one (and so no refusal) comes.
    const int ask = MP_UI_GetAskForSaveProjectMode();
    MP_UI_SetAskForSaveProjectMode(0);
    newProject();
    MP_UI_SetAskForSaveProjectMode(ask);
}

bool TavDocument::CanOpenProject(const QString &path)
{
    const CProjectPaths paths(path);
    // Regular files only: QSettings on a FIFO would wait for ever. A project
    // that names no picture has nothing to show.
    bool whole = Helper::IsRegularFile(path) && QFileInfo(paths.m_sDataFolder).isDir();
    SProjectHeader header;
    if (whole) {
        QSettings settings(path, QSettings::IniFormat);
        header = SProjectHeader::Read(settings);
        whole = !header.IsCompatible() || settings.value(QStringLiteral("ExposureSeries/Size")).toInt() > 0;
    }
    if (!whole) {
        TellProjectUnreadable(m_Host.DialogParent(), false);
        return false;
    }
    if (!header.IsCompatible()) {
        TellProjectUnreadable(m_Host.DialogParent(), true);
        return false;
    }
    return true;
}

bool TavDocument::OpenAnsweredProject(const QString &path, bool example)
{
    if (!CanOpenProject(path))
        return false;
    // One whole generation is read: under the project's lock, so that no
    // other window's save replaces it while it is read. A window that is
    // saving it right now is waited for a moment; a project whose lock
    // cannot be made (a folder without write access) is read as it is.
    CProjectLock lock(CProjectPaths(path).m_sDataFolder);
    CProjectLock::EResult locked = lock.Acquire();
    for (int wait = 0; locked == CProjectLock::eHeld && wait < kOpenLockWaits; ++wait) {
        QThread::msleep(kOpenLockWaitMs);
        locked = lock.Acquire();
    }
    if (locked == CProjectLock::eHeld) {
        TellLockHeld(m_Host.DialogParent(), lock, QCoreApplication::translate("TavMainWindow", "Projekt laden"),
                     QCoreApplication::translate(
                         "TavMainWindow",
                         "Das Projekt kann gerade nicht geöffnet werden: Ein anderes Programmfenster speichert es "
                         "(Programm %1, Prozess %2, Rechner %3). Bitte öffnen Sie es danach noch einmal."));
        return false;
    }
    // The reader finds a project whose picture cannot be read (a buffer file
    // cut short, removed or overwritten) before anything of the current
    // document goes; then the old document goes with every reset of a new
    // one, and the project is opened into the new one.
    m_bOpenAsNewDocument = true;
    m_bOpenExample = example;
    const bool opened = OpenProjectFromFilePath(path);
    m_bOpenAsNewDocument = false;
    m_bOpenExample = false;
    DropProjectAside();
    if (m_eAsideRefusal != eAsideRead) {
        TellProjectUnreadable(m_Host.DialogParent(), m_eAsideRefusal == eAsideIncompatible);
        m_eAsideRefusal = eAsideRead;
        return false;
    }
    emit historyFollowDue();
    return opened;
}

bool TavDocument::ReadProjectAside(const QString &path, bool *incompatible)
{
    DropProjectAside();
    if (incompatible)
        *incompatible = false;
    const CProjectPaths paths(path);
    // Regular files only: QSettings on a FIFO would wait for ever.
    if (!Helper::IsRegularFile(path) || !QFileInfo(paths.m_sDataFolder).isDir())
        return false;
    QSettings settings(path, QSettings::IniFormat);
    if (!SProjectHeader::Read(settings).IsCompatible()) {
        if (incompatible)
            *incompatible = true;
        return false;
    }
    // The series reads the preview scale its project states into the
    // library; the current document keeps its own until the project is
    // taken over.
    const float scaling = MP_UI_GetPreviewScalingFactor();
    auto series = std::make_unique<CExposureSeries>(CExposureSeries::ePendingDocument);
    {
        TavProgressThread progress(1, 0);
        TavProgressThread::OpenCategory(10, false);
        TavProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Projekt laden"));
        TavProgressThread::AddMessage(10, 0.001f);
        series->LoadProject(settings, paths.m_sDataFolder);
    }
    const float stated = MP_UI_GetPreviewScalingFactor();
    MP_UI_SetPreviewScalingFactor(scaling);
    if (series->GetExposures().isEmpty())
        return false;
    m_pAsideSeries = std::move(series);
    m_sAsidePath = path;
    m_fAsideScaling = stated;
    return true;
}

void TavDocument::DropProjectAside()
{
    m_pAsideSeries.reset();
    m_sAsidePath.clear();
}

void TavDocument::openProjectFile()
{
    const CProjectPaths paths(m_sProjectPath);
    // Regular files only: QSettings on a FIFO would wait for ever.
    if (!Helper::IsRegularFile(m_sProjectPath) || !QFileInfo(paths.m_sDataFolder).isDir()) {
        TellProjectUnreadable(m_Host.DialogParent(), false);
        m_sProjectPath.clear();
        m_bExampleProject = false;
        m_Actions.updateWindowTitle();
        return;
    }
    QSettings settings(m_sProjectPath, QSettings::IniFormat);
    const SProjectHeader header = SProjectHeader::Read(settings);
    m_iProjectSaveMode = header.iSaveMode;
    qCDebug(lcTrace, "%s", qPrintable(QString("Loading with Mode: %1").arg(m_iProjectSaveMode)));
    if (!header.IsCompatible()) {
        TellProjectUnreadable(m_Host.DialogParent(), true);
        m_sProjectPath.clear();
        m_bExampleProject = false;
        m_Actions.updateWindowTitle();
        return;
    }
    // The series read aside for this project becomes the document as it
    // is; the other participants read their parts now.
    const bool aside = m_pAsideSeries != nullptr && m_sAsidePath == m_sProjectPath;
    if (aside) {
        m_pExposureSeries = m_pAsideSeries.release();
        m_pExposureSeries->BecomeDocument();
        MP_UI_SetPreviewScalingFactor(m_fAsideScaling);
    } else {
        m_pExposureSeries = new CExposureSeries();
    }
    DropProjectAside();
    {
        TavProgressThread progress(1, 0);
        TavProgressThread::OpenCategory(10, false);
        TavProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Projekt laden"));
        TavProgressThread::AddMessage(10, 0.001f);
        IProject::Load(settings, paths.m_sDataFolder, aside ? m_pExposureSeries : nullptr);
    }
    if (m_pExposureSeries->GetExposures().isEmpty()) {
        // Nothing to show: back to the start page, without a question.
        m_Actions.SetSaveProjectEnabled(false);
        m_sProjectPath.clear();
        m_bExampleProject = false;
        emit discardDue();
        m_Actions.updateWindowTitle();
        return;
    }
    emit workingModeDue(true, header.bPostProcessing);
    m_Actions.SetSaveProjectEnabled(false);
    m_Actions.SetSaveProjectAsEnabled(true);

    // The generation read is the one a save of this window replaces
    // without a question (an undo point read back is no project of the
    // user's).
    if (!ProjectPathIsUndoPoint()) {
        m_sKnownProjectPath = m_sProjectPath;
        if (!CProjectGeneration::Named(settings, &m_uKnownGeneration))
            m_uKnownGeneration = 0;
    }
    if (s_BetweenOpenReads)
        s_BetweenOpenReads();
    RestoreTimelineFromProject(CProjectGeneration::LoadFolder(settings, paths.m_sDataFolder));
    if (m_sProjectPath.contains("UNUSED_STRING")) {
        // The stored points its open could not restore go with the new name.
        const bool kept = m_sKeptUndoProject == m_sProjectPath;
        m_sProjectPath.replace("UNUSED_STRING", ".torvaleProject");
        if (kept)
            m_sKeptUndoProject = m_sProjectPath;
    }
    m_Actions.updateWindowTitle();
    AnnounceOpened(m_bRestoringPoint   ? EContent::eUndoPoint
                   : m_bExampleProject ? EContent::eExampleProject
                                       : EContent::eProject);
}
