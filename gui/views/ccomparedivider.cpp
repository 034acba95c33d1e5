/*
 * Keeps the split line as one relative position and works out its pixel end points anew for each
 * query. SetImageFrame has to supply a frame first; until then painting and the mouse events do
 * nothing. The line's hit test, its dragging and its painting go through GetDividerPoints, so the
 * user grabs the line that is drawn. A drag turns the mouse's signed distance from that line into
 * a change of m_Pos, with m_bMouseOver and m_bActive as the state between events.
 */
#include "ccomparedivider.h"

#include "gui_kit.h"

#include "MP_calc.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPolygon>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

QColor LineColor(int index) { return QColor(QRgb(static_cast<unsigned int>(MP_UI_GetLineColor(index)) & 0xffffffu)); }

} // namespace

CCompareDivider::CCompareDivider()
{
    m_ptGrabOffset = QPoint(0, 0);
    Reset();
}

void CCompareDivider::Reset()
{
    m_bMouseOver = false;
    m_bActive = false;
    m_ptGrabOffset = QPoint(0, 0);
    m_eOrientation = eNone;
    m_Pos = 0.0f;
    m_ImageFrame = Helper::SRangedRect<int>();
}

// Also puts the line back in the middle of its rail, so choosing the current orientation again
// recentres it.
void CCompareDivider::SetOrientation(EOrientation orientation)
{
    m_eOrientation = orientation;
    m_Pos = 0.5f;
}

// m_Pos is left alone, so the line keeps its relative place when the view is resized. A frame of 9
// pixels or less in either direction leaves the default rectangle, as after Reset.
void CCompareDivider::SetImageFrame(const Helper::SRangedRect<int> &frame)
{
    m_ImageFrame = Helper::SRangedRect<int>();
    if (frame.Width() <= 9 || frame.Height() <= 9)
        return;
    Helper::SRangedRect<int> f = frame;
    f.SetBottom(frame.Bottom() - 1);
    f.SetRight(frame.Right() - 1);
    f.InheritRange();
    m_ImageFrame = f;
}

QLineF CCompareDivider::GetDividerBase() const
{
    if (!IsAvailable())
        return QLineF();
    const float l = float(m_ImageFrame.Left()), t = float(m_ImageFrame.Top());
    const float r = float(m_ImageFrame.Right()), b = float(m_ImageFrame.Bottom());
    switch (m_eOrientation) {
    case eVertical: {
        const float x = l + float(m_ImageFrame.Width()) * 0.5f;
        return QLineF(x, t, x, b);
    }
    case eHorizontal: {
        const float y = t + float(m_ImageFrame.Height()) * 0.5f;
        return QLineF(l, y, r, y);
    }
    case eDiagonal1: return QLineF(r, t, l, b);
    case eDiagonal2: return QLineF(l, t, r, b);
    default: return QLineF();
    }
}

// For a diagonal the rail spans the two corners off the line, each W*H/sqrt(W*W+H*H) away from it.
// A frame of 300 by 400 gives 2*120000/500 = 480.
float CCompareDivider::GetDividerRailLen() const
{
    if (!IsAvailable())
        return 0.0f;
    const float W = float(m_ImageFrame.Width()), H = float(m_ImageFrame.Height());
    switch (m_eOrientation) {
    case eVertical: return W;
    case eHorizontal: return H;
    case eDiagonal1:
    case eDiagonal2:
        if (W > 0.0f && H > 0.0f)
            return 2.0f * W * H / std::sqrt(W * W + H * H);
        return 0.0f;
    default: return 0.0f;
    }
}

QLine CCompareDivider::GetDividerPoints() const
{
    if (!IsAvailable() || m_eOrientation == eNone)
        return QLine();
    const QLineF base = GetDividerBase();
    const QPointF M = (base.p1() + base.p2()) / 2.0;
    const float dx = float(base.dx()), dy = float(base.dy());
    const float len = std::sqrt(dx * dx + dy * dy);
    // This unit vector at right angles to the line sets which way m_Pos grows: to the right for
    // vertical, upwards for horizontal, to the lower right for diagonal 1 and to the upper right
    // for diagonal 2. GetDistance has the matching sign, so the two must change together.
    const QPointF u = len > 0.0f ? QPointF(dy / len, -dx / len) : QPointF(0.0, 0.0);
    const float rail = GetDividerRailLen();
    const QPointF R0 = M - u * (rail / 2.0f);
    const float m = (m_eOrientation == eDiagonal1 || m_eOrientation == eDiagonal2) ? 20.0f : 10.0f;
    QPointF P = M;
    // The line stays m pixels clear of both rail ends: with a rail of 200 and m = 10, position 0
    // gives d = 10 and position 1 gives 190. A rail too short for two margins keeps the line in
    // the middle.
    if (rail > 2.0f * m) {
        const float d = std::min(std::max(float(m_Pos) * rail, m), std::max(rail - m, m));
        P = R0 + u * d;
    }
    const QLineF moved = base.translated(P - M);
    const QLine line(Helper::MathRound(float(moved.x1())), Helper::MathRound(float(moved.y1())),
                     Helper::MathRound(float(moved.x2())), Helper::MathRound(float(moved.y2())));
    return ClipToRect(line, m_ImageFrame);
}

QLine CCompareDivider::ClipToRect(const QLine &line, const Helper::SRangedRect<int> &rect)
{
    const int dx = line.dx(), dy = line.dy();
    const float kx = dy != 0 ? float(dx) / float(dy) : 0.0f;
    const float ky = dx != 0 ? float(dy) / float(dx) : 0.0f;
    // An end beyond an edge slides along the line instead of being clamped, so the slope stays:
    // with ky = 0.5 and Left 0, (-10, 20) becomes (0, 25).
    auto clip = [&](QPoint p) {
        int x = p.x(), y = p.y();
        if (x < rect.Left()) {
            y -= int(float(x - rect.Left()) * ky);
            x = rect.Left();
        }
        if (y < rect.Top()) {
            x -= int(float(y - rect.Top()) * kx);
            y = rect.Top();
        }
        if (x > rect.Right()) {
            y -= int(float(x - rect.Right()) * ky);
            x = rect.Right();
        }
        if (y > rect.Bottom()) {
            x -= int(float(y - rect.Bottom()) * kx);
            y = rect.Bottom();
        }
        return QPoint(x, y);
    };
    return QLine(clip(line.p1()), clip(line.p2()));
}

QPoint CCompareDivider::GetDividerCenterPos() const
{
    const QLine l = GetDividerPoints();
    return QPoint(qRound((l.x1() + l.x2()) / 2.0), qRound((l.y1() + l.y2()) / 2.0));
}

// Signed distance to the endless line through the end points, negative on the side where m_Pos
// grows: a vertical line at x = 100 and q at x = 130 give -30. A line without length gives
// FLT_MAX, which the hit test rejects.
float CCompareDivider::GetDistance(const QPoint &q) const
{
    const QLine l = GetDividerPoints();
    const float dx = float(l.dx()), dy = float(l.dy());
    const float L = std::sqrt(dx * dx + dy * dy);
    if (!(L > 0.0f))
        return FLT_MAX;
    return (float(l.y1() - q.y()) * float(l.x1() - l.x2()) - float(l.y1() - l.y2()) * float(l.x1() - q.x())) / L;
}

// Truncation makes anything under 13 pixels a hit.
bool CCompareDivider::IsHittingDivider(const QPoint &q) const { return std::fabs(std::trunc(GetDistance(q))) <= 12.0f; }

bool CCompareDivider::IsHittingFrame(const QPoint &q) const
{
    return IsAvailable() && q.x() >= m_ImageFrame.Left() && q.x() <= m_ImageFrame.Right() &&
           q.y() >= m_ImageFrame.Top() && q.y() <= m_ImageFrame.Bottom();
}

std::pair<Helper::SRangedPointRel, Helper::SRangedPointRel> CCompareDivider::GetDividerPointsRel() const
{
    if (!IsAvailable())
        return {Helper::SRangedPointRel(0.0f, 0.0f), Helper::SRangedPointRel(0.0f, 0.0f)};
    const QLine l = GetDividerPoints();
    const float w = float(m_ImageFrame.Width()), h = float(m_ImageFrame.Height());
    auto rel = [&](QPoint p) {
        return Helper::SRangedPointRel(float(p.x() - m_ImageFrame.Left()) / w, float(p.y() - m_ImageFrame.Top()) / h);
    };
    return {rel(l.p1()), rel(l.p2())};
}

// Relies on m_bMouseOver from an earlier OnMouseMove. The offset from the line's centre keeps the
// line from jumping to the cursor; a second button pressed during a drag leaves the offset as it
// is.
bool CCompareDivider::Activate(const QPoint &q)
{
    if (m_bActive)
        return true;
    if (!m_bMouseOver)
        return false;
    m_ptGrabOffset = q - GetDividerCenterPos();
    m_bActive = true;
    return true;
}

void CCompareDivider::OnMouseMove(const QPoint &q, bool bTrack)
{
    if (m_bActive) {
        const float rail = GetDividerRailLen();
        if (rail > 0.0f)
            m_Pos = float(m_Pos) - GetDistance(q - m_ptGrabOffset) / rail;
    } else if (bTrack) {
        m_bMouseOver = IsHittingFrame(q) && IsHittingDivider(q);
    }
}

void CCompareDivider::OnMouseMoveEvent(const QMouseEvent *event)
{
    if (IsAvailable())
        OnMouseMove(event->position().toPoint(), event->buttons() == Qt::NoButton);
}

void CCompareDivider::OnMousePressEvent(const QMouseEvent *event)
{
    const QPoint q = event->position().toPoint();
    if (!IsAvailable() || !IsHittingFrame(q) || !GUI::IsActionButton(event->button()))
        return;
    if (Activate(q))
        return;
    // A press away from the line moves the line under the mouse and starts
    // dragging at once.
    const float rail = GetDividerRailLen();
    if (rail > 0.0f) {
        m_Pos = float(m_Pos) - GetDistance(q) / rail;
        // Activate refuses without the hover flag, so hovering is tested again against the moved
        // line.
        OnMouseMove(q, true);
        Activate(q);
    }
}

void CCompareDivider::OnMouseReleaseEvent(const QMouseEvent *event)
{
    if (!IsAvailable() || !GUI::IsActionButton(event->button()))
        return;
    // The drag has to end before OnMouseMove, which would otherwise move the line instead of
    // testing for hover.
    m_bMouseOver = false;
    m_bActive = false;
    m_ptGrabOffset = QPoint(0, 0);
    OnMouseMove(event->position().toPoint(), true);
}

void CCompareDivider::OnLeaveEvent(const QEvent *)
{
    if (!IsAvailable())
        return;
    m_bMouseOver = false;
    m_bActive = false;
    m_ptGrabOffset = QPoint(0, 0);
}

void CCompareDivider::OnPaint(QPainter &painter)
{
    if (!IsAvailable())
        return;
    painter.save();
    painter.setClipRect(QRect(m_ImageFrame));
    DrawDivider(painter);
    painter.setBrush(Qt::NoBrush);
    const QPoint tl = m_ImageFrame.TopLeft();
    const QPoint br = m_ImageFrame.BottomRight();
    painter.setPen(QPen(LineColor(0), 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawRect(QRect(tl + QPoint(1, 1), br - QPoint(2, 2)));
    painter.setPen(QPen(LineColor(1), 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawRect(QRect(tl, br - QPoint(1, 1)));
    painter.restore();
}

void CCompareDivider::DrawDivider(QPainter &painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QLine line = GetDividerPoints();
    // Hovering shifts both pens up by one colour index.
    const QColor outer = LineColor(m_bMouseOver ? 1 : 0);
    const QColor inner = LineColor(m_bMouseOver ? 2 : 1);
    painter.setPen(QPen(outer, 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
    painter.setPen(QPen(inner, 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
    painter.restore();
}
