/*
 * RGB transforms and tone calibration: per-channel curves built into an
 * effect picture and laid over the source with the final blend task (layer
 * mode, opacity and selective geometry of the kernel's own rows).
 *
 * WeighedRGB lifts each channel's black point to a share of its darkest
 * values, RGBTransform applies black point, gamma and white point per channel,
 * AutoRGBTransform searches those per channel by running RGBTransform, and
 * ToneCalibrate bends the channel and luminance curves around a picked colour
 * through the colour gradation and the luminance gradation kernels.
 */
#include "colour/mp_colour.h"
#include "core/mp_splines.h"
#include "core/mp_core.h"
#include "dispatch/mp_kernel_rows.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace {

using namespace mpcolour;

struct RgbVars : MP_FrameVars {
    uint16_t *effect;
    int geoRow;
    int channel;
    float black[3], white[3], gamma[3], scale[3];
};


void setFrame(RgbVars &V, int W, int H, uint16_t *src, uint16_t *dst, uint16_t *effect, const MP_Params *p,
              int layerRow, int geoRow)
{
    MP_SetFrame(V, W, H, src, dst, p, layerRow);
    V.effect = effect;
    V.geoRow = geoRow;
}

void message(float fraction) { C_AddMessage(category, progressstart + fraction * progressdelta); }

/* The final blend of the effect picture over the source; a pixel outside the
 * selection keeps its exact source value. */
void finalBlend(TaskFuncParams tp)
{
    const RgbVars &V = MP_VarsOf<RgbVars>(tp);
    const uint16_t *eff = V.effect;
    const int W = V.W;
    MP_FullTaskRect<MP_Outside::KeepRaw>(
        tp.params, V.src, V.dst, W, 0, W, tp.y_start, tp.y_end, V.layerType, V.layerOpacity,
        [eff, W](int x, int y, MP_float3, const uint16_t *) { return mp_pixel01(eff + ((size_t)y * W + x) * 3); });
}

void MP_Task_calcPixelWeighedRGB(TaskFuncParams tp) { finalBlend(tp); }
void MP_Task_calcPixelRGBTransform(TaskFuncParams tp) { finalBlend(tp); }
void MP_Task_calcPixelAutoRGBTransform(TaskFuncParams tp) { finalBlend(tp); }
void MP_Task_calcPixelToneCalibrate(TaskFuncParams tp) { finalBlend(tp); }

/* The common end: the final blend when the layer, the opacity or the geometry
 * ask for it, else the effect picture copied to the destination. */
void commonEnd(RgbVars &V, MP_Params *params, int geoRow, int layerRow, MP_TaskFunc blend)
{
    MP_calcPrepareGeometry(V.W, V.H, geoRow, params);
    if (MP_UseFullTask(params, layerRow)) {
        TaskFuncParams TP = MP_TaskOf(params, &V);
        MP_RunBlocks(blend, TP, V.H, 0);
    } else if (V.dst != V.effect) {
        std::memcpy(V.dst, V.effect, (size_t)V.W * V.H * 6);
    }
}

/* ---- weighed channels ---- */

void MP_TaskPre_calcPixelWeighedRGB(TaskFuncParams tp)
{
    RgbVars &V = MP_VarsOf<RgbVars>(tp);
    const int c = V.channel;
    const float g = V.black[c], s = V.scale[c];
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < V.W; ++x) {
            const size_t i = ((size_t)y * V.W + x) * 3 + c;
            const float v = ((float)V.src[i] * kInv65535 - g) * s;
            V.effect[i] = !(v >= 0.0f) ? 0 : (v > 1.0f ? 65535 : (uint16_t)(int)(65535.0f * v));
        }
}

/* ---- black point, gamma, white point ---- */

void MP_Task_calcPixelRGBTransform_reduced(TaskFuncParams tp)
{
    const RgbVars &V = MP_VarsOf<RgbVars>(tp);
    uint16_t *out = static_cast<uint16_t *>(tp.auxbuf1);
    float lo[3], range[3];
    for (int c = 0; c < 3; ++c) {
        lo[c] = 0.975f * V.black[c];
        range[c] = V.white[c] - lo[c];
    }
    // Divided, not multiplied by rounded reciprocals: at the default black
    // point, gamma and white point every value is then its own result
    // (a product with a rounded 1/65535 brings 512 of the 65536 out one
    // lower).
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < V.W; ++x) {
            const size_t i = ((size_t)y * V.W + x) * 3;
            for (int c = 0; c < 3; ++c) {
                const float v = mp_clamp01(((float)V.src[i + c] / 65535.0f - lo[c]) / range[c]);
                out[i + c] = mp_store01(powf(v, V.gamma[c]));
            }
        }
}

/* ---- tone calibration ---- */

/* The six points of a calibration curve of value I with slider s into row
 * `row` of the block: x at even, y at odd index. */
void calibrationCurve(MP_Params &p, int row, float I, float s, float E)
{
    const float D = 2.0f * s - 1.0f;
    float B = 1.0f;
    if (D > 0.0f && I != 0.5f)
        B = I;
    else if (D < 0.0f && I != 0.5f)
        B = 1.0f - I;
    const float x[6] = {0.0f, 0.54f * I, 0.9f * I, 0.1f + 0.9f * I, 0.46f + 0.54f * I, 1.0f};
    const float a = E * std::fabs(D) * B, m = 0.5f * std::fabs(D) * B;
    for (int k = 0; k < 6; ++k) {
        float y = x[k];
        if (k >= 1 && k <= 4) {
            const float f = (k == 1 || k == 4) ? a : m;
            y = D >= 0.0f ? y + f * (1.0f - y) : y * (1.0f - f);
        }
        p.p[row][2 * k] = x[k];
        p.p[row][2 * k + 1] = y;
    }
}

void clearRows(MP_Params &p) { std::memset(p.p, 0, sizeof(p.p)); }

void blendRow(MP_Params &p, int row)
{
    p.p[row][0] = 0.0f;
    p.p[row][1] = 100.0f;
}

/* Draws the four curves (red, green, blue, luminance) into the effect
 * picture, marks of five pixels each; needs at least 3 x 3 pixels. */
void drawCurves(const RgbVars &V, const float *tables)
{
    const int W = V.W, H = V.H;
    for (int i = 0; i < 65536; ++i) {
        const int c = mp_clampi((int)((float)W * (float)i / 65536.0f), 1, W - 2);
        const uint16_t v = (uint16_t)(int)(65535.0f * (0.5f + 0.5f * (float)i / 65536.0f));
        for (int t = 0; t < 4; ++t) {
            const int y = mp_clampi((H - 1) - MP_ParamInt((float)H * tables[t * 65536 + i], -H, H), 1, H - 2);
            const int dx[5] = {0, -1, 1, 0, 0}, dy[5] = {0, 0, 0, -1, 1};
            for (int k = 0; k < 5; ++k) {
                uint16_t *px = V.effect + ((size_t)(y + dy[k]) * W + (c + dx[k])) * 3;
                if (t < 3)
                    px[t] = v;
                else
                    px[0] = px[1] = px[2] = v;
            }
        }
    }
}

} // namespace

extern "C" {

int MP_calcPixelWeighedRGB(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    RgbVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    /* kept between calls (MP_ScratchSlot): a preview at one size faults it in once */
    uint16_t *effect = static_cast<uint16_t *>(MP_ScratchSlot(0, (size_t)sizex * sizey * 6));
    if (!effect)
        return MP_ERR_MEMORY;
    /* one channel's histogram at a time, counted afresh for each */
    std::unique_ptr<unsigned[]> hist(new (std::nothrow) unsigned[65536]);
    if (!hist)
        return MP_ERR_MEMORY;
    setFrame(V, sizex, sizey, src, dst, effect, params, 3, 4);
    const double n = (double)sizex * (double)sizey;
    for (int c = 0; c < 3; ++c) {
        const float s = slider01(params, c, 0.05f);
        const float e = 0.0001f + 0.25f * powf(s, 1.5f);
        unsigned *h = hist.get();
        std::fill(h, h + 65536, 0u);
        for (size_t i = 0; i < (size_t)sizex * sizey; ++i)
            ++h[src[3 * i + c]];
        double cum = 0.0;
        int best = -1;
        for (int i = 0; i < 65536; ++i) {
            cum += h[i];
            if ((float)(cum / n) <= e)
                best = i;
            else
                break;
        }
        const float g = best >= 0 ? (float)best * kInv65535 : 0.0f;
        V.black[c] = g;
        V.scale[c] = 1.0f - g > 0.0f ? 1.0f / (1.0f - g) : 1.0f;
        V.channel = c;
        TaskFuncParams TP = MP_TaskOf(params, &V);
        MP_RunRowBands(MP_TaskPre_calcPixelWeighedRGB, TP, sizey, MP_ThreadBands());
    }
    message(0.5f);
    commonEnd(V, params, 4, 3, MP_Task_calcPixelWeighedRGB);
    message(1.0f);
    return 0;
}

int MP_calcPixelRGBTransform(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    RgbVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    /* slot 0: the automatic transform holds slot 1 around this call */
    uint16_t *effect = static_cast<uint16_t *>(MP_ScratchSlot(0, (size_t)sizex * sizey * 6));
    if (!effect) {
        message(1.0f);
        return MP_ERR_MEMORY;
    }
    setFrame(V, sizex, sizey, src, dst, effect, params, 9, 10);
    for (int c = 0; c < 3; ++c) {
        float b = 0.999f * slider01(params, 3 * c, 0.0f);
        const float w = 0.001f + 0.999f * slider01(params, 3 * c + 2, 1.0f);
        if (w < b)
            b = w - 0.001f;
        const float q = 1.0f - 2.0f * slider01(params, 3 * c + 1, 0.5f);
        const float sg = q > 0.0f ? 1.0f : (q < 0.0f ? -1.0f : 0.0f);
        V.black[c] = b;
        V.white[c] = w;
        V.gamma[c] = 1.0f + 0.99f * sg * powf(std::fabs(q), 1.5f);
    }
    MP_calcPrepareGeometry(sizex, sizey, MP_ROW_GEO_RGBTransform, params);
    const bool full = MP_UseFullTask(params, MP_ROW_LAYER_RGBTransform);
    TaskFuncParams TP = MP_TaskOf(params, &V);
    TP.auxbuf1 = full ? effect : dst;
    MP_RunBlocks(MP_Task_calcPixelRGBTransform_reduced, TP, sizey, 8);
    if (full) {
        TP.auxbuf1 = nullptr;
        MP_RunBlocks(MP_Task_calcPixelRGBTransform, TP, sizey, 0);
    }
    message(1.0f);
    return 0;
}

int MP_calcPixelAutoRGBTransform(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    RgbVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    /* slot 1: the transform it runs takes slot 0 */
    uint16_t *effect = static_cast<uint16_t *>(MP_ScratchSlot(1, (size_t)sizex * sizey * 6));
    unsigned *hist[3];
    bool ok = effect != nullptr;
    for (int c = 0; c < 3; ++c) {
        hist[c] = static_cast<unsigned *>(malloc(65536 * sizeof(unsigned)));
        ok = ok && hist[c];
    }
    auto release = [&]() {
        for (int c = 0; c < 3; ++c)
            free(hist[c]);
    };
    if (!ok) {
        release();
        return MP_ERR_MEMORY;
    }
    MP_Params *local = static_cast<MP_Params *>(malloc(sizeof(MP_Params)));
    if (!local) {
        release();
        return MP_ERR_MEMORY;
    }
    *local = *params;
    const size_t px = (size_t)sizex * sizey;

    /* Black and white points of the source per channel. */
    float blackp[3], whitep[3];
    for (int c = 0; c < 3; ++c) {
        std::fill(hist[c], hist[c] + 65536, 0u);
        for (size_t i = 0; i < px; ++i)
            ++hist[c][src[3 * i + c]];
    }
    const long long tb = (long long)((float)sizex * 0.0025f * (float)sizey);
    const long long tw = (long long)((float)sizex * 0.99999f * (float)sizey);
    for (int c = 0; c < 3; ++c) {
        long long cum = 0;
        int b = 65535, w = 65535;
        bool haveB = false;
        for (int i = 0; i < 65536; ++i) {
            cum += hist[c][i];
            if (!haveB && cum >= tb) {
                b = i;
                haveB = true;
            }
            if (cum >= tw) {
                w = i;
                break;
            }
        }
        blackp[c] = (float)b * kInv65535;
        whitep[c] = (float)w * kInv65535;
    }

    const int n = mp_clampi(MP_ParamInt(6.0f * slider01(params, 1, 0.5f), 0, 6) + 5, 5, 11);
    const float start0 = progressstart, delta0 = progressdelta;
    progressdelta = delta0 / (float)n;
    const unsigned target = (unsigned)MP_ParamInt(65536.0f * slider01(params, 0, 0.15f), 0, 65536);
    float gam[3] = {0.5f, 0.5f, 0.5f}, step[3] = {0.25f, 0.25f, 0.25f};
    int result = 0;
    for (int it = 0; it < n && result == 0; ++it) {
        for (int c = 0; c < 3; ++c) {
            local->p[3 * c][0] = blackp[c];
            local->p[3 * c + 1][0] = gam[c];
            local->p[3 * c + 2][0] = whitep[c];
        }
        blendRow(*local, 9);
        std::memset(local->p[10], 0, sizeof(local->p[10]));
        if (MP_calcPixelRGBTransform(sizex, sizey, src, effect, 6, 6, local) != 0) {
            result = -1;
            break;
        }
        long long samples = 0;
        for (int c = 0; c < 3; ++c)
            std::fill(hist[c], hist[c] + 65536, 0u);
        for (int y = 0; y < sizey; y += 2)
            for (int x = 0; x < sizex; x += 2) {
                const uint16_t *p = effect + ((size_t)y * sizex + x) * 3;
                ++hist[0][p[0]];
                ++hist[1][p[1]];
                ++hist[2][p[2]];
                ++samples;
            }
        const long long half = (long long)(0.5f * (float)samples);
        for (int c = 0; c < 3; ++c) {
            long long cum = 0;
            unsigned median = 65535;
            for (int i = 0; i < 65536; ++i) {
                cum += hist[c][i];
                if (cum >= half) {
                    median = (unsigned)i;
                    break;
                }
            }
            gam[c] += median <= target ? step[c] : -step[c];
        }
        progressstart += progressdelta;
        if (it + 1 < n)
            for (int c = 0; c < 3; ++c)
                step[c] *= 0.5f;
    }
    /* The progress span is the caller's again. */
    progressstart = start0;
    progressdelta = delta0;
    if (result == 0) {
        setFrame(V, sizex, sizey, src, dst, effect, params, 2, 3);
        commonEnd(V, params, 3, 2, MP_Task_calcPixelAutoRGBTransform);
    }
    free(local);
    release();
    return result;
}

int MP_calcPixelToneCalibrate(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    RgbVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    uint16_t *effect = static_cast<uint16_t *>(malloc((size_t)sizex * sizey * 6));
    float *curves = static_cast<float *>(malloc(4 * 65536 * sizeof(float)));
    MP_Params *local = static_cast<MP_Params *>(malloc(sizeof(MP_Params)));
    if (!effect || !curves || !local) {
        message(1.0f);
        free(effect);
        free(curves);
        free(local);
        return MP_ERR_MEMORY;
    }
    float pick[3];
    for (int c = 0; c < 3; ++c)
        pick[c] = mp_clampf(mp_finite_or(params->p[6][2 + c], 0.5f), 0.01f, 0.99f);
    const float E = 0.5f * (0.4f * slider01(params, 4) + 0.1f);
    const float X = (pick[0] + pick[1] + pick[2]) / 3.0f;

    *local = *params;
    clearRows(*local);
    for (int c = 0; c < 3; ++c)
        calibrationCurve(*local, c, pick[c], slider01(params, c), E);
    blendRow(*local, 3);
    float knots[4][12];
    std::memcpy(knots, local->p, 3 * sizeof(knots[0]));
    int result = MP_calcPixelColorGradation(sizex, sizey, src, effect, 6, 6, local);
    if (result == 0) {
        *local = *params;
        clearRows(*local);
        calibrationCurve(*local, 0, X, slider01(params, 3), E);
        std::memcpy(knots[3], local->p[0], sizeof(knots[3]));
        blendRow(*local, 1);
        result = MP_calcPixelGradationLagrange(sizex, sizey, effect, effect, 6, 6, local);
    }
    if (result != 0) {
        message(1.0f);
        free(effect);
        free(curves);
        free(local);
        return MP_ERR_STEP;
    }
    /* The curve marks need a picture of at least 3 x 3 pixels. */
    if (slider01(params, 5, 0.0f) >= 0.5f && sizex >= 3 && sizey >= 3) {
        for (int t = 0; t < 4; ++t) {
            const float *k = knots[t];
            mp_knot_table(0, 65536, curves + t * 65536, k);
        }
        setFrame(V, sizex, sizey, src, dst, effect, params, 7, 8);
        drawCurves(V, curves);
    }
    message(0.9f);
    setFrame(V, sizex, sizey, src, dst, effect, params, 7, 8);
    commonEnd(V, params, 8, 7, MP_Task_calcPixelToneCalibrate);
    message(1.0f);
    free(effect);
    free(curves);
    free(local);
    return 0;
}

} // extern "C"
