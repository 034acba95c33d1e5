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

#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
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

// A step that waits for ever ends the test program (bounded time) instead
// of the run's time limit.
struct SDeadline {
    explicit SDeadline(unsigned seconds) { alarm(seconds); }
    ~SDeadline() { alarm(0); }
};

// A socket bound at `folder`/`name` (bound from inside the folder: a
// socket's path is short).
bool MakeSocket(const QString &folder, const char *name)
{
    char here[4096];
    if (::getcwd(here, sizeof(here)) == nullptr || ::chdir(QFile::encodeName(folder).constData()) != 0)
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof(address.sun_path), "%s", name);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
    if (fd >= 0)
        ::close(fd);
    return ::chdir(here) == 0 && bound;
}

void MakeOld(const QString &path)
{
    const struct timeval old[2] = {{time(nullptr) - 7200, 0}, {time(nullptr) - 7200, 0}};
    ASSERT_EQ(::utimes(QFile::encodeName(path).constData(), old), 0) << path.toStdString();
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

// What stands in a store's lock's place (a FIFO, a socket, a device by a
// link, a folder, a dangling link) never holds the sweep, and so never the
// window at its first undo point: it is no lock anyone holds, so the store
// is an unlocked one, swept once it is old and kept while it may still be
// being made. What a link leads to is never touched.
TEST(UndoStore, WhatStandsInAStoresLockNeverHoldsTheSweep)
{
    const QString parent = CUndoStore::Parent();
    ASSERT_TRUE(QDir().mkpath(parent));
    QTemporaryDir outside;
    const QString fifo = outside.path() + "/fifo";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(Write(outside.path() + "/keep.txt", "mine"));
    const struct {
        const char *name;
        std::function<bool(const QString &lock)> plant;
    } kinds[] = {
        {"FIFO", [](const QString &lock) { return ::mkfifo(QFile::encodeName(lock).constData(), 0600) == 0; }},
        {"socket", [](const QString &lock) { return MakeSocket(QFileInfo(lock).absolutePath(), "store.lock"); }},
        {"link to /dev/zero", [](const QString &lock) { return QFile::link("/dev/zero", lock); }},
        {"link to a FIFO", [&](const QString &lock) { return QFile::link(fifo, lock); }},
        {"folder", [](const QString &lock) { return QDir().mkpath(lock + "/inner"); }},
        {"dangling link", [&](const QString &lock) { return QFile::link(outside.path() + "/none", lock); }},
    };
    int n = 0;
    for (const auto &kind : kinds) {
        SCOPED_TRACE(kind.name);
        const QString old = parent + QString::asprintf("store-old%03d", n);
        const QString young = parent + QString::asprintf("store-new%03d", n);
        ++n;
        for (const QString &folder : {old, young}) {
            ASSERT_TRUE(QDir().mkpath(folder + "/temp0"));
            ASSERT_TRUE(Write(folder + "/temp0/undo.dat", "x"));
            ASSERT_TRUE(kind.plant(folder + "/store.lock"));
        }
        MakeOld(old);
        int removed = -1;
        {
            SDeadline deadline(20);
            removed = CUndoStore::RemoveStale();
        }
        EXPECT_EQ(removed, 1);
        EXPECT_FALSE(QFileInfo::exists(old));
        EXPECT_TRUE(QFileInfo(young + "/temp0/undo.dat").isFile());
        // A document's first undo point goes on.
        {
            SDeadline deadline(20);
            CUndoStore store;
            EXPECT_FALSE(store.Root().isEmpty());
        }
        QDir(young).removeRecursively();
    }
    EXPECT_TRUE(QFileInfo(outside.path() + "/keep.txt").isFile());
    struct stat st;
    EXPECT_TRUE(::stat(QFile::encodeName(fifo).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
}

// A link of the user's in the undo folder's place (to a roomier disk) is
// used as the user made it: the stores are made where it leads, and the
// link stays. The sweep works there as in a folder of the program's own,
// and still never deletes through a link in it.
TEST(UndoStore, ALinkedUndoFolderIsUsedAsTheUserMadeIt)
{
    const QString parent = CUndoStore::Parent();
    const QString bare = parent.chopped(1);
    ASSERT_TRUE(QDir(bare).removeRecursively() || !QFileInfo::exists(bare));
    QTemporaryDir roomy, elsewhere;
    ASSERT_TRUE(Write(elsewhere.path() + "/keep.txt", "mine"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(bare).absolutePath()));
    ASSERT_TRUE(QFile::link(roomy.path(), bare));
    const QString roomyRoot = QFileInfo(roomy.path()).canonicalFilePath() + "/";

    {
        CUndoStore store;
        const QString root = store.Root();
        ASSERT_FALSE(root.isEmpty());
        // A stale store of an ended run, a link in the form of a store.
        const QString dead = roomyRoot + "store-dead02";
        ASSERT_TRUE(QDir().mkpath(dead + "/temp0"));
        ASSERT_TRUE(Write(dead + "/store.lock", LockOf(EndedProcess(), QSysInfo::machineHostName().toUtf8())));
        ASSERT_TRUE(QFile::link(elsewhere.path(), roomyRoot + "store-ln0002"));
        EXPECT_TRUE(QFileInfo(bare).isSymLink()) << "the user's link stays";
        const QString name = QFileInfo(root.chopped(1)).fileName();
        EXPECT_TRUE(QFileInfo(roomyRoot + name + "/store.lock").isFile()) << root.toStdString();
        ASSERT_TRUE(QDir().mkpath(store.Folder(0)));
        EXPECT_TRUE(QFileInfo(roomyRoot + name + "/temp0").isDir());
        // The sweep in the linked folder: the dead store goes, the live one
        // and the link stay.
        EXPECT_EQ(CUndoStore::RemoveStale(), 1);
        EXPECT_FALSE(QFileInfo::exists(dead));
        EXPECT_TRUE(QFileInfo(roomyRoot + name + "/temp0").isDir());
        EXPECT_TRUE(QFileInfo(roomyRoot + "store-ln0002").isSymLink());
        EXPECT_TRUE(QFileInfo(elsewhere.path() + "/keep.txt").isFile());
    }
    EXPECT_TRUE(QFileInfo(bare).isSymLink());
    QFile::remove(roomyRoot + "store-ln0002");
    EXPECT_TRUE(QDir(roomy.path()).isEmpty()) << QDir(roomy.path()).entryList().join(' ').toStdString();
    QFile::remove(bare);
}
