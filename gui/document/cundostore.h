// The folder that holds one document's undo points ("temp0", "temp1", ...).
// Every document has its own: two windows of one user (two processes, or two
// documents of one process) never write, restore or clear each other's
// points. The folder is made under a unique name in the "undo" folder of the
// application data folder when it is first needed, and locked for as long
// as the document lives; it goes with the document.
//
// A store whose owner is dead (a killed or crashed run) is stale: the first
// store of a process removes such stores, and the per-process folders
// "undo-<pid>" of earlier versions whose process has ended. Only folders of
// that form directly in the program's own folder are looked at, never
// through a link, and a store whose lock another live process or another
// computer holds is left alone.
#pragma once

#include <QString>

#include <functional>
#include <memory>

class QLockFile;

class CUndoStore {
public:
    CUndoStore();
    ~CUndoStore();
    CUndoStore(const CUndoStore &) = delete;
    CUndoStore &operator=(const CUndoStore &) = delete;

    // The store's folder with a trailing "/"; made (again, when something
    // removed it) and locked on the way. Empty when it cannot be made.
    QString Root();
    // The folder of undo point level in the store.
    QString Folder(int level);
    // Deletes the folder of point `level` and renumbers the later ones up to
    // `newest` one down. Any failure moves everything back, so the folders
    // stay as they were; only when every move succeeded is the point's own
    // folder removed. False when nothing changed.
    bool RemovePoint(int level, int newest);
    // Folder renaming; tests install a failing one, an empty function
    // restores QDir's.
    using RenameFunction = std::function<bool(const QString &from, const QString &to)>;
    static void SetRenameFunction(RenameFunction rename);

    // Whether path is the project file of one of this store's points. Asks
    // nothing of the disk: a store not made yet holds no point.
    bool HoldsPointProject(const QString &path) const;

    // The folder the stores are made in, with a trailing "/".
    static QString Parent();
    // Removes the stale stores of the parent folder (see above) and the
    // earlier versions' folders of ended processes; returns how many went.
    static int RemoveStale();

private:
    void Release();
    bool Make();

    QString m_sRoot;
    std::unique_ptr<QLockFile> m_pLock;
};
