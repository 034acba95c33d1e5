// Loading a large picture into an exposure: decode on a load thread, then
// Load / Prepare (conversion to RGB48, preview). The files are generated once
// in /tmp.
#include "exposure/decodechild.h"
#include "exposure/exposure.h"
#include "exposure/jpegbands.h"
#include "helper/helper_services.h"
#include "imageloader/imageloader.h"

#include "MP_calc.h"
#include "exposure/sharedpixels.h"

#include <FreeImage.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

#include <QFile>
#include <QString>

namespace {

void Init()
{
    static bool done = false;
    if (!done) {
        FreeImage_Initialise(FALSE);
        MP_UI_Init("", 8);
        MP_UI_SetShowExecuteKernelOutput(0);
        done = true;
    }
}

// A 6000 x 4000 picture (24 megapixels) with some structure.
QString Fixture(bool sixteenBit)
{
    const QString path =
        sixteenBit ? QStringLiteral("/tmp/bench_engine_24mp_16bit.tif") : QStringLiteral("/tmp/bench_engine_24mp.jpg");
    if (QFile::exists(path))
        return path;
    const int w = 6000, h = 4000;
    FIBITMAP *b = FreeImage_Allocate(w, h, 24);
    for (int y = 0; y < h; ++y) {
        BYTE *row = FreeImage_GetScanLine(b, y);
        for (int x = 0; x < w; ++x) {
            row[3 * x + FI_RGBA_RED] = BYTE((x * 7 + y) >> 4);
            row[3 * x + FI_RGBA_GREEN] = BYTE((x ^ y) >> 3);
            row[3 * x + FI_RGBA_BLUE] = BYTE(((x / 50 + y / 50) & 1) ? 200 : 30);
        }
    }
    if (sixteenBit) {
        FIBITMAP *b16 = FreeImage_ConvertToRGB16(b);
        FreeImage_Save(FIF_TIFF, b16, QFile::encodeName(path).constData(), TIFF_NONE);
        SharedPixels::Unload(b16);
    } else {
        FreeImage_Save(FIF_JPEG, b, QFile::encodeName(path).constData(), JPEG_QUALITYGOOD);
    }
    SharedPixels::Unload(b);
    return path;
}

void LoadIntoExposure(benchmark::State &state, bool sixteenBit)
{
    Init();
    const QString path = Fixture(sixteenBit);
    for (auto _ : state) {
        CImageLoader loader;
        loader.Enqueue(path, true);
        loader.Load();
        FIBITMAP *bitmap = loader.m_Bitmaps.value(0);
        CExposure e;
        if (!e.Load(path, bitmap) || !e.Prepare(bitmap, -1.0f)) {
            state.SkipWithError("loading failed");
            break;
        }
        benchmark::DoNotOptimize(e.m_pusBuffer);
    }
    state.SetItemsProcessed(state.iterations() * 24000000);
}

void BM_LoadJpeg24MP(benchmark::State &state) { LoadIntoExposure(state, false); }
void BM_LoadTiff16Bit24MP(benchmark::State &state) { LoadIntoExposure(state, true); }

// The 24-megapixel JPEG's bytes; empty, with the bench told, without it.
QByteArray FixtureJpeg(benchmark::State &state)
{
    QFile f(Fixture(false));
    if (!f.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no photo");
        return QByteArray();
    }
    return f.readAll();
}

// The JPEG decoded in the decoding process, in `bands` bands (0: by
// FreeImage's own reader there).
FIBITMAP *DecodeInChild(const QByteArray &jpeg, int bands)
{
    DecodeChild::SRequest r;
    r.format = FIF_JPEG;
    r.memory = &jpeg;
    r.flags = JPEG_ACCURATE;
    r.bands = bands;
    return DecodeChild::Decode(r).bitmap;
}

} // namespace

// The 24-megapixel JPEG's decode from its bytes: 0 FreeImage in this
// process, 1 FreeImage in the decoding process, 2 in 6 bands in this
// process, 3 in 6 bands in the decoding process; the last two are the
// program's road for an opened photo without and with the process.
void BM_DecodeJpeg24MP(benchmark::State &state)
{
    Init();
    const QByteArray jpeg = FixtureJpeg(state);
    if (jpeg.isEmpty())
        return;
    const int road = int(state.range(0));
    for (auto _ : state) {
        FIBITMAP *b = nullptr;
        if (road == 0 || (road == 2 && (b = JpegBands::Decode(jpeg, JPEG_ACCURATE, 6)) == nullptr)) {
            FIMEMORY *m = FreeImage_OpenMemory(reinterpret_cast<BYTE *>(const_cast<char *>(jpeg.constData())),
                                               DWORD(jpeg.size()));
            b = FreeImage_LoadFromMemory(FIF_JPEG, m, JPEG_ACCURATE);
            FreeImage_CloseMemory(m);
        } else if (road == 1 || road == 3) {
            b = DecodeInChild(jpeg, road == 3 ? 6 : 0);
        }
        if (b == nullptr) {
            state.SkipWithError("the photo did not decode");
            break;
        }
        SharedPixels::Unload(b);
        // As between two photos opened: the spare decoder has started.
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        state.ResumeTiming();
    }
}

// The 24-megapixel JPEG decoded in 6 bands, in this process (0) or in the
// decoding process (1), and its pixels' first read after the decode: the
// conversion to the 16-bit working picture, as an opened photo's.
// Counters: decode_ms and to16bit_ms, the conversion alone.
void BM_DecodeJpeg24MPTo16Bit(benchmark::State &state)
{
    Init();
    const QByteArray jpeg = FixtureJpeg(state);
    if (jpeg.isEmpty())
        return;
    const bool child = state.range(0) == 1;
    double decode = 0, to16 = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        FIBITMAP *b = child ? DecodeInChild(jpeg, 6) : JpegBands::Decode(jpeg, JPEG_ACCURATE, 6);
        if (b == nullptr) {
            state.SkipWithError("the photo did not decode");
            break;
        }
        const auto t1 = std::chrono::steady_clock::now();
        std::unique_ptr<unsigned short[]> rgb(
            new unsigned short[std::size_t(FreeImage_GetWidth(b)) * FreeImage_GetHeight(b) * 3]);
        CExposure::own_FreeImage_ConvertToRGB16(b, rgb.get(), true);
        const auto t2 = std::chrono::steady_clock::now();
        decode += std::chrono::duration<double, std::milli>(t1 - t0).count();
        to16 += std::chrono::duration<double, std::milli>(t2 - t1).count();
        SharedPixels::Unload(b);
        state.PauseTiming();
        rgb.reset();
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        state.ResumeTiming();
    }
    const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["decode_ms"] = decode / n;
    state.counters["to16bit_ms"] = to16 / n;
}

// The decoding process's start and answer alone: a header-only read of a
// small file.
void BM_DecoderRoundTrip(benchmark::State &state)
{
    Init();
    const QString path = QStringLiteral("/tmp/bench_engine_small.png");
    if (!QFile::exists(path)) {
        FIBITMAP *b = FreeImage_Allocate(16, 16, 24);
        FreeImage_Save(FIF_PNG, b, QFile::encodeName(path).constData(), 0);
        SharedPixels::Unload(b);
    }
    for (auto _ : state) {
        DecodeChild::SRequest r;
        r.format = FIF_PNG;
        r.path = path;
        r.flags = FIF_LOAD_NOPIXELS;
        FIBITMAP *b = DecodeChild::Decode(r).bitmap;
        if (b == nullptr) {
            state.SkipWithError("no answer");
            break;
        }
        SharedPixels::Unload(b);
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        state.ResumeTiming();
    }
}

BENCHMARK(BM_DecodeJpeg24MP)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DecodeJpeg24MPTo16Bit)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DecoderRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadJpeg24MP)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadTiff16Bit24MP)->Unit(benchmark::kMillisecond)->UseRealTime();
