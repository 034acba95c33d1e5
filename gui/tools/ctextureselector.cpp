#include "ctextureselector.h"

CTextureSelector::CTextureSelector(QWidget* parent)
    : QDialog(parent)
{
}

int CTextureSelector::Show(TavSlider* slider)
{
    (void)slider;
    return -1;
}
