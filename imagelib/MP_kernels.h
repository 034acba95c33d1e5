/*
 * The kernel entries: one function MP_calcPixel<name> for every row of the
 * kernel list (dispatch/mp_kernels.def), all with the common kernel
 * signature (MP_KernelFunc in MP_calc.h). They are declared from the list,
 * so a new row needs no declaration of its own. What each family returns is
 * noted in its section of MP_calc.h.
 *
 * Code outside the library runs kernels by name through MP_UI_executeKernel
 * and does not need this header; the library's kernel sources (through
 * dispatch/mp_frame.h) and the tests that call a kernel directly include it,
 * so a change of the list does not compile every user of MP_calc.h again.
 */
#ifndef MP_KERNELS_H
#define MP_KERNELS_H

#include <stdint.h>

#include "MP_calc.h" /* MP_NODISCARD */

#ifdef __cplusplus
extern "C" {
#endif

struct MP_Params;

#define MP_KERNEL(ROW, NAME, ...)                                                                                      \
    MP_NODISCARD int MP_calcPixel##NAME(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,    \
                                        struct MP_Params *params);
#include "dispatch/mp_kernels.def"
#undef MP_KERNEL

#ifdef __cplusplus
}
#endif

#endif
