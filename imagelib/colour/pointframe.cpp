/*
 * The passes every colour point kernel shares: a table pass over the 65536
 * entries, the masking curve of a spline row, the logarithmic power curve
 * and the row pass with its choice of full or reduced task.
 */
#include "colour/mp_colour.h"
#include "core/mp_splines.h"

#include <cmath>

namespace {

struct TableJob {
    void (*fill)(int, int, const void *);
    const void *ctx;
};

void MP_TaskPre_colourTable(TaskFuncParams tp)
{
    const TableJob *j = static_cast<const TableJob *>(tp.vars);
    j->fill(tp.y_start, tp.y_end, j->ctx);
}

struct SplineCtx {
    float k[12];
    float *table;
};

void fillSpline(int from, int to, const void *ctx)
{
    const SplineCtx *c = static_cast<const SplineCtx *>(ctx);
    const float *k = c->k;
    mp_knot_table(from, to, c->table, k);
}

struct CurveCtx {
    float P, N;
};

void fillLogPower(int from, int to, const void *ctx)
{
    const CurveCtx *c = static_cast<const CurveCtx *>(ctx);
    for (int i = from; i < to; ++i)
        MP_temp_table[i] = powf(logf((float)i * kInv65535 + 1.0f), c->P) * c->N;
}

} // namespace

void MP_colourTablePass(void (*fill)(int from, int to, const void *ctx), const void *ctx)
{
    TableJob job{fill, ctx};
    TaskFuncParams tp = MP_TaskOf(nullptr, &job);
    MP_RunTableBands(MP_TaskPre_colourTable, tp);
}

void MP_colourSplineTable(const MP_Params *params, int row, float *table)
{
    SplineCtx c;
    /* Knots come from files: non-finite values become 0 so the spline stays finite. */
    for (int i = 0; i < 12; ++i)
        c.k[i] = mp_finite_or(params->p[row][i], 0.0f);
    c.table = table;
    MP_colourTablePass(fillSpline, &c);
}

void MP_colourLogPowerCurve(float P, float N)
{
    CurveCtx c{P, N};
    MP_colourTablePass(fillLogPower, &c);
}

void MP_colourRowPass(MP_Params *params, int W, int H, int geoRow, int layerRow, MP_TaskFunc full, MP_TaskFunc reduced,
                      int cadence, void *vars)
{
    MP_calcPrepareGeometry(W, H, geoRow, params);
    TaskFuncParams tp = MP_TaskOf(params, vars);
    MP_TaskFunc fn = MP_UseFullTask(params, layerRow) ? full : reduced;
    if (cadence > 0)
        MP_RunBlocks(fn, tp, H, cadence);
    else
        MP_RunRowBands(fn, tp, H);
}
