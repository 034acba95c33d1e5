/*
 * Turns percentages into the fractions that a mask slot's brush values are kept in.
 */
#include "ssepa_paintparamdefaults.h"

#include "helper/helper_types.h"

namespace {
float Percent(float x) { return Helper::MathClamp(x / 100.0f, 0.0f, 1.0f); }
} // namespace

void SSePa_PaintParamDefaults::SetBrushSizeRel(float percent)
{
    // 0 gives -0.01 and is raised to 0, 50 gives about 0.495, and 100 gives about 1.0001 and is
    // cut to 1.
    m_fBrushSizeRel = Helper::MathClamp(percent / 99.0f - 0.01f, 0.0f, 1.0f);
}

void SSePa_PaintParamDefaults::SetOpacityRel(float percent) { m_fOpacityRel = Percent(percent); }

void SSePa_PaintParamDefaults::SetEdgedetectRrel(float percent) { m_fEdgeDetectRel = Percent(percent); }

void SSePa_PaintParamDefaults::SetSoftnessRel(float percent) { m_fSoftnessRel = Percent(percent); }

void SSePa_PaintParamDefaults::SetToleranceRel(float percent) { m_fToleranceRel = Percent(percent); }
