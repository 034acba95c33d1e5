#include "ccropwindow.h"

CCropWindow::CCropWindow(QWidget* parent, int mode)
    : QDialog(parent), m_iMode(mode)
{
}
