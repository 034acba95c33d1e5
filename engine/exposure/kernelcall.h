#pragma once
// The one road by which the picture model (loading, RAW development,
// alignment, merging) runs a library kernel: OpenCLManager::executeKernel.
// The executor completes the run-time fields of the parameter block (the
// calculation quality as unit_kernel_multiplier, the loop-step multipliers,
// the window table lx, the picture size, the geometry flag and the curve
// coefficients) before it chooses the device or the CPU, so a kernel called
// from here sees the same block as one called from a filter stack.
struct MP_Params;

// Runs `name` over a 16-bit RGB picture of width x height (6 bytes a pixel on
// both sides), src to dst (the same buffer for in place), as one whole call
// (uploaded and read back). Returns the kernel's result; MP_ERR_BUFFER for a
// missing buffer or block, 0 without work for an empty picture.
int RunLibraryKernel(const char *name, unsigned width, unsigned height, unsigned short *src, unsigned short *dst,
                     MP_Params *params, int category = -1, float progressStart = 0.0f, float progressSpan = 0.0f);

// The parameter row a kernel reads as its selective geometry, or its tone
// curve, as the kernel list records it; -1 when the kernel has none.
int KernelGeometryRow(const char *name);
int KernelCurveRow(const char *name);
