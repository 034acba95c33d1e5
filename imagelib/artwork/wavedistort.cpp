/*
 * Wave Distort: two crossing diagonal sine waves displace the picture, then
 * a wave pattern driven by the sampled luminance brightens it as far as the
 * "Wellenreflektion" curve allows. The animation counter shifts every wave,
 * so successive pictures of a batch show running water. All sines, cosines
 * and the curve are table lookups; the tables are filled once per call.
 */
#include "artwork/mp_artwork.h"
#include "core/mp_splines.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <type_traits>

using namespace mpart;

namespace {

/* The block starts with the frame: remapKernel points the tasks at the
 * frame, which is then the block itself. */
struct WaveVars {
    RemapFrame fr;
    float W, H, invW, invH;
    /* table index per pixel of argument: frequency / side / 2 pi x 65535 */
    float kx1, ky1, kx3, ky3, kx17, ky21;
    float ax, ay; /* amplitudes, fractions of the side */
    float c;      /* zoom factor about the centre */
    float tau;    /* animation count */
    float lumr, lumg, lumb;
    const float *knots;
};

/* Sine and cosine of the wave with index scale k at argument a; an index
 * past the int range wraps as the integer minimum does (to entry 0). */
inline float S(float k, float a) { return MP_temp2_table[index16(k * a)]; }
inline float C(float k, float a) { return MP_temp3_table[index16(k * a)]; }

inline float zoomX(const WaveVars &V, float X) { return ((X * V.invW - 0.5f) * V.c + 0.5f) * V.W; }
inline float zoomY(const WaveVars &V, float Y) { return ((Y * V.invH - 0.5f) * V.c + 0.5f) * V.H; }

/* The effect colour of pixel (x, y); false where the displaced position
 * lies outside the picture (black). */
inline bool waveEffect(const WaveVars &V, int ix, int iy, MP_float3 &e)
{
    const RemapFrame &Frame = V.fr;
    const float x = (float)ix, y = (float)iy, t = V.tau;
    const float cv = C(V.ky1, y - x + t * -6.7f);
    const float sh = S(V.kx1, y + x + t * 5.0f);
    const float X = zoomX(V, V.W * V.ax * sh + x);
    const float Y = zoomY(V, cv * (V.H * V.ay) + y);
    if (!insidePicture(X, Y, Frame.W, Frame.H))
        return false;
    const MP_float3 s = MP_tex2D16intBilinear(Frame.W, Frame.H, Frame.src, X, Y);
    const float l = V.lumr * s.x + V.lumg * s.y + V.lumb * s.z;
    const float U = V.W * l * 0.1f + x;
    const float Vv = V.H * l * -0.1f + y;
    const float w1 = S(V.kx3, U + Vv + 2.1f * t);
    const float N = zoomX(V, V.W * V.ax * w1 * 1.5f + U);
    const float w2 = C(V.ky3, Vv - U + t * -2.5f);
    const float M = zoomY(V, V.H * V.ay * w2 * 1.5f + Vv);
    const float w3 = S(V.kx17, N + M + t * -1.3f);
    const float w4 = C(V.ky21, M - N + t * 1.9f);
    float b = std::fabs(w3 + w4) * -0.5f + 1.0f;
    const float b2 = b * b;
    b = b2 * b2 * 0.5f + 0.001f + 1.0f;
    const float m = MP_temp_table[mp_clampi(truncInt(l * 65535.0f), 0, 65535)];
    e = MP_float3{s.x * (1.0f - m) + s.x * b * m, s.y * (1.0f - m) + s.y * b * m, s.z * (1.0f - m) + s.z * b * m};
    return true;
}

inline uint16_t store(float v) { return v > 1.0f ? (uint16_t)65535 : (uint16_t)truncInt(65535.0f * v); }

static_assert(std::is_standard_layout<WaveVars>::value && offsetof(WaveVars, fr) == 0, "the frame opens the block");

} // namespace

extern "C" {

void MP_TaskPre1_calcPixelWaveDistort(TaskFuncParams tp)
{
    const float *k = MP_VarsOf<WaveVars>(tp).knots;
    mp_knot_table(tp.y_start, tp.y_end, MP_temp_table, k);
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const float a = (float)i * (1.0f / 65535.0f) * kPi * 2.0f;
        MP_temp2_table[i] = sinf(a);
        MP_temp3_table[i] = cosf(a);
    }
}

void MP_Task_calcPixelWaveDistort(TaskFuncParams tp)
{
    const WaveVars &V = MP_VarsOf<WaveVars>(tp);
    effectFullRect(tp.params, V.fr, 0, V.fr.W, tp.y_start, tp.y_end, [&V](int x, int y, MP_float3) {
        MP_float3 e{0.0f, 0.0f, 0.0f};
        waveEffect(V, x, y, e);
        return e;
    });
}

void MP_Task_calcPixelWaveDistortReduced(TaskFuncParams tp)
{
    const WaveVars &V = MP_VarsOf<WaveVars>(tp);
    const RemapFrame &Frame = V.fr;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t *d = Frame.dst + (size_t)y * Frame.W * 3;
        for (int x = 0; x < Frame.W; ++x, d += 3) {
            MP_float3 e;
            if (!waveEffect(V, x, y, e)) {
                d[0] = d[1] = d[2] = 0;
                continue;
            }
            d[0] = store(e.x);
            d[1] = store(e.y);
            d[2] = store(e.z);
        }
    }
}

int MP_calcPixelWaveDistort(int W, int H, uint16_t *src, uint16_t *dst, int, int dstBpp, MP_Params *params)
{
    WaveVars V{};
    return remapKernel(
        W, H, src, dst, dstBpp, params, MP_ROW_GEO_WaveDistort, 6, V.fr, MP_Task_calcPixelWaveDistort,
        MP_Task_calcPixelWaveDistortReduced,
        [&] {
            V.knots = params->p[MP_ROW_SPLINE_WaveDistort];
            V.W = (float)W;
            V.H = (float)H;
            V.invW = 1.0f / V.W;
            V.invH = 1.0f / V.H;
            const float fx = par(params, 0, 0, 0.3f) * 3.0f * 2.0f * kPi;
            const float fy = 3.0f * par(params, 1, 0, 0.3f) * 2.0f * kPi;
            auto scale = [](float f, float side) { return f / side / 6.2831855f * 65535.0f; };
            V.kx1 = scale(fx, V.W);
            V.ky1 = scale(fy, V.H);
            V.kx3 = scale(3.0f * fx, V.W);
            V.ky3 = scale(3.0f * fy, V.H);
            V.kx17 = scale(1.7f * fx, V.W);
            V.ky21 = scale(2.1f * fy, V.H);
            V.ax = par(params, 2, 0, 0.3f) * 0.1f;
            V.ay = 0.1f * par(params, 3, 0, 0.3f);
            const float z = par(params, 4, 0, 0.0f);
            V.c = z + 1.0f != 0.0f ? 1.0f / (z + 1.0f) : 1.0f;
            V.tau = mp_finite_or(params->anim_count, 0.0f);
            V.lumr = mp_finite_or(params->lumr, 0.0f);
            V.lumg = mp_finite_or(params->lumg, 0.0f);
            V.lumb = mp_finite_or(params->lumb, 0.0f);
            fillSineTable(MP_TaskPre1_calcPixelWaveDistort, &V);
        },
        4);
}

} // extern "C"
