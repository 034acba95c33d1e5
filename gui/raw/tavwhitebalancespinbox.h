// The colour-temperature field of the RAW development window: a spin box
// that also reports when it gains the keyboard focus.
#ifndef TAVWHITEBALANCESPINBOX_H
#define TAVWHITEBALANCESPINBOX_H

#include <QSpinBox>

class TavWhiteBalanceSpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit TavWhiteBalanceSpinBox(QWidget *parent = nullptr) : QSpinBox(parent) {}

signals:
    void gotFocus();

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        QSpinBox::focusInEvent(event);
        emit gotFocus();
    }
};

#endif
