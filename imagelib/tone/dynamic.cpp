/*
 * Composite tone kernels that drive the tone curve with points of their own:
 * dynamic brightness (a mid-tone curve from an intensity and a compression
 * slider, then the weighted black and white point), its double form, and the
 * histogram equalisation (curve points moved toward the cumulative
 * luminance distribution).
 *
 * Sub-kernels get a private copy of the parameter block; the caller's block
 * changes only in its geometry row (and, for the equalisation, in row 0,
 * which carries the derived curve to the tone curve).
 */
#include "MP_calc.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_kernel_rows.h"
#include "tone/mp_tone.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace mptone;

extern "C" void MP_Task_calcPixelDynamicLuminance(TaskFuncParams tp);

namespace {


/* Six curve points at x = 0, 0.2, .. 1 with the four inner y given. */
void setPoints(MP_Params *p, int row, const float y[4])
{
    std::memset(p->p[row], 0, sizeof(p->p[row]));
    for (int k = 0; k < 6; ++k) {
        p->p[row][2 * k] = 0.2f * (float)k;
        p->p[row][2 * k + 1] = k == 0 ? 0.0f : (k == 5 ? 1.0f : y[k - 1]);
    }
}

void noBlendRows(MP_Params *p, int layerRow, int geoRow)
{
    std::memset(p->p[layerRow], 0, sizeof(p->p[layerRow]));
    p->p[layerRow][1] = 100.0f;
    std::memset(p->p[geoRow], 0, sizeof(p->p[geoRow]));
}

/* The dynamic curve's inner points from intensity s and compression c. */
void dynamicCurve(float s, float c, float y[4])
{
    const float h = 2.0f * (s - 0.5f);
    const float k = 2.0f * std::fabs(s - 0.5f) * c;
    y[0] = 0.2f + 0.16f * k;
    y[1] = 0.4f + 0.08f * k;
    y[2] = 0.6f - 0.08f * k;
    y[3] = 0.8f - 0.16f * k;
    if (h >= 0.0f) {
        y[0] += 0.16f * h;
        y[1] += 0.21f * h;
        y[2] += 0.19f * h;
        y[3] += 0.14f * h;
    } else {
        y[0] += 0.15f * h;
        y[1] += 0.24f * h;
        y[2] += 0.26f * h;
        y[3] += 0.19f * h;
    }
}

int dynamic(int W, int H, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp, MP_Params *params, bool twice)
{
    MP_KERNEL_ENTRY(W, H);
    const size_t bytes = (size_t)W * H * 6;
    uint16_t *mid;
    MP_Params *copy;
    if (!allocChain(bytes, &mid, &copy)) {
        return MP_ERR_MEMORY;
    }
    const int geoRow = twice ? MP_ROW_GEO_DoubleDynamicLuminance : MP_ROW_GEO_DynamicLuminance;
    const int layerRow = twice ? MP_ROW_LAYER_DoubleDynamicLuminance : MP_ROW_LAYER_DynamicLuminance;
    float y[4];
    dynamicCurve(mp_clampf(slider(params, 0, 0, 0.5f), 0.0f, 1.0f), mp_clampf(slider(params, 1), 0.0f, 1.0f), y);
    int rc = 0;
    for (int pass = 0; pass < (twice ? 2 : 1) && rc == 0; ++pass) {
        std::memcpy(copy, params, sizeof(MP_Params));
        setPoints(copy, 0, y);
        noBlendRows(copy, 1, 2);
        rc = MP_calcPixelGradationLagrange(W, H, pass == 0 ? src : mid, mid, srcBpp, dstBpp, copy);
    }
    /* Whether a blend pass follows decides where the last sub-kernel
     * writes. The sub-kernels prepare their own (empty) geometry, so the
     * question is answered on a copy and the caller's geometry is prepared
     * once, after them. */
    std::memcpy(copy, params, sizeof(MP_Params));
    MP_calcPrepareGeometry(W, H, geoRow, copy);
    const bool full = MP_UseFullTask(copy, layerRow);
    if (rc == 0) {
        std::memcpy(copy, params, sizeof(MP_Params));
        copy->p[0][0] = 0.0f;
        noBlendRows(copy, 1, 2);
        rc = MP_calcPixelWeighedBW(W, H, mid, (twice && !full) ? dst : mid, srcBpp, dstBpp, copy);
    }
    MP_calcPrepareGeometry(W, H, geoRow, params);
    if (rc == 0 && full) {
        FilteredOver V{W, src, mid, dst};
        TaskFuncParams TaskParams = MP_TaskOf(params, &V);
        runFilteredOver(V, TaskParams, MP_Task_calcPixelDynamicLuminance, H, params, layerRow);
    } else if (rc == 0 && !twice) {
        std::memcpy(dst, mid, bytes);
    }
    std::free(copy);
    std::free(mid);
    return rc == 0 ? 0 : MP_ERR_MEMORY;
}

} // namespace

extern "C" {

MP_KERNEL_FORWARD(MP_calcPixelDynamicLuminance, dynamic(sizex, sizey, src, dst, srcBpp, dstBpp, params, false))

MP_KERNEL_FORWARD(MP_calcPixelDoubleDynamicLuminance, dynamic(sizex, sizey, src, dst, srcBpp, dstBpp, params, true))

void MP_Task_calcPixelDynamicLuminance(TaskFuncParams tp) { filteredOverRows(tp); }

/* The equalisation's curve from its sampled luminance histogram. A picture
 * with no sample inside the counted range (all black, say) keeps the
 * identity points rather than dividing by a zero total. */
void MP_toneEqualizePoints(const int64_t *hist, float s, float y[4])
{
    static const float xs[4] = {0.2f, 0.4f, 0.6f, 0.8f};
    static const float w[4] = {0.35f, 0.7f, 0.7f, 0.35f};
    static const int bins[4] = {3276, 6553, 9830, 13107};
    int64_t T = 0;
    for (int i = 10; i <= 16374; ++i)
        T += hist[i];
    for (int k = 0; k < 4; ++k) {
        float C = xs[k];
        if (T > 0) {
            int64_t S = 0;
            for (int i = 10; i <= bins[k]; ++i)
                S += hist[i];
            C = (float)((double)S / (double)T);
        }
        y[k] = xs[k] + w[k] * s * (C - xs[k]);
    }
}

int MP_calcPixelHistogramEqualize(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                                  MP_Params *params)
{
    MP_KERNEL_ENTRY(sizex, sizey);
    const long long wr = (long long)MP_ParamInt(params->lumr * 16383.0f, 0, 16383);
    const long long wg = (long long)MP_ParamInt(params->lumg * 16383.0f, 0, 16383);
    const long long wb = (long long)MP_ParamInt(params->lumb * 16383.0f, 0, 16383);
    std::vector<int64_t> hist(16384, 0);
    for (int y = 0; y < sizey; y += 3) {
        const uint16_t *row = src + (size_t)y * sizex * 3;
        for (int x = 0; x < sizex; x += 3) {
            const uint16_t *p = row + 3 * x;
            const long long b = (wr * p[0] + wg * p[1] + wb * p[2]) >> 16;
            ++hist[(size_t)std::min(16383LL, b)];
        }
    }
    float y[4];
    MP_toneEqualizePoints(hist.data(), slider(params, 0, 0, 0.5f), y);
    setPoints(params, 0, y);
    return MP_calcPixelGradationLagrange(sizex, sizey, src, dst, srcBpp, dstBpp, params);
}

} // extern "C"
