// Stand-ins for the mask computation until it is built: its start-up table and
// the release of its buffers (it owns none yet). Replaced in place.
#include "MP_calc.h"
#include "core/mp_core.h"

extern "C" {

void MP_StencilSetupTables(void) {}

void MP_UI_ReleaseCreateMaskBuffer(void) {}

void MP_FXMaskBufferFree(void) {}

void MP_FXMaskBufferCreate(unsigned, unsigned) {}

unsigned short *MP_FXMaskBufferGetImage(void) { return nullptr; }

unsigned short *MP_FXMaskBufferGetMask(void) { return nullptr; }

unsigned short *MP_FXMaskBufferGetCalcBuffer(void) { return nullptr; }

int MP_FXMaskBufferGetWidth(void) { return 0; }

int MP_FXMaskBufferGetHeight(void) { return 0; }

void MP_UI_StencilCopyAll(int, float *, float *, float *, float *, float *, int, int, unsigned short *,
                          unsigned short *)
{
}

} // extern "C"
