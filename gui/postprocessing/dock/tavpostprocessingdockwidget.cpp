#include "tavpostprocessingdockwidget.h"

TavPostProcessingDockWidget::TavPostProcessingDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TavDockWidget(title, parent, flags)
{
}
