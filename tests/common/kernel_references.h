// Point kernels written plainly from their formulas, one pixel or one value
// at a time: what the kernel tests compare the library with, and what the
// step sequences compute a saved result's filters with. Channel values are
// 0..1 unless a function says 16-bit.
#pragma once

#include "MP_calc.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kernelref {

constexpr float kInv = 0.000015259022f; // 1 / 65535

// "Gradationskurve": the gain a pixel of 16-bit luminance index i takes from
// the six points of row 0 (x in the even cells, y in the odd ones), the
// spline through them with end knots at -0.01 and 1.01, divided by the
// luminance; index 0 has gain 0. Every channel is multiplied by it.
float ToneCurveGain(const MP_Params &p, int i);

// "Helligkeit Kontrast Gamma" on one channel value c with the masking
// weight m (the masking curve's value at the pixel's luminance): the offset
// s = 2 (brightness - 0.5) and the stretch k = 2 contrast about mid-grey,
// weighted by m and clamped, then the gamma exponent e of f = 1.99 (1 -
// gamma) + 0.005 (e = f^2 where f >= 1, else f) read at the truncated
// 16-bit value, weighted by m again.
float BasicToolsValue(float c, float brightness, float contrast, float gamma, float m);

// "Vignettierung" of pixel (x, y) of a W x H picture, channels in and out
// 0..1 (not clamped): intensity row 0, falloff row 1, roundness row 2,
// centre row 3 (fractions of the picture), tint row 4 (cells 2..4; a grey
// tint leaves the channels untinted).
void VignettePixel(const MP_Params &p, int W, int H, int x, int y, const float in[3], float out[3]);

// The black and white point stretch of one 16-bit value between the
// levels lo and hi (0..1), truncated to 16 bits.
uint16_t StretchValue(uint16_t v, float lo, float hi);

// The levels of the weighted black and white point from a plain count of
// the n channel values: black is the highest value whose cumulative share
// is at most e, white the first whose share passes 1 - e / 4.
void WeighedLevels(const uint16_t *values, std::size_t n, float e, float &black, float &white);

// The weighted point's blend by opacity (percent) in Q14 fixed point.
uint16_t WeighedBlend(uint16_t source, uint16_t effect, float opacity);

// The layer blend mode `type` of the base colour a (the unfiltered pixel)
// and the effect colour b (the filtered one), channels 0..1, not clamped:
// the modes 0..42 of the blend-mode table; any other number gives b.
void LayerMode(int type, const float a[3], const float b[3], float out[3]);

// The layer blend of a kernel's full task: the mode when type > 0, then a
// mix with a by the opacity (0..1) when that is below 1, each channel
// clamped to 0..1.
void LayerBlend(int type, const float a[3], const float b[3], float opacity, float out[3]);

// The selective geometry of a kernel's geometry row (32 sets of 8 values as
// the editor stores them) on a picture of w x h: the opacity 0..1 of each
// pixel, built as the preparation builds its tables (the shape's x and y
// terms in fixed point, the falloff in 16,384 steps, row lists) and read
// as the full task reads it. `active` tells whether any set is in use.
class GeometryOpacity {
public:
    GeometryOpacity(const float *row, int w, int h);
    bool active() const { return m_active; }
    float at(int x, int y) const;

private:
    struct Set {
        int type;
        std::vector<float> falloff;
        std::vector<int> xs, ys;
    };
    std::vector<Set> m_sets;
    bool m_active = false, m_additive = false;
};

} // namespace kernelref
