// A label that reports where the mouse presses or drags on it, as fractions
// of its width and height kept inside 0.001..0.999.
#ifndef TAVSTYLECOLORLABEL_H
#define TAVSTYLECOLORLABEL_H

#include <QLabel>

class TavStyleColorLabel : public QLabel {
    Q_OBJECT
public:
    explicit TavStyleColorLabel(QWidget *parent = nullptr) : QLabel(parent) {}

    // The fraction reported for a pointer coordinate over a length.
    static float Fraction(int pos, int length);

signals:
    void valueSelected(float x, float y);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};

#endif
