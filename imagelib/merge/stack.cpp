// Image stacking: adding pictures of one scene into a 32-bit accumulator, in
// row bands (65537 additions of 65535 still fit a channel).
#include "MP_calc.h"
#include "core/mp_core.h"
#include "dispatch/mp_frame.h"

#include <cstddef>
#include <cstdint>

namespace {
struct StackVars {
    int w;
    uint32_t *sum;
    const uint16_t *picture;
};
} // namespace

extern "C" {

void MP_Task_calcPixelAddToStack(TaskFuncParams p)
{
    const StackVars &v = *static_cast<const StackVars *>(p.vars);
    const std::size_t first = std::size_t(p.y_start) * std::size_t(v.w) * 3;
    const std::size_t last = std::size_t(p.y_end) * std::size_t(v.w) * 3;
    for (std::size_t i = first; i < last; ++i)
        v.sum[i] += v.picture[i];
}

int MP_UI_calcAddToStack(int w, int h, uint32_t *accumulator, uint16_t *picture)
{
    if (accumulator == nullptr || picture == nullptr || w <= 0 || h <= 0)
        return 0;
    MP_LibGuard guard;
    StackVars vars{w, accumulator, picture};
    TaskFuncParams tp{};
    tp.vars = &vars;
    MP_RunRowBands(MP_Task_calcPixelAddToStack, tp, h, MP_ThreadBands());
    return 0;
}

} // extern "C"
