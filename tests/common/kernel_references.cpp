#include "kernel_references.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kernelref {

float ToneCurveGain(const MP_Params &p, int i)
{
    if (i == 0)
        return 0.0f;
    const float *k = p.p[0];
    const float c = MP_cubicSpline(1, (float)i / 65535.0f, -0.01f, k[2], k[4], k[6], k[8], 1.01f, k[1], k[3], k[5],
                                   k[7], k[9], k[11]);
    return c / ((float)i * kInv);
}

float BasicToolsValue(float c, float brightness, float contrast, float gamma, float m)
{
    const float s = (brightness - 0.5f) * 2, k = contrast * 2, f = (1 - gamma) * 1.99f + 0.005f, e = f >= 1 ? f * f : f;
    float t = ((c + s * m - 0.5f) * k + 0.5f) * m + c * (1 - m);
    t = std::min(1.0f, std::max(0.0f, t));
    return c * (1 - m) + m * std::pow((float)(int)(t * 65535) / 65535.0f, e);
}

void VignettePixel(const MP_Params &p, int W, int H, int x, int y, const float in[3], float out[3])
{
    const float c = (p.p[0][0] - 0.5f) * 3.9f, n = 3 * std::pow(1 + 5 * p.p[1][0], 2.0f), a = p.p[2][0];
    const float M = (float)std::min(W, H);
    const float xq = ((float)x / W - p.p[3][0]) * (a + (1 - a) * W / M);
    const float yq = ((float)y / H - p.p[3][1]) * (a + (1 - a) * H / M);
    const float D = std::max(0.05f, 2 - std::fabs(c));
    const float F = std::pow(D / std::sqrt(xq * xq + yq * yq + D * D), n);
    const float t = std::min(1.0f, std::max(0.0f, (F - 0.25f) * 2));
    const float L = p.lumr * in[0] + p.lumg * in[1] + p.lumb * in[2];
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
    return d < 0 ? 0 : (d > 1 ? 65535 : (uint16_t)(int)(d * 65535.0f));
}

void WeighedLevels(const uint16_t *values, std::size_t n, float e, float &black, float &white)
{
    std::vector<long long> h(65536, 0);
    for (std::size_t i = 0; i < n; ++i)
        ++h[values[i]];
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
    return (uint16_t)((source * (16384 - k) + effect * k) >> 14);
}

} // namespace kernelref
