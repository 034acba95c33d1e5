#pragma once
/*
 * OpenCLManager: the process-wide owner of the program's OpenCL objects and
 * the one entry through which the application side runs a named kernel
 * (executeKernel), on the CPU through the image library's dispatcher or on
 * an OpenCL device, with the CPU as the fallback for every OpenCL failure.
 *
 * The kernel runner is the seam for tests: while one is installed, every run
 * (CPU, whole picture on the device, strips on the device) goes to it after
 * the manager has completed MP_Params and chosen mode and shape.
 */
#ifndef CL_TARGET_OPENCL_VERSION
#define CL_TARGET_OPENCL_VERSION 120
#endif
#include <CL/cl.h>

#include <QByteArray>
#include <QMutex>
#include <QString>

#include <atomic>
#include <functional>
#include <thread>

#include "MP_calc.h"
#include "clapi.h"

/* Status codes of the runtime's own steps. executeKernel passes a CPU
 * kernel's result through unchanged. */
enum OclStatus : int {
    OCL_OK = 0,
    OCL_FAILED = -1,               /* a set-up step failed: the program calculates on the CPU */
    OCL_CPU_MODE = -1,             /* startUp: no OpenCL mode was initialised */
    OCL_NO_MEMORY = MP_ERR_MEMORY, /* a buffer could not be had */
    OCL_BAD_ARGUMENT = MP_ERR_BUFFER,
    OCL_DEVICE_FAILED = -6, /* a device run failed: the CPU form runs instead */
    OCL_REENTERED = -7,     /* called from inside a running call on the same thread (event
                                      processing during its progress report): refused, nothing ran */
};

/* One kernel call as executeKernel received it (params already completed). */
struct KernelCall {
    const char *name;
    unsigned W, H;
    float *src, *dst;
    unsigned srcBpp, dstBpp;
    MP_Params *params;
    int category;
    float progressStart, progressDelta;
    bool upload, download;
};

class IKernelRunner {
public:
    enum Where { CPU, DeviceWhole, DeviceStrips };
    virtual ~IKernelRunner() {}
    /* CPU: the kernel's result. Device forms: 0 done, anything else failed
     * (the manager then runs the CPU form). The mode is MP_UI_GetCalcMode(). */
    virtual int run(Where where, const KernelCall &call) = 0;
};

class OpenCLManager {
public:
    static OpenCLManager *getInstance();
    static void destroy();

    /* Linux start-up: probes the machine in process (context, program and a
     * trivial kernel), picks the GPU where there is one, else a CPU device
     * (mode 2), records its allocation limit and initialises that mode.
     * forceCPU (or QUORVELS_FORCE_CPU=1 in the environment) skips OpenCL.
     * Returns the OpenCL mode initialised (2 or 3), or -1 for CPU mode; on -1
     * both OpenCL limits are 0. */
    int startUp(bool forceCPU = false);

    /* The start-up off the window's path: a worker thread probes and
     * initialises the device (startUp without touching the forced mode,
     * which belongs to the user's options), loads or measures the kernel
     * speed table and only then lets executeKernel use the device. Until
     * that verdict every executeKernel call runs on the CPU. `done` is called
     * on the worker with the mode (2, 3, or -1 for CPU mode) and whether
     * "kernel.ini" could be written; a stopped start does not call it. */
    void startDeviceInBackground(std::function<void(int mode, bool iniWritten)> done);
    /* Stops a background start between its steps and waits for its thread;
     * what it had not applied yet stays unapplied (the CPU is used). */
    void stopDeviceStart();
    /* True from the start of a speed measurement (or a background start)
     * until its verdict applies: executeKernel calls run on the CPU. */
    bool kernelVerdictPending() const { return m_verdictPending.load(std::memory_order_acquire); }
    /* Test seam: called on the measuring thread before each kernel is
     * measured, holding no lock (another thread's kernel can run then). */
    void setMeasurementStepHook(std::function<void(const char *kernel)> hook) { m_stepHook = std::move(hook); }

    bool LoadOpenCL_DLL();
    int setMaxMemAllocSize(unsigned mode);
    int init(unsigned mode);
    bool checkErr(int code, const char *name);
    bool checkBuildErr(int code, const char *name, cl_device_id device, cl_program program);
    bool checkFuncPtr(void *p, const char *name);

    int executeKernel(const char *name, unsigned W, unsigned H, float *src, float *dst, unsigned srcBpp,
                      unsigned dstBpp, MP_Params *params, int category, float progressStart, float progressDelta,
                      bool upload, bool download);
    int partitionLineKernel(cl_kernel kernel, unsigned rowOffset, unsigned width, unsigned rows, unsigned maxPixels,
                            cl_command_queue queue, int category, float progressStart, float progressDelta);
    void setKernelSuperquadricTable(int n, MP_Params *params);
    float getKernelMultiplier(const char *name);

    /* Ends an open chain: releases the retained device buffers and the
     * library lock the chain holds. Harmless when no chain is open. */
    void endChain();

    /* Kernel speed table. kernelSpeedFromSettings is false when the table
     * must be measured (no "kernel.ini", every 20th start, another program
     * version). checkKernelSpeed returns 1 (the CPU) unless both forms ran
     * and the device was not slower; on the CPU's own OpenCL runtime the
     * device time includes its copies and copyTime is not used. */
    bool kernelSpeedFromSettings();
    /* False after kernelSpeedFromSettings or kernelSpeedToSettings could not
     * write "kernel.ini", for the start-up to report. */
    bool kernelIniWritten() const { return m_bKernelIniWritten; }
    /* False when stopped (stopDeviceStart) before the table was complete:
     * nothing was applied then. */
    bool compareKernelSpeeds();
    int checkKernelSpeed(const char *name, int w, int h, float *src, float *dst, int srcBpp, int dstBpp,
                         MP_Params *params, bool upload, bool download, double copyTime);
    bool kernelSpeedToSettings();
    void calcPixelPerKernelPack();

    /* The kernel source as the program is built from it: the resource text
     * behind the feature and CL_DISABLE lines. */
    static QByteArray programSource();
    /* Path of "kernel.ini" in the application data folder. */
    static QString kernelIniPath();
    /* The program version the speed table is stored with: a table measured
     * by another version is measured again. */
    static QString programVersion();

    /* Test seams. */
    IKernelRunner *setKernelRunner(IKernelRunner *runner); /* returns the previous one; null: real runs */
    /* True while this thread is inside executeKernel: a calculation started
     * now (from event processing during a progress report) would re-enter
     * the library and is refused; callers put it off instead. */
    static bool isExecutingOnThisThread();
    void setClock(std::function<double()> clock); /* ms; empty: the library's time */
    /* The next OpenCL call of this name (after `skip` others of it) reports
     * `code` instead of being made (clFlush and clFinish are still made); an
     * empty name clears the injection. */
    void injectFailure(const char *callName, int code, int skip = 0);
    cl_context context(unsigned mode) const { return m_context[slot(mode)].get(); }
    cl_command_queue queue(unsigned mode) const { return m_queue[slot(mode)].get(); }
    cl_program program(unsigned mode) const { return m_program[slot(mode)].get(); }
    cl_device_id device(unsigned mode) const { return m_device[slot(mode)]; }
    bool chainOpen() const { return m_chainLocked; }

    /* Roles of the two retained device buffers of a chain. */
    unsigned in_index, out_index;

private:
    OpenCLManager();
    ~OpenCLManager();
    OpenCLManager(const OpenCLManager &) = delete;
    OpenCLManager &operator=(const OpenCLManager &) = delete;

    static OpenCLManager *m_pInstance;
    bool m_bKernelIniWritten = true;

    int executeKernelFull(const char *name, unsigned W, unsigned H, float *src, float *dst, unsigned srcBpp,
                          unsigned dstBpp, MP_Params *params, int category, float progressStart, float progressDelta,
                          bool upload, bool download);
    int executePrepared(KernelCall &call);
    int cpuFallback(KernelCall &call);
    int run(IKernelRunner::Where where, const KernelCall &call);
    int cpuRun(const KernelCall &call);
    int deviceWhole(const KernelCall &call);
    int deviceStrips(const KernelCall &call);
    void chooseMode(const char *name, double need);
    double now() const;
    /* Brings the picture an open chain holds on the device back to the host
     * and releases the retained buffers. Returns the host picture to compute
     * from (src itself when the device holds nothing), or null when the
     * picture could not be read back. */
    float *chainToHost(const KernelCall &call);
    void releaseRetained();
    void releaseEvents();
    bool findDevice(cl_device_type type, cl_platform_id *platform, cl_device_id *device);
    bool probeDevice(cl_platform_id platform, cl_device_id device);

    /* What one executeKernel call did: the speed table judges a
     * measurement only when the kernel really ran where it was timed. */
    struct RunRecord {
        bool ran = false;          /* a kernel ran (CPU or device) */
        bool deviceTried = false;  /* a device form was started */
        bool deviceFailed = false; /* ... and failed, the CPU form ran instead */
        int mode = 0;              /* the mode of the run that produced the result */
        int result = 0;            /* executeKernel's result */
    };
    double calibrateCopyTime(int w, int h, float *src, float *dst, MP_Params *params);

    /* How one call runs. The measurement's own calls name their mode (CPU or
     * free choice) instead of the process-wide forced mode, keep out of the
     * log, the progress and a cancel meant for the user's calculation, and
     * get their own run record, so that a kernel another thread runs between
     * them neither disturbs them nor is disturbed. */
    struct CallOptions {
        int forceMode = -1; /* -1: the process-wide forced mode (the CPU while a verdict is pending) */
        bool measurement = false;
        RunRecord *record = nullptr;
    };
    int executeKernelWith(const CallOptions &options, const char *name, unsigned W, unsigned H, float *src, float *dst,
                          unsigned srcBpp, unsigned dstBpp, MP_Params *params, int category, float progressStart,
                          float progressDelta, bool upload, bool download);
    int startDevice();          /* startUp's probing and initialisation */
    bool callCancelled() const; /* the user's cancel, for a call that heeds it */
    void setCallProgress(float p) const;
    /* Sets the measured flags (under the library lock, between two calls). */
    void applyKernelFlags(const int *values);

    static int slot(unsigned mode) { return mode == MP_CALCMODE_OPENCL_GPU ? 1 : 0; }

    cl_platform_id m_platform[2]; /* [0] mode 2, [1] mode 3 */
    cl_device_id m_device[2];
    clapi::Context m_context[2];
    clapi::Queue m_queue[2];
    clapi::Program m_program[2];
    clapi::Mem m_io[2];              /* a chain's retained picture buffers (in_index, out_index) */
    clapi::EventList m_writeEvents;  /* uploads a kernel run waits for */
    clapi::EventList m_kernelEvents; /* kernel runs a download waits for */
    unsigned m_retainedMode;         /* mode whose context holds m_io */
    size_t m_retainedSize[2];
    bool m_chainLocked;
    bool m_deviceHoldsPicture; /* the input slot holds the chain's current picture */
    QByteArray m_chainCopy;    /* host copy of a chain's picture after a fallback */
    unsigned m_callW, m_callH; /* picture of the running call */
    int m_stripHalo;           /* ks of the running strip run */
    QMutex m_mutex;
    IKernelRunner *m_runner;
    std::function<double()> m_clock;
    RunRecord m_lastRun; /* the running call's record (under m_mutex) */
    int m_callForce = 0; /* the running call's forced mode (under m_mutex) */
    bool m_callMeasurement = false;
    std::atomic<bool> m_verdictPending{false};
    std::atomic<bool> m_stopRequested{false};
    std::thread m_startThread;
    std::function<void(const char *)> m_stepHook;
};
