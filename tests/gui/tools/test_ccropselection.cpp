// The crop frame and its handles on a fixed frame: the frame and default
// selection, predicates, dragging sides and corners (free and at a kept
// ratio), moving, the relative form, and a degenerate picture rectangle.
#include "tools/ccroplabel.h"
#include "open_window_document.h"
#include "tools/ccropselection.h"
#include "tools/ccropwindow.h"

#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

Helper::SRangedRect<int> Picture(int left, int top, int width, int height)
{
    Helper::SRangedRect<int> r;
    r.SetRange(Helper::SRange<int>(left, left + width), Helper::SRange<int>(top, top + height));
    r.Maximise();
    return r;
}

QMouseEvent Mouse(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    return QMouseEvent(type, QPointF(p), QPointF(p), button, buttons, Qt::NoModifier);
}

// A window without a main window: the label and its selection only.
class CropSelection : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = new CCropWindow(nullptr, OpenWindowDocument(), CCropWindow::eMODE_RESULT_IMAGE);
        sel = window->Label()->Selection();
    }
    void TearDown() override { delete window; }
    void KeepRatio(float ratio, CAspectRatio::ERatios named = CAspectRatio::eRATIO_FREE_AB)
    {
        window->Data().AspectRatio.Set(named);
        window->Data().fAspectRatio = ratio;
    }
    // Press on a point, drag to another, release (left button).
    void Drag(QPoint from, QPoint to)
    {
        sel->Update();
        QMouseEvent hover = Mouse(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        sel->OnMouseMoveEvent(&hover);
        QMouseEvent press = Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        sel->OnMousePressEvent(&press);
        QMouseEvent move = Mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        sel->OnMouseMoveEvent(&move);
        QMouseEvent release = Mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        sel->OnMouseReleaseEvent(&release);
        sel->Update();
    }
    CCropWindow *window = nullptr;
    CCropSelection *sel = nullptr;
};

} // namespace

TEST_F(CropSelection, SizesFrameAndDefaultSelection)
{
    ASSERT_EQ(window->m_iHandleSize, 3); // the offscreen screen is narrower than 1440
    EXPECT_EQ(sel->SizeMin(), 40);
    EXPECT_EQ(sel->HandleSizeLarge(), 9);
    EXPECT_EQ(sel->Handle(0)->HitDistance(), 9);

    // Free ratio: the untouched selection is the frame and no selection.
    sel->SetFrame(Picture(10, 10, 1000, 500));
    EXPECT_EQ(sel->Frame().Width(), 999);
    EXPECT_EQ(sel->Frame().Height(), 499);
    EXPECT_TRUE(sel->Selection() == sel->Frame());
    EXPECT_FALSE(sel->HasSelection());
    EXPECT_TRUE(sel->GetRel() == Helper::SRangedRectRel(0, 0, 1, 1));
    EXPECT_FLOAT_EQ(sel->m_fAspectMin, 40.0f / 500.0f);
    EXPECT_FLOAT_EQ(sel->m_fAspectMax, 1000.0f / 40.0f);

    // A second frame before a reset changes nothing.
    sel->SetFrame(Picture(0, 0, 300, 300));
    EXPECT_EQ(sel->Frame().Width(), 999);

    // Square kept: the largest centred square.
    sel->Reset();
    KeepRatio(1.0f);
    sel->SetFrame(Picture(10, 10, 1000, 500));
    const auto &d = sel->DefaultSelection();
    EXPECT_EQ(d.Left(), 10 + 250);
    EXPECT_EQ(d.Right(), 10 + 749);
    EXPECT_EQ(d.Top(), 10);
    EXPECT_EQ(d.Bottom(), 10 + 499);
    EXPECT_TRUE(sel->HasDefaultSelection());
    EXPECT_TRUE(sel->HasSelection()); // a fixed ratio other than the picture's own is a crop at once

    // The picture's own ratio: no selection until it differs from the default.
    sel->Reset();
    KeepRatio(999.0f / 499.0f, CAspectRatio::eRATIO_FREE_AB_FIXED);
    sel->SetFrame(Picture(10, 10, 1000, 500));
    EXPECT_FALSE(sel->HasSelection());
    sel->OnMoveSelection(QPoint(0, 0));
    EXPECT_FALSE(sel->HasSelection());
}

TEST_F(CropSelection, DegeneratePictureRectangleLeavesTheFrameEmpty)
{
    // A letterbox of no height (or no width) has nothing to select and must
    // not divide by its height.
    for (const auto &r : {Picture(10, 10, 1000, 0), Picture(10, 10, 0, 400), Picture(10, 10, 1, 1)}) {
        sel->Reset();
        sel->SetFrame(r);
        EXPECT_TRUE(sel->Frame().IsEmpty());
        EXPECT_FLOAT_EQ(sel->m_fAspectMin, 1.0f);
        EXPECT_FLOAT_EQ(sel->m_fAspectMax, 1.0f);
        EXPECT_FALSE(sel->HasSelection());
        sel->Update();
        EXPECT_TRUE(sel->GetRel() == Helper::SRangedRectRel(0, 0, 1, 1));
    }
    // The next usable rectangle is taken.
    sel->SetFrame(Picture(10, 10, 200, 100));
    EXPECT_EQ(sel->Frame().Width(), 199);
}

TEST_F(CropSelection, DraggingSidesAndCornersFree)
{
    sel->SetFrame(Picture(10, 10, 1000, 500));
    const auto &s = sel->Selection();
    // The left side, past the right one: it stops SizeMin before it.
    Drag(QPoint(10, 260), QPoint(2000, 260));
    EXPECT_EQ(s.Left(), s.Right() - 40);
    EXPECT_TRUE(sel->HasSelection());
    // Beyond the picture it stops at the edge.
    Drag(QPoint(s.Left(), 260), QPoint(-500, 260));
    EXPECT_EQ(s.Left(), 10);
    // A corner moves two sides; the grip keeps the pointer's offset from the
    // corner (here 1, 1).
    Drag(QPoint(1008, 508), QPoint(800, 400));
    EXPECT_EQ(s.Right(), 801);
    EXPECT_EQ(s.Bottom(), 401);
    EXPECT_EQ(s.Top(), 10);

    // A press near a corner that is also inside the selection drags the corner.
    Drag(QPoint(802, 398), QPoint(700, 300));
    EXPECT_EQ(s.Right(), 699);
    EXPECT_EQ(s.Bottom(), 303);

    // Releasing another button ends no drag.
    sel->Update();
    QMouseEvent hover = Mouse(QEvent::MouseMove, QPoint(698, 302), Qt::NoButton, Qt::NoButton);
    sel->OnMouseMoveEvent(&hover);
    QMouseEvent press = Mouse(QEvent::MouseButtonPress, QPoint(698, 302), Qt::LeftButton, Qt::LeftButton);
    sel->OnMousePressEvent(&press);
    QMouseEvent right = Mouse(QEvent::MouseButtonRelease, QPoint(698, 302), Qt::RightButton, Qt::LeftButton);
    sel->OnMouseReleaseEvent(&right);
    EXPECT_TRUE(sel->IsHandleActive());
    sel->OnLeaveEvent(nullptr); // leaving the label ends it
    EXPECT_FALSE(sel->IsHandleActive());

    // A selection narrower than SizeMin disables the side handles and the
    // corners; the centre stays.
    sel->SetRel(Helper::SRangedRectRel(0.1f, 0.1f, 0.12f, 0.9f));
    sel->Update();
    for (int i : {0, 1, 2, 3, 6, 7})
        EXPECT_FALSE(sel->Handle(i)->IsEnabled()) << i;
    EXPECT_TRUE(sel->Handle(4)->IsEnabled());
    EXPECT_TRUE(sel->Handle(8)->IsEnabled());
}

TEST_F(CropSelection, DraggingASideKeepsTheRatio)
{
    KeepRatio(1.5f);
    sel->SetFrame(Picture(0, 0, 1001, 501)); // frame 0..1000 x 0..500
    sel->Update();
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(sel->Handle(i)->IsEnabled()) << "corner " << i;
    const auto &s = sel->Selection();
    const int cx = (s.Left() + s.Right()) / 2;
    // Top side down: the width follows, symmetric about the centre.
    Drag(QPoint(cx, s.Top()), QPoint(cx, 200));
    EXPECT_EQ(s.Bottom(), 500);
    const float w = float(s.Right() - s.Left() + 1), h = float(s.Bottom() - s.Top());
    EXPECT_NEAR(w / h, 1.5f, 0.02f);
    EXPECT_NEAR((s.Left() + s.Right()) / 2, cx, 1);
    EXPECT_NEAR(s.Top(), 200, 2);

    // Near a border the other dimension stops growing and the dragged side
    // is pulled back so that the ratio holds.
    sel->SetRel(Helper::SRangedRectRel(0.0f, 0.0f, 0.3f, 0.6f));
    sel->Update();
    const int left = s.Left(), top = s.Top();
    const int cy = (s.Top() + s.Bottom()) / 2;
    Drag(QPoint(s.Right(), cy), QPoint(1000, cy));
    EXPECT_EQ(s.Top(), top);
    EXPECT_EQ(s.Left(), left);
    const float w2 = float(s.Right() - s.Left()), h2 = float(s.Bottom() - s.Top() + 1);
    EXPECT_NEAR(w2 / h2, 1.5f, 0.02f);
    EXPECT_LT(s.Right(), 1000);
}

TEST_F(CropSelection, MovingSlidesAlongTheFrameAndRelativeForm)
{
    sel->SetFrame(Picture(10, 10, 1000, 500));
    sel->SetRel(Helper::SRangedRectRel(0.2f, 0.2f, 0.6f, 0.7f));
    const auto &s = sel->Selection();
    const int w = s.Width(), h = s.Height();
    sel->OnMoveSelection(QPoint(-5000, 30));
    EXPECT_EQ(s.Left(), 10);
    EXPECT_EQ(s.Width(), w);
    EXPECT_EQ(s.Height(), h);
    sel->OnMoveSelection(QPoint(5000, 5000));
    EXPECT_EQ(s.Right(), sel->Frame().Right());
    EXPECT_EQ(s.Bottom(), sel->Frame().Bottom());
    EXPECT_EQ(s.Width(), w);

    // The centre handle moves the selection too.
    const QPoint c((s.Left() + s.Right()) / 2, (s.Top() + s.Bottom()) / 2);
    Drag(c, c - QPoint(100, 50));
    EXPECT_EQ(s.Right(), sel->Frame().Right() - 100);
    EXPECT_EQ(s.Width(), w);

    // GetRel then SetRel reproduces the selection up to rounding.
    const Helper::SRangedRectRel rel = sel->GetRel();
    const int l = s.Left(), t = s.Top(), r = s.Right(), b = s.Bottom();
    sel->SetRel(Helper::SRangedRectRel(0, 0, 1, 1));
    sel->SetRel(rel);
    EXPECT_NEAR(s.Left(), l, 1);
    EXPECT_NEAR(s.Top(), t, 1);
    EXPECT_NEAR(s.Right(), r, 1);
    EXPECT_NEAR(s.Bottom(), b, 1);
}

TEST_F(CropSelection, PortionsOfARectangle)
{
    const QRect r(QPoint(0, 0), QPoint(100, 50));
    EXPECT_EQ(sel->GetVerticalPortion(r, 0.25f, true), QRect(QPoint(0, 0), QPoint(25, 50)));
    EXPECT_EQ(sel->GetVerticalPortion(r, 0.25f, false), QRect(QPoint(25, 0), QPoint(100, 50)));
    EXPECT_EQ(sel->GetHorizontalPortion(r, 0.5f, true), QRect(QPoint(0, 0), QPoint(100, 25)));
    EXPECT_EQ(sel->GetHorizontalPortion(r, 2.0f, false), QRect(QPoint(0, 50), QPoint(100, 50)));
}
