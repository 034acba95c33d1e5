// The filters of a saved result as the step sequences expect them: a kernel
// call's output computed from its input by the plain references of
// kernel_references.h, and the parameter records the sharpen dock's
// photographic sliders give their kernels.
#pragma once

#include "MP_calc.h"

#include <string>
#include <vector>

namespace FilterReferences {

// The output of one call of `kernel` on the RGB48 picture `in` of w x h with
// the parameter record p, in 16-bit units, and the rounding the reference
// leaves open (its kernel test's tolerance); the picture itself where the
// pipeline's execution test finds the kernel at its neutral settings and
// skips it; false where the kernel has no
// plain reference, or its record asks for what the reference does not cover
// (a masking curve that is not flat, a layer blend, a geometry shape).
bool Expected(const std::string &kernel, const MP_Params &p, int w, int h, const std::vector<unsigned short> &in,
              std::vector<float> *out, float *tolerance);

// One kernel call of the photographic stages and the cells of its record
// that the stage writes.
struct SStage {
    struct SCell {
        int row, column;
        float value;
    };
    std::string kernel;
    std::vector<SCell> cells;
};

// The stages of the sharpen dock's photographic sliders (fractions 0..1:
// brillance, fog, brightness, colour, structure) in the order a pass runs
// them: brillance and fog only where moved off zero, colour only off its
// centre, brightness and structure always.
std::vector<SStage> PhotographicStages(float brillance, float fog, float brightness, float colour, float detail);

} // namespace FilterReferences
