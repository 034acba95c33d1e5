/*
 * Lens glow and lens flare: light of a point source added to the picture as
 * a set of spots on the line from the source through the picture centre.
 * Every spot is a superellipse (exponent P: 2 round, 1 a diamond, large
 * values square) with an angular ray pattern and one of five radial
 * profiles. The glow has two spots at the source, the flare twenty along the
 * line.
 *
 * The effect pass writes source plus light into the destination, per pixel,
 * so the two buffers may be the same. The layer blend and the selective
 * geometry then mix that result with a copy of the source in a second pass.
 */
#include "artwork/mp_artwork.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

struct LensVars : MP_PictureVars {
    const uint16_t *copy; /* the untouched source, for the blend */
    float I, S, shape, N, Q;
    float px, py;
    float cR, cG, cB;
    int layerType;
    float opacity;
};


struct SpotDef {
    float t, rho, aR, aG, aB, z;
    int type;
};

const SpotDef kGlowSpots[2] = {
    {0.0f, 2.0f, 1.0f, 1.0f, 1.0f, 1.0f, 2},
    {0.0f, 2.0f, 1.0f, 1.0f, 1.0f, 0.0f, 5},
};

const SpotDef kFlareSpots[20] = {
    {-0.72f, 0.11f, 0.12f, 0.12f, 0.26f, 0.5f, 3}, {-0.55f, 0.04f, 0.12f, 0.28f, 0.16f, 0.2f, 2},
    {-0.3f, 0.15f, 0.16f, 0.15f, 0.1f, 0.2f, 1},   {0.0f, 2.0f, 0.8f, 0.8f, 0.8f, 1.0f, 2},
    {0.0f, 2.0f, 0.8f, 0.8f, 0.8f, 0.0f, 5},       {0.0f, 0.43f, 0.08f, 0.04f, 0.04f, 0.3f, 4},
    {0.55f, 0.1f, 0.1f, 0.1f, 0.26f, 0.5f, 3},     {0.6f, 0.2f, 0.12f, 0.12f, 0.26f, 0.5f, 3},
    {0.65f, 0.13f, 0.15f, 0.2f, 0.25f, 0.5f, 3},   {0.9f, 0.11f, 0.18f, 0.17f, 0.12f, 0.5f, 3},
    {1.05f, 0.01f, 0.1f, 0.3f, 0.1f, 0.2f, 2},     {1.2f, 0.02f, 0.1f, 0.2f, 0.1f, 0.2f, 2},
    {1.38f, 0.12f, 0.18f, 0.17f, 0.12f, 0.5f, 3},  {1.53f, 0.17f, 0.18f, 0.17f, 0.12f, 0.5f, 3},
    {1.58f, 0.08f, 0.18f, 0.17f, 0.12f, 0.5f, 3},  {1.82f, 0.09f, 0.08f, 0.14f, 0.06f, 0.5f, 3},
    {1.85f, 0.04f, 0.06f, 0.08f, 0.16f, 0.2f, 2},  {2.3f, 0.28f, 0.19f, 0.17f, 0.04f, 0.5f, 3},
    {2.7f, 0.5f, 0.1f, 0.1f, 0.1f, 0.3f, 4},       {3.3f, 0.9f, 0.09f, 0.05f, 0.03f, 0.3f, 4},
};

/* A spot placed in the picture. */
struct Spot {
    float x, y, R, Rp, inv, inner;
    float col[3];
    float z;
    int type;
    int x0, x1; /* column span */
};

/* The spots of `defs` for the task variables, as every task sets them up. */
template <int N>
void placeSpots(const LensVars &v, const SpotDef (&defs)[N], Spot (&out)[N], float P, bool flare)
{
    const float ux = v.cR + 0.001f, uy = v.cG + 0.001f, uz = v.cB + 0.001f;
    const float len = std::sqrt(ux * ux + uy * uy + uz * uz);
    const float u[3] = {ux / len, uy / len, uz / len};
    const float W = (float)v.W, H = (float)v.H;
    for (int k = 0; k < N; ++k) {
        const SpotDef &d = defs[k];
        Spot &s = out[k];
        s.x = v.px * W + d.t * (0.5f * W - v.px * W);
        s.y = v.py * H + d.t * (0.5f * H - v.py * H);
        s.col[0] = v.I * d.aR * u[0];
        s.col[1] = v.I * d.aG * u[1];
        s.col[2] = v.I * d.aB * u[2];
        s.R = 0.5f * (float)std::min(v.W, v.H) * d.rho * 2.0f * v.S;
        s.Rp = std::pow(s.R, P);
        s.inv = s.Rp > 0.0f ? 1.0f / s.Rp : 1.0f;
        s.inner = flare && d.type == 4 ? std::pow(0.85f * s.R, P) : 0.0f;
        s.z = d.z;
        s.type = d.type;
        s.x0 = mpart::truncInt(s.x - s.R);
        s.x1 = mpart::truncInt(s.x + s.R);
    }
}

/* The profile value of a spot for ray-weighted distance g, or < 0: nothing. */
inline float profile(int type, float g)
{
    switch (type) {
    case 1: {
        const float h = 1.0f - g;
        return h < 0.9f ? h / 0.9f : (h - 0.9f) * -10.0f + 1.0f;
    }
    case 2: return g * g;
    case 3: {
        const float h = 1.0f - std::sqrt(std::sqrt(g * g * g));
        return h < 0.9f ? h / 0.9f : (h - 0.9f) * -10.0f + 1.0f;
    }
    case 4: {
        const float h = 1.0f - g;
        if (h < 0.9f)
            return -1.0f;
        return h < 0.95f ? (h - 0.9f) * 20.0f : (h - 0.95f) * -20.0f + 1.0f;
    }
    default: return g * g * g * g;
    }
}

/* Adds spot s's light at pixel (x, y) into c when d lies in its range. */
inline void addSpot(const Spot &s, float P, float N, float Q, int x, int y, bool flare, float c[3])
{
    const float dx = s.x - (float)x, dy = s.y - (float)y;
    const float d = std::pow(std::fabs(dx), P) + std::pow(std::fabs(dy), P);
    if (flare ? !(d > s.inner && d < s.Rp) : !(d < s.Rp))
        return;
    const float rho = 1.0f - std::sqrt(d * s.inv);
    const float g = ((Q * std::sin(std::atan2(dy, dx) * N) * 0.5f + 0.5f) * s.z + (1.0f - s.z)) * rho;
    const float v = profile(s.type, g);
    if (s.type == 4 && v < 0.0f)
        return;
    c[0] += v * s.col[0];
    c[1] += v * s.col[1];
    c[2] += v * s.col[2];
}

inline float shapeExponent(float shape) { return (0.5f + (shape - 0.5f) * 0.8f) * 4.0f; }

inline void store(uint16_t *d, const float c[3])
{
    for (int k = 0; k < 3; ++k)
        d[k] = mp_store01(c[k]);
}

/* The source copy, the values, the effect pass and, when needed, the blend. */
int lensKernel(int W, int H, uint16_t *src, uint16_t *dst, int srcBpp, MP_Params *params, bool flare,
               MP_TaskFunc effect, MP_TaskFunc blend)
{
    LensVars V{};
    MP_LibGuard lock;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    const size_t bytes = mpart::pictureBytes(W, H, srcBpp);
    uint16_t *copy = (uint16_t *)MP_UpdateBuffer(bytes);
    if (!copy)
        return MP_ERR_MEMORY;
    const int geoRow = 8, layerRow = 7;
    MP_calcPrepareGeometry(W, H, geoRow, params);
    std::memcpy(copy, src, (size_t)W * H * 3 * sizeof(uint16_t));

    const float p0 = MP_clamp(mp_finite_or(params->p[0][0], 0.6f), 0.0f, 1.0f);
    const float p3 = MP_clamp(mp_finite_or(params->p[3][0], flare ? 0.15f : 0.2f), 0.0f, 1.0f);
    V = LensVars{};
    MP_SetPicture(V, W, H, src, dst);
    V.copy = copy;
    V.I = flare ? 2.0f * p0 : p0;
    V.S = MP_clamp(mp_finite_or(params->p[1][0], 0.5f), 0.0f, 1.0f);
    V.shape = MP_clamp(mp_finite_or(params->p[2][0], 0.5f), 0.0f, 1.0f);
    V.N = flare ? (float)((int)(47.0f * (p3 + 0.01f)) + 3) : 47.0f * p3 + 3.0f;
    V.Q = MP_clamp(mp_finite_or(params->p[4][0], flare ? 0.2f : 0.3f), 0.0f, 1.0f);
    // A light far outside the picture adds nothing visible but stays finite.
    V.px = MP_clamp(mp_finite_or(params->p[5][0], flare ? 0.75f : 0.5f), -4.0f, 5.0f);
    V.py = MP_clamp(mp_finite_or(params->p[5][1], flare ? 0.35f : 0.5f), -4.0f, 5.0f);
    V.cR = MP_clamp(mp_finite_or(params->p[6][2], 1.0f), 0.0f, 1.0f);
    V.cG = MP_clamp(mp_finite_or(params->p[6][3], 1.0f), 0.0f, 1.0f);
    V.cB = MP_clamp(mp_finite_or(params->p[6][4], 1.0f), 0.0f, 1.0f);
    MP_SetLayer(V, params, layerRow);
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);

    MP_RunBlocks(effect, TaskParams, H, 1);
    if (mpart::useFullTask(params, layerRow))
        MP_RunBlocks(blend, TaskParams, H, 0);
    return 0;
}

void blendRows(TaskFuncParams tp)
{
    const LensVars &V = MP_VarsOf<LensVars>(tp);
    const LensVars &v = V;
    MP_FullTaskRect<MP_Outside::RoundTrip>(
        tp.params, v.copy, v.dst, v.W, 0, v.W, tp.y_start, tp.y_end, v.layerType, v.opacity,
        [&v](int x, int y, MP_float3, const uint16_t *) { return mp_pixel01(v.dst + ((size_t)y * v.W + x) * 3); });
}

} // namespace

extern "C" {

void MP_Task_calcPixelLensGlow(TaskFuncParams tp)
{
    const LensVars &V = MP_VarsOf<LensVars>(tp);
    const LensVars &v = V;
    const float P = shapeExponent(v.shape);
    Spot spots[2];
    placeSpots(v, kGlowSpots, spots, P, false);
    const Spot *used[2];
    int n = 0;
    for (const Spot &s : spots)
        if ((float)tp.y_start <= s.y + s.R && s.y - s.R < (float)tp.y_end)
            used[n++] = &s;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const size_t row = (size_t)y * v.W * 3;
        for (int x = 0; x < v.W; ++x) {
            const uint16_t *sp = v.src + row + 3 * (size_t)x;
            float c[3] = {sp[0] * kInv65535, sp[1] * kInv65535, sp[2] * kInv65535};
            for (int k = 0; k < n; ++k)
                addSpot(*used[k], P, v.N, v.Q, x, y, false, c);
            store(v.dst + row + 3 * (size_t)x, c);
        }
    }
}

void MP_Task_calcPixelLensFlare(TaskFuncParams tp)
{
    const LensVars &V = MP_VarsOf<LensVars>(tp);
    const LensVars &v = V;
    const float P = shapeExponent(v.shape);
    Spot spots[20];
    placeSpots(v, kFlareSpots, spots, P, true);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const Spot *used[20];
        int n = 0;
        for (const Spot &s : spots)
            if (s.y - s.R <= (float)y && (float)y <= s.y + s.R)
                used[n++] = &s;
        const size_t row = (size_t)y * v.W * 3;
        for (int x = 0; x < v.W; ++x) {
            const uint16_t *sp = v.src + row + 3 * (size_t)x;
            float c[3] = {sp[0] * kInv65535, sp[1] * kInv65535, sp[2] * kInv65535};
            for (int k = 0; k < n; ++k)
                if (x >= used[k]->x0 && x <= used[k]->x1)
                    addSpot(*used[k], P, v.N, v.Q, x, y, true, c);
            store(v.dst + row + 3 * (size_t)x, c);
        }
    }
}

void MP_Task_blendPixelLensGlow(TaskFuncParams tp) { blendRows(tp); }
void MP_Task_blendPixelLensFlare(TaskFuncParams tp) { blendRows(tp); }

int MP_calcPixelLensGlow(int W, int H, uint16_t *src, uint16_t *dst, int srcBpp, int, MP_Params *params)
{
    return lensKernel(W, H, src, dst, srcBpp, params, false, MP_Task_calcPixelLensGlow, MP_Task_blendPixelLensGlow);
}

int MP_calcPixelLensFlare(int W, int H, uint16_t *src, uint16_t *dst, int srcBpp, int, MP_Params *params)
{
    return lensKernel(W, H, src, dst, srcBpp, params, true, MP_Task_calcPixelLensFlare, MP_Task_blendPixelLensFlare);
}

} // extern "C"
