#include "loading_fixture.h"

#include "exposure/exposure.h"
#include "helper/helper_services.h"
#include "imageloader/imageloader.h"
#include "exposure/sharedpixels.h"

#include "MP_calc.h"

#include <gtest/gtest.h>

#include <QFile>

#include <atomic>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace loadtest;

namespace {

class Loader : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitLibrary(); }
    QTemporaryDir dir;
};

// The (r, g, b) bytes of pixel (x, y) from the top of a converted bitmap.
unsigned PixelTopDown(FIBITMAP *b, unsigned x, unsigned y)
{
    if (b == nullptr)
        return 0;
    const std::vector<unsigned short> v = ToRGB48(b);
    const unsigned w = FreeImage_GetWidth(b);
    const unsigned short *p = &v[(size_t(y) * w + x) * 3];
    return (unsigned(p[0] >> 8) << 16) | (unsigned(p[1] >> 8) << 8) | unsigned(p[2] >> 8);
}

bool IsRed(unsigned c) { return (c >> 16) > 200 && ((c >> 8) & 0xFF) < 60 && (c & 0xFF) < 80; }

} // namespace

TEST_F(Loader, LoadsInQueueOrderAndReportsFilesThatAreNoPictures)
{
    FIBITMAP *rgb = MakeRGB24(8, 6, [](unsigned x, unsigned y) { return (x < 4 && y < 3) ? 0xFF0000u : 0x000040u; });
    const QString tif = Save(rgb, FIF_TIFF, dir, "a.tif");
    FIBITMAP *grey = FreeImage_ConvertToGreyscale(rgb);
    const QString png = Save(grey, FIF_PNG, dir, "b.png");
    SharedPixels::Unload(grey);
    FIBITMAP *rgb16 = FreeImage_ConvertToRGB16(rgb);
    const QString tif16 = Save(rgb16, FIF_TIFF, dir, "c16.tif");
    SharedPixels::Unload(rgb16);
    SharedPixels::Unload(rgb);
    // A text file with a picture's extension reaches FreeImage, which fails
    // to read it (null, and the reader says it is no picture); one without
    // such an extension is not a picture at all (null and the loader's
    // error message). Both are marked as told, so no vaguer line follows.
    const QString text = dir.filePath("notes.jpg");
    const QString data = dir.filePath("notes.dat");
    for (const QString &p : {text, data}) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("this is not a picture\n");
    }

    SSinkScope scope;
    CImageLoader loader;
    loader.SetLimit(2);
    for (const QString &p : {tif, text, png, tif16, data})
        loader.Enqueue(p, true);
    loader.Load();
    EXPECT_FALSE(loader.HasNext());
    ASSERT_EQ(loader.m_Bitmaps.size(), 5);
    ASSERT_EQ(loader.m_Values.size(), 5);
    EXPECT_EQ(loader.m_Bitmaps[4], nullptr);
    EXPECT_NE(loader.m_Bitmaps[0], nullptr);
    EXPECT_EQ(loader.m_Bitmaps[1], nullptr);
    EXPECT_NE(loader.m_Bitmaps[2], nullptr);
    ASSERT_NE(loader.m_Bitmaps[3], nullptr);
    EXPECT_EQ(FreeImage_GetImageType(loader.m_Bitmaps[3]), FIT_RGB16);
    for (float v : loader.m_Values)
        EXPECT_EQ(v, -1.0f);
    // Every picture keeps its orientation: red at the top left only (the
    // grey one is brighter there).
    for (int i : {0, 3}) {
        EXPECT_TRUE(IsRed(PixelTopDown(loader.m_Bitmaps[i], 0, 0))) << i;
        EXPECT_FALSE(IsRed(PixelTopDown(loader.m_Bitmaps[i], 7, 5))) << i;
        EXPECT_FALSE(IsRed(PixelTopDown(loader.m_Bitmaps[i], 0, 5))) << i;
    }
    EXPECT_GT(PixelTopDown(loader.m_Bitmaps[2], 0, 0) & 0xFF, PixelTopDown(loader.m_Bitmaps[2], 0, 5) & 0xFF);

    ASSERT_EQ(loader.m_Reported.size(), 5);
    EXPECT_EQ(loader.m_Reported, (QVector<bool>{false, true, false, false, true}));
    auto errors = scope.sink.OfType(2);
    ASSERT_EQ(errors.size(), 2u);
    // The threads run at once: the order of their lines is not fixed.
    std::sort(errors.begin(), errors.end(), [](const SMessage &a, const SMessage &b) { return a.text < b.text; });
    EXPECT_EQ(errors[0], (SMessage{1, "notes.dat: Datei ist kein Bild", 2}));
    EXPECT_EQ(errors[1], (SMessage{1, "notes.jpg: Datei konnte nicht geladen werden. Die Datei ist kein Bild.", 2}));
    EXPECT_EQ(scope.sink.messages.front(), (SMessage{1, "Ladevorgang", 0}));
    EXPECT_EQ(scope.sink.titles.front(), "Bilder laden");
    ASSERT_FALSE(scope.sink.progress.empty());
    EXPECT_FLOAT_EQ(scope.sink.progress.back().second, 1.0f);

    // A second Load appends to the results.
    loader.Enqueue(tif, false);
    loader.Enqueue(data, false);
    loader.Load();
    ASSERT_EQ(loader.m_Bitmaps.size(), 7);
    EXPECT_EQ(loader.m_Bitmaps[5], CLoadThread::CheckedMarker());
    EXPECT_EQ(loader.m_Bitmaps[6], nullptr);
    EXPECT_EQ(loader.m_Values[5], -1.0f);
    for (int i : {0, 2, 3})
        SharedPixels::Unload(loader.m_Bitmaps[i]);
}

TEST_F(Loader, EmptyQueuePostsOnlyTheOpening)
{
    SSinkScope scope;
    CImageLoader loader;
    loader.Load();
    EXPECT_TRUE(loader.m_Bitmaps.isEmpty());
    ASSERT_EQ(scope.sink.messages.size(), 1u);
    EXPECT_EQ(scope.sink.messages[0].text, "Ladevorgang");
}

TEST_F(Loader, ExifOrientationSixTurnsAJpegClockwiseExactlyOnce)
{
    // 60 x 40 stored picture, red in the stored top-left quadrant. Shown
    // upright (turned 90 degrees clockwise) it is 40 x 60 with the red
    // block at the top right.
    FIBITMAP *rgb = MakeRGB24(60, 40, RedTopLeft);
    SExifFields exif;
    exif.orientation = 6;
    const QString jpg = SaveJpegWithExif(rgb, exif, dir, "turned.jpg");
    SharedPixels::Unload(rgb);

    CImageLoader loader;
    loader.Enqueue(jpg, true);
    loader.Load();
    FIBITMAP *b = loader.m_Bitmaps.value(0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(b), 40u);
    EXPECT_EQ(FreeImage_GetHeight(b), 60u);
    EXPECT_TRUE(IsRed(PixelTopDown(b, 35, 5))) << std::hex << PixelTopDown(b, 35, 5);
    EXPECT_FALSE(IsRed(PixelTopDown(b, 5, 5)));
    EXPECT_FALSE(IsRed(PixelTopDown(b, 35, 55)));
    EXPECT_EQ(Helper::ExifOrientation(b), 1) << "an upright picture never gets turned again";
    // The main window's rotation of the result leaves it alone.
    FIBITMAP *again = Helper::MainWindowOrDefault().RotateFreeImageByExifOrientation(b);
    EXPECT_EQ(again, b);
    SharedPixels::Unload(again);
}

TEST_F(Loader, RotationFollowsTheExifStandardForEveryOrientation)
{
    // A 3 x 2 picture numbered 0..5 row by row (top first); for each EXIF
    // orientation the upright picture, row by row.
    struct Case {
        int orientation;
        unsigned w, h;
        std::vector<unsigned> upright;
    } cases[] = {
        {1, 3, 2, {0, 1, 2, 3, 4, 5}}, {2, 3, 2, {2, 1, 0, 5, 4, 3}}, {3, 3, 2, {5, 4, 3, 2, 1, 0}},
        {4, 3, 2, {3, 4, 5, 0, 1, 2}}, {5, 2, 3, {0, 3, 1, 4, 2, 5}}, {6, 2, 3, {3, 0, 4, 1, 5, 2}},
        {7, 2, 3, {5, 2, 4, 1, 3, 0}}, {8, 2, 3, {2, 5, 1, 4, 0, 3}},
    };
    for (const Case &c : cases) {
        FIBITMAP *b = MakeRGB24(3, 2, [](unsigned x, unsigned y) { return (3 * y + x) * 40u << 16; });
        Helper::SetExifOrientation(b, c.orientation);
        FIBITMAP *r = Helper::RotateByExifOrientation(b);
        ASSERT_EQ(FreeImage_GetWidth(r), c.w) << c.orientation;
        ASSERT_EQ(FreeImage_GetHeight(r), c.h);
        std::vector<unsigned> got;
        for (unsigned y = 0; y < c.h; ++y)
            for (unsigned x = 0; x < c.w; ++x)
                got.push_back((PixelTopDown(r, x, y) >> 16) / 40);
        EXPECT_EQ(got, c.upright) << "orientation " << c.orientation;
        EXPECT_EQ(Helper::ExifOrientation(r), 1);
        SharedPixels::Unload(r);
    }
}

namespace {

// The main window's FreeImage wrappers as a fake: every path is a picture
// (".nef" a RAW file with an embedded preview). The decodes of one pass meet:
// each waits until `group` decodes of its pass have begun (the whole pass
// runs at once), so a pass that starts fewer threads than the limit shows as
// a decode that waited in vain, and one that starts more as too many at once.
struct SPassDecoder : Helper::IMainWindowServices {
    SPassDecoder(int group, int total) : group(group), total(total), arrived(size_t(total), 0) {}
    int MT_SaveDataBuffer(int, QString *, unsigned char **, int *, int *, int *) override { return -2; }
    int MT_LoadDataBuffer(int, QString *, unsigned char **, int *, int *, int *) override { return -2; }
    int MP_FreeImage_GetFileType(const QString &path, int) override
    {
        return path.endsWith(".nef") ? FIF_RAW : FIF_TIFF;
    }
    PictureFile::SLoadResult MP_FreeImage_Load(int format, const QString &, int flags) override
    {
        if (format == FIF_RAW && (flags & RAW_PREVIEW) != 0)
            return PictureFile::SLoadResult(MakeRGB24(8, 8, [](unsigned, unsigned) { return 0x808080u; }));
        {
            std::unique_lock<std::mutex> l(m);
            const int k = started++;
            most = std::max(most, started - finished);
            const int pass = k / group;
            const int target = std::min(group, total - pass * group);
            ++arrived[size_t(pass)];
            cv.notify_all();
            if (!cv.wait_for(l, std::chrono::seconds(3), [&] { return arrived[size_t(pass)] >= target; }))
                ++waitedInVain;
            ++finished;
        }
        PictureFile::SLoadResult r(MakeRGB24(4, 4, [](unsigned, unsigned) { return 0x202020u; }));
        if (format == FIF_RAW && (flags & PictureFile::kRawPreviewAndDevelopment) != 0) {
            // The development with the embedded preview beside it.
            r.developed = true;
            r.rawPreview = DecodeChild::ERawPreview::Present;
            r.preview = MakeRGB24(8, 8, [](unsigned, unsigned) { return 0x808080u; });
        }
        return r;
    }
    FIBITMAP *RotateFreeImageByExifOrientation(FIBITMAP *bitmap) override { return bitmap; }
    int Finished()
    {
        std::lock_guard<std::mutex> l(m);
        return finished;
    }

    const int group, total;
    std::mutex m;
    std::condition_variable cv;
    int started = 0, finished = 0, most = 0, waitedInVain = 0;
    std::vector<int> arrived;
};

// Records, for every thread start the loader announces, how many decodes had
// ended by then, and the progress fractions.
struct SPassSink : Helper::IProgressSink {
    explicit SPassSink(SPassDecoder &d) : decoder(d) {}
    SPassDecoder &decoder;
    std::mutex m;
    std::vector<int> finishedAtStart;
    std::vector<float> fractions;
    void OpenCategory(unsigned int, bool) override {}
    void SetTitle(const QString &) override {}
    void AddMessage(int, const QString &t, int) override
    {
        if (!t.startsWith("Lade Bild: ") && !t.startsWith(QString::fromUtf8("Prüfe Datei: ")))
            return;
        const int f = decoder.Finished();
        std::lock_guard<std::mutex> l(m);
        finishedAtStart.push_back(f);
    }
    void AddMessage(int c, const QString &t, int type, float) override { AddMessage(c, t, type); }
    void AddProgress(int, float p) override
    {
        std::lock_guard<std::mutex> l(m);
        fractions.push_back(p);
    }
};

struct SLoaderRun {
    std::vector<int> finishedAtStart;
    std::vector<float> fractions;
    int most = 0, waitedInVain = 0;
    QVector<FIBITMAP *> bitmaps;
    QVector<float> values;
};

SLoaderRun RunLoader(const QStringList &paths, int limit, bool load)
{
    const int n = int(paths.size());
    SPassDecoder decoder(limit > 0 ? std::min(limit, n) : n, n);
    SPassSink sink(decoder);
    Helper::SetMainWindowServices(&decoder);
    Helper::SetProgressSink(&sink);
    SLoaderRun r;
    {
        CImageLoader loader;
        loader.SetLimit(limit);
        for (const QString &p : paths)
            loader.Enqueue(p, load);
        loader.Load();
        r.bitmaps = loader.m_Bitmaps;
        r.values = loader.m_Values;
    }
    Helper::SetProgressSink(nullptr);
    Helper::SetMainWindowServices(nullptr);
    r.finishedAtStart = sink.finishedAtStart;
    r.fractions = sink.fractions;
    r.most = decoder.most;
    r.waitedInVain = decoder.waitedInVain;
    return r;
}

QStringList TenFiles()
{
    QStringList paths;
    for (int i = 0; i < 10; ++i)
        paths << QString("/nowhere/picture%1.tif").arg(i);
    return paths;
}

void Release(const SLoaderRun &r)
{
    for (FIBITMAP *b : r.bitmaps)
        if (b != nullptr && b != CLoadThread::CheckedMarker())
            SharedPixels::Unload(b);
}

} // namespace

TEST_F(Loader, ThreadsStartInPassesOfTheLimit)
{
    EXPECT_EQ(CImageLoader().GetLimit(), QThread::idealThreadCount());

    // Ten files: passes of 4, 4 and 2 with a limit of 4 (of 3, 3, 3 and 1
    // with 3 ...); a pass begins only when every thread of the one before has
    // ended, and without a limit all ten start in one pass.
    for (int limit : {4, 3, 1, 0, -1}) {
        SCOPED_TRACE(testing::Message() << "limit " << limit);
        const int group = limit > 0 ? limit : 10;
        const SLoaderRun r = RunLoader(TenFiles(), limit, true);
        EXPECT_EQ(r.waitedInVain, 0) << "a pass started fewer threads than the limit";
        EXPECT_EQ(r.most, group) << "decodes running at once";
        ASSERT_EQ(r.finishedAtStart.size(), 10u);
        for (int k = 0; k < 10; ++k) {
            const int pass = k / group;
            EXPECT_GE(r.finishedAtStart[size_t(k)], pass * group) << "file " << k << " started before its pass";
            EXPECT_LE(r.finishedAtStart[size_t(k)], pass * group + k % group) << "file " << k;
        }
        for (size_t i = 1; i < r.fractions.size(); ++i)
            EXPECT_GE(r.fractions[i], r.fractions[i - 1]);
        for (float f : r.fractions)
            EXPECT_LE(f, 1.0f);
        ASSERT_EQ(r.bitmaps.size(), 10);
        for (FIBITMAP *b : r.bitmaps)
            EXPECT_NE(b, nullptr);
        Release(r);
    }

    // Checking only follows the same passes and decodes nothing.
    const SLoaderRun check = RunLoader(TenFiles(), 4, false);
    EXPECT_EQ(check.finishedAtStart.size(), 10u);
    EXPECT_EQ(check.most, 0);
    for (FIBITMAP *b : check.bitmaps)
        EXPECT_EQ(b, CLoadThread::CheckedMarker());
    for (float v : check.values)
        EXPECT_EQ(v, -1.0f);
}

TEST_F(Loader, ARawFileCarriesTheLuminanceOfItsPreview)
{
    if (!FreeImage_FIFSupportsReading(FIF_RAW))
        GTEST_SKIP() << "this FreeImage reads no RAW files";
    const SLoaderRun r = RunLoader({"/nowhere/a.tif", "/nowhere/b.nef", "/nowhere/c.jpg"}, 2, true);
    ASSERT_EQ(r.values.size(), 3);
    FIBITMAP *preview = MakeRGB24(8, 8, [](unsigned, unsigned) { return 0x808080u; });
    const std::vector<unsigned short> rgb = ToRGB48(preview);
    SharedPixels::Unload(preview);
    EXPECT_EQ(r.values[0], -1.0f);
    EXPECT_EQ(r.values[1], MP_UI_GetAverageLuminance(rgb.data(), 8.0f, 8.0f));
    EXPECT_GT(r.values[1], 0.4f);
    EXPECT_EQ(r.values[2], -1.0f);
    // The full decode, not the preview, is the result.
    ASSERT_NE(r.bitmaps[1], nullptr);
    EXPECT_EQ(FreeImage_GetWidth(r.bitmaps[1]), 4u);
    Release(r);
}

namespace {

// A decoder that does not come back until it is let go (or three seconds
// have passed), as FreeImage's readers did on damaged files.
struct SStuckDecoder : Helper::IMainWindowServices {
    int MT_SaveDataBuffer(int, QString *, unsigned char **, int *, int *, int *) override { return -2; }
    int MT_LoadDataBuffer(int, QString *, unsigned char **, int *, int *, int *) override { return -2; }
    int MP_FreeImage_GetFileType(const QString &, int) override { return FIF_TIFF; }
    PictureFile::SLoadResult MP_FreeImage_Load(int, const QString &path, int) override
    {
        if (path.contains("stuck")) {
            std::unique_lock<std::mutex> l(m);
            ++waiting;
            cv.notify_all();
            // Three seconds at most, so that a loader that cannot stop
            // fails the test instead of hanging it.
            cv.wait_for(l, std::chrono::seconds(3), [&] { return released; });
        }
        return PictureFile::SLoadResult(MakeRGB24(4, 4, [](unsigned, unsigned) { return 0x202020u; }));
    }
    FIBITMAP *RotateFreeImageByExifOrientation(FIBITMAP *bitmap) override { return bitmap; }
    void Release()
    {
        std::lock_guard<std::mutex> l(m);
        released = true;
        cv.notify_all();
    }
    std::mutex m;
    std::condition_variable cv;
    int waiting = 0;
    bool released = false;
};

// The progress window: the stop is offered once, and taken at once or never.
struct SStopSink : Helper::IProgressSink {
    explicit SStopSink(bool take) : take(take) {}
    const bool take;
    std::atomic<int> offers{0}, polls{0};
    void OpenCategory(unsigned int, bool) override {}
    void SetTitle(const QString &) override {}
    void AddMessage(int, const QString &, int) override {}
    void AddMessage(int, const QString &, int, float) override {}
    void AddProgress(int, float) override {}
    void OfferCancel() override { ++offers; }
    bool CancelRequested() override
    {
        ++polls;
        return take;
    }
};

} // namespace

// A decode that never ends: after the offer delay the progress window
// offers to stop, and a stop returns at once with every result null and
// reported, the stuck thread left behind until its decoder comes back.
TEST(CImageLoaderTest, AStuckLoadIsStoppedFromTheProgressWindowAndLeavesNothingBehind)
{
    SStuckDecoder decoder;
    SStopSink sink(true);
    Helper::SetMainWindowServices(&decoder);
    Helper::SetProgressSink(&sink);
    const auto t0 = std::chrono::steady_clock::now();
    {
        CImageLoader loader;
        loader.SetCancelOfferDelay(200);
        loader.Enqueue("/nowhere/fine.tif", true);
        loader.Enqueue("/nowhere/stuck.tif", true);
        loader.Load();
        EXPECT_TRUE(loader.WasCancelled());
        ASSERT_EQ(loader.m_Bitmaps.size(), 2);
        EXPECT_EQ(loader.m_Bitmaps[0], nullptr); // a finished one is freed as well: the load is undone whole
        EXPECT_EQ(loader.m_Bitmaps[1], nullptr);
        EXPECT_TRUE(loader.m_Reported[0] && loader.m_Reported[1]);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_LT(seconds, 5.0);
    EXPECT_EQ(sink.offers.load(), 1);
    {
        std::unique_lock<std::mutex> l(decoder.m);
        EXPECT_EQ(decoder.waiting, 1); // still inside the decoder when the loader returned
    }
    decoder.Release(); // the thread ends now and frees its own picture
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    Helper::SetProgressSink(nullptr);
    Helper::SetMainWindowServices(nullptr);
}

// Without a stop the loader waits for the decoder, as long as it takes.
TEST(CImageLoaderTest, ALongLoadNotStoppedEndsWithItsPicture)
{
    SStuckDecoder decoder;
    SStopSink sink(false);
    Helper::SetMainWindowServices(&decoder);
    Helper::SetProgressSink(&sink);
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        decoder.Release();
    });
    {
        CImageLoader loader;
        loader.SetCancelOfferDelay(100);
        loader.Enqueue("/nowhere/stuck.tif", true);
        loader.Load();
        EXPECT_FALSE(loader.WasCancelled());
        ASSERT_EQ(loader.m_Bitmaps.size(), 1);
        EXPECT_NE(loader.m_Bitmaps[0], nullptr);
        if (loader.m_Bitmaps[0])
            SharedPixels::Unload(loader.m_Bitmaps[0]);
    }
    releaser.join();
    EXPECT_EQ(sink.offers.load(), 1);
    EXPECT_GT(sink.polls.load(), 0);
    Helper::SetProgressSink(nullptr);
    Helper::SetMainWindowServices(nullptr);
}
