#pragma once
/*
 * The texture family: grain (film, fractal, analogue), dust and the texture
 * overlays. Every kernel here that reads a texture slot goes through the two
 * helpers below, so a slot index chosen by a slider never leaves the
 * kernel's own range and a slot whose size or pixel format does not suit the
 * kernel is refused before anything is read or written.
 *
 * The slots themselves (pointer, size, item size) are the library's, kept in
 * core/memory.cpp and read through MP_UI_GetTexture*.
 */
#include "MP_calc.h"
#include "core/mp_pixel.h"
#include "dispatch/mp_blend.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_frame_rows.h"
#include "dispatch/mp_geometry.h"

#include <cstddef>
#include <cstdint>

namespace mptexture {

/* Item sizes of the two slot formats the kernels read. */
constexpr int kRGB8 = 3;  /* 8-bit RGB */
constexpr int kRGB16 = 6; /* 16-bit RGB */

/* The slot a "Typ" slider picks: base + int(n x p + 0.05), held inside
 * base..base + n (a slider value from a file may lie outside 0..1 or not be
 * a number at all; such a value picks the nearer end, NaN the base). */
int slotFromSlider(int base, int n, float p);

/* A texture slot as a kernel reads it. */
struct TextureView {
    const void *pixels = nullptr;
    int w = 0, h = 0;
    int itemsize = 0;
    const uint16_t *rgb16() const { return (const uint16_t *)pixels; }
    const uint8_t *rgb8() const { return (const uint8_t *)pixels; }
};

/* Fills `out` from slot `slot` when the slot holds pixels of exactly
 * `itemsize` bytes (a 16-bit reader never runs over an 8-bit slot, nor the
 * other way round) and a size of at least minW x minH and at most
 * maxW x maxH (0: no upper bound). Returns false, `out` untouched, when the
 * slot is empty, out of range or does not fit; the kernel then returns -1
 * with its destination untouched. */
bool getTexture(int slot, int itemsize, int minW, int minH, int maxW, int maxH, TextureView *out);

/* The luminance-mask curve of row `row` into MP_temp_table (0..1) and the
 * same weights in units of 1/16384 into MP_itemp_table, in table bands. */
void fillGrainCurve(const MP_Params *params, int row);

/* A finite slider value held to 0..1 (NaN gives def). */
inline float slider01(const MP_Params *p, int row, int i, float def)
{
    const float v = mp_finite_or(p->p[row][i], def);
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

/* The 14-bit luminance weights of the reduced grain tasks, int(w x 16383),
 * held to 0..16383 (weights come from files). */
struct LumWeights {
    int r, g, b;
};
inline LumWeights lumWeights14(const MP_Params *p)
{
    return LumWeights{MP_ParamInt(p->lumr * 16383.0f, 0, 16383), MP_ParamInt(p->lumg * 16383.0f, 0, 16383),
                      MP_ParamInt(p->lumb * 16383.0f, 0, 16383)};
}
/* The curve index of a pixel: the 14-bit weighted sum modulo 65536. */
inline unsigned lumIndex(const LumWeights &w, const uint16_t *px)
{
    return (unsigned)(((long long)w.r * px[0] + (long long)w.g * px[1] + (long long)w.b * px[2]) >> 14) & 0xFFFFu;
}

inline int clamp16(long long v) { return v < 0 ? 0 : (v > 65535 ? 65535 : (int)v); }

} // namespace mptexture

/* Internal entries reached by the tests. */
extern "C" {
/* Number of dust particles a dust call draws for slider value p on a
 * sizex x sizey picture, already held to the particle array. */
int MP_textureDustCount(int sizex, int sizey, float p);
}

/* ---- kernels of this folder --------------------------------------------- */
extern "C" {
MP_KERNEL_SIGNATURE(MP_calcPixelAddGrain);
MP_KERNEL_SIGNATURE(MP_calcPixelFractalGrain);
MP_KERNEL_SIGNATURE(MP_calcPixelAnalogGrain);
MP_KERNEL_SIGNATURE(MP_calcPixelStructureDust);
}

extern "C" {
MP_KERNEL_SIGNATURE(MP_calcPixelStructureGlow);
MP_KERNEL_SIGNATURE(MP_calcPixelStructureFirework);
MP_KERNEL_SIGNATURE(MP_calcPixelStructureSpot);
/* A texel (0..1) turned by h turns of hue and shifted by s in saturation; with
 * keepBright and s > 0 the result is mixed back towards the texel by its mean
 * brightness. */
MP_float3 MP_textureRecolour(MP_float3 t, float h, float s, bool keepBright);
}

/* ---- the texture library ------------------------------------------------ */
extern "C" {
/* What a picture of a slot range shows (the generator draws by it). */
enum MP_TextureKind {
    MP_TEX_STRUCTURE,
    MP_TEX_CLOTH,
    MP_TEX_CRACK,
    MP_TEX_PAPER,
    MP_TEX_METAL,
    MP_TEX_PUZZLE,
    MP_TEX_DUST,
    MP_TEX_APERTURE,
    MP_TEX_LIGHT,
    MP_TEX_TONING,
    MP_TEX_STONE,
    MP_TEX_VIGNETTE,
    MP_TEX_PHOTO,
    MP_TEX_PROJECTION,
    MP_TEX_WAVE,
    MP_TEX_GLOW,
    MP_TEX_FIREWORK,
    MP_TEX_SPOT,
    MP_TEX_GRAIN,
    MP_TEX_MOON,
    MP_TEX_CUBE,
    MP_TEX_SNOW,
    MP_TEX_BUBBLE,
    MP_TEX_FILMFRAME,
    MP_TEX_BRUSH,
    MP_TEX_CHALKPAPER,
    MP_TEX_FOG,
    MP_TEX_THEME,
    MP_TEX_LIGHTFRAME,
    MP_TEX_FAULT
};
/* Slots first..last hold width x height pixels of itemsize bytes (3: 8-bit
 * RGB, 6: 16-bit RGB). */
struct MP_TextureRange {
    int first, last;
    int width, height;
    int itemsize;
    int kind;
};
const MP_TextureRange *MP_textureCatalogue(int *count);
/* The file name of a slot in the textures folder. */
void MP_textureFileName(int slot, char *out, size_t size);
/* How many files MP_UI_LoadTextures has read through for their check in this
 * process (an unchanged file checked before is not read again). */
int MP_textureFilesChecked(void);
}

extern "C" {
MP_KERNEL_SIGNATURE(MP_calcPixelStructureLight);
MP_KERNEL_SIGNATURE(MP_calcPixelStructureDouble);
MP_KERNEL_SIGNATURE(MP_calcPixelStructureTone);
}

extern "C" int MP_calcPixelStructureVignette(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                                             MP_Params *params);

/* Texture embossing, puzzle and projection (emboss.cpp). */
extern "C" {
#define MP_TEXTURE_EMBOSS_DECL(NAME)                                                                                   \
    int MP_calcPixel##NAME(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,                 \
                           MP_Params *params);
MP_TEXTURE_EMBOSS_DECL(StructureCloth)
MP_TEXTURE_EMBOSS_DECL(StructureCrack)
MP_TEXTURE_EMBOSS_DECL(StructureLinen)
MP_TEXTURE_EMBOSS_DECL(StructureStone)
MP_TEXTURE_EMBOSS_DECL(StructurePaper)
MP_TEXTURE_EMBOSS_DECL(StructureMetal)
MP_TEXTURE_EMBOSS_DECL(StructureWave)
MP_TEXTURE_EMBOSS_DECL(StructurePuzzle)
MP_TEXTURE_EMBOSS_DECL(StructureProjection)
#undef MP_TEXTURE_EMBOSS_DECL
}
