// Local contrast at its default radius (slider 0.5, quality 0.5, the
// run-time's loop step divisor of about 11) on 1 MP and 24 MP RGB48
// pictures, with one thread and with all threads; the counter "ms/MP" is
// the wall time per megapixel.
#include "MP_calc.h"
#include "MP_kernels.h"

#include <benchmark/benchmark.h>

#include "../../tests/common/mp_fixture_pictures.h"

#include <chrono>
#include <cstring>
#include <memory>
#include <random>
#include <thread>
#include <vector>

// Times the local contrast kernel with its own clock around each call and reports the mean as a
// counter, so the parameter set-up inside the benchmark loop is left out of it. The picture size
// and thread count come from the registrations at the end, and a count of 0 stands for all
// hardware threads. Library initialisation happens once, in whichever case runs first.
extern "C" int MP_calcPixelLocalContrast(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

namespace {

// Made anew for each case because the size varies between them.
std::vector<uint16_t> makePicture(int W, int H) { return mptest::rampNoisePic(W, H, 5, 52000, 11, 3, 7000, 0x7FF); }

void localContrast(benchmark::State &state, int W, int H, int threads)
{
    static bool init = false;
    if (!init) {
        MP_UI_Init("", (int)std::thread::hardware_concurrency());
        MP_UI_SetShowExecuteKernelOutput(0);
        init = true;
    }
    MP_UI_SetIdealThreadCount(threads > 0 ? threads : (int)std::thread::hardware_concurrency());
    const std::vector<uint16_t> src = makePicture(W, H);
    std::vector<uint16_t> dst(src.size());
    double ms = 0.0;
    for (auto _ : state) {
        // The block is rebuilt for every iteration. The memset must come before the table call and
        // the sliders, as it would wipe them.
        std::unique_ptr<MP_Params> p(new MP_Params());
        std::memset(p.get(), 0, sizeof(MP_Params));
        p->loopstep = 1;
        p->lumr = 0.299f;
        p->lumg = 0.587f;
        p->lumb = 0.114f;
        p->previewscalingfactor = 1.0f;
        p->unit_kernel_multiplier = 0.5f;
        // 0.65 * 17.5 = 11.375.
        p->cpu_loopstep_mulitplier = 0.65f * 17.5f;
        p->kernel_exponent = 2.0f;
        MP_setKernelSuperquadricTable(125, p.get());
        p->p[0][0] = 0.5f;
        p->p[1][0] = 0.5f;
        for (int k = 0; k < 6; ++k) {
            p->p[2][2 * k] = 0.2f * k;
            p->p[2][2 * k + 1] = 1.0f;
        }
        p->p[3][1] = 100.0f;
        const auto t0 = std::chrono::steady_clock::now();
        const int rc = MP_calcPixelLocalContrast(W, H, (uint16_t *)src.data(), dst.data(), 6, 6, p.get());
        // Only the kernel call is added up; the benchmark's own time column also includes building
        // the block.
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        if (rc != 0)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(dst.data());
    }
    // Mean per iteration, then per megapixel: 1200 x 834 is 1.0008 MP, so 60 ms over three
    // iterations gives about 20.
    state.counters["ms/MP"] = ms / (double)state.iterations() / ((double)W * H / 1e6);
}

} // namespace

BENCHMARK_CAPTURE(localContrast, LocalContrast_1MP_1thread, 1200, 834, 1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(localContrast, LocalContrast_1MP_all, 1200, 834, 0)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(localContrast, LocalContrast_24MP_all, 6000, 4000, 0)->Unit(benchmark::kMillisecond)->Iterations(1);
