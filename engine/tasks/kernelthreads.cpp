#include "kernelthreads.h"
#include "progressentry.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QThreadPool>

#include <atomic>
#include <condition_variable>

QVarLengthArray<QFuture<void>, 256> CKernelThreads::s_FutureList;
std::mutex CKernelThreads::s_Mutex;

namespace {
// Happens-before edges that tools like ThreadSanitizer can see: Qt's pool and
// futures synchronise through primitives that are not instrumented. The poster
// publishes with a release increment, the task acquires it before it reads its
// inputs; each finished task publishes with a release increment that the
// waiter acquires after the join.
std::atomic<unsigned long> s_posted{0};
std::atomic<unsigned long> s_finished{0};

// Tasks posted and not yet finished. The waiter sleeps on this count rather
// than on the futures: waiting on a future lets the waiting thread take a
// queued task and run it itself, so a pass would run on one thread more than
// the setting allows.
std::mutex s_DoneMutex;
std::condition_variable s_Done;
int s_Outstanding = 0;

// The library bands its passes by its thread setting; its tasks run on a pool
// of that many threads, so a run at 8 threads uses 8 cores however many
// bands a pass has, and other work on Qt's global pool neither competes with
// the bands nor waits behind them. The pool is the layer's own (Qt's global
// pool belongs to the application object and is gone once that is
// destroyed), created on first need and kept for the rest of the process:
// never destroyed at exit, so no exit-time destructor waits on its threads.
// A changed setting gets a fresh pool (a pool told to shrink lets its running
// threads take a few more tasks); the old one finishes what it was given
// first. Called with s_Mutex held; tasks never enter the layer, so that wait
// cannot deadlock.
QThreadPool *TaskPool()
{
    static QThreadPool *pool = nullptr;
    const int threads = qMax(1, MP_UI_GetIdealThreadCount());
    if (pool == nullptr || pool->maxThreadCount() != threads) {
        delete pool;
        pool = new QThreadPool;
        pool->setMaxThreadCount(threads);
    }
    return pool;
}
} // namespace

void CKernelThreads::AddTask(MP_TaskFunc fn, TaskFuncParams p)
{
    std::lock_guard<std::mutex> lock(s_Mutex);
    s_posted.fetch_add(1, std::memory_order_acq_rel);
    {
        std::lock_guard<std::mutex> count(s_DoneMutex);
        ++s_Outstanding;
    }
    s_FutureList.append(QtConcurrent::run(TaskPool(), [fn, p]() {
        (void)s_posted.load(std::memory_order_acquire);
        fn(p);
        s_finished.fetch_add(1, std::memory_order_acq_rel);
        {
            std::lock_guard<std::mutex> count(s_DoneMutex);
            --s_Outstanding;
        }
        s_Done.notify_all();
    }));
}

void CKernelThreads::WaitTasks()
{
    // Held from the first wait until the list is empty: a wait also completes the
    // tasks other threads queued before it, and an AddTask meanwhile blocks.
    // Task functions never enter this layer, so holding it cannot deadlock.
    std::lock_guard<std::mutex> lock(s_Mutex);
    {
        std::unique_lock<std::mutex> count(s_DoneMutex);
        s_Done.wait(count, [] { return s_Outstanding == 0; });
    }
    (void)s_finished.load(std::memory_order_acquire);
    s_FutureList.clear(); // keeps the capacity reached
}

void CKernelThreads::RunBands(int rows, int minRows, const std::function<void(int, int)> &body)
{
    if (rows <= 0)
        return;
    const int threads = qMax(1, MP_UI_GetIdealThreadCount());
    const int bands = qBound(1, rows / qMax(1, minRows), threads);
    if (bands == 1) {
        body(0, rows);
        return;
    }
    std::mutex doneMutex;
    std::condition_variable done;
    int left = bands - 1;
    {
        std::lock_guard<std::mutex> lock(s_Mutex);
        QThreadPool *pool = TaskPool();
        for (int b = 1; b < bands; ++b) {
            const int first = int(qint64(rows) * b / bands), end = int(qint64(rows) * (b + 1) / bands);
            pool->start([&, first, end]() {
                body(first, end);
                std::lock_guard<std::mutex> count(doneMutex);
                if (--left == 0)
                    done.notify_all();
            });
        }
    }
    // The calling thread takes the first band itself.
    body(0, int(qint64(rows) / bands));
    std::unique_lock<std::mutex> count(doneMutex);
    done.wait(count, [&] { return left == 0; });
}

int CKernelThreads::PendingCapacity()
{
    std::lock_guard<std::mutex> lock(s_Mutex);
    return int(s_FutureList.capacity());
}

int CKernelThreads::PendingCount()
{
    std::lock_guard<std::mutex> lock(s_Mutex);
    return int(s_FutureList.size());
}

namespace {
void PostTask(MP_TaskFunc fn, TaskFuncParams p)
{
    // While a cancel is requested nothing new is posted; the caller still waits
    // for what already runs and returns an incomplete result that it discards.
    if (MP_UI_GetIsCalculatingCancelRequest())
        return;
    CKernelThreads::AddTask(fn, p);
}

void JoinTasks() { CKernelThreads::WaitTasks(); }

// The library's task layer, installed as the program loads, before main()
// and before any kernel can run. A program that links this layer always gets
// this object (the layer's link options name mp_tasklayer_anchor), also when
// nothing else of it is called.
const MP_TaskLayer kLayer{PostTask, JoinTasks, C_ForwardMessage};
[[maybe_unused]] const bool s_installed = (MP_SetTaskLayer(&kLayer), true);
} // namespace

extern "C" {
extern const int mp_tasklayer_anchor;
const int mp_tasklayer_anchor = 1;
}
