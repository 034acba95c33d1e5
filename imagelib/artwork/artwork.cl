/* ---- artwork: warp streaks ---------------------------------------------------- */

/* A parameter cell, or `fallback` when it is not finite (cells come from
 * preset and project files). */
float MP_artFinite(float v, float fallback)
{
    return isfinite(v) ? v : fallback;
}

#ifndef CL_DISABLE_PixelWarp
/* Warp streaks: each pixel averages the picture along the walk towards the
 * centre (nearest texels, integer sums), brightens the average by the glow
 * term and mixes it in by the masking curve of its luminance, evaluated per
 * pixel from the spline coefficients where the CPU kernel reads a
 * 65536-entry table. The length, centre and file values are limited as on
 * the CPU, so the walk never leaves the picture. Layer row 4, geometry
 * row 5; the result clamped to 0..1. */
__kernel void MP_calcPixelWarp(const unsigned int sizex, const unsigned int sizey, __global const ushort *src,
                               __global ushort *dst, MP_PARAMS params)
{
    MP_PIXEL_START;
    const float length = clamp(1.0f + MP_artFinite(params->p[0][0], 0.5f) * (float)MP_MAX_WARP_KERNELSIZE, 1.0f,
                               (float)(MP_MAX_WARP_KERNELSIZE + 1));
    const float glow = MP_artFinite(params->p[1][0], 0.8f);
    const float cx = clamp((float)W * MP_artFinite(params->p[2][0], 0.5f), 0.0f, (float)(W - 1));
    const float cy = clamp((float)H * MP_artFinite(params->p[2][1], 0.5f), 0.0f, (float)(H - 1));
    const int layertype = MP_paramInt(params->p[MP_ROW_LAYER_Warp][0], -1, 1 << 20);
    const float layeropa = MP_artFinite(params->p[MP_ROW_LAYER_Warp][1], 100.0f) * 0.01f;
    const int full = layertype > 0 || layeropa < 1.0f || params->geometry_needed != 0;

    MP_PIXEL_GEOMETRY(MP_ROW_GEO_Warp, 0);
    const float D = sqrt((float)W * (float)W + (float)H * (float)H);
    const int L = max(1, (int)length);
    const float ex = cx - (float)x, ey = cy - (float)y;
    const float dist = sqrt(ex * ex + ey * ey);
    const int n = max(1, (int)((float)L * pow(dist / D, 0.6f)));
    const float q = (float)L * 0.003f / (float)n;
    float px = (float)x, py = (float)y;
    uint sr = 0, sg = 0, sb = 0;
    for (int i = 0; i < n; i++) {
        const int ix = min((int)px, W - 1), iy = min((int)py, H - 1);
        const int j = (iy * W + ix) * 3;
        sr += src[j];
        sg += src[j + 1];
        sb += src[j + 2];
        px = px + (cx - px) * q;
        py = py + (cy - py) * q;
    }
    const float f = (1.0f / 65535.0f) / (float)n;
    const float3 a = (float3)((float)sr * f, (float)sg * f, (float)sb * f);
    const float3 gl = clamp((c0 * c0 + a * a) * 0.707f, 0.0f, 1.0f);
    const float3 t = a * (1.0f - glow) + gl * glow;
    const float lum0 = params->lumr * c0.x + params->lumg * c0.y + params->lumb * c0.z;
    const float mk = MP_cubicSplineFromCoefficients(params, lum0);
    float3 r = clamp(c0 * (1.0f - mk) + t * mk, 0.0f, 1.0f);
    r = MP_finishFull(full, layertype, layeropa, c0, r, o);
    MP_write3(dst, i0, r);
}
#endif

/* ---- artwork: pencil drawing ------------------------------------------------- */

#ifndef CL_DISABLE_PixelPencilPaint
/* Pencil drawing: the window mean of |neighbour luminance - centre
 * luminance| raised to the line-width exponent gives the edge strength; its
 * part above 0.4, scaled to 0..1 and raised to the hardness, is the line.
 * Dark lines on white are faded in by the masking curve of the centre
 * luminance. Luminances are float dot products and the powers are computed
 * directly where the CPU kernel reads 16-bit planes and tables. Window rows
 * are cut at the top and bottom, columns cut (or wrapped in a panorama) at
 * the sides. Layer row 3, geometry row 4. */
__kernel void MP_calcPixelPencilPaint(const unsigned int sizex, const unsigned int sizey, __global const ushort *src,
                                      __global ushort *dst, MP_PARAMS params)
{
    MP_PIXEL_START;
    const float psf = MP_artFinite(params->previewscalingfactor, 1.0f);
    const float ukm = MP_artFinite(params->unit_kernel_multiplier, 1.0f);
    const int R = max(2, MP_paramInt(0.5f * (float)MP_MAX_PA_KERNELSIZE * psf * ukm, 0, MP_MAX_KERNEL_HEIGHT));
    const float width = clamp(MP_artFinite(params->p[0][0], 0.75f), 0.0f, 1.0f);
    const float hard = clamp(MP_artFinite(params->p[1][0], 0.5f), 0.0f, 1.0f);
    const float e = 1.0f - (0.16f * width + 0.74f) + MP_EPSILON;
    const float h = 0.5f * (1.0f - hard) + 0.4f;
    const int layertype = MP_paramInt(params->p[MP_ROW_LAYER_PencilPaint][0], -1, 1 << 20);
    const float layeropa = MP_artFinite(params->p[MP_ROW_LAYER_PencilPaint][1], 100.0f) * 0.01f;
    const int full = layertype > 0 || layeropa < 1.0f || params->geometry_needed != 0;

    MP_PIXEL_GEOMETRY(MP_ROW_GEO_PencilPaint, 0);
    const float3 lw = (float3)(params->lumr, params->lumg, params->lumb);
    const float l0 = dot(c0, lw);
    const int pano = params->panoramamode != 0;
    float sum = 0.0f;
    int count = 0;
    const int y0 = max(-R, -y), y1 = min(R, H - 1 - y);
    for (int ky = y0; ky <= y1; ky++) {
        const int w = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + ky], 0, MP_MAX_KERNEL_HEIGHT);
        const int x0 = pano ? -w : max(-w, -x), x1 = pano ? w : min(w, W - 1 - x);
        const int row = (y + ky) * W;
        for (int kx = x0; kx <= x1; kx++) {
            int cx = x + kx;
            if (pano) {
                cx %= W;
                if (cx < 0)
                    cx += W;
            }
            const float ln = dot(MP_load3(src, (row + cx) * 3), lw);
            sum += pow(fabs(ln - l0), e);
            count++;
        }
    }
    const float t = (sum / (float)max(count, 1) - 0.4f) / 0.6f;
    const float G = t < 0.0f ? 0.0f : pow(min(t, 1.0f), h);
    const float M = MP_cubicSplineFromCoefficients(params, l0);
    float3 r = c0 * (1.0f - M) + (1.0f - G) * M;
    r = MP_finishFull(full, layertype, layeropa, c0, r, o);
    MP_write3(dst, i0, r);
}
#endif
