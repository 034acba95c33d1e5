/*
 * Supplies geometry in whole pixels for labels that paint themselves: the contents area, that area
 * less a border, and the pixmap's own size.
 */
#include "gui_icbaselabel.h"
#include "gui_kit.h"
#include "gui_kitprivate.h"

#include <QPixmap>

namespace GUI {

iCBaseLabel::iCBaseLabel(QWidget *parent) : QLabel(parent), m_iBorderSize(0) {}
iCBaseLabel::~iCBaseLabel() = default;

void iCBaseLabel::iSetBorderSize(int size) { m_iBorderSize = size > 0 ? size : 0; }

QRect iCBaseLabel::iContentsRect() const { return contentsRect(); }

QRect iCBaseLabel::iSafeContentsRect() const
{
    const QRect r = iContentsRect();
    const int b = m_iBorderSize;
    if (Helper::CRect(r).IsGreater(Helper::CSize(2 * b, 2 * b)))
        return QRect(QPoint(r.left() + b, r.top() + b), QPoint(r.right() - b, r.bottom() - b));
    return QRect();
}

QRect iCBaseLabel::iPixmapRect() const
{
    const QPixmap pm = pixmap();
    if (!IsPixmapValid(&pm))
        return QRect();
    // The pixmap's size at the origin, not its place on the label.
    return QRect(0, 0, pm.width(), pm.height());
}

QPointF iCBaseLabel::iMousePosToRel(const QPoint &pos) const { return Kit::RelativeMousePos(pos, contentsRect()); }

QColor iCBaseLabel::iBackgroundColor() const { return Kit::StyleBackground(); }

} // namespace GUI
