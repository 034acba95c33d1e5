/*
 * Works out the label's geometry from QLabel's current contents rectangle and pixmap at each call.
 * Nothing but the border margin is stored, so a resize or a new pixmap counts at once. Colours are
 * likewise asked from the kit when needed.
 */
#include "gui_baselabel.h"
#include "gui_kit.h"
#include "gui_kitprivate.h"

#include <QPainter>
#include <QPixmap>

namespace GUI {

CBaseLabel::CBaseLabel(QWidget *parent) : QLabel(parent), m_fBorderSize(0.0f) {}
CBaseLabel::~CBaseLabel() = default;

void CBaseLabel::SetBorderSize(float size)
{
    // A NaN size counts as no border.
    m_fBorderSize = size > 0.0f ? size : 0.0f;
}

bool CBaseLabel::HasPixmap() const
{
    const QPixmap p = pixmap();
    return IsPixmapValid(&p);
}

QRectF CBaseLabel::fContentsRect() const { return QRectF(contentsRect()); }

QRectF CBaseLabel::fSafeContentsRect() const
{
    const QRectF r = fContentsRect();
    const double b = m_fBorderSize;
    // The margin comes off both sides: contents of 100 x 60 with a margin of 10 leave 80 x 40. A
    // margin of 30 uses up the height, so the result is the empty rectangle.
    if (r.width() > 2.0 * b && r.height() > 2.0 * b)
        return QRectF(r.x() + b, r.y() + b, r.width() - 2.0 * b, r.height() - 2.0 * b);
    return QRectF(0.0, 0.0, 0.0, 0.0);
}

QRectF CBaseLabel::fPixmapRect() const
{
    const QPixmap pm = pixmap();
    if (!IsPixmapValid(&pm))
        return QRectF(0.0, 0.0, 0.0, 0.0);
    return QRectF(0.0, 0.0, pm.width(), pm.height());
}

QPointF CBaseLabel::MousePosToRel(const QPoint &pos) const { return Kit::RelativeMousePos(pos, contentsRect()); }

QColor CBaseLabel::BackgroundColor() const { return Kit::StyleBackground(); }

void CBaseLabel::DrawBorder(QPainter &painter)
{
    painter.save();
    const QRect r = contentsRect();
    unsigned int rgb = 0;
    if (r.isValid() && Kit::StyleCodeColor("STYLE_BORDERCOLOR", &rgb)) {
        painter.setPen(QPen(QBrush(QColor::fromRgb(rgb | 0xff000000u)), 1, Qt::SolidLine));
        // QRect's right and bottom corners are the last pixels inside, so a 1-pixel line there is
        // not clipped.
        painter.drawLine(r.bottomRight(), r.bottomLeft());
        painter.drawLine(r.bottomRight(), r.topRight());
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
    }
    painter.restore();
}

} // namespace GUI
