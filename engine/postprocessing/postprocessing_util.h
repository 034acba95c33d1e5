#pragma once
// Helpers shared by the sources that process a filter stack.
#include "MP_calc.h"

#include <functional>
#include <memory>

namespace pp {

// Kernel output on and no live-preview animation: the section lines are written.
bool KernelOutputLines();
// One line on standard output.
void Line(const char *text);
// True when the kernel of this name runs on the CPU.
bool ForcesCPU(const char *kernel);
// Runs fn on the GUI thread: at once there, queued from any other thread.
void OnGuiThread(std::function<void()> fn);
// The progress window's fraction of a category (no text).
void Progress(int category, float fraction);
// A step of the run on this thread failed (its failure is told already):
// the steps after it are left out and the run's result is not a result.
void NoteStepFailed();
// True once a step of the run on this thread has failed.
bool StepFailed();

void ClearRow(MP_Params *block, int row);
void ClearRows(MP_Params *block);
// Six curve points as x0, y0, x1, y1, ... in values 0 to 11 of the row.
void SetCurve(MP_Params *block, int row, const float (&xy)[12]);
// The curve (0, 1), (0.2, 1), ... (1, 1).
void SetAllOnesCurve(MP_Params *block, int row);
// The same into the kernel's own curve row (as the kernel list gives it);
// nothing for a kernel without one.
void SetKernelCurve(MP_Params *block, const char *kernel, const float (&xy)[12]);
void SetKernelAllOnesCurve(MP_Params *block, const char *kernel);
// Clears the kernel's selective-geometry row (whole picture).
void ClearKernelGeometry(MP_Params *block, const char *kernel);
// A zeroed parameter block on the heap.
std::unique_ptr<MP_Params> NewBlock();

} // namespace pp
