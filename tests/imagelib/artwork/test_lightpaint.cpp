// Light drawing: against a plain reference of the edge detector, the glow
// layers and the final blend; one layer without blur, a flat picture, the
// preview scale, threads and in place.
#include "artwork_fixture.h"
#include "MP_kernels.h"

#include <algorithm>
#include <cmath>

using namespace arttest;

namespace {

using LightPaint = Library;

// Rows 0 to 4 take one slider each in column 0. Row 5, the row after the sliders, stays as
// params(5) leaves it, and a test that wants partial opacity writes p[5][1] itself.
std::unique_ptr<MP_Params> lpParams(float intensity, float contrast, float sat, float smooth, float keep)
{
    auto p = params(5);
    p->p[0][0] = intensity;
    p->p[1][0] = contrast;
    p->p[2][0] = sat;
    p->p[3][0] = smooth;
    p->p[4][0] = keep;
    return p;
}

// Works in three steps: edges weighted by gradient strength, layers summed from ever softer copies
// of them, then the blend with the source. The opacity argument is a fraction, while the kernel
// takes a percentage in p[5][1], so 0.4 here matches 40 there.
Pic lpReference(const Pic &src, int W, int H, const MP_Params &p, float opacity = 1.0f)
{
    const float psf = p.previewscalingfactor;
    // For sliders in 0..1, c stays at or below 0.95, which keeps the later division by 1 - c away
    // from zero. f runs from 1 (saturation 0) through 0 (0.5) to -1 (1).
    const float a = 6 * p.p[0][0] * (1 - 0.3f * psf), c = 0.95f * p.p[1][0], f = 1 - 2 * p.p[2][0];
    // The cast truncates: 0.223 gives 3.007, so three layers, and 0.5 gives 5.5, so five.
    const int n = (int)(1 + 9 * p.p[3][0]);
    const float beta = p.p[4][0];
    // Coordinates outside the picture repeat the border pixel, so the 3x3 gradient below needs no
    // special case at the edges.
    auto g = [&](int x, int y) {
        x = std::min(std::max(x, 0), W - 1);
        y = std::min(std::max(y, 0), H - 1);
        const uint16_t *s = &src[((size_t)y * W + x) * 3];
        return (float)(s[0] + s[1] + s[2]) * (1.0f / 65535.0f) / 3.0f;
    };
    Pic edges(src.size()), acc(src.size(), 0);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float gx =
                g(x - 1, y - 1) - g(x + 1, y - 1) + 3 * (g(x - 1, y) - g(x + 1, y)) + g(x - 1, y + 1) - g(x + 1, y + 1);
            const float gy = 3 * g(x, y - 1) + g(x - 1, y - 1) + g(x + 1, y - 1) - g(x - 1, y + 1) - 3 * g(x, y + 1) -
                             g(x + 1, y + 1);
            // Gradients up to c count as no edge. With contrast 0.25, c is 0.2375, and a magnitude
            // of 0.61875 gives 0.5.
            const float u = std::min(std::max((std::sqrt(gx * gx + gy * gy) - c) / (1 - c), 0.0f), 1.0f);
            for (int k = 0; k < 3; ++k) {
                const size_t i = ((size_t)y * W + x) * 3 + k;
                edges[i] = (uint16_t)(int)(src[i] * u);
            }
        }
    for (int i = 0; i < n; ++i) {
        // At full scale the weights are 0.30, 0.29, 0.28 and so on; a scale of 0.25 multiplies
        // them by about 0.31.
        const float w = (0.3f - 0.01f * i) * std::pow(psf, 0.85f);
        for (size_t j = 0; j < acc.size(); ++j)
            acc[j] = (uint16_t)std::min(65535, (int)(acc[j] + edges[j] * w));
        // Adding comes before blurring, so layer 0 is the sharp edge picture. Each blur works in
        // place on the previous result, and none follows the last layer because nothing would read
        // it.
        if (i < n - 1) {
            EXPECT_EQ(
                MP_MT_BlurUnsignedShort3BufferKernelSize((int)(30 * psf), 2, W, H, edges.data(), edges.data(), 6, 6),
                0);
        }
    }
    Pic out(src.size());
    for (size_t px = 0; px < src.size() / 3; ++px) {
        const float A[3] = {acc[3 * px] / 65535.0f, acc[3 * px + 1] / 65535.0f, acc[3 * px + 2] / 65535.0f};
        // The grey mean is mixed in by f: f = 1 leaves a grey glow, f = 0 the layer's own colour,
        // and f = -1 gives 2A minus the mean, which strengthens colour.
        const float m = (A[0] + A[1] + A[2]) * 0.3333f * f;
        for (int k = 0; k < 3; ++k) {
            const float X = src[3 * px + k] / 65535.0f;
            // With f = -1 a weak channel can go negative here; the lower clamp comes after the
            // opacity mix, on the next line.
            const float e = std::min(X * beta + (A[k] * (1 - f) + m) * a, 1.0f);
            const float o = std::min(std::max(X * (1 - opacity) + e * opacity, 0.0f), 1.0f);
            out[3 * px + k] = (uint16_t)(int)(o * 65535.0f);
        }
    }
    return out;
}

TEST_F(LightPaint, MatchesReference)
{
    const int W = 45, H = 38;
    Pic src = randomPic(W, H, 77);
    struct Case {
        float i, c, s, sm, keep, psf;
    } cases[] = {
        {0.75f, 0.25f, 0.5f, 0.223f, 0.0f, 1.0f}, // defaults: three layers
        {0.5f, 0.0f, 1.0f, 0.0f, 0.4f, 1.0f},     // one layer, no blur, stronger colour
        {1.0f, 0.6f, 0.0f, 0.5f, 0.2f, 0.25f},    // grey glow, preview scale
    };
    for (const Case &c : cases) {
        auto p = lpParams(c.i, c.c, c.s, c.sm, c.keep);
        p->previewscalingfactor = c.psf;
        EXPECT_EQ(countDiff(run(MP_calcPixelLightPaint, src, W, H, *p), lpReference(src, W, H, *p), 1), 0) << c.i;
    }
    auto p = lpParams(0.6f, 0.2f, 0.3f, 0.3f, 0.3f);
    p->p[5][1] = 40.0f;
    EXPECT_EQ(countDiff(run(MP_calcPixelLightPaint, src, W, H, *p), lpReference(src, W, H, *p, 0.4f), 1), 0);
}

// No gradient means no glow, so the result is the source times the keep slider: 40000 * 0.5 =
// 20000, and exactly 0 when keep is 0. Contrast 0 puts the edge threshold at 0, so it cannot hide
// a false edge.
TEST_F(LightPaint, FlatPictureKeepsOnlyTheSourceShare)
{
    const int W = 20, H = 14;
    const Pic flat((size_t)W * H * 3, 40000);
    const Pic out = run(MP_calcPixelLightPaint, flat, W, H, *lpParams(0.75f, 0.0f, 0.5f, 0.5f, 0.5f));
    for (uint16_t v : out)
        ASSERT_NEAR(v, 20000, 1);
    const Pic black = run(MP_calcPixelLightPaint, flat, W, H, *lpParams(0.75f, 0.0f, 0.5f, 0.5f, 0.0f));
    EXPECT_EQ(black, Pic(flat.size(), 0));
}

// Smooth 0.3 gives three layers, so two blur rounds take part in the comparison.
TEST_F(LightPaint, SameForThreadsAndInPlace)
{
    const int W = 70, H = 300;
    auto p = lpParams(0.8f, 0.2f, 0.4f, 0.3f, 0.2f);
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelLightPaint, randomPic(W, H, 4), W, H, *p, 5);
}

} // namespace
