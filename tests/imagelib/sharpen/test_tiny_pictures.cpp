// Every sharpening kernel, run by name, on pictures only a few pixels wide or
// high and with damaged slider values: it answers 0 (or -1 with the picture
// left alone), writes every pixel, gives the picture of the clamped slider,
// and never reads or writes outside the buffers (the sanitizer runs see that).
#include "sharpen2_fixture.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <string>

using namespace sharpen2test;

namespace {

struct TinyPictures : Library {
    void TearDown() override
    {
        MP_UI_FreeTexturesData();
        Library::TearDown();
    }
};

void putSquareAperture(int slot)
{
    MP_UI_AllocTextureData(slot, 5, 5, 6, 0);
    uint16_t *t = (uint16_t *)MP_UI_GetTexturePointer(slot);
    ASSERT_NE(t, nullptr);
    for (int i = 0; i < 25 * 3; ++i)
        t[i] = 65535;
}

// The kernel run by name into a destination filled with `fill`.
Pic runByName(const std::string &name, int W, int H, const Pic &src, const MP_Params &p, uint16_t fill, int &rc)
{
    MP_Params copy = p;
    Pic in = src, dst(src.size(), fill);
    rc = MP_UI_executeKernel(name.c_str(), W, H, in.data(), dst.data(), 6, 6, &copy, 0, 0.0f, 1.0f);
    EXPECT_EQ(in, src) << name;
    return dst;
}

TEST_F(TinyPictures, EveryKernelCopesWithFewPixelsAndDamagedSliders)
{
    putSquareAperture(68);
    putSquareAperture(660);
    const char *kernels[] = {
        "Enhance",    "ColorEnhance", "ArtworkEnhance",    "Oilpaint",         "Sharpen",          "SubSharpen",
        "HDSharpen",  "HDLumSharpen", "UHDLumSharpen",     "MaskHDLumSharpen", "TiltShift",        "DirBlur",
        "DirSharpen", "RadialBlur",   "GradientSharpen",   "KernelSharpen",    "KernelRGBSharpen", "Focus",
        "BokehBlur",  "BokehLight",   "GradientHDSharpen", "GradientSoften"};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each slider value and the value it acts as (the same for valid ones).
    const struct {
        float v, actsAs;
    } sliders[] = {{0.0f, 0.0f},  {0.5f, 0.5f}, {1.0f, 1.0f},     {-3.0f, 0.0f},    {40.0f, 1.0f},
                   {1e30f, 1.0f}, {nan, 0.0f},  {INFINITY, 0.0f}, {-INFINITY, 0.0f}};
    // These take a finite strength or weight outside 0..1 as it stands (only
    // a value that is no number falls back), so there a value beyond the
    // slider is checked for a fully written picture only.
    const std::set<std::string> finiteTakenAsItIs = {"Enhance",    "ColorEnhance",     "ArtworkEnhance",
                                                     "SubSharpen", "MaskHDLumSharpen", "TiltShift"};
    const struct {
        int W, H;
    } sizes[] = {{1, 1}, {1, 6}, {6, 1}, {2, 3}, {9, 4}};
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        for (const char *k : kernels) {
            const std::string name = std::string("MP_calcPixel") + k;
            for (const auto &s : sizes) {
                for (const auto &v : sliders) {
                    SCOPED_TRACE(name + " " + std::to_string(s.W) + "x" + std::to_string(s.H) + " slider " +
                                 std::to_string(v.v) + " panorama " + std::to_string(panorama));
                    auto p = params(3, -1), q = params(3, -1);
                    for (int row = 0; row < 3; ++row) {
                        p->p[row][0] = v.v;
                        // The bokeh type is a table index: an infinite one is
                        // the last slot, as any value above the slider.
                        const bool index = !std::strncmp(k, "Bokeh", 5);
                        q->p[row][0] = index && v.v == INFINITY ? 1.0f : v.actsAs;
                    }
                    const Pic src = randomPic(s.W, s.H, (unsigned)(s.W * 7 + s.H));
                    int rc = 0, rc2 = 0, rcq = 0;
                    const Pic a = runByName(name, s.W, s.H, src, *p, 0xBEEF, rc);
                    const Pic b = runByName(name, s.W, s.H, src, *p, 0x1357, rc2);
                    const Pic c = runByName(name, s.W, s.H, src, *q, 0x2468, rcq);
                    // Memory, or a bokeh shape whose slot is empty here.
                    EXPECT_TRUE(rc == 0 || rc == MP_ERR_MEMORY || rc == MP_ERR_TEXTURE) << rc;
                    EXPECT_EQ(rc2, rc);
                    EXPECT_EQ(rcq, rc);
                    if (rc == 0) {
                        EXPECT_EQ(mptest::firstDiff(a, b), -1) << "a pixel is left unwritten";
                        if (!std::isfinite(v.v) || v.v == v.actsAs || !finiteTakenAsItIs.count(k)) {
                            EXPECT_EQ(mptest::firstDiff(a, c), -1) << "differs from the clamped slider";
                        }
                    }
                }
            }
        }
    }
}

} // namespace
