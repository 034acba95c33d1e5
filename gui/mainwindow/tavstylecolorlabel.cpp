/*
 * Turns mouse presses and drags into clamped fractions and emits them through valueSelected.
 */
#include "tavstylecolorlabel.h"

#include <QMouseEvent>

float TavStyleColorLabel::Fraction(int pos, int length)
{
    // A drag can leave the label, so pos may be negative or exceed length; -5 over 350 gives
    // 0.001, 175 gives 0.5, and a zero length gives 0.001.
    float f = length > 0 ? float(pos) / float(length) : 0.0f;
    if (!(f >= 0.001f))
        f = 0.001f;
    if (f > 0.999f)
        f = 0.999f;
    return f;
}

void TavStyleColorLabel::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    emit valueSelected(Fraction(p.x(), width()), Fraction(p.y(), height()));
}

void TavStyleColorLabel::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    emit valueSelected(Fraction(p.x(), width()), Fraction(p.y(), height()));
}
