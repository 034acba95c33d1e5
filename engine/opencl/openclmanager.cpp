// OpenCLManager: the singleton, the device probe, the program build, the
// error reporting and the release at the end. Running kernels is in
// openclexecute.cpp, the per-kernel speed table in kernelspeed.cpp.
#include "openclmanager.h"

#include <QFile>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

OpenCLManager *OpenCLManager::m_pInstance = nullptr;

// The kernel source lives in a static library: register its resource set
// explicitly, the linker would drop the automatic registration.
static void registerKernelResource() { Q_INIT_RESOURCE(kernels); }

namespace {

const char kSeparator[] = "_____________________________________________________________";

void logLine(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    vprintf(fmt, ap);
    va_end(ap);
    fputc('\n', stdout);
    fflush(stdout);
}

const char kProbeSource[] =
    "__kernel void probe(__global int *a) { int i = get_global_id(0); a[i] = i * 2 + 1; }\n";

} // namespace

OpenCLManager::OpenCLManager()
    : err(0), cpu_context(nullptr), cpu_queue(nullptr), cpu_program(nullptr), gpu_context(nullptr),
      gpu_queue(nullptr), gpu_program(nullptr), in_index(0), out_index(1), m_retainedMode(0),
      m_chainLocked(false), m_deviceHoldsPicture(false), m_callW(0), m_callH(0), m_stripHalo(1), m_runner(nullptr), m_injectCode(0), m_injectSkip(0)
{
    io_buffer[0] = io_buffer[1] = nullptr;
    m_retainedSize[0] = m_retainedSize[1] = 0;
    m_platform[0] = m_platform[1] = nullptr;
    m_device[0] = m_device[1] = nullptr;
    write_event_list.reserve(2);
    kernel_event_list.reserve(1024);
    m_name[0] = 0;
}

OpenCLManager::~OpenCLManager()
{
    endChain();
    releaseEvents();
    if (cpu_program)
        checkErr(clReleaseProgram(cpu_program), "clReleaseProgram");
    if (cpu_queue)
        checkErr(clReleaseCommandQueue(cpu_queue), "clReleaseCommandQueue");
    if (cpu_context)
        checkErr(clReleaseContext(cpu_context), "clReleaseContext");
    if (gpu_program)
        checkErr(clReleaseProgram(gpu_program), "clReleaseProgram");
    if (gpu_queue)
        checkErr(clReleaseCommandQueue(gpu_queue), "clReleaseCommandQueue");
    if (gpu_context)
        checkErr(clReleaseContext(gpu_context), "clReleaseContext2");
}

OpenCLManager *OpenCLManager::getInstance()
{
    if (!m_pInstance)
        m_pInstance = new OpenCLManager();
    return m_pInstance;
}

void OpenCLManager::destroy()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

// The Linux build links the runtime through the ICD loader: nothing to load.
bool OpenCLManager::LoadOpenCL_DLL() { return true; }

bool OpenCLManager::checkErr(int code, const char *name)
{
    if (code == 0)
        return true;
    logLine("ERROR checkErr: %s (%d)", name, code);
    return false;
}

bool OpenCLManager::checkBuildErr(int code, const char *name, cl_device_id device, cl_program program)
{
    if (code == 0)
        return true;
    logLine("ERROR checkBuildErr: %s (%d)", name, code);
    size_t size = 0;
    if (program && device &&
        clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, 0, nullptr, &size) == CL_SUCCESS) {
        std::vector<char> text(size + 1, 0);
        if (size > 0)
            clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, size, text.data(), nullptr);
        text[size] = 0;
        logLine("%s", text.data());
    }
    return false;
}

bool OpenCLManager::checkFuncPtr(void *p, const char *name)
{
    logLine("%scheckFuncPtr: %s %p", p ? "SUCCESS " : "ERROR ", name, p);
    return p != nullptr;
}

int OpenCLManager::inject(const char *callName, int code)
{
    if (m_injectName.isEmpty() || m_injectName != callName)
        return code;
    if (m_injectSkip > 0) {
        --m_injectSkip;
        return code;
    }
    m_injectName.clear();
    return m_injectCode;
}

void OpenCLManager::injectFailure(const char *callName, int code, int skip)
{
    m_injectName = callName ? QByteArray(callName) : QByteArray();
    m_injectCode = code;
    m_injectSkip = skip;
}

// The first platform (in the loader's order) that has a device of the type.
bool OpenCLManager::findDevice(cl_device_type type, cl_platform_id *platform, cl_device_id *device)
{
    cl_uint num = 0;
    if (clGetPlatformIDs(0, nullptr, &num) != CL_SUCCESS || num == 0)
        return false;
    std::vector<cl_platform_id> platforms(num);
    if (clGetPlatformIDs(num, platforms.data(), nullptr) != CL_SUCCESS)
        return false;
    for (cl_platform_id p : platforms) {
        cl_device_id d = nullptr;
        cl_uint nd = 0;
        if (clGetDeviceIDs(p, type, 1, &d, &nd) == CL_SUCCESS && nd > 0 && d) {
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
    cl_int e = 0;
    cl_context_properties props[] = {CL_CONTEXT_PLATFORM, (cl_context_properties)platform, 0};
    cl_context ctx = clCreateContext(props, 1, &device, nullptr, nullptr, &e);
    if (!ctx || e != CL_SUCCESS)
        return false;
    bool ok = false;
    cl_command_queue q = clCreateCommandQueue(ctx, device, 0, &e);
    const char *srcs[] = {kProbeSource};
    cl_program prog = q ? clCreateProgramWithSource(ctx, 1, srcs, nullptr, &e) : nullptr;
    cl_kernel k = nullptr;
    cl_mem buf = nullptr;
    if (prog && clBuildProgram(prog, 1, &device, "", nullptr, nullptr) == CL_SUCCESS)
        k = clCreateKernel(prog, "probe", &e);
    if (k)
        buf = clCreateBuffer(ctx, CL_MEM_READ_WRITE, 4 * sizeof(cl_int), nullptr, &e);
    if (buf && clSetKernelArg(k, 0, sizeof(cl_mem), &buf) == CL_SUCCESS) {
        size_t global = 4;
        cl_int out[4] = {0, 0, 0, 0};
        if (clEnqueueNDRangeKernel(q, k, 1, nullptr, &global, nullptr, 0, nullptr, nullptr) == CL_SUCCESS &&
            clEnqueueReadBuffer(q, buf, CL_TRUE, 0, sizeof(out), out, 0, nullptr, nullptr) == CL_SUCCESS &&
            clFinish(q) == CL_SUCCESS)
            ok = out[0] == 1 && out[1] == 3 && out[2] == 5 && out[3] == 7;
    }
    if (buf)
        clReleaseMemObject(buf);
    if (k)
        clReleaseKernel(k);
    if (prog)
        clReleaseProgram(prog);
    if (q)
        clReleaseCommandQueue(q);
    clReleaseContext(ctx);
    return ok;
}

int OpenCLManager::startUp(bool forceCPU)
{
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
    const char *env = getenv("QUORVELS_FORCE_CPU");
    if (forceCPU || (env && env[0] && strcmp(env, "0") != 0)) {
        logLine("OpenCL switched off: CPU mode");
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
        return -1;
    }
    int mode = -1;
    cl_platform_id p = nullptr;
    cl_device_id d = nullptr;
    if (findDevice(CL_DEVICE_TYPE_GPU, &p, &d) && probeDevice(p, d))
        mode = MP_CALCMODE_OPENCL_GPU;
    else if (findDevice(CL_DEVICE_TYPE_CPU, &p, &d) && probeDevice(p, d))
        mode = MP_CALCMODE_OPENCL_CPU;
    if (mode > 0 && LoadOpenCL_DLL() && setMaxMemAllocSize(mode) == 0 &&
        MP_UI_GetMaxMemAllocSize(mode) > 0.0 && init(mode) == 0) {
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        return mode;
    }
    logLine("OpenCL init failed");
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    return -1;
}

int OpenCLManager::setMaxMemAllocSize(unsigned mode)
{
    const cl_device_type type = mode == 3 ? CL_DEVICE_TYPE_GPU : CL_DEVICE_TYPE_CPU;
    logLine("%s", kSeparator);
    logLine("OpenCLManager::setMaxMemAllocSize");
    MP_UI_SetMaxMemAllocSize((int)mode, 0.0);
    logLine("Device Type: %d", (int)type);

    logLine("call clGetPlatformIDs(0, NULL, &num_platforms)");
    cl_uint num_platforms = 0;
    err = clGetPlatformIDs(0, nullptr, &num_platforms);
    logLine("%d - num_platforms:%u", err, num_platforms);
    if (!checkErr(err, "clGetPlatformIDs"))
        return -1;
    logLine("call clGetPlatformIDs(num_entries, platforms, &num_platforms)");
    std::vector<cl_platform_id> platforms(num_platforms ? num_platforms : 1);
    err = clGetPlatformIDs(num_platforms, platforms.data(), &num_platforms);
    logLine("%d", err);
    if (!checkErr(err, "clGetPlatformIDs"))
        return -1;

    // The platform that has a device of the wanted type (not just the first).
    logLine("call clGetDeviceIDs(platforms[0], device_type, num_entries, devices, &num_devices)");
    cl_platform_id platform = nullptr;
    cl_device_id device = nullptr;
    err = CL_DEVICE_NOT_FOUND;
    for (cl_uint i = 0; i < num_platforms && !device; i++) {
        cl_uint nd = 0;
        cl_device_id dv = nullptr;
        cl_int e = clGetDeviceIDs(platforms[i], type, 1, &dv, &nd);
        if (e == CL_SUCCESS && nd > 0 && dv) {
            platform = platforms[i];
            device = dv;
            err = CL_SUCCESS;
        }
    }
    logLine("%d", err);
    if (!device)
        return -1;
    m_platform[mode == 3 ? 1 : 0] = platform;
    m_device[mode == 3 ? 1 : 0] = device;

    cl_bool available = CL_FALSE, compileravailable = CL_FALSE;
    logLine("call clGetDeviceInfo(devices[0], CL_DEVICE_AVAILABLE , sizeof(available), &available, NULL)");
    err = clGetDeviceInfo(device, CL_DEVICE_AVAILABLE, sizeof(available), &available, nullptr);
    logLine("%d", err);
    if (!checkErr(err, "clGetDeviceInfo:CL_DEVICE_AVAILABLE"))
        return -1;
    logLine("call clGetDeviceInfo(devices[0], CL_DEVICE_COMPILER_AVAILABLE  , sizeof(compileravailable), "
            "&compileravailable, NULL)");
    err = clGetDeviceInfo(device, CL_DEVICE_COMPILER_AVAILABLE, sizeof(compileravailable), &compileravailable,
                          nullptr);
    logLine("%d", err);
    if (!checkErr(err, "clGetDeviceInfo:CL_DEVICE_COMPILER_AVAILABLE "))
        return -1;
    if (!available || !compileravailable)
        return 0;

    cl_ulong max_mem_alloc_size = 0;
    logLine("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(max_mem_alloc_size), "
            "&max_mem_alloc_size, NULL)");
    err = clGetDeviceInfo(device, CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(max_mem_alloc_size), &max_mem_alloc_size,
                          nullptr);
    logLine("%d", err);
    if (!checkErr(err, "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE"))
        return -1;

    char device_version[512] = {0};
    size_t device_version_size_ret = 0;
    logLine("call clGetDeviceInfo(devices[0], CL_DEVICE_VERSION, sizeof(device_version), device_version, "
            "&device_version_size_ret)");
    err = clGetDeviceInfo(device, CL_DEVICE_VERSION, sizeof(device_version) - 1, device_version,
                          &device_version_size_ret);
    logLine("%d", err);
    if (!checkErr(err, "clGetDeviceInfo:CL_DEVICE_VERSION"))
        return -1;
    device_version[sizeof(device_version) - 1] = 0;
    if (strncmp(device_version, "OpenCL 1.0", 10) == 0) {
        MP_UI_SetMaxMemAllocSize((int)mode, 0.0);
        return -1;
    }
    MP_UI_SetMaxMemAllocSize((int)mode, (double)max_mem_alloc_size - 131072.0);
    return 0;
}

QByteArray OpenCLManager::programSource()
{
    registerKernelResource();
    QString text;
    QFile file(QStringLiteral(":/kernels/MP_calc.cl"));
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        text = QString::fromUtf8(file.readAll());
        file.close();
    } else {
        getInstance()->checkErr(-1, "MP_calc.cl");
    }
    // Each line goes in front of what is there, so the text begins with the
    // last of them.
    auto prepend = [&text](const QString &symbol) { text.prepend(QStringLiteral("#define ") + symbol + " \r\n"); };
    prepend(QStringLiteral("FEATURE_FILTERLIST_LAYEREFFECT"));
    prepend(QStringLiteral("FEATURE_FILTERLIST_LAYEREFFECT_EXT"));
    prepend(QStringLiteral("FEATURE_FILTERLIST_GEOMETRY"));
    // Kernels that exist only on the CPU: the program leaves their twins out.
    for (int i = 0; i < MP_UI_getDisabledTwinCount(); ++i)
        prepend(QStringLiteral("CL_DISABLE_Pixel") + QLatin1String(MP_UI_getDisabledTwinName(i)));
    return text.toLatin1();
}

int OpenCLManager::init(unsigned mode)
{
    if (mode != 2 && mode != 3)
        return -1;
    const bool gpu = mode == 3;
    const cl_device_type type = gpu ? CL_DEVICE_TYPE_GPU : CL_DEVICE_TYPE_CPU;
    const double t0 = MP_UI_GetActualTime();
    int result = 0;
    logLine("%s", kSeparator);
    logLine("OpenCLManager::init");
    logLine(gpu ? "Initializing OpenCL: GPU" : "Initializing OpenCL: CPU");

    logLine("call clGetPlatformIDs(num_entries, platforms, &num_platforms)");
    cl_uint num_platforms = 0;
    err = clGetPlatformIDs(0, nullptr, &num_platforms);
    std::vector<cl_platform_id> platforms(num_platforms ? num_platforms : 1);
    if (err == CL_SUCCESS && num_platforms)
        err = clGetPlatformIDs(num_platforms, platforms.data(), nullptr);
    checkErr(err, "clGetPlatformIDs");

    // The platform that has a device of the type.
    cl_platform_id platform = nullptr;
    cl_device_id device = nullptr;
    if (err == CL_SUCCESS)
        findDevice(type, &platform, &device);
    if (platform) {
        for (int i = 0; i < 5; i++) {
            char param_value[512];
            size_t param_value_size_ret = 0;
            logLine("call clGetPlatformInfo(platforms[0], 0x0900+%d, sizeof(param_value), param_value, "
                    "&param_value_size_ret)",
                    i);
            err = clGetPlatformInfo(platform, 0x0900 + i, sizeof(param_value), param_value, &param_value_size_ret);
            checkErr(err, "clGetPlatformInfo");
        }
    }
    logLine("call clGetDeviceIDs(platforms[0], device_type, num_entries, devices, &num_devices)");
    if (!device || !(MP_UI_GetMaxMemAllocSize((int)mode) > 0.0)) {
        logLine("%d ms - OpenCL Init", (int)MP_UI_CalcTimeDifference(t0));
        return -1;
    }
    m_platform[gpu ? 1 : 0] = platform;
    m_device[gpu ? 1 : 0] = device;

    cl_uint max_compute_units = 0, max_work_item_dimensions = 0;
    size_t max_work_group_size = 0;
    cl_ulong max_mem_alloc_size = 0, global_mem_size = 0, max_constant_buffer_size = 0, local_mem_size = 0;
    logLine("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_COMPUTE_UNITS, sizeof(max_compute_units), "
            "&max_compute_units, NULL)");
    err = clGetDeviceInfo(device, CL_DEVICE_MAX_COMPUTE_UNITS, sizeof(max_compute_units), &max_compute_units,
                          nullptr);
    checkErr(err, "clGetDeviceInfo:CL_DEVICE_MAX_COMPUTE_UNITS");
    logLine("Compute units: %u", max_compute_units);
    logLine("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, "
            "sizeof(max_work_item_dimensions), &max_work_item_dimensions, NULL)");
    err = clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof(max_work_item_dimensions),
                          &max_work_item_dimensions, nullptr);
    checkErr(err, "clGetDeviceInfo:CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS");
    logLine("Max. workitem dimensions: %u", max_work_item_dimensions);
    {
        // Storage sized from the dimension count the device reported.
        std::vector<size_t> max_work_item_sizes(max_work_item_dimensions ? max_work_item_dimensions : 1, 0);
        logLine("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_SIZES, "
                "max_work_item_dimensions*sizeof(size_t), max_work_item_sizes, NULL)");
        err = clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_SIZES, max_work_item_sizes.size() * sizeof(size_t),
                              max_work_item_sizes.data(), nullptr);
        checkErr(err, "clGetDeviceInfo:CL_DEVICE_MAX_WORK_ITEM_SIZES");
        QByteArray sizes;
        for (size_t i = 0; i < max_work_item_dimensions && i < max_work_item_sizes.size(); i++) {
            if (i)
                sizes += '/';
            sizes += QByteArray::number((qulonglong)max_work_item_sizes[i]);
        }
        logLine("Max. workitem sizes: %s", sizes.constData());
    }
    logLine("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(max_work_group_size), "
            "&max_work_group_size, NULL)");
    err = clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(max_work_group_size), &max_work_group_size,
                          nullptr);
    checkErr(err, "clGetDeviceInfo:CL_DEVICE_MAX_WORK_GROUP_SIZE");
    logLine("Max. workgroup size: %zu", max_work_group_size);
    logLine("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(max_mem_alloc_size), "
            "&max_mem_alloc_size, NULL)");
    err = clGetDeviceInfo(device, CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(max_mem_alloc_size), &max_mem_alloc_size,
                          nullptr);
    checkErr(err, "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE");
    logLine("Max. memory allocsize: %f MB", (double)max_mem_alloc_size / 1048576.0);
    logLine("call clGetDeviceInfo(devices[0], CL_DEVICE_GLOBAL_MEM_SIZE, sizeof(global_mem_size), "
            "&global_mem_size, NULL)");
    err = clGetDeviceInfo(device, CL_DEVICE_GLOBAL_MEM_SIZE, sizeof(global_mem_size), &global_mem_size, nullptr);
    checkErr(err, "clGetDeviceInfo:CL_DEVICE_GLOBAL_MEM_SIZE");
    logLine("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE, "
            "sizeof(max_constant_buffer_size), &max_constant_buffer_size, NULL)");
    err = clGetDeviceInfo(device, CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE, sizeof(max_constant_buffer_size),
                          &max_constant_buffer_size, nullptr);
    checkErr(err, "clGetDeviceInfo:CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE");
    logLine("call clGetDeviceInfo(devices[0], CL_DEVICE_LOCAL_MEM_SIZE, sizeof(local_mem_size), "
            "&local_mem_size, NULL)");
    err = clGetDeviceInfo(device, CL_DEVICE_LOCAL_MEM_SIZE, sizeof(local_mem_size), &local_mem_size, nullptr);
    checkErr(err, "clGetDeviceInfo:CL_DEVICE_LOCAL_MEM_SIZE");
    char device_name[512] = {0};
    size_t device_name_size_ret = 0;
    logLine("call clGetDeviceInfo(devices[0], CL_DEVICE_NAME, sizeof(device_name), device_name, "
            "&device_name_size_ret)");
    err = clGetDeviceInfo(device, CL_DEVICE_NAME, sizeof(device_name) - 1, device_name, &device_name_size_ret);
    checkErr(err, "clGetDeviceInfo:CL_DEVICE_NAME");
    logLine("Device: %s", device_name);
    char device_opencl_version[512] = {0};
    size_t device_opencl_version_size_ret = 0;
    logLine("call clGetDeviceInfo(devices[0], CL_DEVICE_OPENCL_C_VERSION, sizeof(device_opencl_version), "
            "device_opencl_version, &device_opencl_version_size_ret)");
    clGetDeviceInfo(device, CL_DEVICE_OPENCL_C_VERSION, sizeof(device_opencl_version) - 1, device_opencl_version,
                    &device_opencl_version_size_ret);
    logLine("%s", device_opencl_version);

    cl_context_properties context_properties[] = {CL_CONTEXT_PLATFORM, (cl_context_properties)platform, 0};
    logLine("call clCreateContext(context_properties, 1, devices, NULL, NULL, &err)");
    cl_int e = 0;
    cl_context ctx = clCreateContext(context_properties, 1, &device, nullptr, nullptr, &e);
    err = e;
    checkErr(err, "clCreateContext");
    (gpu ? gpu_context : cpu_context) = ctx;

    cl_command_queue q = nullptr;
    if (ctx) {
        q = clCreateCommandQueue(ctx, device, CL_QUEUE_OUT_OF_ORDER_EXEC_MODE_ENABLE, &e);
        err = e;
        if (err == CL_INVALID_QUEUE_PROPERTIES) {
            logLine(gpu ? "call clCreateCommandQueue(gpu_context, devices[0], command_queue_properties, &err)"
                        : "call clCreateCommandQueue(cpu_context, devices[0], command_queue_properties, &err)");
            q = clCreateCommandQueue(ctx, device, 0, &e);
            err = e;
        }
    }
    checkErr(err, "clCreateCommandQueue");
    (gpu ? gpu_queue : cpu_queue) = q;

    QByteArray source = programSource();
    const char *strings[] = {source.constData()};
    const size_t lengths[] = {(size_t)source.size() + 1};
    const char *options = "-cl-mad-enable";
    logLine("Creating program from source");
    logLine("call clCreateProgramWithSource(cpu_context, 1, strings, lengths, &err)");
    cl_program prog = nullptr;
    if (ctx) {
        prog = clCreateProgramWithSource(ctx, 1, strings, lengths, &e);
        err = e;
    } else {
        err = CL_INVALID_CONTEXT;
    }
    checkErr(err, "clCreateProgramWithSource");
    (gpu ? gpu_program : cpu_program) = prog;
    logLine("%d ms - clCreateProgramWithSource", (int)MP_UI_CalcTimeDifference(t0));

    if (gpu)
        logLine("call clBuildProgram(gpu_program, 1, devices, %s, NULL, NULL )", options);
    err = prog ? clBuildProgram(prog, 1, &device, options, nullptr, nullptr) : CL_INVALID_PROGRAM;
    err = inject("clBuildProgram", err);
    // A program that did not build is a failure in either mode: the caller
    // then keeps the mode's limit at 0 and calculates on the CPU.
    if (!checkBuildErr(err, "clBuildProgram", device, prog))
        result = -1;
    logLine("%d ms - OpenCL Init", (int)MP_UI_CalcTimeDifference(t0));
    return result;
}
