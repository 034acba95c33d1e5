// The stencil painter's overview: the whole uncorrected picture with a
// frame around the part the canvas shows. A press or drag moves the
// canvas's view centre, the wheel zooms the canvas.
#ifndef CSTENCILPAINTERRADARLABEL_H
#define CSTENCILPAINTERRADARLABEL_H

#include "gui_baselabel.h"
#include "gui_dragpositionbase.h"

#include <QPointF>
#include <QRectF>

class CStencilPainter;

class CStencilPainterRadarLabel : public GUI::CDragPositionBase<GUI::CBaseLabel> {
    Q_OBJECT
public:
    static constexpr float fBORDER = 3.0f;
    static constexpr float fZOOM_RECT_MIN_SIZE = 5.0f;
    static constexpr float fCROSS_SIZE = 6.0f;

    explicit CStencilPainterRadarLabel(CStencilPainter *painter);

    void Reset();
    void CalcParam();
    void Update();
    QPointF MapToImageAera(const QPointF &p) const;
    QRectF MapToImageAera(const QRectF &r) const;
    QPointF GetImagePosRel(const QPoint &p) const;
    const QRectF &ImageArea() const { return m_ImageArea; }

signals:
    void SigUpdate();
    void SigSetZoomCenter(const QPointF &pos);
    void SigWheel(int delta, const QPoint &pos);

protected:
    void DragTo(const QPointF &pos) override { emit SigSetZoomCenter(GetImagePosRel(pos.toPoint())); }
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    CStencilPainter *m_pPainter;
    QRectF m_ContentsRect;
    QRectF m_ImageRect;
    QRectF m_ImageArea;
};

#endif
