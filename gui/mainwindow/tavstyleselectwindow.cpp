#include "tavstyleselectwindow.h"

TavStyleSelectWindow::TavStyleSelectWindow(QWidget* parent)
    : TavInfoDialog(parent)
{
}
