// Channel, grey and colour-blend conversions of RGB48 pictures, in row bands
// over the file's task block.
#include "MP_calc.h"
#include "core/analysis/mp_analysis.h"
#include "core/mp_core.h"
#include "core/mp_settings.h"
#include "dispatch/mp_frame.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

extern "C" {

// Converts RGB48 pictures pixel by pixel: to weighted grey, to one channel, to a colour direction,
// to an amplified difference, or to a blend of two pictures. A picture function checks its
// pointers and size, fills an MP_AnalysisVars block on its stack and passes a task to
// MP_RunRowBands; the task reads the block through p.vars and handles rows y_start to y_end - 1.
// No pixel depends on a neighbour, so the split into bands does not change the result. The
// difference conversion takes two passes, the first filling the shared MP_itemp_table.
// MP_calcRGBcongruenceFull loops over its two pictures directly and returns a number.
void MP_task_calcGreyConversion(TaskFuncParams p)
{
    const MP_AnalysisVars *v = (const MP_AnalysisVars *)p.vars;
    const float wr = v->f1, wg = v->f2, wb = v->f3;
    const float sum = wr + wg + wb;
    for (int y = p.y_start; y < p.y_end; ++y)
        for (int x = 0; x < v->width; ++x) {
            const size_t i = 3 * ((size_t)y * v->width + x);
            float gv = v->src[i] * wr + v->src[i + 1] * wg + v->src[i + 2] * wb;
            // Dividing by the weight sum keeps the grey within the range of the channels: weights
            // 0.775, 1 and 0.1 add up to 1.875, and a pixel with 30000 in all channels stays at
            // 30000. A sum of zero or less skips the division.
            if (sum > 0.0f)
                gv = gv * (1.0f / sum);
            v->dst[i] = v->dst[i + 1] = v->dst[i + 2] = mp_store16(gv);
        }
}

void MP_UI_calcGreyConversion(const unsigned short *src, unsigned short *dst, int width, int height, float filter,
                              float strength)
{
    if (!src || !dst || width <= 0 || height <= 0)
        return;
    static const float tr[6] = {1, 1, 0.1f, 0.1f, 0.1f, 1};
    static const float tg[6] = {0.1f, 1, 1, 1, 0.1f, 0.1f};
    static const float tb[6] = {0.1f, 0.1f, 0.1f, 1, 1, 1};
    // The range test is negated so that NaN, which fails it, also becomes 0. The upper bound keeps
    // the cast to int in range.
    if (!(filter >= 0.0f && filter < 1.0e6f))
        filter = 0.0f;
    const int fi = (int)filter;
    // The table entries form a ring: filter 1.25 mixes entries 1 and 2 at 0.75 and 0.25, for a red
    // weight of 0.775, while 5.5 mixes entries 5 and 0 in equal parts.
    const int i = fi % 6, i2 = (fi + 1) % 6;
    const float phi = filter - floorf(filter);
    auto weight = [&](const float *t) {
        // At strength 0 the three weights are 0.5, which the task normalises to the plain channel
        // average; at strength 1 the table values apply in full.
        return ((1.0f - phi) * t[i] + phi * t[i2]) * strength + (1.0f - strength) * 0.5f;
    };
    MP_LibGuard g;
    MP_AnalysisVars v{};
    TaskFuncParams tp = MP_AnalysisPictureTask(&v, width, height, src, dst);
    // The descriptor points to v and holds no copy of it, so weights set here still reach the
    // tasks, provided they are set before MP_RunRowBands.
    v.f1 = weight(tr);
    v.f2 = weight(tg);
    v.f3 = weight(tb);
    MP_RunRowBands(MP_task_calcGreyConversion, tp, height);
}

// Works in place on dst; src is not read and is null here. Mode 0 stores the weighted luminance, 1
// to 3 spread that channel over all three, and a higher mode scales the pixel's RGB vector to
// length 65535.
static void channelRows(TaskFuncParams p, int mode)
{
    const MP_AnalysisVars *v = (const MP_AnalysisVars *)p.vars;
    const float lr = MP_LuminanzConv[0], lg = MP_LuminanzConv[1], lb = MP_LuminanzConv[2];
    for (int y = p.y_start; y < p.y_end; ++y)
        for (int x = 0; x < v->width; ++x) {
            unsigned short *px = v->dst + 3 * ((size_t)y * v->width + x);
            if (mode == 0) {
                px[0] = px[1] = px[2] = mp_store16(px[0] * lr + px[1] * lg + px[2] * lb);
            } else if (mode <= 3) {
                // The right-hand value is read before the first store, so the source channel
                // cannot be overwritten too early.
                px[0] = px[1] = px[2] = px[mode - 1];
            } else {
                // The casts matter: 65535 squared is about 4.29e9 and would overflow the int that
                // unsigned short promotes to.
                const float s = (float)px[0] * px[0] + (float)px[1] * px[1] + (float)px[2] * px[2];
                if (s > 0.0f) {
                    const float len = sqrtf(s);
                    // (3000, 4000, 0) has length 5000 and becomes (39321, 52428, 0); brightness is
                    // dropped and the channel ratios stay.
                    for (int c = 0; c < 3; ++c)
                        px[c] = mp_store16((float)px[c] * 65535.0f / len);
                } else {
                    // Black has no direction and would divide by zero, so it gets a fixed grey,
                    // close to the 65535 / sqrt(3) per channel that a grey pixel gets above.
                    px[0] = px[1] = px[2] = 37836;
                }
            }
        }
}

// A task receives just the descriptor, so these wrappers bind the mode at compile time.
void MP_task_ChannelConvertLuminance(TaskFuncParams p) { channelRows(p, 0); }
void MP_task_ChannelConvertRedLuminance(TaskFuncParams p) { channelRows(p, 1); }
void MP_task_ChannelConvertGreenLuminance(TaskFuncParams p) { channelRows(p, 2); }
void MP_task_ChannelConvertBlueLuminance(TaskFuncParams p) { channelRows(p, 3); }
void MP_task_ChannelConvertColorMap(TaskFuncParams p) { channelRows(p, 4); }

static void channelConvert(unsigned short *picture, int width, int height, MP_TaskFunc fn)
{
    if (!picture || width <= 0 || height <= 0)
        return;
    MP_LibGuard g;
    MP_AnalysisVars v{};
    TaskFuncParams tp = MP_AnalysisPictureTask(&v, width, height, nullptr, picture);
    MP_RunRowBands(fn, tp, height, MP_ThreadBands());
}

void MP_UI_ChannelConvertLuminance(unsigned short *picture, int width, int height)
{
    channelConvert(picture, width, height, MP_task_ChannelConvertLuminance);
}
void MP_UI_ChannelConvertRedLuminance(unsigned short *picture, int width, int height)
{
    channelConvert(picture, width, height, MP_task_ChannelConvertRedLuminance);
}
void MP_UI_ChannelConvertGreenLuminance(unsigned short *picture, int width, int height)
{
    channelConvert(picture, width, height, MP_task_ChannelConvertGreenLuminance);
}
void MP_UI_ChannelConvertBlueLuminance(unsigned short *picture, int width, int height)
{
    channelConvert(picture, width, height, MP_task_ChannelConvertBlueLuminance);
}
void MP_UI_ChannelConvertColorMap(unsigned short *picture, int width, int height)
{
    channelConvert(picture, width, height, MP_task_ChannelConvertColorMap);
}

// Here y_start and y_end are table indices, not picture rows: the pass runs over 65536 entries,
// one for each possible absolute channel difference.
void MP_TaskPre_ChannelConvertDifference(TaskFuncParams p)
{
    const MP_AnalysisVars *v = (const MP_AnalysisVars *)p.vars;
    // An exponent below 1 lifts small differences most: with f1 = 0.25, entry 256 becomes about
    // 16384, while entry 65535 keeps its value.
    for (int i = p.y_start; i < p.y_end; ++i)
        MP_itemp_table[i] = mp_store16(powf((float)i * kInv65535, v->f1) * 65535.0f);
}

void MP_task_ChannelConvertDifference(TaskFuncParams p)
{
    const MP_AnalysisVars *v = (const MP_AnalysisVars *)p.vars;
    for (int y = p.y_start; y < p.y_end; ++y)
        for (int x = 0; x < v->width * 3; ++x) {
            const size_t i = (size_t)y * v->width * 3 + x;
            const int d = (int)v->src2[i] - (int)v->dst[i];
            // The table covers magnitudes alone, so the sign is taken off for the lookup and put
            // back afterwards.
            const int t = d >= 0 ? MP_itemp_table[d] : -MP_itemp_table[-d];
            // Equal channels land on mid-grey 32767. A table value of -65535 is halved to -32768
            // and would give -1, hence the clamp at 0; the largest positive one gives 65534, so no
            // upper clamp is needed.
            const int a = (t >> 1) + 32767;
            v->dst[i] = (unsigned short)(a < 0 ? 0 : a);
        }
}

// Replaces picture a by the amplified difference b - a; b is left unchanged.
void MP_UI_ChannelConvertDifference(unsigned short *a, const unsigned short *b, int width, int height, float strength)
{
    if (!a || !b || width <= 0 || height <= 0)
        return;
    MP_LibGuard g;
    MP_AnalysisVars v{};
    TaskFuncParams tp = MP_AnalysisPictureTask(&v, width, height, nullptr, a);
    v.src2 = b;
    // Strength 0 gives exponent 1, a linear difference; strength 1 gives 0.25.
    v.f1 = 1.0f - 0.75f * strength;
    // The table must be complete before the second pass looks anything up, so the two passes
    // cannot be merged or swapped. It depends on strength and is rebuilt on every call.
    MP_RunRowBands(MP_TaskPre_ChannelConvertDifference, tp, 65536, MP_ThreadBands());
    MP_RunRowBands(MP_task_ChannelConvertDifference, tp, height, MP_ThreadBands());
}


// Hue is in degrees, s and v in 0..1. Hue 90 with s = v = 1 falls halfway into sector 1 and gives
// (0.5, 1, 0).
static void hsvToRgb(float h, float s, float v, float out[3])
{
    const float hh = h / 60.0f;
    int sector = (int)floorf(hh);
    const float f = hh - (float)sector;
    // Folds negative and large sectors into 0..5. The fraction f is taken before this step, since
    // it belongs to the unfolded sector.
    sector = ((sector % 6) + 6) % 6;
    const float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
    case 0: out[0] = v, out[1] = t, out[2] = p; break;
    case 1: out[0] = q, out[1] = v, out[2] = p; break;
    case 2: out[0] = p, out[1] = v, out[2] = t; break;
    case 3: out[0] = p, out[1] = q, out[2] = v; break;
    case 4: out[0] = t, out[1] = p, out[2] = v; break;
    default: out[0] = v, out[1] = p, out[2] = q; break;
    }
}

// Carries the colour of src over to the brightness of dst and mixes the result with the old dst by
// opacity f1. Type 0 goes through hue and saturation; the others scale src by a brightness ratio
// q.
static void hslRows(TaskFuncParams p, int type)
{
    const MP_AnalysisVars *v = (const MP_AnalysisVars *)p.vars;
    const float a = v->f1;
    for (int y = p.y_start; y < p.y_end; ++y)
        for (int x = 0; x < v->width; ++x) {
            const size_t i = 3 * ((size_t)y * v->width + x);
            const float s[3] = {v->src[i] * kInv65535, v->src[i + 1] * kInv65535, v->src[i + 2] * kInv65535};
            const float d[3] = {v->dst[i] * kInv65535, v->dst[i + 1] * kInv65535, v->dst[i + 2] * kInv65535};
            float o[3];
            if (type == 0) {
                const float M = MP_max(MP_max(s[0], s[1]), s[2]);
                // A grey source has no spread, so delta gets a small floor to keep the hue
                // divisions below finite.
                float delta = M - MP_min(MP_min(s[0], s[1]), s[2]);
                if (delta <= 0.0f)
                    delta = 0.001f;
                float hue = 0.0f, sat = 0.0f;
                if (M != 0.0f) {
                    sat = delta / M;
                    if (s[0] == M)
                        hue = 60.0f * ((s[1] - s[2]) / delta);
                    else if (s[1] == M)
                        hue = 60.0f * ((s[2] - s[0]) / delta + 2.0f);
                    else
                        hue = 60.0f * ((s[0] - s[1]) / delta + 4.0f);
                    // Hue turns negative when red is largest and blue exceeds green: (1, 0, 0.5)
                    // gives -30, stored as 330.
                    if (hue < 0.0f)
                        hue += 360.0f;
                }
                // The floor on delta can exceed the maximum of a very dark pixel, so the ratio may
                // pass 1 and has to be limited.
                sat = MP_clamp(sat, 0.001f, 1.0f);
                hue = fmodf(hue, 360.0f);
                if (hue < 0.0f)
                    hue += 360.0f;
                float k[3];
                // Brightness comes from the green channel of dst alone; for a grey dst the three
                // channels agree.
                hsvToRgb(hue, sat, MP_clamp(d[1], 0.0f, 1.0f), k);
                for (int c = 0; c < 3; ++c)
                    o[c] = k[c] * a + d[c] * (1.0f - a);
            } else {
                float q;
                // Types 1 and 2 divide dst green by the mean or the luma of src. Source (0.6, 0.3,
                // 0.3) has mean 0.4, so a dst of 0.2 gives q = 0.5 and the colour (0.3, 0.15,
                // 0.15). The floors avoid division by zero for black.
                if (type == 1)
                    q = MP_max(0.001f, d[1]) / MP_max(0.001f, (s[0] + s[1] + s[2]) / 3.0f);
                else if (type == 2)
                    q = MP_max(0.001f, d[1]) / MP_max(0.001f, 0.2126f * s[0] + 0.7152f * s[1] + 0.0722f * s[2]);
                else if (type == 3)
                    q = (d[0] * d[0] + d[1] * d[1] + d[2] * d[2]) /
                        MP_max(0.001f, s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
                else
                    q = sqrtf(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]) /
                        MP_max(0.001f, sqrtf(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]));
                for (int c = 0; c < 3; ++c)
                    o[c] = s[c] * q * a + d[c] * (1.0f - a);
            }
            for (int c = 0; c < 3; ++c)
                v->dst[i + c] = mp_store01(o[c]);
        }
}

void MP_task_HslBlend(TaskFuncParams p) { hslRows(p, 0); }
void MP_task_HslBlend2(TaskFuncParams p) { hslRows(p, 1); }
void MP_task_HslBlend3(TaskFuncParams p) { hslRows(p, 2); }
void MP_task_HslBlend4(TaskFuncParams p) { hslRows(p, 3); }
void MP_task_HslBlend5(TaskFuncParams p) { hslRows(p, 4); }

void MP_UI_HslBlend(int width, int height, const unsigned short *src, unsigned short *dst, int type, float opacity)
{
    static const MP_TaskFunc tasks[5] = {MP_task_HslBlend, MP_task_HslBlend2, MP_task_HslBlend3, MP_task_HslBlend4,
                                         MP_task_HslBlend5};
    // The type is checked before it indexes the task table. Opacity is not limited here, so values
    // outside 0..1 extrapolate until mp_store01.
    if (!src || !dst || width <= 0 || height <= 0 || type < 0 || type > 4)
        return;
    MP_LibGuard g;
    MP_AnalysisVars v{};
    TaskFuncParams tp = MP_AnalysisPictureTask(&v, width, height, src, dst);
    v.f1 = opacity;
    MP_RunRowBands(tasks[type], tp, height);
}

void MP_task_blendBufferIntensity(TaskFuncParams p)
{
    const MP_AnalysisVars *v = (const MP_AnalysisVars *)p.vars;
    // The blend factor is fixed point with 8192 as 1. The arithmetic is 64-bit because k may reach
    // 1e9, and its product with a channel difference does not fit in an int.
    const long long k = v->step;
    for (int y = p.y_start; y < p.y_end; ++y)
        for (int x = 0; x < v->width * 3; ++x) {
            const size_t i = (size_t)y * v->width * 3 + x;
            const long long a = v->src[i];
            // With a = 1000, dst = 3000 and k = 2048 this gives 1000 + 500 = 1500. Factors outside
            // 0..8192 extrapolate past either picture, hence the clamp.
            const long long r = a + ((k * ((long long)v->dst[i] - a)) >> 13);
            v->dst[i] = (unsigned short)(r < 0 ? 0 : (r > 65535 ? 65535 : r));
        }
}

// Writes a + intensity * (b - a) into b: 0 turns b into a copy of a, 1 leaves b as it is.
void MP_blendBufferIntensity(const unsigned short *a, unsigned short *b, int width, int height, float intensity)
{
    if (!a || !b || width <= 0 || height <= 0)
        return;
    MP_LibGuard g;
    MP_AnalysisVars v{};
    TaskFuncParams tp = MP_AnalysisPictureTask(&v, width, height, a, b);
    // MP_ScaledInt turns NaN into 0 and saturates at 1e15, which is still too large for step, so
    // the value is limited again before the cast to int.
    v.step = (int)MP_clamp((float)MP_ScaledInt(intensity, 8192.0f), -1.0e9f, 1.0e9f);
    MP_RunRowBands(MP_task_blendBufferIntensity, tp, height);
}

// Returns 1 minus the mean distance between the normalised colours of a and b. Scaling a pixel's
// brightness barely matters, as the vectors are normalised first; equal pictures give 1. The 0 for
// bad arguments is also a possible result for real pictures.
float MP_calcRGBcongruenceFull(const unsigned short *a, const unsigned short *b, int width, int height)
{
    if (!a || !b || width <= 0 || height <= 0)
        return 0.0f;
    float sum = 0.0f;
    const size_t n = (size_t)width * height;
    for (size_t i = 0; i < n; ++i) {
        const MP_float3 u =
            MP_normalize(MP_float3{a[3 * i] * kInv65535, a[3 * i + 1] * kInv65535, a[3 * i + 2] * kInv65535});
        const MP_float3 w =
            MP_normalize(MP_float3{b[3 * i] * kInv65535, b[3 * i + 1] * kInv65535, b[3 * i + 2] * kInv65535});
        sum += MP_length(MP_float3{u.x - w.x, u.y - w.y, u.z - w.z});
    }
    return 1.0f - sum / ((float)width * (float)height);
}

} // extern "C"
