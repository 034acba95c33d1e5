// The library's settings, flags and start-up / shutdown.
//
// One global per setting, read and written through MP_UI_Set / MP_UI_Get pairs.
// Settings are single words written whole and polled from other threads (the
// task layer reads the cancel flag before each task), so the accessors use
// relaxed atomic loads and stores: free on the hardware, and visible as such to
// the thread sanitizer.
#include "MP_calc.h"
#include "artwork/mp_artwork.h"
#include "core/mp_core.h"
#include "core/mp_settings.h"
#include "core/mp_tables.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// T is deduced from the global, and the pointer form of __atomic_load takes int, float and double
// alike, so one helper serves every setting. Relaxed order covers the single word only: a reader
// that sees a new value in one setting may still see an old value in another.
template <class T>
inline T ld(const T &v)
{
    T r;
    __atomic_load(&v, &r, __ATOMIC_RELAXED);
    return r;
}

// T is deduced from both arguments, so they must have exactly the same type. That is why
// MP_UI_SetTestModeAbsolut casts its int to uint32_t before storing.
template <class T>
inline void st(T &v, T x)
{
    __atomic_store(&v, &x, __ATOMIC_RELAXED);
}

// The mask drops everything above the wanted byte, including the sign bits of a negative colour.
// For 0xFF8528 a shift of 8 gives 0x85.
inline int channel(int c, int shift) { return (c >> shift) & 0xFF; }
// Nothing is masked here, so each argument must already lie in 0..255; a larger value would spill
// into the neighbouring channel.
inline int pack(int r, int g, int b) { return (r << 16) | (g << 8) | b; }

} // namespace

extern "C" {

// ---- the globals, with their values at load -------------------------------
int MP_calcmode = 0;
int MP_idealThreadCount = 32;
int MP_idealThreadMultiplier = 1;
// Indexed by calculation mode. While entries 2 and 3 are zero, MP_UI_SetCalcMode turns both OpenCL
// requests into the CPU mode.
double MP_maxmemallocsize[4] = {0.0, 0.0, 0.0, 0.0};


int MP_sliderischangedcolor = 0xFF8528;
int MP_linecolor = 0x8F8F8F;
int MP_fillcolor = 0x9F9F9F;
int MP_bordercolor = 0x3F3F3F;

float MP_GlobalCalculationProgress = 0.0f;

int MP_deghostlocalmethod = 0;

// These are the weights of preset 2; they hold until MP_UI_Init selects preset 1.
float MP_LuminanzConv[3] = {0.2125f, 0.7154f, 0.0721f};

int MP_ToneMappingStyleIterations = 4;
float MP_ToneMappingStyleSoftness = 3.0f;
float MP_ToneMappingStyleSoftpow = 1.0f;
int MP_ToneMappingStyleDetail = 0;
float MP_ToneMappingStyleBrightness = 0.0f;
float MP_ToneMappingStyleBrillance = 0.0f;
float MP_ToneMappingStyleShadows = 0.0f;
float MP_ToneMappingStyleLights = 0.0f;
float MP_ToneMappingStyleNormShadows = 0.0f;
float MP_ToneMappingStyleNormLights = 0.0f;
float MP_ToneMappingStyleAura = 0.0f;
float MP_ToneMappingStyleColor = 0.0f;

int MP_POIactive = 0;
float MP_POIposx = 0.5f;
float MP_POIposy = 0.5f;
float MP_POIsize = 0.1f;

uint32_t MP_testmode = 0;
char MP_texturePath[MP_TEXTUREPATH_SIZE] = {0};
unsigned short MP_pic_mandelbrot[MP_MANDELBROT_SIZE * MP_MANDELBROT_SIZE * 3];

// ---- plain settings: the setter stores, the getter returns ----------------
#define MP_SETTING(T, g, init, setter, getter)                                                                         \
    T g = init;                                                                                                        \
    void setter(T v) { st(g, v); }                                                                                     \
    T getter(void) { return ld(g); }
// The last argument is an expression pasted into the setter, where it can use the parameter v. The
// getter therefore returns the limited value, which may differ from what the caller passed.
#define MP_LIMITED_SETTING(T, g, init, setter, getter, stored)                                                         \
    T g = init;                                                                                                        \
    void setter(T v) { st(g, stored); }                                                                                \
    T getter(void) { return ld(g); }
#include "core/mp_settings.def"
#undef MP_SETTING
#undef MP_LIMITED_SETTING

// ---- settings with a limit or a derivation --------------------------------
void MP_UI_SetIdealThreadCount(int n) { st(MP_idealThreadCount, n <= 0 ? 1 : n); }
int MP_UI_GetIdealThreadCount(void) { return ld(MP_idealThreadCount); }

// A request for an unusable device steps down: GPU to OpenCL on the CPU, then to plain CPU. The
// check happens only at this call, so the memory sizes must be stored first, and a size changed
// later does not revisit the mode. With sizes {0, 0, 2e9, 0} a GPU request ends as
// MP_CALCMODE_OPENCL_CPU.
void MP_UI_SetCalcMode(int mode)
{
    int chosen;
    switch (mode) {
    case MP_CALCMODE_CPU: chosen = MP_CALCMODE_CPU; break;
    case MP_CALCMODE_OPENCL_CPU:
        chosen = ld(MP_maxmemallocsize[2]) > 0.0 ? MP_CALCMODE_OPENCL_CPU : MP_CALCMODE_CPU;
        break;
    case MP_CALCMODE_OPENCL_GPU:
        if (ld(MP_maxmemallocsize[3]) > 0.0)
            chosen = MP_CALCMODE_OPENCL_GPU;
        else if (ld(MP_maxmemallocsize[2]) > 0.0)
            chosen = MP_CALCMODE_OPENCL_CPU;
        else
            chosen = MP_CALCMODE_CPU;
        break;
    default: return; // unknown modes leave the choice as it is
    }
    // The choice is built in a local and stored once, so a polling thread does not see a half-made
    // decision.
    st(MP_calcmode, chosen);
}
int MP_UI_GetCalcMode(void) { return ld(MP_calcmode); }

// The mode indexes a four-entry table: a mode outside 0..3 is ignored by the
// setter and reads as "unusable" (0) from the getters.
void MP_UI_SetMaxMemAllocSize(int mode, double bytes)
{
    if (mode < 0 || mode > 3)
        return;
    st(MP_maxmemallocsize[mode], bytes);
}
double MP_UI_GetMaxMemAllocSize(int mode)
{
    if (mode < 0 || mode > 3)
        return 0.0;
    return ld(MP_maxmemallocsize[mode]);
}
// A size of 1.2e9 bytes gives 100.0; a mode outside the table gives 0.0 through the getter.
double MP_UI_GetMegapixelMaxMemAllocSize(int mode) { return MP_UI_GetMaxMemAllocSize(mode) / 12.0 / 1000000.0; }

int MP_UI_GetDeGhostLocalMethod(void) { return ld(MP_deghostlocalmethod); }

void MP_UI_SetTMEdgeProtectExponentBySliderValue(float slider)
{
    // The raw slider value is kept next to the exponent derived from it. Slider 0 gives exponent
    // 1.0 and slider 1 gives 0.3, so a higher slider means a smaller exponent. The two stores are
    // separate, and a reader may briefly see a new slider with the old exponent.
    st(MP_TMEdgeProtectExponentSlider, slider);
    st(MP_TMEdgeProtectExponent, powf(slider, 0.4f) * -0.7f + 1.0f);
}

// ---- display colours -------------------------------------------------------
void MP_UI_SetLineColor(int c) { st(MP_linecolor, c); }
void MP_UI_SetFillColor(int c) { st(MP_fillcolor, c); }
void MP_UI_SetBorderColor(int c) { st(MP_bordercolor, c); }

// Multiplying before dividing keeps the fraction in integer arithmetic; 150 / 100 on its own would
// be 1. Channel 0x8F (143) at 150/100 becomes 214, and at 3/1 it becomes 429, which is cut to 255
// so that pack gets a valid byte.
static int scaleColor(int c, int mul, int div)
{
    int r = channel(c, 16) * mul / div, g = channel(c, 8) * mul / div, b = channel(c, 0) * mul / div;
    return pack(r > 255 ? 255 : r, g > 255 ? 255 : g, b > 255 ? 255 : b);
}

// Each channel is shifted on its own, because shifting the whole word would move the low bit of
// one channel into the top of the next.
static int halveColor(int c) { return pack(channel(c, 16) >> 1, channel(c, 8) >> 1, channel(c, 0) >> 1); }

int MP_UI_GetLineColor(int mode)
{
    // The colour is loaded once, so all three channels come from the same stored value even if
    // another thread changes it meanwhile.
    const int c = ld(MP_linecolor);
    switch (mode) {
    case 0: return halveColor(c);
    case 2: return scaleColor(c, 150, 100);
    case 3: return scaleColor(c, 3, 1);
    default: return c;
    }
}

// Unlike the line colour, mode 3 has no brighter variant here and returns the colour unchanged, as
// does any mode other than 0 and 2.
static int fillOrBorder(int c, int mode)
{
    if (mode == 0)
        return halveColor(c);
    if (mode == 2)
        return scaleColor(c, 150, 100);
    return c;
}

int MP_UI_GetFillColor(int mode) { return fillOrBorder(ld(MP_fillcolor), mode); }
int MP_UI_GetBorderColor(int mode) { return fillOrBorder(ld(MP_bordercolor), mode); }

// Mixes 70 parts of the slider colour with 30 parts of the background. The weights add up to 100,
// so no channel can exceed 255 and no clamp is needed. 0xFF8528 over 0x2E2E2E gives 192, 106, 41,
// which is 0xC06A29.
int MP_UI_GetSliderIsChangedColor(void)
{
    const int s = ld(MP_sliderischangedcolor), bg = MP_UI_GetBackgroundColor();
    int out[3];
    for (int k = 0; k < 3; ++k) {
        // The shift runs 16, 8, 0, so out[] is filled in the red, green, blue order that pack
        // expects.
        const int shift = 16 - 8 * k;
        out[k] = (70 * channel(s, shift) + 30 * channel(bg, shift)) / 100;
    }
    return pack(out[0], out[1], out[2]);
}

int MP_UI_GetCheckerBoardColor(int level)
{
    // level acts as a percentage. Limiting it before the multiplication below keeps base * level
    // far from integer overflow, since base is at most 157.
    level = mp_clampi(level, 0, 1000);
    const int bg = MP_UI_GetBackgroundColor();
    int out[3];
    for (int k = 0; k < 3; ++k) {
        // Half the background channel plus a fixed 30. For 0x2E (46) base is 53; level 200 then
        // gives 106, and level 500 gives 265, which is clamped to 255.
        const int base = (50 * channel(bg, 16 - 8 * k) + 3000) / 100;
        out[k] = mp_clampi(base * level / 100, 0, 255);
    }
    return pack(out[0], out[1], out[2]);
}

// ---- luminance weights -----------------------------------------------------
static bool luminancePreset(int type, float *r, float *g, float *b)
{
    // Each preset adds up to 1. An unknown type leaves the outputs unwritten, so callers must test
    // the result before reading them.
    switch (type) {
    case 1: *r = 0.3333f, *g = 0.3334f, *b = 0.3333f; return true;
    case 2: *r = 0.2125f, *g = 0.7154f, *b = 0.0721f; return true;
    case 3: *r = 0.299f, *g = 0.587f, *b = 0.114f; return true;
    default: return false;
    }
}

// Three independent stores: a reader running at the same time can get a mix of old and new
// weights.
static void storeLuminance(float r, float g, float b)
{
    st(MP_LuminanzConv[0], r);
    st(MP_LuminanzConv[1], g);
    st(MP_LuminanzConv[2], b);
}

void MP_UI_SetLuminanzConv(int type)
{
    float r, g, b;
    if (luminancePreset(type, &r, &g, &b))
        storeLuminance(r, g, b);
}

void MP_UI_GetLuminanzConvFromType(int type, float *r, float *g, float *b)
{
    // The preset goes into locals first, because luminancePreset writes through its pointers
    // unchecked while callers of this function may pass null for weights they don't want. An
    // unknown type leaves the caller's variables as they were.
    float pr, pg, pb;
    if (!luminancePreset(type, &pr, &pg, &pb))
        return;
    if (r)
        *r = pr;
    if (g)
        *g = pg;
    if (b)
        *b = pb;
}

void MP_UI_SetLuminanzConvRGB(float r, float g, float b)
{
    const float s = r + g + b;
    // Scales the weights to a sum of 1: 2, 1, 1 becomes 0.5, 0.25, 0.25. The test avoids a
    // division by zero; a sum that is not positive is stored as given.
    if (s > 0.0f) {
        r /= s;
        g /= s;
        b /= s;
    }
    storeLuminance(r, g, b);
}

void MP_UI_GetLuminanzConvRGB(float *r, float *g, float *b)
{
    if (r)
        *r = ld(MP_LuminanzConv[0]);
    if (g)
        *g = ld(MP_LuminanzConv[1]);
    if (b)
        *b = ld(MP_LuminanzConv[2]);
}

// ---- tone-mapping style parameters ---------------------------------------
void MP_UI_SetToneMappingStyleModeParameters(int iterations, float softness, float softpow, int detail,
                                             float brightness, float brillance, float shadows, float lights,
                                             float normshadows, float normlights, float aura, float color)
{
    // The values are stored without any range check, one word at a time, so the twelve parameters
    // do not change as a unit for other threads.
    st(MP_ToneMappingStyleIterations, iterations);
    st(MP_ToneMappingStyleSoftness, softness);
    st(MP_ToneMappingStyleSoftpow, softpow);
    st(MP_ToneMappingStyleDetail, detail);
    st(MP_ToneMappingStyleBrightness, brightness);
    st(MP_ToneMappingStyleBrillance, brillance);
    st(MP_ToneMappingStyleShadows, shadows);
    st(MP_ToneMappingStyleLights, lights);
    st(MP_ToneMappingStyleNormShadows, normshadows);
    st(MP_ToneMappingStyleNormLights, normlights);
    st(MP_ToneMappingStyleAura, aura);
    st(MP_ToneMappingStyleColor, color);
}

void MP_UI_GetToneMappingStyleModeParameters(int *iterations, float *softness, float *softpow, int *detail,
                                             float *brightness, float *brillance, float *shadows, float *lights,
                                             float *normshadows, float *normlights, float *aura, float *color)
{
    // Each output is optional; a null pointer skips that parameter.
    if (iterations)
        *iterations = ld(MP_ToneMappingStyleIterations);
    if (softness)
        *softness = ld(MP_ToneMappingStyleSoftness);
    if (softpow)
        *softpow = ld(MP_ToneMappingStyleSoftpow);
    if (detail)
        *detail = ld(MP_ToneMappingStyleDetail);
    if (brightness)
        *brightness = ld(MP_ToneMappingStyleBrightness);
    if (brillance)
        *brillance = ld(MP_ToneMappingStyleBrillance);
    if (shadows)
        *shadows = ld(MP_ToneMappingStyleShadows);
    if (lights)
        *lights = ld(MP_ToneMappingStyleLights);
    if (normshadows)
        *normshadows = ld(MP_ToneMappingStyleNormShadows);
    if (normlights)
        *normlights = ld(MP_ToneMappingStyleNormLights);
    if (aura)
        *aura = ld(MP_ToneMappingStyleAura);
    if (color)
        *color = ld(MP_ToneMappingStyleColor);
}

// ---- point of interest -----------------------------------------------------
void MP_UI_SetPOIData(int active, float x, float y, float size)
{
    // The active value is stored as given, while position and size are limited to 0..1, so an x of
    // 1.3 reads back as 1.0.
    st(MP_POIactive, active);
    st(MP_POIposx, mp_clampf(x, 0.0f, 1.0f));
    st(MP_POIposy, mp_clampf(y, 0.0f, 1.0f));
    st(MP_POIsize, mp_clampf(size, 0.0f, 1.0f));
}

void MP_UI_GetPOIData(int *active, float *x, float *y, float *size)
{
    if (active)
        *active = ld(MP_POIactive);
    if (x)
        *x = ld(MP_POIposx);
    if (y)
        *y = ld(MP_POIposy);
    if (size)
        *size = ld(MP_POIsize);
}

// ---- global progress: rises monotonically until reset --------------------
void MP_UI_SetGlobalCalculationProgress(float p)
{
    float v = mp_clampf(p, 0.0f, 1.0f); // not const: clang wants a plain pointer for the desired value
    float cur = ld(MP_GlobalCalculationProgress);
    // A failed exchange reloads cur with the present value, and v > cur is then tested again. If
    // 0.4 and 0.6 arrive together, the thread with 0.4 either stores first or finds 0.6 and gives
    // up, so the larger value stays. A plain load, compare and store could let 0.4 overwrite 0.6.
    while (v > cur && !__atomic_compare_exchange(&MP_GlobalCalculationProgress, &cur, &v, false, __ATOMIC_RELAXED,
                                                 __ATOMIC_RELAXED)) {
    }
}

float MP_UI_GetGlobalCalculationProgress(void) { return mp_clampf(ld(MP_GlobalCalculationProgress), 0.0f, 1.0f); }

// The setter cannot lower the value, so a new run has to start with this call. A late report from
// an earlier run that arrives after the reset would raise the progress again.
void MP_UI_ResetGlobalCalculationProgress(void) { st(MP_GlobalCalculationProgress, 0.0f); }

// ---- test bits ---------------------------------------------------------------
void MP_UI_SetTestMode(int bit)
{
    // Shifting a 32-bit value by a negative count or by 32 and more is undefined, so such bits are
    // ignored.
    if (bit < 0 || bit > 31)
        return;
    // The atomic OR keeps both bits when two threads set different ones at once; a separate load
    // and store could lose one. Bits are only added here, and clearing them takes
    // MP_UI_SetTestModeAbsolut.
    __atomic_fetch_or(&MP_testmode, uint32_t(1) << bit, __ATOMIC_RELAXED);
}

void MP_UI_SetTestModeAbsolut(int word) { st(MP_testmode, uint32_t(word)); }

int MP_UI_GetTestMode(int bit)
{
    if (bit < 0 || bit > 31)
        return 0;
    // Returns the masked bit in place, not 1: bit 4 reads as 16, and bit 31 comes out negative.
    // Compare the result with zero rather than with 1 or by > 0.
    return int(ld(MP_testmode) & (uint32_t(1) << bit));
}

// ---- start-up and shutdown -------------------------------------------------
int MP_UI_Init(const char *texturePath, int idealThreadCount)
{
    // MP_UI_CalcZoomTable, called further down, creates its own MP_LibGuard while this one is
    // alive, so the guard has to allow nesting on one thread.
    MP_LibGuard guard;

    // The path is only kept for reference; copy it bounded and always terminated.
    if (texturePath) {
        strncpy(MP_texturePath, texturePath, MP_TEXTUREPATH_SIZE - 1);
        // strncpy writes no terminator when the path fills the whole count, so the last byte is
        // set by hand.
        MP_texturePath[MP_TEXTUREPATH_SIZE - 1] = '\0';
    } else {
        MP_texturePath[0] = '\0';
    }

    MP_UI_SetIdealThreadCount(idealThreadCount);
    MP_UI_SetTime();

    // From here on the settings get their start values, so a second call discards what the user
    // changed in them. The calculation mode, the memory sizes, the point of interest and the test
    // bits are not among these calls.
    MP_UI_SetPreviewSize(1.0f);
    MP_UI_SetPreviewScaleMode(0);
    MP_UI_SetLuminanzConv(1);
    MP_UI_SetBlurMode(1);
    MP_UI_SetLatitudeOptimizeExponent(1.7f);
    MP_UI_SetKernelExponent(4.0f);
    MP_UI_SetCalculationQuality(0.5f);
    MP_UI_SetKernelSampleRate(0.65f);
    MP_UI_SetLoopstep(1);
    // MP_UI_CalcZoomTable reads this flag to decide whether to write its trace line, so the value
    // set here already affects the call below.
    MP_UI_SetShowExecuteKernelOutput(1);
    MP_UI_SetAlignMeshSmooth(1);
    MP_UI_SetDisplayQualityMode(0);
    MP_UI_SetLimitPixelMode(0);
    MP_UI_SetHeatmapMode(0);
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetRadiusDisplayMode(0);
    MP_UI_SetDeGhostLocalMode(1);
    MP_UI_SetTM3dIterations(0);
    MP_UI_SetHDRNormalizeMode(0);
    MP_UI_SetHDRGammaValue(2.2f);
    MP_UI_SetCompressionLevel(1);
    MP_UI_SetRawDevOnLoadMode(1);
    MP_UI_SetAskForSaveProjectMode(1);
    MP_UI_SetBufferCompressionMode(1);
    MP_UI_SetUseMultithreadingMode(1);
    MP_UI_SetSuppressAutoSyntheticsMode(0);
    MP_UI_SetFilmTypeAfterPPMode(1);
    MP_UI_SetAnimMode(0);
    MP_UI_SetBlockUserMode(0);
    MP_UI_SetDisplayGammaHDRMode(0);
    MP_UI_SetBackgroundColor(0x2E2E2E);
    MP_UI_SetHighlightColor(0xFFFFFF);
    MP_UI_SetHighlightOpacity(0.0f);
    MP_UI_SetTonemappingMultipleMode(0);
    MP_UI_SetIsCalculatingMode(0);
    // The task layer polls this flag before each task, so a request left over from earlier work
    // has to be cleared before new tasks start.
    MP_UI_SetIsCalculatingCancelRequest(0);
    MP_UI_SetIsBatchMode(0);
    MP_UI_SetPPStencilCopyMode(1);
    MP_UI_SetPPSelectiveCalcMode(0);
    MP_UI_SetSaveTimeLineMode(1);
    MP_UI_SetCreateHistoryMode(1);
    MP_UI_SetBrushTypeMode(0);
    MP_UI_SetPainterPanoramaMode(0);
    MP_UI_SetShowNoiseAreaMode(0);
    MP_UI_SetShowSmartNoiseTextMode(0);
    MP_UI_SetShowPreviewGenerationMode(0);
    MP_UI_SetAdaptiveLumPerPixelMode(0);
    MP_UI_SetToneMappingStyleMode(0);
    // These repeat the load-time values of the MP_ToneMappingStyle globals; change both places
    // together.
    MP_UI_SetToneMappingStyleModeParameters(4, 3.0f, 1.0f, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    MP_UI_SetImageSizeMode(1);
    MP_UI_SetLoadedIsHDRMode(0);
    MP_UI_SetDeBlurSize(50);
    MP_UI_SetDeBlurKernelDivStep(53);

    MP_UI_SetAlignQualityValues(1);
    MP_geometryFreeBuffers();
    MP_UI_InitTexturesData();

    MP_BuildLookupTables();
    MP_StencilSetupTables();
    // Type 1 is the linear curve, where entry 32768 is 8192, half of the full weight 16384. Until
    // the table is filled its entries are zero, and MP_tex2D16intAlignToUShort would return the
    // upper left neighbour without blending.
    MP_UI_CalcZoomTable(1);
    MP_BuildColorCircle(MP_UI_PostoRGB); // the 80 x 80 colour field of the position picker

    // The 250 x 250 test picture, rendered in place.
    MP_Params params;
    // Only a few parameters are assigned below; the rest must reach the renderer as zero rather
    // than as stack contents.
    memset(&params, 0, sizeof(params));
    params.p[0][0] = 0.0241f;
    params.p[2][0] = 0.25f;
    params.p[3][0] = 0.5f;
    params.p[3][1] = 0.5f;
    params.p[4][2] = 0.5f;
    params.p[4][3] = 0.7f;
    params.p[4][4] = 0.7f;
    params.p[5][1] = 100.0f;
    // The renderer's result is also the result of the whole start-up; the earlier steps do not
    // contribute to it.
    return MP_calcPixelMandelbrot(MP_MANDELBROT_SIZE, MP_MANDELBROT_SIZE, MP_pic_mandelbrot, MP_pic_mandelbrot, 6, 6,
                                  &params);
}

void MP_UI_Release(void)
{
    MP_LibGuard guard;
    MP_ClearBuffer();
    MP_UI_FreeTexturesData();
    MP_geometryFreeBuffers();
    if (MP_Brush_buffer) {
        free(MP_Brush_buffer);
        // Clearing the pointer lets MP_UI_Release run twice without freeing the same block again.
        // The buffer must come from malloc or its relatives, because free is used on it.
        MP_Brush_buffer = nullptr;
    }
    MP_UI_ReleaseCreateMaskBuffer();
    MP_FXMaskBufferFree();
}

} // extern "C"
