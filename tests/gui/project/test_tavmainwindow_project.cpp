#include "mainwindow/tavmainwindow.h"
#include "project/chistorystore.h"
#include "mainwindow/tavfiledialogs.h"
#include "document/tavdocument.h"

#include "document/cimagewriter.h"
#include "project/cprojectpaths.h"
#include "services/tavmessagebox.h"
#include "options/tavoptionswindow.h"
#include "services/tavprogressthread.h"
#include "series/tavexposuredockwidget.h"
#include "series/tavoperatordockwidget.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "project/tavhistoryview.h"
#include "views/tavtimelinedockwidget.h"

#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"

#include "MP_calc.h"
#include "pipeline_test_util.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QPushButton>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include "tavmainwindow_testaccess.h"
#include "projectsnapshot.h"

namespace {

using ProjectSnapshot::WritePicture;

// Every file below a folder with its contents.
QMap<QString, QByteArray> Snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            files.insert(path, f.readAll());
    }
    return files;
}

QByteArray Bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Collects every message box and answers it: the first with `first`, the
// rest with `rest`.
struct Boxes {
    Boxes(bool first = true, bool rest = true)
    {
        previous = TavMessageBox::SetAnswerHook([this, first, rest](const TavMessageBox &box) {
            texts << box.text();
            return texts.size() == 1 ? first : rest;
        });
    }
    ~Boxes() { TavMessageBox::SetAnswerHook(previous); }
    QStringList texts;
    TavMessageBox::AnswerHook previous;
};

struct Fixture {
    ~Fixture() { TavProgressThread::SetOptionsSnapshot(false, TavProgressThread::kChoiceUnknown); }
    // Error lines in the progress window would wait for "Fortfahren": after
    // the window's options have set their choice, reporting goes quiet.
    static void Quiet() { TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever); }
    QTemporaryDir dir{QDir::homePath() + "/projectXXXXXX"};
    QString picture = WritePicture(dir.path(), 96, 64);
    QString project = dir.path() + "/Haus.torvaleProject";
    QString data = dir.path() + "/Haus.torvaledata";
};

} // namespace

TEST(CProjectPaths, DerivationTable)
{
    const struct {
        const char *path, *file, *base, *folder, *data;
    } rows[] = {
        {"/data/Haus.torvaleProject", "Haus.torvaleProject", "Haus", "/data", "/data/Haus.torvaledata"},
        {"/data/Haus", "Haus", "Haus", "/data", "/data/Haus.torvaledata"},
        {"/a.b/Haus.alt.torvaleProject", "Haus.alt.torvaleProject", "Haus.alt", "/a.b", "/a.b/Haus.alt.torvaledata"},
        {"/data/Alt.UNUSED_STRING", "Alt.UNUSED_STRING", "Alt", "/data", "/data/AltUNUSED_STRING"},
    };
    for (const auto &r : rows) {
        const CProjectPaths p(r.path);
        EXPECT_EQ(p.m_sFileName, r.file) << r.path;
        EXPECT_EQ(p.m_sBaseName, r.base) << r.path;
        EXPECT_EQ(p.m_sProjectFolder, r.folder) << r.path;
        EXPECT_EQ(p.m_sDataFolder, r.data) << r.path;
    }
}

// A project with a real one-picture series goes to disk with the header keys
// and comes back as the same picture; the header decides what is refused.
TEST(TavMainWindowProject, RoundTripAndHeaderChecks)
{
    Fixture f;
    Boxes boxes;
    TavMainWindow window(-1, QString(), "Linux");
    Fixture::Quiet();
    TavMainWindowTestAccess::loadImage(window, f.picture, true);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    const CExposure *loaded = window.Document().ExposureSeries()->GetExposures()[0];
    const unsigned w = loaded->m_uiWidth, h = loaded->m_uiHeight;
    const std::vector<unsigned short> before(loaded->m_pusBuffer, loaded->m_pusBuffer + std::size_t(w) * h * 3);
    window.Parts().pSaveProjectAction->setEnabled(true);
    TavMainWindowTestAccess::m_sProjectPath(window) = f.project;
    ASSERT_TRUE(window.Document().saveProjectFile());
    EXPECT_FALSE(window.Parts().pSaveProjectAction->isEnabled());
    {
        QSettings s(f.project, QSettings::IniFormat);
        EXPECT_EQ(s.value("Version").toInt(), 101);
        EXPECT_EQ(s.value("SaveMode").toInt(), 8);
        EXPECT_FALSE(s.value("IsActualProjectUndo").toBool());
        EXPECT_TRUE(s.contains("PostProcessing"));
        EXPECT_TRUE(s.value("ExposureSeries/Generation").toUInt() > 0); // the series' generation key is kept
        EXPECT_TRUE(QFileInfo(f.data + "/ExposureSeries." + s.value("ExposureSeries/Generation").toString()).isDir());
    }
    ASSERT_TRUE(window.Document().newProject());
    EXPECT_EQ(window.Document().ExposureSeries(), nullptr);
    EXPECT_TRUE(TavMainWindowTestAccess::m_sProjectPath(window).isEmpty());

    window.Document().openProject(f.project);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    ASSERT_EQ(window.Document().ExposureSeries()->GetExposures().size(), 1);
    const CExposure *e = window.Document().ExposureSeries()->GetExposures()[0];
    ASSERT_EQ(e->m_uiWidth, w);
    ASSERT_EQ(e->m_uiHeight, h);
    EXPECT_EQ(TavMainWindowTestAccess::m_iProjectSaveMode(window), 8);
    EXPECT_EQ(TavMainWindowTestAccess::m_sProjectPath(window), f.project);
    EXPECT_FALSE(window.Parts().pSaveProjectAction->isEnabled());
    EXPECT_TRUE(TavMainWindowTestAccess::saveProjectAsAct(window)->isEnabled());
    // The stored form is lossy (SaveMode 8); the picture stays close.
    int worst = 0;
    for (std::size_t i = 0; i < before.size(); ++i)
        worst = std::max(worst, std::abs(int(before[i]) - int(e->m_pusBuffer[i])));
    EXPECT_LT(worst, 1024);
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join("|").toStdString();

    // Without SaveMode the project is read with 3.
    ASSERT_TRUE(window.Document().newProject());
    {
        QSettings s(f.project, QSettings::IniFormat);
        s.remove("SaveMode");
    }
    window.Document().openProject(f.project);
    EXPECT_EQ(TavMainWindowTestAccess::m_iProjectSaveMode(window), 3);

    // Version 102 is refused.
    ASSERT_TRUE(window.Document().newProject());
    {
        QSettings s(f.project, QSettings::IniFormat);
        s.setValue("Version", 102);
    }
    window.Document().openProject(f.project);
    EXPECT_EQ(window.Document().ExposureSeries(), nullptr);
    EXPECT_TRUE(TavMainWindowTestAccess::m_sProjectPath(window).isEmpty());
    EXPECT_EQ(boxes.texts, QStringList{"Projektdateien sind nicht kompatibel."});

    // A missing data folder: "Projektdateien unvollständig.", also with an intact file.
    boxes.texts.clear();
    ASSERT_TRUE(QDir(f.data).removeRecursively());
    window.Document().openProject(f.project);
    EXPECT_EQ(window.Document().ExposureSeries(), nullptr);
    EXPECT_TRUE(TavMainWindowTestAccess::m_sProjectPath(window).isEmpty());
    EXPECT_EQ(boxes.texts, QStringList{"Projektdateien unvollständig."});
}

// A save that fails leaves the stored project as it was and loadable, and
// the user is told in a message box; a save into a missing folder writes
// nothing at all.
TEST(TavMainWindowProject, FailedSaveKeepsTheStoredProject)
{
    Fixture f;
    Boxes boxes;
    TavMainWindow window(-1, QString(), "Linux");
    Fixture::Quiet();
    TavMainWindowTestAccess::loadImage(window, f.picture, true);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    TavMainWindowTestAccess::m_sProjectPath(window) = f.project;
    ASSERT_TRUE(window.Document().saveProjectFile());
    const QByteArray stored = Bytes(f.project);
    const QMap<QString, QByteArray> files = Snapshot(f.data);
    // A nearly full disk: no file can grow beyond a few bytes.
    window.Parts().pSaveProjectAction->setEnabled(true);
    {
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        small.rlim_cur = 16;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool saved = window.Document().saveProjectFile();
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        EXPECT_FALSE(saved);
    }
    // Every file of the data folder as it was, the timeline's included.
    EXPECT_EQ(QStringList(Snapshot(f.data).keys()), QStringList(files.keys()));
    EXPECT_TRUE(Snapshot(f.data) == files);
    EXPECT_TRUE(TavMainWindowTestAccess::m_bLastProjectSaveFailed(window));
    EXPECT_TRUE(window.Parts().pSaveProjectAction->isEnabled()); // still unsaved
    EXPECT_EQ(Bytes(f.project), stored);
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts[0].startsWith("Das Projekt konnte nicht gespeichert werden."));
    window.Parts().pSaveProjectAction->setEnabled(false);
    ASSERT_TRUE(window.Document().newProject());
    window.Document().openProject(f.project);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    EXPECT_EQ(window.Document().ExposureSeries()->GetExposures().size(), 1);

    boxes.texts.clear();
    const QString nowhere = f.dir.path() + "/missing/Neu.torvaleProject";
    TavMainWindowTestAccess::m_sProjectPath(window) = nowhere;
    EXPECT_FALSE(window.Document().saveProjectFile());
    EXPECT_FALSE(QFileInfo::exists(f.dir.path() + "/missing"));
    EXPECT_EQ(boxes.texts.size(), 1);
}

// The save question: "Nein" discards, "Abbrechen" keeps, and "Ja" keeps the
// document whenever the save did not happen (cancelled dialog or failure).
TEST(TavMainWindowProject, SaveQuestionMatrix)
{
    Fixture f;
    const struct {
        const char *what;
        int answer;
        QString dialogPath; // empty: the dialog is cancelled
        int result;
        bool documentStays;
        bool saved;
    } rows[] = {
        {"Nein", 0, QString(), 0, false, false},
        {"Abbrechen", -1, QString(), -1, true, false},
        {"Ja, saved", 1, f.dir.path() + "/Neu", 1, false, true},
        {"Ja, dialog cancelled", 1, QString(), -1, true, false},
        {"Ja, save fails", 1, f.dir.path() + "/missing/Neu", -1, true, false},
    };
    const auto previousSave = TavMainWindow::s_SaveFileName;
    for (const auto &r : rows) {
        SCOPED_TRACE(r.what);
        QFile::remove(f.dir.path() + "/Neu.torvaleProject");
        Boxes boxes;
        TavMainWindow window(-1, QString(), "Linux");
        Fixture::Quiet();
        TavMainWindowTestAccess::loadImage(window, f.picture, true);
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        window.Parts().pSaveProjectAction->setEnabled(true);
        int asked = 0;
        TavDocument::s_SaveQuestion = [&] {
            ++asked;
            return r.answer;
        };
        const QString chosen = r.dialogPath;
        TavMainWindow::s_SaveFileName = [chosen](QWidget *, const QString &, const QString &, const QString &) {
            return chosen;
        };
        EXPECT_EQ(window.Document().newProject(), !r.documentStays);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(window.Document().ExposureSeries() != nullptr, r.documentStays);
        EXPECT_EQ(QFileInfo::exists(f.dir.path() + "/Neu.torvaleProject"), r.saved);
        if (r.documentStays && r.answer == 1) {
            EXPECT_EQ(boxes.texts.size(), 1); // the user is told why the document stays
        }
        if (r.documentStays) {
            EXPECT_TRUE(window.Parts().pSaveProjectAction->isEnabled());
        }
        window.Parts().pSaveProjectAction->setEnabled(false);
    }
    TavDocument::s_SaveQuestion = nullptr;
    TavMainWindow::s_SaveFileName = previousSave;
}

// A "Save project as" that fails moves nothing: the document keeps the
// project it had (or none), its title, and Ctrl+S writes where it wrote
// before; nothing is left at the place that failed.
TEST(TavMainWindowProject, FailedSaveAsLeavesThePlaceTitleAndCtrlSAsTheyWere)
{
    Fixture f;
    ASSERT_TRUE(QDir().mkpath(f.dir.path() + "/locked"));
    {
        QFile plain(f.dir.path() + "/plain");
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
        plain.write("not a folder");
    }
    {
        QFile taken(f.dir.path() + "/Belegt.torvaledata");
        ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
        taken.write("not a data folder");
    }
    const struct {
        const char *what;
        QString place; // chosen in the save dialog
        bool readOnly; // the place's folder is made read-only
    } rows[] = {
        {"read-only folder", f.dir.path() + "/locked/Neu", true},
        {"a file in place of the folder", f.dir.path() + "/plain/Neu", false},
        {"a file in place of the data folder", f.dir.path() + "/Belegt", false},
        {"missing folder", f.dir.path() + "/missing/Neu", false},
    };
    const auto previousSave = TavMainWindow::s_SaveFileName;
    for (const auto &r : rows) {
        SCOPED_TRACE(r.what);
        // root writes into a read-only folder all the same.
        if (r.readOnly && ::geteuid() == 0)
            continue;
        QFile::remove(f.project);
        QDir(f.data).removeRecursively();
        const QString failed = r.place + ".torvaleProject";
        const QString failedData = r.place + ".torvaledata";
        const bool dataWasThere = QFileInfo::exists(failedData);
        Boxes boxes;
        QString chosen = f.dir.path() + "/Haus";
        int dialogs = 0;
        TavMainWindow::s_SaveFileName = [&](QWidget *, const QString &, const QString &, const QString &) {
            ++dialogs;
            return chosen;
        };
        TavMainWindow window(-1, QString(), "Linux");
        Fixture::Quiet();
        TavMainWindowTestAccess::loadImage(window, f.picture, true);
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        QAction *saveAs = TavMainWindowTestAccess::saveProjectAsAct(window);
        QAction *save = window.Parts().pSaveProjectAction;
        saveAs->trigger();
        ASSERT_EQ(window.Document().ProjectPath().toStdString(), f.project.toStdString());
        ASSERT_FALSE(save->isEnabled());

        window.RotateLeft();
        save->setEnabled(true);
        window.updateWindowTitle();
        const QString title = window.windowTitle();
        ASSERT_TRUE(title.contains(f.project)) << title.toStdString();
        const QByteArray stored = Bytes(f.project);

        if (r.readOnly) {
            ASSERT_EQ(::chmod(QFile::encodeName(QFileInfo(failed).absolutePath()).constData(), 0500), 0);
        }
        chosen = r.place;
        boxes.texts.clear();
        saveAs->trigger();
        if (r.readOnly)
            ::chmod(QFile::encodeName(QFileInfo(failed).absolutePath()).constData(), 0700);
        ASSERT_EQ(boxes.texts.size(), 1);
        EXPECT_TRUE(boxes.texts[0].startsWith("Das Projekt konnte nicht gespeichert werden."))
            << boxes.texts[0].toStdString();
        EXPECT_EQ(window.Document().ProjectPath().toStdString(), f.project.toStdString());
        EXPECT_EQ(window.windowTitle().toStdString(), title.toStdString());
        EXPECT_TRUE(save->isEnabled());
        EXPECT_FALSE(QFileInfo::exists(failed));
        EXPECT_EQ(QFileInfo::exists(failedData), dataWasThere);

        // Ctrl+S writes the project the document had, without a dialog.
        const int asked = dialogs;
        save->trigger();
        EXPECT_EQ(dialogs, asked);
        EXPECT_FALSE(save->isEnabled());
        EXPECT_TRUE(Bytes(f.project) != stored); // a new generation is named
        EXPECT_TRUE(window.windowTitle().contains(f.project)) << window.windowTitle().toStdString();
        EXPECT_FALSE(window.windowTitle().contains(r.place)) << window.windowTitle().toStdString();
        EXPECT_FALSE(QFileInfo::exists(failed));
        EXPECT_EQ(QFileInfo::exists(failedData), dataWasThere);
        window.Document().newProject();
    }

    // A photo without a project, and "Ja" at the question on quitting onto
    // a place that fails: it still has no project, and Ctrl+S asks for a
    // name again.
    for (const auto &r : rows) {
        SCOPED_TRACE(std::string("quitting, ") + r.what);
        if (r.readOnly && ::geteuid() == 0)
            continue;
        const QString failed = r.place + ".torvaleProject";
        QString chosen = r.place;
        int dialogs = 0;
        TavMainWindow::s_SaveFileName = [&](QWidget *, const QString &, const QString &, const QString &) {
            ++dialogs;
            return chosen;
        };
        QStringList texts;
        const auto previousBoxes = TavMessageBox::SetAnswerHook([&texts](const TavMessageBox &box) {
            texts << box.text();
            // "Ja" to saving, "Abbrechen" to quitting without it.
            return !box.text().contains("Ohne Speichern beenden?");
        });
        {
            TavMainWindow window(-1, QString(), "Linux");
            Fixture::Quiet();
            TavMainWindowTestAccess::loadImage(window, f.picture, true);
            ASSERT_NE(window.Document().ExposureSeries(), nullptr);
            QAction *save = window.Parts().pSaveProjectAction;
            save->setEnabled(true);
            window.updateWindowTitle();
            const QString title = window.windowTitle();
            if (r.readOnly) {
                ASSERT_EQ(::chmod(QFile::encodeName(QFileInfo(failed).absolutePath()).constData(), 0500), 0);
            }
            window.show();
            EXPECT_FALSE(window.close());
            if (r.readOnly)
                ::chmod(QFile::encodeName(QFileInfo(failed).absolutePath()).constData(), 0700);
            EXPECT_EQ(dialogs, 1);
            EXPECT_TRUE(texts.filter("Ohne Speichern beenden?").size() == 1) << texts.join('|').toStdString();
            EXPECT_TRUE(window.Document().ProjectPath().isEmpty()) << window.Document().ProjectPath().toStdString();
            EXPECT_EQ(window.windowTitle().toStdString(), title.toStdString());
            EXPECT_TRUE(save->isEnabled());
            EXPECT_FALSE(QFileInfo::exists(failed));

            chosen = f.dir.path() + "/Zweiter";
            save->trigger();
            EXPECT_EQ(dialogs, 2);
            EXPECT_EQ(window.Document().ProjectPath().toStdString(),
                      (f.dir.path() + "/Zweiter.torvaleProject").toStdString());
            EXPECT_TRUE(QFileInfo::exists(f.dir.path() + "/Zweiter.torvaleProject"));
            EXPECT_FALSE(save->isEnabled());
            save->setEnabled(false);
        }
        TavMessageBox::SetAnswerHook(previousBoxes);
        QFile::remove(f.dir.path() + "/Zweiter.torvaleProject");
        QDir(f.dir.path() + "/Zweiter.torvaledata").removeRecursively();
    }
    TavMainWindow::s_SaveFileName = previousSave;
}

// Copying a folder never follows a link out of it.
TEST(TavMainWindowProject, CopyDirDoesNotFollowSymbolicLinks)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.path() + "/outside");
    QFile secret(dir.path() + "/outside/secret.txt");
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("x");
    secret.close();
    QDir().mkpath(dir.path() + "/src/sub");
    QFile plain(dir.path() + "/src/sub/a.dat");
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("a");
    plain.close();
    ASSERT_TRUE(QFile::link(dir.path() + "/outside", dir.path() + "/src/linkdir"));
    ASSERT_TRUE(QFile::link(dir.path() + "/outside/secret.txt", dir.path() + "/src/link.txt"));
    EXPECT_TRUE(TavDocument::copyDir(dir.path() + "/src", dir.path() + "/dst", true));
    EXPECT_TRUE(QFileInfo::exists(dir.path() + "/dst/sub/a.dat"));
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/dst/linkdir"));
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/dst/link.txt"));
    EXPECT_FALSE(TavDocument::copyDir(dir.path() + "/none", dir.path() + "/dst2", true));
    EXPECT_FALSE(TavDocument::copyDir(dir.path() + "/src/linkdir", dir.path() + "/dst3", true));
}

// The undo road on a real document: loading an older point brings back its
// picture, and the timeline that lists the points stays on screen (loading
// empties the window for a moment, which used to leave the dock hidden).
TEST(TavMainWindowProject, LoadingAnUndoPointKeepsTheTimelineShown)
{
    Fixture f;
    Boxes boxes;
    TavMainWindow window(-1, QString(), "Linux");
    Fixture::Quiet();
    TavMainWindowTestAccess::loadImage(window, f.picture, true);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    const unsigned w = window.Document().ExposureSeries()->GetExposures()[0]->m_uiWidth;
    const unsigned h = window.Document().ExposureSeries()->GetExposures()[0]->m_uiHeight;
    window.Document().SetUndo();
    window.Document().SetUndo();
    ASSERT_EQ(window.Document().UndoLevel(), 1);
    ASSERT_TRUE(TavMainWindowTestAccess::timelineWindowAct(window)->isChecked());
    ASSERT_FALSE(window.Parts().pTimelineDock->isHidden());

    window.Parts().pTimelineDock->m_bKeepEntries = true;
    ASSERT_TRUE(window.Document().RestoreTimeline(0));
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    ASSERT_EQ(window.Document().ExposureSeries()->GetExposures().size(), 1u);
    EXPECT_EQ(window.Document().ExposureSeries()->GetExposures()[0]->m_uiWidth, w);
    EXPECT_EQ(window.Document().ExposureSeries()->GetExposures()[0]->m_uiHeight, h);
    EXPECT_EQ(window.Document().UndoLevel(), 1);
    EXPECT_EQ(window.Parts().pTimelineDock->GetEntryAmount(), 2);
    EXPECT_TRUE(TavMainWindowTestAccess::timelineWindowAct(window)->isChecked());
    EXPECT_FALSE(window.Parts().pTimelineDock->isHidden());
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join("|").toStdString();
}

// Writing an undo point and loading one back put the point's internal project
// into the document's path for a while; the window title names the user's
// project all the time and never the point's file in the data folder.
TEST(TavMainWindowProject, TheTitleNeverNamesAnUndoPointsProject)
{
    Fixture f;
    Boxes boxes;
    TavMainWindow window(-1, QString(), "Linux");
    Fixture::Quiet();
    TavMainWindowTestAccess::loadImage(window, f.picture, true);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    window.Parts().pSaveProjectAction->setEnabled(true);
    TavMainWindowTestAccess::m_sProjectPath(window) = f.project;
    ASSERT_TRUE(window.Document().saveProjectFile());
    window.updateWindowTitle();
    ASSERT_TRUE(window.windowTitle().contains(f.project)) << window.windowTitle().toStdString();

    QStringList titles;
    QObject::connect(&window, &QWidget::windowTitleChanged, &window,
                     [&titles](const QString &title) { titles << title; });
    window.Parts().pSaveProjectAction->setEnabled(true); // a change since the save
    window.Document().SetUndo();
    window.Document().SetUndo();
    ASSERT_EQ(window.Document().UndoLevel(), 1);
    window.Parts().pTimelineDock->m_bKeepEntries = true;
    ASSERT_TRUE(window.Document().RestoreTimeline(0));

    const QString undoFolder = QFileInfo(window.Document().UndoProjectPath(0)).absolutePath();
    const QString dataFolder = QFileInfo(undoFolder).absolutePath();
    for (const QString &title : titles) {
        EXPECT_FALSE(title.contains("undo.torvaleProject")) << title.toStdString();
        EXPECT_FALSE(title.contains(dataFolder)) << title.toStdString();
        EXPECT_TRUE(title.contains(f.project)) << title.toStdString();
    }
    EXPECT_TRUE(window.windowTitle().contains(f.project)) << window.windowTitle().toStdString();
    EXPECT_EQ(TavMainWindowTestAccess::m_sProjectPath(window), f.project);
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join("|").toStdString();
}

// The project dialogs start in the folder last used (by any dialog that
// remembers one) and remember the folder of the project chosen.
TEST(TavMainWindowProject, ProjectDialogsUseTheRememberedFolder)
{
    Fixture f;
    Boxes boxes;
    const QString elsewhere = f.dir.path() + "/Projekte";
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    const auto previousSave = TavMainWindow::s_SaveFileName;
    const auto previousOpen = TavMainWindow::s_OpenFileName;
    QString saveStart, openStart;
    TavMainWindow::s_SaveFileName = [&](QWidget *, const QString &, const QString &start, const QString &) {
        saveStart = start;
        return elsewhere + "/Haus";
    };
    TavMainWindow::s_OpenFileName = [&](QWidget *, const QString &, const QString &start, const QString &) {
        openStart = start;
        return QString();
    };
    {
        TavMainWindow window(-1, QString(), "Linux");
        Fixture::Quiet();
        TavMainWindowTestAccess::loadImage(window, f.picture, true);
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        window.FileDialogs().RememberDialogFolder(f.picture, TavOptionsWindow::ePathImages);
        window.Document().saveProjectAs();
        EXPECT_EQ(QFileInfo(saveStart).absolutePath(), f.dir.path());
        EXPECT_TRUE(QFileInfo::exists(elsewhere + "/Haus.torvaleProject"));
        window.Document().openProject(QString());
        EXPECT_EQ(openStart, elsewhere);
    }
    TavMainWindow::s_SaveFileName = previousSave;
    TavMainWindow::s_OpenFileName = previousOpen;
}

// A project saved while the series was being edited opens in that mode: the
// exposure and operator docks with the series' working picture, not the
// post-processing docks.
TEST(TavMainWindowProject, SeriesModeProjectOpensWithTheSeriesDocks)
{
    Fixture f;
    Boxes boxes;
    TavMainWindow window(-1, QString(), "Linux");
    Fixture::Quiet();
    TavMainWindowTestAccess::loadImage(window, f.picture, true);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    window.Parts().pSaveProjectAction->setEnabled(true);
    TavMainWindowTestAccess::m_sProjectPath(window) = f.project;
    ASSERT_TRUE(window.Document().saveProjectFile());
    ASSERT_TRUE(window.Document().newProject());
    {
        QSettings s(f.project, QSettings::IniFormat);
        ASSERT_TRUE(s.value("PostProcessing").toBool());
        s.setValue("PostProcessing", false);
    }
    window.Document().openProject(f.project);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    EXPECT_FALSE(window.Parts().pExposureDock->isHidden());
    EXPECT_FALSE(window.Parts().pOperatorDock->isHidden());
    EXPECT_TRUE(window.Parts().pPostProcessingDock->isHidden());
    EXPECT_FALSE(window.Parts().pPostProcessingAction->isChecked());
    const unsigned short *picture = window.Document().ExposureSeries()->GetModeBuffer();
    ASSERT_NE(picture, nullptr);
    const std::size_t n = std::size_t(window.Document().ExposureSeries()->GetModeWidth()) *
                          window.Document().ExposureSeries()->GetModeHeight() * 3;
    EXPECT_TRUE(std::any_of(picture, picture + n, [](unsigned short v) { return v != 0; }));
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join("|").toStdString();
}

// A nearly full disk (no file may grow past a few KB: QSettings then leaves
// a cut file and reports success) while the project is saved: the stored
// project file stays byte for byte, and the next save once there is room
// again writes the whole project and says so.
TEST(TavMainWindowProject, NearlyFullDiskKeepsTheStoredProjectByteForByte)
{
    Fixture f;
    Boxes boxes;
    TavMainWindow window(-1, QString(), "Linux");
    Fixture::Quiet();
    TavMainWindowTestAccess::loadImage(window, f.picture, true);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    TavMainWindowTestAccess::m_sProjectPath(window) = f.project;
    ASSERT_TRUE(window.Document().saveProjectFile());
    const QByteArray stored = Bytes(f.project);
    ASSERT_GT(stored.size(), 4096 + 1024) << "the project file must span more than one page";
    const QMap<QString, QByteArray> files = Snapshot(f.data);

    // A few KB free, and just too little for the project file: the disk
    // fills at the document's buffer files already, and the project file
    // would be cut at the limit if it were written back.
    const rlim_t limits[] = {4096, rlim_t(stored.size() - 512)};
    for (const rlim_t limit : limits) {
        SCOPED_TRACE(testing::Message() << "limit " << limit);
        boxes.texts.clear();
        window.Parts().pSaveProjectAction->setEnabled(true);
        bool saved = true;
        {
            pipeline_test::FileSizeLimit full(limit);
            saved = window.Document().saveProjectFile();
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(Bytes(f.project).size(), stored.size());
        EXPECT_TRUE(Bytes(f.project) == stored);
        EXPECT_TRUE(Snapshot(f.data) == files);
        EXPECT_TRUE(TavMainWindowTestAccess::m_bLastProjectSaveFailed(window));
        EXPECT_TRUE(window.Parts().pSaveProjectAction->isEnabled());
        ASSERT_EQ(boxes.texts.size(), 1);
        EXPECT_TRUE(boxes.texts[0].startsWith("Das Projekt konnte nicht gespeichert werden."));
    }

    // Room again: the save succeeds and reports success.
    boxes.texts.clear();
    EXPECT_TRUE(window.Document().saveProjectFile());
    EXPECT_FALSE(TavMainWindowTestAccess::m_bLastProjectSaveFailed(window));
    EXPECT_TRUE(boxes.texts.isEmpty());
    {
        QFile copy(f.dir.path() + "/stored.ini");
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write(stored);
    }
    QSettings original(f.dir.path() + "/stored.ini", QSettings::IniFormat);
    QSettings now(f.project, QSettings::IniFormat);
    EXPECT_EQ(now.allKeys().size(), original.allKeys().size());
    window.Parts().pSaveProjectAction->setEnabled(false);
    ASSERT_TRUE(window.Document().newProject());
    window.Document().openProject(f.project);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    EXPECT_EQ(window.Document().ExposureSeries()->GetExposures().size(), 1);
}

// Every project saved through the commands gets its entry in the history: two
// projects saved and opened again stand in the history viewer as two.
TEST(TavMainWindowProject, SavedProjectsAreListedInTheHistoryViewer)
{
    Fixture f;
    Boxes boxes;
    QDir(TavTimelineDockWidget::AppDataFolder() + "History").removeRecursively();
    const int historyMode = MP_UI_GetCreateHistoryMode();
    MP_UI_SetCreateHistoryMode(1);
    const auto previousSave = TavMainWindow::s_SaveFileName;
    QString chosen;
    TavMainWindow::s_SaveFileName = [&](QWidget *, const QString &, const QString &, const QString &) {
        return chosen;
    };
    {
        TavMainWindow window(-1, QString(), "Linux");
        Fixture::Quiet();
        const QString first = f.dir.path() + "/Erstes.torvaleProject";
        const QString second = f.dir.path() + "/Zweites.torvaleProject";
        TavMainWindowTestAccess::loadImage(window, f.picture, true);
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        chosen = first;
        TavMainWindowTestAccess::saveProjectAsAct(window)->trigger(); // "Projekt speichern unter..."
        ASSERT_TRUE(QFileInfo(first).isFile());
        window.Parts().pSaveProjectAction->setEnabled(true);
        chosen = second;
        TavMainWindowTestAccess::saveProjectAsAct(window)->trigger();
        ASSERT_TRUE(QFileInfo(second).isFile());
        window.Parts().pSaveProjectAction->setEnabled(true);
        window.Parts().pSaveProjectAction->trigger(); // "Projekt speichern" under the second name again
        window.Document().openProject(first);
        window.Document().openProject(second);
        ASSERT_EQ(TavMainWindowTestAccess::m_sProjectPath(window), second);

        QStringList projects, images;
        window.History().CreateHistoryLists(&projects, &images, true, true, false);
        ASSERT_EQ(projects.size(), 2); // the repeated save replaced its older entry
        EXPECT_EQ(window.History().GetHistoryEntryProjectPath(projects[0]), first);
        EXPECT_EQ(window.History().GetHistoryEntryProjectPath(projects[1]), second);
        EXPECT_EQ(window.History().GetHistoryEntryFilePaths(projects[1]), QStringList{f.picture});

        TavHistoryView view(&window);
        view.resetData();
        EXPECT_EQ(view.m_pProjectButton->text(), "Projekte (2)");
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join("|").toStdString();
    }
    TavMainWindow::s_SaveFileName = previousSave;
    MP_UI_SetCreateHistoryMode(historyMode);
}

// A plain "Projekt speichern" of a project that already has its name (no
// dialog) makes its history entry too: with the history emptied after the
// first save, the repeated save alone brings the entry back, at its time.
TEST(TavMainWindowProject, APlainSaveMakesItsHistoryEntry)
{
    Fixture f;
    Boxes boxes;
    const QString history = TavTimelineDockWidget::AppDataFolder() + "History";
    QDir(history).removeRecursively();
    const int historyMode = MP_UI_GetCreateHistoryMode();
    MP_UI_SetCreateHistoryMode(1);
    const auto previousSave = TavMainWindow::s_SaveFileName;
    const QString project = f.dir.path() + "/Einmal.torvaleProject";
    TavMainWindow::s_SaveFileName = [&](QWidget *, const QString &, const QString &, const QString &) {
        return project;
    };
    {
        TavMainWindow window(-1, QString(), "Linux");
        Fixture::Quiet();
        TavMainWindowTestAccess::loadImage(window, f.picture, true);
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        TavMainWindowTestAccess::saveProjectAsAct(window)->trigger();
        ASSERT_TRUE(QFileInfo(project).isFile());
        // Only the plain save below may bring an entry back.
        TavMainWindow::s_SaveFileName = [](QWidget *, const QString &, const QString &, const QString &) {
            ADD_FAILURE() << "the plain save asked for a name";
            return QString();
        };
        // The save's entry is written on the history's worker.
        window.History().WaitForPendingWork();
        ASSERT_TRUE(QDir(history).removeRecursively());
        QStringList projects, images;
        window.History().CreateHistoryLists(&projects, &images, true, true, false);
        ASSERT_TRUE(projects.isEmpty());

        window.Parts().pSaveProjectAction->setEnabled(true);
        window.Parts().pSaveProjectAction->trigger(); // "Projekt speichern"
        projects.clear();
        images.clear();
        window.History().CreateHistoryLists(&projects, &images, true, true, false);
        ASSERT_EQ(projects.size(), 1) << "the plain save left no history entry";
        EXPECT_EQ(window.History().GetHistoryEntryProjectPath(projects[0]), project);
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join("|").toStdString();
    }
    TavMainWindow::s_SaveFileName = previousSave;
    MP_UI_SetCreateHistoryMode(historyMode);
}

// Opening a project from the history viewer replaces the document: a changed
// one is asked about first, and "Abbrechen" keeps it as it is.
TEST(TavMainWindowProject, AHistoryEntryAsksBeforeAChangedDocumentIsReplaced)
{
    Fixture f;
    Boxes boxes;
    QDir(TavTimelineDockWidget::AppDataFolder() + "History").removeRecursively();
    const int historyMode = MP_UI_GetCreateHistoryMode();
    MP_UI_SetCreateHistoryMode(1);
    const auto previousSave = TavMainWindow::s_SaveFileName;
    const auto previousQuestion = TavDocument::s_SaveQuestion;
    const QString project = f.dir.path() + "/Verlauf.torvaleProject";
    TavMainWindow::s_SaveFileName = [&](QWidget *, const QString &, const QString &, const QString &) {
        return project;
    };
    int asked = 0;
    TavDocument::s_SaveQuestion = [&] {
        ++asked;
        return -1; // "Abbrechen"
    };
    {
        TavMainWindow window(-1, QString(), "Linux");
        Fixture::Quiet();
        TavMainWindowTestAccess::loadImage(window, f.picture, true);
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        TavMainWindowTestAccess::saveProjectAsAct(window)->trigger();
        ASSERT_TRUE(QFileInfo(project).isFile());
        QStringList projects, images;
        window.History().CreateHistoryLists(&projects, &images, true, true, false);
        ASSERT_FALSE(projects.isEmpty());

        // Another picture, changed and not saved.
        ASSERT_TRUE(QDir().mkpath(f.dir.path() + "/other"));
        const QString other = ProjectSnapshot::WritePicture(f.dir.path() + "/other", 80, 60);
        TavMainWindowTestAccess::loadImage(window, other, true);
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        window.Parts().pSaveProjectAction->setEnabled(true); // a change not saved
        ASSERT_TRUE(window.Document().HasUnsavedChanges());
        const CExposureSeries *before = window.Document().ExposureSeries();

        TavMainWindowTestAccess::LoadFromHistoryEntry(window, projects.last());
        EXPECT_EQ(asked, 1) << "the changed document was replaced without a question";
        EXPECT_EQ(window.Document().ExposureSeries(), before);
        EXPECT_TRUE(window.Document().HasUnsavedChanges());
        window.ReleaseDocument();
    }
    TavMainWindow::s_SaveFileName = previousSave;
    TavDocument::s_SaveQuestion = previousQuestion;
    MP_UI_SetCreateHistoryMode(historyMode);
}
