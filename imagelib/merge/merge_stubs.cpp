// Stand-ins for the exposure-series merging until it is built: the alignment
// quality preset and the weight-map brush's work buffer. Replaced in place.
#include "MP_calc.h"
#include "core/mp_core.h"

extern "C" {

void *MP_Brush_buffer = nullptr;

} // extern "C"
