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

/* calculation, threads and quality */
extern int MP_calcmode;
extern int MP_calcforcemode;
extern int MP_idealThreadCount;
extern int MP_idealThreadMultiplier;
extern double MP_maxmemallocsize[4];
extern int MP_pixelperkernelpack;
extern int MP_loopstep;
extern float MP_calculationquality;
extern float MP_kernelsamplerate;
extern float MP_kernel_exponent;
extern int MP_blurmode;
extern int MP_show_executeKernel_output;

/* preview and display */
extern float MP_PreviewSize;
extern int MP_PreviewScaleMode;
extern float MP_previewscalefactor;
extern int MP_imagesizemode;
extern int MP_displayqualitymode;
extern int MP_limitpixelmode;
extern int MP_heatmapmode;
extern int MP_displayHDRGammaMode;
extern float MP_hdrgammavalue;
extern int MP_radiusdisplaymode;
extern float MP_actualradiussize;
extern float MP_animcount;

/* display colours, 0xRRGGBB */
extern int MP_backgroundcolor;
extern int MP_highlightcolor;
extern float MP_highlightopacity;
extern int MP_buttonbackgroundcolor;
extern int MP_buttonhovercolor;
extern int MP_sliderischangedcolor;
extern int MP_linecolor;
extern int MP_fillcolor;
extern int MP_bordercolor;

/* interaction flags */
extern int MP_isCalculatingMode;
extern int MP_isCalculatingCancelRequest;
extern int MP_isBatchMode;
extern int MP_animMode;
extern float MP_lastAnimModeTime;
extern int MP_blockUserMode;
extern int MP_keyPressedMode;
extern int MP_ShowPreviewGenerationMode;
extern float MP_PreviewGenerationProgress;
extern float MP_PreviewGenerationProgressTime;
extern float MP_GlobalCalculationProgress;
extern int MP_ppFinishedMode;

/* processing, saving and project files */
extern int MP_compressionLevel;
extern int MP_bufferCompressionMode;
extern int MP_useMultithreadingMode;
extern int MP_SaveTimeLineMode;
extern int MP_askForSaveProjectMode;
extern int MP_CreateHistoryMode;
extern int MP_showRawDevOnLoad;
extern int MP_suppressAutoSyntheticsMode;
extern int MP_filmTypeAfterPPMode;
extern int MP_TonemappingMultipleMode;
extern int MP_PPStencilCopyMode;
extern int MP_PPSelectiveCalcMode;
extern int MP_tm3diterations;
extern int MP_AdaptiveLumPerPixelMode;
extern float MP_TMEdgeProtectExponent;
extern float MP_TMEdgeProtectExponentSlider;
extern int MP_ToneMappingStyleMode;
extern int MP_panoramamode;
extern int MP_PainterPanoramaMode;
extern int MP_BrushTypeMode;
extern int MP_isHDRLuminanceBalanceNeeded;
extern float MP_IntegralHDRMultiplier;
extern int MP_IntegralHDRFusionMetric;
extern int MP_loadedishdrmode;
extern int MP_hdrnormalizemode;
extern int MP_deghostlocalmode;
extern int MP_deghostlocalmethod; /* written by the series deghosting's setter */
extern int MP_alignmeshsmooth;
extern int MP_alignmultipassmode;
extern float MP_latitude_optimize_exponent;
extern int MP_DB_size;
extern int MP_DB_kerneldivstep;
extern int MP_ShowNoiseAreaMode;
extern int MP_ShowSmartNoiseTextMode;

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
extern int MP_POIAllowMode;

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
