/* ---- system kernels ------------------------------------------------------ */

#ifndef CL_DISABLE_PixelColorSpaceConversion
/* RGB -> XYZ (row 3) -> target RGB (row 4), in float. The CPU kernel works
 * in fixed point (matrix entries in 1/1024 steps, 64-bit integer sums), which
 * a device does slowly; the float result may differ from it by a unit or two
 * in the last bits. */
__kernel void MP_calcPixelColorSpaceConversion(const unsigned int sizex, const unsigned int sizey,
                                               __global const ushort *src, __global ushort *dst, MP_PARAMS params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const int i = (y * (int)sizex + x) * 3;
    const float3 col = MP_load3(src, i);
    __global const float *m = params->p[3];
    __global const float *n = params->p[4];
    const float X = m[0] * col.x + m[1] * col.y + m[2] * col.z;
    const float Y = m[3] * col.x + m[4] * col.y + m[5] * col.z;
    const float Z = m[6] * col.x + m[7] * col.y + m[8] * col.z;
    const float3 out = (float3)(n[0] * X + n[1] * Y + n[2] * Z, n[3] * X + n[4] * Y + n[5] * Z,
                                n[6] * X + n[7] * Y + n[8] * Z);
    MP_write3(dst, i, out);
}
#endif

#ifndef CL_DISABLE_PixelReExposePicture
/* From exposure value p[0][0] to p[1][0] by a power curve. */
__kernel void MP_calcPixelReExposePicture(const unsigned int sizex, const unsigned int sizey,
                                          __global const ushort *src, __global ushort *dst, MP_PARAMS params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const float e = (1.0f / pow(1.0f - params->p[0][0] + 0.5f, 1.3f)) * pow(1.0f - params->p[1][0] + 0.5f, 1.3f);
    const int i = (y * (int)sizex + x) * 3;
    for (int k = 0; k < 3; k++)
        dst[i + k] = MP_store16(pow((float)src[i + k] / 65535.0f, e));
}
#endif

#ifndef CL_DISABLE_PixelSyntheticExposePicture
/* Brightens (p[0][0] above 0.5) or darkens by a luminance-dependent gain.
 * The gain pow(L, ex - 1) is computed per pixel at the exact luminance, where
 * the CPU kernel reads it from a 65536-entry table at the truncated luminance:
 * a device computes the power faster than it fills and reads a shared table.
 * The two differ by at most the table's step. */
__kernel void MP_calcPixelSyntheticExposePicture(const unsigned int sizex, const unsigned int sizey,
                                                 __global const ushort *src, __global ushort *dst,
                                                 MP_PARAMS params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const float v = params->p[0][0];
    float ex, w;
    if (v > 0.5f) {
        const float a = (v - 0.5f) * 2.0f;
        ex = 1.0f / (2.0f * a + 1.0f);
        w = 0.5f * a;
    } else {
        const float a = (0.5f - v) * 2.0f;
        ex = 2.0f * a + 1.0f;
        w = -0.125f * a;
    }
    const int i = (y * (int)sizex + x) * 3;
    const float3 c = MP_load3(src, i);
    const float L = params->lumr * c.x + params->lumg * c.y + params->lumb * c.z + 0.001f;
    const float f = pow(L, ex - 1.0f);
    /* The gain is laid on the 16-bit values themselves, so at 0.5 (gain 1,
     * offset 0) every value is stored as itself; the 0..1 channels scaled
     * back would bring 512 of the 65536 values out one lower. */
    for (int k = 0; k < 3; k++) {
        const float o = (float)src[i + k] * f + w * 65535.0f;
        dst[i + k] = (ushort)(o >= 65535.0f ? 65535 : (o > 0.0f ? (int)o : 0));
    }
}
#endif

