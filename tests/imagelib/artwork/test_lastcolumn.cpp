// Every kernel of the lens, wave, glass and border family writes the whole
// picture, the last column included, for every width 1..300 on 1 to 8
// threads.
#include "artwork_fixture.h"
#include "MP_kernels.h"

#include <cstdlib>

using namespace arttest;

namespace {

struct LastColumn : Library {
    void TearDown() override
    {
        MP_UI_FreeTextureData(2);
        Library::TearDown();
    }
};

TEST_F(LastColumn, WrittenForEveryWidthAndThreadCount)
{
    // No kernel below can give the value 3 from channels of 20000..40000:
    // they give black, a scaled or mixed channel, or the frame colour.
    void *tex = std::malloc(7 * 5 * 6);
    for (int i = 0; i < 7 * 5 * 3; ++i)
        ((uint16_t *)tex)[i] = (uint16_t)(i * 3001 % 65536);
    MP_UI_SetTextureData(2, 7, 5, tex, 6);
    struct Kernel {
        const char *name;
        MP_KernelFunc fn;
        int layerRow;
    } kernels[] = {{"LensCorrection", MP_calcPixelLensCorrection, 2},
                   {"ChromaticMove", MP_calcPixelChromaticMove, 5},
                   {"WaveDistort", MP_calcPixelWaveDistort, 6},
                   {"GlasStruct", MP_calcPixelGlasStruct, 3},
                   {"Border", MP_calcPixelBorder, 3}};
    const int H = 5;
    for (int threads : {1, 3, 8}) {
        mptest::ThreadCount t(threads);
        for (int W = 1; W <= 300; ++W) {
            Pic src = randomPic(W, H, 161 + W);
            for (uint16_t &v : src)
                v = (uint16_t)(20000 + v % 20000);
            for (const Kernel &k : kernels) {
                auto p = params(k.layerRow);
                for (int r = 0; r < k.layerRow; ++r)
                    p->p[r][0] = p->p[r][1] = 0.5f;
                p->p[2][2] = p->p[2][3] = p->p[2][4] = 0.5f;
                Pic dst(src.size(), 3);
                MP_Params copy = *p;
                ASSERT_EQ(k.fn(W, H, src.data(), dst.data(), 6, 6, &copy), 0) << k.name;
                for (int y = 0; y < H; ++y)
                    ASSERT_NE(at(dst, W, W - 1, y)[0], 3) << k.name << " W " << W << " threads " << threads;
            }
        }
    }
}

} // namespace
