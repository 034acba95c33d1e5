/*
 * The image library's one public header.
 *
 * Plain C interface: free functions with the prefix MP_, integer results
 * (MP_OK done, MP_ERR_MEMORY out of memory, MP_ERR_BUFFER a buffer is
 * missing, ...), nothing throws across it.
 * Pixel buffers are interleaved 16-bit RGB (6 bytes per pixel) unless a
 * function says otherwise.
 */
#ifndef MP_CALC_H
#define MP_CALC_H

#include <stddef.h>
#include <stdint.h>
#include <math.h>

/* MP_NODISCARD marks an entry whose result code must not be dropped: with
 * -Werror a dropped code stops the build. A cast to void keeps a result
 * unread on purpose. */
#ifndef MP_NODISCARD
#if defined(__cplusplus)
#define MP_NODISCARD [[nodiscard]]
#elif defined(__GNUC__)
#define MP_NODISCARD __attribute__((warn_unused_result))
#else
#define MP_NODISCARD
#endif
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- results and calculation modes ------------------------------------ */
#define MP_OK 0
#define MP_ERR_MEMORY (-1)
#define MP_ERR_BUFFER (-2)
/* Each failure a caller must tell apart has a value of its own; all are
 * negative, so a caller that only tests for failure keeps testing `< 0`.
 * The values stay clear of -3 .. -8, which the alignment and selective-
 * painting entries have always used for their own answers. */
#define MP_ERR_ARGUMENT (-11) /* a size, count or pointer argument out of its range */
#define MP_ERR_TEXTURE (-12)  /* the texture the kernel needs is missing or too small */
#define MP_ERR_STEP (-13)     /* a step the operation runs (a kernel, a blur, a turn) failed */
#define MP_ERR_FILE (-14)     /* a file can't be opened, read or written */
#define MP_ERR_DAMAGED (-15)  /* data damaged or foreign (its size, header or checksum) */
#define MP_ERR_NO_SLOT (-16)  /* a texture slot outside the slots */
/* A banded run cut short by a cancel request: the caller can tell it from
 * success, and must not take the result as computed. */
#define MP_CANCELLED (-8)
/* The alignment entries' own answers: the picture has too little structure
 * to align (all dark, all bright or flat), it matches the reference already,
 * or no tried move improves the match (the picture is left as it was). */
#define MP_ALIGN_NO_STRUCTURE (-3)
#define MP_ALIGN_ALREADY_EQUAL (-4)
#define MP_ALIGN_NO_IMPROVEMENT (-5)
/* The stencil search finds no source: its target lies outside the picture
 * (0..1) or no place away from the stencils is left to take one from. */
#define MP_STENCIL_NO_SOURCE (-3)
/* The selective-painting mask edits refuse a mask without pixels. */
#define MP_SP_EMPTY_MASK (-7)
/* The three-channel blurs refuse an empty picture, and the mask pick an
 * unknown source, with -99. */
#define MP_BLUR_EMPTY_PICTURE (-99)
#define MP_SP_UNKNOWN_SOURCE (-99)

#define MP_CALCMODE_NONE 0
#define MP_CALCMODE_CPU 1
#define MP_CALCMODE_OPENCL_CPU 2
#define MP_CALCMODE_OPENCL_GPU 3

/* ---- constants shared with the OpenCL program -------------------------- */
#define MP_MAX_PARAMETER 11
#define MP_MAX_PARAMETERSETS 256
#define MP_MAX_GEOMETRYSETS 32
#define MP_GEOMETRY_SHARPNESS_EXP 0.08f
#define MP_GEOMETRY_LOW_CLIPPING 0.0025f
#define MP_EPSILON 0.001f
#define MP_MAX_KERNEL_HEIGHT 500
#define MP_KERNELSTRIPE_HEIGHT 500
#define MP_MAX_HDR_KERNELSIZE 50
#define MP_MAX_TM_KERNELSIZE 500
#define MP_MAX_EH_KERNELSIZE 500
#define MP_MAX_BL_KERNELSIZE 500
#define MP_MAX_WH_KERNELSIZE 500
#define MP_MAX_LT_KERNELSIZE 50
#define MP_MAX_PA_KERNELSIZE 50
#define MP_MAX_CA_KERNELSIZE 30
#define MP_MAX_DN_KERNELSIZE 50
#define MP_MAX_RB_KERNELSIZE 200
#define MP_MAX_WARP_KERNELSIZE 500

/* ---- the kernel parameter block ----------------------------------------
 * Byte for byte the `struct Params` of the OpenCL program: keep every field
 * up to depthmapheight at its offset (checked below). */
typedef struct MP_Params {
    int loopstep;
    float lumr, lumg, lumb;
    float lummin, lummax;
    float previewscalingfactor;
    float kernel_exponent;
    float anim_count;
    float gpu_loopstep_mulitplier;
    float cpu_loopstep_mulitplier;
    float unit_kernel_multiplier;
    float tmedgeprotectexp, tmedgeprotectmul;
    int panoramamode;
    int geometry_needed;
    int geometry_addidx[32];
    int geometry_addam;
    int geometry_subidx[32];
    int geometry_subam;
    int width, height;
    int y_offset;
    float a[7], b[7], c[7], d[7], xp[7];
    float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];
    short lx[2 * MP_MAX_KERNEL_HEIGHT + 1];
    short lx_max;
    int depthmapwidth, depthmapheight;
    void *depthmap;
} MP_Params;

/* ---- library state, settings and lifecycle ----------------------------- */
/* Start-up: stores the textures folder, the thread count and every setting's
 * working default, empties the texture slots and builds the tables and the
 * test pictures; returns the test-picture kernel's result (0). Shutdown frees
 * what the library owns. Both take the library lock. */
int MP_UI_Init(const char *texturePath, int idealThreadCount);
void MP_UI_Release(void);

#define MP_MANDELBROT_SIZE 250
/* 250 x 250 RGB48 test picture rendered by MP_UI_Init. */
extern unsigned short MP_pic_mandelbrot[MP_MANDELBROT_SIZE * MP_MANDELBROT_SIZE * 3];

/* Calculation, threads and quality. */
void MP_UI_SetCalcMode(int mode); /* 1, 2, 3 with fallback 3 -> 2 -> 1; others ignored */
int MP_UI_GetCalcMode(void);
void MP_UI_SetCalcForceMode(int mode);
int MP_UI_GetCalcForceMode(void);
void MP_UI_SetIdealThreadCount(int n); /* n <= 0 stores 1 */
int MP_UI_GetIdealThreadCount(void);
void MP_UI_SetMaxMemAllocSize(int mode, double bytes); /* mode 0..3, others ignored */
double MP_UI_GetMaxMemAllocSize(int mode);             /* 0 for a mode outside 0..3 */
double MP_UI_GetMegapixelMaxMemAllocSize(int mode);    /* bytes / 12 / 1e6 */
void MP_UI_SetPixelPerKernelPack(int n);
int MP_UI_GetPixelPerKernelPack(void);
void MP_UI_SetLoopstep(int s);
int MP_UI_GetLoopstep(void);
void MP_UI_SetCalculationQuality(float q);
float MP_UI_GetCalculationQuality(void);
void MP_UI_SetKernelSampleRate(float r);
float MP_UI_GetKernelSampleRate(void);
void MP_UI_SetKernelExponent(float e);
float MP_UI_GetKernelExponent(void);
void MP_UI_SetBlurMode(int m);
int MP_UI_GetBlurMode(void);
void MP_UI_SetShowExecuteKernelOutput(int on);
int MP_UI_GetShowExecuteKernelOutput(void);

/* The library's log. Every line it writes has a category and a level and goes
 * to one sink. The default sink writes warnings and errors to stderr, other
 * lines of the general category to stdout, and drops timing and trace lines
 * unless the environment variable MP_LOG names them ("timing", "trace" or
 * "all", comma-separated). The program installs a sink that hands each line
 * to its own log. A line is passed as written: its text ends with a line end
 * when the line is complete. */
enum MP_LogCategory {
    MP_LOG_GENERAL = 0, /* what the library reports about its work */
    MP_LOG_TIMING = 1,  /* how long a step took */
    MP_LOG_TRACE = 2    /* step-by-step diagnostics */
};
enum MP_LogLevel { MP_LOG_DEBUG = 0, MP_LOG_INFO = 1, MP_LOG_WARNING = 2, MP_LOG_ERROR = 3 };
typedef void (*MP_LogWrite)(int category, int level, const char *text);
typedef int (*MP_LogWanted)(int category, int level);
/* Both null: the default sink again. A null wanted lets every line through. */
void MP_LogSetSink(MP_LogWrite write, MP_LogWanted wanted);
int MP_LogIsWanted(int category, int level);
void MP_LogWriteText(int category, int level, const char *text);
#if defined(__GNUC__)
__attribute__((format(printf, 3, 4)))
#endif
int MP_Log(int category, int level, const char *format, ...); /* the length of the line, as printf */
/* Shorthands for the library's own lines. */
#define MP_LogTiming(...) MP_Log(MP_LOG_TIMING, MP_LOG_DEBUG, __VA_ARGS__)
#define MP_LogTrace(...) MP_Log(MP_LOG_TRACE, MP_LOG_DEBUG, __VA_ARGS__)
#define MP_LogWarning(...) MP_Log(MP_LOG_GENERAL, MP_LOG_WARNING, __VA_ARGS__)
#define MP_LogError(...) MP_Log(MP_LOG_GENERAL, MP_LOG_ERROR, __VA_ARGS__)

/* Preview and display. */
void MP_UI_SetPreviewSize(float megapixels); /* at least 0.1 */
float MP_UI_GetPreviewSize(void);
void MP_UI_SetPreviewScaleMode(int m);
int MP_UI_GetPreviewScaleMode(void);
void MP_UI_SetPreviewScalingFactor(float f); /* clamped to 0..1 */
float MP_UI_GetPreviewScalingFactor(void);
void MP_UI_SetImageSizeMode(int m);
int MP_UI_GetImageSizeMode(void);
void MP_UI_SetDisplayQualityMode(int m);
int MP_UI_GetDisplayQualityMode(void);
void MP_UI_SetLimitPixelMode(int m);
int MP_UI_GetLimitPixelMode(void);
void MP_UI_SetHeatmapMode(int m);
int MP_UI_GetHeatmapMode(void);
void MP_UI_SetDisplayGammaHDRMode(int m);
int MP_UI_GetDisplayGammaHDRMode(void);
void MP_UI_SetHDRGammaValue(float g); /* clamped to 0.01..9.99 */
float MP_UI_GetHDRGammaValue(void);
void MP_UI_SetRadiusDisplayMode(int m);
int MP_UI_GetRadiusDisplayMode(void);
void MP_UI_SetActualRadiusSize(float r);
float MP_UI_GetActualRadiusSize(void);
void MP_UI_SetAnimCount(float c);
float MP_UI_GetAnimCount(void);

/* Display colours, 0xRRGGBB. The line, fill and border getters derive a
 * colour by mode: 0 halved, 2 times 1.5, 3 (line only) times 3, else stored. */
void MP_UI_SetBackgroundColor(int c);
int MP_UI_GetBackgroundColor(void);
void MP_UI_SetHighlightColor(int c);
int MP_UI_GetHighlightColor(void);
void MP_UI_SetHighlightOpacity(float o);
float MP_UI_GetHighlightOpacity(void);
void MP_UI_SetButtonBackgroundColor(int c);
int MP_UI_GetButtonBackgroundColor(void);
void MP_UI_SetButtonHoverColor(int c);
int MP_UI_GetButtonHoverColor(void);
int MP_UI_GetSliderIsChangedColor(void); /* 70 % marker colour, 30 % background */
void MP_UI_SetLineColor(int c);
int MP_UI_GetLineColor(int mode);
void MP_UI_SetFillColor(int c);
int MP_UI_GetFillColor(int mode);
void MP_UI_SetBorderColor(int c);
int MP_UI_GetBorderColor(int mode);
int MP_UI_GetCheckerBoardColor(int level); /* level 0..1000, 100 = base colour */

/* Interaction flags. */
void MP_UI_SetIsCalculatingMode(int m);
int MP_UI_GetIsCalculatingMode(void);
void MP_UI_SetIsCalculatingCancelRequest(int m);
int MP_UI_GetIsCalculatingCancelRequest(void);
void MP_UI_SetIsBatchMode(int m);
int MP_UI_GetIsBatchMode(void);
void MP_UI_SetAnimMode(int m);
int MP_UI_GetAnimMode(void);
void MP_UI_SetAnimModeFrameTime(float t);
float MP_UI_GetAnimModeFrameTime(void);
void MP_UI_SetBlockUserMode(int m);
int MP_UI_GetBlockUserMode(void);
void MP_UI_SetKeyPressedMode(int m);
int MP_UI_GetKeyPressedMode(void);
void MP_UI_SetShowPreviewGenerationMode(int m);
int MP_UI_GetShowPreviewGenerationMode(void);
void MP_UI_SetPreviewGenerationProgress(float p);
float MP_UI_GetPreviewGenerationProgress(void);
void MP_UI_SetPreviewGenerationProgressTime(float t);
float MP_UI_GetPreviewGenerationProgressTime(void);
void MP_UI_SetGlobalCalculationProgress(float p); /* only rises, clamped to 0..1 */
float MP_UI_GetGlobalCalculationProgress(void);
void MP_UI_ResetGlobalCalculationProgress(void);
void MP_UI_SetPPFinishedMode(int m);
int MP_UI_GetPPFinishedMode(void);

/* Processing, saving and project files. */
void MP_UI_SetCompressionLevel(int level); /* clamped to 0..5 */
int MP_UI_GetCompressionLevel(void);
void MP_UI_SetBufferCompressionMode(int m);
int MP_UI_GetBufferCompressionMode(void);
void MP_UI_SetUseMultithreadingMode(int m);
int MP_UI_GetUseMultithreadingMode(void);
void MP_UI_SetSaveTimeLineMode(int m);
int MP_UI_GetSaveTimeLineMode(void);
void MP_UI_SetAskForSaveProjectMode(int m);
int MP_UI_GetAskForSaveProjectMode(void);
void MP_UI_SetCreateHistoryMode(int m);
int MP_UI_GetCreateHistoryMode(void);
void MP_UI_SetRawDevOnLoadMode(int m);
int MP_UI_GetRawDevOnLoadMode(void);
void MP_UI_SetSuppressAutoSyntheticsMode(int m);
int MP_UI_GetSuppressAutoSyntheticsMode(void);
void MP_UI_SetFilmTypeAfterPPMode(int m);
int MP_UI_GetFilmTypeAfterPPMode(void);
void MP_UI_SetTonemappingMultipleMode(int m);
int MP_UI_GetTonemappingMultipleMode(void);
void MP_UI_SetPPStencilCopyMode(int m);
int MP_UI_GetPPStencilCopyMode(void);
void MP_UI_SetPPSelectiveCalcMode(int m);
int MP_UI_GetPPSelectiveCalcMode(void);
void MP_UI_SetTM3dIterations(int n); /* negative stores 0 */
int MP_UI_GetTM3dIterations(void);
void MP_UI_SetAdaptiveLumPerPixelMode(int m);
int MP_UI_GetAdaptiveLumPerPixelMode(void);
void MP_UI_SetTMEdgeProtectExponent(float e);
float MP_UI_GetTMEdgeProtectExponent(void);
void MP_UI_SetTMEdgeProtectExponentSliderValue(float s);
float MP_UI_GetTMEdgeProtectExponentSlider(void);
void MP_UI_SetTMEdgeProtectExponentBySliderValue(float s); /* exponent 1 - 0.7 s^0.4 */
void MP_UI_SetToneMappingStyleMode(int m);
int MP_UI_GetToneMappingStyleMode(void);
void MP_UI_SetPanoramaMode(int m);
int MP_UI_GetPanoramaMode(void);
void MP_UI_SetPainterPanoramaMode(int m);
int MP_UI_GetPainterPanoramaMode(void);
void MP_UI_SetBrushTypeMode(int m);
int MP_UI_GetBrushTypeMode(void);
void MP_UI_SetIsHDRLuminanceBalanceNeeded(int m);
int MP_UI_GetIsHDRLuminanceBalanceNeeded(void);
void MP_UI_SetIntegralHDRMultiplier(float m); /* clamped to 0..31 */
float MP_UI_GetIntegralHDRMultiplier(void);
void MP_UI_SetIntegralHDRFusionMetric(int m);
int MP_UI_GetIntegralHDRFusionMetric(void);
void MP_UI_SetLoadedIsHDRMode(int m);
int MP_UI_GetLoadedIsHDRMode(void);
void MP_UI_SetHDRNormalizeMode(int m);
int MP_UI_GetHDRNormalizeMode(void);
void MP_UI_SetDeGhostLocalMode(int m);
int MP_UI_GetDeGhostLocalMode(void);
int MP_UI_GetDeGhostLocalMethod(void);
void MP_UI_SetAlignMeshSmooth(int m);
int MP_UI_GetAlignMeshSmooth(void);
void MP_UI_SetAlignMultiPassMode(int m);
int MP_UI_GetAlignMultiPassMode(void);
void MP_UI_SetLatitudeOptimizeExponent(float e);
float MP_UI_GetLatitudeOptimizeExponent(void);
void MP_UI_SetDeBlurSize(int s); /* clamped to 1..16383 */
int MP_UI_GetDeBlurSize(void);
void MP_UI_SetDeBlurKernelDivStep(int s); /* at least 1 */
int MP_UI_GetDeBlurKernelDivStep(void);
void MP_UI_SetShowNoiseAreaMode(int m);
int MP_UI_GetShowNoiseAreaMode(void);
void MP_UI_SetShowSmartNoiseTextMode(int m);
int MP_UI_GetShowSmartNoiseTextMode(void);

/* Luminance weights: presets 1 (equal), 2 (0.2125, 0.7154, 0.0721),
 * 3 (0.299, 0.587, 0.114); other types change and write nothing. Free weights
 * are normalised to sum 1 when their sum is positive. Null pointers are skipped. */
void MP_UI_SetLuminanzConv(int type);
void MP_UI_GetLuminanzConvFromType(int type, float *r, float *g, float *b);
void MP_UI_SetLuminanzConvRGB(float r, float g, float b);
void MP_UI_GetLuminanzConvRGB(float *r, float *g, float *b);

/* Tone-mapping style parameters, point of interest and test bits. */
void MP_UI_SetToneMappingStyleModeParameters(int iterations, float softness, float softpow, int detail,
                                             float brightness, float brillance, float shadows, float lights,
                                             float normshadows, float normlights, float aura, float color);
void MP_UI_GetToneMappingStyleModeParameters(int *iterations, float *softness, float *softpow, int *detail,
                                             float *brightness, float *brillance, float *shadows, float *lights,
                                             float *normshadows, float *normlights, float *aura, float *color);
void MP_UI_SetPOIData(int active, float x, float y, float size); /* x, y, size clamped to 0..1 */
void MP_UI_GetPOIData(int *active, float *x, float *y, float *size);
void MP_UI_SetPOIAllowMode(int m);
int MP_UI_GetPOIAllowMode(void);
void MP_UI_SetTestMode(int bit); /* bit 0..31 */
void MP_UI_SetTestModeAbsolut(int word);
int MP_UI_GetTestMode(int bit); /* the bit in place, 0 outside 0..31 */

/* ---- scratch buffer, texture slots, timing and system queries ---------- */
/* The one scratch buffer: at least `bytes` bytes, or null when the allocation
 * failed (the buffer is then empty and the next request tries again). It only
 * grows; its contents are undefined between calls. */
void *MP_UpdateBuffer(size_t bytes);
void MP_ClearBuffer(void);

/* 1024 texture slots; an index outside 0..1023 is ignored by the setters and
 * gives null / -1 / 0 from the getters. A slot owns its pixel block, also one
 * handed in with MP_UI_SetTextureData (the block it held before is freed). */
void MP_UI_InitTexturesData(void);
void MP_UI_SetTextureNeeded(int i, int needed);
int MP_UI_GetTextureNeeded(int i);
void MP_UI_AllocTextureData(int i, int sizeX, int sizeY, int itemsize, int type);
void MP_UI_SetTextureData(int i, int sizeX, int sizeY, void *pixels, int itemsize);
void MP_UI_FreeTextureData(int i);
void MP_UI_FreeTexturesData(void);
void *MP_UI_GetTexturePointer(int i);
int MP_UI_GetTextureSizeX(int i);
int MP_UI_GetTextureSizeY(int i);
int MP_UI_GetTextureTyp(int i);
int MP_UI_GetTextureItemsize(int i);
double MP_UI_GetTextureMemory(void); /* bytes held by all slots */
/* Fills the texture slots from the files of `folder` (null: the folder given
 * to MP_UI_Init). onlyNeeded != 0 loads just the slots flagged as needed, or
 * every slot while none is flagged. A missing or damaged file leaves its slot
 * empty and is logged. Returns the number of slots filled. Every file is
 * checked here; a slot's pixels are read from its file when the slot is first
 * read, so slots nothing reads hold no memory. */
int MP_UI_LoadTextures(const char *folder, int onlyNeeded);
/* The texture file format of the slots (also the user textures' files):
 * a 24-byte header (magic "MPTX", version 1, width, height, bytes per pixel
 * 3 or 6, checksum of the pixels) and the pixels. MP_textureWriteFile writes
 * one under a temporary name and renames it: 0, or -1 with nothing replaced.
 * MP_textureEncodedSize: the bytes of such a file, 0 for an impossible size.
 * MP_textureDecode checks a whole file's bytes (size exactly as the header
 * says, sides 1..maxSide, checksum) and MP_textureReadFile reads and checks a
 * file, the size from the header being checked before anything is allocated
 * for it. Both give 0 with the size, the item size and (when pixels is not
 * null) the pixels in a block of malloc that the caller frees;
 * MP_ERR_FILE file missing, MP_ERR_DAMAGED damaged or foreign, MP_ERR_MEMORY
 * no memory, *pixels null then. */
MP_NODISCARD int MP_textureWriteFile(const char *path, int width, int height, int itemsize, const void *pixels);
size_t MP_textureEncodedSize(int width, int height, int itemsize);
MP_NODISCARD int MP_textureDecode(const void *data, size_t size, int maxSide, int *width, int *height, int *itemsize,
                                  void **pixels);
MP_NODISCARD int MP_textureReadFile(const char *path, int maxSide, int *width, int *height, int *itemsize,
                                    void **pixels);
/* Fills slot `slot` from the texture file `path` of any checked size up to
 * maxSide x maxSide as 8-bit RGB (16-bit pixels rounded), shown in colour by
 * the previews. 0, or the reader's code with the slot emptied
 * (MP_ERR_NO_SLOT for a slot outside 0..1023). */
MP_NODISCARD int MP_UI_LoadTextureFileToSlot(int slot, const char *path, int maxSide);

/* Time stamps in milliseconds; only differences are meaningful. */
double MP_UI_GetActualTime(void);
double MP_UI_CalcTimeDifference(double t0);
void MP_UI_SetTime(void);
double MP_UI_GetTimeDifference(void);

/* Size and free space (GiB) of the volume holding path; -1 and -1 on failure. */
void MP_UI_GetDiskSpaceInformationInGB(const char *path, double *total, double *free);
/* Physical memory and a usable share of it in MB (presets 4095 / 2047). */
void MP_UI_GetMemoryInformation(float *totalMB, float *usableMB);
/* How many buffers of width x height x bytesPerPixel fit into memory: 1..32. */
int MP_UI_getPossibleThreadsFromMemorySize(int width, int height, int bytesPerPixel);
/* Halves a picture over 16383 pixels a side or 536870911 pixels until it fits
 * and records the factor in the image size mode (pictures up to 499 pixels a
 * side are left alone). */
void MP_UI_CalcImageSize(int width, int height, unsigned *outWidth, unsigned *outHeight);
void MP_UI_CalcImageSizeSigned(int width, int height, int *outWidth, int *outHeight);
/* Fits a picture into the megapixel budget; the factor may be returned
 * through outFactor (may be null). Sets nothing. */
void MP_UI_fitPreviewResolution(float width, float height, float megapixels, float *outWidth, float *outHeight,
                                float *outFactor);
/* MP_UI_fitPreviewResolution, and its factor stored as the preview scaling
 * factor. */
void MP_UI_calcPreviewResolution(float width, float height, float megapixels, float *outWidth, float *outHeight,
                                 float *outFactor);
/* max(width2, height2) / max(width1, height1); 1 for an empty first size. */
float MP_UI_GetPreviewScalingFactorFromResolution(int width1, int height1, int width2, int height2);
void MP_C1C9_CLEAR(void);
void MP_C1C9_PRINT(void);

/* ---- lookup tables, random numbers and numeric helpers ----------------- */
/* Three floats passed and returned by value: a colour (red, green, blue) or a
 * direction. Two-float results of the samplers use MP_float2. */
typedef struct MP_float3 {
    float x, y, z;
} MP_float3;
typedef struct MP_float2 {
    float x, y;
} MP_float2;

#define MP_TABLE_ENTRIES 65536 /* entries indexed by a 16-bit value */
#define MP_TABLE_PADDED 65664  /* their array length; the tail stays 0 */
#define MP_ANGLE_TABLE_ENTRIES 16384
#define MP_BRTEMP_ENTRIES 131072
#define MP_COLORCIRCLE_SIZE 80
#define MP_ARRAYRANDOM_STREAMS 1024

/* Built once by MP_UI_Init, read-only afterwards. */
extern float MP_exp_table[MP_TABLE_PADDED];  /* e^(-i/65535) */
extern float MP_sqrt_table[MP_TABLE_PADDED]; /* sqrt(i/65535) */
extern float MP_qurt_table[MP_TABLE_PADDED]; /* fourth root of i/65535 */
extern float MP_log2_table[MP_TABLE_PADDED]; /* log2(1 + i/65535), entry 0 is 0.001 */
extern float MP_sin_table[MP_ANGLE_TABLE_ENTRIES];
extern float MP_cos_table[MP_ANGLE_TABLE_ENTRIES];
extern short MP_brtemp_table[MP_BRTEMP_ENTRIES]; /* i - 65536 clamped to +-32767 */
/* 80 x 80 RGB48 picture of the round colour field, row-major. */
extern unsigned short MP_pic_colorcicle[MP_COLORCIRCLE_SIZE * MP_COLORCIRCLE_SIZE * 3];

/* Random numbers: the global stream, 1024 independent streams (index taken
 * modulo 1024) and a stateless position hash; all give 0..32767. */
extern int MP_randomseed;
extern int MP_arrayrandomseed[MP_ARRAYRANDOM_STREAMS];
int MP_rand(void);
void MP_UI_SetRandomSeed(int seed);
int MP_UI_GetRandomSeed(void);
void MP_UI_SetNewRandomSeed(void);
void MP_UI_SetArrayRandomSeed(int i, int seed);
int MP_UI_GetArrayRandomSeed(int i);
int MP_ArrayRand(int i);
int MP_randXY(int x, int y);

/* Numeric helpers, single precision. The smallest ones are defined here so
 * that per-pixel callers get them inlined. */
#ifdef __cplusplus
#define MP_HELPER inline
#else
#define MP_HELPER static inline
#endif
MP_HELPER float MP_fabs(float x) { return fabsf(x); }
/* Round half away from zero; saturates outside the int range, NaN gives 0. */
MP_HELPER int MP_f2int(float x)
{
    if (x >= 0.0f)
        return x + 0.5f < 2147483520.0f ? (int)(x + 0.5f) : 2147483647;
    if (x < 0.0f)
        return x - 0.5f > -2147483648.0f ? (int)(x - 0.5f) : (-2147483647 - 1);
    return 0;
}
MP_HELPER void MP_swapf(float *a, float *b)
{
    float t = *a;
    *a = *b;
    *b = t;
}
MP_HELPER float MP_min(float a, float b) { return a <= b ? a : b; }
MP_HELPER float MP_max(float a, float b) { return b <= a ? a : b; }
MP_HELPER int MP_imin(int a, int b) { return a < b ? a : b; }
MP_HELPER int MP_imax(int a, int b) { return a > b ? a : b; }
/* 0 for +-0, 1 above 0, otherwise -1. */
MP_HELPER float MP_sign(float x) { return x == 0.0f ? 0.0f : (x > 0.0f ? 1.0f : -1.0f); }
MP_HELPER float MP_clamp(float x, float lo, float hi) { return x < lo ? lo : (hi < x ? hi : x); }
/* hi already when x equals hi. */
MP_HELPER int MP_iclamp(int x, int lo, int hi) { return x < lo ? lo : (hi <= x ? hi : x); }
float MP_pow(float x, float y);
float MP_sqrt(float x);
float MP_floor(float x);
float MP_ceil(float x);
float MP_exp(float x);
float MP_log(float x);
float MP_log10(float x);
float MP_sin(float x);
float MP_cos(float x);
float MP_tan(float x);
float MP_asin(float x);
float MP_acos(float x);
float MP_atan(float x);
float MP_sinh(float x);
float MP_cosh(float x);
float MP_tanh(float x);
float MP_log2(float x);
float MP_logb(float x, float b);
float MP_length(MP_float3 v);
MP_float3 MP_normalize(MP_float3 v);
float MP_dot(MP_float3 a, MP_float3 b);
float MP_dotLum(MP_float3 c); /* with the library's luminance weights */
/* Pixel (x, y) of a float RGB (tex2D) or one-float (val2D) picture of w x h,
 * coordinates truncated and clamped to the picture. */
MP_float3 MP_tex2D(const float *tex, float x, float y, float w, float h);
float MP_val2D(const float *tex, float x, float y, float w, float h);

/* Ascending in-place sorts of 16-bit samples (hi inclusive, end exclusive). */
void MP_UI_quickSortInsertion_ushort_single(unsigned short *a, int lo, int hi);
void MP_UI_insertionSort_ushort_single(unsigned short *a, int lo, int end);
void MP_UI_quickSort_ushort_single(unsigned short *a, int lo, int hi);
int MP_partition_ushort_single(unsigned short *a, int lo, int hi);

/* ---- bilinear samplers and the interpolation curve table --------------- */
/* Bilinear samples at fractional (x, y) in 14-bit fixed point. W, H and the
 * picture first: RGB48 (unsigned short, 3 per pixel) or RGB24 (unsigned char).
 * Clamp members read the edge pixel outside the picture, "Seemless" members
 * wrap around, BlackBorder gives 0 outside. Float results are on 0..1,
 * integer results on the 16-bit scale (8-bit pictures times 256). No sampler
 * loops or converts a non-finite coordinate: NaN reads like coordinate 0. */
extern int MP_izoomtable[MP_TABLE_ENTRIES];
MP_float3 MP_tex2D16intBilinear(int W, int H, const unsigned short *pic, float x, float y);
float MP_tex2D16intBilinearR(int W, int H, const unsigned short *pic, float x, float y);
float MP_tex2D16intBilinearG(int W, int H, const unsigned short *pic, float x, float y);
float MP_tex2D16intBilinearB(int W, int H, const unsigned short *pic, float x, float y);
MP_float2 MP_tex2D16intBilinearRG(int W, int H, const unsigned short *pic, float x, float y);
void MP_tex2D16intBilinearToInt(int W, int H, const unsigned short *pic, int *r, int *g, int *b, float x, float y);
void MP_tex2D16intBilinearAddToInt(int W, int H, const unsigned short *pic, int *r, int *g, int *b, float x, float y);
void MP_tex2D16intBilinearToUShort(int W, int H, const unsigned short *pic, unsigned short *r, unsigned short *g,
                                   unsigned short *b, float x, float y);
void MP_tex2D16intBilinearToUShortBlackBorder(int W, int H, const unsigned short *pic, unsigned short *r,
                                              unsigned short *g, unsigned short *b, float x, float y);
int MP_tex2D16intBilinearGreenToInt(int W, int H, const unsigned short *pic, float x, float y);
/* Weights shaped by MP_izoomtable; writes one RGB48 pixel. */
void MP_tex2D16intAlignToUShort(int W, int H, const unsigned short *pic, unsigned short *out, float x, float y);
float MP_tex2D16intBilinearAddVar(int W, int H, const unsigned short *pic, float m, float x, float y);
MP_float3 MP_tex2D16intBilinearSeemless(int W, int H, const unsigned short *pic, float x, float y);
void MP_tex2D16intBilinearSeemlessToInt(int W, int H, const unsigned short *pic, int *r, int *g, int *b, float x,
                                        float y);
float MP_tex2D16intBilinearSeemlessG(int W, int H, const unsigned short *pic, float x, float y);
MP_float2 MP_tex2D16intBilinearSeemlessRB(int W, int H, const unsigned short *pic, float x, float y);
MP_float3 MP_tex2D8intBilinear(int W, int H, const unsigned char *pic, float x, float y);
MP_float2 MP_tex2D8intBilinearRG(int W, int H, const unsigned char *pic, float x, float y);
int MP_tex2D8intBilinearGreenToInt(int W, int H, const unsigned char *pic, float x, float y);
MP_float3 MP_tex2D8intBilinearSeemless(int W, int H, const unsigned char *pic, float x, float y);
float MP_tex2D8intBilinearSeemlessG(int W, int H, const unsigned char *pic, float x, float y);
int MP_tex2D8intBilinearSeemlessGToInt(int W, int H, const unsigned char *pic, float x, float y);
MP_float2 MP_tex2D8intBilinearSeemlessRB(int W, int H, const unsigned char *pic, float x, float y);
/* All three channels of the first map into rgb[0..2], red and blue of the
 * second into uv[0] and uv[2] (uv[1] is not written). */
void MP_tex2D8intBilinearSeemlessRGBUV(int W, int H, const unsigned char *pic, const unsigned char *pic2, float *rgb,
                                       float *uv, float x, float y);
/* For coordinates that are not negative; only the upper edge is clamped. */
void MP_ui64_tex2D16intToInt(int W, int H, const unsigned short *pic, int *r, int *g, int *b, float x, float y);
void MP_ui64_tex2D16intBilinearToInt(int W, int H, const unsigned short *pic, int *r, int *g, int *b, float x, float y);
/* Fills MP_izoomtable: 0 nearest, 1 linear, 2..6 S-shaped curves. */
void MP_UI_CalcZoomTable(int type);

/* ---- N-point spline and polynomial tables ------------------------------ */
/* Curves through n points (x ascending), clamped below at 0. The tables
 * hold count + 1 entries for abscissae from x0 to x1. */
void MP_CubicNPtSplineTable(int count, float *table, int n, const float *x, const float *y, float x0, float x1);
float MP_CubicNPtSpline(int n, const float *x, const float *y, float X);
void MP_LagrangeNPtSplineTable(int count, float *table, int n, const float *x, const float *y, float x0, float x1);
float MP_LagrangeNPtSpline(int n, const float *x, const float *y, float X);

/* ---- kernel frame ------------------------------------------------------- */

/* ---- separable box blurs ----------------------------------------------- */
/* Box blurs as a horizontal then a vertical running-sum pass, repeated per
 * pass. Arguments: total blur size K, passes n, width, height, source,
 * destination (may be the source), source bytes per pixel (not read),
 * temporary bytes per pixel, and for NoAlloc a caller temporary of W x H
 * pixels. Radius per pass: K / n ("floor"), or K split into passes of
 * ceil(K / n) (the UnsignedShort and UnsignedChar members that allocate);
 * every pass radius is below the width. No pass: the source is copied.
 * Results: 0 done, -1 no memory or a null temporary (destination untouched),
 * -99 width or height below 1 (the two RGB48 members). */
MP_NODISCARD int MP_MT_BlurUnsignedShortBufferKernelSize(int K, int n, int W, int H, unsigned short *src,
                                                         unsigned short *dst, int srcBpp, int dstBpp);
MP_NODISCARD int MP_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(int K, int n, int W, int H, unsigned short *src,
                                                                unsigned short *dst, int srcBpp, int dstBpp,
                                                                unsigned short *tmp);
/* Temporary from the library's scratch buffer (grown to W x H x dstBpp). */
MP_NODISCARD int MP_MT_BlurUnsignedShortBufferKernelSizeMPBuffer(int K, int n, int W, int H, unsigned short *src,
                                                                 unsigned short *dst, int srcBpp, int dstBpp);
MP_NODISCARD int MP_MT_BlurSignedShortBufferKernelSize(int K, int n, int W, int H, short *src, short *dst, int srcBpp,
                                                       int dstBpp);
MP_NODISCARD int MP_MT_BlurSignedShortBufferKernelSizeNoAlloc(int K, int n, int W, int H, short *src, short *dst,
                                                              int srcBpp, int dstBpp, short *tmp);
MP_NODISCARD int MP_MT_BlurUnsignedShort3BufferKernelSize(int K, int n, int W, int H, unsigned short *src,
                                                          unsigned short *dst, int srcBpp, int dstBpp);
MP_NODISCARD int MP_MT_BlurUnsignedShort3BufferKernelSizeNoAlloc(int K, int n, int W, int H, unsigned short *src,
                                                                 unsigned short *dst, int srcBpp, int dstBpp,
                                                                 unsigned short *tmp);
/* RGB48, red and blue only: green is neither read nor written. */
MP_NODISCARD int MP_MT_BlurUnsignedShort3RBBufferKernelSize(int K, int n, int W, int H, unsigned short *src,
                                                            unsigned short *dst, int srcBpp, int dstBpp);
/* Float RGB; results are not clamped. */
MP_NODISCARD int MP_MT_BlurFloat3BufferKernelSize(int K, int n, int W, int H, float *src, float *dst, int srcBpp,
                                                  int dstBpp);
MP_NODISCARD int MP_MT_BlurUnsignedCharBufferKernelSize(int K, int n, int W, int H, unsigned char *src,
                                                        unsigned char *dst, int srcBpp, int dstBpp);
MP_NODISCARD int MP_MT_BlurUnsignedCharBufferKernelSizeNoAlloc(int K, int n, int W, int H, unsigned char *src,
                                                               unsigned char *dst, int srcBpp, int dstBpp,
                                                               unsigned char *tmp);
/* Single-threaded, edge pixels repeated, radius K / n; safe to run inside a
 * task (no shared state, no lock). The float members clamp results below at 0. */
MP_NODISCARD int MP_BlurFloatBufferKernelSize(int K, int n, int W, int H, float *src, float *dst, int srcBpp,
                                              int dstBpp);
MP_NODISCARD int MP_BlurFloat3BufferKernelSize(int K, int n, int W, int H, float *src, float *dst, int srcBpp,
                                               int dstBpp);
MP_NODISCARD int MP_BlurUnsignedShortBufferKernelSize(int K, int n, int W, int H, unsigned short *src,
                                                      unsigned short *dst, int srcBpp, int dstBpp);
MP_NODISCARD int MP_BlurUnsignedShort3BufferKernelSize(int K, int n, int W, int H, unsigned short *src,
                                                       unsigned short *dst, int srcBpp, int dstBpp);
/* Single-threaded, kernel-shaped: blur size params->p[0][0], passes
 * params->p[1][0]. Radius p[0][0] / p[1][0], edges repeated; the NoClip
 * members wrap around (panoramas), the 16-bit one with passes of
 * (K + 1) / n while K lasts. */
MP_NODISCARD int MP_BlurUnsignedShortBuffer(int sizex, int sizey, unsigned short *src, unsigned short *dst, int srcBpp,
                                            int dstBpp, MP_Params *params);
MP_NODISCARD int MP_BlurUnsignedShortBufferNoClip(int sizex, int sizey, unsigned short *src, unsigned short *dst,
                                                  int srcBpp, int dstBpp, MP_Params *params);
MP_NODISCARD int MP_BlurSignedShortBuffer(int sizex, int sizey, short *src, short *dst, int srcBpp, int dstBpp,
                                          MP_Params *params);
MP_NODISCARD int MP_BlurSignedShortBufferNoClip(int sizex, int sizey, short *src, short *dst, int srcBpp, int dstBpp,
                                                MP_Params *params);

/* ---- rotation, flip and mirror ----------------------------------------- */
/* Rotates an RGB48 picture about (cx, cy) x size with zoom and twist, bilinear;
 * angle 0.5 / twist 0.5 / zoom 0 is (almost) the identity. seamless = 1 wraps
 * samples around (tiling textures), 0 gives black outside the source.
 * 0, or -1 when the temporary cannot be allocated (destination untouched);
 * source and destination may be the same buffer. */
MP_NODISCARD int MP_UI_RotateBuffer(int W, int H, unsigned short *src, unsigned short *dst, int seamless, float angle,
                                    float twist, float zoom, float cx, float cy);
/* In place: flip turns upside down, mirror swaps left and right. */
void MP_MT_FlipImageBuffer_ushort3(unsigned short *buf, int W, int H);
void MP_MT_MirrorImageBuffer_ushort3(unsigned short *buf, int W, int H);
void MP_MT_FlipImageBuffer_uchar(unsigned char *buf, int W, int H);
void MP_MT_MirrorImageBuffer_uchar(unsigned char *buf, int W, int H);

/* ---- selective geometry, blend modes, curves, texel fetch -------------- */
/* Selective geometry. Preparing converts geometry row `row` in place into
 * the library's geometry tables and sets geometry_needed to the number of
 * active sets (0 when the tables cannot be allocated). A row that still holds
 * what the last preparation left is prepared from its original values again,
 * never transformed twice. Per-pixel forms for tasks: dispatch/mp_geometry.h. */
void MP_calcPrepareGeometry(int sizex, int sizey, int row, MP_Params *params);
float MP_calcGeometryMethodOpacity(int x, int y, int sizex, int sizey, int row, MP_Params *params);
MP_float3 MP_calcGeometryMethodBlend(MP_float3 color0, MP_float3 colore, float opacity);
MP_float3 MP_calcGeometryMethod(int x, int y, int sizex, int sizey, int row, MP_Params *params, MP_float3 color0,
                                MP_float3 colore);
MP_NODISCARD int MP_geometryAllocBuffers(int sizex, int sizey); /* 0, or -1 (all tables freed) */
void MP_geometryFreeBuffers(void);

/* Layer blend modes 0..42 (color0 base, colore effect); any other number
 * leaves colore. The opacity form mixes by opacity (0..1) and clamps to 0..1.
 * Per-pixel forms for tasks: dispatch/mp_blend.h. */
MP_float3 MP_calcLayerMethod(int type, MP_float3 color0, MP_float3 colore);
MP_float3 MP_calcLayerMethodOpacity(int type, MP_float3 color0, MP_float3 colore, float opacity);

/* Kernel curves: natural cubic spline through six knots, the outer x fixed at
 * -0.01 and 1.01. Knots are cleaned first (inner x kept increasing in 0..1,
 * non-finite values replaced), so the result is always finite. Tables hold
 * the value at i/65535 for i in [from, to), clamped to 0..1. */
void MP_cubicSplineCoefficients(MP_Params *params, float x1, float x2, float x3, float x4, float x5, float x6, float y1,
                                float y2, float y3, float y4, float y5, float y6);
void MP_cubicSplineTable(int from, int to, float *table, float x1, float x2, float x3, float x4, float x5, float x6,
                         float y1, float y2, float y3, float y4, float y5, float y6);
void MP_cubicSplineTableUShort(int from, int to, unsigned short *table, float x1, float x2, float x3, float x4,
                               float x5, float x6, float y1, float y2, float y3, float y4, float y5, float y6);
float MP_cubicSpline(int clamp, float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2,
                     float y3, float y4, float y5, float y6);
float MP_NptLagrangePolynom(int n, float *xs, float *ys, float x);
float MP_lagrangePolynom(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2,
                         float y3, float y4, float y5, float y6);
float MP_parabelPolynom(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2,
                        float y3, float y4, float y5, float y6);

/* Texel fetch from interleaved RGB buffers at ((int)x, (int)y), clamped to
 * the picture or (Seemless) wrapped around; non-finite coordinates read like
 * 0. Inline forms for tasks: dispatch/mp_texel.h. */
void MP_tex2D16intToInt(int sizex, int sizey, const unsigned short *src, int *red, int *green, int *blue, float x,
                        float y);
void MP_tex2D8intToInt(int sizex, int sizey, const unsigned char *src, int *red, int *green, int *blue, float x,
                       float y);
MP_float3 MP_tex2D16intSeemless(int sizex, int sizey, const unsigned short *src, float x, float y);
/* One row of sizex pixels sampled at x0, x0 + dx, ... on row y through
 * MP_izoomtable; the clip form leaves pixels outside the source untouched. */
void MP_line2D16intAlignToUShort(int sizex, int sizey, const unsigned short *src, unsigned short *dst, float x0,
                                 float dx, float y);
void MP_lineclip2D16intAlignToUShort(int sizex, int sizey, const unsigned short *src, unsigned short *dst, float x0,
                                     float dx, float y);
int MP_tex2D16intGreenToInt(int sizex, int sizey, const unsigned short *src, float x, float y);
MP_float3 MP_tex2D16intClip(int x, int y, int sizex, int sizey, const unsigned short *src);
float MP_tex2D16intClipAddVar(int x, int y, int sizex, int sizey, float mean, const unsigned short *src);
/* Fills lx (half-width per row offset -500..500) and lx_max of the
 * superellipse window of half size h and params->kernel_exponent; h > 500
 * leaves lx zero and sets lx_max to 501. */
void MP_setKernelSuperquadricTable(int h, MP_Params *params);

/* ---- adaptive colour map, system kernels, mask pre-tasks --------------- */
/* Adaptive colour map: per pixel three signed 16-bit weights (red, green,
 * blue; they sum to about 32767 = 1.0) that follow the pixel's own colour.
 * Built from the library's adaptive-luminance flags (power, blur size and
 * passes, detail fraction); radius is the operator's radius slider 0..1.
 * Returns 0, or -1 when the blur memory could not be had (the unblurred map
 * stays). */
MP_NODISCARD int MP_calcTMcalcColmap(const unsigned short *src, short *colmap, int sizex, int sizey, int srcBpp,
                                     int dstBpp, float radius);
/* The colour map's kept buffers: grow to sizex x sizey pixels / free them. */
void MP_alloc_TMcalcColmap(int sizex, int sizey);
void MP_free_TMcalcColmap(void);
/* Multi-pass box blur (window of 2r samples, r = size / passes) of a
 * three-channel 16-bit map; src may equal dst. 0, or -1 without memory
 * (dst untouched). A missing tmp or a size or pass count of 0 does nothing. */
MP_NODISCARD int MP_MT_BlurColmap(int size, int passes, int sizex, int sizey, const short *src, short *dst, short *tmp);
/* Tone tables of 65536 entries: light compression (i/65535)^(s*0.999+1.001),
 * edge protection 1 - (i/65535)^e * m, signed mask weights (c = 2x). The first
 * two rebuild only when their parameters change. */
void MP_Pre_calcPixelLItable(float s);
void MP_Pre_calcPixelEPtable(float e, float m);
void MP_Pre_calcPixelMWtable(float x);

/* System kernels (kernel signature; no progress except dark-to-grey, which
 * is not in the kernel list). */
MP_NODISCARD int MP_calcPixeldarktogrey(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                                        MP_Params *params);


/* ---- mask helpers (Grey16) ---------------------------------------------- */
/* Row-parallel operations on grey16 maps (one unsigned 16-bit value per
 * pixel) and RGB48 pictures; none returns a result. */
/* Luminance per pixel: with weights (RGB in 1/32768, e.g. the colour map) and
 * the adaptive-luminance setting above 0 (R wR + G wG + B wB) >> 15, else the
 * 14-bit weights of params (the library's weights when params is null). */
void MP_Mask_LuminanceMap(const unsigned short *picture, const unsigned short *weights, unsigned short *out, int width,
                          int height, MP_Params *params);
/* Stretches min..max to 0..65532 in steps of 4; a constant map stays. */
void MP_Mask_Normalize(unsigned short *map, int width, int height, MP_Params *params);
/* Box blur of radius (int)radius, two passes above 1; nothing below 1;
 * wraps around horizontally in panorama mode. */
void MP_Mask_Blur(unsigned short *map, int width, int height, float radius);
void MP_Mask_BlurNoAlloc(unsigned short *map, int width, int height, unsigned short *scratch, float radius);
/* v -> 65535 - v when invert is not 0. */
void MP_Mask_Invert(unsigned short *map, int width, int height, int invert, MP_Params *params);
/* mask = min(mask, calc) per pixel. */
void MP_Mask_ToFinal(unsigned short *mask, const unsigned short *calc, int width, int height, MP_Params *params);
/* Lays the mask over the picture as grey with opacity 0..16384; <= 2 does nothing. */
void MP_Mask_Show(unsigned short *picture, const unsigned short *mask, int width, int height, int opacity,
                  MP_Params *params);
/* after = mix of before and after through the mask (65535: after). */
void MP_MT_BlendMaskToImage(int width, int height, const unsigned short *before, unsigned short *after,
                            const unsigned short *mask);
/* Local-detail value of every pixel from its 3 x 3 luminance neighbourhood,
 * through the detail curve in MP_itemp_table (rebuilt when rebuild != 0),
 * plus the luminance bias; inverted when sign < 0. */
void MP_Mask_CalcDetailMask(int rebuild, int bands, int width, int height, const unsigned short *luminance,
                            unsigned short *out, float strength, float bias, float sign, MP_Params *params);

/* ---- mask operators of the filter stack --------------------------------- */
/* The eleven mask kernels turn the picture into a selection and intersect it
 * with the FX mask set's mask (the set must have the picture's size): 0 done,
 * -2 no FX set of that size, -1 no memory, MP_CANCELLED (-8) cancelled (mask and picture
 * unchanged). MaskRemove frees the set and returns 0. */

/* ---- selective-painting brush stamp and mask editing -------------------- */
/* The 1024 x 1024 grey16 brush stamp, centred on (512, 512); a commit at
 * mask position (x, y) lays stamp pixel (i, j) on mask pixel
 * (y - 512 + i, x - 512 + j). */
unsigned short *MP_UI_GetSPBrushPointer(void);
unsigned short *MP_UI_GetSPLumBaseBrushPointer(void);
void MP_UI_ClearSPBrush(void);
/* Generates the stamp for a brush centred at picture pixel (x, y): type 2
 * the fill brush, 1 the ray-cast brush (any other type keeps the stamp);
 * size, opacity, edge detection and softness are fractions 0..1. */
void MP_UI_CalcSPBrush(int type, int x, int y, int width, int height, unsigned short *picture, float size,
                       float opacity, float edgeDetect, float softness);
/* size x clamp(sqrt(width x height / 24 MP), 0, 1). */
float MP_UI_MatchSPBrushSizeToReferenceSize(int width, int height, float size);
/* Blur size of the blur commit: 4 below 8 MP, 5 below 33 MP, else 6. */
int MP_CalcBlurBrushSizeFromImageSize(int width, int height);
/* Brush commits into a w x h mask (nothing for a null mask): raise towards
 * 65535, lower towards 0, raise up to / lower down to a level; the common
 * worker takes the target and the direction (+1 raise, -1 lower). */
void MP_UI_AddSPBrushToMask(int x, int y, int w, int h, unsigned short *mask);
void MP_UI_SubSPBrushToMask(int x, int y, int w, int h, unsigned short *mask);
void MP_UI_AddSPBrushToMaskClip(int x, int y, int w, int h, unsigned short *mask, int level);
void MP_UI_SubSPBrushToMaskClip(int x, int y, int w, int h, unsigned short *mask, int level);
void MP_UI_ClrSPBrushToMask(int x, int y, int w, int h, unsigned short *mask, unsigned short target, int direction);
/* Softens the mask under the stamp. */
void MP_UI_BlurSPBrushToMask(int x, int y, int w, int h, unsigned short *mask);
/* Flood fill from (px, py) with max(0, opacity - 192), stopping at pixels
 * already at that value or above; the seed always takes it. */
int MP_UI_FillMaskAtPos(int px, int py, int w, int h, unsigned short *mask, unsigned short opacity);
/* A mask from the luminance (source 0) or colour (1) around a picked point:
 * mode 1 adds to the mask, else replaces it. 0 done, -1 no memory, -2 mask or
 * picture missing, -7 size below 1, -99 another source. */
MP_NODISCARD int MP_UI_CreateMaskAtPos(int source, int mode, int x, int y, int w, int h, float tolerance,
                                       unsigned short *mask, unsigned short *picture);
MP_NODISCARD int MP_CreateMaskAtPosFromLuminance(int solid, int x, int y, int w, int h, unsigned short *mask,
                                                 float tolerance, unsigned short *picture);
MP_NODISCARD int MP_CreateMaskAtPosFromColor(int solid, int x, int y, int w, int h, unsigned short *mask,
                                             float tolerance, unsigned short *picture);
MP_NODISCARD int MP_UI_CreateMaskAtPosFromLuminance(int x, int y, int w, int h, unsigned short *mask,
                                                    unsigned short *picture, float tolerance);
MP_NODISCARD int MP_UI_CreateMaskAtPosFromColor(int x, int y, int w, int h, unsigned short *mask,
                                                unsigned short *picture, float tolerance);
/* The prepared and blurred pick picture (mode 0 luminance, 1 colour), kept
 * while size and mode stay; null when it cannot be allocated. */
unsigned short *MP_UI_AllocCreateMaskBuffer(int w, int h, unsigned short *picture, int mode);
/* Integer means of the 7 x 7 block (radius 3) around (x, y); returns blue. */
int MP_CreateBlurredRGBFromPos(int x, int y, int w, int h, unsigned short *picture, int radius, int *red, int *green,
                               int *blue);
/* count passes towards the darker / brighter neighbourhood; 0 done, -7 size
 * below 1, -2 no mask, -1 no scratch. */
int MP_MT_CalcSPGrey16Erode(int count, int w, int h, unsigned short *mask);
int MP_MT_CalcSPGrey16Dilate(int count, int w, int h, unsigned short *mask);
/* Box blur of the whole mask, stronger with strong != 0; 0, -7, -2, -1 no
 * memory for the blur (mask untouched). */
int MP_MT_CalcSPGrey16Smooth(int strong, int w, int h, unsigned short *mask);


/* ---- kernel dispatcher and property registry --------------------------- */
/* Every CPU kernel MP_calcPixel<name> has this signature. The entries
 * themselves are declared in MP_kernels.h, from the kernel list; the kernel
 * sections of this header note what each family returns. */
typedef int (*MP_KernelFunc)(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp,
                             MP_Params *params);

/* Stores category/progressstart/progressdelta, refuses a null src, dst or
 * params with -2, then runs every table row whose name begins with `name`
 * (a complete name: exactly its own kernel) and returns the last result; 0
 * when nothing matched, the name is empty or only the common prefix
 * "MP_calcPixel", or the row's kernel is not built. */
MP_NODISCARD int MP_UI_executeKernel(const char *name, uint32_t sizex, uint32_t sizey, uint16_t *src, uint16_t *dst,
                                     uint32_t srcBpp, uint32_t dstBpp, MP_Params *params, int32_t category,
                                     float progressstart, float progressdelta);

/* Number of dispatcher rows (one per row of the kernel list), in test order. */
int MP_DispatchRowCount(void);
/* Full kernel name of dispatcher row i (0-based), null outside the table. */
const char *MP_DispatchRowName(int i);
/* The CPU kernel of row i, null outside the table. */
MP_KernelFunc MP_DispatchRowKernel(int i);

/* CPU preference flags of the kernel speed comparison (0 at start). */
extern int forceCPU_MP_loaded;
extern int forceCPU_MP_calcPixelReExposePicture;
extern int forceCPU_MP_calcPixelSyntheticExposePicture;
extern int forceCPU_MP_calcPixelColorIntensity;
extern int forceCPU_MP_calcPixelDeNoiseMedian;
extern int forceCPU_MP_calcPixelSharpen;
extern int forceCPU_MP_calcPixelColorSpaceConversion;
extern int forceCPU_MP_calcPixelDeNoiseLumHD;
extern int forceCPU_MP_calcPixelHDLumSharpen;
extern int forceCPU_MP_calcPixelHDRlumentropy;
extern int forceCPU_MP_calcPixelHDRlumrgb;
extern int forceCPU_MP_calcPixelHDRlinear;
extern int forceCPU_MP_calcPixelHDRloglinear;
extern int forceCPU_MP_calcPixelHDRquadriclinear;
extern int forceCPU_MP_calcPixelHDRsatlig;

/* Per-kernel properties by name (a name matches the row it equals, else the
 * first row it begins). */
int MP_UI_getKernelGeometryIndex(const char *name);                 /* -1 none */
int MP_UI_getKernelSplineIndex(const char *name);                   /* -1 none */
int MP_UI_getKernelSize(const char *name, const MP_Params *params); /* 0..500, default 500 */
int MP_UI_checkKernelForcesCPU(const char *name);
int MP_UI_checkKernelNeedFullSize(const char *name);
float MP_UI_getSpecificKernelMultiplier(const char *name);
int MP_UI_checkKernelAllowsScaling(const char *name);
int MP_UI_checkKernelIsTonemapping(const char *name);
int MP_UI_checkKernelIsMask(const char *name);
int MP_UI_checkKernelIsOriginalBlend(const char *name);
int MP_UI_getKernelImportance(const char *name);
int MP_UI_checkKernelIsDetailRemove(const char *name);
int MP_UI_checkKernelIsFocusStacking(const char *name);
int MP_UI_getKernelLayerIndex(const char *name); /* -1 none */

/* The kernel's OpenCL twin: compiled into the OpenCL program, compiled out
 * (the program is built with CL_DISABLE_Pixel<name>), or none. */
#define MP_TWIN_NONE 0
#define MP_TWIN_OPENCL 1
#define MP_TWIN_DISABLED 2
int MP_UI_getKernelTwinState(const char *name); /* MP_TWIN_NONE for unknown names */
/* The kernels whose twins the OpenCL program leaves out, as names without
 * the "MP_calcPixel" prefix (i in 0 .. count - 1, null outside). */
int MP_UI_getDisabledTwinCount(void);
const char *MP_UI_getDisabledTwinName(int i);
/* "#define MP_ROW_GEO_<name> <row>" lines, and the same for SPLINE and
 * LAYER, for every dispatch kernel: the rows the kernels themselves read
 * (those of dispatch/mp_kernel_rows.h), for the OpenCL program to name its
 * rows by. */
const char *MP_UI_getKernelRowDefines(void);

/* 0 when the operator's parameters leave the picture unchanged. */
int MP_UI_isKernelExecutionNeeded(const char *name, const MP_Params *params);
/* Batch factor of the slow high-definition kernels, 0 for the others. */
int MP_UI_checkKernelForcesSlowGPUExecution(const char *name, const MP_Params *params);
/* Pixels per enqueued OpenCL range: 2..256 times the pixel pack. */
int MP_UI_getMaxPixelPerKernel(const char *name, const MP_Params *params);

/* ---- tone kernels -------------------------------------------------------
 * Tone curves, tone-value adjustment, black and white points (bwpoint reads
 * lummin / lummax; the manual and weighted kernels write the levels they use
 * back into the block), shadow and light balance, brightness / contrast /
 * gamma, vignette, centre light, brightness gradient, bleach bypass and
 * halftone. 0, or -1 when memory was missing (destination untouched). */

/* ---- HD sharpen and deconvolution kernels ----------------------------- */
/* Edge-preserving (non-local-means) sharpen: chrominance, luminance (HD,
 * UHD) and the detail-mask-guided luminance form. */
/* Camera-shake reduction by a point-spread function estimated from the
 * picture: on the luminance, and per colour channel. Source and destination
 * may be one buffer; both call forms give the same result. */
/* Draws the first point-spread function into argb ((2 MP_DB_size + 1)^2
 * words, opaque black outside the PSF) and returns its coverage 0..1 (0 when
 * memory ran out). rgb != 0: one PSF per colour channel. */
float MP_calcPixelKernelSharpenPSFtobuffer(int rgb, int sizex, int sizey, const uint16_t *src, uint32_t *argb,
                                           MP_Params *params);

/* ---- denoise kernels ---------------------------------------------------- */
/* Small-window denoise (3x3 average, sub-average, variance, min-max and the
 * iterative min-max), median and gap fill, and the non-local-means HD
 * family (chrominance, HD / UHD / iterated luminance, mask-guided). Source
 * and destination may be one buffer. */
/* Bilateral smoothing (sky, colour, edge-preserving, channel), chroma,
 * banding, flatten and colour-cloud denoise, detail recovery (source: the
 * unprocessed picture, destination: the current one), Floyd-Steinberg
 * dither and artefact removal (both work in place on the destination),
 * Doppler, erosion, dilation and Gauss smoothing. */

/* ---- display rendering for views and widgets --------------------------- */
/* Display pixels are ARGB8888: one 32-bit word 0xAARRGGBB per pixel in native
 * byte order; 16-bit channels show their high byte. None of these allocates
 * the result: the caller owns and sizes both buffers. A null buffer or a
 * size below 1 makes a call do nothing.
 *
 * Scalers and renderers take the window as floats: dstW, dstH, dstStride
 * (destination row pitch in pixels), srcW (also the source row pitch), srcH,
 * then the source window x0, y0 (top left) to x1, y1 (exclusive). Source
 * indices are always kept inside srcW x srcH. */
void MP_UI_zoomPreviewPicture(unsigned short *src, unsigned short *dst, float dstW, float dstH, float dstStride,
                              float srcW, float srcH, float x0, float y0, float x1, float y1);
void MP_MT_zoomPreviewPicture(unsigned short *src, unsigned short *dst, float dstW, float dstH, float dstStride,
                              float srcW, float srcH, float x0, float y0, float x1, float y1);
void MP_UI_zoomPreviewPictureSimple(unsigned short *src, unsigned short *dst, float dstW, float dstH, float dstStride,
                                    float srcW, float srcH, float x0, float y0, float x1, float y1);
void MP_UI_zoomPreviewPictureInterpolate(unsigned short *src, unsigned short *dst, float dstW, float dstH,
                                         float dstStride, float srcW, float srcH, float x0, float y0, float x1,
                                         float y1);
void MP_MT_zoomPreviewPictureInterpolate(unsigned short *src, unsigned short *dst, float dstW, float dstH,
                                         float dstStride, float srcW, float srcH, float x0, float y0, float x1,
                                         float y1);
void MP_UI_zoomPreviewPictureInterpolateLowQuantize(unsigned short *src, unsigned short *dst, float dstW, float dstH,
                                                    float dstStride, float srcW, float srcH, float x0, float y0,
                                                    float x1, float y1);
void MP_MT_zoomPreviewPictureInterpolateLowQuantize(unsigned short *src, unsigned short *dst, float dstW, float dstH,
                                                    float dstStride, float srcW, float srcH, float x0, float y0,
                                                    float x1, float y1);
/* Float RGB (three floats per pixel): averages bilinear samples over one step. */
void MP_UI_zoomPreviewPictureInterpolateQuantize(const float *src, float *dst, float dstW, float dstH, float dstStride,
                                                 float srcW, float srcH, float x0, float y0, float x1, float y1);
/* Nearest sampling into ARGB8888. With the limit-pixel mode on: clipping
 * warnings; else with gammaFlag: the HDR display gamma; else plain. The Split
 * form takes the columns left of dstW / 2 from the second source. */
void MP_UI_previewColor(const unsigned short *src, uint32_t *dst, int gammaFlag, float dstW, float dstH,
                        float dstStride, float srcW, float srcH, float x0, float y0, float x1, float y1);
void MP_UI_previewColorSimple(const unsigned short *src, uint32_t *dst, float dstW, float dstH, float dstStride,
                              float srcW, float srcH, float x0, float y0, float x1, float y1);
void MP_UI_previewColorSplit(const unsigned short *first, const unsigned short *second, uint32_t *dst, int gammaFlag,
                             float dstW, float dstH, float dstStride, float srcW, float srcH, float x0, float y0,
                             float x1, float y1);
void MP_UI_ConvertRGB48toARGB8888(int width, int height, const unsigned short *src, uint32_t *dst);
void MP_UI_ConvertRGB48toRGB888(int width, int height, const unsigned short *src, uint8_t *dst);
/* A window (clamped to the grey16 source and to the destination's size) of a
 * grey16 mask through a gamma palette, tinted by factors 0..255; with the
 * alpha flag the grey is also the alpha (premultiplied). Row pitch = dstW. */
void MP_MT_ConvertGrey16toARGB8888(int srcW, int srcH, int x0, int y0, int x1, int y1, float gamma, int dstW, int dstH,
                                   const unsigned short *src, uint32_t *dst, int alpha, int redFactor, int greenFactor,
                                   int blueFactor);
void MP_MT_ConvertRGB16toARGB8888_Hi(int srcW, int srcH, int x0, int y0, int x1, int y1, int dstW, int dstH,
                                     const unsigned short *src, uint32_t *dst, int alpha);
void MP_MT_ConvertRGB16toARGB8888_HiLo(int srcW, int srcH, int x0, int y0, int x1, int y1, int dstW, int dstH,
                                       const unsigned short *src, uint32_t *dst, int alpha);

/* Compare, crop and geometry views. The picture is letterboxed into the view
 * (row pitch = view width), the rest shows the background colour. Out
 * fractions may be null. A picture size below 1 gives an empty picture
 * rectangle (background only). */
int MP_UI_previewCompareViewCalcValues(int viewW, int viewH, int imgW, int imgH, float *left, float *top, float *right,
                                       float *bottom);
/* Divider through (x0, y0)-(x1, y1) (fractions of the picture): the first
 * source left of it, the second right; luminance marking type 0..3 between
 * lo and hi; colour 0 shows grey. 1 drawn, 0 refused. */
int MP_UI_previewCompareViewLumMode(int viewW, int viewH, uint32_t *bitmap, int imgW, int imgH,
                                    const unsigned short *first, float x0, float y0, float x1, float y1, float lo,
                                    float hi, const unsigned short *second, int gammaFirst, int gammaSecond, int swap,
                                    int markType, int colour);
/* The same with zoneCount equal zones of the quarter sum marked by zoneMask. */
int MP_UI_previewCompareView(int viewW, int viewH, uint32_t *bitmap, int imgW, int imgH, const unsigned short *first,
                             float x0, float y0, float x1, float y1, const unsigned short *second, int gammaFirst,
                             int gammaSecond, int swap, int zoneCount, int zoneMask, int colour);
int MP_UI_previewCompareViewBarLumMode(int width, int height, uint32_t *bitmap, int markType, int phase, float lo,
                                       float hi);
/* Draws when any of left, top, right is null; with all three given it only
 * computes the picture frame. 0 (outputs -1) for a null bitmap or source. */
int MP_UI_previewCropView(int viewW, int viewH, uint32_t *bitmap, int imgW, int imgH, const unsigned short *src,
                          float cropLeft, float cropTop, float cropRight, float cropBottom, float *left, float *top,
                          float *right, float *bottom);
int MP_UI_previewGeometryViewCalcValues(int viewW, int viewH, int imgW, int imgH, float *left, float *top, float *right,
                                        float *bottom);
/* At most MP_MAX_PARAMETERSETS geometry values are used (parameter row 0).
 * 0 while the library calculates or for a null bitmap or source. */
int MP_UI_previewGeometryViewGeometries(int viewW, int viewH, uint32_t *bitmap, int imgW, int imgH,
                                        const unsigned short *src, float strength, const float *geometry, int count);
void MP_UI_previewPixelGrid(int viewW, int viewH, int gridW, int gridH, const uint32_t *cells, uint32_t *bitmap);
/* Darkens picture pixels within 5 of the text painted into mask (mask origin
 * at boundsLeft, boundsTop of the picture, row pitch maskW). */
void MP_UI_calcCropViewShadowedText(unsigned short *picture, const unsigned short *mask, int pitch, int maskW,
                                    int maskH, int textLeft, int textRight, int textTop, int textBottom, int boundsLeft,
                                    int boundsRight, int boundsTop, int boundsBottom);
/* Grey16 map of the geometry opacity of params row 0 (65535 without one). */
int MP_UI_calcPixelGeomtries(int width, int height, uint16_t *unused, uint16_t *dst, int unused2, int unused3,
                             MP_Params *params);
/* Lightens picture pixels on the border of a grey16 mask. */
void MP_UI_calcPixelGeomtriesBorder(int width, int height, unsigned short *picture, const unsigned short *mask);

/* Colour widgets (alpha 255, row pitch in pixels; -2 for a null bitmap). */
/* Gains 0..1 of a colour temperature in Kelvin (outputs may be null). */
void MP_UI_GetRGBFromTemperatur(float *red, float *green, float *blue, float kelvin);
/* Temperature bar from low to high with the marker (0..1); returns the
 * temperature at the marker. */
float MP_UI_paintColorTemperatur(uint32_t *bitmap, int width, int height, int pitch, float low, float high,
                                 float marker);
/* Round colour field: the colour at the relative position (x, y) and back. */
void MP_UI_PostoRGB(float *red, float *green, float *blue, float x, float y);
void MP_UI_RGBtoPos(float *x, float *y, float red, float green, float blue);
int MP_UI_argb_paintColorCircle(uint32_t *bitmap, int width, int height, int pitch);
int MP_UI_argb_paintColorCircleGreyscale(uint32_t *bitmap, int width, int height, int pitch, float wr, float wg,
                                         float wb);
/* Style colour field; returns the colour under the marker as 0xRRGGBB. */
int MP_UI_paintStyleColorSelect(uint32_t *bitmap, int width, int height, int pitch, int bright, float markerX,
                                float markerY);
void MP_UI_getStyleColorSelectPos(int width, int height, int colour, int bright, float *x, float *y);
int MP_UI_argb_paintSuperquadricKernel(uint32_t *bitmap, int width, int height, int pitch, float exponent);
int MP_UI_paintSuperquadricKernel(unsigned short *bitmap, int width, int height, int pitch, float exponent);
/* The magnifier of the post-processing dock: mode 0 divided window, 1 side by side. */
int MP_UI_argb_clearRadarCompare(uint32_t *bitmap, int width, int height, int pitch);
int MP_UI_argb_paintRadarCompare(uint32_t *bitmap, int width, int height, int pitch, int picW, int picH, float centreX,
                                 float centreY, const unsigned short *before, const unsigned short *after, int mode,
                                 int frame);

/* Sequence, texture, panorama and super-resolution compare views. */
/* Blend of frames A and B weighted by their A-weight (unsigned) and M-weight
 * (signed, through MP_mwtemp_table) maps; 0, or -2 for a null pointer. */
MP_NODISCARD int MP_UI_previewSequenceBlend(int picW, int picH, const unsigned short *frameA,
                                            const unsigned short *aWeightA, const short *mWeightA,
                                            const unsigned short *frameB, float blend, float strength,
                                            const unsigned short *aWeightB, const short *mWeightB, int viewW, int viewH,
                                            uint32_t *bitmap, int mode, int soft);
/* Film strip of count frames; 0, or -1 when memory is short. */
MP_NODISCARD int MP_UI_previewSequenceTimeline(int picW, int picH, int stripW, int stripH, int count,
                                               const unsigned short *const *frames, uint32_t *bitmap, int blend);
/* Letterboxed preview of texture slot index; 1, or 0 when nothing to show. */
int MP_UI_previewTextureView(int viewW, int viewH, uint32_t *bitmap, int index);
/* Flat view (row pitch in pixels) into an equirectangular panorama. */
void MP_MT_CalcPanoramaView(int viewW, int viewH, int viewPitch, int panoW, int panoH, const unsigned short *pano,
                            float yaw, float pitch, float zoom, uint32_t *bitmap);
typedef struct MP_SRCOMPARE_DATA {
    const wchar_t *title;        /* not read by the library */
    void *reserved1, *reserved2; /* not read by the library */
    unsigned short *pictureA;    /* unprocessed */
    int widthA, heightA;
    unsigned short *pictureB; /* processed */
    int widthB, heightB;
    uint32_t *bitmap;
    int bitmapWidth, bitmapHeight;
    int split;              /* divider column */
    float y0, x0, y1, x1;   /* shown window, fractions of the picture */
    unsigned mode;          /* 0..3 */
    unsigned interpolation; /* 1 bilinear, else nearest */
    float centreX, centreY; /* not read by the library */
} MP_SRCOMPARE_DATA;
MP_NODISCARD int MP_UI_CalcSRCompareViewBitmap(MP_SRCOMPARE_DATA *data);

/* Drawing into RGB48 buffers (pitch in pixels); everything clips. */
void MP_paintPoint(int x, int y, int width, int height, int pitch, int radius, unsigned short *buffer);
void MP_paintPointOpacity(int x, int y, int width, int height, int pitch, int radius, float opacity,
                          unsigned short *buffer);
void MP_paintPixel(int x, int y, int width, int height, int pitch, unsigned short *buffer, int red, int green,
                   int blue);
void MP_UI_paintGrid(unsigned short *buffer, int width, int height, int pitch, int divisions);
/* Lines; the row pitch is the width. -2 for a null buffer, else 0. */
int MP_lineToBuffer(unsigned short *buffer, int width, int height, int red, int green, int blue, float x0, float y0,
                    float x1, float y1);
int MP_lineToBufferOpacity(unsigned short *buffer, int width, int height, int red, int green, int blue, float x0,
                           float y0, float x1, float y1, float opacity);
int MP_lineToBuffer3x3(unsigned short *buffer, int width, int height, int red, int green, int blue, float x0, float y0,
                       float x1, float y1);
int MP_lineToArgbPitchBuffer(uint32_t *bitmap, int pitch, int width, int height, int red, int green, int blue, float x0,
                             float y0, float x1, float y1);
/* Curve diagram of the picker record (twelve floats, six x, y pairs). */
int MP_UI_paintGradationsSpline(unsigned short *buffer, int width, int height, int pitch, const float *record,
                                int kind);
/* The position picker's box; 0, or -2 for a null bitmap or record or when
 * the scratch buffer cannot be had. */
MP_NODISCARD int MP_UI_positionBox(int picW, int picH, const unsigned short *picture, int boxW, int boxH,
                                   uint32_t *bitmap, const float *record, int fillRed, int fillGreen, int fillBlue,
                                   int fillFlag, int pictureFlag, int positionFlag, int lineFlag, int threePointFlag,
                                   int curveFlag, int colourFlag, int markerType, int curveKind, int referenceLine);

/* ---- statistics, buffer transform, FreeImage conversions, analysis ---- */
/* Image statistics of RGB48 pictures (sizes as floats are truncated). The
 * luminance is that of the library's current weights; null output pointers
 * are skipped; a null picture gives the neutral values (0, equal weights). */
float MP_UI_GetAverageLuminance(const unsigned short *rgb, float width, float height); /* 4 x 4 grid */
float MP_UI_GetAverageLuminanceFull(const unsigned short *rgb, float width, float height);
float MP_MT_GetAverageLuminanceFull(const unsigned short *rgb, float width, float height);
/* The values of MP_UI_GetAverageLuminance and MP_UI_GetAverageLuminanceFull
 * bit for bit, their rows taken in bands on the task layer and added in row
 * order. */
float MP_MT_GetAverageLuminance(const unsigned short *rgb, float width, float height);
float MP_MT_GetAverageLuminanceFullInRowOrder(const unsigned short *rgb, float width, float height);
void MP_UI_GetAverageRGBFull(const unsigned short *rgb, float width, float height, float *r, float *g, float *b);
void MP_UI_GetMinMaxLuminance(const unsigned short *rgb, float width, float height, float *min, float *max);
void MP_UI_GetMinMaxLuminanceNoBlack(const unsigned short *rgb, float width, float height, float *min, float *max);
void MP_UI_GetMinMaxLuminancePercent(const unsigned short *rgb, float fraction, float width, float height, float *min,
                                     float *max);
void MP_UI_EstimateMinMaxLuminance(const unsigned short *rgb, float width, float height, float *min, float *max);
float MP_GetMinLuminance(const float *rgbFloat, float width, float height);
float MP_GetMaxLuminance(const float *rgbFloat, float width, float height);
float MP_UI_GetAverageLuminanceDistance(const unsigned short *rgb, float width, float height, float mean);
/* Luminance percentiles q1..q3 on 0..1 (bins of 1/16384); a step below 1
 * counts as 1. The result carries no meaning. */
int MP_UI_CalcHistogramPercentil(const unsigned short *rgb, int width, int height, float *p1, float *p2, float *p3,
                                 float q1, float q2, float q3, int step);
/* Sets luminance weights derived from the picture's mid-tones. */
void MP_UI_SetLuminanceRGBFromBuffer(const unsigned short *rgb, int width, int height, int multithreaded);
/* Mean colour of the border bands of an ARGB picture; pictures under 25
 * pixels a side are measured on their outermost rows and columns. */
void MP_UI_GetBorderColorFromBuffer(int width, int height, const unsigned int *argb, unsigned char *r, unsigned char *g,
                                    unsigned char *b);
/* Histogram picture of histWidth x histHeight ARGB pixels (pitch in pixels):
 * 0, -1 (no memory, background and grid drawn), -2 (no bitmap, or no picture
 * after background and grid). Sizes under 5 draw only the outer grid lines. */
MP_NODISCARD int MP_UI_calcHistogram(const unsigned short *rgb, unsigned int *argb, int pitch, int srcWidth,
                                     int srcHeight, int histWidth, int histHeight, int showLuminance, int showRed,
                                     int showGreen, int showBlue, int cumulative, int fullGrid);

/* Stored-buffer transform of an RGB48 picture, in place; mode bits 2 (delta
 * coding), 1 (byte planes), 4 (8 x 8 DCT), 8 (DCT regrouped by zigzag). The
 * transform is lossy: callers pass a copy of the picture they keep. 0, or -1
 * when its temporary cannot be allocated (nothing changed: do not write). */
MP_NODISCARD int MP_UI_ConvertToCompress(unsigned short *rgb, int width, int height, int mode);
MP_NODISCARD int MP_UI_ConvertFromCompress(unsigned short *rgb, int width, int height, int mode);

/* FreeImage bitmaps <-> RGB48 (rows flipped). The caller checked the type
 * (FIT_BITMAP 24/32 bits, FIT_RGB16, FIT_RGBF) and sized the buffers. The
 * float loader clears negative, NaN and infinite values in the bitmap (NaN
 * and negatives to 0, infinity to the largest float) and stretches the
 * picture's range through the HDR gamma. */
struct FIBITMAP;
void MP_own_FreeImage_frombitmap(int width, int height, struct FIBITMAP *bitmap, int pitch, unsigned short *rgb);
void MP_own_FreeImage_fromrgb16(int width, int height, struct FIBITMAP *bitmap, int pitch, unsigned short *rgb);
void MP_own_FreeImage_fromrgbf(int width, int height, struct FIBITMAP *bitmap, int pitch, unsigned short *rgb);
void MP_own_FreeImage_torgbf(int width, int height, struct FIBITMAP *bitmap, unsigned short *rgb);

/* Noise estimation: 10 x the noise standard deviation (0..1 scale) of the
 * channel sum; a step below 1 counts as 1; 0 for pictures too small. */
float MP_UI_CalcOptimizeDeNoiseValue(int width, int height, const unsigned short *picture, int step);
float MP_MT_CalcOptimizeDeNoiseValue(int width, int height, const unsigned short *picture, int step, int window);
int MP_UI_FindBestDeNoiseRectangles(int width, int height, const unsigned short *picture);
float MP_MT_GetOptimizeDeNoiseValue(int width, int height, const unsigned short *picture, int step);
float MP_CalcOptimizeDeNoiseValuePattern3x3(int left, int right, int top, int bottom, int width, int height, int step,
                                            const unsigned short *picture);
int MP_UI_ShowDeNoiseRectangles(int width, int height, unsigned short *picture);

/* Structure detection: type 1..10 sorts every pixel into one of four masks
 * (signed 16-bit planes, 32767 = in), then softens them by strength. */
void MP_calcStructureDetection(int type, const unsigned short *src, unsigned short *dst, int width, int height,
                               short *mask1, short *mask2, short *mask3, short *mask4, float strength);
/* Five values per pixel: luminance, detail, colour direction r, g, b. */
void MP_calcStructureBuffer(const unsigned short *src, int width, int height, unsigned short *structure);
void MP_blendStructureDetection(const unsigned short *unprocessed, unsigned short *processed, int width, int height,
                                const short *mask1, const short *mask2, const short *mask3, const short *mask4,
                                float w1, float w2, float w3, float w4);
void MP_showStructureDetection(const unsigned short *unprocessed, unsigned short *out, int width, int height,
                               const short *mask1, const short *mask2, const short *mask3, const short *mask4, float w1,
                               float w2, float w3, float w4, int colour1, int colour2, int colour3, int colour4);
void MP_showStructureLuminance(const unsigned short *unused, unsigned short *out, int width, int height,
                               const unsigned short *structure);
void MP_showStructureDetail(const unsigned short *unused, unsigned short *out, int width, int height,
                            const unsigned short *structure);
void MP_showStructureChrominance(const unsigned short *unused, unsigned short *out, int width, int height,
                                 const unsigned short *structure);

/* Channel, grey and colour-blend conversions of RGB48 pictures. */
void MP_UI_calcGreyConversion(const unsigned short *src, unsigned short *dst, int width, int height, float filter,
                              float strength);
void MP_UI_ChannelConvertLuminance(unsigned short *picture, int width, int height);
void MP_UI_ChannelConvertRedLuminance(unsigned short *picture, int width, int height);
void MP_UI_ChannelConvertGreenLuminance(unsigned short *picture, int width, int height);
void MP_UI_ChannelConvertBlueLuminance(unsigned short *picture, int width, int height);
void MP_UI_ChannelConvertColorMap(unsigned short *picture, int width, int height);
void MP_UI_ChannelConvertDifference(unsigned short *a, const unsigned short *b, int width, int height, float strength);
void MP_UI_HslBlend(int width, int height, const unsigned short *src, unsigned short *dst, int type, float opacity);
void MP_blendBufferIntensity(const unsigned short *a, unsigned short *b, int width, int height, float intensity);
float MP_calcRGBcongruenceFull(const unsigned short *a, const unsigned short *b, int width, int height);

/* Image quality estimators (single numbers steering optimisation). */
float MP_UI_CalcOptimizeSharpenValue(int width, int height, int step, const unsigned short *picture);
float MP_UI_CalcOptimizeGammaValue(int width, int height, const unsigned short *picture);
float MP_UI_CalcOptimizeColorValue(int width, int height, const unsigned short *picture);
float MP_UI_CalcOptimizeContrastValue(int width, int height, const unsigned short *picture);
float MP_UI_CalcQualityGammaValue(int width, int height, const unsigned short *picture);
float MP_UI_CalcQualityColorValue(int width, int height, const unsigned short *picture);
float MP_UI_CalcQualitySaturationValue(int width, int height, const unsigned short *picture, float exponent);
void MP_UI_CalcQualityDenoiseSharpenValue(int width, int height, const unsigned short *picture, unsigned short *display,
                                          int step, int detailTable, float *noise, float *sharpness, int log);
float MP_UI_CalcQualityDetailsValue(int width, int height, const unsigned short *picture);
void MP_UI_CalcQualityBrillanceBrightnessValue(int width, int height, const unsigned short *picture, float *brilliance,
                                               float *brightness);
float MP_UI_CalcDetailValue(int width, int height, const unsigned short *picture, int step);

/* Reverse-and-add, S = D + reverse(D), of n decimal digits (least
 * significant first); 1 when the sum has one more digit (out[n] = 1), else
 * 0. Byte form: one digit per byte; pairTable and carryTable are indexed by
 * (D[i] + 256 D[i+1]) + (D[n-1-i] + 256 D[n-2-i]) + carry and give the two
 * result digits (same packing) and the carry out. 4-bit form: digit i in byte
 * i / 2 (low nibble for even i); packedTable holds byte pairs (result byte,
 * carry) at index 2 x (d + 256 r + carry) for a packed byte d of D and the
 * packed byte r of the reversed number: 65536 pairs, 131072 bytes. */
int MP_MT_AddReverse(const unsigned char *in, unsigned char *out, int n, const unsigned short *pairTable,
                     const unsigned char *carryTable);
int MP_MT_AddReverse4Bit(const unsigned char *in, unsigned char *out, int n, const unsigned char *packedTable);
int MP_MT_AddReverse4BitThreads(const unsigned char *in, int n, unsigned char *out, const unsigned char *packedTable,
                                int chunks);

/* ---- artwork kernels: geometric transforms, warps, lens geometry ---- */
/* Each maps the output pixels back into the source (black outside, unless
 * the kernel wraps) and computes into the scratch buffer, so source and
 * destination may be one buffer (kernel signature; 0, or -1 when the scratch
 * buffer or a texture is missing, destination then untouched). */
/* RAW development geometry (no layer or geometry rows; p[8][0] switches the
 * automatic zoom that leaves no black border). */
/* Waves, kaleidoscope, glass pane (-1 also when texture slot 2 holds no
 * RGB48 structure texture), lens correction, chromatic aberration, border. */
/* Glow and light kernels: Gaussian aura and image bloom (-1 when memory is
 * missing; destination then untouched). */
/* Neon glow, fog band (-1 also when the chosen fog texture slot is empty),
 * light drawing. */
/* Drawing and relief painters: comic style, pencil and colour-pencil
 * drawing, wax relief, foil (-1 when memory is missing; destination then
 * untouched; source and destination may be the same picture). */
/* Polygon and tile artwork: Polygonize (works on the picture in its
 * destination; a separate source is copied in first), abstract painting,
 * photo mosaic, theme mosaic (-1 also when the theme sheet is missing); -1
 * when memory is missing, destination then untouched. */
/* Region and stroke painters: baroque oil painting (with wax relief), brush
 * drawing, brush strokes (-1 when memory is missing or the brush texture
 * slot holds no RGB48 texture; destination then untouched), hatching (-1
 * when the copy of the source for the layer blend can't be had; nothing
 * written then). Source and destination may be the same picture. */
/* Graphic colour effects: posterisation, psychedelic hue turn, pop-art tiles
 * (Psycho and Popart -1 when the scratch picture can't be had; destination
 * then untouched), colour solarisation; the Sin City looks. Source and
 * destination may be the same picture. */
/* The Mandelbrot set over the picture (the library's position-picker picture
 * at start-up); never fails. */
/* Moon (-1 when texture slot 1 holds no RGB24 texture or the scratch buffer
 * can't be had); snow and soap/air bubbles (-1 when the copy of the source
 * can't be had; nothing written then). */
/* Rain (-1 only when an in-place call needs the layer blend and the copy of
 * the source can't be had; a separate source is only read). */
/* Light effects: a lightning bolt along a line (-1 when the glow buffer or
 * the scratch picture can't be had), the glow and the lens flare of a light
 * source (-1 when the copy of the source can't be had), a rainbow arc, a
 * starry sky above a horizon (-1 when the star layer can't be had); nothing
 * is written on failure. Source and destination may be the same picture. */
/* Dissolve, soft relief and chalk drawing (-1 when memory is missing, or
 * for chalk when its paper texture slot is empty; nothing written then);
 * film frame and cubes over the picture (-1 when the texture slot is empty
 * or the scratch buffer can't be had). Source and destination may be the
 * same picture. */
/* Streak effects: Kirlian glow, fire and smoke (-1 when memory is missing;
 * the source is only read). */
/* Polar light, ornament (-1 when the scratch copy or density picture can't
 * be had), light frame and exposure fault (-1 when the texture slot is
 * empty or a buffer can't be had), bubble tea (-1 when a buffer can't be
 * had); the destination is untouched on -1. */


/* ---- sharpen kernels part 2 ---- */
/* Gradient sharpening, edge enhancers, oil paint, tilt-shift, focus, bokeh
 * and the contour-guided kernels (kernel signature; 0, or -1 when memory or,
 * for the bokeh kernels, the aperture texture is missing; destination then
 * untouched). Radii are limited to 500; in panorama mode the enhancers and
 * oil paint wrap their window columns. */
/* Aperture textures: slots 68..99 (blur) and 660..677 (light), RGB48. */
/* Need the local-contrast kernel; without it they change nothing (0). */
/* Aperture mask of a tw x th RGB48 shape: th rows of tw bytes (high byte of
 * green, turned by half a turn), then th left and th right extents (first
 * and last column >= 9; tw and 0 when none). Nothing when th < 1. */
void MP_prepare_calcPixelBokehBlur(const unsigned short *shape, unsigned char *mask, int tw, int th);
void MP_prepare_calcPixelBokehLight(const unsigned short *shape, unsigned char *mask, int tw, int th);

/* ---- colour kernels ---------------------------------------------------- */
/* Palettes and motifs, channel curves, saturation and hue, shadow and light
 * balance, RGB transforms: 0, or -1 when memory or a texture was missing. */
/* Photo styles, season and polarising filter: chains of other kernels over
 * a working copy, laid over the source at the end. 0, or -1 when the working
 * copy could not be had or a step failed (the destination is then untouched).
 * Time of day and the neighbourhood colour kernels: 0, or -1 without memory. */
/* Mean colour (0..1) of every fourth pixel of every fourth row; null outputs
 * are skipped. An empty picture reports white (1, 1, 1). */
void MP_GetWhiteValueFromPicture(const unsigned short *rgb, float *red, float *green, float *blue, float width,
                                 float height);
/* White factors of a picture: from the colour temperature when it is 0 or
 * more (or not a number), otherwise the measured mean colour squared. */
void MP_UI_GetWhiteValue(unsigned short *rgb, float *r, float *g, float *b, float temperature, float width,
                         float height);

/* ---- exposure-series merging and mask computation ---------------------- */
/* Exposure-series merging: alignment quality preset 0..3 (above 3 acts as 1),
 * and the weight-map brush's work buffer (malloc'ed, null when none). */
int MP_UI_SetAlignQualityValues(int quality);
/* The multi-pass settings that MP_UI_SetAlignQualityValues writes and the
 * series alignment reads: the most passes, the least summed improvement for
 * another pass, and whether (1) an exposure that no search of a pass improved
 * sits out the later passes. */
extern int MP_align_mulitpass_maxpasses;
extern float MP_align_multipass_minimumimprove;
extern int MP_align_skip_on_no_change;
extern void *MP_Brush_buffer;
/* Mask computation: the release of the pick picture of the selective
 * painter. */
void MP_UI_ReleaseCreateMaskBuffer(void);
/* Mask computation: the FX mask set through which a mask operator limits the
 * later operators of a stack (null / 0 while absent). Create keeps a complete
 * set of the same size and builds any other anew with a full mask (65535);
 * Free releases it. */
void MP_FXMaskBufferFree(void);
void MP_FXMaskBufferCreate(unsigned width, unsigned height);
unsigned short *MP_FXMaskBufferGetImage(void);
unsigned short *MP_FXMaskBufferGetMask(void);
unsigned short *MP_FXMaskBufferGetCalcBuffer(void);
int MP_FXMaskBufferGetWidth(void);
int MP_FXMaskBufferGetHeight(void);

/* ---- clone stencils (mask computation) --------------------------------- */
/* A stencil copies the disc around a source point onto the disc around a
 * target point with a soft rim. Points are fractions of the picture's width
 * and height, radii fractions of its shorter side; pictures are RGB48. A
 * stencil with a point outside 0..1 is skipped. A copy takes the radius as it
 * is and clips the disc to the picture (a radius that is not a finite number
 * skips the stencil); the search and its forbidden discs limit it to 0..1. */
/* The direction colour table; built once by MP_UI_Init. */
void MP_StencilSetupTables(void);
/* Copies the stencils 0..n-1 in order; nothing for null arrays or n <= 0.
 * dst and src may be one picture. */
void MP_UI_StencilCopyAll(int n, float *dstX, float *dstY, float *radius, float *srcX, float *srcY, int width,
                          int height, unsigned short *dst, unsigned short *src);
/* One stencil; 0, or -2 for a null picture. */
MP_NODISCARD int MP_UI_StencilCopy(int width, int height, unsigned short *dst, unsigned short *src, float tX, float tY,
                                   float radius, float sX, float sY);
/* Marks the disc (centre and radius as fractions) with 1 in a byte map of
 * width x height; 0, or -2 for a null map. */
MP_NODISCARD int MP_StencilSetForbidden(int width, int height, unsigned char *map, float cX, float cY, float radius);
/* The best source for stencil `index` of the n targets, away from all of
 * them, by comparing rim samples; scale < 1 searches a smaller copy. 0 found
 * (best point as fractions), -1 no memory, -2 an array, the picture or an
 * output missing (or index not below n), MP_STENCIL_NO_SOURCE target
 * outside 0..1 or no candidate, MP_CANCELLED when a cancel was requested;
 * the outputs are -1 in every case but 0 and -2. */
MP_NODISCARD int MP_MT_StencilFindBestMatch(int n, int index, float *dstX, float *dstY, float *radius, int width,
                                            float scale, int height, unsigned short *picture, float *bestX,
                                            float *bestY);
/* The local variation of src as a grey picture in dst (may be src), with
 * strength 0..1; nothing for a null picture. */
void MP_UI_StencilCalcVariationToBuffer(int width, int height, unsigned short *src, unsigned short *dst,
                                        float strength);

/* Exposure-series merging: the merge record of one exposure slot. */
typedef struct MP_HDR_DATA {
    int32_t width, height;
    uint16_t *picture[1];
    uint16_t *weightmap[1];
    int16_t *manualweightmap[1];
    int32_t synthetic[1];
    float exposureweight[1];
    float averageluminance[1];
    uint16_t *reference;
    uint16_t *result;
    uint16_t *depthmap;
    float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];
    float previewscalingfactor;
    float sigmoid;
    void *fibitmap;
} MP_HDR_DATA;
/* Integer weighted fusion of rows firstRow..endRow-1 of a job into its
 * result (nothing written without a result, a complete slot or memory);
 * the normalisation entry does nothing. */
void MP_UI_calcHDRfusion(MP_HDR_DATA *job, int firstRow, int endRow);
void MP_UI_normalizeWeightmaps(MP_HDR_DATA *job, int firstRow, int endRow, int flag);
/* Sigmoid of the dynamics value 0..1 (steepness, offset, the curve's values
 * at 0 and 1) and its picture with grid into an ARGB buffer (pitch in
 * pixels; -2 for a null buffer). */
void MP_calcHDRSigmoidCoefficients(float *steepness, float *offset, float *low, float *high, float dynamics);
int MP_UI_argb_paintHDRsigmoidCurve(uint32_t *argb, int width, int height, int pitch, float dynamics);
/* Per-pixel metric 0..6 of the floating-point fusion (0 for any other). */
float MP_calcHDRfusionMetricValue(int metric, float red, float green, float blue);
/* Floating-point fusion of rows firstRow..endRow-1 into the job's fibitmap
 * (a FreeImage FIT_RGBF bitmap of the job's size, bottom-up rows), then the
 * stretch of those rows to their brightness range and the HDR gamma; a flat
 * picture is not stretched. 0; -2 without a fitting bitmap; -1 when the work
 * rows cannot be had (nothing written). Progress in the given category. */
int MP_UI_calcHDRfusionIntegralf32toFiBitmap(MP_HDR_DATA *job, int firstRow, int endRow, int category);
/* The same fusion into the 16-bit result with integer weights (no stretch),
 * and a double-precision variant into fibitmap with its own stretch. */
void MP_UI_calcHDRfusionIntegral(MP_HDR_DATA *job, int firstRow, int endRow);
void MP_UI_calcHDRfusionf64toFiBitmap(MP_HDR_DATA *job, int firstRow, int endRow, int category);
/* Result maps over rows firstRow..endRow-1: false-colour brightness and
 * motion into result, the focus stack's depth into depthmap (inverted: 65535);
 * the dynamic-range ratio of EVmin, EVmax, EVmin2 (1 without a range). */
void MP_UI_calcMotionMap(MP_HDR_DATA *job, int firstRow, int endRow);
void MP_UI_calcDepthMapFusion(MP_HDR_DATA *job, int firstRow, int endRow, int invert);
double MP_UI_calcHDRDynamik(void *unused, float *low, float *high);
extern float EVmin, EVmax, EVmin2;
/* Weight maps shown and resized. Geometry after the four ignored ints: out
 * width, out height, out pitch, source width, source height, then the source
 * rectangle x0, y0, x1, y1 (exclusive). The grey preview of an effective
 * weight (ARGB), the colour overlay of up to three weights over an RGB48
 * picture (opacity 0: the picture, 1: the weights), the box-averaged rescale
 * of a signed map and the banded bilinear rescale of an unsigned buffer. */
void MP_UI_previewWeightmap(const uint16_t *weight, const int16_t *manual, uint32_t *out, int i0, int i1, int i2,
                            int i3, float outW, float outH, float outPitch, float srcW, float srcH, float x0, float y0,
                            float x1, float y1);
void MP_UI_previewWeightmapFusion(int outW, int outH, int outPitch, int srcW, int srcH, uint16_t *picture, float x0,
                                  float y0, float x1, float y1, float opacity, uint16_t *weight1, uint16_t *weight2,
                                  uint16_t *weight3, int16_t *manual1, int16_t *manual2, int16_t *manual3,
                                  uint32_t *out, int gamma);
void MP_MT_zoomWeightBufferInterpolate(uint16_t *src, uint16_t *dst, int i0, int i1, int i2, int i3, float outW,
                                       float outH, float outPitch, float srcW, float srcH, float x0, float y0, float x1,
                                       float y1);
/* Median-threshold bitmaps (one level byte per pixel, the picture's own
 * luminance quantiles), their box smoothing and congruence (share of equal
 * bytes, 0..1). The threshold fractions may be null. */
void MP_convertToMTB(uint16_t *picture, unsigned char *bitmap, int width, int height, float *lower, float *median,
                     float *upper);
void MP_convertToMTB2(uint16_t *picture, unsigned char *bitmap, int width, int height, float *lower, float *median,
                      float *upper);
void MP_convertToMTB4(uint16_t *picture, unsigned char *bitmap, int width, int height, float *lower, float *median,
                      float *upper);
void MP_convertToMTB6(uint16_t *picture, unsigned char *bitmap, int width, int height, float *lower, float *median,
                      float *upper);
void MP_convertToMTB12(uint16_t *picture, unsigned char *bitmap, int width, int height, float *lower, float *median,
                       float *upper);
void MP_smoothMTB(int n, int width, int height, unsigned char *bitmap, unsigned char *scratch);
void MP_smoothMTB4x4(int width, int height, unsigned char *bitmap, unsigned char *scratch);
void MP_smoothMTBNxN(int n, int width, int height, unsigned char *bitmap, unsigned char *scratch);
void MP_smoothmedianMTB3x3(int width, int height, unsigned char *bitmap, unsigned char *scratch);
float MP_calcMTBcongruence(unsigned char *a, unsigned char *b, int width, int height);
float MP_calcMTBcongruenceFull(unsigned char *a, unsigned char *b, int width, int height);
float MP_MT_calcMTBcongruenceFull(unsigned char *a, unsigned char *b, int width, int height);
float MP_UI_CalcImageCongruenceConstantSrc(unsigned char *reference, unsigned char *scratch, unsigned char *bitmap,
                                           uint16_t *picture, int width, int height);
float MP_UI_CalcImageCongruence(uint16_t *a, uint16_t *b, int width, int height);
int MP_UI_CalcImageCongruencePossible(uint16_t *picture, int width, int height);
/* Image stacking: adds the RGB48 picture to the 32-bit accumulator. */
int MP_UI_calcAddToStack(int width, int height, uint32_t *accumulator, uint16_t *picture);
/* Exposure-series merging: the alignment searches (0 improved, -1 memory,
 * -2 null picture, -3 flat, -4 already congruent, -5 no improvement). */
MP_NODISCARD int MP_UI_buildAlignmentScroll(unsigned char *work, uint16_t *reference, uint16_t *picture, int width,
                                            int height, float *before, float unused, float radius, float *after,
                                            int *x0, int *y0, int *x1, int *y1, unsigned char *referenceBitmap);
MP_NODISCARD int MP_UI_buildAlignmentRotate(int pass, unsigned char *work, uint16_t *reference, uint16_t *picture,
                                            int width, int height, float u1, float u2, float u3, int interpolate,
                                            float *before, float *after, int *x0, int *y0, int *x1, int *y1,
                                            unsigned char *referenceBitmap);
MP_NODISCARD int MP_UI_buildAlignmentZoom(int pass, unsigned char *work, uint16_t *reference, uint16_t *picture,
                                          int width, int height, float u1, float u2, int interpolate, float *before,
                                          float *after, int *x0, int *y0, int *x1, int *y1,
                                          unsigned char *referenceBitmap);
MP_NODISCARD int MP_UI_buildAlignmentDetail(unsigned char *work, uint16_t *reference, uint16_t *picture, int width,
                                            int height, int interpolate, float strength, float radiusPercent,
                                            float minimumMatch, int cellSize, float *before, float *after,
                                            unsigned char *referenceBitmap);
MP_NODISCARD int MP_UI_buildAlignmentMicroDetail(unsigned char *work, uint16_t *reference, uint16_t *picture, int width,
                                                 int height, int interpolate, float *before, float *after,
                                                 unsigned char *referenceBitmap);
/* Exposure-series merging: de-ghosting, re-exposure, luminance map, map zoom. */
MP_NODISCARD int MP_CalcDeGhost(int width, int height, int fullWidth, int fullHeight, uint16_t *picture,
                                unsigned char *referenceBitmap, float strength, int16_t *previewManual,
                                int16_t *fullManual);
/* Row bands firstRow..endRow-1 of a merge record. The sum of the manual
 * weights through MP_mwtemp_table: per pixel, with f the largest
 * non-negative table value of the slots' manual weights and s the sum of the
 * halved magnitudes of the negative ones, max(0, min(s, 32767) - f) into the
 * record's depthmap (one value per pixel). The luminance balance: each pixel
 * of the slot's picture moves toward the brightness of the reference, by
 * l = manual weight / 16383, with the factor (reference sum / pixel sum) x
 * min(l, 1) + (l <= 1 ? 1 - l : 0), every value kept within 0..65535; a
 * pixel whose values sum to 0 stays. Nothing without the pictures or maps
 * they read and write. The whole-picture balance entry does nothing and
 * returns 0. */
void MP_task_CalcDeGhostSumManualWeights(MP_HDR_DATA *job, int firstRow, int endRow);
void MP_task_CalcDeGhostLuminanceBalance(MP_HDR_DATA *job, int firstRow, int endRow);
int MP_CalcDeGhostLuminanceBalance(void);
MP_NODISCARD int MP_UI_OptimizeSingleExpose(int fullWidth, int fullHeight, int previewWidth, int previewHeight,
                                            uint16_t *full, uint16_t *unused, float current, float target,
                                            uint16_t *preview);
void MP_UI_calcHDRLuminanceMap(MP_HDR_DATA *data, int firstRow, int endRow);
void MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(int16_t *src, int16_t *dst, int i0, int i1, int i2, int i3,
                                                      float dstW, float dstH, float dstStride, float srcW, float srcH,
                                                      float x0, float y0, float x1, float y1);

/* ---- exposure alignment, de-ghosting, brushes, re-exposure -------------
 * De-ghost bitmaps: 0 dark, 1 bright, 2 don't care (whole picture: the 45 %
 * and 55 % luminance quantiles; local: the same within a small window). The
 * thresholds may be null. */
void MP_convertToDeGhostMTB(uint16_t *picture, unsigned char *bitmap, int width, int height, float *t45, float *t55);
void MP_convertToDeGhostMTBlocal(uint16_t *picture, unsigned char *bitmap, int width, int height, float *t45,
                                 float *t55);
void MP_UI_SetDeGhostLocalMethod(int method);
/* Weight-map brushes on signed 16-bit maps (shape: MP_UI_GetBrushTypeMode),
 * and the brush cursor image in MP_Brush_buffer (width x height ARGB; 0, or
 * -1 when it cannot be had). */
void MP_UI_BrushPaint(int width, int height, int16_t *map, float x, float y, float radius, float value);
void MP_UI_BrushSmooth(int width, int height, int16_t *map, float x, float y, float radius);
void MP_UI_BrushFlat(int width, int height, int16_t *map, float x, float y, float radius);
MP_NODISCARD int MP_UI_BrushGenerateToBuffer(int width, int height, int red, int green, int blue, float opacity);
/* Re-exposure curve of exponent (1.5 - p[1][0])^1.3 / (1.5 - p[0][0])^1.3
 * (0, -1 without memory), and the latitude curve painters (-2 for a null
 * buffer). */
MP_NODISCARD int MP_calcOptimizeReExposePicture(int width, int height, uint16_t *src, uint16_t *dst, int, int,
                                                MP_Params *params);
int MP_UI_argb_paintOptimizeLatitudeExponent(uint32_t *argb, int width, int height, int pitch, float exponent);
int MP_UI_paintOptimizeLatitudeExponent(uint16_t *rgb, int width, int height, int pitch, float exponent);

/* ---- the library lock --------------------------------------------------
 * Library operations are not re-entrant (file-level task blocks, shared
 * tables, one scratch buffer), yet they are started from the GUI, loader,
 * batch, RAW-preview and alignment threads. Every entry point that touches
 * shared state holds this one recursive lock, so two operations never
 * overlap. Task functions running on the pool never take it (their caller
 * holds it while it waits for them). */
void MP_LibLock(void);
void MP_LibUnlock(void);

/* ---- tone-mapping operators --------------------------------------------
 * Local operators on a bilateral luminance window (radius p[0][0], strength
 * p[1][0], light compression p[2][0], masking curve row 5, layer blend row 6,
 * selective geometry row 7), the iterative chain and multi-scale Retinex.
 * Source and destination may be one buffer; -1 when a buffer is missing
 * (destination untouched). */

/* ---- the task layer ------------------------------------------------------
 * The library runs its row stripes and reports its progress through a small
 * table of entries that the layer above it fills at start (the engine's task
 * layer installs its thread pool and progress sink as the program loads), so
 * the library itself calls nothing above it. */
typedef struct TaskFuncParams {
    int32_t x_start, x_end;  /* column range, end exclusive */
    int32_t y_start, y_end;  /* row range, end exclusive */
    int32_t aux1, aux2;      /* free values of the caller */
    void *auxbuf1, *auxbuf2; /* free pointers of the caller */
    MP_Params *params;       /* the kernel's parameter block */
    void *vars;              /* the calling source file's TaskParamsV */
} TaskFuncParams;

typedef void (*MP_TaskFunc)(TaskFuncParams);

typedef struct MP_TaskLayer {
    void (*add_task)(MP_TaskFunc fn, TaskFuncParams p); /* posts one task */
    void (*wait_tasks)(void);                           /* joins every posted task */
    void (*add_message)(int category, float progress);  /* one progress message */
} MP_TaskLayer;

/* Installs the table (kept by pointer: it lives as long as the program) and
 * returns the one installed before. With none (null), a task runs at once on
 * the calling thread, the wait returns at once and progress is dropped; the
 * first task posted so says so on stderr. */
const MP_TaskLayer *MP_SetTaskLayer(const MP_TaskLayer *layer);

/* The library's own entries into the installed table. */
void C_AddTask(MP_TaskFunc fn, TaskFuncParams p);
void C_WaitTasks(void);

/* Progress entry: category, fraction done 0..1. */
void C_AddMessage(int category, float progress);

#ifdef __cplusplus
} /* extern "C" */
#endif

/* ---------------------------------------------------------------- selective painting
 * The one plain record through which the selective painting window hands its masks,
 * their parameters, the three pictures and the current brush to the library. It owns
 * none of the buffers it points to and holds nothing a memory copy would break, so
 * readers (the post-processing pass, the RAW distortion of the masks) copy it whole and
 * change their copy only. Every array is indexed by the mask's sub-type index. */
#define MP_SEPA_STANDARD_MASKS 14
#define MP_SEPA_COMPOSITE_MASKS 4
#define MP_SEPA_TEXTURE_MASKS 16

#ifdef __cplusplus
struct SSePa_Brush;
namespace Helper {
class CSize;
}
#endif

typedef struct SSePa_Data {
    int iBrushPosX; /* brush centre in mask pixels; negative = the whole picture */
    int iBrushPosY;
    float fBrushSizeRel; /* brush diameter / 1024, 0..1; half-side of the work square = (int)(x * 512) */
    int iImageWidth;
    int iImageHeight;
    unsigned short *pHDRImage;    /* the series' unfiltered working picture, RGB48 */
    unsigned short *pSourceImage; /* the filter stack's output, where the effects start */
    unsigned short *pDestImage;   /* where the effects engine writes */
    int iMaskWidth;
    int iMaskHeight;
    unsigned short *pStandardMask[MP_SEPA_STANDARD_MASKS];
    int bStandardActive[MP_SEPA_STANDARD_MASKS];
    float fStandardIntensity[MP_SEPA_STANDARD_MASKS];
    unsigned short *pCompositeMask[MP_SEPA_COMPOSITE_MASKS];
    unsigned short *pCompositeImage[MP_SEPA_COMPOSITE_MASKS];
    int bCompositeActive[MP_SEPA_COMPOSITE_MASKS];
    float fCompositeIntensity[MP_SEPA_COMPOSITE_MASKS];
    float fCOM_Zoom[MP_SEPA_COMPOSITE_MASKS];    /* 0.5..1.5 */
    float fCOM_ScrollH[MP_SEPA_COMPOSITE_MASKS]; /* -1..1 */
    float fCOM_ScrollV[MP_SEPA_COMPOSITE_MASKS]; /* -1..1 */
    int bCOM_Tiling[MP_SEPA_COMPOSITE_MASKS];
    float fCOM_Luminance[MP_SEPA_COMPOSITE_MASKS]; /* 0.1..1.9 */
    int bCOM_AutoAspect[MP_SEPA_COMPOSITE_MASKS];
    float fCOM_Aspect[MP_SEPA_COMPOSITE_MASKS]; /* 0.1..1.9 */
    int iCOM_OriginalWidth[MP_SEPA_COMPOSITE_MASKS];
    int iCOM_OriginalHeight[MP_SEPA_COMPOSITE_MASKS];
    int iCompositeLayerFX[MP_SEPA_COMPOSITE_MASKS];
    unsigned short *pTextureMask[MP_SEPA_TEXTURE_MASKS];
    int bTextureActive[MP_SEPA_TEXTURE_MASKS];
    float fTextureIntensity[MP_SEPA_TEXTURE_MASKS];
    int iTXT_TextureIdx[MP_SEPA_TEXTURE_MASKS];    /* -1 = none */
    float fTXT_Scale[MP_SEPA_TEXTURE_MASKS];       /* 1..10 */
    float fTXT_Specularity[MP_SEPA_TEXTURE_MASKS]; /* 1..256 */
    float fTXT_Luminance[MP_SEPA_TEXTURE_MASKS];   /* 0..2 */
    float fTXT_Contrast[MP_SEPA_TEXTURE_MASKS];    /* -1..1 */
    float fTXT_GammaR[MP_SEPA_TEXTURE_MASKS];      /* 0..1 */
    float fTXT_GammaG[MP_SEPA_TEXTURE_MASKS];
    float fTXT_GammaB[MP_SEPA_TEXTURE_MASKS];
    float fTXT_ImageStructure[MP_SEPA_TEXTURE_MASKS]; /* 0..2 */
    float fTXT_DistortH[MP_SEPA_TEXTURE_MASKS];       /* -1..1 */
    float fTXT_DistortV[MP_SEPA_TEXTURE_MASKS];       /* -1..1 */
    float fTXT_ColorSource[MP_SEPA_TEXTURE_MASKS];    /* 0..1 */
    int iTextureLayerFX[MP_SEPA_TEXTURE_MASKS];
#ifdef __cplusplus
    SSePa_Data() { Reset(); }
    /* Everything empty: no pictures, no masks, no brush (the whole picture), no textures. */
    void Reset()
    {
        iBrushPosX = iBrushPosY = -1;
        fBrushSizeRel = 0.0f;
        iImageWidth = iImageHeight = iMaskWidth = iMaskHeight = 0;
        pHDRImage = pSourceImage = pDestImage = nullptr;
        for (int i = 0; i < MP_SEPA_STANDARD_MASKS; ++i) {
            pStandardMask[i] = nullptr;
            bStandardActive[i] = 0;
            fStandardIntensity[i] = 0.0f;
        }
        for (int i = 0; i < MP_SEPA_COMPOSITE_MASKS; ++i) {
            pCompositeMask[i] = pCompositeImage[i] = nullptr;
            bCompositeActive[i] = bCOM_Tiling[i] = bCOM_AutoAspect[i] = 0;
            iCOM_OriginalWidth[i] = iCOM_OriginalHeight[i] = iCompositeLayerFX[i] = 0;
            fCompositeIntensity[i] = fCOM_Zoom[i] = fCOM_ScrollH[i] = fCOM_ScrollV[i] = 0.0f;
            fCOM_Luminance[i] = fCOM_Aspect[i] = 0.0f;
        }
        for (int i = 0; i < MP_SEPA_TEXTURE_MASKS; ++i) {
            pTextureMask[i] = nullptr;
            bTextureActive[i] = iTextureLayerFX[i] = 0;
            iTXT_TextureIdx[i] = -1;
            fTextureIntensity[i] = fTXT_Scale[i] = fTXT_Specularity[i] = fTXT_Luminance[i] = 0.0f;
            fTXT_Contrast[i] = fTXT_GammaR[i] = fTXT_GammaG[i] = fTXT_GammaB[i] = 0.0f;
            fTXT_ImageStructure[i] = fTXT_DistortH[i] = fTXT_DistortV[i] = fTXT_ColorSource[i] = 0.0f;
        }
    }
    /* Defined on the window's side (they take its size and brush types). */
    void SetImageResolution(const Helper::CSize &size);
    void SetMaskResolution(const Helper::CSize &size);
    void SetBrush(const SSePa_Brush &brush);
#endif
} SSePa_Data;

#ifdef __cplusplus
extern "C" {
#endif
/* Renders everything the selective painting window has painted: 0 on success, -2 when
 * the record or one of its three pictures is null, -1 when a work buffer cannot be had
 * (nothing is touched in either case). */
MP_NODISCARD int MP_UI_CalcSPEffects(SSePa_Data *data);
#ifdef __cplusplus
} /* extern "C" */
static_assert(__is_trivially_copyable(SSePa_Data) && __is_standard_layout(SSePa_Data),
              "SSePa_Data is copied with a plain memory copy");
#endif

#ifdef __cplusplus
/* Holds the library lock for one scope. */
struct MP_LibGuard {
    MP_LibGuard() { MP_LibLock(); }
    ~MP_LibGuard() { MP_LibUnlock(); }
    MP_LibGuard(const MP_LibGuard &) = delete;
    MP_LibGuard &operator=(const MP_LibGuard &) = delete;
};
static_assert(offsetof(MP_Params, p) == 480, "MP_Params.p offset");
static_assert(offsetof(MP_Params, lx) == 11744, "MP_Params.lx offset");
static_assert(offsetof(MP_Params, lx_max) == 13746, "MP_Params.lx_max offset");
static_assert(offsetof(MP_Params, depthmapheight) == 13752, "MP_Params.depthmapheight offset");
static_assert(sizeof(void *) != 8 || sizeof(MP_Params) == 13768, "MP_Params size (64-bit)");
#else
_Static_assert(offsetof(MP_Params, p) == 480, "MP_Params.p offset");
_Static_assert(offsetof(MP_Params, lx) == 11744, "MP_Params.lx offset");
_Static_assert(sizeof(void *) != 8 || sizeof(MP_Params) == 13768, "MP_Params size (64-bit)");
#endif

#endif /* MP_CALC_H */
