#pragma once
// One writer at a time for a project: a lock file in the project's data
// folder, held for the whole of a save (the reading of the committed
// generation, the new generation, the commit and the removal of the old).
// Two program windows of one user that save one project at the same moment
// would otherwise each remove the generation the other is writing.
//
// A lock whose holder has died (a killed or crashed save) is taken over; a
// lock of a live holder never is, however long its save takes. A lock that
// names another computer cannot be checked from here (a project carried on
// a stick from a computer where a save was killed): the caller asks the user
// and, when that computer is no longer saving, takes it over (TakeOver()).
//
// Only a regular file is a lock file. What else stands under the lock's
// name is never opened (a FIFO would make the open wait for ever): a
// symbolic link (leading anywhere or nowhere), a FIFO, a socket or a device
// node holds no data and is only a name, so it is removed (a link as a
// link, never what it leads to) and the lock is made in its place; an empty
// folder likewise. A folder with something in it is reported (eNotALock)
// and left as it is. While this
// process holds the lock of a data folder, no other live writer is in it,
// so whatever generation the stored project does not name is a leftover of
// a dead writer or of an earlier save of this process (Holds()).
#include <QString>

#include <memory>

class QLockFile;

class CProjectLock {
public:
    enum EResult {
        eLocked,        // this process is the project's writer now
        eHeld,          // another live writer holds the project (Holder*() name it)
        eFailed,        // the data folder or the lock file cannot be made
        eHeldElsewhere, // the lock names another computer (Holder*() name it)
        eNotALock,      // a folder with contents stands under the lock's name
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
    // After eHeldElsewhere, once the user said that computer saves no more:
    // removes its lock file, if it still names the same holder and nobody on
    // this computer holds it, and takes the lock.
    EResult TakeOver();
    // Gives the lock up. With removeMadeFolder, a data folder that Acquire
    // made goes again when nothing is left in it (a first save that failed).
    void Release(bool removeMadeFolder = false);

    // The holder named in the lock file after eHeld; "?" and 0 when its
    // contents cannot be read.
    QString HolderApplication() const { return m_sHolderApplication; }
    QString HolderHost() const { return m_sHolderHost; }
    qint64 HolderProcess() const { return m_iHolderProcess; }
    // The lock file's path.
    QString FilePath() const;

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
