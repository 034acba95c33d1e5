/*
 * Finds a button picture by name in three steps: the desktop theme, a picture drawn here on a 24 x
 * 24 canvas, and finally TavIcons for names not known here. The drawn shapes use fixed canvas
 * coordinates and share one ink colour, so a new picture needs just another branch.
 */
#include "cviewicons.h"
#include "gui_drawnpicture.h"

#include "services/tavicons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace {

// Fills the box at (x, y) of size w by h, with the tip halfway up its right or left edge. For
// example (3, 4, 9, 16, true) has its tip at (12, 12).
QPolygonF Triangle(double x, double y, double w, double h, bool right)
{
    return right ? QPolygonF({QPointF(x, y), QPointF(x + w, y + h / 2), QPointF(x, y + h)})
                 : QPolygonF({QPointF(x + w, y), QPointF(x, y + h / 2), QPointF(x + w, y + h)});
}

} // namespace

QIcon CViewIcons::Icon(const QString &name)
{
    if (QIcon::hasThemeIcon(name))
        return QIcon::fromTheme(name);
    GUI::CDrawnPicture canvas(24);
    QPainter &p = canvas.Painter();
    // A mid blue that reads on the dark styles and on the light one alike.
    const QColor ink(70, 140, 210);
    // Shapes are filled without an outline, so they keep exactly the given sizes; branches that
    // need lines set a pen themselves.
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    if (name == QLatin1String("SequencePlay")) {
        p.drawPolygon(Triangle(3, 4, 9, 16, true));
        p.drawRect(QRectF(14, 4, 3, 16));
        p.drawRect(QRectF(19, 4, 3, 16));
    } else if (name == QLatin1String("SequenceForward")) {
        p.drawPolygon(Triangle(4, 5, 8, 14, true));
        // Starts at x = 12, where the first triangle's tip ends (4 + 8), so the two touch without
        // overlapping.
        p.drawPolygon(Triangle(12, 5, 8, 14, true));
    } else if (name == QLatin1String("SequenceBackward")) {
        p.drawPolygon(Triangle(4, 5, 8, 14, false));
        p.drawPolygon(Triangle(12, 5, 8, 14, false));
    } else if (name == QLatin1String("SequenceFlipFlop")) {
        p.drawPolygon(Triangle(2, 6, 7, 12, false));
        p.drawPolygon(Triangle(15, 6, 7, 12, true));
        // The bar spans x = 9 to 15, from one triangle's base to the other's, and joins them into
        // a double arrow.
        p.drawRect(QRectF(9, 11, 6, 2));
    } else if (name == QLatin1String("SequenceEnableBlend")) {
        // Partly transparent fills let both colours show where the circles overlap.
        p.setBrush(QColor(90, 140, 210, 200));
        p.drawEllipse(QRectF(3, 5, 12, 12));
        p.setBrush(QColor(220, 180, 90, 200));
        p.drawEllipse(QRectF(9, 7, 12, 12));
    } else if (name == QLatin1String("SetDefault")) {
        GUI::CDrawnPicture::DrawCircularArrow(p, QRectF(4, 4, 16, 16), 2.2, ink,
                                              QPolygonF({QPointF(13, 1), QPointF(19, 5), QPointF(13, 8)}));
    } else if (name == QLatin1String("MouseInvertVertikal") || name == QLatin1String("MouseInvertHorizontal")) {
        // The test relies on the spelling "Vertikal" in the icon name; the other name gets the
        // sideways arrows.
        const bool vertical = name.endsWith("Vertikal");
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, 1.6));
        p.drawRoundedRect(QRectF(8, 6, 8, 12), 4, 4);
        p.drawLine(QPointF(12, 6), QPointF(12, 10));
        // The body was drawn as an outline; pen and brush are swapped back so that the arrows are
        // filled shapes again.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 200, 120));
        if (vertical) {
            p.drawPolygon(QPolygonF({QPointF(12, 0), QPointF(16, 4), QPointF(8, 4)}));
            p.drawPolygon(QPolygonF({QPointF(12, 24), QPointF(16, 20), QPointF(8, 20)}));
        } else {
            p.drawPolygon(QPolygonF({QPointF(1, 12), QPointF(6, 8), QPointF(6, 16)}));
            p.drawPolygon(QPolygonF({QPointF(23, 12), QPointF(18, 8), QPointF(18, 16)}));
        }
    } else {
        // The canvas is left unused here, and TavIcons decides what an unknown name yields.
        return TavIcons::Icon(name);
    }
    return QIcon(canvas.Take());
}
