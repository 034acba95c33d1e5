/*
 * Implements file-type registration as an empty function that changes no state.
 */
#include "projectextension.h"

void RegisterProjectExtension() {}
