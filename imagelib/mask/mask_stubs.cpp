// Stand-ins for the clone-stencil part of the mask computation until it is
// built: its start-up table and the stencil copy. Replaced in place.
#include "MP_calc.h"
#include "core/mp_core.h"

extern "C" {

void MP_StencilSetupTables(void) {}

void MP_UI_StencilCopyAll(int, float *, float *, float *, float *, float *, int, int, unsigned short *,
                          unsigned short *)
{
}

} // extern "C"
