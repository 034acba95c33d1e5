// HD luminance sharpen on a 24-megapixel picture: the OpenCL twin on the
// machine's OpenCL device (PoCL here) against the CPU kernel, both through
// OpenCLManager::executeKernel.
#include "openclmanager.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

const unsigned kW = 6000, kH = 4000;

int setUp()
{
    static int mode = -2;
    if (mode == -2) {
        MP_UI_Init("", (int)std::thread::hardware_concurrency());
        MP_UI_SetShowExecuteKernelOutput(0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
        mode = OpenCLManager::getInstance()->startUp(false);
        forceCPU_MP_calcPixelHDLumSharpen = 0;
    }
    return mode;
}

std::vector<unsigned short> &picture()
{
    static std::vector<unsigned short> pic;
    if (pic.empty()) {
        pic.resize((size_t)kW * kH * 3);
        unsigned s = 1;
        for (size_t i = 0; i < pic.size(); i++) {
            s = s * 1103515245u + 12345u;
            pic[i] = (unsigned short)(((i / 3) % kW) * 10 + ((s >> 16) & 2047));
        }
    }
    return pic;
}

void fill(MP_Params *p)
{
    memset(p, 0, sizeof *p);
    MP_UI_GetLuminanzConvRGB(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    p->loopstep = MP_UI_GetLoopstep();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.223f; // the catalogue default: K = 2, L = 3
    for (int k = 0; k < 6; k++) {
        p->p[2][2 * k] = 0.2f * k;
        p->p[2][2 * k + 1] = 1.0f;
    }
    p->p[3][1] = 100.0f;
}

void run(benchmark::State &state, int forced)
{
    const int mode = setUp();
    if (forced == 0 && mode <= 0) {
        state.SkipWithError("no OpenCL device");
        return;
    }
    std::vector<unsigned short> dst(picture().size());
    auto p = std::make_unique<MP_Params>();
    for (auto _ : state) {
        fill(p.get());
        MP_UI_SetCalcForceMode(forced);
        const int r = OpenCLManager::getInstance()->executeKernel(
            "MP_calcPixelHDLumSharpen", kW, kH, reinterpret_cast<float *>(picture().data()),
            reinterpret_cast<float *>(dst.data()), 6, 6, p.get(), -1, 0.0f, 0.0f, true, true);
        benchmark::DoNotOptimize(r);
        state.counters["mode"] = MP_UI_GetCalcMode();
    }
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    state.counters["MPix/s"] = benchmark::Counter((double)kW * kH * state.iterations() / 1e6, benchmark::Counter::kIsRate);
}

void BM_HDLumSharpen24MP_OpenCL(benchmark::State &state) { run(state, 0); }
void BM_HDLumSharpen24MP_CPU(benchmark::State &state) { run(state, MP_CALCMODE_CPU); }

} // namespace

BENCHMARK(BM_HDLumSharpen24MP_OpenCL)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_HDLumSharpen24MP_CPU)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
