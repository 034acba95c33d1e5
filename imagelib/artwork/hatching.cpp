/*
 * Hatching: many short, slanted, anti-aliased pen strokes, each in the
 * colour of the picture at its middle, placed by the seeded generator.
 *
 * The strokes of a chunk are drawn by four band tasks (always four, so the
 * picture is the same on every machine): a band draws, in stroke order, the
 * strokes that lie wholly inside its rows, which also holds the pixel its
 * colour comes from; one more task then draws the strokes that cross a band
 * border, in stroke order.
 */
#include "artwork/mp_paintframe.h"
#include "dispatch/mp_frame_rows.h"
#include "dispatch/mp_kernel_rows.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

using namespace mppaint;

constexpr int kChunk = 65536;
constexpr int kBands = 4;
constexpr int kPending = 65535;

struct HatchVars {
    int W = 0, H = 0;
    float slope = 0.0f;
    int count = 0; /* strokes in the current chunk */
    uint16_t *pic = nullptr;
    /* layer pass */
    const uint16_t *copy = nullptr;
    int layerType = 0;
    float layerOpacity = 1.0f;
};


/* Float to int toward zero, limited to +-2^30 (stroke positions may lie far
 * outside the picture). */
inline int truncLimited(float v)
{
    if (!(v > -1073741824.0f))
        return -1073741824;
    if (v > 1073741824.0f)
        return 1073741824;
    return (int)v;
}

inline void blendPixel(uint16_t *p, const int colour[3], int q)
{
    for (int c = 0; c < 3; ++c)
        p[c] = (uint16_t)(((unsigned)p[c] * (unsigned)(16384 - q) + (unsigned)colour[c] * (unsigned)q) >> 14);
}

/* Draws stroke k of the chunk. */
void drawStroke(const HatchVars &v, int k)
{
    const float x0 = MP_temp_table[k], y0 = MP_temp2_table[k], a = MP_temp3_table[k], L = MP_temp4_table[k];
    const int W = v.W, H = v.H;
    const int cx = std::max(0, std::min(W - 1, truncLimited(x0 + v.slope * L)));
    const int cy = std::max(0, std::min(H - 1, truncLimited(y0 + L)));
    const uint16_t *cp = v.pic + ((size_t)cy * W + cx) * 3;
    const int colour[3] = {cp[0], cp[1], cp[2]};
    const int first = truncLimited(y0), rows = truncLimited(2.0f * L);
    const int i0 = std::max(0, -first), i1 = std::min(rows, H - first);
    for (int i = i0; i < i1; ++i) {
        const int y = first + i;
        const float x = x0 + v.slope * (float)i;
        if (!(x > -1.0f && x < (float)W))
            continue;
        const int ix = (int)x;
        if (ix < 0 || ix >= W)
            continue;
        const float t = (float)i / (2.0f * L);
        const float profile = t < 0.8f ? t * 1.25f : 1.0f - 5.0f * (t - 0.8f);
        const float w1 = (1.0f - (x - (float)ix)) * a * profile;
        uint16_t *p = v.pic + ((size_t)y * W + ix) * 3;
        blendPixel(p, colour, MP_ParamInt(w1 * 16383.0f, 0, 16383));
        if (ix + 1 < W)
            blendPixel(p + 3, colour, MP_ParamInt((1.0f - w1) * a * profile * 16383.0f, 0, 16383));
    }
}

} // namespace

extern "C" {

/* Draws, in stroke order, every pending stroke of the chunk whose rows lie
 * in [y_start, y_end), and marks it drawn. */
void MP_Task_calcPixelHatching(TaskFuncParams tp)
{
    const HatchVars &v = *(const HatchVars *)tp.vars;
    for (int k = 0; k < v.count; ++k) {
        if (MP_itemp_table[k] != kPending)
            continue;
        const int first = truncLimited(MP_temp2_table[k]);
        const int rows = truncLimited(2.0f * MP_temp4_table[k]);
        if (first < tp.y_start || (long long)first + rows >= (long long)tp.y_end)
            continue;
        drawStroke(v, k);
        MP_itemp_table[k] = 0;
    }
}

void MP_TaskLayer_calcPixelHatching(TaskFuncParams tp)
{
    const HatchVars &v = *(const HatchVars *)tp.vars;
    MP_FullTaskRect<MP_Outside::RoundTrip>(
        tp.params, v.copy, v.pic, v.W, 0, v.W, tp.y_start, tp.y_end, v.layerType, v.layerOpacity,
        [&v](int x, int y, MP_float3, const uint16_t *) { return mp_pixel01(v.pic + ((size_t)y * v.W + x) * 3); });
}

int MP_calcPixelHatching(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    HatchVars V{};
    MP_LibGuard lock;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    const size_t bytes = (size_t)W * (size_t)H * 6;
    const int layerRow = 4;
    // The layer pass needs the untouched source; without it the kernel
    // stops before drawing.
    MP_calcPrepareGeometry(W, H, MP_ROW_GEO_Hatching, params);
    const bool full = MP_UseFullTask(params, layerRow);
    uint16_t *copy = nullptr;
    if (full) {
        copy = (uint16_t *)MP_UpdateBuffer(bytes);
        if (!copy)
            return MP_ERR_MEMORY;
        std::memcpy(copy, src, bytes);
    }
    if (dst != src)
        std::memcpy(dst, src, bytes);

    const float density = slider(params, 0, 0, 0.495f);
    const long long n = (long long)((float)(H + W) * 250.0f * (0.01f + 0.99f * density));
    const float lengthFactor = 0.01f + 0.99f * slider(params, 1, 0, 0.7f);
    const float slope = (slider(params, 2, 0, 0.28f) - 0.5f) * 4.0f;
    const float intensity = slider(params, 3, 0, 0.5f);
    float psf = mp_finite_or(params->previewscalingfactor, 1.0f);
    psf = std::max(0.0f, std::min(psf, 1000.0f));
    const float lengthBase = std::sqrt(psf) * std::pow((float)H, 0.6f) * lengthFactor;

    HatchVars &v = V;
    v = HatchVars{};
    v.W = W;
    v.H = H;
    v.slope = slope;
    v.pic = dst;
    TaskFuncParams tp{};
    tp.params = params;
    tp.vars = &v;

    MP_UI_SetRandomSeed(305419896);
    for (long long s = 0; s < n; s += kChunk) {
        const long long e = std::min(s + kChunk, n);
        const long long u = e - s + 1;
        v.count = (int)(e - s);
        for (int k = 0; k < v.count; ++k) {
            const float r1 = (float)(MP_rand() & 0x7fff) / 32768.0f;
            const float r2 = (float)(MP_rand() & 0x7fff) / 32768.0f;
            const float r3 = (float)(MP_rand() & 0x7fff) / 32768.0f;
            MP_temp_table[k] = (r1 * 1.2f - 0.1f) * (float)W;
            MP_temp2_table[k] = ((float)k / (float)u * 1.4f - 0.2f) * (float)H;
            MP_temp3_table[k] = r2 * 0.4f * intensity;
            // No stroke needs to be longer than the picture is high.
            MP_temp4_table[k] = std::min(std::max(1.0f, lengthBase * (r3 * 0.5f + 0.5f)), 2.0f * (float)H + 2.0f);
            MP_itemp_table[k] = kPending;
        }
        for (int j = 0; j < kBands; ++j) {
            tp.y_start = std::max(0, (int)((long long)j * H / kBands));
            tp.y_end = std::min(H, (int)((long long)(j + 1) * H / kBands));
            C_AddTask(MP_Task_calcPixelHatching, tp);
        }
        C_WaitTasks();
        // Every stroke still pending crosses a band border or reaches past
        // the picture: all of them are drawn now, in stroke order.
        for (int k = 0; k < v.count; ++k)
            if (MP_itemp_table[k] == kPending) {
                drawStroke(v, k);
                MP_itemp_table[k] = 0;
            }
        C_AddMessage(category, progressstart + (float)s / (float)n * progressdelta);
    }

    if (full) {
        v.copy = copy;
        MP_SetLayer(v, params, layerRow);
        MP_RunBlocks(MP_TaskLayer_calcPixelHatching, tp, H, 8);
    }
    return 0;
}

} // extern "C"
