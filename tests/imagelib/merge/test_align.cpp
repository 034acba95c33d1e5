// The shift, rotation and zoom searches on a synthetic textured scene and
// copies of it that the test moves by a known amount: each search must find
// the planted move, accept it (result 0, after > before) and refuse what it
// cannot improve with the documented result codes.
#include "MP_calc.h"
#include "merge/mp_align.h"
#include "mp_scene.h"
#include "mp_test_guard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Runs the library's searches on pairs of pictures whose relation is known. A test builds a
// reference and its smoothed bitmap, derives a second picture by rendering or copying, and passes
// all three through Scroll, Rotate or Zoom, which collect the code, the scores and the rectangle
// in a Result. An accepted search rewrites the picture it is given, so tests copy a picture they
// want to reuse or compare. The search limits are global settings, so a Quality object has to
// exist before the first search of a test. The helpers assume W x H pictures; tests with other
// sizes make their own calls.
constexpr int W = 400, H = 300;
constexpr float kPi = 3.14159265358979f;

using KernelLog = mptest::SettingGuard<MP_UI_GetShowExecuteKernelOutput, MP_UI_SetShowExecuteKernelOutput>;

// Sets the global search limits for one scope. The destructor goes back to level 1, not to the
// level that was active before, so nesting two of these would leave the outer scope at level 1.
struct Quality {
    explicit Quality(int level) { MP_UI_SetAlignQualityValues(level); }
    ~Quality() { MP_UI_SetAlignQualityValues(1); }
};

using Pic = std::vector<uint16_t>;
struct Side {
    int w, h;
};
using Bitmap = std::vector<unsigned char>;

// The order matters: the picture is first thresholded into one byte per pixel, then smoothed in
// the same buffer with scratch as the second work area. The searches receive this smoothed form as
// refMap.
Bitmap ReferenceBitmap(Pic &ref)
{
    Bitmap map(std::size_t(W) * H), scratch(map.size());
    MP_convertToMTB(ref.data(), map.data(), W, H, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, W, H, map.data(), scratch.data());
    return map;
}

Bitmap PictureBitmap(Pic &pic) { return ReferenceBitmap(pic); }

// The starting values are ones a search would not report in these tests, so a field still at -99
// or -1 afterwards shows that the search never wrote it.
struct Result {
    int code;
    float before = -1.0f, after = -1.0f;
    int x0 = -99, y0 = -99, x1 = -99, y1 = -99;
};

// pic is not const because an accepted shift is applied to it in place. A null work pointer leaves
// the work area to the search.
Result Scroll(Pic &ref, Pic &pic, Bitmap &refMap, float radius = 1.0f, unsigned char *work = nullptr)
{
    Result r{};
    r.code = MP_UI_buildAlignmentScroll(work, ref.data(), pic.data(), W, H, &r.before, 0.0f, radius, &r.after, &r.x0,
                                        &r.y0, &r.x1, &r.y1, refMap.data());
    return r;
}

Result Rotate(Pic &ref, Pic &pic, Bitmap &refMap, int interpolate = 0)
{
    Result r{};
    r.code = MP_UI_buildAlignmentRotate(0, nullptr, ref.data(), pic.data(), W, H, 0.0f, 0.0f, 0.0f, interpolate,
                                        &r.before, &r.after, &r.x0, &r.y0, &r.x1, &r.y1, refMap.data());
    return r;
}

Result Zoom(Pic &ref, Pic &pic, Bitmap &refMap, int interpolate = 0)
{
    Result r{};
    r.code = MP_UI_buildAlignmentZoom(0, nullptr, ref.data(), pic.data(), W, H, 0.0f, 0.0f, interpolate, &r.before,
                                      &r.after, &r.x0, &r.y0, &r.x1, &r.y1, refMap.data());
    return r;
}

// The scene seen through the rotation by `angle` about (cx, cy): the search
// maps reference positions into the picture by this rotation, so the picture
// shows the scene at the inverse rotation.
Pic Rotated(const mptest::Scene &s, float angle, float cx, float cy)
{
    // Samples the scene at the negative angle. For 0.8 degrees, a pixel 200 to the right of the
    // centre reads the scene about 2.8 pixels higher. The 100 added below is the same scene origin
    // the shifted renders count from.
    const float c = std::cos(-angle), si = std::sin(-angle);
    return s.Render(W, H, [&](float x, float y, float &sx, float &sy) {
        sx = cx + c * (x - cx) - si * (y - cy) + 100.0f;
        sy = cy + si * (x - cx) + c * (y - cy) + 100.0f;
    });
}

// Dividing by the scale makes the content larger for a scale above 1: at 1.03, a pixel 200 from
// the centre shows what lies 194.2 from it in the scene.
Pic Zoomed(const mptest::Scene &s, float scale, float cx, float cy)
{
    return s.Render(W, H, [&](float x, float y, float &sx, float &sy) {
        sx = cx + (x - cx) / scale + 100.0f;
        sy = cy + (y - cy) / scale + 100.0f;
    });
}

} // namespace

TEST(AlignQuality, LevelsSetTheirTableAndUnknownLevelsActAsOne)
{
    // level is what the test asks for and used is the level the library must report; they differ
    // for 7 and -1, which have to end up with the same limits as level 1.
    struct Row {
        int level, used;
        float radius, zoom, angle;
        int ysteps, rotSteps, zoomSteps;
    };
    const Row rows[] = {{0, 0, 0.06f, 0.08f, 4.0f, 20, 8, 10},
                        {1, 1, 0.10f, 0.10f, 5.0f, 30, 10, 20},
                        {3, 3, 0.24f, 0.15f, 7.0f, 50, 14, 40},
                        {7, 1, 0.10f, 0.10f, 5.0f, 30, 10, 20},
                        {-1, 1, 0.10f, 0.10f, 5.0f, 30, 10, 20}};
    // The log has to be on, because the level in use is read from the printed line.
    KernelLog log(1);
    for (const Row &r : rows) {
        // Capturing must start before the Quality object is built, since its constructor makes the
        // call that prints. The reset in its destructor runs at the end of the loop body, after
        // the capture has been closed.
        testing::internal::CaptureStdout();
        Quality q(r.level);
        const std::string out = testing::internal::GetCapturedStdout();
        // The line end is part of the search text, so a longer number beginning with the same
        // digit would not match.
        EXPECT_NE(out.find("Align Quality: " + std::to_string(r.used) + "\r\n"), std::string::npos) << r.level;
        EXPECT_EQ(MP_align_scroll_radius, r.radius) << r.level;
        EXPECT_EQ(MP_align_zoom_percent, r.zoom) << r.level;
        EXPECT_EQ(MP_align_rotate_maxangle, r.angle) << r.level;
        EXPECT_EQ(MP_align_scroll_equallinesy_stop, r.ysteps) << r.level;
        EXPECT_EQ(MP_align_rotate_anglesteps, r.rotSteps) << r.level;
        EXPECT_EQ(MP_align_zoom_steps, r.zoomSteps) << r.level;
        // These two values are the same at every level.
        EXPECT_EQ(MP_def_pic_percentil_for_equal, 0.99f);
        EXPECT_EQ(MP_align_scroll_abtastrate, 37);
    }
}

TEST(AlignSequence, AlternatesAroundZero)
{
    // Candidates are tried outward from 0, the negative one first, so small moves come before
    // large ones.
    const int want[] = {0, -1, 1, -2, 2, -3, 3};
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(mpalign::Seq(k), want[k]);
}

TEST(AlignShift, FindsAndAppliesThePlantedOffset)
{
    Quality q(1);
    const mptest::Scene scene;
    Pic ref = scene.Render(W, H);
    Bitmap refMap = ReferenceBitmap(ref);
    struct Move {
        int dx, dy;
    };
    for (const Move m : {Move{3, -2}, Move{-7, 5}, Move{0, 9}, Move{12, 0}}) {
        // Lowering the origin by m.dx moves the content right by that amount: for (3, -2), what
        // the reference shows at (200, 150) appears in the picture at (203, 148).
        Pic pic = scene.Render(W, H, 100.0f - float(m.dx), 100.0f - float(m.dy));
        Bitmap work(std::size_t(W) * H * 8);
        // Only the first move passes a caller's buffer, at 8 bytes per pixel; the others pass
        // null, so both ways of supplying the work area are covered.
        const Result r = Scroll(ref, pic, refMap, 1.0f, m.dx == 3 ? work.data() : nullptr);
        ASSERT_EQ(r.code, 0) << m.dx << "," << m.dy;
        EXPECT_GT(r.after, r.before);
        // The rectangle moves against the offset: (3, -2) gives (-3, 2, w-3, h+2).
        EXPECT_EQ(r.x0, -m.dx);
        EXPECT_EQ(r.y0, -m.dy);
        EXPECT_EQ(r.x1, W - m.dx);
        EXPECT_EQ(r.y1, H - m.dy);
        // Away from the repeated border the picture now is the reference.
        const int x = 200, y = 150;
        // Exact equality is possible because a shift by whole pixels copies samples without
        // blending them. The point lies far outside the strip of at most 12 pixels that the shift
        // has to fill.
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(pic[(std::size_t(y) * W + x) * 3 + c], ref[(std::size_t(y) * W + x) * 3 + c]);
    }
}

TEST(AlignShift, RefusesWhatItCannotImprove)
{
    Quality q(1);
    const mptest::Scene scene;
    Pic ref = scene.Render(W, H);
    Bitmap refMap = ReferenceBitmap(ref);
    {
        // Identical pictures (sides divisible by 4): before 1.0, -4, untouched.
        Pic pic = ref;
        const Result r = Scroll(ref, pic, refMap);
        EXPECT_EQ(r.code, -4);
        EXPECT_EQ(r.before, 1.0f);
        EXPECT_EQ(pic, ref);
        // The rectangle is written even on this refusal and covers the full width.
        EXPECT_EQ(r.x1, W);
    }
    {
        Pic black(ref.size(), 0);
        EXPECT_EQ(Scroll(ref, black, refMap).code, -3);
        // A flat picture offers no structure to match. Rotation and zoom may refuse it as well,
        // but not with the code -3.
        Pic grey(ref.size(), 30000);
        EXPECT_EQ(Scroll(ref, grey, refMap).code, -3) << "a flat picture is degenerate for the shift";
        EXPECT_NE(Rotate(ref, grey, refMap).code, -3);
        EXPECT_NE(Zoom(ref, grey, refMap).code, -3);
    }
    {
        // Radius factor 0 looks at (0, 0) alone.
        Pic pic = scene.Render(W, H, 97.0f, 102.0f);
        // The picture is off by (3, -2), a move the search finds at full radius, so the refusal
        // comes from the radius alone.
        const Pic old = pic;
        const Result r = Scroll(ref, pic, refMap, 0.0f);
        EXPECT_EQ(r.code, -5);
        EXPECT_EQ(pic, old);
        // A NaN radius must end like radius 0. This call reuses pic, which the check above has
        // shown to be unchanged.
        EXPECT_EQ(Scroll(ref, pic, refMap, std::nanf("")).code, -5);
    }
    Pic pic = ref;
    float before = 0, after = 0;
    int x0, y0, x1, y1;
    // A missing picture gives -2, whichever of the two it is, while a missing reference bitmap
    // gives -1.
    EXPECT_EQ(MP_UI_buildAlignmentScroll(nullptr, ref.data(), nullptr, W, H, &before, 0, 1, &after, &x0, &y0, &x1, &y1,
                                         refMap.data()),
              -2);
    EXPECT_EQ(MP_UI_buildAlignmentScroll(nullptr, nullptr, pic.data(), W, H, &before, 0, 1, &after, &x0, &y0, &x1, &y1,
                                         refMap.data()),
              -2);
    EXPECT_EQ(MP_UI_buildAlignmentScroll(nullptr, ref.data(), pic.data(), W, H, &before, 0, 1, &after, &x0, &y0, &x1,
                                         &y1, nullptr),
              -1);
}

TEST(AlignSearches, WorkBufferSizesThatDoNotFitFailCleanly)
{
    // 2^30 x 2^30 pixels need 2^63 bytes of work areas: the size is checked in
    // 64 bits before anything is allocated or read, and the search reports -1.
    const int side = 1 << 30;
    // One pixel and one bitmap byte stand behind the huge sizes, so any read based on the claimed
    // dimensions would leave these buffers.
    Pic dummy(3, 100);
    unsigned char bm = 0;
    float before = 0, after = 0;
    int x0, y0, x1, y1;
    EXPECT_EQ(MP_UI_buildAlignmentScroll(nullptr, dummy.data(), dummy.data(), side, side, &before, 0, 1, &after, &x0,
                                         &y0, &x1, &y1, &bm),
              -1);
    EXPECT_EQ(MP_UI_buildAlignmentRotate(0, nullptr, dummy.data(), dummy.data(), side, side, 0, 0, 0, 0, &before,
                                         &after, &x0, &y0, &x1, &y1, &bm),
              -1);
    // One long side is enough: 2^30 x 8 is 2^33 pixels, already more than a 32-bit count can hold.
    // The mesh call repeats this with the sides swapped.
    EXPECT_EQ(MP_UI_buildAlignmentZoom(0, nullptr, dummy.data(), dummy.data(), side, 8, 0, 0, 0, &before, &after, &x0,
                                       &y0, &x1, &y1, &bm),
              -1);
    EXPECT_EQ(MP_UI_buildAlignmentDetail(nullptr, dummy.data(), dummy.data(), 8, side, 0, 0, 0, 0.9f, 64, &before,
                                         &after, &bm),
              -1);
    // An empty picture is refused with the same code as one that is too large.
    EXPECT_EQ(MP_UI_buildAlignmentScroll(nullptr, dummy.data(), dummy.data(), 0, 5, &before, 0, 1, &after, &x0, &y0,
                                         &x1, &y1, &bm),
              -1);
    // An ordinary size must still pass the check: 6000 x 4000 x 8 bytes.
    EXPECT_EQ(mpalign::BufferBytes(6000, 4000, 8), std::size_t(192000000));
}

TEST(AlignRotate, ScoresAndFindsThePlantedAngle)
{
    Quality q(1);
    const mptest::Scene scene;
    Pic ref = scene.Render(W, H);
    Bitmap refMap = ReferenceBitmap(ref);
    // Unrotated: every sample (100 x 100 at the centre) matches.
    EXPECT_EQ(MP_buildAlignmentRotateSingle(0, refMap.data(), refMap.data(), W, H, 0.0f, W / 2.0f, H / 2.0f, 0.0f),
              1.0f);
    for (float degrees : {0.8f, -1.25f}) {
        const float angle = degrees / 180.0f * kPi;
        Pic pic = Rotated(scene, angle, W / 2.0f, H / 2.0f);
        Bitmap map = PictureBitmap(pic);
        // The search is called directly first, so a wrong angle shows up apart from the steps that
        // apply it. The value is in radians and is compared in degrees; the tolerance of 0.1
        // degrees is about 0.35 pixels at 200 pixels from the centre.
        const mpalign::Transform t = mpalign::FindRotation(refMap.data(), map.data(), W, H);
        EXPECT_NEAR(t.value / kPi * 180.0f, degrees, 0.1f);
        for (int interpolate : {0, 1}) {
            // Each interpolation mode starts from a fresh copy, because the previous run has
            // already turned its picture.
            Pic copy = pic;
            const Result r = Rotate(ref, copy, refMap, interpolate);
            ASSERT_EQ(r.code, 0) << degrees;
            EXPECT_GT(r.after, r.before);
            // The exact rectangle is not pinned; it only has to stay inside the picture
            // horizontally and must not be empty.
            EXPECT_GE(r.x0, 0);
            EXPECT_LE(r.x1, W);
            EXPECT_LT(r.x0, r.x1);
            EXPECT_LT(r.y0, r.y1);
        }
    }
    Pic same = ref;
    EXPECT_EQ(Rotate(ref, same, refMap).code, -4);
}

TEST(AlignZoom, ScoresAndFindsThePlantedScale)
{
    Quality q(1);
    const mptest::Scene scene;
    Pic ref = scene.Render(W, H);
    Bitmap refMap = ReferenceBitmap(ref);
    // Scratch space for the zoom score, one entry per picture column.
    std::vector<int> columns(W);
    EXPECT_EQ(
        MP_buildAlignmentZoomSingle(columns.data(), refMap.data(), refMap.data(), W, H, 1.0f, W / 2.0f, H / 2.0f, 0.0f),
        1.0f);
    for (float scale : {1.03f, 0.975f}) {
        Pic pic = Zoomed(scene, scale, W / 2.0f, H / 2.0f);
        Bitmap map = PictureBitmap(pic);
        const mpalign::Transform t = mpalign::FindZoom(columns.data(), refMap.data(), map.data(), W, H);
        // Within one pixel at the picture's border.
        EXPECT_NEAR(t.value, scale, 1.0f / (W / 2.0f)) << scale;
        for (int interpolate : {0, 1}) {
            Pic copy = pic;
            const Result r = Zoom(ref, copy, refMap, interpolate);
            ASSERT_EQ(r.code, 0) << scale;
            EXPECT_GT(r.after, r.before);
            // An enlarged picture has to shrink to fit, which leaves a border without content, so
            // the rectangle must move inward on both sides. Below 1 the search does not write it,
            // and the -99 survives.
            if (scale > 1.0f) {
                EXPECT_GT(r.x0, 0);
                EXPECT_LT(r.x1, W);
            } else {
                EXPECT_EQ(r.x0, -99) << "a scale below 1 leaves the rectangle alone";
            }
        }
    }
}

TEST(AlignSearches, UnrelatedPictureIsLeftAloneWithMinusFive)
{
    // Nothing beats the unchanged picture's score (or the winner gains too
    // little): -5, and the picture and the rectangle stay as they were.
    Quality q(0);
    // The second scene is built from a different number, so no rotation or zoom relates the two
    // pictures.
    const mptest::Scene scene, other(1234);
    Pic ref = scene.Render(W, H);
    Bitmap refMap = ReferenceBitmap(ref);
    Pic pic = other.Render(W, H);
    const Pic old = pic;
    const Result rot = Rotate(ref, pic, refMap);
    EXPECT_EQ(rot.code, -5);
    EXPECT_EQ(rot.x0, -99);
    // Runs on the same picture as the rotation, so it depends on that refusal having changed
    // nothing; the comparison with old at the end covers both searches.
    const Result zoom = Zoom(ref, pic, refMap);
    EXPECT_EQ(zoom.code, -5);
    EXPECT_EQ(zoom.x0, -99);
    EXPECT_EQ(pic, old);
}

// At sizes that are not multiples of 4 the sampled congruence stays a share:
// a picture identical to the reference has exactly 1.0 and counts as aligned
// (0.99), and a moved one stays below that, so the search runs, finds the
// move and accepts it only with a gain above 0.001 and at least half agreeing.
TEST(AlignShift, ThresholdsDecideAsAShareAtSizesNotDivisibleByFour)
{
    Quality q(1);
    const mptest::Scene scene;
    // No side here is a multiple of 4. At 401 x 301, every fourth position gives 101 x 76 = 7676
    // samples; dividing by 100 x 75 = 7500 would let identical pictures score above 1.
    for (const Side s : {Side{401, 301}, Side{403, 298}, Side{398, 303}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        Pic ref = scene.Render(s.w, s.h);
        Bitmap refMap(std::size_t(s.w) * s.h), scratch(refMap.size());
        MP_convertToMTB(ref.data(), refMap.data(), s.w, s.h, nullptr, nullptr, nullptr);
        MP_smoothMTB(2, s.w, s.h, refMap.data(), scratch.data());
        auto scroll = [&](Pic &pic, Result &r) {
            r.code = MP_UI_buildAlignmentScroll(nullptr, ref.data(), pic.data(), s.w, s.h, &r.before, 0.0f, 1.0f,
                                                &r.after, &r.x0, &r.y0, &r.x1, &r.y1, refMap.data());
        };
        Pic same = ref;
        Result r{};
        scroll(same, r);
        EXPECT_EQ(r.code, -4);
        EXPECT_EQ(r.before, 1.0f);

        // This is the move (3, -2) again, so the rectangle must start at (-3, 2).
        Pic moved = scene.Render(s.w, s.h, 100.0f - 3.0f, 100.0f + 2.0f);
        Result m{};
        scroll(moved, m);
        EXPECT_EQ(m.code, 0);
        EXPECT_LT(m.before, MP_def_pic_percentil_for_equal);
        // The limits are read from the library's own settings, so the test follows them if they
        // change, while the upper bound of 1 checks that the score is still a share.
        EXPECT_GT(m.after, m.before + MP_align_minimum_improvement);
        EXPECT_GE(m.after, MP_def_pic_min_equality);
        EXPECT_LE(m.after, 1.0f);
        EXPECT_EQ(m.x0, -3);
        EXPECT_EQ(m.y0, 2);
    }
}
