// Base of the image labels of the tool windows, in float geometry: a safe
// drawing area inside a border margin, the pixmap rectangle, relative mouse
// positions, the style's background colour and a 1-pixel frame. It paints
// nothing itself.
#ifndef GUI_BASELABEL_H
#define GUI_BASELABEL_H

#include <QColor>
#include <QLabel>
#include <QPointF>
#include <QRect>
#include <QRectF>

class QPainter;

namespace GUI {

class CBaseLabel : public QLabel {
    Q_OBJECT
public:
    explicit CBaseLabel(QWidget *parent);
    ~CBaseLabel() override;

    void SetBorderSize(float size);
    QRectF fContentsRect() const;
    QRectF fSafeContentsRect() const;
    QRectF fPixmapRect() const;
    QPointF MousePosToRel(const QPoint &pos) const;
    QColor BackgroundColor() const;
    void DrawBorder(QPainter &painter);

protected:
    // Whether the label holds a pixmap worth drawing on.
    bool HasPixmap() const;

private:
    float m_fBorderSize;
};

} // namespace GUI

#endif
