/*
 * Keeps one slot's stencil data and two handles, converts between picture-relative and view
 * positions, and paints the connecting line and the handles. Positions are fractions of the
 * picture's width and height and the radius is a fraction of its shorter side; the label turns
 * them into view pixels. Moves and setters store values unchecked, and Update brings them back
 * into range. The valid flag decides whether the slot counts: an invalid one is not painted,
 * selected or tested for collisions.
 */
#include "cstencil.h"

#include "cstencilelement.h"
#include "cstencillabel.h"
#include "gui_kit.h"

#include <QLineF>
#include <QPainter>

#include <algorithm>

const QColor CStencil::RGB_IDLE(0xa0, 0xa0, 0xa0);
const QColor CStencil::RGB_MOUSE_OVER(0xe0, 0xe0, 0x64);
const QColor CStencil::RGB_SELECTED(0xff, 0xff, 0xff);
const QColor CStencil::RGB_NEW(0xff, 0xff, 0xff);

namespace {

// Unlike std::clamp this has a defined result if lo exceeds hi, and NaN fails the first comparison
// and becomes lo.
double Clamp(double v, double lo, double hi) { return v >= lo ? (v <= hi ? v : hi) : lo; }

} // namespace

CStencil::CStencil(CStencilLabel *label) : m_pLabel(label)
{
    m_apElements[0] = new CStencilElement(this, CStencilElement::eDESTINATION);
    m_apElements[1] = new CStencilElement(this, CStencilElement::eSOURCE);
}

CStencil::~CStencil()
{
    delete m_apElements[0];
    delete m_apElements[1];
}

void CStencil::Reset()
{
    m_bValid = false;
    m_Data.Reset();
    m_apElements[0]->Reset();
    m_apElements[1]->Reset();
}

void CStencil::SetData(const SStencilData &data)
{
    // Handle states are left alone, so a selected stencil stays selected when its data is
    // replaced.
    m_Data = data;
    m_bValid = true;
}

void CStencil::CopyData(const CStencil &other)
{
    // The other slot must not be this one, because Reset would clear the data before it is copied.
    Reset();
    m_Data = other.m_Data;
    m_bValid = other.m_bValid;
}

bool CStencil::Select(bool select)
{
    if (!m_bValid)
        return false;
    // Select(false) clears both handles, as the source handle is deselected either way.
    m_apElements[0]->m_bSelected = select;
    m_apElements[1]->m_bSelected = false;
    return true;
}

bool CStencil::IsSelected() const { return m_bValid && (m_apElements[0]->m_bSelected || m_apElements[1]->m_bSelected); }

void CStencil::ClrMouseOver()
{
    m_apElements[0]->m_bMouseOver = false;
    m_apElements[1]->m_bMouseOver = false;
}

int CStencil::MouseOverElement() const
{
    if (m_apElements[1]->m_bMouseOver)
        return 2;
    return m_apElements[0]->m_bMouseOver ? 1 : 0;
}

bool CStencil::IsMouseOver() const { return m_bValid && MouseOverElement() != 0; }

void CStencil::Move(const QPointF &delta)
{
    const QSize s = m_pLabel->ImageSize();
    // Turns image pixels into a fraction: 10 pixels on a width of 1000 add 0.01. An axis of size 0
    // is skipped, which avoids dividing by zero.
    if (s.width() > 0)
        m_Data.dDstX += delta.x() / s.width();
    if (s.height() > 0)
        m_Data.dDstY += delta.y() / s.height();
}

void CStencil::SetDstPosRel(const QPointF &pos) { m_Data.SetDst(pos); }

void CStencil::SetSrcPosRel(const QPointF &pos)
{
    m_Data.SetSrc(pos);
    // A source set by hand must stay: with the flag still on, the next search would replace it.
    m_Data.bFindBestMatch = false;
}

QPointF CStencil::DstPos() const { return m_pLabel->GetImagePos(m_Data.Dst()); }

QPointF CStencil::SrcPos() const { return m_pLabel->GetImagePos(m_Data.Src()); }

float CStencil::Radius() const { return m_pLabel->RadiusRelToRadius(m_Data.fRadius); }

bool CStencil::DetectCollision(const CStencil &other) const
{
    if (!m_bValid || !other.m_bValid)
        return false;
    // One-sided on purpose of use: it compares this source with the other destination, so
    // a.DetectCollision(b) and b.DetectCollision(a) can differ. Discs that just touch count.
    return QLineF(SrcPos(), other.DstPos()).length() <= Radius() + other.Radius();
}

void CStencil::Update()
{
    const QSize s = m_pLabel->ImageSize();
    // At least 1, so the divisions below hold without a picture.
    const double W = std::max(1, s.width()), H = std::max(1, s.height());
    m_Data.fRadius = float(Clamp(m_Data.fRadius, SStencilData::fRADIUS_REL_MIN, SStencilData::fRADIUS_REL_LIMIT));
    // The upper limit is the last pixel's start, 0.999 for a width of 1000, so the position stays
    // below 1 as IsHittingImage demands.
    m_Data.dDstX = Clamp(m_Data.dDstX, 0.0, (W - 1) / W);
    m_Data.dDstY = Clamp(m_Data.dDstY, 0.0, (H - 1) / H);
    const double r = m_Data.fRadius;
    double rx = r, ry = r;
    // The radius refers to the shorter side and is converted for the longer one. At 2000 by 1000 a
    // radius of 0.1 gives rx 0.05 and ry 0.1, so the source's x stays within 0.05 to 0.95.
    if (H > W)
        ry = r * W / H;
    else
        rx = r * H / W;
    m_Data.dSrcX = Clamp(m_Data.dSrcX, rx, 1.0 - rx);
    m_Data.dSrcY = Clamp(m_Data.dSrcY, ry, 1.0 - ry);
}

void CStencil::OnMousePress(const CImagePosRel &pos, bool action)
{
    // The label is asked again before each handle, not once before the loop, since the first
    // handle's press can change the answer.
    for (CStencilElement *e : m_apElements)
        if (!m_pLabel->IsSelected())
            e->OnMousePress(pos, action);
}

void CStencil::OnMouseMove(const QPointF &p, const CImagePosRel &pos, bool held)
{
    if (!m_bValid)
        return;
    m_apElements[0]->OnMouseMove(p, pos, held);
    m_apElements[1]->OnMouseMove(p, pos, held);
}

QPen CStencil::LinePen() const
{
    QColor c = RGB_IDLE;
    if (m_pLabel->IsStencilEditEnabled()) {
        if (IsSelected())
            c = RGB_SELECTED;
        else if (IsMouseOver())
            c = RGB_MOUSE_OVER;
    }
    return QPen(QBrush(c), 1, Qt::SolidLine);
}

void CStencil::OnPaint(QPainter &painter)
{
    if (!m_bValid)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPointF src = SrcPos(), dst = DstPos();
    QPointF a = src, b = dst;
    if (m_pLabel->IsStencilEditEnabled()) {
        const float r = Radius();
        const QLineF toDst(src, dst);
        // Trims the line to the rims of both circles. With the source at 0, the destination at 100
        // and radius 20, a is 20, the rest is 80 and b is 80. At a distance of 30 the circles
        // overlap, the length is held at 0 and b equals a. The length tests avoid dividing by zero
        // when points coincide.
        if (toDst.length() > 0)
            a = src + r * (dst - src) / toDst.length();
        const QLineF rest(a, dst);
        const double len = std::max(0.0, rest.length() - r);
        b = rest.length() > 0 ? a + len * (dst - a) / rest.length() : a;
    }
    if (m_pLabel->ShowSources() || IsMouseOver() || IsSelected()) {
        painter.setPen(LinePen());
        GUI::DrawShadowedLine(painter, QLine(a.toPoint(), b.toPoint()), 2);
        m_apElements[1]->OnPaint(painter);
    }
    // The destination is painted last and so lies over the line and the source.
    m_apElements[0]->OnPaint(painter);
    painter.restore();
}
