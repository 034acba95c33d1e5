/*
 * Palettes, spectra and texture motifs: saturation (and brightness) of eight
 * hue families, a coarse raster in 16 home-computer colours, and flag or motif
 * textures laid over the picture.
 *
 * The palette and spectrum kernels are point kernels that work in place; the
 * raster kernel runs on the calling thread cell by cell; the motif kernels
 * compute into the scratch picture and copy it back.
 */
#include "colour/mp_colour.h"
#include "core/mp_core.h"
#include "dispatch/mp_kernel_rows.h"

#include <cmath>
#include <cstring>

namespace {

using namespace mpcolour;

// State of one kernel call, zeroed on the entry point's stack; the tasks reach it through
// MP_VarsOf and read it as const. palette() fills hueweights and spectrum, motif() the motif
// fields; the raster kernel uses just the inherited frame fields.
struct PalVars : MP_FrameVars {
    float hueweights[8];
    bool spectrum;
    float motifamount, motifrepeat;
    const unsigned char *motiftexture;
    // Size in texels; motif() rejects a texture with either one at 0 or below, as the aspect
    // computation divides by the height.
    int motifsizex, motifsizey;
    // Share of the texture shown along each axis, one of them 1 and the other at most 1. Flags
    // leave both at 0, since flagEffect does not read them.
    float mx, my;
};


/* ---- hue families ---- */

const float kFamily[8][3] = {{1.0f, 0.01f, 0.01f}, {1.0f, 0.5f, 0.01f},  {1.0f, 1.0f, 0.01f}, {0.01f, 1.0f, 0.01f},
                             {0.01f, 1.0f, 1.0f},  {0.01f, 0.01f, 1.0f}, {1.0f, 0.01f, 1.0f}, {1.0f, 0.05f, 0.5f}};
// Sharpness of each family, in the order of kFamily. A larger exponent makes the family narrower:
// a closeness of 0.8 still counts 0.64 with exponent 2 but only about 0.07 with 12.
const float kFamilyExp[8] = {4.0f, 12.0f, 12.0f, 3.0f, 7.0f, 2.0f, 12.0f, 12.0f};

// Family colours scaled to unit length, so that they compare with the unit colour in paletteEffect
// by direction alone, whatever the brightness. Each task builds its own copy once, outside the
// pixel loop.
struct Families {
    MP_float3 ref[8];
    Families()
    {
        for (int k = 0; k < 8; ++k)
            ref[k] = MP_normalize(MP_float3{kFamily[k][0], kFamily[k][1], kFamily[k][2]});
    }
};

// Sums the hue weights by closeness to each family into T, then shifts saturation (and brightness
// for the spectrum) by T in HSV and converts back. With all sliders in the middle T is 0 and hue
// and brightness stay.
MP_float3 paletteEffect(const PalVars &V, const Families &f, MP_float3 c)
{
    // The offset keeps the length above 0, so black does not divide by zero but counts as a
    // neutral grey direction.
    MP_float3 d{c.x + 0.001f, c.y + 0.001f, c.z + 0.001f};
    const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    d = MP_float3{d.x / len, d.y / len, d.z / len};
    float T = 0.0f;
    for (int k = 0; k < 8; ++k) {
        // Closeness is 1 for the family's own direction and falls with the summed channel
        // differences. Two unit vectors without negative parts differ by at most about 2.41 in
        // that sum, so s stays above 0 and powf is defined for the non-negative picture values.
        const float s =
            1.0f - 0.3333f * (std::fabs(d.x - f.ref[k].x) + std::fabs(d.y - f.ref[k].y) + std::fabs(d.z - f.ref[k].z));
        T += V.hueweights[k] * powf(s, kFamilyExp[k]);
    }
    const float Vv = std::max(c.x, std::max(c.y, c.z));
    float S = 0.0f, h = 0.0f;
    if (Vv > 0.0f) {
        // A grey has no chroma and gets 0.001 instead, which avoids 0/0 below; its hue then comes
        // out as 0.
        float dd = Vv - std::min(c.x, std::min(c.y, c.z));
        if (!(dd > 0.0f))
            dd = 0.001f;
        S = dd / Vv;
        if (Vv == c.x)
            h = (c.y - c.z) / dd;
        else if (Vv == c.y)
            h = (c.z - c.x) / dd + 2.0f;
        else
            h = (c.x - c.y) / dd + 4.0f;
        // Reds leaning to magenta give a negative hue and are turned round the circle: (1, 0, 0.5)
        // has h = -0.5, that is -30 degrees, becomes 330 and ends as 5.5, in sector 5.
        float deg = h * 60.0f;
        if (deg < 0.0f)
            deg += 360.0f;
        h = deg / 60.0f;
    }
    // The root makes the shift grow with the saturation already there: S = 0.25 with T = 0.5 gives
    // 0.25 + 0.5 * 0.5 = 0.5, and T = -0.5 gives 0, raised to 0.001.
    const float S2 = mp_clampf(S + std::sqrt(S) * T, 0.001f, 1.0f);
    // In the spectrum a positive T darkens while it saturates: Vv = 0.8 with T = 0.4 gives 0.6.
    // The lower limit also lifts black to 0.001 there, while the palette keeps black at 0.
    const float V2 = V.spectrum ? mp_clampf(Vv - 0.5f * T, 0.001f, 1.0f) : Vv;
    const float fi = std::floor(h);
    const float fr = h - fi;
    const float p = V2 * (1.0f - S2), q = V2 * (1.0f - S2 * fr), t = V2 * (1.0f - S2 * (1.0f - fr));
    // Written as a negation so that a not-a-number hue also lands here and returns the input
    // colour, before the cast to int, which would be undefined for it.
    if (!(fi >= 0.0f && fi < 6.0f))
        return c;
    switch ((int)fi) {
    case 0: return MP_float3{V2, t, p};
    case 1: return MP_float3{q, V2, p};
    case 2: return MP_float3{p, V2, t};
    case 3: return MP_float3{p, q, V2};
    case 4: return MP_float3{t, p, V2};
    case 5: return MP_float3{V2, p, q};
    }
    return c;
}

void paletteFull(TaskFuncParams tp)
{
    const PalVars &V = MP_VarsOf<PalVars>(tp);
    const Families f;
    MP_FullTaskRect<MP_Outside::KeepRaw>(
        tp.params, V.src, V.dst, V.W, 0, V.W, tp.y_start, tp.y_end, V.layerType, V.layerOpacity,
        [&](int, int, MP_float3 s, const uint16_t *) { return paletteEffect(V, f, s); });
}

// Hands on neither layer mode nor opacity, so it suits only the frames for which the row pass does
// not ask for the full task.
void paletteReduced(TaskFuncParams tp)
{
    const PalVars &V = MP_VarsOf<PalVars>(tp);
    const Families f;
    MP_ReducedTaskRows(tp, V.src, V.dst, V.W,
                       [&](const uint16_t *s, uint16_t *d) { mp_put01(d, paletteEffect(V, f, mp_pixel01(s))); });
}

// Palette and spectrum run the same two bodies; the difference lies in V.spectrum, which palette()
// sets before the row pass.
void MP_Task_calcPixelColorPalette(TaskFuncParams tp) { paletteFull(tp); }
void MP_Task_calcPixelColorPaletteReduced(TaskFuncParams tp) { paletteReduced(tp); }
void MP_Task_calcPixelColorSpectrum(TaskFuncParams tp) { paletteFull(tp); }
void MP_Task_calcPixelColorSpectrumReduced(TaskFuncParams tp) { paletteReduced(tp); }

// Parameter rows 0 to 7 are the family sliders, row 8 the layer and row 9 the geometry. The same
// row 8 goes to MP_SetFrame and to MP_colourRowPass, so a change of layout must touch both calls.
// An empty picture returns 0 with nothing written.
int palette(PalVars &V, int W, int H, uint16_t *src, uint16_t *dst, MP_Params *params, bool spectrum, MP_TaskFunc full,
            MP_TaskFunc reduced)
{
    if (W <= 0 || H <= 0)
        return 0;
    MP_SetFrame(V, W, H, src, dst, params, 8);
    // Maps the slider from 0..1 to a weight of -1..1: 0.75 gives 0.5, and the middle, also the
    // fallback for a non-finite value, gives 0.
    for (int k = 0; k < 8; ++k)
        V.hueweights[k] = 2.0f * slider01(params, k) - 1.0f;
    V.spectrum = spectrum;
    MP_colourRowPass(params, W, H, 9, 8, full, reduced, 4, &V);
    return 0;
}

/* ---- home-computer raster ---- */

const int kC64[16][3] = {{0, 0, 0},       {255, 255, 255}, {104, 55, 43},  {112, 164, 178},
                         {111, 61, 134},  {88, 141, 67},   {53, 40, 121},  {184, 199, 111},
                         {111, 79, 37},   {67, 57, 0},     {154, 103, 89}, {68, 68, 68},
                         {108, 108, 108}, {154, 210, 132}, {108, 94, 181}, {149, 149, 149}};

/* ---- motifs ---- */

inline MP_float3 texel(const PalVars &V, float tx, float ty)
{
    // tx and ty are in texels, not 0..1; both effects multiply by the texture size first.
    return MP_tex2D8intBilinearSeemless(V.motifsizex, V.motifsizey, V.motiftexture, tx, ty);
}

// Stretches the texture over the whole picture without keeping its aspect and mixes it in by
// motifamount. With a width of 1000, a texture 200 wide and repeat 1, x = 500 reads texel column
// 100.
inline MP_float3 flagEffect(const PalVars &V, int x, int y, MP_float3 s)
{
    const float tx = (1.0f / (float)V.W) * V.motifrepeat * (float)V.motifsizex * (float)x;
    const float ty = (1.0f / (float)V.H) * V.motifrepeat * (float)V.motifsizey * (float)y;
    const MP_float3 t = texel(V, tx, ty);
    const float a = V.motifamount;
    return MP_float3{t.x * a + s.x * (1.0f - a), t.y * a + s.y * (1.0f - a), t.z * a + s.z * (1.0f - a)};
}

// Multiplies the picture by the texture, so a white texel leaves the pixel as it is and a black
// one darkens it to s * (1 - a). Scaling about 0.5 keeps the visible part of the texture centred.
inline MP_float3 motifEffect(const PalVars &V, int x, int y, MP_float3 s)
{
    const float tx = (((float)x / (float)V.W - 0.5f) * V.mx + 0.5f) * (float)V.motifsizex;
    const float ty = (((float)y / (float)V.H - 0.5f) * V.my + 0.5f) * (float)V.motifsizey;
    const MP_float3 t = texel(V, tx, ty);
    const float a = V.motifamount;
    return MP_float3{s.x * t.x * a + s.x * (1.0f - a), s.y * t.y * a + s.y * (1.0f - a),
                     s.z * t.z * a + s.z * (1.0f - a)};
}

template <MP_float3 (*Effect)(const PalVars &, int, int, MP_float3)>
void motifFull(TaskFuncParams tp)
{
    const PalVars &V = MP_VarsOf<PalVars>(tp);
    MP_FullTaskRect<MP_Outside::KeepRaw>(
        tp.params, V.src, V.dst, V.W, 0, V.W, tp.y_start, tp.y_end, V.layerType, V.layerOpacity,
        [&](int x, int y, MP_float3 s, const uint16_t *) { return Effect(V, x, y, s); });
}

// Writes the plain effect with no layer or geometry step. V.dst is the scratch picture here, not
// the caller's destination.
template <MP_float3 (*Effect)(const PalVars &, int, int, MP_float3)>
void motifReduced(TaskFuncParams tp)
{
    const PalVars &V = MP_VarsOf<PalVars>(tp);
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < V.W; ++x) {
            const size_t i = ((size_t)y * V.W + x) * 3;
            mp_put01(V.dst + i, Effect(V, x, y, mp_pixel01(V.src + i)));
        }
}

void MP_Task_calcPixelFlags(TaskFuncParams tp) { motifFull<flagEffect>(tp); }
void MP_Task_calcPixelFlagsReduced(TaskFuncParams tp) { motifReduced<flagEffect>(tp); }
// The two motif kernels share one effect and differ in the range of texture slots their entry
// points pass.
void MP_Task_calcPixelMotiv(TaskFuncParams tp) { motifFull<motifEffect>(tp); }
void MP_Task_calcPixelMotivReduced(TaskFuncParams tp) { motifReduced<motifEffect>(tp); }
void MP_Task_calcPixelHWMotiv(TaskFuncParams tp) { motifFull<motifEffect>(tp); }
void MP_Task_calcPixelHWMotivReduced(TaskFuncParams tp) { motifReduced<motifEffect>(tp); }

/* The motif kernels' common steps; `slots` textures from slot `first` on. */
int motif(PalVars &V, int W, int H, uint16_t *src, uint16_t *dst, MP_Params *params, int first, int slots, bool flag,
          MP_TaskFunc full, MP_TaskFunc reduced)
{
    if (W <= 0 || H <= 0)
        return 0;
    // The 0.05 keeps a slider step from being cut to the slot below: with 10 slots a slider of
    // 0.3333 gives 2.9997 + 0.05 and selects 3, not 2. A non-finite slider selects the first slot.
    const int slot = MP_ParamInt((float)(slots - 1) * slider01(params, 0, 0.0f) + 0.05f, 0, slots - 1) + first;
    const unsigned char *tex = static_cast<const unsigned char *>(MP_UI_GetTexturePointer(slot));
    const int tw = MP_UI_GetTextureSizeX(slot), th = MP_UI_GetTextureSizeY(slot);
    // Both error returns come before anything is written, so the destination is unchanged after a
    // failure.
    if (!tex || tw <= 0 || th <= 0)
        return MP_ERR_TEXTURE;
    // Three 16-bit channels make 6 bytes a pixel; the cast on W makes the whole product size_t, so
    // it cannot overflow int.
    const size_t bytes = (size_t)W * H * 6;
    uint16_t *scratch = static_cast<uint16_t *>(MP_UpdateBuffer(bytes));
    if (!scratch)
        return MP_ERR_MEMORY;
    MP_SetFrame(V, W, H, src, scratch, params, 2);
    V.motiftexture = tex;
    V.motifsizex = tw;
    V.motifsizey = th;
    V.motifrepeat = 1.0f;
    V.motifamount = slider01(params, 1, 0.25f);
    if (!flag) {
        // Fits the texture by covering the picture and cutting its longer side. A 2000 x 1000
        // picture with a 500 x 500 texture has a = 2 and t = 1, so my = 0.5: rows 125 to 375 are
        // shown, at 4 pixels per texel on both axes.
        const float a = (float)W / (float)H, t = (float)tw / (float)th;
        if (a >= t) {
            V.mx = 1.0f;
            V.my = t / a;
        } else {
            V.mx = a / t;
            V.my = 1.0f;
        }
    }
    MP_colourRowPass(params, W, H, 3, 2, full, reduced, 4, &V);
    // The destination changes only here, once the row pass has filled the scratch picture.
    std::memmove(dst, scratch, bytes);
    return 0;
}

} // namespace

extern "C" {

int MP_calcPixelColorPalette(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    PalVars V{};
    MP_LibGuard guard;
    return palette(V, sizex, sizey, src, dst, params, false, MP_Task_calcPixelColorPalette,
                   MP_Task_calcPixelColorPaletteReduced);
}

int MP_calcPixelColorSpectrum(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    PalVars V{};
    MP_LibGuard guard;
    return palette(V, sizex, sizey, src, dst, params, true, MP_Task_calcPixelColorSpectrum,
                   MP_Task_calcPixelColorSpectrumReduced);
}

// Averages each cell, takes the nearest of the 16 colours and fills the cell with it. It can work
// in place because a cell is summed completely before its first pixel is written and the cells do
// not overlap.
int MP_calcPixelC64(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    PalVars V{};
    MP_KERNEL_ENTRY(sizex, sizey);
    // Cell height of 1 to 10 rows, with cells twice as wide: the default 0.2222 gives 3.05, so 3
    // rows by 6 columns.
    const int ch = mp_clampi(MP_ParamInt(9.0f * slider01(params, 0, 0.2222f) + 1.0f + 0.05f, 1, 10), 1, 10);
    const int cw = 2 * ch;
    MP_SetFrame(V, sizex, sizey, src, dst, params, 1);
    // Geometry is prepared before the task choice and geometry_needed are read, the same order as
    // in MP_colourRowPass.
    MP_calcPrepareGeometry(sizex, sizey, MP_ROW_GEO_C64, params);
    const bool full = MP_UseFullTask(params, MP_ROW_LAYER_C64);
    const bool geometry = params->geometry_needed > 0;
    for (int y0 = 0; y0 < sizey; y0 += ch) {
        const int y1 = std::min(sizey, y0 + ch);
        for (int x0 = 0; x0 < sizex; x0 += cw) {
            const int x1 = std::min(sizex, x0 + cw);
            long long sr = 0, sg = 0, sb = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const uint16_t *p = src + ((size_t)y * sizex + x) * 3;
                    sr += p[0];
                    sg += p[1];
                    sb += p[2];
                }
            // Cells at the right and lower border may be cut short, so the count comes from the
            // real bounds; it is at least 1.
            const long long cnt = (long long)(y1 - y0) * (x1 - x0);
            // The shift brings the 16-bit mean to the 0..255 scale of the colour table: 40000
            // becomes 156.
            const int mr = (int)(sr / cnt) >> 8, mg = (int)(sg / cnt) >> 8, mb = (int)(sb / cnt) >> 8;
            // The start value exceeds the largest possible distance, 3 * 255 * 255 = 195075, so
            // some entry is always taken; on a tie the lower index stays. A mean of (100, 60, 50)
            // is 16 + 25 + 49 = 90 away from entry 2, which wins.
            int best = 0, bestd = 134217727;
            for (int e = 0; e < 16; ++e) {
                const int dr = mr - kC64[e][0], dg = mg - kC64[e][1], db = mb - kC64[e][2];
                const int d = dr * dr + dg * dg + db * db;
                if (d < bestd) {
                    bestd = d;
                    best = e;
                }
            }
            // Reverses the shift by 8, so the table's white becomes 65280 / 65535, about 0.996,
            // rather than 1.
            const MP_float3 col{(float)(kC64[best][0] * 256) * kInv65535, (float)(kC64[best][1] * 256) * kInv65535,
                                (float)(kC64[best][2] * 256) * kInv65535};
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const size_t i = ((size_t)y * sizex + x) * 3;
                    if (!full) {
                        mp_put01(dst + i, col);
                        continue;
                    }
                    float o;
                    // A true result ends the work on this pixel. Otherwise o is the share of the
                    // effect, and a value below 1 mixes the layered result back towards the
                    // source.
                    if (mp_geometry_skip(geometry, x, y, params, src + i, dst + i, &o))
                        continue;
                    const MP_float3 s = mp_pixel01(src + i);
                    MP_float3 out = mp_layer_method_opacity(V.layerType, s, col, V.layerOpacity);
                    if (o < 1.0f)
                        out = mp_geometry_blend(s, out, o);
                    mp_put01(dst + i, out);
                }
        }
        // Progress is posted only when y1 is a multiple of 1024: every 1024 rows for cells 4 rows
        // high, every 3072 for 3.
        if (y1 % 1024 == 0)
            C_AddMessage(category, (float)y1 / (float)sizey * progressdelta + progressstart);
    }
    return 0;
}

// Chooses among slots 360 to 391; the flag argument skips the aspect fit.
int MP_calcPixelFlags(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    PalVars V{};
    MP_LibGuard guard;
    return motif(V, sizex, sizey, src, dst, params, 360, 32, true, MP_Task_calcPixelFlags,
                 MP_Task_calcPixelFlagsReduced);
}

int MP_calcPixelMotiv(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    PalVars V{};
    MP_LibGuard guard;
    return motif(V, sizex, sizey, src, dst, params, 420, 10, false, MP_Task_calcPixelMotiv,
                 MP_Task_calcPixelMotivReduced);
}

int MP_calcPixelHWMotiv(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    PalVars V{};
    MP_LibGuard guard;
    return motif(V, sizex, sizey, src, dst, params, 480, 18, false, MP_Task_calcPixelHWMotiv,
                 MP_Task_calcPixelHWMotivReduced);
}

} // extern "C"
