// Graphic colour effects (posterize, psychedelic, pop-art, solarize), the
// Sin City look and the Mandelbrot picture on a 1 MP RGB48 picture, in place,
// on 1 and 8 threads; the counter "ms/MP" is the wall time per megapixel.
#include "MP_calc.h"
#include "MP_kernels.h"

#include <benchmark/benchmark.h>

#include "../../tests/common/mp_fixture_pictures.h"

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Each effect has its own number of slider rows, so the caller names the row that follows them: 1
// for posterize with its single row, 5 for pop-art with rows 0 to 4. A wrong index would put the
// 100 into another slider or leave the intended row at 0.
std::unique_ptr<MP_Params> baseParams(int layerRow)
{
    std::unique_ptr<MP_Params> p(new MP_Params());
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    // Column 0 of this row stays 0 from the memset; only column 1 is set here.
    p->p[layerRow][1] = 100.0f;
    return p;
}

void runKernel(benchmark::State &state, MP_KernelFunc k, const MP_Params &proto)
{
    static bool init = false;
    // The 8 equals the largest thread argument registered below. The start-up happens once for all
    // six cases, while the count to use is set again for every run.
    if (!init) {
        MP_UI_Init("", 8);
        init = true;
    }
    MP_UI_SetIdealThreadCount((int)state.range(0));
    const int W = 1024, H = 1024;
    // The picture is rebuilt with the same arguments on every call, so no case sees what another
    // one left behind. Within a call the kernel works in place, and from the second iteration on
    // it reads its own previous output.
    std::vector<uint16_t> pic = mptest::rampNoisePic(W, H, 9);
    double ms = 0;
    for (auto _ : state) {
        // The kernel receives a non-const pointer, so each iteration hands it a new copy of the
        // prototype. The copy is made before the clock is read and does not count towards ms.
        MP_Params p = proto;
        const auto t0 = std::chrono::steady_clock::now();
        k(W, H, pic.data(), pic.data(), 6, 6, &p);
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    // 1024 x 1024 is 1.048576 megapixels, not exactly 1, so a mean of 10.49 ms per call comes out
    // as about 10 ms/MP.
    state.counters["ms/MP"] = ms / (double)state.iterations() / ((double)W * H / 1e6);
}

void BM_Posterize(benchmark::State &state)
{
    auto p = baseParams(1);
    p->p[0][0] = 0.48f;
    runKernel(state, MP_calcPixelPosterize, *p);
}

void BM_Psycho(benchmark::State &state)
{
    auto p = baseParams(4);
    p->p[0][0] = p->p[1][0] = 0.5f;
    p->p[2][0] = 0.25f;
    // Writes six x, y pairs with x from 0 to 1 in steps of 0.2 and y at 1 throughout, a flat curve
    // that takes up the first twelve entries of row 3.
    for (int k = 0; k < 6; ++k) {
        p->p[3][2 * k] = 0.2f * k;
        p->p[3][2 * k + 1] = 1.0f;
    }
    runKernel(state, MP_calcPixelPsycho, *p);
}

void BM_Popart(benchmark::State &state)
{
    auto p = baseParams(5);
    p->p[0][0] = 0.12f;
    p->p[1][0] = p->p[2][0] = 0.5f;
    p->p[4][0] = 1.0f;
    runKernel(state, MP_calcPixelPopart, *p);
}

void BM_ColorSolarize(benchmark::State &state)
{
    auto p = baseParams(1);
    p->p[0][0] = 0.2f;
    runKernel(state, MP_calcPixelColorSolarize, *p);
}

void BM_SinCity(benchmark::State &state)
{
    auto p = baseParams(2);
    // Six x, y pairs with y equal to x, the identity curve. The memcpy fills the first twelve
    // floats of row 0, so that row must be at least this long.
    const float curve[12] = {0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 1.0f};
    std::memcpy(p->p[0], curve, sizeof(curve));
    p->p[1][2] = 0.43f;
    p->p[1][3] = p->p[1][4] = 0.2f;
    runKernel(state, MP_calcPixelSinCity, *p);
}

void BM_Mandelbrot(benchmark::State &state)
{
    auto p = baseParams(5);
    p->p[0][0] = 0.0241f; // 256 iterations, the whole set
    p->p[2][0] = 0.25f;
    p->p[3][0] = p->p[3][1] = 0.5f;
    p->p[4][2] = 0.5f;
    p->p[4][3] = p->p[4][4] = 0.7f;
    runKernel(state, MP_calcPixelMandelbrot, *p);
}

} // namespace

// No iteration count is fixed for these cases, so the benchmark library picks one and may call a
// case several times while it does.
BENCHMARK(BM_Posterize)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Psycho)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Popart)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColorSolarize)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SinCity)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mandelbrot)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
