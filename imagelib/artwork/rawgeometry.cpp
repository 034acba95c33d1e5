/*
 * The geometric correction of the RAW development: lens distortion,
 * perspective, rotation with zoom, keystones, stretches, aspect and shift in
 * one resampling. With the automatic zoom on, a bisection over twenty trial
 * zooms finds the smallest zoom at which every border pixel maps inside the
 * picture, testing only the outline and stopping each trial at the first
 * block with a pixel outside.
 */
#include "artwork/mp_artwork.h"
#include "MP_calc.h"

#include <algorithm>
#include <cmath>

using namespace mpart;

namespace {

constexpr int kMaxCoordTasks = 64;

struct RAWGeometryVars : MP_PictureVars {
    float E, K, a;  /* lens: distance term, zoom, raw value */
    float pv, ph;   /* perspective tilts */
    float alpha, m; /* rotation offset, 0.9995 / zoom */
    float kt, kl, st, sl;
    float q, sx, sy; /* aspect, shift */
    float cx, cy;
    int counters[kMaxCoordTasks];
};


inline bool lnOf(float a, float &out)
{
    if (!(a > 0.0f) || !std::isfinite(a))
        return false;
    out = logf(a);
    return true;
}

/* The source position of output pixel (x, y); false for a position that
 * has none (a perspective logarithm of a value that is not positive). */
inline bool mapPixel(const RAWGeometryVars &v, float x, float y, float &X, float &Y)
{
    const float W = (float)v.W, H = (float)v.H;
    const float J = std::min(W, H);
    float X1 = x, Y1 = y;
    if (v.a != 0.5f) {
        const float u = (x - v.cx) / J, w = (y - v.cy) / J;
        const float rho = std::sqrt(u * u + w * w + v.E * v.E);
        float U = v.a > 0.5f ? v.E / rho : rho / v.E;
        U = U * v.K;
        X1 = (x - W * 0.5f) * U + W * 0.5f;
        Y1 = (y - H * 0.5f) * U + H * 0.5f;
    }
    float z, e;
    if (!lnOf((1.0f / H) * v.pv * (Y1 - v.cy) + 1.0f, z))
        return false;
    const float X2 = X1 - (X1 - v.cx) * z;
    if (!lnOf((1.0f / W) * v.ph * (X2 - v.cx) + 1.0f, e))
        return false;
    const float Y2 = Y1 - (Y1 - v.cy) * z;
    const float dy = Y2 - (Y2 - v.cy) * e - v.cy;
    const float dx = X2 - (X2 - v.cx) * e - v.cx;
    const float phi = atan2f(dy, dx) + v.alpha;
    const float r = v.m * std::sqrt(dx * dx + dy * dy);
    float Y3 = r * cosf(phi) + v.cy;
    float X3 = v.cx - sinf(phi) * r;
    keystone(W, H, v.kt, v.kl, v.st, v.sl, false, X3, Y3);
    if (v.sl > 0.0f)
        X3 = X3 * (1.0f - 0.5f * v.sl);
    if (v.st > 0.0f)
        Y3 = Y3 * (1.0f - 0.5f * v.st);
    X = (X3 - v.cx) / (1.0f + v.q) + v.cx - v.sx * W;
    Y = (Y3 - v.cy) * (1.0f + v.q) + v.cy - v.sy * H;
    return true;
}

/* One pixel stricter than the other remapping kernels. */
inline bool insideRAW(const RAWGeometryVars &v, float X, float Y)
{
    return X >= 0.0f && Y >= 0.0f && X < (float)(v.W - 1) && Y < (float)(v.H - 1);
}

void setValues(RAWGeometryVars &v, const MP_Params *p, int W, int H)
{
    v.W = W;
    v.H = H;
    const float a = par(p, 0, 0);
    const float s = MP_sign(a - 0.5f) * powf(2.0f * std::fabs(a - 0.5f), 0.5f);
    const float L = 9.5f * powf(2.0f * std::fabs((s * 0.5f + 0.5f) - 0.5f), 0.25f);
    v.a = a;
    v.E = 10.0f - std::fabs(L);
    const float t = 2.0f * std::fabs(a - 0.5f);
    const float t2 = t * t;
    float K = 1.0f / (0.4f * t2 * t2 + 1.0f);
    if (a > 0.5f)
        K = 1.0f / K;
    v.K = K;
    v.pv = par(p, 1, 0) - 0.5f;
    v.ph = par(p, 2, 0) - 0.5f;
    v.alpha = (1.0f + (par(p, 3, 0) - 0.5f) / (-9.0f) + 0.5f - 0.75f) * 2.0f * kPi;
    v.q = (par(p, 5, 0) - 0.5f) * 2.0f * 0.2f;
    v.sx = (par(p, 6, 0) - 0.5f) * 2.0f * 0.2f;
    v.sy = (par(p, 6, 1) - 0.5f) * 2.0f * 0.2f;
    setCentre(v, W, H, p, 7);
    // Row 9 holds 1 minus the RAW values: (0.5 - cell) x 2 is (value - 0.5) x 2.
    v.kt = -keystoneValue(p->p[9][0]);
    v.kl = -keystoneValue(p->p[9][1]);
    v.st = -keystoneValue(p->p[9][2]);
    v.sl = -keystoneValue(p->p[9][3]);
}

inline float zoomFactor(float zoom) { return zoom > 0.0f ? (1.0f / zoom) * 0.9995f : 0.0f; }

/* Blocks and tasks of the passes: the frame's block count, T tasks each. */
int coordTasks() { return std::min(kMaxCoordTasks, MP_RowBandCount()); }

/* One trial of the automatic zoom: true when a border pixel maps outside. */
bool borderLeaves(RAWGeometryVars &V, TaskFuncParams &tp, MP_TaskFunc coord)
{
    const int H = V.H, T = coordTasks();
    const int nb = MP_BlockCount(H, MP_ThreadBands());
    int start = 0;
    for (int b = 0; b < nb; ++b) {
        int posted = 0;
        for (int l = 1; l <= T; ++l) {
            int end = (int)((float)l * (float)H / ((float)T * (float)nb) + (float)H * ((float)b / (float)nb));
            if (end > H || (b == nb - 1 && l == T))
                end = H;
            if (end <= start)
                continue;
            tp.y_start = start;
            tp.y_end = end;
            tp.aux1 = posted;
            V.counters[posted] = 0;
            C_AddTask(coord, tp);
            ++posted;
            start = end;
        }
        C_WaitTasks();
        long sum = 0;
        for (int i = 0; i < posted; ++i)
            sum += V.counters[i];
        if (sum != 0)
            return true;
    }
    return false;
}

} // namespace

extern "C" {

void MP_Task_calcPixelRAWGeometry(TaskFuncParams tp)
{
    const RAWGeometryVars &V = MP_VarsOf<RAWGeometryVars>(tp);
    const RAWGeometryVars &v = V;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t *row = v.dst + (size_t)y * v.W * 3;
        for (int x = 0; x < v.W; ++x) {
            float X, Y;
            MP_float3 c{0.0f, 0.0f, 0.0f};
            if (mapPixel(v, (float)x, (float)y, X, Y) && insideRAW(v, X, Y))
                c = MP_tex2D16intBilinear(v.W, v.H, v.src, X, Y);
            mp_put01(row + 3 * x, c);
        }
    }
}

void MP_Coord_calcPixelRAWGeometry(TaskFuncParams tp)
{
    RAWGeometryVars &V = MP_VarsOf<RAWGeometryVars>(tp);
    const RAWGeometryVars &v = V;
    int &count = V.counters[tp.aux1];
    count = 0;
    auto test = [&](int x, int y) {
        float X, Y;
        if (!mapPixel(v, (float)x, (float)y, X, Y) || !insideRAW(v, X, Y))
            ++count;
    };
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        if (y == 0 || y == v.H - 1) {
            for (int x = 0; x < v.W; ++x)
                test(x, y);
        } else {
            test(0, y);
            if (v.W > 1)
                test(v.W - 1, y);
        }
        if (count != 0)
            return;
    }
}

int MP_calcPixelRAWGeometry(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    RAWGeometryVars V{};
    MP_LibGuard guard;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    uint16_t *result = (uint16_t *)MP_UpdateBuffer(pictureBytes(W, H, 6));
    if (!result)
        return MP_ERR_MEMORY;
    setValues(V, params, W, H);
    V.src = src;
    V.dst = result;
    TaskFuncParams tp = {};
    tp.params = params;
    tp.vars = &V;

    float Z = 1.0f;
    if (MP_ParamInt(params->p[8][0], -1, 1) != 0) {
        float z = 5.01f, step = 5.0f;
        Z = 5.01f;
        for (int round = 0; round < 20; ++round) {
            V.m = zoomFactor(z);
            if (borderLeaves(V, tp, MP_Coord_calcPixelRAWGeometry)) {
                z += step;
            } else {
                Z = z;
                z -= step;
            }
            step *= 0.5f;
        }
    }
    V.m = zoomFactor(par(params, 4, 0, 0.0f) + Z);

    const int T = coordTasks();
    tp.y_start = 0;
    MP_ForEachBlockBand(
        H, MP_ThreadBands(), T,
        [&](int start, int end) {
            tp.y_start = start;
            tp.y_end = end;
            C_AddTask(MP_Task_calcPixelRAWGeometry, tp);
        },
        [&](int, int lastEnd) {
            C_WaitTasks();
            C_AddMessage(category, MP_BlockProgress(lastEnd, H));
        });
    copyResult(dst, result, W, H);
    return 0;
}

} // extern "C"
