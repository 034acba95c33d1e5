// HD chrominance, HD / UHD luminance sharpen (default and highest quality)
// and the camera-shake reduction at its defaults, on a 1-megapixel preview,
// a 6- and a 24-megapixel picture, on one, eight and all threads. Times are
// warm medians (see runKernel), warm_min_ms the fastest warm call; ms_per_MP
// is the median per megapixel and warm_step_max the largest slow-down of a
// warm call against the one before it. The camera-shake cases and the HD
// cases at default quality also run with the AVX2 path turned off ("/sse2").
// cold_faults and warm_faults_max
// count the page faults of the cold call and of the worst warm call. A
// several-threads case whose one-thread twin ran before it in the same process
// (the registered order; not when a filter leaves the twin out) reports
// speedup: the twin's median over its own.
//
// The HD luminance cases marked old / new time the previous form of the
// luminance pixel tasks (bench_hdsharpen_old.h) against the library's, in
// turns old, new, old, new; a new case reports new_vs_old (the old case just
// before it over its own median), cpu_new_vs_old (the same for the CPU time
// of a call, steadier on a busy machine) and same_bytes (1 when its output equals
// the old form's).
#include "MP_calc.h"
#include "MP_kernels.h"
#include "core/mp_simd.h"
#include "dispatch/mp_kernel_rows.h"

#include "bench_hdsharpen_old.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <random>
#include <thread>
#include <vector>

namespace {

struct Size {
    int W, H;
    const char *name;
};
constexpr Size kPreview{1224, 816, "1MP"};
constexpr Size kMid{3000, 2000, "6MP"};
constexpr Size kFull{6000, 4000, "24MP"};

const std::vector<uint16_t> &picture(Size s)
{
    static std::map<int, std::vector<uint16_t>> cache;
    std::vector<uint16_t> &p = cache[s.W];
    if (p.empty()) {
        p.resize((size_t)s.W * s.H * 3);
        std::mt19937 rng(7);
        for (int y = 0; y < s.H; ++y)
            for (int x = 0; x < s.W; ++x)
                for (int c = 0; c < 3; ++c)
                    p[((size_t)y * s.W + x) * 3 + c] = (uint16_t)(((x / 11 + y / 7) % 2 ? 40000 : 16000) +
                                                                  (x * 7 + y * 5 + c * 900) % 9000 + (rng() & 0x3FF));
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

/* Page faults of the process so far (minor and major): the first touch of
 * fresh memory. */
long pageFaults()
{
    struct rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt + u.ru_majflt;
}

/* CPU time of the whole process so far (user and system, every thread), in
 * milliseconds: on a machine shared with other work, the work a call did
 * whatever the time its threads waited for a processor. */
double processCpuMs()
{
    struct rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return (double)(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
           (double)(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-3;
}

/* The median of v (0 for none). */
double medianOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0.0 : (n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]));
}

int allThreads()
{
    const unsigned n = std::thread::hardware_concurrency();
    return n ? (int)n : 1;
}

/* Every case first makes one untimed call at its own size: the scratch
 * memory's first use (page faults) is not the steady state behind a slider
 * or of a batch at one size. Each timed call starts from the same input; the
 * case reports the median of the warm calls (the manual time) and the cold
 * first call beside it. */
/* Warm medians of the one-thread cases in this run, by job (the case name
 * without its thread part). */
std::map<std::string, double> &oneThreadMedians()
{
    static std::map<std::string, double> m;
    return m;
}

void runKernel(benchmark::State &state, const std::string &job, MP_KernelFunc fn, const MP_Params &params, Size s,
               int threads, int vectorLevel = -1, std::vector<uint16_t> *output = nullptr)
{
    const int oldLevel = MP_GetVectorLevel();
    if (vectorLevel >= 0 && MP_SetVectorLevel(vectorLevel) != vectorLevel) {
        MP_SetVectorLevel(oldLevel);
        state.SkipWithError("the processor lacks this vector path");
        return;
    }
    const int nThreads = threads > 0 ? threads : allThreads(); /* 0: all */
    MP_UI_SetIdealThreadCount(nThreads);
    const std::vector<uint16_t> &input = picture(s);
    std::vector<uint16_t> buf = input;
    MP_ClearBuffer(); /* the first call below is cold whatever ran before */
    double coldMs;
    long coldFaults, warmFaults = 0;
    {
        MP_Params warm = params;
        const long f0 = pageFaults();
        const auto t0 = std::chrono::steady_clock::now();
        fn(s.W, s.H, buf.data(), buf.data(), 6, 6, &warm);
        coldMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        coldFaults = pageFaults() - f0;
    }
    std::vector<double> times, cpu;
    for (auto _ : state) {
        std::copy(input.begin(), input.end(), buf.begin());
        MP_Params copy = params;
        const long f0 = pageFaults();
        const double c0 = processCpuMs();
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(fn(s.W, s.H, buf.data(), buf.data(), 6, 6, &copy));
        const double sec = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        cpu.push_back(processCpuMs() - c0);
        warmFaults = std::max(warmFaults, pageFaults() - f0);
        state.SetIterationTime(sec);
        times.push_back(sec * 1000.0);
    }
    /* the steadiness of the warm calls: the largest ratio of a call's time to
     * the one before it (1.0 for calls that all take the same time) */
    double step = 1.0;
    for (size_t i = 1; i < times.size(); ++i)
        if (times[i - 1] > 0.0 && times[i] / times[i - 1] > step)
            step = times[i] / times[i - 1];
    const size_t n = times.size();
    const double median = medianOf(times);
    const double mp = (double)s.W * s.H / 1e6;
    state.counters["warm_median_ms"] = median;
    /* the CPU time of a warm call (median), all threads together */
    state.counters["cpu_median_ms"] = medianOf(cpu);
    /* the fastest warm call: on a busy machine the least disturbed one */
    state.counters["warm_min_ms"] = n == 0 ? 0.0 : *std::min_element(times.begin(), times.end());
    state.counters["cold_ms"] = coldMs;
    state.counters["warm_step_max"] = step;
    /* page faults of the cold call and the most of one warm call */
    state.counters["cold_faults"] = (double)coldFaults;
    state.counters["warm_faults_max"] = (double)warmFaults;
    state.counters["ms_per_MP"] = median / mp;
    state.counters["threads"] = nThreads;
    if (nThreads == 1) {
        oneThreadMedians()[job] = median;
    } else {
        const auto one = oneThreadMedians().find(job);
        if (one != oneThreadMedians().end() && median > 0.0)
            state.counters["speedup"] = one->second / median;
    }
    MP_SetVectorLevel(oldLevel);
    if (output)
        *output = buf; /* each call starts from the input: the last call's result */
}

/* The HD / UHD luminance sharpen through the library's run with the previous
 * pixel tasks. */
int oldLumRun(bool uhd, int W, int H, uint16_t *src, uint16_t *dst, MP_Params *params)
{
    MP_HDRunSpec r{};
    r.uhd = uhd;
    r.geoRow = MP_ROW_GEO_HDLumSharpen;
    r.curveRow = MP_ROW_SPLINE_HDLumSharpen;
    r.layerRow = MP_ROW_LAYER_HDLumSharpen;
    r.tables = MP_TaskPre2_calcPixelHDLumSharpen;
    r.copies = MP_TaskPre1_calcPixelHDLumSharpen;
    r.fullK1 = hdold::TaskK1;
    r.reducedK1 = hdold::TaskK1Reduced;
    r.fullK2 = hdold::TaskK2;
    r.reducedK2 = hdold::TaskK2Reduced;
    r.blockFactor = 1;
    return MP_HDRun(r, W, H, src, dst, params);
}
int oldHDLum(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return oldLumRun(false, W, H, src, dst, params);
}
int oldUHDLum(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return oldLumRun(true, W, H, src, dst, params);
}

/* Old against new, in turns: the last old output and median of each job. */
struct OldRun {
    std::vector<uint16_t> out;
    double median = 0.0, cpu = 0.0;
};
std::map<std::string, OldRun> &oldRuns()
{
    static std::map<std::string, OldRun> m;
    return m;
}

/* Old and new form called in turns within one case, pairs times, on one
 * picture: min_ms of each and their ratio (old over new), the median of the
 * pairs' ratios, the same for CPU time, and whether the outputs match. On a
 * busy machine the turns see the same disturbance. */
void runAlternating(benchmark::State &state, MP_KernelFunc oldFn, MP_KernelFunc newFn, const MP_Params &params, Size s,
                    int threads)
{
    MP_UI_SetIdealThreadCount(threads);
    const std::vector<uint16_t> &input = picture(s);
    std::vector<uint16_t> a = input, b = input;
    MP_Params warm = params;
    oldFn(s.W, s.H, a.data(), a.data(), 6, 6, &warm);
    warm = params;
    newFn(s.W, s.H, b.data(), b.data(), 6, 6, &warm);
    std::vector<double> ratio, cpuRatio;
    double oldMin = 1e300, newMin = 1e300, oldCpuMin = 1e300, newCpuMin = 1e300;
    bool same = true;
    for (auto _ : state) {
        double ms[2], cpuMs[2];
        for (int k = 0; k < 2; ++k) {
            std::vector<uint16_t> &buf = k == 0 ? a : b;
            std::copy(input.begin(), input.end(), buf.begin());
            MP_Params copy = params;
            const double c0 = processCpuMs();
            const auto t0 = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize((k == 0 ? oldFn : newFn)(s.W, s.H, buf.data(), buf.data(), 6, 6, &copy));
            ms[k] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            cpuMs[k] = processCpuMs() - c0;
        }
        same = same && a == b;
        state.SetIterationTime((ms[0] + ms[1]) * 1e-3);
        oldMin = std::min(oldMin, ms[0]);
        newMin = std::min(newMin, ms[1]);
        oldCpuMin = std::min(oldCpuMin, cpuMs[0]);
        newCpuMin = std::min(newCpuMin, cpuMs[1]);
        ratio.push_back(ms[0] / ms[1]);
        cpuRatio.push_back(cpuMs[1] > 0.0 ? cpuMs[0] / cpuMs[1] : 0.0);
    }
    state.counters["old_min_ms"] = oldMin;
    state.counters["new_min_ms"] = newMin;
    state.counters["old_cpu_min_ms"] = oldCpuMin;
    state.counters["new_cpu_min_ms"] = newCpuMin;
    state.counters["min_new_vs_old"] = oldMin / newMin;
    state.counters["pair_new_vs_old"] = medianOf(ratio);
    state.counters["cpu_pair_new_vs_old"] = medianOf(cpuRatio);
    state.counters["same_bytes"] = same ? 1.0 : 0.0;
    state.counters["threads"] = threads;
}

void registerOldNew()
{
    struct Job {
        const char *name;
        MP_KernelFunc fresh, old;
        Size size;
        float quality;
        const char *qname;
        int iters;
    };
    const Job jobs[] = {
        {"HDLumSharpen", MP_calcPixelHDLumSharpen, oldHDLum, kFull, 0.223f, "default", 3},
        {"HDLumSharpen", MP_calcPixelHDLumSharpen, oldHDLum, kPreview, 0.223f, "default", 9},
        {"HDLumSharpen", MP_calcPixelHDLumSharpen, oldHDLum, kMid, 0.0f, "k1", 3},
        {"HDLumSharpen", MP_calcPixelHDLumSharpen, oldHDLum, kMid, 1.0f, "highest", 3},
        {"UHDLumSharpen", MP_calcPixelUHDLumSharpen, oldUHDLum, kPreview, 0.5f, "default", 3},
    };
    for (const Job &j : jobs)
        for (int threads : {1, 8}) {
            {
                const std::string name = std::string(j.name) + "/" + j.size.name + "/" + j.qname + "/" +
                                         (threads == 1 ? "1thread" : "8threads") + "/alternating";
                std::shared_ptr<MP_Params> p(hdParams(j.quality).release());
                const Job jj = j;
                benchmark::RegisterBenchmark(
                    name.c_str(),
                    [=](benchmark::State &st) { runAlternating(st, jj.old, jj.fresh, *p, jj.size, threads); })
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(2 * jj.iters)
                    ->UseManualTime();
            }
            const std::string job =
                std::string(j.name) + "/" + j.size.name + "/" + j.qname + "/" + (threads == 1 ? "1thread" : "8threads");
            std::shared_ptr<MP_Params> p(hdParams(j.quality).release());
            for (int turn = 1; turn <= 2; ++turn)
                for (bool old : {true, false}) {
                    const std::string name = job + (old ? "/old/" : "/new/") + std::to_string(turn);
                    const Job jj = j;
                    benchmark::RegisterBenchmark(
                        name.c_str(),
                        [=](benchmark::State &st) {
                            std::vector<uint16_t> out;
                            runKernel(st, name, old ? jj.old : jj.fresh, *p, jj.size, threads, -1, &out);
                            OldRun &o = oldRuns()[job];
                            const double median = st.counters["warm_median_ms"];
                            const double cpuMs = st.counters["cpu_median_ms"];
                            if (old) {
                                o.out = std::move(out);
                                o.median = median;
                                o.cpu = cpuMs;
                            } else if (!o.out.empty()) {
                                st.counters["new_vs_old"] = median > 0.0 ? o.median / median : 0.0;
                                st.counters["cpu_new_vs_old"] = cpuMs > 0.0 ? o.cpu / cpuMs : 0.0;
                                st.counters["same_bytes"] = o.out == out ? 1.0 : 0.0;
                            }
                        })
                        ->Unit(benchmark::kMillisecond)
                        ->Iterations(jj.iters)
                        ->UseManualTime();
                }
        }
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
    const Size sizes[] = {kPreview, kMid, kFull};
    for (const Size s : sizes) {
        const char *sz = s.name;
        /* warm medians over a few calls; fewer at the large sizes */
        const int iters = s.W == kPreview.W ? 7 : (s.W == kMid.W ? 5 : 3);
        for (int all : {1, 8, 0}) {
            const char *th = all == 1 ? "1thread" : (all == 8 ? "8threads" : "all");
            for (const K &k : hd) {
                for (float q : {-1.0f, 1.0f}) {
                    const bool def = q < 0.0f;
                    const float quality = def ? (k.fn == MP_calcPixelUHDLumSharpen ? 0.5f : 0.223f) : 1.0f;
                    const std::string job = std::string(k.name) + "/" + sz + "/" + (def ? "default" : "highest");
                    const std::string name = job + "/" + th;
                    std::shared_ptr<MP_Params> p(hdParams(quality).release());
                    benchmark::RegisterBenchmark(name.c_str(),
                                                 [=](benchmark::State &st) { runKernel(st, job, k.fn, *p, s, all); })
                        ->Unit(benchmark::kMillisecond)
                        ->Iterations(iters)
                        ->UseManualTime();
                    if (def)
                        benchmark::RegisterBenchmark((name + "/sse2").c_str(),
                                                     [=](benchmark::State &st) {
                                                         runKernel(st, job + "/sse2", k.fn, *p, s, all,
                                                                   MP_VECTOR_BASELINE);
                                                     })
                            ->Unit(benchmark::kMillisecond)
                            ->Iterations(iters)
                            ->UseManualTime();
                }
            }
            /* the sharpening batch preset's HD luminance sharpen: quality
             * index 1 (patch radius 1, search radius 2), blended with layer
             * mode 6 (the full task) and without a mode (the reduced one) */
            for (int mode : {0, 6}) {
                std::shared_ptr<MP_Params> p(hdParams(0.12f).release());
                p->p[3][0] = (float)mode;
                const std::string job = std::string("HDLumSharpen/") + sz + (mode ? "/batch_layer6" : "/batch");
                benchmark::RegisterBenchmark(
                    (job + "/" + th).c_str(),
                    [=](benchmark::State &st) { runKernel(st, job, MP_calcPixelHDLumSharpen, *p, s, all); })
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(iters)
                    ->UseManualTime();
            }
            std::shared_ptr<MP_Params> d(deblurParams().release());
            for (const K &k :
                 {K{"KernelSharpen", MP_calcPixelKernelSharpen}, K{"KernelRGBSharpen", MP_calcPixelKernelRGBSharpen}}) {
                const std::string job = std::string(k.name) + "/" + sz + "/default";
                const std::string name = job + "/" + th;
                benchmark::RegisterBenchmark(name.c_str(),
                                             [=](benchmark::State &st) { runKernel(st, job, k.fn, *d, s, all); })
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(iters)
                    ->UseManualTime();
                benchmark::RegisterBenchmark(
                    (name + "/sse2").c_str(),
                    [=](benchmark::State &st) { runKernel(st, job + "/sse2", k.fn, *d, s, all, MP_VECTOR_BASELINE); })
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(iters)
                    ->UseManualTime();
            }
        }
    }
}

const int kRegistered = (registerAll(), registerOldNew(), 0);

} // namespace
