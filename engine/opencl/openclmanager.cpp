// OpenCLManager: the singleton, the device probe, the program build, the
// error reporting and the release at the end. Running kernels is in
// openclexecute.cpp, the per-kernel speed table in kernelspeed.cpp.
#if defined(__linux__)
#include <sys/prctl.h>
#endif
#include "openclmanager.h"
#include "programcache.h"
#include "mp_log.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

// Set by the first getInstance and cleared by destroy; neither takes a lock.
OpenCLManager *OpenCLManager::m_pInstance = nullptr;

// The kernel source lives in a static library: register its resource set
// explicitly, the linker would drop the automatic registration.
static void registerKernelResource() { Q_INIT_RESOURCE(kernels); }

namespace {

const char kSeparator[] = "_____________________________________________________________";

// Each item writes twice its index plus one, so a buffer that was not written, all zeros, cannot
// pass for a result.
const char kProbeSource[] = "__kernel void probe(__global int *a) { int i = get_global_id(0); a[i] = i * 2 + 1; }\n";

} // namespace

// Creates no OpenCL object; that is left to startUp or startDeviceInBackground. Until then no
// buffer is retained, and the two picture buffers have their starting roles.
OpenCLManager::OpenCLManager()
    : in_index(0), out_index(1), m_retainedMode(0), m_chainLocked(false), m_deviceHoldsPicture(false), m_callW(0),
      m_callH(0), m_stripHalo(1), m_runner(nullptr)
{
    m_retainedSize[0] = m_retainedSize[1] = 0;
    m_platform[0] = m_platform[1] = nullptr;
    m_device[0] = m_device[1] = nullptr;
    clapi::injectFailure(nullptr, CL_SUCCESS, 0);
}

// The holders release the programs, queues and contexts (in that order).
OpenCLManager::~OpenCLManager()
{
    // Comes first: it frees the retained picture buffers while their context still exists and
    // gives back the library lock if a chain was left open.
    endChain();
    releaseEvents();
}

// Created on first use without a lock, so the first call has to be finished before other threads
// ask for the instance.
OpenCLManager *OpenCLManager::getInstance()
{
    if (!m_pInstance)
        m_pInstance = new OpenCLManager();
    return m_pInstance;
}

void OpenCLManager::destroy()
{
    // The start thread works on this object and may call getInstance itself, so it must have ended
    // before the object is deleted and the pointer cleared. A later getInstance creates a new
    // manager.
    if (m_pInstance)
        m_pInstance->stopDeviceStart();
    delete m_pInstance;
    m_pInstance = nullptr;
}

// The Linux build links the runtime through the ICD loader: nothing to load.
bool OpenCLManager::LoadOpenCL_DLL() { return true; }

// True means success; a failure goes through the common error check of the gate.
bool OpenCLManager::checkErr(int code, const char *name) { return clapi::check(code, name); }

// Returns true for a successful build. Otherwise the compiler's messages are fetched in two steps,
// first their length and then the text, and logged. Without a program or device just the error
// code is logged.
bool OpenCLManager::checkBuildErr(int code, const char *name, cl_device_id device, cl_program program)
{
    if (code == CL_SUCCESS)
        return true;
    qCWarning(lcOpenCL, "ERROR checkBuildErr: %s (%d)", name, code);
    size_t size = 0;
    if (program && device &&
        clapi::call("clGetProgramBuildInfo", clGetProgramBuildInfo, program, device, CL_PROGRAM_BUILD_LOG, 0, nullptr,
                    &size) == CL_SUCCESS) {
        // One byte more than reported, so the text ends with a zero whatever the driver writes.
        std::vector<char> text(size + 1, 0);
        if (size > 0)
            clapi::call("clGetProgramBuildInfo", clGetProgramBuildInfo, program, device, CL_PROGRAM_BUILD_LOG, size,
                        text.data(), nullptr);
        text[size] = 0;
        // The build log's own last line end is kept: the log line adds its
        // own only to a text that has none.
        qCWarning(lcOpenCL, "%s\n", text.data());
    }
    return false;
}

// Logs the pointer at trace level if it is set and as a warning if it is null, and returns whether
// it is set.
bool OpenCLManager::checkFuncPtr(void *p, const char *name)
{
    char where[32];
    std::snprintf(where, sizeof where, "%p", p); // as the C library writes it, "(nil)" for none
    if (p)
        qCDebug(lcTrace, "SUCCESS checkFuncPtr: %s %s", name, where);
    else
        qCWarning(lcOpenCL, "ERROR checkFuncPtr: %s %s", name, where);
    return p != nullptr;
}

void OpenCLManager::injectFailure(const char *callName, int code, int skip)
{
    clapi::injectFailure(callName, code, skip);
}

// The first platform (in the loader's order) that has a device of the type.
bool OpenCLManager::findDevice(cl_device_type type, cl_platform_id *platform, cl_device_id *device)
{
    // Both outputs are written on a hit alone, so a caller can use the same variables for a second
    // search with another type.
    cl_uint num = 0;
    if (clapi::call("clGetPlatformIDs", clGetPlatformIDs, 0, nullptr, &num) != CL_SUCCESS || num == 0)
        return false;
    std::vector<cl_platform_id> platforms(num);
    if (clapi::call("clGetPlatformIDs", clGetPlatformIDs, num, platforms.data(), nullptr) != CL_SUCCESS)
        return false;
    for (cl_platform_id p : platforms) {
        cl_device_id d = nullptr;
        cl_uint nd = 0;
        // Asks for one entry, the platform's first device of the type. A platform without such a
        // device reports an error, which here means going on to the next one and is not logged.
        if (clapi::call("clGetDeviceIDs", clGetDeviceIDs, p, type, 1, &d, &nd) == CL_SUCCESS && nd > 0 && d) {
            *platform = p;
            *device = d;
            return true;
        }
    }
    return false;
}

// In-process stand-in for the external checker: a context, a trivial program
// and one run of it must work on the device.
bool OpenCLManager::probeDevice(cl_platform_id platform, cl_device_id device)
{
    // Each object sits in a holder, so an early return at any step releases what was created
    // before it.
    cl_int e = CL_SUCCESS;
    cl_context_properties props[] = {CL_CONTEXT_PLATFORM, (cl_context_properties)platform, 0};
    clapi::Context ctx(clapi::create("clCreateContext", &e, clCreateContext, props, 1, &device, nullptr, nullptr));
    if (!ctx)
        return false;
    // Created without out-of-order execution: the read below follows the kernel without needing an
    // event.
    clapi::Queue q(clapi::create("clCreateCommandQueue", &e, clCreateCommandQueue, ctx.get(), device, 0));
    if (!q)
        return false;
    const char *srcs[] = {kProbeSource};
    clapi::Program prog(
        clapi::create("clCreateProgramWithSource", &e, clCreateProgramWithSource, ctx.get(), 1, srcs, nullptr));
    if (!prog ||
        clapi::call("clBuildProgram", clBuildProgram, prog.get(), 1, &device, "", nullptr, nullptr) != CL_SUCCESS)
        return false;
    clapi::Kernel k(clapi::create("clCreateKernel", &e, clCreateKernel, prog.get(), "probe"));
    if (!k)
        return false;
    clapi::Mem buf(
        clapi::create("clCreateBuffer", &e, clCreateBuffer, ctx.get(), CL_MEM_READ_WRITE, 4 * sizeof(cl_int), nullptr));
    if (!buf || clapi::setArgs(k.get(), buf.get()) != CL_SUCCESS)
        return false;
    size_t global = 4;
    cl_int out[4] = {0, 0, 0, 0};
    // Four items, one for each output value. The read blocks, so out is filled before it is
    // compared.
    if (clapi::call("clEnqueueNDRangeKernel", clEnqueueNDRangeKernel, q.get(), k.get(), 1, nullptr, &global, nullptr, 0,
                    nullptr, nullptr) != CL_SUCCESS ||
        clapi::call("clEnqueueReadBuffer", clEnqueueReadBuffer, q.get(), buf.get(), CL_TRUE, 0, sizeof(out), out, 0,
                    nullptr, nullptr) != CL_SUCCESS ||
        clapi::wait("clFinish", clFinish, q.get()) != CL_SUCCESS)
        return false;
    // The expected values are 2 * i + 1 for i from 0 to 3. A device that accepts the calls but
    // computes wrongly is rejected here.
    return out[0] == 1 && out[1] == 3 && out[2] == 5 && out[3] == 7;
}

// Decides at program start whether a device is used, and waits for the answer. Returns the mode of
// the device, or OCL_CPU_MODE with the CPU forced for later calls. Starting with both limits at 0
// keeps chooseMode from picking a device before one has been set up.
int OpenCLManager::startUp(bool forceCPU)
{
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
    const char *env = getenv("QUORVELS_FORCE_CPU");
    // A set variable switches OpenCL off unless it is empty or exactly "0"; "1" and "no" have the
    // same effect.
    if (forceCPU || (env && env[0] && strcmp(env, "0") != 0)) {
        qCInfo(lcOpenCL, "OpenCL switched off: CPU mode");
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
        return OCL_CPU_MODE;
    }
    const int mode = startDevice();
    // With a working device nothing is forced and chooseMode decides for each call.
    MP_UI_SetCalcForceMode(mode > 0 ? MP_CALCMODE_NONE : MP_CALCMODE_CPU);
    return mode;
}

// Looks for a GPU first and then for a CPU device, and accepts one only after a trial run. The CPU
// device is tried when the GPU is missing or fails its trial, not when a later step of the GPU's
// set-up fails; that ends in CPU mode.
int OpenCLManager::startDevice()
{
    int mode = OCL_CPU_MODE;
    cl_platform_id p = nullptr;
    cl_device_id d = nullptr;
    if (findDevice(CL_DEVICE_TYPE_GPU, &p, &d) && probeDevice(p, d))
        mode = MP_CALCMODE_OPENCL_GPU;
    else if (findDevice(CL_DEVICE_TYPE_CPU, &p, &d) && probeDevice(p, d))
        mode = MP_CALCMODE_OPENCL_CPU;
    // The order is fixed: init refuses a mode whose limit is not above 0, and setMaxMemAllocSize
    // supplies that limit. The limit has its own test because setMaxMemAllocSize also returns
    // OCL_OK for a device that is not available, leaving the limit at 0.
    if (mode > 0 && LoadOpenCL_DLL() && setMaxMemAllocSize(mode) == OCL_OK && MP_UI_GetMaxMemAllocSize(mode) > 0.0 &&
        init(mode) == OCL_OK)
        return mode;
    qCDebug(lcTrace, "OpenCL init failed");
    // A failure may come after the limit was set. Back at 0 it fails the memory test in
    // chooseMode, so the half-prepared device is not picked.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
    return OCL_CPU_MODE;
}

// Does the device start and the speed comparison on a thread of its own while kernels run on the
// CPU. Only at the end is the verdict published and `done` called, on that thread and not on the
// caller's. After a stop `done` may not be called at all.
void OpenCLManager::startDeviceInBackground(std::function<void(int, bool)> done)
{
    // Assigning to a thread object that is still joinable would end the program, so an earlier
    // start is joined first.
    stopDeviceStart();
    m_stopRequested.store(false);
    // Set before the thread runs: a kernel the caller starts next already
    // waits for the verdict on the CPU.
    m_verdictPending.store(true, std::memory_order_release);
    m_startThread = std::thread([this, done = std::move(done)] {
        const double t0 = MP_UI_GetActualTime();
#if defined(__linux__)
        // The device runtime's compiler allocates and frees many small blocks
        // while it loads the program and its kernels; on huge pages each
        // survivor keeps a whole 2 MB page resident (about 50 MB in all).
        // The switch holds for the whole process, so only for this start.
        const int thpBefore = prctl(PR_GET_THP_DISABLE, 0, 0, 0, 0);
        // Changed only if it was off before; a setting made by someone else, or a failed query
        // (-1), is left alone. The same test guards both places that switch it back.
        if (thpBefore == 0)
            prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0);
#endif
        const int mode = startDevice();
        // Stays true without a device, as there is then nothing to write.
        bool written = true;
        if (mode > 0) {
            bool measured = true;
            // The measurement is needed only if the settings hold no usable speed table. It is
            // stored after a complete run, so an interrupted one leaves no partial table behind.
            if (!kernelSpeedFromSettings()) {
                measured = compareKernelSpeeds();
                if (measured)
                    kernelSpeedToSettings();
            }
            if (!measured || m_stopRequested.load()) {
#if defined(__linux__)
                // This way out skips the normal one below, so the process-wide switch has to be
                // put back here too.
                if (thpBefore == 0)
                    prctl(PR_SET_THP_DISABLE, 0, 0, 0, 0);
#endif
                // The verdict stays pending, which makes executeKernelWith choose the CPU for
                // calls that force no mode.
                return; // stopped: the CPU stays in use
            }
            written = m_bKernelIniWritten;
            calcPixelPerKernelPack();
        }
#if defined(__linux__)
        if (thpBefore == 0)
            prctl(PR_SET_THP_DISABLE, 0, 0, 0, 0);
#endif
        {
            // Between two calls (and two chains) of other threads.
            MP_LibGuard guard;
            // A chain keeps the library lock up to its last call, so waiting for the lock keeps
            // the choice from changing halfway through one.
            m_verdictPending.store(false, std::memory_order_release);
        }
        qCDebug(lcTiming, "OpenCL mode %d usable after %d ms", mode, (int)MP_UI_CalcTimeDifference(t0));
        // Called after the lock is released, so a slow callback does not hold up kernels on other
        // threads.
        if (done)
            done(mode, written);
    });
}

// Asks the start thread to stop and waits for it, which lasts until the thread next looks at the
// flag. Do not call it from the `done` callback, since a thread cannot join itself, nor with a
// chain open, since the thread may be waiting for the library lock.
void OpenCLManager::stopDeviceStart()
{
    if (!m_startThread.joinable())
        return;
    m_stopRequested.store(true);
    m_startThread.join();
    // Cleared again, so that the request does not stop the next start.
    m_stopRequested.store(false);
}

namespace {

// One device query through the gate, logged the way the start-up log shows it.
template <typename T>
cl_int deviceInfo(cl_device_id device, cl_device_info what, T *value, size_t size = sizeof(T))
{
    // The size defaults to that of T, which fits single values; arrays pass their own size in
    // bytes.
    return clapi::call("clGetDeviceInfo", clGetDeviceInfo, device, what, size, value, nullptr);
}

} // namespace

// Finds the device for the mode, remembers it and sets how many bytes one allocation may take, the
// figure chooseMode compares with. The limit is 0 from the start and becomes positive at the very
// end, so each early return leaves the mode unused.
int OpenCLManager::setMaxMemAllocSize(unsigned mode)
{
    const cl_device_type type = mode == MP_CALCMODE_OPENCL_GPU ? CL_DEVICE_TYPE_GPU : CL_DEVICE_TYPE_CPU;
    qCDebug(lcTrace, "%s", kSeparator);
    qCDebug(lcTrace, "OpenCLManager::setMaxMemAllocSize");
    MP_UI_SetMaxMemAllocSize((int)mode, 0.0);
    qCDebug(lcTrace, "Device Type: %d", (int)type);

    qCDebug(lcTrace, "call clGetPlatformIDs(0, NULL, &num_platforms)");
    cl_uint num_platforms = 0;
    cl_int err = clapi::call("clGetPlatformIDs", clGetPlatformIDs, 0, nullptr, &num_platforms);
    qCDebug(lcTrace, "%d - num_platforms:%u", err, num_platforms);
    if (!checkErr(err, "clGetPlatformIDs"))
        return OCL_FAILED;
    qCDebug(lcTrace, "call clGetPlatformIDs(num_entries, platforms, &num_platforms)");
    // At least one entry, so that data() is a valid pointer even when no platform was reported.
    std::vector<cl_platform_id> platforms(num_platforms ? num_platforms : 1);
    err = clapi::call("clGetPlatformIDs", clGetPlatformIDs, num_platforms, platforms.data(), &num_platforms);
    qCDebug(lcTrace, "%d", err);
    if (!checkErr(err, "clGetPlatformIDs"))
        return OCL_FAILED;

    // The platform that has a device of the wanted type (not just the first).
    qCDebug(lcTrace, "call clGetDeviceIDs(platforms[0], device_type, num_entries, devices, &num_devices)");
    cl_platform_id platform = nullptr;
    cl_device_id device = nullptr;
    // Stands until a platform delivers a device; errors of single platforms are not reported.
    err = CL_DEVICE_NOT_FOUND;
    for (cl_uint i = 0; i < num_platforms && !device; i++) {
        cl_uint nd = 0;
        cl_device_id dv = nullptr;
        const cl_int e = clapi::call("clGetDeviceIDs", clGetDeviceIDs, platforms[i], type, 1, &dv, &nd);
        if (e == CL_SUCCESS && nd > 0 && dv) {
            platform = platforms[i];
            device = dv;
            err = CL_SUCCESS;
        }
    }
    qCDebug(lcTrace, "%d", err);
    if (!device)
        return OCL_FAILED;
    // Filed by mode, so the GPU and the CPU device can be remembered side by side.
    m_platform[slot(mode)] = platform;
    m_device[slot(mode)] = device;

    cl_bool available = CL_FALSE, compileravailable = CL_FALSE;
    qCDebug(lcTrace, "call clGetDeviceInfo(devices[0], CL_DEVICE_AVAILABLE , sizeof(available), &available, NULL)");
    err = deviceInfo(device, CL_DEVICE_AVAILABLE, &available);
    qCDebug(lcTrace, "%d", err);
    if (!checkErr(err, "clGetDeviceInfo:CL_DEVICE_AVAILABLE"))
        return OCL_FAILED;
    qCDebug(lcTrace, "call clGetDeviceInfo(devices[0], CL_DEVICE_COMPILER_AVAILABLE  , sizeof(compileravailable), "
                     "&compileravailable, NULL)");
    err = deviceInfo(device, CL_DEVICE_COMPILER_AVAILABLE, &compileravailable);
    qCDebug(lcTrace, "%d", err);
    if (!checkErr(err, "clGetDeviceInfo:CL_DEVICE_COMPILER_AVAILABLE "))
        return OCL_FAILED;
    // Kernels are compiled from source, so a device without a compiler is no use. This is not
    // reported as an error: the limit stays at 0 and startDevice draws the conclusion from that.
    if (!available || !compileravailable)
        return OCL_OK;

    cl_ulong max_mem_alloc_size = 0;
    qCDebug(lcTrace, "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(max_mem_alloc_size), "
                     "&max_mem_alloc_size, NULL)");
    err = deviceInfo(device, CL_DEVICE_MAX_MEM_ALLOC_SIZE, &max_mem_alloc_size);
    qCDebug(lcTrace, "%d", err);
    if (!checkErr(err, "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE"))
        return OCL_FAILED;

    char device_version[512] = {0};
    qCDebug(lcTrace, "call clGetDeviceInfo(devices[0], CL_DEVICE_VERSION, sizeof(device_version), device_version, "
                     "&device_version_size_ret)");
    // One byte less than the array, which was filled with zeros, so the text stays terminated.
    err = deviceInfo(device, CL_DEVICE_VERSION, device_version, sizeof(device_version) - 1);
    qCDebug(lcTrace, "%d", err);
    if (!checkErr(err, "clGetDeviceInfo:CL_DEVICE_VERSION"))
        return OCL_FAILED;
    device_version[sizeof(device_version) - 1] = 0;
    // Compares the first ten characters: "OpenCL 1.0" with anything after it is refused, "OpenCL
    // 1.2" passes.
    if (strncmp(device_version, "OpenCL 1.0", 10) == 0) {
        MP_UI_SetMaxMemAllocSize((int)mode, 0.0);
        return OCL_FAILED;
    }
    // Stays 131072 bytes below what the device reports: 1073741824 becomes 1073610752. A device
    // reporting less than that would get a negative limit, which startDevice rejects like 0.
    MP_UI_SetMaxMemAllocSize((int)mode, (double)max_mem_alloc_size - 131072.0);
    return OCL_OK;
}

// Builds the text the device compiles: feature and twin defines first, then the parameter rows,
// then the kernels. init also passes this text to the cache key, so a changed define or a newly
// disabled twin does not match a program compiled before.
QByteArray OpenCLManager::programSource()
{
    // Has to come before the open below, which would not find the resource otherwise.
    registerKernelResource();
    QString text;
    QFile file(QStringLiteral(":/kernels/MP_calc.cl"));
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        text = QString::fromUtf8(file.readAll());
        file.close();
    } else {
        getInstance()->checkErr(-1, "MP_calc.cl");
    }
    // The parameter rows of the kernel list by name (MP_ROW_GEO_<name>,
    // MP_ROW_SPLINE_<name>, MP_ROW_LAYER_<name>), as the CPU kernels read
    // them, right in front of the program text.
    text.prepend(QString::fromLatin1(MP_UI_getKernelRowDefines()));
    // Each line goes in front of what is there, so the text begins with the
    // last of them.
    auto prepend = [&text](const QString &symbol) { text.prepend(QStringLiteral("#define ") + symbol + " \r\n"); };
    // After these three calls the text starts with the GEOMETRY line, followed by LAYEREFFECT_EXT
    // and LAYEREFFECT. The disabled twins come in front of them, the last one at the top.
    prepend(QStringLiteral("FEATURE_FILTERLIST_LAYEREFFECT"));
    prepend(QStringLiteral("FEATURE_FILTERLIST_LAYEREFFECT_EXT"));
    prepend(QStringLiteral("FEATURE_FILTERLIST_GEOMETRY"));
    // Kernels that exist only on the CPU: the program leaves their twins out.
    for (int i = 0; i < MP_UI_getDisabledTwinCount(); ++i)
        prepend(QStringLiteral("CL_DISABLE_Pixel") + QLatin1String(MP_UI_getDisabledTwinName(i)));
    return text.toLatin1();
}

// Sets up context, queue and program for one mode and stores them in that mode's slot. Most
// failures on the way are logged and do not return at once: without a context no program is
// created, and the build check at the end turns that into OCL_FAILED. It needs the limit from
// setMaxMemAllocSize.
int OpenCLManager::init(unsigned mode)
{
    if (mode != MP_CALCMODE_OPENCL_CPU && mode != MP_CALCMODE_OPENCL_GPU)
        return OCL_FAILED;
    const bool gpu = mode == MP_CALCMODE_OPENCL_GPU;
    const int at = slot(mode);
    const cl_device_type type = gpu ? CL_DEVICE_TYPE_GPU : CL_DEVICE_TYPE_CPU;
    const double t0 = MP_UI_GetActualTime();
    int result = OCL_OK;
    qCDebug(lcTrace, "%s", kSeparator);
    qCDebug(lcTrace, "OpenCLManager::init");
    qCDebug(lcTrace, gpu ? "Initializing OpenCL: GPU" : "Initializing OpenCL: CPU");

    qCDebug(lcTrace, "call clGetPlatformIDs(num_entries, platforms, &num_platforms)");
    cl_uint num_platforms = 0;
    cl_int err = clapi::call("clGetPlatformIDs", clGetPlatformIDs, 0, nullptr, &num_platforms);
    std::vector<cl_platform_id> platforms(num_platforms ? num_platforms : 1);
    if (err == CL_SUCCESS && num_platforms)
        err = clapi::call("clGetPlatformIDs", clGetPlatformIDs, num_platforms, platforms.data(), nullptr);
    checkErr(err, "clGetPlatformIDs");

    // The platform that has a device of the type.
    cl_platform_id platform = nullptr;
    cl_device_id device = nullptr;
    if (err == CL_SUCCESS)
        findDevice(type, &platform, &device);
    if (platform) {
        // The five values are the standard platform queries from CL_PLATFORM_PROFILE to
        // CL_PLATFORM_EXTENSIONS. A failure is logged and has no further effect.
        for (int i = 0; i < 5; i++) {
            char param_value[512];
            size_t param_value_size_ret = 0;
            qCDebug(lcTrace,
                    "call clGetPlatformInfo(platforms[0], 0x0900+%d, sizeof(param_value), param_value, "
                    "&param_value_size_ret)",
                    i);
            err = clapi::call("clGetPlatformInfo", clGetPlatformInfo, platform, (cl_platform_info)(0x0900 + i),
                              sizeof(param_value), param_value, &param_value_size_ret);
            checkErr(err, "clGetPlatformInfo");
        }
    }
    qCDebug(lcTrace, "call clGetDeviceIDs(platforms[0], device_type, num_entries, devices, &num_devices)");
    // Without a positive limit chooseMode would not pick this mode unless it were forced, so the
    // costly build is skipped.
    if (!device || !(MP_UI_GetMaxMemAllocSize((int)mode) > 0.0)) {
        qCDebug(lcTiming, "%d ms - OpenCL Init", (int)MP_UI_CalcTimeDifference(t0));
        return OCL_FAILED;
    }
    m_platform[at] = platform;
    m_device[at] = device;

    // The values queried from here to the device version steer nothing in the set-up. They start
    // at 0, so a failed query is logged as an error and the start goes on.
    cl_uint max_compute_units = 0, max_work_item_dimensions = 0;
    size_t max_work_group_size = 0;
    cl_ulong max_mem_alloc_size = 0, global_mem_size = 0, max_constant_buffer_size = 0, local_mem_size = 0;
    qCDebug(lcTrace, "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_COMPUTE_UNITS, sizeof(max_compute_units), "
                     "&max_compute_units, NULL)");
    checkErr(deviceInfo(device, CL_DEVICE_MAX_COMPUTE_UNITS, &max_compute_units),
             "clGetDeviceInfo:CL_DEVICE_MAX_COMPUTE_UNITS");
    qCDebug(lcTrace, "Compute units: %u", max_compute_units);
    qCDebug(lcTrace, "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, "
                     "sizeof(max_work_item_dimensions), &max_work_item_dimensions, NULL)");
    checkErr(deviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, &max_work_item_dimensions),
             "clGetDeviceInfo:CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS");
    qCDebug(lcTrace, "Max. workitem dimensions: %u", max_work_item_dimensions);
    {
        // Storage sized from the dimension count the device reported.
        std::vector<size_t> max_work_item_sizes(max_work_item_dimensions ? max_work_item_dimensions : 1, 0);
        qCDebug(lcTrace, "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_SIZES, "
                         "max_work_item_dimensions*sizeof(size_t), max_work_item_sizes, NULL)");
        checkErr(deviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_SIZES, max_work_item_sizes.data(),
                            max_work_item_sizes.size() * sizeof(size_t)),
                 "clGetDeviceInfo:CL_DEVICE_MAX_WORK_ITEM_SIZES");
        QByteArray sizes;
        // Writes the sizes joined by slashes, such as 1024/1024/1024 for three dimensions.
        for (size_t i = 0; i < max_work_item_dimensions && i < max_work_item_sizes.size(); i++) {
            if (i)
                sizes += '/';
            sizes += QByteArray::number((qulonglong)max_work_item_sizes[i]);
        }
        qCDebug(lcTrace, "Max. workitem sizes: %s", sizes.constData());
    }
    qCDebug(lcTrace, "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(max_work_group_size), "
                     "&max_work_group_size, NULL)");
    checkErr(deviceInfo(device, CL_DEVICE_MAX_WORK_GROUP_SIZE, &max_work_group_size),
             "clGetDeviceInfo:CL_DEVICE_MAX_WORK_GROUP_SIZE");
    qCDebug(lcTrace, "Max. workgroup size: %zu", max_work_group_size);
    qCDebug(lcTrace, "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(max_mem_alloc_size), "
                     "&max_mem_alloc_size, NULL)");
    checkErr(deviceInfo(device, CL_DEVICE_MAX_MEM_ALLOC_SIZE, &max_mem_alloc_size),
             "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE");
    qCDebug(lcTrace, "Max. memory allocsize: %f MB", (double)max_mem_alloc_size / 1048576.0);
    qCDebug(lcTrace, "call clGetDeviceInfo(devices[0], CL_DEVICE_GLOBAL_MEM_SIZE, sizeof(global_mem_size), "
                     "&global_mem_size, NULL)");
    checkErr(deviceInfo(device, CL_DEVICE_GLOBAL_MEM_SIZE, &global_mem_size),
             "clGetDeviceInfo:CL_DEVICE_GLOBAL_MEM_SIZE");
    qCDebug(lcTrace, "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE, "
                     "sizeof(max_constant_buffer_size), &max_constant_buffer_size, NULL)");
    checkErr(deviceInfo(device, CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE, &max_constant_buffer_size),
             "clGetDeviceInfo:CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE");
    qCDebug(lcTrace, "call clGetDeviceInfo(devices[0], CL_DEVICE_LOCAL_MEM_SIZE, sizeof(local_mem_size), "
                     "&local_mem_size, NULL)");
    checkErr(deviceInfo(device, CL_DEVICE_LOCAL_MEM_SIZE, &local_mem_size), "clGetDeviceInfo:CL_DEVICE_LOCAL_MEM_SIZE");
    char device_name[512] = {0};
    qCDebug(lcTrace, "call clGetDeviceInfo(devices[0], CL_DEVICE_NAME, sizeof(device_name), device_name, "
                     "&device_name_size_ret)");
    checkErr(deviceInfo(device, CL_DEVICE_NAME, device_name, sizeof(device_name) - 1),
             "clGetDeviceInfo:CL_DEVICE_NAME");
    qCDebug(lcTrace, "Device: %s", device_name);
    char device_opencl_version[512] = {0};
    qCDebug(lcTrace, "call clGetDeviceInfo(devices[0], CL_DEVICE_OPENCL_C_VERSION, sizeof(device_opencl_version), "
                     "device_opencl_version, &device_opencl_version_size_ret)");
    deviceInfo(device, CL_DEVICE_OPENCL_C_VERSION, device_opencl_version, sizeof(device_opencl_version) - 1);
    qCDebug(lcTrace, "%s", device_opencl_version);

    // A list of name and value pairs; the zero at the end terminates it.
    cl_context_properties context_properties[] = {CL_CONTEXT_PLATFORM, (cl_context_properties)platform, 0};
    qCDebug(lcTrace, "call clCreateContext(context_properties, 1, devices, NULL, NULL, &err)");
    m_context[at].reset(
        clapi::create("clCreateContext", &err, clCreateContext, context_properties, 1, &device, nullptr, nullptr));
    checkErr(err, "clCreateContext");
    const cl_context ctx = m_context[at].get();

    if (ctx) {
        // Out-of-order execution is asked for first. It is the reason why the kernel paths connect
        // uploads, kernels and read-back through event lists.
        m_queue[at].reset(clapi::create("clCreateCommandQueue", &err, clCreateCommandQueue, ctx, device,
                                        (cl_command_queue_properties)CL_QUEUE_OUT_OF_ORDER_EXEC_MODE_ENABLE));
        // A device without out-of-order execution gets a plain queue. The event lists work there
        // as well, they just add nothing to the order.
        if (err == CL_INVALID_QUEUE_PROPERTIES) {
            qCDebug(lcTrace,
                    gpu ? "call clCreateCommandQueue(gpu_context, devices[0], command_queue_properties, &err)"
                        : "call clCreateCommandQueue(cpu_context, devices[0], command_queue_properties, &err)");
            m_queue[at].reset(clapi::create("clCreateCommandQueue", &err, clCreateCommandQueue, ctx, device,
                                            (cl_command_queue_properties)0));
        }
    }
    checkErr(err, "clCreateCommandQueue");

    QByteArray source = programSource();
    // Lets the compiler join a * b + c into one operation with reduced accuracy, so device and CPU
    // results may differ slightly. The same text goes into the cache key and both builds; if they
    // differed, a cached program could be used with options it was not compiled for.
    const char *options = "-cl-mad-enable";
    // A program compiled by an earlier start for this device, driver and
    // source is loaded instead of compiled; one that does not load or build
    // is dropped and the source is compiled as on a first start.
    const QByteArray cacheKey = programcache::key(platform, device, source, options);
    const QString cachePath = programcache::filePath(cacheKey);
    bool fromCache = false;
    if (ctx) {
        const QByteArray binary = programcache::load(cachePath, cacheKey);
        // An empty array means there is no stored program to use, and the source is compiled
        // below.
        if (!binary.isEmpty()) {
            const unsigned char *binaries[] = {reinterpret_cast<const unsigned char *>(binary.constData())};
            const size_t sizes[] = {(size_t)binary.size()};
            cl_int binaryStatus = CL_SUCCESS;
            cl_int e = CL_SUCCESS;
            m_program[at].reset(clapi::create("clCreateProgramWithBinary", &e, clCreateProgramWithBinary, ctx, 1,
                                              &device, sizes, binaries, &binaryStatus));
            // Three things must hold: the call succeeded, the binary was accepted for this device,
            // and the build went through. A program created from a binary has to be built as well
            // before kernels can be taken from it.
            fromCache = m_program[at] && e == CL_SUCCESS && binaryStatus == CL_SUCCESS &&
                        clapi::call("clBuildProgram", clBuildProgram, m_program[at].get(), 1, &device, options, nullptr,
                                    nullptr) == CL_SUCCESS;
            if (fromCache) {
                qCDebug(lcTrace, "%d ms - program loaded from the cache", (int)MP_UI_CalcTimeDifference(t0));
            } else {
                qCDebug(lcTrace, "cached program not usable, building from source");
                m_program[at].reset();
                // Removed so that the next start does not try it again, even if storing the newly
                // compiled one fails.
                QFile::remove(cachePath);
            }
        }
    }
    if (!fromCache) {
        const char *strings[] = {source.constData()};
        const size_t lengths[] = {(size_t)source.size() + 1};
        qCDebug(lcTrace, "Creating program from source");
        qCDebug(lcTrace, "call clCreateProgramWithSource(cpu_context, 1, strings, lengths, &err)");
        if (ctx)
            m_program[at].reset(
                clapi::create("clCreateProgramWithSource", &err, clCreateProgramWithSource, ctx, 1, strings, lengths));
        else
            err = CL_INVALID_CONTEXT;
        checkErr(err, "clCreateProgramWithSource");
        const cl_program prog = m_program[at].get();
        qCDebug(lcTiming, "%d ms - clCreateProgramWithSource", (int)MP_UI_CalcTimeDifference(t0));

        if (gpu)
            qCDebug(lcTrace, "call clBuildProgram(gpu_program, 1, devices, %s, NULL, NULL )", options);
        // A missing program takes the same way as a failed build. If the build succeeds but the
        // binary cannot be stored, the result stays OCL_OK and the next start compiles again.
        err = prog ? clapi::call("clBuildProgram", clBuildProgram, prog, 1, &device, options, nullptr, nullptr)
                   : CL_INVALID_PROGRAM;
        // A program that did not build is a failure in either mode: the caller
        // then keeps the mode's limit at 0 and calculates on the CPU.
        if (!checkBuildErr(err, "clBuildProgram", device, prog))
            result = OCL_FAILED;
        else if (!programcache::store(cachePath, cacheKey, programcache::binaryOf(prog)))
            qCWarning(lcOpenCL, "compiled program not kept for later starts: %s",
                      QFile::encodeName(cachePath).constData());
    }
    // The compiler is loaded again by the runtime if a later build needs it.
    clUnloadPlatformCompiler(platform);
    qCDebug(lcTiming, "%d ms - OpenCL Init", (int)MP_UI_CalcTimeDifference(t0));
    return result;
}
