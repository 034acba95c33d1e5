// Mixin for the kit's integer value controls (slider, integer box): a value
// range whose middle is the first value, the reset and the neutral value; a
// silent setter; the wheel only with the keyboard focus.
#ifndef GUI_RANGEDVALUEBASE_H
#define GUI_RANGEDVALUEBASE_H

#include "gui_neutralvaluebase.h"
#include "gui_wheelfocusbase.h"
#include "helper/helper_types.h"

namespace GUI {

template <class TWidget>
class CRangedValueBase : public CNeutralValueBase<CWheelFocusBase<TWidget>, int> {
public:
    using CNeutralValueBase<CWheelFocusBase<TWidget>, int>::CNeutralValueBase;

    // The value clamped to the range, set without the widget's own signal;
    // the change signal unless silent.
    void SetValue(int value, bool silent)
    {
        value = Helper::MathClamp(value, this->minimum(), this->maximum());
        const bool blocked = this->blockSignals(true);
        this->setValue(value);
        this->blockSignals(blocked);
        this->EmitSigValueChanged(silent);
        if (this->isVisible())
            this->UpdateStyleSheet();
    }
    int GetValue() const override { return this->value(); }
    void SetResetValue(int v) { m_iResetValue = Helper::MathClamp(v, this->minimum(), this->maximum()); }
    void SetNeutralValue(int v) { this->m_NeutralValue = Helper::MathClamp(v, this->minimum(), this->maximum()); }

protected:
    // The range; its middle becomes the value and the reset, neutral and
    // last reported value.
    void InitRange(int minimum, int maximum)
    {
        const int middle = Helper::MathMean(minimum, maximum);
        m_iResetValue = this->m_NeutralValue = this->m_LastValue = middle;
        this->setRange(minimum, maximum);
        this->setValue(middle);
    }

    int m_iResetValue = 0;
};

} // namespace GUI

#endif
