// The decoder's caps, met by the tests' decoder (beside this program), whose
// readers spin or sleep before the pixels (reader/test_readers.cpp): a reader
// that keeps its processor busy is ended by its CPU time cap, long before
// the time by the clock; one that waits is ended by the clock, ten times its
// CPU time cap, and not before; and either is refused with the message that
// says the decode took too long. A reader that is busy or waits for less
// than its cap gives its picture.
#include "loading_fixture.h"

#include "exposure/decodechild.h"
#include "exposure/picturefile.h"
#include "exposure/sharedpixels.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <thread>

using namespace loadtest;

namespace {

using Clock = std::chrono::steady_clock;

long long MsSince(Clock::time_point t0)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t0).count();
}

unsigned Texture(unsigned x, unsigned y) { return ((x * 7) & 0xFF) << 16 | ((y * 5) & 0xFF) << 8 | ((x ^ y) & 0xFF); }

const char *const kTooLong = "Das Dekodieren dauerte zu lange und wurde beendet.";

class DecoderCaps : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitLibrary(); }
    void TearDown() override { PictureFile::SetShorterDecodeCapForTests(0); }
    QTemporaryDir dir;

    // A small good PNG under the reader's name.
    QString Picture(const char *name)
    {
        FIBITMAP *rgb = MakeRGB24(64, 48, Texture);
        const QString path = Save(rgb, FIF_PNG, dir, name);
        SharedPixels::Unload(rgb);
        return path;
    }
};

// The decoders run here are the tests' own, not the program's beside it.
TEST_F(DecoderCaps, TheDecoderIsTheTestsOwn)
{
    const QString decoder = DecodeChild::DecoderPath();
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    EXPECT_EQ(QFileInfo(decoder).absolutePath().toStdString(), QFileInfo(program).absolutePath().toStdString());
}

// The decoder's own CPU time cap ends a reader that spins, whatever time
// by the clock the caller allows: 1 s of CPU time is asked, at most 2 s
// more are counted (whole seconds, from what the process used already), and
// the clock's two minutes never come.
TEST_F(DecoderCaps, ASpinningReaderIsEndedByItsCpuTimeCap)
{
    DecodeChild::SRequest r;
    r.format = FIF_PNG;
    r.path = Picture("spins.png");
    r.cpuLimitMs = 1000;
    r.timeLimitMs = 120000;
    DecodeChild::CStop stop;
    DecodeChild::SOutcome outcome;
    std::atomic<bool> returned{false};
    const auto t0 = Clock::now();
    std::thread loader([&] {
        const DecodeChild::CStopScope scope(&stop);
        outcome = DecodeChild::Decode(r);
        returned = true;
    });
    // On a loaded machine 3 s of CPU time take longer by the clock; half a
    // minute means the cap did not hold.
    while (!returned.load() && MsSince(t0) < 30000)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const bool ended = returned.load();
    stop.Request();
    loader.join();
    EXPECT_TRUE(ended) << "the spinning reader ran on past 30 s with a CPU time cap of 1 s";
    EXPECT_EQ(outcome.status, DecodeChild::EStatus::OutOfTime);
    EXPECT_EQ(outcome.bitmap, nullptr);
    EXPECT_TRUE(DecodeChild::RunningDecoders().empty());
}

// Through the loading road: a reader that spins without end is refused as
// a decode that took too long, one that is busy for less than its cap
// gives its picture.
TEST_F(DecoderCaps, ALoadThatSpinsPastItsCapIsRefusedAsTooLong)
{
    PictureFile::SetShorterDecodeCapForTests(1000);
    const QString spins = Picture("spins.png"), busy = Picture("spins-300.png");
    const PictureFile::SLoadResult none = PictureFile::Load(FIF_PNG, spins, 0);
    EXPECT_EQ(none.bitmap, nullptr);
    EXPECT_EQ(none.failure, QString::fromUtf8(kTooLong));
    EXPECT_TRUE(none.reported);
    const PictureFile::SLoadResult busyLoad = PictureFile::Load(FIF_PNG, busy, 0);
    FIBITMAP *loaded = busyLoad.bitmap;
    ASSERT_NE(loaded, nullptr) << busyLoad.failure.toStdString();
    EXPECT_EQ(FreeImage_GetWidth(loaded), 64u);
    SharedPixels::Unload(loaded);
    EXPECT_TRUE(DecodeChild::RunningDecoders().empty());
}

// A reader that waits uses no CPU time: the clock ends it, at ten times the
// CPU time cap (300 ms: 3 s) and not before; one that waits 1 s, past its
// CPU time but well within the clock's, gives its picture, as a good file
// on a busy machine does.
TEST_F(DecoderCaps, ALoadThatWaitsIsEndedByTheClockAtTenTimesItsCap)
{
    PictureFile::SetShorterDecodeCapForTests(300);
    const QString sleeps = Picture("sleeps.png"), waits = Picture("sleeps-1000.png");
    const auto t0 = Clock::now();
    const PictureFile::SLoadResult none = PictureFile::Load(FIF_PNG, sleeps, 0);
    const long long ms = MsSince(t0);
    EXPECT_EQ(none.bitmap, nullptr);
    EXPECT_EQ(none.failure, QString::fromUtf8(kTooLong));
    EXPECT_GE(ms, 3000) << "ended before the clock's cap";
    EXPECT_LT(ms, 15000) << "ended long after the clock's cap";
    EXPECT_TRUE(DecodeChild::RunningDecoders().empty());

    const auto t1 = Clock::now();
    const PictureFile::SLoadResult waited = PictureFile::Load(FIF_PNG, waits, 0);
    FIBITMAP *loaded = waited.bitmap;
    EXPECT_GE(MsSince(t1), 1000);
    ASSERT_NE(loaded, nullptr) << waited.failure.toStdString();
    EXPECT_EQ(FreeImage_GetWidth(loaded), 64u);
    SharedPixels::Unload(loaded);
}

} // namespace
