/*
 * Keeps the one mutex behind the C lock calls.
 */
#include "MP_calc.h"
#include "core/mp_core.h"

#include <mutex>

namespace {
std::recursive_mutex &libMutex()
{
    // Built on first use, so locking works during static initialisation.
    static std::recursive_mutex m;
    return m;
}
} // namespace

extern "C" void MP_LibLock(void) { libMutex().lock(); }
extern "C" void MP_LibUnlock(void) { libMutex().unlock(); }
