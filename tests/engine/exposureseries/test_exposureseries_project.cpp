// The series' project keys and buffer files: a save/load round trip, the
// stored framing, and the failure paths (unwritable folder, write errors with
// old files present, truncated files, sizes and modes out of range).
#include "mp_test_guard.h"
#include "series_fixture.h"

#include "exposure/seriesbufferfile.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMap>
#include <QSettings>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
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

struct SProjectFixture : ::testing::Test {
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
    // The buffer files the project file names: in the generation it names,
    // or in the data folder itself for a project without one.
    QString Folder() const
    {
        QSettings settings(ini, QSettings::IniFormat);
        return CExposureSeries::ProjectBufferFolder(settings, data);
    }
    QString Picture() const { return Folder() + QStringLiteral("/CMap0000.dat"); }
    QString Map() const { return Folder() + QStringLiteral("/MWMap0000.dat"); }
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

    // The map file: a 48-byte header (magic, version, size, mode, flags,
    // payload length, checksums), then qCompress framing: 4-byte big-endian
    // length and a zlib stream.
    const QByteArray file = ReadFile(Map());
    ASSERT_GT(file.size(), 48 + 6);
    EXPECT_EQ(file.left(8), QByteArray("TQBUF\x1a\r\n", 8));
    EXPECT_EQ(qFromLittleEndian<quint32>(file.constData() + 8), 1u);
    EXPECT_EQ(qFromLittleEndian<quint32>(file.constData() + 12), W);
    EXPECT_EQ(qFromLittleEndian<quint32>(file.constData() + 16), H);
    EXPECT_EQ(qFromLittleEndian<quint32>(file.constData() + 20), 2u);
    EXPECT_EQ(qFromLittleEndian<qint32>(file.constData() + 24), -1);
    EXPECT_EQ(qFromLittleEndian<quint32>(file.constData() + 28), 1u);
    EXPECT_EQ(qFromLittleEndian<quint64>(file.constData() + 32), quint64(file.size() - 48));
    const QByteArray packed = file.mid(48);
    EXPECT_EQ(qFromLittleEndian<quint32>(file.constData() + 40), SeriesFileChecksum(packed.constData(), packed.size()));
    EXPECT_EQ(keys.value("Exposure0000/MapChecksum").toUInt(), qFromLittleEndian<quint32>(file.constData() + 40));
    const auto *b = reinterpret_cast<const unsigned char *>(packed.constData());
    EXPECT_EQ((unsigned(b[0]) << 24) | (unsigned(b[1]) << 16) | (unsigned(b[2]) << 8) | unsigned(b[3]), W * H * 2);
    EXPECT_EQ(b[4], 0x78); // zlib header
    const QByteArray raw = qUncompress(packed);
    ASSERT_EQ(raw.size(), int(W * H * 2));
    EXPECT_EQ(std::memcmp(raw.constData(), e->m_pusMWeight, raw.size()), 0);
    // The picture file records the mode it was transformed with.
    const QByteArray picture = ReadFile(Picture());
    ASSERT_GT(picture.size(), 48);
    EXPECT_EQ(qFromLittleEndian<quint32>(picture.constData() + 20), 6u);
    EXPECT_EQ(qFromLittleEndian<qint32>(picture.constData() + 24), 8);
    EXPECT_EQ(keys.value("Exposure0000/PictureChecksum").toUInt(),
              qFromLittleEndian<quint32>(picture.constData() + 40));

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

// Opening and saving a project without a change stores its picture again
// byte for byte, every time, also after it was moved and renamed and opened
// after a restart; each load shows the same picture as the first.
TEST_F(SProjectFixture, ReSavingAnUnchangedProjectStoresTheSameFiles)
{
    ForgetStoredSeriesFiles();
    {
        CExposureSeries first(CExposureSeries::eBatchSeries);
        first.AddExposure(PatternExposure());
        Save(first, data);
    }
    const QByteArray picture = ReadFile(Picture()), map = ReadFile(Map());
    ASSERT_GT(picture.size(), kSeriesFileHeaderBytes);
    std::vector<unsigned short> shown;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        if (round == 3) {
            // Moved and renamed, then opened by a new start of the program.
            const QString moved = dir.filePath(QStringLiteral("moved"));
            ASSERT_TRUE(QDir().mkpath(moved));
            const QString movedIni = moved + QStringLiteral("/renamed.torvale");
            const QString movedData = moved + QStringLiteral("/renamed.torvaledata");
            ASSERT_TRUE(QFile::rename(ini, movedIni));
            ASSERT_TRUE(QDir().rename(data, movedData));
            ini = movedIni;
            data = movedData;
            ForgetStoredSeriesFiles();
        }
        CExposureSeries opened(CExposureSeries::eBatchSeries);
        {
            SSinkScope scope;
            Load(opened, data);
            EXPECT_EQ(scope.sink.Count(2), 0);
        }
        ASSERT_EQ(opened.GetExposures().size(), 1);
        const CExposure *e = opened.GetExposures()[0];
        const std::vector<unsigned short> now(e->m_pusBuffer, e->m_pusBuffer + W * H * 3);
        if (round == 0)
            shown = now;
        else
            EXPECT_TRUE(now == shown) << "the loaded picture changed";
        // Saved twice: once after opening, once more without a change.
        for (int save = 0; save < 2; ++save) {
            {
                SSinkScope scope;
                Save(opened, data);
                EXPECT_TRUE(scope.sink.Has(QStringLiteral("Projekt gespeichert"), 0));
            }
            EXPECT_TRUE(ReadFile(Picture()) == picture) << "the stored picture changed, save " << save;
            EXPECT_TRUE(ReadFile(Map()) == map);
        }
    }
    ForgetStoredSeriesFiles();
}

// A link in the data folder where a generation lies (an uncommitted one,
// or the very generation the project file names) is never followed by the
// clean-up of a save: every file of the folder it points to stays. A
// committed generation that is a link is refused on load with a message.
TEST_F(SProjectFixture, LinksInTheDataFolderAreNeverFollowed)
{
    struct SCase {
        const char *name;
        bool committed; // the link takes the place of the committed generation
    };
    for (const SCase &c : {SCase{"spare generation", false}, SCase{"committed generation", true}}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir outside;
        ASSERT_TRUE(outside.isValid());
        const QString pictures = outside.filePath(QStringLiteral("Pictures"));
        ASSERT_TRUE(QDir().mkpath(pictures + QStringLiteral("/Holiday")));
        const QStringList files = {QStringLiteral("a.jpg"), QStringLiteral("CMap0000.dat"),
                                   QStringLiteral("Holiday/b.jpg")};
        for (const QString &name : files) {
            QFile f(pictures + QLatin1Char('/') + name);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(name.toUtf8());
        }
        QDir(data).removeRecursively();
        QFile::remove(ini);
        QDir().mkpath(data);

        CExposureSeries first(CExposureSeries::eBatchSeries);
        first.AddExposure(PatternExposure());
        Save(first, data);
        ASSERT_EQ(Folder(), data + QStringLiteral("/ExposureSeries.1"));
        QString link = data + QStringLiteral("/ExposureSeries.9");
        if (c.committed) {
            link = Folder();
            ASSERT_TRUE(QDir(link).removeRecursively());
        }
        ASSERT_TRUE(QFile::link(pictures, link));

        if (c.committed) {
            CExposureSeries loaded(CExposureSeries::eBatchSeries);
            SSinkScope scope;
            Load(loaded, data);
            EXPECT_TRUE(loaded.GetExposures().isEmpty());
            EXPECT_TRUE(scope.sink.Has(QStringLiteral("Eine Datei konnte nicht gelesen werden"), 2));
        }
        CExposureSeries second(CExposureSeries::eBatchSeries);
        second.AddExposure(PatternExposure());
        {
            SSinkScope scope;
            Save(second, data);
            EXPECT_TRUE(scope.sink.Has(QStringLiteral("Projekt gespeichert"), 0));
        }
        for (const QString &name : files)
            EXPECT_EQ(ReadFile(pictures + QLatin1Char('/') + name), name.toUtf8()) << name.toStdString();
        // The link went as a link; the new generation is a folder of its own.
        EXPECT_FALSE(QFileInfo(link).isSymLink());
        EXPECT_FALSE(QFileInfo(Folder()).isSymLink());
        CExposureSeries loaded(CExposureSeries::eBatchSeries);
        Load(loaded, data);
        EXPECT_EQ(loaded.GetExposures().size(), 1);
    }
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
    Save(second, data);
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
    struct SCase {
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

namespace {

// The picture a load gives for `source` saved with `mode`: the stored
// transform and back.
std::vector<unsigned short> Decoded(const unsigned short *source, unsigned w, unsigned h, int mode)
{
    std::vector<unsigned short> v(source, source + w * h * 3);
    EXPECT_EQ(MP_UI_ConvertToCompress(v.data(), int(w), int(h), mode), 0);
    EXPECT_EQ(MP_UI_ConvertFromCompress(v.data(), int(w), int(h), mode), 0);
    return v;
}

CExposure *OtherPatternExposure(unsigned w = W, unsigned h = H)
{
    CExposure *e = MakeExposure(w, h, PW, PH, 0);
    for (unsigned i = 0; i < w * h * 3; ++i)
        e->m_pusBuffer[i] = (unsigned short)(((i * 977u) ^ (i >> 3)) ^ 0x5555u);
    for (unsigned i = 0; i < w * h; ++i)
        e->m_pusMWeight[i] = (unsigned short)(i * 7919u);
    return e;
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Every file under a folder, by its path relative to it.
QMap<QString, QByteArray> Snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), ReadFile(path));
    }
    return files;
}

void Restore(const QString &folder, const QMap<QString, QByteArray> &files)
{
    QDir(folder).removeRecursively();
    for (auto it = files.begin(); it != files.end(); ++it) {
        const QString path = folder + QLatin1Char('/') + it.key();
        QDir().mkpath(QFileInfo(path).path());
        WriteFile(path, it.value());
    }
}

int g_StopAfterStep = 0;
bool StopAfterStep(int step) { return step < g_StopAfterStep; }

struct SModeWindow : Helper::IMainWindowServices {
    int mode = 8;
    int MT_SaveDataBuffer(int, QString *, unsigned char **, int *, int *, int *) override { return -2; }
    int MT_LoadDataBuffer(int, QString *, unsigned char **, int *, int *, int *) override { return -2; }
    int GetProjectSaveMode() const override { return mode; }
};

struct SWindowScope {
    SModeWindow window;
    mptest::SettingGuard<Helper::MainWindowServices, Helper::SetMainWindowServices> installed{&window};
};

enum EOutcome { eOld, eNew, eRefused, eOther };

} // namespace

// A save killed after each of its steps: the next load gives the previous
// project exactly, the new one exactly, or refuses with the usual message,
// never a picture of one save with the keys of the other.
TEST_F(SProjectFixture, InterruptedSaveLoadsOldOrNewOrIsRefused)
{
    CExposureSeries first(CExposureSeries::eBatchSeries);
    CExposure *a = PatternExposure();
    first.AddExposure(a);
    Save(first, data);
    const QByteArray oldIni = ReadFile(ini);
    const QMap<QString, QByteArray> oldData = Snapshot(data);
    const std::vector<unsigned short> pictureA = Decoded(a->m_pusBuffer, W, H, 8);
    const std::vector<unsigned short> mapA(a->m_pusMWeight, a->m_pusMWeight + W * H);

    CExposureSeries second(CExposureSeries::eBatchSeries);
    CExposure *b = OtherPatternExposure();
    second.AddExposure(b);
    const std::vector<unsigned short> pictureB = Decoded(b->m_pusBuffer, W, H, 8);
    const std::vector<unsigned short> mapB(b->m_pusMWeight, b->m_pusMWeight + W * H);

    // Steps: 1 picture written, 2 map written (both under temporary names),
    // 3 picture renamed, 4 map renamed (in the new generation), 5 project
    // file written; 6 runs all. The project file names the generation, so
    // until it is written the previous save loads whole.
    const EOutcome expected[] = {eOld, eOld, eOld, eOld, eNew, eNew};
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        // A project file of its own name per run: QSettings caches parsed
        // files by name.
        const QString runIni = dir.filePath(QStringLiteral("run%1.torvale").arg(k));
        WriteFile(runIni, oldIni);
        Restore(data, oldData);
        g_StopAfterStep = k;
        SetSeriesSaveStepHook(k <= 5 ? StopAfterStep : nullptr);
        {
            QSettings settings(runIni, QSettings::IniFormat);
            second.SaveProject(settings, data);
        }
        SetSeriesSaveStepHook(nullptr);

        CExposureSeries loaded(CExposureSeries::eBatchSeries);
        SSinkScope scope;
        {
            QSettings settings(runIni, QSettings::IniFormat);
            loaded.LoadProject(settings, data);
        }
        EOutcome outcome = eOther;
        if (loaded.GetExposures().isEmpty()) {
            if (scope.sink.Has(QStringLiteral("Projekt could not be loaded"), 2) &&
                scope.sink.Has(QStringLiteral("Eine Datei konnte nicht gelesen werden"), 2) &&
                !scope.sink.Has(QStringLiteral("Projekt geladen")))
                outcome = eRefused;
        } else {
            const CExposure *l = loaded.GetExposures()[0];
            const std::vector<unsigned short> picture(l->m_pusBuffer, l->m_pusBuffer + W * H * 3);
            const std::vector<unsigned short> map(l->m_pusMWeight, l->m_pusMWeight + W * H);
            if (picture == pictureA && map == mapA)
                outcome = eOld;
            else if (picture == pictureB && map == mapB)
                outcome = eNew;
            EXPECT_EQ(scope.sink.Count(2), 0);
        }
        EXPECT_EQ(outcome, expected[k - 1]);
    }
}

// Picture and map cannot be written (a nearly full disk): the project file
// keeps the previous save's keys, even after the container cleared it for
// the new save, and the next load gives the previous project exactly.
TEST_F(SProjectFixture, FailedWriteLeavesTheProjectFileAsItWas)
{
    CExposureSeries first(CExposureSeries::eBatchSeries);
    CExposure *a = PatternExposure();
    first.AddExposure(a);
    Save(first, data);
    const std::vector<unsigned short> pictureA = Decoded(a->m_pusBuffer, W, H, 8);

    constexpr unsigned W2 = 80, H2 = 60;
    CExposureSeries second(CExposureSeries::eBatchSeries);
    second.AddExposure(OtherPatternExposure(W2, H2));
    SSinkScope scope;
    {
        QSettings settings(ini, QSettings::IniFormat);
        settings.clear(); // what the project container does before a save
        settings.setValue("Version", 100);
        settings.setValue("SaveMode", 8);
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        small.rlim_cur = 16;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        second.SaveProject(settings, data);
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    } // the container's settings are written here
    EXPECT_TRUE(scope.sink.Has(QStringLiteral("Eine Datei konnte nicht geschrieben werden"), 2));
    EXPECT_FALSE(scope.sink.Has(QStringLiteral("Projekt gespeichert")));
    // Nothing of the failed save is left beside the previous generation.
    EXPECT_EQ(Snapshot(data).keys(), (QStringList{QStringLiteral("ExposureSeries.1/CMap0000.dat"),
                                                  QStringLiteral("ExposureSeries.1/MWMap0000.dat")}));
    {
        QSettings keys(ini, QSettings::IniFormat);
        EXPECT_EQ(keys.value("ExposureSeries/Width").toUInt(), W);
        EXPECT_EQ(keys.value("Exposure0000/FilePath").toString(), QStringLiteral("/pictures/IMG_0001.CR2"));
    }

    CExposureSeries loaded(CExposureSeries::eBatchSeries);
    Load(loaded, data);
    ASSERT_EQ(loaded.GetExposures().size(), 1);
    const CExposure *l = loaded.GetExposures()[0];
    EXPECT_TRUE(std::equal(pictureA.begin(), pictureA.end(), l->m_pusBuffer));
    EXPECT_EQ(std::memcmp(l->m_pusMWeight, a->m_pusMWeight, W * H * 2), 0);
}

// A picture is decoded with the mode it was saved with, whatever mode the
// program is in when it loads: files of this format carry their mode, files
// of older saves (no header) go by the project's "SaveMode", or 3 without it.
TEST_F(SProjectFixture, LoadDecodesWithTheModeTheFileWasSavedWith)
{
    // 16 x 16 holds whole 8 x 8 blocks and values of both parities in every
    // row: each mode's round trip loses something different.
    constexpr unsigned N = 16;
    CExposure *source = MakeExposure(N, N, 8, 8, 0);
    unsigned seed = 12345u;
    for (unsigned i = 0; i < N * N * 3; ++i) {
        seed = seed * 1103515245u + 12345u;
        source->m_pusBuffer[i] = (unsigned short)(seed >> 8);
    }
    for (unsigned i = 0; i < N * N; ++i)
        source->m_pusMWeight[i] = (unsigned short)(i * 31u);
    CExposureSeries saved(CExposureSeries::eBatchSeries);
    saved.AddExposure(source);

    struct SRow {
        int saveMode;
        bool legacy;       // written without header, as older saves did
        bool storeModeKey; // the project file holds "SaveMode"
    };
    const SRow rows[] = {{8, false, true}, {4, false, true}, {3, false, true}, {2, false, false},
                         {8, true, true},  {4, true, true},  {3, true, false}};
    int run = 0;
    for (const SRow &row : rows) {
        const std::vector<unsigned short> expected = Decoded(source->m_pusBuffer, N, N, row.saveMode);
        for (int current : {8, 4, 1, 2, 0}) {
            SCOPED_TRACE(::testing::Message()
                         << "saved " << row.saveMode << (row.legacy ? " (old format)" : "") << ", current " << current);
            const QString runIni = dir.filePath(QStringLiteral("mode%1.torvale").arg(run++));
            SWindowScope window;
            if (row.legacy) {
                std::vector<unsigned short> stored(source->m_pusBuffer, source->m_pusBuffer + N * N * 3);
                ASSERT_EQ(MP_UI_ConvertToCompress(stored.data(), N, N, row.saveMode), 0);
                WriteFile(Picture(), qCompress(reinterpret_cast<const uchar *>(stored.data()), N * N * 6));
                WriteFile(Map(), qCompress(reinterpret_cast<const uchar *>(source->m_pusMWeight), N * N * 2));
                QSettings s(runIni, QSettings::IniFormat);
                s.setValue("ExposureSeries/Size", 1);
                s.setValue("ExposureSeries/Width", N);
                s.setValue("ExposureSeries/Height", N);
                s.setValue("ExposureSeries/WidthPrev", 8);
                s.setValue("ExposureSeries/HeightPrev", 8);
            } else {
                window.window.mode = row.saveMode;
                QSettings s(runIni, QSettings::IniFormat);
                SSinkScope scope;
                saved.SaveProject(s, data);
                ASSERT_TRUE(scope.sink.Has(QStringLiteral("Projekt gespeichert")));
            }
            if (row.storeModeKey) {
                QSettings s(runIni, QSettings::IniFormat);
                s.setValue("SaveMode", row.saveMode);
            }

            window.window.mode = current;
            CExposureSeries loaded(CExposureSeries::eBatchSeries);
            SSinkScope scope;
            {
                QSettings s(runIni, QSettings::IniFormat);
                loaded.LoadProject(s, data);
            }
            ASSERT_EQ(loaded.GetExposures().size(), 1);
            // Files without header and without checksums load with a warning
            // for each that stays on screen.
            EXPECT_EQ(scope.sink.Count(2), row.legacy ? 2 : 0);
            const CExposure *l = loaded.GetExposures()[0];
            EXPECT_TRUE(std::equal(expected.begin(), expected.end(), l->m_pusBuffer));
            EXPECT_EQ(std::memcmp(l->m_pusMWeight, source->m_pusMWeight, N * N * 2), 0);
        }
    }
}

// Buffer files that do not belong to the project file are refused before
// anything is allocated, with the usual message naming the file.
TEST_F(SProjectFixture, ForeignOrDamagedBufferFilesAreRefused)
{
    CExposureSeries saved(CExposureSeries::eBatchSeries);
    saved.AddExposure(PatternExposure());
    Save(saved, data);
    const QByteArray ini0 = ReadFile(ini), picture0 = ReadFile(Picture()), map0 = ReadFile(Map());

    // Files of another save of another size, and of the same size.
    const QString otherFolder = dir.filePath(QStringLiteral("other"));
    QDir().mkpath(otherFolder);
    QByteArray smallPicture, samePicture, sameMap;
    {
        CExposureSeries other(CExposureSeries::eBatchSeries);
        other.AddExposure(OtherPatternExposure(W / 2, H / 2));
        QSettings s(dir.filePath(QStringLiteral("other1.ini")), QSettings::IniFormat);
        other.SaveProject(s, otherFolder);
        smallPicture = ReadFile(CExposureSeries::ProjectBufferFolder(s, otherFolder) + QStringLiteral("/CMap0000.dat"));
    }
    {
        CExposureSeries other(CExposureSeries::eBatchSeries);
        other.AddExposure(OtherPatternExposure());
        QSettings s(dir.filePath(QStringLiteral("other2.ini")), QSettings::IniFormat);
        other.SaveProject(s, otherFolder);
        const QString otherFiles = CExposureSeries::ProjectBufferFolder(s, otherFolder);
        samePicture = ReadFile(otherFiles + QStringLiteral("/CMap0000.dat"));
        sameMap = ReadFile(otherFiles + QStringLiteral("/MWMap0000.dat"));
    }
    ASSERT_FALSE(smallPicture.isEmpty());
    ASSERT_FALSE(samePicture.isEmpty());
    ASSERT_FALSE(sameMap.isEmpty());
    auto flipped = [](QByteArray bytes, int at) {
        bytes[at] = char(bytes[at] ^ 0x01);
        return bytes;
    };
    QByteArray newerVersion = picture0;
    qToLittleEndian<quint32>(2, newerVersion.data() + 8);

    struct SCase {
        const char *name;
        QByteArray picture, map;
        const char *refusedFile;
    };
    const SCase cases[] = {
        {"picture missing", QByteArray(), map0, "CMap0000.dat"},
        {"picture of another size", smallPicture, map0, "CMap0000.dat"},
        {"picture of another save", samePicture, map0, "CMap0000.dat"},
        {"map of another save", picture0, sameMap, "MWMap0000.dat"},
        {"header cut short", picture0.left(30), map0, "CMap0000.dat"},
        {"header damaged", flipped(picture0, 14), map0, "CMap0000.dat"},
        {"payload damaged", flipped(picture0, picture0.size() - 10), map0, "CMap0000.dat"},
        {"payload cut short", picture0.left(picture0.size() - 1), map0, "CMap0000.dat"},
        {"newer format version", newerVersion, map0, "CMap0000.dat"},
    };
    int run = 0;
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString runIni = dir.filePath(QStringLiteral("case%1.torvale").arg(run++));
        WriteFile(runIni, ini0);
        QFile::remove(Picture());
        if (!c.picture.isNull())
            WriteFile(Picture(), c.picture);
        WriteFile(Map(), c.map);
        CExposureSeries loaded(CExposureSeries::eBatchSeries);
        SSinkScope scope;
        {
            QSettings s(runIni, QSettings::IniFormat);
            loaded.LoadProject(s, data);
        }
        EXPECT_TRUE(loaded.GetExposures().isEmpty());
        EXPECT_TRUE(scope.sink.Has(QStringLiteral("Eine Datei konnte nicht gelesen werden"), 2));
        EXPECT_TRUE(scope.sink.Has(QString::fromLatin1(c.refusedFile), 2));
        EXPECT_TRUE(scope.sink.Has(QStringLiteral("Projekt could not be loaded"), 2));
        EXPECT_FALSE(scope.sink.Has(QStringLiteral("Projekt geladen")));
    }
}

// Project files of a few bytes whose sizes no file backs: the largest
// picture without buffer files, a synthetic exposure at that size without
// its map file (the one file a synthetic exposure keeps), and a headerless
// picture of 21 bytes whose compressed length claims the largest picture.
// Each is refused for its file before its buffers of several GB are
// allocated (under an address-space limit that would not hold them).
TEST_F(SProjectFixture, SizesNoFileCanBackAreRefusedBeforeAllocating)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "an address-space limit cannot be set under a sanitizer";
#endif
    const QByteArray head = "[ExposureSeries]\nSize=1\nWidth=16383\nHeight=16383\nWidthPrev=1000\nHeightPrev=1000\n";
    QByteArray claim = QByteArray::fromHex("5ffd0006") + QByteArray::fromHex("789c") + QByteArray(15, '\0');
    ASSERT_EQ(claim.size(), 21);
    ASSERT_EQ(qFromBigEndian<quint32>(claim.constData()), 16383u * 16383u * 6u);
    struct SCase {
        const char *name;
        QByteArray ini, picture;
        const char *refusedFile;
    } cases[] = {
        {"no files", head + "[Exposure0000]\nFileName=a.jpg\nMaster=true\n", QByteArray(), "CMap0000.dat"},
        {"synthetic without map", head + "[Exposure0000]\nSynthetic=true\n", QByteArray(), "MWMap0000.dat"},
        {"21-byte picture", head + "[Exposure0000]\nMaster=true\n", claim, "CMap0000.dat"},
    };
    EXPECT_LE(cases[1].ini.size(), 110);
    int run = 0;
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString runIni = dir.filePath(QStringLiteral("claim%1.torvale").arg(run++));
        WriteFile(runIni, c.ini);
        QFile::remove(data + QStringLiteral("/CMap0000.dat"));
        if (!c.picture.isEmpty())
            WriteFile(data + QStringLiteral("/CMap0000.dat"), c.picture);
        rlimit old{};
        getrlimit(RLIMIT_AS, &old);
        rlimit small = old;
        small.rlim_cur = 2ull << 30; // well below the 16383 x 16383 buffers
        if (old.rlim_max != RLIM_INFINITY && old.rlim_max < small.rlim_cur)
            small.rlim_cur = old.rlim_max;
        ASSERT_EQ(setrlimit(RLIMIT_AS, &small), 0);
        CExposureSeries loaded(CExposureSeries::eBatchSeries);
        SSinkScope scope;
        {
            QSettings s(runIni, QSettings::IniFormat);
            loaded.LoadProject(s, data);
        }
        setrlimit(RLIMIT_AS, &old);
        EXPECT_TRUE(loaded.GetExposures().isEmpty());
        EXPECT_TRUE(scope.sink.Has(QString::fromLatin1(c.refusedFile), 2));
        EXPECT_TRUE(scope.sink.Has(QStringLiteral("Projekt could not be loaded"), 2));
        EXPECT_FALSE(scope.sink.Has(QStringLiteral("Eine Datei konnte nicht gelesen werden"), 0));
    }
}

// Files without header, as older saves wrote them, can only be checked by
// their length (a 24 x 16 picture has the length of a 16 x 24 one): they
// load silently only when the project lists their checksums and these
// match, are refused when they do not, and load with a warning that the
// project may be damaged when the project lists none.
TEST_F(SProjectFixture, HeaderlessFilesAreCheckedOrWarnedAbout)
{
    constexpr unsigned N = 16;
    CExposure *source = MakeExposure(N, N, 8, 8, 0);
    for (unsigned i = 0; i < N * N * 3; ++i)
        source->m_pusBuffer[i] = (unsigned short)(i * 2654435761u >> 7);
    for (unsigned i = 0; i < N * N; ++i)
        source->m_pusMWeight[i] = (unsigned short)(i * 31u);
    std::vector<unsigned short> stored(source->m_pusBuffer, source->m_pusBuffer + N * N * 3);
    ASSERT_EQ(MP_UI_ConvertToCompress(stored.data(), N, N, 3), 0);
    const QByteArray picture = qCompress(reinterpret_cast<const uchar *>(stored.data()), N * N * 6);
    const QByteArray map = qCompress(reinterpret_cast<const uchar *>(source->m_pusMWeight), N * N * 2);
    const std::vector<unsigned short> expected = Decoded(source->m_pusBuffer, N, N, 3);
    delete source;

    enum EKeys { eNone, eMatching, eOtherPicture };
    struct SCase {
        const char *name;
        EKeys keys;
        bool loads;
        int warnings; // kept open (type 2) and naming a buffer file
    } cases[] = {{"no checksums", eNone, true, 2},
                 {"matching checksums", eMatching, true, 0},
                 {"picture checksum of another file", eOtherPicture, false, 0}};
    int run = 0;
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(data + QStringLiteral("/CMap0000.dat"), picture);
        WriteFile(data + QStringLiteral("/MWMap0000.dat"), map);
        const QString runIni = dir.filePath(QStringLiteral("old%1.torvale").arg(run++));
        {
            QSettings s(runIni, QSettings::IniFormat);
            s.setValue("ExposureSeries/Size", 1);
            s.setValue("ExposureSeries/Width", N);
            s.setValue("ExposureSeries/Height", N);
            s.setValue("ExposureSeries/WidthPrev", 8);
            s.setValue("ExposureSeries/HeightPrev", 8);
            if (c.keys != eNone) {
                const quint32 crc = SeriesFileChecksum(picture.constData(), picture.size());
                s.setValue("Exposure0000/PictureChecksum", c.keys == eMatching ? crc : crc ^ 1u);
                s.setValue("Exposure0000/MapChecksum", SeriesFileChecksum(map.constData(), map.size()));
            }
        }
        CExposureSeries loaded(CExposureSeries::eBatchSeries);
        SSinkScope scope;
        {
            QSettings s(runIni, QSettings::IniFormat);
            loaded.LoadProject(s, data);
        }
        int warnings = 0;
        for (const auto &m : scope.sink.messages)
            if (m.type == 2 && m.text.contains(QStringLiteral("Das Projekt kann beschädigt sein")) &&
                m.text.contains(QStringLiteral("Map0000.dat")))
                ++warnings;
        EXPECT_EQ(warnings, c.warnings);
        ASSERT_EQ(loaded.GetExposures().size(), c.loads ? 1 : 0);
        if (!c.loads) {
            EXPECT_TRUE(scope.sink.Has(QStringLiteral("CMap0000.dat"), 2));
            continue;
        }
        EXPECT_EQ(scope.sink.Count(2), c.warnings);
        const CExposure *l = loaded.GetExposures()[0];
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), l->m_pusBuffer));
    }
}

// A project file that cannot be written is found before any buffer file is
// written: the save reports it, and the data folder stays as it was.
TEST_F(SProjectFixture, AnUnwritableProjectFileIsFoundFirst)
{
    CExposureSeries first(CExposureSeries::eBatchSeries);
    first.AddExposure(PatternExposure());
    Save(first, data);
    const QMap<QString, QByteArray> before = Snapshot(data);

    // A folder in place of the project file cannot be written, even by root.
    const QString blocked = dir.filePath(QStringLiteral("blocked.torvale"));
    ASSERT_TRUE(QDir().mkpath(blocked));
    CExposureSeries second(CExposureSeries::eBatchSeries);
    second.AddExposure(OtherPatternExposure());
    SSinkScope scope;
    {
        QSettings settings(blocked, QSettings::IniFormat);
        second.SaveProject(settings, data);
    }
    EXPECT_TRUE(scope.sink.Has(QStringLiteral("Eine Datei konnte nicht geschrieben werden"), 2));
    EXPECT_TRUE(scope.sink.Has(QStringLiteral("blocked.torvale"), 2));
    EXPECT_FALSE(scope.sink.Has(QStringLiteral("Projekt gespeichert")));
    EXPECT_EQ(Snapshot(data), before);
}

// A full disk when the project file is written (the buffer files fit, the
// larger project file does not): the save reports it, the new generation
// goes again, and the project file and its files load as before.
TEST_F(SProjectFixture, AProjectFileThatDoesNotFitKeepsThePreviousSave)
{
    constexpr unsigned N = 16;
    auto exposure = [](unsigned salt) {
        CExposure *e = MakeExposure(N, N, 8, 8, 0);
        for (unsigned i = 0; i < N * N * 3; ++i)
            e->m_pusBuffer[i] = (unsigned short)(i * 40503u + salt);
        for (unsigned i = 0; i < N * N; ++i)
            e->m_pusMWeight[i] = (unsigned short)(i * 31u + salt);
        return e;
    };
    CExposureSeries first(CExposureSeries::eBatchSeries);
    CExposure *a = exposure(0);
    first.AddExposure(a);
    {
        // Other participants' keys make the project file larger than both
        // buffer files.
        QSettings settings(ini, QSettings::IniFormat);
        settings.setValue("PresetsDock/Notes", QString(64 * 1024, QLatin1Char('n')));
        first.SaveProject(settings, data);
    }
    const QByteArray oldIni = ReadFile(ini);
    const QMap<QString, QByteArray> oldData = Snapshot(data);
    for (auto it = oldData.begin(); it != oldData.end(); ++it)
        ASSERT_LT(it.value().size(), 16 * 1024) << it.key().toStdString();

    CExposureSeries second(CExposureSeries::eBatchSeries);
    second.AddExposure(exposure(7));
    SSinkScope scope;
    {
        QSettings settings(ini, QSettings::IniFormat);
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        small.rlim_cur = 16 * 1024;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        second.SaveProject(settings, data);
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }
    EXPECT_TRUE(scope.sink.Has(QStringLiteral("Eine Datei konnte nicht geschrieben werden"), 2));
    EXPECT_FALSE(scope.sink.Has(QStringLiteral("Projekt gespeichert")));
    EXPECT_EQ(ReadFile(ini), oldIni);
    EXPECT_EQ(Snapshot(data), oldData);

    CExposureSeries loaded(CExposureSeries::eBatchSeries);
    Load(loaded, data);
    ASSERT_EQ(loaded.GetExposures().size(), 1);
    const std::vector<unsigned short> pictureA = Decoded(a->m_pusBuffer, N, N, 8);
    EXPECT_TRUE(std::equal(pictureA.begin(), pictureA.end(), loaded.GetExposures()[0]->m_pusBuffer));
}

// ------------------------------------------------------------------ killed saves

namespace {

constexpr unsigned KW = 256, KH = 192;
const char kLoopFolder[] = "QUORVELS_TEST_SAVE_LOOP";

CExposure *KillPattern(unsigned salt)
{
    CExposure *e = MakeExposure(KW, KH, KW / 2, KH / 2, 0);
    for (unsigned i = 0; i < KW * KH * 3; ++i)
        e->m_pusBuffer[i] = (unsigned short)((i * 2654435761u >> 9) + salt * 977u);
    for (unsigned i = 0; i < KW * KH; ++i)
        e->m_pusMWeight[i] = (unsigned short)(i * 13u + salt);
    e->m_bMaster = true;
    return e;
}

} // namespace

// The process that the test below starts and kills: it saves two projects
// in turn, as fast as it can, into the folder it is given.
TEST(ProjectSaveLoop, ChildSavesUntilKilled)
{
    const QByteArray folder = qgetenv(kLoopFolder);
    if (folder.isEmpty())
        GTEST_SKIP() << "run by KilledSavesLeaveALoadableProject";
    // Killed, this process never removes its own temporary home.
    QDir(QString::fromLocal8Bit(qgetenv("HOME"))).removeRecursively();
    InitLibrary();
    MP_UI_SetBufferCompressionMode(1);
    const QString dir = QString::fromLocal8Bit(folder);
    CExposureSeries a(CExposureSeries::eBatchSeries), b(CExposureSeries::eBatchSeries);
    a.AddExposure(KillPattern(1));
    b.AddExposure(KillPattern(2));
    WriteFile(dir + QStringLiteral("/ready"), "1");
    for (unsigned i = 0;; ++i) {
        QSettings settings(dir + QStringLiteral("/p.torvale"), QSettings::IniFormat);
        (i % 2 == 0 ? b : a).SaveProject(settings, dir + QStringLiteral("/p.torvaledata"));
        // How far it got, for the parent's measure of one save.
        WriteFile(dir + QStringLiteral("/saves"), QByteArray::number(i + 1));
    }
}

// The kills are split into this many tests that run side by side, each
// taking one run of consecutive kills from a project of its own.
constexpr int kKillShards = 2;

struct SProjectFixtureSharded : SProjectFixture, ::testing::WithParamInterface<int> {};

// A save killed (SIGKILL) at a few hundred random moments: after every kill
// the project loads, as one of the two saves whole; no file under a final
// name is partial, and no target has more than one temporary file.
TEST_P(SProjectFixtureSharded, KilledSavesLeaveALoadableProject)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "hundreds of processes under a sanitizer take too long";
#endif
    CExposureSeries a(CExposureSeries::eBatchSeries), b(CExposureSeries::eBatchSeries);
    CExposure *ea = KillPattern(1), *eb = KillPattern(2);
    a.AddExposure(ea);
    b.AddExposure(eb);
    Save(a, data);
    const std::vector<unsigned short> pictureA = Decoded(ea->m_pusBuffer, KW, KH, 8);
    const std::vector<unsigned short> pictureB = Decoded(eb->m_pusBuffer, KW, KH, 8);

    const QByteArray self = QFile::encodeName(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
    const QByteArray filter = "--gtest_filter=ProjectSaveLoop.ChildSavesUntilKilled";
    const QByteArray env = QByteArray(kLoopFolder) + "=" + QFile::encodeName(dir.path());
    const QString ready = dir.filePath(QStringLiteral("ready"));
    std::srand(20240117u);
    int loadsA = 0, loadsB = 0;
    constexpr int kKills = 200;
    // Kill moments are spread over about two saves of the child, as long as
    // a save takes on this machine now; measured again every 20 kills, as the
    // machine's load changes.
    int killWindowUs = 40000;
    const QString saves = dir.filePath(QStringLiteral("saves"));
    // Each shard's run starts with a measure (a multiple of 20) and draws
    // the same kill moments as one test of all the kills would.
    static_assert(kKills % (20 * kKillShards) == 0, "a shard starts with a measure");
    const int first = GetParam() * (kKills / kKillShards), end = first + kKills / kKillShards;
    for (int k = 0; k < kKills; ++k) {
        if (k < first || k >= end) {
            if (k % 20 != 0)
                (void)std::rand();
            continue;
        }
        SCOPED_TRACE(k);
        const pid_t pid = fork();
        if (pid == 0) {
            const int null = ::open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            putenv(const_cast<char *>(env.constData()));
            execl(self.constData(), self.constData(), filter.constData(), static_cast<char *>(nullptr));
            _exit(127);
        }
        ASSERT_GT(pid, 0);
        for (int wait = 0; wait < 4000 && !QFile::exists(ready); ++wait)
            usleep(5000);
        ASSERT_TRUE(QFile::exists(ready));
        if (k % 20 == 0) {
            QElapsedTimer clock;
            clock.start();
            while (ReadFile(saves).toInt() < 2 && clock.elapsed() < 1000)
                usleep(1000);
            killWindowUs = int(std::clamp<qint64>(clock.nsecsElapsed() / 1000, 2000, 1000000));
        } else {
            usleep(useconds_t(std::rand() % killWindowUs));
        }
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        QFile::remove(ready);
        QFile::remove(saves);

        // No partial file under a final name; one temporary file per target
        // at most.
        QMap<QString, int> temporaries;
        QDirIterator it(data, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo fi(it.next());
            const QString name = fi.fileName();
            if (name.endsWith(QLatin1String(".saving"))) {
                ++temporaries[name];
                continue;
            }
            // The lock of the killed writer holds no content of the project;
            // the next save takes it over.
            if (name.startsWith(QLatin1String("project.lock")))
                continue;
            ASSERT_TRUE(name == QLatin1String("CMap0000.dat") || name == QLatin1String("MWMap0000.dat"))
                << fi.filePath().toStdString();
            SSeriesFileHeader header;
            EXPECT_EQ(InspectSeriesFile(fi.filePath(), 0, &header), eSeriesFileHeadered) << fi.filePath().toStdString();
        }
        for (const QString &entry : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
            // QSettings' lock files (and QLockFile's removal markers) hold
            // no content; a stale one is taken over by the next writer.
            if (entry.startsWith(QLatin1String("p.torvale.")) && !entry.contains(QLatin1String(".lock")))
                ++temporaries[QStringLiteral("p.torvale")];
        for (auto t = temporaries.begin(); t != temporaries.end(); ++t)
            EXPECT_LE(t.value(), 1) << t.key().toStdString();

        // The project loads whole: a copy of the project file under a name
        // of its own, as QSettings keeps parsed files by name.
        const QString copy = dir.filePath(QStringLiteral("check%1.torvale").arg(k));
        ASSERT_TRUE(QFile::copy(ini, copy));
        CExposureSeries loaded(CExposureSeries::eBatchSeries);
        SSinkScope scope;
        {
            QSettings settings(copy, QSettings::IniFormat);
            loaded.LoadProject(settings, data);
        }
        QFile::remove(copy);
        ASSERT_EQ(loaded.GetExposures().size(), 1);
        EXPECT_EQ(scope.sink.Count(2), 0);
        const CExposure *l = loaded.GetExposures()[0];
        const std::vector<unsigned short> picture(l->m_pusBuffer, l->m_pusBuffer + KW * KH * 3);
        const bool isA = picture == pictureA && std::memcmp(l->m_pusMWeight, ea->m_pusMWeight, KW * KH * 2) == 0;
        const bool isB = picture == pictureB && std::memcmp(l->m_pusMWeight, eb->m_pusMWeight, KW * KH * 2) == 0;
        EXPECT_TRUE(isA || isB);
        loadsA += isA ? 1 : 0;
        loadsB += isB ? 1 : 0;
        if (HasFatalFailure() || (HasFailure() && k > 3))
            break;
    }
    // The kills came at different moments of the loop.
    EXPECT_GT(loadsA, 0);
    EXPECT_GT(loadsB, 0);
    std::printf("killed saves: %d loaded the first project, %d the second\n", loadsA, loadsB);
}

INSTANTIATE_TEST_SUITE_P(Shard, SProjectFixtureSharded, ::testing::Range(0, kKillShards));
