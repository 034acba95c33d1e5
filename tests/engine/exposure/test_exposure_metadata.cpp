/*
 * Turns the texts and tags that cameras write into the values an exposure keeps: capture time,
 * shutter speed, position and the EXIF tables. The first tests feed text straight to the parsing
 * methods. The last one writes JPEG files with and without EXIF and follows the lazy road, where
 * SetFilePath only notes the file and GetExif reads it.
 */
#include "loading_fixture.h"

#include "exposure/exposure.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace loadtest;

// Seconds count from the start of 1980: 1 March 1980 is 31 + 29 = 60 days later, 60 * 86400 =
// 5184000. Years before 1980 and after 2054 give -1, the mark for an unknown time.
TEST(ExposureMetadata, CaptureTimesIncludingYearsPast2038)
{
    struct Case {
        const char *text;
        qint64 seconds;
    } cases[] = {
        {"2010:06:15 12:30:45", 961072245},
        {"1980:03:01 00:00:00", 5184000},
        {"1979:12:31 23:59:59", -1},
        {"2055:01:01 00:00:00", -1},
        // After 2048-01-19 the count no longer fits 32 bits.
        {"2050:01:01 00:00:00", 2209075200LL},
        {"2054:12:31 23:59:59", 2366841599LL},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CExposure::DateTimeFromText(c.text), c.seconds) << c.text;
    CExposure e;
    e.m_iDateTime = CExposure::DateTimeFromText("2050:01:01 00:00:00");
    EXPECT_EQ(e.m_iDateTime, 2209075200LL) << "the field holds it";
}

// Three values are kept apart: the returned text is rounded for display, m_fExposureTime holds the
// exact quotient and m_sExposureTimeString the text as given. So 5/2 shows as 2 sec but counts as
// 2.5.
TEST(ExposureMetadata, ShutterSpeedShowsTheNearestStandardValue)
{
    struct Case {
        const char *text;
        const char *display;
        float seconds;
    } cases[] = {
        {"1/125 sec", "1/125 sec", 0.008f},
        {"1/250 sec", "1/250 sec", 0.004f},
        {"1/320 sec", "1/320 sec", 1 / 320.0f},
        {"1/800 sec", "1/800 sec", 0.00125f},
        {"1/13 sec", "1/13 sec", 1 / 13.0f},
        {"10/1250 sec", "1/125 sec", 0.008f},
        {"1/4000 sec", "1/4000 sec", 0.00025f},
        {"2 sec", "2 sec", 2.0f},
        {"5/2 sec", "2 sec", 2.5f},
        // The largest numerator a file can give still shows whole seconds.
        {"2147483647/1 sec", "2147483648 sec", 2147483647.0f},
    };
    for (const Case &c : cases) {
        CExposure e;
        EXPECT_EQ(e.SetExposureTimeFromText(c.text), QString(c.display)) << c.text;
        EXPECT_FLOAT_EQ(e.m_fExposureTime, c.seconds) << c.text;
        EXPECT_EQ(e.m_sExposureTimeString, QString(c.text));
    }
}

TEST(ExposureMetadata, GpsTextsBecomeDecimalDegrees)
{
    // 52 + 31 / 60 + 12.34 / 3600 is 52.520094; the digits after that come from float precision,
    // so computing in double would change the text.
    EXPECT_EQ(CExposure::GPSToDecimal("52:31:12.34"), "52.52009583");
    EXPECT_EQ(CExposure::GPSToDecimal("2:12:30.00"), "2.20833349");
    EXPECT_EQ(CExposure::GPSToDecimal(""), "");
    CExposure e;
    e.SetGPSData("N", "E", "52:31:12.34", "");
    EXPECT_EQ(e.GetGPSNSvalue(), "52.52009583");
    // A missing coordinate stays an empty text and does not become 0, which would be a real place.
    EXPECT_EQ(e.GetGPSWEvalue(), "");
}

TEST(ExposureMetadata, ExifOfAJpegIsReadLazilyFromTheFile)
{
    InitLibrary();
    QTemporaryDir dir;
    FIBITMAP *rgb = MakeRGB24(16, 16, RedTopLeft);
    SExifFields exif;
    exif.make = "Quorvel";
    exif.model = "QX-1";
    exif.dateTime = "2049:07:04 10:20:30";
    exif.exposureNum = 1;
    exif.exposureDen = 800;
    const QString withExif = SaveJpegWithExif(rgb, exif, dir, "exif.jpg");
    const QString plain = Save(rgb, FIF_JPEG, dir, "plain.jpg");
    FreeImage_Unload(rgb);

    CExposure e;
    e.SetFilePath(withExif);
    // Setting the path reads nothing yet. The file has to be there still when GetExif is called,
    // and dir keeps it until the test ends.
    EXPECT_FALSE(e.m_bExifLoaded);
    SExifData *data = e.GetExif();
    EXPECT_TRUE(e.m_bExifLoaded);
    EXPECT_EQ(e.m_sCameraMaker, "Quorvel");
    EXPECT_EQ(e.m_sCameraModel, "QX-1");
    EXPECT_EQ(e.m_sDateTimeString, "2049:07:04 10:20:30");
    EXPECT_FLOAT_EQ(e.m_fExposureTime, 0.00125f);
    EXPECT_EQ(data->mapTitles.value(1), "Exif - main info");
    EXPECT_EQ(data->mapTitles.value(2), "Exif - advanced info");
    EXPECT_TRUE(data->mapTables.value(2).contains("1/800")) << data->mapTables.value(2).toStdString();
    EXPECT_TRUE(data->mapTables.value(1).startsWith("<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">"));
    EXPECT_TRUE(data->mapTables.value(1).endsWith("</table>"));
    EXPECT_FALSE(data->mapTitles.contains(4)) << "no maker note";

    // The capture time from the bitmap's tag, past 2038.
    FIBITMAP *b = FreeImage_Load(FIF_JPEG, QFile::encodeName(withExif).constData(), 0);
    ASSERT_NE(b, nullptr);
    // This road takes the time from the bitmap's own tag, apart from what GetExif read from the
    // file, and both must agree.
    e.SetDateTime(b);
    EXPECT_EQ(e.m_iDateTime, CExposure::DateTimeFromText("2049:07:04 10:20:30"));
    EXPECT_GT(e.m_iDateTime, qint64(0x7FFFFFFF));
    FreeImage_Unload(b);

    // Without EXIF: the resolution defaults to 300, the time is unknown.
    CExposure p;
    p.SetFilePath(plain);
    p.GetExif();
    EXPECT_EQ(p.m_iSourceDPIValue, 300);
    EXPECT_EQ(p.m_iDestDPIValue, 300);
    b = FreeImage_Load(FIF_JPEG, QFile::encodeName(plain).constData(), 0);
    p.SetDateTime(b);
    EXPECT_EQ(p.m_iDateTime, -1);
    FreeImage_Unload(b);
}
