/*
 * The dispatcher's rows, generated from mp_kernels.def.
 *
 * Every row refers to its kernel, so a program that links the table links
 * every kernel family with it.
 *
 * The kernels are declared from the same list (MP_kernels.h), with the common
 * kernel signature only.
 */
#include "MP_kernels.h"

#include <stdint.h>

typedef int (*MP_DispatchKernelFn)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

extern "C" {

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
