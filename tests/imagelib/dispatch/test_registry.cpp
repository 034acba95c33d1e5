// The property registry: the answers of its tables, the counts the tables are
// known to have, and the defaults for names it does not know.
#include "MP_calc.h"
#include "mp_test_pictures.h"
#include "dispatch/mp_dispatch.h"
#include "dispatch/mp_kernel_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <string>

namespace {

// The registry matches whole names with the prefix, while the tables below keep the part after it.
// The returned string is a temporary: c_str() may be passed straight into a call, but a name used
// over several statements must be stored first.
std::string full(const char *word) { return std::string("MP_calcPixel") + word; }

std::unique_ptr<MP_Params> params(float p00, float psf)
{
    // Just the two inputs that the reach cases vary are set here, the first slider of row 0 and
    // the preview scale.
    std::unique_ptr<MP_Params> p(new MP_Params());
    p->p[0][0] = p00;
    p->previewscalingfactor = psf;
    return p;
}

// Counts the dispatch rows whose answer equals value exactly, so a yes given as some nonzero
// number other than 1 would not count. Names that are no dispatch rows, such as 3ddof, never enter
// the count.
int countRows(int (*fn)(const char *), int value)
{
    int n = 0;
    for (int i = 0; i < MP_DispatchRowCount(); ++i)
        n += fn(MP_DispatchRowName(i)) == value;
    return n;
}

using AdaptiveLumScope = mptest::AdaptiveLumMode;

// The kernel list read on its own, with the list's column words given their
// meaning here rather than by the registry: the counts below are what the
// list says, so the registry must answer them row by row, and a new row
// moves both sides alike.
namespace list {
// The include below expands inside this namespace, so the list's column words resolve to these
// enumerators. Their numbers need not agree with the registry's own; within a group they must
// merely differ.
enum Reach { RK_DEFAULT, RK_CONST, RK_P00, RK_P00THIRD, RK_P00RAW, RK_PSF };
enum Cpu { CPU_NO, CPU_YES, CPU_FLAG, CPU_ADAPTIVE };
// Separate bits, so that one row can belong to several classes. Test them with & and not with ==.
enum Class { CL_TM = 1, CL_MASK = 2, CL_OB = 4, CL_DETAIL = 8, CL_FOCUS = 16 };
enum Twin { TW_NONE, TW_CL, TW_OFF };

// Filled by position from the macro below, so the field order must stay that of the braces there.
// Importance, layer and twin are dropped in the expansion and are checked through the registry
// functions instead.
struct Row {
    int geo, spline, reach, reachArg, cpu, full;
    float mult;
    int scale, cls;
};

// The dispatch rows (names the registry alone knows are left out, as the
// dispatcher leaves them out).
const Row kRows[] = {
#define MP_KERNEL(ROW, NAME, GEO, SPLINE, REACH, REACHARG, CPU, FULL, MULT, SCALE, CLASS, IMP, LAYER, TWIN)            \
    {GEO, SPLINE, REACH, REACHARG, CPU, FULL, MULT, SCALE, CLASS},
#include "dispatch/mp_kernels.def"
#undef MP_KERNEL
};

// Counterpart of countRows on the list's side. The tests set the two numbers against each other,
// which finds a lost or extra row but not two rows that swapped values; the tables of named cases
// cover that.
template <class Pred>
int count(Pred pred)
{
    int n = 0;
    for (const Row &r : kRows)
        n += pred(r) ? 1 : 0;
    return n;
}

} // namespace list

} // namespace

// The four names are a prefixed but unlisted word, an empty name, the bare prefix and a listed
// word without its prefix. The last shows that Sharpen is not found unless the full name is given.
TEST(Registry, UnknownNamesGetTheDefaults)
{
    auto p = params(1.0f, 1.0f);
    for (const char *n : {"MP_calcPixelNoSuchKernel", "", "MP_calcPixel", "Sharpen"}) {
        EXPECT_EQ(MP_UI_getKernelGeometryIndex(n), -1) << n;
        EXPECT_EQ(MP_UI_getKernelSplineIndex(n), -1) << n;
        // The default is the upper limit of the window reach, so a kernel the registry does not
        // know gets the widest window instead of one that may be too small.
        EXPECT_EQ(MP_UI_getKernelSize(n, p.get()), 500) << n;
        EXPECT_EQ(MP_UI_checkKernelForcesCPU(n), 0) << n;
        EXPECT_EQ(MP_UI_checkKernelNeedFullSize(n), 0) << n;
        EXPECT_EQ(MP_UI_getSpecificKernelMultiplier(n), 1.0f) << n;
        EXPECT_EQ(MP_UI_checkKernelAllowsScaling(n), 1) << n;
        EXPECT_EQ(MP_UI_checkKernelIsTonemapping(n), 0) << n;
        EXPECT_EQ(MP_UI_checkKernelIsMask(n), 0) << n;
        EXPECT_EQ(MP_UI_checkKernelIsOriginalBlend(n), 0) << n;
        EXPECT_EQ(MP_UI_getKernelImportance(n), 3) << n;
        EXPECT_EQ(MP_UI_checkKernelIsDetailRemove(n), 0) << n;
        EXPECT_EQ(MP_UI_checkKernelIsFocusStacking(n), 0) << n;
        EXPECT_EQ(MP_UI_getKernelLayerIndex(n), -1) << n;
        EXPECT_EQ(MP_UI_getKernelTwinState(n), MP_TWIN_NONE) << n;
    }
    // A null name must get the same answer as an unknown one and must not be read as a string.
    EXPECT_EQ(MP_UI_getKernelGeometryIndex(nullptr), -1);
    EXPECT_EQ(MP_UI_getKernelSize(nullptr, p.get()), 500);
}

TEST(Registry, GeometryAndSplineRows)
{
    // An answer of -1 means that the kernel has no such row. Row 0 is a real row, as the spline of
    // Sepia shows, so tests for presence must use >= 0.
    const struct {
        const char *name;
        int geo, spline;
    } cases[] = {{"Sharpen", 3, 1},
                 {"SubSharpen", -1, -1},
                 {"DirSharpen", 4, 2},
                 {"DirBlur", 4, 2},
                 {"RadialBlur", 3, -1},
                 {"MaskRemove", 1, -1},
                 {"RGBTransform", 10, -1},
                 {"GradientHDSharpen", 6, 4},
                 {"TMintense", 7, 5},
                 {"MaskHDLumSharpen", 9, 7},
                 {"Sepia", 3, 0},
                 {"CombinedPrePass", -1, -1},
                 {"HDRlinBlurHorVer", -1, -1},
                 {"3ddof", 9, -1},
                 {"3dshowz", 2, -1},
                 {"DetailMedian", -1, -1}};
    for (const auto &c : cases) {
        EXPECT_EQ(MP_UI_getKernelGeometryIndex(full(c.name).c_str()), c.geo) << c.name;
        EXPECT_EQ(MP_UI_getKernelSplineIndex(full(c.name).c_str()), c.spline) << c.name;
    }
    // The dispatch names with a geometry row and with a spline row, as many
    // as the list gives them (the three-dimensional family's names, which
    // also have geometry rows, are no dispatch names).
    int geo = 0, spline = 0;
    // Each comparison adds 0 or 1. Writing > 0 here would lose the kernels whose row is 0.
    for (int i = 0; i < MP_DispatchRowCount(); ++i) {
        geo += MP_UI_getKernelGeometryIndex(MP_DispatchRowName(i)) >= 0;
        spline += MP_UI_getKernelSplineIndex(MP_DispatchRowName(i)) >= 0;
    }
    // Both sides must have the same number of rows before their counts can be compared, so the
    // test stops here if they do not.
    ASSERT_EQ((int)(sizeof(list::kRows) / sizeof(list::kRows[0])), MP_DispatchRowCount());
    EXPECT_EQ(geo, list::count([](const list::Row &r) { return r.geo >= 0; }));
    EXPECT_EQ(spline, list::count([](const list::Row &r) { return r.spline >= 0; }));
}

TEST(Registry, WindowReach)
{
    // The cases fit a few kinds of formula. Enhance scales with slider and preview: 500 * 0.3 *
    // 0.5 = 75. DirSharpen follows the preview scale alone: 500 * 0.5 = 250 with the slider at 0.
    // HDRlinBlurHorVer takes the slider as a pixel count, cut to 37 from 37.9, and ignores the
    // scale of 0.1. HDSharpen stays at 80 whatever the scale.
    const struct {
        const char *name;
        float p00, psf;
        int reach;
    } cases[] = {
        {"HDSharpen", 0.3f, 0.1f, 80},
        {"HDSharpen", 0.3f, 1.0f, 80},
        {"Enhance", 0.3f, 0.5f, 75},
        {"DeNoiseColor", 1.0f, 1.0f, 16},
        {"GradationLagrange", 0.5f, 1.0f, 500},
        {"LogGradationLagrange", 0.5f, 1.0f, 0},
        {"RadialBlur", 1.0f, 0.5f, 100},
        {"DirSharpen", 0.0f, 0.5f, 250},
        {"DirBlur", 0.9f, 1.0f, 500},
        {"Sharpen", 1.0f, 1.0f, 1},
        {"SubSharpen", 0.0f, 1.0f, 1},
        {"StyleHolga", 0.0f, 0.5f, 40},
        {"BokehBlur", 0.0f, 0.0f, 256},
        {"Erode", 0.0f, 0.0f, 10},
        {"ChromaticAberration", 1.0f, 1.0f, 30},
        {"HDRlinBlurHorVer", 37.9f, 0.1f, 37},
        {"CombinedPrePass", 0.0f, 0.0f, 2},
        {"3ddof", 1.0f, 1.0f, 500},
        // parameter values are outside input: never below 0, never past the
        // window table, never an int conversion of a non-finite value
        {"HDRlinBlurHorVer", 1.0e9f, 1.0f, 500},
        {"Enhance", -0.5f, 1.0f, 0},
        {"Enhance", std::numeric_limits<float>::quiet_NaN(), 1.0f, 0},
        {"Enhance", std::numeric_limits<float>::infinity(), 1.0f, 500},
        {"DirBlur", 0.0f, std::numeric_limits<float>::infinity(), 500},
    };
    for (const auto &c : cases) {
        auto p = params(c.p00, c.psf);
        EXPECT_EQ(MP_UI_getKernelSize(full(c.name).c_str(), p.get()), c.reach) << c.name << " " << c.p00;
    }
    // The dispatch names the list gives the constant reach 0 (a formula row
    // gives 0 only for a zero slider or preview scale).
    auto zero = params(0.0f, 0.0f), one = params(1.0f, 1.0f);
    // A row must give 0 under both parameter sets to count as constant. Enhance gives 0 with
    // everything at zero but 500 with everything at one, so one set alone would count formula rows
    // too.
    int constZero = 0;
    for (int i = 0; i < MP_DispatchRowCount(); ++i)
        constZero += MP_UI_getKernelSize(MP_DispatchRowName(i), one.get()) == 0 &&
                     MP_UI_getKernelSize(MP_DispatchRowName(i), zero.get()) == 0;
    // The argument has to be tested as well as the kind, because constant rows with other values
    // exist, such as the reach of 80 for HDSharpen.
    EXPECT_EQ(constZero, list::count([](const list::Row &r) { return r.reach == list::RK_CONST && r.reachArg == 0; }));
}

TEST(Registry, CpuPreference)
{
    // Group 4: every dispatch name not otherwise listed must run on the CPU
    // (with every flag down and luminance adaptation per pixel off).
    {
        // The mode is pinned because TMintense answers by it. With mode 1 that row would also
        // answer 1 and the count would be one above the CPU_YES rows.
        AdaptiveLumScope scope(0);
        EXPECT_EQ(countRows(MP_UI_checkKernelForcesCPU, 1),
                  list::count([](const list::Row &r) { return r.cpu == list::CPU_YES; }));
    }
    for (const char *n : {"Sharpen", "ColorIntensity", "DirBlur", "Enhance", "TMfattal", "HDRaverage"})
        EXPECT_EQ(MP_UI_checkKernelForcesCPU(full(n).c_str()), 1) << n;
    // The last two names have no adaptive or flag rule to test here; 3ddof also shows that a name
    // outside the dispatch rows can have an answer of its own.
    for (const char *n : {"Warp", "ChromaticAberration", "PencilPaint", "HDRfocusstackmce", "3ddof", "DetailSigma"})
        EXPECT_EQ(MP_UI_checkKernelForcesCPU(full(n).c_str()), 0) << n;
    // Warp does not force the CPU and yet needs the full size, so neither answer can be derived
    // from the other.
    EXPECT_EQ(MP_UI_checkKernelNeedFullSize("MP_calcPixelWarp"), 1);

    // Flags are read for the group-2 kernels only.
    forceCPU_MP_calcPixelSharpen = 1;
    forceCPU_MP_calcPixelDeNoiseMedian = 1;
    EXPECT_EQ(MP_UI_checkKernelForcesCPU("MP_calcPixelSharpen"), 1);
    EXPECT_EQ(MP_UI_checkKernelForcesCPU("MP_calcPixelDeNoiseMedian"), 1);
    // With the flags up both kernels answer 1 and cannot be told apart. Lowering them separates
    // the two: Sharpen stays at 1 by its row, while DeNoiseMedian falls back to 0. Both flags are
    // global and must be down again before the loop below, which expects 0 from every kernel but
    // one.
    forceCPU_MP_calcPixelSharpen = 0;
    forceCPU_MP_calcPixelDeNoiseMedian = 0;
    EXPECT_EQ(MP_UI_checkKernelForcesCPU("MP_calcPixelSharpen"), 1);
    EXPECT_EQ(MP_UI_checkKernelForcesCPU("MP_calcPixelDeNoiseMedian"), 0);

    // Each of the twelve group-2 kernels follows its own flag and no other.
    int *flags[] = {&forceCPU_MP_calcPixelDeNoiseMedian,
                    &forceCPU_MP_calcPixelReExposePicture,
                    &forceCPU_MP_calcPixelSyntheticExposePicture,
                    &forceCPU_MP_calcPixelColorSpaceConversion,
                    &forceCPU_MP_calcPixelDeNoiseLumHD,
                    &forceCPU_MP_calcPixelHDLumSharpen,
                    &forceCPU_MP_calcPixelHDRlumentropy,
                    &forceCPU_MP_calcPixelHDRlumrgb,
                    &forceCPU_MP_calcPixelHDRlinear,
                    &forceCPU_MP_calcPixelHDRloglinear,
                    &forceCPU_MP_calcPixelHDRquadriclinear,
                    &forceCPU_MP_calcPixelHDRsatlig};
    // Paired with flags by index, so a new kernel must go in at the same place in both arrays and
    // the loop bounds must grow with them.
    const char *names[] = {"DeNoiseMedian", "ReExposePicture", "SyntheticExposePicture", "ColorSpaceConversion",
                           "DeNoiseLumHD",  "HDLumSharpen",    "HDRlumentropy",          "HDRlumrgb",
                           "HDRlinear",     "HDRloglinear",    "HDRquadriclinear",       "HDRsatlig"};
    // One flag is up at a time and all twelve kernels are asked, 144 checks in all. A row tied to
    // its neighbour's flag fails twice: its own flag gives 0 and the neighbour's gives 1. The flag
    // is lowered before the next round, and since EXPECT does not leave the function, that happens
    // after a failure too.
    for (int i = 0; i < 12; ++i) {
        *flags[i] = 1;
        for (int j = 0; j < 12; ++j)
            EXPECT_EQ(MP_UI_checkKernelForcesCPU(full(names[j]).c_str()), i == j ? 1 : 0)
                << names[i] << " " << names[j];
        *flags[i] = 0;
    }
    EXPECT_EQ(forceCPU_MP_loaded, 0);
}

TEST(Registry, TMintenseFollowsAdaptiveLuminance)
{
    // The mode doubles as the expected answer: 0 leaves TMintense off the CPU and 1 forces it
    // there.
    for (int mode : {0, 1}) {
        AdaptiveLumScope scope(mode);
        EXPECT_EQ(MP_UI_checkKernelForcesCPU("MP_calcPixelTMintense"), mode);
        // These tone mappers answer 1 in both modes, so the mode must act on the one row and not
        // on the whole tone mapping class.
        for (const char *n : {"TMfattal", "TMsigmoid", "TMiterbrillance", "TMmeandiff"})
            EXPECT_EQ(MP_UI_checkKernelForcesCPU(full(n).c_str()), 1) << n;
    }
}

TEST(Registry, FlagsAndClassesHaveTheirKnownSizes)
{
    using list::Row;
    EXPECT_EQ(countRows(MP_UI_checkKernelNeedFullSize, 1), list::count([](const Row &r) { return r.full == 1; }));
    // Scaling is allowed by default, so the exceptions are counted here, the rows that answer 0.
    EXPECT_EQ(countRows(MP_UI_checkKernelAllowsScaling, 0), list::count([](const Row &r) { return r.scale == 0; }));
    // The registry has to answer a plain 1 for membership. Returning the masked bit itself, such
    // as 2 for a mask kernel, would make countRows miss the row.
    EXPECT_EQ(countRows(MP_UI_checkKernelIsTonemapping, 1),
              list::count([](const Row &r) { return (r.cls & list::CL_TM) != 0; }));
    EXPECT_EQ(countRows(MP_UI_checkKernelIsMask, 1),
              list::count([](const Row &r) { return (r.cls & list::CL_MASK) != 0; }));
    EXPECT_EQ(countRows(MP_UI_checkKernelIsOriginalBlend, 1),
              list::count([](const Row &r) { return (r.cls & list::CL_OB) != 0; }));
    EXPECT_EQ(countRows(MP_UI_checkKernelIsFocusStacking, 1),
              list::count([](const Row &r) { return (r.cls & list::CL_FOCUS) != 0; }));
    int reduced = 0;
    // Exact comparison works because the value is stored and returned as a float without
    // arithmetic. The f suffix matters: 0.9 as a double is a different number and would match no
    // row.
    for (int i = 0; i < MP_DispatchRowCount(); ++i)
        reduced += MP_UI_getSpecificKernelMultiplier(MP_DispatchRowName(i)) == 0.9f;
    EXPECT_EQ(reduced, list::count([](const Row &r) { return r.mult == 0.9f; }));

    // The rows are chosen to show that the columns are independent. GaussSmooth needs the full
    // size and still allows scaling, DeNoiseMedian has neither, and TMsigmoid is a tone mapper
    // without the 0.9 multiplier. LumRetinex and DeNoiseRecover belong to classes that their names
    // do not suggest.
    const struct {
        const char *name;
        int full, scaling, tm, mask, ob, importance;
        float mult;
    } cases[] = {
        {"DirBlur", 1, 0, 0, 0, 0, 3, 1.0f},        {"Sharpen", 0, 1, 0, 0, 0, 2, 1.0f},
        {"SubSharpen", 0, 1, 0, 0, 0, 3, 1.0f},     {"RadialBlur", 1, 0, 0, 0, 0, 3, 1.0f},
        {"TMfattal", 0, 1, 1, 0, 0, 2, 0.9f},       {"TMsigmoid", 0, 1, 1, 0, 0, 2, 1.0f},
        {"TMitercontrast", 0, 1, 1, 0, 0, 1, 0.9f}, {"LumRetinex", 0, 1, 1, 0, 0, 1, 1.0f},
        {"MaskGradation", 0, 1, 0, 1, 0, 1, 1.0f},  {"OriginalBlend", 0, 1, 0, 0, 1, 2, 1.0f},
        {"DeNoiseRecover", 0, 1, 0, 0, 1, 3, 1.0f}, {"GaussSmooth", 1, 1, 0, 0, 0, 2, 1.0f},
        {"DeNoiseMedian", 0, 0, 0, 0, 0, 1, 1.0f},  {"RedEyes", 0, 1, 0, 0, 0, 2, 1.0f},
    };
    for (const auto &c : cases) {
        const std::string n = full(c.name);
        EXPECT_EQ(MP_UI_checkKernelNeedFullSize(n.c_str()), c.full) << c.name;
        EXPECT_EQ(MP_UI_checkKernelAllowsScaling(n.c_str()), c.scaling) << c.name;
        EXPECT_EQ(MP_UI_checkKernelIsTonemapping(n.c_str()), c.tm) << c.name;
        EXPECT_EQ(MP_UI_checkKernelIsMask(n.c_str()), c.mask) << c.name;
        EXPECT_EQ(MP_UI_checkKernelIsOriginalBlend(n.c_str()), c.ob) << c.name;
        EXPECT_EQ(MP_UI_getKernelImportance(n.c_str()), c.importance) << c.name;
        EXPECT_EQ(MP_UI_getSpecificKernelMultiplier(n.c_str()), c.mult) << c.name;
    }
    // Membership comes from the row and not from a word in the name: DeNoiseMedian, checked next,
    // shares its ending with DetailMedian and must answer 0.
    for (const char *n : {"DetailMedian", "DetailCreateSaturationMaximum", "DetailSimpleMedian"})
        EXPECT_EQ(MP_UI_checkKernelIsDetailRemove(full(n).c_str()), 1) << n;
    EXPECT_EQ(MP_UI_checkKernelIsDetailRemove("MP_calcPixelDeNoiseMedian"), 0);
    EXPECT_EQ(MP_UI_checkKernelIsFocusStacking("MP_calcPixelHDRfocusstackpyramidmce"), 1);
}

TEST(Registry, LayerRowsAndTwins)
{
    struct Case {
        const char *name;
        int geo, layer, twin;
    };
    // Columns are geometry row, layer row and twin state. A kernel can have one row without the
    // other, as Rotate does with geometry 5 and layer -1, and the twin state does not depend on
    // either.
    const Case cases[] = {
        {"Sharpen", 3, 2, MP_TWIN_DISABLED},
        {"HDLumSharpen", 4, 3, MP_TWIN_OPENCL},
        {"MaskHDLumSharpen", 9, 8, MP_TWIN_NONE},
        {"KernelSharpen", 8, 7, MP_TWIN_NONE},
        {"ArtworkEnhance", 3, 2, MP_TWIN_DISABLED},
        {"Oilpaint", 2, 1, MP_TWIN_DISABLED},
        {"BWcorrection", 9, 8, MP_TWIN_NONE},
        {"BokehBlur", 6, 6, MP_TWIN_NONE}, /* the registry's geometry answer is the layer row */
        {"ColorSpaceConversion", -1, -1, MP_TWIN_OPENCL},
        {"ReExposePicture", -1, -1, MP_TWIN_OPENCL},
        {"SyntheticExposePicture", -1, -1, MP_TWIN_OPENCL},
        {"bwpoint", -1, -1, MP_TWIN_OPENCL},
        {"Rotate", 5, -1, MP_TWIN_DISABLED},
        {"HDRfocusstackmse", -1, -1, MP_TWIN_NONE},
        {"3ddof", 9, -1, MP_TWIN_NONE},
    };
    for (const Case &c : cases) {
        const std::string n = full(c.name);
        EXPECT_EQ(MP_UI_getKernelGeometryIndex(n.c_str()), c.geo) << n;
        EXPECT_EQ(MP_UI_getKernelLayerIndex(n.c_str()), c.layer) << n;
        EXPECT_EQ(MP_UI_getKernelTwinState(n.c_str()), c.twin) << n;
    }
    /* A layer row is always a row of the parameter block and never the
     * geometry row the registry gives (except where the registry's geometry
     * row is not the one the kernel reads: bokeh and stone). */
    for (int i = 0; i < MP_DispatchRowCount(); ++i) {
        const char *n = MP_DispatchRowName(i);
        const int layer = MP_UI_getKernelLayerIndex(n);
        EXPECT_GE(layer, -1) << n;
        // The layer is used as an index into the parameter rows, so it must stay below their
        // number; -1 stands for no layer.
        EXPECT_LT(layer, MP_MAX_PARAMETER) << n;
        // rfind with position 0 tests for a leading match, so names starting with
        // MP_calcPixelBokeh are exempt. Layers of -1 are skipped because a kernel such as
        // ReExposePicture has neither row, and -1 against -1 would count as a clash.
        if (layer >= 0 && std::string(n).rfind("MP_calcPixelBokeh", 0) != 0 &&
            std::string(n) != "MP_calcPixelStructureStone") {
            EXPECT_NE(layer, MP_UI_getKernelGeometryIndex(n)) << n;
        }
    }
}

TEST(Registry, DisabledTwinsAreTheKernelsTheProgramLeavesOut)
{
    /* The list the OpenCL program was built with before it came from the
     * kernel list. */
    const std::set<std::string> expected = {
        "TMfattal",       "TMmeanlog",         "TMmeanexp",       "TMsigmoid",     "TMmeandiff",       "TMmeanlin",
        "TMgradlum",      "TMconstgradlum",    "TMlummeangrad",   "RadialBlur",    "DirSharpen",       "DirBlur",
        "Rotate",         "AddReflector",      "Plastics",        "WaxPaint",      "LightTuner",       "TiltShift",
        "Focus",          "UHDLumSharpen",     "HDSharpen",       "Sharpen",       "ImageBloom",       "SkySmooth",
        "ColorSmooth",    "DeNoiseFlatten",    "DeNoiseColor",    "ColorContrast", "LocalContour",     "BalanceChroma",
        "LocalContrast",  "VeilingGlare",      "ImageSmooth",     "ChannelSmooth", "ColorPencilPaint", "ComicPaint",
        "ColorIntensity", "LocalWhitebalance", "DeNoiseVariance", "DeNoiseLumUHD", "DeNoiseLumIterHD", "DeNoiseHD",
        "Oilpaint",       "ArtworkEnhance",    "ColorEnhance",    "Enhance"};
    // A set makes the order of the registry's list irrelevant, but it would also swallow a
    // repeated name, hence the check of the insert result below.
    std::set<std::string> got;
    for (int i = 0; i < MP_UI_getDisabledTwinCount(); ++i) {
        const char *n = MP_UI_getDisabledTwinName(i);
        // Must stop the test, since building a std::string from a null pointer is undefined.
        ASSERT_NE(n, nullptr);
        EXPECT_TRUE(got.insert(n).second) << n << " listed twice";
        // The disabled list holds names without the prefix, so it has to be added before the
        // registry is asked.
        EXPECT_EQ(MP_UI_getKernelTwinState(full(n).c_str()), MP_TWIN_DISABLED) << n;
    }
    EXPECT_EQ(got, expected);
    EXPECT_EQ(MP_UI_getDisabledTwinCount(), (int)expected.size());
    // An index outside the list gives null at both ends: with 46 names, 45 is the last valid index
    // and 46 already gives null.
    EXPECT_EQ(MP_UI_getDisabledTwinName(-1), nullptr);
    EXPECT_EQ(MP_UI_getDisabledTwinName(MP_UI_getDisabledTwinCount()), nullptr);
    // Closes the other direction: no dispatch row may answer disabled without being in the list.
    EXPECT_EQ(countRows(MP_UI_getKernelTwinState, MP_TWIN_DISABLED), (int)expected.size());
}

TEST(Registry, KernelRowsDifferFromTheRegistryOnlyWhereTheListSaysSo)
{
    struct KernelRows {
        const char *name;
        int geo, spline, layer;
    };
    // The macro joins each list name to the constants that the kernels read their rows from, so a
    // listed kernel without its three constants does not compile.
    const KernelRows rows[] = {
#define MP_KROW(REGISTRY, KERNEL) KERNEL
#define MP_KERNEL(ROW, NAME, GEO, SPLINE, REACH, REACHARG, CPU, FULL, MULT, SCALE, CLASS, IMP, LAYER, TWIN)            \
    {"MP_calcPixel" #NAME, MP_ROW_GEO_##NAME, MP_ROW_SPLINE_##NAME, MP_ROW_LAYER_##NAME},
#include "dispatch/mp_kernels.def"
#undef MP_KERNEL
#undef MP_KROW
    };
    ASSERT_EQ((int)(sizeof(rows) / sizeof(rows[0])), MP_DispatchRowCount());
    std::set<std::string> differing, differingCurve;
    for (const KernelRows &r : rows) {
        // Where the registry lists no blend row, the kernel may still blend
        // by one; a row the registry does list is the kernel's.
        if (MP_UI_getKernelLayerIndex(r.name) >= 0) {
            // Checked one way only: a kernel may have a layer constant where the registry answers
            // -1, but the two may not disagree on a row that the registry gives.
            EXPECT_EQ(r.layer, MP_UI_getKernelLayerIndex(r.name)) << r.name;
        }
        // Differences are collected instead of failing at once. Comparing the whole set afterwards
        // catches a new difference and also a marked kernel that no longer differs.
        if (r.spline != MP_UI_getKernelSplineIndex(r.name))
            differingCurve.insert(r.name);
        if (r.geo != MP_UI_getKernelGeometryIndex(r.name))
            differing.insert(r.name);
    }
    // Examples of the marked differences: for BokehBlur the registry answers 6, its layer row,
    // while the kernel reads geometry from 7; for SubSharpen it answers -1 while the kernel reads
    // row 2.
    const std::set<std::string> marked = {"MP_calcPixelBokehBlur", "MP_calcPixelBokehLight",
                                          "MP_calcPixelStructureStone", "MP_calcPixelSubSharpen"};
    EXPECT_EQ(differing, marked);
    const std::set<std::string> markedCurve = {"MP_calcPixelAddGrain", "MP_calcPixelMaskGradation",
                                               "MP_calcPixelSoftBorderlight"};
    EXPECT_EQ(differingCurve, markedCurve);
    // The sets prove that the rows differ but not by how much, so some values are pinned here as
    // well.
    EXPECT_EQ(MP_ROW_GEO_BokehBlur, 7);
    EXPECT_EQ(MP_ROW_GEO_SubSharpen, 2);
    // The curve rows the kernels read, where the registry answers otherwise.
    EXPECT_EQ(MP_ROW_SPLINE_AddGrain, 2);
    EXPECT_EQ(MP_ROW_SPLINE_MaskGradation, 4);
    EXPECT_EQ(MP_ROW_SPLINE_SoftBorderlight, 6);
    // Here the registry names another row, 2 against the kernel's 6. For the two kernels below it
    // names none, so code that needs their curve must take the row constant and not the registry's
    // answer.
    EXPECT_EQ(MP_UI_getKernelSplineIndex("MP_calcPixelSoftBorderlight"), 2);
    EXPECT_EQ(MP_UI_getKernelSplineIndex("MP_calcPixelAddGrain"), -1);
    EXPECT_EQ(MP_UI_getKernelSplineIndex("MP_calcPixelMaskGradation"), -1);
}
