// The history entry of an open, made by the window: its files are written
// on the history's worker, the window's close waits for them, and a
// thumbnail that could not be written is told in a message box.
#include "mainwindow/tavmainwindow.h"
#include "project/chistorystore.h"
#include "document/tavdocument.h"

#include "MP_calc.h"
#include "document/cimagewriter.h"
#include "document/csafefilewriter.h"
#include "services/tavmessagebox.h"
#include "services/tavprogressthread.h"
#include "views/tavtimelinedockwidget.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include "tavmainwindow_testaccess.h"

#include <chrono>
#include <cmath>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kWidth = 96, kHeight = 64;

// A photo to open, the history folder emptied, the history on, message
// boxes answered and recorded, and the progress window quiet.
class HistoryEntryOfAnOpen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        std::vector<unsigned short> pic(std::size_t(kWidth) * kHeight * 3);
        for (std::size_t i = 0; i < pic.size(); ++i)
            pic[i] = (unsigned short)((i * 37) & 0xffff);
        ASSERT_TRUE(CImageWriter::SaveImageFile(picture, pic.data(), 0, kWidth, kHeight, QString(), nullptr,
                                                SSaveOptions(), 300));
        QDir(history).removeRecursively();
        historyMode = MP_UI_GetCreateHistoryMode();
        MP_UI_SetCreateHistoryMode(1);
        previousAnswer = TavMessageBox::SetAnswerHook([this](const TavMessageBox &box) {
            boxes << box.text();
            return true;
        });
    }
    void TearDown() override
    {
        CSafeFileWriter::s_Sync = {};
        TavMessageBox::SetAnswerHook(previousAnswer);
        TavProgressThread::SetOptionsSnapshot(false, TavProgressThread::kChoiceUnknown);
        MP_UI_SetCreateHistoryMode(historyMode);
        QDir(history).removeRecursively();
    }
    static QStringList Files(const QString &folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    QTemporaryDir dir{QDir::homePath() + "/historyentryXXXXXX"};
    const QString picture = dir.path() + "/bild.tiff";
    const QString history = TavTimelineDockWidget::AppDataFolder() + "History/";
    int historyMode = 1;
    QStringList boxes;
    TavMessageBox::AnswerHook previousAnswer;
};

} // namespace

// The program may end right after an open: the window's close waits for the
// entry, which is then on disk whole, however slow the disk is.
TEST_F(HistoryEntryOfAnOpen, AnEntryMadeJustBeforeTheWindowClosesIsOnDiskWhole)
{
    CSafeFileWriter::s_Sync = [](int fd) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return ::fsync(fd);
    };
    TavMainWindow window(-1, QString(), "Linux");
    TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
    TavMainWindowTestAccess::loadImage(window, picture, true);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    ASSERT_TRUE(window.close());

    // Read from the disk as the next start would, not through the store.
    EXPECT_EQ(Files(history), QStringList({"hist_000000001.ini", "image_000000001.png", "index.ini"}));
    EXPECT_EQ(QSettings(history + "index.ini", QSettings::IniFormat).value("Index").toInt(), 1);
    QSettings entry(history + "hist_000000001.ini", QSettings::IniFormat);
    EXPECT_FALSE(entry.value("IsProject", true).toBool());
    EXPECT_EQ(entry.value("ProductFamily").toInt(), 11);
    EXPECT_EQ(entry.value("Images").toInt(), 1);
    EXPECT_EQ(entry.value("ImagePath_00000").toString(), picture);
    EXPECT_GT(entry.value("Width").toInt(), 0);
    EXPECT_GT(entry.value("Height").toInt(), 0);
    // About 50,000 pixels of the photo's shape: 96 x 64 scaled by
    // 1 / sqrt(96 * 64 / 50000) (the result the open works on has that shape).
    const double s = std::sqrt(double(kWidth) * kHeight / 50000.0);
    EXPECT_EQ(QImage(history + "image_000000001.png").size(), QSize(int(kWidth / s), int(kHeight / s)));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

// A thumbnail that cannot be written (a folder in its place) is told once
// the open is over; the entry itself is written.
TEST_F(HistoryEntryOfAnOpen, AThumbnailThatCannotBeWrittenIsTold)
{
    ASSERT_TRUE(QDir().mkpath(history + "image_000000001.png"));
    TavMainWindow window(-1, QString(), "Linux");
    TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
    TavMainWindowTestAccess::loadImage(window, picture, true);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    QStringList images;
    window.History().CreateHistoryLists(nullptr, &images, false, true, false);
    EXPECT_EQ(images, QStringList({window.History().HistoryEntryPath(1)}));
    const QDeadlineTimer deadline(10000);
    while (boxes.isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(history + "image_000000001.png")) << boxes[0].toStdString();
    EXPECT_EQ(Files(history), QStringList({"hist_000000001.ini", "index.ini"}));
}
