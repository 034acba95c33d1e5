/*
 * How the texture kernels reach the library's texture slots: the slot a
 * "Typ" slider picks, and the checks a slot must pass before a kernel reads
 * it. Also the luminance-mask curve tables the grain kernels share.
 */
#include "texture/mp_texture.h"
#include "core/mp_splines.h"

namespace mptexture {

int slotFromSlider(int base, int n, float p)
{
    if (n <= 0)
        return base;
    // n x p + 0.05 in single precision, as the sliders have always done it;
    // MP_ParamInt keeps NaN and values past either end inside 0..n.
    return base + MP_ParamInt((float)n * p + 0.05f, 0, n);
}

bool getTexture(int slot, int itemsize, int minW, int minH, int maxW, int maxH, TextureView *out)
{
    if (slot < 0 || slot >= MP_TEXTURE_SLOTS)
        return false;
    const void *px = MP_UI_GetTexturePointer(slot);
    const int w = MP_UI_GetTextureSizeX(slot);
    const int h = MP_UI_GetTextureSizeY(slot);
    const int item = MP_UI_GetTextureItemsize(slot);
    if (!px || w < 1 || h < 1 || item != itemsize)
        return false;
    if (w < minW || h < minH)
        return false;
    if ((maxW > 0 && w > maxW) || (maxH > 0 && h > maxH))
        return false;
    out->pixels = px;
    out->w = w;
    out->h = h;
    out->itemsize = item;
    return true;
}

namespace {

/* The curve of one fill: the knots of a parameter row. */
struct GrainCurveVars {
    const float *knots;
};

void MP_TaskPre1_calcPixelGrainCurve(TaskFuncParams tp)
{
    const float *k = MP_VarsOf<GrainCurveVars>(tp).knots;
    mp_knot_table(tp.y_start, tp.y_end, MP_temp_table, k);
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_itemp_table[i] = (int)(MP_temp_table[i] * 16384.0f);
}

} // namespace

void fillGrainCurve(const MP_Params *params, int row)
{
    GrainCurveVars V{params->p[row]};
    TaskFuncParams tp = MP_TaskOf(const_cast<MP_Params *>(params), &V);
    MP_RunTableBands(MP_TaskPre1_calcPixelGrainCurve, tp);
}

} // namespace mptexture
