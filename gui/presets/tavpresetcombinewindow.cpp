#include "tavpresetcombinewindow.h"

TavPresetCombineWindow::TavPresetCombineWindow(QWidget* parent)
    : TavInfoDialog(parent)
{
}
