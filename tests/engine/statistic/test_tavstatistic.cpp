#include "pipeline_test_util.h"

#include "statistic/tavstatistic.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <thread>

using pipeline_test::FileSizeLimit;
using pipeline_test::ReadAll;
using pipeline_test::WriteText;

namespace {

class Statistic : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_Dir.isValid()); }

    QString Folder() const { return m_Dir.path() + QLatin1Char('/'); }
    QString File() const { return Folder() + QStringLiteral("statistic.ini"); }
    QVariant Stored(const char *key) const { return QSettings(File(), QSettings::IniFormat).value(key); }

    QTemporaryDir m_Dir;
};

// The counters the page never shows.
const char *const kHidden[] = {
    "m_iSCPImports",
    "m_iSCPImagesLoaded",
    "m_iExposureSeriesLoaded",
    "m_iLIFImports",
    "m_iLIFImagesLoaded",
    "m_iExposureSeriesExported",
    "m_iPanoramaViewerOpened",
    "m_iHDRPainterOpened",
    "m_iDragDropLoadSeries",
    "m_iAlignScrollClicked",
    "m_iAlignRotateClicked",
    "m_iAlignZoomClicked",
    "m_iAlignDetailClicked",
    "m_iAlignMikroDetailClicked",
    "m_iPresetCombinerOpened",
    "m_iPresetGalleryCreated",
    "m_iPresetsImported",
    "m_iPresetsExported",
    "m_iLuminanceMapViewed",
    "m_iExposureSeriesImagesLoaded",
    "m_iSeriesHighestImageAmount",
    "m_iAnimModeUsed",
    "m_iHDRDynamicHighUsed",
    "m_iHDRDynamicOptimalUsed",
    "m_iHDRDynamicCompressedUsed",
    "m_iPresetResorted",
    "m_iRawDevMotiv0",
    "m_iRawDevMotiv1",
    "m_iRawDevMotiv2",
    "m_iRawDevMotiv3",
    "m_iRawDevMotiv4",
    "m_iRawDevMotiv5",
    "m_iRawDevMotiv6",
    "m_iRawDevMotiv7",
    "m_iRawDevMotiv8",
    "m_iRawDevMotiv9",
    "m_iWebAnimCreated",
    "m_iVideoCreated",
    "m_iVrmlCreated",
    "m_iSequencePlayerOpened",
};

// A GUI and a batch thread each report perThread program starts and rising
// calculation times (from 0 and from secondBase) at once.
void ReportFromTwoThreads(TavStatistic &stat, int perThread, int secondBase)
{
    auto report = [&stat, perThread](int base) {
        for (int i = 0; i < perThread; ++i) {
            stat.HandleValue("m_iProgramStarted", 1);
            stat.HandleValue("m_iHighestPPCalcTime", base + i);
        }
    };
    std::thread gui(report, 0);
    std::thread batch(report, secondBase);
    gui.join();
    batch.join();
}

} // namespace

TEST_F(Statistic, FirstStartWritesHeaderAndZeroCounters)
{
    TavStatistic stat(Folder());
    ASSERT_TRUE(QFile::exists(File()));
    EXPECT_EQ(Stored("Title").toString(), QStringLiteral("This values are generated for support and debug purposes."));
    EXPECT_EQ(Stored("VERSION_FAMILY").toString(), QStringLiteral("Torvale quorvels"));
    EXPECT_EQ(Stored("VERSION").toInt(), 100);
    EXPECT_EQ(Stored("VERSION_MAJOR").toInt(), 2);
    EXPECT_EQ(Stored("VERSION_MINOR").toInt(), 23);
    EXPECT_EQ(Stored("VERSION_BUILD").toInt(), 2756);
    QSettings raw(File(), QSettings::IniFormat);
    EXPECT_EQ(raw.allKeys().size(), 86);
    for (const QString &key : raw.allKeys()) {
        if (key.startsWith(QLatin1String("m_i"))) {
            EXPECT_EQ(raw.value(key).toInt(), 0) << key.toStdString();
        }
    }

    // The start-up as the main window does it.
    stat.HandleValue("m_iProgramStarted", 1);
    stat.HandleValue("m_iWindowsResetted", 1);
    stat.HandleValue("m_iWindowsResetted", -1);
    EXPECT_EQ(Stored("m_iProgramStarted").toInt(), 1);
    EXPECT_EQ(Stored("m_iWindowsResetted").toInt(), 0);
}

TEST_F(Statistic, CountersComeBackFromTheFileAndForeignKeysStay)
{
    WriteText(File(), "[General]\nm_iProgramStarted=7\nm_iPresetDeleted=abc\nVERSION_BUILD=1000\n"
                      "m_iHighestPPCalcTime=5000\nMyOwnKey=hello\n");
    {
        TavStatistic stat(Folder());
        stat.HandleValue("m_iProgramStarted", 1);
    }
    EXPECT_EQ(Stored("m_iProgramStarted").toInt(), 8);
    EXPECT_EQ(Stored("m_iPresetDeleted").toInt(), 0); // not a number: 0
    EXPECT_EQ(Stored("m_iHighestPPCalcTime").toInt(), 5000);
    EXPECT_EQ(Stored("VERSION_BUILD").toInt(), 2756);
    EXPECT_EQ(Stored("MyOwnKey").toString(), QStringLiteral("hello"));
}

TEST_F(Statistic, AddAndMaximumRules)
{
    TavStatistic stat(Folder());
    const struct {
        const char *key;
        int amount;
        int expected;
    } steps[] = {
        {"m_iLargestImageLoaded", 8000000, 8000000},
        {"m_iLargestImageLoaded", 5000000, 8000000},
        {"m_iLargestImageLoaded", 9000000, 9000000},
        {"m_iSeriesHighestImageAmount", -3, 0}, // never below a stored 0
        {"m_iSeriesHighestImageAmount", 4, 4},
        {"m_iSeriesHighestImageAmount", 2, 4},
        {"m_iHighestPPCalcTime", 1234, 1234},
        {"m_iHighestPPCalcTime", 1233, 1234},
        {"m_iWindowsResetted", 3, 3},
        {"m_iWindowsResetted", -1, 2},
        {"m_iRawDevMotiv9", 2, 2}, // the last counter of the file
        {"m_iExposureSeriesImagesLoaded", 5, 5},
        {"m_iExposureSeriesImagesLoaded", 5, 10},
    };
    for (const auto &s : steps) {
        stat.HandleValue(s.key, s.amount);
        EXPECT_EQ(Stored(s.key).toInt(), s.expected) << s.key << " " << s.amount;
    }
}

TEST_F(Statistic, UnknownKeyChangesNothingButRewritesTheFile)
{
    TavStatistic stat(Folder());
    stat.HandleValue("m_iProgramStarted", 2);
    ASSERT_TRUE(QFile::remove(File()));
    for (const char *key : {"m_iprogramstarted", "m_iProgramStarted ", "", "nonsense"})
        stat.HandleValue(key, 5);
    ASSERT_TRUE(QFile::exists(File()));
    EXPECT_EQ(Stored("m_iProgramStarted").toInt(), 2);
    EXPECT_EQ(QSettings(File(), QSettings::IniFormat).allKeys().size(), 86);
}

TEST_F(Statistic, PageLayoutAndFormats)
{
    TavStatistic stat(Folder());
    stat.HandleValue("m_iLargestImageLoaded", 12000000);
    stat.HandleValue("m_iHighestPPCalcTime", 1234);
    stat.HandleValue("m_iProgramStarted", 3);
    stat.HandleValue("m_iWindowsResetted", -2);
    const QString page = stat.CreateText();
    EXPECT_TRUE(page.startsWith(QStringLiteral(
        "<center><font size=\"5\">VERSION_NAME TORVALE TORVALE VERSION_PRAVISEL - V2.23.02756 - Statistik<br/><br/>"
        "</font><font size=\"4\">Programmstarts: 3<br/><br/><b>Laden & Speichern</b><br/><br/>"
        "Einzelbilder eingeladen: 0<br/>")))
        << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Größte geladene Bilddatei (in Megapixel):  12.00<br/><br/>")));
    EXPECT_TRUE(
        page.contains(QStringLiteral("Addons entfernt: 0<br/><br/><br/><b>Post-Processing & Voreinstellungen</b>")));
    EXPECT_TRUE(page.contains(QStringLiteral("Aufwendigste Berechnung (in Sekunden): 1.23<br/>")));
    EXPECT_TRUE(page.contains(QStringLiteral("Voreinstellungen umbenannt: 0<br/><br/><br/><br/><b>Modulnutzung</b>")));
    EXPECT_TRUE(page.contains(QStringLiteral("Fenster zurückgesetzt: -2<br/><br/><br/><b>Zusatzfunktionen</b>")));
    EXPECT_TRUE(page.endsWith(QStringLiteral("Belichtungsreihe nach rechts rotiert: 0<br/></font></center>")));
    EXPECT_EQ(page.count(QStringLiteral("<b>")), 4);

    // Rebuilt, not extended.
    const QString again = stat.CreateText();
    EXPECT_EQ(again, page);
}

TEST_F(Statistic, PageNeverShowsTheStoredOnlyCounters)
{
    TavStatistic stat(Folder());
    for (const char *key : kHidden)
        stat.HandleValue(key, 777777);
    for (const char *key : kHidden)
        ASSERT_EQ(Stored(key).toInt(), 777777) << key;
    const QString page = stat.CreateText();
    EXPECT_FALSE(page.contains(QStringLiteral("777777")));
    // 40 shown counters: 38 counter lines plus the megapixel and seconds lines.
    EXPECT_EQ(page.count(QStringLiteral(": 0<br/>")), 38);
}

TEST_F(Statistic, ReportsFromTwoThreadsLoseNoCount)
{
    TavStatistic stat(Folder());
    const int perThread = 150;
    ReportFromTwoThreads(stat, perThread, 1000);
    EXPECT_EQ(Stored("m_iProgramStarted").toInt(), 2 * perThread);
    EXPECT_EQ(Stored("m_iHighestPPCalcTime").toInt(), 1000 + perThread - 1);
    EXPECT_TRUE(stat.CreateText().contains(QStringLiteral("Programmstarts: 300<br/>")));
}

TEST_F(Statistic, ManyReportsFromTwoThreadsWhileTheFileCannotBeWritten)
{
    // Writes fail at once here, so the updates themselves collide often.
    WriteText(Folder() + "plainfile", "x");
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    {
        TavStatistic stat(Folder() + "plainfile/sub/");
        ReportFromTwoThreads(stat, 20000, 100000);
        const QString page = stat.CreateText();
        EXPECT_TRUE(page.contains(QStringLiteral("Programmstarts: 40000<br/>"))) << page.left(300).toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("(in Sekunden): 120.00<br/>")));
    }
    qInstallMessageHandler(previous);
}

TEST_F(Statistic, FailedWriteKeepsTheOldFileAndIsReported)
{
    TavStatistic stat(Folder());
    stat.HandleValue("m_iProgramStarted", 5);
    const QByteArray old = ReadAll(File());
    ASSERT_GT(old.size(), 200);
    {
        FileSizeLimit limit(100);
        EXPECT_FALSE(stat.ToSettings());
        stat.HandleValue("m_iProgramStarted", 1); // tries again, fails again
    }
    EXPECT_EQ(ReadAll(File()), old);
    EXPECT_EQ(QDir(m_Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("statistic.ini")});
    // The counter went on in memory and reaches the file with the next write.
    EXPECT_TRUE(stat.ToSettings());
    EXPECT_EQ(Stored("m_iProgramStarted").toInt(), 6);

    // A folder that cannot be created.
    WriteText(Folder() + "plainfile", "x");
    TavStatistic elsewhere(Folder() + "plainfile/sub/");
    EXPECT_FALSE(elsewhere.ToSettings());
}

// A damaged file with keys that cannot be written back as themselves: the
// next write drops them (the other keys stay) instead of failing its
// read-back check for good.
TEST_F(Statistic, DamagedKeysAreDroppedSoSavingRecovers)
{
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const struct {
        const char *name;
        const char *text;
    } cases[] = {
        {"empty key", "[General]\n=5\nm_iProgramStarted=3\nMyOwnKey=hello\n"},
        {"doubled backslashes", "[General]\n\\\\\\\\=2\nm_iProgramStarted=3\nMyOwnKey=hello\n"},
        {"group then a key-less line", "[General]\nm_iProgramStarted=3\nMyOwnKey=hello\n[a]\n=1\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WriteText(File(), c.text);
        {
            TavStatistic stat(Folder());
            stat.HandleValue("m_iProgramStarted", 1);
            EXPECT_TRUE(stat.ToSettings());
            stat.HandleValue("m_iProgramStarted", 1);
            EXPECT_TRUE(stat.ToSettings());
        }
        EXPECT_EQ(Stored("m_iProgramStarted").toInt(), 5);
        EXPECT_EQ(Stored("MyOwnKey").toString(), QStringLiteral("hello"));
        QSettings raw(File(), QSettings::IniFormat);
        EXPECT_EQ(raw.allKeys().size(), 87); // the header, the counters and MyOwnKey
        QFile::remove(File());
    }
    qInstallMessageHandler(previous);
}

// Under a hold the counters change at once and the file is written once, when
// the last (outermost) hold ends; a hold without reports writes nothing, and
// a report after the holds writes at once again.
TEST_F(Statistic, HeldReportsAreWrittenOnceWhenTheLastHoldEnds)
{
    TavStatistic stat(Folder());
    stat.HandleValue("m_iProgramStarted", 1);
    ASSERT_TRUE(QFile::remove(File()));
    {
        const TavStatistic::CHold outer(&stat);
        stat.HandleValue("m_iSingleImagesLoaded", 1);
        {
            const TavStatistic::CHold inner(&stat);
            stat.HandleValue("m_iLargestImageLoaded", 999000);
            stat.HandleValue("nonsense", 3);
        }
        EXPECT_FALSE(QFile::exists(File())); // the outer hold still stands
        EXPECT_TRUE(stat.CreateText().contains(QStringLiteral("Einzelbilder eingeladen: 1<br/>")));
    }
    ASSERT_TRUE(QFile::exists(File()));
    EXPECT_EQ(Stored("m_iProgramStarted").toInt(), 1);
    EXPECT_EQ(Stored("m_iSingleImagesLoaded").toInt(), 1);
    EXPECT_EQ(Stored("m_iLargestImageLoaded").toInt(), 999000);

    ASSERT_TRUE(QFile::remove(File()));
    {
        const TavStatistic::CHold quiet(&stat);
    }
    EXPECT_FALSE(QFile::exists(File()));
    const TavStatistic::CHold none(nullptr); // holds nothing
    stat.HandleValue("m_iImagesSaved", 1);
    EXPECT_EQ(Stored("m_iImagesSaved").toInt(), 1);
}
