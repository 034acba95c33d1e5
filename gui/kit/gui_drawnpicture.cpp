/*
 * Opens an antialiased painter on a transparent square pixmap, lets callers draw through it and
 * hands out the pixmap once Take has ended the painter.
 */
#include "gui_drawnpicture.h"

namespace GUI {

CDrawnPicture::CDrawnPicture(int size) : m_Pixmap(size, size)
{
    m_Pixmap.fill(Qt::transparent);
    m_Painter.begin(&m_Pixmap);
    m_Painter.setRenderHint(QPainter::Antialiasing);
}

QPixmap CDrawnPicture::Take()
{
    if (m_Painter.isActive())
        m_Painter.end();
    return m_Pixmap;
}

void CDrawnPicture::DrawCircularArrow(QPainter &p, const QRectF &ring, double width, const QColor &colour,
                                      const QPolygonF &head)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    // Qt counts in sixteenths of a degree: the arc runs from 60 to 340 degrees, leaving 80 open.
    p.drawArc(ring, 60 * 16, 280 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(head);
}

} // namespace GUI
