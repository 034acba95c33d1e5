// The stencil canvas's mouse handling and drawing.
#include "cstencillabel.h"

#include "cstencil.h"
#include "cstencilelement.h"
#include "cstencilpainter.h"
#include "gui_kit.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

void CStencilLabel::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    RecordMouse(p);
    // The press drops the old selection before anything else, so a click on the background or
    // beside the picture leaves no stencil selected.
    Deselect();
    const bool action = GUI::IsActionButton(event->button());
    if (m_ImagePosRel.IsHittingImage()) {
        if (m_pPainter->IsNewStencilMode()) {
            // New-stencil mode ends with a press of any button on the picture; a stencil is added
            // only if that button is the action button and editing is enabled.
            emit SigSetNewStencil(false);
            if (IsStencilEditEnabled() && action) {
                const unsigned n = GetNumStencils();
                const unsigned slot = AddStencil(m_ImagePosRel);
                if (slot < kMaxStencils && n < kMaxStencils) {
                    OnMouseMove(QPointF(p), m_ImagePosRel, true);
                    m_apStencils[slot]->OnMousePress(m_ImagePosRel, true);
                }
            }
        } else if (IsMouseOver() && IsStencilEditEnabled()) {
            m_apStencils[MouseOverIdx()]->OnMousePress(m_ImagePosRel, action);
        } else if (action) {
            m_bPanning = true;
            // Panning is measured from the point of the press, so the first move shifts the view
            // by the distance from here.
            m_LastMousePosRel = m_MousePosRel;
        }
    }
    emit SigUpdate();
    GUI::CBaseLabel::mousePressEvent(event);
}

void CStencilLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // SigCreatePixmap marks the pixmaps stale before SigUpdate asks for the refresh, which would
    // otherwise start from the old ones. After panning no stencil has changed, so both steps are
    // skipped.
    if (!m_bPanning && IsSelected()) {
        UpdateStencilData(SelectedIdx(), false);
        emit SigCreatePixmap();
    }
    m_bPanning = false;
    m_LastMousePosRel = QPointF(0, 0);
    emit SigUpdate();
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CStencilLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Over a stencil the double-click leaves the zoom alone even if it toggles nothing; with
    // editing disabled it resets the zoom to 1 wherever it lands.
    if (IsStencilEditEnabled() && IsMouseOver()) {
        if (m_apStencils[MouseOverIdx()]->MouseOverElement() == 2)
            emit SigToggleBestMatch();
    } else {
        SetZoomFactor(1.0f);
        CalcParam();
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

void CStencilLabel::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    RecordMouse(p);
    if (m_bPanning) {
        if (m_fZoomFactor > 0) {
            PanCentre(m_LastMousePosRel, m_MousePosRel);
            // The current point becomes the next start, so each move pans by its own distance;
            // otherwise earlier distances would be applied again.
            m_LastMousePosRel = m_MousePosRel;
        }
    } else if (IsStencilEditEnabled()) {
        OnMouseMove(QPointF(p), m_ImagePosRel, GUI::IsActionButtonPressed(event->buttons()));
    }
    emit SigUpdate();
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CStencilLabel::OnMouseMove(const QPointF &p, const CImagePosRel &pos, bool held)
{
    for (CStencil *s : m_apStencils)
        s->ClrMouseOver();
    // The selected stencil gets the move first because the loop below stops at the first hit and
    // might not reach it; a drag would then stall.
    const unsigned selected = SelectedIdx();
    if (selected < kMaxStencils)
        m_apStencils[selected]->OnMouseMove(p, pos, held);
    // Slots are ordered by radius, largest first, so walking backwards lets a small stencil lying
    // on a large one take the mouse.
    for (int i = int(kMaxStencils) - 1; i >= 0; --i) {
        m_apStencils[i]->OnMouseMove(p, pos, held);
        if (m_apStencils[i]->IsMouseOver())
            break;
    }
}

void CStencilLabel::wheelEvent(QWheelEvent *event)
{
    OnWheel(event->angleDelta().y(), event->position().toPoint());
    GUI::CBaseLabel::wheelEvent(event);
}

void CStencilLabel::enterEvent(QEnterEvent *event)
{
    m_bMouseInside = true;
    emit SigUpdate();
    GUI::CBaseLabel::enterEvent(event);
}

void CStencilLabel::leaveEvent(QEvent *event)
{
    m_bMouseInside = false;
    emit SigUpdate();
    GUI::CBaseLabel::leaveEvent(event);
}

void CStencilLabel::paintEvent(QPaintEvent *)
{
    // Fetching the pixmap may rebuild it first, so a paint after a change can carry the cost of
    // the whole correction.
    const QPixmap *pixmap = m_pPainter->GetPixmap(0);
    const QRectF safe = fSafeContentsRect();
    if (!GUI::IsPixmapValid(pixmap) || safe.isEmpty() || m_ImageArea.isEmpty() || m_ImageRect.isEmpty())
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(fContentsRect(), BackgroundColor());
    DrawBorder(painter);
    painter.setClipRect(safe);
    painter.drawPixmap(m_ImageArea, *pixmap, m_ImageRect);
    if (m_pPainter->IsMouseInside()) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setClipRect(safe.intersected(m_ImageArea));
        DrawStencils(painter);
        DrawNewStencilCursor(painter);
    }
}

void CStencilLabel::DrawStencils(QPainter &painter)
{
    // Three passes set the stacking: plain stencils, then hovered ones, then the selected one on
    // top. The conditions exclude each other, so each stencil is painted once.
    for (CStencil *s : m_apStencils)
        if (!s->IsMouseOver() && !s->IsSelected())
            s->OnPaint(painter);
    for (CStencil *s : m_apStencils)
        if (s->IsMouseOver() && !s->IsSelected())
            s->OnPaint(painter);
    for (CStencil *s : m_apStencils)
        if (s->IsSelected())
            s->OnPaint(painter);
}

void CStencilLabel::DrawNewStencilCursor(QPainter &painter)
{
    if (!m_pPainter->IsNewStencilMode() || !m_bMouseInside || !m_ImagePosRel.IsHittingImage())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QBrush(CStencil::RGB_NEW), 1, Qt::SolidLine));
    // The relative mouse position becomes pixels again: 0.25 on contents 800 wide gives x = 200.
    const QPointF c(m_MousePosRel.x() * fContentsRect().width(), m_MousePosRel.y() * fContentsRect().height());
    GUI::DrawShadowedEllipse(painter, c.toPoint(), int(RadiusRelToRadius(m_pPainter->GetDefaultStencilData().fRadius)),
                             2);
    painter.restore();
}
