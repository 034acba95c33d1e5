// The colour-temperature bar of the RAW development window: it shows the
// pixmap the window paints for it and reports the temperature under the
// mouse on a press and while the pressed button is held (also outside it).
#ifndef TAVWHITEBALANCELABEL_H
#define TAVWHITEBALANCELABEL_H

#include <QLabel>

typedef float f32;

class TavWhiteBalanceLabel : public QLabel {
    Q_OBJECT
public:
    explicit TavWhiteBalanceLabel(QWidget *parent = nullptr) : QLabel(parent) {}

    // The temperature in kelvin at a horizontal position of a bar of the
    // given width: 1000 at the left edge, 16500 at the right edge, not
    // clamped (a drag beyond the bar reports values outside that range).
    static float TemperatureAt(float x, float width);

signals:
    void valueSelected(f32 fValue);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void Report(QMouseEvent *event);
};

#endif
