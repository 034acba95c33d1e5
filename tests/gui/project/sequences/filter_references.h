// The filters of a saved result as the step sequences expect them: a kernel
// call's output computed from its input by the plain references of
// kernel_references.h, and the parameter records the sharpen dock's
// photographic sliders give their kernels.
#pragma once

#include "MP_calc.h"

#include <functional>
#include <string>
#include <vector>

namespace FilterReferences {

// The picture a kernel gives on its own: the call of the same kernel with
// its layer row at "Blendmode Normal", 100 %, and no geometry set, on the
// same input (the caller runs it); false when it cannot be had.
using EffectAlone = std::function<bool(const MP_Params &, std::vector<unsigned short> *)>;

// The output of one call of `kernel` on the RGB48 picture `in` of w x h with
// the parameter record p, in 16-bit units, and per value the rounding the
// reference leaves open (its kernel test's tolerance); the picture itself
// where the pipeline's execution test finds the kernel at its neutral
// settings and skips it. Where the record asks for a blend mode, an opacity
// below 100 % or a geometry shape, the kernel's full task is computed: its
// effect (from the plain reference, or else from `effect`) blended with
// the input by the layer blend, the opacity and the geometry mix as the
// kernel frame defines them. False where the kernel has no plain reference
// and needs none of these, or asks for what the reference does not cover
// (a masking curve that is not flat).
bool Expected(const std::string &kernel, const MP_Params &p, int w, int h, const std::vector<unsigned short> &in,
              const EffectAlone &effect, std::vector<float> *out, std::vector<float> *tolerance);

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
