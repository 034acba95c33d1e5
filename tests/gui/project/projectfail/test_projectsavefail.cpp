// The window's project save with one of its file-system steps failing, as on
// a full or failing disk. Children of this program (started with a shim
// loaded through LD_PRELOAD) each build a project with a picture, a crop,
// painted masks, a stencil and undo points, save it, change the picture, the
// masks and the undo points, and then save again over the first save (and
// under a new name) with the n-th creation, write, rename, folder or copy
// failing, for every n in turn (the children share the numbers out). After
// each failure the message must be true: a save that says it failed leaves
// the project folder byte for byte as it was, and a save that says nothing
// failed leaves the new project; the next save succeeds. The same shim makes
// the copying of undo points fail while a stored project is opened.
#include "mainwindow/tavmainwindow.h"
#include "document/tavdocument.h"

#include "MP_calc.h"
#include "document/cimagewriter.h"
#include "selectivepainter/cselectivepainter.h"
#include "selectivepainter/csepa_maskcontainer.h"
#include "selectivepainter/csepa_painter.h"
#include "tools/cstencilpainter.h"
#include "tools/scropresult.h"
#include "services/tavmessagebox.h"
#include "services/tavprogressthread.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "views/tavtimelinedockwidget.h"
#include "removetree.h"
#include "../roomydisk.h"

#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include "tavmainwindow_testaccess.h"
#include "tavpostprocessingdock_testaccess.h"

namespace {

constexpr const char *kFolderEnv = "PROJECTFAIL_FOLDER";
constexpr const char *kChildEnv = "PROJECTFAIL_CHILD";
constexpr const char *kChildrenEnv = "PROJECTFAIL_CHILDREN";
constexpr const char *kPictureEnv = "PROJECTFAIL_PICTURE";
// The steps are shared out among this many children (child k takes the
// steps n with n % kChildren == k); the children are split into kShards
// tests that run side by side, shard s starting the children k % kShards == s.
constexpr int kChildren = 24;
constexpr int kShards = 4;

const QString kFailed =
    QStringLiteral("Das Projekt konnte nicht gespeichert werden. Ein zuvor gespeichertes Projekt ist unverändert.");
const QString kUndoIncomplete =
    QStringLiteral("Nicht alle Undo-Punkte des Projekts konnten wiederhergestellt werden (zu wenig Speicherplatz?). "
                   "Es werden nur die vollständig wiederhergestellten Undo-Punkte angezeigt.");

using ArmFn = void (*)(const char *, long, int, int);
using DisarmFn = long (*)(long *);
using ArmSyncFn = void (*)(const char *, long, int, int);

// A patterned picture; a smooth one (which packs small, as photos do) with
// `smooth`.
QString WritePicture(const QString &folder, int w, int h, bool smooth = false)
{
    std::vector<unsigned short> pic(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                pic[(std::size_t(y) * w + x) * 3 + c] = smooth
                                                            ? (unsigned short)(x * 60 + y * 40 + c * 1000)
                                                            : (unsigned short)((x * 300 + y * 170 + c * 9000) & 0xffff);
    const QString path = folder + "/bild.tiff";
    EXPECT_TRUE(CImageWriter::SaveImageFile(path, pic.data(), 0, w, h, QString(), nullptr, SSaveOptions(), 300));
    return path;
}

// Answers every message box with yes and keeps its text.
struct Answers {
    Answers()
    {
        previous = TavMessageBox::SetAnswerHook([this](const TavMessageBox &box) {
            texts << box.text();
            return 1;
        });
        TavDocument::s_SaveQuestion = [] { return 0; };
    }
    ~Answers()
    {
        TavMessageBox::SetAnswerHook(previous);
        TavDocument::s_SaveQuestion = nullptr;
    }
    TavMessageBox::AnswerHook previous;
    QStringList texts;
};

void PaintMasks(TavMainWindow &window, unsigned first, unsigned last, unsigned seed)
{
    CSelectivePainter *painter = window.Parts().pSelectivePainter;
    const CExposure *e = window.Document().ExposureSeries()->GetExposures()[0];
    painter->MaskContainer()->tCreateMasks(Helper::CSize(int(e->m_uiWidth), int(e->m_uiHeight)));
    for (unsigned i = first; i <= last; ++i) {
        CSePa_MaskBuffer *m =
            painter->MaskContainer()->AccessMaskBuffer(CSePa_MaskDescription(CSePa_MaskDescription::eTypeStandard, i));
        ASSERT_NE(m, nullptr);
        for (uint64_t p = 0; p < m->PixelValues(); ++p)
            m->GetData()[p] = static_cast<unsigned short>(seed * 7919u + i * 131u + p * 977u);
        m->Param().bOccupied = m->Param().bActive = true;
    }
    painter->Painter()->PrepareData(false);
}

void CropAndStencil(TavMainWindow &window)
{
    const auto previous = TavMainWindow::s_RunSeriesCropWindow;
    TavMainWindow::s_RunSeriesCropWindow = [](TavMainWindow *, SCropResult *result) {
        result->bCancelled = false;
        result->CropData.RRectCropRel.Set(0.1f, 0.05f, 0.9f, 0.95f);
        return true;
    };
    window.OnImageCrop();
    TavMainWindow::s_RunSeriesCropWindow = previous;
    CStencilPainter *stencils = window.Parts().pStencilPainter;
    ASSERT_NE(stencils, nullptr);
    stencils->Clear();
    SStencilData d;
    d.bFindBestMatch = false;
    d.fRadius = 0.05f;
    d.SetDst(QPointF(0.3, 0.4));
    d.SetSrc(QPointF(0.6, 0.5));
    stencils->SetStencilData(0, d);
    TavPostProcessingDockWidget *dock = window.Parts().pPostProcessingDock;
    TavPostProcessingDockTestAccess::m_pStencilActiveButton(dock)->setChecked(true);
    TavPostProcessingDockTestAccess::SetStencilActiveModefromButton(dock);
}

QByteArray Hash(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(12);
}

// Every entry below a folder, by relative name. kSame tells whether each
// entry is the very same (a file: its inode, size and time, so an untouched
// file of a stored project is told from any rewrite); kLike whether two
// saves wrote alike (a file: its size, and the bytes of the small ones);
// kBytes gives every file's bytes.
using Tree = std::map<QString, QByteArray>;
enum ECompare { kSame, kLike, kBytes };

Tree ReadTree(const QString &folder, ECompare compare)
{
    Tree tree;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(folder).relativeFilePath(path);
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
            tree[name] = "gone";
            continue;
        }
        if (S_ISLNK(st.st_mode)) {
            tree[name] = "link";
        } else if (S_ISDIR(st.st_mode)) {
            tree[name] = "folder";
        } else if (compare == kSame) {
            tree[name] = QByteArray::number(qulonglong(st.st_ino)) + " " + QByteArray::number(qlonglong(st.st_size)) +
                         " " + QByteArray::number(qlonglong(st.st_mtim.tv_sec)) + "." +
                         QByteArray::number(qlonglong(st.st_mtim.tv_nsec));
        } else {
            QByteArray v = QByteArray::number(qlonglong(st.st_size));
            QFile f(path);
            if ((compare == kBytes || st.st_size <= 16384) && f.open(QIODevice::ReadOnly))
                v += " " + f.readAll();
            tree[name] = v;
        }
    }
    return tree;
}

// Puts the stored project back as `pristine` holds it: its files linked, so
// that they stay the very same files (a save never writes into a file in
// place; it writes new ones and renames).
void Restore(const QString &folder, const QString &pristine)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QDirIterator it(pristine, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString to = folder + "/" + QDir(pristine).relativeFilePath(path);
        if (QFileInfo(path).isDir())
            QDir().mkpath(to);
        else
            ::link(QFile::encodeName(path).constData(), QFile::encodeName(to).constData());
    }
}

// What differs between two trees, for a failure message.
std::string Difference(const Tree &is, const Tree &was)
{
    QStringList lines;
    for (const auto &e : is) {
        const auto w = was.find(e.first);
        if (w == was.end())
            lines << "added " + e.first;
        else if (w->second != e.second)
            lines << "changed " + e.first;
    }
    for (const auto &e : was)
        if (is.find(e.first) == is.end())
            lines << "missing " + e.first;
    return lines.join(", ").toStdString();
}

// Every file of an undo folder by name with its contents but the small key
// files (which name paths and times).
QByteArray UndoFolderSignature(const QString &folder)
{
    QByteArray all;
    for (const auto &e : ReadTree(folder, kBytes)) {
        const bool keys = e.first.endsWith(".ini") || e.first.endsWith(".torvaleProject");
        all += e.first.toUtf8() + ":" + (keys ? QByteArray::number(e.second.isEmpty()) : Hash(e.second)) + ";";
    }
    return all;
}

// What the window's document holds, part by part.
struct SState {
    bool opened = false;
    QByteArray picture, masks, stencils, undo;
    bool operator==(const SState &o) const
    {
        return opened == o.opened && picture == o.picture && masks == o.masks && stencils == o.stencils &&
               undo == o.undo;
    }
    std::string Text() const
    {
        return (opened ? "picture " + picture + " masks " + masks + " stencils " + stencils + " undo " + undo
                       : QByteArray("not opened"))
            .toStdString();
    }
};

SState Current(TavMainWindow &window)
{
    SState s;
    s.opened =
        window.Document().ExposureSeries() != nullptr && !window.Document().ExposureSeries()->GetExposures().isEmpty();
    if (!s.opened)
        return s;
    const CExposure *e = window.Document().ExposureSeries()->GetExposures()[0];
    s.picture = QByteArray::number(e->m_uiWidth) + "x" + QByteArray::number(e->m_uiHeight) + " " +
                Hash(QByteArray(reinterpret_cast<const char *>(e->m_pusBuffer),
                                int(std::size_t(e->m_uiWidth) * e->m_uiHeight * 6)));
    const CSePa_MaskContainer *container = window.Parts().pSelectivePainter->MaskContainer();
    for (unsigned i = 1; i <= 8; ++i) {
        const CSePa_MaskBuffer *m =
            container->AccessMaskBuffer(CSePa_MaskDescription(CSePa_MaskDescription::eTypeStandard, i));
        if (m == nullptr || !m->Param().bOccupied || !m->HasPixels())
            continue;
        s.masks += QByteArray::number(i) + ":" +
                   Hash(QByteArray(reinterpret_cast<const char *>(m->GetData()), int(m->PixelValues() * 2))) + " ";
    }
    s.stencils = QByteArray::number(window.Parts().pStencilPainter->GetNumStencils());
    s.undo = QByteArray::number(window.Document().UndoLevel() + 1) + " points ";
    for (int i = 0; i <= window.Document().UndoLevel(); ++i)
        s.undo += Hash(UndoFolderSignature(window.Document().UndoFolder(i))) + " ";
    return s;
}

// Empties the document's undo store; the store itself and its lock stay, as
// they do while the document lives.
void EmptyStore(const QString &root)
{
    for (const QFileInfo &entry :
         QDir(root).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (entry.fileName() != QLatin1String("store.lock"))
            Platform::RemoveTree(entry.filePath());
}

SState Open(TavMainWindow &window, const QString &project)
{
    QDir(window.Document().UndoRoot()).removeRecursively();
    window.Document().openProject(project);
    return Current(window);
}

struct SShim {
    ArmFn arm = nullptr;
    DisarmFn disarm = nullptr;
    ArmSyncFn armSync = nullptr;
    DisarmFn disarmSync = nullptr;
    bool Found()
    {
        arm = reinterpret_cast<ArmFn>(dlsym(RTLD_DEFAULT, "projectfail_arm"));
        disarm = reinterpret_cast<DisarmFn>(dlsym(RTLD_DEFAULT, "projectfail_disarm"));
        armSync = reinterpret_cast<ArmSyncFn>(dlsym(RTLD_DEFAULT, "projectfail_arm_sync"));
        disarmSync = reinterpret_cast<DisarmFn>(dlsym(RTLD_DEFAULT, "projectfail_disarm_sync"));
        return arm != nullptr && disarm != nullptr && armSync != nullptr && disarmSync != nullptr;
    }
};

pid_t StartChild(const QString &folder, int child, const QString &picture, const QString &log,
                 const char *filter = "--gtest_filter=ProjectSaveFailChild.*")
{
    const QByteArray self = QFile::encodeName(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    const int out = ::open(QFile::encodeName(log).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1);
    dup2(out, 2);
    setenv("LD_PRELOAD", PROJECTFAIL_SHIM, 1);
    setenv(kFolderEnv, QFile::encodeName(folder).constData(), 1);
    setenv(kChildEnv, QByteArray::number(child).constData(), 1);
    setenv(kChildrenEnv, QByteArray::number(kChildren).constData(), 1);
    setenv(kPictureEnv, QFile::encodeName(picture).constData(), 1);
    // The child's temporary files lie in a folder of its own, so that what
    // a failed save leaves there is seen.
    const QByteArray tmp = QFile::encodeName(folder + "/tmp");
    setenv("TMPDIR", tmp.constData(), 1);
    execl(self.constData(), self.constData(), filter, static_cast<char *>(nullptr));
    _exit(127);
}

int WaitFor(pid_t pid)
{
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

QString ReadText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
}

// The child's window with its two documents: the first save stored in
// `projects`, the changed document in the window.
class CChild {
public:
    CChild(const QString &folder, const QString &picture)
        : m_sFolder(folder), m_sProjects(folder + "/p"), m_sProject(m_sProjects + "/Haus.torvaleProject"),
          m_sTmp(folder + "/tmp"), m_sPristine(folder + "/pristine"), m_Window(-1, QString(), "Linux")
    {
        QDir().mkpath(m_sProjects);
        QDir().mkpath(m_sTmp);
        TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
        MP_UI_SetSaveTimeLineMode(1);
        TavMainWindowTestAccess::loadImage(m_Window, picture, true);
        if (m_Window.Document().ExposureSeries() == nullptr)
            return;
        CropAndStencil(m_Window);
        PaintMasks(m_Window, 2, 2, 1);
        m_Window.Document().SaveUndo();
        if (!Save())
            return;
        m_Old = Current(m_Window);
        // The stored project, kept aside to be put back before each save.
        QDir().rename(m_sProjects, m_sPristine);
        Restore(m_sProjects, m_sPristine);
        m_Pristine = ReadTree(m_sProjects, kSame);
        m_Window.RotateLeft();
        PaintMasks(m_Window, 3, 3, 2);
        m_Window.Document().SaveUndo();
        m_New = Current(m_Window);
        m_bReady = true;
    }
    ~CChild() { m_Window.ReleaseDocument(); }

    bool Ready() const { return m_bReady; }

    bool Save()
    {
        m_Window.Parts().pSaveProjectAction->setEnabled(true);
        TavMainWindowTestAccess::m_sProjectPath(m_Window) = m_sProject;
        TavMainWindowTestAccess::saveProject(m_Window);
        return !m_Window.Document().HasUnsavedChanges();
    }
    bool SaveAs(const QString &path)
    {
        m_Window.Parts().pSaveProjectAction->setEnabled(true);
        const auto previous = TavMainWindow::s_SaveFileName;
        TavMainWindow::s_SaveFileName = [path](QWidget *, const QString &, const QString &, const QString &) {
            return path;
        };
        m_Window.Document().saveProjectAs();
        TavMainWindow::s_SaveFileName = previous;
        return !m_Window.Document().HasUnsavedChanges();
    }

    QString m_sFolder, m_sProjects, m_sProject, m_sTmp, m_sPristine;
    TavMainWindow m_Window;
    SState m_Old, m_New;
    Tree m_Pristine;
    bool m_bReady = false;
};

} // namespace

// A child: its share of the steps of a save over the stored project and of
// a save under a new name, each made to fail in turn.
TEST(ProjectSaveFailChild, EachStepFailsInTurn)
{
    const QString folder = QString::fromLocal8Bit(qgetenv(kFolderEnv));
    if (folder.isEmpty())
        GTEST_SKIP() << "started by ProjectSaveFail.EveryFailureLeavesTheStoredProjectAndSaysSo";
    SRoomyDisk disk;
    SShim shim;
    ASSERT_TRUE(shim.Found());
    const int child = qgetenv(kChildEnv).toInt();
    const int children = std::max(1, qgetenv(kChildrenEnv).toInt());
    Answers answers;
    CChild c(folder, QString::fromLocal8Bit(qgetenv(kPictureEnv)));
    ASSERT_TRUE(c.Ready());
    const QByteArray root = QFile::encodeName(QStringLiteral("/"));
    const QString renamed = c.m_sProjects + "/Neu.torvaleProject";

    struct SRoad {
        const char *name;
        std::function<bool()> save;
    };
    const SRoad roads[] = {{"save", [&] { return c.Save(); }}, {"save as", [&] { return c.SaveAs(renamed); }}};
    // Every step fails once with ENOSPC on both roads; on the plain road
    // every eighth step also with the disk full from then on, and with EIO.
    struct SMode {
        const char *name;
        int error;
        bool sticky;
        int stride;
        int offset;
    };
    const SMode modes[] = {
        {"ENOSPC", ENOSPC, false, 1, 0}, {"ENOSPC from then on", ENOSPC, true, 8, 1}, {"EIO", EIO, false, 8, 5}};

    std::vector<Tree> savedTrees;
    for (const SRoad &road : roads) {
        // The steps of a save that does not fail, and what it leaves.
        Restore(c.m_sProjects, c.m_sPristine);
        shim.arm(root.constData(), -1, 0, 0);
        const bool counted = road.save();
        const long steps = shim.disarm(nullptr);
        ASSERT_TRUE(counted) << road.name;
        ASSERT_GT(steps, 20) << road.name;
        const Tree saved = ReadTree(c.m_sProjects, kLike);
        const QString keep = c.m_sFolder + "/saved/" + QString::number(savedTrees.size());
        QDir().mkpath(keep);
        QDir(keep).removeRecursively();
        QDir().rename(c.m_sProjects, keep);
        savedTrees.push_back(saved);
        if (child == 0)
            std::printf("%s: %ld steps\n", road.name, steps);
        for (const SMode &mode : modes) {
            if (mode.stride > 1 && &road != &roads[0])
                continue;
            for (long n = child; n < steps; n += children) {
                if (n % mode.stride != mode.offset % mode.stride)
                    continue;
                Restore(c.m_sProjects, c.m_sPristine);
                answers.texts.clear();
                shim.arm(root.constData(), n, mode.error, mode.sticky ? 1 : 0);
                const bool ok = road.save();
                long failedSteps = 0;
                shim.disarm(&failedSteps);
                const QString what = QString("%1, %2, step %3").arg(road.name, mode.name).arg(n);
                const Tree after = ReadTree(c.m_sProjects, ok ? kLike : kSame);
                const bool saysFailed = answers.texts.contains(kFailed);
                EXPECT_EQ(saysFailed, !ok) << what.toStdString();
                if (!ok) {
                    // Nothing of the failed save is left, the stored project
                    // is as it was, and the document is still unsaved.
                    EXPECT_TRUE(after == c.m_Pristine) << what.toStdString() << ": " << Difference(after, c.m_Pristine);
                    EXPECT_TRUE(c.m_Window.Document().HasUnsavedChanges()) << what.toStdString();
                } else {
                    EXPECT_TRUE(after == saved) << what.toStdString() << " said saved: " << Difference(after, saved);
                }
                EXPECT_TRUE(QDir(c.m_sTmp).isEmpty())
                    << what.toStdString() << ": left " << QDir(c.m_sTmp).entryList().join(' ').toStdString();
                // The next save (the disk has room again) succeeds; after a
                // save that got over its failure (a copy that Qt redid by
                // plain writes) it starts from the stored project again.
                if (ok)
                    Restore(c.m_sProjects, c.m_sPristine);
                answers.texts.clear();
                EXPECT_TRUE(road.save()) << what.toStdString() << ": the next save";
                EXPECT_FALSE(answers.texts.contains(kFailed)) << what.toStdString();
                const Tree next = ReadTree(c.m_sProjects, kLike);
                EXPECT_TRUE(next == saved) << what.toStdString() << ": the next save " << Difference(next, saved);
                if (testing::Test::HasFailure())
                    break;
            }
        }
    }
    if (child == 1 && savedTrees.size() == 2) {
        // A stored project with two undo points opened while the undo folder
        // fills up: only points whose files all came over are listed, and
        // the user hears of the others.
        const QString undoRoot = QDir::cleanPath(c.m_Window.Document().UndoRoot());
        const QByteArray undoPrefix = QFile::encodeName(undoRoot + "/");
        Restore(c.m_sProjects, c.m_sFolder + "/saved/0");
        QString generation;
        {
            QSettings stored(c.m_sProject, QSettings::IniFormat);
            generation = c.m_sProjects + "/Haus.torvaledata/ExposureSeries." +
                         stored.value("ExposureSeries/Generation").toString();
        }
        EmptyStore(undoRoot);
        // The history entry an opened project makes lies under the same
        // folder; it is off here, so that only the undo copies' steps count.
        const int historyMode = MP_UI_GetCreateHistoryMode();
        MP_UI_SetCreateHistoryMode(0);
        struct SHistoryBack {
            int mode;
            ~SHistoryBack() { MP_UI_SetCreateHistoryMode(mode); }
        } historyBack{historyMode};
        shim.arm(undoPrefix.constData(), -1, 0, 0);
        c.m_Window.Document().openProject(c.m_sProject);
        const long copySteps = shim.disarm(nullptr);
        EXPECT_EQ(c.m_Window.Document().UndoLevel(), 1);
        EXPECT_GT(copySteps, 4);
        for (long k : {0L, copySteps / 4, copySteps / 2, copySteps - 1}) {
            EmptyStore(undoRoot);
            answers.texts.clear();
            shim.arm(undoPrefix.constData(), k, ENOSPC, 1);
            c.m_Window.Document().openProject(c.m_sProject);
            shim.disarm(nullptr);
            const int level = c.m_Window.Document().UndoLevel();
            const std::string what = "undo copies failing from step " + std::to_string(k);
            ASSERT_NE(c.m_Window.Document().ExposureSeries(), nullptr) << what;
            EXPECT_LT(level, 1) << what;
            EXPECT_TRUE(answers.texts.contains(kUndoIncomplete))
                << what << ": " << answers.texts.join('|').toStdString();
            EXPECT_EQ(c.m_Window.Parts().pTimelineDock->GetEntryAmount(), level + 1) << what;
            for (int i = 0; i <= level; ++i)
                EXPECT_EQ(UndoFolderSignature(c.m_Window.Document().UndoFolder(i)),
                          UndoFolderSignature(generation + QString("/temp%1").arg(i)))
                    << what << ", point " << i;
            EXPECT_FALSE(QFileInfo::exists(c.m_Window.Document().UndoFolder(level + 1))) << what;
            // The next save (with room again) keeps the stored points the
            // open could not restore: the project still opens with both.
            QByteArray stored[2];
            for (int i = 0; i < 2; ++i)
                stored[i] = UndoFolderSignature(generation + QString("/temp%1").arg(i));
            ASSERT_TRUE(c.Save()) << what;
            QString saved;
            {
                QSettings s(c.m_sProject, QSettings::IniFormat);
                saved = c.m_sProjects + "/Haus.torvaledata/ExposureSeries." +
                        s.value("ExposureSeries/Generation").toString();
            }
            for (int i = 0; i < 2; ++i)
                EXPECT_EQ(UndoFolderSignature(saved + QString("/temp%1").arg(i)), stored[i]) << what << ", point " << i;
            EmptyStore(undoRoot);
            c.m_Window.Document().openProject(c.m_sProject);
            EXPECT_EQ(c.m_Window.Document().UndoLevel(), 1) << what << ": the saved project's points";
            Restore(c.m_sProjects, c.m_sFolder + "/saved/0");
        }
    }
    if (child == 0 && savedTrees.size() == 2) {
        // The trees compared above open as the two documents, whole.
        Restore(c.m_sProjects, c.m_sPristine);
        const SState old = Open(c.m_Window, c.m_sProject);
        EXPECT_EQ(old.Text(), c.m_Old.Text());
        Restore(c.m_sProjects, c.m_sFolder + "/saved/0");
        EXPECT_EQ(Open(c.m_Window, c.m_sProject).Text(), c.m_New.Text());
        Restore(c.m_sProjects, c.m_sFolder + "/saved/1");
        EXPECT_EQ(Open(c.m_Window, renamed).Text(), c.m_New.Text());
        EXPECT_EQ(Open(c.m_Window, c.m_sProject).Text(), c.m_Old.Text()) << "save as left the first project";
    }
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(testing::Test::HasFailure() ? 1 : 0);
}

class ProjectSaveFail : public testing::TestWithParam<int> {};

TEST_P(ProjectSaveFail, EveryFailureLeavesTheStoredProjectAndSaysSo)
{
    SRoomyDisk disk;
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a preloaded shim does not go with a sanitizer's runtime";
#endif
    QTemporaryDir dir(QDir::tempPath() + "/projectfailXXXXXX");
    ASSERT_TRUE(dir.isValid());
    const QString picture = WritePicture(dir.path(), 96, 64);
    std::vector<pid_t> pids;
    for (int k = GetParam(); k < kChildren; k += kShards) {
        const QString folder = dir.path() + QString("/c%1").arg(k);
        ASSERT_TRUE(QDir().mkpath(folder + "/tmp"));
        pids.push_back(StartChild(folder, k, picture, dir.path() + QString("/c%1.log").arg(k)));
    }
    for (int k = GetParam(), i = 0; k < kChildren; k += kShards, ++i) {
        const int code = WaitFor(pids[std::size_t(i)]);
        const QString log = ReadText(dir.path() + QString("/c%1.log").arg(k));
        // gtest's lines of the child's failures, and the count of steps.
        QStringList failures;
        bool inFailure = false;
        for (const QString &line : log.split('\n')) {
            if (line.contains("Failure"))
                inFailure = true;
            else if (line.isEmpty() || line.startsWith("["))
                inFailure = false;
            if (inFailure || line.contains(" steps"))
                failures << line;
        }
        EXPECT_EQ(code, 0) << "child " << k << ":\n" << failures.mid(0, 120).join('\n').toStdString();
        if (k == 0)
            std::printf("%s\n", qPrintable(failures.filter(" steps").join('\n')));
    }
    // The children's folders and logs stay for a look when something failed.
    dir.setAutoRemove(!HasFailure());
    if (HasFailure())
        std::printf("kept: %s\n", qPrintable(dir.path()));
}

INSTANTIATE_TEST_SUITE_P(Shard, ProjectSaveFail, testing::Range(0, kShards));

// A child: the save over the stored project on a disk whose fsync fails,
// for every n: only the n-th sync (a transient fault: the pages that sync
// should have written may be lost, and every later sync succeeds), and
// every sync from the n-th on. A save during which a data file's fsync
// failed must say it failed and leave the stored project as it was (the
// committed file might not be durable, or name files that never reached
// the disk); the lock's own sync holds no data and is no reason to fail.
TEST(ProjectSyncFailChild, EachSyncFailsAloneAndFromThenOn)
{
    const QString folder = QString::fromLocal8Bit(qgetenv(kFolderEnv));
    if (folder.isEmpty())
        GTEST_SKIP() << "started by ProjectSyncFail.AFailedSyncFailsTheSaveAndKeepsTheStoredProject";
    SRoomyDisk disk;
    SShim shim;
    ASSERT_TRUE(shim.Found());
    Answers answers;
    CChild c(folder, QString::fromLocal8Bit(qgetenv(kPictureEnv)));
    ASSERT_TRUE(c.Ready());
    const QByteArray root = QFile::encodeName(c.m_sProjects + "/");
    Restore(c.m_sProjects, c.m_sPristine);
    shim.armSync(root.constData(), -1, EIO, 0);
    ASSERT_TRUE(c.Save());
    long failed = 0;
    const long syncs = shim.disarmSync(&failed);
    const Tree saved = ReadTree(c.m_sProjects, kLike);
    std::printf("save: %ld syncs\n", syncs);
    EXPECT_GT(syncs, 4);
    long failedSaves[2] = {0, 0};
    for (const bool sticky : {false, true}) {
        for (long n = 0; n < syncs; ++n) {
            Restore(c.m_sProjects, c.m_sPristine);
            answers.texts.clear();
            shim.armSync(root.constData(), n, EIO, sticky ? 1 : 0);
            const bool ok = c.Save();
            shim.disarmSync(&failed);
            const std::string what = (sticky ? "syncs failing from " : "only failing sync ") + std::to_string(n);
            if (failed > 0) {
                ++failedSaves[sticky];
                EXPECT_FALSE(ok) << what << ": " << failed << " failed syncs of data files, said saved";
                EXPECT_TRUE(answers.texts.contains(kFailed)) << what;
                const Tree after = ReadTree(c.m_sProjects, kSame);
                EXPECT_TRUE(after == c.m_Pristine) << what << ": " << Difference(after, c.m_Pristine);
                EXPECT_TRUE(c.m_Window.Document().HasUnsavedChanges()) << what;
            } else {
                EXPECT_TRUE(ok) << what;
                EXPECT_FALSE(answers.texts.contains(kFailed)) << what;
            }
            // With a sound disk again the next save succeeds.
            Restore(c.m_sProjects, c.m_sPristine);
            EXPECT_TRUE(c.Save()) << what << ": the next save";
            EXPECT_TRUE(ReadTree(c.m_sProjects, kLike) == saved) << what << ": the next save";
            if (testing::Test::HasFailure())
                break;
        }
    }
    std::printf("failed saves: %ld alone, %ld from then on, of %ld syncs\n", failedSaves[0], failedSaves[1], syncs);
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(testing::Test::HasFailure() ? 1 : 0);
}

TEST(ProjectSyncFail, AFailedSyncFailsTheSaveAndKeepsTheStoredProject)
{
    SRoomyDisk disk;
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a preloaded shim does not go with a sanitizer's runtime";
#endif
    QTemporaryDir dir(QDir::tempPath() + "/projectsyncXXXXXX");
    ASSERT_TRUE(dir.isValid());
    const QString picture = WritePicture(dir.path(), 96, 64);
    const QString folder = dir.path() + "/c";
    ASSERT_TRUE(QDir().mkpath(folder + "/tmp"));
    const QString log = dir.path() + "/c.log";
    const int code = WaitFor(
        StartChild(folder, 0, picture, log, "--gtest_filter=ProjectSyncFailChild.EachSyncFailsAloneAndFromThenOn"));
    // The child's own failure lines, and its count of syncs.
    const QStringList lines = ReadText(log).split('\n').filter(QRegularExpression("syncs|Failure"));
    EXPECT_EQ(code, 0) << lines.mid(0, 60).join('\n').toStdString();
    std::printf("%s\n", qPrintable(lines.filter(QRegularExpression("^(save|failed saves):")).join('\n')));
    dir.setAutoRemove(!HasFailure());
}

// The project file's version: this program writes 101, because every
// participant's files lie in the generation the file names; a build that
// reads version 100 refuses anything above 100, and so refuses such a
// project instead of opening it without its masks and undo copies. Both
// layouts open here: the earlier one (version 100, the participants' files
// in the data folder itself) is made from a saved project at test time.
TEST(ProjectVersion, ThisLayoutIsVersion101AndTheEarlierLayoutStillOpens)
{
    // Its undo points are counted after each open: none may be cleaned up
    // because the machine's own disk is nearly full.
    SRoomyDisk disk;
    QTemporaryDir dir(QDir::homePath() + "/versionXXXXXX");
    ASSERT_TRUE(dir.isValid());
    const QString picture = WritePicture(dir.path(), 96, 64);
    const QString project = dir.path() + "/Haus.torvaleProject";
    const QString data = dir.path() + "/Haus.torvaledata";
    Answers answers;
    TavMainWindow window(-1, QString(), "Linux");
    TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
    MP_UI_SetSaveTimeLineMode(1);
    TavMainWindowTestAccess::loadImage(window, picture, true);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    ASSERT_NO_FATAL_FAILURE(CropAndStencil(window));
    ASSERT_NO_FATAL_FAILURE(PaintMasks(window, 2, 4, 3));
    window.Document().SaveUndo();
    window.Document().SaveUndo();
    window.Parts().pSaveProjectAction->setEnabled(true);
    TavMainWindowTestAccess::m_sProjectPath(window) = project;
    ASSERT_TRUE(window.Document().saveProjectFile());
    QString generation;
    {
        QSettings s(project, QSettings::IniFormat);
        EXPECT_EQ(s.value("Version").toInt(), 101);
        EXPECT_GT(s.value("Version").toInt(), 100) << "a build that reads version 100 would open it";
        generation = data + "/ExposureSeries." + s.value("ExposureSeries/Generation").toString();
    }
    const SState saved = Open(window, project);
    ASSERT_TRUE(saved.opened);
    ASSERT_NE(saved.masks, QByteArray());
    ASSERT_EQ(saved.undo.left(8), QByteArray("2 points"));
    ASSERT_EQ(saved.stencils, QByteArray("1"));

    // Version 100 of the one-generation layout (what earlier builds of it
    // wrote) opens whole.
    {
        QSettings s(project, QSettings::IniFormat);
        s.setValue("Version", 100);
    }
    EXPECT_EQ(Open(window, project).Text(), saved.Text());

    // Version 100 of the earlier layout: masks, undo copies, timeline and
    // preset files in the data folder itself.
    {
        QSettings s(project, QSettings::IniFormat);
        s.remove("ExposureSeries/GenerationHoldsAll");
    }
    for (const QString &name : QDir(generation).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        if (!name.startsWith("CMap") && !name.startsWith("MWMap")) {
            ASSERT_TRUE(QDir().rename(generation + "/" + name, data + "/" + name)) << name.toStdString();
        }
    EXPECT_EQ(Open(window, project).Text(), saved.Text());

    // Saved again, it is version 101 with everything in one generation.
    window.Parts().pSaveProjectAction->setEnabled(true);
    ASSERT_TRUE(window.Document().saveProjectFile());
    {
        QSettings s(project, QSettings::IniFormat);
        EXPECT_EQ(s.value("Version").toInt(), 101);
        EXPECT_TRUE(s.value("ExposureSeries/GenerationHoldsAll").toBool());
    }
    const QStringList left = QDir(data).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_EQ(left.filter(QRegularExpression("^(ExposureSeries\\.|SelectivePainter|temp|timeline)")).size(), 1)
        << left.join(' ').toStdString();
    EXPECT_EQ(Open(window, project).Text(), saved.Text());

    // A later version is refused with the message, as earlier builds refuse
    // this one; the project that is open stays.
    answers.texts.clear();
    {
        QSettings s(project, QSettings::IniFormat);
        s.setValue("Version", 102);
    }
    const SState refused = Open(window, project);
    EXPECT_TRUE(refused.opened) << "the refused project closed the open one";
    EXPECT_EQ(refused.picture, saved.picture);
    EXPECT_EQ(refused.masks, saved.masks);
    EXPECT_EQ(refused.stencils, saved.stencils);
    EXPECT_TRUE(answers.texts.contains("Projektdateien sind nicht kompatibel."))
        << answers.texts.join('|').toStdString();
    window.ReleaseDocument();
}

// A measurement, not a check of its own: with PROJECTFAIL_FULLDISK naming an
// empty folder on a small file system of its own (a tmpfs of 64 MB), a
// project is saved there, changed, and saved again with only 256 KB, 1 MB,
// 8 MB (less than the new generation needs) and 32 MB left free; the table
// gives what the save said, whether the stored project stayed byte for
// byte, what it opens as, and whether the next save (with room again)
// succeeds.
TEST(ProjectFullDisk, Table)
{
    const QString root = QString::fromLocal8Bit(qgetenv("PROJECTFAIL_FULLDISK"));
    if (root.isEmpty())
        GTEST_SKIP() << "a measurement: set PROJECTFAIL_FULLDISK to an empty folder on a small file system";
    const QString picture = WritePicture(QDir::homePath(), 500, 762, true);
    Answers answers;
    TavMainWindow window(-1, QString(), "Linux");
    TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
    MP_UI_SetSaveTimeLineMode(1);
    // Buffers packed, as the program's default options have it.
    MP_UI_SetBufferCompressionMode(1);
    std::printf("free   | reported | old kept | opens as | next save\n");
    for (const qint64 free : {qint64(256) << 10, qint64(1) << 20, qint64(8) << 20, qint64(32) << 20}) {
        QDir(root).removeRecursively();
        QDir().mkpath(root);
        const QString folder = root + "/p";
        QDir().mkpath(folder);
        const QString project = folder + "/Haus.torvaleProject";
        window.Document().newProject();
        window.Document().clearUndo();
        TavMainWindowTestAccess::loadImage(window, picture, true);
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        ASSERT_NO_FATAL_FAILURE(PaintMasks(window, 2, 4, 1));
        for (int i = 0; i < 3; ++i)
            window.Document().SaveUndo();
        window.Parts().pSaveProjectAction->setEnabled(true);
        TavMainWindowTestAccess::m_sProjectPath(window) = project;
        ASSERT_TRUE(window.Document().saveProjectFile());
        const SState oldState = Open(window, project);
        const Tree stored = ReadTree(folder, kBytes);
        window.RotateLeft();
        PaintMasks(window, 3, 6, 2);
        window.Document().SaveUndo();
        const SState newState = Current(window);
        // Fill the file system up to `free`.
        const QString filler = root + "/filler";
        {
            QFile f(filler);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            const QByteArray block(1 << 16, 'x');
            struct statvfs st {};
            for (;;) {
                ::statvfs(QFile::encodeName(root).constData(), &st);
                const qint64 left = qint64(st.f_bavail) * qint64(st.f_frsize);
                if (left <= free)
                    break;
                const qint64 n = std::min<qint64>(block.size(), left - free);
                if (f.write(block.constData(), n) != n || !f.flush())
                    break;
            }
        }
        answers.texts.clear();
        window.Parts().pSaveProjectAction->setEnabled(true);
        TavMainWindowTestAccess::m_sProjectPath(window) = project;
        const bool saved = window.Document().saveProjectFile();
        const bool kept = ReadTree(folder, kBytes) == stored;
        QFile::remove(filler);
        // What the stored project opens as, from a copy; then the next save.
        const QString copy = root + "/copy";
        Restore(copy, folder);
        window.Parts().pSaveProjectAction->setEnabled(true);
        TavMainWindowTestAccess::m_sProjectPath(window) = project;
        const bool next = window.Document().saveProjectFile();
        // The next save, opened, is the new project whole.
        const SState reopened = Open(window, project);
        const SState after = Open(window, copy + "/Haus.torvaleProject");
        auto part = [](const QByteArray &v, const QByteArray &o, const QByteArray &n) {
            return v == o ? "old" : v == n ? "new" : "neither";
        };
        auto masks = [](const SState &st) { return std::to_string(st.masks.count(':')); };
        const std::string opens =
            !after.opened       ? "does not open"
            : after == oldState ? "old, whole"
            : after == reopened
                ? "new, whole"
                : std::string("picture ") + part(after.picture, oldState.picture, reopened.picture) + ", " +
                      masks(after) + " masks (old " + masks(oldState) + ", new " + masks(reopened) + "), " +
                      after.undo.left(after.undo.indexOf(' ')).toStdString() + " undo points (old " +
                      oldState.undo.left(1).toStdString() + ", new " + reopened.undo.left(1).toStdString() + ")";
        std::printf("%6lld KB | %s | %s | %s | %s\n", static_cast<long long>(free >> 10),
                    saved                             ? "saved"
                    : answers.texts.contains(kFailed) ? "failed, \"unverändert\""
                                                      : "failed",
                    kept ? "yes" : "no", opens.c_str(),
                    !next ? "fails"
                    : reopened.masks.count(':') == newState.masks.count(':') && reopened.undo == newState.undo
                        ? "saved, opens new whole"
                        : "saved, opens incomplete");
    }
    window.ReleaseDocument();
    QDir(root).removeRecursively();
}
