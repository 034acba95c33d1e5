#include "opencl_fixture.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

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

bool isOwnFolder(const std::string &path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid();
}

std::string g_ownCache; // a folder this process made for itself, removed at exit

void removeOwnCache()
{
    std::error_code ec;
    if (!g_ownCache.empty())
        std::filesystem::remove_all(g_ownCache, ec);
}

// PoCL compiles the kernel source slowly on a cold cache, so the test
// processes of one ctest run share a compiler cache. It is a folder of that
// run alone (named after the ctest process, which starts every test and the
// clean-up test that removes the folder at the end), so two runs never share
// one and none is left in the build tree. A process run by itself uses a
// temporary folder of its own, removed when it ends.
std::string compilerCacheFolder()
{
    const char *tmp = std::getenv("TMPDIR");
    const std::string base = tmp && *tmp ? tmp : "/tmp";
    if (std::getenv("OCL_TEST_RUN_CACHE")) {
        const std::string run = base + "/quorvels-pocl-" + std::to_string((long)getppid());
        if ((mkdir(run.c_str(), 0700) == 0 || errno == EEXIST) && isOwnFolder(run))
            return run;
    }
    std::string templ = base + "/quorvels-pocl-XXXXXX";
    if (!mkdtemp(templ.data()))
        return std::string();
    g_ownCache = templ;
    std::atexit(removeOwnCache);
    return templ;
}
double g_limit = 0.0;
} // namespace

OpenCLManager *deviceManager(int *mode)
{
    initLibrary();
    // A test may have destroyed the instance: set the device up again.
    if (g_mode > 0 && !OpenCLManager::getInstance()->program((unsigned)g_mode))
        g_mode = -2;
    if (g_mode == -2) {
        if (!std::getenv("POCL_CACHE_DIR")) {
            const std::string cache = compilerCacheFolder();
            if (!cache.empty())
                setenv("POCL_CACHE_DIR", cache.c_str(), 1);
        }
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

int runManagedKernel(OpenCLManager *m, const char *name, unsigned W, unsigned H, std::vector<unsigned short> &pic,
                     MP_Params *p, int forced, std::string *log)
{
    MP_UI_SetCalcForceMode(forced);
    testing::internal::CaptureStdout();
    float *b = reinterpret_cast<float *>(pic.data());
    const int r = m->executeKernel(name, W, H, b, b, 6, 6, p, -1, 0.0f, 0.0f, true, true);
    const std::string l = testing::internal::GetCapturedStdout();
    if (log)
        *log = l;
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    return r;
}

// Runs the program kernel `name` once over a W x H picture (one work item per
// pixel), with the kernel arguments the manager passes: width, height,
// source, destination, parameter block. False on any OpenCL error.
bool runProgramKernel(OpenCLManager *m, unsigned mode, const char *name, unsigned W, unsigned H,
                      const std::vector<unsigned short> &src, std::vector<unsigned short> &dst, const MP_Params &p)
{
    cl_context ctx = m->context(mode);
    cl_command_queue q = m->queue(mode);
    cl_program prog = m->program(mode);
    if (!ctx || !q || !prog)
        return false;
    const size_t bytes = src.size() * sizeof(unsigned short);
    cl_int e = 0;
    cl_kernel k = clCreateKernel(prog, name, &e);
    if (e != CL_SUCCESS)
        return false;
    cl_mem in = clCreateBuffer(ctx, CL_MEM_READ_ONLY | CL_MEM_COPY_HOST_PTR, bytes,
                               const_cast<unsigned short *>(src.data()), &e);
    cl_mem out = clCreateBuffer(ctx, CL_MEM_WRITE_ONLY, bytes, nullptr, &e);
    cl_mem pb = clCreateBuffer(ctx, CL_MEM_READ_ONLY | CL_MEM_COPY_HOST_PTR, sizeof(MP_Params),
                               const_cast<MP_Params *>(&p), &e);
    bool ok = in && out && pb;
    const cl_uint w = W, h = H;
    ok = ok && clSetKernelArg(k, 0, sizeof w, &w) == CL_SUCCESS && clSetKernelArg(k, 1, sizeof h, &h) == CL_SUCCESS &&
         clSetKernelArg(k, 2, sizeof(cl_mem), &in) == CL_SUCCESS &&
         clSetKernelArg(k, 3, sizeof(cl_mem), &out) == CL_SUCCESS &&
         clSetKernelArg(k, 4, sizeof(cl_mem), &pb) == CL_SUCCESS;
    const size_t global[2] = {W, H};
    ok = ok && clEnqueueNDRangeKernel(q, k, 2, nullptr, global, nullptr, 0, nullptr, nullptr) == CL_SUCCESS;
    ok = ok && clFinish(q) == CL_SUCCESS;
    dst.assign(src.size(), 0);
    ok = ok && clEnqueueReadBuffer(q, out, CL_TRUE, 0, bytes, dst.data(), 0, nullptr, nullptr) == CL_SUCCESS;
    clFinish(q);
    for (cl_mem mm : {in, out, pb})
        if (mm)
            clReleaseMemObject(mm);
    clReleaseKernel(k);
    return ok;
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
