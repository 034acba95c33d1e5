// Contour-guided kernels: the gradient mask tasks on flat and stepped
// pictures, the mask blends, and the kernels' answer at strength 0.
#include "sharpen/mp_sharpen.h"
#include "sharpen2_fixture.h"
#include "MP_kernels.h"

#include <cmath>

using namespace sharpen2test;

namespace {

struct Contour : Library {};

/* Runs one task over all rows / entries on the task layer. */
void post(MP_TaskFunc fn, MP_GradientVars &v, MP_Params *p, int end)
{
    TaskFuncParams tp{};
    tp.y_start = 0;
    tp.y_end = end;
    tp.params = p;
    tp.vars = &v;
    C_AddTask(fn, tp);
    C_WaitTasks();
}

/* The mask of a picture with the weights a driver of radius h lays out. */
std::vector<uint16_t> mask(const Pic &src, int W, int H, int h, float gamma, bool inverted)
{
    auto p = params(h, -1);
    std::vector<float> lum((size_t)W * H);
    std::vector<uint16_t> m((size_t)W * H, 1);
    MP_GradientVars v{};
    v.width = W;
    v.height = H;
    v.radius = h;
    v.exponent = gamma;
    v.src = src.data();
    v.mask = m.data();
    v.lum = lum.data();
    post(MP_TaskPre1_calcPixelGradient, v, p.get(), 65536);
    post(MP_TaskPre2_calcPixelGradient, v, p.get(), H);
    for (int j = -50; j <= 50; ++j) {
        const float w = (j == 0 ? 0.0f : (j > 0 ? 1.0f : -1.0f)) * (float)h / (float)(std::abs(j) + 1);
        localexp[50 + j] = w;
        localexp[1001 + 50 + j] = std::fabs(w);
    }
    post(inverted ? MP_Task_calcPixelCalcInvertedGradient : MP_Task_calcPixelCalcGradient, v, p.get(), H);
    return m;
}

TEST_F(Contour, MaskIsEmptyOnFlatAndFullAcrossAHardStep)
{
    const int W = 20, H = 10;
    const Pic flat = flatPic(W, H, 30000, 30000, 30000);
    const float gamma = 0.5635f;
    // Inside, the odd weights cancel; at the cut edges the float centre
    // luminance and the 14-bit plane differ by a few units, which leaves a
    // faint mask there.
    const auto mf = mask(flat, W, H, 2, gamma, false);
    const auto mfi = mask(flat, W, H, 2, gamma, true);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const bool inside = x >= 2 && x < W - 2 && y >= 2 && y < H - 2;
            const size_t i = (size_t)y * W + x;
            EXPECT_LE(mf[i], inside ? 0 : 2000);
            EXPECT_GE(mfi[i], inside ? 65535 : 63000);
        }
    Pic step = flatPic(W, H, 0, 0, 0);
    for (int y = 0; y < H; ++y)
        for (int x = W / 2; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                step[((size_t)y * W + x) * 3 + c] = 65535;
    const auto m = mask(step, W, H, 2, gamma, false);
    const auto mi = mask(step, W, H, 2, gamma, true);
    EXPECT_EQ(m[(size_t)5 * W + W / 2], 65535);
    EXPECT_EQ(mi[(size_t)5 * W + W / 2], 0);
    EXPECT_EQ(m[(size_t)5 * W + 1], 0); // far from the step
    // a huge radius from a damaged block stays inside the weight rows
    EXPECT_GT(mask(step, W, H, 100000, gamma, false)[(size_t)5 * W + W / 2], 0);
}

TEST_F(Contour, BlendsMixByMaskAndStrength)
{
    const int W = 4, H = 2;
    const Pic src = flatPic(W, H, 10000, 20000, 30000);
    const Pic proc = flatPic(W, H, 50000, 60000, 0);
    std::vector<uint16_t> m = {0, 65535, 32768, 65535, 0, 65535, 0, 65535};
    auto p = params(0, 5);
    for (float s : {0.0f, 1.0f, 0.5f}) {
        for (bool full : {false, true}) {
            Pic dst(src.size(), 7);
            MP_GradientVars v{};
            v.width = W;
            v.height = H;
            v.src = src.data();
            v.dst = dst.data();
            v.mask = m.data();
            v.processed = proc.data();
            v.weight = s;
            v.layerOpacity = 1.0f;
            post(full ? MP_Taskblend_calcPixelGradient : MP_Taskblend_calcPixelGradientReduced, v, p.get(), H);
            for (int i = 0; i < W * H; ++i)
                for (int c = 0; c < 3; ++c) {
                    const float b = m[i] / 65535.0f * s;
                    const float want = src[i * 3 + c] * (1 - b) + proc[i * 3 + c] * b;
                    EXPECT_NEAR(dst[i * 3 + c], want, 8) << s << " " << full << " " << i;
                }
        }
    }
}

TEST_F(Contour, KernelsLeaveThePictureWithoutLocalContrastOrMixIt)
{
    const int W = 24, H = 16;
    const Pic src = randomPic(W, H, 51);
    for (auto k : {MP_calcPixelGradientHDSharpen, MP_calcPixelGradientSoften}) {
        auto p = params(2, 5);
        p->p[0][0] = 0.05f;
        p->p[1][0] = 0.5f;
        p->p[2][0] = 0.0f;
        setCurve(*p, 4, 1.0f);
        Pic in = src, out = src;
        MP_Params before = *p;
        EXPECT_EQ(k(W, H, in.data(), out.data(), 6, 6, p.get()), 0);
        EXPECT_EQ(out, src); // strength 0
        EXPECT_EQ(std::memcmp(&before.p[4], &p->p[4], sizeof p->p[4]), 0) << "caller's block restored";
        p->p[2][0] = 0.7f;
        expectThreadAndPlaceInvariant(
            [k](int W, int H, uint16_t *s, uint16_t *d, MP_Params *q) { return k(W, H, s, d, 6, 6, q); }, W, H, src,
            *p);
    }
}

} // namespace
