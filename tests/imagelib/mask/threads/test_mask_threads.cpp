// Brush generation, commits and a mask operator from two threads at once.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "mp_test_pictures.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace {

using Map = std::vector<uint16_t>;
using mptest::Pic48;

class MaskThreads : public ::testing::Test {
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
            EXPECT_EQ(MP_calcPixelMaskLuminance(w, h, in.data(), in.data(), 6, 6, p.get()), MP_OK);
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

// The effects engine from two threads at once, each with its own record and
// pictures, against a brush stamp on a third: the lock keeps the engine's
// task records, scratch and tables to one caller at a time.
TEST_F(MaskThreads, EffectsEngineFromTwoThreads)
{
    const int w = 160, h = 120;
    struct Job {
        Pic48 hdr, src, dst;
        std::vector<Map> masks;
        SSePa_Data d;
    };
    auto make = [&](unsigned seed) {
        auto j = std::make_unique<Job>();
        j->hdr = mptest::randomPic(w, h, seed);
        j->src = mptest::randomPic(w, h, seed + 1);
        j->dst = j->src;
        j->masks.reserve(14);
        j->d.iImageWidth = j->d.iMaskWidth = w;
        j->d.iImageHeight = j->d.iMaskHeight = h;
        j->d.pHDRImage = j->hdr.data();
        j->d.pSourceImage = j->src.data();
        j->d.pDestImage = j->dst.data();
        for (int s = 0; s < 14; ++s) {
            j->masks.push_back(mptest::randomValues<uint16_t>(size_t(w) * h, seed + 10 + s));
            j->d.pStandardMask[s] = j->masks.back().data();
            j->d.bStandardActive[s] = 1;
            j->d.fStandardIntensity[s] = 0.4f;
        }
        return j;
    };
    auto render = [&](Job &j) {
        for (int k = 0; k < 3; ++k) {
            j.dst = j.src;
            j.d.pDestImage = j.dst.data();
            ASSERT_EQ(0, MP_UI_CalcSPEffects(&j.d));
        }
    };
    auto a1 = make(3), b1 = make(5), a2 = make(3), b2 = make(5);
    render(*a1);
    render(*b1);
    const Pic48 pic = mptest::randomPic(w, h, 9);
    std::thread ta([&] { render(*a2); });
    std::thread tb([&] { render(*b2); });
    std::thread tc([&] {
        for (int k = 0; k < 4; ++k) {
            Pic48 in = pic;
            MP_UI_CalcSPBrush(2, 80, 60, w, h, in.data(), 0.1f, 1.0f, 0.0f, 0.0f);
        }
    });
    ta.join();
    tb.join();
    tc.join();
    EXPECT_EQ(a1->dst, a2->dst);
    EXPECT_EQ(b1->dst, b2->dst);
}

} // namespace
