// The cost of the task layer itself, of one memory-bound pass through the
// kernel frame's row bands, and of memory that is faulted in afresh on every
// call against memory kept between calls.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "bench_picture.h"
#include "core/mp_core.h"
#include "dispatch/mp_frame.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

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

// ---- kept memory against memory faulted in on every call

constexpr size_t kPictureBytes = size_t(6000) * 4000 * 6; // 24 MP RGB48, 144 MB

// A fresh 144 MB block written once, as a kernel's working picture is: with
// the allocator's defaults it is a new mapping each time, so the time is
// mostly page faults.
void BM_FreshPictureBufferFirstTouch(benchmark::State &state)
{
    for (auto _ : state) {
        auto *p = static_cast<unsigned char *>(std::malloc(kPictureBytes));
        std::memset(p, 1, kPictureBytes);
        benchmark::DoNotOptimize(p);
        benchmark::ClobberMemory();
        std::free(p);
    }
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)kPictureBytes);
}
BENCHMARK(BM_FreshPictureBufferFirstTouch)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same write into a kept scratch slot: only the memory traffic.
void BM_KeptPictureBufferTouch(benchmark::State &state)
{
    MP_ClearBuffer();
    std::memset(MP_ScratchSlot(0, kPictureBytes), 0, kPictureBytes); // faulted in once, before timing
    for (auto _ : state) {
        auto *p = static_cast<unsigned char *>(MP_ScratchSlot(0, kPictureBytes));
        std::memset(p, 1, kPictureBytes);
        benchmark::DoNotOptimize(p);
        benchmark::ClobberMemory();
    }
    MP_ClearBuffer();
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)kPictureBytes);
}
BENCHMARK(BM_KeptPictureBufferTouch)->Unit(benchmark::kMillisecond)->UseRealTime();

#if defined(__GLIBC__)
// malloc, write and free of the 144 MB block under the program's start-up
// allocator settings (the second round, as in a preview refresh). The
// settings are process-wide, so each measurement runs in a child process.
void BM_FreshPictureBufferTunedAllocator(benchmark::State &state)
{
    for (auto _ : state) {
        int fd[2];
        if (pipe(fd) != 0) {
            state.SkipWithError("pipe");
            break;
        }
        const pid_t pid = fork();
        if (pid == 0) {
            close(fd[0]);
            mallopt(M_ARENA_MAX, 1);
            mallopt(M_MMAP_THRESHOLD, 1 << 30);
            mallopt(M_TRIM_THRESHOLD, 1 << 30);
            mallopt(M_TOP_PAD, 64 << 20);
            double seconds = 0.0;
            for (int round = 0; round < 2; ++round) {
                const auto t0 = std::chrono::steady_clock::now();
                auto *p = static_cast<unsigned char *>(std::malloc(kPictureBytes));
                std::memset(p, 1, kPictureBytes);
                benchmark::DoNotOptimize(p);
                std::free(p);
                seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            }
            const ssize_t w = write(fd[1], &seconds, sizeof seconds);
            _exit(w == (ssize_t)sizeof seconds ? 0 : 1);
        }
        close(fd[1]);
        double seconds = 0.0;
        const bool ok = pid > 0 && read(fd[0], &seconds, sizeof seconds) == (ssize_t)sizeof seconds;
        close(fd[0]);
        if (pid > 0)
            waitpid(pid, nullptr, 0);
        if (!ok) {
            state.SkipWithError("child");
            break;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_FreshPictureBufferTunedAllocator)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
#endif

std::vector<uint16_t> &picture24() { return mpbench::noise24MP(); }

// Gaussian smooth (its working picture and its box blur's temporary are kept
// slots) at 24 MP on all threads. Arg 0: every call is a first call (the
// kept memory freed before it, outside the timing); arg 1: the second and
// later calls of a preview at one size.
void BM_GaussSmooth24MPFirstAndLaterCall(benchmark::State &state)
{
    const int W = 6000, H = 4000;
    const bool warm = state.range(0) != 0;
    auto &src = picture24();
    static std::vector<uint16_t> dst(src.size());
    MP_Params *p = new MP_Params();
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = 1.0f;
    p->p[0][0] = 0.1f;
    p->p[1][1] = 100.0f;
    MP_ClearBuffer();
    // The warm-up run only fills the caches; its result is not measured.
    if (warm)
        (void)MP_calcPixelGaussSmooth(W, H, src.data(), dst.data(), 6, 6, p);
    for (auto _ : state) {
        if (!warm) {
            state.PauseTiming();
            MP_ClearBuffer();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(MP_calcPixelGaussSmooth(W, H, src.data(), dst.data(), 6, 6, p));
        benchmark::ClobberMemory();
    }
    MP_ClearBuffer();
    delete p;
}
BENCHMARK(BM_GaussSmooth24MPFirstAndLaterCall)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
