// Lookup tables, random numbers and the small numeric helpers every kernel
// uses. The tables replace per-pixel transcendental functions by one indexed
// load: callers scale their argument to 0..65535 and index directly.
#include "MP_calc.h"
#include "core/mp_core.h"
#include "mp_settings.h"
#include "mp_tables.h"

#include <math.h>

extern "C" {

float MP_exp_table[MP_TABLE_PADDED];
float MP_sqrt_table[MP_TABLE_PADDED];
float MP_qurt_table[MP_TABLE_PADDED];
float MP_log2_table[MP_TABLE_PADDED];
float MP_sin_table[MP_ANGLE_TABLE_ENTRIES];
float MP_cos_table[MP_ANGLE_TABLE_ENTRIES];
short MP_brtemp_table[MP_BRTEMP_ENTRIES];
unsigned short MP_pic_colorcicle[MP_COLORCIRCLE_SIZE * MP_COLORCIRCLE_SIZE * 3];

int MP_randomseed = 2134756169;
int MP_arrayrandomseed[MP_ARRAYRANDOM_STREAMS];

// ---- tables -----------------------------------------------------------------

void MP_BuildLookupTables(void)
{
    // The negative divisor makes this exp(-x) for x = i / 65535: entry 0 is 1 and entry 65535 is
    // about 0.368.
    for (int i = 0; i < MP_TABLE_ENTRIES; ++i)
        MP_exp_table[i] = expf((float)i / -65535.0f);
    for (int i = 0; i < MP_TABLE_ENTRIES; ++i)
        MP_sqrt_table[i] = sqrtf((float)i / 65535.0f);
    // Fourth root by two square roots: entry 4096 stands for about 0.0625 and holds about 0.5.
    for (int i = 0; i < MP_TABLE_ENTRIES; ++i)
        MP_qurt_table[i] = sqrtf(sqrtf((float)i / 65535.0f));
    for (int i = 0; i < MP_TABLE_ENTRIES; ++i) {
        // Logarithm of 1 + x, so the entries run from 0 up to about 1. Entry 0 would be log2(1) =
        // 0 and is stored as 0.001, which keeps the entries of this loop positive.
        float v = MP_log2(1.0f + (float)i / 65535.0f);
        MP_log2_table[i] = v > 0.0f ? v : 0.001f;
    }
    for (int i = MP_TABLE_ENTRIES; i < MP_TABLE_PADDED; ++i) {
        MP_exp_table[i] = 0.0f;
        MP_sqrt_table[i] = 0.0f;
        MP_qurt_table[i] = 0.0f;
        MP_log2_table[i] = 0.0f;
    }
    for (int i = 0; i < MP_ANGLE_TABLE_ENTRIES; ++i) {
        float a = 0.0f;
        if (i > 0) {
            // The factor is 1 / 16384, so entry i holds the angle of i / 16384 of a full turn;
            // entry 4096 is a quarter turn with a sine of 1.
            a = (float)i * 6.1035156e-05f;
            a = a * 2.0f;
            a = a * 3.1415927f;
        }
        MP_sin_table[i] = sinf(a);
        MP_cos_table[i] = cosf(a);
    }
    for (int i = 0; i < MP_BRTEMP_ENTRIES; ++i) {
        // The table is offset by 65536 so that a signed value can be an index: entry 65536 + 1000
        // holds 1000. The limits are symmetric, so entry 0 holds -32767 and -32768 does not occur.
        int v = i - 65536;
        MP_brtemp_table[i] = (short)(v < -32767 ? -32767 : (v > 32767 ? 32767 : v));
    }
}

// Fills rows of interleaved 16-bit triples by asking posToRgb for the colour at (column / n, row /
// n); these positions start at 0 and stay below 1. A null function gives a black picture.
void MP_BuildColorCircle(MP_PosToRGBFunc posToRgb)
{
    const int n = MP_COLORCIRCLE_SIZE;
    for (int r = 0; r < n; ++r) {
        for (int j = 0; j < n; ++j) {
            float c[3] = {0.0f, 0.0f, 0.0f};
            if (posToRgb)
                posToRgb(&c[0], &c[1], &c[2], (float)j / (float)n, (float)r / (float)n);
            for (int k = 0; k < 3; ++k) {
                // The mapping gives 0..1; anything else is held to that range.
                float v = c[k] >= 0.0f ? (c[k] <= 1.0f ? c[k] : 1.0f) : 0.0f;
                // The conversion truncates: 0.5 becomes 32767. NaN has already become 0, because
                // it fails the first comparison above.
                MP_pic_colorcicle[(r * n + j) * 3 + k] = (unsigned short)(int)(65535.0f * v);
            }
        }
    }
}

// ---- random numbers ----------------------------------------------------------

int MP_rand(void)
{
    // The stepped state is stored and the returned value is derived from it, so the sequence
    // depends on the seed and on how many calls came before.
    MP_randomseed = mp_rand_step(MP_randomseed);
    return mp_rand_value(MP_randomseed);
}

void MP_UI_SetRandomSeed(int seed) { MP_randomseed = seed; }
int MP_UI_GetRandomSeed(void) { return MP_randomseed; }
// MP_rand stores its own stepped state first; this assignment then replaces that state with the
// value it returned.
void MP_UI_SetNewRandomSeed(void) { MP_randomseed = MP_rand(); }

// The stream index is a band number; it is taken modulo the number of
// streams so that no index reaches outside the array.
static inline int mp_stream(int i) { return (int)((unsigned)i & (MP_ARRAYRANDOM_STREAMS - 1)); }

// mp_stream masks with the stream count minus 1, which is a modulo only while that count is a
// power of two. An index of -1 reaches the last stream.
void MP_UI_SetArrayRandomSeed(int i, int seed) { MP_arrayrandomseed[mp_stream(i)] = seed; }
int MP_UI_GetArrayRandomSeed(int i) { return MP_arrayrandomseed[mp_stream(i)]; }

int MP_ArrayRand(int i)
{
    // The reference makes the step act on the stream's own seed, so draws from one stream leave
    // the others and MP_randomseed unchanged.
    int &s = MP_arrayrandomseed[mp_stream(i)];
    s = mp_rand_step(s);
    return mp_rand_value(s);
}

// A hash of the position and the current seed, not a step of the generator: MP_randomseed is read
// but not changed, so a pixel gets the same value in whatever order the pixels are visited.
int MP_randXY(int x, int y)
{
    // The products are meant to overflow, and unsigned arithmetic wraps with a defined result
    // where int would not.
    const uint32_t ux = (uint32_t)x, uy = (uint32_t)y;
    const uint32_t a = (uy + 17u) * (ux + 7u) + 117u;
    const uint32_t b = (uy + 11u) * (51379u * ux + 667927u) + 5292037u;
    const uint32_t v = a * b + (uint32_t)MP_randomseed * 2134756169u;
    return mp_rand_value((int32_t)v);
}

// ---- numeric helpers ---------------------------------------------------------

// MP_fabs .. MP_iclamp are defined inline in MP_calc.h.

float MP_pow(float x, float y) { return powf(x, y); }
float MP_sqrt(float x) { return sqrtf(x); }
float MP_floor(float x) { return floorf(x); }
float MP_ceil(float x) { return ceilf(x); }
float MP_exp(float x) { return expf(x); }
float MP_log(float x) { return logf(x); }
float MP_log10(float x) { return log10f(x); }
float MP_sin(float x) { return sinf(x); }
float MP_cos(float x) { return cosf(x); }
float MP_tan(float x) { return tanf(x); }
float MP_asin(float x) { return asinf(x); }
float MP_acos(float x) { return acosf(x); }
float MP_atan(float x) { return atanf(x); }
float MP_sinh(float x) { return sinhf(x); }
float MP_cosh(float x) { return coshf(x); }
float MP_tanh(float x) { return tanhf(x); }
// MP_BuildLookupTables takes its logarithms from here, so another formula could also change the
// last bits of MP_log2_table.
float MP_log2(float x) { return logf(x) / logf(2.0f); }
float MP_logb(float x, float b) { return logf(x) / logf(b); }

float MP_length(MP_float3 v) { return sqrtf((v.x * v.x + v.y * v.y) + v.z * v.z); }

MP_float3 MP_normalize(MP_float3 v)
{
    const float l = MP_length(v);
    if (l > 0.0f) {
        const float s = 1.0f / l;
        return MP_float3{v.x * s, v.y * s, v.z * s};
    }
    // A zero vector has no direction, and a NaN length fails the test too; both get the diagonal
    // with three equal parts, about 1 / sqrt(3) each, whose length is close to 1.
    return MP_float3{0.57734996f, 0.57734996f, 0.57734996f};
}

float MP_dot(MP_float3 a, MP_float3 b) { return (a.x * b.x + a.y * b.y) + a.z * b.z; }

float MP_dotLum(MP_float3 c)
{
    return (MP_LuminanzConv[0] * c.x + MP_LuminanzConv[1] * c.y) + MP_LuminanzConv[2] * c.z;
}

// Truncation of x clamped to 0..n-1 without converting a non-finite or huge
// float: the comparisons are made in float first (NaN reads as 0).
static inline int mp_clamp_index(float x, int n)
{
    if (!(x >= 1.0f))
        return 0;
    // For n = 100, x = 42.9 gives 42, while 99.5 and 250 give 99. With n = 1 the result is 0.
    if (x >= (float)(n - 1))
        return n - 1 > 0 ? n - 1 : 0;
    return (int)x;
}

static inline int mp_size(float w)
{
    // The result is at least 1 even for zero, negative or NaN sizes, so mp_clamp_index has a valid
    // last index. The cap of 2^30 keeps the float within the range of int.
    if (!(w >= 1.0f))
        return 1;
    return w < 1073741824.0f ? (int)w : 1073741824;
}

// Reads the nearest lower texel without interpolation; x and y count texels, and positions outside
// repeat the edge. tex must hold three floats for each of the iw * ih texels.
MP_float3 MP_tex2D(const float *tex, float x, float y, float w, float h)
{
    const int iw = mp_size(w), ih = mp_size(h);
    // Computed in size_t, because row times width can exceed int for large pictures.
    const size_t o = 3 * ((size_t)mp_clamp_index(y, ih) * (size_t)iw + (size_t)mp_clamp_index(x, iw));
    return MP_float3{tex[o], tex[o + 1], tex[o + 2]};
}

float MP_val2D(const float *tex, float x, float y, float w, float h)
{
    const int iw = mp_size(w), ih = mp_size(h);
    return tex[(size_t)mp_clamp_index(y, ih) * (size_t)iw + (size_t)mp_clamp_index(x, iw)];
}

// ---- sorting of 16-bit samples ----------------------------------------------

void MP_UI_insertionSort_ushort_single(unsigned short *a, int lo, int end)
{
    // `end` is exclusive here, whereas the quicksorts take an inclusive hi; hence the hi + 1 in
    // their call.
    for (int i = lo + 1; i < end; ++i) {
        const unsigned short v = a[i];
        int j = i - 1;
        while (j >= lo && a[j] > v) {
            a[j + 1] = a[j];
            --j;
        }
        a[j + 1] = v;
    }
}

void MP_UI_quickSortInsertion_ushort_single(unsigned short *a, int lo, int hi)
{
    if (lo == hi)
        return;
    // Ranges of up to 16 samples leave the loop for the insertion sort, and so does an empty range
    // with hi below lo.
    while (hi - lo > 15) {
        const unsigned short pivot = a[(lo + hi) / 2];
        int i = lo, j = hi;
        do {
            // Neither scan needs a bounds check: the pivot value stops them in the first pass, and
            // later the samples already swapped do. Equal samples stop both scans and are
            // exchanged, which splits a run of equal values near its middle.
            while (a[i] < pivot)
                ++i;
            while (a[j] > pivot)
                --j;
            if (i <= j) {
                const unsigned short t = a[i];
                a[i] = a[j];
                a[j] = t;
                ++i;
                --j;
            }
        } while (i <= j);
        // The left part is sorted by recursion and the right part by the next pass of the loop.
        // Samples between j and i equal the pivot and are already in place.
        if (j > lo)
            MP_UI_quickSortInsertion_ushort_single(a, lo, j);
        if (i < hi)
            lo = i;
        else
            return;
    }
    MP_UI_insertionSort_ushort_single(a, lo, hi + 1);
}

// Moves a[lo] to its final index and returns it, with samples up to the pivot on its left and
// larger ones on its right. From 3 5 1 4 2 the swaps give 3 2 1 4 5, then 1 2 3 4 5, and the
// result is lo + 2.
int MP_partition_ushort_single(unsigned short *a, int lo, int hi)
{
    const unsigned short pivot = a[lo];
    int i = lo, j = hi + 1;
    for (;;) {
        ++i;
        while (i <= hi && a[i] <= pivot)
            ++i;
        --j;
        // This scan stops at a[lo] at the latest, which holds the pivot itself; the scan from the
        // left has no such stop and checks hi.
        while (a[j] > pivot)
            --j;
        if (i >= j)
            break;
        const unsigned short t = a[i];
        a[i] = a[j];
        a[j] = t;
    }
    const unsigned short t = a[lo];
    a[lo] = a[j];
    a[j] = t;
    return j;
}

void MP_UI_quickSort_ushort_single(unsigned short *a, int lo, int hi)
{
    // Recursing into the smaller part keeps the stack depth logarithmic; the
    // partition sends every sample equal to the pivot left, so an array of
    // equal samples would otherwise recurse once per element.
    while (lo < hi) {
        const int p = MP_partition_ushort_single(a, lo, hi);
        if (p - lo < hi - p) {
            MP_UI_quickSort_ushort_single(a, lo, p - 1);
            lo = p + 1;
        } else {
            MP_UI_quickSort_ushort_single(a, p + 1, hi);
            hi = p - 1;
        }
    }
}

} // extern "C"
