// The series' project keys and buffer files: a save/load round trip, the
// stored framing, and the failure paths (unwritable folder, write errors with
// old files present, truncated files, sizes and modes out of range).
#include "series_fixture.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <csignal>
#include <cstring>
#include <sys/resource.h>

using namespace seriestest;

namespace {

constexpr unsigned W = 64, H = 48, PW = 32, PH = 24;

CExposure *PatternExposure()
{
    CExposure *e = MakeExposure(W, H, PW, PH, 0);
    for (unsigned i = 0; i < W * H * 3; ++i)
        e->m_pusBuffer[i] = (unsigned short)((i * 977u) ^ (i >> 3));
    for (unsigned i = 0; i < W * H; ++i)
        e->m_pusMWeight[i] = (unsigned short)(i * 13u);
    e->SetFilePath(QStringLiteral("/pictures/IMG_0001.CR2"));
    e->m_bMaster = true;
    e->m_bDark = true;
    e->m_fGlobalWeight = 0.75f;
    e->m_fExposureValue = 0.4f;
    e->m_fAvgLuminance = 0.33f;
    return e;
}

QByteArray ReadFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct SProjectFixture : ::testing::Test
{
    QTemporaryDir dir;
    QString ini, data;
    void SetUp() override
    {
        InitLibrary();
        ASSERT_TRUE(dir.isValid());
        ini = dir.filePath(QStringLiteral("p.torvale"));
        data = dir.filePath(QStringLiteral("p.torvaledata"));
        QDir().mkpath(data);
        MP_UI_SetBufferCompressionMode(1);
    }
    void Save(const CExposureSeries &s, const QString &folder)
    {
        QSettings settings(ini, QSettings::IniFormat);
        s.SaveProject(settings, folder);
    }
    void Load(CExposureSeries &s, const QString &folder)
    {
        QSettings settings(ini, QSettings::IniFormat);
        s.LoadProject(settings, folder);
    }
    QString Picture() const { return data + QStringLiteral("/CMap0000.dat"); }
    QString Map() const { return data + QStringLiteral("/MWMap0000.dat"); }
};

} // namespace

TEST_F(SProjectFixture, RoundTripKeepsKeysMapAndPicture)
{
    CExposureSeries saved(CExposureSeries::eBatchSeries);
    CExposure *e = PatternExposure();
    saved.AddExposure(e);
    std::vector<unsigned short> before(e->m_pusBuffer, e->m_pusBuffer + W * H * 3);
    {
        SSinkScope scope;
        Save(saved, data);
        EXPECT_TRUE(scope.sink.Has(QStringLiteral("Projekt gespeichert"), 0));
        EXPECT_EQ(scope.sink.Count(2), 0);
    }
    // Saving never changes the picture in memory.
    EXPECT_TRUE(std::equal(before.begin(), before.end(), e->m_pusBuffer));

    QSettings keys(ini, QSettings::IniFormat);
    EXPECT_EQ(keys.value("ExposureSeries/Size").toInt(), 1);
    EXPECT_EQ(keys.value("ExposureSeries/Width").toInt(), int(W));
    EXPECT_EQ(keys.value("ExposureSeries/HeightPrev").toInt(), int(PH));
    EXPECT_EQ(keys.value("Exposure0000/FileName").toString(), QStringLiteral("IMG_0001.CR2"));
    EXPECT_EQ(keys.value("Exposure0000/FilePath").toString(), QStringLiteral("/pictures/IMG_0001.CR2"));
    EXPECT_TRUE(keys.value("Exposure0000/Master").toBool());
    EXPECT_TRUE(keys.value("Exposure0000/Dark").toBool());
    EXPECT_FLOAT_EQ(keys.value("Exposure0000/GlobalWeight").toFloat(), 0.75f);

    // qCompress framing: 4-byte big-endian length, then a zlib stream.
    const QByteArray packed = ReadFile(Map());
    ASSERT_GT(packed.size(), 6);
    const auto *b = reinterpret_cast<const unsigned char *>(packed.constData());
    EXPECT_EQ((unsigned(b[0]) << 24) | (unsigned(b[1]) << 16) | (unsigned(b[2]) << 8) | unsigned(b[3]), W * H * 2);
    EXPECT_EQ(b[4], 0x78); // zlib header
    const QByteArray raw = qUncompress(packed);
    ASSERT_EQ(raw.size(), int(W * H * 2));
    EXPECT_EQ(std::memcmp(raw.constData(), e->m_pusMWeight, raw.size()), 0);

    CExposureSeries loaded(CExposureSeries::eBatchSeries);
    {
        SSinkScope scope;
        Load(loaded, data);
        EXPECT_TRUE(scope.sink.Has(QStringLiteral("Projekt geladen")));
        EXPECT_EQ(scope.sink.Count(2), 0);
    }
    ASSERT_EQ(loaded.GetExposures().size(), 1);
    const CExposure *l = loaded.GetExposures()[0];
    EXPECT_EQ(loaded.GetMaster(), l);
    EXPECT_TRUE(l->m_bDark);
    EXPECT_FALSE(l->m_bFlat);
    EXPECT_FLOAT_EQ(l->m_fExposureValue, 0.4f);
    EXPECT_EQ(std::memcmp(l->m_pusMWeight, e->m_pusMWeight, W * H * 2), 0);
    // The picture went through the stored transform and back.
    std::vector<unsigned short> expected = before;
    ASSERT_EQ(MP_UI_ConvertToCompress(expected.data(), W, H, 8), 0);
    ASSERT_EQ(MP_UI_ConvertFromCompress(expected.data(), W, H, 8), 0);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), l->m_pusBuffer));
    // The pattern is one the transform does not give back exactly, so the
    // unchanged picture after saving above shows the copy was transformed.
    EXPECT_FALSE(std::equal(expected.begin(), expected.end(), before.begin()));
}

TEST_F(SProjectFixture, EmptySeriesAndMissingKeys)
{
    CExposureSeries empty(CExposureSeries::eBatchSeries);
    SSinkScope scope;
    Save(empty, data);
    EXPECT_TRUE(scope.sink.Has(QStringLiteral("Projekt gespeichert")));
    QSettings keys(ini, QSettings::IniFormat);
    EXPECT_EQ(keys.value("ExposureSeries/Size").toInt(), 0);
    EXPECT_FALSE(keys.contains("Exposure0000/FileName"));

    {
        QSettings s(ini, QSettings::IniFormat);
        s.setValue("ExposureSeries/ScalingFactor", 3.0f);
    }
    CExposureSeries loaded(CExposureSeries::eBatchSeries);
    Load(loaded, data);
    EXPECT_TRUE(loaded.GetExposures().isEmpty());
    EXPECT_TRUE(scope.sink.Has(QStringLiteral("Projekt geladen")));
    EXPECT_FLOAT_EQ(MP_UI_GetPreviewScalingFactor(), 1.0f);
}

TEST_F(SProjectFixture, UnwritableFolderIsReported)
{
    // A regular file in place of the data folder: nothing can be created.
    const QString notAFolder = dir.filePath(QStringLiteral("plainfile"));
    {
        QFile f(notAFolder);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    CExposureSeries s(CExposureSeries::eBatchSeries);
    s.AddExposure(PatternExposure());
    SSinkScope scope;
    Save(s, notAFolder + QStringLiteral("/sub"));
    EXPECT_TRUE(scope.sink.Has(QStringLiteral("Eine Datei konnte nicht geschrieben werden"), 2));
    EXPECT_FALSE(scope.sink.Has(QStringLiteral("Projekt gespeichert")));
}

TEST_F(SProjectFixture, FailedWriteKeepsThePreviousFiles)
{
    CExposureSeries first(CExposureSeries::eBatchSeries);
    first.AddExposure(PatternExposure());
    Save(first, data);
    const QByteArray oldPicture = ReadFile(Picture()), oldMap = ReadFile(Map());
    ASSERT_FALSE(oldPicture.isEmpty());

    // A file-size limit makes every write past 16 bytes fail, also for root.
    CExposureSeries second(CExposureSeries::eBatchSeries);
    CExposure *e = PatternExposure();
    for (unsigned i = 0; i < W * H * 3; ++i)
        e->m_pusBuffer[i] ^= 0x5555;
    for (unsigned i = 0; i < W * H; ++i)
        e->m_pusMWeight[i] = (unsigned short)(i * 7919u);
    second.AddExposure(e);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    SSinkScope scope;
    {
        QSettings settings(dir.filePath(QStringLiteral("other.ini")), QSettings::IniFormat);
        second.SaveProject(settings, data);
    }
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_TRUE(scope.sink.Has(QStringLiteral("Eine Datei konnte nicht geschrieben werden"), 2));
    EXPECT_FALSE(scope.sink.Has(QStringLiteral("Projekt gespeichert")));
    EXPECT_EQ(ReadFile(Picture()), oldPicture);
    EXPECT_EQ(ReadFile(Map()), oldMap);
}

TEST_F(SProjectFixture, TruncatedPictureIsReportedAndNothingLoads)
{
    CExposureSeries saved(CExposureSeries::eBatchSeries);
    saved.AddExposure(PatternExposure());
    Save(saved, data);
    const QByteArray full = ReadFile(Picture());
    const QByteArray mapBefore = ReadFile(Map());
    {
        QFile f(Picture());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(full.left(full.size() / 2));
    }
    CExposureSeries loaded(CExposureSeries::eBatchSeries);
    SSinkScope scope;
    Load(loaded, data);
    EXPECT_TRUE(scope.sink.Has(QStringLiteral("Eine Datei konnte nicht gelesen werden"), 2));
    EXPECT_TRUE(scope.sink.Has(QStringLiteral("Projekt could not be loaded"), 2));
    EXPECT_FALSE(scope.sink.Has(QStringLiteral("Projekt geladen")));
    EXPECT_TRUE(loaded.GetExposures().isEmpty());
    EXPECT_EQ(ReadFile(Map()), mapBefore);
}

TEST_F(SProjectFixture, TruncatedMapIsReportedThePictureStays)
{
    CExposureSeries saved(CExposureSeries::eBatchSeries);
    saved.AddExposure(PatternExposure());
    Save(saved, data);
    {
        QFile f(Map());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("\x00\x00\x18\x00", 4); // a length, no stream
    }
    CExposureSeries loaded(CExposureSeries::eBatchSeries);
    SSinkScope scope;
    Load(loaded, data);
    EXPECT_TRUE(scope.sink.Has(QStringLiteral("MWMap0000.dat"), 2));
    ASSERT_EQ(loaded.GetExposures().size(), 1);
    const CExposure *l = loaded.GetExposures()[0];
    for (unsigned i = 0; i < W * H; ++i)
        ASSERT_EQ(l->m_pusMWeight[i], 0);
}

TEST_F(SProjectFixture, SizesAndModeFromTheFileAreChecked)
{
    CExposureSeries saved(CExposureSeries::eBatchSeries);
    saved.AddExposure(PatternExposure());
    Save(saved, data);
    struct SCase
    {
        const char *key;
        QVariant value;
    };
    const SCase cases[] = {{"ExposureSeries/Width", 0},
                           {"ExposureSeries/Height", 100000},
                           {"ExposureSeries/Width", QStringLiteral("-5")},
                           {"ExposureSeries/HeightPrev", 0},
                           {"SaveMode", 99},
                           {"SaveMode", QStringLiteral("eight")}};
    for (const SCase &c : cases) {
        QSettings original(ini, QSettings::IniFormat);
        const QVariant old = original.value(c.key);
        original.setValue(c.key, c.value);
        original.sync();
        CExposureSeries loaded(CExposureSeries::eBatchSeries);
        SSinkScope scope;
        Load(loaded, data);
        EXPECT_TRUE(loaded.GetExposures().isEmpty()) << c.key;
        EXPECT_TRUE(scope.sink.Has(QStringLiteral("Projekt could not be loaded"), 2)) << c.key;
        if (old.isValid())
            original.setValue(c.key, old);
        else
            original.remove(c.key);
    }
}

TEST_F(SProjectFixture, SyntheticEntryStoresOnlyItsMap)
{
    CExposureSeries s(CExposureSeries::eBatchSeries);
    CExposure *e = PatternExposure();
    e->m_bSynthetic = true;
    s.AddExposure(e);
    {
        QFile old(Picture());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("stale");
    }
    Save(s, data);
    EXPECT_FALSE(QFile::exists(Picture()));
    EXPECT_TRUE(QFile::exists(Map()));
}
