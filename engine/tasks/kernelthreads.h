#pragma once
// The task layer: the image library's only way to run work in parallel.
// The library's C_AddTask posts a row stripe onto the layer's own thread pool,
// as many threads as the library's thread setting, and C_WaitTasks joins:
// both reach this class through the table the layer installs in the library.
#include "MP_calc.h"

#include <QFuture>
#include <QVarLengthArray>

#include <functional>
#include <mutex>

class CKernelThreads {
public:
    CKernelThreads() = delete;

    static void AddTask(MP_TaskFunc fn, TaskFuncParams p);
    static void WaitTasks();

    // Runs body(first, end) over the rows [0, rows) in bands of at least
    // minRows rows on the layer's pool and returns when every band is done.
    // For the program's own passes around the library (file writers and
    // readers): unlike C_AddTask it never skips a band while a cancel is
    // requested, and it waits only for its own bands, not for the library's.
    static void RunBands(int rows, int minRows, const std::function<void(int, int)> &body);

    // For tests: the current capacity and length of the list of pending tasks.
    static int PendingCapacity();
    static int PendingCount();

private:
    // Futures of the tasks started since the last wait, in start order.
    static QVarLengthArray<QFuture<void>, 256> s_FutureList;
    // Guards s_FutureList. A std::mutex so that ThreadSanitizer sees it.
    static std::mutex s_Mutex;
};
