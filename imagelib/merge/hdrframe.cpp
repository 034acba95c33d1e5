// What the weight operators share beyond the kernel frame: the window with
// its row half-widths and the spatial weights.
#include "merge/mp_merge.h"
#include "dispatch/mp_window.h"

#include <algorithm>
#include <memory>

namespace mphdr {

Window makeWindow(const MP_Params *params, bool raiseToOne)
{
    Window w;
    const MP_KernelWindow kw = MP_DeriveKernelWindow((float)MP_MAX_HDR_KERNELSIZE, params->p[0][0], params);
    w.S = kw.step;
    w.R = kw.R;
    if (!raiseToOne && kw.R == 1) {
        // The frame raises a radius of 0 to 1; the detail operators keep 0.
        const float r = (float)MP_MAX_HDR_KERNELSIZE * params->p[0][0] * params->previewscalingfactor *
                        params->unit_kernel_multiplier;
        if (MP_ParamInt(r, 0, MP_MAX_KERNEL_HEIGHT) < 1)
            w.R = 0;
    }
    const int R = std::max(w.R, 1);
    // The rows the dispatcher filled: its reach leaves out the multiplier.
    const int reach = MP_ParamInt((float)MP_MAX_HDR_KERNELSIZE * params->p[0][0] * params->previewscalingfactor, 0,
                                  MP_MAX_KERNEL_HEIGHT);
    std::unique_ptr<MP_Params> own;
    if (R > reach) {
        own.reset(new MP_Params());
        own->kernel_exponent = params->kernel_exponent;
        MP_setKernelSuperquadricTable(R, own.get());
    }
    for (int dy = -R; dy <= R; ++dy) {
        const int i = dy + MP_MAX_KERNEL_HEIGHT;
        const int v = (dy >= -reach && dy <= reach) ? params->lx[i] : own->lx[i];
        w.hw[i] = (short)mp_clampi(v, 0, R);
    }
    return w;
}

void fillSpatialWeights(int R)
{
    const float q = R >= 1 ? 1.0f / ((float)R * (float)R) : 1.0f;
    MP_FillWindowRows(-R, R, R, R, q);
}

} // namespace mphdr
