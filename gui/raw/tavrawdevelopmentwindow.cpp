#include "tavrawdevelopmentwindow.h"

TavRAWDevelopmentWindow::TavRAWDevelopmentWindow(QWidget* parent)
    : TavInfoDialog(parent)
{
}
