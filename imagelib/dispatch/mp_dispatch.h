#pragma once
/*
 * Inside view of the kernel dispatcher and the property registry, for the
 * library's own sources and the tests. The public side is in MP_calc.h.
 */
#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Test seam: while a hook is installed, every matching row calls the hook
 * (with its 0-based row index) in place of its kernel, bound or not.
 * Returns the previous hook; null removes it. */
typedef int (*MP_DispatchHook)(int row, int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                               MP_Params *params);
MP_DispatchHook MP_DispatchSetTestHook(MP_DispatchHook hook);

/* 1 when a kernel name must be refused: null, empty, or the common prefix
 * "MP_calcPixel" or a beginning of it (such a name would match every row). */
int MP_KernelNameRefused(const char *name);

/* Registry lookup by the dispatcher's rule: the row whose name equals `name`,
 * else the first row whose name begins with it; -1 when none (or refused).
 * `names` are full kernel names. */
int MP_KernelNameLookup(const char *name, const char *const *names, int count);

#ifdef __cplusplus
}
#endif
