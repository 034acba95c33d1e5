// Pages of an exposure's full-size picture made while its RAW file decodes:
// a block of exactly the picture's size, made only for a load that asked
// for it, at most one per load, taken by the exposure's conversion (whose
// picture stays byte for byte what it is without it) and freed with the
// load when nothing took it.
#include "dng_fixture.h"
#include "loading_fixture.h"

#include "exposure/exposure.h"
#include "exposure/picturepages.h"
#include "exposure/sharedpixels.h"
#include "imageloader/imageloader.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QThread>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

using namespace loadtest;

namespace {

constexpr std::size_t kValues = PicturePages::kSmallestValues + 3 * 1000;

// A camera DNG of 1536 x 1024 sites (above the smallest size whose pages
// are made ahead) with some structure in every row.
QString WriteLargeDng(const QTemporaryDir &dir)
{
    dngtest::SDng dng;
    dngtest::MakePicture(dng);
    dng.width = 1536;
    dng.height = 1024;
    dng.plane.assign(std::size_t(dng.width) * dng.height, 0);
    for (int y = 0; y < dng.height; ++y)
        for (int x = 0; x < dng.width; ++x) {
            const double t = double((x * 7 + y * 131) % 4096) / 4095.0;
            dng.plane[std::size_t(y) * dng.width + x] =
                uint16_t(std::lround(dng.black + (0.1 + 0.6 * t) * (dng.white - dng.black)));
        }
    const QString path = dir.path() + "/large.dng";
    return dngtest::WriteDng(path, dng) ? path : QString();
}

struct SConverted {
    std::vector<unsigned short> picture;
    float luminance = -1.0f;
    bool ok = false;
};

// The file through the loader (asking for the exposure's pages where
// `pages`) and an exposure's conversion; `waiting` gets the blocks waiting
// after the load and `left` those after the conversion.
SConverted LoadAndConvert(const QString &path, bool pages, std::size_t *waiting, std::size_t *left)
{
    SConverted c;
    CImageLoader loader;
    if (pages)
        loader.MakeExposurePages();
    loader.Enqueue(path, true);
    loader.Load();
    *waiting = PicturePages::Waiting();
    if (loader.m_Bitmaps.size() != 1 || loader.m_Bitmaps[0] == nullptr)
        return c;
    FIBITMAP *bitmap = loader.m_Bitmaps[0];
    loader.m_Bitmaps[0] = nullptr;
    CExposure e;
    if (!e.Load(path, bitmap)) {
        SharedPixels::Unload(bitmap);
        return c;
    }
    c.ok = e.Prepare(bitmap, loader.m_Values[0]);
    *left = PicturePages::Waiting();
    if (c.ok && e.m_pusBuffer != nullptr) {
        c.picture.assign(e.m_pusBuffer, e.m_pusBuffer + std::size_t(e.m_uiWidth) * e.m_uiHeight * 3);
        c.luminance = e.m_fAvgLuminance;
    }
    return c;
}

} // namespace

// Without a load that asked for them nothing is made; a load's hold makes
// one block and no second, and only a Take of exactly its size gets it; a
// thread whose hold has gone makes nothing for it.
TEST(PicturePages, ABlockIsMadeOnlyForALoadThatAskedOnceAndTakenOnlyAtItsSize)
{
    ASSERT_EQ(PicturePages::Waiting(), 0u);
    EXPECT_FALSE(PicturePages::Prepare(kValues)) << "no load asked";
    {
        const PicturePages::CHere none(0);
        EXPECT_FALSE(PicturePages::Prepare(kValues));
    }
    std::uint64_t gone = 0;
    {
        PicturePages::CHold hold;
        gone = hold.Id();
        const PicturePages::CHere here(hold.Id());
        EXPECT_FALSE(PicturePages::Prepare(PicturePages::kSmallestValues - 1)) << "too small to pay";
        ASSERT_TRUE(PicturePages::Prepare(kValues));
        EXPECT_FALSE(PicturePages::Prepare(kValues)) << "a second block for the same load";
        EXPECT_EQ(PicturePages::Waiting(), 1u);
        EXPECT_EQ(PicturePages::Take(kValues - 1), nullptr);
        EXPECT_EQ(PicturePages::Take(kValues + 1), nullptr);
        std::unique_ptr<unsigned short[]> block(PicturePages::Take(kValues));
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(PicturePages::Waiting(), 0u);
        EXPECT_EQ(PicturePages::Take(kValues), nullptr) << "taken twice";
        // The whole block is the caller's.
        for (std::size_t i = 0; i < kValues; ++i)
            block[i] = (unsigned short)(i * 7);
        EXPECT_EQ(block[kValues - 1], (unsigned short)((kValues - 1) * 7));
        EXPECT_FALSE(PicturePages::Prepare(kValues)) << "one block per load, taken or not";
    }
    const PicturePages::CHere stale(gone);
    EXPECT_FALSE(PicturePages::Prepare(kValues)) << "a hold that has gone";
    EXPECT_EQ(PicturePages::Waiting(), 0u);
}

// A block nobody took goes with its hold, whether its pages were still
// being made or done.
TEST(PicturePages, ABlockNobodyTookIsFreedWithItsHold)
{
    for (const bool wait : {false, true}) {
        SCOPED_TRACE(wait ? "its pages made" : "while its pages are made");
        {
            PicturePages::CHold hold;
            const PicturePages::CHere here(hold.Id());
            ASSERT_TRUE(PicturePages::Prepare(std::size_t(64) << 20));
            if (wait)
                QThread::msleep(200);
            EXPECT_EQ(PicturePages::Waiting(), 1u);
        }
        EXPECT_EQ(PicturePages::Waiting(), 0u);
    }
}

// The road: a loader asked for the exposure's pages makes them while the
// RAW file develops, the exposure's conversion takes them, and its picture
// and brightness are those of the same open without them; a load that did
// not ask, and one whose picture nobody converted, leave nothing behind.
TEST(PicturePages, ARawOpenConvertsIntoThePagesMadeWhileItDevelopedAndGivesTheSamePicture)
{
    if (!FreeImage_FIFSupportsReading(FIF_RAW))
        GTEST_SKIP() << "this FreeImage reads no RAW files";
    InitLibrary();
    QTemporaryDir dir;
    const QString path = WriteLargeDng(dir);
    ASSERT_FALSE(path.isEmpty());

    std::size_t waiting = 9, left = 9;
    const SConverted plain = LoadAndConvert(path, false, &waiting, &left);
    ASSERT_TRUE(plain.ok);
    EXPECT_EQ(waiting, 0u) << "a load that did not ask";

    const SConverted made = LoadAndConvert(path, true, &waiting, &left);
    ASSERT_TRUE(made.ok);
    EXPECT_EQ(waiting, 1u) << "no pages made while the file developed";
    EXPECT_EQ(left, 0u) << "the conversion did not take them";
    ASSERT_EQ(made.picture.size(), plain.picture.size());
    EXPECT_EQ(std::memcmp(made.picture.data(), plain.picture.data(), plain.picture.size() * 2), 0);
    EXPECT_EQ(made.luminance, plain.luminance);

    {
        CImageLoader loader;
        loader.MakeExposurePages();
        loader.Enqueue(path, true);
        loader.Load();
        EXPECT_EQ(PicturePages::Waiting(), 1u);
        for (FIBITMAP *b : loader.m_Bitmaps)
            SharedPixels::Unload(b);
        loader.m_Bitmaps.clear();
    }
    EXPECT_EQ(PicturePages::Waiting(), 0u) << "a loader's pages outlived it";
}
