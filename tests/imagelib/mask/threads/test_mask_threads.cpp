// Brush generation, commits and a mask operator from two threads at once.
#include "MP_calc.h"
#include "mp_test_pictures.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using Map = std::vector<uint16_t>;
using mptest::Pic48;

class MaskThreads : public ::testing::Test
{
    mptest::SettingScope<MP_UI_GetShowExecuteKernelOutput, MP_UI_SetShowExecuteKernelOutput> quiet_{0};
};

// Brush generation, commits and a mask operator from two threads at once: the
// library lock keeps the shared stamp, task blocks and tables to one caller,
// so each thread gets what it gets alone.
TEST_F(MaskThreads, TwoThreadsAtOnceGetTheirOwnResults)
{
    const int w = 300, h = 200;
    const Pic48 pic = mptest::randomPic(w, h, 41);
    auto paint = [&](Map &m) {
        for (int k = 0; k < 8; ++k) {
            Pic48 in = pic;
            MP_UI_CalcSPBrush(2, 40 + k * 20, 100, w, h, in.data(), 0.1f, 1.0f, 0.0f, 0.0f);
            MP_UI_AddSPBrushToMask(40 + k * 20, 100, w, h, m.data());
        }
    };
    auto operate = [&](Map &out) {
        auto p = mptest::zeroedParams();
        p->previewscalingfactor = 1.0f;
        p->p[0][0] = 0.4f;
        p->p[2][0] = 0.5f;
        for (int k = 0; k < 4; ++k) {
            Pic48 in = pic;
            MP_LibGuard lock; // the set and the kernel as one operation
            MP_FXMaskBufferCreate(w, h);
            MP_calcPixelMaskLuminance(w, h, in.data(), in.data(), 6, 6, p.get());
            out.assign(MP_FXMaskBufferGetMask(), MP_FXMaskBufferGetMask() + size_t(w) * h);
            MP_FXMaskBufferFree();
        }
    };
    Map paintedAlone(size_t(w) * h, 0), maskAlone;
    paint(paintedAlone);
    operate(maskAlone);
    Map painted(size_t(w) * h, 0), mask;
    std::thread a([&] { paint(painted); });
    std::thread b([&] { operate(mask); });
    a.join();
    b.join();
    EXPECT_EQ(paintedAlone, painted);
    EXPECT_EQ(maskAlone, mask);
}

} // namespace
