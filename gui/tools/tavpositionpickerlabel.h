// The display of a position picker: a label that reports the mouse as
// positions relative to its size (0..1 each way, y downwards).
#ifndef TAVPOSITIONPICKERLABEL_H
#define TAVPOSITIONPICKERLABEL_H

#include <QLabel>

typedef float f32;

class TavPositionPickerLabel : public QLabel {
    Q_OBJECT
public:
    explicit TavPositionPickerLabel(QWidget *parent = nullptr) : QLabel(parent) {}

signals:
    void mousePress(f32 fx, f32 fy);
    void mouseRelease(f32 fx, f32 fy);
    void mouseDrag(f32 fx, f32 fy);
    void mouseMove(f32 fx, f32 fy);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void Relative(const QMouseEvent *event, f32 &fx, f32 &fy) const;
};

#endif
