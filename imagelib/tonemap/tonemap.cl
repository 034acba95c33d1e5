/* ---- tone-mapping operators ------------------------------------------------ */

/* The local tone-mapping operators, the iterative chain and Retinex run on the
 * CPU only: the kernel list compiles their twins out, so no twin stands here.
 * What stays are the per-pixel functions the operators share, computed
 * directly where the CPU reads tables (light-compression powers, the edge
 * weight), for a twin that the list compiles in again. */

/* Light compression: only pixels brighter than 1 - v are compressed, the
 * brightest most, towards the power 1 + 0.999 licomp + 0.001 of the colour. */
inline float3 MP_calcTMtonecompression(float3 color, float lum0, float licomp)
{
    const float v = 0.99f * licomp + 0.01f;
    float a = lum0 - (1.0f - v);
    if (a > 0.0f) {
        a = a / v;
        const float q = 1.0f + 0.999f * licomp + 0.001f;
        color = (1.0f - a) * color + a * pow(clamp(color, 0.0f, 1.0f), (float3)(q));
    }
    return color;
}

/* The effect mixed towards the base by its own brightness. */
inline float3 MP_calcTMdampbrightness(float3 base, float3 effect, float3 lumw, float damping)
{
    const float A = clamp(dot(effect, lumw), 0.0f, 1.0f);
    const float b = 1.0f - damping * A;
    return base * (1.0f - b) + effect * b;
}

/* The effect mixed towards the base as the luminance nears 0 or 1. */
inline float3 MP_calcTMdarkcompression(float3 base, float3 effect, float lum0)
{
    const float t = (0.5f - lum0) * 2.0f;
    const float e = t * t * t * t * t * t;
    return base * e + effect * (1.0f - e);
}

/* Edge protection: the weight 1 - (measure x strength)^exponent x multiplier,
 * clamped to 0..1, mixes the effect back towards the base. */
inline float3 MP_calcTMedgeprotect(float3 base, float3 effect, float measure, float strength, float exponent,
                                   float multiplier)
{
    const float x = clamp(measure * strength, 0.0f, 1.0f);
    const float e = clamp(1.0f - pow(x, exponent) * multiplier, 0.0f, 1.0f);
    return (1.0f - e) * base + e * effect;
}
