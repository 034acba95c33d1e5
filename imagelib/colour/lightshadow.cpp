/*
 * Shadow and light colour balance: colours of highlights and shadows made
 * stronger or paler at a constant channel sum, an automatic per-channel
 * levels stretch from the mean colours of the darkest and brightest pixels,
 * and a manual per-channel black and white point.
 *
 * Point kernels: each output pixel depends on its own input pixel only, so
 * they work in place. The levels analysis runs on the calling thread before
 * any task starts.
 */
#include "colour/mp_colour.h"
#include "dispatch/mp_kernel_rows.h"

#include <cmath>
#include <memory>
#include <new>

namespace {

using namespace mpcolour;

// Frame data handed to the three kernels below. The levels kernel fills black and scale through
// measureLevels, and the manual kernel sets lut. Each entry point zero-initialises its own copy,
// so a field its kernel does not set stays zero or null.
struct LsVars : MP_FrameLumVars {
    float black[3], scale[3];
    uint16_t *lut; /* manual points: three runs of 65536 values */
    int channel;
};


/* ---- colour of highlights and shadows ---- */

float lightShadowExponent(float s)
{
    // Two straight pieces that meet at m = 0.5, where both give 1.25, so the slider has no jump.
    // The slope in m is 2.5 below and 10 above: s = 0 gives 0.025 and s = 1 gives 6.25. The 0.01
    // keeps the exponent above zero.
    const float m = 0.99f * s + 0.01f;
    return m < 0.5f ? 10.0f * (0.25f * m) : 10.0f * (m - 0.375f);
}

struct CurvePair {
    // Exponent and divisor for highlights (ph, nh) and for shadows (ps, ns). Each divisor is the
    // curve's own value at full input, so both tables end at 1.
    float ph, nh, ps, ns;
};

void MP_TaskPre1_calcPixelColorLightShadow(int from, int to, const void *ctx)
{
    const CurvePair *c = static_cast<const CurvePair *>(ctx);
    for (int i = from; i < to; ++i) {
        // Runs from 0 at index 0 to ln 2 at index 65535. The exponents are positive, so a zero
        // channel stays zero in both tables.
        const float l = logf(1.0f + (float)i * kInv65535);
        MP_temp_table[i] = powf(l, c->ph) / c->nh;
        MP_temp2_table[i] = powf(l, c->ps) / c->ns;
    }
}

// Blends x toward its table colour by weight w, after scaling that colour to the channel sum of x.
// Brightness and table index come from raw, while the blended colour is x, so the two may differ.
inline MP_float3 lightShadowEffect(const LsVars &V, const uint16_t *raw, MP_float3 x)
{
    const unsigned L = mp_lum14(raw, V.wr, V.wg, V.wb);
    const float *T;
    float w;
    if (L >= 32767u) {
        T = MP_temp_table;
        // The weight grows with the distance from mid grey: 1 at L = 65535, about 0 near 32767,
        // and 1 again at L = 0 in the other branch. Switching tables there therefore leaves no
        // visible step.
        w = 2.0f * ((float)L * kInv65535 - 0.5f);
    } else {
        T = MP_temp2_table;
        w = 2.0f * (0.5f - (float)L * kInv65535);
    }
    const float tr = T[raw[0]], tg = T[raw[1]], tb = T[raw[2]];
    const float S = tr + tg + tb;
    // With x = (0.6, 0.3, 0.3), table values (0.4, 0.1, 0.1) and w = 0.5, S is 0.6 and k is 1. The
    // result is (0.7, 0.25, 0.25), whose sum is still 1.2. When S is 0 the table colour is black,
    // and k = w merely avoids dividing by zero.
    const float k = S > 0.0f ? w * (x.x + x.y + x.z) / S : w;
    return MP_float3{x.x * (1.0f - w) + tr * k, x.y * (1.0f - w) + tg * k, x.z * (1.0f - w) + tb * k};
}

void MP_Task_calcPixelColorLightShadow(TaskFuncParams tp)
{
    const LsVars &V = MP_VarsOf<LsVars>(tp);
    MP_FullTaskRect<MP_Outside::KeepRaw>(tp.params, V.src, V.dst, V.W, 0, V.W, tp.y_start, tp.y_end, V.layerType,
                                         V.layerOpacity, [&](int, int, MP_float3 s, const uint16_t *raw) {
                                             const uint16_t r[3] = {raw[0], raw[1], raw[2]};
                                             return lightShadowEffect(V, r, s);
                                         });
}

void MP_Task_calcPixelColorLightShadowReduced(TaskFuncParams tp)
{
    const LsVars &V = MP_VarsOf<LsVars>(tp);
    MP_ReducedTaskRows(tp, V.src, V.dst, V.W, [&](const uint16_t *s, uint16_t *d) {
        const uint16_t r[3] = {s[0], s[1], s[2]};
        // Here the colour and the table indices come from the same three raw values, unlike the
        // full task, which is handed its colour separately.
        mp_put01(d, lightShadowEffect(V, r, mp_pixel01(r)));
    });
}

/* ---- automatic levels ---- */

void MP_TaskPre1_calcPixelBalanceRGBShadowLight(int from, int to, const void *ctx)
{
    const LsVars &V = *static_cast<const LsVars *>(ctx);
    // Fills one run of 65536 entries per channel, so MP_itemp_table must hold three runs. Slices
    // from..to touch separate indices in every run. Only the reduced task reads this table.
    for (int c = 0; c < 3; ++c)
        for (int i = from; i < to; ++i) {
            // Divided, not multiplied by a rounded 1/65535: at black 0 and
            // scale 1 every entry is then its own index.
            const float e = ((float)i / 65535.0f - V.black[c]) * V.scale[c];
            // The negated test also sends a NaN to 0, which a plain e < 0 would let through to the
            // integer cast.
            MP_itemp_table[c * 65536 + i] = !(e >= 0.0f) ? 0 : (e > 1.0f ? 65535 : (int)(65535.0f * e));
        }
}

void MP_Task_calcPixelBalanceRGBShadowLight(TaskFuncParams tp)
{
    const LsVars &V = MP_VarsOf<LsVars>(tp);
    MP_FullTaskRect<MP_Outside::KeepRaw>(tp.params, V.src, V.dst, V.W, 0, V.W, tp.y_start, tp.y_end, V.layerType,
                                         V.layerOpacity, [&](int, int, MP_float3 s, const uint16_t *) {
                                             // Computed directly in float, without the table, so
                                             // the result keeps its fraction and may lie below 0
                                             // or above 1 here.
                                             return MP_float3{(s.x - V.black[0]) * V.scale[0],
                                                              (s.y - V.black[1]) * V.scale[1],
                                                              (s.z - V.black[2]) * V.scale[2]};
                                         });
}

void MP_Task_calcPixelBalanceRGBShadowLight_reduced(TaskFuncParams tp)
{
    const LsVars &V = MP_VarsOf<LsVars>(tp);
    MP_ReducedTaskRows(tp, V.src, V.dst, V.W, [&](const uint16_t *s, uint16_t *d) {
        // All three channels are read before the first write, so writing d cannot alter a value
        // still to be read when both point to one pixel.
        const uint16_t r = s[0], g = s[1], b = s[2];
        d[0] = (uint16_t)MP_itemp_table[r];
        d[1] = (uint16_t)MP_itemp_table[65536 + g];
        d[2] = (uint16_t)MP_itemp_table[131072 + b];
    });
}

/* Black point and scale per channel from the mean colours of the darkest and
 * the brightest samples; a[c], b[c] are the shadow and highlight strengths.
 * False when the histogram cannot have its memory. */
bool measureLevels(LsVars &V, int W, int H, const uint16_t *src, const float a[3], const float b[3])
{
    const int side = W < H ? W : H;
    // The sampling step grows with the shorter side to bound the cost: a 3000 x 2000 picture uses
    // m = 4, which gives 750 x 500 = 375000 samples.
    const int m = side <= 500 ? 1 : (side <= 1000 ? 2 : (side <= 1500 ? 3 : 4));
    /* the grey histogram of the samples, counted for this call alone */
    std::unique_ptr<unsigned[]> hist(new (std::nothrow) unsigned[65536]);
    if (!hist)
        return false;
    unsigned *count = hist.get();
    // The array comes from new without initial values, so it must be cleared before counting.
    std::fill(count, count + 65536, 0u);
    long long N = 0;
    for (int y = 0; y < H; y += m)
        for (int x = 0; x < W; x += m) {
            const uint16_t *p = src + ((size_t)y * W + x) * 3;
            // The factor is slightly below one third, so white (sum 196605) falls in bin 65534.
            // The second pass must use exactly this formula, or samples would move across the
            // thresholds.
            int g = (int)((float)((int)p[0] + p[1] + p[2]) * 0.33333f);
            ++count[g > 65535 ? 65535 : g];
            ++N;
        }
    const float A = std::max(a[0], std::max(a[1], a[2]));
    const float B = std::max(b[0], std::max(b[1], b[2]));
    // The strongest channel sets one sample share for all three. At strength 2 it is 0.5 percent,
    // about 1875 of 375000 samples at each end. Strength 0 gives tlo = 0, and the search then
    // stops at bin 0.
    const long long tlo = (long long)(A * 0.0025f * (float)N);
    const long long thi = (long long)((1.0f - 0.0025f * B) * (float)N);
    int lo = 65535, hi = 0;
    long long sum = 0;
    for (int i = 0; i < 65536; ++i) {
        sum += count[i];
        if (sum >= tlo) {
            lo = i;
            break;
        }
    }
    long long rem = N;
    for (int i = 65535; i >= 0; --i) {
        // After the subtraction rem counts the samples darker than bin i, so hi is the brightest
        // bin with no more than thi samples below it.
        rem -= count[i];
        if (rem <= thi) {
            hi = i;
            break;
        }
    }
    /* The samples are sorted by the same integer grey the histogram counted:
     * a float grey compared with the bin's lower edge would miss the very
     * samples that make up the threshold bin (a uniform dark area would give
     * no shadow colour at all). */
    double ss[3] = {0, 0, 0}, hs[3] = {0, 0, 0};
    long long sn = 0, hn = 0;
    for (int y = 0; y < H; y += m)
        for (int x = 0; x < W; x += m) {
            const uint16_t *p = src + ((size_t)y * W + x) * 3;
            const MP_float3 c = mp_pixel01(p);
            int g = (int)((float)((int)p[0] + p[1] + p[2]) * 0.33333f);
            g = g > 65535 ? 65535 : g;
            if (g <= lo) {
                ss[0] += c.x;
                ss[1] += c.y;
                ss[2] += c.z;
                ++sn;
            }
            // Not an else: in a uniform picture lo equals hi, and every sample belongs to both
            // groups.
            if (g >= hi) {
                hs[0] += c.x;
                hs[1] += c.y;
                hs[2] += c.z;
                ++hn;
            }
        }
    for (int c = 0; c < 3; ++c) {
        // A group can be empty, for example at strength 0 when no sample has grey 0. The fallbacks
        // 0 and 1 are then the neutral end points.
        const float smean = sn > 0 ? (float)(ss[c] / (double)sn) : 0.0f;
        const float hmean = hn > 0 ? (float)(hs[c] / (double)hn) : 1.0f;
        // Strength up to 1 moves the points; beyond 1 it only widens the sample share above. With
        // a = b = 0.5, smean 0.1 and hmean 0.8, black is 0.05, white 0.9 and the scale about 1.18.
        const float u = std::min(1.0f, a[c]), v = std::min(1.0f, b[c]);
        const float black = u * smean;
        float white = (1.0f - v) + v * hmean;
        // Keeps the scale finite and positive. A uniform picture of value 0.5 at full strength
        // gives black = white = 0.5, so white becomes 0.501 and the scale about 1000.
        if (black >= white)
            white = black + 0.001f;
        V.black[c] = black;
        V.scale[c] = 1.0f / (white - black);
    }
    return true;
}

/* ---- manual points ---- */

struct ManualCtx {
    // Black and white point of one channel as fractions of full range; run is that channel's part
    // of the table.
    float lo, hi;
    uint16_t *run;
};

void MP_TaskPre1_calcPixelManualRGBpoint(int from, int to, const void *ctx)
{
    const ManualCtx *c = static_cast<const ManualCtx *>(ctx);
    const float d = c->hi - c->lo;
    const float r = d > 0.0f ? 1.0f / d : 1.0f;
    for (int i = from; i < to; ++i) {
        // With lo = 0.2 and hi = 0.7, r is 2, and index 39321 (0.6) maps to 0.8, about 52428.
        // Inputs at or below lo give 0, those above hi give 65535.
        const float e = ((float)i / 65535.0f - c->lo) * r;
        c->run[i] = !(e >= 0.0f) ? 0 : (e > 1.0f ? 65535 : (uint16_t)(int)(65535.0f * e));
    }
}

void MP_Task_calcPixelManualRGBpoint(TaskFuncParams tp)
{
    const LsVars &V = MP_VarsOf<LsVars>(tp);
    MP_FullTaskRect<MP_Outside::KeepRaw>(tp.params, V.src, V.dst, V.W, 0, V.W, tp.y_start, tp.y_end, V.layerType,
                                         V.layerOpacity, [&](int, int, MP_float3, const uint16_t *raw) {
                                             // Uses the raw values and the same table as the
                                             // reduced task, so the float colour passed in is
                                             // ignored.
                                             return MP_float3{(float)V.lut[raw[0]] * kInv65535,
                                                              (float)V.lut[65536 + raw[1]] * kInv65535,
                                                              (float)V.lut[131072 + raw[2]] * kInv65535};
                                         });
}

void MP_Task_calcPixelManualRGBpointReduced(TaskFuncParams tp)
{
    const LsVars &V = MP_VarsOf<LsVars>(tp);
    MP_ReducedTaskRows(tp, V.src, V.dst, V.W, [&](const uint16_t *s, uint16_t *d) {
        const uint16_t r = s[0], g = s[1], b = s[2];
        d[0] = V.lut[r];
        d[1] = V.lut[65536 + g];
        d[2] = V.lut[131072 + b];
    });
}

} // namespace

extern "C" {

int MP_calcPixelColorLightShadow(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    LsVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    MP_SetFrame(V, sizex, sizey, src, dst, params, 2);
    CurvePair c;
    c.ph = lightShadowExponent(slider01(params, 0));
    c.ps = lightShadowExponent(slider01(params, 1));
    c.nh = powf(logf(2.0f), c.ph);
    c.ns = powf(logf(2.0f), c.ps);
    // The row tasks read these tables, so the pass has to be complete before they start. It also
    // reads c, which lives on this stack frame.
    MP_colourTablePass(MP_TaskPre1_calcPixelColorLightShadow, &c);
    MP_colourRowPass(params, sizex, sizey, MP_ROW_GEO_ColorLightShadow, MP_ROW_LAYER_ColorLightShadow,
                     MP_Task_calcPixelColorLightShadow, MP_Task_calcPixelColorLightShadowReduced, 8, &V);
    return 0;
}

int MP_calcPixelBalanceRGBShadowLight(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    LsVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    MP_SetFrame(V, sizex, sizey, src, dst, params, 6);
    float a[3], b[3];
    for (int c = 0; c < 3; ++c) {
        // Even sliders are shadow strengths and odd ones highlight strengths, in channel order,
        // doubled to the range 0 to 2 that measureLevels expects.
        a[c] = 2.0f * slider01(params, 2 * c);
        b[c] = 2.0f * slider01(params, 2 * c + 1);
    }
    // Has to come before the table pass, which reads the black and scale set here, and before the
    // row pass, which may overwrite src when working in place.
    if (!measureLevels(V, sizex, sizey, src, a, b))
        return MP_ERR_MEMORY;
    MP_colourTablePass(MP_TaskPre1_calcPixelBalanceRGBShadowLight, &V);
    MP_colourRowPass(params, sizex, sizey, MP_ROW_GEO_BalanceRGBShadowLight, MP_ROW_LAYER_BalanceRGBShadowLight,
                     MP_Task_calcPixelBalanceRGBShadowLight, MP_Task_calcPixelBalanceRGBShadowLight_reduced, 8, &V);
    return 0;
}

int MP_calcPixelManualRGBpoint(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    LsVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    uint16_t *lut = static_cast<uint16_t *>(MP_UpdateBuffer(3 * 65536 * sizeof(uint16_t)));
    if (!lut)
        return MP_ERR_MEMORY;
    MP_SetFrame(V, sizex, sizey, src, dst, params, 6);
    V.lut = lut;
    for (int c = 0; c < 3; ++c) {
        // The black point stays at or below 0.499 and the white point at or above 0.501, so they
        // cannot cross. Both are written into params, which holds the third channel's values when
        // the loop ends.
        params->lummin = 0.499f * slider01(params, 2 * c, 0.0f);
        params->lummax = 0.501f + 0.499f * slider01(params, 2 * c + 1, 1.0f);
        ManualCtx ctx{params->lummin, params->lummax, lut + 65536 * c};
        // ctx lasts for one turn of the loop, so the pass must finish with it before returning.
        MP_colourTablePass(MP_TaskPre1_calcPixelManualRGBpoint, &ctx);
    }
    MP_colourRowPass(params, sizex, sizey, MP_ROW_GEO_ManualRGBpoint, MP_ROW_LAYER_ManualRGBpoint,
                     MP_Task_calcPixelManualRGBpoint, MP_Task_calcPixelManualRGBpointReduced, 0, &V);
    return 0;
}

} // extern "C"
