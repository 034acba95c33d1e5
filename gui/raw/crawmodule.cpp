#include "crawmodule.h"

CRawModule::CRawModule(QWidget* parent)
    : QDialog(parent)
{
}
