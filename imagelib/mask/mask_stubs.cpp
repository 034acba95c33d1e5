// Stand-ins for the mask computation until it is built: its start-up table and
// the release of its buffers (it owns none yet). Replaced in place.
#include "MP_calc.h"

extern "C" {

void MP_StencilSetupTables(void) {}

void MP_UI_ReleaseCreateMaskBuffer(void) {}

void MP_FXMaskBufferFree(void) {}

} // extern "C"
