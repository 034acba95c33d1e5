/*
 * Bubble tea: the picture turned into a raster of shaded spheres, one per
 * square cell, sized by the cell's brightness and coloured by its mean
 * colour, on black.
 *
 * The cells are visited in row-major order on the calling thread and a depth
 * picture decides where spheres overlap (the higher normalised height wins,
 * the earlier cell keeps ties), so the result does not depend on the thread
 * count. The spheres are drawn into the scratch picture and copied to the
 * destination at the end, so source and destination may be one picture.
 */
#include "artwork/mp_artwork.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Sphere colours can reach twice the source value, because the shading factor is a highlight of at
// most 1 plus a height of at most 1; such values saturate.
inline uint16_t storeReduced(float v) { return v > 1.0f ? 65535 : (uint16_t)MP_ParamInt(v * 65535.0f, 0, 65535); }

/* The cell walk shared by the full and the reduced task. */
template <bool Full>
void drawCells(int layerType, int W, int H, const uint16_t *src, uint16_t *effect, float *depth, float opacity, float s,
               float lx, float ly, float lz, float S, int cw, int ch, const MP_Params *params)
{
    // The squared length of the light vector. The caller passes lz = 1, so it is at least 1 and
    // can be divided by.
    const float N2 = lx * lx + ly * ly + lz * lz;
    const int stepX = std::max(1, cw), stepY = std::max(1, ch);
    const float c = (float)cw;
    const float invc = 1.0f / c;
    // Full is tested first because the reduced task passes a null params.
    const bool geometry = Full && params->geometry_needed > 0;
    for (int y0 = 0; y0 < H; y0 += stepY) {
        const int y1 = std::min(H, y0 + ch);
        for (int x0 = 0; x0 < W; x0 += stepX) {
            const int x1 = std::min(W, x0 + cw);
            float sum[3] = {0.0f, 0.0f, 0.0f};
            for (int y = y0; y < y1; ++y) {
                // Integer sums are exact within a row, so float rounding enters just once per row
                // and channel.
                long long row[3] = {0, 0, 0};
                const uint16_t *p = src + ((size_t)y * W + x0) * 3;
                for (int x = x0; x < x1; ++x, p += 3)
                    for (int k = 0; k < 3; ++k)
                        row[k] += p[k];
                for (int k = 0; k < 3; ++k)
                    sum[k] += (float)row[k];
            }
            // Divides by the pixels really inside the picture, so cells cut off at the right or
            // bottom edge still get a true mean, scaled to 0..1.
            const float norm = kInv65535 / (float)((x1 - x0) * (y1 - y0));
            const float mr = sum[0] * norm, mg = sum[1] * norm, mb = sum[2] * norm;
            const int cx = (x0 + x1) >> 1, cy = (y0 + y1) >> 1;
            // The radius grows with the mean brightness. The added 0.5 keeps it above zero: a
            // black cell gives about 0.17 * S, a white one about 1.17 * S, so bright spheres reach
            // into neighbouring cells.
            const float rho = (mr + mg + mb + 0.5f) * 0.3333f * S;
            const float D = rho / S * 0.5f;
            const float kk = 1.0f / (rho + 0.001f);
            // The cell widened by about half the radius on each side. For S = c = 20 and a mean of
            // 0.5, rho is 13.3 and D is 0.333, so columns x0 - 6 up to but not including x0 + 26
            // are visited.
            const int wx0 = std::max(0, x0 - (int)(c * D)), wx1 = std::min(W, x0 + (int)(c * (1.0f + D)));
            const int wy0 = std::max(0, y0 - (int)(D * c)), wy1 = std::min(H, y0 + (int)((1.0f + D) * c));
            for (int y = wy0; y < wy1; ++y) {
                const float dy = (float)(y - cy);
                // What the row offset leaves of the squared radius; a pixel is inside the circle
                // when dx * dx is below it.
                const float O = rho * rho - dy * dy;
                if (!(O > 0.0f))
                    continue;
                const float Py = dy * invc;
                for (int x = wx0; x < wx1; ++x) {
                    const float dx = (float)(x - cx);
                    if (!(dx * dx < O))
                        continue;
                    const size_t i = (size_t)y * W + x;
                    // Falls from 1 at the centre towards 0 at the rim. The 0.001 in kk keeps it
                    // above 0 inside the circle, so a depth of 0 can stand for a pixel without a
                    // sphere.
                    const float h = 1.0f - std::sqrt(dx * dx + dy * dy) * kk;
                    if (!(h > depth[i]))
                        continue;
                    const uint16_t *sp = src + i * 3;
                    uint16_t *ep = effect + i * 3;
                    float gm;
                    // Leaving before the depth is stored keeps this pixel at depth 0, unless
                    // another sphere covers it, so the gap pass in MP_calcPixelBubble handles it
                    // too.
                    if (mp_geometry_skip(geometry, x, y, params, sp, ep, &gm))
                        continue;
                    depth[i] = h;
                    const float z = std::sqrt(h);
                    const float Px = dx * invc;
                    // The cosine between light and surface point, divided by the light's length.
                    // With the default light (0.15, -0.15, 1) it peaks at about 0.978.
                    const float shade = (lx * Px + ly * Py + lz * z) / (std::sqrt(Px * Px + Py * Py + z * z) * N2);
                    const float s2 = shade * shade, s4 = s2 * s2, s8 = s4 * s4;
                    // The sixteenth power narrows the cosine to a small highlight, at most about
                    // 0.70 for the default light; z adds the broad shading that darkens towards
                    // the rim.
                    const float f = s8 * s8 + z;
                    const MP_float3 px = mp_pixel01(sp);
                    // s = 1 shows the picture's own pixels on the sphere, s = 0 paints it in the
                    // flat cell mean.
                    const MP_float3 col{(s * px.x + (1.0f - s) * mr) * f, (s * px.y + (1.0f - s) * mg) * f,
                                        (s * px.z + (1.0f - s) * mb) * f};
                    if (Full) {
                        // The base is taken from the source and not from the effect picture, so a
                        // nearer sphere replaces an earlier one and layers do not pile up.
                        MP_float3 r = mp_layer_method_opacity(layerType, px, col, opacity);
                        if (gm < 1.0f)
                            r = mp_geometry_blend(px, r, gm);
                        mp_put01(ep, r);
                    } else {
                        ep[0] = storeReduced(col.x);
                        ep[1] = storeReduced(col.y);
                        ep[2] = storeReduced(col.z);
                    }
                }
            }
        }
        // Reports progress on every eighth row of cells.
        if (y0 % (8 * stepY) == 0)
            C_AddMessage(category, (float)y0 / (float)H * progressdelta + progressstart);
    }
}

} // namespace

extern "C" {

void MP_Task_calcPixelBubble(int layerType, int W, int H, const uint16_t *src, uint16_t *effect, float *depth,
                             float opacity, float s, float lx, float ly, float lz, float S, int cw, int ch,
                             MP_Params *params)
{
    drawCells<true>(layerType, W, H, src, effect, depth, opacity, s, lx, ly, lz, S, cw, ch, params);
}

void MP_Task_calcPixelBubbleReduced(int W, int H, const uint16_t *src, uint16_t *effect, float *depth, int cw, float s,
                                    float lx, float ly, float lz, float S, int ch)
{
    // Layer type and opacity are placeholders that the reduced instantiation does not use.
    drawCells<false>(0, W, H, src, effect, depth, 1.0f, s, lx, ly, lz, S, cw, ch, nullptr);
}

int MP_calcPixelBubble(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    MP_LibGuard lock;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    const int geoRow = 4, layerRow = 3;
    const size_t pixels = (size_t)W * (size_t)H;
    uint16_t *effect = (uint16_t *)MP_UpdateBuffer(mpart::pictureBytes(W, H, 6));
    // The zeros matter: they are the starting height each sphere must exceed and the mark for
    // uncovered pixels.
    float *depth = (float *)std::calloc(pixels, sizeof(float));
    if (!effect || !depth) {
        // The effect picture belongs to the library's scratch buffer, so only depth is freed here
        // and at the end.
        std::free(depth);
        return MP_ERR_MEMORY;
    }
    const float raster = MP_clamp(mp_finite_or(params->p[0][0], 0.25f), 0.0f, 1.0f);
    const float S = 3.0f + 0.05f * raster * MP_min((float)W, (float)H);
    // S is at least 3, so the cell side is never 0. A 4000 x 3000 picture with the default raster
    // gives S = 40.5 and cells of 40 pixels, while the radius keeps using the unrounded S.
    const int c = (int)(S + 0.05f);
    const float s = MP_clamp(mp_finite_or(params->p[1][0], 0.5f), 0.0f, 1.0f);
    // 0.5 is the neutral position with the light straight in front; the defaults move it towards
    // higher x and lower y.
    const float lx = MP_clamp(mp_finite_or(params->p[2][0], 0.65f), -100.0f, 100.0f) - 0.5f;
    const float ly = MP_clamp(mp_finite_or(params->p[2][1], 0.35f), -100.0f, 100.0f) - 0.5f;
    const float lz = 1.0f;

    MP_calcPrepareGeometry(W, H, geoRow, params);
    // The scratch buffer may hold an earlier result, and the reduced task writes only sphere
    // pixels, so its black gaps come from this clearing.
    std::memset(effect, 0, pixels * 3 * sizeof(uint16_t));
    const int layerType = MP_LayerType(params, layerRow);
    const float opacity = MP_LayerOpacity(params, layerRow);
    if (MP_UseFullTask(params, layerRow)) {
        MP_Task_calcPixelBubble(layerType, W, H, src, effect, depth, opacity, s, lx, ly, lz, S, c, c, params);
        // The gaps between the spheres: black laid over the source.
        const bool geometry = params->geometry_needed > 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const size_t i = (size_t)y * W + x;
                // An exact comparison is enough, since covered pixels hold a height above 0.
                if (depth[i] != 0.0f)
                    continue;
                const uint16_t *sp = src + i * 3;
                uint16_t *ep = effect + i * 3;
                const float gm = geometry ? mp_geometry_opacity(x, y, params) : 1.0f;
                // Where the geometry has no effect the source is copied as integers, with no trip
                // through float.
                if (!(gm > 0.0f)) {
                    ep[0] = sp[0];
                    ep[1] = sp[1];
                    ep[2] = sp[2];
                    continue;
                }
                const MP_float3 px = mp_pixel01(sp);
                MP_float3 r = mp_layer_method_opacity(layerType, px, MP_float3{0.0f, 0.0f, 0.0f}, opacity);
                r = mp_geometry_blend(px, r, gm);
                mp_put01(ep, r);
            }
    } else {
        MP_Task_calcPixelBubbleReduced(W, H, src, effect, depth, c, s, lx, ly, lz, S, c);
    }
    // The destination is first written here, after the last read of the source.
    std::memcpy(dst, effect, pixels * 3 * sizeof(uint16_t));
    std::free(depth);
    return 0;
}

} // extern "C"
