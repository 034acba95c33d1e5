// Undo points on disk (their files, the fitted preview and the raw
// thumbnail), restoring and getting them back (a point that cannot be read
// keeps the document and the point), the get-undo icon, the timeline copies
// in a project's data folder (sweep to the first gap, a hostile level), and
// copyDir not following links. The project writer and reader are faked by a
// window that stores a marker, so only the undo road itself is checked.
#include "mainwindow/tavmainwindow.h"
#include "document/tavdocument.h"

#include "MP_calc.h"
#include "options/coptionssnapshot.h"
#include "options/options.h"
#include "services/tavmessagebox.h"
#include "views/tavtimelinedockwidget.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QSettings>

#include <gtest/gtest.h>

#include <vector>
#include "tavmainwindow_testaccess.h"

namespace {

// Answers every message box with no and records the texts.
struct Boxes {
    Boxes()
    {
        previous = TavMessageBox::SetAnswerHook([this](const TavMessageBox &box) {
            texts << box.text();
            return false;
        });
    }
    ~Boxes() { TavMessageBox::SetAnswerHook(previous); }
    QStringList texts;
    TavMessageBox::AnswerHook previous;
};

// A window whose "document" is a marker string and a flat picture.
class UndoWindow : public TavMainWindow {
public:
    UndoWindow() : TavMainWindow(nullptr) {}
    unsigned short *GetActualHDRBuffer(int *w, int *h) override
    {
        if (picture.empty())
            return nullptr;
        *w = width;
        *h = height;
        return picture.data();
    }
    bool SaveProjectFromFilePath(const QString &path) override
    {
        savedPaths << path;
        undoFlags << TavMainWindowTestAccess::m_bIsActualProjectUndo(this);
        if (failWrite)
            return false;
        QSettings project(path, QSettings::IniFormat);
        project.setValue("marker", marker);
        QDir().mkpath(QString(path).replace(".torvaleProject", ".torvaledata"));
        return true;
    }
    bool OpenProjectFromFilePath(const QString &path) override
    {
        ++opens;
        if (failRead)
            return false;
        marker = QSettings(path, QSettings::IniFormat).value("marker").toString();
        return true;
    }
    void SetPicture(int w, int h, unsigned short value)
    {
        width = w;
        height = h;
        picture.assign(std::size_t(w) * h * 3, value);
    }
    std::vector<unsigned short> picture;
    int width = 0, height = 0;
    QString marker;
    QStringList savedPaths;
    QList<bool> undoFlags;
    bool failWrite = false, failRead = false;
    int opens = 0;
};

class UndoStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(TavTimelineDockWidget::AppDataFolder()).removeRecursively();
        QDir().mkpath(TavTimelineDockWidget::AppDataFolder());
        TavMainWindowTestAccess::m_pTimelineDock(window) = &dock;
        TavMainWindowTestAccess::getUndoAct(window) = &getUndo;
        TavMainWindowTestAccess::saveProjectAct(window) = &save;
        window.SetPicture(100, 50, 40000);
    }
    void TearDown() override
    {
        TavMainWindowTestAccess::m_pTimelineDock(window) = nullptr;
        TavMainWindowTestAccess::getUndoAct(window) = nullptr;
        TavMainWindowTestAccess::saveProjectAct(window) = nullptr;
        QDir(TavTimelineDockWidget::AppDataFolder()).removeRecursively();
    }
    QString Folder(int level) const { return dock.StoreFolder(level) + "/"; }
    UndoWindow window;
    TavTimelineDockWidget dock{"Timeline", nullptr, &window.Document()};
    QAction getUndo, save;
};

TEST_F(UndoStoreTest, PointHoldsProjectPicturesAndStamp)
{
    MP_UI_SetSaveTimeLineMode(1);
    TavMainWindowTestAccess::m_sProjectPath(window) = "/somewhere/mine.torvaleProject";
    save.setEnabled(true);
    window.marker = "first";
    window.Document().SaveUndo();

    ASSERT_EQ(window.savedPaths, QStringList({Folder(0) + "undo.torvaleProject"}));
    EXPECT_EQ(window.undoFlags, QList<bool>({true}));
    EXPECT_FALSE(TavMainWindowTestAccess::m_bIsActualProjectUndo(window));
    EXPECT_EQ(TavMainWindowTestAccess::m_sProjectPath(window), "/somewhere/mine.torvaleProject");
    EXPECT_EQ(MP_UI_GetSaveTimeLineMode(), 1);
    EXPECT_TRUE(save.isEnabled());
    EXPECT_EQ(window.Document().UndoLevel(), 0);
    EXPECT_EQ(window.Document().RecalcCounter(), 2);
    EXPECT_TRUE(getUndo.isEnabled());
    EXPECT_EQ(dock.GetEntryAmount(), 1);

    EXPECT_EQ(QFileInfo(Folder(0) + "undo.dat").size(), 115200);
    EXPECT_FALSE(QSettings(Folder(0) + "datetime.ini", QSettings::IniFormat).value("datetime").toString().isEmpty());

    // The small picture is not enlarged: it sits at its own size in the
    // middle of the background-coloured canvas.
    int tw = 0, th = 0;
    window.Document().GetTimeLineImageSize(&tw, &th);
    QImage png(Folder(0) + "undo.png");
    ASSERT_FALSE(png.isNull());
    ASSERT_EQ(png.size(), QSize(tw, th));
    const QRgb background = png.pixel(0, 0);
    int inside = 0;
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x)
            inside += png.pixel(x, y) != background;
    EXPECT_EQ(inside, 100 * 50);
    EXPECT_NE(png.pixel(tw / 2, th / 2), background);
    // The writer may map the colours; a grey background stays grey.
    const int bg = MP_UI_GetBackgroundColor();
    if (((bg >> 16) & 0xff) == (bg & 0xff)) {
        EXPECT_EQ(qRed(background), qBlue(background));
    }
}

// An undo point's moment, in the timeline and in its "datetime.ini", is
// written the German way when German is the chosen language: day, month and
// two-digit year with dots, the 24-hour clock to the second.
TEST_F(UndoStoreTest, ThePointsMomentIsWrittenInTheChosenLanguage)
{
    COptions *options = COptions::getInstance();
    const QString previous = options->m_sLocale;
    options->m_sLocale = "de_DE";
    const auto german = [](const QDateTime &t) {
        return QString::asprintf("%02d.%02d.%02d - %02d:%02d:%02d", t.date().day(), t.date().month(),
                                 t.date().year() % 100, t.time().hour(), t.time().minute(), t.time().second());
    };
    const QString before = german(QDateTime::currentDateTime());
    window.Document().SaveUndo();
    const QString after = german(QDateTime::currentDateTime());
    options->m_sLocale = previous;

    const QString stored = QSettings(Folder(0) + "datetime.ini", QSettings::IniFormat).value("datetime").toString();
    EXPECT_TRUE(stored == before || stored == after) << stored.toStdString() << " for " << before.toStdString();
    QStringList titles;
    for (QGroupBox *entry : dock.findChildren<QGroupBox *>())
        titles << entry->title();
    EXPECT_TRUE(titles.contains(before) || titles.contains(after)) << titles.join(" | ").toStdString();
}

// The zlib level a PNG file's first IDAT chunk says it was packed at
// (0 fastest .. 3 maximal) and its interlace method; -1, -1 where the file
// cannot be read as a PNG.
std::pair<int, int> PngLevelAndInterlace(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {-1, -1};
    const QByteArray b = f.readAll();
    if (b.size() < 33 || !b.startsWith("\x89PNG\r\n\x1a\n"))
        return {-1, -1};
    const int interlace = (unsigned char)b[28];
    const int idat = int(b.indexOf("IDAT"));
    if (idat < 0 || idat + 6 > b.size())
        return {-1, -1};
    return {((unsigned char)b[idat + 5]) >> 6, interlace};
}

// The undo point's picture is the program's own: it takes zlib's fastest
// level and no interlacing whatever the user chose for their PNG files,
// while a ".pn8" the user saves keeps their choice; both hold the same
// pixels.
TEST_F(UndoStoreTest, ThePointsPictureIsPackedFastWhateverTheUsersPngChoice)
{
    const SOptionsSnapshot before = COptionsSnapshot::Current();
    SOptionsSnapshot mine = before;
    mine.iPngCompression = 3;
    mine.bPngInterlace = true;
    COptionsSnapshot::Publish(mine);
    window.Document().SaveUndo();
    int tw = 0, th = 0;
    window.Document().GetTimeLineImageSize(&tw, &th);
    const QImage point(Folder(0) + "undo.png");
    ASSERT_EQ(point.size(), QSize(tw, th));
    EXPECT_EQ(PngLevelAndInterlace(Folder(0) + "undo.png"), std::make_pair(0, 0));

    std::vector<unsigned short> rgb(std::size_t(tw) * th * 3);
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
            const QRgb p = point.pixel(x, y);
            unsigned short *o = &rgb[(std::size_t(y) * tw + x) * 3];
            o[0] = (unsigned short)(qRed(p) * 257);
            o[1] = (unsigned short)(qGreen(p) * 257);
            o[2] = (unsigned short)(qBlue(p) * 257);
        }
    const QString users = Folder(0) + "mine.pn8";
    ASSERT_TRUE(window.Document().SaveImageFile(users, rgb.data(), 100, false, tw, th, QString(), nullptr));
    COptionsSnapshot::Publish(before);
    EXPECT_EQ(PngLevelAndInterlace(Folder(0) + "mine.png"), std::make_pair(3, 1));
    EXPECT_EQ(QImage(Folder(0) + "mine.png").convertToFormat(point.format()), point);
}

TEST_F(UndoStoreTest, LargePictureIsFittedInsideTheCanvas)
{
    int tw = 0, th = 0;
    window.Document().GetTimeLineImageSize(&tw, &th);
    window.SetPicture(tw * 4, th, 30000);
    window.Document().SaveUndo();
    QImage png(Folder(0) + "undo.png");
    ASSERT_EQ(png.size(), QSize(tw, th));
    EXPECT_NE(png.pixel(tw / 2, th / 2), png.pixel(0, 0)); // picture in the middle
    EXPECT_EQ(png.pixel(tw / 2, 0), png.pixel(0, 0));      // background above it
    EXPECT_EQ(QFileInfo(Folder(0) + "undo.dat").size(), 115200);
}

TEST_F(UndoStoreTest, GetUndoRestoresNewestAndDeletesItOnlyAfterSuccess)
{
    window.marker = "zero";
    window.Document().SaveUndo();
    window.marker = "one";
    window.Document().SaveUndo();
    window.marker = "changed";
    ASSERT_EQ(window.Document().UndoLevel(), 1);

    // The reader fails: document, level and point stay.
    window.failRead = true;
    TavMainWindowTestAccess::getUndo(window);
    EXPECT_EQ(window.marker, "changed");
    EXPECT_EQ(window.Document().UndoLevel(), 1);
    EXPECT_EQ(dock.GetEntryAmount(), 2);
    EXPECT_TRUE(QFileInfo::exists(Folder(1) + "undo.torvaleProject"));
    EXPECT_FALSE(dock.m_bKeepEntries);

    window.failRead = false;
    TavMainWindowTestAccess::getUndo(window);
    EXPECT_EQ(window.marker, "one");
    EXPECT_EQ(window.Document().UndoLevel(), 0);
    EXPECT_EQ(dock.GetEntryAmount(), 1);
    EXPECT_FALSE(QFileInfo::exists(Folder(1)));
    EXPECT_EQ(TavMainWindowTestAccess::m_iLastRestoredUndoPoint(window), 1);
}

TEST_F(UndoStoreTest, UnreadablePointKeepsDocumentAndPoint)
{
    window.marker = "zero";
    window.Document().SaveUndo();
    window.marker = "current";
    QFile::remove(Folder(0) + "undo.torvaleProject");
    Boxes boxes;
    TavMainWindowTestAccess::getUndo(window);
    EXPECT_EQ(window.opens, 0); // the document was never dropped
    EXPECT_EQ(window.marker, "current");
    EXPECT_EQ(window.Document().UndoLevel(), 0);
    EXPECT_EQ(dock.GetEntryAmount(), 1);
    EXPECT_TRUE(QFileInfo::exists(Folder(0) + "undo.dat"));
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts[0].contains("nicht gelesen"));
}

TEST_F(UndoStoreTest, FailedWriteNeverRestoresAStaleFolder)
{
    // A folder of the same number left by an earlier run.
    QDir().mkpath(Folder(0) + "undo.torvaledata");
    QSettings(Folder(0) + "undo.torvaleProject", QSettings::IniFormat).setValue("marker", "stale");
    window.failWrite = true;
    window.marker = "now";
    window.Document().SaveUndo();
    EXPECT_EQ(window.Document().UndoLevel(), 0);
    EXPECT_FALSE(QFileInfo::exists(Folder(0) + "undo.torvaleProject"));
    Boxes boxes;
    EXPECT_FALSE(window.Document().RestoreTimeline(0));
    EXPECT_EQ(window.marker, "now");
}

TEST_F(UndoStoreTest, UndoIconFollowsTheLevel)
{
    const struct {
        int level;
        const char *name;
    } cases[] = {{-5, "UndoLaden"},  {-1, "UndoLaden"},    {0, "UndoLaden01"},   {8, "UndoLaden09"},
                 {9, "UndoLaden10"}, {10, "UndoLaden10p"}, {500, "UndoLaden10p"}};
    for (const auto &c : cases) {
        window.Document().setUndoLevel(c.level);
        EXPECT_EQ(getUndo.property("undoIconName").toString(), c.name) << c.level;
        EXPECT_EQ(getUndo.isEnabled(), c.level >= 0) << c.level;
        EXPECT_EQ(window.Document().UndoLevel(), c.level < 0 ? -1 : c.level);
    }
}

TEST_F(UndoStoreTest, ClearUndoRemovesOnlyTempFolders)
{
    window.Document().SaveUndo();
    window.Document().SaveUndo();
    QDir().mkpath(TavTimelineDockWidget::AppDataFolder() + "History");
    window.Document().clearUndo();
    const QStringList left = QDir(dock.StoreRoot()).entryList(QDir::AllDirs | QDir::NoDotAndDotDot);
    for (const QString &name : left)
        EXPECT_FALSE(name.contains("temp")) << name.toStdString();
    EXPECT_TRUE(QFileInfo::exists(TavTimelineDockWidget::AppDataFolder() + "History"));
    EXPECT_EQ(dock.GetEntryAmount(), 0);
}

TEST_F(UndoStoreTest, TimelineCopySweepsOldCopiesUpToTheFirstGap)
{
    MP_UI_SetSaveTimeLineMode(1);
    const QString data = TavTimelineDockWidget::AppDataFolder() + "p.torvaledata";
    for (int i : {0, 1, 2, 3, 5})
        QDir().mkpath(data + QString::asprintf("/temp%d", i));
    window.marker = "a";
    window.Document().SaveUndo();
    window.Document().CopyTimelineToProject(data);
    EXPECT_TRUE(QFileInfo::exists(data + "/temp0/undo.dat"));
    EXPECT_FALSE(QFileInfo::exists(data + "/temp1"));
    EXPECT_FALSE(QFileInfo::exists(data + "/temp3"));
    EXPECT_TRUE(QFileInfo::exists(data + "/temp5")); // beyond the gap
    EXPECT_EQ(QSettings(data + "/timeline.ini", QSettings::IniFormat).value("undolevel").toInt(), 0);

    // Without the setting nothing is copied or written.
    QFile::remove(data + "/timeline.ini");
    MP_UI_SetSaveTimeLineMode(0);
    window.Document().CopyTimelineToProject(data);
    EXPECT_FALSE(QFileInfo::exists(data + "/timeline.ini"));
    MP_UI_SetSaveTimeLineMode(1);
}

TEST_F(UndoStoreTest, HostileUndoLevelIsClampedToTheCopiesOnDisk)
{
    MP_UI_SetSaveTimeLineMode(1);
    window.Document().SaveUndo();
    window.Document().SaveUndo();
    const QString data = TavTimelineDockWidget::AppDataFolder() + "p.torvaledata";
    window.Document().CopyTimelineToProject(data);
    window.Document().clearUndo();
    window.Document().setUndoLevel(-1);
    // A level past the copies there restores those; one that is no count
    // of points (below -1, out of range, no number) names none, so every
    // copy there is restored and the user hears that the file could not be
    // read.
    for (const char *level : {"2147483647", "-2147483648", "99999999999", "x"}) {
        QSettings(data + "/timeline.ini", QSettings::IniFormat).setValue("undolevel", QString(level));
        Boxes boxes;
        window.Document().RestoreTimelineFromProject(data);
        const int expected = 1;
        EXPECT_EQ(window.Document().UndoLevel(), expected) << level;
        EXPECT_EQ(dock.GetEntryAmount(), expected + 1) << level;
        if (expected >= 0) {
            EXPECT_EQ(QFileInfo(Folder(expected) + "undo.dat").size(), 115200) << level;
        }
        const bool named = !boxes.texts.filter("timeline.ini").isEmpty();
        EXPECT_EQ(named, QString(level) != "2147483647") << level << " " << boxes.texts.join('|').toStdString();
    }
}

TEST_F(UndoStoreTest, CopyDirDoesNotFollowLinks)
{
    const QString base = TavTimelineDockWidget::AppDataFolder();
    QDir().mkpath(base + "outside");
    QFile secret(base + "outside/secret.txt");
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("x");
    secret.close();
    QDir().mkpath(base + "src/sub");
    QFile::link(base + "outside", base + "src/linkdir");
    QFile::link(base + "outside/secret.txt", base + "src/sub/linkfile");
    QFile plain(base + "src/sub/plain.txt");
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();

    EXPECT_TRUE(TavDocument::copyDir(base + "src", base + "dst", true));
    EXPECT_TRUE(QFileInfo::exists(base + "dst/sub/plain.txt"));
    EXPECT_FALSE(QFileInfo(base + "dst/linkdir").exists() || QFileInfo(base + "dst/linkdir").isSymLink());
    EXPECT_FALSE(QFileInfo(base + "dst/sub/linkfile").exists());
    EXPECT_FALSE(TavDocument::copyDir(base + "missing", base + "dst2", true));

    // Removing the copy or the source leaves the linked folder alone.
    EXPECT_TRUE(TavDocument::removeDir(base + "src"));
    EXPECT_TRUE(QFileInfo::exists(base + "outside/secret.txt"));
}

} // namespace
