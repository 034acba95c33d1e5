// De-ghosting on a synthetic scene: a block that moved between the shots is
// found and painted negative, nothing else is painted, the de-ghost bitmaps
// follow their definitions, and jobs running side by side leave the user's
// brush setting alone.
#include "MP_calc.h"
#include "core/mp_core.h"
#include "mp_scene.h"
#include "mp_test_guard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <iterator>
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
    // Both renderings have the same size, and the block is copied between equal coordinates. There
    // is no clipping, so x0 + 16 and y0 + 16 must stay within W and H.
    Pic pic = s.Render(W, H);
    const Pic other = s.Render(W, H, 300.0f, 260.0f);
    for (int y = y0; y < y0 + 16; ++y)
        for (int x = x0; x < x0 + 16; ++x)
            for (int c = 0; c < 3; ++c)
                pic[(std::size_t(y) * W + x) * 3 + c] = other[(std::size_t(y) * W + x) * 3 + c];
    return pic;
}

// The reference bitmap has to come from the same converter the de-ghosting run will use, so local
// must agree with the mode in force.
Bitmap DeGhostBitmap(Pic &pic, bool local)
{
    Bitmap b(std::size_t(W) * H);
    (local ? MP_convertToDeGhostMTBlocal : MP_convertToDeGhostMTB)(pic.data(), b.data(), W, H, nullptr, nullptr);
    return b;
}

// Both maps start at 0, so any other value after a run was painted by it.
struct Maps {
    Map preview = Map(std::size_t(W) * H, 0), full = Map(std::size_t(FW) * FH, 0);
};

// The result is 1 when a moved block was found and 0 when not; what was painted is read from the
// maps.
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
    // The weights are 14-bit fixed point, so the shift by 16 below turns a 16-bit pixel into an
    // index on a 0..16383 scale.
    const int kr = int(wr * 16384), kg = int(wg * 16384), kb = int(wb * 16384);
    int dark = 0, bright = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        const uint16_t *p = &pic[i * 3];
        const int idx = int((int64_t(kr) * p[0] + int64_t(kg) * p[1] + int64_t(kb) * p[2]) >> 16);
        // The codes are not in order of brightness: 0 is dark, 2 the narrow middle band, 1 bright.
        // The lower threshold itself belongs to the middle, and so does the upper one.
        const int want = idx > int(t55 * 16383) ? 1 : (idx >= int(t45 * 16383) ? 2 : 0);
        ASSERT_EQ(whole[i], want) << i;
        dark += want == 0;
        bright += want == 1;
    }
    // Thresholds at 45 and 55 percent leave about a tenth of the pixels in the middle band. The
    // tolerance allows for pixels that share an index at a threshold.
    EXPECT_NEAR(double(dark) / whole.size(), 0.45, 0.02);
    EXPECT_NEAR(double(bright) / whole.size(), 0.45, 0.02);

    Bitmap local(std::size_t(W) * H);
    MP_convertToDeGhostMTBlocal(pic.data(), local.data(), W, H, &t45, &t55);
    // The local converter compares against each pixel's surroundings, so it has no picture-wide
    // thresholds and reports the fixed fractions.
    EXPECT_EQ(t45, 0.45f);
    EXPECT_EQ(t55, 0.55f);
    // One pixel by hand: the diamond of radius 4 around (50, 40).
    auto lum8 = [&](int x, int y) {
        const uint16_t *p = &pic[(std::size_t(y) * W + x) * 3];
        // Shifting by 22 instead of 16 leaves 8 bits, so the local comparison works on 0..255.
        return int((int64_t(kr) * p[0] + int64_t(kg) * p[1] + int64_t(kb) * p[2]) >> 22);
    };
    std::vector<int> window;
    for (int j = -4; j <= 4; ++j)
        for (int i = -(4 - std::abs(j)); i <= 4 - std::abs(j); ++i)
            window.push_back(lum8(50 + i, 40 + j));
    std::sort(window.begin(), window.end());
    // The diamond holds 1 + 3 + 5 + 7 + 9 + 7 + 5 + 3 + 1 = 41 pixels, so the limits are the
    // sorted entries 41 * 45 / 100 = 18 and 41 * 55 / 100 = 22.
    const int u = int(window.size()), lower = window[u * 45 / 100], upper = window[u * 55 / 100];
    const int v = lum8(50, 40);
    // Pixels of 248 and above or below 9 go to the middle band whatever surrounds them. The test
    // for bright has to exclude 248 first, because such a pixel then falls through to v >= lower.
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
        // Built inside the loop, after the mode is chosen, since the two modes use different
        // bitmaps.
        Bitmap refMap = DeGhostBitmap(ref, local);
        {
            // A copy of the reference is the control: with no difference between the shots,
            // neither map may be touched.
            Pic same = ref;
            Maps m;
            EXPECT_EQ(DeGhost(same, refMap, 1.0f, m), 0) << local;
            EXPECT_EQ(m.preview, Map(m.preview.size(), 0));
            EXPECT_EQ(m.full, Map(m.full.size(), 0));
        }
        Pic pic = WithMovedBlock(scene, 16, 32);
        Maps m;
        ASSERT_EQ(DeGhost(pic, refMap, 1.0f, m), 1) << local;
        // The block covers columns 16 to 31 and rows 32 to 47, so its centre is (24, 40), or (96,
        // 160) in the full map.
        EXPECT_LT(m.preview[std::size_t(40) * W + 24], -20000) << local;
        // The full-size map is painted at the block centre times 4, alike.
        EXPECT_EQ(m.full[std::size_t(160) * FW + 96], m.preview[std::size_t(40) * W + 24]) << local;
        // Nothing beyond the brush around the block.
        const int reach = 66 + 16;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                // With a reach of 82 the vertical limits lie outside the picture, so in effect
                // columns 114 and up are the ones that must stay 0.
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
    // A reference with nothing but middle-band bytes.
    Bitmap ref(std::size_t(W) * H, 2);
    Maps m;
    // The capture has to start before the call, because the smallest error is checked through the
    // text printed to standard output.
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
    // The expected result is painted alone under the round brush, in a block of its own so that
    // the mode is 4 again before the watcher starts looking.
    Maps single;
    {
        BrushType round(0);
        ASSERT_EQ(DeGhost(pic, refMap, 0.8f, single), 1);
    }
    // Both flags are shared between threads and therefore atomic; done must be set only after the
    // last round, or the watcher would stop too early.
    std::atomic<bool> done{false}, changed{false};
    std::thread watcher([&] {
        while (!done)
            if (MP_UI_GetBrushTypeMode() != 4)
                changed = true;
    });
    // Each job has its own picture and maps, while refMap is shared by all of them.
    std::vector<Maps> maps(6);
    std::vector<Pic> pics(6, pic);
    std::vector<std::thread> jobs;
    for (int round = 0; round < 4; ++round) {
        for (std::size_t i = 0; i < maps.size(); ++i)
            jobs.emplace_back([&, i] {
                // Cleared in every round, so the final comparison sees one run and nothing left
                // from an earlier round.
                maps[i] = Maps();
                DeGhost(pics[i], refMap, 0.8f, maps[i]);
            });
        // A std::thread that is still joinable ends the program when destroyed, so all jobs are
        // joined before the vector is cleared.
        for (auto &j : jobs)
            j.join();
        jobs.clear();
    }
    done = true;
    watcher.join();
    EXPECT_FALSE(changed) << "a job changed the brush setting while it ran";
    EXPECT_EQ(MP_UI_GetBrushTypeMode(), 4);
    // The setting in force is 4, yet the result must equal the round one: the jobs use the round
    // shape without going through the user's setting.
    for (const Maps &m : maps) {
        EXPECT_EQ(m.preview, single.preview) << "every job paints round, as alone";
        EXPECT_EQ(m.full, single.full);
    }
}

// The two row-band tasks against loops written from their formulas, over
// bands that cut the picture where they do in a series run, with band ends
// outside the picture; the whole-picture balance entry does nothing.
namespace {

// The offset of 32768 maps the signed weight to the table index 0..65535. Only a negative entry
// leaves anything: -40000 gives 20000, while 500 gives 0 - 500 and is cut to 0.
int ReferenceSum(int16_t manual)
{
    const int v = MP_mwtemp_table[int(manual) + 32768];
    const int f = v >= 0 ? v : 0;
    const int s = v < 0 ? (-v) / 2 : 0;
    return std::max(0, std::min(s, 32767) - f);
}

// Moves a pixel's brightness toward the reference by the manual weight, where 16383 means fully.
// Weight 0 gives the factor 1, and weights above 16383 act as full. A negative weight pushes the
// other way: with a ratio of 3 and weight -16383 the factor is -3 + 2 = -1, and the pixel is
// clamped to 0.
void ReferenceBalance(uint16_t *p, const uint16_t *r, int16_t manual)
{
    const double sum = double(p[0]) + p[1] + p[2];
    // A black pixel has no brightness to scale, and the division below would be by 0.
    if (sum == 0)
        return;
    const double l = double(manual) / 16383.0;
    const double factor = (double(r[0]) + r[1] + r[2]) / sum * std::min(l, 1.0) + (l <= 1.0 ? 1.0 - l : 0.0);
    for (int c = 0; c < 3; ++c)
        p[c] = uint16_t(std::clamp(double(p[c]) * factor, 0.0, 65535.0));
}

void RunBands(void (*task)(MP_HDR_DATA *, int, int), MP_HDR_DATA &job)
{
    // Consecutive cuts give an empty band, a band of one row and ends beyond the picture, without
    // gap or overlap. The balance task works in place, so a row handled twice would come out
    // different.
    const int cuts[] = {-5, 7, 7, 40, 41, job.height + 9};
    for (std::size_t k = 0; k + 1 < std::size(cuts); ++k)
        task(&job, cuts[k], cuts[k + 1]);
}

} // namespace

TEST(DeGhost, ManualWeightSumAndLuminanceBalanceFollowTheirFormulas)
{
    constexpr int w = 37, h = 53;
    const std::size_t n = std::size_t(w) * h;
    Map manual(n);
    Pic picture(n * 3), reference(n * 3);
    uint32_t state = 77u;
    // A fixed seed and wrapping 32-bit arithmetic repeat the same data in each run; the upper 16
    // bits are the ones used.
    auto next = [&state] { return state = state * 1664525u + 1013904223u; };
    // Every manual weight class: deep negative, small, zero, above 16383.
    const int16_t special[] = {-32768, -16383, -1, 0, 1, 8000, 16383, 16384, 32767};
    for (std::size_t i = 0; i < n; ++i) {
        manual[i] = i < std::size(special) ? special[i] : int16_t(next() >> 16);
        for (int c = 0; c < 3; ++c) {
            picture[i * 3 + c] = uint16_t(next() >> 16);
            reference[i * 3 + c] = uint16_t(next() >> 16);
        }
    }
    for (int c = 0; c < 3; ++c) {
        picture[3 * 3 + c] = 0;       // a black pixel stays black
        reference[5 * 3 + c] = 65535; // a bright reference over a weight above 1
        picture[7 * 3 + c] = 100;     // a dark pixel that the factor lifts far
    }

    for (float strength : {0.2f, 0.5f, 1.0f}) {
        SCOPED_TRACE(strength);
        // Fills the table that both the task and ReferenceSum read, so it must run before either.
        // The comparison therefore covers how the table is used, not its contents.
        MP_Pre_calcPixelMWtable(strength);
        // The fill 0xABCD is 43981, above the largest possible sum of 32767, so a pixel that no
        // band reached cannot pass.
        std::vector<uint16_t> sum(n, 0xABCD);
        // Value initialisation leaves all other pointers null, so the job describes just this one
        // picture.
        MP_HDR_DATA job{};
        job.width = w;
        job.height = h;
        job.manualweightmap[0] = manual.data();
        job.depthmap = sum.data();
        RunBands(MP_task_CalcDeGhostSumManualWeights, job);
        for (std::size_t i = 0; i < n; ++i)
            ASSERT_EQ(sum[i], ReferenceSum(manual[i])) << "pixel " << i << " manual " << manual[i];
    }

    // The task changes the picture in place, so the reference formula works on a second copy of
    // the same input.
    Pic balanced = picture, expected = picture;
    MP_HDR_DATA job{};
    job.width = w;
    job.height = h;
    job.picture[0] = balanced.data();
    job.manualweightmap[0] = manual.data();
    job.reference = reference.data();
    RunBands(MP_task_CalcDeGhostLuminanceBalance, job);
    for (std::size_t i = 0; i < n; ++i)
        ReferenceBalance(&expected[i * 3], &reference[i * 3], manual[i]);
    int worst = 0;
    for (std::size_t i = 0; i < balanced.size(); ++i)
        worst = std::max(worst, std::abs(int(balanced[i]) - int(expected[i])));
    EXPECT_LE(worst, 1); // float against double rounding
    EXPECT_EQ(balanced[3 * 3], 0);
    // Rules out that the task did nothing and the expected values happened to lie within the
    // tolerance.
    EXPECT_NE(balanced, picture);

    // Without a map to read or write nothing is touched.
    const Pic before = balanced;
    job.manualweightmap[0] = nullptr;
    MP_task_CalcDeGhostLuminanceBalance(&job, 0, h);
    MP_task_CalcDeGhostSumManualWeights(&job, 0, h);
    MP_task_CalcDeGhostSumManualWeights(nullptr, 0, h);
    EXPECT_EQ(balanced, before);
    EXPECT_EQ(MP_CalcDeGhostLuminanceBalance(), 0);
}
