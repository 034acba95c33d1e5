#include "tavpresetsdockwidget.h"

TavPresetsDockWidget::TavPresetsDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TavDockWidget(title, parent, flags)
{
}
