#include "ccomparedockwidget.h"

CCompareDockWidget::CCompareDockWidget(QWidget* parent)
    : QDockWidget(parent)
{
}
