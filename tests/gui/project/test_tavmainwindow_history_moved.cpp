// The history after the photographer moved a project: the viewer still lists
// what the history holds, and opening the project at its new place makes the
// history follow it.
#include "mainwindow/tavmainwindow.h"
#include "project/chistorystore.h"
#include "document/tavdocument.h"

#include "MP_calc.h"
#include "document/cimagewriter.h"
#include "project/tavhistoryview.h"
#include "services/tavmessagebox.h"
#include "services/tavprogressthread.h"
#include "views/tavtimelinedockwidget.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include "tavmainwindow_testaccess.h"

#include <vector>

// Takes one window through loading a picture, saving it as a project, renaming the project on disk
// and reopening it, and compares the history's lists before and after the reopening. The dialog
// and message box hooks, the history mode and the progress options are static or global state, so
// the closing lines put them back once the window's scope has ended. The hooks capture locals by
// reference, which therefore have to outlive the window.
TEST(TavMainWindowHistory, AMovedProjectIsListedAndFollowedWhenOpenedAtItsNewPlace)
{
    QTemporaryDir dir(QDir::homePath() + "/historyXXXXXX");
    const QString picture = dir.path() + "/bild.tiff";
    {
        constexpr int w = 96, h = 64;
        std::vector<unsigned short> pic(std::size_t(w) * h * 3);
        for (std::size_t i = 0; i < pic.size(); ++i)
            pic[i] = (unsigned short)((i * 37) & 0xffff);
        ASSERT_TRUE(CImageWriter::SaveImageFile(picture, pic.data(), 0, w, h, QString(), nullptr, SSaveOptions(), 300));
    }
    QStringList asked;
    // Answers every box with false and records its text, so an unexpected question shows up in the
    // final check on `asked`.
    const auto previousAnswer = TavMessageBox::SetAnswerHook([&asked](const TavMessageBox &box) {
        asked << box.text();
        return false;
    });
    // The exact counts below hold only if no entries from earlier runs remain.
    QDir(TavTimelineDockWidget::AppDataFolder() + "History").removeRecursively();
    const int historyMode = MP_UI_GetCreateHistoryMode();
    MP_UI_SetCreateHistoryMode(1);
    const auto previousSave = TavMainWindow::s_SaveFileName;
    const QString first = dir.path() + "/Haus.torvaleProject";
    TavMainWindow::s_SaveFileName = [&](QWidget *, const QString &, const QString &, const QString &) { return first; };
    {
        TavMainWindow window(-1, QString(), "Linux");
        // Set after the window is constructed, because the window's options set their own choice
        // and would override an earlier one.
        TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
        TavMainWindowTestAccess::loadImage(window, picture, true);
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        TavMainWindowTestAccess::saveProjectAsAct(window)->trigger();
        ASSERT_TRUE(QFileInfo(first).isFile());
        window.ReleaseDocument();

        // The photographer moves the project with its data folder.
        ASSERT_TRUE(QDir().mkpath(dir.path() + "/Archiv"));
        const QString moved = dir.path() + "/Archiv/Haus.torvaleProject";
        ASSERT_TRUE(QDir().rename(first, moved));
        // The data folder is found beside the project file by its base name, so both must move
        // together; otherwise opening is refused as incomplete.
        ASSERT_TRUE(QDir().rename(dir.path() + "/Haus.torvaledata", dir.path() + "/Archiv/Haus.torvaledata"));

        // The history still shows both of its entries.
        QStringList projects, images;
        window.History().CreateHistoryLists(&projects, &images, true, true, false);
        ASSERT_EQ(projects.size(), 1);
        EXPECT_EQ(window.History().GetHistoryEntryProjectPath(projects[0]), first);
        // Being listed and being valid are separate: the entry stays in the list although its
        // stored path no longer exists.
        EXPECT_FALSE(window.History().IsHistoryEntryValid(projects[0]));
        EXPECT_EQ(images.size(), 1);
        {
            TavHistoryView view(&window);
            view.resetData();
            EXPECT_EQ(view.m_pImageButton->text(), "Bilder (1)");
            EXPECT_EQ(view.m_pProjectButton->text(), "Projekte (1)");
        }

        // Opened at its new place, the project's entry follows it.
        window.Document().openProject(moved);
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        projects.clear();
        images.clear();
        window.History().CreateHistoryLists(&projects, &images, true, true, false);
        // A count of 1 shows that the existing entry was redirected; a second entry for the new
        // path would give 2.
        ASSERT_EQ(projects.size(), 1);
        EXPECT_EQ(window.History().GetHistoryEntryProjectPath(projects[0]), moved);
        EXPECT_TRUE(window.History().IsHistoryEntryValid(projects[0]));
        EXPECT_EQ(images.size(), 1);
        // Opening it once more keeps one entry.
        window.ReleaseDocument();
        window.Document().openProject(moved);
        projects.clear();
        window.History().CreateHistoryLists(&projects, nullptr, true, false, false);
        EXPECT_EQ(projects.size(), 1);
        EXPECT_TRUE(asked.isEmpty()) << asked.join("|").toStdString();
        window.ReleaseDocument();
    }
    TavProgressThread::SetOptionsSnapshot(false, TavProgressThread::kChoiceUnknown);
    TavMainWindow::s_SaveFileName = previousSave;
    MP_UI_SetCreateHistoryMode(historyMode);
    TavMessageBox::SetAnswerHook(previousAnswer);
}
