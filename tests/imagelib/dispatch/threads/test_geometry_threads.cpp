// The selective geometry prepared from two threads in turn. A kernel run twice
// on one record prepares its geometry row twice and must transform it once;
// a preparation of another record on another thread in between (the preview
// beside a batch) must not change that. Each thread's rows and opacities are
// compared with the same calls made by one thread alone. Run under
// ThreadSanitizer as well.
#include "MP_calc.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

const int kW = 64, kH = 40, kRow = 4;

std::unique_ptr<MP_Params> Record(const std::vector<std::vector<float>> &sets)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    for (size_t i = 0; i < sets.size(); ++i)
        std::memcpy(p->p[kRow] + 8 * i, sets[i].data(), 8 * sizeof(float));
    p->geometry_needed = int(sets.size());
    return p;
}

// What one caller sees: its row and its opacities after each of its two
// preparations.
struct SSeen {
    std::vector<float> row[2];
    std::vector<float> opacity[2];
    int needed[2] = {0, 0};
};

void Look(MP_Params *p, SSeen &seen, int step)
{
    seen.row[step].assign(p->p[kRow], p->p[kRow] + MP_MAX_PARAMETERSETS);
    seen.needed[step] = p->geometry_needed;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            seen.opacity[step].push_back(MP_calcGeometryMethodOpacity(x, y, kW, kH, kRow, p));
}

SSeen Alone(const std::vector<std::vector<float>> &sets)
{
    auto p = Record(sets);
    SSeen seen;
    for (int step = 0; step < 2; ++step) {
        MP_calcPrepareGeometry(kW, kH, kRow, p.get());
        Look(p.get(), seen, step);
    }
    return seen;
}

void ExpectSame(const SSeen &a, const SSeen &b, const char *who)
{
    for (int step = 0; step < 2; ++step) {
        EXPECT_EQ(a.row[step], b.row[step]) << who << ", preparation " << step + 1;
        EXPECT_EQ(a.opacity[step], b.opacity[step]) << who << ", preparation " << step + 1;
        EXPECT_EQ(a.needed[step], b.needed[step]) << who << ", preparation " << step + 1;
    }
}

const std::vector<std::vector<float>> kFirst = {{1, 0.2f, 0.3f, 1.0f, 0.5f, 0.8f, 0.5f, 0.5f}};
const std::vector<std::vector<float>> kSecond = {{1, 0.4f, 0.2f, 0.3f, 0.7f, 1.0f, 0.3f, 0.6f},
                                                 {2, 0.1f, 0.1f, 0.5f, 0.5f, 0.6f, 0.3f, 0.6f}};

} // namespace

TEST(GeometryThreads, TwoCallersInTurnSeeWhatEachSeesAlone)
{
    ASSERT_EQ(MP_UI_Init("", 2), 0);
    const SSeen first = Alone(kFirst), second = Alone(kSecond);
    // Alone, the second preparation finds the row prepared and leaves it.
    ASSERT_EQ(first.row[0], first.row[1]);
    ASSERT_EQ(second.row[0], second.row[1]);

    // The turns: first, second, first, second; each thread looks at its
    // record before it hands the turn on.
    std::mutex m;
    std::condition_variable cv;
    int turn = 0;
    SSeen seen[2];
    auto caller = [&](int who) {
        auto p = Record(who == 0 ? kFirst : kSecond);
        for (int step = 0; step < 2; ++step) {
            std::unique_lock<std::mutex> lock(m);
            cv.wait(lock, [&] { return turn == 2 * step + who; });
            MP_calcPrepareGeometry(kW, kH, kRow, p.get());
            Look(p.get(), seen[who], step);
            ++turn;
            cv.notify_all();
        }
    };
    std::thread a(caller, 0), b(caller, 1);
    a.join();
    b.join();
    ExpectSame(seen[0], first, "first caller");
    ExpectSame(seen[1], second, "second caller");
}
