// The task layer: fork-join on a pool of the library's thread count (also
// once the application object is gone), by-value descriptors, the cancel rule
// and callers on several threads; the library's table of entries into it.
#include "MP_calc.h"
#include "kernelthreads.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <mutex>
#include <thread>
#include <vector>

namespace {

void count_task(TaskFuncParams tp) { static_cast<std::atomic<int> *>(tp.auxbuf1)->fetch_add(1); }

TEST(TaskLayer, EmptyWaitReturns)
{
    C_WaitTasks();
    C_WaitTasks();
    EXPECT_EQ(CKernelThreads::PendingCount(), 0);
}

TEST(TaskLayer, ManyTasksBeforeOneWait)
{
    std::atomic<int> done{0};
    TaskFuncParams tp = {};
    tp.auxbuf1 = &done;
    for (int i = 0; i < 300; ++i)
        C_AddTask(count_task, tp);
    C_WaitTasks();
    EXPECT_EQ(done.load(), 300);
    EXPECT_EQ(CKernelThreads::PendingCount(), 0);
    EXPECT_EQ(CKernelThreads::PendingCapacity(), 512);
    // The capacity reached stays for the next passes.
    for (int i = 0; i < 10; ++i)
        C_AddTask(count_task, tp);
    C_WaitTasks();
    EXPECT_EQ(done.load(), 310);
    EXPECT_EQ(CKernelThreads::PendingCapacity(), 512);
}

struct Gate {
    std::atomic<bool> open{false};
    std::mutex m;
    std::multiset<int> seen;
};

void gated_record(TaskFuncParams tp)
{
    auto *g = static_cast<Gate *>(tp.auxbuf1);
    while (!g->open.load())
        std::this_thread::yield();
    std::lock_guard<std::mutex> l(g->m);
    g->seen.insert(tp.aux1 * 1000 + tp.y_start);
}

TEST(TaskLayer, DescriptorIsCopiedByValue)
{
    // The tasks read their descriptor only after the caller has changed its
    // block for every later band.
    Gate g;
    TaskFuncParams tp = {};
    tp.auxbuf1 = &g;
    for (int i = 0; i < 8; ++i) {
        tp.aux1 = i;
        tp.y_start = 10 * i;
        C_AddTask(gated_record, tp);
    }
    tp.aux1 = -1;
    tp.y_start = -1;
    g.open = true;
    C_WaitTasks();
    std::multiset<int> want;
    for (int i = 0; i < 8; ++i)
        want.insert(i * 1000 + 10 * i);
    EXPECT_EQ(g.seen, want);
}

void slow_count(TaskFuncParams tp)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    static_cast<std::atomic<int> *>(tp.auxbuf1)->fetch_add(1);
}

TEST(TaskLayer, CancelRequestStopsNewTasks)
{
    std::atomic<int> done{0};
    TaskFuncParams tp = {};
    tp.auxbuf1 = &done;
    C_AddTask(slow_count, tp); // started before the request
    MP_UI_SetIsCalculatingCancelRequest(1);
    for (int i = 0; i < 5; ++i)
        C_AddTask(count_task, tp);
    EXPECT_EQ(CKernelThreads::PendingCount(), 1);
    C_WaitTasks(); // waits for the task already started, then returns
    MP_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(done.load(), 1);
    C_WaitTasks();
    EXPECT_EQ(done.load(), 1); // the dropped tasks never run

    C_AddTask(count_task, tp); // after the request is cleared, tasks run again
    C_WaitTasks();
    EXPECT_EQ(done.load(), 2);
}

struct Flags {
    std::atomic<int> finished[8];
};

void slow_flag(TaskFuncParams tp)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(1 + tp.aux1 % 4));
    static_cast<Flags *>(tp.auxbuf1)->finished[tp.aux1].store(1);
}

TEST(TaskLayer, TwoCallerThreads)
{
    for (int round = 0; round < 20; ++round) {
        Flags f[2];
        for (auto &fl : f)
            for (auto &v : fl.finished)
                v = 0;
        std::atomic<int> ok{0};
        auto caller = [&](int t) {
            TaskFuncParams tp = {};
            tp.auxbuf1 = &f[t];
            for (int i = 0; i < 8; ++i) {
                tp.aux1 = i;
                C_AddTask(slow_flag, tp);
            }
            C_WaitTasks();
            int all = 1;
            for (auto &v : f[t].finished)
                all &= v.load();
            ok += all;
        };
        std::thread a(caller, 0), b(caller, 1);
        a.join();
        b.join();
        ASSERT_EQ(ok.load(), 2) << "round " << round;
    }
}

struct Concurrency {
    std::atomic<int> running{0};
    std::atomic<int> peak{0};
};

void overlapping_task(TaskFuncParams tp)
{
    auto *c = static_cast<Concurrency *>(tp.auxbuf1);
    const int now = c->running.fetch_add(1) + 1;
    int seen = c->peak.load();
    while (now > seen && !c->peak.compare_exchange_weak(seen, now)) {
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
    c->running.fetch_sub(1);
}

// More bands than threads run at most as many at once as the library's thread
// setting says, whatever the machine's core count; a changed setting holds
// from the next pass on, one thread included.
TEST(TaskLayer, BandsRunOnAsManyThreadsAsTheSetting)
{
    const int before = MP_UI_GetIdealThreadCount();
    for (int threads : {3, 1, 2}) {
        MP_UI_SetIdealThreadCount(threads);
        Concurrency c;
        TaskFuncParams tp = {};
        tp.auxbuf1 = &c;
        for (int i = 0; i < 4 * threads + 4; ++i)
            C_AddTask(overlapping_task, tp);
        C_WaitTasks();
        EXPECT_GE(c.peak.load(), 1) << threads;
        EXPECT_LE(c.peak.load(), threads) << threads;
    }
    MP_UI_SetIdealThreadCount(before);
}

// The program's own bands: every row exactly once, for sizes that do not
// divide into the bands and for fewer rows than threads; a cancel request
// skips none of them (a writer needs every row); library tasks started
// before are not waited for.
TEST(TaskLayer, RunBandsCoversEveryRowOnce)
{
    const int threads = MP_UI_GetIdealThreadCount();
    struct SCase {
        int rows, minRows, threads;
        bool cancel;
    } const cases[] = {{1, 1, 8, false},     {7, 1, 8, false},      {8, 1, 8, false},
                       {1001, 64, 8, false}, {4000, 64, 15, false}, {127, 64, 3, false},
                       {63, 64, 8, false},   {997, 16, 5, true},    {0, 1, 8, false}};
    for (const SCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, " << c.minRows << " a band, " << c.threads << " threads");
        MP_UI_SetIdealThreadCount(c.threads);
        MP_UI_SetIsCalculatingCancelRequest(c.cancel ? 1 : 0);
        std::vector<std::atomic<int>> seen(std::size_t(c.rows) + 1);
        std::atomic<int> bands{0};
        std::mutex m;
        std::set<std::thread::id> ids;
        CKernelThreads::RunBands(c.rows, c.minRows, [&](int first, int end) {
            EXPECT_LT(first, end);
            bands.fetch_add(1);
            {
                std::lock_guard<std::mutex> l(m);
                ids.insert(std::this_thread::get_id());
            }
            for (int y = first; y < end; ++y)
                seen[std::size_t(y)].fetch_add(1);
        });
        MP_UI_SetIsCalculatingCancelRequest(0);
        for (int y = 0; y < c.rows; ++y)
            ASSERT_EQ(seen[std::size_t(y)].load(), 1) << "row " << y;
        EXPECT_LE(bands.load(), c.threads);
        EXPECT_LE(int(ids.size()), c.threads);
        if (c.rows >= 2 * c.minRows * c.threads) {
            EXPECT_EQ(bands.load(), c.threads);
        }
    }

    // A library task still running does not hold the bands up.
    MP_UI_SetIdealThreadCount(4);
    std::atomic<bool> release{false};
    TaskFuncParams tp = {};
    tp.auxbuf1 = &release;
    C_AddTask(
        [](TaskFuncParams p) {
            while (!static_cast<std::atomic<bool> *>(p.auxbuf1)->load())
                std::this_thread::yield();
        },
        tp);
    std::atomic<int> rows{0};
    CKernelThreads::RunBands(400, 1, [&](int first, int end) { rows.fetch_add(end - first); });
    EXPECT_EQ(rows.load(), 400);
    release = true;
    C_WaitTasks();
    MP_UI_SetIdealThreadCount(threads);
}

TEST(TaskLayer, TasksRunAfterTheApplicationObjectIsGone)
{
    // Qt's global pool belongs to the application object; after it is destroyed
    // the pool is gone, yet kernels (tests, shutdown work, tools without an
    // application) still post tasks and must get their work done.
    {
        int argc = 1;
        char name[] = "test_tasklayer";
        char *argv[] = {name, nullptr};
        QCoreApplication app(argc, argv);
        std::atomic<int> done{0};
        TaskFuncParams tp = {};
        tp.auxbuf1 = &done;
        for (int i = 0; i < 16; ++i)
            C_AddTask(count_task, tp);
        C_WaitTasks();
        EXPECT_EQ(done.load(), 16);
    }
    ASSERT_EQ(QThreadPool::globalInstance(), nullptr) << "the situation this test is about no longer arises";
    std::atomic<int> done{0};
    TaskFuncParams tp = {};
    tp.auxbuf1 = &done;
    for (int i = 0; i < 300; ++i)
        C_AddTask(count_task, tp);
    C_WaitTasks();
    EXPECT_EQ(done.load(), 300);
    EXPECT_EQ(CKernelThreads::PendingCount(), 0);
}

// The library reaches the layer only through the installed table: every
// entry goes to it, by value; with no table a task runs at once on the
// calling thread (and not while a cancel is requested), the wait returns and
// a progress message is dropped.
struct SRecorder {
    int tasks = 0, waits = 0, messages = 0;
    int lastCategory = 0;
    float lastProgress = 0.0f;
    int lastAux = 0;
};
SRecorder g_recorder;

void record_task(MP_TaskFunc, TaskFuncParams p)
{
    ++g_recorder.tasks;
    g_recorder.lastAux = p.aux1;
}
void record_wait() { ++g_recorder.waits; }
void record_message(int category, float progress)
{
    ++g_recorder.messages;
    g_recorder.lastCategory = category;
    g_recorder.lastProgress = progress;
}

void note_caller(TaskFuncParams tp)
{
    auto *seen = static_cast<std::thread::id *>(tp.auxbuf1);
    *seen = std::this_thread::get_id();
}

TEST(TaskLayerTable, EntriesReachTheInstalledTableOrRunInPlace)
{
    static const MP_TaskLayer recorder{record_task, record_wait, record_message};
    const MP_TaskLayer *engine = MP_SetTaskLayer(&recorder);
    ASSERT_NE(engine, nullptr); // the engine's layer, installed as the program loaded
    g_recorder = {};
    TaskFuncParams tp = {};
    tp.aux1 = 7;
    C_AddTask(count_task, tp);
    C_WaitTasks();
    C_AddMessage(3, 0.25f);
    EXPECT_EQ(g_recorder.tasks, 1);
    EXPECT_EQ(g_recorder.lastAux, 7);
    EXPECT_EQ(g_recorder.waits, 1);
    EXPECT_EQ(g_recorder.messages, 1);
    EXPECT_EQ(g_recorder.lastCategory, 3);
    EXPECT_EQ(g_recorder.lastProgress, 0.25f);

    EXPECT_EQ(MP_SetTaskLayer(nullptr), &recorder);
    std::thread::id seen;
    tp.auxbuf1 = &seen;
    C_AddTask(note_caller, tp);
    EXPECT_EQ(seen, std::this_thread::get_id()); // ran before the post returned
    C_WaitTasks();
    C_AddMessage(3, 0.5f);
    MP_UI_SetIsCalculatingCancelRequest(1);
    seen = std::thread::id();
    C_AddTask(note_caller, tp);
    MP_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(seen, std::thread::id());
    EXPECT_EQ(g_recorder.tasks, 1);
    EXPECT_EQ(g_recorder.messages, 1);

    EXPECT_EQ(MP_SetTaskLayer(engine), nullptr);
}

} // namespace
