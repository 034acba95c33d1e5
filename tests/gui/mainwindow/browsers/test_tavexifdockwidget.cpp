/*
 * Tests the dock that lists a photo's EXIF values in collapsible sections. WriteFixtureJpeg makes
 * real JPEG files, an exposure or the main window reads them, and the dock shows the resulting
 * SExifData. Its maps are keyed by section number from 1, while the dock's m_pSections starts at
 * 0, so key 3, the GPS block, is section 2. The dock points into data owned by the exposure, which
 * makes the order of release part of what is tested.
 */
#include "tavcollapsible.h"
#include "mainwindow/tavexifdockwidget.h"
#include "mainwindow/tavmainwindow.h"

#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"

#include <FreeImage.h>
#include <exiv2/exiv2.hpp>

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <memory>
#include "tavmainwindow_testaccess.h"

namespace {

// A small JPEG with main and advanced EXIF data and, when asked, a GPS block.
QString WriteFixtureJpeg(const QString &folder, bool withGps, const char *latRef = "S")
{
    // The name depends on withGps alone, so a second call with the same folder and flag overwrites
    // the first file.
    const QString path = folder + (withGps ? "/gps.jpg" : "/plain.jpg");
    FIBITMAP *b = FreeImage_Allocate(16, 12, 24);
    RGBQUAD c{40, 120, 200, 0};
    for (unsigned y = 0; y < 12; ++y)
        for (unsigned x = 0; x < 16; ++x)
            FreeImage_SetPixelColor(b, x, y, &c);
    // FreeImage and Exiv2 take the path as bytes, so it is converted once to the file system's
    // encoding.
    const QByteArray name = QFile::encodeName(path);
    EXPECT_TRUE(FreeImage_Save(FIF_JPEG, b, name.constData(), JPEG_QUALITYGOOD));
    FreeImage_Unload(b);
    // FreeImage writes the picture first and Exiv2 then adds the tags to the finished file; saving
    // the bitmap afterwards would replace them.
    auto image = Exiv2::ImageFactory::open(name.toStdString());
    image->readMetadata();
    Exiv2::ExifData &exif = image->exifData();
    exif["Exif.Image.Make"] = std::string("Testcam");
    exif["Exif.Image.Model"] = std::string("T1");
    exif["Exif.Photo.ExposureTime"] = Exiv2::Rational(1, 100);
    // 28/10 stands for f/2.8.
    exif["Exif.Photo.FNumber"] = Exiv2::Rational(28, 10);
    exif["Exif.Photo.ISOSpeedRatings"] = uint16_t(200);
    if (withGps) {
        exif["Exif.GPSInfo.GPSLatitudeRef"] = std::string(latRef);
        // Degrees, minutes and seconds as three fractions: 33 degrees 52 minutes. The sign is not
        // in the numbers but in the reference letter.
        exif["Exif.GPSInfo.GPSLatitude"] = std::string("33/1 52/1 0/1");
        exif["Exif.GPSInfo.GPSLongitudeRef"] = std::string("E");
        exif["Exif.GPSInfo.GPSLongitude"] = std::string("151/1 12/1 0/1");
    }
    image->writeMetadata();
    return path;
}

// Counts plain row tags in either case; a tag with attributes would not match.
int Rows(const QString &table) { return int(table.count("<tr>", Qt::CaseInsensitive)); }

} // namespace

TEST(ExifDock, SectionsFollowTheMetadataAndTheirRows)
{
    QTemporaryDir dir;
    TavMainWindow main;
    // Declared before the dock and so destroyed after it, because the dock keeps a pointer to this
    // exposure's EXIF data.
    CExposure exposure;
    exposure.SetFilePath(WriteFixtureJpeg(dir.path(), true));
    TavExifDockwidget dock("Exif-Informationen", &main, &main.Document());
    dock.UpdateExif(&exposure);
    SExifData *exif = exposure.GetExif();
    ASSERT_TRUE(exif->mapTitles.contains(1));
    ASSERT_TRUE(exif->mapTitles.contains(2));
    ASSERT_TRUE(exif->mapTitles.contains(3));
    EXPECT_TRUE(dock.windowTitle().endsWith(": " + exposure.m_sFilePath));

    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(!dock.m_pSections[n - 1]->isHidden(), exif->mapTitles.contains(n)) << n;
    EXPECT_TRUE(dock.m_pSections[6]->isHidden()); // XMP never
    // The first two open and sized to their rows, GPS closed.
    const int h1 = 17 * Rows(exif->mapTables.value(1)) + 67;
    const int h2 = 17 * Rows(exif->mapTables.value(2)) + 67;
    // Guards the two heights below: with no rows counted they would not show that the height
    // follows the content.
    EXPECT_GT(Rows(exif->mapTables.value(1)), 0);
    EXPECT_EQ(dock.m_pSections[0]->height(), h1);
    EXPECT_EQ(dock.m_pSections[1]->height(), h2);
    EXPECT_EQ(dock.m_pSections[2]->height(), 50);
    EXPECT_EQ(dock.m_pSections[0]->width(), 580);
    EXPECT_EQ(dock.ContentWidget()->width(), 600);
    // Two open sections, the closed GPS section at 50 and another 50 beside them; hidden sections
    // add nothing.
    EXPECT_EQ(dock.ContentWidget()->height(), h1 + h2 + 50 + 50);
    EXPECT_EQ(dock.maximumWidth(), 620);

    // Closing the first section shrinks the content.
    dock.m_pSections[0]->collapseClicked();
    // A closed section is 50 high whatever its rows, so the content loses exactly h1 - 50.
    EXPECT_EQ(dock.m_pSections[0]->height(), 50);
    EXPECT_EQ(dock.ContentWidget()->height(), 50 + h2 + 50 + 50);
}

TEST(ExifDock, GpsButtonFollowsTheMasterExposure)
{
    QTemporaryDir dir;
    TavMainWindow main;
    std::unique_ptr<CExposureSeries> series(new CExposureSeries());
    auto *plain = new CExposure();
    plain->SetFilePath(WriteFixtureJpeg(dir.path(), false));
    auto *gps = new CExposure();
    gps->SetFilePath(WriteFixtureJpeg(dir.path(), true));
    series->AddExposure(plain);
    series->AddExposure(gps);
    series->SetMaster(plain);
    // The window gets a bare pointer while the unique_ptr stays the owner. It is cleared at the
    // end of the test, since the series is destroyed before the window.
    TavMainWindowTestAccess::m_pExposureSeries(main) = series.get();

    TavExifDockwidget dock("Exif-Informationen", &main, &main.Document());
    dock.setFloating(true);
    dock.UpdateExif(plain);
    dock.show();
    // isVisibleTo() asks about the button relative to the dock, so it does not depend on whether
    // the dock itself is on the screen.
    EXPECT_FALSE(dock.m_pGPSButton->isVisibleTo(&dock));
    dock.hide();

    // The button goes by the series' master, so the master is changed before the dock is updated.
    series->SetMaster(gps);
    dock.UpdateExif(gps);
    dock.show();
    EXPECT_TRUE(dock.m_pGPSButton->isVisibleTo(&dock));
    EXPECT_GE(dock.width(), 312);
    EXPECT_EQ(dock.maximumWidth(), dock.ContentWidget()->width() + 20); // floating: up to the whole content

    QUrl opened;
    // Catches the address instead of starting a browser. The lambda refers to a local variable and
    // is taken back right after the click.
    TavMainWindow::s_OpenUrl = [&opened](const QUrl &url) {
        opened = url;
        return true;
    };
    dock.m_pGPSButton->click();
    TavMainWindow::s_OpenUrl = nullptr;
    // 33 deg 52 min south, 151 deg 12 min east: south counts negative.
    const QUrlQuery query(opened);
    // 52 minutes are 52/60 of a degree, so the marker lies at about -33.86667 and 151.2.
    EXPECT_NEAR(query.queryItemValue("mlat").toDouble(), -(33.0 + 52.0 / 60.0), 1e-5);
    EXPECT_NEAR(query.queryItemValue("mlon").toDouble(), 151.0 + 12.0 / 60.0, 1e-5);
    // The map's centre repeats the marker's latitude digit for digit.
    EXPECT_TRUE(opened.fragment().startsWith("map=17/" + query.queryItemValue("mlat") + "/"));
    EXPECT_EQ(opened.scheme(), QString("https"));
    dock.hide();
    TavMainWindowTestAccess::m_pExposureSeries(main) = nullptr;
}

TEST(ExifDock, SignedPositions)
{
    CExposure e;
    // 10:30:0.0 is 10 + 30/60 = 10.5, printed with eight decimals; W turns 20.25 negative as S
    // does for a latitude.
    e.SetGPSData("N", "W", "10:30:0.0", "20:15:0.0");
    EXPECT_EQ(TavExifDockwidget::SignedLatitude(&e), QString("10.50000000"));
    EXPECT_EQ(TavExifDockwidget::SignedLongitude(&e), QString("-20.25000000"));
    CExposure none;
    // An exposure without a position and a null pointer both give an empty text, not a zero that
    // would be a real place.
    EXPECT_TRUE(TavExifDockwidget::SignedLatitude(&none).isEmpty());
    EXPECT_TRUE(TavExifDockwidget::SignedLatitude(nullptr).isEmpty());
}

// Closing the document lets the dock go of the data it shows before the
// series is freed: nothing reads freed data afterwards (ASan watches).
TEST(ExifDock, ReleasedDocumentLeavesNoDanglingData)
{
    QTemporaryDir dir;
    TavMainWindow window(-1, QString(), "Linux");
    TavMainWindowTestAccess::loadImage(window, WriteFixtureJpeg(dir.path(), true), true);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    TavExifDockwidget *dock = window.Parts().pExifDock;
    ASSERT_NE(dock, nullptr);
    // Proves that the dock held data before the release; otherwise the null check after it would
    // say nothing.
    ASSERT_NE(dock->m_pExif, nullptr);
    window.ReleaseDocument();
    EXPECT_EQ(dock->m_pExif, nullptr);
    // Sizing and showing are repeated with the null pointer, as both can happen while no document
    // is open.
    dock->resizeContent();
    dock->show();
    EXPECT_FALSE(dock->m_pGPSButton->isVisibleTo(dock));
    dock->hide();
}

// "ComponentsConfiguration" was shown as "ComponentsConfi" / "guration": a
// line of a section's table starts only after a blank.
TEST(ExifDock, TextsBreakOnlyBetweenWords)
{
    TavMainWindow main;
    TavExifDockwidget dock("Exif-Informationen", &main, &main.Document());
    dock.setFloating(true);
    // The columns ask for 125 + 200 + 200 = 525 pixels but the browsers get 280, so the texts are
    // forced to wrap.
    const QString row = "<TR><TD width=\"125\">%1</TD><TD width=\"200\">%2</TD><TD width=\"200\">&nbsp;</TD></TR>";
    const QString table = "<table>" + row.arg("ComponentsConfiguration", "YCbCr") +
                          row.arg("UserComment", "a comment of several words that is wider than its column") +
                          row.arg("InteroperabilityIndex", "R98") + "</table>";
    for (QTextBrowser *browser : dock.m_pBrowsers) {
        browser->setHtml(table);
        browser->setFixedWidth(280);
    }
    dock.show();
    QApplication::processEvents();
    // The first two sections are open.
    for (QTextBrowser *browser : {dock.m_pBrowsers[0], dock.m_pBrowsers[1]}) {
        ASSERT_TRUE(browser->isVisible());
        QTextDocument *doc = browser->document();
        // Asking for the size makes Qt finish its layout, which is done lazily; without it the
        // line counts could be incomplete.
        doc->documentLayout()->documentSize();
        int lines = 0;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            const QTextLayout *layout = b.layout();
            ASSERT_NE(layout, nullptr);
            const QString text = b.text();
            for (int i = 0; i < layout->lineCount(); ++i, ++lines) {
                const int start = layout->lineAt(i).textStart();
                // The first line of a block starts at 0 and has no character before it. For later
                // lines the character before the start must be a blank: a break inside
                // "ComponentsConfi|guration" would find an "i" there.
                if (i > 0) {
                    EXPECT_TRUE(text.at(start - 1).isSpace())
                        << "\"" << text.toStdString() << "\" breaks before \"" << text.mid(start).toStdString() << "\"";
                }
            }
        }
        // Three rows with two filled cells make at least six lines, so an empty document cannot
        // pass.
        EXPECT_GE(lines, 6);
    }
}

// A dock built on the document alone, outside the window's table, follows
// new content by its own connection: each photo that becomes the document
// shows its EXIF values, the GPS section with the photo that has one and
// without it with the photo that has none.
TEST(ExifDock, NewContentShowsItsOwnValues)
{
    QTemporaryDir dir;
    const QString plain = WriteFixtureJpeg(dir.path(), false), gps = WriteFixtureJpeg(dir.path(), true);
    TavMainWindow window(-1, QString(), "Linux");
    TavExifDockwidget dock("Exif-Informationen", &window, &window.Document());
    // The order covers the GPS section appearing, going away and coming back.
    for (const QString &path : {gps, plain, gps}) {
        SCOPED_TRACE(path.toStdString());
        TavMainWindowTestAccess::loadImage(window, path, true);
        // Lets posted events and queued signals arrive before the dock is checked.
        QApplication::processEvents();
        CExposureSeries *series = window.Document().ExposureSeries();
        ASSERT_NE(series, nullptr);
        ASSERT_NE(series->GetMaster(), nullptr);
        ASSERT_EQ(series->GetMaster()->m_sFilePath, path);
        ASSERT_NE(dock.m_pExif, nullptr) << "the dock shows nothing of the new photo";
        // The very same object, not equal values: a dock still pointing at the previous photo's
        // data fails here.
        EXPECT_EQ(dock.m_pExif, series->GetMaster()->GetExif());
        EXPECT_TRUE(dock.windowTitle().endsWith(": " + path)) << dock.windowTitle().toStdString();
        EXPECT_TRUE(dock.m_pExif->mapTables.value(1).contains("Testcam"));
        EXPECT_EQ(dock.m_pExif->mapTitles.contains(3), path == gps);
        EXPECT_EQ(!dock.m_pSections[2]->isHidden(), path == gps);
    }
    // Released while the window and the dock both still exist, so the dock can let go of the data
    // first.
    window.ReleaseDocument();
}
