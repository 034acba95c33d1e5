#pragma once
/*
 * The library's settings and run-time state as plain globals, for the library's
 * own sources that read them directly (kernels read the thread count, the
 * luminance weights, the panorama switch ... without a call). The application
 * side uses the MP_UI_Set / MP_UI_Get functions of MP_calc.h instead.
 *
 * Each setting is one naturally aligned word written whole; readers on other
 * threads see a change at their next read.
 */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define MP_TEXTUREPATH_SIZE 2048
#define MP_TEXTURE_SLOTS 1024

/* the settings of the list: a setter that stores (limited), a getter that returns */
#define MP_SETTING(T, g, init, setter, getter) extern T g;
#define MP_LIMITED_SETTING(T, g, init, setter, getter, stored) extern T g;
#include "core/mp_settings.def"
#undef MP_SETTING
#undef MP_LIMITED_SETTING

/* calculation, threads and quality */
extern int MP_calcmode;
extern int MP_idealThreadCount;
extern int MP_idealThreadMultiplier;
extern double MP_maxmemallocsize[4];

/* preview and display */

/* display colours, 0xRRGGBB */
extern int MP_sliderischangedcolor;
extern int MP_linecolor;
extern int MP_fillcolor;
extern int MP_bordercolor;

/* interaction flags */
extern float MP_GlobalCalculationProgress;

/* processing, saving and project files */
extern int MP_deghostlocalmethod; /* written by the series deghosting's setter */

/* luminance weights r, g, b */
extern float MP_LuminanzConv[3];

/* tone-mapping style parameters */
extern int MP_ToneMappingStyleIterations;
extern float MP_ToneMappingStyleSoftness;
extern float MP_ToneMappingStyleSoftpow;
extern int MP_ToneMappingStyleDetail;
extern float MP_ToneMappingStyleBrightness;
extern float MP_ToneMappingStyleBrillance;
extern float MP_ToneMappingStyleShadows;
extern float MP_ToneMappingStyleLights;
extern float MP_ToneMappingStyleNormShadows;
extern float MP_ToneMappingStyleNormLights;
extern float MP_ToneMappingStyleAura;
extern float MP_ToneMappingStyleColor;

/* point of interest */
extern int MP_POIactive;
extern float MP_POIposx;
extern float MP_POIposy;
extern float MP_POIsize;

extern uint32_t MP_testmode;
extern char MP_texturePath[MP_TEXTUREPATH_SIZE];

/* scratch buffer: MP_buffer is null exactly when MP_buffer_size is 0 */
extern void *MP_buffer;
extern uint64_t MP_buffer_size;

/* texture slots, index 0 .. MP_TEXTURE_SLOTS-1 */
extern void *MP_texturePointer[MP_TEXTURE_SLOTS];
extern int MP_textureSizeX[MP_TEXTURE_SLOTS];
extern int MP_textureSizeY[MP_TEXTURE_SLOTS];
extern int MP_textureItemsize[MP_TEXTURE_SLOTS];
extern int MP_textureTyp[MP_TEXTURE_SLOTS];
extern int MP_textureNeeded[MP_TEXTURE_SLOTS];

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
#include <functional>

/* Slot i holds a sizeX x sizeY texture of `itemsize` bytes per pixel whose
 * pixels stay where they are until the slot is first read: the first getter
 * call lets `fill` write them into a block of that size (called once, under
 * no library lock; false leaves the slot empty). What the slot held before is
 * freed. Until it is read the slot holds no memory. */
void MP_DeferTextureData(int i, int sizeX, int sizeY, int itemsize, int type, std::function<bool(void *)> fill);
#endif
