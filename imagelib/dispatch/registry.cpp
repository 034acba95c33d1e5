/*
 * The kernel property registry: per-kernel facts the processing pipeline asks
 * for around every kernel call, generated from the one kernel list
 * (mp_kernels.def) together with the dispatcher.
 */
#include "MP_calc.h"
#include "dispatch/mp_dispatch.h"

#include <cmath>
#include <cstring>
#include <string>

// Every query resolves the kernel name to an index in kNames and answers from the same index of
// kRowsConst, or with a fixed fallback when the name is unknown. The tables come from including
// mp_kernels.def repeatedly, with the entry macros defined differently each time, so an edit to
// the list reaches them together. The rows are constant; only the CPU query also depends on state
// that can change while the program runs, namely the preference flags and the adaptive luminance
// mode.
extern "C" int MP_UI_GetAdaptiveLumPerPixelMode(void);

/* The CPU preference flags, 0 at start; the kernel speed comparison writes
 * them, the registry only reads them. */
extern "C" {
int forceCPU_MP_loaded = 0;
// One global per flag entry of the list; kFlags below expands the same entries to pair each name
// with its flag's address.
#define MP_FORCECPU_FLAG(NAME) int forceCPU_MP_calcPixel##NAME = 0;
#include "dispatch/mp_kernels.def"
#undef MP_FORCECPU_FLAG
}

namespace {

// How MP_UI_getKernelSize finds the reach: RK_CONST returns reachArg as it stands, RK_DEFAULT
// gives kDefaultReach, and the others compute it from the parameters through reachToInt.
enum ReachKind { RK_DEFAULT, RK_CONST, RK_P00, RK_P00THIRD, RK_P00RAW, RK_PSF };
enum CpuKind { CPU_NO, CPU_YES, CPU_FLAG, CPU_ADAPTIVE };
// Bits of Row::cls, which one kernel may combine; a new one must be a free power of two that fits
// an unsigned char.
enum ClassBits { CL_TM = 1, CL_MASK = 2, CL_OB = 4, CL_DETAIL = 8, CL_FOCUS = 16 };

constexpr int kDefaultReach = 500;
constexpr int kMaxReach = MP_MAX_KERNEL_HEIGHT;

// Takes the public MP_TWIN_ values, so Row::twin is returned unconverted. The list's token is also
// pasted into MP_DISABLED_ below, so a new kind needs a macro there too.
enum TwinKind { TW_NONE = MP_TWIN_NONE, TW_CL = MP_TWIN_OPENCL, TW_OFF = MP_TWIN_DISABLED };

// Filled by position from MP_REG_ROW, so member order and macro must change together. The row
// indices are signed because -1 means no such row.
struct Row {
    signed char geo, spline, layer;
    unsigned char twin;
    unsigned char reach;
    short reachArg;
    unsigned char cpu, full, scale, cls, importance;
    float mult;
};

// Reorders the list's arguments to the members of Row: LAYER and TWIN move forward, MULT goes
// last. Brace initialisation rejects a constant too large for its member, except CLASS, which is
// cast.
#define MP_REG_ROW(ROW, NAME, GEO, SPLINE, REACH, REACHARG, CPU, FULL, MULT, SCALE, CLASS, IMP, LAYER, TWIN)           \
    {GEO, SPLINE, LAYER, TWIN, REACH, REACHARG, CPU, FULL, SCALE, (unsigned char)(CLASS), IMP, MULT},

const char *const kNames[] = {
#define MP_KERNEL(ROW, NAME, ...) "MP_calcPixel" #NAME,
#define MP_NAME_ONLY(ROW, NAME, ...) "MP_calcPixel" #NAME,
#include "dispatch/mp_kernels.def"
#undef MP_KERNEL
#undef MP_NAME_ONLY
};

const Row kRowsConst[] = {
#define MP_KERNEL MP_REG_ROW
#define MP_NAME_ONLY MP_REG_ROW
#include "dispatch/mp_kernels.def"
#undef MP_KERNEL
#undef MP_NAME_ONLY
};

constexpr int kCount = (int)(sizeof(kNames) / sizeof(kNames[0]));
// Catches a differing entry count only; matching order rests on both tables expanding the same
// list with the same two macros.
static_assert(kCount == (int)(sizeof(kRowsConst) / sizeof(kRowsConst[0])), "one row per name");

struct FlagEntry {
    const char *name;
    const int *flag;
};
const FlagEntry kFlags[] = {
#define MP_FORCECPU_FLAG(NAME) {"MP_calcPixel" #NAME, &forceCPU_MP_calcPixel##NAME},
#include "dispatch/mp_kernels.def"
#undef MP_FORCECPU_FLAG
};

/* The kernels whose OpenCL twins the program compiles out, in list order. */
const char *const kDisabledTwins[] = {
#define MP_KERNEL(ROW, NAME, GEO, SPLINE, REACH, REACHARG, CPU, FULL, MULT, SCALE, CLASS, IMP, LAYER, TWIN)            \
    MP_DISABLED_##TWIN(#NAME)
#define MP_DISABLED_TW_OFF(NAME) NAME,
#define MP_DISABLED_TW_CL(NAME)
#define MP_DISABLED_TW_NONE(NAME)
#include "dispatch/mp_kernels.def"
#undef MP_KERNEL
#undef MP_DISABLED_TW_OFF
#undef MP_DISABLED_TW_CL
#undef MP_DISABLED_TW_NONE
};
constexpr int kDisabledTwinCount = (int)(sizeof(kDisabledTwins) / sizeof(kDisabledTwins[0]));

/* The parameter rows each dispatch kernel itself reads (the kernel-side rows
 * of mp_kernel_rows.h), for the OpenCL program's prelude. */
struct KernelRows {
    // The bare name, without the MP_calcPixel prefix that kNames carries.
    const char *name;
    int geo, spline, layer;
};
const KernelRows kKernelRows[] = {
#define MP_KROW(REGISTRY, KERNEL) KERNEL
#define MP_KERNEL(ROW, NAME, GEO, SPLINE, REACH, REACHARG, CPU, FULL, MULT, SCALE, CLASS, IMP, LAYER, TWIN)            \
    {#NAME, GEO, SPLINE, LAYER},
#include "dispatch/mp_kernels.def"
#undef MP_KERNEL
#undef MP_KROW
};

std::string rowDefines()
{
    std::string text;
    // For example, kind "GEO_", name "Foo" and row 3 append "#define MP_ROW_GEO_Foo 3" and a
    // newline.
    auto line = [&text](const char *kind, const char *name, int row) {
        text += "#define MP_ROW_";
        text += kind;
        text += name;
        text += ' ';
        text += std::to_string(row);
        text += '\n';
    };
    for (const KernelRows &r : kKernelRows) {
        line("GEO_", r.name, r.geo);
        line("SPLINE_", r.name, r.spline);
        line("LAYER_", r.name, r.layer);
    }
    return text;
}

const int *flagOf(const char *fullName)
{
    for (const FlagEntry &f : kFlags)
        if (std::strcmp(f.name, fullName) == 0)
            return f.flag;
    return nullptr;
}

const Row *lookup(const char *name)
{
    const int i = MP_KernelNameLookup(name, kNames, kCount);
    return i < 0 ? nullptr : &kRowsConst[i];
}

/* Truncation toward zero of a reach computed from parameter values (outside
 * input): a non-finite or negative value gives 0, and the reach never exceeds
 * the window table. */
int reachToInt(float v)
{
    // The negated comparison also catches NaN, which fails every ordered comparison.
    if (!(v > 0.0f))
        return 0;
    // Must precede the cast, because converting a float beyond the range of int is undefined.
    if (v >= (float)kMaxReach)
        return kMaxReach;
    return (int)v;
}

} // namespace

extern "C" {

int MP_UI_getKernelGeometryIndex(const char *name)
{
    const Row *r = lookup(name);
    return r ? r->geo : -1;
}

int MP_UI_getKernelLayerIndex(const char *name)
{
    const Row *r = lookup(name);
    return r ? r->layer : -1;
}

int MP_UI_getKernelTwinState(const char *name)
{
    const Row *r = lookup(name);
    return r ? r->twin : MP_TWIN_NONE;
}

int MP_UI_getDisabledTwinCount(void) { return kDisabledTwinCount; }

const char *MP_UI_getDisabledTwinName(int i)
{
    if (i < 0 || i >= kDisabledTwinCount)
        return nullptr;
    return kDisabledTwins[i];
}

const char *MP_UI_getKernelRowDefines(void)
{
    // Built on the first call and kept until the program ends, so the returned pointer stays valid
    // and the caller must not free it.
    static const std::string text = rowDefines();
    return text.c_str();
}

int MP_UI_getKernelSplineIndex(const char *name)
{
    const Row *r = lookup(name);
    return r ? r->spline : -1;
}

int MP_UI_getKernelSize(const char *name, const MP_Params *params)
{
    const Row *r = lookup(name);
    if (!r)
        return kDefaultReach;
    // Settles the kinds that need no parameters first, so for these params may be null.
    switch (r->reach) {
    case RK_CONST: return r->reachArg;
    case RK_DEFAULT: return kDefaultReach;
    default: break;
    }
    if (!params)
        return kDefaultReach;
    const float p00 = params->p[0][0];
    const float psf = params->previewscalingfactor;
    const float m = (float)r->reachArg;
    // With reachArg 2, p[0][0] 30 and a preview scale of 0.5, RK_P00 gives 30, RK_P00THIRD 10 and
    // RK_PSF 1; RK_P00RAW ignores argument and scale and gives 30.
    switch (r->reach) {
    case RK_P00: return reachToInt(m * p00 * psf);
    case RK_P00THIRD: return reachToInt(m * p00 / 3.0f * psf);
    case RK_P00RAW: return reachToInt(p00);
    case RK_PSF: return reachToInt(m * psf);
    default: return kDefaultReach;
    }
}

int MP_UI_checkKernelForcesCPU(const char *name)
{
    const int i = MP_KernelNameLookup(name, kNames, kCount);
    if (i < 0)
        return 0;
    switch (kRowsConst[i].cpu) {
    case CPU_YES: return 1;
    case CPU_ADAPTIVE: return MP_UI_GetAdaptiveLumPerPixelMode() > 0 ? 1 : 0;
    case CPU_FLAG: {
        // Looks up the table's own spelling, not the caller's, since flagOf compares exactly. The
        // flag is read on each call, so a change shows in the next query.
        const int *f = flagOf(kNames[i]);
        return f ? *f : 0;
    }
    default: return 0;
    }
}

int MP_UI_checkKernelNeedFullSize(const char *name)
{
    const Row *r = lookup(name);
    return r ? r->full : 0;
}

float MP_UI_getSpecificKernelMultiplier(const char *name)
{
    const Row *r = lookup(name);
    return r ? r->mult : 1.0f;
}

int MP_UI_checkKernelAllowsScaling(const char *name)
{
    const Row *r = lookup(name);
    // An unknown kernel counts as scalable, unlike the yes/no queries around it, which answer 0.
    return r ? r->scale : 1;
}

int MP_UI_checkKernelIsTonemapping(const char *name)
{
    const Row *r = lookup(name);
    return r && (r->cls & CL_TM) ? 1 : 0;
}

int MP_UI_checkKernelIsMask(const char *name)
{
    const Row *r = lookup(name);
    return r && (r->cls & CL_MASK) ? 1 : 0;
}

int MP_UI_checkKernelIsOriginalBlend(const char *name)
{
    const Row *r = lookup(name);
    return r && (r->cls & CL_OB) ? 1 : 0;
}

int MP_UI_getKernelImportance(const char *name)
{
    const Row *r = lookup(name);
    return r ? r->importance : 3;
}

int MP_UI_checkKernelIsDetailRemove(const char *name)
{
    const Row *r = lookup(name);
    return r && (r->cls & CL_DETAIL) ? 1 : 0;
}

int MP_UI_checkKernelIsFocusStacking(const char *name)
{
    const Row *r = lookup(name);
    return r && (r->cls & CL_FOCUS) ? 1 : 0;
}

} // extern "C"
