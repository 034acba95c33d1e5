#include "cselectivepainter.h"

CSelectivePainter::CSelectivePainter(QWidget* parent)
    : QDialog(parent)
{
}
