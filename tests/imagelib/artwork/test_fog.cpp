// Fog band: against a plain reference of the band, the texture and the
// luminance dependence; a zero-length line, the full-width band, density 0,
// pixels beyond the band, the empty texture slot, threads and in place.
#include "artwork_fixture.h"
#include "MP_kernels.h"

#include <cmath>
#include <cstdlib>

using namespace arttest;

namespace {

// The tests lay a band of textured fog along a line and compare the kernel with a reference that
// computes distance, texture and luminance for each pixel. The fixture puts an RGB24 texture into
// the slot and keeps the same bytes for the reference. Line and distances are relative to the
// picture's size, so the band stretches with its proportions. The reference leaves out the layer
// row, row 6, which only the thread test changes.
constexpr int kSlot = 520;
constexpr int kTw = 13, kTh = 9;

struct Fog : Library {
    std::vector<unsigned char> tex;
    void SetUp() override
    {
        Library::SetUp();
        tex.resize(kTw * kTh * 3);
        for (size_t i = 0; i < tex.size(); ++i)
            tex[i] = (unsigned char)((i * 97 + 31) % 256);
        void *block = std::malloc(tex.size());
        std::memcpy(block, tex.data(), tex.size());
        // The slot takes over the block, while tex remains a separate copy for the reference.
        MP_UI_SetTextureData(kSlot, kTw, kTh, block, 3);
    }
    void TearDown() override
    {
        MP_UI_FreeTextureData(kSlot);
        Library::TearDown();
    }
};

std::unique_ptr<MP_Params> fogParams(float width, float density, float structure, float x1, float y1, float x2,
                                     float y2)
{
    auto p = params(6);
    p->p[1][0] = width;
    p->p[2][0] = density;
    p->p[3][0] = structure;
    p->p[4][0] = x1;
    p->p[4][1] = y1;
    p->p[4][2] = x2;
    p->p[4][3] = y2;
    p->p[5][2] = 0.9f;
    p->p[5][3] = 0.8f;
    p->p[5][4] = 0.7f;
    return p;
}

Pic fogReference(const Pic &src, int W, int H, const std::vector<unsigned char> &tex, const MP_Params &p)
{
    // The band ends where 2 * b * distance reaches 1. Width 0.5 gives b = 2 and a reach of 1/4;
    // width 1 gives b = 0, so the distance no longer counts and the fog covers the whole picture.
    const float b = 4 - 4 * p.p[1][0], D = p.p[2][0], Q = p.p[3][0];
    const float x1 = p.p[4][0], y1 = p.p[4][1], dx = p.p[4][2] - x1, dy = p.p[4][3] - y1;
    // For a line without length dx and dy are 0, so any positive q makes t = 0 and the distance is
    // measured from the point itself.
    const float q = dx * dx + dy * dy > 0 ? dx * dx + dy * dy : 0.001f;
    Pic out(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float X = (float)x / W, Y = (float)y / H;
            // t is not limited to 0..1, so the band runs on beyond both ends of the line.
            const float t = ((X - x1) * dx + (Y - y1) * dy) / q;
            const float e = 2 * b * std::hypot(X - (x1 + t * dx), Y - (y1 + t * dy));
            // Full strength on the line, 0.75 halfway to the edge and 0 at the edge.
            const float w = e <= 1 ? 1 - e * e : 0;
            const uint16_t *s = &src[((size_t)y * W + x) * 3];
            const float l = (p.lumr * s[0] + p.lumg * s[1] + p.lumb * s[2]) / 65535.0f;
            const float g = MP_tex2D8intBilinearSeemlessG(kTw, kTh, tex.data(), kTw * X, kTh * Y);
            // Bright pixels take less fog as the structure setting grows. With w = 0.75, D = 0.8,
            // l = 0.5, Q = 0.5 and g = 1 the share is 0.6 * 0.75 = 0.45.
            const float f = w * D * (1 - l * Q) * g;
            for (int c = 0; c < 3; ++c) {
                const float o = s[c] * (1 - f) + p.p[5][2 + c] * 65535.0f * f;
                out[((size_t)y * W + x) * 3 + c] = (uint16_t)std::min(65535, (int)o);
            }
        }
    return out;
}

TEST_F(Fog, MatchesReference)
{
    const int W = 48, H = 36;
    const Pic src = randomPic(W, H, 12);
    struct Case {
        float width, density, structure, x1, y1, x2, y2;
    } cases[] = {
        {0.5f, 0.8f, 0.5f, 0.1f, 0.85f, 0.9f, 0.85f}, // default horizontal band
        {0.7f, 1.0f, 0.0f, 0.2f, 0.1f, 0.6f, 0.9f},   // slanted
        {0.6f, 0.9f, 0.3f, 0.5f, 0.5f, 0.5f, 0.5f},   // zero length: a band around the point
        {1.0f, 0.6f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f},   // widest: the whole picture
    };
    for (const Case &c : cases) {
        auto p = fogParams(c.width, c.density, c.structure, c.x1, c.y1, c.x2, c.y2);
        // Differences of 1 are tolerated for rounding, but not a single larger one.
        EXPECT_EQ(countDiff(run(MP_calcPixelTiltFog, src, W, H, *p), fogReference(src, W, H, tex, *p), 1), 0)
            << c.width << " " << c.x1;
    }
}

TEST_F(Fog, DensityZeroAndPixelsBeyondTheBandAreUnchanged)
{
    const int W = 40, H = 40;
    const Pic src = randomPic(W, H, 2);
    // This compares exactly, so zero density must return the very same values, with no loss from
    // conversion to float and back.
    EXPECT_EQ(run(MP_calcPixelTiltFog, src, W, H, *fogParams(0.5f, 0.0f, 0.5f, 0.1f, 0.5f, 0.9f, 0.5f)), src);
    // b = 2: the band reaches 1/4 of the height from the line at y = 0.5.
    const Pic out = run(MP_calcPixelTiltFog, src, W, H, *fogParams(0.5f, 1.0f, 0.0f, 0.1f, 0.5f, 0.9f, 0.5f));
    for (int y = 0; y < H; ++y) {
        // Rows 10 and 30 lie right on the edge, where rounding could let in a trace of fog, so
        // only rows strictly beyond it are tested.
        const bool outside = std::fabs((float)y / H - 0.5f) > 0.25f;
        for (int x = 0; x < W && outside; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(out[((size_t)y * W + x) * 3 + c], src[((size_t)y * W + x) * 3 + c]) << x << "," << y;
    }
    // Guards against a kernel that passes by drawing no fog at all.
    EXPECT_NE(out, src);
}

TEST_F(Fog, EmptySlotIsRefusedAndNothingWritten)
{
    const int W = 10, H = 8;
    MP_UI_FreeTextureData(kSlot);
    Pic src = randomPic(W, H, 1), dst(src.size(), 777);
    auto p = fogParams(0.5f, 0.8f, 0.5f, 0.1f, 0.5f, 0.9f, 0.5f);
    EXPECT_EQ(MP_calcPixelTiltFog(W, H, src.data(), dst.data(), 6, 6, p.get()), MP_ERR_TEXTURE);
    EXPECT_EQ(dst, Pic(src.size(), 777));
}

TEST_F(Fog, SameForThreadsAndInPlace)
{
    const int W = 31, H = 150;
    auto p = fogParams(0.4f, 0.9f, 0.4f, 0.0f, 0.2f, 1.0f, 0.7f);
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelTiltFog, randomPic(W, H, 8), W, H, *p, 1);
    // A layer mode is set for the second run, so the mixing with the source is covered as well.
    p->p[6][0] = 2.0f;
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelTiltFog, randomPic(W, H, 9), W, H, *p, 1);
}

} // namespace
