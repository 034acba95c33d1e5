// Stand-in for the Mandelbrot kernel until the artwork kernels are built:
// draws a plain escape-time picture of the set (grey by iteration count) so the
// start-up test picture is deterministic. Replaced in place by the real kernel.
#include "MP_calc.h"

extern "C" int MP_calcPixelMandelbrot(int sizex, int sizey, unsigned short *src, unsigned short *dst, int srcBpp,
                                      int dstBpp, MP_Params *params)
{
    (void)src;
    (void)srcBpp;
    if (!dst || sizex <= 0 || sizey <= 0 || dstBpp < 6)
        return 0;
    const int stride = dstBpp / 2; // 16-bit values per pixel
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
            unsigned short *px = dst + ((long)y * sizex + x) * stride;
            px[0] = px[1] = px[2] = v;
        }
    }
    (void)params;
    return 0;
}
