#include "cundostore.h"

#include "appdata.h"
#include "helper/helper_stalefiles.h"
#include "mp_log.h"
#include "removetree.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>

#include <algorithm>
#include <sys/stat.h>
#include <cstdlib>
#include <vector>

namespace {

constexpr const char *kLockName = "store.lock";
// A store without its lock is being made by another process for this long
// at most; an older one was left by a run killed in between.
constexpr qint64 kUnlockedGraceSeconds = 60;

// The document stores alive, oldest first.
std::vector<CUndoStore *> &Live()
{
    static std::vector<CUndoStore *> live;
    return live;
}

// A lock whose file was removed under it (its folder went): unlocking it
// would only warn, so it is kept, locked, for the rest of the run.
void Drop(std::unique_ptr<QLockFile> &lock)
{
    if (lock && !QFileInfo::exists(lock->fileName())) {
        static auto *gone = new std::vector<QLockFile *>();
        gone->push_back(lock.release());
    }
    lock.reset(); // unlocks and removes the lock file
}

// The path without its trailing "/": with it, the file system would look
// through a link by that name.
QString Bare(const QString &path)
{
    QString bare = path;
    while (bare.size() > 1 && bare.endsWith(QLatin1Char('/')))
        bare.chop(1);
    return bare;
}

// A folder of our own: there, and neither a link nor anything else.
bool IsOwnFolder(const QString &path)
{
    const QFileInfo info(Bare(path));
    return !info.isSymLink() && info.isDir();
}

// The folder the stores are made in: the program's own, or the folder that
// a link of the user's in its place leads to (a roomier disk), used as the
// user made it. A link that leads to no folder is replaced by a folder of
// the program's own.
bool ParentReady(const QString &parent)
{
    const QFileInfo info(Bare(parent));
    if (info.isSymLink()) {
        if (info.isDir())
            return true;
        QFile::remove(Bare(parent));
    }
    return QDir().mkpath(parent) && IsOwnFolder(parent);
}

// What stands in a store's lock's place, looked at without opening it.
enum class ELock { eNone, eFile, eOther };

ELock LockKind(const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return ELock::eNone;
    return S_ISREG(st.st_mode) ? ELock::eFile : ELock::eOther;
}

} // namespace

CUndoStore::CUndoStore() { Live().push_back(this); }

CUndoStore::~CUndoStore()
{
    auto &live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    Release();
}

QString CUndoStore::Parent() { return Platform::AppDataFolder() + QStringLiteral("undo/"); }

QString CUndoStore::Root()
{
    if (!m_sRoot.isEmpty()) {
        if (IsOwnFolder(m_sRoot) && m_pLock && QFileInfo::exists(m_pLock->fileName()))
            return m_sRoot;
        // Removed under the document (its points with it): made again in
        // the same place, so that the points it makes from now on are found
        // where they were; something else in its place (a link) is left
        // alone and a new store is made.
        const QFileInfo info(Bare(m_sRoot));
        bool usable = IsOwnFolder(m_sRoot);
        if (!info.exists() && !info.isSymLink())
            usable = ParentReady(Parent()) && ::mkdir(QFile::encodeName(m_sRoot).constData(), 0700) == 0;
        Drop(m_pLock);
        // QLockFile reads what stands in the lock's place: a FIFO there
        // would hold the window for ever. No lock of anyone's, it goes.
        if (usable && LockKind(m_sRoot + QLatin1String(kLockName)) == ELock::eOther)
            Platform::RemoveTree(m_sRoot + QLatin1String(kLockName));
        if (usable) {
            // Unlocked (a full disk) it is still this document's: its
            // points stay where they are, and the lock is tried again on
            // the next call.
            auto lock = std::make_unique<QLockFile>(m_sRoot + QLatin1String(kLockName));
            lock->setStaleLockTime(0);
            if (lock->tryLock(0))
                m_pLock = std::move(lock);
            return m_sRoot;
        }
        m_sRoot.clear();
    }
    if (!Make())
        return QString();
    return m_sRoot;
}

QString CUndoStore::Folder(int level) { return Root() + QString::asprintf("temp%d", level); }

namespace {
CUndoStore::RenameFunction &RenameHook()
{
    static CUndoStore::RenameFunction rename;
    return rename;
}

bool RenameFolder(const QString &from, const QString &to)
{
    if (RenameHook())
        return RenameHook()(from, to);
    return QDir().rename(from, to);
}
} // namespace

void CUndoStore::SetRenameFunction(RenameFunction rename) { RenameHook() = std::move(rename); }

bool CUndoStore::RemovePoint(int level, int newest)
{
    // The point's folder is moved aside first, then each later folder one
    // number down; only then does the point's folder go.
    const QString doomed = Folder(level);
    QString aside;
    if (QFileInfo::exists(doomed)) {
        for (int n = 0; n < 1000 && aside.isEmpty(); ++n) {
            const QString candidate = Root() + QString::asprintf("temp_deleted_%d", n);
            if (!QFileInfo::exists(candidate))
                aside = candidate;
        }
        if (aside.isEmpty() || !RenameFolder(doomed, aside)) {
            qCWarning(lcGui, "CUndoStore::RemovePoint: cannot remove %s", doomed.toLocal8Bit().constData());
            return false;
        }
    }
    int moved = level; // folders level+1 .. moved have been renumbered
    for (int f = level; f < newest; ++f) {
        if (!RenameFolder(Folder(f + 1), Folder(f))) {
            qCWarning(lcGui, "CUndoStore::RemovePoint: cannot rename %s", Folder(f + 1).toLocal8Bit().constData());
            for (int b = moved - 1; b >= level; --b)
                RenameFolder(Folder(b), Folder(b + 1));
            if (!aside.isEmpty())
                RenameFolder(aside, doomed);
            return false;
        }
        moved = f + 1;
    }
    if (!aside.isEmpty() && !Platform::RemoveTree(aside))
        qCWarning(lcGui, "CUndoStore::RemovePoint: %s left behind", aside.toLocal8Bit().constData());
    return true;
}

bool CUndoStore::Make()
{
    const QString parent = Parent();
    if (!ParentReady(parent)) {
        qCWarning(lcGui, "Undo points: the folder %s cannot be made", qUtf8Printable(parent));
        return false;
    }
    static bool swept = false;
    if (!swept) {
        swept = true;
        RemoveStale();
    }
    QByteArray name = QFile::encodeName(parent + QStringLiteral("store-XXXXXX"));
    if (::mkdtemp(name.data()) == nullptr) {
        qCWarning(lcGui, "Undo points: no store can be made in %s", qUtf8Printable(parent));
        return false;
    }
    const QString root = QFile::decodeName(name) + QLatin1Char('/');
    auto lock = std::make_unique<QLockFile>(root + QLatin1String(kLockName));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        qCWarning(lcGui, "Undo points: the store %s cannot be locked", qUtf8Printable(root));
        Platform::RemoveTree(Bare(root));
        return false;
    }
    m_pLock = std::move(lock);
    m_sRoot = root;
    qCDebug(lcTrace, "Undo points of this document: %s", qUtf8Printable(m_sRoot));
    return true;
}

void CUndoStore::Release()
{
    if (m_sRoot.isEmpty()) {
        Drop(m_pLock);
        return;
    }
    const QString root = m_sRoot;
    m_sRoot.clear();
    // The lock first, so that a sweep never finds the store locked by a
    // process that has given it up; then the folder, links as links.
    const bool own = IsOwnFolder(root);
    Drop(m_pLock);
    if (own)
        Platform::RemoveTree(Bare(root));
}

int CUndoStore::RemoveStale()
{
    // In the folder a link of the user's leads to, where it is one; the
    // stores in it are looked at as they are, links never followed.
    const QFileInfo parentInfo(Bare(Parent()));
    if (!parentInfo.isDir())
        return 0;
    const QString parent = parentInfo.isSymLink() ? parentInfo.canonicalFilePath() + QLatin1Char('/') : Parent();
    if (parent.size() < 2 || !IsOwnFolder(parent))
        return 0;
    static const QRegularExpression store(QStringLiteral("^store-[A-Za-z0-9]{6}$"));
    int removed = 0;
    // Folders only, without links: nothing outside is ever looked at.
    const QFileInfoList entries =
        QDir(parent).entryInfoList(QDir::Dirs | QDir::NoSymLinks | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink() || !store.match(entry.fileName()).hasMatch())
            continue;
        const QString root = entry.absoluteFilePath() + QLatin1Char('/');
        const QString named = Parent() + entry.fileName() + QLatin1Char('/');
        if (std::any_of(Live().begin(), Live().end(),
                        [&](const CUndoStore *live) { return live->m_sRoot == root || live->m_sRoot == named; }))
            continue;
        const QString lock = root + QLatin1String(kLockName);
        bool stale = false;
        if (LockKind(lock) == ELock::eFile) {
            // Removed only when no live process of this computer holds it;
            // a lock of another computer is left to its owner.
            stale = Helper::RemoveStaleLockFile(lock);
        } else {
            // No lock (or a link, FIFO, socket, device or folder in its
            // place, which no QLockFile holds): a store being made has its
            // lock within the grace time.
            const QDateTime changed = entry.lastModified();
            stale = !changed.isValid() || qAbs(changed.secsTo(QDateTime::currentDateTime())) > kUnlockedGraceSeconds;
        }
        if (stale && Platform::RemoveTree(entry.absoluteFilePath())) {
            qCDebug(lcTrace, "Undo points of an ended run removed: %s", qUtf8Printable(entry.absoluteFilePath()));
            ++removed;
        }
    }
    return removed;
}

bool CUndoStore::HoldsPointProject(const QString &path) const
{
    if (m_sRoot.isEmpty() || path.isEmpty())
        return false;
    const QFileInfo file(path);
    static const QRegularExpression point(QStringLiteral("^temp(0|[1-9][0-9]*)$"));
    const QFileInfo folder(file.absolutePath());
    return file.fileName() == QLatin1String("undo.torvaleProject") && point.match(folder.fileName()).hasMatch() &&
           QDir::cleanPath(folder.absolutePath()) == QDir::cleanPath(QFileInfo(Bare(m_sRoot)).absoluteFilePath());
}
