// The history store on its own, without a main window: an entry records what
// the caller hands in (the project path, a thumbnail made of the result and
// written by the caller's writer), nothing is written while the history is
// switched off, a reader after an entry sees it whole, and the thumbnail is
// the document's 8-bit work picture.
#include "project/chistorystore.h"

#include "MP_calc.h"
#include "document/cimagewriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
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
    // The thumbnail is written on the store's worker.
    store.WaitForPendingWork();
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

namespace {

// A caller's thumbnail writer that takes its time, as a slow disk does, and
// then leaves a file under the given name.
class SlowThumbnails : public HistoryStoreAlone {
protected:
    SHistoryEntryContent SlowContent(const QString &project)
    {
        SHistoryEntryContent content = Content(project, result.data(), 64, 48);
        content.saveThumbnail = [this](const QString &path, unsigned short *, int width, int height) {
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write("thumbnail");
            std::lock_guard<std::mutex> lock(mutex);
            writerThreads.push_back(std::this_thread::get_id());
            written.push_back({path, width, height});
        };
        return content;
    }
    QString MakeProject(const QString &name)
    {
        const QString path = dir.path() + "/" + name;
        QFile(path).open(QIODevice::WriteOnly);
        return path;
    }
    QString Thumbnail(int n) const { return folder + QString::asprintf("image_%09d.pn8", n); }
    std::vector<unsigned short> result = std::vector<unsigned short>(std::size_t(64) * 48 * 3, 20000);
    std::mutex mutex;
    std::vector<std::thread::id> writerThreads;
};

} // namespace

// A new entry's files are written on the store's worker; every reader
// waits for them, so right after an entry it sees the entry whole: its
// thumbnail written and the older entry of the same project gone.
TEST_F(SlowThumbnails, AReaderRightAfterAnEntrySeesItWhole)
{
    CHistoryStore store(folder);
    const QString project = MakeProject("Haus.torvaleProject");
    const struct {
        const char *reader;
        std::function<bool(int n)> seesEntry; // n: the newest entry
    } rows[] = {
        {"GetHistoryIndex", [&](int n) { return store.GetHistoryIndex() == n; }},
        {"CreateHistoryList",
         [&](int n) {
             QStringList list;
             store.CreateHistoryList(&list, true, true);
             return list == QStringList{store.HistoryEntryPath(n)};
         }},
        {"CreateHistoryLists",
         [&](int n) {
             QStringList projects, images;
             store.CreateHistoryLists(&projects, &images, true, true, false);
             return projects == QStringList{store.HistoryEntryPath(n)} && images.isEmpty();
         }},
        {"IsHistoryEntryValid", [&](int n) { return !store.IsHistoryEntryValid(n - 1); }},
        {"IsHistoryEntryOurs", [&](int n) { return !store.IsHistoryEntryOurs(store.HistoryEntryPath(n - 1)); }},
        {"GetHistoryEntryProjectPath",
         [&](int n) { return store.GetHistoryEntryProjectPath(store.HistoryEntryPath(n - 1)).isEmpty(); }},
    };
    ASSERT_TRUE(store.HistoryCreateEntry(true, SlowContent(project)));
    int n = 1;
    for (const auto &r : rows) {
        ASSERT_TRUE(store.HistoryCreateEntry(true, SlowContent(project)));
        ++n;
        EXPECT_TRUE(r.seesEntry(n)) << r.reader;
        EXPECT_TRUE(QFileInfo::exists(Thumbnail(n))) << r.reader;
    }
    // Clearing waits too: no file of the entry arrives after it.
    ASSERT_TRUE(store.HistoryCreateEntry(true, SlowContent(project)));
    store.HistoryClearAll();
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty())
        << QDir(folder).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();
    // The caller's writer ran on another thread than the caller.
    for (const std::thread::id &id : writerThreads)
        EXPECT_NE(id, std::this_thread::get_id());
}

// A later entry waits for the one before, so it takes the next number; the
// store's end waits for the last one, so a program that ends right after an
// entry leaves it on disk.
TEST_F(SlowThumbnails, ALaterEntryAndTheStoresEndWaitForTheEntryBefore)
{
    const QString a = MakeProject("a.torvaleProject"), b = MakeProject("b.torvaleProject");
    {
        CHistoryStore store(folder);
        ASSERT_TRUE(store.HistoryCreateEntry(true, SlowContent(a)));
        ASSERT_TRUE(store.HistoryCreateEntry(true, SlowContent(b)));
        EXPECT_TRUE(QFileInfo::exists(Thumbnail(1)));
    }
    EXPECT_TRUE(QFileInfo::exists(Thumbnail(2)));
    EXPECT_EQ(QSettings(folder + "index.ini", QSettings::IniFormat).value("Index").toInt(), 2);
    EXPECT_EQ(QSettings(folder + "hist_000000001.ini", QSettings::IniFormat).value("ProjectPath").toString(), a);
    EXPECT_EQ(QSettings(folder + "hist_000000002.ini", QSettings::IniFormat).value("ProjectPath").toString(), b);
}

// The thumbnail the window hands in is the document's work picture, an
// 8-bit PNG, written without the document's writer: it is the same file, byte
// for byte, and holds the high bytes of the picture, top row first.
TEST_F(HistoryStoreAlone, TheThumbnailIsTheWorkPicturesPngByteForByte)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    constexpr int w = 37, h = 23; // rows with padding bytes
    std::vector<unsigned short> rgb(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short *p = &rgb[(std::size_t(y) * w + x) * 3];
            p[0] = (unsigned short)(x * 1700 + 0x55);
            p[1] = (unsigned short)(y * 2800 + 0xAA);
            p[2] = (unsigned short)((x + y) * 1100);
        }
    SSaveOptions options;
    options.iPngCompression = 1;
    options.bPngInterlace = false;
    const int flags = CImageWriter::SaveFlags(".pn8", 100, options);
    ASSERT_TRUE(
        CImageWriter::SaveImageFile(folder + "writer.pn8", rgb.data(), 100, w, h, QString(), nullptr, options, 300));
    QString reason;
    ASSERT_TRUE(CHistoryStore::WriteThumbnail(folder + "store.png", rgb.data(), w, h, flags, &reason))
        << qPrintable(reason);
    QFile writer(folder + "writer.png"), own(folder + "store.png");
    ASSERT_TRUE(writer.open(QIODevice::ReadOnly) && own.open(QIODevice::ReadOnly));
    EXPECT_EQ(own.readAll(), writer.readAll());

    const QImage image(folder + "store.png");
    ASSERT_EQ(image.size(), QSize(w, h));
    for (const auto &[x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}, {17, 9}}) {
        const unsigned short *p = &rgb[(std::size_t(y) * w + x) * 3];
        EXPECT_EQ(image.pixel(x, y), qRgb(p[0] >> 8, p[1] >> 8, p[2] >> 8)) << x << "," << y;
    }

    // Nothing to write, or a folder in the file's place: false, and no file
    // nor temporary is left.
    EXPECT_FALSE(CHistoryStore::WriteThumbnail(folder + "none.png", nullptr, w, h, flags));
    EXPECT_FALSE(CHistoryStore::WriteThumbnail(folder + "none.png", rgb.data(), 0, h, flags));
    ASSERT_TRUE(QDir().mkpath(folder + "taken.png"));
    EXPECT_FALSE(CHistoryStore::WriteThumbnail(folder + "taken.png", rgb.data(), w, h, flags, &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), QStringList({"store.png", "writer.png"}));
}

// The clean-up removes an old entry's thumbnail beside it, whatever the
// folders above the history are called.
TEST_F(HistoryStoreAlone, TheCleanUpRemovesThumbnailsInTheHistoryFolderOnly)
{
    const QString history = dir.path() + "/hist_Anna/History/";
    const QString outside = dir.path() + "/image_Anna/History/image_000000001.png";
    ASSERT_TRUE(QDir().mkpath(history) && QDir().mkpath(QFileInfo(outside).path()));
    QFile(outside).open(QIODevice::WriteOnly);
    QFile(history + "image_000000001.png").open(QIODevice::WriteOnly);
    const QString photo = dir.path() + "/photo.jpg";
    QFile(photo).open(QIODevice::WriteOnly);
    CHistoryStore store(history);
    for (int n = 1; n <= 251; ++n) { // one image entry beyond the 250 kept
        QSettings e(store.HistoryEntryPath(n), QSettings::IniFormat);
        e.setValue("IsProject", false);
        e.setValue("ProductFamily", 11);
        e.setValue("ImagePath_00000", photo);
        e.setValue("Images", 1);
    }
    store.SetHistoryIndex(251);
    store.CleanupHistoryEntries();
    EXPECT_FALSE(QFileInfo::exists(store.HistoryEntryPath(1)));
    EXPECT_TRUE(QFileInfo::exists(store.HistoryEntryPath(2)));
    EXPECT_FALSE(QFileInfo::exists(history + "image_000000001.png"));
    EXPECT_TRUE(QFileInfo::exists(outside));
}
