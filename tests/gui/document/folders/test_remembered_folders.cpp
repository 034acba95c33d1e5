#include "mainwindow/tavmainwindow.h"
#include "mainwindow/tavfiledialogs.h"

#include "document/cimagewriter.h"
#include "document/clastsaveformat.h"
#include "services/tavmessagebox.h"
#include "options/tavoptionswindow.h"
#include "tavoptionswindow_testaccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>
#include "tavmainwindow_testaccess.h"

// Readable QString values in failure messages.
void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Swaps a static dialog hook for the length of a test.
template <class T>
struct SHook {
    SHook(T &hook, T answer) : slot(hook), previous(hook) { slot = std::move(answer); }
    ~SHook() { slot = previous; }
    T &slot;
    T previous;
};

// A window whose application data folder is a fresh temporary folder.
struct SWindow {
    SWindow()
        : previousAnswer(TavMessageBox::SetAnswerHook([this](const TavMessageBox &box) {
              boxes << box.text();
              return false; // "Nein": the save question lets the document go
          })),
          window(-1, QString(), "Linux")
    {
        TavMainWindowTestAccess::m_sAppDataPath(window) = data.path() + "/";
        for (QLineEdit *e : TavOptionsWindowTestAccess::m_pPathLineEdit(g_pOptionsWindow))
            e->clear();
    }
    ~SWindow()
    {
        window.ReleaseDocument();
        TavMessageBox::SetAnswerHook(previousAnswer);
    }
    void SetOption(TavOptionsWindow::EPaths kind, const QString &folder)
    {
        TavOptionsWindowTestAccess::m_pPathLineEdit(g_pOptionsWindow)[kind]->setText(folder);
    }
    QString Remembered() { return window.FileDialogs().pathfromFolderSettings("lastDialogPath"); }
    QStringList boxes;
    TavMessageBox::AnswerHook previousAnswer;
    QTemporaryDir data;
    TavMainWindow window;
};

struct SDialogCall {
    QString caption, start, filter;
};

QString WritePicture(const QString &path)
{
    std::vector<unsigned short> pic(32 * 24 * 3, 30000);
    EXPECT_TRUE(CImageWriter::SaveImageFile(path, pic.data(), 0, 32, 24, QString(), nullptr, SSaveOptions(), 300));
    return path;
}

} // namespace

// What the remembered folder becomes for a chosen path, stored and read back
// through the file. Backslashes are separators only in Windows paths; on
// Linux they belong to the name and are kept.
TEST(RememberedFolders, PathToFolderSettingsTable)
{
    SWindow w;
    const struct {
        const char *path;
        bool cut;
        const char *stored;
    } cases[] = {
        {"C:\\Users\\ann\\a.jpg", true, "C:/Users/ann"},
        {"C:\\Users\\ann\\a.jpg", false, "C:/Users/ann/a.jpg"},
        {"d:/fotos\\2019\\a.jpg", true, "d:/fotos/2019"},
        {"\\\\server\\share\\a.jpg", true, "//server/share"},
        {"a.jpg", true, "a.jpg"},                // no separator: whole
        {"/a.jpg", true, ""},                    // only the leading "/"
        {"/home/u/pics/", true, "/home/u/pics"}, // only the final "/" goes
        {"/home/u/pics", false, "/home/u/pics"},
        {"/home/u/back\\slash/a.jpg", true, "/home/u/back\\slash"},
        {"/home/u/a\\b.jpg", false, "/home/u/a\\b.jpg"},
        {"/home/u/a\\b.jpg", true, "/home/u"},
        {"pics\\a.jpg", true, "pics\\a.jpg"}, // a Linux name, no folder in it
        {"/home/u/Über; a=b, \"c\"/x.png", true, "/home/u/Über; a=b, \"c\""},
        {"", true, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.path) + (c.cut ? " cut" : " whole"));
        EXPECT_EQ(CLastSaveFormat::FolderToStore(QString::fromUtf8(c.path), c.cut), QString::fromUtf8(c.stored));
        w.window.FileDialogs().pathToFolderSettings(QString::fromUtf8(c.path), "lastDialogPath", c.cut);
        EXPECT_EQ(w.Remembered(), QString::fromUtf8(c.stored));
    }
    // The key names the value; the rest of the file is left alone.
    w.window.FileDialogs().pathToFolderSettings("/x/y/z.ini", "otherKey", true);
    EXPECT_EQ(w.window.FileDialogs().pathfromFolderSettings("otherKey"), QString("/x/y"));
    EXPECT_EQ(w.Remembered(), QString(""));
    EXPECT_EQ(CLastSaveFormat(w.window.Parts().sAppDataPath).FilePath(), w.data.path() + "/lastsaveformat.ini");
}

// Neither file present: every read is empty (or format 1), and reading
// creates no file; a filter, empty or not, is stored as given.
TEST(RememberedFolders, MissingFilesReadEmptyAndFiltersAreKeptAsGiven)
{
    SWindow w;
    EXPECT_TRUE(w.Remembered().isEmpty());
    EXPECT_TRUE(w.window.FileDialogs().fileFilterFromSettings().isEmpty());
    EXPECT_EQ(CLastSaveFormat(w.window.Parts().sAppDataPath).ReadCode(), 1u);
    EXPECT_FALSE(QFile::exists(w.data.path() + "/lastsaveformat.ini"));
    EXPECT_FALSE(QFile::exists(w.data.path() + "/lastfilefilter.ini"));
    w.window.FileDialogs().fileFilterToSettings("PNG (*.png)");
    EXPECT_EQ(w.window.FileDialogs().fileFilterFromSettings(), QString("PNG (*.png)"));
    EXPECT_TRUE(QFile::exists(w.data.path() + "/lastfilefilter.ini"));
    EXPECT_FALSE(QFile::exists(w.data.path() + "/lastsaveformat.ini"));
    w.window.FileDialogs().fileFilterToSettings(QString());
    EXPECT_TRUE(w.window.FileDialogs().fileFilterFromSettings().isEmpty());
}

// Every stored format code preselects its filter in the result image's save
// dialog (none above 9), and every save stores the code of the written
// file's ending; an ending outside the table keeps the code.
TEST(RememberedFolders, LastSavedFormatTable)
{
    SWindow w;
    QTemporaryDir pics;
    TavMainWindowTestAccess::loadImage(w.window, WritePicture(pics.path() + "/pic.tiff"), true);
    ASSERT_NE(w.window.Document().ExposureSeries(), nullptr);
    CLastSaveFormat settings(w.window.Parts().sAppDataPath);

    QString preselected = "unset";
    QString answer; // cancelled
    SHook<decltype(TavMainWindow::s_SaveResultFileName)> dialog(
        TavMainWindow::s_SaveResultFileName,
        [&](QWidget *, const QString &, const QString &, const QString &, QString *selected) {
            preselected = *selected;
            return answer;
        });
    const char *const filters[] = {"TIF 8-Bit (*.tif)",
                                   "Jpeg 8-Bit (*.jpg)",
                                   "TIFF 16-Bit (*.tiff)",
                                   "Radiance RGBE (*.hdr)",
                                   "Open EXR (*.exr)",
                                   "TIFF 32-Bit (*.tif32 *.tif)",
                                   "Portable Floatmap 32-Bit (*.pfm)",
                                   "PNG 16-Bit (*.png)",
                                   "Jpeg 16-Bit (*.jp2)",
                                   "PPM 16-Bit (*.ppm)"};
    w.window.saveResultImage();
    EXPECT_EQ(preselected, QString("Jpeg 8-Bit (*.jpg)")); // nothing saved yet
    for (unsigned code = 0; code < 12; ++code) {
        settings.WriteCode(code);
        w.window.saveResultImage();
        EXPECT_EQ(preselected, code < 10 ? QString(filters[code]) : QString()) << code;
    }

    const struct {
        const char *name;
        unsigned code;
    } saves[] = {{"a.PNG", 7}, {"a.tiff", 2}, {"a.jpg", 1}, {"a.ppm", 9}, {"a.jp2", 8}, {"a.tif", 0}};
    for (const auto &s : saves) {
        SCOPED_TRACE(s.name);
        answer = pics.path() + "/" + s.name;
        w.window.saveResultImage();
        ASSERT_TRUE(QFile::exists(answer));
        EXPECT_EQ(settings.ReadCode(), s.code);
    }
    for (const auto &row : {std::pair<const char *, int>{"/x/a.TIF32", 5},
                            {"/x/a.hdr", 3},
                            {"/x/a.exr", 4},
                            {"/x/a.pfm", 6},
                            {"/x/a.bmp", -1},
                            {"/x/a.tiff.bak", -1}})
        EXPECT_EQ(CLastSaveFormat::CodeForPath(row.first), row.second) << row.first;
    settings.WriteCode(3);
    EXPECT_FALSE(settings.RememberPath("/x/a.bmp"));
    EXPECT_EQ(settings.ReadCode(), 3u);
}

// The result image's save dialog: the opened picture's folder before anything
// was remembered, then the remembered folder; a results folder typed in the
// options wins and is never overwritten by a save; a save sent to another
// program remembers neither folder nor format.
TEST(RememberedFolders, ResultSaveStartFolder)
{
    SWindow w;
    QTemporaryDir pics, other, results;
    TavMainWindowTestAccess::loadImage(w.window, WritePicture(pics.path() + "/pic.tiff"), true);
    ASSERT_NE(w.window.Document().ExposureSeries(), nullptr);
    QStringList starts;
    QString answer;
    SHook<decltype(TavMainWindow::s_SaveResultFileName)> dialog(
        TavMainWindow::s_SaveResultFileName,
        [&](QWidget *, const QString &, const QString &start, const QString &, QString *) {
            starts << QFileInfo(start).absolutePath();
            return answer;
        });
    w.window.saveResultImage();
    EXPECT_EQ(starts.value(0), QFileInfo(pics.path()).absoluteFilePath());
    EXPECT_TRUE(w.Remembered().isEmpty()); // cancelled: nothing stored

    answer = other.path() + "/out.png";
    w.window.saveResultImage();
    ASSERT_TRUE(QFile::exists(answer));
    EXPECT_EQ(w.Remembered(), other.path());
    answer.clear();
    w.window.saveResultImage();
    EXPECT_EQ(starts.value(2), QFileInfo(other.path()).absoluteFilePath());

    w.SetOption(TavOptionsWindow::ePathResults, results.path());
    answer = pics.path() + "/out2.jpg";
    w.window.saveResultImage();
    EXPECT_EQ(starts.value(3), QFileInfo(results.path()).absoluteFilePath());
    EXPECT_EQ(w.Remembered(), other.path());
    w.SetOption(TavOptionsWindow::ePathResults, QString());

    const unsigned code = CLastSaveFormat(w.window.Parts().sAppDataPath).ReadCode();
    w.window.saveResultImage(pics.path() + "/sent.tiff", true);
    EXPECT_TRUE(QFile::exists(pics.path() + "/sent.tiff"));
    EXPECT_EQ(CLastSaveFormat(w.window.Parts().sAppDataPath).ReadCode(), code);
    EXPECT_EQ(w.Remembered(), other.path());
}

// The image-open dialog shows the filter chosen last time first and keeps the
// one it reports, also when the user cancels; the chosen file's folder is
// remembered unless the options name a single-images folder.
TEST(RememberedFolders, ImageOpenDialogFilterAndFolder)
{
    SWindow w;
    QTemporaryDir pics, images;
    const QString picture = WritePicture(pics.path() + "/pic.tiff");
    QStringList shown, starts;
    QString answer, reported;
    SHook<decltype(TavMainWindow::s_OpenImageFileName)> dialog(
        TavMainWindow::s_OpenImageFileName,
        [&](QWidget *, const QString &, const QString &start, const QString &, QString *selected) {
            shown << *selected;
            starts << start;
            *selected = reported;
            return answer;
        });
    reported = "PNG (*.png)";
    TavMainWindowTestAccess::loadImage(w.window, QString(), true); // cancelled
    EXPECT_EQ(w.window.FileDialogs().fileFilterFromSettings(), QString("PNG (*.png)"));
    // The pictures folder, or the nearest folder that exists where a fresh
    // home has none: the dialog never starts in a folder that is not there.
    QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    while (!QFileInfo(pictures).isDir())
        pictures = QFileInfo(pictures).absolutePath();
    EXPECT_EQ(starts.value(0), pictures);
    EXPECT_TRUE(w.Remembered().isEmpty());

    answer = picture;
    reported = "TIFF (*.tif *.tiff *.tif32)";
    TavMainWindowTestAccess::loadImage(w.window, QString(), true);
    ASSERT_NE(w.window.Document().ExposureSeries(), nullptr);
    EXPECT_EQ(shown.value(1), QString("PNG (*.png)"));
    EXPECT_EQ(w.window.FileDialogs().fileFilterFromSettings(), reported);
    EXPECT_EQ(w.Remembered(), pics.path());

    w.SetOption(TavOptionsWindow::ePathImages, images.path());
    w.window.FileDialogs().pathToFolderSettings("/elsewhere/x.jpg", "lastDialogPath", true);
    TavMainWindowTestAccess::loadImage(w.window, QString(), true);
    EXPECT_EQ(starts.value(2), images.path());
    EXPECT_EQ(w.Remembered(), QString("/elsewhere"));

    // A remembered folder that was removed since: the dialog starts in the
    // nearest folder that is still there, not with the folder's name typed in.
    w.SetOption(TavOptionsWindow::ePathImages, QString());
    w.window.FileDialogs().pathToFolderSettings(images.path() + "/gone/deeper/x.jpg", "lastDialogPath", true);
    TavMainWindowTestAccess::loadImage(w.window, QString(), true);
    EXPECT_EQ(starts.value(3), images.path());
}

// The small dialogs other windows ask for: their start folders, fallbacks
// and what they store back.
TEST(RememberedFolders, CommonFileDialogs)
{
    SWindow w;
    QTemporaryDir curves, presets;
    std::vector<SDialogCall> calls;
    QString answer;
    auto record = [&](QWidget *parent, const QString &caption, const QString &start, const QString &filter) {
        EXPECT_EQ(parent, &w.window);
        calls.push_back({caption, start, filter});
        return answer;
    };
    SHook<decltype(TavMainWindow::s_SaveFileName)> save(TavMainWindow::s_SaveFileName, record);
    SHook<decltype(TavMainWindow::s_OpenFileName)> open(TavMainWindow::s_OpenFileName, record);
    SHook<decltype(TavMainWindow::s_OpenFileNames)> openMany(
        TavMainWindow::s_OpenFileNames, [&](QWidget *p, const QString &c, const QString &s, const QString &f) {
            const QString one = record(p, c, s, f);
            QStringList list;
            if (!one.isEmpty())
                list << one << QStringLiteral("/other/b.jpg");
            return list;
        });
    const QString appData = w.window.Parts().sAppDataPath;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);

    // Nothing remembered, no options folder: the fallbacks; cancelling
    // stores nothing.
    EXPECT_TRUE(w.window.FileDialogs().SplineSaveFileDialog().isEmpty());
    EXPECT_TRUE(w.window.FileDialogs().SplineLoadFileDialog().isEmpty());
    EXPECT_TRUE(w.window.FileDialogs().ImageFileDialog().isEmpty());
    EXPECT_TRUE(w.window.FileDialogs().ImageFilesDialog().isEmpty());
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].caption, QString("Kurvendatei speichern"));
    EXPECT_EQ(calls[1].caption, QString("Kurvendatei einladen"));
    EXPECT_EQ(calls[0].filter, QString("Kuvendatei (*.ini)"));
    EXPECT_EQ(calls[1].filter, QString("Kuvendatei (*.ini)"));
    EXPECT_EQ(calls[0].start, appData);
    EXPECT_EQ(calls[1].start, appData);
    EXPECT_EQ(calls[2].caption, QString("Bild einladen"));
    EXPECT_EQ(calls[2].filter, TavMainWindowTestAccess::m_sOpenFileFilter(w.window));
    EXPECT_EQ(calls[2].start, pictures);
    EXPECT_EQ(calls[3].caption, QString("Bilder auswählen"));
    EXPECT_EQ(calls[3].start, pictures);
    EXPECT_FALSE(QFile::exists(appData + "lastsaveformat.ini"));

    // A curve file chosen: its folder is where the next dialog starts; the
    // name comes back as typed, without a suffix added.
    answer = curves.path() + "/my curve";
    EXPECT_EQ(w.window.FileDialogs().SplineSaveFileDialog(), answer);
    EXPECT_EQ(w.Remembered(), curves.path());
    answer.clear();
    w.window.FileDialogs().ImageFileDialog();
    EXPECT_EQ(calls.back().start, curves.path());

    // A presets folder in the options: the curve dialogs open there and
    // never change the remembered folder; the image dialog is not affected.
    w.SetOption(TavOptionsWindow::ePathPresets, presets.path());
    answer = "/somewhere/else/c.ini";
    EXPECT_EQ(w.window.FileDialogs().SplineLoadFileDialog(), answer);
    EXPECT_EQ(calls.back().start, presets.path());
    EXPECT_EQ(w.Remembered(), curves.path());
    // An options folder that has gone: the current working folder.
    w.SetOption(TavOptionsWindow::ePathPresets, presets.path() + "/gone");
    w.window.FileDialogs().SplineSaveFileDialog();
    EXPECT_EQ(calls.back().start, QDir::currentPath());
    w.SetOption(TavOptionsWindow::ePathPresets, QString());

    // The list dialogs: only the training-images one remembers, the first
    // file's folder.
    answer = "/first/a.jpg";
    EXPECT_EQ(w.window.FileDialogs().ImageFilesDialog().size(), 2);
    EXPECT_EQ(w.Remembered(), curves.path());
    EXPECT_EQ(w.window.FileDialogs().ImageFilesDialogSRTrainImages().size(), 2);
    EXPECT_EQ(w.Remembered(), QString("/first"));

    // A hand-over source path wins over every other start folder; the chosen
    // file's folder is still remembered.
    w.SetOption(TavOptionsWindow::ePathImages, presets.path());
    TavMainWindowTestAccess::m_sPluginSourcePath(w.window) = "/handover/source";
    answer = "/handover/source/h.tif";
    w.window.FileDialogs().ImageFileDialog();
    EXPECT_EQ(calls.back().start, QString("/handover/source"));
    EXPECT_EQ(w.Remembered(), QString("/first")); // the images option is set
    w.SetOption(TavOptionsWindow::ePathImages, QString());
    w.window.FileDialogs().ImageFileDialog();
    EXPECT_EQ(w.Remembered(), QString("/handover/source"));
    TavMainWindowTestAccess::m_sPluginSourcePath(w.window).clear();
}
