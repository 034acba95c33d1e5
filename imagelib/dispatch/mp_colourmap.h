#pragma once
/*
 * Inside view of the adaptive colour map and the mask-weight table: the task
 * functions the builders post.
 */
#include "MP_calc.h"
#include "core/mp_core.h"
#include "dispatch/mp_frame.h"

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

/* A per-pixel weight map preset to the block's own luminance weights.
 * MP_calcTMcalcColmap leaves the map unwritten in adaptive modes without a
 * power setting, so every caller presets it first: such a map then gives the
 * plain luminance instead of whatever the memory held. */
inline void MP_PresetColmap(short *map, size_t pixels, const MP_Params *p)
{
    const short w[3] = {(short)MP_ParamInt(p->lumr * 32767.0f, 0, 32767),
                        (short)MP_ParamInt(p->lumg * 32767.0f, 0, 32767),
                        (short)MP_ParamInt(p->lumb * 32767.0f, 0, 32767)};
    for (size_t i = 0; i < pixels; ++i) {
        map[3 * i] = w[0];
        map[3 * i + 1] = w[1];
        map[3 * i + 2] = w[2];
    }
}
