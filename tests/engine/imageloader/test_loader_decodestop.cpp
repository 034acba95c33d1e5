// A load stopped from the progress window ends the decoding process its
// thread waits on at once, so the memory that decoder holds comes back when
// the stop does, not when the decoder would have ended.
#include "loading_fixture.h"

#include "exposure/decodechild.h"
#include "helper/helper_services.h"
#include "imageloader/imageloader.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <signal.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

namespace {

// Decodes in the decoding process, as the program's services do; the FIFO
// the test names keeps FreeImage waiting inside it for good.
struct SProcessDecoder : Helper::IMainWindowServices {
    int MT_SaveDataBuffer(int, QString *, unsigned char **, int *, int *, int *) override { return -2; }
    int MT_LoadDataBuffer(int, QString *, unsigned char **, int *, int *, int *) override { return -2; }
    int MP_FreeImage_GetFileType(const QString &, int) override { return FIF_TIFF; }
    PictureFile::SLoadResult MP_FreeImage_Load(int format, const QString &path, int flags) override
    {
        DecodeChild::SRequest r;
        r.format = format;
        r.path = path;
        r.flags = flags;
        r.timeLimitMs = 60000;
        return PictureFile::SLoadResult(DecodeChild::Decode(r).bitmap);
    }
    FIBITMAP *RotateFreeImageByExifOrientation(FIBITMAP *bitmap) override { return bitmap; }
};

// The progress window takes the stop once a decoder runs.
struct SStopWhenDecoding : Helper::IProgressSink {
    std::atomic<int> decoder{0};
    void OpenCategory(unsigned int, bool) override {}
    void SetTitle(const QString &) override {}
    void AddMessage(int, const QString &, int) override {}
    void AddMessage(int, const QString &, int, float) override {}
    void AddProgress(int, float) override {}
    bool CancelRequested() override
    {
        const auto running = DecodeChild::RunningDecoders();
        if (running.empty())
            return false;
        decoder = running.front();
        return true;
    }
};

} // namespace

TEST(CImageLoaderDecodeStop, AStoppedLoadEndsItsDecodingProcess)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("wartet.tif");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    SProcessDecoder decoder;
    SStopWhenDecoding sink;
    Helper::SetMainWindowServices(&decoder);
    Helper::SetProgressSink(&sink);
    {
        CImageLoader loader;
        loader.SetCancelOfferDelay(100);
        loader.Enqueue(fifo, true);
        loader.Load();
        EXPECT_TRUE(loader.WasCancelled());
    }
    ASSERT_NE(sink.decoder.load(), 0) << "no decoder ran";
    // The abandoned thread ends the decoder without waiting for its time.
    bool gone = false;
    for (int i = 0; i < 100 && !gone; ++i) {
        gone = ::kill(sink.decoder.load(), 0) != 0 && errno == ESRCH;
        if (!gone)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(gone) << "the decoder " << sink.decoder.load() << " still runs a second after the stop";
    for (int i = 0; i < 100 && !DecodeChild::RunningDecoders().empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(DecodeChild::RunningDecoders().empty());
    Helper::SetProgressSink(nullptr);
    Helper::SetMainWindowServices(nullptr);
}
