#pragma once
/*
 * Run-time choice of the vector path of the hot row loops. The shipped build
 * targets plain x86-64 (SSE2); the row loops that profit from wider vectors
 * also exist as an AVX2 build, taken when the processor has AVX2. Both builds
 * compute the same operations in the same order (no fused multiply-add, no
 * reassociation), so their results are the same to the bit; tests force
 * either path to check that.
 */

#define MP_VECTOR_BASELINE 0 /* SSE2 */
#define MP_VECTOR_AVX2 1
/* AVX2 and, for the few row loops that have it, AVX-512 (F, BW, DQ, VL) */
#define MP_VECTOR_AVX512 2

#ifdef __cplusplus
extern "C" {
#endif

/* The path in use: the highest one asked for that the processor has; at
 * start the best the processor has, AVX-512 only on AMD's processors. */
int MP_GetVectorLevel(void);
/* Asks for a path (MP_VECTOR_BASELINE, MP_VECTOR_AVX2 or MP_VECTOR_AVX512);
 * returns the path now in use, which is lower when the processor lacks the
 * one asked for. */
int MP_SetVectorLevel(int level);
/* Whether the processor could run the AVX2 path. */
int MP_CpuHasAvx2(void);
/* Whether the processor (and the system, which must save the wide
 * registers) could run the AVX-512 path. */
int MP_CpuHasAvx512(void);

#ifdef __cplusplus
}

/* True when the AVX2 builds of the row loops are to be used. */
inline bool mp_use_avx2() { return MP_GetVectorLevel() >= MP_VECTOR_AVX2; }
/* True when the AVX-512 builds of the row loops that have one are to be used. */
inline bool mp_use_avx512() { return MP_GetVectorLevel() >= MP_VECTOR_AVX512; }

#if defined(__x86_64__) || defined(__i386__)
#define MP_TARGET_AVX2 __attribute__((target("avx2")))
#define MP_TARGET_AVX512 __attribute__((target("avx2,avx512f,avx512bw,avx512dq,avx512vl")))
#define MP_HAVE_AVX2_BUILD 1
#else
#define MP_TARGET_AVX2
#define MP_TARGET_AVX512
#define MP_HAVE_AVX2_BUILD 0
#endif
#define MP_ALWAYS_INLINE inline __attribute__((always_inline))
/* For the row loops only: lets the compiler compute both arms of a select
 * (floating-point exception flags are never read by the library). It changes
 * no value, unlike the fast-math options. */
#define MP_ROW_LOOP __attribute__((optimize("no-trapping-math")))

#endif
