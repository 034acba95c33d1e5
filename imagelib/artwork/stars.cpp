/*
 * Starry sky: seeded random stars drawn once into a star layer, then laid
 * over the parts of the picture that look like sky: above a horizon, fading
 * towards it, in pixels whose colour direction is close to the chosen sky
 * colour, more in dark pixels than in bright ones.
 *
 * A star continues across the picture edges. Its extent may be larger than a
 * small picture, so its columns and rows wrap with a true modulo and no
 * pixel ever falls outside the layer.
 */
#include "artwork/mp_artwork.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

struct StarsVars : MP_PictureVars {
    uint16_t *layer; /* W x H x 3, the star layer */
    float exponent;  /* of the sky-match table */
    float hy;        /* horizon height, fraction of H */
    float kR, kG, kB;
    float lumr, lumg, lumb;
    int layerType;
    float opacity;
};


inline int wrapMod(int v, int n)
{
    v %= n;
    return v < 0 ? v + n : v;
}

/* Per-task values of the sky match. */
struct Sky {
    MP_float3 n;
    float z;
    const StarsVars &v;

    explicit Sky(const StarsVars &vars) : v(vars)
    {
        n = MP_normalize(MP_float3{vars.kR + 0.001f, vars.kG + 0.001f, vars.kB + 0.001f});
        z = (float)vars.H * vars.hy;
    }

    /* Source s mixed with the star layer pixel t by the sky weight. */
    MP_float3 mix(int y, MP_float3 s, const uint16_t *tp) const
    {
        if (!(z > (float)y))
            return s;
        const float a = s.x + 0.001f, b = s.y + 0.001f, c = s.z + 0.001f;
        const float len = std::sqrt(a * a + b * b + c * c);
        const float D = (std::fabs(n.x - a / len) + std::fabs(n.y - b / len) + std::fabs(n.z - c / len)) * 0.33333f;
        const int k = std::min(65535, std::max(0, mpart::truncInt((1.0f - D) * 65535.0f)));
        const float f = (z - (float)y) / z * MP_temp2_table[k];
        const float l = v.lumr * s.x + v.lumg * s.y + v.lumb * s.z;
        const float w = (1.0f - l * l) * f;
        const MP_float3 t = mp_pixel01(tp);
        return MP_float3{s.x * (1.0f - w) + t.x * w, s.y * (1.0f - w) + t.y * w, s.z * (1.0f - w) + t.z * w};
    }
};

/* One star of radius D centred at (cx + ox, cy + oy) with the given peak,
 * kept per channel as the brighter of it and what the layer holds. */
void drawStar(const StarsVars &v, float D, int cx, int cy, float ox, float oy, const float peak[3])
{
    const int E = (int)(D + 1.0f);
    const float D2 = D * D;
    for (int j = -E; j < E; ++j) {
        uint16_t *row = v.layer + (size_t)wrapMod(cy + j, v.H) * v.W * 3;
        for (int i = -E; i < E; ++i) {
            const float d2 = ((float)i + ox) * ((float)i + ox) + ((float)j + oy) * ((float)j + oy);
            if (!(d2 < D2))
                continue;
            const float q = 1.0f - std::sqrt(d2) / D;
            const float b = q * q * q;
            uint16_t *p = row + (size_t)wrapMod(cx + i, v.W) * 3;
            for (int c = 0; c < 3; ++c) {
                const int val = (int)(peak[c] * b);
                if (val > p[c])
                    p[c] = (uint16_t)val;
            }
        }
    }
}

inline float rnd15(int r) { return (float)(r & 0x7fff) / 32767.0f; }

} // namespace

extern "C" {

void MP_TaskPre1_calcPixelStars(TaskFuncParams tp)
{
    const StarsVars &V = MP_VarsOf<StarsVars>(tp);
    const float e = V.exponent;
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp2_table[i] = std::pow((float)i / 65535.0f, e);
}

void MP_Task_calcPixelStarsReduced(TaskFuncParams tp)
{
    const StarsVars &V = MP_VarsOf<StarsVars>(tp);
    const StarsVars &v = V;
    const Sky sky(v);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const size_t row = (size_t)y * v.W * 3;
        for (int x = 0; x < v.W; ++x) {
            const size_t o = row + 3 * (size_t)x;
            mp_put01(v.dst + o, sky.mix(y, mp_pixel01(v.src + o), v.layer + o));
        }
    }
}

void MP_Task_calcPixelStars(TaskFuncParams tp)
{
    const StarsVars &V = MP_VarsOf<StarsVars>(tp);
    const StarsVars &v = V;
    const Sky sky(v);
    MP_FullTaskRows(tp, v.src, v.dst, v.W, v.layerType, v.opacity,
                    [&](int x, int y, MP_float3 s) { return sky.mix(y, s, v.layer + ((size_t)y * v.W + x) * 3); });
}

/* The star layer of a W x H picture with density p0, size p1 and preview
 * scale psf, drawn into `layer` (zeroed first). Seeds the library's random
 * generator. */
static void drawStarLayer(const StarsVars &V, uint16_t *layer, int W, int H, float p0, float p1, float psf)
{
    std::memset(layer, 0, (size_t)W * H * 3 * sizeof(uint16_t));
    StarsVars v = V;
    v.layer = layer;
    v.W = W;
    v.H = H;
    MP_UI_SetRandomSeed(305419896);
    const float count = p0 * p0 * 10000.0f;
    const float size = p1 * psf * 40.0f;
    for (int n = 0; (float)n < count; ++n) {
        const int r1 = MP_rand(), r2 = MP_rand(), r3 = MP_rand(), r4 = MP_rand();
        (void)MP_rand();
        const int r6 = MP_rand(), r7 = MP_rand();
        const float D = (float)(r6 & 0x3fff) / 16384.0f * size + 0.001f;
        const int cx = (int)(rnd15(r1) * (float)W), cy = (int)(rnd15(r2) * (float)H);
        const float ox = rnd15(r3), oy = rnd15(r4);
        const float k = (float)(r7 & 0x3fff) / 16383.0f * 2.0f;
        static const float cool[3] = {0.2f, 0.3f, 0.5f}, warm[3] = {0.5f, 0.3f, 0.2f};
        const float t = k < 1.0f ? k : 2.0f - k;
        const float *tint = k < 1.0f ? cool : warm;
        float peak[3];
        for (int c = 0; c < 3; ++c)
            peak[c] = std::min(65535.0f, (tint[c] * (1.0f - t) + t) * 131070.0f);
        drawStar(v, D, cx, cy, ox, oy, peak);
    }
}

int MP_calcPixelStars(int W, int H, uint16_t *src, uint16_t *dst, int, int dstBpp, MP_Params *params)
{
    StarsVars V{};
    MP_LibGuard lock;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    uint16_t *layer = (uint16_t *)MP_UpdateBuffer(mpart::pictureBytes(W, H, dstBpp));
    if (!layer)
        return MP_ERR_MEMORY;
    const int geoRow = MP_ROW_GEO_Stars, layerRow = 5;
    MP_calcPrepareGeometry(W, H, geoRow, params);

    const float p0 = MP_clamp(mp_finite_or(params->p[0][0], 0.15f), 0.0f, 1.0f);
    const float p1 = MP_clamp(mp_finite_or(params->p[1][0], 0.35f), 0.0f, 1.0f);
    const float p2 = MP_clamp(mp_finite_or(params->p[2][0], 0.5f), 0.0f, 1.0f);
    // The preview scale is the run-time's; a wild value must not make a star
    // wider than a few pictures.
    const float psf = MP_clamp(mp_finite_or(params->previewscalingfactor, 1.0f), 0.0f, 4.0f);

    V = StarsVars{};
    V.exponent = 1.0f + 46.0f * p2;
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunTableBands(MP_TaskPre1_calcPixelStars, TaskParams);

    drawStarLayer(V, layer, W, H, p0, p1, psf);

    MP_SetPicture(V, W, H, src, dst);
    V.layer = layer;
    V.hy = MP_clamp(mp_finite_or(params->p[3][1], 0.5f), -4.0f, 5.0f);
    V.kR = MP_clamp(mp_finite_or(params->p[4][2], 0.2f), 0.0f, 1.0f);
    V.kG = MP_clamp(mp_finite_or(params->p[4][3], 0.3f), 0.0f, 1.0f);
    V.kB = MP_clamp(mp_finite_or(params->p[4][4], 0.5f), 0.0f, 1.0f);
    V.lumr = mp_finite_or(params->lumr, 0.299f);
    V.lumg = mp_finite_or(params->lumg, 0.587f);
    V.lumb = mp_finite_or(params->lumb, 0.114f);
    MP_SetLayer(V, params, layerRow);
    MP_RunBlocks(mpart::useFullTask(params, layerRow) ? MP_Task_calcPixelStars : MP_Task_calcPixelStarsReduced,
                 TaskParams, H, 8);
    return 0;
}

} // extern "C"
