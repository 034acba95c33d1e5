/*
 * Light drawing: the picture's outlines drawn in their own colours as lines
 * of light. An edge detector keeps the source colour where the picture has
 * contrast; ever softer copies of these edges (one edge picture blurred step
 * by step) are summed into a glow, which is added to a dimmed copy of the
 * picture.
 */
#include "artwork/mp_artwork.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// The entry point fills one of these records and passes its address to three row tasks that share
// two heap pictures. The first task derives edges from src. The second adds edges into acc once
// per glow layer, and edges is blurred in place between those passes. The last task mixes src with
// acc and leaves the finished pixel in acc. Because dst is written only by the closing copy, the
// failure returns leave it untouched.
struct LightPaintVars {
    int W, H;
    const uint16_t *src;
    uint16_t *edges;
    uint16_t *acc;
    float c;    /* edge threshold */
    float w;    /* weight of the current glow layer */
    float f;    /* grey share */
    float a;    /* glow gain */
    float beta; /* share of the source kept */
    int layerType;
    float opacity;
};


// Mean of the three channels in 0..1. Coordinates are held to the picture, so neighbours beyond
// the border repeat the border pixel and the frame itself gives no false edge.
inline float grey(const LightPaintVars &v, int x, int y)
{
    x = std::min(std::max(x, 0), v.W - 1);
    y = std::min(std::max(y, 0), v.H - 1);
    const uint16_t *s = v.src + ((size_t)y * v.W + x) * 3;
    return (float)((int)s[0] + (int)s[1] + (int)s[2]) * (1.0f / 65535.0f) / 3.0f;
}

} // namespace

extern "C" {

void MP_TaskSobel_calcPixelLightPaint(TaskFuncParams tp)
{
    const LightPaintVars &V = MP_VarsOf<LightPaintVars>(tp);
    const LightPaintVars &v = V;
    // Stretches gradients from c..1 to 0..1. With c = 0.2375, inv is about 1.31, so a gradient of
    // 0.5 gives u of about 0.34. The entry point holds c to 0.95, which limits inv to about 20.
    const float inv = v.c < 1.0f ? 1.0f / (1.0f - v.c) : 0.0f;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.W; ++x) {
            const float a = grey(v, x - 1, y - 1), b = grey(v, x, y - 1), c = grey(v, x + 1, y - 1);
            const float d = grey(v, x - 1, y), e = grey(v, x + 1, y);
            const float f = grey(v, x - 1, y + 1), g = grey(v, x, y + 1), h = grey(v, x + 1, y + 1);
            // The weights are 1, 3, 1 on each side. A black-to-white vertical step gives |gx| = 5
            // and gy = 0, which is why u needs its upper clamp.
            const float gx = a - c + 3.0f * (d - e) + f - h;
            const float gy = 3.0f * b + a + c - f - 3.0f * g - h;
            const float u = MP_clamp((std::sqrt(gx * gx + gy * gy) - v.c) * inv, 0.0f, 1.0f);
            const size_t i = ((size_t)y * v.W + x) * 3;
            for (int k = 0; k < 3; ++k)
                v.edges[i + k] = (uint16_t)(int)((float)v.src[i + k] * u);
        }
}

void MP_TaskAdd_calcPixelLightPaint(TaskFuncParams tp)
{
    const LightPaintVars &V = MP_VarsOf<LightPaintVars>(tp);
    const LightPaintVars &v = V;
    const size_t from = (size_t)tp.y_start * v.W * 3, to = (size_t)tp.y_end * v.W * 3;
    for (size_t i = from; i < to; ++i) {
        // Summed in float and held to 65535 before the cast: 60000 + 40000 * 0.3 = 72000 would not
        // fit 16 bits.
        const float s = (float)v.acc[i] + (float)v.edges[i] * v.w;
        v.acc[i] = s >= 65535.0f ? 65535 : (uint16_t)(int)s;
    }
}

/* Columns aux1, aux1 + aux2, ... of rows y_start..y_end. */
void MP_TaskBlend_calcPixelLightPaint(TaskFuncParams tp)
{
    const LightPaintVars &V = MP_VarsOf<LightPaintVars>(tp);
    const LightPaintVars &v = V;
    const bool geometry = tp.params->geometry_needed > 0;
    // A step of 0 would never end the column loop.
    const int step = std::max(1, tp.aux2);
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = tp.aux1; x < v.W; x += step) {
            const size_t i = ((size_t)y * v.W + x) * 3;
            const uint16_t *sp = v.src + i;
            uint16_t *ap = v.acc + i;
            float o;
            if (mp_geometry_skip(geometry, x, y, tp.params, sp, ap, &o))
                continue;
            const MP_float3 s = mp_pixel01(sp), A = mp_pixel01(ap);
            // Each channel moves towards the glow's mean by the share f. With f = 1 the glow is
            // grey, with 0 it keeps its colours, and with -1 its colours are spread: 0.6 against a
            // mean of 0.3 becomes about 0.9.
            const float m = (A.x + A.y + A.z) * 0.3333f * v.f;
            MP_float3 e{s.x * v.beta + (A.x * (1.0f - v.f) + m) * v.a, s.y * v.beta + (A.y * (1.0f - v.f) + m) * v.a,
                        s.z * v.beta + (A.z * (1.0f - v.f) + m) * v.a};
            if (o < 1.0f)
                e = mp_geometry_blend(s, e, o);
            e = MP_float3{std::min(e.x, 1.0f), std::min(e.y, 1.0f), std::min(e.z, 1.0f)};
            MP_float3 r = mp_layer_method_opacity(v.layerType, s, e, v.opacity);
            if (o < 1.0f)
                r = mp_geometry_blend(s, r, o);
            // Overwriting the glow in place works because a pixel reads no neighbour in acc.
            mp_put01(ap, r);
        }
}

int MP_calcPixelLightPaint(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    LightPaintVars V{};
    MP_LibGuard lock;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    const size_t n = (size_t)W * (size_t)H * 3;
    uint16_t *edges = (uint16_t *)std::malloc(n * sizeof(uint16_t));
    uint16_t *acc = (uint16_t *)std::malloc(n * sizeof(uint16_t));
    if (!edges || !acc) {
        std::free(edges);
        std::free(acc);
        return MP_ERR_MEMORY;
    }
    const int geoRow = MP_ROW_GEO_LightPaint, layerRow = 5;
    MP_calcPrepareGeometry(W, H, geoRow, params);
    const float psf = MP_clamp(mp_finite_or(params->previewscalingfactor, 1.0f), 0.0f, 64.0f);
    V = LightPaintVars{};
    V.W = W;
    V.H = H;
    V.src = src;
    V.edges = edges;
    V.acc = acc;
    V.a = 6.0f * MP_clamp(mp_finite_or(params->p[0][0], 0.75f), 0.0f, 1.0f) * (1.0f - 0.3f * psf);
    V.c = 0.95f * MP_clamp(mp_finite_or(params->p[1][0], 0.25f), 0.0f, 1.0f);
    V.f = 1.0f - 2.0f * MP_clamp(mp_finite_or(params->p[2][0], 0.5f), 0.0f, 1.0f);
    // Gives 1 to 10 layers; the default 0.223 gives 3.
    const int layers = 1 + MP_ParamInt(9.0f * MP_clamp(mp_finite_or(params->p[3][0], 0.223f), 0.0f, 1.0f), 0, 9);
    V.beta = MP_clamp(mp_finite_or(params->p[4][0], 0.0f), 0.0f, 1.0f);
    MP_SetLayer(V, params, layerRow);
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);

    MP_RunBlocks(MP_TaskSobel_calcPixelLightPaint, TaskParams, H, 0);
    C_AddMessage(category, progressstart + 0.25f * progressdelta);
    // The add task accumulates, and malloc leaves the memory undefined.
    std::memset(acc, 0, n * sizeof(uint16_t));
    for (int i = 0; i < layers; ++i) {
        V.w = (0.3f - 0.01f * (float)i) * std::pow(psf, 0.85f);
        MP_RunBlocks(MP_TaskAdd_calcPixelLightPaint, TaskParams, H, 0);
        // Adding comes before blurring, so the first layer is the sharp edges. The blur after the
        // last layer is skipped, since nothing would read it.
        if (i < layers - 1 && MP_MT_BlurUnsignedShort3BufferKernelSize(MP_ParamInt(30.0f * psf, 0, 1 << 20), 2, W, H,
                                                                       edges, edges, 6, 6) < 0) {
            std::free(edges);
            std::free(acc);
            return MP_ERR_STEP;
        }
        C_AddMessage(category, progressstart + (0.25f + 0.5f * (float)(i + 1) / (float)layers) * progressdelta);
    }

    // Final pass: each band of rows goes to all tasks at once, each task
    // taking every (tasks)-th column.
    const int T = MP_ThreadBands(), tasks = MP_RowBandCount();
    // Bands hold roughly 64 rows per thread: H = 1080 with T = 8 gives 2 waves of 540 rows.
    const int waves = std::max(1, (int)((float)H / (64.0f * (float)T)));
    for (int j = 1; j <= waves; ++j) {
        const int y0 = std::min(H, (int)((float)(j - 1) / (float)waves * (float)H));
        // The last wave ends exactly at H, so float rounding cannot drop the bottom rows.
        const int y1 = j == waves ? H : std::min(H, (int)((float)j / (float)waves * (float)H));
        if (y1 <= y0)
            continue;
        for (int k = 0; k < tasks; ++k) {
            TaskParams.y_start = y0;
            TaskParams.y_end = y1;
            TaskParams.aux1 = k;
            TaskParams.aux2 = tasks;
            C_AddTask(MP_TaskBlend_calcPixelLightPaint, TaskParams);
        }
        // All tasks of a band must end before acc is copied and freed below.
        C_WaitTasks();
    }
    C_AddMessage(category, progressstart + progressdelta);
    std::memcpy(dst, acc, n * sizeof(uint16_t));
    std::free(edges);
    std::free(acc);
    return 0;
}

} // extern "C"
