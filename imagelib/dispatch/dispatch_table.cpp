/*
 * The dispatcher's rows, generated from mp_kernels.def.
 *
 * Every kernel is referenced weakly: a kernel family that is not built yet
 * leaves its rows with a null function (the dispatcher then treats the name as
 * unknown), and the row binds as soon as the family defines its function.
 *
 * This file deliberately does not include MP_calc.h: the kernels are declared
 * here with the common kernel signature only, so a family's own declaration
 * elsewhere can never clash with these weak references at compile time.
 */
#include <stdint.h>

struct MP_Params;
typedef int (*MP_DispatchKernelFn)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

extern "C" {
#define MP_KERNEL(ROW, NAME, ...) \
    int MP_calcPixel##NAME(int, int, uint16_t *, uint16_t *, int, int, MP_Params *) __attribute__((weak));
#include "mp_kernels.def"
#undef MP_KERNEL

extern const int MP_dispatch_row_count;
extern const char *const MP_dispatch_row_names[];
extern MP_DispatchKernelFn const MP_dispatch_row_fns[];
extern const int MP_dispatch_row_numbers[];

const char *const MP_dispatch_row_names[] = {
#define MP_KERNEL(ROW, NAME, ...) "MP_calcPixel" #NAME,
#include "mp_kernels.def"
#undef MP_KERNEL
};

MP_DispatchKernelFn const MP_dispatch_row_fns[] = {
#define MP_KERNEL(ROW, NAME, ...) &MP_calcPixel##NAME,
#include "mp_kernels.def"
#undef MP_KERNEL
};

const int MP_dispatch_row_numbers[] = {
#define MP_KERNEL(ROW, NAME, ...) ROW,
#include "mp_kernels.def"
#undef MP_KERNEL
};

const int MP_dispatch_row_count = (int)(sizeof(MP_dispatch_row_names) / sizeof(MP_dispatch_row_names[0]));
}
