#ifndef CSEPA_RADAR_H
#define CSEPA_RADAR_H

#include <QPointF>
#include <QRect>

#include "gui_dragpositionbase.h"
#include "gui_icbaselabel.h"
#include "helper/helper_types.h"

class CSelectivePainter;

// The navigator: the whole photograph as a thumbnail with the part the
// canvas shows outlined; a click or drag moves the canvas there, the wheel
// zooms it.
class CSePa_Radar : public GUI::CDragPositionBase<GUI::iCBaseLabel> {
    Q_OBJECT
public:
    explicit CSePa_Radar(CSelectivePainter *window);

    void Init();
    void Exit();
    void Reset();
    void UpdateImage();
    void Update(quint32 flags);
    void CalcParam();
    QPoint iMapToImageAera(const QPointF &rel) const;
    QRect iMapToImageAera(const Helper::CRectF &r) const;
    QPointF GetImagePosRel(const Helper::CPoint &p) const;

    const QRect &ImageRect() const { return m_rectImage; }
    const Helper::CRectF &ZoomAera() const { return m_rectZoomAera; }

signals:
    void SigUpdate(quint32 uiUpdateFlags);
    void SigSetZoomCenter(const QPointF &centre);
    void SigWheel(int delta);

public slots:
    void OnSetZoomAera(const Helper::CRectF &rect) { m_rectZoomAera = rect; }

protected:
    // The thumbnail's place is laid out afresh when a drag starts.
    bool StartDrag(const QPoint &) override
    {
        CalcParam();
        return true;
    }
    void DragTo(const QPointF &pos) override { emit SigSetZoomCenter(GetImagePosRel(pos.toPoint())); }
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    CSelectivePainter *m_pWindow;
    QRect m_rectImage;
    Helper::CRectF m_rectZoomAera{0.0, 0.0, 1.0, 1.0};
};

#endif
