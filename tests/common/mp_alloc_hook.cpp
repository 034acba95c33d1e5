// The test program's one malloc and calloc with the allocation-failure
// switch (nothing in sanitizer builds, see the header).
#define MP_ALLOC_HOOK_DEFINE
#include "mp_alloc_hook.h"
