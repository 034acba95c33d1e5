// The painter: modes and blocks, stamp spacing, the brush fields handed to
// the effects engine, the clip levels, fill and pick preconditions, the
// block for the processing, and what a stroke recalculates.
#include "sepa_window_fixture.h"

#include "MP_calc.h"

#include <algorithm>
#include <cmath>

namespace {

using P = CSePa_Painter;

} // namespace

TEST(SePaPainter, ModesAndTheirClasses)
{
    SSePaWindow f;
    P *p = f.Painter();
    const struct {
        P::EMode mode;
        bool draw, clip, pick, pickMask, fill;
    } rows[] = {
        {P::eModeNone, false, false, false, false, false},       {P::eModeAdd, true, false, false, false, false},
        {P::eModeAddClip, true, true, false, false, false},      {P::eModeSubtract, true, false, false, false, false},
        {P::eModeSubtractClip, true, true, false, false, false}, {P::eModeSmooth, true, false, false, false, false},
        {P::eModePick, false, false, true, false, false},        {P::eModePickMask, false, false, false, true, false},
        {P::eModeFill, false, false, false, false, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(int(r.mode));
        p->SetActive(r.mode, 5);
        EXPECT_EQ(p->IsActive(), r.mode != P::eModeNone);
        EXPECT_EQ(p->IsDrawMode(), r.draw);
        EXPECT_EQ(p->IsClipMode(), r.clip);
        EXPECT_EQ(p->IsPickMode(), r.pick);
        EXPECT_EQ(p->IsPickMaskMode(), r.pickMask);
        EXPECT_EQ(p->IsFillMode(), r.fill);
    }
    f.Listen();
    p->SetActive(P::eModeNone, 17);
    EXPECT_EQ(p->GetDataId(), -1);
    EXPECT_NE(f.Log().find("CSePa_Painter::SetActive() -> Mode: 0 - DataId: 17"), std::string::npos);
}

TEST(SePaPainter, PickMaskBlockEndsOnlyInItsMode)
{
    SSePaWindow f;
    P *p = f.Painter();
    int stops = 0;
    QObject::connect(p, &P::SigStopPainting, [&] { ++stops; });
    p->SetActive(P::eModePick, -1);
    p->BeginPickMaskBlock();
    EXPECT_EQ(p->GetBlock(), 0);
    EXPECT_FALSE(p->EndPickMaskBlock());
    p->SetActive(P::eModePickMask, -1);
    EXPECT_FALSE(p->EndPickMaskBlock());
    p->BeginPickMaskBlock();
    EXPECT_EQ(p->GetBlock(), 3);
    EXPECT_TRUE(p->EndPickMaskBlock());
    EXPECT_EQ(p->GetBlock(), 0);
    EXPECT_EQ(stops, 1);
}

// A quarter of the brush in pixels, 1 to 5; the first stamp of a block is
// always accepted.
TEST(SePaPainter, MinAddDistanceSpacesTheStamps)
{
    SSePaWindow f(1200, 900);
    ASSERT_TRUE(f.Open());
    f.Choose(2, P::eModeAdd);
    f.Brush().SetBrushSizeRel(1.0f);
    const int max = f.Brush().GetBrushSize();
    ASSERT_GT(max, 40);
    const struct {
        int px, distance;
    } rows[] = {{2, 1}, {3, 1}, {7, 1}, {8, 2}, {11, 2}, {12, 3}, {19, 4}, {20, 5}, {40, 5}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.px);
        f.Brush().SetBrushSizeRel(float(r.px - 2) / float(max - 2));
        ASSERT_EQ(f.Brush().GetBrushSize(), r.px);
        EXPECT_EQ(f.Painter()->MinAddDistance(), r.distance);
    }
    // 20 px and more need 5 px.
    f.Brush().SetBrushSizeRel(1.0f);
    ASSERT_GE(f.Brush().GetBrushSize(), 20);
    f.Painter()->BeginDrawBlock();
    EXPECT_TRUE(f.Painter()->IsPositionAvailable(Helper::CPoint(900, 5)));
    f.Painter()->GenerateBrush(Helper::CPoint(10, 10), Helper::CPoint(100, 100));
    ASSERT_TRUE(f.Painter()->CommitBrush());
    EXPECT_FALSE(f.Painter()->IsPositionAvailable(Helper::CPoint(104, 102)));
    EXPECT_FALSE(f.Painter()->IsPositionAvailable(Helper::CPoint(103, 103)));
    EXPECT_TRUE(f.Painter()->IsPositionAvailable(Helper::CPoint(104, 103)));
    EXPECT_TRUE(f.Painter()->IsPositionAvailable(Helper::CPoint(95, 100)));
    // A stamp too close is not committed.
    f.Painter()->GenerateBrush(Helper::CPoint(12, 10), Helper::CPoint(102, 101));
    EXPECT_FALSE(f.Painter()->CommitBrush());
    EXPECT_EQ(f.Painter()->BrushCount(), 1u);
}

TEST(SePaPainter, BrushOnlyInADrawModeAndOnThePicture)
{
    SSePaWindow f;
    ASSERT_TRUE(f.Open());
    f.Choose(2, P::eModeFill);
    f.Painter()->GenerateBrush(Helper::CPoint(5, 5), Helper::CPoint(10, 10));
    EXPECT_FALSE(f.Painter()->GetBrush().IsValid());
    f.Painter()->SetActive(P::eModeAdd, -1);
    for (const Helper::CPoint &outside :
         {Helper::CPoint(-1, 3), Helper::CPoint(3, -1), Helper::CPoint(160, 3), Helper::CPoint(3, 120)}) {
        f.Painter()->GenerateBrush(Helper::CPoint(5, 5), outside);
        EXPECT_FALSE(f.Painter()->GetBrush().IsValid());
    }
    f.Painter()->GenerateBrush(Helper::CPoint(5, 5), Helper::CPoint(159, 119));
    const SSePa_Brush &brush = f.Painter()->GetBrush();
    ASSERT_TRUE(brush.IsValid());
    EXPECT_EQ(brush.imgPreview.size(), QSize(1024, 1024));
    EXPECT_EQ(brush.iSize, f.Brush().GetBrushSize());
    // Outside a draw mode the canvas gets the never-valid stamp.
    f.Painter()->SetActive(P::eModePick, -1);
    EXPECT_FALSE(f.Painter()->GetBrush().IsValid());
}

// The brush picture views the preview buffer: closing the window frees the
// buffer and the brush with it, so nothing draws from freed memory.
TEST(SePaPainter, ExitDropsTheBrushWithItsBuffer)
{
    SSePaWindow f;
    ASSERT_TRUE(f.Open());
    f.Choose(2, P::eModeAdd);
    f.Painter()->GenerateBrush(Helper::CPoint(5, 5), Helper::CPoint(50, 50));
    ASSERT_TRUE(f.Painter()->GetBrush().IsValid());
    f.Painter()->Exit();
    EXPECT_FALSE(f.Painter()->GetBrush().IsValid());
    EXPECT_TRUE(f.Painter()->GetBrush().imgPreview.isNull());
    EXPECT_EQ(f.Painter()->GetDestImage().m_pData, nullptr);
}

// What the effects engine is told for one stamp (its square) and for a
// stroke (the whole picture, once, at the end).
TEST(SePaPainter, BrushFieldsForOneStampAndForAStroke)
{
    SSePaWindow f;
    ASSERT_TRUE(f.Open());
    f.Choose(2, P::eModeAdd);
    f.Brush().SetBrushSizeRel(0.05f);
    P *p = f.Painter();
    SSePa_Data *d = f.window->GetData();

    p->BeginDrawBlock();
    p->GenerateBrush(Helper::CPoint(1, 1), Helper::CPoint(40, 30));
    ASSERT_TRUE(p->CommitBrush());
    const float sizeRel = p->GetBrush().fSizeRel;
    EXPECT_TRUE(p->EndDrawBlock());
    // The mask was off when the stroke began: the whole picture.
    EXPECT_EQ(d->iBrushPosX, -1);
    EXPECT_EQ(d->iBrushPosY, -1);

    p->BeginDrawBlock();
    p->GenerateBrush(Helper::CPoint(1, 1), Helper::CPoint(80, 60));
    ASSERT_TRUE(p->CommitBrush());
    EXPECT_TRUE(p->EndDrawBlock());
    EXPECT_EQ(d->iBrushPosX, 80);
    EXPECT_EQ(d->iBrushPosY, 60);
    EXPECT_FLOAT_EQ(d->fBrushSizeRel, sizeRel);
    EXPECT_EQ(d->pDestImage, f.Result());
    EXPECT_EQ(d->pSourceImage, f.source.data());
    EXPECT_EQ(d->pHDRImage, f.hdr.data());

    p->BeginDrawBlock();
    for (int x = 20; x <= 120; x += 10) {
        p->GenerateBrush(Helper::CPoint(1, 1), Helper::CPoint(x, 60));
        p->CommitBrush();
    }
    EXPECT_EQ(p->BrushCount(), 11u);
    f.Listen();
    EXPECT_TRUE(p->EndDrawBlock());
    EXPECT_EQ(d->iBrushPosX, -1);
    EXPECT_EQ(d->iBrushPosY, -1);
    EXPECT_FLOAT_EQ(d->fBrushSizeRel, 0.0f);
    EXPECT_NE(f.Log().find("11 Brush(es) has/have been committed."), std::string::npos);
}

// A stamp, a move shorter than the spacing, the release: the square of the
// committed stamp is recalculated, not the square under the moved mouse.
TEST(SePaPainter, ReleaseAfterSmallMoveRecalculatesTheCommittedStamp)
{
    SSePaWindow f;
    ASSERT_TRUE(f.Open());
    f.Choose(2, P::eModeAdd);
    f.Brush().SetBrushSizeRel(0.5f);
    f.Brush().SetSoftnessRel(0.0f);
    f.Brush().SetOpacityRel(1.0f);
    f.Masks()->GetSelectedMaskBufferParam()->bActive = true; // on before the stroke
    P *p = f.Painter();
    ASSERT_GE(p->MinAddDistance(), 3);
    p->BeginDrawBlock();
    p->GenerateBrush(Helper::CPoint(1, 1), Helper::CPoint(60, 50));
    ASSERT_TRUE(p->CommitBrush());
    p->GenerateBrush(Helper::CPoint(3, 1), Helper::CPoint(62, 50));
    EXPECT_FALSE(p->CommitBrush());
    EXPECT_TRUE(p->EndDrawBlock());
    EXPECT_EQ(f.window->GetData()->iBrushPosX, 60);
    // Every pixel equals a recalculation of the whole picture.
    std::vector<unsigned short> painted(f.Result(), f.Result() + f.source.size());
    p->CalcResult(SSePa_Brush());
    EXPECT_TRUE(std::equal(painted.begin(), painted.end(), f.Result()));
    EXPECT_FALSE(std::equal(painted.begin(), painted.end(), f.source.begin()));
}

// With the real library: the clipped brush stops at round(65535 x opacity)
// and leaves pixels beyond that level alone.
TEST(SePaPainter, ClipModesHoldTheOpacityLevel)
{
    SSePaWindow f;
    ASSERT_TRUE(f.Open());
    const int level = Helper::MathLerp<unsigned short>(0, 65535, 0.4f);
    for (P::EMode mode : {P::eModeAddClip, P::eModeSubtractClip}) {
        SCOPED_TRACE(int(mode));
        f.Choose(2, mode);
        f.Brush().SetOpacityRel(0.4f);
        f.Brush().SetBrushSizeRel(0.05f);
        f.Brush().SetSoftnessRel(0.0f);
        CSePa_MaskBuffer *m = f.Masks()->AccessSelectedMaskBuffer();
        unsigned short *px = m->GetData();
        // Left half below the level, right half above it.
        for (int y = 0; y < f.H; ++y)
            for (int x = 0; x < f.W; ++x)
                px[y * f.W + x] = x < 80 ? 10000 : 50000;
        const std::vector<unsigned short> before(px, px + f.W * f.H);
        f.Painter()->BeginDrawBlock();
        for (int x = 40; x <= 120; x += 8) {
            f.Painter()->GenerateBrush(Helper::CPoint(1, 1), Helper::CPoint(x, 60));
            f.Painter()->CommitBrush();
        }
        f.Painter()->EndDrawBlock();
        bool changed = false;
        for (int i = 0; i < f.W * f.H; ++i) {
            if (mode == P::eModeAddClip) {
                EXPECT_LE(px[i], std::max<int>(level, before[i])) << i;
                if (before[i] >= level) {
                    EXPECT_EQ(px[i], before[i]) << i;
                }
            } else {
                EXPECT_GE(px[i], std::min<int>(level, before[i])) << i;
                if (before[i] <= level) {
                    EXPECT_EQ(px[i], before[i]) << i;
                }
            }
            changed = changed || px[i] != before[i];
        }
        EXPECT_TRUE(changed);
    }
}

// A fill outside the picture changes nothing and says so; the block still
// ends with a recalculation.
TEST(SePaPainter, FillOutsideThePicture)
{
    SSePaWindow f;
    ASSERT_TRUE(f.Open());
    f.Choose(2, P::eModeFill);
    f.Brush().SetOpacityRel(1.0f);
    P *p = f.Painter();
    p->BeginFillBlock();
    EXPECT_EQ(p->GetBlock(), 4);
    f.Listen();
    for (const Helper::CPoint &outside : {Helper::CPoint(-1, -1), Helper::CPoint(160, 10), Helper::CPoint(10, 120)})
        p->Fill(outside);
    EXPECT_NE(f.Log().find("CSePa_Painter::Fill() -> Position isn't within image."), std::string::npos);
    const unsigned short *m = f.Mask();
    EXPECT_TRUE(std::all_of(m, m + f.W * f.H, [](unsigned short v) { return v == 0; }));
    EXPECT_TRUE(p->EndFillBlock());
    EXPECT_EQ(p->GetBlock(), 0);
    // Inside, the fill reaches the whole flat mask.
    p->BeginFillBlock();
    p->Fill(Helper::CPoint(10, 10));
    EXPECT_TRUE(std::all_of(m, m + f.W * f.H, [](unsigned short v) { return v > 0; }));
}

// For the processing: every mask and record, no pictures.
TEST(SePaPainter, PrepareDataForExternalUseHasNoPictures)
{
    SSePaWindow f;
    ASSERT_TRUE(f.Open());
    f.Choose(2, P::eModeAdd);
    f.Masks()->GetSelectedMaskBufferParam()->bActive = true;
    f.Listen();
    f.Painter()->PrepareData(false);
    const SSePa_Data *d = f.window->GetData();
    EXPECT_EQ(d->pHDRImage, nullptr);
    EXPECT_EQ(d->pSourceImage, nullptr);
    EXPECT_EQ(d->pDestImage, nullptr);
    EXPECT_EQ(d->iImageWidth, 0);
    EXPECT_EQ(d->iImageHeight, 0);
    EXPECT_EQ(d->iMaskWidth, f.W);
    EXPECT_EQ(d->iMaskHeight, f.H);
    using D = CSePa_MaskDescription;
    for (int i = 0; i < MP_SEPA_STANDARD_MASKS; ++i) {
        SCOPED_TRACE(i);
        const D desc(D::eTypeStandard, unsigned(i));
        if (D::sIsEnabled(D::eTypeStandard, unsigned(i)))
            EXPECT_EQ(d->pStandardMask[i], f.Masks()->AccessMaskBuffer(desc)->GetData());
        else
            EXPECT_EQ(d->pStandardMask[i], nullptr);
    }
    EXPECT_EQ(d->bStandardActive[2], 1);
    EXPECT_EQ(d->bStandardActive[1], 0);
    EXPECT_FLOAT_EQ(d->fStandardIntensity[2], f.Masks()->GetSelectedMaskBufferParam()->Intensity());
    for (int i = 0; i < MP_SEPA_COMPOSITE_MASKS; ++i) {
        EXPECT_NE(d->pCompositeMask[i], nullptr);
        EXPECT_NE(d->pCompositeImage[i], nullptr);
    }
    EXPECT_NE(f.Log().find("CSePa_Painter::PrepareData() -> Prepared for external use."), std::string::npos);
}

TEST(SePaPainter, InitRefusesPicturesOfDifferentSizes)
{
    SSePaWindow f;
    CSelectivePainter::s_PictureProvider = [&f](bool base) {
        return Helper::SImageMetric(base ? f.hdr.data() : f.source.data(),
                                    base ? Helper::CSize(f.H, f.W) : Helper::CSize(f.W, f.H));
    };
    EXPECT_FALSE(f.window->Init());
    EXPECT_EQ(f.boxes, QStringList{"Critical Error: A system error has occurred: Invalid parameter detected."});
}
