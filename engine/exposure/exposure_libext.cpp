/*
 * Forwards calls to a weakly linked library function when its address is set, and otherwise
 * returns false after logging the skip once per function name.
 */
#include "exposure/exposure_libext.h"

#include <QtGlobal>

#include <mutex>
#include <set>
#include <string>

namespace LibExt {

void ReportMissing(const char *function, const char *step)
{
    static std::mutex mutex;
    // Names already logged; insert reports false for a repeat. The lock covers this set, and the
    // inner block ends it before the logging.
    static std::set<std::string> reported;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!reported.insert(function).second)
            return;
    }
    qWarning("Library function %s is not available: %s skipped", function, step);
}

} // namespace LibExt

namespace ExposureLib {

bool PreviewWeightmap(const unsigned short *automatic, const short *manual, uint32_t *dst, float dstW, float dstH,
                      float dstStride, float srcW, float srcH, float x0, float y0, float x1, float y1)
{
    // An unresolved weak function has a null address, and calling it would crash.
    if (&MP_UI_previewWeightmap == nullptr) {
        LibExt::ReportMissing("MP_UI_previewWeightmap", "weight map display");
        return false;
    }
    MP_UI_previewWeightmap(automatic, manual, dst, 0, 0, 0, 0, dstW, dstH, dstStride, srcW, srcH, x0, y0, x1, y1);
    return true;
}

std::vector<LibExt::SWeakReference> WeakReferences()
{
    return {{"MP_UI_previewWeightmap", &MP_UI_previewWeightmap != nullptr}};
}

} // namespace ExposureLib
