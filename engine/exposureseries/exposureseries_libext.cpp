// Weak references to merging-library functions that are not published yet.
// This file deliberately does not include the library header, so the final
// declarations there can never clash with these. Every wrapper that finds its
// function missing logs it once (LibExt::ReportMissing).
#include "exposureseries/exposureseries_libext.h"

#include "exposure/exposure_libext.h"

extern "C" {
// An unresolved weak symbol does not stop the link; its address is null instead. Each use below
// therefore has to test the address first, since calling a missing function would jump to null.
void MP_convertToMTB(uint16_t *picture, unsigned char *bitmap, int w, int h, float *lower, float *median,
                     float *upper) __attribute__((weak));
void MP_smoothMTB(int n, int w, int h, unsigned char *bitmap, unsigned char *scratch) __attribute__((weak));
float MP_calcMTBcongruence(unsigned char *a, unsigned char *b, int w, int h) __attribute__((weak));
float MP_UI_CalcImageCongruenceConstantSrc(unsigned char *reference, unsigned char *scratch, unsigned char *bitmap,
                                           uint16_t *picture, int w, int h) __attribute__((weak));
void MP_convertToDeGhostMTB(uint16_t *picture, unsigned char *bitmap, int w, int h, float *t45, float *t55)
    __attribute__((weak));
void MP_convertToDeGhostMTBlocal(uint16_t *picture, unsigned char *bitmap, int w, int h, float *t45, float *t55)
    __attribute__((weak));
void MP_UI_SetDeGhostLocalMethod(int method) __attribute__((weak));
// For these variables the address tells whether they exist, not the value: one that is defined and
// holds 0 still counts as present. With C linkage the symbol is matched by exactly this spelling,
// so a changed letter here would leave the reference unresolved.
extern int MP_align_mulitpass_maxpasses __attribute__((weak));
extern float MP_align_multipass_minimumimprove __attribute__((weak));
extern int MP_align_skip_on_no_change __attribute__((weak));
}

namespace SeriesLib {

bool ConvertToMTB(uint16_t *picture, unsigned char *bitmap, int w, int h)
{
    if (&MP_convertToMTB == nullptr) {
        LibExt::ReportMissing("MP_convertToMTB", "median-threshold bitmap");
        return false;
    }
    // The three float pointers are passed as null, so callers of this wrapper cannot obtain lower,
    // median or upper.
    MP_convertToMTB(picture, bitmap, w, h, nullptr, nullptr, nullptr);
    return true;
}

bool SmoothMTB(int n, int w, int h, unsigned char *bitmap, unsigned char *scratch)
{
    if (&MP_smoothMTB == nullptr) {
        LibExt::ReportMissing("MP_smoothMTB", "median-threshold bitmap smoothing");
        return false;
    }
    MP_smoothMTB(n, w, h, bitmap, scratch);
    return true;
}

// out is written only on the true path. When the function is missing it keeps the caller's value,
// so the result must be checked before out is used.
bool CalcMTBCongruence(unsigned char *a, unsigned char *b, int w, int h, float &out)
{
    if (&MP_calcMTBcongruence == nullptr) {
        LibExt::ReportMissing("MP_calcMTBcongruence", "bitmap congruence");
        return false;
    }
    out = MP_calcMTBcongruence(a, b, w, h);
    return true;
}

bool ImageCongruenceConstantSrc(unsigned char *reference, unsigned char *scratch, unsigned char *bitmap,
                                uint16_t *picture, int w, int h, float &out)
{
    // The test comes before the assignment, so a missing function leaves out untouched here as
    // well.
    if (&MP_UI_CalcImageCongruenceConstantSrc == nullptr) {
        LibExt::ReportMissing("MP_UI_CalcImageCongruenceConstantSrc", "picture congruence");
        return false;
    }
    out = MP_UI_CalcImageCongruenceConstantSrc(reference, scratch, bitmap, picture, w, h);
    return true;
}

bool ConvertToDeGhostMTB(uint16_t *picture, unsigned char *bitmap, int w, int h, bool local)
{
    // The two variants are tested separately and neither stands in for the other: with local set,
    // a missing local function gives false even if the global one is present.
    if (local) {
        if (&MP_convertToDeGhostMTBlocal == nullptr) {
            LibExt::ReportMissing("MP_convertToDeGhostMTBlocal", "local de-ghosting bitmap");
            return false;
        }
        MP_convertToDeGhostMTBlocal(picture, bitmap, w, h, nullptr, nullptr);
        return true;
    }
    if (&MP_convertToDeGhostMTB == nullptr) {
        LibExt::ReportMissing("MP_convertToDeGhostMTB", "de-ghosting bitmap");
        return false;
    }
    MP_convertToDeGhostMTB(picture, bitmap, w, h, nullptr, nullptr);
    return true;
}

bool SetDeGhostLocalMethod(int method)
{
    if (&MP_UI_SetDeGhostLocalMethod == nullptr) {
        LibExt::ReportMissing("MP_UI_SetDeGhostLocalMethod", "local de-ghosting method");
        return false;
    }
    // A true result means only that the method was handed on; the library call returns nothing to
    // check.
    MP_UI_SetDeGhostLocalMethod(method);
    return true;
}

// A value from the library wins and quality is then ignored. Otherwise quality indexes the table:
// 2 gives 6 passes, while -1 or 4 lie outside it and give 5.
int AlignMaxPasses(int quality)
{
    if (&MP_align_mulitpass_maxpasses != nullptr)
        return MP_align_mulitpass_maxpasses;
    LibExt::ReportMissing("MP_align_mulitpass_maxpasses", "library pass count (quality table used)");
    static const int kPasses[4] = {4, 5, 6, 7};
    // The range test has to precede the lookup, as the table has just four entries.
    return (quality >= 0 && quality <= 3) ? kPasses[quality] : 5;
}

float AlignMinimumImprove()
{
    // The variable is read anew on each call, so a later change to it in the library takes effect
    // here.
    if (&MP_align_multipass_minimumimprove != nullptr)
        return MP_align_multipass_minimumimprove;
    LibExt::ReportMissing("MP_align_multipass_minimumimprove", "library minimum improvement (0.002 used)");
    return 0.002f;
}

int AlignSkipOnNoChange()
{
    // A library value of 0 is returned as it is; the 1 below applies only when the variable does
    // not exist.
    if (&MP_align_skip_on_no_change != nullptr)
        return MP_align_skip_on_no_change;
    LibExt::ReportMissing("MP_align_skip_on_no_change", "library skip setting (1 used)");
    return 1;
}

std::vector<LibExt::SWeakReference> WeakReferences()
{
    // Only addresses are compared, so asking for this list calls no library function and logs
    // nothing as missing. A weak declaration added above needs its own entry here, with the name
    // typed to match.
    return {{"MP_convertToMTB", &MP_convertToMTB != nullptr},
            {"MP_smoothMTB", &MP_smoothMTB != nullptr},
            {"MP_calcMTBcongruence", &MP_calcMTBcongruence != nullptr},
            {"MP_UI_CalcImageCongruenceConstantSrc", &MP_UI_CalcImageCongruenceConstantSrc != nullptr},
            {"MP_convertToDeGhostMTB", &MP_convertToDeGhostMTB != nullptr},
            {"MP_convertToDeGhostMTBlocal", &MP_convertToDeGhostMTBlocal != nullptr},
            {"MP_UI_SetDeGhostLocalMethod", &MP_UI_SetDeGhostLocalMethod != nullptr},
            {"MP_align_mulitpass_maxpasses", &MP_align_mulitpass_maxpasses != nullptr},
            {"MP_align_multipass_minimumimprove", &MP_align_multipass_minimumimprove != nullptr},
            {"MP_align_skip_on_no_change", &MP_align_skip_on_no_change != nullptr}};
}

} // namespace SeriesLib
