#pragma once
/*
 * Inside view of the library's core shared by every kernel family: the
 * shared scratch tables and the loop-step rule. The public side is MP_calc.h.
 */
#include "MP_calc.h"
#include "core/mp_pixel.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Shared scratch tables of the library: each user refills the entries it
 * reads; valid only during one library operation. The sizes are the largest
 * any user needs. (The kernels' own frame helpers are in dispatch/mp_frame.h.) */
#define MP_TEMP_TABLE_SIZE 131200 /* mirrored: index 65536 + signed difference */
#define MP_TEMP2_TABLE_SIZE 65664 /* indexed by a 16-bit value */
#define MP_ITEMP_TABLE_SIZE 524416
#define MP_ITEMP2_TABLE_SIZE 65664
#define MP_MWTEMP_TABLE_SIZE 65664
#define MP_LOCALEXP_SIZE 1001
extern float MP_temp_table[MP_TEMP_TABLE_SIZE];
extern float MP_temp4_table[MP_TEMP_TABLE_SIZE];
extern float MP_temp2_table[MP_TEMP2_TABLE_SIZE];
extern float MP_temp3_table[MP_TEMP2_TABLE_SIZE];
extern float MP_temp5_table[MP_TEMP2_TABLE_SIZE];
extern int MP_itemp_table[MP_ITEMP_TABLE_SIZE];
extern int MP_itemp2_table[MP_ITEMP2_TABLE_SIZE];
extern short MP_mwtemp_table[MP_MWTEMP_TABLE_SIZE];

/* loopstep + kernelsize / (int)cpu_loopstep_mulitplier; the divisor is at
 * least 1 and the result at least 1 (a step of 0 would never advance). */
int MP_calcLoopstep(int loopstep, int kernelsize, const MP_Params *params);

/* Kernel scratch kept between calls, beside the shared buffer of
 * MP_UpdateBuffer: each slot grows only, so repeated calls at one picture size
 * fault their memory in once. The contents are undefined on return (clear
 * what must start at zero). A slot is valid during one library operation; a
 * kernel that holds slots calls no other code that takes them, so kernels
 * share the slots and the memory kept is that of the largest user, not the
 * sum. MP_ClearBuffer (and so MP_UI_Release) frees them all. Returns NULL
 * (the slot left empty) when memory runs out or the slot is unknown.
 * Slots 0-3 are the kernels'. The multi-threaded box blurs, which kernels
 * holding slots 0-3 call, keep their temporary picture and column sums in
 * slots of their own. Only drivers take slots (under the library lock,
 * before their tasks are posted); code running inside tasks never does. */
#define MP_SCRATCH_SLOTS 6
#define MP_SCRATCH_BLUR_TMP 4
#define MP_SCRATCH_BLUR_SUMS 5
void *MP_ScratchSlot(int slot, size_t bytes);

#ifdef __cplusplus
}
#endif
