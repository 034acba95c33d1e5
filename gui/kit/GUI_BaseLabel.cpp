/*
 * Provides two QLabel variants that report their drawable area, pixmap size, relative mouse
 * position and style background, one with floating-point rectangles and one with integer ones.
 * Both take mouse position and background colour from the same two helper functions, so those
 * answers agree. The border size set on a label shrinks its safe contents rectangle and is kept at
 * zero or above, which the rectangle calculations rely on.
 */
#include "GUI_BaseLabel.h"
#include "GUI_Kit.h"
#include "GUI_KitPrivate.h"

#include <QPainter>
#include <QPixmap>

namespace GUI {

namespace {

// Maps a position to fractions of the contents size, limited to 0 to 1: x = 50 in a width of 200
// gives 0.25, and x = -10 gives 0. An empty area gives (0, 0) instead of a division by zero.
QPointF RelativePos(const QPoint& pos, const QRect& contents)
{
    const int w = contents.width(), h = contents.height();
    if (w <= 0 || h <= 0)
        return QPointF(0.0, 0.0);
    const float x = Helper::MathClamp(static_cast<float>(pos.x()) / static_cast<float>(w), 0.0f, 1.0f);
    const float y = Helper::MathClamp(static_cast<float>(pos.y()) / static_cast<float>(h), 0.0f, 1.0f);
    return QPointF(x, y);
}

// Falls back to black when the style has no background colour.
QColor StyleBackground()
{
    unsigned int rgb = 0;
    if (Kit::StyleCodeColor("STYLE_BACKGROUND", &rgb))
        return QColor::fromRgb(rgb | 0xff000000u);
    return QColor(Qt::black);
}

} // namespace

// ---- CBaseLabel -------------------------------------------------------------

CBaseLabel::CBaseLabel(QWidget* parent) : QLabel(parent), m_fBorderSize(0.0f) {}
CBaseLabel::~CBaseLabel() = default;

void CBaseLabel::SetBorderSize(float size)
{
    // A NaN size counts as no border.
    m_fBorderSize = size > 0.0f ? size : 0.0f;
}

QRectF CBaseLabel::fContentsRect() const { return QRectF(contentsRect()); }

// Takes the border off all four sides. The comparison is strict: 100 x 40 with a border of 10
// leaves 80 x 20 at an offset of 10,10, while a border of 20 uses up the height and gives an empty
// rectangle.
QRectF CBaseLabel::fSafeContentsRect() const
{
    const QRectF r = fContentsRect();
    const double b = m_fBorderSize;
    if (r.width() > 2.0 * b && r.height() > 2.0 * b)
        return QRectF(r.x() + b, r.y() + b, r.width() - 2.0 * b, r.height() - 2.0 * b);
    return QRectF(0.0, 0.0, 0.0, 0.0);
}

// Starts at 0,0 and gives the pixmap's own size, not where the label draws it.
QRectF CBaseLabel::fPixmapRect() const
{
    const QPixmap pm = pixmap();
    if (!IsPixmapValid(&pm))
        return QRectF(0.0, 0.0, 0.0, 0.0);
    return QRectF(0.0, 0.0, pm.width(), pm.height());
}

QPointF CBaseLabel::MousePosToRel(const QPoint& pos) const { return RelativePos(pos, contentsRect()); }

QColor CBaseLabel::BackgroundColor() const { return StyleBackground(); }

// The line is one pixel wide whatever border size is set, and nothing is drawn when the style has
// no border colour. save and restore keep the caller's pen unchanged.
void CBaseLabel::DrawBorder(QPainter& painter)
{
    painter.save();
    const QRect r = contentsRect();
    unsigned int rgb = 0;
    if (r.isValid() && Kit::StyleCodeColor("STYLE_BORDERCOLOR", &rgb)) {
        painter.setPen(QPen(QBrush(QColor::fromRgb(rgb | 0xff000000u)), 1, Qt::SolidLine));
        // QRect's right and bottom are the last pixels inside, so the lines run within the
        // contents area.
        painter.drawLine(r.bottomRight(), r.bottomLeft());
        painter.drawLine(r.bottomRight(), r.topRight());
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
    }
    painter.restore();
}

// ---- iCBaseLabel ------------------------------------------------------------

iCBaseLabel::iCBaseLabel(QWidget* parent) : QLabel(parent), m_iBorderSize(0) {}
iCBaseLabel::~iCBaseLabel() = default;

void iCBaseLabel::iSetBorderSize(int size) { m_iBorderSize = size > 0 ? size : 0; }

QRect iCBaseLabel::iContentsRect() const { return contentsRect(); }

QRect iCBaseLabel::iSafeContentsRect() const
{
    const QRect r = iContentsRect();
    const int b = m_iBorderSize;
    // Works on inclusive corners: pixels 0 to 99 with a border of 10 become 10 to 89, a width of
    // 80.
    if (Helper::CRect(r).IsGreater(Helper::CSize(2 * b, 2 * b)))
        return QRect(QPoint(r.left() + b, r.top() + b), QPoint(r.right() - b, r.bottom() - b));
    return QRect();
}

QRect iCBaseLabel::iPixmapRect() const
{
    const QPixmap pm = pixmap();
    if (!IsPixmapValid(&pm))
        return QRect();
    return QRect(0, 0, pm.width(), pm.height());
}

QPointF iCBaseLabel::iMousePosToRel(const QPoint& pos) const { return RelativePos(pos, contentsRect()); }

QColor iCBaseLabel::iBackgroundColor() const { return StyleBackground(); }

} // namespace GUI
