// The per-pixel weight operators: a constant weight (HDRaverage) and six
// operators that map every pixel through one 65536-entry table built on each
// call (FastHDR...). Parameter rows: p[2] the exposure's weight in the series,
// p[3] the day/night level d, p[5] the luminance exponent g, p[1] the
// bilateral power b.
#include "merge/mp_merge.h"

#include <cmath>
#include <cstdlib>

using namespace mphdr;

namespace {

// Picks the formula in fastEntry and, in the output task, the table index. The colour-difference
// operator has no entry here because it combines two tables of its own.
enum class Fast { Entropy, MaxEntropy, AbsDist, RgbAbsDist, Distance };

// Lives on the stack of the calling operator and reaches the tasks as a bare pointer, so both
// passes must be done with it before that operator returns. The tasks read its fields as const and
// write only through table and dst.
struct FastVars : WeightJob {
    float b = 0.0f;
    uint16_t weight = 1; /* HDRaverage */
    Fast kind = Fast::Entropy;
    LumWeights lw{0, 0, 0};
    // Borrowed from MP_UpdateBuffer by runFast and not freed here; stays null for the other two
    // operators.
    uint16_t *table = nullptr;
};


void MP_Task_calcPixelHDRaverage(TaskFuncParams tp)
{
    const FastVars &v = *static_cast<const FastVars *>(tp.vars);
    // The cast comes before the multiplication so that the pixel index of a very large picture
    // does not overflow an int.
    for (size_t i = (size_t)tp.y_start * v.width; i < (size_t)tp.y_end * v.width; ++i)
        v.dst[i] = v.weight;
}

/* Table entry i of the table operators, before storing. */
float fastEntry(const FastVars &v, int i)
{
    const float x = (float)i * kInv65535;
    switch (v.kind) {
    // With d = 0.5, g = 1 and W = 1, x = 0.25 gives 0.75 x 0.75 = 0.5625; white gives 0.
    case Fast::Entropy: {
        const float xg = powf(x, v.g);
        return (1.0f - fabsf(v.d - xg)) * ((v.g * v.W) * fabsf(1.0f - xg));
    }
    // The 0.001 keeps the base above 0 for i = 0, ahead of the logarithm. Closeness to d is
    // measured on the entropy term e, not on the level: a level of 0.5 gives e = 0.5.
    case Fast::MaxEntropy: {
        const float xg = MP_pow((0.999f * (float)i + 0.001f) * kInv65535, v.g);
        const float e = -xg * MP_log2(xg);
        return (1.0f - fabsf(v.d - e)) * e * v.W;
    }
    // Both kinds build the same table. With d = 0.5, s is 1.25, so x = 0.25 gives 0.75 x (1.0 x g
    // / 1.25) x W = 0.6 x g x W.
    case Fast::AbsDist:
    case Fast::RgbAbsDist: {
        const float s = v.d * 0.5f + 1.0f;
        return (1.0f - fabsf(v.d - x)) * v.W * (fabsf(s - x) * v.g / s);
    }
    // u is a hump over the level l: log2(2) = 1 at l = 0.5, falling to log2(1) = 0 at l = 0 and l
    // = 1. The power b then widens or narrows it.
    case Fast::Distance: {
        const float l = MP_pow(x, v.g);
        const float u = MP_log2(2.0f - 2.0f * fabsf(0.5f - l));
        const float c = MP_pow(u, v.b);
        return (1.0f - fabsf(v.d - c)) * c * v.W;
    }
    }
    return 0.0f;
}

// Here y_start and y_end count table entries, not picture rows.
void MP_TaskPre1_calcPixelFastHDR(TaskFuncParams tp)
{
    const FastVars &v = *static_cast<const FastVars *>(tp.vars);
    for (int i = tp.y_start; i < tp.y_end; ++i)
        v.table[i] = weight(fastEntry(v, i));
}

void MP_Task_calcPixelFastHDR(TaskFuncParams tp)
{
    const FastVars &v = *static_cast<const FastVars *>(tp.vars);
    // The table does not depend on this choice; it only decides whether a pixel looks up its
    // largest channel or its luminance.
    const bool byMax = v.kind == Fast::MaxEntropy || v.kind == Fast::RgbAbsDist;
    for (size_t i = (size_t)tp.y_start * v.width; i < (size_t)tp.y_end * v.width; ++i) {
        const uint16_t *px = v.src + 3 * i;
        v.dst[i] = v.table[byMax ? maxIndex(px) : lumIndex(px, v.lw)];
    }
}

// Splits the weight into a factor for the colour difference and one for the luminance. Both go
// into global tables that other operators also fill, so no other operator may run between this
// pass and the output pass.
void MP_TaskPre1_calcPixelFastHDRrgrbgb(TaskFuncParams tp)
{
    const FastVars &v = *static_cast<const FastVars *>(tp.vars);
    for (int j = tp.y_start; j < tp.y_end; ++j) {
        const float x = (float)j * kInv65535;
        MP_temp_table[j] = MP_pow(x, v.b);
        MP_temp2_table[j] = (1.0f - fabsf(v.d - MP_pow(x, v.g))) * v.W;
    }
}

void MP_Task_calcPixelFastHDRrgrbgb(TaskFuncParams tp)
{
    const FastVars &v = *static_cast<const FastVars *>(tp.vars);
    const LumWeights &w = v.lw;
    for (size_t i = (size_t)tp.y_start * v.width; i < (size_t)tp.y_end * v.width; ++i) {
        const uint16_t *px = v.src + 3 * i;
        const int R = px[0], G = px[1], B = px[2];
        // Each channel difference weighted by the weight of the channel it
        // leaves out.
        const int64_t c64 =
            ((int64_t)std::abs(R - B) * w.g + (int64_t)std::abs(R - G) * w.b + (int64_t)std::abs(G - B) * w.r) >> 14;
        // Weights summing to more than 16384 could push c past the last table entry, hence the
        // limit. For R = 65535, G = B = 0 and w.g = w.b = 4096, c is 65535 x 8192 >> 14 = 32767.
        const int c = c64 < 65535 ? (int)c64 : 65535;
        v.dst[i] = weight(MP_temp_table[c] * MP_temp2_table[lumIndex(px, w)]);
    }
}

void loadCommon(FastVars &v, int width, int height, uint16_t *src, uint16_t *dst, const MP_Params *p)
{
    loadJob(v, width, height, src, dst, p);
    // Maps a parameter of 0..1 to an exponent falling from 1.991 to 0.001, so it stays positive;
    // 0.5 gives 0.996.
    v.b = (1.0f - p->p[1][0]) * 1.99f + 0.001f;
}

int runFast(Fast kind, int width, int height, uint16_t *src, uint16_t *dst, MP_Params *params)
{
    if (!src || !dst || !params)
        return MP_ERR_BUFFER;
    // Taken before the shared scratch buffer is requested and held until return, across both
    // passes.
    MP_LibGuard guard;
    FastVars v{};
    loadCommon(v, width, height, src, dst, params);
    v.kind = kind;
    v.lw = lumWeights(params, 16383.0f);
    v.table = static_cast<uint16_t *>(MP_UpdateBuffer(65536 * sizeof(uint16_t)));
    if (!v.table)
        return MP_ERR_MEMORY;
    TaskFuncParams tp = MP_TaskOf(params, &v);
    // The table must be complete before a pixel reads it. If the table pass reports failure, the
    // output pass is not started and dst is left as it was.
    if (!tablePass(MP_TaskPre1_calcPixelFastHDR, tp) || !outputPass(MP_Task_calcPixelFastHDR, tp, height))
        return MP_HDR_CANCELLED;
    return MP_OK;
}

} // namespace

extern "C" {

// A null src is accepted, since the output task never reads the picture. Only the fields that task
// needs are set.
int MP_calcPixelHDRaverage(int width, int height, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    if (!dst || !params)
        return MP_ERR_BUFFER;
    (void)src;
    MP_LibGuard guard;
    FastVars v{};
    v.width = width;
    v.height = height;
    v.dst = dst;
    // The plain weight, not the series factor; NaN counts as 0.
    v.weight = (uint16_t)(int)(mp_clamp01(params->p[2][0]) * kHdrMul + kHdrAdd);
    TaskFuncParams tp = MP_TaskOf(params, &v);
    return outputPass(MP_Task_calcPixelHDRaverage, tp, height) ? MP_OK : MP_HDR_CANCELLED;
}

int MP_calcPixelFastHDRentropy(int width, int height, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return runFast(Fast::Entropy, width, height, src, dst, params);
}

int MP_calcPixelFastHDRmaxentropy(int width, int height, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return runFast(Fast::MaxEntropy, width, height, src, dst, params);
}

int MP_calcPixelFastHDRabsdist(int width, int height, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return runFast(Fast::AbsDist, width, height, src, dst, params);
}

// Differs from the absdist operator only in looking up the largest channel.
int MP_calcPixelFastHDRrgbabsdist(int width, int height, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return runFast(Fast::RgbAbsDist, width, height, src, dst, params);
}

int MP_calcPixelFastHDRdistance(int width, int height, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return runFast(Fast::Distance, width, height, src, dst, params);
}

// Cannot go through runFast: its weight depends on two separate indices, which one 65536-entry
// table cannot hold.
int MP_calcPixelFastHDRrgrbgb(int width, int height, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    if (!src || !dst || !params)
        return MP_ERR_BUFFER;
    MP_LibGuard guard;
    FastVars v{};
    loadCommon(v, width, height, src, dst, params);
    // The scale is 2^14, matching the shift by 14 in the output task.
    v.lw = lumWeights(params, 16384.0f);
    TaskFuncParams tp = MP_TaskOf(params, &v);
    if (!tablePass(MP_TaskPre1_calcPixelFastHDRrgrbgb, tp) || !outputPass(MP_Task_calcPixelFastHDRrgrbgb, tp, height))
        return MP_HDR_CANCELLED;
    return MP_OK;
}

} // extern "C"
