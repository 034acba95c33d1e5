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

} // namespace

QString OpenCLManager::kernelIniPath() { return Platform::AppDataFolder() + QStringLiteral("kernel.ini"); }

QString OpenCLManager::programVersion() { return QStringLiteral(QUORVELS_PROGRAM_VERSION); }

bool OpenCLManager::kernelSpeedFromSettings()
{
    const QString path = kernelIniPath();
    if (!QFileInfo::exists(path))
        return false;
    QSettings ini(path, QSettings::IniFormat);
    const QString stored = ini.value(QLatin1String(kVersionKey)).toString();
    if (stored != programVersion()) {
        printf("kernel.ini was measured by version \"%s\", this is %s: measuring again\n",
               stored.toLocal8Bit().constData(), programVersion().toLocal8Bit().constData());
        fflush(stdout);
        forceCPU_MP_loaded = 0;
        return false;
    }
    unsigned loaded = ini.value(QStringLiteral("forceCPU_MP_loaded"), 0).toUInt() + 1u;
    if (loaded > 19u) {
        forceCPU_MP_loaded = 0;
        return false;
    }
    forceCPU_MP_loaded = (int)loaded;
    ini.setValue(QStringLiteral("forceCPU_MP_loaded"), forceCPU_MP_loaded);
    for (const FlagKey &f : kFlags)
        if (f.cached && f.flag != &forceCPU_MP_loaded)
            *f.flag = ini.value(QLatin1String(f.key), 0).toInt();
    ini.sync();
    // The table is good for this start; the count that brings the next
    // measurement could not be stored.
    m_bKernelIniWritten = ini.status() == QSettings::NoError;
    if (!m_bKernelIniWritten) {
        printf("kernelSpeedFromSettings: cannot write %s\n", path.toLocal8Bit().constData());
        fflush(stdout);
    }
    return true;
}

bool OpenCLManager::kernelSpeedToSettings()
{
    QSettings ini(kernelIniPath(), QSettings::IniFormat);
    for (const FlagKey &f : kFlags)
        ini.setValue(QLatin1String(f.key), *f.flag);
    ini.setValue(QLatin1String(kVersionKey), programVersion());
    ini.sync();
    m_bKernelIniWritten = ini.status() == QSettings::NoError;
    if (!m_bKernelIniWritten) {
        printf("kernelSpeedToSettings: cannot write %s\n", kernelIniPath().toLocal8Bit().constData());
        fflush(stdout);
    }
    return m_bKernelIniWritten;
}

void OpenCLManager::calcPixelPerKernelPack()
{
    printf("%s\nCalculating PixelPerKernelPack\n", kSeparator);
    MP_UI_SetPixelPerKernelPack(8192);
    printf("MaxPixelPerKernelPack: %d\n%s\n", MP_UI_GetPixelPerKernelPack(), kSeparator);
    fflush(stdout);
}

int OpenCLManager::checkKernelSpeed(const char *name, int w, int h, float *src, float *dst, int srcBpp, int dstBpp,
                                    MP_Params *params, bool upload, bool download, double copyTime)
{
    MP_UI_SetShowExecuteKernelOutput(0);
    const int devMode = deviceMode();
    const bool withCopies = devMode == MP_CALCMODE_OPENCL_CPU;
    // The CPU run computes from the host picture (the upload flag keeps an
    // open chain from reading the device's picture back inside the timing).
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    double t0 = now();
    executeKernel(name, (unsigned)w, (unsigned)h, src, dst, (unsigned)srcBpp, (unsigned)dstBpp, params, -1, 0.0f,
                  0.0f, true, download);
    const double tCpu = now() - t0;
    const RunRecord cpu = m_lastRun;

    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    const bool devUpload = upload || withCopies, devDownload = download || withCopies;
    // An untimed device run first: it takes the device form's first-use
    // costs (kernel creation, the runtime's compilation for this size) out of
    // the timing, and on a GPU it puts the picture on the device again (the
    // CPU run left the host holding it), so that the timed run copies nothing.
    executeKernel(name, (unsigned)w, (unsigned)h, src, dst, (unsigned)srcBpp, (unsigned)dstBpp, params, -1, 0.0f,
                  0.0f, true, devDownload);
    const bool placed = m_lastRun.deviceTried && !m_lastRun.deviceFailed && m_lastRun.result == OCL_OK;
    t0 = now();
    executeKernel(name, (unsigned)w, (unsigned)h, src, dst, (unsigned)srcBpp, (unsigned)dstBpp, params, -1, 0.0f,
                  0.0f, devUpload, devDownload);
    const double tGpu = now() - t0;
    const RunRecord dev = m_lastRun;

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
        printf("%s --> CPU: %f vs GPU: %f (%s)\n", name, tCpu, tGpu, why);
        result = 1;
    } else {
        const double r = (tCpu + (withCopies ? 0.0 : copyTime)) / tGpu;
        if (r >= (double)0.98f || std::isnan(r)) {
            printf("%s --> GPU: %f vs CPU: %f\n", name, tGpu, tCpu);
            result = 0;
        } else {
            printf("%s --> CPU: %f vs GPU: %f\n", name, tCpu, tGpu);
            result = 1;
        }
    }
    fflush(stdout);
    MP_UI_SetShowExecuteKernelOutput(1);
    return result;
}

// The time the device needs to upload and download the w x h picture: the
// calibration kernel's run with both copies minus its run on a picture
// already on the device. The warm-up runs both shapes of the call first, so
// that the program's first use (kernel creation, the runtime's per-size
// compilation, buffer set-up) falls outside the timing.
double OpenCLManager::calibrateCopyTime(int w, int h, float *src, float *dst, MP_Params *params)
{
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    const char *calib = kCalibrationKernel;
    auto runCalib = [&](bool upload, bool download) {
        setBaseRows(params);
        executeKernel(calib, w, h, src, dst, 6, 6, params, -1, 0.0f, 0.0f, upload, download);
        return m_lastRun.deviceTried && !m_lastRun.deviceFailed && m_lastRun.result == OCL_OK;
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
    printf("Time with Buffercopy: %f\nTime without Buffercopy: %f\nTime Buffercopy: %f\n", tWith, tWithout, c);
    if (!onDevice)
        printf("%s did not run on the OpenCL device: no copy time\n", calib);
    fflush(stdout);
    return c;
}

void OpenCLManager::compareKernelSpeeds()
{
    const double start = now();
    printf("%s\nChecking kernel specific execution speeds\n", kSeparator);
    if (deviceMode() == MP_CALCMODE_OPENCL_CPU)
        printf("OpenCL on the CPU: device times include uploads and downloads\n");
    fflush(stdout);
    // Every measured flag starts at 0, so that each kernel's OpenCL form can run.
    for (const FlagKey &f : kFlags)
        if (f.cached && f.flag != &forceCPU_MP_loaded)
            *f.flag = 0;
    const int w = 700, h = 700;
    const size_t values = (size_t)w * h * 3;
    unsigned short *src = static_cast<unsigned short *>(malloc(values * sizeof(unsigned short)));
    unsigned short *dst = static_cast<unsigned short *>(malloc(values * sizeof(unsigned short)));
    if (src && dst) {
        for (size_t i = 0; i < values; i++)
            src[i] = (unsigned short)(rand() % 32767);
        MP_Params *params = static_cast<MP_Params *>(calloc(1, sizeof(MP_Params)));
        if (params) {
            MP_UI_GetLuminanzConvRGB(&params->lumr, &params->lumg, &params->lumb);
            params->lummin = 0.1f;
            params->lummax = 0.9f;
            params->previewscalingfactor = 1.0f;
            params->kernel_exponent = MP_UI_GetKernelExponent();
            params->loopstep = MP_UI_GetLoopstep();
            float *fs = reinterpret_cast<float *>(src);
            float *fd = reinterpret_cast<float *>(dst);
            printf("Calulating GPU buffer copy time ...\n");
            fflush(stdout);
            const double c = calibrateCopyTime(w, h, fs, fd, params);

            setBaseRows(params);
            params->p[0][0] = 0.5f;
            params->p[1][0] = 0.5f;
            forceCPU_MP_calcPixelReExposePicture =
                checkKernelSpeed("MP_calcPixelReExposePicture", w, h, fs, fd, 6, 6, params, false, false, c);
            params->p[0][0] = 0.4f;
            forceCPU_MP_calcPixelSyntheticExposePicture =
                checkKernelSpeed("MP_calcPixelSyntheticExposePicture", w, h, fs, fd, 6, 6, params, false, false, c);
            setBaseRows(params);
            forceCPU_MP_calcPixelColorIntensity =
                checkKernelSpeed("MP_calcPixelColorIntensity", w, h, fs, fd, 6, 6, params, false, false, c);
            setBaseRows(params);
            params->p[0][0] = 0.5f;
            forceCPU_MP_calcPixelDeNoiseMedian =
                checkKernelSpeed("MP_calcPixelDeNoiseMedian", w, h, fs, fd, 6, 6, params, false, false, c);
            setBaseRows(params);
            params->p[0][0] = 0.5f;
            forceCPU_MP_calcPixelSharpen =
                checkKernelSpeed("MP_calcPixelSharpen", w, h, fs, fd, 6, 6, params, false, false, c);
            for (int k = 0; k <= 8; k++)
                params->p[0][k] = 0.5f;
            forceCPU_MP_calcPixelColorSpaceConversion =
                checkKernelSpeed("MP_calcPixelColorSpaceConversion", w, h, fs, fd, 6, 6, params, false, false, c);
            params->p[0][0] = 0.5f;
            params->p[1][0] = 0.445f;
            for (int k = 0; k < 6; k++) {
                params->p[2][2 * k] = 0.2f * (float)k;
                params->p[2][2 * k + 1] = 0.2f * (float)k;
            }
            params->p[3][0] = 0.0f;
            params->p[3][1] = 100.0f;
            for (int k = 0; k < MP_MAX_PARAMETERSETS; k++)
                params->p[4][k] = 0.0f;
            forceCPU_MP_calcPixelDeNoiseLumHD =
                checkKernelSpeed("MP_calcPixelDeNoiseLumHD", 500, 500, fs, fd, 6, 6, params, false, false, c);
            // HD luminance sharpen takes the same parameter rows; it is timed
            // on its own, as its OpenCL form is not that of the denoiser.
            forceCPU_MP_calcPixelHDLumSharpen =
                checkKernelSpeed("MP_calcPixelHDLumSharpen", 500, 500, fs, fd, 6, 6, params, false, false, c);
            // The calls above left their data on the device: end that chain.
            endChain();
            free(params);
        }
    }
    free(src);
    free(dst);
    printf("compareKernelSpeeds: %f ms\n", now() - start);
    fflush(stdout);
}
