// The start-up test picture: made by the library's own picture function, not
// by a kernel, so the Mandelbrot row of the dispatcher stays unbound until the
// real kernel is built.
#include "MP_calc.h"
#include "artwork/mp_artwork.h"
#include "dispatch/mp_dispatch.h"

#include <gtest/gtest.h>

#include <complex>
#include <cstring>
#include <vector>

namespace {

// The escape-time grey of one point: iterations until |z| > 2 (at most 64),
// scaled to 16 bits.
unsigned short referenceGrey(int x, int y, int size)
{
    const std::complex<float> c((float)x / (float)size * 3.3f - 2.3f, (float)y / (float)size * 2.6f - 1.3f);
    std::complex<float> z = 0.0f;
    int n = 0;
    for (; n < 64; ++n) {
        if (z.real() * z.real() + z.imag() * z.imag() > 4.0f)
            break;
        z = std::complex<float>(z.real() * z.real() - z.imag() * z.imag() + c.real(),
                                2.0f * z.real() * z.imag() + c.imag());
    }
    return (unsigned short)(n * 65535 / 64);
}

bool mandelbrotRowBound()
{
    for (int i = 0; i < MP_DispatchRowCount(); ++i)
        if (std::strcmp(MP_DispatchRowName(i), "MP_calcPixelMandelbrot") == 0)
            return MP_DispatchRowKernel(i) != nullptr;
    ADD_FAILURE() << "no Mandelbrot row";
    return false;
}

} // namespace

TEST(TestPicture, StartUpFillsItWithoutBindingTheKernelRow)
{
    std::memset(MP_pic_mandelbrot, 0, sizeof(MP_pic_mandelbrot));
    ASSERT_EQ(MP_UI_Init("", 4), 0);
    if (mandelbrotRowBound())
        GTEST_SKIP() << "the Mandelbrot kernel is built: the picture is its output";
    const int S = MP_MANDELBROT_SIZE;
    int mismatches = 0, inside = 0;
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            const unsigned short *px = MP_pic_mandelbrot + ((size_t)y * S + x) * 3;
            const unsigned short want = referenceGrey(x, y, S);
            mismatches += px[0] != want || px[1] != want || px[2] != want;
            inside += want == 65535;
        }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(inside, S * S / 20); // the set itself is in the picture

    // The kernel's name through the dispatcher is still "unknown".
    std::vector<unsigned short> src(12, 7), dst(12, 4242);
    MP_Params params = {};
    EXPECT_EQ(MP_UI_executeKernel("MP_calcPixelMandelbrot", 2, 2, src.data(), dst.data(), 6, 6, &params, 3, 0.0f,
                                  1.0f),
              0);
    EXPECT_EQ(dst, std::vector<unsigned short>(12, 4242));
}

TEST(TestPicture, RefusesEmptyTargets)
{
    unsigned short px[3] = {1, 2, 3};
    EXPECT_EQ(MP_RenderTestPicture(0, 5, px, nullptr), 0);
    EXPECT_EQ(MP_RenderTestPicture(5, -1, px, nullptr), 0);
    EXPECT_EQ(MP_RenderTestPicture(1, 1, nullptr, nullptr), 0);
    EXPECT_EQ(px[0], 1);
    EXPECT_EQ(px[2], 3);
    EXPECT_EQ(MP_RenderTestPicture(1, 1, px, nullptr), 0); // (-2.3, -1.3) escapes at once
    EXPECT_EQ(px[0], referenceGrey(0, 0, 1));
}
