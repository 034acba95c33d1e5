// One run of a three-operator filter stack (sharpen, HD luminance sharpen,
// radial blur) over the main work buffer with the CPU kernels: at the
// size of a 1-megapixel preview (the time behind every slider move) and at
// 24 megapixels (a full-size result). Besides, the copy of a 20-operator
// stack that every undo snapshot makes, and the bytes one operator takes.
#include "postprocessing/postprocessing.h"

#include "MP_calc.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

void Init()
{
    static bool done = false;
    if (!done) {
        MP_UI_Init("", QThread::idealThreadCount());
        MP_UI_SetShowExecuteKernelOutput(getenv("BENCH_KERNEL_LOG") ? 1 : 0);
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
        MP_UI_SetPPStencilCopyMode(0);
        done = true;
    }
}

std::vector<unsigned short> Picture(int w, int h)
{
    std::vector<unsigned short> p(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short *px = &p[(std::size_t(y) * w + x) * 3];
            const float v = 0.5f + 0.25f * std::sin(x * 0.05f) * std::cos(y * 0.031f) + 0.1f * ((x ^ y) & 7) / 7.0f;
            px[0] = (unsigned short)(65535.0f * std::fmin(1.0f, v));
            px[1] = (unsigned short)(65535.0f * std::fmin(1.0f, 0.9f * v));
            px[2] = (unsigned short)(65535.0f * std::fmin(1.0f, 0.8f * v + 0.1f));
        }
    return p;
}

SParameter Slider(float v)
{
    SParameter p(eSLIDER);
    p.pfValues[0] = v;
    return p;
}

SParameter OnesCurve()
{
    SParameter p(eSPLINE);
    const float xy[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
    for (int k = 0; k < 12; ++k)
        p.pfValues[k] = xy[k];
    return p;
}

SParameter Blend()
{
    SParameter p(eCOMBO);
    p.pfValues[0] = 0.0f;
    p.pfValues[1] = 100.0f;
    return p;
}

CPostProcessing Stack()
{
    CPostProcessing stack;
    SOperator sharpen(QStringLiteral("MP_calcPixelSharpen"));
    sharpen.vaParameters << Slider(0.5f) << OnesCurve() << Blend() << SParameter(eGEO);
    SOperator hd(QStringLiteral("MP_calcPixelHDLumSharpen"));
    hd.vaParameters << Slider(0.5f) << Slider(0.5f) << OnesCurve() << Blend() << SParameter(eGEO);
    // Radial blur: 20 samples along a small turn around the centre.
    SOperator smooth(QStringLiteral("MP_calcPixelRadialBlur"));
    smooth.vaParameters << Slider(0.1f) << Slider(0.45f) << Blend() << SParameter(eGEO);
    stack.m_veOperators << sharpen << hd << smooth;
    return stack;
}

void BM_ProcessThreeOperators(benchmark::State &state)
{
    Init();
    const int w = int(state.range(0));
    const int h = int(state.range(1));
    std::vector<unsigned short> source = Picture(w, h);
    CPostProcessing stack = Stack();
    for (auto _ : state) {
        state.PauseTiming();
        CPostProcessing::InitBuffer(source.data(), QSize(w, h), QSize(w, h), false);
        state.ResumeTiming();
        stack.Process(unsigned(w), unsigned(h), false);
        benchmark::DoNotOptimize(CPostProcessing::GetBuffer()[0]);
    }
    state.counters["MPixel"] = double(w) * h / 1.0e6;
    CPostProcessing::DeleteBuffer();
}

} // namespace

// A snapshot: a deep copy of a stack of twenty operators of four or five rows
// each (a shared copy would cost nothing until the first edit, so the copy is
// made to own its operators as an edit would force it to).
void BM_SnapshotTwentyOperators(benchmark::State &state)
{
    CPostProcessing stack;
    const CPostProcessing three = Stack();
    for (int i = 0; i < 20; ++i)
        stack.m_veOperators << three.m_veOperators[i % 3];
    for (auto _ : state) {
        CPostProcessing copy = stack;
        copy.m_veOperators.detach();
        benchmark::DoNotOptimize(copy.m_veOperators[19].vaParameters[0].pfValues[0]);
    }
    state.counters["OperatorBytes"] = double(sizeof(SOperator));
}

BENCHMARK(BM_SnapshotTwentyOperators)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProcessThreeOperators)->Args({1224, 816})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ProcessThreeOperators)->Args({6000, 4000})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
