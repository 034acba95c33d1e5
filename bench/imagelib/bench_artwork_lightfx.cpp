// Polar light, ornament, light frame and bubble tea on a 1 MP RGB48 picture,
// in place, on 1 and 8 threads, with the light-frame texture generated here;
// the counter "ms/MP" is the wall time per megapixel.
#include "MP_calc.h"
#include "MP_kernels.h"

#include <benchmark/benchmark.h>

#include "../../tests/common/mp_fixture_pictures.h"

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Starts the library and then fills texture slot 630, in that order and once for all cases.
// runLightFx calls it before each run, and later calls return at the flag.
void setUpLightFx()
{
    static bool done = false;
    if (done)
        return;
    MP_UI_Init("", 8);
    const int w = 640, h = 427;
    MP_UI_AllocTextureData(630, w, h, 3, 0);
    auto *t = (uint8_t *)MP_UI_GetTexturePointer(630);
    // The test of t sits in the loop condition, so a null texture pointer ends the loop before the
    // first write.
    for (int y = 0; t && y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                // The pattern covers a frame 80 pixels wide at the left and right and 60 high at
                // the top and bottom. The middle, 480 x 307 pixels, is black.
                const bool edge = x < 80 || x >= w - 80 || y < 60 || y >= h - 60;
                // Three bytes per pixel, row by row. At x = 200, y = 30, c = 1 the index is (30 *
                // 640 + 200) * 3 + 1 = 58201, and the value is 200 + 60 + 70 = 330, which the mask
                // wraps to 74. The 70 * c shifts the channels against each other, so the frame is
                // not grey.
                t[((size_t)y * w + x) * 3 + c] = edge ? (uint8_t)((x + 2 * y + 70 * c) & 255) : 0;
            }
    done = true;
}

// Hands the case a zeroed struct with the common fields set. No layer row is filled in, because
// its index differs: 3 for bubble tea, 6 for polar light, 8 for the other two.
std::unique_ptr<MP_Params> lightFxParams()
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

void runLightFx(benchmark::State &state, MP_KernelFunc k, const MP_Params &proto)
{
    // Has to come before the thread count and the kernel call, since it starts the library and
    // provides the texture. It lies outside the timed loop.
    setUpLightFx();
    MP_UI_SetIdealThreadCount((int)state.range(0));
    const int W = 1024, H = 1024;
    // A new picture for each call; the iterations inside one call then keep working on the same
    // buffer, each on the result of the one before.
    std::vector<uint16_t> pic = mptest::rampNoisePic(W, H, 9);
    double ms = 0;
    for (auto _ : state) {
        MP_Params p = proto;
        const auto t0 = std::chrono::steady_clock::now();
        k(W, H, pic.data(), pic.data(), 6, 6, &p);
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["ms/MP"] = ms / (double)state.iterations() / ((double)W * H / 1e6);
}

void BM_PolarLight(benchmark::State &state)
{
    auto p = lightFxParams();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.25f;
    p->p[2][0] = 0.7f;
    p->p[3][0] = 0.3f;
    // Row 4 carries four values side by side, whereas rows 0 to 3 use column 0 alone. Row 5 starts
    // at column 2.
    p->p[4][0] = 0.1f;
    p->p[4][1] = 0.15f;
    p->p[4][2] = 0.9f;
    p->p[4][3] = 0.35f;
    p->p[5][2] = 0.55f;
    p->p[5][3] = 0.98f;
    p->p[5][4] = 0.69f;
    p->p[6][1] = 100.0f;
    runLightFx(state, MP_calcPixelPolarLight, *p);
}

void BM_Ornament(benchmark::State &state)
{
    auto p = lightFxParams();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.4f;
    p->p[2][0] = 0.35f;
    p->p[3][0] = 0.75f;
    p->p[4][0] = 0.5f;
    p->p[5][0] = 0.5f;
    p->p[6][0] = 0.5f;
    p->p[7][2] = p->p[7][3] = p->p[7][4] = 1.0f;
    p->p[8][1] = 100.0f;
    runLightFx(state, MP_calcPixelOrnament, *p);
}

void BM_LightBorder(benchmark::State &state)
{
    auto p = lightFxParams();
    // Rows 0 to 2 are not set and stay 0 from lightFxParams.
    p->p[3][0] = 0.75f;
    p->p[4][0] = 0.5f;
    p->p[5][0] = 0.5f;
    p->p[6][0] = 0.5f;
    // Six points at x = 0, 0.2 and so on up to 1, each with y = 1, make a flat curve in row 7.
    // They fill columns 0 to 11.
    for (int k = 0; k < 6; ++k) {
        p->p[7][2 * k] = 0.2f * (float)k;
        p->p[7][2 * k + 1] = 1.0f;
    }
    p->p[8][1] = 100.0f;
    runLightFx(state, MP_calcPixelLightBorder, *p);
}

void BM_BubbleTea(benchmark::State &state)
{
    auto p = lightFxParams();
    p->p[0][0] = 0.25f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.65f;
    p->p[2][1] = 0.35f;
    p->p[3][1] = 100.0f;
    runLightFx(state, MP_calcPixelBubble, *p);
}

} // namespace

BENCHMARK(BM_PolarLight)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ornament)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LightBorder)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BubbleTea)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
