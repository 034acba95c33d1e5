#include "ctextureselector.h"

CTextureSelector::CTextureSelector(QWidget* parent)
    : QDialog(parent)
{
}
