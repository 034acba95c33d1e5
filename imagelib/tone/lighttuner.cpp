/*
 * Light tuner: relights the picture as a relief. The local luminance slope
 * (a derivative-of-Gaussian over the caller's superquadric window) gives a
 * surface normal; each pixel's channels are scaled by a power of the cosine
 * between that normal and a light direction the user places.
 *
 * The tasks read the source only at the pixel itself and the float
 * luminance plane around it, so source and destination may be one buffer.
 */
#include "MP_calc.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_kernel_rows.h"
#include "tone/mp_tone.h"
#include "tone/mp_tone_windowwalk.h"

#include <algorithm>
#include <cmath>

using namespace mptone;

namespace {

// Holds the window, the luminance plane and the weights for one call. The weight arrays make it
// large, and the tasks share it by pointer. lum points into the scratch buffer, so it is not freed
// with the struct.
struct TunerVars {
    Window win;
    const uint16_t *src = nullptr;
    uint16_t *dst = nullptr;
    float *lum = nullptr;
    unsigned wr = 0, wg = 0, wb = 0;
    float q = 1.0f; /* light exponent */
    float Lx = 0, Ly = 0, Lz = 0.1f;
    float Llen = 0.1f;
    Blend blend{0, 1.0f};
    /* weights for j = -500..500: signed and absolute */
    float w[2 * MP_MAX_KERNEL_HEIGHT + 1] = {};
    float aw[2 * MP_MAX_KERNEL_HEIGHT + 1] = {};
};


/* The factor of pixel (x, y): |cos|^q x (1 + q/2) from the table. */
inline float factorAt(const TunerVars &v, int x, int y, bool clip)
{
    const Window &win = v.win;
    const float L0 = v.lum[(size_t)y * win.W + x];
    // The pointers are moved to the middle of the arrays, so offsets from -MP_MAX_KERNEL_HEIGHT to
    // MP_MAX_KERNEL_HEIGHT index them directly.
    const float *w = v.w + MP_MAX_KERNEL_HEIGHT;
    const float *aw = v.aw + MP_MAX_KERNEL_HEIGHT;
    float Sx = 0.0f, Nx = 0.0f, Sy = 0.0f, Ny = 0.0f;
    // Rows are cut at the top and bottom of the picture in every case; the clip argument concerns
    // the columns alone.
    const int last = std::min(win.R, win.H - 1 - y);
    for (int ky = std::max(-win.R, -y); ky <= last; ++ky) {
        const int hw = win.hw[ky + MP_MAX_KERNEL_HEIGHT];
        const float *row = v.lum + (size_t)(y + ky) * win.W;
        float Drow = 0.0f;
        int n = 0;
        // kx selects the weight and col the pixel. They are separate because in a panorama the
        // column wraps round while the distance does not.
        auto sample = [&](int kx, int col) {
            const float d = L0 - row[col];
            Sx += d * w[kx];
            Nx += aw[kx];
            Drow += d;
            ++n;
        };
        if (clip && win.panorama) {
            const int *wr = win.wrap + win.M + x;
            for (int kx = -hw; kx <= hw; ++kx)
                sample(kx, wr[kx]);
        } else if (clip) {
            const int e = std::min(hw, win.W - 1 - x);
            for (int kx = std::max(-hw, -x); kx <= e; ++kx)
                sample(kx, x + kx);
        } else {
            // No column test here: a caller that passes clip = false promises that x - hw and x +
            // hw lie inside the row for each window row.
            for (int kx = -hw; kx <= hw; ++kx)
                sample(kx, x + kx);
        }
        // The vertical weight is constant along a row, so the summed differences are multiplied
        // once per row instead of once per sample.
        Sy += Drow * w[ky];
        Ny += (float)n * aw[ky];
    }
    // Dividing by the absolute weights actually used keeps slopes at a cut-off border comparable
    // with those inside the picture. A zero sum of weights leaves the slope undivided.
    const float gx = Nx > 0.0f ? Sx / Nx : Sx;
    const float gy = Ny > 0.0f ? Sy / Ny : Sy;
    // The normal is (gx, gy, 1). On a flat area the cosine is Lz / Llen: 1 for a centred light,
    // about 0.37 with the light at one side (Lx = 0.25, Ly = 0). With q = 1.001 the factors are
    // then about 1.50 and 0.56. The absolute value below lights slopes facing away like those
    // facing the light.
    const float c = (v.Lx * gx + v.Ly * gy + v.Lz) / (std::sqrt(gx * gx + gy * gy + 1.0f) * v.Llen);
    return MP_temp_table[MP_ParamInt(std::fabs(c) * 65535.0f, 0, 65535)];
}

void tunerReducedSplit(TaskFuncParams tp)
{
    const TunerVars &V = MP_VarsOf<TunerVars>(tp);
    const TunerVars &v = V;
    splitRows(tp, v.win, v.src, v.dst, [&v](int x, int y, bool clip, const uint16_t *s, uint16_t *d) {
        const float a = factorAt(v, x, y, clip);
        for (int c = 0; c < 3; ++c) {
            const float t = (float)s[c] * a;
            // The factor can exceed 1, so the product is limited before the cast; a float above
            // 65535 does not fit the 16-bit channel.
            d[c] = t > 65535.0f ? (uint16_t)65535 : (uint16_t)(int)t;
        }
    });
}

void tunerFull(TaskFuncParams tp)
{
    const TunerVars &V = MP_VarsOf<TunerVars>(tp);
    const TunerVars &v = V;
    MP_FullTaskRows(tp, v.src, v.dst, v.win.W, v.blend.type, v.blend.opacity, [&v](int x, int y, MP_float3 s) {
        // This path has no split into inner and border columns, so it asks for the column test at
        // each pixel.
        const float a = factorAt(v, x, y, true);
        return MP_float3{s.x * a, s.y * a, s.z * a};
    });
}

} // namespace

extern "C" {

void MP_TaskPre2_calcPixelLightTuner(TaskFuncParams tp)
{
    const TunerVars &v = *(const TunerVars *)tp.vars;
    const int W = v.win.W;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t *s = v.src + (size_t)y * W * 3;
        float *o = v.lum + (size_t)y * W;
        for (int x = 0; x < W; ++x, s += 3)
            o[x] = (float)mp_lum14(s, v.wr, v.wg, v.wb) * kInv;
    }
}

// The second term lifts the whole curve as the exponent grows, which offsets part of the darkening
// that a larger power brings.
void MP_TaskPre1_calcPixelLightTuner(TaskFuncParams tp)
{
    const TunerVars &v = *(const TunerVars *)tp.vars;
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = powf((float)i * kInv, v.q) * (v.q * 0.5f + 1.0f);
}

void MP_Task_calcPixelLightTuner(TaskFuncParams tp) { tunerFull(tp); }
void MP_Task_calcPixelLightTunerReduced_split(TaskFuncParams tp) { tunerReducedSplit(tp); }

int MP_calcPixelLightTuner(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    TunerVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    const float r = (float)MP_MAX_LT_KERNELSIZE * mp_finite_or(params->p[0][0], 0.0f) * params->previewscalingfactor *
                    params->unit_kernel_multiplier;
    // At least 1, so that a pixel has neighbours to take a slope from.
    const int R = std::max(1, MP_ParamInt(r, 0, MP_MAX_KERNEL_HEIGHT));
    float *plane = (float *)MP_UpdateBuffer((size_t)sizex * (size_t)sizey * 4);
    if (!plane)
        return MP_ERR_MEMORY;
    MP_calcPrepareGeometry(sizex, sizey, MP_ROW_GEO_LightTuner, params);

    TunerVars &v = V;
    freeWrap(v.win);
    v.win.W = sizex;
    v.win.H = sizey;
    v.win.R = R;
    v.win.s = 1;
    v.win.panorama = MP_UI_GetPanoramaMode() != 0;
    setRows(v.win, params);
    if (!makeWrap(v.win))
        v.win.panorama = 0; /* no wrap table: clamped edges rather than nothing */
    v.src = src;
    v.dst = dst;
    v.lum = plane;
    mp_set_lum_weights14(v, params);
    TaskFuncParams TaskParams = MP_TaskOf(params, &v);
    // The whole plane has to be finished before the main pass, whose windows reach into rows of
    // other bands and whose output may overwrite the source.
    MP_RunRowBands(MP_TaskPre2_calcPixelLightTuner, TaskParams, sizey);

    /* derivative-of-Gaussian weights sign(j) / (pi S) exp(-j^2 / S), S = R^2 */
    const int Wmax = std::min(MP_MAX_KERNEL_HEIGHT, std::max(R, v.win.M));
    const float S = R == 1 ? 1.0f : (float)R * (float)R;
    // Fills the full arrays, with 0 at the centre and beyond Wmax. For R = 10, S is 100: j = 1
    // gets about 0.00315, and at j = 10 the exponential has dropped to 0.37. Wmax reads win.M, so
    // this has to follow the window setup above.
    for (int j = -MP_MAX_KERNEL_HEIGHT; j <= MP_MAX_KERNEL_HEIGHT; ++j) {
        float w = 0.0f;
        if (j != 0 && j >= -Wmax && j <= Wmax)
            w = (j > 0 ? 1.0f : -1.0f) / (3.1415927f * S) * std::exp(-(float)(j * j) / S);
        v.w[j + MP_MAX_KERNEL_HEIGHT] = w;
        v.aw[j + MP_MAX_KERNEL_HEIGHT] = std::fabs(w);
    }
    // The 0.001 keeps the exponent positive, so the table's entry for a cosine of 0 stays 0; an
    // exponent of 0 would make it 1.
    v.q = 2.0f * std::max(0.0f, std::min(mp_finite_or(params->p[1][0], 0.5f), 1000.0f)) + 0.001f;
    MP_RunTableBands(MP_TaskPre1_calcPixelLightTuner, TaskParams);

    // Maps a position of 0..1 to -0.25..0.25, with 0.5 as the centre. The fixed height of 0.1
    // keeps Llen above zero and makes an off-centre light fall at a shallow angle.
    v.Lx = (mp_finite_or(params->p[2][0], 0.5f) - 0.5f) * 0.5f;
    v.Ly = 0.5f * (mp_finite_or(params->p[2][1], 0.5f) - 0.5f);
    v.Lz = 0.1f;
    v.Llen = std::sqrt(v.Lx * v.Lx + v.Ly * v.Ly + v.Lz * v.Lz);
    v.blend = readBlend(params, MP_ROW_LAYER_LightTuner);
    MP_RunBlocks(MP_UseFullTask(params, MP_ROW_LAYER_LightTuner) ? MP_Task_calcPixelLightTuner
                                                                 : MP_Task_calcPixelLightTunerReduced_split,
                 TaskParams, sizey, 1);
    // The wrap table is read by the row tasks, so it can go only after the blocks have run.
    freeWrap(v.win);
    return 0;
}

} // extern "C"
