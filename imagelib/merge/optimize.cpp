// Single-exposure optimisation: a tone curve of one exponent, found by a
// halving search on a small copy of the preview so that the exposure's
// average luminance meets a target, then applied to the full-size and the
// preview picture; and the latitude curve painters of the options window.
#include "MP_calc.h"
#include "core/mp_core.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Forms the exponent from the first entries a and b of rows 0 and 1 as ((1.5 - b) / (1.5 - a)) to
// the power 1.3. Equal entries give 1; with a = 0.5, b = 1.0 gives about 0.41 and brightens, b = 0
// gives about 1.69 and darkens.
float CurveExponent(const MP_Params *p)
{
    const float k = MP_pow(1.0f - p->p[1][0] + 0.5f, 1.3f) / MP_pow(1.0f - p->p[0][0] + 0.5f, 1.3f);
    // Parameter rows can come from files: a curve that is not one keeps the
    // picture as it is.
    return (std::isfinite(k) && k > 0.0f) ? k : 1.0f;
}

// Pins row 0 to 0.5, which makes the divisor in CurveExponent 1, so e alone sets the curve: 0.5 is
// neutral, more brightens, less darkens. src and dst may be the same buffer.
int ReExpose(int width, int height, const uint16_t *src, uint16_t *dst, float e)
{
    MP_Params params;
    std::memset(&params, 0, sizeof params);
    params.p[0][0] = 0.5f;
    params.p[1][0] = e;
    return MP_calcOptimizeReExposePicture(width, height, const_cast<uint16_t *>(src), dst, 0, 0, &params);
}

std::size_t Pixels(int w, int h) { return w > 0 && h > 0 ? std::size_t(w) * std::size_t(h) : 0; }

} // namespace

extern "C" {

int MP_calcOptimizeReExposePicture(int width, int height, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    if (src == nullptr || dst == nullptr || params == nullptr)
        return MP_ERR_BUFFER;
    const std::size_t n = Pixels(width, height);
    std::unique_ptr<uint16_t[], void (*)(void *)> table(static_cast<uint16_t *>(std::malloc(65536 * 2)), std::free);
    if (!table)
        return MP_ERR_MEMORY;
    const float k = CurveExponent(params);
    // One entry per possible 16-bit sample, so powf runs 65536 times whatever the picture size and
    // no sample can index past the end.
    for (int i = 0; i < 65536; ++i)
        table[i] = uint16_t(int(powf(float(i) * (1.0f / 65535.0f), k) * 65535.0f));
    for (std::size_t i = 0; i < n * 3; ++i)
        dst[i] = table[src[i]];
    return 0;
}

int MP_UI_OptimizeSingleExpose(int fullWidth, int fullHeight, int previewWidth, int previewHeight, uint16_t *full,
                               uint16_t *, float current, float target, uint16_t *preview)
{
    if (preview == nullptr || Pixels(previewWidth, previewHeight) == 0)
        return MP_ERR_BUFFER;
    if (!std::isfinite(current) || !std::isfinite(target))
        return 0;
    int w = previewWidth / 4, h = previewHeight / 4;
    w = w <= 1 ? 2 : w;
    h = h <= 1 ? 2 : h;
    const std::size_t bytes = std::size_t(w) * std::size_t(h) * 6;
    std::unique_ptr<uint16_t[], void (*)(void *)> small(static_cast<uint16_t *>(std::malloc(bytes)), std::free);
    std::unique_ptr<uint16_t[], void (*)(void *)> trial(static_cast<uint16_t *>(std::malloc(bytes)), std::free);
    if (!small || !trial)
        return MP_ERR_MEMORY;
    MP_UI_zoomPreviewPicture(preview, small.get(), float(w), float(h), float(w), float(previewWidth),
                             float(previewHeight), 0.0f, 0.0f, float(previewWidth), float(previewHeight));
    // The unchanged picture is the first candidate: bestE leaves 0.5 only when a trial lands
    // strictly closer to the target than current.
    float best = current, bestE = 0.5f, d = current - target;
    // level is the distance from neutral in steps of 1/128. It starts at 64 and moves by 32, 16,
    // 8, 4, 2 and 1, so it stays in 1..127 over at most seven trials, and e stays below 1.5, where
    // the base of the curve's power would reach zero.
    int step = 64, level = 64;
    while (std::fabs(d) > 0.001f) {
        // Each trial starts from the unmodified small copy; ReExpose works in place here, so the
        // curves would otherwise pile up.
        std::memcpy(trial.get(), small.get(), bytes);
        const float e =
            target > current ? 0.5f + float(level) / 128.0f : (target < current ? 0.5f - float(level) / 128.0f : 0.5f);
        if (ReExpose(w, h, trial.get(), trial.get(), e) != 0)
            return MP_ERR_STEP;
        const float m = MP_UI_GetAverageLuminanceFull(trial.get(), float(w), float(h));
        d = m - target;
        if (std::fabs(best - target) > std::fabs(d)) {
            best = m;
            bestE = e;
        }
        step = std::abs(step) == 1 ? 0 : std::abs(step) / 2;
        if (m >= target)
            step = -step;
        // A result at or above the target has made step negative, which lowers level when
        // brightening and raises it when darkening. Brightening to 0.45: level 64 (e 1.0)
        // measuring 0.50 leads to 32 (e 0.75), and 0.40 there leads to 48 (e 0.875).
        level = current > target ? level - step : level + step;
        if (step == 0)
            break;
    }
    if (bestE != 0.5f) {
        if (full != nullptr && Pixels(fullWidth, fullHeight) > 0 &&
            ReExpose(fullWidth, fullHeight, full, full, bestE) != 0)
            return MP_ERR_STEP;
        if (ReExpose(previewWidth, previewHeight, preview, preview, bestE) != 0)
            return MP_ERR_STEP;
    }
    return 0;
}

namespace {

// The first row of column i that the latitude curve fills, 0..height.
int CurveRow(int i, int width, int height, float exponent)
{
    // Row 0 is the top. With height 100 and exponent 2, the middle column gives (1 - 0.25) * 100 =
    // 75, so rows 75..99 are filled.
    const float v = (1.0f - MP_pow(float(i) / float(width), exponent)) * float(height);
    // The negated test also catches NaN, which must not reach the int conversion below.
    if (!(v > 0.0f))
        return 0;
    return v >= float(height) ? height : int(v);
}

} // namespace

int MP_UI_argb_paintOptimizeLatitudeExponent(uint32_t *argb, int width, int height, int pitch, float exponent)
{
    if (argb == nullptr)
        return MP_ERR_BUFFER;
    if (width <= 0 || height <= 0 || pitch < width)
        return 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            argb[std::size_t(y) * pitch + x] = 0xFF2E2E2Eu;
    for (int i = 0; i < width; ++i) {
        const uint32_t g = uint32_t(int(float(i) / float(width) * 255.0f));
        for (int j = CurveRow(i, width, height, exponent); j < height; ++j)
            argb[std::size_t(j) * pitch + i] = 0xFF000000u | g << 16 | g << 8 | g;
    }
    return 0;
}

// Unlike the ARGB painter this draws no background, so rows above the curve keep what the buffer
// held. pitch counts pixels of three samples, not bytes.
int MP_UI_paintOptimizeLatitudeExponent(uint16_t *rgb, int width, int height, int pitch, float exponent)
{
    if (rgb == nullptr)
        return MP_ERR_BUFFER;
    if (width <= 0 || height <= 0 || pitch < width)
        return 0;
    for (int i = 0; i < width; ++i) {
        const uint16_t g = uint16_t(int(float(i) / float(width) * 65535.0f));
        for (int j = CurveRow(i, width, height, exponent); j < height; ++j) {
            uint16_t *p = rgb + (std::size_t(j) * pitch + i) * 3;
            p[0] = p[1] = p[2] = g;
        }
    }
    return 0;
}

} // extern "C"
