#pragma once
/*
 * Helpers shared by the display renderers of the views and widgets: the
 * letterbox fit of a picture into a view, the background fill around it, the
 * display gamma table and ARGB word packing.
 */
#include "MP_calc.h"
#include "core/mp_core.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Row tasks of the display renderers and views. */
void MP_task_zoomPreviewPictureInterpolate(TaskFuncParams p);
void MP_task_zoomPreviewPictureInterpolateLowQuantize(TaskFuncParams p);
void MP_task_ConvertRGB48toARGB8888(TaskFuncParams p);
void MP_task_ConvertRGB48toRGB888(TaskFuncParams p);
void MP_task_ConvertGrey16toARGB8888(TaskFuncParams p);
void MP_task_ConvertRGB16toARGB8888_Hi(TaskFuncParams p);
void MP_task_ConvertRGB16toARGB8888_HiLo(TaskFuncParams p);
void MP_task_previewCompareView(TaskFuncParams p);
void MP_task_previewCropView(TaskFuncParams p);
void MP_task_previewGeometryView(TaskFuncParams p);
void MP_task_calcCropViewShadowedText(TaskFuncParams p);
void MP_Task_calcPixelGeomtries(TaskFuncParams p);
void MP_Task_calcPixelGeomtriesBorder(TaskFuncParams p);
void MP_task_UI_previewSequenceBlend(TaskFuncParams p);
void MP_task_previewTextureView(TaskFuncParams p);
void MP_task_CalcPanoramaView(TaskFuncParams p);
void MP_task_CalcSRCompareViewBitmap(TaskFuncParams p);

/* Frees the scratch the scalers keep between calls (MP_ClearBuffer calls it). */
void mp_display_release_scratch(void);

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus

/* One ARGB8888 word, alpha 255, from three bytes. */
static inline uint32_t mp_argb(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000u | (r << 16) | (g << 8) | b; }

/* ARGB8888 of the high bytes of an RGB48 pixel. */
static inline uint32_t mp_argb16(const unsigned short *p)
{
    return mp_argb((uint32_t)p[0] >> 8, (uint32_t)p[1] >> 8, (uint32_t)p[2] >> 8);
}

/* The rectangle of the picture inside the view, right and bottom exclusive. */
struct MP_ViewRect {
    int left, top, right, bottom;
    int w() const { return right - left; }
    int h() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
};

/* Integer letterbox fit of an imgW x imgH picture into a viewW x viewH view.
 * A picture or view without pixels gives the empty rectangle 0, 0, 0, 0, so
 * no caller ever divides by a size of 0. */
MP_ViewRect mp_view_letterbox(int viewW, int viewH, int imgW, int imgH);

/* Sets every pixel of the view outside r to the style's background colour
 * (alpha 255); the view's row pitch is viewW. */
void mp_view_fill_background(uint32_t *bitmap, int viewW, int viewH, const MP_ViewRect &r);

/* Fills MP_itemp_table[0..65535] with (int)((k/65535)^gamma * 65535), the
 * display gamma of the HDR gamma value. */
void mp_build_display_gamma_table(float gamma);

#endif
