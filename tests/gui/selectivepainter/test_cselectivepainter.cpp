// The selective painting window: opening it, its geometry operations, the
// canvas gestures through real mouse events, the central area and Escape,
// and the processing pass that applies what was painted.
#include "sepa_window_fixture.h"

#include "selectivepainter/csepa_colorwheel.h"
#include "selectivepainter/csepa_imagecontainer.h"
#include "selectivepainter/csepa_maincontrols.h"
#include "selectivepainter/csepa_pagecontrols.h"
#include "selectivepainter/csepa_radar.h"
#include "selectivepainter/csepa_selector.h"
#include "gui_buttongroup.h"
#include "gui_pushbutton.h"
#include "mainwindow/tavmainwindowaccess.h"

#include "MP_calc.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QShortcut>
#include <QWheelEvent>

#include <algorithm>

namespace {

using P = CSePa_Painter;
using D = CSePa_MaskDescription;

int Changed(const std::vector<unsigned short> &a, const unsigned short *b)
{
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        n += a[i] != b[i];
    return n;
}

} // namespace

TEST(SePaWindow, ShowWithoutAPictureGivesOneErrorAndFalse)
{
    SSePaWindow f(0, 0);
    int runs = 0;
    TavMainWindowAccess::RunToolWindowHook() = [&runs](QDialog *) {
        ++runs;
        return int(QDialog::Accepted);
    };
    f.Listen();
    EXPECT_FALSE(f.window->Show());
    const std::string log = f.Log();
    TavMainWindowAccess::RunToolWindowHook() = nullptr;
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(f.boxes, QStringList{"Critical Error: A system error has occurred: Invalid parameter detected."});
    EXPECT_FALSE(f.Masks()->IsCreated());
    EXPECT_NE(log.find("CSelectivePainter::Show() -> Return value: 0"), std::string::npos);
}

// Opening twice at the same size keeps the painting; a picture of another
// size between the openings leaves the masks empty.
TEST(SePaWindow, ShowRunsTheWindowAndKeepsThePaintingAtTheSameSize)
{
    SSePaWindow f;
    int runs = 0;
    TavMainWindowAccess::RunToolWindowHook() = [&](QDialog *d) {
        EXPECT_EQ(d, f.window.get());
        if (++runs == 1) {
            f.Choose(2, P::eModeFill);
            f.Painter()->BeginFillBlock();
            f.Painter()->Fill(Helper::CPoint(5, 5));
            f.Painter()->EndFillBlock();
        }
        return int(QDialog::Rejected);
    };
    EXPECT_TRUE(f.window->Show());
    const D expose(D::eTypeStandard, 2u);
    EXPECT_TRUE(f.Masks()->AccessMaskBuffer(expose)->Param().bOccupied);
    EXPECT_TRUE(f.window->Show());
    EXPECT_TRUE(f.Masks()->AccessMaskBuffer(expose)->Param().bOccupied);
    EXPECT_GT(f.Masks()->AccessMaskBuffer(expose)->GetData()[0], 0);
    // After closing, the block is ready for the processing.
    EXPECT_EQ(f.window->GetData()->pStandardMask[2], f.Masks()->AccessMaskBuffer(expose)->GetData());
    EXPECT_EQ(f.window->GetData()->pDestImage, nullptr);
    f.W = 100;
    f.H = 80;
    EXPECT_TRUE(f.window->Show());
    TavMainWindowAccess::RunToolWindowHook() = nullptr;
    EXPECT_FALSE(f.Masks()->AccessMaskBuffer(expose)->Param().bOccupied);
    EXPECT_EQ(f.Masks()->GetResolution(), Helper::CSize(100, 80));
    EXPECT_EQ(runs, 3);
}

TEST(SePaWindow, LayoutAndFixedSize)
{
    SSePaWindow f;
    EXPECT_EQ(f.window->windowTitle(), QString("Selective Painter Window"));
    EXPECT_EQ(f.window->minimumSize(), f.window->maximumSize());
    EXPECT_EQ(f.window->MainControls()->width(), 350);
    EXPECT_EQ(f.window->MainControls()->Radar()->size(), QSize(324, 243));
    EXPECT_EQ(f.window->PageControls()->CloseButton()->text(), QString("Schließen"));
    EXPECT_TRUE(f.window->CentralControls()->IsImageActive());
    f.window->CreateShortcuts(nullptr); // nothing happens
}

// The masks follow the picture while the window is closed.
TEST(SePaWindow, RotateRightAndCropFollowThePicture)
{
    SSePaWindow f(40, 30);
    ASSERT_TRUE(f.Open());
    f.Choose(2, P::eModeAdd);
    CSePa_MaskBuffer *m = f.Masks()->AccessSelectedMaskBuffer();
    m->GetData()[2 * 40 + 5] = 777; // (x 5, y 2)
    m->Param().bOccupied = true;
    f.Close();
    f.window->RotateRight();
    const D expose(D::eTypeStandard, 2u);
    m = f.Masks()->AccessMaskBuffer(expose);
    EXPECT_EQ(f.Masks()->GetResolution(), Helper::CSize(30, 40));
    ASSERT_EQ(m->GetWidth(), 30);
    // Turned clockwise: (x, y) goes to (H - 1 - y, x).
    EXPECT_EQ(m->GetData()[5 * 30 + (30 - 1 - 2)], 777);
    EXPECT_EQ(f.window->GetData()->iMaskWidth, 30);
    EXPECT_EQ(f.window->GetData()->pStandardMask[2], m->GetData());
    EXPECT_EQ(f.window->ImageContainer()->GetResolution(), Helper::CSize(30, 40));
    // A crop of left 3, top 4 and width 20, height 25 (right and bottom exclusive).
    f.window->Crop(Helper::CRect(QPoint(3, 4), QPoint(23, 29)));
    m = f.Masks()->AccessMaskBuffer(expose);
    EXPECT_EQ(f.Masks()->GetResolution(), Helper::CSize(20, 25));
    EXPECT_EQ(m->GetData()[(5 - 4) * 20 + (27 - 3)], 0); // outside now
    EXPECT_EQ(m->GetData()[(5 - 4) * 20 + (27 - 3) - 20 * 0], m->GetData()[1 * 20 + 24 - 20 * 0]);
    EXPECT_EQ(f.window->GetData()->iMaskWidth, 20);
    EXPECT_TRUE(f.boxes.isEmpty());
}

// Right button: the picture without the painted adjustments while held.
TEST(SePaCanvas, RightButtonShowsTheSourceWhileHeld)
{
    SSePaWindow f;
    ASSERT_TRUE(f.Open());
    CSePa_Image *c = f.Canvas();
    f.Painter()->GetDestImage().m_pData[0] = 1; // the result differs from the source
    f.window->Update(1);
    const QPoint p = f.At(80, 60);
    QSignalSpy updates(c, &CSePa_Image::SigUpdate);
    f.Press(p, Qt::RightButton);
    EXPECT_TRUE(c->IsShowingSource());
    EXPECT_TRUE(c->IsDragging());
    EXPECT_EQ(updates.takeFirst().at(0).toUInt(), 1u);
    EXPECT_EQ(c->Image().pixel(0, 0), QColor(f.source[0] >> 8, f.source[1] >> 8, f.source[2] >> 8).rgb());
    f.Release(p, Qt::RightButton);
    EXPECT_FALSE(c->IsShowingSource());
    EXPECT_FALSE(c->IsDragging());
    EXPECT_EQ(updates.takeLast().at(0).toUInt(), 5u);
    EXPECT_NE(c->Image().pixel(0, 0), QColor(f.source[0] >> 8, f.source[1] >> 8, f.source[2] >> 8).rgb());
}

TEST(SePaCanvas, PressAndReleaseWithoutAToolChangesNoMask)
{
    SSePaWindow f;
    ASSERT_TRUE(f.Open());
    f.Masks()->OnSelectMask(D(D::eTypeStandard, 2u));
    QSignalSpy updates(f.Canvas(), &CSePa_Image::SigUpdate);
    f.Press(f.At(50, 50));
    f.Release(f.At(50, 50));
    EXPECT_EQ(updates.takeLast().at(0).toUInt(), 4u);
    EXPECT_FALSE(f.Masks()->AccessSelectedMaskBuffer()->Param().bOccupied);
}

// A second press at the same spot without a move starts nothing.
TEST(SePaCanvas, SecondFillClickAtTheSameSpotDoesNothing)
{
    SSePaWindow f;
    ASSERT_TRUE(f.Open());
    f.Choose(2, P::eModeFill);
    f.Brush().SetOpacityRel(0.5f);
    const QPoint p = f.At(30, 30);
    f.Move(p);
    f.Press(p);
    EXPECT_EQ(f.Painter()->GetBlock(), 4);
    f.Release(p);
    EXPECT_EQ(f.Painter()->GetBlock(), 0);
    EXPECT_GT(f.Mask()[30 * f.W + 30], 0);
    f.Listen();
    f.Press(p);
    EXPECT_EQ(f.Painter()->GetBlock(), 0);
    f.Release(p);
    EXPECT_EQ(f.Log().find("CSePa_Painter::EndFillBlock()"), std::string::npos);
}

// A pick released outside the picture ends the block, with a whole-picture
// recalculation and no pick.
TEST(SePaCanvas, PickReleasedOutsideThePicture)
{
    SSePaWindow f(160, 60);
    ASSERT_TRUE(f.Open());
    f.Choose(2, P::eModePick);
    const QRect r = f.Canvas()->PaintingRect();
    ASSERT_GT(r.top(), 2) << "a wide picture leaves room above it";
    f.Move(f.At(20, 20));
    f.Press(f.At(20, 20));
    EXPECT_EQ(f.Painter()->GetBlock(), 2);
    QSignalSpy updates(f.Canvas(), &CSePa_Image::SigUpdate);
    f.Listen();
    f.Release(QPoint(r.center().x(), r.top() - 2));
    EXPECT_EQ(f.Painter()->GetBlock(), 0);
    EXPECT_EQ(updates.takeLast().at(0).toUInt(), 1u);
    EXPECT_NE(f.Log().find("Calculation: MP_SUCCESS"), std::string::npos);
    const unsigned short *m = f.Mask();
    EXPECT_TRUE(std::all_of(m, m + f.W * f.H, [](unsigned short v) { return v == 0; }));
}

// A stroke through real mouse events paints the mask under it only, and
// the result changes there only.
TEST(SePaCanvas, StrokePaintsWhereTheMouseWent)
{
    SSePaWindow f;
    ASSERT_TRUE(f.Open());
    f.Choose(2, P::eModeAdd);
    f.Brush().SetBrushSizeRel(0.0f);
    f.Brush().SetOpacityRel(1.0f);
    f.Brush().SetSoftnessRel(0.0f);
    f.Move(f.At(20, 60));
    f.Press(f.At(20, 60));
    for (int x = 24; x <= 60; x += 4)
        f.Move(f.At(x, 60));
    f.Release(f.At(60, 60));
    EXPECT_GT(f.Painter()->BrushCount(), 5u);
    EXPECT_FALSE(f.Canvas()->IsDragMoved());
    const unsigned short *m = f.Mask();
    EXPECT_GT(m[60 * f.W + 40], 0);
    EXPECT_EQ(m[10 * f.W + 40], 0);
    EXPECT_EQ(m[60 * f.W + 120], 0);
    const unsigned short *res = f.Result();
    EXPECT_NE(res[(60 * f.W + 40) * 3], f.source[(60 * f.W + 40) * 3]);
    EXPECT_EQ(res[(10 * f.W + 40) * 3], f.source[(10 * f.W + 40) * 3]);
    EXPECT_EQ(res[(60 * f.W + 120) * 3], f.source[(60 * f.W + 120) * 3]);
}

TEST(SePaCanvas, ZoomGeometry)
{
    SSePaWindow f(800, 600);
    ASSERT_TRUE(f.Open());
    CSePa_Image *c = f.Canvas();
    c->setFixedSize(200, 150);
    QApplication::processEvents();
    ASSERT_EQ(c->iSafeContentsRect().size(), QSize(200, 150));
    EXPECT_FLOAT_EQ(c->GetZoomFactorMax(), 40.0f);
    EXPECT_FLOAT_EQ(c->SizeToZoomFactor(1.0f), 4.0f);
    c->SetZoomParam(QPointF(0.1, 0.1), 4.0f);
    EXPECT_DOUBLE_EQ(c->ZoomCenter().x(), 0.125);
    EXPECT_DOUBLE_EQ(c->ZoomCenter().y(), 0.125);
    EXPECT_EQ(c->PaintingRect().topLeft(), QPoint(0, 0));
    EXPECT_TRUE(c->Is1To1Zoom());
    // Zooming in and back out by as many steps returns to 100 %.
    for (int i = 0; i < 5; ++i)
        c->OnZoomIn();
    EXPECT_FALSE(c->Is1To1Zoom());
    for (int i = 0; i < 5; ++i)
        c->OnWheel(-120);
    EXPECT_TRUE(c->Is1To1Zoom());
    // Out at the smallest zoom, in at the largest: each stays.
    c->SetZoomParam(QPointF(0.5, 0.5), 1.0f);
    c->OnZoomOut();
    EXPECT_FLOAT_EQ(c->Zoom(), 1.0f);
    c->SetZoomParam(QPointF(0.5, 0.5), 1000.0f);
    EXPECT_FLOAT_EQ(c->Zoom(), 40.0f);
    c->OnZoomIn();
    EXPECT_FLOAT_EQ(c->Zoom(), 40.0f);
    // A double click at zoom 1 outside the picture does nothing; at any other
    // zoom it returns to the fitted view.
    c->SetZoomParam(QPointF(0.5, 0.5), 1.0f);
    c->OnDoubleClick(QPointF(1.5, 0.5));
    EXPECT_FLOAT_EQ(c->Zoom(), 1.0f);
    c->OnDoubleClick(QPointF(0.25, 0.25));
    EXPECT_FLOAT_EQ(c->Zoom(), 4.0f);
    c->OnDoubleClick(QPointF(1.5, 0.5));
    EXPECT_FLOAT_EQ(c->Zoom(), 1.0f);
    // A point left of the picture maps to column 0.
    EXPECT_EQ(c->GetImagePos(Helper::CPoint(0, 30)).x(), 0);
}

TEST(SePaCanvas, SmallPictureStaysCentred)
{
    SSePaWindow f(40, 30);
    ASSERT_TRUE(f.Open());
    CSePa_Image *c = f.Canvas();
    c->SetZoomParam(QPointF(0.1, 0.9), 1.0f);
    EXPECT_DOUBLE_EQ(c->ZoomCenter().x(), 0.5);
    EXPECT_DOUBLE_EQ(c->ZoomCenter().y(), 0.5);
    const QRect safe = c->iSafeContentsRect(), r = c->PaintingRect();
    EXPECT_LE(std::abs((r.left() - safe.left()) - (safe.right() - r.right())), 1);
    EXPECT_LE(std::abs((r.top() - safe.top()) - (safe.bottom() - r.bottom())), 1);
    // The navigator outlines the whole thumbnail.
    CSePa_Radar *radar = f.window->MainControls()->Radar();
    radar->CalcParam();
    EXPECT_EQ(radar->iMapToImageAera(radar->ZoomAera()), radar->ImageRect());
}

TEST(SePaCentral, EscapeReturnsFromTheSelectorAndOnlyThenCloses)
{
    SSePaWindow f;
    ASSERT_TRUE(f.Open());
    CSePa_CentralControls *central = f.window->CentralControls();
    f.Choose(2, P::eModeAdd);
    QSignalSpy stops(central, &CSePa_CentralControls::SigStopPainting);
    QSignalSpy updates(central, &CSePa_CentralControls::SigUpdate);
    central->OnOpenSelector(5);
    EXPECT_EQ(central->CurrentArea(), 1);
    EXPECT_EQ(central->Selector()->SelectedTexture(), 5);
    EXPECT_EQ(stops.count(), 1);
    EXPECT_FALSE(f.Painter()->IsActive());
    EXPECT_FALSE(f.window->MainControls()->isEnabled());
    EXPECT_FALSE(f.window->PageControls()->isEnabled());
    EXPECT_TRUE(central->EscapeShortcut()->isEnabled());
    // Escape on the dialog itself is ignored while the selector is shown.
    f.window->reject();
    EXPECT_TRUE(f.window->isVisible());
    updates.clear();
    emit central->EscapeShortcut()->activated();
    EXPECT_TRUE(central->IsImageActive());
    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 0u);
    EXPECT_TRUE(f.window->MainControls()->isEnabled());
    EXPECT_FALSE(central->EscapeShortcut()->isEnabled());
    f.window->reject();
    EXPECT_FALSE(f.window->isVisible());
}

TEST(SePaCentral, ColourWheelReportsTheRequestedId)
{
    SSePaWindow f;
    ASSERT_TRUE(f.Open());
    CSePa_CentralControls *central = f.window->CentralControls();
    CSePa_ColorWheel *wheel = central->ColorWheel();
    QSignalSpy picked(wheel, &CSePa_ColorWheel::SigColorSelect);
    central->OnOpenColorWheel(7, QColor(255, 0, 0));
    EXPECT_EQ(central->CurrentArea(), 2);
    wheel->OnColorSelect(QColor(1, 2, 3));
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.at(0).at(0).toInt(), 7);
    EXPECT_EQ(picked.at(0).at(1).value<QColor>(), QColor(1, 2, 3));
    EXPECT_TRUE(central->IsImageActive());
}

// The processing's pass: the painted masks applied to a buffer of the
// picture's size change the painted region only.
TEST(SePaProcessing, PaintedRegionOnlyChangesInTheMainPicture)
{
    SSePaWindow f;
    ASSERT_TRUE(f.Open());
    f.Choose(2, P::eModeAdd);
    f.Brush().SetBrushSizeRel(0.0f);
    f.Brush().SetOpacityRel(1.0f);
    f.Brush().SetSoftnessRel(0.0f);
    f.Move(f.At(40, 40));
    f.Press(f.At(40, 40));
    f.Release(f.At(40, 40));
    f.Close();
    SSePa_Data copy = *f.window->GetData();
    std::vector<unsigned short> buffer = f.source;
    copy.pHDRImage = f.hdr.data();
    copy.pSourceImage = copy.pDestImage = buffer.data();
    copy.iImageWidth = f.W;
    copy.iImageHeight = f.H;
    ASSERT_EQ(MP_UI_CalcSPEffects(&copy), 0);
    const int changed = Changed(f.source, buffer.data());
    EXPECT_GT(changed, 0);
    for (int y = 0; y < f.H; ++y)
        for (int x = 0; x < f.W; ++x)
            if (std::abs(x - 40) > 20 || std::abs(y - 40) > 20) {
                ASSERT_EQ(buffer[(y * f.W + x) * 3], f.source[(y * f.W + x) * 3]) << x << "," << y;
            }
}

// The navigator shows the whole picture; a click centres the canvas there,
// the wheel over it zooms the canvas as over the canvas itself.
TEST(SePaNavigator, ThumbnailClickAndWheel)
{
    SSePaWindow f(400, 100);
    ASSERT_TRUE(f.Open());
    CSePa_Radar *radar = f.window->MainControls()->Radar();
    ASSERT_FALSE(radar->pixmap().isNull());
    EXPECT_EQ(radar->pixmap().size(), QSize(324, 81)); // 324 x 243 shrunk to 4 : 1
    CSePa_Image *c = f.Canvas();
    const Helper::CPoint brush = c->BrushPosition();
    QTest::mouseMove(radar, QPoint(5, 5));
    const float zoom = c->Zoom();
    QWheelEvent wheel(QPointF(100, 100), radar->mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(radar, &wheel);
    EXPECT_FLOAT_EQ(c->Zoom(), zoom * 1.1f);
    EXPECT_EQ(c->BrushPosition(), brush);
    // At this zoom the visible part is outlined, then a click at the
    // thumbnail's right end centres the canvas as far right as it goes.
    radar->CalcParam();
    const QRect image = radar->ImageRect();
    QTest::mousePress(radar, Qt::LeftButton, {}, QPoint(image.right(), image.center().y()));
    QTest::mouseRelease(radar, Qt::LeftButton, {}, QPoint(image.right(), image.center().y()));
    EXPECT_GT(c->ZoomCenter().x(), 0.5);
    EXPECT_LT(c->ZoomCenter().x(), 1.0);
    EXPECT_NEAR(radar->ZoomAera().x() + radar->ZoomAera().width(), 1.0, 0.02);
}

// Picking into the overlay mask from outside the paint panel switches the
// panels off while the canvas stays on.
TEST(SePaCentral, PickMaskModeDisablesThePanels)
{
    SSePaWindow f;
    ASSERT_TRUE(f.Open());
    f.Painter()->SetActive(P::eModePickMask, -1);
    f.window->Update(0);
    EXPECT_FALSE(f.window->MainControls()->isEnabled());
    EXPECT_FALSE(f.window->PageControls()->isEnabled());
    EXPECT_TRUE(f.window->CentralControls()->IsImageActive());
    EXPECT_TRUE(f.Canvas()->isEnabled());
    f.Painter()->SetActive(P::eModeNone, -1);
    f.window->Update(0);
    EXPECT_TRUE(f.window->MainControls()->isEnabled());
}

// A right-button drag in a draw mode pans and hides the brush once the
// mouse has gone more than the square root of 8 pixels.
TEST(SePaCanvas, RightDragHidesTheBrushAfterThreePixels)
{
    SSePaWindow f;
    ASSERT_TRUE(f.Open());
    f.Choose(2, P::eModeAdd);
    const QPoint p = f.At(80, 60);
    f.Move(p);
    f.Press(p, Qt::RightButton);
    QTest::mouseMove(f.Canvas(), p + QPoint(2, 2));
    EXPECT_FALSE(f.Canvas()->IsDragMoved());
    QTest::mouseMove(f.Canvas(), p + QPoint(3, 0));
    EXPECT_TRUE(f.Canvas()->IsDragMoved());
    f.Release(p + QPoint(3, 0), Qt::RightButton);
    EXPECT_FALSE(f.Canvas()->IsDragMoved());
    EXPECT_FALSE(f.Masks()->AccessSelectedMaskBuffer()->Param().bOccupied);
}
