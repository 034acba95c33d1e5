// The per-kernel speed table: for the kernels whose OpenCL form is not
// always faster, measure once (again every 20th start, and when the program's
// version changes) whether the device beats the CPU, keep the answers as the
// library's force-CPU flags and cache them in "kernel.ini".
//
// Only a measurement in which both forms really ran counts: a kernel whose
// CPU form is not built, whose device form is missing or fails, or that never
// reached the device keeps the CPU. On a GPU the device time is taken on a
// picture that is already on the device, and the CPU side pays the calibrated
// copy time; on the CPU's own OpenCL runtime (mode 2) both forms work on host
// memory, so the device time includes its uploads and downloads instead.
#include "openclmanager.h"
#include "helper/helper_regularfile.h"
#include "mp_log.h"
#include "postprocessing/inifile.h"

#include "appdata.h"
#include "MP_calc.h"

#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char kSeparator[] = "_____________________________________________________________";
const char kVersionKey[] = "programVersion";
// A kernel with an OpenCL twin, so that the calibration times the device.
const char kCalibrationKernel[] = "MP_calcPixelReExposePicture";

struct FlagKey {
    const char *key;
    int *flag;
    bool cached; // read back from the file
};

const FlagKey kFlags[] = {
    {"forceCPU_MP_loaded", &forceCPU_MP_loaded, true},
    {"forceCPU_MP_calcPixelReExposePicture", &forceCPU_MP_calcPixelReExposePicture, true},
    {"forceCPU_MP_calcPixelSyntheticExposePicture", &forceCPU_MP_calcPixelSyntheticExposePicture, true},
    {"forceCPU_MP_calcPixelColorIntensity", &forceCPU_MP_calcPixelColorIntensity, true},
    {"forceCPU_MP_calcPixelDeNoiseMedian", &forceCPU_MP_calcPixelDeNoiseMedian, true},
    {"forceCPU_MP_calcPixelSharpen", &forceCPU_MP_calcPixelSharpen, true},
    {"forceCPU_MP_calcPixelColorSpaceConversion", &forceCPU_MP_calcPixelColorSpaceConversion, true},
    {"forceCPU_MP_calcPixelDeNoiseLumHD", &forceCPU_MP_calcPixelDeNoiseLumHD, true},
    {"forceCPU_MP_calcPixelHDLumSharpen", &forceCPU_MP_calcPixelHDLumSharpen, true},
    {"forceCPU_MP_calcPixelHDRlumentropy", &forceCPU_MP_calcPixelHDRlumentropy, false},
    {"forceCPU_MP_calcPixelHDRlumrgb", &forceCPU_MP_calcPixelHDRlumrgb, false},
    {"forceCPU_MP_calcPixelHDRlinear", &forceCPU_MP_calcPixelHDRlinear, false},
    {"forceCPU_MP_calcPixelHDRloglinear", &forceCPU_MP_calcPixelHDRloglinear, false},
    {"forceCPU_MP_calcPixelHDRquadriclinear", &forceCPU_MP_calcPixelHDRquadriclinear, false},
    {"forceCPU_MP_calcPixelHDRsatlig", &forceCPU_MP_calcPixelHDRsatlig, false},
};

// The base rows of the measurement parameters.
void setBaseRows(MP_Params *p)
{
    p->p[0][0] = 0.4f;
    for (int k = 0; k < 6; k++) {
        p->p[1][2 * k] = 0.2f * (float)k;
        p->p[1][2 * k + 1] = 0.2f * (float)k;
    }
    p->p[2][0] = 0.0f;
    p->p[2][1] = 100.0f;
    for (int k = 0; k < MP_MAX_PARAMETERSETS; k++)
        p->p[3][k] = 0.0f;
    p->p[4][0] = 0.0f;
    p->p[4][1] = 100.0f;
}

// True when the CPU form of the kernel is built (its dispatcher row is bound).
bool cpuKernelBuilt(const char *name)
{
    const int rows = MP_DispatchRowCount();
    for (int i = 0; i < rows; i++) {
        const char *row = MP_DispatchRowName(i);
        if (row && strcmp(row, name) == 0)
            return MP_DispatchRowKernel(i) != nullptr;
    }
    return false;
}

// The OpenCL mode a device run would use (the GPU first), 0 when none has memory.
int deviceMode()
{
    if (MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) > 0.0)
        return MP_CALCMODE_OPENCL_GPU;
    if (MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > 0.0)
        return MP_CALCMODE_OPENCL_CPU;
    return 0;
}

const size_t kFlagCount = sizeof(kFlags) / sizeof(kFlags[0]);

// The start count that brings the next measurement, back to "not loaded".
void resetLoadedCount()
{
    MP_LibGuard guard;
    forceCPU_MP_loaded = 0;
}

// The flags as they stand, read between two kernel calls.
void readKernelFlags(int *values)
{
    MP_LibGuard guard;
    for (size_t i = 0; i < kFlagCount; i++)
        values[i] = *kFlags[i].flag;
}

// Where a measured flag stands in kFlags, or -1.
int flagIndex(const int *flag)
{
    for (size_t i = 0; i < kFlagCount; i++)
        if (kFlags[i].flag == flag)
            return (int)i;
    return -1;
}

} // namespace

void OpenCLManager::applyKernelFlags(const int *values)
{
    // Kernels read the flags under the library lock: the table changes
    // between two calls (and two chains), never inside one.
    MP_LibGuard guard;
    for (size_t i = 0; i < kFlagCount; i++)
        *kFlags[i].flag = values[i];
}

QString OpenCLManager::kernelIniPath() { return Platform::AppDataFolder() + QStringLiteral("kernel.ini"); }

QString OpenCLManager::programVersion() { return QStringLiteral(QUORVELS_PROGRAM_VERSION); }

bool OpenCLManager::kernelSpeedFromSettings()
{
    const QString path = kernelIniPath();
    if (!QFileInfo::exists(path))
        return false;
    QSettings ini(Helper::SettingsPath(path), QSettings::IniFormat);
    const QString stored = ini.value(QLatin1String(kVersionKey)).toString();
    if (stored != programVersion()) {
        qCDebug(lcTrace, "kernel.ini was measured by version \"%s\", this is %s: measuring again",
                stored.toLocal8Bit().constData(), programVersion().toLocal8Bit().constData());
        resetLoadedCount();
        return false;
    }
    unsigned loaded = ini.value(QStringLiteral("forceCPU_MP_loaded"), 0).toUInt() + 1u;
    if (loaded > 19u) {
        resetLoadedCount();
        return false;
    }
    int values[kFlagCount];
    readKernelFlags(values);
    for (size_t i = 0; i < kFlagCount; i++) {
        if (kFlags[i].flag == &forceCPU_MP_loaded)
            values[i] = (int)loaded;
        else if (kFlags[i].cached)
            values[i] = ini.value(QLatin1String(kFlags[i].key), 0).toInt();
    }
    applyKernelFlags(values);
    // The table is good for this start; the count that brings the next
    // measurement could not be stored.
    m_bKernelIniWritten = IniFile::Write(path, {{QStringLiteral("forceCPU_MP_loaded"), (int)loaded}}, true);
    if (!m_bKernelIniWritten) {
        qCWarning(lcOpenCL, "kernelSpeedFromSettings: cannot write %s", path.toLocal8Bit().constData());
    }
    return true;
}

bool OpenCLManager::kernelSpeedToSettings()
{
    int values[kFlagCount];
    readKernelFlags(values);
    IniFile::Entries entries;
    for (size_t i = 0; i < kFlagCount; i++)
        entries.append({QLatin1String(kFlags[i].key), values[i]});
    entries.append({QLatin1String(kVersionKey), programVersion()});
    m_bKernelIniWritten = IniFile::Write(kernelIniPath(), entries, true);
    if (!m_bKernelIniWritten) {
        qCWarning(lcOpenCL, "kernelSpeedToSettings: cannot write %s", kernelIniPath().toLocal8Bit().constData());
    }
    return m_bKernelIniWritten;
}

void OpenCLManager::calcPixelPerKernelPack()
{
    qCDebug(lcTrace, "%s\nCalculating PixelPerKernelPack", kSeparator);
    MP_UI_SetPixelPerKernelPack(8192);
    qCDebug(lcTrace, "MaxPixelPerKernelPack: %d\n%s", MP_UI_GetPixelPerKernelPack(), kSeparator);
}

int OpenCLManager::checkKernelSpeed(const char *name, int w, int h, float *src, float *dst, int srcBpp, int dstBpp,
                                    MP_Params *params, bool upload, bool download, double copyTime)
{
    const int devMode = deviceMode();
    const bool withCopies = devMode == MP_CALCMODE_OPENCL_CPU;
    CallOptions onCpu, anyMode;
    onCpu.measurement = anyMode.measurement = true;
    onCpu.forceMode = MP_CALCMODE_CPU;
    anyMode.forceMode = MP_CALCMODE_NONE;
    RunRecord cpu, warm, dev;
    // The CPU run computes from the host picture (the upload flag keeps an
    // open chain from reading the device's picture back inside the timing).
    onCpu.record = &cpu;
    double t0 = now();
    executeKernelWith(onCpu, name, (unsigned)w, (unsigned)h, src, dst, (unsigned)srcBpp, (unsigned)dstBpp, params, -1,
                      0.0f, 0.0f, true, download);
    const double tCpu = now() - t0;

    const bool devUpload = upload || withCopies, devDownload = download || withCopies;
    // An untimed device run first: it takes the device form's first-use
    // costs (kernel creation, the runtime's compilation for this size) out of
    // the timing, and on a GPU it puts the picture on the device again (the
    // CPU run left the host holding it), so that the timed run copies nothing.
    anyMode.record = &warm;
    executeKernelWith(anyMode, name, (unsigned)w, (unsigned)h, src, dst, (unsigned)srcBpp, (unsigned)dstBpp, params, -1,
                      0.0f, 0.0f, true, devDownload);
    const bool placed = warm.deviceTried && !warm.deviceFailed && warm.result == OCL_OK;
    anyMode.record = &dev;
    t0 = now();
    executeKernelWith(anyMode, name, (unsigned)w, (unsigned)h, src, dst, (unsigned)srcBpp, (unsigned)dstBpp, params, -1,
                      0.0f, 0.0f, devUpload, devDownload);
    const double tGpu = now() - t0;

    // A side that did not run, or failed, never wins.
    const char *why = nullptr;
    if (!cpuKernelBuilt(name))
        why = "the CPU kernel is not built";
    else if (!cpu.ran)
        why = "the CPU run computed nothing";
    else if (cpu.result != OCL_OK)
        why = "the CPU run failed";
    else if (devMode == 0)
        why = "no OpenCL device";
    else if (!dev.ran || !dev.deviceTried)
        why = "the kernel does not run on the OpenCL device";
    else if (dev.deviceFailed || dev.result != OCL_OK || !placed)
        why = "the OpenCL run failed";

    int result;
    if (why) {
        qCDebug(lcTrace, "%s --> CPU: %f vs GPU: %f (%s)", name, tCpu, tGpu, why);
        result = 1;
    } else {
        const double r = (tCpu + (withCopies ? 0.0 : copyTime)) / tGpu;
        if (r >= (double)0.98f || std::isnan(r)) {
            qCDebug(lcTrace, "%s --> GPU: %f vs CPU: %f", name, tGpu, tCpu);
            result = 0;
        } else {
            qCDebug(lcTrace, "%s --> CPU: %f vs GPU: %f", name, tCpu, tGpu);
            result = 1;
        }
    }
    return result;
}

// The time the device needs to upload and download the w x h picture: the
// calibration kernel's run with both copies minus its run on a picture
// already on the device. The warm-up runs both shapes of the call first, so
// that the program's first use (kernel creation, the runtime's per-size
// compilation, buffer set-up) falls outside the timing.
double OpenCLManager::calibrateCopyTime(int w, int h, float *src, float *dst, MP_Params *params)
{
    const char *calib = kCalibrationKernel;
    RunRecord record;
    CallOptions options;
    options.forceMode = MP_CALCMODE_NONE;
    options.measurement = true;
    options.record = &record;
    auto runCalib = [&](bool upload, bool download) {
        setBaseRows(params);
        executeKernelWith(options, calib, w, h, src, dst, 6, 6, params, -1, 0.0f, 0.0f, upload, download);
        return record.deviceTried && !record.deviceFailed && record.result == OCL_OK;
    };
    bool onDevice = runCalib(true, true);
    onDevice = runCalib(true, false) && onDevice;
    onDevice = runCalib(false, true) && onDevice;
    double tWith = 0.0, tWithout = 0.0;
    if (onDevice) {
        // The fastest of three runs each: the copy time is a difference of
        // two short times, and one slow run would be taken for copying.
        for (int i = 0; i < 3 && onDevice; i++) {
            const double t0 = now();
            onDevice = runCalib(true, true);
            const double t = now() - t0;
            tWith = i == 0 ? t : std::min(tWith, t);
        }
        for (int i = 0; i < 3 && onDevice; i++) {
            onDevice = runCalib(true, false);
            const double t0 = now();
            onDevice = runCalib(false, false) && onDevice;
            const double t = now() - t0;
            tWithout = i == 0 ? t : std::min(tWithout, t);
        }
    }
    endChain();
    double c = tWith - tWithout;
    if (!onDevice || !(c > 0.0))
        c = 0.0;
    qCDebug(lcTiming, "Time with Buffercopy: %f\nTime without Buffercopy: %f\nTime Buffercopy: %f", tWith, tWithout, c);
    if (!onDevice)
        qCWarning(lcOpenCL, "%s did not run on the OpenCL device: no copy time", calib);
    return c;
}

bool OpenCLManager::compareKernelSpeeds()
{
    const double start = now();
    // Until the verdict applies, every other call runs on the CPU, whatever
    // the flags say in between.
    m_verdictPending.store(true, std::memory_order_release);
    qCDebug(lcTrace, "%s\nChecking kernel specific execution speeds", kSeparator);
    if (deviceMode() == MP_CALCMODE_OPENCL_CPU)
        qCDebug(lcTrace, "OpenCL on the CPU: device times include uploads and downloads");
    // Every measured flag starts at 0, so that each kernel's OpenCL form can run.
    int verdict[kFlagCount];
    {
        MP_LibGuard guard;
        for (size_t i = 0; i < kFlagCount; i++) {
            if (kFlags[i].cached && kFlags[i].flag != &forceCPU_MP_loaded)
                *kFlags[i].flag = 0;
            verdict[i] = *kFlags[i].flag;
        }
    }
    bool complete = true;
    const int w = 700, h = 700;
    const size_t values = (size_t)w * h * 3;
    unsigned short *src = static_cast<unsigned short *>(malloc(values * sizeof(unsigned short)));
    unsigned short *dst = static_cast<unsigned short *>(malloc(values * sizeof(unsigned short)));
    MP_Params *params = static_cast<MP_Params *>(calloc(1, sizeof(MP_Params)));
    if (src && dst && params) {
        for (size_t i = 0; i < values; i++)
            src[i] = (unsigned short)(rand() % 32767);
        MP_UI_GetLuminanzConvRGB(&params->lumr, &params->lumg, &params->lumb);
        params->lummin = 0.1f;
        params->lummax = 0.9f;
        params->previewscalingfactor = 1.0f;
        params->kernel_exponent = MP_UI_GetKernelExponent();
        params->loopstep = MP_UI_GetLoopstep();
        float *fs = reinterpret_cast<float *>(src);
        float *fd = reinterpret_cast<float *>(dst);
        qCDebug(lcTrace, "Calulating GPU buffer copy time ...");
        const double c = calibrateCopyTime(w, h, fs, fd, params);

        // Each kernel's parameter rows, set on top of what the one before left.
        struct Step {
            const char *name;
            int *flag;
            int size;
            void (*rows)(MP_Params *);
        };
        const Step steps[] = {
            {"MP_calcPixelReExposePicture", &forceCPU_MP_calcPixelReExposePicture, w,
             [](MP_Params *p) {
                 setBaseRows(p);
                 p->p[0][0] = 0.5f;
                 p->p[1][0] = 0.5f;
             }},
            {"MP_calcPixelSyntheticExposePicture", &forceCPU_MP_calcPixelSyntheticExposePicture, w,
             [](MP_Params *p) { p->p[0][0] = 0.4f; }},
            {"MP_calcPixelColorIntensity", &forceCPU_MP_calcPixelColorIntensity, w,
             [](MP_Params *p) { setBaseRows(p); }},
            {"MP_calcPixelDeNoiseMedian", &forceCPU_MP_calcPixelDeNoiseMedian, w,
             [](MP_Params *p) {
                 setBaseRows(p);
                 p->p[0][0] = 0.5f;
             }},
            {"MP_calcPixelSharpen", &forceCPU_MP_calcPixelSharpen, w,
             [](MP_Params *p) {
                 setBaseRows(p);
                 p->p[0][0] = 0.5f;
             }},
            {"MP_calcPixelColorSpaceConversion", &forceCPU_MP_calcPixelColorSpaceConversion, w,
             [](MP_Params *p) {
                 for (int k = 0; k <= 8; k++)
                     p->p[0][k] = 0.5f;
             }},
            {"MP_calcPixelDeNoiseLumHD", &forceCPU_MP_calcPixelDeNoiseLumHD, 500,
             [](MP_Params *p) {
                 p->p[0][0] = 0.5f;
                 p->p[1][0] = 0.445f;
                 for (int k = 0; k < 6; k++) {
                     p->p[2][2 * k] = 0.2f * (float)k;
                     p->p[2][2 * k + 1] = 0.2f * (float)k;
                 }
                 p->p[3][0] = 0.0f;
                 p->p[3][1] = 100.0f;
                 for (int k = 0; k < MP_MAX_PARAMETERSETS; k++)
                     p->p[4][k] = 0.0f;
             }},
            // HD luminance sharpen takes the same parameter rows; it is timed
            // on its own, as its OpenCL form is not that of the denoiser.
            {"MP_calcPixelHDLumSharpen", &forceCPU_MP_calcPixelHDLumSharpen, 500, [](MP_Params *) {}},
        };
        for (const Step &step : steps) {
            if (m_stopRequested.load()) {
                complete = false;
                break;
            }
            if (m_stepHook)
                m_stepHook(step.name);
            step.rows(params);
            const int v = checkKernelSpeed(step.name, step.size, step.size, fs, fd, 6, 6, params, false, false, c);
            verdict[flagIndex(step.flag)] = v;
            // The calls above may have left their data on the device: end
            // that chain, and with it the library lock, so that another
            // thread's kernel can run before the next kernel is measured.
            endChain();
        }
    }
    free(params);
    free(src);
    free(dst);
    if (complete) {
        applyKernelFlags(verdict);
        m_verdictPending.store(false, std::memory_order_release);
    }
    qCDebug(lcTiming, "compareKernelSpeeds: %f ms", now() - start);
    return complete;
}
