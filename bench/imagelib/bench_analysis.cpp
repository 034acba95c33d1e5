// The picture estimators (mean luminance, noise, gamma, saturation, the
// measured luminance weights, the windowed noise measure) on the 24-megapixel
// noise picture, and the streak kernels (Kirlian, smoke) on a 0.7-megapixel one,
// on one thread and on eight: their sums run in bands fixed by the picture.
#include "MP_calc.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "bench_picture.h"

namespace {

void setThreads(const benchmark::State &state)
{
    MP_UI_Init("", (int)state.range(0));
    MP_UI_SetIdealThreadCount((int)state.range(0));
    MP_UI_SetShowExecuteKernelOutput(0);
}

template <float (*F)(const uint16_t *, int, int)>
void BM_Estimator(benchmark::State &state)
{
    setThreads(state);
    std::vector<uint16_t> &pic = mpbench::noise24MP();
    for (auto _ : state)
        benchmark::DoNotOptimize(F(pic.data(), 6000, 4000));
}

float meanLuminance(const uint16_t *p, int W, int H) { return MP_MT_GetAverageLuminanceFull(p, (float)W, (float)H); }
float noise(const uint16_t *p, int W, int H) { return MP_UI_CalcOptimizeDeNoiseValue(W, H, p, 1); }
float windowNoise(const uint16_t *p, int W, int H) { return MP_MT_CalcOptimizeDeNoiseValue(W, H, p, 2, 5); }
float gamma(const uint16_t *p, int W, int H) { return MP_UI_CalcQualityGammaValue(W, H, p); }
float saturation(const uint16_t *p, int W, int H) { return MP_UI_CalcQualitySaturationValue(W, H, p, 1.3f); }
float lumWeights(const uint16_t *p, int W, int H)
{
    MP_UI_SetLuminanceRGBFromBuffer(p, W, H, 1);
    float r, g, b;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    return r;
}

BENCHMARK_TEMPLATE(BM_Estimator, meanLuminance)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(BM_Estimator, noise)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(BM_Estimator, windowNoise)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(BM_Estimator, gamma)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(BM_Estimator, saturation)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(BM_Estimator, lumWeights)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// A streak kernel with its default sliders on 1000 x 700 noise.
void BM_Streaks(benchmark::State &state, const char *name)
{
    setThreads(state);
    static std::vector<uint16_t> pic = mpbench::noisePicture(1000, 700, 777);
    std::vector<uint16_t> out(pic.size());
    std::unique_ptr<MP_Params> p = mptest::windowParams(1, -1);
    for (int r = 0; r < MP_MAX_PARAMETER; ++r)
        p->p[r][0] = 0.5f;
    for (auto _ : state) {
        MP_Params copy = *p;
        benchmark::DoNotOptimize(
            MP_UI_executeKernel(name, 1000, 700, pic.data(), out.data(), 6, 6, &copy, 0, 0.0f, 1.0f));
    }
}

BENCHMARK_CAPTURE(BM_Streaks, Kirlian, "MP_calcPixelKirlian")
    ->Arg(1)
    ->Arg(8)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Streaks, Smoke, "MP_calcPixelSmoke")
    ->Arg(1)
    ->Arg(8)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
