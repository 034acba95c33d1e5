/*
 * Maps the mouse's x position linearly to kelvin; presses and moves both emit through Report,
 * after QLabel's own handling.
 */
#include "tavwhitebalancelabel.h"

#include <QMouseEvent>

float TavWhiteBalanceLabel::TemperatureAt(float x, float width)
{
    if (!(width > 0.0f))
        return 1000.0f;
    // Halfway along the bar, 0.5 * 15500 + 1000 gives 8750.
    return x / width * 15500.0f + 1000.0f;
}

void TavWhiteBalanceLabel::Report(QMouseEvent *event)
{
    emit valueSelected(TemperatureAt(float(event->position().x()), float(width())));
}

void TavWhiteBalanceLabel::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    Report(event);
}

void TavWhiteBalanceLabel::mouseMoveEvent(QMouseEvent *event)
{
    QLabel::mouseMoveEvent(event);
    Report(event);
}
