#pragma once
/*
 * Inside view of the adaptive colour map and the mask-weight table: the task
 * functions the builders post.
 */
#include "MP_calc.h"
#include "core/mp_core.h"

#ifdef __cplusplus
extern "C" {
#endif

void MP_task_calcTMcalcColmap(TaskFuncParams p);
void MP_hor_BlurColmap(TaskFuncParams p);
void MP_vert_BlurColmap(TaskFuncParams p);
void MP_task_calcTMblendDetailBlurColmap(TaskFuncParams p);
void MP_TaskPre_calcPixelMWtable(TaskFuncParams p);

#ifdef __cplusplus
}
#endif
