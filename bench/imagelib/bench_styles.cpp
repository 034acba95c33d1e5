// The three slowest photo styles (Low-Key, High-Key and Dragan: chains of up
// to eleven kernels with local contrast at window radii up to 500) on a
// 24-megapixel picture with one thread and with eight. Each step runs the
// real kernel through the dispatcher.
#include "MP_calc.h"
#include "MP_kernels.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kW = 6000, kH = 4000;

std::vector<uint16_t> &picture()
{
    static std::vector<uint16_t> pic = [] {
        MP_UI_Init("", 8);
        std::vector<uint16_t> v(size_t(kW) * kH * 3);
        uint32_t s = 8642;
        for (size_t i = 0; i < v.size(); ++i) {
            s = s * 1664525u + 1013904223u;
            const size_t px = i / 3;
            v[i] = uint16_t(8000 + (px % kW) * 7 + (px / kW) * 3 + (i % 3) * 4000 + (s >> 21));
        }
        return v;
    }();
    return pic;
}

// The caller's block as the run-time fills it for a style of kernel size 500
// at full scale: its window table, the catalogue defaults, type 0 and 100 %.
std::unique_ptr<MP_Params> styleParams(int comboRow, std::initializer_list<float> sliders)
{
    std::unique_ptr<MP_Params> p(new MP_Params());
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = 1;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = 11.0f;
    p->kernel_exponent = 2.0f;
    MP_setKernelSuperquadricTable(500, p.get());
    int k = 0;
    for (float v : sliders)
        p->p[k++][0] = v;
    p->p[comboRow][1] = 100.0f;
    return p;
}

void runStyle(benchmark::State &state, MP_KernelFunc fn, int comboRow, std::initializer_list<float> sliders)
{
    auto &src = picture();
    MP_UI_SetIdealThreadCount(int(state.range(0)));
    std::vector<uint16_t> dst(src.size());
    for (auto _ : state) {
        auto p = styleParams(comboRow, sliders);
        benchmark::DoNotOptimize(fn(kW, kH, src.data(), dst.data(), 6, 6, p.get()));
    }
    state.counters["threads"] = double(state.range(0));
    state.counters["MPix"] = double(kW) * kH / 1e6; // ms per megapixel = real time / MPix
}

void BM_StyleLowKey(benchmark::State &state) { runStyle(state, MP_calcPixelStyleLowKey, 4, {0.5f, 0.25f, 0.4f, 0.5f}); }
BENCHMARK(BM_StyleLowKey)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_StyleHighKey(benchmark::State &state)
{
    runStyle(state, MP_calcPixelStyleHighKey, 5, {0.5f, 0.25f, 0.15f, 0.5f, 0.0f});
}
BENCHMARK(BM_StyleHighKey)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_StyleDragan(benchmark::State &state) { runStyle(state, MP_calcPixelStyleDragan, 4, {0.5f, 0.5f, 0.5f, 0.5f}); }
BENCHMARK(BM_StyleDragan)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
