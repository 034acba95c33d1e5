#include "tavtmstylewindow.h"

TavTMStyleWindow::TavTMStyleWindow(QWidget* parent)
    : TavInfoDialog(parent)
{
}
