/*
 * Turns mouse events on the label into fractions of its size and emits them as signals, after
 * QLabel has had each event.
 */
#include "tavpositionpickerlabel.h"

#include "MP_calc.h"

#include <QMouseEvent>

void TavPositionPickerLabel::Relative(const QMouseEvent *event, f32 &fx, f32 &fy) const
{
    const QPointF p = event->position();
    // At least 1, so an empty label cannot cause a division by zero.
    const float w = static_cast<float>(std::max(width(), 1));
    const float h = static_cast<float>(std::max(height(), 1));
    // A drag may leave the label while the button is held; the clamp then pins it to the edge.
    fx = MP_clamp(static_cast<float>(p.x()) / w, 0.0f, 1.0f);
    fy = MP_clamp(static_cast<float>(p.y()) / h, 0.0f, 1.0f);
}

void TavPositionPickerLabel::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    f32 fx, fy;
    Relative(event, fx, fy);
    emit mousePress(fx, fy);
}

void TavPositionPickerLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    f32 fx, fy;
    Relative(event, fx, fy);
    emit mouseRelease(fx, fy);
}

void TavPositionPickerLabel::mouseMoveEvent(QMouseEvent *event)
{
    QLabel::mouseMoveEvent(event);
    f32 fx, fy;
    Relative(event, fx, fy);
    if (event->buttons() & Qt::LeftButton)
        emit mouseDrag(fx, fy);
    else
        emit mouseMove(fx, fy);
}
