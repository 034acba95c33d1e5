// What the crop window hands back when it closes: whether it was cancelled,
// and a copy of the settings. Callers act on the settings only when the
// window was accepted.
#ifndef SCROPRESULT_H
#define SCROPRESULT_H

#include "scropdata.h"

struct SCropResult {
    SCropResult();
    void Reset();

    bool bCancelled;
    SCropData CropData;
};

#endif
