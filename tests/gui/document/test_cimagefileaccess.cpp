#include "cimagefileaccess.h"
#include "cimagewriter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

TEST(CImageFileAccess, BufferLoadersRefuseInOrder)
{
    unsigned short buffer[12] = {};
    const struct
    {
        const char* path;
        int w, h;
        bool buffer;
        int result;
    } cases[] = {
        {"", 2, 2, false, -2}, // no buffer wins over the empty path
        {"", 0, 100, true, -7}, // a bad size wins over the empty path
        {"", 2, 2, true, -8},
        {"/does/not/exist.jpg", 2, 2, true, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CImageFileAccess::LoadImageToRGB48Buffer(c.path, c.w, c.h, c.buffer ? buffer : nullptr, nullptr,
                                                           nullptr, false),
                  c.result)
            << c.path << c.w;
        EXPECT_EQ(CImageFileAccess::LoadImageToGrey16Buffer(c.path, c.w, c.h, c.buffer ? buffer : nullptr),
                  c.result);
    }
    for (unsigned short v : buffer)
        EXPECT_EQ(v, 0);
}

TEST(CImageFileAccess, LoadsRescaledAndGrey)
{
    QTemporaryDir dir;
    std::vector<unsigned short> pic(4 * 2 * 3);
    for (std::size_t i = 0; i < pic.size(); i += 3) {
        pic[i] = 65535;
        pic[i + 1] = 65535;
        pic[i + 2] = 65534;
    }
    const QString path = dir.path() + "/p.tiff";
    ASSERT_TRUE(CImageWriter::SaveImageFile(path, pic.data(), 0, 4, 2, QString(), nullptr, SSaveOptions(), 300));
    std::vector<unsigned short> rgb(4 * 2 * 3);
    int fw = 0, fh = 0;
    ASSERT_EQ(CImageFileAccess::LoadImageToRGB48Buffer(path, 4, 2, rgb.data(), &fw, &fh, false), 0);
    EXPECT_EQ(fw, 4);
    EXPECT_EQ(fh, 2);
    EXPECT_EQ(rgb, pic);
    std::vector<unsigned short> grey(4 * 2);
    ASSERT_EQ(CImageFileAccess::LoadImageToGrey16Buffer(path, 4, 2, grey.data()), 0);
    EXPECT_EQ(grey[0], 65534); // (65535 + 65535 + 65534) / 3
}
