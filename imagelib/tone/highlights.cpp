/*
 * Highlight recovery and protection.
 *
 *   HighlightRecover   a blurred map of where the picture is bright; inside
 *                      it every channel is pulled toward its own square, in
 *                      four fixed-point iterations
 *   HighlightProtect   bright pixels compressed toward a logarithmic curve
 *                      that keeps their colour ratios, in 1 to 10 passes
 *
 * The recovery reads its picture from the destination buffer (the source
 * argument is not read) and works on a private copy of it.
 */
#include "MP_calc.h"
#include "core/mp_core.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_kernel_rows.h"
#include "tone/mp_tone.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace mptone;

namespace {

// One instance lives for one call and serves both the recovery and the protection, whose tasks
// reach it through tp.vars. The recovery leaves src null and works through work and plane; the
// protection leaves those two null. Tasks see the struct as const, so an entry has to fill a field
// before it runs the tasks that read it.
struct HLVars {
    int W = 0, H = 0;
    uint16_t *dst = nullptr;
    const uint16_t *src = nullptr;
    uint16_t *work = nullptr;
    uint16_t *plane = nullptr;
    const short *colmap = nullptr;
    unsigned wr = 0, wg = 0, wb = 0;
    int s14 = 0;    /* int(16384 x strength) */
    float k = 1.0f; /* recovery: contrast exponent offset */
    float q = 1.0f; /* protection: curve exponent */
    float norm = 1.0f;
    float strength = 0.0f;
    float lumr = 0, lumg = 0, lumb = 0;
    Blend blend{0, 1.0f};
};


} // namespace

extern "C" {

// y_start and y_end bound table indices here, not picture rows. The first table is the brightness
// curve x^(1 + k) behind the map, the second the square that the channels are pulled toward. For i
// = 32768 and k = 1 both hold 16384.
void MP_TaskPre1_calcPixelHighlightRecover(TaskFuncParams tp)
{
    const HLVars &v = *(const HLVars *)tp.vars;
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const float x = (float)i * kInv;
        MP_itemp_table[i] = (int)(powf(x, 1.0f + v.k) * 65535.0f);
        MP_itemp2_table[i] = (int)(x * x * 65535.0f);
    }
}

// The map is taken from the working copy, so from the second iteration on it follows highlights
// that were already pulled down. It overwrites the blurred map of the iteration before.
void MP_TaskPre2_calcPixelHighlightRecover(TaskFuncParams tp)
{
    const HLVars &v = *(const HLVars *)tp.vars;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.W; ++x) {
            const size_t i = (size_t)y * v.W + x;
            const uint16_t *p = v.work + i * 3;
            unsigned index;
            if (v.colmap) {
                const short *m = v.colmap + i * 3;
                // The weights are signed, in units of 1/32768: 8192, 16384 and 8192 on a grey
                // pixel of 40000 give 40000 back. The sum needs 64 bits, since three products near
                // 32767 x 65535 overflow an int, and the clamp below keeps a negative or oversized
                // sum inside the table.
                const long long t = ((long long)m[0] * p[0] + (long long)m[1] * p[1] + (long long)m[2] * p[2]) >> 15;
                index = (unsigned)std::max(0LL, std::min(65535LL, t));
            } else {
                index = mp_lum14(p, v.wr, v.wg, v.wb);
            }
            v.plane[i] = (uint16_t)MP_itemp_table[index];
        }
}

// Two nested mixes with weights out of 16384: e, from strength and map, leads from the channel to
// its square, and vv, from the pixel's own grey, leads from the channel to that result. With ch =
// 32768, s14 = 8192 and a map value of 65535, e is 8191 and inner 24577; vv = 8192 then stores
// 28672.
void MP_TaskLayer_calcPixelHighlightRecoverReduced(TaskFuncParams tp)
{
    const HLVars &v = *(const HLVars *)tp.vars;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.W; ++x) {
            const size_t i = (size_t)y * v.W + x;
            uint16_t *p = v.work + i * 3;
            // Taken once before the channel loop, because the loop overwrites p and a later
            // channel would otherwise see a changed grey.
            const int vv = (int)(MP_sqrt_table[((int)p[0] + 2 * (int)p[1] + (int)p[2]) >> 2] * 16384.0f);
            // s14 is at most 16384 and the map at most 65535, so the product fits an int and e
            // stays below 16384, which keeps both weights of the inner mix positive.
            const int e = (v.s14 * (int)v.plane[i]) >> 16;
            for (int c = 0; c < 3; ++c) {
                const int ch = p[c];
                const int inner = ((16384 - e) * ch + e * MP_itemp2_table[ch]) >> 14;
                p[c] = (uint16_t)(((16384 - vv) * ch + vv * inner) >> 14);
            }
        }
}

// dst is passed as source and destination: it still holds the picture as it came in, and work
// holds the recovered one to be blended over it.
void MP_TaskMerge_calcPixelHighlightRecover(TaskFuncParams tp)
{
    const HLVars &v = *(const HLVars *)tp.vars;
    MP_FullTaskRect<MP_Outside::KeepRaw>(
        tp.params, v.dst, v.dst, v.W, 0, v.W, tp.y_start, tp.y_end, v.blend.type, v.blend.opacity,
        [&v](int x, int y, MP_float3, const uint16_t *) { return mp_pixel01(v.work + ((size_t)y * v.W + x) * 3); });
}

int MP_calcPixelHighlightRecover(int sizex, int sizey, uint16_t *, uint16_t *dst, int srcBpp, int dstBpp,
                                 MP_Params *params)
{
    HLVars V{};
    MP_LibGuard guard;
    if (sizex <= 0 || sizey <= 0 || !dst)
        return 0;
    const size_t n = (size_t)sizex * sizey;
    const float s = mp_clampf(slider(params, 0, 0, 0.5f), 0.0f, 1.0f);
    const float p1 = mp_clampf(slider(params, 1, 0, 0.5f), 0.0f, 1.0f);
    const float r = p1 * p1 * 0.15f + 0.001f;
    /* The working pictures are kept slots, not the shared scratch buffer:
     * the colour map and the blur may use that between the iterations. Kept
     * between calls, a preview at one size faults them in once. */
    uint16_t *plane = (uint16_t *)MP_ScratchSlot(0, n * 2);
    const bool adaptive = MP_UI_GetAdaptiveLumPerPixelMode() > 0;
    short *colmap = (short *)MP_ScratchSlot(1, n * 6);
    uint16_t *work = (uint16_t *)MP_ScratchSlot(2, n * 6);
    if (!plane || !colmap || !work)
        return MP_ERR_MEMORY;
    MP_calcPrepareGeometry(sizex, sizey, MP_ROW_GEO_HighlightRecover, params);
    HLVars &v = V;
    v = HLVars{};
    v.W = sizex;
    v.H = sizey;
    v.dst = dst;
    v.work = work;
    v.plane = plane;
    mp_set_lum_weights14(v, params);
    v.s14 = (int)(16384.0f * s);
    v.k = mp_clampf(slider(params, 2, 0, 1.0f), 0.0f, 10.0f);
    TaskFuncParams TaskParams = MP_TaskOf(params, &v);
    // The table task reads v.k, so the slider has to be stored before this call.
    MP_RunTableBands(MP_TaskPre1_calcPixelHighlightRecover, TaskParams);
    std::memcpy(work, dst, n * 6);

    // The radius follows the longer side, so a preview and the full picture get a blur of similar
    // relative size. A slider of 0.5 makes r = 0.0385; on a longer side of 4000 the radius is then
    // about 154.
    const int radius = 2 * MP_ParamInt((float)std::max(sizex, sizey) * r * 0.5f, 0, 1 << 20);
    const bool pano = MP_UI_GetPanoramaMode() != 0;
    MP_Params *blurBlock = pano ? (MP_Params *)std::calloc(1, sizeof(MP_Params)) : nullptr;
    // The panorama blur takes its radius and its second setting from a parameter block; these are
    // the same two values that lead the argument list of the other blur call.
    if (blurBlock) {
        blurBlock->p[0][0] = (float)radius;
        blurBlock->p[1][0] = 2.0f;
    }
    /* The destination does not change during the iterations, so one map
     * serves all four. */
    if (adaptive) {
        fillWeightMap(colmap, n, dst, sizex, sizey, srcBpp, dstBpp, params, s);
        v.colmap = colmap;
    }
    // Each round rebuilds the map from work, blurs it in place and then changes work. The order
    // matters: the layer task has to see the blurred map, and the next map the changed picture.
    for (int it = 0; it < 4; ++it) {
        MP_RunBlocks(MP_TaskPre2_calcPixelHighlightRecover, TaskParams, sizey, 0);
        // Without the blur (or its block) there is no recovery of the asked
        // radius; dst is not written yet, so the run ends with it untouched.
        const int rc = !pano ? MP_MT_BlurUnsignedShortBufferKernelSize(radius, 2, sizex, sizey, plane, plane, 2, 2)
                       : blurBlock ? MP_BlurUnsignedShortBufferNoClip(sizex, sizey, plane, plane, 2, 2, blurBlock)
                                   : MP_ERR_MEMORY;
        if (rc < 0) {
            std::free(blurBlock);
            return MP_ERR_STEP;
        }
        MP_RunBlocks(MP_TaskLayer_calcPixelHighlightRecoverReduced, TaskParams, sizey, 0);
        C_AddMessage(category, progressstart + (float)(it + 1) * 0.25f * progressdelta);
    }
    std::free(blurBlock);
    // TaskParams holds the address of v, so a blend filled in this late still reaches the merge
    // task.
    v.blend = readBlend(params, MP_ROW_LAYER_HighlightRecover);
    if (MP_UseFullTask(params, MP_ROW_LAYER_HighlightRecover))
        MP_RunBlocks(MP_TaskMerge_calcPixelHighlightRecover, TaskParams, sizey, 0);
    else
        std::memcpy(dst, work, n * 6);
    return 0;
}

// ln(1 + x)^q, scaled by norm so that x = 1 gives 1. With q = 1, x = 0.5 gives about 0.585, so
// midtones rise against the top end. Both q and norm have to be set first.
void MP_TaskPre1_calcPixelHighlightProtect(TaskFuncParams tp)
{
    const HLVars &v = *(const HLVars *)tp.vars;
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = powf(logf((float)i * kInv + 1.0f), v.q) * v.norm;
}

void MP_Task_calcPixelHighlightProtect(TaskFuncParams tp)
{
    const HLVars &v = *(const HLVars *)tp.vars;
    MP_FullTaskRows(tp, v.src, v.dst, v.W, v.blend.type, v.blend.opacity, [&v](int, int, MP_float3 s) {
        const float L = v.lumr * s.x + v.lumg * s.y + v.lumb * s.z;
        // These pixels pass through unchanged. The test also guards the divisions below: L is a
        // divisor, and J would be 0 with all three channels at 1. Written as !(L > 0), it catches
        // a NaN as well.
        if (!(L > 0.0f) || L >= 1.0f || (s.x >= 1.0f && s.y >= 1.0f && s.z >= 1.0f))
            return s;
        const float L3 = L * L * L;
        const float t = v.strength * L3;
        const float J = (1.0f - s.x) + (1.0f - s.y) + (1.0f - s.z);
        const float I = (1.0f - t) + t * ((1.0f - s.x) / J * s.x + (1.0f - s.y) / J * s.y + (1.0f - s.z) / J * s.z) / L;
        const float Tr = MP_temp_table[idx(65535.0f * s.x)];
        const float Tg = MP_temp_table[idx(65535.0f * s.y)];
        const float Tb = MP_temp_table[idx(65535.0f * s.z)];
        const float sum = Tr + Tg + Tb;
        // K brings the sum of the three curve values back to the sum of the channels, so the curve
        // shifts the balance between channels rather than the total, apart from the limit at 1
        // below.
        const float K = sum > 0.0f ? (s.x + s.y + s.z) / sum : 1.0f;
        auto ch = [&](float c, float Tc) { return c * I * (1.0f - L3) + std::min(1.0f, K * Tc) * L3; };
        return MP_float3{ch(s.x, Tr), ch(s.y, Tg), ch(s.z, Tb)};
    });
}

int MP_calcPixelHighlightProtect(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    HLVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    /* 1 to 10 passes, whatever the file says. */
    const int n = MP_ParamInt(9.0f * slider(params, 0, 0, 0.495f) + 1.0f, 1, 10);
    // With the default sliders n is 5 and m is 0.445, which the next step lowers to 0.111, so q is
    // about 1.11. More passes give a smaller root and so a milder exponent for each; n stops at
    // 10, which keeps the radicand positive.
    float m = std::sqrt((20.0f - (float)n) / 20.0f) * 0.45f * mp_clampf(slider(params, 2, 0, 0.5f), 0.0f, 2.0f) + 0.25f;
    if (m < 0.5f)
        m = 0.25f * m;
    HLVars &v = V;
    v = HLVars{};
    // The two branches meet: m = 0.5 gives 1.25 here, and a value just under 0.5, already
    // quartered to 0.125, gives 1.25 as well. Changing one constant alone would put a jump into
    // the slider's response.
    v.q = m >= 0.5f ? 10.0f * (m - 0.375f) : 10.0f * m;
    v.norm = 1.0f / powf(logf(2.0f), v.q);
    MP_SetPicture(v, sizex, sizey, src, dst);
    v.strength = mp_clampf(slider(params, 1, 0, 0.5f), 0.0f, 2.0f);
    v.lumr = mp_finite_or(params->lumr, 0.0f);
    v.lumg = mp_finite_or(params->lumg, 0.0f);
    v.lumb = mp_finite_or(params->lumb, 0.0f);
    v.blend = readBlend(params, MP_ROW_LAYER_HighlightProtect);
    MP_calcPrepareGeometry(sizex, sizey, MP_ROW_GEO_HighlightProtect, params);
    TaskFuncParams TaskParams = MP_TaskOf(params, &v);
    MP_RunTableBands(MP_TaskPre1_calcPixelHighlightProtect, TaskParams);
    for (int pass = 0; pass < n; ++pass)
        MP_RunBlocks(MP_Task_calcPixelHighlightProtect, TaskParams, sizey, 0);
    return 0;
}

} // extern "C"
