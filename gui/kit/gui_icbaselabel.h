// Integer-geometry twin of CBaseLabel: a safe drawing area inside a border
// margin, the pixmap rectangle, relative mouse positions and the style's
// background colour. It paints nothing itself.
#ifndef GUI_ICBASELABEL_H
#define GUI_ICBASELABEL_H

#include <QColor>
#include <QLabel>
#include <QPointF>
#include <QRect>

namespace GUI {

class iCBaseLabel : public QLabel {
    Q_OBJECT
public:
    explicit iCBaseLabel(QWidget *parent);
    ~iCBaseLabel() override;

    void iSetBorderSize(int size);
    QRect iContentsRect() const;
    QRect iSafeContentsRect() const;
    QRect iPixmapRect() const;
    QPointF iMousePosToRel(const QPoint &pos) const;
    QColor iBackgroundColor() const;

private:
    int m_iBorderSize;
};

} // namespace GUI

#endif
