#pragma once
/*
 * Row bands of the alignment's bitmap passes on the library's task pool.
 * Each band writes only its own rows, so the result is the same for every
 * split. Small pictures run in the calling thread without the library lock
 * (the pool would cost more than it saves). A band the pool did not run (a
 * cancel drops new tasks) runs afterwards in the calling thread, so a pass
 * never comes back half done.
 */
#include "MP_calc.h"
#include "dispatch/mp_frame.h"

#include <cstdint>
#include <vector>

namespace mpbands {

/* Below this many pixels a pass runs in the calling thread. */
constexpr int64_t kPoolMinPixels = 1 << 16;

struct Job {
    void (*run)(const void *ctx, int first, int end, int band);
    const void *ctx;
    unsigned char *done;
};

inline void RunTask(TaskFuncParams p)
{
    const Job &job = *static_cast<const Job *>(p.vars);
    job.run(job.ctx, p.y_start, p.y_end, p.aux1);
    job.done[p.aux1] = 1;
}

/* Number of bands a pass over `rows` rows of `pixels` pixels uses. */
inline int BandCount(int64_t pixels, int rows)
{
    if (pixels < kPoolMinPixels || rows < 2)
        return 1;
    const int n = MP_ThreadBands();
    return n < rows ? n : rows;
}

/* Calls f(first, end, band) for the bands 0..bands-1 of rows 0..rows-1; with
 * more than one band on the pool under the library lock. */
template <class F>
void ForEachBand(int rows, int bands, const F &f)
{
    if (rows <= 0)
        return;
    if (bands <= 1) {
        f(0, rows, 0);
        return;
    }
    std::vector<int> first, end;
    std::vector<unsigned char> done;
    try {
        first.reserve(std::size_t(bands));
        end.reserve(std::size_t(bands));
        done.assign(std::size_t(bands), 0);
    } catch (...) {
        f(0, rows, 0);
        return;
    }
    MP_ForEachBand(rows, bands, [&](int a, int b) {
        first.push_back(a);
        end.push_back(b);
    });
    const Job job{[](const void *ctx, int a, int b, int band) { (*static_cast<const F *>(ctx))(a, b, band); }, &f,
                  done.data()};
    {
        MP_LibGuard guard;
        for (std::size_t i = 0; i < first.size(); ++i) {
            TaskFuncParams tp{};
            tp.y_start = first[i];
            tp.y_end = end[i];
            tp.aux1 = int(i);
            tp.vars = const_cast<Job *>(&job);
            C_AddTask(RunTask, tp);
        }
        C_WaitTasks();
    }
    for (std::size_t i = 0; i < first.size(); ++i)
        if (!done[i])
            f(first[i], end[i], int(i));
}

} // namespace mpbands
