#include "exposure/exposure.h"
#include "helper/helper_services.h"

#include "MP_calc.h"
#include "resident_pages.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

struct SRecordingSink : Helper::IProgressSink {
    std::vector<std::pair<int, QString>> messages;
    void OpenCategory(unsigned int, bool) override {}
    void SetTitle(const QString &) override {}
    void AddMessage(int c, const QString &t, int type) override { messages.push_back({c * 10 + type, t}); }
    void AddMessage(int c, const QString &t, int type, float) override { AddMessage(c, t, type); }
    void AddProgress(int, float) override {}
};

// An exposure of w x h (preview the same size) whose pixel i holds the
// value i in all three channels and whose manual maps hold 1000 + i.
std::unique_ptr<CExposure> Numbered(unsigned w, unsigned h)
{
    auto e = std::make_unique<CExposure>();
    e->m_uiWidth = w;
    e->m_uiHeight = h;
    e->m_uiPreviewWidth = w;
    e->m_uiPreviewHeight = h;
    EXPECT_TRUE(e->CreateBuffer());
    for (unsigned i = 0; i < w * h; ++i) {
        for (int c = 0; c < 3; ++c) {
            e->m_pusBuffer[3 * i + c] = (unsigned short)i;
            e->m_pusPreviewBuffer[3 * i + c] = (unsigned short)(500 + i);
        }
        e->m_pusMWeight[i] = (unsigned short)(1000 + i);
        e->m_pusMWeightPreview[i] = (unsigned short)(2000 + i);
    }
    return e;
}

std::vector<int> Pixels(const CExposure &e)
{
    std::vector<int> v;
    for (unsigned i = 0; i < e.m_uiWidth * e.m_uiHeight; ++i)
        v.push_back(e.m_pusBuffer[3 * i]);
    return v;
}

std::vector<unsigned short> Snapshot(const CExposure &e)
{
    const size_t n = size_t(e.m_uiWidth) * e.m_uiHeight;
    std::vector<unsigned short> v(e.m_pusBuffer, e.m_pusBuffer + 3 * n);
    v.insert(v.end(), e.m_pusMWeight, e.m_pusMWeight + n);
    v.insert(v.end(), e.m_pusPreviewBuffer, e.m_pusPreviewBuffer + 3 * n);
    v.insert(v.end(), e.m_pusMWeightPreview, e.m_pusMWeightPreview + n);
    return v;
}

} // namespace

TEST(ExposureModel, ScaledSizeTable)
{
    struct Case {
        int w, h;
        int wantW, wantH;
        bool want;
    } cases[] = {
        {-1, -1, 4000, 3000, false},   {0, 10, 4000, 3000, true},     {800, 800, 800, 600, true},
        {800, 100, 133, 100, true},    {5000, 100, 4000, 3000, true}, {800, 0, 4000, 3000, true},
        {800, 4000, 4000, 3000, true},
    };
    for (const Case &c : cases) {
        int w = c.w, h = c.h;
        EXPECT_EQ(IExposure::GetScaledSize(w, h, 4000, 3000), c.want) << c.w << "x" << c.h;
        EXPECT_EQ(w, c.wantW) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.wantH) << c.w << "x" << c.h;
    }
}

TEST(ExposureModel, FileNamesAndGpsData)
{
    EXPECT_EQ(CExposure::ExtractFileName("C:/a\\b/c.tif"), "c.tif");
    EXPECT_EQ(CExposure::ExtractFileName("C:\\x\\y.jpg"), "y.jpg");
    EXPECT_EQ(CExposure::ExtractFileName("plain.png"), "plain.png");

    CExposure e;
    e.SetFilePath("/home/u/pics/IMG_1.CR2");
    EXPECT_EQ(e.m_sFileName, "IMG_1.CR2");
    e.SetGPSData("N", "E", "1:2:3", "4:5:6");
    e.SetGPSData("S", "", "", "");
    EXPECT_EQ(e.m_sGPSLatitudeRef, "S");
    EXPECT_EQ(e.m_sGPSLongitudeRef, "E");
    EXPECT_EQ(e.m_sGPSLatitude, "1:2:3");
    EXPECT_EQ(e.m_sGPSLongitude, "4:5:6");
    EXPECT_EQ(e.m_iDateTime, -1);
    EXPECT_FLOAT_EQ(e.m_fGlobalWeight, 0.5f);
    EXPECT_TRUE(e.m_bActive);
    EXPECT_EQ(e.m_uiWidth, 0xFFFFFFFFu);
}

TEST(ExposureModel, SharedDisplayBufferLivesWithTheLastExposureAndGrows)
{
    ASSERT_EQ(IExposure::m_uiInstances, 0u);
    auto a = Numbered(4, 4);
    ASSERT_NE(IExposure::sm_pbRGBA, nullptr);
    EXPECT_EQ(IExposure::GetRGBABufferSize(), 4u * 4u * 4u);

    // A drawing larger than the first exposure gets a larger block instead
    // of running past the end of it.
    unsigned char *big = IExposure::GetRGBABuffer(64 * 64 * 4);
    ASSERT_NE(big, nullptr);
    EXPECT_GE(IExposure::GetRGBABufferSize(), 64u * 64u * 4u);
    std::memset(big, 0xAB, 64 * 64 * 4); // the whole drawing fits (ASan checks it)
    EXPECT_EQ(IExposure::GetRGBABuffer(16), big) << "smaller requests reuse the block";

    {
        auto b = Numbered(2, 2);
        EXPECT_EQ(IExposure::m_uiInstances, 2u);
    }
    EXPECT_NE(IExposure::sm_pbRGBA, nullptr) << "destroying one of two keeps it";
    a.reset();
    EXPECT_EQ(IExposure::m_uiInstances, 0u);
    EXPECT_EQ(IExposure::sm_pbRGBA, nullptr);
    EXPECT_EQ(IExposure::GetRGBABufferSize(), 0u);
}

TEST(ExposureModel, ManualMapsSurviveLaterClears)
{
    auto e = Numbered(3, 2);
    unsigned short *map = e->m_pusMWeight;
    e->m_pusAWeight[0] = 9;
    ASSERT_TRUE(e->CreateBuffer()); // as a reload does
    EXPECT_EQ(e->m_pusMWeight, map);
    EXPECT_EQ(e->m_pusMWeight[5], 1005) << "the painting is kept";
    EXPECT_EQ(e->m_pusAWeight[0], 0);
    EXPECT_EQ(e->m_pusBuffer[3], 0);
    EXPECT_TRUE(e->m_bMWeightCleared);

    // A larger picture cannot reuse the smaller map.
    e->m_uiWidth = 30;
    e->m_uiHeight = 20;
    ASSERT_TRUE(e->CreateBuffer());
    e->m_pusMWeight[599] = 1; // would overrun the old six-value map
    EXPECT_EQ(e->m_pusMWeight[598], 0);
}

TEST(ExposureModel, WeightMapsAreZeroAndCostNoMemoryUntilWritten)
{
    // A 24-megapixel photo's two full-size maps are 96 MB of zeros unless
    // the user paints: created, cleared and read they hold no page.
    auto e = std::make_unique<CExposure>();
    e->m_uiWidth = 3000;
    e->m_uiHeight = 2000;
    e->m_uiPreviewWidth = 300;
    e->m_uiPreviewHeight = 200;
    ASSERT_TRUE(e->CreateBuffer());
    const size_t n = size_t(3000) * 2000;
    EXPECT_EQ(ResidentPages(e->m_pusAWeight, n * 2), 0u);
    EXPECT_EQ(ResidentPages(e->m_pusMWeight, n * 2), 0u);

    // A stroke costs the pages it touches; clearing gives them back.
    e->m_pusMWeight[n - 1] = 77;
    e->m_pusMWeight[0] = 5;
    EXPECT_EQ(ResidentPages(e->m_pusMWeight, n * 2), 2u);
    ASSERT_TRUE(e->CreateBuffer()); // as a reload does: the painting stays
    EXPECT_EQ(e->m_pusMWeight[n - 1], 77);
    EXPECT_EQ(ResidentPages(e->m_pusAWeight, n * 2), 0u);
    CExposure::ZeroMap(e->m_pusMWeight);
    EXPECT_EQ(ResidentPages(e->m_pusMWeight, n * 2), 0u);

    // Read (the reads cost no memory either: they see the system's zero page).
    unsigned long sum = 0;
    for (size_t i = 0; i < n; i += 997)
        sum += e->m_pusAWeight[i] + e->m_pusMWeight[i];
    sum += e->m_pusAWeight[n - 1] + e->m_pusMWeight[n - 1] + e->m_pusMWeight[0];
    EXPECT_EQ(sum, 0u);
}

TEST(ExposureModel, PicturesAreClearedToZeroAndCostNoMemoryUntilWritten)
{
    // A full-size picture that is made but not yet written (the series'
    // working picture while the live preview works at preview scale) holds
    // no page; every value reads zero, also over a picture written before,
    // up to the partial pages at both ends of the block.
    auto e = std::make_unique<CExposure>();
    e->m_uiWidth = 1601;
    e->m_uiHeight = 1003;
    e->m_uiPreviewWidth = 160;
    e->m_uiPreviewHeight = 100;
    ASSERT_TRUE(e->CreateBuffer());
    const size_t values = size_t(1601) * 1003 * 3;
    ASSERT_GT(values * 2, size_t(8) << 20) << "large enough to be cleared by giving pages back";
    EXPECT_LE(ResidentPages(e->m_pusBuffer, values * 2), 2u) << "created and cleared";

    for (size_t i = 0; i < values; ++i)
        e->m_pusBuffer[i] = (unsigned short)(i % 65521 + 1);
    EXPECT_GT(ResidentPages(e->m_pusBuffer, values * 2), values * 2 / size_t(sysconf(_SC_PAGESIZE)) - 2);
    e->ClearBuffer();
    EXPECT_LE(ResidentPages(e->m_pusBuffer, values * 2), 2u) << "cleared after writing";
    size_t nonZero = 0;
    for (size_t i = 0; i < values; ++i)
        nonZero += e->m_pusBuffer[i] != 0 ? 1 : 0;
    EXPECT_EQ(nonZero, 0u);
    for (size_t i = 0; i < size_t(160) * 100 * 3; ++i)
        nonZero += e->m_pusPreviewBuffer[i] != 0 ? 1 : 0;
    EXPECT_EQ(nonZero, 0u) << "the small preview is cleared in place";
}

TEST(ExposureModel, MapsOfEverySizeHoldTheirCountZeroed)
{
    // Counts around the page size (2048 values of 16 bits a page).
    for (size_t count : {size_t(1), size_t(2047), size_t(2048), size_t(2049), size_t(600 * 401)}) {
        unsigned short *map = CExposure::AllocMap(count);
        ASSERT_NE(map, nullptr) << count;
        EXPECT_EQ(map[0], 0) << count;
        EXPECT_EQ(map[count - 1], 0) << count;
        for (size_t i = 0; i < count; ++i)
            map[i] = (unsigned short)(i + 1); // the whole count is writable
        EXPECT_EQ(map[count - 1], (unsigned short)count);
        CExposure::ZeroMap(map);
        for (size_t i = 0; i < count; ++i)
            ASSERT_EQ(map[i], 0) << count << " at " << i;
        CExposure::FreeMap(map);
    }
    EXPECT_EQ(CExposure::AllocMap(0), nullptr);
    CExposure::ZeroMap(nullptr);
    CExposure::FreeMap(nullptr);
}

TEST(ExposureModel, BatchExposureKeepsOnlyTheModesMaps)
{
    Helper::EngineOptions().bPreview = true;
    CExposureBatch b;
    b.m_uiWidth = 8;
    b.m_uiHeight = 8;
    b.m_uiPreviewWidth = 2;
    b.m_uiPreviewHeight = 2;
    ASSERT_TRUE(b.CreateBuffer());
    EXPECT_NE(b.m_pusMWeightPreview, nullptr);
    EXPECT_EQ(b.m_pusMWeight, nullptr);
    b.m_pusMWeightPreview[1] = 7;
    b.ClearBuffer();
    EXPECT_EQ(b.m_pusMWeightPreview[1], 0) << "a batch exposure clears its manual map every time";
    int w = 100, h = 100;
    EXPECT_TRUE(b.GetScaledSize(w, h));
    EXPECT_EQ(w, 2);

    Helper::EngineOptions().bPreview = false;
    w = 100;
    h = 100;
    b.GetScaledSize(w, h);
    EXPECT_EQ(w, 8);
    Helper::EngineOptions().bPreview = true;
}

TEST(ExposureModel, OutOfMemoryIsReported)
{
    SRecordingSink sink;
    Helper::SetProgressSink(&sink);
    CExposure e;
    e.m_uiWidth = 0xFFFFFFF0u; // w x h x 6 bytes cannot be had
    e.m_uiHeight = 0xFFFFFFF0u;
    e.m_uiPreviewWidth = 1;
    e.m_uiPreviewHeight = 1;
    EXPECT_FALSE(e.CreateBuffer());
    Helper::SetProgressSink(nullptr);
    ASSERT_FALSE(sink.messages.empty());
    EXPECT_EQ(sink.messages[0].first, 2) << "category 0, error";
    EXPECT_EQ(sink.messages[0].second, QString::fromUtf8("Es steht nicht genügend Arbeitsspeicher zur Verfügung."));
}

TEST(ExposureGeometry, QuarterTurnsOfASmallPicture)
{
    auto e = Numbered(3, 2);
    e->RotateRight();
    EXPECT_EQ(e->m_uiWidth, 2u);
    EXPECT_EQ(e->m_uiHeight, 3u);
    EXPECT_EQ(e->m_uiPreviewWidth, 2u);
    EXPECT_EQ(Pixels(*e), (std::vector<int>{3, 0, 4, 1, 5, 2}));
    EXPECT_EQ(e->m_pusMWeight[0], 1003);

    auto l = Numbered(3, 2);
    l->RotateLeft();
    EXPECT_EQ(Pixels(*l), (std::vector<int>{2, 5, 1, 4, 0, 3}));

    auto f = Numbered(3, 2);
    f->Flip();
    EXPECT_EQ(Pixels(*f), (std::vector<int>{3, 4, 5, 0, 1, 2}));
    auto m = Numbered(3, 2);
    m->Mirror();
    EXPECT_EQ(Pixels(*m), (std::vector<int>{2, 1, 0, 5, 4, 3}));
}

TEST(ExposureGeometry, TurnsRestoreTheExposureExactly)
{
    struct Case {
        const char *what;
        void (*apply)(CExposure &);
    } cases[] = {
        {"flip twice",
         [](CExposure &e) {
             e.Flip();
             e.Flip();
         }},
        {"mirror twice",
         [](CExposure &e) {
             e.Mirror();
             e.Mirror();
         }},
        {"right then left",
         [](CExposure &e) {
             e.RotateRight();
             e.RotateLeft();
         }},
        {"four rights",
         [](CExposure &e) {
             for (int i = 0; i < 4; ++i)
                 e.RotateRight();
         }},
    };
    for (const Case &c : cases) {
        auto e = Numbered(5, 3);
        const auto before = Snapshot(*e);
        c.apply(*e);
        EXPECT_EQ(e->m_uiWidth, 5u) << c.what;
        EXPECT_EQ(Snapshot(*e), before) << c.what;
    }
}

TEST(ExposureGeometry, ResizeCropsAndRebuildsThePreview)
{
    MP_UI_SetPreviewSize(1.0f);
    // Full crop: pictures unchanged, the preview manual map zeroed.
    auto full = Numbered(4, 3);
    const std::vector<int> pixels = Pixels(*full);
    EXPECT_TRUE(full->Resize(0, 0, 4, 3, false));
    EXPECT_EQ(Pixels(*full), pixels);
    EXPECT_EQ(full->m_pusMWeightPreview[0], 0);
    EXPECT_EQ(full->m_pusMWeight[11], 1011);

    // A rectangle starting right of 0 equals copying it out of the picture.
    auto e = Numbered(5, 4);
    unsigned short *preview = e->m_pusPreviewBuffer;
    EXPECT_TRUE(e->Resize(2, 1, 5, 3, false));
    EXPECT_EQ(e->m_uiWidth, 3u);
    EXPECT_EQ(e->m_uiHeight, 2u);
    EXPECT_EQ(Pixels(*e), (std::vector<int>{7, 8, 9, 12, 13, 14}));
    EXPECT_EQ(e->m_pusMWeight[3], 1012);
    EXPECT_EQ(e->m_uiPreviewWidth, 3u);
    EXPECT_EQ(e->m_uiPreviewHeight, 2u);
    EXPECT_EQ(e->m_pusPreviewBuffer, preview) << "a smaller preview keeps its buffers";

    // A rectangle reaching outside the picture, or an empty one, is refused
    // and leaves every picture and map as it was.
    struct Bad {
        int x0, y0, x1, y1;
    } bad[] = {
        {-3, 2, 4, 4},   {0, -1, 4, 4}, {0, 0, 5, 4}, {0, 0, 4, 99},
        {-3, 2, 99, 99}, {3, 0, 3, 2},  {2, 3, 4, 1}, {10, 10, 20, 20},
    };
    for (const Bad &b : bad) {
        auto c = Numbered(4, 4);
        const auto before = Snapshot(*c);
        EXPECT_FALSE(c->Resize(b.x0, b.y0, b.x1, b.y1, true)) << b.x0 << "," << b.y0 << "," << b.x1 << "," << b.y1;
        EXPECT_EQ(c->m_uiWidth, 4u);
        EXPECT_EQ(c->m_uiHeight, 4u);
        EXPECT_EQ(Snapshot(*c), before) << b.x0 << "," << b.y0 << "," << b.x1 << "," << b.y1;
    }
}
