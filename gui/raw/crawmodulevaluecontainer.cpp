/*
 * Builds the default record from the three tables; a value that no table describes keeps the zero
 * of a new record.
 */
#include "crawmodulevaluecontainer.h"

SRawModuleData CRawModuleValueContainer::GetDefaultData() const
{
    SRawModuleData data;
    for (int i = 0; i < m_SliderDescs.GetCount(); ++i) {
        const SRawModuleSliderDesc &d = m_SliderDescs.GetDesc(i);
        // SetValue clamps to 0..1, so the relative default is needed: a displayed 128 would be
        // stored as 1.0.
        data.SetValue(d.m_eValue, d.GetDefaultRel());
    }
    for (int i = 0; i < m_SpinBoxDescs.GetCount(); ++i) {
        const SRawModuleSpinBoxDesc &d = m_SpinBoxDescs.GetDesc(i);
        data.SetValue(d.m_eValue, d.GetDefaultRel());
    }
    for (int i = 0; i < m_CheckBoxDescs.GetCount(); ++i) {
        const SRawModuleCheckBoxDesc &d = m_CheckBoxDescs.GetDesc(i);
        data.SetValue(d.m_eValue, d.GetDefault());
    }
    return data;
}
