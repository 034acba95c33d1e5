/*
 * White value of a picture: the mean colour of a sparse sample grid, and the
 * white factors the loading road hands to the RAW white balance (from a
 * colour temperature, or measured from the picture and squared).
 */
#include "MP_calc.h"

#include <cmath>
#include <cstdint>

extern "C" {

void MP_GetWhiteValueFromPicture(const unsigned short *rgb, float *red, float *green, float *blue, float width,
                                 float height)
{
    MP_LibGuard guard;
    // Sizes arrive as floats; a non-finite or negative one means no pixels.
    const int W = width >= 1.0f && width < 2147483520.0f ? (int)width : 0;
    const int H = height >= 1.0f && height < 2147483520.0f ? (int)height : 0;
    uint64_t s[3] = {0, 0, 0};
    uint64_t n = 0;
    if (rgb) {
        for (int y = 0; y < H; y += 4) {
            const unsigned short *row = rgb + (size_t)y * (size_t)W * 3;
            for (int x = 0; x < W; x += 4) {
                s[0] += row[3 * x];
                s[1] += row[3 * x + 1];
                s[2] += row[3 * x + 2];
                ++n;
            }
        }
    }
    // An empty picture has no mean; it reports white rather than 0/0, which
    // would carry NaN into the white balance.
    float m[3] = {1.0f, 1.0f, 1.0f};
    if (n > 0)
        for (int c = 0; c < 3; ++c)
            m[c] = (float)((double)s[c] / 65535.0 / (double)n);
    if (red)
        *red = m[0];
    if (green)
        *green = m[1];
    if (blue)
        *blue = m[2];
}

void MP_UI_GetWhiteValue(unsigned short *rgb, float *r, float *g, float *b, float temperature, float width,
                         float height)
{
    MP_LibGuard guard;
    if (!(temperature < 0.0f)) {
        MP_UI_GetRGBFromTemperatur(r, g, b, temperature);
        return;
    }
    float m[3];
    MP_GetWhiteValueFromPicture(rgb, &m[0], &m[1], &m[2], width, height);
    if (r)
        *r = (float)((double)m[0] * (double)m[0]);
    if (g)
        *g = (float)((double)m[1] * (double)m[1]);
    if (b)
        *b = (float)((double)m[2] * (double)m[2]);
}

} // extern "C"
