// De-ghosting: three-valued bitmaps (dark, bright, don't care) that ignore
// exposure differences, the block-by-block comparison of an exposure with the
// reference from large blocks to small, and the negative manual weights
// painted with the round brush where something moved. Several exposures are
// de-ghosted at once, one job each, so a job touches only its own buffers and
// maps and reads the library's settings without changing them.
#include "merge/mp_brush.h"

#include "MP_calc.h"
#include "core/mp_core.h"
#include "core/mp_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// MP_CalcDeGhost compares these codes byte for byte with the reference bitmap, so both bitmaps
// must be built with the same three values.
constexpr unsigned char kDark = 0, kBright = 1, kDontCare = 2;
// Taken from the array itself, so the loop over the manual maps follows a change of the struct.
// sizeof does not evaluate its operand, so the null pointer is not read.
constexpr int kSlots =
    int(sizeof(((MP_HDR_DATA *)nullptr)->manualweightmap) / sizeof(((MP_HDR_DATA *)nullptr)->manualweightmap[0]));

struct Weights {
    int r, g, b;
};

// Turns the float weights into fixed point where 16384 stands for 1.0: 0.25 becomes 4096. Weights
// above 1 are held at 16384; zero, negative and NaN weights fail both tests and become 0.
Weights ReadWeights()
{
    float wr = 0.0f, wg = 0.0f, wb = 0.0f;
    MP_UI_GetLuminanzConvRGB(&wr, &wg, &wb);
    auto k = [](float w) { return w > 0.0f && w <= 1.0f ? int(w * 16384.0f) : (w > 1.0f ? 16384 : 0); };
    return {k(wr), k(wg), k(wb)};
}

// With weights adding up to 1 the result fits 30 bits, but they may add up to more, so the sum can
// leave the range of a 32-bit int. Callers shift by 16 for a 14-bit bin or by 22 for 8 bits.
inline int64_t L30(const uint16_t *p, const Weights &k)
{
    return int64_t(k.r) * p[0] + int64_t(k.g) * p[1] + int64_t(k.b) * p[2];
}

// The value a local method compares: 8-bit luminance (method 0) or the
// member's own measure.
inline int LocalValue(const uint16_t *p, const Weights &k, int method)
{
    // The result has to stay within 0 to 255 in every branch, because the local bitmap stores it
    // in a uint8_t.
    switch (method) {
    // White gives 4 x 65535 = 262140, and 262140 >> 10 is 255.
    case 1: return (p[0] + 2 * p[1] + p[2]) >> 10;
    case 2: return std::max({p[0], p[1], p[2]}) >> 8;
    case 3: return (std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]})) >> 8;
    // The cap matters when the weights add up to more than 1; with a sum of 1, white gives 255
    // anyway.
    default: return int(std::min<int64_t>(L30(p, k) >> 22, 255));
    }
}

// The radius of a diamond, not of a square: 6, 5 and 4 cover 85, 61 and 41 pixels away from the
// borders.
inline int LocalRadius(int method) { return method == 1 ? 6 : (method == 2 ? 5 : 4); }

// Zero means nothing to do, so callers need only one test. Widening before the product keeps large
// pictures from overflowing int.
std::size_t Pixels(int w, int h)
{
    if (w <= 0 || h <= 0)
        return 0;
    return std::size_t(w) * std::size_t(h);
}

} // namespace

extern "C" {

// The value is stored as given; MP_convertToDeGhostMTBlocal replaces one outside 0 to 3 with 0.
void MP_UI_SetDeGhostLocalMethod(int method)
{
    __atomic_store_n(&MP_deghostlocalmethod, method, __ATOMIC_RELAXED);
    MP_LogTrace("DeGhostLocalMethod: %d\n", method);
}

// Uses one pair of thresholds for the whole picture, near the 45th and 55th percentile of a
// luminance histogram. Null or empty input leaves the bitmap untouched and reports 0 and 1, which
// MP_CalcDeGhost takes as unusable.
void MP_convertToDeGhostMTB(uint16_t *picture, unsigned char *bitmap, int w, int h, float *t45, float *t55)
{
    float lo45 = 0.0f, hi55 = 1.0f;
    const std::size_t n = Pixels(w, h);
    if (picture != nullptr && bitmap != nullptr && n > 0) {
        const Weights k = ReadWeights();
        auto index = [&](const uint16_t *p) { return int(std::min<int64_t>(L30(p, k) >> 16, 16383)); };
        std::vector<uint32_t> hist(16384, 0);
        // The histogram samples a grid: a width of 4000 gives a step of 10 and 400 samples per
        // row, while widths below 800 are read in full. The bitmap is still written for every
        // pixel.
        const int sx = std::max(1, w / 400), sy = std::max(1, h / 400);
        int64_t N = 0;
        for (int y = 0; y < h; y += sy)
            for (int x = 0; x < w; x += sx, ++N)
                ++hist[index(picture + (std::size_t(y) * w + x) * 3)];
        const int64_t c45 = N * 45 / 100, c55 = N * 55 / 100;
        int64_t S = 0;
        // A threshold is the bin just before the one where the running count reaches its target.
        // With 30, 20 and 50 samples in bins 0 to 2 the targets are 45 and 55: bin 1 brings the
        // count to 50, so the lower is 0; bin 2 passes 55, so the upper is 1. If bin 0 alone
        // reaches a target, the default stays.
        for (int i = 0; i < 16383; ++i) {
            S += hist[i];
            const int64_t next = S + hist[i + 1];
            if (S < c45 && c45 <= next)
                lo45 = float(i) / 16383.0f;
            if (S < c55 && c55 <= next)
                hi55 = float(i) / 16383.0f;
        }
        const int lo = int(lo45 * 16383.0f), hi = int(hi55 * 16383.0f);
        std::vector<unsigned char> table(16384);
        for (int i = 0; i < 16384; ++i)
            table[i] = i > hi ? kBright : (i >= lo ? kDontCare : kDark);
        for (std::size_t i = 0; i < n; ++i)
            bitmap[i] = table[index(picture + i * 3)];
    }
    if (t45)
        *t45 = lo45;
    if (t55)
        *t55 = hi55;
}

// Judges each pixel against the 45th and 55th percentile of its own neighbourhood, so the
// thresholds vary over the picture. The outputs are therefore fixed at 0.45 and 0.55, which pass
// the range test in MP_CalcDeGhost.
void MP_convertToDeGhostMTBlocal(uint16_t *picture, unsigned char *bitmap, int w, int h, float *t45, float *t55)
{
    const std::size_t n = Pixels(w, h);
    if (picture != nullptr && bitmap != nullptr && n > 0) {
        int method = MP_UI_GetDeGhostLocalMethod();
        if (method < 0 || method > 3)
            method = 0;
        const Weights k = ReadWeights();
        const int R = LocalRadius(method);
        // The per-pixel values once; without memory they are computed on the fly.
        std::vector<uint8_t> values;
        try {
            values.resize(n);
            for (std::size_t i = 0; i < n; ++i)
                values[i] = uint8_t(LocalValue(picture + i * 3, k, method));
        } catch (...) {
            values.clear();
        }
        // An empty vector marks the fallback; n is above 0 here, so a filled one cannot be
        // mistaken for it.
        auto valueAt = [&](std::size_t i) {
            return values.empty() ? LocalValue(picture + i * 3, k, method) : int(values[i]);
        };
        std::vector<uint8_t> window(std::size_t(2 * R + 1) * (2 * R + 1));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int u = 0;
                // Each row away from the centre loses one pixel on both sides, and parts outside
                // the picture are dropped, not repeated. In a corner with radius 4 this leaves 5 +
                // 4 + 3 + 2 + 1 = 15 values.
                for (int j = -R; j <= R; ++j) {
                    const int yy = y + j;
                    if (yy < 0 || yy >= h)
                        continue;
                    const int q = R - std::abs(j);
                    const int xa = std::max(x - q, 0), xb = std::min(x + q, w - 1);
                    for (int xx = xa; xx <= xb; ++xx)
                        window[u++] = uint8_t(valueAt(std::size_t(yy) * w + xx));
                }
                // The first bin whose running count exceeds c is the value at
                // sorted position c.
                const int c45 = u * 45 / 100, c55 = u * 55 / 100;
                // The centre pixel is in the window, so u is at least 1 and both positions are
                // valid; 41 values give positions 18 and 22. The second call can reuse the window
                // because the first only reorders it.
                std::nth_element(window.begin(), window.begin() + c45, window.begin() + u);
                const int lower = window[c45];
                std::nth_element(window.begin(), window.begin() + c55, window.begin() + u);
                const int upper = std::max(lower, int(window[c55]));
                const int v = valueAt(std::size_t(y) * w + x);
                unsigned char b;
                // Luminance near the ends gives no verdict: 248 and above is not called bright,
                // below 9 not dark. With thresholds 100 and 120, 200 is bright but 250 is don't
                // care.
                if (method == 0)
                    b = (v > upper && v < 248) ? kBright : ((v >= lower || v < 9) ? kDontCare : kDark);
                else
                    b = v > upper ? kBright : (v < lower ? kDark : kDontCare);
                bitmap[std::size_t(y) * w + x] = b;
            }
    }
    if (t45)
        *t45 = 0.45f;
    if (t55)
        *t55 = 0.55f;
}

// Returns 1 when at least one block was painted, 0 when nothing was, and MP_ERR_MEMORY without the
// bitmap buffer. The reference bitmap must have the preview's size; it is only read.
int MP_CalcDeGhost(int width, int height, int fullWidth, int fullHeight, uint16_t *picture,
                   unsigned char *referenceBitmap, float strength, int16_t *previewManual, int16_t *fullManual)
{
    const std::size_t n = Pixels(width, height);
    if (picture == nullptr || referenceBitmap == nullptr || n == 0)
        return 0;
    // Every job paints with the round brush itself: the library's brush
    // setting belongs to the user, and jobs running side by side must not
    // save and restore it over each other.
    unsigned char *own = static_cast<unsigned char *>(std::malloc(n));
    if (own == nullptr)
        return MP_ERR_MEMORY;
    // Written as a negated test so that NaN also becomes 0.
    if (!(strength > 0.0f))
        strength = 0.0f;
    strength = std::min(strength, 1.0f);
    const bool local = MP_UI_GetDeGhostLocalMode() != 0;
    float t45 = 0.0f, t55 = 1.0f;
    if (local)
        MP_convertToDeGhostMTBlocal(picture, own, width, height, &t45, &t55);
    else
        MP_convertToDeGhostMTB(picture, own, width, height, &t45, &t55);
    // More strength lowers the share of mismatches a block needs: from 0.18 to 0.12 in local mode,
    // from 0.14 to 0.08 otherwise.
    const float minError = (local ? 0.18f : 0.14f) - 0.06f * strength;
    MP_LogTrace("DeGhost MinError: %f - mtb45: %f / mtb55: %f \r\n", double(minError), double(t45), double(t55));
    // A threshold this close to either end means the picture is almost wholly dark or bright, or
    // that no threshold was found, so its bitmap is not compared.
    if (t45 <= 0.02f || t45 >= 0.98f || t55 <= 0.02f || t55 >= 0.98f) {
        std::free(own);
        return 0;
    }
    // Full-size positions follow the preview scaling factor; one that cannot
    // scale (0 or not a number) gives way to the two sizes' ratio.
    float f = MP_UI_GetPreviewScalingFactor();
    if (!(f > 0.0f) || !std::isfinite(f))
        f = fullWidth > 0 ? float(width) / float(fullWidth) : 1.0f;
    const bool panorama = MP_UI_GetPainterPanoramaMode() != 0;
    const int method = MP_UI_GetDeGhostLocalMethod();
    static const int kSizes[] = {16, 14, 12, 10, 8, 6, 4, 2, 1};
    // Seven steps end at blocks of 4 pixels; local method 3 goes on to 2 and 1.
    const int steps = (local && method == 3) ? 9 : 7;
    int result = 0;
    for (int step = 0; step < steps; ++step) {
        const int s = kSizes[step];
        // The brush reaches well past its block and shrinks more slowly than it: 66 for a block of
        // 16, about 21.8 for a block of 4.
        const float radius = 66.0f * std::pow(float(s) * 0.0625f, 0.8f);
        for (int by = 0; by < height; by += s)
            for (int bx = 0; bx < width; bx += s) {
                const int ex = std::min(bx + s, width), ey = std::min(by + s, height);
                int mismatches = 0, dontCare = 0;
                for (int y = by; y < ey; ++y)
                    for (int x = bx; x < ex; ++x) {
                        const unsigned char r = referenceBitmap[std::size_t(y) * width + x];
                        const unsigned char t = own[std::size_t(y) * width + x];
                        if (r == t)
                            dontCare += r == kDontCare;
                        else if (r == kDontCare || t == kDontCare)
                            ++dontCare;
                        else
                            ++mismatches;
                    }
                // Blocks cut by the right or bottom border are measured by the pixels they really
                // have. For a full block of 16 with minError 0.11, at least 29 of 256 pixels must
                // mismatch and at most 166 may be don't care.
                const float total = float((ex - bx) * (ey - by));
                const float error = float(mismatches) / total;
                if (!(error > minError && float(dontCare) / total < 0.65f))
                    continue;
                // Takes the block out of later, smaller steps, which would otherwise find the same
                // mismatches and paint them again.
                for (int y = by; y < ey; ++y)
                    for (int x = bx; x < ex; ++x)
                        own[std::size_t(y) * width + x] = kDontCare;
                // The fourth root lifts small errors: at strength 1 an error of 0.1296 already
                // paints -0.6.
                const float value = -strength * std::pow(error, 0.25f);
                const float cx = float(bx + s / 2), cy = float(by + s / 2);
                mpbrush::Paint(0, width, height, previewManual, cx, cy, radius, value);
                // The same stroke one width to either side lets a brush that crosses the left or
                // right border continue at the opposite one.
                if (panorama) {
                    mpbrush::Paint(0, width, height, previewManual, cx + float(width), cy, radius, value);
                    mpbrush::Paint(0, width, height, previewManual, cx - float(width), cy, radius, value);
                }
                // f is preview size over full size, so dividing enlarges: with f = 0.25, position
                // 100 becomes 400.
                const float fx = cx / f, fy = cy / f, fr = radius / f;
                mpbrush::Paint(0, fullWidth, fullHeight, fullManual, fx, fy, fr, value);
                if (panorama) {
                    mpbrush::Paint(0, fullWidth, fullHeight, fullManual, fx + float(fullWidth), fy, fr, value);
                    mpbrush::Paint(0, fullWidth, fullHeight, fullManual, fx - float(fullWidth), fy, fr, value);
                }
                result = 1;
            }
    }
    std::free(own);
    return result;
}

// Folds the manual maps of a job into its depth map: negative weights add up at half size, and the
// largest positive one is taken off. Table values of -20000, -30000 and 5000 give 10000 + 15000 -
// 5000 = 20000. Only the given rows are written.
void MP_task_CalcDeGhostSumManualWeights(MP_HDR_DATA *job, int firstRow, int endRow)
{
    if (job == nullptr || job->depthmap == nullptr || job->width <= 0 || job->height <= 0)
        return;
    const int y0 = std::max(firstRow, 0), y1 = std::min(endRow, int(job->height));
    const std::size_t W = std::size_t(job->width);
    for (int y = y0; y < y1; ++y)
        for (std::size_t x = 0; x < W; ++x) {
            const std::size_t i = std::size_t(y) * W + x;
            int f = 0, s = 0;
            for (int k = 0; k < kSlots; ++k) {
                if (job->manualweightmap[k] == nullptr)
                    continue;
                // The offset moves the int16_t range to table indices 0 to 65535.
                const int v = MP_mwtemp_table[int(job->manualweightmap[k][i]) + 32768];
                if (v >= 0)
                    f = std::max(f, v);
                else
                    s += -v / 2;
            }
            // The sum is capped before the positive weight is taken off, so that weight keeps its
            // full effect: 50000 and 10000 give 22767.
            job->depthmap[i] = uint16_t(std::max(0, std::min(s, 32767) - f));
        }
}

// Scales each pixel in place so that its channel sum moves towards the reference's, as far as the
// manual weight says. One factor serves the three channels, which keeps their proportions until
// one clips. A second run would start from the changed picture.
void MP_task_CalcDeGhostLuminanceBalance(MP_HDR_DATA *job, int firstRow, int endRow)
{
    if (job == nullptr || job->picture[0] == nullptr || job->reference == nullptr ||
        job->manualweightmap[0] == nullptr || job->width <= 0 || job->height <= 0)
        return;
    const int y0 = std::max(firstRow, 0), y1 = std::min(endRow, int(job->height));
    const std::size_t W = std::size_t(job->width);
    uint16_t *picture = job->picture[0];
    const uint16_t *reference = job->reference;
    const int16_t *manual = job->manualweightmap[0];
    for (int y = y0; y < y1; ++y)
        for (std::size_t x = 0; x < W; ++x) {
            const std::size_t i = std::size_t(y) * W + x;
            uint16_t *p = picture + i * 3;
            // Black has no ratio and would divide by zero; it stays as it is.
            const int sum = int(p[0]) + int(p[1]) + int(p[2]);
            if (sum == 0)
                continue;
            const uint16_t *r = reference + i * 3;
            const float ratio = float(int(r[0]) + int(r[1]) + int(r[2])) / float(sum);
            const float l = float(manual[i]) / 16383.0f;
            // Blends between no change and the full ratio: with ratio 2 and l = 0.5 the factor is
            // 1.5. From l = 1 upwards it is the ratio itself.
            const float factor = ratio * std::min(l, 1.0f) + (l <= 1.0f ? 1.0f - l : 0.0f);
            for (int c = 0; c < 3; ++c)
                p[c] = uint16_t(std::clamp(float(p[c]) * factor, 0.0f, 65535.0f));
        }
}

int MP_CalcDeGhostLuminanceBalance(void) { return 0; }

} // extern "C"
