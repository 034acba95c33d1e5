// The weight-map box blur: one horizontal and one vertical running-sum pass
// per repetition over an unsigned 16-bit map, in integers, single-threaded.
// The window of output position x is x - r + 1 .. x + r (2r positions);
// positions beyond an edge take the edge value, or in panorama mode the
// horizontal pass wraps around. The sums drop their low 8 bits before the
// normalisation, so a constant map loses a little (r = 1: 65535 -> 65408).
#include "merge/mp_merge.h"

#include <cstdlib>
#include <vector>

namespace {

/* Passes at most: the count comes from a parameter row (outside input). */
constexpr int kMaxPasses = 1000;

inline int clampPos(int i, int n) { return i < 0 ? 0 : (i >= n ? n - 1 : i); }
inline int wrapPos(int i, int n) { return i < 0 ? i + n : (i >= n ? i - n : i); }

inline uint16_t normalised(int64_t sum, int64_t h) { return (uint16_t)((h * (sum >> 8)) >> 8); }

void horizontal(const uint16_t *src, uint16_t *out, int W, int H, int r, bool pano)
{
    const int64_t h = 65536 / (2 * r);
    for (int y = 0; y < H; ++y) {
        const uint16_t *row = src + (size_t)y * W;
        uint16_t *o = out + (size_t)y * W;
        auto at = [&](int i) { return (int64_t)row[pano ? wrapPos(i, W) : clampPos(i, W)]; };
        int64_t sum = 0;
        for (int i = -r; i < r; ++i)
            sum += at(i);
        for (int x = 0; x < W; ++x) {
            sum += at(x + r);
            sum -= at(x - r);
            o[x] = normalised(sum, h);
        }
    }
}

void vertical(const uint16_t *in, uint16_t *dst, int W, int H, int r, int64_t *cols)
{
    const int64_t h = 65536 / (2 * r);
    for (int x = 0; x < W; ++x)
        cols[x] = 0;
    for (int i = -r; i < r; ++i) {
        const uint16_t *row = in + (size_t)clampPos(i, H) * W;
        for (int x = 0; x < W; ++x)
            cols[x] += row[x];
    }
    for (int y = 0; y < H; ++y) {
        const uint16_t *enter = in + (size_t)clampPos(y + r, H) * W;
        const uint16_t *leave = in + (size_t)clampPos(y - r, H) * W;
        uint16_t *o = dst + (size_t)y * W;
        for (int x = 0; x < W; ++x) {
            cols[x] += (int64_t)enter[x] - (int64_t)leave[x];
            o[x] = normalised(cols[x], h);
        }
    }
}

} // namespace

extern "C" int MP_calcPixelHDRlinBlurHorVer(int width, int height, uint16_t *src, uint16_t *dst, int, int,
                                            MP_Params *params)
{
    if (!src || !dst || !params)
        return MP_ERR_BUFFER;
    if (width < 1 || height < 1)
        return MP_OK;
    // Plain numbers, not slider fractions: radius p0 / p1 per pass, p1 passes.
    // A zero or non-finite p1 gives no radius instead of a wild conversion.
    const float p0 = params->p[0][0], p1 = params->p[1][0];
    const int passes = MP_ParamInt(p1, 0, kMaxPasses);
    int r = (p1 != 0.0f) ? MP_ParamInt(p0 / p1, 0, MP_MAX_KERNEL_HEIGHT) : 0;
    if (r <= 0 || passes <= 0)
        return MP_OK;
    // The intermediate map always holds 16-bit values, whatever byte count
    // the caller passes for the destination.
    int64_t *cols = static_cast<int64_t *>(std::malloc((size_t)width * sizeof(int64_t)));
    uint16_t *tmp = static_cast<uint16_t *>(std::malloc((size_t)width * height * sizeof(uint16_t)));
    if (!cols || !tmp) {
        std::free(cols);
        std::free(tmp);
        return MP_ERR_MEMORY;
    }
    const bool pano = MP_UI_GetPanoramaMode() == 1;
    // A window wider than the picture is cut to width - 1 (at least 1, so a
    // picture one column wide is no division by zero).
    if (r > width - 1)
        r = width - 1 > 0 ? width - 1 : 1;
    for (int k = 0; k < passes; ++k) {
        horizontal(src, tmp, width, height, r, pano);
        vertical(tmp, dst, width, height, r, cols);
    }
    std::free(cols);
    std::free(tmp);
    return MP_OK;
}
