/* ---- denoise family ------------------------------------------------------- */

#ifndef CL_DISABLE_PixelDeNoiseMedian
/* Median of the 3 x 3 window per channel, moved toward by the share p[0][0]
 * and mixed in by the masking curve (row 1) at the pixel's luminance; layer
 * blend row 2, selective geometry row 3. Rows are clamped at the picture
 * edges; columns are clamped, or wrapped around the width in panorama mode,
 * so the window always holds nine values. The curve is evaluated per pixel
 * (the CPU kernel reads a 65536-entry table) and the result is clamped to
 * 0..1 before it is stored. */
#define MP_CX(a, b) { const float lo_ = fmin(a, b), hi_ = fmax(a, b); a = lo_; b = hi_; }
float MP_median9f(float *v)
{
    MP_CX(v[1], v[2]); MP_CX(v[4], v[5]); MP_CX(v[7], v[8]);
    MP_CX(v[0], v[1]); MP_CX(v[3], v[4]); MP_CX(v[6], v[7]);
    MP_CX(v[1], v[2]); MP_CX(v[4], v[5]); MP_CX(v[7], v[8]);
    MP_CX(v[0], v[3]); MP_CX(v[5], v[8]); MP_CX(v[4], v[7]);
    MP_CX(v[3], v[6]); MP_CX(v[1], v[4]); MP_CX(v[2], v[5]);
    MP_CX(v[4], v[7]); MP_CX(v[4], v[2]); MP_CX(v[6], v[4]);
    MP_CX(v[4], v[2]);
    return v[4];
}
#undef MP_CX

__kernel void MP_calcPixelDeNoiseMedian(const unsigned int sizex, const unsigned int sizey,
                                        __global const ushort *src, __global ushort *dst, MP_PARAMS params)
{
    MP_PIXEL_START;
    const float s = params->p[0][0];
    MP_PIXEL_LAYER(MP_ROW_LAYER_DeNoiseMedian);
    MP_PIXEL_GEOMETRY(MP_ROW_GEO_DeNoiseMedian, 0);
    const int ys[3] = {max(y - 1, 0), y, min(y + 1, H - 1)};
    int xs[3];
    if (params->panoramamode) {
        xs[0] = x > 0 ? x - 1 : W - 1;
        xs[2] = x + 1 < W ? x + 1 : 0;
    } else {
        xs[0] = max(x - 1, 0);
        xs[2] = min(x + 1, W - 1);
    }
    xs[1] = x;
    float vr[9], vg[9], vb[9];
    for (int r = 0; r < 3; r++)
        for (int c = 0; c < 3; c++) {
            const int j = (ys[r] * W + xs[c]) * 3;
            vr[3 * r + c] = (float)src[j];
            vg[3 * r + c] = (float)src[j + 1];
            vb[3 * r + c] = (float)src[j + 2];
        }
    const float k = 1.0f / 65535.0f;
    const float3 med = (float3)(MP_median9f(vr), MP_median9f(vg), MP_median9f(vb)) * k;
    const float3 m = med * s + c0 * (1.0f - s);
    const float v = MP_cubicSplineFromCoefficients(params, params->lumr * c0.x + params->lumg * c0.y +
                                                               params->lumb * c0.z);
    float3 r = m * v + c0 * (1.0f - v);
    r = MP_finishFull(full, layerType, layerOpacity, c0, r, o);
    MP_write3(dst, i0, r);
}
#endif

#ifndef CL_DISABLE_PixelDeNoiseLumHD
/* Non-local means on the luminance: every position of a diamond search window
 * of radius L weighs by the similarity of its diamond patch of radius K to the
 * pixel's; the result is the weighted mean, mixed in by the masking curve
 * (row 2), then layer blend (row 3) and selective geometry (row 4). Quality
 * index, K, L and the range width as on the CPU; the exponentials and the
 * curve are computed per pixel (the CPU kernel reads them from 65536-entry
 * tables, quantising the patch distance to steps of 1/65535), and the result
 * is clamped to 0..1 before it is stored. */
__kernel void MP_calcPixelDeNoiseLumHD(const unsigned int sizex, const unsigned int sizey,
                                       __global const ushort *src, __global ushort *dst, MP_PARAMS params)
{
    MP_PIXEL_START;
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    const float s = params->p[0][0];
    const float pvs = params->previewscalingfactor;
    const int qi = MP_paramInt(params->p[1][0] * 9.0f + 0.1f, 0, 9);
    const int K = qi < 2 ? 1 : 2;
    const int L = qi + 1;
    const float f = MP_clamp01(pvs);
    const float h = 0.09f * s * s * f * (1.0f - pow(1.0f - f, 0.5f)) + 0.000001f;
    const float ih2 = 1.0f / (h * h);
    MP_PIXEL_LAYER(MP_ROW_LAYER_DeNoiseLumHD);

    MP_PIXEL_GEOMETRY(MP_ROW_GEO_DeNoiseLumHD, 0);

    const float3 N = MP_hdPatchMean(x, y, W, H, src, lr, lg, lb, K, L, ih2);
    const float v = MP_cubicSplineFromCoefficients(params, lr * c0.x + lg * c0.y + lb * c0.z);
    float3 r = c0 * (1.0f - v) + N * v;
    r = MP_finishFull(full, layerType, layerOpacity, c0, r, o);
    MP_write3(dst, i0, r);
}
#endif

#if !defined(CL_DISABLE_PixelDeNoiseBanding) || !defined(CL_DISABLE_PixelColorClouds)
/* Banding and colour clouds: a wide average of the colour over the round
 * window (rows of half width lx, both in loop steps), each neighbour weighted
 * by exp(-(dx^2 + dy^2) / k^2) / (|Yc - Yn| + 0.01); the weighted mean
 * luminance step A (times 32, at most 1) gives q = A^(1.45 s + 0.05)
 * (banding) or (A^(1.95 s + 0.05))^2 (clouds), and the pixel becomes
 * M (1 - q) + c q, mixed in by the masking curve (row 2); clouds rescale that
 * blend to the pixel's luminance first. Layer blend row 3, geometry row 4.
 * Unlike the CPU kernels, luminances are float dot products, the powers and
 * reciprocals are computed (the CPU reads 65536-entry tables), the Gaussian
 * uses k^2 rather than 2 k^2 and the loop step divides by the device's
 * multiplier: results differ from the CPU by a few hundred units at most. */
float3 MP_bandingMean(int x, int y, int W, int H, __global const ushort *src, MP_PARAMS params, float Yc,
                      float *activity)
{
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    const int k0 = MP_paramInt(500.0f * params->p[0][0] * params->previewscalingfactor *
                                   params->unit_kernel_multiplier,
                               0, MP_MAX_KERNEL_HEIGHT);
    const int s = MP_calcLoopstep(params->loopstep, k0, params->gpu_loopstep_mulitplier);
    int k = k0 - k0 % s;
    if (k < 1)
        k = 1;
    const float kf = 1.0f / ((float)k * (float)k);
    int cols = params->lx_max > k ? params->lx_max : k;
    cols = cols < 0 ? 0 : (cols > 500 ? 500 : cols);
    const int pano = params->panoramamode != 0;
    int dy0 = -k;
    if (y + dy0 < 0)
        dy0 = pano ? -y : dy0 + (-(y + dy0) + s - 1) / s * s;
    const int dy1 = min(k, H - 1 - y);
    float3 S = (float3)(0.0f, 0.0f, 0.0f);
    float Ws = 0.0f, Ad = 0.0f;
    for (int dy = dy0; dy <= dy1; dy += s) {
        int w = params->lx[MP_MAX_KERNEL_HEIGHT + dy];
        w = w < 0 ? 0 : (w > cols ? cols : w);
        int dx0 = -w, dx1 = w;
        if (!pano) {
            if (x + dx0 < 0)
                dx0 += (-(x + dx0) + s - 1) / s * s;
            dx1 = min(w, W - 1 - x);
        }
        const int row = (y + dy) * W;
        for (int dx = dx0; dx <= dx1; dx += s) {
            int xx = x + dx;
            if (pano) {
                xx %= W;
                if (xx < 0)
                    xx += W;
            }
            const float3 cn = MP_load3(src, (row + xx) * 3);
            const float d = fabs(Yc - (lr * cn.x + lg * cn.y + lb * cn.z));
            const float wt = exp(-(float)(dx * dx + dy * dy) * kf) / (d + 0.01f);
            Ws += wt;
            Ad += wt * d;
            S += wt * cn;
        }
    }
    if (!(Ws > 0.0f)) { /* nothing gathered: the pixel is its own mean */
        *activity = 0.0f;
        return MP_load3(src, (y * W + x) * 3);
    }
    *activity = fmin(1.0f, 32.0f * Ad / Ws);
    return S / Ws;
}

float3 MP_bandingFinish(int x, int y, int W, int H, __global const ushort *src, MP_PARAMS params, int clouds)
{
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    const float3 c0 = MP_load3(src, (y * W + x) * 3);
    const float Yc = lr * c0.x + lg * c0.y + lb * c0.z;
    float A;
    const float3 M = MP_bandingMean(x, y, W, H, src, params, Yc, &A);
    const float st = MP_clamp01(params->p[1][0]);
    float q;
    if (clouds) {
        q = pow(A, 1.95f * st + 0.05f);
        q *= q;
    } else {
        q = pow(A, 1.45f * st + 0.05f);
    }
    const float3 P = M * (1.0f - q) + c0 * q;
    const float m = MP_cubicSplineFromCoefficients(params, Yc);
    if (!clouds)
        return c0 * (1.0f - m) + P * m;
    const float ratio = Yc / (lr * P.x + lg * P.y + lb * P.z + 0.001f);
    return c0 * (1.0f - m) + fmin(P * ratio, (float3)(1.0f, 1.0f, 1.0f)) * m;
}

void MP_bandingKernel(const unsigned int sizex, const unsigned int sizey, __global const ushort *src,
                      __global ushort *dst, MP_PARAMS params, int clouds, int layerRow, int geoRow)
{
    MP_PIXEL_START;
    const int layerType = MP_paramInt(params->p[layerRow][0], -1, 1 << 20);
    const float lo = params->p[layerRow][1] * 0.01f;
    const float layerOpacity = isfinite(lo) ? lo : 1.0f;
    const int full = layerType > 0 || layerOpacity < 1.0f || params->geometry_needed != 0;
    MP_PIXEL_GEOMETRY(geoRow, 1);
    float3 r = MP_bandingFinish(x, y, W, H, src, params, clouds);
    r = MP_finishFull(full, layerType, layerOpacity, c0, r, o);
    MP_write3(dst, i0, r);
}
#endif

#ifndef CL_DISABLE_PixelDeNoiseBanding
__kernel void MP_calcPixelDeNoiseBanding(const unsigned int sizex, const unsigned int sizey,
                                         __global const ushort *src, __global ushort *dst, MP_PARAMS params)
{
    MP_bandingKernel(sizex, sizey, src, dst, params, 0, MP_ROW_LAYER_DeNoiseBanding, MP_ROW_GEO_DeNoiseBanding);
}
#endif

#ifndef CL_DISABLE_PixelColorClouds
__kernel void MP_calcPixelColorClouds(const unsigned int sizex, const unsigned int sizey,
                                      __global const ushort *src, __global ushort *dst, MP_PARAMS params)
{
    MP_bandingKernel(sizex, sizey, src, dst, params, 1, MP_ROW_LAYER_ColorClouds, MP_ROW_GEO_ColorClouds);
}
#endif
