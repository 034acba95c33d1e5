// Rotation, RAW geometry with the automatic zoom, warp streaks, wave distort,
// the kaleidoscope, lens correction, chromatic aberration, glass pane and
// border on a 1 MP RGB48 picture, in place, on 1 and 8 threads; the counter
// "ms/MP" is the wall time per megapixel.
#include "MP_calc.h"
#include "MP_kernels.h"

#include <benchmark/benchmark.h>

#include "../../tests/common/mp_fixture_pictures.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

// Times artwork kernels one by one on a generated 1024 x 1024 picture. Each bench starts from the
// zeroed block of baseParams(), fills the slider rows its kernel reads and passes both to
// runKernel(), which owns the picture, the thread count and the clock. The library is initialised
// on the first runKernel() call and shared by the later ones. The glass bench also registers a
// texture around its run.
std::vector<uint16_t> makePicture(int W, int H) { return mptest::rampNoisePic(W, H, 9); }

std::unique_ptr<MP_Params> baseParams()
{
    std::unique_ptr<MP_Params> p(new MP_Params());
    // Clears the whole block, so a row that a bench does not fill reaches the kernel as 0.
    std::memset(p.get(), 0, sizeof(MP_Params));
    // The three luminance weights add up to 1.
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    return p;
}

void runKernel(benchmark::State &state, MP_KernelFunc k, const MP_Params &proto)
{
    static bool init = false;
    if (!init) {
        MP_UI_Init("", 8);
        init = true;
    }
    // Set on each call, since the start-up above runs once and with 8 threads, whatever this run
    // asks for.
    MP_UI_SetIdealThreadCount((int)state.range(0));
    const int W = 1024, H = 1024;
    std::vector<uint16_t> pic = makePicture(W, H);
    double ms = 0;
    for (auto _ : state) {
        // A fresh copy per pass, so nothing a kernel writes into its parameters carries over. The
        // picture is not renewed: source and target are the same buffer, and each pass works on
        // the result of the one before.
        MP_Params p = proto;
        const auto t0 = std::chrono::steady_clock::now();
        k(W, H, pic.data(), pic.data(), 6, 6, &p);
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    // Mean time per pass divided by 1.048576 megapixels: 10 passes taking 52.4288 ms together give
    // 5.0.
    state.counters["ms/MP"] = ms / (double)state.iterations() / ((double)W * H / 1e6);
}

void BM_Rotate(benchmark::State &state)
{
    auto p = baseParams();
    p->p[0][0] = 0.6f;
    p->p[1][0] = 0.55f;
    p->p[3][0] = p->p[3][1] = 0.5f;
    // Except for RAW geometry, the benches here put 100 into slot 1 of the row after the last one
    // they fill.
    p->p[4][1] = 100.0f;
    runKernel(state, MP_calcPixelRotate, *p);
}

void BM_RAWGeometryAutoZoom(benchmark::State &state)
{
    auto p = baseParams();
    // The middle value goes everywhere first; the four assignments below must follow the loop or
    // it would overwrite them.
    for (int r = 0; r < 10; ++r)
        for (int i = 0; i < 4; ++i)
            p->p[r][i] = 0.5f;
    p->p[0][0] = 0.4f;
    p->p[3][0] = 0.7f;
    p->p[4][0] = 0.0f;
    p->p[8][0] = 1.0f;
    runKernel(state, MP_calcPixelRAWGeometry, *p);
}

void BM_Warp(benchmark::State &state)
{
    auto p = baseParams();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.8f;
    p->p[2][0] = p->p[2][1] = 0.5f;
    // Six curve points stored as x, y pairs, with x from 0 to 1 and y held at 1: k = 3 writes 0.6
    // to slot 6 and 1 to slot 7.
    for (int k = 0; k < 6; ++k) {
        p->p[3][2 * k] = 0.2f * k;
        p->p[3][2 * k + 1] = 1.0f;
    }
    p->p[4][1] = 100.0f;
    runKernel(state, MP_calcPixelWarp, *p);
}

// Fills slots 0 to 11 of a row with a flat curve, x in the even slots and y in the odd ones. With
// y = 0.7, point k = 2 becomes 0.4 in slot 4 and 0.7 in slot 5.
void curveRow(MP_Params &p, int row, float y)
{
    for (int k = 0; k < 6; ++k) {
        p.p[row][2 * k] = 0.2f * k;
        p.p[row][2 * k + 1] = y;
    }
}

void BM_WaveDistort(benchmark::State &state)
{
    auto p = baseParams();
    p->p[0][0] = p->p[1][0] = p->p[2][0] = p->p[3][0] = 0.3f;
    curveRow(*p, 5, 0.7f);
    p->p[6][1] = 100.0f;
    runKernel(state, MP_calcPixelWaveDistort, *p);
}

void BM_Kaleidoskop(benchmark::State &state)
{
    auto p = baseParams();
    p->p[0][0] = 0.25f; // six corners: five passes
    p->p[1][0] = 0.6f;
    p->p[3][0] = 0.5f;
    p->p[4][0] = p->p[4][1] = 0.5f;
    p->p[5][1] = 100.0f;
    runKernel(state, MP_calcPixelKaleidoskop, *p);
}

void BM_LensCorrection(benchmark::State &state)
{
    auto p = baseParams();
    p->p[0][0] = 0.3f;
    p->p[1][0] = p->p[1][1] = 0.5f;
    p->p[2][1] = 100.0f;
    runKernel(state, MP_calcPixelLensCorrection, *p);
}

void BM_ChromaticMove(benchmark::State &state)
{
    auto p = baseParams();
    p->p[0][0] = 0.3f;
    p->p[1][0] = 1.0f;
    p->p[4][0] = p->p[4][1] = 0.5f;
    p->p[5][1] = 100.0f;
    runKernel(state, MP_calcPixelChromaticMove, *p);
}

void BM_GlasStruct(benchmark::State &state)
{
    // Static, so the runs with 1 and 8 threads share one generated texture; each registers its own
    // heap copy of it.
    static std::vector<uint16_t> texture = makePicture(256, 256);
    auto p = baseParams();
    p->p[0][0] = 0.2f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.9f;
    p->p[2][1] = 0.1f;
    p->p[3][1] = 100.0f;
    void *block = std::malloc(texture.size() * 2);
    std::memcpy(block, texture.data(), texture.size() * 2);
    MP_UI_SetTextureData(2, 256, 256, block, 6);
    runKernel(state, MP_calcPixelGlasStruct, *p);
    // Releases the slot after the run, so the texture does not stay registered for later benches.
    MP_UI_FreeTextureData(2);
}

void BM_Border(benchmark::State &state)
{
    auto p = baseParams();
    p->p[0][0] = 0.4f;
    p->p[1][0] = 0.05f;
    p->p[2][2] = p->p[2][3] = p->p[2][4] = 1.0f;
    p->p[3][1] = 100.0f;
    runKernel(state, MP_calcPixelBorder, *p);
}

} // namespace

// Arg is the thread count read through state.range(0). The iteration count follows the calling
// thread's CPU time here; the wall time is in the "ms/MP" counter.
BENCHMARK(BM_Rotate)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RAWGeometryAutoZoom)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Warp)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WaveDistort)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Kaleidoskop)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LensCorrection)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChromaticMove)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GlasStruct)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Border)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
