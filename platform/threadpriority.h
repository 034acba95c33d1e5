#pragma once
// The priority of background threads that must give way to the window but
// must never wait for a turn that does not come. Qt's idle priority is
// SCHED_IDLE on Linux: such a thread runs only where a processor has
// nothing else to do, so on a busy machine it (and a process it starts,
// which inherits its scheduling) can wait for minutes.

namespace Platform {

// Lowers the calling thread's share of the processor (a higher niceness
// under the normal policy): it still runs whenever it is due, behind the
// window's threads. Processes the thread starts from then on take the same
// niceness. Does nothing where the system refuses.
void LowerCurrentThreadPriority();

} // namespace Platform
