#pragma once
/*
 * The layer blend of mp_blend.h for several pixels at once, in the lanes of
 * a vector (the compiler's vector types: four floats on the baseline build,
 * eight on the AVX2 one). Every lane does the one-pixel form's float
 * operations in the same order, so the stored bytes are the same; the
 * blend's own test holds every mode of both forms to that.
 */
#include "MP_calc.h"
#include "core/mp_simd.h"

#include <cmath>
#include <cstring>

/* The lanes' helpers are always inlined into the kernels' row loops, so no
 * vector wider than the baseline's ever crosses a call of the baseline
 * build. */
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"

/* Eight lanes, for the AVX2 row loops that work in the processor's own
 * vector types (__m256 converts to and from them as it is). */
typedef float mp_lanes8f __attribute__((vector_size(32)));
typedef int mp_lanes8i __attribute__((vector_size(32)));

/* x in every lane of F. */
template <class F>
MP_ALWAYS_INLINE F mp_lanes_splat(float x)
{
    F r;
    for (unsigned l = 0; l < sizeof(F) / sizeof(float); ++l)
        r[l] = x;
    return r;
}

/* std::fabs per lane: the sign bit cleared (I the int vector of F). */
template <class F, class I>
MP_ALWAYS_INLINE F mp_lanes_abs(const F &x)
{
    I b;
    std::memcpy(&b, &x, sizeof b);
    b &= 0x7fffffff;
    F r;
    std::memcpy(&r, &b, sizeof r);
    return r;
}

/* mp_layer_method_opacity of the lanes (layer mode `type`, then the opacity
 * mix, then each channel limited to 0..1), then, with `geometry`,
 * mp_geometry_blend with the geometry's opacity o per lane, into e (the
 * effect colour on entry); c is the base colour. Without geometry the
 * opacity is 1 everywhere, whose mix gives each channel back (a -0 as +0),
 * so it is left out: the stored bytes are the same. False, with e
 * untouched, for the modes the lanes do not take (square roots, powers and
 * the modes with branches of their own): the caller then blends lane by
 * lane. F is the float vector, I the int vector of the same lanes. */
template <class F, class I>
MP_ALWAYS_INLINE bool mp_blend_lanes(int type, float opacity, const F (&c)[3], F (&e)[3], bool geometry, const F &o)
{
    const F one = mp_lanes_splat<F>(1.0f), two = mp_lanes_splat<F>(2.0f), half = mp_lanes_splat<F>(0.5f);
    const F zero = mp_lanes_splat<F>(0.0f), eps = mp_lanes_splat<F>(MP_EPSILON);
    F r[3] = {e[0], e[1], e[2]};
    if (type >= 37 && type <= 42) {
        /* channels of the effect (1) or of the base (0) */
        static const bool kEffect[6][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 1}, {1, 0, 1}, {1, 1, 0}};
        for (int ch = 0; ch < 3; ++ch)
            r[ch] = kEffect[type - 37][ch] ? e[ch] : c[ch];
    } else if (type > 0 && type <= 36) {
        const F q0 = mp_lanes_splat<F>(0.333f) * (c[0] + c[1] + c[2]);
        const F qb = mp_lanes_splat<F>(0.333f) * (e[0] + e[1] + e[2]);
        const I bright = ~(mp_lanes_splat<F>(0.33333f) * (e[0] + e[1] + e[2]) < half);
        for (int ch = 0; ch < 3; ++ch) {
            const F a = c[ch], b = e[ch];
            switch (type) {
            case 1: r[ch] = a > b ? a : b; break;
            case 2: r[ch] = a < b ? a : b; break;
            case 3: r[ch] = a * b; break;
            case 4: r[ch] = (a + b) * half; break;
            case 6: r[ch] = two * (b - a) + a; break;
            case 7: r[ch] = mp_lanes_abs<F, I>(b - a); break;
            case 8: r[ch] = one - mp_lanes_abs<F, I>(one - b - a); break;
            case 9: r[ch] = one - (one - a) * (one - b); break;
            case 10: r[ch] = a + b - two * a * b; break;
            case 13: r[ch] = a <= half ? two * a * b : one - two * (one - a) * (one - b); break;
            case 14: r[ch] = b / (one - a + eps); break;
            case 15: r[ch] = one - (one - b) / (a + eps); break;
            case 16: r[ch] = a + b; break;
            case 17: r[ch] = a + b - one; break;
            case 18: r[ch] = b + two * a - one; break;
            case 20: {
                const F lo = two * a - one, hi = two * a;
                r[ch] = b < lo ? lo : (b > hi ? hi : b);
                break;
            }
            case 24: r[ch] = (a < b ? a : b) - (a > b ? a : b) + one; break;
            case 25: r[ch] = b / (a + eps); break;
            case 28: r[ch] = b - half * (qb - a); break;
            case 29: r[ch] = b + half * (qb - a); break;
            case 30: r[ch] = bright ? one - two * (one - a) * (one - b) : two * a * b; break;
            case 31: r[ch] = a + b * (one - b); break;
            case 32:
            case 33:
            case 34: {
                /* mp_blend_mix */
                const F t = type == 32 ? one - q0 : (type == 33 ? one - two * mp_lanes_abs<F, I>(half - q0) : q0);
                r[ch] = a * (one - t) + b * t;
                break;
            }
            default: return false;
            }
        }
    }
    if (opacity < 1.0f) {
        if (std::isinf(opacity))
            opacity = 0.0f;
        const F op = mp_lanes_splat<F>(opacity), io = mp_lanes_splat<F>(1.0f - opacity);
        for (int ch = 0; ch < 3; ++ch)
            r[ch] = r[ch] * op + c[ch] * io;
    }
    const F io = one - o;
    for (int ch = 0; ch < 3; ++ch) {
        /* mp_blend_clamp01 */
        const F l = r[ch] > one ? one : (r[ch] >= zero ? r[ch] : zero);
        e[ch] = geometry ? c[ch] * io + l * o : l;
    }
    return true;
}

#pragma GCC diagnostic pop
