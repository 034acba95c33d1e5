/*
 * Computes reference values for tone, vignette, level, blend and geometry steps in plain scalar
 * arithmetic. The free functions keep no state; LayerBlend runs LayerMode first and then applies
 * opacity and clamping to its unclamped result. GeometryOpacity is the one that holds state: its
 * constructor turns the parameter row into per-column, per-row and falloff tables, and at() only
 * reads them, so pixels can be queried in any order.
 */
#include "kernel_references.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kernelref {

float ToneCurveGain(const MP_Params &p, int i)
{
    // The division by the luminance below has no value at index 0.
    if (i == 0)
        return 0.0f;
    const float *k = p.p[0];
    const float c = MP_cubicSpline(1, (float)i / 65535.0f, -0.01f, k[2], k[4], k[6], k[8], 1.01f, k[1], k[3], k[5],
                                   k[7], k[9], k[11]);
    // A spline value of 0.5 at a luminance of 0.25 gives a gain of 2.
    return c / ((float)i * kInv);
}

float BasicToolsValue(float c, float brightness, float contrast, float gamma, float m)
{
    // All three settings at 0.5 are neutral: s = 0, k = 1, f = 1 and e = 1. The added 0.005 keeps
    // the exponent above zero at gamma 1.
    const float s = (brightness - 0.5f) * 2, k = contrast * 2, f = (1 - gamma) * 1.99f + 0.005f, e = f >= 1 ? f * f : f;
    float t = ((c + s * m - 0.5f) * k + 0.5f) * m + c * (1 - m);
    // The clamp keeps the cast below within 16 bits and the base of the power non-negative.
    t = std::min(1.0f, std::max(0.0f, t));
    return c * (1 - m) + m * std::pow((float)(int)(t * 65535) / 65535.0f, e);
}

void VignettePixel(const MP_Params &p, int W, int H, int x, int y, const float in[3], float out[3])
{
    // A setting of 0..1 gives c from -1.95 to 1.95; its sign chooses between darkening and
    // brightening away from the centre.
    const float c = (p.p[0][0] - 0.5f) * 3.9f, n = 3 * std::pow(1 + 5 * p.p[1][0], 2.0f), a = p.p[2][0];
    const float M = (float)std::min(W, H);
    // With a = 1 distances are fractions of each side, so the shape follows the picture's
    // proportions; with a = 0 both axes are measured against the shorter side and it is a circle.
    // For 300 x 200 the x factor is then 1.5 and the y factor 1.
    const float xq = ((float)x / W - p.p[3][0]) * (a + (1 - a) * W / M);
    const float yq = ((float)y / H - p.p[3][1]) * (a + (1 - a) * H / M);
    const float D = std::max(0.05f, 2 - std::fabs(c));
    const float F = std::pow(D / std::sqrt(xq * xq + yq * yq + D * D), n);
    // F is 1 at the centre and falls outwards; the tint is absent from F = 0.75 up and complete
    // from 0.25 down.
    const float t = std::min(1.0f, std::max(0.0f, (F - 0.25f) * 2));
    const float L = p.lumr * in[0] + p.lumg * in[1] + p.lumb * in[2];
    // At c = 0 the strength s is 0 and the pixel comes out unchanged. Beyond |c| = 0.5 it exceeds
    // 1, so the mix below extrapolates past the scaled colour.
    const float s = std::sqrt(std::fabs(2 * c)), q = c > 0 ? 1 / F : F;
    // A grey tint (white included) tints nothing.
    const bool grey = p.p[4][2] == p.p[4][3] && p.p[4][3] == p.p[4][4];
    for (int k = 0; k < 3; ++k) {
        const float T = grey ? in[k] : in[k] * t + (1 - t) * L * p.p[4][2 + k];
        out[k] = in[k] * (1 - s) + T * s * q;
    }
}

uint16_t StretchValue(uint16_t v, float lo, float hi)
{
    const float d = ((float)v * kInv - lo) * (1.0f / (hi - lo));
    // The range tests come before the cast so that it only sees values that fit; d = 0.5 gives
    // 32767, the fraction being dropped.
    return d < 0 ? 0 : (d > 1 ? 65535 : (uint16_t)(int)(d * 65535.0f));
}

// Reads both levels off a running sum over the histogram. With 8 values and e = 0.25, black ends
// one level below the third smallest value (if that is above 0), and white is the largest, as 7/8
// does not pass 0.9375.
void WeighedLevels(const uint16_t *values, std::size_t n, float e, float &black, float &white)
{
    std::vector<long long> h(65536, 0);
    for (std::size_t i = 0; i < n; ++i)
        ++h[values[i]];
    // These defaults stay when no level qualifies: black if level 0 alone already holds more than
    // the share e, white if e is 0, since no share exceeds 1.
    black = 0;
    white = 1;
    bool found = false;
    long long S = 0;
    for (int v = 0; v < 65536; ++v) {
        S += h[v];
        const double f = (double)S / (double)n;
        if (f <= e)
            black = v / 65535.0f;
        if (!found && f > 1.0 - 0.25 * e) {
            white = v / 65535.0f;
            found = true;
        }
    }
}

uint16_t WeighedBlend(uint16_t source, uint16_t effect, float opacity)
{
    const int k = (int)(16384 * (opacity / 100.0f));
    // The weights add up to 16384, so for opacities of 0..100 the sum stays below 2^31. At 50
    // percent, 100 and 201 give 150, rounded down.
    return (uint16_t)((source * (16384 - k) + effect * k) >> 14);
}

void LayerMode(int type, const float a3[3], const float b3[3], float out[3])
{
    const float e = 0.001f;
    // These whole-pixel figures are taken once, before the channel loop, so every channel is mixed
    // with the same weight. dev is near 0 for a grey base and grows with its colourfulness.
    const float q0 = 0.333f * (a3[0] + a3[1] + a3[2]), qb = 0.333f * (b3[0] + b3[1] + b3[2]);
    const float dev = 0.333f * (std::fabs(q0 - a3[0]) + std::fabs(q0 - a3[1]) + std::fabs(q0 - a3[2]));
    // An effect of 0.5 in all channels counts as dark, because the factor makes its mean 0.499995.
    const bool brightEffect = 0.33333f * (b3[0] + b3[1] + b3[2]) >= 0.5f;
    auto mix = [](float a, float b, float t) { return a * (1 - t) + b * t; };
    // The e in the divisors here and in the modes below avoids a division by zero at a = 0 or a =
    // 1; results can still lie far outside 0..1.
    auto vivid = [e](float a, float b) { return a <= 0.5f ? 1 - (1 - b) / (2 * a + e) : b / (2 * (1 - a) + e); };
    for (int c = 0; c < 3; ++c) {
        const float a = a3[c], b = b3[c];
        float r = b;
        switch (type) {
        case 1: r = std::max(a, b); break;
        case 2: r = std::min(a, b); break;
        case 3: r = a * b; break;
        case 4: r = (a + b) * 0.5f; break;
        case 5: r = std::sqrt(a * b * (a + b) * 0.5f); break;
        case 6: r = 2 * (b - a) + a; break;
        case 7: r = std::fabs(b - a); break;
        case 8: r = 1 - std::fabs(1 - b - a); break;
        case 9: r = 1 - (1 - a) * (1 - b); break;
        case 10: r = a + b - 2 * a * b; break;
        case 11: r = a < b ? a * a / (b + e) : b * b / (a + e); break;
        case 12: {
            // A negative effect value would make the square root NaN.
            const float q = std::max(b, 0.0f);
            r = a <= 0.5f ? q + (2 * a - 1) * (q - q * q) : q + (2 * a - 1) * (std::sqrt(q) - q);
            break;
        }
        case 13: r = a <= 0.5f ? 2 * a * b : 1 - 2 * (1 - a) * (1 - b); break;
        case 14: r = b / (1 - a + e); break;
        case 15: r = 1 - (1 - b) / (a + e); break;
        case 16: r = a + b; break;
        case 17: r = a + b - 1; break;
        case 18: r = b + 2 * a - 1; break;
        case 19: r = vivid(a, b); break;
        // Holds b within 2a - 1 .. 2a: for a = 0.7 and b = 0.2 the result is 0.4.
        case 20: r = b < 2 * a - 1 ? 2 * a - 1 : (b > 2 * a ? 2 * a : b); break;
        case 21: r = vivid(a, b) < 0.5f ? 0.0f : 1.0f; break;
        case 22: r = b * b / (1 - a + e); break;
        case 23: r = a * a / (std::max(0.0f, 1 - b) + e); break;
        case 24: r = std::min(a, b) - std::max(a, b) + 1; break;
        case 25: r = b / (a + e); break;
        case 26: r = std::sqrt(a * a * a + b * b * b); break;
        case 27: r = std::sqrt(0.5f * (a * a + b * b)); break;
        case 28: r = b - 0.5f * (qb - a); break;
        case 29: r = b + 0.5f * (qb - a); break;
        case 30: r = brightEffect ? 1 - 2 * (1 - a) * (1 - b) : 2 * a * b; break;
        case 31: r = a + b * (1 - b); break;
        case 32: r = mix(a, b, 1 - q0); break;
        case 33: r = mix(a, b, 1 - 2 * std::fabs(0.5f - q0)); break;
        case 34: r = mix(a, b, q0); break;
        case 35: r = mix(a, b, std::pow(1 - dev, 4.0f)); break;
        case 36: r = mix(a, b, std::pow(dev, 0.25f)); break;
        case 37: r = c == 0 ? b : a; break;
        case 38: r = c == 1 ? b : a; break;
        case 39: r = c == 2 ? b : a; break;
        case 40: r = c == 0 ? a : b; break;
        case 41: r = c == 1 ? a : b; break;
        case 42: r = c == 2 ? a : b; break;
        default: break;
        }
        out[c] = r;
    }
}

void LayerBlend(int type, const float a[3], const float b[3], float opacity, float out[3])
{
    float f[3] = {b[0], b[1], b[2]};
    if (type > 0)
        LayerMode(type, a, b, f);
    // Clamping follows the mix: a mode result of 1.6 over a base of 0.2 at opacity 0.5 gives 0.9,
    // whereas clamping first would give 0.6.
    for (int c = 0; c < 3; ++c) {
        float v = opacity < 1.0f ? f[c] * opacity + a[c] * (1 - opacity) : f[c];
        out[c] = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    }
}

namespace {
constexpr int kOne = 1 << 28; // distance 1 in fixed point
constexpr int kOut = 1 << 29; // outside the set's extent
} // namespace

GeometryOpacity::GeometryOpacity(const float *row, int w, int h)
{
    for (int i = 0; i < 32; ++i) {
        const float *v = row + 8 * i;
        if (v[0] == 0.0f)
            continue;
        m_active = true;
        Set s;
        s.type = int(v[0]);
        // The 0.001 share keeps the extent above zero, so a size of 0 does not divide by zero.
        const float sx = 1.0f / ((0.999f * v[1] + 0.001f) * float(w));
        const float sy = 1.0f / ((0.999f * v[2] + 0.001f) * float(h));
        const float f = (1.0f - v[3]) * 1.999f + 0.001f;
        const float g = 0.999f * v[4] + 0.001f;
        // The exponent of |x|^shape + |y|^shape < 1: about 1 is a diamond, 2 an ellipse, and 18,
        // at a setting of 1, nearly a rectangle.
        const float shape = g < 0.5f ? 2 * g + 1 : (8 * (g - 0.5f)) * (8 * (g - 0.5f)) + 2;
        const float cx = v[6] * float(w), cy = v[7] * float(h);
        s.falloff.resize(16384);
        for (int k = 0; k < 16384; ++k) {
            // The factor 16385 instead of 16384 makes the last entry land on d = 1, where the
            // falloff reaches 0.
            const float d = float(k) * 16385.0f / float(kOne);
            s.falloff[std::size_t(k)] = std::pow(1.0f - std::pow(d, 1.0f / (0.08f * shape + 0.92f)), f) * v[5];
        }
        auto term = [shape](float d) { return d <= 1.0f ? int(std::pow(d, shape) * float(kOne)) : kOut; };
        for (int x = 0; x < w; ++x)
            s.xs.push_back(term(std::fabs(float(x) - cx) * sx));
        for (int y = 0; y < h; ++y)
            s.ys.push_back(term(std::fabs(float(y) - cy) * sy));
        if (s.type == 1)
            m_additive = true;
        m_sets.push_back(std::move(s));
    }
}

float GeometryOpacity::at(int x, int y) const
{
    // -1 marks that no set of the kind covers the pixel, which differs from being covered with a
    // value of 0.
    float a = -1.0f, b = -1.0f;
    for (const Set &s : m_sets) {
        if (s.type != 1 && s.type != 2)
            continue;
        if (s.ys[std::size_t(y)] > kOne - 1 || s.xs[std::size_t(x)] > kOne - 1)
            continue;
        const int t = s.xs[std::size_t(x)] + s.ys[std::size_t(y)];
        if (t > kOne - 1)
            continue;
        float &m = s.type == 1 ? a : b;
        // Overlapping sets of one kind do not add up; the strongest counts. The shift maps t below
        // 2^28 to the table's 0..16383, for example 2^27 to 8192.
        m = std::max(m, s.falloff[std::size_t(t >> 14)]);
    }
    // Outside all type 1 sets the opacity is 0 if such sets exist, else 1, so type 2 sets alone
    // cut holes into a full picture.
    if (a < 0.0f)
        a = m_additive ? 0.0f : 1.0f;
    const float o = b >= 0.0f ? a - b : a;
    return o < 0.0025f ? 0.0f : std::min(o, 1.0f);
}

} // namespace kernelref
