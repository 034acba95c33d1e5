#include "gui_sliderhidecapsule.h"

namespace GUI {

// An index outside the object list activates nothing and counts as inactive.

CSliderHideCapsule::CSliderHideCapsule(QWidget *parent) : CHideCapsuleBase<CSlider>(parent) {}

void CSliderHideCapsule::ActivateObject(int index, bool active)
{
    if (Helper::MathIsIndexValid(index, m_vObjects.size()))
        m_vObjects[index]->SetEnabled(active);
}

bool CSliderHideCapsule::IsObjectActive(int index) const
{
    return Helper::MathIsIndexValid(index, m_vObjects.size()) && m_vObjects[index]->IsEnabled();
}

} // namespace GUI
