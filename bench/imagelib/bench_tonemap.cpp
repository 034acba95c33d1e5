// The tone-mapping operators on a 24-megapixel picture, on one thread and on
// eight: the local operators at a radius of 10 px (the window pass) and 0 (the
// 3 x 3 pass), the iterative chain with the start-up style and the two
// Retinex kernels; next to them, as the floor, a global Reinhard-style
// operator L / (1 + L) written here. The counter ms_per_MP is the time per
// megapixel.
#include "MP_calc.h"
#include "MP_kernels.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace {

constexpr int kW = 6000, kH = 4000;

// Built on the first call and kept for the rest of the run. The fixed seed makes the picture the
// same in each run. The tiles of 37 x 23 px give the local operators strong edges, and the random
// low bits add noise. The largest possible sample is 42000 + 8999 + 1023 = 52022, so the cast to
// 16 bits loses nothing.
const std::vector<uint16_t> &picture()
{
    static std::vector<uint16_t> p;
    if (p.empty()) {
        p.resize((size_t)kW * kH * 3);
        std::mt19937 rng(7);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                for (int c = 0; c < 3; ++c)
                    p[((size_t)y * kW + x) * 3 + c] = (uint16_t)(((x / 37 + y / 23) % 2 ? 42000 : 9000) +
                                                                 (x * 7 + y * 5 + c * 900) % 9000 + (rng() & 0x3FF));
    }
    return p;
}

void init()
{
    static bool done = false;
    if (!done) {
        MP_UI_Init("", 8);
        done = true;
    }
}

std::unique_ptr<MP_Params> params(int radius)
{
    std::unique_ptr<MP_Params> p(new MP_Params());
    p->loopstep = 1;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = 11.0f; // the kernel multiplier x sample rate x 17.5
    p->tmedgeprotectexp = 1.0f;
    p->tmedgeprotectmul = 0.5f;
    // Entry 500 stands for the centre row, so a radius of 10 fills entries 490 to 510 with 10 and
    // a radius of 0 writes just entry 500. A radius above 500 would index before the start of the
    // table.
    for (int dy = -radius; dy <= radius; ++dy)
        p->lx[500 + dy] = (short)radius;
    p->lx_max = (short)radius;
    p->p[0][0] = (float)radius / 500.0f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.3f;
    // Six pairs: the first value runs from 0 to 1 in steps of 0.2, the second stays at 1.
    for (int k = 0; k < 6; ++k) {
        p->p[5][2 * k] = 0.2f * (float)k;
        p->p[5][2 * k + 1] = 1.0f;
    }
    p->p[6][1] = 100.0f;
    return p;
}

// Works out the mean wall time per iteration over the 24 megapixels: 480 ms for one iteration
// gives 20. The clock is read here, so call it right after the loop; work placed in between would
// be counted.
void setMsPerMP(benchmark::State &state, std::chrono::steady_clock::time_point t0)
{
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    const double n = state.iterations() > 0 ? (double)state.iterations() : 1.0;
    state.counters["ms_per_MP"] = ms / n / ((double)kW * kH / 1e6);
}

using Kernel = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

void runKernel(benchmark::State &state, Kernel k, int radius)
{
    init();
    const int threads = (int)state.range(0);
    MP_UI_SetIdealThreadCount(threads);
    // The kernels take a non-const source, so they get a copy and the shared picture stays as
    // built. Both vectors are filled before the clock starts, which keeps their first page faults
    // out of the figure.
    std::vector<uint16_t> src = picture(), dst(src.size());
    auto p = params(radius);
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // A fresh copy per iteration, so nothing a kernel writes into its parameters reaches the
        // next one.
        MP_Params q = *p;
        if (k(kW, kH, src.data(), dst.data(), 6, 6, &q) != 0)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(dst.data());
    }
    setMsPerMP(state, t0);
}

/* The floor: a global operator, L / (1 + L) on the luminance, colour scaled by
 * the ratio, in plain row bands on `threads` threads. */
void reinhardRows(const uint16_t *src, uint16_t *dst, int y0, int y1)
{
    const float k = 1.0f / 65535.0f;
    for (size_t i = (size_t)y0 * kW; i < (size_t)y1 * kW; ++i) {
        const float r = src[3 * i] * k, g = src[3 * i + 1] * k, b = src[3 * i + 2] * k;
        const float L = 0.299f * r + 0.587f * g + 0.114f * b;
        // This is Ld / L with L cancelled out, so black needs no special case: L = 0 gives 2, L =
        // 0.5 gives 1 and L = 1 gives 0.67.
        const float s = 2.0f / (1.0f + 2.0f * L); // key 2: Ld = 2L / (1 + 2L)
        // Scaling by luminance can push a strong colour out of range: full blue alone has L =
        // 0.114 and s = 1.63. The limit has to come before the cast, as converting a float that
        // does not fit in 16 bits is undefined.
        dst[3 * i] = (uint16_t)std::min(65535.0f, r * s * 65535.0f);
        dst[3 * i + 1] = (uint16_t)std::min(65535.0f, g * s * 65535.0f);
        dst[3 * i + 2] = (uint16_t)std::min(65535.0f, b * s * 65535.0f);
    }
}

void BM_ReinhardGlobal(benchmark::State &state)
{
    const int threads = (int)state.range(0);
    std::vector<uint16_t> src = picture(), dst(src.size());
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::vector<std::thread> pool;
        // Multiplying before dividing makes each band end where the next begins and the last end
        // at kH, for any thread count. Eight threads get 500 rows each. The bands do not overlap,
        // so no lock is needed. Starting and joining the threads is part of the measured time.
        for (int t = 0; t < threads; ++t)
            pool.emplace_back(reinhardRows, src.data(), dst.data(), kH * t / threads, kH * (t + 1) / threads);
        for (auto &th : pool)
            th.join();
        benchmark::DoNotOptimize(dst.data());
    }
    setMsPerMP(state, t0);
}

// Defines and registers one case, with the thread count as its argument. Real time is used because
// the CPU time of the main thread would leave out the workers.
#define TM_BENCH(NAME, KERNEL, RADIUS)                                                                                 \
    void BM_##NAME(benchmark::State &state) { runKernel(state, KERNEL, RADIUS); }                                      \
    BENCHMARK(BM_##NAME)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

TM_BENCH(TMlummeangrad_r10, MP_calcPixelTMlummeangrad, 10)
TM_BENCH(TMsigmoid_r10, MP_calcPixelTMsigmoid, 10)
TM_BENCH(TMconstgradlum_r10, MP_calcPixelTMconstgradlum, 10)
TM_BENCH(TMgradlum_r10, MP_calcPixelTMgradlum, 10)
TM_BENCH(TMintense_r10, MP_calcPixelTMintense, 10)
TM_BENCH(TMmeanexp_r10, MP_calcPixelTMmeanexp, 10)
TM_BENCH(TMmeanlin_r10, MP_calcPixelTMmeanlin, 10)
TM_BENCH(TMmeanlog_r10, MP_calcPixelTMmeanlog, 10)
TM_BENCH(TMfattal_r10, MP_calcPixelTMfattal, 10)
TM_BENCH(TMmeandiff_r10, MP_calcPixelTMmeandiff, 10)
TM_BENCH(TMsigmoid_size1, MP_calcPixelTMsigmoid, 0)
TM_BENCH(TMitercontrast, MP_calcPixelTMitercontrast, 0)
TM_BENCH(TMiterbrillance, MP_calcPixelTMiterbrillance, 0)
TM_BENCH(Retinex, MP_calcPixelRetinex, 0)
TM_BENCH(LumRetinex, MP_calcPixelLumRetinex, 0)
#undef TM_BENCH

BENCHMARK(BM_ReinhardGlobal)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
