#ifndef SSEPA_DATA_H
#define SSEPA_DATA_H

// The record itself is the library's (MP_calc.h); its members that take the
// window's size and brush types are defined on this side.
#include "MP_calc.h"
#include "ssepa_brush.h"

#endif
