// Colour kernels on a 24-megapixel picture with one thread and with eight:
// white balance and colour temperature (point kernels), the chromatic
// aberration filter at its default radius (a window kernel), saturation and
// hue, automatic levels and the automatic RGB transform.
#include "MP_calc.h"
#include "MP_kernels.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Times the colour kernels one after another on a single synthetic picture. Each case hands
// runKernel a kernel and a small setup function. runKernel fetches the shared picture, sets the
// thread count from the benchmark argument, and in each iteration builds base parameters, lets the
// setup fill in its rows and calls the kernel. The picture is built on first use and shared by the
// cases, so output goes to a separate buffer.
constexpr int kW = 6000, kH = 4000;

// The static is filled by the first case that runs, which also makes the one MP_UI_Init call.
// Later cases get the same pixels, so their times are comparable.
std::vector<uint16_t> &picture()
{
    static std::vector<uint16_t> pic = [] {
        MP_UI_Init("", 8);
        std::vector<uint16_t> v(size_t(kW) * kH * 3);
        uint32_t s = 4321;
        for (size_t i = 0; i < v.size(); ++i) {
            s = s * 1664525u + 1013904223u;
            // A ramp across the columns plus ten random bits per sample. The largest value is
            // 20000 + 5999 * 5 + 1023 = 51018, so the cast to 16 bits never wraps.
            v[i] = uint16_t(20000 + (i / 3 % kW) * 5 + (s >> 22));
        }
        return v;
    }();
    return pic;
}

// Gives each of the 2R + 1 window rows the same half width R, so the window is a square. With R =
// 12 that fills lx[488] to lx[512]; R must not exceed 500, or the index turns negative.
std::unique_ptr<MP_Params> baseParams(int R)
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
    for (int dy = -R; dy <= R; ++dy)
        p->lx[500 + dy] = (short)R;
    p->lx_max = (short)R;
    return p;
}

template <class Setup>
void runKernel(benchmark::State &state, MP_KernelFunc k, Setup &&setup)
{
    // Fetched before the thread count is set, because the first call runs MP_UI_Init with 8
    // threads and the case's own count has to come after it.
    auto &src = picture();
    MP_UI_SetIdealThreadCount(int(state.range(0)));
    std::vector<uint16_t> dst(src.size());
    for (auto _ : state) {
        // Built anew for each call, so nothing a kernel writes into its parameters reaches the
        // next one. This falls inside the timing, but is tiny beside 24 million pixels.
        auto p = baseParams(12);
        setup(*p);
        benchmark::DoNotOptimize(k(kW, kH, src.data(), dst.data(), 6, 6, p.get()));
    }
    state.counters["threads"] = double(state.range(0));
    // For example, 240 ms of real time over 24 MPix is 10 ms per megapixel.
    state.counters["MPix"] = double(kW) * kH / 1e6; // ms per megapixel = real time / MPix
}

void BM_Whitebalance(benchmark::State &state)
{
    runKernel(state, MP_calcPixelWhitebalance, [](MP_Params &p) {
        p.p[0][2] = 0.9f;
        p.p[0][3] = 0.8f;
        p.p[0][4] = 0.6f;
        p.p[1][1] = 100.0f;
    });
}
// Real time is needed because the library's default CPU time covers the calling thread only and
// would miss work done on other threads.
BENCHMARK(BM_Whitebalance)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ColorTemperature(benchmark::State &state)
{
    runKernel(state, MP_calcPixelColorTemperature, [](MP_Params &p) {
        p.p[0][0] = 0.7f;
        for (int k = 0; k < 6; ++k) {
            p.p[1][2 * k] = 0.2f * k;
            p.p[1][2 * k + 1] = 1.0f;
        }
        p.p[2][1] = 100.0f;
    });
}
BENCHMARK(BM_ColorTemperature)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ChromaticAberration(benchmark::State &state)
{
    runKernel(state, MP_calcPixelChromaticAberration, [](MP_Params &p) {
        p.p[0][0] = 0.4f; // default radius: half size 12
        p.p[1][0] = 0.5f;
        p.p[2][1] = 100.0f;
    });
}
BENCHMARK(BM_ChromaticAberration)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Writes six (x, y) points, x in the even columns from 0 to 1.0 and y in the odd ones, so the row
// needs twelve columns.
void flat(MP_Params &p, int row, float y)
{
    for (int k = 0; k < 6; ++k) {
        p.p[row][2 * k] = 0.2f * k;
        p.p[row][2 * k + 1] = y;
    }
}

// Saturation: colour intensity and vibrance (curve and renormalisation per
// pixel), hue / saturation / value, and the chroma balance's iterations.
void BM_ColorIntensity(benchmark::State &state)
{
    runKernel(state, MP_calcPixelColorIntensity, [](MP_Params &p) {
        p.p[0][0] = 0.7f;
        flat(p, 1, 1.0f);
        p.p[2][1] = 100.0f;
    });
}
BENCHMARK(BM_ColorIntensity)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ColorVibrance(benchmark::State &state)
{
    runKernel(state, MP_calcPixelColorVibrance, [](MP_Params &p) {
        p.p[0][0] = 0.7f;
        flat(p, 1, 1.0f);
        p.p[2][1] = 100.0f;
    });
}
BENCHMARK(BM_ColorVibrance)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HSL(benchmark::State &state)
{
    runKernel(state, MP_calcPixelHSL, [](MP_Params &p) {
        p.p[0][0] = 0.6f;
        p.p[1][0] = 0.7f;
        p.p[2][0] = 0.5f;
        // Rows 0 to 2 hold the three settings here, which moves the curve to row 3 and the 100 to
        // row 4.
        flat(p, 3, 1.0f);
        p.p[4][1] = 100.0f;
    });
}
BENCHMARK(BM_HSL)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BalanceChroma(benchmark::State &state)
{
    runKernel(state, MP_calcPixelBalanceChroma, [](MP_Params &p) {
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.49f; // 10 iterations
        flat(p, 2, 1.0f);
        p.p[3][1] = 100.0f;
    });
}
BENCHMARK(BM_BalanceChroma)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Levels and transforms: the automatic levels (analysis on the calling
// thread, then table look-ups) and the automatic RGB transform (5..11 runs).
void BM_BalanceRGBShadowLight(benchmark::State &state)
{
    runKernel(state, MP_calcPixelBalanceRGBShadowLight, [](MP_Params &p) {
        for (int k = 0; k < 6; ++k)
            p.p[k][0] = 0.5f;
        p.p[6][1] = 100.0f;
    });
}
BENCHMARK(BM_BalanceRGBShadowLight)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AutoRGBTransform(benchmark::State &state)
{
    runKernel(state, MP_calcPixelAutoRGBTransform, [](MP_Params &p) {
        p.p[0][0] = 0.15f;
        p.p[1][0] = 0.5f;
        p.p[2][1] = 100.0f;
    });
}
BENCHMARK(BM_AutoRGBTransform)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
