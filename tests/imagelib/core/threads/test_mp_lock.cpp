// Two threads run library operations at the same time. Each operation holds the
// library lock, takes the one scratch buffer, fans out over the task layer and
// copies its result into a texture slot; without the lock the two would write
// into each other's scratch rows. Run under ThreadSanitizer as well.
#include "MP_calc.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace {

struct FillVars {
    uint16_t *plane;
    int width;
    uint32_t seed;
};

uint16_t expectedValue(uint32_t seed, int x, int y)
{
    return uint16_t((seed * 2654435761u + uint32_t(y) * 40503u + uint32_t(x) * 977u) >> 7);
}

// One band of rows of the scratch plane, as a kernel task writes it.
void fillRows(TaskFuncParams p)
{
    const FillVars *v = static_cast<const FillVars *>(p.vars);
    for (int y = p.y_start; y < p.y_end; ++y)
        for (int x = 0; x < v->width; ++x)
            v->plane[size_t(y) * v->width + x] = expectedValue(v->seed, x, y);
}

// A small library operation: scratch plane filled by tasks in row bands,
// copied into texture slot `slot`, then checked. Returns the wrong pixels.
int runOperation(int slot, int width, int height, uint32_t seed)
{
    MP_LibGuard guard;
    const size_t bytes = size_t(width) * height * sizeof(uint16_t);
    uint16_t *plane = static_cast<uint16_t *>(MP_UpdateBuffer(bytes));
    if (!plane)
        return -1;

    FillVars vars{plane, width, seed};
    const int bands = MP_UI_GetIdealThreadCount();
    TaskFuncParams tp{};
    tp.vars = &vars;
    tp.x_start = 0;
    tp.x_end = width;
    int start = 0;
    for (int j = 1; j <= bands; ++j) {
        int end = int(float(j) * float(height) / float(bands));
        if (end > height)
            end = height;
        if (end <= start)
            continue;
        tp.y_start = start;
        tp.y_end = end;
        C_AddTask(fillRows, tp);
        start = end;
    }
    C_WaitTasks();
    std::this_thread::yield(); // widen the window another operation would need

    MP_UI_AllocTextureData(slot, width, height, 2, 0);
    uint16_t *tex = static_cast<uint16_t *>(MP_UI_GetTexturePointer(slot));
    if (!tex)
        return -1;
    std::memcpy(tex, plane, bytes);

    int wrong = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            wrong += tex[size_t(y) * width + x] != expectedValue(seed, x, y);
    MP_UI_FreeTextureData(slot);
    return wrong;
}

TEST(LibraryLock, TwoThreadsRunOperationsAtOnce)
{
    ASSERT_EQ(MP_UI_Init("", 4), 0);
    constexpr int kRounds = 150;
    std::atomic<int> wrongA{0}, wrongB{0};

    // Mostly one size, so both operations would write the same scratch block,
    // and now and then a larger one, so the block is also replaced under the
    // other operation's feet if the lock did not hold.
    std::thread a([&] {
        for (int i = 0; i < kRounds; ++i)
            wrongA += runOperation(10, 160, i % 8 == 0 ? 150 : 120, 1000u + i);
    });
    std::thread b([&] {
        for (int i = 0; i < kRounds; ++i) {
            wrongB += runOperation(11, 160, i % 9 == 0 ? 170 : 120, 5000u + i);
            if (i % 10 == 0) {
                MP_ClearBuffer();
                // Settings are polled without the lock.
                MP_UI_SetGlobalCalculationProgress(float(i) / kRounds);
            }
        }
    });
    for (int i = 0; i < 200; ++i)
        (void)MP_UI_GetGlobalCalculationProgress();
    a.join();
    b.join();

    EXPECT_EQ(wrongA.load(), 0);
    EXPECT_EQ(wrongB.load(), 0);
    MP_UI_Release();
}

TEST(LibraryLock, InitAndReleaseSerialiseWithOperations)
{
    ASSERT_EQ(MP_UI_Init("", 2), 0);
    std::atomic<int> wrong{0};
    std::thread worker([&] {
        for (int i = 0; i < 60; ++i)
            wrong += runOperation(20, 32, 24, 77u + i);
    });
    for (int i = 0; i < 5; ++i) {
        MP_UI_Release();
        EXPECT_EQ(MP_UI_Init("", 2), 0);
    }
    worker.join();
    EXPECT_EQ(wrong.load(), 0);
    MP_UI_Release();
}

} // namespace
