#include "gui_pushbuttonhidecapsule.h"

namespace GUI {

// An index outside the object list activates nothing and counts as inactive.

CPushButtonHideCapsule::CPushButtonHideCapsule(QWidget *parent) : CHideCapsuleBase<QPushButton>(parent) {}

void CPushButtonHideCapsule::ActivateObject(int index, bool active)
{
    if (Helper::MathIsIndexValid(index, m_vObjects.size()))
        m_vObjects[index]->setEnabled(active);
}

bool CPushButtonHideCapsule::IsObjectActive(int index) const
{
    return Helper::MathIsIndexValid(index, m_vObjects.size()) && m_vObjects[index]->isEnabled();
}

} // namespace GUI
