// Flash, lens glow, lens flare, rainbow and starry sky on a 1 MP RGB48
// picture, in place, on 1 and 8 threads, with their default sliders; the
// counter "ms/MP" is the wall time per megapixel.
#include "MP_calc.h"
#include "MP_kernels.h"

#include <benchmark/benchmark.h>

#include "../../tests/common/mp_fixture_pictures.h"

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Besides filling the struct, this starts the library on its first call. Each case must therefore
// call it before runKernel, which sets the thread count and runs the kernel without any start-up
// of its own.
std::unique_ptr<MP_Params> baseParams()
{
    static bool init = false;
    if (!init) {
        MP_UI_Init("", 8);
        init = true;
    }
    std::unique_ptr<MP_Params> p(new MP_Params());
    // Rows and columns that a case does not name keep this 0, so a case lists just the values that
    // differ from it.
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
    MP_UI_SetIdealThreadCount((int)state.range(0));
    const int W = 1024, H = 1024;
    // Built again on every call, outside the timed loop, so each run starts from the same pixels
    // whatever the kernel drew before.
    std::vector<uint16_t> pic = mptest::rampNoisePic(W, H, 9);
    double ms = 0;
    for (auto _ : state) {
        MP_Params p = proto;
        // The clock is read right around the kernel call. The counter thus leaves out the struct
        // copy in front of it, which the benchmark's own loop time includes.
        const auto t0 = std::chrono::steady_clock::now();
        k(W, H, pic.data(), pic.data(), 6, 6, &p);
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["ms/MP"] = ms / (double)state.iterations() / ((double)W * H / 1e6);
}

void BM_Flash(benchmark::State &state)
{
    auto p = baseParams();
    // One value for column 0 of each row from 0 to 5, in row order. The last is 0, so row 5 stays
    // as the memset left it.
    const float rows[6] = {0.25f, 0.75f, 0.2f, 0.5f, 0.5f, 0.0f};
    for (int r = 0; r < 6; ++r)
        p->p[r][0] = rows[r];
    p->p[6][0] = 0.5f, p->p[6][1] = 0.1f, p->p[6][2] = 0.5f, p->p[6][3] = 0.8f;
    p->p[7][2] = 0.31f, p->p[7][3] = 0.31f, p->p[7][4] = 0.35f;
    p->p[8][1] = 100.0f;
    runKernel(state, MP_calcPixelFlash, *p);
}

// Fills the row layout that lens glow and lens flare have in common: five single sliders, the
// position in row 5, the colour in columns 2 to 4 of row 6, and 100 in column 1 of row 7. A change
// to the layout here affects both cases.
void lensRows(MP_Params &p, const float (&rows)[5], float x, float y, float r, float g, float b)
{
    for (int i = 0; i < 5; ++i)
        p.p[i][0] = rows[i];
    p.p[5][0] = x, p.p[5][1] = y;
    p.p[6][2] = r, p.p[6][3] = g, p.p[6][4] = b;
    p.p[7][1] = 100.0f;
}

void BM_LensGlow(benchmark::State &state)
{
    auto p = baseParams();
    // The braced list becomes a temporary array of exactly five floats that lives until the call
    // ends; lensRows copies the values out of it. A sixth value would not compile, while a missing
    // one would silently become 0.
    lensRows(*p, {0.6f, 0.5f, 0.5f, 0.2f, 0.3f}, 0.5f, 0.5f, 0.9f, 0.9f, 0.7f);
    runKernel(state, MP_calcPixelLensGlow, *p);
}

void BM_LensFlare(benchmark::State &state)
{
    auto p = baseParams();
    lensRows(*p, {0.6f, 0.5f, 0.5f, 0.15f, 0.2f}, 0.75f, 0.35f, 1.0f, 1.0f, 1.0f);
    runKernel(state, MP_calcPixelLensFlare, *p);
}

void BM_Regenbogen(benchmark::State &state)
{
    auto p = baseParams();
    // The values go to column 0 of rows 0 to 4. The position pair and the 100 follow in rows 5 and
    // 6, one row earlier than in lensRows, so that helper does not fit here.
    const float rows[5] = {0.5f, 0.5f, 0.4f, 0.1f, 0.9f};
    for (int r = 0; r < 5; ++r)
        p->p[r][0] = rows[r];
    p->p[5][0] = p->p[5][1] = 0.5f;
    p->p[6][1] = 100.0f;
    runKernel(state, MP_calcPixelRegenbogen, *p);
}

void BM_Stars(benchmark::State &state)
{
    auto p = baseParams();
    // Three single sliders come first, then a pair in row 3 and three values from column 2 on in
    // row 4, the same columns that lensRows uses for a colour.
    p->p[0][0] = 0.15f, p->p[1][0] = 0.35f, p->p[2][0] = 0.5f;
    p->p[3][0] = p->p[3][1] = 0.5f;
    p->p[4][2] = 0.2f, p->p[4][3] = 0.3f, p->p[4][4] = 0.5f;
    p->p[5][1] = 100.0f;
    runKernel(state, MP_calcPixelStars, *p);
}

} // namespace

// Every case runs once with 1 and once with 8 threads; runKernel reads the argument as
// state.range(0).
BENCHMARK(BM_Flash)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LensGlow)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LensFlare)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Regenbogen)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Stars)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
