// The presets dock's thumbnails: every installed system preset run over a
// 24-megapixel picture scaled into one 254 x 170 thumbnail, one after the
// other through the shared preview buffer, as the dock's timer does.
#include "postprocessing/postprocessing.h"

#include "MP_calc.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QThread>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The library set-up runs on the first call only, since the framework may enter a benchmark
// function more than once.
void Init()
{
    static bool done = false;
    if (!done) {
        MP_UI_Init("", QThread::idealThreadCount());
        // Only the variable's presence counts: BENCH_KERNEL_LOG=0 turns the kernel output on as
        // well.
        MP_UI_SetShowExecuteKernelOutput(getenv("BENCH_KERNEL_LOG") ? 1 : 0);
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
        MP_UI_SetPPStencilCopyMode(0);
        done = true;
    }
}

// Three interleaved 16-bit samples per pixel, rows without padding. v stays between 0.25 and 0.85,
// so no channel clips; at x = y = 0 it is 0.5, which gives 32767, 29490, 32767.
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

// Sorted by name, so runs over the same folder take the presets in the same order. Without a
// matching file the vector is empty and the timed loop renders nothing.
std::vector<CPostProcessing> InstalledPresets()
{
    std::vector<CPostProcessing> presets;
    const QDir dir(QStringLiteral(MP_SOURCE_DIR "/settings"));
    for (const QString &f : dir.entryList({QStringLiteral("torvalepp_v1_*.ini")}, QDir::Files, QDir::Name)) {
        CPostProcessing pp;
        pp.SetSettingsPath(dir.filePath(f));
        pp.FromSettings();
        presets.push_back(pp);
    }
    return presets;
}

void BM_RenderAllPresetThumbnails(benchmark::State &state)
{
    Init();
    const int w = 6000, h = 4000;
    std::vector<unsigned short> source = Picture(w, h);
    std::vector<CPostProcessing> presets = InstalledPresets();
    for (auto _ : state) {
        for (CPostProcessing &pp : presets) {
            // Inside the timing on purpose: scaling the picture down is part of each thumbnail's
            // cost, and it gives every preset the untouched picture to start from.
            CPostProcessing::InitBuffer(source.data(), QSize(w, h), QSize(254, 170), true);
            pp.Process(unsigned(w), unsigned(h), true);
            benchmark::DoNotOptimize(CPostProcessing::GetPreviewBuffer()[0]);
        }
    }
    // One iteration covers all presets, so divide by this for the time of one: 400 ms with 20
    // presets is 20 ms each.
    state.counters["presets"] = double(presets.size());
    CPostProcessing::DeleteBuffer();
}

} // namespace

BENCHMARK(BM_RenderAllPresetThumbnails)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
