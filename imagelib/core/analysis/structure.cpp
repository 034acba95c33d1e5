// Structure detection: every pixel sorted into one of four masks by scene
// type, the masks softened, blended and shown. Row bands over the file's task
// block, like the other analysis sources.
#include "MP_calc.h"
#include "core/analysis/mp_analysis.h"
#include "core/mp_core.h"
#include "core/mp_settings.h"
#include "dispatch/mp_frame.h"
#include "core/mp_blur.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

// The four class masks and their weights into the block.
void setMasks(MP_AnalysisVars &v, const short *mask1, const short *mask2, const short *mask3, const short *mask4,
              float w1, float w2, float w3, float w4)
{
    const short *m[4] = {mask1, mask2, mask3, mask4};
    const float w[4] = {w1, w2, w3, w4};
    for (int k = 0; k < 4; ++k) {
        v.mask[k] = const_cast<short *>(m[k]);
        v.w[k] = w[k];
    }
}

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
    case Half: return (v - 0.5f) * 2.0f;
    case Quarter: return (v - 0.75f) * 4.0f;
    case Soft: return (v - 0.25f) / 0.75f;
    case SoftClamped: {
        const float x = (v - 0.25f) / 0.75f;
        return x > 0.0f ? x : 0.0f;
    }
    default: return v;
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

// Scores of the three colour classes of the scene types up to the snow mountain.
void scores(MP_SceneType type, const float c[3], float l, float d, float s[3])
{
    const float r = c[0], g = c[1], b = c[2];
    s[0] = s[1] = s[2] = 0.0f;
    switch (type) {
    case MP_SCENE_LANDSCAPE:
        if (g > 0.8f * r && g > b)
            s[0] = classScore(c, kGreens, Half, l, tri(l, 0.5f, 0.5f), tri(d, 0.15f, 0.85f));
        if (b > r && b > g)
            s[1] = classScore(c, kSky, Plain, l, tri(l, 0.5f, 0.5f), tri(d, 0.05f, 0.95f));
        if (neutral(c, 0.1f))
            s[2] = classScore(c, kGreys, Soft, l, MP_max(mid(l), tri(l, 0.8f, 0.8f)), tri(d, 0.1f, 0.9f));
        break;
    case MP_SCENE_OLDTOWN:
        if (b > r && b > g)
            s[0] = classScore(c, kSky, Plain, l, tri(l, 0.5f, 0.5f), tri(d, 0.05f, 0.95f));
        if (r > g && r > b)
            s[1] = classScore(c, kSandRoofs, Plain, l, 0.0f, tri(d, 0.15f, 0.85f));
        if (neutral(c, 0.1f))
            s[2] =
                classScore(c, kGrey, Soft, l, MP_max(MP_max(tri(l, 0.9f, 0.9f), mid(l)), tri(l, 0.7f, 0.7f)), 1.0f - d);
        break;
    case MP_SCENE_BEACH:
        if (r > 0.95f * g && r > b)
            s[0] = classScore(c, kBeachSand, Quarter, l, 0.0f, tri(d, 0.15f, 0.85f));
        if (r < b && g < b)
            s[1] = classScore(c, kSky, Plain, l, tri(l, 0.5f, 0.5f), tri(d, 0.05f, 0.95f));
        if (neutral(c, 0.15f) && r < b)
            s[2] = classScore(c, kGreys, Soft, l, MP_max(mid(l), tri(l, 0.8f, 0.8f)),
                              MP_max(tri(d, 0.3f, 0.7f), tri(d, 0.1f, 0.9f)));
        break;
    case MP_SCENE_FLOWERS:
        if (b > r && b > g)
            s[0] = classScore(c, kSky, Plain, l, mid(l), tri(d, 0.05f, 0.95f));
        if (!neutral(c, 0.1f))
            s[1] = classScore(c, kBlossoms, Plain, l, 0.0f, tri(d, 0.1f, 0.9f));
        if (g > 0.8f * r && b < g)
            s[2] = classScore(c, kGreens, Plain, l, mid(l), 1.0f - d);
        break;
    case MP_SCENE_FOREST:
        if (g > 0.8f * r && g > b)
            s[0] = classScore(c, kWaldGreens, Plain, l, 0.0f, 1.0f - d);
        if (!neutral(c, 0.1f))
            s[1] = classScore(c, kAutumn, Plain, l, 0.0f, tri(d, 0.1f, 0.9f));
        s[2] = classScore(c, kSkyGrey, Plain, l, 0.0f, tri(d, 0.05f, 0.95f));
        break;
    case MP_SCENE_DESERT:
        if (r > g && r > b)
            s[0] = classScore(c, kSandRoofs, Plain, l, 0.0f, tri(d, 0.15f, 0.85f));
        if (g > 0.8f * r && g > b)
            s[1] = classScore(c, kGreens, Half, l, tri(l, 0.5f, 0.5f), tri(d, 0.15f, 0.85f));
        s[2] = classScore(c, kSkyGrey, Plain, l, 0.0f, tri(d, 0.05f, 0.95f));
        break;
    case MP_SCENE_SNOWMOUNTAIN:
        if (neutral(c, 0.15f))
            s[0] = classScore(c, kGreys, SoftClamped, l, MP_max(MP_max(tri(l, 0.3f, 0.7f), mid(l)), tri(l, 0.8f, 0.8f)),
                              tri(d, 0.1f, 0.9f));
        if (b > 1.2f * r && b > 1.2f * g)
            s[1] = classScore(c, kSky, Plain, l, mid(l), 1.0f - d);
        if (g > 0.8f * r && g > b)
            s[2] = classScore(c, kGreens, Quarter, l, mid(l), 1.0f - d);
        break;
    default: break;
    }
}

// Memberships of the three grades of the sharpness, luminance and saturation types.
void grades(MP_SceneType type, const float c[3], float l, float d, float m[3])
{
    static const float peaks[3][3][2] = {{{0.2f, 0.8f}, {0.1f, 0.9f}, {0.05f, 0.95f}},
                                         {{0.75f, 0.75f}, {0.4f, 0.6f}, {0.15f, 0.85f}},
                                         {{0.24f, 0.76f}, {0.12f, 0.88f}, {0.06f, 0.94f}}};
    const float(*pk)[2] = peaks[type - MP_SCENE_SHARPNESS];
    if (type == MP_SCENE_SHARPNESS) {
        for (int k = 0; k < 3; ++k)
            m[k] = tri(d, pk[k][0], pk[k][1]) / (l + 0.001f);
    } else {
        float x;
        if (type == MP_SCENE_LUMINANCE) {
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

void classifyRows(TaskFuncParams p, MP_SceneType type)
{
    const MP_AnalysisVars *v = (const MP_AnalysisVars *)p.vars;
    const int W = v->width;
    for (int y = p.y_start; y < p.y_end; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = (size_t)y * W + x;
            const unsigned short *s = v->structure + 5 * i;
            const float l = s[0] * kInv65535, d = s[1] * kInv65535;
            const float c[3] = {s[2] * kInv65535, s[3] * kInv65535, s[4] * kInv65535};
            if (type <= MP_SCENE_SNOWMOUNTAIN) {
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
    const MP_AnalysisVars *v = (const MP_AnalysisVars *)p.vars;
    const int W = v->width, H = v->height;
    const unsigned short *src = v->src;
    for (int y = p.y_start; y < p.y_end; ++y) {
        const int yu = y == 0 ? H - 1 : y - 1, yd = y == H - 1 ? 0 : y + 1;
        for (int x = 0; x < W; ++x) {
            const int xl = x == 0 ? W - 1 : x - 1, xr = x == W - 1 ? 0 : x + 1;
            const int L = lumAt(src, W, x, y);
            auto a = [&](int xx, int yy) { return abs(lumAt(src, W, xx, yy) - L); };
            const int sum =
                2 * (a(x, yu) + a(x, yd) + a(xl, y) + a(xr, y)) + a(xl, yu) + a(xr, yu) + a(xl, yd) + a(xr, yd);
            unsigned short *o = v->structure + 5 * ((size_t)y * W + x);
            o[0] = (unsigned short)L;
            o[1] = mp_store16(sqrtf((float)sum * 1.2715851e-6f) * 65535.0f);
            const unsigned short *px = src + ((size_t)y * W + x) * 3;
            const float len = sqrtf((float)px[0] * px[0] + (float)px[1] * px[1] + (float)px[2] * px[2]);
            if (len > 0.0f) {
                for (int c = 0; c < 3; ++c)
                    o[2 + c] = mp_store16((float)px[c] / len * 65535.0f);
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
    MP_AnalysisVars v{};
    TaskFuncParams tp = MP_AnalysisPictureTask(&v, width, height, src, nullptr);
    v.structure = structure;
    MP_RunRowBands(MP_task_calcStructureBuffer, tp, height);
}

void MP_task_calcStructureDetection_Landscape(TaskFuncParams p) { classifyRows(p, MP_SCENE_LANDSCAPE); }
void MP_task_calcStructureDetection_Altstadt(TaskFuncParams p) { classifyRows(p, MP_SCENE_OLDTOWN); }
void MP_task_calcStructureDetection_Beach(TaskFuncParams p) { classifyRows(p, MP_SCENE_BEACH); }
void MP_task_calcStructureDetection_Blumen(TaskFuncParams p) { classifyRows(p, MP_SCENE_FLOWERS); }
void MP_task_calcStructureDetection_Wald(TaskFuncParams p) { classifyRows(p, MP_SCENE_FOREST); }
void MP_task_calcStructureDetection_Wuste(TaskFuncParams p) { classifyRows(p, MP_SCENE_DESERT); }
void MP_task_calcStructureDetection_Schneeberg(TaskFuncParams p) { classifyRows(p, MP_SCENE_SNOWMOUNTAIN); }
void MP_task_calcStructureDetection_Sharpness(TaskFuncParams p) { classifyRows(p, MP_SCENE_SHARPNESS); }
void MP_task_calcStructureDetection_Luminance(TaskFuncParams p) { classifyRows(p, MP_SCENE_LUMINANCE); }
void MP_task_calcStructureDetection_Saturation(TaskFuncParams p) { classifyRows(p, MP_SCENE_SATURATION); }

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
        if (type >= MP_SCENE_LANDSCAPE && type <= MP_SCENE_SATURATION) {
            MP_AnalysisVars v{};
            v.width = width;
            v.height = height;
            v.structure = block;
            for (int k = 0; k < 4; ++k)
                v.mask[k] = masks[k];
            TaskFuncParams tp = MP_AnalysisTaskBlock(&v);
            MP_RunRowBands(tasks[type - MP_SCENE_LANDSCAPE], tp, height);
        }
        MP_Params blurParams;
        memset(&blurParams, 0, sizeof blurParams);
        blurParams.p[0][0] = (float)MP_imax(width, height) * 0.48f * (0.5f * powf(strength, 1.5f));
        blurParams.p[1][0] = 2.0f;
        MP_StructureBlurVars blurVars;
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
    const MP_AnalysisVars *v = (const MP_AnalysisVars *)p.vars;
    long long k[4];
    for (int i = 0; i < 4; ++i)
        k[i] = MP_ScaledInt(v->w[i], 16384.0f);
    for (int y = p.y_start; y < p.y_end; ++y)
        for (int x = 0; x < v->width; ++x) {
            const size_t i = (size_t)y * v->width + x;
            const long long a =
                k[0] * v->mask[0][i] + k[1] * v->mask[1][i] + k[2] * v->mask[2][i] + k[3] * v->mask[3][i];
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
    MP_AnalysisVars v{};
    TaskFuncParams tp = MP_AnalysisPictureTask(&v, width, height, unprocessed, processed);
    setMasks(v, mask1, mask2, mask3, mask4, w1, w2, w3, w4);
    MP_RunRowBands(MP_task_blendStructureDetection, tp, height);
}

void MP_task_showStructureDetection(TaskFuncParams p)
{
    const MP_AnalysisVars *v = (const MP_AnalysisVars *)p.vars;
    float f[4];
    for (int k = 0; k < 4; ++k)
        f[k] = v->w[k] * 1.1968044e-7f;
    for (int y = p.y_start; y < p.y_end; ++y)
        for (int x = 0; x < v->width; ++x) {
            const size_t i = (size_t)y * v->width + x;
            long long C[4];
            for (int k = 0; k < 4; ++k)
                C[k] = MP_ScaledInt(f[k] * 65536.0f, (float)v->mask[k][i]);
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
                               const short *mask1, const short *mask2, const short *mask3, const short *mask4, float w1,
                               float w2, float w3, float w4, int colour1, int colour2, int colour3, int colour4)
{
    (void)unprocessed;
    if (!out || !mask1 || !mask2 || !mask3 || !mask4 || width <= 0 || height <= 0)
        return;
    MP_LibGuard g;
    MP_AnalysisVars v{};
    TaskFuncParams tp = MP_AnalysisPictureTask(&v, width, height, nullptr, out);
    setMasks(v, mask1, mask2, mask3, mask4, w1, w2, w3, w4);
    const int c[4] = {colour1, colour2, colour3, colour4};
    for (int k = 0; k < 4; ++k)
        v.colour[k] = c[k];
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

} // extern "C"
