#include "tavbatchwindow.h"

TavBatchWindow::TavBatchWindow(QWidget* parent)
    : TavInfoDialog(parent)
{
}
