// Loading a large picture into an exposure: decode on a load thread, then
// Load / Prepare (conversion to RGB48, preview). The files are generated once
// in /tmp.
#include "exposure/exposure.h"
#include "helper/helper_services.h"
#include "imageloader/imageloader.h"

#include "MP_calc.h"

#include <FreeImage.h>

#include <benchmark/benchmark.h>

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
        FreeImage_Unload(b16);
    } else {
        FreeImage_Save(FIF_JPEG, b, QFile::encodeName(path).constData(), JPEG_QUALITYGOOD);
    }
    FreeImage_Unload(b);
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

} // namespace

BENCHMARK(BM_LoadJpeg24MP)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadTiff16Bit24MP)->Unit(benchmark::kMillisecond)->UseRealTime();
