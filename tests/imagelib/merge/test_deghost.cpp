// De-ghosting on a synthetic scene: a block that moved between the shots is
// found and painted negative, nothing else is painted, the de-ghost bitmaps
// follow their definitions, and jobs running side by side leave the user's
// brush setting alone.
#include "MP_calc.h"
#include "mp_scene.h"
#include "mp_test_guard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

namespace {

constexpr int W = 160, H = 120, FW = 640, FH = 480;
using Pic = std::vector<uint16_t>;
using Map = std::vector<int16_t>;
using Bitmap = std::vector<unsigned char>;
using LocalMode = mptest::SettingGuard<MP_UI_GetDeGhostLocalMode, MP_UI_SetDeGhostLocalMode>;
using BrushType = mptest::SettingGuard<MP_UI_GetBrushTypeMode, MP_UI_SetBrushTypeMode>;
using Scaling = mptest::SettingGuard<MP_UI_GetPreviewScalingFactor, MP_UI_SetPreviewScalingFactor>;

// The scene with the block x0..x0+15, y0..y0+15 taken from elsewhere in it.
Pic WithMovedBlock(const mptest::Scene &s, int x0, int y0)
{
    Pic pic = s.Render(W, H);
    const Pic other = s.Render(W, H, 300.0f, 260.0f);
    for (int y = y0; y < y0 + 16; ++y)
        for (int x = x0; x < x0 + 16; ++x)
            for (int c = 0; c < 3; ++c)
                pic[(std::size_t(y) * W + x) * 3 + c] = other[(std::size_t(y) * W + x) * 3 + c];
    return pic;
}

Bitmap DeGhostBitmap(Pic &pic, bool local)
{
    Bitmap b(std::size_t(W) * H);
    (local ? MP_convertToDeGhostMTBlocal : MP_convertToDeGhostMTB)(pic.data(), b.data(), W, H, nullptr, nullptr);
    return b;
}

struct Maps
{
    Map preview = Map(std::size_t(W) * H, 0), full = Map(std::size_t(FW) * FH, 0);
};

int DeGhost(Pic &pic, Bitmap &ref, float strength, Maps &m)
{
    return MP_CalcDeGhost(W, H, FW, FH, pic.data(), ref.data(), strength, m.preview.data(), m.full.data());
}

} // namespace

TEST(DeGhost, BitmapsFollowTheirDefinitions)
{
    const mptest::Scene scene;
    Pic pic = scene.Render(W, H);
    float t45 = -1, t55 = -1;
    Bitmap whole(std::size_t(W) * H);
    MP_convertToDeGhostMTB(pic.data(), whole.data(), W, H, &t45, &t55);
    EXPECT_GT(t45, 0.0f);
    EXPECT_GT(t55, t45);
    // Every byte is the band of the pixel's index between the two thresholds.
    float wr, wg, wb;
    MP_UI_GetLuminanzConvRGB(&wr, &wg, &wb);
    const int kr = int(wr * 16384), kg = int(wg * 16384), kb = int(wb * 16384);
    int dark = 0, bright = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        const uint16_t *p = &pic[i * 3];
        const int idx = int((int64_t(kr) * p[0] + int64_t(kg) * p[1] + int64_t(kb) * p[2]) >> 16);
        const int want = idx > int(t55 * 16383) ? 1 : (idx >= int(t45 * 16383) ? 2 : 0);
        ASSERT_EQ(whole[i], want) << i;
        dark += want == 0;
        bright += want == 1;
    }
    EXPECT_NEAR(double(dark) / whole.size(), 0.45, 0.02);
    EXPECT_NEAR(double(bright) / whole.size(), 0.45, 0.02);

    Bitmap local(std::size_t(W) * H);
    MP_convertToDeGhostMTBlocal(pic.data(), local.data(), W, H, &t45, &t55);
    EXPECT_EQ(t45, 0.45f);
    EXPECT_EQ(t55, 0.55f);
    // One pixel by hand: the diamond of radius 4 around (50, 40).
    auto lum8 = [&](int x, int y) {
        const uint16_t *p = &pic[(std::size_t(y) * W + x) * 3];
        return int((int64_t(kr) * p[0] + int64_t(kg) * p[1] + int64_t(kb) * p[2]) >> 22);
    };
    std::vector<int> window;
    for (int j = -4; j <= 4; ++j)
        for (int i = -(4 - std::abs(j)); i <= 4 - std::abs(j); ++i)
            window.push_back(lum8(50 + i, 40 + j));
    std::sort(window.begin(), window.end());
    const int u = int(window.size()), lower = window[u * 45 / 100], upper = window[u * 55 / 100];
    const int v = lum8(50, 40);
    const int want = (v > upper && v < 248) ? 1 : ((v >= lower || v < 9) ? 2 : 0);
    EXPECT_EQ(local[40 * W + 50], want);
}

TEST(DeGhost, PaintsThePlantedMovingBlockAndNothingElse)
{
    const mptest::Scene scene;
    Pic ref = scene.Render(W, H);
    Scaling scaling(0.25f);
    for (bool local : {false, true}) {
        LocalMode mode(local ? 1 : 0);
        Bitmap refMap = DeGhostBitmap(ref, local);
        {
            Pic same = ref;
            Maps m;
            EXPECT_EQ(DeGhost(same, refMap, 1.0f, m), 0) << local;
            EXPECT_EQ(m.preview, Map(m.preview.size(), 0));
            EXPECT_EQ(m.full, Map(m.full.size(), 0));
        }
        Pic pic = WithMovedBlock(scene, 16, 32);
        Maps m;
        ASSERT_EQ(DeGhost(pic, refMap, 1.0f, m), 1) << local;
        EXPECT_LT(m.preview[std::size_t(40) * W + 24], -20000) << local;
        // The full-size map is painted at the block centre times 4, alike.
        EXPECT_EQ(m.full[std::size_t(160) * FW + 96], m.preview[std::size_t(40) * W + 24]) << local;
        // Nothing beyond the brush around the block.
        const int reach = 66 + 16;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const bool near = x >= 16 - reach && x < 32 + reach && y >= 32 - reach && y < 48 + reach;
                if (!near) {
                    ASSERT_EQ(m.preview[std::size_t(y) * W + x], 0) << local << " at " << x << "," << y;
                }
                ASSERT_LE(m.preview[std::size_t(y) * W + x], 0);
            }
        for (int y = 0; y < FH; y += 3)
            for (int x = 4 * (32 + reach); x < FW; x += 3)
                ASSERT_EQ(m.full[std::size_t(y) * FW + x], 0) << local << " full at " << x << "," << y;
        // Strength 0 still finds the ghost but paints 0.
        Maps zero;
        EXPECT_EQ(DeGhost(pic, refMap, 0.0f, zero), 1);
        EXPECT_EQ(zero.preview, Map(zero.preview.size(), 0));
    }
}

TEST(DeGhost, DarkExposuresAreSkippedAndMemoryIsChecked)
{
    LocalMode whole(0);
    Pic black(std::size_t(W) * H * 3, 0);
    Bitmap ref(std::size_t(W) * H, 2);
    Maps m;
    testing::internal::CaptureStdout();
    EXPECT_EQ(DeGhost(black, ref, 1.0f, m), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("DeGhost MinError: 0.080000"), std::string::npos);
    EXPECT_EQ(m.preview, Map(m.preview.size(), 0));
    EXPECT_EQ(MP_CalcDeGhost(W, H, FW, FH, nullptr, ref.data(), 1.0f, m.preview.data(), m.full.data()), 0);
}

TEST(DeGhost, ParallelJobsLeaveTheBrushSettingAlone)
{
    const mptest::Scene scene;
    Pic ref = scene.Render(W, H);
    LocalMode whole(0);
    BrushType bar(4);
    Bitmap refMap = DeGhostBitmap(ref, false);
    Pic pic = WithMovedBlock(scene, 64, 48);
    Maps single;
    {
        BrushType round(0);
        ASSERT_EQ(DeGhost(pic, refMap, 0.8f, single), 1);
    }
    std::atomic<bool> done{false}, changed{false};
    std::thread watcher([&] {
        while (!done)
            if (MP_UI_GetBrushTypeMode() != 4)
                changed = true;
    });
    std::vector<Maps> maps(6);
    std::vector<Pic> pics(6, pic);
    std::vector<std::thread> jobs;
    for (int round = 0; round < 4; ++round) {
        for (std::size_t i = 0; i < maps.size(); ++i)
            jobs.emplace_back([&, i] {
                maps[i] = Maps();
                DeGhost(pics[i], refMap, 0.8f, maps[i]);
            });
        for (auto &j : jobs)
            j.join();
        jobs.clear();
    }
    done = true;
    watcher.join();
    EXPECT_FALSE(changed) << "a job changed the brush setting while it ran";
    EXPECT_EQ(MP_UI_GetBrushTypeMode(), 4);
    for (const Maps &m : maps) {
        EXPECT_EQ(m.preview, single.preview) << "every job paints round, as alone";
        EXPECT_EQ(m.full, single.full);
    }
}
