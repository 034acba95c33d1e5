// The per-kernel speed table: for the kernels whose OpenCL form is not
// always faster, measure once (and again every 20th start) whether the
// device beats the CPU, keep the answers as the library's force-CPU flags and
// cache them in "kernel.ini".
#include "openclmanager.h"

#include "appdata.h"

#include <QFileInfo>
#include <QSettings>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char kSeparator[] = "_____________________________________________________________";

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

} // namespace

QString OpenCLManager::kernelIniPath() { return Platform::AppDataFolder() + QStringLiteral("kernel.ini"); }

bool OpenCLManager::kernelSpeedFromSettings()
{
    const QString path = kernelIniPath();
    if (!QFileInfo::exists(path))
        return false;
    QSettings ini(path, QSettings::IniFormat);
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
    return true;
}

void OpenCLManager::kernelSpeedToSettings()
{
    QSettings ini(kernelIniPath(), QSettings::IniFormat);
    for (const FlagKey &f : kFlags)
        ini.setValue(QLatin1String(f.key), *f.flag);
    ini.sync();
    if (ini.status() != QSettings::NoError) {
        printf("kernelSpeedToSettings: cannot write %s\n", kernelIniPath().toLocal8Bit().constData());
        fflush(stdout);
    }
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
    // The CPU run computes from the host picture (the upload flag keeps an
    // open chain from reading the device's picture back inside the timing).
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    double t0 = now();
    executeKernel(name, (unsigned)w, (unsigned)h, src, dst, (unsigned)srcBpp, (unsigned)dstBpp, params, -1, 0.0f,
                  0.0f, true, download);
    const double tCpu = now() - t0;

    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    // The CPU run left the host holding the picture: put it on the device
    // again, untimed, so that the timed run copies nothing.
    if (!upload)
        executeKernel(name, (unsigned)w, (unsigned)h, src, dst, (unsigned)srcBpp, (unsigned)dstBpp, params, -1,
                      0.0f, 0.0f, true, false);
    t0 = now();
    executeKernel(name, (unsigned)w, (unsigned)h, src, dst, (unsigned)srcBpp, (unsigned)dstBpp, params, -1, 0.0f,
                  0.0f, upload, download);
    const double tGpu = now() - t0;

    const double r = (tCpu + copyTime) / tGpu;
    int result;
    if (r >= (double)0.98f || std::isnan(r)) {
        printf("%s --> GPU: %f vs CPU: %f\n", name, tGpu, tCpu);
        result = 0;
    } else {
        printf("%s --> CPU: %f vs GPU: %f\n", name, tCpu, tGpu);
        result = 1;
    }
    fflush(stdout);
    MP_UI_SetShowExecuteKernelOutput(1);
    return result;
}

void OpenCLManager::compareKernelSpeeds()
{
    const double start = now();
    printf("%s\nChecking kernel specific execution speeds\n", kSeparator);
    fflush(stdout);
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

            // Calibration with a kernel that has an OpenCL form, so that the
            // difference of the two timings really is the copy time.
            const char *calib = "MP_calcPixelReExposePicture";
            setBaseRows(params);
            executeKernel(calib, w, h, fs, fd, 6, 6, params, -1, 0.0f, 0.0f, true, true);
            MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
            setBaseRows(params);
            double t0 = now();
            executeKernel(calib, w, h, fs, fd, 6, 6, params, -1, 0.0f, 0.0f, true, true);
            const double tWith = now() - t0;
            setBaseRows(params);
            executeKernel(calib, w, h, fs, fd, 6, 6, params, -1, 0.0f, 0.0f, true, false);
            setBaseRows(params);
            t0 = now();
            executeKernel(calib, w, h, fs, fd, 6, 6, params, -1, 0.0f, 0.0f, false, false);
            const double tWithout = now() - t0;
            const double c = tWith - tWithout;
            printf("Time with Buffercopy: %f\nTime without Buffercopy: %f\nTime Buffercopy: %f\n", tWith, tWithout,
                   c);
            fflush(stdout);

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
            forceCPU_MP_calcPixelHDLumSharpen = forceCPU_MP_calcPixelDeNoiseLumHD;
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
