/*
 * Starts, and resets, a result as cancelled with default crop settings.
 */
#include "scropresult.h"

SCropResult::SCropResult() : bCancelled(true) { Reset(); }

void SCropResult::Reset()
{
    bCancelled = true;
    CropData.Reset();
}
