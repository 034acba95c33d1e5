// MP_calcPixelSharpen on a 24-megapixel RGB48 picture, on one thread and on
// all threads, and the same picture through `vips sharpen` as an outside
// reference (its time includes reading and writing the 16-bit PPM files).
#include "MP_calc.h"

#include <benchmark/benchmark.h>

#include "../../tests/common/mp_fixture_pictures.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kW = 6000, kH = 4000;

const std::vector<uint16_t> &picture()
{
    static const std::vector<uint16_t> pic = mptest::rampNoisePic(kW, kH, 7);
    return pic;
}

std::unique_ptr<MP_Params> sharpenParams()
{
    std::unique_ptr<MP_Params> p(new MP_Params());
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->p[0][0] = 0.5f;
    for (int k = 0; k < 6; ++k) {
        p->p[1][2 * k] = 0.2f * (float)k;
        p->p[1][2 * k + 1] = 1.0f;
    }
    p->p[2][1] = 100.0f;
    return p;
}

void runSharpen(benchmark::State &state, int threads)
{
    MP_UI_SetIdealThreadCount(threads);
    std::vector<uint16_t> src = picture(), dst(src.size());
    auto p = sharpenParams();
    for (auto _ : state) {
        MP_Params copy = *p;
        benchmark::DoNotOptimize(MP_calcPixelSharpen(kW, kH, src.data(), dst.data(), 6, 6, &copy));
        benchmark::ClobberMemory();
    }
    state.counters["Mpix/s"] = benchmark::Counter((double)kW * kH * (double)state.iterations() / 1e6,
                                                  benchmark::Counter::kIsRate);
}

double timeSharpenOnce(int threads)
{
    MP_UI_SetIdealThreadCount(threads);
    std::vector<uint16_t> src = picture(), dst(src.size());
    auto p = sharpenParams();
    double best = 1e30;
    for (int i = 0; i < 3; ++i) {
        MP_Params copy = *p;
        const auto t0 = std::chrono::steady_clock::now();
        MP_calcPixelSharpen(kW, kH, src.data(), dst.data(), 6, 6, &copy);
        const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        best = t < best ? t : best;
    }
    return best;
}

void BM_Sharpen24MP_1Thread(benchmark::State &state) { runSharpen(state, 1); }

void BM_Sharpen24MP_AllThreads(benchmark::State &state)
{
    const unsigned n = std::thread::hardware_concurrency();
    runSharpen(state, n ? (int)n : 1);
}

// `vips sharpen` on the same picture, written once as a 16-bit PPM. Timed by
// hand around the external process.
void BM_VipsSharpen24MP(benchmark::State &state)
{
    if (std::system("command -v vips > /dev/null 2>&1") != 0) {
        state.SkipWithError("vips is not installed");
        return;
    }
    const std::string in = "/tmp/mp_bench_sharpen_in.ppm", out = "/tmp/mp_bench_sharpen_out.v";
    {
        FILE *f = std::fopen(in.c_str(), "wb");
        if (!f) {
            state.SkipWithError("cannot write the input picture");
            return;
        }
        std::fprintf(f, "P6\n%d %d\n65535\n", kW, kH);
        const auto &pic = picture();
        std::vector<unsigned char> row((size_t)kW * 6);
        for (int y = 0; y < kH; ++y) {
            for (int i = 0; i < kW * 3; ++i) {
                const uint16_t v = pic[(size_t)y * kW * 3 + i];
                row[2 * i] = (unsigned char)(v >> 8); // PPM samples are big-endian
                row[2 * i + 1] = (unsigned char)(v & 0xFF);
            }
            std::fwrite(row.data(), 1, row.size(), f);
        }
        std::fclose(f);
    }
    const std::string cmd = "vips sharpen " + in + " " + out + " > /dev/null 2>&1";
    double vipsTotal = 0.0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const int rc = std::system(cmd.c_str());
        const auto t1 = std::chrono::steady_clock::now();
        if (rc != 0) {
            state.SkipWithError("vips sharpen failed");
            break;
        }
        const double t = std::chrono::duration<double>(t1 - t0).count();
        vipsTotal += t;
        state.SetIterationTime(t);
    }
    std::remove(in.c_str());
    std::remove(out.c_str());
    state.counters["Mpix/s"] = benchmark::Counter((double)kW * kH * (double)state.iterations() / 1e6,
                                                  benchmark::Counter::kIsRate);

    // The ratio in the same run: vips time over ours (all threads, one thread).
    if (state.iterations() > 0) {
        const double vips = vipsTotal / (double)state.iterations();
        const unsigned n = std::thread::hardware_concurrency();
        state.counters["vips/ours_all"] = vips / timeSharpenOnce(n ? (int)n : 1);
        state.counters["vips/ours_1"] = vips / timeSharpenOnce(1);
    }
}

} // namespace

BENCHMARK(BM_Sharpen24MP_1Thread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Sharpen24MP_AllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_VipsSharpen24MP)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
