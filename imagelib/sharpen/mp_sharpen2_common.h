#pragma once
/*
 * Small per-pixel helpers shared by the window kernels of this folder
 * (enhancers, oil paint, tilt-shift, focus, bokeh, gradient and contour
 * kernels). Everything here is inline and stateless, so tasks may use it.
 */
#include "MP_calc.h"
#include "core/mp_core.h"
#include "sharpen/mp_sharpen.h"
#include "dispatch/mp_blend.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_frame_rows.h"
#include "dispatch/mp_window.h"
#include "dispatch/mp_geometry.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace mp2 {


/* Row half-width of the kernel window at row offset dy, limited to 0..lim
 * (lx comes with the parameter block and the window tables hold only
 * offsets up to the radius of this call). */
inline int rowHalfWidth(const MP_Params *p, int dy, int lim)
{
    if (dy < -MP_MAX_KERNEL_HEIGHT || dy > MP_MAX_KERNEL_HEIGHT)
        return 0;
    int w = p->lx[MP_MAX_KERNEL_HEIGHT + dy];
    if (w < 0)
        w = 0;
    return w < lim ? w : lim;
}

} // namespace mp2
