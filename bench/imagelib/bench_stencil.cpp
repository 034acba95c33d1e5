// The clone stencils' best-match search on RGB48 noise pictures, on one
// thread and on eight: one stencil of the painter's default size (0.025 of
// the shorter side) among three others on a 24-megapixel picture; the
// default size on a 1-megapixel preview; and 0.05 on a 6-megapixel picture.
// Where OpenCV is in the build, the 1 and 6 MP cases also time matchTemplate
// (squared differences) with the stencil's square as the template over the
// same picture, and report the ratio of the two in the same run.
#include "MP_calc.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench_picture.h"

#ifdef MP_BENCH_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

void BM_StencilFindBestMatch24MP(benchmark::State &state)
{
    MP_UI_Init("", (int)state.range(0));
    MP_UI_SetIdealThreadCount((int)state.range(0));
    MP_UI_SetShowExecuteKernelOutput(0);
    std::vector<uint16_t> &pic = mpbench::noise24MP();
    float tx[4] = {0.2f, 0.5f, 0.7f, 0.3f}, ty[4] = {0.3f, 0.5f, 0.6f, 0.8f};
    float r[4] = {0.02f, 0.025f, 0.03f, 0.01f};
    for (auto _ : state) {
        float bx = 0, by = 0;
        benchmark::DoNotOptimize(MP_MT_StencilFindBestMatch(4, 1, tx, ty, r, 6000, 1.0f, 4000, pic.data(), &bx, &by));
    }
}

#ifdef MP_BENCH_HAVE_OPENCV
// matchTemplate with the (2R+1)-square around the target as the template,
// over the whole picture in 32-bit floats (the conversion is not timed);
// the median of a few runs in ms.
double matchTemplateMs(const std::vector<uint16_t> &pic, int W, int H, float tx, float ty, float radius, int threads)
{
    cv::setNumThreads(threads);
    const cv::Mat src16(H, W, CV_16UC3, const_cast<uint16_t *>(pic.data()));
    cv::Mat src;
    src16.convertTo(src, CV_32FC3);
    const int R = (int)((float)std::min(W, H) * radius);
    const int x = std::clamp((int)(tx * (float)W) - R, 0, W - 2 * R - 1);
    const int y = std::clamp((int)(ty * (float)H) - R, 0, H - 2 * R - 1);
    const cv::Mat templ = src(cv::Rect(x, y, 2 * R + 1, 2 * R + 1)).clone();
    cv::Mat out;
    std::vector<double> ms;
    for (int i = 0; i < 3; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        cv::matchTemplate(src, templ, out, cv::TM_SQDIFF);
        double lo = 0;
        cv::Point at;
        cv::minMaxLoc(out, &lo, nullptr, &at, nullptr);
        benchmark::DoNotOptimize(at);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[1];
}
#endif

// Arguments: threads, picture width, height, radius in thousandths.
void BM_StencilFindBestMatch(benchmark::State &state)
{
    const int threads = (int)state.range(0), W = (int)state.range(1), H = (int)state.range(2);
    const float radius = (float)state.range(3) / 1000.0f;
    MP_UI_Init("", threads);
    MP_UI_SetIdealThreadCount(threads);
    MP_UI_SetShowExecuteKernelOutput(0);
    static std::vector<uint16_t> pic;
    if (pic.size() != (size_t)W * H * 3)
        pic = mpbench::noisePicture(W, H, 777);
    float tx[4] = {0.2f, 0.5f, 0.7f, 0.3f}, ty[4] = {0.3f, 0.5f, 0.6f, 0.8f};
    float r[4] = {0.02f, radius, 0.03f, 0.01f};
    std::vector<double> ms;
    for (auto _ : state) {
        float bx = 0, by = 0;
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(MP_MT_StencilFindBestMatch(4, 1, tx, ty, r, W, 1.0f, H, pic.data(), &bx, &by));
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
#ifdef MP_BENCH_HAVE_OPENCV
    std::sort(ms.begin(), ms.end());
    const double ours = ms.empty() ? 0.0 : ms[ms.size() / 2];
    const double cv = matchTemplateMs(pic, W, H, tx[1], ty[1], radius, threads);
    state.counters["matchTemplate_ms"] = cv;
    state.counters["ratio_to_matchTemplate"] = cv > 0.0 ? ours / cv : 0.0;
#else
    benchmark::DoNotOptimize(ms.data());
    state.SetLabel("OpenCV absent: no matchTemplate ratio");
#endif
}

} // namespace

// One search takes minutes on one thread: a single iteration per case.
BENCHMARK(BM_StencilFindBestMatch24MP)->Arg(1)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
// The preview (1224 x 816) at the painter's default radius, and 6 MP at 0.05.
BENCHMARK(BM_StencilFindBestMatch)
    ->Args({1, 1224, 816, 25})
    ->Args({8, 1224, 816, 25})
    ->Args({1, 3000, 2000, 50})
    ->Args({8, 3000, 2000, 50})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
