// The canvas of the program's own drawn pictures (icons where the theme has
// none, cursors): a transparent square pixmap with an antialiased painter on
// it.
#ifndef GUI_DRAWNPICTURE_H
#define GUI_DRAWNPICTURE_H

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

namespace GUI {

class CDrawnPicture {
public:
    explicit CDrawnPicture(int size);

    QPainter &Painter() { return m_Painter; }
    // Ends the painting and hands out the picture as drawn so far.
    QPixmap Take();

    // The reset pictures' circular arrow: an open ring of the pen width with
    // the arrow head at its start.
    static void DrawCircularArrow(QPainter &p, const QRectF &ring, double width, const QColor &colour,
                                  const QPolygonF &head);

private:
    QPixmap m_Pixmap; // before the painter: the painter ends first
    QPainter m_Painter;
};

} // namespace GUI

#endif
