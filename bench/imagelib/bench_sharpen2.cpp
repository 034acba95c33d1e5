// Edge, colour and artwork enhancers, tilt-shift and bokeh blur on 1 MP and
// 24 MP RGB48 pictures with all threads (the enhancers also on one and on
// eight threads, and warm: after one untimed call; the edge enhancer also on
// the plain vector path, for the AVX2 lanes' gain in one binary); the
// counter "ms/MP" is the wall time per megapixel, "cpu_ms" the processor time
// of all the process's threads per call, which on a busy shared machine
// leaves out the time the threads waited for a core.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "core/mp_simd.h"
#include "sharpen/mp_enhancers.h"

#include <benchmark/benchmark.h>

#include "../../tests/common/mp_fixture_pictures.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace {

/* Processor time of every thread of the process so far, in ms. */
double processCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return (double)ts.tv_sec * 1e3 + (double)ts.tv_nsec * 1e-6;
}

std::vector<uint16_t> makePicture(int W, int H) { return mptest::rampNoisePic(W, H, 9); }

std::unique_ptr<MP_Params> baseParams(int R, float stepDivisor = 17.5f)
{
    std::unique_ptr<MP_Params> p(new MP_Params());
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = 1;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = stepDivisor; // by default multiplier 1 x sample rate 1 x 17.5
    p->kernel_exponent = 2.0f;
    MP_setKernelSuperquadricTable(R, p.get());
    return p;
}

void ensureInit(int threads)
{
    static bool done = false;
    if (!done) {
        MP_UI_Init("", (int)std::thread::hardware_concurrency());
        MP_UI_SetShowExecuteKernelOutput(0);
        // a 15 x 15 disc aperture for the bokeh blur
        MP_UI_AllocTextureData(68, 15, 15, 6, 0);
        uint16_t *t = (uint16_t *)MP_UI_GetTexturePointer(68);
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 15; ++x) {
                const bool in = (x - 7) * (x - 7) + (y - 7) * (y - 7) <= 49;
                t[(y * 15 + x) * 3] = t[(y * 15 + x) * 3 + 2] = 0;
                t[(y * 15 + x) * 3 + 1] = in ? 65535 : 0;
            }
        done = true;
    }
    MP_UI_SetIdealThreadCount(threads > 0 ? threads : (int)std::thread::hardware_concurrency());
}

enum Which { kEnhance, kColorEnhance, kArtworkEnhance, kTiltShift, kBokeh };

void run(benchmark::State &state, Which which, int W, int H, int threads, bool warm = false, bool plain = false,
         bool single = false, int R = 10, float stepDivisor = 17.5f)
{
    ensureInit(threads);
    const int oldLevel = MP_GetVectorLevel();
    if (plain)
        MP_SetVectorLevel(MP_VECTOR_BASELINE);
    const bool oldPairs = MP_SetEnhancePairGroups(!single);
    const std::vector<uint16_t> src = makePicture(W, H);
    std::vector<uint16_t> dst(src.size());
    double cpuMs = 0.0; /* of the timed calls */
    /* one call; its wall time in ms, or a negative value when it failed */
    auto call = [&]() -> double {
        std::unique_ptr<MP_Params> p = baseParams(R, stepDivisor);
        int rc = 0;
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = processCpuMs();
        switch (which) {
        case kEnhance:
            p->p[0][0] = (float)R / 500.0f;
            p->p[1][0] = 0.6f;
            p->p[2][0] = 0.1f;
            for (int k = 0; k < 6; ++k) {
                p->p[3][2 * k] = 0.2f * k;
                p->p[3][2 * k + 1] = 1.0f;
            }
            p->p[4][1] = 100.0f;
            rc = MP_calcPixelEnhance(W, H, (uint16_t *)src.data(), dst.data(), 6, 6, p.get());
            break;
        case kColorEnhance:
            p->p[0][0] = (float)R / 500.0f;
            p->p[1][0] = 0.5f;
            p->p[2][0] = 0.3f;
            /* the hue of the picture's middle ramp colours: some pixels near
             * it, others off it */
            p->p[3][2] = 0.44f;
            p->p[3][3] = 0.6f;
            p->p[3][4] = 0.76f;
            p->p[4][1] = 100.0f;
            rc = MP_calcPixelColorEnhance(W, H, (uint16_t *)src.data(), dst.data(), 6, 6, p.get());
            break;
        case kArtworkEnhance:
            p->p[0][0] = (float)R / 500.0f;
            p->p[1][0] = 0.5f;
            p->p[2][1] = 100.0f;
            rc = MP_calcPixelArtworkEnhance(W, H, (uint16_t *)src.data(), dst.data(), 6, 6, p.get());
            break;
        case kTiltShift:
            p->p[0][0] = (float)R / 500.0f;
            p->p[1][0] = 0.5f;
            p->p[2][0] = 0.5f;
            p->p[3][0] = 0.1f;
            p->p[3][1] = 0.4f;
            p->p[3][2] = 0.9f;
            p->p[3][3] = 0.6f;
            p->p[4][1] = 100.0f;
            rc = MP_calcPixelTiltShift(W, H, (uint16_t *)src.data(), dst.data(), 6, 6, p.get());
            break;
        case kBokeh:
            p->p[1][0] = 0.3f;
            p->p[2][0] = 0.5f;
            p->p[3][0] = 0.5f;
            p->p[4][0] = 0.5f;
            p->p[5][0] = 0.5f;
            p->p[6][1] = 100.0f;
            rc = MP_calcPixelBokehBlur(W, H, (uint16_t *)src.data(), dst.data(), 6, 6, p.get());
            break;
        }
        const double t = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        cpuMs += processCpuMs() - c0;
        benchmark::DoNotOptimize(dst.data());
        return rc != 0 ? -1.0 : t;
    };
    /* a warm case first makes one untimed call, so the scratch plane and the
     * destination are already touched, as for the second photo of a batch */
    if (warm && call() < 0.0)
        state.SkipWithError("kernel failed");
    cpuMs = 0.0;
    double ms = 0.0;
    for (auto _ : state) {
        const double t = call();
        if (t < 0.0)
            state.SkipWithError("kernel failed");
        ms += t;
    }
    state.counters["ms/MP"] = ms / (double)state.iterations() / ((double)W * H / 1e6);
    state.counters["cpu_ms"] = cpuMs / (double)state.iterations();
    MP_SetVectorLevel(oldLevel);
    MP_SetEnhancePairGroups(oldPairs);
}

} // namespace

BENCHMARK_CAPTURE(run, Enhance_1MP_all, kEnhance, 1200, 834, 0)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(run, Enhance_1MP_1thread, kEnhance, 1200, 834, 1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(run, Enhance_24MP_all, kEnhance, 6000, 4000, 0)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(run, Enhance_1MP_8threads_warm, kEnhance, 1200, 834, 8, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(run, Enhance_24MP_8threads_warm, kEnhance, 6000, 4000, 8, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(run, Enhance_24MP_all_warm, kEnhance, 6000, 4000, 0, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(run, Enhance_1MP_1thread_plain, kEnhance, 1200, 834, 1, false, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(run, Enhance_24MP_8threads_warm_plain, kEnhance, 6000, 4000, 8, true, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
// The edge enhancer's AVX2 path with single groups (every group reads the
// tables, as before the pairs) against pairs of groups, one computing its
// table values: the same bytes, timed side by side in one run.
BENCHMARK_CAPTURE(run, Enhance_1MP_1thread_single, kEnhance, 1200, 834, 1, true, false, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(run, Enhance_1MP_1thread_pairs, kEnhance, 1200, 834, 1, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(run, Enhance_1MP_8threads_warm_single, kEnhance, 1200, 834, 8, true, false, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(run, Enhance_1MP_8threads_warm_pairs, kEnhance, 1200, 834, 8, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(run, Enhance_24MP_1thread_single, kEnhance, 6000, 4000, 1, false, false, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(run, Enhance_24MP_1thread_pairs, kEnhance, 6000, 4000, 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(run, Enhance_24MP_8threads_warm_single, kEnhance, 6000, 4000, 8, true, false, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(run, Enhance_24MP_8threads_warm_pairs, kEnhance, 6000, 4000, 8, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
// The window the sharpening batch preset gives a 24 MP photo (radius 100,
// loop step 1 + 100 / 11 = 10), on the batch's 8 threads.
BENCHMARK_CAPTURE(run, Enhance_24MP_8threads_warm_R100, kEnhance, 6000, 4000, 8, true, false, false, 100, 11.0f)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(run, Enhance_2MP_1thread_warm_R100, kEnhance, 1732, 1155, 1, true, false, false, 100, 11.0f)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(run, Enhance_24MP_8threads_warm_R100_single, kEnhance, 6000, 4000, 8, true, false, true, 100, 11.0f)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
// A picture 64 columns wide, so that a third of its pixels lie in the side
// zones whose windows reach past the left or right edge (as in a small
// preview with a large radius).
BENCHMARK_CAPTURE(run, Enhance_1MP_64wide_1thread, kEnhance, 64, 15625, 1, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(run, ColorEnhance_1MP_1thread, kColorEnhance, 1200, 834, 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(run, ColorEnhance_1MP_8threads_warm, kColorEnhance, 1200, 834, 8, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(run, ArtworkEnhance_1MP_1thread, kArtworkEnhance, 1200, 834, 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(run, ArtworkEnhance_1MP_8threads_warm, kArtworkEnhance, 1200, 834, 8, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(run, TiltShift_1MP_all, kTiltShift, 1200, 834, 0)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(run, TiltShift_24MP_all, kTiltShift, 6000, 4000, 0)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(run, Bokeh_1MP_all, kBokeh, 1200, 834, 0)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(run, Bokeh_24MP_all, kBokeh, 6000, 4000, 0)->Unit(benchmark::kMillisecond)->Iterations(1);
