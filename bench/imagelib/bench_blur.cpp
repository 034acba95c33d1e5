// The RGB48 box blur and the in-place flip on a 24-megapixel picture, with
// one thread and with all of them.
#include "MP_calc.h"
#include "bench_picture.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <thread>
#include <vector>

namespace {

// Must agree with the size of the picture that picture() returns, because the kernels get these
// dimensions together with its raw pointer.
constexpr int kW = 6000, kH = 4000;

// Returns a reference to one shared buffer, not a copy, so what the flip writes remains in it for
// later runs.
std::vector<uint16_t> &picture() { return mpbench::noise24MP(); }

// Turns the first benchmark argument into a thread count: a positive value is used as it is, and 0
// means all hardware threads.
int threadsFor(const benchmark::State &state)
{
    if (state.range(0) > 0)
        return int(state.range(0));
    // The standard allows hardware_concurrency to return 0 when the number is unknown; the count
    // then falls back to 1.
    const unsigned n = std::thread::hardware_concurrency();
    return n ? int(n) : 1;
}

void BM_BlurRGB48(benchmark::State &state)
{
    MP_UI_SetIdealThreadCount(threadsFor(state));
    auto &src = picture();
    // Allocated before the loop, so it is not timed. The blur reads src and writes here, so each
    // iteration has the same input.
    std::vector<uint16_t> dst(src.size());
    const int K = int(state.range(1));
    for (auto _ : state) {
        int rc = MP_MT_BlurUnsignedShort3BufferKernelSize(K, 3, kW, kH, src.data(), dst.data(), 6, 6);
        benchmark::DoNotOptimize(rc);
    }
    state.counters["threads"] = threadsFor(state);
    // The value is the total of megapixels blurred, and kIsRate divides it by the elapsed time: 10
    // iterations in 2 s give 240 / 2 = 120 MPix/s.
    state.counters["MPix/s"] =
        benchmark::Counter(double(kW) * kH * state.iterations() / 1e6, benchmark::Counter::kIsRate);
}
// Args: threads (0 = all), blur size over 3 passes.
BENCHMARK(BM_BlurRGB48)->Args({1, 30})->Args({0, 30})->Args({0, 300})->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FlipRGB48(benchmark::State &state)
{
    MP_UI_SetIdealThreadCount(threadsFor(state));
    auto &pic = picture();
    for (auto _ : state) {
        // Works in place on the shared picture. Two flips cancel out, so an odd number of
        // iterations leaves it flipped.
        MP_MT_FlipImageBuffer_ushort3(pic.data(), kW, kH);
        benchmark::ClobberMemory();
    }
    state.counters["threads"] = threadsFor(state);
}
BENCHMARK(BM_FlipRGB48)->Args({1, 0})->Args({0, 0})->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
