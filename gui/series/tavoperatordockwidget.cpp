#include "tavoperatordockwidget.h"

TavOperatorDockWidget::TavOperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TavDockWidget(title, parent, flags)
{
}
