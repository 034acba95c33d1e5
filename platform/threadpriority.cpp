#include "threadpriority.h"

#include <cerrno>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Platform {

void LowerCurrentThreadPriority()
{
    // On Linux the niceness belongs to the thread: PRIO_PROCESS with the
    // thread's own id changes this thread alone.
    constexpr int kBackgroundNiceness = 10;
    const id_t thread = id_t(syscall(SYS_gettid));
    errno = 0;
    const int now = getpriority(PRIO_PROCESS, thread);
    if (errno == 0 && now < kBackgroundNiceness)
        (void)setpriority(PRIO_PROCESS, thread, kBackgroundNiceness);
}

} // namespace Platform
