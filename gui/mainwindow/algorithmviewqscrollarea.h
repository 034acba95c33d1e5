// The variants browser's viewport: it turns presses, drags, releases, double
// clicks and wheel turns into signals and keeps the pointer position for the
// browser's hover test.
#ifndef ALGORITHMVIEWQSCROLLAREA_H
#define ALGORITHMVIEWQSCROLLAREA_H

#include <QPoint>
#include <QScrollArea>

class algorithmviewQScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit algorithmviewQScrollArea(QWidget* parent = nullptr) : QScrollArea(parent) {}

    QPoint m_CurrentPos{-1, -1};
    QPoint m_LastPos;
    QPoint m_PressPos;
    bool m_bLeftHeld = false;

signals:
    void doubleClick();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void mousePressed(qint32 iPosX, qint32 iPosY);
    void mouseReferenceReleased(qint32 iPosX, qint32 iPosY);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override { QScrollArea::resizeEvent(event); }
};

#endif
