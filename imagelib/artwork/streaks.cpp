/*
 * Streak effects: Kirlian glow, fire and smoke. The picture's structure is
 * drawn with walks that start at every seed pixel and follow the luminance
 * gradients of a local-contrast-reduced copy of the picture; the walks
 * deposit decaying light (Kirlian, fire) or smoke density into an
 * accumulator that a merge then lays over the picture.
 *
 * Fire and smoke walk upwards, one task per set of picture columns. They
 * read the caller's source in place through column-major indices and never
 * write it.
 *
 * Walks of different tasks can reach the same accumulator entry at the same
 * moment, so every deposit is an atomic addition into a fixed-point
 * accumulator (1/2^32 steps in 64 bits): none is lost, and since integer
 * additions give the same sum in any order, the glow is the same for every
 * thread count and every order the tasks run in. The accumulator is turned
 * into floats in place once the walks are done.
 */
#include "artwork/mp_artwork.h"
#include "tone/mp_tone.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

enum class Kind { Kirlian, Fire, Smoke };

constexpr int kReliefMax = 50; /* the relief rows hold offsets -50..50 */

struct StreakVars {
    Kind kind;
    int W, H;
    int R;               /* gradient radius */
    const uint16_t *src; /* caller's source */
    uint16_t *dst;
    const uint16_t *base; /* local-contrast-reduced copy */
    float *grey;
    uint16_t *grad;     /* words: horizontal, contrast, vertical */
    float *acc;         /* glow (3 per pixel) or density (1 per pixel) */
    int64_t *fixacc;    /* the same memory while the walks deposit */
    const short *rnd;   /* Kirlian's random field */
    const float *field; /* smoke field: fx, fy, tx, ty */
    short lx[2 * MP_MAX_KERNEL_HEIGHT + 1];
    float lumr, lumg, lumb;
    int wr, wg, wb;
    float g, h;     /* start weight, decay per step */
    int m;          /* step cap */
    float bs, e, u; /* Kirlian: basis, cohesion, unrest */
    float pull;     /* fire / smoke gradient pull */
    float wind;
    float colour[3];
    float factor; /* merge strength */
    const uint16_t *mergeSrc;
    int layerType;
    float opacity;
    bool fixed; /* fixed-point walks */
    int L;      /* averaging walks: step budget */
    float c;    /* averaging walks: cohesion */
    MP_Params *params;
};


/* Fixed-point deposits: 2^32 steps per unit; a deposit that is no number
 * or beyond 2^30 units is left out (none comes near it). */
constexpr double kAccScale = 4294967296.0;
constexpr double kAccLimit = 4611686018427387904.0;

inline void atomicAdd(int64_t *p, float v)
{
    const double d = (double)v * kAccScale;
    if (!(d > -kAccLimit && d < kAccLimit))
        return;
    __atomic_fetch_add(p, (int64_t)d, __ATOMIC_RELAXED);
}

/* Turns the n fixed-point entries of the accumulator into n floats at the
 * start of the same memory: entry i is read before float i is written, and
 * float i lies in the bytes of entry i / 2, read before. */
void fixedToFloat(void *mem, size_t n)
{
    unsigned char *b = static_cast<unsigned char *>(mem);
    for (size_t i = 0; i < n; ++i) {
        int64_t q;
        std::memcpy(&q, b + i * sizeof(int64_t), sizeof q);
        const float f = (float)((double)q / kAccScale);
        std::memcpy(b + i * sizeof(float), &f, sizeof f);
    }
}

/* Fixed-point walks: positions and velocities in 1/32768 pixel, so the
 * pixel of a position is its value shifted right by 15 (a scale of 32767
 * would put every streak one pixel left of and above its seed). */
constexpr float kFix = 32768.0f;

/* The colour a streak lays down: it starts at the seed pixel's colour and
 * reaches the streak colour after len deposits; each deposit adds the colour
 * times the weight q into the accumulator (atomically, since streaks of
 * different tasks cross) and the weight falls by the factor h. */
struct StreakInk {
    const StreakVars &v;
    float k[3], dk[3], q;
    StreakInk(const StreakVars &sv, const uint16_t *seed, float len) : v(sv), q(sv.g)
    {
        for (int c = 0; c < 3; ++c) {
            k[c] = (float)seed[c] / 65535.0f;
            dk[c] = (v.colour[c] - k[c]) / len;
        }
    }
    void deposit(int px, int py)
    {
        int64_t *a = v.fixacc + ((size_t)py * v.W + px) * 3;
        atomicAdd(a, k[0] * q);
        atomicAdd(a + 1, k[1] * q);
        atomicAdd(a + 2, k[2] * q);
        q *= v.h;
        k[0] += dk[0];
        k[1] += dk[1];
        k[2] += dk[2];
    }
};

inline const float *reliefRow(int r) { return localexp + (size_t)r * MP_LOCALEXP_SIZE + kReliefMax; }


/* Step cap: multiplications of g by h until below 0.0001, at most cap. */
int stepCap(float g, float h, int cap)
{
    if (!(g >= 0.0001f))
        return 0;
    int m = 0;
    float q = g;
    while (q >= 0.0001f && m < cap) {
        q *= h;
        ++m;
    }
    return m;
}

double timerStart() { return MP_UI_GetActualTime(); }
void timerPrint(double t0, const char *what) { MP_LogTiming("%8.2f ms %s\r\n", MP_UI_CalcTimeDifference(t0), what); }


/* One coordinate of a walk: its position and velocity, in whole pixels as
 * floats, or in 1/32768 pixel as integers (the fixed-point walks). step()
 * adds the pull to the velocity and the velocity to the position, and says
 * whether the pixel reached still lies within 0..N-1. */
struct FloatAxis {
    float p, v;
    FloatAxis(float pos, float vel) : p(pos), v(vel) {}
    int cell() const { return (int)p; }
    bool step(float pull, int N)
    {
        v += pull;
        p += v;
        return (int)p >= 0 && (int)p < N;
    }
};

struct FixedAxis {
    int p, v;
    FixedAxis(float pos, float vel) : p((int)(kFix * pos)), v((int)(kFix * vel)) {}
    int cell() const { return p >> 15; }
    bool step(float pull, int N)
    {
        v += (int)(pull * kFix);
        p += v;
        return !(p < 0 || (p >> 15) >= N);
    }
};

/* A walk through the picture: visit(cx, cy) at every pixel reached, until it
 * says stop; then pull(cx, cy, ax, ay) gives the pulls of the step, taken
 * vertically first when yFirst, and the walk ends where it leaves the
 * picture. */
template <class Axis, class Visit, class Pull>
inline void walk(Axis X, Axis Y, bool yFirst, int W, int H, Visit &&visit, Pull &&pull)
{
    for (;;) {
        const int cx = X.cell(), cy = Y.cell();
        if (!visit(cx, cy))
            return;
        float ax, ay;
        pull(cx, cy, ax, ay);
        if (yFirst) {
            if (!Y.step(ay, H) || !X.step(ax, W))
                return;
        } else if (!X.step(ax, W) || !Y.step(ay, H)) {
            return;
        }
    }
}

/* Averaging walks: each seed of rows y_start..y_end, columns aux1, aux1 +
 * aux2, ..., gets the mean source colour along its own walk. Fluid walks
 * move vertically first, with twice the horizontal pull and an upward
 * drift. Every task writes only its own seeds' entries. */
template <bool Fluid>
void averagingWalks(const StreakVars &V, const TaskFuncParams &tp)
{
    const StreakVars &v = V;
    const int W = v.W, H = v.H, step = std::max(1, tp.aux2);
    const bool geometry = v.params->geometry_needed > 0;
    const float hmul = Fluid ? 2.0f : 1.0f, drift = Fluid ? 0.15f : 0.0f;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = tp.aux1; x < W; x += step) {
            const float o = geometry ? mp_geometry_opacity(x, y, v.params) : 1.0f;
            const int M = std::max(1, MP_ParamInt(o * (float)v.L, 0, 1 << 30));
            float sum[3] = {0, 0, 0};
            int count = 0;
            auto add = [&](int cx, int cy) {
                const uint16_t *sp = v.src + ((size_t)cy * W + cx) * 3;
                sum[0] += (float)sp[0];
                sum[1] += (float)sp[1];
                sum[2] += (float)sp[2];
                return ++count < M;
            };
            auto pull = [&](int cx, int cy, float &ax, float &ay) {
                const uint16_t *w = v.grad + ((size_t)cy * W + cx) * 3;
                ax = ((float)w[0] - 32767.0f) * v.c / 65535.0f * hmul;
                ay = ((float)w[2] - 32767.0f) * v.c / 65535.0f - drift;
            };
            const float sx = (float)x + 0.5f, sy = (float)y + 0.5f;
            if (v.fixed)
                walk(FixedAxis(sx, 0.0f), FixedAxis(sy, 0.0f), Fluid, W, H, add, pull);
            else
                walk(FloatAxis(sx, 0.0f), FloatAxis(sy, 0.0f), Fluid, W, H, add, pull);
            float *out = v.acc + ((size_t)y * W + x) * 3;
            for (int k = 0; k < 3; ++k)
                out[k] = sum[k] / (float)count;
        }
}

/* The streak of a seed whose gradient words are w: the strength
 * scale(|contrast - 0.5| x 2 - floor) gives its length len, at most the step
 * cap, and n its whole steps; false for a seed too weak to draw. */
template <class Scale>
inline bool streakLength(const StreakVars &v, const uint16_t *w, float floor, Scale &&scale, float &len, int &n)
{
    const float E = scale(std::fabs((float)w[1] / 65535.0f - 0.5f) * 2.0f - floor);
    if (!(E >= 1.0f))
        return false;
    len = std::min((float)v.m, E);
    n = (int)len;
    return n > 0;
}

/* Calls seed(x, y, w, len, n) for every seed of the walks that go up the
 * picture columns y_start..y_end (every xstep-th), rows aux1, aux1 + aux2,
 * ...: w are the seed's gradient words, len the streak length (at least 1,
 * from the contrast word above `floor`, the geometry opacity and the step
 * cap), n its whole steps. */
template <class Seed>
inline void columnSeeds(const StreakVars &V, const TaskFuncParams &tp, int xstep, float floor, Seed &&seed)
{
    const StreakVars &v = V;
    const int W = v.W, H = v.H, step = std::max(1, tp.aux2);
    const float s4 = std::pow((float)W * (float)H, 0.25f);
    const bool geometry = v.params->geometry_needed > 0;
    // The seed columns are every xstep-th of the picture from column 0,
    // wherever a block of columns begins.
    const int x0 = (tp.y_start + xstep - 1) / xstep * xstep;
    for (int x = x0; x < tp.y_end; x += xstep)
        for (int y = tp.aux1; y < H; y += step) {
            const uint16_t *w = v.grad + ((size_t)y * W + x) * 3;
            const float o = geometry ? mp_geometry_opacity(x, y, v.params) : 1.0f;
            float len;
            int n;
            if (streakLength(
                    v, w, floor, [&](float d) { return d * s4 * (float)W * o; }, len, n))
                seed(x, y, w, len, n);
        }
}

/* Calls f(px) for every pixel index of the task's rows. */
template <class F>
inline void eachPixel(const TaskFuncParams &tp, int W, F &&f)
{
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < W; ++x)
            f((size_t)y * W + x);
}

} // namespace

extern "C" {

void MP_TaskPre2_calcPixelKirlian(TaskFuncParams tp)
{
    const StreakVars &V = MP_VarsOf<StreakVars>(tp);
    const StreakVars &v = V;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.W; ++x) {
            const size_t i = (size_t)y * v.W + x;
            const uint16_t *s = v.base + i * 3;
            v.grey[i] = (float)((s[0] * v.wr + s[1] * v.wg + s[2] * v.wb) >> 14) / 65535.0f;
        }
}

void MP_Task_calcPixelKirlianData(TaskFuncParams tp)
{
    const StreakVars &V = MP_VarsOf<StreakVars>(tp);
    const StreakVars &v = V;
    const int R = v.R, W = v.W, H = v.H;
    const float *row0 = reliefRow(0), *row1 = reliefRow(1);
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < W; ++x) {
            const uint16_t *s = v.base + ((size_t)y * W + x) * 3;
            const float D = ((float)s[0] * v.lumr + (float)s[1] * v.lumg + (float)s[2] * v.lumb) / 65535.0f;
            float hs = 0, hw = 0, vs = 0, vw = 0, total = 0;
            int count = 0;
            const int dy0 = std::max(-R, -y), dy1 = std::min(R, H - 1 - y);
            for (int dy = dy0; dy <= dy1; ++dy) {
                const int half = v.lx[dy + MP_MAX_KERNEL_HEIGHT];
                const int dx0 = std::max(-half, -x), dx1 = std::min(half, W - 1 - x);
                const float *grow = v.grey + (size_t)(y + dy) * W + x;
                float rs = 0;
                for (int dx = dx0; dx <= dx1; ++dx) {
                    const float d = D - grow[dx];
                    rs += d;
                    hs += d * row0[dx];
                    hw += row1[dx];
                }
                const int n = dx1 >= dx0 ? dx1 - dx0 + 1 : 0;
                count += n;
                total += rs;
                vs += rs * row0[dy];
                vw += (float)n * row1[dy];
            }
            const float hv = hw > 0.0f ? 10.0f * hs / hw + 0.5f : hs + 0.5f;
            const float vv = vw > 0.0f ? 10.0f * vs / vw + 0.5f : vs + 0.5f;
            const float inv = count > 0 ? 1.0f / (float)count : 0.0f;
            const float cv = total / (D + 0.001f) * inv * 0.5f + 0.5f;
            uint16_t *g = v.grad + ((size_t)y * W + x) * 3;
            g[0] = mp_store01(hv);
            g[1] = mp_store01(cv);
            g[2] = mp_store01(vv);
        }
}

/* Rows y_start..y_end, seeds x = aux1, aux1 + aux2, ... */
void MP_Task_calcPixelKirlianStreaks(TaskFuncParams tp)
{
    const StreakVars &V = MP_VarsOf<StreakVars>(tp);
    const StreakVars &v = V;
    const int W = v.W, H = v.H, step = std::max(1, tp.aux2);
    const float s = 0.5f * std::pow((float)W * (float)H, 0.25f);
    const bool straight = std::fabs(v.e) < 0.001f && v.u < 0.001f;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = tp.aux1; x < W; x += step) {
            const size_t si = (size_t)y * W + x;
            const uint16_t *w = v.grad + si * 3;
            float len;
            int n;
            if (!streakLength(
                    v, w, 0.005f, [&](float d) { return d * s * 5000.0f; }, len, n))
                continue;
            float vx = ((float)w[0] / 65535.0f - 0.5f) * v.bs * 2.0f;
            float vy = ((float)w[2] / 65535.0f - 0.5f) * v.bs * 2.0f;
            StreakInk ink(v, v.base + si * 3, len);
            if (straight) {
                const float ex = (float)x + (float)n * vx, ey = (float)y + (float)n * vy;
                const bool inside = ex >= 0.0f && ex <= (float)(W - 1) && ey >= 0.0f && ey <= (float)(H - 1);
                if (v.fixed) {
                    int X = (int)(kFix * (float)x), Y = (int)(kFix * (float)y);
                    const int dX = (int)(kFix * vx), dY = (int)(kFix * vy);
                    for (int i = 0; i < n; ++i) {
                        ink.deposit(X >> 15, Y >> 15);
                        X += dX;
                        if (!inside && !((X >> 15) >= 0 && (X >> 15) < W))
                            break;
                        Y += dY;
                        if (!inside && !((Y >> 15) >= 0 && (Y >> 15) < H))
                            break;
                    }
                } else {
                    float fx = (float)x, fy = (float)y;
                    for (int i = 0; i < n; ++i) {
                        ink.deposit((int)fx, (int)fy);
                        fx += vx;
                        if (!inside && !((int)fx >= 0 && (int)fx < W))
                            break;
                        fy += vy;
                        if (!inside && !((int)fy >= 0 && (int)fy < H))
                            break;
                    }
                }
                continue;
            }
            int i = 0;
            walk(
                FloatAxis((float)x, vx), FloatAxis((float)y, vy), false, W, H,
                [&](int px, int py) {
                    ink.deposit(px, py);
                    return ++i < n;
                },
                [&](int px, int py, float &ax, float &ay) {
                    const size_t ci = (size_t)py * W + px;
                    const short *r = v.rnd + ci * 2;
                    const uint16_t *cw = v.grad + ci * 3;
                    ax = (float)r[0] * v.u / 65535.0f + ((float)cw[0] - 32767.0f) * v.e / 65535.0f;
                    ay = (float)r[1] * v.u / 65535.0f + ((float)cw[2] - 32767.0f) * v.e / 65535.0f;
                });
        }
}

/* Picture columns y_start..y_end (the walk's rows), seeds y = aux1, aux1 +
 * aux2, ... below the height. */
void MP_Task_calcPixelFireStreaks(TaskFuncParams tp)
{
    const StreakVars &V = MP_VarsOf<StreakVars>(tp);
    const StreakVars &v = V;
    const int W = v.W, H = v.H;
    columnSeeds(V, tp, 1, 0.005f, [&](int x, int y, const uint16_t *w, float len, int n) {
        const float vx = (float)w[0] / 65535.0f - 0.5f + v.wind, vy = -0.8f;
        StreakInk ink(v, v.src + ((size_t)y * W + x) * 3, len);
        int i = 0;
        auto deposit = [&](int px, int py) {
            ink.deposit(px, py);
            return ++i < n;
        };
        auto pull = [&](int px, int py, float &ax, float &ay) {
            const uint16_t *cw = v.grad + ((size_t)py * W + px) * 3;
            ax = ((float)cw[0] - 32767.0f) * v.pull / 65535.0f;
            ay = ((float)cw[2] - 32767.0f) * v.pull / 65535.0f;
        };
        if (v.fixed)
            walk(FixedAxis((float)x, vx), FixedAxis((float)y, vy), true, W, H, deposit, pull);
        else
            walk(FloatAxis((float)x, vx), FloatAxis((float)y, vy), true, W, H, deposit, pull);
    });
}

/* Every second picture column from y_start below y_end; seeds y = aux1,
 * aux1 + aux2, ... (one seed per 2 x 2 pixels). */
void MP_Task_calcPixelSmokeStreaks(TaskFuncParams tp)
{
    const StreakVars &V = MP_VarsOf<StreakVars>(tp);
    const StreakVars &v = V;
    const int W = v.W, H = v.H;
    columnSeeds(V, tp, 2, 0.001f, [&](int x, int y, const uint16_t *w, float len, int n) {
        float fx = (float)x + 0.5f, fy = (float)y + 0.5f;
        float vx = (float)w[0] / 65535.0f - 0.5f + v.wind, vy = -0.8f;
        float f = 0.0f, q = v.g;
        for (int i = 0;;) {
            const size_t ci = (size_t)(int)fy * W + (int)fx;
            atomicAdd(v.fixacc + ci, f * q);
            const float *fl = v.field + ci * 4;
            q *= v.h;
            if (++i >= n)
                break;
            const float V2 = f * f;
            vy = (1.0f - V2) * (-0.008f) + (fl[3] * V2 * V2 + fl[1] + vy) * 0.998f;
            fy += vy;
            if (!(fy >= 0.0f && fy < (float)H))
                break;
            vx = (fl[2] * V2 * V2 + fl[0] + vx) * 0.998f;
            fx += vx;
            if (!(fx >= 0.0f && fx < (float)W))
                break;
            f += 1.0f / len;
        }
    });
}

void MP_Task_calcPixelKirlianMergeAdditiveReduced(TaskFuncParams tp)
{
    const StreakVars &V = MP_VarsOf<StreakVars>(tp);
    const StreakVars &v = V;
    eachPixel(tp, v.W, [&v](size_t px) {
        const size_t i = px * 3;
        for (int c = 0; c < 3; ++c)
            v.dst[i + c] = mp_store01((float)v.base[i + c] / 65535.0f * v.factor + v.acc[i + c]);
    });
}

void MP_Task_calcPixelKirlianMergeAdditive(TaskFuncParams tp)
{
    const StreakVars &V = MP_VarsOf<StreakVars>(tp);
    const StreakVars &v = V;
    MP_FullTaskRect<MP_Outside::KeepRaw>(tp.params, v.src, v.dst, v.W, 0, v.W, tp.y_start, tp.y_end, v.layerType,
                                         v.opacity, [&v](int x, int y, MP_float3, const uint16_t *) {
                                             const size_t i = ((size_t)y * v.W + x) * 3;
                                             float e[3];
                                             for (int c = 0; c < 3; ++c)
                                                 e[c] = std::min(1.0f, (float)v.base[i + c] / 65535.0f * v.factor +
                                                                           v.acc[i + c]);
                                             return MP_float3{e[0], e[1], e[2]};
                                         });
}

inline MP_float3 alphaEffect(const StreakVars &v, size_t px, MP_float3 s)
{
    const float *gl = v.acc + px * 3;
    const float ratio = (v.factor * (gl[0] + gl[1] + gl[2]) + 1.0f) / (s.x + s.y + s.z + 1.0f);
    return MP_float3{s.x + v.factor * gl[0] * ratio, s.y + v.factor * gl[1] * ratio, s.z + v.factor * gl[2] * ratio};
}

void MP_Task_calcPixelKirlianMergeAlphaReduced(TaskFuncParams tp)
{
    const StreakVars &V = MP_VarsOf<StreakVars>(tp);
    const StreakVars &v = V;
    eachPixel(tp, v.W,
              [&v](size_t px) { mp_put01(v.dst + px * 3, alphaEffect(v, px, mp_pixel01(v.mergeSrc + px * 3))); });
}

void MP_Task_calcPixelKirlianMergeAlpha(TaskFuncParams tp)
{
    const StreakVars &V = MP_VarsOf<StreakVars>(tp);
    const StreakVars &v = V;
    eachPixel(tp, v.W, [&v](size_t px) {
        const MP_float3 s = mp_pixel01(v.mergeSrc + px * 3);
        mp_put01(v.dst + px * 3, mp_layer_method_opacity(v.layerType, s, alphaEffect(v, px, s), v.opacity));
    });
}

void MP_Task_calcPixelKirlianMergeDarkenReduced(TaskFuncParams tp)
{
    const StreakVars &V = MP_VarsOf<StreakVars>(tp);
    const StreakVars &v = V;
    eachPixel(tp, v.W, [&v](size_t px) {
        float a = 1.0f - std::sqrt(std::max(0.0f, 3.0f * v.acc[px]));
        float cover;
        if (a < 0.0f) {
            a = 0.0f;
            cover = 1.0f;
        } else {
            cover = 1.0f - a;
        }
        const MP_float3 s = mp_pixel01(v.src + px * 3);
        const MP_float3 e{s.x * a + v.colour[0] * cover, s.y * a + v.colour[1] * cover, s.z * a + v.colour[2] * cover};
        mp_put01(v.dst + px * 3, mp_layer_method_opacity(v.layerType, s, e, v.opacity));
    });
}

void MP_Task_calcPixelSoftKirlian(TaskFuncParams tp) { averagingWalks<false>(MP_VarsOf<StreakVars>(tp), tp); }
void MP_Task_calcPixelFluidKirlian(TaskFuncParams tp) { averagingWalks<true>(MP_VarsOf<StreakVars>(tp), tp); }

/* The averaged colour of a soft or fluid Kirlian pixel, 0..1. */
inline MP_float3 averagedColour(const StreakVars &v, size_t px)
{
    const float *a = v.acc + px * 3;
    return MP_float3{a[0] / 65535.0f, a[1] / 65535.0f, a[2] / 65535.0f};
}

void MP_Task_calcPixelSoftKirlianMergeReduced(TaskFuncParams tp)
{
    const StreakVars &V = MP_VarsOf<StreakVars>(tp);
    const StreakVars &v = V;
    eachPixel(tp, v.W, [&v](size_t px) {
        mp_put01(v.dst + px * 3,
                 mp_layer_method_opacity(v.layerType, mp_pixel01(v.src + px * 3), averagedColour(v, px), v.opacity));
    });
}

void MP_Task_calcPixelFluidKirlianMergeReduced(TaskFuncParams tp)
{
    const StreakVars &V = MP_VarsOf<StreakVars>(tp);
    const StreakVars &v = V;
    MP_FullTaskRect<MP_Outside::KeepRaw>(
        tp.params, v.src, v.dst, v.W, 0, v.W, tp.y_start, tp.y_end, v.layerType, v.opacity,
        [&v](int x, int y, MP_float3, const uint16_t *) { return averagedColour(v, (size_t)y * v.W + x); });
}

} // extern "C"

namespace {

/* All buffers of one call, freed together. */
struct Buffers {
    uint16_t *base = nullptr;
    uint16_t *grad = nullptr;
    float *acc = nullptr;
    MP_Params *copy = nullptr;
    ~Buffers()
    {
        std::free(base);
        std::free(grad);
        std::free(acc);
        std::free(copy);
    }
};

/* Walk blocks over N rows (Kirlian) or columns (fire, smoke): every block
 * goes to all tasks at once, task k taking every tasks-th seed from `first`
 * x k; progress after each block. */
void runWalks(const TaskFuncParams &base, MP_TaskFunc fn, int N, int firstMul)
{
    const int P = MP_ThreadBands(), T = MP_RowBandCount();
    const int blocks = std::max(1, (int)((float)N / ((float)P * 8.0f)));
    int start = 0;
    for (int j = 1; j <= blocks; ++j) {
        const int end = j == blocks ? N : std::min(N, (int)((float)j / (float)blocks * (float)N));
        if (end <= start)
            continue;
        for (int k = 0; k < T; ++k) {
            TaskFuncParams TaskParams = base;
            TaskParams.y_start = start;
            TaskParams.y_end = end;
            TaskParams.aux1 = firstMul * k;
            TaskParams.aux2 = firstMul * T;
            C_AddTask(fn, TaskParams);
        }
        C_WaitTasks();
        C_AddMessage(category, progressstart + progressdelta * ((float)end / (float)N));
        start = end;
    }
}

void normaliseGlow(float *acc, size_t n, float target)
{
    float mx = 0.0f;
    for (size_t i = 0; i < n; ++i)
        mx = std::max(mx, acc[i]);
    const float f = mx > 0.0f ? target / mx : 0.0f;
    for (size_t i = 0; i < n; ++i)
        acc[i] *= f;
}

/* The frame every streak kernel shares: the grey plane and the gradient
 * words of `base`, the relief rows, and the smoothing of words 0 and 2.
 * 0, or MP_ERR_STEP when the smoothing blur had no memory. */
int gradientPasses(StreakVars &V, int W, int H, const uint16_t *base, float *grey, uint16_t *grad, MP_Params *params,
                   float psf, float ukm, int l, int layerRow, double t)
{
    V = StreakVars{};
    V.W = W;
    V.H = H;
    V.R = std::min(kReliefMax, std::max(1, MP_ParamInt(25.0f * psf * ukm, 0, 1 << 20)));
    V.base = base;
    V.grey = grey;
    V.grad = grad;
    V.params = params;
    V.lumr = mp_finite_or(params->lumr, 0.0f);
    V.lumg = mp_finite_or(params->lumg, 0.0f);
    V.lumb = mp_finite_or(params->lumb, 0.0f);
    V.wr = MP_ParamInt(V.lumr * 16384.0f, 0, 16384);
    V.wg = MP_ParamInt(V.lumg * 16384.0f, 0, 16384);
    V.wb = MP_ParamInt(V.lumb * 16384.0f, 0, 16384);
    // Half widths of the window, held to the relief rows.
    for (int i = 0; i <= 2 * MP_MAX_KERNEL_HEIGHT; ++i)
        V.lx[i] = (short)std::min(std::max((int)params->lx[i], 0), kReliefMax);
    V.fixed = W <= 32766 && H <= 32766;
    MP_SetLayer(V, params, layerRow);
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunRowBands(MP_TaskPre2_calcPixelKirlian, TaskParams, H);

    float *row0 = localexp + kReliefMax, *row1 = localexp + MP_LOCALEXP_SIZE + kReliefMax;
    for (int j = -kReliefMax; j <= kReliefMax; ++j) {
        const float w = (float)V.R / (float)(std::abs(j) + 1);
        row0[j] = j > 0 ? w : (j < 0 ? -w : 0.0f);
        row1[j] = std::fabs(row0[j]);
    }
    timerPrint(t, "create tables");

    t = timerStart();
    MP_RunBlocks(MP_Task_calcPixelKirlianData, TaskParams, H, 0);
    timerPrint(t, "create gradient data");
    t = timerStart();
    if (l > 0 && MP_MT_BlurUnsignedShort3RBBufferKernelSize(5 * l, 5, W, H, grad, grad, 6, 6) < 0)
        return MP_ERR_STEP;
    timerPrint(t, "smooth gradient data");
    return 0;
}

int streakKernel(Kind kind, int W, int H, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp, MP_Params *params)
{
    StreakVars V{};
    const size_t px = (size_t)W * (size_t)H;
    const float psf = MP_clamp(mp_finite_or(params->previewscalingfactor, 1.0f), 0.0001f, 64.0f);
    const float ukm = MP_clamp(mp_finite_or(params->unit_kernel_multiplier, 1.0f), 0.0f, 64.0f);
    const float rpsf = std::sqrt(psf);
    auto slider = [params](int r, float def) { return MP_clamp(mp_finite_or(params->p[r][0], def), 0.0f, 1.0f); };

    Buffers b;
    double t = timerStart();
    b.copy = (MP_Params *)std::malloc(sizeof(MP_Params));
    b.base = (uint16_t *)std::malloc(px * 6);
    if (!b.copy || !b.base)
        return MP_ERR_MEMORY;
    std::memcpy(b.copy, params, sizeof(MP_Params));
    b.copy->p[0][0] = 0.2f;
    b.copy->p[1][0] = 0.0f;
    std::memset(b.copy->p[2], 0, sizeof b.copy->p[2]);
    for (int i = 0; i < 6; ++i) {
        b.copy->p[2][2 * i] = 0.2f * (float)i;
        b.copy->p[2][2 * i + 1] = 1.0f;
    }
    b.copy->p[3][0] = 0.0f;
    b.copy->p[3][1] = 100.0f;
    std::memset(b.copy->p[4], 0, sizeof b.copy->p[4]);
    if (MP_calcPixelLocalContrast(W, H, src, b.base, srcBpp, dstBpp, b.copy) < 0)
        return MP_ERR_STEP;
    timerPrint(t, "reduce LocalContrast");

    t = timerStart();
    b.grad = (uint16_t *)std::malloc(px * 6);
    const size_t accEntries = px * (kind == Kind::Smoke ? 1 : 3);
    b.acc = (float *)std::malloc(accEntries * sizeof(int64_t));
    // The scratch buffer holds the grey plane, then the random or smoke
    // field: the larger of the two is taken at once so it never moves.
    const size_t scratch = kind == Kind::Smoke ? px * 16 : px * 4;
    float *grey = (float *)MP_UpdateBuffer(scratch);
    if (!b.grad || !b.acc || !grey)
        return MP_ERR_MEMORY;
    static_assert(MP_ROW_GEO_Kirlian == MP_ROW_GEO_Fire && MP_ROW_GEO_Kirlian == MP_ROW_GEO_Smoke,
                  "the streak kernels read one geometry row");
    MP_calcPrepareGeometry(W, H, MP_ROW_GEO_Kirlian, params);

    const int l = MP_ParamInt(slider(0, 0.4f) * rpsf * 25.0f, 0, 1 << 20);
    if (gradientPasses(V, W, H, b.base, grey, b.grad, params, psf, ukm, l, 8, t) < 0)
        return MP_ERR_STEP;
    V.kind = kind;
    V.src = src;
    V.dst = dst;
    V.acc = b.acc;

    // Walk values.
    float col[3];
    for (int c = 0; c < 3; ++c)
        col[c] = MP_clamp(mp_finite_or(params->p[7][2 + c], 1.0f), 0.0f, 1.0f);
    const float norm = std::sqrt(std::max(col[0] * col[0] + col[1] * col[1] + col[2] * col[2], 0.001f));
    for (int c = 0; c < 3; ++c)
        V.colour[c] = kind == Kind::Smoke ? col[c] : col[c] / norm;
    const float p2 = slider(2, 0.35f);
    if (kind == Kind::Smoke) {
        const float d = 1.2f * p2;
        V.g = d * d / rpsf * 2.0f * 0.006f + 0.001f;
        V.h = 0.989f + 0.70710677f * 0.01f * rpsf;
    } else {
        V.g = p2 / rpsf * 2.0f * 0.006f + 0.001f;
        V.h = std::sqrt(slider(1, 0.5f)) * rpsf * 0.01f + 0.989f;
    }
    V.m = stepCap(V.g, V.h, kind == Kind::Kirlian ? 5000 : W);

    t = timerStart();
    const float swirl = 0.1f + slider(5, 0.7f);
    if (kind == Kind::Kirlian) {
        short *rnd = (short *)grey;
        MP_UI_SetRandomSeed(305419896);
        for (size_t i = 0; i < px * 2; ++i)
            rnd[i] = (short)(2 * MP_rand() - 32767);
        V.rnd = rnd;
        V.bs = 1.0f - 2.0f * slider(4, 1.0f);
        const float sg = V.bs > 0.0f ? 1.0f : (V.bs < 0.0f ? -1.0f : 0.0f);
        V.e = -sg * (2.0f * slider(5, 0.5f) - 1.0f) * 0.02f;
        V.u = 0.02f * slider(6, 0.0f);
        timerPrint(t, "create random vector field");
    } else if (kind == Kind::Fire) {
        V.pull = 0.1f * (slider(5, 0.5f) + 0.1f);
        V.wind = 1.5f * (2.0f * slider(4, 0.5f) - 1.0f);
        timerPrint(t, "create random vector field");
    } else {
        float *field = grey;
        const float ks = 0.2f * (slider(4, 0.4f) + 0.1f);
        V.wind = 1.5f * (2.0f * slider(3, 0.5f) - 1.0f);
        MP_UI_SetRandomSeed(305419896);
        const int reseeds = MP_ParamInt(100.0f * slider(6, 0.0f) + 9.0f, 0, 1000);
        for (int i = 0; i < reseeds; ++i) {
            const int a = MP_rand();
            const int c = MP_rand();
            MP_UI_SetRandomSeed((int)(((unsigned)a << 16) & 0x7fffffffu) | (c & 0x7fff));
        }
        const float base = 3.14159265f * swirl / (float)(W + H);
        const float cs[6] = {5.71f, 3.64f, 9.43f, 9.93f, 5.37f, 21.43f};
        float f[6];
        for (int i = 0; i < 6; ++i)
            f[i] = (1.5f + (float)(MP_rand() % 32767) / 32767.0f) * cs[i] * base;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const size_t i = (size_t)y * W + x;
                const float u = (float)(x + y), vv = (float)(H - y + x);
                const uint16_t *w = b.grad + i * 3;
                float *o = field + i * 4;
                o[0] = ks * ((float)w[0] / 65535.0f - 0.5f);
                o[1] = ks * ((float)w[2] / 65535.0f - 0.5f);
                o[2] = (-std::sin(u * f[0]) + std::cos(vv * f[1]) + std::sin(vv * f[2])) * 0.333f * swirl * 1.4f;
                o[3] = ((std::cos(vv * f[3]) + std::sin(u * f[4]) + std::cos(u * f[5])) * 0.333f - 0.2f) * swirl * 1.4f;
            }
        V.field = field;
        timerPrint(t, "create alldata vector field");
    }

    t = timerStart();
    std::memset(b.acc, 0, accEntries * sizeof(int64_t));
    V.fixacc = reinterpret_cast<int64_t *>(b.acc);
    if (kind == Kind::Kirlian)
        runWalks(MP_TaskOf(params, &V), MP_Task_calcPixelKirlianStreaks, H, 1);
    else if (kind == Kind::Fire)
        runWalks(MP_TaskOf(params, &V), MP_Task_calcPixelFireStreaks, W, 1);
    else
        runWalks(MP_TaskOf(params, &V), MP_Task_calcPixelSmokeStreaks, W, 2);
    fixedToFloat(b.acc, accEntries);
    V.fixacc = nullptr;
    timerPrint(t, "calc streaks");

    t = timerStart();
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    TaskParams.aux1 = TaskParams.aux2 = 0;
    if (kind == Kind::Kirlian) {
        normaliseGlow(b.acc, px * 3, p2 * p2 * 12.0f * (1.0f + psf) + 0.25f);
        timerPrint(t, "normalize glow");
        t = timerStart();
        V.factor = MP_clamp(mp_finite_or(params->p[3][0], 1.0f), 0.0f, 1.0f);
        MP_RunRowBands(MP_UseFullTask(params, MP_ROW_LAYER_Kirlian) ? MP_Task_calcPixelKirlianMergeAdditive
                                                                    : MP_Task_calcPixelKirlianMergeAdditiveReduced,
                       TaskParams, H);
        timerPrint(t, "merge");
    } else if (kind == Kind::Fire) {
        normaliseGlow(b.acc, px * 3, p2 * p2 * 10.0f * (1.0f + psf) + 0.25f);
        timerPrint(t, "normalize glow");
        t = timerStart();
        const float aura = slider(3, 0.5f);
        const int B = MP_ParamInt((float)(W + H) * 0.2f * rpsf, 0, 1 << 24);
        V.mergeSrc = src;
        V.factor = 1.0f - 0.5f * aura;
        MP_RunRowBands(B > 0 ? MP_Task_calcPixelKirlianMergeAlphaReduced : MP_Task_calcPixelKirlianMergeAlpha,
                       TaskParams, H);
        timerPrint(t, "merge base");
        if (B > 0) {
            t = timerStart();
            if (MP_MT_BlurFloat3BufferKernelSize(B, 5, W, H, b.acc, b.acc, 12, 12) < 0)
                return MP_ERR_STEP;
            timerPrint(t, "soften");
            t = timerStart();
            V.mergeSrc = dst;
            V.factor = 2.0f * aura;
            MP_RunRowBands(MP_Task_calcPixelKirlianMergeAlpha, TaskParams, H);
            timerPrint(t, "merge");
        }
    } else {
        if (MP_BlurFloatBufferKernelSize(2 * l + 6, 3, W, H, b.acc, b.acc, 4, 4) < 0)
            return MP_ERR_STEP;
        timerPrint(t, "soften");
        t = timerStart();
        MP_RunRowBands(MP_Task_calcPixelKirlianMergeDarkenReduced, TaskParams, H);
        timerPrint(t, "merge");
    }
    return 0;
}

} // namespace

/* An entry point: the library lock, an empty picture or a missing argument
 * does nothing, then the call. */
#define MP_STREAK_ENTRY(name, call)                                                                                    \
    extern "C" int name(int W, int H, uint16_t *src, uint16_t *dst, int bppIn, int bppOut, MP_Params *params)          \
    {                                                                                                                  \
        (void)bppIn;                                                                                                   \
        (void)bppOut;                                                                                                  \
        MP_LibGuard lock;                                                                                              \
        if (W <= 0 || H <= 0 || !src || !dst || !params)                                                               \
            return 0;                                                                                                  \
        return call;                                                                                                   \
    }

MP_STREAK_ENTRY(MP_calcPixelKirlian, streakKernel(Kind::Kirlian, W, H, src, dst, bppIn, bppOut, params))

MP_STREAK_ENTRY(MP_calcPixelFire, streakKernel(Kind::Fire, W, H, src, dst, bppIn, bppOut, params))

MP_STREAK_ENTRY(MP_calcPixelSmoke, streakKernel(Kind::Smoke, W, H, src, dst, bppIn, bppOut, params))

namespace {

/* Soft Kirlian (and, with Fluid, the melting form): every pixel becomes the
 * mean colour along its own walk through the source's gradient field. The
 * source is only read, so a failed allocation leaves both pictures alone. */
int softKirlian(bool fluid, int W, int H, uint16_t *src, uint16_t *dst, MP_Params *params)
{
    StreakVars V{};
    const size_t px = (size_t)W * (size_t)H;
    const float psf = MP_clamp(mp_finite_or(params->previewscalingfactor, 1.0f), 0.0001f, 64.0f);
    const float ukm = MP_clamp(mp_finite_or(params->unit_kernel_multiplier, 1.0f), 0.0f, 64.0f);
    auto slider = [params](int r, float def) { return MP_clamp(mp_finite_or(params->p[r][0], def), 0.0f, 1.0f); };
    Buffers b;
    double t = timerStart();
    float *grey = (float *)MP_UpdateBuffer(px * 4);
    b.grad = (uint16_t *)std::malloc(px * 6);
    b.acc = (float *)std::calloc(px * 3, sizeof(float));
    if (!grey || !b.grad || !b.acc)
        return MP_ERR_MEMORY;
    static_assert(MP_ROW_GEO_SoftKirlian == MP_ROW_GEO_FluidKirlian, "one geometry row");
    MP_calcPrepareGeometry(W, H, MP_ROW_GEO_SoftKirlian, params);
    const int l = MP_ParamInt(slider(0, 0.4f) * std::sqrt(psf) * 25.0f, 0, 1 << 20);
    if (gradientPasses(V, W, H, src, grey, b.grad, params, psf, ukm, l, 3, t) < 0)
        return MP_ERR_STEP;
    V.src = src;
    V.dst = dst;
    V.acc = b.acc;
    V.L = std::max(1, MP_ParamInt(std::sqrt(psf) * slider(1, 0.5f) * 100.0f, 0, 1 << 20));
    V.c = (slider(2, 0.5f) - 0.5f) * 2.0f;

    t = timerStart();
    runWalks(MP_TaskOf(params, &V), fluid ? MP_Task_calcPixelFluidKirlian : MP_Task_calcPixelSoftKirlian, H, 1);
    timerPrint(t, "calc streaks");
    t = timerStart();
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    TaskParams.aux1 = TaskParams.aux2 = 0;
    MP_RunRowBands(fluid ? MP_Task_calcPixelFluidKirlianMergeReduced : MP_Task_calcPixelSoftKirlianMergeReduced,
                   TaskParams, H);
    timerPrint(t, "merge");
    return 0;
}

} // namespace

MP_STREAK_ENTRY(MP_calcPixelSoftKirlian, softKirlian(false, W, H, src, dst, params))

MP_STREAK_ENTRY(MP_calcPixelFluidKirlian, softKirlian(true, W, H, src, dst, params))
