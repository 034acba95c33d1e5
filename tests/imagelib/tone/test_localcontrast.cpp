// Local contrast, its mask form, local contour and veiling glare: the main
// passes against plain loops written from the formulas, the strength curve,
// neutral settings, buffer sharing, thread counts and the contour kernels of
// the sharpen family that run the local contrast.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "dispatch/mp_frame.h"
#include "mp_fixture_pictures.h"
#include "mp_test_pictures.h"
#include "tone/mp_tone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

using Pic = mptest::Pic48;
using mptest::randomPic;
using Kernel = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

struct LocalContrast : ::testing::Test {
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

/* Square window of half-width R, step 1, weights of Rec. 601, quality 1. */
std::unique_ptr<MP_Params> params(int R)
{
    auto p = mptest::windowParams(R, 3);
    p->kernel_exponent = 2.0f;
    p->p[0][0] = (float)R / 500.0f + 0.0001f; /* radius row gives h = R */
    return p;
}

constexpr auto &setCurve = mptest::flatCurve;

std::vector<uint16_t> lumPlane(const Pic &s, const MP_Params &p)
{
    const unsigned wr = (unsigned)(p.lumr * 16384.0f), wg = (unsigned)(p.lumg * 16384.0f),
                   wb = (unsigned)(p.lumb * 16384.0f);
    std::vector<uint16_t> L(s.size() / 3);
    for (size_t i = 0; i < L.size(); ++i)
        L[i] = (uint16_t)std::min(65535u, (wr * s[3 * i] + wg * s[3 * i + 1] + wb * s[3 * i + 2]) >> 14);
    return L;
}

/* The weight of a sample of luminance M at (dx, dy) around a centre of
 * luminance Gc: the spatial weight exp(-(dx^2+dy^2)/(2h^2)), its exponent
 * quantised to 1/65535, times the range weight 1/(diff/65535 + 0.01), where a
 * darker sample counts one level less different. */
double weight(int dx, int dy, int h, int M, int Gc)
{
    const float norm = 65535.0f / ((float)(h + h) * (float)h);
    const int e = std::min(65535, (int)((float)(dx * dx + dy * dy) * norm));
    const int diff = M >= Gc ? M - Gc : Gc - M - 1;
    return std::exp(-e / 65535.0) / (diff / 65535.0 + 0.01);
}

/* Weighted mean luminance of the window of (x, y), step 1, clamped edges or
 * wrapped columns: weight exp(-(dx^2+dy^2)/(2h^2)) x 1/(|M - Gc| + 0.01). */
double refMean(const std::vector<uint16_t> &L, int W, int H, int x, int y, int h, bool pano, double *sumw = nullptr)
{
    const int Gc = L[(size_t)y * W + x];
    double sw = 0, swm = 0;
    for (int dy = -h; dy <= h; ++dy) {
        if (y + dy < 0 || y + dy >= H)
            continue;
        for (int dx = -h; dx <= h; ++dx) {
            int xx = x + dx;
            if (pano)
                xx = ((xx % W) + W) % W;
            else if (xx < 0 || xx >= W)
                continue;
            const int M = L[(size_t)(y + dy) * W + xx];
            const double w = weight(dx, dy, h, M, Gc);
            sw += w;
            swm += w * M;
        }
    }
    if (sumw)
        *sumw = sw;
    return swm / sw;
}

TEST_F(LocalContrast, StrengthFollowsThePowerCurveAboveAQuarter)
{
    const struct {
        float slider, S;
    } cases[] = {{0.0f, -1.25f}, {0.1f, -0.75f}, {0.25f, 0.0f}, {0.5f, 3.2902f}, {0.75f, 5.5334f}, {1.0f, 7.5f}};
    for (const auto &c : cases)
        EXPECT_NEAR(MP_toneLocalContrastStrength(c.slider), c.S, 2e-4f) << c.slider;
    for (float bad : {NAN, INFINITY, -INFINITY, 1e30f})
        EXPECT_TRUE(std::isfinite(MP_toneLocalContrastStrength(bad))) << bad;
}

/* The main pass against the formulas: reduced (16-bit) and full (float)
 * forms, the mask threshold, the curve, with and without panorama. */
TEST_F(LocalContrast, MainPassMatchesThePlainFormulas)
{
    const int W = 19, H = 13, h = 2;
    const Pic src = randomPic(W, H, 7);
    for (bool pano : {false, true})
        for (bool full : {false, true})
            for (float S : {-1.25f, 0.0f, 3.2902f}) {
                MP_UI_SetPanoramaMode(pano ? 1 : 0);
                auto p = params(h);
                setCurve(*p, 2, 0.75f);
                if (full)
                    p->p[3][1] = 99.99f; /* the full task, nearly no blend */
                std::vector<uint16_t> L = lumPlane(src, *p);
                std::vector<uint16_t> mask = mptest::randomValues<uint16_t>((size_t)W * H, 3);
                for (size_t i = 0; i < mask.size(); i += 5)
                    mask[i] = 255; /* below the threshold: left as it is */
                Pic out(src.size());
                MP_toneLocalContrastPass(W, H, src.data(), out.data(), L.data(), mask.data(), S, p.get());
                for (int y = 0; y < H; ++y)
                    for (int x = 0; x < W; ++x) {
                        const size_t i = (size_t)y * W + x;
                        const int Gc = L[i];
                        const double A = refMean(L, W, H, x, y, h, pano);
                        const double K = mask[i] >= 256 ? mask[i] * 0.75 / 65535.0 : 0.0;
                        // the curve is a table read at the truncated difference
                        const double d = std::trunc(std::fabs(Gc - A)) / 65535.0;
                        const double curve = std::pow(d, 4 * d + 1);
                        for (int c = 0; c < 3; ++c) {
                            const double ch = src[3 * i + c];
                            double want;
                            if (mask[i] < 256) {
                                want = ch;
                            } else if (!full) {
                                const double v = S * 65535.0 * curve;
                                const double Lm = A > Gc ? Gc - v : Gc + v;
                                const double X = std::max(0.0, (1 - K) + Lm / (Gc + 65.536) * K);
                                want = std::min(65535.0, ch * X);
                            } else {
                                const double g = Gc / 65535.0, v = S * curve;
                                const double Lm = A > Gc ? g - v : g + v;
                                const double r = Lm / (g + 0.001);
                                const double s = ch / 65535.0;
                                const double f = s * (1 - K) + K * std::min(1.0, std::max(0.0, s * r));
                                want = (f * 0.9999 + s * 0.0001) * 65535.0;
                            }
                            EXPECT_NEAR(out[3 * i + c], want, 1.5)
                                << "x " << x << " y " << y << " S " << S << " full " << full << " pano " << pano;
                        }
                    }
            }
}

TEST_F(LocalContrast, ZeroStrengthStillDarkensVeryDarkPixels)
{
    // The ratio L / (Gc + 65.536) keeps only about 60 % of a pixel of
    // luminance 100 where mask and curve are full.
    const int W = 8, H = 8;
    Pic src((size_t)W * H * 3, 100);
    auto p = params(1);
    setCurve(*p, 2, 1.0f);
    std::vector<uint16_t> L = lumPlane(src, *p), mask((size_t)W * H, 65535);
    Pic out(src.size());
    MP_toneLocalContrastPass(W, H, src.data(), out.data(), L.data(), mask.data(), 0.0f, p.get());
    const int Gc = L[0];
    for (uint16_t v : out)
        EXPECT_EQ(v, (int)(100.0f * ((float)Gc / ((float)Gc + 65.536f))));
    EXPECT_NEAR(out[0], 60, 1);
}

Pic runKernel(Kernel k, int W, int H, const Pic &src, const MP_Params &p, bool inPlace, int *rc = nullptr)
{
    Pic in = src, out(src.size(), 0);
    std::unique_ptr<MP_Params> q(new MP_Params(p));
    const int r = k(W, H, in.data(), inPlace ? in.data() : out.data(), 6, 6, q.get());
    if (rc)
        *rc = r;
    return inPlace ? in : out;
}

void expectThreadAndPlaceInvariant(Kernel k, int W, int H, const Pic &src, const MP_Params &p)
{
    MP_UI_SetIdealThreadCount(1);
    const Pic one = runKernel(k, W, H, src, p, false);
    MP_UI_SetIdealThreadCount(8);
    const Pic eight = runKernel(k, W, H, src, p, false);
    const Pic inplace = runKernel(k, W, H, src, p, true);
    MP_UI_SetIdealThreadCount(4);
    EXPECT_EQ(one, eight);
    EXPECT_EQ(eight, inplace);
    EXPECT_NE(one, src) << "the settings should change the picture";
}

TEST_F(LocalContrast, KernelsGiveTheSameResultInPlaceAndOnAnyThreadCount)
{
    const int W = 37, H = 29;
    const Pic src = randomPic(W, H, 11);
    struct Case {
        Kernel k;
        int curveRow, layerRow;
        float strength;
    } cases[] = {{MP_calcPixelLocalContrast, 2, 3, 0.9f},
                 {MP_calcPixelMaskLocalContrast, 7, 8, 0.9f},
                 {MP_calcPixelLocalContour, 2, 3, 0.9f},
                 {MP_calcPixelVeilingGlare, 2, 3, 0.9f}};
    for (const Case &c : cases)
        for (bool full : {false, true})
            for (bool pano : {false, true}) {
                MP_UI_SetPanoramaMode(pano);
                auto p = params(3);
                std::memset(p->p[3], 0, sizeof p->p[3]);
                p->p[1][0] = c.strength;
                setCurve(*p, c.curveRow, 1.0f);
                p->p[c.layerRow][1] = full ? 80.0f : 100.0f;
                if (c.k == MP_calcPixelMaskLocalContrast) {
                    p->p[2][0] = 0.5f;
                    p->p[3][0] = 0.05f;
                    p->p[4][0] = 0.5f;
                }
                SCOPED_TRACE(::testing::Message() << "curve row " << c.curveRow << " full " << full);
                expectThreadAndPlaceInvariant(c.k, W, H, src, *p);
            }
}

TEST_F(LocalContrast, NeutralSettingsKeepThePicture)
{
    const int W = 21, H = 15;
    const Pic src = randomPic(W, H, 5);
    // A curve that is 0 everywhere: no pixel changes, in 16-bit exactness.
    for (Kernel k : {MP_calcPixelLocalContrast, MP_calcPixelVeilingGlare}) {
        auto p = params(2);
        p->p[1][0] = 1.0f;
        setCurve(*p, 2, 0.0f);
        EXPECT_EQ(runKernel(k, W, H, src, *p, false), src);
    }
    // Contour at 0 % and glare at strength 0: the float round trip only.
    auto p = params(2);
    setCurve(*p, 2, 1.0f);
    p->p[1][0] = 0.5f;
    EXPECT_LE(mptest::maxDiff(runKernel(MP_calcPixelLocalContour, W, H, src, *p, false), src), 1);
    p->p[1][0] = 0.0f;
    EXPECT_LE(mptest::maxDiff(runKernel(MP_calcPixelVeilingGlare, W, H, src, *p, false), src), 1);
}

TEST_F(LocalContrast, ProgressSpanIsHalvedAndMovedOn)
{
    const int W = 16, H = 12;
    const Pic src = randomPic(W, H, 2);
    auto p = params(2);
    p->p[1][0] = 0.6f;
    setCurve(*p, 2, 1.0f);
    progressstart = 0.2f;
    progressdelta = 0.4f;
    Pic out = runKernel(MP_calcPixelLocalContrast, W, H, src, *p, false);
    EXPECT_FLOAT_EQ(progressstart, 0.4f);
    EXPECT_FLOAT_EQ(progressdelta, 0.2f);
}

TEST_F(LocalContrast, ScratchPicturesOfTheCallerSurvive)
{
    // A caller that keeps its picture in the shared scratch buffer must find
    // it intact: the kernel does not hand that memory back under it.
    const int W = 16, H = 12;
    const Pic src = randomPic(W, H, 9);
    auto p = params(2);
    p->p[1][0] = 0.7f;
    setCurve(*p, 2, 1.0f);
    const Pic want = runKernel(MP_calcPixelLocalContrast, W, H, src, *p, false);
    uint16_t *scratch = (uint16_t *)MP_UpdateBuffer(src.size() * 2);
    ASSERT_NE(scratch, nullptr);
    std::memcpy(scratch, src.data(), src.size() * 2);
    std::unique_ptr<MP_Params> q(new MP_Params(*p));
    ASSERT_EQ(MP_calcPixelLocalContrast(W, H, scratch, scratch, 6, 6, q.get()), 0);
    EXPECT_EQ(MP_UpdateBuffer(0), (void *)scratch);
    EXPECT_EQ(Pic(scratch, scratch + src.size()), want);
}

/* Local contour and veiling glare against their formulas (reduced task,
 * step 1, clamped window). */
TEST_F(LocalContrast, ContourAndGlareMatchThePlainFormulas)
{
    const int W = 17, H = 11, h = 2;
    const Pic src = randomPic(W, H, 23);
    for (float strength : {0.1f, 0.9f}) {
        auto p = params(h);
        p->p[1][0] = strength;
        setCurve(*p, 2, 0.6f);
        const Pic contour = runKernel(MP_calcPixelLocalContour, W, H, src, *p, false);
        const Pic glare = runKernel(MP_calcPixelVeilingGlare, W, H, src, *p, false);
        const std::vector<uint16_t> L = lumPlane(src, *p);
        const double Sc = (strength - 0.5) * 3.0, Sg = strength;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const size_t i = (size_t)y * W + x;
                const int Gc = L[i];
                double sw;
                const double A = refMean(L, W, H, x, y, h, false, &sw);
                const double q = std::fabs(Gc / 65535.0 - A / 65535.0) * Sc * 20.0;
                // mean colour for the glare
                double a[3] = {0, 0, 0};
                for (int dy = -h; dy <= h; ++dy)
                    for (int dx = -h; dx <= h; ++dx) {
                        const int xx = x + dx, yy = y + dy;
                        if (xx < 0 || yy < 0 || xx >= W || yy >= H)
                            continue;
                        const size_t j = (size_t)yy * W + xx;
                        const double w = weight(dx, dy, h, L[j], Gc);
                        for (int c = 0; c < 3; ++c)
                            a[c] += w * src[3 * j + c];
                    }
                for (int c = 0; c < 3; ++c) {
                    const double ch = src[3 * i + c] / 65535.0;
                    const double t = std::min(1.0, std::max(0.0, ch * q * ch + ch));
                    EXPECT_NEAR(contour[3 * i + c], (ch * 0.4 + 0.6 * t) * 65535.0, 1.5) << x << "," << y;
                    const double cc = src[3 * i + c], ac = a[c] / sw;
                    // the push curve is a table read at the truncated difference
                    const double push = std::pow(std::trunc(std::fabs(ac - cc)) / 65535.0, 1.0 - 0.5 * Sg) * 65535.0;
                    const double e = ac > cc ? cc - push : cc + push;
                    const double m = Sg * e + (1 - Sg) * cc;
                    EXPECT_NEAR(glare[3 * i + c], cc * 0.4 + 0.6 * std::min(65535.0, std::max(0.0, m)), 2.0)
                        << x << "," << y;
                }
            }
    }
}

TEST_F(LocalContrast, MaskDisplayShowsTheCurveWeightedMask)
{
    // "Maske anzeigen" at 100 %: the picture becomes the mask as grey; with
    // the curve at 0 everywhere that grey is black.
    const int W = 20, H = 14;
    const Pic src = randomPic(W, H, 4);
    auto p = params(2);
    std::memset(p->p[3], 0, sizeof p->p[3]);
    p->p[8][1] = 100.0f;
    p->p[1][0] = 0.7f;
    p->p[2][0] = 0.5f;
    p->p[4][0] = 0.5f;
    p->p[6][0] = 1.0f;
    setCurve(*p, 7, 0.0f);
    const Pic out = runKernel(MP_calcPixelMaskLocalContrast, W, H, src, *p, false);
    for (uint16_t v : out)
        EXPECT_EQ(v, 0);
    // Display strength 0.0001 (D = 1) shows nothing: the picture is the
    // plain result, here the source since the curve is 0.
    p->p[6][0] = 0.0001f;
    EXPECT_EQ(runKernel(MP_calcPixelMaskLocalContrast, W, H, src, *p, false), src);
}

TEST_F(LocalContrast, ContourSharpenKernelsNowChangeThePicture)
{
    const int W = 24, H = 16;
    Pic src((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                src[((size_t)y * W + x) * 3 + c] =
                    (uint16_t)((x < W / 2 ? 15000 : 45000) + 300 * ((x * 7 + y * 3) % 11));
    for (Kernel k : {MP_calcPixelGradientHDSharpen, MP_calcPixelGradientSoften}) {
        auto p = params(2);
        std::memset(p->p[3], 0, sizeof p->p[3]);
        p->p[0][0] = 0.05f;
        p->p[1][0] = 0.5f;
        p->p[2][0] = 0.7f;
        setCurve(*p, 4, 1.0f); /* curve row 4, blend row 5, geometry row 6 */
        p->p[5][1] = 100.0f;
        const Pic out = runKernel(k, W, H, src, *p, false);
        EXPECT_GT(mptest::maxDiff(out, src), 0);
    }
}

} // namespace
