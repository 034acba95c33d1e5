// Glass pane: against a plain reference of the refraction and the shading,
// the flat texture, refraction 0, the empty texture slot, threads and
// in-place runs.
#include "artwork_fixture.h"
#include "MP_kernels.h"

#include <cmath>
#include <cstdlib>

using namespace arttest;

namespace {

// The tests view a picture through a glass texture and compare the kernel with a reference that
// shifts and shades each pixel by the slopes it reads. Red gives the horizontal and blue the
// vertical slope; green is not used. The fixture loads no texture of its own, so a test that needs
// one must call setTexture before it runs the kernel. Expected values for special cases are worked
// out by hand instead of through the reference.
constexpr int kSlot = 2;

struct GlassPane : Library {
    void TearDown() override
    {
        MP_UI_FreeTextureData(kSlot);
        Library::TearDown();
    }
    /* Puts an RGB48 texture into slot 2 (the slot owns its copy). */
    static void setTexture(const Pic &t, int Tw, int Th)
    {
        void *block = std::malloc(t.size() * 2);
        // A Pic holds 16-bit values, hence the factor 2 for bytes, and three of them make the 6
        // bytes per pixel passed below.
        std::memcpy(block, t.data(), t.size() * 2);
        MP_UI_SetTextureData(kSlot, Tw, Th, block, 6);
    }
};

std::unique_ptr<MP_Params> glassParams(float structure, float refraction, float lx, float ly)
{
    auto p = params(3);
    p->p[0][0] = structure;
    p->p[1][0] = refraction;
    p->p[2][0] = lx;
    p->p[2][1] = ly;
    return p;
}

Pic glassReference(const Pic &src, int W, int H, const Pic &tex, int Tw, int Th, float structure, float r, float plx,
                   float ply)
{
    Pic out(src.size());
    // The texture fits s times across the picture, from 0.1 at structure 0 to 2.6 at 1. The light
    // position is moved so that 0.5, the centre, means light from straight ahead.
    const float s = structure * 2.5f + 0.1f, lx = plx - 0.5f, ly = ply - 0.5f;
    const float kx = Tw * ((1.0f / W) * s), ky = Th * (s * (1.0f / H));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            uint16_t n16[3];
            // Scaling is about the picture's centre, which reads texture position 0; pixels to the
            // left of it or above it read negative positions. The sample is rounded to 16 bits
            // before the slopes are taken.
            bilinear(tex, Tw, Th, x * kx - 0.5f * W * kx, y * ky - 0.5f * H * ky, true, n16);
            const float nr = n16[0] / 65535.0f, nb = n16[2] / 65535.0f;
            const float J = -(4 * nr - 2), K = -(4 * nb - 2), d = lx * J + ly * K + 1;
            // This is the cosine between the surface normal (J, K, 1) and the light (lx, ly, 1),
            // less 0.5. A surface turned away has d <= 0 and gets the darkest value, -0.5.
            const float shade = d > 0 ? d / std::sqrt((J * J + K * K + 1) * (ly * ly + lx * lx + 1)) - 0.5f : -0.5f;
            uint16_t v[3];
            // The shift is at most 2.5 % of the picture's size each way: 1.25 pixels for W = 50
            // and refraction 1.
            bilinear(src, W, H, x + W * 0.05f * r * (nr - 0.5f), y + r * (H * 0.05f) * (nb - 0.5f), false, v);
            for (int c = 0; c < 3; ++c) {
                const float e = v[c] / 65535.0f * (r * r * shade + 1);
                out[((size_t)y * W + x) * 3 + c] = e < 0 ? 0 : e > 1 ? 65535 : (uint16_t)(int)(65535 * e);
            }
        }
    return out;
}

TEST_F(GlassPane, AgainstItsFormula)
{
    const int W = 50, H = 36, Tw = 23, Th = 19;
    const Pic src = randomPic(W, H, 151), tex = randomPic(Tw, Th, 152);
    setTexture(tex, Tw, Th);
    struct Case {
        float structure, r, lx, ly;
    } cases[] = {{0.2f, 0.5f, 0.9f, 0.1f}, {1.0f, 1.0f, 0.5f, 0.5f}, {0.0f, 0.3f, 0.0f, 1.0f}};
    for (const Case &c : cases) {
        const Pic out = run(MP_calcPixelGlasStruct, src, W, H, *glassParams(c.structure, c.r, c.lx, c.ly));
        const Pic ref = glassReference(src, W, H, tex, Tw, Th, c.structure, c.r, c.lx, c.ly);
        // A few values may be off by more than 2, at most 27 of the 5400 here.
        EXPECT_LE(countDiff(out, ref, 2), (int)src.size() / 200) << c.structure << " " << c.r;
    }
}

TEST_F(GlassPane, RefractionZeroAndTheFlatTexture)
{
    const int W = 30, H = 24;
    const Pic src = randomPic(W, H, 153);
    setTexture(Pic(8 * 8 * 3, 32768), 8, 8); // red and blue 0.5: slopes 0
    // Refraction 0: no shift, gain 1.
    mptest::expectRoundTrip(run(MP_calcPixelGlasStruct, src, W, H, *glassParams(0.4f, 0.0f, 0.9f, 0.1f)), src,
                            "refraction 0");
    // Flat texture, light at the centre: shade 0.5, gain 1 + 0.5 r^2; the
    // slopes are 0 up to 0.5 / 65535 of red and blue, so no shift.
    const Pic flat(W * H * 3, 20000);
    const Pic lit = run(MP_calcPixelGlasStruct, flat, W, H, *glassParams(0.4f, 0.8f, 0.5f, 0.5f));
    // The gain is 1 + 0.5 * 0.64 = 1.32, so 20000 becomes 26400.
    for (uint16_t v : lit)
        ASSERT_NEAR(v, 20000 * (1 + 0.5 * 0.64), 3);
}

TEST_F(GlassPane, EmptyTextureSlotLeavesTheDestinationUntouched)
{
    const int W = 12, H = 10;
    Pic src = randomPic(W, H, 155), dst(src.size(), 4242);
    MP_UI_FreeTextureData(kSlot);
    auto p = glassParams(0.2f, 0.5f, 0.9f, 0.1f);
    EXPECT_EQ(MP_calcPixelGlasStruct(W, H, src.data(), dst.data(), 6, 6, p.get()), MP_ERR_TEXTURE);
    EXPECT_EQ(dst, Pic(src.size(), 4242));
    // An RGB24 texture in the slot is refused the same way.
    MP_UI_SetTextureData(kSlot, 4, 4, std::calloc(4 * 4, 3), 3);
    EXPECT_EQ(MP_calcPixelGlasStruct(W, H, src.data(), dst.data(), 6, 6, p.get()), MP_ERR_TEXTURE);
    // dst still holds its fill from the first refusal, so this also shows that the second call
    // wrote nothing.
    EXPECT_EQ(dst, Pic(src.size(), 4242));
}

TEST_F(GlassPane, ThreadsAndInPlaceGiveTheSamePicture)
{
    const int W = 57, H = 139;
    const Pic src = randomPic(W, H, 157);
    setTexture(randomPic(31, 29, 158), 31, 29);
    // Full opacity and a partial mix with the source are both covered.
    for (float opacity : {100.0f, 45.0f}) {
        auto p = glassParams(0.3f, 0.7f, 0.8f, 0.2f);
        p->p[3][1] = opacity;
        mptest::expectThreadAndPlaceInvariant(MP_calcPixelGlasStruct, src, W, H, *p, 4242);
    }
}

} // namespace
