// One stencil slot of the stencil canvas: whether it holds a stencil, the
// stencil's data and its two handles (0 destination, 1 source).
#ifndef CSTENCIL_H
#define CSTENCIL_H

#include "cimageposrel.h"
#include "sstencildata.h"

#include <QColor>
#include <QPen>
#include <QPointF>

class CStencilElement;
class CStencilLabel;
class QPainter;

class CStencil {
public:
    static const QColor RGB_IDLE;
    static const QColor RGB_MOUSE_OVER;
    static const QColor RGB_SELECTED;
    static const QColor RGB_NEW;

    explicit CStencil(CStencilLabel *label);
    ~CStencil();
    CStencil(const CStencil &) = delete;
    CStencil &operator=(const CStencil &) = delete;

    void Reset();
    void SetData(const SStencilData &data);
    const SStencilData &GetData() const { return m_Data; }
    // Reset, then the other's data and valid flag (not its handle states).
    void CopyData(const CStencil &other);
    bool IsValid() const { return m_bValid; }

    // Selects the destination handle (valid slot only); whether the slot is valid.
    bool Select(bool select);
    bool IsSelected() const;
    void ClrMouseOver();
    // 0 none, 2 the source handle under the mouse, else 1 the destination's.
    int MouseOverElement() const;
    bool IsMouseOver() const;

    // The destination by delta image pixels.
    void Move(const QPointF &delta);
    void SetDstPosRel(const QPointF &pos);
    void SetSrcPosRel(const QPointF &pos);
    QPointF DstPos() const;
    QPointF SrcPos() const;
    float Radius() const;
    // This stencil copies from where the other one changes the picture.
    bool DetectCollision(const CStencil &other) const;
    // Clamps the radius, the destination into the picture and the source a
    // radius inside it.
    void Update();

    void OnMousePress(const CImagePosRel &pos, bool action);
    void OnMouseMove(const QPointF &p, const CImagePosRel &pos, bool held);
    void OnPaint(QPainter &painter);
    QPen LinePen() const;

    CStencilLabel *m_pLabel;
    bool m_bValid = false;
    SStencilData m_Data;
    CStencilElement *m_apElements[2];
};

#endif
