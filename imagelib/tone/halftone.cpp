/*
 * Halftone: a staggered raster of circular darkening dots whose radius grows
 * with the darkness of the area each dot covers, as in print, keeping the
 * picture's colours under and between the dots.
 *
 * The raster is drawn on the calling thread, cell by cell, into a working
 * picture: the destination itself, or the scratch buffer when a blend mode
 * or the selective geometry needs the source and the dotted picture side by
 * side for a final blend pass.
 */
#include "MP_calc.h"
#include "dispatch/mp_kernel_rows.h"
#include "tone/mp_tone.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace mptone;

namespace {

struct HalftoneVars : MP_PictureVars {
    const uint16_t *work;
    Blend blend;
};


void MP_TaskLayer_calcPixelHalftone(TaskFuncParams tp)
{
    const HalftoneVars &V = MP_VarsOf<HalftoneVars>(tp);
    const HalftoneVars &v = V;
    MP_FullTaskRows(tp, v.src, v.dst, v.W, v.blend.type, v.blend.opacity,
                    [&v](int x, int y, MP_float3) { return mp_pixel01(v.work + ((size_t)y * v.W + x) * 3); });
}

struct Raster {
    int W, H;
    const uint16_t *src;
    uint16_t *work;
    float d, f, sharp, psf;
    int v;
};

/* The mean grey (R + B + 2G) / 4 of the cell around (cx, cy); false when
 * the cell lies wholly outside the picture. */
bool cellMean(const Raster &r, int cx, int cy, long long &avg)
{
    const int x0 = std::max(0, cx - r.v), x1 = std::min(r.W - 1, cx + r.v);
    const int y0 = std::max(0, cy - r.v), y1 = std::min(r.H - 1, cy + r.v);
    if (x0 > x1 || y0 > y1)
        return false;
    long long sum = 0, count = 0;
    for (int y = y0; y <= y1; ++y) {
        const uint16_t *s = r.src + ((size_t)y * r.W + x0) * 3;
        for (int x = x0; x <= x1; ++x, s += 3)
            sum += (s[0] + s[2] + 2 * s[1]) >> 2;
        count += x1 - x0 + 1;
    }
    avg = sum / count;
    return true;
}

void drawDot(const Raster &r, int cx, int cy)
{
    long long avg;
    if (!cellMean(r, cx, cy, avg))
        return;
    const float J = r.d * 1.414f * powf((float)(65535 - avg) * (1.0f / 65535.0f), r.sharp);
    if (!(J > r.psf))
        return;
    const int rad = (int)J;
    const int M = (int)(J * J);
    const float K = r.f * 16384.0f / (J * J);
    const float B = 16384.0f * (1.0f - r.f);
    const int x0 = std::max(0, cx - rad), x1 = std::min(r.W - 1, cx + rad);
    const int y0 = std::max(0, cy - rad), y1 = std::min(r.H - 1, cy + rad);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const int q = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            if (q >= M)
                continue;
            const unsigned k = (unsigned)(int)((float)q * K + B);
            const size_t i = ((size_t)y * r.W + x) * 3;
            for (int c = 0; c < 3; ++c)
                r.work[i + c] = (uint16_t)((k * r.src[i + c]) >> 14);
        }
}

} // namespace

extern "C" int MP_calcPixelHalftone(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int dstBpp,
                                    MP_Params *params)
{
    HalftoneVars V{};
    MP_LibGuard lock;
    // The raster is drawn here, not by tasks: a cancel must stop it as it
    // stops the tasks of other kernels.
    if (MP_UI_GetIsCalculatingCancelRequest())
        return 0;
    MP_calcPrepareGeometry(sizex, sizey, MP_ROW_GEO_Halftone, params);
    const Blend blend = readBlend(params, MP_ROW_LAYER_Halftone);
    const bool full = useFull(params, blend);
    const int W = sizex > 0 ? sizex : 0, H = sizey > 0 ? sizey : 0;
    const size_t bytes = (size_t)W * H * 6;
    uint16_t *work = dst;
    if (full) {
        work = (uint16_t *)MP_UpdateBuffer((size_t)W * H * (size_t)(dstBpp > 6 ? dstBpp : 6));
        if (!work)
            return MP_ERR_MEMORY;
    }
    if (work != src)
        std::memcpy(work, src, bytes);

    Raster r;
    r.W = W;
    r.H = H;
    r.src = src;
    r.work = work;
    // Sliders from files: a cell below 2 pixels would stall the raster, an
    // intensity outside 0..1 would wrap the channel products.
    const float psf = MP_clamp(mp_finite_or(params->previewscalingfactor, 1.0f), 0.0f, 1.0f);
    r.psf = psf;
    r.d = MP_clamp(slider(params, 0, 0, 0.49f), 0.0f, 1.0f) * 48.0f * psf + 2.0f;
    r.v = std::max(1, (int)(r.d + 0.05f));
    r.f = MP_clamp(slider(params, 1, 0, 0.5f), 0.0f, 1.0f);
    const float sh = MP_clamp(slider(params, 2, 0, 0.5f), 0.0f, 1.0f) + 1.0f;
    r.sharp = sh * sh;

    const int v = r.v;
    int rowIndex = 0;
    for (int cy = -2 * v; cy < H + 2 * v; cy += 2 * v, ++rowIndex) {
        if (MP_UI_GetIsCalculatingCancelRequest())
            break;
        for (int cx = (rowIndex % 2 == 0) ? -v : -2 * v; cx < W + 2 * v; cx += 2 * v)
            drawDot(r, cx, cy);
        if ((cy & 1023) == 0 && H > 0)
            C_AddMessage(category, (float)cy / (float)H * progressdelta + progressstart);
    }
    if (!full)
        return 0;

    MP_SetPicture(V, W, H, src, dst);
    V.work = work;
    V.blend = blend;
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunBlocks(MP_TaskLayer_calcPixelHalftone, TaskParams, sizey, 8);
    return 0;
}
