// The shared tasks of the masked kernels against plain loops written from
// their formulas, on textured input: the 16-bit luminance plane (fixed 14-bit
// weights, or the adaptive colour map's per-pixel weights) and the display of
// the curve-weighted detail mask over the processed picture. Integer
// arithmetic and one float round trip: the results must match exactly.
#include "MP_calc.h"
#include "dispatch/mp_maskpre.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using Pic = std::vector<uint16_t>;

Pic texture(size_t n, unsigned seed)
{
    std::mt19937 rng(seed);
    Pic p(n);
    for (size_t i = 0; i < n; ++i) {
        const int base = (int)((i * 2654435761u) >> 16) & 0xFFFF;
        p[i] = (uint16_t)((base + (int)(rng() % 20000)) & 0xFFFF);
    }
    p[0] = 65535;
    p[n - 1] = 0;
    return p;
}

TaskFuncParams taskFor(MP_MaskPreVars &v, MP_Params *params, int y0, int y1)
{
    TaskFuncParams tp;
    std::memset(&tp, 0, sizeof tp);
    tp.params = params;
    tp.vars = &v;
    tp.y_start = y0;
    tp.y_end = y1;
    return tp;
}

} // namespace

TEST(MaskPreReference, LuminancePlaneMatchesThePlainLoop)
{
    const int W = 17, H = 6;
    const Pic src = texture((size_t)W * H * 3, 4);
    std::vector<short> colmap((size_t)W * H * 3);
    std::mt19937 rng(9);
    for (size_t i = 0; i < colmap.size(); i += 3) {
        // per-pixel weights in 1/32768 summing to at most 32767
        const int r = (int)(rng() % 16000), g = (int)(rng() % (32767 - r));
        colmap[i] = (short)r;
        colmap[i + 1] = (short)g;
        colmap[i + 2] = (short)(32767 - r - g);
    }
    MP_Params params;
    std::memset(&params, 0, sizeof params);
    params.lumr = 0.299f;
    params.lumg = 0.587f;
    params.lumb = 0.114f;
    const int saved = MP_UI_GetAdaptiveLumPerPixelMode();
    for (int adaptive : {0, 1}) {
        SCOPED_TRACE(adaptive ? "adaptive colour map" : "fixed weights");
        MP_UI_SetAdaptiveLumPerPixelMode(adaptive);
        Pic lum((size_t)W * H, 0x7777);
        MP_MaskPreVars v;
        std::memset(&v, 0, sizeof v);
        v.sizex = W;
        v.sizey = H;
        v.src = src.data();
        v.lumpic = lum.data();
        v.colmap = colmap.data();
        MP_TaskPreLumPic_calcPixelMask(taskFor(v, &params, 0, 2));
        MP_TaskPreLumPic_calcPixelMask(taskFor(v, &params, 2, H));
        const uint32_t wr = (uint32_t)(int)(params.lumr * 16384.0f), wg = (uint32_t)(int)(params.lumg * 16384.0f),
                       wb = (uint32_t)(int)(params.lumb * 16384.0f);
        for (int i = 0; i < W * H; ++i) {
            const uint32_t R = src[3 * i], G = src[3 * i + 1], B = src[3 * i + 2];
            const uint32_t want = adaptive ? ((uint32_t)colmap[3 * i] * R + (uint32_t)colmap[3 * i + 1] * G +
                                              (uint32_t)colmap[3 * i + 2] * B) >>
                                                 15
                                           : (wr * R + wg * G + wb * B) >> 14;
            ASSERT_EQ(lum[i], (uint16_t)want) << "pixel " << i;
        }
    }
    MP_UI_SetAdaptiveLumPerPixelMode(saved);
}

// Display of the mask: w = curve at the pixel's luminance, m = ((int)(16383 w)
// mask) >> 14, each channel (d m + c (16384 - d)) >> 14, through the float
// round trip (int)(shown x (1/65535) x 65535).
TEST(MaskPreReference, DetailDisplayMatchesThePlainLoop)
{
    const int W = 19, H = 7;
    const Pic picture = texture((size_t)W * H * 3, 12);
    const Pic lum = texture((size_t)W * H, 13);
    const Pic mask = texture((size_t)W * H, 14);
    // a curve over the luminance that rises and falls
    for (int i = 0; i < 65536; ++i) {
        const float x = (float)i / 65535.0f;
        MP_temp2_table[i] = 4.0f * x * (1.0f - x);
    }
    MP_Params params;
    std::memset(&params, 0, sizeof params);
    const float k = 1.5259022e-05f;
    for (int d : {1, 5000, 16383, 16384}) {
        SCOPED_TRACE("strength " + std::to_string(d));
        Pic dst = picture;
        MP_MaskPreVars v;
        std::memset(&v, 0, sizeof v);
        v.sizex = W;
        v.sizey = H;
        v.dst = dst.data();
        v.lumpic = const_cast<uint16_t *>(lum.data());
        v.detpic = const_cast<uint16_t *>(mask.data());
        v.showstrength = d;
        MP_TaskPreDetShow_calcPixelMask(taskFor(v, &params, 0, 3));
        MP_TaskPreDetShow_calcPixelMask(taskFor(v, &params, 3, H));
        for (int i = 0; i < W * H; ++i) {
            const float w = MP_temp2_table[lum[i]];
            const int m = ((int)(16383.0f * w) * (int)mask[i]) >> 14;
            for (int c = 0; c < 3; ++c) {
                const int shown = (d * m + (int)picture[3 * i + c] * (16384 - d)) >> 14;
                const uint16_t want = (uint16_t)(int)((float)shown * k * 65535.0f);
                ASSERT_EQ(dst[3 * i + c], want) << "pixel " << i << " channel " << c;
            }
        }
    }
}
