// A JPEG decoded in bands gives FreeImage's own bitmap: the same bytes in
// every row, the same metadata, colour profile, resolution and thumbnail;
// the files the bands leave to FreeImage are left to it; the program's
// loader takes the banded road for a photo it opens and not in a batch.
#include "loading_fixture.h"

#include "exposure/jpegbands.h"
#include "exposure/picturefile.h"
#include "exposure/sharedpixels.h"

#include "MP_calc.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <jpeglib.h>

using namespace loadtest;

namespace {

constexpr int kDocumentFlags = JPEG_ACCURATE | JPEG_EXIFROTATE;

// Smooth gradients under fine noise: every block has detail, and the chroma
// changes from row to row, so a band edge that upsampled differently shows.
unsigned Noisy(unsigned x, unsigned y)
{
    unsigned h = x * 73856093u ^ y * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    const unsigned n = h & 0x3f;
    return ((x * 3 + n) & 0xFF) << 16 | ((y * 2 + n) & 0xFF) << 8 | ((x + y + (n << 1)) & 0xFF);
}

QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A JPEG written by libjpeg itself, with the luma sampling factors given
// and, if asked, a restart marker every row of blocks.
QByteArray LibjpegJpeg(unsigned w, unsigned h, bool restarts, int hs, int vs)
{
    jpeg_compress_struct c{};
    jpeg_error_mgr e{};
    c.err = jpeg_std_error(&e);
    jpeg_create_compress(&c);
    unsigned char *out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = w;
    c.image_height = h;
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 85, TRUE);
    c.restart_in_rows = restarts ? 1 : 0;
    c.comp_info[0].h_samp_factor = hs;
    c.comp_info[0].v_samp_factor = vs;
    jpeg_start_compress(&c, TRUE);
    std::vector<unsigned char> row(std::size_t(w) * 3);
    while (c.next_scanline < h) {
        for (unsigned x = 0; x < w; ++x) {
            const unsigned v = Noisy(x, c.next_scanline);
            row[3 * x] = (unsigned char)(v >> 16);
            row[3 * x + 1] = (unsigned char)(v >> 8);
            row[3 * x + 2] = (unsigned char)v;
        }
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    QByteArray bytes(reinterpret_cast<const char *>(out), qsizetype(size));
    std::free(out);
    return bytes;
}

FIBITMAP *FreeImageLoad(const QByteArray &jpeg, int flags)
{
    FIMEMORY *m =
        FreeImage_OpenMemory(reinterpret_cast<BYTE *>(const_cast<char *>(jpeg.constData())), DWORD(jpeg.size()));
    FIBITMAP *b = FreeImage_LoadFromMemory(FIF_JPEG, m, flags);
    FreeImage_CloseMemory(m);
    return b;
}

// Every tag of every metadata model as "model key type count value" lines.
std::vector<std::string> Metadata(FIBITMAP *b)
{
    std::vector<std::string> lines;
    for (int model = FIMD_COMMENTS; model <= FIMD_EXIF_RAW; ++model) {
        FITAG *tag = nullptr;
        FIMETADATA *it = FreeImage_FindFirstMetadata(FREE_IMAGE_MDMODEL(model), b, &tag);
        if (it == nullptr)
            continue;
        do {
            const char *key = FreeImage_GetTagKey(tag);
            const char *value = FreeImage_TagToString(FREE_IMAGE_MDMODEL(model), tag, nullptr);
            lines.push_back(std::to_string(model) + " " + (key ? key : "") + " " +
                            std::to_string(FreeImage_GetTagType(tag)) + " " +
                            std::to_string(FreeImage_GetTagCount(tag)) + " " + (value ? value : ""));
        } while (FreeImage_FindNextMetadata(it, &tag));
        FreeImage_FindCloseMetadata(it);
    }
    return lines;
}

// A camera's EXIF fields of an upright photo.
SExifFields PhotoExif()
{
    SExifFields exif;
    exif.orientation = 1;
    exif.dateTime = "2026:12:24 16:30:00";
    exif.exposureNum = 1;
    exif.exposureDen = 250;
    exif.make = "Kestrow";
    exif.model = "K1";
    return exif;
}

// A photo's extras beside its EXIF data: an ICC profile, a resolution and
// a comment.
void AddExtras(FIBITMAP *b)
{
    std::vector<BYTE> icc(600);
    for (std::size_t i = 0; i < icc.size(); ++i)
        icc[i] = BYTE(i * 7);
    FreeImage_CreateICCProfile(b, icc.data(), long(icc.size()));
    FreeImage_SetDotsPerMeterX(b, 11811);
    FreeImage_SetDotsPerMeterY(b, 5906);
    FITAG *comment = FreeImage_CreateTag();
    const char text[] = "Abendlicht am See";
    FreeImage_SetTagKey(comment, "Comment");
    FreeImage_SetTagType(comment, FIDT_ASCII);
    FreeImage_SetTagCount(comment, sizeof text);
    FreeImage_SetTagLength(comment, sizeof text);
    FreeImage_SetTagValue(comment, text);
    FreeImage_SetMetadata(FIMD_COMMENTS, b, "Comment", comment);
    FreeImage_DeleteTag(comment);
}

// The banded bitmap against FreeImage's: rows, layout and everything beside.
void ExpectSameBitmap(FIBITMAP *ours, FIBITMAP *theirs, const char *what)
{
    ASSERT_NE(ours, nullptr) << what;
    ASSERT_NE(theirs, nullptr) << what;
    ASSERT_EQ(FreeImage_GetWidth(ours), FreeImage_GetWidth(theirs)) << what;
    ASSERT_EQ(FreeImage_GetHeight(ours), FreeImage_GetHeight(theirs)) << what;
    ASSERT_EQ(FreeImage_GetBPP(ours), FreeImage_GetBPP(theirs)) << what;
    ASSERT_EQ(FreeImage_GetPitch(ours), FreeImage_GetPitch(theirs)) << what;
    EXPECT_EQ(FreeImage_GetImageType(ours), FreeImage_GetImageType(theirs)) << what;
    EXPECT_EQ(FreeImage_GetColorType(ours), FreeImage_GetColorType(theirs)) << what;
    EXPECT_EQ(FreeImage_GetRedMask(ours), FreeImage_GetRedMask(theirs)) << what;
    EXPECT_EQ(FreeImage_GetBlueMask(ours), FreeImage_GetBlueMask(theirs)) << what;
    const unsigned h = FreeImage_GetHeight(ours), bytes = FreeImage_GetLine(ours);
    unsigned differing = 0, first = h;
    for (unsigned y = 0; y < h; ++y)
        if (std::memcmp(FreeImage_GetScanLine(ours, int(y)), FreeImage_GetScanLine(theirs, int(y)), bytes) != 0) {
            ++differing;
            first = std::min(first, h - 1 - y);
        }
    EXPECT_EQ(differing, 0u) << what << ": rows differ, the first from the top is " << first;
    EXPECT_EQ(FreeImage_GetDotsPerMeterX(ours), FreeImage_GetDotsPerMeterX(theirs)) << what;
    EXPECT_EQ(FreeImage_GetDotsPerMeterY(ours), FreeImage_GetDotsPerMeterY(theirs)) << what;
    const FIICCPROFILE *a = FreeImage_GetICCProfile(ours), *b = FreeImage_GetICCProfile(theirs);
    ASSERT_EQ(a->size, b->size) << what;
    if (a->size > 0) {
        EXPECT_EQ(std::memcmp(a->data, b->data, a->size), 0) << what;
    }
    EXPECT_EQ(a->flags, b->flags) << what;
    EXPECT_EQ(Metadata(ours), Metadata(theirs)) << what;
    FIBITMAP *ta = FreeImage_GetThumbnail(ours), *tb = FreeImage_GetThumbnail(theirs);
    ASSERT_EQ(ta != nullptr, tb != nullptr) << what;
    if (ta) {
        EXPECT_EQ(FreeImage_GetWidth(ta), FreeImage_GetWidth(tb)) << what;
    }
}

class JpegBandsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitLibrary(); }
    QTemporaryDir dir;

    // A FreeImage JPEG of a noisy w x h picture, saved with `flags`.
    QByteArray Saved(unsigned w, unsigned h, int flags, const char *name)
    {
        FIBITMAP *b = MakeRGB24(w, h, Noisy);
        const QByteArray bytes = ReadAll(Save(b, FIF_JPEG, dir, name, flags));
        SharedPixels::Unload(b);
        return bytes;
    }
};

} // namespace

// Every chroma layout, sizes that leave partial blocks at the right and at
// the bottom, restart markers, and a photo's extras (EXIF, ICC profile,
// resolution, comment): the banded bitmap is FreeImage's, for 2 to 7 bands,
// the later bands thinner than the first.
TEST_F(JpegBandsTest, BandsGiveFreeImagesBitmap)
{
    struct SCase {
        const char *what;
        QByteArray jpeg;
    };
    std::vector<SCase> cases = {
        {"4:2:0, 517 x 391", Saved(517, 391, JPEG_QUALITYGOOD | JPEG_SUBSAMPLING_420, "420.jpg")},
        {"4:2:2, 600 x 257", Saved(600, 257, JPEG_QUALITYSUPERB | JPEG_SUBSAMPLING_422, "422.jpg")},
        {"4:4:4, 333 x 300", Saved(333, 300, JPEG_QUALITYNORMAL | JPEG_SUBSAMPLING_444, "444.jpg")},
        {"4:2:0 with restart markers, 401 x 333", LibjpegJpeg(401, 333, true, 2, 2)},
        {"4:4:0, 290 x 301", LibjpegJpeg(290, 301, false, 1, 2)},
        // tall enough for seven bands, the last ones a few rows each
        {"4:2:0, 150 x 1000", Saved(150, 1000, JPEG_QUALITYGOOD | JPEG_SUBSAMPLING_420, "tall.jpg")},
    };
    {
        // EXIF fields, an ICC profile, a resolution and a comment.
        FIBITMAP *b = MakeRGB24(450, 270, Noisy);
        AddExtras(b);
        const SExifFields exif = PhotoExif();
        cases.push_back({"EXIF, ICC, resolution, comment", ReadAll(SaveJpegWithExif(b, exif, dir, "extras.jpg"))});
        SharedPixels::Unload(b);
    }
    for (const SCase &c : cases) {
        ASSERT_FALSE(c.jpeg.isEmpty()) << c.what;
        FIBITMAP *theirs = FreeImageLoad(c.jpeg, kDocumentFlags);
        for (int bands : {2, 3, 4, 7}) {
            FIBITMAP *ours = JpegBands::Decode(c.jpeg, kDocumentFlags, bands);
            ExpectSameBitmap(ours, theirs, (std::string(c.what) + ", " + std::to_string(bands) + " bands").c_str());
            if (ours)
                SharedPixels::Unload(ours);
        }
        SharedPixels::Unload(theirs);
    }
}

// Files the bands do not decode are handed back (null) for FreeImage: one
// scan after another, a rare chroma layout, a grey picture, an orientation to turn, too few rows
// for two bands, the fast or reduced decodes, damaged data, and not a JPEG.
TEST_F(JpegBandsTest, OtherFilesAreLeftToFreeImage)
{
    QByteArray damaged = Saved(400, 300, JPEG_QUALITYGOOD, "damaged.jpg");
    // Entropy-coded bytes overwritten in the middle of the file: libjpeg
    // warns and goes on, and FreeImage's reading of that stays the one used.
    for (qsizetype i = damaged.size() / 2; i < damaged.size() / 2 + 40; ++i)
        damaged[i] = char(0xFF);
    FIBITMAP *colour = MakeRGB24(300, 300, Noisy);
    FIBITMAP *grey = FreeImage_ConvertToGreyscale(colour);
    SharedPixels::Unload(colour);
    const QByteArray greyJpeg = ReadAll(Save(grey, FIF_JPEG, dir, "grey.jpg"));
    SharedPixels::Unload(grey);
    FIBITMAP *turned = MakeRGB24(320, 240, Noisy);
    SExifFields six;
    six.orientation = 6;
    const QByteArray turnedJpeg = ReadAll(SaveJpegWithExif(turned, six, dir, "turned.jpg"));
    SharedPixels::Unload(turned);
    const QByteArray plain = Saved(400, 300, JPEG_QUALITYGOOD, "plain.jpg");
    const struct {
        const char *what;
        QByteArray jpeg;
        int flags;
        int bands;
    } cases[] = {
        {"progressive", Saved(400, 300, JPEG_PROGRESSIVE, "progressive.jpg"), kDocumentFlags, 4},
        {"4:1:1", Saved(400, 300, JPEG_SUBSAMPLING_411, "411.jpg"), kDocumentFlags, 4},
        {"grey", greyJpeg, kDocumentFlags, 4},
        {"orientation 6", turnedJpeg, kDocumentFlags, 4},
        {"100 rows", Saved(400, 100, 0, "low.jpg"), kDocumentFlags, 4},
        {"one band", plain, kDocumentFlags, 1},
        {"fast DCT", plain, JPEG_FAST | JPEG_EXIFROTATE, 4},
        {"reduced", plain, kDocumentFlags | (100 << 16), 4},
        {"damaged", damaged, kDocumentFlags, 4},
        {"not a JPEG", QByteArray("GIF89a and nothing more"), kDocumentFlags, 4},
        {"cut after its header", plain.left(700), kDocumentFlags, 4},
    };
    // The plain file itself decodes, so each refusal is the case's own.
    FIBITMAP *ok = JpegBands::Decode(plain, kDocumentFlags, 4);
    EXPECT_NE(ok, nullptr);
    if (ok)
        SharedPixels::Unload(ok);
    for (const auto &c : cases) {
        FIBITMAP *b = JpegBands::Decode(c.jpeg, c.flags, c.bands);
        EXPECT_EQ(b, nullptr) << c.what;
        if (b)
            SharedPixels::Unload(b);
    }
}

// The program's loader decodes a photo it opens in bands, the same bitmap as
// FreeImage's, and a batch's series with FreeImage; a damaged photo still
// gets FreeImage's reading of it.
TEST_F(JpegBandsTest, TheLoaderDecodesAnOpenedPhotoInBands)
{
    FIBITMAP *b = MakeRGB24(640, 480, Noisy);
    const QString path = Save(b, FIF_JPEG, dir, "photo.jpg", JPEG_QUALITYGOOD);
    SharedPixels::Unload(b);
    const int threads = MP_UI_GetIdealThreadCount();
    MP_UI_SetIdealThreadCount(4);
    const int before = JpegBands::DecodedCount();
    FIBITMAP *ours = PictureFile::Load(FIF_JPEG, path, kDocumentFlags).bitmap;
    EXPECT_EQ(JpegBands::DecodedCount(), before + 1);
    FIBITMAP *theirs = FreeImageLoad(ReadAll(path), kDocumentFlags);
    ExpectSameBitmap(ours, theirs, "through the loader");

    const int batch = MP_UI_GetIsBatchMode();
    MP_UI_SetIsBatchMode(1);
    FIBITMAP *inBatch = PictureFile::Load(FIF_JPEG, path, kDocumentFlags).bitmap;
    MP_UI_SetIsBatchMode(batch);
    EXPECT_EQ(JpegBands::DecodedCount(), before + 1) << "a batch series decoded in bands";
    ExpectSameBitmap(inBatch, theirs, "in a batch");
    MP_UI_SetIdealThreadCount(threads);
    for (FIBITMAP *x : {ours, theirs, inBatch})
        if (x)
            SharedPixels::Unload(x);
}

namespace {

// FreeImage's own JPEG of the bitmap for `flags`.
QByteArray FreeImageSave(FIBITMAP *b, int flags)
{
    FIMEMORY *m = FreeImage_OpenMemory(nullptr, 0);
    BYTE *data = nullptr;
    DWORD size = 0;
    QByteArray bytes;
    if (FreeImage_SaveToMemory(FIF_JPEG, b, m, flags) && FreeImage_AcquireMemory(m, &data, &size))
        bytes = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
    FreeImage_CloseMemory(m);
    return bytes;
}

// The banded encoder's JPEG, empty when it refused; `written` tells whether
// anything reached the memory.
QByteArray BandsSave(FIBITMAP *b, int flags, int bands, bool *written = nullptr)
{
    FIMEMORY *m = FreeImage_OpenMemory(nullptr, 0);
    BYTE *data = nullptr;
    DWORD size = 0;
    QByteArray bytes;
    const bool ok = JpegBands::Encode(b, flags, m, bands);
    FreeImage_AcquireMemory(m, &data, &size);
    if (written)
        *written = size > 0;
    if (ok && data)
        bytes = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
    FreeImage_CloseMemory(m);
    return bytes;
}

// Flat areas crossed by thin lines and hard steps between black and white
// blocks: long runs of zeros, the largest DC steps and many 0xFF bytes.
unsigned Lines(unsigned x, unsigned y)
{
    if (((x / 8) + (y / 8)) % 5 == 0)
        return ((x / 8 + y / 8) & 1) ? 0xFFFFFF : 0x000000;
    return x % 13 == 0 ? 0x20F0FF : 0x808080;
}

std::string FirstDifference(const QByteArray &a, const QByteArray &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i)
        if (a[i] != b[i])
            return "at byte " + std::to_string(i) + " of " + std::to_string(a.size()) + "/" + std::to_string(b.size());
    return a.size() == b.size() ? "none" : "sizes " + std::to_string(a.size()) + "/" + std::to_string(b.size());
}

} // namespace

// The banded writer gives FreeImage's file byte for byte: every chroma
// layout and quality the writer is asked for, sizes with partial blocks at
// the right and at the bottom, bands that end on the last row, pictures of
// long zero runs and hard steps, and a photo's extras (EXIF read from a
// file, an ICC profile, a resolution, a comment and a thumbnail), for 2 to 7
// bands; what it writes reads back as FreeImage's own file does.
TEST_F(JpegBandsTest, EncodeWritesFreeImagesBytes)
{
    struct SCase {
        std::string what;
        FIBITMAP *bitmap;
        int flags;
    };
    std::vector<SCase> cases = {
        {"4:2:0 quality 91, 517 x 391", MakeRGB24(517, 391, Noisy), 91},
        {"4:2:0 default, 640 x 512", MakeRGB24(640, 512, Noisy), 0},
        {"4:2:0 quality 100, 301 x 257", MakeRGB24(301, 257, Noisy), 100},
        {"4:2:2 superb, 600 x 257", MakeRGB24(600, 257, Noisy), JPEG_QUALITYSUPERB | JPEG_SUBSAMPLING_422},
        {"4:4:4 normal, 333 x 300", MakeRGB24(333, 300, Noisy), JPEG_QUALITYNORMAL | JPEG_SUBSAMPLING_444},
        {"lines and steps quality 75, 1203 x 1001", MakeRGB24(1203, 1001, Lines), 75},
        {"lines and steps, 4:4:4 quality 98, 256 x 129", MakeRGB24(256, 129, Lines), 98 | JPEG_SUBSAMPLING_444},
    };
    {
        const SExifFields exif = PhotoExif();
        FIBITMAP *source = MakeRGB24(450, 270, Noisy);
        FIBITMAP *b = FreeImageLoad(ReadAll(SaveJpegWithExif(source, exif, dir, "exif.jpg")), kDocumentFlags);
        SharedPixels::Unload(source);
        ASSERT_NE(b, nullptr);
        AddExtras(b);
        FIBITMAP *thumbnail = MakeRGB24(120, 72, Noisy);
        FreeImage_SetThumbnail(b, thumbnail);
        SharedPixels::Unload(thumbnail);
        ASSERT_GT(Metadata(b).size(), 3u);
        cases.push_back({"EXIF, ICC, resolution, comment, thumbnail", b, 90});
    }
    for (const SCase &c : cases) {
        ASSERT_NE(c.bitmap, nullptr) << c.what;
        const QByteArray theirs = FreeImageSave(c.bitmap, c.flags);
        ASSERT_GT(theirs.size(), 1000) << c.what;
        for (int bands : {2, 3, 4, 7}) {
            const int before = JpegBands::EncodedCount();
            const QByteArray ours = BandsSave(c.bitmap, c.flags, bands);
            const std::string what = c.what + ", " + std::to_string(bands) + " bands";
            EXPECT_EQ(JpegBands::EncodedCount(), before + 1) << what;
            EXPECT_TRUE(ours == theirs) << what << ": first difference " << FirstDifference(ours, theirs);
        }
        // Read back, it is the same picture FreeImage's file gives.
        FIBITMAP *a = FreeImageLoad(BandsSave(c.bitmap, c.flags, 3), kDocumentFlags);
        FIBITMAP *b = FreeImageLoad(theirs, kDocumentFlags);
        ExpectSameBitmap(a, b, (c.what + ", read back").c_str());
        for (FIBITMAP *x : {a, b, c.bitmap})
            if (x)
                SharedPixels::Unload(x);
    }
}

// What the banded writer does not write it refuses with nothing written,
// for FreeImage to write: progressive and optimised files, 4:1:1, pictures
// other than 24-bit colour, too few rows for two bands, one band, no
// picture.
TEST_F(JpegBandsTest, EncodeLeavesOtherFilesToFreeImage)
{
    FIBITMAP *colour = MakeRGB24(400, 300, Noisy);
    FIBITMAP *grey = FreeImage_ConvertToGreyscale(colour);
    FIBITMAP *rgba = FreeImage_ConvertTo32Bits(colour);
    FIBITMAP *low = MakeRGB24(400, 40, Noisy);
    const struct {
        const char *what;
        FIBITMAP *bitmap;
        int flags;
        int bands;
    } cases[] = {
        {"progressive", colour, JPEG_PROGRESSIVE, 4},
        {"optimised", colour, JPEG_OPTIMIZE | 90, 4},
        {"4:1:1", colour, JPEG_SUBSAMPLING_411, 4},
        {"grey", grey, 0, 4},
        {"32-bit", rgba, 0, 4},
        {"40 rows", low, 0, 4},
        {"one band", colour, 0, 1},
        {"no picture", nullptr, 0, 4},
    };
    // The colour picture itself is written, so each refusal is the case's own.
    EXPECT_FALSE(BandsSave(colour, 0, 4).isEmpty());
    for (const auto &c : cases) {
        bool written = true;
        EXPECT_TRUE(BandsSave(c.bitmap, c.flags, c.bands, &written).isEmpty()) << c.what;
        EXPECT_FALSE(written) << c.what;
    }
    for (FIBITMAP *x : {colour, grey, rgba, low})
        SharedPixels::Unload(x);
}
