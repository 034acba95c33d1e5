/*
 * The two kept tables of the tone-mapping operators: light compression
 * (powers of the value by 1 + 0.999 licomp + 0.001) and edge protection
 * (1 - value^exponent x multiplier). Both are rebuilt only when their
 * parameters change, because every operator call asks for them.
 */
#include "MP_calc.h"
#include "core/mp_core.h"
#include "dispatch/mp_frame.h"
#include "tonemap/mp_tonemap.h"

#include <cmath>

extern "C" {
float MP_litemp_table[MP_TABLE_PADDED];
float MP_eptemp_table[MP_TABLE_PADDED];
}

namespace {

float licomp_act = -1.0f;
float exponent_act = -1.0f;
float multiplier_act = -1.0f;

struct TableVars {
    float par1 = 0.0f;
    float par2 = 0.0f;
};

// i/65535 to single precision, as i * 65537 / 2^32.
const float kIndexScale = 65537.0f / 4294967296.0f;

void postTable(TableVars &v, MP_TaskFunc fn)
{
    TaskFuncParams tp = {};
    tp.vars = &v;
    MP_RunTableBands(fn, tp, 65536);
}

} // namespace

extern "C" {

void MP_TaskPre_calcPixelLItable(TaskFuncParams tp)
{
    const float q = static_cast<TableVars *>(tp.vars)->par1;
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_litemp_table[i] = powf((float)i * kIndexScale, q);
}

void MP_TaskPre_calcPixelEPtable(TaskFuncParams tp)
{
    const TableVars &v = *static_cast<TableVars *>(tp.vars);
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_eptemp_table[i] = 1.0f - powf((float)i * kIndexScale, v.par1) * v.par2;
}

void MP_Pre_calcPixelLItable(float s)
{
    MP_LibGuard g;
    if (s == licomp_act)
        return;
    licomp_act = s;
    TableVars v{};
    v.par1 = s * 0.999f + 1.0f + 0.001f;
    postTable(v, MP_TaskPre_calcPixelLItable);
}

void MP_Pre_calcPixelEPtable(float e, float m)
{
    MP_LibGuard g;
    const bool changed = e != exponent_act || m != multiplier_act;
    exponent_act = e;
    multiplier_act = m;
    if (!changed || !(m >= 0.001f))
        return;
    TableVars v{};
    v.par1 = e;
    v.par2 = m;
    postTable(v, MP_TaskPre_calcPixelEPtable);
}

} // extern "C"
