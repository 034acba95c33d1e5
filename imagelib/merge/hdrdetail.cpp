// The detail weight operators: an exposure weighs by the fine detail around
// each pixel. A detail plane holds, per pixel, the differences to its four
// direct neighbours (luminance, or the largest channel difference); the
// weight is the square root of that plane summed over the window (whole
// runs of four columns from a four-column sum plane), scaled by the
// closeness of the pixel's mean channel value to the day/night level.
#include "merge/mp_merge.h"

#include <cmath>
#include <cstdlib>

using namespace mphdr;

namespace {

// The state of one run, handed to each pass through tp.vars. D and Q are the two halves of a
// single buffer with one float per pixel each.
struct DetailVars : WeightJob {
    bool rgb = false;
    int Rw = 1;
    Window win;
    LumWeights lw{0, 0, 0};
    float *D = nullptr; /* detail plane */
    float *Q = nullptr; /* four-column sums of D */
};


// Fills the lookup tables for sample values y_start to y_end - 1; the range counts table entries
// here, not picture rows. Only the table of the chosen mode is written, next to the level table.
void MP_TaskPre1_calcPixelHDRdetail(TaskFuncParams tp)
{
    const DetailVars &v = *static_cast<const DetailVars *>(tp.vars);
    const float sg = powf(v.g, 0.5f), g3 = powf(v.g, 1.5f);
    for (int k = tp.y_start; k < tp.y_end; ++k) {
        const float x = (float)k * kInv65535;
        if (v.rgb)
            MP_itemp_table[k] = mp_index16(powf(x, g3) * 65535.0f);
        else
            MP_temp_table[k] = MP_pow(x, sg) * 65535.0f;
        // The entry peaks at 0.2 * v.W where x equals v.d and falls off linearly: with v.d at 0.5,
        // x at 0.25 gives 0.15 * v.W.
        MP_temp5_table[k] = (1.0f - fabsf(v.d - x)) * 0.2f * v.W;
    }
}

// Needs the finished tables, as a pixel can look up any sample value. It reads source pixels of
// adjacent rows but writes D and Q only in its own rows, so row ranges do not overwrite each
// other.
void MP_TaskPre2_calcPixelHDRdetail(TaskFuncParams tp)
{
    const DetailVars &v = *static_cast<const DetailVars *>(tp.vars);
    const int W = v.width, H = v.height;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        for (int x = 0; x < W; ++x) {
            const size_t c = (size_t)y * W + x;
            size_t nb[4];
            neighbours4(W, H, x, y, nb);
            if (v.rgb) {
                const uint16_t *pc = v.src + 3 * c;
                int sum = 0;
                for (size_t n : nb) {
                    const uint16_t *pn = v.src + 3 * n;
                    int m = 0;
                    for (int ch = 0; ch < 3; ++ch) {
                        const int diff = std::abs(MP_itemp_table[pn[ch]] - MP_itemp_table[pc[ch]]);
                        m = diff > m ? diff : m;
                    }
                    sum += m;
                }
                v.D[c] = (float)sum;
            } else {
                // This mode sums squared differences, which can exceed an int, so it adds in
                // float; the other mode sums plain absolute ones.
                const float tc = MP_temp_table[lumIndex(v.src + 3 * c, v.lw)];
                float sum = 0.0f;
                for (size_t n : nb) {
                    const float e = MP_temp_table[lumIndex(v.src + 3 * n, v.lw)] - tc;
                    sum += e * e;
                }
                v.D[c] = sum;
            }
        }
        // Q is needed only by the wide window. The last three columns get no sum, as four columns
        // would run past the row.
        if (v.Rw > 1)
            for (int x = 0; x + 3 < W; ++x) {
                const float *d = v.D + (size_t)y * W + x;
                v.Q[(size_t)y * W + x] = d[0] + d[1] + d[2] + d[3];
            }
    }
}

inline float dayNight(const DetailVars &v, size_t i)
{
    const uint16_t *p = v.src + 3 * i;
    // 5461 / 16384 stands in for a third. Three samples of 65535 give a product of 1073659905,
    // which still fits an int, and index 65531.
    return MP_temp5_table[((p[0] + p[1] + p[2]) * 5461) >> 14];
}

void MP_Task_calcPixelHDRdetail(TaskFuncParams tp)
{
    const DetailVars &v = *static_cast<const DetailVars *>(tp.vars);
    const int W = v.width, H = v.height, R = v.Rw;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < W; ++x) {
            // The window is cut at the picture's edges, not padded: for y = 1 and R = 3 it starts
            // at offset -1. Border pixels therefore sum fewer positions.
            const int y0 = y - R < 0 ? -y : -R;
            const int y1 = y + R >= H - 1 ? H - 1 - y : R;
            float sum = 0.0f;
            for (int dy = y0; dy <= y1; ++dy) {
                const int Dh = v.win.halfWidth(dy);
                const int x0 = x - Dh < 0 ? 0 : x - Dh;
                const int x1 = x + Dh >= W - 1 ? W - 1 : x + Dh;
                const size_t row = (size_t)(y + dy) * W;
                int c = x0;
                // Columns 10 to 20 are read as Q[10] and Q[14], then D[18], D[19] and D[20]. The
                // bound keeps to starts for which Q was filled.
                for (; c + 3 <= x1 && c + 3 < W; c += 4)
                    sum += v.Q[row + c];
                for (; c <= x1; ++c)
                    sum += v.D[row + c];
            }
            const size_t i = (size_t)y * W + x;
            // Scaling twice by 1 / 65535 under the root is one division by 65535 outside it: a
            // single squared step of 6553.5 gives 0.1.
            v.dst[i] = weight(sqrtf(sum * kInv65535 * kInv65535) * dayNight(v, i));
        }
}

// Handles radii up to 1 with a fixed plus of five pixels, the pixel and its four neighbours,
// straight from D.
void MP_Task_calcPixelHDRdetail_size1(TaskFuncParams tp)
{
    const DetailVars &v = *static_cast<const DetailVars *>(tp.vars);
    const int W = v.width, H = v.height;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        for (int x = 0; x < W; ++x) {
            const size_t i = (size_t)y * W + x;
            size_t nb[4];
            neighbours4(W, H, x, y, nb);
            const float s = v.D[nb[0]] + v.D[nb[1]] + v.D[i] + v.D[nb[2]] + v.D[nb[3]];
            v.dst[i] = weight(sqrtf(s * kInv65535 * kInv65535) * dayNight(v, i));
        }
    }
}

int runDetail(bool rgb, int width, int height, uint16_t *src, uint16_t *dst, MP_Params *params)
{
    if (!src || !dst || !params)
        return MP_ERR_BUFFER;
    if (width < 1 || height < 1)
        return MP_OK;
    // The guard lives until the function returns, so it spans all passes that fill and read the
    // shared tables.
    MP_LibGuard guard;
    DetailVars v{};
    v.rgb = rgb;
    loadJob(v, width, height, src, dst, params);
    v.win = makeWindow(params, false);
    // Rw exceeds 1 exactly when win.R does, so Q is filled whenever the wide-window task is chosen
    // below.
    v.Rw = v.win.R > 1 ? v.win.R : 1;
    v.lw = lumWeights(params, 16383.0f);
    const size_t n = (size_t)width * height;
    // Eight bytes per pixel hold two float planes, D first and Q right behind it.
    v.D = static_cast<float *>(MP_UpdateBuffer(n * 8));
    if (!v.D)
        return MP_ERR_MEMORY;
    v.Q = v.D + n;
    TaskFuncParams tp = MP_TaskOf(params, &v);
    // The order matters: tables, then planes, then output, each reading what the one before wrote.
    // A pass that returns false stops the chain, and the run reports a cancellation.
    const bool ok = tablePass(MP_TaskPre1_calcPixelHDRdetail, tp) &&
                    planePass(MP_TaskPre2_calcPixelHDRdetail, tp, height) &&
                    outputPass(v.win.R > 1 ? MP_Task_calcPixelHDRdetail : MP_Task_calcPixelHDRdetail_size1, tp, height);
    return ok ? MP_OK : MP_HDR_CANCELLED;
}

} // namespace

extern "C" {

int MP_calcPixelHDRdetail(int width, int height, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return runDetail(false, width, height, src, dst, params);
}

// Takes the largest channel difference per neighbour, so a change of hue at equal luminance still
// counts as detail.
int MP_calcPixelHDRrgbdetail(int width, int height, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return runDetail(true, width, height, src, dst, params);
}

} // extern "C"
