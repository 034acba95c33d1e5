#pragma once
// One writer at a time for a project: a lock file in the project's data
// folder, held for the whole of a save (the reading of the committed
// generation, the new generation, the commit and the removal of the old).
// Two program windows of one user that save one project at the same moment
// would otherwise each remove the generation the other is writing.
//
// A lock whose holder has died (a killed or crashed save) is taken over; a
// lock of a live holder never is, however long its save takes. While this
// process holds the lock of a data folder, no other live writer is in it,
// so whatever generation the stored project does not name is a leftover of
// a dead writer or of an earlier save of this process (Holds()).
#include <QString>

#include <memory>

class QLockFile;

class CProjectLock {
public:
    enum EResult {
        eLocked, // this process is the project's writer now
        eHeld,   // another live writer holds the project (Holder*() name it)
        eFailed, // the data folder or the lock file cannot be made
    };
    static const QString kFileName; // "project.lock"

    explicit CProjectLock(const QString &dataFolder);
    ~CProjectLock(); // releases the lock
    CProjectLock(const CProjectLock &) = delete;
    CProjectLock &operator=(const CProjectLock &) = delete;

    // Takes the lock without waiting; makes the data folder first when the
    // project has none yet (never through a link, never where the data
    // folder's name is taken by a file).
    EResult Acquire();
    // Gives the lock up. With removeMadeFolder, a data folder that Acquire
    // made goes again when nothing is left in it (a first save that failed).
    void Release(bool removeMadeFolder = false);

    // The holder named in the lock file after eHeld; "?" and 0 when its
    // contents cannot be read.
    QString HolderApplication() const { return m_sHolderApplication; }
    QString HolderHost() const { return m_sHolderHost; }
    qint64 HolderProcess() const { return m_iHolderProcess; }

    // Whether this process holds the lock of `dataFolder` right now.
    static bool Holds(const QString &dataFolder);

private:
    QString m_sDataFolder;
    std::unique_ptr<QLockFile> m_pLock;
    bool m_bMadeFolder = false;
    bool m_bLocked = false;
    QString m_sHolderApplication;
    QString m_sHolderHost;
    qint64 m_iHolderProcess = 0;
};
