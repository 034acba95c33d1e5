// Texture kernels on a 24-megapixel RGB48 picture, on one thread and on
// eight: film grain at its catalogue defaults and dust with 128 particles of
// the default size over a generated-style atlas.
// The ms-per-megapixel counter is the figure to compare.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "texture/mp_texture.h"

#include <benchmark/benchmark.h>

#include "../../tests/common/mp_fixture_pictures.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// runTexture prepares the library, the picture and one parameter block, then times either the
// grain or the dust kernel, chosen by its flag. The dust case also needs an atlas in texture slot
// 61, which is filled after MP_UI_Init and released when the case ends. Set-up lies outside the
// benchmark loop and is not timed.
constexpr int kW = 6000, kH = 4000;

const std::vector<uint16_t> &texturePicture()
{
    static const std::vector<uint16_t> pic = mptest::rampNoisePic(kW, kH, 11, 60000);
    return pic;
}

// Slots that a case does not set stay zero because of the memset; the caller adds the kernel's own
// sliders.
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

// Fills the atlas with 4 x 4 cells of 128 pixels, each a dark disc on white. At x = 200, y = 64
// the offsets are 200 % 128 - 64 = 8 and 0, so the distance 8 is below 30 and the pixel gets
// 20000; a cell's corner, 64 away on both axes, gets 65535.
void putDustAtlas()
{
    MP_UI_AllocTextureData(61, 512, 512, 6, 1);
    uint16_t *t = (uint16_t *)MP_UI_GetTexturePointer(61);
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) {
            const float dx = (float)(x % 128) - 64.0f, dy = (float)(y % 128) - 64.0f;
            const uint16_t g = std::sqrt(dx * dx + dy * dy) < 30.0f ? 20000 : 65535;
            for (int c = 0; c < 3; ++c)
                t[((size_t)y * 512 + x) * 3 + c] = g;
        }
}

void runTexture(benchmark::State &state, bool dust)
{
    MP_UI_Init("", (int)state.range(0));
    MP_UI_SetIdealThreadCount((int)state.range(0));
    std::vector<uint16_t> src = texturePicture(), dst(src.size());
    auto p = baseParams();
    MP_KernelFunc k;
    if (dust) {
        putDustAtlas();
        p->p[1][0] = 1.0f;
        p->p[2][0] = 0.25f;
        p->p[3][0] = 0.9f;
        p->p[4][0] = 0.5f;
        p->p[5][0] = p->p[5][1] = 0.5f;
        p->p[6][1] = 100.0f;
        k = MP_calcPixelStructureDust;
    } else {
        p->p[0][0] = 0.5f;
        p->p[1][0] = 0.1f;
        // Six pairs with the first value running from 0 to 1 in steps of 0.2 and the second fixed
        // at 1.
        for (int i = 0; i < 6; ++i) {
            p->p[2][2 * i] = 0.2f * (float)i;
            p->p[2][2 * i + 1] = 1.0f;
        }
        p->p[3][1] = 100.0f;
        k = MP_calcPixelAddGrain;
    }
    for (auto _ : state) {
        MP_Params copy = *p;
        benchmark::DoNotOptimize(k(kW, kH, src.data(), dst.data(), 6, 6, &copy));
        benchmark::ClobberMemory();
    }
    // The flags turn 24 megapixels per iteration into time per megapixel: 48 ms per pass comes out
    // as 2 ms.
    state.counters["ms/MP"] = benchmark::Counter((double)kW * kH / 1e6, benchmark::Counter::kIsIterationInvariantRate |
                                                                            benchmark::Counter::kInvert);
    MP_UI_FreeTexturesData();
}

void BM_FilmGrain24MP(benchmark::State &s) { runTexture(s, false); }
void BM_Dust24MP(benchmark::State &s) { runTexture(s, true); }

} // namespace

BENCHMARK(BM_FilmGrain24MP)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Dust24MP)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
