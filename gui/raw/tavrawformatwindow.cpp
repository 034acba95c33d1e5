#include "tavrawformatwindow.h"

TavRawformatWindow::TavRawformatWindow(QWidget* parent)
    : TavInfoDialog(parent)
{
}
