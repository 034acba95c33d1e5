// The bytes a save writes: pinned for pictures of odd sizes in both
// orientations (the thumbnail's filter, row order and band edges all show in
// them), in every 8- and 16-bit format the save command offers, with and
// without a master file's metadata. A change of the writer's speed must never
// change a byte of these files.
#include "document/cimagewriter.h"
#include "exposure/jpegbands.h"

#include "MP_calc.h"

#include <FreeImage.h>

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// Noise over gradients in all 16 bits, so every byte of the 8-bit
// conversion and of the thumbnail's averages varies.
std::vector<unsigned short> NoisyPicture(int w, int h, unsigned seed)
{
    std::vector<unsigned short> p(std::size_t(w) * h * 3);
    unsigned s = seed;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                s = s * 1664525u + 1013904223u;
                const unsigned ramp = unsigned((x * 40000) / w + (y * 20000) / h + c * 3000);
                p[(std::size_t(y) * w + x) * 3 + c] = (unsigned short)((ramp + (s >> 20)) & 0xffff);
            }
    return p;
}

QByteArray FileSha1(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex();
}

struct SPinned {
    int w, h;
    const char *name;
    bool master;
    const char *sha1;
};

TEST(CImageWriterBytes, SavedFilesArePinned)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The master: a JPEG written by the program, so it carries its IPTC tags
    // and a thumbnail, read back for its metadata.
    const QString master = dir.path() + "/master.jpg";
    {
        const std::vector<unsigned short> m = NoisyPicture(640, 480, 7u);
        ASSERT_TRUE(
            CImageWriter::SaveImageFile(master, m.data(), 0, 640, 480, QString(), nullptr, SSaveOptions(), 300));
    }
    static const SPinned cases[] = {
        {1031, 769, "/a.jpg", false, "e182c9494c7754f6c992f594713d2958372503db"},
        {613, 1201, "/b.jpg", false, "26440b3fa5d685101b7a8d957bebd22bda4c6731"},
        {1031, 769, "/c.jpg", true, "4fb91ae08feee71aa9a202f7a8c7e0f18f52b626"},
        {1031, 769, "/d.tif", false, "81b490d7d4081eeba4c2fe427d551074498793e0"},
        {613, 1201, "/e.tiff", true, "754455698da187b0507c785ef6eae429c7f88d56"},
        {1031, 769, "/f.png", false, "1601e40d2d5fd0c109717cfdd9a564ebbe6d8519"},
        {613, 1201, "/g.pn8", false, "a67003efc9a6a77e8de410701a845b54073c6f5a"},
        {77, 3001, "/h.jpg", false, "6599774708e660642d21a55b21ebbddbc4c6260b"},
    };
    SSaveOptions options;
    // The JPEGs are written in bands on several threads (the pins are those
    // of FreeImage's own writer), a batch's with FreeImage alone. The second
    // round writes every file again over a heap the first one used: a byte
    // a writer skips over (libtiff's alignment of a directory) must still be
    // a zero, not what the memory held before.
    const int threads = MP_UI_GetIdealThreadCount();
    for (int batch : {0, 1}) {
        MP_UI_SetIdealThreadCount(4);
        MP_UI_SetIsBatchMode(batch);
        for (const SPinned &c : cases) {
            const bool jpeg = QString(c.name).endsWith(".jpg");
            SCOPED_TRACE(std::string(c.name) + (batch ? " in a batch" : ""));
            const QString path = dir.path() + c.name;
            const QString written = CImageWriter::FilePathForWriting(path);
            // Saved again with a next step beside the writing, as a batch
            // saves: the step overwrites the caller's picture (the next
            // series takes the shared work buffer over) while the file is
            // still being encoded and written, and the bytes stay the same.
            for (bool alongside : {false, true}) {
                SCOPED_TRACE(alongside ? "with a step beside the save" : "alone");
                std::vector<unsigned short> pic = NoisyPicture(c.w, c.h, unsigned(c.w * 31 + c.h));
                int steps = 0;
                const std::function<void()> step = [&pic, &steps] {
                    ++steps;
                    std::fill(pic.begin(), pic.end(), (unsigned short)0x5a5a);
                };
                const int before = JpegBands::EncodedCount();
                ASSERT_TRUE(CImageWriter::SaveImageFile(path, pic.data(), 0, c.w, c.h, c.master ? master : QString(),
                                                        nullptr, options, 240, CaptionPainter(),
                                                        alongside ? step : std::function<void()>()));
                EXPECT_EQ(steps, alongside ? 1 : 0);
                EXPECT_EQ(JpegBands::EncodedCount(), before + (jpeg && !batch ? 1 : 0));
                EXPECT_EQ(FileSha1(written).toStdString(), std::string(c.sha1));
            }
        }
    }
    MP_UI_SetIsBatchMode(0);
    MP_UI_SetIdealThreadCount(threads);
}

// The banded thumbnail against FreeImage's own, pixel for pixel and with the
// metadata it carries: landscape, portrait and square pictures, thin strips
// (one band, or more bands than output rows), just over the thumbnail's side.
TEST(CImageWriterBytes, ThumbnailEqualsFreeImages)
{
    static const int sizes[][2] = {{1031, 769},          {769, 1031}, {600, 400},   {400, 600},   {512, 512},
                                   {6000 / 8, 4000 / 8}, {3001, 77},  {77, 3001},   {101, 101},   {140, 1999},
                                   {99, 5000},           {5000, 101}, {2000, 1999}, {1999, 2000}, {1201, 613}};
    for (const auto &size : sizes) {
        const int w = size[0], h = size[1];
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        const std::vector<unsigned short> pic = NoisyPicture(w, h, unsigned(w + 7 * h));
        FIBITMAP *b = FreeImage_Allocate(w, h, 24);
        ASSERT_NE(b, nullptr);
        for (int y = 0; y < h; ++y) {
            BYTE *line = FreeImage_GetScanLine(b, y);
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    line[x * 3 + c] = BYTE(pic[(std::size_t(y) * w + x) * 3 + c] >> 8);
        }
        FreeImage_SetDotsPerMeterX(b, 11811);
        FreeImage_SetDotsPerMeterY(b, 3937);
        CImageWriter::AddTags(b);
        FIBITMAP *ours = CImageWriter::MakeThumbnail(b, 100);
        FIBITMAP *theirs = FreeImage_MakeThumbnail(b, 100, TRUE);
        ASSERT_NE(ours, nullptr);
        ASSERT_NE(theirs, nullptr);
        ASSERT_EQ(FreeImage_GetWidth(ours), FreeImage_GetWidth(theirs));
        ASSERT_EQ(FreeImage_GetHeight(ours), FreeImage_GetHeight(theirs));
        ASSERT_EQ(FreeImage_GetBPP(ours), FreeImage_GetBPP(theirs));
        EXPECT_EQ(FreeImage_GetDotsPerMeterX(ours), FreeImage_GetDotsPerMeterX(theirs));
        EXPECT_EQ(FreeImage_GetDotsPerMeterY(ours), FreeImage_GetDotsPerMeterY(theirs));
        EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_IPTC, ours), FreeImage_GetMetadataCount(FIMD_IPTC, theirs));
        int differing = 0;
        const unsigned rowBytes = FreeImage_GetWidth(ours) * 3;
        for (unsigned y = 0; y < FreeImage_GetHeight(ours); ++y)
            differing += std::memcmp(FreeImage_GetScanLine(ours, y), FreeImage_GetScanLine(theirs, y), rowBytes) != 0;
        EXPECT_EQ(differing, 0);
        FreeImage_Unload(ours);
        FreeImage_Unload(theirs);
        FreeImage_Unload(b);
    }
}

} // namespace
