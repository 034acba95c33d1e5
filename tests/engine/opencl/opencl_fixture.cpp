#include "opencl_fixture.h"

#include <cstdlib>
#include <cstring>
#include <mutex>

namespace ocltest {

void initLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] {
        MP_UI_Init("", 4);
        MP_UI_SetShowExecuteKernelOutput(1);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
    });
}

namespace {
int g_mode = -2;
double g_limit = 0.0;
} // namespace

OpenCLManager *deviceManager(int *mode)
{
    initLibrary();
    // A test may have destroyed the instance: set the device up again.
    if (g_mode > 0 && !OpenCLManager::getInstance()->program((unsigned)g_mode))
        g_mode = -2;
    if (g_mode == -2) {
        setenv("POCL_CACHE_DIR", OCL_TEST_CACHE_DIR, 0);
        unsetenv("QUORVELS_FORCE_CPU");
        g_mode = OpenCLManager::getInstance()->startUp(false);
        if (g_mode > 0)
            g_limit = MP_UI_GetMaxMemAllocSize(g_mode);
    }
    if (mode)
        *mode = g_mode;
    if (g_mode <= 0)
        return nullptr;
    restoreDeviceState();
    return OpenCLManager::getInstance();
}

void restoreDeviceState()
{
    OpenCLManager *m = OpenCLManager::getInstance();
    m->setKernelRunner(nullptr);
    m->injectFailure("", 0);
    m->setClock({});
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    MP_UI_SetIsCalculatingCancelRequest(0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, g_mode == 2 ? g_limit : 0.0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, g_mode == 3 ? g_limit : 0.0);
}

int RecordingRunner::run(Where where, const KernelCall &call)
{
    RecordedCall r;
    r.where = where;
    r.name = call.name;
    r.mode = MP_UI_GetCalcMode();
    r.W = call.W;
    r.H = call.H;
    r.upload = call.upload;
    r.download = call.download;
    if (recordParams)
        r.params = *call.params;
    calls.push_back(r);
    if (clock)
        *clock += where == CPU ? cpuCost : deviceCost;
    return where == CPU ? cpuResult : deviceResult;
}

std::unique_ptr<MP_Params> newParams()
{
    auto p = std::make_unique<MP_Params>();
    memset(p.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanzConvRGB(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    p->loopstep = MP_UI_GetLoopstep();
    return p;
}

std::vector<unsigned short> makePicture(unsigned W, unsigned H, unsigned seed)
{
    std::vector<unsigned short> pic((size_t)W * H * 3);
    unsigned s = seed * 2654435761u + 12345u;
    for (unsigned y = 0; y < H; y++)
        for (unsigned x = 0; x < W; x++)
            for (unsigned c = 0; c < 3; c++) {
                s = s * 1103515245u + 12345u;
                const int base = (int)((x * 65535u) / (W ? W : 1) + (y * 30000u) / (H ? H : 1) + c * 9000u) % 60000;
                const int noise = (int)((s >> 16) % 5001) - 2500;
                int v = base + noise + ((x / 7 + y / 5) % 2) * 3000;
                pic[((size_t)y * W + x) * 3 + c] = (unsigned short)(v < 0 ? 0 : (v > 65535 ? 65535 : v));
            }
    return pic;
}

int maxDiff(const std::vector<unsigned short> &a, const std::vector<unsigned short> &b)
{
    int m = a.size() == b.size() ? 0 : 65536;
    for (size_t i = 0; i < a.size() && i < b.size(); i++) {
        const int d = std::abs((int)a[i] - (int)b[i]);
        if (d > m)
            m = d;
    }
    return m;
}

} // namespace ocltest
