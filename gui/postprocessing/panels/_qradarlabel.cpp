/*
 * Emits clicked() on press, after QLabel has handled the event.
 */
#include "_qradarlabel.h"

_QRadarLabel::_QRadarLabel(QWidget *parent, Qt::WindowFlags flags) : QLabel(parent, flags) {}

void _QRadarLabel::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    emit clicked();
}
