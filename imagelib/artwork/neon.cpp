/*
 * Neon glow: where the hue of the picture is close to a chosen colour, the
 * picture glows in that colour over a darkened copy of itself. A mask of the
 * colour similarity is blurred into a soft glow and added in the neon colour.
 */
#include "artwork/mp_artwork.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Builds the glow in four passes that share one NeonVars through the task pointer. A table pass
// fills MP_temp_table with the darkening curve, and a mask pass scores each pixel against the
// chosen colour; neither needs the other. The mask is then blurred in place, and a final pass adds
// the colour times the mask to the curve's value. That last pass reads both results, so it has to
// run after them.
struct NeonVars : MP_PictureVars {
    short *mask;
    float exponent;
    float colour[3];
    float S;
    int layerType;
    float opacity;
};


// s indexes MP_temp_table, so it must lie in 0..65535 and the table must already hold the curve of
// the current exponent. The sum can exceed 1; the callers limit it.
inline float neonChannel(const NeonVars &v, unsigned s, float n, float g) { return n * g + MP_temp_table[s]; }
inline unsigned index01(float s) { return (unsigned)MP_ParamInt(65535.0f * s, 0, 65535); }

} // namespace

extern "C" {

void MP_pre2Task_calcPixelNeonLight(TaskFuncParams tp)
{
    const NeonVars &V = MP_VarsOf<NeonVars>(tp);
    // Exponent 1 keeps values as they are and a larger one pushes the midtones down: with 3.5, an
    // input of 0.5 becomes about 0.088.
    const float e = V.exponent;
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = std::pow((float)i / 65535.0f, e);
}

void MP_pre1Task_calcPixelNeonLight(TaskFuncParams tp)
{
    const NeonVars &V = MP_VarsOf<NeonVars>(tp);
    const NeonVars &v = V;
    // The 0.001 keeps a black neon colour from having length zero. The pixels get the same offset
    // below, so equal colours give equal directions.
    const MP_float3 n = MP_normalize(MP_float3{v.colour[0] + 0.001f, v.colour[1] + 0.001f, v.colour[2] + 0.001f});
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.W; ++x) {
            const size_t i = (size_t)y * v.W + x;
            const uint16_t *s = v.src + i * 3;
            const float r = (float)s[0] / 65535.0f + 0.001f, g = (float)s[1] / 65535.0f + 0.001f,
                        b = (float)s[2] / 65535.0f + 0.001f;
            const float len = std::sqrt(r * r + g * g + b * b);
            // Brightness is divided out by now: d is the largest component gap between two
            // directions, so a dark and a bright red score much alike.
            const float d =
                std::max(std::fabs(n.x - r / len), std::max(std::fabs(n.y - g / len), std::fabs(n.z - b / len)));
            const float t = 0.6f - d;
            short m = 0;
            if (t >= 0.0f) {
                // The fourth power narrows the match: d = 0.3 gives q = 0.5 and w = 0.0625, stored
                // as 2047 of 32767. Beyond d = 0.6 the mask is 0.
                const float q = t / 0.6f, w = q * q * q * q;
                m = w > 1.0f ? (short)32767 : (short)(int)(w * 32767.0f);
            }
            v.mask[i] = m;
        }
}

void MP_Task_calcPixelNeonLightReduced(TaskFuncParams tp)
{
    const NeonVars &V = MP_VarsOf<NeonVars>(tp);
    const NeonVars &v = V;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.W; ++x) {
            const size_t i = (size_t)y * v.W + x;
            const float g = (1.0f / 32767.0f) * v.S * (float)v.mask[i];
            for (int c = 0; c < 3; ++c) {
                const float o = neonChannel(v, v.src[i * 3 + c], v.colour[c], g);
                v.dst[i * 3 + c] = o > 1.0f ? 65535 : (o > 0.0f ? (uint16_t)(int)(o * 65535.0f) : 0);
            }
        }
}

void MP_Task_calcPixelNeonLight(TaskFuncParams tp)
{
    const NeonVars &V = MP_VarsOf<NeonVars>(tp);
    const NeonVars &v = V;
    MP_FullTaskRect<MP_Outside::KeepRaw>(
        tp.params, v.src, v.dst, v.W, 0, v.W, tp.y_start, tp.y_end, v.layerType, v.opacity,
        [&v](int x, int y, MP_float3 s, const uint16_t *) {
            // Here the source arrives as floats, so index01 turns each channel back into a table
            // index before the lookup.
            const float g = (1.0f / 32767.0f) * v.S * (float)v.mask[(size_t)y * v.W + x];
            return MP_float3{std::min(neonChannel(v, index01(s.x), v.colour[0], g), 1.0f),
                             std::min(neonChannel(v, index01(s.y), v.colour[1], g), 1.0f),
                             std::min(neonChannel(v, index01(s.z), v.colour[2], g), 1.0f)};
        });
}

int MP_calcPixelNeonLight(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    NeonVars V{};
    MP_LibGuard lock;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    const int geoRow = MP_ROW_GEO_NeonLight, layerRow = 4;
    short *mask = (short *)MP_UpdateBuffer((size_t)W * (size_t)H * 6);
    if (!mask)
        return MP_ERR_MEMORY;
    MP_calcPrepareGeometry(W, H, geoRow, params);

    V = NeonVars{};
    MP_SetPicture(V, W, H, src, dst);
    V.mask = mask;
    const float dark = MP_clamp(mp_finite_or(params->p[2][0], 0.1f), 0.0f, 1.0f);
    // Runs from 1 to 11; squaring makes low settings gentle, and the fallback 0.1 gives 1.1.
    V.exponent = 1.0f + 10.0f * dark * dark;
    // At 0 the glow vanishes and only the darkened picture remains. The fallback 0.5 gives a gain
    // of 2.5.
    V.S = 5.0f * MP_clamp(mp_finite_or(params->p[0][0], 0.5f), 0.0f, 1.0f);
    for (int c = 0; c < 3; ++c)
        V.colour[c] = MP_clamp(mp_finite_or(params->p[3][2 + c], 0.0f), 0.0f, 1.0f);
    MP_SetLayer(V, params, layerRow);
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);

    MP_RunTableBands(MP_pre2Task_calcPixelNeonLight, TaskParams);
    MP_RunBlocks(MP_pre1Task_calcPixelNeonLight, TaskParams, H, 0);

    const float soft = MP_clamp(mp_finite_or(params->p[1][0], 0.5f), 0.0f, 1.0f);
    // The blur grows with the longer side, so the glow keeps its proportion to the picture: 1000
    // pixels at soft 0.5 give about 35. The floor of 2 serves small pictures.
    const float b = std::max((float)std::max(W, H) * (0.1f * soft + 0.025f) * 0.48f - 1.0f, 2.0f);
    if (MP_UI_GetPanoramaMode() > 0) {
        // The glow of a panorama wraps around every edge.
        MP_Params *bp = (MP_Params *)std::calloc(1, sizeof(MP_Params));
        if (!bp)
            return MP_ERR_MEMORY;
        bp->p[0][0] = b;
        bp->p[1][0] = 2.0f;
        const int rc = MP_BlurSignedShortBufferNoClip(W, H, mask, mask, 2, 2, bp);
        std::free(bp);
        if (rc < 0)
            return MP_ERR_STEP;
    } else if (MP_MT_BlurSignedShortBufferKernelSize((int)b, 2, W, H, mask, mask, 2, 2) < 0) {
        // Nothing has been written to dst yet, so a failed blur yields no half-finished picture.
        return MP_ERR_STEP;
    }
    MP_RunBlocks(MP_UseFullTask(params, layerRow) ? MP_Task_calcPixelNeonLight : MP_Task_calcPixelNeonLightReduced,
                 TaskParams, H, 8);
    return 0;
}

} // extern "C"
