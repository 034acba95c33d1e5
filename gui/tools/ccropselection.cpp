/*
 * Holds a crop rectangle in label pixels and turns drags, moves and stored fractions into new
 * values for it. SetFrame takes over the picture's rectangle once after a Reset and derives the
 * starting selection from it; while the frame is empty, mouse events and painting do nothing.
 * Press, release and hover go to the handles, and once one is active, OnMouseMoveEvent changes the
 * selection according to that handle's alignment. The handles get their new places in Update,
 * which therefore has to run after the selection changes. Settings such as the ratio and the help
 * figure are read from the label on each use, not cached here.
 */
#include "ccropselection.h"

#include "ccroplabel.h"
#include "gui_kit.h"
#include "scropdata.h"

#include "MP_calc.h"

#include <QLine>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

// The order is shared with the pos list in Update: corners clockwise from top left, then top,
// bottom, left, right and centre. Changing one list without the other would put a handle on a side
// it does not drag.
const unsigned int kAlignments[CCropSelection::iHANDLE_COUNT] = {CCropHandle::eALIGN_LEFT | CCropHandle::eALIGN_TOP,
                                                                 CCropHandle::eALIGN_TOP | CCropHandle::eALIGN_RIGHT,
                                                                 CCropHandle::eALIGN_RIGHT | CCropHandle::eALIGN_BOTTOM,
                                                                 CCropHandle::eALIGN_LEFT | CCropHandle::eALIGN_BOTTOM,
                                                                 CCropHandle::eALIGN_TOP,
                                                                 CCropHandle::eALIGN_BOTTOM,
                                                                 CCropHandle::eALIGN_LEFT,
                                                                 CCropHandle::eALIGN_RIGHT,
                                                                 CCropHandle::eALIGN_CENTER};

const unsigned int kSides =
    CCropHandle::eALIGN_LEFT | CCropHandle::eALIGN_TOP | CCropHandle::eALIGN_RIGHT | CCropHandle::eALIGN_BOTTOM;

// Counts the set bits from the lowest up to eALIGN_BOTTOM and leaves out higher ones.
// OnMouseMoveEvent uses it to tell a single side (1) from a corner (2).
int SideBits(unsigned int a)
{
    int n = 0;
    for (unsigned int bit = 1; bit <= CCropHandle::eALIGN_BOTTOM; bit <<= 1)
        n += (a & bit) ? 1 : 0;
    return n;
}

} // namespace

CCropSelection::CCropSelection(CCropLabel *label)
    : m_pLabel(label), m_bLargeEnough(false), m_fAspectMin(1.0f), m_fAspectMax(1.0f), m_iSpiralOrientation(-1)
{
    for (int i = 0; i < iHANDLE_COUNT; ++i) {
        m_ppHandle[i] = new CCropHandle(this);
        m_ppHandle[i]->SetAlignment(kAlignments[i]);
    }
    // Has to come after the loop, because Reset also resets each handle.
    Reset();
}

// The handles belong to this object; since it cannot be copied, no second owner deletes them
// again.
CCropSelection::~CCropSelection()
{
    for (CCropHandle *h : m_ppHandle)
        delete h;
}

const SCropData &CCropSelection::Data() const { return m_pLabel->GetCropData(); }

int CCropSelection::HandleSize() const { return m_pLabel->HandleSize(); }

void CCropSelection::Reset()
{
    m_fAspectMin = m_fAspectMax = 1.0f;
    // -1 means undecided: the next spiral picks its orientation by a plain comparison with 1.0.
    m_iSpiralOrientation = -1;
    m_RRectFrame.Clr();
    m_RRectDefault.Clr();
    m_RRectSelection.Clr();
    m_vecDrawnX.clear();
    m_vecDrawnY.clear();
    for (CCropHandle *h : m_ppHandle)
        h->Reset();
}

// Takes effect only while the frame is empty, so repeated calls keep the user's selection. A
// picture of another size or place is accepted only after Reset.
void CCropSelection::SetFrame(const Helper::SRangedRect<int> &picture)
{
    if (!m_RRectFrame.IsEmpty())
        return;
    // The picture's right and bottom count as one past the last pixel, while the frame ends on
    // that pixel: a picture from 0 to 600 gives a frame from 0 to 599.
    Helper::SRangedRect<int> frame = picture;
    frame.SetBottom(frame.Bottom() - 1);
    frame.SetRight(frame.Right() - 1);
    frame.InheritRange();
    // A picture squeezed to no rows or columns (a degenerate letterbox) has
    // nothing to select; the frame stays empty until a usable one comes.
    if (frame.IsEmpty() || picture.Width() < 1 || picture.Height() < 1)
        return;
    m_RRectFrame = frame;
    m_RRectDefault = GetDefaultSelection(m_RRectFrame);
    m_RRectSelection = m_RRectDefault;
    // The narrowest selection is SizeMin wide at full height, the widest is SizeMin high at full
    // width. With a handle size of 5, SizeMin is 4 * 15 + 4 = 64, so a 600 x 400 picture gives 64
    // / 400 = 0.16 and 600 / 64 = 9.375. The check above keeps the height from being zero here.
    m_fAspectMin = float(SizeMin()) / float(picture.Height());
    m_fAspectMax = float(picture.Width()) / float(SizeMin());
}

// Without a kept ratio this is the frame itself, otherwise the largest centred rectangle of that
// ratio that fits into it.
Helper::SRangedRect<int> CCropSelection::GetDefaultSelection(const Helper::SRangedRect<int> &frame) const
{
    if (!KeepAspect())
        return frame;
    const float W = float(frame.Width()), H = float(frame.Height());
    const float a = Data().fAspectRatio;
    float w, h;
    // A frame wider than the ratio is used at full height, a narrower one at full width. For a 600
    // x 300 frame and ratio 1, w and h become 300 and dx 150, so the selection runs from Left +
    // 150 to Left + 450. Testing H first avoids a division by zero.
    if (H <= 0.0f || W / H >= a) {
        w = H * a;
        h = H;
    } else {
        w = W;
        h = W / a;
    }
    const float dx = std::max((W - w) * 0.5f, 0.0f);
    const float dy = std::max((H - h) * 0.5f, 0.0f);
    Helper::SRangedRect<int> r;
    r.CopyRange(frame);
    r.SetLeft(Helper::MathRound(float(frame.Left()) + dx));
    r.SetRight(Helper::MathRound(float(frame.Left()) + w + dx));
    r.SetTop(Helper::MathRound(float(frame.Top()) + dy));
    r.SetBottom(Helper::MathRound(float(frame.Top()) + h + dy));
    return r;
}

bool CCropSelection::HasDefaultSelection() const
{
    return !m_RRectFrame.IsEmpty() && m_RRectSelection == m_RRectDefault;
}

// Tells whether the selection counts as a crop. The empty frame is ruled out first, because
// HasDefaultSelection is false for it too and its negation would report a selection.
bool CCropSelection::HasSelection() const
{
    if (m_RRectFrame.IsEmpty())
        return false;
    if (Data().AspectRatio.m_eRatio == CAspectRatio::eRATIO_FREE_AB_FIXED)
        return !HasDefaultSelection();
    // Outside that mode the comparison is with the whole frame, so an untouched default that a
    // kept ratio made smaller than the frame already counts as a selection.
    return m_RRectSelection != m_RRectFrame;
}

// All four edges belong to the selection. With nothing cropped no point hits, even inside the
// frame.
bool CCropSelection::IsHitting(const QPoint &p) const
{
    return HasSelection() && m_RRectSelection.Left() <= p.x() && p.x() <= m_RRectSelection.Right() &&
           m_RRectSelection.Top() <= p.y() && p.y() <= m_RRectSelection.Bottom();
}

bool CCropSelection::KeepAspect() const { return Data().fAspectRatio > 0.0f; }

// Returns the lowest index whose handle is active, or -1 if none is.
int CCropSelection::GetActiveHandle() const
{
    for (int i = 0; i < iHANDLE_COUNT; ++i)
        if (m_ppHandle[i]->IsActive())
            return i;
    return -1;
}

bool CCropSelection::IsHandleActive() const { return GetActiveHandle() >= 0; }

// Places the handles on the current selection and decides which of them can be used. It leaves the
// selection itself alone.
void CCropSelection::Update()
{
    if (m_RRectFrame.IsEmpty())
        return;
    const Helper::SRangedRect<int> &s = m_RRectSelection;
    const int cx = (s.Left() + s.Right()) / 2, cy = (s.Top() + s.Bottom()) / 2;
    const QPoint pos[iHANDLE_COUNT] = {
        QPoint(s.Left(), s.Top()),    QPoint(s.Right(), s.Top()), QPoint(s.Right(), s.Bottom()),
        QPoint(s.Left(), s.Bottom()), QPoint(cx, s.Top()),        QPoint(cx, s.Bottom()),
        QPoint(s.Left(), cy),         QPoint(s.Right(), cy),      QPoint(cx, cy)};
    // A selection too small in one direction loses the handles that work in that direction;
    // corners need both directions. The centre handle stays enabled, so even a tiny selection can
    // be moved.
    const bool wOK = s.Width() >= SizeMin(), hOK = s.Height() >= SizeMin();
    for (int i = 0; i < iHANDLE_COUNT; ++i) {
        CCropHandle *h = m_ppHandle[i];
        h->SetPos(pos[i]);
        const unsigned int a = h->GetAlignment();
        const bool horizontal = a & (CCropHandle::eALIGN_LEFT | CCropHandle::eALIGN_RIGHT);
        const bool vertical = a & (CCropHandle::eALIGN_TOP | CCropHandle::eALIGN_BOTTOM);
        // Corners are switched off while a ratio is kept, as a resize at a kept ratio is worked
        // out from one dragged side.
        if (horizontal && vertical)
            h->SetEnable(wOK && hOK && !KeepAspect());
        else if (horizontal)
            h->SetEnable(wOK);
        else if (vertical)
            h->SetEnable(hOK);
        else
            h->SetEnable(true);
    }
}

// Stores the sides as given, without any check; callers bring them into the frame first.
void CCropSelection::SetSides(int left, int top, int right, int bottom)
{
    m_RRectSelection.SetLeft(left);
    m_RRectSelection.SetTop(top);
    m_RRectSelection.SetRight(right);
    m_RRectSelection.SetBottom(bottom);
}

// Without an active handle the event is only passed on, so that the handles can react to the
// pointer. With one, its alignment decides whether the selection moves, is resized freely or is
// resized at the kept ratio.
void CCropSelection::OnMouseMoveEvent(const QMouseEvent *event)
{
    if (m_RRectFrame.IsEmpty())
        return;
    const int active = GetActiveHandle();
    if (active < 0) {
        for (CCropHandle *h : m_ppHandle)
            h->OnMouseMoveEvent(event);
        return;
    }
    const CCropHandle *h0 = m_ppHandle[active];
    const Helper::SRangedRect<int> &f = m_RRectFrame;
    // The handle's offset is taken off the pointer position before clamping, so the target is a
    // place for the handle, not for the pointer, and it cannot leave the frame.
    const QPoint target = Helper::MathClamp(event->position().toPoint() - h0->GetOffset(), QPoint(f.Left(), f.Top()),
                                            QPoint(f.Right(), f.Bottom()));
    const unsigned int a = h0->GetAlignment();
    if (a == CCropHandle::eALIGN_CENTER) {
        // The delta is measured from the handle's place at the last Update. Without an Update
        // between two moves, the distance already covered would be added again.
        OnMoveSelection(target - h0->GetPos());
        return;
    }
    const Helper::SRangedRect<int> &s = m_RRectSelection;
    // These limits keep the dragged side at least SizeMin away from the opposite one. With SizeMin
    // 64, a right side at 300 and a frame starting at 0, the left side may go up to 236. With the
    // right side at 50, the difference is negative and the limit becomes the frame's edge. They
    // are taken before any side changes, as s refers to the live selection.
    const int maxLeft = Helper::MathClamp(s.Right() - SizeMin(), f.Left(), f.Right());
    const int maxTop = Helper::MathClamp(s.Bottom() - SizeMin(), f.Top(), f.Bottom());
    const int minRight = Helper::MathClamp(s.Left() + SizeMin(), f.Left(), f.Right());
    const int minBottom = Helper::MathClamp(s.Top() + SizeMin(), f.Top(), f.Bottom());
    if (!KeepAspect()) {
        // The tests are independent, not an else chain, because a corner carries two sides and
        // both must follow the pointer.
        if (a & CCropHandle::eALIGN_LEFT)
            m_RRectSelection.SetLeft(Helper::MathClamp(target.x(), f.Left(), maxLeft));
        if (a & CCropHandle::eALIGN_TOP)
            m_RRectSelection.SetTop(Helper::MathClamp(target.y(), f.Top(), maxTop));
        if (a & CCropHandle::eALIGN_RIGHT)
            m_RRectSelection.SetRight(Helper::MathClamp(target.x(), minRight, f.Right()));
        if (a & CCropHandle::eALIGN_BOTTOM)
            m_RRectSelection.SetBottom(Helper::MathClamp(target.y(), minBottom, f.Bottom()));
        return;
    }
    if (SideBits(a) != 1)
        return;
    // Works on a copy, so the selection stays as it was if AdjustAspectOnEdge refuses.
    QRect r = s;
    CCropHandle::EAlignment side;
    if (a & CCropHandle::eALIGN_LEFT) {
        side = CCropHandle::eALIGN_LEFT;
        r.setLeft(Helper::MathClamp(target.x(), f.Left(), maxLeft));
    } else if (a & CCropHandle::eALIGN_TOP) {
        side = CCropHandle::eALIGN_TOP;
        r.setTop(Helper::MathClamp(target.y(), f.Top(), maxTop));
    } else if (a & CCropHandle::eALIGN_RIGHT) {
        side = CCropHandle::eALIGN_RIGHT;
        r.setRight(Helper::MathClamp(target.x(), minRight, f.Right()));
    } else {
        side = CCropHandle::eALIGN_BOTTOM;
        r.setBottom(Helper::MathClamp(target.y(), minBottom, f.Bottom()));
    }
    // The clamps run after the ratio is applied, so the frame and the minimum size win over an
    // exact ratio.
    if (AdjustAspectOnEdge(side, r))
        SetSides(Helper::MathClamp(r.left(), f.Left(), maxLeft), Helper::MathClamp(r.top(), f.Top(), maxTop),
                 Helper::MathClamp(r.right(), minRight, f.Right()),
                 Helper::MathClamp(r.bottom(), minBottom, f.Bottom()));
}

// Goes to all handles, not just to one under the pointer; each decides for itself whether it
// becomes active.
void CCropSelection::OnMousePressEvent(const QMouseEvent *event)
{
    if (m_RRectFrame.IsEmpty())
        return;
    for (CCropHandle *h : m_ppHandle)
        h->OnMousePressEvent(event);
}

void CCropSelection::OnMouseReleaseEvent(const QMouseEvent *event)
{
    if (m_RRectFrame.IsEmpty())
        return;
    for (CCropHandle *h : m_ppHandle)
        h->OnMouseReleaseEvent(event);
}

void CCropSelection::OnLeaveEvent(const QEvent *event)
{
    if (m_RRectFrame.IsEmpty())
        return;
    for (CCropHandle *h : m_ppHandle)
        h->OnLeaveEvent(event);
}

// Shifts the selection without resizing it and stops it at the frame's edges. It serves drags of
// the centre handle and also takes moves from outside.
void CCropSelection::OnMoveSelection(const QPoint &delta)
{
    if (delta.isNull() || m_RRectSelection.IsEmpty() || m_RRectFrame.IsEmpty())
        return;
    const Helper::SRangedRect<int> &s = m_RRectSelection;
    const Helper::SRangedRect<int> &f = m_RRectFrame;
    const int W = s.Width(), H = s.Height();
    int l = s.Left() + delta.x(), t = s.Top() + delta.y(), r = s.Right() + delta.x(), b = s.Bottom() + delta.y();
    // When a side would leave the frame, it is set to the edge and the opposite side is put back
    // at the old distance. In a frame from 0 to 599, a selection from 500 to 580 moved by 50 would
    // end at 630; it becomes 519 to 599, still 80 apart.
    if (l < f.Left()) {
        l = f.Left();
        r = f.Left() + W;
    }
    if (t < f.Top()) {
        t = f.Top();
        b = f.Top() + H;
    }
    if (r > f.Right()) {
        r = f.Right();
        l = f.Right() - W;
    }
    if (b > f.Bottom()) {
        b = f.Bottom();
        t = f.Bottom() - H;
    }
    SetSides(l, t, r, b);
}

// Fits r to the kept ratio after one side was dragged. The side opposite the dragged one stays
// put, the other two spread evenly around the old centre, and the dragged side is then recomputed.
// Returns false and leaves r alone if no ratio is kept or side is not a single edge.
bool CCropSelection::AdjustAspectOnEdge(CCropHandle::EAlignment side, QRect &r) const
{
    if (!KeepAspect())
        return false;
    if (side != CCropHandle::eALIGN_LEFT && side != CCropHandle::eALIGN_TOP && side != CCropHandle::eALIGN_RIGHT &&
        side != CCropHandle::eALIGN_BOTTOM)
        return false;
    const float a = Data().fAspectRatio;
    const Helper::SRangedRect<int> &s = m_RRectSelection;
    const Helper::SRangedRect<int> &f = m_RRectFrame;
    // The centre comes from the stored selection, not from r, so the cross direction does not
    // drift.
    const int cx = (s.Left() + s.Right()) / 2, cy = (s.Top() + s.Bottom()) / 2;
    if (side == CCropHandle::eALIGN_TOP || side == CCropHandle::eALIGN_BOTTOM) {
        // The half width can grow only as far as the nearer frame edge, or one side would leave
        // the frame. Take ratio 1.5, the top dragged to 100 and the bottom at 199: half is 0.5 *
        // 1.5 * 100 = 75. If only 60 pixels are free beside the centre, half becomes 60.
        const int maxHalf = std::min(cx - f.Left(), f.Right() - cx);
        int half = Helper::MathRound(0.5f * a * float(r.bottom() - r.top() + 1));
        half = Helper::MathClamp(half, SizeMin() / 2, maxHalf);
        r.setLeft(cx - half);
        r.setRight(cx + half);
        // Derives the height back from the width really used, so a capped width also holds back
        // the dragged side. With half 60, g is 121 / 1.5 rounded, 81, and the top ends at 199 - 81
        // = 118 instead of 100.
        const int g = Helper::MathRound(float(2 * half + 1) / a);
        if (side == CCropHandle::eALIGN_TOP)
            r.setTop(r.bottom() - g);
        else
            r.setBottom(r.top() + g);
    } else {
        // The same steps with the axes swapped: the height follows from the dragged width divided
        // by the ratio, and the width is then taken from the limited height.
        const int maxHalf = std::min(cy - f.Top(), f.Bottom() - cy);
        int half = Helper::MathRound(float(r.right() - r.left() + 1) / (2.0f * a));
        half = Helper::MathClamp(half, SizeMin() / 2, maxHalf);
        r.setTop(cy - half);
        r.setBottom(cy + half);
        const int g = Helper::MathRound(float(2 * half + 1) * a);
        if (side == CCropHandle::eALIGN_LEFT)
            r.setLeft(r.right() - g);
        else
            r.setRight(r.left() + g);
    }
    return true;
}

// Gives the selection as fractions of the frame. With no selection, or no usable frame, the result
// is the whole picture, 0 to 1 in both directions.
Helper::SRangedRectRel CCropSelection::GetRel() const
{
    Helper::SRangedRectRel rel(0.0f, 0.0f, 1.0f, 1.0f);
    const int W = m_RRectFrame.Width(), H = m_RRectFrame.Height();
    if (!HasSelection() || W <= 0 || H <= 0)
        return rel;
    const Helper::SRangedRect<int> &s = m_RRectSelection;
    const Helper::SRangedRect<int> &f = m_RRectFrame;
    // Sides are measured from the frame's corner, since the picture need not start at 0 in the
    // label. With the frame's left at 10 and a width of 400, a side at 110 gives 0.25.
    rel.SetLeft(float(std::max(s.Left() - f.Left(), 0)) / float(W));
    rel.SetRight(float(std::max(s.Right() - f.Left(), 0)) / float(W));
    rel.SetTop(float(std::max(s.Top() - f.Top(), 0)) / float(H));
    rel.SetBottom(float(std::max(s.Bottom() - f.Top(), 0)) / float(H));
    return rel;
}

// The inverse of GetRel: 0.25 of a 400 wide frame starting at 10 gives 110. It needs a frame, so
// SetFrame has to come first, otherwise the call is ignored. Fractions are expected within 0 to 1,
// as the result is not clamped to the frame or to SizeMin.
void CCropSelection::SetRel(const Helper::SRangedRectRel &rel)
{
    const int W = m_RRectFrame.Width(), H = m_RRectFrame.Height();
    if (W <= 0 || H <= 0)
        return;
    const int l = Helper::MathRound(rel.Left() * float(W)), r = Helper::MathRound(rel.Right() * float(W));
    const int t = Helper::MathRound(rel.Top() * float(H)), b = Helper::MathRound(rel.Bottom() * float(H));
    m_RRectSelection.SetLeft(m_RRectFrame.Left() + l);
    m_RRectSelection.SetRight(m_RRectFrame.Left() + r);
    m_RRectSelection.SetTop(m_RRectFrame.Top() + t);
    m_RRectSelection.SetBottom(m_RRectFrame.Top() + b);
}

// Cuts rect at a row and returns the upper part (first) or the lower one. Both parts contain the
// cut row: for rows 0 to 100 and fraction 0.6 they are 0 to 60 and 60 to 100.
QRect CCropSelection::GetHorizontalPortion(const QRect &rect, float fraction, bool first) const
{
    const int y1 = rect.top(), y2 = rect.bottom();
    const int s = Helper::MathClamp(y1 + Helper::MathRound(float(std::max(y2 - y1, 0)) * fraction), y1, y2);
    return first ? QRect(QPoint(rect.left(), y1), QPoint(rect.right(), s))
                 : QRect(QPoint(rect.left(), s), QPoint(rect.right(), y2));
}

// Cuts at a column in the same way; first selects the left part, and the cut column belongs to
// both parts.
QRect CCropSelection::GetVerticalPortion(const QRect &rect, float fraction, bool first) const
{
    const int x1 = rect.left(), x2 = rect.right();
    const int s = Helper::MathClamp(x1 + Helper::MathRound(float(std::max(x2 - x1, 0)) * fraction), x1, x2);
    return first ? QRect(QPoint(x1, rect.top()), QPoint(s, rect.bottom()))
                 : QRect(QPoint(s, rect.top()), QPoint(x2, rect.bottom()));
}

// ---------------------------------------------------------------- drawing

void CCropSelection::OnPaint(QPainter &painter)
{
    if (m_RRectFrame.IsEmpty())
        return;
    painter.save();
    const Helper::SRangedRect<int> &s = m_RRectSelection;
    // A QColor made from a QRgb is opaque; an alpha value in the line colour would be dropped.
    painter.setPen(QPen(QColor(QRgb(MP_UI_GetLineColor(1))), 1, Qt::DashDotLine));
    const QLine lines[4] = {
        QLine(s.Left(), s.Top(), s.Right(), s.Top()), QLine(s.Left(), s.Top(), s.Left(), s.Bottom()),
        QLine(s.Right(), s.Bottom(), s.Right(), s.Top()), QLine(s.Right(), s.Bottom(), s.Left(), s.Bottom())};
    painter.drawLines(lines, 4);
    DrawHelper(painter);
    // The handles come last so that they lie on top of the outline and the help figure. While one
    // is being dragged they are all left out, which keeps the new edges visible.
    if (!IsHandleActive())
        for (CCropHandle *h : m_ppHandle)
            h->OnPaint(painter);
    painter.restore();
}

void CCropSelection::DrawHelper(QPainter &painter)
{
    const SCropData &data = Data();
    if (data.bCenterEnabled)
        DrawCenter(painter, data);
    if (data.eHelper == SCropData::eHELPER_LINES)
        DrawHelpLines(painter, data);
    else if (data.eHelper == SCropData::eHELPER_SPIRAL)
        DrawHelpSpiral(painter, data);
}

void CCropSelection::DrawCenter(QPainter &painter, const SCropData &data) const
{
    const Helper::SRangedRect<int> &s = m_RRectSelection;
    // Rounds halves upwards: sides adding up to 101 give 50.5 and so 51.
    const QPoint c(int(std::floor(float(s.Left() + s.Right()) / 2.0f + 0.5f)),
                   int(std::floor(float(s.Top() + s.Bottom()) / 2.0f + 0.5f)));
    const int m = std::min(std::abs(s.Right() - s.Left()), std::abs(s.Bottom() - s.Top()));
    // Next to a help figure the mark is left out once the shorter side is 95 pixels or less;
    // without a figure it is drawn at any size.
    if (data.eHelper != SCropData::eHELPER_NONE && m <= 95)
        return;
    painter.save();
    painter.setPen(QPen(QColor(Qt::lightGray), 1, Qt::SolidLine));
    GUI::DrawShadowedEllipse(painter, c, 6, 2);
    painter.restore();
}

void CCropSelection::DrawHelpLines(QPainter &painter, const SCropData &data) const
{
    // Written as a negated comparison so that NaN is turned away together with zero and negative
    // ratios.
    if (!(data.fHelperRatio > 0.0f))
        return;
    // Two lines per direction, one at the ratio and one mirrored. Ratio 0.618 over 1000 pixels
    // puts them at 618 and 382. The clamp keeps them off the outline: 0.95 becomes 0.9 and 0.1. At
    // 0.5 the two fall together.
    const float t = Helper::MathClamp(data.fHelperRatio, 0.1f, 0.9f);
    const float u = Helper::MathClamp(1.0f - data.fHelperRatio, 0.1f, 0.9f);
    const Helper::SRangedRect<int> &s = m_RRectSelection;
    const float W = float(std::max(s.Right() - s.Left(), 0)), H = float(std::max(s.Bottom() - s.Top(), 0));
    const int xa = s.Left() + Helper::MathRound(t * W), xb = s.Left() + Helper::MathRound(u * W);
    const int ya = s.Top() + Helper::MathRound(t * H), yb = s.Top() + Helper::MathRound(u * H);
    painter.save();
    painter.setPen(QPen(QColor(Qt::lightGray), 1, Qt::DashLine));
    GUI::DrawShadowedLine(painter, QLine(xa, s.Top(), xa, s.Bottom()), -1);
    GUI::DrawShadowedLine(painter, QLine(xb, s.Top(), xb, s.Bottom()), -1);
    GUI::DrawShadowedLine(painter, QLine(s.Left(), ya, s.Right(), ya), -1);
    GUI::DrawShadowedLine(painter, QLine(s.Left(), yb, s.Right(), yb), -1);
    painter.restore();
}

// Starts the recursion with a column cut (0) for wide selections or a row cut (1) for tall ones.
void CCropSelection::DrawHelpSpiral(QPainter &painter, const SCropData &data)
{
    const Helper::SRangedRect<int> &s = m_RRectSelection;
    if (s.Width() < 1 || s.Height() < 1)
        return;
    const float x = float(s.Width()) / float(s.Height());
    // The last choice is kept inside a band around the square, so the spiral does not flip back
    // and forth while a nearly square selection is resized. At 1.02 a spiral with orientation 1
    // stays at 1; it changes above 1.05, and the way back needs a value below 0.95.
    if (m_iSpiralOrientation == 0)
        m_iSpiralOrientation = x < 0.95f ? 1 : 0;
    else if (m_iSpiralOrientation == 1)
        m_iSpiralOrientation = x <= 1.05f ? 1 : 0;
    else
        m_iSpiralOrientation = x < 1.0f ? 1 : 0;
    // These hold the lines drawn during one painting. Left over from the last one, they would
    // suppress lines that must be drawn again.
    m_vecDrawnX.clear();
    m_vecDrawnY.clear();
    DrawSpiralSegment(m_iSpiralOrientation, painter, QRect(s), data, 0);
}

// Cuts R into A, which gets a quarter arc, and the rest B, which is cut again with the next
// direction. A lies left, top, right and bottom for dir 0 to 3, so the arcs wind inwards. The
// recursion ends when a side falls below 5 pixels.
void CCropSelection::DrawSpiralSegment(int dir, QPainter &painter, const QRect &R, const SCropData &data,
                                       unsigned int depth)
{
    const int x1 = R.left(), y1 = R.top(), x2 = R.right(), y2 = R.bottom();
    // The depth limit matters for extreme ratios. At 0.9 each cut leaves 90 percent to B; after 32
    // steps, 16 per axis, a side of 1000 pixels would still be about 185 long.
    if (x1 > x2 || y1 > y2 || !(data.fHelperRatio > 0.0f) || depth > 31)
        return;
    if (std::min(x2 - x1 + 1, y2 - y1 + 1) < 5)
        return;
    const float t = Helper::MathClamp(data.fHelperRatio, 0.1f, 0.9f);
    const float u = Helper::MathClamp(1.0f - data.fHelperRatio, 0.1f, 0.9f);
    const bool fx = data.bFlipHelperX, fy = data.bFlipHelperY;
    // An empty rectangle as the start value: a dir outside 0 to 3 leaves A empty, and the check
    // after the switch ends the call.
    QRect A(QPoint(0, 0), QPoint(-1, -1)), B = A;
    switch (dir) {
    case 0:
        // A takes the share u in all four directions; a flip only moves it to the opposite side.
        // With ratio 0.382 and columns 0 to 100, the cut is at 62: A is 0 to 62 and B is 62 to
        // 100. Flipped, the cut is at 38 and A is 38 to 100.
        A = fx ? GetVerticalPortion(R, t, false) : GetVerticalPortion(R, u, true);
        B = fx ? GetVerticalPortion(R, t, true) : GetVerticalPortion(R, u, false);
        break;
    case 1:
        A = fy ? GetHorizontalPortion(R, t, false) : GetHorizontalPortion(R, u, true);
        B = fy ? GetHorizontalPortion(R, t, true) : GetHorizontalPortion(R, u, false);
        break;
    case 2:
        A = fx ? GetVerticalPortion(R, u, true) : GetVerticalPortion(R, t, false);
        B = fx ? GetVerticalPortion(R, u, false) : GetVerticalPortion(R, t, true);
        break;
    case 3:
        A = fy ? GetHorizontalPortion(R, u, true) : GetHorizontalPortion(R, t, false);
        B = fy ? GetHorizontalPortion(R, u, false) : GetHorizontalPortion(R, t, true);
        break;
    default: break;
    }
    if (A.left() > A.right() || A.top() > A.bottom())
        return;
    DrawSegmentFrame(painter, B);
    DrawSegmentFrame(painter, A);
    const bool vertical = dir == 0 || dir == 2;
    // Turns the arc to match the mirrored position of A. Mirroring in both axes is a half turn, so
    // 2 steps; a single flip swaps neighbouring quarters, forwards or backwards depending on the
    // cut. A vertical flip with dir 0 gives -1, which has to wrap to 3, the lower left quarter.
    int k = 0;
    if (fx && fy)
        k = 2;
    else if (fx)
        k = vertical ? 1 : -1;
    else if (fy)
        k = vertical ? -1 : 1;
    DrawSpiralArc(painter, A, Helper::MathLoop(dir + k, 0, 3));
    DrawSpiralSegment(Helper::MathLoop(dir + 1, 0, 3), painter, B, data, depth + 1);
}

// Draws the dotted border of a part but skips rows and columns already drawn in this painting.
// Neighbouring parts share their cut line, and a second dotted line with another starting point
// could fill the gaps of the first. Below the first level, the outer sides of R are known already,
// so only the new cut is added.
void CCropSelection::DrawSegmentFrame(QPainter &painter, const QRect &R)
{
    const int x1 = R.left(), y1 = R.top(), x2 = R.right(), y2 = R.bottom();
    painter.save();
    painter.setPen(QPen(QColor(Qt::gray), 1, Qt::DotLine));
    auto horizontal = [&](int y, int xa, int xb) {
        if (m_vecDrawnY.contains(y))
            return;
        painter.drawLine(xa, y, xb, y);
        m_vecDrawnY.append(y);
    };
    auto vertical = [&](int x, int ya, int yb) {
        if (m_vecDrawnX.contains(x))
            return;
        painter.drawLine(x, ya, x, yb);
        m_vecDrawnX.append(x);
    };
    horizontal(y1, x1, x2);
    vertical(x2, y1, y2);
    horizontal(y2, x2, x1);
    vertical(x1, y2, y1);
    painter.restore();
}

// Draws one quarter of an ellipse twice as large as R, so that the curve runs from corner to
// corner of R. Types 0 to 3 are the upper left, upper right, lower right and lower left quarter.
void CCropSelection::DrawSpiralArc(QPainter &painter, const QRect &R, int type) const
{
    const int x1 = R.left(), y1 = R.top();
    const int W = R.right() - x1 + 1, H = R.bottom() - y1 + 1;
    int start = 0, ex = x1, ey = y1;
    switch (type) {
    case 0: start = 90; break;
    case 1:
        start = 0;
        // R is the right half of the ellipse here, so its box starts one width further left. Types
        // 2 and 3 move it up by one height for the same reason.
        ex = x1 - W;
        break;
    case 2:
        start = 270;
        ex = x1 - W;
        ey = y1 - H;
        break;
    case 3:
        start = 180;
        ey = y1 - H;
        break;
    default: break;
    }
    painter.save();
    painter.setPen(QPen(QColor(Qt::lightGray), 1, Qt::DashLine));
    GUI::DrawShadowedArc(painter, QRect(ex, ey, 2 * W - 1, 2 * H - 1), start, 90, -1);
    painter.restore();
}
