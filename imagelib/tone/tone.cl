/* ---- black and white points ---------------------------------------------- */

#ifndef CL_DISABLE_Pixelbwpoint
/* The stretch between the black level `lummin` and the white level `lummax`,
 * per channel, computed directly where the CPU kernel reads a 65536-entry
 * table filled by the same formula; the two agree to a unit. A black level at
 * or above the white level (a picture of one grey) or a non-finite level
 * leaves the picture unchanged, as on the CPU: stretching by a zero or
 * negative span would turn every pixel black. */
__kernel void MP_calcPixelbwpoint(const unsigned int sizex, const unsigned int sizey, __global const ushort *src,
                                  __global ushort *dst, MP_PARAMS params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const int i = (y * (int)sizex + x) * 3;
    const float lo = params->lummin;
    const float span = params->lummax - lo;
    if (!(span > 0.0f) || !isfinite(span) || !isfinite(lo)) {
        dst[i] = src[i];
        dst[i + 1] = src[i + 1];
        dst[i + 2] = src[i + 2];
        return;
    }
    const float inv = 1.0f / span;
    for (int k = 0; k < 3; k++)
        dst[i + k] = MP_store16(((float)src[i + k] * 0.000015259022f - lo) * inv);
}
#endif
