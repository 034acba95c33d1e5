// HD chrominance, HD / UHD luminance sharpen (default and highest quality)
// and the camera-shake reduction at its defaults, on a 1-megapixel preview
// and a 24-megapixel picture, on one thread and on all threads. The counter
// ms_per_MP is the time per megapixel.
#include "MP_calc.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <random>
#include <thread>
#include <vector>

namespace {

struct Size {
    int W, H;
};
constexpr Size kPreview{1224, 816};
constexpr Size kFull{6000, 4000};

const std::vector<uint16_t> &picture(Size s)
{
    static std::vector<uint16_t> cache[2];
    std::vector<uint16_t> &p = cache[s.W == kFull.W ? 1 : 0];
    if (p.empty()) {
        p.resize((size_t)s.W * s.H * 3);
        std::mt19937 rng(7);
        for (int y = 0; y < s.H; ++y)
            for (int x = 0; x < s.W; ++x)
                for (int c = 0; c < 3; ++c)
                    p[((size_t)y * s.W + x) * 3 + c] =
                        (uint16_t)(((x / 11 + y / 7) % 2 ? 40000 : 16000) + (x * 7 + y * 5 + c * 900) % 9000 +
                                   (rng() & 0x3FF));
    }
    return p;
}

std::unique_ptr<MP_Params> hdParams(float quality)
{
    std::unique_ptr<MP_Params> p(new MP_Params());
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->p[0][0] = 0.5f;
    p->p[1][0] = quality;
    for (int k = 0; k < 6; ++k) {
        p->p[2][2 * k] = 0.2f * (float)k;
        p->p[2][2 * k + 1] = 1.0f;
    }
    p->p[3][1] = 100.0f;
    return p;
}

std::unique_ptr<MP_Params> deblurParams()
{
    std::unique_ptr<MP_Params> p(new MP_Params());
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->p[0][0] = 0.5f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.499f;
    p->p[4][0] = 0.4975f;
    p->p[5][0] = 0.75f;
    p->p[6][0] = 0.5f;
    p->p[7][1] = 100.0f;
    return p;
}

int allThreads()
{
    const unsigned n = std::thread::hardware_concurrency();
    return n ? (int)n : 1;
}

void runKernel(benchmark::State &state, MP_KernelFunc fn, const MP_Params &params, Size s, bool all)
{
    MP_UI_SetIdealThreadCount(all ? allThreads() : 1);
    std::vector<uint16_t> buf = picture(s);
    if (s.W != kFull.W) {
        /* untimed warm-up on the preview: the scratch buffer's first use
         * (page faults) is not part of the steady state behind a slider */
        MP_Params warm = params;
        std::vector<uint16_t> out(buf.size());
        fn(s.W, s.H, buf.data(), out.data(), 6, 6, &warm);
    }
    double ms = 0.0;
    for (auto _ : state) {
        MP_Params copy = params;
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(fn(s.W, s.H, buf.data(), buf.data(), 6, 6, &copy));
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    const double mp = (double)s.W * s.H / 1e6;
    state.counters["ms_per_MP"] = ms / (mp * (double)state.iterations());
    state.counters["threads"] = all ? allThreads() : 1;
}

void registerAll()
{
    struct K {
        const char *name;
        MP_KernelFunc fn;
    };
    const K hd[] = {{"HDSharpen", MP_calcPixelHDSharpen},
                    {"HDLumSharpen", MP_calcPixelHDLumSharpen},
                    {"UHDLumSharpen", MP_calcPixelUHDLumSharpen}};
    const Size sizes[] = {kPreview, kFull};
    for (const Size s : sizes) {
        const char *sz = s.W == kFull.W ? "24MP" : "1MP";
        for (bool all : {false, true}) {
            const char *th = all ? "all" : "1thread";
            for (const K &k : hd) {
                for (float q : {-1.0f, 1.0f}) {
                    const bool def = q < 0.0f;
                    const float quality = def ? (k.fn == MP_calcPixelUHDLumSharpen ? 0.5f : 0.223f) : 1.0f;
                    const std::string name =
                        std::string(k.name) + "/" + sz + "/" + (def ? "default" : "highest") + "/" + th;
                    std::shared_ptr<MP_Params> p(hdParams(quality).release());
                    benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State &st) {
                        runKernel(st, k.fn, *p, s, all);
                    })->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
                }
            }
            std::shared_ptr<MP_Params> d(deblurParams().release());
            for (const K &k : {K{"KernelSharpen", MP_calcPixelKernelSharpen},
                               K{"KernelRGBSharpen", MP_calcPixelKernelRGBSharpen}}) {
                const std::string name = std::string(k.name) + "/" + sz + "/default/" + th;
                benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State &st) {
                    runKernel(st, k.fn, *d, s, all);
                })->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
            }
        }
    }
}

const int kRegistered = (registerAll(), 0);

} // namespace
