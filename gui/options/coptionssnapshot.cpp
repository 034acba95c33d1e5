/*
 * Keeps one option set and a publish counter behind a single mutex.
 */
#include "coptionssnapshot.h"

#include <mutex>

namespace {

std::mutex &Lock()
{
    static std::mutex mutex;
    return mutex;
}

SOptionsSnapshot &Stored()
{
    static SOptionsSnapshot stored;
    return stored;
}

unsigned long &StoredGeneration()
{
    static unsigned long generation = 0;
    return generation;
}

} // namespace

SOptionsSnapshot COptionsSnapshot::Current()
{
    std::lock_guard<std::mutex> guard(Lock());
    // The copy is complete before the guard releases the lock.
    return Stored();
}

void COptionsSnapshot::Publish(const SOptionsSnapshot &options)
{
    std::lock_guard<std::mutex> guard(Lock());
    Stored() = options;
    ++StoredGeneration();
}

// Counts as a publish, so the generation rises. It must not take the lock itself, as Publish()
// does and the mutex is not recursive.
void COptionsSnapshot::Reset() { Publish(SOptionsSnapshot()); }

unsigned long COptionsSnapshot::Generation()
{
    std::lock_guard<std::mutex> guard(Lock());
    return StoredGeneration();
}
