#include "tavstatisticwindow.h"

TavStatisticWindow::TavStatisticWindow(QWidget* parent)
    : TavInfoDialog(parent)
{
}
