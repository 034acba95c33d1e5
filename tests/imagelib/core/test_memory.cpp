// Scratch buffer, texture slots, time base, system queries and size rules.
#include "MP_calc.h"
#include "core/mp_core.h"
#include "core/mp_settings.h"

#include <gtest/gtest.h>

#include <sys/statvfs.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

// Failed allocations are part of what is tested: the address-sanitizer run
// must hand back null for an impossible request instead of stopping.
extern "C" __attribute__((weak)) const char *__asan_default_options() { return "allocator_may_return_null=1"; }

namespace {

// Larger than any machine can give, and above the sanitizer's own limit.
const size_t kImpossible = size_t(1) << 62;

class ScratchBuffer : public ::testing::Test {
protected:
    void SetUp() override { MP_ClearBuffer(); }
    void TearDown() override { MP_ClearBuffer(); }
};

TEST_F(ScratchBuffer, GrowsOnlyAndKeepsItsBlock)
{
    EXPECT_EQ(MP_UpdateBuffer(0), nullptr); // nothing asked of an empty buffer

    void *p = MP_UpdateBuffer(100);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(MP_buffer_size, 100u);
    EXPECT_EQ(MP_UpdateBuffer(50), p);
    EXPECT_EQ(MP_UpdateBuffer(100), p);
    EXPECT_EQ(MP_buffer_size, 100u);

    unsigned char *q = static_cast<unsigned char *>(MP_UpdateBuffer(4096));
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(MP_buffer_size, 4096u);
    q[4095] = 7; // the whole requested size is usable

    MP_ClearBuffer();
    EXPECT_EQ(MP_buffer, nullptr);
    EXPECT_EQ(MP_buffer_size, 0u);
    MP_ClearBuffer(); // twice is harmless
}

// The kernels' scratch slots: each grows only and keeps its block for
// smaller or equal requests, slots are independent, an unknown slot or an
// impossible size gives null (and the next request tries again), and
// MP_ClearBuffer empties them all.
TEST_F(ScratchBuffer, SlotsGrowOnlyAndAreFreedByClearBuffer)
{
    EXPECT_EQ(MP_ScratchSlot(-1, 10), nullptr);
    EXPECT_EQ(MP_ScratchSlot(MP_SCRATCH_SLOTS, 10), nullptr);

    void *a = MP_ScratchSlot(0, 1000);
    void *b = MP_ScratchSlot(1, 1000);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(MP_ScratchSlot(0, 500), a);
    EXPECT_EQ(MP_ScratchSlot(0, 1000), a);
    EXPECT_NE(MP_ScratchSlot(0, 0), nullptr);
    unsigned char *c = static_cast<unsigned char *>(MP_ScratchSlot(0, 1 << 20));
    ASSERT_NE(c, nullptr);
    c[(1 << 20) - 1] = 3;                  // the whole requested size is usable
    EXPECT_EQ(MP_ScratchSlot(1, 1000), b); // the other slot kept its block

    EXPECT_EQ(MP_ScratchSlot(1, kImpossible), nullptr);
    void *again = MP_ScratchSlot(1, 64);
    EXPECT_NE(again, nullptr);

    // the shared buffer and the slots are separate blocks
    void *shared = MP_UpdateBuffer(1000);
    ASSERT_NE(shared, nullptr);
    EXPECT_NE(shared, MP_ScratchSlot(0, 10));

    MP_ClearBuffer();
    EXPECT_EQ(MP_buffer, nullptr);
    for (int s = 0; s < MP_SCRATCH_SLOTS; ++s) {
        unsigned char *m = static_cast<unsigned char *>(MP_ScratchSlot(s, 32));
        ASSERT_NE(m, nullptr) << s;
        m[31] = 1;
    }
    MP_UI_Release(); // release frees them as well (checked by the leak sanitizer)
}

TEST_F(ScratchBuffer, FailedRequestLeavesItEmptyAndLaterRequestsTryAgain)
{
    ASSERT_NE(MP_UpdateBuffer(1000), nullptr);
    EXPECT_EQ(MP_UpdateBuffer(kImpossible), nullptr);
    EXPECT_EQ(MP_buffer, nullptr);
    EXPECT_EQ(MP_buffer_size, 0u);

    // Not sticky: a smaller request allocates anew, also one below the old size.
    void *p = MP_UpdateBuffer(500);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(MP_buffer_size, 500u);
    EXPECT_EQ(MP_UpdateBuffer(kImpossible), nullptr);
    EXPECT_NE(MP_UpdateBuffer(10), nullptr);
}

class TextureSlots : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_UI_FreeTexturesData();
        MP_UI_InitTexturesData();
    }
    void TearDown() override { MP_UI_FreeTexturesData(); }
};

TEST_F(TextureSlots, IndicesOutsideTheTableAreRefused)
{
    for (int i : {-1, 1024, 5000, -100000}) {
        MP_UI_SetTextureNeeded(i, 1);
        EXPECT_EQ(MP_UI_GetTextureNeeded(i), 0) << i;
        EXPECT_EQ(MP_UI_GetTexturePointer(i), nullptr) << i;
        EXPECT_EQ(MP_UI_GetTextureSizeX(i), -1) << i;
        EXPECT_EQ(MP_UI_GetTextureSizeY(i), -1) << i;
        EXPECT_EQ(MP_UI_GetTextureTyp(i), -1) << i;
        EXPECT_EQ(MP_UI_GetTextureItemsize(i), -1) << i;
        MP_UI_AllocTextureData(i, 8, 8, 6, 0);
        MP_UI_FreeTextureData(i);
        void *block = malloc(16);
        MP_UI_SetTextureData(i, 2, 2, block, 3); // refused: still ours to free
        free(block);
    }
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
    for (int i = 0; i < 1024; ++i)
        ASSERT_EQ(MP_UI_GetTextureNeeded(i), 0) << i;
}

TEST_F(TextureSlots, AllocateFreeAndCountMemory)
{
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
    MP_UI_SetTextureNeeded(3, 1);
    EXPECT_EQ(MP_UI_GetTextureNeeded(3), 1);

    MP_UI_AllocTextureData(3, 512, 512, 6, 1);
    ASSERT_NE(MP_UI_GetTexturePointer(3), nullptr);
    EXPECT_EQ(MP_UI_GetTextureSizeX(3), 512);
    EXPECT_EQ(MP_UI_GetTextureSizeY(3), 512);
    EXPECT_EQ(MP_UI_GetTextureItemsize(3), 6);
    EXPECT_EQ(MP_UI_GetTextureTyp(3), 1);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 1572864.0);

    MP_UI_AllocTextureData(1023, 10, 20, 3, 0);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 1572864.0 + 600.0);

    // Reallocating a slot replaces its block; a size that cannot be allocated
    // leaves the slot empty.
    MP_UI_AllocTextureData(3, 4, 4, 6, 0);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 96.0 + 600.0);
    MP_UI_AllocTextureData(3, -4, 4, 6, 0);
    EXPECT_EQ(MP_UI_GetTexturePointer(3), nullptr);
    MP_UI_AllocTextureData(3, 2000000000, 2000000000, 6, 0);
    EXPECT_EQ(MP_UI_GetTexturePointer(3), nullptr);

    MP_UI_FreeTextureData(1023);
    EXPECT_EQ(MP_UI_GetTexturePointer(1023), nullptr);
    EXPECT_EQ(MP_UI_GetTextureSizeX(1023), -1);
    EXPECT_EQ(MP_UI_GetTextureTyp(1023), -1);
    EXPECT_EQ(MP_UI_GetTextureItemsize(1023), 0);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
    EXPECT_EQ(MP_UI_GetTextureNeeded(3), 1); // freeing keeps the flag
}

// A deferred slot costs nothing until read; its first reader (any getter, on
// any thread, also one of several at once) fills it exactly once.
TEST_F(TextureSlots, DeferredSlotIsFilledOnceByItsFirstReader)
{
    std::atomic<int> fills{0};
    MP_DeferTextureData(9, 64, 32, 6, 1, [&fills](void *dst) {
        ++fills;
        std::this_thread::sleep_for(std::chrono::milliseconds(20)); // the other readers arrive meanwhile
        auto *v = static_cast<uint16_t *>(dst);
        for (int i = 0; i < 64 * 32 * 3; ++i)
            v[i] = (uint16_t)i;
        return true;
    });
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
    EXPECT_EQ(fills.load(), 0);

    std::vector<std::thread> readers;
    std::vector<const void *> seen(4, nullptr);
    for (int t = 0; t < 4; ++t)
        readers.emplace_back([t, &seen] { seen[t] = MP_UI_GetTexturePointer(9); });
    for (std::thread &r : readers)
        r.join();
    EXPECT_EQ(fills.load(), 1);
    ASSERT_NE(seen[0], nullptr);
    for (const void *p : seen)
        EXPECT_EQ(p, seen[0]);
    EXPECT_EQ(static_cast<const uint16_t *>(seen[0])[100], 100);
    EXPECT_EQ(MP_UI_GetTextureSizeX(9), 64);
    EXPECT_EQ(MP_UI_GetTextureSizeY(9), 32);
    EXPECT_EQ(MP_UI_GetTextureItemsize(9), 6);
    EXPECT_EQ(MP_UI_GetTextureTyp(9), 1);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 64.0 * 32.0 * 6.0);
    EXPECT_EQ(fills.load(), 1);
}

TEST_F(TextureSlots, DeferredSlotWhoseFillFailsIsEmpty)
{
    MP_DeferTextureData(9, 16, 16, 3, 0, [](void *) { return false; });
    EXPECT_EQ(MP_UI_GetTextureSizeX(9), -1);
    EXPECT_EQ(MP_UI_GetTexturePointer(9), nullptr);
    EXPECT_EQ(MP_UI_GetTextureItemsize(9), 0);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
}

// Whatever is put into a slot or taken out of it before the first read
// replaces the pending fill, which then never runs.
TEST_F(TextureSlots, SettersReplaceAPendingFill)
{
    int fills = 0;
    auto fill = [&fills](void *) {
        ++fills;
        return true;
    };
    MP_DeferTextureData(1, 8, 8, 6, 1, fill);
    MP_UI_FreeTextureData(1);
    MP_DeferTextureData(2, 8, 8, 6, 1, fill);
    MP_UI_AllocTextureData(2, 4, 4, 3, 0);
    MP_DeferTextureData(3, 8, 8, 6, 1, fill);
    void *block = malloc(2 * 2 * 3);
    MP_UI_SetTextureData(3, 2, 2, block, 3);
    MP_DeferTextureData(6, 0, 8, 6, 1, fill); // nothing to fill
    MP_DeferTextureData(7, 8, 8, 6, 1, fill);
    MP_DeferTextureData(7, 8, 8, 6, 1, nullptr); // a slot deferred again loses the first fill
    EXPECT_EQ(MP_UI_GetTexturePointer(1), nullptr);
    EXPECT_EQ(MP_UI_GetTextureSizeX(2), 4);
    EXPECT_EQ(MP_UI_GetTexturePointer(3), block);
    EXPECT_EQ(MP_UI_GetTexturePointer(6), nullptr);
    EXPECT_EQ(MP_UI_GetTexturePointer(7), nullptr);

    MP_DeferTextureData(4, 8, 8, 6, 1, fill);
    MP_UI_FreeTexturesData();
    MP_DeferTextureData(5, 8, 8, 6, 1, fill);
    MP_UI_InitTexturesData();
    EXPECT_EQ(MP_UI_GetTexturePointer(4), nullptr);
    EXPECT_EQ(MP_UI_GetTexturePointer(5), nullptr);
    EXPECT_EQ(fills, 0);
}

TEST_F(TextureSlots, HandedInBlockIsOwnedAndReplacesTheOldOne)
{
    MP_UI_AllocTextureData(7, 8, 8, 6, 1);
    void *first = malloc(2 * 2 * 3);
    // The allocated block is released when the slot takes the new one (the
    // sanitizer run reports it otherwise).
    MP_UI_SetTextureData(7, 2, 2, first, 3);
    EXPECT_EQ(MP_UI_GetTexturePointer(7), first);
    EXPECT_EQ(MP_UI_GetTextureSizeX(7), 2);
    EXPECT_EQ(MP_UI_GetTextureItemsize(7), 3);
    EXPECT_EQ(MP_UI_GetTextureTyp(7), 1); // kind untouched
    EXPECT_EQ(MP_UI_GetTextureMemory(), 12.0);

    // Handing in the block the slot already holds must not free it.
    MP_UI_SetTextureData(7, 2, 1, first, 3);
    EXPECT_EQ(MP_UI_GetTexturePointer(7), first);
    static_cast<unsigned char *>(first)[5] = 1;

    void *second = malloc(3 * 3 * 3);
    MP_UI_SetTextureData(7, 3, 3, second, 3);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 27.0);
    // TearDown frees `second` through the slot.
}

TEST(ImageSize, OversizedPicturesAreHalved)
{
    struct Case {
        int w, h, outW, outH, mode;
    };
    const Case cases[] = {
        {40000, 30000, 10000, 7500, 4},  {30000, 30000, 15000, 15000, 2}, {16384, 100, 8192, 50, 2},
        {16383, 16383, 16383, 16383, 1}, {500, 10, 500, 10, 1},           {100000, 1, 12500, 0, 8},
    };
    for (const Case &c : cases) {
        MP_UI_SetImageSizeMode(77);
        unsigned w = c.w, h = c.h;
        MP_UI_CalcImageSize(w, h, &w, &h); // outputs may be the inputs' variables
        EXPECT_EQ(w, unsigned(c.outW)) << c.w << "x" << c.h;
        EXPECT_EQ(h, unsigned(c.outH)) << c.w << "x" << c.h;
        EXPECT_EQ(MP_UI_GetImageSizeMode(), c.mode) << c.w << "x" << c.h;

        int sw = 0, sh = 0;
        MP_UI_CalcImageSizeSigned(c.w, c.h, &sw, &sh);
        EXPECT_EQ(sw, c.outW);
        EXPECT_EQ(sh, c.outH);
    }
    // Small pictures are returned as they are and leave the mode alone.
    MP_UI_SetImageSizeMode(4);
    int w = 300, h = 200;
    MP_UI_CalcImageSizeSigned(w, h, &w, &h);
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 200);
    EXPECT_EQ(MP_UI_GetImageSizeMode(), 4);
    MP_UI_SetImageSizeMode(1);
}

TEST(PreviewBudget, FitsThePictureIntoTheMegapixels)
{
    struct Case {
        float w, h, mp, outW, outH, factor;
    };
    const Case cases[] = {
        {4000, 3000, 1.0f, 1154, 865, 0.28864497f},
        {6000, 4000, 1.0f, 1224, 816, 0.20404929f},
        {800, 600, 1.0f, 800, 600, 1.0f},
        {1000, 1000, 1.0f, 1000, 1000, 1.0f},
    };
    for (const Case &c : cases) {
        MP_UI_SetPreviewScalingFactor(0.5f);
        float w = 0, h = 0, f = 0;
        MP_UI_calcPreviewResolution(c.w, c.h, c.mp, &w, &h, &f);
        EXPECT_EQ(w, c.outW) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.outH) << c.w << "x" << c.h;
        EXPECT_EQ(f, c.factor) << c.w << "x" << c.h;
        EXPECT_EQ(MP_UI_GetPreviewScalingFactor(), c.factor);
    }

    // Factor output is optional; the stored factor is still set.
    float w = 0, h = 0;
    MP_UI_calcPreviewResolution(4000, 3000, 0.1f, &w, &h, nullptr);
    EXPECT_LE(w * h, 100000.0f);
    EXPECT_NEAR(MP_UI_GetPreviewScalingFactor(), w / 4000.0f, 1e-3f);

    // A budget nothing fits into ends at the smallest step, without looping on.
    MP_UI_calcPreviewResolution(INFINITY, 3000, 1.0f, &w, &h, nullptr);
    EXPECT_TRUE(std::isfinite(h));
    MP_UI_SetPreviewScalingFactor(1.0f);
}

TEST(PreviewBudget, ScaleBetweenResolutions)
{
    EXPECT_FLOAT_EQ(MP_UI_GetPreviewScalingFactorFromResolution(4000, 3000, 1000, 750), 0.25f);
    EXPECT_FLOAT_EQ(MP_UI_GetPreviewScalingFactorFromResolution(3000, 4000, 1000, 500), 0.25f);
    EXPECT_FLOAT_EQ(MP_UI_GetPreviewScalingFactorFromResolution(0, 0, 1000, 750), 1.0f);
}

TEST(SystemQueries, PossibleThreadsFromMemory)
{
    EXPECT_EQ(MP_UI_getPossibleThreadsFromMemorySize(16, 16, 6), 32);
    // Far more than any machine has: already the first probe fails.
    EXPECT_EQ(MP_UI_getPossibleThreadsFromMemorySize(2000000000, 2000000000, 6), 1);
    EXPECT_EQ(MP_UI_getPossibleThreadsFromMemorySize(-5, 100, 6), 32);
    // 2^30 x 2^30 x 16 bytes is 2^64: a product that wraps to 0 in 64 bits
    // must not read as a tiny picture that fits 32 times.
    EXPECT_EQ(MP_UI_getPossibleThreadsFromMemorySize(1 << 30, 1 << 30, 16), 1);
    // k x n + 65536 wraps for k = 2 here (n = 2^63).
    EXPECT_EQ(MP_UI_getPossibleThreadsFromMemorySize(1 << 30, 1 << 30, 8), 1);
}

TEST(SystemQueries, DiskAndMemory)
{
    double total = 0, free = 0;
    MP_UI_GetDiskSpaceInformationInGB("/nonexistent/folder/below", &total, &free);
    EXPECT_EQ(total, -1.0);
    EXPECT_EQ(free, -1.0);
    MP_UI_GetDiskSpaceInformationInGB(nullptr, &total, &free);
    EXPECT_EQ(total, -1.0);

    MP_UI_GetDiskSpaceInformationInGB("/tmp", &total, &free);
    EXPECT_GT(total, 0.0);
    EXPECT_GE(free, 0.0);
    EXPECT_LE(free, total);

    float totalMB = 0, usableMB = 0;
    MP_UI_GetMemoryInformation(&totalMB, &usableMB);
    EXPECT_GT(totalMB, 0.0f);
    EXPECT_GE(usableMB, 1024.0f);
    if (totalMB >= 2048.0f) {
        EXPECT_LT(usableMB, totalMB);
    }
    MP_UI_GetMemoryInformation(nullptr, nullptr);
}

// The free space is what the user may write: statvfs's f_bavail, not
// f_bfree, which counts the blocks a file system keeps for root (5 % of an
// ext4 volume by default). Other programs write meanwhile, so the answer
// must lie between two samples taken around it.
TEST(SystemQueries, FreeDiskSpaceIsWhatTheUserMayWrite)
{
    const double gib = 1024.0 * 1024.0 * 1024.0;
    const char *tmp = std::getenv("TMPDIR");
    for (const char *path : {"/tmp", ".", tmp != nullptr ? tmp : "/"}) {
        struct statvfs before;
        struct statvfs after;
        ASSERT_EQ(statvfs(path, &before), 0) << path;
        double total = 0, free = 0;
        MP_UI_GetDiskSpaceInformationInGB(path, &total, &free);
        ASSERT_EQ(statvfs(path, &after), 0) << path;
        const double a = double(before.f_bavail) * double(before.f_frsize) / gib;
        const double b = double(after.f_bavail) * double(after.f_frsize) / gib;
        const double slack = 1.0 / 64.0; // 16 MiB written by others meanwhile
        EXPECT_GE(free, std::min(a, b) - slack) << path;
        EXPECT_LE(free, std::max(a, b) + slack) << path;
        EXPECT_DOUBLE_EQ(total, double(before.f_blocks) * double(before.f_frsize) / gib) << path;
    }
}

TEST(Time, DifferencesAreMilliseconds)
{
    const double t0 = MP_UI_GetActualTime();
    MP_UI_SetTime();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const double d = MP_UI_CalcTimeDifference(t0);
    EXPECT_GE(d, 29.0);
    EXPECT_LT(d, 30000.0); // milliseconds, not microseconds
    EXPECT_GE(MP_UI_GetTimeDifference(), 29.0);
}

} // namespace
