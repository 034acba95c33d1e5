// White value of a picture and the white factors of the loading road: the
// sample grid, the temperature path, empty pictures, and a picture with a
// known colour cast whose grey patches the white balance brings to grey.
#include "colour_fixture.h"
#include "MP_kernels.h"

using namespace colourtest;

namespace {

struct WhiteValue : Library {};

TEST_F(WhiteValue, MeansOfEveryFourthPixelOfEveryFourthRow)
{
    const int W = 10, H = 7;
    const Pic src = mptest::randomPic(W, H, 3);
    double s[3] = {0, 0, 0};
    int n = 0;
    for (int y = 0; y < H; y += 4)
        for (int x = 0; x < W; x += 4, ++n)
            for (int c = 0; c < 3; ++c)
                s[c] += src[((size_t)y * W + x) * 3 + c];
    float m[3];
    MP_GetWhiteValueFromPicture(src.data(), &m[0], &m[1], &m[2], (float)W + 0.9f, (float)H + 0.2f);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(m[c], s[c] / 65535.0 / n, 1e-6);
    float g = -1.0f;
    MP_GetWhiteValueFromPicture(src.data(), nullptr, &g, nullptr, (float)W, (float)H); // null outputs skipped
    EXPECT_FLOAT_EQ(g, m[1]);

    float f[3];
    MP_UI_GetWhiteValue(const_cast<uint16_t *>(src.data()), &f[0], &f[1], &f[2], -1.0f, (float)W, (float)H);
    for (int c = 0; c < 3; ++c)
        EXPECT_FLOAT_EQ(f[c], (float)((double)m[c] * m[c]));
}

TEST_F(WhiteValue, TemperatureAndEmptyPictures)
{
    const Pic src = mptest::randomPic(4, 4, 1);
    for (float T : {0.0f, 3200.0f, 6500.0f, NAN}) {
        float f[3], e[3];
        MP_UI_GetWhiteValue(const_cast<uint16_t *>(src.data()), &f[0], &f[1], &f[2], T, 4.0f, 4.0f);
        MP_UI_GetRGBFromTemperatur(&e[0], &e[1], &e[2], T);
        for (int c = 0; c < 3; ++c)
            EXPECT_TRUE(f[c] == e[c] || (std::isnan(f[c]) && std::isnan(e[c]))) << T;
    }
    // No pixels: white, never 0/0.
    for (float w : {0.0f, -3.0f, NAN}) {
        float m[3] = {0, 0, 0};
        MP_UI_GetWhiteValue(const_cast<uint16_t *>(src.data()), &m[0], &m[1], &m[2], -1.0f, w, 4.0f);
        for (float v : m)
            EXPECT_EQ(v, 1.0f);
    }
}

TEST_F(WhiteValue, MeasuredFactorsBringGreyPatchesOfACastPictureTowardsGrey)
{
    // Grey patches 0.2 .. 0.8 under a warm cast (1.0, 0.85, 0.7).
    const int W = 64, H = 64;
    const double cast[3] = {1.0, 0.85, 0.7};
    Pic src((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const double g = 0.2 + 0.6 * (double)((x / 16 + 4 * (y / 16)) % 16) / 15.0;
            for (int c = 0; c < 3; ++c)
                src[((size_t)y * W + x) * 3 + c] = (uint16_t)(65535.0 * g * cast[c]);
        }
    auto p = params(1);
    MP_UI_GetWhiteValue(src.data(), &p->p[0][2], &p->p[0][3], &p->p[0][4], -1.0f, (float)W, (float)H);
    const Pic out = mptest::runKernel(MP_calcPixelWhitebalance, src, W, H, *p, 7);
    double before = 0, after = 0;
    for (size_t i = 0; i < src.size(); i += 3) {
        auto spread = [&](const Pic &q) {
            const double r = q[i] / 65535.0, g = q[i + 1] / 65535.0, b = q[i + 2] / 65535.0;
            return std::max({r, g, b}) - std::min({r, g, b});
        };
        before = std::max(before, spread(src));
        after = std::max(after, spread(out));
    }
    EXPECT_GT(before, 0.2);
    EXPECT_LT(after, before / 3.0); // a first-order correction: the spread shrinks to about 28 %
}

} // namespace
