/*
 * Builds real main windows on the "Linux" platform and checks what they log, ask, write and
 * refuse, from construction to closing. Message boxes are answered by a hook and private state is
 * reached through TavMainWindowTestAccess, so no test waits for a user. The windows share
 * process-wide state: the answer hook, the current host, the calculating flag, the progress
 * options and the files below AppData(). A test therefore puts its files in place before it builds
 * the window, because the constructor already reads them and may ask about them. Hooks and flags
 * are put back afterwards so that the next window starts from the usual state.
 */
#include "mainwindow/tavmainwindow.h"
#include "ikithost.h"
#include "mainwindow/tavmainwindowaccess.h"
#include "project/chistorystore.h"
#include "document/tavdocument.h"

#include "MP_calc.h"
#include "helper/helper_services.h"
#include "options/options.h"
#include "services/tavinfodockwidget.h"
#include "services/tavmessagebox.h"
#include "services/tavprogressthread.h"
#include "services/tavprogresswindow.h"
#include "mainwindow/tavstyle.h"

#include "pipeline_test_util.h"

#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <cstdio>
#include <unistd.h>
#include "tavmainwindow_testaccess.h"

namespace {

// Ends with a slash, since callers append file names directly.
QString AppData() { return QDir::homePath() + "/.local/share/TORVALE Quorvels 2 Wendrils/"; }

// Captures standard output while it lives.
struct StdoutCapture {
    // Redirects the file descriptor and not just the stream, so text written past stdio is caught
    // too.
    StdoutCapture()
    {
        // Text still buffered from before would otherwise be flushed into the capture file later.
        std::fflush(stdout);
        file.open();
        // The duplicate keeps the original output open; dup2 on the next line closes the
        // descriptor it replaces.
        saved = dup(fileno(stdout));
        dup2(file.handle(), fileno(stdout));
    }
    // Ends the capture as well as reading it, so it is called once per object. Whatever is printed
    // afterwards goes to the original output again.
    QString Text()
    {
        // Must come before the descriptor is switched back, or the buffered tail would go to the
        // real output and be missing from the text.
        std::fflush(stdout);
        dup2(saved, fileno(stdout));
        close(saved);
        // A second open by name starts reading at offset 0. The handle of the temporary file
        // shares its offset with the redirected output and stands at the end.
        QFile f(file.fileName());
        f.open(QIODevice::ReadOnly);
        return QString::fromLocal8Bit(f.readAll());
    }
    QTemporaryFile file;
    int saved = -1;
};

// Answers every message box and counts the questions.
struct Answers {
    // The hook keeps a pointer to this object, so it is declared before the window it serves. It
    // is then destroyed after that window, and a box shown during teardown still finds it.
    explicit Answers(bool yes)
    {
        previous = TavMessageBox::SetAnswerHook([this, yes](const TavMessageBox &box) {
            titles << box.windowTitle();
            return yes;
        });
    }
    ~Answers() { TavMessageBox::SetAnswerHook(previous); }
    QStringList titles;
    TavMessageBox::AnswerHook previous;
};

// A recovery project is a file and a data folder side by side, and both are made here. The content
// "x" is only there so that the file is not empty.
void CreateRecoveryProject()
{
    QDir().mkpath(AppData() + "Recover.torvaledata");
    QFile f(AppData() + "Recover.torvaleProject");
    f.open(QIODevice::WriteOnly);
    f.write("x");
}

} // namespace

TEST(TavMainWindow, ConstructionLogsInOrderAndWritesTheStartTime)
{
    // With no stored time the first start has nothing to subtract from, which gives the difference
    // 0 expected below.
    QFile::remove(AppData() + "starttime.ini");
    StdoutCapture capture;
    QString log;
    {
        TavMainWindow window(-1, QString(), "Linux");
        // Taken while the window lives, so the log holds the construction and nothing from the
        // destructor.
        log = capture.Text();
        // The cast converts to the host part of the window, whose address may differ from that of
        // the window itself.
        EXPECT_EQ(IKitHost::Current(), static_cast<IKitHost *>(&window));
        EXPECT_NE(TavMainWindowAccess::Of(&window), nullptr);
        EXPECT_EQ(g_pInfoDockWidget, window.Parts().pInfoDock);
        EXPECT_EQ(Helper::MainWindowServices(), &window);
        EXPECT_EQ(Helper::ProgressSink(), &window);
        EXPECT_EQ(Helper::EngineOptions().bPreview, COptions::getInstance()->m_bPreviewMode);
        EXPECT_EQ(Helper::EngineOptions().bRealTime, COptions::getInstance()->m_bRealTimeMode);
        EXPECT_EQ(window.menuBar()->actions().size(), 6);
        // The window is never shown here, so isVisible() would be false for both docks.
        // isVisibleTo() tells whether a dock would appear once the window does.
        EXPECT_TRUE(TavMainWindowTestAccess::m_pInfoDockWidgetStart(window)->isVisibleTo(&window));
        EXPECT_FALSE(window.Parts().pInfoDock->isVisibleTo(&window));
        EXPECT_TRUE(TavMainWindowTestAccess::m_sProjectOpenFileFilter(window).endsWith("(*UNUSED_STRING)"));
    }
    // The destructor has to withdraw the window, or the helper would keep a dangling pointer.
    EXPECT_EQ(Helper::MainWindowServices(), nullptr);
    const char *const steps[] = {" ms - Create m_pTavStatistic",   " ms - setStyleSheetFromCSS",
                                 " ms - createOptionsWindow",      " ms - createToolBars",
                                 " ms - createExposureDock",       " ms - createTavOperatorDock",
                                 " ms - createExifDock",           " ms - createHistogramDock",
                                 " ms - createPostProcessingDock", " ms - createPresetDock",
                                 " ms - createStartScreen",        " ms - createInfoDock",
                                 " ms - createInfoDockStart",      " ms - createRAWDevelopmentWindow",
                                 " ms - createCropWindow",         " ms - createPresetCombineWindow",
                                 " ms - createImagePreview",       " ms - createShortCuts",
                                 " ms - MainWindow Init"};
    // Each search starts at the last match, so a step logged too early is not found again and
    // fails. If one step was found at 300, the next must stand at 300 or later. A missing step
    // leaves the position alone, so the steps after it are still checked.
    int at = 0;
    for (const char *step : steps) {
        const int found = log.indexOf(step, at);
        EXPECT_GE(found, 0) << step;
        if (found >= 0)
            at = found;
    }
    EXPECT_TRUE(log.contains("Start at Difference  : 0\n"));
    QSettings starttime(AppData() + "starttime.ini", QSettings::IniFormat);
    EXPECT_TRUE(starttime.contains("StartTime"));

    // A clock set back before the stored time also gives a difference of 0.
    starttime.setValue("StartTime", 4000000000u);
    // QSettings may delay its writes; the second window must find the value on disk.
    starttime.sync();
    StdoutCapture again;
    {
        TavMainWindow window(-1, QString(), "Linux");
    }
    EXPECT_TRUE(again.Text().contains("Start at Difference  : 0\n"));
}

TEST(TavMainWindow, GlobalPointerIsSetBeforeAnyChild)
{
    // An application-wide filter sees ChildAdded while the constructor is still running, which no
    // check after construction could do.
    struct Filter : QObject {
        bool eventFilter(QObject *watched, QEvent *e) override
        {
            // While a base class constructor runs, the object still reports the base's class name.
            // Children added there do not match, so the first hit is the first child added by
            // TavMainWindow's own constructor.
            if (e->type() == QEvent::ChildAdded && watched->inherits("TavMainWindow") && first) {
                first = false;
                // The seams a child may use are installed by then.
                setFirst = IKitHost::Current() != nullptr && IKitHost::Current() == dynamic_cast<IKitHost *>(watched);
            }
            return false;
        }
        bool first = true;
        bool setFirst = false;
    } filter;
    qApp->installEventFilter(&filter);
    TavMainWindow window(-1, QString(), "Linux");
    qApp->removeEventFilter(&filter);
    // Shows that a child was seen at all, which separates "no event" from "host set too late".
    EXPECT_FALSE(filter.first);
    EXPECT_TRUE(filter.setFirst);
}

TEST(TavMainWindow, RecoveryOfferAnsweredYesAndNo)
{
    // The offer is made inside the constructor, so the answers are complete as soon as the window
    // exists.
    for (bool yes : {true, false}) {
        CreateRecoveryProject();
        Answers answers(yes);
        TavMainWindow window(-1, QString(), "Linux");
        // The stand-in recovery project names no picture: taken, it is
        // refused aloud before anything is opened.
        ASSERT_EQ(answers.titles.size(), yes ? 2 : 1);
        EXPECT_EQ(answers.titles.first(), "Automatisch gespeichertes Projekt");
        if (yes) {
            EXPECT_EQ(answers.titles.last(), "Warnung");
        }
        // Either answer uses up the recovery project: file and folder are gone after "yes" as well
        // as after "no".
        EXPECT_FALSE(QFile::exists(AppData() + "Recover.torvaleProject"));
        EXPECT_FALSE(QDir(AppData() + "Recover.torvaledata").exists());
        EXPECT_EQ(TavMainWindowTestAccess::m_sLastReceivedMessage(window),
                  yes ? AppData() + "Recover.torvaleProject" : QString());
        EXPECT_EQ(window.Parts().pSaveProjectAction->isEnabled(), yes);
        // Stays empty even after "yes", so the recovery file does not become the project's path.
        EXPECT_TRUE(TavMainWindowTestAccess::m_sProjectPath(window).isEmpty());
    }
    // A start with a file never asks and keeps the recovery project.
    CreateRecoveryProject();
    Answers answers(true);
    TavMainWindow window(-1, "/tmp/bild.tif", "Linux");
    EXPECT_TRUE(answers.titles.isEmpty());
    EXPECT_TRUE(QFile::exists(AppData() + "Recover.torvaleProject"));
    // Left in place, these would make the next window started without a file ask its question.
    QFile::remove(AppData() + "Recover.torvaleProject");
    QDir(AppData() + "Recover.torvaledata").removeRecursively();
}

// Escape, the box's close button and "Abbrechen" decide nothing: nothing is
// opened and the recovery project stays for the next start, which asks again.
TEST(TavMainWindow, RecoveryOfferClosedKeepsTheProject)
{
    // Made once, outside the loop: the second round can only ask if the first one left the project
    // there.
    CreateRecoveryProject();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        QStringList buttons;
        const TavMessageBox::AnswerHook previous = TavMessageBox::SetAnswerHook([&buttons](const TavMessageBox &box) {
            for (QAbstractButton *b : box.buttons())
                buttons << b->text();
            EXPECT_EQ(box.escapeButton() ? box.escapeButton()->text() : QString(), "Abbrechen");
            // A third answer besides yes and no, which is why this test sets its own hook instead
            // of using Answers.
            return int(TavMessageBox::eAnswerRejected);
        });
        {
            // The inner block destroys the window before the files are checked, so the teardown
            // must leave them alone too.
            TavMainWindow window(-1, QString(), "Linux");
            EXPECT_TRUE(TavMainWindowTestAccess::m_sLastReceivedMessage(window).isEmpty());
            EXPECT_FALSE(window.Parts().pSaveProjectAction->isEnabled());
        }
        TavMessageBox::SetAnswerHook(previous);
        // Sorted because the order in which the box lists its buttons is not part of the check.
        buttons.sort();
        EXPECT_EQ(buttons.join(',').toStdString(), "Abbrechen,Ja,Nein");
        EXPECT_TRUE(QFile::exists(AppData() + "Recover.torvaleProject"));
        EXPECT_TRUE(QDir(AppData() + "Recover.torvaledata").exists());
    }
    QFile::remove(AppData() + "Recover.torvaleProject");
    QDir(AppData() + "Recover.torvaledata").removeRecursively();
}

TEST(TavMainWindow, CloseIsRefusedWhileTheLibraryCalculates)
{
    Answers answers(false);
    TavMainWindow window(-1, QString(), "Linux");
    window.show();
    // A process-wide flag, not one of this window. It must go back to 0, or later windows would
    // refuse to close as well.
    MP_UI_SetIsCalculatingMode(1);
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    // A refused close must keep the undo data, since the user goes on working.
    EXPECT_EQ(TavMainWindowTestAccess::m_iUndoClears(window), 0);
    MP_UI_SetIsCalculatingMode(0);
    EXPECT_TRUE(window.close());
    EXPECT_EQ(TavMainWindowTestAccess::m_iUndoClears(window), 1);
    EXPECT_TRUE(answers.titles.isEmpty()); // nothing changed, nothing asked
}

TEST(TavMainWindow, ChangedDocumentAsksBeforeClosing)
{
    // The real project store: a project in HOME is written, one in a folder
    // that does not exist fails; after a failure the close offers to leave
    // without saving.
    struct Row {
        // The answer to the first box. The later boxes get leaveUnsaved.
        bool yes;
        bool saves;
        bool leaveUnsaved;
        bool closes;
        QStringList titles;
    };
    const Row rows[] = {
        {false, true, false, true, {"Projekt speichern"}}, // "Nein": closes without saving
        {true, true, false, true, {"Projekt speichern"}},  // "Ja": saved, then closed
        {true, false, false, false, {"Projekt speichern", "Projekt speichern", "Projekt speichern"}},
        {true, false, true, true, {"Projekt speichern", "Projekt speichern", "Projekt speichern"}},
    };
    for (const Row &r : rows) {
        // The folder "missing" is not created, so writing there fails without any change to
        // permissions.
        const QString path = r.saves ? QDir::homePath() + "/projekt.torvaleProject"
                                     : QDir::homePath() + "/missing/projekt.torvaleProject";
        // Rows one and two use the same path, and a file left by an earlier run would make the
        // "Nein" row look as if it had saved.
        QFile::remove(path);
        QStringList titles;
        int boxes = 0;
        const TavMessageBox::AnswerHook previous = TavMessageBox::SetAnswerHook([&](const TavMessageBox &box) {
            titles << box.windowTitle();
            // In the third row box 1 gets true and the save fails, then boxes 2 and 3 get false.
            // That makes three titles, a refused close and no cleared undo data.
            ++boxes;
            // the question, then the failure notice, then "leave unsaved?"
            return boxes == 1 ? r.yes : r.leaveUnsaved;
        });
        TavMainWindow window(-1, QString(), "Linux");
        // The error line would wait for "Fortfahren" in the progress window.
        TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
        window.show();
        // The accessor returns a reference, so this sets the window's own path and the save has a
        // target.
        TavMainWindowTestAccess::m_sProjectPath(window) = path;
        // The enabled save action is what counts as a changed document; without it the close asks
        // nothing.
        window.Parts().pSaveProjectAction->setEnabled(true);
        EXPECT_EQ(window.close(), r.closes);
        EXPECT_EQ(titles, r.titles);
        EXPECT_EQ(QFile::exists(path), r.saves && r.yes);
        EXPECT_EQ(TavMainWindowTestAccess::m_iUndoClears(window),
                  r.closes ? 1 : 0); // undo data only cleared on an accepted close
        TavMessageBox::SetAnswerHook(previous);
        TavProgressThread::SetOptionsSnapshot(false, TavProgressThread::kChoiceUnknown);
    }
}

TEST(TavMainWindow, SigtermTakesTheClosePath)
{
    // Must come before raise(): the default action of SIGTERM would end the test process.
    ASSERT_TRUE(TavMainWindow::InstallTerminationHandlers());
    Answers answers(false);
    TavMainWindow window(-1, QString(), "Linux");
    window.show();
    window.Parts().pSaveProjectAction->setEnabled(true);
    std::raise(SIGTERM);
    QElapsedTimer timer;
    timer.start();
    // The close is carried out from the event loop, so events are processed until the window
    // hides. The 5 seconds only bound a failing run.
    while (window.isVisible() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(answers.titles, QStringList{"Projekt speichern"});
}

// Removing a folder never reaches through a symbolic link: a link given as
// the folder goes alone, a link inside goes without its target's contents.
TEST(TavMainWindowRemoveDir, SymbolicLinksAreRemovedNotFollowed)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString outside = root.filePath("outside");
    ASSERT_TRUE(QDir().mkpath(outside + "/deeper"));
    for (const QString &f : {outside + "/keep.txt", outside + "/deeper/keep2.txt"}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    // Two links lead to the same outside folder: this one is passed in directly, the other lies
    // one level down so that only the recursion meets it.
    const QString link = root.filePath("link");
    ASSERT_TRUE(QFile::link(outside, link));
    const QString folder = root.filePath("folder");
    ASSERT_TRUE(QDir().mkpath(folder + "/sub"));
    ASSERT_TRUE(QFile::link(outside, folder + "/sub/inner_link"));

    EXPECT_TRUE(TavDocument::removeDir(link));
    // exists() would follow the link to its target; isSymLink() looks at the link itself.
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(TavDocument::removeDir(folder));
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(QFileInfo::exists(outside + "/keep.txt"));
    EXPECT_TRUE(QFileInfo::exists(outside + "/deeper/keep2.txt"));
    // A missing folder counts as removed.
    EXPECT_TRUE(TavDocument::removeDir(root.filePath("missing")));
}

// The main window's own settings files on a nearly full disk (no file may
// grow past 4 KB; QSettings would cut a longer file there and report
// success): each file, made longer than a page by a key of a later version,
// stays byte for byte; once there is room the write goes through and keeps
// that key.
TEST(TavMainWindow, SettingsFilesStayWholeOnANearlyFullDisk)
{
    TavMainWindow window(-1, QString(), "Linux");
    QDir().mkpath(window.History().GetHistoryPath());
    // Each row names a file, the write that changes it and a key which proves that the write
    // arrived.
    const struct {
        const char *name;
        QString path;
        const char *key;
        std::function<void()> write;
    } rows[] = {
        {"window state", window.Parts().sAppDataPath + "window.ini", "window/geometry",
         [&] { TavMainWindowTestAccess::persistentWindowState(window, true); }},
        {"style", window.Parts().sAppDataPath + "stylecode.ini", "stylecode",
         [&] { window.Style().StyleCodeToFolderSettings(3, 0, false, 1); }},
        {"history index", window.History().GetHistoryPath() + "index.ini", "Index",
         [&] { window.History().SetHistoryIndex(7); }},
    };
    const QString later = QString(6000, QLatin1Char('n'));
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        QFile::remove(row.path);
        {
            // The block ends before the file is read, because the QSettings destructor is what
            // writes it out.
            QSettings s(row.path, QSettings::IniFormat);
            s.setValue("later/notes", later);
        }
        QFile file(row.path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        file.close();
        // Guards the premise: 6000 characters exceed the 4096 byte limit. A file that fitted would
        // be rewritten without trouble and prove nothing.
        ASSERT_GT(stored.size(), 4096);
        {
            // The limit ends with this block, so the second write below has room.
            pipeline_test::FileSizeLimit full(4096);
            row.write();
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray after = file.readAll();
        file.close();
        EXPECT_EQ(after.size(), stored.size());
        // Compared inside EXPECT_TRUE so that a failure does not print thousands of bytes.
        EXPECT_TRUE(after == stored);

        row.write();
        const QSettings written(row.path, QSettings::IniFormat);
        EXPECT_TRUE(written.contains(row.key));
        EXPECT_EQ(written.value("later/notes").toString(), later);
    }
}

// A picture load that runs long: the progress window's stop button is
// offered, and while the load is waited for only the progress window takes
// clicks; a click on it stops the load, a click elsewhere waits.
TEST(TavMainWindow, ALongLoadOffersTheStopButtonAndOnlyItTakesClicks)
{
    Answers answers(false);
    TavMainWindow window(-1, QString(), "Linux");
    TavProgressThread progress(1, 0);
    TavMainWindowTestAccess::OfferCancel(window);
    TavProgressWindow *progressWindow = TavProgressThread::Instance()->Window();
    ASSERT_NE(progressWindow, nullptr);
    QPushButton *stop = progressWindow->StopButton();
    ASSERT_TRUE(stop->isVisible());
    ASSERT_TRUE(stop->isEnabled());
    // A window of its own outside the progress window, standing for the rest of the program.
    QPushButton elsewhere("elsewhere");
    elsewhere.show();
    int elsewhereClicks = 0;
    QObject::connect(&elsewhere, &QPushButton::clicked, [&] { ++elsewhereClicks; });
    // Only posts the events, so nothing is clicked until CancelRequested() lets them through. Qt
    // takes ownership of posted events, hence the plain new.
    auto click = [](QWidget *w) {
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        // The buttons argument gives the state after the event: left is down after the press, and
        // none after the release.
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(
                w, new QMouseEvent(type, at, w->mapToGlobal(at), Qt::LeftButton,
                                   type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
    };
    EXPECT_FALSE(TavMainWindowTestAccess::CancelRequested(window));
    click(&elsewhere);
    EXPECT_FALSE(TavMainWindowTestAccess::CancelRequested(window));
    // The click was posted but has not reached its button, so it was held back and not merely
    // ignored as a stop request.
    EXPECT_EQ(elsewhereClicks, 0);
    click(stop);
    // This call delivers the click and reports it. Reading the request also clears it, so the next
    // call returns false.
    EXPECT_TRUE(TavMainWindowTestAccess::CancelRequested(window));
    EXPECT_FALSE(TavMainWindowTestAccess::CancelRequested(window)); // taken once
}
