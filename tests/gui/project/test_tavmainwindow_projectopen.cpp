// Opening a project over an open, changed photo, as a photographer does it
// through the window: the save question, the project dialog, the project
// read, and what the window holds and asks afterwards.
#include "mainwindow/tavmainwindow.h"
#include "tavbatchwindow_testaccess.h"
#include "document/tavdocument.h"
#include "tavmainwindow_testaccess.h"
#include "tavpostprocessingdock_testaccess.h"
#include "projectsnapshot.h"

#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "services/tavmessagebox.h"
#include "services/tavprogressthread.h"
#include "tavslider.h"
#include "views/tavtimelinedockwidget.h"
#include "project/chistorystore.h"
#include "series/tavbatchwindow.h"
#include <QDialog>
#include <QMetaEnum>
#include <functional>
#include <vector>

#include "MP_calc.h"

#include <QAction>
#include <QDirIterator>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSlider>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QImage Photo(int w, int h, int tint)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y,
                           qRgb((40 + 180 * x / w + tint) % 256, 60 + 150 * y / h, (x / 4 + y / 4) % 2 ? 200 : 120));
    return image;
}

// Every message box is answered by `answer` (the save question and the quit
// question among them) and its informative text or text kept; the progress
// window's errors go on quietly.
struct SHooks {
    SHooks()
    {
        previousAnswer = TavMessageBox::SetAnswerHook([this](const TavMessageBox &box) {
            const QString text = box.informativeText().isEmpty() ? box.text() : box.informativeText();
            texts << text;
            if (text == QStringLiteral("Projekt nicht gespeichert. Speichern?"))
                ++questions;
            return answer;
        });
        previousQuestion = TavDocument::s_SaveQuestion;
        TavDocument::s_SaveQuestion = nullptr;
        previousOpen = TavMainWindow::s_OpenFileName;
        TavMainWindow::s_OpenFileName = [this](QWidget *, const QString &, const QString &, const QString &) {
            return chosen;
        };
        previousOpenImage = TavMainWindow::s_OpenImageFileName;
        TavMainWindow::s_OpenImageFileName = [this](QWidget *, const QString &, const QString &, const QString &,
                                                    QString *) { return chosenImage; };
    }
    ~SHooks()
    {
        TavProgressThread::SetOptionsSnapshot(false, TavProgressThread::kChoiceUnknown);
        TavMainWindow::s_OpenImageFileName = previousOpenImage;
        TavMainWindow::s_OpenFileName = previousOpen;
        TavDocument::s_SaveQuestion = previousQuestion;
        TavMessageBox::SetAnswerHook(previousAnswer);
    }
    static void Quiet() { TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever); }
    int answer = TavMessageBox::eAnswerNo;
    int questions = 0;
    QStringList texts;
    QString chosen;      // the project dialog's choice; empty: Escape
    QString chosenImage; // the picture dialog's choice
    TavMessageBox::AnswerHook previousAnswer;
    std::function<int()> previousQuestion;
    std::function<QString(QWidget *, const QString &, const QString &, const QString &)> previousOpen;
    std::function<QString(QWidget *, const QString &, const QString &, const QString &, QString *)> previousOpenImage;
};

// The photographer drags the detail slider of the sharpening to `percent`
// of its range: pressed, moved and released on the inner slider, so the
// change takes the road a mouse gives it.
void DragSlider(TavMainWindow &w, int percent)
{
    TavPostProcessingDockWidget *dock = w.Parts().pPostProcessingDock;
    ASSERT_NE(dock, nullptr);
    TavSlider *slider = TavPostProcessingDockTestAccess::m_pSharpenGeneralDetailSlider(dock);
    ASSERT_NE(slider, nullptr);
    QSlider *inner = slider->findChild<QSlider *>();
    ASSERT_NE(inner, nullptr);
    inner->setSliderDown(true);
    inner->setValue(inner->minimum() + (inner->maximum() - inner->minimum()) * percent / 100);
    inner->setSliderDown(false);
    QApplication::processEvents();
}

struct SFixture {
    QTemporaryDir dir{QDir::homePath() + "/projectopenXXXXXX"};
    QString first = Save(Photo(160, 120, 0), "erstes.png");
    QString second = Save(Photo(120, 160, 90), "zweites.png");
    QString Save(const QImage &image, const char *name)
    {
        const QString path = dir.path() + "/" + name;
        return image.save(path) ? path : QString();
    }
};

} // namespace

// A project open that was cancelled or failed, or another photo opened over
// a changed one, leaves the unsaved-work question as it was: the next photo,
// changed by the same drag of a slider as the first, is asked about before
// it is replaced and before the program quits.
TEST(TavMainWindowProjectOpen, AFailedOrCancelledOpenKeepsTheQuestionForLaterWork)
{
    SFixture f;
    ASSERT_FALSE(f.first.isEmpty());
    ASSERT_FALSE(f.second.isEmpty());
    // The first 300 bytes of a real project: "Projektdateien unvollständig."
    QString damaged;
    {
        SHooks hooks;
        TavMainWindow window(-1, f.first, "Linux");
        SHooks::Quiet();
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        TavMainWindowTestAccess::m_sProjectPath(window) = f.dir.path() + "/Echt.torvaleProject";
        window.Parts().pSaveProjectAction->setEnabled(true);
        ASSERT_TRUE(window.Document().saveProjectFile());
        QFile real(f.dir.path() + "/Echt.torvaleProject");
        ASSERT_TRUE(real.open(QIODevice::ReadOnly));
        const QByteArray head = real.read(300);
        ASSERT_EQ(head.size(), 300);
        damaged = f.dir.path() + "/Kaputt.torvaleProject";
        ProjectSnapshot::WriteText(damaged, head);
        window.ReleaseDocument();
    }
    // What comes between the first photo's change and the second photo.
    enum EWay { eProjectOpen, ePhotoOpen };
    const struct {
        const char *name;
        EWay way;
        QString chosen; // the project dialog's choice; empty: Escape
    } roads[] = {
        {"Escape in the project dialog", eProjectOpen, QString()},
        {"a damaged project", eProjectOpen, damaged},
        {"the second photo opened over it", ePhotoOpen, QString()},
    };
    for (const auto &road : roads) {
        SCOPED_TRACE(road.name);
        SHooks hooks;
        TavMainWindow window(-1, f.first, "Linux");
        SHooks::Quiet();
        window.show();
        QApplication::processEvents();
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        DragSlider(window, 62);
        ASSERT_TRUE(window.Document().HasUnsavedChanges());

        // Ctrl+O, "Nein" to the save question, then the dialog's choice; or
        // Ctrl+L, "Nein", the second photo.
        hooks.chosen = road.chosen;
        hooks.chosenImage = f.second;
        if (road.way == eProjectOpen)
            TavMainWindowTestAccess::openProjectAct(window)->trigger();
        else
            TavMainWindowTestAccess::loadImageAct(window)->trigger();
        QApplication::processEvents();
        EXPECT_EQ(hooks.questions, 1);

        // Ctrl+L the second photo where the first is still open: asked
        // about it when it is changed.
        const CExposureSeries *series = window.Document().ExposureSeries();
        if (series == nullptr || series->GetMaster()->m_sFilePath != f.second) {
            hooks.questions = 0;
            const bool changed = series != nullptr && window.Document().HasUnsavedChanges();
            TavMainWindowTestAccess::loadImageAct(window)->trigger();
            QApplication::processEvents();
            EXPECT_EQ(hooks.questions, changed ? 1 : 0);
        }
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        ASSERT_EQ(window.Document().ExposureSeries()->GetMaster()->m_sFilePath, f.second);
        EXPECT_FALSE(window.Document().HasUnsavedChanges());

        // The same gesture on the second photo is a change of it; then
        // Ctrl+L again: the question comes.
        DragSlider(window, 62);
        ASSERT_TRUE(window.Document().HasUnsavedChanges()) << "the drag did not count as a change";
        hooks.questions = 0;
        hooks.answer = TavMessageBox::eAnswerRejected; // "Abbrechen": the photo stays
        hooks.chosenImage = f.first;
        TavMainWindowTestAccess::loadImageAct(window)->trigger();
        QApplication::processEvents();
        EXPECT_EQ(hooks.questions, 1) << "a changed photo was replaced without a question";
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        EXPECT_EQ(window.Document().ExposureSeries()->GetMaster()->m_sFilePath, f.second);

        // Ctrl+Q: asked, and "Abbrechen" keeps the window open.
        hooks.questions = 0;
        TavMainWindowTestAccess::exitAct(window)->trigger();
        QApplication::processEvents();
        EXPECT_EQ(hooks.questions, 1) << "the program quit without asking";
        EXPECT_TRUE(window.isVisible());
        window.hide();
        window.ReleaseDocument();
    }
}

namespace {

// What the document is made of, as the window holds and shows it.
struct SDocumentState {
    const CExposureSeries *series = nullptr;
    const CPostProcessing *stack = nullptr;
    QString master, projectPath, title;
    float detail = 0.0f;
    int undoLevel = -1, undoEntries = 0;
    bool changed = false, example = false;
};

SDocumentState StateOf(TavMainWindow &w)
{
    SDocumentState s;
    s.series = w.Document().ExposureSeries();
    s.stack = w.Document().CurrentPostProcessing();
    s.master = s.series && s.series->GetMaster() ? s.series->GetMaster()->m_sFilePath : QString();
    s.projectPath = w.Document().ProjectPath();
    s.title = w.windowTitle();
    if (TavPostProcessingDockWidget *dock = w.Parts().pPostProcessingDock)
        s.detail = TavPostProcessingDockTestAccess::m_pSharpenGeneralDetailSlider(dock)->GetValueF();
    s.undoLevel = w.Document().UndoLevel();
    if (w.Parts().pTimelineDock)
        s.undoEntries = w.Parts().pTimelineDock->GetEntryAmount();
    s.changed = w.Document().HasUnsavedChanges();
    s.example = w.Document().IsExampleProject();
    return s;
}

void ExpectSame(const SDocumentState &a, const SDocumentState &b)
{
    EXPECT_EQ(a.series, b.series) << "another series";
    EXPECT_EQ(a.stack, b.stack) << "another stack";
    EXPECT_EQ(a.master.toStdString(), b.master.toStdString());
    EXPECT_EQ(a.projectPath.toStdString(), b.projectPath.toStdString());
    EXPECT_EQ(a.title.toStdString(), b.title.toStdString());
    EXPECT_EQ(a.detail, b.detail) << "the slider moved";
    EXPECT_EQ(a.undoLevel, b.undoLevel) << "the undo points changed";
    EXPECT_EQ(a.undoEntries, b.undoEntries) << "the timeline changed";
    EXPECT_EQ(a.changed, b.changed) << "the modified mark changed";
    EXPECT_EQ(a.example, b.example);
}

// A real project of a photo, written by a window of its own: the file and
// its data folder.
void WriteProject(const QString &photo, const QString &project)
{
    SHooks hooks;
    TavMainWindow window(-1, photo, "Linux");
    SHooks::Quiet();
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    TavMainWindowTestAccess::m_sProjectPath(window) = project;
    window.Parts().pSaveProjectAction->setEnabled(true);
    ASSERT_TRUE(window.Document().saveProjectFile());
    window.ReleaseDocument();
}

} // namespace

// Every road a project takes into the window asks once, and only a project
// found readable replaces the photo: a cancelled dialog, a damaged, an
// incompatible, an empty or a missing project leaves the changed photo with
// its undo point, its modified mark, its title and the question before it
// goes, exactly as they were.
TEST(TavMainWindowProjectOpen, ACancelledOrRefusedProjectLeavesTheChangedPhotoAsItWas)
{
    SFixture f;
    ASSERT_FALSE(f.first.isEmpty());
    const QString good = f.dir.path() + "/Gut.torvaleProject";
    ASSERT_NO_FATAL_FAILURE(WriteProject(f.second, good));
    const QByteArray stored = ProjectSnapshot::ReadText(good);
    ASSERT_GT(stored.size(), 300);

    // The history lists a project that is damaged afterwards.
    QDir(TavTimelineDockWidget::AppDataFolder() + "History").removeRecursively();
    const int historyMode = MP_UI_GetCreateHistoryMode();
    MP_UI_SetCreateHistoryMode(1);
    const QString listed = f.dir.path() + "/Verlauf.torvaleProject";
    ASSERT_NO_FATAL_FAILURE(WriteProject(f.second, listed));
    QString entry;
    {
        SHooks hooks;
        TavMainWindow window(-1, QString(), "Linux");
        TavMainWindowTestAccess::m_sProjectPath(window) = listed;
        window.Document().openProject(listed);
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        QStringList projects, images;
        window.History().CreateHistoryLists(&projects, &images, true, false, false);
        ASSERT_FALSE(projects.isEmpty());
        entry = projects.last();
        window.ReleaseDocument();
    }

    // The refused projects, each with its data folder.
    const auto variant = [&](const QString &name, const QByteArray &bytes) {
        const QString path = f.dir.path() + "/" + name + ".torvaleProject";
        ProjectSnapshot::WriteText(path, bytes);
        QDir().mkpath(f.dir.path() + "/" + name + ".torvaledata");
        return path;
    };
    QByteArray incompatible = stored, empty = stored;
    incompatible.replace("Version=101", "Version=102");
    empty.replace("Size=1", "Size=0");
    ASSERT_NE(incompatible, stored);
    ASSERT_NE(empty, stored);
    const QString damaged = f.dir.path() + "/Kaputt.torvaleProject";
    ProjectSnapshot::WriteText(damaged, stored.left(300));
    const struct {
        const char *name;
        QString path; // empty: the dialog is cancelled
        QString told; // the refusal's text; empty: none
    } projects[] = {
        {"Escape in the dialog", QString(), QString()},
        {"damaged", damaged, "Projektdateien unvollständig."},
        {"incompatible", variant("Neuer", incompatible), "Projektdateien sind nicht kompatibel."},
        {"empty", variant("Leer", empty), "Projektdateien unvollständig."},
        {"missing", f.dir.path() + "/Fehlt.torvaleProject", "Projektdateien unvollständig."},
    };

    SHooks hooks;
    TavMainWindow window(-1, f.first, "Linux");
    SHooks::Quiet();
    window.show();
    QApplication::processEvents();
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    // Changed, with an undo point, and changed again since.
    DragSlider(window, 30);
    TavMainWindowTestAccess::setUndoAct(window)->trigger();
    QApplication::processEvents();
    DragSlider(window, 62);
    const SDocumentState before = StateOf(window);
    ASSERT_TRUE(before.changed);
    ASSERT_EQ(before.undoLevel, 0);

    const auto drop = [&](const QString &path) {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        QDropEvent event(QPointF(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        TavMainWindowTestAccess::dropEvent(window, &event);
    };
    const struct {
        const char *name;
        std::function<bool(const QString &)> open; // false: the road does not take this project
    } roads[] = {
        {"the project dialog",
         [&](const QString &path) {
             hooks.chosen = path;
             TavMainWindowTestAccess::openProjectAct(window)->trigger();
             return true;
         }},
        {"a drop",
         [&](const QString &path) {
             if (path.isEmpty())
                 return false;
             drop(path);
             return true;
         }},
        {"a second start",
         [&](const QString &path) {
             if (path.isEmpty() || !QFileInfo(path).isFile())
                 return false; // a second start hands over existing files only
             window.receiveMessage(path);
             return true;
         }},
        {"the history",
         [&](const QString &path) {
             if (path != damaged)
                 return false;
             ProjectSnapshot::WriteText(listed, stored.left(300));
             TavMainWindowTestAccess::LoadFromHistoryEntry(window, entry);
             return true;
         }},
        {"an example that is not installed",
         [&](const QString &path) {
             if (path != damaged)
                 return false;
             TavMainWindowTestAccess::example1Act(window)->trigger();
             return true;
         }},
    };
    for (const auto &road : roads) {
        for (const auto &project : projects) {
            SCOPED_TRACE(std::string(road.name) + ", " + project.name);
            hooks.questions = 0;
            hooks.texts.clear();
            hooks.answer = TavMessageBox::eAnswerNo;
            if (!road.open(project.path))
                continue;
            QApplication::processEvents();
            // Asked once, "Nein"; then told why nothing was opened.
            EXPECT_EQ(hooks.questions, 1);
            if (!project.told.isEmpty() && std::string(road.name) != "an example that is not installed") {
                EXPECT_TRUE(hooks.texts.contains(project.told)) << hooks.texts.join(" | ").toStdString();
            }
            EXPECT_EQ(hooks.texts.size(), 1 + (project.told.isEmpty() ? 0 : 1))
                << hooks.texts.join(" | ").toStdString();
            ExpectSame(StateOf(window), before);
        }
    }

    // Ctrl+Q still asks about the changed photo; "Abbrechen" keeps it.
    hooks.questions = 0;
    hooks.answer = TavMessageBox::eAnswerRejected;
    TavMainWindowTestAccess::exitAct(window)->trigger();
    QApplication::processEvents();
    EXPECT_EQ(hooks.questions, 1);
    EXPECT_TRUE(window.isVisible());

    // A readable project replaces the photo after the one question.
    hooks.questions = 0;
    hooks.answer = TavMessageBox::eAnswerNo;
    hooks.chosen = good;
    TavMainWindowTestAccess::openProjectAct(window)->trigger();
    QApplication::processEvents();
    EXPECT_EQ(hooks.questions, 1);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    EXPECT_EQ(window.Document().ExposureSeries()->GetMaster()->m_sFilePath, f.second);
    EXPECT_EQ(window.Document().ProjectPath(), good);
    EXPECT_FALSE(window.Document().HasUnsavedChanges());
    EXPECT_EQ(window.Document().UndoLevel(), -1) << "the photo's undo point went over to the project";
    window.hide();
    window.ReleaseDocument();
    MP_UI_SetCreateHistoryMode(historyMode);
}

// An undo point set since the project was opened or saved is stored by the
// next save of the project (with its timeline): Ctrl+O asks before it goes,
// and "Abbrechen" keeps the project with the point. A fresh open and a save
// leave nothing unsaved, and then no question comes.
TEST(TavMainWindowProjectOpen, AnUndoPointSetSinceTheLastSaveIsAskedAbout)
{
    SFixture f;
    const QString project = f.dir.path() + "/Punkte.torvaleProject";
    ASSERT_NO_FATAL_FAILURE(WriteProject(f.first, project));
    const int timelineMode = MP_UI_GetSaveTimeLineMode();
    MP_UI_SetSaveTimeLineMode(1);
    SHooks hooks;
    TavMainWindow window(-1, QString(), "Linux");
    SHooks::Quiet();
    window.Document().openProject(project);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    ASSERT_FALSE(window.Document().HasUnsavedChanges());
    const QString opened = window.windowTitle();

    // Ctrl+Z: the point is set, the project has unsaved work.
    TavMainWindowTestAccess::setUndoAct(window)->trigger();
    QApplication::processEvents();
    ASSERT_EQ(window.Document().UndoLevel(), 0);
    EXPECT_TRUE(window.Document().HasUnsavedChanges());
    EXPECT_NE(window.windowTitle().toStdString(), opened.toStdString()) << "the title does not mark the change";

    // Ctrl+O: asked; "Abbrechen" keeps the project and its point.
    hooks.questions = 0;
    hooks.answer = TavMessageBox::eAnswerRejected;
    hooks.chosen = project;
    const CExposureSeries *series = window.Document().ExposureSeries();
    TavMainWindowTestAccess::openProjectAct(window)->trigger();
    QApplication::processEvents();
    EXPECT_EQ(hooks.questions, 1) << "the undo point would have gone without a question";
    EXPECT_EQ(window.Document().ExposureSeries(), series);
    EXPECT_EQ(window.Document().UndoLevel(), 0);

    // Saved: nothing unsaved, and the next open asks nothing.
    ASSERT_TRUE(window.Document().saveProjectFile());
    EXPECT_FALSE(window.Document().HasUnsavedChanges());
    hooks.questions = 0;
    hooks.answer = TavMessageBox::eAnswerNo;
    TavMainWindowTestAccess::openProjectAct(window)->trigger();
    QApplication::processEvents();
    EXPECT_EQ(hooks.questions, 0);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    EXPECT_FALSE(window.Document().HasUnsavedChanges()) << "a fresh open left the project changed";
    EXPECT_EQ(window.Document().UndoLevel(), 0) << "the saved point did not come back with the project";
    window.ReleaseDocument();
    MP_UI_SetSaveTimeLineMode(timelineMode);
}

namespace {

// The picture's buffer file of a project (or an undo point) below its data
// folder; empty when there is none.
QString PictureBufferFile(const QString &dataFolder)
{
    QDirIterator it(dataFolder, {QStringLiteral("CMap0000.dat")}, QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

} // namespace

// A project whose file and data folder are whole but whose picture cannot be
// read (its buffer file cut short, removed, overwritten with zeros or
// emptied) is found out before the changed photo goes: on every road a
// project comes in (the dialog, a drop, a second start, the history) and when
// an undo point's picture is damaged, the photo stays with its undo point,
// its modified mark and its title, the user is told, and Ctrl+Q still asks.
TEST(TavMainWindowProjectOpen, AProjectWhosePictureCannotBeReadLeavesTheChangedPhotoAsItWas)
{
    SFixture f;
    ASSERT_FALSE(f.first.isEmpty());
    const QString good = f.dir.path() + "/Bildfehler.torvaleProject";
    ASSERT_NO_FATAL_FAILURE(WriteProject(f.second, good));
    const QString buffer = PictureBufferFile(f.dir.path() + "/Bildfehler.torvaledata");
    ASSERT_FALSE(buffer.isEmpty());
    const QByteArray whole = ProjectSnapshot::ReadText(buffer);
    ASSERT_GT(whole.size(), 1000);

    // The history lists the project.
    QDir(TavTimelineDockWidget::AppDataFolder() + "History").removeRecursively();
    const int historyMode = MP_UI_GetCreateHistoryMode();
    MP_UI_SetCreateHistoryMode(1);
    QString entry;
    {
        SHooks hooks;
        TavMainWindow window(-1, QString(), "Linux");
        SHooks::Quiet();
        window.Document().openProject(good);
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        QStringList projects, images;
        window.History().CreateHistoryLists(&projects, &images, true, false, false);
        ASSERT_FALSE(projects.isEmpty());
        entry = projects.last();
        window.ReleaseDocument();
    }

    SHooks hooks;
    TavMainWindow window(-1, f.first, "Linux");
    SHooks::Quiet();
    window.Document().clearUndo();
    window.show();
    QApplication::processEvents();
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    // The photo was saved as a project of its own (its title marks a change
    // with "*"); then changed, with an undo point, and changed once more.
    TavMainWindowTestAccess::m_sProjectPath(window) = f.dir.path() + "/Erstes.torvaleProject";
    window.Parts().pSaveProjectAction->setEnabled(true);
    ASSERT_TRUE(window.Document().saveProjectFile());
    DragSlider(window, 30);
    TavMainWindowTestAccess::setUndoAct(window)->trigger();
    QApplication::processEvents();
    DragSlider(window, 62);
    const SDocumentState before = StateOf(window);
    ASSERT_TRUE(before.changed);
    ASSERT_TRUE(before.title.contains('*')) << before.title.toStdString();
    ASSERT_EQ(before.undoLevel, 0);
    ASSERT_EQ(window.Parts().pTimelineDock->m_vLoadButtons.size(), 1);
    // One change since the point: loading it asks whether to keep the change.
    ASSERT_EQ(window.Document().RecalcCounter(), TavDocument::kCounterAtUndoPoint + 1);
    const QString point = PictureBufferFile(window.Document().UndoFolder(0) + "/undo.torvaledata");
    ASSERT_FALSE(point.isEmpty());
    const QByteArray pointWhole = ProjectSnapshot::ReadText(point);

    const struct {
        const char *name;
        std::function<void(const QString &)> damage;
    } damages[] = {
        {"cut short", [](const QString &p) { ProjectSnapshot::WriteText(p, ProjectSnapshot::ReadText(p).left(700)); }},
        {"removed", [](const QString &p) { QFile::remove(p); }},
        {"zeros", [](const QString &p) { ProjectSnapshot::WriteText(p, QByteArray(QFileInfo(p).size(), '\0')); }},
        {"empty", [](const QString &p) { ProjectSnapshot::WriteText(p, QByteArray()); }},
    };
    const QString unreadable = QStringLiteral("Projektdateien unvollständig.");
    const QString pointUnreadable =
        QStringLiteral("Der Undo-Punkt kann nicht gelesen werden. Das aktuelle Bild bleibt unverändert.");
    const struct {
        const char *name;
        bool asks; // the project's save question comes first
        QString told;
        std::function<void()> open;
    } roads[] = {
        {"the project dialog", true, unreadable,
         [&] {
             hooks.chosen = good;
             TavMainWindowTestAccess::openProjectAct(window)->trigger();
         }},
        {"a drop", true, unreadable,
         [&] {
             QMimeData mime;
             mime.setUrls({QUrl::fromLocalFile(good)});
             QDropEvent event(QPointF(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
             TavMainWindowTestAccess::dropEvent(window, &event);
         }},
        {"a second start", true, unreadable, [&] { window.receiveMessage(good); }},
        {"the history", true, unreadable, [&] { TavMainWindowTestAccess::LoadFromHistoryEntry(window, entry); }},
        // "Nein" to keeping the change as a point of its own.
        {"the undo point", false, pointUnreadable,
         [&] {
             if (window.Parts().pTimelineDock->m_vLoadButtons.isEmpty()) {
                 ADD_FAILURE() << "the undo point is gone";
                 return;
             }
             window.Parts().pTimelineDock->m_vLoadButtons[0]->click();
         }},
    };
    for (const auto &road : roads) {
        const bool ofPoint = !road.asks;
        for (const auto &damage : damages) {
            SCOPED_TRACE(std::string(road.name) + ", picture file " + damage.name);
            const QString file = ofPoint ? point : buffer;
            damage.damage(file);
            hooks.questions = 0;
            hooks.texts.clear();
            hooks.answer = TavMessageBox::eAnswerNo;
            road.open();
            QApplication::processEvents();
            EXPECT_EQ(hooks.questions, road.asks ? 1 : 0);
            EXPECT_TRUE(hooks.texts.contains(road.told)) << hooks.texts.join(" | ").toStdString();
            EXPECT_EQ(hooks.texts.size(), 2) << hooks.texts.join(" | ").toStdString();
            ExpectSame(StateOf(window), before);
            ProjectSnapshot::WriteText(file, ofPoint ? pointWhole : whole);
        }
    }

    // The photo is still the document: another drag is processed into it.
    DragSlider(window, 70);
    int w = 0, h = 0;
    EXPECT_NE(window.Document().GetActualResultBuffer(&w, &h), nullptr);
    EXPECT_GT(w, h) << "not the landscape photo";
    EXPECT_TRUE(window.Document().HasUnsavedChanges());

    // Ctrl+Q still asks about the changed photo; "Abbrechen" keeps it.
    hooks.questions = 0;
    hooks.answer = TavMessageBox::eAnswerRejected;
    TavMainWindowTestAccess::exitAct(window)->trigger();
    QApplication::processEvents();
    EXPECT_EQ(hooks.questions, 1) << "the program quit without asking";
    EXPECT_TRUE(window.isVisible());

    // The project made whole again opens after the one question.
    hooks.questions = 0;
    hooks.answer = TavMessageBox::eAnswerNo;
    hooks.chosen = good;
    TavMainWindowTestAccess::openProjectAct(window)->trigger();
    QApplication::processEvents();
    EXPECT_EQ(hooks.questions, 1);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    EXPECT_EQ(window.Document().ExposureSeries()->GetMaster()->m_sFilePath, f.second);
    EXPECT_EQ(window.Document().ProjectPath(), good);
    EXPECT_NE(window.Document().GetActualResultBuffer(&w, &h), nullptr);
    EXPECT_LT(w, h) << "not the portrait photo of the project";
    EXPECT_FALSE(window.Document().HasUnsavedChanges());
    window.hide();
    window.Document().clearUndo();
    window.ReleaseDocument();
    MP_UI_SetCreateHistoryMode(historyMode);
}

// Every kind of new content goes through the document's one open: over a
// changed photo with an undo point, "Abbrechen" at the save question, a
// cancelled choice and content refused while it is read leave the photo,
// its stack, its modified mark, its undo points and its title as they were,
// with no announcement; accepted content is announced exactly once, with its
// kind. A road without one of the steps (nothing to choose, nothing to
// refuse) has no row for it.
TEST(TavMainWindowProjectOpen, EveryKindOfNewContentIsOneTransaction)
{
    using EContent = TavDocument::EContent;
    SFixture f;
    ASSERT_FALSE(f.first.isEmpty());
    const QString good = f.dir.path() + "/Gut.torvaleProject";
    ASSERT_NO_FATAL_FAILURE(WriteProject(f.second, good));
    const QString damaged = f.dir.path() + "/Kaputt.torvaleProject";
    ProjectSnapshot::WriteText(damaged, ProjectSnapshot::ReadText(good).left(300));
    const QString broken = f.dir.path() + "/kaputt.jpg";
    ProjectSnapshot::WriteText(broken, QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(40, '\x11'));
    // A photo cut short after its header: a picture by its type, with no
    // picture data to decode.
    const QString cutShort = f.dir.path() + "/abgeschnitten.png";
    ProjectSnapshot::WriteText(cutShort, ProjectSnapshot::ReadText(f.second).left(60));

    // The history lists a good project and a damaged one.
    QDir(TavTimelineDockWidget::AppDataFolder() + "History").removeRecursively();
    const int historyMode = MP_UI_GetCreateHistoryMode();
    MP_UI_SetCreateHistoryMode(1);
    const QString listedDamaged = f.dir.path() + "/Verlauf.torvaleProject";
    ASSERT_NO_FATAL_FAILURE(WriteProject(f.second, listedDamaged));
    QString goodEntry, damagedEntry;
    {
        SHooks hooks;
        TavMainWindow window(-1, QString(), "Linux");
        SHooks::Quiet();
        for (const QString &p : {listedDamaged, good}) {
            window.Document().openProject(p);
            ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        }
        QStringList projects, images;
        window.History().CreateHistoryLists(&projects, &images, true, false, false);
        ASSERT_GE(projects.size(), 2);
        for (const QString &e : projects) {
            const QString p = window.History().GetHistoryEntryProjectPath(e);
            if (p == good)
                goodEntry = e;
            else if (p == listedDamaged)
                damagedEntry = e;
        }
        window.ReleaseDocument();
    }
    ASSERT_FALSE(goodEntry.isEmpty());
    ASSERT_FALSE(damagedEntry.isEmpty());
    ProjectSnapshot::WriteText(listedDamaged, ProjectSnapshot::ReadText(listedDamaged).left(300));

    SHooks hooks;
    TavMainWindow window(-1, QString(), "Linux");
    SHooks::Quiet();
    window.show();
    QApplication::processEvents();
    QList<EContent> announced;
    QObject::connect(&window.Document(), &TavDocument::documentOpened, &window,
                     [&announced](EContent kind) { announced << kind; });
    TavBatchWindow *batch = window.Parts().pBatchWindow;
    ASSERT_NE(batch, nullptr);
    // What the browser and batch windows do while they are shown.
    std::function<void()> inWindow;
    TavMainWindow::s_RunToolWindow = [&](QDialog *w) {
        if (w == batch && inWindow)
            inWindow();
        return int(QDialog::Rejected);
    };
    const auto handOver = [&](const QString &path) {
        return [&, path] {
            SExposure e;
            e.sFilePath = path;
            TavBatchWindowTestAccess::m_vecOpenExposures(batch) = {e};
        };
    };

    // The changed photo: an undo point, then another change.
    const auto changedPhoto = [&] {
        hooks.answer = TavMessageBox::eAnswerNo;
        TavMainWindowTestAccess::loadImage(window, f.first, true);
        QApplication::processEvents();
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        DragSlider(window, 30);
        TavMainWindowTestAccess::setUndoAct(window)->trigger();
        QApplication::processEvents();
        DragSlider(window, 62);
        ASSERT_TRUE(window.Document().HasUnsavedChanges());
        ASSERT_EQ(window.Document().UndoLevel(), 0);
    };
    enum EStep { eAtQuestion, eAtChoice, eWhileRead, eAccepted };
    const char *const stepNames[] = {"cancelled at the question", "cancelled at the choice", "refused while read aside",
                                     "accepted"};
    struct SRow {
        EStep step;
        std::function<void()> open;
    };
    const auto trigger = [&](QAction *a) { return [a] { a->trigger(); }; };
    const auto image = [&](const QString &chosen) {
        return [&, chosen] {
            hooks.chosenImage = chosen;
            TavMainWindowTestAccess::loadImageAct(window)->trigger();
        };
    };
    const auto project = [&](const QString &chosen) {
        return [&, chosen] {
            hooks.chosen = chosen;
            TavMainWindowTestAccess::openProjectAct(window)->trigger();
        };
    };
    const auto series = [&](const QStringList &paths) {
        return [&, paths] { TavMainWindowTestAccess::loadExposureLatitude(window, paths, true); };
    };
    // The entry of a project as the history lists it now (opening a project
    // again makes its entry the newest).
    const auto entryOf = [&](const QString &listed, const QString &fallback) {
        QStringList projects, images;
        window.History().CreateHistoryLists(&projects, &images, true, false, false);
        for (const QString &e : projects)
            if (window.History().GetHistoryEntryProjectPath(e) == listed)
                return e;
        return fallback;
    };
    const auto history = [&](const QString &listed, const QString &entry) {
        return [&, listed, entry] { TavMainWindowTestAccess::LoadFromHistoryEntry(window, entryOf(listed, entry)); };
    };
    const auto browse = [&](std::function<void()> there) {
        return [&, there] {
            inWindow = there;
            TavMainWindowTestAccess::exposureSeriesBrowseAct(window)->trigger();
            inWindow = nullptr;
        };
    };
    const auto runBatch = [&](std::function<void()> there) {
        return [&, there] {
            inWindow = there;
            TavMainWindowTestAccess::batchProcessingAct(window)->trigger();
            inWindow = nullptr;
        };
    };
    const auto point = [&] {
        ASSERT_FALSE(window.Parts().pTimelineDock->m_vLoadButtons.isEmpty());
        window.Parts().pTimelineDock->m_vLoadButtons[0]->click();
    };
    QString pointPicture; // the undo point's picture file, damaged for its refusal
    QByteArray pointWhole;
    const struct {
        EContent kind;
        std::vector<SRow> rows;
    } kinds[] = {
        {EContent::ePicture,
         {{eAtQuestion, image(f.second)},
          {eAtChoice, image(QString())},
          {eWhileRead, image(broken)},
          {eWhileRead, image(cutShort)},
          {eAccepted, image(f.second)}}},
        {EContent::eSeries,
         {{eAtQuestion, series({f.second})},
          {eWhileRead, series({broken})},
          {eWhileRead, series({cutShort, broken})},
          {eAccepted, series({f.second})}}},
        {EContent::eProject,
         {{eAtQuestion, project(good)},
          {eAtChoice, project(QString())},
          {eWhileRead, project(damaged)},
          {eAccepted, project(good)}}},
        {EContent::eExampleProject,
         {{eAtQuestion, trigger(TavMainWindowTestAccess::example1Act(window))},
          // This build has no examples installed beside it.
          {eWhileRead, trigger(TavMainWindowTestAccess::example1Act(window))}}},
        {EContent::eUndoPoint,
         {{eWhileRead,
           [&] {
               pointPicture = PictureBufferFile(window.Document().UndoFolder(0) + "/undo.torvaledata");
               pointWhole = ProjectSnapshot::ReadText(pointPicture);
               ProjectSnapshot::WriteText(pointPicture, pointWhole.left(700));
               point();
               ProjectSnapshot::WriteText(pointPicture, pointWhole);
           }},
          {eAccepted, point}}},
        {EContent::eHistoryEntry,
         {{eAtQuestion, history(good, goodEntry)},
          {eWhileRead, history(listedDamaged, damagedEntry)},
          {eAccepted, history(good, goodEntry)}}},
        {EContent::eEmptyProject,
         {{eAtQuestion, trigger(TavMainWindowTestAccess::newProjectAct(window))},
          {eAccepted, trigger(TavMainWindowTestAccess::newProjectAct(window))}}},
        {EContent::eBrowserPictures,
         {{eAtQuestion, browse(handOver(f.second))},
          {eAtChoice, browse(nullptr)},
          {eWhileRead, browse(handOver(broken))},
          {eAccepted, browse(handOver(f.second))}}},
        {EContent::eBatchWindow,
         {{eAtQuestion, runBatch([&] { emit batch->runStarting(); })},
          {eAtChoice, runBatch(nullptr)},
          // The run's start takes the document over.
          {eAccepted, runBatch([&] { emit batch->runStarting(); })}}},
    };
    for (const auto &k : kinds) {
        ASSERT_NO_FATAL_FAILURE(changedPhoto());
        for (const SRow &row : k.rows) {
            SCOPED_TRACE(std::string(QMetaEnum::fromType<EContent>().valueToKey(int(k.kind))) + ", " +
                         stepNames[row.step]);
            const SDocumentState before = StateOf(window);
            announced.clear();
            hooks.questions = 0;
            // "Abbrechen" at the save question; "Nein" (go on) otherwise.
            hooks.answer = row.step == eAtQuestion ? TavMessageBox::eAnswerRejected : TavMessageBox::eAnswerNo;
            row.open();
            QApplication::processEvents();
            hooks.answer = TavMessageBox::eAnswerNo;
            if (k.kind != EContent::eUndoPoint) {
                EXPECT_EQ(hooks.questions, 1) << "asked once";
            }
            if (row.step != eAccepted) {
                ExpectSame(StateOf(window), before);
                EXPECT_TRUE(announced.isEmpty()) << "announced " << announced.size();
                continue;
            }
            ASSERT_EQ(announced.size(), 1) << "announced other than once";
            EXPECT_EQ(announced.first(), k.kind);
            const SDocumentState after = StateOf(window);
            const bool empty = k.kind == EContent::eEmptyProject || k.kind == EContent::eBatchWindow;
            EXPECT_EQ(after.series == nullptr, empty);
            if (k.kind == EContent::eUndoPoint) {
                EXPECT_EQ(after.undoEntries, before.undoEntries) << "the timeline lost its point";
            } else {
                EXPECT_NE(after.master.toStdString(), before.master.toStdString()) << "the photo stayed";
                EXPECT_FALSE(after.changed) << "new content marked changed";
            }
        }
    }
    TavMainWindow::s_RunToolWindow = nullptr;
    window.hide();
    window.ReleaseDocument();
    MP_UI_SetCreateHistoryMode(historyMode);
}
