// Neighbourhood colour kernels: local white balance, colour contrast and the
// reflector, against plain references written from their formulas.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "mp_fixture_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using Pic = std::vector<uint16_t>;

// Panorama mode and thread count are set through calls that take no handle, so a change made by
// one test would reach the next. SetUp starts with panorama off, and TearDown puts back panorama
// off and four threads even after a test stops at a failed ASSERT.
struct Neighbourhood : ::testing::Test {
    void SetUp() override
    {
        ASSERT_EQ(MP_UI_Init("", 4), 0);
        MP_UI_SetPanoramaMode(0);
    }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetIdealThreadCount(4);
    }
};

// Luminance in 14-bit fixed point: a weight of 1.0 becomes 16384 and the sum is shifted back by
// 14. The weights are truncated one by one, so they may add up to slightly less than 16384 and
// white may come out a little under 65535. The clamp covers weights that add up to more than 1.
int lum14(const uint16_t *p, const MP_Params &q)
{
    const int wr = (int)(q.lumr * 16384), wg = (int)(q.lumg * 16384), wb = (int)(q.lumb * 16384);
    return std::min(65535, (wr * p[0] + wg * p[1] + wb * p[2]) >> 14);
}

// Bilateral means of the square window of half size R (step 1, cut at the
// picture's edges), range weight 1 / (|dL| / 65535 + eps), in double.
void bilateralMeans(const Pic &src, int W, int H, int R, double eps, const MP_Params &q, int x, int y, double m[3],
                    double &wsum)
{
    // Scales the squared distance so that the window's corner, dx = dy = R, lands on 65535 and
    // gets the weight exp(-1). With R = 3, k is about 3641 and the sample at dx = 3, dy = 0 gets
    // exp(-0.5), about 0.61. R must be above 0, or this divides by zero.
    const double k = 65535.0 / (2.0 * R * R);
    const int L0 = lum14(&src[((size_t)y * W + x) * 3], q);
    double s[3] = {0, 0, 0};
    wsum = 0;
    for (int dy = -R; dy <= R; ++dy)
        for (int dx = -R; dx <= R; ++dx) {
            const int xx = x + dx, yy = y + dy;
            // Samples outside the picture are dropped, not mirrored or repeated. The division by
            // wsum below makes up for the missing weight, and the centre pixel itself is inside,
            // so wsum stays above 0.
            if (xx < 0 || yy < 0 || xx >= W || yy >= H)
                continue;
            const uint16_t *p = &src[((size_t)yy * W + xx) * 3];
            // The scaled distance is cut to a whole number from 0 to 65535 before the exponential,
            // which puts the spatial weight on 16-bit steps.
            const double sw = std::exp(-(double)std::min(65535, (int)((dx * dx + dy * dy) * k)) / 65535.0);
            // eps bounds the weight of samples as bright as the centre. With eps = 0.001 an equal
            // sample counts 1000 times its spatial weight, while one that differs by half the
            // range counts about 2 times, so the mean hardly crosses strong edges.
            const double w = sw / (std::abs(lum14(p, q) - L0) / 65535.0 + eps);
            wsum += w;
            for (int c = 0; c < 3; ++c)
                s[c] += w * p[c];
        }
    for (int c = 0; c < 3; ++c)
        m[c] = wsum > 0 ? s[c] / wsum : 0;
}

// Hands out a fresh block for each call, so a test can change rows without touching another run's
// parameters. layerRow is the row that holds the layer type and the opacity.
std::unique_ptr<MP_Params> nbParams(int R, int layerRow)
{
    auto p = mptest::windowParams(R, layerRow);
    p->kernel_exponent = 2.0f;
    return p;
}

Pic run(MP_KernelFunc k, const Pic &src, int W, int H, MP_Params &p)
{
    // The destination starts black, so a pixel the kernel skips shows up as 0 in the comparisons.
    // The return code is checked with EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    Pic dst(src.size(), 0);
    EXPECT_EQ(k(W, H, const_cast<uint16_t *>(src.data()), dst.data(), 6, 6, &p), 0);
    return dst;
}

// ---- local white balance ----

Pic whitebalanceRef(const Pic &src, int W, int H, int R, float strength, const MP_Params &q)
{
    Pic out(src.size());
    // Even at strength 1 the gain is mixed in by 45 % only; the other 55 % is the unchanged
    // source.
    const double u = 0.45 * strength;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            double m[3], ws;
            bilateralMeans(src, W, H, R, 0.001, q, x, y, m, ws);
            double qq[3];
            for (int c = 0; c < 3; ++c) {
                // The mean is cut to a whole 16-bit level before it is squared.
                const double mi = (int)m[c] / 65535.0;
                qq[c] = mi * mi;
            }
            const double n = std::max(qq[0], std::max(qq[1], qq[2]));
            // N scales the squared means so that the strongest channel becomes 1. A black window
            // has no strongest channel: N = 0 then gives O = 1 and a gain of exactly 1 instead of
            // a division by zero.
            const double N = n > 0 ? 1 / n : 0;
            const double O = 1 + 0.33333 * N * (qq[0] + qq[1] + qq[2]);
            for (int c = 0; c < 3; ++c) {
                const size_t i = ((size_t)y * W + x) * 3 + c;
                // The weaker a channel's mean, the larger its gain. For squares 0.25, 0.25 and
                // 0.0625, N is 4 and O is 1.75: red and green get (1.75 - 1)² = 0.5625, blue gets
                // (1.75 - 0.25)² = 2.25. Equal means give O = 2 and a squared term of 1.
                const double g = u * (O - N * qq[c]) * (O - N * qq[c]) + (1 - u);
                const double v = src[i] / 65535.0 * g;
                // The range is tested before the cast, since converting a double beyond 65535 to
                // uint16_t is undefined. Inside the range the value is truncated, not rounded.
                out[i] = (uint16_t)(v < 0 ? 0 : (v > 1 ? 65535 : (int)(65535 * v)));
            }
        }
    return out;
}

TEST_F(Neighbourhood, LocalWhitebalanceMatchesItsFormulas)
{
    const int W = 23, H = 17, R = 3;
    // At 23 x 17 with a half size of 3 the picture has both pixels with a complete 7 x 7 window
    // and pixels whose window is cut at an edge or a corner.
    const Pic src = mptest::rampNoisePic(W, H, 6, 50000, 1500, 900, 9000, 0xFFF);
    for (float strength : {0.0f, 0.5f, 1.0f}) {
        auto p = nbParams(R, 2);
        // The slider carries the half size as a fraction of 500, here 3 / 500 = 0.006. The extra
        // 1e-5 is worth 0.005 of a pixel and keeps a truncating conversion from ending at 2 when
        // the float product falls just short of 3.
        p->p[0][0] = R / 500.0f + 1e-5f;
        p->p[1][0] = strength;
        const Pic out = run(MP_calcPixelLocalWhitebalance, src, W, H, *p);
        const Pic ref = whitebalanceRef(src, W, H, R, strength, *p);
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_NEAR(out[i], ref[i], 3) << "strength " << strength << " at " << i;
        // At strength 0 the gain is 1 whatever the means are, so the output is held against the
        // source as well, independently of the reference.
        if (strength == 0.0f) {
            for (size_t i = 0; i < out.size(); ++i)
                ASSERT_NEAR(out[i], src[i], 1);
        }
    }
}

TEST_F(Neighbourhood, LocalWhitebalanceWorkedExample)
{
    // Local means red 0.5, green 0.5, blue 0.25: N = 4, O about 1.75; the
    // gains are 0.5625 u + (1 - u) for red and green, 2.25 u + (1 - u) for
    // blue (u = 0.45 x strength).
    const int W = 12, H = 9;
    // In a flat picture the weighted mean equals the pixel itself, so the expected values depend
    // on neither the window size nor the weights.
    const Pic src = mptest::flatPic(W, H, 32768, 32768, 16384);
    auto p = nbParams(4, 2);
    p->p[0][0] = 4 / 500.0f + 1e-5f;
    p->p[1][0] = 1.0f;
    const Pic out = run(MP_calcPixelLocalWhitebalance, src, W, H, *p);
    const double u = 0.45;
    for (size_t i = 0; i < out.size(); i += 3) {
        // At u = 0.45 red and green fall from 0.5 to about 0.402 and blue rises from 0.25 to about
        // 0.391, which nearly removes the yellow cast. The tolerance of 2e-4 is about 13 levels.
        EXPECT_NEAR(out[i] / 65535.0, 0.5 * (0.5625 * u + 1 - u), 2e-4);
        EXPECT_NEAR(out[i + 1] / 65535.0, 0.5 * (0.5625 * u + 1 - u), 2e-4);
        EXPECT_NEAR(out[i + 2] / 65535.0, 0.25 * (2.25 * u + 1 - u), 2e-4);
    }
    // Equal channel means: every gain is practically 1.
    const Pic grey = mptest::flatPic(W, H, 30000, 30000, 30000);
    const Pic g = run(MP_calcPixelLocalWhitebalance, grey, W, H, *p);
    for (size_t i = 0; i < g.size(); ++i)
        ASSERT_NEAR(g[i], 30000, 2);
}

// ---- colour contrast ----

Pic contrastRef(const Pic &src, int W, int H, int R, float strength, float mask, const MP_Params &q)
{
    Pic out(src.size());
    // Strength 0.25 is the neutral point, where S and t are both 0. Strength 0 gives S = -2, which
    // lowers local contrast, and strength 1 gives S = 6 with t = 6 / 7.
    const double S = 8 * (strength - 0.25), t = S / 7;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            double m[3], ws;
            // This eps is ten times that of the white balance, so the means are less selective: a
            // luminance difference of 0.01 halves a sample's weight here but cuts it to about a
            // tenth there.
            bilateralMeans(src, W, H, R, 0.010000001, q, x, y, m, ws);
            const size_t i = ((size_t)y * W + x) * 3;
            const double L = lum14(&src[i], q) / 65535.0;
            for (int c = 0; c < 3; ++c) {
                const double xc = src[i + c] / 65535.0, mc = m[c] / 65535.0, d = xc - mc;
                const double a = (int)(std::fabs(d) * 65535) / 65535.0;
                // The power is taken of the distance without its sign, and the next line puts the
                // sign back. The exponent grows with the distance: 0.1 becomes 0.1^1.4, about
                // 0.04, and 0.5 becomes 0.5^3 = 0.125. A distance of 0 gives 0.
                const double term = S * std::pow(a, 4 * a + 1);
                const double b = t * mc + (1 - t) * L + (d >= 0 ? term : -term);
                // The 0.001 keeps a black pixel from dividing by zero. The product can leave 0..1
                // on both sides, because t and S can be negative, so it is clamped before the mask
                // mixes it with the source.
                const double cc = std::min(1.0, std::max(0.0, b * xc / (L + 0.001)));
                out[i + c] = (uint16_t)(int)(65535 * (xc * (1 - mask) + cc * mask));
            }
        }
    return out;
}

TEST_F(Neighbourhood, ColorContrastMatchesItsFormulas)
{
    const int W = 21, H = 15, R = 3;
    const Pic src = mptest::rampNoisePic(W, H, 8, 50000, 1700, 1100, 12000, 0xFFF);
    for (float strength : {0.0f, 0.25f, 0.5f, 1.0f}) {
        auto p = nbParams(R, 3);
        p->p[0][0] = R / 500.0f + 1e-5f;
        p->p[1][0] = strength;
        // Row 2 holds the mask curve. With the curve flat at 0.8 the mask is the same for each
        // luminance, and the reference can take it as a plain number.
        mptest::flatCurve(*p, 2, 0.8f);
        const Pic out = run(MP_calcPixelColorContrast, src, W, H, *p);
        const Pic ref = contrastRef(src, W, H, R, strength, 0.8f, *p);
        // The tolerance grows with the value, from 3 levels at black to about 16 at white.
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_NEAR(out[i], ref[i], 3 + 2e-4 * ref[i]) << "strength " << strength << " at " << i;
        if (strength == 0.25f) {
            // 0 %: no push, c = L x / (L + 0.001), practically the source.
            for (size_t i = 0; i < out.size(); ++i) {
                // i - i % 3 steps back to the first channel of the pixel: value 7 belongs to the
                // pixel that starts at 6. The weights 0.2 and 0.8 below are the two sides of the
                // mask.
                const double L = lum14(&src[i - i % 3], *p) / 65535.0, x = src[i] / 65535.0;
                ASSERT_NEAR(out[i], 65535 * (0.2 * x + 0.8 * x * L / (L + 0.001)), 2);
            }
        }
    }
}

TEST_F(Neighbourhood, ColorContrastWithAnEmptyWindowKeepsThePixel)
{
    // A picture narrower than the loop step leaves some pixels without a
    // window sample: they take themselves as their mean instead of 0 / 0.
    for (int W : {1, 2, 3}) {
        const Pic src = mptest::flatPic(W, 1, 30000, 20000, 10000);
        auto p = nbParams(0, 3);
        p->cpu_loopstep_mulitplier = 11.0f;
        MP_setKernelSuperquadricTable(500, p.get());
        p->p[0][0] = 1.0f;
        p->p[1][0] = 0.6f;
        mptest::flatCurve(*p, 2, 1.0f);
        const Pic out = run(MP_calcPixelColorContrast, src, W, 1, *p);
        for (size_t i = 0; i < out.size(); i += 3) {
            // With the pixel as its own mean the distance is 0 and the power term vanishes, which
            // leaves b = t x + (1 - t) L. Strength 0.6 gives t = 0.4. Both parts are positive, so
            // the expected value needs the upper clamp only.
            const double L = lum14(&src[i], *p) / 65535.0, t = 8 * (0.6 - 0.25) / 7;
            for (int c = 0; c < 3; ++c) {
                const double x = src[i + c] / 65535.0;
                const double e = std::min(1.0, (t * x + (1 - t) * L) * x / (L + 0.001));
                EXPECT_NEAR(out[i + c], 65535 * e, 3) << "width " << W << " pixel " << i / 3;
            }
        }
    }
}

// ---- reflector ----

Pic reflectorRef(const Pic &src, int W, int H, int R, float xp, float yp, const float col[3], const MP_Params &q)
{
    const double r = R * (double)R;
    // An odd weight: 0 at the centre, positive to one side and negative to the other, so a
    // weighted sum of differences measures a slope. The constant 1 / (pi r) cancels when the sums
    // are divided by the sums of absolute weights.
    auto a = [&](int j) { return (j == 0 ? 0.0 : (j > 0 ? 1.0 : -1.0)) * std::exp(-(double)j * j / r) / (M_PI * r); };
    // The light's direction from its position: the centre (0.5, 0.5) gives lx = ly = 0, and the
    // fixed height 0.15, squared as 0.0225, keeps the length ll from becoming 0.
    const double lx = (xp - 0.5) * 0.5, ly = (yp - 0.5) * 0.5, ll = std::sqrt(lx * lx + ly * ly + 0.0225);
    // Divides by the largest channel, so the colour's hue counts and its brightness hardly does.
    // The 0.001 keeps a black colour finite.
    const double K = 1 / (std::max(col[0], std::max(col[1], col[2])) + 0.001);
    Pic out(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = ((size_t)y * W + x) * 3;
            const double L0 = lum14(&src[i], q) / 65535.0;
            double gxn = 0, gxd = 0, gyn = 0, gyd = 0;
            for (int dy = std::max(-R, -y); dy <= std::min(R, H - 1 - y); ++dy) {
                // The vertical weight is the same along a row, so the row's differences are summed
                // first and weighted once. n does the same for the absolute weights, and it varies
                // because rows are cut at the edges.
                double rs = 0;
                int n = 0;
                for (int dx = std::max(-R, -x); dx <= std::min(R, W - 1 - x); ++dx) {
                    const double d = L0 - lum14(&src[((size_t)(y + dy) * W + x + dx) * 3], q) / 65535.0;
                    gxn += d * a(dx);
                    gxd += std::fabs(a(dx));
                    rs += d;
                    ++n;
                }
                gyn += a(dy) * rs;
                gyd += n * std::fabs(a(dy));
            }
            // A picture one pixel wide or high has only the centre weight, which is 0, so that
            // slope is set to 0 rather than 0 / 0.
            const double gx = gxd > 0 ? gxn / gxd : 0, gy = gyd > 0 ? gyn / gyd : 0;
            // The cosine between the surface (gx, gy, 0.125) and the light (lx, ly, 0.15);
            // 0.015625 is 0.125 squared. On a flat area under a centred light both point straight
            // up and cs is 1.
            const double cs = (gx * lx + gy * ly + 0.125 * 0.15) / (std::sqrt(gx * gx + gy * gy + 0.015625) * ll);
            const double E = 0.95 * L0 * std::pow(std::fabs(cs), 4.001) * (1 + 0.5 * 4.001) * ll;
            for (int c = 0; c < 3; ++c) {
                const double v = src[i + c] / 65535.0 + col[c] * K * E;
                // Only the upper end is clamped: the added light is a product of values that are
                // not negative, so the result cannot fall below the source.
                out[i + c] = (uint16_t)(v > 1 ? 65535 : (int)(65535 * v));
            }
        }
    return out;
}

TEST_F(Neighbourhood, AddReflectorMatchesItsFormulas)
{
    // Half size 25 x previewscalingfactor: 0.2 gives 5.
    const int W = 30, H = 22, R = 5;
    const Pic src = mptest::rampNoisePic(W, H, 12, 40000, 1300, 700, 5000, 0x7FF);
    const float col[3] = {0.9f, 0.7f, 0.4f};
    for (float xp : {0.25f, 0.5f, 0.9f}) {
        auto p = nbParams(R, 2);
        p->previewscalingfactor = 0.2f;
        p->p[0][0] = xp;
        p->p[0][1] = 0.3f;
        p->p[1][2] = col[0];
        p->p[1][3] = col[1];
        p->p[1][4] = col[2];
        const Pic out = run(MP_calcPixelAddReflector, src, W, H, *p);
        const Pic ref = reflectorRef(src, W, H, R, xp, 0.3f, col, *p);
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_NEAR(out[i], ref[i], 3) << "x " << xp << " at " << i;
    }
}

TEST_F(Neighbourhood, AddReflectorOnAFlatArea)
{
    // Centre position: 0.95 x 3.0005 x 0.15 = 0.4276 x L0 in the normalised
    // colour; the default position (0.25, 0.25): about 0.1158 x L0.
    const int W = 16, H = 12;
    const Pic src = mptest::flatPic(W, H, 20000, 20000, 20000);
    struct Case {
        float pos;
        double gain;
    } table[] = {{0.5f, 0.4276}, {0.25f, 0.1158}};
    for (const Case &c : table) {
        // The differences to the neighbours are all 0 in a flat picture, so the half size has no
        // effect and the gains of the table hold at the borders too.
        auto p = nbParams(25, 2);
        p->p[0][0] = c.pos;
        p->p[0][1] = c.pos;
        p->p[1][2] = p->p[1][3] = p->p[1][4] = 1.0f;
        const Pic out = run(MP_calcPixelAddReflector, src, W, H, *p);
        // The division by 1.001 below is the colour's normalising factor for a largest channel of
        // 1.
        const double L0 = lum14(src.data(), *p) / 65535.0;
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_NEAR(out[i] / 65535.0, 20000 / 65535.0 + c.gain * L0 / 1.001, 2e-4) << c.pos;
    }
}

TEST_F(Neighbourhood, AddReflectorWindowBeyondFiftyPixels)
{
    // A preview scale of 3 asks for a half size of 75: the weight rows reach
    // that far (a table of offsets -50..50 would be overrun).
    const int W = 90, H = 80, R = 75;
    const Pic src = mptest::rampNoisePic(W, H, 3, 40000, 250, 150, 4000, 0x3FF);
    auto p = nbParams(R, 2);
    p->previewscalingfactor = 3.0f;
    p->p[0][0] = 0.8f;
    p->p[0][1] = 0.2f;
    p->p[1][2] = p->p[1][3] = p->p[1][4] = 1.0f;
    const Pic out = run(MP_calcPixelAddReflector, src, W, H, *p);
    const float col[3] = {1, 1, 1};
    const Pic ref = reflectorRef(src, W, H, R, 0.8f, 0.2f, col, *p);
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_NEAR(out[i], ref[i], 3) << i;
}

// ---- all three ----

struct Kernel {
    const char *name;
    MP_KernelFunc fn;
    int layerRow, geoRow;
};

const Kernel kKernels[] = {
    {"LocalWhitebalance", MP_calcPixelLocalWhitebalance, 2, 3},
    {"ColorContrast", MP_calcPixelColorContrast, 3, 4},
    {"AddReflector", MP_calcPixelAddReflector, 2, 3},
};

// One block serves all three kernels. Value 0 of row 0 is the light's x position for the reflector
// and the radius slider for the other two, where 4 / 500 stands for a half size of 4.
std::unique_ptr<MP_Params> kernelParams(const Kernel &k)
{
    auto p = nbParams(4, k.layerRow);
    p->p[0][0] = k.fn == MP_calcPixelAddReflector ? 0.7f : 4 / 500.0f + 1e-5f;
    p->p[0][1] = 0.3f;
    p->p[1][0] = 0.8f;
    p->p[1][2] = 0.9f;
    p->p[1][3] = 0.6f;
    p->p[1][4] = 0.3f;
    p->previewscalingfactor = k.fn == MP_calcPixelAddReflector ? 0.16f : 1.0f; // reflector half size 4
    if (k.fn == MP_calcPixelColorContrast)
        mptest::flatCurve(*p, 2, 0.9f);
    return p;
}

TEST_F(Neighbourhood, ThreadsInPlaceAndFullTask)
{
    const int W = 41, H = 29;
    const Pic src = mptest::rampNoisePic(W, H, 30, 50000, 900, 1300, 8000, 0xFFF);
    for (const Kernel &k : kKernels) {
        SCOPED_TRACE(k.name);
        MP_UI_SetIdealThreadCount(1);
        // Each run builds its own block, so nothing a kernel leaves in the parameters can carry
        // over. The pictures must then match exactly, not within a tolerance.
        const Pic one = run(k.fn, src, W, H, *kernelParams(k));
        MP_UI_SetIdealThreadCount(4);
        const Pic four = run(k.fn, src, W, H, *kernelParams(k));
        EXPECT_EQ(one, four);
        // With one buffer as source and destination, a kernel that read neighbours it had already
        // overwritten would differ from the run with separate buffers.
        Pic inplace(src);
        ASSERT_EQ(k.fn(W, H, inplace.data(), inplace.data(), 6, 6, kernelParams(k).get()), 0);
        EXPECT_EQ(inplace, four);
        auto p = kernelParams(k);
        // An opacity just under 100 fails a test for exactly 100, so the blending path runs while
        // its result stays within rounding of the shortcut's.
        p->p[k.layerRow][1] = 99.9999f; // the full task
        const Pic fullTask = run(k.fn, src, W, H, *p);
        // Colour contrast's full task takes the centre luminance in float,
        // its split task the 14-bit one: a few units apart.
        const int tol = k.fn == MP_calcPixelColorContrast ? 12 : 2;
        for (size_t i = 0; i < fullTask.size(); ++i)
            ASSERT_NEAR(fullTask[i], four[i], tol) << i;
    }
}

TEST_F(Neighbourhood, PanoramaWrapsColumnsNotRows)
{
    // In panorama mode the picture is a cylinder: turning it by some columns
    // turns the result by the same columns.
    const int W = 37, H = 19, shift = 11;
    const Pic src = mptest::rampNoisePic(W, H, 31, 50000, 1700, 1300, 8000, 0xFFF);
    // Column x moves to (x + 11) % 37, so column 30 ends up in column 4, and the seam of one
    // picture lies inside the other.
    Pic rolled(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            std::memcpy(&rolled[((size_t)y * W + (x + shift) % W) * 3], &src[((size_t)y * W + x) * 3], 6);
    MP_UI_SetPanoramaMode(1);
    for (const Kernel &k : kKernels) {
        SCOPED_TRACE(k.name);
        // Both runs see the same neighbours once columns wrap, so the values must agree exactly. A
        // window cut at the left or right edge would break this for the columns near a seam.
        const Pic a = run(k.fn, src, W, H, *kernelParams(k));
        const Pic b = run(k.fn, rolled, W, H, *kernelParams(k));
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(b[((size_t)y * W + (x + shift) % W) * 3 + c], a[((size_t)y * W + x) * 3 + c])
                        << x << "," << y;
    }
}

} // namespace
