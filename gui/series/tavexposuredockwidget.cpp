#include "tavexposuredockwidget.h"

TavExposureDockWidget::TavExposureDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TavDockWidget(title, parent, flags)
{
}
