// Mesh alignment on a synthetic scene and a copy the test warps locally: the
// warp is undone where the mesh can follow it, and what cannot be improved is
// refused like in every other search.
#include "MP_calc.h"
#include "merge/mp_align.h"
#include "mp_scene.h"
#include "mp_test_guard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr int W = 400, H = 300;
using Pic = std::vector<uint16_t>;
using Bitmap = std::vector<unsigned char>;
using MeshSmooth = mptest::SettingGuard<MP_UI_GetAlignMeshSmooth, MP_UI_SetAlignMeshSmooth>;

Bitmap SmoothedBitmap(Pic &pic)
{
    Bitmap map(std::size_t(W) * H), scratch(map.size());
    MP_convertToMTB(pic.data(), map.data(), W, H, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, W, H, map.data(), scratch.data());
    return map;
}

// The scene pushed by up to `amount` pixels in the middle, smoothly, and not
// at all at the border (where the mesh's nodes only slide along it).
Pic Warped(const mptest::Scene &s, float amount)
{
    return s.Render(W, H, [&](float x, float y, float &sx, float &sy) {
        const float bump = std::sin(3.14159265f * x / W) * std::sin(3.14159265f * y / H);
        sx = x + 100.0f - amount * bump;
        sy = y + 100.0f + 0.75f * amount * bump;
    });
}

} // namespace

TEST(AlignMesh, GridSizeFollowsTheCellSize)
{
    EXPECT_EQ(mpalign::MeshSize(500, 500, 64), 7);
    EXPECT_EQ(mpalign::MeshSize(500, 500, 10), 50);
    EXPECT_EQ(mpalign::MeshSize(1010, 1010, 10), 101);
    EXPECT_EQ(mpalign::MeshSize(6000, 4000, 10), 101);
    EXPECT_EQ(mpalign::MeshSize(20, 20, 64), 2);
    EXPECT_EQ(mpalign::MeshSize(500, 500, 0), 101) << "a cell size of 0 must not divide by zero";
}

TEST(AlignMesh, LocallyWarpedCopyGainsCongruence)
{
    MP_UI_SetAlignQualityValues(1);
    const mptest::Scene scene;
    Pic ref = scene.Render(W, H);
    Bitmap refMap = SmoothedBitmap(ref);
    for (int smooth : {1, 0}) {
        MeshSmooth guard(smooth);
        for (int interpolate : {0, 1}) {
            Pic pic = Warped(scene, 4.0f);
            float before = -1, after = -1;
            const int r = MP_UI_buildAlignmentDetail(nullptr, ref.data(), pic.data(), W, H, interpolate, 0.5f, 2.0f,
                                                     0.9f, 64, &before, &after, refMap.data());
            ASSERT_EQ(r, 0) << "smooth " << smooth << " interpolate " << interpolate;
            EXPECT_GT(after, before + 0.001f);
            Bitmap now = SmoothedBitmap(pic);
            EXPECT_EQ(MP_calcMTBcongruence(refMap.data(), now.data(), W, H), after);
        }
    }
}

TEST(AlignMesh, RefusesIdenticalFlatAndUnimprovablePictures)
{
    MP_UI_SetAlignQualityValues(1);
    const mptest::Scene scene;
    Pic ref = scene.Render(W, H);
    Bitmap refMap = SmoothedBitmap(ref);
    float before = -1, after = -1;
    Pic same = ref;
    EXPECT_EQ(
        MP_UI_buildAlignmentMicroDetail(nullptr, ref.data(), same.data(), W, H, 0, &before, &after, refMap.data()), -4);
    EXPECT_EQ(before, 1.0f);
    Pic black(ref.size(), 0);
    EXPECT_EQ(MP_UI_buildAlignmentDetail(nullptr, ref.data(), black.data(), W, H, 0, 0, 0, 0.9f, 64, &before, &after,
                                         refMap.data()),
              -3);
    // An unrelated scene: no node finds a patch that matches 99.99999 %, so
    // nothing moves, the copy is unchanged and the result is -5.
    const mptest::Scene other(99);
    Pic pic = other.Render(W, H);
    const Pic old = pic;
    EXPECT_EQ(MP_UI_buildAlignmentDetail(nullptr, ref.data(), pic.data(), W, H, 0, 0.0f, 0.0f, 1.0f, 64, &before,
                                         &after, refMap.data()),
              -5);
    EXPECT_EQ(after, before);
    EXPECT_EQ(pic, old);
    EXPECT_EQ(MP_UI_buildAlignmentDetail(nullptr, nullptr, pic.data(), W, H, 0, 0, 0, 0.9f, 64, &before, &after,
                                         refMap.data()),
              -2);
    EXPECT_EQ(MP_UI_buildAlignmentDetail(nullptr, ref.data(), pic.data(), W, H, 0, std::nanf(""), std::nanf(""),
                                         std::nanf(""), -3, &before, &after, nullptr),
              -1);
}
