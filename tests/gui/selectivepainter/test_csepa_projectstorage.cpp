// The selective painting data of a project: a save and a load give back
// every bit, a re-save leaves no stale file, old and newer file versions,
// and saves or loads that go wrong.
#include "buffer_job_services.h"
#include "open_window_document.h"
#include "sepa_storage_fixture.h"
#include "selectivepainter/cselectivepainter.h"
#include "selectivepainter/csepa_imagecontainer.h"
#include "selectivepainter/csepa_maskcontainer.h"
#include "selectivepainter/csepa_paintparamset.h"
#include "selectivepainter/csepa_projectstorage.h"
#include "helper/helper_services.h"
#include "mp_address_limit.h"
#include "pipeline_test_util.h"

#include "MP_calc.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using D = CSePa_MaskDescription;
using sepatest::Files;
using sepatest::Paint;
using sepatest::SPainter;

struct SSink : Helper::IProgressSink {
    struct SMessage {
        int category;
        QString text;
        int type;
    };
    std::vector<SMessage> messages;
    void OpenCategory(unsigned int, bool) override {}
    void SetTitle(const QString &) override {}
    void AddMessage(int c, const QString &t, int type) override { messages.push_back({c, t, type}); }
    void AddMessage(int c, const QString &t, int type, float) override { messages.push_back({c, t, type}); }
    void AddProgress(int, float) override {}
    int Count(int category, int type) const
    {
        return int(std::count_if(messages.begin(), messages.end(),
                                 [&](const SMessage &m) { return m.category == category && m.type == type; }));
    }
};

const D kStd3(D::eTypeStandard, 3u);
const D kStd8(D::eTypeStandard, 8u);
const D kCom1(D::eTypeComposite, 1u);

// Masks and pictures of 6 x 4 with something in every kind of record.
void Populate(SPainter &s)
{
    s.masks.tCreateMasks(Helper::CSize(6, 4));
    CSePa_MaskBuffer &m = *s.masks.AccessMaskBuffer(kStd3);
    Paint(m.GetData(), m.PixelValues(), 3);
    m.Param().bOccupied = m.Param().bActive = true;
    m.Param().fIntensityRel = 0.3f;
    m.Param().iLayerFX = 5;
    SSePa_MaskParam &com = s.masks.GetParam(kCom1);
    com.strCOM_ImagePath = "/pictures/überall.jpg";
    com.fCOM_LuminanceRel = 0.8f;
    com.iCOM_OriginalWidth = 300;
    s.images.tCreateImages(Helper::CSize(6, 4));
    CSePa_ImageBuffer &image = *s.images.AccessCompositeImageBuffer(2);
    Paint(image.GetData(), image.PixelValues(), 7);
    image.Param().bOccupied = true;
    s.paint.Init(0.5f);
    s.paint.GetPaintParam(kCom1).SetEdgeDetectRel(0.2f);
}

QStringList Entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

struct SFixture : sepatest::SStorageFixture {
    SSink sink;
    void SetUp() override
    {
        SStorageFixture::SetUp();
        Helper::SetProgressSink(&sink);
    }
    void TearDown() override
    {
        Helper::SetProgressSink(nullptr);
        SStorageFixture::TearDown();
    }
    QString Ini() const { return data.filePath("SelectivePainter/SelectivePainter.ini"); }
};

} // namespace

using SePaProjectStorage = SFixture;

TEST_F(SePaProjectStorage, SaveThenLoadGivesBackEveryBit)
{
    MP_UI_SetBufferCompressionMode(1);
    SPainter a;
    Populate(a);
    ASSERT_TRUE(a.storage.Save(data.path()));
    EXPECT_EQ(Entries(data.path()), QStringList{"SelectivePainter"});
    EXPECT_EQ(Entries(Folder()), (QStringList{"CompositeImage02.dat", "SelectivePainter.ini", "StandardMask03.dat"}));

    // Read back with the compression switch turned the other way.
    MP_UI_SetBufferCompressionMode(0);
    SPainter b;
    b.storage.Load(data.path(), sepatest::kPicture);
    EXPECT_EQ(sink.messages.size(), 0u);
    ASSERT_TRUE(b.masks.IsCreated());
    const CSePa_MaskBuffer &m = *b.masks.AccessMaskBuffer(kStd3);
    const CSePa_MaskBuffer &original = *a.masks.AccessMaskBuffer(kStd3);
    EXPECT_TRUE(std::equal(m.GetData(), m.GetData() + m.PixelValues(), original.GetData()));
    EXPECT_TRUE(m.Param().bActive);
    EXPECT_FLOAT_EQ(m.Param().fIntensityRel, 0.3f);
    EXPECT_EQ(m.Param().iLayerFX, 5);
    EXPECT_EQ(b.masks.GetParam(kCom1).strCOM_ImagePath, QString("/pictures/überall.jpg"));
    EXPECT_EQ(b.masks.GetParam(kCom1).iCOM_OriginalWidth, 300);
    const CSePa_ImageBuffer &image = *b.images.AccessCompositeImageBuffer(2);
    EXPECT_TRUE(std::equal(image.GetData(), image.GetData() + image.PixelValues(),
                           a.images.AccessCompositeImageBuffer(2)->GetData()));
    EXPECT_FALSE(b.images.AccessCompositeImageBuffer(0)->Param().bOccupied);
    EXPECT_FLOAT_EQ(b.paint.GetPaintParam(kCom1).User().m_fEdgeDetectRel, 0.2f);

    // Saved again without the window opened in between: the same files,
    // brush records included.
    MP_UI_SetBufferCompressionMode(1);
    QTemporaryDir other;
    ASSERT_TRUE(b.storage.Save(other.path()));
    EXPECT_EQ(Files(other.filePath("SelectivePainter")), Files(Folder()));
}

TEST_F(SePaProjectStorage, ResaveLeavesNoStaleFile)
{
    SPainter s;
    Populate(s);
    ASSERT_TRUE(s.storage.Save(data.path()));
    ASSERT_TRUE(QFile::exists(data.filePath("SelectivePainter/StandardMask03.dat")));
    s.masks.AccessMaskBuffer(kStd3)->Param().bOccupied = false;
    ASSERT_TRUE(s.storage.Save(data.path()));
    EXPECT_FALSE(QFile::exists(data.filePath("SelectivePainter/StandardMask03.dat")));
    EXPECT_EQ(Entries(data.path()), QStringList{"SelectivePainter"}); // no temporary folder left
    QSettings ini(Ini(), QSettings::IniFormat);
    EXPECT_EQ(ini.value("Mask_Standard_03/bOccupied").toString(), QString("false"));
    EXPECT_EQ(ini.value("VersionMajor").toInt(), 2);
}

TEST_F(SePaProjectStorage, NothingToSaveWritesTheVersionOnly)
{
    SPainter s;
    ASSERT_TRUE(s.storage.Save(data.path()));
    QSettings ini(Ini(), QSettings::IniFormat);
    EXPECT_EQ(ini.allKeys(), (QStringList{"VersionMajor", "VersionMinor"}));
    SPainter b;
    b.storage.Load(data.path(), sepatest::kPicture);
    EXPECT_FALSE(b.masks.IsCreated());
    EXPECT_FALSE(b.images.IsCreated());
}

TEST_F(SePaProjectStorage, Version1FileIsConverted)
{
    QDir(data.path()).mkdir("SelectivePainter");
    {
        QSettings ini(Ini(), QSettings::IniFormat);
        ini.setValue("VersionMajor", 1);
        ini.setValue("VersionMinor", 3);
        ini.setValue("MaskResolution", QSize(6, 4));
        ini.setValue("Mask_Composite_02/bOccupied", false);
        ini.setValue("Type_Composite_02/bActive", true);
        ini.setValue("Type_Composite_02/fIntensityRel", 0.5f);
        ini.setValue("Type_Composite_02/fCOM_ZoomRel", 0.25f);
    }
    SPainter s;
    s.storage.Load(data.path(), sepatest::kPicture);
    const D com2(D::eTypeComposite, 2u);
    ASSERT_TRUE(s.masks.IsCreated());
    EXPECT_TRUE(s.masks.AccessMaskBuffer(com2)->Param().bActive);
    EXPECT_FLOAT_EQ(s.masks.AccessMaskBuffer(com2)->Param().fIntensityRel, 0.5f);
    EXPECT_FLOAT_EQ(s.masks.GetParam(com2).fCOM_ZoomRel, 0.25f);
    ASSERT_TRUE(s.storage.Save(data.path()));
    QSettings ini(Ini(), QSettings::IniFormat);
    EXPECT_EQ(ini.value("VersionMajor").toInt(), 2);
    EXPECT_EQ(ini.value("Mask_Composite_02/bActive").toString(), QString("true"));
}

// Data of a newer version is reported, never loaded and never erased.
TEST_F(SePaProjectStorage, NewerVersionIsReportedAndKept)
{
    QDir(data.path()).mkdir("SelectivePainter");
    {
        QSettings ini(Ini(), QSettings::IniFormat);
        ini.setValue("VersionMajor", 3);
        ini.setValue("MaskResolution", QSize(6, 4));
        ini.setValue("Mask_Standard_00/bOccupied", true);
        ini.setValue("SomethingNew/value", 42);
    }
    QFile dat(data.filePath("SelectivePainter/StandardMask00.dat"));
    ASSERT_TRUE(dat.open(QIODevice::WriteOnly));
    dat.write(QByteArray(48, '\x11'));
    dat.close();
    const QMap<QString, QByteArray> before = Files(Folder());

    SPainter s;
    s.storage.Load(data.path(), sepatest::kPicture);
    EXPECT_FALSE(s.masks.IsCreated());
    EXPECT_EQ(sink.Count(10, 1), 1);
    // The window opened and painted meanwhile: the save still keeps the data.
    Populate(s);
    ASSERT_TRUE(s.storage.Save(data.path()));
    EXPECT_EQ(Files(Folder()), before);
    EXPECT_EQ(sink.Count(9, 1), 1);
    EXPECT_EQ(sink.Count(9, 2), 0);
    // Saved as another project: copied whole.
    QTemporaryDir other;
    ASSERT_TRUE(s.storage.Save(other.path()));
    EXPECT_EQ(Files(other.filePath("SelectivePainter")), before);
    // The place it was loaded from may go once the copy is committed (the
    // old generation of a project): the next save copies from the new one.
    ASSERT_TRUE(QDir(Folder()).removeRecursively());
    QTemporaryDir third;
    ASSERT_TRUE(s.storage.Save(third.path()));
    EXPECT_EQ(Files(third.filePath("SelectivePainter")), before);
    // A project loaded afterwards ends the keeping.
    SPainter fresh;
    ASSERT_TRUE(fresh.storage.Save(other.path()));
    s.storage.Load(other.path(), sepatest::kPicture);
    EXPECT_TRUE(s.storage.KeptFolder().isEmpty());
}

TEST_F(SePaProjectStorage, MissingResolutionLeavesThatContainerEmpty)
{
    QDir(data.path()).mkdir("SelectivePainter");
    {
        QSettings ini(Ini(), QSettings::IniFormat);
        ini.setValue("VersionMajor", 2);
        ini.setValue("VersionMinor", 0);
        ini.setValue("CompositeImageResolution", QSize(6, 4));
        ini.setValue("Mask_Standard_00/bOccupied", true);
    }
    SPainter s;
    s.storage.Load(data.path(), sepatest::kPicture);
    EXPECT_FALSE(s.masks.IsCreated());
    ASSERT_TRUE(s.images.IsCreated());
    EXPECT_EQ(s.images.GetResolution(), Helper::CSize(6, 4));
    EXPECT_EQ(sink.messages.size(), 0u);
}

// A save that stops half way leaves the previous data as it was and says so.
TEST_F(SePaProjectStorage, FailedSaveKeepsTheOldData)
{
    SPainter s;
    Populate(s);
    ASSERT_TRUE(s.storage.Save(data.path()));
    const QMap<QString, QByteArray> before = Files(Folder());
    CSePa_MaskBuffer &m8 = *s.masks.AccessMaskBuffer(kStd8);
    Paint(m8.GetData(), m8.PixelValues(), 8);
    m8.Param().bOccupied = true;
    s.masks.AccessMaskBuffer(kStd3)->Param().bOccupied = false;
    services.failAfter = services.written + 1; // the second mask file fails
    EXPECT_FALSE(s.storage.Save(data.path()));
    EXPECT_EQ(Files(Folder()), before);
    EXPECT_EQ(Entries(data.path()), QStringList{"SelectivePainter"});
    EXPECT_EQ(sink.Count(9, 2), 1);
}

// A stored size beyond the picture limits is refused before anything is
// allocated, in 64 bits (2147483647 x 2 overflows 32).
TEST_F(SePaProjectStorage, HostileResolutionIsRefused)
{
    QDir(data.path()).mkdir("SelectivePainter");
    {
        QSettings ini(Ini(), QSettings::IniFormat);
        ini.setValue("VersionMajor", 2);
        ini.setValue("MaskResolution", QSize(16384, 1));
        ini.setValue("CompositeImageResolution", QSize(2147483647, 2));
    }
    SPainter s;
    s.storage.Load(data.path(), sepatest::kPicture);
    EXPECT_FALSE(s.masks.IsCreated());
    EXPECT_FALSE(s.images.IsCreated());
    EXPECT_EQ(sink.Count(10, 2), 1);
}

// A mask whose file cannot be read is reported and stays blank, and it is
// not taken for a painted mask.
TEST_F(SePaProjectStorage, UnreadableMaskFileIsReported)
{
    SPainter a;
    Populate(a);
    ASSERT_TRUE(a.storage.Save(data.path()));
    QFile dat(data.filePath("SelectivePainter/StandardMask03.dat"));
    ASSERT_TRUE(dat.open(QIODevice::WriteOnly | QIODevice::Truncate));
    dat.write("short");
    dat.close();
    SPainter b;
    b.storage.Load(data.path(), sepatest::kPicture);
    const CSePa_MaskBuffer &m = *b.masks.AccessMaskBuffer(kStd3);
    EXPECT_FALSE(m.Param().bOccupied);
    EXPECT_TRUE(std::all_of(m.GetData(), m.GetData() + m.PixelValues(), [](unsigned short v) { return v == 0; }));
    EXPECT_TRUE(b.images.AccessCompositeImageBuffer(2)->Param().bOccupied); // the rest still loads
    EXPECT_EQ(sink.Count(10, 2), 1);
}

// The window takes part in project saving through its storage.
TEST_F(SePaProjectStorage, WindowIsAProjectParticipant)
{
    CSelectivePainter window(nullptr, OpenWindowDocument());
    EXPECT_TRUE(window.IsProjectRegistered());
    window.MaskContainer()->tCreateMasks(Helper::CSize(6, 4));
    QSettings project(data.filePath("p.torvaleProject"), QSettings::IniFormat);
    IProject::Save(project, data.path());
    QSettings ini(Ini(), QSettings::IniFormat);
    EXPECT_EQ(ini.value("MaskResolution").toSize(), QSize(6, 4));
    EXPECT_TRUE(project.allKeys().isEmpty()); // nothing goes into the project's own file
    // The masks are held against the picture the project states, as the
    // document writes it.
    project.setValue("ExposureSeries/Width", 6);
    project.setValue("ExposureSeries/Height", 4);
    window.MaskContainer()->DestroyMasks();
    IProject::Load(project, data.path());
    EXPECT_TRUE(window.MaskContainer()->IsCreated());
}

// A nearly full disk (no file may grow past 4 KB): the masks' buffer files
// fit, the settings file longer than a page does not. QSettings would cut it
// and report success; the save fails instead and says so.
TEST_F(SePaProjectStorage, ASettingsFileThatDoesNotFitFailsTheSave)
{
    MP_UI_SetBufferCompressionMode(1);
    SPainter s;
    Populate(s);
    ASSERT_TRUE(s.storage.Save(data.path()));
    const QMap<QString, QByteArray> files = Files(Folder());
    ASSERT_GT(files.value("SelectivePainter.ini").size(), 4096);
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        if (it.key() != "SelectivePainter.ini") {
            ASSERT_LT(it.value().size(), 4096) << it.key().toStdString();
        }
    QTemporaryDir other;
    bool saved = true;
    {
        pipeline_test::FileSizeLimit full(4096);
        saved = s.storage.Save(other.path());
    }
    EXPECT_FALSE(saved);
    const QByteArray ini = Files(other.filePath("SelectivePainter")).value("SelectivePainter.ini");
    EXPECT_NE(ini.size(), 4096);
}

namespace {

// A stored project of a 500 x 762 picture whose painter data comes from
// outside: the settings file's text and the files beside it (a FIFO where
// the name says so).
struct SOutsideCase {
    const char *what;
    QSize picture; // as the project file states it; empty: none
    const char *ini;
    QStringList fifos;
    QStringList plain; // buffer files of a whole 500 x 762 mask
    std::function<bool(const CSelectivePainter &, const SSink &)> check;
};

bool Occupied(const CSelectivePainter &w, const D &slot)
{
    return w.MaskContainer()->AccessMaskBuffer(slot)->Param().bOccupied;
}

// Run in a child whose address space leaves 256 MB beside what it holds and
// whose alarm turns a wait for ever into a failure: opens the project
// through the window's participant. Exit 0 when the case's check holds.
[[noreturn]] void OpenOutsideData(const SOutsideCase &c, const QString &dataFolder, const SSink &sink)
{
    const QString folder = dataFolder + "/SelectivePainter";
    QDir().mkpath(folder);
    const QString ini = folder + "/SelectivePainter.ini";
    if (c.fifos.contains("SelectivePainter.ini")) {
        if (::mkfifo(QFile::encodeName(ini).constData(), 0600) != 0)
            _exit(4);
    } else {
        QFile f(ini);
        if (!f.open(QIODevice::WriteOnly) || f.write(c.ini) != qint64(std::strlen(c.ini)))
            _exit(4);
    }
    for (const QString &name : c.fifos)
        if (name != "SelectivePainter.ini" && ::mkfifo(QFile::encodeName(folder + "/" + name).constData(), 0600) != 0)
            _exit(4);
    for (const QString &name : c.plain) {
        QFile f(folder + "/" + name);
        if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray(500 * 762 * 2, '\x11')) != 500 * 762 * 2)
            _exit(4);
    }
    CSelectivePainter window(nullptr, OpenWindowDocument());
    QSettings project(dataFolder + "/p.torvale", QSettings::IniFormat);
    if (c.picture.isValid()) {
        project.setValue("ExposureSeries/Width", c.picture.width());
        project.setValue("ExposureSeries/Height", c.picture.height());
    }
    MP_UI_SetBufferCompressionMode(0);
    ::alarm(20);
    mptest::limitAddressSpace(256u << 20);
    IProject::Load(project, dataFolder);
    _exit(c.check(window, sink) ? 0 : 1);
}

} // namespace

// Painter data of a project is outside input. A stated size larger than the
// project's picture is refused before a mask is allocated (a 16383 x 16383
// size in a 500 x 762 project would take over 8 GB), and said so; the
// project opens without those masks. A FIFO among the files is not opened
// (its open would wait for ever): the mask stays blank, and the user hears
// that a file could not be read.
TEST_F(SePaProjectStorage, OutsideSizesAndFifosOpenAtOnceWithAMessage)
{
#ifdef MP_NO_RLIMIT
    GTEST_SKIP() << "address-space limits do not mix with sanitizers";
#else
    const QSize picture(500, 762);
    const SOutsideCase cases[] = {
        {"a size far beyond the picture",
         picture,
         "[General]\nVersionMajor=2\nMaskResolution=@Size(16383 16383)\n[Mask_Standard_03]\nbOccupied=true\n",
         {},
         {"StandardMask03.dat"},
         [](const CSelectivePainter &w, const SSink &sink) {
             return !w.MaskContainer()->IsCreated() && sink.Count(10, 2) == 1;
         }},
        {"a size that would fit in memory but not the picture",
         picture,
         "[General]\nVersionMajor=2\nMaskResolution=@Size(2000 2000)\nCompositeImageResolution=@Size(501 762)\n",
         {},
         {},
         [](const CSelectivePainter &w, const SSink &sink) {
             return !w.MaskContainer()->IsCreated() && !w.ImageContainer()->IsCreated() && sink.Count(10, 2) == 1;
         }},
        {"the picture turned by a quarter",
         QSize(762, 500),
         "[General]\nVersionMajor=2\nMaskResolution=@Size(500 762)\n[Mask_Standard_03]\nbOccupied=true\n",
         {},
         {"StandardMask03.dat"},
         [](const CSelectivePainter &w, const SSink &sink) {
             return w.MaskContainer()->IsCreated() && Occupied(w, kStd3) && sink.Count(10, 2) == 0;
         }},
        {"a project that states no picture",
         QSize(),
         "[General]\nVersionMajor=2\nMaskResolution=@Size(500 762)\n[Mask_Standard_03]\nbOccupied=true\n",
         {},
         {"StandardMask03.dat"},
         [](const CSelectivePainter &w, const SSink &sink) {
             return !w.MaskContainer()->IsCreated() && sink.Count(10, 2) == 1;
         }},
        {"a FIFO as a mask file",
         picture,
         "[General]\nVersionMajor=2\nMaskResolution=@Size(500 762)\n[Mask_Standard_03]\nbOccupied=true\n"
         "[Mask_Standard_08]\nbOccupied=true\n",
         {"StandardMask03.dat"},
         {"StandardMask08.dat"},
         [](const CSelectivePainter &w, const SSink &sink) {
             return w.MaskContainer()->IsCreated() && !Occupied(w, kStd3) && Occupied(w, kStd8) &&
                    w.MaskContainer()->AccessMaskBuffer(kStd8)->GetData()[7] == 0x1111 && sink.Count(10, 2) == 1;
         }},
        {"a FIFO as the settings file",
         picture,
         "",
         {"SelectivePainter.ini"},
         {},
         [](const CSelectivePainter &w, const SSink &sink) {
             return !w.MaskContainer()->IsCreated() && sink.Count(10, 2) == 1;
         }},
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A death test reads its child's error stream itself.
    testing::internal::GetCapturedStderr();
    for (const SOutsideCase &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EXIT(OpenOutsideData(c, data.path(), sink), testing::ExitedWithCode(0), "");
    }
    testing::internal::CaptureStderr();
#endif
}

namespace {

// What a save stopped by a kill throws out of its step hook.
struct SKilled {};

enum EFound { eFoundOld, eFoundNew, eFoundOther };

// Old data: Standard 3 painted with seed 3; new data: Standard 8 with seed 8
// and Standard 3 cleared.
EFound Found(const SPainter &p)
{
    if (!p.masks.IsCreated())
        return eFoundOther;
    auto painted = [](const CSePa_MaskBuffer &m, unsigned seed) {
        if (!m.Param().bOccupied || !m.HasPixels())
            return false;
        for (uint64_t i = 0; i < uint64_t(m.PixelValues()); ++i)
            if (m.GetData()[i] != sepatest::PaintedValue(seed, i))
                return false;
        return true;
    };
    const CSePa_MaskBuffer &m3 = *p.masks.AccessMaskBuffer(kStd3);
    const CSePa_MaskBuffer &m8 = *p.masks.AccessMaskBuffer(kStd8);
    if (painted(m3, 3) && !m8.Param().bOccupied)
        return eFoundOld;
    if (painted(m8, 8) && !m3.Param().bOccupied)
        return eFoundNew;
    return eFoundOther;
}

} // namespace

// A save outside a project generation killed before each of its file-system
// steps, with the names exchanged in one step and with the two renames that
// file systems without the exchange take: the next load finds the old masks
// or the new ones whole, never none, and the next save goes through.
TEST_F(SePaProjectStorage, KilledSwapLeavesTheOldOrTheNewMasks)
{
    using S = CSePa_ProjectStorage;
    const struct {
        bool exchange;
        std::vector<int> steps;
        int firstNew; // the first step killed before which the new data loads
    } modes[] = {
        {true,
         {S::eStepClearFresh, S::eStepMakeFresh, S::eStepWriteFresh, S::eStepRecover, S::eStepExchange,
          S::eStepRemoveOld},
         S::eStepRemoveOld},
        {false,
         {S::eStepClearFresh, S::eStepMakeFresh, S::eStepWriteFresh, S::eStepRecover, S::eStepClearOld,
          S::eStepMoveOldAside, S::eStepMoveFreshIn, S::eStepRemoveOld},
         S::eStepRemoveOld},
    };
    for (const auto &mode : modes) {
        for (const int kill : mode.steps) {
            SCOPED_TRACE(testing::Message()
                         << (mode.exchange ? "exchange" : "two renames") << ", killed before step " << kill);
            QTemporaryDir project;
            SPainter s;
            Populate(s);
            ASSERT_TRUE(s.storage.Save(project.path()));
            CSePa_MaskBuffer &m8 = *s.masks.AccessMaskBuffer(kStd8);
            Paint(m8.GetData(), m8.PixelValues(), 8);
            m8.Param().bOccupied = true;
            s.masks.AccessMaskBuffer(kStd3)->Param().bOccupied = false;

            std::vector<int> taken;
            CSePa_ProjectStorage::SetStepHookForTesting(
                [&](int step) {
                    taken.push_back(step);
                    if (step == kill)
                        throw SKilled();
                },
                mode.exchange);
            bool killed = false;
            try {
                s.storage.Save(project.path());
            } catch (const SKilled &) {
                killed = true;
            }
            CSePa_ProjectStorage::SetStepHookForTesting(nullptr);
            ASSERT_TRUE(killed) << "steps taken: " << testing::PrintToString(taken);

            SPainter after;
            after.storage.Load(project.path(), sepatest::kPicture);
            EXPECT_EQ(Found(after), kill >= mode.firstNew ? eFoundNew : eFoundOld);

            // The next save (of the new data) goes through and leaves one folder.
            ASSERT_TRUE(s.storage.Save(project.path()));
            SPainter again;
            again.storage.Load(project.path(), sepatest::kPicture);
            EXPECT_EQ(Found(again), eFoundNew);
            EXPECT_EQ(Entries(project.path()), QStringList{"SelectivePainter"});
        }
    }
}
