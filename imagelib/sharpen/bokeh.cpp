/*
 * Bokeh blur and light bokeh: every pixel of a reduced copy of the picture
 * becomes the mean of its neighbours under an aperture shape taken from a
 * texture slot, bright neighbours weighing more; the blurred copy is sampled
 * back at full size and blended over the picture.
 *
 * The aperture mask holds one byte per texel (the high byte of the green
 * channel, turned by half a turn) and per texture row the first and the last
 * column whose value is at least 9, so only the columns between them are
 * visited. The blur and blend tasks of one band take interleaved columns of
 * the same rows.
 */
#include "MP_calc.h"
#include "core/mp_core.h"
#include "core/mp_settings.h"
#include "dispatch/mp_blend.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_geometry.h"
#include "dispatch/mp_kernel_rows.h"
#include "sharpen/mp_sharpen2_common.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

using namespace mp2;

// Runs both kernels through runBokeh, which passes one BokehVars block to a chain of tasks. The
// order is fixed: rotate the texture and build the mask, reduce the picture, fill the power
// tables, compute the weighted pixels, blur, then blend at full size. Each stage reads the
// finished output of the one before, often outside its own rows, so none may start early. The
// power tables are the library's MP_temp_table and MP_temp2_table, not private copies. Geometry is
// prepared twice, because the blur works in reduced coordinates and the blend in full ones.
constexpr int kGeoRow = MP_ROW_GEO_BokehBlur;
constexpr int kBlendRow = MP_ROW_LAYER_BokehBlur;
// One driver reads the same parameter rows for both kernels, so the build must stop if their
// layouts ever part.
static_assert(kGeoRow == MP_ROW_GEO_BokehLight && kBlendRow == MP_ROW_LAYER_BokehLight, "one layout");

struct BokehVars {
    int W, H;     /* full size */
    int w, h;     /* working size */
    int tw, th;   /* texture size */
    float b;      /* aperture scale */
    float e1, e2; /* highlight and light exponents */
    float glow;
    float sigma;
    int layerType;
    float layerOpacity;
    const uint16_t *src;
    uint16_t *dst;
    const uint16_t *work; /* reduced source */
    uint16_t *blur;       /* reduced result */
    float *weighted;      /* R, G, B, highlight weight per working pixel */
    const unsigned char *mask;
    unsigned wr, wg, wb;
};


void prepareMask(const unsigned short *shape, unsigned char *mask, int tw, int th)
{
    if (!shape || !mask || th < 1 || tw < 1)
        return;
    const size_t n = (size_t)tw * (size_t)th;
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
            const size_t i = (size_t)y * tw + x;
            // Writing from the end backwards is the half turn: in a 4 x 3 texture, texel (1, 0)
            // has i = 1 and goes to 10, which is (2, 2).
            mask[n - 1 - i] = (unsigned char)(shape[i * 3 + 1] >> 8);
        }
    for (int tr = 0; tr < th; ++tr) {
        const unsigned char *row = mask + (size_t)tr * tw;
        // Start values for a row without a visible texel: neither search below finds anything, and
        // le stays one past the last column.
        int le = tw, re = 0;
        for (int x = 0; x < tw; ++x)
            if (row[x] >= 9) {
                le = x;
                break;
            }
        for (int x = tw - 1; x >= 0; --x)
            if (row[x] >= 9) {
                re = x;
                break;
            }
        mask[n + tr] = (unsigned char)le;
        mask[n + th + tr] = (unsigned char)re;
    }
}

void tablesTask(TaskFuncParams tp, bool light)
{
    const BokehVars &v = *(const BokehVars *)tp.vars;
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const float f = (float)i * kInv65535;
        // With an exponent of 0 powf gives 1 for every entry, 0 included, so all neighbours then
        // weigh the same and the blur is a plain mean under the aperture.
        MP_temp_table[i] = powf(f, v.e1);
        if (light)
            MP_temp2_table[i] = powf(f, v.e2);
    }
}

void tablesBlur(TaskFuncParams tp) { tablesTask(tp, false); }
void tablesLight(TaskFuncParams tp) { tablesTask(tp, true); }

void weightedTask(TaskFuncParams tp)
{
    const BokehVars &v = *(const BokehVars *)tp.vars;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t *s = v.work + (size_t)y * v.w * 3;
        float *o = v.weighted + (size_t)y * v.w * 4;
        for (int x = 0; x < v.w; ++x, s += 3, o += 4) {
            o[0] = (float)s[0];
            o[1] = (float)s[1];
            o[2] = (float)s[2];
            // Needs the table pass to be complete. Looking the weight up here, once per pixel,
            // spares blurPixel a power for every neighbour it visits.
            o[3] = MP_temp_table[mp_lum14(s, v.wr, v.wg, v.wb)];
        }
    }
}

/* The blurred colour of working pixel (x, y) into d. */
inline void blurPixel(const BokehVars &v, const MP_Params *params, bool geometry, int x, int y, uint16_t *d)
{
    const uint16_t *sp = v.work + ((size_t)y * v.w + x) * 3;
    const float E = geometry ? mp_geometry_opacity(x, y, params) : 1.0f;
    /* the aperture in working pixels, even; limited so the 16.16 texture
     * step below stays at least 1 */
    const int s = MP_ParamInt((float)v.tw * E * E * v.b, 0, 1 << 20) & ~1;
    // s is even, so this means an aperture of 0: the pixel is copied unblurred, and the divisions
    // by s below never see zero.
    if (s <= 1 || !(E > 0.0f)) {
        d[0] = sp[0];
        d[1] = sp[1];
        d[2] = sp[2];
        return;
    }
    const int tw = v.tw, th = v.th;
    const size_t n = (size_t)tw * th;
    const float O = (float)tw / (float)s;
    const float Q = (float)th / (float)s;
    const int half = s / 2;
    // u and vv count across the aperture, 0 to s, and these limits cut off what hangs over the
    // picture. With x = 3 and half = 10, u0 is 7, and 3 - 10 + 7 is column 0.
    const int u0 = std::max(0, half - x);
    const int u1 = std::min(s, v.w - (x - half));
    const int v0 = std::max(0, half - y);
    const int v1 = std::min(s, v.h - (y - half));
    const int step = std::max(1, (int)(65536.0f * O));
    // Working pixels per texel with 15 fraction bits, the inverse of step. For tw = 64 and s = 32,
    // step is 131072 and inv is 16384, so 10 texels convert to 10 * 16384 >> 15 = 5 pixels.
    const int64_t inv = ((int64_t)1 << 31) / step;
    const int S = (int)((float)u0 * O);
    const int U = (int)((float)u1 * O);
    float sw = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
    for (int vv = v0; vv < v1; ++vv) {
        const int tr = std::min(th - 1, (int)((float)vv * Q));
        const int le = v.mask[n + tr];
        if (le >= tw)
            continue;
        const int re = v.mask[n + th + tr];
        int u = u0;
        int64_t pos = (int64_t)S << 16;
        // Skips the pixels left of the first visible texel. pos has to be recomputed for the new
        // u, or the mask would be read at the wrong columns.
        if (S < le) {
            u = u0 + (int)(((int64_t)(le - S) * inv) >> 15);
            pos = (int64_t)(int)((float)u * O) << 16;
        }
        int end = u1;
        // The division rounds down, so a little too few pixels are cut rather than too many; the
        // mask value still weighs those that remain.
        if (re < U)
            end = u1 - (int)(((int64_t)(U - re) * inv) >> 15);
        const unsigned char *mrow = v.mask + (size_t)tr * tw;
        // Stands for aperture column 0, which can lie left of the picture; the loop reads from u0
        // on, where the column is at least 0.
        const float *wrow = v.weighted + ((size_t)(y - half + vv) * v.w + (x - half)) * 4;
        for (; u < end; ++u, pos += step) {
            const int tc = std::min(tw - 1, (int)(pos >> 16));
            const float *px = wrow + (size_t)u * 4;
            const float wt = (float)mrow[tc] * px[3];
            sw += wt;
            sr += wt * px[0];
            sg += wt * px[1];
            sb += wt * px[2];
        }
    }
    const MP_float3 s0 = mp_pixel01(sp);
    MP_float3 c = s0;
    // The sum is 0 when no neighbour had any weight, for example all black ones with a positive
    // exponent. The pixel then keeps its own colour. Otherwise f divides by the weights and scales
    // 0..65535 to 0..1 in one step.
    if (sw > 0.0f) {
        const float f = kInv65535 / sw;
        c = MP_float3{sr * f, sg * f, sb * f};
    }
    if (E < 1.0f)
        c = mp_geometry_blend(s0, c, E);
    mp_put01(d, c);
}

void blurTask(TaskFuncParams tp)
{
    const BokehVars &V = MP_VarsOf<BokehVars>(tp);
    const BokehVars &v = V;
    const MP_Params *params = tp.params;
    const bool geometry = params->geometry_needed > 0;
    // aux1 is the first column and aux2 the stride, so the tasks of a band write separate pixels
    // of the same rows. A stride of 0 or less means every column.
    const int c0 = tp.aux1, cs = tp.aux2 > 0 ? tp.aux2 : 1;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = c0; x < v.w; x += cs)
            blurPixel(v, params, geometry, x, y, v.blur + ((size_t)y * v.w + x) * 3);
}

template <bool Light>
void blendTask(TaskFuncParams tp)
{
    const BokehVars &V = MP_VarsOf<BokehVars>(tp);
    const BokehVars &v = V;
    const MP_Params *params = tp.params;
    const bool geometry = params->geometry_needed > 0;
    const int c0 = tp.aux1, cs = tp.aux2 > 0 ? tp.aux2 : 1;
    const float fx = (float)v.w / (float)v.W, fy = (float)v.h / (float)v.H;
    const float sigma = v.sigma;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        for (int x = c0; x < v.W; x += cs) {
            const size_t i = ((size_t)y * v.W + x) * 3;
            const MP_float3 a = mp_pixel01(v.src + i);
            uint16_t *d = v.dst + i;
            float K = 1.0f;
            if (geometry) {
                K = mp_geometry_opacity(x, y, params);
                // Outside the geometry the source is still written, since dst may be another
                // buffer that would otherwise keep old content.
                if (!(K > 0.0f)) {
                    mp_put01(d, a);
                    continue;
                }
            }
            const MP_float3 be = MP_tex2D16intBilinear(v.w, v.h, v.blur, (float)x * fx, (float)y * fy);
            // sigma moves the blurred colour towards its mean: 1 gives grey, 0 leaves it alone,
            // and -1 doubles the distance. At -1 the colour (0.6, 0.3, 0.3), with mean 0.4,
            // becomes about (0.8, 0.2, 0.2).
            const float m = (be.x + be.y + be.z) * 0.3333f * sigma;
            const float iK = 1.0f - K, is = 1.0f - sigma;
            MP_float3 c{a.x * iK + (be.x * is + m) * K, a.y * iK + (be.y * is + m) * K, a.z * iK + (be.z * is + m) * K};
            if (Light) {
                auto light = [&](float cc, float aa) {
                    // The first two terms are a screen blend of blur and source, and the third
                    // adds extra light where the source is bright. Mixing by glow means that glow
                    // 0 returns the source value; the result is capped at 1 because the sum can
                    // exceed it.
                    const float l = cc + (1.0f - cc) * aa + cc * MP_temp2_table[MP_ParamInt(65535.0f * aa, 0, 65535)];
                    const float o = aa * (1.0f - v.glow) + l * v.glow;
                    return o > 1.0f ? 1.0f : o;
                };
                c = MP_float3{light(c.x, a.x), light(c.y, a.y), light(c.z, a.z)};
            }
            MP_float3 out = mp_layer_method_opacity(v.layerType, a, c, v.layerOpacity);
            if (K < 1.0f)
                out = mp_geometry_blend(a, out, K);
            mp_put01(d, out);
        }
    }
}

/* Bands of rows [start, end) of H, each posted as `count` tasks that take
 * the interleaved columns c, c + count, ...; progress after every band. */
void runInterleaved(const TaskFuncParams &base, MP_TaskFunc fn, int H)
{
    const int T = MP_ThreadBands();
    const int count = MP_RowBandCount();
    const int bands = MP_BlockCount(H, T);
    int start = 0;
    for (int k = 1; k <= bands; ++k) {
        // The last band ends at H itself, so rounding cannot lose a row: 10 rows in 4 bands end at
        // 2, 5, 7 and 10.
        const int end = k == bands ? H : std::min(H, (int)((float)k * (float)H / (float)bands));
        if (end <= start)
            continue;
        TaskFuncParams TaskParams = base;
        TaskParams.y_start = start;
        TaskParams.y_end = end;
        TaskParams.aux2 = count;
        for (int c = 0; c < count; ++c) {
            TaskParams.aux1 = c;
            C_AddTask(fn, TaskParams);
        }
        // All columns of the band must be finished before the progress message reports its rows as
        // done.
        C_WaitTasks();
        C_AddMessage(category, MP_BlockProgress(end, H));
        start = end;
    }
}

int runBokeh(int sizex, int sizey, uint16_t *src, uint16_t *dst, MP_Params *params, bool light)
{
    BokehVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    const int slot = light ? 660 + MP_ParamInt(17.0f * params->p[0][0] + 0.05f, 0, 17)
                           : 68 + MP_ParamInt(31.0f * params->p[0][0] + 0.05f, 0, 31);
    const int tw = MP_UI_GetTextureSizeX(slot);
    const int th = MP_UI_GetTextureSizeY(slot);
    unsigned short *tex = (unsigned short *)MP_UI_GetTexturePointer(slot);
    /* the shape is read as RGB48; an RGB888 or empty slot is refused */
    if (!tex || tw < 1 || th < 1 || MP_UI_GetTextureItemsize(slot) < 6) {
        return MP_ERR_TEXTURE;
    }

    // Reduction factor: parameter 0 gives 0.3, so 4000 x 3000 is blurred at 1200 x 900, and
    // parameter 1 gives 0.5. The aperture scale below includes k too, which keeps the blur width
    // in proportion to the picture.
    const float k = MP_clamp(0.2f * mp_finite_or(params->p[5][0], 0.0f) + 0.3f, 0.01f, 1.0f);
    const int w = std::max(1, (int)(k * (float)sizex));
    const int h = std::max(1, (int)(k * (float)sizey));
    const size_t tn = (size_t)tw * (size_t)th;
    const size_t wn = (size_t)w * (size_t)h;

    unsigned short *rotated = (unsigned short *)std::malloc(tn * 6);
    unsigned char *mask = (unsigned char *)std::malloc((size_t)tw * ((size_t)th + 2));
    uint16_t *work = (uint16_t *)std::malloc(wn * 6);
    uint16_t *blur = (uint16_t *)std::malloc(wn * 6);
    float *weighted = (float *)MP_UpdateBuffer(wn * 4 * sizeof(float));
    // Works after a partial allocation as well, since free ignores null. weighted comes from
    // MP_UpdateBuffer and is not released here.
    auto release = [&]() {
        std::free(rotated);
        std::free(mask);
        std::free(work);
        std::free(blur);
    };
    if (!rotated || !mask || !work || !blur || !weighted) {
        release();
        return MP_ERR_MEMORY;
    }
    const float angle = mp_finite_or(params->p[2][0], 0.5f);
    if (MP_UI_RotateBuffer(tw, th, tex, rotated, 0, 1.0f - angle - 0.0166f, 0.0f, 0.0f, 0.5f, 0.5f) != 0) {
        release();
        return MP_ERR_MEMORY;
    }
    prepareMask(rotated, mask, tw, th);
    MP_MT_zoomPreviewPicture(src, work, (float)w, (float)h, (float)w, (float)sizex, (float)sizey, 0.0f, 0.0f,
                             (float)sizex, (float)sizey);

    const float glow = mp_finite_or(params->p[3][0], 0.0f);
    V.W = sizex;
    V.H = sizey;
    V.w = w;
    V.h = h;
    V.tw = tw;
    V.th = th;
    /* "Unschaerfe" is a 0..1 slider; beyond it the aperture (tw x b) would
     * grow without bound and every pixel would sum the whole picture. */
    V.b = MP_clamp(mp_finite_or(params->p[1][0], 0.0f), 0.0f, 1.0f) * params->previewscalingfactor * 5.0f * k;
    V.e1 = light ? 4.0f * glow : 2.0f * glow;
    V.e2 = 9.0f * glow + 1.0f;
    V.glow = glow;
    V.sigma = (1.0f - mp_finite_or(params->p[4][0], 0.5f)) * 2.0f - 1.0f;
    MP_SetLayer(V, params, kBlendRow);
    V.src = src;
    V.dst = dst;
    V.work = work;
    V.blur = blur;
    V.weighted = weighted;
    V.mask = mask;
    mp_set_lum_weights14(V, params);

    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunTableBands(light ? tablesLight : tablesBlur, TaskParams);

    float geoRow[MP_MAX_PARAMETERSETS];
    // The row is saved and put back before the second geometry call, so that the full-size
    // preparation starts from the same values as the reduced one.
    std::memcpy(geoRow, params->p[kGeoRow], sizeof geoRow);
    MP_calcPrepareGeometry(w, h, kGeoRow, params);
    TaskParams.params = params;
    TaskParams.vars = &V;
    MP_RunRowBands(weightedTask, TaskParams, h);
    runInterleaved(TaskParams, blurTask, h);

    std::memcpy(params->p[kGeoRow], geoRow, sizeof geoRow);
    MP_calcPrepareGeometry(sizex, sizey, kGeoRow, params);
    TaskParams.params = params;
    TaskParams.vars = &V;
    // Each pixel reads src only at its own position before dst is written, and the blur comes from
    // a separate copy, so src and dst may be one buffer.
    runInterleaved(TaskParams, light ? blendTask<true> : blendTask<false>, sizey);
    release();
    return 0;
}

} // namespace

extern "C" {

void MP_prepare_calcPixelBokehBlur(const unsigned short *shape, unsigned char *mask, int tw, int th)
{
    prepareMask(shape, mask, tw, th);
}

void MP_prepare_calcPixelBokehLight(const unsigned short *shape, unsigned char *mask, int tw, int th)
{
    prepareMask(shape, mask, tw, th);
}

// These entry points expose the stages one by one. The two kernels differ only in the table and
// blend stages; mask, weighting and blur share the same code.
void MP_TaskPre1_calcPixelBokehBlur(TaskFuncParams tp) { tablesTask(tp, false); }
void MP_TaskPre1_calcPixelBokehLight(TaskFuncParams tp) { tablesTask(tp, true); }
void MP_TaskPre2_calcPixelBokehBlur(TaskFuncParams tp) { weightedTask(tp); }
void MP_TaskPre2_calcPixelBokehLight(TaskFuncParams tp) { weightedTask(tp); }
void MP_Task_calcPixelBokehBlur(TaskFuncParams tp) { blurTask(tp); }
void MP_Task_calcPixelBokehLight(TaskFuncParams tp) { blurTask(tp); }
void MP_TaskBlend_calcPixelBokehBlur(TaskFuncParams tp) { blendTask<false>(tp); }
void MP_TaskBlend_calcPixelBokehLight(TaskFuncParams tp) { blendTask<true>(tp); }

int MP_calcPixelBokehBlur(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return runBokeh(sizex, sizey, src, dst, params, false);
}

int MP_calcPixelBokehLight(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return runBokeh(sizex, sizey, src, dst, params, true);
}

} // extern "C"
