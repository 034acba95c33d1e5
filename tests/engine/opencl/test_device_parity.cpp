// Every twin the kernel list compiles into the OpenCL program against its CPU
// kernel, in one table: each row of the list marked as having a twin runs on
// the CPU and on the device over one small generated picture, and the two
// stay within what the family's own twin test allows. The program's prelude
// names the list's parameter rows for the twins.
#include "opencl_fixture.h"
#include "dispatch/mp_kernel_rows.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace ocltest;

namespace {

// The list's rows with a twin compiled in, with the rows their kernels read.
struct ListTwin {
    const char *name;
    int geo, spline, layer;
};
const ListTwin kListTwins[] = {
#define MP_KROW(REGISTRY, KERNEL) KERNEL
#define MP_PARITY_TW_CL(NAME) {"MP_calcPixel" #NAME, MP_ROW_GEO_##NAME, MP_ROW_SPLINE_##NAME, MP_ROW_LAYER_##NAME},
#define MP_PARITY_TW_OFF(NAME)
#define MP_PARITY_TW_NONE(NAME)
#define MP_KERNEL(ROW, NAME, GEO, SPLINE, REACH, REACHARG, CPU, FULL, MULT, SCALE, CLASS, IMP, LAYER, TWIN)            \
    MP_PARITY_##TWIN(NAME)
#include "dispatch/mp_kernels.def"
#undef MP_KERNEL
#undef MP_PARITY_TW_CL
#undef MP_PARITY_TW_OFF
#undef MP_PARITY_TW_NONE
#undef MP_KROW
};

// Every CPU preference flag of the list.
int *const kFlags[] = {
#define MP_FORCECPU_FLAG(NAME) &forceCPU_MP_calcPixel##NAME,
#include "dispatch/mp_kernels.def"
#undef MP_FORCECPU_FLAG
};

// A flat masking curve of height y at the row.
void flatCurve(MP_Params *p, int row, float y)
{
    for (int k = 0; k < 6; k++) {
        p->p[row][2 * k] = 0.2f * k;
        p->p[row][2 * k + 1] = y;
    }
}

// What every row gets: a full masking curve on its curve row and the normal
// blend at full opacity on its blend row, so the effect is the whole result.
void common(MP_Params *p, const ListTwin &t)
{
    if (t.spline >= 0)
        flatCurve(p, t.spline, 1.0f);
    if (t.layer >= 0) {
        p->p[t.layer][0] = 0.0f;
        p->p[t.layer][1] = 100.0f;
    }
}

struct Parity {
    const char *name;
    // The sliders of both runs; where the twin computes another formula on
    // purpose, fillCpu gives the CPU the terms that make both the same.
    void (*fill)(MP_Params *, const ListTwin &);
    void (*fillCpu)(MP_Params *, const ListTwin &);
    int maxDiff;     // the largest difference the family's test allows (16-bit units)
    double meanDiff; // or, where the family bounds the mean difference, that bound (0: none)
    unsigned seed;
};

// Settings and bounds as the families' twin tests have them.
const Parity kParity[] = {
    {"MP_calcPixelDeNoiseMedian", [](MP_Params *p, const ListTwin &) { p->p[0][0] = 1.0f; }, nullptr, 1, 0.0, 5},
    {"MP_calcPixelDeNoiseLumHD",
     [](MP_Params *p, const ListTwin &) {
         p->p[0][0] = 0.6f;
         p->p[1][0] = 0.223f;
     },
     nullptr, 10, 0.0, 11},
    {"MP_calcPixelSyntheticExposePicture", [](MP_Params *p, const ListTwin &) { p->p[0][0] = 0.8f; }, nullptr, 2, 0.0,
     1},
    {"MP_calcPixelReExposePicture",
     [](MP_Params *p, const ListTwin &) {
         p->p[0][0] = 0.5f;
         p->p[1][0] = 0.7f;
     },
     nullptr, 1, 0.0, 1},
    {"MP_calcPixelbwpoint",
     [](MP_Params *p, const ListTwin &) {
         p->lummin = 0.1f;
         p->lummax = 0.9f;
     },
     nullptr, 1, 0.0, 1},
    {"MP_calcPixelChromaticAberration",
     [](MP_Params *p, const ListTwin &) {
         p->p[0][0] = 0.04f;
         p->p[1][0] = 0.5f;
     },
     nullptr, 65535, 1000.0, 5},
    {"MP_calcPixelPencilPaint",
     [](MP_Params *p, const ListTwin &) {
         p->p[0][0] = 0.75f;
         p->p[1][0] = 0.5f;
     },
     nullptr, 512, 0.0, 9},
    {"MP_calcPixelColorClouds",
     [](MP_Params *p, const ListTwin &) {
         p->p[0][0] = 0.012f;
         p->p[1][0] = 0.5f;
     },
     nullptr, 2500, 0.0, 17},
    {"MP_calcPixelDeNoiseBanding",
     [](MP_Params *p, const ListTwin &) {
         p->p[0][0] = 0.012f;
         p->p[1][0] = 0.5f;
     },
     nullptr, 2500, 0.0, 17},
    // The twin's range width has the factor 0.2 (the CPU's 0.09) and it
    // returns 2 c - N (the CPU pushes 20 % further): with the strength scaled
    // so both widths are equal and the curve scaled by 1 / 1.2, both compute
    // the same non-local mean.
    {"MP_calcPixelHDLumSharpen",
     [](MP_Params *p, const ListTwin &t) {
         p->p[0][0] = 0.6f;
         p->p[1][0] = 0.223f;
         flatCurve(p, t.spline, 0.6f);
     },
     [](MP_Params *p, const ListTwin &t) {
         p->p[0][0] = 0.6f * std::sqrt(0.2f / 0.09f);
         p->p[1][0] = 0.223f;
         flatCurve(p, t.spline, 0.5f);
     },
     3, 0.0, 11},
    {"MP_calcPixelWarp",
     [](MP_Params *p, const ListTwin &) {
         p->p[0][0] = 0.3f;
         p->p[1][0] = 0.0f;
         p->p[2][0] = p->p[2][1] = 0.5f;
     },
     nullptr, 3, 0.0, 5},
    {"MP_calcPixelColorSpaceConversion",
     [](MP_Params *p, const ListTwin &) {
         const float m1[9] = {0.5f, 0.25f, 0.125f, 0.25f, 0.5f, 0.25f, 0.125f, 0.25f, 0.5f};
         const float m2[9] = {1.0f, -0.25f, 0.0f, -0.125f, 1.0f, 0.0f, 0.0f, -0.25f, 1.0f};
         for (int k = 0; k < 9; k++) {
             p->p[3][k] = m1[k];
             p->p[4][k] = m2[k];
         }
     },
     nullptr, 2, 0.0, 1},
};

double meanDiff(const std::vector<unsigned short> &a, const std::vector<unsigned short> &b)
{
    double sum = 0.0;
    for (size_t i = 0; i < a.size() && i < b.size(); i++)
        sum += std::abs((int)a[i] - (int)b[i]);
    return a.empty() ? 0.0 : sum / (double)a.size();
}

class DeviceParity : public ::testing::Test {
protected:
    void SetUp() override
    {
        mgr = deviceManager(&mode);
        if (!mgr)
            GTEST_SKIP() << "no OpenCL device";
        for (int *f : kFlags) {
            saved.push_back(*f);
            *f = 0;
        }
        MP_UI_SetPanoramaMode(0);
    }
    void TearDown() override
    {
        if (!mgr)
            return;
        for (size_t i = 0; i < saved.size(); i++)
            *kFlags[i] = saved[i];
        mgr->endChain();
        restoreDeviceState();
    }
    // Runs the kernel through the manager; forced 1 = CPU, 0 = the device.
    int runKernel(const char *name, unsigned W, unsigned H, std::vector<unsigned short> &pic, MP_Params *p, int forced,
                  std::string *log)
    {
        return runManagedKernel(mgr, name, W, H, pic, p, forced, log);
    }
    OpenCLManager *mgr = nullptr;
    int mode = 0;
    std::vector<int> saved;
};

TEST_F(DeviceParity, EveryTwinOfTheListFollowsItsCPUKernel)
{
    std::map<std::string, const Parity *> table;
    for (const Parity &c : kParity)
        table[c.name] = &c;
    ASSERT_GT(sizeof(kListTwins) / sizeof(kListTwins[0]), 0u);
    std::set<std::string> listed;
    // Odd sizes, small enough for one run of the whole picture.
    const unsigned W = 47, H = 39;
    for (const ListTwin &t : kListTwins) {
        SCOPED_TRACE(t.name);
        listed.insert(t.name);
        const auto it = table.find(t.name);
        if (it == table.end()) {
            ADD_FAILURE() << t.name << " has a twin but no row in the parity table";
            continue;
        }
        const Parity &c = *it->second;
        const auto orig = makePicture(W, H, c.seed);
        std::string log;

        auto pc = newParams();
        common(pc.get(), t);
        (c.fillCpu ? c.fillCpu : c.fill)(pc.get(), t);
        auto cpu = orig;
        ASSERT_EQ(0, runKernel(t.name, W, H, cpu, pc.get(), MP_CALCMODE_CPU, &log));
        ASSERT_NE(std::string::npos, log.find("/CPU/")) << log;
        EXPECT_GT(maxDiff(cpu, orig), 0) << "the settings leave the picture as it is";

        auto pd = newParams();
        common(pd.get(), t);
        c.fill(pd.get(), t);
        std::vector<unsigned short> dev;
        if (MP_UI_checkKernelForcesCPU(t.name)) {
            // The list keeps the kernel on the CPU in the pipeline: the twin
            // is run straight from the program.
            ASSERT_TRUE(runProgramKernel(mgr, (unsigned)mode, t.name, W, H, orig, dev, *pd));
        } else {
            dev = orig;
            ASSERT_EQ(0, runKernel(t.name, W, H, dev, pd.get(), 0, &log));
            ASSERT_NE(std::string::npos, log.find("/OCL_")) << log;
        }
        EXPECT_LE(maxDiff(cpu, dev), c.maxDiff);
        if (c.meanDiff > 0.0) {
            EXPECT_LT(meanDiff(cpu, dev), c.meanDiff);
        }
    }
    for (const Parity &c : kParity)
        EXPECT_TRUE(listed.count(c.name)) << c.name << " is no twin the list compiles in";
}

TEST(ProgramSource, NamesTheListsRowsInFrontOfTheProgram)
{
    initLibrary();
    const QByteArray source = OpenCLManager::programSource();
    const QByteArray rows(MP_UI_getKernelRowDefines());
    ASSERT_FALSE(rows.isEmpty());
    const qsizetype at = source.indexOf(rows);
    ASSERT_GE(at, 0);
    EXPECT_LT(at, source.indexOf("struct Params {"));
    for (const ListTwin &t : kListTwins) {
        const std::string name = std::string(t.name).substr(strlen("MP_calcPixel"));
        EXPECT_TRUE(
            source.contains(QByteArray("#define MP_ROW_GEO_") + name.c_str() + " " + QByteArray::number(t.geo) + "\n"))
            << name;
        EXPECT_TRUE(source.contains(QByteArray("#define MP_ROW_LAYER_") + name.c_str() + " " +
                                    QByteArray::number(t.layer) + "\n"))
            << name;
    }
}

} // namespace
