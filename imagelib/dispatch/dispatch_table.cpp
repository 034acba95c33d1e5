/*
 * The dispatcher's rows, generated from mp_kernels.def.
 *
 * Every row refers to its kernel, so a program that links the table links
 * every kernel family with it.
 *
 * This file deliberately does not include MP_calc.h: the kernels are declared
 * here with the common kernel signature only, so a family's own declaration
 * elsewhere (with a named parameter type) can never clash with these.
 */
#include <stdint.h>

struct MP_Params;
typedef int (*MP_DispatchKernelFn)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

extern "C" {
#define MP_KERNEL(ROW, NAME, ...) int MP_calcPixel##NAME(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);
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
