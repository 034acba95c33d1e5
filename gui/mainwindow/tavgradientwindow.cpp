#include "tavgradientwindow.h"

TavGradientWindow::TavGradientWindow(QWidget* parent)
    : TavInfoDialog(parent)
{
}
