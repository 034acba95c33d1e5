// The slot a slider picks and the checks a slot must pass before a texture
// kernel reads it.
#include "texture_fixture.h"

#include <cmath>
#include <limits>

using namespace texturetest;
using mptexture::getTexture;
using mptexture::slotFromSlider;
using mptexture::TextureView;

// The slot is base + floor(n x p + 0.05), held within base .. base + n, so n is the highest step
// and n + 1 slots can be reached. For 240, 20 and 0.5 that is 10.05, hence 250. NaN gives the
// base. 6e9, NaN and infinity cannot be converted to int, so they have to be settled before the
// conversion.
TEST(TextureSlots, SliderPicksSlotsInsideTheRange)
{
    struct Case {
        int base, n;
        float p;
        int want;
    } cases[] = {
        {900, 17, 0.0f, 900},
        {900, 17, 1.0f, 917},
        {61, 6, 0.0f, 61},
        {61, 6, 1.0f, 67},
        {240, 20, 0.5f, 250},
        {280, 11, 1.0f, 291},
        {61, 6, 1.0e9f, 67},
        {61, 6, -3.0f, 61},
        {61, 6, std::numeric_limits<float>::quiet_NaN(), 61},
        {61, 6, std::numeric_limits<float>::infinity(), 67},
    };
    for (const Case &c : cases)
        EXPECT_EQ(slotFromSlider(c.base, c.n, c.p), c.want) << c.base << " " << c.n << " " << c.p;
}

TEST(TextureSlots, BoundariesOfEachStep)
{
    // Step j begins where n x p + 0.05 reaches j, at p = (j - 0.05) / n.
    for (int n : {6, 11, 17}) {
        for (int j = 1; j <= n; ++j) {
            // For n = 6 and j = 1 the edge is 0.95 / 6 = 0.1583. Exactly on it float rounding may
            // fall either way, so both neighbours are accepted there.
            const float edge = ((float)j - 0.05f) / (float)n;
            EXPECT_EQ(slotFromSlider(100, n, std::nextafter(edge, 2.0f) + 1e-6f), 100 + j) << n << " " << j;
            EXPECT_EQ(slotFromSlider(100, n, edge - 1e-4f), 100 + j - 1) << n << " " << j;
            const int at = slotFromSlider(100, n, edge);
            EXPECT_TRUE(at == 100 + j || at == 100 + j - 1) << n << " " << j;
        }
    }
}

// The arguments after the pixel size are the smallest width and height, then the largest, where 0
// means no limit. One side out of bounds is enough for a refusal.
TEST_F(Library, SlotChecksRefuseWhatDoesNotFit)
{
    putTexture(61, 512, 512, 6, [](int, int, int) { return 1000; });
    putTexture(62, 512, 512, 3, [](int, int, int) { return 10; });
    putTexture(63, 256, 512, 6, [](int, int, int) { return 1000; });
    putTexture(760, 1200, 100, 3, [](int, int, int) { return 10; });
    TextureView v;
    EXPECT_TRUE(getTexture(61, 6, 512, 512, 0, 0, &v));
    EXPECT_EQ(v.w, 512);
    EXPECT_EQ(v.rgb16()[0], 1000);

    // The 77 is a marker: a refused call must leave the caller's view as it was.
    TextureView untouched;
    untouched.w = 77;
    EXPECT_FALSE(getTexture(62, 6, 1, 1, 0, 0, &untouched)) << "16-bit reader over an 8-bit slot";
    EXPECT_FALSE(getTexture(61, 3, 1, 1, 0, 0, &untouched)) << "8-bit reader over a 16-bit slot";
    EXPECT_FALSE(getTexture(63, 6, 512, 512, 0, 0, &untouched)) << "smaller than needed";
    EXPECT_FALSE(getTexture(760, 3, 1, 1, 1174, 1174, &untouched)) << "larger than allowed";
    EXPECT_FALSE(getTexture(64, 6, 1, 1, 0, 0, &untouched)) << "empty";
    EXPECT_FALSE(getTexture(-1, 6, 1, 1, 0, 0, &untouched));
    EXPECT_FALSE(getTexture(MP_TEXTURE_SLOTS, 6, 1, 1, 0, 0, &untouched));
    EXPECT_EQ(untouched.w, 77);
    EXPECT_TRUE(getTexture(62, 3, 1, 1, 0, 0, &v));
}
