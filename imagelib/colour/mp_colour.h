#pragma once
/*
 * Shared pieces of the colour kernels: the float luminance index and the
 * colour-temperature exponents. The per-pixel helpers are in core/mp_pixel.h,
 * the full-task loop in dispatch/mp_frame_rows.h.
 * Everything here is inline and stateless, so tasks may use it.
 */
#include "core/mp_pixel.h"
#include "MP_calc.h"
#include "dispatch/mp_blend.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_frame_rows.h"
#include "dispatch/mp_geometry.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" {
/* The three channel exponents of the colour-temperature slider position p,
 * before they are balanced and limited to 0..4. */
void MP_colourTemperatureExponents(float p, float *er, float *eg, float *eb);
}

namespace mpcolour {

using ::kInv65535;

/* Float luminance of a 0..1 colour as a 16-bit table index. */
inline unsigned lumIndex(const MP_Params *p, MP_float3 c)
{
    const float l = p->lumr * c.x + p->lumg * c.y + p->lumb * c.z;
    return (unsigned)MP_ParamInt(65535.0f * l, -2147483647, 2147483647) & 0xFFFFu;
}

} // namespace mpcolour
