// Background threads of the window: lowered under the normal policy, never
// put where a busy machine starves them, and what they start inherits it.
#include "threadpriority.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <thread>

#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

int OwnNiceness()
{
    errno = 0;
    const int n = getpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)));
    return errno == 0 ? n : -100;
}

// The niceness a process started from the calling thread reports.
int ChildNiceness()
{
    FILE *p = popen("nice", "r");
    if (p == nullptr)
        return -100;
    int n = -100;
    if (std::fscanf(p, "%d", &n) != 1)
        n = -100;
    pclose(p);
    return n;
}

} // namespace

TEST(ThreadPriority, LowersOnlyTheCallingThreadAndWhatItStarts)
{
    const int before = OwnNiceness();
    ASSERT_GT(before, -100);
    int policy = -1, lowered = -100, child = -100;
    std::thread worker([&] {
        Platform::LowerCurrentThreadPriority();
        policy = sched_getscheduler(0);
        lowered = OwnNiceness();
        child = ChildNiceness();
    });
    worker.join();
    // Still the normal policy, which gives every runnable thread its share
    // (SCHED_IDLE would wait for a processor with nothing else to do).
    EXPECT_EQ(policy, SCHED_OTHER);
    EXPECT_EQ(lowered, std::max(before, 10));
    EXPECT_EQ(child, lowered);
    // The thread that started the worker is as it was.
    EXPECT_EQ(OwnNiceness(), before);
    EXPECT_EQ(sched_getscheduler(0), SCHED_OTHER);
}
