/*
 * Abstract painting: every pixel repeatedly takes over the colour of the
 * most colourful and brightest pixel of its 3 x 3 neighbourhood, so dominant
 * colours grow into blotches, one pixel per pass. "Most colourful and
 * brightest" is a key of half the luminance plus half the channel spread,
 * blurred once and kept for all passes. The passes ping-pong between two
 * pictures; the picture border keeps its pixels.
 */
#include "artwork/mp_paintframe.h"
#include "dispatch/mp_kernel_rows.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

using namespace mppaint;

// These two numbers select parameter rows: kGeoRow goes to MP_calcPrepareGeometry, and kLayerRow
// decides whether the final step blends or copies.
constexpr int kGeoRow = MP_ROW_GEO_Pointilize; /* 3 */
constexpr int kLayerRow = 2;
/* (int)(1 + 49 x brush x psf^2) passes; a preview scale above 1 cannot
 * raise it past this. */
constexpr int kMaxPasses = 50;

// One instance serves all three tasks. The kernel changes src and dst between passes, and the
// tasks see it because TaskFuncParams carries only a pointer to this struct; no field may change
// while bands are running.
struct PointVars {
    int W = 0, H = 0;
    const uint16_t *src = nullptr; /* key pass: the picture; colour pass: its input */
    uint16_t *dst = nullptr;       /* colour pass output; layer pass destination */
    const uint16_t *effect = nullptr;
    uint16_t *key = nullptr;
    int g = 0; /* weight of the pixel's own colour, 0..256 */
    uint32_t wr = 0, wg = 0, wb = 0;
    int layerType = 0;
    float layerOpacity = 1.0f;
};


} // namespace

extern "C" {

void MP_TaskPreSat_calcPixelPointilize(TaskFuncParams tp)
{
    const PointVars &v = *(const PointVars *)tp.vars;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.W; ++x) {
            const size_t i = (size_t)y * v.W + x;
            const uint16_t *s = v.src + i * 3;
            const uint32_t R = s[0], G = s[1], B = s[2];
            const uint32_t hi = std::max(R, std::max(G, B)), lo = std::min(R, std::min(G, B));
            // The weights have 14 fraction bits, so the shift by 15 yields half the luminance.
            // With weights 4096, 8192, 4096 and R, G, B = 40000, 20000, 10000 that is 11250, plus
            // half the spread of 30000, giving a key of 26250. The weights are limited singly, not
            // as a sum, hence the clamp to 16 bits.
            const uint32_t k =
                (uint32_t)(((uint64_t)v.wg * G + (uint64_t)v.wr * R + (uint64_t)v.wb * B) >> 15) + ((hi - lo) >> 1);
            v.key[i] = (uint16_t)std::min<uint32_t>(k, 65535u);
        }
}

// The key belongs to the position and does not travel with the colour. Over several passes a pixel
// therefore follows a path of rising keys, one step per pass, and stops changing source at a local
// maximum.
void MP_Task_calcPixelPointilize(TaskFuncParams tp)
{
    const PointVars &v = *(const PointVars *)tp.vars;
    const int W = v.W, H = v.H, g = v.g;
    static const int order[9][2] = {{0, 0}, {-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = (size_t)y * W + x;
            const uint16_t *own = v.src + i * 3;
            uint16_t *d = v.dst + i * 3;
            // Border pixels are copied rather than skipped because this output is the next pass's
            // input. The test also keeps the neighbour index below inside the picture.
            if (x == 0 || y == 0 || x == W - 1 || y == H - 1) {
                d[0] = own[0];
                d[1] = own[1];
                d[2] = own[2];
                continue;
            }
            size_t best = i;
            int bestKey = v.key[i];
            for (int k = 1; k < 9; ++k) {
                const size_t j = (size_t)(y + order[k][1]) * W + (size_t)(x + order[k][0]);
                // The strict comparison lets the pixel keep its own colour on a tie; among equal
                // neighbours the earliest in the order table wins.
                if (v.key[j] > bestKey) {
                    bestKey = v.key[j];
                    best = j;
                }
            }
            const uint16_t *c = v.src + best * 3;
            for (int ch = 0; ch < 3; ++ch)
                d[ch] = (uint16_t)((g * (int)own[ch] + (256 - g) * (int)c[ch]) >> 8);
        }
}

void MP_Taskblend_calcPixelPointilize(TaskFuncParams tp)
{
    const PointVars &v = *(const PointVars *)tp.vars;
    MP_FullTaskRect<MP_Outside::KeepRaw>(
        tp.params, v.src, v.dst, v.W, 0, v.W, tp.y_start, tp.y_end, v.layerType, v.layerOpacity,
        [&v](int x, int y, MP_float3, const uint16_t *) { return mp_pixel01(v.effect + ((size_t)y * v.W + x) * 3); });
}

int MP_calcPixelPointilize(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    PointVars V{};
    MP_LibGuard lock;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    const float psf = mp_finite_or(params->previewscalingfactor, 1.0f);
    // The pass count shrinks with the square of the preview scale: a slider of 0.505 gives about
    // 25.7 at scale 1 and about 7.2 at scale 0.5, before conversion to an integer.
    const int n = MP_ParamInt(1.0f + 49.0f * slider(params, 0, 0, 0.505f) * psf * psf, 1, kMaxPasses);
    const float q = 0.98f * std::pow(slider(params, 1, 0, 0.0f), 0.9f);

    const size_t pixels = (size_t)W * (size_t)H;
    uint16_t *A = (uint16_t *)std::malloc(pixels * 3 * sizeof(uint16_t));
    uint16_t *B = (uint16_t *)std::malloc(pixels * 3 * sizeof(uint16_t));
    uint16_t *key = (uint16_t *)std::malloc(pixels * sizeof(uint16_t));
    auto release = [&]() {
        std::free(A);
        std::free(B);
        std::free(key);
    };
    if (!A || !B || !key) {
        release();
        return MP_ERR_MEMORY;
    }

    V = PointVars{};
    V.W = W;
    V.H = H;
    V.src = src;
    V.key = key;
    V.g = MP_ParamInt(q * 256.0f, 0, 256);
    V.wr = (uint32_t)MP_ParamInt(16384.0f * params->lumr, 0, 16384);
    V.wg = (uint32_t)MP_ParamInt(16384.0f * params->lumg, 0, 16384);
    V.wb = (uint32_t)MP_ParamInt(16384.0f * params->lumb, 0, 16384);
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunRowBands(MP_TaskPreSat_calcPixelPointilize, TaskParams, H);
    if (MP_MT_BlurUnsignedShortBufferKernelSize(2, 2, W, H, key, key, 2, 2) < 0) {
        release();
        return MP_ERR_MEMORY;
    }

    for (int i = 0; i < n; ++i) {
        // Pass 0 reads src and writes B, pass 1 goes from B to A, pass 2 from A to B. An odd n
        // therefore ends in B and an even one in A. As n is at least 1, the chosen picture has
        // been written.
        V.src = i == 0 ? src : ((i & 1) ? B : A);
        V.dst = (i & 1) ? A : B;
        MP_RunRowBands(MP_Task_calcPixelPointilize, TaskParams, H);
        if (i % 8 == 0)
            C_AddMessage(category, progressstart + 0.9f * (float)(i + 1) / (float)n * progressdelta);
    }
    const uint16_t *effect = (n & 1) ? B : A;

    MP_calcPrepareGeometry(W, H, kGeoRow, params);
    if (MP_UseFullTask(params, kLayerRow)) {
        // The blend needs the original picture, but the passes left src pointing at a work buffer.
        // Since dst is first written here, src and dst may be the same picture.
        V.src = src;
        V.dst = dst;
        V.effect = effect;
        MP_SetLayer(V, params, kLayerRow);
        MP_RunRowBands(MP_Taskblend_calcPixelPointilize, TaskParams, H);
    } else {
        std::memcpy(dst, effect, pixels * 3 * sizeof(uint16_t));
    }
    C_AddMessage(category, progressstart + progressdelta);
    release();
    return 0;
}

} // extern "C"
