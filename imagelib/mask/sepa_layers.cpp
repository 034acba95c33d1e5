/*
 * The Composite and Texture layers of the selective-painting effects engine.
 *
 * A Composite layer mixes another photograph (zoomed, shifted, stretched and
 * toned) into the picture through its mask. A Texture layer lays one of the
 * library's texture slots over the picture, repeated without seams, shifted
 * by the picture's own brightness and lit by a bump map made of the
 * texture's slopes and the picture's smoothed gradient. Either kind can first
 * combine its colour with the picture through a layer blend mode.
 *
 * The layers' parameters come from project files: each is limited to its
 * slider's range before use, so no value reaches a conversion to int
 * unbounded or not a number. The tone, Phong and gamma tables are the
 * library's shared tables and the UV map lives in its one scratch buffer;
 * the engine's entry point holds the library lock around all of it.
 */
#include "MP_calc.h"
#include "core/mp_core.h"
#include "core/mp_pixel.h"
#include "core/mp_settings.h"
#include "dispatch/mp_frame.h"
#include "mask/mp_sepa.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// One parameter block serves every task here. A layer step fills a local LayerVars with limited
// slider values, hands its address over through TaskFuncParams::vars, and the tasks read it back
// with varsOf. The block lives on the step's stack, so the tasks have to finish before the step
// returns. Each step sets only the fields its own tasks read; the rest stay zero from LayerVars
// v{}.
struct LayerVars {
    MP_SPRun run;
    const unsigned short *mask;
    int a;    /* Q14 strength */
    int mode; /* layer blend mode; below 1 none */
    /* Composite */
    const unsigned short *image;
    float exponent;
    // Fractions of the composite's size: fx and fy are the share of it that spans the picture's
    // width and height, offH and offV the shift.
    float fx, fy, offH, offV;
    int tiling;
    /* Texture */
    const unsigned char *tex;
    // Three bytes per texel, laid out like the texture: horizontal slope, brightness, vertical
    // slope. A slope of 128 means flat.
    unsigned char *uv;
    int tw, th;
    float eR, eG, eB, pe;
    // dh and dv are texels of shift per unit of the smoothed 16-bit brightness; sx and sy are
    // texels per picture pixel.
    float gloss, mix, structure, lum, k, sx, sy, dh, dv, colorSource;
};


const LayerVars &varsOf(const TaskFuncParams &tp) { return *static_cast<const LayerVars *>(tp.vars); }

inline int wrapIndex(int i, int n)
{
    // The remainder takes the sign of i, so -1 with n = 5 gives -1 and then 4. n must be above 0,
    // which texturePixels ensures by rejecting empty textures.
    const int m = i % n;
    return m < 0 ? m + n : m;
}

// A 0..1 value as an index into a 65536-entry table.
inline int tableIndex(float v) { return (unsigned short)mp_index16(v * 65535.0f); }

// The texture slot of a layer when it holds 8-bit RGB pixels, else null.
const unsigned char *texturePixels(const SSePa_Data *d, int layer, int &tw, int &th)
{
    const int idx = d->iTXT_TextureIdx[layer];
    // The cast turns a negative index into a huge one, so a single comparison rejects both ends of
    // the range.
    if ((unsigned)idx >= (unsigned)MP_TEXTURE_SLOTS)
        return nullptr;
    tw = MP_UI_GetTextureSizeX(idx);
    th = MP_UI_GetTextureSizeY(idx);
    const void *p = MP_UI_GetTexturePointer(idx);
    if (!p || tw < 1 || th < 1 || MP_UI_GetTextureItemsize(idx) != 3)
        return nullptr;
    return static_cast<const unsigned char *>(p);
}

} // namespace

// The tasks have C linkage from their declarations in mp_sepa.h.

// ---- Composite

void MP_TaskPre_CalcSPEffects_Composite(TaskFuncParams tp)
{
    const float e = varsOf(tp).exponent;
    // The "rows" of this task are table indices, not picture rows. The table holds i to the power
    // e on a 0..65535 scale, and eachCompositePixel looks every sampled channel up in it, so it
    // must be filled for this layer first.
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_itemp_table[i] = (int)(powf((float)i * kInv65535, e) * 65535.0f);
}

// f(m, pixel, T): the mask value and the composite sample T at the pixel,
// toned, for each pixel of the task's rows whose mask is not 0 and that the
// composite picture covers.
template <class F>
void eachCompositePixel(const TaskFuncParams &tp, F &&f)
{
    const LayerVars &v = varsOf(tp);
    const MP_SPRun &run = v.run;
    const int W = run.d->iImageWidth, H = run.d->iImageHeight, MW = run.d->iMaskWidth, MH = run.d->iMaskHeight;
    const float invW = 1.0f / (float)W;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        // Scaling is done around the centre: the picture's middle maps to 0.5 of the composite
        // whatever fy is, before the shift. The composite is addressed with the mask's width and
        // height, so its buffer has to have those dimensions.
        const float vv = (((float)y / (float)H - 0.5f) * v.fy + 0.5f - v.offV) * (float)MH;
        for (int x = run.x0; x < run.x1; ++x) {
            const int m = mp_sp_mask(run, v.mask, x, y);
            if (m == 0)
                continue;
            const float u = (((float)x * invW - 0.5f) * v.fx + 0.5f - v.offH) * (float)MW;
            int s[3];
            if (v.tiling) {
                MP_tex2D16intBilinearSeemlessToInt(MW, MH, v.image, &s[0], &s[1], &s[2], u, vv);
            } else {
                // Without tiling, pixels that fall outside the composite are skipped and keep
                // their old colour; nothing is stretched out from the edge.
                if (vv < 0.0f || vv > (float)(MH - 1) || u < 0.0f || u > (float)(MW - 1))
                    continue;
                MP_tex2D16intBilinearToInt(MW, MH, v.image, &s[0], &s[1], &s[2], u, vv);
            }
            int T[3];
            for (int c = 0; c < 3; ++c)
                T[c] = MP_itemp_table[mp_clampi(s[c], 0, 65535)];
            f(m, mp_sp_pixel(run, run.d->pDestImage, x, y), T);
        }
    }
}

void MP_Task_CalcSPEffects_Composite(TaskFuncParams tp)
{
    const int a = varsOf(tp).a;
    eachCompositePixel(tp, [a](int m, unsigned short *p, const int *T) {
        // With m = 65535 and a = 16384, g is 16383 and the old pixel's weight is 0. The two
        // weights add up to 16383, so the sum stays at or below 16383 * 65535, which fits an int.
        const int g = (m * a) >> 16;
        for (int c = 0; c < 3; ++c)
            p[c] = (unsigned short)mp_clampi(((16383 - g) * p[c] + g * T[c]) >> 14, 0, 65535);
    });
}

void MP_Task_CalcSPEffects_CompositeWithLayer(TaskFuncParams tp)
{
    const LayerVars &v = varsOf(tp);
    eachCompositePixel(tp, [&v](int m, unsigned short *p, const int *T) {
        const int g = (m * v.a) >> 16;
        const MP_float3 s = mp_pixel01(p);
        const MP_float3 f{(float)T[0] * kInv65535, (float)T[1] * kInv65535, (float)T[2] * kInv65535};
        const MP_float3 b = MP_calcLayerMethod(v.mode, s, f);
        const float bc[3] = {b.x, b.y, b.z}, sc[3] = {s.x, s.y, s.z};
        for (int c = 0; c < 3; ++c) {
            // Not a number (a blend dividing by 0) counts as 0.
            const int G = !(bc[c] >= 0.0f) ? 0 : (bc[c] > 1.0f ? g * 65535 : g * (int)(bc[c] * 65535.0f));
            p[c] = (unsigned short)mp_clampi((G + (16383 - g) * (int)(sc[c] * 65535.0f)) >> 14, 0, 65535);
        }
    });
}

// ---- Texture

void MP_TaskPre_CalcSPEffects_Texture(TaskFuncParams tp)
{
    const LayerVars &v = varsOf(tp);
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const float t = (float)i * kInv65535;
        // The light factor runs from 0.5 at index 0 to 1.5 at index 65535, so the bump map can
        // darken as well as brighten.
        MP_temp_table[i] = powf(t, v.pe) - 0.5f + 1.0f;
        MP_temp2_table[i] = powf(t, v.eR);
        MP_temp3_table[i] = powf(t, v.eG);
        MP_temp4_table[i] = powf(t, v.eB);
    }
}

void MP_TaskPreUVLum_CalcSPEffects_Texture(TaskFuncParams tp)
{
    const LayerVars &v = varsOf(tp);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const size_t row = (size_t)y * (size_t)v.tw * 3;
        for (int x = 0; x < v.tw; ++x) {
            const unsigned char *t = v.tex + row + (size_t)x * 3;
            // Only the middle byte is written here. The slope pass reads it from neighbouring
            // rows, so this pass has to be complete for the whole texture before that one starts.
            v.uv[row + (size_t)x * 3 + 1] = (unsigned char)(((int)t[0] + t[1] + t[2]) / 3);
        }
    }
}

void MP_TaskPreUV_CalcSPEffects_Texture(TaskFuncParams tp)
{
    const LayerVars &v = varsOf(tp);
    const int tw = v.tw, th = v.th;
    // Wide textures take a 9 x 9 window, narrower ones 7 x 7.
    const int h = tw >= 500 ? 4 : 3, shift = tw >= 500 ? 5 : 4;
    auto lumAt = [&](int x, int y) { return (int)v.uv[((size_t)y * (size_t)tw + (size_t)x) * 3 + 1]; };
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        int rows[9];
        for (int k = -h; k <= h; ++k)
            rows[k + h] = wrapIndex(y + k, th);
        for (int x = 0; x < tw; ++x) {
            int cols[9];
            for (int k = -h; k <= h; ++k)
                cols[k + h] = wrapIndex(x + k, tw);
            int sh = 0, sv = 0;
            for (int j = 0; j <= 2 * h; ++j)
                for (int k = 1; k <= h; ++k) {
                    // Right minus left and below minus above, added up over the whole window, give
                    // a smoothed slope that single noisy texels hardly move.
                    sh += lumAt(cols[h + k], rows[j]) - lumAt(cols[h - k], rows[j]);
                    sv += lumAt(cols[j], rows[h + k]) - lumAt(cols[j], rows[h - k]);
                }
            unsigned char *o = v.uv + ((size_t)y * (size_t)tw + (size_t)x) * 3;
            // Bytes 0 and 2 are written while byte 1 is only read, so tasks on different rows
            // don't disturb each other's input. The limit keeps the stored value within 1..255.
            o[0] = (unsigned char)(128 + mp_clampi(sh >> shift, -127, 127));
            o[2] = (unsigned char)(128 + mp_clampi(sv >> shift, -127, 127));
        }
    }
}

// f(pixel, picture colour, V, G, texture colour): per pixel of the task's rows whose mask
// is not 0, with its strength V, light G and the finished texture colour.
template <class F>
void eachTexturePixel(const TaskFuncParams &tp, F &&f)
{
    const LayerVars &v = varsOf(tp);
    const MP_SPRun &run = v.run;
    const MP_SPScratch &s = *run.scratch;
    const int W = run.d->iImageWidth, H = run.d->iImageHeight;
    // The scratch buffer holds one plane of smoothed brightness, s.w by s.h, followed by
    // interleaved horizontal and vertical gradient pairs centred on 32768.
    const unsigned short *grad = s.buf + (size_t)s.w * (size_t)s.h;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        for (int x = run.x0; x < run.x1; ++x) {
            const int m = mp_sp_mask(run, v.mask, x, y);
            if (m == 0)
                continue;
            const float V = (float)((m * v.a) >> 14) * kInv65535;
            unsigned short *p = mp_sp_pixel(run, run.d->pDestImage, x, y);
            // The colour is copied before f writes to p, since the picture is both source and
            // destination.
            const float pic[3] = {(float)p[0] * kInv65535, (float)p[1] * kInv65535, (float)p[2] * kInv65535};
            // The scratch planes cover a window that starts at (ox, oy), so picture coordinates
            // are made relative to it.
            const size_t i = (size_t)(y - s.oy) * (size_t)s.w + (size_t)(x - s.ox);
            const float P = (float)s.buf[i];
            // Texture coordinates count from the picture's centre, so changing the scale grows the
            // pattern around the middle. The smoothed brightness P then pushes the sample
            // sideways, which bends the texture along the picture's shapes.
            const float xt = (float)(x - W / 2) * v.sx + P * v.dh;
            const float yt = (float)(y - H / 2) * v.sy + P * v.dv;
            float t[3], n[3];
            MP_tex2D8intBilinearSeemlessRGBUV(v.tw, v.th, v.tex, v.uv, t, n, xt, yt);
            for (int c = 0; c < 3; ++c)
                t[c] = mp_clamp01(t[c] + (t[c] - 0.5f) * v.k);
            float c3[3] = {MP_temp2_table[tableIndex(t[0])], MP_temp3_table[tableIndex(t[1])],
                           MP_temp4_table[tableIndex(t[2])]};
            const float br = (P * kInv65535 * 1.5f + v.gloss + std::max(pic[0], std::max(pic[1], pic[2]))) * v.lum;
            for (float &c : c3)
                c *= br;
            float sum = pic[0] + pic[1] + pic[2];
            // A black pixel would otherwise divide by zero, and infinity times a zero channel is
            // not a number.
            if (!(sum > 0.0f))
                sum = 0.001f;
            // q rescales the picture's colour to the texture's brightness, so the channel total is
            // the same for every colorSource. If c3 adds up to 1.2 and the picture to 0.6,
            // colorSource 0 gives q = 2 and the doubled picture colour again adds up to 1.2.
            const float q = (c3[0] + c3[1] + c3[2]) / sum * (1.0f - v.colorSource);
            for (int c = 0; c < 3; ++c)
                c3[c] = c3[c] * v.colorSource + pic[c] * q;
            // The difference between the picture's slope and the texture's slope. Where they
            // agree, dx and dy are near 0 and the light is strongest.
            const float dx = ((float)grad[2 * i] - 32768.0f) * v.structure - (2.0f * n[0] - 1.0f);
            const float dy = ((float)grad[2 * i + 1] - 32768.0f) * v.structure - (2.0f * n[2] - 1.0f);
            // A zero difference gives index 65535 and light 1.5. With dx = 1 and dy = 0 the index
            // is about half the table, and with pe = 2 the light is about 0.75.
            const float light = MP_temp_table[(unsigned short)mp_index16(65535.0f / (dx * dx + dy * dy + 1.0f))];
            // G already contains the strength V, so the tasks multiply the texture colour by G
            // alone. With mix 0 the light drops out and G equals V.
            const float G = (v.mix * light + (1.0f - v.mix)) * V;
            f(p, pic, V, G, c3);
        }
    }
}

void MP_Task_CalcSPEffects_Texture(TaskFuncParams tp)
{
    eachTexturePixel(tp, [](unsigned short *p, const float *pic, float V, float G, const float *c3) {
        for (int c = 0; c < 3; ++c)
            p[c] = mp_store01(pic[c] * (1.0f - V) + c3[c] * G);
    });
}

void MP_Task_CalcSPEffects_TextureWithLayer(TaskFuncParams tp)
{
    const int mode = varsOf(tp).mode;
    eachTexturePixel(tp, [mode](unsigned short *p, const float *pic, float V, float G, const float *c3) {
        const MP_float3 b = MP_calcLayerMethod(mode, MP_float3{pic[0], pic[1], pic[2]}, MP_float3{c3[0], c3[1], c3[2]});
        const float bc[3] = {b.x, b.y, b.z};
        for (int c = 0; c < 3; ++c)
            p[c] = mp_store01(mp_clamp01(pic[c] * (1.0f - V) + bc[c] * G));
    });
}

// ---- the layer steps

void MP_Pre_CalcSPEffects_Composite(SSePa_Data *d, int layer)
{
    LayerVars v{};
    const float p = 2.0f - mp_clampf(d->fCOM_Luminance[layer], 0.1f, 1.9f);
    // Luminance 1 gives exponent 1 and leaves the tones alone. 0.1 gives 1.9 squared, 3.61, which
    // darkens; 1.9 gives 0.325, which brightens.
    v.exponent = p > 1.0f ? p * p : (p - 1.0f) * 0.75f + 1.0f;
    TaskFuncParams TaskParams = MP_TaskOf(nullptr, &v);
    MP_RunTableBands(MP_TaskPre_CalcSPEffects_Composite, TaskParams);
}

// Expects MP_Pre_CalcSPEffects_Composite to have run for the same layer, as the tone curve reaches
// the tasks only through the shared MP_itemp_table.
void MP_CalcSPEffects_Composite(MP_SPRun *run, int layer)
{
    SSePa_Data *d = run->d;
    LayerVars v{};
    v.run = *run;
    v.mask = d->pCompositeMask[layer];
    v.image = d->pCompositeImage[layer];
    v.a = mp_sp_strength(d->fCompositeIntensity[layer]);
    v.mode = d->iCompositeLayerFX[layer];
    v.tiling = d->bCOM_Tiling[layer] != 0;
    // A larger zoom makes f smaller, so less of the composite spans the picture: zoom 1.5 gives
    // about 0.13, zoom 0.5 gives 32.
    const float f = 1.0f / powf(mp_clampf(d->fCOM_Zoom[layer], 0.5f, 1.5f), 5.0f);
    float e;
    if (d->bCOM_AutoAspect[layer] == 1) {
        const float mask = (float)std::max(1, d->iMaskWidth) / (float)std::max(1, d->iMaskHeight);
        const float orig =
            (float)std::max(1, d->iCOM_OriginalWidth[layer]) / (float)std::max(1, d->iCOM_OriginalHeight[layer]);
        // The composite is stored at the mask's proportions, so this undoes the distortion. The
        // square root splits the correction between fx and fy: for mask / orig = 2, fx / fy is 2
        // while their product stays f * f.
        e = sqrtf(mask / orig);
    } else {
        e = mp_clampf(d->fCOM_Aspect[layer], 0.1f, 1.9f);
        if (e > 1.0f)
            e = e * e;
        if (e < 1.0f)
            e = sqrtf(e);
    }
    v.fx = f * e;
    v.fy = f / e;
    // Scaling by fx makes scroll independent of zoom: a scroll of 1 puts the composite's centre on
    // the picture's right edge at any size.
    v.offH = 0.5f * v.fx * mp_clampf(d->fCOM_ScrollH[layer], -1.0f, 1.0f);
    v.offV = 0.5f * v.fy * mp_clampf(d->fCOM_ScrollV[layer], -1.0f, 1.0f);
    TaskFuncParams TaskParams = MP_TaskOf(nullptr, &v);
    MP_SPRunRows(v.mode < 1 ? MP_Task_CalcSPEffects_Composite : MP_Task_CalcSPEffects_CompositeWithLayer, TaskParams,
                 run->y0, run->y1);
}

void MP_Pre_CalcSPEffects_Texture(SSePa_Data *d, int layer)
{
    LayerVars v{};
    // A slider at 0.5 gives exactly the neutral exponent 1; 0 gives 1.995 and 1 gives 0.005.
    const float gR = (1.0f - mp_clamp01(d->fTXT_GammaR[layer])) * 1.99f + 0.005f;
    const float gG = (1.0f - mp_clamp01(d->fTXT_GammaG[layer])) * 1.99f + 0.005f;
    const float gB = (1.0f - mp_clamp01(d->fTXT_GammaB[layer])) * 1.99f + 0.005f;
    // Each channel's exponent drops by half of the other two's distance from neutral. With only
    // green at 0, green gets 1.995 and red and blue about 0.50, so they brighten as green darkens.
    // The difference can fall below 0, hence the limit.
    v.eR = mp_clampf(gR - 0.5f * (fabsf(1.0f - gG) + fabsf(1.0f - gB)), 0.0f, 4.0f);
    v.eG = mp_clampf(gG - 0.5f * (fabsf(1.0f - gB) + fabsf(1.0f - gR)), 0.0f, 4.0f);
    v.eB = mp_clampf(gB - 0.5f * (fabsf(1.0f - gR) + fabsf(1.0f - gG)), 0.0f, 4.0f);
    const float A =
        (float)((long long)d->iImageWidth * d->iImageHeight) / (float)((long long)d->iMaskWidth * d->iMaskHeight + 1);
    const float shininess = mp_clampf(d->fTXT_Specularity[layer], 1.0f, 256.0f);
    v.pe = 1.0f + 0.2f * A * (1.0f + 255.0f * powf((shininess - 1.0f) / 255.0f, 1.5f));
    TaskFuncParams TaskParams = MP_TaskOf(nullptr, &v);
    MP_RunTableBands(MP_TaskPre_CalcSPEffects_Texture, TaskParams);
}

// Builds the slope map for MP_CalcSPEffects_Texture and returns it in the library's scratch
// buffer, so any other use of that buffer before the layer is drawn would spoil it. Null means an
// unusable texture slot, a size overflow or no buffer.
unsigned char *MPPreUV_CalcSPEffects_Texture(SSePa_Data *d, int layer)
{
    int tw = 0, th = 0;
    const unsigned char *tex = texturePixels(d, layer, tw, th);
    if (!tex)
        return nullptr;
    size_t bytes;
    if (__builtin_mul_overflow((size_t)tw, (size_t)th, &bytes) || __builtin_mul_overflow(bytes, (size_t)3, &bytes))
        return nullptr;
    unsigned char *uv = static_cast<unsigned char *>(MP_UpdateBuffer(bytes));
    if (!uv)
        return nullptr;
    LayerVars v{};
    v.tex = tex;
    v.uv = uv;
    v.tw = tw;
    v.th = th;
    TaskFuncParams TaskParams = MP_TaskOf(nullptr, &v);
    MP_SPRunRows(MP_TaskPreUVLum_CalcSPEffects_Texture, TaskParams, 0, th);
    MP_SPRunRows(MP_TaskPreUV_CalcSPEffects_Texture, TaskParams, 0, th);
    return uv;
}

void MP_CalcSPEffects_Texture(MP_SPRun *run, int layer, unsigned char *uv)
{
    SSePa_Data *d = run->d;
    int tw = 0, th = 0;
    const unsigned char *tex = texturePixels(d, layer, tw, th);
    // Without the map, the texture or the smoothed planes in the scratch buffer, the layer leaves
    // the picture unchanged. uv must come from the same layer's texture, because tw and th are
    // read again here and index both.
    if (!uv || !tex || run->scratch->tag != MP_SP_MAP_SMOOTH)
        return;
    LayerVars v{};
    v.run = *run;
    v.mask = d->pTextureMask[layer];
    v.a = mp_sp_strength(d->fTextureIntensity[layer]);
    v.mode = d->iTextureLayerFX[layer];
    v.tex = tex;
    v.uv = uv;
    v.tw = tw;
    v.th = th;
    const float specularity = mp_clampf(d->fTXT_Specularity[layer], 1.0f, 256.0f);
    const float structure = mp_clampf(d->fTXT_ImageStructure[layer], 0.0f, 2.0f);
    const float scale = mp_clampf(d->fTXT_Scale[layer], 1.0f, 10.0f);
    v.gloss = specularity / 2048.0f;
    // Either slider can bring in the light: specularity 1 with structure 0 gives 0, and either one
    // at its maximum gives 1.
    v.mix = std::max(sqrtf((specularity - 1.0f) / 255.0f), sqrtf(0.5f * structure));
    v.structure = structure * 0.015259022f;
    v.lum = 2.0f * powf(0.5f * mp_clampf(d->fTXT_Luminance[layer], 0.0f, 2.0f), 1.5f);
    const float contrast = mp_clampf(d->fTXT_Contrast[layer], -1.0f, 1.0f);
    v.k = contrast >= 0.0f ? 2.0f * contrast : 0.75f * contrast;
    const float side = (float)std::max(d->iImageWidth, d->iImageHeight);
    const float sc = powf(scale, 1.1f);
    // Both axes divide by the longer side, so one repeat covers a square of side / sc pixels. At
    // scale 1 it spans the longer side once, at 10 about 12.6 repeats do.
    v.sx = (float)tw / side * sc;
    v.sy = (float)th / side * sc;
    const float grow = 1.0f + scale * 0.25f;
    v.dh = (float)tw * kInv65535 * mp_clampf(d->fTXT_DistortH[layer], -1.0f, 1.0f) * grow;
    v.dv = (float)th * kInv65535 * mp_clampf(d->fTXT_DistortV[layer], -1.0f, 1.0f) * grow;
    v.colorSource = mp_clamp01(d->fTXT_ColorSource[layer]);
    TaskFuncParams TaskParams = MP_TaskOf(nullptr, &v);
    MP_SPRunRows(v.mode < 1 ? MP_Task_CalcSPEffects_Texture : MP_Task_CalcSPEffects_TextureWithLayer, TaskParams,
                 run->y0, run->y1);
}
