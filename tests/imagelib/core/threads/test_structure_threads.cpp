// The structure detection called from two threads at once, with different
// pictures, sizes and strengths: each caller's masks are those of the same
// call made alone (the softening's parameter block belongs to the call).
#include "MP_calc.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <thread>
#include <vector>

namespace {

struct SCall {
    int type, width, height;
    float strength;
    uint32_t seed;
};

using Masks = std::array<std::vector<short>, 4>;

Masks Detect(const SCall &c)
{
    std::vector<unsigned short> picture(size_t(c.width) * c.height * 3);
    uint32_t s = c.seed;
    for (unsigned short &v : picture) {
        s = s * 1664525u + 1013904223u;
        v = (unsigned short)(s >> 16);
    }
    Masks m;
    for (auto &plane : m)
        plane.assign(size_t(c.width) * c.height, 0);
    MP_calcStructureDetection(c.type, picture.data(), nullptr, c.width, c.height, m[0].data(), m[1].data(), m[2].data(),
                              m[3].data(), c.strength);
    return m;
}

} // namespace

TEST(StructureThreads, TwoCallsAtOnceGiveWhatEachGivesAlone)
{
    ASSERT_EQ(MP_UI_Init("", 2), 0);
    const SCall calls[2] = {{1, 90, 60, 0.6f, 7u}, {5, 50, 80, 0.3f, 11u}};
    const Masks alone[2] = {Detect(calls[0]), Detect(calls[1])};
    for (int round = 0; round < 4; ++round) {
        Masks together[2];
        std::thread a([&] { together[0] = Detect(calls[0]); });
        std::thread b([&] { together[1] = Detect(calls[1]); });
        a.join();
        b.join();
        for (int i = 0; i < 2; ++i)
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(together[i][k], alone[i][k]) << "call " << i << ", mask " << k << ", round " << round;
    }
}
