/* ---- chromatic aberration -------------------------------------------------- */

#ifndef CL_DISABLE_PixelChromaticAberration
/* Colour fringes: a pixel whose colour differs strongly from neighbours of
 * similar luminance is pulled towards its own luminance. Window of half size
 * kernelsize (row outline from lx), weights exp(-(dx^2 + dy^2) / kernelsize^2)
 * / (|lum0 - lum1| + 0.05); then layer blend (row 2) and selective geometry
 * (row 3). Unlike the CPU kernel, the luminances are float dot products (the
 * CPU kernel uses a 14-bit luminance picture) and the weights are computed,
 * not looked up in tables, so results differ by a few units. */
__kernel void MP_calcPixelChromaticAberration(const unsigned int sizex, const unsigned int sizey,
                                              __global const ushort *src, __global ushort *dst, MP_PARAMS params)
{
    MP_PIXEL_START;
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    int ks = MP_paramInt(params->p[0][0] * (float)MP_MAX_CA_KERNELSIZE * params->previewscalingfactor *
                             params->unit_kernel_multiplier,
                         0, MP_MAX_KERNEL_HEIGHT);
    if (ks < 1)
        ks = 1;
    const float p1 = params->p[1][0];
    const float power = (p1 >= 0.0f ? (p1 <= 1.0f ? p1 : 1.0f) : 0.0f) * 20.0f;
    const float kf = 1.0f / ((float)ks * (float)ks);
    const int layerType = MP_paramInt(params->p[MP_ROW_LAYER_ChromaticAberration][0], -1, 1 << 20);
    const float lo = params->p[MP_ROW_LAYER_ChromaticAberration][1] * 0.01f;
    const float layerOpacity = isfinite(lo) ? lo : 1.0f;
    const int full = layerType > 0 || layerOpacity < 1.0f || params->geometry_needed != 0;

    MP_PIXEL_GEOMETRY(MP_ROW_GEO_ChromaticAberration, 1);
    const float lum0 = lr * c0.x + lg * c0.y + lb * c0.z;
    const int y1 = max(-ks, -y), y2 = min(ks, H - 1 - y);
    const int pano = params->panoramamode != 0;
    float Wt = 0.0f, S = 0.0f;
    for (int dy = y1; dy <= y2; dy++) {
        int w = params->lx[MP_MAX_KERNEL_HEIGHT + dy];
        w = w < 0 ? 0 : w;
        int x1 = -w, x2 = w;
        if (!pano) {
            x1 = max(x1, -x);
            x2 = min(x2, W - 1 - x);
        }
        const int row = (y + dy) * W;
        for (int dx = x1; dx <= x2; dx++) {
            int xx = x + dx;
            if (pano) {
                xx %= W;
                if (xx < 0)
                    xx += W;
            }
            const float3 c1 = MP_load3(src, (row + xx) * 3);
            const float lum1 = lr * c1.x + lg * c1.y + lb * c1.z;
            const float wt = exp(-(float)(dx * dx + dy * dy) * kf) / (fabs(lum0 - lum1) + 0.05f);
            Wt += wt;
            S += (fabs(c0.x - c1.x) + fabs(c0.y - c1.y) + fabs(c0.z - c1.z)) * 0.3333f * wt;
        }
    }
    const float a = clamp((S / Wt - 0.02f) * power, 0.0f, 1.0f);
    float3 r = c0 * (1.0f - a) + lum0 * a;
    r = MP_finishFull(full, layerType, layerOpacity, c0, r, o);
    MP_write3(dst, i0, r);
}
#endif
