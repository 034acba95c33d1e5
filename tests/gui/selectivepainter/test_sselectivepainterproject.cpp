// The selective painter's project data as a plain record: what a save from
// the real containers puts on disk, byte for byte; the record's round trip;
// and damaged values of every kind, each bounded.
#include "buffer_job_services.h"
#include "sepa_storage_fixture.h"
#include "selectivepainter/csepa_imagecontainer.h"
#include "selectivepainter/csepa_maskcontainer.h"
#include "selectivepainter/csepa_paintparamset.h"
#include "selectivepainter/csepa_projectstorage.h"
#include "selectivepainter/sselectivepainterproject.h"
#include "helper/helper_services.h"

#include "MP_calc.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QSettings>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using D = CSePa_MaskDescription;
using sepatest::Files;
using sepatest::Paint;
using sepatest::SPainter;

// The bytes a buffer file of a painted slot holds uncompressed: the values,
// little-endian, in order.
QByteArray RawBytes(uint64_t values, unsigned seed)
{
    QByteArray out;
    // Worked out from seed and index instead of read back from a buffer, so the files are held
    // against a source of their own.
    for (uint64_t i = 0; i < values; ++i) {
        char b[2];
        // The order is fixed explicitly, so the expectation is the same on any machine: 0x1234
        // becomes the bytes 34 12. Fifteen values make 30 bytes.
        qToLittleEndian<quint16>(sepatest::PaintedValue(seed, i), b);
        out.append(b, 2);
    }
    return out;
}

// Something in every kind of record that is switched on: two Standard and
// a Composite mask painted, a composite picture, brush values changed.
void Populate(SPainter &s)
{
    // 5 by 3 keeps the expected files small: 15 values for a mask and 45 for a picture with its
    // three channels.
    s.masks.tCreateMasks(Helper::CSize(5, 3));
    // Paints one slot and marks it occupied and active. The buffer is returned so a caller can go
    // on to change its parameters. Each slot gets its own seed, so two exchanged files would not
    // match.
    auto paintMask = [&](const D &d, unsigned seed) {
        CSePa_MaskBuffer &m = *s.masks.AccessMaskBuffer(d);
        Paint(m.GetData(), m.PixelValues(), seed);
        m.Param().bOccupied = m.Param().bActive = true;
        return &m;
    };
    // 0.3 has no exact float; widened to double for the settings file it reads
    // 0.30000001192092896, as in the pinned text.
    paintMask(D(D::eTypeStandard, 3u), 3)->Param().fIntensityRel = 0.3f;
    s.masks.AccessMaskBuffer(D(D::eTypeStandard, 3u))->Param().iLayerFX = 5;
    paintMask(D(D::eTypeComposite, 1u), 11);
    // Occupied but not active: the buffer file must be written all the same, since it goes by
    // bOccupied.
    paintMask(D(D::eTypeStandard, 10u), 13)->Param().bActive = false;
    SSePa_MaskParam &com = s.masks.GetParam(D(D::eTypeComposite, 1u));
    // The umlaut, the spaces, the equals sign and the semicolon all matter in a settings file;
    // unquoted, the semicolon could cut the path short.
    com.strCOM_ImagePath = "/pictures/überall = 1;2.jpg";
    com.bCOM_Tiling = true;
    com.fCOM_LuminanceRel = 0.8f;
    // Plain numbers in the record: no picture is opened, and they need not match the 5 by 3
    // buffers.
    com.iCOM_OriginalWidth = 300;
    com.iCOM_OriginalHeight = 200;
    // This mask is not painted, yet its changed value has to be saved: the type parameters are
    // written for unoccupied slots too.
    s.masks.GetParam(D(D::eTypeComposite, 3u)).fCOM_ScrollVRel = 0.125f;
    s.images.tCreateImages(Helper::CSize(5, 3));
    // Picture slot 2 is filled while the path belongs to mask 1, so mixing up mask and picture
    // indexes would show in the file names.
    CSePa_ImageBuffer &image = *s.images.AccessCompositeImageBuffer(2);
    Paint(image.GetData(), image.PixelValues(), 7);
    image.Param().bOccupied = true;
    s.paint.Init(0.5f);
    // One Composite and one Standard brush are changed, so the pinned text shows that each slot
    // keeps brush values of its own.
    s.paint.GetPaintParam(D(D::eTypeComposite, 1u)).SetEdgeDetectRel(0.2f);
    s.paint.GetPaintParam(D(D::eTypeStandard, 0u)).SetRayCastEnabled(true);
}

using SFixture = sepatest::SStorageFixture;

} // namespace

// The settings file of Populate()'s painter, as the program has always
// written it (groups and keys sorted, floats in their shortest round-trip
// form, the path quoted).
const char kPinnedIni[] = R"([General]
CompositeImageResolution=@Size(5 3)
MaskResolution=@Size(5 3)
VersionMajor=2
VersionMinor=0

[Image_Composite_00]
bOccupied=false

[Image_Composite_01]
bOccupied=false

[Image_Composite_02]
bOccupied=true

[Image_Composite_03]
bOccupied=false

[Mask_Composite_00]
bActive=false
bOccupied=false
fIntensityRel=1
iLayerFX=0

[Mask_Composite_01]
bActive=true
bOccupied=true
fIntensityRel=1
iLayerFX=0

[Mask_Composite_02]
bActive=false
bOccupied=false
fIntensityRel=1
iLayerFX=0

[Mask_Composite_03]
bActive=false
bOccupied=false
fIntensityRel=1
iLayerFX=0

[Mask_Standard_00]
bActive=false
bOccupied=false
fIntensityRel=1
iLayerFX=0

[Mask_Standard_01]
bActive=false
bOccupied=false
fIntensityRel=1
iLayerFX=0

[Mask_Standard_02]
bActive=false
bOccupied=false
fIntensityRel=1
iLayerFX=0

[Mask_Standard_03]
bActive=true
bOccupied=true
fIntensityRel=0.30000001192092896
iLayerFX=5

[Mask_Standard_04]
bActive=false
bOccupied=false
fIntensityRel=1
iLayerFX=0

[Mask_Standard_08]
bActive=false
bOccupied=false
fIntensityRel=1
iLayerFX=0

[Mask_Standard_09]
bActive=false
bOccupied=false
fIntensityRel=1
iLayerFX=0

[Mask_Standard_10]
bActive=false
bOccupied=true
fIntensityRel=1
iLayerFX=0

[Mask_Standard_11]
bActive=false
bOccupied=false
fIntensityRel=1
iLayerFX=0

[Mask_Standard_12]
bActive=false
bOccupied=false
fIntensityRel=1
iLayerFX=0

[Mask_Standard_13]
bActive=false
bOccupied=false
fIntensityRel=1
iLayerFX=0

[PaintParam_Composite_00]
m_bPickLuminanceEnabled=false
m_bRayCastEnabled=false
m_fBrushSizeRel=1
m_fEdgeDetectRel=0.5
m_fOpacityRel=1
m_fSoftnessRel=0.75
m_fToleranceRel=0.5

[PaintParam_Composite_01]
m_bPickLuminanceEnabled=false
m_bRayCastEnabled=false
m_fBrushSizeRel=1
m_fEdgeDetectRel=0.20000000298023224
m_fOpacityRel=1
m_fSoftnessRel=0.75
m_fToleranceRel=0.5

[PaintParam_Composite_02]
m_bPickLuminanceEnabled=false
m_bRayCastEnabled=false
m_fBrushSizeRel=1
m_fEdgeDetectRel=0.5
m_fOpacityRel=1
m_fSoftnessRel=0.75
m_fToleranceRel=0.5

[PaintParam_Composite_03]
m_bPickLuminanceEnabled=false
m_bRayCastEnabled=false
m_fBrushSizeRel=1
m_fEdgeDetectRel=0.5
m_fOpacityRel=1
m_fSoftnessRel=0.75
m_fToleranceRel=0.5

[PaintParam_Standard_00]
m_bPickLuminanceEnabled=false
m_bRayCastEnabled=true
m_fBrushSizeRel=0.49505048990249634
m_fEdgeDetectRel=0.5
m_fOpacityRel=0.5
m_fSoftnessRel=0.5
m_fToleranceRel=0.5

[PaintParam_Standard_01]
m_bPickLuminanceEnabled=false
m_bRayCastEnabled=false
m_fBrushSizeRel=0.49505048990249634
m_fEdgeDetectRel=0.5
m_fOpacityRel=0.5
m_fSoftnessRel=0.5
m_fToleranceRel=0.5

[PaintParam_Standard_02]
m_bPickLuminanceEnabled=false
m_bRayCastEnabled=false
m_fBrushSizeRel=0.49505048990249634
m_fEdgeDetectRel=0.5
m_fOpacityRel=0.5
m_fSoftnessRel=0.5
m_fToleranceRel=0.5

[PaintParam_Standard_03]
m_bPickLuminanceEnabled=false
m_bRayCastEnabled=false
m_fBrushSizeRel=0.49505048990249634
m_fEdgeDetectRel=0.5
m_fOpacityRel=0.5
m_fSoftnessRel=0.5
m_fToleranceRel=0.5

[PaintParam_Standard_04]
m_bPickLuminanceEnabled=false
m_bRayCastEnabled=false
m_fBrushSizeRel=0.49505048990249634
m_fEdgeDetectRel=0.5
m_fOpacityRel=0.5
m_fSoftnessRel=0.5
m_fToleranceRel=0.5

[PaintParam_Standard_08]
m_bPickLuminanceEnabled=false
m_bRayCastEnabled=false
m_fBrushSizeRel=0.49505048990249634
m_fEdgeDetectRel=0.5
m_fOpacityRel=0.5
m_fSoftnessRel=0.5
m_fToleranceRel=0.5

[PaintParam_Standard_09]
m_bPickLuminanceEnabled=false
m_bRayCastEnabled=false
m_fBrushSizeRel=0.49505048990249634
m_fEdgeDetectRel=0.5
m_fOpacityRel=0.5
m_fSoftnessRel=0.5
m_fToleranceRel=0.5

[PaintParam_Standard_10]
m_bPickLuminanceEnabled=false
m_bRayCastEnabled=false
m_fBrushSizeRel=0.49505048990249634
m_fEdgeDetectRel=0.5
m_fOpacityRel=0.5
m_fSoftnessRel=0.5
m_fToleranceRel=0.5

[PaintParam_Standard_11]
m_bPickLuminanceEnabled=false
m_bRayCastEnabled=false
m_fBrushSizeRel=0.49505048990249634
m_fEdgeDetectRel=0.5
m_fOpacityRel=0.5
m_fSoftnessRel=0.5
m_fToleranceRel=0.5

[PaintParam_Standard_12]
m_bPickLuminanceEnabled=false
m_bRayCastEnabled=false
m_fBrushSizeRel=0.14151515066623688
m_fEdgeDetectRel=0
m_fOpacityRel=0.75
m_fSoftnessRel=0.5
m_fToleranceRel=0.5049999952316284

[PaintParam_Standard_13]
m_bPickLuminanceEnabled=false
m_bRayCastEnabled=false
m_fBrushSizeRel=0.7475757598876953
m_fEdgeDetectRel=0.6499999761581421
m_fOpacityRel=0.5
m_fSoftnessRel=1
m_fToleranceRel=0.5

[Type_Composite_00]
bCOM_AutoAspect=false
bCOM_Tiling=false
fCOM_AspectRel=0.5
fCOM_LuminanceRel=0.5
fCOM_ScrollHRel=0.5
fCOM_ScrollVRel=0.5
fCOM_ZoomRel=0.5
iCOM_OriginalHeight=0
iCOM_OriginalWidth=0
strCOM_ImagePath=

[Type_Composite_01]
bCOM_AutoAspect=false
bCOM_Tiling=true
fCOM_AspectRel=0.5
fCOM_LuminanceRel=0.800000011920929
fCOM_ScrollHRel=0.5
fCOM_ScrollVRel=0.5
fCOM_ZoomRel=0.5
iCOM_OriginalHeight=200
iCOM_OriginalWidth=300
strCOM_ImagePath="/pictures/überall = 1;2.jpg"

[Type_Composite_02]
bCOM_AutoAspect=false
bCOM_Tiling=false
fCOM_AspectRel=0.5
fCOM_LuminanceRel=0.5
fCOM_ScrollHRel=0.5
fCOM_ScrollVRel=0.5
fCOM_ZoomRel=0.5
iCOM_OriginalHeight=0
iCOM_OriginalWidth=0
strCOM_ImagePath=

[Type_Composite_03]
bCOM_AutoAspect=false
bCOM_Tiling=false
fCOM_AspectRel=0.5
fCOM_LuminanceRel=0.5
fCOM_ScrollHRel=0.5
fCOM_ScrollVRel=0.125
fCOM_ZoomRel=0.5
iCOM_OriginalHeight=0
iCOM_OriginalWidth=0
strCOM_ImagePath=
)";

using SePaProjectBytes = SFixture;

TEST_F(SePaProjectBytes, SaveWritesTheSameFilesAsAlways)
{
    // The mode is set by a free function and not on the painter, so a test that depends on it sets
    // it before saving.
    MP_UI_SetBufferCompressionMode(0);
    SPainter s;
    Populate(s);
    ASSERT_TRUE(s.storage.Save(data.path()));
    const QMap<QString, QByteArray> files = Files(Folder());
    EXPECT_EQ(files.value("SelectivePainter.ini"), QByteArray(kPinnedIni));
    // QMap returns its keys sorted, so the list can be compared as it stands. It also shows that
    // unoccupied slots leave no file behind.
    EXPECT_EQ(files.keys(), (QStringList{"CompositeImage02.dat", "CompositeMask01.dat", "SelectivePainter.ini",
                                         "StandardMask03.dat", "StandardMask10.dat"}));
    // 5 * 3 = 15 values for each mask; the picture further down has 5 * 3 * 3 = 45. The second
    // argument is the seed Populate() painted that slot with.
    EXPECT_EQ(files.value("StandardMask03.dat"), RawBytes(15, 3));
    EXPECT_EQ(files.value("CompositeMask01.dat"), RawBytes(15, 11));
    EXPECT_EQ(files.value("StandardMask10.dat"), RawBytes(15, 13));
    EXPECT_EQ(files.value("CompositeImage02.dat"), RawBytes(45, 7));

    // Compressed: the same settings file, each buffer file qCompress's form
    // of the same bytes.
    MP_UI_SetBufferCompressionMode(1);
    QTemporaryDir other;
    // The same painter is saved again, so this also shows that the first save left its state
    // unchanged.
    ASSERT_TRUE(s.storage.Save(other.path()));
    const QMap<QString, QByteArray> packed = Files(other.filePath("SelectivePainter"));
    EXPECT_EQ(packed.keys(), files.keys());
    EXPECT_EQ(packed.value("SelectivePainter.ini"), QByteArray(kPinnedIni));
    for (const QString &name : files.keys()) {
        // The settings file is never compressed and was compared just above.
        if (!name.endsWith(".dat"))
            continue;
        SCOPED_TRACE(name.toStdString());
        const QByteArray &file = packed[name];
        // The length prefix is read next; a shorter file would be read past its end.
        ASSERT_GE(file.size(), 4);
        // qCompress puts the uncompressed size in front as four big-endian bytes: 30 for a mask
        // here and 90 for the picture.
        EXPECT_EQ(qFromBigEndian<quint32>(file.constData()), quint32(files.value(name).size()));
        EXPECT_EQ(qUncompress(file), files.value(name));
    }
}

// A project folder whose name holds a placeholder of its own ("%1") keeps
// it: the buffer files go beside the settings file, under their names.
TEST_F(SePaProjectBytes, FolderNameWithPlaceholderKeepsItsFiles)
{
    MP_UI_SetBufferCompressionMode(1);
    // QString::arg() replaces the lowest-numbered marker it finds, so a path built by inserting
    // the folder first would have the folder's own "%1" filled with the next argument.
    const QString project = data.filePath("Hafen %1 %2 100%");
    ASSERT_TRUE(QDir().mkpath(project));
    SPainter s;
    Populate(s);
    ASSERT_TRUE(s.storage.Save(project));
    const QStringList names = QDir(project + "/SelectivePainter").entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(names, (QStringList{"CompositeImage02.dat", "CompositeMask01.dat", "SelectivePainter.ini",
                                  "StandardMask03.dat", "StandardMask10.dat"}));
    SPainter b;
    // A second, fresh painter does the loading, so what it holds can only have come from the
    // files.
    b.storage.Load(project, sepatest::kPicture);
    const CSePa_MaskBuffer &m = *b.masks.AccessMaskBuffer(D(D::eTypeStandard, 10u));
    // The data is indexed below, so a slot without pixels has to end the test here.
    ASSERT_TRUE(m.HasPixels());
    EXPECT_TRUE(m.Param().bOccupied);
    // The last of the 15 values, painted with seed 13: a file read short would not deliver it.
    EXPECT_EQ(m.GetData()[14], sepatest::PaintedValue(13, 14));
}

// ------------------------------------------------------------------ record

namespace {

using R = SSelectivePainterProject;

// A settings file written from text, as a damaged or foreign file would be.
struct SFolder {
    // Each object has a folder of its own, removed together with its files when the object goes.
    QTemporaryDir dir;
    QString Path() const { return dir.path(); }
    void Ini(const QByteArray &text) const { File("SelectivePainter.ini", text); }
    void File(const QString &name, const QByteArray &bytes) const
    {
        QFile f(dir.filePath(name));
        // A fatal failure returns from this helper only; the calling test is marked as failed but
        // runs on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

// Finds a slot by type and index, because its place in the vector is not its index: the Standard
// slots in the pinned settings jump from 04 to 08. The reference points into the record's vector
// and lasts only as long as its elements stay where they are.
R::SMask &Mask(R &r, D::EType type, int index)
{
    for (R::SMask &m : r.vecMasks)
        if (m.eType == type && m.iIndex == index)
            return m;
    // There is no slot to refer to, so it throws; googletest reports an exception that leaves a
    // test body as a failure.
    throw std::out_of_range("slot");
}

// The compressed form of a buffer file: qCompress's big-endian length, then
// a zlib stream.
QByteArray Compressed(const QByteArray &raw) { return qCompress(raw); }

} // namespace

using SePaProjectRecord = SFixture;

TEST_F(SePaProjectRecord, WriteThenReadGivesTheSameRecord)
{
    // A new record already lists its slots, so the test fills existing ones and adds none.
    R r;
    r.oMaskResolution = QSize(5, 3);
    R::SMask &std3 = Mask(r, D::eTypeStandard, 3);
    std3.buffer.bOccupied = true;
    std3.buffer.bActive = true;
    std3.buffer.fIntensityRel = 0.3f;
    std3.buffer.iLayerFX = 42;
    R::SMask &com1 = Mask(r, D::eTypeComposite, 1);
    // The type parameters are optional, so their presence is checked before they are dereferenced.
    ASSERT_TRUE(com1.oParam.has_value());
    // Quotes, a semicolon, an equals sign, umlauts and a "%1" all have to survive the escaping and
    // come back unchanged.
    com1.oParam->strCOM_ImagePath = "/bilder/ä ö = ; \"x\" %1.tif";
    com1.oParam->bCOM_AutoAspect = true;
    // Extreme but valid numbers. Reading bounds damaged values, so a bound that is one too tight
    // would change these. The same goes for the 0 and 1 of the two floats below.
    com1.oParam->iCOM_OriginalWidth = 16383;
    com1.oParam->iCOM_OriginalHeight = 1;
    com1.oParam->fCOM_ZoomRel = 0.0f;
    com1.oParam->fCOM_AspectRel = 1.0f;
    r.param3D.fCOM_ZoomRel = 0.75f;
    r.oImageResolution = QSize(7, 2);
    r.vecImages.back().buffer.bOccupied = true;
    // Three kinds of brush are compared: changed values at the front, default values at the back,
    // and none at all in between. Default values and missing values must not turn into each other.
    r.vecBrushes.front().oValues = SSePa_BrushValues{true, true, 0.1f, 0.2f, 0.3f, 0.4f, 1.0f};
    r.vecBrushes.back().oValues = SSePa_BrushValues{};

    QTemporaryDir dir;
    const QString ini = dir.filePath("SelectivePainter.ini");
    {
        // QSettings writes pending changes when it is destroyed, so the inner scope puts the file
        // on disk before it is opened again for reading.
        QSettings settings(ini, QSettings::IniFormat);
        r.Write(settings);
    }
    QSettings settings(ini, QSettings::IniFormat);
    R back = R::Read(settings);
    // The shared 3D record is stored only while a 3D slot is switched on.
    back.param3D = r.param3D;
    EXPECT_TRUE(back == r);
    // The second brush was never given values, and reading must not supply defaults for it.
    EXPECT_FALSE(back.vecBrushes[1].oValues.has_value());

    // A record without masks or pictures writes the versions and the brushes.
    const R empty;
    QSettings none(dir.filePath("none.ini"), QSettings::IniFormat);
    empty.Write(none);
    // Brushes without values add no keys, which leaves the two versions.
    EXPECT_EQ(none.allKeys(), (QStringList{"VersionMajor", "VersionMinor"}));
    EXPECT_TRUE(R::Read(none) == empty);
}

// The files a record names, and what a folder's files must be to back them.
TEST_F(SePaProjectRecord, BufferFilesAreHeldAgainstTheirSizes)
{
    R r;
    r.oMaskResolution = QSize(5, 3);
    Mask(r, D::eTypeStandard, 3).buffer.bOccupied = true;
    r.oImageResolution = QSize(5, 3);
    r.vecImages[2].buffer.bOccupied = true;
    // Names are worked out from the record alone; the folder need not exist.
    const auto files = r.BufferFiles("/p/SelectivePainter");
    // The entries are indexed below, so a different count has to stop the test. Masks come before
    // pictures.
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].sPath, QString("/p/SelectivePainter/StandardMask03.dat"));
    // 5 * 3 pixels of one 2-byte value are 30 bytes; the picture's three values to a pixel make
    // 90.
    EXPECT_EQ(files[0].Bytes(), 30u);
    EXPECT_EQ(files[1].sPath, QString("/p/SelectivePainter/CompositeImage02.dat"));
    EXPECT_EQ(files[1].Bytes(), 90u);

    SFolder f;
    const QByteArray raw(30, '\x5a');
    struct SCase {
        const char *what;
        QByteArray bytes;
        bool holds;
    };
    // Only the four length bytes are replaced. The stream behind them is intact and still unpacks
    // to 30 bytes, while the prefix says 1000000.
    QByteArray lying = Compressed(raw);
    qToBigEndian<quint32>(1000000u, lying.data()); // a length the stream cannot give
    QByteArray hugeClaim = Compressed(raw);
    qToBigEndian<quint32>(0xFFFFFFF0u, hugeClaim.data());
    const SCase cases[] = {
        {"plain, exact", raw, true},
        {"plain, one byte short", raw.left(29), false},
        {"plain, one byte long", raw + 'x', false},
        {"compressed", Compressed(raw), true},
        {"compressed, other length", lying, false},
        {"compressed, huge length", hugeClaim, false},
        {"empty", QByteArray(), false},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.what);
        f.File("b.dat", c.bytes);
        // Thirty bytes are expected each time. A plain file has to match exactly, so 29 and 31
        // both fail; a compressed one is judged by the length it states.
        EXPECT_EQ(R::FileCanHold(f.dir.filePath("b.dat"), 30), c.holds);
        if (std::string(c.what) == "compressed, huge length") {
            // Asked for exactly the size the prefix claims, the answer is still no: agreeing with
            // the prefix is not enough when a few bytes of stream cannot unpack to nearly 4 GiB.
            EXPECT_FALSE(R::FileCanHold(f.dir.filePath("b.dat"), 0xFFFFFFF0u));
        }
    }
    EXPECT_FALSE(R::FileCanHold(f.dir.filePath("missing.dat"), 30));
    // The loop's last case left b.dat empty, so size and request agree at 0, and it is refused all
    // the same.
    EXPECT_FALSE(R::FileCanHold(f.dir.filePath("b.dat"), 0));
    // The cast comes before the shift because 1 << 33 does not fit an int. Cut down to 32 bits,
    // the request would turn into 0.
    EXPECT_FALSE(R::FileCanHold(f.dir.filePath("b.dat"), quint64(1) << 33));
    R::SBufferFile tooMany;
    // 65536 * 65536 * 6 is 25769803776, beyond 32 bits. Bytes() then gives 0, a size that
    // FileCanHold() refuses, so such a buffer is never taken as backed.
    tooMany.iWidth = tooMany.iHeight = 65536;
    tooMany.iBytesPerPixel = 6;
    EXPECT_EQ(tooMany.Bytes(), 0u); // beyond what the buffer jobs move
}

// Damaged values of every kind: each is bounded, nothing overruns, nothing
// is allocated for a size no file backs.
TEST_F(SePaProjectRecord, DamagedValuesAreBounded)
{
    // Exactly the bytes of a 5 by 3 mask, so in the cases below it backs that size and no larger
    // one.
    const QByteArray mask30(30, '\x01');
    // One damaged folder: the settings text, the mask file beside it if there is one, and what
    // must hold for the record read from it.
    struct SCase {
        const char *what;
        QByteArray ini;
        QByteArray maskFile; // StandardMask03.dat; empty: none
        std::function<void(const R &)> check;
    };
    const SCase cases[] = {
        {"size larger than the file",
         "[General]\nVersionMajor=2\nMaskResolution=@Size(64 64)\n"
         "[Mask_Standard_03]\nbOccupied=true\n",
         mask30,
         [](const R &r) {
             // 64 * 64 * 2 asks for 8192 bytes and the file has 30. The resolution itself is valid
             // and stays; the slot loses its occupied flag and is counted as unbacked.
             ASSERT_EQ(r.oMaskResolution, QSize(64, 64));
             // The cast serves Mask(), which takes a record it could change; nothing is written
             // through it here.
             EXPECT_FALSE(Mask(const_cast<R &>(r), D::eTypeStandard, 3).buffer.bOccupied);
             EXPECT_EQ(r.Unbacked(), 1);
             EXPECT_TRUE(r.BufferFiles("x").empty());
         }},
        {"missing file", "[General]\nVersionMajor=2\nMaskResolution=@Size(5 3)\n[Mask_Standard_03]\nbOccupied=true\n",
         QByteArray(),
         [](const R &r) {
             EXPECT_EQ(r.Unbacked(), 1);
             EXPECT_TRUE(r.BufferFiles("x").empty());
         }},
        {"the file that backs it",
         "[General]\nVersionMajor=2\nMaskResolution=@Size(5 3)\n"
         "[Mask_Standard_03]\nbOccupied=true\n",
         mask30,
         [](const R &r) {
             // The control case: same slot and same file, but with a size that fits, so the
             // refusals around it are not simply the rule.
             EXPECT_EQ(r.Unbacked(), 0);
             EXPECT_EQ(r.BufferFiles("x").size(), 1u);
         }},
        {"size beyond the picture limits",
         "[General]\nVersionMajor=2\nMaskResolution=@Size(16384 2)\n"
         "CompositeImageResolution=@Size(30000 30000)\n"
         "[Mask_Standard_03]\nbOccupied=true\n",
         mask30,
         [](const R &r) {
             // 16384 on one side is enough to refuse the masks, even with the other side at 2. A
             // refused size also leaves the occupied slot without a file to load.
             EXPECT_TRUE(r.bMasksRefused);
             EXPECT_TRUE(r.bImagesRefused);
             EXPECT_FALSE(r.oMaskResolution || r.oImageResolution);
             EXPECT_TRUE(r.BufferFiles("x").empty());
         }},
        {"negative and empty sizes",
         "[General]\nVersionMajor=2\nMaskResolution=@Size(-5 3)\n"
         "CompositeImageResolution=@Size(4 0)\n",
         QByteArray(),
         [](const R &r) {
             // A negative or zero side counts as no size given, which is kept apart from a size
             // refused for being too large.
             EXPECT_FALSE(r.bMasksRefused || r.bImagesRefused);
             EXPECT_FALSE(r.oMaskResolution || r.oImageResolution);
         }},
        {"sizes that are no sizes", "[General]\nVersionMajor=2\nMaskResolution=abc\nCompositeImageResolution=7\n",
         QByteArray(), [](const R &r) { EXPECT_FALSE(r.oMaskResolution || r.oImageResolution); }},
        {"NaN and infinities",
         "[General]\nVersionMajor=2\nMaskResolution=@Size(5 3)\n"
         "[Mask_Standard_03]\nfIntensityRel=nan\n"
         "[Type_Composite_01]\nfCOM_ZoomRel=inf\nfCOM_LuminanceRel=-inf\n"
         "[PaintParam_Standard_00]\nm_fOpacityRel=nan\nm_fSoftnessRel=1e39\n",
         QByteArray(),
         [](const R &r) {
             R &w = const_cast<R &>(r);
             // A value that is not finite falls back to the default instead of being clamped:
             // positive infinity gives the default zoom, not the upper end 1.
             EXPECT_EQ(Mask(w, D::eTypeStandard, 3).buffer.fIntensityRel, 1.0f);
             EXPECT_EQ(Mask(w, D::eTypeComposite, 1).oParam->fCOM_ZoomRel, SSePa_MaskParam::sfCOM_DefaultZoomRel());
             EXPECT_EQ(Mask(w, D::eTypeComposite, 1).oParam->fCOM_LuminanceRel,
                       SSePa_MaskParam::sfCOM_DefaultLuminanceRel());
             ASSERT_TRUE(r.vecBrushes.front().oValues.has_value());
             EXPECT_FLOAT_EQ(r.vecBrushes.front().oValues->m_fOpacityRel, 0.5f);
             // 1e39 is above the largest float, about 3.4e38, so it would become infinite as a
             // float and is replaced by the brush's default 0.5.
             EXPECT_FLOAT_EQ(r.vecBrushes.front().oValues->m_fSoftnessRel, 0.5f);
         }},
        {"numbers out of range",
         "[General]\nVersionMajor=2\nMaskResolution=@Size(5 3)\n"
         "[Mask_Standard_03]\niLayerFX=2147483647\nfIntensityRel=7\n"
         "[Mask_Standard_04]\niLayerFX=-2147483648\nfIntensityRel=-1\n"
         "[Type_Composite_01]\niCOM_OriginalWidth=99999999999\n"
         "iCOM_OriginalHeight=-7\nfCOM_ScrollHRel=2\n",
         QByteArray(),
         [](const R &r) {
             R &w = const_cast<R &>(r);
             // Finite values are clamped to the nearest end instead: the largest int becomes the
             // last layer effect and an intensity of 7 becomes 1, while in slot 4 the negatives
             // become 0.
             EXPECT_EQ(Mask(w, D::eTypeStandard, 3).buffer.iLayerFX, SSePa_MaskBufferParam::kLayerFXCount - 1);
             EXPECT_EQ(Mask(w, D::eTypeStandard, 3).buffer.fIntensityRel, 1.0f);
             EXPECT_EQ(Mask(w, D::eTypeStandard, 4).buffer.iLayerFX, 0);
             EXPECT_EQ(Mask(w, D::eTypeStandard, 4).buffer.fIntensityRel, 0.0f);
             // Beyond an int: the default, not a wrapped number clamped.
             EXPECT_EQ(Mask(w, D::eTypeComposite, 1).oParam->iCOM_OriginalWidth, 0);
             EXPECT_EQ(Mask(w, D::eTypeComposite, 1).oParam->iCOM_OriginalHeight, 0);
             EXPECT_EQ(Mask(w, D::eTypeComposite, 1).oParam->fCOM_ScrollHRel, 1.0f);
         }},
        {"version 99", "[General]\nVersionMajor=99\nMaskResolution=@Size(5 3)\n[Mask_Standard_03]\nbOccupied=true\n",
         mask30,
         [](const R &r) {
             // The size and the mask file are both good here, so it is the version alone that
             // keeps the rest from being read.
             EXPECT_TRUE(r.IsNewer());
             EXPECT_FALSE(r.IsReadable());
             EXPECT_FALSE(r.oMaskResolution.has_value());
         }},
        {"versions beyond an int",
         "[General]\nVersionMajor=4294967298\nVersionMinor=99999999999\n"
         "MaskResolution=@Size(5 3)\n",
         QByteArray(),
         [](const R &r) {
             // 4294967298 is 2^32 + 2. Cut to 32 bits it would be 2 and the file would pass as
             // readable.
             EXPECT_EQ(r.iVersionMajor, -1); // not wrapped into a 2
             EXPECT_EQ(r.iVersionMinor, -1);
             EXPECT_FALSE(r.oMaskResolution.has_value());
         }},
        {"no version", "[General]\nMaskResolution=@Size(5 3)\n", QByteArray(),
         [](const R &r) {
             // A missing version gives the same -1 as an unusable one, and the valid size after it
             // is not taken over.
             EXPECT_EQ(r.iVersionMajor, -1);
             EXPECT_FALSE(r.oMaskResolution.has_value());
         }},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so a mask file from an earlier one cannot back a later one.
        SFolder f;
        f.Ini(c.ini);
        if (!c.maskFile.isEmpty())
            f.File("StandardMask03.dat", c.maskFile);
        // Damage never makes the whole read fail: there is a record as long as the settings file
        // exists. The empty folder after the loop is the opposite case.
        const std::optional<R> r = R::ReadFolder(f.Path());
        ASSERT_TRUE(r.has_value());
        const R fresh;
        // Slots are a fixed list, not something the file decides: whatever the damage, there are
        // as many masks and brushes as in a new record.
        EXPECT_EQ(r->vecMasks.size(), fresh.vecMasks.size());
        EXPECT_EQ(r->vecBrushes.size(), fresh.vecBrushes.size());
        c.check(*r);
    }
    SFolder empty;
    EXPECT_FALSE(R::ReadFolder(empty.Path()).has_value());
}

// A mask whose file cannot back it comes out of a load blank and not
// occupied, and the user is told, as for a file that cannot be read.
TEST_F(SePaProjectRecord, UnbackedMaskLoadsBlank)
{
    ASSERT_TRUE(QDir(data.path()).mkdir("SelectivePainter"));
    {
        // The inner scope closes both files, and so flushes them, before Load() opens them.
        QFile ini(data.filePath("SelectivePainter/SelectivePainter.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // Two slots are marked occupied: the mask gets a file that is too short, the picture gets
        // none at all.
        ini.write("[General]\nVersionMajor=2\nMaskResolution=@Size(5 3)\nCompositeImageResolution=@Size(5 3)\n"
                  "[Mask_Standard_03]\nbOccupied=true\n[Image_Composite_01]\nbOccupied=true\n");
        QFile dat(data.filePath("SelectivePainter/StandardMask03.dat"));
        ASSERT_TRUE(dat.open(QIODevice::WriteOnly));
        // One byte short of the 30 that 5 * 3 * 2 requires. The bytes are not zero, so any that
        // reached the mask would show below.
        dat.write(QByteArray(29, '\x7f'));
    }
    SPainter s;
    s.storage.Load(data.path(), sepatest::kPicture);
    const CSePa_MaskBuffer &m = *s.masks.AccessMaskBuffer(D(D::eTypeStandard, 3u));
    // The slot still gets its buffer at the stored resolution; what is lost is its contents and
    // the occupied flag.
    ASSERT_TRUE(m.HasPixels());
    EXPECT_FALSE(m.Param().bOccupied);
    // Each value has to be 0, so a partly filled buffer would fail too.
    EXPECT_TRUE(std::all_of(m.GetData(), m.GetData() + m.PixelValues(), [](unsigned short v) { return v == 0; }));
    const CSePa_ImageBuffer &image = *s.images.AccessCompositeImageBuffer(1);
    // The picture has no file whatever and must end up the same way as the mask with the short
    // one.
    ASSERT_TRUE(image.HasPixels());
    EXPECT_FALSE(image.Param().bOccupied);
    EXPECT_TRUE(
        std::all_of(image.GetData(), image.GetData() + image.PixelValues(), [](unsigned short v) { return v == 0; }));
}
