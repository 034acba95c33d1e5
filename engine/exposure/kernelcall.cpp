/*
 * Screens arguments before handing a 16-bit picture to the OpenCL manager, and range-checks the
 * parameter rows looked up by kernel name.
 */
#include "exposure/kernelcall.h"

#include "openclmanager.h"

#include "MP_calc.h"

int RunLibraryKernel(const char *name, unsigned width, unsigned height, unsigned short *src, unsigned short *dst,
                     MP_Params *params, int category, float progressStart, float progressSpan)
{
    // Tested before the size, so a null buffer is an error even for an empty picture.
    if (name == nullptr || src == nullptr || dst == nullptr || params == nullptr)
        return MP_ERR_BUFFER;
    if (width == 0 || height == 0)
        return 0;
    // The casts only fit the signature; the pixels stay 16-bit, three values in 6 bytes.
    return OpenCLManager::getInstance()->executeKernel(name, width, height, reinterpret_cast<float *>(src),
                                                       reinterpret_cast<float *>(dst), 6, 6, params, category,
                                                       progressStart, progressSpan, true, true);
}

namespace {
// MP_MAX_PARAMETER itself already gives -1, so callers need test only for a negative row.
int CheckedRow(int row) { return row >= 0 && row < MP_MAX_PARAMETER ? row : -1; }
} // namespace

int KernelGeometryRow(const char *name) { return CheckedRow(MP_UI_getKernelGeometryIndex(name)); }

int KernelCurveRow(const char *name) { return CheckedRow(MP_UI_getKernelSplineIndex(name)); }
