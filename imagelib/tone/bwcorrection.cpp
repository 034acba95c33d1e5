/*
 * White and black correction: brightness and a cyan / magenta / yellow shift
 * for the lights and for the shadows. Each of the four corrections is a set
 * of curves whose knots follow the picture's median luminance, applied by
 * the per-channel curve kernel (colour) or the tone curve (brightness), one
 * after the other on a private intermediate picture.
 */
#include "MP_calc.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_kernel_rows.h"
#include "tone/mp_tone.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace mptone;

namespace {


// Amounts this close to zero count as a slider at rest, and their curve pass is skipped.
constexpr float kActive = 0.001f;

bool active(float a) { return std::fabs(a) > kActive; }

/* Knots and lift factors of the lights (lights = true) or the shadows. */
void setCurve(MP_Params *p, int row, bool lights, float M, float a)
{
    // M is the median shift, -1..1. A bright picture moves the inner knots right, a dark one left:
    // for the lights M = 1 gives 0.25, 0.62, 0.74, 0.84. Over that range the positions stay in
    // rising order.
    const float xl[4] = {0.2f + 0.05f * M, 0.5f + 0.12f * M, 0.65f + 0.09f * M, 0.8f + 0.04f * M};
    const float xs[4] = {0.2f - 0.04f * M, 0.35f - 0.09f * M, 0.5f - 0.12f * M, 0.8f - 0.05f * M};
    // The lights' lift grows towards the bright knots, the shadows' towards the dark ones, so each
    // curve acts mostly on its own end.
    const float fl[4] = {0.02f, 0.05f, 0.1f, 0.15f};
    const float fs[4] = {0.15f, 0.1f, 0.05f, 0.02f};
    const float *x = lights ? xl : xs;
    const float *f = lights ? fl : fs;
    std::memset(p->p[row], 0, sizeof(p->p[row]));
    p->p[row][0] = 0.0f;
    p->p[row][1] = 0.0f;
    // Knots are stored as x, y pairs between fixed ends (0, 0) and (1, 1). For the lights with M =
    // 0 and a = 1.1, the knot at 0.8 is lifted by 0.165 to 0.965.
    for (int i = 0; i < 4; ++i) {
        p->p[row][2 + 2 * i] = x[i];
        p->p[row][3 + 2 * i] = x[i] + f[i] * a;
    }
    p->p[row][10] = 1.0f;
    p->p[row][11] = 1.0f;
}

// Wipes rows 0..10 of the private copy, so that neither the caller's sliders nor the previous
// step's curves reach the next curve kernel.
void clearRows(MP_Params *p)
{
    for (int r = 0; r < 11 && r < MP_MAX_PARAMETER; ++r)
        std::memset(p->p[r], 0, sizeof(p->p[r]));
}

} // namespace

extern "C" {

/* The median luminance of every third pixel of every third row, as -1..1. */
float MP_toneMedianShift(const uint16_t *src, int W, int H, const MP_Params *params)
{
    const long long wr = MP_ParamInt(params->lumr * 16383.0f, 0, 16383);
    const long long wg = MP_ParamInt(params->lumg * 16383.0f, 0, 16383);
    const long long wb = MP_ParamInt(params->lumb * 16383.0f, 0, 16383);
    std::vector<long long> hist(16384, 0);
    long long N = 0;
    for (int y = 0; y < H; y += 3)
        for (int x = 0; x < W; x += 3) {
            const uint16_t *p = src + ((size_t)y * W + x) * 3;
            // 14-bit weights times 16-bit channels, shifted by 16, give a 14-bit bin. Weights that
            // add up to more than one would overrun the histogram, hence the cap at the last bin.
            const long long b = (wr * p[0] + wg * p[1] + wb * p[2]) >> 16;
            ++hist[(size_t)(b < 16383 ? b : 16383)];
            ++N;
        }
    long long run = 0;
    for (int j = 0; j < 16384; ++j) {
        run += hist[j];
        // Bin 8192 gives 0 and bin 4096 gives -0.5. An empty picture never passes the N test and
        // ends at the 0 below.
        if (run >= N / 2 && N > 0)
            return ((float)j / 16384.0f - 0.5f) * 2.0f;
    }
    return 0.0f;
}

void MP_Task_calcPixelBWcorrection(TaskFuncParams tp) { filteredOverRows(tp); }

int MP_calcPixelBWcorrection(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                             MP_Params *params)
{
    MP_KERNEL_ENTRY(sizex, sizey);
    float a[8];
    for (int r = 0; r < 8; ++r)
        a[r] = mp_clampf(slider(params, r, 0, 0.5f), 0.0f, 1.0f);
    // The middle slider position gives 0 and the ends give 1.1 either way. The colour amounts
    // below have the opposite sign: raising their slider lowers the amount.
    const float w = 1.1f * (2.0f * a[0] - 1.0f), k = 1.1f * (2.0f * a[4] - 1.0f);
    const float cw = 1.1f * (1.0f - 2.0f * a[1]), mw = 1.1f * (1.0f - 2.0f * a[2]), yw = 1.1f * (1.0f - 2.0f * a[3]);
    const float cb = 1.1f * (1.0f - 2.0f * a[5]), mb = 1.1f * (1.0f - 2.0f * a[6]), yb = 1.1f * (1.0f - 2.0f * a[7]);
    const size_t bytes = (size_t)sizex * sizey * 6;
    uint16_t *mid;
    MP_Params *copy;
    if (!allocChain(bytes, &mid, &copy)) {
        C_AddMessage(category, progressstart + progressdelta);
        return MP_ERR_MEMORY;
    }
    // Measured once on the untouched source, so all four steps place their knots by the same
    // median.
    const float M = MP_toneMedianShift(src, sizex, sizey, params);
    std::memcpy(copy, params, sizeof(MP_Params));
    bool ran = false;
    int rc = 0;
    // The first step that runs reads src; later ones read and write mid in place. If no step runs
    // this stays src.
    auto in = [&]() { return ran ? mid : src; };

    auto colourStep = [&](bool lights, float c, float m, float y) {
        // A failure in one step skips all that follow, and a colour step at rest costs no pass.
        if (rc != 0 || !(active(c) || active(m) || active(y)))
            return;
        clearRows(copy);
        // Each row takes half the sum of the two shifts that are not its own. With only c = 1.1,
        // row 0 stays straight while rows 1 and 2 are lifted with 0.55.
        setCurve(copy, 0, lights, M, (m + y) * 0.5f);
        setCurve(copy, 1, lights, M, (c + y) * 0.5f);
        setCurve(copy, 2, lights, M, (c + m) * 0.5f);
        // Must follow clearRows, which would zero it.
        copy->p[3][1] = 100.0f;
        rc = MP_calcPixelColorGradation(sizex, sizey, in(), mid, srcBpp, dstBpp, copy);
        ran = true;
    };
    auto brightnessStep = [&](bool lights, float amount) {
        if (rc != 0 || !active(amount))
            return;
        clearRows(copy);
        setCurve(copy, 0, lights, M, amount);
        copy->p[1][1] = 100.0f;
        rc = MP_calcPixelGradationLagrange(sizex, sizey, in(), mid, srcBpp, dstBpp, copy);
        ran = true;
    };

    // Lights come before shadows and colour before brightness; each step works on the previous
    // result, so changing the order changes the picture.
    colourStep(true, cw, mw, yw);
    C_AddMessage(category, progressstart + 0.3f * progressdelta);
    brightnessStep(true, w);
    C_AddMessage(category, progressstart + 0.5f * progressdelta);
    colourStep(false, cb, mb, yb);
    C_AddMessage(category, progressstart + 0.8f * progressdelta);
    brightnessStep(false, k);
    C_AddMessage(category, progressstart + 0.9f * progressdelta);
    // dst has not been written up to this point; only the two private blocks need freeing.
    if (rc != 0) {
        std::free(mid);
        std::free(copy);
        return MP_ERR_MEMORY;
    }

    MP_calcPrepareGeometry(sizex, sizey, MP_ROW_GEO_BWcorrection, params);
    const uint16_t *filtered = in();
    if (MP_UseFullTask(params, MP_ROW_LAYER_BWcorrection)) {
        // The layer task gets both the original and the corrected picture, which is why the steps
        // never write to dst directly.
        FilteredOver V{sizex, src, filtered, dst};
        TaskFuncParams TaskParams = MP_TaskOf(params, &V);
        runFilteredOver(V, TaskParams, MP_Task_calcPixelBWcorrection, sizey, params, 8);
    } else if (filtered != dst) {
        std::memmove(dst, filtered, bytes);
    }
    C_AddMessage(category, progressstart + progressdelta);
    std::free(mid);
    std::free(copy);
    return 0;
}

} // extern "C"
