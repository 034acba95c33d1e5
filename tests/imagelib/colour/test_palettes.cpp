// Palettes, spectra and texture motifs: the hue-family saturation against a
// reference of its formula, the raster's cells and palette choice, and the
// flag and motif textures at full and zero strength.
#include "colour_fixture.h"
#include "colour_kernels.h"
#include "MP_kernels.h"

#include <algorithm>
#include <array>

using namespace colourtest;

namespace {

using D3 = std::array<double, 3>;

struct Palettes : Library {
    // The base set-up runs first, then the textures that the flag and motif kernels sample are
    // installed anew for every test.
    void SetUp() override
    {
        Library::SetUp();
        installMotifTextures();
    }
};

// The colour's likeness to eight reference hues, weighted by the sliders, gives one number T. T
// then moves the saturation, and for the spectrum also the value, before the colour is rebuilt
// from hue, saturation and value.
D3 paletteRef(D3 c, const double w[8], bool spectrum)
{
    static const double ref[8][3] = {{1, 0.01, 0.01}, {1, 0.5, 0.01},  {1, 1, 0.01}, {0.01, 1, 0.01},
                                     {0.01, 1, 1},    {0.01, 0.01, 1}, {1, 0.01, 1}, {1, 0.05, 0.5}};
    // The likeness is at most 1, so a larger exponent narrows a family: a likeness of 0.9 counts
    // 0.81 with exponent 2 but only 0.28 with 12.
    static const double ex[8] = {4, 12, 12, 3, 7, 2, 12, 12};
    // The offset keeps the length above 0, so black can be normalised too.
    D3 d{c[0] + 0.001, c[1] + 0.001, c[2] + 0.001};
    const double len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    double T = 0.0;
    for (int k = 0; k < 8; ++k) {
        const double rl = std::sqrt(ref[k][0] * ref[k][0] + ref[k][1] * ref[k][1] + ref[k][2] * ref[k][2]);
        double s = 1.0;
        for (int j = 0; j < 3; ++j)
            s -= 0.3333 * std::fabs(d[j] / len - ref[k][j] / rl);
        T += w[k] * std::pow(s, ex[k]);
    }
    const double V = std::max(c[0], std::max(c[1], c[2]));
    double S = 0, h = 0;
    if (V > 0) {
        double dd = V - std::min(c[0], std::min(c[1], c[2]));
        // A grey has no spread and gets 0.001 instead, with hue 0. It is then treated as a very
        // faint red, which is why green and blue come back slightly lower than red even with all
        // weights at 0.
        if (dd <= 0)
            dd = 0.001;
        S = dd / V;
        // Hue is counted in sixths of the circle: 0 is red, 2 green and 4 blue. Red with more blue
        // than green gives a negative number, which the next step wraps round by adding 6.
        h = V == c[0] ? (c[1] - c[2]) / dd : (V == c[1] ? (c[2] - c[0]) / dd + 2 : (c[0] - c[1]) / dd + 4);
        if (h < 0)
            h += 6;
    }
    // The square root makes T act more strongly on pale colours in relation to their saturation:
    // with T = 0.5, a saturation of 0.25 rises to 0.5. The floor of 0.001 stops a negative T from
    // driving it to 0 or below.
    const double S2 = std::min(1.0, std::max(0.001, S + std::sqrt(S) * T));
    const double V2 = spectrum ? std::min(1.0, std::max(0.001, V - 0.5 * T)) : V;
    const int i = (int)std::floor(h);
    const double f = h - i, p = V2 * (1 - S2), q = V2 * (1 - S2 * f), t = V2 * (1 - S2 * (1 - f));
    switch (i) {
    case 0: return {V2, t, p};
    case 1: return {q, V2, p};
    case 2: return {p, V2, t};
    case 3: return {p, q, V2};
    case 4: return {t, p, V2};
    default: return {V2, p, q};
    }
}

TEST_F(Palettes, HueFamiliesFollowTheFormula)
{
    const int W = 33, H = 15;
    const Pic src = mptest::randomPic(W, H, 41);
    for (bool spectrum : {false, true}) {
        SCOPED_TRACE(spectrum ? "spectrum" : "palette");
        auto p = params(8);
        double w[8];
        for (int k = 0; k < 8; ++k) {
            p->p[k][0] = 0.1f + 0.1f * (float)k;
            // The slider is read back from the block, so the reference sees the same rounded float
            // as the kernel. The weights run from -0.8 to 0.6, covering families that are weakened
            // and strengthened.
            w[k] = 2.0 * p->p[k][0] - 1.0;
        }
        const Pic out =
            mptest::runKernel(spectrum ? MP_calcPixelColorSpectrum : MP_calcPixelColorPalette, src, W, H, *p, 7);
        int worst = 0;
        for (size_t i = 0; i < src.size(); i += 3) {
            const D3 e = paletteRef(D3{ch(src, i), ch(src, i + 1), ch(src, i + 2)}, w, spectrum);
            for (int k = 0; k < 3; ++k)
                worst = std::max(worst, std::abs((int)out[i + k] - (int)(65535.0 * e[k])));
        }
        EXPECT_LE(worst, 2);
    }
}

TEST_F(Palettes, DefaultsKeepColoursAndBlack)
{
    const Pic src = {0, 0, 0, 50000, 20000, 10000, 30000, 30000, 30000};
    auto p = params(8);
    // A slider at 0.5 is a weight of 0, which makes T vanish.
    for (int k = 0; k < 8; ++k)
        p->p[k][0] = 0.5f;
    Pic out = mptest::runKernel(MP_calcPixelColorPalette, src, 3, 1, *p, 7);
    EXPECT_EQ(out[0], 0);
    for (int k = 3; k < 6; ++k)
        EXPECT_NEAR(out[k], src[k], 1);
    // a grey comes back with green and blue 0.001 below its value
    EXPECT_NEAR(out[6], 30000, 1);
    EXPECT_NEAR(out[7], 30000 - 65.5, 2);
    // the spectrum lifts black to 0.001
    out = mptest::runKernel(MP_calcPixelColorSpectrum, src, 3, 1, *p, 7);
    // 0.001 * 65535 is 65.535, truncated to 65.
    EXPECT_EQ(out[0], 65);
}

TEST_F(Palettes, RasterPaintsCellsInTheNearestHomeComputerColour)
{
    // Cells of 3 x 6 at the default: a picture of 7 x 4 has cells cut at the
    // right and bottom edges; each cell's mean picks its colour.
    const int W = 7, H = 4;
    Pic src((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            uint16_t *px = &src[((size_t)y * W + x) * 3];
            // The right-hand test wins over the bottom one, so the single corner pixel (6, 3) is
            // white and every cell holds only one palette entry.
            const bool right = x >= 6, bottom = y >= 3;
            // entry 5 (88, 141, 67) left-top, white right, entry 6 (53, 40, 121) bottom
            const int c[3][3] = {{88, 141, 67}, {255, 255, 255}, {53, 40, 121}};
            const int *e = right ? c[1] : (bottom ? c[2] : c[0]);
            // The offset and the small ripple keep the samples off the exact palette values, so
            // the kernel has to search for the nearest entry. The largest sample is 255 * 256 +
            // 102 = 65382 and still fits 16 bits.
            for (int k = 0; k < 3; ++k)
                px[k] = (uint16_t)(e[k] * 256 + 100 + (x + y) % 3);
        }
    auto p = params(1);
    p->p[0][0] = 0.2222f;
    const Pic out = mptest::runKernel(MP_calcPixelC64, src, W, H, *p, 7);
    auto expectColour = [&](int x, int y, int r, int g, int b) {
        const uint16_t *px = &out[((size_t)y * W + x) * 3];
        // The expectation goes through the same float scaling and truncation as the output, since
        // the trip to fractions and back may lose one step. With that the comparison can be exact.
        EXPECT_EQ(px[0], (uint16_t)(int)((float)(r * 256) * (1.0f / 65535.0f) * 65535.0f)) << x << "," << y;
        EXPECT_EQ(px[1], (uint16_t)(int)((float)(g * 256) * (1.0f / 65535.0f) * 65535.0f)) << x << "," << y;
        EXPECT_EQ(px[2], (uint16_t)(int)((float)(b * 256) * (1.0f / 65535.0f) * 65535.0f)) << x << "," << y;
    };
    // The first two points are opposite corners of the one complete cell, 6 columns by 3 rows. The
    // other two lie in the cells cut off at the right and at the bottom.
    expectColour(0, 0, 88, 141, 67);
    expectColour(5, 2, 88, 141, 67);
    expectColour(6, 1, 255, 255, 255);
    expectColour(2, 3, 53, 40, 121);
    // A grey exactly between entries 11 (68) and 12 (108) takes 11, the lower entry.
    const Pic between = mptest::flatPic(2, 1, 88 * 256, 88 * 256, 88 * 256);
    const Pic o2 = mptest::runKernel(MP_calcPixelC64, between, 2, 1, *p, 7);
    EXPECT_EQ(o2[0], 68 * 256);
}

TEST_F(Palettes, FlagsAndMotifsAtFullAndZeroStrength)
{
    const int W = 16, H = 10;
    const Pic src = mptest::randomPic(W, H, 42);
    const unsigned char *tex = static_cast<const unsigned char *>(MP_UI_GetTexturePointer(360));
    ASSERT_NE(tex, nullptr);
    auto p = params(2);
    p->p[1][0] = 1.0f;
    Pic out = mptest::runKernel(MP_calcPixelFlags, src, W, H, *p, 7);
    // the flag alone, stretched over the picture
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Texture coordinates are in texels of an 8 x 4 image: one picture column is 8 / 16 =
            // 0.5 texel, so the check also covers interpolated positions.
            const MP_float3 t = MP_tex2D8intBilinearSeemless(8, 4, tex, 8.0f * x / W, 4.0f * y / H);
            ASSERT_NEAR(out[((size_t)y * W + x) * 3], (int)(65535.0f * t.x), 1) << x << "," << y;
        }
    p->p[1][0] = 0.0f;
    mptest::expectRoundTrip(mptest::runKernel(MP_calcPixelFlags, src, W, H, *p, 7), src, "flags at 0");
    mptest::expectRoundTrip(mptest::runKernel(MP_calcPixelMotiv, src, W, H, *p, 7), src, "motif at 0");

    // A motif multiplies: on white it shows the texture, cut to the picture's
    // aspect (16 x 10 is narrower than the 2 : 1 texture: full height, middle
    // 80 % of its width).
    const Pic white = mptest::flatPic(W, H, 65535, 65535, 65535);
    p->p[1][0] = 1.0f;
    out = mptest::runKernel(MP_calcPixelMotiv, white, W, H, *p, 7);
    const unsigned char *mt = static_cast<const unsigned char *>(MP_UI_GetTexturePointer(420));
    // 1.6 / 2 = 0.8 of the texture width is used, centred: column 0 samples at 0.1 * 8 = 0.8 and
    // column 15 at 6.8.
    const float mx = (16.0f / 10.0f) / 2.0f;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float tx = (((float)x / W - 0.5f) * mx + 0.5f) * 8.0f, ty = ((float)y / H) * 4.0f;
            const MP_float3 t = MP_tex2D8intBilinearSeemless(8, 4, mt, tx, ty);
            ASSERT_NEAR(out[((size_t)y * W + x) * 3 + 2], (int)(65535.0f * t.z), 1) << x << "," << y;
        }
}

} // namespace
