// The display conversion of a 1-megapixel RGB48 preview into ARGB8888, which
// runs on every refresh of the image views, with one thread and with all.
#include "MP_calc.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <thread>
#include <vector>

namespace {

constexpr int kW = 1000, kH = 1000;

const std::vector<uint16_t> &preview()
{
    static const std::vector<uint16_t> pic = [] {
        std::vector<uint16_t> v(size_t(kW) * kH * 3);
        uint32_t s = 4711;
        for (auto &x : v) {
            s = s * 1664525u + 1013904223u;
            x = uint16_t(s >> 16);
        }
        return v;
    }();
    return pic;
}

int threadsFor(const benchmark::State &state)
{
    if (state.range(0) > 0)
        return int(state.range(0));
    const unsigned n = std::thread::hardware_concurrency();
    return n ? int(n) : 1;
}

void BM_PreviewRGB48toARGB(benchmark::State &state)
{
    MP_UI_SetIdealThreadCount(threadsFor(state));
    const auto &src = preview();
    std::vector<uint32_t> dst(size_t(kW) * kH);
    for (auto _ : state) {
        MP_UI_ConvertRGB48toARGB8888(kW, kH, const_cast<uint16_t *>(src.data()), dst.data());
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.counters["threads"] = threadsFor(state);
    state.counters["MPix/s"] =
        benchmark::Counter(double(kW) * kH * state.iterations() / 1e6, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PreviewRGB48toARGB)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The same picture through the display renderer (nearest sampling, plain mode).
void BM_PreviewColor(benchmark::State &state)
{
    MP_UI_SetIdealThreadCount(threadsFor(state));
    const auto &src = preview();
    std::vector<uint32_t> dst(size_t(kW) * kH);
    for (auto _ : state) {
        MP_UI_previewColor(const_cast<uint16_t *>(src.data()), dst.data(), 0, kW, kH, kW, kW, kH, 0, 0, kW, kH);
        benchmark::DoNotOptimize(dst.data());
    }
    state.counters["MPix/s"] =
        benchmark::Counter(double(kW) * kH * state.iterations() / 1e6, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PreviewColor)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
