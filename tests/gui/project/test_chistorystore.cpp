// The history store on its own, without a main window: an entry records what
// the caller hands in (the project path, a thumbnail made of the result and
// written by the caller's writer), and nothing is written while the history
// is switched off.
#include "project/chistorystore.h"

#include "MP_calc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct SWrittenThumbnail {
    QString path;
    int width = 0, height = 0;
};

class HistoryStoreAlone : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        MP_UI_SetCreateHistoryMode(1);
    }
    void TearDown() override { MP_UI_SetCreateHistoryMode(1); }
    SHistoryEntryContent Content(const QString &project, unsigned short *result, int w, int h)
    {
        SHistoryEntryContent content;
        content.projectPath = project;
        content.result = result;
        content.width = w;
        content.height = h;
        content.saveThumbnail = [this](const QString &path, unsigned short *rgb, int width, int height) {
            EXPECT_NE(rgb, nullptr);
            written.push_back({path, width, height});
        };
        return content;
    }
    QTemporaryDir dir;
    const QString folder = dir.path() + "/History/";
    std::vector<SWrittenThumbnail> written;
};

} // namespace

TEST_F(HistoryStoreAlone, AnEntryRecordsWhatTheCallerHandsIn)
{
    CHistoryStore store(folder);
    EXPECT_EQ(store.GetHistoryPath(), folder);
    const QString project = dir.path() + "/a.torvaleProject";
    QFile(project).open(QIODevice::WriteOnly);

    // Without a result there is no thumbnail to write.
    ASSERT_TRUE(store.HistoryCreateEntry(true, Content(project, nullptr, 0, 0)));
    EXPECT_TRUE(written.empty());
    EXPECT_EQ(store.GetHistoryIndex(), 1);
    EXPECT_EQ(store.HistoryEntryPath(1), folder + "hist_000000001.ini");
    const QStringList keys = QSettings(store.HistoryEntryPath(1), QSettings::IniFormat).allKeys();
    EXPECT_EQ(keys.size(), 6) << keys.join(' ').toStdString();
    EXPECT_EQ(store.GetHistoryEntryProjectPath(store.HistoryEntryPath(1)), project);
    EXPECT_TRUE(store.IsHistoryEntryProject(1));
    EXPECT_TRUE(store.IsHistoryEntryValid(1));

    // A 500 x 400 result gives a thumbnail of about 50,000 pixels, written by
    // the caller under the entry's number; the same project again replaces
    // the older entry.
    std::vector<unsigned short> result(std::size_t(500) * 400 * 3, 30000);
    ASSERT_TRUE(store.HistoryCreateEntry(true, Content(project, result.data(), 500, 400)));
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].path, folder + "image_000000002.pn8");
    EXPECT_EQ(written[0].width, 250);
    EXPECT_EQ(written[0].height, 200);
    EXPECT_FALSE(QFileInfo::exists(store.HistoryEntryPath(1)));
    EXPECT_TRUE(QFileInfo::exists(store.HistoryEntryPath(2)));
}

TEST_F(HistoryStoreAlone, NothingIsWrittenWhileTheHistoryIsOff)
{
    CHistoryStore store(folder);
    MP_UI_SetCreateHistoryMode(0);
    std::vector<unsigned short> result(std::size_t(64) * 64 * 3, 1000);
    EXPECT_FALSE(store.HistoryCreateEntry(false, Content(QString(), result.data(), 64, 64)));
    // Following an opened project needs its series.
    MP_UI_SetCreateHistoryMode(1);
    EXPECT_FALSE(store.HistoryFollowOpenedProject(Content(dir.path() + "/a.torvaleProject", nullptr, 0, 0)));
    EXPECT_TRUE(written.empty());
    EXPECT_FALSE(QDir(folder).exists());
    EXPECT_EQ(store.GetHistoryIndex(), 0);
}
