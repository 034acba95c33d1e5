/*
 * Lets one publisher run against three reader threads to check that option sets are replaced as a
 * whole and counted by a generation number, and that a reset brings the defaults back. Both tests
 * work on the same static store, so each calls Reset itself.
 */
#include "options/coptionssnapshot.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

// Readers on several threads see only whole sets while the GUI thread
// publishes: every field of one set is derived from the same counter.
TEST(OptionsSnapshot, ReadersNeverSeeAHalfWrittenSet)
{
    COptionsSnapshot::Reset();
    auto make = [](int i) {
        SOptionsSnapshot o;
        o.iProgressChoice = i % 4;
        o.iTifCompression = i % 4;
        o.iPngCompression = i % 4;
        o.fJpgQuality = float(i % 4) / 4.0f;
        o.bJpgOptimize = (i % 4) >= 2;
        o.dUndoSafetyMemGB = double(i % 4);
        return o;
    };
    // A set from make has to be in place before the readers start, because the defaults need not
    // follow the pattern and would count as torn.
    COptionsSnapshot::Publish(make(0));
    std::atomic<bool> stop{false};
    std::atomic<int> torn{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 3; ++t) {
        readers.emplace_back([&] {
            while (!stop.load()) {
                const SOptionsSnapshot o = COptionsSnapshot::Current();
                const int k = o.iProgressChoice;
                if (o.iTifCompression != k || o.iPngCompression != k || o.fJpgQuality != float(k) / 4.0f ||
                    o.bJpgOptimize != (k >= 2) || o.dUndoSafetyMemGB != double(k))
                    ++torn;
            }
        });
    }
    const unsigned long before = COptionsSnapshot::Generation();
    for (int i = 1; i <= 20000; ++i)
        COptionsSnapshot::Publish(make(i));
    stop = true;
    for (auto &r : readers)
        r.join();
    EXPECT_EQ(torn.load(), 0);
    EXPECT_EQ(COptionsSnapshot::Generation(), before + 20000);
    // The last set published is make(20000), and 20000 % 4 is 0.
    EXPECT_EQ(COptionsSnapshot::Current().iTifCompression, 0);
}

TEST(OptionsSnapshot, DefaultsBeforeAnyWindowAndAfterReset)
{
    COptionsSnapshot::Publish(SOptionsSnapshot{false, 0});
    COptionsSnapshot::Reset();
    const SOptionsSnapshot o = COptionsSnapshot::Current();
    EXPECT_TRUE(o.bAutoSafeBox);
    EXPECT_EQ(o.iProgressChoice, 3);
    EXPECT_EQ(o.iUndoAmountIndex, 5);
    EXPECT_FALSE(o.bGammaView);
}
