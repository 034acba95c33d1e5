// The bytes a save writes: pinned for pictures of odd sizes in both
// orientations (the thumbnail's filter, row order and band edges all show in
// them), in every 8- and 16-bit format the save command offers, with and
// without a master file's metadata. A change of the writer's speed must never
// change a byte of these files.
#include "cimagewriter.h"

#include "MP_calc.h"

#include <FreeImage.h>

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

QByteArray FileSha1(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex();
}

struct SPinned
{
    int w, h;
    const char* name;
    bool master;
    const char* sha1;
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
        ASSERT_TRUE(CImageWriter::SaveImageFile(master, m.data(), 0, 640, 480, QString(), nullptr, SSaveOptions(), 300));
    }
    static const SPinned cases[] = {
        {1031, 769, "/a.jpg", false, "e182c9494c7754f6c992f594713d2958372503db"},
        {613, 1201, "/b.jpg", false, "26440b3fa5d685101b7a8d957bebd22bda4c6731"},
        {1031, 769, "/c.jpg", true, "d434d3ddc089bb2fd123a2c97e692d688e0d7005"},
        {1031, 769, "/d.tif", false, "81b490d7d4081eeba4c2fe427d551074498793e0"},
        {613, 1201, "/e.tiff", true, "ae0df9bbd9f13b25fa43664d932273a2cbd1b520"},
        {1031, 769, "/f.png", false, "1601e40d2d5fd0c109717cfdd9a564ebbe6d8519"},
        {613, 1201, "/g.pn8", false, "a67003efc9a6a77e8de410701a845b54073c6f5a"},
        {77, 3001, "/h.jpg", false, "6599774708e660642d21a55b21ebbddbc4c6260b"},
    };
    SSaveOptions options;
    for (const SPinned& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<unsigned short> pic = NoisyPicture(c.w, c.h, unsigned(c.w * 31 + c.h));
        const QString path = dir.path() + c.name;
        ASSERT_TRUE(CImageWriter::SaveImageFile(path, pic.data(), 0, c.w, c.h, c.master ? master : QString(),
                                                nullptr, options, 240));
        const QString written = CImageWriter::FilePathForWriting(path);
        EXPECT_EQ(FileSha1(written).toStdString(), std::string(c.sha1));
    }
}

} // namespace
