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

// A one-slot 24 MP (6000 x 4000) job: noise picture, its green channel as
// the weights, neutral manual weights; the fusion runs on the calling thread.
struct FusionJob {
    static constexpr int W = 6000, H = 4000;
    std::vector<uint16_t> &pic = mpbench::noise24MP();
    std::vector<uint16_t> weight = std::vector<uint16_t>((size_t)W * H);
    std::vector<int16_t> manual = std::vector<int16_t>((size_t)W * H, 0);
    std::unique_ptr<MP_HDR_DATA> job{new MP_HDR_DATA()};
    FusionJob()
    {
        MP_UI_Init("", 1);
        MP_Pre_calcPixelMWtable(1.0f);
        for (size_t i = 0; i < weight.size(); ++i)
            weight[i] = pic[3 * i + 1];
        std::memset(job.get(), 0, sizeof(MP_HDR_DATA));
        job->width = W;
        job->height = H;
        job->picture[0] = pic.data();
        job->weightmap[0] = weight.data();
        job->manualweightmap[0] = manual.data();
    }
};

template <class Run>
void timeFusion(benchmark::State &state, Run run)
{
    double ms = 0.0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        run();
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["ms/MP"] = ms / (double)state.iterations() / 24.0;
}

void integerFusion(benchmark::State &state)
{
    FusionJob f;
    std::vector<uint16_t> result(f.pic.size());
    f.job->result = result.data();
    timeFusion(state, [&] {
        MP_UI_calcHDRfusion(f.job.get(), 0, FusionJob::H);
        benchmark::DoNotOptimize(result.data());
    });
}

// The floating-point fusion of the same job into a 32-bit bitmap, with its
// stretch and gamma pass (the 32-bit save's road).
void floatFusion(benchmark::State &state)
{
    FusionJob f;
    FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGBF, FusionJob::W, FusionJob::H);
    f.job->fibitmap = bitmap;
    timeFusion(state, [&] {
        MP_UI_calcHDRfusionIntegralf32toFiBitmap(f.job.get(), 0, FusionJob::H, 4);
        benchmark::DoNotOptimize(FreeImage_GetBits(bitmap));
    });
    FreeImage_Unload(bitmap);
}

} // namespace

BENCHMARK(floatFusion)->Name("FloatFusion32_24MP_1thread")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(integerFusion)->Name("IntegerFusion_24MP_1thread")->Unit(benchmark::kMillisecond)->Iterations(3);
