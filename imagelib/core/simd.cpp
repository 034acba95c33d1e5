/*
 * The vector path in use. It starts at the best path the processor has and
 * can be lowered (tests and benchmarks compare the paths).
 */
#include "core/mp_simd.h"

#include <atomic>

namespace {

int cpuBest()
{
#if MP_HAVE_AVX2_BUILD
    __builtin_cpu_init();
    if (!__builtin_cpu_supports("avx2"))
        return MP_VECTOR_BASELINE;
    /* the compiler's check also asks the system whether it saves the
     * AVX-512 registers */
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                   __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("avx512vl")
               ? MP_VECTOR_AVX512
               : MP_VECTOR_AVX2;
#else
    return MP_VECTOR_BASELINE;
#endif
}

// The path taken by itself. The AVX-512 rows are taken by themselves only on
// AMD's processors, where they were measured faster than the AVX2 rows;
// elsewhere they run when asked for (tests and benchmarks compare them).
int startLevel()
{
    const int best = cpuBest();
#if MP_HAVE_AVX2_BUILD
    if (best >= MP_VECTOR_AVX512 && !__builtin_cpu_is("amd"))
        return MP_VECTOR_AVX2;
#endif
    return best;
}

std::atomic<int> &level()
{
    static std::atomic<int> l{startLevel()};
    return l;
}

} // namespace

extern "C" {

int MP_CpuHasAvx2(void)
{
    static const int has = cpuBest() >= MP_VECTOR_AVX2;
    return has;
}

int MP_CpuHasAvx512(void)
{
    static const int has = cpuBest() >= MP_VECTOR_AVX512;
    return has;
}

int MP_GetVectorLevel(void) { return level().load(std::memory_order_relaxed); }

int MP_SetVectorLevel(int want)
{
    const int best = cpuBest();
    int l = want < MP_VECTOR_BASELINE ? MP_VECTOR_BASELINE : want;
    if (l > best)
        l = best;
    level().store(l, std::memory_order_relaxed);
    return l;
}

} // extern "C"
