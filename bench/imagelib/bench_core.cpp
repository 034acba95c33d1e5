// The cost of the task layer itself and of one memory-bound pass through the
// kernel frame's row bands.
#include "MP_calc.h"
#include "dispatch/mp_frame.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <thread>
#include <vector>

namespace {

void empty_task(TaskFuncParams) {}

// Posts `range(0)` empty tasks and joins them.
void BM_EmptyForkJoin(benchmark::State &state)
{
    const int n = (int)state.range(0);
    TaskFuncParams tp = {};
    for (auto _ : state) {
        for (int i = 0; i < n; ++i)
            C_AddTask(empty_task, tp);
        C_WaitTasks();
    }
}
BENCHMARK(BM_EmptyForkJoin)->Arg(1)->Arg(8)->UseRealTime();

struct CopyJob {
    const unsigned short *src;
    unsigned short *dst;
    int width;
};

void copy_rows(TaskFuncParams tp)
{
    const auto *job = static_cast<const CopyJob *>(tp.vars);
    const size_t row = (size_t)job->width * 3;
    std::memcpy(job->dst + (size_t)tp.y_start * row, job->src + (size_t)tp.y_start * row,
                (size_t)(tp.y_end - tp.y_start) * row * sizeof(unsigned short));
}

// A 24-megapixel RGB48 picture (6000 x 4000) copied in row bands; the
// argument is the thread count, 0 for all hardware threads.
void BM_CopyRGB48RowBands(benchmark::State &state)
{
    const int W = 6000, H = 4000;
    static std::vector<unsigned short> src((size_t)W * H * 3, 1234), dst((size_t)W * H * 3, 0);
    int threads = (int)state.range(0);
    if (threads == 0)
        threads = (int)std::thread::hardware_concurrency();
    const int saved = MP_UI_GetIdealThreadCount();
    MP_UI_SetIdealThreadCount(threads);
    CopyJob job{src.data(), dst.data(), W};
    TaskFuncParams tp = {};
    tp.vars = &job;
    for (auto _ : state) {
        MP_RunRowBands(copy_rows, tp, H);
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    MP_UI_SetIdealThreadCount(saved);
    state.counters["threads"] = threads;
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)W * H * 6 * 2);
}
BENCHMARK(BM_CopyRGB48RowBands)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
