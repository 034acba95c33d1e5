// A child process whose address space leaves only a given headroom beside
// what it holds now, so that one more large block cannot be had. The
// sanitizers reserve address space of their own and cannot run under such a
// limit: MP_NO_RLIMIT is defined there and the tests that need the limit are
// left out.
#ifndef MP_ADDRESS_LIMIT_H
#define MP_ADDRESS_LIMIT_H

#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define MP_NO_RLIMIT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define MP_NO_RLIMIT 1
#endif
#endif

namespace mptest {

// Limits the address space to its present size plus `headroom` bytes; a
// child that cannot read its size ends with exit code 3.
inline void limitAddressSpace(rlim_t headroom)
{
    long pages = 0;
    FILE *f = std::fopen("/proc/self/statm", "r");
    if (!f || std::fscanf(f, "%ld", &pages) != 1)
        _exit(3);
    std::fclose(f);
    const rlim_t now = (rlim_t)pages * (rlim_t)sysconf(_SC_PAGESIZE);
    struct rlimit rl = {now + headroom, now + headroom};
    setrlimit(RLIMIT_AS, &rl);
}

} // namespace mptest

#endif
