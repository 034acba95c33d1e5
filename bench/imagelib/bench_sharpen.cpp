// MP_calcPixelSharpen on a 24-megapixel RGB48 picture, on one thread and on
// all threads (its peers in the same program: bench_peers.cpp).
#include "MP_calc.h"
#include "MP_kernels.h"

#include <benchmark/benchmark.h>

#include "../../tests/common/mp_fixture_pictures.h"

#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int kW = 6000, kH = 4000;

const std::vector<uint16_t> &picture()
{
    // Built on the first call and then shared by both benchmarks; runSharpen works on its own
    // copy, so this one stays unchanged.
    static const std::vector<uint16_t> pic = mptest::rampNoisePic(kW, kH, 7);
    return pic;
}

std::unique_ptr<MP_Params> sharpenParams()
{
    std::unique_ptr<MP_Params> p(new MP_Params());
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->p[0][0] = 0.5f;
    // Six x, y pairs with x from 0 to 1 and y held at 1: k = 3 puts 0.6 in p[1][6] and 1 in
    // p[1][7].
    for (int k = 0; k < 6; ++k) {
        p->p[1][2 * k] = 0.2f * (float)k;
        p->p[1][2 * k + 1] = 1.0f;
    }
    p->p[2][1] = 100.0f;
    return p;
}

void runSharpen(benchmark::State &state, int threads)
{
    MP_UI_SetIdealThreadCount(threads);
    std::vector<uint16_t> src = picture(), dst(src.size());
    auto p = sharpenParams();
    for (auto _ : state) {
        // The call takes a non-const pointer, so each iteration gets a fresh block and nothing
        // written there carries over.
        MP_Params copy = *p;
        benchmark::DoNotOptimize(MP_calcPixelSharpen(kW, kH, src.data(), dst.data(), 6, 6, &copy));
        benchmark::ClobberMemory();
    }
    // kIsRate divides by the elapsed time: 10 iterations in 2 s are 240 Mpix / 2 s = 120.
    state.counters["Mpix/s"] =
        benchmark::Counter((double)kW * kH * (double)state.iterations() / 1e6, benchmark::Counter::kIsRate);
}

void BM_Sharpen24MP_1Thread(benchmark::State &state) { runSharpen(state, 1); }

void BM_Sharpen24MP_AllThreads(benchmark::State &state)
{
    // hardware_concurrency may return 0 when the count is unknown; one thread is used then.
    const unsigned n = std::thread::hardware_concurrency();
    runSharpen(state, n ? (int)n : 1);
}

} // namespace

// Wall time, because the default processor time covers just the calling thread and would miss work
// done on others.
BENCHMARK(BM_Sharpen24MP_1Thread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Sharpen24MP_AllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
