#include "tavaboutwindow.h"

TavAboutWindow::TavAboutWindow(QWidget* parent)
    : TavInfoDialog(parent)
{
}
