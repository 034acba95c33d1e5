// Automatic image analysis: structure detection (pixels sorted into four
// masks by scene type), channel / grey / colour-blend conversions, the image
// quality estimators and the reverse-and-add digit arithmetic. None of these
// has a live caller in the program; they keep the shape of the noise measure
// (row bands, per-band slots summed in band order after the join).
#include "MP_calc.h"
#include "core/mp_blur.h"
#include "core/mp_lock.h"
#include "core/mp_settings.h"
#include "dispatch/mp_frame.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

const float kInv65535 = 1.5259022e-05f;

bool logAllowed() { return MP_UI_GetShowExecuteKernelOutput() != 0 && MP_UI_GetAnimMode() != 1; }

inline unsigned short clamp16(float v)
{
    if (!(v >= 0.0f))
        return 0;
    if (v > 65535.0f)
        return 65535;
    return (unsigned short)(int)v;
}

// (int)(v * scale) for a caller's float, saturated; NaN gives 0.
inline long long scaledInt(float v, float scale)
{
    const double x = (double)v * (double)scale;
    if (!(x == x))
        return 0;
    if (x > 1.0e15)
        return 1000000000000000LL;
    if (x < -1.0e15)
        return -1000000000000000LL;
    return (long long)x;
}

// The file's task block.
struct AnalysisVars {
    int width, height;
    const unsigned short *src;
    unsigned short *dst;
    const unsigned short *src2;
    unsigned short *structure;
    short *mask[4];
    float w[4];
    int colour[4];
    float f1, f2, f3;
    int step;
    float *slots, *slots2;
    const unsigned short *plane, *mask16;
};
AnalysisVars TaskParamsV;

TaskFuncParams taskBlock()
{
    TaskFuncParams tp;
    memset(&tp, 0, sizeof tp);
    tp.vars = &TaskParamsV;
    return tp;
}

// ============================================================================
// Structure detection
// ============================================================================

struct Ref {
    int r, g, b;
    float Lr, w; // Lr < 0: the class's own luminance term; w < 0: width 1 - Lr
};

enum Shape { Plain, Half, Quarter, Soft, SoftClamped };

inline float tri(float x, float p, float w) { return 1.0f - fabsf(p - x) / w; }

inline float sim(const float c[3], const Ref &q)
{
    const float dr = c[0] - q.r / 255.0f, dg = c[1] - q.g / 255.0f, db = c[2] - q.b / 255.0f;
    return 1.0f - sqrtf(dr * dr + dg * dg + db * db) * 0.70710677f;
}

inline float shapeOf(Shape s, float v)
{
    switch (s) {
    case Half:
        return (v - 0.5f) * 2.0f;
    case Quarter:
        return (v - 0.75f) * 4.0f;
    case Soft:
        return (v - 0.25f) / 0.75f;
    case SoftClamped: {
        const float x = (v - 0.25f) / 0.75f;
        return x > 0.0f ? x : 0.0f;
    }
    default:
        return v;
    }
}

// Largest shape(sim(q)) x lum x det over the references, starting from 0.
template <size_t N>
float classScore(const float c[3], const Ref (&refs)[N], Shape sh, float l, float lumFixed, float det)
{
    float best = 0.0f;
    for (const Ref &q : refs) {
        const float lum = q.Lr < 0.0f ? lumFixed : tri(l, q.Lr, q.w < 0.0f ? 1.0f - q.Lr : q.w);
        const float s = shapeOf(sh, sim(c, q)) * lum * det;
        if (s > best)
            best = s;
    }
    return best;
}

const Ref kSky[] = {{109, 144, 180, -1, -1}, {10, 121, 222, -1, -1}, {2, 58, 241, -1, -1}};
const Ref kGreens[] = {{144, 190, 55, -1, -1}, {148, 174, 114, -1, -1}, {154, 164, 122, -1, -1}};
const Ref kGreys[] = {{147, 147, 147, -1, -1}, {139, 147, 156, -1, -1}};
const Ref kGrey[] = {{147, 147, 147, -1, -1}};
const Ref kSandRoofs[] = {{188, 134, 107, 0.7f, -1}, {188, 134, 107, 0.6f, -1}, {245, 67, 34, 0.5f, -1}};
const Ref kAutumn[] = {{254, 23, 14, 0.5f, 0.5f}, {207, 150, 2, 0.6f, 0.4f}, {215, 116, 75, 0.4f, 0.6f}};
const Ref kBlossoms[] = {
    {254, 23, 14, 0.5f, 0.5f}, {207, 150, 2, 0.6f, 0.4f}, {151, 83, 188, 0.5f, 0.5f}, {180, 160, 86, 0.5f, 0.5f}};
const Ref kBeachSand[] = {{160, 149, 132, 0.7f, 0.3f}, {190, 135, 105, 0.5f, 0.5f}, {165, 160, 113, 0.8f, 0.2f}};
const Ref kWaldGreens[] = {{144, 190, 55, 0.5f, -1},
                           {144, 190, 55, 0.2f, -1},
                           {148, 174, 114, 0.5f, -1},
                           {154, 164, 122, 0.5f, -1},
                           {180, 160, 86, 0.6f, -1}};
const Ref kSkyGrey[] = {
    {109, 144, 180, 0.5f, -1}, {10, 121, 222, 0.5f, -1}, {2, 58, 241, 0.5f, -1}, {147, 147, 147, 0.9f, -1}};

inline bool neutral(const float c[3], float bound)
{
    return fabsf(c[0] - c[1]) < bound && fabsf(c[0] - c[2]) < bound && fabsf(c[1] - c[2]) < bound;
}

inline float mid(float l) { return 1.0f - 2.0f * fabsf(0.5f - l); }

// Scores of the three classes of types 1..7.
void scores(int type, const float c[3], float l, float d, float s[3])
{
    const float r = c[0], g = c[1], b = c[2];
    s[0] = s[1] = s[2] = 0.0f;
    switch (type) {
    case 1:
        if (g > 0.8f * r && g > b)
            s[0] = classScore(c, kGreens, Half, l, tri(l, 0.5f, 0.5f), tri(d, 0.15f, 0.85f));
        if (b > r && b > g)
            s[1] = classScore(c, kSky, Plain, l, tri(l, 0.5f, 0.5f), tri(d, 0.05f, 0.95f));
        if (neutral(c, 0.1f))
            s[2] = classScore(c, kGreys, Soft, l, MP_max(mid(l), tri(l, 0.8f, 0.8f)), tri(d, 0.1f, 0.9f));
        break;
    case 2:
        if (b > r && b > g)
            s[0] = classScore(c, kSky, Plain, l, tri(l, 0.5f, 0.5f), tri(d, 0.05f, 0.95f));
        if (r > g && r > b)
            s[1] = classScore(c, kSandRoofs, Plain, l, 0.0f, tri(d, 0.15f, 0.85f));
        if (neutral(c, 0.1f))
            s[2] = classScore(c, kGrey, Soft, l, MP_max(MP_max(tri(l, 0.9f, 0.9f), mid(l)), tri(l, 0.7f, 0.7f)),
                              1.0f - d);
        break;
    case 3:
        if (r > 0.95f * g && r > b)
            s[0] = classScore(c, kBeachSand, Quarter, l, 0.0f, tri(d, 0.15f, 0.85f));
        if (r < b && g < b)
            s[1] = classScore(c, kSky, Plain, l, tri(l, 0.5f, 0.5f), tri(d, 0.05f, 0.95f));
        if (neutral(c, 0.15f) && r < b)
            s[2] = classScore(c, kGreys, Soft, l, MP_max(mid(l), tri(l, 0.8f, 0.8f)),
                              MP_max(tri(d, 0.3f, 0.7f), tri(d, 0.1f, 0.9f)));
        break;
    case 4:
        if (b > r && b > g)
            s[0] = classScore(c, kSky, Plain, l, mid(l), tri(d, 0.05f, 0.95f));
        if (!neutral(c, 0.1f))
            s[1] = classScore(c, kBlossoms, Plain, l, 0.0f, tri(d, 0.1f, 0.9f));
        if (g > 0.8f * r && b < g)
            s[2] = classScore(c, kGreens, Plain, l, mid(l), 1.0f - d);
        break;
    case 5:
        if (g > 0.8f * r && g > b)
            s[0] = classScore(c, kWaldGreens, Plain, l, 0.0f, 1.0f - d);
        if (!neutral(c, 0.1f))
            s[1] = classScore(c, kAutumn, Plain, l, 0.0f, tri(d, 0.1f, 0.9f));
        s[2] = classScore(c, kSkyGrey, Plain, l, 0.0f, tri(d, 0.05f, 0.95f));
        break;
    case 6:
        if (r > g && r > b)
            s[0] = classScore(c, kSandRoofs, Plain, l, 0.0f, tri(d, 0.15f, 0.85f));
        if (g > 0.8f * r && g > b)
            s[1] = classScore(c, kGreens, Half, l, tri(l, 0.5f, 0.5f), tri(d, 0.15f, 0.85f));
        s[2] = classScore(c, kSkyGrey, Plain, l, 0.0f, tri(d, 0.05f, 0.95f));
        break;
    case 7:
        if (neutral(c, 0.15f))
            s[0] = classScore(c, kGreys, SoftClamped, l,
                              MP_max(MP_max(tri(l, 0.3f, 0.7f), mid(l)), tri(l, 0.8f, 0.8f)), tri(d, 0.1f, 0.9f));
        if (b > 1.2f * r && b > 1.2f * g)
            s[1] = classScore(c, kSky, Plain, l, mid(l), 1.0f - d);
        if (g > 0.8f * r && g > b)
            s[2] = classScore(c, kGreens, Quarter, l, mid(l), 1.0f - d);
        break;
    default:
        break;
    }
}

// Memberships of the three grades of types 8..10.
void grades(int type, const float c[3], float l, float d, float m[3])
{
    static const float peaks[3][3][2] = {{{0.2f, 0.8f}, {0.1f, 0.9f}, {0.05f, 0.95f}},
                                         {{0.75f, 0.75f}, {0.4f, 0.6f}, {0.15f, 0.85f}},
                                         {{0.24f, 0.76f}, {0.12f, 0.88f}, {0.06f, 0.94f}}};
    const float(*pk)[2] = peaks[type - 8];
    if (type == 8) {
        for (int k = 0; k < 3; ++k)
            m[k] = tri(d, pk[k][0], pk[k][1]) / (l + 0.001f);
    } else {
        float x;
        if (type == 9) {
            x = l + 0.001f;
        } else {
            const float g = 147.0f / 255.0f;
            const float dr = c[0] - g, dg = c[1] - g, db = c[2] - g;
            x = sqrtf(dr * dr + dg * dg + db * db) / 1.4142135f;
        }
        for (int k = 0; k < 3; ++k)
            m[k] = tri(x, pk[k][0], pk[k][1]);
    }
}

void classifyRows(TaskFuncParams p, int type)
{
    const AnalysisVars *v = (const AnalysisVars *)p.vars;
    const int W = v->width;
    for (int y = p.y_start; y < p.y_end; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = (size_t)y * W + x;
            const unsigned short *s = v->structure + 5 * i;
            const float l = s[0] * kInv65535, d = s[1] * kInv65535;
            const float c[3] = {s[2] * kInv65535, s[3] * kInv65535, s[4] * kInv65535};
            if (type <= 7) {
                float sc[3];
                scores(type, c, l, d, sc);
                int best = 3;
                float bv = 0.05f;
                for (int k = 0; k < 3; ++k)
                    if (sc[k] >= bv && (best == 3 || sc[k] > sc[best])) {
                        best = k;
                        bv = sc[k];
                    }
                v->mask[best][i] = 32767;
            } else {
                float m[3];
                grades(type, c, l, d, m);
                for (int k = 0; k < 3; ++k)
                    if (m[k] >= 0.05f && m[k] >= m[(k + 1) % 3] && m[k] >= m[(k + 2) % 3])
                        v->mask[k][i] = 32767;
            }
        }
}

inline int lumAt(const unsigned short *src, int W, int x, int y)
{
    const unsigned short *p = src + ((size_t)y * W + x) * 3;
    return (p[0] + 2 * p[1] + p[2]) >> 2;
}

} // namespace

extern "C" {

void MP_task_calcStructureBuffer(TaskFuncParams p)
{
    const AnalysisVars *v = (const AnalysisVars *)p.vars;
    const int W = v->width, H = v->height;
    const unsigned short *src = v->src;
    for (int y = p.y_start; y < p.y_end; ++y) {
        const int yu = y == 0 ? H - 1 : y - 1, yd = y == H - 1 ? 0 : y + 1;
        for (int x = 0; x < W; ++x) {
            const int xl = x == 0 ? W - 1 : x - 1, xr = x == W - 1 ? 0 : x + 1;
            const int L = lumAt(src, W, x, y);
            auto a = [&](int xx, int yy) { return abs(lumAt(src, W, xx, yy) - L); };
            const int sum = 2 * (a(x, yu) + a(x, yd) + a(xl, y) + a(xr, y)) + a(xl, yu) + a(xr, yu) + a(xl, yd) +
                            a(xr, yd);
            unsigned short *o = v->structure + 5 * ((size_t)y * W + x);
            o[0] = (unsigned short)L;
            o[1] = clamp16(sqrtf((float)sum * 1.2715851e-6f) * 65535.0f);
            const unsigned short *px = src + ((size_t)y * W + x) * 3;
            const float len = sqrtf((float)px[0] * px[0] + (float)px[1] * px[1] + (float)px[2] * px[2]);
            if (len > 0.0f) {
                for (int c = 0; c < 3; ++c)
                    o[2 + c] = clamp16((float)px[c] / len * 65535.0f);
            } else {
                o[2] = o[3] = o[4] = 37836;
            }
        }
    }
}

void MP_calcStructureBuffer(const unsigned short *src, int width, int height, unsigned short *structure)
{
    if (!src || !structure || width <= 0 || height <= 0)
        return;
    MP_LibGuard g;
    TaskParamsV.width = width;
    TaskParamsV.height = height;
    TaskParamsV.src = src;
    TaskParamsV.structure = structure;
    TaskFuncParams tp = taskBlock();
    MP_RunRowBands(MP_task_calcStructureBuffer, tp, height);
}

void MP_task_calcStructureDetection_Landscape(TaskFuncParams p) { classifyRows(p, 1); }
void MP_task_calcStructureDetection_Altstadt(TaskFuncParams p) { classifyRows(p, 2); }
void MP_task_calcStructureDetection_Beach(TaskFuncParams p) { classifyRows(p, 3); }
void MP_task_calcStructureDetection_Blumen(TaskFuncParams p) { classifyRows(p, 4); }
void MP_task_calcStructureDetection_Wald(TaskFuncParams p) { classifyRows(p, 5); }
void MP_task_calcStructureDetection_Wuste(TaskFuncParams p) { classifyRows(p, 6); }
void MP_task_calcStructureDetection_Schneeberg(TaskFuncParams p) { classifyRows(p, 7); }
void MP_task_calcStructureDetection_Sharpness(TaskFuncParams p) { classifyRows(p, 8); }
void MP_task_calcStructureDetection_Luminance(TaskFuncParams p) { classifyRows(p, 9); }
void MP_task_calcStructureDetection_Saturation(TaskFuncParams p) { classifyRows(p, 10); }

void MP_calcStructureDetection(int type, const unsigned short *src, unsigned short *dst, int width, int height,
                               short *mask1, short *mask2, short *mask3, short *mask4, float strength)
{
    (void)dst;
    if (!src || !mask1 || !mask2 || !mask3 || !mask4 || width <= 0 || height <= 0)
        return;
    MP_LibGuard g;
    unsigned short *block = (unsigned short *)MP_UpdateBuffer((size_t)width * height * 10);
    if (block) {
        MP_calcStructureBuffer(src, width, height, block);
        const size_t n = (size_t)width * height;
        short *masks[4] = {mask1, mask2, mask3, mask4};
        for (short *m : masks)
            memset(m, 0, n * sizeof(short));
        static const MP_TaskFunc tasks[10] = {
            MP_task_calcStructureDetection_Landscape,  MP_task_calcStructureDetection_Altstadt,
            MP_task_calcStructureDetection_Beach,      MP_task_calcStructureDetection_Blumen,
            MP_task_calcStructureDetection_Wald,       MP_task_calcStructureDetection_Wuste,
            MP_task_calcStructureDetection_Schneeberg, MP_task_calcStructureDetection_Sharpness,
            MP_task_calcStructureDetection_Luminance,  MP_task_calcStructureDetection_Saturation};
        if (type >= 1 && type <= 10) {
            TaskParamsV.width = width;
            TaskParamsV.height = height;
            TaskParamsV.structure = block;
            for (int k = 0; k < 4; ++k)
                TaskParamsV.mask[k] = masks[k];
            TaskFuncParams tp = taskBlock();
            MP_RunRowBands(tasks[type - 1], tp, height);
        }
        static MP_Params blurParams;
        memset(&blurParams, 0, sizeof blurParams);
        blurParams.p[0][0] = (float)MP_imax(width, height) * 0.48f * (0.5f * powf(strength, 1.5f));
        blurParams.p[1][0] = 2.0f;
        static MP_StructureBlurVars blurVars;
        blurVars.width = width;
        blurVars.height = height;
        for (int k = 0; k < 4; ++k)
            blurVars.map[k] = masks[k];
        TaskFuncParams tp;
        memset(&tp, 0, sizeof tp);
        tp.vars = &blurVars;
        tp.params = &blurParams;
        for (int k = 1; k <= 4; ++k) {
            tp.y_start = k;
            tp.y_end = k + 1;
            C_AddTask(MP_task_blurStructureDetection, tp);
        }
        C_WaitTasks();
    }
    MP_ClearBuffer();
}

void MP_task_blendStructureDetection(TaskFuncParams p)
{
    const AnalysisVars *v = (const AnalysisVars *)p.vars;
    long long k[4];
    for (int i = 0; i < 4; ++i)
        k[i] = scaledInt(v->w[i], 16384.0f);
    for (int y = p.y_start; y < p.y_end; ++y)
        for (int x = 0; x < v->width; ++x) {
            const size_t i = (size_t)y * v->width + x;
            const long long a = k[0] * v->mask[0][i] + k[1] * v->mask[1][i] + k[2] * v->mask[2][i] +
                                k[3] * v->mask[3][i];
            const long long alpha = a < (1LL << 30) ? (a >> 15) : 32767;
            for (int c = 0; c < 3; ++c) {
                const long long u = v->src[3 * i + c], pr = v->dst[3 * i + c];
                long long r = (u * (16384 - alpha) + pr * alpha) >> 14;
                v->dst[3 * i + c] = (unsigned short)(r < 0 ? 0 : (r > 65535 ? 65535 : r));
            }
        }
}

void MP_blendStructureDetection(const unsigned short *unprocessed, unsigned short *processed, int width, int height,
                                const short *mask1, const short *mask2, const short *mask3, const short *mask4,
                                float w1, float w2, float w3, float w4)
{
    if (!unprocessed || !processed || !mask1 || !mask2 || !mask3 || !mask4 || width <= 0 || height <= 0)
        return;
    MP_LibGuard g;
    TaskParamsV.width = width;
    TaskParamsV.height = height;
    TaskParamsV.src = unprocessed;
    TaskParamsV.dst = processed;
    const short *m[4] = {mask1, mask2, mask3, mask4};
    const float w[4] = {w1, w2, w3, w4};
    for (int k = 0; k < 4; ++k) {
        TaskParamsV.mask[k] = const_cast<short *>(m[k]);
        TaskParamsV.w[k] = w[k];
    }
    TaskFuncParams tp = taskBlock();
    MP_RunRowBands(MP_task_blendStructureDetection, tp, height);
}

void MP_task_showStructureDetection(TaskFuncParams p)
{
    const AnalysisVars *v = (const AnalysisVars *)p.vars;
    float f[4];
    for (int k = 0; k < 4; ++k)
        f[k] = v->w[k] * 1.1968044e-7f;
    for (int y = p.y_start; y < p.y_end; ++y)
        for (int x = 0; x < v->width; ++x) {
            const size_t i = (size_t)y * v->width + x;
            long long C[4];
            for (int k = 0; k < 4; ++k)
                C[k] = scaledInt(f[k] * 65536.0f, (float)v->mask[k][i]);
            for (int c = 0; c < 3; ++c) {
                const int shift = 16 - 8 * c;
                long long s = 0;
                for (int k = 0; k < 4; ++k)
                    s += (long long)((v->colour[k] >> shift) & 0xff) * C[k];
                v->dst[3 * i + c] = (unsigned short)(s >= 65536 ? 65535 : (s < 0 ? 0 : s));
            }
        }
}

void MP_showStructureDetection(const unsigned short *unprocessed, unsigned short *out, int width, int height,
                               const short *mask1, const short *mask2, const short *mask3, const short *mask4,
                               float w1, float w2, float w3, float w4, int colour1, int colour2, int colour3,
                               int colour4)
{
    (void)unprocessed;
    if (!out || !mask1 || !mask2 || !mask3 || !mask4 || width <= 0 || height <= 0)
        return;
    MP_LibGuard g;
    TaskParamsV.width = width;
    TaskParamsV.height = height;
    TaskParamsV.dst = out;
    const short *m[4] = {mask1, mask2, mask3, mask4};
    const float w[4] = {w1, w2, w3, w4};
    const int c[4] = {colour1, colour2, colour3, colour4};
    for (int k = 0; k < 4; ++k) {
        TaskParamsV.mask[k] = const_cast<short *>(m[k]);
        TaskParamsV.w[k] = w[k];
        TaskParamsV.colour[k] = c[k];
    }
    TaskFuncParams tp = taskBlock();
    MP_RunRowBands(MP_task_showStructureDetection, tp, height);
}

static void showStructure(unsigned short *out, int width, int height, const unsigned short *structure, int mode)
{
    if (!out || !structure || width <= 0 || height <= 0)
        return;
    const size_t n = (size_t)width * height;
    for (size_t i = 0; i < n; ++i) {
        const unsigned short *s = structure + 5 * i;
        if (mode == 2) {
            out[3 * i] = s[2];
            out[3 * i + 1] = s[3];
            out[3 * i + 2] = s[4];
        } else {
            out[3 * i] = out[3 * i + 1] = out[3 * i + 2] = s[mode];
        }
    }
}

void MP_showStructureLuminance(const unsigned short *, unsigned short *out, int width, int height,
                               const unsigned short *structure)
{
    showStructure(out, width, height, structure, 0);
}

void MP_showStructureDetail(const unsigned short *, unsigned short *out, int width, int height,
                            const unsigned short *structure)
{
    showStructure(out, width, height, structure, 1);
}

void MP_showStructureChrominance(const unsigned short *, unsigned short *out, int width, int height,
                                 const unsigned short *structure)
{
    showStructure(out, width, height, structure, 2);
}

// ============================================================================
// Channel, grey and colour-blend conversions
// ============================================================================

void MP_task_calcGreyConversion(TaskFuncParams p)
{
    const AnalysisVars *v = (const AnalysisVars *)p.vars;
    const float wr = v->f1, wg = v->f2, wb = v->f3;
    const float sum = wr + wg + wb;
    for (int y = p.y_start; y < p.y_end; ++y)
        for (int x = 0; x < v->width; ++x) {
            const size_t i = 3 * ((size_t)y * v->width + x);
            float gv = v->src[i] * wr + v->src[i + 1] * wg + v->src[i + 2] * wb;
            if (sum > 0.0f)
                gv = gv * (1.0f / sum);
            v->dst[i] = v->dst[i + 1] = v->dst[i + 2] = clamp16(gv);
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
    if (!(filter >= 0.0f && filter < 1.0e6f))
        filter = 0.0f;
    const int fi = (int)filter;
    const int i = fi % 6, i2 = (fi + 1) % 6;
    const float phi = filter - floorf(filter);
    auto weight = [&](const float *t) {
        return ((1.0f - phi) * t[i] + phi * t[i2]) * strength + (1.0f - strength) * 0.5f;
    };
    MP_LibGuard g;
    TaskParamsV.width = width;
    TaskParamsV.height = height;
    TaskParamsV.src = src;
    TaskParamsV.dst = dst;
    TaskParamsV.f1 = weight(tr);
    TaskParamsV.f2 = weight(tg);
    TaskParamsV.f3 = weight(tb);
    TaskFuncParams tp = taskBlock();
    MP_RunRowBands(MP_task_calcGreyConversion, tp, height);
}

static void channelRows(TaskFuncParams p, int mode)
{
    const AnalysisVars *v = (const AnalysisVars *)p.vars;
    const float lr = MP_LuminanzConv[0], lg = MP_LuminanzConv[1], lb = MP_LuminanzConv[2];
    for (int y = p.y_start; y < p.y_end; ++y)
        for (int x = 0; x < v->width; ++x) {
            unsigned short *px = v->dst + 3 * ((size_t)y * v->width + x);
            if (mode == 0) {
                px[0] = px[1] = px[2] = clamp16(px[0] * lr + px[1] * lg + px[2] * lb);
            } else if (mode <= 3) {
                px[0] = px[1] = px[2] = px[mode - 1];
            } else {
                const float s = (float)px[0] * px[0] + (float)px[1] * px[1] + (float)px[2] * px[2];
                if (s > 0.0f) {
                    const float len = sqrtf(s);
                    for (int c = 0; c < 3; ++c)
                        px[c] = clamp16((float)px[c] * 65535.0f / len);
                } else {
                    px[0] = px[1] = px[2] = 37836;
                }
            }
        }
}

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
    TaskParamsV.width = width;
    TaskParamsV.height = height;
    TaskParamsV.dst = picture;
    TaskFuncParams tp = taskBlock();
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

void MP_TaskPre_ChannelConvertDifference(TaskFuncParams p)
{
    const AnalysisVars *v = (const AnalysisVars *)p.vars;
    for (int i = p.y_start; i < p.y_end; ++i)
        MP_itemp_table[i] = clamp16(powf((float)i * kInv65535, v->f1) * 65535.0f);
}

void MP_task_ChannelConvertDifference(TaskFuncParams p)
{
    const AnalysisVars *v = (const AnalysisVars *)p.vars;
    for (int y = p.y_start; y < p.y_end; ++y)
        for (int x = 0; x < v->width * 3; ++x) {
            const size_t i = (size_t)y * v->width * 3 + x;
            const int d = (int)v->src2[i] - (int)v->dst[i];
            const int t = d >= 0 ? MP_itemp_table[d] : -MP_itemp_table[-d];
            const int a = (t >> 1) + 32767;
            v->dst[i] = (unsigned short)(a < 0 ? 0 : a);
        }
}

void MP_UI_ChannelConvertDifference(unsigned short *a, const unsigned short *b, int width, int height,
                                    float strength)
{
    if (!a || !b || width <= 0 || height <= 0)
        return;
    MP_LibGuard g;
    TaskParamsV.width = width;
    TaskParamsV.height = height;
    TaskParamsV.dst = a;
    TaskParamsV.src2 = b;
    TaskParamsV.f1 = 1.0f - 0.75f * strength;
    TaskFuncParams tp = taskBlock();
    MP_RunRowBands(MP_TaskPre_ChannelConvertDifference, tp, 65536, MP_ThreadBands());
    MP_RunRowBands(MP_task_ChannelConvertDifference, tp, height, MP_ThreadBands());
}

static inline unsigned short unit16(float x)
{
    if (x > 1.0f)
        return 65535;
    if (!(x > 0.0f))
        return 0;
    return (unsigned short)(int)(x * 65535.0f);
}

static void hsvToRgb(float h, float s, float v, float out[3])
{
    const float hh = h / 60.0f;
    int sector = (int)floorf(hh);
    const float f = hh - (float)sector;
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

static void hslRows(TaskFuncParams p, int type)
{
    const AnalysisVars *v = (const AnalysisVars *)p.vars;
    const float a = v->f1;
    for (int y = p.y_start; y < p.y_end; ++y)
        for (int x = 0; x < v->width; ++x) {
            const size_t i = 3 * ((size_t)y * v->width + x);
            const float s[3] = {v->src[i] * kInv65535, v->src[i + 1] * kInv65535, v->src[i + 2] * kInv65535};
            const float d[3] = {v->dst[i] * kInv65535, v->dst[i + 1] * kInv65535, v->dst[i + 2] * kInv65535};
            float o[3];
            if (type == 0) {
                const float M = MP_max(MP_max(s[0], s[1]), s[2]);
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
                    if (hue < 0.0f)
                        hue += 360.0f;
                }
                sat = MP_clamp(sat, 0.001f, 1.0f);
                hue = fmodf(hue, 360.0f);
                if (hue < 0.0f)
                    hue += 360.0f;
                float k[3];
                hsvToRgb(hue, sat, MP_clamp(d[1], 0.0f, 1.0f), k);
                for (int c = 0; c < 3; ++c)
                    o[c] = k[c] * a + d[c] * (1.0f - a);
            } else {
                float q;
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
                v->dst[i + c] = unit16(o[c]);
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
    if (!src || !dst || width <= 0 || height <= 0 || type < 0 || type > 4)
        return;
    MP_LibGuard g;
    TaskParamsV.width = width;
    TaskParamsV.height = height;
    TaskParamsV.src = src;
    TaskParamsV.dst = dst;
    TaskParamsV.f1 = opacity;
    TaskFuncParams tp = taskBlock();
    MP_RunRowBands(tasks[type], tp, height);
}

void MP_task_blendBufferIntensity(TaskFuncParams p)
{
    const AnalysisVars *v = (const AnalysisVars *)p.vars;
    const long long k = v->step;
    for (int y = p.y_start; y < p.y_end; ++y)
        for (int x = 0; x < v->width * 3; ++x) {
            const size_t i = (size_t)y * v->width * 3 + x;
            const long long a = v->src[i];
            const long long r = a + ((k * ((long long)v->dst[i] - a)) >> 13);
            v->dst[i] = (unsigned short)(r < 0 ? 0 : (r > 65535 ? 65535 : r));
        }
}

void MP_blendBufferIntensity(const unsigned short *a, unsigned short *b, int width, int height, float intensity)
{
    if (!a || !b || width <= 0 || height <= 0)
        return;
    MP_LibGuard g;
    TaskParamsV.width = width;
    TaskParamsV.height = height;
    TaskParamsV.src = a;
    TaskParamsV.dst = b;
    TaskParamsV.step = (int)MP_clamp((float)scaledInt(intensity, 8192.0f), -1.0e9f, 1.0e9f);
    TaskFuncParams tp = taskBlock();
    MP_RunRowBands(MP_task_blendBufferIntensity, tp, height);
}

float MP_calcRGBcongruenceFull(const unsigned short *a, const unsigned short *b, int width, int height)
{
    if (!a || !b || width <= 0 || height <= 0)
        return 0.0f;
    float sum = 0.0f;
    const size_t n = (size_t)width * height;
    for (size_t i = 0; i < n; ++i) {
        const MP_float3 u = MP_normalize(
            MP_float3{a[3 * i] * kInv65535, a[3 * i + 1] * kInv65535, a[3 * i + 2] * kInv65535});
        const MP_float3 w = MP_normalize(
            MP_float3{b[3 * i] * kInv65535, b[3 * i + 1] * kInv65535, b[3 * i + 2] * kInv65535});
        sum += MP_length(MP_float3{u.x - w.x, u.y - w.y, u.z - w.z});
    }
    return 1.0f - sum / ((float)width * (float)height);
}

} // extern "C"

// ============================================================================
// Image quality estimators
// ============================================================================

namespace {

inline int S3(const unsigned short *pic, int W, int x, int y)
{
    const unsigned short *p = pic + ((size_t)y * W + x) * 3;
    return p[0] + p[1] + p[2];
}

inline int noiseMask(const unsigned short *pic, int W, int x, int y)
{
    const int r = S3(pic, W, x - 1, y - 1) - 2 * S3(pic, W, x, y - 1) + S3(pic, W, x + 1, y - 1) -
                  2 * S3(pic, W, x - 1, y) + 4 * S3(pic, W, x, y) - 2 * S3(pic, W, x + 1, y) +
                  S3(pic, W, x - 1, y + 1) - 2 * S3(pic, W, x, y + 1) + S3(pic, W, x + 1, y + 1);
    return r < 0 ? -r : r;
}

inline int noiseMaskPlane(const unsigned short *pl, int W, int x, int y)
{
    auto P = [&](int xx, int yy) { return (int)pl[(size_t)yy * W + xx]; };
    const int r = P(x - 1, y - 1) - 2 * P(x, y - 1) + P(x + 1, y - 1) - 2 * P(x - 1, y) + 4 * P(x, y) -
                  2 * P(x + 1, y) + P(x - 1, y + 1) - 2 * P(x, y + 1) + P(x + 1, y + 1);
    return r < 0 ? -r : r;
}

// Posts fn over min(threads x multiplier, 32) bands, band k writing slots
// [k] (and slots2[k]); returns the sums in band order.
void runSlotBands(MP_TaskFunc fn, int H, float &sum1, float &sum2)
{
    int n = MP_RowBandCount();
    if (n > 32)
        n = 32;
    float s1[32], s2[32];
    memset(s1, 0, sizeof s1);
    memset(s2, 0, sizeof s2);
    TaskParamsV.slots = s1;
    TaskParamsV.slots2 = s2;
    TaskFuncParams tp = taskBlock();
    int start = 0;
    for (int k = 0; k < n; ++k) {
        int end = (int)((float)(k + 1) * (float)H / (float)n);
        if (end > H || k == n - 1)
            end = H;
        if (end <= start)
            continue;
        tp.y_start = start;
        tp.y_end = end;
        tp.aux1 = k;
        C_AddTask(fn, tp);
        start = end;
    }
    C_WaitTasks();
    sum1 = sum2 = 0.0f;
    for (int k = 0; k < n; ++k) {
        sum1 += s1[k];
        sum2 += s2[k];
    }
    TaskParamsV.slots = TaskParamsV.slots2 = nullptr;
}

void setPicture(int W, int H, const unsigned short *pic, int step)
{
    TaskParamsV.width = W;
    TaskParamsV.height = H;
    TaskParamsV.src = pic;
    TaskParamsV.step = step;
}

// The frame the sampled estimators share: an empty picture measures 0;
// otherwise lock, point the tasks at the picture (f1 is the one task
// parameter, read by the saturation task only), sum the band slots, turn the
// two sums into the result and log it.
template <class Result>
float slotEstimate(const char *what, MP_TaskFunc fn, int width, int height, const unsigned short *picture, int step,
                   float f1, Result result)
{
    if (!picture || width <= 0 || height <= 0)
        return 0.0f;
    MP_LibGuard g;
    const double t0 = MP_UI_GetActualTime();
    setPicture(width, height, picture, step);
    TaskParamsV.f1 = f1;
    float s1, s2;
    runSlotBands(fn, height, s1, s2);
    const float r = result(s1, s2);
    if (logAllowed())
        printf("%11.4f ms %s - %f\r\n", MP_UI_CalcTimeDifference(t0), what, r);
    return r;
}

} // namespace

extern "C" {

void MP_task_CalcOptimizeSharpenValue(TaskFuncParams p)
{
    const AnalysisVars *v = (const AnalysisVars *)p.vars;
    const int W = v->width, H = v->height, s = v->step;
    float acc = 0.0f;
    for (int y = MP_imax(p.y_start, 1); y < MP_imin(p.y_end, H - 1); y += s)
        for (int x = 1; x < W - 1; x += s) {
            const unsigned short *q = v->src;
            const int r = 8 * S3(q, W, x, y) - S3(q, W, x - 1, y - 1) - S3(q, W, x, y - 1) - S3(q, W, x + 1, y - 1) -
                          S3(q, W, x - 1, y) - S3(q, W, x + 1, y) - S3(q, W, x - 1, y + 1) - S3(q, W, x, y + 1) -
                          S3(q, W, x + 1, y + 1);
            acc += (float)(r < 0 ? -r : r);
        }
    v->slots[p.aux1] = acc;
}

float MP_UI_CalcOptimizeSharpenValue(int width, int height, int step, const unsigned short *picture)
{
    return slotEstimate("Estimate Sharpen", MP_task_CalcOptimizeSharpenValue, width, height, picture,
                        MP_imax(step, 1), 0.0f, [&](float T, float) {
                            // The divisor is that of step 3, the step the optimiser passes.
                            const long long a = 6LL * ((width - 2) / 3) - 12, b = (height - 2) / 3 - 2;
                            // too small: no measure; 64-bit past 2^31
                            const long long D = a > 0 && b > 0 ? a * b : 0;
                            return D > 0 ? T * 0.33333f * kInv65535 * 1.2533141f / (float)D : 0.0f;
                        });
}

void MP_task_CalcOptimizeGammaValue(TaskFuncParams p)
{
    const AnalysisVars *v = (const AnalysisVars *)p.vars;
    float acc = 0.0f;
    for (int y = p.y_start; y < p.y_end; y += 2)
        for (int x = 0; x < v->width; x += 2)
            acc += (float)S3(v->src, v->width, x, y);
    v->slots[p.aux1] = acc;
}

float MP_UI_CalcOptimizeGammaValue(int width, int height, const unsigned short *picture)
{
    return slotEstimate("Estimate Gamma", MP_task_CalcOptimizeGammaValue, width, height, picture, 2, 0.0f,
                        [&](float T, float) {
                            const long long D = (long long)height * (width / 2) / 2;
                            return D > 0 ? T * 0.33333f * kInv65535 / (float)D : 0.0f;
                        });
}

void MP_task_CalcOptimizeColorValue(TaskFuncParams p)
{
    const AnalysisVars *v = (const AnalysisVars *)p.vars;
    float acc = 0.0f;
    for (int y = p.y_start; y < p.y_end; y += 3)
        for (int x = 0; x < v->width; x += 3) {
            const unsigned short *px = v->src + ((size_t)y * v->width + x) * 3;
            const float m = 0.33333f * (float)(px[0] + px[1] + px[2]);
            const int t = (int)m;
            acc += (float)(abs(t - px[0]) + abs(t - px[1]) + abs(t - px[2])) / (m + 0.001f);
        }
    v->slots[p.aux1] = acc;
}

float MP_UI_CalcOptimizeColorValue(int width, int height, const unsigned short *picture)
{
    return slotEstimate("Estimate Color", MP_task_CalcOptimizeColorValue, width, height, picture, 3, 0.0f,
                        [&](float T, float) {
                            const long long D = (long long)width * height / 9;
                            return D > 0 ? T * 0.33333f / (float)D : 0.0f;
                        });
}

float MP_UI_CalcOptimizeContrastValue(int width, int height, const unsigned short *picture)
{
    if (!picture || width <= 0 || height <= 0)
        return 0.0f;
    MP_LibGuard g;
    const double t0 = MP_UI_GetActualTime();
    float fw = (float)width, fh = (float)height;
    while (fw * fh > 400000.0f) {
        fw *= 0.95f;
        fh *= 0.95f;
    }
    const int w = MP_imax(1, (int)fw), h = MP_imax(1, (int)fh);
    unsigned short *buf = (unsigned short *)MP_UpdateBuffer((size_t)w * h * 6);
    if (!buf)
        return 0.01f;
    MP_MT_zoomPreviewPicture(const_cast<unsigned short *>(picture), buf, (float)w, (float)h, (float)w, (float)width, (float)height, 0.0f, 0.0f,
                             (float)width, (float)height);
    float sum = 0.0f;
    for (int y = 1; y <= h - 2; ++y)
        for (int x = 1; x <= w - 2; ++x)
            sum += (float)noiseMask(buf, w, x, y);
    const long long D = h > 4 && w > 4 ? (long long)(h - 4) * (6LL * w - 24) : 0;
    const float r = D > 0 ? sum * 0.33333f * kInv65535 * 1.2533141f / (float)D : 0.0f;
    if (logAllowed())
        printf("%11.4f ms Estimate Contrast - %f\r\n", MP_UI_CalcTimeDifference(t0), r);
    return r;
}

void MP_task_CalcQualityGammaValue(TaskFuncParams p)
{
    const AnalysisVars *v = (const AnalysisVars *)p.vars;
    float vs = 0.0f, ws = 0.0f;
    for (int y = p.y_start; y < p.y_end; y += 2)
        for (int x = 0; x < v->width; x += 2) {
            const unsigned short *px = v->src + ((size_t)y * v->width + x) * 3;
            for (int c = 0; c < 3; ++c) {
                const float xx = fabsf((float)px[c] - 32768.0f) / 32768.0f;
                const float x2 = xx * xx, x4 = x2 * x2;
                const float w = 1.0f - x4 * x4;
                vs += (float)px[c] * w;
                ws += w;
            }
        }
    v->slots[p.aux1] = vs;
    v->slots2[p.aux1] = ws;
}

float MP_UI_CalcQualityGammaValue(int width, int height, const unsigned short *picture)
{
    return slotEstimate("Quality Estimate Gamma", MP_task_CalcQualityGammaValue, width, height, picture, 2, 0.0f,
                        [](float vs, float ws) { return (vs * kInv65535) / MP_max(ws, 0.001f); });
}

void MP_task_CalcQualityColorValue(TaskFuncParams p)
{
    const AnalysisVars *v = (const AnalysisVars *)p.vars;
    float om = 0.0f, ms = 0.0f;
    for (int y = p.y_start; y < p.y_end; ++y)
        for (int x = 0; x < v->width; ++x) {
            const unsigned short *px = v->src + ((size_t)y * v->width + x) * 3;
            const int o = MP_imax(MP_imax(abs(px[0] - px[1]), abs(px[0] - px[2])), abs(px[1] - px[2]));
            const float m = 0.33333f * (float)(px[0] + px[1] + px[2]);
            om += (float)o * m;
            ms += m;
        }
    v->slots[p.aux1] = 0.33333f * om * kInv65535;
    v->slots2[p.aux1] = ms;
}

float MP_UI_CalcQualityColorValue(int width, int height, const unsigned short *picture)
{
    return slotEstimate("Quality Estimate Color", MP_task_CalcQualityColorValue, width, height, picture, 1, 0.0f,
                        [](float vs, float ws) { return sqrtf(vs / MP_max(ws, 0.001f)); });
}

void MP_task_CalcQualitySaturationValue(TaskFuncParams p)
{
    const AnalysisVars *v = (const AnalysisVars *)p.vars;
    float vs = 0.0f, ws = 0.0f;
    for (int y = p.y_start; y < p.y_end; y += 2)
        for (int x = 0; x < v->width; x += 2) {
            const unsigned short *px = v->src + ((size_t)y * v->width + x) * 3;
            const int M = MP_imax(MP_imax(px[0], px[1]), px[2]);
            const int m = MP_imin(MP_imin(px[0], px[1]), px[2]);
            const float sigma = (float)(M - m) / (float)MP_imax(1, M);
            const float u = powf(sigma, v->f1);
            vs += sigma * u;
            ws += u;
        }
    v->slots[p.aux1] = vs;
    v->slots2[p.aux1] = ws;
}

float MP_UI_CalcQualitySaturationValue(int width, int height, const unsigned short *picture, float exponent)
{
    return slotEstimate("Quality Estimate Saturation", MP_task_CalcQualitySaturationValue, width, height, picture, 2,
                        exponent, [](float vs, float ws) { return vs / MP_max(ws, 0.001f); });
}

// Masked noise-mask response of the luminance plane: `sharp` weights by the
// detail mask (skipping flat pixels), otherwise by its complement (skipping
// fully detailed pixels).
static void maskedRows(TaskFuncParams p, bool sharp)
{
    const AnalysisVars *v = (const AnalysisVars *)p.vars;
    const int W = v->width, H = v->height, s = v->step;
    float vs = 0.0f, ws = 0.0f;
    if (W > 2)
        for (int y = MP_imax(p.y_start, 1); y < MP_imin(p.y_end, H - 1); y += s)
            for (int x = 1; x < W - 1; x += s) {
                const int m = v->mask16[(size_t)y * W + x];
                if (sharp ? m == 0 : m == 65535)
                    continue;
                const float u = (sharp ? (float)m : (float)(65535 - m)) / 65535.0f;
                vs += (float)noiseMaskPlane(v->plane, W, x, y) * u;
                ws += u;
            }
    v->slots[p.aux1] = vs;
    v->slots2[p.aux1] = ws;
}

void MP_task_CalcQualityDeNoiseValue(TaskFuncParams p) { maskedRows(p, false); }
void MP_task_CalcQualitySharpenValue(TaskFuncParams p) { maskedRows(p, true); }

void MP_UI_CalcQualityDenoiseSharpenValue(int width, int height, const unsigned short *picture,
                                          unsigned short *display, int step, int detailTable, float *noise,
                                          float *sharpness, int log)
{
    float rn = 0.0f, rs = 0.0f;
    if (!picture || width <= 0 || height <= 0) {
        if (noise)
            *noise = 0.0f;
        if (sharpness)
            *sharpness = 0.0f;
        return;
    }
    MP_LibGuard g;
    const double t0 = MP_UI_GetActualTime();
    const int s = MP_imax(step, 1);
    static MP_Params params;
    memset(&params, 0, sizeof params);
    params.loopstep = 1;
    params.lumr = MP_LuminanzConv[0];
    params.lumg = MP_LuminanzConv[1];
    params.lumb = MP_LuminanzConv[2];
    params.previewscalingfactor = 1.0f;
    params.kernel_exponent = 2.0f;
    const size_t n = (size_t)width * height;
    unsigned short *lum = (unsigned short *)malloc(n * 2);
    unsigned short *mask = (unsigned short *)malloc(n * 2);
    if (lum && mask) {
        int bands = MP_RowBandCount();
        if (bands > 32)
            bands = 32;
        MP_Mask_LuminanceMap(picture, nullptr, lum, width, height, &params);
        MP_Mask_CalcDetailMask(detailTable, bands, width, height, lum, mask, 0.5f, 0.0f, 1.0f, &params);
        MP_Mask_Normalize(mask, width, height, &params);
        if (display)
            MP_Mask_Show(display, mask, width, height, 0, &params);
        TaskParamsV.width = width;
        TaskParamsV.height = height;
        TaskParamsV.step = s;
        TaskParamsV.plane = lum;
        TaskParamsV.mask16 = mask;
        float vs, ws;
        if (noise) {
            runSlotBands(MP_task_CalcQualityDeNoiseValue, height, vs, ws);
            rn = (vs * kInv65535) / MP_max(ws, 0.001f);
        }
        if (sharpness) {
            runSlotBands(MP_task_CalcQualitySharpenValue, height, vs, ws);
            rs = (vs * kInv65535) / MP_max(ws, 0.001f);
        }
    }
    free(lum);
    free(mask);
    if (log && logAllowed())
        printf("%11.4f ms Quality Estimate DeNoise: %f - Sharpen: %f | (%d/%d) \r\n", MP_UI_CalcTimeDifference(t0),
               rn, rs, width, height);
    if (noise)
        *noise = rn;
    if (sharpness)
        *sharpness = rs;
}

float MP_UI_CalcQualityDetailsValue(int width, int height, const unsigned short *picture)
{
    if (!picture || width <= 0 || height <= 0)
        return 0.0f;
    MP_LibGuard g;
    const double t0 = MP_UI_GetActualTime();
    unsigned short *buf = (unsigned short *)MP_UpdateBuffer((size_t)MP_imax(width / 4, 16) * 3 *
                                                            (size_t)MP_imax(height / 4, 16) * 2);
    if (!buf)
        return 0.01f;
    float best = 0.0f;
    for (int div = 4; div <= 64; div *= 2) {
        const int w = width / div, h = height / div;
        if (w <= 15 || h <= 15)
            continue;
        MP_MT_zoomPreviewPicture(const_cast<unsigned short *>(picture), buf, (float)w, (float)h, (float)w, (float)width, (float)height, 0.0f,
                                 0.0f, (float)width, (float)height);
        float sharp = 0.0f;
        MP_UI_CalcQualityDenoiseSharpenValue(w, h, buf, buf, 1, div == 4, nullptr, &sharp, 1);
        if (sharp > best)
            best = sharp;
    }
    if (logAllowed())
        printf("%11.4f ms Quality Estimate Details - %f\r\n", MP_UI_CalcTimeDifference(t0), best);
    return best;
}

void MP_UI_CalcQualityBrillanceBrightnessValue(int width, int height, const unsigned short *picture,
                                               float *brilliance, float *brightness)
{
    MP_LibGuard g;
    const double t0 = MP_UI_GetActualTime();
    float p25 = 0.0f, p50 = 0.0f, p75 = 0.0f;
    MP_UI_CalcHistogramPercentil(picture, width, height, &p25, &p50, &p75, 0.25f, 0.5f, 0.75f, 3);
    if (brilliance)
        *brilliance = fabsf(p75 - p25);
    if (brightness)
        *brightness = p50;
    if (logAllowed())
        printf("%11.4f ms Quality Estimate Brillance - %6.3f, %6.3f, %6.3f\r\n", MP_UI_CalcTimeDifference(t0), p25,
               p50, p75);
}

float MP_UI_CalcDetailValue(int width, int height, const unsigned short *picture, int step)
{
    const double t0 = MP_UI_GetActualTime();
    if (!picture || width <= 0 || height <= 2) {
        printf("%11.4f ms MP_UI_CalcDetailValue - %f L:%f -> %f\r\n", MP_UI_CalcTimeDifference(t0), 0.0, 0.0, 0.0);
        return 0.0f;
    }
    const int s = MP_imax(step, 1);
    float sum = 0.0f, bright = 0.0f;
    long long e = 0;
    for (int y = 1; y < height - 1; y += s)
        for (int x = 1; x < width - 1; x += s) {
            sum += (float)noiseMask(picture, width, x, y);
            bright += (float)S3(picture, width, x, y);
            ++e;
        }
    float L = bright / 3.0f / 65535.0f, value = sum / 196605.0f;
    if (e >= 1) {
        L /= (float)e;
        value /= (float)e;
    }
    printf("%11.4f ms MP_UI_CalcDetailValue - %f L:%f -> %f\r\n", MP_UI_CalcTimeDifference(t0), value, L,
           value / (0.5f - fabsf(0.5f - L) + 0.5f));
    return value;
}

} // extern "C"

// ============================================================================
// Reverse-and-add digit arithmetic
// ============================================================================

namespace {

struct ReverseVars {
    const unsigned char *in;
    unsigned char *out;
    int n;
    const unsigned short *pairTable;
    const unsigned char *carryTable;
    const unsigned char *packedTable;
    unsigned char *carries;
};
ReverseVars RevVars;

const unsigned char kDigit[20] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
const unsigned char kCarry[20] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// Byte form: digits [first, end) of D + reverse(D) with carry-in 0; returns
// the carry out. Whole pairs go through the caller's tables.
int addReverseRange(const ReverseVars &v, int first, int end)
{
    const unsigned char *D = v.in;
    const int n = v.n;
    int carry = 0, i = first;
    if (v.pairTable && v.carryTable)
        for (; i + 1 < end; i += 2) {
            const int pd = D[i] | (D[i + 1] << 8);
            const int pr = D[n - 1 - i] | (D[n - 2 - i] << 8);
            const int idx = pd + pr + carry;
            const unsigned short r = v.pairTable[idx];
            v.out[i] = (unsigned char)(r & 0xff);
            v.out[i + 1] = (unsigned char)(r >> 8);
            carry = v.carryTable[idx];
        }
    for (; i < end; ++i) {
        const int s = D[i] + D[n - 1 - i] + carry;
        v.out[i] = kDigit[s];
        carry = kCarry[s];
    }
    return carry;
}

inline int nib(const unsigned char *p, int i) { return (p[i >> 1] >> ((i & 1) * 4)) & 15; }
inline void setNib(unsigned char *p, int i, int d)
{
    const int sh = (i & 1) * 4;
    p[i >> 1] = (unsigned char)((p[i >> 1] & ~(15 << sh)) | (d << sh));
}

// 4-bit form: digits [first, end) (first even); whole output bytes through the
// packed table when it is given. The table's index is the sum d + 256 r + carry
// (as in the byte form), so it holds 65536 byte pairs: two packed digits of
// 9 plus a carry stay below 0x9A in the low byte.
int addReverseRange4(const ReverseVars &v, int first, int end)
{
    const unsigned char *D = v.in;
    const int n = v.n;
    int carry = 0, i = first;
    if (v.packedTable && (i & 1) == 0)
        for (; i + 1 < end; i += 2) {
            const int d = D[i >> 1];
            const int r = nib(D, n - 1 - i) | (nib(D, n - 2 - i) << 4);
            const size_t idx = 2 * ((size_t)d + 256 * (size_t)r + (size_t)carry);
            v.out[i >> 1] = v.packedTable[idx];
            carry = v.packedTable[idx + 1];
        }
    for (; i < end; ++i) {
        const int s = nib(D, i) + nib(D, n - 1 - i) + carry;
        setNib(v.out, i, kDigit[s]);
        carry = kCarry[s];
    }
    return carry;
}

void byteChunkTask(TaskFuncParams p)
{
    const ReverseVars *v = (const ReverseVars *)p.vars;
    v->carries[p.aux1] = (unsigned char)addReverseRange(*v, p.y_start, p.y_end);
}

void nibbleChunkTask(TaskFuncParams p)
{
    const ReverseVars *v = (const ReverseVars *)p.vars;
    v->carries[p.aux1] = (unsigned char)addReverseRange4(*v, p.y_start, p.y_end);
}

// Adds each chunk's carry at the first digit after it, from the highest chunk
// down, and returns 1 when a ripple passes the last digit.
template <class Get, class Set>
int rippleCarries(const int *ends, const unsigned char *carries, int chunks, int n, Get get, Set set)
{
    int extra = 0;
    for (int j = chunks - 1; j >= 0; --j) {
        if (!carries[j])
            continue;
        int i = ends[j];
        for (;;) {
            if (i >= n) {
                extra = 1;
                break;
            }
            const int d = get(i) + 1;
            if (d <= 9) {
                set(i, d);
                break;
            }
            set(i, d - 10);
            ++i;
        }
    }
    return extra;
}

// Posts fn over `chunks` digit ranges of RevVars, chunk j - 1 ending at
// endOf(j) (the last at n; never before the previous end); ends[] gets every
// chunk's end, empty chunks included, for the carry ripple. Joins the tasks.
template <class EndOf>
void postDigitChunks(MP_TaskFunc fn, int n, int chunks, int *ends, EndOf endOf)
{
    TaskFuncParams tp;
    memset(&tp, 0, sizeof tp);
    tp.vars = &RevVars;
    int start = 0;
    for (int j = 1; j <= chunks; ++j) {
        int end = j == chunks ? n : endOf(j);
        if (end < start)
            end = start;
        ends[j - 1] = end;
        if (end > start) {
            tp.y_start = start;
            tp.y_end = end;
            tp.aux1 = j - 1;
            C_AddTask(fn, tp);
            start = end;
        }
    }
    C_WaitTasks();
}

} // namespace

extern "C" {

void MP_Task_AddReverse0(TaskFuncParams p) { byteChunkTask(p); }
void MP_Task_AddReverse1(TaskFuncParams p) { byteChunkTask(p); }
void MP_Task_AddReverse2(TaskFuncParams p) { byteChunkTask(p); }
void MP_Task_AddReverse3(TaskFuncParams p) { byteChunkTask(p); }
void MP_Task_AddReverse4(TaskFuncParams p) { byteChunkTask(p); }
void MP_Task_AddReverse3Table_4Bit(TaskFuncParams p) { nibbleChunkTask(p); }
void MP_Task_AddReverse0_4Bit(TaskFuncParams p) { nibbleChunkTask(p); }
void MP_Task_AddReverse1_4Bit(TaskFuncParams p) { nibbleChunkTask(p); }
void MP_Task_AddReverse2_4Bit(TaskFuncParams p) { nibbleChunkTask(p); }
void MP_Task_AddReverse3_4Bit(TaskFuncParams p) { nibbleChunkTask(p); }

int MP_MT_AddReverse(const unsigned char *in, unsigned char *out, int n, const unsigned short *pairTable,
                     const unsigned char *carryTable)
{
    if (!in || !out || n <= 0)
        return 0;
    MP_LibGuard g;
    RevVars = ReverseVars{in, out, n, pairTable, carryTable, nullptr, nullptr};
    int carry;
    if (n < 4097) {
        carry = addReverseRange(RevVars, 0, n);
    } else {
        const int chunks = 256;
        int ends[256];
        unsigned char carries[256];
        memset(carries, 0, sizeof carries);
        RevVars.carries = carries;
        postDigitChunks(MP_Task_AddReverse1, n, chunks, ends,
                        [&](int j) { return MP_imin(n, (int)((long long)j * n / chunks)); });
        carry = rippleCarries(
            ends, carries, chunks, n, [&](int i) { return (int)out[i]; },
            [&](int i, int d) { out[i] = (unsigned char)d; });
    }
    out[n] = (unsigned char)(carry ? 1 : 0);
    return carry ? 1 : 0;
}

int MP_MT_AddReverse4BitThreads(const unsigned char *in, int n, unsigned char *out, const unsigned char *packedTable,
                                int chunks)
{
    if (!in || !out || n <= 0)
        return 0;
    MP_LibGuard g;
    RevVars = ReverseVars{in, out, n, nullptr, nullptr, packedTable, nullptr};
    int carry;
    if (chunks < 1 || (long long)chunks * 16 >= n) {
        carry = addReverseRange4(RevVars, 0, n);
    } else {
        int *ends = (int *)malloc(sizeof(int) * (size_t)chunks);
        unsigned char *carries = (unsigned char *)calloc((size_t)chunks, 1);
        if (!ends || !carries) {
            free(ends);
            free(carries);
            carry = addReverseRange4(RevVars, 0, n);
        } else {
            RevVars.carries = carries;
            // Chunk ends on a multiple of 16 digits, so chunks own whole bytes.
            postDigitChunks(MP_Task_AddReverse3Table_4Bit, n, chunks, ends,
                            [&](int j) { return MP_imin(n, (int)((long long)j * n / chunks) & ~15); });
            carry = rippleCarries(
                ends, carries, chunks, n, [&](int i) { return nib(out, i); },
                [&](int i, int d) { setNib(out, i, d); });
            free(ends);
            free(carries);
        }
    }
    setNib(out, n, carry ? 1 : 0);
    return carry ? 1 : 0;
}

int MP_MT_AddReverse4Bit(const unsigned char *in, unsigned char *out, int n, const unsigned char *packedTable)
{
    return MP_MT_AddReverse4BitThreads(in, n, out, packedTable, 256);
}

} // extern "C"
