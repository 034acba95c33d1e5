#pragma once
// A project is one generation. Every participant's files (the document's
// buffers, painted masks, preset files, the copies of undo points) lie in
// the generation folder "ExposureSeries.<n>" of the data folder that the
// project file names. A save of the window writes a complete new generation
// beside the one the stored project file names; the one write of the project
// file that names the new generation commits all of it, and only then does
// the old generation go. A save killed at any step leaves the old project
// whole or the new one whole.
//
// The commit is one step in one place: Commit(), called by whoever runs the
// save once every participant and every copy has reported success. A
// participant only writes into Folder() and, when something failed, says so
// with ReportFailure(); it never writes the project file nor removes a
// generation. A save that is not committed removes only what it wrote (its
// own generation folder) when it goes, and the stored project file and its
// generation stay as they were.
//
// Projects of an earlier layout keep the participants' files in the data
// folder itself (only the document's buffers in the generation); the key
// kHoldsAllKey tells the layouts apart, so such projects still load.
#include <QSettings>
#include <QString>

class CProjectGeneration {
public:
    static const QString kGenerationKey; // "ExposureSeries/Generation"
    static const QString kHoldsAllKey;   // "ExposureSeries/GenerationHoldsAll"

    // Starts a save into the data folder whose stored project file names
    // `committed` (0: none): when this process holds the project's lock
    // (CProjectLock) every other generation folder goes (links as links),
    // without it none does; a new empty one is made under the first free
    // number after `committed`, and `settings` names it. IsValid() is false
    // when the folder cannot be made; nothing is started then.
    CProjectGeneration(QSettings &settings, const QString &dataFolder, quint32 committed);
    ~CProjectGeneration();
    CProjectGeneration(const CProjectGeneration &) = delete;
    CProjectGeneration &operator=(const CProjectGeneration &) = delete;

    bool IsValid() const { return m_uiGeneration != 0; }
    quint32 Generation() const { return m_uiGeneration; }
    const QString &Folder() const { return m_sFolder; }

    // Whether a participant reported a failure into this save.
    bool HasFailed() const { return m_bFailed; }
    // Commits the save: writes `settings` as the whole project file (one
    // checked write: a temporary beside it, read back, renamed), then
    // removes the generation the stored file named before and what a
    // project of the earlier layout kept in the data folder itself. False,
    // with the stored file untouched, when a failure was reported or the
    // file could not be written; the new generation then goes with this
    // object.
    bool Commit(const QSettings &settings);
    // Marks the save in progress into `dataFolder` (if any) as failed: it
    // will not be committed.
    static void ReportFailure(const QString &dataFolder);

    // Where a participant writes its files during a save into `dataFolder`:
    // the new generation while one is being written, else the data folder.
    static QString SaveFolder(const QString &dataFolder);
    // The new generation of the save into `dataFolder` in progress; 0 when
    // none is (a participant saving on its own).
    static quint32 SavingGeneration(const QString &dataFolder);
    // Where the participants' files of a stored project lie.
    static QString LoadFolder(const QSettings &settings, const QString &dataFolder);

    static QString FolderOf(const QString &dataFolder, quint32 generation);
    // The generation a project file names; false without a valid one.
    static bool Named(const QSettings &settings, quint32 *generation);
    // Removes every generation folder of the data folder but `keep` (0:
    // none kept). A link in the place of a generation goes as a link.
    static void RemoveOthers(const QString &dataFolder, quint32 keep);

private:
    QString m_sDataFolder;
    QString m_sFolder;
    quint32 m_uiGeneration = 0;
    quint32 m_uiCommitted = 0; // what the stored project file named
    bool m_bFailed = false;
    bool m_bCommitted = false;
    // The data folder, opened before the first file of this save: a sync of
    // its file system through it reports every write-back error since then.
    int m_iDataFd = -1;
};
