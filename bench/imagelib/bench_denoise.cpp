// HD luminance denoise (default and highest quality), UHD luminance denoise,
// HD chrominance denoise, median, min-max, average and iterative denoise, the
// smoothing kernels (edge-preserving, sky, colour, channel, chroma denoise,
// Doppler, erosion) and the Floyd-Steinberg dither on a 1-megapixel preview
// and a 24-megapixel picture, on one, eight and all threads. The counter
// ms_per_MP is the time per megapixel.
#include "MP_calc.h"
#include "MP_kernels.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

// Times the denoise, smoothing and dither kernels at two picture sizes and three thread settings.
// registerAll runs during static initialisation and registers a case for each combination, with
// its parameters prepared in advance. When a case runs, runKernel copies the cached picture, makes
// an untimed call at the preview size, then times the kernel working in place on the copy.
// Pictures are generated only when a case first asks for them.
struct Size {
    int W, H;
};
constexpr Size kPreview{1224, 816};
constexpr Size kFull{6000, 4000};

// A two-tone texture with gradients and sensor-like noise.
const std::vector<uint16_t> &picture(Size s)
{
    static std::vector<uint16_t> cache[2];
    // Slot 1 is for the full width and slot 0 for any other, so the cache can tell just two sizes
    // apart. A third size needs a slot of its own.
    std::vector<uint16_t> &p = cache[s.W == kFull.W ? 1 : 0];
    if (p.empty()) {
        p.resize((size_t)s.W * s.H * 3);
        std::mt19937 rng(11);
        for (int y = 0; y < s.H; ++y)
            for (int x = 0; x < s.W; ++x)
                for (int c = 0; c < 3; ++c)
                    p[((size_t)y * s.W + x) * 3 + c] = (uint16_t)(((x / 13 + y / 9) % 2 ? 38000 : 18000) +
                                                                  (x * 5 + y * 3 + c * 700) % 7000 + (rng() & 0x7FF));
    }
    return p;
}

// Strength row 0, quality row 1, curve of 1 in row `curve`, no blend.
std::unique_ptr<MP_Params> params(float strength, float quality, int curve, int layer)
{
    std::unique_ptr<MP_Params> p(new MP_Params());
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = 1.0f;
    p->p[0][0] = strength;
    p->p[1][0] = quality;
    // With curve = 1 this loop overwrites the quality just stored in p[1][0]; the table passes 0.0
    // there, the same value as the first x. The curve and layer rows must differ, since the 100
    // below would replace the curve's first y.
    for (int k = 0; k < 6; ++k) {
        p->p[curve][2 * k] = 0.2f * (float)k;
        p->p[curve][2 * k + 1] = 1.0f;
    }
    p->p[layer][1] = 100.0f;
    return p;
}

int allThreads()
{
    // hardware_concurrency may return 0 when the count is unknown; one thread is used then.
    const unsigned n = std::thread::hardware_concurrency();
    return n ? (int)n : 1;
}

// The kernel reads and writes buf, so a second iteration would start from the first one's output.
// The single iteration set in registerAll keeps the input equal to the picture.
void runKernel(benchmark::State &state, MP_KernelFunc fn, const MP_Params &prm, Size s, int threads)
{
    const int nThreads = threads > 0 ? threads : allThreads(); /* 0: all */
    MP_UI_SetIdealThreadCount(nThreads);
    std::vector<uint16_t> buf = picture(s);
    if (s.W != kFull.W) {
        MP_Params warm = prm; // first use of the scratch buffer is not the steady state
        // A separate output leaves buf untouched for the timed call. The full size skips this
        // warm-up, so its one timed call can include first-use costs.
        std::vector<uint16_t> out(buf.size());
        fn(s.W, s.H, buf.data(), out.data(), 6, 6, &warm);
    }
    double ms = 0.0;
    for (auto _ : state) {
        // The kernel takes non-const parameters, so it gets a copy, made before the clock starts.
        MP_Params copy = prm;
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(fn(s.W, s.H, buf.data(), buf.data(), 6, 6, &copy));
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    // The preview has 1224 * 816 = 998784 pixels, so 50 ms for one call gives about 50.06 ms per
    // megapixel.
    state.counters["ms_per_MP"] = ms / ((double)s.W * s.H / 1e6 * (double)state.iterations());
    state.counters["threads"] = nThreads;
}

void registerAll()
{
    // One row of the case table; curve and layer are the row numbers that params() fills for this
    // kernel.
    struct K {
        const char *name;
        MP_KernelFunc fn;
        float strength, quality;
        int curve, layer;
    };
    const K ks[] = {
        {"DeNoiseLumHD/default", MP_calcPixelDeNoiseLumHD, 0.3f, 0.223f, 2, 3},
        {"DeNoiseLumHD/highest", MP_calcPixelDeNoiseLumHD, 0.3f, 1.0f, 2, 3},
        {"DeNoiseLumUHD/default", MP_calcPixelDeNoiseLumUHD, 0.3f, 0.5f, 2, 3},
        {"DeNoiseHD/default", MP_calcPixelDeNoiseHD, 0.3f, 0.223f, 2, 3},
        {"DeNoiseMedian/default", MP_calcPixelDeNoiseMedian, 0.5f, 0.0f, 1, 2},
        {"DeNoiseMinMax/default", MP_calcPixelDeNoiseMinMax, 0.5f, 0.0f, 1, 2},
        {"DeNoiseAverage/default", MP_calcPixelDeNoiseAverage, 0.1f, 0.0f, 1, 2},
        {"DeNoiseIterative/default", MP_calcPixelDeNoiseIterative, 0.2f, 0.334f, 3, 4},
        {"ImageSmooth/default", MP_calcPixelImageSmooth, 0.5f, 0.25f, 2, 3},
        {"SkySmooth/default", MP_calcPixelSkySmooth, 0.25f, 0.5f, 5, 3},
        {"ColorSmooth/default", MP_calcPixelColorSmooth, 0.5f, 0.5f, 5, 3},
        {"ChannelSmooth/default", MP_calcPixelChannelSmooth, 0.5f, 0.5f, 5, 4},
        {"DeNoiseColor/default", MP_calcPixelDeNoiseColor, 1.0f, 1.0f, 2, 3},
        {"Doppler/default", MP_calcPixelDoppler, 0.223f, 0.3f, 2, 3},
        {"Erode/default", MP_calcPixelErode, 0.112f, 0.75f, 2, 3},
        {"DitherFS/default", MP_calcPixelDitherFS, 0.5f, 0.0f, 5, 1},
    };
    for (const Size s : {kPreview, kFull}) {
        const char *sz = s.W == kFull.W ? "24MP" : "1MP";
        // 0 stands for all hardware threads and is turned into a number in runKernel, not here.
        for (int all : {1, 8, 0})
            for (const K &k : ks) {
                const char *th = all == 1 ? "1thread" : (all == 8 ? "8threads" : "all");
                const std::string name = std::string(k.name) + "/" + sz + "/" + th;
                // Shared ownership lets the lambda below capture the pointer by copy, which a
                // unique_ptr forbids, and keeps the parameters alive after registerAll returns.
                std::shared_ptr<MP_Params> p(params(k.strength, k.quality, k.curve, k.layer).release());
                if (k.fn == MP_calcPixelDeNoiseIterative) {
                    /* "Schärfe" at its default and the window the run-time
                     * sets for the radius 50 x 0.2 */
                    p->p[2][0] = 0.25f;
                    p->kernel_exponent = 2.0f;
                    MP_setKernelSuperquadricTable(10, p.get());
                }
                /* the smoothing windows: the run-time's loop-step
                 * multiplier (about 11) and the superquadric row widths */
                const bool windowed = k.fn == MP_calcPixelImageSmooth || k.fn == MP_calcPixelSkySmooth ||
                                      k.fn == MP_calcPixelColorSmooth || k.fn == MP_calcPixelChannelSmooth ||
                                      k.fn == MP_calcPixelDeNoiseColor;
                if (windowed) {
                    p->cpu_loopstep_mulitplier = 11.0f;
                    p->kernel_exponent = 2.0f;
                    // The strength sets the radius: 0.5 gives 250 and 0.25 gives 125, the same at
                    // both picture sizes. DeNoiseColor has strength 1.0, which would give 500, so
                    // it takes a fixed 16.
                    const int r = k.fn == MP_calcPixelDeNoiseColor ? 16 : (int)(500.0f * k.strength);
                    MP_setKernelSuperquadricTable(r, p.get());
                }
                // These kernels have their curve in row 5, which leaves row 2, and row 3 for
                // ChannelSmooth, free for further settings.
                if (k.fn == MP_calcPixelSkySmooth) {
                    p->p[2][2] = 0.39f;
                    p->p[2][3] = 0.50f;
                    p->p[2][4] = 0.74f;
                }
                if (k.fn == MP_calcPixelColorSmooth)
                    p->p[2][2] = p->p[2][3] = p->p[2][4] = 1.0f;
                if (k.fn == MP_calcPixelChannelSmooth)
                    p->p[2][0] = p->p[3][0] = 0.5f;
                const MP_KernelFunc fn = k.fn;
                benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State &st) { runKernel(st, fn, *p, s, all); })
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(1)
                    ->UseRealTime();
            }
    }
}

// The initialiser registers the cases before main runs; the comma expression only supplies a value
// for the constant.
const int kRegistered = (registerAll(), 0);

} // namespace
