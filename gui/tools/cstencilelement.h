// One handle of a clone stencil: its destination circle or its source
// circle, with the mouse-over and selection state and the grab offset.
#ifndef CSTENCILELEMENT_H
#define CSTENCILELEMENT_H

#include "cimageposrel.h"

#include <QPen>
#include <QPointF>

class CStencil;
class QPainter;

class CStencilElement {
public:
    enum EType { eDESTINATION = 1, eSOURCE = 2 };
    static constexpr float fCROSS_SIZE = 6.0f;

    CStencilElement(CStencil *stencil, EType type);

    QPointF PosRel() const;
    QPointF Pos() const;
    float Radius() const;
    // A source position turns the stencil's best-match search off.
    void SetPosRel(const QPointF &pos);
    void Reset();

    void OnMousePress(const CImagePosRel &pos, bool action);
    void OnMouseMove(const QPointF &p, const CImagePosRel &pos, bool held);
    void OnPaint(QPainter &painter);
    QPen Pen() const;

    CStencil *m_pStencil;
    EType m_eType;
    bool m_bMouseOver = false;
    bool m_bSelected = false;
    QPointF m_GrabOffset;
};

#endif
