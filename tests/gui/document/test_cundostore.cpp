// The undo store of a document: one folder per document, made under a unique
// name and locked while the document lives, made again where something
// removed it, gone with the document; stale stores of ended runs are swept,
// never through a link and never one that a live process or another
// computer holds.
#include "document/cundostore.h"

#include "appdata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool Write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A lock file as QLockFile writes it: process, application, host.
QByteArray LockOf(qint64 pid, const QByteArray &host) { return QByteArray::number(pid) + "\nquorvels\n" + host + "\n"; }

qint64 EndedProcess()
{
    const pid_t pid = fork();
    if (pid == 0)
        _exit(0);
    waitpid(pid, nullptr, 0);
    return pid;
}

} // namespace

TEST(UndoStore, EachDocumentHasItsOwnLockedFolderThatGoesWithIt)
{
    QString first, second;
    {
        CUndoStore a, b;
        first = a.Root();
        second = b.Root();
        ASSERT_FALSE(first.isEmpty());
        EXPECT_NE(first, second);
        for (const QString &root : {first, second}) {
            EXPECT_TRUE(root.startsWith(CUndoStore::Parent())) << root.toStdString();
            EXPECT_TRUE(root.endsWith('/'));
            EXPECT_TRUE(QFileInfo(root + "store.lock").isFile());
        }
        EXPECT_EQ(a.Folder(3).toStdString(), (first + "temp3").toStdString());
        // Each store knows its own points' projects, and only those.
        EXPECT_TRUE(a.HoldsPointProject(a.Folder(3) + "/undo.torvaleProject"));
        EXPECT_FALSE(b.HoldsPointProject(a.Folder(3) + "/undo.torvaleProject"));
        EXPECT_TRUE(b.HoldsPointProject(b.Folder(0) + "/undo.torvaleProject"));
        EXPECT_FALSE(a.HoldsPointProject(a.Folder(0) + "/other.torvaleProject"));
        EXPECT_FALSE(a.HoldsPointProject(first + "undo.torvaleProject"));

        // Removed under the document (the whole data folder): made again in
        // the same place, locked again.
        ASSERT_TRUE(QDir(Platform::AppDataFolder()).removeRecursively());
        EXPECT_EQ(a.Root().toStdString(), first.toStdString());
        EXPECT_TRUE(QFileInfo(first + "store.lock").isFile());
        // A link put in its place is never written through: a new store.
        QTemporaryDir outside;
        ASSERT_TRUE(QDir(first).removeRecursively());
        ASSERT_TRUE(QFile::link(outside.path(), QString(first).chopped(1)));
        const QString moved = a.Root();
        EXPECT_NE(moved.toStdString(), first.toStdString());
        EXPECT_TRUE(QDir(outside.path()).isEmpty());
        QFile::remove(QString(first).chopped(1));
        first = moved;
        ASSERT_TRUE(QDir().mkpath(a.Folder(0)));
    }
    EXPECT_FALSE(QFileInfo::exists(first));
    EXPECT_FALSE(QFileInfo::exists(second));
}

TEST(UndoStore, OnlyStaleStoresOfThisComputerAreSwept)
{
    CUndoStore live;
    const QString liveRoot = live.Root();
    ASSERT_FALSE(liveRoot.isEmpty());
    const QString parent = CUndoStore::Parent();
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    QTemporaryDir outside;
    ASSERT_TRUE(Write(outside.path() + "/keep.txt", "mine"));

    auto store = [&](const char *name, const QByteArray &lock) {
        const QString folder = parent + name;
        EXPECT_TRUE(QDir().mkpath(folder + "/temp0"));
        EXPECT_TRUE(Write(folder + "/temp0/undo.dat", "x"));
        if (!lock.isNull()) {
            EXPECT_TRUE(Write(folder + "/store.lock", lock));
        }
        return folder;
    };
    const qint64 ended = EndedProcess();
    const QString dead = store("store-dead01", LockOf(ended, host));
    const QString alive = store("store-live01", LockOf(1, host)); // init is alive
    const QString elsewhere = store("store-else01", LockOf(ended, "another-computer"));
    const QString making = store("store-new001", QByteArray()); // being made right now
    const QString unlocked = store("store-old001", QByteArray());
    const struct timeval old[2] = {{time(nullptr) - 7200, 0}, {time(nullptr) - 7200, 0}};
    ASSERT_EQ(::utimes(QFile::encodeName(unlocked).constData(), old), 0);
    const QString withLink = store("store-link01", LockOf(ended, host));
    ASSERT_TRUE(QFile::link(outside.path(), withLink + "/temp0/outside"));
    ASSERT_TRUE(QFile::link(outside.path(), parent + "store-ln0001"));
    // The link's target is as old as an ended run's store, so only the link
    // itself keeps the sweep away from it.
    ASSERT_EQ(::utimes(QFile::encodeName(outside.path()).constData(), old), 0);
    const QString foreign = store("mine-not-a-store", LockOf(ended, host));
    // The store of a run that was killed: made and locked by a process that
    // ended without giving it back.
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t killed = fork();
    if (killed == 0) {
        CUndoStore own;
        const QByteArray root = QFile::encodeName(own.Root());
        const ssize_t written = ::write(pipeFds[1], root.constData(), size_t(root.size()));
        _exit(written == root.size() ? 0 : 1);
    }
    ::close(pipeFds[1]);
    char buffer[4096];
    const ssize_t n = ::read(pipeFds[0], buffer, sizeof(buffer));
    ::close(pipeFds[0]);
    ASSERT_EQ(waitpid(killed, nullptr, 0), killed);
    ASSERT_GT(n, 0);
    const QString killedRoot = QFile::decodeName(QByteArray(buffer, int(n)));
    ASSERT_TRUE(QFileInfo(killedRoot + "store.lock").isFile()) << killedRoot.toStdString();

    EXPECT_EQ(CUndoStore::RemoveStale(), 4);
    EXPECT_FALSE(QFileInfo::exists(killedRoot));
    EXPECT_FALSE(QFileInfo::exists(dead));
    EXPECT_FALSE(QFileInfo::exists(unlocked));
    EXPECT_FALSE(QFileInfo::exists(withLink));
    for (const QString &kept : {alive, elsewhere, making, foreign, liveRoot})
        EXPECT_TRUE(QFileInfo(kept).isDir()) << kept.toStdString();
    EXPECT_TRUE(QFileInfo(liveRoot + "store.lock").isFile());
    // Nothing behind a link was touched.
    EXPECT_TRUE(QFileInfo(outside.path() + "/keep.txt").isFile());
    for (const QString &folder : {alive, elsewhere, making, foreign})
        QDir(folder).removeRecursively();
    QFile::remove(parent + "store-ln0001");
}
