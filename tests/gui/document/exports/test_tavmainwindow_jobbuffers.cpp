/*
 * Round-trips raw byte buffers through the window's batch save and load, then drives both into
 * failure. Each job passes parallel arrays of paths, pointers, widths, heights and bytes per
 * pixel, and a buffer's length is the product of its last three. Sources and read-back buffers
 * stay in vectors owned by the test, so the arrays carry borrowed pointers.
 */
#include "mainwindow/tavmainwindow.h"
#include "tavmainwindow_testaccess.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

TEST(TavMainWindowJobBuffers, WriteAndReadAllBuffersAtOnce)
{
    QTemporaryDir dir;
    TavMainWindow window(-1, QString(), "Linux");
    const int n = 3;
    std::vector<std::vector<unsigned char>> data(n);
    QString paths[n];
    unsigned char *buffers[n];
    // The three jobs differ in every dimension: 7*3*6 = 126, 5*4*2 = 40 and 3*2*1 = 6 bytes.
    // Mixing up the entries of two jobs would show as a wrong length.
    int widths[n] = {7, 5, 3}, heights[n] = {3, 4, 2}, bpp[n] = {6, 2, 1};
    for (int i = 0; i < n; ++i) {
        data[i].resize(std::size_t(widths[i]) * heights[i] * bpp[i]);
        for (std::size_t k = 0; k < data[i].size(); ++k)
            data[i][k] = (unsigned char)(k * 7 + i * 31);
        buffers[i] = data[i].data();
        paths[i] = dir.path() + QString("/buffer%1.raw").arg(i);
    }
    // A count of zero succeeds without work, while a null path array gives -2. The first path must
    // still be absent afterwards.
    EXPECT_EQ(TavMainWindowTestAccess::MT_SaveDataBuffer(window, 0, paths, buffers, widths, heights, bpp), 0);
    EXPECT_EQ(TavMainWindowTestAccess::MT_SaveDataBuffer(window, n, nullptr, buffers, widths, heights, bpp), -2);
    EXPECT_FALSE(QFile::exists(paths[0]));
    ASSERT_EQ(TavMainWindowTestAccess::MT_SaveDataBuffer(window, n, paths, buffers, widths, heights, bpp), 0);

    std::vector<std::vector<unsigned char>> back(n);
    unsigned char *targets[n];
    for (int i = 0; i < n; ++i) {
        // 0xEE marks untouched memory, so the skipped target can be told from one that was read or
        // cleared.
        back[i].assign(data[i].size(), 0xEE);
        targets[i] = back[i].data();
    }
    targets[1] = nullptr; // a null entry skips that file only
    ASSERT_EQ(TavMainWindowTestAccess::MT_LoadDataBuffer(window, n, paths, targets, widths, heights, bpp), 0);
    EXPECT_EQ(back[0], data[0]);
    EXPECT_EQ(back[1], std::vector<unsigned char>(data[1].size(), 0xEE));
    EXPECT_EQ(back[2], data[2]);
}

TEST(TavMainWindowJobBuffers, FailuresAreReported)
{
    QTemporaryDir dir;
    TavMainWindow window(-1, QString(), "Linux");
    std::vector<unsigned char> a(12, 1), b(12, 2), c(12, 3);
    unsigned char *buffers[3] = {a.data(), b.data(), c.data()};
    int widths[3] = {2, 2, 2}, heights[3] = {2, 2, 2}, bpp[3] = {3, 3, 3};
    QString paths[3] = {dir.path() + "/missing/folder/a.raw", dir.path() + "/b.raw", dir.path() + "/c.raw"};
    // Only the first file cannot be created.
    EXPECT_EQ(TavMainWindowTestAccess::MT_SaveDataBuffer(window, 3, paths, buffers, widths, heights, bpp), 1);
    EXPECT_TRUE(QFile::exists(paths[1]));

    // A missing file and a short file are reported, and their buffers are
    // cleared instead of keeping stale pixels.
    QFile shortFile(paths[2]);
    // WriteOnly truncates the 12-byte file saved above, leaving 3 bytes.
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    shortFile.write("abc");
    shortFile.close();
    std::fill(a.begin(), a.end(), 9);
    std::fill(c.begin(), c.end(), 9);
    EXPECT_EQ(TavMainWindowTestAccess::MT_LoadDataBuffer(window, 3, paths, buffers, widths, heights, bpp), 1);
    EXPECT_EQ(a, std::vector<unsigned char>(12, 0));
    EXPECT_EQ(b, std::vector<unsigned char>(12, 2));
    EXPECT_EQ(c, std::vector<unsigned char>(12, 0));

    // A byte count beyond 32 bits is refused, never written truncated.
    unsigned char probe = 0;
    unsigned char *huge[1] = {&probe};
    // 70000 * 70000 * 6 is 29,400,000,000 bytes, above the 32-bit limit of 4,294,967,296. The
    // one-byte probe suffices because refusal comes before the pixels are read.
    int hw[1] = {70000}, hh[1] = {70000}, hb[1] = {6};
    QString hp[1] = {dir.path() + "/huge.raw"};
    EXPECT_EQ(TavMainWindowTestAccess::MT_SaveDataBuffer(window, 1, hp, huge, hw, hh, hb), 1);
    EXPECT_FALSE(QFile::exists(hp[0]));
}
