/*
 * Texel fetch, row resampling through the zoom-weight table and the
 * superquadric kernel window (lx / lx_max of MP_Params).
 */
#include "core/mp_core.h"
#include "dispatch/mp_texel.h"

#include <cstring>

namespace {

/* (int)v and the fraction v - (int)v; non-finite or huge values (beyond any
 * picture) give a whole number clamped to +-2^30 and fraction 0. */
inline int trunc_frac(float v, float *frac)
{
    const float lim = 1073741824.0f;
    // Written as a negated range so that NaN, which fails both comparisons, takes this branch as
    // well.
    if (!(v > -lim && v < lim)) {
        *frac = 0.0f;
        return std::isnan(v) ? 0 : (v > 0.0f ? (int)lim : -(int)lim);
    }
    // Truncates towards zero, so a negative v has a fraction of 0 or below: -0.25 gives 0 and
    // -0.25.
    const int i = (int)v;
    *frac = v - (float)i;
    return i;
}


// Maps a fraction of 0..1 to table index 0..65535; the narrowing cast keeps the index in that
// range for a negative fraction too. line_align uses the result as a weight out of 16384.
inline int zoom_weight(float frac) { return MP_izoomtable[(unsigned short)(int)(frac * 65535.0f)]; }

// Writes one row of sizex pixels, sampled from the whole picture src at height y and at columns
// x0, x0 + dx and so on. Clip only changes what happens beside the picture: the output pixel keeps
// its old content instead of repeating the border column. Heights outside are clamped either way.
template <bool Clip>
void line_align(int sizex, int sizey, const unsigned short *src, unsigned short *dst, float x0, float dx, float y)
{
    if (!src || !dst || sizex <= 0 || sizey <= 0)
        return;
    float fy;
    const int yi = trunc_frac(y, &fy);
    const int r0 = mp_clampi(yi, 0, sizey - 1);
    // On the last row both rows are the same, so the blend never reads below the picture.
    const int r1 = r0 + 1 < sizey ? r0 + 1 : sizey - 1;
    const int wy = zoom_weight(fy);
    const unsigned short *row0 = src + (size_t)r0 * (size_t)sizex * 3;
    const unsigned short *row1 = src + (size_t)r1 * (size_t)sizex * 3;
    float x = x0;
    // x advances in the loop header, so a clipped pixel still moves the sampling position on.
    for (int i = 0; i < sizex; ++i, x += dx) {
        float fx;
        const int xi = trunc_frac(x, &fx);
        if (Clip && (xi < 0 || xi >= sizex))
            continue;
        const int c0 = mp_clampi(xi, 0, sizex - 1);
        const int c1 = c0 + 1 < sizex ? c0 + 1 : sizex - 1;
        const int wx = zoom_weight(fx);
        unsigned short *o = dst + (size_t)i * 3;
        for (int ch = 0; ch < 3; ++ch) {
            // Blends vertically first, then horizontally. The weights sum to 16384, so a product
            // sum stays below 2^30. With wy = 4096, an upper 1000 and a lower 2000 give 1250.
            const int left = (wy * row1[c0 * 3 + ch] + (16384 - wy) * row0[c0 * 3 + ch]) >> 14;
            const int right = (wy * row1[c1 * 3 + ch] + (16384 - wy) * row0[c1 * 3 + ch]) >> 14;
            o[ch] = (unsigned short)((wx * right + (16384 - wx) * left) >> 14);
        }
    }
}

} // namespace

extern "C" {

void MP_tex2D16intToInt(int sizex, int sizey, const unsigned short *src, int *red, int *green, int *blue, float x,
                        float y)
{
    mp_tex2D16intToInt(sizex, sizey, src, red, green, blue, x, y);
}

void MP_tex2D8intToInt(int sizex, int sizey, const unsigned char *src, int *red, int *green, int *blue, float x,
                       float y)
{
    // Takes the one texel at the clamped position without blending; times 256 brings 8-bit values
    // to the 16-bit scale, with 255 becoming 65280.
    const unsigned char *p =
        src + ((size_t)mp_texel_clamp(y, sizey) * (size_t)sizex + (size_t)mp_texel_clamp(x, sizex)) * 3;
    *red = p[0] * 256;
    *green = p[1] * 256;
    *blue = p[2] * 256;
}

MP_float3 MP_tex2D16intSeemless(int sizex, int sizey, const unsigned short *src, float x, float y)
{
    return mp_tex2D16intSeemless(sizex, sizey, src, x, y);
}

void MP_line2D16intAlignToUShort(int sizex, int sizey, const unsigned short *src, unsigned short *dst, float x0,
                                 float dx, float y)
{
    line_align<false>(sizex, sizey, src, dst, x0, dx, y);
}

void MP_lineclip2D16intAlignToUShort(int sizex, int sizey, const unsigned short *src, unsigned short *dst, float x0,
                                     float dx, float y)
{
    line_align<true>(sizex, sizey, src, dst, x0, dx, y);
}

int MP_tex2D16intGreenToInt(int sizex, int sizey, const unsigned short *src, float x, float y)
{
    return src[((size_t)mp_texel_clamp(y, sizey) * (size_t)sizex + (size_t)mp_texel_clamp(x, sizex)) * 3 + 1];
}

MP_float3 MP_tex2D16intClip(int x, int y, int sizex, int sizey, const unsigned short *src)
{
    return mp_tex2D16intClip(x, y, sizex, sizey, src);
}

// Squared distance of a pixel's channel average from mean, one term of a variance sum.
float MP_tex2D16intClipAddVar(int x, int y, int sizex, int sizey, float mean, const unsigned short *src)
{
    const MP_float3 c = mp_tex2D16intClip(x, y, sizex, sizey, src);
    const float v = (c.x + c.y + c.z) * 0.3333f - mean;
    return v * v;
}

// Fills lx symmetrically about index MP_MAX_KERNEL_HEIGHT with one window width per row distance
// i, and lx_max with the largest. A height above the limit leaves the table zero and lx_max one
// above the limit.
void MP_setKernelSuperquadricTable(int h, MP_Params *params)
{
    if (!params)
        return;
    std::memset(params->lx, 0, sizeof params->lx);
    if (h > MP_MAX_KERNEL_HEIGHT) {
        params->lx_max = MP_MAX_KERNEL_HEIGHT + 1;
        return;
    }
    const float e = params->kernel_exponent;
    // At least 1, so that height 0 does not divide by zero.
    const float c = (float)(h > 1 ? h : 1);
    const float inv = 1.0f / c;
    int wmax = 0;
    for (int i = 0; i <= h; ++i) {
        // Solves (i/h)^(2/e) + (w/h)^(2/e) = 1 for w. With e = 1 this is a circle: h = 10 and i =
        // 5 give 8.66.
        float wf = (float)h * std::pow(1.0f - std::pow((float)i * inv, 2.0f / e), e / 2.0f);
        /* an exponent out of range (0, negative, non-finite) must not turn
         * into a window wider than the kernel or an undefined conversion */
        if (!(wf >= 0.0f))
            wf = 0.0f;
        if (wf > (float)h)
            wf = (float)h;
        int w = (int)wf;
        // Even widths go up to the next odd one: 8.66 becomes 8, then 9. The outermost row gets 1
        // instead of 0, and the largest possible width is h + 1.
        if ((w & 1) == 0)
            ++w;
        params->lx[MP_MAX_KERNEL_HEIGHT + i] = (short)w;
        params->lx[MP_MAX_KERNEL_HEIGHT - i] = (short)w;
        if (w > wmax)
            wmax = w;
    }
    params->lx_max = (short)wmax;
}

} // extern "C"
