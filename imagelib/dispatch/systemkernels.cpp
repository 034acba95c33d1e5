/*
 * Kernels no post-processing operator offers: colour-space conversion, the
 * combined first development pass of a loaded picture, re-exposure by a power
 * curve, the synthetic exposure of the speed test, and dark-to-grey. None of
 * them reports progress except dark-to-grey.
 */
#include "MP_calc.h"
#include "core/mp_core.h"
#include "core/mp_settings.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>


namespace {

// Runs pixel kernels over RGB48 pictures. Each entry point takes the lock, checks its arguments,
// packs the picture and the values derived from the parameters into a local SystemVars, and passes
// its address through TaskFuncParams to a task that the runners call for ranges of rows. The two
// exposure kernels first fill a 65536-entry table in a separate run, which has to be complete
// before the row run reads it. The pre-pass and dark-to-grey fill a scratch picture and copy it to
// dst at the end, and dark-to-grey does so without tasks.
struct SystemVars {
    int width = 0;
    int height = 0;
    const uint16_t *src = nullptr;
    uint16_t *dst = nullptr;
    int m1[9]; // 10-bit fixed point
    int m2[9];
    float f1[9]; // float matrices
    float f2[9];
    // A negative value switches the neighbourhood smoothing of the pre-pass off; 0 and above
    // select its contrast tolerance and mix.
    float smooth = -1.0f;
    float shadow = 0.0f;
    float gain[3];
    float lum[3];
    int ilum[3]; // (int)(lum * 16383)
    int panorama = 0;
    float exponent = 1.0f;
    // Added to each channel after the gain, on the 0..1 scale.
    float offset = 0.0f;
    // Owned by MP_calcPixelReExposePicture, which allocates it before the runs and frees it after
    // them.
    uint16_t *table = nullptr;
};

/* The checks every system kernel starts with: -2 for a missing picture or
 * parameter block, 0 (nothing to do) for an empty picture, 1 to go on. */
int entryCheck(int sizex, int sizey, const uint16_t *src, const uint16_t *dst, const MP_Params *params)
{
    // The pointers are tested before the size, so a null picture is reported as an error even if
    // the size is empty too.
    if (!src || !dst || !params)
        return MP_ERR_BUFFER;
    return sizex < 1 || sizey < 1 ? 0 : 1;
}

/* The start of every system kernel: the library lock for the whole call,
 * then entryCheck's answer unless it is to go on. */
#define SYSTEM_ENTRY                                                                                                   \
    MP_LibGuard g;                                                                                                     \
    if (const int r = entryCheck(sizex, sizey, src, dst, params); r <= 0)                                              \
    return r

/* A call's variable block, set to its picture. */
SystemVars pictureVars(int sizex, int sizey, const uint16_t *src, uint16_t *dst)
{
    // The empty braces also zero the arrays that have no initialiser of their own, so a kernel
    // need only set the fields its task reads.
    SystemVars v{};
    v.width = sizex;
    v.height = sizey;
    v.src = src;
    v.dst = dst;
    return v;
}

/* A kernel that writes an RGB48 result whatever dstBpp says: fill(out) on
 * the scratch picture, then the copy into dst; -1 without memory. */
template <class Fill>
int viaScratch(int sizex, int sizey, uint16_t *dst, Fill &&fill)
{
    // Widened before multiplying: 30000 x 20000 pixels at 6 bytes are 3.6 billion bytes, more than
    // an int holds.
    const size_t bytes = (size_t)sizex * (size_t)sizey * 6;
    uint16_t *out = (uint16_t *)MP_UpdateBuffer(bytes);
    if (!out)
        return MP_ERR_MEMORY;
    // dst is untouched until fill has finished. A fill that reads neighbours from src therefore
    // still sees unprocessed pixels when src and dst are the same buffer.
    fill(out);
    std::memcpy(dst, out, bytes);
    return 0;
}

// The task block keeps a pointer to v, not a copy, so v has to outlive every run started with it.
TaskFuncParams taskBase(SystemVars &v, MP_Params *params)
{
    TaskFuncParams tp;
    std::memset(&tp, 0, sizeof tp);
    tp.params = params;
    tp.vars = &v;
    return tp;
}

// A matrix entry from a parameter row as a bounded finite float.
float matrixEntry(float v)
{
    // Only NaN differs from itself; it becomes 0 because the clamp below is no reliable filter for
    // it and a cast of NaN to int is undefined.
    if (!(v == v))
        return 0.0f;
    // Infinities end at the bounds too. After scaling by 1024 an entry is at most 2^20 in size,
    // which fits an int and keeps both matrix sums of the conversion task far inside 64 bits.
    return std::min(1024.0f, std::max(-1024.0f, v));
}


// Luminance in the 16-bit range from weights scaled by 16383. Weights that sum to 16383 keep the
// sum below 2^30, and white then gives 65535 * 16383 >> 14 = 65531.
inline int lum14(const uint16_t *p, const int *w) { return (w[0] * p[0] + w[1] * p[1] + w[2] * p[2]) >> 14; }

} // namespace

extern "C" {

/* ---- colour-space conversion --------------------------------------------- */

void MP_Task_calcPixelColorSpaceConversion(TaskFuncParams tp)
{
    const SystemVars &v = *static_cast<SystemVars *>(tp.vars);
    const int *m = v.m1, *n = v.m2;
    // Counted in pixels, not channels. Each pixel depends only on itself, so the result can go
    // straight to dst without a scratch picture.
    const size_t first = (size_t)tp.y_start * v.width, end = (size_t)tp.y_end * v.width;
    for (size_t i = first; i < end; ++i) {
        const uint16_t *s = v.src + i * 3;
        uint16_t *d = v.dst + i * 3;
        // 64-bit products: a wide-gamut matrix must not overflow the sums.
        const int64_t R = s[0], G = s[1], B = s[2];
        // The entries carry 10 fraction bits and the shift drops 8, so X, Y and Z keep 2 extra
        // bits. With identity matrices a value of 1000 becomes 1024000 >> 8 = 4000, then 4000 *
        // 1024 >> 12 = 1000 again.
        const int64_t X = (R * m[0] + G * m[1] + B * m[2]) >> 8;
        const int64_t Y = (R * m[3] + G * m[4] + B * m[5]) >> 8;
        const int64_t Z = (R * m[6] + G * m[7] + B * m[8]) >> 8;
        for (int k = 0; k < 3; ++k) {
            const int64_t o = X * n[3 * k] + Y * n[3 * k + 1] + Z * n[3 * k + 2];
            // 1 << 28 is 65536 << 12, the first sum whose shifted value no longer fits 16 bits.
            // Testing before the shift and cast makes out-of-range colours saturate instead of
            // wrap.
            d[k] = o < 0 ? 0 : (o >= (1 << 28) ? 65535 : (uint16_t)(o >> 12));
        }
    }
}

// Applies the matrix in parameter row 3 and then the one in row 4, both stored row by row.
int MP_calcPixelColorSpaceConversion(int sizex, int sizey, uint16_t *src, uint16_t *dst, int /*srcBpp*/, int /*dstBpp*/,
                                     MP_Params *params)
{
    SYSTEM_ENTRY;
    SystemVars v = pictureVars(sizex, sizey, src, dst);
    for (int i = 0; i < 9; ++i) {
        // The cast truncates towards zero: an entry of 0.4124 becomes 422, not 422.3.
        v.m1[i] = (int)(matrixEntry(params->p[3][i]) * 1024.0f);
        v.m2[i] = (int)(matrixEntry(params->p[4][i]) * 1024.0f);
    }
    TaskFuncParams tp = taskBase(v, params);
    MP_RunBlocks(MP_Task_calcPixelColorSpaceConversion, tp, sizey, 0);
    return 0;
}

/* ---- combined pre-pass ------------------------------------------------------ */

void MP_Task_calcPixelCombinedPrePass(TaskFuncParams tp)
{
    const SystemVars &v = *static_cast<SystemVars *>(tp.vars);
    const int w = v.width, h = v.height;
    const float lr = v.lum[0], lg = v.lum[1], lb = v.lum[2];
    const float s = v.smooth;
    const float g = v.shadow;
    const float s4 = s * s * s * s;
    // Fourth root of the setting, used as the mix between original and smoothed pixel. It rises
    // fast: 0.0625 already gives 0.5.
    const float sq = s >= 0.0f ? powf(s, 0.25f) : 0.0f;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint16_t *p = v.src + ((size_t)y * w + x) * 3;
            float R = p[0], G = p[1], B = p[2];
            float N = (lr * R + lg * G + lb * B) / 65535.0f;
            if (s >= 0.0f) {
                int mx = 0, mn = 0x7fffffff, sum = 0, count = 0;
                // Rows outside the picture are left out rather than repeated, so the top and
                // bottom rows average fewer samples.
                for (int yy = std::max(0, y - 1); yy <= std::min(h - 1, y + 1); ++yy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        // A negative result means there is no such column; the panorama flag is
                        // handed on so that the helper decides what lies beyond the side borders.
                        const int xx = MP_NearColumn(x + dx, w, v.panorama);
                        if (xx < 0)
                            continue;
                        const int l = lum14(v.src + ((size_t)yy * w + xx) * 3, v.ilum);
                        mx = std::max(mx, l);
                        mn = std::min(mn, l);
                        sum += l;
                        ++count;
                    }
                }
                // Also false when no sample was read, since mx then stays 0 and mn at its start
                // value, so the division by count below cannot meet a zero.
                if (mx > mn) {
                    // Smoothing weight: near 1 in flat areas, 0 at strong contrast. At s = 0 the
                    // contrast is multiplied by 11, so a spread of about 5958 already stops
                    // smoothing; at s = 1 only the full range does.
                    const float k = 1.0f - std::min((float)(mx - mn) / 65535.0f * (1.0f + (1.0f - s4) * 10.0f), 1.0f);
                    float nInt = N * 65535.0f;
                    // The cast is made only for values an int can hold; NaN fails both comparisons
                    // and becomes 0.
                    const int ni = (nInt >= 0.0f && nInt < 2147483520.0f) ? (int)nInt : 0;
                    // Mean luminance of the neighbourhood over that of the pixel. The 0.001 keeps
                    // the divisor above zero for a black pixel.
                    const float ratio = ((float)sum / (float)count) / 65535.0f / ((float)ni / 65535.0f + 0.001f);
                    // All three channels are scaled by the same ratio, so the smoothing changes
                    // brightness and not the proportions between channels.
                    R = (R * (1.0f - k) + R * ratio * k) * sq + R * (1.0f - sq);
                    G = (G * (1.0f - k) + G * ratio * k) * sq + G * (1.0f - sq);
                    B = (B * (1.0f - k) + B * ratio * k) * sq + B * (1.0f - sq);
                    // Recomputed because the shadow step below has to judge the smoothed pixel.
                    N = (lr * R + lg * G + lb * B) / 65535.0f;
                }
            }
            if (N < 0.5f) {
                // The pull towards grey falls quadratically and reaches 0 at N = 0.5, so there is
                // no visible step there. N = 0.25 gives t0 = 0.5 and t = 0.25: a quarter grey,
                // three quarters colour, then weighted by the shadow strength.
                const float t0 = (0.5f - N) * 2.0f;
                const float t = t0 * t0;
                const float grey = t * N * 65535.0f;
                R = (R * (1.0f - t) + grey) * g + R * (1.0f - g);
                G = (G * (1.0f - t) + grey) * g + G * (1.0f - g);
                B = (B * (1.0f - t) + grey) * g + B * (1.0f - g);
            }
            // The gains follow the shadow step, so shadows that were turned grey receive the same
            // tint as the rest.
            R *= v.gain[0];
            G *= v.gain[1];
            B *= v.gain[2];
            const float *a = v.f1, *b = v.f2;
            const float X = a[0] * R + a[1] * G + a[2] * B;
            const float Y = a[3] * R + a[4] * G + a[5] * B;
            const float Z = a[6] * R + a[7] * G + a[8] * B;
            uint16_t *d = v.dst + ((size_t)y * w + x) * 3;
            d[0] = mp_store16(b[0] * X + b[1] * Y + b[2] * Z);
            d[1] = mp_store16(b[3] * X + b[4] * Y + b[5] * Z);
            d[2] = mp_store16(b[6] * X + b[7] * Y + b[8] * Z);
        }
    }
}

// Needs the scratch picture because the task reads the rows above and below from src while other
// rows are being written.
int MP_calcPixelCombinedPrePass(int sizex, int sizey, uint16_t *src, uint16_t *dst, int /*srcBpp*/, int /*dstBpp*/,
                                MP_Params *params)
{
    SYSTEM_ENTRY;
    return viaScratch(sizex, sizey, dst, [&](uint16_t *out) {
        SystemVars v = pictureVars(sizex, sizey, src, out);
        v.smooth = params->p[0][0];
        v.shadow = params->p[1][0];
        const float wr = params->p[2][0], wg = params->p[2][1], wb = params->p[2][2];
        // Each gain is 1 plus the mean of the three settings minus its own, so the gains average
        // about 1. Settings 0.3, 0, 0 give o = 1.1 and gains 0.8, 1.1, 1.1: a higher setting
        // lowers its channel.
        const float o = (wr + wg + wb) * 0.33333f + 1.0f;
        v.gain[0] = o - wr;
        v.gain[1] = o - wg;
        v.gain[2] = o - wb;
        for (int i = 0; i < 9; ++i) {
            v.f1[i] = params->p[3][i];
            v.f2[i] = params->p[4][i];
        }
        v.lum[0] = params->lumr;
        v.lum[1] = params->lumg;
        v.lum[2] = params->lumb;
        for (int i = 0; i < 3; ++i) {
            const float l = v.lum[i];
            // The range is tested before the cast, so NaN and negative weights become 0 and
            // weights above 1 become 16383.
            v.ilum[i] = (l >= 0.0f && l <= 1.0f) ? (int)(l * 16383.0f) : (l > 1.0f ? 16383 : 0);
        }
        v.panorama = MP_panoramamode ? 1 : 0;
        TaskFuncParams tp = taskBase(v, params);
        MP_RunBlocks(MP_Task_calcPixelCombinedPrePass, tp, sizey, 0);
    });
}

/* ---- re-exposure --------------------------------------------------------------- */

void MP_TaskPre_calcPixelReExposePicture(TaskFuncParams tp)
{
    const SystemVars &v = *static_cast<SystemVars *>(tp.vars);
    // The range counts table entries here, not rows. For a positive exponent entry 0 stays 0 and
    // entry 65535 stays 65535, so only the tones between move.
    for (int i = tp.y_start; i < tp.y_end; ++i)
        v.table[i] = mp_store01(powf((float)i / 65535.0f, v.exponent));
}

void MP_Task_calcPixelReExposePicture(TaskFuncParams tp)
{
    const SystemVars &v = *static_cast<SystemVars *>(tp.vars);
    // Counted in channels, since the same curve applies to all three. A 16-bit sample cannot index
    // past the 65536 entries.
    const size_t first = (size_t)tp.y_start * v.width * 3, end = (size_t)tp.y_end * v.width * 3;
    for (size_t i = first; i < end; ++i)
        v.dst[i] = v.table[v.src[i]];
}

int MP_calcPixelReExposePicture(int sizex, int sizey, uint16_t *src, uint16_t *dst, int /*srcBpp*/, int /*dstBpp*/,
                                MP_Params *params)
{
    SYSTEM_ENTRY;
    uint16_t *table = (uint16_t *)malloc(65536 * sizeof(uint16_t));
    if (!table)
        return MP_ERR_MEMORY;
    SystemVars v = pictureVars(sizex, sizey, src, dst);
    v.table = table;
    // Equals ((1.5 - p1) / (1.5 - p0)) ^ 1.3, so both settings have to stay below 1.5. Equal
    // settings give exponent 1 and an unchanged picture; 1.0 and 0.5 give 2 ^ 1.3, about 2.46,
    // which darkens.
    v.exponent = (1.0f / powf(1.0f - params->p[0][0] + 0.5f, 1.3f)) * powf(1.0f - params->p[1][0] + 0.5f, 1.3f);
    TaskFuncParams tp = taskBase(v, params);
    MP_RunTableBands(MP_TaskPre_calcPixelReExposePicture, tp);
    MP_RunRowBands(MP_Task_calcPixelReExposePicture, tp, sizey);
    // Only possible once the row run is over, as its tasks read the table through v.
    free(table);
    v.table = nullptr;
    return 0;
}

/* ---- synthetic exposure ------------------------------------------------------- */

void MP_TaskPre_calcPixelSyntheticExposePicture(TaskFuncParams tp)
{
    // The table holds a gain, not a tone: multiplying by L ^ (e - 1) takes a grey of value L to
    // about L ^ e. It goes into the shared MP_temp_table, which the entry point's lock protects.
    const float e = static_cast<SystemVars *>(tp.vars)->exponent - 1.0f;
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = powf((float)i / 65535.0f, e);
}

// Brightening and darkening share the per-pixel work; they differ only in the
// side they clamp (both clamp the other side too, which valid input never
// reaches, so a damaged parameter cannot wrap a channel).
void MP_Task_calcPixelSyntheticExposePicture(TaskFuncParams tp)
{
    const SystemVars &v = *static_cast<SystemVars *>(tp.vars);
    const float lr = v.lum[0], lg = v.lum[1], lb = v.lum[2], w = v.offset;
    const size_t first = (size_t)tp.y_start * v.width, end = (size_t)tp.y_end * v.width;
    for (size_t i = first; i < end; ++i) {
        const uint16_t *s = v.src + i * 3;
        uint16_t *d = v.dst + i * 3;
        // Divided, not multiplied by a rounded 1/65535: at 0.5 (gain 1,
        // offset 0) every value is then stored as itself (the product took
        // 512 of the 65536 values one lower).
        const float R = s[0] / 65535.0f, G = s[1] / 65535.0f, B = s[2] / 65535.0f;
        // The 0.001 puts a black pixel at index 65 instead of 0, where a negative power has made
        // the entry infinite.
        const float L = lr * R + lg * G + lb * B + 0.001f;
        const float li = L * 65535.0f;
        // NaN fails both comparisons and ends at index 0, so the lookup stays inside the table.
        const int idx = li >= 65535.0f ? 65535 : (li >= 0.0f ? (int)li : 0);
        const float f = MP_temp_table[idx];
        d[0] = mp_store01(R * f + w);
        d[1] = mp_store01(G * f + w);
        d[2] = mp_store01(B * f + w);
    }
}

int MP_calcPixelSyntheticExposePicture(int sizex, int sizey, uint16_t *src, uint16_t *dst, int /*srcBpp*/,
                                       int /*dstBpp*/, MP_Params *params)
{
    SYSTEM_ENTRY;
    SystemVars v = pictureVars(sizex, sizey, src, dst);
    const float val = params->p[0][0];
    // 0.5 is neutral and takes the other branch with a = 0, exponent 1 and no offset. 0.75 gives a
    // = 0.5, exponent 0.5 and offset 0.25; 1 gives exponent 1/3 and offset 0.5; 0 gives exponent 3
    // and offset -0.125.
    if (val > 0.5f) {
        const float a = (val - 0.5f) * 2.0f;
        v.exponent = 1.0f / (2.0f * a + 1.0f);
        v.offset = 0.5f * a;
    } else {
        const float a = (0.5f - val) * 2.0f;
        v.exponent = 2.0f * a + 1.0f;
        v.offset = -0.125f * a;
    }
    v.lum[0] = params->lumr;
    v.lum[1] = params->lumg;
    v.lum[2] = params->lumb;
    TaskFuncParams tp = taskBase(v, params);
    // Every gain has to be in place before the first row is processed.
    MP_RunTableBands(MP_TaskPre_calcPixelSyntheticExposePicture, tp);
    MP_RunRowBands(MP_Task_calcPixelSyntheticExposePicture, tp, sizey);
    return 0;
}

/* ---- dark to grey (no caller) ---------------------------------------------------- */

int MP_calcPixeldarktogrey(int sizex, int sizey, uint16_t *src, uint16_t *dst, int /*srcBpp*/, int /*dstBpp*/,
                           MP_Params *params)
{
    SYSTEM_ENTRY;
    return viaScratch(sizex, sizey, dst, [&](uint16_t *out) {
        const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
        // Rows between two progress messages: 4000 rows give a step of 24. From 100000 rows on the
        // division gives 0, and the minimum of 1 keeps the remainder below from dividing by zero.
        int step = 100000 / (sizey + 1);
        if (step < 1)
            step = 1;
        for (int y = 0; y < sizey; ++y) {
            for (int x = 0; x < sizex; ++x) {
                const size_t i = ((size_t)y * sizex + x) * 3;
                float c[3] = {src[i] * kInv65535, src[i + 1] * kInv65535, src[i + 2] * kInv65535};
                const float l = lr * c[0] + lg * c[1] + lb * c[2];
                // The same quadratic pull towards grey as in the pre-pass, at full strength.
                if (l < 0.5f) {
                    const float t0 = (0.5f - l) * 2.0f;
                    const float t = t0 * t0;
                    for (float &ch : c)
                        ch = ch * (1.0f - t) + t * l;
                }
                out[i] = mp_store01(c[0]);
                out[i + 1] = mp_store01(c[1]);
                out[i + 2] = mp_store01(c[2]);
            }
            // Row 0 reports too. y stays below sizey, so the end of the progress span is not
            // reached from here.
            if (y % step == 0)
                C_AddMessage(category, progressstart + (float)y / (float)sizey * progressdelta);
        }
    });
}

} // extern "C"
