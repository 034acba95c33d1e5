// The history viewer's drawing frame: presses, drags, double clicks and wheel
// turns become signals; the last pointer position feeds the hover test.
#ifndef HISTORYVIEWQSCROLLAREA_H
#define HISTORYVIEWQSCROLLAREA_H

#include <QPoint>
#include <QScrollArea>

class historyviewQScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit historyviewQScrollArea(QWidget* parent = nullptr) : QScrollArea(parent) {}

    QPoint m_LastPos{-1, -1};
    QPoint m_PrevPos;
    bool m_bDragging = false;

signals:
    void doubleClick();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void mousePressed(qint32 iPosX, qint32 iPosY);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override { QScrollArea::resizeEvent(event); }
};

#endif
