#pragma once
// The merging library's bitmap, congruence and de-ghosting functions and its
// multi-pass alignment settings, as the series reaches them until that
// subsystem publishes them. Each wrapper returns false (or a neutral value)
// while the library function is absent and logs that once per function;
// callers then skip the step.
#include "exposure/exposure_libext.h"

#include <cstdint>
#include <vector>

namespace SeriesLib {

bool ConvertToMTB(uint16_t *picture, unsigned char *bitmap, int w, int h);
bool SmoothMTB(int n, int w, int h, unsigned char *bitmap, unsigned char *scratch);
// Sampled congruence of two bitmaps; false when absent.
bool CalcMTBCongruence(unsigned char *a, unsigned char *b, int w, int h, float &out);
bool ImageCongruenceConstantSrc(unsigned char *reference, unsigned char *scratch, unsigned char *bitmap,
                                uint16_t *picture, int w, int h, float &out);
bool ConvertToDeGhostMTB(uint16_t *picture, unsigned char *bitmap, int w, int h, bool local);
bool SetDeGhostLocalMethod(int method);

// Multi-pass settings of the chosen alignment quality; the quality table's
// values when the library does not provide them.
int AlignMaxPasses(int quality);
float AlignMinimumImprove();
int AlignSkipOnNoChange();

// The weak references above, in declaration order.
std::vector<LibExt::SWeakReference> WeakReferences();

} // namespace SeriesLib
