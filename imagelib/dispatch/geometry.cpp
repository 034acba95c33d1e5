/*
 * Selective geometry: preparation of a geometry row into the library-wide
 * tables (x and y distance terms, falloffs, per-row set lists) and the
 * per-pixel opacity behind the plain C interface.
 */
#include "dispatch/mp_geometry.h"

#include "MP_calc.h"
#include "core/mp_core.h"
#include "core/mp_settings.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

extern "C" {
int *MP_geo_table[MP_MAX_GEOMETRYSETS];
int MP_geo_size[MP_MAX_GEOMETRYSETS];
float MP_geo_exponent2[MP_MAX_GEOMETRYSETS][MP_GEO_FALLOFF_ENTRIES];
float MP_geo_exponent2_par[MP_MAX_GEOMETRYSETS][3];
unsigned char *MP_geo_lineaddidx;
unsigned char *MP_geo_linesubidx;
int *MP_geo_lineaddam;
int *MP_geo_linesubam;
int MP_geo_lineaddsize;
}

namespace {

const int kRowValues = MP_MAX_GEOMETRYSETS * 8;

/* Which falloffs hold what MP_geo_exponent2_par says (the cache starts empty). */
bool g_falloff_valid[MP_MAX_GEOMETRYSETS];

/* The calling thread's last preparation: the row as it came in and as it was
 * left. A row that still holds exactly what that preparation wrote is already
 * prepared and is prepared again from the values it came with, so a kernel run
 * twice on one record never transforms its geometry twice. Each thread that
 * calls the library keeps its own, so a preparation on another thread (the
 * preview beside a batch) never makes this thread's record look unprepared. */
struct LastPreparation {
    bool valid = false;
    float raw[kRowValues];
    float out[kRowValues];
};
thread_local LastPreparation t_last;

/* Task variables of the preparation passes, one record per preparation. */
struct GeoVars {
    int sizex, sizey;
    int panorama;
    int set;
    float f, h, intensity; /* falloff exponent, shape exponent, intensity */
    float cx, sx;          /* centre x in pixels, 1 / half width in pixels */
    float cy, sy;
    const MP_Params *params;
};

int distance_term(float d, float h)
{
    if (!(d >= 0.0f && d <= 1.0f))
        return MP_GEO_OUTSIDE;
    const float v = std::pow(d, h) * (float)MP_GEO_ONE;
    if (!(v >= 0.0f && v <= (float)MP_GEO_ONE))
        return MP_GEO_OUTSIDE; /* a shape exponent out of range */
    return (int)v;
}

void task_falloff(TaskFuncParams tp)
{
    const GeoVars *v = static_cast<const GeoVars *>(tp.vars);
    float *out = MP_geo_exponent2[v->set];
    const float inner = 1.0f / (MP_GEOMETRY_SHARPNESS_EXP * v->h + 0.92f);
    for (int k = tp.y_start; k < tp.y_end; ++k) {
        const float dist = (float)(k * 16385) * (1.0f / (float)MP_GEO_ONE);
        float e = std::pow(1.0f - std::pow(dist, inner), v->f) * v->intensity;
        out[k] = std::isfinite(e) ? e : 0.0f;
    }
}

void task_xterms(TaskFuncParams tp)
{
    const GeoVars *v = static_cast<const GeoVars *>(tp.vars);
    int *t = MP_geo_table[v->set];
    const float w = (float)v->sizex;
    for (int x = tp.y_start; x < tp.y_end; ++x) {
        const float fx = (float)x;
        float d = std::fabs(fx - v->cx);
        if (v->panorama) {
            const float d1 = std::fabs(fx - w - v->cx);
            const float d2 = std::fabs(fx + w - v->cx);
            if (d1 < d)
                d = d1;
            if (d2 < d)
                d = d2;
        }
        t[2 * x] = distance_term(d * v->sx, v->h);
    }
}

void task_yterms(TaskFuncParams tp)
{
    const GeoVars *v = static_cast<const GeoVars *>(tp.vars);
    int *t = MP_geo_table[v->set];
    for (int y = tp.y_start; y < tp.y_end; ++y)
        t[2 * y + 1] = distance_term(std::fabs((float)y - v->cy) * v->sy, v->h);
}

void task_rowlists(TaskFuncParams tp)
{
    const MP_Params *p = static_cast<const GeoVars *>(tp.vars)->params;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        unsigned char *add = MP_geo_lineaddidx + (size_t)y * MP_MAX_GEOMETRYSETS;
        unsigned char *sub = MP_geo_linesubidx + (size_t)y * MP_MAX_GEOMETRYSETS;
        int na = 0, ns = 0;
        for (int k = 0; k < p->geometry_addam; ++k) {
            const int s = p->geometry_addidx[k];
            if (MP_geo_table[s][2 * y + 1] <= MP_GEO_ONE - 1)
                add[na++] = (unsigned char)s;
        }
        for (int k = 0; k < p->geometry_subam; ++k) {
            const int s = p->geometry_subidx[k];
            if (MP_geo_table[s][2 * y + 1] <= MP_GEO_ONE - 1)
                sub[ns++] = (unsigned char)s;
        }
        MP_geo_lineaddam[y] = na;
        MP_geo_linesubam[y] = ns;
    }
}

/* Posts fn over [0, count) in MP_idealThreadCount bands and waits. */
void run_bands(MP_TaskFunc fn, int count, const MP_Params *params, const GeoVars &vars)
{
    int n = MP_idealThreadCount;
    if (n < 1)
        n = 1;
    TaskFuncParams tp;
    std::memset(&tp, 0, sizeof tp);
    tp.params = const_cast<MP_Params *>(params);
    tp.vars = const_cast<GeoVars *>(&vars);
    int start = 0;
    for (int j = 1; j <= n; ++j) {
        int end = (int)((float)j * (float)count / (float)n);
        if (end > count)
            end = count;
        if (end <= start)
            continue;
        tp.y_start = start;
        tp.y_end = end;
        C_AddTask(fn, tp);
        start = end;
    }
    C_WaitTasks();
}

void free_tables()
{
    for (int s = 0; s < MP_MAX_GEOMETRYSETS; ++s) {
        std::free(MP_geo_table[s]);
        MP_geo_table[s] = nullptr;
        MP_geo_size[s] = 0;
    }
    std::free(MP_geo_lineaddidx);
    std::free(MP_geo_linesubidx);
    std::free(MP_geo_lineaddam);
    std::free(MP_geo_linesubam);
    MP_geo_lineaddidx = MP_geo_linesubidx = nullptr;
    MP_geo_lineaddam = MP_geo_linesubam = nullptr;
    MP_geo_lineaddsize = 0;
}

} // namespace

extern "C" {

int MP_geometryAllocBuffers(int sizex, int sizey)
{
    MP_LibGuard guard;
    if (sizex < 1)
        sizex = 1;
    if (sizey < 1)
        sizey = 1;
    const int pairs = sizex > sizey ? sizex : sizey;
    /* Zeroed memory: if a pass is not run (cancel request), readers still
     * find set indices and counts in range. */
    for (int s = 0; s < MP_MAX_GEOMETRYSETS; ++s) {
        if (MP_geo_size[s] >= pairs && MP_geo_table[s])
            continue;
        std::free(MP_geo_table[s]);
        MP_geo_table[s] = static_cast<int *>(std::calloc((size_t)pairs * 2, sizeof(int)));
        MP_geo_size[s] = MP_geo_table[s] ? pairs : 0;
        if (!MP_geo_table[s]) {
            free_tables();
            return MP_ERR_MEMORY;
        }
    }
    if (MP_geo_lineaddsize < sizey || !MP_geo_lineaddidx) {
        std::free(MP_geo_lineaddidx);
        std::free(MP_geo_linesubidx);
        std::free(MP_geo_lineaddam);
        std::free(MP_geo_linesubam);
        MP_geo_lineaddidx = static_cast<unsigned char *>(std::calloc((size_t)sizey, MP_MAX_GEOMETRYSETS));
        MP_geo_linesubidx = static_cast<unsigned char *>(std::calloc((size_t)sizey, MP_MAX_GEOMETRYSETS));
        MP_geo_lineaddam = static_cast<int *>(std::calloc((size_t)sizey, sizeof(int)));
        MP_geo_linesubam = static_cast<int *>(std::calloc((size_t)sizey, sizeof(int)));
        MP_geo_lineaddsize = sizey;
        if (!MP_geo_lineaddidx || !MP_geo_linesubidx || !MP_geo_lineaddam || !MP_geo_linesubam) {
            free_tables();
            return MP_ERR_MEMORY;
        }
    }
    return 0;
}

void MP_geometryFreeBuffers(void)
{
    MP_LibGuard guard;
    free_tables();
}

void MP_calcPrepareGeometry(int sizex, int sizey, int row, MP_Params *params)
{
    MP_LibGuard guard;
    if (!params)
        return;
    params->geometry_addam = 0;
    params->geometry_subam = 0;
    if (row < 0 || row >= MP_MAX_PARAMETER || sizex < 1 || sizey < 1 || MP_geometryAllocBuffers(sizex, sizey) != 0) {
        /* Nothing can be prepared: the geometry counts as not in use. */
        params->geometry_needed = 0;
        return;
    }
    float *v = params->p[row];
    static_assert(kRowValues <= MP_MAX_PARAMETERSETS, "geometry row fits a parameter row");
    LastPreparation &last = t_last;
    if (last.valid && std::memcmp(v, last.out, sizeof last.out) == 0)
        std::memcpy(v, last.raw, sizeof last.raw);
    std::memcpy(last.raw, v, sizeof last.raw);

    GeoVars vars{};
    vars.sizex = sizex;
    vars.sizey = sizey;
    vars.panorama = MP_panoramamode;
    vars.params = params;
    const float w = (float)sizex, hgt = (float)sizey;

    int n = 0;
    for (int i = 0; i < MP_MAX_GEOMETRYSETS; ++i) {
        float *s = v + 8 * i;
        if (s[0] == 0.0f)
            continue;
        /* any other non-zero type is active but neither adds nor subtracts */
        if (s[0] == 1.0f)
            params->geometry_addidx[params->geometry_addam++] = i;
        else if (s[0] == 2.0f)
            params->geometry_subidx[params->geometry_subam++] = i;

        s[1] = 1.0f / ((0.999f * s[1] + 0.001f) * w);
        s[2] = 1.0f / ((0.999f * s[2] + 0.001f) * hgt);
        s[3] = (1.0f - s[3]) * 1.999f + 0.001f;
        const float g = 0.999f * s[4] + 0.001f;
        if (g < 0.5f) {
            s[4] = 2.0f * g + 1.0f;
        } else {
            const float q = 8.0f * (g - 0.5f);
            s[4] = q * q + 2.0f;
        }
        s[6] = s[6] * w;
        s[7] = s[7] * hgt;

        vars.set = i;
        vars.f = s[3];
        vars.h = s[4];
        vars.intensity = s[5];
        vars.cx = s[6];
        vars.sx = s[1];
        vars.cy = s[7];
        vars.sy = s[2];

        float *par = MP_geo_exponent2_par[i];
        if (!g_falloff_valid[i] || par[0] != s[3] || par[1] != s[4] || par[2] != s[5]) {
            par[0] = s[3];
            par[1] = s[4];
            par[2] = s[5];
            run_bands(task_falloff, MP_GEO_FALLOFF_ENTRIES, params, vars);
            /* a cancelled pass leaves the falloff incomplete: build it anew next time */
            g_falloff_valid[i] = MP_isCalculatingCancelRequest == 0;
        }
        run_bands(task_xterms, sizex, params, vars);
        run_bands(task_yterms, sizey, params, vars);
        ++n;
    }
    run_bands(task_rowlists, sizey, params, vars);
    params->geometry_needed = n;

    std::memcpy(last.out, v, sizeof last.out);
    last.valid = true;
}

float MP_calcGeometryMethodOpacity(int x, int y, int sizex, int sizey, int row, MP_Params *params)
{
    (void)sizex;
    (void)sizey;
    (void)row;
    /* outside the prepared tables (none prepared, or a stray coordinate) */
    if (!params || !MP_geo_lineaddam || x < 0 || y < 0 || y >= MP_geo_lineaddsize || x >= MP_geo_size[0] ||
        y >= MP_geo_size[0])
        return 0.0f;
    return mp_geometry_opacity(x, y, params);
}

MP_float3 MP_calcGeometryMethodBlend(MP_float3 color0, MP_float3 colore, float opacity)
{
    return mp_geometry_blend(color0, colore, opacity);
}

MP_float3 MP_calcGeometryMethod(int x, int y, int sizex, int sizey, int row, MP_Params *params, MP_float3 color0,
                                MP_float3 colore)
{
    (void)sizex;
    (void)sizey;
    (void)row;
    return mp_geometry_blend(color0, colore, mp_geometry_opacity(x, y, params));
}

} // extern "C"
