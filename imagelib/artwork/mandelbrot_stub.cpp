// The start-up test picture while the artwork family's Mandelbrot kernel is not
// built. This is deliberately not the kernel: a stand-in that defined
// MP_calcPixelMandelbrot would bind the kernel's dispatcher row, and a preset
// calling the effect would get this grey picture instead of "unknown".
#include "artwork/mp_artwork.h"

/* The kernel, once the artwork family defines it. */
extern "C" int MP_calcPixelMandelbrot(int sizex, int sizey, unsigned short *src, unsigned short *dst, int srcBpp,
                                      int dstBpp, MP_Params *params) __attribute__((weak));

namespace {

void plainEscapeTime(int sizex, int sizey, unsigned short *dst)
{
    const int maxIter = 64;
    for (int y = 0; y < sizey; ++y) {
        for (int x = 0; x < sizex; ++x) {
            const float cr = (float)x / (float)sizex * 3.3f - 2.3f;
            const float ci = (float)y / (float)sizey * 2.6f - 1.3f;
            float zr = 0.0f, zi = 0.0f;
            int n = 0;
            while (n < maxIter && zr * zr + zi * zi <= 4.0f) {
                const float t = zr * zr - zi * zi + cr;
                zi = 2.0f * zr * zi + ci;
                zr = t;
                ++n;
            }
            const unsigned short v = (unsigned short)(n * 65535 / maxIter);
            unsigned short *px = dst + ((long)y * sizex + x) * 3;
            px[0] = px[1] = px[2] = v;
        }
    }
}

} // namespace

extern "C" int MP_RenderTestPicture(int sizex, int sizey, unsigned short *dst, MP_Params *params)
{
    if (!dst || sizex <= 0 || sizey <= 0)
        return 0;
    if (MP_calcPixelMandelbrot && params)
        return MP_calcPixelMandelbrot(sizex, sizey, dst, dst, 6, 6, params);
    plainEscapeTime(sizex, sizey, dst);
    return 0;
}
