// Oil painting, brush drawing, brush strokes and hatching on a 6 MP RGB48
// picture (3000 x 2000), in place, at their default sliders, on 1 and 8
// threads; the counter "ms/MP" is the wall time per megapixel. The brush
// strokes use a generated 256 x 256 round brush in slot 440.
#include "MP_calc.h"
#include "MP_kernels.h"

#include <benchmark/benchmark.h>

#include "../../tests/common/mp_fixture_pictures.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// All four cases run at this size, so the cached picture in run can be shared and the counter
// divides by 6.
constexpr int kW = 3000, kH = 2000;

std::unique_ptr<MP_Params> oilParams()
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
    // Comes after kernel_exponent is set, and all four cases get the same radius of 10. A case
    // that needs another radius has to call this again on its own struct.
    MP_setKernelSuperquadricTable(10, p.get());
    return p;
}

// Builds a round brush that is strongest in the middle and falls off linearly to 0 at the rim,
// then hands it to texture slot 440. Only the middle one of the three 16-bit channels carries the
// shape; the other two are 0.
void setBrush()
{
    const int n = 256;
    uint16_t *t = (uint16_t *)std::malloc((size_t)n * n * 6);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // The centre lies at 127.5, between pixels 127 and 128, which keeps the brush
            // symmetric in an even-sized square.
            const float dx = (x - 127.5f) / 128.0f, dy = (y - 127.5f) / 128.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            // Corners lie outside the circle: at (0, 0) r is about 1.41, and without the test the
            // formula would give -104. At x = 64, y = 127 r is about 0.496, so a is 128.
            const int a = r >= 1.0f ? 0 : (int)(255.0f * (1.0f - r));
            uint16_t *p = t + ((size_t)y * n + x) * 3;
            p[0] = p[2] = 0;
            // Moves the 8-bit strength into the high byte. The 128 above becomes 32768, and the
            // peak of 253 becomes 64768, which still fits into 16 bits.
            p[1] = (uint16_t)(a << 8);
        }
    // The buffer is passed on with its size of 6 bytes per pixel. This function neither touches
    // nor frees it afterwards.
    MP_UI_SetTextureData(440, n, n, t, 6);
}

void run(benchmark::State &state, MP_KernelFunc k, const MP_Params &proto)
{
    static bool init = false;
    if (!init) {
        MP_UI_Init("", 8);
        // The brush is put in place after the library has started and before any kernel runs, and
        // once is enough for all cases.
        setBrush();
        init = true;
    }
    MP_UI_SetIdealThreadCount((int)state.range(0));
    static std::vector<uint16_t> pic;
    if (pic.empty())
        pic = mptest::rampNoisePic(kW, kH, 5);
    // The picture is generated once and kept for all runs, so the in-place kernel must get a copy.
    // With the single iteration registered below, each measurement starts from the unchanged
    // picture.
    std::vector<uint16_t> work = pic;
    double ms = 0;
    for (auto _ : state) {
        MP_Params p = proto;
        const auto t0 = std::chrono::steady_clock::now();
        k(kW, kH, work.data(), work.data(), 6, 6, &p);
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    // A single iteration of 600 ms gives 600 / 1 / 6 = 100 ms/MP.
    state.counters["ms/MP"] = ms / (double)state.iterations() / ((double)kW * kH / 1e6);
}

void BM_Oelbild6MP(benchmark::State &state)
{
    auto p = oilParams();
    p->p[0][0] = 0.2f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.3f;
    p->p[3][0] = p->p[3][1] = 0.2f;
    p->p[4][1] = 100.0f;
    run(state, MP_calcPixelOelbild, *p);
}

void BM_Painting6MP(benchmark::State &state)
{
    auto p = oilParams();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.5f;
    p->p[2][1] = 100.0f;
    run(state, MP_calcPixelPainting, *p);
}

void BM_Paintbrush6MP(benchmark::State &state)
{
    auto p = oilParams();
    // Same value as the memset leaves; the line keeps the list of slider rows complete.
    p->p[0][0] = 0.0f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.4f;
    p->p[3][0] = 0.6f;
    p->p[4][0] = 0.5f;
    p->p[5][0] = 0.5f;
    p->p[6][0] = 0.6f;
    p->p[6][1] = 0.4f;
    p->p[7][1] = 100.0f;
    run(state, MP_calcPixelPaintbrush, *p);
}

void BM_Hatching6MP(benchmark::State &state)
{
    auto p = oilParams();
    p->p[0][0] = 0.495f;
    p->p[1][0] = 0.7f;
    p->p[2][0] = 0.28f;
    p->p[3][0] = 0.5f;
    p->p[4][1] = 100.0f;
    run(state, MP_calcPixelHatching, *p);
}

} // namespace

// One fixed iteration means one kernel call per thread count. UseRealTime makes the library report
// wall time, which also covers work done on other threads.
BENCHMARK(BM_Oelbild6MP)->Arg(1)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Painting6MP)->Arg(1)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Paintbrush6MP)->Arg(1)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Hatching6MP)->Arg(1)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
