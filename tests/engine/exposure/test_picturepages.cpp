// Pages of an exposure's pictures made while its RAW file decodes: blocks of
// exactly the pictures' sizes (the exposure's and its series' full-size
// picture and preview), made only for a load that asked for them, once per
// load, taken by the exposure's conversion and the series' merge (whose
// pictures stay byte for byte what they are without them) and freed with
// the load when nothing took them.
#include "dng_fixture.h"
#include "loading_fixture.h"

#include "exposure/exposure.h"
#include "exposure/picturepages.h"
#include "exposure/sharedpixels.h"
#include "exposureseries/exposureseries.h"
#include "helper/helper_services.h"
#include "imageloader/imageloader.h"

#include "MP_calc.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QThread>

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

// FreeImage's allocation of a bitmap without pixels: exported by the
// library, not in its public header.
extern "C" FIBITMAP *DLL_CALLCONV FreeImage_AllocateHeaderT(BOOL header_only, FREE_IMAGE_TYPE type, int width,
                                                            int height, int bpp, unsigned red_mask, unsigned green_mask,
                                                            unsigned blue_mask);

using namespace loadtest;

namespace {

constexpr std::size_t kValues = PicturePages::kSmallestValues + 3 * 1000;
constexpr std::size_t kPreviewValues = 3 * 1000 * 700;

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
// its blocks once (the exposure's two pictures, then the series' two), and
// only a Take of exactly a block's size gets it, the exposure's first; a
// thread whose hold has gone makes nothing for it.
TEST(PicturePages, BlocksAreMadeOnlyForALoadThatAskedOnceAndTakenOnlyAtTheirSizes)
{
    ASSERT_EQ(PicturePages::Waiting(), 0u);
    EXPECT_FALSE(PicturePages::Prepare(kValues, kPreviewValues)) << "no load asked";
    {
        const PicturePages::CHere none(0);
        EXPECT_FALSE(PicturePages::Prepare(kValues, kPreviewValues));
    }
    std::uint64_t gone = 0;
    {
        PicturePages::CHold hold;
        gone = hold.Id();
        const PicturePages::CHere here(hold.Id());
        EXPECT_FALSE(PicturePages::Prepare(PicturePages::kSmallestValues - 1, kPreviewValues)) << "too small to pay";
        EXPECT_FALSE(PicturePages::Prepare(kValues, kValues + 1)) << "a preview larger than its picture";
        ASSERT_TRUE(PicturePages::Prepare(kValues, kPreviewValues));
        EXPECT_FALSE(PicturePages::Prepare(kValues, kPreviewValues)) << "blocks made twice for the same load";
        EXPECT_EQ(PicturePages::Waiting(), 4u);
        for (const std::size_t other : {kValues - 1, kValues + 1, kPreviewValues - 3, std::size_t(1)})
            EXPECT_EQ(PicturePages::Take(other), nullptr) << other;
        std::unique_ptr<unsigned short[]> blocks[4];
        for (auto &b : blocks) {
            b.reset(PicturePages::Take(&b - blocks < 2 ? kValues : kPreviewValues));
            ASSERT_NE(b, nullptr) << &b - blocks;
        }
        EXPECT_EQ(PicturePages::Waiting(), 0u);
        EXPECT_EQ(PicturePages::Take(kValues), nullptr) << "taken twice";
        EXPECT_EQ(PicturePages::Take(kPreviewValues), nullptr) << "taken twice";
        // Each block is the caller's, whole.
        for (int k = 0; k < 4; ++k) {
            const std::size_t n = k < 2 ? kValues : kPreviewValues;
            for (std::size_t i = 0; i < n; ++i)
                blocks[k][i] = (unsigned short)(i * 7 + std::size_t(k));
            EXPECT_EQ(blocks[k][n - 1], (unsigned short)((n - 1) * 7 + std::size_t(k)));
        }
        EXPECT_FALSE(PicturePages::Prepare(kValues, kPreviewValues)) << "blocks once per load, taken or not";
    }
    const PicturePages::CHere stale(gone);
    EXPECT_FALSE(PicturePages::Prepare(kValues, kPreviewValues)) << "a hold that has gone";
    EXPECT_EQ(PicturePages::Waiting(), 0u);
}

// The preview size reckoned ahead is the one the exposure's load gives the
// picture, for photos either way round and the preview sizes the options
// offer.
TEST(PicturePages, ThePreviewReckonedAheadIsTheOneTheExposureMakes)
{
    InitLibrary();
    const float previewSizeBefore = MP_UI_GetPreviewSize();
    const struct {
        unsigned w, h;
    } sizes[] = {{6000, 4000}, {4000, 6000}, {1536, 1024}, {500, 500}, {16383, 1000}, {7952, 5304}, {640, 480}};
    for (const float megapixels : {0.5f, 1.0f, 2.0f, 4.0f, 12.0f, previewSizeBefore}) {
        for (const auto &s : sizes) {
            SCOPED_TRACE(testing::Message() << s.w << " x " << s.h << " at " << megapixels << " MP");
            const mptest::SettingGuard<MP_UI_GetPreviewSize, MP_UI_SetPreviewSize> size(megapixels);
            FIBITMAP *b = FreeImage_AllocateHeaderT(TRUE, FIT_RGB16, int(s.w), int(s.h), 48, 0, 0, 0);
            ASSERT_NE(b, nullptr);
            CExposure e;
            ASSERT_TRUE(e.Load(QStringLiteral("/nowhere/x.dng"), b));
            FreeImage_Unload(b);
            EXPECT_EQ(PicturePages::PreviewValues(s.w, s.h, MP_UI_GetPreviewSize()),
                      std::size_t(e.m_uiPreviewWidth) * e.m_uiPreviewHeight * 3);
        }
    }
    EXPECT_EQ(PicturePages::PreviewValues(0, 4000, 1.0f), 0u);
}

// Blocks nobody took go with their hold, whether their pages were still
// being made or done: a hold's pages are made (its memory becomes resident
// without anybody touching it) and given back once it ends.
TEST(PicturePages, BlocksNobodyTookAreFreedWithTheirHold)
{
    const auto resident = [] {
        std::size_t total = 0, pages = 0;
        if (std::FILE *f = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(f, "%zu %zu", &total, &pages) != 2)
                pages = 0;
            std::fclose(f);
        }
        return pages * std::size_t(::sysconf(_SC_PAGESIZE));
    };
    constexpr std::size_t kLarge = std::size_t(64) << 20; // 128 MB
    for (const bool wait : {false, true}) {
        SCOPED_TRACE(wait ? "its pages made" : "while its pages are made");
        ::malloc_trim(0);
        const std::size_t before = resident();
        {
            PicturePages::CHold hold;
            const PicturePages::CHere here(hold.Id());
            ASSERT_TRUE(PicturePages::Prepare(kLarge, kPreviewValues));
            if (wait) {
                // The pages are made by the hold's threads alone.
                const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
                while (resident() < before + kLarge * 2 - (std::size_t(16) << 20) &&
                       std::chrono::steady_clock::now() < until)
                    QThread::msleep(10);
                EXPECT_GE(resident(), before + kLarge * 2 - (std::size_t(16) << 20));
            }
            EXPECT_EQ(PicturePages::Waiting(), 4u);
        }
        EXPECT_EQ(PicturePages::Waiting(), 0u);
        ::malloc_trim(0);
        EXPECT_LT(resident(), before + (std::size_t(32) << 20)) << "the blocks outlived their hold";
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
    EXPECT_EQ(waiting, 4u) << "no pages made while the file developed";
    EXPECT_EQ(left, 2u) << "the conversion did not take the exposure's";
    ASSERT_EQ(made.picture.size(), plain.picture.size());
    EXPECT_EQ(std::memcmp(made.picture.data(), plain.picture.data(), plain.picture.size() * 2), 0);
    EXPECT_EQ(made.luminance, plain.luminance);

    {
        CImageLoader loader;
        loader.MakeExposurePages();
        loader.Enqueue(path, true);
        loader.Load();
        EXPECT_EQ(PicturePages::Waiting(), 4u);
        for (FIBITMAP *b : loader.m_Bitmaps)
            SharedPixels::Unload(b);
        loader.m_Bitmaps.clear();
    }
    EXPECT_EQ(PicturePages::Waiting(), 0u) << "a loader's pages outlived it";
}

// Through the series as the program opens a photo: the exposure and the
// series take the blocks (none is left), the exposure's picture is that of
// the open without them, and the series' full-size working picture, not
// merged at full size in preview mode, reads as cleared, never as what its
// block held.
TEST(PicturePages, ASeriesOpensIntoThePagesMadeForItAndLeavesNone)
{
    if (!FreeImage_FIFSupportsReading(FIF_RAW))
        GTEST_SKIP() << "this FreeImage reads no RAW files";
    InitLibrary();
    QTemporaryDir dir;
    const QString path = WriteLargeDng(dir);
    ASSERT_FALSE(path.isEmpty());
    std::size_t waiting = 0, left = 0;
    const SConverted plain = LoadAndConvert(path, false, &waiting, &left);
    ASSERT_TRUE(plain.ok);

    CExposureSeries series;
    QVector<SExposure> requests(1);
    requests[0].sFilePath = path;
    series.AddSeries(requests);
    EXPECT_EQ(PicturePages::Waiting(), 0u);
    ASSERT_EQ(series.GetExposures().size(), 1);
    const CExposure *e = series.GetExposures()[0];
    ASSERT_NE(e->m_pusBuffer, nullptr);
    ASSERT_EQ(std::size_t(e->m_uiWidth) * e->m_uiHeight * 3, plain.picture.size());
    EXPECT_EQ(std::memcmp(e->m_pusBuffer, plain.picture.data(), plain.picture.size() * 2), 0);
    EXPECT_EQ(e->m_fAvgLuminance, plain.luminance);
    ASSERT_NE(series.m_pusBuffer, nullptr);
    ASSERT_EQ(series.m_uiWidth, e->m_uiWidth);
    ASSERT_EQ(series.m_uiHeight, e->m_uiHeight);
    const std::size_t n = std::size_t(series.m_uiWidth) * series.m_uiHeight * 3;
    if (Helper::EngineOptions().bPreview) {
        std::size_t nonZero = 0;
        for (std::size_t i = 0; i < n; ++i)
            nonZero += series.m_pusBuffer[i] != 0;
        EXPECT_EQ(nonZero, 0u);
    } else {
        EXPECT_EQ(std::memcmp(series.m_pusBuffer, e->m_pusBuffer, n * 2), 0);
    }
}
