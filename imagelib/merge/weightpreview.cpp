// Weight maps made visible or resized: the grey picture of an exposure's
// effective weight, the colour overlay of up to three exposures' weights over
// a picture, the box-averaged rescale of a manual-weight map to the preview
// size, and the banded bilinear rescale of a 16-bit buffer.
#include "merge/mp_merge.h"

#include <cstdlib>

namespace {

// Turns 16-bit weight maps into ARGB pictures or rescales them to another size. The fusion overlay
// and the bilinear rescale take the library lock, pack their arguments into a local struct and
// hand bands of rows to a task that receives just that struct and its row range. The grey picture
// and the box average run on the calling thread instead. Both pictures add a manual correction
// looked up in MP_mwtemp_table, so that table has to be filled before either call. Output pixels
// find their source by a linear step through the rectangle x0, y0 to x1, y1.
inline int clampi(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

struct ZoomVars {
    const uint16_t *src;
    uint16_t *dst;
    int outW, outPitch, srcW, srcH;
    float outH, x0, y0, x1, y1;
};

// u and c are the shares of the weights and of the picture in 1/16384. They add up to 16384, so a
// mixed channel keeps the range of its inputs. Entries of weight and manual may be null, each
// exposure on its own.
struct OverlayVars {
    int outW, outH, outPitch, srcW, srcH;
    const uint16_t *picture;
    float x0, y0, x1, y1;
    int u, c;
    const uint16_t *weight[3];
    const int16_t *manual[3];
    uint32_t *out;
    int limit;
};

// One task block per kind: the two banded operations of this file never run
// at the same time (both hold the library lock while their bands run).

inline int64_t weightShare(const OverlayVars &v, int k, size_t i)
{
    if (!v.weight[k])
        return 0;
    int32_t w = v.weight[k][i];
    // Adding 32768 turns the signed manual value into a table index from 0 to 65535: -32768 reads
    // entry 0, and 0 reads entry 32768. The sum may leave the 16-bit range, hence the limits that
    // follow.
    if (v.manual[k])
        w += 2 * (int32_t)MP_mwtemp_table[(int)v.manual[k][i] + 32768];
    if (w < 0)
        return 0;
    return (int64_t)v.u * (w > 65535 ? 65535 : w);
}

void overlayRows(const OverlayVars &v, int i0, int i1)
{
    for (int i = i0; i < i1; ++i) {
        float fy = v.y0 + (float)i * (v.y1 - v.y0) / (float)v.outH;
        if (fy > (float)(v.srcH - 1))
            fy = (float)(v.srcH - 1);
        const int sy = clampi((int)fy, 0, v.srcH - 1);
        uint32_t *out = v.out + (size_t)i * v.outPitch;
        for (int j = 0; j < v.outW; ++j) {
            // Truncation picks the sample at or left of the position: with x0 = 0, x1 = 100 and
            // outW = 50, column 49 reads source column 98. The clamp holds an overhanging
            // rectangle on the border column.
            const int sx = clampi((int)(v.x0 + (float)j * (v.x1 - v.x0) / (float)v.outW), 0, v.srcW - 1);
            const size_t idx = (size_t)sx + (size_t)v.srcW * (size_t)sy;
            const uint16_t *p = v.picture + idx * 3;
            int64_t bg[3];
            if (!v.limit) {
                bg[0] = (int64_t)p[0] * v.c;
                bg[1] = (int64_t)p[1] * v.c;
                bg[2] = (int64_t)p[2] * v.c;
            } else {
                const int b = (int)p[0] + 2 * (int)p[1] + (int)p[2];
                if ((b >> 2) <= 8191) { // too dark
                    // b is at most 32767 here, so b >> 7 spans 0 to 255 and red rises with the
                    // brightness over full blue: black shows as blue, the upper end of the branch
                    // as magenta. 65280 is 255 * 256.
                    bg[0] = (int64_t)(b >> 7) * 256 * v.c;
                    bg[1] = 0;
                    bg[2] = (int64_t)65280 * v.c;
                } else if ((b >> 2) <= 57343) {
                    bg[0] = bg[1] = bg[2] = (int64_t)(b >> 10) * 256 * v.c;
                } else { // too bright: a pure red warning
                    bg[0] = (int64_t)65280 * v.c;
                    bg[1] = 0;
                    bg[2] = 0;
                }
            }
            uint32_t argb = 0xFF000000u;
            for (int k = 0; k < 3; ++k) {
                // Both terms carry 16 value bits and 14 fraction bits, so dropping 22 leaves 8. At
                // half opacity a full weight over black gives 8192 * 65535 >> 22 = 127.
                int64_t ch = (weightShare(v, k, idx) + bg[k]) >> 22;
                ch = ch < 0 ? 0 : (ch > 255 ? 255 : ch);
                argb |= (uint32_t)ch << (16 - 8 * k);
            }
            out[j] = argb;
        }
    }
}

} // namespace

extern "C" {

void MP_task_previewWeightmapFusion(TaskFuncParams tp)
{
    overlayRows(*static_cast<const OverlayVars *>(tp.vars), tp.y_start, tp.y_end);
}

// The column neighbours and fractions are the same for each row, so they are worked out once per
// band. If that scratch block cannot be allocated, the band returns and its rows of dst stay as
// they were.
void MP_task_zoomWeightBufferInterpolate(TaskFuncParams tp)
{
    const ZoomVars &v = *static_cast<const ZoomVars *>(tp.vars);
    const int W = v.outW;
    int *left = static_cast<int *>(std::malloc((size_t)W * 3 * sizeof(int)));
    if (!left)
        return;
    int *right = left + W, *fxs = left + 2 * W;
    for (int j = 0; j < W; ++j) {
        const float x = v.x0 + (float)j * (v.x1 - v.x0) / (float)W;
        left[j] = clampi((int)x, 0, v.srcW - 1);
        right[j] = clampi((int)x + 1, 0, v.srcW - 1);
        // Fraction in 1/16384: x = 2.25 gives left 2, right 3 and 4096. In the last source column
        // left and right coincide, so the fraction has no effect there.
        fxs[j] = (int)((x - (float)(int)x) * 16384.0f);
    }
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const float y = v.y0 + (float)i * (v.y1 - v.y0) / v.outH;
        const uint16_t *top = v.src + (size_t)clampi((int)y, 0, v.srcH - 1) * v.srcW;
        const uint16_t *bottom = v.src + (size_t)clampi((int)y + 1, 0, v.srcH - 1) * v.srcW;
        const int fy = (int)((y - (float)(int)y) * 16384.0f);
        uint16_t *out = v.dst + (size_t)i * v.outPitch;
        for (int j = 0; j < W; ++j) {
            const int vr = (fy * bottom[right[j]] + (16384 - fy) * top[right[j]]) >> 14;
            const int vl = (fy * bottom[left[j]] + (16384 - fy) * top[left[j]]) >> 14;
            out[j] = (uint16_t)((vr * fxs[j] + vl * (16384 - fxs[j])) >> 14);
        }
    }
    std::free(left);
}

void MP_UI_previewWeightmap(const uint16_t *weight, const int16_t *manual, uint32_t *out, int, int, int, int,
                            float outW, float outH, float outPitch, float srcW, float srcH, float x0, float y0,
                            float x1, float y1)
{
    if (!weight || !manual || !out || !(outW > 0.0f) || !(outH > 0.0f) || !(srcW >= 1.0f))
        return;
    const int rows = (int)outH, cols = (int)outW, pitch = (int)outPitch, sw = (int)srcW;
    if (rows < 1 || cols < 1)
        return;
    const float rowStep = (y1 - y0) / outH;
    const int colStep = (int)((x1 - x0) / outW * 16384.0f);
    // The rectangle comes from the exposure itself; still, no sample leaves the map.
    const int lastRow = srcH >= 1.0f ? (int)srcH - 1 : 0x7fffffff;
    for (int i = 0; i < rows; ++i) {
        const int sy = clampi((int)((float)i * rowStep + y0), 0, lastRow);
        int p = (int)(x0 * 16384.0f);
        uint32_t *o = out + (size_t)i * (pitch > 0 ? pitch : cols);
        for (int j = 0; j < cols; ++j, p += colStep) {
            const size_t idx = (size_t)sy * sw + (size_t)clampi(p >> 14, 0, sw - 1);
            // The shift brings the 16-bit sum down to 8 bits. A negative sum stays negative and is
            // drawn black; one above 65535 gives more than 255 and is drawn white.
            const int u = ((int)weight[idx] + 2 * (int)MP_mwtemp_table[(int)manual[idx] + 32768]) >> 8;
            o[j] = u < 0 ? 0xFF000000u : (u > 255 ? 0xFFFFFFFFu : 0xFF000000u + (uint32_t)u * 0x010101u);
        }
    }
}

void MP_UI_previewWeightmapFusion(int outW, int outH, int outPitch, int srcW, int srcH, uint16_t *picture, float x0,
                                  float y0, float x1, float y1, float opacity, uint16_t *weight1, uint16_t *weight2,
                                  uint16_t *weight3, int16_t *manual1, int16_t *manual2, int16_t *manual3,
                                  uint32_t *out, int gamma)
{
    if (!out || !picture || outW < 1 || outH < 1 || srcW < 1 || srcH < 1)
        return;
    MP_LibGuard lock;
    if (gamma) {
        const float g = MP_UI_GetHDRGammaValue();
        for (int i = 0; i < 65536; ++i)
            MP_itemp_table[i] = (int)(65535.0f * powf((float)i / 65535.0f, g));
    }
    OverlayVars v{};
    v.outW = outW;
    v.outH = outH;
    v.outPitch = outPitch > 0 ? outPitch : outW;
    v.srcW = srcW;
    v.srcH = srcH;
    v.picture = picture;
    v.x0 = x0;
    v.y0 = y0;
    v.x1 = x1;
    v.y1 = y1;
    // Opacity 0.25 gives shares of 4096 and 12288. Taking c as the remainder, not rounding it
    // separately, keeps the sum exact.
    v.u = (int)(mp_clampf(opacity, 0.0f, 1.0f) * 16384.0f);
    v.c = 16384 - v.u;
    v.weight[0] = weight1;
    v.weight[1] = weight2;
    v.weight[2] = weight3;
    v.manual[0] = manual1;
    v.manual[1] = manual2;
    v.manual[2] = manual3;
    v.out = out;
    v.limit = MP_UI_GetLimitPixelMode() != 0;
    if (v.limit) {
        overlayRows(v, 0, outH);
        return;
    }
    // The bands reach v through a pointer into this stack frame, so they must have finished before
    // the function returns.
    TaskFuncParams TaskParams = MP_TaskOf(nullptr, &v);
    MP_RunRowBands(MP_task_previewWeightmapFusion, TaskParams, outH, MP_ThreadBands());
}

void MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(int16_t *src, int16_t *dst, int, int, int, int, float outW,
                                                      float outH, float outPitch, float srcW, float srcH, float x0,
                                                      float y0, float x1, float y1)
{
    if (!src || !dst || !(outW > 0.0f) || !(outH > 0.0f) || !(srcW >= 1.0f) || !(srcH >= 1.0f))
        return;
    const int cols = (int)outW, rows = (int)outH, pitch = (int)outPitch, sw = (int)srcW, sh = (int)srcH;
    const float sx = (x1 - x0) / outW, sy = (y1 - y0) / outH;
    // Half a box on either side, truncated: shrinking 400 columns to 100 gives sx = 4, hx = 2 and
    // a box of 5 columns. When both steps are below 2, the half widths are 0 and a single sample
    // is taken.
    const int hx = (int)(sx / 2.0f), hy = (int)(0.5f * sy);
    for (int i = 0; i < rows; ++i) {
        const int r0 = clampi((int)y0 - hy + (int)((float)i * sy), 0, 0x7fffffff);
        // The end may drop to -1 and the start is not held below the last row, so a box wholly
        // outside the map becomes an empty range and does not repeat the border.
        const int r1 = clampi((int)y0 + hy + (int)((float)i * sy), -1, sh - 1);
        int16_t *o = dst + (size_t)i * (pitch > 0 ? pitch : cols);
        for (int j = 0; j < cols; ++j) {
            const int c0 = clampi((int)x0 - hx + (int)((float)j * sx), 0, 0x7fffffff);
            const int c1 = clampi((int)x0 + hx + (int)((float)j * sx), -1, sw - 1);
            int64_t sum = 0;
            int64_t count = 0;
            for (int r = r0; r <= r1; ++r) {
                const int16_t *row = src + (size_t)r * sw;
                for (int c = c0; c <= c1; ++c)
                    sum += row[c];
                count += c1 >= c0 ? c1 - c0 + 1 : 0;
            }
            // A box cut by the border is divided by the samples it really holds. The cast drops
            // the fraction towards zero, and an empty box gives 0.
            o[j] = count > 0 ? (int16_t)(int)((float)sum * (1.0f / (float)count)) : 0;
        }
    }
}

void MP_MT_zoomWeightBufferInterpolate(uint16_t *src, uint16_t *dst, int, int, int, int, float outW, float outH,
                                       float outPitch, float srcW, float srcH, float x0, float y0, float x1, float y1)
{
    if (!src || !dst || !(outW >= 1.0f) || !(outH >= 1.0f) || !(srcW >= 1.0f) || !(srcH >= 1.0f))
        return;
    MP_LibGuard lock;
    ZoomVars v{};
    v.src = src;
    v.dst = dst;
    v.outW = (int)outW;
    v.outH = outH;
    v.outPitch = outPitch >= 1.0f ? (int)outPitch : (int)outW;
    v.srcW = (int)srcW;
    v.srcH = (int)srcH;
    v.x0 = x0;
    v.y0 = y0;
    v.x1 = x1;
    v.y1 = y1;
    TaskFuncParams TaskParams = MP_TaskOf(nullptr, &v);
    MP_RunRowBands(MP_task_zoomWeightBufferInterpolate, TaskParams, (int)outH, MP_ThreadBands());
}

} // extern "C"
