/*
 * Handles the mouse and the painting for one circle of a stencil, either the destination or the
 * source. It stores no position: reads and writes go through the owning stencil, chosen by the
 * type. A move sets the mouse-over flag, a press turns that into a selection and records the grab
 * offset, and later moves with the button held drag the position. A press therefore relies on an
 * earlier move having set the flag.
 */
#include "cstencilelement.h"

#include "cstencil.h"
#include "cstencillabel.h"
#include "gui_kit.h"

#include <QLineF>
#include <QPainter>

#include <cmath>

CStencilElement::CStencilElement(CStencil *stencil, EType type) : m_pStencil(stencil), m_eType(type) {}

QPointF CStencilElement::PosRel() const
{
    return m_eType == eDESTINATION ? m_pStencil->GetData().Dst() : m_pStencil->GetData().Src();
}

QPointF CStencilElement::Pos() const { return m_eType == eDESTINATION ? m_pStencil->DstPos() : m_pStencil->SrcPos(); }

float CStencilElement::Radius() const { return m_pStencil->Radius(); }

void CStencilElement::SetPosRel(const QPointF &pos)
{
    if (m_eType == eDESTINATION)
        m_pStencil->SetDstPosRel(pos);
    else
        m_pStencil->SetSrcPosRel(pos);
}

void CStencilElement::Reset()
{
    m_bMouseOver = false;
    m_bSelected = false;
    m_GrabOffset = QPointF(0, 0);
}

void CStencilElement::OnMousePress(const CImagePosRel &pos, bool action)
{
    // A press away from the handle deselects it with any button, while a press on it with another
    // button than the action button changes nothing.
    if (!m_bMouseOver) {
        m_bSelected = false;
        m_GrabOffset = QPointF(0, 0);
    } else if (action) {
        m_bSelected = true;
        // Kept in relative units: a press at 0.52 on a handle at 0.50 stores 0.02, and moving to
        // 0.62 then puts the handle at 0.60.
        m_GrabOffset = pos - PosRel();
    }
}

void CStencilElement::OnMouseMove(const QPointF &p, const CImagePosRel &pos, bool held)
{
    const CStencilLabel *label = m_pStencil->m_pLabel;
    // A source handle is tested just while sources are shown or its stencil is selected. If no
    // condition holds, the flag keeps its value.
    if ((pos.IsHittingImage() && m_eType == eDESTINATION) || label->ShowSources() || m_pStencil->IsSelected())
        m_bMouseOver = QLineF(p, Pos()).length() <= Radius();
    // Mouse-over is not needed here, so a fast drag goes on even if the mouse has left the circle.
    if (m_bSelected && held)
        SetPosRel(pos - m_GrabOffset);
}

QPen CStencilElement::Pen() const { return m_pStencil->LinePen(); }

void CStencilElement::OnPaint(QPainter &painter)
{
    painter.save();
    painter.setPen(Pen());
    const QPointF c = Pos();
    if (m_pStencil->m_pLabel->IsStencilEditEnabled()) {
        const QPoint centre = c.toPoint();
        const int r = int(std::lround(Radius()));
        if (m_eType == eDESTINATION) {
            GUI::DrawShadowedEllipse(painter, centre, r, 2);
        } else {
            // Eight arcs of 22 degrees, one per 45 degrees, form a dashed ring that sets the
            // source apart from the destination's full circle.
            for (int start : {-11, 34, 79, 124, 169, 214, 259, 304})
                GUI::DrawShadowedArc(painter, centre, r, start, 22, 2);
            // With the search off, four diagonal strokes mark the ring. At radius 20 one runs from
            // (20, 20) to (10, 10) off the centre, crossing the circle.
            if (!m_pStencil->GetData().bFindBestMatch) {
                const float rad = Radius();
                for (const QPointF d : {QPointF(1, 1), QPointF(1, -1), QPointF(-1, 1), QPointF(-1, -1)}) {
                    const QPointF a = c + rad * d, b = (a + c) * 0.5;
                    GUI::DrawShadowedLine(painter, QLine(a.toPoint(), b.toPoint()), 2);
                }
            }
        }
    } else {
        // When the view is too small for editing, a cross of fixed size replaces the circle.
        GUI::DrawShadowedCross(painter, c, fCROSS_SIZE, 2);
    }
    painter.restore();
}
