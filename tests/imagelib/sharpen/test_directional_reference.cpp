// Directional sharpen and directional blur against a plain per-pixel loop
// written from their formulas: the segment a quarter of the drawn line long
// centred on the pixel, its step and sample count, the truncated sample
// positions clamped to the picture (columns wrapping in panorama mode), the
// integer channel sums turned into the mean, the curve over the luminance,
// the 0.65 power push (sharpen) or the glow mix (blur), the layer clamp and
// the 16-bit store.
//
// The sample position is walked by adding the increment per sample, as the
// formulas describe it, so the truncated positions are the same as the
// kernel's and the comparison is exact.
#include "MP_calc.h"
#include "MP_kernels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using Pic = std::vector<uint16_t>;

// Repeatable test picture: the same seed gives the same values. Sine waves shifted per channel, a
// three-level block pattern and noise keep the sum between 7000 and 57000, so neighbouring samples
// differ and a misplaced one shows.
Pic texturePic(int W, int H, unsigned seed)
{
    std::mt19937 rng(seed);
    Pic p((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) {
                double v = 32000.0 + 15000.0 * std::sin(0.8 * x + 1.3 * c) * std::cos(0.6 * y + 0.2 * x) +
                           7000.0 * (((x / 2 + y / 3 + c) % 3) - 1) + (double)((int)(rng() % 6001) - 3000);
                // Scattered single channel values jump to full black or white, which drives the
                // results into the limits of store16().
                if ((x * 5 + y * 11 + c) % 29 == 0)
                    v = (x + c) % 2 ? 65535.0 : 0.0;
                p[((size_t)y * W + x) * 3 + c] = (uint16_t)std::min(65535.0, std::max(0.0, v));
            }
    return p;
}

const float kCurve[6] = {0.3f, 0.55f, 0.9f, 1.0f, 0.8f, 0.6f};

// The line ends are fractions of the picture size and may lie outside 0..1. Row 2 alternates x and
// y of the six curve points; reference() does not read row 3.
std::unique_ptr<MP_Params> dirParams(float amount, float x1, float y1, float x2, float y2, float pvs)
{
    std::unique_ptr<MP_Params> p(new MP_Params());
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = pvs;
    p->unit_kernel_multiplier = 1.0f;
    p->p[0][0] = amount;
    p->p[1][0] = x1;
    p->p[1][1] = y1;
    p->p[1][2] = x2;
    p->p[1][3] = y2;
    for (int k = 0; k < 6; ++k) {
        p->p[2][2 * k] = 0.2f * (float)k;
        p->p[2][2 * k + 1] = kCurve[k];
    }
    p->p[3][0] = 0.0f;
    p->p[3][1] = 100.0f;
    return p;
}

// Truncates instead of rounding: 0.5 gives 32767. The negated test also sends NaN to 0, which
// keeps it away from the integer cast.
uint16_t store16(float v)
{
    if (!(v > 0.0f))
        return 0;
    if (v > 1.0f)
        return 65535;
    return (uint16_t)(int)(v * 65535.0f);
}

struct Segment {
    float ex, ey, incx, incy;
    int st, l, samples;
};

// Example "horizontal" at W = 24: dx = 72, ex = 18, g = 18, so st = 1, l = 18 and 18 samples lie
// one column apart.
Segment segmentOf(const MP_Params &p, int W, int H)
{
    const float x1 = p.p[1][0] * (float)W, y1 = p.p[1][1] * (float)H;
    const float x2 = p.p[1][2] * (float)W, y2 = p.p[1][3] * (float)H;
    const float dx = x2 - x1, dy = y2 - y1;
    Segment s;
    s.ex = dx * 0.125f - dx * -0.125f;
    s.ey = dy * 0.125f - dy * -0.125f;
    const int g = (int)std::sqrt(s.ex * s.ex + s.ey * s.ey);
    // The step stays 1 until g - 1000 reaches 256, whose eighth root is 2; g = 1260 therefore
    // gives step 2.
    s.st = std::max(1, (int)std::pow((float)std::max(g - 1000, 0), 0.125f));
    // Only l is limited, not ex and ey, so a shortened walk still spans the whole segment with
    // wider gaps: ex = 42 with l = 10 moves 4.2 columns per sample. The minimum of 1 keeps the
    // divisions by l valid.
    s.l = std::max(1, std::min(g, (int)(p.previewscalingfactor * 500.0f)));
    s.samples = 0;
    for (int k = s.st; k - s.st < s.l; k += s.st) // k = st, 2 st, ... until k reaches l
        ++s.samples;
    s.incx = s.ex * (float)s.st / (float)s.l;
    s.incy = s.ey * (float)s.st / (float)s.l;
    return s;
}

Pic reference(bool blur, const Pic &src, int W, int H, const MP_Params &p, bool panorama)
{
    const Segment sg = segmentOf(p, W, H);
    const float amount = p.p[0][0];
    std::vector<float> T(65536);
    const float *k = p.p[2];
    // The spline takes the six x values first and then the six y values, while the parameter row
    // stores them in pairs.
    MP_cubicSplineTable(0, 65536, T.data(), k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7], k[9], k[11]);
    const float inv = 1.0f / 65535.0f;
    auto index16 = [](float v) { return v <= 0.0f ? 0 : (v >= 65535.0f ? 65535 : (int)v); };

    Pic out(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Integer sums do not round while adding. With at most 500 samples here they reach
            // 32767500, well within 32 bits.
            unsigned sum[3] = {0, 0, 0};
            float fx = (float)x - sg.ex * 0.5f, fy = (float)y - sg.ey * 0.5f;
            for (int n = 0; n < sg.samples; ++n) {
                // The cast cuts towards zero, so -0.6 becomes column 0 before the wrap is tested;
                // rounding down would wrap it to the right edge instead.
                int px = (int)fx, py = (int)fy;
                if (panorama)
                    px = px < 0 ? px + W : (px >= W ? px - W : px);
                // The wrap moves a column by one width only, so this limit is needed in panorama
                // mode too: at W = 24, column -630 becomes -606 and then 0. Rows never wrap.
                px = std::min(W - 1, std::max(0, px));
                py = std::min(H - 1, std::max(0, py));
                for (int c = 0; c < 3; ++c)
                    sum[c] += src[((size_t)py * W + px) * 3 + c];
                fx += sg.incx;
                fy += sg.incy;
            }
            const uint16_t *s = &src[((size_t)y * W + x) * 3];
            const float c0[3] = {(float)s[0] * inv, (float)s[1] * inv, (float)s[2] * inv};
            // The curve is read at the luminance of the source pixel, not of the mean.
            const float curve = T[index16((p.lumr * c0[0] + p.lumg * c0[1] + p.lumb * c0[2]) * 65535.0f)];
            for (int c = 0; c < 3; ++c) {
                // The weight is st / l, not 1 / samples; the two agree when st divides l, as with
                // 2 / 500 and 250 samples. Keep the order of the factors, since another order can
                // round differently and the comparison is exact.
                const float m = (float)sum[c] * inv * (float)sg.st / (float)sg.l;
                const float col = c0[c];
                float r;
                if (blur) {
                    // For col = m = 0.5 the glow is 0.3535, and amount 0.7 mixes it with the mean
                    // to about 0.397. Bright pixels need the cap: col = m = 1 would give 1.414.
                    const float glow = std::min(1.0f, (col * col + m * m) * 0.707f);
                    r = col * (1.0f - curve) + (m * (1.0f - amount) + glow * amount) * curve;
                } else {
                    // The difference is cut to a 16-bit level before the power. A power below 1
                    // enlarges small differences: 0.1 becomes about 0.224, so col = 0.4 against m
                    // = 0.5 drops to about 0.176. Results outside 0..1 are left to store16().
                    const float push = std::pow((float)index16(std::fabs(m - col) * 65535.0f) * inv, 0.65f);
                    const float sharp = m >= col ? col - push : col + push;
                    r = col * (1.0f - curve) + (sharp * amount + col * (1.0f - amount)) * curve;
                }
                out[((size_t)y * W + x) * 3 + c] = store16(r);
            }
        }
    return out;
}

// minSamples is a lower bound for the 24 x 17 picture only; it proves that the line really
// averages several pixels.
struct Line {
    const char *what;
    float x1, y1, x2, y2, pvs;
    int minSamples;
};

// Lines reaching beyond the picture give segments longer than the picture
// itself, so the samples run past every edge.
const Line kLines[] = {
    {"horizontal", -1.0f, 0.5f, 2.0f, 0.5f, 1.0f, 6},
    {"vertical", 0.5f, -1.0f, 0.5f, 2.0f, 1.0f, 2},
    {"diagonal", -0.5f, -0.5f, 1.5f, 1.5f, 1.0f, 4},
    {"falling to the left", 1.2f, -0.3f, -0.4f, 1.1f, 1.0f, 3},
    {"steep", 0.3f, -2.0f, 0.6f, 3.0f, 1.0f, 5},
    {"shallow, short", 0.1f, 0.2f, 0.9f, 0.7f, 1.0f, 2},
    // longer than the preview allows: l = (int)(0.02 x 500) = 10
    {"cut by the preview scale", -3.0f, 0.0f, 4.0f, 1.0f, 0.02f, 10},
    // g about 1260: step 2 and l = 500, 250 samples
    {"coarse step", -100.0f, 0.2f, 110.0f, 0.9f, 1.0f, 250},
};

} // namespace

TEST(DirectionalReference, SharpenAndBlurMatchThePlainLoop)
{
    struct Pictures {
        int W, H;
    };
    // The panorama mode is library-wide state that the loop changes, so the value found here is
    // put back at the end.
    const int savedPanorama = MP_UI_GetPanoramaMode();
    unsigned seed = 3;
    for (bool panorama : {false, true}) {
        MP_UI_SetPanoramaMode(panorama ? 1 : 0);
        for (const Pictures sz : {Pictures{24, 17}, Pictures{9, 4}}) {
            const Pic src = texturePic(sz.W, sz.H, seed++);
            for (const Line &ln : kLines) {
                for (bool blur : {false, true}) {
                    for (float amount : {0.7f, 1.0f}) {
                        SCOPED_TRACE(std::string(blur ? "DirBlur " : "DirSharpen ") + ln.what + " " +
                                     std::to_string(sz.W) + "x" + std::to_string(sz.H) +
                                     " amount=" + std::to_string(amount) + (panorama ? " panorama" : ""));
                        const auto p = dirParams(amount, ln.x1, ln.y1, ln.x2, ln.y2, ln.pvs);
                        // The smaller picture can fall below the bound: "shallow, short" at 9 x 4
                        // has g = 1 and takes a single sample.
                        if (sz.W == 24) {
                            EXPECT_GE(segmentOf(*p, sz.W, sz.H).samples, ln.minSamples);
                        }
                        const Pic want = reference(blur, src, sz.W, sz.H, *p, panorama);
                        // The fill value makes a pixel the kernel never wrote show up as a
                        // mismatch.
                        Pic got(src.size(), 0x1234);
                        MP_Params copy = *p;
                        // The source is shared by all lines and modes of this picture size, so the
                        // const_cast relies on the kernel not writing to it.
                        ASSERT_EQ((blur ? MP_calcPixelDirBlur : MP_calcPixelDirSharpen)(
                                      sz.W, sz.H, const_cast<uint16_t *>(src.data()), got.data(), 6, 6, &copy),
                                  0);
                        // Stops after six mismatches per combination, so that one wrong formula
                        // does not flood the log.
                        int bad = 0;
                        for (size_t i = 0; i < want.size() && bad < 6; ++i)
                            if (want[i] != got[i]) {
                                // Value index 80 at width 24 is pixel 26, reported as column 2,
                                // row 1, channel 2.
                                ADD_FAILURE() << "pixel " << i / 3 % sz.W << "," << i / 3 / sz.W << " ch " << i % 3
                                              << ": reference " << want[i] << ", kernel " << got[i];
                                ++bad;
                            }
                    }
                }
            }
        }
    }
    MP_UI_SetPanoramaMode(savedPanorama);
}
