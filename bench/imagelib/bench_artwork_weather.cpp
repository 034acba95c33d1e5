// Moon, rain, snow and soap bubbles on a 1 MP RGB48 picture, in place, on 1
// and 8 threads, with the textures the kernels read generated here (moon
// surface, flake atlas, bubbles); the counter "ms/MP" is the wall time per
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

// Allocates a texture of three channels per pixel and fills it with a fixed pseudo-random pattern.
// Only item sizes of 3 (bytes) and 6 (16-bit values) fit, since anything other than 6 is written
// as bytes.
void fillSlot(int slot, int w, int h, int itemsize)
{
    MP_UI_AllocTextureData(slot, w, h, itemsize, itemsize == 6 ? 1 : 0);
    void *p = MP_UI_GetTexturePointer(slot);
    // Counts channel values, not bytes, so the same limit holds for both item sizes. A null
    // pointer skips the fill.
    for (size_t i = 0; p && i < (size_t)w * h * 3; ++i) {
        // Multiplies the index by a large odd constant and drops the low 7 bits, so neighbours
        // differ strongly yet every run gets the same texture. Index 1 gives 20737779, which is
        // cut to 28403 as a 16-bit value and to 243 as a byte.
        const unsigned v = (unsigned)(i * 2654435761u >> 7);
        if (itemsize == 6)
            ((uint16_t *)p)[i] = (uint16_t)v;
        else
            ((uint8_t *)p)[i] = (uint8_t)v;
    }
}

// Starts the library first and then fills the slots, once for all four cases. The flag is set at
// the end, and later calls return at once.
void setUp()
{
    static bool done = false;
    if (done)
        return;
    MP_UI_Init("", 8);
    fillSlot(1, 512, 512, 3);
    fillSlot(32, 576, 640, 6);
    // Both ends are included, so this fills six slots of equal size.
    for (int s = 40; s <= 45; ++s)
        fillSlot(s, 256, 256, 6);
    done = true;
}

std::unique_ptr<MP_Params> baseParams()
{
    std::unique_ptr<MP_Params> p(new MP_Params());
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    return p;
}

void runKernel(benchmark::State &state, MP_KernelFunc k, const MP_Params &proto)
{
    // Called ahead of everything else so that the library and the textures are ready before the
    // kernel runs; the time it takes is outside the loop and not measured.
    setUp();
    MP_UI_SetIdealThreadCount((int)state.range(0));
    const int W = 1024, H = 1024;
    // Each call begins with the same generated picture, while the iterations within it draw on top
    // of one another.
    std::vector<uint16_t> pic = mptest::rampNoisePic(W, H, 9);
    double ms = 0;
    for (auto _ : state) {
        MP_Params p = proto;
        const auto t0 = std::chrono::steady_clock::now();
        k(W, H, pic.data(), pic.data(), 6, 6, &p);
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    // ms is the sum over all iterations, so it is divided by their number first and then by
    // 1.048576 megapixels.
    state.counters["ms/MP"] = ms / (double)state.iterations() / ((double)W * H / 1e6);
}

void BM_Moon(benchmark::State &state)
{
    auto p = baseParams();
    p->p[0][0] = 0.4f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.8f;
    p->p[3][0] = 0.25f;
    p->p[4][0] = 0.4f;
    // Row 5 holds a pair of values in columns 0 and 1, and the 100 follows in row 6.
    p->p[5][0] = 0.5f;
    p->p[5][1] = 0.4f;
    p->p[6][1] = 100.0f;
    runKernel(state, MP_calcPixelMoon, *p);
}

void BM_Rain(benchmark::State &state)
{
    auto p = baseParams();
    p->p[0][0] = 0.495f;
    p->p[1][0] = 0.4f;
    p->p[2][0] = 0.39f;
    p->p[3][0] = 0.5f;
    // The row with the 100 comes right after the last slider row: 4 here, 3 for snow, 5 for soap
    // bubbles and 6 for the moon.
    p->p[4][1] = 100.0f;
    runKernel(state, MP_calcPixelRain, *p);
}

void BM_Snow(benchmark::State &state)
{
    auto p = baseParams();
    p->p[0][0] = 0.495f;
    p->p[1][0] = 0.495f;
    p->p[2][0] = 0.75f;
    p->p[3][1] = 100.0f;
    runKernel(state, MP_calcPixelSnow, *p);
}

void BM_SoapBubbles(benchmark::State &state)
{
    auto p = baseParams();
    p->p[0][0] = 0.495f;
    p->p[1][0] = 0.8f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.85f;
    p->p[4][0] = p->p[4][1] = 0.5f;
    p->p[5][1] = 100.0f;
    runKernel(state, MP_calcPixelSoapBubbles, *p);
}

} // namespace

BENCHMARK(BM_Moon)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rain)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Snow)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoapBubbles)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
