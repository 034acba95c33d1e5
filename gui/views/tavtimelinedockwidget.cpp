#include "tavtimelinedockwidget.h"

TavTimelineDockWidget::TavTimelineDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TavDockWidget(title, parent, flags)
{
}
