/*
 * Colour casts and white balance: seven point kernels that change the balance
 * of the three channels (grey tint, colour temperature, manual white balance,
 * three-axis colour balance, colour filter, channel exchange, tone colour).
 *
 * Every output pixel depends on its own input pixel only, so the kernels write
 * the destination directly (source and destination may be one buffer) and
 * allocate nothing. Tables (masking curve, channel power curves) are rebuilt
 * in a table pass at every call.
 */
#include "MP_calc.h"
#include "core/mp_splines.h"
#include "colour/mp_colour.h"
#include "dispatch/mp_kernel_rows.h"

#include <cmath>

namespace {

using namespace mpcolour;

// Holds the inputs for all seven kernels. An entry point starts from a zeroed instance and fills
// only the fields of its own effect; the tasks then read it through a const reference, so it must
// be complete before any pass starts.
struct CastVars : MP_FrameVars {
    int wr, wg, wb;
    const float *curveKnots; /* masking curve: x at even, y at odd index */
    // Target of the mask pass: MP_temp_table for the tint, but MP_temp4_table for the temperature,
    // because there the first three tables hold the channel power curves.
    float *curveTable;
    // Share of white mixed in where the mask is 1; 0 leaves the colour alone, 1 gives pure white.
    float bleach;
    // Exponents for the power tables, already limited to 0..4. A value below 1 brightens its
    // channel, a value above 1 darkens it.
    float gammar, gammag, gammab;
    float wbr, wbg, wbb;
    // The filter weights may be negative at strong settings. colourkeep is 1 for keeping the
    // pixel's own channel ratios and 0 for plain grey.
    float filterr, filterg, filterb, colourkeep;
    float exchangerg, exchangerb, exchangegb;
    float mixamount, mixr, mixg, mixb;
};


/* ---- table passes ---- */

void MP_TaskPre_maskCurve(TaskFuncParams tp)
{
    const CastVars &V = MP_VarsOf<CastVars>(tp);
    const float *k = V.curveKnots;
    // y_start and y_end are table indices in a table pass, not image rows. The knots are read
    // straight from the parameter block, which therefore has to stay unchanged until the pass is
    // over.
    mp_knot_table(tp.y_start, tp.y_end, V.curveTable, k);
}

// Fills one band of the three channel tables, which are later indexed directly by raw 16-bit
// values. With exponents of 0 or more and inputs of 0..1 the entries stay within 0..1. At exponent
// 0 powf returns 1 even for input 0, so that channel becomes full scale throughout.
void MP_TaskPre_powerTables(TaskFuncParams tp)
{
    const CastVars &V = MP_VarsOf<CastVars>(tp);
    // Divided, not multiplied by a rounded 1/65535: at exponents of 1 (the
    // default colour temperature and balance) every entry is then its own
    // index on the 0..1 scale, and the picture stays as it was.
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const float v = (float)i / 65535.0f;
        MP_temp_table[i] = powf(v, V.gammar);
        MP_temp2_table[i] = powf(v, V.gammag);
        MP_temp3_table[i] = powf(v, V.gammab);
    }
}

/* The kernel's common steps: prepare the geometry, fill the frame fields,
 * choose the task and run the row pass. */
int runPoint(CastVars &V, int W, int H, uint16_t *src, uint16_t *dst, MP_Params *params, int geoRow, int layerRow,
             MP_TaskFunc full, MP_TaskFunc reduced, int cadence)
{
    // The geometry is prepared before the row pass because the full task may need it for every
    // pixel. The effect's own fields and tables must be ready before runPoint is called, since the
    // pixels are processed inside it.
    MP_calcPrepareGeometry(W, H, geoRow, params);
    MP_SetFrame(V, W, H, src, dst, params, layerRow);
    mp_set_lum_weights14(V, params);
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    // The full task goes through MP_FullTaskRect with layer type and opacity; the reduced one
    // stores the bare effect. Both must compute the same effect, so a change to one formula needs
    // the matching change in the other.
    MP_RunBlocks(MP_UseFullTask(params, layerRow) ? full : reduced, TaskParams, H, cadence);
    return 0;
}

// Points V at the knots in the given parameter row and at the table to fill, then runs the pass.
// It must come before runPoint, whose tasks read the finished table but have no means of building
// it.
void buildMaskCurve(CastVars &V, MP_Params *params, int row, float *table)
{
    V.curveKnots = params->p[row];
    V.curveTable = table;
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunTableBands(MP_TaskPre_maskCurve, TaskParams);
}

// Overwrites MP_temp_table, MP_temp2_table and MP_temp3_table, so a mask needed at the same time
// must live elsewhere. The three exponents have to be set in V first.
void buildPowerTables(CastVars &V, MP_Params *params)
{
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunTableBands(MP_TaskPre_powerTables, TaskParams);
}

/* ---- per-pixel effects (0..1 colours) ---- */

inline MP_float3 tintEffect(const CastVars &V, const MP_Params *p, MP_float3 c)
{
    // D is the mask strength at this pixel's luminance. The blend below reduces to c + b * D * (1
    // - c): with c = 0.2, b = 0.5 and D = 0.5 it gives 0.2 + 0.25 * 0.8 = 0.4.
    const float D = MP_temp_table[lumIndex(p, c)];
    const float b = V.bleach;
    return MP_float3{c.x * (1.0f - D) + (c.x * (1.0f - b) + b) * D, c.y * (1.0f - D) + (c.y * (1.0f - b) + b) * D,
                     c.z * (1.0f - D) + (c.z * (1.0f - b) + b) * D};
}

// Blends each channel between itself and its power curve by the mask strength F. The curves are
// looked up with the raw values rather than with c, so no conversion back to an index is needed; c
// and raw must describe the same pixel.
inline MP_float3 temperatureEffect(const MP_Params *p, MP_float3 c, const uint16_t *raw)
{
    const float F = MP_temp4_table[lumIndex(p, c)];
    return MP_float3{c.x * (1.0f - F) + F * MP_temp_table[raw[0]], c.y * (1.0f - F) + F * MP_temp2_table[raw[1]],
                     c.z * (1.0f - F) + F * MP_temp3_table[raw[2]]};
}

inline void whitebalanceGains(const CastVars &V, float scale3, float &kr, float &kg, float &kb)
{
    const float m = (V.wbr + V.wbg + V.wbb) * scale3 + 1.0f;
    kr = (m - V.wbr) * (m - V.wbr);
    kg = (m - V.wbg) * (m - V.wbg);
    kb = (m - V.wbb) * (m - V.wbb);
}

/* Colour filter on either scale: `one` is 1 for 0..1 colours and 65535 for
 * raw values; the luminance is capped at `one`, the mean floored at 0.001. */
inline MP_float3 filterEffect(const CastVars &V, MP_float3 c, float one)
{
    const float S = V.filterr + V.filterg + V.filterb;
    // Dividing by the weight sum keeps a grey pixel at its own brightness whatever the filter
    // colour is. Negative weights can make L negative, which only the clamps at the end catch.
    float L = (V.filterr * c.x + V.filterg * c.y + V.filterb * c.z) * (S > 0.0f ? 1.0f / S : 1.0f);
    if (L > one)
        L = one;
    float mean = (c.x + c.y + c.z) * 0.33333f;
    // Written as a negation so that NaN takes the floor too. A black pixel has L = 0 as well, so
    // it stays black instead of dividing zero by zero.
    if (!(mean > 0.001f))
        mean = 0.001f;
    // q scales the pixel so that its mean becomes L, while t adds grey at level L. A pixel (0.6,
    // 0.3, 0.3) with mean 0.4 and L = 0.5 becomes (0.75, 0.375, 0.375) at colourkeep 1, and 0.5 in
    // all channels at colourkeep 0.
    const float q = L / mean * V.colourkeep;
    const float t = (1.0f - V.colourkeep) * L;
    return MP_float3{mp_clampf(c.x * q + t, 0.0f, one), mp_clampf(c.y * q + t, 0.0f, one),
                     mp_clampf(c.z * q + t, 0.0f, one)};
}

inline MP_float3 exchangeEffect(const CastVars &V, MP_float3 c)
{
    // Three partial swaps run one after another: red with green, red with blue, green with blue.
    // The order matters, as later swaps work on earlier results. With x = y = 1 and z = 0 the
    // pixel (r, g, b) becomes (b, r, g); with all three at 1 it becomes (b, g, r).
    const float x = V.exchangerg, y = V.exchangerb, z = V.exchangegb;
    const float r1 = c.x * (1.0f - x) + c.y * x;
    const float g1 = c.y * (1.0f - x) + c.x * x;
    const float b1 = c.z * (1.0f - y) + r1 * y;
    // Uses the original blue, not b1, so both halves of this swap see the values from before it.
    // That keeps the sum of the three channels unchanged.
    const float r2 = r1 * (1.0f - y) + c.z * y;
    const float g2 = g1 * (1.0f - z) + b1 * z;
    const float b2 = b1 * (1.0f - z) + g1 * z;
    return MP_float3{r2, g2, b2};
}

inline MP_float3 mixEffect(const CastVars &V, const MP_Params *p, MP_float3 c)
{
    // Luminance of the tone colour; the added 0.001 keeps the division below finite for very dark
    // tones.
    const float v = p->lumr * V.mixr + p->lumg * V.mixg + p->lumb * V.mixb + 0.001f;
    // Scales the tone colour to the pixel's own luminance, so that mixing changes the colour and
    // hardly the brightness. With weights that sum to 1 and the grey tone 0.57735, v is 0.57835
    // and a full mix returns about 0.998 times the luminance.
    const float Q = (1.0f / v) * V.mixamount * (p->lumr * c.x + p->lumg * c.y + p->lumb * c.z);
    const float k = 1.0f - V.mixamount;
    return MP_float3{c.x * k + V.mixr * Q, c.y * k + V.mixg * Q, c.z * k + V.mixb * Q};
}

/* ---- tasks ---- */

void MP_Task_calcPixelColorTint(TaskFuncParams tp)
{
    const CastVars &V = MP_VarsOf<CastVars>(tp);
    MP_FullTaskRect<MP_Outside::KeepRaw>(
        tp.params, V.src, V.dst, V.W, 0, V.W, tp.y_start, tp.y_end, V.layerType, V.layerOpacity,
        [&](int, int, MP_float3 s, const uint16_t *) { return tintEffect(V, tp.params, s); });
}

void MP_Task_calcPixelColorTintReduced(TaskFuncParams tp)
{
    const CastVars &V = MP_VarsOf<CastVars>(tp);
    MP_ReducedTaskRows(tp, V.src, V.dst, V.W, [&](const uint16_t *s, uint16_t *d) {
        const float D = MP_temp_table[mp_lum14(s, V.wr, V.wg, V.wb)];
        // This is tintEffect rearranged for raw values: k = 1 - D * bleach scales the channel and
        // a adds the white. With D = bleach = 0.5, raw 13107 gives 13107 * 0.75 + 16383.75 =
        // 26214, which is 0.4 of full scale.
        const float k = (1.0f - D) + D * (1.0f - V.bleach);
        const float a = 65535.0f * V.bleach * D;
        const uint16_t r = s[0], g = s[1], b = s[2];
        d[0] = mp_store16((float)r * k + a);
        d[1] = mp_store16((float)g * k + a);
        d[2] = mp_store16((float)b * k + a);
    });
}

void MP_Task_calcPixelColorTemperature(TaskFuncParams tp)
{
    const CastVars &V = MP_VarsOf<CastVars>(tp);
    MP_FullTaskRect<MP_Outside::KeepRaw>(
        tp.params, V.src, V.dst, V.W, 0, V.W, tp.y_start, tp.y_end, V.layerType, V.layerOpacity,
        [&](int, int, MP_float3 s, const uint16_t *raw) { return temperatureEffect(tp.params, s, raw); });
}

void MP_Task_calcPixelColorTemperatureReduced(TaskFuncParams tp)
{
    const CastVars &V = MP_VarsOf<CastVars>(tp);
    MP_ReducedTaskRows(tp, V.src, V.dst, V.W, [&](const uint16_t *s, uint16_t *d) {
        // A local copy of the pixel keeps colour and table indices together, independent of d,
        // which may be the same memory.
        const uint16_t raw[3] = {s[0], s[1], s[2]};
        const MP_float3 e = temperatureEffect(tp.params, mp_pixel01(raw), raw);
        mp_put01(d, e);
    });
}

void MP_Task_calcPixelWhitebalance(TaskFuncParams tp)
{
    const CastVars &V = MP_VarsOf<CastVars>(tp);
    float kr, kg, kb;
    // The gains depend on the picked colour alone, so they are computed once per band and captured
    // by the pixel lambda.
    whitebalanceGains(V, 1.0f / 3.0f, kr, kg, kb);
    MP_FullTaskRect<MP_Outside::KeepRaw>(tp.params, V.src, V.dst, V.W, 0, V.W, tp.y_start, tp.y_end, V.layerType,
                                         V.layerOpacity, [&](int, int, MP_float3 s, const uint16_t *) {
                                             return MP_float3{s.x * kr, s.y * kg, s.z * kb};
                                         });
}

void MP_Task_calcPixelWhitebalanceReduced(TaskFuncParams tp)
{
    const CastVars &V = MP_VarsOf<CastVars>(tp);
    float kr, kg, kb;
    whitebalanceGains(V, 0.33333f, kr, kg, kb);
    MP_ReducedTaskRows(tp, V.src, V.dst, V.W, [&](const uint16_t *s, uint16_t *d) {
        const MP_float3 c = mp_pixel01(s);
        // Gains can reach about 2.78 (a pick of 0 in this channel and 1 in the others), so the
        // product may exceed 1 when it is handed to mp_store01.
        d[0] = mp_store01(c.x * kr);
        d[1] = mp_store01(c.y * kg);
        d[2] = mp_store01(c.z * kb);
    });
}

void MP_Task_calcPixelColorBalance(TaskFuncParams tp)
{
    const CastVars &V = MP_VarsOf<CastVars>(tp);
    MP_FullTaskRect<MP_Outside::KeepRaw>(
        tp.params, V.src, V.dst, V.W, 0, V.W, tp.y_start, tp.y_end, V.layerType, V.layerOpacity,
        [](int, int, MP_float3, const uint16_t *raw) {
            // The whole effect is in the tables, so the lambda captures nothing and ignores the
            // 0..1 colour. There is no luminance mask in this kernel.
            return MP_float3{MP_temp_table[raw[0]], MP_temp2_table[raw[1]], MP_temp3_table[raw[2]]};
        });
}

void MP_Task_calcPixelColorBalanceReduced(TaskFuncParams tp)
{
    const CastVars &V = MP_VarsOf<CastVars>(tp);
    MP_ReducedTaskRows(tp, V.src, V.dst, V.W, [](const uint16_t *s, uint16_t *d) {
        const uint16_t r = s[0], g = s[1], b = s[2];
        d[0] = mp_store01(MP_temp_table[r]);
        d[1] = mp_store01(MP_temp2_table[g]);
        d[2] = mp_store01(MP_temp3_table[b]);
    });
}

void MP_Task_calcPixelColorFilter(TaskFuncParams tp)
{
    const CastVars &V = MP_VarsOf<CastVars>(tp);
    MP_FullTaskRect<MP_Outside::KeepRaw>(
        tp.params, V.src, V.dst, V.W, 0, V.W, tp.y_start, tp.y_end, V.layerType, V.layerOpacity,
        [&](int, int, MP_float3 s, const uint16_t *) { return filterEffect(V, s, 1.0f); });
}

void MP_Task_calcPixelColorFilterReduced(TaskFuncParams tp)
{
    const CastVars &V = MP_VarsOf<CastVars>(tp);
    MP_ReducedTaskRows(tp, V.src, V.dst, V.W, [&](const uint16_t *s, uint16_t *d) {
        // Stays on the raw scale to save the conversion. The limit passed as `one` must match that
        // scale, or the luminance cap and the clamps would cut at the wrong level.
        const MP_float3 e = filterEffect(V, MP_float3{(float)s[0], (float)s[1], (float)s[2]}, 65535.0f);
        d[0] = mp_store16(e.x);
        d[1] = mp_store16(e.y);
        d[2] = mp_store16(e.z);
    });
}

void MP_Task_calcPixelColorExchange(TaskFuncParams tp)
{
    const CastVars &V = MP_VarsOf<CastVars>(tp);
    MP_FullTaskRect<MP_Outside::KeepRaw>(tp.params, V.src, V.dst, V.W, 0, V.W, tp.y_start, tp.y_end, V.layerType,
                                         V.layerOpacity,
                                         [&](int, int, MP_float3 s, const uint16_t *) { return exchangeEffect(V, s); });
}

void MP_Task_calcPixelColorExchangeReduced(TaskFuncParams tp)
{
    const CastVars &V = MP_VarsOf<CastVars>(tp);
    MP_ReducedTaskRows(tp, V.src, V.dst, V.W, [&](const uint16_t *s, uint16_t *d) {
        // exchangeEffect only mixes channels with weights that sum to 1, so it works unchanged on
        // raw values and its results stay within 0..65535.
        const MP_float3 e = exchangeEffect(V, MP_float3{(float)s[0], (float)s[1], (float)s[2]});
        d[0] = mp_store16(e.x);
        d[1] = mp_store16(e.y);
        d[2] = mp_store16(e.z);
    });
}

void MP_Task_calcPixelColorMix(TaskFuncParams tp)
{
    const CastVars &V = MP_VarsOf<CastVars>(tp);
    MP_FullTaskRect<MP_Outside::KeepRaw>(
        tp.params, V.src, V.dst, V.W, 0, V.W, tp.y_start, tp.y_end, V.layerType, V.layerOpacity,
        [&](int, int, MP_float3 s, const uint16_t *) { return mixEffect(V, tp.params, s); });
}

void MP_Task_calcPixelColorMixReduced(TaskFuncParams tp)
{
    const CastVars &V = MP_VarsOf<CastVars>(tp);
    MP_ReducedTaskRows(tp, V.src, V.dst, V.W, [&](const uint16_t *s, uint16_t *d) {
        const MP_float3 e = mixEffect(V, tp.params, mp_pixel01(s));
        mp_put01(d, e);
    });
}

/* A channel exponent limited to 0..4 (NaN gives 0). */
inline float exponent04(float v) { return mp_clampf(v, 0.0f, 4.0f); }

/* A colour channel of a picked or tone colour, limited to 0..1. */
inline float colour01(float v, float fallback) { return mp_clampf(mp_finite_or(v, fallback), 0.0f, 1.0f); }

} // namespace

extern "C" {

int MP_calcPixelColorTint(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    CastVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    V.bleach = mp_clampf(mp_finite_or(params->p[0][0], 0.0f), 0.0f, 1.0f);
    // Without power curves in this kernel MP_temp_table is free for the mask, and both tint tasks
    // read it from there.
    buildMaskCurve(V, params, MP_ROW_SPLINE_ColorTint, MP_temp_table);
    return runPoint(V, sizex, sizey, src, dst, params, MP_ROW_GEO_ColorTint, MP_ROW_LAYER_ColorTint,
                    MP_Task_calcPixelColorTint, MP_Task_calcPixelColorTintReduced, 8);
}

// Maps a position p to three channel exponents. p0 is neutral and gives 1, 1, 1; p = 0 gives 1.4,
// 1.05, 0.7, which favours blue; p = 1 gives 0.3, 0.88, 1.6, which favours red. p is not limited
// here, so the caller has to keep it in 0..1.
void MP_colourTemperatureExponents(float p, float *er, float *eg, float *eb)
{
    const float p0 = 0.35385185f;
    float ER, EG, EB;
    // Both branches give exactly 1 for all exponents at p0, so the curves join there whichever
    // side the rounding picks.
    if ((double)p <= 0.353851852) {
        const float a = p0 - p;
        ER = 1.0f + 0.4f * a / p0;
        EG = 1.0f + 0.05f * a / p0;
        EB = 1.0f - 0.3f * a / p0;
    } else {
        const float a = p - p0;
        ER = 1.0f - 0.7f * a / 0.64614815f;
        EG = 1.0f - 0.12f * a / 0.64614815f;
        EB = 1.0f + 0.6f * a / 0.64614815f;
    }
    *er = ER;
    *eg = EG;
    *eb = EB;
}

int MP_calcPixelColorTemperature(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    CastVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    float ER, EG, EB;
    MP_colourTemperatureExponents(mp_clampf(mp_finite_or(params->p[0][0], 0.35385185f), 0.0f, 1.0f), &ER, &EG, &EB);
    // Each exponent is corrected by half the difference between the other two channels' distances
    // from 1. At p = 1 the exponents 0.3, 0.88, 1.6 become 0.54, 0.83, 1.31; at the neutral
    // position nothing changes. All three corrections read the uncorrected ER, EG and EB.
    V.gammar = exponent04(ER - 0.5f * (std::fabs(1.0f - EG) - std::fabs(1.0f - EB)));
    V.gammag = exponent04(EG - 0.5f * (std::fabs(1.0f - ER) - std::fabs(1.0f - EB)));
    V.gammab = exponent04(EB - 0.5f * (std::fabs(1.0f - ER) - std::fabs(1.0f - EG)));
    buildMaskCurve(V, params, MP_ROW_SPLINE_ColorTemperature, MP_temp4_table);
    buildPowerTables(V, params);
    return runPoint(V, sizex, sizey, src, dst, params, MP_ROW_GEO_ColorTemperature, MP_ROW_LAYER_ColorTemperature,
                    MP_Task_calcPixelColorTemperature, MP_Task_calcPixelColorTemperatureReduced, 8);
}

int MP_calcPixelWhitebalance(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    CastVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    // The picked colour; a damaged value counts as white (no change).
    V.wbr = colour01(params->p[0][2], 1.0f);
    V.wbg = colour01(params->p[0][3], 1.0f);
    V.wbb = colour01(params->p[0][4], 1.0f);
    return runPoint(V, sizex, sizey, src, dst, params, MP_ROW_GEO_Whitebalance, MP_ROW_LAYER_Whitebalance,
                    MP_Task_calcPixelWhitebalance, MP_Task_calcPixelWhitebalanceReduced, 8);
}

int MP_calcPixelColorBalance(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    CastVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    // Maps a slider to an exponent: 0 gives 1.995, the middle 1, and 1 gives 0.005, so a higher
    // slider brightens its channel. A damaged value falls back to the neutral middle.
    const float gR = (1.0f - mp_clampf(mp_finite_or(params->p[0][0], 0.5f), 0.0f, 1.0f)) * 1.99f + 0.005f;
    const float gG = (1.0f - mp_clampf(mp_finite_or(params->p[1][0], 0.5f), 0.0f, 1.0f)) * 1.99f + 0.005f;
    const float gB = (1.0f - mp_clampf(mp_finite_or(params->p[2][0], 0.5f), 0.0f, 1.0f)) * 1.99f + 0.005f;
    // Subtracts half of the other two channels' distances from 1. With red at 1 and the rest in
    // the middle, red keeps 0.005 while green and blue drop to 0.5025. With all sliders at 1 the
    // result is 0.005 - 0.995 = -0.99, which exponent04 raises to 0.
    V.gammar = exponent04(gR - 0.5f * (std::fabs(1.0f - gG) + std::fabs(1.0f - gB)));
    V.gammag = exponent04(gG - 0.5f * (std::fabs(1.0f - gB) + std::fabs(1.0f - gR)));
    V.gammab = exponent04(gB - 0.5f * (std::fabs(1.0f - gG) + std::fabs(1.0f - gR)));
    buildPowerTables(V, params);
    return runPoint(V, sizex, sizey, src, dst, params, MP_ROW_GEO_ColorBalance, MP_ROW_LAYER_ColorBalance,
                    MP_Task_calcPixelColorBalance, MP_Task_calcPixelColorBalanceReduced, 8);
}

int MP_calcPixelColorFilter(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    CastVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    // Filter colour at the six hue corners red, yellow, green, cyan, blue, magenta.
    static const float tr[6] = {1.0f, 1.0f, 0.1f, 0.1f, 0.1f, 1.0f};
    static const float tg[6] = {0.1f, 1.0f, 1.0f, 1.0f, 0.1f, 0.1f};
    static const float tb[6] = {0.1f, 0.1f, 0.1f, 1.0f, 1.0f, 1.0f};
    const float h = 6.0f * mp_clampf(mp_finite_or(params->p[0][0], 0.0f), 0.0f, 1.0f);
    // The modulo closes the hue circle: at slider 1 h is 6, so s is 0 (red) again and u is 0. At
    // 0.25 h is 1.5, halfway from yellow to green, giving (0.55, 1, 0.1).
    const int s = ((int)h) % 6, t = ((int)h + 1) % 6;
    const float u = h - std::floor(h);
    const float I = 4.0f * mp_clampf(mp_finite_or(params->p[1][0], 0.3f), 0.0f, 1.0f);
    // The offset pivots the strength around 0.5. I = 0 gives equal weights of 0.5, a plain mean; I
    // = 1 gives the filter colour itself; I = 4 turns pure red into (2.5, -1.1, -1.1). The sum is
    // at least 0.3 over the whole range, so filterEffect can divide by it.
    const float o = (1.0f - I) * 0.5f;
    V.filterr = (tr[s] * (1.0f - u) + tr[t] * u) * I + o;
    V.filterg = (tg[s] * (1.0f - u) + tg[t] * u) * I + o;
    V.filterb = (tb[s] * (1.0f - u) + tb[t] * u) * I + o;
    V.colourkeep = 1.0f - mp_clampf(mp_finite_or(params->p[2][0], 0.0f), 0.0f, 1.0f);
    return runPoint(V, sizex, sizey, src, dst, params, MP_ROW_GEO_ColorFilter, MP_ROW_LAYER_ColorFilter,
                    MP_Task_calcPixelColorFilter, MP_Task_calcPixelColorFilterReduced, 4);
}

int MP_calcPixelColorExchange(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    CastVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    // The three sliders fall back to 0, where exchangeEffect returns the pixel unchanged.
    V.exchangerg = mp_clampf(mp_finite_or(params->p[0][0], 0.0f), 0.0f, 1.0f);
    V.exchangerb = mp_clampf(mp_finite_or(params->p[1][0], 0.0f), 0.0f, 1.0f);
    V.exchangegb = mp_clampf(mp_finite_or(params->p[2][0], 0.0f), 0.0f, 1.0f);
    return runPoint(V, sizex, sizey, src, dst, params, MP_ROW_GEO_ColorExchange, MP_ROW_LAYER_ColorExchange,
                    MP_Task_calcPixelColorExchange, MP_Task_calcPixelColorExchangeReduced, 8);
}

int MP_calcPixelColorMix(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    CastVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    V.mixamount = mp_clampf(mp_finite_or(params->p[0][0], 0.0f), 0.0f, 1.0f);
    V.mixr = colour01(params->p[1][2], 0.0f);
    V.mixg = colour01(params->p[1][3], 0.0f);
    V.mixb = colour01(params->p[1][4], 0.0f);
    // A black tone colour would make every mixed channel 0 and so darken the picture to black. An
    // equal grey is used in its place, which mixes towards a neutral picture.
    if (!(V.mixr * V.mixr + V.mixg * V.mixg + V.mixb * V.mixb > 0.0f))
        V.mixr = V.mixg = V.mixb = 0.57735f;
    return runPoint(V, sizex, sizey, src, dst, params, MP_ROW_GEO_ColorMix, MP_ROW_LAYER_ColorMix,
                    MP_Task_calcPixelColorMix, MP_Task_calcPixelColorMixReduced, 8);
}

} // extern "C"
