#include "tavhistogramdockwidget.h"

TavHistogramDockWidget::TavHistogramDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TavDockWidget(title, parent, flags)
{
}
