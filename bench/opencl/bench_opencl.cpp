// The compute runtime on the machine's OpenCL device (PoCL here), all through
// OpenCLManager::executeKernel:
//  - the sharpening stack of a post-processing run (Sharpen, HD luminance
//    sharpen, radial blur, each uploading and reading back like Process)
//    after a real start-up: OpenCL start-up and the kernel speed measurement,
//    next to the same stack with the CPU forced;
//  - HD luminance sharpen's OpenCL twin against its CPU kernel.
// The bench runs with its own temporary HOME, so "kernel.ini" is measured
// afresh and no user folder is touched.
#include "openclmanager.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <thread>
#include <vector>

namespace {

int setUp()
{
    static int mode = -2;
    if (mode == -2) {
        static QTemporaryDir home;
        const char *cache = getenv("HOME");
        // PoCL's compiler cache stays in the real cache folder (or the one
        // given), the program's own files go to the temporary HOME.
        if (!getenv("POCL_CACHE_DIR") && cache)
            setenv("POCL_CACHE_DIR", (std::string(cache) + "/.cache/pocl/kcache").c_str(), 0);
        setenv("HOME", home.path().toLocal8Bit().constData(), 1);
        MP_UI_Init("", (int)std::thread::hardware_concurrency());
        MP_UI_SetShowExecuteKernelOutput(0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
        OpenCLManager *m = OpenCLManager::getInstance();
        mode = m->startUp(false);
        if (mode > 0) {
            // What the program does at start-up.
            if (!m->kernelSpeedFromSettings()) {
                m->compareKernelSpeeds();
                m->kernelSpeedToSettings();
            }
            m->calcPixelPerKernelPack();
        }
        MP_UI_SetShowExecuteKernelOutput(0);
        printf("OpenCL mode %d; forceCPU: Sharpen %d, HDLumSharpen %d, ReExposePicture %d\n", mode,
               forceCPU_MP_calcPixelSharpen, forceCPU_MP_calcPixelHDLumSharpen, forceCPU_MP_calcPixelReExposePicture);
        fflush(stdout);
    }
    return mode;
}

std::vector<unsigned short> &picture(unsigned W, unsigned H)
{
    static std::map<std::pair<unsigned, unsigned>, std::vector<unsigned short>> pictures;
    std::vector<unsigned short> &pic = pictures[{W, H}];
    if (pic.empty()) {
        pic.resize((size_t)W * H * 3);
        unsigned s = 1;
        for (size_t i = 0; i < pic.size(); i++) {
            s = s * 1103515245u + 12345u;
            pic[i] = (unsigned short)(((i / 3) % W) * 10 % 50000 + ((s >> 16) & 2047));
        }
    }
    return pic;
}

void common(MP_Params *p)
{
    memset(p, 0, sizeof *p);
    MP_UI_GetLuminanzConvRGB(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    p->loopstep = MP_UI_GetLoopstep();
}

void hdLumSharpen(MP_Params *p)
{
    common(p);
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.223f; // the catalogue default: K = 2, L = 3
    for (int k = 0; k < 6; k++) {
        p->p[2][2 * k] = 0.2f * k;
        p->p[2][2 * k + 1] = 1.0f;
    }
    p->p[3][1] = 100.0f;
}

void sharpen(MP_Params *p)
{
    common(p);
    p->p[0][0] = 0.5f;
    for (int k = 0; k < 6; k++) {
        p->p[1][2 * k] = 0.2f * k;
        p->p[1][2 * k + 1] = 1.0f;
    }
    p->p[2][1] = 100.0f;
}

void radialBlur(MP_Params *p)
{
    common(p);
    p->p[0][0] = 0.05f; // reach 10 pixels
    p->p[1][0] = 0.2f;
    p->p[2][1] = 100.0f;
}

int runStack(unsigned W, unsigned H, unsigned short *pic, MP_Params *p)
{
    OpenCLManager *m = OpenCLManager::getInstance();
    float *f = reinterpret_cast<float *>(pic);
    struct Stage {
        const char *name;
        void (*fill)(MP_Params *);
    } stages[] = {{"MP_calcPixelSharpen", sharpen},
                  {"MP_calcPixelHDLumSharpen", hdLumSharpen},
                  {"MP_calcPixelRadialBlur", radialBlur}};
    int r = 0;
    for (const Stage &s : stages) {
        s.fill(p);
        r |= m->executeKernel(s.name, W, H, f, f, 6, 6, p, -1, 0.0f, 0.0f, true, true);
    }
    return r;
}

// The stack in place on a copy of the picture (the copy is not timed).
void BM_SharpenStack(benchmark::State &state, int forced)
{
    const int mode = setUp();
    const unsigned W = (unsigned)state.range(0), H = (unsigned)state.range(1);
    if (forced == 0 && mode <= 0) {
        state.SkipWithError("no OpenCL device");
        return;
    }
    const std::vector<unsigned short> &orig = picture(W, H);
    std::vector<unsigned short> work(orig.size());
    auto p = std::make_unique<MP_Params>();
    MP_UI_SetCalcForceMode(forced);
    // One untimed run first: the library's scratch buffers and the device's
    // first use of a picture size are not what is compared.
    work = orig;
    runStack(W, H, work.data(), p.get());
    for (auto _ : state) {
        state.PauseTiming();
        work = orig;
        state.ResumeTiming();
        benchmark::DoNotOptimize(runStack(W, H, work.data(), p.get()));
    }
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    state.counters["MPix/s"] =
        benchmark::Counter((double)W * H * state.iterations() / 1e6, benchmark::Counter::kIsRate);
}

void BM_SharpenStack_AfterSpeedTable(benchmark::State &state) { BM_SharpenStack(state, MP_CALCMODE_NONE); }
void BM_SharpenStack_CPU(benchmark::State &state) { BM_SharpenStack(state, MP_CALCMODE_CPU); }

// HD luminance sharpen alone: the twin on the device (its flag cleared for
// the run) against the CPU kernel.
void BM_HDLumSharpen(benchmark::State &state, int forced)
{
    const int mode = setUp();
    const unsigned W = (unsigned)state.range(0), H = (unsigned)state.range(1);
    if (forced == 0 && mode <= 0) {
        state.SkipWithError("no OpenCL device");
        return;
    }
    const int flag = forceCPU_MP_calcPixelHDLumSharpen;
    forceCPU_MP_calcPixelHDLumSharpen = 0;
    std::vector<unsigned short> dst(picture(W, H).size());
    auto p = std::make_unique<MP_Params>();
    for (auto _ : state) {
        hdLumSharpen(p.get());
        MP_UI_SetCalcForceMode(forced);
        const int r = OpenCLManager::getInstance()->executeKernel(
            "MP_calcPixelHDLumSharpen", W, H, reinterpret_cast<float *>(picture(W, H).data()),
            reinterpret_cast<float *>(dst.data()), 6, 6, p.get(), -1, 0.0f, 0.0f, true, true);
        benchmark::DoNotOptimize(r);
        state.counters["mode"] = MP_UI_GetCalcMode();
    }
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    forceCPU_MP_calcPixelHDLumSharpen = flag;
    state.counters["MPix/s"] =
        benchmark::Counter((double)W * H * state.iterations() / 1e6, benchmark::Counter::kIsRate);
}

void BM_HDLumSharpenTwin_OpenCL(benchmark::State &state) { BM_HDLumSharpen(state, 0); }
void BM_HDLumSharpenTwin_CPU(benchmark::State &state) { BM_HDLumSharpen(state, MP_CALCMODE_CPU); }

} // namespace

// 24 MP (6000 x 4000) and 6 MP (3000 x 2000).
BENCHMARK(BM_SharpenStack_AfterSpeedTable)
    ->Args({6000, 4000})
    ->Args({3000, 2000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK(BM_SharpenStack_CPU)
    ->Args({6000, 4000})
    ->Args({3000, 2000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK(BM_HDLumSharpenTwin_OpenCL)->Args({6000, 4000})->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_HDLumSharpenTwin_CPU)->Args({6000, 4000})->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
