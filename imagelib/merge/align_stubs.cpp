// Stand-ins for the exposure-series merging functions the alignment job
// scheduler calls, until that subsystem is built. Replaced in place.
#include "MP_calc.h"
#include "core/mp_core.h"

extern "C" {

int MP_UI_buildAlignmentScroll(unsigned char *, uint16_t *, uint16_t *picture, int, int, float *, float, float,
                               float *, int *, int *, int *, int *, unsigned char *)
{
    return picture ? -5 : -2;
}

int MP_UI_buildAlignmentRotate(int, unsigned char *, uint16_t *, uint16_t *picture, int, int, float, float, float,
                               int, float *, float *, int *, int *, int *, int *, unsigned char *)
{
    return picture ? -5 : -2;
}

int MP_UI_buildAlignmentZoom(int, unsigned char *, uint16_t *, uint16_t *picture, int, int, float, float, int,
                             float *, float *, int *, int *, int *, int *, unsigned char *)
{
    return picture ? -5 : -2;
}

int MP_UI_buildAlignmentDetail(unsigned char *, uint16_t *, uint16_t *picture, int, int, int, float, float, float,
                               int, float *, float *, unsigned char *)
{
    return picture ? -5 : -2;
}

int MP_UI_buildAlignmentMicroDetail(unsigned char *, uint16_t *, uint16_t *picture, int, int, int, float *,
                                    float *, unsigned char *)
{
    return picture ? -5 : -2;
}

int MP_CalcDeGhost(int, int, int, int, uint16_t *, unsigned char *, float, int16_t *, int16_t *)
{
    return 0;
}

int MP_UI_OptimizeSingleExpose(int, int, int, int, uint16_t *, uint16_t *, float, float, uint16_t *)
{
    return 0;
}

} // extern "C"
