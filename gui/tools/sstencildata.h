// One clone stencil: a destination circle filled from a source circle of
// the same radius. Points are relative to the picture, the radius to its
// shorter side.
#ifndef SSTENCILDATA_H
#define SSTENCILDATA_H

struct SStencilData
{
    bool bFindBestMatch = true;
    float fRadius = 0.025f;
    float fOpacity = 1.0f;
    double dDstX = 0.5;
    double dDstY = 0.5;
    double dSrcX = 0.5;
    double dSrcY = 0.5;

    void Reset() { *this = SStencilData(); }
};

#endif
