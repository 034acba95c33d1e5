// Runs a kernel on a one-row picture of 4,000,000 pixels in a child whose
// address space is limited so that the pictures fit but no working picture
// of the same size does: the kernel must answer -1 with the destination and
// the source untouched. Used inside EXPECT_EXIT (exit code 0 on success).
#pragma once
#include "artwork_fixture.h"
#include "mp_address_limit.h"

#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace arttest {

// Limits the child's address space to what it uses now plus 8 MB, so the
// pictures it already holds fit but no further picture of their size does.
inline void limitAddressSpace() { mptest::limitAddressSpace(8u << 20); }

inline void failingAllocChild(MP_KernelFunc k, MP_Params *p, bool inPlace)
{
    const int W = 4000000, H = 1;
    Pic src((size_t)W * 3, 1000), dst((size_t)W * 3, 7);
    MP_UpdateBuffer(1);
    limitAddressSpace();
    const int rc = k(W, H, src.data(), inPlace ? src.data() : dst.data(), 6, 6, p);
    bool untouched = true;
    for (uint16_t v : dst)
        untouched = untouched && v == 7;
    for (uint16_t v : src)
        untouched = untouched && v == 1000;
    _exit(rc == -1 && untouched ? 0 : 1);
}

} // namespace arttest
