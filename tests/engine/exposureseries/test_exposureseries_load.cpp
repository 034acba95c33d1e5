#include "loading_fixture.h"

#include "exposureseries/exposureseries.h"
#include "exposure/sharedpixels.h"
#include "imageloader/imageloader.h"

#include "MP_calc.h"
#include "dirty_heap.h"
#include "resident_pages.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

using namespace loadtest;

namespace {

class Series : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitLibrary(); }
    void SetUp() override
    {
        Helper::RawSettings() = Helper::SRawSettings();
        Helper::EngineOptions() = Helper::SEngineOptions();
        m_iOldOutput = MP_UI_GetShowExecuteKernelOutput();
        MP_UI_SetShowExecuteKernelOutput(0);
    }
    void TearDown() override { MP_UI_SetShowExecuteKernelOutput(m_iOldOutput); }
    int m_iOldOutput = 0;
    QTemporaryDir dir;
};

unsigned Texture(unsigned x, unsigned y)
{
    // Edges and gradients, so that sharpening changes the picture.
    const unsigned v = ((x / 7 + y / 5) % 2) ? 200 : 40;
    return (v << 16) | (((x * 3 + y) & 0xFF) << 8) | ((x ^ y) & 0xFF);
}

// A preview as the merge of one photo leaves it: through the fixed light
// sharpening of the preview.
std::vector<unsigned short> SharpenedAsTheMergeDoes(const unsigned short *preview, unsigned w, unsigned h)
{
    std::vector<unsigned short> out(preview, preview + std::size_t(w) * h * 3);
    std::unique_ptr<MP_Params> p(new MP_Params);
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanzConvRGB(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = MP_UI_GetPreviewScalingFactor();
    p->kernel_exponent = MP_UI_GetKernelExponent();
    p->p[0][0] = 0.4f;
    const float curve[12] = {0, 0, 0.2f, 0.8f, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 0};
    std::memcpy(p->p[1], curve, sizeof(curve));
    p->p[2][1] = 100.0f;
    if (MP_UI_executeKernel("MP_calcPixelSharpen", w, h, out.data(), out.data(), 6, 6, p.get(), -1, 0, 0) != 0)
        out.clear();
    return out;
}

std::vector<SMessage> WarningsAndErrors(const CRecordingSink &s)
{
    std::vector<SMessage> r;
    for (const SMessage &m : s.messages)
        if (m.type != 0)
            r.push_back(m);
    return r;
}

} // namespace

TEST_F(Series, OnlyTheDocumentIsTheGlobalSeriesAndAProjectParticipant)
{
    ASSERT_EQ(g_pExposureSeries, nullptr);
    auto document = std::make_unique<CExposureSeries>();
    EXPECT_EQ(g_pExposureSeries, document.get());
    EXPECT_TRUE(document->IsProjectRegistered());
    {
        CExposureSeries batch(CExposureSeries::eBatchSeries);
        EXPECT_EQ(g_pExposureSeries, document.get()) << "a batch series does not take the pointer";
        EXPECT_FALSE(batch.IsProjectRegistered()) << "nor a project slot";
    }
    EXPECT_EQ(g_pExposureSeries, document.get()) << "nor clears it";
    // A project's series read while the document is still open takes
    // neither until it becomes the document, after the old one went.
    auto pending = std::make_unique<CExposureSeries>(CExposureSeries::ePendingDocument);
    EXPECT_EQ(g_pExposureSeries, document.get());
    EXPECT_FALSE(pending->IsProjectRegistered());
    EXPECT_TRUE(document->IsProjectRegistered());
    document.reset();
    EXPECT_EQ(g_pExposureSeries, nullptr);
    pending->BecomeDocument();
    EXPECT_EQ(g_pExposureSeries, pending.get());
    EXPECT_TRUE(pending->IsProjectRegistered());
    EXPECT_EQ(pending->GetRole(), CExposureSeries::eDocumentSeries);
    pending.reset();
    EXPECT_EQ(g_pExposureSeries, nullptr);
}

TEST_F(Series, ASmallFirstPictureIsEnlargedToTheWorkingSize)
{
    FIBITMAP *b = MakeRGB24(400, 300, Texture);
    const QString path = Save(b, FIF_TIFF, dir, "small.tif");
    FreeImage_Unload(b);

    SSinkScope scope;
    CExposureSeries series;
    QVector<SExposure> requests(1);
    requests[0].sFilePath = path;
    series.AddSeries(requests);
    ASSERT_EQ(series.GetExposures().size(), 1);
    CExposure *e = series.GetExposures()[0];
    EXPECT_EQ(e->m_uiWidth, 667u);
    EXPECT_EQ(e->m_uiHeight, 500u);
    EXPECT_EQ(series.m_uiWidth, 667u);
    EXPECT_EQ(series.GetMaster(), e);
    EXPECT_TRUE(e->m_bMaster);
    EXPECT_FALSE(series.HasDummyBuffer()) << "the reserve is given back";
    EXPECT_EQ(WarningsAndErrors(scope.sink), std::vector<SMessage>())
        << "one picture for a document that takes one leaves nothing out: no warning of the limit";
    // A merge ran; a photo alone reports it without merge lines.
    EXPECT_EQ(scope.sink.messages.back(), (SMessage{3, "", 0})) << "a merge ran";
}

TEST_F(Series, WarningAndErrorSequenceOfUnreadableAndSurplusFiles)
{
    FIBITMAP *b = MakeRGB24(600, 500, Texture);
    const QString one = Save(b, FIF_TIFF, dir, "one.tif");
    const QString two = Save(b, FIF_PNG, dir, "two.png");
    FreeImage_Unload(b);
    const QString text = dir.filePath("notes.jpg");
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("plain text");
    }

    SSinkScope scope;
    CExposureSeries series;
    QVector<SExposure> requests(4);
    requests[0].sFilePath = text;
    requests[2].sFilePath = one; // entry 1 is empty and skipped
    requests[3].sFilePath = two;
    series.AddSeries(requests);
    ASSERT_EQ(series.GetExposures().size(), 1);
    EXPECT_EQ(series.GetExposures()[0]->m_sFileName, "one.tif");
    const std::vector<SMessage> expected = {
        // The reader names the cause once; no second, vaguer line follows.
        {1, "notes.jpg: Datei konnte nicht geladen werden. Die Datei ist kein Bild.", 2},
        {2, QString::fromUtf8("Die maximale Anzahl ladbarer Bilddateien ist erreicht."), 1},
        {2, "Es konnten nicht alle Bilder geladen werden.", 2},
    };
    EXPECT_EQ(WarningsAndErrors(scope.sink), expected);
    // Progress of "Bild wird vorbereitet" counts the skipped entry too.
    std::vector<float> prepare;
    for (const auto &p : scope.sink.progress)
        if (p.first == 2)
            prepare.push_back(p.second);
    EXPECT_EQ(prepare, (std::vector<float>{0.25f, 0.75f}));

    // Adding to the full series: the warning in category 0, result true.
    scope.sink.messages.clear();
    SExposure more;
    more.sFilePath = two;
    more.pBitmap = FreeImage_Load(FIF_PNG, QFile::encodeName(two).constData(), 0);
    EXPECT_TRUE(series.Add(more));
    EXPECT_EQ(
        WarningsAndErrors(scope.sink),
        (std::vector<SMessage>{{0, QString::fromUtf8("Die maximale Anzahl ladbarer Bilddateien ist erreicht."), 1}}));
}

TEST_F(Series, ASinglePhotoWithPaintedWeightsIsCopiedNotFused)
{
    // One exposure has nothing to be weighed against: whatever weights the
    // user paints, the working image is the photo itself, bit for bit (a
    // fusion of one picture would take levels off where a weight ends small
    // and odd: a share of 7943/8192 at w = 33). The preview, which is
    // sharpened, is the same as with untouched weights.
    FIBITMAP *b = MakeRGB24(640, 520, Texture);
    const QString path = Save(b, FIF_TIFF, dir, "w.tif");
    FreeImage_Unload(b);
    MP_UI_SetPreviewSize(0.1f);
    const int oldForce = MP_UI_GetCalcForceMode();
    MP_UI_SetCalcForceMode(1);
    Helper::EngineOptions().bPreview = false;

    CExposureSeries series;
    QVector<SExposure> requests(1);
    requests[0].sFilePath = path;
    series.AddSeries(requests);
    CExposure *m = series.GetMaster();
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->m_pusAWeight, nullptr);
    ASSERT_NE(m->m_pusMWeight, nullptr);
    ASSERT_NE(m->m_pusMWeightPreview, nullptr);
    const size_t pixels = size_t(m->m_uiWidth) * m->m_uiHeight;
    const size_t previewPixels = size_t(series.m_uiPreviewWidth) * series.m_uiPreviewHeight;
    const std::vector<unsigned short> picture(m->m_pusBuffer, m->m_pusBuffer + pixels * 3);
    ASSERT_TRUE(series.HDR(true));
    ASSERT_EQ(0, std::memcmp(series.m_pusBuffer, picture.data(), pixels * 6));
    const std::vector<unsigned short> preview(series.m_pusPreviewBuffer, series.m_pusPreviewBuffer + previewPixels * 3);

    // Strokes of every kind: small and odd weights (33 the worst case),
    // full ones, and a half left unpainted.
    const unsigned short strokes[] = {1, 33, 35, 255, 0x7000, 0x9000, 65535};
    for (size_t i = 0; i < pixels / 2; ++i)
        m->m_pusMWeight[i] = strokes[i % 7];
    for (size_t i = 0; i < previewPixels / 2; ++i)
        m->m_pusMWeightPreview[i] = strokes[i % 7];
    ASSERT_TRUE(series.HDR(true));
    size_t changed = 0;
    for (size_t i = 0; i < pixels * 3; ++i)
        changed += series.m_pusBuffer[i] != picture[i];
    EXPECT_EQ(changed, 0u) << "of " << pixels * 3 << " values";
    EXPECT_EQ(0, std::memcmp(series.m_pusPreviewBuffer, preview.data(), previewPixels * 6));

    // Everywhere painted, and in preview mode alone.
    std::fill(m->m_pusMWeight, m->m_pusMWeight + pixels, (unsigned short)33);
    std::fill(m->m_pusMWeightPreview, m->m_pusMWeightPreview + previewPixels, (unsigned short)33);
    ASSERT_TRUE(series.HDR(true));
    EXPECT_EQ(0, std::memcmp(series.m_pusBuffer, picture.data(), pixels * 6));
    Helper::EngineOptions().bPreview = true;
    ASSERT_TRUE(series.HDR(true));
    EXPECT_EQ(0, std::memcmp(series.m_pusPreviewBuffer, preview.data(), previewPixels * 6));

    // Clearing the maps hands their pages back, and the photo is the same.
    Helper::EngineOptions().bPreview = false;
    series.ClearManualWeightmaps();
    for (size_t i : {size_t(0), pixels / 4, pixels / 2 - 1, pixels - 1})
        EXPECT_EQ(m->m_pusMWeight[i], 0) << i;
    ASSERT_TRUE(series.HDR(true));
    EXPECT_EQ(0, std::memcmp(series.m_pusBuffer, picture.data(), pixels * 6));

    Helper::EngineOptions().bPreview = true;
    MP_UI_SetCalcForceMode(oldForce);
    MP_UI_SetPreviewSize(1.0f);
}

TEST_F(Series, MergeCopiesTheMasterAndSharpensOnlyThePreview)
{
    FIBITMAP *b = MakeRGB24(640, 520, Texture);
    const QString path = Save(b, FIF_TIFF, dir, "m.tif");
    FreeImage_Unload(b);
    MP_UI_SetPreviewSize(0.1f); // a preview smaller than the picture
    const int oldForce = MP_UI_GetCalcForceMode();
    MP_UI_SetCalcForceMode(1);

    CExposureSeries series;
    QVector<SExposure> requests(1);
    requests[0].sFilePath = path;
    series.AddSeries(requests);
    ASSERT_EQ(series.GetExposures().size(), 1);
    CExposure *m = series.GetMaster();
    ASSERT_NE(m, nullptr);
    ASSERT_LT(m->m_uiPreviewWidth, m->m_uiWidth);
    const size_t full = size_t(m->m_uiWidth) * m->m_uiHeight * 3;
    const size_t prev = size_t(m->m_uiPreviewWidth) * m->m_uiPreviewHeight * 3;

    // The expected preview: the master's preview through the fixed sharpening.
    const std::vector<unsigned short> expected =
        SharpenedAsTheMergeDoes(m->m_pusPreviewBuffer, m->m_uiPreviewWidth, m->m_uiPreviewHeight);
    ASSERT_EQ(expected.size(), prev);
    ASSERT_NE(0, std::memcmp(expected.data(), m->m_pusPreviewBuffer, prev * 2)) << "the sharpening changes the picture";

    // Preview mode: one pass, the preview working image only.
    SSinkScope scope;
    ASSERT_TRUE(series.HDR(true));
    EXPECT_EQ(std::vector<unsigned short>(series.m_pusPreviewBuffer, series.m_pusPreviewBuffer + prev), expected);
    // One photo is merged with nothing: no lines of an
    // HDR picture, weight maps or a fused series.
    EXPECT_EQ(scope.sink.messages.front(), (SMessage{3, "", 0}));
    EXPECT_EQ(scope.sink.messages.back(), (SMessage{3, "", 0}));
    EXPECT_EQ(scope.sink.messages.size(), 4u);

    // Full-size mode: two passes, messages of the last only; full = master.
    scope.sink.messages.clear();
    Helper::EngineOptions().bPreview = false;
    ASSERT_TRUE(series.HDR(true));
    EXPECT_FALSE(Helper::EngineOptions().bPreview) << "the mode is restored";
    EXPECT_EQ(scope.sink.messages.size(), 4u);
    EXPECT_EQ(0, std::memcmp(series.m_pusBuffer, m->m_pusBuffer, full * 2));
    EXPECT_EQ(std::vector<unsigned short>(series.m_pusPreviewBuffer, series.m_pusPreviewBuffer + prev), expected);

    // Full size with the preview's image kept (a save's moment at full
    // size): the full-size pass alone; the preview image is left as it was.
    std::fill(series.m_pusBuffer, series.m_pusBuffer + full, 7);
    std::fill(series.m_pusPreviewBuffer, series.m_pusPreviewBuffer + prev, 5);
    scope.sink.messages.clear();
    {
        const CExposureSeries::CPreviewMergeKept kept(&series);
        ASSERT_TRUE(series.HDR(true));
    }
    EXPECT_EQ(scope.sink.messages.size(), 4u);
    EXPECT_EQ(0, std::memcmp(series.m_pusBuffer, m->m_pusBuffer, full * 2));
    EXPECT_EQ(std::count(series.m_pusPreviewBuffer, series.m_pusPreviewBuffer + prev, 5), std::ptrdiff_t(prev));
    // Without the hold the preview is merged again.
    ASSERT_TRUE(series.HDR(true));
    EXPECT_EQ(std::vector<unsigned short>(series.m_pusPreviewBuffer, series.m_pusPreviewBuffer + prev), expected);

    // Unforced: not run right after RememberState; run once it was cleared.
    Helper::EngineOptions().bPreview = true;
    series.RememberState();
    EXPECT_FALSE(series.HDR(false));
    EXPECT_TRUE(series.HDR(false));

    MP_UI_SetCalcForceMode(oldForce);
    MP_UI_SetPreviewSize(1.0f);
}

TEST_F(Series, APhotoOpenedAtPreviewScaleKeepsOneFullSizePicture)
{
    // Opened at preview scale, the photo is held once at full size (the
    // exposure's picture); the series' full-size working picture is made
    // beside it but stays unwritten, and costs no memory, until a full-size
    // merge, which then gives the master's picture exactly.
    FIBITMAP *b = MakeRGB24(1700, 1100, Texture);
    const QString path = Save(b, FIF_TIFF, dir, "large.tif");
    FreeImage_Unload(b);
    MP_UI_SetPreviewSize(0.1f);
    Helper::EngineOptions().bPreview = true;

    CExposureSeries series;
    QVector<SExposure> requests(1);
    requests[0].sFilePath = path;
    series.AddSeries(requests);
    ASSERT_EQ(series.GetExposures().size(), 1);
    CExposure *m = series.GetMaster();
    ASSERT_NE(m, nullptr);
    ASSERT_NE(series.m_pusBuffer, nullptr);
    const size_t bytes = size_t(m->m_uiWidth) * m->m_uiHeight * 6;
    const size_t pages = bytes / size_t(sysconf(_SC_PAGESIZE));
    EXPECT_GT(ResidentPages(m->m_pusBuffer, bytes), pages - 2) << "the exposure holds the photo";
    EXPECT_LE(ResidentPages(series.m_pusBuffer, bytes), 2u) << "the working picture holds no copy yet";

    Helper::EngineOptions().bPreview = false;
    ASSERT_TRUE(series.HDR(true));
    EXPECT_EQ(0, std::memcmp(series.m_pusBuffer, m->m_pusBuffer, bytes));
    size_t lit = 0;
    for (size_t i = 0; i < bytes / 2; i += 7)
        lit += m->m_pusBuffer[i] != 0 ? 1 : 0;
    EXPECT_GT(lit, bytes / 2 / 7 / 4) << "the picture is the photo, not a cleared buffer";

    Helper::EngineOptions().bPreview = true;
    MP_UI_SetPreviewSize(1.0f);
}

TEST_F(Series, NewWorkingPicturesHoldTheMergeOrZerosNeverEarlierMemory)
{
    if (!kProgramsHeap)
        GTEST_SKIP() << "the heap is the sanitizer's, which lays out no freed blocks";
    // The working pictures a merge makes come from blocks that held other
    // pictures before. A pass writes its picture whole; one no pass writes
    // (the full-size picture in preview mode, the preview while its image
    // is kept) reads as cleared.
    FIBITMAP *b = MakeRGB24(640, 520, Texture);
    const QString path = Save(b, FIF_TIFF, dir, "d.tif");
    FreeImage_Unload(b);
    MP_UI_SetPreviewSize(0.1f);
    const int oldForce = MP_UI_GetCalcForceMode();
    MP_UI_SetCalcForceMode(1);

    struct Case {
        const char *name;
        bool preview;
        bool keepPreview;
        bool fullIsPhoto;    // else zeros
        bool previewIsMerge; // the sharpened preview, else zeros
    } cases[] = {
        {"preview mode", true, false, false, true},
        {"full-size mode", false, false, true, true},
        {"full size, preview kept", false, true, true, false},
    };
    for (const Case &c : cases) {
        Helper::EngineOptions().bPreview = true;
        CExposureSeries series;
        QVector<SExposure> requests(1);
        requests[0].sFilePath = path;
        series.AddSeries(requests);
        CExposure *m = series.GetMaster();
        ASSERT_NE(m, nullptr) << c.name;
        const size_t full = size_t(m->m_uiWidth) * m->m_uiHeight * 3;
        const size_t prev = size_t(m->m_uiPreviewWidth) * m->m_uiPreviewHeight * 3;
        const std::vector<unsigned short> sharpened =
            SharpenedAsTheMergeDoes(m->m_pusPreviewBuffer, m->m_uiPreviewWidth, m->m_uiPreviewHeight);
        ASSERT_EQ(sharpened.size(), prev);

        delete[] series.m_pusBuffer;
        series.m_pusBuffer = nullptr;
        delete[] series.m_pusPreviewBuffer;
        series.m_pusPreviewBuffer = nullptr;
        ASSERT_TRUE(LeaveDirtyBlocks({full * 2, prev * 2}, 0xA5)) << "the heap hands out fresh pages";
        Helper::EngineOptions().bPreview = c.preview;
        {
            std::unique_ptr<CExposureSeries::CPreviewMergeKept> kept(
                c.keepPreview ? new CExposureSeries::CPreviewMergeKept(&series) : nullptr);
            ASSERT_TRUE(series.HDR(true));
        }
        ASSERT_NE(series.m_pusBuffer, nullptr);
        ASSERT_NE(series.m_pusPreviewBuffer, nullptr);
        const std::vector<unsigned short> fullPicture(series.m_pusBuffer, series.m_pusBuffer + full);
        const std::vector<unsigned short> previewPicture(series.m_pusPreviewBuffer, series.m_pusPreviewBuffer + prev);
        EXPECT_EQ(fullPicture, c.fullIsPhoto ? std::vector<unsigned short>(m->m_pusBuffer, m->m_pusBuffer + full)
                                             : std::vector<unsigned short>(full, 0))
            << c.name;
        EXPECT_EQ(previewPicture, c.previewIsMerge ? sharpened : std::vector<unsigned short>(prev, 0)) << c.name;
    }
    Helper::EngineOptions().bPreview = true;
    MP_UI_SetCalcForceMode(oldForce);
    MP_UI_SetPreviewSize(1.0f);
}

TEST_F(Series, AnOpenHandsTheHeapBackOnlyWhereItsFileLayThere)
{
    if (!kProgramsHeap)
        GTEST_SKIP() << "the heap is the sanitizer's, which lays out no freed blocks";
    // The heap's free pages (a closed document's pictures) stay for the
    // next pictures when the opened file was decoded into a mapping, which
    // went back with its bitmap. A file decoded on the heap is gone after
    // its conversion, and the heap's free pages go back with it.
    KeepLargeBlocksOnTheHeap();
    const unsigned w = 2048, h = 1536; // its pixels: some megabytes
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    const size_t bytes = size_t(128) << 20, tail = bytes / 4;
    for (bool onHeap : {false, true}) {
        FIBITMAP *file = MakeRGB24(w, h, Texture);
        FIBITMAP *bitmap = file;
        if (!onHeap) {
            const size_t pitch = FreeImage_GetPitch(file), length = pitch * h;
            void *pages = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            ASSERT_NE(pages, MAP_FAILED);
            std::memcpy(pages, FreeImage_GetBits(file), length);
            bitmap = FreeImage_ConvertFromRawBitsEx(FALSE, static_cast<BYTE *>(pages), FIT_BITMAP, int(w), int(h),
                                                    int(pitch), 24, FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK,
                                                    FI_RGBA_BLUE_MASK, FALSE);
            ASSERT_NE(bitmap, nullptr);
            SharedPixels::Adopt(bitmap, pages, length);
            FreeImage_Unload(file);
        }
        // A free block inside the heap whose pages are resident; the open's
        // pictures take its front at most.
        char *block = static_cast<char *>(std::malloc(bytes));
        ASSERT_NE(block, nullptr);
        std::memset(block, 1, bytes);
        KeepWrites(block);
        // Its far end, looked at (never touched) after it was freed.
        const void *far = reinterpret_cast<const void *>(reinterpret_cast<uintptr_t>(block) + bytes - tail);
        void *guard = std::malloc(page);
        std::free(block);
        ASSERT_GT(ResidentPages(far, tail), tail / page - 2);

        CImageLoader decoded;
        decoded.m_Bitmaps.append(bitmap);
        decoded.m_Values.append(-1.0f);
        decoded.m_Reported.append(false);
        CExposureSeries series;
        QVector<SExposure> requests(1);
        requests[0].sFilePath = dir.path() + "/opened.tif";
        series.AddSeries(requests, &decoded);
        ASSERT_EQ(series.GetExposures().size(), 1) << onHeap;
        const size_t resident = ResidentPages(far, tail);
        if (onHeap)
            EXPECT_LT(resident, tail / page / 8) << "decoded on the heap";
        else
            EXPECT_GT(resident, tail / page - 2) << "decoded into a mapping";
        std::free(guard);
    }
}

TEST_F(Series, ABatchListsPreviewMergeMakesThePreviewAlone)
{
    // The batch list merges its series at the preview size only (its run
    // merges series of its own at full size): the merge gives the photo's
    // preview through the light sharpening and makes no full-size working
    // picture beside it, which would be as large as the photo, for every
    // listed series.
    FIBITMAP *b = MakeRGB24(1224, 816, Texture);
    const QString path = dir.path() + "/listed.jpg";
    Helper::EngineOptions().bPreview = true;
    for (int merges = 1; merges <= 2; ++merges) {
        CExposureSeries series(CExposureSeries::eBatchSeries);
        auto *e = new CExposureBatch();
        ASSERT_TRUE(e->LoadReduced(path, b, 1224, 816));
        series.AddExposure(e);
        ASSERT_EQ(series.GetExposures().size(), 1);
        const std::vector<unsigned short> expected =
            SharpenedAsTheMergeDoes(e->m_pusPreviewBuffer, e->m_uiPreviewWidth, e->m_uiPreviewHeight);
        ASSERT_FALSE(expected.empty());
        // Merged again after the list dropped its merged preview.
        for (int i = 0; i < merges; ++i) {
            delete[] series.m_pusPreviewBuffer;
            series.m_pusPreviewBuffer = nullptr;
            ASSERT_TRUE(series.HDR(true));
        }
        ASSERT_NE(series.m_pusPreviewBuffer, nullptr);
        EXPECT_EQ(std::vector<unsigned short>(series.m_pusPreviewBuffer, series.m_pusPreviewBuffer + expected.size()),
                  expected);
        EXPECT_EQ(series.m_pusBuffer, nullptr) << merges << " merges";
    }
    FreeImage_Unload(b);
}

TEST_F(Series, HeatMapBandsCoverEveryRowOnce)
{
    const auto bands = CExposureSeries::LuminanceMapBands(100);
    ASSERT_EQ(bands.size(), 32);
    const std::vector<unsigned> firstEnds = {3, 6, 9, 12, 15, 18, 21, 25};
    for (size_t i = 0; i < firstEnds.size(); ++i)
        EXPECT_EQ(bands[int(i)].second, firstEnds[i]) << i;
    EXPECT_EQ(bands.last(), qMakePair(96u, 100u));
    for (unsigned h : {1u, 31u, 32u, 100u, 4001u}) {
        const auto b = CExposureSeries::LuminanceMapBands(h);
        unsigned next = 0;
        for (const auto &band : b) {
            EXPECT_EQ(band.first, next) << h;
            EXPECT_LE(band.first, band.second);
            next = band.second;
        }
        EXPECT_EQ(next, h);
    }
}

TEST_F(Series, MasterReserveAndStateRules)
{
    CExposureSeries series(CExposureSeries::eBatchSeries);
    struct Case {
        std::vector<float> lum;
        float master;
    } cases[] = {
        {{0.6f, 0.05f, 0.95f}, 0.6f}, // min = max = 0.6, base 0.6
        {{0.02f, 0.95f}, 0.02f},      // nothing in range: base 0.25
        {{0.3f, 0.6f, 0.95f}, 0.3f},  // base 0.39
    };
    for (const Case &c : cases) {
        CExposureSeries s(CExposureSeries::eBatchSeries);
        for (float l : c.lum) {
            auto *e = new CExposureBatch;
            e->m_fAvgLuminance = l;
            s.AddExposure(e);
        }
        s.UpdateMaster();
        ASSERT_NE(s.GetMaster(), nullptr);
        EXPECT_FLOAT_EQ(s.GetMaster()->m_fAvgLuminance, c.master);
        EXPECT_EQ(s.GetExposures().size(), int(c.lum.size()));
        EXPECT_FLOAT_EQ(s.GetExposures()[0]->m_fAvgLuminance, *std::min_element(c.lum.begin(), c.lum.end()))
            << "sorted";
    }

    EXPECT_TRUE(series.CreateDummyBuffer());
    EXPECT_TRUE(series.CreateDummyBuffer());
    series.ClearDummyBuffer();
    EXPECT_TRUE(series.HasDummyBuffer());
    series.ClearDummyBuffer();
    EXPECT_FALSE(series.HasDummyBuffer());
    series.ClearDummyBuffer();

    auto *e = new CExposureBatch;
    e->m_fAvgLuminance = 0.4f;
    series.AddExposure(e);
    series.RememberState();
    EXPECT_FALSE(series.HasStateChanged(false));
    e->m_fGlobalWeight = 0.7f;
    EXPECT_TRUE(series.HasStateChanged(false));
    series.RememberState();
    series.m_fOperatorParams[3][0] = 0.2f;
    EXPECT_TRUE(series.HasStateChanged(true));
    series.RememberState();
    EXPECT_FALSE(series.HasStateChanged(true));
    EXPECT_TRUE(series.HasStateChanged(true)) << "the snapshot was cleared";
    EXPECT_EQ(series.GetFileName(-3), series.GetFileName(7));
}

namespace {

// Counts the main-window hooks a merge and a load call.
struct SHookCounter : Helper::IMainWindowServices {
    int MT_SaveDataBuffer(int, QString *, unsigned char **, int *, int *, int *) override { return -2; }
    int MT_LoadDataBuffer(int, QString *, unsigned char **, int *, int *, int *) override { return -2; }
    int merges = 0, fits = 0, statistics = 0;
    void OnMergeRun() override { ++merges; }
    void FitToScreenOnFirstCalculation() override { ++fits; }
    void HandleStatisticValue(const QString &, int) override { ++statistics; }
};

} // namespace

// A batch series is loaded and merged on the batch run's own thread: it
// leaves the main window's save action, title, view and statistic alone,
// which the document's merge updates.
TEST_F(Series, ABatchSeriesCallsNoMainWindowHook)
{
    FIBITMAP *b = MakeRGB24(600, 500, Texture);
    const QString path = Save(b, FIF_TIFF, dir, "batch.tif");
    FreeImage_Unload(b);
    SHookCounter window;
    mptest::SettingGuard<Helper::MainWindowServices, Helper::SetMainWindowServices> installed{&window};
    SSinkScope scope;
    for (CExposureSeries::ERole role : {CExposureSeries::eBatchSeries, CExposureSeries::eDocumentSeries}) {
        window.merges = window.fits = window.statistics = 0;
        CExposureSeries series(role);
        QVector<SExposure> requests(1);
        requests[0].sFilePath = path;
        series.AddSeries(requests);
        ASSERT_EQ(series.GetExposures().size(), 1);
        series.HDR(true);
        if (role == CExposureSeries::eBatchSeries) {
            EXPECT_EQ(window.merges, 0);
            EXPECT_EQ(window.fits, 0);
            EXPECT_EQ(window.statistics, 0);
        } else {
            EXPECT_GE(window.merges, 1);
            EXPECT_GE(window.fits, 1);
            EXPECT_EQ(window.statistics, 1);
        }
    }
}

// The merge fills the photo's automatic weight map with the operator the dock
// chose (the expectations are the operators' formulas, evaluated here), and
// the merged picture stays the photo itself.
TEST_F(Series, MergeWritesTheChosenOperatorsWeights)
{
    FIBITMAP *b = MakeRGB24(640, 520, Texture);
    const QString path = Save(b, FIF_TIFF, dir, "weights.tif");
    FreeImage_Unload(b);
    const int oldForce = MP_UI_GetCalcForceMode();
    MP_UI_SetCalcForceMode(1);
    Helper::EngineOptions().bPreview = false; // full size: both passes, the full maps shown
    float lumr = 0, lumg = 0, lumb = 0;
    MP_UI_GetLuminanzConvRGB(&lumr, &lumg, &lumb);
    const int rr = (int)(lumr * 16383.0f), gg = (int)(lumg * 16383.0f), bb = (int)(lumb * 16383.0f);

    struct Case {
        const char *kernel;
        float p2, p3, p5;
    };
    for (const Case c :
         {Case{"MP_calcPixelHDRaverage", 0.6f, 0.0f, 0.0f}, Case{"MP_calcPixelFastHDRentropy", 0.5f, 0.3f, 1.0f},
          Case{"MP_calcPixelFastHDRentropy", 0.7f, 0.8f, 2.0f}}) {
        SCOPED_TRACE(c.kernel);
        CExposureSeries series;
        QVector<SExposure> requests(1);
        requests[0].sFilePath = path;
        series.AddSeries(requests);
        CExposure *m = series.GetMaster();
        ASSERT_NE(m, nullptr);
        series.m_sOperatorKernel = QString::fromLatin1(c.kernel);
        series.m_fOperatorParams[2][0] = c.p2;
        series.m_fOperatorParams[3][0] = c.p3;
        series.m_fOperatorParams[5][0] = c.p5;
        const unsigned w = m->m_uiWidth, h = m->m_uiHeight;
        const size_t pixels = size_t(w) * h;
        const std::vector<unsigned short> picture(m->m_pusBuffer, m->m_pusBuffer + pixels * 3);
        ASSERT_TRUE(series.HDR(true));

        std::vector<int> expected(pixels);
        for (size_t i = 0; i < pixels; ++i) {
            if (std::strcmp(c.kernel, "MP_calcPixelHDRaverage") == 0) {
                expected[i] = (int)(c.p2 * 65534.0f + 1.0f);
                continue;
            }
            const unsigned short *px = &picture[i * 3];
            const int index = ((rr * px[0] + gg * px[1] + bb * px[2]) >> 14) & 0xFFFF;
            const float x = std::pow(index * 1.5259022e-05f, c.p5);
            const float W = std::pow(2.0f * c.p2, 3.0f);
            const float v = (1.0f - std::fabs(c.p3 - x)) * ((c.p5 * W) * std::fabs(1.0f - x));
            expected[i] = v < 0.0f ? 1 : (v > 1.0f ? 65535 : (int)(v * 65534.0f + 1.0f));
        }
        int worst = 0, lowest = 65535, highest = 0;
        for (size_t i = 0; i < pixels; ++i) {
            worst = std::max(worst, std::abs(int(m->m_pusAWeight[i]) - expected[i]));
            lowest = std::min(lowest, int(m->m_pusAWeight[i]));
            highest = std::max(highest, int(m->m_pusAWeight[i]));
        }
        EXPECT_LE(worst, 1) << "weights " << lowest << ".." << highest;

        // Untouched manual weights: the merged picture is still the photo.
        EXPECT_EQ(0, std::memcmp(series.m_pusBuffer, picture.data(), pixels * 6));
    }
    Helper::EngineOptions().bPreview = true;
    MP_UI_SetCalcForceMode(oldForce);
}
