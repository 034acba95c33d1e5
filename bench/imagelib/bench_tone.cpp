// Tone kernels on a 24-megapixel RGB48 picture, on one thread and on eight:
// the tone curve, the black and white point stretch, the percentile black
// and white point, the vignette, the soft
// contrast, the light/shadow adjustment and the highlight recovery (the last
// two guided kernels at their catalogue defaults), next to a plain copy of
// the same picture as the floor a point kernel cannot beat.
// The ms-per-megapixel counter is the figure to compare.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "tone/mp_tone.h"

#include <benchmark/benchmark.h>

#include "../../tests/common/mp_fixture_pictures.h"

#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

// Each BM_ function passes a short name to runTone, which uses it twice: toneParams fills the
// parameter block for that name, and a second chain of comparisons picks the kernel. The two
// chains must agree, or a kernel would be timed with the sliders of another. The kernel then runs
// in the benchmark loop from one picture buffer to another, with a new copy of the block each
// time. BM_Copy24MP stands apart and times a bare memcpy of the same picture for comparison.
constexpr int kW = 6000, kH = 4000;

// The static is filled once; runTone and BM_Copy24MP each take their own copy of it, so no case
// works on the shared picture.
const std::vector<uint16_t> &tonePicture()
{
    static const std::vector<uint16_t> pic = mptest::rampNoisePic(kW, kH, 11, 60000);
    return pic;
}

// The block is zeroed first, so each branch lists only the slots that its kernel needs to be
// non-zero. strcmp returns 0 on a match, hence the negations. A new kernel needs a branch here and
// one in runTone.
std::unique_ptr<MP_Params> toneParams(const char *kernel)
{
    std::unique_ptr<MP_Params> p(new MP_Params());
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    if (!std::strcmp(kernel, "curve")) {
        for (int k = 0; k < 6; ++k) {
            const float x = 0.2f * (float)k;
            p->p[0][2 * k] = x;
            // Smoothstep, an S-curve through (0, 0) and (1, 1): x = 0.2 gives 0.04 * 2.6 = 0.104
            // and x = 0.8 gives 0.64 * 1.4 = 0.896.
            p->p[0][2 * k + 1] = x * x * (3 - 2 * x);
        }
        p->p[1][1] = 100.0f;
    } else if (!std::strcmp(kernel, "soft")) {
        p->p[0][0] = 0.75f;
        p->p[1][0] = 0.375f;
        // Same pair layout as the curve above, but with the second value constant at 1 for all six
        // points.
        for (int k = 0; k < 6; ++k) {
            p->p[2][2 * k] = 0.2f * (float)k;
            p->p[2][2 * k + 1] = 1.0f;
        }
        p->p[3][1] = 100.0f;
    } else if (!std::strcmp(kernel, "lightshadow")) {
        p->p[0][0] = 1.0f;
        p->p[2][0] = 0.3f;
        p->p[3][0] = 0.7f;
        p->p[4][1] = 100.0f;
    } else if (!std::strcmp(kernel, "recover")) {
        p->p[0][0] = 0.5f;
        p->p[1][0] = 0.5f;
        p->p[2][0] = 1.0f;
        p->p[3][1] = 100.0f;
    } else if (!std::strcmp(kernel, "percent")) {
        p->p[0][0] = 0.3f;
        p->p[1][0] = 0.6f;
        p->p[2][0] = 0.7f;
        p->p[3][1] = 100.0f;
    } else if (!std::strcmp(kernel, "bw")) {
        // This case is set through lummin and lummax; its p slots all stay zero.
        p->lummin = 0.1f;
        p->lummax = 0.8f;
    } else {
        // The vignette has no comparison of its own: "vignette" arrives here because it matches
        // none of the names above, and runTone's chain ends in the same way.
        p->p[0][0] = 0.3f;
        p->p[1][0] = 0.2f;
        p->p[2][0] = 0.5f;
        p->p[3][0] = p->p[3][1] = 0.5f;
        p->p[4][2] = p->p[4][3] = p->p[4][4] = 1.0f;
        p->p[5][1] = 100.0f;
    }
    return p;
}

void runTone(benchmark::State &state, const char *which)
{
    MP_UI_Init("", (int)state.range(0));
    MP_UI_SetIdealThreadCount((int)state.range(0));
    std::vector<uint16_t> src = tonePicture(), dst(src.size());
    auto p = toneParams(which);
    // Evaluated once before the loop, so the string comparisons add nothing to the measured time.
    MP_KernelFunc k = !std::strcmp(which, "curve")         ? MP_calcPixelGradationLagrange
                      : !std::strcmp(which, "bw")          ? MP_calcPixelbwpoint
                      : !std::strcmp(which, "percent")     ? MP_calcPixelpercentbwpoint
                      : !std::strcmp(which, "soft")        ? MP_calcPixelSoftContrast
                      : !std::strcmp(which, "lightshadow") ? MP_calcPixelLightShadow
                      : !std::strcmp(which, "recover")     ? MP_calcPixelHighlightRecover
                                                           : MP_calcPixelVignette;
    // Done once and untimed. From the second iteration on, the kernel finds in dst whatever the
    // previous call left there.
    dst = src; /* the guided kernels read the destination */
    for (auto _ : state) {
        // The block goes in by non-const pointer, so a copy keeps every iteration starting from
        // the same values.
        MP_Params copy = *p;
        benchmark::DoNotOptimize(k(kW, kH, src.data(), dst.data(), 6, 6, &copy));
        benchmark::ClobberMemory();
    }
    // The rate counter multiplies 24 by the iterations and divides by the elapsed time; kInvert
    // flips that into time per megapixel, so 120 ms per pass reads as 5 ms.
    state.counters["ms/MP"] = benchmark::Counter((double)kW * kH / 1e6, benchmark::Counter::kIsIterationInvariantRate |
                                                                            benchmark::Counter::kInvert);
}

void BM_ToneCurve24MP(benchmark::State &s) { runTone(s, "curve"); }
void BM_BlackWhitePoint24MP(benchmark::State &s) { runTone(s, "bw"); }
void BM_PercentBlackWhitePoint24MP(benchmark::State &s) { runTone(s, "percent"); }
void BM_Vignette24MP(benchmark::State &s) { runTone(s, "vignette"); }
void BM_SoftContrast24MP(benchmark::State &s) { runTone(s, "soft"); }
void BM_LightShadow24MP(benchmark::State &s) { runTone(s, "lightshadow"); }
void BM_HighlightRecover24MP(benchmark::State &s) { runTone(s, "recover"); }

// Runs on the calling thread and takes no thread argument, so there is one result to set against
// both thread counts. One pass moves 24 million pixels of 6 bytes, 144 MB.
void BM_Copy24MP(benchmark::State &state)
{
    std::vector<uint16_t> src = tonePicture(), dst(src.size());
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), src.size() * sizeof(uint16_t));
        benchmark::ClobberMemory();
    }
    state.counters["ms/MP"] = benchmark::Counter((double)kW * kH / 1e6, benchmark::Counter::kIsIterationInvariantRate |
                                                                            benchmark::Counter::kInvert);
}

} // namespace

// Arg is the thread count that runTone reads as range(0). UseRealTime matters for the eight-thread
// cases: the default CPU time covers the main thread and would miss work done on others.
BENCHMARK(BM_ToneCurve24MP)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BlackWhitePoint24MP)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PercentBlackWhitePoint24MP)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Vignette24MP)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SoftContrast24MP)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LightShadow24MP)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HighlightRecover24MP)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Copy24MP)->Unit(benchmark::kMillisecond)->UseRealTime();
