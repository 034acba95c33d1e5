/* ---- high-definition luminance sharpen ----------------------------------- */

#ifndef CL_DISABLE_PixelHDLumSharpen
/* Non-local means on the luminance: every position of a diamond search window
 * of radius L weighs by the similarity of its diamond patch of radius K to the
 * pixel's; the result is 2 * pixel - weighted mean, mixed by the masking
 * curve (row 2), then layer blend (row 3) and selective geometry (row 4).
 * Unlike the CPU kernel, the range width uses the factor 0.2 (the CPU kernel
 * 0.09), and the luminance and the curve are computed per pixel in float
 * (the CPU kernel looks the curve up in a 65536-entry table). The twin is
 * kept as it is so that a picture developed on an OpenCL device keeps its
 * look. */
__kernel void MP_calcPixelHDLumSharpen(const unsigned int sizex, const unsigned int sizey,
                                       __global const ushort *src, __global ushort *dst, MP_PARAMS params)
{
    MP_PIXEL_START;
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    const float s = params->p[0][0];
    const float pvs = params->previewscalingfactor;
    const float q = params->p[1][0] * 9.0f + 0.1f;
    int qi = (q >= 0.0f && q < 10.0f) ? (int)q : (q >= 10.0f ? 9 : 0);
    if (qi > 9)
        qi = 9;
    const int K = qi < 2 ? 1 : 2;
    const int L = qi + 1;
    const float h = 0.000001f + 0.2f * s * s * pvs * (1.0f - sqrt(1.0f - pvs));
    const float ih2 = 1.0f / (h * h);
    MP_PIXEL_LAYER(MP_ROW_LAYER_HDLumSharpen);

    MP_PIXEL_GEOMETRY(MP_ROW_GEO_HDLumSharpen, 0);

    const float3 N = MP_hdPatchMean(x, y, W, H, src, lr, lg, lb, K, L, ih2);
    const float Y0 = lr * c0.x + lg * c0.y + lb * c0.z;
    const float v = MP_cubicSplineFromCoefficients(params, Y0);
    float3 r = c0 * (1.0f - v) + (2.0f * c0 - N) * v;
    r = MP_finishFull(full, layerType, layerOpacity, c0, r, o);
    MP_write3(dst, i0, r);
}
#endif
