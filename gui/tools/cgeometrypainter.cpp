#include "cgeometrypainter.h"

CGeometryPainter::CGeometryPainter(QWidget* parent)
    : QDialog(parent)
{
}
