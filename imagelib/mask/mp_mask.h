#pragma once
/*
 * Inside view of the grey16 mask helpers: the row tasks they post.
 */
#include "MP_calc.h"
#include "core/mp_core.h"

/* A mask operator whose run was cancelled: the FX mask and the picture are
 * as they were before the call. */
#define MP_MASK_CANCELLED MP_CANCELLED

/* Side of the selective-painting brush stamp; its centre is (512, 512). */
#define MP_SP_BRUSH_SIZE 1024
#define MP_SP_BRUSH_CENTRE 512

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
void MP_Mask_TaskPreKind_calcPixelMask(TaskFuncParams p);

/* The brush stamp (MP_SP_BRUSH_SIZE squared grey16 values). */
extern unsigned short MP_SP_Brush[MP_SP_BRUSH_SIZE * MP_SP_BRUSH_SIZE];

void MP_SP_TaskBrushEdgeTable(TaskFuncParams p);
void MP_SP_TaskBrushWindow(TaskFuncParams p);
void MP_SP_TaskBrushEdges(TaskFuncParams p);
void MP_SP_TaskBrushRays(TaskFuncParams p);

/* Clone stencils: the direction colour of an RGB48 value by its top five
 * bits per channel, index (r >> 11) << 10 | (g >> 11) << 5 | (b >> 11), and
 * the per-task results of the last best-match search (position fractions,
 * negative when none, and the mean error). */
#define MP_STENCIL_MAX_TASKS 32
extern int MP_stencil_rgb[32 * 32 * 32];
extern float stencil_bestx[MP_STENCIL_MAX_TASKS];
extern float stencil_besty[MP_STENCIL_MAX_TASKS];
extern float stencil_bestdist[MP_STENCIL_MAX_TASKS];

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
/* Brush radius in stamp pixels for a size fraction: max(1, (int)(size x 510)),
 * the size limited to 0..1 (it comes from a project's paint record). */
inline int mp_sp_brush_radius(float size)
{
    const float s = size > 0.0f ? (size < 1.0f ? size : 1.0f) : 0.0f;
    const int r = (int)(s * 510.0f);
    return r > 1 ? r : 1;
}

/* Rays of the ray-cast brush of radius r. */
inline int mp_sp_brush_rays(int r) { return (int)((float)r * 6.2831855f); }
#endif
