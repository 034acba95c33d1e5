// The enlargement of small pictures when they are added: the short side is
// brought to 500 pixels only as far as the picture stays within the
// library's size rule (16383 a side, 536870911 pixels).
#include "series_fixture.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <cmath>
#include <cstdio>
#include <sys/resource.h>

using namespace seriestest;

namespace {

[[maybe_unused]] unsigned long long VmSizeBytes()
{
    FILE *f = std::fopen("/proc/self/status", "r");
    if (!f)
        return 0;
    char line[256];
    unsigned long long kb = 0;
    while (std::fgets(line, sizeof line, f)) {
        if (std::sscanf(line, "VmSize: %llu kB", &kb) == 1)
            break;
    }
    std::fclose(f);
    return kb * 1024;
}

} // namespace

TEST(AddRescale, EnlargementStaysWithinTheSizeLimits)
{
    InitLibrary();
    struct SCase {
        unsigned w, h;       // the loaded picture
        unsigned outW, outH; // after the rule
    };
    const SCase cases[] = {
        {1, 2000, 8, 16383},                            // a thin strip: the long side limits the enlargement
        {2000, 1, 16383, 8},    {40, 16000, 40, 16383}, // only 2 % of room
        {300, 400, 500, 667},                           // the ordinary case: short side to 500
        {20, 20000, 20, 20000},                         // already beyond a side limit: not enlarged
        {800, 600, 800, 600},                           // large enough already
    };
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // A picture of gigabytes could not even be allocated under this limit.
    const unsigned long long used = VmSizeBytes();
    rlimit old{};
    getrlimit(RLIMIT_AS, &old);
    if (used > 0) {
        rlimit small = old;
        small.rlim_cur = used + (1ull << 30);
        if (old.rlim_max == RLIM_INFINITY || old.rlim_max >= small.rlim_cur)
            setrlimit(RLIMIT_AS, &small);
    }
#endif
    CExposureSeries series(CExposureSeries::eBatchSeries);
    for (const SCase &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << " x " << c.h);
        FIBITMAP *in = FreeImage_Allocate(int(c.w), int(c.h), 24);
        ASSERT_NE(in, nullptr);
        FIBITMAP *out = series.RescaleFreeImage(in, -1.0f, -1, -1);
        ASSERT_NE(out, nullptr);
        const unsigned ow = FreeImage_GetWidth(out), oh = FreeImage_GetHeight(out);
        EXPECT_EQ(ow, c.outW);
        EXPECT_EQ(oh, c.outH);
        if (ow > c.w || oh > c.h) {
            EXPECT_LE(std::max(ow, oh), 16383u);
            EXPECT_LE(double(ow) * double(oh), 536870911.0);
        }
        FreeImage_Unload(out);
    }
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    setrlimit(RLIMIT_AS, &old);
#endif
}
