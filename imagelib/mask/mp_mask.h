#pragma once
/*
 * Inside view of the grey16 mask helpers: the row tasks they post.
 */
#include "MP_calc.h"
#include "core/mp_core.h"

#ifdef __cplusplus
extern "C" {
#endif

void MP_Mask_TaskPreLumPic_calcPixelMask(TaskFuncParams p);
void MP_Mask_TaskPreMinMax_calcPixelMask(TaskFuncParams p);
void MP_Mask_TaskPreNorm_calcPixelMask(TaskFuncParams p);
void MP_Mask_TaskPreInvert_calcPixelMask(TaskFuncParams p);
void MP_Mask_TaskPreToFinal_calcPixelMask(TaskFuncParams p);
void MP_Mask_TaskPreShow_calcPixelMask(TaskFuncParams p);
void MP_Mask_TaskBlendMask(TaskFuncParams p);
void MP_MaskTable_TaskPre_Details_opt(TaskFuncParams p);
void MP_Mask_TaskPre_Details_opt(TaskFuncParams p);
void MP_Mask_TaskPre_Details(TaskFuncParams p);
void MP_MaskTable2_TaskPre_Details_opt(TaskFuncParams p);

#ifdef __cplusplus
}
#endif
