/*
 * Draws the whole picture in small and marks on it the part the canvas shows. Update takes the
 * picture size from the painter, lays out the rects and requests a repaint; paintEvent only reads
 * those rects, so a new picture or label size needs another Update. Empty rects mean there is
 * nothing to show, and the painting and mapping methods test for them.
 */
#include "cstencilpainterradarlabel.h"

#include "cstencilpainter.h"
#include "gui_kit.h"
#include "helper/helper_types.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

CStencilPainterRadarLabel::CStencilPainterRadarLabel(CStencilPainter *painter)
    : GUI::CDragPositionBase<GUI::CBaseLabel>(painter), m_pPainter(painter)
{
    // Without tracking, Qt sends move events only while a button is held.
    setMouseTracking(true);
    Reset();
}

void CStencilPainterRadarLabel::Reset()
{
    EndDrag();
    m_ContentsRect = QRectF();
    m_ImageRect = QRectF();
    m_ImageArea = QRectF();
}

void CStencilPainterRadarLabel::CalcParam()
{
    // Cleared first, so the early return leaves no layout of an earlier picture behind.
    m_ContentsRect = QRectF();
    m_ImageRect = QRectF();
    m_ImageArea = QRectF();
    const QRect c = contentsRect();
    const Helper::SImageMetric &m = m_pPainter->GetImageMetric();
    if (c.right() < c.left() || c.bottom() < c.top() || !m.IsValid())
        return;
    m_ContentsRect = QRectF(c.x(), c.y(), c.width(), c.height());
    m_ImageRect = QRectF(0, 0, m.m_Size.width(), m.m_Size.height());
    const QSizeF area = Helper::MathAdjustAspect(
        QSizeF(m_ContentsRect.width() - 2 * fBORDER, m_ContentsRect.height() - 2 * fBORDER), m_ImageRect.size());
    m_ImageArea = QRectF(0.5 * std::max(m_ContentsRect.width() - area.width(), 0.0),
                         0.5 * std::max(m_ContentsRect.height() - area.height(), 0.0), area.width(), area.height());
}

void CStencilPainterRadarLabel::Update()
{
    CalcParam();
    update();
}

QPointF CStencilPainterRadarLabel::MapToImageAera(const QPointF &p) const
{
    if (m_ImageArea.width() <= 0 || m_ImageArea.height() <= 0)
        return QPointF(0, 0);
    return QPointF(m_ImageArea.x() + p.x() * m_ImageArea.width(), m_ImageArea.y() + p.y() * m_ImageArea.height());
}

QRectF CStencilPainterRadarLabel::MapToImageAera(const QRectF &r) const
{
    // Maps both corners, as the area's offset must go into positions but not into a size.
    return QRectF(MapToImageAera(r.topLeft()), MapToImageAera(QPointF(r.x() + r.width(), r.y() + r.height())));
}

QPointF CStencilPainterRadarLabel::GetImagePosRel(const QPoint &p) const
{
    // Lies outside 0 to 1, as points in the margin do.
    if (m_ImageArea.width() <= 0 || m_ImageArea.height() <= 0)
        return QPointF(-1, -1);
    const QPointF uv = MousePosToRel(p);
    const float ax = float(m_ImageArea.x()), ay = float(m_ImageArea.y());
    const float aw = float(m_ImageArea.width()), ah = float(m_ImageArea.height());
    // Relies on equal margins on both sides. With an area 160 wide at x 20, a relative x of 0.5
    // gives 80 / 160 = 0.5, and 0 gives -20 / 160 = -0.125; the result is not clamped.
    return QPointF(Helper::MathLerp(-ax, aw + ax, float(uv.x())) / aw,
                   Helper::MathLerp(-ay, ah + ay, float(uv.y())) / ah);
}


void CStencilPainterRadarLabel::wheelEvent(QWheelEvent *event)
{
    emit SigWheel(event->angleDelta().y(), event->position().toPoint());
    GUI::CBaseLabel::wheelEvent(event);
}

void CStencilPainterRadarLabel::paintEvent(QPaintEvent *)
{
    const QPixmap *pixmap = m_pPainter->GetPixmap(1);
    if (!GUI::IsPixmapValid(pixmap) || m_ImageRect.width() <= 0 || m_ImageRect.height() <= 0 ||
        m_ImageArea.width() <= 0 || m_ImageArea.height() <= 0)
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.fillRect(m_ContentsRect, BackgroundColor());
    painter.drawPixmap(m_ImageArea, *pixmap, m_ImageRect);
    painter.setPen(QPen(QBrush(QColor(255, 255, 255, 255)), 1, Qt::SolidLine));
    QRectF r = MapToImageAera(m_pPainter->GetZoomRect());
    // A 1 pixel outline reaches one pixel past the rect's width and height.
    r.setWidth(r.width() - 1);
    r.setHeight(r.height() - 1);
    if (r.width() >= fZOOM_RECT_MIN_SIZE && r.height() >= fZOOM_RECT_MIN_SIZE)
        painter.drawRect(r);
    else
        GUI::DrawCross(painter, r.center(), fCROSS_SIZE);
}
