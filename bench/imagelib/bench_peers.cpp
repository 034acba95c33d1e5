// Our hot kernels beside general image libraries doing comparable work, in the
// same program, on the same 24-megapixel 16-bit RGB picture and at the same
// thread count (1 and 8):
//   Floor/Copy          the memory floor: the picture copied in row bands on
//                       the library's task pool;
//   Sharpen             MP_calcPixelSharpen vs OpenCV unsharp masks (3x3 and
//                       9x9 Gaussian + saturating addWeighted) and libvips'
//                       vips_sharpen through its C API; "/inplace" the same
//                       call with one buffer as source and destination, the
//                       way the program runs its stack;
//   KernelSharpen       the camera-shake deconvolution vs a 10-iteration
//                       Richardson-Lucy in OpenCV (float32, 5x5 PSF, one thread);
//   HDLumSharpen        on a 1-megapixel preview at 8 threads, and five warm
//                       successive 24-megapixel calls at one thread (the largest
//                       call-to-call increase, per cent).
// Every case makes an untimed call first and reports the median of its timed
// calls (manual time). Counters: `ms` (median), `x_copy_floor` (our time over
// the copy floor at the same threads), `ratio_<peer>` (our time over the
// peer's); the preview case's floor is the copy of the preview, the series
// case adds `max_increase_pct`. A peer the build did not find (OpenCV and
// libvips are optional) is reported as absent and its ratio is left out.
// At the end of the run a line on stderr gives the plain sharpen's two
// measures from this run's medians: 8-thread time over the 8-thread copy floor
// and 1-thread time over OpenCV's 3x3 unsharp mask.
//   SideBySide          the plain sharpen and OpenCV's 3x3 unsharp mask at one
//                       thread, called in turn (A B A B) in one case, once on
//                       the machine as it is ("quiet") and once beside busy
//                       threads of the bench's own ("loaded", see
//                       bench_busy.h); `ratio_opencv_usm3` is the median of the
//                       pairs' ratios, `loadavg` the 1-minute load at the end.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "bench_busy.h"
#include "bench_picture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#ifdef MP_BENCH_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif
#ifdef MP_BENCH_HAVE_VIPS
#include <vips/vips.h>
#endif

namespace {

constexpr int kW = 6000, kH = 4000;              // 24 MP
constexpr int kPreviewW = 1224, kPreviewH = 816; // 1 MP
constexpr int kMany = 8;

/* Blocks of two levels with a ramp and a little noise on top: edges for the
 * sharpeners to work on, no flat areas a kernel could skip. */
const std::vector<uint16_t> &picture(int W, int H)
{
    static std::map<std::pair<int, int>, std::vector<uint16_t>> cache;
    std::vector<uint16_t> &p = cache[{W, H}];
    if (p.empty()) {
        p.resize((size_t)W * H * 3);
        std::mt19937 rng(7);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                for (int c = 0; c < 3; ++c)
                    p[((size_t)y * W + x) * 3 + c] = (uint16_t)(((x / 11 + y / 7) % 2 ? 40000 : 16000) +
                                                                (x * 7 + y * 5 + c * 900) % 9000 + (rng() & 0x3FF));
    }
    return p;
}

/* A destination per size, faulted in once. */
uint16_t *destination(int W, int H)
{
    static std::map<std::pair<int, int>, std::vector<uint16_t>> cache;
    std::vector<uint16_t> &d = cache[{W, H}];
    if (d.empty())
        d.assign((size_t)W * H * 3, 1);
    return d.data();
}

using mpbench::sharpenParams;

/* The camera-shake reduction at its defaults. */
MP_Params deblurParams()
{
    MP_Params p = mpbench::plainParams();
    p.p[0][0] = 0.5f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.499f;
    p.p[4][0] = 0.4975f;
    p.p[5][0] = 0.75f;
    p.p[6][0] = 0.5f;
    p.p[7][1] = 100.0f;
    return p;
}

/* HD luminance sharpen at its default quality. */
MP_Params hdLumParams()
{
    MP_Params p = mpbench::plainParams();
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.223f;
    mptest::flatCurve(p, 2, 1.0f);
    p.p[3][1] = 100.0f;
    return p;
}

double msSince(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

void setThreads(int n)
{
    MP_UI_SetIdealThreadCount(n);
#ifdef MP_BENCH_HAVE_OPENCV
    cv::setNumThreads(n);
#endif
#ifdef MP_BENCH_HAVE_VIPS
    vips_concurrency_set(n);
#endif
}

/* Medians (ms) measured in this run, by case and thread count: a peer's or the
 * floor's case fills its entry; a case that needs one not yet measured (run
 * alone through a filter) measures it on the spot. */
std::map<std::string, double> &measured()
{
    static std::map<std::string, double> m;
    return m;
}

std::string key(const std::string &name, int threads) { return name + "/" + std::to_string(threads); }

/* Times `call` in the state loop after one untimed call (skipped when this case
 * already ran in the same process, e.g. in the framework's warm-up pass);
 * returns the median in ms and the single times in call order. */
double timeCase(benchmark::State &state, const std::string &id, const std::function<void()> &call,
                std::vector<double> *times = nullptr)
{
    static std::set<std::string> warmed;
    if (warmed.insert(id).second)
        call();
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        call();
        benchmark::ClobberMemory();
        const double t = msSince(t0);
        state.SetIterationTime(t / 1000.0);
        ms.push_back(t);
    }
    if (times)
        *times = ms;
    return median(ms);
}

/* Outside a case: one untimed call and the median of `iters` timed ones. */
double timeAlone(const std::function<void()> &call, int iters)
{
    call();
    std::vector<double> ms;
    for (int i = 0; i < iters; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        call();
        ms.push_back(msSince(t0));
    }
    return median(ms);
}

// ---- the memory floor ------------------------------------------------------

struct CopyJob {
    const uint16_t *src;
    uint16_t *dst;
    size_t rowWords;
};

void copyBand(TaskFuncParams p)
{
    const CopyJob *job = static_cast<const CopyJob *>(p.vars);
    const size_t a = (size_t)p.y_start * job->rowWords, n = (size_t)(p.y_end - p.y_start) * job->rowWords;
    std::memcpy(job->dst + a, job->src + a, n * sizeof(uint16_t));
}

/* The picture of W x H copied in `threads` row bands on the task pool our
 * kernels use. */
void copyPicture(int W, int H, int threads)
{
    static CopyJob job;
    job = CopyJob{picture(W, H).data(), destination(W, H), (size_t)W * 3};
    const int bands = std::max(1, threads);
    for (int b = 0; b < bands; ++b) {
        TaskFuncParams p{};
        p.x_start = 0;
        p.x_end = W;
        p.y_start = (int)((int64_t)H * b / bands);
        p.y_end = (int)((int64_t)H * (b + 1) / bands);
        p.vars = &job;
        C_AddTask(copyBand, p);
    }
    C_WaitTasks();
}

/* The copy floor of the 24 MP picture (or of the 1 MP preview) at `threads`. */
double copyFloorMs(int threads, bool preview = false)
{
    const std::string k = key(preview ? "copy1MP" : "copy", threads);
    auto it = measured().find(k);
    if (it != measured().end())
        return it->second;
    setThreads(threads);
    const int W = preview ? kPreviewW : kW, H = preview ? kPreviewH : kH;
    return measured()[k] = timeAlone([=] { copyPicture(W, H, threads); }, preview ? 21 : 7);
}

void BM_CopyFloor(benchmark::State &state, int threads)
{
    setThreads(threads);
    const double ms = timeCase(state, key("Copy", threads), [threads] { copyPicture(kW, kH, threads); });
    measured()[key("copy", threads)] = ms;
    state.counters["ms"] = ms;
    state.counters["GB_per_s"] = ms > 0.0 ? 2.0 * (double)kW * kH * 6 / (ms * 1e6) : 0.0;
}

// ---- the peers -------------------------------------------------------------

#ifdef MP_BENCH_HAVE_OPENCV
/* Unsharp mask: Gaussian blur of the 16-bit picture, then
 * (1 + a) * picture - a * blur, saturated to 16 bits. */
struct CvUnsharp {
    int k;
    cv::Mat blur, out;
    void run()
    {
        const cv::Mat src(kH, kW, CV_16UC3, const_cast<uint16_t *>(picture(kW, kH).data()));
        if (out.empty())
            out = cv::Mat(kH, kW, CV_16UC3, destination(kW, kH));
        cv::GaussianBlur(src, blur, cv::Size(k, k), 0.0);
        cv::addWeighted(src, 1.5, blur, -0.5, 0.0, out);
    }
};

CvUnsharp &cvUnsharp(int k)
{
    static CvUnsharp u3{3, {}, {}}, u9{9, {}, {}};
    return k == 3 ? u3 : u9;
}

/* Richardson-Lucy with a small non-separable PSF (a Gaussian with a diagonal
 * streak), 10 iterations in float32, the 16-bit picture converted in and out. */
struct CvRichardsonLucy {
    cv::Mat observed, estimate, blurred, ratio, correction, psf, psfFlipped, out;
    void run()
    {
        if (psf.empty()) {
            psf = cv::Mat(5, 5, CV_32F);
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 5; ++x)
                    psf.at<float>(y, x) =
                        std::exp(-0.5f * (float)((x - 2) * (x - 2) + (y - 2) * (y - 2))) + (x == y ? 1.0f : 0.0f);
            psf /= cv::sum(psf)[0];
            cv::flip(psf, psfFlipped, -1);
            out = cv::Mat(kH, kW, CV_16UC3, destination(kW, kH));
        }
        const cv::Mat src(kH, kW, CV_16UC3, const_cast<uint16_t *>(picture(kW, kH).data()));
        src.convertTo(observed, CV_32FC3, 1.0 / 65535.0);
        observed.copyTo(estimate);
        for (int i = 0; i < 10; ++i) {
            cv::filter2D(estimate, blurred, CV_32F, psf, cv::Point(-1, -1), 0.0, cv::BORDER_REFLECT);
            cv::divide(observed, blurred, ratio);
            cv::filter2D(ratio, correction, CV_32F, psfFlipped, cv::Point(-1, -1), 0.0, cv::BORDER_REFLECT);
            cv::multiply(estimate, correction, estimate);
        }
        estimate.convertTo(out, CV_16UC3, 65535.0);
    }
};

CvRichardsonLucy &cvRL()
{
    static CvRichardsonLucy rl;
    return rl;
}
#endif

#ifdef MP_BENCH_HAVE_VIPS
/* vips_sharpen at its defaults on the 16-bit RGB picture wrapped from memory,
 * the result written into our kept destination (a sink that copies each
 * finished band of rows, so no fresh 144 MB block is faulted in per call, as
 * for the other cases). The operation cache is off, so every call computes. */
struct VipsSharpen {
    VipsImage *in = nullptr;
    bool failed = false;
    bool ready()
    {
        if (in || failed)
            return !failed;
        if (vips_init("bench_imagelib") != 0) {
            failed = true;
            return false;
        }
        vips_cache_set_max(0);
        const std::vector<uint16_t> &pic = picture(kW, kH);
        VipsImage *raw =
            vips_image_new_from_memory(pic.data(), pic.size() * sizeof(uint16_t), kW, kH, 3, VIPS_FORMAT_USHORT);
        if (!raw || vips_copy(raw, &in, "interpretation", VIPS_INTERPRETATION_RGB16, NULL) != 0)
            failed = true;
        if (raw)
            g_object_unref(raw);
        return !failed;
    }
    static int writeRows(VipsRegion *region, VipsRect *area, void *a)
    {
        unsigned char *dst = static_cast<unsigned char *>(a);
        const size_t line = (size_t)kW * 6;
        for (int y = 0; y < area->height; ++y)
            std::memcpy(dst + (size_t)(area->top + y) * line, VIPS_REGION_ADDR(region, 0, area->top + y), line);
        return 0;
    }
    bool run()
    {
        VipsImage *out = nullptr;
        if (vips_sharpen(in, &out, NULL) != 0)
            return false;
        const bool ok = vips_image_get_width(out) == kW && vips_image_get_height(out) == kH &&
                        vips_image_get_bands(out) == 3 && vips_image_get_format(out) == VIPS_FORMAT_USHORT &&
                        vips_sink_disc(out, writeRows, destination(kW, kH)) == 0;
        g_object_unref(out);
        return ok;
    }
};

VipsSharpen &vipsSharpen()
{
    static VipsSharpen v;
    return v;
}
#endif

/* The call that runs `peer` once, clearing *ok when it fails; empty when the
 * build lacks the peer (or libvips does not start). */
std::function<void()> peerCall(const std::string &peer, bool *ok)
{
#ifdef MP_BENCH_HAVE_OPENCV
    if (peer == "opencv_usm3")
        return [] { cvUnsharp(3).run(); };
    if (peer == "opencv_usm9")
        return [] { cvUnsharp(9).run(); };
    if (peer == "opencv_rl10")
        return [] { cvRL().run(); };
#endif
#ifdef MP_BENCH_HAVE_VIPS
    if (peer == "vips_sharpen" && vipsSharpen().ready())
        return [ok] { *ok = vipsSharpen().run() && *ok; };
#endif
    (void)peer;
    (void)ok;
    return {};
}

/* Runs a peer as a case: sets the threads, times it, keeps its median. */
void BM_Peer(benchmark::State &state, const std::string &peer, int threads)
{
    setThreads(threads);
    bool ok = true;
    const std::function<void()> call = peerCall(peer, &ok);
    if (!call) {
        state.SkipWithError((peer.rfind("opencv", 0) == 0 ? "OpenCV is absent from this build"
                                                          : "libvips is absent from this build (or did not start)"));
        return;
    }
    const double ms = timeCase(state, key(peer, threads), call);
    if (!ok) {
        state.SkipWithError("the peer failed");
        return;
    }
    measured()[key(peer, threads)] = ms;
    state.counters["ms"] = ms;
    state.counters["x_copy_floor"] = ms / copyFloorMs(threads);
}

/* A peer's median at `threads`, measured now if its case has not run. Returns
 * 0 when the peer is absent or failed. */
double peerMs(const std::string &peer, int threads)
{
    const std::string k = key(peer, threads);
    auto it = measured().find(k);
    if (it != measured().end())
        return it->second;
    bool ok = true;
    const std::function<void()> call = peerCall(peer, &ok);
    if (!call)
        return 0.0;
    setThreads(threads);
    const double ms = timeAlone(call, 3);
    return measured()[k] = ok ? ms : 0.0;
}

// ---- ours ----------------------------------------------------------------

void reportOurs(benchmark::State &state, double ms, int threads, const std::vector<std::string> &peers)
{
    state.counters["ms"] = ms;
    state.counters["x_copy_floor"] = ms / copyFloorMs(threads);
    for (const std::string &peer : peers) {
        const double p = peerMs(peer, threads);
        if (p > 0.0)
            state.counters["ratio_" + peer] = ms / p;
    }
    setThreads(threads);
}

/* At the end of the run, on stderr: the plain sharpen's two measures of
 * speed from this run's medians, 8-thread time over the 8-thread copy floor
 * and 1-thread time over OpenCV's 3x3 unsharp mask ("n/a" for one that did
 * not run, e.g. filtered out or OpenCV absent). */
void printSharpenRatios()
{
    auto ratio = [](const std::string &a, const std::string &b) {
        const auto x = measured().find(a), y = measured().find(b);
        char text[32] = "n/a";
        if (x != measured().end() && y != measured().end() && y->second > 0.0)
            std::snprintf(text, sizeof text, "%.2f", x->second / y->second);
        return std::string(text);
    };
    std::fprintf(stderr,
                 "Peers/Sharpen ratios: %d threads sharpen / copy floor = %s (goal <= 3), "
                 "1 thread sharpen / opencv_usm3 = %s (goal <= 1)\n",
                 kMany, ratio(key("Sharpen", kMany), key("copy", kMany)).c_str(),
                 ratio(key("Sharpen", 1), key("opencv_usm3", 1)).c_str());
}

void BM_Sharpen(benchmark::State &state, int threads)
{
    setThreads(threads);
    const MP_Params params = sharpenParams();
    uint16_t *src = const_cast<uint16_t *>(picture(kW, kH).data()), *dst = destination(kW, kH);
    const double ms = timeCase(state, key("Sharpen", threads), [&] {
        MP_Params p = params;
        benchmark::DoNotOptimize(MP_calcPixelSharpen(kW, kH, src, dst, 6, 6, &p));
    });
    reportOurs(state, ms, threads, {"opencv_usm3", "opencv_usm9", "vips_sharpen"});
    measured()[key("Sharpen", threads)] = ms;
    /* registered after measured() exists, so it runs before the map goes */
    static const int printAtExit = std::atexit(printSharpenRatios);
    (void)printAtExit;
}

/* The plain sharpen as the program calls it: in place, on a copy of the
 * picture kept for the case (refreshed before every call, untimed). */
void BM_SharpenInPlace(benchmark::State &state, int threads)
{
    setThreads(threads);
    const MP_Params params = sharpenParams();
    static std::vector<uint16_t> buf;
    const std::vector<uint16_t> &pic = picture(kW, kH);
    buf.resize(pic.size());
    std::vector<double> ms;
    for (int i = -1; i < (int)state.max_iterations; ++i) {
        std::memcpy(buf.data(), pic.data(), pic.size() * sizeof(uint16_t));
        MP_Params p = params;
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(MP_calcPixelSharpen(kW, kH, buf.data(), buf.data(), 6, 6, &p));
        benchmark::ClobberMemory();
        if (i >= 0)
            ms.push_back(msSince(t0));
    }
    size_t i = 0;
    for (auto _ : state)
        state.SetIterationTime(ms[i++ % ms.size()] / 1000.0);
    reportOurs(state, median(ms), threads, {});
}

/* The plain sharpen and OpenCV's 3x3 unsharp mask in turn at one thread,
 * with `busy` threads spinning beside them; the ratio of each pair. */
void BM_SharpenBesideOpenCV(benchmark::State &state, int busy)
{
    bool ok = true;
    const std::function<void()> peer = peerCall("opencv_usm3", &ok);
    if (!peer) {
        state.SkipWithError("OpenCV is absent from this build");
        return;
    }
    setThreads(1);
    const MP_Params params = sharpenParams();
    uint16_t *src = const_cast<uint16_t *>(picture(kW, kH).data()), *dst = destination(kW, kH);
    const auto ours = [&] {
        MP_Params p = params;
        benchmark::DoNotOptimize(MP_calcPixelSharpen(kW, kH, src, dst, 6, 6, &p));
        benchmark::ClobberMemory();
    };
    const auto timed = [](const std::function<void()> &call) {
        const auto t0 = std::chrono::steady_clock::now();
        call();
        return msSince(t0);
    };
    const mpbench::BusyThreads load(busy);
    ours();
    peer();
    std::vector<double> a, b, r;
    for (auto _ : state) {
        const double ta = timed(ours), tb = timed(peer);
        a.push_back(ta);
        b.push_back(tb);
        r.push_back(ta / tb);
        state.SetIterationTime(ta / 1000.0);
    }
    state.counters["ms"] = median(a);
    state.counters["opencv_usm3_ms"] = median(b);
    state.counters["ratio_opencv_usm3"] = median(r);
    state.counters["ratio_max"] = *std::max_element(r.begin(), r.end());
    state.counters["busy_threads"] = load.count();
    state.counters["loadavg"] = mpbench::LoadAverage();
    if (!ok)
        state.SkipWithError("the peer failed");
    setThreads(1);
}

void BM_KernelSharpen(benchmark::State &state, int threads)
{
    setThreads(threads);
    const MP_Params params = deblurParams();
    uint16_t *src = const_cast<uint16_t *>(picture(kW, kH).data()), *dst = destination(kW, kH);
    const double ms = timeCase(state, key("KernelSharpen", threads), [&] {
        MP_Params p = params;
        benchmark::DoNotOptimize(MP_calcPixelKernelSharpen(kW, kH, src, dst, 6, 6, &p));
    });
    /* the Richardson-Lucy peer runs on one thread */
    reportOurs(state, ms, threads, threads == 1 ? std::vector<std::string>{"opencv_rl10"} : std::vector<std::string>{});
}

void BM_HDLumSharpenPreview(benchmark::State &state, int threads)
{
    setThreads(threads);
    const MP_Params params = hdLumParams();
    uint16_t *src = const_cast<uint16_t *>(picture(kPreviewW, kPreviewH).data()),
             *dst = destination(kPreviewW, kPreviewH);
    const double ms = timeCase(state, key("HDLumSharpenPreview", threads), [&] {
        MP_Params p = params;
        benchmark::DoNotOptimize(MP_calcPixelHDLumSharpen(kPreviewW, kPreviewH, src, dst, 6, 6, &p));
    });
    state.counters["ms"] = ms;
    state.counters["x_copy_floor"] = ms / copyFloorMs(threads, true);
    state.counters["goal_ms"] = 15.0;
    setThreads(threads);
}

/* Five successive warm calls: the largest increase of one call over the one
 * before it, per cent (negative when every call was faster). */
void BM_HDLumSharpenSeries(benchmark::State &state, int threads)
{
    setThreads(threads);
    const MP_Params params = hdLumParams();
    uint16_t *src = const_cast<uint16_t *>(picture(kW, kH).data()), *dst = destination(kW, kH);
    std::vector<double> times;
    const double ms = timeCase(
        state, key("HDLumSharpenSeries", threads),
        [&] {
            MP_Params p = params;
            benchmark::DoNotOptimize(MP_calcPixelHDLumSharpen(kW, kH, src, dst, 6, 6, &p));
        },
        &times);
    double worst = -100.0;
    for (size_t i = 1; i < times.size(); ++i)
        worst = std::max(worst, (times[i] / times[i - 1] - 1.0) * 100.0);
    reportOurs(state, ms, threads, {});
    if (times.size() > 1)
        state.counters["max_increase_pct"] = worst;
    state.counters["goal_pct"] = 5.0;
}

void registerAll()
{
    for (int threads : {1, kMany}) {
        const std::string th = threads == 1 ? "1thread" : std::to_string(threads) + "threads";
        auto reg = [&](const std::string &name, std::function<void(benchmark::State &)> fn, int iters) {
            benchmark::RegisterBenchmark((name + "/" + th).c_str(), fn)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(iters);
        };
        reg(
            "Peers/Floor/Copy24MP", [threads](benchmark::State &s) { BM_CopyFloor(s, threads); }, 9);
        for (const char *peer : {"opencv_usm3", "opencv_usm9", "vips_sharpen"}) {
            /* vips_sharpen takes seconds on one thread (its Lab round trip): fewer calls */
            const std::string p = peer;
            reg(
                "Peers/Peer/" + p + "/24MP", [p, threads](benchmark::State &s) { BM_Peer(s, p, threads); },
                p == "vips_sharpen" ? 3 : 5);
        }
        if (threads == 1)
            reg(
                "Peers/Peer/opencv_rl10/24MP", [threads](benchmark::State &s) { BM_Peer(s, "opencv_rl10", threads); },
                3);
        reg(
            "Peers/Sharpen/24MP", [threads](benchmark::State &s) { BM_Sharpen(s, threads); }, 5);
        reg(
            "Peers/Sharpen/24MP/inplace", [threads](benchmark::State &s) { BM_SharpenInPlace(s, threads); }, 5);
        reg(
            "Peers/KernelSharpen/24MP", [threads](benchmark::State &s) { BM_KernelSharpen(s, threads); }, 3);
        if (threads == kMany)
            reg(
                "Peers/HDLumSharpen/1MP", [threads](benchmark::State &s) { BM_HDLumSharpenPreview(s, threads); }, 9);
        else
            reg(
                "Peers/HDLumSharpen/24MP/series5",
                [threads](benchmark::State &s) { BM_HDLumSharpenSeries(s, threads); }, 5);
    }
}

void registerSideBySide()
{
    for (const bool loaded : {false, true})
        benchmark::RegisterBenchmark(
            loaded ? "Peers/SideBySide/Sharpen_opencv_usm3/24MP/1thread/loaded"
                   : "Peers/SideBySide/Sharpen_opencv_usm3/24MP/1thread/quiet",
            [loaded](benchmark::State &s) { BM_SharpenBesideOpenCV(s, loaded ? mpbench::BusyThreadCount() : 0); })
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(9);
}

const int kRegistered = (registerAll(), registerSideBySide(), 0);

} // namespace
