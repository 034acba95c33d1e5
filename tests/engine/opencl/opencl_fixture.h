#pragma once
// Shared set-up of the compute-runtime tests: the library initialised once,
// the OpenCL device (mode 2 or 3) initialised at most once per process, and a
// recording fake for the kernel runner.
#include "openclmanager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ocltest {

// MP_UI_Init once per process.
void initLibrary();

// The manager with an initialised device, or null when the machine has none
// (the caller skips). The mode is the initialised OpenCL mode.
OpenCLManager *deviceManager(int *mode = nullptr);

// Limits and switches back to what deviceManager() set up.
void restoreDeviceState();

struct RecordedCall {
    IKernelRunner::Where where;
    std::string name;
    int mode;
    unsigned W, H;
    bool upload, download;
    MP_Params params; // as completed by the manager
};

// Records every run; CPU runs return cpuResult, device runs deviceResult.
// A clock, when given, is advanced by the cost of the run.
class RecordingRunner : public IKernelRunner {
public:
    int run(Where where, const KernelCall &call) override;
    std::vector<RecordedCall> calls;
    int cpuResult = 0;
    int deviceResult = 0;
    double *clock = nullptr;
    double cpuCost = 0.0, deviceCost = 0.0;
    bool recordParams = true;
};

// A parameter block with the library's weights, preview scale 1 and the
// library's exponent and loop step.
std::unique_ptr<MP_Params> newParams();

// A picture of W x H pixels with a smooth gradient and some texture.
std::vector<unsigned short> makePicture(unsigned W, unsigned H, unsigned seed = 1);

// Runs the program kernel `name` once over a W x H picture (one work item per
// pixel), with the kernel arguments the manager passes: width, height,
// source, destination, parameter block. False on any OpenCL error.
bool runProgramKernel(OpenCLManager *m, unsigned mode, const char *name, unsigned W, unsigned H,
                      const std::vector<unsigned short> &src, std::vector<unsigned short> &dst, const MP_Params &p);

// Runs kernel `name` in place over a W x H picture through the manager, with
// the calculation forced to `forced` (1 the CPU, 0 the device); what it wrote
// on standard output goes to `log` when given.
int runManagedKernel(OpenCLManager *m, const char *name, unsigned W, unsigned H, std::vector<unsigned short> &pic,
                     MP_Params *p, int forced, std::string *log = nullptr);

// Largest difference of two 16-bit pictures.
int maxDiff(const std::vector<unsigned short> &a, const std::vector<unsigned short> &b);

} // namespace ocltest
