// OpenCLManager::executeKernel: completes MP_Params, chooses where and in
// which shape a kernel runs, runs it on the device (whole picture, or strips
// of 500 rows with a halo) or on the CPU, and falls back to the CPU for every
// OpenCL failure.
#include "openclmanager.h"
#include "mp_log.h"

#include "MP_calc.h"

#include <QMutexLocker>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Compared with W * H in chooseMode as a double, so the product cannot overflow. A picture of
// 30000 x 20000 (600,000,000 pixels) may go to a device, one of 30000 x 24000 (720,000,000) stays
// on the CPU.
const double kMaxOpenCLPixels = 715827881.0;
// Rows of finished result that one strip delivers; the halo comes on top, above and below. A
// height of 1200 gives strips of 500, 500 and 200 rows.
const int kStripHeight = MP_KERNELSTRIPE_HEIGHT;

// Used for the timing line of executePrepared; a mode outside 1 to 3 prints as "none".
const char *modeName(int mode)
{
    switch (mode) {
    case 1: return "CPU";
    case 2: return "OCL_CPU";
    case 3: return "OCL_GPU";
    default: return "none";
    }
}

} // namespace

// A speed measurement ignores the user's cancel request. The kernel paths poll this between steps
// and return OCL_OK when it is set, so the result code does not tell a cancelled call from a
// finished one.
bool OpenCLManager::callCancelled() const { return !m_callMeasurement && MP_UI_GetIsCalculatingCancelRequest() == 1; }

// Measurement runs leave the visible progress alone, since they belong to no calculation of the
// user.
void OpenCLManager::setCallProgress(float p) const
{
    if (!m_callMeasurement)
        MP_UI_SetGlobalCalculationProgress(p);
}

// Replaces the built-in device and CPU paths of run; nullptr brings them back. The mutex makes the
// swap wait for a kernel in progress. The old runner is handed back so that the caller can restore
// it, and the manager does not delete either of them.
IKernelRunner *OpenCLManager::setKernelRunner(IKernelRunner *runner)
{
    QMutexLocker lock(&m_mutex);
    IKernelRunner *old = m_runner;
    m_runner = runner;
    return old;
}

// An empty function brings back the library's clock. No mutex is taken here, so it must not run
// while another thread is in now().
void OpenCLManager::setClock(std::function<double()> clock) { m_clock = std::move(clock); }

double OpenCLManager::now() const { return m_clock ? m_clock() : MP_UI_GetActualTime(); }

// The quality setting applies to every kernel alike, so the name is ignored. The factor shrinks or
// grows the kernel size: size 20 at quality 0.5 runs as 10.
float OpenCLManager::getKernelMultiplier(const char *) { return MP_UI_GetCalculationQuality(); }

void OpenCLManager::setKernelSuperquadricTable(int n, MP_Params *params)
{
    // One window table for the CPU kernels and the twins.
    MP_setKernelSuperquadricTable(n, params);
}

// The kernels wait on m_writeEvents and the read-back on m_kernelEvents, because the queue may
// execute out of order. Clear the lists before a new round of transfers and after clFinish, not
// while commands are still pending.
void OpenCLManager::releaseEvents()
{
    m_writeEvents.clear();
    m_kernelEvents.clear();
}

// Drops both picture buffers together with their sizes, so that a later size comparison cannot
// match a buffer that is gone. m_retainedMode keeps its old value, which means something only
// while a buffer exists.
void OpenCLManager::releaseRetained()
{
    for (int i = 0; i < 2; i++) {
        m_io[i].reset();
        m_retainedSize[i] = 0;
    }
    m_deviceHoldsPicture = false;
}

// Ends a chain without reading it back: the picture on the device is discarded. It gives back the
// library lock that the chain's first call took, so it belongs on the thread that opened the
// chain. Without an open chain it just frees what is left.
void OpenCLManager::endChain()
{
    QMutexLocker lock(&m_mutex);
    releaseRetained();
    m_chainCopy.clear();
    if (m_chainLocked) {
        m_chainLocked = false;
        MP_LibUnlock();
    }
}

// Returns the host memory that holds the input of this call, or null if the picture could not be
// fetched. The device buffers are released in every case, so afterwards the host side is the only
// source. The pointer may lie in m_chainCopy and is then valid until that array is cleared or
// resized.
float *OpenCLManager::chainToHost(const KernelCall &call)
{
    float *host = call.src;
    const size_t bytes = (size_t)call.W * call.H * call.srcBpp;
    if (!call.upload && m_deviceHoldsPicture && m_io[in_index] && m_retainedSize[in_index] == bytes) {
        // The chain's current picture is on the device, not in src.
        cl_command_queue q = queue(m_retainedMode);
        // From here on src may be stale, so null stays the answer unless the read below succeeds.
        host = nullptr;
        // An in-place call gets the picture back in its own buffer, so that
        // a CPU kernel that fails (and leaves dst alone) does not lose the
        // results of the chain's earlier calls; otherwise src stays as the
        // caller passed it and the picture goes to a copy.
        const bool inPlace = call.src && call.src == call.dst && call.srcBpp == call.dstBpp;
        float *target = nullptr;
        if (inPlace) {
            target = call.src;
        } else {
            m_chainCopy.resize((qsizetype)bytes);
            if (m_chainCopy.size() == (qsizetype)bytes)
                target = reinterpret_cast<float *>(m_chainCopy.data());
        }
        if (q && target &&
            checkErr(clapi::call("clEnqueueReadBuffer", clEnqueueReadBuffer, q, m_io[in_index].get(), CL_TRUE, 0, bytes,
                                 target, 0, nullptr, nullptr),
                     "clEnqueueReadBuffer"))
            host = target;
    }
    // The read above blocks (CL_TRUE), so the data has arrived before its buffer is freed.
    releaseRetained();
    return host;
}

// Single switch between device and CPU, and the point where an installed runner takes over. A CPU
// run first gets the chain's picture into host memory; the device paths receive the call unchanged
// and deal with retained buffers themselves.
int OpenCLManager::run(IKernelRunner::Where where, const KernelCall &call)
{
    if (where == IKernelRunner::CPU) {
        // Works on a copy, so the caller's call keeps its own src while the kernel reads from
        // wherever the picture was fetched to.
        KernelCall c = call;
        c.src = chainToHost(call);
        if (!c.src)
            return OCL_NO_MEMORY;
        return m_runner ? m_runner->run(where, c) : cpuRun(c);
    }
    if (m_runner)
        return m_runner->run(where, call);
    return where == IKernelRunner::DeviceWhole ? deviceWhole(call) : deviceStrips(call);
}

// The library takes 16-bit pointers for each pixel format. The casts convert no data; srcBpp and
// dstBpp tell the kernel what the memory holds.
int OpenCLManager::cpuRun(const KernelCall &c)
{
    return MP_UI_executeKernel(c.name, c.W, c.H, reinterpret_cast<uint16_t *>(c.src),
                               reinterpret_cast<uint16_t *>(c.dst), c.srcBpp, c.dstBpp, c.params, c.category,
                               c.progressStart, c.progressDelta);
}

// Starts at CPU and lets each device that can take more than `need` bytes in one allocation
// replace the choice, so the GPU wins when both can. A limit of 0, as set for an absent device,
// cannot pass the strict comparison. It reads m_callW and m_callH, which executePrepared must have
// set before.
void OpenCLManager::chooseMode(const char *name, double need)
{
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    const bool forcesCPU = MP_UI_checkKernelForcesCPU(name) != 0;
    const double pixels = (double)m_callW * (double)m_callH;
    const bool fits = pixels <= kMaxOpenCLPixels;
    if (fits && !forcesCPU) {
        if (MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > need)
            MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_CPU);
        if (MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) > need)
            MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
    }
    // A forced mode overrides the memory test above but not a kernel that has to run on the CPU; 0
    // leaves the choice as it stands.
    const int forced = m_callForce;
    // A forced mode never puts a picture past the OpenCL pixel limit on a device.
    if (forced != 0 && !forcesCPU && (fits || forced == MP_CALCMODE_CPU))
        MP_UI_SetCalcMode(forced);
}

namespace {
// How deep this thread is inside executeKernel.
thread_local int t_executeDepth = 0;
} // namespace

// Lets code reached through progress events ask first whether a kernel call would be refused on
// this thread.
bool OpenCLManager::isExecutingOnThisThread() { return t_executeDepth > 0; }

// With upload false the input is the picture the previous call left on the device; with download
// false the result stays there. A chain thus runs as true/false, then false/false, then
// false/true, with no host copies in between.
int OpenCLManager::executeKernel(const char *name, unsigned W, unsigned H, float *src, float *dst, unsigned srcBpp,
                                 unsigned dstBpp, MP_Params *params, int category, float progressStart,
                                 float progressDelta, bool upload, bool download)
{
    return executeKernelWith(CallOptions(), name, W, H, src, dst, srcBpp, dstBpp, params, category, progressStart,
                             progressDelta, upload, download);
}

// Takes the locks, runs the kernel and keeps the chain's bookkeeping. That last part also happens
// when the call fails or is cancelled: with download false the library lock stays held, so the
// caller must still finish with a downloading call or with endChain.
int OpenCLManager::executeKernelWith(const CallOptions &options, const char *name, unsigned W, unsigned H, float *src,
                                     float *dst, unsigned srcBpp, unsigned dstBpp, MP_Params *params, int category,
                                     float progressStart, float progressDelta, bool upload, bool download)
{
    // A kernel's progress report processes events; a timer or a queued
    // request handled there may ask for another calculation on this very
    // thread. It would wait for the manager's mutex this thread already
    // holds, and the library is not re-entrant anyway: it is refused.
    if (t_executeDepth > 0) {
        qCWarning(lcOpenCL, "executeKernel(%s): called again from inside a running kernel on the same thread, refused",
                  name ? name : "");
        return OCL_REENTERED;
    }
    // Lowers the depth on each way out. It is declared before the locks, so it is destroyed after
    // them.
    struct SDepth {
        SDepth() { ++t_executeDepth; }
        ~SDepth() { --t_executeDepth; }
    } depth;
    // The library lock first, then the manager's mutex: a thread holding an
    // open chain (and with it the library lock) can always take the mutex.
    MP_LibGuard libGuard;
    QMutexLocker lock(&m_mutex);
    // Cleared first, so that the flags describe this call alone, even if it ends early.
    m_lastRun = RunRecord();
    // Must be set before the first callCancelled, which reads it.
    m_callMeasurement = options.measurement;
    // Until the speed table's verdict is in, the device is not used: the
    // measurement's own calls say where they run.
    if (options.forceMode >= 0)
        m_callForce = options.forceMode;
    else
        m_callForce = kernelVerdictPending() ? (int)MP_CALCMODE_CPU : MP_UI_GetCalcForceMode();
    int result = OCL_OK;
    if (!name || !params) {
        result = OCL_BAD_ARGUMENT;
    } else if (callCancelled()) {
        // A cancelled last call throws the chain's picture away and leaves dst untouched. In the
        // middle of a chain the buffers stay until the chain ends.
        if (download)
            releaseRetained();
    } else {
        MP_UI_SetTime();
        char nameCopy[256];
        strncpy(nameCopy, name, sizeof(nameCopy) - 1);
        // strncpy writes no end mark when the name has 255 characters or more; such a name is cut
        // here.
        nameCopy[sizeof(nameCopy) - 1] = 0;
        KernelCall call{nameCopy,      W,      H,       src, dst, srcBpp, dstBpp, params, category, progressStart,
                        progressDelta, upload, download};
        if (!MP_UI_isKernelExecutionNeeded(nameCopy, params)) {
            // Nothing to compute; a chain that ends here still owes dst the
            // picture it holds on the device.
            if (download && !upload && m_deviceHoldsPicture) {
                // For an in-place call the picture lands directly in dst and nothing is left to
                // copy. Otherwise the smaller pixel size bounds the copy, so neither buffer is
                // overrun.
                float *host = chainToHost(call);
                if (host && dst && host != dst)
                    memcpy(dst, host, (size_t)W * H * (srcBpp < dstBpp ? srcBpp : dstBpp));
                else if (!host)
                    result = OCL_NO_MEMORY;
                // Cleared only now, because host may have pointed into it.
                m_chainCopy.clear();
            } else if (download) {
                releaseRetained();
            }
        } else {
            result = executePrepared(call);
        }
    }
    m_lastRun.result = result;
    if (options.record)
        *options.record = m_lastRun;
    m_callMeasurement = false;
    // A chain (a call that leaves its result on the device) holds the library
    // lock until the call that reads the result back, so no other thread can
    // run a kernel in between.
    if (download) {
        m_chainCopy.clear();
        if (m_chainLocked) {
            m_chainLocked = false;
            MP_LibUnlock();
        }
    } else if (!m_chainLocked) {
        // A second hold on top of libGuard, which relies on the lock being recursive: the guard
        // gives up its own hold on return, this one remains. m_chainLocked keeps later calls of
        // the chain from adding further holds, so one unlock at the end is enough.
        MP_LibLock();
        m_chainLocked = true;
    }
    return result;
}

// Fills the derived fields of the caller's params in place, picks a mode, computes the halo and
// then takes one of three ways: whole picture, strips on a device, or CPU. The order matters, as
// the mode needs the kernel size and the window table needs the scaled size.
int OpenCLManager::executePrepared(KernelCall &call)
{
    MP_Params *params = call.params;
    const char *name = call.name;
    const unsigned W = call.W, H = call.H;
    // chooseMode takes the picture size from these members, not from its arguments.
    m_callW = W;
    m_callH = H;

    params->geometry_needed = 0;
    const int g = MP_UI_getKernelGeometryIndex(name);
    if (g >= 0 && g < MP_MAX_PARAMETER) {
        // Each set occupies eight floats of the row, and its first value marks it as used. The
        // result is the highest used set, not their number: with sets 1 and 3 in use it is 3. A
        // NaN counts as used.
        for (int i = 1; i <= MP_MAX_GEOMETRYSETS; i++) {
            const float t = params->p[g][8 * (i - 1)];
            if (t != 0.0f || std::isnan(t))
                params->geometry_needed = i;
        }
    }
    const int s = MP_UI_getKernelSplineIndex(name);
    if (s >= 0 && s < MP_MAX_PARAMETER) {
        const float *r = params->p[s];
        // The row alternates two values for each of six entries. The call wants the six at even
        // positions first, then the six at odd positions.
        MP_cubicSplineCoefficients(params, r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9], r[11]);
    }
    params->panoramamode = MP_UI_GetPanoramaMode();
    params->tmedgeprotectexp = MP_UI_GetTMEdgeProtectExponent();
    params->tmedgeprotectmul = MP_UI_GetTMEdgeProtectExponentSlider();
    params->width = (int)W;
    params->height = (int)H;
    // Zero stands for a whole picture; deviceStrips changes it for each strip and sets it back.
    params->y_offset = 0;
    int K = MP_UI_getKernelSize(name, params);
    if (K < 1)
        K = 1;
    const double S = (double)call.srcBpp + (double)call.dstBpp;
    // The need of one strip, input and output together, with the unscaled size K as halo on both
    // sides. For 16 + 16 bytes per pixel, W 6000 and K 20 that is 32 * 6000 * 540 = 103,680,000
    // bytes.
    chooseMode(name, S * (double)W * (2.0 * K + kStripHeight));

    params->unit_kernel_multiplier = getKernelMultiplier(name);
    params->anim_count = MP_UI_GetAnimCount();
    const float loopMul = MP_UI_getSpecificKernelMultiplier(name) * MP_UI_GetKernelSampleRate() * 17.5f;
    // Both fields get the same value, and cpuFallback does not compute them again.
    params->gpu_loopstep_mulitplier = loopMul;
    params->cpu_loopstep_mulitplier = loopMul;
    const float ksf = (float)K * params->unit_kernel_multiplier;
    // Cuts to a whole number of at least 1: 20 * 0.5 gives 10, 20 * 0.04 gives 1. 2147483520 is
    // the largest float below 2^31; from there on the cast could leave the range of int, so the
    // maximum is used. NaN fails both comparisons and gives 1.
    int ks = (ksf >= 1.0f && ksf < 2147483520.0f) ? (int)ksf : (ksf >= 2147483520.0f ? 2147483647 : 1);
    setKernelSuperquadricTable(ks, params);

    const char *shape = "komplett";
    int result;
    const int mode = MP_UI_GetCalcMode();
    // Strips are used only if the picture is at least one halo taller than a strip, the kernel
    // does not need all rows at once, and the whole picture exceeds the mode's limit. With ks 20 a
    // height of 510 runs whole, because 510 is less than 520.
    const double whole = (double)H * W * S;
    if ((double)H < (double)ks + kStripHeight || MP_UI_checkKernelNeedFullSize(name) == 1 ||
        MP_UI_GetMaxMemAllocSize(mode) > whole) {
        result = executeKernelFull(name, W, H, call.src, call.dst, call.srcBpp, call.dstBpp, params, call.category,
                                   call.progressStart, call.progressDelta, call.upload, call.download);
    } else if (mode == MP_CALCMODE_OPENCL_CPU || mode == MP_CALCMODE_OPENCL_GPU) {
        // Handed over in a member because run passes nothing but the call.
        m_stripHalo = ks;
        m_lastRun.deviceTried = true;
        result = run(IKernelRunner::DeviceStrips, call);
        if (result == OCL_OK) {
            shape = "zerlegt";
        } else {
            // An in-place call can still start over on the CPU here: deviceStrips writes dst only
            // after its last strip succeeded.
            m_lastRun.deviceFailed = true;
            result = cpuFallback(call);
        }
    } else {
        result = cpuFallback(call);
    }
    m_lastRun.ran = true;
    // Read after the run, since cpuFallback may have changed it. A failed device run is therefore
    // recorded as CPU with deviceFailed set.
    m_lastRun.mode = MP_UI_GetCalcMode();
    if (MP_UI_GetShowExecuteKernelOutput() && !m_callMeasurement) {
        qCDebug(lcTiming, "%11.4f ms %s/%s/%s(%d,%d),Err:%d", MP_UI_GetTimeDifference(), name,
                modeName(MP_UI_GetCalcMode()), shape, ks, kStripHeight, result);
    }
    return result;
}

// The ordinary CPU path as well as the way out of a failed device run. Multiplier, kernel size and
// window table are computed again after the switch to CPU mode, so that the table fits the size
// the CPU kernel works with.
int OpenCLManager::cpuFallback(KernelCall &call)
{
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    call.params->unit_kernel_multiplier = getKernelMultiplier(call.name);
    const float ksf = (float)MP_UI_getKernelSize(call.name, call.params) * call.params->unit_kernel_multiplier;
    int ks = (ksf >= 1.0f && ksf < 2147483520.0f) ? (int)ksf : (ksf >= 2147483520.0f ? 2147483647 : 1);
    setKernelSuperquadricTable(ks < 1 ? 1 : ks, call.params);
    return run(IKernelRunner::CPU, call);
}

// Chooses the mode again with the bytes of the whole picture, because the first choice covered
// just one strip. With a limit of 200,000,000 bytes, a 4000 x 3000 picture at 32 bytes per pixel
// passes as a strip (69,120,000 for K 20) but not whole (384,000,000), and goes to the CPU.
int OpenCLManager::executeKernelFull(const char *name, unsigned W, unsigned H, float *src, float *dst, unsigned srcBpp,
                                     unsigned dstBpp, MP_Params *params, int category, float progressStart,
                                     float progressDelta, bool upload, bool download)
{
    KernelCall call{name,          W,      H,       src, dst, srcBpp, dstBpp, params, category, progressStart,
                    progressDelta, upload, download};
    chooseMode(name, ((double)srcBpp + dstBpp) * (double)W * (double)H);
    params->unit_kernel_multiplier = getKernelMultiplier(name);
    const int mode = MP_UI_GetCalcMode();
    if (mode == MP_CALCMODE_OPENCL_CPU || mode == MP_CALCMODE_OPENCL_GPU) {
        m_lastRun.deviceTried = true;
        if (run(IKernelRunner::DeviceWhole, call) == OCL_OK)
            return OCL_OK;
        m_lastRun.deviceFailed = true;
    }
    return cpuFallback(call);
}

namespace {

// The status of an allocation as a run result: out of memory, or a device failure.
int allocationResult(cl_int status)
{
    // The distinction is informative: executeKernelFull falls back to the CPU for either code.
    return status == CL_MEM_OBJECT_ALLOCATION_FAILURE ? OCL_NO_MEMORY : OCL_DEVICE_FAILED;
}

} // namespace

// Runs the kernel once over the whole picture and handles the chain: it reuses a picture left on
// the device, or uploads one, and either reads the result back or keeps it for the next call. dst
// is touched by the final read alone, so an earlier failure leaves it as it was.
int OpenCLManager::deviceWhole(const KernelCall &call)
{
    const unsigned mode = (unsigned)MP_UI_GetCalcMode();
    cl_context ctx = context(mode);
    cl_command_queue q = queue(mode);
    cl_program prog = program(mode);
    if (!ctx || !q || !prog)
        return OCL_DEVICE_FAILED;
    const size_t inBytes = (size_t)call.W * call.H * call.srcBpp;
    const size_t outBytes = (size_t)call.W * call.H * call.dstBpp;
    float *hostSrc = call.src;

    // Retained buffers of another device, or a picture of another size, are
    // no input for this call: bring the chain's picture home first.
    if (m_io[in_index] && (m_retainedMode != mode || m_retainedSize[in_index] != inBytes)) {
        if (!call.upload) {
            hostSrc = chainToHost(call);
            if (!hostSrc)
                return OCL_NO_MEMORY;
        } else {
            releaseRetained();
        }
    }
    // chainToHost above leaves no buffer behind, so a picture it brought home is uploaded again
    // here.
    const bool doUpload = call.upload || !m_deviceHoldsPicture || !m_io[in_index];
    if (doUpload && !hostSrc)
        return OCL_NO_MEMORY;
    int result = OCL_OK;
    cl_int e = CL_SUCCESS;
    // Recorded before a buffer exists, because chainToHost picks its queue by this mode.
    m_retainedMode = mode;
    const size_t need[2] = {inBytes, outBytes};
    const unsigned roles[2] = {in_index, out_index};
    // Buffers of matching size are reused. After a 1000 x 1000 call from 16 to 8 bytes per pixel
    // the roles are swapped; a next call from 8 to 8 keeps its 8,000,000 byte input and replaces
    // the old 16,000,000 byte buffer. They are read-write because each serves in both roles.
    for (int k = 0; k < 2 && result == OCL_OK; k++) {
        const unsigned i = roles[k];
        if (m_io[i] && m_retainedSize[i] != need[k]) {
            m_io[i].reset();
            m_retainedSize[i] = 0;
        }
        if (!m_io[i]) {
            m_io[i].reset(clapi::create("clCreateBuffer", &e, clCreateBuffer, ctx, (cl_mem_flags)CL_MEM_READ_WRITE,
                                        need[k], nullptr));
            if (!checkErr(e, "clCreateBuffer"))
                result = allocationResult(e);
            else
                m_retainedSize[i] = need[k];
        }
    }
    clapi::Mem pbuf;
    if (result == OCL_OK) {
        pbuf.reset(clapi::create("clCreateBuffer", &e, clCreateBuffer, ctx, (cl_mem_flags)CL_MEM_READ_ONLY,
                                 sizeof(MP_Params), nullptr));
        if (!checkErr(e, "clCreateBuffer"))
            result = allocationResult(e);
    }
    releaseEvents();
    clapi::Kernel kernel;
    if (result == OCL_OK) {
        if (doUpload) {
            cl_event ev = nullptr;
            // Non-blocking: hostSrc, and params below, must stay unchanged until the clFinish
            // further down.
            e = clapi::call("clEnqueueWriteBuffer", clEnqueueWriteBuffer, q, m_io[in_index].get(), CL_FALSE, 0, inBytes,
                            hostSrc, 0, nullptr, &ev);
            m_writeEvents.push(ev);
            if (!checkErr(e, "clEnqueueWriteBuffer"))
                result = OCL_DEVICE_FAILED;
        }
        if (result == OCL_OK) {
            cl_event ev = nullptr;
            e = clapi::call("clEnqueueWriteBuffer", clEnqueueWriteBuffer, q, pbuf.get(), CL_FALSE, 0, sizeof(MP_Params),
                            call.params, 0, nullptr, &ev);
            m_writeEvents.push(ev);
            if (!checkErr(e, "clEnqueueWriteBuffer"))
                result = OCL_DEVICE_FAILED;
        }
    }
    if (result == OCL_OK) {
        // A kernel the program does not contain fails here and then runs on the CPU.
        kernel.reset(clapi::create("clCreateKernel", &e, clCreateKernel, prog, call.name));
        if (!checkErr(e, "clCreateKernel"))
            result = OCL_DEVICE_FAILED;
    }
    if (result == OCL_OK) {
        const cl_uint w = call.W, h = call.H;
        // The same five arguments in the same order as in deviceStrips; the kernels rely on it.
        if (!checkErr(clapi::setArgs(kernel.get(), w, h, m_io[in_index].get(), m_io[out_index].get(), pbuf.get()),
                      "clSetKernelArg"))
            result = OCL_DEVICE_FAILED;
    }
    if (result == OCL_OK && partitionLineKernel(kernel.get(), 0, call.W, call.H,
                                                (unsigned)MP_UI_getMaxPixelPerKernel(call.name, call.params), q,
                                                call.category, call.progressStart, call.progressDelta) != OCL_OK)
        result = OCL_DEVICE_FAILED;
    if (result == OCL_OK && !callCancelled() && call.download) {
        e = clapi::call("clEnqueueReadBuffer", clEnqueueReadBuffer, q, m_io[out_index].get(), CL_FALSE, 0, outBytes,
                        call.dst, m_kernelEvents.size(), m_kernelEvents.waitList(), nullptr);
        if (!checkErr(e, "clEnqueueReadBuffer"))
            result = OCL_DEVICE_FAILED;
    }
    // Pending transfers read host memory of this call: always finish them.
    if (!checkErr(clapi::wait("clFlush", clFlush, q), "clFlush") && result == OCL_OK)
        result = OCL_DEVICE_FAILED;
    // The wait stands first in the condition, so it runs after a failure too, while the first
    // error code is kept.
    if (!checkErr(clapi::wait("clFinish", clFinish, q), "clFinish") && result == OCL_OK)
        result = OCL_DEVICE_FAILED;
    kernel.reset();
    releaseEvents();
    // If a call without upload fails, m_deviceHoldsPicture stays set: the kernel only wrote to the
    // other buffer, and cpuFallback can still fetch the chain's picture.
    if (result == OCL_OK) {
        if (call.download) {
            releaseRetained();
        } else {
            // The result becomes the next call's input.
            std::swap(in_index, out_index);
            m_deviceHoldsPicture = true;
        }
    } else if (doUpload) {
        // The host holds the picture; whatever reached the device is stale.
        m_deviceHoldsPicture = false;
    }
    return result;
}

// Runs the picture in pieces that fit the device. Each strip is uploaded with up to ks extra rows
// on both sides, but just its own rows are computed and read. Results gather in temp, so an
// in-place call keeps reading unmodified halo rows. H 1200 with ks 20 uploads rows 0-519, 480-1019
// and 980-1199.
int OpenCLManager::deviceStrips(const KernelCall &call)
{
    const unsigned mode = (unsigned)MP_UI_GetCalcMode();
    cl_context ctx = context(mode);
    cl_command_queue q = queue(mode);
    cl_program prog = program(mode);
    if (!ctx || !q || !prog)
        return OCL_DEVICE_FAILED;
    // Strips read the picture from the host.
    float *hostSrc = chainToHost(call);
    if (!hostSrc)
        return OCL_NO_MEMORY;
    const unsigned W = call.W, H = call.H;
    const int ks = m_stripHalo;
    // The tallest strip, which sizes the buffers for all of them: 540 rows for ks 20, or H if that
    // is less.
    const size_t R = std::min<size_t>((size_t)2 * ks + kStripHeight, H);
    const size_t rowIn = (size_t)W * call.srcBpp, rowOut = (size_t)W * call.dstBpp;
    std::vector<unsigned char> temp;
    try {
        temp.resize((size_t)H * rowOut);
    } catch (...) {
        return OCL_NO_MEMORY;
    }
    int result = OCL_OK;
    cl_int e = CL_SUCCESS;
    auto buffer = [&](cl_mem_flags flags, size_t bytes) {
        clapi::Mem m(clapi::create("clCreateBuffer", &e, clCreateBuffer, ctx, flags, bytes, nullptr));
        // Keeps the first failure; the remaining steps are skipped through result.
        if (!checkErr(e, "clCreateBuffer") && result == OCL_OK)
            result = OCL_NO_MEMORY;
        return m;
    };
    clapi::Mem inBuf = buffer(CL_MEM_READ_ONLY, R * rowIn);
    clapi::Mem outBuf = buffer(CL_MEM_WRITE_ONLY, R * rowOut);
    clapi::Mem pbuf = buffer(CL_MEM_READ_ONLY, sizeof(MP_Params));
    clapi::Kernel kernel;
    if (result == OCL_OK) {
        kernel.reset(clapi::create("clCreateKernel", &e, clCreateKernel, prog, call.name));
        if (!checkErr(e, "clCreateKernel"))
            result = OCL_DEVICE_FAILED;
    }
    const unsigned char *srcBytes = reinterpret_cast<const unsigned char *>(hostSrc);
    for (unsigned k = 0; result == OCL_OK && (size_t)kStripHeight * k < H; k++) {
        // For H 1200, ks 20 and k = 1: start 500, first uploaded row f 480, n 540 rows, t 20 halo
        // rows to skip, m 500 rows to compute. At the top f stops at 0, at the bottom n and m stop
        // at the last row.
        const long long start = (long long)kStripHeight * k;
        const long long f = std::max<long long>(0, start - ks);
        const long long n = std::min<long long>(start + kStripHeight + ks, H) - f;
        const long long t = start - f;
        const long long m = std::min<long long>(kStripHeight, (long long)H - start);
        // Tells the kernel which picture row its first buffer row is; params->height remains that
        // of the whole picture.
        call.params->y_offset = (int)f;
        releaseEvents();
        cl_event ev = nullptr;
        e = clapi::call("clEnqueueWriteBuffer", clEnqueueWriteBuffer, q, inBuf.get(), CL_FALSE, 0, (size_t)n * rowIn,
                        srcBytes + (size_t)f * rowIn, 0, nullptr, &ev);
        m_writeEvents.push(ev);
        if (!checkErr(e, "clEnqueueWriteBuffer"))
            result = OCL_DEVICE_FAILED;
        if (result == OCL_OK) {
            ev = nullptr;
            e = clapi::call("clEnqueueWriteBuffer", clEnqueueWriteBuffer, q, pbuf.get(), CL_FALSE, 0, sizeof(MP_Params),
                            call.params, 0, nullptr, &ev);
            m_writeEvents.push(ev);
            if (!checkErr(e, "clEnqueueWriteBuffer"))
                result = OCL_DEVICE_FAILED;
        }
        if (result == OCL_OK) {
            const cl_uint w = W, hn = (cl_uint)n;
            if (!checkErr(clapi::setArgs(kernel.get(), w, hn, inBuf.get(), outBuf.get(), pbuf.get()), "clSetKernelArg"))
                result = OCL_DEVICE_FAILED;
        }
        // Computes rows t to t + m - 1 of the strip buffer. Category -1 suppresses the messages in
        // there, as this loop sends its own after each strip.
        if (result == OCL_OK && partitionLineKernel(kernel.get(), (unsigned)t, W, (unsigned)m,
                                                    (unsigned)MP_UI_getMaxPixelPerKernel(call.name, call.params), q, -1,
                                                    0.0f, 0.0f) != OCL_OK)
            result = OCL_DEVICE_FAILED;
        if (result == OCL_OK && !callCancelled()) {
            // Skips the halo rows, which were not computed, and puts the strip at its final place
            // in temp.
            e = clapi::call("clEnqueueReadBuffer", clEnqueueReadBuffer, q, outBuf.get(), CL_FALSE, (size_t)t * rowOut,
                            (size_t)m * rowOut, temp.data() + (size_t)start * rowOut, m_kernelEvents.size(),
                            m_kernelEvents.waitList(), nullptr);
            if (!checkErr(e, "clEnqueueReadBuffer"))
                result = OCL_DEVICE_FAILED;
        }
        // Pending transfers read this strip's host memory: always finish them.
        if (!checkErr(clapi::wait("clFlush", clFlush, q), "clFlush"))
            result = OCL_DEVICE_FAILED;
        if (!checkErr(clapi::wait("clFinish", clFinish, q), "clFinish"))
            result = OCL_DEVICE_FAILED;
        releaseEvents();
        const float p = (float)kStripHeight * (k + 1) * call.progressDelta / (float)H + call.progressStart;
        if (call.category >= 0)
            C_AddMessage(call.category, p);
        setCallProgress(p);
    }
    // The CPU fallback uses the same params and works on the whole picture.
    call.params->y_offset = 0;
    if (result == OCL_OK && call.dst)
        memcpy(call.dst, temp.data(), (size_t)H * rowOut);
    return result;
}

// Cuts the area into pieces of at most maxPixels (but at least one row) and waits for each, so
// that cancel and progress take effect in between. With width 1000 and groups of 256 the main
// block is 768 wide and a second pass covers the last 232 columns.
int OpenCLManager::partitionLineKernel(cl_kernel kernel, unsigned rowOffset, unsigned width, unsigned rows,
                                       unsigned maxPixels, cl_command_queue queue, int category, float progressStart,
                                       float progressDelta)
{
    if (callCancelled())
        return OCL_OK;
    double lastMessage = MP_UI_GetActualTime();
    if (width == 0 || rows == 0)
        return OCL_OK;
    const unsigned mode = (unsigned)MP_UI_GetCalcMode();
    cl_device_id dev = device(mode);
    cl_uint dims = 0;
    size_t groupSize = 0;
    if (!checkErr(dev ? CL_SUCCESS : CL_DEVICE_NOT_FOUND, "clGetDeviceIDs, platforms"))
        return OCL_DEVICE_FAILED;
    auto info = [dev](cl_device_info what, size_t size, void *value) {
        return clapi::call("clGetDeviceInfo", clGetDeviceInfo, dev, what, size, value, nullptr);
    };
    if (!checkErr(info(CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof(dims), &dims), "max_work_item_dimensions") ||
        dims == 0)
        return OCL_DEVICE_FAILED;
    // The query fills one entry per dimension, so the storage follows the count just read; only
    // the first entry is used.
    std::vector<size_t> sizes(dims, 0);
    if (!checkErr(info(CL_DEVICE_MAX_WORK_ITEM_SIZES, dims * sizeof(size_t), sizes.data()), "max_work_item_sizes"))
        return OCL_DEVICE_FAILED;
    if (!checkErr(info(CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(groupSize), &groupSize), "max_work_group_size"))
        return OCL_DEVICE_FAILED;
    if (groupSize > 256)
        groupSize = 256;
    size_t L = std::min<size_t>(std::min<size_t>(sizes[0], groupSize), width);
    if (L < 1)
        L = 1;
    // The global width must be a multiple of the group width, so the main block ends at the last
    // full group.
    const size_t B = (width / L) * L;
    int result = OCL_OK;
    double enqueued = 0.0;
    const double total = (double)width * rows;

    // The global offset places the piece, so the kernel's ids are positions in the buffer. Groups
    // are one row high. The wait list matters on an out-of-order queue, where the kernel could
    // otherwise start before its input has arrived.
    auto enqueue = [&](size_t x0, size_t y0, size_t gw, size_t gh, size_t lw) {
        const size_t offset[2] = {x0, y0};
        const size_t global[2] = {gw, gh};
        const size_t local[2] = {lw, 1};
        cl_event ev = nullptr;
        const cl_int c = clapi::call("clEnqueueNDRangeKernel", clEnqueueNDRangeKernel, queue, kernel, 2, offset, global,
                                     local, m_writeEvents.size(), m_writeEvents.waitList(), &ev);
        m_kernelEvents.push(ev);
        if (!checkErr(c, "clEnqueueNDRangeKernel")) {
            result = OCL_DEVICE_FAILED;
            return;
        }
        enqueued += (double)gw * gh;
        const float p = (float)(enqueued * progressDelta / total) + progressStart;
        // At most one message per 100 ms, however small the pieces are.
        if (category >= 0 && MP_UI_CalcTimeDifference(lastMessage) >= 100.0) {
            C_AddMessage(category, p);
            lastMessage = MP_UI_GetActualTime();
        }
        setCallProgress(p);
        if (!checkErr(clapi::wait("clFinish", clFinish, queue), "clFinish"))
            result = OCL_DEVICE_FAILED;
    };
    auto block = [&](size_t x0, size_t bw, size_t lw) {
        // For 100,000 pixels and a block 768 wide, c is 130 rows: 500 rows run as three pieces of
        // 130 and a rest of 110. A limit below one row still gives 1, so the loop advances.
        size_t c = maxPixels / bw;
        if (c > rows)
            c = rows;
        if (c < 1)
            c = 1;
        size_t done = 0;
        while (!callCancelled() && result == OCL_OK && done + c <= rows) {
            enqueue(x0, rowOffset + done, bw, c, lw);
            done += c;
        }
        if (!callCancelled() && result == OCL_OK && done < rows)
            enqueue(x0, rowOffset + done, bw, rows - done, lw);
    };
    block(0, B, L);
    // The rest is narrower than a full group and therefore forms one group of its own width.
    if (B < width && result == OCL_OK)
        block(B, width - B, width - B);
    return result;
}
