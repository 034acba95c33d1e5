// Dissolve, soft relief, chalk drawing, film frame and cubes on a 1 MP RGB48
// picture (1000 x 1000), in place, at their default sliders, on 1 and 8
// threads; the counter "ms/MP" is the wall time per megapixel. The chalk,
// film frame and cube kernels read small generated textures.
#include "MP_calc.h"
#include "MP_kernels.h"

#include <benchmark/benchmark.h>

#include "../../tests/common/mp_fixture_pictures.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Times five artwork kernels on the same generated picture. Each bench takes a parameter block
// from baseParams(), sets its sliders and calls runKernel(), which prepares the library and
// textures on first use, sets the thread count and clocks the kernel alone. The source picture is
// generated once and kept unchanged; kernels work on a copy.
constexpr int kW = 1000, kH = 1000;

void setUp()
{
    static bool init = false;
    if (init)
        return;
    // Initialises the library before any texture is registered; the static flag keeps later calls
    // from repeating either step.
    MP_UI_Init("", 8);
    init = true;
    auto tex8 = [](int slot, int w, int h) {
        unsigned char *b = (unsigned char *)std::malloc((size_t)w * h * 3);
        // Bytes run from 128 to 255: i = 4 gives 128 + 148 % 128 = 148. For 512 x 512 the product
        // peaks near 29 million, well within int.
        for (int i = 0; i < w * h * 3; ++i)
            b[i] = (unsigned char)(128 + (i * 37) % 128);
        MP_UI_SetTextureData(slot, w, h, b, 3);
    };
    tex8(300, 512, 512);
    tex8(510, 256, 256);
    uint16_t *cube = (uint16_t *)std::malloc((size_t)64 * 512 * 6);
    // 64 x 512 pixels of three 16-bit values, 6 bytes each, matching the allocation. Values lie in
    // 30000 to 49999: i = 200 gives 36200.
    for (int i = 0; i < 64 * 512 * 3; ++i)
        cube[i] = (uint16_t)(30000 + (i * 131) % 20000);
    MP_UI_SetTextureData(3, 64, 512, cube, 6);
}

// layerRow differs per kernel; in these benches it is the row after the last one they fill.
std::unique_ptr<MP_Params> baseParams(int layerRow)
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
    p->p[layerRow][1] = 100.0f;
    return p;
}

void runKernel(benchmark::State &state, MP_KernelFunc k, const MP_Params &proto)
{
    setUp();
    MP_UI_SetIdealThreadCount((int)state.range(0));
    static std::vector<uint16_t> pic;
    if (pic.empty())
        pic = mptest::rampNoisePic(kW, kH, 5);
    // Copied for each run because the kernel overwrites its input; with one iteration per run,
    // each timing starts from the same picture.
    std::vector<uint16_t> work = pic;
    double ms = 0;
    for (auto _ : state) {
        MP_Params p = proto;
        const auto t0 = std::chrono::steady_clock::now();
        k(kW, kH, work.data(), work.data(), 6, 6, &p);
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    // The picture is exactly 1 megapixel, so this equals the mean milliseconds per pass.
    state.counters["ms/MP"] = ms / (double)state.iterations() / ((double)kW * kH / 1e6);
}

void BM_Dissolve1MP(benchmark::State &state)
{
    auto p = baseParams(3);
    p->p[0][0] = 0.505f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.25f;
    runKernel(state, MP_calcPixelDissolve, *p);
}

void BM_SoftRelief1MP(benchmark::State &state)
{
    auto p = baseParams(6);
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.75f;
    p->p[2][0] = 0.35f;
    p->p[3][0] = 0.5f;
    p->p[4][0] = p->p[4][1] = 0.4f;
    p->p[5][2] = 0.47f;
    p->p[5][3] = 0.33f;
    p->p[5][4] = 0.16f;
    // Index 500 stands for offset 0, so entries 475 to 525 are set and the rest stay 0.
    for (int dy = -25; dy <= 25; ++dy)
        p->lx[500 + dy] = 25;
    runKernel(state, MP_calcPixelSoftRelief, *p);
}

void BM_ChalkPaint1MP(benchmark::State &state)
{
    auto p = baseParams(6);
    p->p[1][0] = 0.75f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 1.0f;
    p->p[5][2] = 0.05f;
    p->p[5][3] = 0.25f;
    p->p[5][4] = 0.2f;
    runKernel(state, MP_calcPixelChalkPaint, *p);
}

void BM_Filmframe1MP(benchmark::State &state)
{
    auto p = baseParams(2);
    p->p[1][0] = 0.7f;
    runKernel(state, MP_calcPixelStructureFilmframe, *p);
}

void BM_Cubify1MP(benchmark::State &state)
{
    auto p = baseParams(4);
    p->p[0][0] = 0.43f;
    p->p[2][0] = 0.125f;
    // A flat curve of six x, y pairs: i = 5 gives the point (1.0, 0.8).
    for (int i = 0; i < 6; ++i) {
        p->p[3][2 * i] = 0.2f * (float)i;
        p->p[3][2 * i + 1] = 0.8f;
    }
    runKernel(state, MP_calcPixelCubify, *p);
}

} // namespace

// Iterations(1) fixes a single pass, and real time is reported because the kernel may spread its
// work over several threads.
BENCHMARK(BM_Dissolve1MP)->Arg(1)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SoftRelief1MP)->Arg(1)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ChalkPaint1MP)->Arg(1)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Filmframe1MP)->Arg(1)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Cubify1MP)->Arg(1)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
