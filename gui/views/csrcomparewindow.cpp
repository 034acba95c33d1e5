#include "csrcomparewindow.h"

CSRCompareWindow::CSRCompareWindow(QWidget* parent)
    : QDialog(parent)
{
}
