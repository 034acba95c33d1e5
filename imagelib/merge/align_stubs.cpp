// Stand-ins for the exposure-series merging functions the alignment job
// scheduler calls, until that subsystem is built. Replaced in place.
#include "MP_calc.h"
#include "core/mp_core.h"

extern "C" {

void MP_UI_calcHDRLuminanceMap(MP_HDR_DATA *, int, int)
{
}

void MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(int16_t *, int16_t *, int, int, int, int, float, float, float,
                                                      float, float, float, float, float, float)
{
}

} // extern "C"
