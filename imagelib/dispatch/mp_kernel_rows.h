#pragma once
/*
 * The parameter rows each kernel reads, generated from the kernel list
 * (mp_kernels.def), so a kernel source and the registry never disagree:
 *   MP_ROW_GEO_<name>     selective geometry (the row the kernel itself reads)
 *   MP_ROW_SPLINE_<name>  tone-curve or masking-curve knots
 *   MP_ROW_LAYER_<name>   layer blend (mode, opacity in percent)
 * -1 where the kernel has no such row.
 */

enum MP_KernelRows {
#define MP_KROW(REGISTRY, KERNEL) KERNEL
#define MP_KERNEL(ROW, NAME, GEO, SPLINE, REACH, REACHARG, CPU, FULL, MULT, SCALE, CLASS, IMP, LAYER, TWIN)            \
    MP_ROW_GEO_##NAME = GEO, MP_ROW_SPLINE_##NAME = SPLINE, MP_ROW_LAYER_##NAME = LAYER,
#include "dispatch/mp_kernels.def"
#undef MP_KERNEL
#undef MP_KROW
    MP_ROW_NONE = -1
};
