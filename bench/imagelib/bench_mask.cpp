// Mask operators of the filter stack on a 24-megapixel RGB48 picture, on one
// thread and on eight, each in its FX mask set at the catalogue defaults
// (smoothing 5 px, no display). The ms-per-megapixel counter is the figure to
// compare.
#include "MP_calc.h"
#include "MP_kernels.h"

#include <benchmark/benchmark.h>

#include "../../tests/common/mp_fixture_pictures.h"

#include <cstring>
#include <vector>

namespace {

constexpr int kW = 6000, kH = 4000;

const std::vector<uint16_t> &maskPicture()
{
    // Built on the first call and kept for the whole process, so the five mask cases start from
    // the same picture.
    static const std::vector<uint16_t> pic = mptest::rampNoisePic(kW, kH, 13, 60000);
    return pic;
}

void runMask(benchmark::State &state, MP_KernelFunc k, bool minmax)
{
    MP_UI_Init("", (int)state.range(0));
    MP_UI_SetIdealThreadCount((int)state.range(0));
    // The kernel gets one buffer as both source and destination, so it works on a private copy and
    // the cached picture stays as it was for the next case.
    std::vector<uint16_t> pic = maskPicture();
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    // MinMax reads its sliders from a different layout than the other four operators, which share
    // the second set.
    if (minmax) {
        p.p[0][0] = 0.251f;
        p.p[1][0] = 0.75f;
        p.p[2][0] = 0.1f;
        p.p[3][0] = 0.5f;
    } else {
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.1f;
        p.p[2][0] = 0.5f;
        p.p[5][2] = p.p[5][3] = p.p[5][4] = 0.5f;
    }
    // Created at the picture's size before the loop and freed after it, so neither step is timed.
    MP_FXMaskBufferCreate(kW, kH);
    for (auto _ : state) {
        // A fresh copy per call keeps a kernel's changes to its parameters from reaching the next
        // call. The picture is not refreshed, so later iterations run on what earlier ones left.
        MP_Params copy = p;
        benchmark::DoNotOptimize(k(kW, kH, pic.data(), pic.data(), 6, 6, &copy));
        benchmark::ClobberMemory();
    }
    MP_FXMaskBufferFree();
    // The inverted rate is seconds per megapixel: 10 iterations in 2.4 s give 2.4 / (24 * 10) =
    // 0.01, which the console prints as 10m.
    state.counters["ms/MP"] = benchmark::Counter((double)kW * kH / 1e6, benchmark::Counter::kIsIterationInvariantRate |
                                                                            benchmark::Counter::kInvert);
}

void BM_MaskLuminance24MP(benchmark::State &s) { runMask(s, MP_calcPixelMaskLuminance, false); }
void BM_MaskDetail24MP(benchmark::State &s) { runMask(s, MP_calcPixelMaskDetail, false); }
void BM_MaskSaturation24MP(benchmark::State &s) { runMask(s, MP_calcPixelMaskSaturation, false); }
void BM_MaskColor24MP(benchmark::State &s) { runMask(s, MP_calcPixelMaskColor, false); }
void BM_MaskMinMax24MP(benchmark::State &s) { runMask(s, MP_calcPixelMaskMinMax, true); }

} // namespace

BENCHMARK(BM_MaskLuminance24MP)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MaskDetail24MP)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MaskSaturation24MP)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MaskColor24MP)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MaskMinMax24MP)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
