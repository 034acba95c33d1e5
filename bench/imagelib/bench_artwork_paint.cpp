// Comic, pencil and wax relief on a 1 MP RGB48 picture (1000 x 1000), in
// place, at their default sliders and a round window (superellipse of
// exponent 2), on 1 and 8 threads; the counter "ms/MP" is the wall time per
// megapixel.
#include "MP_calc.h"
#include "MP_kernels.h"

#include <benchmark/benchmark.h>

#include "../../tests/common/mp_fixture_pictures.h"

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Exactly one megapixel, so the counter equals the mean time of a kernel call in milliseconds.
constexpr int kW = 1000, kH = 1000;

// Prepares the zeroed struct and the window table for the given radius in one step. Sliders are
// left to the case, which can set them afterwards because the table call takes just the radius and
// this struct.
std::unique_ptr<MP_Params> paintParams(int radius)
{
    std::unique_ptr<MP_Params> p(new MP_Params());
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->loopstep = 1;
    p->kernel_exponent = 2.0f;
    // Stands last because the struct it is given must already hold the exponent and the other
    // window fields.
    MP_setKernelSuperquadricTable(radius, p.get());
    return p;
}

void runPaint(benchmark::State &state, MP_KernelFunc k, const MP_Params &proto)
{
    static bool init = false;
    // A function-local flag, so whichever case runs first does the start-up and the others skip
    // it.
    if (!init) {
        MP_UI_Init("", 8);
        init = true;
    }
    MP_UI_SetIdealThreadCount((int)state.range(0));
    static std::vector<uint16_t> pic;
    // An empty vector means that the picture has not been generated yet. It is then kept for the
    // three cases and both thread counts.
    if (pic.empty())
        pic = mptest::rampNoisePic(kW, kH, 5);
    // Protects the cached picture from the in-place kernel; otherwise the next case would start
    // from an already painted image.
    std::vector<uint16_t> work = pic;
    double ms = 0;
    for (auto _ : state) {
        // Taken from the prototype for each call and outside the clock readings, so changes the
        // kernel makes to p end with the iteration.
        MP_Params p = proto;
        const auto t0 = std::chrono::steady_clock::now();
        k(kW, kH, work.data(), work.data(), 6, 6, &p);
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["ms/MP"] = ms / (double)state.iterations() / ((double)kW * kH / 1e6);
}

void BM_ComicPaint1MP(benchmark::State &state)
{
    auto p = paintParams(25);
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.2f;
    p->p[2][0] = 0.15f;
    p->p[3][0] = 0.48f;
    p->p[4][2] = p->p[4][3] = p->p[4][4] = 0.01f;
    p->p[5][1] = 100.0f;
    runPaint(state, MP_calcPixelComicPaint, *p);
}

void BM_PencilPaint1MP(benchmark::State &state)
{
    auto p = paintParams(25);
    p->p[0][0] = 0.75f;
    p->p[1][0] = 0.5f;
    // Row 2 receives a flat curve: x runs from 0 to 1 in steps of 0.2, y is 1 at all six points.
    for (int i = 0; i < 6; ++i) {
        p->p[2][2 * i] = 0.2f * (float)i;
        p->p[2][2 * i + 1] = 1.0f;
    }
    p->p[3][1] = 100.0f;
    runPaint(state, MP_calcPixelPencilPaint, *p);
}

void BM_WaxPaint1MP(benchmark::State &state)
{
    auto p = paintParams(25);
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = p->p[2][1] = 0.4f;
    p->p[3][1] = 100.0f;
    runPaint(state, MP_calcPixelWaxPaint, *p);
}

} // namespace

// The thread argument arrives in runPaint as state.range(0), first 1 and then 8, with one kernel
// call each.
BENCHMARK(BM_ComicPaint1MP)->Arg(1)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PencilPaint1MP)->Arg(1)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WaxPaint1MP)->Arg(1)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
