/*
 * Converts a stencil radius to its place in the allowed range, as 0..1, and back.
 */
#include "sstencildata.h"

#include <algorithm>

namespace {

// Clamps into [lo, hi]; not-a-number gives lo.
float Clamp(float v, float lo, float hi) { return v >= lo ? (v <= hi ? v : hi) : lo; }

} // namespace

float SStencilData::RadiusRelToPercent(float r)
{
    // Not-a-number becomes the minimum, so it gives 0.
    const float c = Clamp(r, fRADIUS_REL_MIN, fRADIUS_REL_MAX);
    return Clamp((c - fRADIUS_REL_MIN) / fRADIUS_REL_SPAN, 0.0f, 1.0f);
}

float SStencilData::PercentToRadiusRel(float p)
{
    // The outer clamp catches rounding at the range's ends.
    return Clamp(fRADIUS_REL_MIN + Clamp(p, 0.0f, 1.0f) * fRADIUS_REL_SPAN, fRADIUS_REL_MIN, fRADIUS_REL_MAX);
}

void ResetStencilRawData(SStencilRawData &raw) { raw = SStencilRawData(); }
