// The batch window's rules without a window: which files a folder lists,
// the series-area sizes, loading waves, the renaming mask, the output names
// of a run and the remaining-time line.
#include "series/cbatchrules.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void Touch(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write("x");
}

QStringList Names(const QStringList &paths)
{
    QStringList names;
    for (const QString &p : paths)
        names << p.mid(p.lastIndexOf('/') + 1);
    return names;
}

} // namespace

TEST(BatchListing, FolderIsListedDescendingAndFilteredByTypeAndName)
{
    QTemporaryDir dir;
    for (const char *name : {"a.JPG", "B.jpg", "c.txt", "README"})
        Touch(dir.path() + "/" + name);
    QDir(dir.path()).mkdir("sub");
    Touch(dir.path() + "/sub/IMG_0001.CR2");
    Touch(dir.path() + "/sub/README");

    // Without subfolders a name without a dot is not listed at all.
    const QStringList flat = CBatchRules::ListFolder(dir.path(), false);
    EXPECT_EQ(Names(flat), (QStringList{"c.txt", "B.jpg", "a.JPG"}));
    EXPECT_EQ(Names(CBatchRules::FilterFiles(flat, 63, QString())), (QStringList{"B.jpg", "a.JPG"}));

    // With subfolders every file is listed; the type filter drops the rest.
    const QStringList deep = CBatchRules::ListFolder(dir.path(), true);
    EXPECT_TRUE(Names(deep).contains("README"));
    EXPECT_EQ(Names(CBatchRules::FilterFiles(deep, 63, QString())), (QStringList{"IMG_0001.CR2", "B.jpg", "a.JPG"}));
    EXPECT_EQ(Names(CBatchRules::FilterFiles(deep, 8, QString())), QStringList{"IMG_0001.CR2"});
    EXPECT_EQ(Names(CBatchRules::FilterFiles(deep, 1, QString())), (QStringList{"B.jpg", "a.JPG"}));
    EXPECT_TRUE(CBatchRules::ListFolder(QString(), true).isEmpty());
}

// The window's listing gives what the listing and the filters give, names
// that differ only in letter case in the order of their names, and nothing
// once it is asked to stop.
TEST(BatchListing, ImageFilesAreTheFilteredListingAndAStopListsNothing)
{
    QTemporaryDir dir;
    for (const char *name : {"a.JPG", "B.jpg", "b.jpg", "c.txt", "README", "img_2.png"})
        Touch(dir.path() + "/" + name);
    QDir(dir.path()).mkpath("sub/deeper");
    Touch(dir.path() + "/sub/IMG_0001.CR2");
    Touch(dir.path() + "/sub/deeper/IMG_0002.jpg");
    for (const bool recursive : {false, true})
        for (const int bits : {63, 1, 8})
            for (const QString &filter : {QString(), QString("img")}) {
                int entries = -1;
                const QStringList listed =
                    CBatchRules::ListImageFiles(dir.path(), recursive, bits, filter, std::function<bool()>(), &entries);
                const QStringList all = CBatchRules::ListFolder(dir.path(), recursive);
                EXPECT_EQ(listed, CBatchRules::FilterFiles(all, bits, filter))
                    << recursive << " " << bits << " " << filter.toStdString();
                EXPECT_EQ(entries, all.size());
            }
    EXPECT_EQ(Names(CBatchRules::ListImageFiles(dir.path(), false, 63, QString())),
              (QStringList{"img_2.png", "B.jpg", "b.jpg", "a.JPG"}));
    // The whole path is compared: the subfolder's files come first.
    EXPECT_EQ(Names(CBatchRules::ListImageFiles(dir.path(), true, 8 | 16, QString())),
              (QStringList{"IMG_0001.CR2", "img_2.png"}));

    // Asked after every entry: a stop at the third ends the walk there.
    for (const bool recursive : {false, true}) {
        int asked = 0;
        const QStringList stopped =
            CBatchRules::ListImageFiles(dir.path(), recursive, 63, QString(), [&asked] { return ++asked >= 3; });
        EXPECT_TRUE(stopped.isEmpty());
        EXPECT_EQ(asked, 3);
    }
}

TEST(BatchListing, TextFilterLooksOnlyAtTheFileName)
{
    const QStringList paths{"/Users/x/IMG_0001.CR2", "/Users/img/photo.jpg", "/data/my_img.png"};
    EXPECT_EQ(CBatchRules::FilterFiles(paths, 63, "img"), (QStringList{"/Users/x/IMG_0001.CR2", "/data/my_img.png"}));
    // A leading "/" anchors the text at the start of the name.
    EXPECT_EQ(CBatchRules::FilterFiles(paths, 63, "/img"), QStringList{"/Users/x/IMG_0001.CR2"});
}

TEST(BatchLayout, SeriesAreaHeightAndWaveSize)
{
    const struct {
        bool browser, small;
        int width, height;
    } rows[] = {{true, false, 1000, 530}, {false, false, 1000, 410}, {true, false, 700, 265},
                {false, false, 700, 120}, {false, true, 1600, 120},  {true, true, 1000, 530}};
    for (const auto &r : rows)
        EXPECT_EQ(CBatchRules::SeriesAreaHeight(r.browser, r.small, r.width), r.height)
            << r.browser << " " << r.small << " " << r.width;
    // A low screen cuts the area, never below the smallest one.
    EXPECT_EQ(CBatchRules::FitSeriesAreaHeight(690, 400), 400);
    EXPECT_EQ(CBatchRules::FitSeriesAreaHeight(690, 50), 120);
    EXPECT_EQ(CBatchRules::FitSeriesAreaHeight(300, 900), 300);

    EXPECT_EQ(CBatchRules::WaveSize(3, 16), 3);
    EXPECT_EQ(CBatchRules::WaveSize(1, 16), 1);
    EXPECT_EQ(CBatchRules::WaveSize(0, 16), 16);
    EXPECT_EQ(CBatchRules::WaveSize(0, 0), 1);
}

TEST(BatchRenaming, MaskIsSanitisedAndFilled)
{
    EXPECT_EQ(CBatchRules::SanitizeMask("a/b:c"), QString("a_b_c"));
    EXPECT_EQ(CBatchRules::SanitizeMask(QString::fromUtf8("Bild#1 (ä)")), QString("Bild#1 (_)"));
    EXPECT_EQ(CBatchRules::SanitizeMask("%s%n"), QString("_s_n"));
    EXPECT_EQ(CBatchRules::SanitizeMask("Name_###_##&$+-"), QString("Name_###_##&$+-"));

    const struct {
        const char *mask;
        int series, image;
        const char *ext;
        const char *name;
    } rows[] = {{"Name_###_##", 1, 1, ".CR2", "Name_001_01.CR2"},
                {"Name_###_##", 1, 2, ".CR2", "Name_001_02.CR2"},
                {"", 3, 1, ".jpg", "_003_01.jpg"},
                {"Trip", 12, 7, ".tif", "Trip_012_07.tif"},
                {"Trip#", 2, 5, ".x", "Trip2_05.x"},
                {"#-#-#", 4, 5, "", "4-5-0"},
                {"N##", 123, 1, ".j", "N123_01.j"},
                // A "%" cannot be typed, and would stay plain text anyway.
                {"%n%s", 1, 1, ".j", "%n%s_001_01.j"}};
    for (const auto &r : rows)
        EXPECT_EQ(CBatchRules::RenamedFile(r.mask, r.series, r.image, r.ext), QString(r.name)) << r.mask;
}

TEST(BatchOutput, UniqueNamesFollowTheWrittenFile)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    EXPECT_EQ(CBatchRules::UniqueOutputPath(d, "IMG_0001", ".tif"), d + "/IMG_0001.tif");
    Touch(d + "/IMG_0001.tif");
    EXPECT_EQ(CBatchRules::UniqueOutputPath(d, "IMG_0001", ".tif"), d + "/IMG_0001_0.tif");
    // ".tif32" is written as ".tif", so the existing ".tif" counts.
    EXPECT_EQ(CBatchRules::UniqueOutputPath(d, "IMG_0001", ".tif32"), d + "/IMG_0001_0.tif32");
    Touch(d + "/IMG_0001_0.tif");
    EXPECT_EQ(CBatchRules::UniqueOutputPath(d, "IMG_0001", ".tif"), d + "/IMG_0001_1.tif");
    EXPECT_EQ(CBatchRules::UniqueOutputPath(d, "IMG_0001", ".tif32"), d + "/IMG_0001_1.tif32");
    // The source picture itself is never the result's name, even when the
    // target folder is the source folder.
    Touch(d + "/photo.jpg");
    EXPECT_EQ(CBatchRules::UniqueOutputPath(d, "photo", ".jpg", {d + "/photo.jpg"}), d + "/photo_0.jpg");
    EXPECT_EQ(CBatchRules::UniqueOutputPath(d, "new", ".png", {d + "/./new.png"}), d + "/new_0.png");
    // A twin in another letter case is taken as well: the result does not
    // stand beside DSC_7.JPG as DSC_7.jpg, nor beside a folder "Out.png".
    Touch(d + "/DSC_7.JPG");
    EXPECT_EQ(CBatchRules::UniqueOutputPath(d, "DSC_7", ".jpg"), d + "/DSC_7_0.jpg");
    Touch(d + "/dsc_7_0.jpg");
    EXPECT_EQ(CBatchRules::UniqueOutputPath(d, "DSC_7", ".jpg"), d + "/DSC_7_1.jpg");
    QDir(d).mkdir("Out.PNG");
    EXPECT_EQ(CBatchRules::UniqueOutputPath(d, "out", ".png"), d + "/out_0.png");
    Touch(d + "/IMG_0002.TIF");
    EXPECT_EQ(CBatchRules::UniqueOutputPath(d, "img_0002", ".tif32"), d + "/img_0002_0.tif32");
}

TEST(BatchProgress, RemainingTimeLine)
{
    const struct {
        int done, total;
        double ms;
        const char *line;
    } rows[] = {
        {2, 5, 90000.0, "2/5 abgeschlossen - geschätze Restzeit: 2 Minuten 15 Sekunden"},
        {1, 2, 61000.0, "1/2 abgeschlossen - geschätze Restzeit: 1 Minute 1 Sekunde"},
        {1, 3, 500.0, "1/3 abgeschlossen - geschätze Restzeit: 1 Sekunde"},
        {1, 2, 120000.0, "1/2 abgeschlossen - geschätze Restzeit: 2 Minuten "},
        {1, 2, 400.0, "1/2 abgeschlossen"},
        {5, 5, 9000.0, "5/5 abgeschlossen"},
        {0, 5, 0.0, "0/5 abgeschlossen"},
    };
    for (const auto &r : rows)
        EXPECT_EQ(CBatchRules::ProgressLine(r.done, r.total, r.ms), QString::fromUtf8(r.line)) << r.line;
    EXPECT_EQ(CBatchRules::RunSummary(11, 1, 4),
              QString("Stapelverarbeitung beendet: 11 gespeichert, 1 fehlgeschlagen, 4 übersprungen"));
    EXPECT_EQ(
        CBatchRules::RunSummary(5, 0, 2, true, 7),
        QString("Stapelverarbeitung abgebrochen: 5 gespeichert, 0 fehlgeschlagen, 2 übersprungen, 7 nicht bearbeitet"));
}

// A window is moved into the screen's free area: up (and left) as far as
// needed, with room for a title bar it does not have yet, never above the
// area's top; a window inside is left where it is.
TEST(BatchLayout, WindowIsKeptOnTheScreen)
{
    const QRect screen(0, 0, 1920, 1080);
    const struct {
        QRect frame;
        int decoration;
        QPoint expected;
    } rows[] = {
        {QRect(520, 300, 879, 1032), 0, QPoint(520, 48)},
        {QRect(520, 300, 879, 1032), 48, QPoint(520, 0)},
        {QRect(520, 24, 879, 1032), 48, QPoint(520, 0)},
        {QRect(100, 100, 879, 700), 48, QPoint(100, 100)},
        {QRect(1500, -40, 879, 700), 0, QPoint(1041, 0)},
        {QRect(-30, 500, 879, 2000), 0, QPoint(0, 0)}, // taller than the screen: its top stays visible
    };
    for (const auto &r : rows)
        EXPECT_EQ(CBatchRules::KeepOnScreen(r.frame, r.decoration, screen), r.expected)
            << r.frame.x() << "," << r.frame.y() << " +" << r.decoration;
    EXPECT_EQ(CBatchRules::KeepOnScreen(QRect(243, 60, 879, 720), 0, QRect(0, 30, 1366, 738)), QPoint(243, 48));
}
