// Every sharpening kernel, run by name, on pictures only a few pixels wide or
// high and with damaged slider values: it answers 0 or -1, never reads or
// writes outside the buffers (the sanitizer runs see that).
#include "sharpen2_fixture.h"

#include <cmath>
#include <limits>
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

TEST_F(TinyPictures, EveryKernelCopesWithFewPixelsAndDamagedSliders)
{
    putSquareAperture(68);
    putSquareAperture(660);
    const char *kernels[] = {"Enhance",       "ColorEnhance",     "ArtworkEnhance",  "Oilpaint",
                             "Sharpen",       "SubSharpen",       "HDSharpen",       "HDLumSharpen",
                             "UHDLumSharpen", "MaskHDLumSharpen", "TiltShift",       "DirBlur",
                             "DirSharpen",    "RadialBlur",       "GradientSharpen", "KernelSharpen",
                             "KernelRGBSharpen", "Focus",         "BokehBlur",       "BokehLight",
                             "GradientHDSharpen", "GradientSoften"};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float sliders[] = {0.0f, 0.5f, 1.0f, -3.0f, 40.0f, 1e30f, nan};
    const struct {
        int W, H;
    } sizes[] = {{1, 1}, {1, 6}, {6, 1}, {2, 3}, {9, 4}};
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        for (const char *k : kernels) {
            const std::string name = std::string("MP_calcPixel") + k;
            for (const auto &s : sizes) {
                for (float v : sliders) {
                    SCOPED_TRACE(name + " " + std::to_string(s.W) + "x" + std::to_string(s.H) + " slider " +
                                 std::to_string(v) + " panorama " + std::to_string(panorama));
                    auto p = params(3, -1);
                    for (int row = 0; row < 3; ++row) {
                        p->p[row][0] = v;
                        p->p[row][1] = v;
                    }
                    const Pic src = randomPic(s.W, s.H, (unsigned)(s.W * 7 + s.H));
                    Pic dst(src.size(), 0);
                    Pic in = src;
                    const int rc = MP_UI_executeKernel(name.c_str(), s.W, s.H, in.data(), dst.data(), 6, 6,
                                                       p.get(), 0, 0.0f, 1.0f);
                    EXPECT_TRUE(rc == 0 || rc == -1) << rc;
                }
            }
        }
    }
}

} // namespace
