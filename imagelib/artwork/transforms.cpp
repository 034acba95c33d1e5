/*
 * Geometric transforms: rotation with twist and zoom, horizon straightening,
 * shrinking into a black frame, offset with wrap-around, perspective and
 * keystone correction. Each maps every output pixel back to a source
 * position (black outside the picture) and computes into the scratch
 * picture, so the destination may be the source.
 */
#include "artwork/mp_artwork.h"

#include <cmath>

using namespace mpart;

namespace {

/* Rotation about a centre by `angle`, plus `twist` per pixel of scaled
 * radius; m = 0.9995 / zoom. Shared by the rotation, the horizon and the
 * kaleidoscope passes. */
struct PolarMap : CentredRows {
    float angle, twist, m;
    bool at(const Row &r, int x, float &X, float &Y) const
    {
        const float dx = (float)x - cx;
        const float rho = std::sqrt(dx * dx + r.dy * r.dy) * m;
        const float a = atan2f(r.dy, dx) + angle + twist * rho;
        float s, c;
        tableSinCos(a, s, c);
        X = cx - s * rho;
        Y = c * rho + cy;
        return true;
    }
};

/* Scaling by m about a centre. */
struct ShrinkMap {
    float cx, cy, m;
    struct Row {
        float Y;
    };
    Row row(int y) const { return Row{((float)y - cy) * m + cy}; }
    bool at(const Row &r, int x, float &X, float &Y) const
    {
        X = ((float)x - cx) * m + cx;
        Y = r.Y;
        return true;
    }
};

/* Shift by fractions of the picture size; the sampler wraps. */
struct OffsetMap {
    float sx, sy;
    struct Row {
        float Y;
    };
    Row row(int y) const { return Row{(float)y + sy}; }
    bool at(const Row &r, int x, float &X, float &Y) const
    {
        X = (float)x + sx;
        Y = r.Y;
        return true;
    }
};

/* ln(a) for a > 0; false for a position whose logarithm has no value
 * (only reachable with values outside the sliders' ranges). */
inline bool logOf(float a, float &out)
{
    if (!(a > 0.0f) || !std::isfinite(a))
        return false;
    out = logf(a);
    return true;
}

struct PerspectiveMap {
    float v, h, c, cx, cy, invW, invH;
    struct Row {
        bool ok;
        float u, t, d;
    };
    Row row(int y) const
    {
        Row r{};
        float t = ((float)y - cy) * c + cy;
        r.ok = logOf(invH * v * (t - cy) + 1.0f, r.u);
        t = t - (t - cy) * r.u;
        r.t = t;
        r.d = t - cy;
        return r;
    }
    bool at(const Row &r, int x, float &X, float &Y) const
    {
        if (!r.ok)
            return false;
        X = ((float)x - cx) * c + cx;
        X = X - (X - cx) * r.u;
        float e;
        if (!logOf(invW * h * (X - cx) + 1.0f, e))
            return false;
        X = X - (X - cx) * e;
        Y = r.t - e * r.d;
        return true;
    }
};

} // namespace

namespace mpart {

/* Keystone and stretch steps on (X, Y), in this order: keystone top-bottom
 * kt, keystone left-right kl, stretch top-bottom st (a positive value only
 * when `positiveStretch`), stretch left-right sl likewise. The RAW geometry
 * applies the positive stretches after its aspect step itself. */
void keystone(float W, float H, float kt, float kl, float st, float sl, bool positiveStretch, float &X, float &Y)
{
    if (kt < 0.0f) {
        const float Yw = (2.0f / (2.0f - Y / H) - 1.0f) * (-kt) * H + (1.0f + kt) * Y;
        const float a = -kt * (W * 0.25f) * (1.0f - Yw / H);
        X = X / W * (W - 2.0f * a) + a;
        Y = Yw;
    } else if (kt > 0.0f) {
        Y = (1.0f - (2.0f / (Y / H + 1.0f) - 1.0f)) * kt * H + (1.0f - kt) * Y;
        const float b = Y / H * (W * 0.25f * kt);
        X = b + X / W * (W - 2.0f * b);
    }
    if (kl < 0.0f) {
        const float X1 = (2.0f / (2.0f - X / W) - 1.0f) * (-kl) * W + (kl + 1.0f) * X;
        const float c = -kl * (H * 0.25f) * (1.0f - X1 / W);
        Y = c + Y / H * (H - 2.0f * c);
        X = X1;
    } else if (kl > 0.0f) {
        const float X1 = (1.0f - (2.0f / (X / W + 1.0f) - 1.0f)) * kl * W + (1.0f - kl) * X;
        const float c = X1 / W * (H * 0.25f * kl);
        Y = c + Y / H * (H - 2.0f * c);
        X = X1;
    }
    if (st < 0.0f)
        Y = H - (H - Y) * (1.0f + 0.5f * st);
    else if (st > 0.0f && positiveStretch)
        Y = Y * (1.0f - 0.5f * st);
    if (sl < 0.0f)
        X = W - (W - X) * (1.0f + 0.5f * sl);
    else if (sl > 0.0f && positiveStretch)
        X = X * (1.0f - 0.5f * sl);
}

/* A keystone or stretch value from a slider cell, limited to -1..1 (the
 * slider's range: beyond it the curves divide by zero). */
float keystoneValue(float cell) { return MP_clamp((mp_finite_or(cell, 0.5f) - 0.5f) * 2.0f, -1.0f, 1.0f); }

} // namespace mpart

namespace {

struct TrapezMap {
    float W, H, kt, kl, st, sl;
    struct Row {
        int y;
    };
    Row row(int y) const { return Row{y}; }
    bool at(const Row &r, int x, float &X, float &Y) const
    {
        X = (float)x;
        Y = (float)r.y;
        keystone(W, H, kt, kl, st, sl, true, X, Y);
        return true;
    }
};

/* 1/zoom x 0.9995, or 0 for a zoom that is not positive (a damaged row). */
inline float zoomFactor(float zoom) { return zoom > 0.0f ? (1.0f / zoom) * 0.9995f : 0.0f; }

} // namespace

extern "C" {

MP_REMAP_TASKS(Rotate, PolarMap, false)
MP_REMAP_TASKS(Horizon, PolarMap, false)
MP_REMAP_TASKS(AddFrame, ShrinkMap, false)
MP_REMAP_TASKS(Offset, OffsetMap, true)
MP_REMAP_TASKS(Perspective, PerspectiveMap, false)
MP_REMAP_TASKS(Trapez, TrapezMap, false)

} // extern "C"

namespace {

void setupRotate(RemapVars<PolarMap> &v, int W, int H, MP_Params *params)
{
    fillSineTable(MP_TaskPre1_calcPixelRotate);
    PolarMap &m = v.map;
    m.angle = (1.0f - par(params, 0, 0) - 0.75f) * 2.0f * kPi;
    m.twist = (1.0f - par(params, 1, 0) - 0.5f) * 0.01f / params->previewscalingfactor;
    m.m = zoomFactor(1.0f + par(params, 2, 0, 0.0f));
    setCentre(m, W, H, params, 3);
}

void setupHorizon(RemapVars<PolarMap> &v, int W, int H, MP_Params *params)
{
    fillSineTable(MP_TaskPre1_calcPixelHorizon);
    PolarMap &m = v.map;
    m.angle = ((par(params, 0, 0) - 0.5f) / (-18.0f) + 1.0f + 0.5f - 0.75f) * 2.0f * kPi;
    m.twist = 0.0f;
    m.m = zoomFactor(1.0f + par(params, 1, 0, 0.0f));
    setCentre(m, W, H, params, 2);
}

void setupAddFrame(RemapVars<ShrinkMap> &v, int W, int H, MP_Params *params)
{
    fillSineTable(MP_TaskPre1_calcPixelRotate);
    ShrinkMap &m = v.map;
    m.m = zoomFactor(0.5f + par(params, 0, 0, 0.9f) * 0.5f);
    setCentre(m, W, H, params, 1);
}

void setupOffset(RemapVars<OffsetMap> &v, int W, int H, MP_Params *params)
{
    v.map.sx = (par(params, 0, 0) - 0.5f) * (float)W;
    v.map.sy = (par(params, 1, 0) - 0.5f) * (float)H;
}

void setupPerspective(RemapVars<PerspectiveMap> &v, int W, int H, MP_Params *params)
{
    PerspectiveMap &m = v.map;
    m.v = -(par(params, 0, 0) - 0.5f);
    m.h = -(par(params, 1, 0) - 0.5f);
    const float z = par(params, 2, 0, 0.0f) + 1.0f;
    m.c = z > 0.0f ? 1.0f / z : 0.0f;
    setCentre(m, W, H, params, 3);
    m.invW = 1.0f / (float)W;
    m.invH = 1.0f / (float)H;
}

void setupTrapez(RemapVars<TrapezMap> &v, int W, int H, MP_Params *params)
{
    TrapezMap &m = v.map;
    m.W = (float)W;
    m.H = (float)H;
    m.kt = keystoneValue(params->p[0][0]);
    m.kl = keystoneValue(params->p[1][0]);
    m.st = keystoneValue(params->p[2][0]);
    m.sl = keystoneValue(params->p[3][0]);
}

} // namespace

extern "C" {

MP_REMAP_KERNEL(Rotate, 4, PolarMap, setupRotate)

MP_REMAP_KERNEL(Horizon, 3, PolarMap, setupHorizon)

MP_REMAP_KERNEL(AddFrame, 2, ShrinkMap, setupAddFrame)

MP_REMAP_KERNEL(Offset, 2, OffsetMap, setupOffset)

MP_REMAP_KERNEL(Perspective, 4, PerspectiveMap, setupPerspective)

MP_REMAP_KERNEL(Trapez, 4, TrapezMap, setupTrapez)

} // extern "C"
