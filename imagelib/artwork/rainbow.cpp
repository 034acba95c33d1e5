/*
 * Rainbow: a ring segment around a centre below the chosen position, its
 * colours taken across the ring from a 23-step spectrum, its strength from a
 * wobbling radial profile through a power table, faded at both ends of the
 * arc and modulated along it, added to the picture.
 *
 * Every task reads and writes only its own pixels, so source and destination
 * may be the same buffer. Pixels outside the ring are rejected by two
 * comparisons of squared distances before any trigonometry.
 */
#include "artwork/mp_artwork.h"

#include <algorithm>
#include <cmath>

namespace {

struct RainbowVars : MP_PictureVars {
    float E;   /* intensity */
    float R;   /* radius factor */
    float kin; /* inner radius factor, the outer one is 2 - kin */
    float aL;  /* left end of the arc */
    float q;   /* right-end term: arc end 1 - q, fade start 0.9 - q */
    float px, py;
    int layerType;
    float opacity;
};


/* Spectrum across the band, inner edge (0) to outer edge (22), in 1/256;
 * the 24th entry only closes the interpolation at index 22. */
const float kRed[24] = {0,   135, 125, 69,  18,  8,   4,   5,   9,   27,  70, 135,
                        196, 235, 250, 253, 254, 254, 253, 253, 250, 176, 0,  0};
const float kGreen[24] = {0,   2,   6,   21,  57,  118, 183, 229, 248, 253, 254, 254,
                          252, 247, 234, 209, 172, 126, 83,  49,  26,  12,  0,   0};
const float kBlue[24] = {0, 127, 182, 228, 244, 249, 238, 203, 143, 78, 31, 10,
                         5, 4,   4,   4,   5,   11,  19,  25,  21,  12, 0,  0};

/* Per-task geometry of the ring. */
struct Ring {
    float cx, cy, rin2, rout2, kin, kout, gR, gK, aL, aR, aF, E;

    explicit Ring(const RainbowVars &v)
    {
        const float M = (float)std::max(v.W, v.H);
        cx = v.px * (float)v.W;
        cy = (v.py + 0.3f) * (float)v.H;
        kin = v.kin;
        kout = 2.0f - v.kin;
        const float rin = M * v.R * kin, rout = M * v.R * kout;
        rin2 = rin * rin;
        rout2 = rout * rout;
        gR = rout2 > 0.0f ? 1.0f / rout2 : 1.0f;
        gK = kout - kin > 0.0f ? 1.0f / (kout - kin) : 1.0f;
        aL = v.aL;
        aR = 1.0f - v.q;
        aF = 0.9f - v.q;
        E = v.E;
    }

    /* The rainbow over source colour s at pixel (x, y), or false outside. */
    bool effect(int x, int y, MP_float3 s, MP_float3 &out) const
    {
        const float dx = cx - (float)x, dy = cy - (float)y;
        const float m = dx * dx + dy * dy;
        if (!(m > rin2 && m < rout2))
            return false;
        const float a = std::atan2(dy, dx) / mpart::kPi;
        if (!(a >= aL && a <= aR))
            return false;
        const float t = (std::sqrt(m * gR) * kout - kin) * gK;
        const float e = 1.0f + 0.03f * (std::sin(6.35f * a * mpart::kPi) + std::cos(5.39f * a * mpart::kPi));
        float u;
        if (t - 0.5f > 0.0f)
            u = 0.5f + 0.5f * std::pow(2.0f * (t - 0.5f), e);
        else
            u = 0.5f - 0.5f * std::pow(std::max(0.0f, 2.0f * (0.5f - t)), e);
        const float v = 22.0f * u;
        const int k =
            std::min(65535, std::max(0, mpart::truncInt((std::fabs(v - 11.0f) * -0.0909091f + 1.0f) * 65535.0f)));
        float w = MP_temp2_table[k];
        const int i = std::min(22, std::max(0, mpart::truncInt(v)));
        const float f = v - (float)i;
        const float col[3] = {(kRed[i] * (1.0f - f) + kRed[i + 1] * f) / 256.0f,
                              (kGreen[i] * (1.0f - f) + kGreen[i + 1] * f) / 256.0f,
                              (kBlue[i] * (1.0f - f) + kBlue[i + 1] * f) / 256.0f};
        if (a < aL + 0.1f)
            w *= std::pow(std::max(0.0f, (a - aL) * 10.0f), 0.75f);
        if (a > aF)
            w *= std::pow(std::max(0.0f, (a - aF) * -10.0f + 1.0f), 0.75f);
        const float A =
            ((std::sin(7.31f * a * mpart::kPi) + std::cos(5.73f * a * mpart::kPi)) * 0.5f * 0.29f + 0.3f) * w;
        const float ew = E * w;
        out = MP_float3{s.x + ew * (col[0] * (1.0f - A) + 0.5f * A), s.y + ew * (col[1] * (1.0f - A) + 0.5f * A),
                        s.z + ew * (col[2] * (1.0f - A) + 0.5f * A)};
        return true;
    }
};

} // namespace

extern "C" {

void MP_TaskPre1_calcPixelRegenbogen(TaskFuncParams tp)
{
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp2_table[i] = std::pow((float)i / 65535.0f, 0.85f);
}

void MP_Task_calcPixelRegenbogenReduced(TaskFuncParams tp)
{
    const RainbowVars &V = MP_VarsOf<RainbowVars>(tp);
    const RainbowVars &v = V;
    const Ring ring(v);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t *srow = v.src + (size_t)y * v.W * 3;
        uint16_t *drow = v.dst + (size_t)y * v.W * 3;
        for (int x = 0; x < v.W; ++x) {
            const MP_float3 s = mp_pixel01(srow + 3 * x);
            MP_float3 e;
            if (!ring.effect(x, y, s, e))
                e = s;
            mp_put01(drow + 3 * x, e);
        }
    }
}

void MP_Task_calcPixelRegenbogen(TaskFuncParams tp)
{
    const RainbowVars &V = MP_VarsOf<RainbowVars>(tp);
    const RainbowVars &v = V;
    const Ring ring(v);
    MP_FullTaskRows(tp, v.src, v.dst, v.W, v.layerType, v.opacity, [&](int x, int y, MP_float3 s) {
        MP_float3 e;
        if (!ring.effect(x, y, s, e))
            return s;
        return MP_float3{std::min(1.0f, e.x), std::min(1.0f, e.y), std::min(1.0f, e.z)};
    });
}

int MP_calcPixelRegenbogen(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    RainbowVars V{};
    MP_LibGuard lock;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    const int geoRow = MP_ROW_GEO_Regenbogen, layerRow = 6;
    MP_calcPrepareGeometry(W, H, geoRow, params);

    V = RainbowVars{};
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunTableBands(MP_TaskPre1_calcPixelRegenbogen, TaskParams);

    MP_SetPicture(V, W, H, src, dst);
    V.E = MP_clamp(mp_finite_or(params->p[0][0], 0.5f), 0.0f, 1.0f);
    V.R = MP_clamp(mp_finite_or(params->p[1][0], 0.5f), 0.0f, 1.0f);
    V.kin = 1.0f - (0.01f + 0.24f * MP_clamp(mp_finite_or(params->p[2][0], 0.4f), 0.0f, 1.0f));
    V.aL = 0.4f * MP_clamp(mp_finite_or(params->p[3][0], 0.1f), 0.0f, 1.0f);
    V.q = 0.5f - (0.4f * MP_clamp(mp_finite_or(params->p[4][0], 0.9f), 0.0f, 1.0f) + 0.1f);
    // A centre far outside the picture draws nothing but stays finite.
    V.px = MP_clamp(mp_finite_or(params->p[5][0], 0.5f), -4.0f, 5.0f);
    V.py = MP_clamp(mp_finite_or(params->p[5][1], 0.5f), -4.0f, 5.0f);
    MP_SetLayer(V, params, layerRow);
    MP_RunBlocks(mpart::useFullTask(params, layerRow) ? MP_Task_calcPixelRegenbogen
                                                      : MP_Task_calcPixelRegenbogenReduced,
                 TaskParams, H, 8);
    return 0;
}

} // extern "C"
