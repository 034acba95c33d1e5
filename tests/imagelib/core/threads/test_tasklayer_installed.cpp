// The library's table of task-layer entries in a program that links the
// engine's task layer and calls nothing of it by name: the layer has
// installed itself before the first test, and the library's tasks run on its
// pool, not on the calling thread.
#include "MP_calc.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

struct SRun {
    std::atomic<int> count{0};
    std::atomic<int> elsewhere{0};
    std::thread::id caller;
};

void note_thread(TaskFuncParams tp)
{
    auto *run = static_cast<SRun *>(tp.auxbuf1);
    if (std::this_thread::get_id() != run->caller)
        run->elsewhere.fetch_add(1);
    run->count.fetch_add(1);
}

TEST(TaskLayerTable, TheEnginesLayerIsInstalledAsTheProgramLoads)
{
    const MP_TaskLayer *installed = MP_SetTaskLayer(nullptr);
    MP_SetTaskLayer(installed);
    ASSERT_NE(installed, nullptr);
    EXPECT_NE(installed->add_task, nullptr);
    EXPECT_NE(installed->wait_tasks, nullptr);
    EXPECT_NE(installed->add_message, nullptr);

    SRun run;
    run.caller = std::this_thread::get_id();
    TaskFuncParams tp = {};
    tp.auxbuf1 = &run;
    for (int i = 0; i < 8; ++i)
        C_AddTask(note_thread, tp);
    C_WaitTasks();
    EXPECT_EQ(run.count.load(), 8);
    EXPECT_EQ(run.elsewhere.load(), 8);
}

} // namespace
