#include "tavbenchmarkwindow.h"

TavBenchmarkWindow::TavBenchmarkWindow(QWidget* parent)
    : TavInfoDialog(parent)
{
}
