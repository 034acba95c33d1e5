#include "srawmodulevaluedesc.h"

#include "crawmodulecontentmanagement.h"

#include "helper/helper_types.h"

#include <cmath>

template <typename E>
void SRawModuleValueDesc<E>::SetValueActive() const
{
    CRawModuleContentManagement::sSetValueActive(m_eValue);
}

template struct SRawModuleValueDesc<SRawModuleData::EValueFloat>;
template struct SRawModuleValueDesc<SRawModuleData::EValueBool>;

int SRawModuleValueFloatDesc::GetDisplayValue(float relative) const
{
    // Single precision throughout, as the slider computes it; a NaN reads
    // as the lower end, as the record reads it.
    const float r = std::isnan(relative) ? 0.0f : relative;
    const float v = float(m_iMin) + float(m_iMax - m_iMin) * r;
    return Helper::MathClamp<int>(Helper::MathRound(v), m_iMin, m_iMax);
}

float SRawModuleValueFloatDesc::GetRelativeValue(int display) const
{
    return Helper::MathPos<int>(m_iMin, m_iMax, display);
}
