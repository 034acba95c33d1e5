// The user textures of the selective painting window: a texture made from a
// picture (seamless, in its slot and file), saved as a picture, the texture
// database files and their refusal of damaged or foreign files, and the
// loading of the slot files into the library.
#include "mainwindow/tavmainwindow.h"
#include "mainwindow/tavmainwindowaccess.h"
#include "tavmainwindow_testaccess.h"

#include "MP_calc.h"
#include "appdata.h"
#include "document/cimagefileaccess.h"
#include "document/cimagewriter.h"
#include "selectivepainter/csepa_selector.h"
#include "selectivepainter/cusertexturestore.h"
#include "content/ctexturedatabase.h"
#include "content/cusertexturetile.h"
#include "exposure/exposure.h"
#include "services/tavmessagebox.h"
#include "exposure/sharedpixels.h"

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

namespace {

// The side in pixels of every tile made here; the seam checks also use kSide / 2 as the middle.
constexpr int kSide = CUserTextureTile::kSize;

// A picture whose left and right (and top and bottom) edges differ a lot:
// steep ramps, with a fine pattern on top so the stencil search has
// something to match.
std::vector<unsigned short> RampPicture(int w, int h)
{
    std::vector<unsigned short> px(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // One step in x moves the pattern by 7 modulo 11, so neighbours differ by 4200 or 2400
            // and the inside of the picture is not flat.
            const int pattern = ((x * 7 + y * 3) % 11) * 600;
            unsigned short *p = &px[(std::size_t(y) * w + x) * 3];
            // Red climbs from left to right, green from top to bottom, and blue carries the
            // pattern alone. The sum stays inside 16 bits: for w = 300 and x = 299 it is at most
            // 4000 + 49833 + 6000 = 59833.
            p[0] = (unsigned short)(4000 + 50000 * x / w + pattern);
            p[1] = (unsigned short)(4000 + 50000 * y / h + pattern);
            p[2] = (unsigned short)(20000 + pattern);
        }
    return px;
}

// Mean absolute difference of the channels between column a and column b
// (vertical = false) or row a and row b.
double MeanJump(const uint8_t *px, int side, int a, int b, bool rows)
{
    double sum = 0.0;
    for (int i = 0; i < side; ++i)
        for (int c = 0; c < 3; ++c) {
            // i runs along the seam. With side 4, a = 3, b = 0 and rows false, i = 2 compares
            // pixels 11 and 8, the last and the first of row 2, which is where a repeated tile
            // meets itself.
            const std::size_t pa = rows ? (std::size_t(a) * side + i) : (std::size_t(i) * side + a);
            const std::size_t pb = rows ? (std::size_t(b) * side + i) : (std::size_t(i) * side + b);
            sum += std::abs(int(px[pa * 3 + c]) - int(px[pb * 3 + c]));
        }
    return sum / (side * 3.0);
}

// Mean of MeanJump over every pair of neighbouring columns (rows) inside.
double MeanInteriorJump(const uint8_t *px, int side, bool rows)
{
    double sum = 0.0;
    for (int i = 0; i + 1 < side; ++i)
        sum += MeanJump(px, side, i, i + 1, rows);
    // side pixels have side - 1 neighbouring pairs. The pair that wraps from the last to the first
    // is left out, because the tests compare that one against this mean. side must be at least 2.
    return sum / (side - 1);
}

// A file that cannot be opened gives an empty array, just as an empty file does.
QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A small texture file of a recognisable pattern for a slot.
void PutTexture(int slot, int w, int h, int seed)
{
    std::vector<uint8_t> px(std::size_t(w) * h * 3);
    // The seed shifts the whole pattern, so two seeds below 251 give different bytes at every
    // position and a texture that landed in the wrong slot is noticed.
    for (std::size_t i = 0; i < px.size(); ++i)
        px[i] = uint8_t((i * 31 + std::size_t(seed) * 17) % 251);
    // Only the slot's file is written. The library sees the texture after
    // SelectivePainterUpdateTextures or another call that loads the slots.
    const QString file = CUserTextureStore::SelectivePainterUserTextureFile(slot);
    QDir().mkpath(QFileInfo(file).absolutePath());
    // The 3 is the bytes per pixel. A failed ASSERT leaves this helper only; the calling test goes
    // on.
    ASSERT_EQ(MP_textureWriteFile(QFile::encodeName(file).constData(), w, h, 3, px.data()), 0);
}

// Gives each test empty texture slots and a message box hook that answers in place of a user. Slot
// files, library slots, the hook and the dialog functions are shared by the whole process, so they
// are cleaned on the way in and put back on the way out.
struct UserTextures : testing::Test {
    TavMainWindow window; // the bare window: its services and the dialogs
    QTemporaryDir dir;
    // One entry for each message box, "title: text", in the order they came; tests clear it before
    // the step they want to look at.
    QStringList boxes;
    // What the hook returns for every box; false declines the question asked before a texture is
    // made.
    bool answer = true;
    TavMessageBox::AnswerHook previous;

    // Runs once before the first test of the suite; the library's texture slots are used by all of
    // them.
    static void SetUpTestSuite() { ASSERT_EQ(MP_UI_Init("", 4), 0); }

    void SetUp() override
    {
        // The hook captures this, so it must be taken out again before the fixture is gone;
        // TearDown does that.
        previous = TavMessageBox::SetAnswerHook([this](const TavMessageBox &box) {
            boxes << box.windowTitle() + ": " + box.text();
            return answer;
        });
        // Files go first, then the update brings the library in line with them. The other way
        // round the update would load the old files again.
        CUserTextureStore::SelectivePainterRemoveAllUserTextures();
        CUserTextureStore::SelectivePainterUpdateTextures();
    }
    void TearDown() override
    {
        TavMessageBox::SetAnswerHook(previous);
        // The tests put lambdas here that hold references to their own locals; left in place, they
        // would dangle in the next test.
        TavMainWindow::s_SaveFileName = nullptr;
        TavMainWindow::s_OpenFileName = nullptr;
        CUserTextureStore::SelectivePainterRemoveAllUserTextures();
        CUserTextureStore::SelectivePainterUpdateTextures();
    }

    QString Picture(int w, int h)
    {
        // The size is part of the name, so pictures of different sizes can lie side by side in one
        // test.
        const QString path = dir.filePath(QStringLiteral("ramp_%1x%2.tiff").arg(w).arg(h));
        const std::vector<unsigned short> px = RampPicture(w, h);
        // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value;
        // the path comes back even if the save failed.
        EXPECT_TRUE(CImageWriter::SaveImageFile(path, px.data(), 0, w, h, QString(), nullptr, SSaveOptions(), 300));
        return path;
    }

    // The slot files of 800..863 by slot.
    static std::map<int, QByteArray> SlotFiles()
    {
        // Slots without a file get no entry, so comparing two of these maps checks which slots are
        // taken as well as every byte in them.
        std::map<int, QByteArray> files;
        for (int slot = 800; slot <= 863; ++slot)
            if (CUserTextureStore::SelectivePainterIsUserTexture(slot))
                files[slot] = ReadAll(CUserTextureStore::SelectivePainterUserTextureFile(slot));
        return files;
    }
};

TEST_F(UserTextures, PictureBecomesASeamlessTileInItsSlotAndFile)
{
    const QString path = Picture(300, 200);
    ASSERT_EQ(window.UserTextures().SelectivePainterLoadAndCreateUserTexture(path, 805), 0);
    // The question is the only box; success is not reported with a second one.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("Textur erstellen: ")) << boxes[0].toStdString();

    EXPECT_TRUE(CUserTextureStore::SelectivePainterIsUserTexture(805));
    ASSERT_NE(MP_UI_GetTexturePointer(805), nullptr);
    EXPECT_EQ(MP_UI_GetTextureSizeX(805), kSide);
    EXPECT_EQ(MP_UI_GetTextureSizeY(805), kSide);
    EXPECT_EQ(MP_UI_GetTextureItemsize(805), 3); // what the texture layers read
    const auto *tile = static_cast<const uint8_t *>(MP_UI_GetTexturePointer(805));

    // The plain tile (the centred square as it is) jumps where it repeats.
    const std::vector<uint8_t> plain = CUserTextureTile::To8Bit(CUserTextureTile::LoadSquare(path, kSide));
    ASSERT_EQ(plain.size(), std::size_t(kSide) * kSide * 3);
    // First proves that the picture is hard enough: columns (or rows) kSide - 1 and 0 meet when
    // the tile repeats. Were the plain square already smooth there, the checks on the made tile
    // would show nothing.
    for (bool rows : {false, true})
        ASSERT_GT(MeanJump(plain.data(), kSide, kSide - 1, 0, rows), 10 * MeanInteriorJump(plain.data(), kSide, rows));

    // The made tile repeats like any two neighbours inside it...
    for (bool rows : {false, true}) {
        const double inside = MeanInteriorJump(tile, kSide, rows);
        // The added 1.0 leaves room for rounding when the tile is almost flat: with an inside mean
        // of 4.0 the seam may reach 9.0.
        EXPECT_LE(MeanJump(tile, kSide, kSide - 1, 0, rows), 2.0 * inside + 1.0) << rows;
        // ... and where the picture's own edges now meet, in the middle, the
        // stencils have softened the jump well below the plain one.
        const std::vector<uint8_t> rolled = CUserTextureTile::To8Bit(
            CUserTextureTile::Rolled(CUserTextureTile::LoadSquare(path, kSide), kSide, kSide / 2, kSide / 2));
        // Rolling by half the side brings the old edges to the middle. With a side of 8, column 7
        // goes to 3 and column 0 to 4, the pair kSide / 2 - 1 and kSide / 2.
        const double before = MeanJump(rolled.data(), kSide, kSide / 2 - 1, kSide / 2, rows);
        const double after = MeanJump(tile, kSide, kSide / 2 - 1, kSide / 2, rows);
        EXPECT_LT(after, 0.5 * before) << rows << ": " << before << " -> " << after;
    }
}

TEST_F(UserTextures, CancelledQuestionAndBadArgumentsWriteNothing)
{
    const QString path = Picture(64, 64);
    answer = false;
    // -11 stands for the declined question, apart from -10 for a bad slot, -8 for an empty path
    // and -1 for work that failed.
    EXPECT_EQ(window.UserTextures().SelectivePainterLoadAndCreateUserTexture(path, 810), -11);
    EXPECT_EQ(boxes.size(), 1); // the question, no report
    EXPECT_FALSE(CUserTextureStore::SelectivePainterIsUserTexture(810));
    EXPECT_EQ(MP_UI_GetTexturePointer(810), nullptr);
    // The folder may be absent or present but empty; only a file left in it fails the test.
    EXPECT_FALSE(QDir(Platform::AppDataFolder() + "textures").exists() &&
                 !QDir(Platform::AppDataFolder() + "textures").isEmpty());

    // Slot and path are checked before anything is asked.
    boxes.clear();
    answer = true;
    const struct {
        int slot;
        QString path;
        int result;
    } cases[] = {{799, path, -10}, {864, path, -10}, {-1, QString(), -10}, {800, QString(), -8}};
    // 799 and 864 lie just outside the slots 800 to 863. Slot -1 with an empty path yields -10 and
    // not -8, which pins the order: slot first, then path.
    for (const auto &c : cases)
        EXPECT_EQ(window.UserTextures().SelectivePainterLoadAndCreateUserTexture(c.path, c.slot), c.result) << c.slot;
    EXPECT_EQ(window.UserTextures().SelectivePainterSaveUserTextureAsImage(dir.filePath("a.png"), 799), -10);
    EXPECT_EQ(window.UserTextures().SelectivePainterSaveUserTextureAsImage(dir.filePath("a.png"), 864), -10);
    EXPECT_EQ(window.UserTextures().SelectivePainterLoadTextureDatabase(QString()), -8);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(" | ").toStdString();
    EXPECT_TRUE(SlotFiles().empty());
}

TEST_F(UserTextures, UnreadablePictureIsToldAndWritesNothing)
{
    const QString garbage = dir.filePath("garbage.jpg");
    {
        QFile f(garbage);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("this is no picture");
    }
    for (const QString &path : {garbage, dir.filePath("missing.tiff")}) {
        boxes.clear();
        // The question comes before the picture is read, so a file of garbage and a missing one
        // take the same way: two boxes, -1, and a slot that stays empty.
        EXPECT_EQ(window.UserTextures().SelectivePainterLoadAndCreateUserTexture(path, 820), -1);
        ASSERT_EQ(boxes.size(), 2); // the question, then the report
        EXPECT_TRUE(boxes[1].contains(path)) << boxes[1].toStdString();
        EXPECT_FALSE(CUserTextureStore::SelectivePainterIsUserTexture(820));
    }
}

TEST(UserTextureTile, MirroredTileMeetsItsOwnMirrorImage)
{
    const int h = 5, side = 10;
    std::vector<unsigned short> quarter(std::size_t(h) * h * 3);
    // 997 is odd, so the 75 values stay distinct even though the cast wraps from i = 66 on (65802
    // becomes 266). A wrong source pixel therefore cannot match by chance.
    for (std::size_t i = 0; i < quarter.size(); ++i)
        quarter[i] = (unsigned short)(i * 997);
    const std::vector<unsigned short> tile = CUserTextureTile::Mirrored(quarter, side);
    ASSERT_EQ(tile.size(), std::size_t(side) * side * 3);
    // w is the row length of the vector passed in, so the same lambda reads the tile (10) and the
    // quarter (5).
    auto at = [&](const std::vector<unsigned short> &v, int w, int x, int y, int c) {
        return v[(std::size_t(y) * w + x) * 3 + c];
    };
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            for (int c = 0; c < 3; ++c) {
                // The second half counts backwards: x = 4 and x = 5 both read quarter column 4,
                // and x = 9 reads column 0 again.
                const int qx = x < h ? x : side - 1 - x, qy = y < h ? y : side - 1 - y;
                ASSERT_EQ(at(tile, side, x, y, c), at(quarter, h, qx, qy, c)) << x << "," << y;
            }
    // Its wrap-around neighbours are equal.
    for (int i = 0; i < side; ++i)
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(at(tile, side, 0, i, c), at(tile, side, side - 1, i, c));
            EXPECT_EQ(at(tile, side, i, 0, c), at(tile, side, i, side - 1, c));
        }
    // A side of 12 needs a 6 x 6 quarter, 108 values, but 75 are given; the answer is an empty
    // vector.
    EXPECT_TRUE(CUserTextureTile::Mirrored(quarter, 12).empty()); // the quarter does not fit
}

TEST_F(UserTextures, SavedPictureHoldsTheTexturePixels)
{
    PutTexture(807, kSide, kSide, 3);
    CUserTextureStore::SelectivePainterUpdateTextures();
    // This points at the library's pixels and is still read in the comparison below, so the slots
    // are not updated again in this test.
    const auto *slot = static_cast<const uint8_t *>(MP_UI_GetTexturePointer(807));
    ASSERT_NE(slot, nullptr);
    const std::vector<unsigned short> expected = CUserTextureTile::To16Bit(slot, std::size_t(kSide) * kSide);

    // Through the dialog: the proposed name carries the slot, a name without
    // an ending takes the first type's (an 8-bit TIF); then a 16-bit PNG.
    QStringList asked;
    // Stands in for the save dialog: it notes caption, proposed name and filter, then returns a
    // name without an ending.
    TavMainWindow::s_SaveFileName = [&](QWidget *, const QString &caption, const QString &start,
                                        const QString &filter) {
        asked << caption << QFileInfo(start).fileName() << filter;
        return dir.filePath("mytexture");
    };
    ASSERT_EQ(window.UserTextures().SelectivePainterSaveUserTextureAsImage(QString(), 807), 0);
    // ASSERT, because the next lines index the first three entries.
    ASSERT_GE(asked.size(), 3);
    EXPECT_EQ(asked[0], "Textur als Bilddatei speichern");
    EXPECT_EQ(asked[1], "Texture_807");
    EXPECT_EQ(asked[2], "TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;PNG 16-Bit (*.png);;TIFF 16-Bit (*.tiff)");
    const QString png = dir.filePath("t.png");
    ASSERT_EQ(window.UserTextures().SelectivePainterSaveUserTextureAsImage(png, 807), 0);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(" | ").toStdString();

    for (const QString &path : {dir.filePath("mytexture.tif"), png}) {
        FIBITMAP *bitmap = CImageFileAccess::LoadImageToFiBitmap(path, nullptr);
        ASSERT_NE(bitmap, nullptr) << path.toStdString();
        ASSERT_EQ(int(FreeImage_GetWidth(bitmap)), kSide);
        ASSERT_EQ(int(FreeImage_GetHeight(bitmap)), kSide);
        std::vector<unsigned short> back(expected.size());
        ASSERT_TRUE(CExposure::own_FreeImage_ConvertToRGB16(bitmap, back.data(), false));
        SharedPixels::Unload(bitmap);
        // The 8-bit values survive either depth; the 16-bit file holds the
        // full-range values the writer was given.
        std::size_t differ = 0;
        // The high byte gives back the 8-bit value however it was widened: 200 stored as 51400
        // (200 * 257) or as 51200 (200 * 256) is 200 again after the shift.
        for (std::size_t i = 0; i < back.size(); ++i)
            differ += (back[i] >> 8) != slot[i];
        EXPECT_EQ(differ, 0u) << path.toStdString();
        // Only the 16-bit file can be held to all 16 bits; for the 8-bit one the low byte depends
        // on how the reader widens.
        if (path == png) {
            EXPECT_EQ(back, expected);
        }
    }

    // An empty slot has nothing to save and says so, before any dialog;
    // a cancelled dialog writes nothing.
    asked.clear();
    EXPECT_EQ(window.UserTextures().SelectivePainterSaveUserTextureAsImage(QString(), 808), -1);
    EXPECT_TRUE(asked.isEmpty());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains("keine eigene Textur")) << boxes[0].toStdString();
    TavMainWindow::s_SaveFileName = [](QWidget *, const QString &, const QString &, const QString &) {
        return QString();
    };
    // The slot does hold a texture here, so -8 comes from the empty name the dialog returned, and
    // no earlier check stops the call.
    EXPECT_EQ(window.UserTextures().SelectivePainterSaveUserTextureAsImage(QString(), 807), -8);
}

TEST_F(UserTextures, DatabaseRoundTripRestoresTheSetExactly)
{
    // 800 and 863 are the first and the last slot, so a loop that stops one short would lose a
    // texture.
    PutTexture(800, kSide, kSide, 1);
    PutTexture(817, 64, 32, 2); // any checked size travels
    PutTexture(863, kSide, kSide, 3);
    const std::map<int, QByteArray> saved = SlotFiles();
    ASSERT_EQ(saved.size(), 3u);

    const QString base = dir.filePath("set");
    ASSERT_EQ(window.UserTextures().SelectivePainterSaveTextureDatabase(base), 0);
    EXPECT_TRUE(QFile::exists(base + ".tdb"));
    // The ending is recognised in capitals too, so no second one is appended.
    ASSERT_EQ(window.UserTextures().SelectivePainterSaveTextureDatabase(dir.filePath("upper.TDB")), 0);
    EXPECT_TRUE(QFile::exists(dir.filePath("upper.TDB")));
    EXPECT_FALSE(QFile::exists(dir.filePath("upper.TDB.tdb")));

    // Another set in place: the loaded one replaces it whole.
    CUserTextureStore::SelectivePainterRemoveAllUserTextures();
    // 830 is not in the saved set and must vanish; 800 is, but with other pixels (seed 8 instead
    // of 1), and must be overwritten.
    PutTexture(830, kSide, kSide, 9);
    PutTexture(800, kSide, kSide, 8);
    ASSERT_EQ(window.UserTextures().SelectivePainterLoadTextureDatabase(base), 0); // ".tdb" is added
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(" | ").toStdString();
    EXPECT_EQ(SlotFiles(), saved);
    for (const auto &[slot, bytes] : saved) {
        ASSERT_NE(MP_UI_GetTexturePointer(slot), nullptr) << slot;
        const int w = MP_UI_GetTextureSizeX(slot), h = MP_UI_GetTextureSizeY(slot);
        // A slot file is a 24-byte header followed by the pixels, so the 64 x 32 texture takes 24
        // + 6144 = 6168 bytes, and the comparison with the library starts at byte 24.
        ASSERT_EQ(bytes.size(), qsizetype(MP_textureEncodedSize(w, h, 3)));
        EXPECT_EQ(std::memcmp(MP_UI_GetTexturePointer(slot), bytes.constData() + 24, std::size_t(w) * h * 3), 0);
    }
    EXPECT_EQ(MP_UI_GetTexturePointer(830), nullptr);

    // An empty set is a set too.
    CUserTextureStore::SelectivePainterRemoveAllUserTextures();
    ASSERT_EQ(window.UserTextures().SelectivePainterSaveTextureDatabase(dir.filePath("empty.tdb")), 0);
    PutTexture(801, 8, 8, 1);
    // Loading a set of no textures succeeds and clears slot 801; it is not taken for a file with
    // nothing to do.
    ASSERT_EQ(window.UserTextures().SelectivePainterLoadTextureDatabase(dir.filePath("empty.tdb")), 0);
    EXPECT_TRUE(SlotFiles().empty());
}

TEST_F(UserTextures, DamagedOrForeignDatabaseChangesNothing)
{
    PutTexture(802, 16, 16, 1);
    PutTexture(840, 16, 16, 2);
    const QString good = dir.filePath("good.tdb");
    ASSERT_EQ(window.UserTextures().SelectivePainterSaveTextureDatabase(good), 0);
    const QByteArray bytes = ReadAll(good);
    // 12 bytes of file header, then for each texture 8 bytes of slot and length and its complete
    // slot file: 12 + 2 * 800 = 1612. The offsets used below rest on this layout.
    ASSERT_EQ(bytes.size(), 12 + 2 * (8 + 24 + 16 * 16 * 3));
    // The set in place while the bad files are tried.
    CUserTextureStore::SelectivePainterRemoveAllUserTextures();
    // Neither 802 nor 840, so anything taken over from a bad file shows up as a change.
    PutTexture(850, 16, 16, 5);
    CUserTextureStore::SelectivePainterUpdateTextures();
    const std::map<int, QByteArray> current = SlotFiles();

    // Takes the array by value and returns the changed copy, so every case starts from the good
    // bytes. The lowest byte goes first: 799 (0x31f) is written as 1f 03 00 00.
    auto word = [](QByteArray b, int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = char((v >> (8 * i)) & 0xff);
        return b;
    };
    // That makes 12, 20 and 20 + 24 + 768 = 812. Slot is the first word of an entry and length the
    // second.
    const int entry1 = 12, blob1 = entry1 + 8, entry2 = blob1 + 24 + 768;
    QByteArray flipped = bytes;
    // One bit of one pixel byte changes, at offset 144. All sizes and slots still agree, so only a
    // check of the content itself can tell.
    flipped[blob1 + 24 + 100] = char(flipped[blob1 + 24 + 100] ^ 0x40);
    // told is a piece of the expected message. A file that does not begin like a texture database
    // is called foreign, while one cut off after 7 bytes still does and is called damaged. The
    // right length in a 16 x 16 entry is 792, hence 700 is short, and 65 entries are one more than
    // there are slots.
    const struct {
        const char *name;
        QByteArray data;
        const char *told;
    } cases[] = {
        {"truncated", bytes.left(bytes.size() / 2), "beschädigt"},
        {"header only", bytes.left(7), "beschädigt"},
        {"foreign", QByteArray("\x89PNG\r\n\x1a\n and more"), "keine Texturdatenbank"},
        {"empty file", QByteArray(), "keine Texturdatenbank"},
        {"newer version", word(bytes, 4, 2), "neueren Programmversion"},
        {"version 0", word(bytes, 4, 0), "beschädigt"},
        {"too many entries", word(bytes, 8, 65), "beschädigt"},
        {"more entries than held", word(bytes, 8, 3), "beschädigt"},
        {"slot below 800", word(bytes, entry1, 799), "beschädigt"},
        {"slot above 863", word(bytes, entry2, 864), "beschädigt"},
        {"slot twice", word(bytes, entry2, 802), "beschädigt"},
        {"length past the end", word(bytes, entry2 + 4, 0x7fffffff), "beschädigt"},
        {"length short", word(bytes, entry1 + 4, 700), "beschädigt"},
        {"pixels changed", flipped, "beschädigt"},
        {"texture 5000 wide", word(bytes, blob1 + 8, 5000), "beschädigt"},
        {"trailing byte", bytes + QByteArray(1, '\0'), "beschädigt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath("bad.tdb");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.data);
        // Closed before the load, so that the bytes have left QFile's buffer and are on disk when
        // they are read.
        f.close();
        boxes.clear();
        EXPECT_EQ(window.UserTextures().SelectivePainterLoadTextureDatabase(path), -1);
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].contains(c.told)) << boxes[0].toStdString();
        // Several cases have a sound first entry and a bad second one. The set in place must
        // survive those too, so nothing may be replaced before the whole file has been checked.
        EXPECT_EQ(SlotFiles(), current);
        EXPECT_NE(MP_UI_GetTexturePointer(850), nullptr);
        EXPECT_EQ(MP_UI_GetTexturePointer(802), nullptr);
    }
    boxes.clear();
    // The ending is added on loading as well, and the message names the file that was really
    // looked for.
    EXPECT_EQ(window.UserTextures().SelectivePainterLoadTextureDatabase(dir.filePath("nothing_here")), -1);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains("nothing_here.tdb")) << boxes[0].toStdString();
    EXPECT_EQ(SlotFiles(), current);
}

TEST_F(UserTextures, FailedDatabaseWriteIsToldAndHarmsNothing)
{
    PutTexture(803, 8, 8, 1);
    // The target name is taken by a folder: nothing can be written there.
    const QString path = dir.filePath("taken.tdb");
    ASSERT_TRUE(QDir().mkpath(path + "/inside"));
    EXPECT_EQ(window.UserTextures().SelectivePainterSaveTextureDatabase(path), -1);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains("nicht gespeichert")) << boxes[0].toStdString();
    // The failed save must leave what occupied the name untouched, and the texture in its slot
    // too.
    EXPECT_TRUE(QDir(path + "/inside").exists());
    EXPECT_TRUE(CUserTextureStore::SelectivePainterIsUserTexture(803));

    // A cancelled dialog is -8, and nothing is told.
    boxes.clear();
    TavMainWindow::s_SaveFileName = [](QWidget *, const QString &, const QString &, const QString &) {
        return QString();
    };
    EXPECT_EQ(window.UserTextures().SelectivePainterSaveTextureDatabase(QString()), -8);
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(UserTextures, SlotFilesAreLoadedAndDamagedOnesLeaveTheirSlotEmpty)
{
    PutTexture(811, 40, 20, 1);
    { // a 16-bit file is read as 8-bit
        // 257 * 200 = 51400 is the 16-bit form of 200, the value expected in the slot further
        // down. The 6 in the call is three channels of two bytes.
        std::vector<uint16_t> px(4 * 4 * 3, 257 * 200);
        ASSERT_EQ(
            MP_textureWriteFile(QFile::encodeName(CUserTextureStore::SelectivePainterUserTextureFile(812)).constData(),
                                4, 4, 6, px.data()),
            0);
    }
    PutTexture(813, 16, 16, 1);
    PutTexture(814, 16, 16, 1);
    PutTexture(815, 16, 16, 1);
    // Reads the slot file, lets change edit the bytes and writes them back over it; f closes at
    // the end of the lambda, before the slots are loaded.
    auto damage = [](int slot, auto change) {
        const QString file = CUserTextureStore::SelectivePainterUserTextureFile(slot);
        QByteArray b = ReadAll(file);
        change(b);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(b);
    };
    damage(813, [](QByteArray &b) { b[0] = 'X'; });                     // magic
    damage(814, [](QByteArray &b) { b.chop(1); });                      // short
    // The width is stored low byte first at offset 8: 0x88 + 256 * 0x13 = 136 + 4864 = 5000. The
    // upper two bytes are already zero for a width of 16.
    damage(815, [](QByteArray &b) { b[8] = char(0x88), b[9] = 0x13; }); // 5000 wide
    // A slot that held a texture loses it when its file goes.
    MP_UI_AllocTextureData(816, 4, 4, 3, 1);

    // Damaged slot files are reported on standard output, so it is captured around the update
    // alone.
    testing::internal::CaptureStdout();
    CUserTextureStore::SelectivePainterUpdateTextures();
    const std::string log = testing::internal::GetCapturedStdout();

    EXPECT_EQ(MP_UI_GetTextureSizeX(811), 40);
    EXPECT_EQ(MP_UI_GetTextureSizeY(811), 20);
    ASSERT_NE(MP_UI_GetTexturePointer(812), nullptr);
    EXPECT_EQ(MP_UI_GetTextureItemsize(812), 3);
    EXPECT_EQ(static_cast<const uint8_t *>(MP_UI_GetTexturePointer(812))[0], 200);
    for (int slot : {813, 814, 815, 816}) {
        EXPECT_EQ(MP_UI_GetTexturePointer(slot), nullptr) << slot;
        // 813 to 815 have a damaged file and must each be named in the log. 816 has no file at
        // all: its slot is emptied as well, but that is ordinary and must not be logged.
        EXPECT_EQ(log.find("Slot " + std::to_string(slot) + " left empty") != std::string::npos, slot != 816) << slot;
    }
}

TEST_F(UserTextures, UserTexturesComeBackWithTheLibraryTextures)
{
    PutTexture(821, 8, 8, 1);
    // This empties the library slots, the user's among them, while the slot file stays on disk for
    // the reload.
    TavMainWindowTestAccess::FreeAllTextures(window);
    EXPECT_EQ(MP_UI_GetTexturePointer(821), nullptr);
    testing::internal::CaptureStderr(); // the library's own files are not in the test's folder
    window.LoadAllTexturesIfNeeded();
    testing::internal::GetCapturedStderr();
    EXPECT_NE(MP_UI_GetTexturePointer(821), nullptr);
    EXPECT_EQ(MP_UI_GetTextureSizeX(821), 8);
}

TEST_F(UserTextures, SelectorLoadsAPictureIntoACell)
{
    const QString path = Picture(96, 128);
    // The selector asks for a file through this function; returning the path plays the user's
    // choice.
    TavMainWindow::s_OpenFileName = [&](QWidget *, const QString &, const QString &, const QString &) { return path; };
    CSePa_Selector selector(nullptr, TavMainWindowAccess::Of(&window));
    selector.Init(-1);
    EXPECT_FALSE(selector.AnyUserTexture());
    // The cell number is counted from slot 800, so cell 9 fills slot 809.
    selector.OnTextureLoad(9);
    EXPECT_TRUE(selector.AnyUserTexture());
    EXPECT_TRUE(CUserTextureStore::SelectivePainterIsUserTexture(809));
    EXPECT_NE(MP_UI_GetTexturePointer(809), nullptr);
    EXPECT_EQ(boxes.size(), 1); // the question only
}

} // namespace
