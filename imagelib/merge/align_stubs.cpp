// Stand-in for the weight-map preview zoom the alignment job scheduler calls,
// until the weight-map previews are built. Replaced in place.
#include "MP_calc.h"
#include "core/mp_core.h"

extern "C" {

void MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(int16_t *, int16_t *, int, int, int, int, float, float, float,
                                                      float, float, float, float, float, float)
{
}

} // extern "C"
