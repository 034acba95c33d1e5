// One soft-edged shape that limits where a filter acts, as values relative
// to the picture. In the picker and in the parameter row a geometry is the
// set of 8 floats: type, radius x, radius y, sharpness, exponent,
// intensity, centre x, centre y.
#ifndef SGEOMETRYDATA_H
#define SGEOMETRYDATA_H

#include "helper/helper_types.h"

struct SGeometryData {
    enum EType { eUNUSED = 0, ePOSITIVE = 1, eNEGATIVE = 2 };

    SGeometryData() { Reset(); }
    void Reset()
    {
        Type = eUNUSED;
        RadiusX = RadiusY = Sharpness = Exponent = Intensity = CenterX = CenterY = 0.0f;
    }

    int Type;
    Helper::SRangedValueRel RadiusX;
    Helper::SRangedValueRel RadiusY;
    Helper::SRangedValueRel Sharpness;
    Helper::SRangedValueRel Exponent;
    Helper::SRangedValueRel Intensity;
    Helper::SRangedValueRel CenterX;
    Helper::SRangedValueRel CenterY;
};

#endif
