/*
 * The OpenCL twins of the image library's kernels.
 *
 * This common part (constants, the parameter block, helpers, kernel curves,
 * layer blend modes, selective geometry) opens the program; the twins of each
 * kernel family follow, joined in at build time from the .cl file beside the
 * family's CPU kernels.
 *
 * The program is built with feature lines in front of this text
 * (FEATURE_FILTERLIST_LAYEREFFECT, FEATURE_FILTERLIST_LAYEREFFECT_EXT,
 * FEATURE_FILTERLIST_GEOMETRY) and one CL_DISABLE_Pixel<name> line for every
 * kernel that exists only on the CPU.
 *
 * Every kernel has the same arguments: picture width, number of rows in the
 * buffers (a strip with its halo, or the whole picture), the input and the
 * output picture (interleaved 16-bit RGB) and the parameter block. Work item
 * (x, y) computes pixel x of buffer row y; buffer row y is picture row
 * y + y_offset.
 */

#define MP_MAX_PARAMETER 11
#define MP_MAX_PARAMETERSETS 256
#define MP_MAX_GEOMETRYSETS 32
#define MP_GEOMETRY_SHARPNESS_EXP 0.08f
#define MP_GEOMETRY_LOW_CLIPPING 0.0025f
#define MP_EPSILON 0.001f
#define MP_MAX_KERNEL_HEIGHT 500
#define MP_KERNELSTRIPE_HEIGHT 500
#define MP_MAX_HDR_KERNELSIZE 50
#define MP_MAX_TM_KERNELSIZE 500
#define MP_MAX_EH_KERNELSIZE 500
#define MP_MAX_BL_KERNELSIZE 500
#define MP_MAX_WH_KERNELSIZE 500
#define MP_MAX_LT_KERNELSIZE 50
#define MP_MAX_PA_KERNELSIZE 50
#define MP_MAX_CA_KERNELSIZE 30
#define MP_MAX_DN_KERNELSIZE 50
#define MP_MAX_RB_KERNELSIZE 200
#define MP_MAX_WARP_KERNELSIZE 500

/* Byte for byte the host's MP_Params (64-bit build): the host copies its
 * record whole into the parameter buffer. */
struct Params {
    int loopstep;
    float lumr, lumg, lumb;
    float lummin, lummax;
    float previewscalingfactor;
    float kernel_exponent;
    float anim_count;
    float gpu_loopstep_mulitplier;
    float cpu_loopstep_mulitplier;
    float unit_kernel_multiplier;
    float tmedgeprotectexp, tmedgeprotectmul;
    int panoramamode;
    int geometry_needed;
    int geometry_addidx[32];
    int geometry_addam;
    int geometry_subidx[32];
    int geometry_subam;
    int width, height;
    int y_offset;
    float a[7], b[7], c[7], d[7], xp[7];
    float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];
    short lx[2 * MP_MAX_KERNEL_HEIGHT + 1];
    short lx_max;
    int depthmapwidth, depthmapheight;
    ulong depthmap; /* the host's pointer; never read here */
};

#define MP_PARAMS __global const struct Params *

/* ---- small helpers ------------------------------------------------------ */

/* loopstep + kernelsize / (int)divisor; the divisor at least 1, the step at
 * least 1. */
int MP_calcLoopstep(int loopstep, int kernelsize, float divisor)
{
    int dv = (divisor >= 1.0f && divisor < 2147483520.0f) ? (int)divisor : 1;
    int s = loopstep + kernelsize / dv;
    return s < 1 ? 1 : s;
}

/* A parameter value as an integer in lo..hi, as the CPU kernels read it: a
 * NaN or anything below lo gives lo, anything from hi on gives hi (a float
 * outside the int range never reaches the conversion). */
int MP_paramInt(float v, int lo, int hi)
{
    if (!(v >= (float)lo))
        return lo;
    if (v >= (float)hi)
        return hi;
    return (int)v;
}

/* 0..1; a non-finite value ends as 0. */
float MP_clamp01(float v)
{
    if (v > 1.0f)
        return 1.0f;
    return v >= 0.0f ? v : 0.0f;
}

/* A value 0..1 stored as the truncated 65535 * value. */
ushort MP_store16(float v)
{
    return (ushort)(int)(MP_clamp01(v) * 65535.0f);
}

float3 MP_load3(__global const ushort *pic, int i)
{
    const float k = 1.0f / 65535.0f;
    return (float3)((float)pic[i] * k, (float)pic[i + 1] * k, (float)pic[i + 2] * k);
}

void MP_write3(__global ushort *pic, int i, float3 c)
{
    pic[i] = MP_store16(c.x);
    pic[i + 1] = MP_store16(c.y);
    pic[i + 2] = MP_store16(c.z);
}

/* ---- kernel curves -------------------------------------------------------- */

/* The natural cubic spline from the coefficients the host stored in the
 * parameter block, clamped to 0..1. */
float MP_cubicSplineFromCoefficients(MP_PARAMS params, float x)
{
    int idx = 1;
    for (int i = 2; i <= 6; i++)
        if (params->xp[i] <= x)
            idx = i;
    const float t = x - params->xp[idx];
    const float v = ((params->d[idx] * t + params->c[idx]) * t + params->b[idx]) * t + params->a[idx];
    return MP_clamp01(v);
}

/* The same spline with its coefficients computed per call from six knots
 * (the outer x fixed at -0.01 and 1.01); clamped to 0..1 when clampit. */
float MP_cubicSpline(int clampit, float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1,
                     float y2, float y3, float y4, float y5, float y6)
{
    float xp[7], a[7], b[7], c[7], d[7], h[7], al[7], l[7], mu[7], z[7];
    if (y1 == y2 && y1 == y3 && y1 == y4 && y1 == y5 && y1 == y6)
        return y1;
    xp[1] = -0.01f; xp[2] = x2; xp[3] = x3; xp[4] = x4; xp[5] = x5; xp[6] = 1.01f;
    a[1] = y1; a[2] = y2; a[3] = y3; a[4] = y4; a[5] = y5; a[6] = y6;
    for (int i = 1; i <= 5; i++)
        h[i] = xp[i + 1] - xp[i];
    for (int i = 2; i <= 5; i++)
        al[i] = 3.0f * (a[i + 1] * h[i - 1] - a[i] * (xp[i + 1] - xp[i - 1]) + a[i - 1] * h[i]) / (h[i] * h[i - 1]);
    l[1] = 1.0f; mu[1] = 0.0f; z[1] = 0.0f;
    for (int i = 2; i <= 5; i++) {
        l[i] = 2.0f * (xp[i + 1] - xp[i - 1]) - h[i - 1] * mu[i - 1];
        if (l[i] == 0.0f)
            l[i] = 0.001f;
        mu[i] = h[i] / l[i];
        z[i] = (al[i] - h[i - 1] * z[i - 1]) / l[i];
    }
    c[6] = 0.0f; b[6] = 0.0f; d[6] = 0.0f;
    for (int j = 5; j >= 1; j--) {
        c[j] = z[j] - mu[j] * c[j + 1];
        if (h[j] == 0.0f)
            h[j] = 0.001f;
        b[j] = (a[j + 1] - a[j]) / h[j] - h[j] * (c[j + 1] + 2.0f * c[j]) / 3.0f;
        d[j] = (c[j + 1] - c[j]) / (3.0f * h[j]);
    }
    int idx = 1;
    for (int i = 2; i <= 6; i++)
        if (xp[i] <= x)
            idx = i;
    const float t = x - xp[idx];
    const float v = ((d[idx] * t + c[idx]) * t + b[idx]) * t + a[idx];
    return clampit ? MP_clamp01(v) : v;
}

/* ---- layer blend modes ---------------------------------------------------- */
#ifdef FEATURE_FILTERLIST_LAYEREFFECT

float MP_blendMix(float a, float b, float t) { return a * (1.0f - t) + b * t; }

float MP_blendChannel(int type, float a, float b, float q0, float qb, float dev, int bright)
{
    const float eps = MP_EPSILON;
    switch (type) {
    case 0: return b;
    case 1: return a > b ? a : b;
    case 2: return a < b ? a : b;
    case 3: return a * b;
    case 4: return (a + b) * 0.5f;
    case 5: return sqrt(a * b * (a + b) * 0.5f);
    case 6: return 2.0f * (b - a) + a;
    case 7: return fabs(b - a);
    case 8: return 1.0f - fabs(1.0f - b - a);
    case 9: return 1.0f - (1.0f - a) * (1.0f - b);
    case 10: return a + b - 2.0f * a * b;
    case 11: return a < b ? a * a / (b + eps) : b * b / (a + eps);
    case 12: {
        /* Soft light: the square branch in the shadows of the base, the
         * square-root branch in its lights. */
        const float bp = b > 0.0f ? b : 0.0f;
        if (a <= 0.5f)
            return bp + (2.0f * a - 1.0f) * (bp - bp * bp);
        return bp + (2.0f * a - 1.0f) * (sqrt(bp) - bp);
    }
    case 13: return a <= 0.5f ? 2.0f * a * b : 1.0f - 2.0f * (1.0f - a) * (1.0f - b);
    case 14: return b / (1.0f - a + eps);
    case 15: return 1.0f - (1.0f - b) / (a + eps);
    case 16: return a + b;
    case 17: return a + b - 1.0f;
    case 18: return b + 2.0f * a - 1.0f;
    case 19:
    case 21: {
        const float v = a <= 0.5f ? 1.0f - (1.0f - b) / (2.0f * a + eps) : b / (2.0f * (1.0f - a) + eps);
        if (type == 19)
            return v;
        return round(v);
    }
    case 20: {
        const float lo = 2.0f * a - 1.0f;
        if (b < lo)
            return lo;
        if (b > 2.0f * a)
            return 2.0f * a;
        return b;
    }
    case 22: return b * b / (1.0f - a + eps);
    case 23: {
        const float ib = 1.0f - b;
        return a * a / ((ib > 0.0f ? ib : 0.0f) + eps);
    }
    case 24: return (a < b ? a : b) - (a > b ? a : b) + 1.0f;
    case 25: return b / (a + eps);
    case 26: return sqrt(a * a * a + b * b * b);
    case 27: return sqrt(0.5f * (a * a + b * b));
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT
    case 28: return b - 0.5f * (qb - a);
    case 29: return b + 0.5f * (qb - a);
    case 30: return bright ? 1.0f - 2.0f * (1.0f - a) * (1.0f - b) : 2.0f * a * b;
    case 31: return a + b * (1.0f - b);
    case 32: return MP_blendMix(a, b, 1.0f - q0);
    case 33: return MP_blendMix(a, b, 1.0f - 2.0f * fabs(0.5f - q0));
    case 34: return MP_blendMix(a, b, q0);
    case 35: return MP_blendMix(a, b, pow(1.0f - dev, 4.0f));
    case 36: return MP_blendMix(a, b, pow(dev, 0.25f));
#endif
    default: return b;
    }
}

/* The colour of mode `type` for base c0 and effect ce, not clamped. */
float3 MP_calcLayerMethod(int type, float3 c0, float3 ce)
{
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT
    switch (type) {
    case 37: return (float3)(ce.x, c0.y, c0.z);
    case 38: return (float3)(c0.x, ce.y, c0.z);
    case 39: return (float3)(c0.x, c0.y, ce.z);
    case 40: return (float3)(c0.x, ce.y, ce.z);
    case 41: return (float3)(ce.x, c0.y, ce.z);
    case 42: return (float3)(ce.x, ce.y, c0.z);
    default: break;
    }
#endif
    if (type < 0 || type > 36)
        return ce;
    const float q0 = 0.3333f * (c0.x + c0.y + c0.z);
    const float qb = 0.3333f * (ce.x + ce.y + ce.z);
    const float dev = 0.3333f * (fabs(q0 - c0.x) + fabs(q0 - c0.y) + fabs(q0 - c0.z));
    const int bright = !(0.3333f * (ce.x + ce.y + ce.z) < 0.5f);
    return (float3)(MP_blendChannel(type, c0.x, ce.x, q0, qb, dev, bright),
                    MP_blendChannel(type, c0.y, ce.y, q0, qb, dev, bright),
                    MP_blendChannel(type, c0.z, ce.z, q0, qb, dev, bright));
}

/* Mode, the opacity mix, then every channel clamped to 0..1. */
float3 MP_calcLayerMethodOpacity(int type, float3 c0, float3 ce, float opacity)
{
    if (type > 0)
        ce = MP_calcLayerMethod(type, c0, ce);
    ce = ce * opacity + c0 * (1.0f - opacity);
    return (float3)(MP_clamp01(ce.x), MP_clamp01(ce.y), MP_clamp01(ce.z));
}

#endif /* FEATURE_FILTERLIST_LAYEREFFECT */

/* ---- selective geometry ----------------------------------------------------- */
#ifdef FEATURE_FILTERLIST_GEOMETRY

/* Opacity 0..1 of picture pixel (x, y + y_offset) from the untouched geometry
 * row: the strongest additive shape minus the strongest subtractive one. */
float MP_calcGeometryMethodOpacity(int x, int y, int sizex, int sizey, int row, MP_PARAMS params)
{
    float a = -1.0f, b = -1.0f;
    int anyAdditive = 0;
    int n = params->geometry_needed;
    if (n > MP_MAX_GEOMETRYSETS)
        n = MP_MAX_GEOMETRYSETS;
    const float width = (float)params->width, height = (float)params->height;
    for (int i = 0; i < n; i++) {
        __global const float *s = &params->p[row][8 * i];
        const float type = s[0];
        if (type == 0.0f)
            continue;
        if (type == 1.0f)
            anyAdditive = 1;
        const float hw = s[1], hh = s[2], sh = s[3], sp = s[4], it = s[5], cx = s[6], cy = s[7];
        const float yr = (float)(y + params->y_offset) / height;
        const float dy = fabs(yr - cy) / hh;
        if (!(dy <= 1.0f))
            continue;
        const float xr = (float)x / width;
        float dx = fabs(xr - cx);
        if (params->panoramamode)
            dx = fmin(dx, fmin(cx - (xr - 1.0f), (xr + 1.0f) - cx));
        dx = dx / hw;
        if (!(dx < 1.0f))
            continue;
        const float g = 0.001f + sp * (1.0f - 0.001f);
        const float h = g < 0.5f ? 2.0f * g + 1.0f : (8.0f * (g - 0.5f)) * (8.0f * (g - 0.5f)) + 2.0f;
        const float len = pow(dx, h) + pow(dy, h);
        if (!(len <= 1.0f))
            continue;
        const float value = pow(1.0f - pow(len, 1.0f / (h * MP_GEOMETRY_SHARPNESS_EXP + 0.92f)),
                                (1.0f - sh) * (2.0f - 0.001f) + 0.001f) * it;
        if (type == 1.0f)
            a = fmax(a, value);
        else if (type == 2.0f)
            b = fmax(b, value);
    }
    if (a < 0.0f)
        a = anyAdditive ? 0.0f : 1.0f;
    const float o = b >= 0.0f ? a - b : a;
    if (!(o >= MP_GEOMETRY_LOW_CLIPPING))
        return 0.0f;
    return o < 1.0f ? o : 1.0f;
}

float3 MP_calcGeometryMethodBlend(float3 c0, float3 ce, float opacity)
{
    return c0 * (1.0f - opacity) + ce * opacity;
}

#endif /* FEATURE_FILTERLIST_GEOMETRY */

/* ---- the frame of a per-pixel twin ------------------------------------------ */

/* The selective geometry opacity of the pixel (geometry row `row`) for a
 * full kernel; 1 when the kernel is reduced or there is no geometry. */
float MP_kernelOpacity(int full, int x, int y, int W, int H, int row, MP_PARAMS params)
{
    float o = 1.0f;
#ifdef FEATURE_FILTERLIST_GEOMETRY
    if (full && params->geometry_needed != 0)
        o = MP_calcGeometryMethodOpacity(x, y, W, H, row, params);
#endif
    return o;
}

/* The start of a per-pixel twin: the work item's pixel x, y of the W x H
 * picture; a work item outside the picture does nothing. */
#define MP_PIXEL_START                                                                                                 \
    const int x = get_global_id(0), y = get_global_id(1);                                                              \
    const int W = (int)sizex, H = (int)sizey;                                                                          \
    if (x >= W || y >= H)                                                                                              \
    return

/* The pixel's offset i0, its colour c0 and the geometry's opacity o (geometry
 * row `row`). A full twin stores a pixel the geometry leaves out unchanged,
 * as MP_write3 of c0 or, with `raw`, as the exact source value, and ends. */
#define MP_PIXEL_GEOMETRY(row, raw)                                                                                    \
    const int i0 = (y * W + x) * 3;                                                                                    \
    const float3 c0 = MP_load3(src, i0);                                                                               \
    const float o = MP_kernelOpacity(full, x, y, W, H, (row), params);                                                 \
    if (full && !(o > 0.0f)) {                                                                                         \
        if (raw)                                                                                                       \
            MP_copy3(src, dst, i0);                                                                                    \
        else                                                                                                           \
            MP_write3(dst, i0, c0);                                                                                    \
        return;                                                                                                        \
    }

/* The layer blend of combo row `row`: layerType (the integer part, -1 for
 * what is not a number), layerOpacity (percent x 0.01), and whether the
 * kernel is a full one (a layer mode, an opacity below 1 or geometry). */
#define MP_PIXEL_LAYER(row)                                                                                            \
    const int layerType = MP_paramInt(params->p[row][0], -1, 1 << 20);                                                 \
    const float layerOpacity = params->p[row][1] * 0.01f;                                                              \
    const int full = layerType > 0 || layerOpacity < 1.0f || params->geometry_needed != 0

/* A full kernel's end: layer blend of r over c0, then the geometry mix. */
float3 MP_finishFull(int full, int layerType, float layerOpacity, float3 c0, float3 r, float o)
{
    if (full) {
#ifdef FEATURE_FILTERLIST_LAYEREFFECT
        r = MP_calcLayerMethodOpacity(layerType, c0, r, layerOpacity);
#endif
#ifdef FEATURE_FILTERLIST_GEOMETRY
        r = MP_calcGeometryMethodBlend(c0, r, o);
#endif
    }
    return r;
}

/* The pixel at i copied unchanged. */
void MP_copy3(__global const ushort *src, __global ushort *dst, int i)
{
    dst[i] = src[i];
    dst[i + 1] = src[i + 1];
    dst[i + 2] = src[i + 2];
}

/* ---- the high-definition patch mean (denoise and sharpen twins) ------------- */

/* Non-local means on the luminance: every position of a diamond search window
 * of radius L weighs by the similarity of its diamond patch of radius K to the
 * pixel's (weights exp(-(d^2) ih2) of the patch distance d); the weighted mean
 * colour of the window. */
float3 MP_hdPatchMean(int x, int y, int W, int H, __global const ushort *src, float lr, float lg, float lb, int K,
                      int L, float ih2)
{
    /* The patch inside the picture and its normalised weights. */
    const int kxMin = max(-K, -x), kxMax = min(K, W - 1 - x);
    const int kyMin = max(-K, -y), kyMax = min(K, H - 1 - y);
    int koff[13][2];
    float kw[13], py[13];
    int nk = 0;
    float wsum = 0.0f;
    for (int ky = kyMin; ky <= kyMax; ky++) {
        const int r = K - abs(ky);
        for (int kx = max(kxMin, -r); kx <= min(kxMax, r); kx++) {
            koff[nk][0] = kx;
            koff[nk][1] = ky;
            kw[nk] = exp(-(float)(kx * kx + ky * ky));
            wsum += kw[nk];
            const int j = ((y + ky) * W + x + kx) * 3;
            py[nk] = lr * (src[j] * (1.0f / 65535.0f)) + lg * (src[j + 1] * (1.0f / 65535.0f)) +
                     lb * (src[j + 2] * (1.0f / 65535.0f));
            nk++;
        }
    }
    for (int k = 0; k < nk; k++)
        kw[k] = kw[k] * 65535.0f / wsum;

    float3 acc = (float3)(0.0f, 0.0f, 0.0f);
    float wacc = 0.0f;
    const int dyMin = max(-L, -y - kyMin), dyMax = min(L, H - 1 - kyMax - y);
    for (int dy = dyMin; dy <= dyMax; dy++) {
        const int n = L - abs(dy);
        const int dxMin = max(-n, -x - kxMin), dxMax = min(n, W - 1 - kxMax - x);
        for (int dx = dxMin; dx <= dxMax; dx++) {
            float d = 0.0f;
            for (int k = 0; k < nk; k++) {
                const int j = ((y + dy + koff[k][1]) * W + x + dx + koff[k][0]) * 3;
                const float yq = lr * (src[j] * (1.0f / 65535.0f)) + lg * (src[j + 1] * (1.0f / 65535.0f)) +
                                 lb * (src[j + 2] * (1.0f / 65535.0f));
                const float df = yq - py[k];
                d += kw[k] * df * df;
            }
            const float dc = d * (1.0f / 65535.0f);
            const float wq = exp(-(dc * dc) * ih2);
            acc += wq * MP_load3(src, ((y + dy) * W + x + dx) * 3);
            wacc += wq;
        }
    }
    return acc / wacc;
}
