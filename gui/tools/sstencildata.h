// One clone stencil: a destination circle filled from a source circle of
// the same radius. Points are relative to the picture, the radius to its
// shorter side. The block of all valid stencils that the image library
// reads is SStencilRawData (the processing's copy of the same block).
#ifndef SSTENCILDATA_H
#define SSTENCILDATA_H

#include "postprocessing/postprocessing_seams.h"

#include <QPointF>

struct SStencilData {
    static constexpr float fRADIUS_REL_MIN = 0.009f;
    static constexpr float fRADIUS_REL_MAX = 0.05f;
    static constexpr float fRADIUS_REL_SPAN = fRADIUS_REL_MAX - fRADIUS_REL_MIN;
    // A new stencil is at most fRADIUS_REL_MAX; a crop makes the picture's
    // shorter side smaller and a stencil relatively larger, which it may
    // stay, up to a disc as wide as the picture's shorter side.
    static constexpr float fRADIUS_REL_LIMIT = 0.5f;

    bool bFindBestMatch = true;
    float fRadius = 0.025f;
    float fOpacity = 1.0f;
    double dDstX = 0.5;
    double dDstY = 0.5;
    double dSrcX = 0.5;
    double dSrcY = 0.5;

    void Reset() { *this = SStencilData(); }

    QPointF Dst() const { return QPointF(dDstX, dDstY); }
    QPointF Src() const { return QPointF(dSrcX, dSrcY); }
    void SetDst(const QPointF &p)
    {
        dDstX = p.x();
        dDstY = p.y();
    }
    void SetSrc(const QPointF &p)
    {
        dSrcX = p.x();
        dSrcY = p.y();
    }

    // A radius as the 0..1 position of a size slider, and back; both clamp.
    static float RadiusRelToPercent(float r);
    static float PercentToRadiusRel(float p);
};

// Empties the block: count 0, every entry 0.
void ResetStencilRawData(SStencilRawData &raw);

#endif
