// Bilateral smoothing (sky, colour, edge-preserving, channel): against a
// plain loop written from the formulas (superquadric window on the step
// grid, Gaussian window weight times 1 / (|dL| + 0.05), the contrast share
// g, the curve, the colour-direction weight, the channel amounts), the
// window table, the colour tests on grey, thread counts, heights, in place
// and allocation failure.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "denoise/mp_denoise.h"
#include "denoise_fixture.h"
#include "dispatch/mp_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace dntest;

namespace {

// 1/65535, the factor that brings 16-bit samples and luminance differences into 0..1 for the plain
// loop.
constexpr float k16 = 1.5259022e-05f;

// The values index kFns and kNames, and the tests loop from Sky to Channel, so the order must stay
// the same in all three, and a kind added after Channel needs new loop ends.
enum Kind { Sky, Color, Image, Channel };
const KernelFn kFns[] = {MP_calcPixelSkySmooth, MP_calcPixelColorSmooth, MP_calcPixelImageSmooth,
                         MP_calcPixelChannelSmooth};
const char *const kNames[] = {"sky", "colour", "image", "channel"};

// Row of p whose column 1 holds the layer opacity. The channel kernel spends rows 1 to 3 on its
// red, green and blue amounts, which pushes its layer row to 4.
int layerRow(Kind k) { return k == Channel ? 4 : 3; }

// Half size h, sampling step s, and norm, which scales a squared distance so that the corner dx =
// dy = h, at 2 h h, lands on 65535, the last index used in MP_exp_table.
struct Win {
    int h, s;
    float norm;
};

// Half size (int)(500 p00 scale) limited to 0..500, step loopstep + h /
// multiplier, h lowered to the step grid and raised to 1.
Win window(const MP_Params &p)
{
    const float r = 500.0f * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier;
    // The negated test sends NaN to 0 along with negative values, and the limit of 500 is applied
    // before the cast because converting a float too large for int is undefined.
    int h = !(r >= 0.0f) ? 0 : (r >= 500.0f ? 500 : (int)r);
    const int div = p.cpu_loopstep_mulitplier >= 1.0f ? (int)p.cpu_loopstep_mulitplier : 1;
    // The step is at least 1, so the modulo below is defined and the window loops advance. With h
    // 40, loopstep 2 and multiplier 8 the step is 2 + 5 = 7 and h drops to 35, so a walk from -35
    // by 7 passes through 0.
    const int s = std::max(1, p.loopstep + h / div);
    h -= h % s;
    // A step larger than h makes the line above return 0. Raising it to 1 keeps norm finite, but
    // the walk then starts at -1 and may jump over the centre.
    h = std::max(h, 1);
    return {h, s, 65535.0f / (2.0f * (float)h * (float)h)};
}

std::unique_ptr<MP_Params> smoothParams(Kind k, float radius, float opacity = 100.0f)
{
    // Only the image kernel gets a spline row. Row 2 means something else for the other kinds: the
    // reference colour in columns 2 to 4 for sky and colour, the green amount in column 0 for
    // channel.
    auto p = baseParams(k == Image ? 2 : -1, layerRow(k));
    p->kernel_exponent = 2.0f;
    p->loopstep = 0;
    p->p[0][0] = radius;
    p->p[1][0] = 0.6f;
    if (k == Image) {
        const float curve[6] = {0.3f, 0.8f, 1.0f, 1.0f, 0.6f, 0.9f};
        setCurve(p.get(), 2, curve);
    }
    if (k == Channel) {
        // Overwrites the contrast setting, since row 1 is the red amount here. Amounts 0, 0.5 and
        // 1 give one untouched, one half-blended and one fully averaged channel, which the channel
        // test below counts on.
        p->p[1][0] = 0.0f;
        p->p[2][0] = 0.5f;
        p->p[3][0] = 1.0f;
    }
    if (k == Sky || k == Color) {
        p->p[2][2] = 0.39f;
        p->p[2][3] = 0.50f;
        p->p[2][4] = 0.74f;
    }
    p->p[layerRow(k)][1] = opacity;
    // Has to come after the radius and loop step, because window() reads both. A test that changes
    // them later keeps this table, so its half size must stay the same.
    MP_setKernelSuperquadricTable(window(*p).h, p.get());
    return p;
}

// Component i of (a, b, c) scaled to length 1: (3, 4, 0) with i = 1 gives 0.8. A zero vector would
// divide by zero, so the callers add 0.001 to each component.
float dir(float a, float b, float c, int i)
{
    const float l = std::sqrt(a * a + b * b + c * c);
    return (i == 0 ? a : (i == 1 ? b : c)) / l;
}

// One pass over the window gathers the weight sum Ws, the weighted colours S and the weighted
// contrast C. From these come the window mean S / Ws and the share g of the pixel to keep; the
// kind then decides how strongly the mean replaces the pixel, and the opacity mixes the result
// with the source.
Pic smoothReference(Kind kind, const Pic &src, int W, int H, const MP_Params &p, bool pano)
{
    const Win w = window(p);
    std::vector<int> L(src.size() / 3);
    // Luminance is a truncated integer from 14-bit fixed-point weights. Weights that sum to about
    // 1 keep the total near 2^30, inside int, even for a white pixel.
    const int LR = (int)(p.lumr * 16384.0f), LG = (int)(p.lumg * 16384.0f), LB = (int)(p.lumb * 16384.0f);
    for (size_t i = 0; i < L.size(); ++i)
        L[i] = (LR * src[3 * i] + LG * src[3 * i + 1] + LB * src[3 * i + 2]) >> 14;
    std::vector<float> curve(65536);
    const float *kn = p.p[2];
    // One entry per 16-bit luminance. The even columns of the row are passed first, then the odd
    // ones. The table is filled for every kind but read only for Image.
    MP_cubicSplineTable(0, 65536, curve.data(), kn[0], kn[2], kn[4], kn[6], kn[8], kn[10], kn[1], kn[3], kn[5], kn[7],
                        kn[9], kn[11]);
    // Maps the 0..1 setting to an exponent from 0.002 to 2; 0.6 gives 1.2008. An exponent above 0
    // matters because pow(0, 0) is 1, which would make a flat window count as full contrast.
    const float e = (std::min(1.0f, std::max(0.0f, p.p[1][0])) * 0.999f + 0.001f) * 2.0f;
    const float op = p.p[layerRow(kind)][1] * 0.01f;
    const float tc[3] = {p.p[2][2] + 0.001f, p.p[2][3] + 0.001f, p.p[2][4] + 0.001f};
    Pic out(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int Lc = L[(size_t)y * W + x];
            float Ws = 0, C = 0, S[3] = {0, 0, 0};
            // The two modes sample different rows once the step exceeds 1. For y = 2, h = 6, s = 3
            // a panorama starts at dy = -2 and reads rows 0, 3 and 6; otherwise the walk starts at
            // -6, skips the rows above the picture and reads rows 2, 5 and 8.
            const int first = pano ? std::max(-w.h, -y) : -w.h;
            for (int dy = first; dy <= w.h; dy += w.s) {
                if (y + dy < 0)
                    continue;
                if (y + dy >= H)
                    break;
                // Entry 500 + dy is the half width of the window in that row; the offset leaves
                // room for half sizes up to 500. The column walk starts at -hw, so its grid shifts
                // from row to row: hw = 5 with step 3 visits -5, -2, 1 and 4 and misses column 0.
                const int hw = p.lx[500 + dy];
                for (int dx = -hw; dx <= hw; dx += w.s) {
                    int xx = x + dx;
                    if (pano)
                        xx = ((xx % W) + W) % W;
                    else if (xx < 0 || xx >= W)
                        continue;
                    const size_t n = (size_t)(y + dy) * W + xx;
                    const float ed = (float)(dx * dx + dy * dy) * w.norm;
                    const float g = MP_exp_table[ed < 65535.0f ? (int)ed : 65535];
                    // the mirrored tables read |d| - 1 for a negative d
                    const int dl = L[n] - Lc;
                    const float t = (float)(dl >= 0 ? dl : -dl - 1) * k16;
                    // Equal luminance weighs 1 / 0.05 = 20 and the full range about 0.95, so
                    // samples across an edge count little. The 0.05 also keeps the division finite
                    // at t = 0.
                    const float wn = g * (1.0f / (t + 0.05f));
                    Ws += wn;
                    for (int ch = 0; ch < 3; ++ch)
                        S[ch] += wn * (float)src[n * 3 + ch];
                    C += wn * std::pow(t, e);
                }
            }
            // Weighted mean of t^e: 0 in a flat window, rising with contrast so that detail is
            // kept. It needs at least one gathered sample, or Ws is 0. With loopstep 0, as
            // smoothParams sets it, the step never exceeds the half size.
            const float g = C / Ws;
            float K = 0.0f;
            if (kind == Image)
                K = curve[Lc];
            if (kind == Sky || kind == Color) {
                // D sums the differences between the unit vectors of the reference colour and of
                // the window mean, so brightness drops out and only the colour direction counts.
                // The power of 24 makes the weight fall fast: D = 0.1 already gives about 0.44.
                float D = 0.0f;
                for (int i = 0; i < 3; ++i)
                    D += std::fabs(dir(tc[0], tc[1], tc[2], i) - dir(S[0] + 0.001f, S[1] + 0.001f, S[2] + 0.001f, i));
                const int idx = (int)((1.0f - 0.33333f * D) * 65535.0f);
                K = std::pow((float)idx * k16, 24.0f);
            }
            for (int ch = 0; ch < 3; ++ch) {
                const float c = src[((size_t)y * W + x) * 3 + ch], q = c * k16;
                float f;
                if (kind == Channel) {
                    // The channel kernel ignores g: each channel moves towards the window mean by
                    // its own amount.
                    const float a = p.p[1 + ch][0];
                    f = q * (1.0f - a) + S[ch] / Ws * k16 * a;
                } else {
                    // K is the strength and g the part of the pixel kept within it. With K = 0.5
                    // and g = 0.25 the result is 0.625 of the pixel and 0.375 of the mean.
                    f = q * (1.0f - K) + (q * g + (1.0f - g) * S[ch] / Ws * k16) * K;
                }
                f = f * op + q * (1.0f - op);
                // The limit comes before the conversion to uint16_t, which would otherwise wrap;
                // the cast then truncates instead of rounding.
                f = std::min(1.0f, std::max(0.0f, f));
                out[((size_t)y * W + x) * 3 + ch] = (uint16_t)(int)(f * 65535.0f);
            }
        }
    return out;
}

} // namespace

// Runs each kind over the same cases. Radius 0 exercises the raised half size of 1, and at scale 1
// the 4x3 panorama has half size 4, so its window passes the picture's edges and wraps.
TEST(Smooth, MatchesThePlainLoop)
{
    struct Case {
        int W, H;
        float radius, opacity;
        bool pano;
    };
    const Case cases[] = {{23, 19, 0.01f, 100.0f, false}, {23, 19, 0.012f, 70.0f, true}, {17, 21, 0.03f, 100.0f, false},
                          {30, 9, 0.0f, 100.0f, false},   {4, 3, 0.008f, 100.0f, true},  {12, 40, 0.02f, 85.0f, false}};
    for (int kind = Sky; kind <= Channel; ++kind)
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(kNames[kind]) + " " + std::to_string(c.W) + "x" + std::to_string(c.H) +
                         " radius " + std::to_string(c.radius) + " opacity " + std::to_string(c.opacity) +
                         (c.pano ? " panorama" : ""));
            // The kernel takes no panorama argument, so this object must be alive while run() is
            // called; the reference gets the same choice as a parameter.
            PanoramaScope ps(c.pano ? 1 : 0);
            // a sky-blue noisy picture with a textured part
            Pic src = noisyPic(c.W, c.H, 5u + (unsigned)c.W, 5000);
            const Pic tex = texturePic(c.W, c.H, 9);
            // i counts samples, so i / 3 is the pixel and its remainder by the width is the
            // column. The left third is replaced, for example columns 0 to 6 of 23.
            for (size_t i = 0; i < src.size(); i += 3)
                if ((i / 3) % (size_t)c.W < (size_t)c.W / 3)
                    std::copy(tex.begin() + i, tex.begin() + i + 3, src.begin() + i);
            auto p = smoothParams((Kind)kind, c.radius, c.opacity);
            const Pic got = run(kFns[kind], src, c.W, c.H, p.get());
            // the reduced forms work in 16-bit units, the plain loop in 0..1
            EXPECT_LE(maxDiff(got, smoothReference((Kind)kind, src, c.W, c.H, *p, c.pano)), 1);
            EXPECT_NE(got, src);
        }
}

// The half size k, loop step and window factor the smoothing kernels use
// (the plain loop above follows them through the kernel).
TEST(Smooth, WindowTable)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto p = baseParams(-1, 3);
    struct Case {
        float slider, scale;
        int loopstep;
        // A multiplier of 1e9 makes h / multiplier 0, so the step in those rows is the loop step
        // alone, or 1.
        float mult;
        int h, s;
        float norm;
    } cases[] = {
        {0.001f, 1.0f, 0, 1.0f, 1, 1, 32767.5f}, // k < 1: kernel size 1
        {0.05f, 1.0f, 0, 1e9f, 25, 1, 65535.0f / 1250.0f},
        {0.05f, 1.0f, 1, 8.0f, 24, 4, 65535.0f / 1152.0f}, // 25 + step 1 + 25 / 8 = 4: lowered to 24
        {0.05f, 1.0f, 30, 1e9f, 1, 30, 32767.5f},          // a step beyond k: size 1
        {1.0f, 1.0f, 0, 1e9f, 500, 1, 65535.0f / 500000.0f},
        {1.0f, 40.0f, 0, 1e9f, 500, 1, 65535.0f / 500000.0f}, // damaged scale: clamped to the 1001-wide table
        {nan, 1.0f, 0, 1.0f, 1, 1, 32767.5f},
        {-3.0f, 1.0f, 0, 1.0f, 1, 1, 32767.5f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.slider << " x " << c.scale << " step " << c.loopstep);
        // Set in the parameters as well as passed below, because window() reads the slider from p
        // while MP_DeriveKernelWindow receives it as an argument.
        p->p[0][0] = c.slider;
        p->unit_kernel_multiplier = c.scale;
        p->loopstep = c.loopstep;
        p->cpu_loopstep_mulitplier = c.mult;
        const MP_KernelWindow w = MP_DeriveKernelWindow(500.0f, c.slider, p.get());
        EXPECT_EQ(w.R, c.h);
        EXPECT_EQ(w.step, c.s);
        EXPECT_FLOAT_EQ(w.f, c.norm);
        // Holds the plain loop's own derivation to the same row, so the reference cannot drift
        // from the library's window unnoticed.
        const Win r = window(*p);
        EXPECT_EQ(r.h, c.h);
    }
}

namespace {

// Grey noise (r = g = b per pixel) around a mid grey.
Pic greyNoise(int W, int H, unsigned seed)
{
    Pic p = noisyPic(W, H, seed, 4000);
    // Copies the first sample of each pixel to the other two. The shift by 10000 needs samples of
    // at most 55535, or the cast wraps.
    for (size_t i = 0; i < p.size(); i += 3)
        p[i + 1] = p[i + 2] = p[i] = (uint16_t)(p[i] + 10000);
    return p;
}

// Mean absolute difference per sample, not per pixel. The casts to int keep the subtraction
// signed; the pictures must be non-empty and of equal size.
double meanChange(const Pic &a, const Pic &b)
{
    double s = 0.0;
    for (size_t i = 0; i < a.size(); ++i)
        s += std::abs((int)a[i] - (int)b[i]);
    return s / (double)a.size();
}

} // namespace

// The image kernel with a flat curve of 1 smooths regardless of colour, so its change is the
// yardstick for the colour-weighted kernels.
TEST(Smooth, ColourTestsOnGreyAndSaturatedAreas)
{
    const int W = 40, H = 30;
    const Pic grey = greyNoise(W, H, 17);
    auto img = smoothParams(Image, 0.01f);
    img->p[1][0] = 1.0f;
    flatCurve(img.get(), 2, 1.0f);
    const Pic smoothed = run(MP_calcPixelImageSmooth, grey, W, H, img.get());
    // An ASSERT, because the limits below are fractions of this change and would mean nothing if
    // the yardstick hardly moved the picture.
    ASSERT_GT(meanChange(smoothed, grey), 500.0);

    // the default sky blue: D about 0.42 on grey, weight about 0.03
    auto sky = smoothParams(Sky, 0.01f);
    sky->p[1][0] = 1.0f;
    const Pic skyOut = run(MP_calcPixelSkySmooth, grey, W, H, sky.get());
    EXPECT_LT(meanChange(skyOut, grey), 0.05 * meanChange(smoothed, grey));

    // a white reference: neutral areas smoothed fully (weight (1 - 1/65535)^24)
    auto col = smoothParams(Color, 0.01f);
    col->p[1][0] = 1.0f;
    col->p[2][2] = col->p[2][3] = col->p[2][4] = 1.0f;
    // The weight falls short of 1 by about 24/65535, which on a change of 32768 units leaves a
    // difference of 12.
    EXPECT_LE(maxDiff(run(MP_calcPixelColorSmooth, grey, W, H, col.get()), smoothed), 12);

    // ... and a saturated red hardly
    Pic red = grey;
    // A grey of 30000 becomes (55000, 5000, 5000). Against white that gives D of about 1.39 and a
    // weight below one millionth.
    for (size_t i = 0; i < red.size(); i += 3) {
        red[i] = (uint16_t)std::min(65535, red[i] + 25000);
        red[i + 1] = (uint16_t)(red[i + 1] / 6);
        red[i + 2] = (uint16_t)(red[i + 2] / 6);
    }
    const Pic redImage = run(MP_calcPixelImageSmooth, red, W, H, img.get());
    EXPECT_LT(meanChange(run(MP_calcPixelColorSmooth, red, W, H, col.get()), red), 0.02 * meanChange(redImage, red));

    // a damaged reference colour neither crashes nor writes garbage
    col->p[2][2] = std::numeric_limits<float>::quiet_NaN();
    col->p[2][3] = std::numeric_limits<float>::infinity();
    const Pic damaged = run(MP_calcPixelColorSmooth, grey, W, H, col.get());
    // The largest change of full smoothing is the bound, so an unchanged or a smoothed picture
    // passes while stray values do not.
    EXPECT_LE(maxDiff(damaged, grey), maxDiff(smoothed, grey));
}

TEST(Smooth, ChannelAmountsMoveEachChannelByItsShare)
{
    const int W = 24, H = 18;
    const Pic src = texturePic(W, H, 4);
    auto p = smoothParams(Channel, 0.01f); // red 0, green 0.5, blue 1
    const Pic out = run(MP_calcPixelChannelSmooth, src, W, H, p.get());
    // With all amounts at 1 the kernel returns the window mean, which serves as the expected
    // value: blue must equal it exactly, and green must lie halfway, within one unit for
    // truncation.
    p->p[1][0] = p->p[2][0] = p->p[3][0] = 1.0f;
    const Pic mean = run(MP_calcPixelChannelSmooth, src, W, H, p.get());
    for (size_t i = 0; i < src.size(); i += 3) {
        EXPECT_EQ(out[i], src[i]);
        EXPECT_LE(std::abs((int)out[i + 1] - ((int)src[i + 1] + (int)mean[i + 1]) / 2), 1);
        EXPECT_EQ(out[i + 2], mean[i + 2]);
    }
}

TEST(Smooth, ThreadCountsHeightsInPlaceUniformAndMemory)
{
    const int W = 6;
    for (int kind = Sky; kind <= Channel; ++kind)
        for (float opacity : {100.0f, 80.0f})
            for (int H : {1, 63, 385, 1025}) {
                SCOPED_TRACE(std::string(kNames[kind]) + " H " + std::to_string(H) + " opacity " +
                             std::to_string(opacity));
                auto p = smoothParams((Kind)kind, 0.006f, opacity);
                p->p[1][0] = 1.0f;
                // Row 2 is shared: for the image kernel these columns feed its curve, so that
                // changes too. The comparisons still hold because every run uses the same
                // parameters.
                p->p[2][2] = p->p[2][3] = p->p[2][4] = 1.0f; // colour kernels: neutral reference
                const Pic src = greyNoise(W, H, (unsigned)H + 3);
                Pic one;
                {
                    // The inner block ends the single-thread scope before the other counts are
                    // set, while the picture declared outside it stays as the baseline.
                    ThreadScope ts(1);
                    one = run(kFns[kind], src, W, H, p.get());
                }
                for (int n : {3, 8}) {
                    ThreadScope ts(n);
                    EXPECT_EQ(run(kFns[kind], src, W, H, p.get()), one) << n;
                }
                // Source and destination are the same buffer here, so a kernel that read
                // neighbours it had already overwritten would differ from the baseline.
                EXPECT_EQ(runInPlace(kFns[kind], src, W, H, p.get()), one);
                if (H > 1) {
                    EXPECT_NE(one, src);
                }
            }
    for (int kind = Sky; kind <= Channel; ++kind) {
        SCOPED_TRACE(kNames[kind]);
        auto p = smoothParams((Kind)kind, 0.01f);
        // Three different channel values, so mixing up channels would show as a large difference,
        // while averaging equal pixels may cost one unit at most.
        const Pic flat = uniformPic(20, 15, 5000, 25000, 45000);
        EXPECT_LE(maxDiff(run(kFns[kind], flat, 20, 15, p.get()), flat), 1);
        expectRefusesImpossibleSize(kFns[kind], p.get());
    }
}

// A loop step beyond the half size (half size 1, step 3) samples only the
// window row above the pixel: the top row gathers nothing and keeps its
// pixels instead of dividing by zero (black or white pixels).
TEST(Smooth, EmptyWindowKeepsThePixel)
{
    const int W = 16, H = 9;
    const Pic src = noisyPic(W, H, 8, 3000);
    for (int kind = Sky; kind <= Channel; ++kind)
        for (float opacity : {100.0f, 70.0f}) {
            SCOPED_TRACE(std::string(kNames[kind]) + " opacity " + std::to_string(opacity));
            auto p = smoothParams((Kind)kind, 0.001f, opacity);
            // Set after smoothParams, which is fine because the half size stays 1 and so does its
            // table. The walk visits dy = -1, then jumps to 2 and ends.
            p->loopstep = 3;
            p->p[2][2] = p->p[2][3] = p->p[2][4] = 1.0f;
            const Pic out = run(kFns[kind], src, W, H, p.get());
            // Only the top row has an empty window, so just its W * 3 samples must keep their
            // values; the loop after it looks for black samples in the whole picture.
            for (int i = 0; i < W * 3; ++i)
                EXPECT_LE(std::abs((int)out[i] - (int)src[i]), 1) << i;
            for (uint16_t v : out)
                EXPECT_GT(v, 5000);
        }
}
