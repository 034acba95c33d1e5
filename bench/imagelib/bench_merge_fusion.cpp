// The integer weighted fusion of a one-slot job over a whole 24 MP
// (6000 x 4000) picture with noise weights and neutral manual weights; the
// fusion runs on the calling thread over the row range it is given.
#include "MP_calc.h"
#include "bench_picture.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

namespace {

void integerFusion(benchmark::State &state)
{
    MP_UI_Init("", 1);
    MP_Pre_calcPixelMWtable(1.0f);
    const int W = 6000, H = 4000;
    std::vector<uint16_t> &pic = mpbench::noise24MP();
    std::vector<uint16_t> weight((size_t)W * H), result(pic.size());
    std::vector<int16_t> manual((size_t)W * H, 0);
    for (size_t i = 0; i < weight.size(); ++i)
        weight[i] = pic[3 * i + 1];
    std::unique_ptr<MP_HDR_DATA> job(new MP_HDR_DATA());
    std::memset(job.get(), 0, sizeof(MP_HDR_DATA));
    job->width = W;
    job->height = H;
    job->picture[0] = pic.data();
    job->weightmap[0] = weight.data();
    job->manualweightmap[0] = manual.data();
    job->result = result.data();
    double ms = 0.0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        MP_UI_calcHDRfusion(job.get(), 0, H);
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        benchmark::DoNotOptimize(result.data());
    }
    state.counters["ms/MP"] = ms / (double)state.iterations() / 24.0;
}

// The floating-point fusion of the same job into a 32-bit bitmap, with its
// stretch and gamma pass (the 32-bit save's road).
void floatFusion(benchmark::State &state)
{
    MP_UI_Init("", 1);
    MP_Pre_calcPixelMWtable(1.0f);
    const int W = 6000, H = 4000;
    std::vector<uint16_t> &pic = mpbench::noise24MP();
    std::vector<uint16_t> weight((size_t)W * H);
    std::vector<int16_t> manual((size_t)W * H, 0);
    for (size_t i = 0; i < weight.size(); ++i)
        weight[i] = pic[3 * i + 1];
    FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGBF, W, H);
    std::unique_ptr<MP_HDR_DATA> job(new MP_HDR_DATA());
    std::memset(job.get(), 0, sizeof(MP_HDR_DATA));
    job->width = W;
    job->height = H;
    job->picture[0] = pic.data();
    job->weightmap[0] = weight.data();
    job->manualweightmap[0] = manual.data();
    job->fibitmap = bitmap;
    double ms = 0.0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        MP_UI_calcHDRfusionIntegralf32toFiBitmap(job.get(), 0, H, 4);
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        benchmark::DoNotOptimize(FreeImage_GetBits(bitmap));
    }
    state.counters["ms/MP"] = ms / (double)state.iterations() / 24.0;
    FreeImage_Unload(bitmap);
}

} // namespace

BENCHMARK(floatFusion)->Name("FloatFusion32_24MP_1thread")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(integerFusion)->Name("IntegerFusion_24MP_1thread")->Unit(benchmark::kMillisecond)->Iterations(3);
