// The display conversion of a 1-megapixel RGB48 preview into ARGB8888, which
// runs on every refresh of the image views, with one thread and with all.
#include "MP_calc.h"
#include "bench_picture.h"
#include "core/mp_simd.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <thread>
#include <vector>

namespace {

constexpr int kW = 1000, kH = 1000;

const std::vector<uint16_t> &preview()
{
    static const std::vector<uint16_t> pic = mpbench::noisePicture(kW, kH, 4711);
    return pic;
}

int threadsFor(const benchmark::State &state)
{
    if (state.range(0) > 0)
        return int(state.range(0));
    const unsigned n = std::thread::hardware_concurrency();
    return n ? int(n) : 1;
}

void BM_PreviewRGB48toARGB(benchmark::State &state)
{
    MP_UI_SetIdealThreadCount(threadsFor(state));
    const auto &src = preview();
    std::vector<uint32_t> dst(size_t(kW) * kH);
    for (auto _ : state) {
        MP_UI_ConvertRGB48toARGB8888(kW, kH, const_cast<uint16_t *>(src.data()), dst.data());
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.counters["threads"] = threadsFor(state);
    state.counters["MPix/s"] =
        benchmark::Counter(double(kW) * kH * state.iterations() / 1e6, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PreviewRGB48toARGB)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The same picture through the display renderer (nearest sampling, plain mode).
void BM_PreviewColor(benchmark::State &state)
{
    MP_UI_SetIdealThreadCount(threadsFor(state));
    const auto &src = preview();
    std::vector<uint32_t> dst(size_t(kW) * kH);
    for (auto _ : state) {
        MP_UI_previewColor(const_cast<uint16_t *>(src.data()), dst.data(), 0, kW, kH, kW, kW, kH, 0, 0, kW, kH);
        benchmark::DoNotOptimize(dst.data());
    }
    state.counters["MPix/s"] =
        benchmark::Counter(double(kW) * kH * state.iterations() / 1e6, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PreviewColor)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

// ---- the preview road with the vector path forced off (0) or on (1) ---------
// Every case makes one call before timing, so the scratch memory is faulted in
// and the picture is in memory: the figures are warm, in ms per call.

constexpr int kBigW = 6000, kBigH = 4000; // 24 MP
constexpr int kViewW = 1600, kViewH = 1000;

const std::vector<uint16_t> &bigPicture()
{
    static const std::vector<uint16_t> pic = mpbench::noisePicture(kBigW, kBigH, 815);
    return pic;
}

// Sets the vector path for a case; false (and the case skipped) when the
// processor lacks the path asked for.
bool usePath(benchmark::State &state, int64_t avx2)
{
    if (avx2 && !MP_CpuHasAvx2()) {
        state.SkipWithError("no AVX2 on this processor");
        return false;
    }
    MP_SetVectorLevel(avx2 ? MP_VECTOR_AVX2 : MP_VECTOR_BASELINE);
    return true;
}

template <class F>
void timeCalls(benchmark::State &state, F &&call)
{
    call(); // warm-up
    for (auto _ : state) {
        call();
        benchmark::ClobberMemory();
    }
    MP_SetVectorLevel(MP_VECTOR_AVX2);
}

// 24 MP to a 1600 x 1000 view: the scaler (box average at this reduction)
// and the display rendering of the scaled preview. Args: threads (0 = all), AVX2.
void BM_View24MPZoom(benchmark::State &state)
{
    if (!usePath(state, state.range(1)))
        return;
    MP_UI_SetIdealThreadCount(threadsFor(state));
    auto &src = const_cast<std::vector<uint16_t> &>(bigPicture());
    std::vector<uint16_t> dst(size_t(kViewW) * kViewH * 3);
    timeCalls(state, [&] {
        MP_MT_zoomPreviewPicture(src.data(), dst.data(), kViewW, kViewH, kViewW, kBigW, kBigH, 0, 0, kBigW, kBigH);
    });
}
BENCHMARK(BM_View24MPZoom)->ArgsProduct({{1, 0}, {0, 1}})->UseRealTime()->Unit(benchmark::kMillisecond);

// 24 MP rendered straight into a 1600 x 1000 view (nearest sampling). Args: AVX2.
void BM_View24MPPreviewColor(benchmark::State &state)
{
    if (!usePath(state, state.range(0)))
        return;
    const auto &src = bigPicture();
    std::vector<uint32_t> dst(size_t(kViewW) * kViewH);
    timeCalls(state, [&] {
        MP_UI_previewColor(src.data(), dst.data(), 0, kViewW, kViewH, kViewW, kBigW, kBigH, 0, 0, kBigW, kBigH);
    });
}
BENCHMARK(BM_View24MPPreviewColor)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// 1 MP up to the 1600 x 1000 view (bilinear). Args: threads (0 = all), AVX2.
void BM_View1MPUpscale(benchmark::State &state)
{
    if (!usePath(state, state.range(1)))
        return;
    MP_UI_SetIdealThreadCount(threadsFor(state));
    auto &src = const_cast<std::vector<uint16_t> &>(preview());
    std::vector<uint16_t> dst(size_t(kViewW) * kViewH * 3);
    timeCalls(state,
              [&] { MP_MT_zoomPreviewPicture(src.data(), dst.data(), kViewW, kViewH, kViewW, kW, kH, 0, 0, kW, kH); });
}
BENCHMARK(BM_View1MPUpscale)->ArgsProduct({{1, 0}, {0, 1}})->UseRealTime()->Unit(benchmark::kMillisecond);

// 1 MP at 1:1 into the display bitmap. Args: mode (0 plain, 1 gamma, 2 clipping
// warnings), AVX2.
void BM_View1MPDisplay(benchmark::State &state)
{
    if (!usePath(state, state.range(1)))
        return;
    const int mode = int(state.range(0));
    MP_UI_SetLimitPixelMode(mode == 2);
    MP_UI_SetHDRGammaValue(0.4545f);
    const auto &src = preview();
    std::vector<uint32_t> dst(size_t(kW) * kH);
    timeCalls(state, [&] { MP_UI_previewColor(src.data(), dst.data(), mode == 1, kW, kH, kW, kW, kH, 0, 0, kW, kH); });
    MP_UI_SetLimitPixelMode(0);
}
BENCHMARK(BM_View1MPDisplay)->ArgsProduct({{0, 1, 2}, {0, 1}})->UseRealTime()->Unit(benchmark::kMillisecond);

// 1 MP whole-picture conversions. Args: 0 ARGB8888, 1 RGB888; threads; AVX2.
void BM_View1MPConvert(benchmark::State &state)
{
    if (!usePath(state, state.range(2)))
        return;
    MP_UI_SetIdealThreadCount(state.range(1) > 0 ? int(state.range(1)) : int(std::thread::hardware_concurrency()));
    const auto &src = preview();
    std::vector<uint32_t> argb(size_t(kW) * kH);
    std::vector<uint8_t> rgb(size_t(kW) * kH * 3);
    const bool toArgb = state.range(0) == 0;
    timeCalls(state, [&] {
        if (toArgb)
            MP_UI_ConvertRGB48toARGB8888(kW, kH, src.data(), argb.data());
        else
            MP_UI_ConvertRGB48toRGB888(kW, kH, src.data(), rgb.data());
    });
}
BENCHMARK(BM_View1MPConvert)->ArgsProduct({{0, 1}, {1, 0}, {0, 1}})->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
