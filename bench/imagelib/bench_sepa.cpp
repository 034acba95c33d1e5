// The selective-painting effects engine on a 24-megapixel picture with every
// Standard effect the painter offers switched on (slots 0-4 and 8-13, one
// shared mask at the picture's size): one brush stamp as the live painting
// loop renders it (the square of a brush of 256 and of 1024 pixels; aim under
// 30 ms on 8 threads), and the whole picture as the post-processing pass
// renders it in place.
#include "MP_calc.h"
#include "bench_picture.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr int kW = 6000, kH = 4000;

struct SepaScene {
    std::vector<uint16_t> hdr, src, dst, mask;
    SSePa_Data d;
    SepaScene()
        : hdr(mpbench::noisePicture(kW, kH, 1)), src(mpbench::noise24MP()), dst(src),
          mask(mpbench::noisePicture(kW, (kH + 2) / 3, 7))
    {
        // kW x kH grey values: the RGB48 noise of a third of the rows, rounded
        // up and cut to size (kH / 3 rows left out the mask's last row, which
        // the whole-picture case read past the end).
        mask.resize(std::size_t(kW) * std::size_t(kH));
        d.iImageWidth = d.iMaskWidth = kW;
        d.iImageHeight = d.iMaskHeight = kH;
        d.pHDRImage = hdr.data();
        d.pSourceImage = src.data();
        d.pDestImage = dst.data();
        for (int s : {0, 1, 2, 3, 4, 8, 9, 10, 11, 12, 13}) {
            d.pStandardMask[s] = mask.data();
            d.bStandardActive[s] = 1;
            d.fStandardIntensity[s] = 0.5f;
        }
    }
};

SepaScene &scene()
{
    static SepaScene s;
    return s;
}

void run(benchmark::State &state, float brushSize, bool whole)
{
    MP_UI_Init("", (int)state.range(0));
    MP_UI_SetIdealThreadCount((int)state.range(0));
    MP_UI_SetShowExecuteKernelOutput(getenv("SEPA_TIMES") ? 1 : 0);
    SepaScene &s = scene();
    SSePa_Data d = s.d;
    if (whole) {
        d.pDestImage = d.pSourceImage = s.dst.data(); // in place
    } else {
        d.iBrushPosX = kW / 2;
        d.iBrushPosY = kH / 2;
        d.fBrushSizeRel = brushSize;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(MP_UI_CalcSPEffects(&d));
        benchmark::ClobberMemory();
    }
}

void BM_SPEffectsBrushStamp256px24MP(benchmark::State &s) { run(s, 0.25f, false); }
void BM_SPEffectsBrushStamp1024px24MP(benchmark::State &s) { run(s, 1.0f, false); }
void BM_SPEffectsWhole24MP(benchmark::State &s) { run(s, 0.0f, true); }

} // namespace

BENCHMARK(BM_SPEffectsBrushStamp256px24MP)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SPEffectsBrushStamp1024px24MP)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SPEffectsWhole24MP)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
