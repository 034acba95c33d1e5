/*
 * Keeps one shape as values relative to the picture and turns them into canvas pixels when they
 * are hit-tested or drawn, so the record does not depend on the zoom. Mouse events drive a small
 * state machine: hovering the marker, pressing it to select and grab, then moving the shape or
 * resizing it through the handle object. The state also decides how the shape is painted and
 * whether its values go into the preview row. Pixel conversions need the owner's picture rectangle
 * and give neutral results while it is empty.
 */
#include "cgeometry.h"

#include "cgeometrylabel.h"
#include "cgeometrypainter.h"
#include "csizecontrol.h"
#include "gui_kit.h"
#include "tavpositionpicker.h"

#include <QLineF>
#include <QMouseEvent>
#include <QVector>

#include <algorithm>
#include <cmath>

// No QObject parent is passed, so Qt will not delete this object on its own. The handle object
// receives the pointer before m_Data is constructed, so its constructor must not read the record.
// It has to exist before the body runs, because Reset uses it.
CGeometry::CGeometry(CGeometryLabel *owner, unsigned index)
    : QObject(nullptr), m_uiIndex(index), m_pOwner(owner), m_pHandles(new CSizeControl(this))
{
    Reset();
}

CGeometry::~CGeometry() { delete m_pHandles; }

// ------------------------------------------------------------- exchange

void CGeometry::SetData(const TavPositionPicker *picker)
{
    // Resetting ahead of the null check means a null picker leaves the slot empty and idle rather
    // than keeping old values.
    Reset();
    if (!picker)
        return;
    float v[8] = {};
    picker->GetGeometry(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], m_uiIndex);
    // The values come from presets and projects: a type that does not round
    // to 1 or 2 leaves the slot unused, and no value that is not a finite
    // number reaches the record.
    const int type = Helper::MathRound(v[0]);
    m_Data.Type = (type == SGeometryData::ePOSITIVE || type == SGeometryData::eNEGATIVE) ? type : 0;
    // The finite test must come first, because std::clamp hands NaN back unchanged. So 1.7 becomes
    // 1, -0.2 becomes 0 and NaN becomes 0.
    auto value = [](float f) { return std::isfinite(f) ? std::clamp(f, 0.0f, 1.0f) : 0.0f; };
    m_Data.RadiusX = value(v[1]);
    m_Data.RadiusY = value(v[2]);
    m_Data.Sharpness = value(v[3]);
    m_Data.Exponent = value(v[4]);
    m_Data.Intensity = value(v[5]);
    m_Data.CenterX = value(v[6]);
    m_Data.CenterY = value(v[7]);
}

void CGeometry::GetData(TavPositionPicker *picker) const
{
    if (!picker)
        return;
    picker->SetGeometry(static_cast<float>(m_Data.Type), m_Data.RadiusX, m_Data.RadiusY, m_Data.Sharpness,
                        m_Data.Exponent, m_Data.Intensity, m_Data.CenterX, m_Data.CenterY, m_uiIndex);
}

void CGeometry::GetData(float *row) const
{
    if (!row || m_uiIndex >= CGeometryLabel::kGeometries)
        return;
    // Display mode 2 exports idle geometries too; otherwise a geometry has to be at least hovered.
    // When skipped, its eight floats stay as the caller left them, so the caller has to prepare
    // the row beforehand.
    const bool all = g_pGeometryPainter && g_pGeometryPainter->GetDisplayGeometries() == 2;
    if (!all && m_iState == eIDLE)
        return;
    // Each geometry has its own block of eight floats: index 1 fills floats 8 to 15.
    float *set = row + 8 * m_uiIndex;
    set[0] = static_cast<float>(m_Data.Type);
    set[1] = m_Data.RadiusX;
    set[2] = m_Data.RadiusY;
    set[3] = m_Data.Sharpness;
    set[4] = m_Data.Exponent;
    set[5] = m_Data.Intensity;
    set[6] = m_Data.CenterX;
    set[7] = m_Data.CenterY;
}

// Takes the record as it is, without the limits applied to picker values, and leaves the state
// alone.
void CGeometry::SetData(const SGeometryData &data) { m_Data = data; }

void CGeometry::CopyData(const CGeometry &other)
{
    // The copy starts idle even if the source is selected, and it keeps its own index and owner.
    // The source must be another object, since this clears the record before it is read.
    Reset();
    m_Data = other.m_Data;
}

void CGeometry::SetDefaults(bool positive)
{
    // Must precede the assignments, as it clears the record. The new shape stays idle until
    // something selects it.
    Reset();
    m_Data.Type = positive ? SGeometryData::ePOSITIVE : SGeometryData::eNEGATIVE;
    m_Data.RadiusX = 0.25f;
    m_Data.RadiusY = 0.25f;
    m_Data.Sharpness = 0.5f;
    m_Data.Exponent = 0.5f;
    m_Data.Intensity = 1.0f;
    SetDefaultPosition();
}

void CGeometry::SetDefaultPosition()
{
    m_Data.CenterX = 0.5f;
    m_Data.CenterY = 0.5f;
}

void CGeometry::Reset()
{
    m_iState = eIDLE;
    m_DragOffset = QPoint(0, 0);
    m_Data.Reset();
    m_pHandles->Reset();
}

// ------------------------------------------------------------- queries

QColor CGeometry::GetColor() const
{
    if (m_Data.Type == SGeometryData::ePOSITIVE)
        return QColor(128, 255, 128);
    if (m_Data.Type == SGeometryData::eNEGATIVE)
        return QColor(255, 128, 128);
    return QColor(Qt::black);
}

// Black doubles as the sign for "draw no lines": DrawBoundery and DrawDimension return early on
// it. A hovered shape already gets white lines.
QColor CGeometry::GetLineColor() const { return m_iState == eIDLE ? QColor(Qt::black) : QColor(Qt::white); }

QPainter::CompositionMode CGeometry::GetLineCompositionMode(const QPainter &painter) const
{
    // White in difference mode inverts the picture beneath, which keeps the lines of a selected
    // shape visible on bright and dark areas.
    return m_iState >= eSELECTED ? QPainter::CompositionMode_Difference : painter.compositionMode();
}

int CGeometry::GetMinHandleDistance(unsigned alignment) const { return m_pHandles->GetMinHandleDistance(alignment); }

QRect CGeometry::GetImageFrame() const { return m_pOwner ? QRect(m_pOwner->GetImageFrame()) : QRect(); }

QPoint CGeometry::GetCenter() const
{
    if (!m_pOwner || m_pOwner->GetImageFrame().IsEmpty())
        return QPoint(0, 0);
    const Helper::SRangedRect<int> &P = m_pOwner->GetImageFrame();
    // With a frame starting at 100 and 400 wide, a CenterX of 0.25 gives 100 + 100 = 200.
    const int x = P.Left() + Helper::MathRound(m_Data.CenterX * static_cast<float>(P.Width()));
    const int y = P.Top() + Helper::MathRound(m_Data.CenterY * static_cast<float>(P.Height()));
    // SetPos stores what it is given, so this clamp is what keeps the marker inside the picture.
    return QPoint(std::clamp(x, P.Left(), P.Right()), std::clamp(y, P.Top(), P.Bottom()));
}

QPoint CGeometry::GetRadius() const
{
    if (!m_pOwner || m_pOwner->GetImageFrame().IsEmpty())
        return QPoint(0, 0);
    const Helper::SRangedRect<int> &P = m_pOwner->GetImageFrame();
    // Each axis scales by its own picture side: radii of 0.25 on a 400 x 200 picture become 100
    // and 50 pixels.
    const int x = Helper::MathRound(m_Data.RadiusX * static_cast<float>(P.Width()));
    const int y = Helper::MathRound(m_Data.RadiusY * static_cast<float>(P.Height()));
    return QPoint(std::clamp(x, 0, P.Width()), std::clamp(y, 0, P.Height()));
}

QRect CGeometry::GetDimension() const
{
    if (!m_pOwner || m_pOwner->GetImageFrame().IsEmpty())
        return QRect();
    const Helper::SRangedRect<int> &P = m_pOwner->GetImageFrame();
    const QPoint c = GetCenter(), r = GetRadius();
    // Each corner is clamped separately, so the rectangle need not be centred on the marker: with
    // the frame's left at 100, a centre at 120 and a radius of 50, it runs from 100 to 170. A zero
    // radius still gives a valid rectangle of one pixel, because both corners are included.
    return QRect(
        QPoint(std::clamp(c.x() - r.x(), P.Left(), P.Right()), std::clamp(c.y() - r.y(), P.Top(), P.Bottom())),
        QPoint(std::clamp(c.x() + r.x(), P.Left(), P.Right()), std::clamp(c.y() + r.y(), P.Top(), P.Bottom())));
}

void CGeometry::SetPos(const QPoint &p)
{
    // Also guards the divisions below against a width or height of zero.
    if (!m_pOwner || m_pOwner->GetImageFrame().IsEmpty())
        return;
    const Helper::SRangedRect<int> &P = m_pOwner->GetImageFrame();
    m_Data.CenterX = static_cast<float>(p.x() - P.Left()) / static_cast<float>(P.Width());
    m_Data.CenterY = static_cast<float>(p.y() - P.Top()) / static_cast<float>(P.Height());
}

void CGeometry::SetRadius(const QPoint &r)
{
    if (!m_pOwner || m_pOwner->GetImageFrame().IsEmpty())
        return;
    const Helper::SRangedRect<int> &P = m_pOwner->GetImageFrame();
    // Negative radii become 0 here; there is no upper limit until GetRadius reads the value back.
    m_Data.RadiusX = std::max(static_cast<float>(r.x()) / static_cast<float>(P.Width()), 0.0f);
    m_Data.RadiusY = std::max(static_cast<float>(r.y()) / static_cast<float>(P.Height()), 0.0f);
}

void CGeometry::Move(const QPoint &d)
{
    // Ignored while a drag or resize is running, so a shift from elsewhere cannot compete with the
    // mouse.
    if (m_iState == eSELECTED)
        SetPos(GetCenter() + d);
}

// -------------------------------------------------------------- state

void CGeometry::Select(bool select)
{
    // Selecting emits the signal, even if the shape was selected before; deselecting is silent.
    if (select) {
        m_iState = eSELECTED;
        emit SigSelectionChanged();
    } else {
        m_iState = eIDLE;
    }
}

void CGeometry::Select()
{
    // A hovered, selected or dragged shape keeps its state, and no signal is sent for it.
    if (m_iState == eIDLE)
        Select(true);
}

void CGeometry::Deselect()
{
    if (m_iState != eIDLE)
        m_iState = eIDLE;
}

void CGeometry::Drag(bool start, const QPoint &p)
{
    if (start) {
        m_iState = eMOVING;
        // Remembers where the shape was grabbed so it does not jump to the pointer: grabbed at 110
        // with the centre at 100, the offset is 10, and moving to 150 puts the centre at 140.
        m_DragOffset = p - GetCenter();
    } else {
        m_iState = eSELECTED;
        m_DragOffset = QPoint(0, 0);
    }
}

void CGeometry::Resizing(bool resizing) { m_iState = resizing ? eRESIZING : eSELECTED; }

bool CGeometry::IsHittingCenter(const QPoint &q) const
{
    if (!m_pOwner || !m_pOwner->IsHittingFrame(q) || !IsCenterHitEnabled())
        return false;
    const QPoint d = q - GetCenter();
    const float dist = std::sqrt(static_cast<float>(d.x()) * static_cast<float>(d.x()) +
                                 static_cast<float>(d.y()) * static_cast<float>(d.y()));
    // The distance is cut to whole pixels, so anything below 31 counts: an offset of (20, 23) is
    // about 30.5 away and still hits. A selected shape never gets here, as its centre test is off.
    return static_cast<int>(dist) <= 30;
}

bool CGeometry::IsHittingDimension(const QPoint &q) const
{
    const QRect B = GetDimension();
    return B.isValid() && B.contains(q);
}

bool CGeometry::IsHitting(const QPoint &q) const { return m_pHandles->IsMouseOver() || IsHittingDimension(q); }

// -------------------------------------------------------------- mouse

void CGeometry::OnMousePressEvent(const QMouseEvent *event, bool force)
{
    if (!IsInUse())
        return;
    const QPoint p = event->position().toPoint();
    const bool action = GUI::IsActionButton(event->button());
    if (m_iState == eHOVERED && action) {
        // One press on the marker selects and grabs.
        if (m_pOwner)
            m_pOwner->DeselectGeometries();
        Select(true);
        // The state is now selected, so this second pass takes the branch below. Force is needed
        // because the marker's hit range can reach beyond the rectangle of a small shape.
        OnMousePressEvent(event, true);
    } else if (m_iState == eSELECTED && action) {
        if (IsHitting(p) || force) {
            // The handles see the press first; if one of them takes it the shape resizes,
            // otherwise the press starts a drag.
            m_pHandles->OnMousePressEvent(event);
            if (m_pHandles->IsActive())
                Resizing(true);
            else
                Drag(true, p);
        } else {
            Select(false);
        }
    }
}

void CGeometry::OnMouseMoveEvent(const QMouseEvent *event)
{
    if (!IsInUse())
        return;
    const QPoint p = event->position().toPoint();
    switch (m_iState) {
    case eIDLE:
    case eHOVERED:
        // Hover changes only while no button is held, so dragging something across this marker
        // does not light it up.
        if (event->buttons() == Qt::NoButton)
            m_iState = IsHittingCenter(p) ? eHOVERED : eIDLE;
        break;
    case eSELECTED:
    // The handles need moves in the selected state as well, to follow the pointer before a press.
    case eRESIZING: m_pHandles->OnMouseMoveEvent(event); break;
    case eMOVING: SetPos(p - m_DragOffset); break;
    default: break;
    }
}

void CGeometry::OnMouseReleaseEvent(const QMouseEvent *event)
{
    if (!IsInUse())
        return;
    m_pHandles->OnMouseReleaseEvent(event);
    const bool action = GUI::IsActionButton(event->button());
    bool finished = false;
    if (m_iState == eMOVING && action) {
        Drag(false, QPoint(0, 0));
        finished = true;
    } else if (m_iState == eRESIZING && action) {
        Resizing(false);
        finished = true;
    }
    // Replays the release position in the new state, so the handles or the hover state match the
    // pointer at once. A finished drag is already back to selected, so this does not move the
    // shape again.
    OnMouseMoveEvent(event);
    // Sent once per drag or resize, after the state has settled, so listeners read the final
    // record.
    if (finished)
        emit SigUpdateGeometry();
}

void CGeometry::OnLeaveEvent(const QEvent *) { m_pHandles->OnLeaveEvent(); }

// ------------------------------------------------------------ painting

void CGeometry::Update()
{
    if (IsInUse())
        m_pHandles->Update();
}

void CGeometry::OnPaint(QPainter &painter) const
{
    if (!IsInUse() || !g_pGeometryPainter || !g_pGeometryPainter->ShowGeometries())
        return;
    // The drawing steps change pen, opacity and composition mode and pass them on to the next
    // step; the handles, for example, start with the 0.4 opacity DrawCenter leaves. Changing the
    // order can change the look, and the restore keeps it from the caller.
    painter.save();
    DrawBoundery(painter);
    DrawDimension(painter);
    DrawCenter(painter);
    DrawSizeControls(painter);
    painter.restore();
}

QPen CGeometry::BoundaryPen(float length, const QColor &colour)
{
    QPen pen(colour);
    pen.setWidth(1);
    // Dash and gap scale with the side: 640 pixels give dashes of 10 and gaps of 20. Below 16
    // pixels the dash falls under 0.25 and the line turns solid; the negated test catches NaN too.
    const float dash = length / 64.0f;
    // A dash pattern of zeros would never advance along the line.
    if (!(dash >= 0.25f)) {
        pen.setStyle(Qt::SolidLine);
        return pen;
    }
    pen.setDashPattern(QVector<qreal>{dash, length / 32.0f});
    pen.setStyle(Qt::CustomDashLine);
    return pen;
}

void CGeometry::DrawBoundery(QPainter &painter) const
{
    const QColor colour = GetLineColor();
    const QRect B = GetDimension();
    if (colour == QColor(Qt::black) || !B.isValid())
        return;
    painter.setBrush(Qt::NoBrush);
    painter.setCompositionMode(GetLineCompositionMode(painter));
    // Opposite sides have equal length, so one pen fits both lines of a pair. They run from
    // opposite corners, which makes the dashes mirror each other.
    const QLineF pairs[2][2] = {
        {QLineF(B.left(), B.top(), B.right(), B.top()), QLineF(B.right(), B.bottom(), B.left(), B.bottom())},
        {QLineF(B.left(), B.top(), B.left(), B.bottom()), QLineF(B.right(), B.bottom(), B.right(), B.top())}};
    for (const auto &pair : pairs) {
        painter.setPen(BoundaryPen(static_cast<float>(pair[0].length()), colour));
        painter.drawLines(pair, 2);
    }
}

void CGeometry::DrawDimension(QPainter &painter) const
{
    const QColor colour = GetLineColor();
    if (!m_pOwner || m_pOwner->GetImageFrame().IsEmpty() || colour == QColor(Qt::black))
        return;
    const QRect B = GetDimension();
    const QPoint c = GetCenter();
    painter.setBrush(Qt::NoBrush);
    painter.setCompositionMode(GetLineCompositionMode(painter));
    painter.setPen(QPen(colour, 1, Qt::DotLine));
    // The four arms end at the clamped rectangle, so an arm is shorter where the shape reaches
    // past the picture.
    painter.drawLine(c, QPoint(B.left(), c.y()));
    painter.drawLine(c, QPoint(B.right(), c.y()));
    painter.drawLine(c, QPoint(c.x(), B.top()));
    painter.drawLine(c, QPoint(c.x(), B.bottom()));
}

void CGeometry::DrawCenter(QPainter &painter) const
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    QColor inner = GetColor(), outer = QColor(Qt::black);
    if (m_iState == eIDLE) {
        // An idle marker pulses between dark grey and its type colour, its
        // ring half a period apart, so it stays visible on any picture.
        const float t = m_pOwner ? m_pOwner->AnimationTime() : 0.0f;
        inner = Helper::MathCycle(QColor(64, 64, 64), GetColor(), t / 2000.0f);
        outer = Helper::MathCycle(QColor(Qt::black), QColor(128, 128, 128), Helper::MathLimitToMax(t, 2000.0f, 0.5f));
    }
    const QPoint c = GetCenter();
    painter.setPen(Qt::NoPen);
    painter.setBrush(outer);
    GUI::DrawEllipse(painter, c, 6);
    painter.setBrush(inner);
    GUI::DrawEllipse(painter, c, 5);
    painter.setBrush(inner.lighter(120));
    GUI::DrawEllipse(painter, c, 3);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Smoothing serves the round marker; the one-pixel strokes of the sign are drawn without it to
    // stay sharp.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setOpacity(0.4);
    painter.setPen(QPen(QColor(Qt::black), 1, Qt::SolidLine));
    // Both types get the horizontal stroke and the positive one adds the vertical, giving a minus
    // or a plus.
    if (m_Data.Type == SGeometryData::ePOSITIVE || m_Data.Type == SGeometryData::eNEGATIVE)
        painter.drawLine(QPoint(c.x() - 3, c.y()), QPoint(c.x() + 3, c.y()));
    if (m_Data.Type == SGeometryData::ePOSITIVE)
        painter.drawLine(QPoint(c.x(), c.y() - 3), QPoint(c.x(), c.y() + 3));
}

void CGeometry::DrawSizeControls(QPainter &painter) const
{
    // The handles disappear while the shape is being moved.
    if (m_iState == eSELECTED || m_iState == eRESIZING)
        m_pHandles->Draw(painter);
}
